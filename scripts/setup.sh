#!/usr/bin/env bash
# Installs the Debian packages that the build, the programs and the tests need.
# Idempotent: installs only what is missing, and refreshes the package lists once when it must.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libpolyclipping-dev
  libwxgtk3.2-dev libgl-dev libglu1-mesa-dev libcairo2-dev
  # Off-screen OpenGL (EGL) of the 3D sheets, drawn by Mesa's software renderer where no GPU is.
  libegl-dev libegl-mesa0 libgl1-mesa-dri
  libjpeg62-turbo-dev libsqlite3-dev
  xvfb xauth poppler-utils
  clang-format
  ncompress
  python3
  # Reads back the pictures the picture-file tests write (tests only).
  python3-pil
  # The window manager and the key and window tools of the tests that drive the program itself.
  openbox xdotool x11-utils
  # Writes the drawing-exchange files the DXF reader's tests read (tests only).
  python3-ezdxf
  # Reads the texts of a dialog's disabled fields off the screen, which the toolkit gives no other
  # process (the end-to-end session's timber info; tests only).
  tesseract-ocr
  # CGAL's straight skeleton, the reference of the roof solver's ridges and hips (tests and
  # benchmarks only: no library or program links it).
  libcgal-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

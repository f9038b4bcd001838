#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for a given time, one after the other on one core:
#
#   scripts/fuzz.sh [--keep] [seconds per target] [target ...]     (300 s and every target by default)
#
# Targets: projectfile archive decompress (core), ini resources (platform), pictures picturefiles
# (platform/gdi), numbers (values), building messdatei dxf transfer (model: the project file opened,
# started up, recalculated and closed as the document does; the measurement file imported and
# computed; drawing-exchange files; timber-list transfer files).
# Each run starts from the target's kept corpus, <folder>/tests/data/fuzz/<target>, which the
# folder's test executable replays, and from its working corpus in build-fuzz/corpus/<target>.
# Every crash is copied into the kept corpus as it was found (crash-, leak-, timeout- or oom- and
# its hash), so that it stays a regression test. With --keep the inputs of the working corpus that
# add to what the kept one covers join it. The last lines give the executions of each target.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

keep=0
if [ "${1:-}" = "--keep" ]; then
  keep=1
  shift
fi
seconds=300
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
declare -A folder=([projectfile]=core [archive]=core [decompress]=core [ini]=platform [pictures]=platform/gdi
                   [picturefiles]=platform/gdi [resources]=platform [numbers]=values
                   [building]=model [messdatei]=model [dxf]=model [transfer]=model)
targets=("$@")
((${#targets[@]})) || targets=(projectfile archive decompress ini pictures picturefiles resources numbers building messdatei dxf transfer)
for t in "${targets[@]}"; do
  [ -n "${folder[$t]:-}" ] || { echo "fuzz: no target $t" >&2; exit 2; }
done
# The sources' C++20 (lambdas that capture structured bindings, the ranges views over the standard
# library of GCC 12) needs clang 16 or later: the newest one installed is taken.
cxx=$(command -v clang++-19 clang++-18 clang++-17 clang++-16 | head -1 || true)
[ -n "$cxx" ] || { echo "fuzz: clang++ 16 or later is missing (Debian clang-16, libclang-rt-16-dev)" >&2; exit 2; }

# clang reads narrow literals as the bytes of the source: the copy holds the sources in
# Windows-1252, as the programs' texts are (characters of comments without a form there are
# transliterated).
# Files that did not change keep their time, so that a new run rebuilds only what changed.
work=build-fuzz
copy=$work/src
while IFS= read -r -d '' file; do
  mkdir -p "$copy/$(dirname "$file")"
  iconv -c -f UTF-8 -t CP1252//TRANSLIT "$file" >"$copy/$file.new"
  if cmp -s "$copy/$file.new" "$copy/$file"; then
    rm "$copy/$file.new"
  else
    mv "$copy/$file.new" "$copy/$file"
  fi
done < <(find platform core values geometry graphics model sprache/common -name build -prune -o \
              \( -name '*.h' -o -name '*.cpp' -o -name '*.def' \) -print0)
# A file gone from the tree leaves the copy too: the libraries take every source of their folders.
while IFS= read -r -d '' file; do
  [ -e "${file#"$copy"/}" ] || rm "$file"
done < <(find "$copy" -type f -print0)

export CCACHE_DISABLE=1
cmake -S scripts/fuzz -B "$work/build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAM_FUZZ_SOURCE="$top/$copy" >/dev/null
cmake --build "$work/build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-3}" --target "${targets[@]/%/_fuzz}"

# The targets write and sync small files all the time: in memory where there is room for it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
summary=()
for t in "${targets[@]}"; do
  kept=${folder[$t]}/tests/data/fuzz/$t
  corpus=$work/corpus/$t
  crashes=$work/crashes/$t
  rm -rf "$crashes"
  mkdir -p "$kept" "$corpus" "$crashes"
  log=$work/$t.log
  echo "fuzz: $t for $seconds s"
  start=$SECONDS
  "$work/build/${t}_fuzz" "$corpus" "$kept" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
    -print_final_stats=1 -close_fd_mask=3 -artifact_prefix="$crashes/" >"$log" 2>&1 || true
  elapsed=$((SECONDS - start))
  found=0
  for crash in "$crashes"/*; do
    [ -e "$crash" ] || continue
    cp -n "$crash" "$kept/"
    found=$((found + 1))
  done
  if ((keep)); then
    # The inputs that add to what the kept corpus covers, under their hashes; what it already holds
    # under another name (the seeds) is not copied again.
    merged=$work/merged/$t
    rm -rf "$merged"
    mkdir -p "$merged"
    "$work/build/${t}_fuzz" -merge=1 -close_fd_mask=3 "$merged" "$kept" "$corpus" >>"$log" 2>&1
    held=$(for f in "$kept"/*; do sha1sum <"$f" | cut -c1-40; done)
    for f in "$merged"/*; do
      if [ -e "$f" ] && ! grep -qx "$(basename "$f")" <<<"$held"; then
        cp "$f" "$kept/"
      fi
    done
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  summary+=("$t: ${executions:-0} executions in $elapsed s, $found crashes kept, corpus $(ls "$corpus" | wc -l)")
done
printf 'fuzz: %s\n' "${summary[@]}"

#!/usr/bin/python3
# Writes the symbols folder of the insert dialog's tests (UiDlgCadObjectsTest) with ezdxf, a writer
# independent of this program (Debian package python3-ezdxf): run it in this folder. Doors holds a
# door 2000 wide and 1000 high and a sub-folder without symbols; Windows holds no symbol itself,
# only its sub-folder Roof; arcs.dxf has no lines; a text file is no symbol.
import os

import ezdxf


def save(doc, path):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    doc.saveas(path)


def door(path):
    doc = ezdxf.new("R12")
    msp = doc.modelspace()
    msp.add_polyline2d([(0, 0), (2000, 0), (2000, 1000), (0, 1000)], close=True)
    msp.add_line((0, 0), (1000, 1000))
    save(doc, path)


def window(path):
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (800, 0), (800, 1200), (0, 1200)], close=True)
    msp.add_line((400, 0), (400, 1200))
    save(doc, path)


def arcs(path):
    doc = ezdxf.new("R12")
    doc.modelspace().add_arc((0, 0), 500, 0, 180)
    save(doc, path)


door("Doors/door.dxf")
window("Windows/Roof/SKYLIGHT.DXF")
arcs("arcs.dxf")
os.makedirs("Doors/Details", exist_ok=True)
with open("Doors/Details/readme.txt", "w") as note:
    note.write("no symbol\n")

#!/usr/bin/python3
# Writes the drawing-exchange files of the DXF reader's tests (DxfTest) with ezdxf, a writer
# independent of this program (Debian package python3-ezdxf): run it in this folder.
import ezdxf


def symbol(version, name):
    doc = ezdxf.new(version)
    msp = doc.modelspace()
    msp.add_line((0, 0, 0), (2000, 0, 0))
    msp.add_line((2000, 0, 0), (2000, 1000, 0))
    msp.add_lwpolyline([(0, 0), (0, 1000), (1000, 1500)], close=False) if version != "R12" else \
        msp.add_polyline2d([(0, 0), (0, 1000), (1000, 1500)])
    msp.add_polyline3d([(100, 100, 0), (200, 100, 0), (200, 200, 0)], close=True)
    msp.add_circle((500, 500), 250)
    msp.add_arc((1500, 500), 200, 0, 90)
    msp.add_text("Tür", dxfattribs={"insert": (100, 1200), "height": 50})
    doc.saveas(name)


def circles_only(name):
    doc = ezdxf.new("R12")
    doc.modelspace().add_circle((0, 0), 1)
    doc.saveas(name)


symbol("R12", "symbol-r12.dxf")
symbol("R2000", "symbol-r2000.dxf")
circles_only("circles-only.dxf")

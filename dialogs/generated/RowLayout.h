// The layout of the generated dialog's rows: the metrics that follow from the dialog's font and
// width, the rows' lines, the shift of the template's bottom controls, and the marker of a row: its
// position letter in a dependency group, its state letter, the names and resource ids of its
// pictures and where the state picture sits.
#pragma once

#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/gdi/GdiObject.h"

// The font measures and the client width the metrics come from: b the width of a window border,
// cw the average and mcw the greatest character width, th the character height, W the width.
struct SFontMeasures
{
    int b = 1;
    int cw = 6;
    int mcw = 12;
    int th = 13;
    int W = 300;
};

struct SRowLayout
{
    static SRowLayout From(const SFontMeasures& m);

    // The top of the first row in the client area.
    int top = 0;
    int W = 0;
    int th = 0;
    int b = 0;
    int cw = 0;
    int B1 = 0, B2 = 0, B3 = 0, B3r = 0;
    int X6 = 0, LX = 0, FW = 0, CH = 0, SW = 0, GW = 0, MW = 0, MH = 0;
    int NW = 0, NX = 0, GX = 0, UX = 0, GXs = 0, TX = 0, TW = 0, KW = 0;

    // Row i of a page, from 0: its top, its label line and its control line.
    int RowTop(int i) const { return top + i * (3 * th - 3); }
    int LabelY(int i) const { return RowTop(i) + 3 * b; }
    int ControlY(int i) const { return LabelY(i) + th + 5; }
};

// The font of the rows: -8 on a screen narrower than 1024 pixels, else -11, in "MS Sans Serif",
// normal or bold.
LOGFONT RowFont(int nScreenWidth, bool bBold);

// How far the template's bottom controls move down: the info line of height h at y ends 5h/4
// above the client area's bottom.
int BottomControlShift(int nClientHeight, int nInfoTop, int nInfoHeight);

// The marker of a row.
enum class EMarkerPosition : char
{
    None = 'N',
    Top = 'T',
    Middle = 'M',
    Bottom = 'B'
};
// From the 1-based position in the group (0: in none) and whether it is the group's last member.
EMarkerPosition MarkerPosition(int nGroupPosition, bool bLast);
// "A" for check and list rows, else by the value's state: given "I", computed "C", other "U".
char MarkerState(bool bChoiceRow, long nStatus);
// "U_GT_BMP" and "U_I_BMP" for the bitmap set U.
CString MarkerGroupPicture(char cSet, EMarkerPosition position);
CString MarkerStatePicture(char cSet, char cState);
// The bitmap resource of a marker picture; 0 for a name outside the table.
UINT MarkerBitmapId(const CString& name);
// Where the state picture goes in a button of that size.
CPoint MarkerStateOrigin(char cSet, CSize button);

#include "dialogs/generated/RowLayout.h"

#include <cstring>

SRowLayout SRowLayout::From(const SFontMeasures& m)
{
    SRowLayout l;
    l.W = m.W;
    l.th = m.th;
    l.b = m.b;
    l.cw = m.cw;
    l.B1 = m.b;
    l.B2 = 2 * m.b;
    l.B3 = 3 * m.b;
    l.B3r = 3 * m.b;
    l.X6 = 6 * m.b + 32;
    l.LX = 10 * m.b + 32;
    l.FW = m.W - 9 * m.b - 32;
    l.CH = m.th + 2;
    l.SW = 4 * m.cw;
    l.GW = m.mcw;
    l.MW = 32;
    l.MH = 3 * m.th - m.b;
    l.NW = 12 * m.cw;
    l.NX = m.W - 10 - m.mcw - 6 * m.b - 16 * m.cw;
    l.GX = m.W - 10 - m.mcw;
    l.UX = m.W - 10 - m.mcw - 4 * m.b - 4 * m.cw;
    l.GXs = m.W - 10 - m.mcw - 2 * m.b;
    l.TX = 4 * m.cw + 10 * m.b + 32;
    l.TW = m.W - 10 - m.mcw - 14 * m.b - 4 * m.cw - 32;
    l.KW = m.W - 15 * m.b - 32;
    return l;
}

namespace
{
// The output precision, clipping precision and quality that the rows' font asks for.
constexpr BYTE kStringPrecision = 1;
constexpr BYTE kStrokeClipPrecision = 2;
constexpr BYTE kProofQuality = 2;
} // namespace

LOGFONT RowFont(int nScreenWidth, bool bBold)
{
    LOGFONT font{};
    font.lfHeight = nScreenWidth < 1024 ? -8 : -11;
    font.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
    font.lfOutPrecision = kStringPrecision;
    font.lfClipPrecision = kStrokeClipPrecision;
    font.lfQuality = kProofQuality;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(font.lfFaceName, "MS Sans Serif");
    return font;
}

int BottomControlShift(int nClientHeight, int nInfoTop, int nInfoHeight)
{
    return nClientHeight - nInfoTop - 5 * nInfoHeight / 4;
}

EMarkerPosition MarkerPosition(int nGroupPosition, bool bLast)
{
    if (nGroupPosition <= 0)
        return EMarkerPosition::None;
    if (nGroupPosition == 1)
        return EMarkerPosition::Top;
    return bLast ? EMarkerPosition::Bottom : EMarkerPosition::Middle;
}

char MarkerState(bool bChoiceRow, long nStatus)
{
    if (bChoiceRow)
        return 'A';
    switch (nStatus)
    {
    case 1:
        return 'I';
    case 2:
        return 'C';
    default:
        return 'U';
    }
}

CString MarkerGroupPicture(char cSet, EMarkerPosition position)
{
    CString name;
    name.Format("%c_G%c_BMP", cSet, static_cast<char>(position));
    return name;
}

CString MarkerStatePicture(char cSet, char cState)
{
    CString name;
    name.Format("%c_%c_BMP", cSet, cState);
    return name;
}

UINT MarkerBitmapId(const CString& name)
{
    static const struct
    {
        const char* name;
        UINT nId;
    } kPictures[] = {
        {"K_A_BMP", 348},  {"K_C_BMP", 352},  {"K_I_BMP", 369},  {"K_U_BMP", 370},  {"K_GT_BMP", 371},
        {"K_GM_BMP", 372}, {"K_GB_BMP", 373}, {"R_A_BMP", 368},  {"R_C_BMP", 367},  {"R_I_BMP", 363},
        {"R_U_BMP", 362},  {"R_GT_BMP", 364}, {"R_GM_BMP", 365}, {"R_GB_BMP", 366}, {"T_A_BMP", 361},
        {"T_C_BMP", 360},  {"T_I_BMP", 356},  {"T_U_BMP", 355},  {"T_GT_BMP", 357}, {"T_GM_BMP", 358},
        {"T_GB_BMP", 359}, {"U_A_BMP", 354},  {"U_C_BMP", 353},  {"U_I_BMP", 347},  {"U_U_BMP", 346},
        {"U_GT_BMP", 349}, {"U_GM_BMP", 350}, {"U_GB_BMP", 351}};
    for (const auto& picture : kPictures)
        if (std::strcmp(name, picture.name) == 0)
            return picture.nId;
    return 0;
}

CPoint MarkerStateOrigin(char cSet, CSize button)
{
    switch (cSet)
    {
    case 'T':
        return CPoint(button.cx - 24, button.cy / 2 - 12);
    case 'U':
        return CPoint(button.cx / 2 - 16, button.cy / 2 - 16);
    default:
        return CPoint(button.cx - 16, button.cy / 2 - 10);
    }
}

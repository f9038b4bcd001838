/*
 * Paints the entries of two combo boxes from the item index alone; the strings stored in the list
 * are not used. A pen's index is the pen number itself, while a layer's index goes through
 * kTabelle, which mixes layer numbers and headings. Both DrawItem methods reject an index outside
 * their table, fill the background themselves and restore the background mode they change. Whoever
 * fills the lists must add exactly one item per table entry, in table order.
 */
#include "dialogs/cad/PenComboBox.h"

#include "graphics/layers/Layer.h"
#include "graphics/pens/PenTable.h"
#include "graphics/pens/Stift.h"
#include "platform/gdi/DC.h"
#include "platform/ui/OwnerDraw.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <algorithm>
#include <iterator>

namespace
{
// A COLORREF holds blue, green and red from the high byte to the low one, so 0x0000FF is pure red.
constexpr COLORREF kRot = 0x0000FF;
constexpr COLORREF kSchwarz = 0x000000;
constexpr COLORREF kWeiss = 0xFFFFFF;
constexpr int kTextRand = 2;
// Measured from the text's width, not from its end. With a name 60 pixels wide the text runs from
// 2 to 62 and the line starts at 70, which leaves a gap of 8.
constexpr int kLinienAbstand = 10;
constexpr int kLinienHoehe = 8;

// True while the closed box's own field is painted, false for an entry of the dropped list.
bool ImEditTeil(const DRAWITEMSTRUCT& item)
{
    return (item.itemState & ODS_COMBOBOXEDIT) != 0;
}

bool Gewaehlt(const DRAWITEMSTRUCT& item)
{
    return (item.itemState & ODS_SELECTED) != 0;
}
} // namespace

// The sign tells the kinds apart: a negative entry is a heading, a positive one a layer. The
// position is the list index, so index 0 is the first heading and index 1 is layer 2. Seven
// headings and 56 layers make up the 63 entries. When entries are added, kEintraege must grow with
// them: too many initialisers do not compile, and too few leave zeros at the end that would pass
// as layer 0.
const int CLayerComboBox::kTabelle[kEintraege] = {-IDS_LAYER_GRUPPE_ALLGEMEIN,
                                                  2,
                                                  3,
                                                  4,
                                                  9,
                                                  17,
                                                  14,
                                                  21,
                                                  43,
                                                  44,
                                                  -IDS_LAYER_GRUPPE_ARCHITEKTUR,
                                                  50,
                                                  49,
                                                  64,
                                                  -IDS_LAYER_GRUPPE_DACH,
                                                  5,
                                                  6,
                                                  7,
                                                  46,
                                                  8,
                                                  10,
                                                  12,
                                                  13,
                                                  18,
                                                  31,
                                                  19,
                                                  37,
                                                  36,
                                                  -IDS_LAYER_GRUPPE_HRB,
                                                  40,
                                                  41,
                                                  48,
                                                  42,
                                                  47,
                                                  57,
                                                  58,
                                                  59,
                                                  60,
                                                  61,
                                                  -IDS_LAYER_GRUPPE_STATIK,
                                                  51,
                                                  52,
                                                  53,
                                                  54,
                                                  55,
                                                  56,
                                                  -IDS_LAYER_GRUPPE_WAND_BODEN,
                                                  33,
                                                  20,
                                                  32,
                                                  24,
                                                  25,
                                                  26,
                                                  27,
                                                  38,
                                                  39,
                                                  34,
                                                  28,
                                                  30,
                                                  29,
                                                  45,
                                                  -IDS_LAYER_GRUPPE_WEITERE,
                                                  1};

int CLayerComboBox::IndexVon(int nLayer)
{
    // Searches by value, so layer 50 gives 11, the place after the second heading, and layer 11,
    // which is not in the table, gives -1. That -1 can go straight to SetCurSel, where it means no
    // selection.
    const int* pGefunden = std::find(std::begin(kTabelle), std::end(kTabelle), nLayer);
    return pGefunden == std::end(kTabelle) ? -1 : static_cast<int>(pGefunden - std::begin(kTabelle));
}

void CPenComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    // An empty box is drawn with an itemID of all ones, which becomes -1 here and is turned away
    // by the range test below.
    const int nStift = static_cast<int>(lpDrawItemStruct->itemID);
    if (!pDC || nStift < 0 || nStift >= CStiftTabelle::kCount)
        return;
    const StiftDaten& stift = CStiftTabelle::Get().GetStiftDaten(nStift);
    const RECT& rect = lpDrawItemStruct->rcItem;
    // The list leaves the entry's background to its drawing.
    pDC->FillSolidRect(&rect, GetSysColor(COLOR_WINDOW));
    // Red marks the selected entry of the dropped list; in the closed field the text keeps the
    // colour the device context came with.
    if (!ImEditTeil(*lpDrawItemStruct))
        pDC->SetTextColor(Gewaehlt(*lpDrawItemStruct) ? kRot : kSchwarz);
    pDC->TextOut(kTextRand, rect.top + kTextRand, stift.Bezeichnung);
    // With an opaque background GDI would fill the gaps of a dashed or dotted pen with the
    // background colour. The transparent mode leaves them open, so the sample shows the true line
    // pattern.
    const int nVorher = pDC->SetBkMode(TRANSPARENT);
    {
        // The block ends the pen's life right after the sample line, before the device context
        // goes back to the list.
        const CStift pen(pDC, &stift);
        pDC->MoveTo(pDC->GetTextExtent(stift.Bezeichnung).cx + kLinienAbstand, rect.top + kLinienHoehe);
        pDC->LineTo(rect.right, rect.top + kLinienHoehe);
    }
    pDC->SetBkMode(nVorher);
}

void CLayerComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int nIndex = static_cast<int>(lpDrawItemStruct->itemID);
    if (!pDC || nIndex < 0 || nIndex >= kEintraege)
        return;
    // From here on the sign decides twice: where the text comes from, and further down which
    // colours it gets.
    const int nEintrag = kTabelle[nIndex];
    CString text;
    // A heading's id is stored negated, so it is negated again to load the text in the program's
    // language.
    if (nEintrag < 0)
        text.LoadString(static_cast<UINT>(-nEintrag));
    else
        text = CLayer::GetLayerName(static_cast<WORD>(nEintrag));
    const RECT& rect = lpDrawItemStruct->rcItem;
    // The closed field is drawn plainly and returns early, before the background mode is changed,
    // so there is nothing to restore on this path.
    if (ImEditTeil(*lpDrawItemStruct))
    {
        pDC->FillSolidRect(&rect, GetSysColor(COLOR_WINDOW));
        pDC->TextOut(kTextRand, rect.top + kTextRand, text);
        return;
    }
    const int nVorher = pDC->SetBkMode(TRANSPARENT);
    // A heading is white on black whether selected or not, so it never shows the red of a choice.
    // The fill has to come before the text, which it would otherwise cover.
    if (nEintrag < 0)
    {
        pDC->FillSolidRect(&rect, kSchwarz);
        pDC->SetTextColor(kWeiss);
    }
    else
    {
        pDC->FillSolidRect(&rect, kWeiss);
        pDC->SetTextColor(Gewaehlt(*lpDrawItemStruct) ? kRot : kSchwarz);
    }
    pDC->TextOut(kTextRand, rect.top + kTextRand, text);
    pDC->SetBkMode(nVorher);
}

/*
 * Offers the picture settings and keeps the choice in members for the caller. OnInitDialog fills
 * the controls and sets the first choices, OnHScroll only refreshes the per cent text, and OnOK
 * alone carries the controls' state into the members, so the getters give the user's choice only
 * after OK. Two tables link controls and values: a row of the type list is an index into kTypen,
 * and a size button is looked up by its id in kGroessen.
 */
#include "dialogs/exchange/DlgGrafikExport.h"

#include "graphics/pictures/Pic.h"
#include "sprache/common/ids/SheetIds.h"

#include <algorithm>
#include <iterator>

namespace
{
// The types in the list's order with their texts; JPEG is chosen at first.
struct Typ
{
    int nTyp;
    UINT nText;
};
constexpr Typ kTypen[] = {
    {CPic::kBmp, IDS_GRAFIK_TYP_BMP}, {CPic::kJpeg, IDS_GRAFIK_TYP_JPEG}, {CPic::kPcx, IDS_GRAFIK_TYP_PCX}};
// An index into kTypen, so it has to follow when the order of that table changes.
constexpr int kErsterTyp = 1;
// The fixed sizes beside the window's own.
struct Groesse
{
    int nKnopf;
    int nBreite;
    int nHoehe;
};
// The button for the window's own size has no entry here; OnOK takes a missing entry to mean that
// size.
constexpr Groesse kGroessen[] = {{IDC_GRAFIK_640, 640, 480},
                                 {IDC_GRAFIK_800, 800, 600},
                                 {IDC_GRAFIK_1024, 1024, 768},
                                 {IDC_GRAFIK_1600, 1600, 1200}};
constexpr int kErsterGroessenKnopf = IDC_GRAFIK_640;
// CheckRadioButton clears every id from the first to the last, so the ids of the size buttons must
// lie in one run that ends with the window's button.
constexpr int kLetzterGroessenKnopf = IDC_GRAFIK_FENSTER;
// The quality slider in tenths.
constexpr int kQualitaetMin = 1;
constexpr int kQualitaetMax = 10;
constexpr int kErsteQualitaet = 8;
} // namespace

BEGIN_MESSAGE_MAP(CDlgGrafikExport, CDlgTamrol)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CDlgGrafikExport::CDlgGrafikExport(CWnd* pParent, int nFensterBreite, int nFensterHoehe)
    : CDlgTamrol(IDD, pParent), m_nFensterBreite(nFensterBreite), m_nFensterHoehe(nFensterHoehe)
{
}

BOOL CDlgGrafikExport::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_Typ.SubclassDlgItem(kTyp, this);
    for (const Typ& typ : kTypen)
    {
        CString text;
        text.LoadString(typ.nText);
        m_Typ.AddString(text);
    }
    m_Typ.SetCurSel(kErsterTyp);
    CheckRadioButton(k8Bit, k24Bit, k24Bit);
    CString fenster;
    fenster.Format("%dx%d", m_nFensterBreite, m_nFensterHoehe);
    SetDlgItemText(kFenster, fenster);
    CheckRadioButton(kErsterGroessenKnopf, kLetzterGroessenKnopf, kFenster);
    m_Qualitaet.SubclassDlgItem(kQualitaet, this);
    m_Qualitaet.SetRange(kQualitaetMin, kQualitaetMax);
    m_Qualitaet.SetPos(kErsteQualitaet);
    // Setting the position from code sends no scroll message, so the text is written here once.
    ZeigeProzent();
    return TRUE;
}

void CDlgGrafikExport::ZeigeProzent()
{
    CString text;
    text.Format("%ld%%", static_cast<long>(m_Qualitaet.GetPos()) * 10);
    SetDlgItemText(kProzent, text);
}

void CDlgGrafikExport::OnHScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    // Other scroll messages may arrive here too; the pointer is null when a window's own scroll
    // bar sends them.
    if (pScrollBar && pScrollBar->m_hWnd == m_Qualitaet.m_hWnd)
        ZeigeProzent();
}

void CDlgGrafikExport::OnOK()
{
    // Without a selection GetCurSel gives -1, which becomes row 0, BMP.
    const int nZeile = std::clamp(m_Typ.GetCurSel(), 0, static_cast<int>(std::size(kTypen)) - 1);
    m_nTyp = kTypen[nZeile].nTyp;
    m_nTiefe = IsDlgButtonChecked(k8Bit) ? 8 : 24;
    const int nKnopf = GetCheckedRadioButton(kErsterGroessenKnopf, kLetzterGroessenKnopf);
    const auto* pGroesse = std::find_if(std::begin(kGroessen), std::end(kGroessen),
                                        [&](const Groesse& g) { return g.nKnopf == nKnopf; });
    // The 800 button gives 800 x 600; the window's button is not found and gives the size handed
    // to the constructor.
    m_nBreite = pGroesse == std::end(kGroessen) ? m_nFensterBreite : pGroesse->nBreite;
    m_nHoehe = pGroesse == std::end(kGroessen) ? m_nFensterHoehe : pGroesse->nHoehe;
    // Slider position 8 gives 80 for JPEG; BMP and PCX get 0 wherever the slider stands.
    m_nQualitaet = m_nTyp == CPic::kJpeg ? m_Qualitaet.GetPos() * 10 : 0;
    CDlgTamrol::OnOK();
}

/*
 * Edits a point in the coordinates of a turned and tilted plane while the tool's preview stays in
 * world coordinates. OnInitDialog maps the opener's point and start point in place, so the base
 * class works on local values without knowing it. Each change reads the edits into the local point
 * and sends its world image to the preview. OK maps the point back for good, and both ways of
 * closing restore the start point.
 */
#include "dialogs/groundplan/DlgPeTraufeEdit.h"

#include "dialogs/general/DialogItems.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/target/DialogTarget.h"

BEGIN_MESSAGE_MAP(CDlgPeTraufeEdit, CDlgPeBase)
ON_BN_CLICKED(IDC_PE_KARTESISCH, &CDlgPeTraufeEdit::OnKartesischLokal)
ON_BN_CLICKED(IDC_PE_POLAR, &CDlgPeTraufeEdit::OnPolarLokal)
END_MESSAGE_MAP()

CDlgPeTraufeEdit::CDlgPeTraufeEdit(UINT nIDTemplate, CWnd* pParentWnd, std::function<void()> neuZeichnen,
                                   CPunkt* pPunkt, CPunkt* pVorschau, CPunkt* pStartpunkt,
                                   const CPunkt* pReferenzpunkt, const double* pDrehwinkel,
                                   const double* pKippwinkel, int* pBezugssystem, int* pKoordinatenart,
                                   int* pWinkelmodus)
    : CDlgPeBase(nIDTemplate, pParentWnd, pPunkt, pVorschau, pReferenzpunkt, pStartpunkt, nullptr, pBezugssystem,
                 pKoordinatenart, pWinkelmodus),
      m_NeuZeichnen(std::move(neuZeichnen)), m_pStartLokal(pStartpunkt),
      m_GesicherterStart(pStartpunkt ? *pStartpunkt : CPunkt()), m_dKippwinkel(*pKippwinkel),
      m_WeltZuLokal(*pDrehwinkel, 0.0, *pKippwinkel, nullptr, TRUE),
      m_LokalZuWelt(*pDrehwinkel, 0.0, *pKippwinkel, nullptr, FALSE)
{
}

BOOL CDlgPeTraufeEdit::OnInitDialog()
{
    // The point and the start point into the plane's system before they are shown.
    const CPunkt ursprung = m_pReferenzpunkt ? *m_pReferenzpunkt : CPunkt(0, 0, 0);
    // The reference point is subtracted before the map because the map turns and tilts about the
    // origin; InWelt undoes the two steps in reverse order. The base class points at the same
    // start point, so it measures from the local one too.
    for (CPunkt* p : {m_pPunkt, m_pStartLokal})
        if (p)
            *p = m_WeltZuLokal.GetBild(*p - ursprung);
    CDlgPeBase::OnInitDialog();
    if (m_NeuZeichnen)
        m_NeuZeichnen();
    // FALSE keeps Windows from moving the focus to the default control.
    return FALSE;
}

void CDlgPeTraufeEdit::ZeigeKartesisch()
{
    // The cartesian and the polar inputs share one place; only one pair shows.
    CDlgPeBase::ZeigeKartesisch();
    m_DxEdit.ShowEdit(SW_SHOW);
    m_DyEdit.ShowEdit(SW_SHOW);
    m_LaengeEdit.ShowEdit(SW_HIDE);
    m_WinkelEdit.ShowEdit(SW_HIDE);
    SetDlgItemTextId(this, IDC_PE_TEXT1, IDS_PE_LAENGSRICHTUNG);
    // Only a tilt of exactly 0 names the second axis as a profile direction.
    SetDlgItemTextId(this, IDC_PE_TEXT2, m_dKippwinkel == 0.0 ? IDS_PE_PROFILRICHTUNG_EBENE : IDS_PE_HOEHE);
}

void CDlgPeTraufeEdit::ZeigePolar()
{
    CDlgPeBase::ZeigePolar();
    m_DxEdit.ShowEdit(SW_HIDE);
    m_DyEdit.ShowEdit(SW_HIDE);
    m_LaengeEdit.ShowEdit(SW_SHOW);
    m_WinkelEdit.ShowEdit(SW_SHOW);
    SetDlgItemTextId(this, IDC_PE_TEXT1, IDS_PE_LAENGE);
    SetDlgItemTextId(this, IDC_PE_TEXT2, IDS_PE_WINKEL);
}

CPunkt CDlgPeTraufeEdit::InWelt(const CPunkt& lokal) const
{
    const CPunkt welt = m_LokalZuWelt.GetBild(lokal);
    return m_pReferenzpunkt ? welt + *m_pReferenzpunkt : welt;
}

int CDlgPeTraufeEdit::OnChange(UINT)
{
    // The point itself stays local until OK; only the preview gets world coordinates.
    LesePunkt();
    if (m_pZweiterPunkt && m_pPunkt)
        *m_pZweiterPunkt = InWelt(*m_pPunkt);
    if (m_NeuZeichnen)
        m_NeuZeichnen();
    return 1;
}

void CDlgPeTraufeEdit::OnKartesischLokal()
{
    // Cartesian values count from the plane's origin, polar ones from the start point.
    LesePunkt();
    *m_pKoordinatenart = 0;
    *m_pBezugssystem = kUrsprung;
    // The edits were read under the old mode words and are refilled under the new ones. Changing
    // the words before LesePunkt would read the old numbers in the wrong mode.
    ZeigeKartesisch();
    ZeigePunkt();
}

void CDlgPeTraufeEdit::OnPolarLokal()
{
    LesePunkt();
    *m_pKoordinatenart = 1;
    *m_pBezugssystem = m_pStartpunkt ? kStartpunkt : kUrsprung;
    ZeigePolar();
    ZeigePunkt();
}

void CDlgPeTraufeEdit::StartpunktZurueck()
{
    // The copy was taken in the constructor, before OnInitDialog mapped the start point, so it
    // needs no mapping back.
    if (m_pStartLokal)
        *m_pStartLokal = m_GesicherterStart;
    if (m_NeuZeichnen)
        m_NeuZeichnen();
}

void CDlgPeTraufeEdit::OnOK()
{
    LesePunkt();
    if (m_pPunkt)
        *m_pPunkt = InWelt(*m_pPunkt);
    // CDlgPeBase::OnOK would read the edits into the point again and replace the world coordinates
    // with local ones.
    CDlgTamrol::OnOK();
    StartpunktZurueck();
}

void CDlgPeTraufeEdit::OnCancel()
{
    CDlgTamrol::OnCancel();
    StartpunktZurueck();
}

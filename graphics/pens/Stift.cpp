/*
 * Keeps a pen selected in a context and tells the active sheet the matching line style.
 * m_pPrevious holds the context's old pen and doubles as the mark for being selected, so every
 * path that takes the pen out sets it to null.
 */
#include "graphics/pens/Stift.h"

#include "graphics/pens/PenTable.h"
#include "platform/gdi/DC.h"

#include <utility>

namespace
{
CAktivesZeichenBlatt* s_pAktivesBlatt = nullptr;

void SetzeLinienStil(int nStil)
{
    if (s_pAktivesBlatt)
        s_pAktivesBlatt->SetLinienStil(nStil);
}
} // namespace

CAktivesZeichenBlatt* CAktivesZeichenBlatt::Install(CAktivesZeichenBlatt* pBlatt)
{
    return std::exchange(s_pAktivesBlatt, pBlatt);
}

CAktivesZeichenBlatt* CAktivesZeichenBlatt::Get()
{
    return s_pAktivesBlatt;
}

// m_pDaten points into the table itself, so the installed table must outlive the pen.
CStift::CStift(CDC* pDC, int nPen) : CStift(pDC, &CStiftTabelle::Get().GetStiftDaten(nPen)) {}

CStift::CStift(CDC* pDC, const StiftDaten* pDaten) : m_pDC(pDC), m_pDaten(pDaten)
{
    Erzeuge(m_pDaten->Farbe);
    if (IsSelected())
        SetzeLinienStil(m_pDaten->Style);
}

CStift::~CStift()
{
    Abwaehlen();
}

void CStift::Abwaehlen()
{
    if (!IsSelected())
        return;
    // The sheet goes back to solid lines together with the pen; a second call does nothing.
    SetzeLinienStil(0);
    m_pDC->SelectObject(std::exchange(m_pPrevious, nullptr));
}

BOOL CStift::IsCurrentIn(const CDC* pDC) const
{
    return IsSelected() && m_pDC == pDC && pDC->GetCurrentPen() == &m_Pen;
}

void CStift::Waehlen(CDC* pDC)
{
    // Selecting twice would store this pen as its own predecessor.
    if (IsSelected() || !pDC || !m_Pen.GetSafeHandle())
        return;
    m_pDC = pDC;
    m_pPrevious = m_pDC->SelectObject(&m_Pen);
    if (IsSelected())
        SetzeLinienStil(m_pDaten->Style);
}

void CStift::Erzeuge(COLORREF farbe)
{
    // The screen pen is always solid: the sheet dashes its lines itself.
    if (!m_pDC || !m_Pen.CreatePen(PS_SOLID, GeraeteBreite(), farbe))
        return;
    m_pPrevious = m_pDC->SelectObject(&m_Pen);
}

COLORREF CStift::SetColor(const COLORREF& farbe)
{
    LOGPEN alt{};
    m_Pen.GetLogPen(&alt);
    if (!IsSelected())
        return alt.lopnColor;
    // GDI does not delete a selected pen, so it is taken out first. If the new one fails, the
    // context keeps its old pen and IsSelected turns false.
    m_pDC->SelectObject(m_pPrevious);
    m_pPrevious = nullptr;
    m_Pen.DeleteObject();
    if (m_Pen.CreatePen(PS_SOLID, static_cast<int>(alt.lopnWidth.x), farbe))
        m_pPrevious = m_pDC->SelectObject(&m_Pen);
    return alt.lopnColor;
}

double CStift::GetDruckBreite() const
{
    return PrinterLineWidthMm(m_pDaten->Druckstiftbreite);
}

int CStift::GeraeteBreite() const
{
    if (!m_pDC->IsPrinting())
        return m_pDaten->Stiftbreite;
    // Hundredths of a millimetre, mapped to the printer's pixels.
    POINT breite{static_cast<LONG>(GetDruckBreite() * 0.001 * 100000.0 + 0.5), 0};
    // Mapping the origin too and subtracting it cancels any offset of the context; 0.25 mm is 25
    // units before mapping.
    POINT null{0, 0};
    const int nVorher = m_pDC->SetMapMode(MM_HIMETRIC);
    m_pDC->LPtoDP(&breite);
    m_pDC->LPtoDP(&null);
    m_pDC->SetMapMode(nVorher);
    return static_cast<int>(breite.x - null.x < 0 ? null.x - breite.x : breite.x - null.x);
}

#include "sheets/tools/WZMass.h"

#include "dialogs/general/Cursor.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/Kante2D.h"
#include "geometry/NumberFunctions.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/ViewIds.h"

#include <algorithm>
#include <cmath>

// ---- dimension-line positioning

CWZMassPos::CWZMassPos(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                       double dSchritt, const CPunkt2D& punkt1, const CPunkt2D& punkt2)
    : CWZBase(nToolId, pBlatt, pBereich, pCallback, kOption2), m_Punkt1(punkt1), m_Punkt2(punkt2),
      m_dSchritt(dSchritt)
{
    m_pCursor = std::make_unique<CCursor>(IDC_MESSEN, FALSE);
    SetStatusText(IDS_MASS_POSITION_ANGEBEN);
}

void CWZMassPos::Zeichne(const CPunkt2D& p, CDC* pDC)
{
    const CPunkt2D q = m_pBereich->BlattZuWelt(p);
    const CPunkt2D richtung = m_Punkt2 - m_Punkt1;
    const double dLaenge = richtung.Betrag();
    // Without a measured length or a step the line stays on the measured line.
    const double a =
        dLaenge > 0.0 ? ((q.y - m_Punkt1.y) * richtung.x - (q.x - m_Punkt1.x) * richtung.y) / dLaenge : 0.0;
    const double n = m_dSchritt > 0.0 ? std::trunc(a / m_dSchritt) : 0.0;
    m_dVersatz = n;
    // The unit normal to the left of point 1 → point 2, the side of positive offsets.
    const CPunkt2D v = richtung.GetNormale() * (m_dSchritt * n);
    XorLinie(m_pBereich->WeltZuBlatt(m_Punkt1 + v), m_pBereich->WeltZuBlatt(m_Punkt2 + v), pDC);
}

void CWZMassPos::UpdateXOR(CDC* pDC)
{
    if (m_Gezeigt)
        Zeichne(*m_Gezeigt, pDC);
}

void CWZMassPos::EntferneRueckmeldung()
{
    UpdateXOR(nullptr);
    m_Gezeigt.reset();
}

int CWZMassPos::OnPktMove(const CPunkt2D& p, const CPunkt2D&, CPunkt2D*, UINT, int, CDC* pDC)
{
    UpdateXOR(pDC);
    m_VorherigerPunkt = p;
    Zeichne(p, pDC);
    m_Gezeigt = p;
    return kBehandelt;
}

int CWZMassPos::OnPktLDown(const CPunkt2D& p, const CPunkt2D&, UINT, CDC* pDC)
{
    // Twice: the screen stays as it was, the offset is the clicked position's.
    Zeichne(p, pDC);
    Zeichne(p, pDC);
    m_VorherigerPunkt = p;
    // Left on the window until the sheet repaints with the new dimension.
    m_Gezeigt.reset();
    return End();
}

// ---- dimension item pick

CWZBezug::CWZBezug(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                   CGOMass* pMass)
    : CWZBase(nToolId, pBlatt, pBereich, pCallback, kOption2), m_pMass(pMass)
{
    m_pCursor = std::make_unique<CCursor>(IDC_MESSEN, FALSE);
}

void CWZBezug::WaehleItem(const CPunkt2D& welt)
{
    CPunkt2D a;
    CPunkt2D b;
    const int nVorher = m_pMass->GetGewaehlt();
    if (m_pMass->GetErsterPunkt(m_pBereich, a, FALSE, FALSE) &&
        m_pMass->GetLetzterPunkt(m_pBereich, b, FALSE, FALSE) && !IsZero((b - a).Betrag()))
    {
        // The foot kept between the line's ends, so that beyond them the end item is the nearest; the
        // dimension picks the item where a short line across it through the foot crosses it.
        const CPunkt2D d = b - a;
        const double t =
            std::clamp(((welt.x - a.x) * d.x + (welt.y - a.y) * d.y) / (d.x * d.x + d.y * d.y), 0.0, 1.0);
        const CPunkt2D fuss = a + d * t;
        const CPunkt2D quer = d.GetNormale();
        const CKante2D pickLinie(fuss - quer, fuss + quer);
        m_pMass->WaehleMass(m_pBereich, &pickLinie, FALSE);
    }
    else
        m_pMass->WaehleMass(m_pBereich, nullptr, FALSE);
    if (m_pMass->GetGewaehlt() != nVorher && m_pBlatt->GetSafeHwnd())
        m_pBlatt->Invalidate(FALSE);
}

int CWZBezug::OnPktMove(const CPunkt2D& p, const CPunkt2D&, CPunkt2D*, UINT, int, CDC*)
{
    if (m_pMass)
        WaehleItem(m_pBereich->BlattZuWelt(p));
    m_VorherigerPunkt = m_AktuellerPunkt;
    return kBehandelt;
}

int CWZBezug::End()
{
    if (CGOMass* pMass = m_pMass)
    {
        if (m_uiToolID == ID_MASS_EINZELMASS_LOESCHEN)
            pMass->LoescheMass();
        else if (m_uiToolID == ID_MASS_REFERENZPUNKT)
            pMass->WaehleMass(m_pBereich, nullptr, TRUE);
        pMass->SetGewaehlt(-1);
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    return CWZBase::End();
}

int CWZBezug::Cancel()
{
    if (m_pMass)
        m_pMass->WaehleMass(nullptr, nullptr, FALSE);
    m_pBlatt->SetHover(nullptr, TRUE);
    return CWZBase::Cancel();
}

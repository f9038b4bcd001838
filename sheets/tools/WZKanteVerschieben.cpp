/*
 * Drags a line, with optional parallels, across the view by inverting drawing, and keeps the model
 * point under the pointer for the caller. Each move erases the lines at the remembered point,
 * updates the model point and draws anew; the drawing step also computes and shows the distance
 * from a reference plane. The height variant gathers purlin heights when it is built and shifts
 * the pointer to a near one before passing the move on to the same base path.
 */
#include "sheets/tools/WZKanteVerschieben.h"

#include "core/iter/SimpleIter.h"
#include "core/query/QueryExpression.h"
#include "dialogs/general/Cursor.h"
#include "drawings/area/ArbeitsBereich.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/keys/KeyFunctions.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/ViewIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <limits>

namespace
{
constexpr WORD kVerschiebenOption = 2;
constexpr int kAbstandStellen = 4;
// The member kind "Purlin", whose heights the height section catches.
constexpr unsigned long kPfette = IDS_KIND_PURLIN;
} // namespace

CWZKanteVerschieben::CWZKanteVerschieben(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                         CWZCallback* pCallback, const CPunkt& richtung,
                                         const std::vector<double>* pVersaetze)
    : CWZBase(nToolId, pBlatt, pBereich, pCallback, kVerschiebenOption), m_Richtung(richtung),
      m_ModellPunkt(richtung)
{
    m_pCursor = std::make_unique<CCursor>(IDC_MESSEN, FALSE);
    if (pVersaetze)
        m_Versaetze = *pVersaetze;
}

void CWZKanteVerschieben::SetBezugsPosition(CTeilungsPosition* pPosition)
{
    m_pBezugsPosition = pPosition;
}

BOOL CWZKanteVerschieben::GetBezugsEbene(CPunkt& richtung, CPunkt& bezugspunkt) const
{
    // The position is held weakly and may be gone by now, so every link of the chain is tested; if
    // one is missing, both output points stay untouched.
    const CTeilungsPosition* pPosition = m_pBezugsPosition;
    const CTeilung* pTeilung = pPosition ? pPosition->GetTeilung() : nullptr;
    const CTraegerFlaeche* pFlaeche = pTeilung ? pTeilung->GetTraegerFlaeche() : nullptr;
    if (!pFlaeche)
        return FALSE;
    richtung = pFlaeche->GetRichtungsvektor();
    bezugspunkt = pFlaeche->GetBezugspunkt();
    return TRUE;
}

void CWZKanteVerschieben::BerechneAbstand()
{
    CPunkt r;
    CPunkt q;
    // Without a plane the distance keeps its last value.
    if (!GetBezugsEbene(r, q))
        return;
    // The signed distance from the plane through q across r, to the member's axis.
    m_dAbstand = r.Skalarprodukt(m_ModellPunkt) - r.Skalarprodukt(q) + m_dBreite * 0.5;
    // Zero stands for "no start recorded yet". If the first distance is 3.1 it becomes the start,
    // and a later 4.6 is then shown with a relative value of 1.5.
    if (m_dStartAbstand == 0.0)
        m_dStartAbstand = m_dAbstand;
}

void CWZKanteVerschieben::Zeichne(const CPunkt2D& p, CDC* pDC)
{
    const CPunkt2D o = m_pBereich->BlattZuWelt(p);
    CPunkt2D d;
    m_pBereich->Projiziere(d, &m_Richtung);
    const double dLaenge = d.Betrag();
    // A direction along the view's depth shows no line.
    if (dLaenge > 0.0)
    {
        // Scaled to unit length so that the half length and the offsets below count in drawing
        // units, however much the view foreshortens the direction.
        d = d * (1.0 / dLaenge);
        const CPunkt2D a = o - d * kHalbeLinie;
        const CPunkt2D b = o + d * kHalbeLinie;
        const auto linie = [&](const CPunkt2D& versatz)
        { XorLinie(m_pBereich->WeltZuBlatt(a + versatz), m_pBereich->WeltZuBlatt(b + versatz), pDC); };
        linie(CPunkt2D());
        // The direction turned by a quarter: for d = (1, 0) this is (0, 1), so an offset of 0.5
        // moves the parallel by 0.5 in y and a negative one puts it on the other side.
        const CPunkt2D quer(-d.y, d.x);
        for (const double s : m_Versaetze)
            linie(quer * s);
    }
    if (!m_bAbstandZeigen)
        return;
    // Without a reference position nothing computes the distance, and both texts show zero.
    if (m_pBezugsPosition)
        BerechneAbstand();
    SetStatusText(LoadLanguageString(IDS_KANTE_ABSTAND_BEZUGSPUNKT) +
                  DoubleToText(m_dAbstand, kAbstandStellen) + "   " +
                  LoadLanguageString(IDS_KANTE_ABSTAND_RELATIV) +
                  DoubleToText(m_dAbstand - m_dStartAbstand, kAbstandStellen));
}

void CWZKanteVerschieben::UpdateXOR(CDC* pDC)
{
    if (m_Gezeigt)
        Zeichne(*m_Gezeigt, pDC);
}

void CWZKanteVerschieben::EntferneRueckmeldung()
{
    UpdateXOR(nullptr);
    m_Gezeigt.reset();
}

int CWZKanteVerschieben::OnPktMove(const CPunkt2D& p, const CPunkt2D&, CPunkt2D*, UINT, int, CDC* pDC)
{
    // Has to come first: the old lines vanish only when drawn again at exactly the remembered
    // point.
    UpdateXOR(pDC);
    // Set before the new drawing, whose status text is computed from this point; set afterwards,
    // the shown distance would lag one move behind.
    m_ModellPunkt = m_pBereich->RueckProjektion(m_pBereich->BlattZuWelt(p), 0.0);
    Zeichne(p, pDC);
    m_Gezeigt = p;
    return kBehandelt;
}

int CWZKanteVerschieben::OnPktLDown(const CPunkt2D& p, const CPunkt2D&, UINT, CDC* pDC)
{
    UpdateXOR(pDC);
    m_VorherigerPunkt = p;
    // Left on the window where the user placed it, until the sheet repaints.
    Zeichne(p, pDC);
    // Forgetting the point before End() keeps the removal of the feedback from inverting the
    // placed lines away again.
    m_Gezeigt.reset();
    return End();
}

// ---- the height of a user floor

CWZHoehenschnittHoehe::CWZHoehenschnittHoehe(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                             CWZCallback* pCallback, const CPunkt& richtung)
    : CWZKanteVerschieben(nToolId, pBlatt, pBereich, pCallback, richtung)
{
    // The heights are gathered once, here, so a purlin added or moved while the tool runs is not
    // reflected in them. The class filter of the iteration is what permits the static cast below.
    CSimpleIter pfetten(RUNTIME_CLASS(CHolz), FALSE, QueryGleich(KeyBenutzerBezeichnung, kPfette));
    while (CRefObject* pObjekt = pfetten.GetNext())
    {
        const auto* pHolz = static_cast<const CHolz*>(pObjekt);
        // A member without a body has no box to catch.
        if (!pHolz->GetKoerper())
            continue;
        CPunkt ecken[2];
        pHolz->HuellKoerper(ecken[0], ecken[1]);
        // Both corners of the box count, so each purlin contributes two heights, stored in sheet
        // coordinates like the pointer they are compared with.
        for (const CPunkt& ecke : ecken)
        {
            CPunkt2D blatt;
            m_Hoehen.push_back(m_pBereich->ModellZuBlatt(blatt, &ecke).y);
        }
    }
}

int CWZHoehenschnittHoehe::StarteHoehenwahl()
{
    const int nGestartet = Start();
    if (nGestartet)
        SetStatusText(IDS_BENUTZERDECKE_HOEHE_ANGEBEN);
    return nGestartet;
}

int CWZHoehenschnittHoehe::OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter,
                                     UINT nFlags, int nErsteBewegung, CDC* pDC)
{
    // Starting from the largest double lets the first height examined win; with no heights the
    // pointer stays null and the position passes through unchanged. On a tie the height collected
    // later wins: with 2.0 and 3.0 stored and the pointer at 2.5, 3.0 is met first and 2.0 is not
    // strictly closer.
    double dBeste = std::numeric_limits<double>::max();
    const double* pBeste = nullptr;
    // From the last to the first; only a strictly closer height replaces the best.
    for (auto it = m_Hoehen.rbegin(); it != m_Hoehen.rend(); ++it)
        if (const double d = std::fabs(*it - p.y); d < dBeste)
        {
            dBeste = d;
            pBeste = &*it;
        }
    CPunkt2D gefangen = p;
    // The search runs in sheet units but the limit is in drawing units, so the distance is
    // converted first and the catch range does not depend on the view's scale. A distance of
    // exactly 0.2 is not caught.
    if (pBeste && m_pBereich->BlattZuWeltLaenge(dBeste) < kFangAbstand)
        gefangen.y = *pBeste;
    // The base sees only the caught position, so the model point, the drawn line and the point
    // remembered for erasing all agree on the same height.
    return CWZKanteVerschieben::OnPktMove(gefangen, vorher, pZweiter, nFlags, nErsteBewegung, pDC);
}

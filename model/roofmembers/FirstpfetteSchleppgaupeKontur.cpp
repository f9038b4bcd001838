// Where the ridge purlin of a shed dormer runs: its two upper corner lines, from the frame's
// reference point R0 and one width along y (R1), are cut with the roof faces of their side over the
// side's whole extent and a metre beyond, the carried pieces joined or kept apart and merged, the run
// bounded by a fixed start and length, its ends on a shared edge lengthened at hips, valleys and
// gables by the "FSWAND" rules, and one top face made per piece. The steps and the shared routines
// are those of the edge purlin (KantenPfetteKontur.cpp); what differs is the line cut's reach, the
// bounds (a fixed start is laid off from one plane's reference point, a fixed length from there) and
// the measures shown. Coordinates along the run are signed distances along a, the line's direction
// along the reference direction of the plane a fixed start is measured on, from the plane through R0.
#include "model/roofmembers/FirstpfetteSchleppgaupe.h"

#include "geometry/Ebene.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace
{
constexpr double kUnbegrenzt = std::numeric_limits<double>::infinity();
// How far beyond its side's outline corners a corner line is cut with the side's faces.
constexpr double kLinienZugabe = 1.0;

bool IstFest(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered;
}
} // namespace

int CFirstpfetteSchleppgaupe::ErzeugeKonturFlaechen(CTraegerArray& konturFlaechen, CKantenPosition& position,
                                                    const CTraegerArray& seiteA, const CTraegerArray& seiteB)
{
    // 1. The section, the carrier body and the edge's two planes A1, A2.
    CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    CTraegerKante* pKante = position.GetTraegerKante();
    CTraegerFlaeche* pA1 = nullptr;
    CTraegerFlaeche* pA2 = nullptr;
    position.GetTraegerFlaechen(pA1, pA2);
    if (!IstQuerschnittGueltig() || !pKoerper || !pKante || !pA1 || !pA2)
        return 1;
    // The plane of the lower number first, whichever way the edge runs, so that each start is
    // shown in the frame of the plane it is laid off from when fixed.
    if (pA2->GetNummer() < pA1->GetNummer())
        std::swap(pA1, pA2);

    // 2. The corner lines. The run follows the reference direction of the plane a fixed start is
    // laid off from (the second when start Y is fixed, else the first): on a plane's upper outline
    // edge that is the outline's way back; the junction, though, lies in a hole of the main roof,
    // whose outline would turn the edge anew on every computation.
    const auto& rahmen = position.GetRahmen();
    const CPunkt R0 = rahmen[3];
    const CPunkt R1 = R0 + GetBreitenWert().m_Value * rahmen[1];
    const CTraegerFlaeche* pRichtung = IstFest(m_LaengeZuPfette2) ? pA2 : pA1;
    CPunkt a = pKante->GetRichtung();
    if (a.Skalarprodukt(pRichtung->GetRichtungsvektor()) < 0.0)
        a = -a;
    const CEbene s0(R0, a);
    const auto coord = [&](const CPunkt& p) { return s0.Abstand(p); };

    // 3. The edges the ends may meet.
    const BOOL bNachbar = pKante->IsNachbarKante();
    const SPfettenEndKanten endKanten = SammleEndKanten(*pKante, *pKoerper);

    // 4.-8. R1's line takes A1's side unless R0 lies further back across its base plane; a side
    // whose faces the line misses carries it over their extent. The caller hands the sides in the
    // edge's order, which cutting lines with the planes may turn.
    const CTraegerArray* pSeite1 = &seiteA;
    const CTraegerArray* pSeite2 = &seiteB;
    if (!seiteA.Enthaelt(pA1) && seiteB.Enthaelt(pA1))
        std::swap(pSeite1, pSeite2);
    CPfettenLauf lauf(R1, R0, *pSeite1, *pSeite2, a, s0, kLinienZugabe,
                      CPfettenLauf::EOhneStueck::kAusdehnung, m_Teilstuecke.m_Value == 0);
    if (lauf.IstLeer())
        return 1;
    const double c1 = lauf.GetUrsprung();

    // 9. A fixed start bounds the run below, from the reference point of the plane of the lower
    // number (start X) or of the higher one (start Y); a fixed length then bounds it above. The
    // outer pieces reach the bounds.
    double b0 = -kUnbegrenzt;
    double b1 = kUnbegrenzt;
    const CTraegerFlaeche* pStart = nullptr;
    double dStart = 0.0;
    if (IstFest(m_LaengeZuPfette1))
    {
        pStart = pA1->GetNummer() < pA2->GetNummer() ? pA1 : pA2;
        dStart = m_LaengeZuPfette1.m_Value;
    }
    else if (IstFest(m_LaengeZuPfette2))
    {
        pStart = pA2->GetNummer() > pA1->GetNummer() ? pA2 : pA1;
        dStart = m_LaengeZuPfette2.m_Value;
    }
    if (pStart)
    {
        b0 = coord(pStart->GetBezugspunkt() + dStart * a) - c1;
        if (IstFest(m_Gesamtlaenge))
            b1 = b0 + m_Gesamtlaenge.m_Value;
    }

    // 10. One face per interval within the bounds; on a shared edge each corner line's ends may
    // move at hips, valleys and gables, the second line's from where the first left them.
    const std::vector<CPunkt> ecken =
        lauf.ErzeugeDeckflaechen(konturFlaechen, position, b0, b1, bNachbar ? &endKanten : nullptr, FALSE);

    // 11. The measures that are not fixed, from the faces made: each start in its plane's frame,
    // the length along the second plane's.
    double dMin1 = 0.0, dMax1 = 0.0, dMin2 = 0.0, dMax2 = 0.0;
    if (!MissInFlaeche(*pA1, ecken, dMin1, dMax1) || !MissInFlaeche(*pA2, ecken, dMin2, dMax2))
        return 1;
    if (!IstFest(m_LaengeZuPfette1))
        SetzeGesetzt(m_LaengeZuPfette1, dMin1);
    if (!IstFest(m_LaengeZuPfette2))
        SetzeGesetzt(m_LaengeZuPfette2, dMin2);
    if (!IstFest(m_Gesamtlaenge) && dMax2 - dMin2 > GeoEps())
        SetzeGesetzt(m_Gesamtlaenge, dMax2 - dMin2);
    return 1;
}

// What the hip rafter pattern reads of and asks of the rafter divisions on its two roof sides:
// their rafters' heights for its dialog, their rafters' foot cut for its own, a dormer's trimmer
// rafters for a valley's foot, and their recomputation after it changed, which the verge rafter
// asks alike.
#include "model/roofmembers/GratSparren.h"

#include "core/SwallowExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/positions/FlugSparren.h"

void CGratSparren::SetzeNachbarHoehen(CTraegerKante& kante)
{
    CFlaeche* pErste = nullptr;
    CFlaeche* pZweite = nullptr;
    GetAnschlussFlaechen(pErste, pZweite, kante);
    const std::pair<CFlaeche*, Double*> seiten[] = {{pErste, &m_SparrenHoeheA}, {pZweite, &m_SparrenHoeheB}};
    for (const auto& [pFlaeche, pHoehe] : seiten)
    {
        const auto* pTraeger = dynamic_cast<const CTraegerFlaeche*>(pFlaeche);
        const CTeilung* pTeilung = pTraeger ? pTraeger->GetTeilung() : nullptr;
        if (const CHolzMuster* pSparren = pTeilung ? pTeilung->GetMuster() : nullptr)
            SetzeGesetzt(*pHoehe, pSparren->GetStaerkeMass());
        if (IsZero(pHoehe->m_Value))
            pHoehe->m_Status = CBasisWert::kUnset;
    }
}

namespace
{
// The divisions of both of the position's carrier planes are computed again.
void TraegerTeilungenNeuBerechnen(CBasePosition* pPosition)
{
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    if (!pPosition || !pBerechnung)
        return;
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    pPosition->GetTraegerFlaechen(pErste, pZweite);
    for (const CTraegerFlaeche* pFlaeche : {pErste, pZweite})
        if (CTeilung* pTeilung = pFlaeche ? pFlaeche->GetTeilung() : nullptr)
            pBerechnung->SetBerechnen(pTeilung, 1);
}
} // namespace

void CGratSparren::TraegerNeuBerechnen(CBasePosition* pPosition)
{
    TraegerTeilungenNeuBerechnen(pPosition);
}

void CFlugSparren::TraegerNeuBerechnen(CBasePosition* pPosition)
{
    TraegerTeilungenNeuBerechnen(pPosition);
}

const CKopfMuster* CGratSparren::GetSparrenKopfMuster(const CTraegerFlaeche& flaeche)
{
    const CTeilung* pTeilung = flaeche.GetTeilung();
    const CHolzMuster* pSparren = pTeilung ? pTeilung->GetMuster() : nullptr;
    return pSparren ? pSparren->GetKopfMusterAnfang() : nullptr;
}

namespace
{
// The dormer whose fixed trimmer rafters (40259 and 40625) a valley's foot meets: that of the
// edge's first plane, else of its second.
CGaupe* TrimmerGaupe(const CTraegerFlaeche* pA, const CTraegerFlaeche* pB)
{
    CGaupe* pGaupe = pA ? pA->GetHausGrund() : nullptr;
    if (!pGaupe && pB)
        pGaupe = pB->GetHausGrund();
    return pGaupe && pGaupe->m_FestSparren[0].m_Value != 0 && pGaupe->m_FestSparren[1].m_Value != 0 ? pGaupe
                                                                                                    : nullptr;
}

// The side face of a division position's member: the plane square to the division's direction at
// the position, moved by half the member's width along it (dSeite +1 or -1).
CEbene SeitenEbene(const CTeilung& teilung, const CTeilungsPosition& position, double dSeite)
{
    CPunkt richtung = teilung.GetRichtung();
    richtung.Normiere();
    const CPunkt punkt =
        teilung.GetUrsprung() + (position.GetPosition() + dSeite * position.GetHalbeBreite()) * richtung;
    return CEbene(punkt, richtung);
}
} // namespace

BOOL CGratSparren::BerechneFussAusGaupe(CTraegerKante& kante)
{
    if (!kante.IsArt2())
        return FALSE;
    BOOL bGesetzt = FALSE;
    SwallowExceptions(
        [&]
        {
            CFlaeche* pErste = nullptr;
            CFlaeche* pZweite = nullptr;
            GetAnschlussFlaechen(pErste, pZweite, kante);
            const auto* pA = dynamic_cast<const CTraegerFlaeche*>(pErste);
            const auto* pB = dynamic_cast<const CTraegerFlaeche*>(pZweite);
            CGaupe* pGaupe = TrimmerGaupe(pA, pB);
            if (!pGaupe)
                return;
            // The side that is no dormer roof plane carries the trimmer rafters.
            const CTraegerFlaeche* pSeite = pA && pA->GetArt() != CTraegerFlaeche::kArtDachArt3 ? pA : pB;
            if (!pSeite || pSeite->GetArt() == CTraegerFlaeche::kArtDachArt3)
                return;
            const CTeilung* pTeilung = pSeite->GetTeilung();
            if (!pTeilung)
                return;
            const CTeilungsListe& positionen = pTeilung->GetPositionen();
            POSITION pos = positionen.GetHeadPosition();
            const CTeilungsPosition* pErsteLage = pos ? positionen.GetNext(pos) : nullptr;
            const CTeilungsPosition* pZweiteLage = pos ? positionen.GetNext(pos) : nullptr;
            if (!pErsteLage || !pZweiteLage || pErsteLage->GetGaupe() != pGaupe ||
                pZweiteLage->GetGaupe() != pGaupe)
                return;
            SetzeGesetzt(m_FussAusGaupe, 0);
            const CPunkt start = *kante.GetAnfangsPunkt();
            const CPunkt richtung = *kante.GetEndPunkt() - start;
            CPunkt fuss;
            if (!SeitenEbene(*pTeilung, *pErsteLage, 1.0).Durchstosspunkt(start, fuss, &richtung) &&
                !SeitenEbene(*pTeilung, *pZweiteLage, -1.0).Durchstosspunkt(start, fuss, &richtung))
                return;
            SetzeGesetzt(m_FussX, fuss.x);
            SetzeGesetzt(m_FussY, fuss.y);
            SetzeGesetzt(m_FussAusGaupe, 1);
            bGesetzt = TRUE;
        },
        "CGratSparren::BerechneFussAusGaupe");
    return bGesetzt;
}

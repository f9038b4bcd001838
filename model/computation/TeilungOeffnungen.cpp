// A division around the openings in its plane: the rectangle in the division's frame that encloses
// an opening, the positions against the sides of a roof opening and the side studs of a wall
// opening.
#include "model/computation/Teilung.h"

#include "core/ProgramExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/Pfosten.h"

#include <algorithm>

namespace
{
// The openings of the store that the test picks, held while the division changes around them.
template <class Test> std::vector<CRefPointer<CAuswechslung>> SammleOeffnungen(Test test)
{
    std::vector<CRefPointer<CAuswechslung>> oeffnungen;
    CTypIter<CAuswechslung> iter(FALSE);
    for (CAuswechslung* pOeffnung = iter.GetNext(); pOeffnung; pOeffnung = iter.GetNext())
        if (test(*pOeffnung))
            oeffnungen.emplace_back(pOeffnung);
    return oeffnungen;
}

// The side-stud parameter that inserts the side studs with a division point.
constexpr int kSeitenholzMitTeilungsPunkt = 1;

// The division's stud size, replaced by the opening's side-stud size where that was entered.
void SeitenholzMasse(const CAuswechslung& oeffnung, BOOL bLinks, double& dBreite, double& dHoehe)
{
    // Both sizes are in-out values, so callers load them from the division's pattern before the
    // call.
    if (bLinks)
        oeffnung.GetSeitenholzMasseLinks(dBreite, dHoehe);
    else
        oeffnung.GetSeitenholzMasseRechts(dBreite, dHoehe);
}
} // namespace

// The cross direction completes the frame that the rectangles here are measured in. It is the
// cross product of the plane's normal and the axis: normal (0, 0, 1) and axis (1, 0, 0) give (0,
// 1, 0). Without a carrier plane it throws, so callers that tolerate a missing plane test for it
// first.
CPunkt CTeilung::GetQuerRichtung() const
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    if (!pFlaeche)
        ThrowNullPointer();
    const CPunkt* pNormale = pFlaeche->GetNormale();
    CPunkt quer = (pNormale ? *pNormale : CPunkt(0.0, 0.0, 1.0)).Kreuzprodukt(GetRichtung());
    quer.SetPosition(FALSE);
    // Unit length makes the scalar products with this vector plain distances.
    quer.Normiere();
    // The studs' frame points up the wall.
    if (IsPfostenTeilung() && quer.z < -GeoEps())
        quer = -quer;
    return quer;
}

// The rectangle is aligned to the axis, not to the world: points at (axis, cross) (2, 1), (5, 1)
// and (4, 3) give corners (2, 1) and (5, 3). ecke1 holds the smaller value in both directions,
// which the side handling relies on. For no points the corners stay untouched.
BOOL CTeilung::GetUmgebungsRechteck(const std::vector<CPunkt>& punkte, CPunkt& ecke1, CPunkt& ecke2) const
{
    if (punkte.empty())
        return FALSE;
    const CPunkt quer = GetQuerRichtung();
    const auto querWert = [&](const CPunkt& p) { return (p - m_Ursprung).Skalarprodukt(quer); };
    // Starting from a real point instead of zero keeps the origin out of the range when the
    // outline lies wholly to one side of it.
    double aMin = GetAchsposition(punkte.front());
    double aMax = aMin;
    double bMin = querWert(punkte.front());
    double bMax = bMin;
    for (const CPunkt& p : punkte)
    {
        aMin = std::min(aMin, GetAchsposition(p));
        aMax = std::max(aMax, GetAchsposition(p));
        bMin = std::min(bMin, querWert(p));
        bMax = std::max(bMax, querWert(p));
    }
    ecke1 = m_Ursprung + aMin * m_Richtung + bMin * quer;
    ecke2 = ecke1 + (aMax - aMin) * m_Richtung + (bMax - bMin) * quer;
    return TRUE;
}

void CTeilung::BildeRechteck(CFlaeche& flaeche, const CPunkt& a, const CPunkt& b) const
{
    const CPunkt quer = GetQuerRichtung();
    const double xa = GetAchsposition(a);
    const double xb = GetAchsposition(b);
    const double ya = (a - m_Ursprung).Skalarprodukt(quer);
    const double yb = (b - m_Ursprung).Skalarprodukt(quer);
    CRefObjectArray<CObjPunkt> punkte;
    // The corners run round the rectangle; with the last two swapped, the outline would cross
    // itself.
    for (const auto& [x, y] : {std::pair{xa, ya}, std::pair{xb, ya}, std::pair{xb, yb}, std::pair{xa, yb}})
        punkte.Add(new CObjPunkt(m_Ursprung + x * m_Richtung + y * quer));
    flaeche.SetPunkteBereinigt(punkte, TRUE);
}

void CTeilung::BearbeiteOeffnungen()
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    if (!pFlaeche)
        return;
    for (const CRefPointer<CAuswechslung>& pOeffnung :
         SammleOeffnungen([&](const CAuswechslung& o) { return o.HatLoch() && o.LiegtInFlaeche(pFlaeche); }))
    {
        const std::vector<CPunkt> punkte = pOeffnung->GetStoerung()->GetLochKontur(GetTraegerFlaeche());
        CPunkt ecke1;
        CPunkt ecke2;
        // An opening without outline points is skipped, and the others are still handled.
        if (!GetUmgebungsRechteck(punkte, ecke1, ecke2))
            continue;
        pOeffnung->VersetzeHolzEnden(ecke1, ecke2, *this);
        pOeffnung->ErweitereUmSeitenabstand(ecke1, ecke2, *this);
        SetzeOeffnungsPositionen(*pOeffnung, ecke1, ecke2);
    }
}

// A member's centre lies half its width beyond the corner: with corners at 2.0 and 5.0 on the axis
// and a width of 0.1, the positions are 1.95 and 5.05. The pattern is required even if neither
// side gets a member.
void CTeilung::SetzeOeffnungsPositionen(CAuswechslung& oeffnung, const CPunkt& ecke1, const CPunkt& ecke2)
{
    if (!m_pMuster)
        ThrowNullPointer();
    for (const BOOL bErste : {TRUE, FALSE})
    {
        if (!(bErste ? oeffnung.MitSeitenholzLinks() : oeffnung.MitSeitenholzRechts()))
            continue;
        // Loaded afresh for each side, so a size entered for the left does not carry over to the
        // right.
        double dBreite = m_pMuster->GetBreiteMass();
        double dHoehe = m_pMuster->GetStaerkeMass();
        SeitenholzMasse(oeffnung, bErste, dBreite, dHoehe);
        // The member stands against the opening's side, outside it.
        const CPunkt stelle =
            bErste ? ecke1 - (dBreite / 2) * m_Richtung : ecke2 + (dBreite / 2) * m_Richtung;
        FuegeTeilungsPunktEin(GetAchsposition(stelle), TRUE);
    }
}

void CTeilung::BearbeiteWandOeffnungen()
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    if (!pFlaeche)
        return;
    // Two planes are tested: the opening's own must be a wall, and the opening must lie in this
    // division's plane.
    for (const CRefPointer<CAuswechslung>& pOeffnung : SammleOeffnungen(
             [&](const CAuswechslung& o)
             {
                 const CTraegerFlaeche* pEigene = o.GetTraegerFlaeche();
                 return pEigene && pEigene->GetArt() == CTraegerFlaeche::kArtWand &&
                        o.LiegtInFlaeche(pFlaeche);
             }))
        BearbeiteWandOeffnung(*pOeffnung);
}

// Also called for a single changed opening. Without a hole or outline it returns early and leaves
// the recorded side positions as they are.
void CTeilung::BearbeiteWandOeffnung(CAuswechslung& oeffnung)
{
    if (!oeffnung.HatLoch())
        return;
    const std::vector<CPunkt> punkte = oeffnung.GetStoerung()->GetLochKontur(GetTraegerFlaeche());
    CPunkt ecke1;
    CPunkt ecke2;
    if (!GetUmgebungsRechteck(punkte, ecke1, ecke2))
        return;
    oeffnung.VersetzeHolzEnden(ecke1, ecke2, *this);
    oeffnung.ErweitereUmSeitenabstand(ecke1, ecke2, *this);
    // The edge of the rectangle is passed, not the stud's centre; the half width is added in the
    // call.
    SetzeOeffnungsPfosten(oeffnung, GetAchsposition(ecke1), TRUE);
    SetzeOeffnungsPfosten(oeffnung, GetAchsposition(ecke2), FALSE);
}

// Replaces the stud on one side and records the new position with the opening. Returns null if the
// side takes no member or the insertion yields no position.
CTeilungsPosition* CTeilung::SetzeOeffnungsPfosten(CAuswechslung& oeffnung, double x, BOOL bLinks)
{
    // This reference keeps the former position alive while it is read, emptied and deleted below.
    const CRefPointer<CTeilungsPosition> pAlt(oeffnung.GetSeitenPosition(bLinks));
    if (!(bLinks ? oeffnung.MitSeitenholzLinks() : oeffnung.MitSeitenholzRechts()))
    {
        oeffnung.SetSeitenPosition(bLinks, nullptr);
        return nullptr;
    }
    if (!m_pMuster)
        ThrowNullPointer();
    double dBreite = m_pMuster->GetBreiteMass();
    double dHoehe = m_pMuster->GetStaerkeMass();
    SeitenholzMasse(oeffnung, bLinks, dBreite, dHoehe);
    // A former stud's pattern serves as the template; without one, or with a pattern of another
    // class, a fresh one is made. Width and thickness are set anew either way.
    const auto* pAltesMuster = pAlt ? dynamic_cast<const CPfosten*>(pAlt->GetMuster()) : nullptr;
    const CRefPointer<CPfosten> pPfosten(pAltesMuster ? new CPfosten(pAltesMuster, TRUE)
                                                      : new CPfosten(TRUE));
    pPfosten->SetBreite(dBreite);
    pPfosten->SetStaerke(dHoehe);
    const double v = bLinks ? x - dBreite / 2 : x + dBreite / 2;
    // The members of the side's former stud wait in a position of their own until the new one
    // stands.
    CRefPointer<CTeilungsPosition> pWartend;
    if (pAlt)
    {
        pWartend = new CTeilungsPosition(v, nullptr, FALSE);
        // The members must leave the former position before it is deleted, or they would go with
        // it.
        pWartend->UebernehmeHoelzer(*pAlt);
        CBerechnungsPhasen::Get().LoeschePosition(*pAlt);
    }
    CTeilungsPosition* pNeu = FuegeWechselPositionEin(
        v, pPfosten, oeffnung.GetSeitenholzParameter() == kSeitenholzMitTeilungsPunkt);
    if (pNeu)
    {
        pNeu->SetRegulaer(FALSE);
        if (pWartend)
            pNeu->UebernehmeHoelzer(*pWartend);
    }
    else if (pWartend)
        // Nothing takes the members: they go with their former stud.
        CBerechnungsPhasen::Get().LoeschePosition(*pWartend);
    // Set on failure too: null then replaces the link to the deleted position.
    oeffnung.SetSeitenPosition(bLinks, pNeu);
    return pNeu;
}

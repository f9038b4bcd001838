// A division's positions looked up by value, and new positions put in by rank: a corner post over
// a trimmer position over a fixed position over a regular one. A new position deletes the weaker
// positions it meets and is refused where a position of its rank or more stands.
#include "model/computation/Teilung.h"

#include "core/ProgramExceptions.h"
#include "geometry/Parameter.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/HolzMuster.h"

#include <cmath>

namespace
{
double Breite(const CHolzMuster* pMuster)
{
    // Without a pattern the width is 0, and the interval tested around a new position shrinks to
    // the single value v.
    return pMuster ? pMuster->GetBreiteMass() : 0.0;
}

// Walking from the tail backwards (or from the head on), the first position beyond v in the walk's
// direction, or with bGleich at v; its node too.
CTeilungsPosition* FindeJenseits(const CTeilungsListe& liste, POSITION& knoten, double v, BOOL bGleich,
                                 bool bRueckwaerts)
{
    // The sign turns both walks into one test: a positive d lies beyond v in the walk's direction.
    // Walking backwards from 3.0, a position at 2.5 gives -1 * (2.5 - 3.0) = 0.5 and is a hit.
    const double dRichtung = bRueckwaerts ? -1.0 : 1.0;
    for (POSITION pos = bRueckwaerts ? liste.GetTailPosition() : liste.GetHeadPosition(); pos;)
    {
        const POSITION aktuell = pos;
        CTeilungsPosition* pPosition = bRueckwaerts ? liste.GetPrev(pos) : liste.GetNext(pos);
        const double d = dRichtung * (pPosition->GetPosition() - v);
        if (d > GeoEps() || (bGleich && std::fabs(d) <= GeoEps()))
        {
            knoten = aktuell;
            return pPosition;
        }
    }
    // The node is cleared as well, so an insertion that relies on it goes to the end of the list.
    knoten = nullptr;
    return nullptr;
}

void Loesche(CTeilungsPosition* pPosition)
{
    if (pPosition)
        CBerechnungsPhasen::Get().LoeschePosition(*pPosition);
}
} // namespace

CTeilungsPosition* CTeilung::FindePosition(double v) const
{
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
    {
        CTeilungsPosition* pPosition = m_Positionen.GetNext(pos);
        // The tolerance is tested before the stop below, or a position lying a hair above v would
        // end the search instead of being found. The stop itself relies on the list being
        // ascending.
        if (std::fabs(pPosition->GetPosition() - v) <= GeoEps())
            return pPosition;
        if (pPosition->GetPosition() > v)
            return nullptr;
    }
    return nullptr;
}

CTeilungsPosition* CTeilung::FindeVorgaenger(POSITION& knoten, double v, BOOL bGleich) const
{
    return FindeJenseits(m_Positionen, knoten, v, bGleich, true);
}

CTeilungsPosition* CTeilung::GetVorgaenger(double v, BOOL bGleich) const
{
    POSITION knoten = nullptr;
    return FindeVorgaenger(knoten, v, bGleich);
}

CTeilungsPosition* CTeilung::FindeNachfolger(POSITION& knoten, double v, BOOL bGleich) const
{
    return FindeJenseits(m_Positionen, knoten, v, bGleich, false);
}

CTeilungsPosition* CTeilung::GetNachfolger(double v, BOOL bGleich) const
{
    POSITION knoten = nullptr;
    return FindeNachfolger(knoten, v, bGleich);
}

void CTeilung::SortiereEin(CTeilungsPosition* pPosition)
{
    POSITION knoten = nullptr;
    // With FALSE, a position at the same value is skipped and the new one goes behind it.
    // Positions put back one after another therefore keep their order.
    if (FindeNachfolger(knoten, pPosition->GetPosition(), FALSE))
        m_Positionen.InsertBefore(knoten, pPosition);
    else
        m_Positionen.AddTail(pPosition);
    // The position may come from another list, so its division is set anew here.
    pPosition->SetTeilung(this);
}

std::vector<CPtr<CTeilungsPosition>> CTeilung::SammlePositionenImIntervall(double dVon, double dBis) const
{
    // The hits are gathered into a list of their own, so the caller can insert and delete
    // positions while going through them. Touching members are included, not just overlapping
    // ones.
    std::vector<CPtr<CTeilungsPosition>> getroffene;
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
        if (CTeilungsPosition* pPosition = m_Positionen.GetNext(pos);
            pPosition->BeruehrtIntervall(dVon, dBis))
            getroffene.emplace_back(pPosition);
    return getroffene;
}

// Refusal comes before any change, so a null result leaves the list as it was. Take v = 2.0 and a
// width of 0.08, that is 1.96 to 2.04. A fixed position from 2.03 to 2.11 refuses a new fixed one,
// while a regular one there is deleted. A fixed one from 2.04 to 2.12 only touches, and both
// stand.
CTeilungsPosition* CTeilung::FuegeRangPositionEin(double v, CHolzMuster* pMuster, int nRang, BOOL bPunkt)
{
    const double h = Breite(pMuster) / 2;
    const std::vector<CPtr<CTeilungsPosition>> getroffene = SammlePositionenImIntervall(v - h, v + h);
    // A stronger position refuses only a member that overlaps it: one that merely touches it stands
    // beside it, which is where the insertion beside a neighbour puts it.
    for (const CPtr<CTeilungsPosition>& pGetroffen : getroffene)
        if (pGetroffen && pGetroffen->GetRang() >= nRang && pGetroffen->UeberlapptIntervall(v - h, v + h))
            return nullptr;
    const CRefPointer<CTeilungsPosition> pNeu(new CTeilungsPosition(v, this, TRUE));
    pNeu->SetMuster(pMuster);
    SortiereEin(pNeu);
    if (bPunkt)
        ErzeugeTeilungsPunkt(*pNeu, TRUE);
    // The hits were collected before the insertion, so the new position is not among them. Each is
    // tested again because deletions run inside this loop.
    for (const CPtr<CTeilungsPosition>& pGetroffen : getroffene)
        if (pGetroffen && pGetroffen->GetRang() < nRang)
            Loesche(pGetroffen);
    return pNeu;
}

CTeilungsPosition* CTeilung::FuegeEckPfostenPositionEin(double v, CHolzMuster* pMuster, BOOL bPunkt)
{
    return FuegeRangPositionEin(v, pMuster, CTeilungsPosition::kRangEckPfosten, bPunkt);
}

CTeilungsPosition* CTeilung::FuegeWechselPositionEin(double v, CHolzMuster* pMuster, BOOL bPunkt)
{
    return FuegeRangPositionEin(v, pMuster, CTeilungsPosition::kRangWechsel, bPunkt);
}

CTeilungsPosition* CTeilung::FuegeFestPositionEin(double v, CHolzMuster* pMuster)
{
    return FuegeRangPositionEin(v, pMuster, CTeilungsPosition::kRangPunkt, TRUE);
}

CTeilungsPosition* CTeilung::FuegeGrenzPositionEin(double v, CHolzMuster* pMuster)
{
    // The position has the rank of a fixed one and pushes regular ones away like it, but its
    // point's member flag is taken back to 0. A refused insertion gives null and leaves nothing to
    // change.
    CTeilungsPosition* pPosition = FuegeFestPositionEin(v, pMuster);
    if (pPosition && pPosition->GetTeilungsPunkt())
        pPosition->GetTeilungsPunkt()->SetMitHolz(0);
    return pPosition;
}

CTeilungsPosition* CTeilung::FuegeRegelPositionEin(double v, CHolzMuster* pMuster)
{
    // Regular is the lowest rank, so a member of any position that overlaps the new one refuses
    // it.
    return FuegeRangPositionEin(v, pMuster, CTeilungsPosition::kRangRegel, FALSE);
}

// Puts a position at v or, where a stronger neighbour is in the way, directly beside that
// neighbour. v is changed to each place tried, so the caller finds the final place in it, and
// after a null result it may no longer be the value passed in.
CTeilungsPosition* CTeilung::FuegePositionNebenEin(double& v, CHolzMuster* pMuster)
{
    const double w = Breite(pMuster);
    const auto beruehrt = [&](const CTeilungsPosition* p) { return p && p->BeruehrtIntervallUm(v, w); };
    // A side is free when it has no neighbour, when the neighbour does not touch, or when it is a
    // regular one that may be deleted. The lambdas hold v by reference and follow its changes.
    const auto frei = [&](const CTeilungsPosition* p)
    { return !beruehrt(p) || p->GetRang() == CTeilungsPosition::kRangRegel; };
    // The distance between the centres of two touching members: widths of 0.12 and 0.08 give 0.10.
    const auto halbeSumme = [&](const CTeilungsPosition* p) { return (p->GetBreite() + w) / 2; };

    POSITION knotenL = nullptr;
    POSITION knotenR = nullptr;
    // Both searches accept a position at v itself, so pL and pR can be the same one; the test pR
    // != pL below keeps it from being deleted twice.
    CTeilungsPosition* pL = FindeVorgaenger(knotenL, v, TRUE);
    CTeilungsPosition* pR = FindeNachfolger(knotenR, v, TRUE);
    const bool bLinksFrei = frei(pL);
    const bool bRechtsFrei = frei(pR);
    if (bLinksFrei && bRechtsFrei)
    {
        // The insertion comes before the deletions because knotenR may belong to a neighbour that
        // is then deleted.
        CTeilungsPosition* pNeu = NeuePositionVor(knotenR, v, pMuster);
        const CPtr<CTeilungsPosition> pLinks(beruehrt(pL) ? pL : nullptr);
        const CPtr<CTeilungsPosition> pRechts(beruehrt(pR) && pR != pL ? pR : nullptr);
        Loesche(pLinks);
        Loesche(pRechts);
        return pNeu;
    }
    if (!pL || !pR)
        return nullptr;
    // With both sides blocked, the left bound goes back to the first position that does not block,
    // and the tries below then run leftwards from pR.
    if (!bLinksFrei && !bRechtsFrei)
    {
        do
            pL = GetVorgaenger(pL->GetPosition(), FALSE);
        while (pL && !frei(pL));
        if (!pL)
            return nullptr;
    }
    // Each refused try moves on to the next neighbour; one that comes round again ends the search.
    CTeilungsPosition* pNeu = nullptr;
    if (frei(pL))
        while (!pNeu && pR && pL->GetPosition() + halbeSumme(pL) - GeoEps() < v)
        {
            // With pR at 3.0, 0.12 wide, and a new width of 0.08, v becomes 2.90 and the members
            // touch. pR is not a regular position, so touching neither refuses the new one nor
            // deletes pR.
            v = pR->GetPosition() - halbeSumme(pR);
            pNeu = FuegeFestPositionEin(v, pMuster);
            CTeilungsPosition* pNaechster = pNeu ? pR : GetNachfolger(v, TRUE);
            if (pNaechster == pR && !pNeu)
                return nullptr;
            pR = pNaechster;
        }
    else
        while (!pNeu && pL && pR->GetPosition() - halbeSumme(pR) + GeoEps() > v)
        {
            // The mirror of the loop above: from pL at 2.0 with the same widths, v becomes 2.10.
            v = pL->GetPosition() + halbeSumme(pL);
            pNeu = FuegeFestPositionEin(v, pMuster);
            CTeilungsPosition* pNaechster = pNeu ? pL : GetVorgaenger(v, TRUE);
            if (pNaechster == pL && !pNeu)
                return nullptr;
            pL = pNaechster;
        }
    return pNeu;
}

BOOL CTeilung::PasstZwischen(const CTeilungsPosition* pVorher, const CTeilungsPosition* pNachher, double v,
                             double w) const
{
    if (!m_pMuster)
        ThrowNullPointer();
    const auto halbeBreite = [this](const CTeilungsPosition& p)
    { return (p.GetMuster() ? p.GetBreite() : GetHolzBreite()) / 2; };
    // A missing neighbour leaves its side open, and the tolerance admits touching: for v = 2.0 and
    // w = 0.08, a previous member ending at 1.96 still fits.
    const BOOL bLinks = !pVorher || v - w / 2 >= pVorher->GetPosition() + halbeBreite(*pVorher) - GeoEps();
    const BOOL bRechts =
        !pNachher || v + w / 2 <= pNachher->GetPosition() - halbeBreite(*pNachher) + GeoEps();
    return bLinks && bRechts;
}

CTeilungsPosition* CTeilung::FuegePositionEin(double v, const double* pBreite)
{
    // The given width serves only the check for room; the new position gets its pattern from the
    // walk below. Unlike the insertion by rank, this one deletes nothing and gives way to whatever
    // is there.
    const double w = pBreite ? *pBreite : GetHolzBreite();
    CHolzMuster* pMuster = m_pMuster;
    CTeilungsPosition* pVorher = nullptr;
    POSITION knoten = nullptr;
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
    {
        const POSITION aktuell = pos;
        CTeilungsPosition* pPosition = m_Positionen.GetNext(pos);
        // The pattern passes on from a regular position with a point to the positions after it.
        if (pVorher && pVorher->GetTeilungsPunkt())
            pMuster = pVorher->IstRegulaer() && pVorher->GetMuster() ? pVorher->GetMuster() : GetMuster();
        // A position already at v refuses the new one, so repeated take-overs of the same value do
        // not pile up duplicates.
        if (std::fabs(pPosition->GetPosition() - v) <= GeoEps())
            return nullptr;
        if (pPosition->GetPosition() > v)
        {
            knoten = aktuell;
            break;
        }
        pVorher = pPosition;
    }
    if (!PasstZwischen(pVorher, knoten ? m_Positionen.GetAt(knoten) : nullptr, v, w))
        return nullptr;
    return NeuePositionVor(knoten, v, pMuster);
}

// Neither order nor room is checked here: the caller has to pass the node of the first position
// beyond v, or null for the end of the list.
CTeilungsPosition* CTeilung::NeuePositionVor(POSITION knoten, double v, CHolzMuster* pMuster)
{
    const CRefPointer<CTeilungsPosition> pNeu(new CTeilungsPosition(v, this, TRUE));
    pNeu->SetMuster(pMuster);
    if (knoten)
        m_Positionen.InsertBefore(knoten, pNeu);
    else
        m_Positionen.AddTail(pNeu);
    pNeu->SetTeilung(this);
    return pNeu;
}

CTeilungsPosition* CTeilung::FuegeTeilungsPunktEin(double v, BOOL bMitHolz, const double* pBreite)
{
    CTeilungsPosition* pPosition = FuegePositionEin(v, pBreite);
    if (pPosition)
        ErzeugeTeilungsPunkt(*pPosition, bMitHolz);
    return pPosition;
}

void CTeilung::NimmPositionenHeraus(CTeilungsListe& ziel,
                                    const std::function<BOOL(const CTeilungsPosition&)>& test)
{
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
    {
        const POSITION aktuell = pos;
        CTeilungsPosition* pPosition = m_Positionen.GetNext(pos);
        if (!test(*pPosition))
            continue;
        // The holder keeps the position alive between leaving one list and entering the other.
        const CRefPointer<CTeilungsPosition> pHalter(pPosition);
        m_Positionen.RemoveAt(aktuell);
        ziel.AddTail(pPosition);
    }
}

void CTeilung::FuegePositionenWiederEin(CTeilungsListe& positionen)
{
    // Each position leaves the given list before it is sorted in, so the loop ends with that list
    // empty. Overlaps are not tested.
    while (CTeilungsPosition* pPosition = positionen.GetFirst())
    {
        const CRefPointer<CTeilungsPosition> pHalter(pPosition);
        positionen.Remove(pPosition);
        SortiereEin(pPosition);
    }
}

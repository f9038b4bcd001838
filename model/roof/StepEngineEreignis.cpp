// The step engine's search for the next event: the lowest run of corners whose lines meet.
#include "model/roof/StepEngine.h"

#include "geometry/Parameter.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/MittlungsEbene.h"
#include "model/roof/StepEngineAbfragen.h"
#include "model/roof/StepKnoten.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

using namespace stepengine;

namespace
{
// How far the corner's line runs past its events: the larger distance of the two event heights
// from the corner, less their difference. Negative when the corner lies between its events.
double Absenkung(const CStepKnoten& k)
{
    const double h = k.GetHoehe();
    const double dRechts = k.GetRechts()->z;
    const double dLinks = k.GetLinks()->z;
    return std::max(std::fabs(dRechts - h), std::fabs(dLinks - h)) - std::fabs(dRechts - dLinks);
}

// The plane of the profile that applies at the height z.
const CMittlungsEbene* EbeneAuf(const CEbenenProfil& profil, double z)
{
    const CEbenenKnoten* pKnoten = KnotenAuf(profil, z);
    return pKnoten ? pKnoten->GetEbene() : nullptr;
}

// Where the sloped planes of two profiles meet at the height z, seen from above; false when one
// of them is vertical or their level lines run parallel (within the tolerance on the angle between
// them, as for the corner of two sides). With bWandQ the second may be a wall: then the first's
// level line meets the wall's foot.
BOOL TreffpunktAuf(const CEbenenProfil& p, const CEbenenProfil& q, double z, CPunkt& rTreffer,
                   BOOL bWandQ = FALSE)
{
    const CMittlungsEbene* pP = EbeneAuf(p, z);
    const CMittlungsEbene* pQ = EbeneAuf(q, z);
    if (pP == nullptr || pQ == nullptr)
        return FALSE;
    const CPunkt& n = pP->GetNormale();
    const CPunkt& m = pQ->GetNormale();
    const double dDet = n.x * m.y - n.y * m.x;
    if (std::fabs(n.z) < GeoEps2() || (std::fabs(m.z) < GeoEps2() && !bWandQ) ||
        std::fabs(dDet) < GeoEps() * std::hypot(n.x, n.y) * std::hypot(m.x, m.y))
        return FALSE;
    // Each plane as f(X) = n.X + c; on the level z both vanish.
    const CPunkt ursprung(0.0, 0.0, z);
    const double a = -pP->Abstand(ursprung);
    const double b = -pQ->Abstand(ursprung);
    rTreffer = CPunkt((a * m.y - b * n.y) / dDet, (n.x * b - m.x * a) / dDet, z);
    return TRUE;
}

// Where the line down from the closed corner along its lower links on side a (bLinkA) or b stands
// at the height z: below the corner, that line bounds the face on that side.
BOOL GrenzeAufHoehe(const CDachKnoten* pEcke, BOOL bLinkA, double z, CPunkt& rPunkt)
{
    const double tol = GeoEps();
    const CDachKnoten* pOben = pEcke;
    const CDachKnoten* pUnten = pEcke ? (bLinkA ? pEcke->GetLinkA() : pEcke->GetLinkB()) : nullptr;
    while (pUnten && pUnten->GetHoehe() > z + tol)
    {
        pOben = pUnten;
        pUnten = bLinkA ? pUnten->GetLinkA() : pUnten->GetLinkB();
    }
    if (pUnten == nullptr || pOben->GetHoehe() - pUnten->GetHoehe() < tol)
        return FALSE;
    const CPunkt u = pUnten->GetPunkt(), o = pOben->GetPunkt();
    rPunkt = u + (z - u.z) / (o.z - u.z) * (o - u);
    return TRUE;
}

// Seen from above, whether the point lies inside the outline of the face of a side that closed:
// its eaves and the edges of the roof graph beside its planes.
BOOL InGeschlossenerFlaeche(const CAusmittlung& ausmittlung, const CEbenenProfil& seite, const CPunkt& punkt)
{
    const CEbenenProfil* pFolge = seite.GetNaechstes(FALSE);
    if (seite.GetStartKnoten() == nullptr || pFolge == nullptr || pFolge->GetStartKnoten() == nullptr)
        return FALSE;
    BOOL bInnen = FALSE;
    const auto kreuzt = [&](const CPunkt& a, const CPunkt& b)
    {
        if ((a.y > punkt.y) != (b.y > punkt.y) && punkt.x < a.x + (punkt.y - a.y) * (b.x - a.x) / (b.y - a.y))
            bInnen = !bInnen;
    };
    kreuzt(seite.GetStartKnoten()->GetPunkt(), pFolge->GetStartKnoten()->GetPunkt());
    const auto begrenzt = [&](const CEbenenKnoten* pEbene)
    { return pEbene && pEbene->GetProfil() == &seite; };
    std::vector<const CDachKnoten*> offen;
    std::set<const CDachKnoten*> gesehen;
    ausmittlung.SucheProfil(
        [&](CEbenenProfil& profil)
        {
            offen.push_back(profil.GetStartKnoten());
            return false;
        });
    while (!offen.empty())
    {
        const CDachKnoten* pKnoten = offen.back();
        offen.pop_back();
        if (pKnoten == nullptr || !gesehen.insert(pKnoten).second)
            continue;
        const CDachKnoten* pOben = pKnoten->GetOben();
        offen.insert(offen.end(), {pOben, pKnoten->GetLinkA(), pKnoten->GetLinkB()});
        if (pOben && (begrenzt(pKnoten->GetSeite1()) || begrenzt(pKnoten->GetSeite2())))
            kreuzt(pKnoten->GetPunkt(), pOben->GetPunkt());
    }
    return bInnen;
}

// Whether the event below the level, where the candidate's line meets the line of its neighbour
// in the run, is where that neighbour's corner runs into the face on the candidate's far side:
// the event lies on that face's edge at its height, between the line of the face's other corner
// and the line that bounds the face on the candidate's side. Otherwise the candidate's line meets
// the neighbour's only where the closed faces stand, and the event is none.
BOOL TrifftFlaeche(const CStepKnoten& kandidat, BOOL bErster, const CPunkt& ereignis)
{
    const double tol = GeoEps();
    const CStepKnoten& aussen = bErster ? *kandidat.GetVorheriges() : *kandidat.GetNaechstes();
    // The face hit: left of a first end, right of a last one.
    const CEbenenProfil* pFlaeche = bErster ? aussen.GetProfil() : kandidat.GetProfil();
    const CEbenenProfil* pGeschlossen =
        bErster ? pFlaeche->GetNaechstes(FALSE) : pFlaeche->GetVorheriges(FALSE);
    const CEbenenProfil* pNachbar = bErster ? aussen.GetVorheriges()->GetProfil() : aussen.GetProfil();
    const CEbenenProfil* pInnen = bErster ? kandidat.GetProfil() : kandidat.GetVorheriges()->GetProfil();
    // The face's other corner rises through the event's height: its line bounds the face there. The
    // neighbour in the run reaches the face only from below: a corner standing above the event has
    // no line down there.
    const CStepKnoten& nachbar = bErster ? *kandidat.GetNaechstes() : *kandidat.GetVorheriges();
    if (pGeschlossen == nullptr || pGeschlossen == pInnen || pNachbar == pFlaeche ||
        aussen.GetHoehe() > ereignis.z + tol || nachbar.GetHoehe() > ereignis.z + tol)
        return FALSE;
    CPunkt zuGeschlossen, zuNachbar;
    const int nArt = kandidat.GetKette() ? kandidat.GetKette()->GetKantenArt() : CDachKnoten::KeineKante;
    if (nArt == CDachKnoten::Vorwaerts || nArt == CDachKnoten::Rueckwaerts)
    {
        // Below a candidate rising along a hip or valley the face runs between the lines as they
        // stand: the one down from the candidate's corner on the face's side and the one of its
        // other corner. Where faces between were cut off, that need not be the line with the side
        // before the face in the ring.
        if (!GrenzeAufHoehe(kandidat.GetEckKnoten(), bErster, ereignis.z, zuGeschlossen) ||
            (!PunktAufKette(aussen.GetKette(), ereignis.z, zuNachbar) &&
             !TreffpunktAuf(*pFlaeche, *pNachbar, ereignis.z, zuNachbar)))
            return FALSE;
    }
    else
    {
        // Below a level line or a wall the face runs between the planes of its neighbours in the
        // ring, and the event lies behind the face of none of the sides that closed into the
        // candidate (behind the wall of a gable).
        for (const CEbenenProfil* q = pGeschlossen; q && q != pInnen && q != pFlaeche;
             q = bErster ? q->GetNaechstes(FALSE) : q->GetVorheriges(FALSE))
        {
            const CMittlungsEbene* pEbene = EbeneAuf(*q, ereignis.z);
            if (pEbene && pEbene->Abstand(ereignis) > tol &&
                (std::fabs(pEbene->GetNormale().z) < GeoEps2() ||
                 InGeschlossenerFlaeche(kandidat.GetAusmittlung(), *q, ereignis)))
                return FALSE;
        }
        if (!TreffpunktAuf(*pFlaeche, *pGeschlossen, ereignis.z, zuGeschlossen) ||
            !TreffpunktAuf(*pFlaeche, *pNachbar, ereignis.z, zuNachbar))
            return FALSE;
    }
    const CPunkt u = zuGeschlossen - zuNachbar;
    const double dLaenge = std::hypot(u.x, u.y);
    if (dLaenge < tol)
        return FALSE;
    const double t = ((ereignis.x - zuNachbar.x) * u.x + (ereignis.y - zuNachbar.y) * u.y) / dLaenge;
    return t > -tol && t < dLaenge + tol;
}

// Whether the event of the run is the corner point of one of its ends while the other end stands
// above it and rises along a sloped line: that corner arose there, where more faces met than the
// event that made it closed, and the other end's line passes through it from above. The two lines
// part upward, the face between them does not close, and the event is none.
BOOL TrenntSichAmEckpunkt(const CStepKnoten& erster, const CStepKnoten& letzter)
{
    const double tol = GeoEps();
    const CObjPunkt* pEreignis = erster.GetRechts();
    const auto steigtDurch = [&](const CStepKnoten& unten, const CStepKnoten& oben)
    {
        const CDachKnoten* pKette = oben.GetKette();
        return IstPunkt(pEreignis, unten.GetPunktObjekt()) && oben.GetHoehe() > pEreignis->z + tol &&
               pKette && pKette->GetKantenArt() != CDachKnoten::Punktstrahl;
    };
    return steigtDurch(erster, letzter) || steigtDurch(letzter, erster);
}

// Whether the point at the face's height lies inside the face of the side the step node holds,
// seen from above: between the level-line meetings of its plane with those of its neighbours' sides,
// not at one of them. Towards a neighbour whose level line runs parallel to its own the face is
// open: there the corner arose higher up, where the faces between them closed.
BOOL InFront(const CStepKnoten& k, const CPunkt& punkt)
{
    const double tol = GeoEps();
    const CEbenenProfil& seite = *k.GetProfil();
    const CPunkt& richtung = seite.GetRichtung();
    // A gable beside it bounds the face at the gable's wall, whose plane rises on into the roof.
    const auto Treffpunkt = [&](const CEbenenProfil& nachbar, CPunkt& rTreffer, BOOL bWand)
    {
        return TreffpunktAuf(seite, nachbar, punkt.z, rTreffer,
                             bWand || nachbar.GetArt() == CEbenenProfil::Giebel);
    };
    const CEbenenProfil& vorher = *k.GetVorheriges()->GetProfil();
    const CEbenenProfil& nachher = *k.GetNaechstes()->GetProfil();
    CPunkt links, rechts;
    BOOL bLinks = Treffpunkt(vorher, links, FALSE);
    BOOL bRechts = Treffpunkt(nachher, rechts, FALSE);
    // Where a sloped plane or a gable bounds the face on one side, a step wall of the other
    // neighbour at the face's height bounds it at the wall's foot: its plane stands behind the wall.
    if (bLinks != bRechts)
    {
        if (!bLinks)
            bLinks = Treffpunkt(vorher, links, TRUE);
        else
            bRechts = Treffpunkt(nachher, rechts, TRUE);
    }
    return (bLinks || bRechts) &&
           (!bLinks || (punkt.x - links.x) * richtung.x + (punkt.y - links.y) * richtung.y > tol) &&
           (!bRechts || (punkt.x - rechts.x) * richtung.x + (punkt.y - rechts.y) * richtung.y < -tol);
}

// Whether the line of the step node's corner, where its two sides' sloped planes meet, runs into
// the face of another side of the ring on its way up to the height dBis: from in front of that
// side's plane to behind it, at a point of its face. Only sides of one roof plane on their wall
// count: those with wall steps or gables meet by the rules of their walls.
BOOL LaeuftInAndereFlaeche(const CStepKnoten& ecke, double dBis)
{
    const double tol = GeoEps();
    const CEbenenProfil& a = *ecke.GetVorheriges()->GetProfil();
    const CEbenenProfil& b = *ecke.GetProfil();
    const CEbenenKnoten* pA = EinzigeDachebene(a);
    const CEbenenKnoten* pB = EinzigeDachebene(b);
    if (&a == &b || pA == nullptr || pB == nullptr)
        return FALSE;
    const double dVon = std::max({ecke.GetHoehe(), pA->GetStartHoehe(), pB->GetStartHoehe()});
    CPunkt unten, oben;
    if (dBis < dVon + tol || !TreffpunktAuf(a, b, dVon, unten) || !TreffpunktAuf(a, b, dBis, oben))
        return FALSE;
    for (const CStepKnoten* k = ecke.GetNaechstes(); k != ecke.GetVorheriges(); k = k->GetNaechstes())
    {
        const CEbenenKnoten* pF = EinzigeDachebene(*k->GetProfil());
        if (pF == nullptr || k->GetProfil() == &a || k->GetProfil() == &b)
            continue;
        const double dUnten = pF->GetEbene()->Abstand(unten);
        const double dOben = pF->GetEbene()->Abstand(oben);
        if (!(dUnten < -tol && dOben > tol))
            continue;
        const CPunkt treffer = unten + (-dUnten / (dOben - dUnten)) * (oben - unten);
        if (treffer.z < dBis - tol && treffer.z > pF->GetStartHoehe() && InFront(*k, treffer))
            return TRUE;
    }
    return FALSE;
}

// Whether the line of a corner of the run from pErster to pLetzter runs into the face of another
// side on its way up to the run's event.
BOOL LaeuftLaufInAndereFlaeche(const CStepKnoten* pErster, const CStepKnoten* pLetzter)
{
    const CObjPunkt* pEreignis = pErster->GetRechts();
    if (pEreignis == nullptr)
        return FALSE;
    for (const CStepKnoten* pK = pErster;; pK = pK->GetNaechstes())
    {
        if (LaeuftInAndereFlaeche(*pK, pEreignis->z))
            return TRUE;
        if (pK == pLetzter || pK->GetNaechstes() == pErster)
            return FALSE;
    }
}

// Seen from above, whether the point lies outside the eaves of the profiles' ring: a ray from it
// crosses them an even number of times.
BOOL AusserhalbTraufe(const CEbenenProfil& erstes, const CPunkt& punkt)
{
    BOOL bInnen = FALSE;
    for (const CEbenenProfil* q = &erstes; q;)
    {
        const CEbenenProfil* pFolge = q->GetNaechstes(FALSE);
        if (pFolge == nullptr || q->GetStartKnoten() == nullptr || pFolge->GetStartKnoten() == nullptr)
            return FALSE;
        const CPunkt a = q->GetStartKnoten()->GetPunkt();
        const CPunkt b = pFolge->GetStartKnoten()->GetPunkt();
        // On the eaves is not outside.
        const CPunkt ab(b.x - a.x, b.y - a.y, 0.0);
        const CPunkt ap(punkt.x - a.x, punkt.y - a.y, 0.0);
        const double dLaenge2 = ab.BetragQuadrat();
        const double t = dLaenge2 > 0.0 ? std::clamp(ab.Skalarprodukt(ap) / dLaenge2, 0.0, 1.0) : 0.0;
        if ((ap - t * ab).Betrag() < GeoEps())
            return FALSE;
        if ((a.y > punkt.y) != (b.y > punkt.y) && punkt.x < a.x + (punkt.y - a.y) * (b.x - a.x) / (b.y - a.y))
            bInnen = !bInnen;
        q = pFolge;
        if (q == &erstes)
            break;
    }
    return !bInnen;
}

// Whether the line of the corner, on its way up to the event at the height e, first runs into the
// open face of a side beyond its neighbours: it meets that side's plane below e between the lines
// that bound the face at that height. There the corner's line ends, so the event above is none.
BOOL ErreichtFremdeFlaeche(const CStepKnoten& k, double e)
{
    const double tol = GeoEps();
    const CDachKnoten* pKette = k.GetKette();
    if (pKette == nullptr || !(k.GetHoehe() < e - tol))
        return FALSE;
    const CEbenenProfil* eigene[] = {k.GetVorheriges()->GetVorheriges()->GetProfil(),
                                     k.GetVorheriges()->GetProfil(), k.GetProfil(),
                                     k.GetNaechstes()->GetProfil()};
    for (const CDachKnoten* p = pKette; p && p->GetHoehe() < e - tol; p = p->GetOben())
    {
        const int nArt = p->GetKantenArt();
        if (nArt != CDachKnoten::Vorwaerts && nArt != CDachKnoten::Rueckwaerts)
            continue;
        // A line straight up is the corner of two walls; what reaches it the walls hold off.
        const std::unique_ptr<CKante> linie = p->GetKantenLinie();
        const CPunkt richtung = linie ? linie->GetRichtung() : CPunkt();
        if (!linie || std::hypot(richtung.x, richtung.y) < tol * richtung.Betrag())
            continue;
        const double dUnten = std::max(k.GetHoehe(), p->GetHoehe()) + tol;
        const double dOben = std::min(e, p->GetSegmentOben()) - tol;
        // Where the line rises, its points a tolerance below dUnten and above dOben: a plane that both
        // lie more than a tolerance in front of, or behind, the line meets beyond those heights, if at
        // all, so that it needs no cut.
        const CPunkt& start = *linie->GetAnfangsPunkt();
        const bool bSteigt = std::fabs(richtung.z) > tol;
        const CPunkt unterhalb = bSteigt ? start + ((dUnten - tol - start.z) / richtung.z) * richtung : start;
        const CPunkt oberhalb = bSteigt ? start + ((dOben + tol - start.z) / richtung.z) * richtung : start;
        const auto verfehlt = [&](const CMittlungsEbene& ebene)
        {
            const double a = ebene.Abstand(unterhalb), b = ebene.Abstand(oberhalb);
            return bSteigt && ((a > tol && b > tol) || (a < -tol && b < -tol));
        };
        for (const CStepKnoten* q = k.GetNaechstes(); q != &k; q = q->GetNaechstes())
        {
            const CEbenenProfil* pProfil = q->GetProfil();
            if (pProfil == nullptr ||
                std::find(std::begin(eigene), std::end(eigene), pProfil) != std::end(eigene))
                continue;
            CPunkt x;
            const CMittlungsEbene* pEbene = nullptr;
            for (const CEbenenKnoten* pE = pProfil->GetAeltestes(); pE; pE = pE->GetVorheriges())
            {
                // Only a sloped plane is a face the line can run into, not a wall or a step wall.
                const CMittlungsEbene* pM = pE->GetEbene();
                if (pM == nullptr || std::fabs(pM->GetNormale().z) < tol || verfehlt(*pM) ||
                    pM->SchnittMitKante(*linie, x, FALSE) != 1 || !(x.z > dUnten && x.z < dOben) ||
                    EbeneAuf(*pProfil, x.z) != pM)
                    continue;
                pEbene = pM;
                break;
            }
            CPunkt a, b;
            if (pEbene == nullptr || !(q->GetHoehe() < x.z - tol) ||
                !(q->GetNaechstes()->GetHoehe() < x.z - tol) || !PunktAufKette(q->GetKette(), x.z, a) ||
                !PunktAufKette(q->GetNaechstes()->GetKette(), x.z, b))
                continue;
            const CPunkt ab(b.x - a.x, b.y - a.y, 0.0);
            const double dLaenge = ab.Betrag();
            const double t = dLaenge > tol ? ((x.x - a.x) * ab.x + (x.y - a.y) * ab.y) / dLaenge : 0.0;
            if (t > tol && t < dLaenge - tol)
                return TRUE;
        }
    }
    return FALSE;
}

// Whether the corner arose where a face closed between two sloped lines rising to it from below:
// its own line starts there.
BOOL SchlossZwischenSchraegenLinien(const CStepKnoten& k)
{
    const double tol = GeoEps();
    const CDachKnoten* pEcke = k.GetEckKnoten();
    if (pEcke == nullptr || pEcke->GetLinkA() == pEcke->GetLinkB())
        return FALSE;
    const auto steigtAuf = [&](const CDachKnoten* pUnten)
    {
        if (pUnten == nullptr || !(pUnten->GetHoehe() > kHoeheUnten) ||
            !(pUnten->GetHoehe() < pEcke->GetHoehe() - tol))
            return FALSE;
        const CPunkt d = pEcke->GetPunkt() - pUnten->GetPunkt();
        return static_cast<BOOL>(std::hypot(d.x, d.y) > tol);
    };
    return steigtAuf(pEcke->GetLinkA()) && steigtAuf(pEcke->GetLinkB());
}

// Whether the event of a run that the corner ends (as its first end with bErster), where the
// corner's line meets its neighbour's below the corner, lies beyond the line down from the corner
// along its lower links on the side of the face the event lies in: the face that closed into the
// corner stands there between the two lines. For a corner between two single slopes whose link on
// that side lies below the event, so that its line bounds the face at the event's height. In a ring
// of single slopes and gables also beside a gable, and where that link is a level line at the
// corner's height (a side between two facing one way closed along it): there the faces grow by
// their planes alone, and the lines down along the links bound the face on that side at every
// height below the corner, also along a gable's line run on across the plan.
BOOL HinterGeschlossenerFlaeche(const CStepKnoten& k, BOOL bErster, const CPunkt& ereignis)
{
    const double tol = GeoEps();
    const CDachKnoten* pEcke = k.GetEckKnoten();
    const CDachKnoten* pUnten = pEcke ? (bErster ? pEcke->GetLinkA() : pEcke->GetLinkB()) : nullptr;
    if (pUnten == nullptr)
        return FALSE;
    const BOOL bDarunter = pUnten->GetHoehe() < ereignis.z - tol;
    const BOOL bSchraegen =
        EinzigeDachebene(*k.GetProfil()) && EinzigeDachebene(*k.GetVorheriges()->GetProfil());
    const BOOL bWaagerecht = pUnten->GetKantenArt() == CDachKnoten::Punktstrahl &&
                             std::fabs(pUnten->GetHoehe() - k.GetHoehe()) < tol;
    CPunkt grenze;
    if ((!(bSchraegen && bDarunter) && !((bDarunter || bWaagerecht) && NurSchraegenUndGiebel(k))) ||
        !GrenzeAufHoehe(pEcke, bErster, ereignis.z, grenze))
        return FALSE;
    // The face of a first end lies left of it and runs in its side's direction up to the line; a
    // last end's lies right of it and runs on from the line.
    const CPunkt& r = (bErster ? k.GetVorheriges()->GetProfil() : k.GetProfil())->GetRichtung();
    const double dLaenge = std::hypot(r.x, r.y);
    if (dLaenge < tol)
        return FALSE;
    const double t = ((ereignis.x - grenze.x) * r.x + (ereignis.y - grenze.y) * r.y) / dLaenge;
    return bErster ? t > tol : t < -tol;
}

// Whether the corner's chain meets the event at the height e below the corner on a level line of
// two sloped planes (as the lower slopes of two sides whose step walls share one plane): that line
// stands for the planes' meeting at that height, where the faces between them had not closed yet;
// they closed only where the corner arose.
BOOL AufWaagerechterLinieUnterEcke(const CStepKnoten& k, double e)
{
    const double tol = GeoEps();
    if (!(e < k.GetHoehe() - tol))
        return FALSE;
    for (const CDachKnoten* p = k.GetKette(); p && p->GetHoehe() < e + tol; p = p->GetOben())
    {
        const CEbenenKnoten* pSeite1 = p->GetSeite1();
        const CEbenenKnoten* pSeite2 = p->GetSeite2();
        if (p->GetKantenArt() == CDachKnoten::Punktstrahl && std::fabs(p->GetHoehe() - e) < tol && pSeite1 &&
            pSeite2 && !pSeite1->IstSenkrecht() && !pSeite2->IstSenkrecht())
            return TRUE;
    }
    return FALSE;
}

// Of the two end corners of a run below the level, the one above the event with both events;
// the last is preferred only when it lies between its events and the first does not. Without such
// a corner, one above the event with only this event where the face that closed into it stands
// between its line and its neighbour's below it: it arose where that face closed between two
// sloped lines, or the event lies beyond the face's edge. Those lines meet only beyond the face.
// So is one whose chain meets the event on a level line below the corner, and a corner with only
// this event that a split left in a ring of single slopes and gables: its line starts at the split
// point, and below it the face that line ran into stands.
CStepKnoten* EreignisKandidat(CStepKnoten* pErster, CStepKnoten* pLetzter, double e)
{
    CStepKnoten* pKandidat = nullptr;
    CStepKnoten* pGeschlossen = nullptr;
    for (CStepKnoten* pK : {pErster, pLetzter})
    {
        if (pK->GetHoehe() <= e)
            continue;
        if (pK->GetRechts() == nullptr || pK->GetLinks() == nullptr)
        {
            if (pGeschlossen == nullptr &&
                (SchlossZwischenSchraegenLinien(*pK) ||
                 HinterGeschlossenerFlaeche(*pK, pK == pErster, *pErster->GetRechts()) ||
                 AufWaagerechterLinieUnterEcke(*pK, e) ||
                 (AmTeilungspunkt(*pK) && NurSchraegenUndGiebel(*pK))))
                pGeschlossen = pK;
            continue;
        }
        if (pKandidat == nullptr || (Absenkung(*pKandidat) >= 0.0 && Absenkung(*pK) < 0.0))
            pKandidat = pK;
    }
    return pKandidat ? pKandidat : pGeschlossen;
}

// The segment of the corner's chain that holds the height z, and its direction.
const CDachKnoten* SegmentAuf(const CStepKnoten& k, double z, CPunkt& rRichtung)
{
    const double tol = GeoEps();
    const CDachKnoten* pSegment = nullptr;
    for (const CDachKnoten* p = k.GetKette(); p; p = p->GetOben())
        if (p->GetHoehe() < z + tol)
            pSegment = p;
    const std::unique_ptr<CKante> linie = pSegment ? pSegment->GetKantenLinie() : nullptr;
    if (!linie)
        return nullptr;
    const CPunkt richtung = linie->GetRichtung();
    const double dLaenge = richtung.Betrag();
    if (!(dLaenge > tol))
        return nullptr;
    rRichtung = (1.0 / dLaenge) * richtung;
    return pSegment;
}

// Whether the corner's line runs at the height z below it: the segment of its chain there reaches up
// to the corner, or a lower link of the corner comes up along that segment's line from there.
BOOL LinieUnterEcke(const CStepKnoten& k, double z)
{
    const double tol = GeoEps();
    const CDachKnoten* pEcke = k.GetEckKnoten();
    CPunkt richtung;
    const CDachKnoten* pSegment = SegmentAuf(k, z, richtung);
    if (pEcke == nullptr || pSegment == nullptr || pSegment->GetOben() == nullptr ||
        pSegment->GetOben()->GetHoehe() > k.GetHoehe() - tol)
        return TRUE;
    const CPunkt aufpunkt = *pSegment->GetKantenLinie()->GetAnfangsPunkt();
    for (const CDachKnoten* pUnten : {pEcke->GetLinkA(), pEcke->GetLinkB()})
    {
        if (pUnten == nullptr || pUnten->GetHoehe() > z + tol)
            continue;
        const CPunkt w = pUnten->GetPunkt() - aufpunkt;
        if ((w - w.Skalarprodukt(richtung) * richtung).Betrag() < kStreuung * tol)
            return TRUE;
    }
    return FALSE;
}

// Whether the event at the height e of a run of two corners, both above it, lies where their chains
// meet only below where their lines run (LinieUnterEcke), and the chains do not run on together
// from there: the corners arose higher up, where faces between them had closed, and the event is
// none. A step back to it would open the closed corners round the ring again, with faces of other
// sides over the region the corners' faces already cover.
BOOL TreffenUnterBeidenEcken(const CStepKnoten& erster, const CStepKnoten& letzter, double e)
{
    const double tol = GeoEps();
    CPunkt a, b;
    if (!(erster.GetHoehe() > e + tol) || !(letzter.GetHoehe() > e + tol) || LinieUnterEcke(erster, e) ||
        LinieUnterEcke(letzter, e) || SegmentAuf(erster, e, a) == nullptr ||
        SegmentAuf(letzter, e, b) == nullptr)
        return FALSE;
    return !(a.Kreuzprodukt(b).Betrag() < kStreuung * tol);
}

// How far the chain moves along the direction per unit of height on its segment just below (bUnten)
// or just above the height z; false where no segment of it holds that height or that segment is
// level.
BOOL VersatzJeHoehe(const CDachKnoten* pKette, double z, BOOL bUnten, const CPunkt& richtung,
                    double& rVersatz)
{
    const double tol = GeoEps();
    const double h = bUnten ? z - tol : z + tol;
    for (const CDachKnoten* p = pKette; p && p->GetHoehe() < h; p = p->GetOben())
    {
        const double dOben = p->GetOben() ? p->GetOben()->GetHoehe() : kHoeheOben;
        if (!(dOben > h))
            continue;
        const std::unique_ptr<CKante> linie = p->GetKantenLinie();
        if (!linie)
            return FALSE;
        const CPunkt d = linie->GetRichtung();
        if (!(d.z > tol * d.Betrag()))
            return FALSE;
        rVersatz = (d.x * richtung.x + d.y * richtung.y) / d.z;
        return TRUE;
    }
    return FALSE;
}

// Whether at the height z the walls of the corner's two sides meet, turning as the ring does where
// dDrehung is positive (as at a hip), against it where it is negative (as at a valley).
BOOL WandeckeAuf(const CStepKnoten& k, double z, double dDrehung)
{
    const double tol = GeoEps();
    const CEbenenKnoten* pLinks = KnotenAuf(*k.GetVorheriges()->GetProfil(), z);
    const CEbenenKnoten* pRechts = KnotenAuf(*k.GetProfil(), z);
    return pLinks && pRechts && IstWand(*pLinks) && IstWand(*pRechts) &&
           dDrehung * pLinks->GetNormale().Kreuzprodukt(pRechts->GetNormale()).z > tol;
}

// Whether the event at the height e of a run of two corners is only where the lines pass each other
// at an end of a corner of two walls that the first corner's line runs along: they cross the wrong
// way there, the first corner's line lying beyond the last's along the face between them just below
// the event and before it just above. So at the foot of such a corner just above the event whose
// walls turn as the ring does (as at a hip): the last corner's line comes up the face's wall past
// that foot. So too at the top of a step wall of the first corner's left side that meets the wall
// of a gable, the face, turning against the ring (as at a valley), where the first corner stands
// above the event: the last corner's line comes up the gable's wall past that top. Either way the
// face's wall goes on above the event between the two lines, and the event is none: a step back to
// it would join them and run the line of the sides beyond behind that wall. (Just above and below:
// past the spread of the heights of an event at a point of many planes.)
BOOL AnWandeckeVorbei(const CStepKnoten& erster, const CStepKnoten& letzter, double e)
{
    const double tol = GeoEps();
    const double dDarueber = e + kStreuung * tol;
    const CEbenenKnoten* pLinksDarueber = KnotenAuf(*erster.GetVorheriges()->GetProfil(), dDarueber);
    const BOOL bFuss = WandeckeAuf(erster, dDarueber, 1.0);
    const BOOL bKopf = erster.GetHoehe() > e + tol && GiebelWand(*erster.GetProfil()) &&
                       WandeckeAuf(erster, e - kStreuung * tol, -1.0) && pLinksDarueber &&
                       !IstWand(*pLinksDarueber);
    if (!bFuss && !bKopf)
        return FALSE;
    const CPunkt& richtung = erster.GetProfil()->GetRichtung();
    for (const BOOL bUnten : {TRUE, FALSE})
    {
        double a = 0.0, b = 0.0;
        if (!VersatzJeHoehe(erster.GetKette(), e, bUnten, richtung, a) ||
            !VersatzJeHoehe(letzter.GetKette(), e, bUnten, richtung, b) || !(b - a > tol))
            return FALSE;
    }
    return TRUE;
}

// The end to leave out of a run of three or more corners whose event would leave a ring of gables
// alone, which no sloped face closes, while the face beside that end is sloped above the event. There
// the end's line rises on in its gable's wall past the event, and its face goes on over the region
// the gables close in: left out, the run closes the other faces only. Null for none.
const CStepKnoten* EndeVorGiebelring(const CStepKnoten& erster, const CStepKnoten& letzter, double e)
{
    const auto geneigt = [&](const CStepKnoten& k)
    {
        const CEbenenKnoten* pKnoten = KnotenAuf(*k.GetProfil(), e + kStreuung * GeoEps());
        return pKnoten && !IstWand(*pKnoten);
    };
    if (erster.GetNaechstes() == &letzter)
        return nullptr;
    for (const CStepKnoten* k = &letzter; k != &erster; k = k->GetNaechstes())
        if (!GiebelWand(*k->GetProfil()))
            return nullptr;
    if (geneigt(erster))
        return &erster;
    if (geneigt(*letzter.GetVorheriges()))
        return &letzter;
    return nullptr;
}

} // namespace

void CStepEngine::SucheTiefstesEreignis(double dBoden, const std::vector<const CObjPunkt*>& uebergangen,
                                        CStepKnoten*& rErster, CStepKnoten*& rLetzter) const
{
    rErster = rLetzter = nullptr;
    // Lines that meet outside the eaves, seen from above, meet where no roof is: such an event is
    // taken only when no other is left. A line that runs into the face of another side on its way
    // up ends there: its event comes after the others inside the eaves, which close the faces
    // beyond until that side's face is its neighbour's. Those two tests walk the whole ring, so they
    // are asked of the candidates lowest first, until one passes; of two at one height, the first
    // from the ring's entry on.
    struct SKandidat
    {
        double z;
        int nFolge;
        CStepKnoten* pK;
    };
    std::vector<SKandidat> kandidaten;
    CStepKnoten* pK = m_pRing;
    for (int i = 0; i < m_nAnzahl; ++i, pK = pK->GetNaechstes())
    {
        const CObjPunkt* pRechts = pK->GetRechts();
        if (pRechts && pRechts->z > dBoden && pRechts->z < kHoeheOben &&
            std::find(uebergangen.begin(), uebergangen.end(), pRechts) == uebergangen.end())
            kandidaten.push_back({pRechts->z, i, pK});
    }
    const auto spaeter = [](const SKandidat& a, const SKandidat& b)
    { return std::tie(b.z, b.nFolge) < std::tie(a.z, a.nFolge); };
    const auto gilt = [&](int nStufe, const CStepKnoten& k)
    {
        const CObjPunkt& rechts = *k.GetRechts();
        return !(nStufe < 2 && AusserhalbTraufe(*k.GetProfil(), rechts)) &&
               !(nStufe < 1 && !InOrdnung() &&
                 (LaeuftInAndereFlaeche(k, rechts.z) || LaeuftInAndereFlaeche(*k.GetNaechstes(), rechts.z)));
    };
    CStepKnoten* pTiefster = nullptr;
    for (const int nStufe : {0, 1, 2})
    {
        std::vector<SKandidat> folge = kandidaten;
        std::make_heap(folge.begin(), folge.end(), spaeter);
        for (; !folge.empty() && pTiefster == nullptr; folge.pop_back())
        {
            std::pop_heap(folge.begin(), folge.end(), spaeter);
            if (gilt(nStufe, *folge.back().pK))
                pTiefster = folge.back().pK;
        }
        if (pTiefster)
            break;
    }
    if (pTiefster == nullptr)
        return;
    // Back to the first corner of the run: corners between its ends vanish in the event.
    CStepKnoten* pErster = pTiefster;
    while (pErster->GetLinks() == pErster->GetRechts())
    {
        pErster = pErster->GetVorheriges();
        if (pErster == pTiefster)
            break;
    }
    CStepKnoten* pLetzter = pErster->SucheEnde(CStepKnoten::SeiteRechts);
    rErster = pErster;
    rLetzter = pLetzter ? pLetzter : pErster->GetVorheriges();
}

BOOL CStepEngine::SucheEreignis(CStepKnoten*& rErster, CStepKnoten*& rLetzter)
{
    // The strict search first; where it leaves no event, the lenient one.
    if (!SucheLauf(TRUE, rErster, rLetzter) && !SucheLauf(FALSE, rErster, rLetzter))
        return FALSE;
    WaehleNaeherenRueckschritt(rErster, rLetzter);
    ErweitereLauf(rErster, rLetzter);
    if (const CStepKnoten* pEnde = EndeVorGiebelring(*rErster, *rLetzter, rErster->GetRechts()->z))
    {
        if (pEnde == rErster)
            rErster = rErster->GetNaechstes();
        else
            rLetzter = rLetzter->GetVorheriges();
    }
    if (!rErster->PruefeLauf(rLetzter))
        rErster->Abbruch(CAusmittlung::KeinEreignis);
    return TRUE;
}

BOOL CStepEngine::SucheLauf(BOOL bStreng, CStepKnoten*& rErster, CStepKnoten*& rLetzter)
{
    const double tol = GeoEps();
    // A ring whose events come in order of height has none below its level, but for the events of
    // one point of many planes, whose heights spread just below it.
    double dBoden = InOrdnung() ? m_dEbene - kStreuung * tol : kHoeheUnten;
    double dLetzteEbene = m_dEbene;
    const CObjPunkt* pGeprueft = nullptr;
    std::vector<const CObjPunkt*> uebergangen;
    // The events passed over where the lines of their run part upward at a corner point.
    std::vector<const CObjPunkt*> getrennt;
    for (int nBudget = m_nAnzahl; nBudget > 0;)
    {
        SucheTiefstesEreignis(dBoden, uebergangen, rErster, rLetzter);
        if (rErster == nullptr)
            return FALSE;
        const CObjPunkt* pEreignis = rErster->GetRechts();
        const double e = pEreignis->z;
        if (bStreng && !InOrdnung() && rErster->GetVorheriges() != rLetzter &&
            (ErreichtFremdeFlaeche(*rErster, e) || ErreichtFremdeFlaeche(*rLetzter, e)))
        {
            uebergangen.push_back(pEreignis);
            continue;
        }
        // Strictly every event below the level is examined; leniently only the lowest so far.
        if (rErster->GetVorheriges() != rLetzter && e < (bStreng ? m_dEbene : dLetzteEbene) - tol &&
            pEreignis != pGeprueft)
        {
            // An event below the level is passed over for the events above it while an end
            // corner of its run still stands above it, unless the other end's corner ran into
            // the face beyond that corner there; otherwise it is taken as a step back.
            pGeprueft = pEreignis;
            dLetzteEbene = e;
            // Lines that only pass each other at a corner of two walls do not meet there: that
            // event is left out, the others at its height still come.
            if (rErster->GetNaechstes() == rLetzter && AnWandeckeVorbei(*rErster, *rLetzter, e))
            {
                uebergangen.push_back(pEreignis);
                continue;
            }
            CStepKnoten* pKandidat = EreignisKandidat(rErster, rLetzter, e);
            if (pKandidat == nullptr && TreffenUnterBeidenEcken(*rErster, *rLetzter, e))
            {
                dBoden = e;
                continue;
            }
            if (pKandidat == nullptr || TrifftFlaeche(*pKandidat, pKandidat == rErster, *pEreignis))
                continue;
            dBoden = e;
            if (pKandidat->GetRechts() && pKandidat->GetLinks() && Absenkung(*pKandidat) >= 0.0)
                m_pRing = pKandidat == rErster ? rErster->GetVorheriges() : rLetzter;
            continue;
        }
        if (rErster->GetVorheriges() != rLetzter && e < m_dEbene - tol &&
            TrenntSichAmEckpunkt(*rErster, *rLetzter))
        {
            // That event is none, but the others at its height still come: there the line of a
            // corner standing above may reach a corner below it, the step back that closes the faces
            // beside the corner point.
            uebergangen.push_back(pEreignis);
            getrennt.push_back(pEreignis);
            dBoden = std::max(dBoden, e - tol);
            continue;
        }
        if (rErster != rLetzter)
        {
            // At one height a run whose lines keep to their faces is not moved on to the run beside
            // it, whose lines run into another face.
            CStepKnoten* pErster = rErster;
            CStepKnoten* pLetzter = rLetzter;
            PasseLaufAn(rErster, rLetzter);
            // Nor, in a ring that takes its events in order of height, to a run at another height;
            // nor to an event whose lines part upward at a corner point.
            const CObjPunkt* pNeu = rErster->GetRechts() ? rErster->GetRechts() : rLetzter->GetLinks();
            if (((rErster == pLetzter || rLetzter == pErster) &&
                 LaeuftLaufInAndereFlaeche(rErster, rLetzter) &&
                 !LaeuftLaufInAndereFlaeche(pErster, pLetzter)) ||
                (InOrdnung() && pNeu && std::fabs(pNeu->z - e) > kStreuung * tol) ||
                std::find(getrennt.begin(), getrennt.end(), pNeu) != getrennt.end())
            {
                rErster = pErster;
                rLetzter = pLetzter;
            }
        }
        dBoden = rErster->GetRechts() ? rErster->GetRechts()->z : rLetzter->GetLinks()->z;
        if (rErster != rLetzter)
            break;
        --nBudget;
    }
    return rErster != nullptr && rErster != rLetzter;
}

void CStepEngine::WaehleNaeherenRueckschritt(CStepKnoten*& rErster, CStepKnoten*& rLetzter) const
{
    const double tol = GeoEps();
    const double e = rErster->GetRechts()->z;
    if (e > m_dEbene - tol)
        return;
    // The corner's line exists only above the corner; of its two events below the level, the
    // higher one is the step back that opens the fewest closed corners again.
    const auto Dazwischen = [&](const CStepKnoten* pK, const CObjPunkt* pAndere)
    { return pAndere && pAndere->z > e + tol && pAndere->z < pK->GetHoehe() - tol; };
    if (Dazwischen(rLetzter, rLetzter->GetRechts()))
    {
        CStepKnoten* pEnde = rLetzter->SucheEnde(CStepKnoten::SeiteRechts);
        rErster = rLetzter;
        rLetzter = pEnde ? pEnde : rErster->GetNaechstes();
    }
    else if (Dazwischen(rErster, rErster->GetLinks()))
    {
        CStepKnoten* pAnfang = rErster->SucheEnde(CStepKnoten::SeiteLinks);
        rLetzter = rErster;
        rErster = pAnfang ? pAnfang : rLetzter->GetVorheriges();
    }
}

void CStepEngine::ErweitereLauf(CStepKnoten*& rErster, CStepKnoten*& rLetzter) const
{
    CObjPunkt* pEreignis = rErster->GetRechts();
    for (int n = 0; n < m_nAnzahl && rLetzter->GetNaechstes() != rErster; ++n)
    {
        if (rErster->GetVorheriges()->NimmLaufEreignisAuf(pEreignis))
            rErster = rErster->GetVorheriges();
        else if (rLetzter->NimmLaufEreignisAuf(pEreignis))
            rLetzter = rLetzter->GetNaechstes();
        else
            break;
    }
}

void CStepEngine::PasseLaufAn(CStepKnoten*& rErster, CStepKnoten*& rLetzter)
{
    // The ends ask for the node to go on with: the first end towards the last, then the last end
    // towards the first, which may move the first.
    if (CStepKnoten* pK = rErster->NaechsterKnoten(rLetzter, CStepKnoten::SeiteErster); pK != rErster)
    {
        CStepKnoten* pEnde = pK->SucheEnde(CStepKnoten::SeiteRechts);
        if (pEnde == nullptr)
            return;
        rErster = pK;
        rLetzter = pEnde;
    }
    if (rLetzter != rErster)
        if (CStepKnoten* pK2 = rLetzter->NaechsterKnoten(rErster, CStepKnoten::SeiteLetzter); pK2 != rLetzter)
        {
            rLetzter = pK2;
            if (rErster != pK2 && rErster->GetRechts() != pK2->GetLinks())
                if (CStepKnoten* pAnfang = pK2->SucheEnde(CStepKnoten::SeiteLinks))
                    rErster = pAnfang;
        }
    // The run moves on while its last end's level line reaches the event on its far side first;
    // each move on may find such a last end again.
    for (int n = 0; n < m_nAnzahl && rLetzter != rErster; ++n)
    {
        CStepKnoten* pK = rErster->PasseLaufAn(rLetzter, CStepKnoten::SeiteErster);
        if (pK == rErster)
            break;
        CStepKnoten* pEnde = pK->SucheEnde(CStepKnoten::SeiteRechts);
        if (pEnde == nullptr)
            return;
        rLetzter = pEnde;
        rErster = pK;
    }
    // The run moves back while its first end's level line reaches the event on its far side
    // first; each move back may find such a first end again.
    for (int n = 0; n < m_nAnzahl && rLetzter != rErster; ++n)
    {
        CStepKnoten* pK2 = rLetzter->PasseLaufAn(rErster, CStepKnoten::SeiteLetzter);
        if (pK2 == rLetzter)
            break;
        rLetzter = pK2;
        if (CStepKnoten* pAnfang = pK2->SucheEnde(CStepKnoten::SeiteLinks))
            rErster = pAnfang;
    }
    LasseDurchlaufendeLinienAus(rErster, rLetzter);
}

void CStepEngine::LasseDurchlaufendeLinienAus(CStepKnoten*& rErster, CStepKnoten*& rLetzter) const
{
    // Where level lines at one height reach each other's events in turn, no run's ends all end at
    // its event: an end whose level line reaches the event on its far side first only passes
    // through this one, and its face goes on past it. The run closes between the others, whose
    // lines end there.
    const CObjPunkt* pEreignis = rErster->GetRechts();
    if (rErster->GetNaechstes() != rLetzter && rLetzter->GetVorheriges()->GetLinks() == pEreignis &&
        rLetzter->ErreichtZuerst(rLetzter->GetRechts(), pEreignis))
        rLetzter = rLetzter->GetVorheriges();
    if (rErster->GetNaechstes() != rLetzter && rErster->GetNaechstes()->GetRechts() == pEreignis &&
        rErster->ErreichtZuerst(rErster->GetLinks(), pEreignis))
        rErster = rErster->GetNaechstes();
}

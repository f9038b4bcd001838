#include "model/roof/StepEngine.h"

#include "core/SwallowExceptions.h"
#include "geometry/GeoSet.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/MittlungsEbene.h"
#include "model/roof/StepKnoten.h"
#include "model/roof/TraufStrecke.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace
{
// How far below the level, in tolerances, the heights of the events at one point of many planes
// spread: the lines through it are computed each from two of them.
constexpr double kStreuung = 10.0;

BOOL IstTraufKette(const CDachKnoten* pKnoten)
{
    const int nTyp = pKnoten->GetTyp();
    return nTyp >= CDachKnoten::SpaeterMarkiert && nTyp <= CDachKnoten::Traufknoten;
}

BOOL IstPunkt(const CObjPunkt* pPunkt, const CObjPunkt* pEcke)
{
    return pEcke && (pPunkt == pEcke || *pPunkt == *pEcke);
}

// How far the corner's line runs past its events: the larger distance of the two event heights
// from the corner, less their difference. Negative when the corner lies between its events.
double Absenkung(const CStepKnoten& k)
{
    const double h = k.GetHoehe();
    const double dRechts = k.GetRechts()->z;
    const double dLinks = k.GetLinks()->z;
    return std::max(std::fabs(dRechts - h), std::fabs(dLinks - h)) - std::fabs(dRechts - dLinks);
}

// The plane node of the profile that applies at the height z.
CEbenenKnoten* KnotenAuf(const CEbenenProfil& profil, double z)
{
    CEbenenKnoten* pKnoten = profil.GetAeltestes();
    while (pKnoten && pKnoten->GetVorheriges() && pKnoten->GetVorheriges()->GetStartHoehe() <= z)
        pKnoten = pKnoten->GetVorheriges();
    return pKnoten;
}

// The plane of the profile that applies at the height z.
const CMittlungsEbene* EbeneAuf(const CEbenenProfil& profil, double z)
{
    const CEbenenKnoten* pKnoten = KnotenAuf(profil, z);
    return pKnoten ? pKnoten->GetEbene() : nullptr;
}

// The roof plane of a side that is a wall with one sloped plane on it; null for any other side.
const CEbenenKnoten* EinzigeDachebene(const CEbenenProfil& profil)
{
    const CEbenenKnoten* pWand = profil.GetAeltestes();
    const CEbenenKnoten* pDach = profil.GetNeuestes();
    return pWand && pDach && pWand->GetVorheriges() == pDach && pWand->IstSenkrecht() &&
                   !pDach->IstSenkrecht()
               ? pDach
               : nullptr;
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

// Where the chain, rising from its start, stands at the height z; false where no segment of it
// that is a line holds that height.
BOOL PunktAufKette(const CDachKnoten* pKette, double z, CPunkt& rPunkt)
{
    const double tol = GeoEps();
    for (const CDachKnoten* p = pKette; p && p->GetHoehe() < z + tol; p = p->GetOben())
    {
        const int nArt = p->GetKantenArt();
        if (nArt == CDachKnoten::KeineKante || nArt == CDachKnoten::NichtVerfolgt ||
            nArt == CDachKnoten::Punktstrahl || !(z < p->GetSegmentOben() + tol))
            continue;
        const std::unique_ptr<CKante> linie = p->GetKantenLinie();
        if (linie && linie->GetPunktAufHoehe(z, rPunkt))
            return TRUE;
    }
    return FALSE;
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
    const auto Treffpunkt = [&](const CEbenenProfil& nachbar, CPunkt& rTreffer)
    { return TreffpunktAuf(seite, nachbar, punkt.z, rTreffer, nachbar.GetArt() == CEbenenProfil::Giebel); };
    CPunkt links, rechts;
    const BOOL bLinks = Treffpunkt(*k.GetVorheriges()->GetProfil(), links);
    const BOOL bRechts = Treffpunkt(*k.GetNaechstes()->GetProfil(), rechts);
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

// The new edge from a corner up to its event takes the planes and the kind of the first node of
// the corner's chain. A level line stands for the line of two planes at one height only: where the
// event lies higher or lower than the corner, the edge runs in the side planes that hold both its
// ends, an edge in its side plane, and bounds no face of a plane it leaves.
void KanteZumEreignis(const CPunkt& ecke, const CPunkt& ereignis, CEbenenKnoten*& rSeite1,
                      CEbenenKnoten*& rSeite2, int& rArt)
{
    if (rArt != CDachKnoten::Punktstrahl || std::fabs(ereignis.z - ecke.z) < GeoEps())
        return;
    const auto haelt = [&](const CEbenenKnoten* pSeite)
    {
        const CMittlungsEbene* pEbene = pSeite ? pSeite->GetEbene() : nullptr;
        return pEbene && pEbene->Enthaelt(ecke) && pEbene->Enthaelt(ereignis);
    };
    const BOOL bSeite1 = haelt(rSeite1);
    const BOOL bSeite2 = haelt(rSeite2);
    if (!bSeite1 && !bSeite2)
        return;
    if (!bSeite1)
        rSeite1 = nullptr;
    if (!bSeite2)
        rSeite2 = nullptr;
    rArt = CDachKnoten::InSeitenebene;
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
        if (!linie ||
            std::hypot(linie->GetRichtung().x, linie->GetRichtung().y) < tol * linie->GetRichtung().Betrag())
            continue;
        const double dUnten = std::max(k.GetHoehe(), p->GetHoehe()) + tol;
        const double dOben = std::min(e, p->GetSegmentOben()) - tol;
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
                if (pM == nullptr || std::fabs(pM->GetNormale().z) < tol ||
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

// Whether the planes of two sides run parallel or against each other at one pitch: they meet, if
// at all, in a level line, the ridge of one roof.
BOOL LaufenGleich(const CEbenenKnoten& a, const CEbenenKnoten& b)
{
    const CPunkt& n = a.GetNormale();
    const CPunkt& m = b.GetNormale();
    return std::fabs(n.x * m.y - n.y * m.x) < GeoEps() && std::fabs(n.z - m.z) < GeoEps2();
}

// Whether the corner of the step node and the point both lie in the wall of its side at the height.
BOOL ImSelbenWand(const CStepKnoten& k, const CPunkt& punkt, double h)
{
    const CEbenenKnoten* pWand = KnotenAuf(*k.GetProfil(), h);
    const CMittlungsEbene* pEbene = pWand && pWand->IstSenkrecht() ? pWand->GetEbene() : nullptr;
    return pEbene && std::fabs(pEbene->Abstand(punkt)) < GeoEps() &&
           std::fabs(pEbene->Abstand(k.GetPunkt())) < GeoEps();
}

// A node of the ring and the single sloped plane of its side, or the wall of its gable where the
// ring has walls with steps or gables; null for a side whose face no line splits.
struct SFlaeche
{
    CStepKnoten* pK;
    const CEbenenKnoten* pEbene;
};

// The wall of a gable side: a profile of that one vertical plane; null for any other side.
const CEbenenKnoten* GiebelWand(const CEbenenProfil& profil)
{
    const CEbenenKnoten* pWand = profil.GetAeltestes();
    return profil.GetArt() == CEbenenProfil::Giebel && pWand && pWand == profil.GetNeuestes() &&
                   pWand->IstSenkrecht()
               ? pWand
               : nullptr;
}

// Whether every side of the step node's ring rises from its wall in a single sloped plane or is a
// gable: no rules of walls with steps meet the lines of such a ring.
BOOL NurSchraegenUndGiebel(const CStepKnoten& k)
{
    const CStepKnoten* p = &k;
    do
    {
        if (p->GetProfil() == nullptr || (!EinzigeDachebene(*p->GetProfil()) && !GiebelWand(*p->GetProfil())))
            return FALSE;
        p = p->GetNaechstes();
    } while (p != &k);
    return TRUE;
}

// Whether the two planes are walls of one plane through the point, facing opposite ways.
BOOL EineWandGegenueber(const CEbenenKnoten& a, const CEbenenKnoten& b, const CPunkt& punkt)
{
    if (a.GetEbene() == nullptr || b.GetEbene() == nullptr)
        return FALSE;
    const CPunkt& n = a.GetNormale();
    const CPunkt& m = b.GetNormale();
    const double tol = GeoEps();
    return std::fabs(n.z) < tol * n.Betrag() && std::fabs(m.z) < tol * m.Betrag() &&
           n.Skalarprodukt(m) < 0.0 && n.IsParallel(m) && std::fabs(a.GetEbene()->Abstand(punkt)) < tol &&
           std::fabs(b.GetEbene()->Abstand(punkt)) < tol;
}

// The lowest point above the height dAb where the line of the corner at ring[i], rising between the
// sloped planes of two sides from a corner that turns right, runs into the face of a side beyond
// them: from under that side's plane to above it, past the line that bounds its face at that height
// on the side of its own corner, up to the line of its far corner: where the two corners' lines meet
// on it (valleys running into each other across a neck), the split takes that meeting, as the far
// corner's event in the ring of the others. Seen from the far corner the meeting lies on the line
// of the face's near corner, which splits nothing, so that one split takes it. rSeite is the node
// of that side. The face of a gable is its wall's, which the line passes from inside to outside.
// With bAmGiebel also the line of a corner beside a gable counts, rising in the gable's wall and the
// sloped plane of its other side, or straight up where two gables meet.
BOOL LaeuftInFremdeFlaeche(const std::vector<SFlaeche>& ring, size_t i, double dAb, BOOL bAnFirsten,
                           BOOL bAmGiebel, CStepKnoten*& rSeite, CPunkt& rPunkt)
{
    const double tol = GeoEps();
    const CStepKnoten& k = *ring[i].pK;
    const size_t n = ring.size();
    BOOL bGefunden = FALSE;
    for (const CDachKnoten* p = k.GetKette(); p; p = p->GetOben())
    {
        const int nArt = p->GetKantenArt();
        const CEbenenKnoten* pSeite1 = p->GetSeite1();
        const CEbenenKnoten* pSeite2 = p->GetSeite2();
        // Beside walls with steps, the corner rises between sloped planes of its sides at any height;
        // with bAmGiebel also in a gable's wall, straight up between two gables.
        const auto zaehlt = [&](const CEbenenKnoten* pSeite) {
            return pSeite &&
                   (!pSeite->IstSenkrecht() || (bAmGiebel && GiebelWand(*pSeite->GetProfil()) == pSeite));
        };
        if ((nArt != CDachKnoten::Vorwaerts && nArt != CDachKnoten::Rueckwaerts) || !zaehlt(pSeite1) ||
            !zaehlt(pSeite2))
            continue;
        const CPunkt& a = pSeite1->GetProfil()->GetRichtung();
        const CPunkt& b = pSeite2->GetProfil()->GetRichtung();
        if (!(a.x * b.y - a.y * b.x < -tol))
            continue;
        const std::unique_ptr<CKante> linie = p->GetKantenLinie();
        if (!linie)
            continue;
        const CPunkt& aufpunkt = *linie->GetAnfangsPunkt();
        const CPunkt richtung = linie->GetRichtung();
        const double dUnten = std::max({k.GetHoehe(), p->GetHoehe(), dAb}) + tol;
        const double dOben = p->GetSegmentOben() - tol;
        for (size_t j = (i + 1) % n; j != (i + n - 1) % n; j = (j + 1) % n)
        {
            const CEbenenKnoten* pFlaeche = ring[j].pEbene;
            if (pFlaeche == nullptr)
                continue;
            const CMittlungsEbene& ebene = *pFlaeche->GetEbene();
            const CPunkt& m = ebene.GetNormale();
            const double dSteigt = richtung.Skalarprodukt(m);
            if (!(dSteigt > tol * richtung.Betrag()) || pFlaeche->GetProfil() == pSeite1->GetProfil() ||
                pFlaeche->GetProfil() == pSeite2->GetProfil())
                continue;
            // The point lies on the planes of the corner's two sides and the face's: from the line's
            // start, which may have drifted off them, it would slide along the line off the face's
            // plane, and the level lines through it would miss the lines of that plane.
            CPunkt x;
            if (!SchnittpunktDreiEbenen(x, *pSeite1->GetEbene(), *pSeite2->GetEbene(), ebene))
                x = aufpunkt + (-ebene.Abstand(aufpunkt) / dSteigt) * richtung;
            x.SetPosition(TRUE);
            if (!(x.z > dUnten && x.z < dOben) || !(x.z > pFlaeche->GetStartHoehe() + tol) ||
                (bGefunden && !(x.z < rPunkt.z)))
                continue;
            // A side running against one of the corner's at the same pitch meets it in the ridge
            // of one roof: a level line that the corners beside it reach at the same height,
            // unless the splits take such ridges too.
            if (!bAnFirsten && (LaufenGleich(*pSeite1, *pFlaeche) || LaufenGleich(*pSeite2, *pFlaeche)))
                continue;
            // Where the corner's line or a line bounding the face meets a neighbour's below the
            // point, that event comes first. The face's corners stand no higher than the point: one
            // that an event just below made, at all but the point's height, bounds the face there.
            const CStepKnoten* q = ring[j].pK;
            const CStepKnoten* pNaechstes = q->GetNaechstes();
            const auto frueher = [&](const CObjPunkt* pEreignis)
            { return pEreignis && pEreignis->z > dAb + tol && !(pEreignis->z > x.z + tol); };
            if (frueher(k.GetLinks()) || frueher(k.GetRechts()) || frueher(q->GetLinks()) ||
                frueher(q->GetRechts()) || frueher(pNaechstes->GetRechts()) || !(q->GetHoehe() < x.z + tol) ||
                !(pNaechstes->GetHoehe() < x.z + tol))
                continue;
            // The face is open at that height, between the lines of its two corners.
            CPunkt von, bis;
            if (!PunktAufKette(q->GetKette(), x.z, von) || !PunktAufKette(pNaechstes->GetKette(), x.z, bis))
                continue;
            const CPunkt strecke(bis.x - von.x, bis.y - von.y, 0.0);
            const double dLaenge = strecke.Betrag();
            const double t =
                dLaenge > tol ? ((x.x - von.x) * strecke.x + (x.y - von.y) * strecke.y) / dLaenge : 0.0;
            // The far corner's line is met on the face up to that corner, not at the corner itself.
            const double dBis = pNaechstes->GetHoehe() > x.z - tol ? dLaenge - tol : dLaenge + tol;
            if (!(t > tol && t < dBis))
                continue;
            // The line of a far corner beside a gable runs in the gable's wall: where the corner's
            // left side has its wall in that plane, facing the other way, the face would lie between
            // the two in the ring of the others, which enclose nothing there.
            const CEbenenKnoten* pGiebel = GiebelWand(*pNaechstes->GetProfil());
            if (t > dLaenge - tol && pGiebel && EineWandGegenueber(*pSeite1, *pGiebel, x))
                continue;
            rSeite = ring[j].pK;
            rPunkt = x;
            bGefunden = TRUE;
        }
    }
    return bGefunden;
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

// Whether the corner is the foot a split left, where the line that ran into a face beyond ended: the
// corner's own line starts there.
BOOL AmTeilungspunkt(const CStepKnoten& k)
{
    const CDachKnoten* pEcke = k.GetEckKnoten();
    return pEcke && pEcke->GetTyp() == CDachKnoten::AlteVerzweigung && pEcke->GetLinkA() == nullptr &&
           pEcke->GetLinkB() == nullptr;
}

// Whether the event of a run that the corner ends (as its first end with bErster), where the
// corner's line meets its neighbour's below the corner, lies beyond the line down from the corner
// along its lower link on the side of the face the event lies in: the face that closed into the
// corner stands there between the two lines. Only for a corner between two single slopes whose
// link on that side lies below the event, so that its line bounds the face at the event's height.
BOOL HinterGeschlossenerFlaeche(const CStepKnoten& k, BOOL bErster, const CPunkt& ereignis)
{
    const double tol = GeoEps();
    const CDachKnoten* pEcke = k.GetEckKnoten();
    const CDachKnoten* pUnten = pEcke ? (bErster ? pEcke->GetLinkA() : pEcke->GetLinkB()) : nullptr;
    CPunkt grenze;
    if (pUnten == nullptr || !(pUnten->GetHoehe() < ereignis.z - tol) || !EinzigeDachebene(*k.GetProfil()) ||
        !EinzigeDachebene(*k.GetVorheriges()->GetProfil()) ||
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
} // namespace

CStepEngine::CStepEngine(CAusmittlung& ausmittlung) : m_ausmittlung(ausmittlung), m_dEbene(kHoeheUnten)
{
    // The events of a roof of plain sloped sides come in order of height, unless two sides run
    // parallel at one pitch: their ridge is a level line that the corners beside it reach at one
    // height, which the steps back take.
    std::vector<const CEbenenKnoten*> ebenen;
    m_bGeordnet = TRUE;
    ausmittlung.SucheProfil(
        [&](CEbenenProfil& profil)
        {
            const CEbenenKnoten* pEbene = EinzigeDachebene(profil);
            m_bGeordnet = m_bGeordnet && pEbene;
            for (const CEbenenKnoten* pAndere : ebenen)
                if (pEbene && LaufenGleich(*pEbene, *pAndere))
                    m_bGeordnet = FALSE;
            ebenen.push_back(pEbene);
            return !m_bGeordnet;
        });
    try
    {
        ausmittlung.SucheProfil(
            [&](CEbenenProfil& profil)
            {
                CDachKnoten* pOben = profil.GetStartKnoten();
                if (pOben == nullptr)
                    return false;
                while (pOben->GetOben() && IstTraufKette(pOben->GetOben()))
                    pOben = pOben->GetOben();
                if (CDachKnoten* pKette = pOben->GetOben())
                {
                    pOben->Abkoppeln(CDachKnoten::Oben, TRUE);
                    NeuerStepKnoten(&profil, pOben, pKette);
                }
                return false;
            });
    }
    catch (...)
    {
        Leere();
        throw;
    }
}

CStepEngine::~CStepEngine()
{
    if (GetAnzahl() > 0)
        LoescheOffeneFuesse();
    Leere();
    for (const SRing& ring : m_abgelegt)
    {
        m_pRing = ring.pEintrag;
        Leere();
    }
    m_abgelegt.clear();
}

std::vector<const CDachKnoten*> CStepEngine::AbgelegteEcken() const
{
    std::vector<const CDachKnoten*> ecken;
    for (const SRing& ring : m_abgelegt)
    {
        const CStepKnoten* pK = ring.pEintrag;
        for (int i = 0; i < ring.nAnzahl; ++i, pK = pK->GetNaechstes())
            ecken.push_back(pK->GetEckKnoten());
    }
    return ecken;
}

void CStepEngine::LoescheOffeneFuesse()
{
    // The driver's reset deletes the chains up from the profiles' start nodes, the step nodes their
    // pending chains. Every other node linked to the rings' corners or summits hangs from a split
    // point whose ring did not come back, or came back only half way when the stop came: only
    // that return would have joined it to the eaves.
    std::set<const CDachKnoten*> besessen;
    std::vector<CStepKnoten*> ecken;
    const auto nimmRing = [&](CStepKnoten* pErster, int nAnzahl)
    {
        CStepKnoten* pK = pErster;
        for (int i = 0; i < nAnzahl; ++i, pK = pK->GetNaechstes())
        {
            ecken.push_back(pK);
            CDachKnoten::SammleKette(pK->GetKette(), besessen);
        }
    };
    nimmRing(m_pRing, m_nAnzahl);
    for (const SRing& ring : m_abgelegt)
        nimmRing(ring.pEintrag, ring.nAnzahl);
    m_ausmittlung.SucheProfil(
        [&](const CEbenenProfil& profil)
        {
            CDachKnoten::SammleKette(profil.GetStartKnoten(), besessen);
            return false;
        });
    std::vector<CDachKnoten*> offen(m_gipfel.begin(), m_gipfel.end());
    for (const CStepKnoten* pK : ecken)
        offen.push_back(pK->GetEckKnoten());
    std::set<CDachKnoten*> gesehen;
    std::set<CDachKnoten*> lose;
    while (!offen.empty())
    {
        CDachKnoten* p = offen.back();
        offen.pop_back();
        if (p == nullptr || !gesehen.insert(p).second)
            continue;
        if (!besessen.count(p))
            lose.insert(p);
        for (CDachKnoten* pNachbar : {p->GetLinkA(), p->GetLinkB(), p->GetOben()})
            offen.push_back(pNachbar);
    }
    for (CStepKnoten* pK : ecken)
        if (lose.count(pK->GetEckKnoten()))
            pK->SetKnoten(nullptr);
    m_gipfel.erase(
        std::remove_if(m_gipfel.begin(), m_gipfel.end(), [&](CDachKnoten* p) { return lose.count(p) > 0; }),
        m_gipfel.end());
    for (CDachKnoten* p : lose)
        delete p;
}

int CStepEngine::GetAnzahl() const
{
    int n = m_nAnzahl;
    for (const SRing& ring : m_abgelegt)
        n += ring.nAnzahl;
    return n;
}

CStepKnoten* CStepEngine::NeuerStepKnoten(CEbenenProfil* pProfil, CDachKnoten* pEckKnoten, CDachKnoten* pKette)
{
    auto* pNeu = new CStepKnoten(m_pRing, pProfil, pEckKnoten, pKette, FALSE);
    if (m_bAnFirsten)
        pNeu->SetzeBit(CStepKnoten::BitUeberFussVonTraufe);
    if (m_pRing == nullptr)
        m_pRing = pNeu;
    ++m_nAnzahl;
    return pNeu;
}

void CStepEngine::TeileAnFirsten()
{
    m_bAnFirsten = TRUE;
    CStepKnoten* pK = m_pRing;
    for (int i = 0; i < m_nAnzahl; ++i, pK = pK->GetNaechstes())
        pK->SetzeBit(CStepKnoten::BitUeberFussVonTraufe);
}

void CStepEngine::Leere()
{
    while (m_pRing)
    {
        CStepKnoten* pNaechstes = m_pRing->GetNaechstes();
        if (pNaechstes == m_pRing)
            pNaechstes = nullptr;
        delete m_pRing;
        m_pRing = pNaechstes;
    }
    m_dEbene = kHoeheUnten;
    m_nAnzahl = 0;
}

void CStepEngine::Entferne(CStepKnoten* pK)
{
    if (m_pRing == pK)
        m_pRing = pK->GetNaechstes() == pK ? nullptr : pK->GetNaechstes();
    delete pK;
    --m_nAnzahl;
}

void CStepEngine::KlassifiziereAlle()
{
    CStepKnoten* pK = m_pRing;
    for (int i = 0; i < m_nAnzahl; ++i, pK = pK->GetNaechstes())
        pK->Klassifiziere();
}

int CStepEngine::Berechne(BOOL bRetro, BOOL bWiederhole)
{
    if (m_nAnzahl < 2)
        return m_nAnzahl == 0;
    BOOL bGefunden = FALSE;
    do
    {
        KlassifiziereAlle();
        CStepKnoten *pErster = nullptr, *pLetzter = nullptr;
        bGefunden = SucheEreignis(pErster, pLetzter);
        // A line that runs into a face beyond its neighbours below the next event splits the ring.
        STeilung teilung;
        if (SucheTeilung(teilung) && (!bGefunden || teilung.punkt.z < pErster->GetRechts()->z + GeoEps()))
        {
            Teile(teilung);
            bGefunden = TRUE;
            continue;
        }
        if (!bGefunden)
            break;
        VerarbeiteEreignis(pErster, pLetzter, bRetro);
        if (m_nAnzahl == 0 && !m_abgelegt.empty())
            NimmRingZurueck();
    } while ((m_nAnzahl > 1 || !m_abgelegt.empty()) && bWiederhole);
    if (m_nAnzahl == 0)
        VerbindeGipfel();
    return bGefunden;
}

void CStepEngine::SucheTiefstesEreignis(double dBoden, const std::vector<const CObjPunkt*>& uebergangen,
                                        CStepKnoten*& rErster, CStepKnoten*& rLetzter) const
{
    rErster = rLetzter = nullptr;
    // Lines that meet outside the eaves, seen from above, meet where no roof is: such an event is
    // taken only when no other is left. A line that runs into the face of another side on its way
    // up ends there: its event comes after the others inside the eaves, which close the faces
    // beyond until that side's face is its neighbour's.
    CStepKnoten* pTiefster = nullptr;
    for (const int nStufe : {0, 1, 2})
    {
        CStepKnoten* pK = m_pRing;
        for (int i = 0; i < m_nAnzahl; ++i, pK = pK->GetNaechstes())
        {
            const CObjPunkt* pRechts = pK->GetRechts();
            if (pRechts && pRechts->z > dBoden && pRechts->z < kHoeheOben &&
                std::find(uebergangen.begin(), uebergangen.end(), pRechts) == uebergangen.end() &&
                (pTiefster == nullptr || pRechts->z < pTiefster->GetRechts()->z) &&
                !(nStufe < 2 && AusserhalbTraufe(*pK->GetProfil(), *pRechts)) &&
                !(nStufe < 1 && !InOrdnung() &&
                  (LaeuftInAndereFlaeche(*pK, pRechts->z) ||
                   LaeuftInAndereFlaeche(*pK->GetNaechstes(), pRechts->z))))
                pTiefster = pK;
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
            CStepKnoten* pKandidat = EreignisKandidat(rErster, rLetzter, e);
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

int CStepEngine::VerarbeiteEreignis(CStepKnoten* pA, CStepKnoten* pB, BOOL bRetro)
{
    const double tol = GeoEps();
    // Two corners on one level line meet at the higher one, unless the run goes on past the second
    // to the same event: there, on their line between them, the lines of the others meet theirs.
    if (pA->HatBit(CStepKnoten::BitRechtsMehrfach) && pA->GetRechts() &&
        !IstPunkt(pA->GetRechts(), pA->GetPunktObjekt()) &&
        !IstPunkt(pA->GetRechts(), pA->GetNaechstes()->GetPunktObjekt()) &&
        !(pA->GetNaechstes() != pB && pA->GetNaechstes()->GetRechts() == pA->GetRechts()))
        pA->VereinigePunkte();
    CRefPointer<CObjPunkt> pP = pA->GetRechts();
    if (pP == nullptr)
        return 0;
    if (IstPunkt(pP, pA->GetPunktObjekt()) || IstPunkt(pP, pA->GetNaechstes()->GetPunktObjekt()))
    {
        // The higher corner stands for the event; of two at one height, the one the event lies on,
        // else the run's lines are joined to a point off their line.
        const CStepKnoten* pNaechstes = pA->GetNaechstes();
        const double dAnstieg = pNaechstes->GetHoehe() - pA->GetHoehe();
        const BOOL bNaechstes = dAnstieg > tol || (dAnstieg > -tol && !IstPunkt(pP, pA->GetPunktObjekt()));
        pP = (bNaechstes ? pNaechstes : pA)->GetPunktObjekt();
    }
    const CPunkt p = *pP.operator->();
    // An event of an ordered ring just below its level is taken at its height, without a step back.
    if (bRetro && p.z + tol < m_dEbene && !(InOrdnung() && p.z > m_dEbene - kStreuung * tol))
        Rueckschritt(pA, pB, p.z);
    m_dEbene = p.z;
    CDachKnoten* pVorherOben = nullptr;
    for (CStepKnoten* pK = pA;;)
    {
        CDachKnoten* pT = KetteBis(pK, pP);
        if (pVorherOben)
            pVorherOben->Vereinige(pT);
        pVorherOben = pT;
        if (pK == pB)
            break;
        CStepKnoten* pNaechstes = pK->GetNaechstes();
        Entferne(pK);
        pK = pNaechstes;
    }
    pB->SetKnoten(pVorherOben);
    m_pRing = pB;
    int nErgebnis = 0;
    if (m_nAnzahl > 1)
        nErgebnis = StarteKante(pB);
    if (m_nAnzahl == 1)
    {
        m_gipfel.push_back(m_pRing->GetEckKnoten());
        Leere();
        nErgebnis = 1;
    }
    return nErgebnis;
}

CDachKnoten* CStepEngine::KetteBis(CStepKnoten* pK, CObjPunkt* pP)
{
    const CPunkt p = *pP;
    CDachKnoten* pC = pK->LoeseObereKnoten();
    CDachKnoten* pEcke = pK->GetEckKnoten();
    if (IstPunkt(pP, pK->GetPunktObjekt()))
    {
        CDachKnoten::LoescheKette(pC);
        return pEcke;
    }
    CDachKnoten* pT = nullptr;
    const double h = pK->GetHoehe();
    CDachKnoten::Beschneide(std::min(p.z, h), std::max(p.z, h), pC, pT);
    if (pT == pC || pT == nullptr)
    {
        CEbenenKnoten* pSeite1 = pC ? pC->GetSeite1() : nullptr;
        CEbenenKnoten* pSeite2 = pC ? pC->GetSeite2() : nullptr;
        int nArt = pC ? pC->GetKantenArt() : CDachKnoten::KeineKante;
        KanteZumEreignis(pK->GetPunkt(), p, pSeite1, pSeite2, nArt);
        CDachKnoten::LoescheKette(pC);
        pC = new CDachKnoten(pK->GetAusmittlung().GetPunktMenge(), pK->GetPunkt(), p, pSeite1, pSeite2, nArt);
        pT = pC->GetOben();
    }
    else if (p.z < h)
    {
        CDachKnoten* pEnde = pC;
        pT->Umkehren(pEnde, 1, FALSE, FALSE);
        pC = pT;
        pT = pEnde;
    }
    if (pC->GetPunkt() != pK->GetPunkt())
        pC->SetzePunkt(pK->GetPunkt());
    pEcke->Verbinde(pC);
    if (pT->GetPunktObjekt() != pP)
    {
        const CEbenenKnoten* pSeite1 = pT->GetSeite1();
        const CEbenenKnoten* pSeite2 = pT->GetSeite2();
        pT->SetEbenen(pSeite1 && pSeite1->IstSenkrecht() ? nullptr : pT->GetSeite1(),
                      pSeite2 && pSeite2->IstSenkrecht() ? nullptr : pT->GetSeite2());
        if (pT->GetSeite1() && pT->GetSeite2())
            pT->SetzePunkt(p);
        if (pT->GetPunktObjekt() != pP)
        {
            CDachKnoten* pUnter = pT;
            pT = new CDachKnoten(pUnter, p, nullptr, nullptr, CDachKnoten::KeineKante, 0.0, 0.0);
        }
    }
    return pT;
}

BOOL CStepEngine::SucheTeilung(STeilung& rTeilung) const
{
    // Gables and walls with steps meet by the rules of their walls, which take events below the
    // level and the ring as a whole: in a ring with any of them only a line between two sloped
    // planes that runs into the face of a side of one sloped plane splits it, beyond the rules of
    // those walls; left to a step back, the line would run on under that face and the faces fold.
    // Where the roof did not close so, only such a line that runs into the wall of a gable splits
    // it: the gable's face bounds the faces of both rings there. In a ring of single slopes and
    // gables alone no rules of other walls meet the lines: from the first run on, a line that runs
    // into the wall of a gable splits it as well as one that runs into a sloped face, and so does
    // the line of a corner beside a gable, rising in the gable's wall (straight up between two
    // gables); left to a step back, each folds the faces or gives them other shapes.
    std::vector<SFlaeche> ring;
    BOOL bSchlicht = TRUE;
    CStepKnoten* pK = m_pRing;
    for (int i = 0; i < m_nAnzahl; ++i, pK = pK->GetNaechstes())
    {
        if (pK->GetProfil() == nullptr)
            return FALSE;
        const CEbenenKnoten* pEbene = EinzigeDachebene(*pK->GetProfil());
        bSchlicht = bSchlicht && pEbene;
        ring.push_back({pK, pEbene});
    }
    const BOOL bSchlichtOderGiebel = NurSchraegenUndGiebel(*m_pRing);
    if (!bSchlicht && m_bAnFirsten)
        for (SFlaeche& flaeche : ring)
            flaeche.pEbene = GiebelWand(*flaeche.pK->GetProfil());
    else if (bSchlichtOderGiebel)
        for (SFlaeche& flaeche : ring)
            if (flaeche.pEbene == nullptr)
                flaeche.pEbene = GiebelWand(*flaeche.pK->GetProfil());
    BOOL bGefunden = FALSE;
    for (size_t i = 0; ring.size() >= 4 && i < ring.size(); ++i)
    {
        CStepKnoten* pSeite = nullptr;
        CPunkt punkt;
        // A split within the tolerance below the level still comes: the event that came first lay
        // within the tolerance above it.
        if (LaeuftInFremdeFlaeche(ring, i, m_dEbene - 2 * GeoEps(), m_bAnFirsten, bSchlichtOderGiebel, pSeite,
                                  punkt) &&
            (!bGefunden || punkt.z < rTeilung.punkt.z))
        {
            rTeilung = {ring[i].pK, pSeite, punkt};
            bGefunden = TRUE;
        }
    }
    return bGefunden;
}

void CStepEngine::Teile(const STeilung& teilung)
{
    CStepKnoten* pEcke = teilung.pEcke;
    CStepKnoten* pSeite = teilung.pSeite;
    CRefPointer<CObjPunkt> pP = pEcke->GetAusmittlung().GetPunktObjekt(teilung.punkt);
    m_dEbene = pP->z;
    // The corner's line ends at the point; the corner rises on from a node of its own there.
    CDachKnoten* pT = KetteBis(pEcke, pP);
    auto* pFuss = new CDachKnoten(*pT);
    pFuss->SetEbenen(nullptr, nullptr);
    pFuss->LoescheKante();
    // While its ring is away the foot is a node of its own, even where lines of that ring meet it at
    // the split point: it keeps its place among them there, and the ring's tree hangs from it on return.
    pFuss->SetTyp(CDachKnoten::AlteVerzweigung);
    pFuss->SetBit(CDachKnoten::BitStart | CDachKnoten::BitMarkiert, FALSE);
    pEcke->SetKnoten(pFuss);
    int nErster = 1;
    for (const CStepKnoten* p = pEcke; p != pSeite; p = p->GetNaechstes())
        ++nErster;
    auto* pNeu = new CStepKnoten(nullptr, pSeite->GetProfil(), pT, nullptr, FALSE);
    if (m_bAnFirsten)
        pNeu->SetzeBit(CStepKnoten::BitUeberFussVonTraufe);
    pEcke->TeileRing(pSeite, pNeu);
    m_abgelegt.push_back({pNeu, m_nAnzahl - nErster + 1, m_dEbene, m_gipfel.size(), m_bAbgeteilt});
    // The ring split off takes its events in order of height, unless a gable or a wall with steps
    // stands anywhere on the roof: the lines beside the corners that such a wall left rise from
    // below the level.
    m_bAbgeteilt = m_ausmittlung.SucheProfil([](const CEbenenProfil& p)
                                             { return EinzigeDachebene(p) == nullptr; }) == nullptr;
    m_pRing = pEcke;
    m_nAnzahl = nErster;
    m_nGipfelAb = m_gipfel.size();
    StarteKante(pEcke);
}

int CStepEngine::StarteKante(CStepKnoten* pK)
{
    if (pK == nullptr || m_nAnzahl < 2)
        return 0;
    CDachKnoten* pKette = nullptr;
    const std::vector<const CDachKnoten*> wartend = AbgelegteEcken();
    const int nCode = pK->BerechneKette(pKette, FALSE, FALSE, &wartend);
    if (pKette)
    {
        pK->SetzeObereKnoten(nullptr);
        const CEbenenKnoten* pSeite1 = pKette->GetSeite1();
        const CEbenenKnoten* pSeite2 = pKette->GetSeite2();
        if (nCode == 1 &&
            (!pSeite1 || !pSeite2 || pSeite1->GetNormale().IsParallel(pSeite2->GetNormale())))
        {
            EntferneStepKnoten(pK, pKette);
            return 1;
        }
    }
    if (m_nAnzahl < 2)
    {
        CDachKnoten::LoescheKette(pKette);
        return 0;
    }
    CDachKnoten* pN = pK->GetEckKnoten();
    CDachKnoten* pSegment = nullptr;
    if (pKette && !pKette->SucheAufKette(pK->GetPunkt(), pSegment))
    {
        // A corner off the chain rises past the gable held by the corner before it when that line
        // passes through it; else it is connected through the walls beside it.
        CDachKnoten* pUeber = nullptr;
        pK->BerechneKetteUeberGiebel(pUeber);
        if (pUeber && pUeber->SucheAufKette(pK->GetPunkt(), pSegment))
        {
            CDachKnoten::LoescheKette(pKette);
            pKette = pUeber;
        }
        else
        {
            CDachKnoten::LoescheKette(pUeber);
            // A corner opened by a step back below the split onto a gable's wall that it arose
            // from has no node left there: nothing leads it up, and the roof does not close so.
            if (pN == nullptr)
            {
                CDachKnoten::LoescheKette(pKette);
                pK->Abbruch(CAusmittlung::KeineSteigendeKette);
            }
            else if (VerbindeSenkrecht(pK, pN, pKette, pSegment))
                return 1;
        }
    }
    if (pKette && pSegment && pSegment->GetKantenArt() == CDachKnoten::Punktstrahl)
    {
        // A level line between planes of one direction: its point stands for the whole line.
        if (pSegment != pKette)
        {
            pSegment->Abkoppeln(CDachKnoten::LinkA | CDachKnoten::LinkB, TRUE);
            CDachKnoten::LoescheKette(pKette);
        }
        CDachKnoten* pOben = pSegment->GetOben();
        pSegment->Abkoppeln(CDachKnoten::Oben, FALSE);
        CDachKnoten::LoescheKette(pOben);
        pKette = pSegment;
    }
    if (pKette == nullptr && nCode == 2)
    {
        // Sides running back along each other with no line between them enclose nothing: the
        // corner closes and the next one takes the side on.
        EntferneStepKnoten(pK, nullptr);
        return 1;
    }
    if (pKette == nullptr)
    {
        pK->Abbruch(CAusmittlung::KeineSteigendeKette);
        return 0;
    }
    if (pN != pK->GetEckKnoten())
        pK->SetKnoten(pN);
    pK->SetzeObereKnoten(pKette);
    return 0;
}

namespace
{
BOOL ZwischenGegenwaenden(const CStepKnoten& k);

// Whether the corner of the step node stands, up to its ends, on the eaves stretch of a gable on its
// right whose plane the step wall of its left side shares, facing the other way, with the wall's
// stretch meeting the gable's end to end: nothing passes between the two, and the corner rises in
// that plane up to where the wall ends. Where the corner stands beside the gable, or a gap parts the
// stretches, roofs from across reach the gable's plane there, and it bounds them as before.
BOOL VorGiebelInStufenwand(const CStepKnoten& k)
{
    const CEbenenProfil* pGiebel = k.GetProfil();
    const CEbenenProfil* pStufe = k.GetVorheriges()->GetProfil();
    const std::optional<CTraufStrecke> giebelStrecke = CTraufStrecke::Von(*pGiebel);
    const std::optional<CTraufStrecke> stufenStrecke = CTraufStrecke::Von(*pStufe);
    if (!giebelStrecke || !stufenStrecke || !ZwischenGegenwaenden(k))
        return FALSE;
    const CTraufStrecke& strecke = *giebelStrecke;
    const double h = k.GetHoehe();
    const double tol = GeoEps();
    // A gable's plane stands on its eaves, a step wall's behind its side's eaves.
    const CMittlungsEbene& giebel = *KnotenAuf(*pGiebel, h)->GetEbene();
    if (std::fabs(giebel.Abstand(strecke.anfang)) >= tol ||
        std::fabs(giebel.Abstand(strecke.anfang + strecke.richtung)) >= tol ||
        std::fabs(KnotenAuf(*pStufe, h)->GetEbene()->Abstand(stufenStrecke->anfang)) < tol)
        return FALSE;
    const double d = strecke.Toleranz();
    const double t = strecke.Stelle(k.GetPunkt());
    const double tAnfang = strecke.Stelle(stufenStrecke->anfang);
    const double tEnde = strecke.Stelle(stufenStrecke->ende);
    return t > -d && t < strecke.dLaenge2 + d && std::max(tAnfang, tEnde) > -d &&
           std::min(tAnfang, tEnde) < strecke.dLaenge2 + d;
}

// Whether the corner of the step node stands beyond the far end of the gable on its left, on the
// gable's line, in whose plane the step wall of its own side faces the other way, while the gable's
// other corner stands below the wall's top: beyond the gable's end the two enclose nothing, and the
// side above the wall lies behind the gable.
BOOL HinterGiebelendeInStufenwand(const CStepKnoten& k)
{
    const CStepKnoten& vorher = *k.GetVorheriges();
    const CEbenenProfil* pGiebel = vorher.GetProfil();
    const std::optional<CTraufStrecke> strecke = CTraufStrecke::Von(*pGiebel);
    const CEbenenKnoten* pWand = KnotenAuf(*k.GetProfil(), k.GetHoehe());
    const double tol = GeoEps();
    if (pGiebel->GetArt() != CEbenenProfil::Giebel || !strecke || pWand == nullptr ||
        !ZwischenGegenwaenden(k) || vorher.GetHoehe() > pWand->GetObereHoehe() - tol)
        return FALSE;
    return strecke->Stelle(k.GetPunkt()) > strecke->dLaenge2 + strecke->Toleranz();
}

// Whether the corner of the step node stands before the near end of the gable on its right, on the
// gable's line, in whose plane the step wall of its left side faces the other way, while the
// gable's other corner stands below the wall's top; rTreffer is where the line of the corner before
// it stands at the corner's height. Along that plane the step wall runs back over the gable from
// there to the corner, and the two enclose nothing; where the gable reaches past that point, up to
// where the line of its other corner stands at that height, the step side ends there and the gable
// carries on. Where the step wall reaches farther, the gable ends first, as the corner rises on.
BOOL VorGiebelanfangInStufenwand(const CStepKnoten& k, CPunkt& rTreffer)
{
    const CEbenenProfil* pGiebel = k.GetProfil();
    const std::optional<CTraufStrecke> strecke = CTraufStrecke::Von(*pGiebel);
    const double h = k.GetHoehe();
    const CEbenenKnoten* pWand = KnotenAuf(*k.GetVorheriges()->GetProfil(), h);
    const double tol = GeoEps();
    CPunkt ende;
    if (pGiebel->GetArt() != CEbenenProfil::Giebel || !strecke || pWand == nullptr ||
        !ZwischenGegenwaenden(k) || k.GetNaechstes()->GetHoehe() > pWand->GetObereHoehe() - tol ||
        !PunktAufKette(k.GetVorheriges()->GetKette(), h, rTreffer) ||
        !PunktAufKette(k.GetNaechstes()->GetKette(), h, ende))
        return FALSE;
    const double d = strecke->Toleranz();
    const double tEcke = strecke->Stelle(k.GetPunkt());
    const double tTreffer = strecke->Stelle(rTreffer);
    return tEcke < -d && tTreffer > tEcke + d && strecke->Stelle(ende) > tTreffer + d &&
           std::fabs(pWand->GetEbene()->Abstand(rTreffer)) < tol;
}
} // namespace

BOOL CStepEngine::VerbindeSenkrecht(CStepKnoten* pK, CDachKnoten*& rN, CDachKnoten*& rKette,
                                    CDachKnoten*& rSegment)
{
    // In the driver's second run a corner beyond the far end of the gable on its left, rising on the
    // level line of the plane that gable shares with its side's step wall, closes, and the gable
    // carries on.
    if (m_bAnFirsten && rKette && rKette->GetKantenArt() == CDachKnoten::Punktstrahl &&
        HinterGiebelendeInStufenwand(*pK))
    {
        EntferneStepKnoten(pK, rKette);
        rKette = nullptr;
        return TRUE;
    }
    // Its mirror: a corner before the near end of the gable on its right meets the line of the corner
    // before it, along the level line of the plane that gable shares with its left side's step wall:
    // the step side goes there, and the gable carries on from the meeting.
    CPunkt treffer;
    if (m_bAnFirsten && m_nAnzahl > 2 && rKette && rKette->GetKantenArt() == CDachKnoten::Punktstrahl &&
        VorGiebelanfangInStufenwand(*pK, treffer))
    {
        CDachKnoten::LoescheKette(rKette);
        rKette = nullptr;
        TrifftVorherigeImGiebel(pK, treffer);
        return TRUE;
    }
    const CEbenenKnoten* pSeite1 = rN->GetSeitenEbene(1);
    const CEbenenKnoten* pSeite2 = rN->GetSeitenEbene(2);
    if (pSeite1 == nullptr || pSeite2 == nullptr || (!pSeite1->IstSenkrecht() && !pSeite2->IstSenkrecht()))
    {
        // Without a wall beside it the corner has no way up from here.
        CDachKnoten::LoescheKette(rKette);
        return FALSE;
    }
    // In the driver's second run, where the first did not close, a corner standing in two walls of one
    // plane that face opposite ways rises straight up between them too, wherever it stands.
    if ((pSeite1->IstSenkrecht() && pSeite2->IstSenkrecht()) ||
        (!pSeite1->IstSenkrecht() && VorGiebelInStufenwand(*pK)) ||
        (m_bAnFirsten && ZwischenGegenwaenden(*pK)))
    {
        // Between two walls the corner rises straight up to where the chain leaves them.
        CDachKnoten* pM = CDachKnoten::ErsterFreierKnoten(rKette, FALSE);
        if (pM == nullptr)
        {
            CDachKnoten::LoescheKette(rKette);
            return FALSE;
        }
        if (pM == rKette)
        {
            CDachKnoten* pOben = nullptr;
            CDachKnoten::Beschneide(pK->GetHoehe(), kHoeheOben, rKette, pOben);
            if (rKette == nullptr)
                return FALSE;
            CDachKnoten* pEcke = rKette->UebernimmUnten(TRUE);
            rN->Verbinde(pEcke);
            rN = pEcke;
            rSegment = rKette;
            return FALSE;
        }
        CDachKnoten::ErsterFreierKnoten(rKette, TRUE);
        CPunkt oben = pK->GetPunkt();
        oben.z = pM->GetHoehe();
        auto* pKante =
            new CDachKnoten(rN->GetPunktMenge(), pK->GetPunkt(), oben, const_cast<CEbenenKnoten*>(pSeite1),
                            const_cast<CEbenenKnoten*>(pSeite2), pM->GetKantenArt());
        pKante->GetOben()->Verbinde(rKette);
        rKette = pKante;
        rSegment = pKante;
        return FALSE;
    }
    const BOOL bSeite1 = pSeite1->IstSenkrecht();
    const CEbenenKnoten& wand = bSeite1 ? *pSeite1 : *pSeite2;
    const CMittlungsEbene* pWand = wand.GetEbene();
    if (pWand && pWand->Abstand(pK->GetPunkt()) < -GeoEps())
        SchneideSenkrechteEbene(rN, rKette, wand, bSeite1);
    else
    {
        FolgeSenkrechterEbene(pK, rKette, bSeite1);
        rN = pK->GetEckKnoten();
    }
    return FALSE;
}

void CStepEngine::TrifftVorherigeImGiebel(CStepKnoten* pK, const CPunkt& treffer)
{
    // The run of the corner before and this one closes at the meeting, as an event does: the level
    // edge to it lies in the step wall and the gable, and a step back opens the meeting again.
    CStepKnoten* pVorher = pK->GetVorheriges();
    const double h = pK->GetHoehe();
    auto* pKante = new CDachKnoten(pK->GetEckKnoten()->GetPunktMenge(), pK->GetPunkt(), treffer,
                                   KnotenAuf(*pVorher->GetProfil(), h), KnotenAuf(*pK->GetProfil(), h),
                                   CDachKnoten::Punktstrahl);
    pK->SetzeObereKnoten(pKante);
    const CRefPointer<CObjPunkt> pTreffer = pKante->GetOben()->GetPunktObjekt();
    CDachKnoten* pOben = KetteBis(pVorher, pTreffer);
    CDachKnoten* pUnten = KetteBis(pK, pTreffer);
    pOben->Vereinige(pUnten);
    Entferne(pVorher);
    pK->SetKnoten(pOben);
    m_pRing = pK;
    StarteKante(pK);
}

void CStepEngine::SchneideSenkrechteEbene(CDachKnoten*& rN, CDachKnoten*& rKette, const CEbenenKnoten& ebene,
                                          BOOL bSeite1)
{
    const double tol = GeoEps();
    const CMittlungsEbene* pWand = ebene.GetEbene();
    auto naechster = [bSeite1](const CDachKnoten* p) { return bSeite1 ? p->GetLinkB() : p->GetLinkA(); };
    CDachKnoten* pS = naechster(rN);
    while (pS && pWand && pWand->Abstand(pS->GetPunkt()) < -tol)
        pS = naechster(pS);
    const std::unique_ptr<CKante> linie = pS ? pS->GetKantenLinie() : nullptr;
    CPunkt x;
    CDachKnoten* pTeil = nullptr;
    if (linie && pWand && pWand->SchnittMitKante(*linie, x, FALSE) == 1)
        pTeil = pS->TeileAnPunkt(x);
    if (pTeil == nullptr)
    {
        CDachKnoten::LoescheKette(rKette);
        return;
    }
    CDachKnoten* pEcke = pTeil->UebernimmUnten(TRUE);
    CDachKnoten* pN = rN;
    CDachKnoten* pO = bSeite1 ? pN->GetLinkA() : pN->GetLinkB();
    if (pO)
    {
        pO->Abkoppeln(CDachKnoten::Oben, TRUE);
        if (pO->GetPunkt() != pN->GetPunkt())
            new CDachKnoten(pO, pN->GetPunkt(), nullptr, nullptr, CDachKnoten::KeineKante, 0.0, 0.0);
    }
    CDachKnoten* pEnde = pTeil;
    pN->Umkehren(pEnde, bSeite1 ? 2 : 1, TRUE, TRUE);
    if (pO)
        pO->Verbinde(pN);
    if (!bSeite1)
        std::swap(pEcke, pTeil);
    pTeil->Vereinige(pEcke);
    rN = pEcke;
}

namespace
{
// Whether the corner of the step node stands in vertical planes of both its sides, one plane facing
// opposite ways (a gable or a step wall each).
BOOL ZwischenGegenwaenden(const CStepKnoten& k)
{
    const double h = k.GetHoehe();
    const CEbenenKnoten* pLinks = KnotenAuf(*k.GetVorheriges()->GetProfil(), h);
    const CEbenenKnoten* pRechts = KnotenAuf(*k.GetProfil(), h);
    return pLinks && pRechts && EineWandGegenueber(*pLinks, *pRechts, k.GetPunkt());
}
} // namespace

namespace
{
// Where a chain runs in the step wall above dAb up to its top, over the stretch of a gable that
// shared the wall's plane facing the other way, the side beyond the wall's top lies behind the
// gable: from the top up the chain rises on as the corner of the profiles a and b (one of them the
// gable). A chain that leaves the wall below its top, or stands beside the gable, keeps its course.
void SteigeImGiebelWeiter(CDachKnoten*& rKette, double dAb, const CEbenenKnoten& wand,
                          const CEbenenProfil& giebel, CEbenenProfil& a, CEbenenProfil& b)
{
    const double tol = GeoEps();
    const double dDecke = wand.GetObereHoehe();
    const CMittlungsEbene* pWand = wand.GetEbene();
    if (rKette == nullptr || pWand == nullptr || !(dDecke > dAb + tol) || !(dDecke < kHoeheOben - tol))
        return;
    const CDachKnoten* pAufDecke = nullptr;
    for (const CDachKnoten* p = rKette; p && pAufDecke == nullptr; p = p->GetOben())
        if (std::fabs(p->GetHoehe() - dDecke) < tol)
            pAufDecke = p;
    const std::optional<CTraufStrecke> strecke = CTraufStrecke::Von(giebel);
    if (pAufDecke == nullptr || !(std::fabs(pWand->Abstand(pAufDecke->GetPunkt())) < tol) || !strecke)
        return;
    // Only over the gable's own stretch: beside it the side beyond the wall stands inside the plan.
    const double t = strecke->Stelle(pAufDecke->GetPunkt());
    if (!(t > strecke->Toleranz() && t < strecke->dLaenge2 - strecke->Toleranz()))
        return;
    CDachKnoten* pWeiter = nullptr;
    a.ErzeugeEckKnoten(&b, pWeiter, nullptr);
    CDachKnoten* pOben = nullptr;
    CDachKnoten::Beschneide(dDecke, kHoeheOben, pWeiter, pOben);
    if (pWeiter == nullptr || pWeiter->GetPunkt() != pAufDecke->GetPunkt())
    {
        CDachKnoten::LoescheKette(pWeiter);
        return;
    }
    CDachKnoten::Beschneide(kHoeheUnten, dDecke, rKette, pOben);
    if (pOben == nullptr)
    {
        CDachKnoten::LoescheKette(pWeiter);
        return;
    }
    pOben->Verbinde(pWeiter);
}
} // namespace

void CStepEngine::FolgeSenkrechterEbene(CStepKnoten* pK, CDachKnoten*& rKette, BOOL bSeite1)
{
    CDachKnoten::LoescheKette(rKette);
    CStepKnoten* pJ = bSeite1 ? pK->GetVorheriges() : pK;
    CStepKnoten* pL = bSeite1 ? pK->GetVorheriges() : pK->GetNaechstes();
    CDachKnoten* pC1 = nullptr;
    CDachKnoten* pC2 = nullptr;
    try
    {
        pJ->BerechneKette(pC1, FALSE, TRUE);
        pC2 = pL->LoeseObereKnoten();
        CPunkt x;
        CDachKnoten* pSegment1 = nullptr;
        CDachKnoten* pSegment2 = nullptr;
        if (!(pC1 && pC2 && pC1->SchneideKetten(pC2, x, pSegment1, pSegment2, nullptr)))
        {
            // Where the lines do not meet, the neighbouring corner keeps the line it rises on.
            pL->SetzeObereKnoten(pC2);
            pC2 = nullptr;
        }
        else
        {
            CDachKnoten* pT = nullptr;
            CDachKnoten::Beschneide(pL->GetHoehe(), x.z, pC2, pT);
            if (pT)
            {
                if (pT != pC2)
                {
                    pL->GetEckKnoten()->Verbinde(pC2);
                    pC2 = nullptr;
                    pL->SetKnoten(pT);
                }
                if (bSeite1 && m_nAnzahl > 2 && ZwischenGegenwaenden(*pK))
                {
                    // The vertical plane and the wall of the corner's side are one plane facing
                    // opposite ways, which enclose nothing: the corner closes, and it rises on
                    // from the neighbour's corner along the line passing that plane.
                    CEbenenProfil& giebel = *pL->GetProfil();
                    CDachKnoten* pGipfel = pK->SetKnoten(pL->GetEckKnoten());
                    Entferne(pL);
                    pGipfel->SchliesseEcke();
                    m_gipfel.push_back(pGipfel);
                    rKette = pC1;
                    pC1 = nullptr;
                    const CEbenenKnoten* pWand = KnotenAuf(*pK->GetProfil(), pK->GetHoehe());
                    if (giebel.GetArt() == CEbenenProfil::Giebel && pWand &&
                        std::fabs(pWand->GetNormale().z) < GeoEps() * pWand->GetNormale().Betrag())
                    {
                        // The corner and the one beyond its step wall rise on in the gable's
                        // plane.
                        SteigeImGiebelWeiter(rKette, pK->GetHoehe(), *pWand, giebel,
                                             *pK->GetVorheriges()->GetProfil(), giebel);
                        CStepKnoten* pR = pK->GetNaechstes();
                        CDachKnoten* pRKette = pR->LoeseObereKnoten();
                        SteigeImGiebelWeiter(pRKette, pK->GetHoehe(), *pWand, giebel, giebel,
                                             *pR->GetProfil());
                        pR->SetzeObereKnoten(pRKette);
                    }
                }
                else
                {
                    pC1->SetzeSenkrechtZahl(bSeite1 ? 2 : 1);
                    pL->SetzeObereKnoten(pC1);
                    pC1 = nullptr;
                    pK->BerechneKette(rKette, TRUE);
                }
            }
        }
    }
    catch (...)
    {
        DropCaughtException("CStepEngine::FolgeSenkrechterEbene");
    }
    CDachKnoten::LoescheKette(pC1);
    CDachKnoten::LoescheKette(pC2);
}

namespace
{
// Whether the sides after the corner's own, up to the next sloped one, are gables, each turning left
// from the one before from the gable before the corner on, and the sloped side turns right from the
// last of them, whose line runs on past that corner into the gable before the corner: without the
// corner's side those gables close in a region that no sloped face reaches.
BOOL GiebelSchliessenEin(const CStepKnoten& k)
{
    const double tol = GeoEps();
    const CEbenenProfil* pGiebel = k.GetVorheriges()->GetProfil();
    auto links = [](const CEbenenProfil& a, const CEbenenProfil& b)
    { return a.GetRichtung().Kreuzprodukt(b.GetRichtung()).z; };
    const CEbenenProfil* pLetzter = pGiebel;
    const CStepKnoten* pJ = k.GetNaechstes();
    for (; pJ != &k && pJ->GetProfil()->GetArt() == CEbenenProfil::Giebel; pJ = pJ->GetNaechstes())
    {
        if (!(links(*pLetzter, *pJ->GetProfil()) > tol))
            return FALSE;
        pLetzter = pJ->GetProfil();
    }
    const CDachKnoten* pEcke = pJ->GetProfil()->GetStartKnoten();
    const CDachKnoten* pGiebelAnfang = pGiebel->GetStartKnoten();
    if (pJ == &k || pLetzter == pGiebel || !(links(*pLetzter, *pJ->GetProfil()) < -tol) || pEcke == nullptr ||
        pGiebelAnfang == nullptr)
        return FALSE;
    // Where the last gable's line, on from the sloped side's eaves corner, meets the first gable's.
    const CPunkt& r = pLetzter->GetRichtung();
    const CPunkt& g = pGiebel->GetRichtung();
    const double dNenner = r.Kreuzprodukt(g).z;
    CPunkt ab = pGiebelAnfang->GetPunkt() - pEcke->GetPunkt();
    ab.z = 0.0;
    return std::fabs(dNenner) > tol && ab.Kreuzprodukt(g).z / dNenner > tol;
}

// Whether the line of a corner of the ring passes through the plane of the gable before the corner
// below it, between the gable's end and the corner: the line that carried the gable's line on to the
// corner had crossed it there, and the region before the gable's line beyond had closed.
BOOL GiebellinieGekreuzt(const CStepKnoten& k, const CMittlungsEbene& giebel)
{
    const double tol = GeoEps();
    const CEbenenProfil* pNachGiebel = k.GetVorheriges()->GetProfil()->GetNaechstes(FALSE);
    if (pNachGiebel == nullptr || pNachGiebel->GetStartKnoten() == nullptr)
        return FALSE;
    auto imPlan = [](const CPunkt& punkt) { return CPunkt(punkt.x, punkt.y, 0.0); };
    const CPunkt ende = imPlan(pNachGiebel->GetStartKnoten()->GetPunkt());
    const CPunkt strecke = imPlan(k.GetPunkt()) - ende;
    const double dLaenge = std::sqrt(strecke.Skalarprodukt(strecke));
    if (!(dLaenge > 2 * tol))
        return FALSE;
    const CStepKnoten* pJ = &k;
    do
    {
        for (const CDachKnoten* p = pJ->GetKette(); p; p = p->GetOben())
        {
            const std::unique_ptr<CKante> linie = p->GetKantenLinie();
            CPunkt x;
            if (!linie || giebel.SchnittMitKante(*linie, x, FALSE) != 1 || x.z < p->GetHoehe() - tol ||
                (p->GetOben() && x.z > p->GetOben()->GetHoehe() + tol) || !(x.z < k.GetHoehe() - tol))
                continue;
            const double t = (imPlan(x) - ende).Skalarprodukt(strecke) / dLaenge;
            if (t > tol && t < dLaenge - tol)
                return TRUE;
        }
        pJ = pJ->GetNaechstes();
    } while (pJ != &k);
    return FALSE;
}

// Whether the corner stands between a gable before it and the step wall of its own side in the
// gable's plane, facing the same way, up to the wall's top, and the gable's other end lies between
// it and another gable or the side's going would leave gables closing in a region
// (GiebelSchliessenEin): above the wall the side rises on in a sloped plane; the gable bounds nothing
// that side's plane does not. Not where the region before the gable's line had closed below the
// corner (GiebellinieGekreuzt).
BOOL GiebelVorStufenwand(const CStepKnoten& k)
{
    const CEbenenProfil& vorGiebel = *k.GetVorheriges()->GetVorheriges()->GetProfil();
    const CEbenenProfil& giebel = *k.GetVorheriges()->GetProfil();
    const CEbenenProfil& seite = *k.GetProfil();
    const double tol = GeoEps();
    const CEbenenKnoten* pGiebel = KnotenAuf(giebel, k.GetHoehe() + tol);
    auto senkrecht = [tol](const CEbenenKnoten& e)
    { return std::fabs(e.GetNormale().z) < tol * e.GetNormale().Betrag(); };
    // A corner at the wall's top stands in the wall as well.
    const CEbenenKnoten* pWand = KnotenAuf(seite, k.GetHoehe() + tol);
    if (const CEbenenKnoten* pUnten = KnotenAuf(seite, k.GetHoehe() - tol);
        pWand && !senkrecht(*pWand) && pUnten && senkrecht(*pUnten))
        pWand = pUnten;
    const CEbenenKnoten* pDarueber = pWand ? pWand->GetVorheriges() : nullptr;
    return giebel.GetArt() == CEbenenProfil::Giebel && seite.GetArt() != CEbenenProfil::Giebel && pGiebel &&
           pGiebel->GetEbene() && pWand && pWand->GetEbene() && senkrecht(*pWand) && pDarueber &&
           !senkrecht(*pDarueber) && pGiebel->GetNormale().Skalarprodukt(pWand->GetNormale()) > 0.0 &&
           pGiebel->GetNormale().IsParallel(pWand->GetNormale()) &&
           std::fabs(pGiebel->GetEbene()->Abstand(k.GetPunkt())) < tol &&
           std::fabs(pWand->GetEbene()->Abstand(k.GetPunkt())) < tol &&
           (vorGiebel.GetArt() == CEbenenProfil::Giebel || GiebelSchliessenEin(k)) &&
           !GiebellinieGekreuzt(k, *pGiebel->GetEbene());
}
} // namespace

void CStepEngine::EntferneStepKnoten(CStepKnoten* pK, CDachKnoten* pKette)
{
    CDachKnoten::LoescheKette(pKette);
    CDachKnoten* pEcke = pK->GetEckKnoten();
    // The side that stays rises on from the corner, or from where the walls began to run back over
    // each other.
    double h = pK->GetHoehe();
    CStepKnoten* pEintrag = nullptr;
    CDachKnoten* pU = nullptr;
    if (TauscheGegenwaende(pK, h) == CStepKnoten::SeiteLinks)
    {
        // The corner's own side stays: the previous corner's line is a line of the roof up to the
        // crossing, where the corner rises on.
        CStepKnoten* pVorher = pK->GetVorheriges();
        CDachKnoten* pVorherEcke = pVorher->GetEckKnoten();
        CDachKnoten* pLinie = pVorher->LoeseObereKnoten();
        Entferne(pVorher);
        CDachKnoten* pKreuzung = nullptr;
        CDachKnoten::Beschneide(pVorherEcke->GetHoehe(), h, pLinie, pKreuzung);
        if (pKreuzung && pKreuzung != pLinie)
        {
            pVorherEcke->Verbinde(pLinie);
            pK->SetKnoten(pKreuzung);
        }
        else
        {
            // The lines crossed at the previous corner itself.
            CDachKnoten::LoescheKette(pLinie);
            pK->SetKnoten(pVorherEcke);
        }
        pEintrag = pK;
    }
    else
    {
        CDachKnoten* pD = nullptr;
        if (m_bAnFirsten && GiebelVorStufenwand(*pK))
        {
            // In the driver's second run the gable goes and the corner's side stays: the line of the
            // corner before the gable carries on as this corner's (in the first, that loses plans).
            CStepKnoten* pVorher = pK->GetVorheriges();
            CDachKnoten* pVorherEcke = pVorher->GetEckKnoten();
            pD = pVorher->LoeseObereKnoten();
            Entferne(pVorher);
            pK->SetKnoten(pVorherEcke);
            pEintrag = pK;
        }
        else
        {
            pK->GetVorheriges()->GetProfil()->SetzeHoehe(pK->GetProfil()->GetAktuelleHoehe());
            pEintrag = pK->GetNaechstes();
            Entferne(pK);
            pD = pEintrag->LoeseObereKnoten();
        }
        if (pD == nullptr)
            pEintrag->Abbruch(CAusmittlung::KeineSteigendeKette);
        CDachKnoten::Beschneide(kHoeheUnten, h, pD, pU);
        if (pD && pD != pU && pU && pD->GetPunkt() == pU->GetPunkt())
        {
            CDachKnoten::LoescheKette(pD);
            pU = nullptr;
        }
        pEintrag->SetzeObereKnoten(pD);
    }
    pEcke->SchliesseEcke();
    m_gipfel.push_back(pEcke);
    m_pRing = pEintrag;
    // Where the corner that closed and the last one left both stand in the wall of the last one's
    // side, nothing lies between them: the roof is closed.
    if (m_nAnzahl == 1 && ImSelbenWand(*pEintrag, pEcke->GetPunkt(), h))
        return;
    CDachKnoten* pNeu = nullptr;
    const std::vector<const CDachKnoten*> wartend = AbgelegteEcken();
    pEintrag->BerechneKette(pNeu, FALSE, FALSE, &wartend);
    CDachKnoten* pOben = nullptr;
    CDachKnoten::Beschneide(h, kHoeheOben, pNeu, pOben);
    if (pNeu == nullptr)
        pEintrag->Abbruch(CAusmittlung::KeineSteigendeKette);
    if (pU)
        pU->Verbinde(pNeu);
    else
        pEintrag->SetzeObereKnoten(pNeu);
}

namespace
{
// Where the edges up from the two nodes cross, each a stretch to its upper node or a ray without
// one; false for level lines and for edges that run parallel or pass each other.
BOOL Kreuzen(const CDachKnoten& a, const CDachKnoten& b, CPunkt& rPunkt)
{
    const double tol = GeoEps();
    const CDachKnoten* knoten[] = {&a, &b};
    CPunkt p[2], d[2];
    BOOL bStrahl[2];
    for (int i = 0; i < 2; ++i)
    {
        const CDachKnoten& k = *knoten[i];
        const std::unique_ptr<CKante> linie =
            k.GetKantenArt() == CDachKnoten::Punktstrahl ? nullptr : k.GetKantenLinie();
        if (linie == nullptr)
            return FALSE;
        p[i] = k.GetPunkt();
        bStrahl[i] = k.GetOben() == nullptr;
        d[i] = bStrahl[i] ? linie->GetRichtung() : k.GetOben()->GetPunkt() - p[i];
    }
    const CPunkt w = p[0] - p[1];
    const double aa = d[0].Skalarprodukt(d[0]), ab = d[0].Skalarprodukt(d[1]), bb = d[1].Skalarprodukt(d[1]);
    const double aw = d[0].Skalarprodukt(w), bw = d[1].Skalarprodukt(w);
    const double dDet = aa * bb - ab * ab;
    if (!(dDet > tol * tol * aa * bb))
        return FALSE;
    const double s = (ab * bw - bb * aw) / dDet;
    const double t = (aa * bw - ab * aw) / dDet;
    const auto aufKante = [&](double u, int i)
    {
        const double r = tol / std::sqrt(d[i].Skalarprodukt(d[i]));
        return u > -r && (bStrahl[i] || u < 1.0 + r);
    };
    const CPunkt x = p[0] + s * d[0];
    if (!aufKante(s, 0) || !aufKante(t, 1) || (x - (p[1] + t * d[1])).Betrag() >= tol)
        return FALSE;
    rPunkt = x;
    return TRUE;
}

// The nodes whose edges lead up to the summit, through the lower links from it on down to the eaves.
std::vector<CDachKnoten*> KnotenUnter(CDachKnoten* pGipfel)
{
    std::vector<CDachKnoten*> knoten;
    std::vector<CDachKnoten*> offen{pGipfel};
    std::set<CDachKnoten*> gesehen;
    while (!offen.empty())
    {
        CDachKnoten* p = offen.back();
        offen.pop_back();
        for (CDachKnoten* pUnten : {p->GetLinkA(), p->GetLinkB()})
            if (pUnten && pUnten->GetOben() == p && gesehen.insert(pUnten).second)
            {
                knoten.push_back(pUnten);
                offen.push_back(pUnten);
            }
    }
    return knoten;
}

BOOL Traegt(const CDachKnoten& knoten, const CEbenenKnoten* pWand)
{
    return knoten.GetSeite1() == pWand || knoten.GetSeite2() == pWand;
}

// Whether pProfil lies in the profile ring from pVon to pBis, both included.
BOOL ImRing(const CEbenenProfil* pVon, const CEbenenProfil* pBis, const CEbenenProfil* pProfil)
{
    for (const CEbenenProfil* p = pVon; p;)
    {
        if (p == pProfil)
            return TRUE;
        if (p == pBis)
            return FALSE;
        p = p->GetNaechstes(FALSE);
        if (p == pVon)
            return FALSE;
    }
    return FALSE;
}
// The profile to the right of a closed corner: its side 2's, or where its link b runs straight down
// to an eaves corner (the line between two walls, which has no node of its own), that corner's.
CEbenenProfil* RechtesProfil(const CDachKnoten& gipfel)
{
    if (CEbenenProfil* pProfil = gipfel.GetSeitenProfil(2))
        return pProfil;
    const CDachKnoten* pUnten = gipfel.GetLinkB();
    return pUnten && pUnten->GetTyp() == CDachKnoten::Traufknoten && pUnten->GetSeite2()
               ? pUnten->GetSeite2()->GetProfil()
               : nullptr;
}

// The closed corner joined the faces of two sides on one line, the run's last corner holds the face
// of the first of them and the event lies beyond the corner, on the second's stretch: the corner
// closed the region behind the run, which stays closed with the run's own corners.
BOOL SchliesstHinterLauf(const CDachKnoten* pGipfel, const CEbenenProfil* pLetzteSeite, const CPunkt& ereignis)
{
    const CEbenenKnoten* pSeite1 = pGipfel->GetSeitenEbene(1);
    const CEbenenKnoten* pSeite2 = pGipfel->GetSeitenEbene(2);
    if (pSeite1 == nullptr || pSeite2 == nullptr || pSeite1->GetProfil() != pLetzteSeite ||
        pSeite2->GetProfil() == pLetzteSeite || !pSeite1->GetNormale().IsParallel(pSeite2->GetNormale()))
        return FALSE;
    return (ereignis - pGipfel->GetPunkt()).Skalarprodukt(pLetzteSeite->GetRichtung()) > GeoEps();
}
} // namespace

int CStepEngine::TauscheGegenwaende(CStepKnoten* pK, double& rAb)
{
    const double tol = GeoEps();
    CDachKnoten* pGipfel = pK->GetEckKnoten();
    CStepKnoten* pVorher = pK->GetVorheriges();
    const double h = pK->GetHoehe();
    CEbenenKnoten* pWandVorher = KnotenAuf(*pVorher->GetProfil(), h);
    CEbenenKnoten* pWand = KnotenAuf(*pK->GetProfil(), h);
    if (pGipfel == nullptr || pVorher == pK || pWandVorher == nullptr || pWand == nullptr ||
        !pWandVorher->IstSenkrecht() || !pWand->IstSenkrecht() ||
        !(pWandVorher->GetNormale().Skalarprodukt(pWand->GetNormale()) < 0.0) ||
        !pWandVorher->GetNormale().IsParallel(pWand->GetNormale()) ||
        std::fabs(pWandVorher->GetEbene()->Abstand(pGipfel->GetPunkt())) >= tol ||
        std::fabs(pWand->GetEbene()->Abstand(pGipfel->GetPunkt())) >= tol)
        return 0;
    // The line of a neighbouring corner that runs in its wall crosses a line below the summit that
    // runs in the other wall: from there up the two walls ran back over each other.
    const std::vector<CDachKnoten*> unten = KnotenUnter(pGipfel);
    CDachKnoten* pKreuzt = nullptr;
    CPunkt kreuzung;
    int nSeite = 0;
    for (const int nNachbar : {CStepKnoten::SeiteLinks, CStepKnoten::SeiteRechts})
    {
        const BOOL bLinks = nNachbar == CStepKnoten::SeiteLinks;
        const CStepKnoten* pNachbar = bLinks ? pVorher : pK->GetNaechstes();
        const CEbenenKnoten* pEigene = bLinks ? pWandVorher : pWand;
        const CEbenenKnoten* pAndere = bLinks ? pWand : pWandVorher;
        for (const CDachKnoten* pL = pNachbar->GetKette(); pL; pL = pL->GetOben())
            for (CDachKnoten* pU : unten)
            {
                CPunkt x;
                if (Traegt(*pL, pEigene) && Traegt(*pU, pAndere) && Kreuzen(*pL, *pU, x) && x.z < h - tol &&
                    x.z > pNachbar->GetHoehe() - tol && (pKreuzt == nullptr || x.z > kreuzung.z))
                {
                    pKreuzt = pU;
                    kreuzung = x;
                    nSeite = nNachbar;
                }
            }
    }
    CDachKnoten* pAb = pKreuzt ? pKreuzt->TeileAnPunkt(kreuzung) : nullptr;
    if (pAb == nullptr)
        return 0;
    // From the crossing up to the summit the line below it bounds the face of the other wall.
    const CEbenenKnoten* pAlt = nSeite == CStepKnoten::SeiteLinks ? pWand : pWandVorher;
    CEbenenKnoten* pNeu = nSeite == CStepKnoten::SeiteLinks ? pWandVorher : pWand;
    for (CDachKnoten* p = pAb; p && p != pGipfel; p = p->GetOben())
        p->SetEbenen(p->GetSeite1() == pAlt ? pNeu : p->GetSeite1(),
                     p->GetSeite2() == pAlt ? pNeu : p->GetSeite2());
    rAb = pAb->GetHoehe();
    return nSeite;
}

void CStepEngine::NimmRingZurueck()
{
    const SRing ring = m_abgelegt.back();
    m_abgelegt.pop_back();
    m_pRing = ring.pEintrag;
    m_nAnzahl = ring.nAnzahl;
    m_dEbene = ring.dEbene;
    // The ring of the others takes its events as the ring split did: below the level too, where its
    // walls or gables met by their own rules before the split.
    m_bAbgeteilt = ring.bAbgeteilt;
    // The closed ring's top and, below it, its node at the split point, from which the ring's
    // first corner rose. Its summits start at the split: a corner it closed before splitting
    // again may hold the node, below the summits of the ring split off from it. Where its lines met
    // that corner at the split point, or the ring closed there, the node stands among them.
    CDachKnoten* pEcke = m_pRing->GetEckKnoten();
    CDachKnoten* pFuss = nullptr;
    for (size_t i = m_gipfel.size(); pFuss == nullptr && i-- > ring.nGipfelAb;)
    {
        std::vector<CDachKnoten*> knoten = KnotenUnter(m_gipfel[i]);
        for (CDachKnoten* p : knoten)
            if (p->GetPunktObjekt() == pEcke->GetPunktObjekt() && !p->GetLinkA() && !p->GetLinkB() &&
                p->HaengeUm(m_gipfel[i]))
            {
                // The foot is a plain node again, which the split corner's line takes over.
                p->SetTyp(CDachKnoten::Gewoehnlich);
                pFuss = p;
                m_gipfel.erase(m_gipfel.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }
    m_nGipfelAb = m_gipfel.size();
    if (pFuss == nullptr)
        m_pRing->Abbruch(CAusmittlung::KeinEreignis);
    pEcke->Vereinige(pFuss);
    m_pRing->SetKnoten(pFuss);
    StarteKante(m_pRing);
    // Where the line of the far corner of the face split meets the split point itself (valleys running
    // into each other across a neck), the split took that meeting as that corner's event in this
    // ring: it comes first, before lines of the others at the same height reach the foot's line.
    if (m_nAnzahl > 2)
    {
        KlassifiziereAlle();
        CStepKnoten* pNaechstes = m_pRing->GetNaechstes();
        if (m_pRing->GetRechts() && IstPunkt(m_pRing->GetRechts(), m_pRing->GetPunktObjekt()) &&
            m_pRing->SucheEnde(CStepKnoten::SeiteRechts) == pNaechstes)
            VerarbeiteEreignis(m_pRing, pNaechstes, FALSE);
    }
}

void CStepEngine::Rueckschritt(CStepKnoten* pA, CStepKnoten* pB, double e)
{
    const double tol = GeoEps();
    // The run's own corners stay closed while stepping back to its event; the mark holds for this
    // step back only, or a later one could not open them.
    std::vector<CDachKnoten*> markiert;
    for (CStepKnoten* pK = pA;; pK = pK->GetNaechstes())
    {
        CDachKnoten* pEcke = pK->GetEckKnoten();
        if (pEcke && !pEcke->HatBit(CDachKnoten::BitMarkiert))
        {
            pEcke->SetBit(CDachKnoten::BitMarkiert, TRUE);
            markiert.push_back(pEcke);
        }
        if (pK == pB || pK->GetNaechstes() == pA)
            break;
    }
    const CEbenenProfil* q = pA->GetEckKnoten() ? pA->GetEckKnoten()->GetSeitenProfil(1) : nullptr;
    const CEbenenProfil* r = pB->GetEckKnoten() ? pB->GetEckKnoten()->GetSeitenProfil(2) : nullptr;
    if (q && r)
    {
        // Closed corners above the event on the far side of the run come back into the ring.
        for (size_t i = m_gipfel.size(); i-- > m_nGipfelAb;)
        {
            CDachKnoten* pGipfel = m_gipfel[i];
            if (pGipfel->HatBit(CDachKnoten::BitMarkiert) || !(pGipfel->GetHoehe() > e + tol))
                continue;
            // In the driver's second run also a corner whose line runs straight down to its eaves
            // corner comes back (in the first, that loses plans that close without it).
            CEbenenProfil* pProfil = m_bAnFirsten ? RechtesProfil(*pGipfel) : pGipfel->GetSeitenProfil(2);
            if (pProfil == nullptr || !ImRing(r->GetNaechstes(FALSE), q, pProfil) ||
                SchliesstHinterLauf(pGipfel, r, *pA->GetRechts()))
                pGipfel->SetBit(CDachKnoten::BitMarkiert, TRUE);
            else
                NeuerStepKnoten(pProfil, pGipfel, nullptr);
        }
    }
    // Every corner outside the run that stands above the event is opened down to it.
    const int nGrenze = 4 * (m_nAnzahl + static_cast<int>(m_gipfel.size())) + 4;
    CStepKnoten* pK = pA->GetVorheriges();
    for (int n = 0; n < nGrenze && pK != pA && pK != pB->GetVorheriges(); ++n)
    {
        while (pK->GetHoehe() > e + tol && OeffneGipfel(pK, FALSE, e))
        {
        }
        if (pK->GetNaechstes()->GetKette() == nullptr)
            StarteKante(pK->GetNaechstes());
        pK = pK->GetVorheriges();
    }
    for (CDachKnoten* pEcke : markiert)
        pEcke->SetBit(CDachKnoten::BitMarkiert, FALSE);
    KlassifiziereAlle();
}

namespace
{
// The node where the edge up from the node passes the height z, cut there; the node itself where the
// edge does not pass it.
CDachKnoten* KnotenAufHoehe(CDachKnoten* pUnten, double z)
{
    const double tol = GeoEps();
    const CDachKnoten* pOben = pUnten->GetOben();
    if (pOben == nullptr || pUnten->GetHoehe() >= z - tol || pOben->GetHoehe() <= z + tol)
        return pUnten;
    const CPunkt a = pUnten->GetPunkt();
    const CPunkt b = pOben->GetPunkt();
    const double t = (z - a.z) / (b.z - a.z);
    CDachKnoten* pTeil = pUnten->TeileAnPunkt(CPunkt(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), z));
    return pTeil ? pTeil : pUnten;
}
} // namespace

CDachKnoten* CStepEngine::OeffneAbwaerts(CDachKnoten* pUnten, double dBis, BOOL bAufHoehe)
{
    std::vector<CDachKnoten*> passiert;
    while (pUnten && pUnten->GetTyp() == CDachKnoten::Gewoehnlich && pUnten->GetHoehe() > dBis + GeoEps())
    {
        passiert.push_back(pUnten);
        pUnten = pUnten->GetLinkA();
    }
    if (pUnten && bAufHoehe)
        pUnten = KnotenAufHoehe(pUnten, dBis);
    if (pUnten)
        pUnten->Abkoppeln(CDachKnoten::Oben, TRUE);
    for (CDachKnoten* p : passiert)
        p->LoescheEinzeln();
    return pUnten;
}

namespace
{
// Whether the chain down from the node along its links a passes the point above the height dBis.
BOOL KetteUeberHoehe(const CDachKnoten* pUnten, const CPunkt& p, double dBis)
{
    const double tol = GeoEps();
    for (; pUnten && pUnten->GetTyp() == CDachKnoten::Gewoehnlich && pUnten->GetHoehe() > dBis + tol;
         pUnten = pUnten->GetLinkA())
        if ((pUnten->GetPunkt() - p).Betrag() < tol)
            return TRUE;
    return FALSE;
}
} // namespace

int CStepEngine::OeffneGipfel(CStepKnoten* pK, BOOL bBesuche, double dBis)
{
    CDachKnoten* pEcke = pK->GetEckKnoten();
    if (pEcke == nullptr || pEcke->HatBit(CDachKnoten::BitMarkiert))
        return 0;
    const int nTyp = pEcke->GetTyp();
    if (nTyp < CDachKnoten::AlteVerzweigung || nTyp > CDachKnoten::GeschlosseneEcke)
        return 0;
    CEbenenProfil* pProfil = pEcke->GetLinkA() ? pEcke->GetLinkA()->GetSeitenProfil(2) : nullptr;
    if (pProfil == nullptr)
        return 0;
    pK->SetzeObereKnoten(nullptr);
    // Where the corner closed between walls of one plane facing opposite ways, the next corner
    // stands where they began to run back over each other, on link b's line above the height, and
    // holds the line of this corner's side below it. Opened below that crossing, this corner takes
    // its line back and the next corner rises from link b's.
    CStepKnoten* pNaechstes = pK->GetNaechstes();
    CDachKnoten* pKreuzung = pNaechstes->GetEckKnoten();
    const BOOL bUebernommen = pKreuzung && pKreuzung->GetTyp() == CDachKnoten::Gewoehnlich &&
                              KetteUeberHoehe(pEcke->GetLinkB(), pKreuzung->GetPunkt(), dBis);
    // The node below on link b is reached before link a's side is cut off.
    CDachKnoten* pUntenA = OeffneAbwaerts(pEcke->GetLinkA(), dBis, m_bAnFirsten);
    CDachKnoten* pUntenB = OeffneAbwaerts(pEcke->GetLinkB(), dBis, m_bAnFirsten);
    if (bUebernommen)
    {
        pNaechstes->SetzeObereKnoten(nullptr);
        pNaechstes->SetKnoten(pUntenB);
        pUntenB = OeffneAbwaerts(pKreuzung, dBis, m_bAnFirsten);
    }
    if (pUntenA)
    {
        CStepKnoten* pNeu = NeuerStepKnoten(pProfil, pUntenA, nullptr);
        if (bBesuche)
            StarteKante(pNeu);
    }
    pK->SetKnoten(pUntenB);
    if (bBesuche)
        StarteKante(pK);
    if (bUebernommen)
        StarteKante(pNaechstes);
    if (nTyp != CDachKnoten::AlteVerzweigung)
        m_gipfel.erase(std::remove(m_gipfel.begin(), m_gipfel.end(), pEcke), m_gipfel.end());
    pEcke->LoescheEinzeln();
    if (bBesuche)
        KlassifiziereAlle();
    return 1;
}

void CStepEngine::VerbindeGipfel()
{
    // Every node below the summits, once.
    std::vector<CDachKnoten*> knoten;
    std::set<CDachKnoten*> gesehen;
    std::vector<CDachKnoten*> offen(m_gipfel.begin(), m_gipfel.end());
    while (!offen.empty())
    {
        CDachKnoten* p = offen.back();
        offen.pop_back();
        if (p == nullptr || p->GetTyp() == CDachKnoten::Traufknoten || !gesehen.insert(p).second)
            continue;
        knoten.push_back(p);
        offen.push_back(p->GetLinkA());
        offen.push_back(p->GetLinkB());
    }
    for (size_t i = m_gipfel.size(); i-- > 0;)
    {
        CDachKnoten* pGipfel = m_gipfel[i];
        if (pGipfel->GetTyp() != CDachKnoten::GeschlosseneEcke)
            continue;
        for (CDachKnoten* pUnten : knoten)
            if (CDachKnoten* pJ = pUnten->NimmGipfelAuf(pGipfel))
            {
                knoten.push_back(pJ);
                m_gipfel.erase(m_gipfel.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }
}

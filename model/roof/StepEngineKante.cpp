// The step engine's events: closing the faces of a run, starting the new line, splitting the ring.
#include "model/roof/StepEngine.h"

#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/FlaechenRaster.h"
#include "model/roof/MittlungsEbene.h"
#include "model/roof/StepEngineAbfragen.h"
#include "model/roof/StepKnoten.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace stepengine;

namespace
{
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

// How far, in tolerances, a point the split search takes may lie beside the reaches of the
// lines and faces it meets: the point is computed from the planes, the reaches from the lines.
constexpr double kRasterRand = 1000.0;
// The size of a ring from which on the split search takes its faces from a grid, made on demand.
constexpr size_t kRasterAb = 16;

// A node of the ring and the single sloped plane of its side, the lower slope of a side with a step
// wall, or the wall of its gable where the ring has walls with steps or gables; null for a side
// whose face no line splits.
struct SFlaeche
{
    CStepKnoten* pK;
    const CEbenenKnoten* pEbene;
    // The height up to which the plane is the side's face: the foot of its step wall.
    double dOben = std::numeric_limits<double>::infinity();
    // The step wall above the lower slope, the side's face from its foot up to the slope above.
    const CEbenenKnoten* pStufe = nullptr;
};

// Whether the corner's line, where the segment up from p ends at the point, rises on in a wall of the
// step wall's plane that faces the other way.
BOOL SteigtInGegenwand(const CDachKnoten& p, const CEbenenKnoten* pStufe, const CPunkt& punkt)
{
    const CDachKnoten* pWeiter = p.GetOben();
    if (pStufe == nullptr || pWeiter == nullptr || pWeiter->GetOben() == nullptr ||
        !(std::fabs(pWeiter->GetHoehe() - punkt.z) < GeoEps()))
        return FALSE;
    for (const CEbenenKnoten* pWand : {pWeiter->GetSeite1(), pWeiter->GetSeite2()})
        if (pWand && EineWandGegenueber(*pWand, *pStufe, punkt))
            return TRUE;
    return FALSE;
}

// Widens the reach by how far the segment from p reaches in plan up to the height dBis: its line
// from a tolerance below its start up to two above its end or dBis, where the split search meets
// it or takes its point on it. A level line without end reaches nothing beyond its start: the
// search takes no point on it, whose height is its start's.
void NimmSegment(const CDachKnoten& p, double dBis, SPlanReichweite& rReichweite)
{
    const double tol = GeoEps();
    if (!(p.GetHoehe() < dBis + tol) || p.GetKantenArt() == CDachKnoten::KeineKante)
        return;
    // The segment's line as the node gives it (CDachKnoten::GetKantenLinie): up to its end, or
    // along its angles where it has none.
    const CPunkt& anfang = p.GetPunkt();
    const CDachKnoten* pOben = p.GetOben();
    const CPunkt richtung = pOben && p.GetKantenArt() != CDachKnoten::Punktstrahl ? pOben->GetPunkt() - anfang
                                                                                  : p.GetWinkelRichtung();
    rReichweite.Nimm(anfang);
    if (!(std::fabs(richtung.z) < GeoEps2()))
    {
        const double dOben = std::min(p.GetSegmentOben(), dBis) + 2 * tol;
        rReichweite.Nimm(anfang + (-tol / richtung.z) * richtung);
        rReichweite.Nimm(anfang + ((dOben - anfang.z) / richtung.z) * richtung);
    }
    else if (pOben)
        rReichweite.Nimm(pOben->GetPunkt());
}

// How far the chain reaches in plan up to the height dBis, segment by segment.
SPlanReichweite Reichweite(const CDachKnoten* pKette, double dBis)
{
    SPlanReichweite reichweite;
    for (const CDachKnoten* p = pKette; p; p = p->GetOben())
        NimmSegment(*p, dBis, reichweite);
    return reichweite;
}

// The height of the lowest of the events above dAb, below which the split search takes a point:
// where one comes first, the event does (LaeuftInFremdeFlaeche).
double ErstesEreignis(std::initializer_list<const CObjPunkt*> ereignisse, double dAb)
{
    double dErstes = std::numeric_limits<double>::infinity();
    for (const CObjPunkt* pEreignis : ereignisse)
        if (pEreignis && pEreignis->z > dAb + GeoEps())
            dErstes = std::min(dErstes, pEreignis->z);
    return dErstes;
}

// The grid of the reaches of a ring's faces up to their first events and dBis, made when the first
// line that can split the ring asks for it: a ring whose corners all turn left (a hipped roof over a
// convex plan) asks for none.
class CRasterBeiBedarf
{
public:
    CRasterBeiBedarf(const std::vector<SFlaeche>& ring, double dBis, double dAb)
        : m_ring(ring), m_dBis(dBis), m_dAb(dAb)
    {
    }

    const CFlaechenRaster& Get()
    {
        if (!m_raster)
        {
            std::vector<SPlanReichweite> reichweiten;
            for (const SFlaeche& flaeche : m_ring)
            {
                const CStepKnoten* q = flaeche.pK;
                const CStepKnoten* pNaechstes = q->GetNaechstes();
                const double dFlaecheBis = std::min(
                    m_dBis, ErstesEreignis({q->GetLinks(), q->GetRechts(), pNaechstes->GetRechts()}, m_dAb));
                SPlanReichweite reichweite = Reichweite(q->GetKette(), dFlaecheBis);
                reichweite.Nimm(Reichweite(pNaechstes->GetKette(), dFlaecheBis));
                reichweiten.push_back(reichweite);
            }
            m_raster.emplace(std::move(reichweiten), kRasterRand * GeoEps());
        }
        return *m_raster;
    }

private:
    const std::vector<SFlaeche>& m_ring;
    double m_dBis;
    double m_dAb;
    std::optional<CFlaechenRaster> m_raster;
};

// The lowest point above the height dAb where the line of the corner at ring[i], rising between the
// sloped planes of two sides from a corner that turns right, runs into the face of a side beyond
// them: from under that side's plane to above it, past the line that bounds its face at that height
// on the side of its own corner, up to the line of its far corner: where the two corners' lines meet
// on it (valleys running into each other across a neck), the split takes that meeting, as the far
// corner's event in the ring of the others. Seen from the far corner the meeting lies on the line
// of the face's near corner, which splits nothing, so that one split takes it. rSeite is the node
// of that side. The face of a gable is its wall's, which the line passes from inside to outside.
// With bAmGiebel also the line of a corner beside a gable counts, rising in the gable's wall and the
// sloped plane of its other side, or straight up where two gables meet; without it such a line
// counts only where it runs into a lower slope. A hip, rising between the sloped planes of two sides
// from a corner that turns left, runs into no sloped face beyond them, but it may run into the step
// wall of a side beyond, which stands still while the hip's faces close in on it.
// With pRaster, which only a ring of single slopes has, a segment of the line is tested only against
// the faces whose reaches overlap its own, up to dBis and the corner's first event: the others lie
// beyond it. rFolge takes the faces tested, in the ring's order from the corner's right neighbour on,
// up to the one before its left neighbour: one array for all corners of the search.
BOOL LaeuftInFremdeFlaeche(const std::vector<SFlaeche>& ring, size_t i, double dAb, BOOL bAnFirsten,
                           BOOL bAmGiebel, CRasterBeiBedarf* pRaster, double dBis,
                           std::vector<size_t>& rFolge, CStepKnoten*& rSeite, CPunkt& rPunkt)
{
    const double tol = GeoEps();
    const CStepKnoten& k = *ring[i].pK;
    const size_t n = ring.size();
    rFolge.clear();
    const auto ordne = [&]()
    {
        rFolge.erase(std::remove_if(rFolge.begin(), rFolge.end(),
                                    [&](size_t j) { return (j + n - i - 1) % n >= n - 2; }),
                     rFolge.end());
        std::rotate(rFolge.begin(), std::lower_bound(rFolge.begin(), rFolge.end(), i + 1), rFolge.end());
    };
    const double dEckeBis = std::min(dBis, ErstesEreignis({k.GetLinks(), k.GetRechts()}, dAb));
    if (!pRaster)
        for (size_t f = 0; f + 2 < n; ++f)
            rFolge.push_back((i + 1 + f) % n);
    BOOL bGefunden = FALSE;
    for (const CDachKnoten* p = k.GetKette(); p; p = p->GetOben())
    {
        const int nArt = p->GetKantenArt();
        const CEbenenKnoten* pSeite1 = p->GetSeite1();
        const CEbenenKnoten* pSeite2 = p->GetSeite2();
        // Beside walls with steps, the corner rises between sloped planes of its sides at any height,
        // or in a gable's wall (straight up between two gables).
        const auto zaehlt = [&](const CEbenenKnoten* pSeite)
        { return pSeite && (!pSeite->IstSenkrecht() || GiebelWand(*pSeite->GetProfil()) == pSeite); };
        if ((nArt != CDachKnoten::Vorwaerts && nArt != CDachKnoten::Rueckwaerts) || !zaehlt(pSeite1) ||
            !zaehlt(pSeite2))
            continue;
        const BOOL bImGiebel = pSeite1->IstSenkrecht() || pSeite2->IstSenkrecht();
        const CPunkt& a = pSeite1->GetProfil()->GetRichtung();
        const CPunkt& b = pSeite2->GetProfil()->GetRichtung();
        const double dDreht = a.x * b.y - a.y * b.x;
        const BOOL bGeneigt = !IstWand(*pSeite1) && !IstWand(*pSeite2);
        const BOOL bGrat = dDreht > tol && bGeneigt;
        if (!(dDreht < -tol) && !bGrat)
            continue;
        if (pRaster)
        {
            // A ring of single slopes has no step wall, the one thing a hip runs into.
            if (bGrat)
                continue;
            SPlanReichweite reichweite;
            NimmSegment(*p, dEckeBis, reichweite);
            pRaster->Get().Suche(reichweite, rFolge);
            ordne();
            if (rFolge.empty())
                continue;
        }
        CPunkt richtung;
        if (!p->GetKantenRichtung(richtung))
            continue;
        CPunkt aufpunkt = p->GetPunkt();
        aufpunkt.SetPosition(TRUE);
        const double dUnten = std::max({k.GetHoehe(), p->GetHoehe(), dAb}) + tol;
        const double dOben = p->GetSegmentOben();
        const BOOL bSenkrecht = IstWand(*pSeite1) && IstWand(*pSeite2);
        for (size_t f = 0; f < 2 * rFolge.size(); ++f)
        {
            const size_t j = rFolge[f / 2];
            const BOOL bStufe = f % 2 == 1;
            // Each side's face, then the step wall above its lower slope. Without bAmGiebel, a line in
            // a gable's wall splits only a lower slope, which the gable's wall cuts in a level line below
            // its step wall (left to a step back, the slope's face would run on under the gable), and
            // the step wall above it: above its foot, no rule of that wall meets the line. Only such a
            // line and a hip run into a step wall, and a hip into nothing else.
            const CEbenenKnoten* pFlaeche = bStufe ? ring[j].pStufe : ring[j].pEbene;
            if (pFlaeche == nullptr || (bStufe && !bImGiebel && !bGrat) || (!bStufe && bGrat) ||
                (!bStufe && bImGiebel && !bAmGiebel && !std::isfinite(ring[j].dOben)))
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
            // A lower slope is the face up to its step wall's foot, and only as long as the line of
            // its far corner has not risen into the step wall of the side beyond; the step wall is the
            // face from its foot up to the slope above it.
            const BOOL bUntereSchraege = !bStufe && std::isfinite(ring[j].dOben);
            const double dFlaecheOben = bStufe ? pFlaeche->GetObereHoehe() : ring[j].dOben;
            // A line that reaches a lower slope at its step wall's foot where its segment ends, and
            // rises on from there in a wall of that plane facing the other way, runs into the face
            // there: from the foot up the two walls run back over each other. The far corner's line
            // bounds the slope's face up to that foot, also where it runs in the wall of the side beyond.
            const BOOL bInGegenwand = bUntereSchraege && std::fabs(x.z - ring[j].dOben) < tol &&
                                      SteigtInGegenwand(*p, ring[j].pStufe, x);
            // The line passes through the face's plane also where it changes its planes, at the top of
            // the segment (at the foot of a step wall it comes to, say): the segment above starts on
            // that plane, beyond the search. Not where it rises straight up between two walls, whose
            // rules take what meets it at their top; and only from the driver's second run on: in the
            // first such a split lets roofs close that leave a gap elsewhere, where no roof closed
            // before and a later run closes the sound one.
            const BOOL bAmGelenk = !(x.z < dOben - tol) && !bInGegenwand;
            if (!(x.z > dUnten && (x.z < dOben + tol || bInGegenwand)) ||
                (bAmGelenk && (bSenkrecht || !bAnFirsten)) || !(x.z > pFlaeche->GetStartHoehe() + tol) ||
                !(x.z < dFlaecheOben + (bStufe ? -tol : tol)) ||
                (bUntereSchraege && !bInGegenwand && !(x.z < ring[(j + 1) % n].dOben + tol)) ||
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
            // The far corner's line is met on the face up to that corner, not at the corner itself,
            // nor at the foot of a step wall: the wall's rules take the lines meeting there, as the
            // gables' rules take that line's meeting with one in a gable's wall without bAmGiebel.
            const BOOL bAmFuss = std::fabs(x.z - ring[j].dOben) < tol;
            const double dBis = pNaechstes->GetHoehe() > x.z - tol || bAmFuss || (bImGiebel && !bAmGiebel)
                                    ? dLaenge - tol
                                    : dLaenge + tol;
            // The line of the near corner beside a gable runs in the gable's wall too: where the
            // corner's left side has its wall in that plane, facing the other way, the two lines meet
            // in the plane they share, and neither meets the other's face at its far corner's line.
            const CEbenenKnoten* pNahGiebel = GiebelWand(*q->GetVorheriges()->GetProfil());
            const double dVon =
                t < tol && pNahGiebel && EineWandGegenueber(*pSeite1, *pNahGiebel, x) ? -tol : tol;
            if (!(t > dVon && t < dBis))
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

// Whether the corner at ring[i] is one of the two inner corners of a notch whose three walls are
// gables: both corners turn right between two gables, on the notch's bottom wall.
BOOL InKerbeZwischenGiebeln(const std::vector<SFlaeche>& ring, size_t i)
{
    const size_t n = ring.size();
    const auto seite = [&](size_t j) { return ring[(j + n) % n].pK->GetProfil(); };
    const auto innen = [&](size_t j)
    {
        const CPunkt& a = seite(j + n - 1)->GetRichtung();
        const CPunkt& b = seite(j)->GetRichtung();
        return GiebelWand(*seite(j + n - 1)) && GiebelWand(*seite(j)) && a.x * b.y - a.y * b.x < -GeoEps();
    };
    return innen(i) && (innen(i + 1) || innen(i + n - 1));
}
} // namespace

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

namespace
{
// For an event below a plain corner node on the line it rose along, down through plain chain nodes
// from their lower nodes: that line cut at the event, the node there; null where the event lies
// elsewhere.
CDachKnoten* AufEigenerLinieDarunter(CDachKnoten& ecke, const CPunkt& p)
{
    const double tol = GeoEps();
    const auto glied = [](const CDachKnoten& k)
    {
        return k.GetTyp() == CDachKnoten::Gewoehnlich &&
               !k.HatBit(CDachKnoten::BitStart | CDachKnoten::BitMarkiert);
    };
    if (!glied(ecke) || ecke.GetOben() || !(p.z < ecke.GetHoehe() - tol))
        return nullptr;
    CDachKnoten* pOben = &ecke;
    for (CDachKnoten* pUnten = ecke.GetLinkA();
         pUnten && pUnten == pOben->GetLinkB() && pUnten->GetOben() == pOben; pUnten = pUnten->GetLinkA())
    {
        if (p.z > pUnten->GetHoehe() + tol)
        {
            CDachKnoten* pTeil = pUnten->TeileAnPunkt(p);
            return pTeil == pUnten || pTeil == &ecke ? nullptr : pTeil;
        }
        if (!glied(*pUnten))
            return nullptr;
        pOben = pUnten;
    }
    return nullptr;
}
} // namespace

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
    // An event below the corner on the line it rose along: the corner goes back down that line to
    // the event. Its chain turned back down from the corner would run over the same line again.
    if (CDachKnoten* pAufLinie = pEcke ? AufEigenerLinieDarunter(*pEcke, p) : nullptr)
    {
        CDachKnoten::LoescheKette(pC);
        for (CDachKnoten* pWeg = pEcke; pWeg != pAufLinie;)
        {
            CDachKnoten* pDarunter = pWeg->GetLinkA();
            pWeg->LoescheEinzeln();
            pWeg = pDarunter;
        }
        pK->SetKnoten(pAufLinie);
        return pAufLinie;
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

namespace
{
// The lower slope of a side with a step wall, the face up to the wall's foot.
void UntereSchraege(const CEbenenProfil& profil, SFlaeche& rFlaeche)
{
    const CEbenenKnoten* pWand = profil.GetAeltestes();
    const CEbenenKnoten* pDach = pWand ? pWand->GetVorheriges() : nullptr;
    const CEbenenKnoten* pStufe = pDach ? pDach->GetVorheriges() : nullptr;
    if (pStufe && pWand->IstSenkrecht() && !pDach->IstSenkrecht())
    {
        rFlaeche.pEbene = pDach;
        rFlaeche.dOben = pStufe->GetStartHoehe();
        if (IstWand(*pStufe))
            rFlaeche.pStufe = pStufe;
    }
}
} // namespace

BOOL CStepEngine::SucheTeilung(double dBis, STeilung& rTeilung) const
{
    // Gables and walls with steps meet by the rules of their walls, which take events below the
    // level and the ring as a whole: in a ring with any of them only a line between two sloped
    // planes that runs into the face of a side of one sloped plane, or into the lower slope of a
    // side with a step wall up to the wall's foot, and a line in a gable's wall or a hip that runs
    // into a step wall above its foot, splits it, beyond the rules of those walls; left to a step
    // back, the line would run on under that face and the faces fold.
    // Where the roof did not close so, only such a line that runs into the wall of a gable splits
    // it: the gable's face bounds the faces of both rings there; where that gave no sound roof
    // either, also one that runs into the face of a side of one sloped plane or the lower slope of
    // a side with a step wall, at their ridge too (TeileAnSchraegen): where that ridge lies at the
    // wall's foot, the first run's level lines do not meet the line there. In a ring of single
    // slopes and gables alone no rules of other walls meet the lines: from the first run on, a line
    // that runs into the wall of a gable splits it as well as one that runs into a sloped face, and
    // so does the line of a corner beside a gable, rising in the gable's wall (straight up between
    // two gables); left to a step back, each folds the faces or gives them other shapes.
    std::vector<SFlaeche> ring;
    ring.reserve(static_cast<size_t>(m_nAnzahl));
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
    // The targets beyond the sides' single sloped planes: in the later runs of a ring with walls
    // with steps only the gables' walls, and in the last of them also the lower slopes; in a ring of
    // single slopes and gables the gables' walls; in the first run of a ring with walls with steps
    // the lower slopes.
    const BOOL bSpaeter = !bSchlicht && m_bAnFirsten;
    const BOOL bGiebelWaende = bSpaeter || bSchlichtOderGiebel;
    const BOOL bUntereSchraegen = !bSchlicht && (m_bAnSchraegen || !bGiebelWaende);
    for (SFlaeche& flaeche : ring)
    {
        const CEbenenProfil& profil = *flaeche.pK->GetProfil();
        if ((bSpaeter && !m_bAnSchraegen) || (bGiebelWaende && flaeche.pEbene == nullptr))
            flaeche.pEbene = GiebelWand(profil);
        if (bUntereSchraegen && flaeche.pEbene == nullptr)
            UntereSchraege(profil, flaeche);
    }
    // A line that meets a lower slope at its step wall's foot splits the ring only where no other
    // line splits it: the splits of the other lines, below or above, come first.
    const auto amFuss = [&](const CStepKnoten* pSeite, const CPunkt& punkt)
    {
        const auto flaeche =
            std::find_if(ring.begin(), ring.end(), [&](const SFlaeche& f) { return f.pK == pSeite; });
        return flaeche != ring.end() && std::fabs(punkt.z - flaeche->dOben) < GeoEps();
    };
    // A split within the tolerance below the level still comes: the event that came first lay
    // within the tolerance above it.
    const double dAb = m_dEbene - 2 * GeoEps();
    // In a ring of single slopes a line meets a face only within the reaches of both up to their
    // first events and dBis, where the face lies between its corners' lines: the grid of the faces'
    // reaches gives the few that can take the line. The rules of gables and walls with steps reach
    // farther: those rings test every face, as do small rings, where that costs less than the grid.
    std::optional<CRasterBeiBedarf> raster;
    if (bSchlicht && ring.size() >= kRasterAb)
        raster.emplace(ring, dBis, dAb);
    BOOL bGefunden = FALSE;
    bool bGefundenAmFuss = false;
    std::vector<size_t> folge;
    for (size_t i = 0; ring.size() >= 4 && i < ring.size(); ++i)
    {
        CStepKnoten* pSeite = nullptr;
        CPunkt punkt;
        if (!LaeuftInFremdeFlaeche(ring, i, dAb, m_bAnFirsten,
                                   bSchlichtOderGiebel || InKerbeZwischenGiebeln(ring, i),
                                   raster ? &*raster : nullptr, dBis, folge, pSeite, punkt))
            continue;
        const bool bAmFuss = amFuss(pSeite, punkt);
        if (!bGefunden || (bGefundenAmFuss && !bAmFuss) ||
            (bGefundenAmFuss == bAmFuss && punkt.z < rTeilung.punkt.z))
        {
            rTeilung = {ring[i].pK, pSeite, punkt};
            bGefunden = TRUE;
            bGefundenAmFuss = bAmFuss;
        }
    }
    return bGefunden;
}

void CStepEngine::Teile(const STeilung& teilung)
{
    CStepKnoten* pEcke = teilung.pEcke;
    CStepKnoten* pSeite = teilung.pSeite;
    // A split at the lower slope of a side with a step wall leaves raised corners whose lines run
    // down through the eaves corners beside them: the corners of both rings meet such an eaves
    // corner above the foot their chains share.
    const CEbenenProfil& seite = *pSeite->GetProfil();
    const BOOL bUntereSchraege = !m_bAnFirsten && !EinzigeDachebene(seite) && !GiebelWand(seite);
    CStepKnoten* pK = m_pRing;
    for (int i = 0; bUntereSchraege && i < m_nAnzahl; ++i, pK = pK->GetNaechstes())
        pK->SetzeBit(CStepKnoten::BitUeberFussNachTeilung);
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
    if (bUntereSchraege)
        pNeu->SetzeBit(CStepKnoten::BitUeberFussNachTeilung);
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

namespace
{
// Whether the segment of the chain up from the node runs between planes of one direction.
BOOL ZwischenEbenenEinerRichtung(const CDachKnoten& knoten)
{
    const CEbenenKnoten* pSeite1 = knoten.GetSeite1();
    const CEbenenKnoten* pSeite2 = knoten.GetSeite2();
    return !pSeite1 || !pSeite2 || pSeite1->GetNormale().IsParallel(pSeite2->GetNormale());
}
} // namespace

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
        // Between sides in line the corner goes where its line would rise between planes of one
        // direction: at the chain's foot, or at the corner's own height, which for a corner above the
        // eaves may lie in another band (the plane of one side's wall, say, that the other side's wall
        // shares there). A corner a split left rises from the split point: the foot of its chain, the
        // two sides' eaves, lies below where its line starts.
        const CDachKnoten* pAnEcke = pKette;
        for (const CDachKnoten* p = pKette; p; p = p->GetOben())
            if (p->GetHoehe() < pK->GetHoehe() + GeoEps())
                pAnEcke = p;
        if (nCode == 1 && ((!AmTeilungspunkt(*pK) && ZwischenEbenenEinerRichtung(*pKette)) ||
                           ZwischenEbenenEinerRichtung(*pAnEcke)))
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
        // passes through it, or between its compounds' sloped planes where an event left it in
        // front of their walls; else it is connected through the walls beside it.
        const auto traegt = [&](CDachKnoten* p) { return p && p->SucheAufKette(pK->GetPunkt(), pSegment); };
        CDachKnoten* pUeber = nullptr;
        pK->BerechneKetteUeberGiebel(pUeber);
        if (!traegt(pUeber))
        {
            CDachKnoten::LoescheKette(pUeber);
            pK->BerechneHangKette(pUeber, &wartend);
        }
        if (traegt(pUeber))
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

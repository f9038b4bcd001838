// The step engine's steps back: walls of one plane facing opposite ways, reopening closed corners.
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
#include <set>

using namespace stepengine;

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
BOOL SchliesstHinterLauf(const CDachKnoten* pGipfel, const CEbenenProfil* pLetzteSeite,
                         const CPunkt& ereignis)
{
    const CEbenenKnoten* pSeite1 = pGipfel->GetSeitenEbene(1);
    const CEbenenKnoten* pSeite2 = pGipfel->GetSeitenEbene(2);
    if (pSeite1 == nullptr || pSeite2 == nullptr || pSeite1->GetProfil() != pLetzteSeite ||
        pSeite2->GetProfil() == pLetzteSeite || !pSeite1->GetNormale().IsParallel(pSeite2->GetNormale()))
        return FALSE;
    return (ereignis - pGipfel->GetPunkt()).Skalarprodukt(pLetzteSeite->GetRichtung()) > GeoEps();
}

// Whether the corner's line runs, above the height e, in a plane of a side outside the stretch of
// the ring from the side on its left, a sloped one, to its own: where two sides facing the same way
// met, the one before took the stretch of both, and the line of the corner after them rose between
// that side's planes and its own; a step back below that height has brought the corner between the
// two back.
BOOL SteigtNebenEntfernterSeite(const CStepKnoten& k, double e)
{
    const CEbenenProfil* pLinks = k.GetVorheriges()->GetProfil();
    if (pLinks == nullptr || pLinks->GetArt() == CEbenenProfil::Giebel)
        return FALSE;
    for (const CDachKnoten* p = k.GetKette(); p; p = p->GetOben())
    {
        const CEbenenProfil* pSeite = p->GetSeitenProfil(1);
        const double dBis = p->GetOben() ? p->GetOben()->GetHoehe() : kHoeheOben;
        if (dBis > e + GeoEps() && pSeite && !ImRing(pLinks, k.GetProfil(), pSeite))
            return TRUE;
    }
    return FALSE;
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
        CStepKnoten* pNaechstes = pK->GetNaechstes();
        if (pNaechstes->GetKette() == nullptr)
            StarteKante(pNaechstes);
        else if (!m_bAnFirsten && SteigtNebenEntfernterSeite(*pNaechstes, e))
        {
            // Its line rises anew from the height stepped back to, between the sides beside it now
            // (in the driver's second run, that loses plans).
            CDachKnoten* pUnten = pNaechstes->LoeseObereKnoten();
            CDachKnoten* pOben = nullptr;
            CDachKnoten::Beschneide(kHoeheUnten, e, pUnten, pOben);
            pNaechstes->SetzeObereKnoten(pUnten);
            KetteAbHoehe(pNaechstes, pOben, e);
        }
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

// For the closed corner of the step node opened down to the height dBis: where the next node is of
// the same side and its corner is a plain node above dBis on the line of another side, which rose to
// it from below (the left side that ended where the corner closed between walls of one plane facing
// opposite ways), that side; else null.
CEbenenProfil* LinkeSeiteZurueck(const CStepKnoten& k, double dBis)
{
    const CStepKnoten* pNaechstes = k.GetNaechstes();
    const CDachKnoten* pKnoten = pNaechstes->GetEckKnoten();
    const CDachKnoten* pUnten = pKnoten ? pKnoten->GetLinkA() : nullptr;
    if (pNaechstes == &k || pNaechstes->GetProfil() != k.GetProfil() || pUnten == nullptr ||
        pKnoten->GetTyp() != CDachKnoten::Gewoehnlich || !(pKnoten->GetHoehe() > dBis + GeoEps()) ||
        pUnten->GetOben() != pKnoten)
        return nullptr;
    CEbenenProfil* pSeite = pUnten->GetSeitenProfil(2);
    return pSeite != k.GetProfil() ? pSeite : nullptr;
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
    // Where the corner closed so and its left side ended instead, the next corner, of this corner's
    // own side, rose on from the left side's line, at the node it holds there. Opened below that
    // node, the left side comes back, rising from its line at the height stepped back to.
    CEbenenProfil* pLinksZurueck = bUebernommen ? nullptr : LinkeSeiteZurueck(*pK, dBis);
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
    if (pLinksZurueck)
    {
        pNaechstes->SetzeObereKnoten(nullptr);
        pNaechstes->SetKnoten(nullptr);
        CDachKnoten* pLinie = OeffneAbwaerts(pKreuzung, dBis, m_bAnFirsten);
        Entferne(pNaechstes);
        if (pLinie)
        {
            CStepKnoten* pNeu = NeuerStepKnoten(pLinksZurueck, pLinie, nullptr);
            if (bBesuche)
                StarteKante(pNeu);
        }
    }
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

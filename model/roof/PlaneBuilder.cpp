#include "model/roof/PlaneBuilder.h"

#include "core/Assertion.h"
#include "core/SwallowExceptions.h"
#include "geometry/GeoSet.h"
#include "geometry/GeoSetIndex.h"
#include "geometry/Parameter.h"
#include "geometry/solids/MultiPlane.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenProfil.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// Node types of marked chains and branch nodes, as the roof graph numbers them.
constexpr int kKettenStart = 5;
constexpr int kKettenStartGegen = 6;
constexpr int kKettenMitte = 8;
constexpr int kAbzweig = 10;
constexpr int kAbzweigVonAbzweig = 12;

BOOL IstSenkrecht(const CEbenenKnoten* pEbene)
{
    return std::fabs(pEbene->GetNormale().z) < GeoEps2();
}

// A vertical plane, or the lowest plane of a sloped plane's profile: the wall under the eaves.
CEbenenKnoten* Wandebene(CEbenenKnoten* pEbene)
{
    return pEbene == nullptr || IstSenkrecht(pEbene) ? pEbene : pEbene->GetProfil()->GetAeltestes();
}

BOOL IstAbzweig(const CDachKnoten* pKnoten)
{
    return pKnoten->GetTyp() >= kAbzweig;
}

// For a branch node the node below it that holds its planes, going down the given link; any
// other node holds its own.
CDachKnoten* PlanenKnoten(CDachKnoten* pKnoten, int nAbzweigTyp, BOOL bLinkB)
{
    if (pKnoten == nullptr || pKnoten->GetTyp() != nAbzweigTyp)
        return pKnoten;
    while (pKnoten->GetSeite1() == nullptr && pKnoten->GetSeite2() == nullptr)
    {
        CDachKnoten* pUnten = bLinkB ? pKnoten->GetLinkB() : pKnoten->GetLinkA();
        if (pUnten == nullptr)
            break;
        pKnoten = pUnten;
    }
    return pKnoten;
}

// The start node of the profile for the eaves: the node holding the planes of any branch node.
CDachKnoten* TraufKnoten(const CEbenenProfil* pProfil)
{
    CDachKnoten* pKnoten = pProfil->GetStartKnoten();
    if (pKnoten && IstAbzweig(pKnoten))
        return PlanenKnoten(pKnoten, pKnoten->GetTyp(), pKnoten->GetTyp() != kAbzweig);
    return pKnoten;
}

// Whether the line down link a from the node reaches the eaves at the node given.
BOOL FuehrtAbwaertsZu(const CDachKnoten* pKnoten, const CDachKnoten* pTraufe)
{
    std::set<const CDachKnoten*> gesehen;
    for (; pKnoten && gesehen.insert(pKnoten).second; pKnoten = pKnoten->GetLinkA())
        if (pKnoten == pTraufe || pKnoten->GetTyp() == CDachKnoten::Traufknoten)
            return pKnoten == pTraufe;
    return FALSE;
}

// Whether the point lies in one of the profile's planes, walls and steps included: the walk round
// the profile goes round the faces behind them too, also where the open mode builds no wall.
BOOL LiegtInFlaeche(const CEbenenProfil* pProfil, const CPunkt& punkt)
{
    for (const CEbenenKnoten* pEbene = pProfil->GetAeltestes(); pEbene; pEbene = pEbene->GetVorheriges())
        if (pEbene->GetEbene() && pEbene->GetEbene()->Enthaelt(punkt))
            return TRUE;
    return FALSE;
}

CEbenenProfil* ProfilVon(const CEbenenKnoten* pEbene)
{
    return pEbene ? pEbene->GetProfil() : nullptr;
}

// The end of a marked chain: from a node of type 4 to 9, up while the types stay within them.
CDachKnoten* KettenEnde(CDachKnoten* pKnoten)
{
    const auto markiert = [](const CDachKnoten* p)
    { return p->GetTyp() >= CDachKnoten::SpaeterMarkiert && p->GetTyp() <= CDachKnoten::Traufknoten; };
    if (!markiert(pKnoten))
        return nullptr;
    while (pKnoten->GetOben() && markiert(pKnoten->GetOben()))
        pKnoten = pKnoten->GetOben();
    return pKnoten;
}

// For the start node of the first insert of a run, the node where the run starts on the line of
// its corner: the top of the marked chain up from the eaves node of the profile after the run.
// Below it that line still bounds the face of the side before the run. Null for any other node.
CDachKnoten* EinsatzSchnitt(const CDachKnoten* pKnoten)
{
    const CEbenenProfil* pEinsatz = ProfilVon(pKnoten->GetSeite2());
    const CEbenenProfil* pVorher = ProfilVon(pKnoten->GetSeite1());
    if (pEinsatz == nullptr || pEinsatz->GetArt() != CEbenenProfil::Einsatz ||
        pEinsatz->GetStartKnoten() != pKnoten || pVorher == nullptr ||
        pVorher->GetArt() == CEbenenProfil::Einsatz)
        return nullptr;
    CDachKnoten* pTraufe = TraufKnoten(pEinsatz->GetNaechstes(TRUE));
    CDachKnoten* pSchnitt = pTraufe ? KettenEnde(pTraufe) : nullptr;
    return pSchnitt && pSchnitt->GetPunkt() == pKnoten->GetPunkt() ? pSchnitt : nullptr;
}
} // namespace

CPlaneBuilder::CPlaneBuilder(CAusmittlung& ausmittlung) : m_pAusmittlung(&ausmittlung) {}

CPlaneBuilder::~CPlaneBuilder() = default;

int CPlaneBuilder::Baue(CMultiPlane* pZiel, int nModus)
{
    m_pZiel = pZiel;
    m_nModus = nModus;
    m_nFlaechen = 0;
    const int nVorher = pZiel ? pZiel->GetAnzahlFlaechen() : 0;
    BOOL bVollstaendig = TRUE;
    CEbenenProfil* pKopf = m_pAusmittlung->GetErstesProfil();
    for (CEbenenProfil* pProfil = pKopf; pProfil;)
    {
        CDachKnoten* pStart = pProfil->GetStartKnoten();
        if (pStart == nullptr)
        {
            bVollstaendig = FALSE;
            break;
        }
        if (pStart->GetOben())
            m_profile.push_back(pProfil);
        pProfil = pProfil->GetNaechstes(FALSE);
        if (pProfil == pKopf)
            break;
    }
    if (bVollstaendig && pKopf)
    {
        // Each face asks the body's set for its corners and sides, a few for each point of the roof
        // graph: one index over all the faces finds their shared corners and reverse edges by hash.
        std::optional<CGeoSetIndex> index;
        if (CGeoSet* pSet = pZiel ? pZiel->GetGeoSet() : nullptr)
            index.emplace(*pSet,
                          4 * static_cast<int>(m_pAusmittlung->GetPunktMenge().GetPunktSet().GetAnzahl()));
        if (!m_profile.empty())
            BaueProfile();
        else
            BaueAlle();
    }
    m_profile.clear();
    m_kette.clear();
    m_uebrig.clear();
    m_gebaut.clear();
    m_bWiederholt = FALSE;
    m_reserve.clear();
    LoescheKanten();
    TAM_ASSERT(!bVollstaendig || !pZiel || pZiel->GetAnzahlFlaechen() - nVorher >= m_nFlaechen,
               "every boundary the roof's faces were counted for gave the body a face");
    return bVollstaendig ? m_nFlaechen : 0;
}

void CPlaneBuilder::BaueAlle()
{
    LoescheKanten();
    // A walk the kernel cannot finish ends with the faces found so far; the solver's checks of
    // the finished body judge what is missing.
    SwallowExceptions(
        [&]
        {
            BOOL bHinzu = FALSE;
            CEbenenProfil* pKopf = m_pAusmittlung->GetErstesProfil();
            for (CEbenenProfil* pProfil = pKopf; pProfil;)
            {
                bHinzu = TraufKanten(pProfil) || bHinzu;
                pProfil = pProfil->GetNaechstes(FALSE);
                if (pProfil == pKopf)
                    break;
            }
            if (bHinzu)
            {
                BaueFlaechen();
                VerarbeiteReserve();
            }
        },
        "CPlaneBuilder::BaueAlle");
    LoescheKanten();
}

void CPlaneBuilder::BaueProfile()
{
    const std::vector<CEbenenProfil*> profile = m_profile;
    const int nVorher = m_pZiel ? m_pZiel->GetAnzahlFlaechen() : 0;
    BaueProfileEinmal();
    if (!m_uebrig.empty() && m_pZiel)
    {
        // Edges that no face took may be the notch of a face that an earlier batch closed across
        // it: the faces are built again with them at hand from the start.
        while (m_pZiel->GetAnzahlFlaechen() > nVorher)
            m_pZiel->RemoveFlaecheAt(m_pZiel->GetAnzahlFlaechen());
        m_nFlaechen = 0;
        m_reserve.clear();
        m_profile = profile;
        m_bWiederholt = TRUE;
        BaueProfileEinmal();
        // Those the walks gave again for a face built with the first ones are no loss.
        std::erase_if(m_uebrig, [this](const std::unique_ptr<CMittlungsKante>& pKante)
                      { return m_gebaut.count(Schluessel(*pKante)) != 0; });
    }
    WarneUebrige();
    VerarbeiteReserve();
    LoescheKanten();
}

void CPlaneBuilder::BaueProfileEinmal()
{
    LoescheKanten();
    while (!m_profile.empty())
    {
        CEbenenProfil* pQ = m_profile.back();
        const CEbenenProfil* pFlaeche = pQ;
        m_profile.pop_back();
        LoescheKanten();
        BOOL bHinzu = FALSE;
        // A walk the kernel cannot finish ends with the faces found so far.
        SwallowExceptions(
            [&]
            {
                CEbenenProfil* pR = KantenAufwaerts(pQ, bHinzu);
                if (pR == nullptr || pQ->GetArt() == CEbenenProfil::Einsatz)
                    return;
                // Round the eaves to where the walk came down, and down every chain that starts
                // at a corner on the way.
                for (;;)
                {
                    bHinzu = TraufKanten(pQ) || bHinzu;
                    pQ = pQ->GetNaechstes(FALSE);
                    if (pQ == pR)
                        break;
                    // An insert has no eaves; its face is walked from its own start.
                    if (pQ->GetArt() == CEbenenProfil::Einsatz)
                        continue;
                    const CDachKnoten* pStart = TraufKnoten(pQ);
                    if (pStart && pStart->GetTyp() == CDachKnoten::Traufknoten)
                    {
                        KantenZurInnerenEcke(pQ, pFlaeche, bHinzu);
                        continue;
                    }
                    pQ = KantenAbwaerts(pQ, bHinzu);
                    if (pQ == nullptr)
                        break;
                    std::erase(m_profile, pQ);
                }
            },
            "CPlaneBuilder::BaueProfile");
        if (bHinzu)
        {
            NimmUebrige();
            BaueFlaechen(&m_uebrig);
        }
    }
    LoescheKanten();
}

BOOL CPlaneBuilder::NeueKante(const CDachKnoten* pO, const CDachKnoten* pT)
{
    CObjPunkt* pVon = pO->GetPunktObjekt();
    CObjPunkt* pBis = pT->GetPunktObjekt();
    if (pVon == nullptr || pBis == nullptr || *pVon == *pBis)
        return FALSE;
    CEbenenKnoten* pEbene = pT == pO->GetOben() ? pO->GetSeite1() : pT->GetSeite2();
    if (m_nModus == Offen && (pEbene == nullptr || IstSenkrecht(pEbene)))
        return FALSE;
    auto pKante = std::make_unique<CMittlungsKante>(pVon, pBis, pEbene);
    if (pEbene == nullptr)
        m_kanten.insert(m_kanten.begin(), std::move(pKante));
    else if (!m_kanten.empty() && m_kanten.back()->HebtAuf(*pKante))
    {
        // The two run back over each other: both move to the front, where the edges without plane
        // stand.
        std::unique_ptr<CMittlungsKante> pLetzte = std::move(m_kanten.back());
        m_kanten.pop_back();
        m_kanten.insert(m_kanten.begin(), std::move(pLetzte));
        m_kanten.insert(m_kanten.begin(), std::move(pKante));
    }
    else
        m_kanten.push_back(std::move(pKante));
    return m_nModus == Geschlossen || pEbene != nullptr;
}

CEbenenProfil* CPlaneBuilder::KantenAufwaerts(CEbenenProfil* pQ, BOOL& bHinzu)
{
    CDachKnoten* pN = pQ->GetStartKnoten();
    pN = PlanenKnoten(pN, kAbzweigVonAbzweig, TRUE);
    while (pN)
    {
        CDachKnoten* pU = pN->GetOben();
        if (pU == nullptr)
            return nullptr;
        bHinzu = NeueKante(pU, pN) || bHinzu;
        const int nTyp = pU->GetTyp();
        const BOOL bVerzweigung = nTyp >= CDachKnoten::AlteVerzweigung && nTyp <= CDachKnoten::GeschlosseneEcke;
        if (bVerzweigung && pU->GetLinkB() && pU->GetLinkB() != pN)
        {
            CDachKnoten* pX = pU->GetLinkB();
            bHinzu = NeueKante(pX, pU) || bHinzu;
            return AbwaertsVon(pX, bHinzu);
        }
        if (nTyp == CDachKnoten::Verzweigung)
            return AbwaertsVon(pU, bHinzu);
        // A gable's wall that closes at the top of its own corner lines goes on down the next one.
        if (nTyp == CDachKnoten::GeschlosseneEcke && pQ->GetArt() == CEbenenProfil::Giebel &&
            !pU->GetOben() && pU->GetLinkB() == pN &&
            FuehrtAbwaertsZu(pU->GetLinkA(), TraufKnoten(pQ->GetNaechstes(FALSE))))
            return AbwaertsVon(pU, bHinzu);
        // A closed corner: the face below it is built already.
        if (nTyp == CDachKnoten::GeschlosseneEcke)
            bHinzu = FALSE;
        pN = pU;
    }
    return nullptr;
}

void CPlaneBuilder::KantenZurInnerenEcke(CEbenenProfil* pQ, const CEbenenProfil* pFlaeche, BOOL& bHinzu)
{
    CDachKnoten* pN = PlanenKnoten(pQ->GetStartKnoten(), kAbzweigVonAbzweig, TRUE);
    if (pN == nullptr)
        return;
    CDachKnoten* pStart = pN;
    // Up through plain nodes and junctions reached by link b: the face runs on upwards there.
    const auto laeuftWeiter = [](const CDachKnoten* pU, const CDachKnoten* pVon)
    {
        const int nTyp = pU->GetTyp();
        return nTyp == CDachKnoten::Gewoehnlich ||
               ((nTyp == CDachKnoten::AlteVerzweigung || nTyp == CDachKnoten::Verzweigung) && pU->GetLinkB() == pVon);
    };
    CDachKnoten* pU = pN->GetOben();
    for (; pU && laeuftWeiter(pU, pN); pU = pU->GetOben())
        pN = pU;
    if (pU == nullptr || pU->GetTyp() != CDachKnoten::GeschlosseneEcke || pU->GetOben() ||
        pU->GetLinkB() != pN || !LiegtInFlaeche(pFlaeche, pU->GetPunkt()))
        return;
    for (CDachKnoten* pK = pStart; pK != pU; pK = pK->GetOben())
        bHinzu = NeueKante(pK->GetOben(), pK) || bHinzu;
    AbwaertsVon(pU, bHinzu);
}

CEbenenProfil* CPlaneBuilder::AbwaertsVon(CDachKnoten* pX, BOOL& bHinzu)
{
    // Past an insert's start the walk goes on down the line of its corner to the eaves.
    BOOL bEckLinie = FALSE;
    for (;;)
    {
        CDachKnoten* pY = nullptr;
        switch (pX->GetTyp())
        {
        case CDachKnoten::Gewoehnlich:
        case CDachKnoten::AlteVerzweigung:
        case CDachKnoten::Verzweigung:
        // A closed corner is a junction too; its face is closed, the walk goes on below it.
        case CDachKnoten::GeschlosseneEcke:
        case kKettenStartGegen:
        case kKettenMitte:
        case kAbzweig:
            pY = pX->GetLinkA();
            break;
        case kKettenStart:
            pY = pX->GetLinkB();
            break;
        case CDachKnoten::SpaeterMarkiert:
            if (bEckLinie)
                pY = pX->GetLinkA();
            break;
        case CDachKnoten::Traufknoten:
            pY = EinsatzSchnitt(pX);
            bEckLinie = pY != nullptr;
            break;
        default:
            break;
        }
        if (pY == nullptr)
            return ProfilVon(pX->GetSeite2());
        bHinzu = NeueKante(pY, pX) || bHinzu;
        pX = pY;
    }
}

CEbenenProfil* CPlaneBuilder::KantenAbwaerts(CEbenenProfil* pQ, BOOL& bHinzu)
{
    CDachKnoten* pX = PlanenKnoten(pQ->GetStartKnoten(), kAbzweig, FALSE);
    if (pX == nullptr)
        return nullptr;
    for (; pX->GetOben(); pX = pX->GetOben())
        bHinzu = NeueKante(pX, pX->GetOben()) || bHinzu;
    if (pX->GetTyp() != CDachKnoten::Verzweigung && pX->GetTyp() != CDachKnoten::GeschlosseneEcke)
        return ProfilVon(pX->GetSeite2());
    for (;;)
    {
        CDachKnoten* pY = nullptr;
        const int nTyp = pX->GetTyp();
        if (nTyp == kKettenStartGegen)
            pY = pX->GetLinkA();
        else if (nTyp <= CDachKnoten::GeschlosseneEcke || nTyp == kKettenStart || nTyp == kKettenMitte ||
                 nTyp == kAbzweigVonAbzweig)
            pY = pX->GetLinkB();
        if (pY == nullptr)
            return ProfilVon(pX->GetSeite2());
        bHinzu = NeueKante(pX, pY) || bHinzu;
        pX = pY;
    }
}

BOOL CPlaneBuilder::TraufKanten(CEbenenProfil* pQ)
{
    const int nArt = pQ->GetArt();
    if (nArt == CEbenenProfil::Einsatz || (m_nModus == Offen && nArt == CEbenenProfil::Giebel))
        return FALSE;
    const size_t nVorher = m_kanten.size();
    CDachKnoten* pTraufe = TraufKnoten(pQ);
    if (nArt != CEbenenProfil::Giebel && pTraufe)
    {
        CDachKnoten* pS = pTraufe;
        if (pS->GetTyp() == kKettenStart)
            if (CDachKnoten* pEnde = KettenEnde(pS); pEnde && pEnde->GetSeite2())
                pS = pEnde;
        CEbenenKnoten* pR = Wandebene(pS->GetSeite2());
        const double eps = GeoEps();
        for (CDachKnoten* pNaechster = pS->GetLinkB(); pR && pNaechster; pNaechster = pS->GetLinkB())
        {
            CObjPunkt* p1 = pS->GetPunktObjekt();
            CObjPunkt* p2 = pNaechster->GetPunktObjekt();
            // The eaves of a wall from below everything: the floor closes the wall there.
            const BOOL bBoden = p1 && p2 && std::max(p1->z, p2->z) <= kHoeheUnten + eps;
            if (p1 && p2 && *p1 != *p2 && !bBoden)
            {
                // The roof plane over the wall that holds the eaves segment within its heights.
                const CKante segment(*p1, *p2);
                const double dUnten = std::min(p1->z, p2->z);
                const double dOben = std::max(p1->z, p2->z);
                CEbenenKnoten* pDach = pR->GetVorheriges();
                while (pDach && !(pDach->GetEbene() && pDach->GetEbene()->EnthaeltKante(segment) && dUnten > pDach->GetStartHoehe() - eps &&
                                  dOben < pDach->GetObereHoehe() + eps))
                    pDach = pDach->GetVorheriges();
                if (pDach && (m_nModus == Geschlossen || !IstSenkrecht(pDach)))
                    m_kanten.push_back(std::make_unique<CMittlungsKante>(p1, p2, pDach));
                if (m_nModus == Geschlossen)
                    m_kanten.push_back(std::make_unique<CMittlungsKante>(p2, p1, pR));
            }
            pS = pNaechster;
            if (pS->GetTyp() != CDachKnoten::Traufknoten || pS->HatBit(CDachKnoten::BitStart))
                break;
        }
    }
    if (nArt == CEbenenProfil::Frei)
        SchraegeTraufKante(*pQ);
    if (m_nModus == Geschlossen)
    {
        // The wall runs on under an insert to the side after it.
        CDachKnoten* pNaechste = TraufKnoten(pQ->GetNaechstes(TRUE));
        if (pTraufe && pNaechste && *pTraufe->GetPunktObjekt() != *pNaechste->GetPunktObjekt())
        {
            SenkrechteKante(2, pTraufe);
            SenkrechteKante(1, pNaechste);
        }
    }
    return m_kanten.size() != nVorher;
}

void CPlaneBuilder::SchraegeTraufKante(const CEbenenProfil& profil)
{
    CEbenenKnoten* pDach = profil.GetErsteDachebene();
    CEbenenKnoten* pWand = profil.GetAeltestes();
    const CEbenenProfil* pNaechstes = profil.GetNaechstes(TRUE);
    if (!pDach || !pWand || !pNaechstes || !IstSenkrecht(pWand))
        return;
    const CDachKnoten* pA = TraufEcke(profil.GetStartKnoten(), *pDach->GetEbene());
    const CDachKnoten* pB = TraufEcke(pNaechstes->GetStartKnoten(), *pDach->GetEbene());
    if (!pA || !pB)
        return;
    CObjPunkt* a = pA->GetPunktObjekt();
    CObjPunkt* b = pB->GetPunktObjekt();
    // A plane that comes down to its wall meets its neighbours' planes at the wall's ends; one that
    // falls below them there, below its eaves, roofs nothing over the wall.
    const double eps = GeoEps();
    const auto nichtUnter = [eps](const CPunkt& p, const CEbenenProfil* pNachbar)
    {
        const CEbenenKnoten* pEbene = pNachbar ? pNachbar->GetErsteDachebene() : nullptr;
        if (pEbene == nullptr)
            return true;
        const CPunkt& n = pEbene->GetNormale();
        return p.z > (pEbene->GetEbene()->GetD() - n.x * p.x - n.y * p.y) / n.z - eps;
    };
    const CEbene& wand = *pWand->GetEbene();
    if (*a == *b || std::fabs(a->z - b->z) < eps || !wand.Enthaelt(*a) || !wand.Enthaelt(*b) ||
        !nichtUnter(*a, profil.GetVorheriges(TRUE)) || !nichtUnter(*b, pNaechstes))
        return;
    m_kanten.push_back(std::make_unique<CMittlungsKante>(a, b, pDach));
    if (m_nModus == Geschlossen)
        m_kanten.push_back(std::make_unique<CMittlungsKante>(b, a, pWand));
}

void CPlaneBuilder::SenkrechteKante(int nSeite, CDachKnoten* pN)
{
    if (m_nModus != Geschlossen || IstAbzweig(pN) || !(pN->GetHoehe() > kHoeheUnten))
        return;
    CPunkt fuss = *pN->GetPunktObjekt();
    fuss.z = kHoeheUnten;
    CObjPunkt* pFuss = m_pAusmittlung->GetPunktObjekt(fuss);
    CEbenenKnoten* pEbene = Wandebene(nSeite == 1 ? pN->GetSeite1() : pN->GetSeite2());
    if (nSeite == 1)
        m_kanten.push_back(std::make_unique<CMittlungsKante>(pFuss, pN->GetPunktObjekt(), pEbene));
    else
        m_kanten.push_back(std::make_unique<CMittlungsKante>(pN->GetPunktObjekt(), pFuss, pEbene));
}

void CPlaneBuilder::NimmUebrige()
{
    for (std::unique_ptr<CMittlungsKante>& pUebrig : m_uebrig)
    {
        const CEbenenKnoten* pEbene = pUebrig->GetEbenenKnoten();
        const auto inEbene = [&](const std::unique_ptr<CMittlungsKante>& pKante)
        {
            const CEbenenKnoten* pK = pKante->GetEbenenKnoten();
            return pK && pK->GetEbene() && pK->GetEbene()->EnthaeltKante(*pUebrig) &&
                   pK->GetNormale().Skalarprodukt(pEbene->GetNormale()) > 0.0;
        };
        // At the front, so that the batch's own edges start the boundaries.
        if (std::any_of(m_kanten.begin(), m_kanten.end(), inEbene))
            m_kanten.insert(m_kanten.begin(), std::move(pUebrig));
    }
    std::erase(m_uebrig, nullptr);
}

void CPlaneBuilder::WarneUebrige()
{
    for (const std::unique_ptr<CMittlungsKante>& pKante : m_uebrig)
        m_pAusmittlung->Abbruch(CAusmittlung::WarnungFlaecheOffen,
                                pKante->GetEbenenKnoten()->GetEbene()->GetBesitzer());
    m_uebrig.clear();
}

void CPlaneBuilder::VerarbeiteReserve()
{
    if (m_reserve.empty())
        return;
    LoescheKanten();
    m_kanten.swap(m_reserve);
    BaueFlaechen();
}

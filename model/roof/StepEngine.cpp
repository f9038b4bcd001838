// The step engine's ring of step nodes and its main loop over the events.
#include "model/roof/StepEngine.h"

#include "core/Assertion.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/StepEngineAbfragen.h"
#include "model/roof/StepKnoten.h"

#include <algorithm>
#include <limits>
#include <set>

using namespace stepengine;

namespace
{
BOOL IstTraufKette(const CDachKnoten* pKnoten)
{
    const int nTyp = pKnoten->GetTyp();
    return nTyp >= CDachKnoten::SpaeterMarkiert && nTyp <= CDachKnoten::Traufknoten;
}

// Whether the ring from the entry holds nAnzahl step nodes, each linked to its neighbours both ways.
bool IstStepRing(const CStepKnoten* pEintrag, int nAnzahl)
{
    const CStepKnoten* pK = pEintrag;
    for (int i = 0; i < nAnzahl; ++i, pK = pK->GetNaechstes())
        if (pK == nullptr || (i > 0 && pK == pEintrag) || pK->GetNaechstes()->GetVorheriges() != pK)
            return false;
    return pK == pEintrag;
}
} // namespace

CStepEngine::CStepEngine(CAusmittlung& ausmittlung) : m_ausmittlung(ausmittlung), m_dEbene(kHoeheUnten)
{
    // The events of a roof of plain sloped sides come in order of height, unless two sides run
    // parallel at one pitch: their ridge is a level line that the corners beside it reach at one
    // height, which the steps back take.
    std::vector<const CEbenenKnoten*> ebenen;
    bool bEinzeln = true;
    ausmittlung.SucheProfil(
        [&](CEbenenProfil& profil)
        {
            const CEbenenKnoten* pEbene = EinzigeDachebene(profil);
            bEinzeln = pEbene != nullptr;
            ebenen.push_back(pEbene);
            return !bEinzeln;
        });
    m_bGeordnet = bEinzeln && !ZweiLaufenGleich(ebenen);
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
                // The profiles come in ring order from its head, each once: the ring's first node
                // then reaches the new profile only by its last node's arc, the arc from the last
                // node's profile round to the first one's, so that the search from the first node
                // would put each new node behind the last one after walking the whole ring.
                if (CDachKnoten* pKette = pOben->GetOben())
                {
                    pOben->Abkoppeln(CDachKnoten::Oben, TRUE);
                    NeuerStepKnoten(&profil, pOben, pKette, true);
                }
                return false;
            });
    }
    catch (...)
    {
        // The ring built so far goes; the failure passes on to the driver.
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

CStepKnoten* CStepEngine::NeuerStepKnoten(CEbenenProfil* pProfil, CDachKnoten* pEckKnoten,
                                          CDachKnoten* pKette, bool bAmEnde)
{
    auto* pNeu = new CStepKnoten(bAmEnde ? nullptr : m_pRing, pProfil, pEckKnoten, pKette, FALSE);
    if (bAmEnde && m_pRing)
        pNeu->VerlinkeNach(m_pRing->GetVorheriges());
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
    TAM_ASSERT(IstStepRing(m_pRing, m_nAnzahl), "the step engine's ring holds its count of corners");
    BOOL bGefunden = FALSE;
    do
    {
        KlassifiziereAlle();
        CStepKnoten *pErster = nullptr, *pLetzter = nullptr;
        bGefunden = SucheEreignis(pErster, pLetzter);
        // A line that runs into a face beyond its neighbours below the next event splits the ring.
        STeilung teilung;
        const double dBis =
            bGefunden ? pErster->GetRechts()->z + GeoEps() : std::numeric_limits<double>::infinity();
        if (SucheTeilung(dBis, teilung) && teilung.punkt.z < dBis)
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
    TAM_ASSERT(IstStepRing(m_pRing, m_nAnzahl) &&
                   std::all_of(m_abgelegt.begin(), m_abgelegt.end(),
                               [](const SRing& ring) { return IstStepRing(ring.pEintrag, ring.nAnzahl); }),
               "the step engine's rings hold their counts of corners");
    if (m_nAnzahl == 0)
        VerbindeGipfel();
    return bGefunden;
}

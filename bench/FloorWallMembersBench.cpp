// The member step of the joists and edge joists of a 200 m² joist layer (20 m × 10 m at the
// storey's height, a stairwell of 2.5 m × 1 m), its joists 0.1 × 0.22 distributed at 0.625, an edge
// joist 0.12 × 0.22 on each outer edge and around the stairwell. The step per member as the position
// and the member core run it: the frame from the pattern, the contour (the edge joist's own, the
// joist's standard one), the contour changes with the edge joists' end cuts, and the member cut.
// Beside it the plain member cut of the same members from the same contour, as member_cut_bench
// runs it (linked in, so that its cut runs in the same process too).
#include "BenchSpeicher.h"

#include "geometry/ObjPunkt.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/members/Holz.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/Balken.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Randbalken.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr double kHoehe = 2.8;

// One member: its position, its member and the contour its step gives it.
struct SDeckenHolz
{
    CRefPointer<CBasePosition> position;
    CRefPointer<CHolz> holz;
    CTraegerArray kontur;
};

// The joist layer in the carrier body, with its division, its joists and its edge joists; the
// carrier body is the one the members' steps reach.
class CBalkenlage : public CTraegerUmgebung
{
    // First made and last gone: the store holds the layer's patterns and positions.
    SBenchProjekt m_Projekt;

public:
    CBalkenlage()
    {
        CTraegerUmgebung::Install(this);
        CRefObjectArray<CObjPunkt> umriss;
        for (const CPunkt& p :
             {CPunkt(0, 0, kHoehe), CPunkt(20, 0, kHoehe), CPunkt(20, 10, kHoehe), CPunkt(0, 10, kHoehe)})
            umriss.Add(new CObjPunkt(p));
        CRefPointer<CTraegerFlaeche> pEntwurf(new CTraegerFlaeche);
        pEntwurf->SetPunkte(umriss);
        CRefObjectArray<CObjPunkt> treppe;
        for (const CPunkt& p :
             {CPunkt(8, 4, kHoehe), CPunkt(8, 5, kHoehe), CPunkt(10.5, 5, kHoehe), CPunkt(10.5, 4, kHoehe)})
            treppe.Add(new CObjPunkt(p));
        pEntwurf->AddLochAusPunkten(treppe);
        m_pKoerper->ZuordnenFlaeche(m_pDecke, *pEntwurf, FALSE);
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(m_pDecke);
        m_pFlaeche = pListe->GetAt(pListe->m_nBase);
        m_pFlaeche->SetArt(0, CTraegerFlaeche::kArtBalkenlage);
        m_Flaechen.Add(m_pFlaeche);

        auto* pBalken = new CBalken(TRUE);
        pBalken->SetQuerschnitt(0.1, 0.22);
        m_pTeilung = new CBalkenTeilung(m_pFlaeche, pBalken, 0.625, 0, TRUE);
        const std::unique_ptr<CGesbeFla> pSet(ErzeugeGesbeFla(m_pFlaeche, CGesbeFla::kStufeUebernehmen));
        m_pTeilung->Verteilen(*pSet);
        m_pTeilung->FuelleZwischenPunkten();
        const CTeilungsListe& liste = m_pTeilung->GetPositionen();
        for (POSITION pos = liste.GetHeadPosition(); pos;)
            Nimm(liste.GetNext(pos), balken);
        for (CTraegerKante* pKante : m_pFlaeche->GetTraegerKanten())
        {
            auto* pMuster = new CRandbalken(TRUE);
            pMuster->SetQuerschnitt(0.12, 0.22);
            SetzeGesetzt(pMuster->m_Abstand, 0.12);
            CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pKante, FALSE, m_pFlaeche));
            pPosition->AddToDataBase(FALSE);
            Nimm(pPosition, randbalken);
        }
    }
    ~CBalkenlage() override { CTraegerUmgebung::Install(nullptr); }
    CBalkenlage(const CBalkenlage&) = delete;
    CBalkenlage& operator=(const CBalkenlage&) = delete;

    CTraegerMultiPlane* GetTraegerMultiPlane() const override { return m_pKoerper; }

    // The step of one member into its contour; FALSE when it gets none.
    BOOL Schritt(CBasePosition& position, CTraegerArray& kontur) const
    {
        CHolzMuster& muster = *position.GetMuster();
        if (!position.BerechneRahmen())
            return FALSE;
        if (!muster.GetKontur1(kontur, position, m_Flaechen))
            position.BerechneStandardKontur(kontur, m_Flaechen);
        muster.FilterKonturFlaechen(kontur, position);
        muster.BegradigeKonturFlaechen(kontur, position);
        muster.ModifyKontur(kontur, position);
        return kontur.GetSize() > 0;
    }

    std::vector<std::unique_ptr<SDeckenHolz>> balken;
    std::vector<std::unique_ptr<SDeckenHolz>> randbalken;

private:
    void Nimm(CBasePosition* pPosition, std::vector<std::unique_ptr<SDeckenHolz>>& hoelzer)
    {
        auto& s = *hoelzer.emplace_back(std::make_unique<SDeckenHolz>());
        s.position = pPosition;
        s.holz = new CHolz(pPosition, 0);
        Schritt(*pPosition, s.kontur);
    }

    CRefPointer<CTraegerMultiPlane> m_pKoerper{new CTraegerMultiPlane};
    CRefPointer<CKennungsObject> m_pDecke{new CKennungsObject};
    CTraegerFlaeche* m_pFlaeche = nullptr;
    CTraegerArray m_Flaechen;
    CRefPointer<CBalkenTeilung> m_pTeilung;
};

using Auswahl = std::vector<std::unique_ptr<SDeckenHolz>> CBalkenlage::*;

// The member step of every member of the kind.
void Deckenschritt(benchmark::State& state, Auswahl hoelzer)
{
    CBalkenlage lage;
    CHolzAusmittlung ausmittlung;
    int nKoerper = 0;
    for (auto _ : state)
    {
        nKoerper = 0;
        for (const auto& s : lage.*hoelzer)
        {
            CTraegerArray kontur;
            if (lage.Schritt(*s->position, kontur) && ausmittlung.Ausmitteln(*s->holz, kontur))
                ++nKoerper;
        }
    }
    state.counters["members"] = nKoerper;
    state.SetItemsProcessed(state.iterations() * nKoerper);
}

// The plain member cut of the same members from their contour.
void Deckenschnitt(benchmark::State& state, Auswahl hoelzer)
{
    CBalkenlage lage;
    CHolzAusmittlung ausmittlung;
    int nKoerper = 0;
    for (auto _ : state)
    {
        nKoerper = 0;
        for (const auto& s : lage.*hoelzer)
            if (s->kontur.GetSize() > 0 && ausmittlung.Ausmitteln(*s->holz, s->kontur))
                ++nKoerper;
    }
    state.counters["members"] = nKoerper;
    state.SetItemsProcessed(state.iterations() * nKoerper);
}

void BM_BalkenSchritt(benchmark::State& state)
{
    Deckenschritt(state, &CBalkenlage::balken);
}
BENCHMARK(BM_BalkenSchritt)->Unit(benchmark::kMillisecond);

void BM_BalkenSchnitt(benchmark::State& state)
{
    Deckenschnitt(state, &CBalkenlage::balken);
}
BENCHMARK(BM_BalkenSchnitt)->Unit(benchmark::kMillisecond);

void BM_RandbalkenSchritt(benchmark::State& state)
{
    Deckenschritt(state, &CBalkenlage::randbalken);
}
BENCHMARK(BM_RandbalkenSchritt)->Unit(benchmark::kMillisecond);

void BM_RandbalkenSchnitt(benchmark::State& state)
{
    Deckenschnitt(state, &CBalkenlage::randbalken);
}
BENCHMARK(BM_RandbalkenSchnitt)->Unit(benchmark::kMillisecond);
} // namespace

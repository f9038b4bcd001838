// The timber-frame material list of a two-storey timber-frame house: 40 walls (a 20-sided ground
// plan of 2.5 m sides on each storey, every wall's carrier plane filed under it) with 500 members
// (studs 0.06 × 0.12, bottom and head plates 0.06 × 0.12 and nogs on them), and two joist floors of
// 40 joists 0.1 × 0.22 each on their carrier planes. The wall list by project (Preview's file text,
// one member a line) and the floor list of both floors, each beside the reference in the same run:
// one walk over the store's members (CTypIter), which every collection of the list repeats per kind.
#include "BenchSpeicher.h"
#include "BenchSprache.h"

#include "core/iter/SimpleIter.h"
#include "dialogs/lists/HrbListeBloecke.h"
#include "dialogs/lists/HrbListeInhalt.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "platform/res/Library.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int kSeiten = 20;
constexpr double kSeitenLaenge = 2.5;
constexpr int kWandHoelzer = 500;
constexpr int kBalken = 40;

// A position of the kind on its carrier plane, as the divisions make them.
class CListenPosition : public CBasePosition
{
public:
    CListenPosition(UINT nArt, CTraegerFlaeche* pFlaeche) : m_nArt(nArt), m_pFlaeche(pFlaeche)
    {
        SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    }
    UINT GetNameID() const override { return m_nArt; }
    CTraegerFlaeche* GetTraegerFlaeche() const override { return m_pFlaeche; }

private:
    UINT m_nArt;
    CPtr<CTraegerFlaeche> m_pFlaeche;
};

// The box from the origin to (length, width, height) along the world axes.
CRefPointer<CHolzMultiPlane> Kiste(double dLaenge, double dBreite, double dHoehe)
{
    const auto polygon = [&](double z)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p :
             {CPunkt(0, 0, z), CPunkt(dLaenge, 0, z), CPunkt(dLaenge, dBreite, z), CPunkt(0, dBreite, z)})
            punkte.Add(new CObjPunkt(p));
        return punkte;
    };
    CRefObjectArray<CObjPunkt> oben = polygon(dHoehe);
    CRefObjectArray<CObjPunkt> unten = polygon(0.0);
    CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    pKoerper->CreateAusPolygonen(oben, unten);
    return pKoerper;
}

class CListenHaus
{
public:
    CListenHaus()
    {
        CStoreHost::Install(&m_Host);
        GetDataBase()->Clear();
        m_pKoerper->AddToDataBase(FALSE);
        for (int g = 0; g < 2; ++g)
        {
            CGeschoss* pGeschoss = m_pProjekt->NeuesGeschoss(g == 0 ? "EG" : "OG", g * 2.7, 0.2, 2.5, 2.4);
            CRefPointer<CHausGrund> pHausGrund(new CHausGrund(pGeschoss));
            for (int i = 0; i < kSeiten; ++i)
                pHausGrund->AnhaengenHausseite(
                    CRefPointer<CWand>(new CWand(0.16, kSeitenLaenge, 2.0 * kPi / kSeiten, pHausGrund)),
                    FALSE);
            pGeschoss->AddHausGrund(pHausGrund);
            CRefPointer<CBoden> pBoden(new CBoden(CBoden::kBalkenlage));
            pGeschoss->AddBoden(pBoden);
            m_Boeden.push_back(pBoden);
            for (int j = 0; j < kBalken; ++j)
                Holz(pBoden, IDS_KIND_JOIST, 4.0 + (j % 3) * 0.25, 0.1, 0.22);
            for (int i = 1; i <= kSeiten; ++i)
                m_Waende.push_back(pHausGrund->GetHausseite(i));
        }
        const UINT arten[] = {IDS_KIND_STUD, IDS_KIND_STUD, IDS_KIND_STUD, IDS_KIND_SILL, IDS_KIND_STUD,
                              IDS_KIND_NOG,  IDS_KIND_STUD, IDS_KIND_STUD, IDS_KIND_SILL, IDS_KIND_STUD};
        for (int n = 0; n < kWandHoelzer; ++n)
        {
            const UINT nArt = arten[n % std::size(arten)];
            Holz(m_Waende[static_cast<std::size_t>(n) % m_Waende.size()], nArt,
                 nArt == IDS_KIND_SILL  ? kSeitenLaenge
                 : nArt == IDS_KIND_NOG ? 0.565
                                        : 2.4 + (n % 2) * 0.1,
                 0.06, 0.12);
        }
    }
    ~CListenHaus()
    {
        m_Hoelzer.clear();
        m_Positionen.clear();
        GetDataBase()->Clear();
        CStoreHost::Install(nullptr);
    }
    CListenHaus(const CListenHaus&) = delete;
    CListenHaus& operator=(const CListenHaus&) = delete;

    CBauvorhaben& Projekt() const { return *m_pProjekt; }
    const std::vector<CRefPointer<CBoden>>& Boeden() const { return m_Boeden; }

private:
    CTraegerFlaeche* Flaeche(CKennungsObject* pObjekt)
    {
        if (!m_pKoerper->FindKennungsListe(pObjekt))
        {
            CRefPointer<CTraegerFlaeche> pRechteck(new CTraegerFlaeche);
            CRefObjectArray<CObjPunkt> punkte;
            for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(4, 0, 2.5), CPunkt(0, 0, 2.5)})
                punkte.Add(new CObjPunkt(p));
            pRechteck->SetPunkteBereinigt(punkte, TRUE);
            m_pKoerper->ZuordnenFlaeche(pObjekt, *pRechteck, FALSE);
        }
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(pObjekt);
        return pListe ? pListe->GetAt(pListe->m_nBase) : nullptr;
    }
    void Holz(CKennungsObject* pObjekt, UINT nArt, double dLaenge, double dBreite, double dHoehe)
    {
        CTraegerFlaeche* pFlaeche = Flaeche(pObjekt);
        m_Positionen.emplace_back(new CListenPosition(nArt, pFlaeche));
        CRefPointer<CHolz> pHolz(new CHolz(m_Positionen.back(), TRUE));
        pHolz->SetKoerper(Kiste(dLaenge, dBreite, dHoehe));
        pHolz->SetTraegerFlaeche(pFlaeche);
        m_Hoelzer.push_back(pHolz);
    }

    CBenchHost m_Host;
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CRefPointer<CTraegerMultiPlane> m_pKoerper{new CTraegerMultiPlane};
    std::vector<CRefPointer<CBoden>> m_Boeden;
    std::vector<CWand*> m_Waende;
    std::vector<CRefPointer<CBasePosition>> m_Positionen;
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};

// The walls of the list by project, with "All timber": the kinds collected per wall, each a walk.
constexpr int kWalksProWand = 16;
} // namespace

static void BM_WallListByProject(benchmark::State& state)
{
    if (!LadeSprache(state))
        return;
    CListenHaus haus;
    std::size_t nBytes = 0;
    for (auto _ : state)
    {
        CHrbListText datei;
        SchreibeListe(datei, "/tmp/projekt.txt", "By project",
                      [&](CHrbListText& inhalt)
                      { SchreibeWandInhalt(inhalt, haus.Projekt(), SHrbWandWahl{}); });
        nBytes = static_cast<std::size_t>(datei.GetText().GetLength());
        benchmark::DoNotOptimize(nBytes);
    }
    state.counters["walls"] = 2 * kSeiten;
    state.counters["members"] = kWandHoelzer;
    state.counters["store_walks_per_wall"] = kWalksProWand;
    state.counters["bytes"] = static_cast<double>(nBytes);
}
BENCHMARK(BM_WallListByProject)->Unit(benchmark::kMillisecond);

static void BM_FloorListOfBothJoistFloors(benchmark::State& state)
{
    if (!LadeSprache(state))
        return;
    CListenHaus haus;
    SHrbBodenWahl wahl;
    wahl.umfang = EHrbUmfang::Auswahl;
    for (const auto& pBoden : haus.Boeden())
        wahl.boeden.push_back(pBoden);
    for (auto _ : state)
    {
        CHrbListText datei;
        SchreibeBodenInhalt(datei, haus.Projekt(), wahl);
        benchmark::DoNotOptimize(datei.GetText().GetLength());
    }
    state.counters["joists"] = 2 * kBalken;
}
BENCHMARK(BM_FloorListOfBothJoistFloors)->Unit(benchmark::kMillisecond);

// The reference: one walk over the store's members, as each collection makes it.
static void BM_ReferenceOneMemberWalk(benchmark::State& state)
{
    CListenHaus haus;
    for (auto _ : state)
    {
        int nAnzahl = 0;
        for (CTypIter<CHolz> iter(TRUE); CHolz* pHolz = iter.GetNext();)
            nAnzahl += pHolz->GetBezeichnungsId() == IDS_KIND_STUD;
        benchmark::DoNotOptimize(nAnzahl);
    }
}
BENCHMARK(BM_ReferenceOneMemberWalk)->Unit(benchmark::kMicrosecond);

// The building computation of a hipped house of 10 m × 20 m (200 m²), roofs at 40°, by phase. The
// roof geometry is the roof intersection and its planes; the walls are cut at the roof (the roof
// body at an offset, then four walls under it); the roof planes are filed in the carrier
// body under their sides; the roof members' set work gathers the sets of the rafter divisions
// (stage 100) and cuts a window out of every roof plane (stage 1000); the rafters are distributed
// over the planes and cut into their fields; the run ends with the carrier body's final step. The phases not
// measured here (storeys, roof, wall and ceiling members, machinings) do nothing yet.
#include "BenchSpeicher.h"
#include "DachAusEcken.h"
#include "core/FeldPtr.h"
#include "geometry/solids/TMultiPlane.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/DachKoerperZuAbstand.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/positions/HolzMuster.h"
#include "model/roof/Dach.h"
#include "model/roof/PlaneBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr double kBreite = 10.0;
constexpr double kLaenge = 20.0;

std::unique_ptr<CAusmittlung> Walmdach()
{
    return DachAusEcken({{0, 0, 0}, {kLaenge, 0, 0}, {kLaenge, kBreite, 0}, {0, kBreite, 0}}, 40.0);
}

// The rafter division of a roof plane.
class CSparrenTeilung : public CTeilung
{
public:
    explicit CSparrenTeilung(CTraegerFlaeche* pFlaeche) : m_pFlaeche(pFlaeche) {}
    CTraegerFlaeche* GetEigeneTraegerFlaeche() const override { return m_pFlaeche; }
    UINT GetNameID() const override { return 1203; }

private:
    CPtr<CTraegerFlaeche> m_pFlaeche;
};

// The house's roof planes filed in a carrier body under a side each, with their rafter divisions;
// the sets reach the body.
class CHaus : public CTraegerUmgebung
{
public:
    CHaus()
    {
        const std::unique_ptr<CAusmittlung> pDach = Walmdach();
        pDach->Berechne(1, nullptr);
        CPlaneBuilder(*pDach).Baue(&m_Dachflaechen, CPlaneBuilder::Offen);
        for (int i = 1; i <= m_Dachflaechen.GetAnzahlFlaechen(); ++i)
            m_Seiten.Add(new CKennungsObject);
        Ablegen(FALSE);
        for (int i = m_Seiten.m_nBase; i <= m_Seiten.GetUpperBound(); ++i)
        {
            const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(m_Seiten.GetAt(i));
            CTraegerFlaeche* pFlaeche = pListe->GetAt(0);
            pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
            m_Teilungen.Add(new CSparrenTeilung(pFlaeche));
            m_TeilungsZeiger.Add(m_Teilungen.GetAt(m_Teilungen.GetUpperBound()));
        }
        CTraegerUmgebung::Install(this);
    }
    ~CHaus() override { CTraegerUmgebung::Install(nullptr); }
    CHaus(const CHaus&) = delete;
    CHaus& operator=(const CHaus&) = delete;

    CTraegerMultiPlane* GetTraegerMultiPlane() const override { return m_pKoerper; }

    // Each roof face to its side's plane; with bNeuerLauf the planes there take the new geometry.
    void Ablegen(BOOL bNeuerLauf)
    {
        for (int i = 1; i <= m_Dachflaechen.GetAnzahlFlaechen(); ++i)
            m_pKoerper->ZuordnenFlaeche(m_Seiten.GetAt(m_Seiten.m_nBase + i - 1),
                                        *m_Dachflaechen.GetFlaeche(i), bNeuerLauf);
    }
    // A 1.0 m by 1.2 m window about the middle of each roof plane.
    void Fenster(const CTraegerFlaeche& flaeche, CTraegerArray& fenster) const
    {
        CPunkt mitte;
        flaeche.GetSchwerpunkt(mitte);
        const CPunkt& n = *flaeche.GetNormale();
        CPunkt u(-n.y, n.x, 0.0);
        u.Normiere();
        const CPunkt v = n.Kreuzprodukt(u);
        CRefPointer<CTraegerFlaeche> pFenster(new CTraegerFlaeche);
        CRefObjectArray<CObjPunkt> ecken;
        for (const auto& [a, b] : {std::pair{-0.5, -0.6}, {0.5, -0.6}, {0.5, 0.6}, {-0.5, 0.6}})
            ecken.Add(new CObjPunkt(mitte + a * u + b * v));
        pFenster->SetPunkteBereinigt(ecken, TRUE);
        fenster.Add(pFenster);
    }

    CSimplePlaneMultiPlane m_Dachflaechen;
    CRefPointer<CTraegerMultiPlane> m_pKoerper{new CTraegerMultiPlane};
    CRefObjectArray<CKennungsObject> m_Seiten;
    CRefObjectArray<CTeilung> m_Teilungen;
    Feld_Ptr<CTeilung> m_TeilungsZeiger;
};

void BM_Dachgeometrie(benchmark::State& state)
{
    const std::unique_ptr<CAusmittlung> pDach = Walmdach();
    int nFlaechen = 0;
    for (auto _ : state)
    {
        pDach->ResetProfile();
        pDach->Berechne(1, nullptr);
        CSimplePlaneMultiPlane koerper;
        nFlaechen = CPlaneBuilder(*pDach).Baue(&koerper, CPlaneBuilder::Offen);
        benchmark::DoNotOptimize(nFlaechen);
    }
    state.counters["faces"] = nFlaechen;
}
BENCHMARK(BM_Dachgeometrie);

void BM_TraegerFlaechenAblegen(benchmark::State& state)
{
    CHaus haus;
    for (auto _ : state)
        haus.Ablegen(TRUE);
    state.counters["planes"] = haus.m_pKoerper->GetAnzahlFlaechen();
}
BENCHMARK(BM_TraegerFlaechenAblegen);

void BM_SparrenSetsSammeln(benchmark::State& state)
{
    CHaus haus;
    CGesamtBerechnung berechnung;
    CGesbeBuffer& buffer = berechnung.GetBuffer();
    INT_PTR nSets = 0;
    for (auto _ : state)
    {
        buffer.WaehleTeilungen(&haus.m_TeilungsZeiger, 1203, TRUE);
        nSets = buffer.ErzeugeFlaechenSets(CGesbeFla::kStufeUebernehmen, TRUE, berechnung.GetLuegenBalken())
                    .GetSize();
        buffer.Reset();
    }
    state.counters["sets"] = static_cast<double>(nSets);
}
BENCHMARK(BM_SparrenSetsSammeln);

void BM_FensterAusschneiden(benchmark::State& state)
{
    CHaus haus;
    std::vector<std::unique_ptr<CTraegerArray>> fenster;
    for (int i = haus.m_TeilungsZeiger.m_nBase; i <= haus.m_TeilungsZeiger.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFlaeche = haus.m_TeilungsZeiger.GetAt(i)->GetEigeneTraegerFlaeche();
        fenster.push_back(std::make_unique<CTraegerArray>());
        haus.Fenster(*pFlaeche, *fenster.back());
    }
    double dInhalt = 0.0;
    for (auto _ : state)
    {
        dInhalt = 0.0;
        for (size_t i = 0; i < fenster.size(); ++i)
        {
            CTraegerFlaeche* pFlaeche =
                haus.m_TeilungsZeiger.GetAt(haus.m_TeilungsZeiger.m_nBase + static_cast<int>(i))
                    ->GetEigeneTraegerFlaeche();
            const std::unique_ptr<CGesbeFla> pSet(ErzeugeGesbeFla(pFlaeche, CGesbeFla::kStufeUebernehmen));
            pSet->VerschneideFlaechen(*fenster[i]);
            dInhalt += pSet->GetInhalt();
        }
        benchmark::DoNotOptimize(dInhalt);
    }
    state.counters["area"] = dInhalt;
}
BENCHMARK(BM_FensterAusschneiden);

// The house's roof in the project's roof object, and its walls 0.3 inside the eaves from 3 m below
// them to 3 m above.
class CDachMitWaenden
{
public:
    CDachMitWaenden()
    {
        const std::unique_ptr<CAusmittlung> pAusmittlung = Walmdach();
        pAusmittlung->Berechne(1, nullptr);
        CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
        CPlaneBuilder(*pAusmittlung).Baue(pKoerper, CPlaneBuilder::Offen);
        m_pDach->m_Koerper.Setzen(pKoerper);
        constexpr double d = 0.3;
        const CPunkt ecken[] = {
            {d, d, 0}, {kLaenge - d, d, 0}, {kLaenge - d, kBreite - d, 0}, {d, kBreite - d, 0}};
        for (int i = 0; i < 4; ++i)
        {
            const CPunkt& a = ecken[i];
            const CPunkt& b = ecken[(i + 1) % 4];
            CRefPointer<CTraegerFlaeche> pWand(new CTraegerFlaeche);
            CRefObjectArray<CObjPunkt> punkte;
            for (const CPunkt& p :
                 {a - CPunkt(0, 0, 3), b - CPunkt(0, 0, 3), b + CPunkt(0, 0, 3), a + CPunkt(0, 0, 3)})
                punkte.Add(new CObjPunkt(p));
            pWand->SetPunkteBereinigt(punkte, TRUE);
            m_Waende.Add(pWand);
        }
    }
    ~CDachMitWaenden() { SchliesseDach(); }
    CDachMitWaenden(const CDachMitWaenden&) = delete;
    CDachMitWaenden& operator=(const CDachMitWaenden&) = delete;

    CRefPointer<CDach> m_pDach{new CDach(new CGeoSet)};
    CRefObjectArray<CTraegerFlaeche> m_Waende{1};
};

void BM_DachKoerperZuAbstand(benchmark::State& state)
{
    CDachMitWaenden haus;
    int nFlaechen = 0;
    for (auto _ : state)
    {
        typeDachArr koerper(1);
        nFlaechen = GetDachKoerperZuAbstand(nullptr, koerper, 0.1, 2)->GetAnzahlFlaechen();
        benchmark::DoNotOptimize(nFlaechen);
    }
    state.counters["faces"] = nFlaechen;
}
BENCHMARK(BM_DachKoerperZuAbstand);

void BM_WaendeAmDachSchneiden(benchmark::State& state)
{
    CDachMitWaenden haus;
    typeDachArr koerper(1);
    double dInhalt = 0.0;
    for (auto _ : state)
    {
        dInhalt = 0.0;
        for (int i = haus.m_Waende.m_nBase; i <= haus.m_Waende.GetUpperBound(); ++i)
        {
            CRefObjectArray<CTraegerFlaeche> ein(1);
            ein.Add(haus.m_Waende.GetAt(i));
            CRefObjectArray<CTraegerFlaeche> teile(1);
            SchneideWandAmDach(koerper, ein, teile, nullptr, FALSE, 0);
            for (int k = teile.m_nBase; k <= teile.GetUpperBound(); ++k)
                dInhalt += teile.GetAt(k)->BerechneInhalt();
        }
        benchmark::DoNotOptimize(dInhalt);
    }
    state.counters["area"] = dInhalt;
}
BENCHMARK(BM_WaendeAmDachSchneiden);

void BM_TraegerKoerperAbschliessen(benchmark::State& state)
{
    CHaus haus;
    for (auto _ : state)
        benchmark::DoNotOptimize(haus.m_pKoerper->Abschliessen());
}
BENCHMARK(BM_TraegerKoerperAbschliessen);

// Every roof plane's rafters, 0.08 m wide at 0.8 m, distributed anew and cut into their fields: the
// distribution and member-field steps of the rafter divisions, without the members themselves.
void BM_SparrenVerteilenUndFelder(benchmark::State& state)
{
    // The positions enter the project store.
    Host();
    CHaus haus;
    std::vector<CRefPointer<CTeilung>> teilungen;
    std::vector<std::unique_ptr<CGesbeFla>> sets;
    for (int i = haus.m_TeilungsZeiger.m_nBase; i <= haus.m_TeilungsZeiger.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFlaeche = haus.m_TeilungsZeiger.GetAt(i)->GetEigeneTraegerFlaeche();
        CRefPointer<CHolzMuster> pMuster(new CHolzMuster);
        pMuster->SetBreite(0.08);
        teilungen.emplace_back(new CTeilung(pMuster, pFlaeche, 0.0, 0, FALSE));
        teilungen.back()->SetAbstand(0.8);
        sets.emplace_back(ErzeugeGesbeFla(pFlaeche, CGesbeFla::kStufeUebernehmen));
    }
    INT_PTR nPositionen = 0;
    for (auto _ : state)
    {
        nPositionen = 0;
        for (size_t i = 0; i < teilungen.size(); ++i)
        {
            CTeilung& teilung = *teilungen[i];
            teilung.GetPositionen().LoescheAlle();
            teilung.Verteilen(*sets[i]);
            teilung.FuelleZwischenPunkten();
            teilung.BildeFelder(*sets[i], CTeilungsPosition::kLageFrei);
            nPositionen += teilung.GetPositionen().GetCount();
        }
    }
    state.counters["positions"] = static_cast<double>(nPositionen);
}
BENCHMARK(BM_SparrenVerteilenUndFelder);
} // namespace

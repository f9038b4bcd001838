// The members of a floor and its walls as the member building makes them. The posts of 40 m of
// walls (a 10 m × 10 m house, its four walls 2.5 m high filed in the carrier body under a side each,
// posts 0.06 × 0.12 distributed at 0.625): the step per post as the position and the member core run
// it (the frame from the post pattern, the standard contour on the wall, the pattern's contour
// changes, the member cut and the pattern's finishing of the body), for plain posts and for corner
// posts of a stud. Beside each the plain member cut of the same posts from the same contour, the reference;
// linked with MemberCutBench.cpp, so that member_cut_bench's cut runs in the same process too.
#include "BenchSpeicher.h"

#include "core/RefObjectArray.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/members/Holz.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/EckPfosten.h"
#include "model/positions/Pfosten.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr double kBreite = 0.06;
constexpr double kStaerke = 0.12;
constexpr double kAbstand = 0.625;
constexpr double kSeite = 10.0;
constexpr double kWandHoehe = 2.5;

// One member: its position, its member and its contour faces on its plane.
struct SHolz
{
    CRefPointer<CTeilungsPosition> position;
    CRefPointer<CHolz> holz;
    CTraegerArray flaechen;
    CTraegerArray kontur;
};

// The house's four wall planes in the carrier body with their post divisions and posts of the
// pattern; the carrier body is the one the posts' steps reach.
class CPfostenWaende : public CTraegerUmgebung
{
public:
    explicit CPfostenWaende(CPfosten* pMuster) : m_pMuster(pMuster)
    {
        Host();
        CTraegerUmgebung::Install(this);
        m_pMuster->SetQuerschnitt(kBreite, kStaerke);
        const CPunkt ecken[] = {{0, 0, 0}, {kSeite, 0, 0}, {kSeite, kSeite, 0}, {0, kSeite, 0}};
        for (int i = 0; i < 4; ++i)
        {
            const CPunkt& a = ecken[i];
            const CPunkt& b = ecken[(i + 1) % 4];
            const CPunkt oben(0, 0, kWandHoehe);
            CRefObjectArray<CObjPunkt> punkte;
            for (const CPunkt& p : {a, b, b + oben, a + oben})
                punkte.Add(new CObjPunkt(p));
            CRefPointer<CTraegerFlaeche> pWand(new CTraegerFlaeche);
            pWand->SetPunkteBereinigt(punkte, TRUE);
            m_Seiten.Add(new CKennungsObject);
            CKennungsObject* pSeite = m_Seiten.GetAt(m_Seiten.GetUpperBound());
            m_pKoerper->ZuordnenFlaeche(pSeite, *pWand, FALSE);
            const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(pSeite);
            CTraegerFlaeche* pFlaeche = pListe ? pListe->GetAt(pListe->m_nBase) : nullptr;
            if (!pFlaeche)
                continue;
            pFlaeche->SetArt(0, CTraegerFlaeche::kArtWand);
            Verteile(*pFlaeche, a, b);
        }
    }
    ~CPfostenWaende() override { CTraegerUmgebung::Install(nullptr); }
    CPfostenWaende(const CPfostenWaende&) = delete;
    CPfostenWaende& operator=(const CPfostenWaende&) = delete;

    CTraegerMultiPlane* GetTraegerMultiPlane() const override { return m_pKoerper; }

    std::vector<std::unique_ptr<SHolz>> pfosten;

private:
    // The posts along the wall from its start to its end, as the wall's stud division lays them.
    void Verteile(CTraegerFlaeche& flaeche, const CPunkt& anfang, const CPunkt& ende)
    {
        CRefPointer<CTeilung> pTeilung(new CTeilung(m_pMuster, &flaeche, kAbstand, 0, FALSE));
        CPunkt richtung = ende - anfang;
        richtung.SetPosition(FALSE);
        richtung.Normiere();
        pTeilung->SetUrsprung(anfang);
        pTeilung->SetRichtung(richtung);
        const std::unique_ptr<CGesbeFla> pSet(ErzeugeGesbeFla(&flaeche, CGesbeFla::kStufeUebernehmen));
        pTeilung->Verteilen(*pSet);
        pTeilung->FuelleZwischenPunkten();
        const CTeilungsListe& liste = pTeilung->GetPositionen();
        for (POSITION pos = liste.GetHeadPosition(); pos;)
        {
            auto& s = *pfosten.emplace_back(std::make_unique<SHolz>());
            s.position = liste.GetNext(pos);
            s.holz = new CHolz(s.position, 0);
            s.flaechen.Add(&flaeche);
            if (!s.position->BerechneRahmen())
                continue;
            s.position->BerechneStandardKontur(s.kontur, s.flaechen);
        }
        m_Teilungen.Add(pTeilung);
    }

    CRefPointer<CTraegerMultiPlane> m_pKoerper{new CTraegerMultiPlane};
    CRefPointer<CPfosten> m_pMuster;
    CRefObjectArray<CKennungsObject> m_Seiten;
    CRefObjectArray<CTeilung> m_Teilungen;
};

// The post step of every post of the walls.
void Pfostenschritt(benchmark::State& state, CPfosten* pMuster)
{
    CPfostenWaende waende(pMuster);
    CHolzAusmittlung ausmittlung;
    int nKoerper = 0;
    for (auto _ : state)
    {
        nKoerper = 0;
        for (const auto& s : waende.pfosten)
        {
            CTeilungsPosition& position = *s->position;
            CHolzMuster& muster = *position.GetMuster();
            CTraegerArray kontur;
            if (!position.BerechneRahmen())
                continue;
            position.BerechneStandardKontur(kontur, s->flaechen);
            muster.FilterKonturFlaechen(kontur, position);
            muster.BegradigeKonturFlaechen(kontur, position);
            muster.ModifyKontur(kontur, position);
            if (kontur.GetSize() == 0 || !ausmittlung.Ausmitteln(*s->holz, kontur))
                continue;
            muster.KoerperNachbearbeiten(position, *s->holz);
            ++nKoerper;
        }
    }
    if (nKoerper == 0)
        state.SkipWithError("no post got a body");
    state.counters["posts"] = nKoerper;
    state.SetItemsProcessed(state.iterations() * nKoerper);
}

// The plain member cut of the same posts from their contour.
void Schnitt(benchmark::State& state, CPfosten* pMuster)
{
    CPfostenWaende waende(pMuster);
    CHolzAusmittlung ausmittlung;
    int nKoerper = 0;
    for (auto _ : state)
    {
        nKoerper = 0;
        for (const auto& s : waende.pfosten)
            if (s->kontur.GetSize() > 0 && ausmittlung.Ausmitteln(*s->holz, s->kontur))
                ++nKoerper;
    }
    if (nKoerper == 0)
        state.SkipWithError("no post got a body");
    state.counters["posts"] = nKoerper;
    state.SetItemsProcessed(state.iterations() * nKoerper);
}

void BM_Pfostenschritt(benchmark::State& state)
{
    Pfostenschritt(state, new CPfosten);
}
BENCHMARK(BM_Pfostenschritt)->Unit(benchmark::kMillisecond);

void BM_PfostenSchnitt(benchmark::State& state)
{
    Schnitt(state, new CPfosten);
}
BENCHMARK(BM_PfostenSchnitt)->Unit(benchmark::kMillisecond);

// Corner posts of a stud whose entered distance moves their contour; the corner's own steps wait for
// the corners that place posts.
CEckPfosten* EckPfosten()
{
    CRefPointer<CMakroStaender> pStaender(
        new CMakroStaender(CMakroStaender::kStaender, CMakroStaender::kLaengsStaender,
                           CMakroStaender::kPlatzZurEcke, CMakroStaender::kAussen));
    pStaender->m_Quermass.m_Value = 0.01;
    pStaender->m_Quermass.m_Status = CBasisWert::kEntered;
    return new CEckPfosten(kBreite, kStaerke, pStaender, FALSE);
}

void BM_EckPfostenschritt(benchmark::State& state)
{
    Pfostenschritt(state, EckPfosten());
}
BENCHMARK(BM_EckPfostenschritt)->Unit(benchmark::kMillisecond);

void BM_EckPfostenSchnitt(benchmark::State& state)
{
    Schnitt(state, EckPfosten());
}
BENCHMARK(BM_EckPfostenSchnitt)->Unit(benchmark::kMillisecond);
} // namespace

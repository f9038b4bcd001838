// The members of a floor and its walls as the member building makes them, each beside the plain
// member cut of the same members from the same contour, the reference; linked with MemberCutBench.cpp,
// so that member_cut_bench's cut runs in the same process too.
//
// The posts of 40 m of walls (a 10 m × 10 m house, its four walls 2.5 m high filed in the carrier
// body under a side each, posts 0.06 × 0.12 distributed at 0.625): the step per post as the position
// and the member core run it (the frame from the post pattern, the standard contour on the wall, the
// pattern's contour changes, the member cut and the pattern's finishing of the body), for plain posts
// and for corner posts of a stud.
//
// The joists and edge joists of a 200 m² joist layer (20 m × 10 m at the storey's height, a
// stairwell of 2.5 m × 1 m), its joists 0.1 × 0.22 distributed at 0.625, an edge joist 0.12 × 0.22
// on each outer edge and around the stairwell: the step per member (the frame from the pattern, the
// contour, the edge joist's own or the joist's standard one, the contour changes with the edge
// joists' end cuts, and the member cut).
#include "BenchSpeicher.h"
#include "GliedSchritt.h"

#include "core/RefObjectArray.h"
#include "core/store/DataBase.h"
#include "geometry/ObjPunkt.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/members/Holz.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/Balken.h"
#include "model/positions/EckPfosten.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Pfosten.h"
#include "model/positions/Randbalken.h"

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

    Glieder pfosten;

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
        VerteileGlieder(*pTeilung, flaeche, pfosten);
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
    MissGlieder(state, "posts", [&](CHolzAusmittlung& a) { return GliedSchritte(waende.pfosten, a); });
}

// The plain member cut of the same posts from their contour.
void Schnitt(benchmark::State& state, CPfosten* pMuster)
{
    CPfostenWaende waende(pMuster);
    MissGlieder(state, "posts", [&](CHolzAusmittlung& a) { return Schnitte(waende.pfosten, a); });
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
    // First made and last gone: the store holds the layer's patterns and positions, whatever the
    // benchmarks before left in it.
    struct SSpeicher
    {
        SSpeicher()
        {
            Host();
            GetDataBase()->Clear();
        }
        ~SSpeicher() { GetDataBase()->Clear(); }
    } m_Speicher;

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
    MissGlieder(state, "members",
                [&](CHolzAusmittlung& ausmittlung)
                {
                    int nKoerper = 0;
                    for (const auto& s : lage.*hoelzer)
                    {
                        CTraegerArray kontur;
                        if (lage.Schritt(*s->position, kontur) && ausmittlung.Ausmitteln(*s->holz, kontur))
                            ++nKoerper;
                    }
                    return nKoerper;
                });
}

// The plain member cut of the same members from their contour.
void Deckenschnitt(benchmark::State& state, Auswahl hoelzer)
{
    CBalkenlage lage;
    MissGlieder(state, "members", [&](CHolzAusmittlung& a) { return Schnitte(lage.*hoelzer, a); });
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

// The numbering of all members (kind 8), which runs before every drawing, list and transfer, over
// the 2,000 members of a house: four roof planes of 200 rafters and 40 cleats each with their
// purlins and hip rafters, eight wall planes each with a stud division of 120 studs, two bottom
// plates and six window trimmers. The reference in the same run is a plain sort of the same
// members by their plane number. The aim is the numbering under 20 ms.
#include "BenchSpeicher.h"

#include "core/iter/SimpleIter.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Matrix.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/members/Holz.h"
#include "model/numbering/Nummern.h"
#include "values/identity/KennungsObject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace
{
// A plane's identity: its number labels the plane.
class CBankKennung : public CKennungsObject
{
public:
    explicit CBankKennung(int nNummer) : m_nNummer(nNummer) {}
    int GetNummer() const override { return m_nNummer; }

private:
    int m_nNummer;
};

// A member position of a kind at a place on its plane, its members along x.
class CBankPosition : public CTeilungsPosition
{
public:
    CBankPosition(UINT nArt, CTraegerFlaeche* pFlaeche, double dPlatz, CTeilung* pTeilung)
        : m_nArt(nArt), m_pFlaeche(pFlaeche)
    {
        SetTeilung(pTeilung);
        SetPositionsWert(dPlatz);
        SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
        AddToDataBase(FALSE);
    }
    UINT GetNameID() const override { return m_nArt; }
    void GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const override
    {
        pErste = m_pFlaeche;
        pZweite = nullptr;
    }
    CTraegerFlaeche* GetTraegerFlaeche() const override { return m_pFlaeche; }

private:
    UINT m_nArt;
    CPtr<CTraegerFlaeche> m_pFlaeche;
};

struct SNummernHaus
{
    SBenchProjekt projekt;
    CRefPointer<CTraegerMultiPlane> koerper{new CTraegerMultiPlane};
    std::vector<CRefPointer<CKennungsObject>> kennungen;
    std::vector<CRefPointer<CTraegerFlaeche>> flaechen;
    std::vector<CRefPointer<CTeilung>> teilungen;
    std::vector<CRefPointer<CBasePosition>> positionen;
    std::vector<CRefPointer<CHolz>> hoelzer;

    SNummernHaus()
    {
        koerper->AddToDataBase(FALSE);
        for (int nDach = 1; nDach <= 4; ++nDach)
        {
            CTraegerFlaeche* pDach = Flaeche(CTraegerFlaeche::kArtDach, nDach, FALSE);
            for (int i = 0; i < 200; ++i)
                Holz(IDS_KIND_RAFTER, pDach, i * 0.7, nullptr);
            for (int i = 0; i < 40; ++i)
                Holz(IDS_KIND_CLEAT, pDach, i * 0.7, nullptr);
            for (const UINT nArt :
                 {IDS_KIND_PURLIN, IDS_KIND_PURLIN, IDS_KIND_HIP_RAFTER, IDS_KIND_HIP_RAFTER})
                Holz(nArt, pDach, 0.0, nullptr);
        }
        for (int nWand = 5; nWand <= 12; ++nWand)
        {
            CTraegerFlaeche* pWand = Flaeche(CTraegerFlaeche::kArtWand, nWand, TRUE);
            CRefPointer<CPfostenTeilung> pStiele(new CPfostenTeilung(new CHolzMuster, pWand, 0.625, 0));
            teilungen.emplace_back(pStiele);
            for (int i = 0; i < 120; ++i)
                pStiele->GetPositionen().SortiereEin(Holz(IDS_KIND_STUD, pWand, i * 0.625, pStiele));
            for (int i = 0; i < 2; ++i)
                Holz(IDS_KIND_SILL, pWand, 0.0, nullptr);
            for (int i = 0; i < 6; ++i)
                Holz(IDS_KIND_WINDOW_TRIMMER, pWand, i * 1.5, nullptr);
        }
    }
    // A plane 10 long and 4 high of the kind and number; with bImKoerper filed in the carrier body.
    CTraegerFlaeche* Flaeche(int nArt, int nNummer, BOOL bImKoerper)
    {
        CKennungsObject* pKennung = kennungen.emplace_back(new CBankKennung(nNummer));
        CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
        CRefObjectArray<CObjPunkt> ecken;
        for (const CPunkt& p :
             {CPunkt(0, nNummer, 0), CPunkt(10, nNummer, 0), CPunkt(10, nNummer, 4), CPunkt(0, nNummer, 4)})
            ecken.Add(new CObjPunkt(p));
        pFlaeche->SetPunkteBereinigt(ecken, TRUE);
        CTraegerFlaeche* pErgebnis = pFlaeche;
        if (bImKoerper && koerper->ZuordnenFlaeche(pKennung, *pFlaeche, FALSE))
        {
            const CTraegerPtrArray* pListe = koerper->FindKennungsListe(pKennung);
            pErgebnis = pListe->GetAt(pListe->GetUpperBound());
        }
        pErgebnis->SetArt(0, nArt);
        pErgebnis->SetNummer(nNummer);
        flaechen.emplace_back(pErgebnis);
        return pErgebnis;
    }
    // A member 4 long at the place, of its own position.
    CTeilungsPosition* Holz(UINT nArt, CTraegerFlaeche* pFlaeche, double dPlatz, CTeilung* pTeilung)
    {
        auto* pPosition = new CBankPosition(nArt, pFlaeche, dPlatz, pTeilung);
        positionen.emplace_back(pPosition);
        CRefPointer<CHolz> pHolz(new CHolz(pPosition, TRUE));
        CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        const CPunkt verschiebung(0, dPlatz, 0);
        const CAffineAbbildung abbildung(CMatrix(), &verschiebung);
        pKoerper->CreateQuader(4.0, 0.1, 0.2, &abbildung);
        pHolz->SetKoerper(pKoerper);
        pPosition->AddHolz(pHolz);
        hoelzer.push_back(pHolz);
        return pPosition;
    }
};

void BM_NummerierungAlle(benchmark::State& state)
{
    SNummernHaus haus;
    for (auto _ : state)
        CNummern lauf(CNummern::kAlle);
    if (haus.hoelzer.front()->GetBezeichnung().IsEmpty() || haus.hoelzer.back()->GetBezeichnung().IsEmpty())
        state.SkipWithError("the rafters or the walls got no names");
    state.counters["members"] = static_cast<double>(haus.hoelzer.size());
}
BENCHMARK(BM_NummerierungAlle)->Unit(benchmark::kMillisecond);

// The reference: the same members collected from the store and sorted by plane number.
void BM_HoelzerSortieren(benchmark::State& state)
{
    SNummernHaus haus;
    for (auto _ : state)
    {
        std::vector<CHolz*> hoelzer;
        CTypIter<CHolz> iter;
        for (CHolz* pHolz = iter.GetNext(); pHolz; pHolz = iter.GetNext())
            hoelzer.push_back(pHolz);
        std::sort(hoelzer.begin(), hoelzer.end(),
                  [](const CHolz* a, const CHolz* b)
                  { return a->GetTraegerNummer() < b->GetTraegerNummer(); });
        benchmark::DoNotOptimize(hoelzer.data());
    }
}
BENCHMARK(BM_HoelzerSortieren)->Unit(benchmark::kMillisecond);
} // namespace

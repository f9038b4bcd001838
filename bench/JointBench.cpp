// The joints and cuts of 60 rafters on a roof plane pitched 45°, per rafter beside its plain member
// cut in the same run: each rafter cut from its carrier plane with its bird's mouth (the reference),
// then the same cut followed by a straight halved joint at the middle of the rafter, 0.4 long, with
// two bolts through the lap, by a trim of its upper head to a plumb plane 0.3 beyond it, or by the
// cut of that head at a plumb plane 0.5 inside it (pushed out, then cut back), or by a convex
// decorative end at its eaves head. The lengthwise
// half-lap's live preview recomputes two members in line up the plane, both lapped with two bolts,
// beside the same two members given their plain bodies. The passes of a collar-tie layer and of a
// roof window's trimmers run over a 10 m × 8 m gable house, beside the same plain cut.
#include "BenchSpeicher.h"
#include "SparrenDach.h"

#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenBearbeitung.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/machining/BlattenLinear.h"
#include "model/machining/Kamm.h"
#include "model/machining/SchnittBearbeitung.h"
#include "model/machining/StossBearbeitung.h"
#include "model/machining/Trimmen.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/WechselZapfen.h"
#include "model/machining/ZangenBohrung.h"
#include "model/machining/Zierkopf.h"
#include "model/members/Hoelzer.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/Pfette.h"
#include "model/positions/Wechsel.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/target/ValueMap.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace
{
constexpr int nSparren = 60;
using sparren_dach::SDach;

// The rafters' upper heads lie at y = z = 6·√½ ≈ 4.243; a plumb plane at the given y.
CEbene Lot(double y)
{
    return CEbene(CPunkt(0, y, 0), CPunkt(0, 1, 0));
}

struct SGeschnittenesDach : SDach
{
    CBenchHost host;
    CScopedInstall<CStoreHost> hostInstall{&host};
    SGeschnittenesDach() : SDach(nSparren, true) {}
    ~SGeschnittenesDach() { GetDataBase()->Clear(); }
};

// The first state.range(0) rafters cut, each then machined by the rafter's own machining.
void Schneide(benchmark::State& state, SGeschnittenesDach& dach, const std::function<BOOL(CHolz&, std::size_t)>& bearbeite)
{
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (std::size_t i = 0; i < nAnzahl; ++i)
        {
            CHolz& holz = *dach.sparren[i];
            if (!ausmittlung.Ausmitteln(holz, dach.traeger[i]) || !bearbeite(holz, i))
            {
                state.SkipWithError("a rafter got no body or its machining failed");
                return;
            }
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}

void BM_SparrenSchnittReferenz(benchmark::State& state)
{
    SGeschnittenesDach dach;
    Schneide(state, dach, [](CHolz&, std::size_t) { return TRUE; });
}
BENCHMARK(BM_SparrenSchnittReferenz)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// ---- The butt joint

void BM_SparrenMitGeradenBlattstoss(benchmark::State& state)
{
    SGeschnittenesDach dach;
    std::vector<CRefPointer<CStossBearbeitung>> stoesse;
    for (const CRefPointer<CHolz>& pSparren : dach.sparren)
    {
        CRefPointer<CStossBearbeitung> pStoss(new CStossBearbeitung(*pSparren, CStossBearbeitung::kGerade));
        SetzeGesetzt(pStoss->m_StossPosition, sparren_dach::dLaenge / 2);
        SetzeGesetzt(pStoss->m_BlattLaenge, 0.4);
        // The rafters get their bodies in the run: the lap's half depth is set here.
        SetzeGesetzt(pStoss->m_BlattDicke, sparren_dach::dStaerke / 2);
        SetzeGesetzt(pStoss->m_AnzahlBohrungen, 2);
        SetzeGesetzt(pStoss->m_BohrDurchmesser, 0.016);
        stoesse.push_back(pStoss);
    }
    Schneide(state, dach, [&](CHolz& holz, std::size_t i)
             { return stoesse[i]->ModifyKoerper(&holz) && holz.GetBohrungen().GetSize() == 2; });
}
BENCHMARK(BM_SparrenMitGeradenBlattstoss)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// ---- The trim and the plane cut

void BM_SparrenMitTrimmen(benchmark::State& state)
{
    SGeschnittenesDach dach;
    std::vector<CRefPointer<CTrimmen>> trimmen;
    for (const CRefPointer<CHolz>& pSparren : dach.sparren)
        trimmen.emplace_back(new CTrimmen(Lot(4.55), *pSparren, CHolzFlaeche::kEndKopf));
    Schneide(state, dach, [&](CHolz& holz, std::size_t i) { return trimmen[i]->ModifyKoerper(&holz); });
}
BENCHMARK(BM_SparrenMitTrimmen)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

void BM_SparrenMitSchnittAnEbene(benchmark::State& state)
{
    SGeschnittenesDach dach;
    std::vector<CRefPointer<CSchnittBearbeitung>> schnitte;
    for (const CRefPointer<CHolz>& pSparren : dach.sparren)
        schnitte.emplace_back(
            new CSchnittBearbeitung(*pSparren, Lot(3.9), CHolzFlaeche::kEndKopf, CSchnittBearbeitung::kModusEbene));
    Schneide(state, dach, [&](CHolz& holz, std::size_t i) { return schnitte[i]->ModifyKoerper(&holz); });
}
BENCHMARK(BM_SparrenMitSchnittAnEbene)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// ---- The decorative end: a convex profile at the eaves end of every rafter, its default values;
// one rafter's run is the preview the profile's dialog shows after each entry.

void BM_SparrenMitZierkopf(benchmark::State& state)
{
    SGeschnittenesDach dach;
    std::vector<CRefPointer<CZierkopf_Konvex>> profile;
    CHolzAusmittlung ausmittlung;
    ausmittlung.Ausmitteln(*dach.sparren.front(), dach.traeger.front());
    profile.emplace_back(
        new CZierkopf_Konvex(*dach.sparren.front(), CHolzFlaeche::kAnfangsKopf, nullptr, {}));
    for (std::size_t i = 1; i < dach.sparren.size(); ++i)
        profile.emplace_back(
            new CZierkopf_Konvex(*dach.sparren[i], CHolzFlaeche::kAnfangsKopf, profile.front(), {}));
    Schneide(state, dach,
             [&](CHolz& holz, std::size_t i)
             { return profile[i]->ModifyKoerper(&holz) && profile[i]->GetFlaechen().GetSize() > 0; });
}
BENCHMARK(BM_SparrenMitZierkopf)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// The box l long, b wide and h high from o in the frame (X, Y, Z), built face by face as the member
// cut builds its bodies, each face kinded in that frame.
void Kiste(CHolz& holz, const CPunkt& o, const std::array<CPunkt, 3>& rahmen, double l, double b, double h)
{
    const auto& [x, y, z] = rahmen;
    const auto p = [&](double u, double v, double w) { return new CObjPunkt(o + u * x + v * y + w * z); };
    const CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    for (const auto& ecken : {std::array{p(0, 0, 0), p(0, b, 0), p(l, b, 0), p(l, 0, 0)},
                              std::array{p(0, 0, h), p(l, 0, h), p(l, b, h), p(0, b, h)},
                              std::array{p(0, 0, 0), p(l, 0, 0), p(l, 0, h), p(0, 0, h)},
                              std::array{p(0, b, 0), p(0, b, h), p(l, b, h), p(l, b, 0)},
                              std::array{p(0, 0, 0), p(0, 0, h), p(0, b, h), p(0, b, 0)},
                              std::array{p(l, 0, 0), p(l, b, 0), p(l, b, h), p(l, 0, h)}})
    {
        CRefObjectArray<CObjPunkt> punkte(1);
        for (CObjPunkt* pPunkt : ecken)
            punkte.Add(pPunkt);
        pKoerper->AddFlaecheAusPunkten(punkte, TRUE);
    }
    for (int k = 1; k <= pKoerper->GetAnzahlFlaechen(); ++k)
        pKoerper->GetFlaeche(k)->SetFlaechenArt(
            CHolzFlaeche::ArtZurNormalen(*pKoerper->GetFlaeche(k)->GetNormale(), x, y, z));
    holz.SetKoerper(pKoerper);
}

// ---- The lengthwise half-lap

// Pairs of members in line up the roof plane, each 3 m long with the rafters' section, the second
// starting where the first ends, as two pieces of a purlin.
struct SPaare
{
    CBenchHost host;
    CScopedInstall<CStoreHost> hostInstall{&host};
    std::vector<std::pair<CRefPointer<CHolz>, CRefPointer<CHolz>>> paare;
    SPaare()
    {
        for (int i = 0; i < nSparren; ++i)
            paare.emplace_back(Holz(), Holz());
        for (std::size_t i = 0; i < paare.size(); ++i)
            Quader(i);
    }
    ~SPaare() { GetDataBase()->Clear(); }
    static CRefPointer<CHolz> Holz()
    {
        const CRefPointer<CHolz> pHolz(new CHolz(0));
        pHolz->SetRichtungen(sparren_dach::X, sparren_dach::Y, sparren_dach::Z);
        return pHolz;
    }
    // Pair i gets its plain bodies again, as a recomputation starts.
    void Quader(std::size_t i)
    {
        const CPunkt o(static_cast<double>(i) * sparren_dach::dAbstand, 0, 0);
        Quader(*paare[i].first, o);
        Quader(*paare[i].second, o + 3.0 * sparren_dach::X);
    }
    // The box 3 long from o in the rafters' frame.
    static void Quader(CHolz& holz, const CPunkt& o)
    {
        Kiste(holz, o, {sparren_dach::X, sparren_dach::Y, sparren_dach::Z}, 3.0, sparren_dach::dBreite,
              sparren_dach::dStaerke);
    }
};

// The first state.range(0) pairs recomputed, with the lap's two applications when bMitBlatt.
void Verlaengere(benchmark::State& state, bool bMitBlatt)
{
    SPaare paare;
    std::vector<CRefPointer<CBlatten_Linear>> blaetter;
    if (bMitBlatt)
        for (auto& [pErstes, pZweites] : paare.paare)
        {
            CRefPointer<CBlatten_Linear> pBlatt(new CBlatten_Linear(*pErstes, *pZweites));
            SetzeGesetzt(pBlatt->m_AnzahlBohrungen, 2);
            SetzeGesetzt(pBlatt->m_BohrDurchmesser, 0.016);
            // OK on the dialog the lap opened takes the values over.
            pBlatt->EndData(0, nullptr);
            blaetter.push_back(pBlatt);
        }
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    for (auto _ : state)
        for (std::size_t i = 0; i < nAnzahl; ++i)
        {
            paare.Quader(i);
            CHolz& erstes = *paare.paare[i].first;
            CHolz& zweites = *paare.paare[i].second;
            if (bMitBlatt && !(blaetter[i]->ModifyKoerper(&erstes) && blaetter[i]->ModifyKoerper(&zweites) &&
                               zweites.GetBohrungen().GetSize() == 2))
            {
                state.SkipWithError("a member's lap failed");
                return;
            }
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}

void BM_PaarReferenz(benchmark::State& state)
{
    Verlaengere(state, false);
}
BENCHMARK(BM_PaarReferenz)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

void BM_PaarMitBlattVorschau(benchmark::State& state)
{
    Verlaengere(state, true);
}
BENCHMARK(BM_PaarMitBlattVorschau)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// ---- The passes of the collar-tie layer and of the trimmers

// The collar-tie layer of a 10 m × 8 m gable house pitched 45°: 12 pairs of rafters 0.08 × 0.2,
// 0.836 apart, each pair clasped by a double tie 0.06 × 0.2 whose top lies 2.2 high, across two
// purlins 0.16 × 0.24 along the eaves, cogged by the purlins. A roof window in the front plane: its two trimmers interrupt the rafters of two pairs, each
// of the four pieces abutting its trimmer with a tenon.
struct SZangenHaus
{
    static constexpr int kPaare = 12;
    static constexpr double kAbstand = 9.2 / (kPaare - 1);
    static constexpr double kSparrenLaenge = 4.0 / 0.7071067811865476;
    // The trimmers' distances up the slope, and the pairs the window interrupts.
    static constexpr double kUnten = 2.0;
    static constexpr double kOben = 3.32;
    static constexpr double kWechselDicke = 0.12;
    static constexpr int kErstesPaar = 5;

    CBenchHost host;
    CScopedInstall<CStoreHost> hostInstall{&host};
    CGlobalSettings einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> einstellungenInstall{&einstellungen};
    BOOL bBerechnungWarAn = GetGesamtBerechnung()->IsAktiv();
    CRefPointer<CTraegerFlaeche> dach{new CTraegerFlaeche};
    CRefPointer<CTraegerFlaeche> zangenFlaeche{new CTraegerFlaeche};
    CRefPointer<CZangenTeilung> teilung{new CZangenTeilung(TRUE)};
    CRefPointer<CFlaechenPosition> vorne, hinten, pfettenLage, wechselLage;
    std::vector<CRefPointer<CBasePosition>> zangenLagen;
    std::vector<CRefPointer<CHolz>> sparren, stuecke, zangen, pfetten, wechsel;

    SZangenHaus()
    {
        einstellungen.ReadProfile();
        GetGesamtBerechnung()->Einschalten();
        dach->SetArt(0, CTraegerFlaeche::kArtDach);
        zangenFlaeche->SetBezugspunkt(CPunkt(0, 0, 2.2));
        teilung->SetTraegerFlaeche(zangenFlaeche);
        teilung->SetRichtung(CPunkt(1, 0, 0));
        teilung->GetMuster()->SetStaerke(0.2);
        Wert(IDS_ZANGEN_PFETTENSTOSS).m_Value = 0;

        const CRefPointer<CSparren> pSparren(new CSparren);
        pSparren->SetDimension(new Dimension(sparren_dach::dBreite, sparren_dach::dStaerke));
        vorne = new CFlaechenPosition(pSparren, dach, 0);
        hinten = new CFlaechenPosition(pSparren, dach, 0);
        pfettenLage = new CFlaechenPosition(new CPfette, dach, 0);
        auto* pWechsel = new CWechsel;
        pWechsel->SetWechselVerbindung(2);
        wechselLage = new CFlaechenPosition(pWechsel, dach, 0);
        for (const CRefPointer<CFlaechenPosition>& pLage : {vorne, hinten, pfettenLage, wechselLage})
            pLage->AddToDataBase(FALSE);

        const double a = sparren_dach::a;
        const std::array<CPunkt, 3> rahmenVorne{sparren_dach::X, sparren_dach::Y, sparren_dach::Z};
        const std::array<CPunkt, 3> rahmenHinten{CPunkt(0, -a, a), CPunkt(1, 0, 0), CPunkt(0, a, a)};
        const std::array<CPunkt, 3> rahmenZange{CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1)};
        const std::array<CPunkt, 3> rahmenPfette{CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1)};
        const std::array<CPunkt, 3> rahmenWechsel{CPunkt(1, 0, 0), CPunkt(0, a, a), CPunkt(0, -a, a)};
        const double b = sparren_dach::dBreite, h = sparren_dach::dStaerke;
        for (int i = 0; i < kPaare; ++i)
        {
            const double x = 0.4 + i * kAbstand;
            const CPunkt fuss(x, 0, 0);
            if (i == kErstesPaar || i == kErstesPaar + 1)
            {
                stuecke.push_back(Holz(*vorne, fuss, rahmenVorne, kUnten, b, h));
                const double dOben = kOben + kWechselDicke;
                stuecke.push_back(
                    Holz(*vorne, fuss + dOben * sparren_dach::X, rahmenVorne, kSparrenLaenge - dOben, b, h));
            }
            else
                sparren.push_back(Holz(*vorne, fuss, rahmenVorne, kSparrenLaenge, b, h));
            sparren.push_back(Holz(*hinten, CPunkt(x - b, 8, 0), rahmenHinten, kSparrenLaenge, b, h));

            const CRefPointer<CTeilungsPosition> pLage(new CTeilungsPosition(x, teilung, FALSE));
            teilung->HaengePositionAn(pLage);
            zangenLagen.emplace_back(pLage);
            zangen.push_back(Holz(*pLage, CPunkt(x + 0.06, 1.4, 2.0), rahmenZange, 5.2, 0.06, 0.2));
        }
        for (const double y : {2.0, 5.84})
            pfetten.push_back(Holz(*pfettenLage, CPunkt(0, y, 1.9), rahmenPfette, 10.0, 0.16, 0.24));
        const double x0 = 0.4 + (kErstesPaar - 1) * kAbstand;
        const double x1 = 0.4 + (kErstesPaar + 2) * kAbstand - b;
        for (const double s : {kUnten, kOben})
            wechsel.push_back(Holz(*wechselLage, CPunkt(x0, 0, 0) + s * sparren_dach::X, rahmenWechsel, x1 - x0,
                                   kWechselDicke, h));
    }
    ~SZangenHaus()
    {
        CHoelzer::GetInstanz()->Leeren();
        GetGesamtBerechnung()->GetHolzListe().RemoveAll();
        if (!bBerechnungWarAn)
            GetGesamtBerechnung()->Abschalten();
        GetDataBase()->Clear();
    }
    Int& Wert(UINT nId)
    {
        if (!teilung->GetValueMap())
            teilung->CreateValueMap();
        const CValueMap& werte = *teilung->GetValueMap();
        return dynamic_cast<Int&>(*werte.GetValue(werte.FindId(nId)));
    }
    // A stored member of the position in the frame, which the position takes, its body the box from o.
    static CRefPointer<CHolz> Holz(CBasePosition& lage, const CPunkt& o, const std::array<CPunkt, 3>& rahmen,
                                   double l, double b, double h)
    {
        lage.SetRahmen({rahmen[0], rahmen[1], rahmen[2], CPunkt()});
        const CRefPointer<CHolz> pHolz(new CHolz(&lage, TRUE));
        Kiste(*pHolz, o, rahmen, l, b, h);
        lage.AddHolz(pHolz);
        return pHolz;
    }
    template <class T> static int Anzahl(const std::vector<CRefPointer<CHolz>>& hoelzer)
    {
        int n = 0;
        for (const CRefPointer<CHolz>& pHolz : hoelzer)
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
                n += KindCast<T>(static_cast<CBaseBearbeitung*>(pBearbeitung)) != nullptr;
        return n;
    }
};

// The tie pass of every tie and the purlin pass of both purlins, as the computation runs them after
// Ctrl+Q: the collection refilled, every bolt, drilled connection and cog made anew; per tie. The
// argument is the bolting choice: /0 the cogs alone, /3 the cogs with every bolt.
void BM_ZangenDurchlauf(benchmark::State& state)
{
    SZangenHaus haus;
    const bool bBolzen = state.range(0) != 0;
    haus.Wert(IDS_ZANGEN_VERBOLZUNG).m_Value = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        CHoelzer::GetInstanz()->Aktualisiere();
        for (const CRefPointer<CHolz>& pZange : haus.zangen)
            CZangenBearbeitung(*haus.teilung, pZange);
        for (const CRefPointer<CHolz>& pPfette : haus.pfetten)
            CZangenBearbeitung{*pPfette};
    }
    const std::string strGezaehlt = std::to_string(SZangenHaus::Anzahl<CZangenPfetteBohrung>(haus.zangen)) + " " +
                                    std::to_string(SZangenHaus::Anzahl<CZangenSparrenBohrung>(haus.zangen)) + " " +
                                    std::to_string(SZangenHaus::Anzahl<CKamm>(haus.zangen));
    const std::string strErwartet = bBolzen ? "24 22 24" : "0 0 24";
    if (strGezaehlt != strErwartet)
        state.SkipWithError(("purlin bolts, rafter bolts and cogs: " + strGezaehlt + ", not " + strErwartet).c_str());
    state.SetItemsProcessed(state.iterations() * SZangenHaus::kPaare);
}
BENCHMARK(BM_ZangenDurchlauf)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// The trimmer joints renewed on every rafter and rafter piece, then the four pieces' machinings
// applied, which build their tenons; per member renewed.
void BM_WechselDurchlauf(benchmark::State& state)
{
    SZangenHaus haus;
    CGesamtBerechnung& berechnung = *GetGesamtBerechnung();
    for (auto _ : state)
    {
        for (const auto* pListe : {&haus.sparren, &haus.stuecke})
            for (const CRefPointer<CHolz>& pHolz : *pListe)
                berechnung.AktualisiereWechselVerbindungen(*pHolz);
        for (const CRefPointer<CHolz>& pStueck : haus.stuecke)
            pStueck->BearbeitungenAusfuehren();
    }
    if (const int nZapfen = SZangenHaus::Anzahl<CWechselZapfen>(haus.stuecke); nZapfen != 4)
        state.SkipWithError(("trimmer tenons: " + std::to_string(nZapfen) + ", not 4").c_str());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(haus.sparren.size() + haus.stuecke.size()));
}
BENCHMARK(BM_WechselDurchlauf)->Unit(benchmark::kMillisecond);
} // namespace

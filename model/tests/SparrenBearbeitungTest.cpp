#include "model/computation/SparrenBearbeitung.h"

#include "core/iter/SimpleIter.h"
#include "core/store/DataBaseException.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/machining/Bohrung.h"
#include "model/machining/FirstBlatt.h"
#include "model/machining/FirstSpalt.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roofmembers/FirstpfetteSchleppgaupe.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/DachProjektTest.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GeoeffnetesHaus.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSchliessen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sparren_bearbeitung_test
{
// The 10 m × 8 m hipped house at 45° with the default roof timber of the timber macros, computed:
// the rafters of the two long planes meet at the ridge from (4, 4, 4) to (6, 4, 4) under the
// ridge purlin; the drilling diameters 0.012, 0.016 and 0.02.
class SparrenBearbeitung : public DachProjektTest
{
protected:
    void SetUp() override
    {
        DachProjektTest::SetUp();
        ASSERT_TRUE(m_Library.IsLoaded());
        m_Einstellungen.Put("Settings", "Bohrdurchmesser", "0.012,0.016,0.02");
        m_Einstellungen.m_Settings.ReadProfile();
        m_Einstellungen.m_Settings.m_Holzmakroaktiv = 1;
        m_pProjekt->UebernehmeGeschoss(m_pGeschoss);
        m_Umgebung.m_pProjekt = m_pProjekt;
        m_pHausGrund = DachRechteck(*m_pGeschoss);
        m_pHausGrund->m_bDachBerechnen = TRUE;
        CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
        pBerechnung->Einschalten();
        pBerechnung->SetVollBerechnungAngefordert(TRUE);
        pBerechnung->Initialisieren();
        ASSERT_TRUE(KompletteNeuberechnung());
    }
    void TearDown() override
    {
        LoescheGesamtBerechnung();
        m_Umgebung.m_pProjekt = nullptr;
        m_pProjekt = nullptr;
        m_pGeschoss = nullptr;
        DachProjektTest::TearDown();
    }

    static constexpr double kFirstHoehe = 4.0;
    static constexpr double kFirstY = 4.0;

    CTeilung& Teilung(int nSeite) const
    {
        return *m_pHausGrund->GetDachflaechenTyp(nSeite)->GetSparrenTeilung();
    }
    // The ridge head code of the rafters of both long planes, computed again.
    void SetzeFirstKopf(int nArt)
    {
        for (const int nSeite : {1, 3})
        {
            Teilung(nSeite).GetMuster()->GetKopfMusterEnde()->GetElement(0).SetzeSchnitt(nArt, 0.0);
            GetGesamtBerechnung()->SetBerechnen(&Teilung(nSeite), 1);
        }
        ASSERT_TRUE(KompletteNeuberechnung());
    }
    // The rafters that reach the ridge, by their place along it, the south plane's first.
    static std::vector<CHolz*> Firstsparren()
    {
        std::vector<CHolz*> sparren;
        for (CTypIter<CHolz> iter; CHolz* pHolz = iter.GetNext();)
            if (pHolz->GetBezeichnungsId() == IDS_KIND_RAFTER && pHolz->GetKoerper() &&
                Ausdehnung(*pHolz, 2).second > kFirstHoehe - 0.01)
                sparren.push_back(pHolz);
        std::sort(sparren.begin(), sparren.end(),
                  [](const CHolz* a, const CHolz* b)
                  {
                      return std::make_pair(Ausdehnung(*a, 1).first > kFirstY - 0.5,
                                            Ausdehnung(*a, 0).first) <
                             std::make_pair(Ausdehnung(*b, 1).first > kFirstY - 0.5, Ausdehnung(*b, 0).first);
                  });
        return sparren;
    }
    // The least and the greatest coordinate (0 x, 1 y, 2 z) of the member's body corners.
    static std::pair<double, double> Ausdehnung(const CHolz& holz, int nAchse)
    {
        CRefObjectArray<CObjPunkt> ecken(1);
        holz.GetKoerper()->GetPunkte(ecken);
        std::pair<double, double> bereich{1e9, -1e9};
        for (int i = 1; i <= ecken.GetUpperBound(); ++i)
        {
            const CPunkt& p = *ecken.GetAt(i);
            const double d = nAchse == 0 ? p.x : nAchse == 1 ? p.y : p.z;
            bereich = {std::min(bereich.first, d), std::max(bereich.second, d)};
        }
        return bereich;
    }
    template <class T> static std::vector<T*> Bearbeitungen(const CHolz& holz)
    {
        std::vector<T*> treffer;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            if (auto* p = dynamic_cast<T*>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
                treffer.push_back(p);
        return treffer;
    }
    // The ridge purlin of the timber macros.
    static CKantenPosition* Firstpfette()
    {
        CKantenPosition* pFirstpfette = nullptr;
        for (CTypIter<CKantenPosition> iter(TRUE); CKantenPosition* pPosition = iter.GetNext();)
            if (dynamic_cast<CKantenPfette*>(pPosition->GetMuster()))
                pFirstpfette = pPosition;
        return pFirstpfette;
    }
    static int FirstBlaetterImSpeicher()
    {
        int n = 0;
        for (CTypIter<CFirstBlatt> iter; iter.GetNext();)
            ++n;
        return n;
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Version;
    CAufzeichnendeUmgebung m_Umgebung;
    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen.m_Settings};
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4)};
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CHausGrund* m_pHausGrund = nullptr;
};

// The ridge lap's record without members or drillings, as the golden and the older forms hold it.
class FirstBlattArchiv : public ProjektSpeicherTest
{
protected:
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};

    static CRefPointer<CFirstBlatt> OhneHoelzer()
    {
        CBaseBearbeitung::ZaehlerZuruecksetzen();
        CRefPointer<CHolz> a(new CHolz(0)), b(new CHolz(0));
        CRefPointer<CFirstBlatt> pBlatt(new CFirstBlatt(*a, *b, TRUE));
        return pBlatt;
    }
    static archiv_test::Bytes Fassung(WORD wVersion, const CObject* pBohrung)
    {
        return archiv_fassung::AlteFassung<CFirstBlatt, CBlatten>(wVersion,
                                                                  [&](CArchive& ar)
                                                                  {
                                                                      ar.WriteObject(pBohrung);
                                                                      ar.WriteObject(nullptr);
                                                                      ar << static_cast<LONG>(1);
                                                                  });
    }
};
} // namespace sparren_bearbeitung_test

using namespace sparren_bearbeitung_test;

// Head code 4: the two rafters that cross at the ridge share one ridge lap with a drilling of the
// third diameter in each; the partner's own pass finds the lap and keeps it; code 5 keeps the lap
// and drops both drillings.
TEST_F(SparrenBearbeitung, CrossingOppositeRaftersShareOneRidgeLapWithTheDrillingsTheHeadAsksFor)
{
    SetzeFirstKopf(CSparrenBearbeitung::kFirstblattMitBohrung);
    const std::vector<CHolz*> sparren = Firstsparren();
    ASSERT_EQ(sparren.size(), 4u) << "two rafters of each long plane reach the ridge";
    EXPECT_EQ(FirstBlaetterImSpeicher(), 2);
    std::vector<CFirstBlatt*> blaetter;
    for (std::size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        CHolz& sued = *sparren[i];
        CHolz& nord = *sparren[i + 2];
        ASSERT_EQ(Bearbeitungen<CFirstBlatt>(sued).size(), 1u);
        CFirstBlatt* pBlatt = Bearbeitungen<CFirstBlatt>(sued).front();
        blaetter.push_back(pBlatt);
        EXPECT_TRUE(pBlatt->EnthaeltHolz(&nord));
        EXPECT_EQ(Bearbeitungen<CFirstBlatt>(nord), std::vector<CFirstBlatt*>{pBlatt});
        EXPECT_TRUE(pBlatt->IstMitBohrung());
        for (CHolz* pHolz : {&sued, &nord})
        {
            const std::vector<CBohrung*> bohrungen = Bearbeitungen<CBohrung>(*pHolz);
            ASSERT_EQ(bohrungen.size(), 1u);
            EXPECT_EQ(bohrungen.front(), pBlatt->GetBohrung(*pHolz));
            EXPECT_EQ(bohrungen.front()->m_Art.m_Value, 1);
            EXPECT_DOUBLE_EQ(bohrungen.front()->m_Durchmesser.m_Value, 0.02);
        }

        CSparrenBearbeitung{nord};
        EXPECT_EQ(Bearbeitungen<CFirstBlatt>(nord), std::vector<CFirstBlatt*>{pBlatt})
            << "the partner's pass";
        EXPECT_EQ(FirstBlaetterImSpeicher(), 2);
    }

    SetzeFirstKopf(CSparrenBearbeitung::kFirstblattOhneBohrung);
    EXPECT_EQ(FirstBlaetterImSpeicher(), 2);
    for (std::size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        CHolz& sued = *sparren[i];
        EXPECT_EQ(Bearbeitungen<CFirstBlatt>(sued), std::vector<CFirstBlatt*>{blaetter[i]})
            << "the lap stays";
        EXPECT_FALSE(blaetter[i]->IstMitBohrung());
        for (CHolz* pHolz : {&sued, sparren[i + 2]})
            EXPECT_TRUE(Bearbeitungen<CBohrung>(*pHolz).empty());
    }

    // Any other head code: the laps go, and with them drillings made while they had them.
    SetzeFirstKopf(CSparrenBearbeitung::kFirstblattMitBohrung);
    SetzeFirstKopf(CAbschnittMuster::kLotrecht);
    EXPECT_EQ(FirstBlaetterImSpeicher(), 0);
    for (const CHolz* pHolz : sparren)
        EXPECT_TRUE(Bearbeitungen<CBohrung>(*pHolz).empty());
}

// A lap of the rafter with a rafter of a third plane goes when the rafter's pass finds its opposite
// rafter, and the former partner is recomputed without it; a lap of two parallel rafters deletes
// itself when it is applied.
TEST_F(SparrenBearbeitung, ALapWithAThirdRafterGivesWayToTheOppositeOneAndParallelRaftersGetNone)
{
    SetzeFirstKopf(CSparrenBearbeitung::kFirstblattMitBohrung);
    const std::vector<CHolz*> sparren = Firstsparren();
    ASSERT_EQ(sparren.size(), 4u);
    CHolz& sued = *sparren[0];
    CHolz& nord = *sparren[2];
    CHolz* pDritter = nullptr;
    for (CTypIter<CHolz> iter; CHolz* pHolz = iter.GetNext();)
        if (pHolz->GetBezeichnungsId() == IDS_KIND_RAFTER && pHolz->GetTeilung() == &Teilung(2) &&
            pHolz->GetKoerper())
            pDritter = pHolz;
    ASSERT_NE(pDritter, nullptr) << "a jack rafter of the east hip plane";

    EXPECT_EQ(LoescheFirstBlatt(sued), &nord);
    nord.Aktualisieren(1);
    const CRefPointer<CFirstBlatt> pAlt(new CFirstBlatt(sued, *pDritter, TRUE));
    pDritter->Aktualisieren(1);
    CSparrenBearbeitung{sued};
    EXPECT_TRUE(Bearbeitungen<CFirstBlatt>(*pDritter).empty()) << "the former partner";
    ASSERT_EQ(Bearbeitungen<CFirstBlatt>(sued).size(), 1u);
    EXPECT_TRUE(Bearbeitungen<CFirstBlatt>(sued).front()->EnthaeltHolz(&nord));
    EXPECT_FALSE(pAlt->IsInDataBase());

    CHolz& nachbar = *sparren[1];
    const CRefPointer<CFirstBlatt> pParallel(new CFirstBlatt(sued, nachbar, FALSE));
    EXPECT_FALSE(pParallel->ModifyKoerper(&sued));
    EXPECT_FALSE(pParallel->IsInDataBase());
    for (CHolz* pHolz : {&sued, &nachbar})
        for (const CFirstBlatt* pBlatt : Bearbeitungen<CFirstBlatt>(*pHolz))
            EXPECT_NE(pBlatt, static_cast<const CFirstBlatt*>(pParallel));
}

// The setting "Firstblattseite" 1 turns the lap to the other side (turn 2); any other value keeps
// it (turn 0).
TEST_F(SparrenBearbeitung, TheLapSideFollowsTheSetting)
{
    const std::vector<CHolz*> sparren = Firstsparren();
    ASSERT_EQ(sparren.size(), 4u);
    for (const auto& [nSeite, nWendung] : {std::pair{0, 0}, std::pair{1, 2}, std::pair{2, 0}})
    {
        m_Einstellungen.m_Settings.m_Firstblattseite = nSeite;
        const CRefPointer<CFirstBlatt> pBlatt(new CFirstBlatt(*sparren[0], *sparren[2], FALSE));
        EXPECT_EQ(pBlatt->GetWendung(), nWendung) << nSeite;
    }
}

// The ridge purlin's gap of 0.1 over the symmetric roof: every rafter at the ridge ends 0.05 short
// of the ridge line, seen from above, on either side; a gap of 0 cuts nothing, and a shed-dormer
// ridge purlin (a position of a class derived from the edge position) with a gap is not asked.
TEST_F(SparrenBearbeitung, TheRidgeGapShortensEachRafterAtTheRidgeByItsPlanesHalf)
{
    CKantenPosition* pFirstpfette = Firstpfette();
    ASSERT_NE(pFirstpfette, nullptr);
    ASSERT_GT(pFirstpfette->GetHolzAnzahl(), 0);
    auto& pfette = static_cast<CKantenPfette&>(*pFirstpfette->GetMuster());

    // A shed-dormer ridge purlin on the same ridge, its one piece where the ridge purlin lies.
    const CRefPointer<CFirstpfetteSchleppgaupe> pSchlepp(new CFirstpfetteSchleppgaupe(TRUE));
    pSchlepp->m_Firstspalt = Double(0.1);
    const CRefPointer<CFirstpfetteSchleppgaupePosition> pSchleppPosition(
        new CFirstpfetteSchleppgaupePosition(pSchlepp, pFirstpfette->GetTraegerKante(), TRUE));
    const CRefPointer<CHolz> pSchleppHolz(new CHolz(pSchleppPosition, TRUE));
    const CRefPointer<CHolzMultiPlane> pSchleppKoerper(new CHolzMultiPlane);
    pSchleppKoerper->UebernehmeKopien(pFirstpfette->GetHolzNr(1)->GetKoerper());
    pSchleppHolz->SetKoerper(pSchleppKoerper);
    pSchleppPosition->AddHolz(pSchleppHolz);

    const struct
    {
        double dSpalt;
        double dSued, dNord;
    } faelle[] = {{0.1, kFirstY - 0.05, kFirstY + 0.05}, {0.0, kFirstY, kFirstY}};
    const std::vector<CHolz*> sparren = Firstsparren();
    ASSERT_EQ(sparren.size(), 4u);
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dSpalt);
        pfette.m_Firstspalt = Double(fall.dSpalt);
        for (std::size_t i = 0; i < sparren.size(); ++i)
        {
            CSparrenBearbeitung{*sparren[i]};
            ASSERT_EQ(Bearbeitungen<CFirstSpalt>(*sparren[i]).size(), fall.dSpalt > 0.0 ? 1u : 0u)
                << "one gap where there is one to cut";
            sparren[i]->Aktualisieren(1);
            if (i < 2)
                EXPECT_NEAR(Ausdehnung(*sparren[i], 1).second, fall.dSued, 1e-6) << i;
            else
                EXPECT_NEAR(Ausdehnung(*sparren[i], 1).first, fall.dNord, 1e-6) << i;
        }
    }
}

// A house whose ridge purlin has a gap of 0.1, saved and opened as File > Open opens it: the same
// members hold the same ridge gaps, by number, and every member keeps its body.
TEST_F(SparrenBearbeitung, ARidgeGapSavedAndOpenedStaysOnItsRaftersWithTheirBodies)
{
    ASSERT_NE(Firstpfette(), nullptr);
    static_cast<CKantenPfette&>(*Firstpfette()->GetMuster()).m_Firstspalt = Double(0.1);
    for (const int nSeite : {1, 2, 3, 4})
        GetGesamtBerechnung()->SetBerechnen(&Teilung(nSeite), 1);
    ASSERT_TRUE(KompletteNeuberechnung());
    // Each member's body corners' extent with the numbers of its gaps, in one order.
    const auto stand = []
    {
        std::vector<std::pair<std::vector<long long>, std::vector<int>>> hoelzer;
        for (CTypIter<CHolz> iter; CHolz* pHolz = iter.GetNext();)
        {
            if (!pHolz->GetKoerper())
                continue;
            std::vector<long long> umriss;
            for (const int nAchse : {0, 1, 2})
                for (const double d : {Ausdehnung(*pHolz, nAchse).first, Ausdehnung(*pHolz, nAchse).second})
                    umriss.push_back(std::llround(d * 1e6));
            std::vector<int> spalte;
            for (const CFirstSpalt* pSpalt : Bearbeitungen<CFirstSpalt>(*pHolz))
                spalte.push_back(pSpalt->GetNummer());
            std::sort(spalte.begin(), spalte.end());
            hoelzer.emplace_back(umriss, spalte);
        }
        std::sort(hoelzer.begin(), hoelzer.end());
        return hoelzer;
    };
    const auto gespeichert = stand();
    const auto mitSpalt = [](const auto& hoelzer) {
        return std::count_if(hoelzer.begin(), hoelzer.end(), [](const auto& h) { return !h.second.empty(); });
    };
    ASSERT_GE(mitSpalt(gespeichert), 4) << "at least the rafters at the ridge have their gap";

    const std::string pfad = m_folder.Path() + "/Firstspalt.tam";
    // The fixture's project is not in the store; File > New puts it there.
    m_pProjekt->AddToDataBase(FALSE);
    GetDataBase()->CheckBuckets();
    GetDataBase()->Save(pfad.c_str());
    const UINT nGespeichert = GetDataBase()->GetAnzahl();
    SchliesseProjekt(m_Umgebung);
    m_pProjekt = nullptr;
    m_pGeschoss = nullptr;
    m_pHausGrund = nullptr;
    int nUrsache = CDataBaseException::none;
    ASSERT_TRUE(GetDataBase()->Load(pfad.c_str(), &nUrsache)) << nUrsache;
    ASSERT_TRUE(StarteGeladenesProjekt(m_Umgebung));
    EXPECT_EQ(stand(), gespeichert);
    EXPECT_EQ(GetDataBase()->GetAnzahl(), nGespeichert);
}

// The ridge lap's record: the lap's part, then version 1, both drilling references and the drilling
// flag as a 32-bit integer; version 2 reads the same fields; 0 and 3 are refused, and so is an
// object of another class where a drilling belongs.
TEST_F(FirstBlattArchiv, TheRidgeLapIsItsGoldenRecordAndReadsVersionTwo)
{
    const CRefPointer<CFirstBlatt> pGelesen = golden_satz::WieGolden(*OhneHoelzer(), "FirstBlatt-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_TRUE(pGelesen->IstMitBohrung());
    EXPECT_EQ(pGelesen->IstUserBearbeitung(), 0);

    const CRefPointer<CBohrung> pBohrung(new CBohrung);
    const CRefPointer<CFirstBlatt> pZwei = archiv_test::Load<CFirstBlatt>(Fassung(2, pBohrung));
    ASSERT_NE(pZwei, nullptr);
    EXPECT_TRUE(pZwei->IstMitBohrung());
    archiv_fassung::JederAbschnittScheitert<CFirstBlatt>(Fassung(2, pBohrung));
    for (const WORD wVersion : {0, 3})
        EXPECT_EQ(archiv_fassung::Ursache<CFirstBlatt>(Fassung(wVersion, nullptr)),
                  CArchiveException::badSchema)
            << wVersion;
    const CRefPointer<CObjPunkt> pFremd(new CObjPunkt(CPunkt(1.0, 2.0, 3.0)));
    EXPECT_NE(archiv_fassung::Ursache<CFirstBlatt>(Fassung(1, pFremd)), CArchiveException::none);
}

// The ridge gap is written exactly as the machining base the computation made; read back onto a
// rafter, the rafter's next pass puts a gap of the same number in its place, while a machining the
// user placed stays.
TEST_F(SparrenBearbeitung, TheRidgeGapIsStoredAsTheMachiningBaseAndTheNextPassReplacesWhatIsRead)
{
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CFirstSpalt> pSpalt(new CFirstSpalt);
    pSpalt->SetUserBearbeitung(0);
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CBaseBearbeitung> pBasis(new CBaseBearbeitung);
    pBasis->SetUserBearbeitung(0);
    const archiv_test::Bytes satz = archiv_test::Store(pSpalt);
    EXPECT_EQ(satz, archiv_test::Store(pBasis));

    ASSERT_NE(Firstpfette(), nullptr);
    static_cast<CKantenPfette&>(*Firstpfette()->GetMuster()).m_Firstspalt = Double(0.1);
    CHolz& sparren = *Firstsparren().front();
    const CRefPointer<CBaseBearbeitung> pGelesen = archiv_test::Load<CBaseBearbeitung>(satz);
    ASSERT_NE(pGelesen, nullptr);
    pGelesen->AddHolz(sparren);
    const CRefPointer<CBaseBearbeitung> pVomBenutzer(new CBaseBearbeitung);
    pVomBenutzer->AddHolz(sparren);
    CSparrenBearbeitung{sparren};
    const std::vector<CBaseBearbeitung*> bearbeitungen = Bearbeitungen<CBaseBearbeitung>(sparren);
    EXPECT_EQ(std::count(bearbeitungen.begin(), bearbeitungen.end(), pGelesen), 0);
    EXPECT_EQ(std::count(bearbeitungen.begin(), bearbeitungen.end(), pVomBenutzer), 1);
    const std::vector<CFirstSpalt*> spalte = Bearbeitungen<CFirstSpalt>(sparren);
    ASSERT_EQ(spalte.size(), 1u);
    EXPECT_EQ(spalte.front()->GetNummer(), pGelesen->GetNummer()) << "the project stays as it was stored";
    CSparrenBearbeitung{sparren};
    EXPECT_EQ(Bearbeitungen<CFirstSpalt>(sparren), spalte) << "the next pass keeps it";
    CString text;
    EXPECT_TRUE(spalte.front()->GetText(text, &sparren));
    EXPECT_EQ(std::string(text.GetString()), "Ridge Gap");
}

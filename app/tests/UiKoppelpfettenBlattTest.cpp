// The lap-purlin sheet over the first house (10 x 8, hipped) with its default roof timber and a roof
// build-up of coupled purlins: purlins 0.10 x 0.12 every 1.2 m up each plane with blunt joints at
// the crossed rafters and a longest piece of 4 m, so that some places carry a joint and some do not.
// Edit > Roof timber... > "Lap Jointed Purlin" opens the sheet: the building with a marker at every
// joint place, a square where a joint is made and a diamond where none is; the joint tools offer
// what they may change and change it.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/views/BlattKoppelpfetten.h"
#include "app/views/WZKoppelpfette.h"
#include "app/views/WZKoppelpfettenStoss.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/handmade/DlgValue.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/kinds/ZeichnungKoppelpfette.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "graphics/layers/Layer.h"
#include "model/computation/Koppelpfette.h"
#include "model/computation/KoppelpfetteStoss.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/members/Holz.h"
#include "model/rooflayers/Dachaufbau.h"
#include "model/tests/DachaufbauTestKatalog.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/KoppelpfetteIds.h"
#include "sprache/common/ids/KoppelpfettenBlattIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/ViewIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ui_koppelpfetten_blatt_test
{
namespace
{
using EArt = CWZ_Stoss_Wahl::EArt;

std::vector<CKoppelpfette_Stoss*> Stoesse()
{
    std::vector<CKoppelpfette_Stoss*> stoesse;
    for (CTypIter<CKoppelpfette_Stoss> iter(TRUE); CKoppelpfette_Stoss* pStoss = iter.GetNext();)
        if (pStoss->GetErstesHolz())
            stoesse.push_back(pStoss);
    return stoesse;
}

int Platzanzahl()
{
    int n = 0;
    for (const CKoppelpfette_Stoss* pStoss : Stoesse())
        n += pStoss->GetStossAnzahl();
    return n;
}

// The markers among the drawing's objects.
std::vector<CWahlobject_CKoppelpfette_Stoss*> Marken(const CZeichnungKoppelpfette& zeichnung)
{
    std::vector<CWahlobject_CKoppelpfette_Stoss*> marken;
    const CGraphObjArray& objekte = zeichnung.GetGOListe();
    for (int i = objekte.m_nBase; i <= objekte.GetUpperBound(); ++i)
        if (auto* pMarke = dynamic_cast<CWahlobject_CKoppelpfette_Stoss*>(objekte.GetAt(i)))
            marken.push_back(pMarke);
    return marken;
}

// The corners of the marker's face.
std::vector<CPunkt> Ecken(const CWahlobject_CKoppelpfette_Stoss& marke)
{
    std::vector<CPunkt> ecken;
    const CFlaeche* pFlaeche = marke.GetFlaeche();
    for (int n = 1; pFlaeche && n <= pFlaeche->GetAnzahlKanten(); ++n)
        ecken.push_back(*pFlaeche->GetKante(n, FALSE)->GetAnfangsPunkt());
    return ecken;
}

class UiKoppelpfettenBlatt : public TamrolDachRechteckMitHoelzernTest
{
protected:
    void SetUp() override
    {
        TamrolDachRechteckMitHoelzernTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const CScopedInstall<CDachaufbauKatalog> installiert(&m_Katalog);
        SetzeKatalogDachaufbau("Koppelpfette");
        erstes_haus::KompletteNeuberechnung(*m_pFrame);
        int nTeilungen = 0;
        for (CTypIter<CKoppelpfetteTeilung> iter(TRUE); CKoppelpfetteTeilung* pTeilung = iter.GetNext();)
        {
            ++nTeilungen;
            CKoppelpfette& muster = *pTeilung->GetKoppelpfette();
            muster.SetQuerschnitt(0.10, 0.12);
            pTeilung->SetAbstand(1.2);
            CKoppelpfette_Stoss& vorlageStoss = muster.GetVorlageStoss();
            SetzeGesetzt(vorlageStoss.m_StossArt, static_cast<int>(CStossBearbeitung::kStumpf));
            SetzeGesetzt(vorlageStoss.m_Lage, 1);
            SetzeGesetzt(vorlageStoss.m_MaxLaenge, 4.0);
        }
        ASSERT_GT(nTeilungen, 0) << "the build-up's layer made its divisions";
        erstes_haus::KompletteNeuberechnung(*m_pFrame);
        ASSERT_GT(Platzanzahl(), 0) << "the purlins have joint places";
    }

    CBlatt_Koppelpfetten* Oeffne()
    {
        m_pFrame->SendMessage(WM_COMMAND, ID_INPUT_KOPPELPFETTEN);
        AfxPumpMessages();
        return dynamic_cast<CBlatt_Koppelpfetten*>(m_pFrame->GetAktivesBlatt());
    }

    // The sheet's current joint tool after the command; null when none started.
    CWZ_Stoss_Wahl* Werkzeug(UINT nBefehl)
    {
        m_pBlatt->SendMessage(WM_COMMAND, nBefehl);
        AfxPumpMessages();
        return dynamic_cast<CWZ_Stoss_Wahl*>(m_pBlatt->GetAktuellesWerkzeug());
    }
    // The candidate standing for the object (a marker, or the purlin that reset and without offer)
    // picked and the pick ended.
    static void WaehleUndBeende(CWZ_Stoss_Wahl& wahl, CGraphObj& objekt)
    {
        CGraphObj* pKandidat = wahl.FindeObjekt(&objekt);
        ASSERT_NE(pKandidat, nullptr) << "the object is offered";
        wahl.SelectObj(pKandidat, 0);
        wahl.End();
        AfxPumpMessages();
    }
    // The sheet's marker of the place; null when it shows none.
    CWahlobject_CKoppelpfette_Stoss* MarkeDesOrts(const CStossabstand* pOrt) const
    {
        for (CWahlobject_CKoppelpfette_Stoss* pMarke : Marken(m_pBlatt->GetZeichnung()))
            if (pMarke->GetStoss() == pOrt)
                return pMarke;
        return nullptr;
    }
    // A marker of the sheet whose place is in the state.
    CWahlobject_CKoppelpfette_Stoss* MarkeImZustand(int nZustand) const
    {
        for (CWahlobject_CKoppelpfette_Stoss* pMarke : Marken(m_pBlatt->GetZeichnung()))
            if (pMarke->GetStoss()->m_Zustand.m_Value == nZustand)
                return pMarke;
        return nullptr;
    }

    DachaufbauTestKatalog m_Katalog;
    CBlatt_Koppelpfetten* m_pBlatt = nullptr;
};
} // namespace

TEST_F(UiKoppelpfettenBlatt, TheSheetShowsTheBuildingWithAMarkerAtEveryJointPlaceBesideTheTitleBlock)
{
    CBlatt_Koppelpfetten* pBlatt = Oeffne();
    ASSERT_NE(pBlatt, nullptr);
    ASSERT_EQ(pBlatt->GetBereichAnzahl(), 2);
    EXPECT_EQ(pBlatt->GetBereich(0)->GetZeichnung(), &pBlatt->GetZeichnung());
    EXPECT_EQ(pBlatt->GetAktiverBereich(), pBlatt->GetBereich(0));
    EXPECT_TRUE(pBlatt->GetBereich(0)->IsLayerFlag(CWahlobject_CKoppelpfette_Stoss::kLayer, CLayer::ZEICHNEN))
        << "the purlins' and markers' layer is shown";
    // The sheet's menu is in the frame's: every one of its seven commands there.
    CMenu* pMenu = m_pFrame->GetMenu();
    ASSERT_NE(pMenu, nullptr);
    for (const UINT nBefehl :
         {ID_KOPPELPFETTE_FLAECHENWAHL, ID_KOPPELPFETTE_LOESCHEN_FLAECHENWAHL, ID_STOSS_VERSCHIEBEN,
          ID_STOSS_LOESCHEN, ID_STOSS_EINFUEGEN, ID_STOSS_ZURUECKSETZEN, ID_STOSS_OHNE})
        EXPECT_NE(pMenu->GetMenuState(nBefehl, MF_BYCOMMAND), static_cast<UINT>(-1)) << nBefehl;
    // The two roof-plane commands start the coupled purlins' face picks on the sheet.
    pBlatt->SendMessage(WM_COMMAND, ID_KOPPELPFETTE_FLAECHENWAHL);
    AfxPumpMessages();
    EXPECT_NE(dynamic_cast<CWZ_Koppelpfette_FlaechenWahl*>(pBlatt->GetAktuellesWerkzeug()), nullptr);
    pBlatt->SendMessage(WM_COMMAND, ID_KOPPELPFETTE_LOESCHEN_FLAECHENWAHL);
    AfxPumpMessages();
    EXPECT_NE(dynamic_cast<CWZ_Koppelpfette_loeschen_FlaechenWahl*>(pBlatt->GetAktuellesWerkzeug()), nullptr);
    pBlatt->KillAlleWerkzeuge();
    CString titel;
    pBlatt->GetZeichnung().GetTitelID(titel);
    EXPECT_EQ(titel, LoadLanguageString(IDS_KIND_LAP_JOINTED_PURLIN));

    const std::vector<CWahlobject_CKoppelpfette_Stoss*> marken = Marken(pBlatt->GetZeichnung());
    EXPECT_EQ(static_cast<int>(marken.size()), Platzanzahl());
    EXPECT_EQ(pBlatt->GetZeichnung().GetMarken().GetSize(), Platzanzahl());
    bool bQuadrat = false, bRaute = false;
    for (const CWahlobject_CKoppelpfette_Stoss* pMarke : marken)
    {
        EXPECT_EQ(pMarke->GetStift(), CWahlobject_CKoppelpfette_Stoss::kStift);
        const CStossabstand* pOrt = pMarke->GetStoss();
        ASSERT_NE(pOrt, nullptr);
        // Centre C = L + place X + (w / 2) Y; a square has its corners at ±0.25 along both axes, a
        // diamond on the axes at 0.25.
        const auto* pPfette = dynamic_cast<const CHolz*>(pMarke->GetStossBearbeitung()->GetErstesHolz());
        ASSERT_NE(pPfette, nullptr);
        CPunkt tief, hoch, x, y, z;
        pPfette->HuellKoerper(tief, hoch);
        pPfette->GetRichtungen(x, y, z);
        const CPunkt c = tief + pOrt->GetOrt() * x + (pPfette->GetBreite() / 2.0) * y;
        const std::vector<CPunkt> ecken = Ecken(*pMarke);
        ASSERT_EQ(ecken.size(), 4u);
        for (const CPunkt& ecke : ecken)
        {
            const CPunkt d = ecke - c;
            const double dx = std::fabs(d.Skalarprodukt(x)), dy = std::fabs(d.Skalarprodukt(y));
            EXPECT_NEAR(d.Skalarprodukt(z), 0.0, 1e-9);
            if (pOrt->IstAbgeschaltet())
                EXPECT_NEAR(dx + dy, 0.25, 1e-9) << "a diamond";
            else
            {
                EXPECT_NEAR(dx, 0.25, 1e-9) << "a square";
                EXPECT_NEAR(dy, 0.25, 1e-9) << "a square";
            }
        }
        (pOrt->IstAbgeschaltet() ? bRaute : bQuadrat) = true;
    }
    EXPECT_TRUE(bQuadrat) << "places with a joint";
    EXPECT_TRUE(bRaute) << "places the length rule left without one";
}

// Two joints of three places each on one purlin give six markers; a hidden purlin gives none.
TEST_F(UiKoppelpfettenBlatt, EveryJointOfAShownPurlinIsMarkedAndAHiddenPurlinIsNot)
{
    CBlatt_Koppelpfetten* pBlatt = Oeffne();
    ASSERT_NE(pBlatt, nullptr);
    const std::vector<CKoppelpfette_Stoss*> stoesse = Stoesse();
    ASSERT_FALSE(stoesse.empty());
    auto* pPfette = dynamic_cast<CHolz*>(stoesse.front()->GetErstesHolz());
    ASSERT_NE(pPfette, nullptr);
    const auto MarkenDerPfette = [&]
    {
        pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        int n = 0;
        for (const CWahlobject_CKoppelpfette_Stoss* pMarke : Marken(pBlatt->GetZeichnung()))
            n += pMarke->GetStossBearbeitung()->GetErstesHolz() == pPfette;
        return n;
    };
    // The purlin's own joint goes; two of three places take its place.
    stoesse.front()->RemoveHolz();
    std::vector<CRefPointer<CKoppelpfette_Stoss>> neue;
    for (int k = 0; k < 2; ++k)
    {
        neue.emplace_back(new CKoppelpfette_Stoss);
        for (int i = 1; i <= 3; ++i)
            neue.back()->m_Stossabstaende.Add(new CStossabstand(Double(1.0 * i)));
        neue.back()->AddHolz(pPfette);
    }
    EXPECT_EQ(MarkenDerPfette(), 6);
    pPfette->SetStatusBit(CHolz::kVerborgen);
    EXPECT_EQ(MarkenDerPfette(), 0);
    pPfette->ClearStatusBit(CHolz::kVerborgen);
    for (const CRefPointer<CKoppelpfette_Stoss>& pStoss : neue)
        pStoss->RemoveHolz();
}

// What each tool offers: move the places with a joint; delete and insert only on joints of the
// kinds up to 5, delete the places with a joint, insert those in state 1 (not one the user took
// away); reset the joints the user changed and without every joint, each by its first place.
TEST(KoppelpfettenStossWahl, EachToolOffersThePlacesItMayChange)
{
    struct Fall
    {
        int nArt, nZustand, nNummer;
        bool bVerschieben, bLoeschen, bEinfuegen, bZuruecksetzen, bOhne;
    };
    const Fall faelle[] = {
        {CStossBearbeitung::kStumpf, CStossabstand::kAutomatisch, 1, true, true, false, false, true},
        {CStossBearbeitung::kStumpf, CStossabstand::kNichtNoetig, 1, false, false, true, false, true},
        {CStossBearbeitung::kStumpf, CStossabstand::kBenutzerGesetzt, 1, true, true, false, true, true},
        {CStossBearbeitung::kStumpf, CStossabstand::kBenutzerEntfernt, 1, false, false, false, true, true},
        {CStossBearbeitung::kStumpf, CStossabstand::kAutomatisch, 2, true, true, false, false, false},
        {CStossBearbeitung::kTrennen, CStossabstand::kNichtNoetig, 2, false, false, true, false, false},
        {CStossBearbeitung::kErstesVersetzt, CStossabstand::kAutomatisch, 1, true, false, false, false, true},
        {CStossBearbeitung::kErstesVersetzt, CStossabstand::kNichtNoetig, 2, false, false, false, false,
         false},
        {CStossBearbeitung::kZweitesVersetzt, CStossabstand::kAutomatisch, 2, true, false, false, false,
         false},
        {CStossBearbeitung::kZweitesVersetzt, CStossabstand::kNichtNoetig, 1, false, false, false, false,
         true},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(testing::Message()
                     << "kind " << fall.nArt << ", state " << fall.nZustand << ", place " << fall.nNummer);
        const CRefPointer<CKoppelpfette_Stoss> pStoss(new CKoppelpfette_Stoss);
        SetzeGesetzt(pStoss->m_StossArt, fall.nArt);
        for (int i = 1; i <= 2; ++i)
            pStoss->m_Stossabstaende.Add(new CStossabstand(Double(1.0 * i)));
        pStoss->SetzeZustand(fall.nNummer, fall.nZustand);
        const CRefPointer<CWahlobject_CKoppelpfette_Stoss> pMarke(
            new CWahlobject_CKoppelpfette_Stoss(*pStoss, fall.nNummer));
        EXPECT_EQ(CWZ_Stoss_Wahl::IstKandidat(EArt::kVerschieben, *pMarke), fall.bVerschieben);
        EXPECT_EQ(CWZ_Stoss_Wahl::IstKandidat(EArt::kLoeschen, *pMarke), fall.bLoeschen);
        EXPECT_EQ(CWZ_Stoss_Wahl::IstKandidat(EArt::kEinfuegen, *pMarke), fall.bEinfuegen);
        EXPECT_EQ(CWZ_Stoss_Wahl::IstKandidat(EArt::kZuruecksetzen, *pMarke), fall.bZuruecksetzen);
        EXPECT_EQ(CWZ_Stoss_Wahl::IstKandidat(EArt::kOhne, *pMarke), fall.bOhne);
    }
}

// The tools scan the drawing's objects down to the first: a marker at index 0 is offered.
TEST_F(UiKoppelpfettenBlatt, AMarkerAtTheDrawingsFirstObjectIsOffered)
{
    CBlatt_Koppelpfetten* pBlatt = Oeffne();
    ASSERT_NE(pBlatt, nullptr);
    std::vector<CWahlobject_CKoppelpfette_Stoss*> marken = Marken(pBlatt->GetZeichnung());
    ASSERT_FALSE(marken.empty());
    const CRefPointer<CWahlobject_CKoppelpfette_Stoss> pErste(marken.front());
    CGraphObjArray& objekte = pBlatt->GetZeichnung().GetGOListe();
    objekte.RemoveAll();
    objekte.Add(pErste);
    const CRefPointer<CWZ_Stoss_Wahl> pWahl(new CWZ_Stoss_Wahl(*pBlatt, EArt::kOhne));
    ASSERT_EQ(pWahl->GetGraphObjAnzahl(), 1);
    EXPECT_EQ(pWahl->GetKandidaten(), std::vector<CWahlobject_CKoppelpfette_Stoss*>{pErste.operator->()});
}

// Move asks for the distance: a cancel changes nothing, 0.3 moves the picked place by 0.3 and makes
// it the user's; delete takes a joint away, insert adds one where the length rule left none; reset
// gives the purlin its automatic joints back, without takes every joint off it.
TEST_F(UiKoppelpfettenBlatt, TheJointToolsChangeThePickedPlacesAndRecomputeThePurlin)
{
    m_pBlatt = Oeffne();
    ASSERT_NE(m_pBlatt, nullptr);
    CWahlobject_CKoppelpfette_Stoss* pMarke = MarkeImZustand(CStossabstand::kAutomatisch);
    ASSERT_NE(pMarke, nullptr);
    const CRefPointer<CKoppelpfette_Stoss> pStoss(pMarke->GetStossBearbeitung());
    const int nOrt = pMarke->GetStossNummer();
    const CRefPointer<CStossabstand> pOrt(pMarke->GetStoss());
    const double dVorher = pOrt->GetOrt();

    for (const UINT nAntwort : {IDCANCEL, IDOK})
    {
        CWZ_Stoss_Wahl* pWahl = Werkzeug(ID_STOSS_VERSCHIEBEN);
        ASSERT_NE(pWahl, nullptr);
        EXPECT_EQ(pWahl->GetArt(), EArt::kVerschieben);
        pMarke = MarkeDesOrts(pOrt);
        ASSERT_NE(pMarke, nullptr);
        EXPECT_TRUE(erstes_haus::MitDialog([](CWnd& wnd)
                                           { return dynamic_cast<CDlgValue*>(&wnd) != nullptr; },
                                           [&](CWnd& wnd)
                                           {
                                               erstes_haus::Tippe(wnd, IDC_VALUE_EDIT1, "0.3");
                                               wnd.SendMessage(WM_COMMAND, nAntwort);
                                           },
                                           [&] { WaehleUndBeende(*pWahl, *pMarke); }));
    }
    EXPECT_NEAR(pOrt->GetOrt(), dVorher + 0.3, 1e-9) << "moved once, by the confirmed distance";
    EXPECT_EQ(pOrt->m_Zustand.m_Value, CStossabstand::kBenutzerGesetzt);
    EXPECT_TRUE(pStoss->HatBenutzerStoesse());

    const auto Marke = [&](int nNummer) { return MarkeDesOrts(pStoss->GetStoss(nNummer)); };
    CWZ_Stoss_Wahl* pLoeschen = Werkzeug(ID_STOSS_LOESCHEN);
    ASSERT_NE(pLoeschen, nullptr);
    ASSERT_NE(Marke(nOrt), nullptr);
    WaehleUndBeende(*pLoeschen, *Marke(nOrt));
    EXPECT_EQ(pOrt->m_Zustand.m_Value, CStossabstand::kBenutzerEntfernt);

    CWZ_Stoss_Wahl* pEinfuegen = Werkzeug(ID_STOSS_EINFUEGEN);
    ASSERT_NE(pEinfuegen, nullptr);
    EXPECT_EQ(pEinfuegen->FindeObjekt(Marke(nOrt)), nullptr) << "a place the user took away is not offered";

    CWZ_Stoss_Wahl* pZurueck = Werkzeug(ID_STOSS_ZURUECKSETZEN);
    ASSERT_NE(pZurueck, nullptr);
    EXPECT_TRUE(m_pBlatt->GetWerkzeuge().Find(pEinfuegen)) << "the running pick stays on the stack below";
    ASSERT_NE(Marke(1), nullptr);
    CHolz* pPfette = dynamic_cast<CHolz*>(pStoss->GetErstesHolz());
    ASSERT_NE(pPfette, nullptr);
    EXPECT_EQ(pZurueck->GetKandidaten(), std::vector<CWahlobject_CKoppelpfette_Stoss*>{Marke(1)})
        << "the purlin of the one joint the user changed, standing for its first place";
    WaehleUndBeende(*pZurueck, *pPfette);
    EXPECT_FALSE(pStoss->HatBenutzerStoesse());
    for (int i = 1; i <= pStoss->GetStossAnzahl(); ++i)
        EXPECT_EQ(pStoss->GetStoss(i)->m_Versatz.m_Value, 0.0);

    CWZ_Stoss_Wahl* pOhne = Werkzeug(ID_STOSS_OHNE);
    ASSERT_NE(pOhne, nullptr);
    ASSERT_NE(Marke(1), nullptr);
    WaehleUndBeende(*pOhne, *pPfette);
    for (int i = 1; i <= pStoss->GetStossAnzahl(); ++i)
        EXPECT_EQ(pStoss->GetStoss(i)->m_Zustand.m_Value, CStossabstand::kBenutzerEntfernt) << i;
}

// A place the length rule left without a joint gets one from the insert tool.
TEST_F(UiKoppelpfettenBlatt, InsertGivesAPlaceWithoutAJointOne)
{
    m_pBlatt = Oeffne();
    ASSERT_NE(m_pBlatt, nullptr);
    CWahlobject_CKoppelpfette_Stoss* pMarke = MarkeImZustand(CStossabstand::kNichtNoetig);
    ASSERT_NE(pMarke, nullptr);
    const CRefPointer<CStossabstand> pOrt(pMarke->GetStoss());
    CWZ_Stoss_Wahl* pEinfuegen = Werkzeug(ID_STOSS_EINFUEGEN);
    ASSERT_NE(pEinfuegen, nullptr);
    WaehleUndBeende(*pEinfuegen, *pMarke);
    EXPECT_EQ(pOrt->m_Zustand.m_Value, CStossabstand::kBenutzerGesetzt);
    ASSERT_NE(MarkeDesOrts(pOrt), nullptr) << "the rebuilt sheet marks the place as a joint";
}

// The pick body of a joint is the base's box at every place's base distance, one body; the blunt
// joints have none. The joint's own distance is left as it was.
TEST_F(UiKoppelpfettenBlatt, ThePickBodyHoldsABoxAtEveryPlace)
{
    CKoppelpfette_Stoss* pStoss = nullptr;
    for (CKoppelpfette_Stoss* p : Stoesse())
        if (p->GetStossAnzahl() >= 2)
            pStoss = p;
    ASSERT_NE(pStoss, nullptr);
    EXPECT_EQ(pStoss->GetWahlkoerper(), nullptr) << "a blunt joint";
    SetzeGesetzt(pStoss->m_StossArt, static_cast<int>(CStossBearbeitung::kGerade));
    SetzeGesetzt(pStoss->m_Art, static_cast<int>(CStossBearbeitung::kGerade));
    const Double position = pStoss->m_StossPosition;
    const CHolzMultiPlane* pKoerper = pStoss->GetWahlkoerper();
    ASSERT_NE(pKoerper, nullptr);
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 6 * pStoss->GetStossAnzahl())
        << "a box of six faces at each place";
    EXPECT_EQ(pStoss->m_StossPosition, position);
}

TEST(KoppelpfettenStoss, ItsTextIsTheKindsAndTheBluntJoints)
{
    const CRefPointer<CKoppelpfette_Stoss> pStoss(new CKoppelpfette_Stoss);
    CString text;
    EXPECT_TRUE(pStoss->GetText(text, nullptr));
    EXPECT_EQ(text, LoadLanguageString(IDS_KIND_LAP_JOINTED_PURLIN) + " " +
                        LoadLanguageString(IDS_KOPPELPFETTE_STUMPFER_STOSS));
}

namespace
{
// What a division lays: its spacing, its purlins and every joint place's state, purlin by purlin.
struct SGelegt
{
    double dAbstand = 0.0;
    int nPfetten = 0;
    std::vector<int> zustaende;
    bool operator==(const SGelegt&) const = default;
};

std::vector<SGelegt> Gelegt(const std::vector<CKoppelpfetteTeilung*>& teilungen)
{
    std::vector<SGelegt> gelegt;
    for (const CKoppelpfetteTeilung* pTeilung : teilungen)
    {
        SGelegt& g = gelegt.emplace_back();
        g.dAbstand = pTeilung->GetAbstand();
        Feld_Ptr<CHolz> pfetten;
        g.nPfetten = pTeilung->GetHoelzer(pfetten);
        for (int i = pfetten.m_nBase; i <= pfetten.GetUpperBound(); ++i)
            if (const CKoppelpfette_Stoss* pStoss = CKoppelpfette_Stoss::FindeOderErzeugeStoss(
                    *pfetten.GetAt(i), {}, CKoppelpfette_Stoss(), FALSE))
                for (int n = 1; n <= pStoss->GetStossAnzahl(); ++n)
                    g.zustaende.push_back(pStoss->GetStoss(n)->m_Zustand.m_Value);
    }
    return gelegt;
}
} // namespace

// A value changed in the dialog shows at once what OK makes of it: only the picked plane's purlins
// change, and each joint place has the state the whole computation gives it by the length rule.
TEST_F(UiKoppelpfettenBlatt, ALiveChangeShowsWhatOkMakesOnThePickedPlaneOnly)
{
    const CInstalledTamrolDialogFrame dialogRahmen;
    m_pBlatt = Oeffne();
    ASSERT_NE(m_pBlatt, nullptr);
    std::vector<CKoppelpfetteTeilung*> teilungen;
    for (CTypIter<CKoppelpfetteTeilung> iter(TRUE); CKoppelpfetteTeilung* pTeilung = iter.GetNext();)
        teilungen.push_back(pTeilung);
    ASSERT_GT(teilungen.size(), 1u);
    const std::vector<SGelegt> vorher = Gelegt(teilungen);

    m_pBlatt->SendMessage(WM_COMMAND, ID_KOPPELPFETTE_FLAECHENWAHL);
    AfxPumpMessages();
    auto* pWahl = dynamic_cast<CWZ_Koppelpfette_FlaechenWahl*>(m_pBlatt->GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    pWahl->SelectObj(pWahl->GetGraphObj(1), 0);
    pWahl->End();
    AfxPumpMessages();
    CKoppelpfetteTeilung* pGewaehlt = nullptr;
    for (CKoppelpfetteTeilung* pTeilung : teilungen)
        if (pTeilung->GetDialog())
            pGewaehlt = pTeilung;
    ASSERT_NE(pGewaehlt, nullptr);
    auto* pDialog = dynamic_cast<CGenericDialog*>(pGewaehlt->GetDialog());
    ASSERT_NE(pDialog, nullptr);

    VerlasseFeld(*pDialog, IDS_KOPPELPFETTE_ABSTAND, "0.8");
    AfxPumpMessages();
    const std::vector<SGelegt> live = Gelegt(teilungen);
    for (std::size_t i = 0; i < teilungen.size(); ++i)
        if (teilungen[i] == pGewaehlt)
        {
            EXPECT_DOUBLE_EQ(live[i].dAbstand, 0.8);
            EXPECT_GT(live[i].nPfetten, vorher[i].nPfetten) << "closer purlins";
        }
        else
            EXPECT_EQ(live[i], vorher[i]) << "division " << i << " was not picked";

    DrueckeOk(*pDialog);
    AfxPumpMessages();
    ASSERT_EQ(pGewaehlt->GetDialog(), nullptr);
    const std::vector<SGelegt> ok = Gelegt(teilungen);
    for (std::size_t i = 0; i < teilungen.size(); ++i)
    {
        EXPECT_EQ(live[i].nPfetten, ok[i].nPfetten) << i;
        EXPECT_EQ(live[i].zustaende, ok[i].zustaende) << "the joint places of division " << i;
    }
    bool bOhneStoss = false;
    for (const SGelegt& g : ok)
        for (const int nZustand : g.zustaende)
            bOhneStoss = bOhneStoss || nZustand == CStossabstand::kNichtNoetig;
    EXPECT_TRUE(bOhneStoss) << "the length rule leaves places without a joint";
}
} // namespace ui_koppelpfetten_blatt_test

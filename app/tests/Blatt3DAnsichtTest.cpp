// The 3D view sheet in the program's main frame: its views and their areas, the plane picks of the
// top views, the special tool bar of the 3D view, and the OpenGL switch of the 3D model.
#include "app/frame/GeschossBar.h"
#include "app/shell/MainFrame.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "core/tests/LiveObjects.h"
#include "geometry/areas/TFlaeche.h"
#include "geometry/bodybooleans/DebugKopien.h"
#include "geometry/bodybooleans/InfoKante.h"
#include "graphics/layers/Layer.h"
#include "model/carriers/TraegerKennung.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/settings/SettingFunctions.h"
#include "platform/ui/Controls.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

namespace blatt3d_ansicht_test
{
class Blatt3DAnsicht : public TamrolSheetTest
{
protected:
    CBlatt3DAnsicht& Ansicht()
    {
        // Looked up anew on each call from the frame's active sheet, so the fixture keeps no
        // pointer that could outlive the sheet.
        auto* pAnsicht = dynamic_cast<CBlatt3DAnsicht*>(m_pFrame->GetAktivesBlatt()->GetSheetView());
        EXPECT_NE(pAnsicht, nullptr);
        return *pAnsicht;
    }
    // The list indexes of the plain areas shown.
    std::vector<int> Gezeigt()
    {
        std::vector<int> gezeigt;
        // Stops before the legend's area; the tests ask for the small icon areas one by one.
        for (int i = 0; i < CBlatt3DAnsicht::kBereichLegende; ++i)
            if (CArbeitsBlatt::IsSichtbar(*Ansicht().GetBereich(i)))
                gezeigt.push_back(i);
        return gezeigt;
    }
    // A carrier plane of the kind in the building's carrier body, made on first need.
    CTraegerFlaeche* Ebene(std::initializer_list<CPunkt> punkte, int nArt)
    {
        // The carrier body is made with the first plane and shared by the later ones, so a test's
        // planes all lie in one body. Tests that ask for no plane leave the pointer null.
        if (!m_pTraeger)
            m_pTraeger = new CTraegerMultiPlane(Ansicht().GetBauvorhaben());
        CRefObjectArray<CObjPunkt> ecken(1);
        for (const CPunkt& p : punkte)
            ecken.Add(new CObjPunkt(p));
        CTraegerFlaeche* pFlaeche = m_pTraeger->AddFlaeche(ecken, TRUE);
        // AddFlaeche can give null; the null is passed on, and the tests assert their planes
        // before using them.
        if (pFlaeche)
            pFlaeche->SetArt(0, nArt);
        return pFlaeche;
    }
    CRefPointer<CTraegerMultiPlane> m_pTraeger;
};

TEST_F(Blatt3DAnsicht, TheTopViewOfChosenPlanesPicksInView4AndEndsInView6)
{
    CBlatt3DAnsicht& ansicht = Ansicht();
    // A roof plane of kind 2 and a wall plane of kind 1 below it in the building's carrier body.
    CTraegerFlaeche* pDach = Ebene({CPunkt(0, 0, 3), CPunkt(8, 0, 3), CPunkt(8, 4, 6), CPunkt(0, 4, 6)}, 2);
    CTraegerFlaeche* pWand = Ebene({CPunkt(0, 0, 0), CPunkt(8, 0, 0), CPunkt(8, 0, 3), CPunkt(0, 0, 3)}, 1);
    ASSERT_TRUE(pDach && pWand);
    // The free function must find the fixture's body, or the pick below would search other planes
    // than the two made here.
    ASSERT_EQ(GetTraegerMultiPlane(), m_pTraeger);
    // Kinds 11 and 3 have no plane here and add nothing to the result.
    EXPECT_EQ(CBlatt3DAnsicht::WahlFlaechen({2, 11, 3, 1}, false),
              (std::vector<CTraegerFlaeche*>{pDach, pWand}));

    ASSERT_EQ(ansicht.GetBereichAnzahl(), CBlatt3DAnsicht::kBereiche3D);
    // The value set is a request and not the view that results: the sheet goes to the plane-pick
    // view and starts the pick tool. The top view itself follows when that tool ends.
    ansicht.SetAnsicht(CBlatt3DAnsicht::kWahlDraufsicht);
    EXPECT_EQ(ansicht.GetAnsicht(), CBlatt3DAnsicht::kAnsichtFlaechenWahl);
    EXPECT_EQ(Gezeigt(), std::vector<int>{CBlatt3DAnsicht::kBereichWahl});
    CWZBase* pWahl = ansicht.GetAktuellesWerkzeug();
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetToolID(), ID_3D_DRAUFSICHT);

    // Ends the pick directly, without mouse input and with no plane chosen; the sheet must go on
    // to the top view all the same.
    ansicht.TCB_OnEnd(*pWahl);
    EXPECT_EQ(ansicht.GetAnsicht(), CBlatt3DAnsicht::kAnsichtDraufsicht);
    EXPECT_EQ(Gezeigt(), std::vector<int>{CBlatt3DAnsicht::kBereichDraufsicht});
    EXPECT_TRUE(CArbeitsBlatt::IsSichtbar(*ansicht.GetBereich(CBlatt3DAnsicht::kBereichFlaechenIcon)));
    EXPECT_FALSE(CArbeitsBlatt::IsSichtbar(*ansicht.GetBereich(CBlatt3DAnsicht::kBereichIcon)));
}

// The shell as the sheet tells it of its special tool bar.
class CLeistenUmgebung : public CBlattUmgebung
{
public:
    // Both overrides only record the tool bar's number, so a test can compare the calls and their
    // order.
    void SpezialToolbarVerlassen(int nId) override { verlassen.push_back(nId); }
    void SpezialToolbarWiederherstellen(int nId) override { wiederhergestellt.push_back(nId); }
    std::vector<int> verlassen;
    std::vector<int> wiederhergestellt;

private:
    // Declared after the two lists, so the installation starts when they exist and ends before
    // they are destroyed; a call never meets a list that is gone.
    CScopedInstall<CBlattUmgebung> m_Install{this};
};

TEST_F(Blatt3DAnsicht, LeavingThe3DModelRemembersItsSpecialToolbar)
{
    CBlatt3DAnsicht& ansicht = Ansicht();
    ansicht.SetAnsicht(CBlatt3DAnsicht::kAnsicht3D);
    EXPECT_EQ(ansicht.GetSpecialToolbarId(), CBlatt3DAnsicht::kSpezialToolbar);
    // Created after the switch to the 3D view, so that the lists hold only the calls made by the
    // two changes that follow.
    CLeistenUmgebung umgebung;
    ansicht.SetAnsicht(CBlatt3DAnsicht::kAnsichtDachMasse);
    EXPECT_EQ(umgebung.verlassen, std::vector<int>{CBlatt3DAnsicht::kSpezialToolbar})
        << "the main frame remembers whether tool bar 382 was shown";
    EXPECT_TRUE(umgebung.wiederhergestellt.empty()) << "the roof plan has none";
    EXPECT_EQ(ansicht.GetSpecialToolbarId(), 0);
    EXPECT_EQ(Gezeigt(), std::vector<int>{CBlatt3DAnsicht::kBereichDachMasse});
    ansicht.SetAnsicht(CBlatt3DAnsicht::kAnsicht3D);
    EXPECT_EQ(umgebung.wiederhergestellt, std::vector<int>{CBlatt3DAnsicht::kSpezialToolbar});
}

TEST_F(Blatt3DAnsicht, The3DModelIsDrawnThroughOpenGLExactlyWhenTheSettingSaysSo)
{
    CBlatt3DAnsicht& ansicht = Ansicht();
    ansicht.SetAnsicht(CBlatt3DAnsicht::kAnsicht3D);
    // The expectation is read from the setting, so the test holds whichever way the profile has
    // the switch.
    const bool bOpenGL = GetSettingInt("OGL_MODE") != 0;
    EXPECT_EQ(ansicht.GetBereich(CBlatt3DAnsicht::kBereich3D)->GetOpenGL() != 0, bOpenGL);
    EXPECT_EQ(ansicht.GetGLBereich() != nullptr, bOpenGL);
    // The other views leave the 3D model's switch; their own areas draw in 2D.
    ansicht.SetAnsicht(CBlatt3DAnsicht::kAnsichtDachflaechen);
    EXPECT_FALSE(ansicht.GetBereich(CBlatt3DAnsicht::kBereichDachflaechen)->GetOpenGL());
}

TEST_F(Blatt3DAnsicht, ShiftCtrlMShowsTheIntersectionDebugging)
{
    CBlatt3DAnsicht& ansicht = Ansicht();
    // The arguments after the key are Shift, then Ctrl. Shift+M alone gives 0 and leaves the sheet
    // in the 3D view, in which it starts.
    EXPECT_EQ(ansicht.AnsichtsTaste3D('M', true, false), 0);
    EXPECT_EQ(ansicht.GetAnsicht(), CBlatt3DAnsicht::kAnsicht3D);
    ansicht.AnsichtsTaste3D('M', true, true);
    EXPECT_EQ(ansicht.GetAnsicht(), CBlatt3DAnsicht::kAnsichtSchnittDebug);
    EXPECT_EQ(Gezeigt(), std::vector<int>{CBlatt3DAnsicht::kBereichSchnittDebug});
}
TEST_F(Blatt3DAnsicht, ShiftCtrlRRemovesTheIntersectionsDebuggingRecords)
{
    CBlatt3DAnsicht& ansicht = Ansicht();
    // The two reference pointers keep the objects alive after their removal, so that they can
    // still be asked whether they are in the database.
    const CRefPointer<CDebugMathMain> pMain(new CDebugMathMain);
    pMain->AddToDataBase(FALSE);
    // A face with debugging edges and the mark of a body result; it has to go together with the
    // main record.
    const CRefPointer<CFlaeche> pKopie(new CTFlaeche<CInfoKante>);
    const CMatheInfo info(CMatheInfo::KoerperErgebnis);
    pKopie->AddInfo(&info);
    pKopie->AddToDataBase(FALSE);

    ansicht.AnsichtsTaste3D('R', false, true);
    EXPECT_TRUE(pMain->IsInDataBase()) << "Ctrl+R alone";
    ansicht.AnsichtsTaste3D('R', true, true);
    EXPECT_FALSE(pMain->IsInDataBase());
    EXPECT_FALSE(pKopie->IsInDataBase());
    EXPECT_EQ(CDebugMathMain::Finde(), nullptr);
}

TEST_F(Blatt3DAnsicht, RafterMeasureTurnsOverThePickedPlaneWithThePlanesOfItsIdentification)
{
    CBlatt3DAnsicht& ansicht = Ansicht();
    CTraegerFlaeche* pDach = Ebene({CPunkt(0, 0, 3), CPunkt(8, 0, 3), CPunkt(8, 4, 6), CPunkt(0, 4, 6)}, 2);
    CTraegerFlaeche* pTeil = Ebene({CPunkt(8, 0, 3), CPunkt(10, 0, 3), CPunkt(10, 4, 6), CPunkt(8, 4, 6)}, 2);
    CTraegerFlaeche* pWand = Ebene({CPunkt(0, 0, 0), CPunkt(8, 0, 0), CPunkt(8, 0, 3), CPunkt(0, 0, 3)}, 1);
    ASSERT_TRUE(pDach && pTeil && pWand);
    // Two pieces of one roof plane.
    const CRefPointer<CTraegerKennung> pKennung(new CTraegerKennung);
    pDach->SetKennung(pKennung);
    pTeil->SetKennung(pKennung);
    // Turned over once beforehand, so that the two pieces start with different switches. Setting
    // both to the same value would then show up as an error.
    pTeil->WechsleSparrenMass();

    ansicht.OnSparrenmass();
    CWZBase* pWahl = ansicht.GetAktuellesWerkzeug();
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetToolID(), ID_3D_SPARRENMASS);
    // The command's own tool was needed only to check its identifier. It is dropped here, and a
    // tool filled by hand takes its place, which needs no mouse input.
    ansicht.KillAlleWerkzeuge();

    const CRefPointer<CWZFlaechenAuswahl<CTraegerFlaeche>> pGewaehlt(
        new CWZFlaechenAuswahl<CTraegerFlaeche>(ID_3D_SPARRENMASS, &ansicht, ansicht.GetAktiverBereich(),
                                                &ansicht, 0, 1, nullptr, nullptr, 0, 2, TRUE));
    // Only the first piece is picked; the second can be reached solely through the identification
    // that both share.
    pGewaehlt->AddFlaecheMitStift(pDach, pDach, CBlatt3DAnsicht::kWahlStift, TRUE, FALSE);
    ansicht.DTCB_OnEnd(*pGewaehlt);
    const auto schalter = [](const CTraegerFlaeche* p) {
        return std::pair{p->GetSparrenMass(), p->IsSparrenMassVonHand()};
    };
    // The first piece goes from 0 to 1 and the second from 1 back to 0, both now marked as set by
    // hand. The wall has no part in the identification and keeps 0 and 0.
    EXPECT_EQ(schalter(pDach), std::pair(1, 1));
    EXPECT_EQ(schalter(pTeil), std::pair(0, 1)) << "each piece turns its own switch over";
    EXPECT_EQ(schalter(pWand), std::pair(0, 0));
}

TEST_F(Blatt3DAnsicht, TheStoreyListIsLockedWhileThe3DModelFollowsTheStoreys)
{
    // The lock depends on this flag of the 3D model's area, so it is asserted before the lists are
    // looked at.
    ASSERT_TRUE(Ansicht().GetBereich(CBlatt3DAnsicht::kBereich3D)->GetFlags() &
                CArbeitsBereich::BEREICH_GESCHOSS);
    const CGeschossBar* pBar = m_pFrame->GetGeschossBar();
    ASSERT_NE(pBar, nullptr);
    ASSERT_NE(pBar->GetEditList(), nullptr);
    // Only the list for the storey to edit is locked; the one for the storeys shown stays usable.
    EXPECT_FALSE(pBar->GetEditList()->IsWindowEnabled());
    EXPECT_TRUE(pBar->GetShowList()->IsWindowEnabled());
}

TEST_F(Blatt3DAnsicht, ATurnOfThe3DModelDrawsLayer10AgainThatWasSwitchedOff)
{
    CBlatt3DAnsicht& ansicht = Ansicht();
    CArbeitsBereich& modell = *ansicht.GetBereich(CBlatt3DAnsicht::kBereich3D);
    CArbeitsBereich& wahl = *ansicht.GetBereich(CBlatt3DAnsicht::kBereichWahl);
    // The layer is switched off in both areas, so that the area turned first can show that a turn
    // alone does not bring it back.
    for (CArbeitsBereich* pBereich : {&modell, &wahl})
        pBereich->SchalteEbene10Aus();
    EXPECT_FALSE(modell.IsLayerFlag(CArbeitsBereich::kEbene10, CLayer::ZEICHNEN));

    wahl.SetAnsichtWinkel(0.3, 0.0, 0.2, TRUE);
    EXPECT_TRUE(wahl.IsEbene10Aus()) << "only the 3D model's own area";
    modell.SetAnsichtWinkel(0.3, 0.0, 0.2, TRUE);
    EXPECT_FALSE(modell.IsEbene10Aus());
    EXPECT_TRUE(modell.IsLayerFlag(CArbeitsBereich::kEbene10, CLayer::ZEICHNEN));
}
// The areas only point at the drawings the sheet made for them: the sheet holds them, and they go
// with it.
TEST_F(Blatt3DAnsicht, TheDrawingsOfTheAreasGoWithTheSheet)
{
    // The frame's own sheet already holds drawings, so the test compares with this count and not
    // with zero.
    const int nVorher = CountLiveObjects<CArbeitsZeichnung>();
    auto* pAnsicht = new CBlatt3DAnsicht;
    EXPECT_EQ(pAnsicht->GetBereich(CBlatt3DAnsicht::kBereich3D)->GetZeichnung(),
              pAnsicht->GetBereich(CBlatt3DAnsicht::kBereichWahl)->GetZeichnung())
        << "two areas show the 3D model";
    // Ten drawings serve more than ten areas, since the 3D model's drawing is shared by two of
    // them.
    EXPECT_EQ(CountLiveObjects<CArbeitsZeichnung>(), nVorher + 10);
    delete pAnsicht;
    // Back at the old count, the shared drawing included: the sheet lets go of each drawing once,
    // however many areas point at it.
    EXPECT_EQ(CountLiveObjects<CArbeitsZeichnung>(), nVorher);
}
} // namespace blatt3d_ansicht_test

// The 3D view sheet in the program's main frame: its views and their areas, the plane picks of the
// top views, the special tool bar of the 3D view, and the OpenGL switch of the 3D model.
#include "app/shell/MainFrame.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "model/computation/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/settings/SettingFunctions.h"
#include "sheets/BlattUmgebung.h"

#include <gtest/gtest.h>

namespace blatt3d_ansicht_test
{
class Blatt3DAnsicht : public TamrolSheetTest
{
protected:
    CBlatt3DAnsicht& Ansicht()
    {
        auto* pAnsicht = dynamic_cast<CBlatt3DAnsicht*>(m_pFrame->GetAktivesBlatt()->GetSheetView());
        EXPECT_NE(pAnsicht, nullptr);
        return *pAnsicht;
    }
    // The list indexes of the plain areas shown.
    std::vector<int> Gezeigt()
    {
        std::vector<int> gezeigt;
        for (int i = 0; i < CBlatt3DAnsicht::kBereichLegende; ++i)
            if (CArbeitsBlatt::IsSichtbar(*Ansicht().GetBereich(i)))
                gezeigt.push_back(i);
        return gezeigt;
    }
};

TEST_F(Blatt3DAnsicht, TheTopViewOfChosenPlanesPicksInView4AndEndsInView6)
{
    CBlatt3DAnsicht& ansicht = Ansicht();
    // A roof plane of kind 2 and a wall plane of kind 1 below it in the building's carrier body.
    CRefPointer<CTraegerMultiPlane> pTraeger(new CTraegerMultiPlane(ansicht.GetBauvorhaben()));
    const auto ebene = [&](std::initializer_list<CPunkt> punkte, int nArt)
    {
        CRefObjectArray<CObjPunkt> ecken(1);
        for (const CPunkt& p : punkte)
            ecken.Add(new CObjPunkt(p));
        CTraegerFlaeche* pFlaeche = pTraeger->AddFlaeche(ecken, TRUE);
        if (pFlaeche)
            pFlaeche->SetArt(0, nArt);
        return pFlaeche;
    };
    CTraegerFlaeche* pDach = ebene({CPunkt(0, 0, 3), CPunkt(8, 0, 3), CPunkt(8, 4, 6), CPunkt(0, 4, 6)}, 2);
    CTraegerFlaeche* pWand = ebene({CPunkt(0, 0, 0), CPunkt(8, 0, 0), CPunkt(8, 0, 3), CPunkt(0, 0, 3)}, 1);
    ASSERT_TRUE(pDach && pWand);
    ASSERT_EQ(GetTraegerMultiPlane(), pTraeger);
    EXPECT_EQ(CBlatt3DAnsicht::WahlFlaechen({2, 11, 3, 1}, false),
              (std::vector<CTraegerFlaeche*>{pDach, pWand}));

    ASSERT_EQ(ansicht.GetBereichAnzahl(), CBlatt3DAnsicht::kBereiche3D);
    ansicht.SetAnsicht(CBlatt3DAnsicht::kWahlDraufsicht);
    EXPECT_EQ(ansicht.GetAnsicht(), CBlatt3DAnsicht::kAnsichtFlaechenWahl);
    EXPECT_EQ(Gezeigt(), std::vector<int>{CBlatt3DAnsicht::kBereichWahl});
    CWZBase* pWahl = ansicht.GetAktuellesWerkzeug();
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetToolID(), CBlatt3DAnsicht::ID_DRAUFSICHT);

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
    void SpezialToolbarVerlassen(int nId) override { verlassen.push_back(nId); }
    void SpezialToolbarWiederherstellen(int nId) override { wiederhergestellt.push_back(nId); }
    std::vector<int> verlassen;
    std::vector<int> wiederhergestellt;

private:
    CScopedInstall<CBlattUmgebung> m_Install{this};
};

TEST_F(Blatt3DAnsicht, LeavingThe3DModelRemembersItsSpecialToolbar)
{
    CBlatt3DAnsicht& ansicht = Ansicht();
    ansicht.SetAnsicht(CBlatt3DAnsicht::kAnsicht3D);
    EXPECT_EQ(ansicht.GetSpecialToolbarId(), CBlatt3DAnsicht::kSpezialToolbar);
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
    EXPECT_EQ(ansicht.AnsichtsTaste3D('M', true, false), 0);
    EXPECT_EQ(ansicht.GetAnsicht(), CBlatt3DAnsicht::kAnsicht3D);
    ansicht.AnsichtsTaste3D('M', true, true);
    EXPECT_EQ(ansicht.GetAnsicht(), CBlatt3DAnsicht::kAnsichtSchnittDebug);
    EXPECT_EQ(Gezeigt(), std::vector<int>{CBlatt3DAnsicht::kBereichSchnittDebug});
}
} // namespace blatt3d_ansicht_test

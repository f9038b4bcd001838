// The 3D view sheet in the program's main frame: its views and their areas, the plane picks of the
// top views, the special tool bar of the 3D view, and the OpenGL switch of the 3D model.
#include "app/shell/MainFrame.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "model/settings/SettingFunctions.h"
#include "platform/ui/WinApp.h"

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

TEST_F(Blatt3DAnsicht, LeavingThe3DModelRemembersItsSpecialToolbar)
{
    CBlatt3DAnsicht& ansicht = Ansicht();
    ansicht.SetAnsicht(CBlatt3DAnsicht::kAnsicht3D);
    EXPECT_EQ(ansicht.GetSpecialToolbarId(), CBlatt3DAnsicht::kSpezialToolbar);
    AfxGetApp()->WriteProfileString("Settings", "SpecialToolbar382", "unbekannt");
    ansicht.SetAnsicht(CBlatt3DAnsicht::kAnsichtDachMasse);
    const CString gemerkt = AfxGetApp()->GetProfileString("Settings", "SpecialToolbar382", "");
    EXPECT_TRUE(gemerkt == "0" || gemerkt == "1") << static_cast<const char*>(gemerkt);
    EXPECT_EQ(ansicht.GetSpecialToolbarId(), 0) << "the roof plan has none";
    EXPECT_EQ(Gezeigt(), std::vector<int>{CBlatt3DAnsicht::kBereichDachMasse});
}

TEST_F(Blatt3DAnsicht, The3DModelIsDrawnThroughOpenGLExactlyWhenTheSettingSaysSo)
{
    CBlatt3DAnsicht& ansicht = Ansicht();
    for (const long nModus : {0L, 1L})
    {
        SetSettingLong("OGL_MODE", nModus);
        ansicht.SetAnsicht(CBlatt3DAnsicht::kAnsicht3D);
        EXPECT_EQ(ansicht.GetBereich(CBlatt3DAnsicht::kBereich3D)->GetOpenGL(), nModus);
        EXPECT_EQ(ansicht.GetGLBereich() != nullptr, nModus == 1);
    }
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

// "Profiling" in the running program, on two joists beside the computed house: Edit > 3D - CAM,
// 3D - CAM > Profiling > Convex, the far end of the first joist and the far end of the second
// clicked and Enter. The second end's profile opens its dialog with Load and Save (the pictures
// show them); its OK gives the
// first end a copy, both joists lose their ends' profile, and the command starts again. The dialog's
// picture in German, English and Italian; Escape gives the pick up and leaves no profile.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/CamSchritte.h"
#include "app/tests/ErstesHausSchritte.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/GenericDialog.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/machining/Zierkopf.h"
#include "model/members/Holz.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace cam_profiling_test
{
class UiCamProfiling : public cam_schritte::CamTest
{
protected:
    static std::vector<CZierkopf_Konvex*> Profile()
    {
        std::vector<CZierkopf_Konvex*> alle;
        CTypIter<CZierkopf_Konvex> iter(TRUE);
        for (CZierkopf_Konvex* p = iter.GetNext(); p; p = iter.GetNext())
            alle.push_back(p);
        return alle;
    }
    static int EndFlaechen(const CHolz& holz)
    {
        CRefObjectArray<CFlaeche> flaechen(1);
        return holz.GetFlaechenNachArt(flaechen, CZierkopf_Base::kFlaecheAmEnde);
    }

    CInstalledTamrolDialogFrame m_DialogFrame;
};

TEST_F(UiCamProfiling, TwoPickedEndsGetConvexProfilesInEveryLanguage)
{
    ASSERT_TRUE(NeuesDach());
    CHolz* pErster = nullptr;
    CHolz* pZweiter = nullptr;
    ASSERT_TRUE(cam_schritte::ParalleleHoelzer(pErster, pZweiter));
    const double dVorher = Volumen(*pErster->GetKoerper());

    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    std::size_t nProfile = 0;
    for (const char* pszSprache : {"", "E", "I"})
    {
        const ScopedLanguageLibrary sprache(CString("Sprache") + pszSprache + ".DLL");
        ASSERT_TRUE(sprache.IsLoaded()) << pszSprache;
        Menu(ID_HE_ZIER_KONVEX);
        ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_ZIER_KONVEX_WAHL));
        erstes_haus::Klicke(*pBlatt, CPunkt(14.45, 0.05, 0));
        erstes_haus::Klicke(*pBlatt, CPunkt(14.45, 1.05, 0));
        erstes_haus::Taste(*pBlatt, VK_RETURN);

        const std::vector<CZierkopf_Konvex*> profile = Profile();
        ASSERT_EQ(profile.size(), nProfile + 1) << "the picks made one profile; the copy comes with the OK";
        const auto offen = std::find_if(profile.begin(), profile.end(),
                                        [](const CZierkopf_Konvex* p) { return p->GetDialog() != nullptr; });
        ASSERT_NE(offen, profile.end()) << "its dialog is open";
        EXPECT_EQ((*offen)->GetErstesHolz(), pZweiter) << "the last pick gets the dialog";
        EXPECT_EQ((*offen)->GetArt(), 6);
        auto* pDialog = dynamic_cast<CGenericDialog*>((*offen)->GetDialog());
        ASSERT_NE(pDialog, nullptr);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(pDialog, CString("ui-cam-profiling-") +
                                                   (*pszSprache ? pszSprache : "D") + ".png"));

        cam_schritte::BestaetigeDialog(*pDialog);
        nProfile += 2;
        ASSERT_EQ(Profile().size(), nProfile) << "the first end got its copy";
        ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_ZIER_KONVEX_WAHL))
            << "the command started again";
        erstes_haus::Taste(*pBlatt, VK_ESCAPE);
    }
    for (CHolz* pHolz : {pErster, pZweiter})
    {
        ASSERT_NE(pHolz->GetKoerper(), nullptr);
        EXPECT_GT(EndFlaechen(*pHolz), 0) << "the profile's faces at the end";
    }
    EXPECT_LT(Volumen(*pErster->GetKoerper()), dVorher);
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-profiling.bmp");

    // A pick given up makes nothing.
    Menu(ID_HE_ZIER_KONKAV);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_ZIER_KONKAV_WAHL));
    erstes_haus::Klicke(*pBlatt, CPunkt(12.05, 0.05, 0));
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
    EXPECT_EQ(Profile().size(), nProfile);
    CTypIter<CZierkopf_Konkav> konkav(TRUE);
    EXPECT_EQ(konkav.GetNext(), nullptr);
}
} // namespace cam_profiling_test

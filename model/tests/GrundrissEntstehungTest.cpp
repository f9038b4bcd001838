// A ground plan's new sides take the kind of their storey: on the roof-ground storey a roof-plane
// definition, whose plane the roof is computed from, elsewhere a plain wall.
#include "geometry/NumberFunctions.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace grundriss_entstehung_test
{
class GrundrissEntstehung : public ProjektSpeicherTest
{
protected:
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAufzeichnendeUmgebung m_Umgebung;
};

TEST_F(GrundrissEntstehung, ANewSideIsARoofPlaneOnlyOnTheRoofGroundStorey)
{
    ASSERT_TRUE(m_Library.IsLoaded());
    for (const bool bDachgrund : {true, false})
    {
        SCOPED_TRACE(bDachgrund ? "roof ground" : "ground floor");
        CRefPointer<CGeschoss> pGeschoss(
            new CGeschoss(bDachgrund ? DachgrundName() : CString("EG"), 0.0, 0.2, 2.5, 2.4));
        ASSERT_EQ(pGeschoss->IsDachgrund(), bDachgrund);
        CHausGrund* pHausGrund = pGeschoss->NeuerHausGrund();
        ASSERT_NE(pHausGrund, nullptr);
        const CRefPointer<CWand> pSeite = pHausGrund->NeueHausseite();
        ASSERT_NE(pSeite, nullptr);
        EXPECT_EQ(dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(static_cast<CWand*>(pSeite)) != nullptr,
                  bDachgrund);
        EXPECT_EQ(pHausGrund->GetAnzahlHausseiten(), 0) << "not appended";
        pHausGrund->AnhaengenHausseite(pSeite, FALSE);
        EXPECT_EQ(pSeite->GetHausGrund(), pHausGrund);
    }
}

} // namespace grundriss_entstehung_test

// Split > At timber and Split > At edge in the running program: a joist beside the computed house
// and one lying across it. Edit > 3D - CAM, the joist clicked, then the crossing joist (or, after
// Enter, its edge): the joist keeps the part before the crossing and the part beyond becomes a split
// piece of its own, both shown on the sheet; the command starts again. Esc gives a split up in
// either step without a split, and the project saved and opened again holds the split.
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/KreuzendeBalkenTest.h"
#include "model/machining/Teilen.h"
#include "model/machining/TeilenKante.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

#include <utility>

namespace cam_split_test
{
using cam_schritte::AusdehnungX;
using cam_schritte::ZeigtHintergrund;

class UiCamSplit : public KreuzendeBalkenTest
{
protected:
    ::testing::AssertionResult Laeuft(UINT nToolId) const { return cam_schritte::LaeuftSchritt(*m_pBlatt, nToolId); }
    bool LaeuftKeiner() const { return m_pBlatt->GetAktuellesWerkzeug() == nullptr; }
};

TEST_F(UiCamSplit, AtTimberSplitsTheJoistWhereTheSecondClickedCrossesItAndStartsAgain)
{
    KreuzendeBalken();
    ASSERT_FALSE(HasFatalFailure());
    const CPunkt davor(13.0, 0.05, 0.0), dahinter(15.5, 0.05, 0.0);

    Menu(ID_HE_TEILEN_HOLZ);
    EXPECT_TRUE(Laeuft(IDS_HE_TEILEN_HOLZ_WAHL)) << "the pick of the member to be split";
    erstes_haus::Klicke(*m_pBlatt, davor);
    EXPECT_TRUE(Laeuft(IDS_HE_TEILEN_HOLZ_SCHRITT)) << "the pick of the crossing member";
    // A second click on the joist itself finds nothing to split it at: the joist is not offered.
    erstes_haus::Klicke(*m_pBlatt, dahinter);
    EXPECT_TRUE(Laeuft(IDS_HE_TEILEN_HOLZ_SCHRITT));
    EXPECT_EQ(m_pLaengs->GetBearbeitungen().GetCount(), 0);
    erstes_haus::Klicke(*m_pBlatt, CPunkt(14.55, 0.6, 0.0));

    ASSERT_NE(EinzigeBearbeitung<CTeilen>(), nullptr);
    EXPECT_EQ(EinzigeBearbeitung<CTeilen>()->GetZweitesHolz(), m_pQuer);
    ASSERT_EQ(m_pLaengs->GetTeilstueckAnzahl(), 2);
    EXPECT_NEAR(AusdehnungX(*m_pLaengs).first, 12.0, 1e-9);
    EXPECT_NEAR(AusdehnungX(*m_pLaengs).second, 14.5, 1e-9) << "the joist ends at the crossing joist";
    CHolz* pStueck = m_pLaengs->GetTeilstueck(2);
    ASSERT_NE(pStueck, nullptr);
    ASSERT_NE(pStueck->GetKoerper(), nullptr);
    EXPECT_NEAR(AusdehnungX(*pStueck).first, 14.6, 1e-9) << "the piece begins beyond it";
    EXPECT_NEAR(AusdehnungX(*pStueck).second, 16.0, 1e-9);
    EXPECT_FALSE(ZeigtHintergrund(*m_pBlatt, davor, "ui-cam-split-timber.bmp"));
    EXPECT_FALSE(ZeigtHintergrund(*m_pBlatt, dahinter, "ui-cam-split-timber.bmp")) << "the piece is shown";
    EXPECT_TRUE(Laeuft(IDS_HE_TEILEN_HOLZ_WAHL)) << "the command starts again";
    EXPECT_EQ(m_pBlatt->GetSelektionAnzahl(), 0) << "the picks are no longer marked";

    erstes_haus::Taste(*m_pBlatt, VK_ESCAPE);
    EXPECT_TRUE(LaeuftKeiner()) << "Esc gives the pick up";
    m_User.Choose(File("Split.tam"), 1);
    Menu(ID_FILE_SAVE_AS);
    Menu(ID_FILE_NEW);
    m_User.Choose(File("Split.tam"), 0);
    Menu(ID_FILE_OPEN);
    m_pLaengs = cam_schritte::HolzAb(12.0);
    ASSERT_NE(m_pLaengs, nullptr);
    EXPECT_NE(EinzigeBearbeitung<CTeilen>(), nullptr) << "the split came back with the project";
    EXPECT_NEAR(AusdehnungX(*m_pLaengs).second, 14.5, 1e-9);
}

TEST_F(UiCamSplit, AtEdgeSplitsThePickedJoistsAtThePlaneOfTheClickedEdgeAndStartsAgain)
{
    KreuzendeBalken();
    ASSERT_FALSE(HasFatalFailure());
    Menu(ID_HE_TEILEN_KANTE);
    EXPECT_TRUE(Laeuft(IDS_HE_TEILEN_KANTE_WAHL));
    erstes_haus::Klicke(*m_pBlatt, CPunkt(13.0, 0.05, 0.0));
    EXPECT_TRUE(Laeuft(IDS_HE_TEILEN_KANTE_WAHL)) << "members are picked until Enter";
    erstes_haus::Taste(*m_pBlatt, VK_RETURN);
    EXPECT_TRUE(Laeuft(IDS_HE_TEILEN_KANTE_SCHRITT)) << "the pick of the edge";
    erstes_haus::Klicke(*m_pBlatt, CPunkt(14.5, 0.6, 0.0));

    ASSERT_NE(EinzigeBearbeitung<CTeilen_Kante>(), nullptr);
    ASSERT_EQ(m_pLaengs->GetTeilstueckAnzahl(), 2);
    EXPECT_NEAR(AusdehnungX(*m_pLaengs).second, 14.5, 1e-9) << "split at the clicked edge";
    EXPECT_NEAR(AusdehnungX(*m_pLaengs->GetTeilstueck(2)).first, 14.5, 1e-9);
    EXPECT_NEAR(AusdehnungX(*m_pLaengs->GetTeilstueck(2)).second, 16.0, 1e-9);
    EXPECT_FALSE(ZeigtHintergrund(*m_pBlatt, CPunkt(15.5, 0.05, 0.0), "ui-cam-split-edge.bmp"));
    EXPECT_TRUE(Laeuft(IDS_HE_TEILEN_KANTE_WAHL)) << "the command starts again";
    EXPECT_EQ(m_pQuer->GetBearbeitungen().GetCount(), 0) << "only the picked joist is split";
}

TEST_F(UiCamSplit, EscInEitherStepGivesTheSplitUp)
{
    KreuzendeBalken();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [nBefehl, nZweiter] : {std::pair{ID_HE_TEILEN_HOLZ, IDS_HE_TEILEN_HOLZ_SCHRITT},
                                            std::pair{ID_HE_TEILEN_KANTE, IDS_HE_TEILEN_KANTE_SCHRITT}})
    {
        SCOPED_TRACE(nBefehl);
        Menu(nBefehl);
        erstes_haus::Taste(*m_pBlatt, VK_ESCAPE);
        EXPECT_TRUE(LaeuftKeiner()) << "in the first step";
        Menu(nBefehl);
        erstes_haus::Klicke(*m_pBlatt, CPunkt(13.0, 0.05, 0.0));
        // The member to be split at an edge is one of several picked until Enter.
        if (nBefehl == ID_HE_TEILEN_KANTE)
            erstes_haus::Taste(*m_pBlatt, VK_RETURN);
        ASSERT_TRUE(Laeuft(nZweiter));
        erstes_haus::Taste(*m_pBlatt, VK_ESCAPE);
        EXPECT_TRUE(LaeuftKeiner()) << "in the second step";
        EXPECT_EQ(m_pLaengs->GetBearbeitungen().GetCount(), 0);
        EXPECT_EQ(m_pLaengs->GetTeilstueckAnzahl(), 1);
    }
}
} // namespace cam_split_test

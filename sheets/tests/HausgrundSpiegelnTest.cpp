// The ground-plan mirror tool on a sheet: walls picked by a side of their plan outline, one copy
// per picked wall after the confirmation, nothing after a cancel.
#include "sheets/tests/GrundrissBlattTest.h"

#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "sheets/tools/WZHausgrundSpiegeln.h"

#include <algorithm>

namespace hausgrund_spiegeln_test
{
namespace
{
constexpr double kRecht = kPi / 2;

class SheetHausgrundSpiegeln : public GrundrissBlattTest
{
protected:
    void SetUp() override
    {
        GrundrissBlattTest::SetUp();
        if (IsSkipped())
            return;
        // 10 x 8, counter-clockwise from (1, 1), walls 0.3 thick: side 1 runs along y = 1, side 2
        // up x = 11.
        m_pRechteck =
            NeuerHausGrund(*m_pGeschoss, {{10.0, kRecht}, {8.0, kRecht}, {10.0, kRecht}, {8.0, kRecht}}, 0.3);
        m_pRechteck->SetUrsprung(CPunkt(1, 1, 0));
    }
    // The started tool, held by the fixture.
    CWZ_Hausgrund_spiegeln_WandWahl* Starte()
    {
        CRefPointer<CWZ_Hausgrund_spiegeln_WandWahl> pWerkzeug =
            CWZ_Hausgrund_spiegeln_WandWahl::Starte(&Blatt(), m_pGeschoss);
        m_pWerkzeug = pWerkzeug;
        return pWerkzeug;
    }
    // A click on the middle of the rectangle's side's A-B edge, its inner face away from the
    // reference line C-D: the copies' walls lie on the line's other side.
    void KlickAufSeite(int n)
    {
        CWand* pSeite = m_pRechteck->GetHausseite(n);
        const CPunkt mitte = 0.5 * (pSeite->GetA() + pSeite->GetB());
        Klick(mitte);
    }
    // The ground plans beside the rectangle, in the order they were added.
    std::vector<CHausGrund*> Kopien() const
    {
        std::vector<CHausGrund*> kopien;
        for (int i = 2; i <= m_pGeschoss->GetAnzahlHausGruende(); ++i)
            kopien.push_back(m_pGeschoss->GetHausGrund(i));
        return kopien;
    }
    static std::pair<CPunkt, CPunkt> Ausdehnung(const CHausGrund& hausGrund)
    {
        const std::vector<CPunkt> umriss = Umriss(hausGrund);
        CPunkt min = umriss.front();
        CPunkt max = umriss.front();
        for (const CPunkt& p : umriss)
        {
            min = CPunkt(std::min(min.x, p.x), std::min(min.y, p.y), 0);
            max = CPunkt(std::max(max.x, p.x), std::max(max.y, p.y), 0);
        }
        return {min, max};
    }

    CHausGrund* m_pRechteck = nullptr;
};

TEST_F(SheetHausgrundSpiegeln, APickedSideMirrorsTheRectangleAcrossItsLineAfterTheConfirmation)
{
    CWZ_Hausgrund_spiegeln_WandWahl* pWerkzeug = Starte();
    ASSERT_NE(pWerkzeug, nullptr);
    CWZ_Hausgrund_spiegeln_WandWahl& werkzeug = *pWerkzeug;
    EXPECT_TRUE(werkzeug.m_wOptionen & CWZBase::kOption20);
    KlickAufSeite(2);
    ASSERT_EQ(werkzeug.GetAuswahl().GetSize(), 1);
    EXPECT_TRUE(Kopien().empty()) << "nothing before the confirmation";
    // A repaint offers the outlines again; the pick keeps its wall.
    Blatt().OnUpdate(nullptr, CArbeitsBlatt::kHinweisMittelpunkt, nullptr);
    ASSERT_EQ(werkzeug.GetAuswahl().GetSize(), 1);

    Blatt().hinweise.clear();
    werkzeug.OnEnter();
    const std::vector<CHausGrund*> kopien = Kopien();
    ASSERT_EQ(kopien.size(), 1u);
    const auto [min, max] = Ausdehnung(*kopien[0]);
    const auto [vorherMin, vorherMax] = Ausdehnung(*m_pRechteck);
    // Reflected in the line x = 11.
    EXPECT_NEAR(min.x, 22.0 - vorherMax.x, 1e-9);
    EXPECT_NEAR(max.x, 22.0 - vorherMin.x, 1e-9);
    EXPECT_NEAR(min.y, vorherMin.y, 1e-9);
    EXPECT_NEAR(max.y, vorherMax.y, 1e-9);
    EXPECT_NE(std::find(Blatt().hinweise.begin(), Blatt().hinweise.end(), CArbeitsBlatt::kHinweisNeuAufbau),
              Blatt().hinweise.end());
}

TEST_F(SheetHausgrundSpiegeln, EachPickedWallGivesOneCopyAndTheSameWallTwiceTwoEqualOnes)
{
    CWZ_Hausgrund_spiegeln_WandWahl* pWerkzeug = Starte();
    ASSERT_NE(pWerkzeug, nullptr);
    CWZ_Hausgrund_spiegeln_WandWahl& werkzeug = *pWerkzeug;
    KlickAufSeite(1);
    KlickAufSeite(2);
    ASSERT_EQ(werkzeug.GetAuswahl().GetSize(), 2);
    m_pWerkzeug->OnEnter();
    Blatt().KillTool(m_pWerkzeug);
    ASSERT_EQ(Kopien().size(), 2u);
    EXPECT_LE(Ausdehnung(*Kopien()[0]).second.y, 1.0 + 1e-9) << "below side 1";
    EXPECT_GE(Ausdehnung(*Kopien()[1]).first.x, 11.0 - 1e-9) << "right of side 2";

    for (int nMal = 0; nMal < 2; ++nMal)
    {
        Starte();
        KlickAufSeite(1);
        m_pWerkzeug->OnEnter();
        Blatt().KillTool(m_pWerkzeug);
    }
    const std::vector<CHausGrund*> kopien = Kopien();
    ASSERT_EQ(kopien.size(), 4u);
    const std::vector<CPunkt> erste = Umriss(*kopien[2]);
    const std::vector<CPunkt> zweite = Umriss(*kopien[3]);
    ASSERT_EQ(erste.size(), zweite.size());
    for (std::size_t i = 0; i < erste.size(); ++i)
        EXPECT_TRUE(PunktNahe(erste[i], zweite[i])) << i;
}

TEST_F(SheetHausgrundSpiegeln, CancellingMirrorsNothingAndWithoutDrawingNothingCanBePicked)
{
    Starte();
    KlickAufSeite(1);
    m_pWerkzeug->OnEscape();
    Blatt().KillTool(m_pWerkzeug);
    EXPECT_TRUE(Kopien().empty());

    m_pBereich->SetZeichnung(nullptr);
    EXPECT_EQ(Starte(), nullptr) << "no candidates without a drawing";
    EXPECT_TRUE(Kopien().empty());
}
} // namespace
} // namespace hausgrund_spiegeln_test

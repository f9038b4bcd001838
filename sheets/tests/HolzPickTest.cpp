// A timber member shown in a drawing area: the sheet finds the whole member under the cursor, and
// the pick tools take it as a candidate.
#include "sheets/tests/TestBlatt.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/AffineAbbildung.h"
#include "model/members/Holz.h"
#include "sheets/tools/WZGOAuswahlBase.h"

namespace holzpick_test
{
class SheetMember : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        if (IsSkipped())
            return;
        m_pBereich = ZeigeImMassstab50(m_Zeichnung);
        // A member 4 m long along x whose lower long edge runs through the drawing point under
        // the cursor.
        const CPunkt2D welt = m_pBereich->BlattZuWelt(Blatt().GeraetZuBlatt(nullptr, kCursor));
        const CPunkt ursprung(welt.x - 2.0, welt.y, 0.0);
        const CAffineAbbildung verschiebung(CMatrix(), &ursprung);
        CRefPointer<CHolzMultiPlane> koerper(new CHolzMultiPlane);
        ASSERT_TRUE(koerper->CreateQuader(4.0, 0.1, 0.2, &verschiebung));
        m_pHolz = new CHolz;
        m_pHolz->SetKoerper(koerper);
        m_Zeichnung.AddGO(m_pBereich, m_pHolz);
    }

    static constexpr POINT kCursor{300, 200};
    // 30 pixels below, 0.75 m of the drawing at 1:50: beyond the pick distance of 20 pixels.
    static constexpr POINT kDaneben{300, 230};
    CArbeitsZeichnung m_Zeichnung;
    CArbeitsBereich* m_pBereich = nullptr;
    CRefPointer<CHolz> m_pHolz;
};

TEST_F(SheetMember, TheSheetFindsTheWholeMemberUnderTheCursor)
{
    ASSERT_GT(m_Zeichnung.GetGOListe().GetSize(), 0) << "the member's objects are in the drawing";
    double d = 0.0;
    EXPECT_EQ(Blatt().FindeGraphObjekt(kCursor, &d), static_cast<CGraphObj*>(m_pHolz));
    EXPECT_EQ(Blatt().FindeGraphObjekt(kDaneben, &d), nullptr);
    m_pHolz->SetStatusBit(CHolz::kVerborgen);
    m_Zeichnung.GetGOListe().RemoveAll();
    m_Zeichnung.AddGO(m_pBereich, m_pHolz);
    EXPECT_EQ(Blatt().FindeGraphObjekt(kCursor, &d), nullptr) << "a hidden member is not drawn";
}

TEST_F(SheetMember, ThePickBaseTakesTheMemberAsACandidate)
{
    const CRefPointer<CWZGOAuswahlBase> pTool(new CWZGOAuswahlBase(40, &Blatt(), m_pBereich, nullptr, 0, 0));
    pTool->AddGraphObj(m_pHolz, FALSE);
    EXPECT_EQ(pTool->GetNearest(Blatt().GeraetZuBlatt(nullptr, kCursor)), static_cast<CGraphObj*>(m_pHolz));
    EXPECT_EQ(pTool->GetNearest(Blatt().GeraetZuBlatt(nullptr, kDaneben)), nullptr);
}
} // namespace holzpick_test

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
constexpr POINT kCursor{300, 200};
// 30 pixels below, 0.75 m of the drawing at 1:50: beyond the pick distance of 20 pixels.
constexpr POINT kDaneben{300, 230};

// A member 4 m long along x whose lower long edge runs through the drawing point under the cursor,
// put into the area's drawing.
CRefPointer<CHolz> HolzUnterCursor(const CTestArbeitsBlatt& blatt, CArbeitsBereich& bereich)
{
    const CPunkt2D welt = bereich.BlattZuWelt(blatt.GeraetZuBlatt(nullptr, kCursor));
    const CPunkt ursprung(welt.x - 2.0, welt.y, 0.0);
    const CAffineAbbildung verschiebung(CMatrix(), &ursprung);
    CRefPointer<CHolzMultiPlane> koerper(new CHolzMultiPlane);
    EXPECT_TRUE(koerper->CreateQuader(4.0, 0.1, 0.2, &verschiebung));
    CRefPointer<CHolz> holz(new CHolz);
    holz->SetKoerper(koerper);
    bereich.GetZeichnung()->AddGO(&bereich, holz);
    return holz;
}

TEST_F(SheetTest, TheSheetFindsTheWholeMemberUnderTheCursor)
{
    CArbeitsZeichnung zeichnung;
    CArbeitsBereich* pBereich = ZeigeImMassstab50(zeichnung);
    const CRefPointer<CHolz> holz = HolzUnterCursor(Blatt(), *pBereich);
    // The drawing holds the member's body, which answers for the member.
    ASSERT_EQ(zeichnung.GetGOListe().GetSize(), 1);
    EXPECT_EQ(zeichnung.GetGOListe().GetAt(0)->GetOwner(), static_cast<CGraphObj*>(holz));
    double d = 0.0;
    EXPECT_EQ(Blatt().FindeGraphObjekt(kCursor, &d), static_cast<CGraphObj*>(holz));
    EXPECT_EQ(Blatt().FindeGraphObjekt(kDaneben, &d), nullptr);
    holz->SetStatusBit(CHolz::kVerborgen);
    zeichnung.GetGOListe().RemoveAll();
    zeichnung.AddGO(pBereich, holz);
    EXPECT_EQ(Blatt().FindeGraphObjekt(kCursor, &d), nullptr) << "a hidden member is not picked";
}

TEST_F(SheetTest, ThePickBaseTakesAMemberAsACandidate)
{
    CArbeitsZeichnung zeichnung;
    CArbeitsBereich* pBereich = ZeigeImMassstab50(zeichnung);
    const CRefPointer<CHolz> holz = HolzUnterCursor(Blatt(), *pBereich);
    const CRefPointer<CWZGOAuswahlBase> pTool(new CWZGOAuswahlBase(40, &Blatt(), pBereich, nullptr, 0, 0));
    pTool->AddGraphObj(holz, FALSE);
    EXPECT_EQ(pTool->GetNearest(Blatt().GeraetZuBlatt(nullptr, kCursor)), static_cast<CGraphObj*>(holz));
    EXPECT_EQ(pTool->GetNearest(Blatt().GeraetZuBlatt(nullptr, kDaneben)), nullptr);
}
} // namespace holzpick_test

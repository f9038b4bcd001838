// The sheet's areas and the distinct drawings they show.
#include "sheets/tests/TestBlatt.h"

#include "drawings/drawing/ArbeitsZeichnung.h"

namespace
{
// The area passes into the sheet by unique_ptr, while the drawing stays a local of the test that
// the area merely points to.
std::unique_ptr<CArbeitsBereich> Bereich(CArbeitsZeichnung* pZeichnung)
{
    auto pBereich = std::make_unique<CArbeitsBereich>();
    pBereich->SetZeichnung(pZeichnung);
    return pBereich;
}
} // namespace

TEST_F(SheetTest, AreasShowEachDrawingOnceAndTheLastAreaTakesItAlong)
{
    CArbeitsZeichnung a;
    CArbeitsZeichnung b;
    CArbeitsBlatt& blatt = Blatt();
    EXPECT_EQ(blatt.AddBereich(Bereich(&a)), 0);
    EXPECT_EQ(blatt.AddBereich(Bereich(&a)), 1);
    EXPECT_EQ(blatt.AddBereich(Bereich(&b)), 2);
    // Three areas share two drawings, so a is listed once, in the order in which the areas brought
    // them in.
    EXPECT_EQ(blatt.GetZeichnungen(), (std::vector<CArbeitsZeichnung*>{&a, &b}));
    EXPECT_EQ(blatt.RemoveBereich(blatt.GetBereich(0)), 0);
    EXPECT_EQ(blatt.GetZeichnungen(), (std::vector<CArbeitsZeichnung*>{&a, &b})) << "another area shows a";
    // The second area has moved down to index 0, so this removes the last one that shows a.
    EXPECT_EQ(blatt.RemoveBereich(blatt.GetBereich(0)), 0);
    EXPECT_EQ(blatt.GetZeichnungen(), std::vector<CArbeitsZeichnung*>{&b});
    CArbeitsBereich fremd;
    // This area was never added; 65535 is how -1 reads in an unsigned 16-bit word.
    EXPECT_EQ(blatt.RemoveBereich(&fremd), 65535);
}

TEST_F(SheetTest, ReplacingAnAreaKeepsItsDrawingAndIndicesBeyondTheEndAreRefused)
{
    CArbeitsZeichnung a;
    CArbeitsZeichnung b;
    CArbeitsBlatt& blatt = Blatt();
    blatt.AddBereich(Bereich(&a));
    EXPECT_EQ(blatt.SetBereich(0, Bereich(&b)), 0);
    // No area shows a any more, yet it stays listed ahead of b: replacing an area adds a drawing
    // and takes none away.
    EXPECT_EQ(blatt.GetZeichnungen(), (std::vector<CArbeitsZeichnung*>{&a, &b}));
    // A gap would leave empty slots that every loop over the areas meets.
    EXPECT_EQ(blatt.SetBereich(3, Bereich(&a)), -1);
    EXPECT_EQ(blatt.SetBereich(-1, Bereich(&a)), -1);
    EXPECT_EQ(blatt.SetBereich(1, nullptr), -1);
    EXPECT_EQ(blatt.GetBereichAnzahl(), 1);
    EXPECT_EQ(blatt.GetBereich(-1), nullptr);
    EXPECT_EQ(blatt.GetBereich(1), nullptr);
    blatt.OnUpdate(nullptr, 1, nullptr);
}

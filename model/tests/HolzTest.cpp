// The timber member: its kind as the user sees it, the jack kinds of rafters, its default pen and
// layer, its numbers and its measures in the member frame.
#include "model/positions/HolzArtVorgaben.h"
#include "model/positions/Wechsel.h"
#include "model/tests/HolzTestHilfen.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace holz_test
{
// Everything that would come from the position, pattern or body has a defined empty answer, so
// callers can ask a bare member without testing for a position first.
TEST(Holz, AMemberWithoutPositionIsUnknownTimberWithoutBodyOrMeasures)
{
    const CRefPointer<CHolz> holz(new CHolz);
    EXPECT_EQ(holz->GetBezeichnungsId(), IDS_KIND_UNKNOWN);
    EXPECT_EQ(holz->GetBenutzerBezeichnung(), IDS_KIND_UNKNOWN);
    EXPECT_EQ(holz->GetMuster(), nullptr);
    EXPECT_EQ(holz->GetGeschoss(), nullptr);
    // Start at -1 so that the zeros prove the measures are written even when the answer is no.
    double l = -1, b = -1, h = -1;
    EXPECT_FALSE(holz->GetAbmessungen(CHolz::kNurKoerper, l, b, h));
    EXPECT_EQ(l, 0.0);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(holz->GetTeilAnzahl(), 0);
    EXPECT_EQ(holz->GetSchiftArt(), 0);
}

// The kind is a sum of bits: 1 for an askew start head, 2 for an askew end head, 4 and 8 when that
// head faces down. Facing down has opposite signs at the two ends: a third component of -0.3 at
// the start, +0.3 at the end.
TEST(Holz, JackKindsNameTheRafterByItsSkewedHeads)
{
    const struct
    {
        CPunkt anfang;
        CPunkt ende;
        // Not every sum has a name of its own. Sums 5, 1, 2 and 3 rename the rafter, while 10 and
        // 7 leave it at 1203. A head that is askew across but not in height sets no bit at all.
        int nSchiftArt;
        UINT nArt;
    } faelle[] = {
        {{}, {}, 0, 1203},
        {{0, 0.3, 0}, {}, 0, 1203},               // askew across only: not a jack cut
        {{0, 0.3, -0.3}, {}, 1 | 4, 2114},        // start head facing down: beam jack rafter
        {{0, 0.3, 0.3}, {}, 1, 1192},             // valley jack rafter
        {{}, {0, 0.3, -0.3}, 2, 1204},            // jack rafter
        {{0, 0.3, 0.3}, {0, 0.3, -0.3}, 3, 1173}, // hip/valley jack rafter
        {{}, {0, 0.3, 0.3}, 2 | 8, 1203},         // end head facing down
        {{0, 0.3, -0.3}, {0, 0.3, -0.3}, 7, 1203},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nSchiftArt);
        const auto position = HolzPosition(1203, new CSparren);
        const auto holz = HolzMit(position, Balken(4.0, fall.anfang, fall.ende));
        EXPECT_EQ(holz->GetSchiftArt(), fall.nSchiftArt);
        EXPECT_EQ(holz->GetBenutzerBezeichnung(), fall.nArt);
    }
    // Only the rafter pattern itself has jack kinds.
    const auto pfette = HolzMit(HolzPosition(1203, new CWechsel), Balken(4.0, {0, 0.3, -0.3}));
    // The same start head would give a rafter 1 + 4 = 5; with another pattern class the answer is
    // 0.
    EXPECT_EQ(pfette->GetSchiftArt(), 0);
}

// Three sources are tried here: the member's own values, its material, and its kind together with
// the carrier plane. The plane changes just the layer: trimmers keep pen 8 but take layer 5 on a
// roof and 20 on a wall.
TEST(Holz, DefaultPenAndLayerFollowTheKindAndTheMembersOwnValues)
{
    const auto wand = CRefPointer<FTraegerFlaeche>(new FTraegerFlaeche(CTraegerFlaeche::kArtWand));
    const auto balkenlage =
        CRefPointer<FTraegerFlaeche>(new FTraegerFlaeche(CTraegerFlaeche::kArtBalkenlage));
    const auto dach = CRefPointer<FTraegerFlaeche>(new FTraegerFlaeche(CTraegerFlaeche::kArtDach));
    const auto zangen = CRefPointer<FTraegerFlaeche>(new FTraegerFlaeche(CTraegerFlaeche::kArtZangen));
    const auto andere = CRefPointer<FTraegerFlaeche>(new FTraegerFlaeche(CTraegerFlaeche::kArtGaupe));
    const struct
    {
        UINT nArt;
        // The infill rows differ in their plane alone. Their layer is 28, 7 or 1 depending on the
        // plane's kind, and 38 without a plane, so a missing plane is a case of its own and not
        // the same as an unlisted kind.
        CHolzMuster* pMuster;
        CTraegerFlaeche* pTraeger;
        WORD wStift;
        WORD wLayer;
    } faelle[] = {
        {1203, nullptr, nullptr, 3, 5},
        {40015, nullptr, nullptr, 42, 31},
        {1, nullptr, nullptr, 0, 1},
        {1199, nullptr, nullptr, 37, 20},
        {1208, new CWechsel, dach, 8, 5},
        {1208, new CWechsel, wand, 8, 20},
        {1220, new CFuellHolz, balkenlage, 34, 28},
        {1220, new CFuellHolz, zangen, 34, 7},
        {1220, new CFuellHolz, andere, 34, 1},
        {1220, new CFuellHolz, nullptr, 34, 38},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nArt);
        // Holds the row's pattern for the pass, because the same position is asked again after the
        // own values are set.
        const CRefPointer<CHolzMuster> muster(fall.pMuster);
        const auto holz = HolzMit(HolzPosition(fall.nArt, fall.pMuster, fall.pTraeger), nullptr);
        EXPECT_EQ(holz->GetDefaultStift(), fall.wStift);
        EXPECT_EQ(holz->GetDefaultLayer(), fall.wLayer);
        holz->m_EigenerStift = Int(17);
        // Zero is chosen on purpose: it is a valid own layer and must win over the default, so an
        // unset value has to be told apart from 0.
        holz->m_EigenerLayer = Int(0);
        EXPECT_EQ(holz->GetDefaultStift(), 17);
        EXPECT_EQ(holz->GetDefaultLayer(), 0);
    }
    // Material code 2 has a pen and a layer of its own.
    const CRefPointer<FHolz> werkstoff(new FHolz(HolzPosition(1203)));
    // The number 1203 would give pen 3 and layer 5, so 52 and 44 show that the material goes
    // before the kind.
    werkstoff->m_bWerkstoff2 = TRUE;
    EXPECT_EQ(werkstoff->GetDefaultStift(), 52);
    EXPECT_EQ(werkstoff->GetDefaultLayer(), 44);
}

TEST(Holz, KindTableGivesLayerAndPenAndOneAndZeroForOtherKinds)
{
    const struct
    {
        UINT nArt;
        // The layer comes before the pen here, the other way round than in the table of the test
        // above. Numbers without an entry, such as 0, 1209 and 99999, give layer 1 and pen 0. A
        // pen of 0 can also belong to a listed kind, as for 13176.
        WORD wLayer;
        WORD wStift;
    } faelle[] = {{1203, 5, 3},    {40015, 31, 42}, {1152, 5, 3}, {2622, 68, 63}, {13176, 60, 0},
                  {33997, 45, 53}, {0, 1, 0},       {1209, 1, 0}, {99999, 1, 0}};
    for (const auto& fall : faelle)
    {
        EXPECT_EQ(StandardLayerNachArt(fall.nArt), fall.wLayer) << fall.nArt;
        EXPECT_EQ(StandardStiftNachArt(fall.nArt), fall.wStift) << fall.nArt;
    }
}

// Places count from 1. Writing to a higher place makes room for it and fills the gap with 0;
// reading outside gives 0 and never fails.
TEST(Holz, PieceNumbersGrowWhenWrittenAndReadZeroOutside)
{
    const CRefPointer<CHolz> holz(new CHolz);
    holz->SetPositionsNummer(7, 1);
    // Read before place 3 was written, so this asks beyond the end.
    EXPECT_EQ(holz->GetPositionsNummer(3), 0);
    holz->SetPositionsNummer(9, 3);
    EXPECT_EQ(holz->GetPositionsNummer(1), 7);
    EXPECT_EQ(holz->GetPositionsNummer(2), 0);
    EXPECT_EQ(holz->GetPositionsNummer(3), 9);
    // Place 0 does not exist: the write is dropped without an error, and the read still gives 0.
    holz->SetPositionsNummer(5, 0);
    EXPECT_EQ(holz->GetPositionsNummer(0), 0);
    holz->ResetPositionsNummern();
    EXPECT_EQ(holz->GetPositionsNummer(1), 0);
    EXPECT_EQ(holz->GetPositionsNummer(3), 0);
    holz->SetZweiteNummer(4, 2);
    EXPECT_EQ(holz->GetZweiteNummer(2), 4);
    EXPECT_EQ(holz->GetZweiteNummer(-1), 0);
}

// Being a box is judged in the member's frame, not by the body alone, which is why the same body
// passes in one frame and fails in another.
TEST(Holz, ABoxMemberMeasuresItsBoxAndIsABox)
{
    const auto holz = HolzMit(HolzPosition(1203), Balken(4.0));
    double l = 0, b = 0, h = 0;
    EXPECT_TRUE(holz->GetAbmessungen(CHolz::kNurKoerper, l, b, h));
    EXPECT_NEAR(l, 4.0, 1e-12);
    EXPECT_NEAR(b, 0.1, 1e-12);
    EXPECT_NEAR(h, 0.2, 1e-12);
    EXPECT_TRUE(holz->IstQuader());
    EXPECT_EQ(holz->GetQuerschnittsText(), CString("10/20"));
    EXPECT_EQ(holz->GetTeilAnzahl(), 1);
    // Askew heads keep it a box.
    EXPECT_TRUE(HolzMit(HolzPosition(1203), Balken(4.0, {0, 0.3, 0.3}))->IstQuader());
    // The same body in a frame rolled about its length is no box in that frame.
    const auto position = HolzPosition(1203);
    // Rolls the frame by about 2.9 degrees (a slope of 0.05) while the body stays along the world
    // axes. The second and third axes remain at right angles to each other, so the roll is the
    // sole difference.
    CPunkt y(0, 1, 0.05);
    y.Normiere();
    CPunkt z(0, -0.05, 1);
    z.Normiere();
    position->SetRahmen({CPunkt(1, 0, 0), y, z, CPunkt()});
    EXPECT_FALSE(HolzMit(position, Balken(4.0))->IstQuader());
    // Hidden, the member has no body and measures nothing.
    holz->SetStatusBit(CHolz::kVerborgen);
    // Hiding withholds the body from the getter, and the length follows to 0. The box test still
    // says yes, so it does not depend on the body being visible.
    EXPECT_EQ(holz->GetKoerper(), nullptr);
    EXPECT_EQ(holz->GetLaenge(), 0.0);
    EXPECT_TRUE(holz->IstQuader());
}

TEST(Holz, HeadBodiesCountInTheWholeLengthExceptForACleat)
{
    // Begins where the member's body ends, at 4.0, and adds 0.5. The plain length ignores it for
    // both kinds; the whole length becomes 4.5 for the rafter but stays 4.0 for number 40015.
    const auto kopf = HolzKisten({{{4.0, 0, 0}, {4.5, 0.1, 0.2}}});
    for (const UINT nArt : {1203u, 40015u})
    {
        const auto holz = HolzMit(HolzPosition(nArt), Balken(4.0));
        holz->SetKopfKoerper(TRUE, kopf);
        EXPECT_NEAR(holz->GetLaenge(), 4.0, 1e-12) << nArt;
        EXPECT_NEAR(holz->GetGesamtLaenge(), nArt == 40015 ? 4.0 : 4.5, 1e-12) << nArt;
    }
}

TEST(Holz, FrameAnglesAndTurnedCrossSections)
{
    const auto position = HolzPosition(1203);
    // Points backwards and up at equal parts: seen in plan it runs along -x, which is the angle
    // pi, and it rises by pi / 4.
    CPunkt x(-1, 0, 1);
    x.Normiere();
    const CPunkt y(0, 1, 0);
    const CPunkt z(1, 0, 1);
    position->SetRahmen({x, y, CPunkt(z.x / std::sqrt(2.0), 0, z.z / std::sqrt(2.0)), CPunkt()});
    const auto holz = HolzMit(position, Balken(1.0));
    EXPECT_NEAR(holz->GetGrundrissWinkel(), M_PI, 1e-12);
    EXPECT_NEAR(holz->GetNeigungsWinkel(), M_PI / 4, 1e-12);

    // A quarter turn of the cross-section does not count as twisted, because its sides stay
    // parallel to those of the other member. The last row is turned by about 53 degrees and does
    // count.
    const struct
    {
        CPunkt y, z;
        BOOL bVerdreht;
    } faelle[] = {
        {{0, 1, 0}, {0, 0, 1}, FALSE}, {{0, 0, 1}, {0, -1, 0}, FALSE}, {{0, 0.6, 0.8}, {0, -0.8, 0.6}, TRUE}};
    const auto gerade = HolzMit(HolzPosition(1203), nullptr);
    for (const auto& fall : faelle)
    {
        const auto andere = HolzPosition(1203);
        andere->SetRahmen({CPunkt(1, 0, 0), fall.y, fall.z, CPunkt()});
        EXPECT_EQ(gerade->IstQuerschnittVerdreht(*HolzMit(andere, nullptr)), fall.bVerdreht) << fall.y.z;
    }

    // Edges between kinds come from the body, none while hidden.
    CObjKanteArray kanten(1);
    // The returned number is what the array holds afterwards, not what the call added. The hidden
    // call below asks for another pair of kinds and still gets 1, the edge found here; a visible
    // body would have made it 2.
    EXPECT_EQ(holz->GetKantenZwischenArten(kanten, CHolzFlaeche::kOben, CHolzFlaeche::kMinusY), 1);
    holz->SetStatusBit(CHolz::kVerborgen);
    EXPECT_EQ(holz->GetKantenZwischenArten(kanten, CHolzFlaeche::kOben, CHolzFlaeche::kPlusY), 1);
}

TEST(Holz, CrossSectionTextsInCentimetres)
{
    const struct
    {
        double b, h;
        const char* pszText;
    } faelle[] = {{0.12, 0.24, "12/24"}, {0.125, 0.24, "12.5/24"}, {0.06, 0.2, "6/20"}, {0.0, 1.0, "0/100"}};
    for (const auto& fall : faelle)
        EXPECT_EQ(CHolz::QuerschnittsText(fall.b, fall.h), CString(fall.pszText)) << fall.pszText;
}

// The parts lie at 0 to 1 and 3 to 5.5. Their lengths add up to 1 + 2.5 = 3.5, whereas the
// member's length runs from end to end, gap included, and is 5.5.
TEST(Holz, PartsAreMeasuredAlongTheMember)
{
    auto koerper = Balken(1.0);
    const auto zweiter = HolzKisten({{{3, 0, 0}, {5.5, 0.1, 0.2}}});
    koerper->UebernehmeKopien(zweiter);
    const auto holz = HolzMit(HolzPosition(1203), koerper);
    EXPECT_EQ(holz->GetTeilAnzahl(), 2);
    std::vector<double> laengen;
    // The sum is returned and the single lengths are put into the vector, in the order of the
    // parts along the member.
    EXPECT_NEAR(holz->GetTeilLaengen(&laengen), 3.5, 1e-12);
    ASSERT_EQ(laengen.size(), 2u);
    EXPECT_NEAR(laengen[0], 1.0, 1e-12);
    EXPECT_NEAR(laengen[1], 2.5, 1e-12);
    EXPECT_NEAR(holz->GetLaenge(), 5.5, 1e-12);
}
} // namespace holz_test

// The dimensions of the ground profile and of the birdsmouth: which dimensions each roof type
// makes from which values, their kinds, areas, items and item codes.
#include "model/annotations/ProfilBemassung.h"
#include "core/GraphObjArray.h"
#include "geometry/ObjKante.h"
#include "graphics/objects/GOWinkel.h"
#include "model/annotations/GOMass.h"
#include "model/drawings/BereichsID.h"
#include "model/tests/ProfilTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace profil_bemassung_test
{
namespace
{
using namespace profil_test;

// The dimensions by kind number.
std::map<int, const CGOMass*> Masse(const CGraphObjArray& array)
{
    // The key is m_Tag, so a second dimension of the same kind would replace the first here; Arten
    // keeps both and is the check for duplicates. The pointers belong to the array, which must
    // outlive the map.
    std::map<int, const CGOMass*> masse;
    for (int i = 0; i < array.GetSize(); ++i)
        if (const auto* pMass = dynamic_cast<const CGOMass*>(array.GetAt(i)))
            masse[pMass->GetGraphObjDaten()->m_Tag] = pMass;
    return masse;
}

// Lists the kinds in the array's order with repeats. An angle dimension counts as -1, and other
// objects, such as the lines BemasseKerve adds, are passed over.
std::vector<int> Arten(const CGraphObjArray& array)
{
    std::vector<int> arten;
    for (int i = 0; i < array.GetSize(); ++i)
        if (const auto* pMass = dynamic_cast<const CGOMass*>(array.GetAt(i)))
            arten.push_back(pMass->GetGraphObjDaten()->m_Tag);
        else if (dynamic_cast<const CGOWinkel*>(array.GetAt(i)))
            arten.push_back(-1);
    return arten;
}

// Expects BemasseProfil to return 1 in each case it is used for, even where the array stays empty
// because the measure to the ridge is missing.
CGraphObjArray Profil(const SProfilWerte& werte)
{
    CGraphObjArray array;
    EXPECT_EQ(CProfilBemassung(werte).BemasseProfil(array), 1);
    return array;
}

// The member order matters: the expected chains are written as brace lists such as {kGF, 1, 0},
// read as value, text code, position code.
struct SItem
{
    double dWert;
    WORD wText, wPosition;
};

// The items as (value, text code, position code), in the chain's order.
std::vector<SItem> Items(const CGOMass& mass)
{
    std::vector<SItem> items;
    for (int i = 0; i < mass.GetAnzahl(FALSE); ++i)
    {
        // The text code comes from the item's m_wLayer and the position code from its m_wStift.
        const CMassItem& item = mass.GetMassItem(i);
        items.push_back({item.m_dAbstand, item.m_wLayer, item.m_wStift});
    }
    return items;
}

void ErwarteItems(const CGOMass& mass, std::vector<SItem> erwartet, const char* name)
{
    const std::vector<SItem> items = Items(mass);
    // The lengths must agree before the loop indexes both lists. A failed ASSERT leaves only this
    // helper, so the calling test goes on with its next chain.
    ASSERT_EQ(items.size(), erwartet.size()) << name;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        EXPECT_NEAR(items[i].dWert, erwartet[i].dWert, 1e-9) << name << " item " << i;
        EXPECT_EQ(items[i].wText, erwartet[i].wText) << name << " item " << i;
        EXPECT_EQ(items[i].wPosition, erwartet[i].wPosition) << name << " item " << i;
    }
}

TEST(ProfilBemassung, WithoutTheMeasureToTheRidgeNothingAndWithoutTheRidgeHeightOnlyTheBaseDimension)
{
    SProfilWerte werte = Pfettendach();
    werte.m_Firstmass = {};
    EXPECT_EQ(Profil(werte).GetSize(), 0);

    werte = Pfettendach();
    werte.m_Firsthoehe = {};
    // The array is kept in a variable because the map built from it below only points into it.
    const CGraphObjArray array = Profil(werte);
    EXPECT_EQ(Arten(array), std::vector<int>{21});
    // Without the ridge height the chain shrinks to its two ends, 0 and kGF; the eaves, wall and
    // plate items of the full purlin roof are gone.
    ErwarteItems(*Masse(array).at(21), {{0.0, 1, 0}, {kGF, 1, 0}}, "base");
}

TEST(ProfilBemassung, EachRoofTypeMakesItsKindsOfDimensionInOrder)
{
    // The variants differ from their base in one value each, so a changed list of kinds can be put
    // down to that value. A lathing with no laths and no lathing at all are separate cases with
    // the same result: kinds 31 and 32 drop out.
    SProfilWerte ohneBreite = SparrendachOhneUeberstand(), ohneMass = SparrendachOhneUeberstand(),
                 ohneLatten = Pfettendach(), ohneLattung = Pfettendach();
    ohneBreite.m_Pfettenbreite = {};
    ohneMass.m_MassSchwelle = {};
    ohneLatten.m_Lattung->m_nAnzahl = 0;
    ohneLattung.m_Lattung.reset();
    // -1 stands for the pitch's angle dimension.
    struct SFall
    {
        const char* name;
        SProfilWerte werte;
        std::vector<int> arten;
    } faelle[] = {
        {"purlin roof with overhang", Pfettendach(), {21, 22, 23, 24, 28, 31, 32, -1}},
        {"purlin roof with eaves 0", PfettendachTraufe0(), {21, 22, 25, 28, 31, 32, -1}},
        {"rafter roof with overhang", SparrendachMitUeberstand(), {21, 22, 23, 24, 29, 30, 31, 32, -1}},
        {"rafter roof without overhang", SparrendachOhneUeberstand(), {21, 22, 26, 29, 30, 31, 32, -1}},
        {"... without transom width", ohneBreite, {21, 22, 27, 29, 30, 31, 32, -1}},
        {"... with a width but no measure to the transom", ohneMass, {21, 22, 29, 31, 32, -1}},
        {"no laths", ohneLatten, {21, 22, 23, 24, 28, -1}},
        {"no lathing", ohneLattung, {21, 22, 23, 24, 28, -1}},
    };
    // Reading the table: an overhang brings 23 and 24, eaves 0 brings 25, and a rafter roof
    // without overhang brings 26, or 27 when the transom width is missing. Without m_MassSchwelle
    // neither 26 nor 27 nor 30 appears. Purlin roofs have 28 where rafter roofs have 29.
    for (const SFall& f : faelle)
        EXPECT_EQ(Arten(Profil(f.werte)), f.arten) << f.name;
}

TEST(ProfilBemassung, TheItemsOfAPurlinRoofCarryTheirCodeSets)
{
    const CGraphObjArray array = Profil(Pfettendach());
    const std::map<int, const CGOMass*> masse = Masse(array);
    const double c = std::cos(kNeigung), s = std::sin(kNeigung);
    // The rafter's top line runs from the eaves point (-kUE, kHUE) to the ridge (kGF, kFH), so its
    // length is the hypotenuse of those differences.
    const double dSparren = std::hypot(kGF + kUE, kFH - kHUE);
    // The second item is the lower corner of the rafter's square end: kSS below the eaves point at
    // right angles to the slope, which shifts it by s * kSS inwards and c * kSS downwards. The
    // downward part returns in the eaves heights of kind 24.
    ErwarteItems(*masse.at(21),
                 {{-kUE, 1, 0}, {s * kSS - kUE, 5, 3}, {0.0, 1, 0}, {kG1, 6, 2}, {kMBR, 1, 0}, {kGF, 1, 0}},
                 "base");
    ErwarteItems(*masse.at(22), {{0.0, 1, 0}, {kFH, 1, 0}}, "ridge height");
    ErwarteItems(*masse.at(23), {{0.0, 5, 3}, {dSparren, 5, 3}}, "rafter length");
    ErwarteItems(*masse.at(24), {{0.0, 1, 0}, {kHUE - c * kSS, 5, 3}, {kHUE, 1, 0}, {kMSP, 1, 0}},
                 "eaves heights");
    ErwarteItems(*masse.at(28), {{0.0, 6, 2}, {kH1 - kPFS, 6, 2}, {kH1, 6, 2}}, "wall plate heights");
    ErwarteItems(*masse.at(31), {{0.0, 5, 3}, {0.05, 5, 3}}, "first lath");
    // Items hold places along the chain, not the gaps between neighbours: the last one is 0.33 +
    // 0.3 = 0.63, not 0.33.
    ErwarteItems(*masse.at(32), {{0.0, 5, 3}, {0.3, 5, 3}, {0.33 + 0.3, 5, 3}}, "eaves lath");

    // Drawn 0.5 above the rafter's top line, from the eaves point to the ridge.
    const CGOMass& sparren = *masse.at(23);
    // The slope's upward normal is (-s, c), so an offset of 0.5 moves the base outwards by 0.5 * s
    // and up by 0.5 * c from the eaves point.
    EXPECT_NEAR(sparren.GetBasis().y, -kUE - 0.5 * s, 1e-9);
    EXPECT_NEAR(sparren.GetBasis().z, kHUE + 0.5 * c, 1e-9);
    EXPECT_EQ(sparren.GetGraphObjDaten()->m_Stift, 3);
    EXPECT_EQ(sparren.GetTextSeite(), 1.0);
    EXPECT_EQ(masse.at(28)->GetGraphObjDaten()->m_Stift, 2);
    // The heights are measured upright from before the eaves.
    const CGOMass& hoehen = *masse.at(24);
    EXPECT_NEAR(hoehen.GetBasis().y, -(kUE + 1.0), 1e-9);
    EXPECT_NEAR(hoehen.GetRichtung().z, 1.0, 1e-9);
    // These properties hold for each kind in the map. The area is asserted first because the next
    // line reads through its pointer.
    for (const auto& [nArt, pMass] : masse)
    {
        ASSERT_NE(pMass->GetBereichsID(), nullptr) << nArt;
        EXPECT_EQ(pMass->GetBereichsID()->m_nArt, 100) << nArt;
        EXPECT_EQ(pMass->GetGraphObjDaten()->m_Layer, 1) << nArt;
        EXPECT_EQ(pMass->IstGeneriert(), 1) << nArt;
    }
}

// A rafter roof uses kDTH where the purlin roof uses kSS for the corner at the eaves, and its
// transom and wall items are shifted by kX.
TEST(ProfilBemassung, TheTransomDimensionsOfARafterRoof)
{
    const CGraphObjArray array = Profil(SparrendachMitUeberstand());
    const std::map<int, const CGOMass*> masse = Masse(array);
    const double c = std::cos(kNeigung), s = std::sin(kNeigung);
    ErwarteItems(
        *masse.at(21),
        {{-kUE, 1, 0}, {s * kDTH - kUE, 5, 3}, {0.0, 1, 0}, {kMT + kX, 1, 0}, {kMBR + kX, 1, 0}, {kGF, 1, 0}},
        "base");
    ErwarteItems(*masse.at(24), {{0.0, 1, 0}, {kHUE - c * kDTH, 5, 3}, {kHUE, 1, 0}, {kMSP, 1, 0}},
                 "eaves heights");
    ErwarteItems(*masse.at(29), {{0.0, 1, 0}, {kHS, 1, 0}, {kHI, 1, 0}, {kHT, 1, 0}}, "transom heights");
    // The chain's direction points down out of the rafter, so the item at -kDTH lies on the upper
    // side and kABK on the lower one.
    ErwarteItems(*masse.at(30), {{-kDTH, 5, 3}, {0.0, 1, 0}, {kABK, 1, 0}}, "transom support");
    // Square to the rafter, downwards.
    EXPECT_NEAR(masse.at(30)->GetRichtung().y, s, 1e-9);
    EXPECT_NEAR(masse.at(30)->GetRichtung().z, -c, 1e-9);
    // The rafter length gets the points above the transom and at the end of its added width.
    EXPECT_EQ(Items(*masse.at(23)).size(), 4u);
}

TEST(ProfilBemassung, TheBirdsmouthNeedsTheWallPlatesPlaceAndMeasuresTheObholz)
{
    SProfilWerte werte = Pfettendach();
    // Walks over two member pointers, clearing one value per pass in a fresh copy. Either one
    // missing makes BemasseKerve return 0 and leave the array empty.
    for (SProfilWert SProfilWerte::*pWert : {&SProfilWerte::m_PfetteAbstand, &SProfilWerte::m_PfetteHoehe})
    {
        SProfilWerte ohne = werte;
        ohne.*pWert = {};
        CGraphObjArray array;
        EXPECT_EQ(CProfilBemassung(ohne).BemasseKerve(array), 0);
        EXPECT_EQ(array.GetSize(), 0);
    }

    CGraphObjArray array;
    EXPECT_EQ(CProfilBemassung(werte).BemasseKerve(array), 1);
    const double c = std::cos(kNeigung), s = std::sin(kNeigung);
    int nLinien = 0;
    for (int i = 0; i < array.GetSize(); ++i)
        if (const auto* pKante = dynamic_cast<const CObjKante*>(array.GetAt(i)))
        {
            ++nLinien;
            EXPECT_EQ(pKante->GetGraphObjDaten()->m_Stift, 1);
            // Both lines end at the same point: from the wall plate's corner (kG1, kH1), kDTH
            // along the slope's normal (-s, c).
            EXPECT_NEAR(pKante->GetEndPunkt()->y, kG1 - s * kDTH, 1e-9);
            EXPECT_NEAR(pKante->GetEndPunkt()->z, kH1 + c * kDTH, 1e-9);
        }
    EXPECT_EQ(nLinien, 2);
    EXPECT_EQ(Arten(array), (std::vector<int>{11, 12, 13, 14, 15}));
    const std::map<int, const CGOMass*> masse = Masse(array);
    // From the plate's corner the horizontal reaches the rafter's top after kDTH / s and the
    // upright after kDTH / c. The distance between those two hits is the hypotenuse, kDTH / (s *
    // c); at 30° that is about 2.309 * kDTH.
    const double dLaengs = kDTH / (s * c);
    ErwarteItems(*masse.at(11), {{0.0, 1, 2}, {kDTH, 1, 2}}, "square");
    ErwarteItems(*masse.at(12), {{0.0, 6, 2}, {kATH, 6, 2}}, "upright");
    ErwarteItems(*masse.at(13), {{0.0, 6, 2}, {kDTH / s, 6, 2}}, "horizontal");
    ErwarteItems(*masse.at(14), {{0.0, 6, 2}, {dLaengs, 6, 2}}, "along the rafter");
    // The middle item is the foot of the square measure: s * kATH is the upright measure projected
    // onto the rafter, taken back from the chain's far end.
    ErwarteItems(*masse.at(15), {{0.0, 6, 2}, {dLaengs - s * kATH, 6, 2}, {dLaengs, 6, 2}}, "the seat");
    EXPECT_NEAR(masse.at(13)->GetRichtung().y, -1.0, 1e-9) << "horizontal outwards";
    // The chain along the rafter starts where the horizontal measure meets the top line, so its
    // base lies kDTH / s outside the plate's corner.
    EXPECT_NEAR(masse.at(14)->GetBasis().y, kG1 - kDTH / s, 1e-9);
    EXPECT_EQ(masse.at(15)->GetLinienAbstand(), 2.0);
    for (const auto& [nArt, pMass] : masse)
    {
        EXPECT_EQ(pMass->GetBereichsID()->m_nArt, 103) << nArt;
        EXPECT_EQ(pMass->GetGraphObjDaten()->m_Stift, 2) << nArt;
    }
}

TEST(ProfilBemassung, AFlatPitchLeavesOutWhatWouldLieAtInfinity)
{
    SProfilWerte werte = Pfettendach();
    werte.m_Neigung = Gesetzt(0.0);
    // Runs the profile and the birdsmouth through the same checks by member function pointer. At
    // pitch 0 the sine is 0, and lengths such as kDTH / s have no finite value.
    for (const auto bemasse : {&CProfilBemassung::BemasseProfil, &CProfilBemassung::BemasseKerve})
    {
        CGraphObjArray array;
        (CProfilBemassung(werte).*bemasse)(array);
        for (const auto& [nArt, pMass] : Masse(array))
        {
            EXPECT_TRUE(std::isfinite(pMass->GetBasis().y) && std::isfinite(pMass->GetBasis().z)) << nArt;
            for (const SItem& item : Items(*pMass))
                EXPECT_TRUE(std::isfinite(item.dWert)) << nArt;
        }
    }
    CGraphObjArray kerve;
    CProfilBemassung(werte).BemasseKerve(kerve);
    // The horizontal chain is still made but keeps only its zero item, since its end would lie at
    // kDTH / 0. If kind 13 were missing, at() would throw and fail the test.
    ErwarteItems(*Masse(kerve).at(13), {{0.0, 6, 2}}, "horizontal obholz of a flat rafter");
}

} // namespace
} // namespace profil_bemassung_test

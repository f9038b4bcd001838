// The collar-tie division: the choice table and the masks of a new division, its stored form
// against a golden record with every truncation, older versions and the field order, ties placed
// at the rafters by the layer mask, the tie lines, the room test, the members handed over by the
// index map, the height following a map and the roof plane a ridge tie belongs to.
#include "model/computation/ZangenTeilung.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenDienste.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Zange.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerDach.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/AffineAbbildung.h"
#include "values/ValueArchive.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zangen_teilung_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// A set of carrier planes that takes every plane.
class FSatz : public CGesbeFla
{
public:
    // The plane passed in is ignored, so what the set accepts does not depend on a plane's kind.
    // The tie tests below then turn on where the planes lie and not on the kind a helper gave
    // them.
    BOOL IsTraegerArt(const CTraegerFlaeche&) const override { return TRUE; }
};

class ZangenTeilungTest : public ProjektSpeicherTest
{
protected:
    // A member and not a local, so it exists before SetUp runs and lives until the test object is
    // destroyed. The fixture ZangenVerteilung inherits it, so its tests run under it as well.
    CAktuelleProjektVersion m_Version;
};

TEST(ZangenTeilungWahl, ChoicesAndMasksMapBothWays)
{
    // The index is the choice, the entry its mask. A mask is a set of layer bits: 1 beside the
    // rafter at the lower value, 2 beside it at the higher value, 4 on its axis. Choice 2 is 1 + 2
    // = 3, both sides, and choice 3 is the single bit 4, so a choice cannot be had from its mask
    // by counting bits.
    const WORD masken[] = {1, 2, 3, 4, 8, 0};
    for (int nWahl = 0; nWahl < 6; ++nWahl)
    {
        EXPECT_EQ(CZangenTeilung::MaskeAusWahl(nWahl), masken[nWahl]) << nWahl;
        EXPECT_EQ(CZangenTeilung::WahlAusMaske(masken[nWahl]), nWahl) << nWahl;
    }
    // None of these numbers is an entry of the table; 5, for example, would be 1 + 4, one side and
    // the axis. WahlAusMaske reports them with -1, and GezeigteWahl turns that into a choice that
    // can be shown.
    for (int nMaske : {5, 6, 7, 9, 16, -1})
    {
        EXPECT_EQ(CZangenTeilung::WahlAusMaske(nMaske), -1) << nMaske;
        EXPECT_EQ(CZangenTeilung::GezeigteWahl(nMaske), CZangenTeilung::kStandardWahl) << nMaske;
    }
    // A mask the table does hold keeps its own choice, so the standard choice does not hide a
    // valid setting.
    EXPECT_EQ(CZangenTeilung::GezeigteWahl(4), 3);
    // A damaged choice never reads beyond the table: it stands for the standard choice's mask.
    for (int nWahl : {-1, 6, 1000})
        EXPECT_EQ(CZangenTeilung::MaskeAusWahl(nWahl), 3) << nWahl;
}

TEST_F(ZangenTeilungTest, NewDivisionsHaveADefinedMaskAndLastMask)
{
    const CRefPointer<CZangenTeilung> pLeer(new CZangenTeilung);
    EXPECT_EQ(pLeer->GetLagen(), CZangenTeilung::kLageFrei);
    // Nothing has been distributed yet, which this marker records. UebernimmAenderungen later puts
    // the mask it worked with in its place, and VorbereitenVerteilung depends on that value to
    // notice a changed mask.
    EXPECT_EQ(pLeer->GetLetzteLagen(), CZangenTeilung::kKeineVerteilung);
    EXPECT_NE(dynamic_cast<CZange*>(pLeer->GetMuster()), nullptr);
    EXPECT_FALSE(pLeer->GetMuster()->IsInDataBase()) << "a division read from a file takes its own";
    EXPECT_TRUE(pLeer->MitAuswechslungen());
    EXPECT_EQ(pLeer->GetTraegerArt(), CTraegerFlaeche::kArtZangen);
    EXPECT_TRUE(pLeer->IsZangenTeilung());
    EXPECT_FALSE(pLeer->IsSparrenTeilung());
    EXPECT_EQ(pLeer->GetModus(), 0);
    // The base's three values, then the division's nine.
    EXPECT_EQ(pLeer->GetWertAnzahl(), 12);
    pLeer->CreateValueMap();
    // FindId has to return the loop index, so this pins the order of the values and not just their
    // presence. The order is not numeric: 40184 stands before 40183, so sorting the list would
    // break the test.
    const UINT ids[] = {40056, 40057, 40058, 40179, 40182, 40184, 40183, 40215, 40289, 40382, 40383, 40429};
    ASSERT_EQ(pLeer->GetValueMap()->GetCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(pLeer->GetValueMap()->FindId(static_cast<int>(ids[i])), i) << ids[i];

    const CRefPointer<CTraegerFlaeche> pDach(new FTraegerFlaeche(CTraegerFlaeche::kArtDach, 4));
    // The three arguments are the reference plane, the height and whether this is a ridge tie.
    // Unlike the empty division above, this one and its pattern are in the database from the
    // start, and the reference number 4 comes from the plane.
    const CRefPointer<CZangenTeilung> pFirst(new CZangenTeilung(pDach, 2.5, TRUE));
    EXPECT_TRUE(pFirst->IsInDataBase());
    EXPECT_TRUE(pFirst->GetMuster()->IsInDataBase());
    EXPECT_TRUE(pFirst->IsFirstZange());
    EXPECT_DOUBLE_EQ(pFirst->GetHoehe(), 2.5);
    EXPECT_EQ(pFirst->GetBezugsTraegerFlaeche(), pDach);
    EXPECT_EQ(pFirst->GetReferenzNummer(), 4);
    EXPECT_EQ(pFirst->GetLagen(), CZangenTeilung::kLageFrei);
    EXPECT_EQ(pFirst->GetLetzteLagen(), CZangenTeilung::kKeineVerteilung);

    // A ridge tie finds the purlin's edge position that holds it; other ties have none.
    EXPECT_EQ(pFirst->FindeKantenPosition(), nullptr);
    const CRefPointer<CKantenPosition> pPfette(new CKantenPosition(TRUE));
    pPfette->AddZangenTeilung(pFirst);
    EXPECT_EQ(pFirst->FindeKantenPosition(), pPfette);
    // This division is added to the same edge position as the ridge tie, so the null result below
    // follows from its FALSE flag and not from a missing entry.
    const CRefPointer<CZangenTeilung> pNormal(new CZangenTeilung(pDach, 2.5, FALSE));
    pPfette->AddZangenTeilung(pNormal);
    EXPECT_EQ(pNormal->FindeKantenPosition(), nullptr);
}

// A division with a distinct value in every stored field.
CRefPointer<CZangenTeilung> VolleTeilung()
{
    CRefPointer<CZangenTeilung> pTeilung(new CZangenTeilung);
    // 2.25 has an exact binary form, so neither storing nor reading can round it.
    pTeilung->SetHoehe(2.25);
    // Mask 4 belongs to choice 3 and not to the standard choice, so a mask lost on reading would
    // show up in GetLagenWahl as well.
    pTeilung->SetLagen(4);
    pTeilung->CreateValueMap();
    return pTeilung;
}

TEST_F(ZangenTeilungTest, Version8GoldenRecord)
{
    const CRefPointer<CZangenTeilung> pGelesen =
        WieGolden<CZangenTeilung>(*VolleTeilung(), "ZangenTeilung-v8.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetHoehe(), 2.25);
    EXPECT_EQ(pGelesen->GetLagen(), 4);
    EXPECT_EQ(pGelesen->GetLagenWahl(), 3);
    // The division was stored without ever being distributed, and the marker for that has to
    // survive the round trip.
    EXPECT_EQ(pGelesen->GetLetzteLagen(), CZangenTeilung::kKeineVerteilung);
    EXPECT_NE(dynamic_cast<CZange*>(pGelesen->GetMuster()), nullptr);
    // 0 and 9 lie just outside the readable versions 1 to 8. The field writer is empty, so a
    // reader that went for the fields first would run out of data; badSchema shows that the
    // version itself was refused.
    for (WORD wVersion : {0, 9})
        EXPECT_EQ(Ursache<CZangenTeilung>(AlteFassung<CZangenTeilung, CTeilung>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

// The fields of a record of the version from the trimmer template on, newest group first, each
// with a value of its own.
void SchreibeFelder(CArchive& ar, WORD wVersion, WORD wMaske, CTraegerFlaeche* pBezug)
{
    // The template leads the record in every version. After it each condition adds the group its
    // version introduced, so a version 4 record holds the template, 0.1 and 0.2, Int(0) and then
    // the common tail, while a version 1 record goes straight from the template to the tail.
    CZangenWechsel().Serialize(ar);
    if (wVersion >= 8)
        ar << LONG(11) << LONG(12);
    if (wVersion >= 7)
        ar << LONG(13);
    // The ridge flag. Records before version 6 lack it, and their divisions are read as ordinary
    // ties.
    if (wVersion >= 6)
        ar << LONG(1);
    if (wVersion >= 5)
        ar << Int(3);
    if (wVersion >= 4)
        ar << Double(0.1) << Double(0.2);
    if (wVersion >= 3)
        ar << Int(0);
    // The tail shared by versions 1 to 8: reference plane, height, second height, mask, neighbour
    // search, trimmers and last mask. The mask is written twice in different widths, first as a
    // WORD and at the end as a LONG for the last mask; swapping the two would shift the bytes in
    // between.
    ar << pBezug << Double(2.75) << Double(0.5) << wMaske << Int(1) << Int(0) << LONG(wMaske);
}

TEST_F(ZangenTeilungTest, EveryVersionReadsItsFieldsInTheirOrder)
{
    const CRefPointer<CTraegerFlaeche> pBezug(new FTraegerFlaeche(CTraegerFlaeche::kArtDach, 2));
    // One loop covers both sides of each version step: a field that the record holds must come
    // back with its written value, and one it lacks must have its default.
    for (WORD wVersion = 1; wVersion <= 8; ++wVersion)
    {
        const Bytes record = AlteFassung<CZangenTeilung, CTeilung>(
            wVersion, [&](CArchive& ar) { SchreibeFelder(ar, wVersion, 3, pBezug); });
        const CRefPointer<CZangenTeilung> pGelesen = Load<CZangenTeilung>(record);
        ASSERT_NE(pGelesen, nullptr) << wVersion;
        EXPECT_NE(pGelesen->GetBezugsTraegerFlaeche(), nullptr) << wVersion;
        EXPECT_DOUBLE_EQ(pGelesen->GetHoehe(), 2.75) << wVersion;
        EXPECT_DOUBLE_EQ(pGelesen->GetZweiteHoehe().m_Value, 0.5) << wVersion;
        EXPECT_EQ(pGelesen->GetLagen(), 3) << wVersion;
        EXPECT_EQ(pGelesen->GetNachbarSuche(), 1) << wVersion;
        // A new division has trimmers switched on, so FALSE can only come from the stored 0.
        EXPECT_FALSE(pGelesen->MitAuswechslungen()) << wVersion;
        EXPECT_EQ(pGelesen->GetLetzteLagen(), 3) << wVersion;
        EXPECT_EQ(pGelesen->IsFirstZange(), wVersion >= 6) << wVersion;
        EXPECT_EQ(pGelesen->GetVerbolzung(), wVersion >= 5 ? 3 : 0) << wVersion;
        // Of the pair 0.1 and 0.2 the second is the right offset, so reading the two in the wrong
        // order would give 0.1 here.
        EXPECT_DOUBLE_EQ(pGelesen->GetVersatzRechts().m_Value, wVersion >= 4 ? 0.2 : 0.0) << wVersion;
        // The truncations are tried for each version separately, since the groups, and with them
        // the places where a record can break off, differ between versions.
        JederAbschnittScheitert<CZangenTeilung>(record);
    }
    // A mask the choice table does not hold is kept; the dialog's choice is the standard one.
    for (WORD wMaske : {WORD(5), CZangenTeilung::kLageFrei})
    {
        const CRefPointer<CZangenTeilung> pGelesen =
            Load<CZangenTeilung>(AlteFassung<CZangenTeilung, CTeilung>(
                8, [&](CArchive& ar) { SchreibeFelder(ar, 8, wMaske, pBezug); }));
        ASSERT_NE(pGelesen, nullptr);
        EXPECT_EQ(pGelesen->GetLagen(), wMaske);
        // The fallback concerns the choice alone: with mask 5 the division still reports 5 from
        // GetLagen, while GetLagenWahl gives the standard choice.
        EXPECT_EQ(pGelesen->GetLagenWahl(), CZangenTeilung::kStandardWahl) << wMaske;
    }
    // Before version 3 the purlin joint follows the mask: cut at the purlin for ties on the axis.
    for (const auto& [wMaske, nStoss] : {std::pair<WORD, int>{4, 1}, std::pair<WORD, int>{3, 0}})
    {
        // A version 2 record has no Int(0) group, so the joint has to be derived from the mask
        // while reading: mask 4 gives 1 and mask 3 gives 0.
        const CRefPointer<CZangenTeilung> pGelesen =
            Load<CZangenTeilung>(AlteFassung<CZangenTeilung, CTeilung>(
                2, [&](CArchive& ar) { SchreibeFelder(ar, 2, wMaske, pBezug); }));
        ASSERT_NE(pGelesen, nullptr);
        EXPECT_EQ(pGelesen->GetPfettenStoss(), nStoss) << wMaske;
    }
}

// The collar-tie pattern: version 3 holds start, length and inversion, version 2 the inversion as a
// bare number, version 1 none of them.
TEST_F(ZangenTeilungTest, CollarTiePatternVersions)
{
    const auto alt = [](WORD wVersion)
    {
        // Versions other than 2 and 3 get no fields of the pattern's own. That is right for
        // version 1, and for 0 and 4 it is enough because they are to be refused by their number.
        return AlteFassung<CZange, CHolzMuster>(wVersion,
                                                [wVersion](CArchive& ar)
                                                {
                                                    if (wVersion == 3)
                                                        ar << Double(0.4) << Double(2.5) << Int(1);
                                                    else if (wVersion == 2)
                                                        ar << LONG(1);
                                                });
    };
    for (WORD wVersion : {1, 2, 3})
    {
        const CRefPointer<CZange> pGelesen = Load<CZange>(alt(wVersion));
        ASSERT_NE(pGelesen, nullptr) << wVersion;
        // The inversion is stored as an Int in version 3 and as a LONG in version 2, yet both must
        // end up in the same member; version 1 leaves it at 0.
        EXPECT_EQ(pGelesen->m_Umkehren.m_Value, wVersion >= 2 ? 1 : 0) << wVersion;
        EXPECT_DOUBLE_EQ(pGelesen->m_Laenge, wVersion == 3 ? 2.5 : 0.0) << wVersion;
        JederAbschnittScheitert<CZange>(alt(wVersion));
    }
    // Comparing bytes also covers the start value 0.4, which the checks above do not look at.
    EXPECT_EQ(Store(Load<CZange>(alt(3))), alt(3));
    for (WORD wVersion : {0, 4})
        EXPECT_EQ(Ursache<CZange>(alt(wVersion)), CArchiveException::badSchema) << wVersion;
}

// A roof plane of the identity, its rafter division with rafters of width 0.1 at the given
// values, and a tie division at its rafters on a level plane over [0, 10] x [0, 4].
class ZangenVerteilung : public ZangenTeilungTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the objects made below are created on top of what it
        // sets up.
        ZangenTeilungTest::SetUp();
        m_pKennung = new FTeilung;
        m_pDach = new FTraegerFlaeche(CTraegerFlaeche::kArtDach, 1, m_pKennung);
        CRefPointer<CHolzMuster> pSparren(new CSparren);
        // Together with the tie width of 0.06 below, this fixes the side ties' distance from the
        // rafter's axis: half of 0.1 plus half of 0.06 is 0.08.
        pSparren->SetBreite(0.1);
        m_pSparren = new CTeilung(pSparren, m_pDach, 0.0, 0, TRUE);
        m_pZangen = new CZangenTeilung(m_pDach, 2.0, FALSE);
        m_pZangen->GetMuster()->SetBreite(0.06);
        // The tie plane is given directly, so these tests do not need ErzeugeTraegerFlaeche or a
        // carrier body.
        m_pZangen->SetTraegerFlaeche(m_pEbene);
        // With the origin at zero and the direction along x, a tie's value equals its x
        // coordinate, so values can be compared directly with the plane's edges at 0 and 10.
        m_pZangen->SetUrsprung(CPunkt(0, 0, 0));
        m_pZangen->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        m_Satz.Add(m_pEbene);
    }
    void Sparren(const std::vector<double>& werte)
    {
        for (double v : werte)
            m_pSparren->SortiereEin(new CTeilungsPosition(v, m_pSparren, TRUE));
    }
    // The values and layers of the ties, and which are inactive.
    struct SZange
    {
        double dWert;
        WORD wLage;
        BOOL bInaktiv;
    };
    std::vector<SZange> Zangen() const
    {
        std::vector<SZange> zangen;
        // GetNext returns the current entry and moves pos on, so pos becomes null after the last
        // one. The result holds copies of the values and stays usable when the ties are
        // distributed again.
        for (POSITION pos = m_pZangen->GetPositionen().GetHeadPosition(); pos;)
        {
            const CTeilungsPosition* p = m_pZangen->GetPositionen().GetNext(pos);
            zangen.push_back({p->GetPosition(), p->GetLage(), p->GetNurFlaeche() != 0});
        }
        return zangen;
    }

    // The identity object of the roof plane.
    CRefPointer<CKennungsObject> m_pKennung;
    CRefPointer<CTraegerFlaeche> m_pDach;
    // Initialised when the fixture is constructed, so the plane already exists when SetUp hands it
    // to the division and to the set.
    CRefPointer<CTraegerFlaeche> m_pEbene = TraegerRechteck(0, 10, 0, 4);
    CRefPointer<CTeilung> m_pSparren;
    CRefPointer<CZangenTeilung> m_pZangen;
    FSatz m_Satz;
};

TEST_F(ZangenVerteilung, TheMaskChoosesTheLayersBesideAndOnTheRafters)
{
    Sparren({2.0, 5.0});
    struct Fall
    {
        WORD wMaske;
        std::vector<SZange> erwartet;
    };
    // Around the rafter at 2.0 the side ties lie at 2.0 - 0.08 = 1.92 and 2.0 + 0.08 = 2.08. The
    // mask does not decide which ties are made but which are active: mask 3 leaves the axis tie
    // inactive, mask 4 the two side ties, and mask 8, which matches no layer, all three.
    const Fall faelle[] = {
        {3,
         {{1.92, 1, FALSE},
          {2.0, 4, TRUE},
          {2.08, 2, FALSE},
          {4.92, 1, FALSE},
          {5.0, 4, TRUE},
          {5.08, 2, FALSE}}},
        {4,
         {{1.92, 1, TRUE},
          {2.0, 4, FALSE},
          {2.08, 2, TRUE},
          {4.92, 1, TRUE},
          {5.0, 4, FALSE},
          {5.08, 2, TRUE}}},
        {8,
         {{1.92, 1, TRUE},
          {2.0, 4, TRUE},
          {2.08, 2, TRUE},
          {4.92, 1, TRUE},
          {5.0, 4, TRUE},
          {5.08, 2, TRUE}}},
    };
    for (const Fall& fall : faelle)
    {
        // Each case starts without ties, so none left by the previous mask can be counted or take
        // part in the new distribution.
        m_pZangen->GetPositionen().RemoveAll();
        m_pZangen->SetLagen(fall.wMaske);
        ASSERT_TRUE(m_pZangen->UebernimmAenderungen(m_Satz));
        const std::vector<SZange> zangen = Zangen();
        // Must stop the test on a mismatch, because the loop below indexes the expected list with
        // the size of the actual one.
        ASSERT_EQ(zangen.size(), fall.erwartet.size()) << fall.wMaske;
        for (size_t i = 0; i < zangen.size(); ++i)
        {
            EXPECT_NEAR(zangen[i].dWert, fall.erwartet[i].dWert, 1e-9) << fall.wMaske << " " << i;
            EXPECT_EQ(zangen[i].wLage, fall.erwartet[i].wLage) << fall.wMaske << " " << i;
            EXPECT_EQ(zangen[i].bInaktiv, fall.erwartet[i].bInaktiv) << fall.wMaske << " " << i;
        }
        EXPECT_EQ(m_pZangen->GetLetzteLagen(), fall.wMaske);
    }
}

TEST_F(ZangenVerteilung, TiesOffThePlaneAreNotMadeAndFreeTiesStay)
{
    // The right tie of the last rafter would reach beyond the plane's edge at 10.
    Sparren({1.0, 9.93});
    m_pZangen->SetLagen(3);
    CTeilungsPosition* pFrei = new CTeilungsPosition(6.0, m_pZangen, TRUE);
    // The free layer marks this tie as belonging to no rafter, which is why the distribution
    // leaves it where it is.
    pFrei->SetLage(CZangenTeilung::kLageFrei);
    m_pZangen->SortiereEin(pFrei);
    ASSERT_TRUE(m_pZangen->UebernimmAenderungen(m_Satz));
    // Each rafter gets its unselected axis tie too, inactive.
    const std::vector<SZange> zangen = Zangen();
    // The rafter at 1.0 gives three ties, the free one makes four, and the rafter at 9.93 adds
    // two, at 9.85 and 9.93. Its right tie would lie at 9.93 + 0.08 = 10.01.
    ASSERT_EQ(zangen.size(), 6u);
    EXPECT_NEAR(zangen[3].dWert, 6.0, 1e-12) << "the free tie keeps its place";
    EXPECT_EQ(zangen[3].wLage, CZangenTeilung::kLageFrei);
    EXPECT_NEAR(zangen[4].dWert, 9.85, 1e-9);
    EXPECT_NEAR(zangen[5].dWert, 9.93, 1e-9) << "no right tie beyond the plane";
    EXPECT_EQ(zangen[5].wLage, CZangenTeilung::kLageAchse);

    // A tie 0.06 wide and centred at 9.9 spans 9.87 to 9.93 and fits. Centred at 9.98 it would
    // reach 10.01, and centred at -0.02 it would start at -0.05, so both leave the plane although
    // 9.98 itself lies on it.
    EXPECT_TRUE(m_pZangen->TrifftFlaechen(9.9, m_Satz));
    EXPECT_FALSE(m_pZangen->TrifftFlaechen(9.98, m_Satz)) << "its line at p + f runs past the plane";
    EXPECT_FALSE(m_pZangen->TrifftFlaechen(-0.02, m_Satz)) << "its line at p - f runs past the plane";
    FSatz leer;
    // Even a value in the middle of the tie plane is no hit when the set is empty: the planes
    // asked are those of the set and not the division's own.
    EXPECT_FALSE(m_pZangen->TrifftFlaechen(5.0, leer));
}

TEST_F(ZangenVerteilung, InactiveNeighboursMakeRoom)
{
    const auto position = [&](double v, BOOL bInaktiv)
    {
        // The positions are not sorted into the division, so the room test sees neighbours only
        // through its arguments.
        CRefPointer<CTeilungsPosition> p(new CTeilungsPosition(v, m_pZangen, FALSE));
        p->SetzeNurFlaeche(bInaktiv ? 1 : 0);
        return p;
    };
    // The references must outlive the table below, which holds plain pointers.
    const auto links = position(1.0, FALSE);
    const auto rechts = position(2.0, FALSE);
    const auto inaktiv = position(1.05, TRUE);
    struct Fall
    {
        const CTeilungsPosition* pVorher;
        const CTeilungsPosition* pNachher;
        double v;
        BOOL bFrei;
    };
    // Two ties need a distance of 0.06 between their axes. From 1.0 the value 1.06 just fits and
    // 1.059 does not; towards 2.0 the limits are 1.94 and 1.941. The inactive tie at 1.05 does not
    // block 1.06, a null neighbour sets no limit, and 1.0599999, short by 1e-7, still passes
    // within the tolerance.
    const Fall faelle[] = {
        {links, rechts, 1.5, TRUE},    {links, rechts, 1.06, TRUE},       {links, rechts, 1.059, FALSE},
        {links, rechts, 1.94, TRUE},   {links, rechts, 1.941, FALSE},     {inaktiv, rechts, 1.06, TRUE},
        {nullptr, nullptr, 0.0, TRUE}, {links, nullptr, 1.0599999, TRUE},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(m_pZangen->PasstZwischen(fall.pVorher, fall.pNachher, fall.v, 0.06), fall.bFrei) << fall.v;
}

TEST_F(ZangenVerteilung, MembersGoToTheNewTiesByTheIndexMap)
{
    // The members of the selected layer's ties, in order.
    const auto linkeHoelzer = [&]
    {
        std::vector<CHolz*> hoelzer;
        // GetNext stands in the initialiser of the if, so pos moves on for ties of other layers
        // too. A selected tie without a member yields a null entry, which keeps the gaps visible
        // in the comparison.
        for (POSITION pos = m_pZangen->GetPositionen().GetHeadPosition(); pos;)
            if (const CTeilungsPosition* p = m_pZangen->GetPositionen().GetNext(pos); p->GetLage() == 1)
                hoelzer.push_back(p->GetHolzAnzahl() ? p->GetHolzNr(1) : nullptr);
        return hoelzer;
    };
    Sparren({1.0, 3.0, 5.0, 7.0, 9.0});
    m_pZangen->SetLagen(1);
    ASSERT_TRUE(m_pZangen->UebernimmAenderungen(m_Satz));
    // Holding references keeps the members alive while their old ties are replaced, so the
    // pointers can still be compared afterwards.
    std::vector<CRefPointer<CHolz>> alte;
    for (POSITION pos = m_pZangen->GetPositionen().GetHeadPosition(); pos;)
        if (CTeilungsPosition* p = m_pZangen->GetPositionen().GetNext(pos); p->GetLage() == 1)
        {
            alte.emplace_back(new CHolz(p, TRUE));
            p->AddHolz(alte.back());
        }
    ASSERT_EQ(alte.size(), 5u);
    // Two rafters more: old index numbers 0..4, new 0..6.
    Sparren({0.5, 9.5});
    // This has to run before UebernimmAenderungen, because it saves the old ties whose members are
    // to be handed on. The five old rafters with three layers each make 15.
    ASSERT_EQ(m_pZangen->VorbereitenVerteilung(), 0);
    EXPECT_EQ(m_pZangen->GetGesichertePositionen().GetCount(), 15) << "three layers at each rafter";

    ASSERT_TRUE(m_pZangen->UebernimmAenderungen(m_Satz));
    // Members follow the index and not the place. Old 0, 1 and 2 keep their index, old 3 and 4
    // become 5 and 6 at the end, and the two additional ties in the middle stay empty. So alte[0],
    // made for the rafter at 1.0, now belongs to the one at 0.5.
    const std::vector<CHolz*> erwartet = {alte[0], alte[1], alte[2], nullptr, nullptr, alte[3], alte[4]};
    EXPECT_EQ(linkeHoelzer(), erwartet);
    for (POSITION pos = m_pZangen->GetPositionen().GetHeadPosition(); pos;)
    {
        const CTeilungsPosition* p = m_pZangen->GetPositionen().GetNext(pos);
        EXPECT_EQ(p->GetNurFlaeche() != 0, p->GetLage() != 1)
            << "only the selected layer is active " << p->GetPosition();
    }
    // The saved ties are used up by the distribution; left behind, they could hand out the same
    // members again.
    EXPECT_EQ(m_pZangen->GetGesichertePositionen().GetCount(), 0);

    // A changed mask saves nothing: the old ties go with their members.
    m_pZangen->SetLagen(2);
    m_pZangen->VorbereitenVerteilung();
    EXPECT_EQ(m_pZangen->GetGesichertePositionen().GetCount(), 0);
}

TEST_F(ZangenTeilungTest, AnAffineMapMovesTheHeightByItsRise)
{
    const CRefPointer<CZangenTeilung> pTeilung(new CZangenTeilung);
    pTeilung->SetHoehe(2.0);
    // The axes passed below are those of the identity, so the map is a pure shift. Its z part of
    // 0.5 lifts the height from 2.0 to 2.5, while x and y move the origin only.
    const CPunkt verschiebung(1, 2, 0.5);
    pTeilung->Transformieren(
        CAffineAbbildung(CPunkt(1, 0, 0, FALSE, FALSE), CPunkt(0, 1, 0, FALSE, FALSE), &verschiebung));
    EXPECT_DOUBLE_EQ(pTeilung->GetHoehe(), 2.5);
    EXPECT_TRUE(pTeilung->GetUrsprung() == CPunkt(1, 2, 0.5));
}

TEST_F(ZangenTeilungTest, TheTiePlaneLiesAtTheStoreyHeightPlusHeightAndThickness)
{
    // A roof plane rising along y over [0, 6] x [0, 4].
    const CRefPointer<CTraegerFlaeche> pDach =
        TraegerRechteck(0, 6, 0, 4, CPunkt(0, 0, 0), CPunkt(1, 0, 0), (1 / std::sqrt(2.0)) * CPunkt(0, 1, 1));
    pDach->SetArt(0, CTraegerFlaeche::kArtDach);
    pDach->SetNummer(3);
    const CRefPointer<CZangenTeilung> pTeilung(new CZangenTeilung(pDach, 1.5, FALSE));
    pTeilung->GetMuster()->SetStaerke(0.2);
    // The building's carrier body, without a storey: the tie plane reaches the roof plane's top.
    const CRefPointer<CTraegerMultiPlane> pKoerper(new CTraegerMultiPlane);
    pKoerper->AddToDataBase(FALSE);
    // Creating the plane also enters it in the body and sets the division's origin and direction,
    // which the checks below read. Kind and number show that it is a tie plane that took the roof
    // plane's number 3.
    ASSERT_TRUE(pTeilung->ErzeugeTraegerFlaeche(*pKoerper));
    const CTraegerFlaeche* pEbene = pTeilung->GetTraegerFlaeche();
    ASSERT_NE(pEbene, nullptr);
    EXPECT_EQ(pEbene->GetArt(), CTraegerFlaeche::kArtZangen);
    EXPECT_EQ(pEbene->GetNummer(), 3);
    EXPECT_EQ(pKoerper->FindFlaeche(pEbene), 1);
    EXPECT_NEAR(pTeilung->GetUrsprung().z, 1.7, 1e-9)
        << "the storey's height 0, the height and the thickness";
    EXPECT_TRUE(pTeilung->GetRichtung() == pDach->GetRichtungsvektor());

    // Without its reference plane the division loses its plane.
    pTeilung->SetBezugsTraegerFlaeche(nullptr);
    // Failure does more than return FALSE: the plane made before leaves the body, so pEbene must
    // not be used from here on.
    EXPECT_FALSE(pTeilung->ErzeugeTraegerFlaeche(*pKoerper));
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 0);
}

// Level lines of given lengths for the planes numbered 1 and 2; a negative length: no line.
class FLinien : public CZangenDienste
{
public:
    // The level is ignored and the length depends on the plane's number alone. The two points are
    // written only when there is a line; a length of 0 still counts as one.
    BOOL SchneideWaagerecht(CTraegerFlaeche& flaeche, double, CPunkt& anfang, CPunkt& ende) const override
    {
        const double d = flaeche.GetNummer() == 1 ? m_dErste : m_dZweite;
        if (d < 0)
            return FALSE;
        anfang = CPunkt(0, 0, 0);
        ende = CPunkt(d, 0, 0);
        return TRUE;
    }
    double m_dErste = 0.0;
    double m_dZweite = 0.0;
};

TEST_F(ZangenTeilungTest, ARidgeTieBelongsToThePlaneOfTheShorterLine)
{
    // A gable roof over [0, 4] x [0, 4] with its ridge at y = 2, z = 2.
    FDach dach;
    CTraegerFlaeche* pSued = dach.Flaeche(
        CTraegerFlaeche::kArtDach, {CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(4, 2, 2), CPunkt(0, 2, 2)});
    CTraegerFlaeche* pNord = dach.Flaeche(
        CTraegerFlaeche::kArtDach, {CPunkt(4, 4, 0), CPunkt(0, 4, 0), CPunkt(0, 2, 2), CPunkt(4, 2, 2)});
    // Both planes contain this edge, running through it in opposite directions, which is what
    // makes them neighbours across the ridge.
    const CTraegerKante* pFirst = FDach::Kante(*pSued, CPunkt(0, 2, 2), CPunkt(4, 2, 2));
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pFirst->GetFlaecheQ(), nullptr);
    // Equally long lines at the level: the smaller number, whichever side it is on.
    pSued->SetNummer(2);
    pNord->SetNummer(1);
    // At level 1.0 both lines are 4 long, so the length cannot decide. Swapping the numbers
    // between the two checks shows that the number does, and not the side from which the edge was
    // taken.
    EXPECT_EQ(FindeZangenDachflaeche(1.0, *pFirst), pNord);
    pSued->SetNummer(1);
    pNord->SetNummer(2);
    EXPECT_EQ(FindeZangenDachflaeche(1.0, *pFirst), pSued);
    EXPECT_EQ(FindeZangenDachflaeche(3.0, *pFirst), nullptr)
        << "above the ridge neither plane meets the level";

    FLinien linien;
    // Declared after linien, so it is destroyed first and the installed pointer never outlives its
    // object.
    const CScopedInstall<CZangenDienste> installiert(&linien);
    struct Fall
    {
        double dErste;
        double dZweite;
        const CTraegerFlaeche* pErwartet;
    };
    // At this point the south plane has number 1 and takes the first length, the north plane the
    // second. The shorter line wins, and a plane without a line loses to one that has one,
    // whatever its length; with two missing lines there is no plane.
    const Fall faelle[] = {{3.0, 2.0, pNord},  {2.0, 3.0, pSued},        {-1.0, 3.0, pNord},
                           {3.0, -1.0, pSued}, {2.0, 2.0 + 1e-6, pSued}, {-1.0, -1.0, nullptr}};
    for (const Fall& fall : faelle)
    {
        linien.m_dErste = fall.dErste;
        linien.m_dZweite = fall.dZweite;
        EXPECT_EQ(FindeZangenDachflaeche(1.0, *pFirst), fall.pErwartet) << fall.dErste << " " << fall.dZweite;
    }
    const CRefPointer<CTraegerFlaeche> pAllein = TraegerRechteck(0, 4, 0, 2);
    EXPECT_EQ(FindeZangenDachflaeche(1.0, *pAllein->GetKante(1, FALSE)), nullptr) << "an edge with one plane";
}

} // namespace
} // namespace zangen_teilung_test

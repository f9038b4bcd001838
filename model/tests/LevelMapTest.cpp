// Level maps: the cut lengths of the three cut kinds, the settings word, the map keyed by the roof
// planes' identity objects with its default and stacking, the regrouping after the roof planes'
// identities changed, and the stored forms with every damaged read refused.
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/TraegerMap.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "core/ScopedInstall.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/layers/Schichten.h"
#include "model/services/GesamtBerechnungsDienste.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace level_map_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// The values select how the level is measured: 2 along the plane's normal, 0 vertically and 1
// horizontally. At slope a, a level L therefore gives the lengths L, L / cos(a) and L / sin(a).
constexpr int kRechtwinklig = 2;
constexpr int kLotrecht = 0;
constexpr int kWaagrecht = 1;

// The unit normal of a plane rising at the slope towards +y.
CPunkt Normale(double dNeigung)
{
    // Perpendicular to the rising direction (0, cos, sin) and of length 1 at any slope; at slope 0
    // it is (0, 0, 1), straight up.
    CPunkt n(0.0, -std::sin(dNeigung), std::cos(dNeigung));
    n.SetPosition(FALSE);
    return n;
}

TEST(LevelMap, TheCutLengthRaisesThePlaneByItsLevel)
{
    // At 30° a level of 0.05 takes 0.05 / cos(30°) = 0.0577 vertically and 0.05 / sin(30°) = 0.1
    // horizontally. In a flat plane a horizontal cut never reaches another level, which DBL_MAX
    // stands for; a level of 0 still has to give 0 there.
    const struct
    {
        int nArt;
        double dNeigung;
        double dLevel;
        double dLaenge;
    } faelle[] = {
        {kRechtwinklig, kPi / 6, 0.05, 0.05}, {kLotrecht, kPi / 6, 0.05, 0.05 / std::cos(kPi / 6)},
        {kWaagrecht, kPi / 6, 0.05, 0.1},     {kLotrecht, 0.0, 0.05, 0.05},
        {kWaagrecht, 0.0, 0.05, DBL_MAX},     {kWaagrecht, 0.0, 0.0, 0.0},
    };
    for (const auto& fall : faelle)
    {
        const CLevelData level(CAbschnitt(fall.nArt), fall.dLevel);
        const CPunkt n = Normale(fall.dNeigung);
        const double dLaenge = level.GetLaenge(n);
        if (fall.dLaenge == DBL_MAX)
            EXPECT_EQ(dLaenge, DBL_MAX) << fall.nArt;
        else
            EXPECT_NEAR(dLaenge, fall.dLaenge, 1e-9) << fall.nArt << " at " << fall.dNeigung;
        // DBL_MAX marks a cut without a finite displacement, and a zero length moves nothing, so
        // the projection below has nothing to measure in either case.
        if (dLaenge == DBL_MAX || dLaenge == 0.0)
            continue;
        // The moved plane lies the level above the old one.
        CPunkt v;
        level.GetVerschiebung(v, n, 0.0);
        // GetVerschiebung points against the normal, hence the minus. For the vertical cut at 30°
        // v is (0, 0, -0.0577), and its part along the normal is -0.0577 * cos(30°) = -0.05.
        EXPECT_NEAR(-v.Skalarprodukt(n), fall.dLevel, 1e-9) << fall.nArt << " at " << fall.dNeigung;
    }
    // A bare cut direction carries no level and so reports the unbounded length even on a sloping
    // plane.
    EXPECT_EQ(CAbschnitt().GetLaenge(Normale(0.3)), DBL_MAX);
}

TEST(LevelMap, SetArtKeepsTheHighWordAndTheSettingsSwapTheirSecondPair)
{
    const Bytes abschnitt = StoreWith(
        [](CArchive& ar)
        {
            // Written by hand to get a high word of 3 into the object; SetArt has to carry it
            // through both calls. The 0.25 is the stored angle, which SetArt then replaces.
            ar.WriteClass(CRuntimeClassOf<CAbschnitt>::Get());
            ar << DWORD{0x00030000} << 0.25;
        });
    const CRefPointer<CAbschnitt> p = Load<CAbschnitt>(abschnitt);
    ASSERT_NE(p, nullptr);
    // The argument is not stored as given: 7 turns into the low word 5 with the angle 1.5 pi, and
    // 1 further down into the low word 2.
    p->SetArt(7);
    EXPECT_EQ(p->GetArtWort(), 0x00030005u);
    EXPECT_DOUBLE_EQ(p->GetWinkel(), 1.5 * kPi);
    p->SetArt(1);
    EXPECT_EQ(p->GetArtWort(), 0x00030002u);

    CLevelMap map(nullptr, 0);
    // The return value tells whether the setting changed: going from 0 to the standard does,
    // giving it a second time does not.
    EXPECT_TRUE(map.SetEinstellung(CLevelMap::kStandardEinstellung));
    EXPECT_EQ(map.GetEinstellung(), 5u);
    EXPECT_FALSE(map.SetEinstellung(CLevelMap::kStandardEinstellung));
    EXPECT_EQ(CLevelMap().GetEinstellung(), 5u);
}

// An identity object of a roof plane.
struct FDachflaeche : CKennungsObject
{
    // This type is what makes an identity count as a roof plane when the entries are regrouped.
    int GetKennungsTyp() const override { return kKonstruktionsflaeche; }
};

class TraegerMapTest : public ProjektSpeicherTest
{
protected:
    // The map looks its keys up by object, so three objects of the same kind are three different
    // keys. The members hold them for the whole test.
    CRefPointer<CKennungsObject> m_pA{new FDachflaeche};
    CRefPointer<CKennungsObject> m_pB{new FDachflaeche};
    CRefPointer<CKennungsObject> m_pC{new FDachflaeche};
};

TEST_F(TraegerMapTest, AKeyTakesItsEntryElseTheDefaultAndStackedMapsAddUp)
{
    const CLevelData standard(0.04);
    CTraegerMap map(&standard, nullptr, CLevelMap::kStandardEinstellung);
    // An entry without a record differs from no entry at all: it switches the default off for A,
    // while B, which has no entry, still gets 0.04. The call reports a change because A had the
    // default before.
    EXPECT_TRUE(map.SetLevelData(m_pA, nullptr));
    EXPECT_EQ(map.GetLevelData(m_pA), nullptr);
    EXPECT_FALSE(map.HatVersatz(m_pA));
    ASSERT_NE(map.GetLevelData(m_pB), nullptr);
    EXPECT_DOUBLE_EQ(map.GetLevelData(m_pB)->GetLevel(), 0.04);
    // The empty key has no record of its own, yet HatVersatz answers for it from the default, and
    // turns FALSE once the default is removed below.
    EXPECT_EQ(map.GetLevelData(nullptr), nullptr);
    EXPECT_TRUE(map.HatVersatz(nullptr));
    EXPECT_TRUE(map.HatVersatz(m_pB));

    const CLevelData gleich(0.04);
    // Defaults are compared by value: another object with the same 0.04 is no change, and the map
    // does not take it over.
    EXPECT_FALSE(map.SetStandard(&gleich));
    EXPECT_NE(map.GetStandard(), &gleich);
    EXPECT_TRUE(map.SetStandard(nullptr));
    EXPECT_FALSE(map.SetStandard(nullptr));
    EXPECT_FALSE(map.HatVersatz(nullptr));

    // Each entry measured against what the key had: the default for a new key.
    const struct
    {
        // The steps build on each other and run after the default was removed. B goes from nothing
        // to 0.04, then to 0.05, then to no record, and each repetition reports no change. C
        // starts without a record and gets none, so nothing changes for it either.
        const CKennungsObject* pSchluessel;
        double dLevel; // < 0: no record
        bool bGeaendert;
    } schritte[] = {
        {m_pB, 0.04, true}, {m_pB, 0.04, false}, {m_pB, 0.05, true},
        {m_pB, -1, true},   {m_pB, -1, false},   {m_pC, -1, false},
    };
    for (const auto& schritt : schritte)
    {
        const CRefPointer<CLevelData> p(schritt.dLevel < 0 ? nullptr : new CLevelData(schritt.dLevel));
        EXPECT_EQ(map.SetLevelData(schritt.pSchluessel, p) != FALSE, schritt.bGeaendert) << schritt.dLevel;
    }
    // C is counted too: setting no record on a new key reports no change but still makes an entry.
    EXPECT_EQ(map.GetAnzahlEintraege(), 3);

    CRefPointer<CTraegerMap> pUnten(new CTraegerMap);
    const CLevelData unten(0.024);
    pUnten->SetLevelData(m_pA, new CLevelData(unten));
    // The second argument is the map below; Summe adds its record for the key to the upper one,
    // here 0.024 + 0.03 = 0.054.
    CTraegerMap oben(nullptr, pUnten, CLevelMap::kStandardEinstellung);
    oben.SetLevelData(m_pA, new CLevelData(0.03));
    const CPunkt n = Normale(kPi / 4);
    double dLevel = 0.0;
    CPunkt verschiebung;
    ASSERT_TRUE(oben.Summe(m_pA, n, dLevel, verschiebung));
    EXPECT_NEAR(dLevel, 0.054, 1e-12);
    CPunkt v1, v2;
    unten.GetVerschiebung(v1, n, 0.0);
    oben.GetLevelData(m_pA)->GetVerschiebung(v2, n, 0.0);
    // Summe hands out the displacement along the normal, the opposite sign of what GetVerschiebung
    // gives for each record.
    EXPECT_TRUE(verschiebung == -(v1 + v2));
    // With an entry in neither map and no default, there is nothing to add up and Summe says so by
    // its return value.
    EXPECT_FALSE(oben.Summe(m_pB, n, dLevel, verschiebung));
    EXPECT_TRUE(oben.HatVersatz(m_pA));
    EXPECT_FALSE(oben.HatVersatz(m_pB));

    // The result tells whether there was anything to remove, so the second call gives FALSE. The
    // map below keeps its entry for A.
    EXPECT_TRUE(oben.Leeren(FALSE));
    EXPECT_FALSE(oben.Leeren(FALSE));
    EXPECT_TRUE(oben.HatVersatz(m_pA)) << "the map below still answers";
}

struct FDienste : CGesamtBerechnungsDienste
{
    void VermerkeFehler(LPCTSTR pszWas) const override { m_Vermerkt.emplace_back(pszWas); }
    // Mutable because the overridden method is const and still has to record the call.
    mutable std::vector<CString> m_Vermerkt;
};

TEST(LevelMap, ACutAlongThePlaneAddsItsLevelButNoDisplacementAndIsToldOnce)
{
    FDienste dienste;
    // Declared after the service it installs, so it is destroyed first and the service outlives
    // its installation.
    const CScopedInstall<CGesamtBerechnungsDienste> install(&dienste);
    // Horizontal cut on a flat plane: its length is DBL_MAX, so its level of 0.05 can be counted
    // but its displacement cannot. The totals are 0.02 + 0.05 = 0.07 for the level and only the
    // upper map's 0.02 upwards for the displacement.
    const CRefPointer<CEqualLevel> pWaagrecht(new CEqualLevel(0.05, CAbschnitt(kWaagrecht)));
    const CEqualLevel oben(0.02, CAbschnitt(kRechtwinklig), pWaagrecht);
    const CPunkt flach = Normale(0.0);
    for (int nMal = 0; nMal < 2; ++nMal)
    {
        double dLevel = 0.0;
        CPunkt verschiebung;
        ASSERT_TRUE(oben.Summe(nullptr, flach, dLevel, verschiebung));
        EXPECT_NEAR(dLevel, 0.07, 1e-12);
        EXPECT_TRUE(verschiebung == CPunkt(0.0, 0.0, 0.02));
    }
    // One note after two identical sums: the repeated sum must not report the same cut again.
    EXPECT_EQ(dienste.m_Vermerkt.size(), 1u);
}

TEST(LevelMap, ALayerRecordTakesTheThicknessesBeforeItInItsSet)
{
    CSchichten schichten;
    schichten.SetStaerke(0, 0.024);
    schichten.SetStaerke(1, 0.03);
    schichten.SetStaerke(2, 0.04);
    // The template lends only its cut kind. Its level of 1.0 is deliberately unlike any expected
    // result, so it would show if it were taken over.
    const CLevelData vorlage(CAbschnitt(kLotrecht), 1.0);
    // A layer's own thickness does not count: layer 2 lies at 0.024 + 0.03 = 0.054, whatever its
    // own 0.04.
    for (const auto& [n, dLevel] : {std::pair{0, 0.0}, {1, 0.024}, {2, 0.054}})
    {
        const CLevelData level(*schichten.GetSchicht(n), vorlage);
        EXPECT_NEAR(level.GetLevel(), dLevel, 1e-12) << n;
        EXPECT_EQ(level.GetArtWort(), vorlage.GetArtWort());
    }
    // A layer outside a set has nothing before it and lies at 0, although it is 0.1 thick itself.
    const CSchicht frei(0.1);
    EXPECT_EQ(CLevelData(frei, vorlage).GetLevel(), 0.0);
}

class NeugruppierenTest : public TraegerMapTest
{
protected:
    void SetUp() override
    {
        TraegerMapTest::SetUp();
        m_pKoerper->AddToDataBase(FALSE);
        // One roof identity of A and B, one of C alone, and a wall identity of D.
        m_pKoerper->FindeOderErzeugeKennung(m_pA)->Insert(m_pB, FALSE);
        m_pKoerper->FindeOderErzeugeKennung(m_pC);
        m_pKoerper->FindeOderErzeugeKennung(m_pD);
    }
    // A plain identity object, not one of a roof plane, so an entry under it belongs to no roof
    // group and is dropped by the regrouping.
    CRefPointer<CKennungsObject> m_pD{new CKennungsObject};
    CRefPointer<CTraegerMultiPlane> m_pKoerper{new CTraegerMultiPlane};
};

TEST_F(NeugruppierenTest, EachRoofIdentitySharesTheRecordOfItsFirstEntry)
{
    // Within a group the first entry wins in the order A, B, even when it holds no record: A
    // without a record and B with 0.05 leave both without. If A has no entry, B's record serves
    // both. Filling in a missing entry counts as a change, as does dropping one.
    const struct
    {
        const char* pszWas;
        std::vector<std::pair<int, double>> eintraege; // key 0 A, 1 B, 2 C, 3 D; level < 0: no record
        bool bGeaendert;
        std::vector<double> nachher; // A, B, C: the level, < 0 no record
    } faelle[] = {
        {"no entries", {}, false, {-1, -1, -1}},
        {"the group agrees", {{0, 0.03}, {1, 0.03}, {2, 0.05}}, false, {0.03, 0.03, 0.05}},
        {"B has no entry", {{0, 0.03}}, true, {0.03, 0.03, -1}},
        {"only B has one", {{1, 0.03}}, true, {0.03, 0.03, -1}},
        {"A and B differ", {{0, 0.03}, {1, 0.05}}, true, {0.03, 0.03, -1}},
        {"A has no record, B one", {{0, -1}, {1, 0.05}}, true, {-1, -1, -1}},
        {"the wall's entry is left over", {{3, 0.03}}, true, {-1, -1, -1}},
    };
    const CKennungsObject* schluessel[] = {m_pA, m_pB, m_pC, m_pD};
    for (const auto& fall : faelle)
    {
        CTraegerMap map;
        for (const auto& [n, dLevel] : fall.eintraege)
            map.SetLevelData(schluessel[n], dLevel < 0 ? nullptr : new CLevelData(dLevel));
        EXPECT_EQ(map.Neugruppieren() != FALSE, fall.bGeaendert) << fall.pszWas;
        // Only the roof keys are looked up; that the wall's entry went shows in the reported
        // change.
        for (int n = 0; n < 3; ++n)
        {
            const CLevelData* p = map.GetLevelData(schluessel[n]);
            if (fall.nachher[n] < 0)
                EXPECT_EQ(p, nullptr) << fall.pszWas << " " << n;
            else
            {
                // The assertion leaves the test on a missing record, before the next line would
                // dereference it.
                ASSERT_NE(p, nullptr) << fall.pszWas << " " << n;
                EXPECT_DOUBLE_EQ(p->GetLevel(), fall.nachher[n]) << fall.pszWas << " " << n;
            }
        }
        // Compares the record objects, not their levels. This holds for the agreeing case too: its
        // two entries were set from separate records and end up sharing one, although the
        // regrouping reports no change.
        EXPECT_EQ(map.GetLevelData(m_pA), map.GetLevelData(m_pB))
            << fall.pszWas << ": one record for the group";
    }
}

// ----- Stored forms

CRefPointer<CTraegerMap> GoldenMap(CKennungsObject* pSchluessel)
{
    const CLevelData standard(0.04);
    // The setting 3 differs from the 5 of a default-built map, and the default's 0.04 from the
    // entry's 0.05, so a value lost or mixed up in reading would be noticed.
    CRefPointer<CTraegerMap> pMap(new CTraegerMap(&standard, nullptr, 3));
    pMap->SetLevelData(pSchluessel, new CLevelData(CAbschnitt(kLotrecht), 0.05));
    return pMap;
}

TEST_F(TraegerMapTest, TheMapAsItsGoldenRecord)
{
    const CRefPointer<CKennungsObject> pSchluessel(new CKennungsObject);
    const CRefPointer<CTraegerMap> pGelesen =
        WieGolden<CTraegerMap>(*GoldenMap(pSchluessel), "TraegerMap-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetEinstellung(), 3u);
    ASSERT_NE(pGelesen->GetStandard(), nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetStandard()->GetLevel(), 0.04);
    ASSERT_EQ(pGelesen->GetAnzahlEintraege(), 1);

    // The equal-level map and a stack come back with their records and their map below.
    const CRefPointer<CEqualLevel> pUnten(new CEqualLevel(0.03, CAbschnitt(kWaagrecht)));
    const CEqualLevel oben(0.02, CAbschnitt(kLotrecht), pUnten, 0);
    const CRefPointer<CEqualLevel> pOben = Load<CEqualLevel>(Store(&oben));
    ASSERT_NE(pOben, nullptr);
    double dLevel = 0.0;
    CPunkt verschiebung, erwartet;
    // At a slope of 0.5 both the vertical and the horizontal cut have a finite displacement, so
    // the comparison covers the upper map and the one below.
    ASSERT_TRUE(pOben->Summe(nullptr, Normale(0.5), dLevel, verschiebung));
    oben.Summe(nullptr, Normale(0.5), dLevel, erwartet);
    EXPECT_TRUE(verschiebung == erwartet);
    EXPECT_EQ(pOben->GetEinstellung(), 0u);
    JederAbschnittScheitert<CEqualLevel>(Store(&oben));
}

TEST_F(TraegerMapTest, DamagedMapsAreRefusedWithTheArchivesError)
{
    // Builds a map record of the given version: the default's record comes first, then whatever
    // the case writes, which is the entry count followed by a key and a record for each entry.
    const auto karte = [this](WORD wVersion, const std::function<void(CArchive&)>& eintraege)
    {
        return AlteFassung<CTraegerMap, CLevelMap>(wVersion,
                                                   [&](CArchive& ar)
                                                   {
                                                       const CRefPointer<CLevelData> pStandard(
                                                           new CLevelData(0.04));
                                                       ar << pStandard;
                                                       eintraege(ar);
                                                   });
    };
    const CRefPointer<CLevelData> pLevel(new CLevelData(0.05));
    // A cut direction without a level: a valid object in the archive, but not one a record slot
    // may hold.
    const CRefPointer<CAbschnitt> pKeinLevel(new CAbschnitt);
    // Each case has one thing wrong. Versions 0 and 2 carry a well-formed empty map, so only the
    // number can be refused. The count 0x10000000 promises some 268 million entries with no bytes
    // behind it.
    const struct
    {
        const char* pszWas;
        Bytes bytes;
        int nUrsache;
    } faelle[] = {
        {"version 2", karte(2, [](CArchive& ar) { ar << DWORD{0}; }), CArchiveException::badSchema},
        {"version 0", karte(0, [](CArchive& ar) { ar << DWORD{0}; }), CArchiveException::badSchema},
        {"a count beyond the bytes left", karte(1, [](CArchive& ar) { ar << DWORD{0x10000000}; }),
         CArchiveException::endOfFile},
        {"a key slot holding a record", karte(1, [&](CArchive& ar) { ar << DWORD{1} << pLevel << pLevel; }),
         CArchiveException::badClass},
        {"a record slot holding a cut direction",
         karte(1, [&](CArchive& ar) { ar << DWORD{1} << m_pA << pKeinLevel; }), CArchiveException::badClass},
        {"an empty key",
         karte(1, [&](CArchive& ar) { ar << DWORD{1} << CRefPointer<CKennungsObject>() << pLevel; }),
         CArchiveException::badIndex},
    };
    for (const auto& fall : faelle)
    {
        EXPECT_EQ(Ursache<CTraegerMap>(fall.bytes), fall.nUrsache) << fall.pszWas;
        // A refused read must leave no half-read object behind in the store.
        EXPECT_TRUE(GetDataBase()->IsEmpty()) << fall.pszWas;
    }

    // A record of another version.
    const Bytes level2 = AlteFassung<CLevelData, CAbschnitt>(2, [](CArchive& ar) { ar << 0.05; });
    EXPECT_EQ(Ursache<CLevelData>(level2), CArchiveException::badSchema);
}

TEST_F(TraegerMapTest, AMapThatWouldLieBelowItselfIsRefused)
{
    // The map names itself as the map below.
    const Bytes selbst = StoreWith(
        [](CArchive& ar)
        {
            CRefPointer<CEqualLevel> pMap(new CEqualLevel(0.05));
            ar.WriteClass(CRuntimeClassOf<CEqualLevel>::Get());
            // Registers the object under its archive number before it is written as its own map
            // below, so the next line stores a reference back to it instead of a second object.
            // The reader meets that reference while still reading the same map. If it were
            // accepted, a sum through the maps below would never reach an end.
            ar.MapObject(pMap);
            ar << pMap << DWORD{5};
            CLevelData(0.05).Serialize(ar);
        });
    EXPECT_EQ(Ursache<CEqualLevel>(selbst), CArchiveException::badIndex);
}
} // namespace
} // namespace level_map_test

// The living-area label under the hipped roof of the 10 x 8 house (45 degrees, eaves at 3.0): the
// floor area where the clear height reaches 2 m and 1 m measured against the roof's distance from
// the eaves, its text, its stored form and its twin search.
#include "model/drawings/GOWohnflaeche.h"
#include "core/ScopedInstall.h"
#include "model/drawings/BereichsID.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/RechteckhausTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/base/Archive.h"
#include "platform/res/MenuTemplate.h"
#include "platform/res/Resource.h"
#include "values/tests/ArchivTestHilfen.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace go_wohnflaeche_test
{
namespace
{
using namespace archiv_test;

// Where the roof over a plan point stands above the eaves, for the hipped 10 x 8 house: its
// distance from the nearest eaves line, at 45 degrees.
double UeberTraufe(double x, double y)
{
    // At the middle (5, 4) the four distances are 5, 5, 4 and 4, so the roof stands 4 above the
    // eaves, at 7.0 in all. At (1, 4) it is only 1 above them. A point outside the house gives a
    // negative value.
    return std::min({x, 10.0 - x, y, 8.0 - y});
}

// The area of the axis-parallel rectangle where the roof, lowered vertically by dSenkung, stands at
// least dHoehe above the floor dBoden, by sampling cell centres: independent of the solids.
double Abgetastet(double x1, double y1, double x2, double y2, double dBoden, double dHoehe, double dSenkung)
{
    // 400 cells each way are 160000 samples. For the whole 10 x 8 house a cell measures 0.025 by
    // 0.02.
    constexpr int kZellen = 400;
    const double dx = (x2 - x1) / kZellen, dy = (y2 - y1) / kZellen;
    int nFrei = 0;
    for (int i = 0; i < kZellen; ++i)
        for (int j = 0; j < kZellen; ++j)
        {
            // The half step puts the sample in the middle of the cell, so no sample falls on the
            // rectangle's own edge.
            const double x = x1 + (i + 0.5) * dx, y = y1 + (j + 0.5) * dy;
            // The 3.0 is the eaves height. With the floor at 2.5 and no lowering, 2 m of height
            // needs a distance of at least 1.5 from the eaves, which leaves 7 x 5 = 35 m² of the
            // whole house; 1 m needs 0.5 and leaves 9 x 7 = 63 m².
            if (3.0 + UeberTraufe(x, y) - dSenkung - dBoden >= dHoehe)
                ++nFrei;
        }
    return nFrei * dx * dy;
}

// Fixture with the house's roof, installed settings and a helper for storeys and labels. Storeys
// made during a test are collected so that TearDown can take them out of the project again.
class GOWohnflaeche : public RechteckhausImProjektTest
{
protected:
    void SetUp() override
    {
        RechteckhausImProjektTest::SetUp();
        Traeger();
        // Without a build-up the labels measure against the bare roof planes; a test that wants a
        // substructure sets its thickness before it measures.
        m_Settings.m_Settings.m_Arch_Dachaufbau_1 = 0.0;
    }
    void TearDown() override
    {
        // The storeys leave the project before the base fixture is torn down, and the references
        // held here are dropped only after that.
        for (CGeschoss* pGeschoss : m_Geschosse)
            m_pProjekt->EntferneGeschoss(pGeschoss);
        m_Geschosse.clear();
        RechteckhausImProjektTest::TearDown();
    }
    // A storey of the project whose walls stand on the floor height.
    CGeschoss* Geschoss(double dBoden)
    {
        CRefPointer<CGeschoss> pGeschoss(new CGeschoss("OG", dBoden, 0.2, 2.5, 2.4));
        m_pProjekt->UebernehmeGeschoss(pGeschoss);
        // This reference keeps the storey alive for the raw pointer handed back, until TearDown.
        m_Geschosse.push_back(pGeschoss);
        return pGeschoss;
    }
    // Two corners stand for opposite corners of a rectangle, more corners for the outline itself.
    // Each call makes new point objects, so two labels with equal coordinates still do not share
    // their points, which the twin test relies on. The storey may be null.
    static CRefPointer<CGOWohnflaeche> Label(CGeschoss* pGeschoss, std::initializer_list<CPunkt> ecken)
    {
        CRefObjectArray<CObjPunkt> umriss(1);
        for (const CPunkt& p : ecken)
            umriss.Add(new CObjPunkt(p));
        const CBereichsID bereich(0, 0.0, 0.0, 0.0, pGeschoss);
        return new CGOWohnflaeche(bereich, 0, 1, umriss, TRUE, TRUE, 0);
    }

    // Declared before the installer below, which takes its address: the settings exist when they
    // are installed and are destroyed only after the installer is gone.
    SettingsFixture m_Settings;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_SettingsInstalliert{&m_Settings.m_Settings};
    std::vector<CRefPointer<CGeschoss>> m_Geschosse;
};

// The expected areas come from sampling the roof's height function, so an error in cutting the
// solids cannot hide in both sides of the comparison.
TEST_F(GOWohnflaeche, TheFloorCountsFullyAbove2MetresAndHalfBetween1And2)
{
    // Worked by hand, the corner room of 4 x 3 has 2.5 x 1.5 = 3.75 m² at 2 m and 3.5 x 2.5 = 8.75
    // m² at 1 m, so 6.25 m² of living area. In the last case the roof is at least 3 m above the
    // floor everywhere, and both areas are the full 8 x 6 = 48 m².
    const struct
    {
        const char* pszWas;
        double dBoden;
        double dSenkung;
        double x1, y1, x2, y2;
        // Chooses whether the rectangle is handed over as two opposite corners or as all four, so
        // that both forms of outline are measured.
        bool bZweiEcken;
    } faelle[] = {
        {"the whole house, the roof reaching in", 2.5, 0.0, 0.0, 0.0, 10.0, 8.0, false},
        {"a corner room", 2.5, 0.0, 0.0, 0.0, 4.0, 3.0, true},
        {"a room beside the middle", 2.5, 0.0, 3.0, 2.0, 7.0, 6.0, false},
        {"under a substructure of 0.1", 2.5, 0.1, 0.0, 0.0, 10.0, 8.0, true},
        {"below the eaves: no roof face reaches the prism", 0.0, 0.0, 1.0, 1.0, 9.0, 7.0, false},
    };
    for (const auto& fall : faelle)
    {
        // The thickness must be set before the label measures. The 0.1 case lowers the roof by
        // about 0.141, so 2 m is reached from a distance of 1.641 on and the area shrinks from 35
        // to about 31.69 m².
        m_Settings.m_Settings.m_Arch_Dachaufbau_1 = fall.dSenkung;
        CGeschoss* pGeschoss = Geschoss(fall.dBoden);
        const CRefPointer<CGOWohnflaeche> pLabel =
            fall.bZweiEcken
                ? Label(pGeschoss, {CPunkt(fall.x1, fall.y1, 0.0), CPunkt(fall.x2, fall.y2, 0.0)})
                : Label(pGeschoss, {CPunkt(fall.x1, fall.y1, 0.0), CPunkt(fall.x2, fall.y1, 0.0),
                                    CPunkt(fall.x2, fall.y2, 0.0), CPunkt(fall.x1, fall.y2, 0.0)});
        // The layer lies square to the 45-degree planes: lowered vertically by its thickness times root 2.
        const double dSenkung = fall.dSenkung * std::sqrt(2.0);
        const double a2 = Abgetastet(fall.x1, fall.y1, fall.x2, fall.y2, fall.dBoden, 2.0, dSenkung);
        const double a1 = Abgetastet(fall.x1, fall.y1, fall.x2, fall.y2, fall.dBoden, 1.0, dSenkung);
        // The error of the grid grows with the length of the area's boundary, so the tolerance
        // follows half the perimeter: 0.36 m² for the whole house, 0.14 m² for the corner room.
        const double dToleranz = 0.02 * (fall.x2 - fall.x1 + fall.y2 - fall.y1);
        // Berechne is not called first: asking for a sum makes a flagged label measure itself.
        EXPECT_NEAR(pLabel->GetFlaechenSumme(CGOWohnflaeche::kZweiMeter), a2, dToleranz) << fall.pszWas;
        EXPECT_NEAR(pLabel->GetFlaechenSumme(CGOWohnflaeche::kEinMeter), a1, dToleranz) << fall.pszWas;
        // The floor above 2 m also lies in the 1 m area. Counting it fully and the strip between
        // by half gives a2 + (a1 - a2) / 2, which is the mean of the two: 35 and 63 m² make 49 m².
        EXPECT_NEAR(pLabel->GetWohnflaeche(), (a1 + a2) / 2.0, dToleranz) << fall.pszWas;
        // Two sums are added, so their tolerances add up as well.
        EXPECT_NEAR(pLabel->GetFlaechenSumme(CGOWohnflaeche::kBeide), a1 + a2, 2.0 * dToleranz)
            << fall.pszWas;
        // A successful measurement clears the flag.
        EXPECT_FALSE(pLabel->IsNeuBerechnen()) << fall.pszWas;
        // The anchor is the outline's centroid on the 2 m line.
        const CPunkt anker = pLabel->GetBezugspunkt();
        // For a rectangle the centroid is the middle of its diagonal, also when only two corners
        // were given: the corner room gives (2, 1.5), at a height of 2.5 + 2 = 4.5.
        EXPECT_NEAR(anker.x, (fall.x1 + fall.x2) / 2.0, 1e-9) << fall.pszWas;
        EXPECT_NEAR(anker.y, (fall.y1 + fall.y2) / 2.0, 1e-9) << fall.pszWas;
        EXPECT_NEAR(anker.z, fall.dBoden + 2.0, 1e-9) << fall.pszWas;
        // The 1 m faces are turned to face up like the 2 m faces.
        for (const CTraegerArray* pFlaechen :
             {&pLabel->GetEinMeterFlaechen(), &pLabel->GetZweiMeterFlaechen()})
            for (int i = pFlaechen->m_nBase; i <= pFlaechen->GetUpperBound(); ++i)
                EXPECT_GT(pFlaechen->GetAt(i)->GetNormale()->z, 0.999) << fall.pszWas;
    }
}

TEST_F(GOWohnflaeche, AnOutlineItCannotMeasureKeepsItsResultsAndStaysFlagged)
{
    // On this floor the roof would leave enough height everywhere, so the outline or the missing
    // storey alone stops the measurement.
    CGeschoss* pGeschoss = Geschoss(0.0);
    // The second corner not beyond the first in y.
    const CRefPointer<CGOWohnflaeche> pVerkehrt =
        Label(pGeschoss, {CPunkt(1.0, 5.0, 0.0), CPunkt(4.0, 2.0, 0.0)});
    // An exact comparison is right here: the zero is the value the label started with, not a
    // computed one.
    EXPECT_EQ(pVerkehrt->GetWohnflaeche(), 0.0);
    // The flag is what tells this untouched zero from a measured area of zero.
    EXPECT_TRUE(pVerkehrt->IsNeuBerechnen());
    // No storey behind the area: nothing computed.
    const CRefPointer<CGOWohnflaeche> pOhneGeschoss =
        Label(nullptr, {CPunkt(1.0, 1.0, 0.0), CPunkt(4.0, 2.0, 0.0)});
    // The outline itself is good this time, with the second corner beyond the first in x and y.
    EXPECT_EQ(pOhneGeschoss->GetWohnflaeche(), 0.0);
    EXPECT_TRUE(pOhneGeschoss->IsNeuBerechnen());
}

TEST_F(GOWohnflaeche, TheTextNamesTheRoomAndItsAreaAndTheLinesPairEachFaceWithItsArea)
{
    // The room measures 3 x 2.5 = 7.5 m². With the floor at 0 the eaves alone give 3 m of height,
    // so the 1 m and 2 m areas are both the whole room and their mean is 7.5 as well.
    const CRefPointer<CGOWohnflaeche> pBad =
        Label(Geschoss(0.0), {CPunkt(1.0, 1.0, 0.0), CPunkt(4.0, 3.5, 0.0)});
    pBad->SetName("Bad");
    // GetText does not measure, unlike the area getters, so a new label shows zero. B2 is the
    // superscript two in the Windows code page.
    EXPECT_EQ(pBad->GetText(), "Bad\n0.000m\xB2") << "the text shows the stored area";
    pBad->Berechne();
    EXPECT_EQ(pBad->GetText(), "Bad\n7.500m\xB2");
    CStringArray zeilen;
    // The lines come in pairs, the face first and its area after it. One 1 m face and one 2 m face
    // therefore make four lines, with the areas at indexes 1 and 3.
    pBad->SchreibeFlaechen(zeilen, CGOWohnflaeche::kBeide);
    ASSERT_EQ(zeilen.GetSize(), 4) << "one face on each line";
    for (int i = 1; i < 4; i += 2)
    {
        // The area is the part after the last space of its line.
        const CString zeile = zeilen.GetAt(i);
        EXPECT_EQ(zeile.Mid(zeile.ReverseFind(' ') + 1), "7.500") << static_cast<LPCTSTR>(zeile);
    }
    // The outline was given as two corners, yet the face made from it has all four.
    EXPECT_NE(CString(zeilen.GetAt(0)).Find("4 corners"), -1) << static_cast<LPCTSTR>(zeilen.GetAt(0));
}

TEST_F(GOWohnflaeche, TheStoredFormKeepsOutlineNameResultsAndSwitchesAndRefusesDamage)
{
    const CRefPointer<CGOWohnflaeche> pLabel =
        Label(Geschoss(2.5), {CPunkt(0.0, 0.0, 0.0), CPunkt(4.0, 3.0, 0.0)});
    pLabel->SetName("Kind");
    // Only one of the two lines is switched off, so switches read back in the wrong order would
    // show.
    pLabel->SetEinMeterLinie(FALSE);
    pLabel->SetTextPosition(CPunkt(1.0, 2.0, 0.0));
    // Asking for the area measures the label before it is written; otherwise the record would hold
    // a zero area, no faces and a set flag.
    EXPECT_GT(pLabel->GetWohnflaeche(), 0.0);

    const Bytes geschrieben = StoreWith([&](CArchive& ar) { pLabel->Serialize(ar); });
    CRefPointer<CGOWohnflaeche> pGelesen(new CGOWohnflaeche);
    ASSERT_EQ(LoadWith(geschrieben, [&](CArchive& ar) { pGelesen->Serialize(ar); }), CArchiveException::none);
    EXPECT_EQ(pGelesen->GetName(), "Kind");
    EXPECT_FALSE(pGelesen->IsEinMeterLinie());
    EXPECT_TRUE(pGelesen->IsZweiMeterLinie());
    EXPECT_FALSE(pGelesen->IsNeuBerechnen());
    EXPECT_EQ(pGelesen->GetText(), pLabel->GetText());
    // The outline is stored as it was given, with two corners, and not as the rectangle they stand
    // for.
    EXPECT_EQ(pGelesen->GetUmriss().GetSize(), 2);
    EXPECT_EQ(pGelesen->GetTextPosition().y, 2.0);
    EXPECT_EQ(pGelesen->GetZweiMeterFlaechen().GetSize(), pLabel->GetZweiMeterFlaechen().GetSize());
    EXPECT_NEAR(pGelesen->GetZweiMeterFlaechen().GetInhalt(), pLabel->GetZweiMeterFlaechen().GetInhalt(),
                1e-9);

    // Version 1 had neither the faces nor the switches.
    CRefObjectArray<CObjPunkt> umriss(1);
    umriss.Add(new CObjPunkt(CPunkt(0.0, 0.0, 0.0)));
    // Writes the old layout by hand. The qualified Serialize calls write just the base class
    // parts, and the version word stands between them. The casts fix the width of each number in
    // the record.
    const Bytes alt = StoreWith(
        [&](CArchive& ar)
        {
            pLabel->CDataBaseObject::Serialize(ar);
            ar << static_cast<WORD>(1);
            pLabel->CGraphObj::Serialize(ar);
            umriss.Serialize(ar);
            ar << CString("Alt") << static_cast<DWORD>(0) << 12.5;
            CObjPunkt().Serialize(ar);
            CPunkt().Serialize(ar);
        });
    CRefPointer<CGOWohnflaeche> pAlt(new CGOWohnflaeche);
    ASSERT_EQ(LoadWith(alt, [&](CArchive& ar) { pAlt->Serialize(ar); }), CArchiveException::none);
    // The area shown is the 12.5 from the record; the text does not trigger a new measurement.
    EXPECT_EQ(pAlt->GetText(), "Alt\n12.500m\xB2");
    EXPECT_EQ(pAlt->GetZweiMeterFlaechen().GetSize(), 0);
    // Switches the record does not hold come back as off.
    EXPECT_FALSE(pAlt->IsEinMeterLinie());
    EXPECT_FALSE(pAlt->IsZweiMeterLinie());

    // Every truncation is refused, and another version as a bad schema.
    for (std::size_t nLaenge = 0; nLaenge < geschrieben.size(); nLaenge += 7)
    {
        // Each attempt reads into a new label, since a failed read may leave its object half
        // filled.
        CRefPointer<CGOWohnflaeche> pTeil(new CGOWohnflaeche);
        EXPECT_NE(LoadWith(geschrieben.substr(0, nLaenge), [&](CArchive& ar) { pTeil->Serialize(ar); }),
                  CArchiveException::none)
            << nLaenge << " bytes";
    }
    // The database part comes first in the record, so its length is the offset of the version
    // word, whose low byte comes first.
    const std::size_t nVersion =
        StoreWith([&](CArchive& ar) { pLabel->CDataBaseObject::Serialize(ar); }).size();
    // Only the low byte of the version changes and the rest stays a complete record, so the
    // refusal can come from nothing but the version.
    for (char cVersion : {'\0', '\3'})
    {
        Bytes bytes = geschrieben;
        bytes[nVersion] = cVersion;
        CRefPointer<CGOWohnflaeche> pFalsch(new CGOWohnflaeche);
        EXPECT_EQ(LoadWith(bytes, [&](CArchive& ar) { pFalsch->Serialize(ar); }),
                  CArchiveException::badSchema);
    }
}

TEST(GOWohnflaecheMenue, ItsPopUpMenuOffersItsFourCommandsInEveryLanguage)
{
    for (const auto& [bibliothek, verschieben, loeschen] :
         {std::tuple{"Sprache.DLL", "Text verschieben", "Wohnfläche löschen"},
          std::tuple{"SpracheE.DLL", "Move text", "Delete living area plane"},
          std::tuple{"SpracheI.DLL", "Sposta testo", "Elimina superficie abitabile"}})
    {
        // The language library is in force for this pass of the loop only.
        ScopedLanguageLibrary sprache(bibliothek);
        ASSERT_TRUE(sprache.IsLoaded()) << bibliothek;
        const auto menue = CMenuTemplate::Load(MAKEINTRESOURCE(CGOWohnflaeche().GetKontextMenue()));
        ASSERT_TRUE(menue.has_value()) << bibliothek;
        // The template's first item is the pop-up itself; the commands are its children.
        const auto& eintraege = menue->items.at(0).items;
        // Stops the test before the entries are indexed. The two line switches are then checked by
        // their command numbers and the other two by their text.
        ASSERT_EQ(eintraege.size(), 4u) << bibliothek;
        EXPECT_STREQ(eintraege[0].strText, verschieben);
        EXPECT_EQ(eintraege[1].nID, ID_WOHNFLAECHE_1M_LINIE);
        EXPECT_EQ(eintraege[2].nID, ID_WOHNFLAECHE_2M_LINIE);
        EXPECT_STREQ(eintraege[3].strText, loeschen);
    }
}

TEST_F(GOWohnflaeche, ASecondLabelOfTheSameAreaAndOutlineIsATwin)
{
    CGeschoss* pGeschoss = Geschoss(0.0);
    const CRefPointer<CGOWohnflaeche> pErstes =
        Label(pGeschoss, {CPunkt(0.0, 0.0, 0.0), CPunkt(4.0, 3.0, 0.0)});
    // Nothing matches yet, so the search reports no twin and the label ends up in the database.
    EXPECT_FALSE(CGOWohnflaeche::SucheOderSpeichere(pErstes, TRUE, FALSE));
    EXPECT_TRUE(pErstes->IsInDataBase());
    // The same outline points in the same order.
    CRefPointer<CGOWohnflaeche> pZwilling(
        new CGOWohnflaeche(*pErstes->GetBereichsID(), 0, 1, pErstes->GetUmriss(), FALSE, FALSE, 0));
    // The twin is put into the database first, so that the check after the search shows it being
    // taken out again.
    pZwilling->AddToDataBase(FALSE);
    EXPECT_TRUE(CGOWohnflaeche::SucheOderSpeichere(pZwilling, TRUE, TRUE));
    EXPECT_FALSE(pZwilling->IsInDataBase());
    // Equal corners of other point objects are another outline.
    const CRefPointer<CGOWohnflaeche> pAnderes =
        Label(pGeschoss, {CPunkt(0.0, 0.0, 0.0), CPunkt(4.0, 3.0, 0.0)});
    // The outline is compared by the identity of its points, not by their coordinates. Label made
    // new points here, so the search finds no twin.
    EXPECT_FALSE(CGOWohnflaeche::SucheOderSpeichere(pAnderes, FALSE, TRUE));
    EXPECT_FALSE(pAnderes->IsInDataBase());
    // Leaves no label behind in the database for a later search to find.
    pErstes->RemoveFromDataBase();
}
} // namespace
} // namespace go_wohnflaeche_test

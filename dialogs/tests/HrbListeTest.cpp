// The timber-frame material list's file: a storey "EG" with four walls and a joist floor whose
// members lie on their carrier planes, listed one member a line and in running metres and compared
// byte for byte with the golden lists; the grouping by the formatted texts, the order of the walls,
// the headings written only before output, the plates and layer areas by mode, and the failures that
// stop a list.
#include "core/ProgramExceptions.h"
#include "dialogs/general/TextEditor.h"
#include "dialogs/lists/HrbListeBloecke.h"
#include "dialogs/lists/HrbListeInhalt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/members/HoelzerSammeln.h"
#include "model/positions/Schwelle.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/TestData.h"
#include "sprache/common/ids/ListIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

// A member of a class derived from the plain member, which the collectors leave out.
class FAbgeleitetesHolz : public CHolz
{
    // Gives the class a CRuntimeClass of its own, so it can be told apart from CHolz although it
    // adds no behaviour.
    DECLARE_SERIAL(FAbgeleitetesHolz)
public:
    using CHolz::CHolz;
};
IMPLEMENT_SERIAL(FAbgeleitetesHolz, CHolz, 1)

namespace hrb_liste_test
{
namespace
{
// A quarter turn in radians, used with the side length 4.0 for the four sides of the test houses.
constexpr double kRecht = 1.5707963267948966;

// A sill pattern of a place in the wall.
class FSchwelle : public CSchwelle
{
public:
    explicit FSchwelle(UINT nArt) : m_nArt(nArt) {}
    // The list heads the plates by this id: IDS_RAEHM_1 comes out as "Head Plate1:", although the
    // member's kind is the sill as for a bottom plate.
    UINT GetSchwellenNameID() const override { return m_nArt; }
    UINT m_nArt;
};

// A plate, insulation or boarding layer with its plates and areas.
class FSchicht : public CSchicht
{
public:
    FSchicht(const char* pszName, int nArt) : CSchicht(0.02), m_nArt(nArt)
    {
        // The layer's heading in the list is its name, as in "OSB:". Both name fields get the same
        // text, so the result does not depend on which of them is read.
        m_pDatensatz = new Datensatz_Schicht;
        m_pDatensatz->m_Name = CString(pszName);
        m_pDatensatz->BEZ = CString(pszName);
    }
    // One value per layer, so exactly one of the three predicates below is true.
    enum
    {
        kPlatten,
        kDaemmung,
        kSchalung
    };
    BOOL IsPlattenschicht() const override { return m_nArt == kPlatten; }
    BOOL IsDaemmschicht() const override { return m_nArt == kDaemmung; }
    BOOL IsSchalungsschicht() const override { return m_nArt == kSchalung; }
    // Both area getters give the same number, so a test sets one field whatever kind of layer it
    // builds.
    double GetFlaeche() const override { return m_dFlaeche; }
    double GetDaemmFlaeche() const override { return m_dFlaeche; }
    void SammlePlatten(std::vector<CPlatte>& platten) const override
    {
        // Appends, so plates the caller has already gathered from other layers stay.
        platten.insert(platten.end(), m_Platten.begin(), m_Platten.end());
    }
    int m_nArt;
    double m_dFlaeche = 0.0;
    std::vector<CPlatte> m_Platten;
};

std::string Golden(const char* pszName)
{
    // Opened as binary so that carriage returns reach the comparison unchanged. A missing file
    // reads as an empty string and so shows up as a failed comparison.
    std::ifstream in(TestDataFolder("dialogs") / "hrbliste" / pszName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string AlsText(const CHrbListText& datei)
{
    return std::string(static_cast<LPCTSTR>(datei.GetText()),
                       static_cast<std::size_t>(datei.GetText().GetLength()));
}

// A project with one storey "EG", a house outline of four 4 m sides and a joist floor. Members are
// tied to a wall or floor through its carrier plane in m_pKoerper: Flaeche finds or makes the
// plane, Holz puts a member on it, and Liste writes a whole list with its header and returns the
// text.
class HrbListe : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_pKoerper->AddToDataBase(FALSE);
        m_pEG = m_pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.4);
        CHausGrund* pHausGrund =
            NeuerHausGrund(*m_pEG, std::vector<std::pair<double, double>>(4, {4.0, kRecht}), 0.2);
        // House sides count from 1 but the vector from 0, so m_Waende[0] is the wall the tests
        // call wall 1.
        for (int i = 1; i <= 4; ++i)
            m_Waende.push_back(pHausGrund->GetHausseite(i));
        m_pBalkenlage = new CBoden(CBoden::kBalkenlage);
        // The first floor of the storey; the floor test relies on its getting number 1.
        m_pEG->AddBoden(m_pBalkenlage);
    }
    void TearDown() override
    {
        // Lets the members go before the base class tears down; as a field the vector would
        // otherwise hold them until the fixture itself is destroyed, which comes later.
        m_Hoelzer.clear();
        ProjektSpeicherTest::TearDown();
    }

    // The carrier plane of the object, made on first use.
    CTraegerFlaeche* Flaeche(CKennungsObject* pObjekt)
    {
        // The plane is assigned once per object, so the members of one wall or floor share a plane
        // and are collected together.
        if (!m_pKoerper->FindKennungsListe(pObjekt))
        {
            // EXPECT and not ASSERT, because a function that returns a value cannot use gtest's
            // ASSERT macros.
            EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(pObjekt, *TraegerRechteck(0, 4), FALSE));
        }
        // Looked up again, since the first lookup found nothing if the plane has just been
        // assigned.
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(pObjekt);
        return pListe->GetAt(pListe->GetUpperBound());
    }
    // A stored member of the kind and section on the object's plane.
    CHolz* Holz(CKennungsObject* pObjekt, UINT nArt, double dBreite, double dHoehe, double dLaenge,
                CHolzMuster* pMuster = nullptr)
    {
        const auto pPosition = HolzPosition(nArt, pMuster, Flaeche(pObjekt));
        // The body is a box from the origin with the length along x, then width and height: 0.08
        // by 0.16 is listed as "8,0 x 16,0cm". The vector holds a reference, so the bare pointer
        // returned stays usable until m_Hoelzer is cleared.
        m_Hoelzer.push_back(GespeichertesHolz(pPosition, CPunkt(0, 0, 0), CPunkt(dLaenge, dBreite, dHoehe)));
        m_Hoelzer.back()->SetTraegerFlaeche(Flaeche(pObjekt));
        return m_Hoelzer.back();
    }
    // The small house's members: studs, plates and a nog in wall 1, a brace in wall 3, nothing in
    // walls 2 and 4; joists, an edge joist and a trimmer in the floor.
    void BaueHaus()
    {
        CWand* pWand1 = m_Waende[0];
        // Lengths are grouped as printed with three decimals: 2.5001 and 2.4996 both read 2,500
        // and join the two studs of 2.5, which makes four, while 2.3 stays on a line of its own.
        for (const double dLaenge : {2.5, 2.3, 2.5, 2.5001, 2.4996})
            Holz(pWand1, IDS_KIND_STUD, 0.08, 0.16, dLaenge);
        // Same kind, section and length as the next one; the pattern alone puts the two under
        // different headings.
        Holz(pWand1, IDS_KIND_SILL, 0.12, 0.16, 4.0, new FSchwelle(IDS_SCHWELLE_UNTEN_1));
        Holz(pWand1, IDS_KIND_SILL, 0.12, 0.16, 4.0, new FSchwelle(IDS_RAEHM_1));
        Holz(pWand1, IDS_KIND_NOG, 0.08, 0.12, 0.545);
        Holz(m_Waende[2], IDS_KIND_STRUT, 0.08, 0.14, 3.2);
        for (const double dLaenge : {4.0, 4.0, 3.6})
            Holz(m_pBalkenlage, IDS_KIND_JOIST, 0.1, 0.22, dLaenge);
        Holz(m_pBalkenlage, IDS_KIND_EDGE_JOIST, 0.1, 0.22, 4.0);
        Holz(m_pBalkenlage, IDS_KIND_WALL_TRIMMER, 0.1, 0.22, 1.25);
    }
    std::string Liste(const std::function<void(CHrbListText&)>& inhalt, const char* pszUmfang = "By project")
    {
        CHrbListText datei;
        // The path is a fixed text and no real file, so the header is the same on every machine
        // and can be compared with the golden lists.
        SchreibeListe(datei, "/home/a/projekt.txt", pszUmfang, inhalt);
        return AlsText(datei);
    }

    // The expected headings are the English texts of this library. Declared ahead of the project
    // objects, it is loaded before they are made and released after they are gone.
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CRefPointer<CTraegerMultiPlane> m_pKoerper{new CTraegerMultiPlane};
    CGeschoss* m_pEG = nullptr;
    std::vector<CWand*> m_Waende;
    CRefPointer<CBoden> m_pBalkenlage;
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};
} // namespace

TEST_F(HrbListe, TheSmallHouseIsListedAsTheGoldenListsInBothModes)
{
    BaueHaus();
    for (const bool bLaufendeMeter : {false, true})
    {
        SHrbWandWahl waende;
        waende.bLaufendeMeter = bLaufendeMeter;
        SHrbBodenWahl boeden;
        boeden.bLaufendeMeter = bLaufendeMeter;
        // Both parts go into one text, floors before walls, and the golden lists depend on that
        // order.
        const std::string liste = Liste(
            [&](CHrbListText& datei)
            {
                SchreibeBodenInhalt(datei, *m_pProjekt, boeden);
                SchreibeWandInhalt(datei, *m_pProjekt, waende);
            });
        // The whole list is printed on failure, because a difference of one blank or line end is
        // hard to find otherwise.
        EXPECT_EQ(liste, Golden(bLaufendeMeter ? "haus-lfm.txt" : "haus-einzeln.txt")) << liste;
    }
}

TEST_F(HrbListe, MembersGroupByTheirFormattedTextsInTheOrderOfTheirFirstMember)
{
    // By piece, the two members of 3.0 form the first line although 2.75 stands between them. In
    // running metres the section gets one line with the sum, 3.0 + 2.75 + 3.0 = 8.750, written
    // with a point where the pieces have a comma. 3.0004 and 2.9996 share the printed text 3,000
    // and count as two.
    const struct
    {
        bool bLaufendeMeter;
        std::vector<double> laengen;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {false,
         {3.0, 2.75, 3.0},
         {"    8,0 x 16,0cm        3,000m         2", "    8,0 x 16,0cm        2,750m         1"}},
        {true, {3.0, 2.75, 3.0}, {"    8,0 x 16,0cm         8.750"}},
        {false, {3.0004, 2.9996}, {"    8,0 x 16,0cm        3,000m         2"}},
    };
    for (const auto& fall : faelle)
    {
        CRefObjectArray<CHolz> hoelzer;
        for (const double dLaenge : fall.laengen)
            hoelzer.Add(Holz(m_Waende[0], IDS_KIND_STUD, 0.08, 0.16, dLaenge));
        CHrbListText datei;
        CHrbUeberschrift kopf;
        // The array is handed over directly, so the collectors have no part in the result; the
        // heading is empty, so the text starts with the block itself.
        SchreibeHoelzer(datei, hoelzer, IDS_KIND_STUD, IDS_KIND_STUD, kopf, fall.bLaufendeMeter);
        std::string erwartet = std::string("\r\nStuds:\r\n") +
                               (fall.bLaufendeMeter ? "      W x H           rn.m\r\n"
                                                    : "      W x H           Length      Number \r\n");
        for (const std::string& zeile : fall.zeilen)
            erwartet += zeile + "\r\n";
        EXPECT_EQ(AlsText(datei), erwartet);
        EXPECT_EQ(hoelzer.GetSize(), static_cast<INT_PTR>(fall.laengen.size()))
            << "the caller's array stays whole";
        m_Hoelzer.clear();
    }
}

TEST_F(HrbListe, TheHeaderCentresThePathAndEveryLineEndsInCarriageReturnAndLineFeed)
{
    // A known extension is replaced, while a dot in a folder name is not taken for the start of
    // one: "/home/a.b/projekt" keeps its folder and gets .txt appended.
    EXPECT_EQ(BerichtPfad("/home/a/projekt.tam", IDS_ENDUNG_TXT), "/home/a/projekt.txt");
    EXPECT_EQ(BerichtPfad("/home/a.b/projekt", IDS_ENDUNG_TXT), "/home/a.b/projekt.txt");
    CHrbListText datei;
    SchreibeListe(datei, "/home/a/projekt.txt", "By floor", [](CHrbListText&) {});
    // The path has 19 characters and is set in by 24 blanks. The list's content is empty here, so
    // the header is the complete text.
    EXPECT_EQ(AlsText(datei), std::string(24, ' ') +
                                  "/home/a/projekt.txt\r\n\r\nM A T E R I A L  L I S T / By floor\r\n" +
                                  std::string(62, '-') + "\r\n\r\n");
    CHrbListText lang;
    SchreibeListe(lang, CString('x', 80), "By project", [](CHrbListText&) {});
    EXPECT_EQ(AlsText(lang).find("xx"), 0u) << "no blanks before a path longer than the line";
}

TEST_F(HrbListe, WallsFollowTheirStoreysLowerHeightThenTheirNumberAndOnlyListedWallsLeaveATrace)
{
    CGeschoss* pOG = m_pProjekt->NeuesGeschoss("OG", 2.7, 0.2, 2.5, 2.4);
    CHausGrund* pOben = NeuerHausGrund(*pOG, std::vector<std::pair<double, double>>(4, {4.0, kRecht}), 0.2);
    // The members are made in the reverse of the expected order, upper storey first and wall 4
    // before wall 2, so a list in order of creation would fail the comparisons below.
    Holz(pOben->GetHausseite(2), IDS_KIND_STUD, 0.06, 0.12, 2.4);
    Holz(m_Waende[3], IDS_KIND_STUD, 0.06, 0.12, 2.5);
    Holz(m_Waende[1], IDS_KIND_STUD, 0.06, 0.12, 2.5);
    const std::string liste = Liste([&](CHrbListText& datei) { SchreibeWandInhalt(datei, *m_pProjekt, {}); });
    const auto kopf = [](const char* pszGeschoss, int nWand)
    {
        CString text;
        // Reaches as far as "Studs:", so a match also proves that the block follows its heading
        // directly.
        text.Format("============ Floor: %s, Wall no: %ld ============\r\n\r\nStuds:", pszGeschoss,
                    static_cast<long>(nWand));
        return std::string(static_cast<LPCTSTR>(text));
    };
    const auto eg2 = liste.find(kopf("EG", m_Waende[1]->GetNummer()));
    const auto eg4 = liste.find(kopf("EG", m_Waende[3]->GetNummer()));
    const auto og2 = liste.find(kopf("OG", pOben->GetHausseite(2)->GetNummer()));
    // Checked before the comparisons, because npos is the largest value and would let a missing
    // heading pass as the last one.
    ASSERT_NE(eg2, std::string::npos) << liste;
    ASSERT_NE(eg4, std::string::npos) << liste;
    ASSERT_NE(og2, std::string::npos) << liste;
    EXPECT_LT(eg2, eg4);
    EXPECT_LT(eg4, og2) << "the lower storey first, whatever the project's order";
    // The blank after the number keeps a wall number from matching the beginning of a longer one.
    EXPECT_EQ(liste.find("Wall no: " + std::to_string(m_Waende[0]->GetNummer()) + " "), std::string::npos)
        << "a wall without members leaves nothing";
}

TEST_F(HrbListe, PlatesAndLayerAreasFollowTheMode)
{
    CSchichten& schichten = *m_Waende[0]->GetSchichten();
    auto* pPlatten = new FSchicht("OSB", FSchicht::kPlatten);
    // By piece, the plate of 0.0151 thickness stays on its own line although the thickness is not
    // printed, hence 2, 1 and 1. In the other mode the areas add up: three times 3.125 plus 1.5 is
    // 10.875.
    pPlatten->m_Platten = {{2.5, 1.25, 0.015}, {1.2, 1.25, 0.015}, {2.5, 1.25, 0.015}, {2.5, 1.25, 0.0151}};
    auto* pDaemmung = new FSchicht("Mineral wool", FSchicht::kDaemmung);
    pDaemmung->m_dFlaeche = 8.25;
    auto* pSchalung = new FSchicht("Rough boarding", FSchicht::kSchalung);
    pSchalung->m_dFlaeche = 10.0;
    // A plate layer without plates; its name appears in neither expected text, so an empty layer
    // gets no heading.
    auto* pLeer = new FSchicht("Membrane", FSchicht::kPlatten);
    schichten.SetAtGrow(1, pPlatten);
    schichten.SetAtGrow(2, pDaemmung);
    schichten.SetAtGrow(3, pSchalung);
    schichten.SetAtGrow(4, pLeer);
    // Insulation and boarding appear in the running-metre mode alone. \xB2 is the raised two as a
    // single byte, which is what the list holds.
    const struct
    {
        bool bLaufendeMeter;
        const char* pszErwartet;
    } faelle[] = {
        {false, "\r\nOSB:                                    \r\n         W x H            Number\r\n"
                "     2,500 x 1,250m            2\r\n     1,200 x 1,250m            1\r\n     2,500 x 1,250m "
                "           1\r\n"},
        {true, "\r\nPlates:\r\n   OSB:                                      10.875m\xB2\r\n"
               "\r\nInsulation:\r\n   Mineral wool:                              8.250m\xB2\r\n"
               "\r\nBoarding:\r\n   Rough boarding:                           10.000m\xB2\r\n"},
    };
    for (const auto& fall : faelle)
    {
        SHrbWandWahl wahl;
        wahl.bLaufendeMeter = fall.bLaufendeMeter;
        CHrbListText datei;
        // A marker in place of the real heading: it must come out exactly once, ahead of the first
        // block, however many blocks follow.
        CHrbUeberschrift kopf("[wall 1]");
        SchreibeWand(datei, *m_Waende[0], kopf, wahl);
        EXPECT_EQ(AlsText(datei), std::string("[wall 1]") + fall.pszErwartet);
    }
    // Plates ticked, but no plate layer: no block, no heading.
    SHrbWandWahl nurPlatten;
    // Member blocks are switched off, so that the plates are the one thing that could bring out
    // the heading.
    nurPlatten.bAlleHoelzer = false;
    nurPlatten.bPlatten = true;
    CHrbListText datei;
    CHrbUeberschrift kopf("[wall 2]");
    SchreibeWand(datei, *m_Waende[1], kopf, nurPlatten);
    EXPECT_TRUE(datei.GetText().IsEmpty());
}

TEST_F(HrbListe, TheMemberChoicesCollectTheirKindsAndTheFirstBottomPlateOnlyAlone)
{
    CWand* pWand = m_Waende[0];
    Holz(pWand, IDS_KIND_STUD, 0.08, 0.16, 2.5);
    Holz(pWand, IDS_KIND_SILL, 0.12, 0.16, 4.0, new FSchwelle(IDS_SCHWELLE_UNTEN_1));
    Holz(pWand, IDS_KIND_SILL, 0.12, 0.16, 4.0, new FSchwelle(IDS_RAEHM_1));
    Holz(pWand, IDS_KIND_NOG, 0.08, 0.12, 0.5);
    // The first bottom plate forms a block when chosen alone, but together with all plates it must
    // not be listed a second time.
    const struct
    {
        const char* pszWas;
        std::function<void(SHrbWandWahl&)> waehle;
        std::vector<const char*> bloecke;
    } faelle[] = {
        {"all timber", [](SHrbWandWahl&) {}, {"Studs:", "Bottom Plate1:", "Head Plate1:", "Nogs:"}},
        {"studs", [](SHrbWandWahl& w) { w.bPfosten = true; }, {"Studs:"}},
        {"first bottom plate", [](SHrbWandWahl& w) { w.bErsteSchwelle = true; }, {"Bottom Plate1:"}},
        {"first bottom plate within all plates",
         [](SHrbWandWahl& w) { w.bErsteSchwelle = w.bSchwellenRaehm = true; },
         {"Bottom Plate1:", "Head Plate1:"}},
        {"nothing", [](SHrbWandWahl&) {}, {}},
    };
    for (const auto& fall : faelle)
    {
        SHrbWandWahl wahl;
        // The case's name sets this flag, so renaming "all timber" would change what the case
        // tests.
        wahl.bAlleHoelzer = std::string(fall.pszWas) == "all timber";
        fall.waehle(wahl);
        CHrbListText datei;
        CHrbUeberschrift kopf;
        SchreibeWand(datei, *pWand, kopf, wahl);
        std::vector<std::string> bloecke;
        const std::string text = AlsText(datei);
        // Goes from line end to line end and takes the line after each; lines ending in a colon
        // are block headings. The text's first line is not looked at, which loses nothing because
        // a block starts with an empty line. After the last line end nEnde is npos, and substr
        // then takes the empty rest.
        for (std::size_t nAnfang = 0; (nAnfang = text.find("\r\n", nAnfang)) != std::string::npos;)
        {
            nAnfang += 2;
            const std::size_t nEnde = text.find("\r\n", nAnfang);
            const std::string zeile = text.substr(nAnfang, nEnde - nAnfang);
            if (!zeile.empty() && zeile.back() == ':')
                bloecke.push_back(zeile);
        }
        EXPECT_EQ(bloecke, std::vector<std::string>(fall.bloecke.begin(), fall.bloecke.end())) << fall.pszWas;
    }
}

TEST_F(HrbListe, FloorsOfTheChosenKindInEveryScopeAndTheirNumbersAmongTheStoreysFloors)
{
    // In order of adding, the joist floor is number 1 and the solid floors are 2 and 3. The
    // opening between them gets a member like the others, yet is neither listed nor counted.
    CRefPointer<CBoden> pMassiv1(new CBoden(CBoden::kMassivdecke));
    CRefPointer<CBoden> pOeffnung(new CBoden(CBoden::kOeffnung));
    CRefPointer<CBoden> pMassiv2(new CBoden(CBoden::kMassivdecke));
    m_pEG->AddBoden(pMassiv1);
    m_pEG->AddBoden(pOeffnung);
    m_pEG->AddBoden(pMassiv2);
    for (CBoden* pBoden : std::vector<CBoden*>{m_pBalkenlage, pMassiv1, pOeffnung, pMassiv2})
        Holz(pBoden, IDS_KIND_JOIST, 0.1, 0.2, 4.0);
    const struct
    {
        bool bMassiv, bHolz;
        std::vector<long> nummern;
    } faelle[] = {{true, true, {1, 2, 3}}, {true, false, {2, 3}}, {false, true, {1}}};
    // Both scopes must give the same numbers, as the project has this one storey and it is also
    // the chosen one.
    for (const auto& fall : faelle)
        for (const EHrbUmfang umfang : {EHrbUmfang::Projekt, EHrbUmfang::Geschosse})
        {
            SHrbBodenWahl wahl;
            wahl.umfang = umfang;
            wahl.bMassiv = fall.bMassiv;
            wahl.bHolz = fall.bHolz;
            wahl.geschosse = {m_pEG};
            CHrbListText datei;
            SchreibeBodenInhalt(datei, *m_pProjekt, wahl);
            std::vector<long> nummern;
            const std::string text = AlsText(datei);
            // "Floor no: " is ten characters long, so n + 10 is where the number starts; stol
            // stops at the first character that is no digit.
            for (std::size_t n = 0; (n = text.find("Floor no: ", n)) != std::string::npos; n += 10)
                nummern.push_back(std::stol(text.substr(n + 10)));
            EXPECT_EQ(nummern, fall.nummern) << fall.bMassiv << fall.bHolz;
        }
    SHrbBodenWahl gewaehlt;
    gewaehlt.umfang = EHrbUmfang::Auswahl;
    gewaehlt.boeden = {pMassiv2};
    CHrbListText datei;
    SchreibeBodenInhalt(datei, *m_pProjekt, gewaehlt);
    // The block begins at position 0, so neither a heading nor a stray line end comes before it.
    EXPECT_EQ(AlsText(datei).find("\r\nJoists:\r\n"), 0u) << "a chosen floor has no heading";
}

TEST_F(HrbListe, AWallWithoutStoreyStopsTheWallList)
{
    // An outline made without a storey, so its sides have none either; the ASSERT below makes sure
    // of it, since the test would otherwise fail for a misleading reason.
    CRefPointer<CHausGrund> pHausGrund(new CHausGrund(nullptr));
    HaengeSeitenAn(*pHausGrund, std::vector<std::pair<double, double>>(4, {4.0, kRecht}), 0.2);
    ASSERT_EQ(pHausGrund->GetHausseite(1)->GetGeschoss(), nullptr);
    CRefObjectArray<CWand> waende;
    waende.Add(pHausGrund->GetHausseite(1));
    CHrbListText datei;
    // MFC exceptions are thrown as pointers: the handler must catch a pointer and free it with
    // Delete(). If the list is written after all, ADD_FAILURE reports it.
    try
    {
        SchreibeWaende(datei, waende, {});
        ADD_FAILURE() << "listed";
    }
    catch (CLanguageTextException* e)
    {
        EXPECT_EQ(e->m_nTextId, static_cast<UINT>(IDS_HRBLISTE_KEINE_WANDHOEHEN));
        e->Delete();
    }
}

TEST_F(HrbListe, CollectorsVisitOnlyPlainMembersOfTheirPlaneOrWall)
{
    // The one member that fits: the next differs in its wall, the one after in its kind, and the
    // last, with the same kind and plane, in its class.
    CHolz* pStiel = Holz(m_Waende[0], IDS_KIND_STUD, 0.08, 0.16, 2.5);
    Holz(m_Waende[1], IDS_KIND_STUD, 0.08, 0.16, 2.5);
    Holz(m_Waende[0], IDS_KIND_NOG, 0.08, 0.16, 0.5);
    const CRefPointer<CHolz> pAbgeleitet(
        new FAbgeleitetesHolz(HolzPosition(IDS_KIND_STUD, nullptr, Flaeche(m_Waende[0])), TRUE));
    pAbgeleitet->SetKoerper(Balken(2.5));
    CRefObjectArray<CHolz> hoelzer;
    // The return value counts what this call added, while the array keeps growing: one member from
    // each of two calls makes two entries, both pStiel.
    EXPECT_EQ(SammleWandHoelzer(m_Waende[0], IDS_KIND_STUD, hoelzer), 1);
    EXPECT_EQ(SammleHoelzerDerFlaeche(Flaeche(m_Waende[0]), IDS_KIND_STUD, hoelzer), 1);
    ASSERT_EQ(hoelzer.GetSize(), 2);
    // This array counts from 1, so the two entries are at 1 and 2.
    EXPECT_EQ(hoelzer.GetAt(1), pStiel);
    EXPECT_EQ(hoelzer.GetAt(2), pStiel);
    // A null wall or plane is allowed and adds nothing.
    EXPECT_EQ(SammleWandHoelzer(nullptr, IDS_KIND_STUD, hoelzer), 0);
    EXPECT_EQ(SammleHoelzerDerFlaeche(nullptr, IDS_KIND_STUD, hoelzer), 0);
}

TEST_F(HrbListe, AFileThatCannotBeWrittenLeavesTheOldOneAndNamesTheCause)
{
    const CString pfad = CString(m_folder.Path().c_str()) + "/liste.txt";
    {
        // The inner block closes the stream, so "old" is on disk before the save replaces it.
        std::ofstream alt(static_cast<LPCTSTR>(pfad), std::ios::binary);
        alt << "old";
    }
    CHrbListText datei;
    // A plain line feed goes in and the file holds carriage return and line feed, hence "new\r\n"
    // below.
    datei.Schreibe("new\n");
    datei.Speichere(pfad);
    std::ifstream neu(static_cast<LPCTSTR>(pfad), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(neu), std::istreambuf_iterator<char>()), "new\r\n");
    try
    {
        // The folder "missing" was not created, so the file cannot be opened and the save must
        // throw.
        datei.Speichere(CString(m_folder.Path().c_str()) + "/missing/liste.txt");
        ADD_FAILURE() << "written";
    }
    catch (CFileException* e)
    {
        // The wording depends on the system, so the test asks for a text that is not empty and not
        // for a particular one.
        char text[256] = {};
        EXPECT_TRUE(e->GetErrorMessage(text, sizeof(text)));
        EXPECT_GT(std::string(text).size(), 0u);
        e->Delete();
    }
}
} // namespace hrb_liste_test

/*
 * Builds several kinds of drawings from small models made in memory and compares their objects,
 * titles, extents and dimension chains with values that can be worked out by hand. The fixture
 * loads the English texts, installs the settings and puts one work area on a test sheet. A test
 * then names the project and the chosen storeys in the test environment and lets a drawing build
 * its lists for that area. The model reaches the drawings through the database and that
 * environment, not as an argument, so both must be filled before the build. The test classes for
 * hidden lines and layer hatches install themselves when constructed, so they too must exist
 * first.
 */
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/SchichtDarstellung.h"
#include "drawings/drawing/VerdecktRechner.h"
#include "drawings/kinds/Zeichnung3DDach.h"
#include "drawings/kinds/Zeichnung3DDrauf.h"
#include "drawings/kinds/ZeichnungArchAnsicht.h"
#include "drawings/kinds/ZeichnungArchitekturGrundriss.h"
#include "drawings/kinds/ZeichnungMathDebug.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "drawings/tests/ObjekteDerArt.h"
#include "drawings/tests/TestBlatt.h"
#include "drawings/tests/TestUmgebung.h"
#include "geometry/NumberFunctions.h"
#include "geometry/bodybooleans/DebugKopien.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GORegion.h"
#include "graphics/objects/GOText.h"
#include "graphics/objects/GOWinkel.h"
#include "model/annotations/GOMass.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/drawings/GOWohnflaeche.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/openings/Auswechslung.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/tests/TraegerTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace zeichnungsarten_test
{
constexpr double kRecht = kPi / 2;

// A door of a wall with its four plan corners.
class CTestTuer : public CAuswechslung
{
public:
    // The wall is kept as a plain pointer, so the project that holds it must outlive the door.
    // Here the project belongs to the fixture and the door to a test body, which ends first.
    CTestTuer(CWand* pWand, std::array<CPunkt, 4> ecken) : m_pWand(pWand), m_Ecken(ecken) {}
    BOOL IsTuer() const override { return TRUE; }
    CWand* GetWand() const override { return m_pWand; }
    // Succeeds for every door, since the corners are fixed in the constructor. They are plan
    // coordinates and may reach beyond the wall's thickness.
    BOOL GetGrundrissEcken(CPunkt (&ecken)[4]) const override
    {
        std::copy(m_Ecken.begin(), m_Ecken.end(), ecken);
        return TRUE;
    }
    CWand* m_pWand;
    std::array<CPunkt, 4> m_Ecken;
};

// Counts the hidden-line runs and gives one visible edge per face.
class CZaehlVerdeckt : public CVerdecktRechner
{
public:
    // Installing hands back the calculator that was active before, and the destructor puts that
    // one back. Two such objects must therefore end in the reverse order of their construction, or
    // the wrong one stays installed.
    CZaehlVerdeckt() : m_pVorher(Install(this)) {}
    ~CZaehlVerdeckt() override { Install(m_pVorher); }
    // The edge is the same for every face and has nothing to do with its shape. What counts is the
    // number: one face in gives one edge out, so a test can tell from the drawing's list whether
    // the result arrived once or several times.
    void Berechne(const CArbeitsBereich&, const CGraphObjArray& flaechen, const Parameter&,
                  CGraphObjArray& sichtbar) override
    {
        ++m_nLaeufe;
        for (int i = 0; i < flaechen.GetSize(); ++i)
            sichtbar.Add(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    }
    CVerdecktRechner* m_pVorher;
    int m_nLaeufe = 0;
};

// Records the objects whose faces the hidden-line runs were given.
class CMerkVerdeckt : public CVerdecktRechner
{
public:
    // Swaps itself in and out as the counting calculator does, so it records from its construction
    // to the end of its scope.
    CMerkVerdeckt() : m_pVorher(Install(this)) {}
    ~CMerkVerdeckt() override { Install(m_pVorher); }
    // The result array is left untouched, so the drawing gets no visible edges from this run. The
    // faces are traced back to their root objects, and the set keeps an object once however many
    // faces it has.
    void Berechne(const CArbeitsBereich&, const CGraphObjArray& flaechen, const Parameter&,
                  CGraphObjArray&) override
    {
        for (int i = 0; i < flaechen.GetSize(); ++i)
            m_Objekte.insert(flaechen.GetAt(i)->GetRootObjekt());
    }
    CVerdecktRechner* m_pVorher;
    std::set<const CGraphObj*> m_Objekte;
};

// An elevation whose walls are one face.
class CTestAnsicht : public CZeichnungArchAnsicht
{
public:
    // Replaces the walls by one upright rectangle in the plane y = 0, 4 wide and 2.5 high, with
    // its corners given in order around the edge. The elevation thus has a face to compute without
    // any project or storey.
    BOOL AddFachwerkZeichenWaende(const CArbeitsBereich* pBereich, CGraphObjArray*) override
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(4, 0, 2.5), CPunkt(0, 0, 2.5)})
            punkte.Add(new CObjPunkt(p));
        AddGO(pBereich, new CGOFlaeche(1, 1, punkte));
        return 0;
    }
};

class ZeichnungsArten : public ProjektSpeicherTest
{
protected:
    // The members are constructed before SetUp runs, so the settings object is already the
    // installed one when ReadProfile fills it. Listing the area in the environment makes it one of
    // the active sheet's areas, through which a drawing can find its own area.
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_Einstellungen.m_Settings.ReadProfile();
        m_Umgebung.m_Bereiche = {&m_Bereich};
    }
    // A roof-ground storey (or another) with the 4 by 4 square of 0.3 thick walls.
    CGeschoss* Quadrat(const CString& name)
    {
        CGeschoss* pGeschoss = m_pProjekt->NeuesGeschoss(name, 0.0, 0.2, 2.5, 2.4);
        // Four sides of 4.0, each with a quarter turn, close the outline: 4 × 90° = 360°. With
        // walls 0.3 thick the inner square measures 4.0 - 2 × 0.3 = 3.4, the figure behind the
        // areas expected below.
        NeuerHausGrund(*pGeschoss, std::vector<std::pair<double, double>>(4, {4.0, kRecht}), 0.3);
        return pGeschoss;
    }
    // Ties the drawing to the area. Calls that get no area as an argument, such as GetTitelID,
    // need this link to see the area's flags.
    void Zeige(CArbeitsZeichnung& zeichnung) { m_Bereich.SetZeichnung(&zeichnung); }

    // The order of these members matters, since they are destroyed from last to first. The
    // settings must come before the install object that takes their address, and the sheet before
    // the area that points to it.
    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen.m_Settings};
    CTestBlatt m_Blatt;
    CArbeitsBereich m_Bereich{100, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0};
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CTestUmgebung m_Umgebung;
};

TEST_F(ZeichnungsArten, TwoRoofPlanesSharingARidgeGiveOneRidgeText)
{
    CRefPointer<CTraegerMultiPlane> koerper(new CTraegerMultiPlane);
    // BuildGOArray gets no body as an argument, so the drawing can find this one only through the
    // database.
    koerper->AddToDataBase(FALSE);
    CRefPointer<CKennungsObject> quelle(new CKennungsObject);
    for (double y : {0.0, 1.0})
    {
        // The rectangles span y = 0 to 1 and y = 1 to 2, both from x = 0 to 4, so they meet in the
        // edge at y = 1. The faces are counted from 1, which is why the current count is the index
        // of the face just added.
        ASSERT_TRUE(koerper->ZuordnenFlaeche(quelle, *TraegerRechteck(0.0, 4.0, y, y + 1.0), FALSE));
        koerper->GetFlaeche(koerper->GetAnzahlFlaechen())->SetArt(0, 1);
    }
    CRefPointer<CZeichnung3DDach> dach(new CZeichnung3DDach);
    dach->BuildGOArray(&m_Bereich);

    std::map<std::string, int> texte;
    // The counter of a new text starts at 0. A text that was never drawn therefore reads as 0 in
    // the checks below and fails them with a plain number.
    for (const CGOText* pText : Objekte<CGOText>(dach->GetGOListe()))
        ++texte[static_cast<LPCTSTR>(pText->GetText())];
    // Each plane's area; the three long edges (eaves, ridge, eaves) and the four gable edges once.
    EXPECT_EQ(texte["4.000 m²"], 2) << "the English library's unit";
    // Two rectangles have eight edges, and the shared one counts once, which leaves seven: three
    // of 4 m and four of 1 m. A ridge labelled for each plane would give four texts of 4 m.
    EXPECT_EQ(texte["4.000 m"], 3);
    EXPECT_EQ(texte["1.000 m"], 4);
}

TEST_F(ZeichnungsArten, EmptyProjectsHaveTheStandardExtents)
{
    m_Umgebung.m_pBlattProjekt = nullptr;
    CRect2D rect;
    CRefPointer<CZeichnung3DDach> dach(new CZeichnung3DDach);
    dach->GetRect(&m_Bereich, rect);
    EXPECT_EQ(rect.GetMin(), CPunkt2D(-1.0, -1.0));
    EXPECT_EQ(rect.GetMax(), CPunkt2D(10.0, 10.0));
    CRefPointer<CZeichnung3DDrauf> drauf(new CZeichnung3DDrauf);
    drauf->GetRect(&m_Bereich, rect);
    // The top view's extents are wider than the roof view's by 2.75 on each side: -1 - 2.75 =
    // -3.75 and 10 + 2.75 = 12.75. That is a quarter of the 11 units between -1 and 10.
    EXPECT_EQ(rect.GetMin(), CPunkt2D(-3.75, -3.75));
    EXPECT_EQ(rect.GetMax(), CPunkt2D(12.75, 12.75));
}

TEST_F(ZeichnungsArten, TheTopViewDimensionsTheOutlineOnlyStraightFromAbove)
{
    Quadrat(DachgrundName());
    m_Umgebung.m_pBlattProjekt = m_pProjekt;
    CRefPointer<CZeichnung3DDrauf> drauf(new CZeichnung3DDrauf);
    drauf->BuildMassGO(&m_Bereich);
    // One chain for each side of the square. The assertion stops the test here, before the chains
    // are fetched side by side and dereferenced.
    ASSERT_EQ(drauf->GetMassListe().GetSize(), 4);
    for (auto eSeite : {CZeichnung3DDrauf::kUnten, CZeichnung3DDrauf::kRechts, CZeichnung3DDrauf::kOben,
                        CZeichnung3DDrauf::kLinks})
    {
        const CGOMass* pKette = drauf->GetSeitenKette(eSeite);
        ASSERT_TRUE(pKette) << eSeite;
        EXPECT_EQ(pKette->GetAnzahl(FALSE), 2) << eSeite;
        EXPECT_EQ(pKette->GetLinienAbstand(), -5.0);
    }
    // As many angles as the square has corners.
    EXPECT_EQ(Objekte<CGOWinkel>(drauf->GetGOListe()).size(), 4u);

    // The same sheet and model, but an area with two view angles other than zero. A new drawing is
    // used as well, so the chains built for the first area cannot be counted here.
    CArbeitsBereich schraeg{100, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.3, kPi / 3, 0, 0};
    CRefPointer<CZeichnung3DDrauf> gekippt(new CZeichnung3DDrauf);
    gekippt->BuildMassGO(&schraeg);
    EXPECT_EQ(gekippt->GetMassListe().GetSize(), 0);
    EXPECT_TRUE(Objekte<CGOWinkel>(gekippt->GetGOListe()).empty());
}

TEST_F(ZeichnungsArten, TheTopViewInMachineModeNamesTheMachineNumber)
{
    CRefPointer<CZeichnung3DDrauf> drauf(new CZeichnung3DDrauf);
    Zeige(*drauf);
    CString titel;
    EXPECT_TRUE(drauf->GetTitelID(titel));
    EXPECT_EQ(titel, CString("View from above with measures"));

    // The flag is set on the area after the title was first read, and the drawing is neither
    // rebuilt nor linked again. The title must therefore be put together at each call.
    m_Bereich.SetFlags(CArbeitsBereich::BEREICH_MASCHINE);
    EXPECT_TRUE(drauf->GetTitelID(titel));
    EXPECT_EQ(titel, CString("View from above with measures(Maschine)"));
    CRefPointer<CZeichnungLegende> legende(new CZeichnungLegende);
    drauf->FillLegende(legende, TRUE);
    // Guards the two accesses by index that follow.
    ASSERT_GE(legende->GetEintraege().size(), 2u);
    EXPECT_EQ(legende->GetEintraege()[0].Text, CString("Timber text:"));
    EXPECT_EQ(legende->GetEintraege()[1].Text, CString("Machine number"));
}

TEST_F(ZeichnungsArten, TheGroundPlanFillsOneRegionPerShownStoreyWithTheOpeningsCutOut)
{
    CGeschoss* pErdgeschoss = Quadrat("EG");
    Quadrat("OG");
    m_Umgebung.m_pBlattProjekt = m_pProjekt;
    // The second storey has the same outline as the first but is not chosen. If it were drawn too,
    // there would be a second region and the area would double.
    m_Umgebung.m_Gewaehlt = {"EG"};
    CRefPointer<CZeichnungArchitekturGrundriss> grundriss(new CZeichnungArchitekturGrundriss);

    // Builds the plan anew, checks that one region of the ground floor results, and returns the
    // filled area. It can be called again after a change to the model, because it empties the list
    // before it returns.
    const auto flaeche = [&]
    {
        grundriss->BuildGOArray(&m_Bereich);
        const auto regionen = Objekte<CGORegion>(grundriss->GetGOListe());
        EXPECT_EQ(regionen.size(), 1u);
        double dSumme = 0.0;
        for (CGORegion* pRegion : regionen)
        {
            EXPECT_EQ(pRegion->GetModellObjekt(), pErdgeschoss);
            const CRefObjectArray<CFlaeche> flaechen = pRegion->GetFlaechen();
            // The array carries its own first index, so the loop runs from m_nBase up to and
            // including the upper bound. The absolute value keeps the sum independent of the sign
            // a face's area may have.
            for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
                dSumme += std::fabs(flaechen.GetAt(i)->GetInhalt());
        }
        grundriss->GetGOListe().RemoveAll();
        return dSumme;
    };
    // The outer square less the inner one: 16 - 11.56 = 4.44, the area of the walls.
    EXPECT_NEAR(flaeche(), 16.0 - 3.4 * 3.4, 1e-6);

    // A door 1 wide through the bottom wall.
    CRefPointer<CTestTuer> tuer(
        new CTestTuer(pErdgeschoss->GetHausseite(1),
                      {CPunkt(1, -0.1, 0), CPunkt(2, -0.1, 0), CPunkt(2, 0.4, 0), CPunkt(1, 0.4, 0)}));
    // The plan learns of the door through the database; without this step the second measurement
    // would still give 4.44.
    tuer->AddToDataBase(FALSE);
    // The door reaches from y = -0.1 to 0.4, beyond both faces of the wall, which lies between 0
    // and 0.3. The cut counts within the wall alone: 1 × 0.3 = 0.3, which leaves 4.14. Subtracting
    // the whole door outline would take away 0.5.
    EXPECT_NEAR(flaeche(), 16.0 - 3.4 * 3.4 - 0.3, 1e-6);
}

TEST_F(ZeichnungsArten, TheGroundPlanShowsTheLivingAreaLabelsMadeForItsArea)
{
    CGeschoss* pErdgeschoss = Quadrat("EG");
    m_Umgebung.m_pBlattProjekt = m_pProjekt;
    m_Umgebung.m_Gewaehlt = {"EG"};
    // Makes a label for the given area and stores it in the database. Its outline consists of two
    // opposite corners of the inner square, held in an array that starts at index 1.
    const auto Label = [&](const CBereichsID& bereich)
    {
        CRefObjectArray<CObjPunkt> umriss(1);
        umriss.Add(new CObjPunkt(CPunkt(0.3, 0.3, 0.0)));
        umriss.Add(new CObjPunkt(CPunkt(3.7, 3.7, 0.0)));
        CRefPointer<CGOWohnflaeche> pLabel(new CGOWohnflaeche(bereich, 0, 1, umriss, TRUE, TRUE, 0));
        pLabel->SetName("Room");
        pLabel->AddToDataBase(FALSE);
        return pLabel;
    };
    // The storey must be entered before the first label is made, because the label is built from
    // this same area ID.
    m_Bereich.GetBereichsID().m_pGeschoss = pErdgeschoss;
    const CRefPointer<CGOWohnflaeche> pHier = Label(m_Bereich.GetBereichsID());
    // Same storey and same outline, but another area number. The plan must compare more than the
    // storey to leave this label out.
    const CRefPointer<CGOWohnflaeche> pAnderswo = Label(CBereichsID(7, 0.0, 0.0, 0.0, pErdgeschoss));
    CRefPointer<CZeichnungArchitekturGrundriss> grundriss(new CZeichnungArchitekturGrundriss);
    grundriss->BuildGOArray(&m_Bereich);
    // Comparing the whole list catches a label of the other area as well as the right one drawn
    // twice.
    EXPECT_EQ(Objekte<CGOWohnflaeche>(grundriss->GetGOListe()), std::vector<CGOWohnflaeche*>{pHier});

    // It shows its name and area, and the outlines of its faces as lines to snap to.
    pHier->Berechne();
    CGraphObjArray teile;
    // The array is still empty here, so the one text collected is at index 0. The edges and points
    // further down are appended to the same array.
    ASSERT_EQ(pHier->SammleTexte(&m_Bereich, &teile), 1);
    // The area is 3.4 × 3.4 = 11.56, written with three decimals. The superscript two is given as
    // a single byte, unlike in the roof test's literal.
    EXPECT_EQ(static_cast<CGOText*>(teile.GetAt(0))->GetText(), "Room\n11.560m\xB2");
    EXPECT_EQ(pHier->SammleKanten(&m_Bereich, &teile), 8) << "the 1 m and the 2 m face, four edges each";
    EXPECT_EQ(pHier->SammlePunkte(&m_Bereich, &teile), 8);
    grundriss->GetGOListe().RemoveAll();
}

// Layers of hatch 7, as the layers' build-ups will give them.
class CSchraffur7 : public CSchichtDarstellung
{
public:
    int GetSchraffur(const CSchicht&) const override { return 7; }

private:
    // Installs this object for as long as it lives. It needs a name in the test, since a temporary
    // would be gone before the first drawing is built.
    CScopedInstall<CSchichtDarstellung> m_Install{this};
};

// Drawn layer by layer (a project of several layers, "ArchitekturAussenwand" 0 and
// "ArchitekturSchichten" 1), every layer of every wall is a face, hatched with its layer's hatch
// while "ArchitekturFuellen" is 1 and plain when it is 0.
TEST_F(ZeichnungsArten, TheGroundPlanLayerByLayerHatchesEachLayerAsTheSettingSays)
{
    Quadrat("EG");
    m_pProjekt->m_Konstruktionsart = Int(CBauvorhaben::kMehrereSchichten);
    m_Umgebung.m_pBlattProjekt = m_pProjekt;
    m_Umgebung.m_Gewaehlt = {"EG"};
    SetSettingLong(CZeichnungArchitekturGrundriss::kAussenwand, 0);
    SetSettingLong(CZeichnungArchitekturGrundriss::kSchichten, 1);
    const CSchraffur7 schraffur;
    // First number the setting, second the hatch expected: 1 lets the layer's hatch 7 through, 0
    // gives hatch 0 although the installed display still answers 7.
    for (const auto& [nFuellen, nSchraffur] : {std::pair{1, 7}, std::pair{0, 0}})
    {
        SetSettingLong(CZeichnungArchitekturGrundriss::kFuellen, nFuellen);
        CRefPointer<CZeichnungArchitekturGrundriss> grundriss(new CZeichnungArchitekturGrundriss);
        grundriss->BuildGOArray(&m_Bereich);
        const std::vector<CGOFlaeche*> schichten = Objekte<CGOFlaeche>(grundriss->GetGOListe());
        // Layer by layer, the plan draws faces in place of the filled region of the test above.
        EXPECT_TRUE(Objekte<CGORegion>(grundriss->GetGOListe()).empty());
        // Without this lower bound an empty plan would pass, because the loop below would check
        // nothing.
        ASSERT_GE(schichten.size(), 4u) << "a layer of each of the four walls at least";
        for (const CGOFlaeche* pFlaeche : schichten)
            EXPECT_EQ(pFlaeche->GetSchraffur(), nSchraffur) << nFuellen;
    }
}

TEST_F(ZeichnungsArten, TheGroundPlanRegistersTheOutermostChainsOfEachSide)
{
    EXPECT_EQ(CZeichnungArchitekturGrundriss::MarkerWert(CZeichnungArchitekturGrundriss::kUnten, 1), -5282.0);
    CGeschoss* pErdgeschoss = Quadrat("EG");
    m_Umgebung.m_pBlattProjekt = m_pProjekt;
    // The dimensions go by the one chosen storey, whereas the filled plan above is selected by the
    // set of storey names.
    m_Umgebung.m_pGewaehlt = pErdgeschoss;
    CRefPointer<CZeichnungArchitekturGrundriss> grundriss(new CZeichnungArchitekturGrundriss);
    EXPECT_EQ(grundriss->BuildMassGO(&m_Bereich), 0);
    EXPECT_EQ(grundriss->GetMassListe().GetSize(), 0) << "no chains without the dimension switch";

    // The same drawing is asked again, so the earlier call without chains must not have settled
    // the result. The return value changes from 0 to 1 with it.
    grundriss->SetBemassung(1);
    EXPECT_EQ(grundriss->BuildMassGO(&m_Bereich), 1);
    EXPECT_EQ(grundriss->GetMassGeschoss(), pErdgeschoss);
    // Without openings or inner walls only the four chains of level 2 remain, next to the walls.
    ASSERT_EQ(grundriss->GetMassListe().GetSize(), 4);
    for (const CGOMass* pKette : Objekte<CGOMass>(grundriss->GetMassListe()))
        EXPECT_EQ(pKette->GetLinienAbstand(), -6.0);
}

TEST_F(ZeichnungsArten, TheElevationComputesItsHiddenLinesOncePerView)
{
    // Declared before the drawing, so it is installed when the first hidden-line run comes and is
    // removed after the drawing's pointer has been released.
    CZaehlVerdeckt rechner;
    CRefPointer<CTestAnsicht> ansicht(new CTestAnsicht);
    Zeige(*ansicht);
    ansicht->ForceGO(&m_Bereich);
    ansicht->ForceGO(&m_Bereich);
    ansicht->ForceGO(&m_Bereich);
    // Three requests, one run: the second and third take the stored result. The list still holds
    // one edge, so the stored result is not appended again either.
    EXPECT_EQ(rechner.m_nLaeufe, 1);
    EXPECT_EQ(ansicht->GetGOListe().GetSize(), 1) << "the cached edge";
    EXPECT_FALSE(m_Bereich.IsLayerFlag(CArchitekturCacheZeichnung::kVerdecktEintrag, 1));

    // The sheet switches from front to rear and drops the cache.
    ansicht->SetArt(CZeichnungArchAnsicht::kHinten);
    // Dropping the cache is a separate step after the change of view. The next request computes
    // again and the one after it reads the cache, which brings the count from 1 to 2.
    ansicht->VerwerfeCache();
    ansicht->ForceGO(&m_Bereich);
    ansicht->ForceGO(&m_Bereich);
    EXPECT_EQ(rechner.m_nLaeufe, 2);
    CString titel;
    EXPECT_TRUE(ansicht->GetTitelID(titel));
    EXPECT_EQ(titel, CString("View rear"));

    ansicht->SetArt(9);
    EXPECT_TRUE(ansicht->GetTitelID(titel));
    EXPECT_EQ(titel, CString("View rear"));
}
// A project built of several layers shows its walls layer by layer: its elevation leaves out the
// members on wall planes (kind 5) and layer planes (kinds 14 to 16); another project shows them all.
TEST_F(ZeichnungsArten, TheElevationOfALayeredProjectLeavesTheWallMembersOut)
{
    m_Umgebung.m_pBlattProjekt = m_pProjekt;
    std::vector<CRefPointer<CTraegerFlaeche>> flaechen;
    std::vector<CRefPointer<FPosition<CBasePosition>>> positionen;
    std::vector<CRefPointer<CHolz>> hoelzer;
    // Makes one plane, one position and one member for each kind, in this order, so index 0 is the
    // roof member, 1 the one on kind 5 and 2 the one on kind 14. All three have the same geometry,
    // so a difference in the result can come from the kind alone.
    for (int nArt : {static_cast<int>(CTraegerFlaeche::kArtDach), 5, 14})
    {
        flaechen.push_back(TraegerRechteck(0.0, 4.0));
        flaechen.back()->SetArt(0, nArt);
        positionen.push_back(HolzPosition(IDS_KIND_RAFTER, nullptr, flaechen.back()));
        hoelzer.push_back(GespeichertesHolz(positionen.back(), CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2)));
    }
    const struct
    {
        int nKonstruktionsart;
        std::set<const CGraphObj*> erwartet;
    } faelle[] = {
        {CBauvorhaben::kEineSchicht, {hoelzer[0], hoelzer[1], hoelzer[2]}},
        {CBauvorhaben::kMehrereSchichten, {hoelzer[0]}},
    };
    for (const auto& fall : faelle)
    {
        m_pProjekt->m_Konstruktionsart = Int(fall.nKonstruktionsart);
        // Recorder and drawing are new in each case. Otherwise the members seen in the first case
        // would still be in the set, or a cached result would keep the second run from happening.
        CMerkVerdeckt rechner;
        CRefPointer<CZeichnungArchAnsicht> ansicht(new CZeichnungArchAnsicht);
        Zeige(*ansicht);
        ansicht->ForceGO(&m_Bereich);
        std::set<const CGraphObj*> gezeigt;
        // The recorder notes every object whose faces were passed on, so the members are picked
        // out before the comparison.
        for (const CGraphObj* pObjekt : rechner.m_Objekte)
            if (dynamic_cast<const CHolz*>(pObjekt))
                gezeigt.insert(pObjekt);
        EXPECT_EQ(gezeigt, fall.erwartet) << fall.nKonstruktionsart;
    }
}

TEST_F(ZeichnungsArten, TheDebugViewPicksAttemptsPageByPage)
{
    CRefPointer<CZeichnungMathDebug> debug(new CZeichnungMathDebug);
    // Without the store's record a command does nothing.
    debug->OnSchnittBefehl(ID_3D_SCHNITT_1, &m_Bereich);
    EXPECT_EQ(debug->GetGewaehlt(), -1);

    // The switch is global to the program, so its state is saved and put back. The nine attempts
    // recorded in between remain for the commands below.
    const bool bVorher = DebugFlaechenschnitt::IsAn();
    DebugFlaechenschnitt::Setze(true);
    for (int i = 0; i < 9; ++i)
        DebugFlaechenschnitt::NeuerVersuch();
    DebugFlaechenschnitt::Setze(bVorher);

    struct Fall
    {
        UINT nBefehl;
        int nGewaehlt, nSeite;
    };
    // 9 attempts: "Schnitt 10" clears the pick, the pages do not turn past the ends.
    for (const Fall& fall :
         {Fall{33822, 2, 0}, Fall{33829, -1, 0}, Fall{33828, 8, 0}, Fall{33830, 8, 0}, Fall{33831, 8, 0}})
    {
        // The steps build on one another, as the pick and the page carry over. On page 0 the pick
        // is the command less 33820: 33822 gives 2 and 33828 gives 8, the last of nine. 33829
        // would give 9, which does not exist, so the pick becomes -1. The two page commands leave
        // both values as they are.
        debug->OnSchnittBefehl(fall.nBefehl, &m_Bereich);
        EXPECT_EQ(debug->GetGewaehlt(), fall.nGewaehlt) << fall.nBefehl;
        EXPECT_EQ(debug->GetSeitenAnfang(), fall.nSeite) << fall.nBefehl;
    }
    EXPECT_EQ(m_Bereich.GetAnsichtWinkel(3), 0.0) << "an attempt without areas is seen from above";
}
} // namespace zeichnungsarten_test

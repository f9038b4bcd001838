// What a drawing takes from the program around it: the area of the active sheet that shows it, the
// storeys of the storey bar and of a layout section, the rendered picture and the members' rough
// lengths.
#include "drawings/drawing/ArbeitsZeichnung.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/BereichsTeilblatt.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "drawings/tests/TestBlatt.h"
#include "drawings/tests/TestDrucker.h"
#include "drawings/tests/TestUmgebung.h"
#include "graphics/objects/GOBitmap.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/TestData.h"
#include "values/ValueSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeichnungs_umgebung_test
{
namespace
{
// A drawing that builds the objects it is given.
class CTestZeichnung : public CArbeitsZeichnung
{
public:
    // The area is ignored and every object is added, whatever its storey. An object that is absent
    // from the display list was therefore filtered out after the build.
    BOOL BuildGOArray(const CArbeitsBereich*) override
    {
        for (const CRefPointer<CGraphObj>& p : m_Objekte)
            AddGO(nullptr, p);
        return TRUE;
    }
    // Holding references lets the same objects be added again at each rebuild, so the pointers a
    // test compares stay valid.
    std::vector<CRefPointer<CGraphObj>> m_Objekte;
};

// A layout section that stores one storey list with one placed drawing.
class CTestTeilblatt : public CBereichsTeilblatt
{
public:
    // Answers for the placed drawing alone. For any other it returns 0 and leaves the array as it
    // was, which is also the case as long as m_pPlatziert is null.
    int GetGeschosse(CRefObjectArray<CGeschoss>& geschosse,
                     const CArbeitsZeichnung* pZeichnung) const override
    {
        if (pZeichnung != m_pPlatziert)
            return 0;
        for (CGeschoss* p : m_Geschosse)
            geschosse.Add(p);
        return 1;
    }
    const CArbeitsZeichnung* m_pPlatziert = nullptr;
    // Plain pointers to storeys that the project holds; the project must outlive this section.
    std::vector<CGeschoss*> m_Geschosse;
};

class ZeichnungsUmgebung : public ::testing::Test
{
protected:
    // Runs after all members exist, so it can use the project although that is declared last. It
    // sets both the filter bit and the area flag; the storey bar takes effect only with the two
    // together, and the tests clear them one at a time.
    ZeichnungsUmgebung()
    {
        m_pEG = m_pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.4);
        m_pOG = m_pProjekt->NeuesGeschoss("OG", 2.7, 0.2, 2.5, 2.4);
        m_Umgebung.m_pBlattProjekt = m_pProjekt;
        m_Bereich.SetZeichnung(&m_Zeichnung);
        m_Bereich.SetAnzeigeFilter(CArbeitsZeichnung::FILTER_GESCHOSSE);
        m_Bereich.SetFlags(CArbeitsBereich::BEREICH_GESCHOSS);
    }
    // Hands the new object over to the drawing, which then holds it by reference. The returned
    // pointer is for comparing and stays valid as long as the drawing does.
    CGraphObj* Neu(CGraphObj* pObjekt)
    {
        m_Zeichnung.m_Objekte.push_back(pObjekt);
        return pObjekt;
    }
    // Which of the objects the display list shows, as 0/1 each.
    std::vector<int> Gezeigt(const std::vector<const CGraphObj*>& objekte)
    {
        // The list must be rebuilt first, because the tests change the selection, flags or filter
        // between two calls. Find gives -1 for an object that is not in the list, which becomes 0
        // here.
        m_Zeichnung.ForceGO(&m_Bereich);
        std::vector<int> gezeigt;
        for (const CGraphObj* p : objekte)
            gezeigt.push_back(m_Zeichnung.GetAnzeigeListe().Find(p) != -1);
        return gezeigt;
    }

    CTestUmgebung m_Umgebung;
    CTestBlatt m_Blatt;
    // The number 501 is what the drawing later reports as its view kind.
    CArbeitsBereich m_Bereich{501, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0};
    CTestZeichnung m_Zeichnung;
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CGeschoss* m_pEG = nullptr;
    CGeschoss* m_pOG = nullptr;
};
} // namespace

TEST_F(ZeichnungsUmgebung, ADrawingFindsItsAreaOnlyOnTheActiveSheetAndNotesItsSubjectsThere)
{
    CTestZeichnung andere;
    CArbeitsBereich leer;
    CRefPointer<CHolz> pHolz(new CHolz);
    // The area already shows this drawing, but the active sheet does not list it yet, so the
    // search finds nothing and the view kind is 0.
    EXPECT_EQ(m_Zeichnung.GetBereich(), nullptr);
    EXPECT_EQ(m_Zeichnung.GetAnsichtsArt(), 0);
    m_Zeichnung.MerkeHolz(pHolz);
    EXPECT_EQ(m_Bereich.GetBereichsID().m_Hoelzer.GetSize(), 0);

    // The empty area comes first in the list, so the search has to pass over an area without a
    // drawing.
    m_Umgebung.m_Bereiche = {&leer, &m_Bereich};
    EXPECT_EQ(m_Zeichnung.GetBereich(), &m_Bereich);
    EXPECT_EQ(m_Zeichnung.GetAnsichtsArt(), 501);
    EXPECT_EQ(andere.GetBereich(), nullptr);

    m_Zeichnung.MerkeHolz(pHolz);
    m_Zeichnung.MerkeGeschoss(m_pEG);
    // The drawing notes the member twice, once before its area could be found and once after, and
    // does not merge the two. The area has just the second note: 2 entries against 1.
    EXPECT_EQ(m_Zeichnung.GetBezuege().m_Hoelzer.GetSize(), 2);
    ASSERT_EQ(m_Bereich.GetBereichsID().m_Hoelzer.GetSize(), 1);
    EXPECT_EQ(m_Bereich.GetBereichsID().m_Hoelzer.GetAt(0), pHolz);
    EXPECT_EQ(m_Bereich.GetBereichsID().m_Geschosse.GetAt(0), m_pEG);

    // Resetting clears the notes on both sides, in the drawing and in the area it is shown in.
    m_Zeichnung.ResetGO();
    EXPECT_EQ(m_Zeichnung.GetBezuege().m_Hoelzer.GetSize(), 0);
    EXPECT_EQ(m_Bereich.GetBereichsID().m_Hoelzer.GetSize(), 0);
    EXPECT_EQ(m_Bereich.GetBereichsID().m_Geschosse.GetSize(), 0);
}

TEST_F(ZeichnungsUmgebung, AnActiveAreaFollowsTheChosenStoreyAndLetsGoOfItAndOfTheLinkedDrawing)
{
    m_Umgebung.m_Bereiche = {&m_Bereich};
    m_Umgebung.m_pGewaehlt = m_pOG;
    m_Bereich.SetAktiv(TRUE);
    // Activation copies the chosen storey into the area's ID.
    EXPECT_EQ(m_Bereich.GetBereichsID().m_pGeschoss, m_pOG);

    // The legend beside it refers to the drawing and knows the area's view kind through it.
    CTestZeichnung legende;
    EXPECT_EQ(legende.GetBezugsAnsichtsArt(), 0);
    legende.SetBezugsZeichnung(&m_Zeichnung);
    // The legend is in no area itself. The 501 comes by way of the linked drawing and the area
    // that shows it.
    EXPECT_EQ(legende.GetBezugsAnsichtsArt(), 501);
    m_Zeichnung.SetBezugsZeichnung(&legende);

    m_Bereich.SetAktiv(FALSE);
    EXPECT_EQ(m_Bereich.GetBereichsID().m_pGeschoss, nullptr);
    // Deactivation clears the link of the drawing shown in the area. The link from the legend back
    // to that drawing is untouched, since the legend is not in this area.
    EXPECT_EQ(m_Zeichnung.GetBezugsZeichnung(), nullptr);
    EXPECT_EQ(legende.GetBezugsZeichnung(), &m_Zeichnung);

    // Without BEREICH_GESCHOSS the area keeps its storey.
    m_Bereich.ClearFlags(CArbeitsBereich::BEREICH_GESCHOSS);
    // The chosen storey is still the upper one. Setting the lower one by hand shows that neither
    // activation nor deactivation writes to the ID without the flag.
    m_Bereich.GetBereichsID().m_pGeschoss = m_pEG;
    m_Bereich.SetAktiv(TRUE);
    m_Bereich.SetAktiv(FALSE);
    EXPECT_EQ(m_Bereich.GetBereichsID().m_pGeschoss, m_pEG);
}

TEST_F(ZeichnungsUmgebung, TheStoreyBarKeepsTheSelectedStoreysAndWhateverLayer21Owns)
{
    const CGraphObj* pEG = Neu(new CGeschossObjekt(m_pEG));
    const CGraphObj* pOG = Neu(new CGeschossObjekt(m_pOG));
    // Belongs to the upper storey but lies on the layer for all storeys, so it must stay when only
    // the lower one is selected.
    const CGraphObj* pImmer = Neu(new CGeschossObjekt(m_pOG, CArbeitsZeichnung::kLayerAlleGeschosse));
    // A part of an object of the upper storey counts by its topmost owner.
    CGeschossObjekt* pTeil = new CGeschossObjekt(nullptr);
    CRefPointer<CGeschossObjekt> pOwner(new CGeschossObjekt(m_pOG));
    // The part has no storey of its own, so the filter must climb to the owner to place it. The
    // owner itself is not added to the drawing, so it does not appear in the results.
    pTeil->SetOwner(pOwner);
    Neu(pTeil);
    const std::vector<const CGraphObj*> alle{pEG, pOG, pImmer, pTeil};

    m_Umgebung.m_Gewaehlt = {"EG"};
    // In the order of the list: the lower storey matches, the upper does not, the object on the
    // special layer stays regardless, and the part goes with its owner in the upper storey.
    EXPECT_EQ(Gezeigt(alle), (std::vector<int>{1, 0, 1, 0}));
    m_Umgebung.m_Gewaehlt = {"OG"};
    EXPECT_EQ(Gezeigt(alle), (std::vector<int>{0, 1, 1, 1}));

    // Nothing selected, no storey bar, an area that does not follow the bar, the filter bit clear,
    // or a storey bar that fails: all objects stay.
    m_Umgebung.m_Gewaehlt = {};
    EXPECT_EQ(Gezeigt(alle), (std::vector<int>{1, 1, 1, 1}));
    m_Umgebung.m_Gewaehlt = {"EG"};
    m_Umgebung.m_bLeisteKaputt = TRUE;
    EXPECT_EQ(Gezeigt(alle), (std::vector<int>{1, 1, 1, 1}));
    // Each condition is put back before the next is changed, so every check has a single reason
    // for showing all objects.
    m_Umgebung.m_bLeisteKaputt = FALSE;
    m_Umgebung.m_bGeschossBar = FALSE;
    EXPECT_EQ(Gezeigt(alle), (std::vector<int>{1, 1, 1, 1}));
    m_Umgebung.m_bGeschossBar = TRUE;
    m_Bereich.ClearFlags(CArbeitsBereich::BEREICH_GESCHOSS);
    EXPECT_EQ(Gezeigt(alle), (std::vector<int>{1, 1, 1, 1}));
    m_Bereich.SetFlags(CArbeitsBereich::BEREICH_GESCHOSS);
    m_Bereich.SetAnzeigeFilter(0);
    EXPECT_EQ(Gezeigt(alle), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(ZeichnungsUmgebung, TheStoreyBarReadsTheDocumentsProjectTooWhenItIsAnotherOne)
{
    CRefPointer<CBauvorhaben> pDokument(new CBauvorhaben);
    CGeschoss* pDG = pDokument->NeuesGeschoss("DG", 5.4, 0.2, 2.5, 2.4);
    const CGraphObj* pEG = Neu(new CGeschossObjekt(m_pEG));
    const CGraphObj* pImDokument = Neu(new CGeschossObjekt(pDG));
    m_Umgebung.m_Gewaehlt = {"DG"};
    // The sheet's project has no storey named "DG". The name then matches nothing, which counts
    // like an empty selection and hides nothing.
    EXPECT_EQ(Gezeigt({pEG, pImDokument}), (std::vector<int>{1, 1}))
        << "the sheet's project alone selects none";
    m_Umgebung.m_pDokumentProjekt = pDokument;
    // With the document's project known the name finds its storey, and the filter drops the object
    // of the ground floor.
    EXPECT_EQ(Gezeigt({pEG, pImDokument}), (std::vector<int>{0, 1}));
}

TEST_F(ZeichnungsUmgebung, OnALayoutSectionThePlacedDrawingShowsItsStoredStoreys)
{
    // Takes the storey bar out of play, so what is hidden below is due to the section's stored
    // storeys.
    m_Bereich.ClearFlags(CArbeitsBereich::BEREICH_GESCHOSS);
    const CGraphObj* pEG = Neu(new CGeschossObjekt(m_pEG));
    const CGraphObj* pOG = Neu(new CGeschossObjekt(m_pOG));
    const CGraphObj* pImmer = Neu(new CGeschossObjekt(m_pEG, CArbeitsZeichnung::kLayerAlleGeschosse));
    CTestTeilblatt teilblatt;
    teilblatt.m_Geschosse = {m_pOG};
    m_Bereich.SetTeilblatt(&teilblatt);
    // No drawing is placed yet, so the section returns 0 and no storey list applies.
    EXPECT_EQ(Gezeigt({pEG, pOG, pImmer}), (std::vector<int>{1, 1, 1})) << "not placed in this section";
    teilblatt.m_pPlatziert = &m_Zeichnung;
    // Only the upper storey is stored. The third object belongs to the lower one but stays because
    // of its layer, as with the storey bar.
    EXPECT_EQ(Gezeigt({pEG, pOG, pImmer}), (std::vector<int>{0, 1, 1}));
    m_Bereich.SetAnzeigeFilter(0);
    EXPECT_EQ(Gezeigt({pEG, pOG, pImmer}), (std::vector<int>{1, 1, 1}));
}

TEST_F(ZeichnungsUmgebung, InRenderPictureModeAPictureInTheDisplayListIsAllThatStays)
{
    // With the storey filter off, the hiding below can come from the picture alone.
    m_Bereich.SetAnzeigeFilter(0);
    const CGraphObj* pEG = Neu(new CGeschossObjekt(m_pEG));
    m_Blatt.m_bRenderBild = TRUE;
    EXPECT_EQ(Gezeigt({pEG}), (std::vector<int>{1})) << "without a picture everything stays";
    const CGraphObj* pBild = Neu(new CGOBitmap(1));
    EXPECT_EQ(Gezeigt({pEG, pBild}), (std::vector<int>{0, 1}));
    // The hidden object comes back once the mode ends: it was left out of the display list, not
    // removed from the drawing.
    m_Blatt.m_bRenderBild = FALSE;
    EXPECT_EQ(Gezeigt({pEG, pBild}), (std::vector<int>{1, 1}));
}

TEST_F(ZeichnungsUmgebung, PrintingTheRenderPictureOfTheMainAreaPrintsThePictureOverTheVisibleSheet)
{
    m_Bereich.SetAnzeigeFilter(0);
    m_Bereich.SetFlags(CArbeitsBereich::BEREICH_ZOOM);
    Neu(new CGeschossObjekt(m_pEG));
    // Joining an empty name gives the folder path a trailing separator.
    m_Umgebung.m_Pfad = CString((TestDataFolder("drawings") / "").string().c_str());
    m_Blatt.m_bRenderBild = TRUE;
    CTestDrucker drucker;

    // Not the main area: its objects are printed as ever.
    EXPECT_TRUE(m_Bereich.Paint(&drucker.DC()));
    // No picture path was asked for, which shows that the picture was not even looked up.
    EXPECT_TRUE(m_Umgebung.m_Pfadarten.empty());

    // The main area prints the 3 × 2 picture over the page's width at 100 pixels per inch.
    m_Blatt.m_pHaupt = &m_Bereich;
    // The printer's record already holds the first print, so the comparison starts behind these
    // entries.
    const std::size_t nVorher = drucker.Protokoll().size();
    EXPECT_TRUE(m_Bereich.Paint(&drucker.DC()));
    EXPECT_EQ(m_Umgebung.m_Pfadarten, std::vector<int>{CArbeitsZeichnung::kRenderBildPfad});
    EXPECT_EQ(std::vector<std::string>(drucker.Protokoll().begin() + static_cast<long>(nVorher),
                                       drucker.Protokoll().end()),
              std::vector<std::string>{"image 0,0,1169,779"});

    // With the legend strip shown the picture leaves it free (the page cut to whole pixels has
    // 3936 pixels a metre).
    m_Blatt.m_dBeschriftungsBreite = 0.075;
    m_Bereich.SetLayerFlag(3, CLayer::ZEICHNEN);
    EXPECT_TRUE(m_Bereich.Paint(&drucker.DC()));
    // The strip takes 0.075 × 3936 = 295.2 pixels. Of 1169 that leaves 873.8, cut to 873, and the
    // 3 × 2 picture is then 873 × 2 / 3 = 582 high. Without the strip it was 1169 × 2 / 3 = 779.
    EXPECT_EQ(drucker.Protokoll().back(), "image 0,0,873,582");

    // A missing picture prints nothing in its place.
    m_Umgebung.m_Pfad = CString((TestDataFolder("drawings") / "fehlt").string().c_str());
    const std::size_t nOhne = drucker.Protokoll().size();
    EXPECT_TRUE(m_Bereich.Paint(&drucker.DC()));
    // The objects are not printed as a substitute either, since the record does not grow at all.
    EXPECT_EQ(drucker.Protokoll().size(), nOhne);
}

namespace
{
class CWerteZweiStellen : public CValueSettings
{
public:
    // Two decimals round 4.126 to the 4,13 expected below.
    int GetZahlNachkomma() const override { return 2; }
};
} // namespace

TEST_F(ZeichnungsUmgebung, TheRoughLengthLinesOfTheFirstMember)
{
    const ScopedLanguageLibrary sprache("SpracheE.DLL");
    ASSERT_TRUE(sprache.IsLoaded());
    CWerteZweiStellen stellen;
    const CScopedInstall<const CValueSettings> install(&stellen);
    CRefPointer<CHolz> pHolz(new CHolz);
    CRefPointer<CHolz> pZweites(new CHolz);
    // The second member has a length of its own, so a 9,00 in any line would show that the wrong
    // member was read.
    m_Umgebung.m_Rohlaengen[pZweites] = {9.0};
    CZeichnungLegende legende;
    CString sZeile;

    struct Fall
    {
        std::vector<double> laengen;
        std::vector<std::string> zeilen;
    };
    // No length gives no line, a single one gives no total, and several give one line each plus
    // the sum: 4.0 + 2.5 + 1.25 = 7.75.
    const Fall faelle[] = {
        {{}, {}},
        {{4.126}, {"Rough timber length: 4,13 rn.m"}},
        {{4.0, 2.5, 1.25},
         {"Rough timber length: 4,00 rn.m", "             +2,50 rn.m", "             +1,25 rn.m",
          "Total:      7,75 rn.m"}},
    };
    // The order of these two calls decides which member is the first.
    m_Zeichnung.MerkeHolz(pHolz);
    m_Zeichnung.MerkeHolz(pZweites);
    for (const Fall& fall : faelle)
    {
        m_Umgebung.m_Rohlaengen[pHolz] = fall.laengen;
        // The legend and the drawing are shared by all cases. Without emptying the legend, the
        // lines of the earlier case would be counted again.
        legende.Leeren();
        EXPECT_TRUE(m_Zeichnung.AddRohlaengenLegende(&legende, sZeile));
        std::vector<std::string> zeilen;
        for (const Legende_Text& eintrag : legende.GetEintraege())
            zeilen.push_back(static_cast<LPCTSTR>(eintrag.Text));
        EXPECT_EQ(zeilen, fall.zeilen);
        EXPECT_EQ(legende.GetGruppenAnzahl(1), static_cast<int>(fall.zeilen.size()));
        // An empty case has no last line to compare with, and back() must not be called on an
        // empty vector. In the other cases sZeile holds the line added last, which is the total
        // when there is one.
        if (!fall.zeilen.empty())
        {
            EXPECT_EQ(std::string(static_cast<LPCTSTR>(sZeile)), fall.zeilen.back());
        }
    }

    // No legend, or no member: no line.
    EXPECT_TRUE(m_Zeichnung.AddRohlaengenLegende(nullptr, sZeile));
    // Makes the drawing forget both members, so the legend stays empty although their lengths are
    // still on record.
    m_Zeichnung.ResetGO();
    legende.Leeren();
    EXPECT_TRUE(m_Zeichnung.AddRohlaengenLegende(&legende, sZeile));
    EXPECT_TRUE(legende.GetEintraege().empty());
}
} // namespace zeichnungs_umgebung_test

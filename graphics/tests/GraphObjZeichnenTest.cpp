/*
 * Checks the drawing side of CGraphObj: which pen record an object draws with, how that pen is put
 * into a device context and taken out again, and how rectangles, pick range, coordinate kinds and
 * OpenGL data behave. The fixture installs its own pen table, so GetStiftDaten and SelectStift
 * work on known colours and widths. The selected pen is state shared by the whole program:
 * SelectStift sets it, ResetStift clears it, and a CStiftFolge keeps the context's pen across
 * several objects. Tests of COGLDaten alone follow at the end.
 */
#include "core/GraphObjArray.h"
#include "geometry/Rect2D.h"
#include "graphics/OGLDaten.h"
#include "graphics/pens/PenTable.h"
#include "graphics/pens/Stift.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "platform/gdi/DC.h"
#include "platform/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
// A pen table of its own for each test, with distinct colours and widths.
class GraphObjZeichnen : public ::testing::Test
{
protected:
    // Fills the table before installing it, so objects meet finished records only. The former
    // table is kept for the destructor.
    GraphObjZeichnen()
    {
        m_Tabelle.LoadStifte(false, {});
        for (int nStift = 0; nStift < CStiftTabelle::kCount; ++nStift)
        {
            StiftDaten& daten = m_Tabelle.GetStiftDaten(nStift);
            // The pen number goes into the blue byte and makes the colours distinct: pen 3 becomes
            // 0x030042, pen 12 becomes 0x0C0042.
            daten.Farbe = static_cast<COLORREF>(0x010000 * nStift + 0x42);
            daten.Stiftbreite = 1;
            daten.Bezeichnung.Format("Pen %d", nStift);
        }
        m_pVorher = CStiftTabelle::Install(&m_Tabelle);
    }
    // Runs before the members are destroyed, so the program never points to a table that is gone.
    ~GraphObjZeichnen() override { CStiftTabelle::Install(m_pVorher); }

    // Returns the record an object would draw with, as a copy. Nothing is selected into a context,
    // so it can be called between selections.
    StiftDaten Gezeichnet(const CGraphObj& objekt) const
    {
        StiftDaten daten;
        objekt.GetStiftDaten(daten);
        return daten;
    }

    CStiftTabelle m_Tabelle{[](UINT) { return CString(); }};
    CStiftTabelle* m_pVorher;
};

// A square of the given size at a corner, as its own rectangle.
class CQuadrat : public CGraphObj
{
public:
    CQuadrat(double x, double y, double dSeite) : m_Rect(x, y, x + dSeite, y + dSeite) {}
    BOOL GetRect(const CZeichenBereich*, CRect2D* pRect) override
    {
        *pRect = m_Rect;
        return TRUE;
    }
    CRect2D m_Rect;
};

// Has no rectangle of its own: CGraphObj's GetRect has to work it out from the two parts
// BuildGOArray supplies. Both parts must be set before the rectangle is asked for.
class CZweiQuadrate : public CGraphObj
{
public:
    BOOL BuildGOArray(const CZeichenBereich*, CGraphObjArray* pArray) const override
    {
        pArray->Add(m_pA);
        pArray->Add(m_pB);
        return TRUE;
    }
    CRefPointer<CQuadrat> m_pA, m_pB;
};
} // namespace

TEST_F(GraphObjZeichnen, HighlightsChooseTheirPenRecordsAndLeaveTheTableAlone)
{
    struct Case
    {
        const char* what;
        DWORD dwEigen, dwOwner;
        WORD wTabellenStift;
        int nBreite;
    };
    // Status bits of the object and its owner work together. In the first row the object brings
    // 0x4 and the owner 0x1, and the pair leads to pen 60, while 0x4 alone gives 58 and 0x1 alone
    // 59. The three are drawn with width 2 although the table says 1; locked objects take pen 61
    // at its own width.
    const Case cases[] = {
        {"selected and pre-selected", 0x80 | 0x4, 0x80 | 0x1, 60, 2},
        {"pre-selected", 0x84, 0x80, 58, 2},
        {"selected through the owner", 0x80, 0x81, 59, 2},
        {"locked", 0x80, 0x82, 61, 1},
        {"plain", 0x80, 0x80, 12, 1},
    };
    for (const Case& c : cases)
    {
        CRefPointer<CGraphObj> pOwner = new CGraphObj;
        pOwner->SetStift(12);
        pOwner->SetStatus(c.dwOwner);
        // The child gets no pen of its own, so in the plain case it draws with pen 12 of its
        // owner.
        CRefPointer<CGraphObj> pKind = new CGraphObj(pOwner, c.dwEigen, 0);
        const StiftDaten daten = Gezeichnet(*pKind);
        EXPECT_EQ(daten.Farbe, m_Tabelle.GetStiftDaten(c.wTabellenStift).Farbe) << c.what;
        EXPECT_EQ(daten.Bezeichnung, m_Tabelle.GetStiftDaten(c.wTabellenStift).Bezeichnung) << c.what;
        EXPECT_EQ(daten.Stiftbreite, c.nBreite) << c.what;
    }
    for (int nStift : {58, 59, 60})
        EXPECT_EQ(m_Tabelle.GetStiftDaten(nStift).Stiftbreite, 1) << "drawing writes nothing into pen " << nStift;
}

TEST_F(GraphObjZeichnen, OwnColourDeselectionAndWhiteChangeTheCopyOnly)
{
    CRefPointer<CGraphObj> pObjekt = new CGraphObj;
    // This pen number stands for no table entry of its own: the record is a copy of entry 0 with
    // the colour taken from the object's m_Farbe.
    pObjekt->SetStift(CGraphObjDaten::kEigeneFarbe);
    pObjekt->GetGraphObjDaten()->m_Farbe = 0x0000FF;
    StiftDaten daten = Gezeichnet(*pObjekt);
    EXPECT_EQ(daten.Farbe, 0x0000FFu);
    EXPECT_EQ(daten.Bezeichnung, m_Tabelle.GetStiftDaten(0).Bezeichnung) << "record 0 in the own colour";

    // Deselection wins over the own colour, which is still set, and replaces name and width as
    // well.
    pObjekt->SetStatusBit(CGraphObjDaten::GO_ABWAHL);
    daten = Gezeichnet(*pObjekt);
    EXPECT_EQ(daten.Farbe, 0xFFFFFFu);
    EXPECT_EQ(daten.Bezeichnung, "Abwahl");
    EXPECT_EQ(daten.Stiftbreite, 2);

    // SetStatus replaces the whole status and so clears the deselection bit, which would otherwise
    // hide the effect of white.
    pObjekt->SetStatus(0x80 | CGraphObjDaten::GO_WEISS);
    pObjekt->SetStift(5);
    daten = Gezeichnet(*pObjekt);
    EXPECT_EQ(daten.Farbe, 0xFFFFFFu);
    EXPECT_EQ(daten.Bezeichnung, "Pen 5") << "white keeps its own pen";
}

TEST_F(GraphObjZeichnen, OnePenIsCurrentForTheWholeProgram)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CRefPointer<CGraphObj> pErstes = new CGraphObj, pZweites = new CGraphObj;
    pErstes->SetStift(3);
    pZweites->SetStift(4);
    // With FALSE as the second argument nothing is selected and no current pen comes about.
    EXPECT_FALSE(pErstes->SelectStift(&dc, FALSE));
    EXPECT_EQ(CGraphObj::GetAktStift(), nullptr);

    // A colour that no pen of the table has, so its return after ResetStift can be told from a
    // leftover pen colour.
    dc.SetTextColor(0x123456);
    ASSERT_TRUE(pErstes->SelectStift(&dc, TRUE));
    CStift* pAktuell = CGraphObj::GetAktStift();
    ASSERT_NE(pAktuell, nullptr);
    EXPECT_EQ(dc.GetTextColor(), m_Tabelle.GetStiftDaten(3).Farbe);
    EXPECT_EQ(CGraphObj::GetAktStiftFarbe(&dc), m_Tabelle.GetStiftDaten(3).Farbe);

    // The call succeeds although pen 4 is not taken. While a pen is current, pen and text colour
    // stay those of the first object until ResetStift.
    EXPECT_TRUE(pZweites->SelectStift(&dc, TRUE));
    EXPECT_EQ(CGraphObj::GetAktStift(), pAktuell) << "a second selection changes nothing";
    EXPECT_EQ(dc.GetTextColor(), m_Tabelle.GetStiftDaten(3).Farbe);

    // The second object takes back what the first one selected, because the current pen belongs to
    // the program and not to the object.
    pZweites->ResetStift(&dc);
    EXPECT_EQ(CGraphObj::GetAktStift(), nullptr);
    EXPECT_EQ(dc.GetTextColor(), 0x123456u);
    pZweites->ResetStift(&dc);
    EXPECT_EQ(dc.GetTextColor(), 0x123456u) << "without a current pen nothing happens";
}

// In a run of objects a pen stays selected from one object to the next and changes only with the
// record; the text colour comes back after each object, the context's pen before after the run.
// Outside a run each object gives the pen back.
TEST_F(GraphObjZeichnen, InARunOfObjectsAPenIsSelectedOnlyWhenItChanges)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CPen* pVorher = dc.GetCurrentPen();
    dc.SetTextColor(0x123456);
    CRefPointer<CGraphObj> pErstes = new CGraphObj, pGleiches = new CGraphObj, pAnderes = new CGraphObj;
    pErstes->SetStift(3);
    pGleiches->SetStift(3);
    pAnderes->SetStift(4);
    // Asks GDI for the colour of the pen itself, which is independent of the text colour that is
    // restored after each object.
    const auto farbe = [](CPen* pStift)
    {
        LOGPEN stift{};
        pStift->GetLogPen(&stift);
        return stift.lopnColor;
    };
    // The pen the object drew with, after the object.
    const auto zeichne = [&](const CGraphObj& objekt)
    {
        EXPECT_TRUE(objekt.SelectStift(&dc, TRUE));
        // Taken before ResetStift, since outside a run the context holds the earlier pen again
        // afterwards.
        CPen* pStift = dc.GetCurrentPen();
        objekt.ResetStift(&dc);
        EXPECT_EQ(dc.GetTextColor(), 0x123456u);
        return pStift;
    };
    {
        // The run lasts as long as this block; its end is what gives the context's pen back.
        const CStiftFolge folge(&dc);
        CPen* pStift = zeichne(*pErstes);
        EXPECT_EQ(dc.GetCurrentPen(), pStift) << "the pen stays between the objects";
        EXPECT_EQ(zeichne(*pGleiches), pStift) << "and serves the next of the same record";
        EXPECT_EQ(farbe(zeichne(*pAnderes)), m_Tabelle.GetStiftDaten(4).Farbe)
            << "another record, another pen";
    }
    EXPECT_EQ(dc.GetCurrentPen(), pVorher) << "the run's end gives the pen before back";
    EXPECT_EQ(farbe(zeichne(*pErstes)), m_Tabelle.GetStiftDaten(3).Farbe);
    EXPECT_EQ(dc.GetCurrentPen(), pVorher) << "outside a run each object gives it back";
}

// Whatever came before, an object draws with a pen of exactly its own record: the objects differ
// from the first in one field of the record each, or in none through another way to it.
TEST_F(GraphObjZeichnen, InARunEachObjectDrawsWithAPenOfItsOwnRecord)
{
    // Its line style comes from the object and not from the table, so it differs from pen 3
    // although it uses pen 3.
    class CEigenerStil : public CGraphObj
    {
        std::optional<int> GetEigenerLinienStil() const override { return 101; }
    };
    // Makes entry nStift a copy of pen 3 and then applies one change. The copy has to come first,
    // or it would overwrite the change. Entry 11 gets no change and is the same record under
    // another number.
    const auto tabellenStift = [&](int nStift, const auto& aendere)
    {
        m_Tabelle.SetStiftDaten(nStift, m_Tabelle.GetStiftDaten(3));
        aendere(m_Tabelle.GetStiftDaten(nStift));
        return nStift;
    };
    const int nGleich = tabellenStift(11, [](StiftDaten&) {});
    const int nName = tabellenStift(6, [](StiftDaten& d) { d.Bezeichnung = "anders"; });
    const int nTextur = tabellenStift(7, [](StiftDaten& d) { d.Texturpfad = "holz.bmp"; });
    const int nFaktor = tabellenStift(8, [](StiftDaten& d) { d.Faktor = 0.5; });
    const int nDruck = tabellenStift(9, [](StiftDaten& d) { d.Druckstiftbreite = 4; });
    const int nDeckung = tabellenStift(10, [](StiftDaten& d) { d.Transparenz = 30; });
    const int nStil = tabellenStift(12, [](StiftDaten& d) { d.Style = 1; });
    const int nBreite = tabellenStift(13, [](StiftDaten& d) { d.Stiftbreite = 3; });

    std::vector<CRefPointer<CGraphObj>> objekte;
    // Sets pen and status and keeps a reference in the vector, so the objects live until all pairs
    // are drawn. The returned pointer allows further settings.
    const auto objekt = [&](CGraphObj* pObjekt, int nStift, DWORD dwStatus = 0x80)
    {
        pObjekt->SetStift(static_cast<WORD>(nStift));
        pObjekt->SetStatus(dwStatus);
        objekte.emplace_back(pObjekt);
        return pObjekt;
    };
    const auto eigeneFarbe = [&](COLORREF farbe)
    { objekt(new CGraphObj, CGraphObjDaten::kEigeneFarbe)->GetGraphObjDaten()->m_Farbe = farbe; };
    for (int nStift : {3, 3, nGleich, 4, nName, nTextur, nFaktor, nDruck, nDeckung, nStil, nBreite, 0})
        objekt(new CGraphObj, nStift);
    // Twice the same own colour, then one equal to the colour of entry 0. The last leads to the
    // same record as a plain object with pen 0, by another way.
    eigeneFarbe(0x0000FF);
    eigeneFarbe(0x0000FF);
    eigeneFarbe(m_Tabelle.GetStiftDaten(0).Farbe);
    // Single highlights and the pair 0x5 of selected and pre-selected, on top of pen 3.
    for (DWORD dwHervorhebung : {0x1u, 0x4u, 0x5u, 0x8u, 0x2u, 0x10u})
        objekt(new CGraphObj, 3, 0x80 | dwHervorhebung);
    objekt(new CEigenerStil, 3);
    // Here the deselection reaches the object only through its owner.
    CRefPointer<CGraphObj> pOwner = new CGraphObj;
    pOwner->SetStatus(0x80 | CGraphObjDaten::GO_ABWAHL);
    objekt(new CGraphObj, 3)->SetOwner(pOwner);

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const auto zeichne = [&](const CGraphObj& o)
    {
        // The pen is selected first and the expected record fetched afterwards, which is possible
        // because GetStiftDaten fills a copy.
        ASSERT_TRUE(o.SelectStift(&dc, TRUE));
        const StiftDaten erwartet = Gezeichnet(o);
        ASSERT_NE(CGraphObj::GetAktStift(), nullptr);
        EXPECT_TRUE(CGraphObj::GetAktStift()->GetDaten() == erwartet) << erwartet.Bezeichnung;
        EXPECT_EQ(dc.GetTextColor(), erwartet.Farbe) << erwartet.Bezeichnung;
        // Needed before the next object: a pen that is still current would make its selection
        // change nothing.
        o.ResetStift(&dc);
    };
    // Goes through each ordered pair, an object after itself included; with 23 objects these are
    // 529. A fresh run for each pair makes sure that the second object meets just the pen of the
    // first.
    for (std::size_t i = 0; i < objekte.size(); ++i)
        for (std::size_t j = 0; j < objekte.size(); ++j)
        {
            SCOPED_TRACE(testing::Message() << "object " << j << " after object " << i);
            const CStiftFolge folge(&dc);
            zeichne(*objekte[i]);
            zeichne(*objekte[j]);
        }
}

TEST_F(GraphObjZeichnen, BoundingRectanglesLeaveOutFarObjectsAndHiddenOnes)
{
    CTestArbeitsBereich bereich;
    CRefPointer<CZweiQuadrate> pGanzes = new CZweiQuadrate;
    // The squares cover (0, 0) to (1, 1) and (2, 3) to (3, 4); together they give (0, 0) to (3,
    // 4).
    pGanzes->m_pA = new CQuadrat(0.0, 0.0, 1.0);
    pGanzes->m_pB = new CQuadrat(2.0, 3.0, 1.0);
    CRect2D rect;
    ASSERT_TRUE(pGanzes->GetRect(&bereich, &rect));
    EXPECT_EQ(rect.GetMin(), CPunkt2D(0.0, 0.0));
    EXPECT_EQ(rect.GetMax(), CPunkt2D(3.0, 4.0));

    pGanzes->m_pB = new CQuadrat(300.0, 0.0, 1.0);
    ASSERT_TRUE(pGanzes->GetRect(&bereich, &rect));
    EXPECT_EQ(rect.GetMax(), CPunkt2D(1.0, 1.0)) << "an object 300 units off keeps the first rectangle";

    // This one starts at the same corner, so its size and not its distance keeps it out. FALSE
    // tells that the rectangle was not changed.
    pGanzes->m_pB = new CQuadrat(0.0, 0.0, 250.0);
    EXPECT_FALSE(pGanzes->m_pB->ErweitereRect(&bereich, &rect)) << "a rectangle of 250 adds nothing";

    pGanzes->m_pB = new CQuadrat(2.0, 3.0, 1.0);
    // The hiding bit sits on the owner, so the part needs the link to it. Being listed in
    // BuildGOArray alone does not make that link.
    pGanzes->m_pB->SetOwner(pGanzes);
    pGanzes->SetStatusBit(CGraphObjDaten::GO_OHNE_RECHTECK);
    CRect2D leer;
    EXPECT_FALSE(pGanzes->m_pB->ErweitereRect(&bereich, &leer)) << "bit 0x800 on the owner";
    EXPECT_TRUE(leer.IsLeer());
}

TEST_F(GraphObjZeichnen, PickRangeIsBelowTwentyPixels)
{
    CTestArbeitsBereich bereich;
    EXPECT_TRUE(CGraphObj::IstImPickAbstand(&bereich, 0.019));
    // The limit itself is already out of range.
    EXPECT_FALSE(CGraphObj::IstImPickAbstand(&bereich, 0.020));

    // Throws when the length is converted to pixels. The distance of 0.001 would be well in range,
    // so FALSE can only come from the failure, and the exception does not reach the caller.
    class CFehlerBereich : public CTestArbeitsBereich
    {
        double GetPixelLaenge(CDC*, double) const override { throw std::runtime_error("no window"); }
    } fehler;
    EXPECT_FALSE(CGraphObj::IstImPickAbstand(&fehler, 0.001)) << "a failure is out of range";
}

TEST_F(GraphObjZeichnen, PositionsFollowTheCoordinateKind)
{
    CTestArbeitsBereich bereich;
    struct Case
    {
        int nArt;
        CPunkt2D bereichsPunkt, blattPunkt;
    };
    // With the area's scale of 100, the input (2, 3) shows the way each kind takes: a drawing
    // point is divided by 100 for the sheet, a sheet point multiplied by 100 for the area. An
    // unknown kind gives (0, 0) and leaves no old value in the point.
    const Case cases[] = {
        {0, {2.0, 3.0}, {0.05, 0.06}},      // model: projected; the sheet point from the model point
        {1, {2.0, 3.0}, {0.02, 0.03}},      // drawing
        {2, {200.0, 300.0}, {2.0, 3.0}},    // sheet
        {3, {0.02, 0.03}, {0.0002, 0.0003}}, // device pixels
        {7, {0.0, 0.0}, {0.0, 0.0}},        // unknown
    };
    for (const Case& c : cases)
    {
        CRefPointer<CGraphObj> pObjekt = new CGraphObj(nullptr, 0x80, c.nArt);
        CPunkt2D punkt;
        pObjekt->GetBereichsPunkt(&punkt, &bereich, 2.0, 3.0, nullptr);
        EXPECT_NEAR(punkt.x, c.bereichsPunkt.x, 1e-12) << c.nArt;
        EXPECT_NEAR(punkt.y, c.bereichsPunkt.y, 1e-12) << c.nArt;
        // The model point (5, 6) differs from the pair (2, 3), which shows that only kind 0 reads
        // it: 5 / 100 = 0.05.
        pObjekt->GetBlattPunkt(&punkt, &bereich, CPunkt(5.0, 6.0, 0.0), 2.0, 3.0, nullptr);
        EXPECT_NEAR(punkt.x, c.blattPunkt.x, 1e-12) << c.nArt;
        EXPECT_NEAR(punkt.y, c.blattPunkt.y, 1e-12) << c.nArt;
    }
}

TEST_F(GraphObjZeichnen, AnObjectIsInTheAreaItWasMadeFor)
{
    CTestArbeitsBereich bereich;
    bereich.m_nTag = 4;
    CRefPointer<CGraphObj> pObjekt = new CGraphObj;
    // A new object does not have the area's tag 4. It belongs to the area once the tags are equal,
    // and to no area when none is given.
    EXPECT_FALSE(pObjekt->IstImBereich(&bereich));
    pObjekt->GetGraphObjDaten()->m_Tag = 4;
    EXPECT_TRUE(pObjekt->IstImBereich(&bereich));
    EXPECT_FALSE(pObjekt->IstImBereich(nullptr));
}

TEST_F(GraphObjZeichnen, OpenGlDataIsMadeOnDemandAndCopiedFromASource)
{
    // Must be set before the record is built from pen 9, since the constructor reads the table.
    // The transparency is a percentage there and a fraction in the OpenGL data: 40 becomes 0.4.
    m_Tabelle.GetStiftDaten(9).Faktor = 2.5;
    m_Tabelle.GetStiftDaten(9).Transparenz = 40;
    const COGLDaten vomStift(9);
    EXPECT_EQ(static_cast<double>(vomStift.m_SkalierungA), 2.5);
    EXPECT_FLOAT_EQ(vomStift.m_Transparenz, 0.4F);
    EXPECT_EQ(vomStift.m_TexturNummer, 9);

    CRefPointer<CGraphObj> pObjekt = new CGraphObj;
    // Asking this way creates nothing, so it tells whether an object has data at all. GetOGLDaten
    // creates the record on first use.
    EXPECT_EQ(pObjekt->GetOGLDatenOhneAnlegen(), nullptr);
    COGLDaten* pDaten = pObjekt->GetOGLDaten();
    ASSERT_NE(pDaten, nullptr);
    EXPECT_EQ(pDaten->m_Transparenz, -1.0F) << "a default record is not used for textures";
    // The values are copied into the existing record. Pointers fetched before stay valid, and the
    // source remains the caller's.
    pObjekt->SetOGLDaten(&vomStift);
    EXPECT_EQ(pObjekt->GetOGLDaten(), pDaten) << "copied into the record it has";
    EXPECT_EQ(pDaten->m_TexturNummer, 9);
}

TEST(OGLDatenTest, TheEndGrainPictureReplacesTheExtension)
{
    COGLDaten daten;
    // The result ends in .bmp even for a .jpg. A name that is nothing but the extension has no
    // stem to add to and stays as it is.
    for (const auto& [pfad, kopf] : {std::pair{"holz1.bmp", "holz1_kopf.bmp"}, std::pair{".bmp", ".bmp"},
                                     std::pair{"", ""}, std::pair{"a.jpg", "a_kopf.bmp"}})
    {
        daten.m_Texturpfad = pfad;
        EXPECT_EQ(daten.GetKopfTexturName(), kopf) << pfad;
    }
}

TEST(OGLDatenTest, TheStreamKeepsEveryFieldAndRefusesEveryTruncation)
{
    COGLDaten daten;
    // The numbers here have exact binary forms, so the values read back can be compared without a
    // tolerance.
    daten.SetSkalierungA(Zahl(1.5));
    daten.SetSkalierungB(Zahl(0.25));
    daten.m_Ursprung = CPunkt(1.0, 2.0, 3.0);
    daten.m_Texturpfad = "Texturen\\Fichte.bmp";
    daten.m_Transparenz = 0.5F;
    daten.m_TexturNummer = 17;
    daten.m_Strecken = 1;
    const std::string bytes = StoredBytes([&](CArchive& ar) { daten.Serialize(ar); });

    COGLDaten gelesen;
    LoadBytes(bytes, [&](CArchive& ar) { gelesen.Serialize(ar); });
    EXPECT_EQ(static_cast<double>(gelesen.m_SkalierungA), 1.5);
    EXPECT_EQ(static_cast<double>(gelesen.m_SkalierungB), 0.25);
    EXPECT_EQ(gelesen.m_Ursprung.z, 3.0);
    EXPECT_EQ(gelesen.m_Texturpfad, "Texturen\\Fichte.bmp");
    EXPECT_EQ(gelesen.m_Transparenz, 0.5F);
    EXPECT_EQ(gelesen.m_TexturNummer, 17);
    EXPECT_EQ(gelesen.m_Strecken, 1);

    std::string andereVersion = bytes;
    // The stream begins with the version; another number there is refused as a wrong schema.
    andereVersion[0] = 2;
    EXPECT_EQ(LoadCause(andereVersion, [&](CArchive& ar) { gelesen.Serialize(ar); }), CArchiveException::badSchema);
    // No shorter stream may load, from no bytes up to one byte short. The cause is left open, as
    // it depends on where the cut falls.
    for (std::size_t nLaenge = 0; nLaenge < bytes.size(); ++nLaenge)
    {
        COGLDaten teil;
        EXPECT_NE(LoadCause(bytes.substr(0, nLaenge), [&](CArchive& ar) { teil.Serialize(ar); }),
                  CArchiveException::none)
            << nLaenge;
    }
}

// Opening shapes: a segment's displacement in its own form, the kinds built closed with their
// defaults, closing, the mirrored right half, numbers by name, the lines, equality, and the stored
// form against a golden record with its older forms and every truncation.
#include "model/openings/FormArten.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektVersion.h"
#include "platform/tests/LanguageLibrary.h"

#include "core/GraphObjArray.h"
#include "core/store/DBHeader.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// The kinds name their numbers in the running language; shapes are stored in the form of this
// program's files, whose headers hold its version.
class FormTest : public ::testing::Test
{
protected:
    // The members are already built when this body runs, so the language is loaded and the project
    // version can be set. It is taken from a header prepared for reading; a test on older files
    // sets another one afterwards.
    FormTest()
    {
        CDBHeader kopf;
        kopf.InitForRead();
        m_Version.SetProjektVersion(kopf.GetVersionNumber());
    }

    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Version;
};

::testing::AssertionResult Bei(const CPunkt& p, double x, double y)
{
    // The distance counts z as well, so a point lifted out of the drawing plane fails too. On
    // failure the message shows the point that was found.
    if (p.Abstand(CPunkt(x, y, 0.0)) < 1e-12)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

// The end of the last edge, or the origin when there is none. A closed shape and one without edges
// therefore give the same point, so tests of closing must know that edges exist. Arcs give no edge
// and are passed over.
CPunkt Ende(const CForm& form)
{
    std::vector<CKante> kanten;
    form.ErzeugeKanten(kanten);
    return kanten.empty() ? CPunkt(0, 0, 0) : *kanten.back().GetEndPunkt();
}

// A missing name is reported as a failure but does not stop the test; the caller then goes on with
// the default value.
double Wert(const CForm& form, const CString& strName)
{
    Double wert;
    EXPECT_TRUE(form.GetWert(wert, strName)) << strName.GetString();
    return wert;
}

// A shape of plain segments named as given, each set to its displacement.
CRefPointer<CForm> Kette(std::initializer_list<std::pair<double, double>> schritte)
{
    CRefPointer<CForm> pForm(new CForm);
    int i = 0;
    // Each segment gets its own pair of names, x0 and y0, then x1 and y1, because SetWert changes
    // every number of a name. The counter rises with the second name, so the two must be formatted
    // in this order.
    for (const auto& [dx, dy] : schritte)
    {
        CString x, y;
        x.Format("x%d", i);
        y.Format("y%d", i++);
        pForm->AddVektor(x, y, false, Double(1.0));
        pForm->SetWert(x, Double(dx));
        pForm->SetWert(y, Double(dy));
    }
    return pForm;
}

// A number as its segment stores it: its version (unless bVersion is false), the value, the name
// and three clear flags.
void Zahl(CArchive& ar, double d, const char* pszName, bool bVersion = true)
{
    if (bVersion)
        ar << DWORD(1);
    ar << Double(d) << CString(pszName) << DWORD(0) << DWORD(0) << DWORD(0);
}

// A Cartesian segment of factor 1 as its item kind and record of version 2.
void Vektor(CArchive& ar, double dx, double dy)
{
    // Three headers in a row: the item kind in four bytes, then the item's version and the
    // segment's version in two bytes each. The test on refused versions relies on these offsets 0,
    // 4 and 6.
    ar << DWORD(0) << WORD(1) << WORD(2);
    Zahl(ar, dx, "x");
    Zahl(ar, dy, "y");
    ar << DWORD(0) << Double(1.0);
}

// An arc holds no numbers: its kind 1 and two version words are the whole item, 8 bytes.
void Bogen(CArchive& ar)
{
    ar << DWORD(1) << WORD(1) << WORD(1);
}

// A plain shape written item by item as its stored form lays it out: active, input mode 0.
Bytes FormAus(DWORD nItems, const std::function<void(CArchive&)>& items)
{
    return AlteFassung<CForm, CRefObject>(1,
                                          [&](CArchive& ar)
                                          {
                                              // The count is written as given and not compared
                                              // with what items writes. A caller must pass the
                                              // number of items its function really stores, or the
                                              // words after them are read as the wrong fields.
                                              ar << nItems;
                                              items(ar);
                                              ar << DWORD(0) << DWORD(1);
                                          });
}

TEST_F(FormTest, ADisplacementIsStoredInTheVectorsOwnFormDividedByItsFactor)
{
    // The stored pair is the given displacement divided by the factor. For (-1, -1) as a polar
    // vector, factor 1 gives √2 at 5π/4; factor -1 turns it into (1, 1), so the length stays √2
    // and the angle becomes π/4. A factor of 0 cannot be divided by and stores 0 and 0.
    struct Fall
    {
        bool bPolar;
        double dFaktor, dx, dy;
        // States how the displacement is given, apart from how the vector stores it. The case 2 at
        // π/2 is the Cartesian (0, 2), and a Cartesian vector of factor 2 stores it as (0, 1).
        bool bPolarGegeben;
        double dErste, dZweite;
    } faelle[] = {
        {false, 0.0, 2.0, 3.0, false, 0.0, 0.0},
        {true, 0.0, 2.0, 3.0, false, 0.0, 0.0},
        {true, 1.0, -1.0, -1.0, false, std::sqrt(2.0), 5.0 * kPi / 4.0},
        {true, -1.0, -1.0, -1.0, false, std::sqrt(2.0), kPi / 4.0},
        {false, -1.0, 2.0, 3.0, false, -2.0, -3.0},
        {false, 2.0, 2.0, kPi / 2.0, true, 0.0, 1.0},
        {true, 1.0, 0.0, 0.0, false, 0.0, 0.0},
    };
    for (const Fall& fall : faelle)
    {
        CFormVektor v("a", "b", fall.bPolar, Double(fall.dFaktor), false, false);
        v.SetKomponenten(fall.dx, fall.dy, fall.bPolarGegeben);
        EXPECT_NEAR(v.m_Komponenten[0].m_Wert, fall.dErste, 1e-12) << fall.dFaktor << " " << fall.dx;
        EXPECT_NEAR(v.m_Komponenten[1].m_Wert, fall.dZweite, 1e-12) << fall.dFaktor << " " << fall.dx;
        // Reading back multiplies by the factor again and gives Cartesian numbers. With factor 0
        // the displacement is lost, and a polar input would not compare with dx and dy, so both
        // cases are left out.
        if (!IsZero(fall.dFaktor) && !fall.bPolarGegeben)
        {
            double dx = 0.0, dy = 0.0;
            v.GetKomponenten(dx, dy);
            EXPECT_NEAR(dx, fall.dx, 1e-12);
            EXPECT_NEAR(dy, fall.dy, 1e-12);
        }
    }
}

TEST_F(FormTest, EveryNewKindRunsBackToTheOriginWithItsDefaults)
{
    struct Fall
    {
        CRefPointer<CForm> pForm;
        int nSegmente;
        double dBreite, dHoehe;
        // The rectangle has no input mode and reports -1; the other three start in mode 0.
        int nEingabeart;
    } faelle[] = {
        {CRefPointer<CForm>(new CRechteck(true)), 4, 1.0, 1.0, -1},
        {CRefPointer<CForm>(new CDreieck(true)), 3, 1.0, 1.0, 0},
        {CRefPointer<CForm>(new CViereck(true)), 4, 2.0, 3.0, 0},
        {CRefPointer<CForm>(new CFuenfeck(true)), 5, 3.0, 2.0, 0},
    };
    for (const Fall& fall : faelle)
    {
        const char* pszArt = fall.pForm->GetRuntimeClass()->m_lpszClassName;
        std::vector<CKante> kanten;
        fall.pForm->ErzeugeKanten(kanten);
        // The count is checked first, because Ende gives the origin for a shape without edges and
        // would let it pass as closed.
        ASSERT_EQ(static_cast<int>(kanten.size()), fall.nSegmente) << pszArt;
        EXPECT_TRUE(Bei(Ende(*fall.pForm), 0, 0)) << pszArt << " is closed";
        Double breite, hoehe;
        fall.pForm->GetAusdehnung(breite, hoehe);
        EXPECT_NEAR(breite, fall.dBreite, 1e-12) << pszArt;
        EXPECT_NEAR(hoehe, fall.dHoehe, 1e-12) << pszArt;
        EXPECT_EQ(fall.pForm->GetEingabeart(), fall.nEingabeart) << pszArt;
        // Empty shapes, as the archive makes them to read into, have no segments.
        const CRefPointer<CForm> pLeer(static_cast<CForm*>(fall.pForm->GetRuntimeClass()->CreateObject()));
        // An object made by its runtime class must stay empty, since reading adds the stored
        // segments to it. The defaults come only with the constructor that takes true.
        EXPECT_EQ(pLeer->GetAnzahl(), 0) << pszArt;
        EXPECT_EQ(pLeer->GetEingabeart(), -1) << pszArt;
    }

    const CViereck viereck(true);
    // Both numbers are derived from the given ones. Over the width of 2 a top edge of length 2√2
    // rises by 2, up to the great height of 3.
    EXPECT_DOUBLE_EQ(Wert(viereck, viereck.GetName(CViereck::kGrosseHoehe)), 3.0);
    EXPECT_DOUBLE_EQ(Wert(viereck, viereck.GetName(CViereck::kLaengeOben)), 2.0 * std::sqrt(2.0));
    // Given numbers are open to input; the derived ones are computed and the top's length hidden.
    CViereck kopie(viereck);
    // Works on a copy, because the collected pointers lead into the shape itself and allow
    // changes, while the original is const. They are valid only as long as the copy lives.
    std::vector<CValueEx*> werte;
    kopie.SammleWerte(werte);
    // Every number is checked, also those without a flag: a flag set on one number too many fails
    // just like a missing one.
    for (const CValueEx* pWert : werte)
    {
        const bool bAbgeleitet = pWert->m_strName == viereck.GetName(CViereck::kGrosseHoehe) ||
                                 pWert->m_strName == viereck.GetName(CViereck::kLaengeOben);
        EXPECT_EQ(pWert->m_bBerechnet, bAbgeleitet) << pWert->m_strName.GetString();
        EXPECT_EQ(pWert->m_bVerborgen, pWert->m_strName == viereck.GetName(CViereck::kLaengeOben));
        EXPECT_EQ(pWert->m_bWinkel, pWert->m_strName == viereck.GetName(CViereck::kWinkelOben));
    }

    const CDreieck dreieck(true);
    // The names come from the language library. Without it the comparison with the English word
    // would say nothing about the triangle.
    ASSERT_TRUE(m_Sprache.IsLoaded());
    EXPECT_STREQ(dreieck.GetName(CDreieck::kBreite).GetString(), "Width");
    std::vector<CKante> kanten;
    dreieck.ErzeugeKanten(kanten);
    // The outline runs from the origin to (1, 0), up to (1, 1), and back along the hypotenuse.
    EXPECT_TRUE(Bei(*kanten[0].GetEndPunkt(), 1, 0));
    EXPECT_TRUE(Bei(*kanten[1].GetEndPunkt(), 1, 1));
    EXPECT_TRUE(dreieck.IstWinkelWert(dreieck.GetName(CDreieck::kWinkel)));
    EXPECT_FALSE(dreieck.IstWinkelWert(dreieck.GetName(CDreieck::kLaenge)));
}

TEST_F(FormTest, TheRectanglesSizeSetsItsHiddenCopiesSoThatItStaysClosed)
{
    CRechteck rechteck(true);
    rechteck.SetMasse(Double(1.5), Double(0.8));
    // The opposite sides hold the size a second time under names of their own. Had they kept the
    // default 1, the outline would end 0.5 and 0.2 away from its start.
    EXPECT_DOUBLE_EQ(Wert(rechteck, "Breite1"), 1.5);
    EXPECT_DOUBLE_EQ(Wert(rechteck, "Hoehe1"), 0.8);
    EXPECT_TRUE(Bei(Ende(rechteck), 0, 0));
    Double breite, hoehe;
    rechteck.GetAusdehnung(breite, hoehe);
    EXPECT_DOUBLE_EQ(breite, 1.5);
    EXPECT_DOUBLE_EQ(hoehe, 0.8);
}

TEST_F(FormTest, ClosingSetsTheLastSegmentBackToTheOrigin)
{
    // The triangle widened to 2 without deriving: the hypotenuse, run backwards, becomes the
    // vector back from (2, 1), √5 long at atan(1/2).
    CDreieck dreieck(true);
    dreieck.SetWert(dreieck.GetName(CDreieck::kBreite), Double(2.0));
    // The legs now lead to (2, 1), but the hypotenuse still takes back only (1, 1). The end lies
    // at (1, 0), so the shape is really open before it is closed.
    EXPECT_GT(Ende(dreieck).Abstand(CPunkt(0, 0, 0)), 1e-3);
    dreieck.Schliesse();
    EXPECT_TRUE(Bei(Ende(dreieck), 0, 0));
    // The length is positive and the angle is that of the vector from the origin to (2, 1), about
    // 26.57°, because the segment's factor of -1 already turns it round.
    EXPECT_NEAR(Wert(dreieck, dreieck.GetName(CDreieck::kLaenge)), std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(Wert(dreieck, dreieck.GetName(CDreieck::kWinkel)), std::atan(0.5), 1e-12);
}

TEST_F(FormTest, AnArcAddsNoEdgeAndTheNextSegmentStartsWhereTheLastEnded)
{
    // The record is built by hand with an arc between two plain segments.
    const Bytes mitBogen = FormAus(3,
                                   [](CArchive& ar)
                                   {
                                       Vektor(ar, 1.0, 0.0);
                                       Bogen(ar);
                                       Vektor(ar, 0.0, 2.0);
                                   });
    const CRefPointer<CForm> pMitBogen = Load<CForm>(mitBogen);
    ASSERT_NE(pMitBogen, nullptr);
    // The arc counts as a segment here but is missing among the edges below: three items, two
    // edges.
    ASSERT_EQ(pMitBogen->GetAnzahl(), 3);
    EXPECT_TRUE(pMitBogen->GetItem(1).IstBogen());
    std::vector<CKante> kanten;
    pMitBogen->ErzeugeKanten(kanten);
    ASSERT_EQ(kanten.size(), 2u);
    // The second edge begins at (1, 0), where the first one ended, so the arc between them moves
    // the current point by nothing.
    EXPECT_TRUE(Bei(*kanten[1].GetAnfangsPunkt(), 1, 0));
    EXPECT_TRUE(Bei(*kanten[1].GetEndPunkt(), 1, 2));
    EXPECT_TRUE(GleichGolden(Store(pMitBogen->Clone()), mitBogen)) << "a copy keeps the arc";
    // Every shortened form of the record must fail to load, also when the cut falls inside the
    // arc.
    JederAbschnittScheitert<CForm>(mitBogen);

    // A shape that ends in an arc is not closed over, nor is one of a single segment.
    const CRefPointer<CForm> pBogenZuletzt = Load<CForm>(FormAus(2,
                                                                 [](CArchive& ar)
                                                                 {
                                                                     Vektor(ar, 1.0, 0.0);
                                                                     Bogen(ar);
                                                                 }));
    ASSERT_NE(pBogenZuletzt, nullptr);
    // Closing has no displacement to set in an arc and must not fall back on the segment before
    // it. The end stays at (1, 0); a changed first segment would show here.
    pBogenZuletzt->Schliesse();
    EXPECT_TRUE(Bei(Ende(*pBogenZuletzt), 1, 0));
    const CRefPointer<CForm> pAllein = Kette({{1.0, 2.0}});
    // A single segment led back to its own start would shrink to nothing, so it keeps its (1, 2).
    pAllein->Schliesse();
    EXPECT_TRUE(Bei(Ende(*pAllein), 1, 2));
}

TEST_F(FormTest, TheRightHalfIsMirroredIntoTheRoomBesideTheLeft)
{
    // Left half 2 wide; right half 3 wide with a corner 0.5 from its origin.
    CRechteck links(true);
    links.SetMasse(Double(2.0), Double(1.0));
    // The last segment is only a place for the closing one: the first three lead to (3, 1), and
    // Schliesse sets the fourth to (-3, -1).
    const CRefPointer<CForm> pRechts = Kette({{0.5, 0.0}, {2.5, 0.0}, {0.0, 1.0}, {0.0, 0.0}});
    pRechts->Schliesse();

    std::vector<CKante> umriss;
    links.ErzeugeUmriss(umriss, *pRechts);
    // The four edges of the left half come first and those of the right half after them, so index
    // 4 below is the right half's first edge.
    ASSERT_EQ(umriss.size(), 8u);
    double dMin = 1e9, dMax = -1e9;
    for (const CKante& k : umriss)
        for (const CObjPunkt* p : {k.GetAnfangsPunkt(), k.GetEndPunkt()})
        {
            dMin = std::min(dMin, p->x);
            dMax = std::max(dMax, p->x);
        }
    // The two widths add up, 2 + 3 = 5. Each x of the right half becomes 5 - x, which fills the
    // room from 2 to 5 without reaching into the left half.
    EXPECT_NEAR(dMin, 0.0, 1e-12);
    EXPECT_NEAR(dMax, 5.0, 1e-12);
    // The right half's first segment, from its origin to x = 0.5, now from 5 to 4.5.
    EXPECT_TRUE(Bei(*umriss[4].GetAnfangsPunkt(), 5, 0));
    EXPECT_TRUE(Bei(*umriss[4].GetEndPunkt(), 4.5, 0));

    // An inactive half has no edges, no extent and adds nothing to the outline.
    pRechts->SetAktiv(false);
    std::vector<CKante> kanten;
    pRechts->ErzeugeKanten(kanten);
    EXPECT_TRUE(kanten.empty());
    // Filled with 7 beforehand, so that the zeros below show that GetAusdehnung writes its results
    // for an inactive shape too.
    Double breite(7.0), hoehe(7.0);
    pRechts->GetAusdehnung(breite, hoehe);
    EXPECT_EQ(breite.m_Value, 0.0);
    EXPECT_EQ(hoehe.m_Value, 0.0);
    std::vector<CKante> nurLinks;
    links.ErzeugeUmriss(nurLinks, *pRechts);
    ASSERT_EQ(nurLinks.size(), 4u);
    // The left half keeps its place whether or not a right one follows.
    EXPECT_TRUE(Bei(*nurLinks[0].GetEndPunkt(), 2, 0));
}

TEST_F(FormTest, NumbersByNameActOnEveryNumberOfTheName)
{
    CForm form;
    // The first and third segments share the name w with opposite factors, so one call has to
    // change both. Each segment also has one number without a name.
    form.AddVektor("w", "", false, Double(1.0));
    form.AddVektor("", "h", false, Double(1.0));
    form.AddVektor("w", "", false, Double(-1.0));
    EXPECT_TRUE(form.SetWert("w", Double(2.5)));
    EXPECT_TRUE(form.SetWert("h", Double(1.0)));
    std::vector<CValueEx*> werte;
    // Each segment gives two numbers, named or not, in order: segment i has the indices 2i and 2i
    // + 1. So w is found at 0 and 4, and h at 3.
    EXPECT_EQ(form.SammleWerte(werte), 6);
    EXPECT_DOUBLE_EQ(werte[0]->m_Wert, 2.5);
    EXPECT_DOUBLE_EQ(werte[4]->m_Wert, 2.5);
    // The two w cancel out, 2.5 - 2.5 = 0, and h leaves a height of 1. Had only the first w been
    // set, the end would not lie at x = 0.
    EXPECT_TRUE(Bei(Ende(form), 0, 1));

    Double unveraendert(4.0);
    // An unknown name answers false and leaves the caller's value alone, so a default put there
    // beforehand survives.
    EXPECT_FALSE(form.GetWert(unveraendert, "x"));
    EXPECT_EQ(unveraendert.m_Value, 4.0);
    EXPECT_FALSE(form.SetWert("x", Double(1.0)));
    // The unnamed components stay 0, even where a missing language text leaves a name empty.
    EXPECT_FALSE(form.SetWert("", Double(9.0)));
    EXPECT_FALSE(form.GetWert(unveraendert, ""));
    // The pointers collected above still lead to the numbers, since no segment was added in
    // between. An empty name must match nothing; otherwise this number would now be 9.
    EXPECT_EQ(werte[1]->m_Wert.m_Value, 0.0);
    form.SetWinkelWert("w", true);
    form.SetBerechnet("w", true);
    form.SetVerborgen("h", true);
    EXPECT_TRUE(form.IstWinkelWert("w"));
    EXPECT_FALSE(form.IstWinkelWert("x"));
    // As with values, a flag set by name reaches every number of that name.
    EXPECT_TRUE(werte[0]->m_bBerechnet && werte[4]->m_bBerechnet);
    EXPECT_TRUE(werte[3]->m_bVerborgen);
}

TEST_F(FormTest, LinesArePenFifteenOfKindOneMirroredOnRequestAndNoneForAZeroSegment)
{
    // The zero segment stands in the middle, so the third one must still start at x = 1 and is
    // found as the second line.
    const CRefPointer<CForm> pKette = Kette({{1.0, 0.0}, {0.0, 0.0}, {0.0, 2.0}});
    for (const bool bSpiegeln : {false, true})
    {
        CGraphObjArray linien;
        EXPECT_TRUE(pKette->Zeichne(linien, bSpiegeln));
        ASSERT_EQ(linien.GetSize(), 2) << "the zero segment draws nothing";
        const auto* pZweite = dynamic_cast<const CObjKante*>(linien.GetAt(1));
        ASSERT_NE(pZweite, nullptr);
        EXPECT_EQ(pZweite->GetStift(), 15);
        EXPECT_EQ(pZweite->GetLayer(), 1);
        // Mirroring only changes the sign of x here. Unlike in the outline of two halves, the
        // lines are not moved back to the positive side.
        const double x = bSpiegeln ? -1.0 : 1.0;
        EXPECT_TRUE(Bei(*pZweite->GetAnfangsPunkt(), x, 0));
        EXPECT_TRUE(Bei(*pZweite->GetEndPunkt(), x, 2));
    }
    CGraphObjArray keine;
    // A shape without segments answers false, so a caller can tell that nothing was drawn.
    EXPECT_FALSE(CForm().Zeichne(keine, false));
}

TEST_F(FormTest, ShapesOfOneKindAreEqualWhenTheirGivenNumbersAre)
{
    const CDreieck a(true), b(true);
    EXPECT_TRUE(a.IstGleich(&b));
    // Comparing with null, or with a shape of another kind, answers false.
    EXPECT_FALSE(a.IstGleich(nullptr));
    const CViereck viereck(true);
    EXPECT_FALSE(a.IstGleich(&viereck));
    EXPECT_TRUE(viereck.IstGleich(viereck.Clone()));
    CDreieck breiter(true);
    // A given number that is off by only 0.001 already makes the shapes differ.
    breiter.SetWert(breiter.GetName(CDreieck::kBreite), Double(1.001));
    EXPECT_FALSE(a.IstGleich(&breiter));
    // A derived number alone does not part them.
    CDreieck laenger(true);
    // The length follows from the given numbers, so it takes no part in the comparison, even when
    // set to 3 and no longer fitting them.
    laenger.SetWert(laenger.GetName(CDreieck::kLaenge), Double(3.0));
    EXPECT_TRUE(a.IstGleich(&laenger));
    const CRechteck r1(true), r2(true);
    // Rectangles are the exception: two of them with the same defaults do not count as equal, so
    // this comparison cannot be used to find out whether a rectangle changed.
    EXPECT_FALSE(r1.IstGleich(&r2));
    const CFuenfeck f1(true);
    EXPECT_TRUE(f1.IstGleich(f1.Clone()));
}

TEST_F(FormTest, ATriangleIsStoredAsItsGoldenRecord)
{
    CDreieck dreieck(true);
    const Bytes golden = Golden("Dreieck-v1.hex");
    // Checks writing alone. Reading is checked against the same fixed bytes, so an error made
    // alike in both directions cannot cancel itself out.
    EXPECT_TRUE(GleichGolden(Store(&dreieck), golden));
    const CRefPointer<CDreieck> pGelesen = Load<CDreieck>(golden);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_TRUE(pGelesen->IstGleich(&dreieck));
    EXPECT_EQ(pGelesen->GetEingabeart(), 0);
    EXPECT_TRUE(pGelesen->IstAktiv());
    EXPECT_TRUE(pGelesen->IstWinkelWert(dreieck.GetName(CDreieck::kWinkel)));
    // Writing the loaded triangle again also covers the fields that IstGleich does not compare,
    // such as derived numbers and flags.
    EXPECT_TRUE(GleichGolden(Store(pGelesen), golden));
    JederAbschnittScheitert<CDreieck>(golden);
}

TEST_F(FormTest, EveryKindComesBackAsItWasWritten)
{
    CRefPointer<CRechteck> pRechteck(new CRechteck(true));
    pRechteck->SetMasse(Double(0.9), Double(1.2));
    // Set against the default, so that a flag lost in storing would come back as active and be
    // noticed.
    pRechteck->SetAktiv(false);
    const CRefPointer<CForm> formen[] = {CRefPointer<CForm>(pRechteck),
                                         CRefPointer<CForm>(new CViereck(true)),
                                         CRefPointer<CForm>(new CFuenfeck(true)), Kette({{1.0, 2.0}})};
    for (const CRefPointer<CForm>& pForm : formen)
    {
        const Bytes bytes = Store(pForm);
        // Loaded through the base type: the record itself names the kind, and the check below
        // makes sure that it is not read back as a plain shape.
        const CRefPointer<CForm> pGelesen = Load<CForm>(bytes);
        ASSERT_NE(pGelesen, nullptr);
        EXPECT_EQ(pGelesen->GetRuntimeClass(), pForm->GetRuntimeClass());
        EXPECT_TRUE(GleichGolden(Store(pGelesen), bytes)) << pForm->GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ(pGelesen->IstAktiv(), pForm->IstAktiv());
    }
}

TEST_F(FormTest, UnknownItemKindsAndVersionsAreRefused)
{
    const Bytes bytes = Store(CRefPointer<CForm>(new CDreieck(true)));
    // The first item's kind follows the shape's version and its count of 3.
    const std::size_t nErstesItem = bytes.find(Le16(1) + Le32(3)) + 6;
    const auto geaendert = [&](std::size_t nAb, const Bytes& neu)
    {
        // Overwrites as many bytes as the new value has. The length stays the same, so a failure
        // comes from the changed value and not from a record that is too short.
        Bytes b = bytes;
        b.replace(nAb, neu.size(), neu);
        return Ursache<CDreieck>(b);
    };
    EXPECT_EQ(geaendert(nErstesItem, Le32(2)), CArchiveException::badSchema) << "no item kind 2";
    EXPECT_EQ(geaendert(nErstesItem + 4, Le16(2)), CArchiveException::badSchema) << "item version";
    // A segment may have version 1 or 2, as the older form below shows, so 3 is the first one
    // refused.
    EXPECT_EQ(geaendert(nErstesItem + 6, Le16(3)), CArchiveException::badSchema) << "segment version";
    // The version of the triangle's own part is the last word of the record, two bytes from its
    // end.
    EXPECT_EQ(geaendert(bytes.size() - 2, Le16(2)), CArchiveException::badSchema) << "the kind's version";
}

TEST_F(FormTest, OlderFilesHoldTheFactorBareAndTheirNumbersWithoutVersion)
{
    // A segment (2, 3) of factor -1 as version 1 wrote it: the factor a bare double.
    const Bytes version1 = FormAus(1,
                                   [](CArchive& ar)
                                   {
                                       ar << DWORD(0) << WORD(1) << WORD(1);
                                       Zahl(ar, 2.0, "x");
                                       Zahl(ar, 3.0, "y");
                                       // A plain double in place of the Double that version 2
                                       // writes; the numbers before it are laid out the same in
                                       // both.
                                       ar << DWORD(0) << -1.0;
                                   });
    const CRefPointer<CForm> pAlt = Load<CForm>(version1);
    ASSERT_NE(pAlt, nullptr);
    // The factor -1 turns the stored (2, 3) into (-2, -3), so a factor read wrongly would show in
    // the end point.
    EXPECT_TRUE(Bei(Ende(*pAlt), -2, -3));
    JederAbschnittScheitert<CForm>(version1);

    // Up to file version 165210 a number has no version word; from the next version on it has.
    const auto ohneVersion = [this]
    {
        return FormAus(1,
                       [](CArchive& ar)
                       {
                           ar << DWORD(0) << WORD(1) << WORD(2);
                           Zahl(ar, 2.0, "x", false);
                           Zahl(ar, 3.0, "y", false);
                           ar << DWORD(0) << Double(1.0);
                       });
    };
    // This is the last file version whose numbers have no version word, the upper edge of the old
    // form.
    m_Version.SetProjektVersion(kTypedValueObjectVersion);
    const CRefPointer<CForm> pOhne = Load<CForm>(ohneVersion());
    ASSERT_NE(pOhne, nullptr);
    EXPECT_TRUE(Bei(Ende(*pOhne), 2, 3));
    m_Version.SetProjektVersion(kTypedValueObjectVersion + 1);
    // One version later the reader expects a version word before the number and finds the first
    // bytes of the value there, so the same layout must be refused. The kind of error is left
    // open.
    EXPECT_NE(Ursache<CForm>(ohneVersion()), CArchiveException::none);
}

} // namespace

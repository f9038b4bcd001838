// The profile sketch and its legend: which lines each roof type draws from which values, with
// which pen on which layer, and the legend's lines of text.
#include "model/drawings/ProfilSkizze.h"
#include "core/GraphObjArray.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/tests/ZeichenBereichTestHilfen.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/objects/GOText.h"
#include "model/drawings/BereichsID.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/Lattung.h"
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "model/tests/ProfilTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace profil_skizze_test
{
namespace
{
using namespace profil_test;

// Holds copies of the end points, so the lines stay usable after the array they were read from is
// gone, as Skizze needs.
struct SLinie
{
    CPunkt a, b;
    WORD wStift, wLayer;
};

std::vector<SLinie> Linien(const CGraphObjArray& array)
{
    std::vector<SLinie> linien;
    for (int i = 0; i < array.GetSize(); ++i)
        if (const auto* pKante = dynamic_cast<const CObjKante*>(array.GetAt(i)))
            linien.push_back({*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt(),
                              pKante->GetGraphObjDaten()->m_Stift, pKante->GetGraphObjDaten()->m_Layer});
    return linien;
}

// The pointers belong to the array and are valid only as long as it lives. Callers keep the array
// in a variable for that reason.
std::vector<const CGOPunkt*> Marken(const CGraphObjArray& array)
{
    std::vector<const CGOPunkt*> marken;
    for (int i = 0; i < array.GetSize(); ++i)
        if (const auto* pMarke = dynamic_cast<const CGOPunkt*>(array.GetAt(i)))
            marken.push_back(pMarke);
    return marken;
}

// Collects the legend's texts in drawing order, which the tests compare line by line; as with
// Marken, the array keeps ownership.
std::vector<const CGOText*> Texte(const CGraphObjArray& array)
{
    std::vector<const CGOText*> texte;
    for (int i = 0; i < array.GetSize(); ++i)
        if (const auto* pText = dynamic_cast<const CGOText*>(array.GetAt(i)))
            texte.push_back(pText);
    return texte;
}

// Compares each coordinate within 1e-9, because the expected points are calculated along a
// different path than the drawn ones.
bool Gleich(const CPunkt& p, const CPunkt& q)
{
    return std::abs(p.x - q.x) < 1e-9 && std::abs(p.y - q.y) < 1e-9 && std::abs(p.z - q.z) < 1e-9;
}

// The line between the two points, in either direction; null when none is drawn.
const SLinie* Finde(const std::vector<SLinie>& linien, const CPunkt& a, const CPunkt& b)
{
    // Returns the first match as a pointer into the given vector, so the vector must be a variable
    // that outlives the result.
    for (const SLinie& l : linien)
        if ((Gleich(l.a, a) && Gleich(l.b, b)) || (Gleich(l.a, b) && Gleich(l.b, a)))
            return &l;
    return nullptr;
}

// Counts lines by pen and layer together, since each alone is shared: pen 3 on layer 5 serves
// rafter outlines and lath sides alike.
int Anzahl(const std::vector<SLinie>& linien, WORD wStift, WORD wLayer)
{
    int n = 0;
    for (const SLinie& l : linien)
        n += l.wStift == wStift && l.wLayer == wLayer;
    return n;
}

// Draws without a work area and returns the lines only; markers and texts are destroyed with the
// local array. Tests that need those keep an array of their own.
std::vector<SLinie> Skizze(const SProfilWerte& werte, int* pErgebnis = nullptr)
{
    CGraphObjArray array;
    const int nErgebnis = CProfilSkizze(werte).Zeichne(nullptr, array);
    if (pErgebnis)
        *pErgebnis = nErgebnis;
    return Linien(array);
}

TEST(ProfilSkizze, EachElementIsDrawnWithItsPenOnItsLayer)
{
    const SProfilWerte pfetten = Pfettendach(), sparren = SparrendachOhneUeberstand(),
                       schwelle = SparrendachMitUeberstand();
    const double c = std::cos(kNeigung), s = std::sin(kNeigung);
    const SProfilLattung& l = *pfetten.m_Lattung;
    // The first lath's place: from the ridge down the slope by the ridge distance, then up by the
    // offset. The offset is square to the slope, so measured upright it is divided by c; at 30° an
    // offset of 0.1 would rise 0.1155.
    const CPunkt latte = ProfilPunkt(kGF - c * l.m_FirstAbstand.m_dWert,
                                     kFH - s * l.m_FirstAbstand.m_dWert + l.m_Versatz.m_dWert / c);
    // The lath's section is spanned by two vectors: its height along the slope's normal (-s, c),
    // its width along the slope (c, s). Subtracting the width leads down the slope.
    const CPunkt lattenHoehe = l.m_Hoehe.m_dWert * ProfilPunkt(-s, c),
                 lattenBreite = l.m_Breite.m_dWert * ProfilPunkt(c, s);
    // The wall ends under the wall plate, whose top is at kH1 and whose height is kPFS.
    const double w = kH1 - kPFS;
    const CPunkt transom = ProfilPunkt(kX + kMT, kHT);
    // Each case names one line by its two ends. A lath needs two pens: 45 for the line it rests
    // on, 3 for its other sides. The plumb cut at the ridge is kSS / c long, the rafter's depth
    // measured upright, and the ceiling of a rafter roof leaves a gap between kX and kMBR + kX.
    struct SFall
    {
        const char* name;
        const SProfilWerte& werte;
        CPunkt a, b;
        WORD wStift, wLayer;
    } faelle[] = {
        {"wall top", pfetten, ProfilPunkt(0.0, w), ProfilPunkt(kMBR, w), 6, 9},
        {"ceiling", pfetten, ProfilPunkt(kMBR, 0.0), ProfilPunkt(kGF, 0.0), 6, 9},
        {"rafter top line", pfetten, ProfilPunkt(-kUE, kHUE), ProfilPunkt(kGF, kFH), 3, 5},
        {"rafter plumb cut", pfetten, ProfilPunkt(kGF, kFH), ProfilPunkt(kGF, kFH - kSS / c), 3, 5},
        {"wall plate", pfetten, ProfilPunkt(kG1, kH1), ProfilPunkt(kG1 + kPFB, kH1), 2, 6},
        {"lath base line", pfetten, latte, latte - lattenBreite, 45, 5},
        {"lath side", pfetten, latte, latte + lattenHoehe, 3, 5},
        {"lath top", pfetten, latte + lattenHoehe, latte + lattenHoehe - lattenBreite, 3, 5},
        {"transom", sparren, transom, transom + kPFB * ProfilPunkt(c, s), 2, 6},
        {"transom's outer edge", sparren, ProfilPunkt(kX, 0.0), ProfilPunkt(kX, kHS), 6, 9},
        {"ceiling up to the transom", schwelle, ProfilPunkt(0.0, 0.0), ProfilPunkt(kX, 0.0), 6, 9},
        {"ceiling beyond the transom", schwelle, ProfilPunkt(kMBR + kX, 0.0), ProfilPunkt(kGF, 0.0), 6, 9},
    };
    for (const SFall& f : faelle)
    {
        const std::vector<SLinie> linien = Skizze(f.werte);
        const SLinie* pLinie = Finde(linien, f.a, f.b);
        // Stops the test at the first missing line, since the checks below read through the
        // pointer.
        ASSERT_NE(pLinie, nullptr) << f.name;
        EXPECT_EQ(pLinie->wStift, f.wStift) << f.name;
        EXPECT_EQ(pLinie->wLayer, f.wLayer) << f.name;
    }
}

TEST(ProfilSkizze, EveryRoofTypeDrawsItsWholeRafterOnceTheValuesAreComplete)
{
    struct SFall
    {
        SProfilWerte werte;
        int nSparrenLinien;
    } faelle[] = {{Pfettendach(), 4},
                  {PfettendachTraufe0(), 4},
                  {SparrendachMitUeberstand(), 6},
                  {SparrendachOhneUeberstand(), 4}};
    for (SFall& f : faelle)
    {
        // The sides and top of a lath also use pen 3 on layer 5 and would be counted as rafter
        // lines.
        f.werte.m_Lattung.reset();
        int nErgebnis = 0;
        const std::vector<SLinie> linien = Skizze(f.werte, &nErgebnis);
        EXPECT_EQ(nErgebnis, 1) << f.werte.m_nDachart;
        EXPECT_EQ(Anzahl(linien, 3, 5), f.nSparrenLinien) << f.werte.m_nDachart;
        // Pen 5 on layer 10 marks a rafter that is still incomplete, so a complete one must leave
        // none of these lines.
        EXPECT_EQ(Anzahl(linien, 5, 10), 0) << f.werte.m_nDachart;
    }
}

TEST(ProfilSkizze, APurlinRoofWithRidgeValuesButNoRafterStrengthShowsOnlyTheTopLineAsIncomplete)
{
    SProfilWerte werte = Pfettendach();
    // The ridge values remain, so the top line still has both ends, but without a strength no
    // lower edge can be placed.
    werte.m_Sparrenstaerke = {};
    const std::vector<SLinie> linien = Skizze(werte);
    EXPECT_EQ(Anzahl(linien, 5, 10), 1);
    const SLinie* pOben = Finde(linien, ProfilPunkt(-kUE, kHUE), ProfilPunkt(kGF, kFH));
    ASSERT_NE(pOben, nullptr);
    EXPECT_EQ(pOben->wStift, 5);
    EXPECT_EQ(pOben->wLayer, 10);
    // Each lath adds three lines with the rafter's pen: its two sides and its top. The line it
    // rests on has pen 45 and is not counted.
    EXPECT_EQ(Anzahl(linien, 3, 5), 3 * werte.m_Lattung->m_nAnzahl)
        << "only the laths' lines, no rafter outline";
}

TEST(ProfilSkizze, WithoutRidgeValuesAPurlinRoofShowsAStubAndOneWithEavesZeroNoRafter)
{
    SProfilWerte ueberstand = Pfettendach(), traufe0 = PfettendachTraufe0();
    for (SProfilWerte* pWerte : {&ueberstand, &traufe0})
    {
        // Both ridge values go, so the top line has no upper end to run to. The laths go too, as
        // their lines would disturb the counts of pen 3.
        pWerte->m_Firstmass = {};
        pWerte->m_Firsthoehe = {};
        pWerte->m_Lattung.reset();
    }
    const std::vector<SLinie> stummel = Skizze(ueberstand);
    const double c = std::cos(kNeigung), s = std::sin(kNeigung);
    // The stub starts at the eaves point and is 3 long along the slope; at 30° it ends 2.598
    // further in and 1.5 higher.
    const SLinie* pStummel = Finde(stummel, ProfilPunkt(-kUE, kHUE), ProfilPunkt(-kUE + 3 * c, kHUE + 3 * s));
    ASSERT_NE(pStummel, nullptr);
    EXPECT_EQ(pStummel->wStift, 5);
    EXPECT_EQ(Anzahl(stummel, 5, 10), 1);
    EXPECT_EQ(Anzahl(stummel, 3, 5), 0);

    // With eaves 0 there is no stub either: neither the incomplete pen nor the rafter's pen draws
    // anything, while the wall is still there.
    const std::vector<SLinie> ohne = Skizze(traufe0);
    EXPECT_EQ(Anzahl(ohne, 5, 10), 0);
    EXPECT_EQ(Anzahl(ohne, 3, 5), 0);
    EXPECT_NE(Finde(ohne, ProfilPunkt(0.0, -1.0), ProfilPunkt(0.0, 0.0)), nullptr)
        << "the outer wall face stays";
}

TEST(ProfilSkizze, AWallTopBelowTheWallsUsualFootStartsTheOuterFaceHalfAMetreBelowIt)
{
    SProfilWerte werte = Pfettendach();
    struct SFall
    {
        double dH1, dFussErwartet;
    } faelle[] = {{0.3, -1.0}, {-0.85, -1.0}, {-0.9, -1.52}};
    // The wall top w is dH1 - 0.12. For 0.3 and -0.85 it is 0.18 and -0.97, still above the usual
    // foot at -1.0. For -0.9 it is -1.02, below that foot, so the face starts at -1.02 - 0.5 =
    // -1.52.
    for (const SFall& f : faelle)
    {
        werte.m_PfetteHoehe = Gesetzt(f.dH1);
        const double w = f.dH1 - kPFS;
        const std::vector<SLinie> linien = Skizze(werte);
        EXPECT_NE(Finde(linien, ProfilPunkt(0.0, f.dFussErwartet), ProfilPunkt(0.0, w)), nullptr) << f.dH1;
    }
}

TEST(ProfilSkizze, LathsAreSectionsWhenTheirSizeIsEnteredElsePointsAndNothingWithoutLathing)
{
    SProfilWerte werte = Pfettendach();
    const int n = werte.m_Lattung->m_nAnzahl;
    // Each lath section has exactly one line with pen 45, so their number is the number of
    // sections.
    EXPECT_EQ(Anzahl(Skizze(werte), 45, 5), n);

    // A size the program set is not the user's lath: each lath shows as a point, spaced down the slope.
    werte.m_Lattung->m_Breite.m_nStatus = 2;
    CGraphObjArray array;
    CProfilSkizze(werte).Zeichne(nullptr, array);
    EXPECT_EQ(Anzahl(Linien(array), 45, 5), 0);
    const std::vector<const CGOPunkt*> marken = Marken(array);
    std::vector<const CGOPunkt*> latten;
    for (const CGOPunkt* pMarke : marken)
        if (pMarke->GetGraphObjDaten()->m_Stift == 3 && pMarke->GetGraphObjDaten()->m_Layer == 5)
            latten.push_back(pMarke);
    ASSERT_EQ(static_cast<int>(latten.size()), n);
    const double c = std::cos(kNeigung), s = std::sin(kNeigung);
    const SProfilLattung& l = *werte.m_Lattung;
    const CPunkt erste = ProfilPunkt(kGF - c * l.m_FirstAbstand.m_dWert,
                                     kFH - s * l.m_FirstAbstand.m_dWert + l.m_Versatz.m_dWert / c);
    EXPECT_TRUE(Gleich(*latten[0]->GetPunkt(), erste));
    // The next point lies one lath spacing down the slope, so the laths are listed from the ridge
    // towards the eaves.
    EXPECT_TRUE(Gleich(*latten[1]->GetPunkt(), erste - l.m_dAbstand * ProfilPunkt(c, s)));

    werte.m_Lattung.reset();
    CGraphObjArray ohne;
    CProfilSkizze(werte).Zeichne(nullptr, ohne);
    EXPECT_EQ(Anzahl(Linien(ohne), 45, 5), 0);
    EXPECT_EQ(Marken(ohne).size(), 0u) << "the wall plate is complete, so no marker either";
}

TEST(ProfilSkizze, AWallPlateWithoutItsSizeIsAMarkerWithTheSectionPen)
{
    SProfilWerte werte = Pfettendach();
    // One missing size is enough: the plate is drawn as a point at its corner (kG1, kH1) and none
    // of its edges appear.
    werte.m_Pfettenbreite = {};
    werte.m_Lattung.reset();
    CGraphObjArray array;
    CProfilSkizze(werte).Zeichne(nullptr, array);
    const std::vector<const CGOPunkt*> marken = Marken(array);
    ASSERT_EQ(marken.size(), 1u);
    EXPECT_TRUE(Gleich(*marken[0]->GetPunkt(), ProfilPunkt(kG1, kH1)));
    EXPECT_EQ(marken[0]->GetGraphObjDaten()->m_Stift, 2);
    EXPECT_EQ(marken[0]->GetGraphObjDaten()->m_Layer, 6);
    EXPECT_EQ(Anzahl(Linien(array), 2, 6), 0);
}

TEST(ProfilSkizze, AnotherRoofTypeDrawsNoSketch)
{
    SProfilWerte werte = Pfettendach();
    // An unsupported roof type is reported by the result 0. No line or marker is drawn, yet the
    // array is not empty, because the side's text is added all the same.
    werte.m_nDachart = 4;
    CGraphObjArray array;
    EXPECT_EQ(CProfilSkizze(werte).Zeichne(nullptr, array), 0);
    EXPECT_TRUE(Linien(array).empty());
    EXPECT_TRUE(Marken(array).empty());
    EXPECT_EQ(Texte(array).size(), 1u) << "the side's line of the legend";
}

TEST(ProfilSkizze, AFlatOrUprightPitchDrawsNoLineToInfinity)
{
    // At 0 the sine vanishes and at pi / 2 the cosine, and the sketch's lengths are divided by
    // them. All four roof types are tried at both ends, because each draws different lines.
    for (const double dNeigung : {0.0, kPi / 2})
        for (SProfilWerte werte :
             {Pfettendach(), PfettendachTraufe0(), SparrendachMitUeberstand(), SparrendachOhneUeberstand()})
        {
            // The loop variable is a copy, as the elements of the braced list are const.
            werte.m_Neigung = Gesetzt(dNeigung);
            for (const SLinie& l : Skizze(werte))
                EXPECT_TRUE(std::isfinite(l.a.y) && std::isfinite(l.a.z) && std::isfinite(l.b.y) &&
                            std::isfinite(l.b.z))
                    << werte.m_nDachart << " at " << dNeigung;
        }
}

// Gives the legend a work area with a sheet, from which the places of the value lines are taken.
// With null in its place, as in the sketch tests above, only the side's line is written.
class ProfilLegende : public ::testing::Test
{
protected:
    ProfilLegende()
    {
        // The constructor body runs after the members exist, so linking the area to the sheet is
        // fine here. The sheet is declared first and thus outlives the area that points to it.
        m_Bereich.m_pBlatt = &m_Blatt;
        m_Blatt.m_dHoehe = 0.297;
    }

    // Returns the texts as copies, because the objects are destroyed with the local array. The
    // places are added only when the caller passes a vector for them.
    std::vector<CString> Zeilen(const SProfilWerte& werte, std::vector<CPunkt>* pOrte = nullptr)
    {
        CGraphObjArray array;
        CProfilSkizze(werte).Zeichne(&m_Bereich, array);
        std::vector<CString> zeilen;
        for (const CGOText* pText : Texte(array))
        {
            zeilen.push_back(pText->GetText());
            if (pOrte)
                pOrte->push_back(pText->GetPosition());
        }
        return zeilen;
    }

    // The expected labels are the English ones, so the language library must be loaded while a
    // test draws.
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CTestBlatt m_Blatt;
    CTestBereich m_Bereich;
};

TEST_F(ProfilLegende, TheLinesOfEachRoofTypeLineUpTheirValuesWithThreeDecimals)
{
    SProfilWerte pfetten = Pfettendach(), traufe0 = PfettendachTraufe0(),
                 sparren = SparrendachMitUeberstand();
    // Without this distance the legend shows a warning line about the ceiling in place of a value.
    pfetten.m_DeckenAbstand = {};
    // Each label is followed by its own number of blanks, so that the values line up.
    const auto zeile = [](const char* label, int nLeer, const char* wert)
    { return CString(label) + CString(std::string(static_cast<std::size_t>(nLeer), ' ').c_str()) + wert; };
    // The first four lines are the same for each roof type. Lengths are shown in metres with a
    // decimal comma, 0.3 as "0,300 m", and the pitch in degrees although the values hold radians.
    const std::vector<CString> kopf{"Building Side 7", zeile("Roof pitch", 11, "30,000 °"),
                                    zeile("Measure to ridge", 4, "1,250 m"),
                                    zeile("Ridge height", 14, "3,100 m")};
    struct SFall
    {
        const SProfilWerte& werte;
        std::vector<CString> weitere;
    } faelle[] = {
        {pfetten, {zeile("Height, top edge wall plate", 1, "0,300 m"), "Caution ceiling"}},
        {traufe0,
         {zeile("Height, top edge wall plate", 1, "0,300 m"),
          zeile("Wall plate, distance to wall plane", 2, "0,100 m")}},
        {sparren, {zeile("Height, transom top", 5, "0,250 m"), zeile("Transom support width", 2, "0,080 m")}},
    };
    for (const SFall& f : faelle)
    {
        // Compared as a whole list, so a missing, additional or reordered line fails, not just a
        // wrong value.
        std::vector<CString> erwartet = kopf;
        erwartet.insert(erwartet.end(), f.weitere.begin(), f.weitere.end());
        EXPECT_EQ(Zeilen(f.werte), erwartet) << f.werte.m_nDachart;
    }
}

TEST_F(ProfilLegende, UntilBothRidgeValuesAreSetOnlyTheSidesLineShows)
{
    SProfilWerte werte = Pfettendach();
    // Either ridge value alone is not enough; the second half of the test takes away the other
    // one.
    werte.m_Firsthoehe = {};
    EXPECT_EQ(Zeilen(werte), std::vector<CString>{"Building Side 7"});
    werte = Pfettendach();
    werte.m_Firstmass = {};
    EXPECT_EQ(Zeilen(werte), std::vector<CString>{"Building Side 7"});
    CGraphObjArray ohneBereich;
    CProfilSkizze(Pfettendach()).Zeichne(nullptr, ohneBereich);
    EXPECT_EQ(Texte(ohneBereich).size(), 1u) << "without a work area the values have no place";
}

TEST_F(ProfilLegende, TextsStandFromTheSheetsTopLeftInLineStepsAsLeftAlignedTextsOfArea102)
{
    std::vector<CPunkt> orte;
    const SProfilWerte werte = Pfettendach();
    ASSERT_EQ(Zeilen(werte, &orte).size(), 6u);
    // The side's line stands in the drawing's own coordinates, next to the profile, while the
    // other five are placed on the sheet.
    EXPECT_TRUE(Gleich(orte[0], ProfilPunkt(1.0, -0.8)));
    // The first value line is at 0.297 - 0.06 = 0.237 from the sheet's lower edge, and each
    // further one is 0.005 lower, so the last at i = 5 stands at 0.217.
    for (std::size_t i = 1; i < orte.size(); ++i)
        EXPECT_TRUE(Gleich(orte[i], CPunkt(0.005, 0.297 - 0.06 - 0.005 * static_cast<double>(i - 1), 0.0)))
            << i;

    // Drawn a second time because Zeilen hands back only strings and places; flags, pen and area
    // have to be read from the text objects.
    CGraphObjArray array;
    CProfilSkizze(werte).Zeichne(&m_Bereich, array);
    for (const CGOText* pText : Texte(array))
    {
        EXPECT_EQ(pText->GetFlags(), 146u);
        EXPECT_EQ(pText->GetGraphObjDaten()->m_Stift, 0);
        EXPECT_EQ(pText->GetGraphObjDaten()->m_Layer, 1);
        EXPECT_EQ(pText->GetWinkel(), 0.0);
        ASSERT_NE(pText->GetBereichsID(), nullptr);
        EXPECT_EQ(pText->GetBereichsID()->m_nArt, 102);
    }
}

class ProfilWerteLesen : public ProjektSpeicherTest
{
};

TEST_F(ProfilWerteLesen, TheProfileReadsItsOwnValuesAndThroughItsOwnerTheTransomOffsetAndTheSideNumber)
{
    using Seite = CKonstruktionsDachflaechenDialogTyp;
    const CRefPointer<CGeschoss> pGeschoss(new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4));
    std::vector<CRefPointer<Seite>> seiten;
    // Sides are numbered on across the ground plans of a storey. seiten[6] is the second side of
    // the second plan, so its number is 5 + 2 = 7.
    for (int nSeiten : {5, 3})
    {
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(pGeschoss));
        for (int i = 0; i < nSeiten; ++i)
        {
            seiten.emplace_back(new Seite);
            pHausGrund->AnhaengenHausseite(seiten.back(), FALSE);
        }
        pGeschoss->AddHausGrund(pHausGrund);
    }
    Seite& owner = *seiten[6];
    owner.m_Wert40066 = Double(0.12);
    // Value and status are written separately to mark the number as entered; assigning a Double,
    // as in the line before, leaves it merely set. The checks below tell the two apart.
    owner.m_Wert40067.m_Value = 0.05;
    owner.m_Wert40067.m_Status = CBasisWert::kEntered;

    const CRefPointer<Seite> pProfil(new Seite);
    pProfil->SetArt(CDachflaechenDialogTyp::kProfilflaeche);
    pProfil->m_Dachart = Int(2);
    pProfil->m_Grundmass.m_Value = 4.25;
    pProfil->m_Grundmass.m_Status = CBasisWert::kEntered;
    pProfil->m_Wert40065 = Double(0.08);
    pProfil->m_Wandstaerke = Double(0.3);

    // Read first without an owner: the side number and the transom offset are then 0, since both
    // come from the owner and not from the profile.
    const SProfilWerte ohneOwner = LiesProfilWerte(*pProfil);
    EXPECT_EQ(ohneOwner.m_nSeitenNummer, 0);
    EXPECT_EQ(ohneOwner.m_dSchwellenVersatz, 0.0);

    // From here on, the owner's 0.12 arrives as the transom offset and its 0.05 as the transom
    // foot, next to the profile's own values.
    pProfil->SetHauptflaeche(&owner);
    const SProfilWerte w = LiesProfilWerte(*pProfil);
    EXPECT_EQ(w.m_nDachart, 2);
    EXPECT_EQ(w.m_Firstmass.m_dWert, 4.25);
    EXPECT_TRUE(w.m_Firstmass.IstEingegeben());
    EXPECT_EQ(w.m_Auflagerbreite.m_dWert, 0.08);
    EXPECT_EQ(w.m_Auflagerbreite.m_nStatus, CBasisWert::kSet);
    EXPECT_EQ(w.m_Wandbreite.m_dWert, 0.3);
    // The profile's m_Hoehe was never filled, and an unset value has to stay unset when it is
    // read.
    EXPECT_FALSE(w.m_Firsthoehe.IstGesetzt());
    EXPECT_EQ(w.m_dSchwellenVersatz, 0.12);
    EXPECT_TRUE(w.m_SchwellenFuss.IstEingegeben());
    EXPECT_EQ(w.m_nSeitenNummer, 7) << "five sides of the first ground plan, then the second of the next";
    EXPECT_FALSE(w.m_Lattung.has_value());
}

TEST_F(ProfilWerteLesen, TheProfileInputDrawsItsOwnSketchWithTheLathsOfItsLathing)
{
    // Taken as auto& so that the pitch and the lengths can share it. The entered status matters: a
    // lath whose size is not entered would be drawn as a point, and no section would be counted.
    const auto eingegeben = [](auto& wert, double d)
    {
        wert.m_Value = d;
        wert.m_Status = CBasisWert::kEntered;
    };
    const CRefPointer<CProfilflaechenDialogTyp> pProfil(new CProfilflaechenDialogTyp(TRUE));
    CProfilflaechenDialogTyp& profil = *pProfil;
    profil.m_Dachart = Int(0);
    eingegeben(profil.m_Neigung, kNeigung);
    // Spelling out the first pair fixes the type of the list, which lets the others be plain
    // braces. Each pointer leads into the profile, so the loop writes straight to its fields.
    for (auto [pWert, d] : {std::pair{&profil.m_Grundmass, kGF},
                            {&profil.m_Hoehe, kFH},
                            {&profil.m_Wert40055, kSS},
                            {&profil.m_Pfettenbreite, kPFB},
                            {&profil.m_Pfettenstaerke, kPFS},
                            {&profil.m_Obholz, kDTH},
                            {&profil.m_Wandstaerke, kMBR},
                            {&profil.m_PfetteHoehe, kH1},
                            {&profil.m_PfetteAbstand, kG1},
                            {&profil.m_Ueberstand, kUE},
                            {&profil.m_Traufhoehe, kHUE},
                            {&profil.m_MauerhoeheSparren, kMSP}})
        eingegeben(*pWert, d);
    ASSERT_NE(profil.GetLattung(), nullptr);
    CLattung& lattung = *profil.GetLattung();
    for (auto [pWert, d] : {std::pair{&lattung.m_AbstandFirst, 0.05},
                            {&lattung.m_AbstandTraufe, 0.3},
                            {&lattung.m_Unterkonstruktion, 0.024},
                            {&lattung.m_LattenStaerke, 0.03},
                            {&lattung.m_LattenBreite, 0.05}})
        eingegeben(*pWert, d);
    // Spacing and number are plain fields without a status and are given here directly, so the
    // expected four sections do not depend on any calculation from the roof's length.
    lattung.m_dLattenAbstand = 0.33;
    lattung.m_nLattenAnzahl = 4;

    CGraphObjArray array;
    // The input reads its own values and draws them, so the whole way from the entered fields to
    // the finished lines is covered.
    EXPECT_TRUE(profil.BuildGOArray(nullptr, &array));
    EXPECT_EQ(Anzahl(Linien(array), 45, 5), 4) << "a section for each lath";
    CGraphObjArray ohneLatten;
    CProfilflaechenDialogTyp ohneLattung;
    // Roof type 5 has no sketch, and BuildGOArray passes that on as FALSE.
    ohneLattung.m_Dachart = Int(5);
    EXPECT_FALSE(ohneLattung.BuildGOArray(nullptr, &ohneLatten)) << "no sketch for another roof type";
}

} // namespace
} // namespace profil_skizze_test

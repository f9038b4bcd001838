// How a member shows in a drawing area: the objects it hands out and their order, its labels, its
// pick, the rectangle of its objects and its 3D display values.
#include "core/GraphObjArray.h"
#include "core/ScopedInstall.h"
#include "geometry/Rect2D.h"
#include "graphics/OGLDaten.h"
#include "graphics/objects/GOBohrMultiPlane.h"
#include "graphics/objects/GOKante.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/objects/GOText.h"
#include "graphics/pens/PenTable.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "model/members/HolzDarstellung.h"
#include "model/services/BeschriftungsBereich.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/walls/Gefach.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace holz_grafik_test
{
// A top view at 1:100 whose sheet shows a tenth of a millimetre as a pixel: a member is picked
// within 0.2 m of its edges. Its flags and view angles are those a drawing area answers.
class CBereich : public CTestArbeitsBereich, public CBeschriftungsBereich
{
public:
    // The sheet is a member of the area, so the pointer stays good as long as the area does.
    CBereich() { m_pBlatt = &m_blatt; }
    // The flags choose between name labels and number labels. At the starting value 0 neither is
    // asked for, which is why the tests that count objects find no texts among them.
    DWORD GetFlags() const override { return m_dwFlags; }
    // View angles are asked by number. Angle 1 is used for roof members and angle 2 for wall
    // members in the test of the label direction below; other numbers give 0.
    double GetAnsichtWinkel(int n) const override { return n == 1 ? m_dWinkel1 : n == 2 ? m_dWinkel2 : 0.0; }

    CTestZeichenBlatt m_blatt;
    DWORD m_dwFlags = 0;
    // Both angles are in radians.
    double m_dWinkel1 = 0.0;
    double m_dWinkel2 = 0.0;
};

// The displays that help check a model, switched on, and the label set and length rules of a test.
class CDarstellung : public CHolzDarstellung
{
public:
    // The argument is ignored, so name and number labels get the same set and a test has to fill
    // just one.
    SHolzBeschriftung GetBeschriftung(BOOL) const override { return m_satz; }
    // Two decimals are what turns 2.5 m into 2,50 in the expected texts.
    int GetLaengenNachkomma() const override { return 2; }
    BOOL IstLaengeVerborgen() const override { return m_bVerborgen; }
    // One switch turns on the head arrows, the axes and the reference point together, so the test
    // of these displays must sort out the objects by itself.
    BOOL ZeigeKopfPfeile() const override { return m_bPfeile; }
    BOOL ZeigeAchsen() const override { return m_bPfeile; }
    BOOL ZeigeBezugspunkt() const override { return m_bPfeile; }

    SHolzBeschriftung m_satz;
    BOOL m_bVerborgen = FALSE;
    BOOL m_bPfeile = FALSE;
};

// A member 4 m long, 0.1 m wide and 0.2 m high from the origin along x, made by a position.
CRefPointer<CHolz> Holz(UINT nArt = 1203, CTraegerFlaeche* pTraeger = nullptr)
{
    return HolzMit(HolzPosition(nArt, nullptr, pTraeger), Balken(4.0));
}

// The same member made by a bay position of the kind on the side.
CRefPointer<CHolz> Gefachholz(UINT nArt, int nSeite, CTraegerFlaeche* pTraeger)
{
    auto* pPosition = CTestPositionen::Halte(new FPosition<CGefachPosition>(nArt, pTraeger));
    // The frame is the plain axes x, y and z at the origin, so the bay adds no turn of its own and
    // the label angles below depend on kind, side and view alone.
    pPosition->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    // The side is set before the member is made. It decides for braces whether their label runs
    // against the member or as on a wall.
    pPosition->SetSeite(nSeite);
    return HolzMit(pPosition, Balken(4.0));
}

// Collects the texts in the order in which they were handed out, so a comparison with a list also
// checks the order of the parts. Objects that are no text fail the cast and are passed over.
std::vector<CString> Texte(const CGraphObjArray& objekte)
{
    std::vector<CString> texte;
    for (int i = 0; i < objekte.GetSize(); ++i)
        if (const auto* pText = dynamic_cast<const CGOText*>(objekte.GetAt(i)))
            texte.push_back(pText->GetText());
    return texte;
}

// Null when there is no text, so the tests check the result before they use it.
const CGOText* ErsterText(const CGraphObjArray& objekte)
{
    for (int i = 0; i < objekte.GetSize(); ++i)
        if (const auto* pText = dynamic_cast<const CGOText*>(objekte.GetAt(i)))
            return pText;
    return nullptr;
}

TEST(HolzGrafik, TheBodyComesFirstThenHeadsDrillingsPlaningsAndMarkerEdges)
{
    const auto holz = Holz();
    const auto kopf = Balken(0.2);
    holz->SetKopfKoerper(TRUE, kopf);
    const CRefPointer<CBohrMultiPlane> aufLayer(new CBohrMultiPlane), ohneLayer(new CBohrMultiPlane);
    // The first drilling keeps the layer it was made with. This one is put on layer 0, which keeps
    // it out of the objects.
    ohneLayer->SetLayer(0);
    holz->GetBohrungen().Add(aufLayer);
    holz->GetBohrungen().Add(ohneLayer);
    const CRefPointer<CHobelMultiPlane> hobel(new CHobelMultiPlane);
    holz->GetHobel().Add(hobel);
    const CRefPointer<CObjKante> marke(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    holz->GetMarkerKanten().Add(marke);

    CBereich bereich;
    CGraphObjArray objekte;
    ASSERT_TRUE(holz->BuildGOArray(&bereich, &objekte));
    // Body, head, one drilling, planing and marker edge make 5. With the drilling on layer 0 it
    // would be 6, and the places checked below would shift.
    ASSERT_EQ(objekte.GetSize(), 5);
    EXPECT_EQ(objekte.GetAt(0), static_cast<CGraphObj*>(holz->GetKoerper()));
    EXPECT_EQ(objekte.GetAt(1), static_cast<CGraphObj*>(kopf));
    // The drilling comes wrapped in an object of its own that points to the body, whereas the
    // member's body, the head and the planing are handed out themselves.
    const auto* pBohrung = dynamic_cast<const CGOBohrMultiPlane*>(objekte.GetAt(2));
    ASSERT_NE(pBohrung, nullptr) << "only the drilling on a layer";
    EXPECT_EQ(pBohrung->GetKoerper(), aufLayer);
    EXPECT_EQ(objekte.GetAt(3), static_cast<CGraphObj*>(hobel));
    // By the time it is handed out the planing has pen 64 and layer 69. The test sets neither of
    // them.
    EXPECT_EQ(hobel->GetStift(), 64);
    EXPECT_EQ(hobel->GetLayer(), 69);
    auto* pMarke = dynamic_cast<CGOKante*>(objekte.GetAt(4));
    ASSERT_NE(pMarke, nullptr);
    // The wrapper refers to the marker edge itself and not to a copy, so the two addresses must be
    // equal.
    EXPECT_EQ(pMarke->GetMathSet(), static_cast<CKante*>(marke));
    // Everything the member hands out is drawn and picked as part of it.
    for (int i = 0; i < objekte.GetSize(); ++i)
        EXPECT_EQ(objekte.GetAt(i)->GetRootObjekt(), static_cast<CGraphObj*>(holz)) << i;
}

TEST(HolzGrafik, AHiddenOrLeftOutMemberHandsOutNothingAndIsNeverPicked)
{
    CBereich bereich;
    // Pick points are in units of the sheet, so a place in metres of the model is divided by the
    // scale. The point lies at x = 2 on the long edge at y = 0.
    const CPunkt2D aufKante(2.0 / CTestArbeitsBereich::kMassstab, 0.0);
    for (const DWORD dwBit : {CHolz::kVerborgen, CHolz::kAusgeschlossen})
    {
        SCOPED_TRACE(dwBit);
        // A new member in each pass keeps the first bit from still being set while the second is
        // tested.
        const auto holz = Holz();
        double d = 0.0;
        // The same pick succeeds before the bit is set, so the miss afterwards is due to the bit
        // and not to the point.
        EXPECT_TRUE(holz->GetAbstand(&bereich, &aufKante, &d));
        holz->SetStatusBit(dwBit);
        CGraphObjArray objekte;
        EXPECT_FALSE(holz->BuildGOArray(&bereich, &objekte));
        EXPECT_EQ(objekte.GetSize(), 0);
        EXPECT_FALSE(holz->GetAbstand(&bereich, &aufKante, &d));
        CRect2D rechteck;
        EXPECT_FALSE(holz->GetBereichsRechteck(&bereich, rechteck));
    }
    CGraphObjArray objekte;
    // A member with a position but without a body also has nothing to hand out.
    EXPECT_FALSE(HolzMit(HolzPosition(1203), nullptr)->BuildGOArray(&bereich, &objekte));
}

TEST(HolzGrafik, PickedAlongItsBodyWithinThePickDistanceAndWeightedAboveOtherObjects)
{
    const auto holz = Holz();
    CBereich bereich;
    // The sheet at 1:100: a pixel is a tenth of a millimetre, 20 pixels 0.2 m of the model.
    const struct
    {
        // Places are in metres of the model, where the member covers x from 0 to 4 and y from 0 to
        // 0.1. The point (4.1, 0.05) is 0.1 off the end head and is hit; (2.0, -0.25) is 0.25 off
        // the edge, beyond the 0.2 allowed.
        double x, y;
        bool bGetroffen;
        // Checked for hits alone. In the rows that miss, the 0.0 has no meaning.
        double dAbstand;
    } faelle[] = {
        {2.0, 0.0, true, 0.0},    // on the edge along the member
        {2.0, -0.15, true, 0.15}, // beside it within the pick distance
        {2.0, -0.25, false, 0.0}, // too far off
        {4.1, 0.05, true, 0.1},   // off the end head
        {6.0, 0.05, false, 0.0},  // past the end
    };
    for (const auto& fall : faelle)
    {
        // Joins both coordinates in one number, so that a failure names its row: (2.0, -0.15)
        // shows as 199.85.
        SCOPED_TRACE(fall.x * 100 + fall.y);
        const CPunkt2D punkt(fall.x / CTestArbeitsBereich::kMassstab,
                             fall.y / CTestArbeitsBereich::kMassstab);
        double d = 0.0;
        EXPECT_EQ(holz->GetAbstand(&bereich, &punkt, &d), fall.bGetroffen);
        if (fall.bGetroffen)
        {
            // The distance comes back in sheet units like the point, so it is multiplied by the
            // scale before it is compared in metres.
            EXPECT_NEAR(d * CTestArbeitsBereich::kMassstab, fall.dAbstand, 1e-9);
        }
    }
    EXPECT_DOUBLE_EQ(holz->GetPickFaktor(), 1.01);
}

TEST(HolzGrafik, TheRectangleLeavesOutDrillings)
{
    const auto holz = Holz();
    CBereich bereich;
    CRect2D ohne;
    ASSERT_TRUE(holz->GetBereichsRechteck(&bereich, ohne));
    const CRefPointer<CBohrMultiPlane> bohrung(new CBohrMultiPlane);
    // The drilling lies far from the member, from 10 to 11 in x and y. If it counted, the
    // rectangle would reach out to 11 instead of staying 4.0 by 0.1.
    for (const Ecken& ecken : Kiste({10, 10, 0}, {11, 11, 1}))
        Flaeche(*bohrung, ecken);
    holz->GetBohrungen().Add(bohrung);
    CRect2D mit;
    ASSERT_TRUE(holz->GetBereichsRechteck(&bereich, mit));
    for (const CRect2D& r : {ohne, mit})
    {
        // Unlike the pick point, the rectangle is in metres of the model, so no scale is applied.
        EXPECT_NEAR(r.GetBreite(), 4.0, 1e-9);
        EXPECT_NEAR(r.GetHoehe(), 0.1, 1e-9);
    }
}

TEST(HolzGrafik, LabelsAreMeasuredFromTheLeastCornerOnTheMembersMiddleLine)
{
    // One body with two separate parts: the first runs from x = 0 to 1, the second, taken in as a
    // copy, from 3 to 5.5.
    auto koerper = Balken(1.0);
    koerper->UebernehmeKopien(HolzKisten({{{3, 0, 0}, {5.5, 0.1, 0.2}}}));
    const auto holz = HolzMit(HolzPosition(1203), koerper);
    CPunkt ursprung;
    holz->GetBeschriftungsUrsprung(ursprung, *koerper);
    // The least x and z of the body and the middle of its width: 0.1 / 2 = 0.05.
    EXPECT_EQ(ursprung, CPunkt(0.0, 0.05, 0.0));
    std::vector<CPunkt> anfaenge, mitten;
    // The return value is the number of parts, and both lists have one entry for each part,
    // counted from 0.
    ASSERT_EQ(holz->GetBeschriftungsPunkte(anfaenge, mitten), 2);
    EXPECT_EQ(anfaenge[1], CPunkt(3.0, 0.05, 0.0));
    // The second part is 2.5 long, so its middle is at 3 + 1.25 = 4.25.
    EXPECT_EQ(mitten[1], CPunkt(4.25, 0.05, 0.0));
    holz->SetStatusBit(CHolz::kVerborgen);
    // A hidden member has no label points. The return value is what tells this; the lists are not
    // checked here.
    EXPECT_EQ(holz->GetBeschriftungsPunkte(anfaenge, mitten), 0);
}

TEST(HolzGrafik, LabelTextsJoinTheChosenComponentsOfEachPart)
{
    auto koerper = Balken(1.0);
    koerper->UebernehmeKopien(HolzKisten({{{3, 0, 0}, {5.5, 0.1, 0.2}}}));
    const auto zweiTeile = HolzMit(HolzPosition(1203), koerper);
    const auto einTeil = Holz();
    for (const auto& holz : {zweiTeile, einTeil})
    {
        holz->SetBezeichnung("ABCDEFGHI");
        // The number comes first, then the part, counted from 1. The member with one part also
        // gets a number for part 2, and its label must not show it.
        holz->SetPositionsNummer(7, 1);
        holz->SetPositionsNummer(8, 2);
    }
    SHolzBeschriftung alles;
    // The identification is left as it starts out, switched on, so this set has seven components.
    // For the single part they are 7, width 10 and height 20 in centimetres, top face 4,00, part
    // length 4,00 and the two head values 0 and 0.
    alles.bBreite = alles.bHoehe = alles.bOberseite = alles.bTeilLaenge = alles.bKopfAnfang =
        alles.bKopfEnde = TRUE;
    SHolzBeschriftung nurLaenge;
    // The identification is on from the start and has to be switched off. For a member with two
    // parts the part number still leads the text, as in 2/2,50.
    nurLaenge.bKennung = FALSE;
    nurLaenge.bTeilLaenge = TRUE;
    SHolzBeschriftung nichts;
    nichts.bKennung = FALSE;
    const struct
    {
        const char* pszWas;
        // A reference to one of the two pointers above, which live longer than the table. The rows
        // share these members, so a pass must leave them unchanged.
        const CRefPointer<CHolz>& holz;
        DWORD dwFlags;
        SHolzBeschriftung satz;
        BOOL bVerborgen;
        std::vector<CString> texte;
    } faelle[] = {
        {"names carry the part number",
         zweiTeile,
         CBeschriftungsBereich::kNamenBeschriftung,
         {},
         FALSE,
         {"ABCDEFGH/1", "ABCDEFGH/2"}},
        {"one part has none", einTeil, CBeschriftungsBereich::kNamenBeschriftung, {}, FALSE, {"ABCDEFGH"}},
        {"numbers are the piece numbers",
         zweiTeile,
         CBeschriftungsBereich::kNummernBeschriftung,
         {},
         FALSE,
         {"7", "8"}},
        {"square heads measure 0",
         einTeil,
         CBeschriftungsBereich::kNummernBeschriftung,
         alles,
         FALSE,
         {"7/10/20/4,00/4,00/0/0"}},
        // Two heads at each end: the head-cut values are not found, the top faces are the parts' own.
        {"head cuts not found show a star",
         zweiTeile,
         CBeschriftungsBereich::kNummernBeschriftung,
         alles,
         FALSE,
         {"7/10/20/1,00/1,00/*/*", "8/10/20/2,50/2,50/*/*"}},
        {"hidden lengths",
         zweiTeile,
         CBeschriftungsBereich::kNummernBeschriftung,
         alles,
         TRUE,
         {"7/10/20/*.***/*.***/*.***/*.***", "8/10/20/*.***/*.***/*.***/*.***"}},
        {"part lengths with a decimal comma",
         zweiTeile,
         CBeschriftungsBereich::kNamenBeschriftung,
         nurLaenge,
         FALSE,
         {"1/1,00", "2/2,50"}},
        {"nothing to show, no text", einTeil, CBeschriftungsBereich::kNummernBeschriftung, nichts, FALSE, {}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        CDarstellung darstellung;
        darstellung.m_satz = fall.satz;
        darstellung.m_bVerborgen = fall.bVerborgen;
        // Replaces the display rules while the pass runs and must be in place before the objects
        // are built. It is declared after darstellung and so ends before it, which keeps the
        // installed pointer from outliving its object.
        const CScopedInstall<CHolzDarstellung> installiert(&darstellung);
        CBereich bereich;
        bereich.m_dwFlags = fall.dwFlags;
        CGraphObjArray objekte;
        ASSERT_TRUE(fall.holz->BuildGOArray(&bereich, &objekte));
        // Whole lists are compared, so a missing, extra or swapped text fails. With lengths
        // hidden, width and height stay readable, while both lengths and both head values turn
        // into *.***, even where a star would otherwise stand.
        EXPECT_EQ(Texte(objekte), fall.texte);
    }
}

TEST(HolzGrafik, LabelsStandOnOrBesideTheStartOrMiddleOfAPart)
{
    const auto holz = Holz();
    const struct
    {
        // The position sets two things apart from each other: where along the member the text
        // stands, at x = 0 or at the middle x = 2, and whether it is moved off the middle line.
        // The horizontal alignment goes with the first of them.
        int nPosition;
        double x;
        bool bNeben;
        DWORD dwHorizontal;
    } faelle[] = {
        {SHolzBeschriftung::kNebenAnfang, 0.0, true, TextFlags::kLinks},
        {SHolzBeschriftung::kNebenMitte, 2.0, true, TextFlags::kMitteH},
        {SHolzBeschriftung::kAufAnfang, 0.0, false, TextFlags::kLinks},
        {SHolzBeschriftung::kAufMitte, 2.0, false, TextFlags::kMitteH},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nPosition);
        CDarstellung darstellung;
        darstellung.m_satz.nPosition = fall.nPosition;
        const CScopedInstall<CHolzDarstellung> installiert(&darstellung);
        CBereich bereich;
        bereich.m_dwFlags = CBeschriftungsBereich::kNummernBeschriftung;
        CGraphObjArray objekte;
        holz->BuildGOArray(&bereich, &objekte);
        const CGOText* pText = ErsterText(objekte);
        ASSERT_NE(pText, nullptr);
        EXPECT_NEAR(pText->GetPosition().x, fall.x, 1e-9);
        // Beside the member: the width and a quarter of the text's height off its middle line.
        const double dVersatz = 0.1 + 0.25 * pText->GetStiftHoehe(&bereich);
        EXPECT_NEAR(pText->GetPosition().y, 0.05 + (fall.bNeben ? dVersatz : 0.0), 1e-9);
        EXPECT_EQ(TextFlags::Horizontal(pText->GetFlags()), fall.dwHorizontal);
    }
}

TEST(HolzGrafik, LabelsRunAlongTheMemberTurnedBackByTheView)
{
    const CRefPointer<FTraegerFlaeche> wand(new FTraegerFlaeche(CTraegerFlaeche::kArtWand));
    const struct
    {
        const char* pszWas;
        CRefPointer<CHolz> holz;
        // The member runs along x, so its own angle is 0 and taking off the view angle would make
        // it negative. The expected value is a full turn more: 0 - 0.5 becomes 2 pi - 0.5. The
        // labels that run against the member stand at pi, without a view angle taken off.
        double dWinkel;
    } faelle[] = {
        {"a roof member by its plan angle less view angle 1", Holz(1203), 2.0 * std::numbers::pi - 0.5},
        {"a wall member by its inclination less view angle 2", Holz(1199, wand),
         2.0 * std::numbers::pi - 0.25},
        {"a bottom plate against its direction", Holz(1202), std::numbers::pi},
        {"a brace on side 1 against its direction", Gefachholz(1194, 1, wand), std::numbers::pi},
        {"a brace on side 2 as a wall member", Gefachholz(1194, 2, wand), 2.0 * std::numbers::pi - 0.25},
        {"a floor brace on side 2 against its direction", Gefachholz(1184, 2, wand), std::numbers::pi},
        {"a floor brace on side 1 as a wall member", Gefachholz(1184, 1, wand), 2.0 * std::numbers::pi - 0.25},
        {"a stud on side 1 as a wall member", Gefachholz(1199, 1, wand), 2.0 * std::numbers::pi - 0.25},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        CDarstellung darstellung;
        const CScopedInstall<CHolzDarstellung> installiert(&darstellung);
        CBereich bereich;
        bereich.m_dwFlags = CBeschriftungsBereich::kNamenBeschriftung;
        // The two angles differ so that the result shows which one was taken off.
        bereich.m_dWinkel1 = 0.5;
        bereich.m_dWinkel2 = 0.25;
        CGraphObjArray objekte;
        fall.holz->BuildGOArray(&bereich, &objekte);
        const CGOText* pText = ErsterText(objekte);
        ASSERT_NE(pText, nullptr);
        EXPECT_NEAR(pText->GetWinkel(), fall.dWinkel, 1e-9);
    }
}

TEST(HolzGrafik, TheLabelSetsComeFromTheSettingsInTheirOrder)
{
    CGlobalSettings settings;
    // The numbers 1, 5 and 8 switch on the identification, the start head and the part length.
    // Number 7 is no switch but holds the place of the label: its 3 comes out as kAufMitte.
    settings.m_Maschinenbeschriftung_1 = 1;
    settings.m_Maschinenbeschriftung_5 = 1;
    settings.m_Maschinenbeschriftung_7 = 3;
    settings.m_Maschinenbeschriftung_8 = 1;
    // The second group feeds the name labels. Its numbers 2, 4 and 6 are left at their start value
    // in the first group, so a mix-up of the groups would show in either set.
    settings.m_Sparrenbeschriftung_2 = 1;
    settings.m_Sparrenbeschriftung_4 = 1;
    settings.m_Sparrenbeschriftung_6 = 1;
    const CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&settings);
    // No display rules of the test are installed here, so the answer comes from the settings. TRUE
    // asks for the number labels, FALSE for the name labels.
    const SHolzBeschriftung nummern = CHolzDarstellung::Get().GetBeschriftung(TRUE);
    EXPECT_TRUE(nummern.bKennung);
    EXPECT_TRUE(nummern.bKopfAnfang);
    EXPECT_TRUE(nummern.bTeilLaenge);
    EXPECT_FALSE(nummern.bBreite || nummern.bHoehe || nummern.bOberseite || nummern.bKopfEnde);
    EXPECT_EQ(nummern.nPosition, SHolzBeschriftung::kAufMitte);
    const SHolzBeschriftung namen = CHolzDarstellung::Get().GetBeschriftung(FALSE);
    EXPECT_TRUE(namen.bBreite && namen.bOberseite && namen.bKopfEnde);
    // The identification, the start head and the part length are on in the other group and must be
    // off here.
    EXPECT_FALSE(namen.bKennung || namen.bHoehe || namen.bTeilLaenge || namen.bKopfAnfang);
}

TEST(HolzGrafik, CheckDisplaysShowHeadDirectionsTheAxisAndTheReferencePoint)
{
    CDarstellung darstellung;
    darstellung.m_bPfeile = TRUE;
    const CScopedInstall<CHolzDarstellung> installiert(&darstellung);
    const auto holz = Holz();
    CBereich bereich;
    CGraphObjArray objekte;
    ASSERT_TRUE(holz->BuildGOArray(&bereich, &objekte));
    // One list for each pen number from 0 to 21. The number is used directly as the index, so a
    // display with a higher pen would need a larger array.
    std::vector<CGOKante*> nachStift[22];
    const CGOPunkt* pBezug = nullptr;
    for (int i = 0; i < objekte.GetSize(); ++i)
    {
        // Edges are sorted by pen, because the arrows differ in it: 19 for the start head and the
        // shorter axis arrow, 20 for the end head, 21 for the longer axis arrow. Within a pen the
        // order of handing out is kept, so the shaft is at index 0 and its two strokes follow.
        if (auto* pKante = dynamic_cast<CGOKante*>(objekte.GetAt(i)))
            nachStift[pKante->GetStift()].push_back(pKante);
        if (const auto* pPunkt = dynamic_cast<const CGOPunkt*>(objekte.GetAt(i)))
            pBezug = pPunkt;
    }
    ASSERT_NE(pBezug, nullptr);
    EXPECT_EQ(*pBezug->GetPunkt(), CPunkt(0, 0, 0));
    // Shaft and two strokes: at the start head along -x, at the end head along +x, along the axis
    // from the box's middle a quarter and a fifth of the length.
    ASSERT_EQ(nachStift[20].size(), 3u);
    const CKante& schaft = *nachStift[20][0]->GetMathSet();
    // The difference has a sign: +0.1 in x means that the arrow points out of the end head and not
    // back into the member.
    EXPECT_NEAR(schaft.GetEndPunkt()->x - schaft.GetAnfangsPunkt()->x, 0.1, 1e-9);
    ASSERT_EQ(nachStift[21].size(), 3u);
    const CKante& achse = *nachStift[21][0]->GetMathSet();
    // The middle of the 4 by 0.1 by 0.2 box. A quarter of the length is 1, so the longer arrow
    // ends at x = 3.
    EXPECT_EQ(*achse.GetAnfangsPunkt(), CPunkt(2.0, 0.05, 0.1));
    EXPECT_EQ(*achse.GetEndPunkt(), CPunkt(3.0, 0.05, 0.1));
    // Three edges for the start head's arrow and three for the axis arrow of a fifth of the
    // length.
    ASSERT_EQ(nachStift[19].size(), 6u) << "start head and the shorter axis arrow";
    // The strokes end at the tip and start a quarter of the arrow's length, 0.25, behind it and
    // the same distance off the axis. The distance is measured without its direction, so the test
    // does not fix the plane the strokes lie in.
    for (CGOKante* pStrich : {nachStift[21][1], nachStift[21][2]})
    {
        const CKante& strich = *pStrich->GetMathSet();
        EXPECT_EQ(*strich.GetEndPunkt(), CPunkt(3.0, 0.05, 0.1));
        EXPECT_NEAR(strich.GetAnfangsPunkt()->x, 2.75, 1e-9);
        EXPECT_NEAR((*strich.GetAnfangsPunkt() - CPunkt(2.75, 0.05, 0.1)).Betrag(), 0.25, 1e-9);
    }
}

TEST(HolzGrafik, DisplayValuesAreTheMembersOwnOnceItHasOpenGLDataElseItsPens)
{
    const auto holz = Holz();
    const StiftDaten& stift = CStiftTabelle::Get().GetStiftDaten(holz->GetStift());
    // Without data of its own the member answers from its pen. These values are read before
    // GetOGLDaten is called, because that call creates the data.
    EXPECT_EQ(holz->GetTransparenz(), stift.Transparenz);
    EXPECT_DOUBLE_EQ(holz->GetTexturFaktor().m_Value, stift.Faktor);
    EXPECT_EQ(holz->GetTexturName(), CString());
    // This query reports the data without creating them. It must come after the three reads above
    // to show that they left none behind.
    EXPECT_EQ(holz->GetOGLDatenOhneAnlegen(), nullptr) << "asking made none";

    COGLDaten* pDaten = holz->GetOGLDaten();
    ASSERT_NE(pDaten, nullptr);
    EXPECT_EQ(holz->GetOGLDaten(), pDaten) << "made once";
    // New data start with the pen's number as their texture number.
    EXPECT_EQ(pDaten->m_TexturNummer, holz->GetStift());
    // Every whole percent comes back as it was set, though the fraction is kept as a float.
    for (int nProzent = 0; nProzent <= 100; ++nProzent)
    {
        // The fraction has to be rounded on the way back. 0.29 as a float is about 0.28999999, and
        // 100 times that is 28.999999, which cutting off the decimals would turn into 28.
        holz->SetTransparenz(nProzent);
        EXPECT_EQ(holz->GetTransparenz(), nProzent);
    }
    pDaten->m_Texturpfad = "eiche.bmp";
    // From here on the name and the factor come from the member's data: the texture's path gives
    // the name and scaling A the factor 2.5.
    pDaten->SetSkalierungA(Zahl(2.5));
    EXPECT_EQ(holz->GetTexturName(), CString("eiche.bmp"));
    EXPECT_DOUBLE_EQ(holz->GetTexturFaktor().m_Value, 2.5);
}
} // namespace holz_grafik_test

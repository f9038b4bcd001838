// Editing a house side: refused ground angles and lengths, the chord that gives the ground angle,
// closing the ground plan at a side, the gable switch, and OK: command 22112 without checks, the
// side's dormers taking its changed flag, a refused length deleting only a side the dialog made.
#include "geometry/NumberFunctions.h"
#include "model/openings/Gaupe.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/tests/DialogTargetSupport.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

namespace hausseiten_eingabe_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// Sets a side's fields as the dialog would, passes the field's number to WertGeaendert, presses
// the chord button or ends the dialog, and checks what the side did. Answers come back by three
// ways: the return value, the field itself, which a refusal may overwrite, and two recorders.
// m_Grundriss collects the ground plan's texts and commands, m_Dialog the message boxes. The sides
// belong to one square plan, so a length changed on one side counts for its neighbour too.
// GrundrissSchliessen adds a plan of seven sides for the closing tests.
constexpr const char* kKeineVorigeSeite =
    "Vorige Hausseite oder Hausseitenl\xE4nge nicht vorhanden,\nKann Sehne nicht ausbilden";
// Both chord texts stay German although the English library is loaded. The escape \xE4 ends at the
// n because n is no hex digit; a letter from a to f there would be read as part of it.
constexpr const char* kSehneTrifftNicht =
    "Sehnenl\xE4nge trifft nicht auf vorherige Hausseite \nKann Winkel nicht berechnen";

class HausseitenEingabe : public DachflaechenSeiteTest
{
protected:
    CAufzeichnendeUmgebung m_Grundriss;
    CRecordingUmgebung m_Dialog;
    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
};

TEST_F(HausseitenEingabe, AGroundAngleWithoutSineAndANonPositiveLengthAreRefused)
{
    Seite& zweite = quadrat[2];
    // At 0, 180 and 360 degrees the side would lie on the line of the side before it, so the two
    // would form no corner.
    for (double dGrad : {180.0, 0.0, 360.0})
    {
        zweite.m_Winkel = Winkel(dGrad * kPi / 180.0);
        EXPECT_EQ(zweite.WertGeaendert(40047), -1) << dGrad;
        EXPECT_DOUBLE_EQ(zweite.m_Winkel.m_Value, kPi / 2) << "becomes a right angle";
    }
    // -90 degrees has a sine of -1 and is therefore usable; it is brought into the full turn as
    // 360 - 90 = 270 degrees, or 1.5 pi.
    zweite.m_Winkel = Winkel(-kPi / 2);
    EXPECT_EQ(zweite.WertGeaendert(40047), 0);
    EXPECT_DOUBLE_EQ(zweite.m_Winkel.m_Value, 1.5 * kPi) << "normalised";

    for (double dLaenge : {-1.0, 0.0})
    {
        zweite.m_Laenge = Double(dLaenge);
        EXPECT_EQ(zweite.WertGeaendert(40046), -1) << dLaenge;
        // A refused length doesn't stay in the field: it reads 1.0 afterwards, for the negative
        // value and for zero alike.
        EXPECT_DOUBLE_EQ(zweite.m_Laenge.m_Value, 1.0);
    }
}

TEST_F(HausseitenEingabe, TheChordGivesTheGroundAngleToThePreviousSide)
{
    struct Fall
    {
        int nSeite;
        // b is the length of the previous side, a that of this one, c1 and c2 the two chord
        // inputs, with 0 for an empty one.
        double b, a, c1, c2;
        double dWinkel;
        const char* pszMeldung;
    };
    // The angle before the button is pressed, which a chord that can't be used must leave as it
    // was.
    const double dAlt = kPi / 2;
    // The angle follows from the law of cosines, (a² + b² - c²) / 2ab. For 3, 4 and 5 this is 0,
    // so 90 degrees. For c2 = 3 it is 16 / 24, about 48.2 degrees, and the other turning direction
    // makes it 311.8. A chord of 8 is longer than 3 + 4 = 7 and closes no triangle.
    for (const Fall& f : {
             Fall{2, 3.0, 4.0, 5.0, 0.0, kPi / 2, nullptr},
             // The second input alone turns the other way.
             Fall{2, 3.0, 4.0, 0.0, 3.0, 2.0 * kPi - std::acos((16.0 + 9.0 - 9.0) / 24.0), nullptr},
             Fall{2, 3.0, 4.0, 8.0, 0.0, dAlt, kSehneTrifftNicht},
             Fall{2, 0.0, 4.0, 5.0, 0.0, dAlt, kKeineVorigeSeite},
             // Side 1's previous side is the last.
             Fall{1, 3.0, 4.0, 5.0, 0.0, kPi / 2, nullptr},
         })
    {
        Seite& seite = quadrat[f.nSeite];
        Seite& vorige = quadrat[f.nSeite == 1 ? 4 : f.nSeite - 1];
        vorige.m_Laenge = Double(f.b);
        seite.m_Laenge = Double(f.a);
        seite.m_Winkel = Winkel(dAlt + 0.1);
        seite.m_Winkel = Winkel(dAlt);
        seite.m_Sehne1 = Double(f.c1);
        seite.m_Sehne2 = Double(f.c2);
        for (Double* pSehne : {&seite.m_Sehne1, &seite.m_Sehne2})
        {
            // The flags are set by hand so that a chord of 0.0 counts as an empty input and
            // another value as one typed in.
            pSehne->m_Changed = pSehne->m_Value != 0.0;
            pSehne->m_Status = pSehne->m_Changed ? CBasisWert::kEntered : CBasisWert::kUnset;
        }
        m_Grundriss.m_Texte.clear();
        seite.KnopfGedrueckt(Seite::kKnopfSehne, TRUE);
        EXPECT_NEAR(seite.m_Winkel.m_Value, f.dWinkel, 1e-12) << f.nSeite << " c " << f.c1 << "/" << f.c2;
        if (f.pszMeldung)
            EXPECT_EQ(m_Grundriss.m_Texte, std::vector<CString>{f.pszMeldung});
        else
        {
            EXPECT_TRUE(m_Grundriss.m_Texte.empty()) << f.nSeite << " c " << f.c1 << "/" << f.c2;
            EXPECT_EQ(seite.m_Sehne1.m_Status, CBasisWert::kUnset) << "the chord is emptied";
            EXPECT_EQ(seite.m_Sehne2.m_Status, CBasisWert::kUnset);
        }
        // The cases share the square, so lengths such as the 0.0 of the fourth case must not
        // remain for the next one.
        vorige.m_Laenge = Double(5.0);
        seite.m_Laenge = Double(5.0);
    }
}

TEST_F(HausseitenEingabe, EnteringOneChordInputEmptiesTheOther)
{
    seite.m_Sehne1 = Double(2.0);
    seite.m_Sehne2 = Double(3.0);
    // 40089 reports the second chord input and empties the first; 40088 below does the reverse. At
    // most one of them is thus left to decide the turning direction.
    seite.WertGeaendert(40089);
    EXPECT_EQ(seite.m_Sehne1.m_Status, CBasisWert::kUnset);
    seite.m_Sehne1 = Double(2.0);
    seite.WertGeaendert(40088);
    EXPECT_EQ(seite.m_Sehne2.m_Status, CBasisWert::kUnset);
}

// Seven sides: a rectangle's three sides 4, 3 and 2 long, a fourth 1 long down from (2, 3), and
// three more that closing at side 5 removes.
class GrundrissSchliessen : public HausseitenEingabe
{
protected:
    void SetUp() override
    {
        HausseitenEingabe::SetUp();
        m_pHausGrund = new CHausGrund(m_pGeschoss);
        // With a right angle at every corner the sides run from (0, 0) over (4, 0), (4, 3) and (2,
        // 3) to (2, 2), where side 5 begins.
        for (double dLaenge : {4.0, 3.0, 2.0, 1.0, 1.5, 1.0, 1.0})
        {
            CRefPointer<Seite> pSeite(new Seite);
            pSeite->SetLaenge(dLaenge);
            pSeite->SetWinkel(kPi / 2);
            m_pHausGrund->AnhaengenHausseite(pSeite, FALSE);
        }
        m_pGeschoss->AddHausGrund(m_pHausGrund);
    }
    // Fixture members are destroyed only after TearDown, so the plan and its storey are let go
    // here, before the base class takes down what it set up.
    void TearDown() override
    {
        m_pHausGrund = nullptr;
        m_pGeschoss = nullptr;
        HausseitenEingabe::TearDown();
    }
    Seite& SeiteNr(int n) { return *m_pHausGrund->GetDachflaechenTyp(n); }

    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("OG", 3.0, 0.2, 2.5, 2.4)};
    CRefPointer<CHausGrund> m_pHausGrund;
};

TEST_F(GrundrissSchliessen, ClosingOnSideFiveOfSevenRemovesTheRestAndTakesTheClosingEdge)
{
    Seite& fuenfte = SeiteNr(5);
    fuenfte.m_bLetzteSeite = Int(1);
    EXPECT_EQ(fuenfte.WertGeaendert(40116), 0);
    // Sides 6 and 7 are gone; side 5 stays and becomes the closing edge, in place of its own
    // length of 1.5.
    ASSERT_EQ(m_pHausGrund->GetAnzahlHausseiten(), 5);
    // From (2, 2) back to the origin: 2·√2 long, 45° to the right of side 4, which runs down.
    EXPECT_NEAR(fuenfte.m_Laenge.m_Value, 2.0 * std::sqrt(2.0), 1e-9);
    // An angle of 180 degrees would go straight on, and a left turn lowers it, as the right angles
    // of the other sides do. Turning 45 degrees to the right therefore gives 180 + 45 = 225
    // degrees, or 1.25 pi.
    EXPECT_NEAR(fuenfte.m_Winkel.m_Value, 1.25 * kPi, 1e-9);
    EXPECT_TRUE(m_Dialog.m_Boxes.empty());
}

TEST_F(GrundrissSchliessen, SideTwoCannotCloseTheGroundPlan)
{
    Seite& zweite = SeiteNr(2);
    zweite.m_bLetzteSeite = Int(1);
    zweite.WertGeaendert(40116);
    // Closing at side 2 would leave a plan of two sides, which encloses no area, so no side may be
    // removed before the refusal.
    EXPECT_EQ(m_pHausGrund->GetAnzahlHausseiten(), 7);
    EXPECT_EQ(zweite.m_bLetzteSeite.m_Value, 0);
    // The switch falls back to 0 with the status kSet, not kEntered, which marks a value typed in.
    EXPECT_EQ(zweite.m_bLetzteSeite.m_Status, CBasisWert::kSet);
    EXPECT_EQ(
        m_Dialog.m_Boxes,
        std::vector<CString>{"The entered value : \"Yes\" is not permitted for \"Is last building side\"."});
}

TEST_F(HausseitenEingabe, LeavingTheGableEmptiesItsVerticalPitch)
{
    seite.m_Neigung = Winkel(kPi / 2);
    // 40030 reports the pitch: at 90 degrees the plane turns into a gable by itself. 40029 below
    // reports the kind, and changing it away from the gable has to clear that pitch, which would
    // otherwise stand for a vertical roof.
    seite.WertGeaendert(40030);
    EXPECT_EQ(seite.m_Dachart.m_Value, Seite::kGiebel);
    seite.m_Dachart = Int(Seite::kPfettenDachMitUeberstand);
    seite.WertGeaendert(40029);
    EXPECT_EQ(seite.m_Neigung.m_Status, CBasisWert::kUnset);
    EXPECT_EQ(seite.m_Neigung.m_Value, 0.0);
}

TEST_F(HausseitenEingabe, ARafterRoofWithoutTransomWidthIsRefused)
{
    seite.m_Dachart = Int(Seite::kSparrenDachMitUeberstand);
    seite.m_Wandstaerke = Double(0.0);
    EXPECT_EQ(seite.WertGeaendert(40040), -1);
    // The value appears in the box with a decimal comma and four places, so the text depends on
    // the number format as well as on the language library.
    EXPECT_EQ(m_Dialog.m_Boxes,
              std::vector<CString>{"The entered value : \"0,0000\" is not permitted for \"Transom width\"."});
}

// A pitch or a wall width that no roof can take is refused where it is entered, as not permitted,
// and OK refuses the pitch again; a width refused never reaches the wall or its stored value.
TEST_F(HausseitenEingabe, APitchOrAWallWidthOutOfRangeIsRefused)
{
    // NaN compares false with every number, so a test such as "below 0 or above 90" lets it
    // through. A range check has to be written so that NaN fails it.
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double dGrad;
        // Null where the wording isn't checked, as for NaN; the number of boxes still is.
        const char* pszBox;
    } neigungen[] = {
        {-30.0, "The entered value : \"-30,0000\" is not permitted for \"Roof pitch\"."},
        {120.0, "The entered value : \"120,0000\" is not permitted for \"Roof pitch\"."},
        {dNaN, nullptr},
    };
    for (const auto& fall : neigungen)
    {
        SCOPED_TRACE(fall.dGrad);
        m_Dialog.m_Boxes.clear();
        seite.m_Neigung = Winkel(fall.dGrad * kPi / 180.0);
        EXPECT_EQ(seite.WertGeaendert(40030), -1);
        // Unlike a refused ground angle, the refused pitch stays in the field, so the check made
        // at OK meets it again and adds the second box.
        EXPECT_EQ(seite.PruefeNeigung(), -1);
        ASSERT_EQ(m_Dialog.m_Boxes.size(), 2u);
        if (fall.pszBox)
        {
            EXPECT_EQ(m_Dialog.m_Boxes.front(), CString(fall.pszBox));
        }
    }
    // Both limits belong to the permitted range: a flat roof of 0 degrees and a vertical plane of
    // 90.
    for (double dGrad : {0.0, 35.0, 90.0})
    {
        seite.m_Neigung = Winkel(dGrad * kPi / 180.0);
        EXPECT_EQ(seite.PruefeNeigung(), 0) << dGrad;
    }

    // A width that is accepted has to come first: 0.3 is the value the refusals below must bring
    // back, both in the wall and in the field.
    seite.m_Wandstaerke = Double(0.3);
    ASSERT_EQ(seite.WertGeaendert(40010), 0);
    for (double dBreite : {dNaN, -0.1, 11.0})
    {
        SCOPED_TRACE(dBreite);
        seite.m_Wandstaerke = Double(dBreite);
        EXPECT_EQ(seite.WertGeaendert(40010), -1);
        EXPECT_DOUBLE_EQ(seite.GetWandstaerke(), 0.3);
        EXPECT_DOUBLE_EQ(seite.m_Wandstaerke.m_Value, 0.3);
    }
}

TEST_F(HausseitenEingabe, Command22112AppliesWithoutChecksAndWithoutTheRoof)
{
    m_Grundriss.m_bGrundeingabeOffen = TRUE;
    quadrat.pHausGrund->m_bDachBerechnen = TRUE;
    // A length of 0 makes an OK with checks fail, and on a new side removes it. Command 22112 has
    // to get past it, confirm the side and end its state as a new object.
    seite.m_Laenge = Double(0.0);
    EXPECT_EQ(seite.EndData(Seite::kAnwendenOhnePruefung, nullptr), 0);
    EXPECT_TRUE(m_Grundriss.m_Befehle.empty()) << "no roll-back";
    EXPECT_TRUE(quadrat.pHausGrund->m_bDachBerechnen) << "no roof intersection";
    EXPECT_TRUE(seite.IstBestaetigt());
    EXPECT_FALSE(seite.IsNewObject());
}

// A dormer that notes the changed flags it is given.
struct FGaupe : CGaupe
{
    // Replaces the dormer's own handling, so the flags are noted and nothing else happens.
    void UebernimmGeaendert(BOOL bGeaendert) override { m_Geaendert.push_back(bGeaendert); }
    std::vector<BOOL> m_Geaendert;
};

TEST_F(HausseitenEingabe, EachDormerOfTheSideTakesItsChangedFlag)
{
    const CRefPointer<FGaupe> pErste(new FGaupe), pZweite(new FGaupe);
    seite.AddGaupe(pErste);
    seite.AddGaupe(pZweite);
    for (const BOOL bGeaendert : {TRUE, FALSE})
    {
        seite.SetDachflaechenGeaendert(bGeaendert);
        seite.EndData(Seite::kAnwendenOhnePruefung, nullptr);
    }
    // Two calls of EndData must leave exactly two entries in this order: each dormer hears once
    // per call, and FALSE is passed on as well as TRUE.
    for (const FGaupe* pGaupe : {static_cast<FGaupe*>(pErste), static_cast<FGaupe*>(pZweite)})
        EXPECT_EQ(pGaupe->m_Geaendert, (std::vector<BOOL>{TRUE, FALSE}));
    seite.LoescheGaupen();
}

TEST_F(HausseitenEingabe, ARefusedLengthDeletesOnlyASideTheDialogMade)
{
    m_Grundriss.m_bGrundeingabeOffen = TRUE;
    seite.m_Laenge = Double(0.0);
    ASSERT_TRUE(seite.IsNewObject());
    // The return value is 0 although the length is refused: the side is to be deleted, so there is
    // nothing left to correct and the dialog may close.
    EXPECT_EQ(seite.EndData(0, nullptr), 0);
    EXPECT_EQ(m_Grundriss.m_Befehle, std::vector<UINT>{Seite::kBefehlSeiteLoeschen});
    EXPECT_EQ(m_Grundriss.m_pGeloeschteSeite, &seite);

    // A side that was applied before, whose length closing made 0, stays and keeps the dialog.
    m_Grundriss.m_Befehle.clear();
    Seite& zweite = quadrat[2];
    // This flag alone decides between the two outcomes; length and command are the same as for the
    // new side above.
    zweite.SetNewObject(FALSE);
    zweite.m_Laenge = Double(0.0);
    EXPECT_NE(zweite.EndData(0, nullptr), 0);
    EXPECT_TRUE(m_Grundriss.m_Befehle.empty());
    EXPECT_EQ(quadrat.pHausGrund->GetAnzahlHausseiten(), 4);
    EXPECT_FALSE(zweite.IstBestaetigt());
    // The boxes weren't cleared in between, so a single one also shows that deleting the new side
    // raised none.
    ASSERT_EQ(m_Dialog.m_Boxes.size(), 1u);
    EXPECT_EQ(m_Dialog.m_Boxes[0], CString("The entered value : \"0,0000\" is not permitted for \"") +
                                       LoadLanguageString(IDS_SEITENLAENGE) + "\".");
}

// A closed ground plan placed by its corners, as the sheets and the import place it, gives every
// side its corner angle: OK on the first side passes its ground-angle check the first time.
TEST_F(HausseitenEingabe, TheFirstSideOfAPlanPlacedByItsCornersIsConfirmedAtOnce)
{
    // The fifth corner repeats the first, which closes the plan: five points give four sides.
    CRefObjectArray<CObjPunkt> ecken;
    for (const CPunkt& p :
         {CPunkt(0, 0, 0), CPunkt(5, 0, 0), CPunkt(5, 5, 0), CPunkt(0, 5, 0), CPunkt(0, 0, 0)})
        ecken.Add(new CObjPunkt(p));
    quadrat.pHausGrund->SetPunkte(ecken, TRUE);
    seite.SetNewObject(FALSE);
    EXPECT_EQ(seite.EndData(0, nullptr), 0);
    EXPECT_TRUE(seite.IstBestaetigt());
    EXPECT_DOUBLE_EQ(seite.m_Winkel.m_Value, kPi / 2);
}

TEST_F(HausseitenEingabe, CancelOfAnExistingSideAppliesItAgain)
{
    m_Grundriss.m_bGrundeingabeOffen = TRUE;
    seite.SetNewObject(FALSE);
    // Cancelling a side that existed before must not delete it. It ends confirmed instead, and no
    // command goes to the ground plan.
    EXPECT_TRUE(seite.DOnRollBack(0, nullptr));
    EXPECT_TRUE(m_Grundriss.m_Befehle.empty());
    EXPECT_TRUE(seite.IstBestaetigt());
}
// The ground-plan input fails in both of the steps the side hands to it.
class CFehlendeGrundeingabe : public CAufzeichnendeUmgebung
{
public:
    void AnsichtenNachfuehren(const SAenderungsVermerk&) override { throw CString("views"); }
    void GrundeingabeSeiteLoeschen(CWand*) override { throw CString("delete"); }
};

TEST_F(HausseitenEingabe, AFailureInRefreshOrRollBackEndsInItsWarning)
{
    // Made inside the test, it takes the place of the fixture's m_Grundriss while it lives, so the
    // two calls below run into its exceptions.
    CFehlendeGrundeingabe grundriss;
    grundriss.m_bGrundeingabeOffen = TRUE;
    CRecordingUmgebung& dialog = m_Dialog;
    quadrat[2].Refresh();
    EXPECT_EQ(dialog.m_Boxes,
              std::vector<CString>{"A Bad Cast Has Occured|CKonstruktionsDachflaechenDialogTyp::Refresh()"});
    dialog.m_Boxes.clear();
    // The exception must not leave RollBack: the caller still gets its 1, and the warning names
    // the method in which the step failed.
    EXPECT_EQ(quadrat[2].RollBack(), 1);
    EXPECT_EQ(dialog.m_Boxes,
              std::vector<CString>{"A Bad Cast Has Occured|CKonstruktionsDachflaechenDialogTyp::RollBack()"});
}

} // namespace
} // namespace hausseiten_eingabe_test

// The following plane's reactions to its dialog without the window: the pitch checks of the input
// by mansard purlin, the purlin values emptied above an upright pitch, OK confirming the planes
// above and handing the values to the sides edited together (only from the dialog: a roof macro
// ending its edit keeps its values), Cancel deleting a plane never confirmed, and the information
// lines.
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace folgeflaechen_dialog_test
{
namespace
{
// Turns degrees into the radians that the plane's pitch holds: 60 gives about 1.0472. The tables
// below stay in degrees and pass through here.
double Grad(double d)
{
    return d * kPi / 180.0;
}

// Side 1 at 30° with two following planes.
class FolgeflaechenDialog : public DachflaechenSeiteTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the steps below already work on its side.
        DachflaechenSeiteTest::SetUp();
        seite.NeueFolgeflaeche();
        seite.NeueFolgeflaeche();
        // Following planes are counted from 1. Both get 60°, and their arris heights are 4.0 and
        // 5.0, so the second lies above the first.
        for (int n = 1; n <= 2; ++n)
        {
            Folge(n)->m_Neigung = Winkel(Grad(60));
            Folge(n)->m_KnickHoehe = Double(3.0 + n);
        }
    }
    CDachflaechenDialogTyp* Folge(int n) { return seite.GetFolgeflaeche(n); }
    // Sets the pitch as a user's input would. The status follows the assignment, so the value
    // counts as entered whatever status the new Winkel brings with it.
    void Neigung(CDachflaechenDialogTyp& ebene, double dGrad)
    {
        ebene.m_Neigung = Winkel(Grad(dGrad));
        ebene.m_Neigung.m_Status = CBasisWert::kEntered;
    }

    // Records what the dialog asks of its surroundings: messages land in m_Texte and commands in
    // m_Befehle. A test sets m_bGrundeingabeOffen to act as if a ground-plan input were open. The
    // fixture is built anew for each test, so both lists start empty.
    CAufzeichnendeUmgebung umgebung;
};

TEST_F(FolgeflaechenDialog, ByMansardPurlinThePitchMustDifferFromThePlaneBelowAndLieWithin1And89Degrees)
{
    CDachflaechenDialogTyp& ebene = *Folge(1);
    ebene.m_EingabeArt = Int(1);
    struct Fall
    {
        double dGrad;
        int nAntwort;
        UINT nText;
    };
    // 30° equals the pitch of side 1 below and has its own message. The limits themselves are
    // allowed: 1 and 89 pass, while 0.5 and 89.5 are refused with the other message.
    const Fall faelle[] = {{30.0, -1, 1085}, {0.5, -1, 1086}, {89.5, -1, 1086},
                           {1.0, 0, 0},      {89.0, 0, 0},    {60.0, 0, 0}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.dGrad);
        // Emptied in each round, so that the comparison below sees the messages of this pitch
        // alone.
        umgebung.m_Texte.clear();
        Neigung(ebene, fall.dGrad);
        EXPECT_EQ(ebene.OnUpdateDataItem(40030, 0), fall.nAntwort);
        // A text number of 0 stands for no message, so an accepted pitch must leave the list
        // empty, not merely answer 0.
        const std::vector<CString> erwartet =
            fall.nText ? std::vector<CString>{LoadLanguageString(fall.nText)} : std::vector<CString>{};
        EXPECT_EQ(umgebung.m_Texte, erwartet);
    }
    // By roof arris the same pitch as below is allowed.
    ebene.m_EingabeArt = Int(0);
    Neigung(ebene, 30.0);
    EXPECT_EQ(ebene.OnUpdateDataItem(40030, 0), 0);
}

TEST_F(FolgeflaechenDialog, AnUprightPitchEmptiesThePurlinValuesWhileASteepOneKeepsThem)
{
    struct Fall
    {
        double dGrad;
        bool bLeer;
    };
    // The limit lies between 89° and 90°: 89 keeps the values, 90 already empties them, and so
    // does 95, which leans past the vertical.
    for (const Fall& fall : {Fall{89.0, false}, Fall{90.0, true}, Fall{95.0, true}})
    {
        SCOPED_TRACE(fall.dGrad);
        CDachflaechenDialogTyp& ebene = *Folge(1);
        Double* const werte[] = {&ebene.m_Pfettenbreite, &ebene.m_Pfettenstaerke, &ebene.m_Obholz,
                                 &ebene.m_ObholzVorprofil};
        // Filled again in each round, because all rounds share one plane and an upright pitch
        // leaves the four values unset.
        for (Double* pWert : werte)
            *pWert = Double(0.12);
        Neigung(ebene, fall.dGrad);
        ebene.OnUpdateDataItem(40030, 0);
        for (const Double* pWert : werte)
        {
            EXPECT_EQ(pWert->IsUnset(), fall.bLeer);
            if (!fall.bLeer)
            {
                EXPECT_DOUBLE_EQ(pWert->m_Value, 0.12);
            }
        }
    }
}

TEST_F(FolgeflaechenDialog, ConfirmingThePlaneConfirmsThoseAboveAndTheSidesEditedTogether)
{
    // The side edited together with side 1. It receives its following planes only through the
    // confirmation below.
    CKonstruktionsDachflaechenDialogTyp& mit = quadrat[3];
    seite.AddMitSeite(&mit);
    Folge(1)->m_Neigung.m_Changed = true;
    // With a mapper the plane counts as being edited in its dialog. EndData hands the values on
    // only in that state, as the second half of this test shows.
    Folge(1)->CreateMapper(3, 156);
    Folge(1)->EndData(0, nullptr);
    // EndData was called on plane 1 alone, so the results for plane 2 show that the confirmation
    // runs upwards.
    for (int n = 1; n <= 2; ++n)
    {
        EXPECT_TRUE(Folge(n)->IstBestaetigt()) << n;
        EXPECT_TRUE(Folge(n)->EingabeFertig()) << n;
        EXPECT_FALSE(Folge(n)->IsNewObject()) << n;
    }
    // Stops the test when the count is wrong, since the loop below uses both planes of the other
    // side.
    ASSERT_EQ(mit.GetFolgeflaechenAnzahl(), 2);
    for (int n = 1; n <= 2; ++n)
    {
        EXPECT_NEAR(mit.GetFolgeflaeche(n)->GetNeigung(), Grad(60), 1e-12) << n;
        EXPECT_TRUE(mit.GetFolgeflaeche(n)->IstBestaetigt()) << n;
    }
    EXPECT_TRUE(seite.IsDachflaechenGeaendert());
    EXPECT_TRUE(quadrat.pHausGrund->m_bDachBerechnen);
    seite.DialogEnde();

    // Without its dialog the plane only ends the edit.
    Folge(2)->m_KnickHoehe = Double(7.0);
    // The confirmation is withdrawn first; otherwise the flag left from above would hide whether
    // EndData sets it again.
    Folge(2)->SetBestaetigt(FALSE);
    Folge(2)->EndData(0, nullptr);
    EXPECT_DOUBLE_EQ(Folge(2)->m_KnickHoehe.m_Value, 7.0);
    EXPECT_FALSE(Folge(2)->IstBestaetigt());
}

TEST_F(FolgeflaechenDialog, CancelDeletesANewPlaneThroughTheGroundPlanInputAndReappliesAConfirmedOne)
{
    CDachflaechenDialogTyp& ebene = *Folge(2);
    // Without an open ground-plan input the answer is still TRUE, but no command is sent to delete
    // the plane.
    EXPECT_TRUE(ebene.DOnRollBack(0, nullptr));
    EXPECT_TRUE(umgebung.m_Befehle.empty()) << "no ground-plan input open";
    umgebung.m_bGrundeingabeOffen = TRUE;
    EXPECT_TRUE(ebene.DOnRollBack(0, nullptr));
    EXPECT_EQ(umgebung.m_Befehle, std::vector<UINT>{33618});
    EXPECT_FALSE(ebene.IstBestaetigt());
    // With a mapper and no longer new, the plane is applied again instead of deleted. The command
    // count therefore stays at the 1 from the step before.
    ebene.CreateMapper(3, 156);
    ebene.SetNewObject(FALSE);
    EXPECT_TRUE(ebene.DOnRollBack(0, nullptr));
    EXPECT_EQ(umgebung.m_Befehle.size(), 1u);
    EXPECT_TRUE(ebene.IstBestaetigt()) << "applied again";
}

// The main plane keeps its own answers: it is rolled back as a house side, never deleted as a
// following plane is.
TEST_F(FolgeflaechenDialog, OtherKindsKeepTheirOwnDialogAnswers)
{
    umgebung.m_bGrundeingabeOffen = TRUE;
    seite.DOnRollBack(0, nullptr);
    EXPECT_EQ(std::count(umgebung.m_Befehle.begin(), umgebung.m_Befehle.end(), 33618u), 0);
    // Kept for comparison: on a following plane this item leads to the pitch checks, while on the
    // main plane it must answer 0 and leave the eaves height as it was.
    const double dEaves = seite.m_Traufhoehe.m_Value;
    EXPECT_EQ(seite.OnUpdateDataItem(40030, 0), 0);
    EXPECT_EQ(seite.m_Traufhoehe.m_Value, dEaves) << "a main plane's eaves are not the arris";
}

class FolgeflaechenTexte : public FolgeflaechenDialog
{
protected:
    // A member is built before SetUp runs and lives as long as the fixture, so the English texts
    // are there for the whole test.
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
};

TEST_F(FolgeflaechenTexte, NineInformationLinesByTheInputMode)
{
    CDachflaechenDialogTyp& ebene = *Folge(1);
    struct Fall
    {
        int nArt;
        const char* pszErste;
        const char* pszZweite;
    };
    // Input mode 2 has neither of the two leading lines. They stay in the list as empty strings,
    // so the count is 9 in every mode.
    const Fall faelle[] = {
        {0, "Eaves height, roof arris\tTAF\t", "Eaves measure, roof arris\tGFF\t"},
        {1, "Height, top edge wall plate\tH1\t", "Wall plate, distance to wall plane\tG1\t"},
        {2, "", ""}};
    const char* weitere[] = {"Roof pitch\tN1\t60",          "Horizontal roof overhang\tUE\t",
                             "Perpendicular obholz\tDTH\t", "Perpendicular obholz, previous profile\tDT2\t",
                             "Purlin width\tPFB\t",         "Purlin strenth\tPFS\t"};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.nArt);
        ebene.m_EingabeArt = Int(fall.nArt);
        const std::vector<CString> zeilen = ebene.GetInfoZeilen();
        ASSERT_EQ(zeilen.size(), 9u);
        EXPECT_EQ(zeilen[0], ebene.GetLangname());
        // Only the beginning is compared, which leaves the value after the last tab free. For mode
        // 2 the expected text has length 0 and this check passes for any line.
        EXPECT_EQ(zeilen[1].Left(static_cast<int>(strlen(fall.pszErste))), CString(fall.pszErste));
        EXPECT_EQ(zeilen[2].Left(static_cast<int>(strlen(fall.pszZweite))), CString(fall.pszZweite));
        // Closes that gap: both lines must be empty exactly when no text is expected.
        EXPECT_EQ(zeilen[1].IsEmpty() && zeilen[2].IsEmpty(), !*fall.pszErste);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(zeilen[3 + i].Left(static_cast<int>(strlen(weitere[i]))), CString(weitere[i])) << i;
    }
}
} // namespace
} // namespace folgeflaechen_dialog_test

// The lath calculation of a profile roof plane: the division of the rafter into whole lath
// intervals, its report, what Yes, No and Cancel do with it, the questions it asks instead, and
// the values that give no division.
#include "model/roof/Lattung.h"
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace lattung_test
{
using Profil = CProfilflaechenDialogTyp;

constexpr double kGrad = std::numbers::pi / 180.0;

template <class Wert> void Gib(Wert& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kEntered;
}

// The first case: pitch 40°, T1 0.05, T2 0.10, overhang 0.5 entered and A 2.296062, so that the
// rafter is 3.65 and the lath length 3.5; Tmax 0.33, Tmin 0.32: 11 intervals of 0.32, 0.02 short.
struct SErsterFall
{
    explicit SErsterFall(int nDachart = Profil::kPfettenDachMitUeberstand, int nAnpassen = 2)
        : pProfil(new Profil(TRUE)), lattung(*pProfil->GetLattung())
    {
        Gib(pProfil->m_Dachart, nDachart);
        Gib(pProfil->m_Neigung, 40.0 * kGrad);
        Gib(pProfil->m_Ueberstand, 0.5);
        Gib(pProfil->m_Grundmass, 2.296062);
        Gib(lattung.m_AbstandFirst, 0.05);
        Gib(lattung.m_AbstandTraufe, 0.10);
        Gib(lattung.m_AbstandMax, 0.33);
        Gib(lattung.m_AbstandMin, 0.32);
        Gib(lattung.m_UeberstandAnpassen, nAnpassen);
        umgebung.m_bGrundeingabeOffen = TRUE;
    }
    CAufzeichnendeUmgebung umgebung;
    CRefPointer<Profil> pProfil;
    CLattung& lattung;
};

std::vector<CString> Zeilen(const CString& text)
{
    std::vector<CString> zeilen;
    int nAb = 0;
    for (int n = text.Find('\n'); n >= 0; nAb = n + 1, n = text.Find('\n', nAb))
        zeilen.push_back(text.Mid(nAb, n - nAb));
    zeilen.push_back(text.Mid(nAb));
    return zeilen;
}

CString Text(UINT nId)
{
    return LoadLanguageString(nId);
}

TEST(Lattung, TheReportShowsBothProposalsAndYesShortensTheOverhang)
{
    const ScopedLanguageLibrary sprache("SpracheE.DLL");
    ASSERT_TRUE(sprache.IsLoaded());
    SErsterFall fall;
    EXPECT_EQ(fall.lattung.EndData(0, nullptr), 0);
    ASSERT_EQ(fall.umgebung.m_Fragen.size(), 1u);
    EXPECT_EQ(fall.umgebung.m_FrageTitel, std::vector<UINT>{IDS_LATTENEINGABE});
    const std::vector<CString> zeilen = Zeilen(fall.umgebung.m_Fragen[0]);
    const std::vector<CString> erwartet = {"Lathing distance\t\tT3\t0,320\tMeter",
                                           "",
                                           "Lengthen hor. overhang\tUE+\t0,515\tMeter",
                                           "Number lath rows (Latte +)\tTN+\t   12\tQuantity",
                                           "Rafter length (Lath +)\tSL+\t3,670\tMeter",
                                           "",
                                           "Hor. overhang shortened by\tUE-\t0,270\tMeter",
                                           "Number lath rows (Lath -)\tTN-\t   11\tQuantity",
                                           "Rafter length (Lath -)\tSL-\t3,350\tMeter",
                                           "",
                                           "Apply changes?"};
    EXPECT_EQ(zeilen, erwartet);

    EXPECT_DOUBLE_EQ(fall.lattung.m_dLattenAbstand, 0.32);
    EXPECT_EQ(fall.lattung.m_nLattenAnzahl, 11);
    EXPECT_NEAR(fall.pProfil->m_Ueberstand.m_Value, 0.2702, 5e-5);
    EXPECT_EQ(fall.umgebung.m_Befehle, std::vector<UINT>{ID_PROFIL_OEFFNEN});

    // Lengthening keeps the plus proposal.
    SErsterFall laenger(Profil::kPfettenDachMitUeberstand, 1);
    laenger.lattung.EndData(0, nullptr);
    EXPECT_EQ(laenger.lattung.m_nLattenAnzahl, 12);
    EXPECT_NEAR(laenger.pProfil->m_Ueberstand.m_Value, 0.5153, 5e-5);
}

// With the overhang not entered, the eaves height takes the adjustment; a distance entered alone
// stands for both, and a division that fits keeps the rafter as it is.
TEST(Lattung, OneDistanceStandsForBothAndAFittingDivisionChangesNothing)
{
    const ScopedLanguageLibrary sprache("Sprache.DLL");
    ASSERT_TRUE(sprache.IsLoaded());
    SErsterFall fall(Profil::kPfettenDachMitUeberstand, 1);
    fall.lattung.m_AbstandMax.m_Status = CBasisWert::kSet;
    Gib(fall.lattung.m_AbstandMin, 0.25);
    // Pitch 0, so the lath length is A + U − T1 − T2 = 3.0: 12 intervals of 0.25.
    Gib(fall.pProfil->m_Neigung, 0.0);
    Gib(fall.pProfil->m_Grundmass, 2.65);
    fall.pProfil->m_Ueberstand.m_Status = CBasisWert::kSet;
    Gib(fall.pProfil->m_Traufhoehe, 2.0);
    fall.lattung.EndData(0, nullptr);
    EXPECT_EQ(fall.lattung.m_AbstandMax.m_Value, 0.25);
    EXPECT_EQ(fall.lattung.m_AbstandMax.m_Status, CBasisWert::kEntered);
    EXPECT_EQ(fall.lattung.m_nLattenAnzahl, 13);
    EXPECT_DOUBLE_EQ(fall.lattung.m_dLattenAbstand, 0.25);
    EXPECT_EQ(fall.pProfil->m_Ueberstand.m_Value, 0.5);
    EXPECT_EQ(fall.pProfil->m_Traufhoehe.m_Value, 2.0) << "tan 0 × the kept overhang";
    ASSERT_EQ(fall.umgebung.m_Fragen.size(), 1u);
    EXPECT_NE(fall.umgebung.m_Fragen[0].Find("\t   13\tSt\xFC"
                                             "ck"),
              -1);
}

// Yes without an adjustment where the rafter would need one asks for it by the roof type; Cancel
// and No go back without storing anything.
TEST(Lattung, WhatYesNoAndCancelLeadTo)
{
    const ScopedLanguageLibrary sprache("SpracheE.DLL");
    ASSERT_TRUE(sprache.IsLoaded());
    struct SFall
    {
        const char* pszName;
        int nDachart;
        int nAnpassen;
        CGrundrissUmgebung::Antwort nAntwort;
        std::vector<CString> texte;
        UINT nBefehl;
        int nAnzahl;
    };
    const CString sparren = Text(IDS_LATTUNG_SPARREN_ANPASSEN) + "\n" + Text(IDS_LATTUNG_UEBERSTAND_WAEHLEN);
    const CString toleranz = Text(IDS_LATTUNG_NICHT_IN_TOLERANZ) + "\n" + Text(IDS_LATTUNG_ABSTAND_ANPASSEN);
    const SFall faelle[] = {
        {"type 0, no adjustment",
         Profil::kPfettenDachMitUeberstand,
         0,
         CGrundrissUmgebung::kJa,
         {sparren},
         ID_LATTENDIALOG,
         0},
        {"type 3, no adjustment",
         Profil::kSparrenDachOhneUeberstand,
         0,
         CGrundrissUmgebung::kJa,
         {toleranz},
         ID_LATTENDIALOG,
         0},
        {"type 4, no adjustment", 4, 0, CGrundrissUmgebung::kJa, {}, 0, 0},
        {"cancel",
         Profil::kPfettenDachMitUeberstand,
         2,
         CGrundrissUmgebung::kAbbrechen,
         {},
         ID_LATTENDIALOG,
         0},
        {"no", Profil::kPfettenDachMitUeberstand, 2, CGrundrissUmgebung::kNein, {}, ID_PROFIL_OEFFNEN, 0},
    };
    for (const SFall& f : faelle)
    {
        SCOPED_TRACE(f.pszName);
        SErsterFall fall(f.nDachart, f.nAnpassen);
        fall.umgebung.m_nAntwort = f.nAntwort;
        fall.lattung.EndData(0, nullptr);
        EXPECT_EQ(fall.umgebung.m_Texte, f.texte);
        EXPECT_EQ(fall.umgebung.m_Befehle, f.nBefehl ? std::vector<UINT>{f.nBefehl} : std::vector<UINT>{});
        EXPECT_EQ(fall.lattung.m_nLattenAnzahl, f.nAnzahl);
        EXPECT_EQ(fall.pProfil->m_Ueberstand.m_Value, 0.5);
    }
}

// No distance, a distance of 0 or less, a pitch of 90° or one of 0 with a horizontal eaves
// section, and no room for the laths on the rafter: a message, the lath dialog again, nothing
// stored.
TEST(Lattung, ValuesThatGiveNoDivisionAreRefused)
{
    const ScopedLanguageLibrary sprache("SpracheE.DLL");
    ASSERT_TRUE(sprache.IsLoaded());
    struct SFall
    {
        const char* pszName;
        void (*pAendern)(SErsterFall&);
        UINT nText;
    };
    const SFall faelle[] = {
        {"no distance",
         [](SErsterFall& f)
         {
             f.lattung.m_AbstandMax.m_Status = CBasisWert::kSet;
             f.lattung.m_AbstandMin.m_Status = CBasisWert::kSet;
         },
         IDS_LATTUNG_ABSTAND_EINGEBEN},
        {"Tmax 0", [](SErsterFall& f) { Gib(f.lattung.m_AbstandMax, 0.0); }, IDS_LATTUNG_KEINE_TEILUNG},
        {"Tmin below 0", [](SErsterFall& f) { Gib(f.lattung.m_AbstandMin, -0.3); },
         IDS_LATTUNG_KEINE_TEILUNG},
        {"pitch 90°", [](SErsterFall& f) { Gib(f.pProfil->m_Neigung, 90.0 * kGrad); },
         IDS_LATTUNG_KEINE_TEILUNG},
        {"pitch 0, horizontal eaves section",
         [](SErsterFall& f)
         {
             Gib(f.pProfil->m_Neigung, 0.0);
             Gib(f.lattung.m_TraufSchnitt, 2);
         },
         IDS_LATTUNG_KEINE_TEILUNG},
        {"no room on the rafter", [](SErsterFall& f) { Gib(f.lattung.m_AbstandFirst, 4.0); },
         IDS_LATTUNG_KEINE_TEILUNG},
    };
    for (const SFall& f : faelle)
    {
        SCOPED_TRACE(f.pszName);
        SErsterFall fall;
        f.pAendern(fall);
        EXPECT_EQ(fall.lattung.EndData(0, nullptr), 0);
        EXPECT_EQ(fall.umgebung.m_Texte, std::vector<CString>{Text(f.nText)});
        EXPECT_TRUE(fall.umgebung.m_Fragen.empty());
        EXPECT_EQ(fall.umgebung.m_Befehle, std::vector<UINT>{ID_LATTENDIALOG});
        EXPECT_EQ(fall.lattung.m_nLattenAnzahl, 0);
    }
}

// The eaves section lengthens the lath length: vertical by LU·tan α, horizontal also by LU/tan α.
TEST(Lattung, TheEavesSectionOfTheSubstructureLengthensTheLaths)
{
    for (const int nSchnitt : {0, 1, 2})
    {
        SCOPED_TRACE(nSchnitt);
        SErsterFall fall;
        Gib(fall.lattung.m_Unterkonstruktion, 0.04);
        Gib(fall.lattung.m_TraufSchnitt, nSchnitt);
        Gib(fall.lattung.m_AbstandMax, 10.0);
        Gib(fall.lattung.m_AbstandMin, 0.01);
        CLattung::STeilung teilung;
        ASSERT_TRUE(fall.lattung.BerechneTeilung(2.296062, 0.5, 40.0 * kGrad, teilung));
        const double dTan = std::tan(40.0 * kGrad);
        const double L = 3.5 + (nSchnitt >= 1 ? 0.04 * dTan : 0.0) + (nSchnitt == 2 ? 0.04 / dTan : 0.0);
        EXPECT_EQ(teilung.nIntervalle, 1);
        EXPECT_NEAR(teilung.dAbstand, L, 1e-5);
    }
}

// Without the ground-plan input sheet nothing is posted: a box names the caller.
TEST(Lattung, WithoutTheGroundPlanInputABoxNamesTheCaller)
{
    SErsterFall fall;
    fall.umgebung.m_bGrundeingabeOffen = FALSE;
    fall.lattung.EndData(0, nullptr);
    EXPECT_TRUE(fall.lattung.DOnRollBack(0, nullptr));
    EXPECT_TRUE(fall.umgebung.m_Befehle.empty());
    EXPECT_EQ(fall.umgebung.m_Texte, (std::vector<CString>{"A Bad Cast Has Occured: CLattung::EndData()",
                                                           "A Bad Cast Has Occured: CLattung::RollBack()"}));
    fall.umgebung.m_bGrundeingabeOffen = TRUE;
    EXPECT_TRUE(fall.lattung.DOnRollBack(0, nullptr));
    EXPECT_EQ(fall.umgebung.m_Befehle, std::vector<UINT>{ID_PROFIL_OEFFNEN});
}
} // namespace lattung_test

// The following plane's dialog over a 30° main plane: its four pages with their help topics, item
// numbers and labels, the input mode fixed to the roof arris over a plane below that is too flat
// or too steep, the arris taken from a level plane below, the check of an arris below the plane
// below's, OK confirming the plane; and a picture of the first page in the three languages
// (ui-following-plane-<D|E|I>.png).
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/SquarePlanDialogTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

namespace ui_folgeflaechen_dialog_test
{
namespace
{
double Grad(double d)
{
    return d * kPi / 180.0;
}

class UiFolgeflaechenDialog : public UiSquarePlanDialogTest
{
protected:
    void SetUp() override
    {
        UiSquarePlanDialogTest::SetUp();
        if (IsSkipped())
            return;
        Dach(1, Grad(30), 2.5, 0.5);
        Hausseite().AktualisiereKette();
        Hausseite().NeueFolgeflaeche();
        Ebene().m_Neigung = Winkel(Grad(60));
        Ebene().m_KnickMass = Double(2.0);
        Ebene().m_KnickMass.m_Status = CBasisWert::kEntered;
        Ebene().AktualisiereKette();
    }
    CDachflaechenDialogTyp& Ebene() { return *Hausseite().GetFolgeflaeche(1); }
    CGenericDialog* Zeige()
    {
        Ebene().ZeigeDialog();
        return dynamic_cast<CGenericDialog*>(Ebene().GetDialog());
    }
};

TEST_F(UiFolgeflaechenDialog, ItsPagesItemsAndLabels)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *Ebene().GetMapper();
    EXPECT_EQ(mapper.GetTitleId(), 156u);
    ASSERT_EQ(mapper.GetLastPage(), 3);
    const UINT hilfen[] = {48025, 48026, 48027, 48150};
    for (int n = 0; n <= 3; ++n)
        EXPECT_EQ(mapper.GetPage(n)->GetHelpId(), hilfen[n]) << n;
    // By roof arris: the purlin page off, the arris page on.
    EXPECT_FALSE(mapper.GetPage(1)->IsEnabled());
    EXPECT_TRUE(mapper.GetPage(2)->IsEnabled());
    EXPECT_TRUE(mapper.GetPage(3)->IsEnabled()) << "below 90°";
    const struct
    {
        UINT nWert;
        int nSeite;
        UINT nNummer;
    } nummern[] = {{40006, 1, 48040}, {40030, 1, 48041}, {40032, 1, 48045},
                   {40031, 1, 48046}, {40006, 2, 48145}, {40030, 2, 48146},
                   {40035, 3, 48042}, {40033, 3, 48043}, {40034, 3, 48044}};
    for (const auto& nummer : nummern)
    {
        const ItemTabEntry* pItem = mapper.GetItem(mapper.GetItemKey(nummer.nWert, PageKey(nummer.nSeite)));
        ASSERT_NE(pItem, nullptr) << nummer.nWert;
        EXPECT_EQ(pItem->m_nItemNumber, nummer.nNummer) << nummer.nWert;
    }
    for (UINT nWert : {40045u, 40044u})
        EXPECT_NE(mapper.GetItem(mapper.GetItemKey(nWert, PageKey(2))), nullptr) << nWert;
    EXPECT_NE(mapper.GetItem(mapper.GetItemKey(40036, PageKey(3))), nullptr);
    // The arris pair is a group over a plane below between 1° and 89°, as is the purlin pair.
    EXPECT_NE(mapper.GetGroup(mapper.GetGroupKey(0, PageKey(1))), nullptr);
    EXPECT_NE(mapper.GetGroup(mapper.GetGroupKey(1, PageKey(2))), nullptr);
    ASSERT_NE(pDialog->GetFeld(40062), nullptr);
    EXPECT_TRUE(pDialog->GetFeld(40062)->GetEditWindow()->IsWindowEnabled());
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

// Over a plane below flatter than 1° or steeper than 89° only the input by roof arris is left.
TEST_F(UiFolgeflaechenDialog, TheInputModeIsFixedOverAPlaneBelowTooFlatOrTooSteep)
{
    for (const auto& [dGrad, bFrei] :
         {std::pair{0.5, false}, std::pair{89.5, false}, std::pair{1.0, true}, std::pair{89.0, true}})
    {
        SCOPED_TRACE(dGrad);
        Hausseite().m_Neigung = Winkel(Grad(dGrad));
        Ebene().m_EingabeArt = Int(1);
        Ebene().m_EingabeArt.m_Status = CBasisWert::kEntered;
        CGenericDialog* pDialog = Zeige();
        ASSERT_NE(pDialog, nullptr);
        EXPECT_EQ(pDialog->GetFeld(40062)->GetEditWindow()->IsWindowEnabled(), bFrei);
        EXPECT_EQ(Ebene().m_EingabeArt.m_Value, bFrei ? 1 : 0);
        EXPECT_EQ(Ebene().m_EingabeArt.m_Status == CBasisWert::kSet, !bFrei);
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    }
}

TEST_F(UiFolgeflaechenDialog, OverALevelPlaneBelowTheArrisHeightIsTakenFromIt)
{
    Hausseite().m_Neigung = Winkel(0.0);
    Hausseite().m_KnickHoehe = Double(2.75);
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_DOUBLE_EQ(Ebene().m_KnickHoehe.m_Value, 2.75);
    EXPECT_EQ(Ebene().GetMapper()->GetGroup(Ebene().GetMapper()->GetGroupKey(1, PageKey(2))), nullptr)
        << "no arris group over a level plane below";
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

// The arris is checked where it is entered: equal to the plane below's passes, 1 mm lower not.
TEST_F(UiFolgeflaechenDialog, AnArrisBelowThePlaneBelowsIsRefused)
{
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *Ebene().GetMapper();
    Hausseite().m_KnickHoehe = Double(4.0);
    const UINT nGeprueft[] = {mapper.GetItemKey(40032, PageKey(1)), mapper.GetItemKey(40044, PageKey(2))};
    for (UINT nKey : nGeprueft)
    {
        Ebene().m_KnickHoehe = Double(4.0);
        EXPECT_EQ(Ebene().BerechneAbhaengige(nKey), 1);
        Ebene().m_KnickHoehe = Double(3.999);
        EXPECT_EQ(Ebene().BerechneAbhaengige(nKey), 0);
    }
    EXPECT_EQ(Ebene().BerechneAbhaengige(mapper.GetItemKey(40045, PageKey(2))), 1) << "not checked there";
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiFolgeflaechenDialog, OkConfirmsThePlane)
{
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    DrueckeOk(*pDialog);
    EXPECT_TRUE(Ebene().IstBestaetigt());
    EXPECT_TRUE(Ebene().EingabeFertig());
    EXPECT_FALSE(Ebene().IsNewObject());
}

TEST_F(UiFolgeflaechenDialog, PictureInEveryLanguage)
{
    ShownDialogPictureInEveryLanguage("following-plane", [this] { return Zeige(); });
}
} // namespace
} // namespace ui_folgeflaechen_dialog_test

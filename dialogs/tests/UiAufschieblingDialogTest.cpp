// The sprocket plane's dialog over a 45° main plane: its two pages with their help topics, the
// items and labels of the kink, entries that complete the other values at once, OK confirming the
// plane and Cancel of a new plane asking the ground-plan input to delete it; and a picture of the
// first page in the three languages (ui-sprocket-<D|E|I>.png).
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/SquarePlanDialogTest.h"
#include "platform/base/MessageBox.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace ui_aufschiebling_dialog_test
{
namespace
{
// Opens the generated dialog of a sprocket plane on a square plan and compares it with the plane
// behind it. SetUp first makes the main plane and then the sprocket on the same side of the house;
// Zeige has the plane open its dialog. The tests enter values or send OK and Cancel as commands,
// then read the layout from the plane's mapper and the outcome from the plane's values and flags.
class UiAufschieblingDialog : public UiSquarePlanDialogTest
{
protected:
    void SetUp() override
    {
        UiSquarePlanDialogTest::SetUp();
        if (IsSkipped())
            return;
        // The pitch is passed in radians: atan(1.0) is 45°.
        Dach(1, std::atan(1.0), 3.0, 0.5);
        // The side's chain is brought up to date once the main plane is in it and before the
        // sprocket is added.
        Hausseite().AktualisiereKette();
        Hausseite().NeuerAufschiebling();
    }
    CAufschiebling& Aufschiebling() { return *Hausseite().GetAufschiebling(1); }
    CGenericDialog* Zeige()
    {
        Aufschiebling().ZeigeAufschieblingDialog();
        // Null when no dialog is open or when it is of another class, so the tests assert the
        // result before using it.
        return dynamic_cast<CGenericDialog*>(Aufschiebling().GetDialog());
    }
};

TEST_F(UiAufschieblingDialog, ItsPagesItemsAndLabels)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *Aufschiebling().GetMapper();
    EXPECT_EQ(mapper.GetTitleId(), 40020u);
    ASSERT_EQ(mapper.GetLastPage(), 1);
    EXPECT_EQ(mapper.GetPage(0)->GetHelpId(), 48028u);
    EXPECT_EQ(mapper.GetPage(1)->GetHelpId(), 48029u);
    for (UINT nWert : {40006u, 40031u, 40032u, 40004u, 40030u, 40044u, 40045u})
        EXPECT_NE(pDialog->GetFeld(nWert), nullptr) << nWert;
    // These values are on the second page. They are looked up in the mapper by a key made of value
    // id and page, not as fields of the open dialog.
    for (UINT nWert : {40035u, 40033u, 40034u})
        EXPECT_NE(mapper.GetItem(mapper.GetItemKey(nWert, PageKey(1))), nullptr) << "page 1 " << nWert;
    // Pitch and kink form group 0 of one given, wall plate and eaves group 1 of two.
    for (const auto& [nGruppe, nWerte, nGegeben] :
         {std::tuple{0, std::vector<UINT>{40030, 40044, 40045}, 1}, std::tuple{1, std::vector<UINT>{40031, 40032, 40004}, 2}})
    {
        const GroupTabEntry* pGruppe = mapper.GetGroup(mapper.GetGroupKey(nGruppe, PageKey(0)));
        ASSERT_NE(pGruppe, nullptr) << nGruppe;
        // The number of values that must be given before the rest of the group follows: one of
        // three for the pitch group, two of three for the wall plate group.
        EXPECT_EQ(pGruppe->GetRequiredGiven(), nGegeben);
        // A slot of 0 or more means that the value belongs to the group.
        for (UINT nWert : nWerte)
            EXPECT_GE(pGruppe->SlotOf(mapper.GetItemKey(nWert, PageKey(0))), 0) << nWert;
    }
    EXPECT_EQ(pDialog->GetFeld(IDS_WERT_KNICK_HOEHE)->GetLongText(),
              LoadLanguageString(IDS_PROFIL_HEIGHT_TILTING_FILLET));
    EXPECT_EQ(pDialog->GetFeld(IDS_WERT_KNICK_MASS)->GetLongText(),
              LoadLanguageString(IDS_PROFIL_GROUND_MEASURE_ROOF_ARRIS));
    // The id is that of a member kind, yet the field it finds here is the horizontal roof
    // overhang; go by the label and not by the constant's name.
    EXPECT_EQ(pDialog->GetFeld(IDS_KIND_PURLIN)->GetLongText(), CString("Horizontal roof overhang"));
    EXPECT_EQ(pDialog->GetFeld(IDS_KIND_PURLIN)->GetRecord().dwInputId, 48030u) << "its item number";
    EXPECT_EQ(mapper.GetItem(mapper.GetItemKey(40034, PageKey(1)))->m_nItemNumber, 48039u);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiAufschieblingDialog, EntriesCompleteTheValuesAndOkConfirmsThePlane)
{
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    // One entry satisfies the pitch group and two the wall plate group, so after the third field
    // is left nothing more is needed to work out the eaves.
    VerlasseFeld(*pDialog, 40030, "30");
    VerlasseFeld(*pDialog, 40031, "0.2");
    VerlasseFeld(*pDialog, 40032, "2.8");
    CAufschiebling& ebene = Aufschiebling();
    ASSERT_EQ(ebene.m_Neigung.m_Status, CBasisWert::kEntered);
    ASSERT_EQ(ebene.m_PfetteHoehe.m_Status, CBasisWert::kEntered);
    // kEntered marks a value typed by the user, kSet one that was filled in from the others.
    EXPECT_EQ(ebene.m_Traufhoehe.m_Status, CBasisWert::kSet) << "completed at once";
    // The eaves lie below the wall plate by the tangent of the pitch times the plate's distance;
    // at 30° that is about 0.577 of the distance.
    EXPECT_NEAR(ebene.m_Traufhoehe.m_Value,
                ebene.m_PfetteHoehe.m_Value - std::tan(ebene.GetNeigung()) * (ebene.m_PfetteAbstand.m_Value), 1e-9);
    DrueckeOk(*pDialog);
    EXPECT_TRUE(ebene.IstBestaetigt());
    EXPECT_FALSE(ebene.IsNewObject());
}

TEST_F(UiAufschieblingDialog, CancellingANewPlaneAsksTheGroundPlanInputToDeleteIt)
{
    // Set before the dialog opens, so that Cancel finds the ground-plan input open and sends it
    // the command.
    m_Grundriss.m_bGrundeingabeOffen = TRUE;
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    // The plan of the test records the command and does not carry it out, so the plane can still
    // be asked on the next line.
    EXPECT_EQ(m_Grundriss.m_Befehle, std::vector<UINT>{33399});
    EXPECT_FALSE(Aufschiebling().IstBestaetigt());
}

TEST_F(UiAufschieblingDialog, PictureInEveryLanguage)
{
    ShownDialogPictureInEveryLanguage("sprocket",
                                      [this]
                                      {
                                          // Gives the plane a pitch of about 26.6° before the
                                          // dialog opens, so the picture shows a filled field.
                                          Aufschiebling().m_Neigung = Winkel(std::atan(0.5));
                                          return Zeige();
                                      });
}
} // namespace
} // namespace ui_aufschiebling_dialog_test

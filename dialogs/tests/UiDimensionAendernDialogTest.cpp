// The dialog of the change of cross-section: its title, its four inputs in their order with their
// labels, the first member highlighted while it is open, OK handing the member back its own pen,
// Cancel taking the change out of the project; and a picture of it in the three languages
// (ui-dimension-<D|E|I>.png).
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/crosssections/Querschnitt.h"
#include "model/machining/DimensionAendern.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/tests/HolzTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/target/DialogMapper5.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <optional>

namespace ui_dimension_aendern_dialog_test
{
// Keeps one member and the change made to it. Zeige creates the change, whose dialog opens with
// it, and Dialog fetches that dialog; a test then ends it with OK or Cancel and looks at what is
// left of the change.
class UiDimensionAendernDialog : public UiGeneratedDialogTest
{
protected:
    void SetUp() override
    {
        UiGeneratedDialogTest::SetUp();
        // The base may have skipped the test; then nothing is built.
        if (IsSkipped())
            return;
        auto* pMuster = new CHolzMuster;
        // The cross-section of 0.12 by 0.24 matches the box of the member below, which is 2.0
        // long.
        pMuster->SetDimension(new Dimension(CBreite(2, 0.12), CStaerke(0, 0.24)));
        m_pHolz = HolzMit(HolzPosition(1203, pMuster), HolzKisten({{CPunkt(), CPunkt(2.0, 0.12, 0.24)}}));
    }
    void TearDown() override
    {
        m_Install.reset();
        // The member is let go before the base takes down what it set up.
        m_pHolz = nullptr;
        UiGeneratedDialogTest::TearDown();
    }
    // The change of the member with its dialog open; the project store holds it.
    CDimension_aendern* Zeige()
    {
        // Nothing here deletes the change: it stays in the store after OK and is gone after
        // Cancel.
        auto* pAenderung = new CDimension_aendern(*m_pHolz, TRUE, TRUE);
        m_pAenderung = pAenderung;
        return pAenderung;
    }
    CGenericDialog* Dialog() const
    {
        // Null when the change no longer exists, so that a test can assert on it instead of
        // reaching into a deleted object.
        return m_pAenderung ? dynamic_cast<CGenericDialog*>(m_pAenderung->GetDialog()) : nullptr;
    }

    CRefPointer<CHolz> m_pHolz;
    // Becomes null when the change is deleted; the Cancel test relies on this.
    CPtr<CDimension_aendern> m_pAenderung;
};

TEST_F(UiDimensionAendernDialog, ItsInputsInOrderWithTheMemberHighlighted)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    Zeige();
    CGenericDialog* pDialog = Dialog();
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *m_pAenderung->GetMapper();
    EXPECT_EQ(mapper.GetTitleId(), IDS_DIMENSION_AENDERN);
    // The order is that of the inputs and not of the numbers: 40498 comes before 40497. The dialog
    // is asked by number, the mapper by position, so both have to agree.
    const UINT reihenfolge[] = {40498, 40497, 40500, 40499};
    for (std::size_t i = 0; i < std::size(reihenfolge); ++i)
    {
        const CEingabeFeld* pFeld = pDialog->GetFeld(reihenfolge[i]);
        ASSERT_NE(pFeld, nullptr) << reihenfolge[i];
        EXPECT_EQ(pFeld->GetLongText(), LoadLanguageString(reihenfolge[i]));
        EXPECT_EQ(mapper.GetItemAt(static_cast<int>(i))->m_nValueId, reihenfolge[i]);
    }
    EXPECT_EQ(m_pHolz->GetGraphObjDaten()->m_Stift, CDimension_aendern::kStiftHervorgehoben);
    // The starting choice differs: the width is changed on both sides, the thickness on the plus
    // side only.
    EXPECT_EQ(m_pAenderung->m_BezugBreite.m_Value, CDimension_aendern::kBeideSeiten);
    EXPECT_EQ(m_pAenderung->m_BezugStaerke.m_Value, CDimension_aendern::kPlusSeite);

    DrueckeOk(*pDialog);
    EXPECT_EQ(m_pHolz->GetGraphObjDaten()->m_Stift, CDimension_aendern::kStiftDesBesitzers);
    ASSERT_NE(m_pAenderung, nullptr) << "OK keeps the change";
    EXPECT_TRUE(m_pAenderung->IsInDataBase());
}

TEST_F(UiDimensionAendernDialog, CancelTakesTheChangeOutOfTheProject)
{
    Zeige();
    CGenericDialog* pDialog = Dialog();
    ASSERT_NE(pDialog, nullptr);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    // Messages still waiting after Cancel are handled before the pointer is looked at.
    AfxPumpMessages();
    EXPECT_EQ(m_pAenderung, nullptr) << "not left in the project store without members";
    EXPECT_EQ(m_pHolz->GetBearbeitungen().GetCount(), 0);
}

TEST_F(UiDimensionAendernDialog, InEveryLanguage)
{
    for (const char* language : {"", "E", "I"})
    {
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded());
        // A pass makes a change of its own, so the dialog takes its texts from the library just
        // loaded. Cancel at the end of the pass removes it again, and the next language starts
        // with an unchanged member.
        Zeige();
        CGenericDialog* pDialog = Dialog();
        ASSERT_NE(pDialog, nullptr);
        EXPECT_EQ(pDialog->GetFeld(IDS_DIMENSION_BREITE_NEU)->GetLongText(),
                  LoadLanguageString(IDS_DIMENSION_BREITE_NEU));
        AfxPumpMessages();
        const CString file = CString("ui-dimension-") + (*language ? language : "D") + ".png";
        EXPECT_TRUE(SaveWindowPicture(pDialog, file));
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        AfxPumpMessages();
    }
}
} // namespace ui_dimension_aendern_dialog_test

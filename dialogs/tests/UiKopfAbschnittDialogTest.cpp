// The head section's dialog: its title and first page with both section codes, labelled in each
// language, and a picture of it in the three languages (ui-kopfabschnitt-<D|E|I>.png).
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/machining/KopfAbschnitt.h"
#include "model/tests/HolzTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/target/DialogMapper5.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

namespace ui_kopf_abschnitt_dialog_test
{
// The fixture holds one timber at position 1203 with a single box from the origin to (4.0, 0.08,
// 0.2). Zeige puts a new head section on it for each call, so a test can open the dialog again
// under another language.
class UiKopfAbschnittDialog : public UiGeneratedDialogTest
{
protected:
    void SetUp() override
    {
        UiGeneratedDialogTest::SetUp();
        // Returning from the base SetUp does not end this one, so a skipped test has to be caught
        // before the timber is made.
        if (IsSkipped())
            return;
        m_pHolz = HolzMit(HolzPosition(1203), HolzKisten({{CPunkt(), CPunkt(4.0, 0.08, 0.2)}}));
    }
    void TearDown() override
    {
        // The section was built from a plain pointer to the timber, so it goes first and the
        // timber after it.
        m_pAbschnitt = nullptr;
        m_pHolz = nullptr;
        UiGeneratedDialogTest::TearDown();
    }
    // The assignment drops the reference to the section of the call before, so a dialog pointer
    // from an earlier call must not be used after this one.
    CGenericDialog* Zeige()
    {
        m_pAbschnitt = new CKopfAbschnitt(std::vector<CBearbeitetesHolz*>{m_pHolz});
        m_pAbschnitt->DoDialog(FALSE, 0, nullptr);
        // Read after DoDialog has returned, so the test relies on a dialog that stays open past
        // that call.
        return dynamic_cast<CGenericDialog*>(m_pAbschnitt->GetDialog());
    }

    CRefPointer<CHolz> m_pHolz;
    CRefPointer<CKopfAbschnitt> m_pAbschnitt;
};

TEST_F(UiKopfAbschnittDialog, InEveryLanguageItsFirstPageHoldsBothSectionCodes)
{
    for (const char* language : {"", "E", "I"})
    {
        SCOPED_TRACE(language);
        // Loaded before the dialog is opened and kept to the end of the round, so opening, picture
        // and cancel all run under the same language. The empty suffix gives "Sprache.DLL", "E"
        // gives "SpracheE.DLL".
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded());
        CGenericDialog* pDialog = Zeige();
        ASSERT_NE(pDialog, nullptr);
        EXPECT_EQ(m_pAbschnitt->GetMapper()->GetTitleId(), static_cast<UINT>(IDS_KOPFABSCHNITT_TITEL));
        for (const UINT nWert : {IDS_KOPFABSCHNITT_CODE_TRAUFE, IDS_KOPFABSCHNITT_CODE_FIRST})
        {
            const CEingabeFeld* pFeld = pDialog->GetFeld(nWert);
            ASSERT_NE(pFeld, nullptr) << nWert;
            EXPECT_EQ(pFeld->GetLongText(), LoadLanguageString(nWert));
        }
        // Lets waiting messages, painting among them, be handled before the window is copied.
        AfxPumpMessages();
        const CString file = CString("ui-kopfabschnitt-") + (*language ? language : "D") + ".png";
        EXPECT_TRUE(SaveWindowPicture(pDialog, file));
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        // What the cancel leaves in the queue is handled while this round's library is still
        // loaded.
        AfxPumpMessages();
    }
}
} // namespace ui_kopf_abschnitt_dialog_test

// The address book over the timber list: "Apply" takes the shown address as it was edited, writes
// the book and closes with OK; OK alone takes nothing.
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "shell/address/AddressBook.h"
#include "timberlist/frame/DlgHlAdressen.h"

#include <gtest/gtest.h>

namespace ui_dlg_hl_adressen_test
{
// An address with just its name set, so a street found later can come from nowhere but the dialog.
CTransferAdresse Adresse(const char* pszName)
{
    CTransferAdresse adresse;
    adresse.m_Texte[CTransferAdresse::kName] = pszName;
    return adresse;
}

class UiDlgHlAdressen : public UiTest
{
protected:
    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    RecordedMessageBoxes m_Boxen;
    ScratchFolder m_Ordner;
    // Built from m_Ordner, which therefore has to be declared before it. It is a path alone: the
    // fixture writes no book.
    CString m_strBuch = m_Ordner / "ADRESSEN.DAT";
    CDlgRecordList m_Records = AddressRecords({Adresse("Holzbau Berg"), Adresse("Sägewerk Nord")});
};

TEST_F(UiDlgHlAdressen, ApplyTakesTheShownAddressAsEditedAndWritesTheBook)
{
    CDlgHlAdressen dialog(&m_Records, m_strBuch, nullptr);
    ASSERT_TRUE(dialog.Create(CDlgHlAdressen::IDD, nullptr));
    // The rows count from 0, so this is "Sägewerk Nord", which does not stand first and is not
    // simply the default.
    ChooseComboRow(dialog, IDC_ADR_LIST, 1);
    dialog.SetDlgItemText(IDC_ADR_STREET, "Am Hang 3");
    ClickButton(dialog, IDC_QV_APPLY);
    ASSERT_TRUE(dialog.IsUebernommen());
    EXPECT_EQ(dialog.GetErgebnis().m_Texte[CTransferAdresse::kName], CString("Sägewerk Nord"));
    EXPECT_EQ(dialog.GetErgebnis().m_Texte[CTransferAdresse::kStrasse], CString("Am Hang 3"))
        << "the edit's text, though it kept the focus";
    // Read back from the file, which did not exist before the click. Both addresses have to be in
    // it: "Apply" writes the whole book, not just the address taken.
    std::vector<CTransferAdresse> buch;
    EXPECT_EQ(LoadAdressen(m_strBuch, buch), 0u);
    ASSERT_EQ(buch.size(), 2u);
    EXPECT_EQ(buch[1].m_Texte[CTransferAdresse::kStrasse], CString("Am Hang 3"));
    EXPECT_TRUE(m_Boxen.Texts().empty());
    dialog.DestroyWindow();
}

// "Apply" closes with OK too, so the caller cannot go by the dialog's result; IsUebernommen is
// what tells the two apart.
TEST_F(UiDlgHlAdressen, OkAloneTakesNoAddress)
{
    CDlgHlAdressen dialog(&m_Records, m_strBuch, nullptr);
    ASSERT_TRUE(dialog.Create(CDlgHlAdressen::IDD, nullptr));
    ClickButton(dialog, IDOK);
    EXPECT_FALSE(dialog.IsUebernommen());
    dialog.DestroyWindow();
}
} // namespace ui_dlg_hl_adressen_test

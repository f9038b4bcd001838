// The timber information list: the lines of a wall's layer build-up, the list that shows them in
// order and accepts no selection, the member buttons hidden by the mode, the developer button, F9
// (pictures ui-holzinfo-<D|E|I>.png, with
// the member buttons ui-holzinfo-holz-<D|E|I>.png).
#include "dialogs/handmade/DlgListBoxHolzInfo.h"
#include "dialogs/handmade/WandInfo.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "model/layers/Schichten.h"
#include "platform/ui/tests/UiTestSupport.h"

#include <memory>

namespace holzinfo_test
{
// Plaster inside, masonry, insulation outside.
CRefPointer<CSchichten> Aussenwand()
{
    CRefPointer<CSchichten> pSchichten(new CSchichten);
    for (const auto& [n, dStaerke, name] :
         {std::tuple{-1, 0.015, "Putz"}, std::tuple{0, 0.175, "Mauerwerk"}, std::tuple{1, 0.1, "WDVS"}})
    {
        // SetStaerke has to come first: a fresh CSchichten lists no layer at all (see the empty
        // case below), so GetSchicht(n) needs the thickness set before there is a record to name.
        pSchichten->SetStaerke(n, dStaerke);
        pSchichten->GetSchicht(n)->m_pDatensatz->m_Name = String(name);
    }
    pSchichten->m_Name = String("AW 36");
    return pSchichten;
}

TEST(WandInfo, TheLinesNameTheBuildUpEachLayerWithItsNumberThicknessAndNameAndTheTotal)
{
    const CRefPointer<CSchichten> pSchichten = Aussenwand();
    // Thicknesses print with a decimal comma and four places, the layer number right-aligned to
    // four characters. The last line is the sum: 0.015 + 0.175 + 0.1 gives 0,2900.
    EXPECT_EQ(CWand_Info::Zeilen(*pSchichten),
              (std::vector<CString>{" AW 36", "---------------------------", "  -1  :  0,0150   Putz",
                                    "   0  :  0,1750   Mauerwerk", "   1  :  0,1000   WDVS",
                                    "         ---------------", "          0,2900"}));
    // Without layers the heading, both rules and the total remain, so seven lines shrink to four.
    // The empty name still leaves the leading blank of the heading.
    CSchichten leer;
    EXPECT_EQ(CWand_Info::Zeilen(leer),
              (std::vector<CString>{" ", "---------------------------", "         ---------------",
                                    "          0,0000"}));
}

TEST(WandInfo, NothingShowsWithoutAWall)
{
    // The recorder must exist before the object below, because the constructor call itself is what
    // is checked; a box shown during it would land in m_Boxes.
    const CShownBoxes boxen;
    const CWand_Info info(nullptr, nullptr, FALSE);
    EXPECT_TRUE(boxen.m_Boxes.empty());
}

class UiHolzInfo : public UiTest
{
protected:
    // Opens the dialog modeless, so the test keeps control and can drive it. Mode, developer flag
    // and lines are set before Create, since a dialog initialises its controls inside that call.
    // The caller owns the result and destroys the window itself.
    std::unique_ptr<CDlgListBox_Holz_Info> Oeffne(int nModus, BOOL bEntwickler)
    {
        auto pDialog = std::make_unique<CDlgListBox_Holz_Info>(CDlgListBox_Holz_Info::IDD, nullptr,
                                                               " Wandinfo ", "AW 36");
        pDialog->m_Modus = Int(nModus);
        pDialog->m_bEntwickler = bEntwickler;
        for (const CString& zeile : CWand_Info::Zeilen(*m_pSchichten))
            pDialog->AddEntry(zeile, FALSE);
        EXPECT_TRUE(pDialog->Create(CDlgListBox_Holz_Info::IDD));
        pDialog->ShowWindow(SW_SHOW);
        // Lets the messages caused by showing the window run before a test reads its state.
        AfxPumpMessages();
        return pDialog;
    }
    static CListBox& Liste(CWnd& dialog)
    {
        return *static_cast<CListBox*>(dialog.GetDlgItem(CDlgListBox::kSingleList));
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CRefPointer<CSchichten> m_pSchichten = Aussenwand();
};

TEST_F(UiHolzInfo, TheListShowsTheLinesInOrderUnderTheTitlesAndAcceptsNoSelection)
{
    const std::unique_ptr<CDlgListBox_Holz_Info> pDialog = Oeffne(1, FALSE);
    CString text;
    pDialog->GetWindowText(text);
    EXPECT_EQ(text, CString(" Wandinfo "));
    EXPECT_EQ(pDialog->GetItemText(CDlgListBox::kPrompt), CString("AW 36"));
    CListBox& liste = Liste(*pDialog);
    // Compared with Zeilen again instead of literals: the text format is pinned by the WandInfo
    // test, here only completeness and order count.
    EXPECT_EQ(RowTexts(liste), CWand_Info::Zeilen(*m_pSchichten));
    EXPECT_EQ(liste.GetCurSel(), -1);
    // SetCurSel sends no LBN_SELCHANGE to the parent, so the notification a click would cause is
    // sent by hand. The dialog answers it by putting the selection back to -1.
    liste.SetCurSel(2);
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(CDlgListBox::kSingleList, LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(liste.m_hWnd));
    EXPECT_EQ(liste.GetCurSel(), -1);
    pDialog->DestroyWindow();
}

TEST_F(UiHolzInfo, TheModeHidesTheMemberButtonsAndOnlyDevelopersSeeTheDeleteButton)
{
    // Mode 1 comes with and without the developer flag, which shows that the flag brings back the
    // delete button but not the member buttons. Mode 0 shows the member buttons to a
    // non-developer.
    for (const auto& [nModus, bEntwickler] : {std::pair{1, FALSE}, std::pair{1, TRUE}, std::pair{0, FALSE}})
    {
        const std::unique_ptr<CDlgListBox_Holz_Info> pDialog = Oeffne(nModus, bEntwickler);
        const auto sichtbar = [&](int nId) { return pDialog->GetDlgItem(nId)->IsWindowVisible() != FALSE; };
        for (const int nKnopf : CDlgListBox_Holz_Info::kHolzKnoepfe)
            EXPECT_EQ(sichtbar(nKnopf), nModus == 0) << nModus << " " << nKnopf;
        EXPECT_TRUE(sichtbar(IDOK));
        EXPECT_TRUE(sichtbar(IDC_HOLZ_INFO_TEXTUR));
        EXPECT_TRUE(sichtbar(CDlgListBox::kSingleList));
        EXPECT_EQ(sichtbar(IDC_HOLZ_INFO_LOESCHEN), bEntwickler != FALSE) << nModus;
        pDialog->DestroyWindow();
    }
}

TEST_F(UiHolzInfo, F9EndsTheDialogOnlyWhileItHasTheFocus)
{
    const std::unique_ptr<CDlgListBox_Holz_Info> pDialog = Oeffne(1, FALSE);
    // The message is built by hand and passed straight to PreTranslateMessage, so no real keyboard
    // focus is involved; the hwnd in it decides. With the list's handle F9 is left alone, with the
    // dialog's own handle it is consumed and the dialog disappears.
    MSG taste{Liste(*pDialog).m_hWnd, WM_KEYDOWN, VK_F9, 0};
    EXPECT_FALSE(pDialog->PreTranslateMessage(&taste)) << "the list has the focus";
    EXPECT_TRUE(pDialog->IsWindowVisible());
    taste.hwnd = pDialog->m_hWnd;
    EXPECT_TRUE(pDialog->PreTranslateMessage(&taste));
    EXPECT_FALSE(pDialog->IsWindowVisible());
    pDialog->DestroyWindow();
}

TEST_F(UiHolzInfo, PicturesInEveryLanguage)
{
    // release() hands the dialog over to a pointer of the base type that the helper expects. The
    // second set uses mode 0 with the developer flag, the combination in which member buttons and
    // delete button are both visible.
    PictureInEveryLanguage("holzinfo",
                           [this] { return std::unique_ptr<CDialog>(Oeffne(1, FALSE).release()); });
    PictureInEveryLanguage("holzinfo-holz",
                           [this] { return std::unique_ptr<CDialog>(Oeffne(0, TRUE).release()); });
}
} // namespace holzinfo_test

// The "Floor Batten list" dialog: its rows filled from the stock, a number taken with Tab and the
// focus handed along, the check of the rows with its messages, "New floor batten" and Cancel
// leaving the stock, a deleted row's followers moved up, OK committing; a picture in each language.
#include "core/ScopedInstall.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "timberlist/services/QvDienste.h"
#include "timberlist/stock/DlgLagerholz.h"
#include "timberlist/stock/LagerholzBestand.h"

#include <gtest/gtest.h>

namespace ui_dlg_lagerholz_test
{
// The character code of the Tab key, as WM_CHAR carries it.
constexpr int kTab = 9;

CString Text(const CWnd& steuerelement)
{
    CString text;
    steuerelement.GetWindowText(text);
    return text;
}

// Gives an empty text when nothing is chosen; GetCurSel is then negative and must not be passed on
// as an index.
CString Auswahl(const CComboBox& combo)
{
    CString text;
    if (combo.GetCurSel() >= 0)
        combo.GetLBText(combo.GetCurSel(), text);
    return text;
}

// The top edge measured within the parent window, so that two readings differ by the movement
// inside the list and not by where the dialog lies on the screen.
int Oben(const CWnd& steuerelement)
{
    CRect rechteck;
    steuerelement.GetWindowRect(rechteck);
    steuerelement.GetParent()->ScreenToClient(rechteck);
    return rechteck.top;
}

// Fixture of the stock dialog. Unlike a loaded stock, the two records are set by hand in metres;
// Oeffne builds a fresh dialog over m_Bestand, and a test compares the stock before and after OK
// or Cancel.
class UiDlgLagerholz : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        m_Bestand.m_dSaegeblatt = 0.004;
        m_Bestand.m_bBreitenTauschen = false;
        // Width, strength, quality class, cutting class, three lengths and whether it is in stock.
        // A length of 0 is an unused place.
        m_Bestand.m_Hoelzer = {CLagerholz(0.08, 0.16, "si", "KVH", {6.0, 4.5, 0}, true),
                               CLagerholz(0.1, 0.12, "-", "BSH", {5.0, 0, 0}, false)};
    }
    // Returns null if the window cannot be created. ASSERT macros need a function returning void,
    // so the callers check the pointer themselves.
    std::unique_ptr<CDlgLagerholz> Oeffne()
    {
        auto pDialog =
            std::make_unique<CDlgLagerholz>(m_Bestand, std::vector<CString>{"-", "KVH", "BSH"},
                                            std::vector<CString>{"-", "si", "Fichte-Tanne"}, nullptr);
        if (!pDialog->Create(CDlgLagerholz::IDD, nullptr))
            return nullptr;
        pDialog->ShowWindow(SW_SHOW);
        return pDialog;
    }
    // Sends the Tab character straight to the control once it has the focus. A failing ASSERT
    // leaves just this helper; the test itself goes on.
    static void Tab(CWnd& steuerelement)
    {
        steuerelement.SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &steuerelement; }));
        steuerelement.SendMessage(WM_CHAR, kTab, 1);
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    RecordedMessageBoxes m_Boxen;
    CQvDienste m_Dienste;
    // Stands after m_Dienste, whose address it holds, so that it is released first.
    CScopedInstall<CQvDienste> m_Installiert{&m_Dienste};
    CLagerholzBestand m_Bestand;
};

TEST_F(UiDlgLagerholz, TheRowsShowTheStockAndTabTakesANumberAndMovesOn)
{
    auto pDialog = Oeffne();
    ASSERT_NE(pDialog, nullptr);
    CLbLagerholz& liste = pDialog->GetListe();
    ASSERT_EQ(liste.GetRowCount(), 2);
    CLbLagerholzRow& erste = *liste.GetLbRow(0);
    // Cross sections are shown in centimetres with three places, so 0.08 m reads "8.000"; the
    // lengths stay in metres, 4.5 as "4.500".
    EXPECT_EQ(Text(erste.m_Breite), CString("8.000"));
    EXPECT_EQ(Text(erste.m_Staerke), CString("16.000"));
    EXPECT_EQ(Auswahl(erste.m_Schnittklasse), CString("KVH"));
    EXPECT_EQ(Auswahl(erste.m_Qualitaetsklasse), CString("si"));
    EXPECT_EQ(Text(erste.m_Laengen[1]), CString("4.500"));
    EXPECT_EQ(liste.GetLbRow(1)->m_Vorhanden.GetCheck(), BST_UNCHECKED);
    // The saw kerf is shown in millimetres: 0.004 m gives "4.00".
    EXPECT_EQ(pDialog->GetItemText(IDC_QV_SAW_KERF), CString("4.00"));
    EXPECT_FALSE(pDialog->IsChecked(IDC_QV_SWAP_WIDTHS));
    // The id of a delete button is the first button id plus the row's index, which is how a click
    // can be traced to its row.
    EXPECT_EQ(liste.GetLbRow(1)->m_Loeschen.GetDlgCtrlID(), static_cast<int>(CListBoxEx::kErsteButtonId) + 1);

    // Typed with a comma and written back by Tab with a point and three places, "3,75" to "3.750".
    // The focus then moves from the last length to the stock check box.
    erste.m_Laengen[2].SetWindowText("3,75");
    Tab(erste.m_Laengen[2]);
    EXPECT_EQ(Text(erste.m_Laengen[2]), CString("3.750"));
    EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &erste.m_Vorhanden; }));
    // From a row's delete button to the next row, from the last back to the top one.
    Tab(erste.m_Loeschen);
    EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &liste.GetLbRow(1)->m_Breite; }));
    Tab(liste.GetLbRow(1)->m_Loeschen);
    EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &erste.m_Breite; }));
    pDialog->DestroyWindow();
}

TEST_F(UiDlgLagerholz, TheFirstFailingRowIsToldAndNothingIsStored)
{
    const struct
    {
        const char *pszBreite, *pszStaerke, *pszLaenge1, *pszLaenge2;
        // Null marks the case that has to be accepted and stored; the others expect exactly this
        // one message.
        const char* pszMeldung;
    } faelle[] = {
        {"8", "6", "", "4", nullptr},
        {"8", "6", "-1", "4", "No negative values permitted!"},
        {"0", "6", "4", "", "You need to enter a width."},
        {"8", "", "4", "", "You need to enter a strength."},
        {"8", "6", "", "", "You need to enter at least one length."},
    };
    for (const auto& fall : faelle)
    {
        auto pDialog = Oeffne();
        ASSERT_NE(pDialog, nullptr);
        // The second row is the one changed. The first keeps its valid stock values, so the
        // message has to come from here.
        CLbLagerholzRow& zeile = *pDialog->GetListe().GetLbRow(1);
        zeile.m_Breite.SetWindowText(fall.pszBreite);
        zeile.m_Staerke.SetWindowText(fall.pszStaerke);
        zeile.m_Laengen[0].SetWindowText(fall.pszLaenge1);
        zeile.m_Laengen[1].SetWindowText(fall.pszLaenge2);
        // Texts and captions pile up over the turns of the loop, so both are emptied before the
        // click.
        m_Boxen.Texts().clear();
        m_Boxen.Captions().clear();
        // Copied in each turn, as the first case is accepted and changes the stock that the later
        // cases start from.
        const std::vector<CLagerholz> vorher = m_Bestand.m_Hoelzer;
        ClickButton(*pDialog, IDOK);
        if (fall.pszMeldung)
        {
            EXPECT_EQ(m_Boxen.Texts(), std::vector<std::string>{fall.pszMeldung});
            EXPECT_EQ(m_Boxen.Captions(), std::vector<std::string>{"Input error!"});
            EXPECT_EQ(m_Bestand.m_Hoelzer.size(), vorher.size());
            EXPECT_EQ(m_Bestand.m_Hoelzer[1].Zeile(), vorher[1].Zeile()) << fall.pszMeldung;
        }
        else
        {
            EXPECT_TRUE(m_Boxen.Texts().empty());
            // 8 cm and 6 cm are stored as 80 and 60 mm, 4 m as 4000 mm. The empty first length
            // stays as 0 in its place; the second one does not move up.
            EXPECT_EQ(m_Bestand.m_Hoelzer[1].Zeile(),
                      CString("        80        60         0      4000         0         -       BSH0"));
        }
        pDialog->DestroyWindow();
    }

    auto pDialog = Oeffne();
    ASSERT_NE(pDialog, nullptr);
    CDlgBase::SelectComboString(&pDialog->GetListe().GetLbRow(0)->m_Qualitaetsklasse, "Fichte-Tanne");
    // The check is called directly and returns the id of its message, with no box to record.
    EXPECT_EQ(pDialog->PruefeZeilen(), static_cast<UINT>(IDS_QV_CLASS_TOO_LONG))
        << "a class the stock file cannot read back";
    pDialog->DestroyWindow();
}

TEST_F(UiDlgLagerholz, NewFloorBattenThenCancelLeavesTheStockAndOkCommitsRowsKerfAndTurning)
{
    auto pDialog = Oeffne();
    ASSERT_NE(pDialog, nullptr);
    CLbLagerholz& liste = pDialog->GetListe();
    ClickButton(*pDialog, IDC_QV_NEW_FLOOR_BATTEN);
    ASSERT_EQ(liste.GetRowCount(), 3);
    EXPECT_EQ(Auswahl(liste.GetLbRow(2)->m_Schnittklasse), CString("-"));
    ClickButton(*pDialog, IDCANCEL);
    // The new row lives in the dialog's list alone until OK turns the rows into records.
    EXPECT_EQ(m_Bestand.m_Hoelzer.size(), 2u) << "Cancel keeps the stock as it was";
    pDialog->DestroyWindow();

    // The assignment deletes the first dialog, and the reference liste with it becomes invalid;
    // the steps below need a reference into the new one.
    pDialog = Oeffne();
    ASSERT_NE(pDialog, nullptr);
    CLbLagerholz& zweite = pDialog->GetListe();
    // Taken before the deletion, while the row is still the second one.
    const int nOben = Oben(zweite.GetLbRow(1)->m_Breite);
    // The delete button's click reaches the list it lies in.
    CExButton& loeschen = zweite.GetLbRow(0)->m_Loeschen;
    // The button's parent gets the click, as Windows would send it, with the id naming the row.
    // loeschen belongs to the row being removed and must not be used after this call.
    zweite.SendMessage(WM_COMMAND, MAKEWPARAM(loeschen.GetDlgCtrlID(), BN_CLICKED),
                       reinterpret_cast<LPARAM>(loeschen.m_hWnd));
    ASSERT_EQ(zweite.GetRowCount(), 1);
    // The former second row is now row 0 and lies exactly one row height further up.
    EXPECT_EQ(Oben(zweite.GetLbRow(0)->m_Breite), nOben - CLbLagerholz::kZeilenHoehe);
    EXPECT_EQ(m_Bestand.m_Hoelzer.size(), 2u) << "records change only with OK";
    zweite.GetLbRow(0)->m_Laengen[0].SetWindowText("7,5");
    pDialog->SetDlgItemText(IDC_QV_SAW_KERF, "5");
    pDialog->CheckDlgButton(IDC_QV_SWAP_WIDTHS, BST_CHECKED);
    ClickButton(*pDialog, IDOK);
    ASSERT_EQ(m_Bestand.m_Hoelzer.size(), 1u);
    // The remaining record is the former second one, 0.1 by 0.12 m, with its length changed from 5
    // to 7.5 m and written as 7500 mm.
    EXPECT_EQ(m_Bestand.m_Hoelzer[0].Zeile(),
              CString("       100       120      7500         0         0         -       BSH0"));
    // Entered in millimetres, stored in metres: 5 becomes 0.005.
    EXPECT_DOUBLE_EQ(m_Bestand.m_dSaegeblatt, 0.005);
    EXPECT_TRUE(m_Bestand.m_bBreitenTauschen);
    pDialog->DestroyWindow();
}

TEST_F(UiDlgLagerholz, ThePictures)
{
    InJederSprache(
        [&](const CString& strEndung)
        {
            // Passed on without being created first; DialogBild gets the template id along with
            // the dialog.
            CDlgLagerholz dialog(m_Bestand, {"-", "KVH", "BSH"}, {"-", "si"}, nullptr);
            EXPECT_TRUE(DialogBild(dialog, CDlgLagerholz::IDD, "ui-floor-battens" + strEndung));
        });
}
} // namespace ui_dlg_lagerholz_test

// The per-item settings dialogs over an item-description table in a scratch folder: what they show
// of a record, what they write back, and a picture of each in the three languages
// (ui-item-settings-<dialog>-<language>.png).
#include "core/ScopedInstall.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/ItemSettingsDialogs.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"
#include "values/numbers/Units.h"

#include <fstream>
#include <numbers>
#include <optional>

namespace
{
// Writes four item records, an angle, a check, a list and a number, into a scratch table file and
// opens it as the installed frame's data table. The tests then build an item with the same id but
// a mostly blank record, so what a settings dialog shows must come from the table. OK is sent as a
// message, and the result is read back through a second table on the same file. The soft-limit
// dialog and the limit tests work instead from the record handed to the item.
constexpr UINT kAngleId = 40000;
constexpr UINT kCheckId = 40001;
constexpr UINT kListId = 40002;
constexpr UINT kNumberId = 40003;

// The dialogs reach the table through the installed frame. The frame owns it and hands out a bare
// pointer, which is null until SetUp has filled it.
class CTableFrame : public CDialogFrame
{
public:
    EDataTab* GetDataTab() const override { return m_pTable.get(); }
    std::unique_ptr<EDataTab> m_pTable;
};

// Item id and input id get the same value, so a record is found by the id its item is built with.
// Limits, default and flags stay as the record's own defaults.
EDataRecord Record(UINT nId, DWORD nKind)
{
    EDataRecord record;
    record.dwItemId = record.dwInputId = nId;
    record.dwKind = nKind;
    return record;
}

class UiItemSettingsDialogs : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        // The angle record holds radians: the default pi/2 must appear as 90 degrees and the upper
        // soft limit pi as 180.
        EDataRecord angle = Record(kAngleId, kItemAngle);
        angle.dDefault = std::numbers::pi / 2;
        angle.soft = {1, 0.0, std::numbers::pi, 0, 0};
        // Both priority flags at once is a state the dialog has no button for; the angle test
        // relies on it to see what is shown and saved.
        angle.dwLastEntryFlag = angle.dwDefaultFlag = 1;
        // 70000 is 65536 + 4464, too large for 16 bits, so a save that keeps only the low 16 bits
        // is visible as 4464.
        angle.dwReservedA = 70000;
        EDataRecord check = Record(kCheckId, kItemCheck);
        check.dDefault = 1.0;
        check.dwDefaultFlag = 1;
        EDataRecord list = Record(kListId, kItemList);
        list.dwDefaultFlag = 1;
        EDataRecord number = Record(kNumberId, kItemNumber);
        number.soft = {1, 0.5, 2.0, 0, 0};
        std::ofstream file(static_cast<LPCTSTR>(Path()), std::ios::binary);
        for (const EDataRecord& r : {angle, check, list, number})
        {
            const EDataRecordBytes bytes = PackDataRecord(r);
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        // The records must be flushed to disk before the table opens the same file on the next
        // line.
        file.close();
        m_Frame.m_pTable = std::make_unique<EDataTab>(Path(), true);
        m_Install.emplace(&m_Frame);
    }
    // After a skipped SetUp the optional is empty and the reset does nothing.
    void TearDown() override { m_Install.reset(); }

    CString Path() const { return m_Scratch / "a.bdf"; }
    // Opens the file afresh instead of asking the frame's table, so the tests compare what was
    // really written and not a value held in memory.
    EDataRecord Stored(UINT nId) const
    {
        EDataTab table(Path(), true);
        EDataRecord record;
        table.Read(nId, record);
        return record;
    }
    // The messages are pumped between showing and saving so that the window has painted itself
    // before its picture is taken.
    static bool Picture(CWnd& dialog, const CString& file)
    {
        dialog.ShowWindow(SW_SHOW);
        AfxPumpMessages();
        return SaveWindowPicture(&dialog, file) != FALSE;
    }

    // Members are destroyed in reverse order, so the installation ends before the frame goes, and
    // the frame closes its table before the scratch folder goes.
    ScratchFolder m_Scratch;
    CTableFrame m_Frame;
    std::optional<CScopedInstall<CDialogFrame>> m_Install;
    CFormatSettings m_Metres{kFormatMetres};
};
} // namespace

// Both priority flags set show as Off and are saved clear; the angle default shows in degrees and
// goes back as the same radians; the reserved value keeps its low 16 bits.
TEST_F(UiItemSettingsDialogs, SoftLimitsAndDefaultOfAnAngle)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    Winkel value(0.3);
    // The item's own record carries no default and no limits; the 90 and 180 expected below can
    // only come from the table.
    CEingabeFeld item(kAngleId, &value, nullptr, Record(kAngleId, kItemAngle));
    CDlgEinstellungen_Control dialog(item, nullptr);
    ASSERT_TRUE(dialog.Create(CDlgEinstellungen_Control::IDD));
    // Find returning 0 means the text starts with the number, which leaves decimals or a unit
    // after it open.
    EXPECT_EQ(WindowText(*dialog.GetDlgItem(2368)).Find("90"), 0);
    EXPECT_EQ(WindowText(*dialog.GetDlgItem(2367)).Find("180"), 0);
    EXPECT_TRUE(dialog.GetDlgItem(2368)->IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(2358)->IsWindowVisible()) << "the number edits are hidden";
    EXPECT_FALSE(dialog.GetDlgItem(2365)->IsWindowVisible()) << "and the integer edits";
    EXPECT_TRUE(dialog.IsChecked(IDC_ITEM_PRIORITY_OFF));
    EXPECT_FALSE(dialog.IsChecked(IDC_ITEM_PRIORITY_DEFAULT));
    // 120 degrees must be stored as 120 * pi / 180, about 2.0944 radians.
    dialog.GetDlgItem(2367)->SetWindowText("120");
    dialog.SendMessage(WM_COMMAND, IDOK);

    const EDataRecord stored = Stored(kAngleId);
    EXPECT_EQ(stored.dwLastEntryFlag, 0u);
    EXPECT_EQ(stored.dwDefaultFlag, 0u);
    EXPECT_DOUBLE_EQ(stored.dDefault, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(stored.soft.dMax, 120 * std::numbers::pi / 180);
    EXPECT_EQ(stored.dwReservedA, 4464u);
    EXPECT_DOUBLE_EQ(item.GetRecord().soft.dMax, stored.soft.dMax) << "the item takes the new limits at once";
    EXPECT_TRUE(m_Frame.m_pTable->Read(kAngleId, *std::make_unique<EDataRecord>())) << "the table stays open";
    dialog.DestroyWindow();
}

TEST_F(UiItemSettingsDialogs, DefaultStateAndPriorityOfACheck)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    Int value(0);
    CEingabeFeld item(kCheckId, &value, nullptr, Record(kCheckId, kItemCheck));
    CDlgEinstellungen_Control_Check dialog(item, nullptr);
    ASSERT_TRUE(dialog.Create(CDlgEinstellungen_Control_Check::IDD));
    EXPECT_TRUE(dialog.IsChecked(IDC_ITEM_CHECK_ON_DEFAULT));
    EXPECT_TRUE(dialog.IsChecked(IDC_ITEM_CHECK_STANDARD));
    // Both buttons of each pair are written, the old choice to 0 and the new one to 1, so exactly
    // one of each pair is set when OK saves.
    for (auto [nId, nState] : {std::pair{IDC_ITEM_CHECK_ON_DEFAULT, 0},
                               {IDC_ITEM_CHECK_OFF_DEFAULT, 1},
                               {IDC_ITEM_CHECK_STANDARD, 0},
                               {IDC_ITEM_CHECK_LAST, 1}})
        dialog.SetCheck(nId, nState);
    dialog.SendMessage(WM_COMMAND, IDOK);
    const EDataRecord stored = Stored(kCheckId);
    EXPECT_EQ(stored.dDefault, 0.0);
    EXPECT_EQ(stored.dwLastEntryFlag, 1u);
    EXPECT_EQ(stored.dwDefaultFlag, 0u);
    dialog.DestroyWindow();
}

// Unlike the check, where choosing the last entry clears the default flag, the list's record
// starts with that flag at 1 and must still have it after saving.
TEST_F(UiItemSettingsDialogs, LastEntryOfAListKeepsTheDefaultFlag)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    Int value(0);
    CEingabeFeld item(kListId, &value, nullptr, Record(kListId, kItemList));
    CDlgEinstellungen_Control_List dialog(item, nullptr);
    ASSERT_TRUE(dialog.Create(CDlgEinstellungen_Control_List::IDD));
    EXPECT_TRUE(dialog.IsChecked(IDC_ITEM_LIST_LAST_OFF));
    dialog.SetCheck(IDC_ITEM_LIST_LAST_OFF, 0);
    dialog.SetCheck(IDC_ITEM_LIST_LAST_ON, 1);
    dialog.SendMessage(WM_COMMAND, IDOK);
    const EDataRecord stored = Stored(kListId);
    EXPECT_EQ(stored.dwLastEntryFlag, 1u);
    EXPECT_EQ(stored.dwDefaultFlag, 1u);
    dialog.DestroyWindow();
}

TEST_F(UiItemSettingsDialogs, SoftCodeShowsTheLimitsAndChangesNothing)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    Double value(3.0);
    // The item tests its soft limits against its own record, so the limits are given here as well
    // as in the table: 3.0 lies above 2.0 and fails.
    EDataRecord record = Record(kNumberId, kItemNumber);
    record.soft = {1, 0.5, 2.0, 0, 0};
    CEingabeFeld item(kNumberId, &value, nullptr, record);
    EXPECT_TRUE(item.FailsSoftLimits());
    CDlgSoftCode dialog(item, nullptr);
    ASSERT_TRUE(dialog.Create(CDlgSoftCode::IDD));
    EXPECT_EQ(WindowText(*dialog.GetDlgItem(1041)).Find("3,0"), 0);
    EXPECT_EQ(WindowText(*dialog.GetDlgItem(2373)).Find("2,0"), 0);
    EXPECT_FALSE(dialog.GetDlgItem(1041)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(1042)->IsWindowVisible());
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(value.m_Value, 3.0);
    dialog.DestroyWindow();
}

// No dialog is involved. The item reads the value through the pointer it was given, so changing
// m_Value between the calls is enough to test again: 10.0 passes, 10.000001 fails, 0.0 passes.
TEST_F(UiItemSettingsDialogs, LimitTestsOfTheItems)
{
    Double value(10.0);
    EDataRecord record = Record(kNumberId, kItemNumber);
    record.hard = {2, 0.0, 10.0, 0, 0};
    CEingabeFeld item(kNumberId, &value, nullptr, record);
    EXPECT_EQ(item.TestHardLimits(), 0) << "a limit itself passes";
    value.m_Value = 10.000001;
    EXPECT_EQ(item.TestHardLimits(), CEingabeFeld::kHardLimitFailed);
    value.m_Value = 0.0;
    EXPECT_EQ(item.TestHardLimits(), 0);
    record.soft = {1, 5.0, 5.0, 0, 0};
    // 7.0 lies outside 5.0 to 5.0 and would fail if equal limits were tested.
    value.m_Value = 7.0;
    EXPECT_FALSE(CEingabeFeld(kNumberId, &value, nullptr, record).FailsSoftLimits()) << "equal soft limits test nothing";
    // 4.0 is well above the soft maximum 1.0, so only the item's being an angle lets it pass.
    Winkel angle(4.0);
    EDataRecord angleRecord = Record(kAngleId, kItemAngle);
    angleRecord.soft = {1, 0.0, 1.0, 0, 0};
    EXPECT_FALSE(CEingabeFeld(kAngleId, &angle, nullptr, angleRecord).FailsSoftLimits()) << "angles have no soft test";
}

TEST_F(UiItemSettingsDialogs, PicturesInEveryLanguage)
{
    Winkel angle(0.3);
    Int flag(0);
    for (const char* language : {"", "E", "I"})
    {
        // Declared first in the loop body, the library outlives the dialogs of its pass and is
        // released before the next language loads. The empty string gives Sprache.DLL, whose
        // pictures end in -D.png.
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded());
        const CString suffix = CString("-") + (*language ? language : "D") + ".png";
        // Takes the dialogs by their common base, so each passes its own template id. A failed
        // ASSERT leaves just this lambda, and the remaining dialogs still get their turn.
        auto picture = [&](CDlgItemRecord& dialog, UINT nTemplate, const char* name)
        {
            ASSERT_TRUE(dialog.Create(nTemplate));
            EXPECT_TRUE(Picture(dialog, CString("ui-item-settings-") + name + suffix)) << name;
            dialog.DestroyWindow();
        };
        CEingabeFeld angleItem(kAngleId, &angle, nullptr, Record(kAngleId, kItemAngle));
        CEingabeFeld checkItem(kCheckId, &flag, nullptr, Record(kCheckId, kItemCheck));
        CEingabeFeld listItem(kListId, &flag, nullptr, Record(kListId, kItemList));
        CDlgEinstellungen_Control settings(angleItem, nullptr);
        picture(settings, CDlgEinstellungen_Control::IDD, "control");
        CDlgEinstellungen_Control_Check check(checkItem, nullptr);
        picture(check, CDlgEinstellungen_Control_Check::IDD, "check");
        CDlgEinstellungen_Control_List list(listItem, nullptr);
        picture(list, CDlgEinstellungen_Control_List::IDD, "list");
        CDlgSoftCode soft(angleItem, nullptr);
        picture(soft, CDlgSoftCode::IDD, "softcode");
    }
}

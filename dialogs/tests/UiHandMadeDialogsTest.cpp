// The hand-made dialog base: control items that store only values within their limits, tooltips
// from the language library; the record-list base; the small value dialogs and the layer filter of
// the language libraries, with a picture of each in the three languages (ui-<dialog>-<language>.png
// in the test's working folder).
#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/general/InstallFolder.h"
#include "dialogs/handmade/DlgDialogTargetBase.h"
#include "dialogs/handmade/DlgListBoxSchichtfilter.h"
#include "dialogs/handmade/DlgSparrenPosition.h"
#include "dialogs/handmade/DlgStrebenBock.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/numbers/Units.h"

namespace ui_hand_made_dialogs_test
{
namespace
{
// The id alone ties a variable to its edit: the template creates the control under it, and
// AddIntControl, AddStrControl and AddWinkelControl look it up by the same number.
constexpr int IDC_COUNT = 1001;
constexpr int IDC_NAME = 1002;
constexpr int IDC_ANGLE = 1003;

// A dialog of control items that closes on OK only when every item takes its entry.
class CItemsDialog : public CDlgTamrol
{
public:
    void OnOK() override
    {
        // TRUE lets a refused entry show its message box. When the check fails the base OnOK is
        // not reached, and that alone keeps the window open.
        if (CheckControlItems(TRUE))
            CDlgTamrol::OnOK();
    }
};

CDialogTemplate ItemsTemplate()
{
    // The edits carry no text of their own; what they show comes from the variable attached to
    // each of them later.
    return DialogOf("Items", 200, 80,
                    {DialogItem("Edit", "", IDC_COUNT, ES_RIGHT, 7, 7, 80, 12),
                     DialogItem("Edit", "", IDC_NAME, ES_LEFT, 7, 22, 80, 12),
                     DialogItem("Edit", "", IDC_ANGLE, ES_LEFT, 7, 37, 80, 12),
                     DialogItem("Button", "OK", IDOK, BS_DEFPUSHBUTTON, 140, 7, 50, 14),
                     DialogItem("Button", "Cancel", IDCANCEL, BS_PUSHBUTTON, 140, 24, 50, 14)});
}

// Records named as they are made.
class CNamedRecord : public CDlgRecord
{
public:
    explicit CNamedRecord(const CString& name) : m_Name(name) {}
    // The name goes out twice, through pOut and as the return value; pOut may be null, so a caller
    // may use either way.
    CString GetName(CString* pOut) const override
    {
        if (pOut)
            *pOut = m_Name;
        return m_Name;
    }
    CString m_Name;
};

class CRecordsDialog : public CDlgDialogTargetBase
{
public:
    explicit CRecordsDialog(CDlgRecordList* pRecords) : CDlgDialogTargetBase(pRecords, 0, nullptr) {}
    // An empty m_NewName plays the user who gives up on a new record: nullptr tells the base to
    // add nothing. Otherwise the object is handed over raw and ends up owned by the record list,
    // which holds unique pointers.
    CDlgRecord* CreateRecord() override
    {
        return m_NewName.IsEmpty() ? nullptr : new CNamedRecord(m_NewName);
    }
    // Keeps a log instead of filling controls, so a test sees which record was shown last and how
    // often the base asked for one to be shown.
    void ShowRecord(CDlgRecord* pRecord) override { m_Shown.push_back(pRecord->GetName()); }

    CString m_NewName;
    std::vector<CString> m_Shown;
};

CDialogTemplate RecordsTemplate()
{
    // The ids are the base class's own constants, because the base finds its name list and the
    // four buttons by them. OK is a plain button of the dialog.
    return DialogOf(
        "Records", 220, 60,
        {DialogItem("ComboBox", "", CDlgDialogTargetBase::kRecordNames, CBS_DROPDOWNLIST | WS_VSCROLL, 7, 7,
                    120, 60),
         DialogItem("Button", "<", CDlgDialogTargetBase::kPrevRecord, BS_PUSHBUTTON, 135, 7, 20, 14),
         DialogItem("Button", ">", CDlgDialogTargetBase::kNextRecord, BS_PUSHBUTTON, 158, 7, 20, 14),
         DialogItem("Button", "+", CDlgDialogTargetBase::kNewRecord, BS_PUSHBUTTON, 135, 24, 20, 14),
         DialogItem("Button", "-", CDlgDialogTargetBase::kDeleteRecord, BS_PUSHBUTTON, 158, 24, 20, 14),
         DialogItem("Button", "OK", IDOK, BS_DEFPUSHBUTTON, 163, 42, 50, 14)});
}

// A wall's layer set numbered from nErste, one named layer after the other.
CRefPointer<CSchichten> Schichten(int nErste, std::initializer_list<const char*> namen)
{
    // The base number is set before the first layer is asked for, so the numbering starts at
    // nErste. Asking for the number after the last one adds that layer: Schichten(1, three names)
    // gives layers 1, 2 and 3, Schichten(0, two names) gives 0 and 1.
    CRefPointer<CSchichten> pSchichten = new CSchichten;
    pSchichten->m_nBase = nErste;
    for (const char* name : namen)
        pSchichten->GetSchicht(pSchichten->GetLetzteNr() + 1)->m_pDatensatz->m_Name = String(name);
    return pSchichten;
}

class UiHandMadeDialogs : public UiTest
{
protected:
    // The dialog's answer to the tip of one of its controls; "(none)" when it gives none.
    static CString TipOf(CWnd& dialog, int nId)
    {
        // Builds by hand the request a tooltip control sends its owner, so no mouse has to hover
        // over the control. Zeroing the structure also empties szText.
        TOOLTIPTEXTA ttt{};
        const HWND hControl = dialog.GetDlgItem(nId)->m_hWnd;
        ttt.hdr.hwndFrom = hControl;
        // With TTF_IDISHWND set, idFrom holds the control's window handle and not its id, so the
        // dialog has to work out the id from the handle.
        ttt.hdr.idFrom = reinterpret_cast<UINT_PTR>(hControl);
        ttt.hdr.code = TTN_NEEDTEXTA;
        // The handler may fill szText or point lpszText at a text of its own; presetting the
        // pointer covers both. A handled request without a text then reads as "", which differs
        // from "(none)" for one that is not handled.
        ttt.lpszText = ttt.szText;
        ttt.uFlags = TTF_IDISHWND;
        if (!dialog.SendMessage(WM_NOTIFY, ttt.hdr.idFrom, reinterpret_cast<LPARAM>(&ttt)) || !ttt.lpszText)
            return "(none)";
        return ttt.lpszText;
    }
};
} // namespace

// An entry outside the limits is told and never stored: the model keeps its value and the dialog
// stays open.
TEST_F(UiHandMadeDialogs, IntegerItemRefusesAnEntryOutsideItsLimits)
{
    // The messages compared below come from the language library, so the English one has to be in
    // place before anything is shown.
    ScopedLanguageLibrary english("SpracheE.DLL");
    CShownBoxes boxes;
    CItemsDialog dialog;
    // The windows must exist before AddIntControl can attach an edit object to one of them, so the
    // dialog is created first, without a modal loop.
    ASSERT_TRUE(dialog.CreateIndirect(ItemsTemplate()));
    Int count(5);
    CIntEdit countEdit;
    dialog.AddIntControl(IDC_COUNT, &countEdit, &count, Int(1), Int(10));
    // Attaching the item writes the value into the edit at once, padded with a leading blank.
    EXPECT_STREQ(WindowText(countEdit), " 5");

    // 11 is one above the upper limit, the nearest entry that has to be refused.
    countEdit.SetWindowText("11");
    dialog.SendMessage(WM_COMMAND, IDOK);
    ASSERT_EQ(boxes.m_Boxes.size(), 1u);
    EXPECT_STREQ(boxes.m_Boxes[0].text, "Please enter a value between 1 and 10 !");
    EXPECT_STREQ(boxes.m_Boxes[0].caption, "Input Error");
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(count.m_Value, 5);

    // The upper limit itself is still allowed. The box count staying at 1 shows that this OK
    // raised no further message.
    countEdit.SetWindowText("10");
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(boxes.m_Boxes.size(), 1u);
    EXPECT_EQ(count.m_Value, 10);
    // A value stored by a control item is marked kSet, unlike the length typed into the shoring
    // dialog further down, which ends as kEntered.
    EXPECT_EQ(count.m_Status, CBasisWert::kSet);
    EXPECT_FALSE(dialog.IsWindowVisible());
    // The window goes while the edit object is still alive. countEdit is declared after dialog and
    // is therefore destroyed before it, so leaving this to the destructors would end the edit
    // object while its control still exists.
    dialog.DestroyWindow();
}

TEST_F(UiHandMadeDialogs, TextAndAngleItems)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CShownBoxes boxes;
    CItemsDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(ItemsTemplate()));
    Int count(5);
    CIntEdit countEdit;
    String name(CString("Pfette"));
    CStringEdit nameEdit;
    Winkel angle(0.5);
    CAngleEdit angleEdit;
    // The order of these three calls matters below, since it decides which of several refused
    // items is told.
    dialog.AddIntControl(IDC_COUNT, &countEdit, &count, Int(1), Int(10));
    dialog.AddStrControl(IDC_NAME, &nameEdit, &name, -1, 8);
    // The limits are given in radians while the edit and the message use degrees: 0 to kPi / 2 is
    // told as 0.00 to 90.00.
    dialog.AddWinkelControl(IDC_ANGLE, &angleEdit, &angle, Winkel(0.0), Winkel(kPi / 2));

    // An empty text is a valid entry with these limits, and it replaces "Pfette" in the variable.
    nameEdit.SetWindowText("");
    EXPECT_TRUE(dialog.CheckControlItems(TRUE));
    EXPECT_STREQ(name.m_Text, "");

    // Nine characters, one more than the limit of 8. The variable keeps the empty text stored just
    // before.
    nameEdit.SetWindowText("123456789");
    EXPECT_FALSE(dialog.CheckControlItems(TRUE));
    ASSERT_EQ(boxes.m_Boxes.size(), 1u);
    EXPECT_STREQ(boxes.m_Boxes[0].text, "Text can have at most 8 letters!");
    EXPECT_STREQ(name.m_Text, "");

    // The name has seven letters and is valid again, so the angle alone is refused: 100 degrees
    // lies above 90, and the variable stays at 0.5 radians.
    nameEdit.SetWindowText("Sparren");
    angleEdit.SetWindowText("100");
    EXPECT_FALSE(dialog.CheckControlItems(TRUE));
    ASSERT_EQ(boxes.m_Boxes.size(), 2u);
    EXPECT_STREQ(boxes.m_Boxes[1].text, "Please enter a value between 0.00 and 90.00 !");
    EXPECT_DOUBLE_EQ(angle.m_Value, 0.5);
    EXPECT_FALSE(dialog.CheckControlItems(FALSE)); // silently
    EXPECT_EQ(boxes.m_Boxes.size(), 2u);

    // Two refused items: only the first is told.
    countEdit.SetWindowText("0");
    // The count of 0 is below 1 and the angle still reads 100. The count was attached first, so
    // its limits are the ones in the box, and the angle adds no second box.
    EXPECT_FALSE(dialog.CheckControlItems(TRUE));
    ASSERT_EQ(boxes.m_Boxes.size(), 3u);
    EXPECT_STREQ(boxes.m_Boxes[2].text, "Please enter a value between 1 and 10 !");

    countEdit.SetWindowText("3");
    // 45 degrees are stored as kPi / 4; with the count back at 3 no item is refused any more.
    angleEdit.SetWindowText("45");
    EXPECT_TRUE(dialog.CheckControlItems(TRUE));
    EXPECT_DOUBLE_EQ(angle.m_Value, kPi / 4);
    EXPECT_STREQ(name.m_Text, "Sparren");
    dialog.DestroyWindow();
}

TEST_F(UiHandMadeDialogs, ToolTipsFromTheLanguageLibrary)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CDlgTamrol dialog;
    // The control ids double as string ids in the language library: the tip for a control is the
    // text stored under its own number.
    ASSERT_TRUE(
        dialog.CreateIndirect(DialogOf("Tips", 200, 60,
                                       {DialogItem("Edit", "", 1038, ES_LEFT, 7, 7, 80, 12),
                                        DialogItem("Static", "", 8083, SS_LEFT, 7, 22, 80, 12),
                                        DialogItem("Static", "", 64999, SS_LEFT, 7, 37, 80, 12),
                                        DialogItem("Button", "OK", IDOK, BS_DEFPUSHBUTTON, 140, 7, 50, 14),
                                        DialogItem("Button", "Cancel", IDCANCEL, 0, 140, 24, 50, 14)})));
    // Before EnableToolTips the dialog leaves the request unhandled, which is the "(none)" case of
    // TipOf.
    EXPECT_STREQ(TipOf(dialog, IDOK), "(none)"); // tips are off
    dialog.EnableToolTips();
    EXPECT_STREQ(TipOf(dialog, IDOK), "Confirm");
    EXPECT_STREQ(TipOf(dialog, IDCANCEL), "Cancel");
    EXPECT_STREQ(TipOf(dialog, 8083), "Error!");
    // The text "noTT" in the library marks a control that has no tip. The request still counts as
    // handled, so the answer is "" and not "(none)"; an id without any string, such as 64999, ends
    // the same way.
    EXPECT_STREQ(TipOf(dialog, 1038), ""); // "noTT"
    EXPECT_STREQ(TipOf(dialog, 64999), "");
    dialog.DestroyWindow();
}

TEST_F(UiHandMadeDialogs, RecordListSteppingAndDeleting)
{
    CDlgRecordList records;
    for (const char* name : {"Oak", "Beech", "Ash"})
        records.push_back(std::make_unique<CNamedRecord>(name));
    // The dialog works on the caller's list itself and not on a copy. The list is declared first
    // and so outlives the dialog.
    CRecordsDialog dialog(&records);
    ASSERT_TRUE(dialog.CreateIndirect(RecordsTemplate()));
    // Creating the window already shows the first record, exactly once; there is nothing before
    // it, so the back button is disabled.
    EXPECT_EQ(dialog.m_Shown, std::vector<CString>{"Oak"});
    EXPECT_FALSE(IsItemEnabled(dialog, CDlgDialogTargetBase::kPrevRecord));
    // Two steps lead from index 0 to index 2, the last of three, where the forward button has to
    // go grey.
    ClickButton(dialog, CDlgDialogTargetBase::kNextRecord);
    ClickButton(dialog, CDlgDialogTargetBase::kNextRecord);
    EXPECT_EQ(dialog.GetCurrentIndex(), 2);
    EXPECT_FALSE(IsItemEnabled(dialog, CDlgDialogTargetBase::kNextRecord));
    EXPECT_TRUE(IsItemEnabled(dialog, CDlgDialogTargetBase::kPrevRecord));

    // With the last record gone, the selection falls back from index 2 to the new last one at
    // index 1, and that record is shown again.
    ClickButton(dialog, CDlgDialogTargetBase::kDeleteRecord);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_STREQ(dialog.m_Shown.back(), "Beech");
    EXPECT_EQ(dialog.GetCurrentIndex(), 1);
    EXPECT_FALSE(IsItemEnabled(dialog, CDlgDialogTargetBase::kNextRecord));

    // A new record with a name another one has is the one shown, and each entry keeps its own
    // record (two new addresses in a row both have an empty name).
    dialog.m_NewName = "Oak";
    // The list is Oak, Beech at this point, so the new Oak becomes index 2. Names cannot tell it
    // from records[0], which is why the record pointers are compared.
    ClickButton(dialog, CDlgDialogTargetBase::kNewRecord);
    EXPECT_EQ(records.size(), 3u);
    EXPECT_EQ(dialog.GetCurrentIndex(), 2);
    EXPECT_EQ(dialog.GetCurrentRecord(), records[2].get());
    // Two steps back from index 2 reach the first Oak. A lookup by name could land on either of
    // the two, a lookup by index cannot.
    ClickButton(dialog, CDlgDialogTargetBase::kPrevRecord);
    ClickButton(dialog, CDlgDialogTargetBase::kPrevRecord);
    EXPECT_EQ(dialog.GetCurrentRecord(), records[0].get());
    // With no name CreateRecord returns nullptr, and the list has to keep its three records
    // without gaining an empty one.
    dialog.m_NewName.Empty();
    ClickButton(dialog, CDlgDialogTargetBase::kNewRecord);
    EXPECT_EQ(records.size(), 3u);

    // The current name changed: its entry follows.
    static_cast<CNamedRecord*>(records[0].get())->m_Name = "Larch";
    // The combo box holds its own copy of the text, so code that renames a record must ask for the
    // refresh. The current record is index 0 here, reached by the two steps back.
    dialog.RefreshCurrentName();
    CString entry;
    static_cast<CComboBox*>(dialog.GetDlgItem(CDlgDialogTargetBase::kRecordNames))->GetLBText(0, entry);
    EXPECT_STREQ(entry, "Larch");
    dialog.DestroyWindow();
}

TEST_F(UiHandMadeDialogs, DeletingTheOnlyRecordLeavesNone)
{
    CDlgRecordList records;
    records.push_back(std::make_unique<CNamedRecord>("Oak"));
    CRecordsDialog dialog(&records);
    ASSERT_TRUE(dialog.CreateIndirect(RecordsTemplate()));
    // Once the list is empty there is no neighbour to fall back to: the current record is null and
    // the index -1.
    ClickButton(dialog, CDlgDialogTargetBase::kDeleteRecord);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(dialog.GetCurrentRecord(), nullptr);
    EXPECT_EQ(dialog.GetCurrentIndex(), -1);
    // The single entry dates from the creation of the dialog. ShowRecord is not called without a
    // record, so an override may use its pointer unchecked here.
    EXPECT_EQ(dialog.m_Shown.size(), 1u);
    // With nothing left to choose or delete, the name list and the delete button are disabled.
    EXPECT_FALSE(IsItemEnabled(dialog, CDlgDialogTargetBase::kRecordNames));
    EXPECT_FALSE(IsItemEnabled(dialog, CDlgDialogTargetBase::kDeleteRecord));
    dialog.DestroyWindow();
}

TEST_F(UiHandMadeDialogs, NamesAreComparedWhateverTheirCase)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CShownBoxes boxes;
    CDlgRecordList records;
    records.push_back(std::make_unique<CNamedRecord>("OAK"));
    // No window is created: the name check needs only the record list.
    CRecordsDialog dialog(&records);
    // This record is not part of the list, so the match found is with another record, "OAK", and
    // not with itself.
    CNamedRecord oak("Oak");
    // IsNameUsed tells the user by itself; a caller that gets TRUE does not need to show a message
    // of its own.
    EXPECT_TRUE(dialog.IsNameUsed(&oak));
    ASSERT_EQ(boxes.m_Boxes.size(), 1u);
    EXPECT_STREQ(boxes.m_Boxes[0].text, "Text already exists.");
    EXPECT_STREQ(boxes.m_Boxes[0].caption, "Input error!");
    CNamedRecord ash("Ash");
    EXPECT_FALSE(dialog.IsNameUsed(&ash));
    EXPECT_TRUE(NamesEqual("Eiche", "EICHE"));
}

// A missing folder is told, and the lookup answers FALSE instead of ending the program.
TEST_F(UiHandMadeDialogs, MissingInstallFolderIsTold)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CShownBoxes boxes;
    CString folder("unchanged");
    // The last argument is the string id of the folder's name. On failure the caller's variable
    // keeps its old text, so the return value has to be checked before the folder is used.
    EXPECT_FALSE(GetInstallFolder(&folder, TRUE, 8083)); // "Error!" names no folder
    EXPECT_STREQ(folder, "unchanged");
    ASSERT_EQ(boxes.m_Boxes.size(), 1u);
    EXPECT_STREQ(boxes.m_Boxes[0].text,
                 CString("Path\n>>>") + AfxGetProgramFolder() + "Error!<<<\ncannot be found!!!");
    EXPECT_STREQ(boxes.m_Boxes[0].caption, "Error!");
    // The mask leaves only the icon bits of the box type, so the check does not depend on which
    // buttons the box has.
    EXPECT_EQ(boxes.m_Boxes[0].nType & MB_ICONMASK, MB_ICONERROR);

    // A missing string names the program folder itself.
    EXPECT_TRUE(GetInstallFolder(&folder, TRUE, 64999));
    // The path returned ends in a backslash, so a caller can append a file name directly.
    EXPECT_STREQ(folder, CString(AfxGetProgramFolder()) + "\\");
}

TEST_F(UiHandMadeDialogs, ShoringPosition)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    // Fixes the length format for this test: 1.25 is written in metres with a decimal comma and
    // four places, "1,2500".
    CFormatSettings metres(kFormatMetres);
    CDlgStrebenBock dialog(nullptr);
    // The length is set before Create, because the edit is filled while the window is being
    // created.
    dialog.m_Laenge = Double(1.25);
    ASSERT_TRUE(dialog.Create(CDlgStrebenBock::IDD));
    EXPECT_STREQ(WindowText(dialog), "Position shoring");
    EXPECT_STREQ(WindowText(*dialog.GetDlgItem(IDC_STREBENBOCK_DISTANCE)), "1,2500");
    // An entry without decimals is taken too. After OK the member holds 2.0 with the status
    // kEntered, which marks it as given by the user.
    dialog.GetDlgItem(IDC_STREBENBOCK_DISTANCE)->SetWindowText("2");
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_Laenge.m_Value, 2.0);
    EXPECT_EQ(dialog.m_Laenge.m_Status, CBasisWert::kEntered);
    dialog.DestroyWindow();

    CDlgStrebenBock1 toPoint(nullptr);
    // Has to be set before Create as well; a caption given here takes the place of the title from
    // the template.
    toPoint.m_Caption = "Strebenbock 3";
    ASSERT_TRUE(toPoint.Create(CDlgStrebenBock1::IDD));
    EXPECT_STREQ(WindowText(toPoint), "Strebenbock 3");
    toPoint.DestroyWindow();
}

TEST_F(UiHandMadeDialogs, MoveToThePresetPositions)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CFormatSettings metres(kFormatMetres);
    // The first argument is the number the dialog displays in its own field. The two positions
    // that follow are what the radio buttons offer.
    CDlgSparrenPosition dialog(7, nullptr);
    dialog.m_AltePosition = Double(1.0);
    dialog.m_CursorPosition = Double(2.5);
    ASSERT_TRUE(dialog.Create(CDlgSparrenPosition::IDD));
    EXPECT_STREQ(WindowText(*dialog.GetDlgItem(IDC_SPARREN_NUMBER)), "7");
    // The cursor position is preselected when the dialog opens.
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_SPARREN_OLD, IDC_SPARREN_CURSOR), IDC_SPARREN_CURSOR);
    CWnd& edit = *dialog.GetDlgItem(IDC_SPARREN_NEW);
    // Choosing a preset writes its position into the edit; OK then yields the preset last chosen.
    ClickButton(dialog, IDC_SPARREN_OLD);
    EXPECT_STREQ(WindowText(edit), "1,0000");
    ClickButton(dialog, IDC_SPARREN_CURSOR);
    EXPECT_STREQ(WindowText(edit), "2,5000");
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_Ergebnis.m_Value, 2.5);
    // The choice counts the radio buttons from 0, so the cursor, the second of the two, gives 1.
    EXPECT_EQ(dialog.m_nWahl, 1);
    dialog.DestroyWindow();
}

TEST_F(UiHandMadeDialogs, LayerFilterHidesWhatIsNotSelected)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CRefPointer<CSchichten> pSchichten = Schichten(1, {"Lattung", "Konterlattung", "Dämmung"});
    // A filter value of 1 means hidden and a selected line means visible, so the two are
    // opposites: layer 2 has to come up unselected.
    pSchichten->GetSchicht(2)->m_Filter = Int(1);
    CDlg_ListBox_Schichtfilter dialog(nullptr, "Layers", "Layer", pSchichten);
    ASSERT_TRUE(dialog.Create(CDlg_ListBox_Schichtfilter::IDD));
    EXPECT_STREQ(WindowText(dialog), "Layers");
    EXPECT_FALSE(dialog.GetDlgItem(CDlg_ListBox_Schichtfilter::kHelpButton)->IsWindowVisible());
    auto& list = *static_cast<CListBox*>(dialog.GetDlgItem(CDlgListBox::kMultipleList));
    ASSERT_EQ(list.GetCount(), 3);
    CString text;
    list.GetText(1, text);
    EXPECT_STREQ(text, " 2- Konterlattung");
    EXPECT_TRUE(list.GetSel(0));
    EXPECT_FALSE(list.GetSel(1));

    list.SetSel(0, FALSE);
    list.SetSel(2, FALSE);
    list.SetSel(1, TRUE);
    dialog.SendMessage(WM_COMMAND, IDOK);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(pSchichten->GetSchicht(i)->m_Filter.m_Value, i == 2 ? 0 : 1) << i;
    dialog.DestroyWindow();

    // Nothing selected hides every layer; a set counted from 0 lists its layer 0 as a line.
    CRefPointer<CSchichten> pFromZero = Schichten(0, {"Fuß", "Kopf"});
    CDlg_ListBox_Schichtfilter zero(nullptr, "Layers", "Layer", pFromZero);
    ASSERT_TRUE(zero.Create(CDlg_ListBox_Schichtfilter::IDD));
    auto& zeroList = *static_cast<CListBox*>(zero.GetDlgItem(CDlgListBox::kMultipleList));
    zeroList.GetText(0, text);
    EXPECT_STREQ(text, "---------------------------------------");
    // Index -1 addresses all lines of a multiple-selection list box at once.
    zeroList.SetSel(-1, FALSE);
    zero.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(pFromZero->GetSchicht(0)->m_Filter.m_Value, 1);
    EXPECT_EQ(pFromZero->GetSchicht(1)->m_Filter.m_Value, 1);
    zero.DestroyWindow();
}

TEST_F(UiHandMadeDialogs, PicturesInEveryLanguage)
{
    // Fixed here so that the numbers in the pictures do not depend on a format set elsewhere.
    CFormatSettings metres(kFormatMetres);
    // A function is passed instead of a dialog, so a new one can be built for each language; its
    // texts are read while it is created. The caller receives ownership through the unique
    // pointer.
    PictureInEveryLanguage("shoring",
                           []
                           {
                               auto pDialog = std::make_unique<CDlgStrebenBock>(nullptr);
                               pDialog->m_Laenge = Double(1.25);
                               pDialog->Create(CDlgStrebenBock::IDD);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
    PictureInEveryLanguage("shoring-point",
                           []
                           {
                               auto pDialog = std::make_unique<CDlgStrebenBock1>(nullptr);
                               pDialog->Create(CDlgStrebenBock1::IDD);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
    PictureInEveryLanguage("move",
                           []
                           {
                               auto pDialog = std::make_unique<CDlgSparrenPosition>(12, nullptr);
                               // The result is set beforehand, so the picture shows a filled edit.
                               pDialog->m_Ergebnis = Double(3.5);
                               pDialog->Create(CDlgSparrenPosition::IDD);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
    // Static, so that the lambda can use the layer set without a capture and the set exists
    // whenever the lambda is called.
    static CRefPointer<CSchichten> pSchichten = Schichten(1, {"Lattung", "Konterlattung", "Dämmung"});
    PictureInEveryLanguage("layer-filter",
                           []
                           {
                               auto pDialog = std::make_unique<CDlg_ListBox_Schichtfilter>(
                                   nullptr, "Layers", "Layer", pSchichten);
                               pDialog->Create(CDlg_ListBox_Schichtfilter::IDD);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
    static CDlgRecordList records;
    // The list survives the test, so it is filled only once; a repeated run in the same process
    // would otherwise show each name twice.
    if (records.empty())
        for (const char* name : {"Oak", "Beech", "Ash"})
            records.push_back(std::make_unique<CNamedRecord>(name));
    PictureInEveryLanguage("records",
                           []
                           {
                               auto pDialog = std::make_unique<CRecordsDialog>(&records);
                               pDialog->CreateIndirect(RecordsTemplate());
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
}
} // namespace ui_hand_made_dialogs_test

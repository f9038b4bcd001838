// The printer manager: the buttons of each list by its selection and size, the commands on the
// dialog's copies of the profiles, the red entry of the active profile, and a picture of both forms
// in the three languages (ui-printers-<language>.png, ui-list-printers-<language>.png).
#include "dialogs/handmade/DlgTextEdit.h"
#include "dialogs/printer/DlgDruckerverwaltung.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/DialogIds.h"

#include <deque>

namespace ui_printer_manager_test
{
namespace
{
// Drives the printer manager through window messages: a test builds profile lists, creates the
// dialog from a template, selects an entry, clicks a button and reads the dialog's own lists back.
// A subclass answers the page set-up and the name question from queues, so no nested dialog waits
// for a user. The template decides the form: CDlgDruckerverwaltung::IDD holds both lists,
// IDD_DRUCKERVERWALTUNG_LISTEN only the list printers, and then null is passed for the graphics
// profiles. The dialogs run modelessly on the stack and are destroyed by hand at the end of their
// use.
constexpr const char* kLanguages[] = {"", "E", "I"};
constexpr int kGraphicsNew = 2387;
constexpr int kGraphicsDelete = 2388;
constexpr int kGraphicsActivate = 1226;
constexpr int kListsList = 2389;
constexpr int kListsSetUp = 2392;
constexpr int kListsNew = 2390;
constexpr int kListsDelete = 2391;
constexpr int kListsName = 1936;
constexpr int kListsActivate = 1227;

// The page set-up and the name question answered as the test tells.
class CTestPrinterManager : public CDlgDruckerverwaltung
{
public:
    using CDlgDruckerverwaltung::CDlgDruckerverwaltung;

    // Taken from the front, one per request; an empty queue answers FALSE, as if the set-up had
    // been cancelled.
    std::deque<BOOL> m_SetUpAnswers;
    std::deque<CString> m_Names; // an empty name stands for Cancel
    // Counts the cancelled requests too, so it tells whether a button reached the set-up at all.
    int m_nSetUps = 0;

protected:
    // Leaves the settings untouched, so a profile confirmed here keeps the kind the dialog gave
    // it.
    BOOL SetUpProfile(CPrinterSettings&) override
    {
        ++m_nSetUps;
        const BOOL bAnswer = m_SetUpAnswers.empty() ? FALSE : m_SetUpAnswers.front();
        if (!m_SetUpAnswers.empty())
            m_SetUpAnswers.pop_front();
        return bAnswer;
    }
    BOOL AskName(CString& rName) override
    {
        // An empty name is not taken off the queue: it cancels this question and the following
        // ones until the test fills m_Names anew.
        if (m_Names.empty() || m_Names.front().IsEmpty())
            return FALSE;
        rName = m_Names.front();
        m_Names.pop_front();
        return TRUE;
    }
};

// Names the profiles P0, P1 and so on by position, so a test can see order and gaps. An nActive
// outside 0 to nCount - 1 leaves every profile inactive.
CPrinterProfileList Profiles(int nKind, int nCount, int nActive)
{
    CPrinterProfileList list(0);
    for (int i = 0; i < nCount; ++i)
    {
        const CRefPointer<CPrinterSettings> pProfile = new CPrinterSettings(nKind);
        pProfile->m_strName.Format("P%d", i);
        pProfile->m_nActive = i == nActive ? 1 : 0;
        list.Add(pProfile);
    }
    return list;
}

// Puts a blank after each name, also the last, so that one comparison such as "P0 Plotter " covers
// count, order and names.
CString Names(const CPrinterProfileList& list)
{
    CString names;
    for (int i = 0; i < list.GetSize(); ++i)
        names += list.GetAt(i)->GetName() + " ";
    return names;
}

class UiPrinterManager : public UiTest
{
protected:
    // Setting the selection from code sends no notification, so LBN_SELCHANGE is sent by hand, as
    // a user's click would cause it; without it the buttons would not follow. nList and nListId
    // have to mean the same list box.
    static void Select(CDlgDruckerverwaltung& dialog, int nList, int nListId, int nIndex)
    {
        dialog.GetListBox(nList).SetCurSel(nIndex);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nListId, LBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(dialog.GetListBox(nList).m_hWnd));
    }

    // Loaded with the fixture, before a test creates its dialog, and released after the test's
    // local dialogs are gone.
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
};
} // namespace

TEST_F(UiPrinterManager, ButtonsFollowTheSelectionAndTheSizeOfTheList)
{
    // Starts at the limit: with ten profiles New is locked, and deleting one leaves nine and frees
    // it again.
    const CPrinterProfileList graphics = Profiles(kPrinterKindGraphics, CDlgDruckerverwaltung::kMaxProfiles, 0);
    const CPrinterProfileList lists = Profiles(kPrinterKindLists, 1, 0);
    CTestPrinterManager dialog(nullptr, &graphics, lists);
    ASSERT_TRUE(dialog.Create(CDlgDruckerverwaltung::IDD));
    EXPECT_FALSE(IsItemEnabled(dialog, kGraphicsNew)) << "ten profiles";
    EXPECT_FALSE(IsItemEnabled(dialog, kGraphicsDelete)) << "nothing selected";
    EXPECT_FALSE(IsItemEnabled(dialog, kGraphicsActivate));

    Select(dialog, CDlgDruckerverwaltung::kGraphics, 2385, 3);
    EXPECT_TRUE(IsItemEnabled(dialog, kGraphicsDelete));
    EXPECT_TRUE(IsItemEnabled(dialog, kGraphicsActivate));
    ClickButton(dialog, kGraphicsDelete);
    EXPECT_EQ(dialog.GetProfiles(CDlgDruckerverwaltung::kGraphics).GetSize(), 9);
    EXPECT_TRUE(IsItemEnabled(dialog, kGraphicsNew));
    // The dialog works on copies.
    EXPECT_EQ(graphics.GetSize(), 10);

    // One list printer: never deleted, even when selected.
    Select(dialog, CDlgDruckerverwaltung::kLists, kListsList, 0);
    EXPECT_TRUE(IsItemEnabled(dialog, kListsSetUp));
    EXPECT_FALSE(IsItemEnabled(dialog, kListsDelete));
    // The click is tried although the button is disabled: the count has to stay 1 either way.
    ClickButton(dialog, kListsDelete);
    EXPECT_EQ(dialog.GetProfiles(CDlgDruckerverwaltung::kLists).GetSize(), 1);
    dialog.DestroyWindow();
}

TEST_F(UiPrinterManager, ActivatingMarksTheSelectedProfileOrNone)
{
    const CPrinterProfileList graphics = Profiles(kPrinterKindGraphics, 2, 0);
    const CPrinterProfileList lists = Profiles(kPrinterKindLists, 3, 0);
    CTestPrinterManager dialog(nullptr, &graphics, lists);
    ASSERT_TRUE(dialog.Create(CDlgDruckerverwaltung::IDD));
    EXPECT_EQ(dialog.GetMarkedProfile(CDlgDruckerverwaltung::kLists), 0);
    // Moves the mark from entry 0 to entry 2; the flag of entry 0 has to fall back to 0, so that
    // two profiles are not active at once.
    Select(dialog, CDlgDruckerverwaltung::kLists, kListsList, 2);
    ClickButton(dialog, kListsActivate);
    EXPECT_EQ(dialog.GetMarkedProfile(CDlgDruckerverwaltung::kLists), 2);
    EXPECT_EQ(dialog.GetProfiles(CDlgDruckerverwaltung::kLists).GetAt(0)->m_nActive, 0);

    // Without a selection every flag is cleared and no entry is red.
    dialog.Activate(CDlgDruckerverwaltung::kLists);
    // Activate is called directly here, since the case without a selection is about the command
    // itself and not about its button.
    dialog.GetListBox(CDlgDruckerverwaltung::kLists).SetCurSel(-1);
    dialog.Activate(CDlgDruckerverwaltung::kLists);
    EXPECT_EQ(dialog.GetMarkedProfile(CDlgDruckerverwaltung::kLists), -1);
    // The graphics list keeps its own mark: activating in one list does not touch the other.
    EXPECT_EQ(dialog.GetMarkedProfile(CDlgDruckerverwaltung::kGraphics), 0);
    dialog.DestroyWindow();
}

TEST_F(UiPrinterManager, NewProfilesNeedTheSetUpAndANameAndRenamingKeepsThePlace)
{
    const CPrinterProfileList lists = Profiles(kPrinterKindLists, 1, 0);
    CTestPrinterManager dialog(nullptr, nullptr, lists);
    ASSERT_TRUE(dialog.Create(IDD_DRUCKERVERWALTUNG_LISTEN));
    EXPECT_TRUE(dialog.IsListsOnly());
    EXPECT_EQ(dialog.GetDlgItem(2385), nullptr);
    // The button is part of this form's template but hidden, whereas the graphics list box above
    // does not exist at all.
    EXPECT_FALSE(dialog.GetDlgItem(kListsActivate)->IsWindowVisible());

    // Of three clicks one adds a profile. The first stops at the set-up and asks for no name, so
    // "Plotter" is still in front for the second; the third gets through the set-up and then meets
    // the empty name.
    dialog.m_SetUpAnswers = {FALSE, TRUE, TRUE};
    dialog.m_Names = {CString("Plotter"), CString(), CString("Laser")};
    ClickButton(dialog, kListsNew); // set-up cancelled
    ClickButton(dialog, kListsNew); // set up, named "Plotter"
    ClickButton(dialog, kListsNew); // set up, name cancelled
    // The same reference is read again after the renaming below, which has to show in it.
    const CPrinterProfileList& profiles = dialog.GetProfiles(CDlgDruckerverwaltung::kLists);
    EXPECT_EQ(Names(profiles), CString("P0 Plotter "));
    EXPECT_EQ(profiles.GetAt(1)->m_nKind, kPrinterKindLists);
    EXPECT_EQ(dialog.m_nSetUps, 3);

    // Replaces the whole queue, because the empty name still in front would cancel the renaming.
    dialog.m_Names = {CString("Laser")};
    Select(dialog, CDlgDruckerverwaltung::kLists, kListsList, 0);
    ClickButton(dialog, kListsName);
    EXPECT_EQ(Names(profiles), CString("Laser Plotter "));
    // The answers are used up, so this set-up counts as cancelled; the counter still goes from 3
    // to 4, which shows that the button reaches the set-up of an existing profile.
    ClickButton(dialog, kListsSetUp);
    EXPECT_EQ(dialog.m_nSetUps, 4);
    // The lists-only form marks no entry.
    EXPECT_EQ(dialog.GetMarkedProfile(CDlgDruckerverwaltung::kLists), -1);
    dialog.DestroyWindow();
}

TEST_F(UiPrinterManager, PicturesInEveryLanguage)
{
    const CPrinterProfileList graphics = Profiles(kPrinterKindGraphics, 3, 1);
    const CPrinterProfileList lists = Profiles(kPrinterKindLists, 2, 0);
    for (const char* language : kLanguages)
    {
        // Lies over the fixture's English library for one round. The dialogs are created and
        // destroyed within the round, while their language is loaded.
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded()) << language;
        // The language with an empty name gets the letter D, so its pictures have a suffix like
        // the others.
        const CString suffix = CString("-") + (*language ? language : "D") + ".png";
        CTestPrinterManager full(nullptr, &graphics, lists);
        ASSERT_TRUE(full.Create(CDlgDruckerverwaltung::IDD));
        // Selects another entry than the active one, which is 1, so that the picture shows
        // selection and mark side by side.
        full.GetListBox(CDlgDruckerverwaltung::kGraphics).SetCurSel(0);
        full.ShowWindow(SW_SHOW);
        // Lets the waiting messages, painting among them, run before the picture is taken.
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(&full, "ui-printers" + suffix));
        full.DestroyWindow();

        CTestPrinterManager listsOnly(nullptr, nullptr, lists);
        ASSERT_TRUE(listsOnly.Create(IDD_DRUCKERVERWALTUNG_LISTEN));
        listsOnly.ShowWindow(SW_SHOW);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(&listsOnly, "ui-list-printers" + suffix));
        listsOnly.DestroyWindow();

        // The name question is pictured as well, with its text set before Create.
        CDlgTextEdit name(nullptr, 0);
        name.m_strText = "Printer_07";
        ASSERT_TRUE(name.Create(CDlgTextEdit::IDD));
        name.ShowWindow(SW_SHOW);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(&name, "ui-printer-name" + suffix));
        name.DestroyWindow();
    }
}
} // namespace ui_printer_manager_test

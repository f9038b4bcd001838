/*
 * Drives the file dialog hook through its window service table, so that no real window is needed.
 * A FakeDialog installs the table and holds the field's text, its window procedure and the call
 * counters; the tests then construct a hook on it, change the text, send focus messages and read
 * the results back. The services reach the fake through one static pointer, so only one FakeDialog
 * may exist at a time. It must be declared before the hook is constructed, and the hook destroyed
 * before it goes out of scope.
 */
#include "sprache/IODialogHook.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

// A file dialog of fake windows: handles are small numbers; the hook reaches them through the
// window services, as it reaches real windows.
struct FakeDialog
{
    // The services are lambdas without captures, because they have to convert to plain function
    // pointers; this pointer is how they find the fake's state.
    static FakeDialog* current;

    static HWND Window(int n) { return reinterpret_cast<HWND>(static_cast<UINT_PTR>(n)); }
    const HWND hookWindow = Window(1);
    const HWND dialog = Window(2);
    const HWND field = Window(3);
    const HWND favouritesSearch = Window(4);
    const HWND favouritesAdd = Window(5);
    const HWND okButton = Window(6);

    CString fieldText;
    int notifications = 0;
    int passedOn = 0;
    // The procedure the field has at the moment. The hook replaces it through the services, so
    // comparing it with Original shows whether the field is still being watched.
    WNDPROC fieldProc = &Original;

    static LRESULT Original(HWND, UINT, WPARAM, LPARAM)
    {
        ++current->passedOn;
        // A recognisable result: when Send returns 7, the hook has passed on both the message and
        // the original procedure's answer.
        return 7;
    }

    static constexpr CIOHookWindowServices services{
        [](HWND w) { return w == current->hookWindow ? current->dialog : HWND{}; },
        [](HWND d, int id)
        {
            if (d == current->dialog && id == kIdFileNameField)
                return current->field;
            if (d == current->hookWindow && id == kIdFavouritesSearch)
                return current->favouritesSearch;
            if (d == current->hookWindow && id == kIdFavouritesAdd)
                return current->favouritesAdd;
            // Any other pair of window and id has no control, so a hook made for a null window
            // finds no field.
            return HWND{};
        },
        [](HWND) { return current->fieldText; },
        [](HWND, LPCTSTR text) { current->fieldText = text; },
        [](HWND, WNDPROC proc)
        {
            // Returns the procedure it replaces, as the Windows call does; the hook needs it to
            // pass messages on and to restore the field.
            const WNDPROC old = current->fieldProc;
            current->fieldProc = proc;
            return old;
        },
        [](WNDPROC proc, HWND w, UINT m, WPARAM wp, LPARAM lp) { return proc(w, m, wp, lp); },
        [](HWND to, HWND from, int code, OPENFILENAMEA*)
        {
            EXPECT_EQ(to, current->hookWindow);
            EXPECT_EQ(from, current->dialog);
            EXPECT_EQ(code, kFileNotifySelectionChange);
            ++current->notifications;
        },
        [](HHOOK, int, WPARAM, LPARAM) { return LRESULT{0}; },
        [](HWND, UINT, WPARAM, LPARAM) { return LRESULT{0}; },
    };

    FakeDialog()
    {
        current = this;
        CIODialogHook::SetWindowServices(&services);
    }
    ~FakeDialog() { CIODialogHook::SetWindowServices(nullptr); }

    // Calls whichever procedure is installed, so the message reaches the hook only while it
    // watches the field. For a focus loss, other is the window that receives the focus.
    LRESULT Send(UINT msg, HWND other = nullptr)
    {
        return fieldProc(field, msg, reinterpret_cast<WPARAM>(other), 0);
    }
    void Type(LPCTSTR text, CIODialogHook* hook)
    {
        fieldText = text;
        IOHOOK_Update(hook);
    }
};

FakeDialog* FakeDialog::current = nullptr;
constexpr UINT kSetFocus = 0x0007;
constexpr UINT kKillFocus = 0x0008;

} // namespace

TEST(IODialogHookTest, ChoosingAShortcutPutsTheLastNameBack)
{
    FakeDialog dlg;
    CIODialogHook* hook = IOHOOK_Construct(dlg.hookWindow, nullptr);
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(CIODialogHook::pHookList, hook);

    // This update makes Halle.tam the last name; the next one finds a shortcut in the field and
    // writes Halle.tam over it.
    dlg.Type("Halle.tam", hook);
    dlg.Type("Favoriten.LNK", hook); // capitals count as a shortcut
    EXPECT_STREQ(dlg.fieldText, "Halle.tam");
    dlg.Type("Projekt", hook); // no dot: stored as the last name
    dlg.Type("x.lnk", hook);
    EXPECT_STREQ(dlg.fieldText, "Projekt");

    IOHOOK_Destroy(&hook);
    EXPECT_EQ(hook, nullptr);
    EXPECT_EQ(CIODialogHook::pHookList, nullptr);
    EXPECT_EQ(dlg.fieldProc, &FakeDialog::Original); // the field has its own procedure again
    IOHOOK_Destroy(&hook);                           // a second destroy finds nothing to do
}

TEST(IODialogHookTest, LeavingTheFieldAnnouncesATypedNameOnce)
{
    FakeDialog dlg;
    CIODialogHook* hook = IOHOOK_Construct(dlg.hookWindow, nullptr);
    dlg.Type("alt.tam", hook);

    // Set without an update, so the hook still holds alt.tam; the difference is noticed only when
    // the field loses the focus.
    dlg.fieldText = "neu.tam"; // typed by hand, then Tab to the OK button
    EXPECT_EQ(dlg.Send(kKillFocus, dlg.okButton), 7);
    EXPECT_EQ(dlg.notifications, 1);
    EXPECT_EQ(dlg.passedOn, 1);
    // The announced change comes back as an update, which the skip flag leaves alone.
    dlg.fieldText = "anders.lnk";
    EXPECT_EQ(IOHOOK_Update(hook), 0);
    EXPECT_STREQ(dlg.fieldText, "anders.lnk");
    // The focus makes the hook read the field again: anders.lnk is a shortcut, so the name stored
    // on leaving, neu.tam, takes its place.
    dlg.Send(kSetFocus);
    EXPECT_STREQ(dlg.fieldText, "neu.tam");

    // To a favourites button: no notice, and the next focus does not re-read the field.
    dlg.fieldText = "dritter.tam";
    dlg.Send(kKillFocus, dlg.favouritesAdd);
    EXPECT_EQ(dlg.notifications, 1);
    dlg.fieldText = "y.lnk";
    dlg.Send(kSetFocus);
    EXPECT_STREQ(dlg.fieldText, "y.lnk");
    IOHOOK_Destroy(&hook);
}

// A second hook for the same window is still returned, but it is not linked into the list;
// destroying it must leave the first one in place.
TEST(IODialogHookTest, HookWithoutFieldOrForAWatchedWindowWatchesNothing)
{
    FakeDialog dlg;
    CIODialogHook* first = IOHOOK_Construct(dlg.hookWindow, nullptr);
    CIODialogHook* second = IOHOOK_Construct(dlg.hookWindow, nullptr);
    EXPECT_EQ(CIODialogHook::pHookList, first);
    EXPECT_EQ(second->next, nullptr);
    EXPECT_EQ(IOHOOK_Update(second), 0);
    IOHOOK_Destroy(&second);
    EXPECT_EQ(CIODialogHook::pHookList, first);
    IOHOOK_Destroy(&first);

    CIODialogHook* unbound = IOHOOK_Construct(nullptr, nullptr);
    EXPECT_EQ(IOHOOK_Update(unbound), 0);
    EXPECT_EQ(IOHOOK_Update(nullptr), 0);
    IOHOOK_Destroy(&unbound);
}

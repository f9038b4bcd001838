/*
 * Checks the parts of the view commands that need no main window: fitting a page into a client
 * area, filtering the Insert menu, and the dialogs and strings of the language libraries. The menu
 * tests build small View and Insert menus, let CBlattFrame filter the second in place and read
 * back what is left. The number of section lines reaches the filter through an installed project
 * model and not as an argument, so that model has to exist before the filter runs.
 */
#include "app/shell/BlattFrame.h"
#include "app/views/BlattEinpassung.h"
#include "app/views/ProjektModell.h"
#include "core/ScopedInstall.h"
#include "platform/base/MessageBox.h"
#include "platform/res/DialogTemplate.h"
#include "platform/res/Resource.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/ViewIds.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
TEST(ViewCommandFrame, TheViewKeepsThePageRatioUnlessTheWindowIsWithinFivePercent)
{
    // Page width, page height and margin strip, followed by the two flags set one at a time below.
    // The page ratio is 0.42 / 0.297 = 1.414.
    const BlattSeite a3{0.42, 0.297, 0.06, false, false};
    BlattSeite liste = a3;
    liste.bListe = true;
    BlattSeite verdeckt = a3;
    verdeckt.bRandVerdeckt = true;
    struct Case
    {
        BlattSeite seite;
        int cx, cy;
        BlattEinpassung expected;
        const char* what;
    };
    // Each expected row gives the view's width and height, then those of the drawing surface;
    // fractions are cut off. At 1000 x 700 the window ratio 1.429 is about 1 % off the page's, so
    // the window is filled. At 1000 x 500 the width is 500 * 1.414 = 707. With the margin covered,
    // the view shows only 0.42 - 0.06 = 0.36 of the width: 500 * 0.36 / 0.297 = 606, while the
    // surface keeps 707. A list sheet fills the window, but its surface height is 800 / 1.414 =
    // 565.
    const Case cases[] = {
        {a3, 1000, 700, {1000, 700, 1000, 700}, "within 5 %: the whole client area"},
        {a3, 1000, 500, {707, 500, 707, 500}, "wide window: full height"},
        {a3, 500, 1000, {500, 353, 500, 353}, "tall window: full width"},
        {liste, 800, 600, {800, 600, 800, 565}, "list sheets fill the window"},
        {verdeckt, 1000, 500, {606, 500, 707, 500}, "covered margin strip lies right of the window"},
        {a3, 100, 42, {59, 42, 59, 42}, "59 * W / W comes out a hair below 59 and stays 59"},
        {a3, 1000, 0, {1000, 0, 1000, 0}, "no client height"},
        {BlattSeite{0.42, 0.0, 0.0, false, false}, 800, 600, {800, 600, 800, 600}, "page without height"},
        {BlattSeite{0.42, 0.297, 0.42, false, true},
         800,
         600,
         {800, 600, 800, 600},
         "margin as wide as the page"},
    };
    for (const Case& c : cases)
    {
        const BlattEinpassung got = EinpassenInFenster(c.seite, c.cx, c.cy);
        EXPECT_EQ(got.nViewBreite, c.expected.nViewBreite) << c.what;
        EXPECT_EQ(got.nViewHoehe, c.expected.nViewHoehe) << c.what;
        EXPECT_EQ(got.nFlaecheBreite, c.expected.nFlaecheBreite) << c.what;
        EXPECT_EQ(got.nFlaecheHoehe, c.expected.nFlaecheHoehe) << c.what;
    }
}

// A project with a given number of section lines.
class SectionLines : public CProjektModell
{
public:
    explicit SectionLines(int n) : m_n(n) {}
    int GetSchnittlinienAnzahl() const override { return m_n; }

private:
    int m_n;
    // Makes this object the current model for as long as it lives. A test therefore only has to
    // keep a named instance; it never passes it on.
    CScopedInstall<CProjektModell> m_Install{this};
};

HMENU Popup(std::initializer_list<const char*> items)
{
    CMenu menu;
    menu.CreatePopupMenu();
    for (const char* item : items)
        menu.AppendMenu(MF_STRING, 1, item);
    // Detach hands the menu to the caller. Without it the CMenu destructor would destroy the popup
    // before it could be attached to a parent.
    return menu.Detach();
}

void AddPopup(CMenu& menu, const char* title, HMENU hPopup)
{
    // From here the parent owns the popup: destroying a menu destroys its submenus too.
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup), title);
}

CString Title(CMenu* pMenu, int nPos)
{
    CString title;
    // Reads by position, because the section entries all share the ID 1. The text comes back with
    // its ampersands.
    pMenu->GetMenuString(static_cast<UINT>(nPos), title, MF_BYPOSITION);
    return title;
}

// The View menu the Insert menu is filtered against, and an Insert menu with entries it lacks.
struct LayoutMenus
{
    LayoutMenus()
    {
        view.CreatePopupMenu();
        view.AppendMenu(MF_STRING, 1, "&3D View");
        CMenu plans;
        plans.CreatePopupMenu();
        plans.AppendMenu(MF_STRING, 2, "Roof with &measures");
        AddPopup(view, "View from &above", plans.Detach());

        insert.CreatePopupMenu();
        // The IDs differ from those of the View menu even where the texts agree, for example 1 and
        // 4 for "&3D View", so an entry can only be matched by its text.
        insert.AppendMenu(MF_STRING, 3, "&Title block");
        insert.AppendMenu(MF_STRING, 4, "&3D View");
        insert.AppendMenu(MF_STRING, 5, "&Rafter profile");
        CMenu above;
        above.CreatePopupMenu();
        above.AppendMenu(MF_STRING, 6, "Roof with &measures");
        above.AppendMenu(MF_STRING, 7, "Roof with measures (machine)");
        AddPopup(insert, "View from &above", above.Detach());
        CMenu architecture;
        architecture.CreatePopupMenu();
        // Neither "Ground Plan" nor "Section" occurs in the View menu, yet the tests expect both
        // to stay: this popup is cut by the number of section lines instead.
        architecture.AppendMenu(MF_STRING, 8, "Ground Plan");
        AddPopup(architecture, "Section", Popup({"A-A", "B-B", "C-C", "D-D", "E-E"}));
        AddPopup(insert, "&Architecture", architecture.Detach());
    }
    CMenu view;
    CMenu insert;
};

TEST(ViewCommandFrame, TheInsertMenuKeepsWhatTheViewMenuHoldsAndOneSectionPerLine)
{
    const SectionLines lines(3);
    LayoutMenus menus;
    CBlattFrame::FilterMenu(&menus.insert, &menus.view, FALSE);
    // Of five entries only "&Rafter profile" goes, because the View menu lacks it.
    ASSERT_EQ(menus.insert.GetMenuItemCount(), 4);
    EXPECT_EQ(Title(&menus.insert, 0), CString("&Title block")) << "the first item is never tested";
    EXPECT_EQ(Title(&menus.insert, 1), CString("&3D View"));
    EXPECT_EQ(Title(&menus.insert, 2), CString("View from &above"));
    CMenu* pAbove = menus.insert.GetSubMenu(2);
    ASSERT_NE(pAbove, nullptr);
    ASSERT_EQ(pAbove->GetMenuItemCount(), 1) << "nested items are tested too";
    EXPECT_EQ(Title(pAbove, 0), CString("Roof with &measures"));
    CMenu* pSections = menus.insert.GetSubMenu(3)->GetSubMenu(1);
    ASSERT_NE(pSections, nullptr);
    // Three lines leave A-A, B-B and C-C; the surplus entries are cut from the end.
    ASSERT_EQ(pSections->GetMenuItemCount(), 3);
    EXPECT_EQ(Title(pSections, 2), CString("C-C"));
}

TEST(ViewCommandFrame, WithoutSectionLinesTheSectionPopupGoes)
{
    const SectionLines none(0);
    LayoutMenus menus;
    CBlattFrame::FilterMenu(&menus.insert, &menus.view, FALSE);
    // Looked up from the end, since filtering shifts the positions of the entries behind a removed
    // one.
    CMenu* pArchitecture = menus.insert.GetSubMenu(menus.insert.GetMenuItemCount() - 1);
    ASSERT_NE(pArchitecture, nullptr);
    ASSERT_EQ(pArchitecture->GetMenuItemCount(), 1);
    EXPECT_EQ(Title(pArchitecture, 0), CString("Ground Plan"));
}

TEST(ViewCommandFrame, MenuTextsCompareExactlyAndDeep)
{
    LayoutMenus menus;
    // This text sits inside the "View from &above" popup, so the search has to descend into
    // submenus.
    EXPECT_TRUE(CBlattFrame::MenuHasText("Roof with &measures", &menus.view));
    EXPECT_FALSE(CBlattFrame::MenuHasText("Roof with measures", &menus.view)) << "ampersands count";
    EXPECT_FALSE(CBlattFrame::MenuHasText("&3d view", &menus.view)) << "letter case counts";
    EXPECT_FALSE(CBlattFrame::MenuHasText("&3D View", nullptr));
}

TEST(ViewCommandFrame, EveryLanguageHasTheQuestionsOfTheViewCommands)
{
    struct Question
    {
        UINT nTemplate;
        std::initializer_list<int> controls;
    };
    const Question questions[] = {
        {IDD_KONSTRUKTIONSMODUS,
         {IDC_KONSTRUKTION_EINSCHICHTIG, IDC_KONSTRUKTION_MEHRSCHICHTIG, IDOK, IDCANCEL}},
        {IDD_AUSWAHLLISTE, {IDC_LIST_COLUMN, IDC_LIST_SINGLE, IDC_LIST_MULTIPLE, IDOK, IDCANCEL}},
    };
    for (const char* library : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        const ScopedLanguageLibrary language(library);
        // Stops the test here, since the template and string checks below would say nothing about
        // a library that did not load.
        ASSERT_TRUE(language.IsLoaded()) << library;
        for (const Question& question : questions)
        {
            const auto dialog = CDialogTemplate::Load(MAKEINTRESOURCE(question.nTemplate));
            ASSERT_TRUE(dialog.has_value()) << library << " " << question.nTemplate;
            for (int nID : question.controls)
                EXPECT_NE(dialog->FindItem(nID), nullptr) << library << " " << nID;
        }
        CString title;
        // Both strings go into the same variable; only the success of each load matters.
        EXPECT_TRUE(title.LoadString(IDS_STOREY_CHOICE_TITLE) && title.LoadString(IDS_STOREY_CHOICE_COLUMN))
            << library;
    }
    // The loop's language object ended with its last pass, so English has to be loaded again for
    // the caption.
    const ScopedLanguageLibrary english("SpracheE.DLL");
    EXPECT_EQ(CDialogTemplate::Load(MAKEINTRESOURCE(IDD_KONSTRUKTIONSMODUS))->strCaption,
              CString("Select construction mode"));
}
} // namespace

// The preview choice of macros: six files a page, the paging buttons enabled only where there is
// a page to go to, files that do not load left out with their paths, the chosen slot's path and
// a macro's own preview text; the same previews as a sheet page with radio buttons (pictures
// ui-preview-<D|E|I>.png and ui-preview-page.png).
#include "dialogs/preview/MakroVorschauDialog.h"
#include "dialogs/preview/VorschauPage.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "geometry/ObjKante.h"
#include "geometry/areas/Flaeche.h"
#include "model/macros/Makro.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Path.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"

#include <fstream>

namespace
{
// A macro drawn as a slanted line of the length its file gives; a file saying "red" gives the
// preview text "Rot" in red.
class CStrichMakro : public CMakro, public CVorschauQuelle
{
public:
    // The content is kept as read and decides only the preview text; the line drawn is the same
    // for every macro.
    explicit CStrichMakro(const std::string& inhalt) : m_Inhalt(inhalt) {}
    void CollectPreview(std::vector<SPreviewObject>& teile) const override
    {
        teile.push_back({new CObjKante(CPunkt(0.0, 0.0, 0.0), CPunkt(1.0, 0.5, 0.0)), nullptr, 0});
    }
    // A result of FALSE leaves both arguments untouched, so a caller may use them only after TRUE.
    // The comparison is exact: "red" alone gives a text.
    BOOL GetVorschauText(CString& text, DWORD& dwFarbe) const override
    {
        if (m_Inhalt != "red")
            return FALSE;
        text = "Rot";
        dwFarbe = RGB(255, 0, 0);
        return TRUE;
    }

private:
    std::string m_Inhalt;
};

// Loads every file but those that say "broken"; one that says "damaged" is refused by raising.
class CStrichVorschau : public CMakroVorschauDialog
{
public:
    // Folder and extension are set here, before any test calls Create, because the tests read the
    // file list and the slots as soon as Create returns.
    explicit CStrichVorschau(const CString& ordner) : CMakroVorschauDialog(0) { SetOrdner(ordner, "tst"); }
    // Only the first line of the file counts. A file that cannot be opened leaves the string empty
    // and so still gives a macro; only the two marker words make a load fail, one by a null
    // pointer and the other by an exception, so that both ways of failing are covered.
    CRefPointer<CRefObject> LoadMakro(const CString& pfad) override
    {
        // Counted before the outcome is known, so loads that return null or raise are included.
        // Tests should compare the count before and after a step, not rely on a total.
        ++m_nLoads;
        std::ifstream in(static_cast<LPCTSTR>(AfxResolvePath(pfad)));
        std::string inhalt;
        std::getline(in, inhalt);
        if (inhalt == "damaged")
            AfxThrowArchiveException(CArchiveException::endOfFile);
        return inhalt == "broken" ? nullptr : new CStrichMakro(inhalt);
    }
    int m_nLoads = 0;
};

class UiVorschauDialog : public UiTest
{
protected:
    // The folder in the program's form, with its closing backslash.
    CString Ordner() const
    {
        // The closing backslash matters because the tests append names directly, as in Ordner() +
        // "m10.x.tst".
        CString text(m_Scratch.Path().c_str());
        text.Replace('/', '\\');
        return text + "\\";
    }
    // Files m01.tst, m02.tst, ... with the given contents.
    void Files(std::initializer_list<const char*> inhalte)
    {
        // Numbering starts at 1 and is padded to two digits, so that order by name equals the
        // order of the arguments: m09 comes before m10. The extra ".x" separates the two rules
        // under test, the shown name ending at the first dot (m01) and the extension being "tst".
        int n = 0;
        for (const char* inhalt : inhalte)
        {
            char name[32];
            std::snprintf(name, sizeof name, "m%02d.x.tst", ++n);
            m_Scratch.Put(name, inhalt);
        }
    }
    // The slots whose buttons are enabled, as 1 to 6.
    static std::vector<int> FilledSlots(CWnd& dialog)
    {
        // A slot counts as filled when its button is enabled. The button ids run consecutively
        // from kFirstSlotButton, and the result is one higher than the index: button
        // kFirstSlotButton + 1 is reported as 2, the same counting as GetChosenSlot.
        std::vector<int> slots;
        for (int nSlot = 0; nSlot < CVorschauSeiten::kSlots; ++nSlot)
            if (IsItemEnabled(dialog, CVorschauDialog::kFirstSlotButton + nSlot))
                slots.push_back(nSlot + 1);
        return slots;
    }

    // Each test gets its own fixture object and with it its own folder, so the files of one test
    // never show up in another's list.
    ScratchFolder m_Scratch;
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
};
} // namespace

TEST_F(UiVorschauDialog, SevenMacrosMakeAFullPageAndOneOfOne)
{
    Files({"a", "b", "c", "d", "e", "f", "g"});
    // Its content would load, so only the extension can keep it out; were it taken, the list would
    // hold eight files.
    m_Scratch.Put("other.txt", "a");
    CStrichVorschau dialog(Ordner());
    ASSERT_TRUE(dialog.Create(CVorschauDialog::IDD));
    EXPECT_EQ(dialog.GetFiles().size(), 7u) << "only files with the extension";
    EXPECT_EQ(FilledSlots(dialog), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(DialogItemText(dialog, CVorschauDialog::kFirstSlotButton), CString("m01"))
        << "the name up to the first dot";
    EXPECT_TRUE(IsItemEnabled(dialog, CVorschauSeiten::kNextPage));
    EXPECT_FALSE(IsItemEnabled(dialog, CVorschauSeiten::kPreviousPage));

    // The offset is the index of the first file on the page. With seven files the second page
    // starts at 6 and has 7 - 6 = 1 slot to fill.
    ClickButton(dialog, CVorschauSeiten::kNextPage);
    EXPECT_EQ(dialog.GetOffset(), 6);
    EXPECT_EQ(FilledSlots(dialog), std::vector<int>{1});
    EXPECT_EQ(DialogItemText(dialog, CVorschauDialog::kFirstSlotButton + 1), CString())
        << "an empty slot has no name";
    EXPECT_FALSE(IsItemEnabled(dialog, CVorschauSeiten::kNextPage));
    EXPECT_TRUE(IsItemEnabled(dialog, CVorschauSeiten::kPreviousPage));
    // The button is disabled by now; a click that reaches the dialog all the same must not move
    // the offset to 12.
    ClickButton(dialog, CVorschauSeiten::kNextPage);
    EXPECT_EQ(dialog.GetOffset(), 6) << "no page after the last";

    ClickButton(dialog, CVorschauSeiten::kPreviousPage);
    EXPECT_EQ(dialog.GetOffset(), 0);
    EXPECT_EQ(FilledSlots(dialog).size(), 6u);
    // Cancelling without a choice has to show in all three results: no slot, an empty path and a
    // null macro.
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(dialog.GetChosenSlot(), CVorschauDialog::kNoChoice);
    EXPECT_TRUE(dialog.GetSelectedPath().IsEmpty());
    EXPECT_EQ(dialog.LoadSelected(), nullptr);
}

TEST_F(UiVorschauDialog, ChosenSlotNamesItsFileWhateverFailedToLoad)
{
    // The third and sixth files fail, which leaves m01, m02, m04, m05, m07, m08, m09 and m10. The
    // second page therefore holds m09 and m10. If slots were matched to the files in the folder
    // instead, its second slot would name m08.
    Files({"a", "b", "broken", "c", "d", "damaged", "e", "f", "g", "red"});
    CStrichVorschau dialog(Ordner());
    ASSERT_TRUE(dialog.Create(CVorschauDialog::IDD));
    ASSERT_EQ(dialog.GetFiles().size(), 8u) << "the broken and the damaged file left out";
    ClickButton(dialog, CVorschauSeiten::kNextPage);
    EXPECT_EQ(FilledSlots(dialog), (std::vector<int>{1, 2}));
    EXPECT_EQ(DialogItemText(dialog, CVorschauDialog::kFirstSlotButton + 1), CString("m10"));
    // Taken after paging and before the click, so the difference below covers choosing and
    // LoadSelected together: one load in all.
    const int nLoads = dialog.m_nLoads;
    ClickButton(dialog, CVorschauDialog::kFirstSlotButton + 1);
    EXPECT_EQ(dialog.GetChosenSlot(), 2) << "a slot's button chooses";
    EXPECT_EQ(dialog.GetSelectedPath(), Ordner() + "m10.x.tst") << "the eighth file that loads";
    const CRefPointer<CRefObject> pMakro = dialog.LoadSelected();
    EXPECT_NE(pMakro, nullptr);
    EXPECT_EQ(dialog.m_nLoads, nLoads + 1) << "a fresh copy for the caller";
    dialog.DestroyWindow();
}

TEST_F(UiVorschauDialog, EmptyFolderShowsOnlyDisabledSlots)
{
    // The folder does not exist at all, and Create must still succeed with nothing to show.
    CStrichVorschau dialog(Ordner() + "missing\\");
    ASSERT_TRUE(dialog.Create(CVorschauDialog::IDD));
    EXPECT_TRUE(FilledSlots(dialog).empty());
    EXPECT_FALSE(IsItemEnabled(dialog, CVorschauSeiten::kNextPage));
    EXPECT_FALSE(IsItemEnabled(dialog, CVorschauSeiten::kPreviousPage));
    EXPECT_TRUE(IsItemEnabled(dialog, IDCANCEL));
    dialog.DestroyWindow();
}

TEST_F(UiVorschauDialog, PicturesInEveryLanguage)
{
    // Seven files keep the button for the next page enabled in the picture, and the second one
    // shows a preview text in its own colour.
    Files({"a", "red", "c", "d", "e", "f", "g"});
    for (const char* language : {"", "E", "I"})
    {
        // Declared before the dialog, so the language is in force when the dialog is created and
        // stays loaded until the dialog is gone. The empty entry gives "Sprache.DLL" and a picture
        // named with "D".
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        CStrichVorschau dialog(Ordner());
        ASSERT_TRUE(dialog.Create(CVorschauDialog::IDD));
        dialog.ShowWindow(SW_SHOW);
        AfxPumpMessages();
        EXPECT_TRUE(
            SaveWindowPicture(&dialog, CString("ui-preview-") + (*language ? language : "D") + ".png"));
        dialog.DestroyWindow();
    }
}

TEST_F(UiVorschauDialog, PageChoosesThroughItsRadioButtons)
{
    CVorschauPage page(0, IDD_VORSCHAU_PAGE);
    // Three objects but only two names: the third slot has something to draw and must still stay
    // disabled.
    page.SetObjects({new CStrichMakro("a"), new CStrichMakro("b"), new CStrichMakro("c")});
    page.SetNames({"Fenster 1", "Fenster 2"});
    // Set before the sheet is created, so that the page can check the matching radio button when
    // it appears. The value counts from 0 here, unlike the dialog's GetChosenSlot: 1 means
    // "Fenster 2".
    page.m_nChosenSlot = 1;
    CPropertySheet sheet("Windows");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    const auto radio = [&](int nSlot)
    { return static_cast<CButton*>(page.GetDlgItem(CVorschauPage::kSlotRadios[nSlot])); };
    EXPECT_EQ(DialogItemText(page, CVorschauPage::kSlotRadios[1]), CString("Fenster 2"));
    EXPECT_FALSE(IsItemEnabled(page, CVorschauPage::kSlotRadios[2]))
        << "an object without a name is not shown";
    EXPECT_EQ(radio(1)->GetCheck(), BST_CHECKED);
    // SetCheck changes one button and leaves the others of its group alone, so the old one is
    // cleared by hand. Otherwise two would be checked when UpdateData reads the choice back.
    radio(1)->SetCheck(BST_UNCHECKED);
    radio(0)->SetCheck(BST_CHECKED);
    ASSERT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ(page.m_nChosenSlot, 0);
    AfxPumpMessages();
    EXPECT_TRUE(SaveWindowPicture(&sheet, "ui-preview-page.png"));
    sheet.DestroyWindow();
}

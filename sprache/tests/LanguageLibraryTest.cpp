/*
 * Loads the German, English and Italian language libraries by name and checks the texts, menus,
 * dialogs, pictures, accelerators and exported functions they answer with. A LanguageLibrary
 * object makes its library the current resource handle, and Text and the Load functions of the
 * templates read from that handle without being given a library. Which library answers therefore
 * depends on the object constructed last, and its destructor puts the earlier handle back. Most
 * ids are bare numbers because the tests pin the values under which the resources are stored.
 */
#include "platform/base/String.h"
#include "platform/res/AcceleratorTable.h"
#include "platform/res/DialogTemplate.h"
#include "platform/res/ImageResource.h"
#include "platform/res/MenuTemplate.h"
#include "platform/res/Resource.h"
#include "platform/res/ResourceTable.h"
#include "platform/res/Styles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Loads a language library and makes it the resource handle for one test.
class LanguageLibrary
{
public:
    // Keeps the handle in force before the load, so that nested objects unwind in reverse order.
    // If the load fails, that earlier handle stays current; tests check get() first so as not to
    // read from it by mistake.
    explicit LanguageLibrary(LPCTSTR name) : m_previous(AfxGetResourceHandle()), m_library(LoadLibrary(name))
    {
        if (m_library != nullptr)
            AfxSetResourceHandle(m_library);
    }
    ~LanguageLibrary()
    {
        // The handle is put back before the library is freed, so that the current handle does not
        // refer to a library already released.
        AfxSetResourceHandle(m_previous);
        if (m_library != nullptr)
            FreeLibrary(m_library);
    }
    HMODULE get() const { return m_library; }

private:
    HINSTANCE m_previous;
    HMODULE m_library;
};

// An id that is not there gives an empty text, so a wrong id shows up as a failed comparison.
CString Text(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

// What one library is expected to answer. The ids asked for are the same in all three, only the
// texts differ. languageId is the Windows language id: 1031 German, 1033 US English, 1040 Italian.
struct Language
{
    const char* library;
    WORD languageId;
    const char* allFiles;
    const char* aboutCaption;
    const char* fileMenu;
};

const Language kLanguages[] = {
    {"Sprache.DLL", 1031, "Alle Dateien (*.*)\n*.*", "Info über Tamrol", "&Datei"},
    {"SpracheE.DLL", 1033, "All Files (*.*)\n*.*", "About Tamrol", "&File"},
    {"SpracheI.DLL", 1040, "Tutti i file (*.*)\n*.*", "Informazioni su Tamrol", "&File"},
};

} // namespace

TEST(LanguageLibraryTest, EachLanguageAnswersItsOwnTexts)
{
    for (const Language& language : kLanguages)
    {
        SCOPED_TRACE(language.library);
        LanguageLibrary library(language.library);
        ASSERT_NE(library.get(), nullptr);
        EXPECT_EQ(AfxGetResourceTable(library.get())->language, language.languageId);
        EXPECT_STREQ(Text(265), language.allFiles);
        // This text and the next two do not depend on the language, so every library must give the
        // same characters.
        EXPECT_STREQ(Text(220), "FontBig,4.5 Courier_New");
        EXPECT_STREQ(Text(48302), "\\DATEN");
        EXPECT_STREQ(Text(57344), "Kormo Tamrol Software");
        const auto about = CDialogTemplate::Load(MAKEINTRESOURCE(100));
        ASSERT_TRUE(about.has_value());
        EXPECT_STREQ(about->strCaption, language.aboutCaption);
        const auto menu = CMenuTemplate::Load(MAKEINTRESOURCE(8));
        ASSERT_TRUE(menu.has_value());
        // The indexed access with at() throws on an empty menu, which fails the test instead of
        // reading past the end.
        EXPECT_STREQ(menu->items.at(0).strText, language.fileMenu);
    }
}

TEST(LanguageLibraryTest, EnglishTextsAreThoseTheProgramsQuote)
{
    LanguageLibrary library("SpracheE.DLL");
    ASSERT_NE(library.get(), nullptr);
    EXPECT_STREQ(Text(8085), "Extension \"%s\" not permitted");
    EXPECT_STREQ(Text(8087), "%s\nDer angegebene Name ist kein MS-DOS Name");
    EXPECT_STREQ(Text(2046), "C:\\DDS\\APL");
    EXPECT_STREQ(Text(9502), "Add to favorites");
    EXPECT_STREQ(Text(2000), "Error reading!\nFile: %1");
}

TEST(LanguageLibraryTest, GermanTextsAreWindows1252)
{
    LanguageLibrary library("sprache.dll"); // the letter case of the name does not matter
    ASSERT_NE(library.get(), nullptr);
    const CString text = Text(8085);
    EXPECT_STREQ(text, "Dateiendung \"%s\" nicht zulässig");
    // Counted from the end, "ässig" puts the ä at length - 5. Windows-1252 stores it as the single
    // byte 0xE4, while UTF-8 would have 0xA4, the second of two bytes, at this place. The cast is
    // needed because a signed char would compare as a negative number.
    EXPECT_EQ(static_cast<BYTE>(text[text.GetLength() - 5]), 0xE4); // ä
}

// The programs take these texts apart: document strings into seven fields, file types into
// description and pattern, font entries into name, size and face, folders into a path part.
TEST(LanguageLibraryTest, TextFormsComeApartAsTheProgramsSplitThem)
{
    for (const Language& language : kLanguages)
    {
        SCOPED_TRACE(language.library);
        LanguageLibrary library(language.library);
        ASSERT_NE(library.get(), nullptr);

        // The ids checked have gaps at 36, 49 and 54 to 56, so this cannot be written as one plain
        // range.
        const int templates[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41, 42,
                                 43, 44, 45, 46, 47, 48, 50, 51, 52, 53, 57, 58, 59, 60, 61, 62};
        for (int id : templates)
        {
            const CString doc = Text(static_cast<UINT>(id));
            int fields = 1;
            // Each line break adds one field, starting from one: six breaks make seven fields, and
            // empty fields count too.
            for (int i = 0; i < doc.GetLength(); ++i)
                fields += doc[i] == '\n';
            EXPECT_EQ(fields, 7) << "document string " << id;
            // Greater than 0 means that the first field has text: 0 would be an empty title, -1 a
            // string with no break at all.
            EXPECT_GT(doc.Find('\n'), 0) << "document string " << id << " has a window title";
        }
        const CString main = Text(10);
        // The search text begins with a line break, so .tam has to be a whole field; the title
        // before it may differ between the languages.
        EXPECT_NE(main.Find("\n.tam\nKormo.Tamrol\n Kormo Tamrol"), -1);

        for (UINT id : {260u, 262u, 263u, 265u, 266u, 267u, 288u, 296u, 305u})
        {
            const CString type = Text(id);
            // "All Files (*.*)\n*.*" splits at 15: the description is in front, and the pattern
            // starts with the * at 16. A second break would make a third part, which the next
            // check rules out.
            const int split = type.Find('\n');
            ASSERT_GT(split, 0) << "file type " << id;
            EXPECT_EQ(type.Find('\n', split + 1), -1);
            EXPECT_EQ(type[split + 1], '*') << "file type " << id << " ends with its pattern";
        }

        for (UINT id = 220; id <= 228; ++id)
        {
            const CString font = Text(id);
            // "FontBig,4.5 Courier_New" has its comma at 7 and its first blank at 11, so Mid(8, 3)
            // is the size 4.5 and Mid(12) the face.
            const int comma = font.Find(',');
            const int blank = font.Find(' ');
            ASSERT_GT(comma, 0) << "font entry " << id;
            // At least one character must lie between comma and blank; otherwise the length passed
            // to Mid below would be 0 or negative.
            ASSERT_GT(blank, comma + 1) << "font entry " << id;
            EXPECT_GT(std::atof(font.Mid(comma + 1, blank - comma - 1)), 0.0) << "font entry " << id;
            EXPECT_EQ(font.Mid(blank + 1).Find(' '), -1) << "font entry " << id << ": blanks in a face are _";
        }

        for (UINT id :
             {48301u, 48302u, 48317u, 48318u, 48322u, 48323u, 48324u, 48325u, 48326u, 48327u, 48328u})
        {
            const CString folder = Text(id);
            // One character would be the backslash alone, with no folder name after it. Being an
            // assertion, it also keeps the access to the first character within the text.
            ASSERT_GT(folder.GetLength(), 1) << "folder " << id;
            EXPECT_EQ(folder[0], '\\');
            EXPECT_EQ(folder.FindOneOf("\\/:"), 0) << "folder " << id << " is one folder name";
        }
    }
}

TEST(LanguageLibraryTest, MainMenuHasItsPopupsAndCommands)
{
    LanguageLibrary library("SpracheE.DLL");
    const auto menu = CMenuTemplate::Load(MAKEINTRESOURCE(8));
    ASSERT_TRUE(menu.has_value());
    std::vector<CString> titles;
    for (const auto& popup : menu->items)
    {
        EXPECT_TRUE(popup.IsPopup());
        titles.push_back(popup.strText);
    }
    // Compares the whole list, so an added, missing or moved pop-up fails as well as a changed
    // title.
    EXPECT_EQ(titles, (std::vector<CString>{"&File", "&Edit", "&Graphics", "&View", "&Help"}));

    // File > Options/Settings > Settings > General, a pop-up two levels deep.
    const auto& file = menu->items[0];
    // The pop-up is looked up by its title, so its place in the File menu is left open; the
    // entries inside it are then checked by position.
    const auto options =
        std::find_if(file.items.begin(), file.items.end(),
                     [](const CMenuTemplateItem& i) { return i.strText == "Options/Settings"; });
    ASSERT_NE(options, file.items.end());
    ASSERT_TRUE(options->IsPopup());
    const auto& settings = options->items.at(0);
    EXPECT_STREQ(settings.strText, "Settings");
    EXPECT_EQ(settings.items.at(0).nID, 33832u);
    const auto& printer = options->items.at(1);
    EXPECT_STREQ(printer.strText, "Printer");
    EXPECT_EQ(printer.items.at(0).nID, 495u);
    EXPECT_EQ(printer.items.at(1).nID, 34332u);
    EXPECT_EQ(file.items.at(4).nID, 524u);
    EXPECT_TRUE(file.items.at(5).IsSeparator());

    const auto favourites = CMenuTemplate::Load(MAKEINTRESOURCE(132));
    ASSERT_TRUE(favourites.has_value());
    const auto& entries = favourites->items.at(0).items;
    // Asserted before the entries are indexed, since operator[] does not check its range.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].nID, 32772u);
    EXPECT_EQ(entries[1].nID, 32773u);
    EXPECT_STREQ(entries[1].strText, "Add current file to favorites");
}

// The expected numbers are compared as they stand in the template, with no conversion to pixels,
// so they do not depend on a font.
TEST(LanguageLibraryTest, FileDialogChildTemplateKeepsItsControlsInDialogUnits)
{
    LanguageLibrary library("Sprache.DLL");
    const auto dlg = CDialogTemplate::Load(MAKEINTRESOURCE(108));
    ASSERT_TRUE(dlg.has_value());
    EXPECT_EQ(dlg->cx, 321);
    EXPECT_EQ(dlg->cy, 145);
    // The template is placed inside another dialog, which takes a child window and not a pop-up of
    // its own.
    EXPECT_TRUE(dlg->style & WS_CHILD);
    const auto* placeholder = dlg->FindItem(1119);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_STREQ(placeholder->strClass, "stc32");
    // Comparing the four values as one vector prints the whole rectangle on a failure. The
    // placeholder ends at 2 + 281 = 283, so the two buttons checked next, at 286 and 302, stand to
    // its right and end at 314, inside the width of 321.
    EXPECT_EQ((std::vector<int>{placeholder->x, placeholder->y, placeholder->cx, placeholder->cy}),
              (std::vector<int>{2, 0, 281, 141}));
    for (const auto& [id, x] : {std::pair{1008, 286}, std::pair{1009, 302}})
    {
        const auto* button = dlg->FindItem(id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ((std::vector<int>{button->x, button->y, button->cx, button->cy}),
                  (std::vector<int>{x, 3, 12, 11}));
        EXPECT_STREQ(button->strClass, "Button");
    }

    const auto firstSteps = CDialogTemplate::Load(MAKEINTRESOURCE(180));
    ASSERT_TRUE(firstSteps.has_value());
    const auto* check = firstSteps->FindItem(1229);
    ASSERT_NE(check, nullptr);
    // The low four bits of a button's style hold its type as a number, not as separate flags. They
    // must be masked and compared as a whole; testing for a set bit would accept other button
    // types too.
    EXPECT_EQ(check->style & 0xF, BS_AUTOCHECKBOX);

    const auto bar = CDialogTemplate::Load(MAKEINTRESOURCE(102));
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->cx, 152);
    EXPECT_EQ(bar->cy, 357);
    // This template gives only a size and has no controls of its own.
    EXPECT_TRUE(bar->items.empty());
}

TEST(LanguageLibraryTest, PicturesCursorIconAndAcceleratorsArePresent)
{
    for (const Language& language : kLanguages)
    {
        SCOPED_TRACE(language.library);
        LanguageLibrary library(language.library);
        // These are expectations, not assertions, so one run reports every missing bitmap with its
        // id and library.
        for (UINT id : {117u, 374u, 375u, 376u, 1199u, 377u, 378u, 379u, 380u, 381u, 382u, 383u, 384u, 385u,
                        386u, 387u, 388u})
            EXPECT_TRUE(CImageResource::LoadBitmap(MAKEINTRESOURCE(id)).has_value()) << "bitmap " << id;
        const auto about = CImageResource::LoadBitmap(MAKEINTRESOURCE(117));
        ASSERT_TRUE(about.has_value());
        EXPECT_EQ(about->nWidth, 80);
        EXPECT_EQ(about->nHeight, 120);
        const auto cursor = CImageResource::LoadCursor(MAKEINTRESOURCE(5412));
        ASSERT_TRUE(cursor.has_value());
        EXPECT_EQ(cursor->nHotSpotX, 15);
        EXPECT_TRUE(CImageResource::LoadIcon(MAKEINTRESOURCE(8)).has_value());
        const auto keys = CAcceleratorTable::Load(MAKEINTRESOURCE(8));
        ASSERT_TRUE(keys.has_value());
        // With FVIRTKEY the key is a virtual key code, and for letters that is the code of the
        // capital, hence 'S' and not 's'.
        EXPECT_EQ(keys->FindCommand(FVIRTKEY | FCONTROL, 'S'), 57603);
        // F1 asks for the help of the highlighted menu item.
        EXPECT_EQ(keys->FindCommand(FVIRTKEY, VK_F1), 57670);
    }
}

// A missing id answers as the framework does: no text, no menu, no resource; and it is never
// looked for in another library.
TEST(LanguageLibraryTest, MissingIdIsReportedEmptyWithoutFallback)
{
    LanguageLibrary library("SpracheI.DLL");
    ASSERT_NE(library.get(), nullptr);
    // Starts with a text so that the check for emptiness proves something: the failed load must
    // clear the string, not just leave it untouched.
    CString s("previous");
    EXPECT_FALSE(s.LoadString(63000));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_FALSE(CMenuTemplate::Load(MAKEINTRESOURCE(5940)).has_value());
    EXPECT_FALSE(CDialogTemplate::Load(MAKEINTRESOURCE(30998)).has_value());
    // FindResource gets the library directly, so these three checks do not depend on the current
    // resource handle.
    EXPECT_EQ(FindResource(library.get(), MAKEINTRESOURCE(999), RT_BITMAP), nullptr);
    EXPECT_EQ(FindResource(library.get(), "IDR_NOT_THERE", RT_ACCELERATOR), nullptr);
    // "#117" is the Windows way of writing the number 117 as a name, so it finds the same bitmap
    // as MAKEINTRESOURCE(117).
    EXPECT_NE(FindResource(library.get(), "#117", RT_BITMAP), nullptr);

    // Clearing the handle does not affect later tests, because the destructor of library puts back
    // the one from before this test.
    AfxSetResourceHandle(nullptr);
    EXPECT_FALSE(s.LoadString(265)); // no library, no text
}

TEST(LanguageLibraryTest, LibraryNamesAreCheckedNeverUsedAsPaths)
{
    // Covers names with a path in front or inside, an unknown letter or digit after the base name,
    // a second dot, an empty name and a wrong extension. The loop variable is added to the message
    // to tell which one was accepted.
    for (const char* refused :
         {"Sprache../Sprache.DLL", "../bin/Sprache.DLL", "/tmp/Sprache.DLL", "Sprache1.DLL", "SpracheX.DLL",
          "Sprache.E.DLL", "", "Sprache\\E.DLL", "Sprache.exe"})
        EXPECT_EQ(LoadLibrary(refused), nullptr) << refused;

    HMODULE first = LoadLibrary("SpracheE.DLL");
    // Capitals and a missing extension still name the same library, so this load returns the first
    // handle and raises the count to 2.
    HMODULE second = LoadLibrary("SPRACHEE");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second); // loaded once and counted
    AfxSetResourceHandle(first);
    // The count falls from 2 to 1, so the library stays loaded and remains the resource handle.
    // The next call takes it to 0, and the one after that has nothing left to free. This works
    // only if no other user still holds the English library, which is why the test does not use a
    // LanguageLibrary object.
    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_EQ(AfxGetResourceHandle(), first);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(AfxGetResourceHandle(), nullptr); // a freed library is no longer the resource handle
    EXPECT_FALSE(FreeLibrary(first));
}

TEST(LanguageLibraryTest, ExportsDifferBetweenTheEnglishAndTheOlderItalianBuild)
{
    using HoleString = char* (*)(unsigned int, char*);
    using BuildNumber = int (*)(char**);
    // Both libraries are loaded at once. The functions are fetched through get(), so it does not
    // matter that the Italian one, loaded last, is the current resource handle.
    LanguageLibrary english("SpracheE.DLL");
    LanguageLibrary italian("SpracheI.DLL");
    for (const char* hook : {"IOHOOK_Construct", "IOHOOK_Destroy", "IOHOOK_Update"})
    {
        EXPECT_NE(GetProcAddress(english.get(), hook), nullptr) << hook;
        EXPECT_NE(GetProcAddress(italian.get(), hook), nullptr) << hook;
    }
    EXPECT_EQ(GetProcAddress(italian.get(), "holeString"), nullptr);
    EXPECT_EQ(GetProcAddress(italian.get(), "GetDll_BuildNumber"), nullptr);

    const auto build = reinterpret_cast<BuildNumber>(GetProcAddress(english.get(), "GetDll_BuildNumber"));
    ASSERT_NE(build, nullptr);
    // Starts as null so that the assertion below notices if the function stored nothing.
    char* number = nullptr;
    build(&number);
    ASSERT_NE(number, nullptr);
    EXPECT_STREQ(number, "00235");
    // The copy was made with new[] for the caller, so it has to be released here with delete[].
    delete[] number;

    const auto hole = reinterpret_cast<HoleString>(GetProcAddress(english.get(), "holeString"));
    ASSERT_NE(hole, nullptr);
    char buffer[64];
    // The filling shows exactly how far the function writes: the text has 16 characters, so index
    // 16 must still be 'x'. As no terminator follows, the text is read with an explicit length.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(hole(9502, buffer), buffer);
    EXPECT_EQ(std::string(buffer, 16), "Add to favorites"); // no terminator written
    EXPECT_EQ(buffer[16], 'x');
    // Zeroed first, because the function writes nothing for an unknown id and the check reads the
    // buffer's old content.
    std::memset(buffer, 0, sizeof buffer);
    hole(63000, buffer);
    EXPECT_EQ(buffer[0], '\0'); // unknown id: nothing copied

    // The German library's holeString reads its own table, not the one loaded beside it.
    LanguageLibrary german("Sprache.DLL");
    const auto holeGerman = reinterpret_cast<HoleString>(GetProcAddress(german.get(), "holeString"));
    ASSERT_NE(holeGerman, nullptr);
    // The zeros supply the terminator that holeString does not write, without which the string
    // comparison would run on past the text.
    std::memset(buffer, 0, sizeof buffer);
    EXPECT_STREQ(holeGerman(9502, buffer), "Zu Favoriten hinzufügen");
}

TEST(LanguageLibraryTest, PopupMenusOfTextsDimensionChainsAndSheetsInEveryLanguage)
{
    const struct
    {
        UINT nMenu;
        // The expected command ids in menu order. A 0 stands for a separator and also for a
        // pop-up, which has no command id: in menu 5871 the 0, 0 after 33300 is a separator
        // followed by the printer pop-up.
        std::vector<UINT> befehle;
        // The title of the first entry, compared only for the English library; the ids are
        // compared for all three.
        const char* pszErsterEnglisch;
    } menues[] = {
        {5705, {33441, 5105, 5104, 20084}, "Position text"},
        {5701,
         {33437, 33436, 33438, 33623, 0, 33622, 33621, 0, 33442, 33624, 33626, 33625, 0, 33583, 20006, 33627},
         "Add point"},
        // The sheet's zoom commands, a separator, the printer pop-up, the sheet's outputs, then the
        // pop-ups of texts, rendering and exports among the commands that reach other subsystems.
        {5871,
         {32774, 32776, 32785, 33300, 0, 0, 57607, 20004, 20002, 33611, 33612, 0, 0, 34061, 20111, 0, 33708,
          0},
         "Zoom into frame"},
    };
    for (const char* pszBibliothek : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        LanguageLibrary library(pszBibliothek);
        for (const auto& menue : menues)
        {
            const auto vorlage = CMenuTemplate::Load(MAKEINTRESOURCE(menue.nMenu));
            ASSERT_TRUE(vorlage.has_value()) << pszBibliothek << " " << menue.nMenu;
            // The commands sit one level down, in the only top-level entry the test looks at. The
            // reference points into vorlage, which lives until the end of this pass.
            const auto& eintraege = vorlage->items.at(0).items;
            std::vector<UINT> befehle;
            for (const auto& eintrag : eintraege)
            {
                befehle.push_back(eintrag.IsSeparator() ? 0 : eintrag.nID);
                // The id list cannot tell a separator from a pop-up, as both give 0; this check at
                // least requires a title on everything that is not a separator.
                EXPECT_TRUE(eintrag.IsSeparator() || !eintrag.strText.IsEmpty()) << pszBibliothek;
            }
            EXPECT_EQ(befehle, menue.befehle) << pszBibliothek << " " << menue.nMenu;
            // Compares the characters, since == on two char pointers would compare addresses.
            if (std::strcmp(pszBibliothek, "SpracheE.DLL") == 0)
            {
                EXPECT_STREQ(eintraege.at(0).strText, menue.pszErsterEnglisch);
            }
        }
    }
}

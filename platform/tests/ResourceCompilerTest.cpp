/*
 * Compiles small resource scripts held in string literals and checks either the fault reported or
 * the binary data produced. For good scripts the path runs from the text through the compiler to
 * one resource's bytes, and from there through the parser that reads such data at run time, so
 * writer and reader are tested against each other. Further tests cover lookup in the finished
 * table, the conversion of XPM drawings, and parsers fed with damaged data. The parsed views and
 * table entries are made from the compiled script's data, so each test keeps the script in a local
 * variable to its end.
 */
#include "platform/res/AcceleratorTable.h"
#include "platform/res/DialogInitData.h"
#include "platform/res/DialogTemplate.h"
#include "platform/res/ImageResource.h"
#include "platform/res/MenuTemplate.h"
#include "platform/res/ResourceTable.h"
#include "platform/res/ResourceTableLookup.h"
#include "platform/res/Styles.h"
#include "platform/res/ToolBarResource.h"
#include "platform/res/compiler/ImageFile.h"
#include "platform/res/compiler/Script.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace
{

// Compiles the text under the file name test.rc, with which the expected fault messages begin. A
// malformed script leaves by way of rc::ScriptError, which CompileError turns into text.
rc::CompiledScript Compile(const std::string& text)
{
    rc::Lexer lexer("test.rc", text, {});
    return rc::CompileScript(lexer, {});
}

// The message of the fault that compiling the script reports; empty when it compiles.
std::string CompileError(const std::string& text)
{
    try
    {
        Compile(text);
    }
    catch (const rc::ScriptError& e)
    {
        return e.what();
    }
    return {};
}

// Finds the data of a resource by type and number. Resources with a name are passed over, so their
// id cannot be mistaken for a number. The span does not own its bytes, so the script must outlive
// it. A resource that is missing marks the test as failed but lets it run on with an empty span.
std::span<const std::uint8_t> Data(const rc::CompiledScript& script, std::uint16_t type, std::uint16_t id)
{
    for (const auto& r : script.resources)
        if (r.type == type && r.id == id && r.name.empty())
            return r.data;
    ADD_FAILURE() << "no resource " << id << " of type " << type;
    return {};
}

} // namespace

TEST(ResourceCompilerTest, MalformedScriptsAreRejectedWithFileAndLine)
{
    const struct
    {
        const char* script;
        const char* message;
    } cases[] = {
        {"STRINGTABLE\nBEGIN\n  1 \"a\"\n  2 \"open\nEND\n", "test.rc:4: string not closed on its line"},
        {"STRINGTABLE\nBEGIN\n  1 \"a\"\n", "test.rc:4: block not closed: END missing"},
        {"\n\n5 MENU\nBEGIN\n  MENUITEM \"x\" 100\nEND\n", "test.rc:5: expected ',' but found \"100\""},
        {"5 MENU\nBEGIN\nEND\n", "test.rc:2: a menu or pop-up without items"},
        {"5 WIDGET \"x\"\n", "test.rc:1: unknown resource type \"WIDGET\""},
        {"7 DIALOG 0, 0, 10, 10\nSTYLE WS_CHILD | WS_BOGUS\nBEGIN\nEND\n",
         "test.rc:2: undefined symbol \"WS_BOGUS\""},
        {"STRINGTABLE\nBEGIN\n  70000 \"x\"\nEND\n", "test.rc:3: string id 70000 lies outside 1 to 65535"},
        {"STRINGTABLE\nBEGIN\n  1 \"\xE2\x82\xAC ok\"\n  2 \"\xE2\x86\x92 no\"\nEND\n",
         "test.rc:4: string holds U+2192, which Windows-1252 cannot represent"},
        {"STRINGTABLE\nBEGIN\n  1 \"\xC3\"\nEND\n", "test.rc:3: string holds an invalid UTF-8 sequence"},
        {"#if 1\n", "test.rc:1: unsupported directive #if"},
        {"#include \"nowhere.rc\"\n", "test.rc:1: cannot find included file \"nowhere.rc\""},
        {"#define A 1\n#define A 2\n", "test.rc:2: \"A\" is defined again with another value"},
        {"9 ACCELERATORS\nBEGIN\n  \"a\", 100, SHIFT\nEND\n",
         "test.rc:3: SHIFT and CONTROL need a VIRTKEY accelerator"},
        {"3 BITMAP \"missing.xpm\"\n", "test.rc:1: cannot find picture \"missing.xpm\""},
        {"/* open\n\n", "test.rc:1: comment not closed"},
    };
    // The whole message is compared, so a change of wording in the compiler has to be repeated in
    // the table.
    for (const auto& c : cases)
        EXPECT_EQ(CompileError(c.script), c.message) << c.script;
}

TEST(ResourceCompilerTest, DuplicateIdIsAnErrorPerType)
{
    // String ids are unique across all string tables of a script, not just within one block: the
    // second 5 stands in a table of its own.
    EXPECT_EQ(CompileError("STRINGTABLE\nBEGIN\n 5 \"a\"\nEND\nSTRINGTABLE\nBEGIN\n 5 \"b\"\nEND\n"),
              "test.rc:7: duplicate string 5 (first defined at test.rc:3)");
    // Ids are compared after macros are replaced, so IDR_X and a plain 8 collide.
    EXPECT_EQ(CompileError("#define IDR_X 8\nIDR_X MENU\nBEGIN\n MENUITEM \"a\", 1\nEND\n"
                           "8 MENU\nBEGIN\n MENUITEM \"b\", 2\nEND\n"),
              "test.rc:6: duplicate menu 8 (first defined at test.rc:2)");
    // Names that differ only in letter case count as the same name.
    EXPECT_EQ(CompileError("grund ACCELERATORS\nBEGIN\nEND\nGRUND ACCELERATORS\nBEGIN\nEND\n"),
              "test.rc:4: duplicate accelerator table \"GRUND\" (first defined at test.rc:1)");
    // One id may serve several types: menu 8 and accelerator table 8 of the main frame.
    EXPECT_EQ(CompileError("8 MENU\nBEGIN\n MENUITEM \"a\", 1\nEND\n8 ACCELERATORS\nBEGIN\nEND\n"), "");
}

TEST(ResourceCompilerTest, StringsAreWindows1252WithEscapesAndMacros)
{
    // Scripts are UTF-8; this file's own literals are Windows-1252, so the script spells its bytes.
    const auto script = Compile("#pragma code_page(65001)\n"
                                "#define IDS_A 0x10\n#define TXT \"Gr\xC3\xB6\xC3\x9F"
                                "e \"\"%s\"\" \\n\\\\\\t\xE2\x82\xAC\"\n"
                                "LANGUAGE LANG_GERMAN, SUBLANG_GERMAN\n"
                                "STRINGTABLE DISCARDABLE\nBEGIN\n IDS_A, TXT\n 17 \"\"\nEND\n");
    // A language id holds the sublanguage above the lowest ten bits: 1 * 1024 + 7 = 1031 for
    // German in Germany.
    EXPECT_EQ(script.language, 1031);
    // The macro IDS_A is 0x10, so the string is filed under 16.
    const auto a = Data(script, kResString, 16);
    // Each UTF-8 sequence has become a single byte, the euro sign 0x80, and a doubled quote has
    // become one. The literal is split after \\xDF because the e that follows is a hexadecimal
    // digit and would be taken into the escape.
    EXPECT_EQ(std::string(a.begin(), a.end()), "Gr\xF6\xDF"
                                               "e \"%s\" \n\\\t\x80");
    // An empty string still gets an entry. Data would report a failure if it were missing, so
    // empty and absent are told apart here.
    EXPECT_TRUE(Data(script, kResString, 17).empty());
}

TEST(ResourceCompilerTest, MenuWithNestedPopupsReadsBack)
{
    // The items cover a plain command, a separator, a pop-up inside a pop-up, and options written
    // both with and without commas between them.
    const auto script =
        Compile("8 MENU\nBEGIN\n"
                " POPUP \"&Datei\"\n BEGIN\n"
                "  MENUITEM \"&Neu\\tStrg+N\", 57600\n"
                "  MENUITEM SEPARATOR\n"
                "  POPUP \"Optionen\"\n  BEGIN\n   MENUITEM \"Allgemein\", 33832, CHECKED GRAYED\n  END\n"
                " END\n"
                " POPUP \"&Hilfe\", HELP\n BEGIN\n  MENUITEM \"Info\", 57664\n END\n"
                "END\n");
    const auto menu = CMenuTemplate::Parse(Data(script, kResMenu, 8));
    // Stops the test when parsing fails, since the lines below read through the optional. The size
    // checks do the same for the indexes that follow.
    ASSERT_TRUE(menu.has_value());
    ASSERT_EQ(menu->items.size(), 2u);
    const auto& file = menu->items[0];
    EXPECT_STREQ(file.strText, "&Datei");
    ASSERT_EQ(file.items.size(), 3u);
    // The script spells the tab as a backslash and a t, and the compiler turns it into the real
    // character between text and shortcut.
    EXPECT_STREQ(file.items[0].strText, "&Neu\tStrg+N");
    EXPECT_EQ(file.items[0].nID, 57600u);
    EXPECT_TRUE(file.items[1].IsSeparator());
    ASSERT_TRUE(file.items[2].IsPopup());
    // A command inside a nested pop-up carries just its own options, while the top-level pop-up
    // below has MF_POPUP together with MF_HELP.
    EXPECT_EQ(file.items[2].items.at(0).nFlags, MF_CHECKED | MF_GRAYED);
    EXPECT_EQ(menu->items[1].nFlags, MF_POPUP | MF_HELP);
    EXPECT_EQ(menu->items[1].items.at(0).nID, 57664u);
}

TEST(ResourceCompilerTest, DialogTemplateKeepsStylesFontAndControlsInDialogUnits)
{
    // The controls mix short statements, which bring a window class and default styles, with a
    // general CONTROL that names its class. NOT takes a style away from the defaults, and the last
    // two controls differ in whether a combo box kind is named.
    const auto script = Compile("#define IDC_NAME 1010\n"
                                "137 DIALOGEX 10, 20, 321, 145\n"
                                "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION\nCAPTION \"Gaupe \xC3\xB6"
                                "ffnen\"\nFONT 8, \"MS Sans Serif\"\n"
                                "BEGIN\n"
                                " LTEXT \"Gaupenart:\", IDC_NAME, 7, 146, 120, 8\n"
                                " EDITTEXT 1012, 7, 160, 50, 12, ES_AUTOHSCROLL | NOT WS_BORDER\n"
                                " CONTROL \"\", 1119, \"stc32\", NOT WS_VISIBLE, 2, 0, 281, 141\n"
                                " AUTOCHECKBOX \"Standardgaupe laden\", 1011, 7, 190, 200, 10, WS_DISABLED\n"
                                " ICON 8, IDC_STATIC, 1, 2\n"
                                " COMBOBOX 1013, 7, 200, 90, 60, CBS_DROPDOWN | WS_VSCROLL\n"
                                " COMBOBOX 1014, 7, 210, 90, 60\n"
                                "END\n");
    const auto dlg = CDialogTemplate::Parse(Data(script, kResDialog, 137));
    ASSERT_TRUE(dlg.has_value());
    EXPECT_EQ((std::vector<int>{dlg->x, dlg->y, dlg->cx, dlg->cy}), (std::vector<int>{10, 20, 321, 145}));
    // DS_SETFONT is not in the STYLE line: the FONT statement adds it, to mark that size and face
    // name are present.
    EXPECT_EQ(dlg->style, DS_MODALFRAME | WS_POPUP | WS_CAPTION | DS_SETFONT);
    // Split for the same reason as above: f is a hexadecimal digit and would extend \\xF6.
    EXPECT_STREQ(dlg->strCaption, "Gaupe \xF6"
                                  "ffnen");
    EXPECT_EQ(dlg->nPointSize, 8);
    EXPECT_STREQ(dlg->strFaceName, "MS Sans Serif");
    // The count must be right before the loop below, which takes one item for each row of the
    // table.
    ASSERT_EQ(dlg->items.size(), 7u);

    // The expected styles are the defaults of the statement with the script's own options worked
    // in. NOT WS_BORDER leaves the edit field without a border, and NOT WS_VISIBLE leaves the
    // stc32 control with WS_CHILD alone. IDC_STATIC is known without a definition and reads back
    // as -1.
    const struct
    {
        int id;
        const char* cls;
        DWORD style;
        // Position, then width and height, as the script gives them and not converted to pixels.
        // The icon is written without a size and gets 0 by 0.
        std::vector<int> rect;
    } want[] = {
        {1010, "Static", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT, {7, 146, 120, 8}},
        {1012, "Edit", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, {7, 160, 50, 12}},
        {1119, "stc32", WS_CHILD, {2, 0, 281, 141}},
        {1011,
         "Button",
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED | BS_AUTOCHECKBOX,
         {7, 190, 200, 10}},
        {-1, "Static", WS_CHILD | WS_VISIBLE | SS_ICON, {1, 2, 0, 0}},
        // The named kind replaces the default simple box: or-ed, the two would make a drop-down list.
        {1013, "ComboBox", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, {7, 200, 90, 60}},
        {1014, "ComboBox", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_SIMPLE, {7, 210, 90, 60}},
    };
    for (std::size_t i = 0; i < std::size(want); ++i)
    {
        const auto& item = dlg->items[i];
        EXPECT_EQ(item.nID, want[i].id);
        EXPECT_STREQ(item.strClass, want[i].cls);
        EXPECT_EQ(item.style, want[i].style) << "control " << want[i].id;
        EXPECT_EQ((std::vector<int>{item.x, item.y, item.cx, item.cy}), want[i].rect);
    }
    // An icon control names its picture by number, and the template hands the number on as text,
    // \"#8\" for 8.
    EXPECT_STREQ(dlg->items[4].strText, "#8");
    // FindItem points into the template's own list, so the result is good only as long as the
    // template is. An unknown id gives null.
    EXPECT_EQ(dlg->FindItem(1011), &dlg->items[3]);
    EXPECT_EQ(dlg->FindItem(4711), nullptr);
}

TEST(ResourceCompilerTest, AcceleratorsToolBarsAndDialogInitDataReadBack)
{
    // The three keys show three ways to write one: a letter as a virtual key, a control character
    // with a caret, and a named key with options.
    const auto script = Compile("8 ACCELERATORS\nBEGIN\n"
                                " \"s\", 57603, VIRTKEY, CONTROL\n"
                                " \"^Z\", 57643\n"
                                " VK_F1, 57667, VIRTKEY, SHIFT, NOINVERT\n"
                                "END\n"
                                "530 TOOLBAR 16, 15\nBEGIN\n BUTTON 33343\n SEPARATOR\n BUTTON 33347\nEND\n"
                                "447 DLGINIT\nBEGIN\n 1001, \"Standard\"\n 1001, \"Bold + Italics\"\nEND\n");
    const auto keys = CAcceleratorTable::Parse(Data(script, kResAccelerator, 8));
    ASSERT_TRUE(keys.has_value());
    ASSERT_EQ(keys->entries.size(), 3u);
    // The script says \"s\", but virtual key codes of letters are those of the capitals, so the
    // key is found as 'S'.
    EXPECT_EQ(keys->FindCommand(FVIRTKEY | FCONTROL, 'S'), 57603);
    EXPECT_EQ(keys->FindCommand(0, 26), 57643); // Ctrl+Z as a control character
    // NOINVERT does not disturb the match. The modifiers have to agree exactly, though: F1 without
    // Shift finds nothing and gives 0.
    EXPECT_EQ(keys->FindCommand(FVIRTKEY | FSHIFT, VK_F1), 57667);
    EXPECT_EQ(keys->FindCommand(FVIRTKEY, VK_F1), 0);

    const auto bar = CToolBarResource::Parse(Data(script, kResToolBar, 530));
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->nButtonWidth, 16);
    EXPECT_EQ(bar->nButtonHeight, 15);
    // A separator stands as command 0 in its place, so the order of the bar is kept.
    EXPECT_EQ(bar->commands, (std::vector<UINT>{33343, 0, 33347}));

    const auto init = CDialogInitData::Parse(Data(script, kResDlgInit, 447));
    ASSERT_TRUE(init.has_value());
    // Two entries for one control both survive and keep their order.
    ASSERT_EQ(init->entries.size(), 2u);
    EXPECT_EQ(init->entries[1].nControlID, 1001u);
    // The script gives only a control id and a text for each entry, so this message number is
    // filled in by the compiler.
    EXPECT_EQ(init->entries[1].nMessage, 0x0403u);
    EXPECT_STREQ(init->entries[1].strText, "Bold + Italics");
}

TEST(ResourceCompilerTest, TableIsSortedForLookupByIdAndName)
{
    // The script declares its ids out of order, 339 before 8 and string 2 before 1, and mixes
    // numbers with names, one of them quoted and in small letters.
    const auto script = Compile("IDR_GRUND_INS ACCELERATORS\nBEGIN\nEND\n"
                                "339 ACCELERATORS\nBEGIN\nEND\n"
                                "\"idr_grund_ins_light\" ACCELERATORS\nBEGIN\nEND\n"
                                "8 ACCELERATORS\nBEGIN\nEND\n"
                                "STRINGTABLE\nBEGIN\n 2 \"b\"\n 1 \"a\"\nEND\n");
    // Entries are taken over in the order in which the compiler leaves them, without sorting here,
    // so the lookups below depend on the compiler's order. The entries point to names and data
    // owned by script. A null name marks a resource known by its number.
    std::vector<TamResourceEntry> entries;
    for (const auto& r : script.resources)
        entries.push_back({r.type, r.id, r.name.empty() ? nullptr : r.name.c_str(), r.data.data(),
                           static_cast<std::uint32_t>(r.data.size())});
    // Built after the last push_back, because a growing vector may move its storage and the table
    // keeps a bare pointer to it.
    const TamResourceTable table{kTamResourceFormatVersion, 0, static_cast<std::uint32_t>(entries.size()),
                                 entries.data()};
    for (std::uint16_t id : {1, 2})
        EXPECT_NE(TamFindResourceEntry(table, kResString, id), nullptr);
    for (std::uint16_t id : {8, 339})
        EXPECT_NE(TamFindResourceEntry(table, kResAccelerator, id), nullptr);
    // One name is the beginning of the other, so a lookup that compared only the common part could
    // confuse them. The longer one is also found despite its different letter case.
    EXPECT_NE(TamFindResourceEntry(table, kResAccelerator, "IDR_GRUND_INS"), nullptr);
    EXPECT_NE(TamFindResourceEntry(table, kResAccelerator, "IDR_GRUND_INS_LIGHT"), nullptr);
    // Three ways to miss: a number between existing ones, a number that exists only under another
    // type, and a number past the last string.
    EXPECT_EQ(TamFindResourceEntry(table, kResAccelerator, 9), nullptr);
    EXPECT_EQ(TamFindResourceEntry(table, kResMenu, 8), nullptr);
    EXPECT_EQ(TamFindResourceEntry(table, kResString, 3), nullptr);
}

TEST(ResourceCompilerTest, XpmDrawingsBecomeBitmapsCursorsAndIcons)
{
    // The first line of the drawing gives width 4, height 3, three colours, one character per
    // pixel, and the hot spot at 1, 2. The colour None stands for transparent pixels.
    const std::string xpm = "/* XPM */\nstatic const char* p[] = {\n\"4 3 3 1 1 2\",\n"
                            "\". c None\",\n\"k c #102030\",\n\"w c #FFFFFF\",\n"
                            "\"kkww\",\n\"k..w\",\n\"wwww\"};\n";
    const rc::SourcePlace place{"test.rc", 1};
    // A cursor file begins with a 6-byte header, a 16-byte directory entry and a 40-byte bitmap
    // header, so the colour pixels checked below start at 6 + 16 + 40 = 62. Rows are stored from
    // the bottom up.
    const auto cursorBytes = rc::ConvertXpm(xpm, rc::ImageKind::Cursor, place);
    const auto cursor = CImageResource::Parse(CImageResource::Kind::Cursor, cursorBytes);
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->nWidth, 4);
    EXPECT_EQ(cursor->nHeight, 3);
    EXPECT_EQ(cursor->nHotSpotX, 1);
    EXPECT_EQ(cursor->nHotSpotY, 2);
    // The first colour pixel of the 32-bit image is the bottom-left one: white, opaque.
    EXPECT_EQ(std::vector<std::uint8_t>(cursorBytes.begin() + 62, cursorBytes.begin() + 66),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));

    EXPECT_THROW(rc::ConvertXpm(xpm, rc::ImageKind::Bitmap, place), rc::ScriptError); // transparent pixels
    // A drawing without None, so that it can become a bitmap.
    const std::string opaque = "\"2 1 1 1\",\n\"k c #102030\",\n\"kk\"";
    const auto bmp = rc::ConvertXpm(opaque, rc::ImageKind::Bitmap, place);
    // The headers take 14 + 40 = 54 bytes. Two pixels of three bytes make 6, which the padding
    // brings to 8.
    ASSERT_EQ(bmp.size(), 54u + 8u); // one row of two pixels, padded to four bytes
    EXPECT_EQ(std::vector<std::uint8_t>(bmp.begin() + 54, bmp.begin() + 57),
              (std::vector<std::uint8_t>{0x30, 0x20, 0x10})); // blue, green, red
    const auto bitmap = CImageResource::Parse(CImageResource::Kind::Bitmap, bmp);
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->nWidth, 2);

    // In turn: the pixel row is missing, the colour is not in hexadecimal form, a pixel uses a
    // character without a colour, and the width is zero.
    for (const char* damaged : {"\"2 1 1 1\",\n\"k c #102030\"", "\"2 1 1 1\",\n\"k c red\",\n\"kk\"",
                                "\"2 1 1 1\",\n\"k c #102030\",\n\"kx\"", "\"0 1 1 1\""})
        EXPECT_THROW(rc::ConvertXpm(damaged, rc::ImageKind::Icon, place), rc::ScriptError) << damaged;
}

// Resource data that was damaged is refused as a whole, never read past its end.
TEST(ResourceCompilerTest, DamagedResourceDataIsRefused)
{
    // One small resource of each kind whose parser is tried, so that every possible cut can be
    // tested quickly.
    const auto script = Compile("8 MENU\nBEGIN\n POPUP \"a\"\n BEGIN\n  MENUITEM \"b\", 1\n END\nEND\n"
                                "100 DIALOG 0, 0, 9, 9\nBEGIN\n PUSHBUTTON \"OK\", 1, 1, 1, 5, 5\nEND\n"
                                "8 ACCELERATORS\nBEGIN\n \"a\", 1\nEND\n"
                                "9 TOOLBAR 16, 15\nBEGIN\n BUTTON 1\nEND\n"
                                "9 DLGINIT\nBEGIN\n 1, \"x\"\nEND\n");
    const auto menu = Data(script, kResMenu, 8);
    const auto dialog = Data(script, kResDialog, 100);
    const auto keys = Data(script, kResAccelerator, 8);
    const auto bar = Data(script, kResToolBar, 9);
    const auto init = Data(script, kResDlgInit, 9);
    // Each length below the full one must be refused, also where a cut falls between two complete
    // fields. Length 0 is among them, so missing data is not taken for an empty menu. The loops
    // below do the same for the other kinds.
    for (std::size_t cut = 0; cut < menu.size(); ++cut)
        EXPECT_FALSE(CMenuTemplate::Parse(menu.first(cut)).has_value()) << cut;
    for (std::size_t cut = 0; cut < dialog.size(); ++cut)
        EXPECT_FALSE(CDialogTemplate::Parse(dialog.first(cut)).has_value()) << cut;
    for (std::size_t cut = 0; cut < keys.size(); ++cut)
        EXPECT_FALSE(CAcceleratorTable::Parse(keys.first(cut)).has_value()) << cut;
    for (std::size_t cut = 0; cut < bar.size(); ++cut)
        EXPECT_FALSE(CToolBarResource::Parse(bar.first(cut)).has_value()) << cut;
    for (std::size_t cut = 0; cut < init.size(); ++cut)
        EXPECT_FALSE(CDialogInitData::Parse(init.first(cut)).has_value()) << cut;
    // Long enough for both bitmap headers, so the refusal does not come from the length. The first
    // two bytes should read BM.
    const std::uint8_t notABitmap[60] = {'B', 'X'};
    EXPECT_FALSE(CImageResource::Parse(CImageResource::Kind::Bitmap, notABitmap).has_value());
    // Header size 40, width 1 and the most negative height, which has no top-down counterpart.
    std::uint8_t lowestHeight[60] = {'B', 'M'};
    // The bitmap header starts at byte 14 with its own size, the width follows at 18 and the
    // height at 22 to 25, lowest byte first. Setting 0x80 in byte 25 makes the height -2147483648,
    // whose positive counterpart does not fit in 32 bits.
    lowestHeight[14] = 40;
    lowestHeight[18] = 1;
    lowestHeight[25] = 0x80;
    EXPECT_FALSE(CImageResource::Parse(CImageResource::Kind::Bitmap, lowestHeight).has_value());
    // The header announces type 1, an icon, and one picture, but only 4 bytes follow where a
    // directory entry needs 16.
    const std::uint8_t shortIcon[10] = {0, 0, 1, 0, 1, 0};
    EXPECT_FALSE(CImageResource::Parse(CImageResource::Kind::Icon, shortIcon).has_value());
}

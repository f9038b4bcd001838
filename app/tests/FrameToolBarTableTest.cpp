// The tool bars' button tables, their picture strips and their command texts in the language libraries.
#include "app/frame/PictureStrip.h"
#include "app/frame/ToolBarTables.h"

#include "platform/tests/LanguageLibrary.h"
#include "platform/base/String.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
// Checks the tables that FindToolTable delivers for each bar, mode and symbol size against the
// picture strips, the language texts and the rules for which entries stand on a bar. AllTables and
// Table fetch them, and the tests walk a table up to its closing entry with command -1. The last
// test leaves the tables aside and feeds CPictureStrip::Parse a tiny bitmap, whole and damaged.
constexpr UINT kBarIDs[] = {59394, 59395, 59397, 59398, 59399, 59400, 59401, 59402, 59403};

// Keeps the table's order, so comparing the result checks the sequence of the buttons as well as
// their choice.
std::vector<int> ShownCommands(const ToolButtonEntry* pTable)
{
    std::vector<int> shown;
    for (int i = 0; pTable[i].nCommand != -1; ++i)
        if (IsShownOnBar(pTable, i))
            shown.push_back(pTable[i].nCommand);
    return shown;
}

// One table of a bar in one mode and symbol size, with its picture strip.
struct BarTable
{
    UINT nBar;
    bool bLarge;
    const ToolButtonEntry* pTable;
    UINT nBitmap;
};

// The tables of every bar in both modes and both symbol sizes.
std::vector<BarTable> AllTables()
{
    // Nine bars, two modes and two sizes make 36 tables. A missing one is reported without
    // stopping the search and is left out of the result, so callers need not ask again.
    std::vector<BarTable> tables;
    for (UINT nBar : kBarIDs)
        for (bool bPopup : {false, true})
            for (bool bLarge : {false, true})
            {
                BarTable table{nBar, bLarge, nullptr, 0};
                if (FindToolTable(nBar, bPopup, bLarge, table.pTable, table.nBitmap))
                    tables.push_back(table);
                else
                    ADD_FAILURE() << "bar " << nBar << " has no table";
            }
    return tables;
}

// Looks among the small symbols only and returns null when the bar has no table.
const ToolButtonEntry* Table(UINT nBarID, bool bPopupMode)
{
    const ToolButtonEntry* pTable = nullptr;
    UINT nBitmap = 0;
    return FindToolTable(nBarID, bPopupMode, false, pTable, nBitmap) ? pTable : nullptr;
}

TEST(FrameToolBarTable, EveryPictureOfEveryTableIsInBothStripsOfEveryLanguage)
{
    for (const char* library : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        ScopedLanguageLibrary language(library);
        ASSERT_TRUE(language.IsLoaded()) << library;
        for (const auto& [nBar, bLarge, pTable, nBitmap] : AllTables())
        {
            // The picture size follows the symbol size: 16 x 15 pixels for small symbols, 26 x 25
            // for large ones.
            const std::optional<CPictureStrip> strip =
                CPictureStrip::Load(nBitmap, bLarge ? 26 : 16, bLarge ? 25 : 15);
            // Fatal, since the lines below dereference the strip.
            ASSERT_TRUE(strip) << library << " bitmap " << nBitmap;
            EXPECT_EQ(strip->GetPictureHeight(), bLarge ? 25 : 15) << nBitmap;
            for (int i = 0; pTable[i].nCommand != -1; ++i)
            {
                const ToolButtonEntry& entry = pTable[i];
                // Shown buttons and switching members, which can take over the button,
                // need a picture; members only seen in a pop-up have none.
                if (IsShownOnBar(pTable, i) || (entry.nFlags & kToolSwitching))
                {
                    // Pictures count from 0: a strip of 20 serves entries 0 to 19.
                    EXPECT_LT(entry.nImage, strip->GetCount()) << nBar << " " << entry.nCommand;
                }
                // -1 stands for no picture and is accepted only for entries that are not on the
                // bar.
                EXPECT_GE(entry.nImage, IsShownOnBar(pTable, i) ? 0 : -1) << entry.nCommand;
            }
        }
    }
}

TEST(FrameToolBarTable, PopupModeShowsOneButtonPerGroup)
{
    // Switching groups show their first member; head groups their head and none of the members.
    EXPECT_EQ(ShownCommands(Table(59395, true)), (std::vector<int>{33511, 33181, 33558, 33524}));
    // Outside pop-up mode the same bar spreads its groups out: ten buttons instead of four.
    EXPECT_EQ(ShownCommands(Table(59395, false)).size(), 10u);
    const std::vector<int> general = ShownCommands(Table(59394, true));
    EXPECT_EQ(general, (std::vector<int>{57600, 57601, 57603, 57607, 34537, 34536, 33347, 33348,
                                         33745, 34111, 33349, 33839, 33841, 32774, 32776, 33300,
                                         32785, 261,   33343, 33560, 33561, 20111, 57666, 57669}));
    // Groups of one in the CAD bar stand on the bar and open no pop-up.
    const ToolButtonEntry* pCad = Table(59403, true);
    for (int i = 0; pCad[i].nCommand != -1; ++i)
        if (pCad[i].nCommand == 20086 || pCad[i].nCommand == 20087 || pCad[i].nCommand == 20170)
        {
            EXPECT_TRUE(IsShownOnBar(pCad, i));
            EXPECT_EQ(pCad[i].nFlags & (kToolSwitching | kToolGroupHead), 0) << pCad[i].nCommand;
        }
}

TEST(FrameToolBarTable, SeparatorsFollowTheButtonsThatStandOnTheBar)
{
    for (UINT nBar : kBarIDs)
        for (bool bPopup : {false, true})
        {
            const ToolButtonEntry* pTable = Table(nBar, bPopup);
            // A fresh set for each table: a command may recur on another bar or in the other mode,
            // but within one table the second insert reports false.
            std::set<int> commands;
            for (int i = 0; pTable[i].nCommand != -1; ++i)
            {
                EXPECT_TRUE(commands.insert(pTable[i].nCommand).second)
                    << nBar << ": command " << pTable[i].nCommand << " twice in one table";
                if (pTable[i].nFlags & kToolSeparatorAfter)
                {
                    EXPECT_TRUE(IsShownOnBar(pTable, i)) << nBar << " " << pTable[i].nCommand;
                }
            }
        }
    const ToolButtonEntry* pTable = nullptr;
    UINT nBitmap = 0;
    // 59396 is the gap in kBarIDs between 59395 and 59397.
    EXPECT_FALSE(FindToolTable(59396, false, false, pTable, nBitmap)) << "no bar has that id";
}

TEST(FrameToolBarTable, EveryCommandHasAPromptAndATipInEveryLanguage)
{
    // Every command of every bar and mode, pop-up members and group heads included.
    std::set<int> commands;
    // The set merges commands that several tables share, so each is loaded once per library.
    for (const BarTable& table : AllTables())
        for (int i = 0; table.pTable[i].nCommand != -1; ++i)
            commands.insert(table.pTable[i].nCommand);

    for (const char* library : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        ScopedLanguageLibrary language(library);
        ASSERT_TRUE(language.IsLoaded()) << library;
        for (int nCommand : commands)
        {
            // "prompt\ntip": the status bar shows the prompt, the tool tip the rest, which the
            // pop-up's tip buffer holds only below 80 characters.
            CString text;
            EXPECT_TRUE(text.LoadString(static_cast<UINT>(nCommand))) << library << " " << nCommand;
            const int nBreak = text.Find('\n');
            // Zero would mean an empty prompt, -1 no break at all; both fail.
            EXPECT_GT(nBreak, 0) << library << " " << nCommand << ": no prompt before the tip";
            // For "Open\nOpen a file" the break is at 4 and the tip starts at 5. Without the test
            // for -1, Mid(0) would pass the whole prompt off as the tip.
            const CString tip = nBreak >= 0 ? text.Mid(nBreak + 1) : CString();
            EXPECT_FALSE(tip.IsEmpty()) << library << " " << nCommand << ": no tip";
            EXPECT_LT(tip.GetLength(), 80) << library << " " << nCommand << ": " << tip.GetString();
            EXPECT_EQ(tip.Find('\n'), -1) << library << " " << nCommand << ": a third field";
        }
    }
}

TEST(FrameToolBarTable, DamagedStripsAreRefused)
{
    // A 2 x 1 strip of 24-bit pixels: button grey and red.
    std::vector<std::uint8_t> bmp = {'B', 'M', 62, 0, 0, 0, 0,   0,   0,   0, 54, 0,   0,  0, 40, 0,
                                     0,   0,   2,  0, 0, 0, 1,   0,   0,   0, 1,  0,   24, 0, 0,  0,
                                     0,   0,   8,  0, 0, 0, 0,   0,   0,   0, 0,  0,   0,  0, 0,  0,
                                     0,   0,   0,  0, 0, 0, 192, 192, 192, 0, 0,  255, 0,  0};
    const std::optional<CPictureStrip> strip = CPictureStrip::Parse(bmp, 1, 1);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->GetCount(), 2);
    // Four bytes per pixel: the colour, then 0 for clear or 255 for opaque. The grey keeps its
    // colour although it is clear.
    EXPECT_EQ(strip->GetPicture(0), (std::vector<BYTE>{192, 192, 192, 0})) << "button grey is clear";
    EXPECT_EQ(strip->GetPicture(1), (std::vector<BYTE>{255, 0, 0, 255}));
    // Valid indexes are 0 and 1; these two neighbours give an empty picture instead of failing.
    EXPECT_TRUE(strip->GetPicture(2).empty());
    EXPECT_TRUE(strip->GetPicture(-1).empty());

    // Changes one byte in a copy, so that each refusal below has a single cause and bmp stays
    // whole for the next.
    auto damaged = [&](std::size_t offset, std::uint8_t value)
    {
        std::vector<std::uint8_t> copy = bmp;
        copy[offset] = value;
        return CPictureStrip::Parse(copy, 1, 1);
    };
    EXPECT_FALSE(damaged(28, 8)) << "8-bit pixels";
    EXPECT_FALSE(damaged(30, 1)) << "compressed";
    EXPECT_FALSE(damaged(22, 9)) << "more rows than bytes";
    EXPECT_FALSE(damaged(10, 200)) << "pixels beyond the end";
    EXPECT_FALSE(damaged(0, 'X')) << "not a bitmap";
    EXPECT_FALSE(CPictureStrip::Parse(std::span(bmp).first(40), 1, 1)) << "cut off";
    EXPECT_FALSE(CPictureStrip::Parse(bmp, 0, 1)) << "no picture width";
    // Not an error, unlike a width of 0: the parse succeeds, but a strip one row high holds no
    // picture of two.
    EXPECT_EQ(CPictureStrip::Parse(bmp, 1, 2)->GetCount(), 0) << "pictures higher than the strip";
}
} // namespace

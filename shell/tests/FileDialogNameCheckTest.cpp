/*
 * Checks the two halves of the file dialog's name handling: the list of file types built from
 * string ids, and the verdict on a name the user typed. Both take their texts through a string
 * function, here TypeString, so no language library has to be loaded. The list tests look at
 * order, initial type and default extension; the name tests run a table of entered names against
 * sets of rules and compare either the completed name or the refusal message.
 */
#include "shell/filedialog/FileNameCheck.h"
#include "shell/filedialog/FileTypeList.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
CString TypeString(UINT nId)
{
    // A file type is its description, a line feed, then its patterns parted by semicolons. 8085
    // and 8087 are message formats that take one text each.
    static const std::map<UINT, const char*> kStrings = {{260, "Tamrol (*.tam)\n*.tam"},
                                                         {263, "Tamrol (*.tam), DDS (*.rif)\n*.tam;*.rif"},
                                                         {265, "All Files (*.*)\n*.*"},
                                                         {290, "Macros (*.m*)\n*.m*;*.makro"},
                                                         {8085, "Extension \"%s\" not permitted"},
                                                         {8087, "%s\nnot a short name"}};
    const auto found = kStrings.find(nId);
    // An unknown id gives an empty string.
    return found != kStrings.end() ? CString(found->second) : CString();
}

TEST(FileTypeList, AllFilesLeadsOnlyWhenAskedFor)
{
    const CFileTypeList without({260}, false, TypeString);
    ASSERT_EQ(without.GetCount(), 1);
    EXPECT_EQ(without.Description(1), CString("Tamrol (*.tam)"));
    EXPECT_EQ(without.Pattern(1), CString("*.tam"));
    EXPECT_EQ(without.InitialType(), 1);
    EXPECT_EQ(without.DefaultExtension(1), CString("tam"));

    // Listing 265 last or passing true must give the same list: "All Files" moves to place 1, and
    // the first real kind, now type 2, stays the initial one.
    for (const CFileTypeList& with :
         {CFileTypeList({260, 265}, false, TypeString), CFileTypeList({260}, true, TypeString)})
    {
        ASSERT_EQ(with.GetCount(), 2);
        EXPECT_EQ(with.Description(1), CString("All Files (*.*)"));
        EXPECT_EQ(with.InitialType(), 2);
        EXPECT_EQ(with.DefaultExtension(1), CString("tam")) << "type 1 counts as type 2";
        EXPECT_EQ(with.DefaultExtension(2), CString("tam"));
    }
}

TEST(FileTypeList, DefaultExtensionSkipsWildcardsAndKeepsThreeLetters)
{
    // Type 1 takes "tam" from its first pattern. Type 2 passes over "*.m*" for its wildcard and
    // cuts "makro" to "mak". Type 3 is past the end and gives an empty string.
    const CFileTypeList types({263, 290}, false, TypeString);
    EXPECT_EQ(types.DefaultExtension(1), CString("tam"));
    EXPECT_EQ(types.DefaultExtension(2), CString("mak"));
    EXPECT_EQ(types.DefaultExtension(3), CString());
    // "All Files" alone has no type 2 to borrow an extension from.
    EXPECT_EQ(CFileTypeList({265}, false, TypeString).DefaultExtension(1), CString());
}

struct NameCase
{
    const char* entered;
    SFileNameRules rules;
    bool bAccepted;
    const char* result; // the completed name, or the message
};

class FileNameCheck : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(FileNameCheck, CompletesOrRefusesTheName)
{
    const NameCase& c = GetParam();
    // The folder shows up only in the short-name message; an accepted name comes back without any
    // folder, so "/home/anna/Haus.TAM" gives "Haus.TAM".
    const SFileNameVerdict verdict = CheckEnteredName(c.entered, "/home/anna/Daten", c.rules, TypeString);
    EXPECT_EQ(verdict.bAccepted, c.bAccepted);
    EXPECT_EQ(c.bAccepted ? verdict.name : verdict.message, CString(c.result));
    // The offset points just behind the dot: 5 in "Haus.tam", with the dot at 4. The test for more
    // than 0 keeps the index from becoming -1.
    if (verdict.bAccepted && verdict.nExtensionOffset > 0)
    {
        EXPECT_EQ(verdict.name[verdict.nExtensionOffset - 1], '.');
    }
}

// The first flag is the only difference from kOpenTam: with it "Haus.dxf" is refused, without it
// accepted. The text is the extension added to a bare name, the last list holds extensions to
// refuse.
const SFileNameRules kSaveTam{true, false, false, "tam", {}};
const SFileNameRules kOpenTam{false, false, false, "tam", {}};
// The second flag refuses a foreign extension even while the first is off.
const SFileNameRules kCheckedTam{false, true, false, "tam", {}};
// The third flag demands a short name: "HAUS_1" passes, "Mein Haus" fails for its blank and
// "Dachstuhl1" for its ten characters.
const SFileNameRules kShortTam{true, true, true, "tam", {}};
const SFileNameRules kSaveAny{true, false, false, "", {}};
// A dormer macro saved under "All Files" or its own kind, the other kinds' extensions refused.
const SFileNameRules kSaveAnyDormer{true, false, false, "", {"tgt", "tgd"}};
const SFileNameRules kSaveShedDormer{true, false, false, "tgs", {"tgt", "tgd"}};
// The refused list does not count here, with the first flag off: "Gaupe.tgt" is accepted.
const SFileNameRules kOpenAnyDormer{false, false, false, "", {"tgt", "tgd"}};

// A ".lnk" ending goes first, in any letter case, and the rest is completed as if typed:
// "Haus.tam.lnk" is done at "Haus.tam", "Verknuepfung" still gets ".tam". The endings "tamx" and
// "profile" are kept as part of the name and ".tam" is added behind them. Refused extensions match
// in any case, and the message quotes them as typed.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameCheck,
    ::testing::Values(
        NameCase{"Haus", kSaveTam, true, "Haus.tam"},
        NameCase{"/home/anna/Haus.TAM", kSaveTam, true, "Haus.TAM"},
        NameCase{"Haus.dxf", kSaveTam, false, "Extension \"dxf\" not permitted"},
        NameCase{"Haus.tamx", kSaveTam, true, "Haus.tamx.tam"},
        NameCase{".profile", kSaveTam, true, ".profile.tam"},
        NameCase{"Haus.tam.lnk", kSaveTam, true, "Haus.tam"},
        NameCase{"Verknuepfung.LNK", kOpenTam, true, "Verknuepfung.tam"},
        NameCase{"Haus.dxf", kOpenTam, true, "Haus.dxf"},
        NameCase{"Haus.dxf", kCheckedTam, false, "Extension \"dxf\" not permitted"},
        NameCase{"HAUS_1", kShortTam, true, "HAUS_1.tam"},
        NameCase{"Mein Haus", kShortTam, false, "/home/anna/Daten\\Mein Haus.tam\nnot a short name"},
        NameCase{"Dachstuhl1", kShortTam, false, "/home/anna/Daten\\Dachstuhl1.tam\nnot a short name"},
        NameCase{"Liste.csv", kSaveAny, true, "Liste.csv"},
        NameCase{"Gaupe.tgt", kSaveAnyDormer, false, "Extension \"tgt\" not permitted"},
        NameCase{"Gaupe.TGD", kSaveAnyDormer, false, "Extension \"TGD\" not permitted"},
        NameCase{"Gaupe.tgs", kSaveAnyDormer, true, "Gaupe.tgs"},
        NameCase{"Gaupe", kSaveShedDormer, true, "Gaupe.tgs"},
        NameCase{"Gaupe.tgd", kSaveShedDormer, false, "Extension \"tgd\" not permitted"},
        NameCase{"Gaupe.tgt", kOpenAnyDormer, true, "Gaupe.tgt"}));
} // namespace

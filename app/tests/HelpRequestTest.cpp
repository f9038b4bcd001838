// Help requests: the id through the help-id map, and the page, index page or text file that shows
// the topic in the user's language.
#include "app/help/HelpRequest.h"

#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{
// Tests the way from a help id to a document in scratch folders that hold only the files a case
// needs. The id passes through Hilfe_map.txt, topic and language suffix then pick a file, and the
// trace names the commands. The functions get their folder as a text prefix, so the path must end
// in a slash.
CString Folder(const ScratchFolder& folder)
{
    return CString(folder.Path().c_str()) + "/";
}

TEST(HelpRequest, IdsWithoutAnEntryPassUnchanged)
{
    ScratchFolder folder;
    // The second field is searched and the third returned, so 99003 gives 65637.
    folder.Put("Hilfe_map.txt", "ID_A , 99003 , 65637 , id = 33467 , Attrid = 0\n");
    EXPECT_EQ(MapHelpId(Folder(folder), 99003), 65637u);
    EXPECT_EQ(MapHelpId(Folder(folder), 99004), 99004u);
    // With no map file in the folder the id comes back as it went in.
    ScratchFolder empty;
    EXPECT_EQ(MapHelpId(Folder(empty), 360), 360u);
}

TEST(HelpRequest, TheLanguagesPageTheIndexOrTheTextFile)
{
    ScratchFolder folder;
    folder.Put("Hilfe/de/360.html");
    folder.Put("Hilfe/de/index.html");
    folder.Put("Hilfe/en/360.html");
    folder.Put("Hilfe/en/index.html");
    folder.Put("TamrolHelpF.txt");
    const CString root = Folder(folder);
    struct Case
    {
        const char* suffix;
        DWORD_PTR topic;
        CString document;
    } cases[] = {
        {"", 360, root + "Hilfe/de/360.html"},
        {"", 99003, root + "Hilfe/de/index.html"},
        {"E", 360, root + "Hilfe/en/360.html"},
        // Languages without pages of their own read the English ones.
        {"I", 20, root + "Hilfe/en/index.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpDocument(root, c.suffix, c.topic), c.document) << c.suffix << " " << c.topic;

    ScratchFolder textOnly;
    textOnly.Put("TamrolHelpF.txt");
    EXPECT_EQ(HelpDocument(Folder(textOnly), "F", 360), Folder(textOnly) + "TamrolHelpF.txt");
    // Neither pages nor a text file with the suffix E: the answer is an empty path.
    EXPECT_EQ(HelpDocument(Folder(textOnly), "E", 360), CString());
}
TEST(HelpRequest, TheDevelopersTraceNamesTheCommands)
{
    // Numbers without a name, such as 26 and 27, give a dash.
    const struct
    {
        UINT command;
        const char* name;
    } cases[] = {{0, "HH_DISPLAY_INDEX"}, {1, "HH_DISPLAY_INDEX"},  {2, "HH_DISPLAY_INDEX"},
                 {11, "HH_RESERVED2"},    {12, "HH_RESERVED3)"},    {15, "HH_HELP_CONTEXT"},
                 {26, "-"},               {27, "-"},                {30, "HH_SET_QUERYSERVICE"},
                 {31, "-"},               {252, "HH_GLOBAL_PROPERTY"}, {253, "HH_PRETRANSLATEMESSAGE"},
                 {254, "-"}};
    for (const auto& c : cases)
        EXPECT_EQ(HelpCommandName(c.command), CString(c.name)) << c.command;
    // 4294967295 is the largest 32-bit unsigned value; a signed format would print -1.
    EXPECT_EQ(HelpTraceText("/p/Hilfe/de/index.html", 0, 4294967295u, 15, 99003),
              CString("/p/Hilfe/de/index.html->   HH_DISPLAY_INDEX:4294967295 ,   HH_HELP_CONTEXT:99003"));
}
} // namespace

// The help-id map: its line form, the rebuild from the base and the current resource header, the
// lookup in both directions and the entries changed on the spot.
#include "app/help/HilfeMap.h"

#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace hilfe_map_test
{
namespace
{
// Runs the id map on real files in scratch folders: headers go in, the rebuild writes
// Hilfe_map.txt, and a map object reads it with ReadMap before it answers lookups. Additions and
// changes reach the file at once, so the tests compare its text as well as the object's answers.
CString Folder(const ScratchFolder& folder)
{
    return CString(folder.Path().c_str()) + "/";
}

// Fills a name up to 60 characters and leaves a longer one whole. The comparison has to come
// first: size() is unsigned, so 60 - 64 would wrap to a huge count.
std::string Padded(const std::string& name)
{
    return name + std::string(name.size() < 60 ? 60 - name.size() : 0, ' ');
}

TEST(HilfeMap, RebuildMapsTheCurrentIdsToTheBaseIds)
{
    ScratchFolder folder;
    folder.Put("resource_org.h", "// base\n#define IDD_ALT 100\n#define IDD_WEG 150\n");
    // Both columns are the header's id plus 65536. IDD_ALT moved from 100 to 120, so its line
    // leads from 65656 to 65636; IDD_WEG and IDD_NEU, each in one header only, map to themselves.
    folder.Put("resource.h", "#define IDD_ALT 120\n  #define IDD_NEU 200\nint x;\n");
    RebuildHilfeMap(Folder(folder));

    // The map is a text file with the platform's line ends. A changed help id takes the place of
    // all that stood between its commas.
    EXPECT_EQ(folder.Get("Hilfe_map.txt"),
              Padded("IDD_ALT") + " , 65656,  65636 , id = 100 , Attrid = 0\r\n" +
                  Padded("IDD_WEG") + " ,  65686 ,  65686 , id = 150 , Attrid = 0\r\n" +
                  Padded("IDD_NEU") + " ,  65736 ,  65736 , id = 200 , Attrid = 0\r\n");

    Hilfe_map_Zeilen map(Folder(folder));
    map.ReadMap();
    CString name = "unchanged";
    EXPECT_EQ(map.Lookup(65656, name), 65636);
    EXPECT_EQ(name, CString("IDD_ALT"));
    name = "unchanged";
    // 65636 stands only in the mapped column, so the search misses it, returns -1 and leaves the
    // caller's name alone.
    EXPECT_EQ(map.Lookup(65636, name), -1);
    EXPECT_EQ(name, CString("unchanged"));
}

TEST(HilfeMap, MissingHeadersAndMapContributeNothing)
{
    ScratchFolder folder;
    folder.Put("resource.h", "#define ID_ONLY 7\n");
    // Without a base header there is no older id to map to, so 7 + 65536 = 65543 fills both
    // columns.
    RebuildHilfeMap(Folder(folder));
    EXPECT_EQ(folder.Get("Hilfe_map.txt"), Padded("ID_ONLY") + " ,  65543 ,  65543 , id = 7 , Attrid = 0\r\n");

    ScratchFolder empty;
    Hilfe_map_Zeilen map(Folder(empty));
    map.ReadMap();
    CString name;
    EXPECT_EQ(map.Lookup(65543, name), -1);
}

TEST(HilfeMap, LongNamesAndSmallAndLargeIdsSearchFromTheirEnds)
{
    ScratchFolder folder;
    const std::string longName(64, 'N');
    folder.Put("Hilfe_map.txt", longName + " , 100 , 1 , id = 0 , Attrid = 0\n"
                                           "SECOND , 100 , 2 , id = 0 , Attrid = 0\n"
                                           "\n"
                                           "BIG_A , 40000 , 3 , id = 0 , Attrid = 0\n"
                                           "BIG_B , 40000 , 4 , id = 0 , Attrid = 0\n");
    Hilfe_map_Zeilen map(Folder(folder));
    map.ReadMap();
    // Five lines give five entries: the blank one is kept as an entry too.
    ASSERT_EQ(map.GetEntries().size(), 5u);
    CString name;
    EXPECT_EQ(map.Lookup(100, name), 1) << "small ids from the front";
    EXPECT_EQ(name, CString(longName.c_str()));
    EXPECT_EQ(map.Lookup(40000, name), 4) << "large ids from the back";
    EXPECT_EQ(name, CString("BIG_B"));

    map.AddEntry(longName.c_str(), 70000, 69999);
    EXPECT_EQ(map.GetEntries().back().GetName(), CString(longName.c_str()));
    // The id is the help id less 65536: 70000 - 65536 = 4464.
    EXPECT_NE(folder.Get("Hilfe_map.txt").find(longName + " ,  70000 ,  69999 , id = 4464 , Attrid = 0\r\n"),
              std::string::npos);
}

TEST(HilfeMap, ChangingAFieldReplacesWhatStoodBetweenItsCommas)
{
    ScratchFolder folder;
    folder.Put("Hilfe_map.txt", "ID_A , 65537 , 65537 , id = 1 , Attrid = 0\n");
    Hilfe_map_Zeilen map(Folder(folder));
    map.ReadMap();
    map.SetMappedByName("ID_A", 99003);
    // The blank before the comma goes with the old value, and the line that was read with a bare
    // LF is written with CRLF.
    EXPECT_EQ(folder.Get("Hilfe_map.txt"), "ID_A , 65537 , 99003, id = 1 , Attrid = 0\r\n");
    // An unknown name changes nothing and writes nothing.
    folder.Put("Hilfe_map.txt", "kept\n");
    // The file now differs from the map in memory, so any save would replace the marker text.
    map.SetMappedByName("ID_B", 1);
    EXPECT_EQ(folder.Get("Hilfe_map.txt"), "kept\n");
}
} // namespace
} // namespace hilfe_map_test

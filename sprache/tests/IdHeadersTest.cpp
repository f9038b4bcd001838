// One name per id: the id headers of the language library give no two ids of one kind the same value
// and define no name twice.

#include "platform/tests/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace id_headers_test
{

struct IdDefinition
{
    std::string header;
    int line;
    std::string name;
    long value;
};

// The kind an id's prefix names. Control ids are numbered per dialog template, so that two controls
// of different dialogs rightly share a value: they have no kind here. A command and the prompt string
// of the same number are one id of two kinds.
std::string KindOf(const std::string& name)
{
    static const std::vector<std::pair<std::string, std::string>> kKinds = {
        {"IDS_", "string"},     {"IDD_", "dialog"},        {"IDR_", "menu or accelerator table"},
        {"IDB_", "bitmap"},     {"IDI_", "icon"},          {"IDH_", "help context"},
        {"IDV_", "value item"}, {"IDC_CURSOR_", "cursor"}, {"IDC_", ""},
        {"ID_", "command"}};
    for (const auto& [prefix, kind] : kKinds)
        if (name.compare(0, prefix.size(), prefix) == 0)
            return kind;
    return "";
}

std::string Where(const IdDefinition& d)
{
    return d.header + ":" + std::to_string(d.line) + " " + d.name;
}

// Every fault of the definitions, one line each: a name defined twice, two names of one kind with one
// value.
std::vector<std::string> Faults(const std::vector<IdDefinition>& definitions)
{
    std::vector<std::string> faults;
    std::map<std::string, const IdDefinition*> byName;
    std::map<std::pair<std::string, long>, const IdDefinition*> byKindAndValue;
    for (const IdDefinition& d : definitions)
    {
        if (auto [it, isNew] = byName.emplace(d.name, &d); !isNew)
            faults.push_back(Where(d) + " is defined before at " + Where(*it->second));
        const std::string kind = KindOf(d.name);
        if (kind.empty())
            continue;
        if (auto [it, isNew] = byKindAndValue.emplace(std::make_pair(kind, d.value), &d); !isNew)
            faults.push_back(Where(d) + " is the " + kind + " " + std::to_string(d.value) + " of " +
                             Where(*it->second));
    }
    return faults;
}

// The headers' definitions; a definition whose value is no plain number goes to unreadable.
std::vector<IdDefinition> ReadHeaders(const std::filesystem::path& folder,
                                      std::vector<std::string>& unreadable)
{
    std::vector<std::filesystem::path> headers;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".h")
            headers.push_back(entry.path());
    std::sort(headers.begin(), headers.end());

    static const std::regex kAnyDefine(R"(^\s*#\s*define\b.*)");
    static const std::regex kDefine(R"(^\s*#\s*define\s+(\w+)\s+(\d+)\s*(//.*)?$)");
    std::vector<IdDefinition> definitions;
    for (const auto& path : headers)
    {
        std::ifstream in(path);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line)
            if (std::smatch m; std::regex_match(text, m, kDefine))
                definitions.push_back({path.filename().string(), line, m[1], std::stol(m[2])});
            else if (std::regex_match(text, kAnyDefine))
                unreadable.push_back(path.filename().string() + ":" + std::to_string(line) + " " + text);
    }
    return definitions;
}

std::string Lines(const std::vector<std::string>& faults)
{
    std::string all;
    for (const std::string& fault : faults)
        all += fault + "\n";
    return all;
}

TEST(IdHeaders, OneNamePerId)
{
    const auto folder = TestDataFolder("sprache").parent_path().parent_path() / "common" / "ids";
    std::vector<std::string> unreadable;
    const std::vector<IdDefinition> definitions = ReadHeaders(folder, unreadable);
    ASSERT_GT(definitions.size(), 1000u) << folder;
    EXPECT_EQ(Lines(unreadable), "");
    EXPECT_EQ(Lines(Faults(definitions)), "");
}

TEST(IdHeaders, FaultsOfPlantedDefinitions)
{
    const std::vector<IdDefinition> definitions = {
        {"A.h", 1, "IDS_ERROR", 8011},       {"A.h", 2, "ID_EDIT_ROOF", 33954},
        {"A.h", 3, "IDS_EDIT_ROOF", 33954},  {"A.h", 4, "IDC_NAME", 1000},
        {"B.h", 1, "IDC_CITY", 1000},        {"B.h", 2, "IDS_FEHLER", 8011},
        {"B.h", 3, "ID_EDIT_ROOF", 33954},   {"B.h", 4, "IDC_CURSOR_MAIN", 5412},
        {"B.h", 5, "IDC_CURSOR_CROSS", 5412}};
    EXPECT_EQ(Lines(Faults(definitions)),
              "B.h:2 IDS_FEHLER is the string 8011 of A.h:1 IDS_ERROR\n"
              "B.h:3 ID_EDIT_ROOF is defined before at A.h:2 ID_EDIT_ROOF\n"
              "B.h:3 ID_EDIT_ROOF is the command 33954 of A.h:2 ID_EDIT_ROOF\n"
              "B.h:5 IDC_CURSOR_CROSS is the cursor 5412 of B.h:4 IDC_CURSOR_MAIN\n");
}

} // namespace id_headers_test

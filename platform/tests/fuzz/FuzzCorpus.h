// Replays a kept fuzzing corpus in a test executable: every input (seeds, what the fuzzer found
// worth keeping, and every crash it found) runs through the same input function as the fuzzer's.
// The corpus of a target lies in the folder's tests/data/fuzz/<target>.
#pragma once

#include "platform/tests/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

inline void ReplayFuzzCorpus(const std::filesystem::path& folder,
                             bool (*input)(std::span<const std::uint8_t>))
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files)
    {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_TRUE(input(bytes));
    }
    EXPECT_FALSE(files.empty()) << "no corpus in " << folder.string();
}

// The corpus folder of a target of a source folder: FuzzCorpusFolder("core", "archive").
inline std::filesystem::path FuzzCorpusFolder(const char* folder, const char* target)
{
    return TestDataFolder(folder) / "fuzz" / target;
}

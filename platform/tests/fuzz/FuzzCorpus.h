// Replays a kept fuzzing corpus in a test executable: every input (seeds, what the fuzzer found
// worth keeping, and every crash it found) runs through the same input function as the fuzzer's.
// The corpus of a target lies in the folder's tests/data/fuzz/<target>.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

inline void ReplayFuzzCorpus(const std::string& folder, bool (*input)(std::span<const std::uint8_t>))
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
    EXPECT_FALSE(files.empty()) << "no corpus in " << folder;
}

// The corpus folder of a target of the test executable's folder.
#define TAM_FUZZ_CORPUS(target) (std::string(TAM_TEST_DATA) + "/fuzz/" target)

// What the fuzzing inputs share: a scratch folder of the process for the files they read and
// write, removed when the process ends.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

// The folder, made on first use; every file an input writes lies in it.
inline const std::string& FuzzFolder()
{
    static const std::string folder = []
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tamfuzzXXXXXX").string();
        std::string made = ::mkdtemp(pattern.data()) ? pattern : std::string(".");
        static const std::string removed = made;
        std::atexit(
            []
            {
                std::error_code ignored;
                std::filesystem::remove_all(removed, ignored);
            });
        return made;
    }();
    return folder;
}

// The bytes as the file of that name in the folder; its full path.
inline std::string PutFuzzFile(const char* name, std::span<const std::uint8_t> data)
{
    const std::string path = FuzzFolder() + "/" + name;
    if (std::FILE* pFile = std::fopen(path.c_str(), "wb"))
    {
        if (!data.empty())
            std::fwrite(data.data(), 1, data.size(), pFile);
        std::fclose(pFile);
    }
    return path;
}

// A fresh folder under the temporary folder for one test, removed with everything in it afterwards.
// It also serves as the user's configuration, data and state home, so that the program's registry,
// bare-named profiles, user folders and dumps land there.
#pragma once

#include "platform/base/String.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tamXXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
        for (std::size_t i = 0; i < kHomes.size(); ++i)
        {
            if (const char* old = std::getenv(kHomes[i]))
                m_oldHomes[i] = old;
            ::setenv(kHomes[i], m_path.c_str(), 1);
        }
    }
    ~ScratchFolder()
    {
        for (std::size_t i = 0; i < kHomes.size(); ++i)
        {
            if (m_oldHomes[i].empty())
                ::unsetenv(kHomes[i]);
            else
                ::setenv(kHomes[i], m_oldHomes[i].c_str(), 1);
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    CString operator/(const char* name) const { return CString(m_path + '/' + name); }
    const std::string& Path() const { return m_path; }

    // Creates a file (and its folders) with the given bytes.
    CString Put(const char* name, const std::string& bytes = {}) const
    {
        const std::filesystem::path file = std::filesystem::path(m_path) / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return CString(file.string());
    }
    std::string Get(const char* name) const
    {
        std::ifstream in(std::filesystem::path(m_path) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    static constexpr std::array<const char*, 3> kHomes = {"XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                          "XDG_STATE_HOME"};

    std::string m_path;
    std::array<std::string, 3> m_oldHomes;
};

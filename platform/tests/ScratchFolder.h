// A fresh folder under the temporary folder for one test, removed with everything in it afterwards.
// It also serves as the configuration home, so that the program's registry and bare-named profiles
// land there.
#pragma once

#include "platform/base/String.h"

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
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            m_oldConfigHome = old;
        ::setenv("XDG_CONFIG_HOME", m_path.c_str(), 1);
    }
    ~ScratchFolder()
    {
        if (m_oldConfigHome.empty())
            ::unsetenv("XDG_CONFIG_HOME");
        else
            ::setenv("XDG_CONFIG_HOME", m_oldConfigHome.c_str(), 1);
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
    std::string m_path;
    std::string m_oldConfigHome;
};

// A fresh folder for one test, removed with everything in it afterwards. It also serves as the
// configuration home, so that the program's registry and bare-named profiles land there.
#pragma once

#include "platform/base/String.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class CScratchFolder
{
public:
    CScratchFolder()
    {
        std::string strTemplate = (std::filesystem::temp_directory_path() / "tamXXXXXX").string();
        m_path = ::mkdtemp(strTemplate.data());
        if (const char* pszOld = std::getenv("XDG_CONFIG_HOME"))
            m_strOldConfig = pszOld;
        ::setenv("XDG_CONFIG_HOME", m_path.c_str(), 1);
    }
    ~CScratchFolder()
    {
        if (m_strOldConfig.empty())
            ::unsetenv("XDG_CONFIG_HOME");
        else
            ::setenv("XDG_CONFIG_HOME", m_strOldConfig.c_str(), 1);
        std::filesystem::remove_all(m_path);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    CString Path(const char* pszName) const { return CString((m_path / pszName).string()); }
    std::string Read(const char* pszName) const
    {
        std::ifstream file(m_path / pszName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    void Write(const char* pszName, const std::string& strText) const
    {
        std::ofstream(m_path / pszName, std::ios::binary) << strText;
    }

private:
    std::filesystem::path m_path;
    std::string m_strOldConfig;
};

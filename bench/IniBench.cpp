// Listing and querying large ini files and the registry file, which a user or an old installation
// may have grown to thousands of sections: both stay linear in the file.
#include "platform/base/IniDocument.h"
#include "platform/base/Profile.h"
#include "platform/base/Registry.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// A scratch folder that is also the configuration home, where the registry file lies.
class CBenchFolder
{
public:
    CBenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tambenchXXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
        ::setenv("XDG_CONFIG_HOME", m_path.c_str(), 1);
    }
    ~CBenchFolder() { std::filesystem::remove_all(m_path); }
    CBenchFolder(const CBenchFolder&) = delete;
    CBenchFolder& operator=(const CBenchFolder&) = delete;

    std::string Put(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path file = std::filesystem::path(m_path) / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

private:
    std::string m_path;
};

// Sections of registry keys, one value each: about 14 bytes a section for the profile, as the
// files that grew in use are.
std::string Sections(int nCount, const std::string& prefix, const std::string& entry)
{
    std::string text;
    for (int i = 0; i < nCount; ++i)
        text += "[" + prefix + std::to_string(i) + "]\r\n" + entry + "\r\n";
    return text;
}

void ListProfileSections(benchmark::State& state)
{
    const CBenchFolder folder;
    const int nSections = static_cast<int>(state.range(0));
    const std::string path = folder.Put("Liste.ini", Sections(nSections, "S", "x=1"));
    std::vector<char> buffer(static_cast<std::size_t>(nSections) * 8 + 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetPrivateProfileString(nullptr, nullptr, "", buffer.data(),
                                                         static_cast<DWORD>(buffer.size()), path.c_str()));
    state.SetComplexityN(nSections);
}
BENCHMARK(ListProfileSections)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

void QueryRegistry(benchmark::State& state)
{
    const CBenchFolder folder;
    const int nSections = static_cast<int>(state.range(0));
    folder.Put(
        std::string(program_invocation_short_name) + "/registry.ini",
        Sections(nSections, "HKEY_CURRENT_USER\\Software\\Kormo\\Tamrol\\Schluessel", "Wert=\"Text\""));
    const std::string key = "Software\\Kormo\\Tamrol\\Schluessel" + std::to_string(nSections / 2);
    for (auto _ : state)
    {
        HKEY hKey = nullptr;
        char value[16];
        DWORD cbValue = sizeof value;
        RegOpenKeyEx(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &hKey);
        RegQueryValueEx(hKey, "Wert", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &cbValue);
        RegCloseKey(hKey);
    }
    state.SetComplexityN(nSections);
}
BENCHMARK(QueryRegistry)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();
} // namespace

/*
 * Loads shared objects from the program folder under Windows-style names and keeps one counted
 * record for each loaded file. LoadLibrary reduces the name to a base name, finds the file, checks
 * its headers and only then opens it and asks it for its resource table. The handle given out is
 * the address of the record, which the other calls use to reach the symbols or the table. The
 * current resource handle is a plain pointer to such a record; setting it adds no load.
 */
#include "platform/res/Library.h"

#include "platform/res/ResourceTable.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

struct HINSTANCE__
{
    void* dl = nullptr;
    const TamResourceTable* table = nullptr;
    std::string path;
    int loads = 0;
};

namespace
{

// Keyed by the path found on disk, so different spellings of a name share one record. A std::map
// leaves its elements in place when others come or go, which keeps handles valid until their own
// record is erased.
std::map<std::string, HINSTANCE__>& LoadedLibraries()
{
    static std::map<std::string, HINSTANCE__> libraries;
    return libraries;
}

HINSTANCE g_resourceHandle = nullptr;

bool EqualNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y));
                                              });
}

// The base name of an acceptable library name ("SpracheE.DLL" -> "SpracheE"); empty when refused.
std::string LibraryBaseName(const std::string& name)
{
    std::string base = name;
    // The name must be longer than the extension, so a bare ".dll" keeps its dot and fails the
    // character test below.
    if (base.size() > 4 && EqualNoCase(base.substr(base.size() - 4), ".dll"))
        base.resize(base.size() - 4);
    if (base.empty() ||
        !std::all_of(base.begin(), base.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }))
        return {};
    const std::string language = "sprache";
    // "SpracheE" passes and "Sprache1" or "Sprache_E" is refused; "Sprache" alone also passes,
    // because all_of is true for an empty suffix.
    if (base.size() >= language.size() && EqualNoCase(base.substr(0, language.size()), language) &&
        !std::all_of(base.begin() + static_cast<long>(language.size()), base.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return {};
    return base;
}

} // namespace

bool AfxIsWholeSharedObject(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    Elf64_Ehdr header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header))
        return false;
    file.seekg(0, std::ios::end);
    const auto nSize = static_cast<std::uint64_t>(file.tellg());
    // Comparing with the remainder avoids a sum that could wrap. In a file of 1000 bytes, offset
    // 900 with length 200 fails, since only 100 bytes remain.
    const auto Within = [nSize](std::uint64_t nOffset, std::uint64_t nLength)
    { return nOffset <= nSize && nLength <= nSize - nOffset; };
    // The entry size must match exactly because the loop below reads the program headers as
    // consecutive Elf64_Phdr records. A section table is optional, so it is checked only when its
    // offset is not 0.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_type != ET_DYN || header.e_phentsize != sizeof(Elf64_Phdr) ||
        !Within(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr)) ||
        (header.e_shoff != 0 && !Within(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize)))
        return false;
    file.seekg(static_cast<std::streamoff>(header.e_phoff));
    for (unsigned i = 0; i < header.e_phnum; ++i)
    {
        Elf64_Phdr segment{};
        if (!file.read(reinterpret_cast<char*>(&segment), sizeof segment) ||
            !Within(segment.p_offset, segment.p_filesz))
            return false;
    }
    return true;
}

namespace
{
// The installed file for a base name, matched without regard to letter case.
std::string FindInstalled(const std::string& base)
{
    namespace fs = std::filesystem;
    const std::string wanted = base + ".so";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(AfxGetProgramFolder(), error))
        if (EqualNoCase(entry.path().filename().string(), wanted) && entry.is_regular_file(error))
            return entry.path().string();
    return {};
}

} // namespace

const char* AfxGetProgramFolder()
{
    // Worked out on the first call and kept until the program ends, so the returned pointer stays
    // valid. If the link cannot be read, the folder is ".".
    static const std::string folder = []
    {
        std::error_code error;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::string(".") : exe.parent_path().string();
    }();
    return folder.c_str();
}

HMODULE LoadLibrary(LPCTSTR lpszLibFileName)
{
    if (lpszLibFileName == nullptr)
        return nullptr;
    const std::string base = LibraryBaseName(lpszLibFileName);
    const std::string path = base.empty() ? std::string() : FindInstalled(base);
    if (path.empty())
        return nullptr;
    auto& libraries = LoadedLibraries();
    const auto loaded = libraries.find(path);
    if (loaded != libraries.end())
    {
        ++loaded->second.loads;
        return &loaded->second;
    }
    if (!AfxIsWholeSharedObject(path))
        return nullptr;
    void* dl = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (dl == nullptr)
        return nullptr;
    HINSTANCE__ library{dl, nullptr, path, 1};
    // A library without this symbol, or with a table of another format version, still loads; its
    // table stays null, so resource lookups in it find nothing while GetProcAddress works.
    if (const auto entry = reinterpret_cast<TamGetResourceTableProc>(dlsym(dl, kTamResourceTableSymbol)))
    {
        const TamResourceTable* table = entry();
        if (table != nullptr && table->formatVersion == kTamResourceFormatVersion)
            library.table = table;
    }
    return &libraries.emplace(path, library).first->second;
}

BOOL FreeLibrary(HMODULE hModule)
{
    auto& libraries = LoadedLibraries();
    // The handle is compared with the records' addresses and not dereferenced, so an unknown value
    // can be answered with FALSE.
    const auto found = std::find_if(libraries.begin(), libraries.end(),
                                    [&](const auto& entry) { return &entry.second == hModule; });
    if (hModule == nullptr || found == libraries.end())
        return FALSE;
    if (--found->second.loads == 0)
    {
        // The record is about to go, so the resource handle must not keep pointing at it. Resource
        // entries and spans taken from the library end with it too.
        if (g_resourceHandle == hModule)
            g_resourceHandle = nullptr;
        dlclose(found->second.dl);
        libraries.erase(found);
    }
    return TRUE;
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpszProcName)
{
    if (hModule == nullptr || lpszProcName == nullptr)
        return nullptr;
    return reinterpret_cast<FARPROC>(dlsym(hModule->dl, lpszProcName));
}

HINSTANCE AfxGetResourceHandle()
{
    return g_resourceHandle;
}

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
    g_resourceHandle = hInstResource;
}

const TamResourceTable* AfxGetResourceTable(HINSTANCE hInst)
{
    return hInst != nullptr ? hInst->table : nullptr;
}

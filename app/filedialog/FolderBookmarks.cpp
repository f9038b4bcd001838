#include "app/filedialog/FolderBookmarks.h"

#include "app/start/FileHelpers.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
constexpr const char* kScheme = "file://";

// Tests plain ASCII ranges, so the result does not depend on the locale. A space is not plain,
// which lets Decode cut off the label at the first one.
bool IsPlain(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '-' || c == '_' || c == '.' || c == '~';
}

std::string Encode(const CString& folder)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = kScheme;
    for (int i = 0; i < folder.GetLength(); ++i)
    {
        // The cast keeps bytes above 127 positive for the table index: 0x20 becomes "%20" and 0xC3
        // becomes "%C3".
        const auto c = static_cast<unsigned char>(folder[i]);
        if (IsPlain(c))
            address += static_cast<char>(c);
        else
            address += {'%', kHex[c >> 4], kHex[c & 0xF]};
    }
    return address;
}

// The folder of a bookmark line; empty for a line that names no local folder.
CString Decode(const std::string& line)
{
    const std::string address = line.substr(0, line.find(' '));
    // rfind from position 0 can match only at the start, so this is a prefix test.
    if (address.rfind(kScheme, 0) != 0)
        return CString();
    std::string folder;
    for (std::size_t i = std::char_traits<char>::length(kScheme); i < address.size(); ++i)
    {
        // A percent sign without two hex digits after it is kept as it stands.
        if (address[i] == '%' && i + 2 < address.size() &&
            std::isxdigit(static_cast<unsigned char>(address[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(address[i + 2])))
        {
            folder += static_cast<char>(std::strtol(address.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        }
        else
            folder += address[i];
    }
    return CString(folder);
}

// A folder compared without its closing separator.
CString Normalised(CString folder)
{
    // The length test keeps the root "/" from shrinking to nothing.
    while (folder.GetLength() > 1 && EndsWithSeparator(folder))
        folder = folder.Left(folder.GetLength() - 1);
    folder.Replace('\\', '/');
    return folder;
}
} // namespace

CString CFolderBookmarks::DefaultFile()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_CONFIG_HOME counts as unset.
    const std::string base = config && *config ? config : std::string(home ? home : "") + "/.config";
    return CString(base + "/gtk-3.0/bookmarks");
}

std::vector<CString> CFolderBookmarks::Folders() const
{
    std::vector<CString> folders;
    // A file that cannot be opened yields no lines and so an empty list.
    std::ifstream in(static_cast<LPCTSTR>(m_File));
    for (std::string line; std::getline(in, line);)
        if (const CString folder = Decode(line); !folder.IsEmpty())
            folders.push_back(folder);
    return folders;
}

bool CFolderBookmarks::Contains(const CString& folder) const
{
    const CString wanted = Normalised(folder);
    for (const CString& bookmarked : Folders())
        if (Normalised(bookmarked) == wanted)
            return true;
    return false;
}

bool CFolderBookmarks::Add(const CString& folder, const CString& label)
{
    // A folder that is already there counts as success, and its old label stays.
    if (Contains(folder))
        return true;
    std::string content;
    {
        std::ifstream in(static_cast<LPCTSTR>(m_File), std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Without this the new address would run on from an unfinished last line.
    if (!content.empty() && content.back() != '\n')
        content += '\n';
    content += Encode(Normalised(folder));
    if (!label.IsEmpty())
        content += ' ' + std::string(label);
    content += '\n';

    const int slash = m_File.ReverseFind('/');
    if (slash > 0)
        CreateFolderChain(m_File.Left(slash + 1));
    // Written beside the file and renamed over it, so that a failed write loses no bookmark.
    const std::string temporary = std::string(m_File) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // flush brings buffered write errors to light while the old file is still untouched; the
        // block closes the stream before the rename.
        if (!(out << content).flush())
            return false;
    }
    return std::rename(temporary.c_str(), m_File) == 0;
}

/*
 * Parses an ini file into a list of lines, answers lookups on that list and writes it back. Load
 * turns each line into a Line that holds its raw text beside the parsed name and value. Lookups
 * use the parsed fields while Save writes the raw text, so a changed entry is built anew through
 * ParseLine to keep the two in step. FindSection goes through a map from case-folded name to
 * header index, built on demand; code that adds or removes lines has to shift that map or discard
 * it.
 */
#include "platform/base/IniDocument.h"

#include "platform/base/Path.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>
#include <utility>

namespace
{
constexpr LPCTSTR kBlanks = " \t";

bool SameName(const CString& strName, LPCTSTR lpszName)
{
    return strName.CompareNoCase(lpszName) == 0;
}

// What two names have in common when SameName takes them for one: their letters in one case, up to
// a byte 0.
std::string NameKey(LPCTSTR lpszName)
{
    std::string key;
    for (const char* p = lpszName ? lpszName : ""; *p; ++p)
        key += static_cast<char>(AfxToLower1252(static_cast<BYTE>(*p)));
    return key;
}

bool WriteAll(int fd, const std::string& data)
{
    std::size_t nDone = 0;
    while (nDone < data.size())
    {
        // write may take fewer bytes than it was offered, so the loop goes on from where it
        // stopped.
        const ssize_t n = ::write(fd, data.data() + nDone, data.size() - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        nDone += static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside strTarget, created with the usual permissions (0666 less the umask).
int CreateTemporaryBeside(const std::string& strTarget, std::string& strTemp)
{
    static std::atomic<unsigned> nCounter{0};
    for (int nTry = 0; nTry < 100; ++nTry)
    {
        strTemp = strTarget + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(nCounter++);
        // O_EXCL refuses a name that is already there, and the next count is then tried. Any other
        // failure is returned at once, with no further names tried.
        const int fd = ::open(strTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}
} // namespace

bool HoldsLineBreak(LPCTSTR lpsz)
{
    return lpsz && std::strpbrk(lpsz, "\r\n") != nullptr;
}

CIniDocument::LoadResult CIniDocument::Load(LPCTSTR lpszName)
{
    const CString strPath = AfxResolvePath(lpszName);
    const LPCTSTR lpszPath = strPath;
    // Cleared before the open, so a missing or unreadable file leaves the document empty.
    m_lines.clear();
    ForgetSectionHeaders();
    std::FILE* pFile = std::fopen(lpszPath, "rb");
    if (!pFile)
        return errno == ENOENT ? LoadResult::missing : LoadResult::unreadable;
    std::string data;
    char buffer[16384];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pFile)) > 0)
        data.append(buffer, n);
    // fread gives 0 both at the end and on an error; without this test a partly read file would
    // pass for a whole one.
    const bool bFailed = std::ferror(pFile) != 0;
    std::fclose(pFile);
    if (bFailed)
        return LoadResult::unreadable;

    // A last line without "\n" still counts, and a final "\n" adds no empty line: "a\r\nb" and
    // "a\r\nb\r\n" both give the lines a and b.
    std::size_t nStart = 0;
    while (nStart < data.size())
    {
        std::size_t nEnd = data.find('\n', nStart);
        if (nEnd == std::string::npos)
            nEnd = data.size();
        std::size_t nTextEnd = nEnd;
        if (nTextEnd > nStart && data[nTextEnd - 1] == '\r')
            --nTextEnd;
        m_lines.push_back(ParseLine(CString(std::string_view(data).substr(nStart, nTextEnd - nStart))));
        nStart = nEnd + 1;
    }
    return LoadResult::read;
}

BOOL CIniDocument::Save(LPCTSTR lpszName) const
{
    const CString strPath = AfxResolvePath(lpszName);
    const LPCTSTR lpszPath = strPath;
    std::string data;
    for (const Line& line : m_lines)
    {
        data += line.strText.str();
        data += "\r\n";
    }

    // Replace what a link points to, not the link.
    std::string strTarget(lpszPath);
    if (char* pszReal = ::realpath(lpszPath, nullptr))
    {
        strTarget = pszReal;
        std::free(pszReal);
    }
    struct stat old = {};
    const bool bExisted = ::stat(strTarget.c_str(), &old) == 0;

    std::string strTemp;
    // In the target's own folder, because rename cannot move a file to another file system.
    const int fd = CreateTemporaryBeside(strTarget, strTemp);
    if (fd < 0)
        return FALSE;
    // An existing file's mode bits are carried over, since the rename puts a new file in its
    // place. The sync comes before the rename, so that the name is not switched to data still
    // waiting to be written.
    bool bOk =
        WriteAll(fd, data) && (!bExisted || ::fchmod(fd, old.st_mode & 07777) == 0) && ::fsync(fd) == 0;
    // close stands first in the condition so that it runs even when an earlier step failed.
    bOk = ::close(fd) == 0 && bOk;
    bOk = bOk && ::rename(strTemp.c_str(), strTarget.c_str()) == 0;
    if (!bOk)
        ::unlink(strTemp.c_str());
    return bOk;
}

// Tests the first non-blank character before looking for '=', so ";a=b" stays a comment and "[a=b"
// without a bracket at its end is no entry. The last ']' closes a header and text behind it is
// ignored: "[ a ] x" names section "a". The first '=' splits an entry: "k = a=b" gives name "k"
// and value "a=b". Whatever the kind, strText keeps the line untrimmed for Save.
CIniDocument::Line CIniDocument::ParseLine(CString strText)
{
    Line line;
    line.strText = strText;
    CString strTrimmed = strText;
    strTrimmed.Trim(kBlanks);
    if (strTrimmed.IsEmpty() || strTrimmed[0] == ';')
        return line;
    if (strTrimmed[0] == '[')
    {
        const int nClose = strTrimmed.ReverseFind(']');
        if (nClose > 0)
        {
            line.kind = Line::Kind::section;
            line.strName = strTrimmed.Mid(1, nClose - 1);
            line.strName.Trim(kBlanks);
        }
        return line;
    }
    const int nEquals = strTrimmed.Find('=');
    if (nEquals < 0)
        return line;
    line.kind = Line::Kind::entry;
    line.strName = strTrimmed.Left(nEquals);
    line.strName.TrimRight(kBlanks);
    line.strValue = strTrimmed.Mid(nEquals + 1);
    line.strValue.TrimLeft(kBlanks);
    return line;
}

CIniDocument::Line CIniDocument::MakeEntry(const CString& strKey, LPCTSTR lpszValue)
{
    return ParseLine(strKey + "=" + lpszValue);
}

// Even this const lookup may fill the map, so threads sharing a document must exclude each other
// for reading too. emplace leaves a name already entered alone, which makes the first of two equal
// headers count.
CIniDocument::Index CIniDocument::FindSection(LPCTSTR lpszSection) const
{
    if (!m_bSectionHeadersKnown)
    {
        m_sectionHeaders.clear();
        for (Index i = 0; i < m_lines.size(); ++i)
            if (m_lines[i].kind == Line::Kind::section)
                m_sectionHeaders.emplace(NameKey(m_lines[i].strName), i);
        m_bSectionHeadersKnown = true;
    }
    const auto found = m_sectionHeaders.find(NameKey(lpszSection));
    return found != m_sectionHeaders.end() ? found->second : npos;
}

void CIniDocument::ForgetSectionHeaders()
{
    m_bSectionHeadersKnown = false;
}

// Headers at 0, 5 and 9 stand at 0, 6 and 10 after a line is inserted at 5: a header at nFrom
// itself moves too.
void CIniDocument::ShiftSectionHeaders(Index nFrom, int nBy)
{
    if (!m_bSectionHeadersKnown)
        return;
    for (auto& header : m_sectionHeaders)
        if (header.second >= nFrom)
            header.second = static_cast<Index>(static_cast<std::ptrdiff_t>(header.second) + nBy);
}

void CIniDocument::InsertLine(Index nAt, Line line)
{
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(nAt), std::move(line));
    // Done before the new line is entered in the map, or a new header would be shifted along with
    // those behind it.
    ShiftSectionHeaders(nAt, 1);
    const Line& inserted = m_lines[nAt];
    if (m_bSectionHeadersKnown && inserted.kind == Line::Kind::section)
    {
        // Of two headers of one name the first counts.
        const auto [it, bNew] = m_sectionHeaders.try_emplace(NameKey(inserted.strName), nAt);
        if (!bNew && nAt < it->second)
            it->second = nAt;
    }
}

CIniDocument::Index CIniDocument::SectionEnd(Index nHeader) const
{
    Index i = nHeader + 1;
    while (i < m_lines.size() && m_lines[i].kind != Line::Kind::section)
        ++i;
    return i;
}

CIniDocument::Index CIniDocument::FindKey(Index nHeader, LPCTSTR lpszKey) const
{
    // The search stops at the next header of whatever name, so keys under a second header of the
    // same section are not found.
    const Index nEnd = SectionEnd(nHeader);
    for (Index i = nHeader + 1; i < nEnd; ++i)
        if (m_lines[i].kind == Line::Kind::entry && SameName(m_lines[i].strName, lpszKey))
            return i;
    return npos;
}

// The pointer leads into m_lines and holds only until the document is changed or loaded again.
const CString* CIniDocument::FindValue(LPCTSTR lpszSection, LPCTSTR lpszKey) const
{
    const Index nHeader = FindSection(lpszSection);
    if (nHeader == npos)
        return nullptr;
    const Index nKey = FindKey(nHeader, lpszKey);
    return nKey == npos ? nullptr : &m_lines[nKey].strValue;
}

BOOL CIniDocument::HasSection(LPCTSTR lpszSection) const
{
    return FindSection(lpszSection) != npos;
}

std::vector<CString> CIniDocument::GetSectionNames() const
{
    std::vector<CString> names;
    // Holds folded names, while the list returned keeps the spelling that came first.
    std::unordered_set<std::string> seen;
    for (const Line& line : m_lines)
        if (line.kind == Line::Kind::section && seen.insert(NameKey(line.strName)).second)
            names.push_back(line.strName);
    return names;
}

std::vector<CString> CIniDocument::GetKeyNames(LPCTSTR lpszSection) const
{
    std::vector<CString> names;
    const Index nHeader = FindSection(lpszSection);
    if (nHeader == npos)
        return names;
    std::unordered_set<std::string> seen;
    const Index nEnd = SectionEnd(nHeader);
    for (Index i = nHeader + 1; i < nEnd; ++i)
        if (m_lines[i].kind == Line::Kind::entry && seen.insert(NameKey(m_lines[i].strName)).second)
            names.push_back(m_lines[i].strName);
    return names;
}

void CIniDocument::SetValue(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszValue)
{
    Index nHeader = FindSection(lpszSection);
    if (nHeader == npos)
    {
        AddSection(lpszSection);
        // AddSection appends at the very end, so the new header is the last line.
        nHeader = m_lines.size() - 1;
    }
    const Index nKey = FindKey(nHeader, lpszKey);
    if (nKey != npos)
    {
        // The line is rebuilt without blanks around '=': "Key = 1" set to 2 becomes "Key=2".
        m_lines[nKey] = MakeEntry(m_lines[nKey].strName, lpszValue);
        return;
    }
    // Goes behind the last entry, not to the section's end, so blank lines and comments before the
    // next header stay below it. With the header at 3, entries at 4 and 6 and a blank at 7, the
    // key goes in at 7. A section without entries gets it right under its header.
    Index nInsert = nHeader + 1;
    const Index nEnd = SectionEnd(nHeader);
    for (Index i = nHeader + 1; i < nEnd; ++i)
        if (m_lines[i].kind == Line::Kind::entry)
            nInsert = i + 1;
    InsertLine(nInsert, MakeEntry(lpszKey, lpszValue));
}

void CIniDocument::AddSection(LPCTSTR lpszSection)
{
    if (!HasSection(lpszSection))
        InsertLine(m_lines.size(), ParseLine(CString("[") + lpszSection + "]"));
}

BOOL CIniDocument::DeleteKey(LPCTSTR lpszSection, LPCTSTR lpszKey)
{
    const Index nHeader = FindSection(lpszSection);
    const Index nKey = nHeader == npos ? npos : FindKey(nHeader, lpszKey);
    if (nKey == npos)
        return FALSE;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(nKey));
    // The erased line was an entry, so no header stood at nKey itself; those behind it move up by
    // one.
    ShiftSectionHeaders(nKey, -1);
    return TRUE;
}

BOOL CIniDocument::DeleteSection(LPCTSTR lpszSection)
{
    const Index nHeader = FindSection(lpszSection);
    if (nHeader == npos)
        return FALSE;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(nHeader),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(nHeader)));
    // Discarded, not shifted: a later header of the same name, left out of the map until now, may
    // have become the first.
    ForgetSectionHeaders();
    return TRUE;
}

CString CIniDocument::Unquote(const CString& strRaw)
{
    const int n = strRaw.GetLength();
    // The length test keeps a lone quote from matching itself as both ends. Only one pair goes:
    // '"a"' in single quotes gives "a" with its double quotes, and two quotes alone give an empty
    // string.
    if (n >= 2 && (strRaw[0] == '"' || strRaw[0] == '\'') && strRaw[n - 1] == strRaw[0])
        return strRaw.Mid(1, n - 2);
    return strRaw;
}

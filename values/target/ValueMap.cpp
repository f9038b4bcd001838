/*
 * Keeps the value pointers of a dialog in registration order and streams the values through one
 * archive layout, whether the bytes end on disk or in memory. Save and Load move a finished byte
 * string to and from the disk, so the archive works on a memory file there, and a snapshot keeps
 * the same bytes in its own string. Reading pairs stored values with entries by position, so a map
 * must hold values of the same classes in the same order as when it was written. The end of a
 * dialog is passed on to the owner, and an exception on confirming becomes an answer that keeps
 * the dialog open.
 */
#include "values/target/ValueMap.h"

#include "core/SwallowExceptions.h"
#include "core/TamArchive.h"
#include "platform/base/File.h"
#include "sprache/common/ids/MessageIds.h"
#include "values/ValueArchive.h"
#include "values/numbers/NumberText.h"
#include "values/target/DialogTarget.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

#include <cstdio>

namespace
{
constexpr int kBufferSize = 4096;

// The header texts of the value file around the path and the entry count.
const char* const kHeader = "::HEADER\n";
const char* const kHeaderEnd = "::EHEADER\n";
const char* const kData = "::DATA\n";

// Value files hold their values in the object form whatever file is being read around them.
class CObjectFormVersion
{
public:
    CObjectFormVersion() : m_nBefore(GetProjektVersion())
    {
        // A version that is already high enough is left alone; an older one is raised so that the
        // values are read in the object form.
        if (m_nBefore < kTypedValueObjectVersion)
            SetProjektVersion(kTypedValueObjectVersion);
    }
    // Also runs while an exception unwinds, so a failed read does not leave the raised version to
    // the file being read around this one.
    ~CObjectFormVersion() { SetProjektVersion(m_nBefore); }
    CObjectFormVersion(const CObjectFormVersion&) = delete;
    CObjectFormVersion& operator=(const CObjectFormVersion&) = delete;

private:
    LONG m_nBefore;
};

void WriteText(CArchive& ar, const char* pszText)
{
    String text;
    // Assigned through String itself, unlike the count in Write, which goes straight into m_Text
    // and so stays unset.
    text = CString(pszText);
    ar << text;
}

CString ReadText(CArchive& ar)
{
    String text;
    ar >> text;
    return text.GetString();
}

// The value with the writer of its class; a value of another class writes nothing.
void WriteValue(CArchive& ar, const CBasisWert& wert)
{
    if (wert.IsInt())
        ar << static_cast<const Int&>(wert);
    else if (wert.IsString())
        ar << static_cast<const String&>(wert);
    else if (wert.IsDouble())
        ar << static_cast<const Double&>(wert);
    else if (wert.IsWinkel())
        ar << static_cast<const Winkel&>(wert);
    else if (wert.IsZahl())
        ar << static_cast<const Zahl&>(wert);
}

void ReadValue(CArchive& ar, CBasisWert& wert)
{
    // The file gives no choice of class here: the value being filled decides the branch. The tests
    // must stay in step with WriteValue, or the bytes of one class would be read as another and
    // all later entries would be shifted.
    if (wert.IsInt())
        ar >> static_cast<Int&>(wert);
    else if (wert.IsString())
        ar >> static_cast<String&>(wert);
    else if (wert.IsDouble())
        ar >> static_cast<Double&>(wert);
    else if (wert.IsWinkel())
        ar >> static_cast<Winkel&>(wert);
    else if (wert.IsZahl())
        ar >> static_cast<Zahl&>(wert);
}

// Value files are opened as the named file itself, never a file that a symbolic link in its place
// points to.
BOOL WriteWholeFile(const CString& strPath, const std::string& bytes)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::modeNoFollow))
        return FALSE;
    return SwallowExceptions(
        [&]
        {
            file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
            // Closed inside the guarded call, so that an error raised by closing also counts as a
            // failed write.
            file.Close();
        });
}

BOOL ReadWholeFile(const CString& strPath, std::string& bytes)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::modeNoFollow))
        return FALSE;
    return SwallowExceptions(
        [&]
        {
            char buffer[kBufferSize];
            // A read of 0 bytes ends the loop. After an exception the string may hold part of the
            // file, which Load then drops.
            while (const UINT n = file.Read(buffer, sizeof buffer))
                bytes.append(buffer, n);
        });
}

CMemFile MemoryFileOf(const std::string& bytes)
{
    return CMemFile(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
}
} // namespace

CValueMap::CValueMap(CDialogTarget* pOwner) : m_pOwner(pOwner) {}

BOOL CValueMap::Add(int nId, CBasisWert* pWert)
{
    // Duplicate ids are accepted: a second entry with the same id keeps its own place in the value
    // file, while FindId finds the first.
    m_entries.push_back({nId, pWert});
    return TRUE;
}

BOOL CValueMap::Append(const CValueMap& other)
{
    // Copied first: the other may be this map.
    const std::vector<_ValueEntry> entries = other.m_entries;
    m_entries.insert(m_entries.end(), entries.begin(), entries.end());
    return TRUE;
}

CValueMap& CValueMap::operator=(const CValueMap& other)
{
    // The owner is not taken over: entries may come from another map, but commands and the end of
    // the dialog still go to this map's own owner.
    if (&other != this && !other.m_entries.empty())
        m_entries = other.m_entries;
    return *this;
}

void CValueMap::ReplaceValue(const CBasisWert* pOld, CBasisWert* pNew)
{
    for (_ValueEntry& entry : m_entries)
        if (entry.m_pWert == pOld)
        {
            entry.m_pWert = pNew;
            return;
        }
}

int CValueMap::FindId(int nId) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_entries[static_cast<std::size_t>(i)].m_nId == nId)
            return i;
    return -1;
}

int CValueMap::GetId(const CBasisWert* pWert) const
{
    for (const _ValueEntry& entry : m_entries)
        if (entry.m_pWert == pWert)
            return entry.m_nId;
    return 0;
}

int CValueMap::FindValue(const CBasisWert* pWert) const
{
    for (const _ValueEntry& entry : m_entries)
        if (entry.m_pWert == pWert)
            return FindId(entry.m_nId);
    return -1;
}

CBasisWert* CValueMap::GetValue(int nIndex) const
{
    // An index outside the entries raises std::out_of_range. That includes the -1 of a failed
    // FindId, which becomes a huge unsigned number.
    return m_entries.at(static_cast<std::size_t>(nIndex)).m_pWert;
}

int CValueMap::GetIdAt(int nIndex) const
{
    return m_entries.at(static_cast<std::size_t>(nIndex)).m_nId;
}

int CValueMap::CheckCommand(UINT nID) const
{
    CDialogTarget* pOwner = m_pOwner;
    return pOwner ? pOwner->OnDialogButton(nID) : 0;
}

int CValueMap::EndData(UINT nCBID, void* uData)
{
    CDialogTarget* pOwner = m_pOwner;
    if (!pOwner)
        return 0;
    int nResult = 0;
    try
    {
        nResult = pOwner->EndData(nCBID, uData);
    }
    catch (CException* e)
    {
        // A failed OK is no OK: the user hears why and the dialog stays with the entries.
        char szText[512] = {};
        if (!e->GetErrorMessage(szText, sizeof szText) || !szText[0])
            std::snprintf(szText, sizeof szText, "%s", static_cast<LPCTSTR>(LoadLanguageString(IDS_ERROR)));
        // The text was copied into szText beforehand, so it can still be reported once the
        // exception object is gone.
        e->Delete();
        CDialogUmgebung::Get().ReportFault(szText);
        return kEndDataFailed;
    }
    catch (...)
    {
        CDialogUmgebung::Get().ReportFault(LoadLanguageString(IDS_ERROR));
        return kEndDataFailed;
    }
    if (nResult != 0)
        return nResult;
    // Reached for the answer 0 alone; after a refusal or a failure the owner still counts as being
    // in the dialog.
    pOwner->m_bInDialog = FALSE;
    return 0;
}

BOOL CValueMap::RollBack(UINT nCBID, void* uData)
{
    CDialogTarget* pOwner = m_pOwner;
    // The owner may drop this map during the call, so no member may be touched after it.
    return pOwner ? pOwner->RollBackAndClose(nCBID, uData) : FALSE;
}

BOOL CValueMap::Save(const CString& strPath)
{
    CMemFile file;
    // The whole content is built in memory first. If a value cannot be written, the file on disk
    // has not been opened yet and keeps its old content.
    return Write(file, strPath) && WriteWholeFile(strPath, file.GetData());
}

BOOL CValueMap::Load(const CString& strPath)
{
    std::string bytes;
    if (!ReadWholeFile(strPath, bytes))
        return FALSE;
    CMemFile file = MemoryFileOf(bytes);
    return Read(file);
}

BOOL CValueMap::Write(CFile& file, const CString& strPath)
{
    BOOL bDone = FALSE;
    SwallowExceptions(
        [&]
        {
            CTamArchive ar(&file, CArchive::store, kBufferSize);
            WriteText(ar, kHeader);
            WriteText(ar, strPath + "\n");
            // The count alone stays unset.
            String count;
            count.m_Text.Format("%d\n", GetCount());
            ar << count;
            WriteText(ar, kHeaderEnd);
            WriteText(ar, kData);
            for (const _ValueEntry& entry : m_entries)
            {
                ar << static_cast<LONG>(entry.m_nId);
                WriteValue(ar, *entry.m_pWert);
                ar.Flush();
            }
            // Closing can still raise an error, so the success mark is set after it.
            ar.Close();
            bDone = TRUE;
        });
    return bDone;
}

BOOL CValueMap::Read(CFile& file)
{
    BOOL bDone = FALSE;
    SwallowExceptions(
        [&]
        {
            // Declared before the archive and therefore destroyed after it: the raised version
            // holds for the whole read.
            const CObjectFormVersion version;
            CTamArchive ar(&file, CArchive::load, kBufferSize);
            // The five header texts are read in the order in which Write stores them. The third,
            // the count, is used; the others just move the archive forward to the first entry.
            ReadText(ar);
            ReadText(ar);
            CString strCount = ReadText(ar);
            const int nCount = TextToInt(strCount);
            ReadText(ar);
            ReadText(ar);
            // The smaller count decides: with 5 stored entries and 3 in the map, the first 3 are
            // read. A count of 0 or less fills nothing.
            for (int i = 0; i < nCount && i < GetCount(); ++i)
            {
                _ValueEntry& entry = m_entries[static_cast<std::size_t>(i)];
                LONG nId = 0;
                ar >> nId;
                // The stored id replaces the registered one; the position alone ties the value to
                // its entry.
                entry.m_nId = nId;
                ReadValue(ar, *entry.m_pWert);
            }
            ar.Close();
            bDone = TRUE;
        });
    return bDone;
}

BOOL CValueSnapshot::Take(CValueMap& map)
{
    CMemFile file;
    // Read skips the path text, so a snapshot needs no name.
    if (!map.Write(file, CString()))
        return FALSE;
    // Replaced after a complete write only, so a failed Take leaves an earlier snapshot as it was.
    m_bytes = file.GetData();
    return TRUE;
}

BOOL CValueSnapshot::Restore(CValueMap& map) const
{
    CMemFile file = MemoryFileOf(m_bytes);
    return map.Read(file);
}

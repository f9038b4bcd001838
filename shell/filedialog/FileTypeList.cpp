/*
 * Splits language strings into descriptions and patterns, and derives from a type's pattern the
 * extension that completes a name.
 */
#include "shell/filedialog/FileTypeList.h"
#include "sprache/common/ids/FileDialogIds.h"

CFileTypeList::CFileTypeList(const std::vector<UINT>& typeIds, bool bKeepAllFiles,
                             const StringSource& loadString)
    : m_bKeepAllFiles(bKeepAllFiles)
{
    auto split = [](const CString& text)
    {
        const int lineFeed = text.Find('\n');
        return lineFeed < 0 ? std::make_pair(text, CString())
                            : std::make_pair(text.Left(lineFeed), text.Mid(lineFeed + 1));
    };
    for (UINT nId : typeIds)
    {
        // Only noted here and inserted in front after the loop, so "All Files" appears once even
        // if the ids name it twice or in the middle.
        if (nId == IDS_TYPE_ALL_FILES)
            m_bKeepAllFiles = true;
        else
            m_Types.push_back(split(loadString(nId)));
    }
    if (m_bKeepAllFiles)
        m_Types.insert(m_Types.begin(), split(loadString(IDS_TYPE_ALL_FILES)));
}

CString CFileTypeList::DefaultExtension(int nType) const
{
    if (nType == 1 && m_bKeepAllFiles)
        nType = 2;
    // When "All Files" is the only type, type 1 has become 2, exceeds the count of 1 and gives an
    // empty extension.
    if (nType < 1 || nType > GetCount())
        return CString();
    CString patterns = Pattern(nType);
    while (!patterns.IsEmpty())
    {
        const int semicolon = patterns.Find(';');
        const CString pattern = semicolon < 0 ? patterns : patterns.Left(semicolon);
        patterns = semicolon < 0 ? CString() : patterns.Mid(semicolon + 1);
        const int dot = pattern.Find('.');
        if (dot < 0)
            continue;
        const CString extension = pattern.Mid(dot + 1);
        // "*.*;*.html" skips the first pattern and gives "htm" from the second.
        if (!extension.IsEmpty() && extension.FindOneOf("*?") < 0)
            return extension.Left(3);
    }
    return CString();
}

/*
 * Reads the version text from a project file's header, cuts the number out of it and compares its
 * first two characters with those of kProgramVersion.
 */
#include "app/document/ProjectVersion.h"

#include "core/store/DBHeader.h"
#include "core/store/DataBase.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <array>

CString ReadHeaderVersionText(const CString& path)
{
    CDBHeader header;
    header.InitForRead();
    return ReadProjectHeader(path, header) == 0 ? header.GetVersionText() : CString();
}

CString ExtractVersion(const CString& headerText)
{
    static constexpr std::array<const char*, 5> kPatterns = {".0.", ".1.", ".2.", ".3.", ".4."};
    for (const char* pattern : kPatterns)
    {
        const int nFound = headerText.Find(pattern);
        if (nFound < 0)
            continue;
        // A match at the very start or from position 1000 on ends the search, and the whole text
        // is returned.
        if (nFound == 0 || nFound >= 1000)
            break;
        // In "Version 20.1.512 " the pattern ".1." is at 10, so up to 13 characters are taken from
        // 8 on; Mid stops at the end of the text.
        return headerText.Mid(std::max(nFound - 2, 0), nFound + 3);
    }
    return headerText;
}

CString ReadFileVersion(const CString& path)
{
    return ExtractVersion(ReadHeaderVersionText(path));
}

bool IsOtherVersion(const CString& fileVersion)
{
    // "20.4.1" counts as the same version, "19.1.3" as another, and so does an empty text.
    return fileVersion.Left(2) != CString(kProgramVersion).Left(2);
}

CString VersionNoticeText(const CString& fileVersion)
{
    return LoadLanguageString(IDS_OTHER_VERSION) + fileVersion + LoadLanguageString(IDS_CURRENT_VERSION) +
           kProgramVersion;
}

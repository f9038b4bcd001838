/*
 * Decides from a project file's header whether it may be inserted, and works out storey names and
 * selections without touching a project itself.
 */
#include "app/openin/OpenInRules.h"

#include "core/store/DBHeader.h"
#include "core/store/DataBase.h"
#include "values/numbers/NumberText.h"

namespace
{
// Files of this version and older cannot be inserted.
constexpr LONG kOldestRefused = 190000;
} // namespace

bool OpenInAccepts(const CDBHeader& header, int nConstructionMode)
{
    // The limit itself is refused: 190000 fails, 190001 passes.
    if (header.GetVersionNumber() <= kOldestRefused)
        return false;
    // Mode 1 needs the flag to be 1, any other mode except 0 needs it to be 0.
    return nConstructionMode == 0 || header.GetOneLayerFlag() == (nConstructionMode == 1 ? 1 : 0);
}

EOpenInCheck CheckOpenInFile(const CString& strPath, int nConstructionMode)
{
    CDBHeader header;
    header.InitForRead();
    if (ReadProjectHeader(strPath, header) != 0)
        return EOpenInCheck::Unreadable;
    return OpenInAccepts(header, nConstructionMode) ? EOpenInCheck::Accepted : EOpenInCheck::Refused;
}

CString RenameOnClash(const CString& name, const std::function<bool(const CString&)>& bTaken)
{
    CString current = name;
    // Repeats until a name is free: "EG" becomes "01- EG", then "02- EG", and "09- EG" becomes
    // "10- EG". The loop ends only when bTaken returns false.
    while (bTaken(current))
    {
        if (current.GetLength() >= 4 && current[2] == '-' && current[3] == ' ')
        {
            CString digits = current.Left(2);
            CString number = IntToText(TextToInt(digits) + 1);
            number.Trim();
            // Keeps the prefix at two digits, so that the next round recognises it by the dash at
            // position 2.
            if (number.GetLength() == 1)
                number = "0" + number;
            current = number + current.Mid(2);
        }
        else
            current = "01- " + current;
    }
    return current;
}

bool IsStoreySelected(const std::vector<StoreyChoice>& choices, const CString& name)
{
    // The first entry of the name decides, even when a later one of the same name is checked.
    for (const StoreyChoice& choice : choices)
        if (choice.name == name)
            return choice.nCheck == 1;
    return false;
}

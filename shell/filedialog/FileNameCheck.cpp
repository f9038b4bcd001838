/*
 * Completes a name typed in a file dialog and decides whether it can be accepted. The folder and a
 * shortcut ending are removed first, then a default extension is added, and the tests run on the
 * completed name. The first test that fails determines the message, so their order matters.
 */
#include "shell/filedialog/FileNameCheck.h"

#include "shell/start/FileHelpers.h"
#include "sprache/common/ids/FileDialogIds.h"

namespace
{
constexpr int kMaxExtension = 3;
constexpr int kMaxShortBase = 8;

CString WithoutFolder(const CString& entered)
{
    // Searched from the end, so the last separator counts; the colon covers "C:plan.tam", which
    // gives "plan.tam".
    for (int i = entered.GetLength() - 1; i >= 0; --i)
        if (entered[i] == '\\' || entered[i] == '/' || entered[i] == ':')
            return entered.Mid(i + 1);
    return entered;
}

bool IsShortNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsShortName(const CString& base, const CString& extension)
{
    // An empty extension passes, an empty base does not.
    if (base.IsEmpty() || base.GetLength() > kMaxShortBase || extension.GetLength() > kMaxExtension)
        return false;
    for (const CString& part : {base, extension})
        for (int i = 0; i < part.GetLength(); ++i)
            if (!IsShortNameCharacter(part[i]))
                return false;
    return true;
}

// Refused with the extension's message; the name as far as it is known.
SFileNameVerdict ExtensionRefused(const CString& name, const CString& extension,
                                  const std::function<CString(UINT)>& loadString)
{
    CString message;
    message.Format(loadString(IDS_EXTENSION_NOT_PERMITTED), static_cast<LPCTSTR>(extension));
    return {false, message, name, 0};
}
} // namespace

SFileNameVerdict CheckEnteredName(const CString& entered, const CString& folder, const SFileNameRules& rules,
                                  const std::function<CString(UINT)>& loadString)
{
    CString name = WithoutFolder(entered);
    // "plan.tam.lnk" becomes "plan.tam"; a bare ".lnk" is left as it is.
    if (name.GetLength() > 4 && name.Right(4).CompareNoCase(".lnk") == 0)
        name = name.Left(name.GetLength() - 4);

    int dot = name.ReverseFind('.');
    // With the default "tam", "plan" becomes "plan.tam" and "v1.2005" becomes "v1.2005.tam", as
    // four characters do not count as an extension. "plan." is not completed: its empty extension
    // then differs from the default.
    if ((dot <= 0 || name.GetLength() - dot - 1 > kMaxExtension) && !rules.defaultExtension.IsEmpty())
    {
        name += "." + rules.defaultExtension;
        dot = name.ReverseFind('.');
    }
    const CString extension = dot > 0 ? name.Mid(dot + 1) : CString();
    // Without a default extension ("All Files") every extension is the type's.
    const bool bOtherExtension =
        !rules.defaultExtension.IsEmpty() && extension.CompareNoCase(rules.defaultExtension) != 0;
    // Comes before the short-name test, so a save with a foreign extension gets the extension's
    // message even if the name is also too long.
    if (rules.bSave && bOtherExtension)
        return ExtensionRefused(name, extension, loadString);

    if (rules.bShortNames && !IsShortName(dot > 0 ? name.Left(dot) : name, extension))
    {
        CString path = folder;
        AppendBackslash(path);
        CString message;
        message.Format(loadString(IDS_NOT_A_SHORT_NAME), static_cast<LPCTSTR>(path + name));
        return {false, message, name, 0};
    }
    // Reached with a foreign extension by an open only; a save has already returned above.
    if (rules.bExtensionCheck && bOtherExtension)
        return ExtensionRefused(name, extension, loadString);
    // Without a default extension the tests above let any extension through, so a save catches the
    // refused ones here.
    if (rules.bSave)
        for (const CString& refused : rules.refusedExtensions)
            if (extension.CompareNoCase(refused) == 0)
                return ExtensionRefused(name, extension, loadString);
    // "plan.tam" has its dot at 4, so the extension starts at 5.
    return {true, CString(), name, dot > 0 ? dot + 1 : 0};
}

/*
 * Names a command by its language string or its menu entry and puts that name into a message for
 * the user.
 */
#include "shell/commands/NochNichtVerfuegbar.h"

#include "dialogs/general/MessageBoxes.h"
#include "platform/ui/Menu.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
CString KurzText(UINT nCommand, CMenu* pMenu)
{
    const CString text = LoadLanguageString(nCommand);
    // "Opens a file\nOpen" gives "Open"; with nothing after the line feed the menu is tried, and
    // last the whole string is used.
    if (const int nTrenner = text.Find('\n'); nTrenner >= 0 && nTrenner + 1 < text.GetLength())
        return text.Mid(nTrenner + 1);
    CString eintrag;
    if (pMenu && pMenu->GetMenuString(nCommand, eintrag, MF_BYCOMMAND) > 0)
    {
        // "&Open\tCtrl+O" becomes "Open".
        eintrag = eintrag.SpanExcluding("\t");
        eintrag.Remove('&');
        return eintrag;
    }
    return text;
}
} // namespace

CString NochNichtVerfuegbarText(UINT nCommand, CMenu* pMenu)
{
    CString text;
    text.Format(LoadLanguageString(IDS_NOT_AVAILABLE_YET), static_cast<LPCTSTR>(KurzText(nCommand, pMenu)));
    return text;
}

void MeldeNochNichtVerfuegbar(UINT nCommand, CMenu* pMenu)
{
    TamrolMessageBox(NochNichtVerfuegbarText(nCommand, pMenu), MB_OK | MB_ICONINFORMATION, 0);
}

/*
 * Finds the address text that belongs to a web command and hands it to the desktop's opener.
 */
#include "shell/web/WebPages.h"

#include "platform/base/Process.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

UINT WebPageOfCommand(UINT nCommand)
{
    switch (nCommand)
    {
    case ID_WEB_SITE:
        return IDS_URL_WEB_SITE;
    case ID_WEB_UPDATES:
        return IDS_URL_UPDATES;
    default:
        return 0;
    }
}

void OpenWebPage(UINT nCommand)
{
    // A result of 0 means no page, so other commands start nothing.
    if (const UINT nAddress = WebPageOfCommand(nCommand))
        AfxStartProgram({"xdg-open", LoadLanguageString(nAddress)});
}

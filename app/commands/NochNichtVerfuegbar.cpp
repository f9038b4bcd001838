#include "app/commands/NochNichtVerfuegbar.h"

#include "dialogs/general/MessageBoxes.h"
#include "platform/ui/Menu.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr UINT kNochNichtVerfuegbar = 13300;

// By the subsystem each one waits for.
constexpr UINT kBefehle[] = {
    // the lists: timber framing, living areas, quantities
    20096,
    20097,
    36047,
    // the machine settings
    34045,
    // the framework's printer setup and context-help mode (the printer profiles and F1 stand in)
    57606,
    57669,
    // the roof and dormer macros of the 3D view's tool bar
    33953,
    33989,
    // the architecture sheet's tools: symbols, stairs, sections, living areas, dimensions, plot,
    // drain lines and their labels, hatchings
    20011,
    20012,
    20013,
    20014,
    20016,
    20018,
    20066,
    20067,
    20068,
    20069,
    20114,
    // the wall views' material lists and printouts
    34110,
    20001,
    34470,
    36318,
    34471,
};

CString KurzText(UINT nCommand, CMenu* pMenu)
{
    const CString text = LoadLanguageString(nCommand);
    if (const int nTrenner = text.Find('\n'); nTrenner >= 0 && nTrenner + 1 < text.GetLength())
        return text.Mid(nTrenner + 1);
    CString eintrag;
    if (pMenu && pMenu->GetMenuString(nCommand, eintrag, MF_BYCOMMAND) > 0)
    {
        eintrag = eintrag.SpanExcluding("\t");
        eintrag.Remove('&');
        return eintrag;
    }
    return text;
}
} // namespace

bool IsNochNichtVerfuegbar(UINT nCommand)
{
    return std::find(std::begin(kBefehle), std::end(kBefehle), nCommand) != std::end(kBefehle);
}

CString NochNichtVerfuegbarText(UINT nCommand, CMenu* pMenu)
{
    CString text;
    text.Format(LoadLanguageString(kNochNichtVerfuegbar), static_cast<LPCTSTR>(KurzText(nCommand, pMenu)));
    return text;
}

void MeldeNochNichtVerfuegbar(UINT nCommand, CMenu* pMenu)
{
    TamrolMessageBox(NochNichtVerfuegbarText(nCommand, pMenu), MB_OK | MB_ICONINFORMATION, 0);
}

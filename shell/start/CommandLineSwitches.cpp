#include "shell/start/CommandLineSwitches.h"

namespace
{
// In the order of the scan: developer switches, then the table of the diagnostic switches. No text
// contains another, so the order decides nothing but which switch is cut out first.
constexpr std::array<const char*, CCommandLineSwitches::kCount> kTexts = {
    "/DEVKEYSKIP",     "/DEVTRUSSTEST", "/DEVHELPTRACE",   "/DEVFOUR",         "/DEVFIVE",
    "/DEVRULERS",      "/DEVDIAGNOSE",  "/DEVEIGHT",       "/DEVRENDER",       "/DEVHELPMAP",
    "/TRANSLATE_MODE", "/B_RAHMEN",     "/KOERPERSCHNITT", "/FLAECHENSCHNITT", "/VIEWBLATTKOORDINATEN",
    "/CATCH",          "/LOG",          "/NORID",          "/NOASSERT",        "/DDS"};
} // namespace

const char* CCommandLineSwitches::Text(ESwitch which)
{
    return kTexts[static_cast<std::size_t>(which)];
}

void CCommandLineSwitches::Scan(CString& commandLine)
{
    for (int i = 0; i < kCount; ++i)
        Scan(commandLine, {static_cast<ESwitch>(i)});
}

void CCommandLineSwitches::Scan(CString& commandLine, std::initializer_list<ESwitch> which)
{
    for (const ESwitch each : which)
    {
        CString upper = commandLine;
        upper.MakeUpper();
        const CString text = Text(each);
        const int at = upper.Find(text);
        Set(each, at >= 0);
        if (at >= 0)
            commandLine.Delete(at, text.GetLength());
    }
}

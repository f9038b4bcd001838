// The diagnostic switches of the command line: found anywhere in the line, whatever their letter
// case, and cut out of it so that what remains is the file argument with its own letter case.
#pragma once

#include "platform/base/String.h"

#include <array>
#include <initializer_list>

enum class ESwitch
{
    // Developer switches first, in the order of the switch table.
    Developer1,
    TrussTest,
    HelpTrace,
    Developer4,
    Developer5,
    QuantityRulers,
    Diagnostics,
    Developer8,
    RenderFilter,
    HelpMapping,
    TranslateMode,
    BRahmen,
    Koerperschnitt,
    Flaechenschnitt,
    ViewBlattKoordinaten,
    Catch,
    Log,
    NoRid,
    NoAssert,
    Dds,
    Count
};

class CCommandLineSwitches
{
public:
    static constexpr int kCount = static_cast<int>(ESwitch::Count);

    // The switch's text on the command line, in upper case.
    static const char* Text(ESwitch which);

    // Sets each flag by whether its switch occurs in the line and removes the switch's first
    // occurrence; later occurrences stay. Letters are compared without regard to case.
    void Scan(CString& commandLine);
    // The same for the switches given, in their order; the others' flags stay as they are.
    void Scan(CString& commandLine, std::initializer_list<ESwitch> which);

    bool IsSet(ESwitch which) const { return m_Flags[static_cast<std::size_t>(which)]; }
    void Set(ESwitch which, bool bSet) { m_Flags[static_cast<std::size_t>(which)] = bSet; }

private:
    std::array<bool, kCount> m_Flags{};
};

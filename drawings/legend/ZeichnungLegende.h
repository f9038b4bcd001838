// CZeichnungLegende: the legend drawing of a legend area, a column of short text lines that explain
// the drawing beside it. This is the least the drawings fill it through (its entries); the legend
// drawing's own build, which lays the entries out as texts, comes with the legend subsystem.
#pragma once

#include "drawings/drawing/ArbeitsZeichnung.h"
#include "platform/base/String.h"

#include <array>
#include <vector>

// One legend line: its text and pen, the group it is laid out with (1 to 20) and whether it is drawn
// or only counts in its group's size.
struct Legende_Text
{
    CString Text;
    WORD Stift = 0;
    int Gruppe = 1;
    int Sichtbar = 1;
};

class CZeichnungLegende : public CArbeitsZeichnung_mit_Serialize
{
    DECLARE_DYNAMIC(CZeichnungLegende)
public:
    static constexpr int kGruppen = 20;

    BOOL IsLegende() const override { return TRUE; }

    // Removes every entry and clears the group counters.
    void Leeren();
    // Appends a copy of the entry and counts it in its group; a group outside 1 to 20 is refused
    // (CNotSupportedException).
    void AddText(const Legende_Text& eintrag);

    const std::vector<Legende_Text>& GetEintraege() const { return m_Eintraege; }
    // The entries added with the group since the last Leeren.
    int GetGruppenAnzahl(int nGruppe) const;

private:
    std::vector<Legende_Text> m_Eintraege;
    // Element 0 is the line budget of a build; 1 to 20 count the entries of each group.
    std::array<int, kGruppen + 1> m_Zaehler{};
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungLegende)

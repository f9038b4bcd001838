// CZeichnungLegende: the legend drawing of a legend area, a column of short text lines that explain
// the drawing beside it. The drawings fill its entries; it lays the visible ones out from the area's
// top left corner downwards, one line each with its pen, and a blank line where the group changes.
// Its drawing units are the area's paper metres, so the texts keep their paper height whatever the
// area's size.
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

    // The paper height of a line's text and the pitch of the lines, in metres.
    static constexpr double kTexthoehe = 0.0035;
    static constexpr double kZeilenabstand = 0.006;
    // The room left free at the area's left and top edge, in paper metres.
    static constexpr double kRand = 0.003;
    static constexpr int kTextArt = 2;
    static constexpr WORD kTextLayer = 1;

    BOOL IsLegende() const override { return TRUE; }
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    // The area's own paper rectangle with its corner at the origin.
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override;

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

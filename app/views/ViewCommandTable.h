// The view commands of the main frame as data: for each command id the sheet it needs and what
// happens once the sheet is there; the insert commands of the layout sheet with the view command
// each one builds; the list commands.
#pragma once

#include "platform/base/Object.h"

#include <optional>

namespace viewcmd
{
// How the command gets its sheet.
enum class Zugriff
{
    Oeffnen,              // open the template's sheet
    VerwendenOderOeffnen, // the active sheet when it is of the class, else open
};

// The display flags set on the named work areas before the after-step.
enum class Beschriftung
{
    Keine,
    Plain,    // plain measures
    Maschine, // machine numbers
    Ohne,     // both cleared
};

// What happens once the sheet is there.
enum class Danach
{
    Nichts,
    Ansicht,        // view mode nWert
    Befehl,         // the sheet's operation for the command id
    Bereiche,       // the sheet re-creates its areas
    BereicheBefehl, // re-creates its areas, then its operation for the id
    EditArt,        // edit kind nWert, then view mode 0
    WandAnsicht,    // the wall-view pick for the id, construction flag, wall-view state 2
    BefehlSenden,   // posts command nWert to the sheet
};

struct ViewCommand
{
    UINT nFirst;
    UINT nLast;
    int nNummerierung; // pass of the numbering run before the sheet, 0 for none, 8 for 4 and 5
    Zugriff zugriff;
    UINT nTemplate;
    CRuntimeClass* pKlasse;
    Beschriftung beschriftung;
    unsigned nBereiche; // bit k: work area k
    Danach danach;
    int nWert;
};

// The row of a table-driven view command; none for the commands handled on their own.
const ViewCommand* FindViewCommand(UINT nID);

// The view command that an insert command of the layout sheet builds; searched from the first pair.
std::optional<UINT> InsertViewCommand(UINT nInsertID);

// A list command: it opens a sheet, or (template 0) asks for the planes of the list with a
// selection dialog of the given title string.
struct ListCommand
{
    UINT nID;
    UINT nTemplate;
    CRuntimeClass* pKlasse;
    UINT nTitel;
};
const ListCommand* FindListCommand(UINT nID);
} // namespace viewcmd

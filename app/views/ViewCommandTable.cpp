/*
 * Answers which sheet and which follow-up step belong to a command id, by looking it up in
 * constant tables. InsertViewCommand translates an insert id into a view command id, and that id
 * can then go to FindViewCommand for its row; FindListCommand works on a table of its own. The
 * lookups read from the first entry on and change nothing, so the order of calls does not matter.
 * A command is added or altered by editing a row, not code. An id that is not found comes back as
 * null or as an empty optional.
 */
#include "app/views/ViewCommandTable.h"

#include "app/views/Blaetter.h"
#include "app/views/BlattKoppelpfetten.h"
#include "app/views/BlattSchalung.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace viewcmd
{
namespace
{
using enum Zugriff;
using enum Beschriftung;
using enum Danach;

// Builds the nBereiche mask at compile time. Masks are joined with |: Bereich(1) | Bereich(3) is 2
// | 8 = 10, and Bereich(6) alone is 64.
constexpr unsigned Bereich(int k)
{
    // The 1u keeps the shift unsigned. k has to lie between 0 and the bit width of unsigned less
    // one, as a shift outside that range is undefined.
    return 1u << k;
}

// Sheets that many rows share.
#define ZEICHNUNGEN VerwendenOderOeffnen, 16, RUNTIME_CLASS(CBlattZeichnungen)
// Each of these macros fills three neighbouring fields of ViewCommand at once: zugriff, nTemplate
// and pKlasse, in that order. A field inserted between them, or a new order in the struct, has to
// be followed here. The rows that use this one differ in the view mode given in nWert.
#define ANSICHT3D VerwendenOderOeffnen, 10, RUNTIME_CLASS(CBlatt3DAnsicht)
// ID_INPUT_DORMER_TIMBER names the same template 13 and class but is written out in full, because
// it needs Oeffnen where this macro gives VerwendenOderOeffnen. Switching that row to the macro
// would let it take over an active timber sheet.
#define HOLZ VerwendenOderOeffnen, 13, RUNTIME_CLASS(CBlattHolz)
// Each row with this sheet also names work areas and sets their display flags, so a new row here
// needs a Beschriftung and a mask as well as the after-step.
#define WANDANSICHT VerwendenOderOeffnen, 37, RUNTIME_CLASS(CBlattWandAnsicht)
// Unlike the four macros above, this one carries Oeffnen, so an active sheet of the class is not
// considered for these commands.
#define ARCHITEKTUR Oeffnen, 53, RUNTIME_CLASS(CBlattArchitektur)

// Fields stand in the order of the struct, and nWert is read according to danach: a view mode for
// Ansicht, an edit kind for EditArt, a command id for BefehlSenden. A row for one command repeats
// its id as nFirst and nLast. A row for a range, such as ID_ARCH_LINKS to ID_ARCH_VORNE, relies on
// the numeric values of the ids: renumbering them can drop commands or take in foreign ones. Where
// ranges overlap, the earlier row wins. ID_VIEW_ROOF and ID_VIEW_ROOF_M share view mode 1 and
// differ in the flags and in the numbering pass, 4 against 0.
const ViewCommand kViewCommands[] = {
    {ID_EDIT_ARCHITECTURE, ID_EDIT_ARCHITECTURE, 0, ARCHITEKTUR, Keine, 0, Nichts, 0},
    {ID_ZEICH_KOPFPLATTE, ID_ZEICH_KOPFPLATTE, 0, ZEICHNUNGEN, Keine, 0, BereicheBefehl, 0},
    {ID_INPUT_KOPPELPFETTEN, ID_INPUT_KOPPELPFETTEN, 0, VerwendenOderOeffnen, 61,
     RUNTIME_CLASS(CBlatt_Koppelpfetten), Keine, 0, Bereiche, 0},
    {ID_ARCH_GRUNDRISS, ID_ARCH_GRUNDRISS, 0, ARCHITEKTUR, Keine, 0, Befehl, 0},
    {ID_ARCH_LINKS, ID_ARCH_VORNE, 0, ARCHITEKTUR, Keine, 0, Befehl, 0},
    {ID_ARCH_3D_VL, ID_ARCH_3D_HR, 0, ARCHITEKTUR, Keine, 0, Befehl, 0},
    {ID_ARCH_3D_CURSOR, ID_ARCH_3D_CURSOR, 0, ARCHITEKTUR, Keine, 0, Befehl, 0},
    {ID_VIEW_SECTIONS_FIRST, ID_VIEW_SECTIONS_LAST, 0, ARCHITEKTUR, Keine, 0, Befehl, 0},
    {ID_ZEICH_SPARRENPROFIL, ID_ZEICH_SPARRENPROFIL, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {ID_ZEICH_GRAT, ID_ZEICH_GRAT, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {ID_VIEW_TIMBER_SHEET, ID_VIEW_TIMBER_SHEET, 0, HOLZ, Keine, 0, Ansicht, 1},
    {ID_INPUT_BEARERS, ID_INPUT_BEARERS, 0, Oeffnen, 52, RUNTIME_CLASS(CBlattUnterzug), Keine, 0, Nichts, 0},
    {ID_VIEW_ROOF, ID_VIEW_ROOF, 4, ANSICHT3D, Plain, Bereich(1), Ansicht, 1},
    {ID_INPUT_PURLINS, ID_INPUT_PURLINS, 0, HOLZ, Keine, 0, Ansicht, 3},
    {ID_INPUT_STUDS, ID_INPUT_STUDS, 0, Oeffnen, 26, RUNTIME_CLASS(CBlattPfosten), Keine, 0, Nichts, 0},
    {ID_INPUT_EDGE_RAFTERS, ID_INPUT_EDGE_RAFTERS, 0, HOLZ, Keine, 0, Ansicht, 8},
    {ID_INPUT_DORMER_TIMBER, ID_INPUT_DORMER_TIMBER, 0, Oeffnen, 13, RUNTIME_CLASS(CBlattHolz), Keine, 0,
     Ansicht, 11},
    {ID_INPUT_HIP_RAFTERS, ID_INPUT_HIP_RAFTERS, 0, HOLZ, Keine, 0, Ansicht, 4},
    {ID_EDIT_EAVES, ID_EDIT_EAVES, 0, VerwendenOderOeffnen, 15, RUNTIME_CLASS(CBlattTraufe), Keine, 0,
     EditArt, CBlattTraufe::kEditTraufe},
    {ID_EDIT_CHIMNEY, ID_EDIT_CHIMNEY, 0, HOLZ, Keine, 0, Ansicht, 7},
    {ID_EDIT_WINDOWS_DOORS, ID_EDIT_WINDOWS_DOORS, 0, Oeffnen, 47, RUNTIME_CLASS(CBlattFenster), Keine, 0,
     Nichts, 0},
    {ID_INPUT_DOUBLE_TIES, ID_INPUT_DOUBLE_TIES, 0, HOLZ, Keine, 0, Ansicht, 5},
    {ID_ZEICH_GAUPE, ID_ZEICH_GAUPE, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {ID_ZEICH_PFETTENPLAN, ID_ZEICH_PFETTENPLAN, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {ID_ZEICH_EINZELSTAB_2D, ID_ZEICH_EINZELSTAB_3D, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {ID_VIEW_SECTION, ID_VIEW_SECTION, 0, Oeffnen, 18, RUNTIME_CLASS(CBlattSchnitt), Keine, 0, Nichts, 0},
    {ID_ROOF_OPTIMIZE, ID_ROOF_OPTIMIZE, 0, Oeffnen, 24, RUNTIME_CLASS(COptEdit), Keine, 0, Nichts, 0},
    {ID_EDIT_DORMER, ID_EDIT_DORMER, 0, Oeffnen, 17, RUNTIME_CLASS(CBlattGaupen), Keine, 0, Nichts, 0},
    {ID_EDIT_CAM, ID_EDIT_CAM, 0, Oeffnen, 22, RUNTIME_CLASS(CBlattHolzedit), Keine, 0, Nichts, 0},
    {ID_EDIT_LATHS, ID_EDIT_LATHS, 0, Oeffnen, 21, RUNTIME_CLASS(CSchichtEdit), Keine, 0, Nichts, 0},
    {ID_INPUT_SILLS, ID_INPUT_SILLS, 0, Oeffnen, 27, RUNTIME_CLASS(CBlattSchwelle), Keine, 0, Nichts, 0},
    {ID_INPUT_BRACES, ID_INPUT_BRACES, 0, Oeffnen, 28, RUNTIME_CLASS(CBlattStrebe), Keine, 0, Nichts, 0},
    {ID_INPUT_NOGS, ID_INPUT_NOGS, 0, Oeffnen, 29, RUNTIME_CLASS(CBlattRiegel), Keine, 0, Nichts, 0},
    {ID_INPUT_STRAPS, ID_INPUT_STRAPS, 0, Oeffnen, 30, RUNTIME_CLASS(CBlattBand), Keine, 0, Nichts, 0},
    {ID_VIEW_3D_HOLZ, ID_VIEW_3D_HOLZ, 0, VerwendenOderOeffnen, 23, RUNTIME_CLASS(CBlatt3DHolz), Keine, 0,
     Ansicht, static_cast<int>(ID_VIEW_3D_HOLZ)},
    {ID_INPUT_JOISTS, ID_INPUT_JOISTS, 0, Oeffnen, 31, RUNTIME_CLASS(CBlattBalken), Keine, 0, BefehlSenden,
     ID_JOISTS_SELECT_CEILING},
    {ID_INPUT_EDGE_JOISTS, ID_INPUT_EDGE_JOISTS, 0, Oeffnen, 32, RUNTIME_CLASS(CBlattRandBalken), Keine, 0,
     BefehlSenden, ID_EDGE_JOISTS_START},
    {ID_INPUT_TAIL_BEAMS, ID_INPUT_TAIL_BEAMS, 0, Oeffnen, 33, RUNTIME_CLASS(CBlattStich), Keine, 0,
     BefehlSenden, ID_TAIL_BEAMS_START},
    {ID_INPUT_SHORING, ID_INPUT_SHORING, 0, HOLZ, Keine, 0, Ansicht, 12},
    {ID_INPUT_SINGLE_STUD, ID_INPUT_SINGLE_STUD, 0, HOLZ, Keine, 0, Ansicht, 12},
    {ID_INPUT_TRIMMERS, ID_INPUT_TRIMMERS, 0, Oeffnen, 35, RUNTIME_CLASS(CBlattWechsel), Keine, 0, Ansicht,
     0},
    {ID_ROOF_DESIGN_CHANGE, ID_ROOF_DESIGN_CHANGE, 0, Oeffnen, 25, RUNTIME_CLASS(CDachEditBlatt), Keine, 0,
     Nichts, 0},
    {ID_ZEICH_KAEMPFER, ID_ZEICH_KAEMPFER, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {ID_VIEW_ROOF_PLANES, ID_VIEW_ROOF_PLANES, 0, ANSICHT3D, Keine, 0, Ansicht, 2},
    {ID_ZEICH_STREBENBOCK, ID_ZEICH_STREBENBOCK, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {ID_VIEW_WALL_PLANES, ID_VIEW_WALL_PLANES, 0, WANDANSICHT, Plain, Bereich(1) | Bereich(3), WandAnsicht,
     0},
    {ID_VIEW_WALL_PLANES_LIST, ID_VIEW_WALL_PLANES_LIST, 0, WANDANSICHT, Plain, Bereich(1) | Bereich(3),
     WandAnsicht, 0},
    {ID_VIEW_WALLS_ALL, ID_VIEW_WALLS_ALL, 0, WANDANSICHT, Plain, Bereich(1) | Bereich(3), WandAnsicht, 0},
    {ID_VIEW_CONSTRUCTION, ID_VIEW_CONSTRUCTION, 0, WANDANSICHT, Plain, Bereich(1) | Bereich(3), WandAnsicht,
     0},
    {ID_VIEW_WALL_PLANES_M, ID_VIEW_WALL_PLANES_M, 0, WANDANSICHT, Maschine, Bereich(1) | Bereich(3),
     WandAnsicht, 0},
    {ID_VIEW_CONSTRUCTION_M, ID_VIEW_CONSTRUCTION_M, 0, WANDANSICHT, Maschine, Bereich(1) | Bereich(3),
     WandAnsicht, 0},
    {ID_EDIT_JOISTS, ID_EDIT_JOISTS, 0, Oeffnen, 38, RUNTIME_CLASS(CBlattBoden), Keine, 0, Nichts, 0},
    {ID_VIEW_JOISTS, ID_VIEW_JOISTS, 0, WANDANSICHT, Plain, Bereich(6), Befehl, 0},
    {ID_VIEW_JOISTS_M, ID_VIEW_JOISTS_M, 0, WANDANSICHT, Maschine, Bereich(6), Befehl, 0},
    {ID_EDIT_BOARDING, ID_EDIT_BOARDING, 0, Oeffnen, 39, RUNTIME_CLASS(CBlattSchalung), Keine, 0, Nichts, 0},
    {ID_EDIT_TIMBER_FRAMING, ID_EDIT_TIMBER_FRAMING, 0, Oeffnen, 41, RUNTIME_CLASS(CBlattHRB), Keine, 0,
     Nichts, 0},
    {ID_3D_EINZELFLAECHE, ID_3D_EINZELFLAECHE, 0, ANSICHT3D, Keine, 0, Ansicht, 4},
    {ID_VIEW_ADDITIONAL_LAYER, ID_VIEW_ADDITIONAL_LAYER, 0, Oeffnen, 43, RUNTIME_CLASS(CBlattZusatzschicht),
     Keine, 0, Nichts, 0},
    {ID_3D_DRAUFSICHT, ID_3D_DRAUFSICHT, 4, ANSICHT3D, Keine, 0, Ansicht, 8},
    {ID_EDIT_WALL_PLANE, ID_EDIT_WALL_PLANE, 0, VerwendenOderOeffnen, 15, RUNTIME_CLASS(CBlattTraufe), Keine,
     0, EditArt, CBlattTraufe::kEditWandflaeche},
    {ID_3D_DRAUFSICHT_MASCHINE, ID_3D_DRAUFSICHT_MASCHINE, 0, ANSICHT3D, Keine, 0, Ansicht, 9},
    {ID_ZEICH_DACHFLAECHENPROFIL, ID_ZEICH_DACHFLAECHENPROFIL, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {ID_EDIT_STATICS, ID_EDIT_STATICS, 8, Oeffnen, 51, RUNTIME_CLASS(CStatikBlatt), Keine, 0, Nichts, 0},
    {ID_VIEW_STATICS_LOADS, ID_VIEW_STATICS_LOADS, 0, Oeffnen, 51, RUNTIME_CLASS(CStatikBlatt), Keine, 0,
     Befehl, 0},
    {ID_VIEW_STATICS_PLANE_NUMBERS, ID_VIEW_STATICS_PLANE_NUMBERS, 0, Oeffnen, 51,
     RUNTIME_CLASS(CStatikBlatt), Keine, 0, Ansicht, 2},
    {ID_VIEW_STATICS_WIND_LOAD, ID_VIEW_STATICS_WIND_LOAD, 0, Oeffnen, 58, RUNTIME_CLASS(CWindlastListe),
     Keine, 0, Befehl, 0},
    {ID_EDIT_TRUSS, ID_EDIT_TRUSS, 0, Oeffnen, 59, RUNTIME_CLASS(CBlattBinder), Keine, 0, Nichts, 0},
    {ID_EDIT_DOUBLE_TIES, ID_EDIT_DOUBLE_TIES, 0, HOLZ, Keine, 0, BefehlSenden, ID_EDIT_DOUBLE_TIES},
    {ID_KNAGGEN_PFETTE, ID_KNAGGEN_PFETTE, 0, HOLZ, Keine, 0, BefehlSenden, ID_KNAGGEN_PFETTE},
    {ID_GRUND_SEITE_BEARBEITEN, ID_GRUND_SEITE_BEARBEITEN, 0, VerwendenOderOeffnen, 11,
     RUNTIME_CLASS(CBlattGrundeingabe), Keine, 0, BefehlSenden, ID_GRUND_SEITE_BEARBEITEN},
    {ID_EDIT_MIRROR_GROUND, ID_EDIT_MIRROR_GROUND, 0, VerwendenOderOeffnen, 20, RUNTIME_CLASS(CBlattWand),
     Keine, 0, BefehlSenden, ID_EDIT_MIRROR_GROUND},
    {ID_VIEW_ROOF_M, ID_VIEW_ROOF_M, 0, ANSICHT3D, Maschine, Bereich(1), Ansicht, 1},
    {ID_VIEW_FLOOR_GROUND, ID_VIEW_FLOOR_GROUND, 0, WANDANSICHT, Ohne, Bereich(5), Befehl, 0},
};

#undef ZEICHNUNGEN
#undef ANSICHT3D
#undef HOLZ
#undef WANDANSICHT
#undef ARCHITEKTUR

// Insert command of the layout sheet's menu → the view command that makes its drawing.
constexpr std::pair<UINT, UINT> kInsertPairs[] = {
    {ID_ZV_3D, ID_VIEW_3D},
    {ID_ZV_3D_HOLZ, ID_VIEW_3D_HOLZ},
    {ID_ZV_ROOF, ID_VIEW_ROOF},
    {ID_ZV_ROOF_M, ID_VIEW_ROOF_M},
    {ID_ZV_PLANES, ID_3D_DRAUFSICHT},
    {ID_ZV_PLANES_M, ID_3D_DRAUFSICHT_MASCHINE},
    {ID_ZV_SINGLE_PLANE, ID_3D_EINZELFLAECHE},
    {ID_ZV_ROOF_PLANES, ID_VIEW_ROOF_PLANES},
    {ID_ZV_WALL_PLANES, ID_VIEW_WALL_PLANES},
    {ID_ZV_WALL_PLANES_M, ID_VIEW_WALL_PLANES_M},
    {ID_ZV_CONSTRUCTION, ID_VIEW_CONSTRUCTION},
    {ID_ZV_CONSTRUCTION_M, ID_VIEW_CONSTRUCTION_M},
    {ID_ZV_WALLS_ALL, ID_VIEW_WALLS_ALL},
    {ID_ZV_FLOOR_GROUND, ID_VIEW_FLOOR_GROUND},
    {ID_ZV_JOISTS, ID_VIEW_JOISTS},
    {ID_ZV_JOISTS_M, ID_VIEW_JOISTS_M},
    {ID_ZV_ADDITIONAL_LAYER, ID_VIEW_ADDITIONAL_LAYER},
    {ID_ZV_PLATES, ID_ZEICH_PLATTENPLAN},
    {ID_ZV_PLATES_M, ID_ZEICH_PLATTENPLAN_MASCHINE},
    {ID_ZV_ARCH_3D_HR, ID_ARCH_3D_HR},
    {ID_ZV_SCHNITT, ID_VIEW_SECTION},
    {ID_ZV_RAFTER_PROFILE, ID_ZEICH_SPARRENPROFIL},
    {ID_ZV_ROOF_PLANE_PROFILE, ID_ZEICH_DACHFLAECHENPROFIL},
    {ID_ZV_HIP, ID_ZEICH_GRAT},
    {ID_ZV_DORMER_PROFILE, ID_ZEICH_GAUPE},
    {ID_ZV_CLEATS, ID_ZEICH_KAEMPFER},
    {ID_ZV_PURLINS, ID_ZEICH_PFETTENPLAN},
    {ID_ZV_SINGLE_2D, ID_ZEICH_EINZELSTAB_2D},
    {ID_ZV_SINGLE_3D, ID_ZEICH_EINZELSTAB_3D},
    {ID_ZV_SHORING, ID_ZEICH_STREBENBOCK},
    {ID_ZV_STEEL_HEAD, ID_ZEICH_KOPFPLATTE},
    {ID_ZV_ARCH_GRUNDRISS, ID_ARCH_GRUNDRISS},
    {ID_ZV_ARCH_VORNE, ID_ARCH_VORNE},
    {ID_ZV_ARCH_HINTEN, ID_ARCH_HINTEN},
    {ID_ZV_ARCH_RECHTS, ID_ARCH_RECHTS},
    {ID_ZV_ARCH_LINKS, ID_ARCH_LINKS},
    {ID_ZV_ARCH_3D_VL, ID_ARCH_3D_VL},
    {ID_ZV_ARCH_3D_VR, ID_ARCH_3D_VR},
    {ID_ZV_ARCH_3D_HL, ID_ARCH_3D_HL},
    {ID_ZV_ARCH_CURSOR, ID_ARCH_3D_CURSOR},
};

// A row has either a template with a class or a title, not both. ID_LIST_STEEL has template 60,
// its class and title 0; ID_LIST_ROOF_PLANES has template 0, a null class and a title string. Test
// nTemplate before using pKlasse.
const ListCommand kListCommands[] = {
    {ID_LIST_RAFTERS, 0, nullptr, IDS_LIST_RAFTERS_TITLE},
    {ID_LIST_GROUND_PLAN, 12, RUNTIME_CLASS(CBlattGrundeingabeListe), 0},
    {ID_LIST_WALL_PLANES, 40, RUNTIME_CLASS(CBlattWandFlaechenListe), 0},
    {ID_LIST_WALL_FLOOR_TIMBER, 42, RUNTIME_CLASS(CBlattWandHoelzerListe), 0},
    {ID_LIST_LATHS_SINGLE, 45, RUNTIME_CLASS(CLattenEinzelListe), 0},
    {ID_LIST_LATHS_ALL, 44, RUNTIME_CLASS(CLattenGesamtListe), 0},
    {ID_LIST_QUANTITIES, 46, RUNTIME_CLASS(CBlattMassenermittlung), 0},
    {ID_LIST_ROOF_PLANES, 0, nullptr, IDS_LIST_ROOF_PLANES_TITLE},
    {ID_LIST_ADDITIONAL_LAYER, 0, nullptr, IDS_LIST_ADDITIONAL_LAYER_TITLE},
    {ID_LIST_WINDOWS_DOORS, 0, nullptr, IDS_LIST_WINDOWS_DOORS_TITLE},
    {ID_LIST_STEEL, 60, RUNTIME_CLASS(CBlattStahlListe), 0},
    {ID_LIST_JOISTS, 62, RUNTIME_CLASS(CBlattBalkenlagenListe), 0},
};
} // namespace

// The result points into the constant table: it stays valid while the program runs and must not be
// deleted. A range row does not tell which of its ids was asked for, so a step that works by
// command id needs nID beside the row.
const ViewCommand* FindViewCommand(UINT nID)
{
    // Both bounds belong to the range, which is why a row with equal bounds matches exactly one
    // id. The search stops at the first hit.
    const auto* found =
        std::find_if(std::begin(kViewCommands), std::end(kViewCommands),
                     [nID](const ViewCommand& row) { return row.nFirst <= nID && nID <= row.nLast; });
    // A failed search yields the address past the last row, which must not be read; it becomes
    // null so that callers have one simple test.
    return found != std::end(kViewCommands) ? found : nullptr;
}

// Tries the single pairs first and then the range of sections, so a pair would win over the range.
// A section keeps its distance from the start of the range: the third insert id, at distance 2,
// gives ID_VIEW_SECTIONS_FIRST + 2. Both ranges therefore have to run in the same order and be
// equally long, or the result leaves the view commands meant for sections. The lower bound is
// tested before the subtraction, so the unsigned difference cannot wrap.
std::optional<UINT> InsertViewCommand(UINT nInsertID)
{
    // The pairs are compared for equality, so their order matters just where an insert id is
    // entered twice. Some targets, such as ID_ARCH_3D_HR, are covered in the view table by a range
    // row.
    for (const auto& [nInsert, nView] : kInsertPairs)
        if (nInsert == nInsertID)
            return nView;
    // The sections A-A to Z-Z of the insert menu.
    if (nInsertID >= ID_ZV_SCHNITT_EINFUEGEN_ERSTER && nInsertID <= ID_ZV_SCHNITT_EINFUEGEN_LETZTER)
        return ID_VIEW_SECTIONS_FIRST + (nInsertID - ID_ZV_SCHNITT_EINFUEGEN_ERSTER);
    // An empty optional keeps "no such command" apart from every UINT value, so no id has to be
    // reserved for it.
    return std::nullopt;
}

// Ownership and lifetime are those of FindViewCommand's rows. List commands have no ranges, so
// each id needs its own row.
const ListCommand* FindListCommand(UINT nID)
{
    // Of two rows with one id, the second would stay unreachable.
    const auto* found = std::find_if(std::begin(kListCommands), std::end(kListCommands),
                                     [nID](const ListCommand& row) { return row.nID == nID; });
    // As with the view commands, the end address is turned into null before it leaves the
    // function.
    return found != std::end(kListCommands) ? found : nullptr;
}
} // namespace viewcmd

#include "app/views/ViewCommandTable.h"

#include "app/views/Blaetter.h"
#include "sprache/common/ids/CommandIds.h"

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

constexpr unsigned Bereich(int k)
{
    return 1u << k;
}

// Sheets that many rows share.
#define ZEICHNUNGEN VerwendenOderOeffnen, 16, RUNTIME_CLASS(CBlattZeichnungen)
#define ANSICHT3D VerwendenOderOeffnen, 10, RUNTIME_CLASS(CBlatt3DAnsicht)
#define HOLZ VerwendenOderOeffnen, 13, RUNTIME_CLASS(CBlattHolz)
#define WANDANSICHT VerwendenOderOeffnen, 37, RUNTIME_CLASS(CBlattWandAnsicht)
#define ARCHITEKTUR Oeffnen, 53, RUNTIME_CLASS(CBlattArchitektur)

const ViewCommand kViewCommands[] = {
    {133, 133, 0, ARCHITEKTUR, Keine, 0, Nichts, 0},
    {561, 561, 0, ZEICHNUNGEN, Keine, 0, BereicheBefehl, 0},
    {1239, 1239, 0, VerwendenOderOeffnen, 61, RUNTIME_CLASS(CBlatt_Koppelpfetten), Keine, 0, Bereiche, 0},
    {20007, 20007, 0, ARCHITEKTUR, Keine, 0, Befehl, 0},
    {20028, 20031, 0, ARCHITEKTUR, Keine, 0, Befehl, 0},
    {36018, 36021, 0, ARCHITEKTUR, Keine, 0, Befehl, 0},
    {36026, 36026, 0, ARCHITEKTUR, Keine, 0, Befehl, 0},
    {ID_VIEW_SECTIONS_FIRST, ID_VIEW_SECTIONS_LAST, 0, ARCHITEKTUR, Keine, 0, Befehl, 0},
    {32788, 32788, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {33008, 33008, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {33060, 33060, 0, HOLZ, Keine, 0, Ansicht, 1},
    {33351, 33351, 0, Oeffnen, 52, RUNTIME_CLASS(CBlattUnterzug), Keine, 0, Nichts, 0},
    {33358, 33358, 4, ANSICHT3D, Plain, Bereich(1), Ansicht, 1},
    {33367, 33367, 0, HOLZ, Keine, 0, Ansicht, 3},
    {33368, 33368, 0, Oeffnen, 26, RUNTIME_CLASS(CBlattPfosten), Keine, 0, Nichts, 0},
    {33371, 33371, 0, HOLZ, Keine, 0, Ansicht, 8},
    {33373, 33373, 0, Oeffnen, 13, RUNTIME_CLASS(CBlattHolz), Keine, 0, Ansicht, 11},
    {33422, 33422, 0, HOLZ, Keine, 0, Ansicht, 4},
    {33481, 33481, 0, VerwendenOderOeffnen, 15, RUNTIME_CLASS(CBlattTraufe), Keine, 0, EditArt,
     CBlattTraufe::kEditTraufe},
    {33490, 33490, 0, HOLZ, Keine, 0, Ansicht, 7},
    {33491, 33491, 0, Oeffnen, 47, RUNTIME_CLASS(CBlattFenster), Keine, 0, Nichts, 0},
    {33502, 33502, 0, HOLZ, Keine, 0, Ansicht, 5},
    {33594, 33594, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {33614, 33614, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {ID_ZEICH_EINZELSTAB_2D, ID_ZEICH_EINZELSTAB_3D, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {33671, 33671, 0, Oeffnen, 18, RUNTIME_CLASS(CBlattSchnitt), Keine, 0, Nichts, 0},
    {33675, 33675, 0, Oeffnen, 24, RUNTIME_CLASS(COptEdit), Keine, 0, Nichts, 0},
    {33709, 33709, 0, Oeffnen, 17, RUNTIME_CLASS(CBlattGaupen), Keine, 0, Nichts, 0},
    {33727, 33727, 0, Oeffnen, 22, RUNTIME_CLASS(CBlattHolzedit), Keine, 0, Nichts, 0},
    {33744, 33744, 0, Oeffnen, 21, RUNTIME_CLASS(CSchichtEdit), Keine, 0, Nichts, 0},
    {33777, 33777, 0, Oeffnen, 27, RUNTIME_CLASS(CBlattSchwelle), Keine, 0, Nichts, 0},
    {33778, 33778, 0, Oeffnen, 28, RUNTIME_CLASS(CBlattStrebe), Keine, 0, Nichts, 0},
    {33779, 33779, 0, Oeffnen, 29, RUNTIME_CLASS(CBlattRiegel), Keine, 0, Nichts, 0},
    {33780, 33780, 0, Oeffnen, 30, RUNTIME_CLASS(CBlattBand), Keine, 0, Nichts, 0},
    {ID_VIEW_3D_HOLZ, ID_VIEW_3D_HOLZ, 0, VerwendenOderOeffnen, 23, RUNTIME_CLASS(CBlatt3DHolz), Keine, 0,
     Ansicht, static_cast<int>(ID_VIEW_3D_HOLZ)},
    {33842, 33842, 0, Oeffnen, 31, RUNTIME_CLASS(CBlattBalken), Keine, 0, BefehlSenden, 33860},
    {33843, 33843, 0, Oeffnen, 32, RUNTIME_CLASS(CBlattRandBalken), Keine, 0, BefehlSenden, 33865},
    {33844, 33844, 0, Oeffnen, 33, RUNTIME_CLASS(CBlattStich), Keine, 0, BefehlSenden, 34103},
    {33883, 33883, 0, HOLZ, Keine, 0, Ansicht, 12},
    {33886, 33886, 0, HOLZ, Keine, 0, Ansicht, 12},
    {33895, 33895, 0, Oeffnen, 35, RUNTIME_CLASS(CBlattWechsel), Keine, 0, Ansicht, 0},
    {33954, 33954, 0, Oeffnen, 25, RUNTIME_CLASS(CDachEditBlatt), Keine, 0, Nichts, 0},
    {33955, 33955, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {34019, 34019, 0, ANSICHT3D, Keine, 0, Ansicht, 2},
    {34097, 34097, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {34099, 34099, 0, WANDANSICHT, Plain, Bereich(1) | Bereich(3), WandAnsicht, 0},
    {34109, 34109, 0, WANDANSICHT, Plain, Bereich(1) | Bereich(3), WandAnsicht, 0},
    {34367, 34367, 0, WANDANSICHT, Plain, Bereich(1) | Bereich(3), WandAnsicht, 0},
    {36123, 36123, 0, WANDANSICHT, Plain, Bereich(1) | Bereich(3), WandAnsicht, 0},
    {34113, 34113, 0, WANDANSICHT, Maschine, Bereich(1) | Bereich(3), WandAnsicht, 0},
    {36125, 36125, 0, WANDANSICHT, Maschine, Bereich(1) | Bereich(3), WandAnsicht, 0},
    {34111, 34111, 0, Oeffnen, 38, RUNTIME_CLASS(CBlattBoden), Keine, 0, Nichts, 0},
    {34115, 34115, 0, WANDANSICHT, Plain, Bereich(6), Befehl, 0},
    {34192, 34192, 0, WANDANSICHT, Maschine, Bereich(6), Befehl, 0},
    {34129, 34129, 0, Oeffnen, 39, RUNTIME_CLASS(CBlattSchalung), Keine, 0, Nichts, 0},
    {34205, 34205, 0, Oeffnen, 41, RUNTIME_CLASS(CBlattHRB), Keine, 0, Nichts, 0},
    {34213, 34213, 0, ANSICHT3D, Keine, 0, Ansicht, 4},
    {34224, 34224, 0, Oeffnen, 43, RUNTIME_CLASS(CBlattZusatzschicht), Keine, 0, Nichts, 0},
    {34231, 34231, 4, ANSICHT3D, Keine, 0, Ansicht, 8},
    {34271, 34271, 0, VerwendenOderOeffnen, 15, RUNTIME_CLASS(CBlattTraufe), Keine, 0, EditArt,
     CBlattTraufe::kEditWandflaeche},
    {34296, 34296, 0, ANSICHT3D, Keine, 0, Ansicht, 9},
    {34385, 34385, 0, ZEICHNUNGEN, Keine, 0, Befehl, 0},
    {34423, 34423, 8, Oeffnen, 51, RUNTIME_CLASS(CStatikBlatt), Keine, 0, Nichts, 0},
    {36067, 36067, 0, Oeffnen, 51, RUNTIME_CLASS(CStatikBlatt), Keine, 0, Befehl, 0},
    {36068, 36068, 0, Oeffnen, 51, RUNTIME_CLASS(CStatikBlatt), Keine, 0, Ansicht, 2},
    {36069, 36069, 0, Oeffnen, 58, RUNTIME_CLASS(CWindlastListe), Keine, 0, Befehl, 0},
    {36136, 36136, 0, Oeffnen, 59, RUNTIME_CLASS(CBlattBinder), Keine, 0, Nichts, 0},
    {ID_EDIT_DOUBLE_TIES, ID_EDIT_DOUBLE_TIES, 0, HOLZ, Keine, 0, BefehlSenden, ID_EDIT_DOUBLE_TIES},
    {36246, 36246, 0, HOLZ, Keine, 0, BefehlSenden, 36246},
    {ID_GRUND_SEITE_BEARBEITEN, ID_GRUND_SEITE_BEARBEITEN, 0, VerwendenOderOeffnen, 11,
     RUNTIME_CLASS(CBlattGrundeingabe), Keine, 0, BefehlSenden, ID_GRUND_SEITE_BEARBEITEN},
    {ID_EDIT_MIRROR_GROUND, ID_EDIT_MIRROR_GROUND, 0, VerwendenOderOeffnen, 20, RUNTIME_CLASS(CBlattWand),
     Keine, 0, BefehlSenden, ID_EDIT_MIRROR_GROUND},
    {36280, 36280, 0, ANSICHT3D, Maschine, Bereich(1), Ansicht, 1},
    {36281, 36281, 0, WANDANSICHT, Ohne, Bereich(5), Befehl, 0},
};

#undef ZEICHNUNGEN
#undef ANSICHT3D
#undef HOLZ
#undef WANDANSICHT
#undef ARCHITEKTUR

// Insert command of the layout sheet's menu → the view command that makes its drawing.
constexpr std::pair<UINT, UINT> kInsertPairs[] = {
    {36301, 33347}, {36302, 33818}, {36303, 33358}, {36304, 36280}, {36305, 34231}, {36338, 34296},
    {36306, 34213}, {36307, 34019}, {36308, 34099}, {36309, 34113}, {36153, 36123}, {36154, 36125},
    {34424, 34367}, {36310, 36281}, {34309, 34115}, {34310, 34192}, {34311, 34224}, {135, 559},
    {36241, 593},   {36025, 36021}, {34312, 33671}, {34313, 32788}, {34386, 34385}, {34314, 33008},
    {34315, 33594}, {34316, 33955}, {34317, 33614}, {34318, 33615}, {34319, 33616}, {34320, 34097},
    {36263, 561},   {36009, 20007}, {36011, 20031}, {36013, 20030}, {36012, 20029}, {36015, 20028},
    {36022, 36018}, {36023, 36019}, {36024, 36020}, {36027, 36026},
};

const ListCommand kListCommands[] = {
    {33563, 0, nullptr, 2592},
    {33565, 12, RUNTIME_CLASS(CBlattGrundeingabeListe), 0},
    {34198, 40, RUNTIME_CLASS(CBlattWandFlaechenListe), 0},
    {34219, 42, RUNTIME_CLASS(CBlattWandHoelzerListe), 0},
    {34222, 45, RUNTIME_CLASS(CLattenEinzelListe), 0},
    {34223, 44, RUNTIME_CLASS(CLattenGesamtListe), 0},
    {34226, 46, RUNTIME_CLASS(CBlattMassenermittlung), 0},
    {34248, 0, nullptr, 2593},
    {34262, 0, nullptr, 2594},
    {34455, 0, nullptr, 2599},
    {36239, 60, RUNTIME_CLASS(CBlattStahlListe), 0},
    {36337, 62, RUNTIME_CLASS(CBlattBalkenlagenListe), 0},
};
} // namespace

const ViewCommand* FindViewCommand(UINT nID)
{
    const auto* found =
        std::find_if(std::begin(kViewCommands), std::end(kViewCommands),
                     [nID](const ViewCommand& row) { return row.nFirst <= nID && nID <= row.nLast; });
    return found != std::end(kViewCommands) ? found : nullptr;
}

std::optional<UINT> InsertViewCommand(UINT nInsertID)
{
    for (const auto& [nInsert, nView] : kInsertPairs)
        if (nInsert == nInsertID)
            return nView;
    // The sections A-A to Z-Z of the insert menu.
    if (nInsertID >= ID_ZV_SCHNITT_EINFUEGEN_ERSTER && nInsertID <= ID_ZV_SCHNITT_EINFUEGEN_LETZTER)
        return ID_VIEW_SECTIONS_FIRST + (nInsertID - ID_ZV_SCHNITT_EINFUEGEN_ERSTER);
    return std::nullopt;
}

const ListCommand* FindListCommand(UINT nID)
{
    const auto* found = std::find_if(std::begin(kListCommands), std::end(kListCommands),
                                     [nID](const ListCommand& row) { return row.nID == nID; });
    return found != std::end(kListCommands) ? found : nullptr;
}
} // namespace viewcmd

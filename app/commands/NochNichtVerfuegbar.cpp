#include "app/commands/NochNichtVerfuegbar.h"

#include "app/views/Blaetter.h"
#include "app/views/ViewCommandTable.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FrameIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/WindowSheetIds.h"

#include <algorithm>
#include <iterator>

namespace
{
// By the subsystem each one waits for.
constexpr UINT kBefehle[] = {
    // the framework's printer setup and context-help mode (the printer profiles and F1 stand in)
    ID_FILE_PRINT_SETUP,
    ID_CONTEXT_HELP,
    // the window and door macros of the window-and-door sheet: their property sheets come with the
    // wall openings
    ID_FENSTERMAKRO_NEU,
    ID_FENSTERMAKRO_BEARBEITEN,
    ID_TUERMAKRO_NEU,
    ID_TUERMAKRO_BEARBEITEN,
    // the roof and dormer macros of the 3D view's tool bar
    ID_3D_DACHMAKRO,
    ID_3D_GAUPENMAKRO,
    // the architecture sheet's tools: stairs, sections, living areas, dimensions, plot, drain lines
    // and their labels, hatchings
    ID_ARCH_TREPPE,
    ID_ARCH_SCHNITT,
    ID_ARCH_WOHNFLAECHE,
    ID_ARCH_MASSE_ZEIGEN,
    ID_ARCH_GRUNDSTUECK,
    ID_ARCH_ABFLUSS,
    ID_ARCH_DN50,
    ID_ARCH_DN70,
    ID_ARCH_DN100,
    ID_ARCH_SCHRAFFUR_TAUSCHEN,
    // the outline of a timber-frame wall plane on the eaves sheet, which comes with the wall sheets
    ID_EDIT_WALL_PLANE,
    // the wall views' material lists and printouts
    ID_WAND_MATERIALLISTE,
    ID_WAND_MATERIALLISTE_TEXT,
    ID_WAND_DRUCKEN_GEWAEHLTE,
    ID_WAND_DRUCKEN_GESCHOSSE,
    ID_WAND_DRUCKEN_ALLE,
};

// The sheet kinds that are still an empty page: a view command that would open one, or a layout
// insert that would take its drawing, says instead that it is not available yet.
bool IsLeeresBlatt(const CRuntimeClass* pKlasse)
{
    static const CRuntimeClass* const kLeereBlaetter[] = {
        // additional layers
        RUNTIME_CLASS(CBlattZusatzschicht),
        // the section through the building
        RUNTIME_CLASS(CBlattSchnitt),
        // floors, joists, bearers
        RUNTIME_CLASS(CBlattBoden),
        RUNTIME_CLASS(CBlattBalken),
        RUNTIME_CLASS(CBlattRandBalken),
        RUNTIME_CLASS(CBlattStich),
        RUNTIME_CLASS(CBlattUnterzug),
        // timber framing's members and the wall views
        RUNTIME_CLASS(CBlattSchwelle),
        RUNTIME_CLASS(CBlattPfosten),
        RUNTIME_CLASS(CBlattStrebe),
        RUNTIME_CLASS(CBlattRiegel),
        RUNTIME_CLASS(CBlattBand),
        RUNTIME_CLASS(CBlattWandAnsicht),
        // trusses
        RUNTIME_CLASS(CBlattBinder),
        // statics and its wind loads
        RUNTIME_CLASS(CStatikBlatt),
        RUNTIME_CLASS(CWindlastListe),
    };
    return std::find(std::begin(kLeereBlaetter), std::end(kLeereBlaetter), pKlasse) !=
           std::end(kLeereBlaetter);
}
} // namespace

bool IsNochNichtVerfuegbar(UINT nCommand)
{
    if (std::find(std::begin(kBefehle), std::end(kBefehle), nCommand) != std::end(kBefehle))
        return true;
    const viewcmd::ViewCommand* pRow =
        viewcmd::FindViewCommand(viewcmd::InsertViewCommand(nCommand).value_or(nCommand));
    return pRow && IsLeeresBlatt(pRow->pKlasse);
}

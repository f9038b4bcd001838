// The commands of the member-editing sheet's menus "3D - CAM" and "Metal": which command makes which
// machining tool with which tool id (the id picks the variant of a tool class that serves several
// commands and is the id of its prompt), how the tool is constructed, and when each command of the
// sheet is enabled. The tools themselves belong to their machining families, which register their
// makers by tool class; a class no family has registered yet gets a plain member pick that says so
// at its end.
#pragma once

#include "core/RefPointer.h"
#include "platform/base/Types.h"

#include <span>

class CArbeitsBereich;
class CArbeitsBlatt;
class CGraphObjArray;
class CWZBase;

// How a tool class is constructed: A (tool id, sheet, area); B the same with an empty preset of
// pre-chosen objects and start argument 0.
enum class HolzeditForm : char
{
    A = 'A',
    B = 'B'
};

struct HolzeditBefehl
{
    UINT nBefehl;
    LPCTSTR pszWerkzeug;
    UINT nToolId;
    HolzeditForm form;
};

// Every machining command of the sheet's message map, in menu order; the tool bar's comb
// (ID_HE_KAMM_LEISTE) last.
std::span<const HolzeditBefehl> HolzeditBefehle();
// The row of the command, null when it makes no machining tool.
const HolzeditBefehl* FindeHolzeditBefehl(UINT nBefehl);
// The same for the free-timber sheet, whose "Openings" cut members along a polyline with the tools
// of the member-editing sheet.
std::span<const HolzeditBefehl> FreiholzBefehle();
const HolzeditBefehl* FindeFreiholzBefehl(UINT nBefehl);

// When a command of the sheet is enabled. "Free": a document is open and no tool on the sheet's stack
// carries the option bits 0x22.
enum class HolzeditFreigabe
{
    kFrei,
    kFreiMitPolylinie,    // and the project holds a CAD polyline
    kFreiMitKreis,        // and the project holds a CAD circle
    kFreiMitZweiHoelzern, // and the active drawing shows two member objects
    kMitDokument,
    kImmer
};
HolzeditFreigabe GetHolzeditFreigabe(UINT nBefehl);

// The tool makers a machining family registers for its tool class; the sheet never hands a preset.
using HolzeditErzeugerA = CWZBase* (*)(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
using HolzeditErzeugerB = CWZBase* (*)(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                       CRefPointer<CGraphObjArray>& vorwahl, int nStart);
void RegistriereHolzeditWerkzeug(LPCTSTR pszWerkzeug, HolzeditErzeugerA erzeuger);
void RegistriereHolzeditWerkzeug(LPCTSTR pszWerkzeug, HolzeditErzeugerB erzeuger);
// Takes a registration back; for families that go and for tests.
void EntferneHolzeditWerkzeug(LPCTSTR pszWerkzeug);

// Makes the command's tool on the sheet's area in its form; the tool starts itself and lives on the
// sheet's stack. The tool made, or null when it did not start (it is gone then).
CWZBase* ErzeugeHolzeditWerkzeug(const HolzeditBefehl& befehl, CArbeitsBlatt* pBlatt,
                                 CArbeitsBereich* pBereich);

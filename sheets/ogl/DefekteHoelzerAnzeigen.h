// Defekte_Hoelzer_Anzeigen: F4 of the member-editing sheet. Every member whose body is not a closed
// solid is marked (display bit 0x01 and pen 30); every member with a closed body is hidden from the
// sheet (display bit 0x20), so that the defective ones stand alone. Members without a body are left
// as they are. Each run first takes the marks of the last one back, so a repaired member loses its
// mark and a sound one that broke is shown again; the marks remember the pen and the bits they
// replaced, and "show all" takes them back too.
#pragma once

#include "core/GraphObjDaten.h"
#include "sheets/ogl/WZAnsichtFilter.h"

class CArbeitsBereich;
class CArbeitsBlatt;

class Defekte_Hoelzer_Anzeigen
{
public:
    static constexpr DWORD kDefekt = CGraphObjDaten::GO_AUSGEWAEHLT;
    static constexpr DWORD kGeschlossen = kVersteckt;
    static constexpr WORD kStiftDefekt = 30;

    // Marks the members of the project, then rebuilds the sheet (none: nothing rebuilt). A failure
    // ends the run: the members marked so far keep their marks and the sheet stays as it was.
    Defekte_Hoelzer_Anzeigen(CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // Every member still marked gets back the bits the marks set and, unless the user gave it
    // another pen meanwhile, its own pen.
    static void MarkenEntfernen();
};

// The K1 conversion of a piece's machine records into its lines.
#include "cnc/writers/HundeggerK1.h"

#include "cnc/transfer/UebergabeUmgebung.h"

BOOL CHundegger_K1_Uebergabe::KonvertiereHolz()
{
    // Until the records are converted, every piece gets its two plain end cuts, the far end first.
    SchreibeFehler("Rechter Schnitt mit 90 Grad hinzugefügt", TRUE);
    NeueK1Daten(100, 3, 0, 0, 0, 900, 900, 0, 0, 0, 0, 0);
    SchreibeFehler("Linker Schnitt mit 90 Grad hinzugefügt", TRUE);
    NeueK1Daten(100, -3, Laenge(m_dLaenge), 0, 0, 900, 900, 0, 0, 0, 0, 0);
    return TRUE;
}

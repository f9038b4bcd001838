// The rafter notch analysis of a member piece.
#include "cnc/transfer/MaschinenUebergabe.h"

int CMaschinenUebergabe::SparrenKervenAnalyse(CESchnittListe&)
{
    return 0;
}

// The general notch analysis of a member piece: the notches against each overlapping member.
#include "cnc/transfer/MaschinenUebergabe.h"

int CMaschinenUebergabe::KervenAnalyse(CESchnittListe&)
{
    return 0;
}

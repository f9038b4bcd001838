// The corner notch of three perpendicular faces and the eaves-boarding face.
#include "cnc/transfer/MaschinenUebergabe.h"

int CMaschinenUebergabe::ErkenneEckKerve(CESchnittArr*)
{
    return 0;
}

int CMaschinenUebergabe::ErkenneTraufschalungsFlaeche(CESchnittArr*)
{
    return 0;
}

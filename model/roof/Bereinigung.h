// What one cleaning of a roof body's faces looks things up in, made once for all its faces: the
// level edges of the body by height and place, and the nodes of the roof object's planes.
#pragma once

#include "model/roof/EbenenVerzeichnis.h"
#include "model/roof/WaagrechteKanten.h"

struct SBereinigung
{
    CWaagrechteKanten waagrechte;
    CEbenenVerzeichnis ebenen;
};

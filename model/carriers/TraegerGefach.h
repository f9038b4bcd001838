// CGefach: a bay of a carrier plane, which the plane owns and stores, and which the timber-frame
// walls lay out and fill (`model/walls/Gefach.h`).
#pragma once

#include "core/RefPointer.h"
#include "geometry/areas/Flaeche.h"

class CTraegerFlaeche;

// A bay: its ranges along the wall (x) and in height (z) in its carrier plane's frame; the height
// range may be empty and the x range zero-wide, and the face then tells the extent.
class CGefach : public CRefObject
{
    DECLARE_SERIAL(CGefach)
public:
    // Version word 1, the face and the four range ends; the plane is the one that stores the bay.
    void Serialize(CArchive& ar) override;

    CPtr<CTraegerFlaeche> Traeger;
    CRefPointer<CFlaeche> Flaeche;
    double XVon = 0.0;
    double ZVon = 0.0;
    double XBis = 0.0;
    double ZBis = 0.0;
    // The bay's column along the wall and its row upwards, which the timber-frame walls number
    // when they lay the bays out; not stored.
    int Spalte = 0;
    int Zeile = 0;
};
DECLARE_RUNTIME_CLASS_OF(CGefach)

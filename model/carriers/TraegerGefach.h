// CGefach: a bay of a carrier plane, which the plane owns and stores, and which the timber-frame
// walls lay out and fill (`model/walls/Gefach.h`).
#pragma once

#include "core/RefPointer.h"
#include "geometry/areas/Flaeche.h"
#include "model/carriers/GefachPositionen.h"
#include "values/identity/KennungsObject.h"

class CTraegerFlaeche;

// A bay: its ranges along the wall (x) and in height (z) in its carrier plane's frame; the height
// range may be empty and the x range zero-wide, and the face then tells the extent.
class CGefach : public CKennungsObject
{
    DECLARE_SERIAL(CGefach)
public:
    // After the dialog-target part: version word 1, the bay positions, the carrier plane, the row
    // and the column, and the four range ends; versions 1 and 2 are read alike. The face is not
    // stored: a loaded bay has none until the timber-frame walls lay the plane's bays out again.
    void Serialize(CArchive& ar) override;

    CPtr<CTraegerFlaeche> Traeger;
    CRefPointer<CFlaeche> Flaeche;
    // The bay positions in the bay; each position enters and leaves it itself
    // (CGefachPosition::SetGefach).
    CGefachPositionen Positionen;
    double XVon = 0.0;
    double ZVon = 0.0;
    double XBis = 0.0;
    double ZBis = 0.0;
    // The bay's column along the wall and its row upwards, which the timber-frame walls number
    // when they lay the bays out.
    int Spalte = 0;
    int Zeile = 0;
};
DECLARE_RUNTIME_CLASS_OF(CGefach)

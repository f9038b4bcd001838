// Hands an area to an exchange target in its plane's own frame: the target receives the frame map
// of the plane and the corners of a copy of the area, which leave the copy's set as they go.
#pragma once

class CAffineAbbildung;
class CFlaeche;
class CObjPunkt;

// What an export takes an area into (the data exchange fills it in).
class CAustauschZiel
{
public:
    virtual ~CAustauschZiel() = default;
    // The map from the plane's frame to the global one.
    virtual void SetRahmen(const CAffineAbbildung& rahmen) = 0;
    // A corner of the area; the target takes a reference when it keeps it.
    virtual void NimmPunkt(CObjPunkt* pPunkt) = 0;
};

// kopie takes a copy of the area, the target its frame map and the copy's corners, which leave the
// copy's set; then this area's edges leave the copy's edge set. 1.
int UebergebeAnZiel(const CFlaeche& flaeche, CFlaeche& kopie, CAustauschZiel& ziel);

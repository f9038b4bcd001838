// CProfilBemassung: the dimensions of the profile input in the two drawings of the ground-plan
// input that show it: the ground profile (the ridge, the rafter length, the eaves, transom or
// wall-plate heights, the laths and the pitch) and the birdsmouth over the wall plate. Each
// dimension carries a kind number of its own so that a rebuilt drawing finds it again.
#pragma once

#include "model/roof/ProfilWerte.h"

class CGOMass;
class CGraphObjArray;

class CProfilBemassung
{
public:
    // The drawing areas the dimensions are made for.
    static constexpr int kProfilBereich = 100;
    static constexpr int kKervenBereich = 103;

    explicit CProfilBemassung(const SProfilWerte& werte);

    // Appends the ground profile's dimensions: none without the measure to the ridge, only the
    // horizontal one without the ridge height. 1.
    int BemasseProfil(CGraphObjArray& array) const;
    // Appends the birdsmouth's dimensions round the wall plate's top outer edge; none while its
    // distance or height is unset. 1 when it made them.
    int BemasseKerve(CGraphObjArray& array) const;

private:
    // The rafter-length dimension of the roof type, or null.
    CGOMass* BemasseSparrenlaenge(CGraphObjArray& array) const;
    void BemasseTraufe(CGraphObjArray& array, CGOMass& horizontal) const;
    void BemasseSchwelle(CGraphObjArray& array, CGOMass& horizontal, CGOMass* pSparren) const;
    void BemasseFusspfette(CGraphObjArray& array, CGOMass& horizontal) const;
    void BemasseLatten(CGraphObjArray& array) const;
    void BemasseNeigung(CGraphObjArray& array) const;

    const SProfilWerte& m_W;
    double m_c, m_s;
};

// CSchalungs_Flaeche: a boarding face, a planar area over boarding edges (CSchalungskante), which
// the roof boarding areas and the roof's layer information build over the roof carrier planes; the
// eaves boarding and the records of boarding edge moves read its edges' kinds and offsets.
#pragma once

#include "geometry/TGeoSet.h"
#include "geometry/areas/TFlaeche.h"
#include "model/rooflayers/Schalungskante.h"

class CSchalungs_Flaeche : public CTFlaeche<CSchalungskante>
{
    DECLARE_SERIAL(CSchalungs_Flaeche)
public:
    // For a read, which gives the face its set.
    explicit CSchalungs_Flaeche(CForReading tag) : CTFlaeche<CSchalungskante>(tag) {}
    // An empty face on the set, or on a new set of boarding edges.
    explicit CSchalungs_Flaeche(CTGeoSet<CSchalungskante>* pSet = nullptr) : CTFlaeche<CSchalungskante>(pSet)
    {
    }

    // An empty boarding face on the set when it is one of boarding edges, else on a new one.
    CFlaeche* CreateFlaeche(CGeoSet* pSet) override;

    // The area, then version word 1.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CSchalungs_Flaeche)

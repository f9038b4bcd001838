// CWandFlaeche: a wall face, a planar outline in the plan that walls of a storey cover: the
// footprint of one wall, the band along an open chain of walls, or the merged outline of several
// walls. Its edges are wall edges, each knowing the walls behind it. The storey computes and keeps
// the faces.
#pragma once

#include "core/GraphObjDaten.h"
#include "core/RefPointer.h"
#include "geometry/areas/TFlaeche.h"
#include "model/groundplan/WandKante.h"

class CGeschoss;
class CGraphObjArray;
class KantenFlaeche;

class CWandFlaeche : public CTFlaeche<CWandKante>
{
    DECLARE_SERIAL(CWandFlaeche)
public:
    enum KettenModus
    {
        kGeschlossen = 0,
        kOffen = 1,
    };

    CWandFlaeche();
    explicit CWandFlaeche(CGraphObj* pOwner);
    // An empty face sharing the set; the clone's constructor.
    explicit CWandFlaeche(CGeoSet* pSet);
    explicit CWandFlaeche(CForReading tag) : CTFlaeche<CWandKante>(tag) { SetzeDarstellung(); }
    // From a chain of wall edges: closed, the chain's edges joined where they leave gaps; open, the
    // band that the walls' thicknesses span to the left of the chain. A closed chain of fewer than
    // three edges leaves the face empty.
    CWandFlaeche(const CRefObjectArray<CWandKante>& kette, KettenModus eModus);
    // From a result face of the polygon operations; each edge takes the walls of its sources.
    explicit CWandFlaeche(const KantenFlaeche& ergebnis);
    // The footprint of one wall edge.
    explicit CWandFlaeche(const CWandKante& kante);
    ~CWandFlaeche() override;

    CFlaeche* CreateFlaeche(CGeoSet* pSet) override;

    CGeschoss* GetGeschoss() const;
    void SetGeschoss(CGeschoss* pGeschoss);
    // The face belongs to the storey, and every face belongs to the roof-ground storey.
    BOOL GehoertZuGeschoss(const CGeschoss* pGeschoss) const;
    // Shown highlighted: the open faces of a storey's trace.
    void Markiere() { SetStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT); }
    BOOL IsMarkiert() const { return (CGraphObj::GetStatus() & CGraphObjDaten::GO_AUSGEWAEHLT) != 0; }
    // Appends the filled face that shows this face, with its pen and layer.
    void SammleGrafik(CGraphObjArray& objekte);

    // Replaces the outline by the outline moved inwards by each edge's wall thickness; a sharp
    // corner is bevelled into two points. False for fewer than three edges or a failure.
    BOOL VersetzeUmWandstaerke();

    // The area's record, then version 2 and the storey; version 1 holds no storey.
    void Serialize(CArchive& ar) override;

private:
    void SetzeDarstellung();
    CGeoSet& GeteiltesSet() const;
    void BaueGeschlosseneKette(const CRefObjectArray<CWandKante>& kette);
    void BaueOffeneKette(const CRefObjectArray<CWandKante>& kette);
    // The set's edge from a to b, found or made, taken as a wall edge.
    CWandKante* KanteZwischen(const CPunkt& a, const CPunkt& b) const;

    CPtr<CGeschoss> m_pGeschoss;
};
DECLARE_RUNTIME_CLASS_OF(CWandFlaeche)

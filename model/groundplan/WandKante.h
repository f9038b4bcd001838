// CWandKante: an edge of a wall face that remembers the walls (house sides or inner walls) it came
// from, so that the drawings, floors and the fitting of inner walls can tell which wall lies behind
// which edge. The wall list is not stored; a loaded face's edges start without walls.
#pragma once

#include "core/FeldPtr.h"
#include "geometry/ObjKante.h"
#include "model/groundplan/Wand.h"

class CWandKante : public CObjKante
{
    DECLARE_SERIAL(CWandKante)
public:
    CWandKante() = default;
    // The edge of the given kind on the shared points; the wall, when given, joins the list.
    CWandKante(const CPunktRef& a, const CPunktRef& b, int nArt, CWand* pWand = nullptr);
    // A free copy of the edge with the other's walls.
    explicit CWandKante(const CWandKante& andere);
    ~CWandKante() override;
    CObjKante* CreateKopie() const override;

    const Feld_Ptr<CWand>& GetWaende() const { return m_Waende; }
    // Null for an edge without walls.
    CWand* GetErsteWand() const;
    // Appends the wall unless the list holds it already.
    void AddWand(CWand* pWand);
    // Appends the other's walls that this list lacks, in the other's order.
    void UebernimmWaende(const CWandKante& andere);
    BOOL IsInnenWandKante() const;
    // The edge runs along the outer side (corner C to corner D) of its first wall.
    BOOL LiegtAufAussenseite() const;

    // The edge's left normal in plan times the first wall's thickness; a thickness of zero (or no
    // wall) gives 20 tolerances, so that a face around the edge never collapses.
    CPunkt GetVersatz() const;
    CPunkt GetVersatzAnfang() const;
    CPunkt GetVersatzEnde() const;

    // The source edges of a polygon operation's result edge hand on their walls, last first; the
    // pieces of a split edge keep the walls.
    void UebernimmAttribute(CRefObjectArray<CObjKante>& kanten) override;
    void GibAttributeWeiter(CObjKante* pAndere) override;

    // The model edge, then version 2; version 1 held one wall that is read and dropped.
    void Serialize(CArchive& ar) override;

private:
    Feld_Ptr<CWand> m_Waende{1};
};
DECLARE_RUNTIME_CLASS_OF(CWandKante)

// The thickness of an edge's first wall for the corners of a face: anything not above zero counts
// as 2 tolerances.
double EckVersatzStaerke(const CWandKante& kante);

// CSchalungskante: an edge of a boarding face. It remembers the model edges it was made from
// (carrier edges, wall edges or others), in the order the builder found them, and from them tells
// what it is for the boarding: a carrier edge gives its kind, a wall edge says the edge lies on a
// wall line. A partner edge, the opposite side of one board, may be linked; it is not stored.
#pragma once

#include "core/ListPtr.h"
#include "geometry/ObjKante.h"
#include "values/Int.h"

class CHolz;

class CSchalungskante : public CObjKante
{
    DECLARE_SERIAL(CSchalungskante)
public:
    // The kind of an edge whose first telling source is a wall edge.
    static constexpr int kWandKante = 25;

    CSchalungskante() = default;
    // The set's edge factory: an edge of the kernel kind on the shared points, without sources.
    CSchalungskante(const CPunktRef& a, const CPunktRef& b, int nTyp) : CObjKante(a, b, nTyp) {}
    // The kernel copy (new point objects) with the other's sources, value and partner.
    explicit CSchalungskante(const CSchalungskante& andere);
    // The edge part, the sources, the value with its state and the partner.
    CSchalungskante& operator=(const CSchalungskante& andere);

    const CList_Ptr<CObjKante>& GetQuellen() const { return m_Quellen; }
    void AddQuelle(CObjKante* pQuelle) { m_Quellen.AddTail(pQuelle); }
    CSchalungskante* GetPartner() const { return m_pPartner; }
    void SetPartner(CSchalungskante* pPartner) { m_pPartner = pPartner; }

    // The first kind a source gives, from the head of the list: a carrier edge its own kind, a wall
    // edge kWandKante; 0 when none gives one.
    int GetKantenArt() const;
    // Whether the member has a body and the edge's two ends lie strictly on opposite sides of the
    // member's centre plane (through the middle of its bounding box, square to its Y axis); an end on
    // the plane does not count; FALSE without a body or an axis. A failure of the member's geometry
    // reaches the caller (model/computation/SchalungskanteAbfragen.cpp).
    BOOL KreuztHolz(const CHolz* pHolz) const;
    // How far the boarding body moves this edge when its first source is a hip or valley edge
    // (kind 1 or 2) between the planes Q ahead of it and R behind it: with c = direction × Q's
    // normal, the parameter, with the opposite sign, at which s + λ·c meets R's plane lowered by the
    // eaves-boarding thickness of R's rafters, (s·n + t − d) / (c·n). 0 for any other source, when
    // either plane is missing or R has no plane, and when c runs along R (|c·n| below the tolerance)
    // (model/computation/SchalungskanteAbfragen.cpp).
    double GetKantenVersatz() const;
    // Takes the sources of the edges the kernel made this one from, walking the container from its
    // last edge to its first: a boarding edge's sources (and its partner) are taken over in its
    // order, any other edge goes to the head of the list. Later duplicates go, the pen becomes the
    // kind. Answers 1.
    int UebernimmQuellen(CRefObjectArray<CObjKante>& kanten);

    // ---- Kernel hooks ----
    void UebernimmAttribute(CRefObjectArray<CObjKante>& kanten) override { UebernimmQuellen(kanten); }
    // An edge that takes this one's place (a moved edge, a neighbour that followed) keeps its data.
    void GibAttributeWeiter(CObjKante* pAndere) override;
    CObjKante* CreateKopie() const override;

    // The model edge, version word 1, the source list and the value; the partner is not stored.
    void Serialize(CArchive& ar) override;

private:
    void UebernimmDaten(const CSchalungskante& andere);

    CList_Ptr<CObjKante> m_Quellen;
    // Copied and stored with the edge for the readers of its records.
    Int m_Wert;
    CPtr<CSchalungskante> m_pPartner;
};
DECLARE_RUNTIME_CLASS_OF(CSchalungskante)

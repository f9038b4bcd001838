// The chain of edge positions across a rebuild of the carrier planes. Before the rebuild every
// member position on a carrier edge (hip and valley rafters, edge purlins, verge rafters, eaves
// boards) is gathered into a knot of the pair of carrier planes whose common edge line carries it,
// the positions of a knot ordered along that line. After the rebuild each knot finds the new
// common edges of its two planes in the same order along the line and attaches its positions to
// them; positions that find no edge any more are deleted with their members.
//
// The place of a position on the knot's line is the lower projection of its common edge's end
// points onto the line. A position on an edge that its planes do not share (an eaves board on the
// eaves below a ridge) is kept with its common edge's place and its offset: how many edges around
// its plane it lies after the common edge, positive on plane A, negative on plane B.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"

#include <memory>
#include <vector>

class CKantenPosition;
class CObjKante;
class CTraegerFlaeche;
class CTraegerKante;

class CPositionsKnoten
{
public:
    // The pair's line computed at once.
    CPositionsKnoten(CTraegerFlaeche* pA, CTraegerFlaeche* pB);

    // The unit direction of the planes' common line (z not negative) and its point nearest the
    // origin; both the null vector for one plane (A = B). FALSE, both null, when a plane is missing
    // or the planes do not meet.
    BOOL BerechneLinie();
    // Whether the knot is that of the two planes, in either order.
    bool IstPaar(const CTraegerFlaeche* pA, const CTraegerFlaeche* pB) const;
    // The entry of the position, after those of a lower place and of the same place with a
    // smaller |offset|; its points those of the position (of its edge when it has none), turned
    // along the edge and given to the position.
    void AddEintrag(CKantenPosition& position);
    // The place of the edge on the line and its offset from its common edge.
    double Lage(const CObjKante& kante, const CTraegerFlaeche* pTraeger, int* pIndex) const;
    // After the rebuild: the positions attached to the new common edges of the pair, group by
    // group of equal places; those left over and those whose planes were superseded deleted with
    // their members. The number attached; the number deleted into nGeloescht.
    int UpdatePosition(int& nGeloescht);

    struct SEintrag
    {
        CRefPointer<CKantenPosition> pPosition;
        double dWert = 0.0;
        int nIndex = 0;
        CPunkt anfang;
        CPunkt ende;
    };
    const std::vector<SEintrag>& GetEintraege() const { return m_eintraege; }
    const CPunkt& GetRichtung() const { return m_richtung; }

private:
    CRefPointer<CTraegerFlaeche> m_pA;
    CRefPointer<CTraegerFlaeche> m_pB;
    std::vector<SEintrag> m_eintraege;
    CPunkt m_richtung;
    CPunkt m_basis;
};

class CPositionsKette
{
public:
    // Every edge position of the project store but edge joists and bottom plates, in its knot; a
    // position without edge, or without the planes its kind needs (a two-edge pattern both), is
    // deleted. The number added.
    int SammlePositionen();
    // The position into the knot of its two planes (a new knot first when there is none); FALSE
    // for a lath-edge position and a position without both planes.
    BOOL AddPosition(CKantenPosition& position);
    // After the rebuild every knot re-attaches its positions and is consumed; the members deleted
    // for want of an edge are told once among the computation's failures. The number attached.
    int AktualisierePositionen();
    CPositionsKnoten* FindeKnoten(const CTraegerFlaeche* pA, const CTraegerFlaeche* pB) const;
    const std::vector<std::unique_ptr<CPositionsKnoten>>& GetKnoten() const { return m_knoten; }

private:
    std::vector<std::unique_ptr<CPositionsKnoten>> m_knoten;
};

// The edge itself when it has areas on both sides; otherwise the first such edge walking the
// plane's boundary backwards from it; null without one.
CTraegerKante* GetGemeinsameKante(const CObjKante& kante, const CTraegerFlaeche* pTraeger);

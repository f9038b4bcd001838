// CKanPosBuffer: keeps the edge positions of one member kind bound to their edges while the carrier
// planes are rebuilt as new objects. Before the rebuild it records where each position lies: on
// which plane, on which boundary curve (in an order that does not depend on how the curves were
// built), on which straight run of that curve counted from a stable starting edge, and between
// which two points. Afterwards it binds each recorded position to the edge that now runs between
// those points.
#pragma once

#include "core/FeldPtr.h"
#include "core/RefPointer.h"
#include "geometry/Ebene.h"
#include "geometry/Punkt.h"

#include <memory>
#include <vector>

class CBasePosition;
class CKantenPosition;
class CKurve;
class CObjKante;
class CTraegerFlaeche;
class CTraegerKante;
class CTraegerMultiPlane;

// A boundary curve with the edge it is read from: the edge whose start lies least far along the
// plane's reference direction, then least far up its slope.
class CKurvenInfo
{
public:
    CKurvenInfo(CKurve* pKurve, const CEbene& e1, const CEbene& e2);
    virtual ~CKurvenInfo() = default;

    CKurve* GetKurve() const { return m_pKurve; }
    // From 1; 0 for a curve without edges.
    int GetStartKante() const { return m_nStartKante; }
    // The start of the starting edge; a default point without one.
    CPunkt GetStartPunkt() const;
    // The straight runs of the curve from its starting edge on: collinear edges in a row join.
    std::vector<std::pair<CPunkt, CPunkt>> GetGeradeStuecke() const;

private:
    CKurve* m_pKurve;
    int m_nStartKante = 0;
};

// A carrier plane with its curves: the outer boundary first, then the holes by the x, then the y,
// of their starting vertex.
class CFlaechenInfo
{
public:
    explicit CFlaechenInfo(CTraegerFlaeche* pFlaeche);
    virtual ~CFlaechenInfo() = default;

    CTraegerFlaeche* GetFlaeche() const { return m_pFlaeche; }
    const std::vector<std::unique_ptr<CKurvenInfo>>& GetKurven() const { return m_kurven; }
    // The curve and the straight run of it that hold both ends of the edge; the curves from the
    // last, the runs from the first.
    BOOL FindeKante(int& nKurve, int& nStueck, const CTraegerKante& kante) const;

private:
    CTraegerFlaeche* m_pFlaeche;
    std::vector<std::unique_ptr<CKurvenInfo>> m_kurven;
};

// The info of the plane from the cache (searched from its last entry), or a new one added to it.
CFlaechenInfo& HoleFlaechenInfo(CTraegerFlaeche* pFlaeche,
                                std::vector<std::unique_ptr<CFlaechenInfo>>& cache);

// The positions recorded on one straight run of one curve of one plane, with the ends of the
// edge of the first of them.
struct CKanPosKnoten
{
    CRefPointer<CTraegerFlaeche> m_pFlaeche;
    int m_nKurve = 0;
    int m_nStueck = 0;
    CPunkt m_Anfang;
    CPunkt m_Ende;
    Feld_Ptr<CKantenPosition> m_Positionen;
};

class CKanPosBuffer
{
public:
    // Records the edge positions of the kind at once.
    explicit CKanPosBuffer(UINT nBezeichnungsId);
    virtual ~CKanPosBuffer() = default;

    // The edge positions of the buffer's kinds in the store, each on its curve and run; the
    // number recorded. Positions without edge, plane or a run holding their edge are left out.
    int Erfasse();
    // Binds the positions of each knot to the edge of the knot's plane between its two points;
    // positions whose knot finds none keep their edge.
    void BindeNeu();
    // The same, the edge searched over every plane of the carrier body.
    void BindeNeuImTraegerKoerper(const CTraegerMultiPlane& koerper);

    CKanPosKnoten* FindeKnoten(const CTraegerFlaeche* pFlaeche, int nKurve, int nStueck) const;
    void Fuege(CTraegerFlaeche* pFlaeche, int nKurve, int nStueck, CKantenPosition* pPosition);
    const std::vector<std::unique_ptr<CKanPosKnoten>>& GetKnoten() const { return m_knoten; }

private:
    template <class Suche> void Binde(Suche&& suche);

    std::vector<UINT> m_ids;
    std::vector<std::unique_ptr<CKanPosKnoten>> m_knoten;
};

// A removal that goes with a rebuild without the cascade: the position lets go of its members (the
// store keeps them) and leaves the project store. Nothing for null.
void EntfernePosition(CBasePosition* pPosition);

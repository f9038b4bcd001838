// CKoerperTool: repairs a body after a cut or a boolean operation has left it with coplanar face
// pieces or gaps in its shell. The body is split into connected shells; open shells are closed by
// filling their gaps with triangles, and shells that cannot be closed are dropped. The nesting of
// closed loops (which loop is a hole of which) is a service of the same family.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/solids/MultiPlane.h"

#include <vector>

// One closed loop's place in the nesting: the smallest loop around it and how deep it lies.
struct KurvenInfo
{
    double dInhalt = 0.0;
    // A point just inside the loop, beside its first edge.
    CPunkt probe;
    // Index of the smallest enclosing loop, -1 for none.
    int nEltern = -1;
    // Number of enclosing loops.
    int nTiefe = 0;
};

class CKoerperTool
{
public:
    // The tool works on the body; it does not own it.
    explicit CKoerperTool(CMultiPlane* pKoerper) : m_pKoerper(pKoerper) {}
    CKoerperTool(const CKoerperTool&) = delete;
    CKoerperTool& operator=(const CKoerperTool&) = delete;
    virtual ~CKoerperTool() = default;

    // Merges the faces of the body that lie in one plane: same-facing pieces become their union,
    // opposite-facing ones cancel where they cover each other.
    static void VereinigeKoplanareFlaechen(CMultiPlane& koerper);

    // Splits the body into connected shells; the number of shells that are not closed, -1 after a
    // failure.
    int GetDefekteKoerper();
    // Splits the body, closes the gaps of open shells with triangles and gives the body copies of
    // the closed shells' faces; answers what GetDefekteKoerper answered.
    int Repariere();
    // The closed shells found (or closed) by the last repair.
    const CRefObjectArray<CMultiPlane>& GetGeschlosseneKoerper() const { return m_geschlossen; }
    const CRefObjectArray<CMultiPlane>& GetDefekteKoerperListe() const { return m_defekt; }

    // ---- Steps of the repair ----
    // Lists the open edges of defective shell i (1-based); answers how many were found.
    int SammleOffeneKanten(int i);
    // Two open edges that meet at a corner and the new edge that joins their far ends; true when
    // a pair not parallel was found. The edges are those of the open-edge list.
    BOOL FindeLueckenKante(CRefPointer<CObjKante>& p, CRefPointer<CObjKante>& q, CRefPointer<CObjKante>& neu);
    // Whether p starts where q ends (the same point or within the tolerance); when so, both are
    // turned round so that their free sides face forward.
    static BOOL BeruehrenSich(CObjKante& p, CObjKante& q);
    // The triangle between the two turned edges and the new edge, made in the defective shell
    // under repair; null when the three points span no area.
    BOOL BildeDreieck(CRefPointer<CFlaeche>& flaeche, CObjKante& p, CObjKante& q, CObjKante& neu);

    // ---- Nesting of closed loops ----
    // One record per loop, in the loops' order; the loops run along their edges' directions.
    static void BestimmeKurvenTiefen(const std::vector<CObjKanteArray>& kurven,
                                     std::vector<KurvenInfo>& infos);
    template <class T>
    static void BestimmeKurvenTiefen(const std::vector<CRefObjectArray<T>>& kurven,
                                     std::vector<KurvenInfo>& infos)
    {
        std::vector<CObjKanteArray> kanten(kurven.size(), CObjKanteArray(1));
        for (size_t i = 0; i < kurven.size(); ++i)
            for (int j = kurven[i].m_nBase; j <= kurven[i].GetUpperBound(); ++j)
                kanten[i].Add(kurven[i].GetAt(j));
        BestimmeKurvenTiefen(kanten, infos);
    }

    // The budget of gap-filling attempts that one repair shares among all shells.
    static constexpr int nMaxVersuche = 1000;

private:
    int TeileInSchalen();

    int m_nAktuell = 0;
    CMultiPlane* m_pKoerper;
    CRefObjectArray<CMultiPlane> m_defekt{1};
    CRefObjectArray<CMultiPlane> m_geschlossen{1};
    CObjKanteArray m_offeneKanten{1};
};

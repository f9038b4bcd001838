// CDachKoerper: the roof body, a solid of roof faces made by the roof intersection; one per single
// or dormer roof, one per sequence of roofs and one for the whole roof.
#pragma once

#include "core/RefObjectArray.h"
#include "model/roof/DachFlaeche.h"
#include "values/Int.h"

#include <utility>
#include <vector>

class CEbene;
class CGaupe;
class CGiebelLoch;
class CKoerperOperation;
class CPlaneRebuilder;
class CTraegerMultiPlane;

class CDachKoerper : public CTMultiPlane<CDachFlaeche>
{
    DECLARE_SERIAL(CDachKoerper)
public:
    CDachKoerper() = default;
    explicit CDachKoerper(CGeoSet* pSet) : CTMultiPlane<CDachFlaeche>(pSet) {}

    // The solid's record, then a version word (1) and nothing more: the group is not stored.
    void Serialize(CArchive& ar) override;
    // An empty roof body on this body's point/edge set.
    CMultiPlane* Clone() const override { return new CDachKoerper(GetGeoSet()); }
    // A roof face from the points whose identity is the list of planes it was made from; FALSE,
    // with nothing added, when the points give no valid face.
    BOOL AddFlaecheMitKennung(CRefObjectArray<CObjPunkt>& punkte, const CObArray& kennung,
                              CFlaeche** ppFlaeche) override;

    // Appends a copy of every face of the source with its identity; 0 when a face could not be
    // made or copied (the faces made so far stay).
    int FlaechenUebernehmen(const CMultiPlane& quelle);
    // For a body that the operation made: every face takes the identities of the input faces it
    // lies in in place of its own.
    void KennungenUebertragen(const CKoerperOperation& operation);

    // Hands every roof face larger than the smallest carrying area (with bAlle every face) to the
    // carrier solid; whether any carrier face was made.
    int AnTraegerUebergeben(CMultiPlane& traeger, int bAlle) const;
    // Cleans every roof face (CDachFlaeche::Bereinigen), last first; whether an edge moved.
    int Bereinigen(int nOptionen);
    // Unites the roof faces that lie in one plane facing one way; the united faces carry the
    // identities of the faces they were made from. 1 when faces were united.
    int FlaechenVerschmelzen();

    // ----- The dormers' connection faces, defined with the dormers
    // (model/openings/GaupenAnschluss.cpp)
    // The planes that made the roof faces lying in the plane (facing its way) whose identity refers
    // to the main roof plane X, in the order the faces are met, last face first.
    void GetMittlungsEbenen(const CObject* pX, const CEbene& ebene, CObArray& ebenen) const;
    // The faces that cut each dormer of the body out of the main roof under it, for the roof
    // layers' openings; 1 when any was made.
    int GaupenAnschluesse(CRefObjectArray<CDachFlaeche>& anschluesse) const;
    // The side of the dormer's ground plan a face comes from (3, 1, 4, 2 in that order of
    // preference); 0 for a face of no dormer.
    static int GetFlaechenRolle(const CDachFlaeche& flaeche);
    // Appends the faces at which the roof layers cut dormer openings in the dormer mode: in mode 1
    // the connection faces above, in mode 0 none.
    void SammleGaupenFlaechen(int nModus, CRefObjectArray<CDachFlaeche>& flaechen) const;
    // One dormer's faces in the main-roof faces: bounded by its front plane, its cheek (or side)
    // plane and their mirror images at the dormer's middle; 1 when any was made.
    int GaupenAnschluss(CRefObjectArray<CDachFlaeche>& anschluesse, const CGaupe& gaupe,
                        const std::vector<CDachFlaeche*>& hauptFlaechen, const CDachFlaeche* pWange,
                        const CDachFlaeche* pFront) const;
    // Each dormer of the body cuts its opening in the main roof (CGaupe::GetDachoeffnung) into the
    // faces of the carrier body that lie in its roof plane, so that where its roof meets the main
    // roof one carrier edge bounds both; run once the handed-over faces are filed under their
    // identities (model/openings/GaupenOeffnungImTraeger.cpp). An opening that cannot be cut
    // leaves its face whole and is noted as a failure of the computation's run. The number of
    // faces cut.
    int SchneideGaupenOeffnungenEin(CTraegerMultiPlane& traeger) const;

    // ---- The eaves pass (DachKoerperTraufen.cpp) ----
    // Chains the eaves edges in front of the vertical faces with an eaves mark and works each chain
    // off; 1 when any face changed.
    int BearbeiteTraufketten();
    // One eaves chain in order: its runs of counted eaves that reach a face asking for a gable hole
    // are closed; 1 when faces changed.
    int BearbeiteTraufkette(const CObjKanteArray& kette);
    // The runs of a closed chain's counted edges (mark 1, or 2 where the face in front asks for a
    // gable hole; 0 uncounted) that hold a 2, as (first edge, length): walked round from the first
    // counted edge after an uncounted one, so that a run reaching over the chain's start is one.
    static std::vector<std::pair<int, int>> GiebelLaeufe(const std::vector<int>& marken);
    // The run of nLaenge chain edges from nStart: a face enclosed by the whole chain loses the hole
    // the chain bounds and is cut by the gable hole, any other run is re-intersected by the local
    // engine, its new faces and edges added to the lists. 1 when faces were added or rebuilt.
    int SchliesseGiebelLoch(int nStart, int nLaenge, const CObjKanteArray& kette,
                            CRefObjectArray<CDachFlaeche>& flaechen, CObjKanteArray& kanten);
    // Rebuilds the faces of the list that belong to this body, group by group of faces in one plane
    // facing one way, from their edges and the given edges; chains turn about the group's normal
    // (bRichtung 1) or against it (0). The list then holds the new faces and the unchanged ones.
    void BaueFlaechenNeu(CRefObjectArray<CDachFlaeche>& flaechen, const CObjKanteArray& kanten,
                         int bRichtung);
    // Faces of this body from the rebuilder's closed chains: a chain running against the normal u
    // is a hole of the face around it, every other one an outline whose face takes the identities
    // of the faces in front of its edges; the new faces are appended to the list.
    void ErzeugeFlaechen(const CPunkt& u, CPlaneRebuilder& bilder, CRefObjectArray<CDachFlaeche>& flaechen);

    // The roof group of the ground plan whose roof made the body: set before a joint intersection,
    // unset otherwise.
    Int m_Gruppe;
    // The offset below the roof planes the body was made at (the building computation's bodies at
    // offsets); 0 for the roof itself. Not stored.
    double m_dLevel = 0.0;
};
DECLARE_RUNTIME_CLASS_OF(CDachKoerper)

// The roof bodies that the building computation cuts the walls' carrier planes with.
using typeDachArr = CRefObjectArray<CDachKoerper>;

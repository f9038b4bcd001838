// CDachKoerper: the roof body, a solid of roof faces made by the roof intersection; one per single
// or dormer roof, one per sequence of roofs and one for the whole roof.
#pragma once

#include "core/RefObjectArray.h"
#include "model/roof/DachFlaeche.h"
#include "values/Int.h"

#include <vector>

class CEbene;
class CGaupe;
class CKoerperOperation;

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

    // The planes that made the roof faces lying in the plane (facing its way) whose identity refers
    // to the main roof plane X, in the order the faces are met, last face first.
    void GetMittlungsEbenen(const CObject* pX, const CEbene& ebene, CObArray& ebenen) const;
    // The faces that cut each dormer of the body out of the main roof under it, for the roof
    // layers' openings; 1 when any was made.
    int GaupenAnschluesse(CRefObjectArray<CDachFlaeche>& anschluesse) const;
    // One dormer's faces in the main-roof faces: bounded by its front plane, its cheek (or side)
    // plane and their mirror images at the dormer's middle; 1 when any was made.
    int GaupenAnschluss(CRefObjectArray<CDachFlaeche>& anschluesse, const CGaupe& gaupe,
                        const std::vector<CDachFlaeche*>& hauptFlaechen, const CDachFlaeche* pWange,
                        const CDachFlaeche* pFront) const;

    // The roof group of the ground plan whose roof made the body: set before a joint intersection,
    // unset otherwise.
    Int m_Gruppe;
};
DECLARE_RUNTIME_CLASS_OF(CDachKoerper)

// The roof bodies that the building computation cuts the walls' carrier planes with.
using typeDachArr = CRefObjectArray<CDachKoerper>;

// CDachKoerper: the roof body, a solid of roof faces made by the roof intersection; one per single
// or dormer roof, one per sequence of roofs and one for the whole roof.
#pragma once

#include "core/RefObjectArray.h"
#include "model/roof/DachFlaeche.h"
#include "values/Int.h"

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
    // Moves eaves (option bit 0) and upper edges (bit 1) of the roof faces onto their neighbours;
    // whether an edge moved. Not built yet: the body stays as intersected and the answer is 0.
    int Bereinigen(int nOptionen);
    // Unites the roof faces that lie in one plane facing one way; the united faces carry the
    // identities of the faces they were made from. 1 when faces were united.
    int FlaechenVerschmelzen();

    // The roof group of the ground plan whose roof made the body: set before a joint intersection,
    // unset otherwise.
    Int m_Gruppe;
};
DECLARE_RUNTIME_CLASS_OF(CDachKoerper)

// The roof bodies that the building computation cuts the walls' carrier planes with.
using typeDachArr = CRefObjectArray<CDachKoerper>;

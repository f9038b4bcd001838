// CDachFlaeche: a face of a roof body with its identity. The face tests tell roof faces from the
// gables, walls and floor the roof intersection also makes, and which roof faces are large enough
// to carry members.
#pragma once

#include "geometry/solids/TMultiPlane.h"
#include "model/roof/DachKennung.h"

struct SBereinigung;

class CDachFlaeche : public CTFlaeche<CObjKante>
{
    DECLARE_SERIAL(CDachFlaeche)
public:
    explicit CDachFlaeche(CGeoSet* pSet = nullptr) : CTFlaeche<CObjKante>(pSet) {}
    // A new empty roof face on the given set, or on this face's own; null for a set of another
    // edge kind.
    CFlaeche* CreateFlaeche(CGeoSet* pSet) override;

    CDachKennung& GetKennung() { return m_Kennung; }
    const CDachKennung& GetKennung() const { return m_Kennung; }
    double GetMaxVersatz() const { return m_Kennung.GetMaxVersatz(); }

    // Sloped (neither vertical nor horizontal) and made from no tagged plane.
    int IstDachFlaeche() const;
    // A roof face larger than the smallest area that carries members ("Minimalinhalt").
    int IstTraegerFlaeche() const;
    // Vertical and made from a vertical first plane: a gable or wall of the roof body.
    int IstSenkrechteFlaeche() const;
    int IstWaagrechteFlaeche() const;
    // The horizontal face at the roof intersection's lower bound.
    int IstBodenFlaeche() const;
    // The other face is this one, or lies in its plane facing the same side.
    int IstKoplanar(const CDachFlaeche& andere) const;
    // Which side of the dormer made the face: the first of 3 (the main roof under it), 1 (its
    // front), 4 and 2 (its cheeks) to which a plane of the identity belongs; 0 for none.
    int GetGaupenSeite(const CGaupe& gaupe) const;
    // The outline exists and has no edge; such a face passes none of the tests.
    int IstOhneKanten() const;
    // The eaves mark: the vertical flag of the identity (a face made from the vertical first plane
    // of its profile: the walls under the eaves and the gables), answered only by a vertical face
    // (|z| of its normal below the squared tolerance) whose outline, if it has one, has edges; 0
    // for every other face. The eaves pass (BearbeiteTraufketten) chains the eaves in front of
    // marked faces.
    int GetTraufMarke() const;
    // Sets the identity's vertical flag, which IstSenkrechteFlaeche reads too.
    void SetTraufMarke(int nMarke) { m_Kennung.SetSenkrecht(nMarke); }
    // Above 0 the eaves pass closes and nestles the eaves in front of the face: its largest
    // offset, how far a wall or gable stands outside the line its roof face starts from (an
    // overhang, or a roof layer's move).
    double GetGiebelwert() const { return GetMaxVersatz(); }

    // The edge of the face's curves that meets the given position at the far end of the edge
    // between the point and that position; null when no curve holds such an edge.
    CObjKante* FindeNachbarKante(const CPunkt& punkt, const CPunkt& lage) const;

    // Hands the face's outline with the planes of its identity to the carrier solid, which makes
    // or extends a carrier face from it, and then its holes into that face; whether it made one.
    int AnTraegerUebergeben(CMultiPlane& traeger) const;

    // Option bit 0: every eaves of the outline that has no roof face beyond it is moved within the
    // face onto the line where it meets the nearest roof face of the same azimuth whose eaves lies
    // at the same height alongside (a roof of another slope next to it). Faces of dormers are left
    // alone. Option bit 1: an upper edge below a flatter sprocket face goes to the eaves height of
    // the roof plane above the sprocket in its profile. Whether an edge moved. The faces of one
    // body share the lookups of one cleaning.
    int Bereinigen(int nOptionen, SBereinigung& bereinigung);

    // After the area's own transfer, the roof faces whose edges made the new outline add their
    // identities to this face's.
    int DataTransfer(const KantenFlaeche& f) override;

    // The area's record, then version 2 and the identity; version 1 held a plain identity, whose
    // offset and vertical flag are derived from its planes.
    void Serialize(CArchive& ar) override;

    // The smallest area of a face that carries members, from the general settings.
    static double GetMinimalinhalt();

private:
    // |n.z| of the face's normal; -1 for a face without edges.
    double Steigung() const;

    CDachKennung m_Kennung;
};
DECLARE_RUNTIME_CLASS_OF(CDachFlaeche)

template <> struct CTMultiPlaneArt<CDachFlaeche>
{
    static constexpr const char* pszName = "CTMultiPlane_CDachFlaeche";
    using Kante = CObjKante;
};

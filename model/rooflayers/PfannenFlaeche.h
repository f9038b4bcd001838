// CPfannenFlaeche: a tile face, the part of a carrier face of the tile layer that is left when the
// openings are cut out, laid in plan (z = 0) on the layer's set of tile edges. It keeps the plan
// centroid of its outline, by which the faces of a course are ordered, and the azimuth of its
// course's level lines, the frame of that order. A rebuilt face takes the user's edge switches over
// from its older version (UebernehmeKantenDaten).
#pragma once

#include "geometry/Punkt2D.h"
#include "geometry/areas/TFlaeche.h"
#include "model/rooflayers/PfannenKante.h"

class CKante;
class CKurve;
class KantenFlaeche;

class CPfannenFlaeche : public CTFlaeche<CPfannenKante>
{
    DECLARE_SERIAL(CPfannenFlaeche)
public:
    // One crossing of a cut line with the boundary: its parameter along the line and the edge
    // crossed. Deleting an entry deletes the list behind it; a list runs by ascending parameter.
    struct CSchnittEntry
    {
        CSchnittEntry(double t, CPfannenKante* pKante) : m_dParameter(t), m_pKante(pKante) {}
        ~CSchnittEntry() { delete m_pNext; }
        CSchnittEntry(const CSchnittEntry&) = delete;
        CSchnittEntry& operator=(const CSchnittEntry&) = delete;

        CSchnittEntry* m_pNext = nullptr;
        double m_dParameter;
        CPfannenKante* m_pKante;
    };

    // For a read, which gives the face its set.
    explicit CPfannenFlaeche(CForReading tag) : CTFlaeche<CPfannenKante>(tag) {}
    // An empty face on the set (a tile-edge set of its own when none is given), reference point
    // (0, 0), the given angle.
    CPfannenFlaeche(const double& dWinkel, CGeoSet* pSet);
    // A face on the template's set that takes the template's boundary; a tile face template hands
    // its edges' data, reference point and angle on.
    explicit CPfannenFlaeche(CFlaeche* pVorlage);
    ~CPfannenFlaeche() override;

    const CPunkt2D& GetBezugspunkt() const { return m_bezugspunkt; }
    double GetWinkel() const { return m_dWinkel; }

    // An empty tile face with angle 0 on the set, or this face's set; null unless that set is one
    // of tile edges.
    CFlaeche* CreateFlaeche(CGeoSet* pSet) override;
    // The source's boundary; a tile face also passes its edges' data, reference point and angle
    // on, any other area leaves the angle 0 and the reference point computed.
    int Kopiere(const CFlaeche& quelle) override;
    // The boundary of a tile face with its edge data, reference point and angle.
    int Kopiere(const CPfannenFlaeche& quelle);

    // The plan centroid of the outer curve; the holes sorted along the level lines, then up the
    // slope. FALSE when the outline has no centroid or a hole has none.
    virtual BOOL BerechneBezugspunkt();
    // Whether this face comes before the other: by the reference points turned into the level-line
    // frame, along the level lines first, up the slope second.
    BOOL IstVor(const CPfannenFlaeche& andere) const;
    // The crossings of the boundary with the line into the emptied list, by ascending parameter;
    // whether there are any.
    BOOL Schneide(const CKante& linie, CSchnittEntry*& pListe) const;
    // Takes the switches of the older version of this face over; whether the outline changed (an
    // old edge not covered by new ones, or another number of curves).
    BOOL UebernehmeKantenDaten(const CPfannenFlaeche& alt);
    // Moves eaves-side and ridge-side edges parallel, by dTraufe and dFirst: with bAlle every
    // aligned one, else those marked as alignment edge or on the line of the given edge of their
    // side. FALSE on a failure.
    BOOL VerschiebeRandKanten(BOOL bAlle, const double& dTraufe, const double& dFirst,
                              const CPfannenKante* pTraufKante, const CPfannenKante* pFirstKante);
    // Every other edge of the outer curve on k's carrier edge takes k's data; whether there was one.
    BOOL GibKantenDatenWeiter(const CPfannenKante* k);

    // The face, version word 1, the reference point (x, y), the angle.
    void Serialize(CArchive& ar) override;

private:
    CPunkt2D m_bezugspunkt{0.0, 0.0};
    double m_dWinkel = 0.0;
};
DECLARE_RUNTIME_CLASS_OF(CPfannenFlaeche)

// The plan centroid of a closed planar curve from x and y of its vertices; FALSE for a curve that
// is not closed and planar or has no area in plan.
BOOL Schwerpunkt(const CKurve& k, CPunkt2D& p);

// The face takes the plan projection of the boundary (z = 0), each edge classified from the source
// edges of its cut edge, and computes its reference point; 1 when it took the boundary.
int SetzePlanRand(CPfannenFlaeche& flaeche, const KantenFlaeche& rand);

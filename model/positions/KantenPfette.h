// CKantenPfette: the pattern of a ridge purlin or of any purlin along a carrier edge shared by two
// carrier planes. It fits its section under both planes, each upper corner at its own depth below
// its plane (the timber above, Obholz1 for the first plane, Obholz2 for the second), keeps the
// start measure from each plane's reference point and the total length for display unless the user
// fixed them, and hangs ridge cleats (tie divisions) under the purlin along the edge.
//
// The pattern's code is spread by what it reads: the values, the stored form and the frame here
// (KantenPfette.cpp); the top faces of its pieces along the edge with the roof members
// (model/roofmembers/KantenPfetteKontur.cpp); the ridge cleats with the tie divisions
// (model/computation/Firstzangen.cpp); its dialog on the edge position
// (model/roofmembers/KantenPfettenDialog.cpp).
#pragma once

#include "geometry/Ebene.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/Obholz.h"
#include "sprache/common/ids/KantenPfetteIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Double.h"
#include "values/Int.h"

#include <utility>
#include <vector>

class CKantenPosition;
class CObjKante;
class CTraegerArray;
class CTraegerFlaeche;
class CTraegerKante;
class CTraegerMultiPlane;
class CWand;

class CKantenPfette : public C2KantenHolz
{
    DECLARE_SERIAL(CKantenPfette)
public:
    // Every own value 0; the ridge gap the first number of the "Zapfen2" setting; the inherited
    // attribute the ordinary purlin presets set to 1. With bSpeichern in the project store.
    explicit CKantenPfette(BOOL bSpeichern = FALSE);
    // The other's pattern and its nine own values; with bSpeichern in the project store.
    CKantenPfette(const CKantenPfette& andere, BOOL bSpeichern);
    CKantenPfette& operator=(const CKantenPfette&) = delete;

    // The two-edge part, version word 2: ridge gap, the four cleat measures, the cleat arrangement,
    // Obholz2, the second start measure, the pieces switch. Version 1 holds the last three only,
    // the others keeping their defaults; another version is refused.
    void Serialize(CArchive& ar) override;

    UINT GetNameID() const override { return IDS_KIND_PURLIN; }
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_PURLIN; }
    BOOL BautHoelzer() const override { return TRUE; }
    // The base's attribute (40661), the cross-section record (40561; the null-pointer failure
    // without one), width, thickness, both depths (40120 and 40121 both Obholz1), the measures,
    // the pieces switch, the cleats and the ridge gap.
    void RegisterWerte() override;
    // 40121 changed: Obholz2 takes the value, unit and state of Obholz1, so one entry sets both.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // The edge position applies a confirmed dialog; the pattern accepts it.
    int EndData(UINT nCBID, void* uData) override;

    // x along the aligned edge, z square to it in the vertical plane through it pointing up,
    // y = z x x; the reference point the fitted upper corner on the second plane's side. FALSE
    // when the section cannot be fitted under the two planes.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // The upper corner d on the side of plane W (the second) such that the corner one width away
    // along y lies at Obholz1 below V and d itself at Obholz2 below W; FALSE when the planes do not
    // meet in the frame's cross plane or run parallel.
    BOOL PasseQuerschnittEin(CPunkt& bezug, const CPunkt& x, const CPunkt& y, const CPunkt& z,
                             const CEbene& V, const CEbene& W) const;

    // ---- the top faces along the edge (model/roofmembers/KantenPfetteKontur.cpp)
    // One top face per purlin piece: both upper corner lines cut with the roof faces of their
    // side, the pieces joined (Teilstuecke 0) or kept apart, clipped or extended by the fixed
    // measures, the ends lengthened at hips, valleys and gables by the "FSWAND" rules; the
    // measures that are not fixed written back. Always 1; no face when a precondition fails.
    int ErzeugeKonturFlaechen(CTraegerArray& konturFlaechen, CKantenPosition& position,
                              const CTraegerArray& seiteA, const CTraegerArray& seiteB) override;

    // ---- the ridge cleats (model/computation/Firstzangen.cpp)
    // The height above the active storey at which the cleat planes lie: the frame's origin less
    // the storey height and the purlin's thickness, plus the cleat offset less the cleat thickness.
    double BerechneZangenHoehe(CKantenPosition& position);
    // On each roof plane along the ridge a cleat division at that height with the cleat values
    // (the position's divisions reused, surplus ones deleted); none while width or thickness is
    // 0. The number made or reused; 0 off a ridge or without the computation.
    int ErzeugeFirstzangen(CKantenPosition& position);

    // ---- setters of the ridge-purlin default and the edit command
    // Both depths, entered.
    void SetObholz(double dObholz);
    void SetZangenBreite(double d) { SetzeGesetzt(m_ZangenBreite, d); }
    void SetZangenStaerke(double d) { SetzeGesetzt(m_ZangenStaerke, d); }
    void SetZangenVersatz(double d) { SetzeGesetzt(m_ZangenVersatz, d); }
    void SetZangenWert(double d) { SetzeGesetzt(m_ZangenWert, d); }
    void SetZangenArt(int n) { SetzeGesetzt(m_ZangenArt, n); }
    double GetFirstspalt() const { return m_Firstspalt.m_Value; }
    // Width, thickness, both depths, the cleats and the ridge gap of the other purlin.
    void UebernehmeWerte(const CKantenPfette& andere);
    // The tie division's layer mask of a cleat arrangement: 0..3 -> 1..4, otherwise 8.
    static WORD ZangenLagen(int nZangenArt);

    CObholz m_Obholz2;
    Double m_LaengeZuPfette2;
    Int m_Teilstuecke;
    Double m_ZangenBreite;
    Double m_ZangenStaerke;
    Double m_ZangenVersatz;
    Double m_ZangenWert;
    Int m_ZangenArt;
    Double m_Firstspalt;
};
DECLARE_RUNTIME_CLASS_OF(CKantenPfette)

// ---- the run of purlins along edges (model/roofmembers/KantenPfetteKontur.cpp), shared with the
// ridge purlin under a shed dormer. Coordinates along a run are signed distances along a, the
// aligned edge's direction reversed, from a plane s0 square to it.

// A piece of a corner line, its ends along a.
using SPfettenStueck = std::pair<CPunkt, CPunkt>;
// An interval of coordinates along a run, start first.
using SPfettenIntervall = std::pair<double, double>;

// The hip, valley and gable edges whose ends a purlin's end may meet, as the "FSWAND" settings
// collect them, and the gable switch.
struct SPfettenEndKanten
{
    std::vector<CObjKante*> grate;
    std::vector<CObjKante*> kehlen;
    std::vector<CObjKante*> giebel;
    int nGiebelSchalter = 3;
};
// For a purlin on an edge shared by two planes while a setting lengthens ends (at hips, at
// valleys, or the gable switch not 3): the carrier body's edges of those kinds; else none.
SPfettenEndKanten SammleEndKanten(const CTraegerKante& kante, const CTraegerMultiPlane& koerper);
// Each end whose mark is set and that lies on an edge of the lists moves outwards by the setting
// of its kind (at a gable by the gable switch: 0 by "PfettenAnGiebeln", others first to the gable
// wall's line, 2 its outer face); its mark is then cleared.
void PasseEndenAn(CPunkt& anfang, CPunkt& ende, BOOL& bAnfang, BOOL& bEnde, int nGiebelSchalter,
                  const SPfettenEndKanten& kanten);

// The run of a purlin between its two upper corner lines over the roof faces of their sides, and
// the merged intervals of what those faces carry.
class CPfettenLauf
{
public:
    // How a line that no face of its side carries is taken: as a zero-length piece at its line
    // point, or over the extent of the side's outline corners.
    enum class EOhneStueck
    {
        kPunkt,
        kAusdehnung
    };
    // Corner 1's line takes side 1 and corner 2's side 2, swapped when corner 2 lies further back
    // than corner 1 across side 1's base plane (the vertical plane square to its plan direction).
    // Each corner dropped vertically onto its side's base face is its line point; the line from the
    // least coordinate of the side's outline corners less dZugabe to the greatest plus dZugabe is
    // cut with the side's faces; with bVerbinden each line's pieces are joined into one. The pieces
    // of both lines become intervals from line point 1, merged: overlapping ones joined, those
    // shorter than the tolerance dropped, the rest by their start.
    CPfettenLauf(const CPunkt& ecke1, const CPunkt& ecke2, const CTraegerArray& seite1,
                 const CTraegerArray& seite2, const CPunkt& a, const CEbene& s0, double dZugabe,
                 EOhneStueck ohneStueck, BOOL bVerbinden);

    BOOL IstLeer() const { return m_Intervalle.empty(); }
    // The coordinate of line point 1, from which the intervals are measured.
    double GetUrsprung() const { return m_dUrsprung; }
    // One top face per interval: the first stretched down to r and the last up to s where those
    // bounds are finite, each clipped to [r, s] (one outside is skipped); with pKanten its ends
    // moved by the end rules on line 1, then on line 2 from where line 1 left them (with
    // bMarkenTeilen an end moved on line 1 is not moved again). The corners are corner 1 and
    // corner 2 moved along a to both ends; a degenerate face is not made. Answers the corners of
    // the faces made.
    std::vector<CPunkt> ErzeugeDeckflaechen(CTraegerArray& konturFlaechen, const CBasePosition& position,
                                            double r, double s, const SPfettenEndKanten* pKanten,
                                            BOOL bMarkenTeilen);

private:
    struct SLinie
    {
        CPunkt punkt;
        std::vector<SPfettenStueck> stuecke;
    };
    SLinie Linie(const CPunkt& ecke, const CTraegerArray& seite, double dZugabe,
                 EOhneStueck ohneStueck) const;
    // The pieces joined into one, from the lowest to the highest coordinate of their ends.
    void Verbinde(SLinie& linie) const;
    void PasseEndenAn(double& t0, double& t1, BOOL bMarkenTeilen, const SPfettenEndKanten& kanten) const;

    CPunkt m_Ecke1;
    CPunkt m_Ecke2;
    CPunkt m_a;
    CEbene m_s0;
    SLinie m_Linie1;
    SLinie m_Linie2;
    double m_dUrsprung = 0.0;
    std::vector<SPfettenIntervall> m_Intervalle;
};

// The house side of the current storey below the gable edge: parallel to it in plan, the edge at
// the side's overhang outside its base line, which the edge overlaps there. Null without one.
CWand* FindeGiebelwand(const CObjKante& giebel);
// The first edge of the list that contains the point, or null.
CObjKante* FindeKanteMitPunkt(const CPunkt& punkt, const std::vector<CObjKante*>& kanten);
// The least and the greatest x of the points in the plane's own frame (from its reference point
// along its reference direction); FALSE for no points.
BOOL MissInFlaeche(const CTraegerFlaeche& flaeche, const std::vector<CPunkt>& punkte, double& dMin,
                   double& dMax);

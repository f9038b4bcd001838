// CHide: the hidden-line view of a drawing area. It is given the view's axes and the faces one by
// one, computes for every face edge the ranges that no face nearer to the viewer covers, adds the
// lines where faces of different bodies pass through each other, can show the edges of faces
// turned away from the viewer as broken lines, and hands the result out as interval-edge objects.
// Everything is decided in 3D: the view direction and the faces' planes say what lies in front;
// the projection onto the screen axes serves only the coarse overlap tests.
#pragma once

#include "core/GraphObjArray.h"
#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "drawings/drawing/SchichtDarstellung.h"
#include "drawings/hidden/HideKante.h"
#include "geometry/Ebene.h"

#include <memory>
#include <unordered_map>
#include <vector>

class CFlaeche;
class CKurve;
class CObjKante;

// One face taken into the view.
struct CHideFlaeche
{
    CPunkt n;                     // unit normal
    double dEbene = 0.0;          // plane distance d of n · x = d
    double dTF = 1e18;            // 1 / (n · v), 1e18 for a face seen exactly edge-on
    CFlaeche* pFlaeche = nullptr; // not owned
    CGraphObj* pObjekt = nullptr; // the graphic object the face came from
    double dSchluessel = 0.0;     // the largest depth of its vertices
    BOOL bVorne = FALSE;          // turned to the viewer
    // Ranges along the screen axes u and w, the depth v and the diagonals (u ± w) / √2: the
    // first two and the last two bound its projection by an octagon.
    CIntervall u{0, 0}, w{0, 0}, tiefe{0, 0}, diag1{0, 0}, diag2{0, 0};
    // Ranges along the model's axes x, y and z: faces whose boxes lie apart cannot meet.
    CIntervall quader[3] = {{0, 0}, {0, 0}, {0, 0}};
    BOOL bVerworfen = FALSE; // none of its edges is visible any more
    // Its edges, the last built first.
    std::vector<CRefPointer<CHideIntervallKante>> kanten;
    // Its vertices, and the lines of its edges as the shadow test reads them: start, end and
    // n × direction.
    std::vector<CPunkt> ecken;
    struct SRand
    {
        CPunkt o, ende, k;
    };
    std::vector<SRand> rand;
};

// The hatch and pen a face is filled with.
struct CHideFuellung
{
    static constexpr WORD kStandardStift = 17;
    CHideFuellung(int nSchraffur, WORD wStift);
    int m_nSchraffur;
    WORD m_wStift;
};

// Roof planes facing up: pattern 12 in pen 19, down: none; layer faces of carrier kinds 14 to 16:
// their layer's hatch and pen; members: none in their own pen; anything else none in pen 17.
CHideFuellung GetFuellung(const CHideFlaeche& f);

class CHide
{
public:
    // Area flag: a face exactly edge-on or slightly turned away still counts as turned to the viewer.
    static constexpr DWORD kFlagAuchSeitlich = 0x2000000;

    // u and w are the screen axes, v the depth axis toward the viewer; bGueltig FALSE makes the
    // view inert (an area without three axes). bRueckseiten shows the edges of faces turned away
    // as broken lines; bBesitzerStift gives the output the pens of the faces' objects, else pen 0.
    CHide(const CPunkt& u, const CPunkt& w, const CPunkt& v, BOOL bGueltig, DWORD dwBereichsFlags,
          BOOL bRueckseiten, BOOL bBesitzerStift);
    virtual ~CHide();
    CHide(const CHide&) = delete;
    CHide& operator=(const CHide&) = delete;

    // The drawing's section planes, before any face is added: with two or more the view shows only
    // the slab between the first two, with the lines where they cut members and layer faces.
    void SetSchnittEbenen(const std::vector<CEbene>& ebenen);
    BOOL HatSchnitt() const { return m_bSchnitt; }

    // Takes the face unless the view is inert, its outer curve is not closed, it is turned away
    // while back faces are not shown, or it lies wholly outside the slab; null when not taken.
    CHideFlaeche* AddFlaeche(CFlaeche* pFlaeche, CGraphObj* pObjekt);
    // 1 after computing, 0 for an inert view.
    int Berechne();
    // Appends an interval-edge object for every edge of the result, in the order they were found;
    // before them, with bFuellen or section planes, the filled faces.
    void Ausgeben(CGraphObjArray& ausgabe, BOOL bFuellen) const;
    // Fills every visible part of every face with the face's hatch and pen.
    void Fuellen(CGraphObjArray& ausgabe) const;

    const std::vector<CRefPointer<CHideIntervallKante>>& GetErgebnis() const { return m_ergebnis; }
    // The faces taken, the one with the largest key first; after Berechne without the dropped ones.
    const std::vector<std::unique_ptr<CHideFlaeche>>& GetFlaechen() const { return m_flaechen; }
    // Whether an added face goes before a listed one: the larger key first, equal keys in the
    // order they came.
    static BOOL IsDavor(const CHideFlaeche& gelistet, const CHideFlaeche& neu)
    {
        return neu.dSchluessel > gelistet.dSchluessel;
    }

private:
    // The mark of a face edge that no face has taken into its edges yet.
    static constexpr int kNichtGenommen = 45;

    BOOL IsVorne(const CFlaeche& flaeche, const CPunkt& n) const;
    void Bereiche(CHideFlaeche& f) const;
    // The search for faces that may lie in front of x: schritt is called with every face, in list
    // order, whose key lies no further than the depth play below x's smallest depth, that is not
    // dropped and whose octagon overlaps x's, until schritt returns false.
    template <class Schritt> void FuerFlaechenDavor(const CHideFlaeche& x, Schritt&& schritt) const;
    void ErzeugeKanten(CHideFlaeche& f);
    // The edge of the face along its curve, its mark taken; put at the head of the face's edges.
    CHideIntervallKante* NeueKante(CHideFlaeche& f, const CKurve& kurve, const CObjKante& k);
    // The depths between the two section planes.
    CIntervall Schicht() const;
    // The face's edges kept to the slab, and the lines where the section planes cut it.
    void ErzeugeKantenImSchnitt(CHideFlaeche& f);
    // The stretches of the line where the plane meets the face, found by the face's own line cut.
    void SchnittLinien(CHideFlaeche& f, const CEbene& schnitt, bool bErsteEbene);
    // The layers that the first section plane cuts, as hatched strips of their thickness.
    void SchichtSchnitte(CGraphObjArray& ausgabe) const;
    void BearbeiteFlaeche(CHideFlaeche& x);
    // Hides the parts of the edges that lie behind s; x's ranges bound the test.
    void VerdeckeKanten(std::vector<CRefPointer<CHideIntervallKante>>& kanten, const CHideFlaeche& x,
                        const CHideFlaeche& s);
    // Hides on r the span between the first and the last place where the shadow of r's line on
    // s's plane crosses s's boundary, within the part of r behind s.
    void SchneideSchatten(const CHideFlaeche& s, double dMassstab, CHideIntervallKante& r,
                          const CIntervall& hinten, const CPunkt& p0, const CPunkt& ds);
    // The line where faces of different owners pass through each other, hidden by the faces in
    // front of it; null where there is none.
    CRefPointer<CHideIntervallKante> Durchdringung(CHideFlaeche& x, CHideFlaeche& s);
    void RueckseitenKanten(CHideFlaeche& b);
    double Tiefe(const CPunkt& p) const { return p.Skalarprodukt(m_v); }

    CPunkt m_u, m_w, m_v;
    CPunkt m_diag1, m_diag2;
    BOOL m_bGueltig;
    DWORD m_dwBereichsFlags;
    BOOL m_bRueckseiten;
    BOOL m_bBesitzerStift;
    BOOL m_bSchnitt = FALSE;
    // The first two section planes, their normals turned to v.
    CEbene m_schnitt1, m_schnitt2;
    std::vector<std::unique_ptr<CHideFlaeche>> m_flaechen;
    // What the search for faces in front reads of every face, side by side in list order.
    struct SKopf
    {
        double dSchluessel;
        double uMin, uMax, wMin, wMax, d1Min, d1Max, d2Min, d2Max;
        CHideFlaeche* pFlaeche;
    };
    std::vector<SKopf> m_koepfe;
    std::vector<CRefPointer<CHideIntervallKante>> m_ergebnis;
    // The mark of every face edge: 45 while no face has taken it into its edges.
    std::unordered_map<const CObjKante*, int> m_markierung;
    // Where a shadow line crosses a face's boundary; grows with the most complex face met.
    std::vector<double> m_kreuzungen;
};

// CTraegerFlaeche: the carrier plane, a planar polygon on which the building's timber is laid out
// (roof, wall, joist-layer, tie-beam, cleat and layer planes). It knows its kind (in its flag word),
// the model object it belongs to (its identity), its number and reference point, and what hangs on
// it: framing bays, roof boarding, load areas, straps, and the computed outline it keeps while the
// user edits the outline by hand. Its edges are carrier edges.
#pragma once

#include "geometry/areas/TFlaeche.h"
#include "geometry/solids/TMultiPlane.h"
#include "model/carriers/TraegerKante.h"
#include "values/Int.h"

#include <vector>

class CBalkenTeilung;
class CBesitzerWand;
class CBoden;
class CDachSchalungsflaechen;
class CDachflaechenDialogTyp;
class CGaupe;
class CGefach;
class CGeschoss;
class CHausGrund;
class CKennungsObject;
class CKnaggenTeilung;
class CKonstruktionsDachflaechenDialogTyp;
class CLastFlaeche;
class CMultiPlane;
class CRispenband;
class CTeilung;
class CTraegerKennung;
class CWand;
class CZangenTeilung;

class CTraegerFlaeche : public CTFlaeche<CTraegerKante>
{
    DECLARE_SERIAL(CTraegerFlaeche)
public:
    // The update state the carrier body's cycle keeps in bits 0-2 of the flag word.
    enum Zustand
    {
        Unveraendert = 0,
        Geaendert = 1,
        Alt = 2, // superseded: another plane of the identity carries its geometry
        Neu = 3
    };
    // The kinds of carrier planes (bits 6-11 of the flag word).
    enum Art
    {
        kArtUnbestimmt = 0,
        kArtDach = 1,
        kArtFolgeflaeche = 2, // a roof plane following the one below it
        kArtDachArt3 = 3,     // a dormer roof plane
        kArtGaupenRueckseite = 4,
        kArtWand = 5,
        kArtBalkenlage = 6,
        kArtZangen = 7,
        kArtErgebnis = 8, // a partial plane cut from its reference plane
        kArtGrundriss = 9,
        kArtGaupe = 10,
        kArtAufschiebling = 11,
        kArtGaupenFront = 12,
        kArtKnaggen = 13,
        kArtSchichtAussen = 14,
        kArtSchichtInnen = 15,
        kArtSchichtKopf = 16,
        kArtGaupenWand2 = 17,
        kArtGaupenWand4 = 18,
        kArtHoechste = 18
    };

    // Every constructor sets the update state to 3 and tells the active sheet that its content
    // changed. An empty plane on the given point set, or on one of its own.
    explicit CTraegerFlaeche(CGeoSet* pSet = nullptr);
    explicit CTraegerFlaeche(CForReading tag) : CTFlaeche<CTraegerKante>(tag) { Anfangen(); }
    // The plane through the points (repeats removed) with the reference point dropped onto it
    // along its normal, of the given kind, derived from the reference plane.
    CTraegerFlaeche(const CPunkt& bezugspunkt, int nArt, int nUnterArt, CRefObjectArray<CObjPunkt>& punkte,
                    CTraegerFlaeche* pBezugsFlaeche);
    ~CTraegerFlaeche() override;
    // A plane of this kind and sub-kind on the given set, or on this plane's.
    CFlaeche* CreateFlaeche(CGeoSet* pSet) override;

    WORD GetDefaultStift() const override;
    WORD GetDefaultLayer() const override;
    int HatOGLDarstellung() const override { return 1; }
    // The 3D data of the roof, wall and layer kinds (1, 2, 3, 5, 11, 14, 15, 16), made on first use
    // from the plane's pen (its texture slot, transparency and factor) with the plane's direction as
    // the texture direction, an inner layer face turned over first; the other kinds have none to
    // draw with.
    COGLDaten* GetOGLDaten() override;
    // The face of the plane; a wall plane whose label is requested gets its label once, a roof
    // plane with a wall its label in every plan area that shows labels.
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;
    // The reference point and the computed area move with the plane.
    int Transformiere(CAffineAbbildung* pAbbildung, TransformStruct* pPunkte) override;
    using CTFlaeche<CTraegerKante>::Transformiere;
    // Plane fields after the area, version 10; reads versions 1 to 10.
    void Serialize(CArchive& ar) override;

    // ---- The flag word ----
    DWORD GetFlags() const { return m_dwFlags; }
    int GetZustand() const { return static_cast<int>(m_dwFlags & 0x7); }
    void SetZustand(int nZustand) { SetStatus(nZustand); }
    // Writes bits 0-2; the previous value.
    int SetStatus(int nZustand);
    int GetArt() const { return static_cast<int>((m_dwFlags >> 6) & 0x3F); }
    int GetUnterArt() const { return static_cast<int>((m_dwFlags >> 3) & 0x7); }
    void SetArt(int nUnterArt, int nArt);
    static BOOL IsDachArt(int nArt)
    {
        return nArt == kArtDach || nArt == kArtFolgeflaeche || nArt == kArtDachArt3 ||
               nArt == kArtAufschiebling;
    }
    BOOL IsDachflaeche() const { return IsDachArt(GetArt()); }
    BOOL IsWandartig() const;
    // The layer kinds 14, 15 and 16.
    BOOL IsSchichtflaeche() const;
    BOOL IsVerwaisteWand() const;
    virtual BOOL IsLastFlaeche() const { return FALSE; }

    // ---- Fields ----
    const CPunkt& GetBezugspunkt() const { return m_bezugspunkt; }
    void SetBezugspunkt(const CPunkt& p) { m_bezugspunkt = p; }
    int GetNummer() const { return m_nNummer; }
    void SetNummer(int nNummer) { m_nNummer = nNummer; }
    CTraegerFlaeche* GetBezugsObjekt() const { return m_pBezugsFlaeche; }
    void SetBezugsObjekt(CTraegerFlaeche* pFlaeche) { m_pBezugsFlaeche = pFlaeche; }
    const Int& GetGespeicherterWert() const { return m_GespeicherterWert; }
    void SetBeschriftungAnfordern(BOOL bAn) { m_BeschriftungAnfordern = Int(bAn ? 1 : 0); }
    int GetRechenflag() const { return m_nRechenflag; }
    void SetRechenflag(int nWert) { m_nRechenflag = nWert; }
    // The plane this one is paired with, which keeps both out of the computation's plane sets; not
    // owned, forgotten when it dies.
    CTraegerFlaeche* GetPartner() const { return m_pPartner; }
    void SetPartner(CTraegerFlaeche* pPartner) { m_pPartner = pPartner; }
    // The rafter-dimension switch (0 or 1) and whether the user set it by hand.
    int GetSparrenMass() const { return m_nSparrenMass; }
    int IsSparrenMassVonHand() const { return m_nSparrenMassVonHand; }
    // The switch turns over (0 becomes 1, anything else 0) and counts as set by hand.
    void WechsleSparrenMass();
    // The view from above with measures records whether it showed the plane's chains.
    void SetSparrenMass(int nWert) { m_nSparrenMass = nWert; }

    // ---- Identity ----
    CTraegerKennung* GetKennung() const;
    // Another identity record files the plane among its planes in order (with bNeuerLauf it
    // opens an update first); null takes the plane out of its record.
    void SetKennung(CTraegerKennung* pKennung, BOOL bNeuerLauf = FALSE);
    // The record of the object in the plane's own carrier body, made when there is none, takes
    // the plane; a plane outside any carrier body is left alone.
    void SetKennungsObjekt(CKennungsObject* pObjekt, BOOL bNeuerLauf = FALSE);
    // The plane shares the other's identity without being filed among its record's planes: a
    // member's contour face names the roof or wall it lies on, but the sets of that roof or wall
    // must not take it for one of its planes.
    void TeileKennung(const CTraegerFlaeche& quelle);
    // The identity record's own link, set by the record as it files or drops the plane.
    void VerknuepfeKennung(CTraegerKennung* pKennung);
    // The model object of the identity; a record whose object cannot be resolved is let go.
    CKennungsObject* GetKennungsObjekt() const;
    // The identity object when it is a wall (roof-plane definitions are walls), else null. This and
    // the definitions below are defined with their classes (`model/groundplan/TraegerFlaechenWand.cpp`,
    // `model/roof/TraegerFlaechenDefinitionen.cpp`).
    virtual CWand* GetWand() const;
    CHausGrund* GetWandHausGrund() const;
    // The identity object as a constructed or any roof-plane definition, or as a floor; else null.
    CKonstruktionsDachflaechenDialogTyp* GetKonstruktionsDachflaechenDialogTyp() const;
    // The roof kind of the constructed roof-plane definition behind the plane (4: gable); 0 without one.
    int GetDachArt() const;
    CDachflaechenDialogTyp* GetDachflaechenDialogTyp() const;
    CBoden* GetBoden() const;
    // The dormer the plane was made from (through its roof-plane definition or wall), else null.
    CGaupe* GetHausGrund() const;
    // The storey of the identity object: a wall's ground plan's, a ground plan's own; the current
    // storey for framing and tie-beam planes; else none.
    virtual CGeschoss* GetGeschoss() const;
    // Whether the plane is shown with the storey: a wall's or ground plan's plane on its storey;
    // else on the current storey, unless it is a joist-layer or layer plane.
    BOOL GehoertZuGeschoss(const CGeschoss* pGeschoss) const;
    // The identity object is a framing identity.
    BOOL IstFachwerkFlaeche() const;
    // As IstFachwerkFlaeche; on a wall of a dormer the dormer's framing switch answers.
    BOOL IstFachwerkFlaecheMitGaupe() const;
    // The constructed roof-plane definitions among the identity's objects, each followed by the
    // definitions the project assigns to it.
    void GetDachflaechenTypen(std::vector<CDachflaechenDialogTyp*>& typen) const;

    // ---- Divisions on the plane ----
    // The first division in the store that lies on this plane, or null.
    CTeilung* GetTeilung() const;
    // For kind 7 the tie-beam division lying on the plane, else null.
    virtual CZangenTeilung* GetZangenTeilung() const;
    // The reference plane of that tie-beam division, or null.
    CTraegerFlaeche* GetZangenBezugsFlaeche() const;
    // For kind 6 the joist division whose carrier plane this is, else null.
    CBalkenTeilung* GetBalkenTeilung() const;
    // The first cleat division whose cleats sit on this rafter plane; with a reference object, the
    // first whose purlin it is.
    CKnaggenTeilung* FindeKnaggenTeilung(const CObject* pBezug = nullptr) const;
    // The first tie-beam plane of the building's carrier body in the same plane, either facing.
    CTraegerFlaeche* FindeZangenFlaeche() const;
    BOOL IsGaupenFrontflaeche() const;
    BOOL IsGaupenSeitenflaeche() const;
    BOOL IsGaupenSonderflaeche() const;
    BOOL IsBogenGaupenSeitenflaeche() const;
    // Whether the plane's ground plan is an arched dormer.
    BOOL IsBogenGaupe() const;
    // A dormer of one of the curved kinds.
    static BOOL IsBogenGaupe(const CGaupe& gaupe);
    // A dormer roof plane on the dormer's right (side 2) or left (side 4).
    BOOL IsGaupenDachflaecheRechts() const;
    BOOL IsGaupenDachflaecheLinks() const;

    // ---- Directions and projections ----
    // The plan angle of the level lines; kind 7 answers for its tie-beam division's reference
    // plane, kind 6 the joist direction minus a quarter turn.
    double GetRichtung() const;
    double GetNeigung() const { return GetNeigungswinkel(); }
    // The walls' direction for wall-like planes, a quarter turn off the roof below for the dormer
    // special planes, else GetRichtung.
    double GetBezugsRichtung() const;
    // GetBezugsRichtung turned half round unless the main window's switch keeps it.
    double GetBezugsRichtungGedreht() const;
    CPunkt GetRichtungsvektor() const;
    // Up the slope at the plane's pitch.
    CPunkt GetSteigungsvektor() const;
    double GetLaengsKoordinate(const CPunkt& p) const;
    // A copy of the geometric plane; the level plane through the origin when there is none.
    using CFlaeche::GetEbene;
    void GetEbene(CEbene& out) const;
    BOOL IsSenkrecht() const;
    BOOL IsWaagerecht() const;
    BOOL ProjiziereLotrecht(CPunkt& p) const;
    BOOL ProjiziereSenkrecht(CPunkt& p) const;
    CPunkt ProjizierePunkt(const CPunkt& p) const;
    BOOL GetHoehenbereich(double& dMin, double& dMax) const;
    // The smallest and largest signed distance of the outline's corners from the plane e; FALSE,
    // the outputs untouched, without outline.
    BOOL GetAbstandsBereich(const CEbene& e, double& dMin, double& dMax) const;
    // Appends copies of the outline's corners, which the caller deletes.
    void GetPunkte(CArray<CPunkt*>& punkte) const;
    // Appends a new shared point at each edge's start, over all curves in edge order.
    void GetEckpunkte(CRefObjectArray<CObjPunkt>& punkte) const;
    // Reverses the point list when its normal is not the plane's.
    void RichtePunkteAus(CRefObjectArray<CObjPunkt>& punkte) const;
    // The x and y extents of the two corners furthest back and forth along the plane's level
    // direction, in the frame at the reference point with the level and the up-slope directions as
    // axes; FALSE, the outputs untouched, without outline. pUrsprung stands in for the reference
    // point when given.
    BOOL GetAusdehnung(double& dXMin, double& dXMax, double& dYMin, double& dYMax,
                       const CPunkt* pUrsprung = nullptr) const;
    // The line across the plane's whole width at its lowest point up the slope.
    BOOL GetTraufLinie(CPunkt& anfang, CPunkt& ende) const;
    // The carrier edges over all curves, each read along its curve; edges without both ends left out.
    std::vector<CTraegerKante*> GetTraegerKanten() const;
    // Every edge determines its kind as this plane sees it.
    void OrientiereKanten();
    // The planes across the edges of kind 3.
    int GetNachbarFlaechen(std::vector<CTraegerFlaeche*>& flaechen) const;
    // Appends, as chosen: the planes across the edges of kind 3; from the last edge to the first
    // those across kind 9; again from the last those across kinds 1 and 2. Duplicates are kept.
    int SammleNachbarFlaechen(std::vector<CTraegerFlaeche*>& flaechen, BOOL bArt3, BOOL bArt9,
                              BOOL bArt1und2) const;
    // The roof planes of the building's carrier body whose level lines run either way along this
    // plane's (itself left out), and those running against them that lie beyond the vertical
    // plane through the reference point along the level lines; both sorted by their reference
    // points' distance from that plane.
    int GetParalleleDachflaechen(std::vector<CTraegerFlaeche*>& flaechen) const;
    int GetGegenueberliegendeDachflaechen(std::vector<CTraegerFlaeche*>& flaechen) const;
    // Edge i (from 1, over all curves) of kind 1 rises, or falls, from its start to its end while
    // running back against the plane's reference direction; FALSE for other edges.
    BOOL KanteSteigtGegenRichtung(int i) const;
    BOOL KanteFaelltGegenRichtung(int i) const;
    // A new plane over the outer corners dropped vertically onto z = 0; null when nothing is left.
    CRefPointer<CTraegerFlaeche> GetGrundriss() const;
    // A new plane over the outer corners in reverse order; null when empty.
    CRefPointer<CTraegerFlaeche> GetUmgekehrteFlaeche() const;
    // The rectangle enclosing the outer corners in the plane's frame (origin the reference point,
    // axes the reference and the up-slope direction): its low and high corner in that frame.
    BOOL GetRechteck(CPunkt& unten, CPunkt& oben) const;
    // The rectangle's two corners carried into the plan, ordered by x and by y.
    BOOL GetGrundrissRechteck(double& dXMin, double& dXMax, double& dYMin, double& dYMax) const;

    // ---- Measures, codes and order ----
    // The outer area less every hole not smaller than the minimum hole area.
    double GetNettoInhalt() const;
    // The timber list's codes, defined beside it (`model/members/TraegerFlaechenKuerzel.cpp`).
    // The storey's name cut to four characters, or "G" and the dormer's two-digit number.
    CString GetGeschossKuerzel() const;
    // The identity object's number in two digits, or a dormer roof plane's side in two letters.
    CString GetFlaechenKuerzel() const;
    CString GetKurzText() const;
    // The identity object's description; without identity "Plane" and the number.
    CString GetBeschreibung() const;
    // The plane's label: its short text, with " *" behind it while the outline is edited by hand
    // and the drawing shows edit marks.
    CString GetBeschriftung(BOOL bAenderungsMarke) const;
    // Whether the plane comes first in lists: roof planes, then wall-like planes, then joist layers,
    // then the rest; planes without storey or height record come after those with them. Defined
    // with the storeys' heights it reads (`model/roof/TraegerFlaechenFolge.cpp`).
    BOOL IstVor(const CTraegerFlaeche& andere) const;
    // Whether the plane comes first within its identity: further along its level lines, on a tie
    // further up its slope.
    BOOL IstVorFlaeche(const CTraegerFlaeche& andere) const;

    // ---- What hangs on the plane ----
    int GetGefachAnzahl() const;
    void AddGefach(CGefach* pGefach);
    CGefach* GetGefach(int i) const;
    // Takes the bay out of the array; 0 when there is no array or no such bay.
    int EntferneGefach(CGefach* pGefach);
    // The plane's list of infill fields (null without one) and their number; a carrier-plane set
    // computes them (CGesbeFla::BerechneGefache).
    int GetGefache(CRefObjectArray<CGefach>*& pGefache) const;
    // The dormer and its side (1, 4 or 2) whose constructed roof plane owns the plane's framing
    // identity; FALSE, the outputs left, for any other plane.
    BOOL GetGaupenSeite(CGaupe*& pGaupe, int& nSeite) const;
    // The roof boarding areas, made on first use for the roof kinds (1-3, 11); null for other kinds,
    // a tie-beam plane (7) making them only through the outline request.
    CDachSchalungsflaechen* GetDachSchalungsflaechen();
    // Their boarding faces and their eaves-boarding bodies; null where there are none.
    CRefObjectArray<CFlaeche>* GetSchalungsFlaechen();
    CRefObjectArray<CMultiPlane>* GetSchalungsKoerper();
    // Their outline areas, a tie-beam plane's from the storey's walls; null for other kinds.
    CRefObjectArray<CFlaeche>* GetUmrissFlaechen();
    CRefObjectArray<CLastFlaeche>* GetLastFlaechen() const { return m_pLastFlaechen; }
    void AddLastFlaeche(CLastFlaeche* pLast);
    void AktualisiereLastflaechen();

    // ---- The outline and its hand edits ----
    // The computed outline kept while the outline is edited by hand; null otherwise.
    CTFlaeche<CObjKante>* GetBerechneteFlaeche() const { return m_pBerechnet; }
    // Takes over the plane's geometry, reference plane, flag word, reference point and number,
    // and a copy of its computed area; the geometry copy's answer.
    int Kopieren(const CTraegerFlaeche& andere);
    // After a copy of the other plane: each edge takes over the kind, head pattern and number of the
    // other's edge at the same place, which the geometry copy does not carry. Curves whose edge
    // counts differ are left as they are.
    void UebernimmKantenMerkmale(const CTraegerFlaeche& quelle);
    // Takes over a newly computed face with the user's edits re-applied: 1 changed, 2 unchanged,
    // 0 failed.
    int BildeAusObjekt(const CTraegerFlaeche& neu);
    // Takes over a face the user edited, keeping the computed outline beside it.
    int ManuellAendern(const CFlaeche& bearbeitet);
    // Back to the computed outline.
    int ZuruecksetzenAufBerechnet();
    // The opening's outline becomes a hole of the plane, or the hole goes again: a hand edit, so
    // that the recomputed plane keeps it; ManuellAendern's answer, 0 when the opening has no
    // outline or the curve is no hole of this plane.
    int AddOeffnung(const CTraegerFlaeche& oeffnung);
    int EntferneOeffnung(const CKurve& loch);
    // Appends the edit regions: the added ones to hinzu, the removed ones to weg; with a layer
    // offset d along the normal and o in plan, moved onto the layer's level. 0 without edits.
    int FlaechenDelta(CRefObjectArray<CFlaeche>& hinzu, CRefObjectArray<CFlaeche>& weg, double d = 0.0,
                      const CPunkt& o = CPunkt()) const;
    // Joins the first two faces of the list into one by a bridge between their nearest corners
    // that crosses neither outline; the faces left, -1 on failure.
    static int Verbinde(CRefObjectArray<CFlaeche>& flaechen);
    // After a change: with 1 the plane enters the project store. Answers 1.
    virtual int NachAenderung(int nArt);

private:
    void Anfangen();
    void ErneuereKanten();
    // The roof boarding areas, when there are any, drop all they built: the face changed.
    void LeereDachSchalung();
    // The fields every version ends with: flag word, reference plane, number, identity.
    void LiesKennzeichen(CArchive& ar);
    void SerializeAlt(CArchive& ar, WORD wVersion);
    const CTraegerFlaeche* ZangenBezug() const;
    // The identity object as the wall's owner interface (roof-plane definitions are walls), or the
    // house side a framing identity names; the plane's own questions to its wall go through it.
    CBesitzerWand* GetBesitzerWand() const;

    DWORD m_dwFlags = 0;
    mutable Int m_BeschriftungAnfordern;
    Int m_GespeicherterWert;
    CPtr<CTraegerFlaeche> m_pBezugsFlaeche;
    CPunkt m_bezugspunkt;
    int m_nNummer = 0;
    mutable CRefPointer<CTraegerKennung> m_pKennung;
    CRefPointer<CRefObjectArray<CGefach>> m_pGefache;
    CRefPointer<CTFlaeche<CObjKante>> m_pBerechnet;
    CRefPointer<CDachSchalungsflaechen> m_pDachSchalung;
    // The plane lets go of its load areas when it dies.
    CRefPointer<CRefObjectArray<CLastFlaeche>> m_pLastFlaechen;
    DWORD m_dwWort1 = 0;
    DWORD m_dwWort2 = 0;
    CRefPointer<CRefObjectArray<CRispenband>> m_pRispenbaender;
    int m_nRechenflag = 0;
    CPtr<CTraegerFlaeche> m_pPartner;
    int m_nSparrenMass = 0;
    int m_nSparrenMassVonHand = 0;
};
DECLARE_RUNTIME_CLASS_OF(CTraegerFlaeche)

template <> struct CTMultiPlaneArt<CTraegerFlaeche>
{
    static constexpr const char* pszName = "CTMultiPlane_CTraegerFlaeche";
    using Kante = CTraegerKante;
};

// CHausGrund: a ground plan, one closed polygon of house sides on a storey. Every side has a length
// and a corner angle to the side before it; the polygon is laid out from the ground plan's origin
// and start angle. Dormers, trusses and floor plates are ground plans of their own kind.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Punkt.h"
#include "geometry/curves/TKurve.h"
#include "geometry/solids/KoerperKanten.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/Winkel.h"
#include "values/identity/KennungsObject.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class CAbbildung;
class CEbene;
class CFlaeche;
class CGeschoss;
class CKonstruktionsDachflaechenDialogTyp;
class CObjKante;
class CObjPunkt;
class CStringArray;
class CWand;
class CWandhoehe;

class CHausGrund : public CKennungsObject
{
    DECLARE_SERIAL(CHausGrund)
public:
    CHausGrund();
    explicit CHausGrund(CGeschoss* pGeschoss);
    // A copy for the storey; with bNeueSeitenNummern the sides draw new serial numbers, with
    // bNeueNummer the ground plan does.
    CHausGrund(const CHausGrund& quelle, CGeschoss* pGeschoss, BOOL bNeueSeitenNummern, BOOL bNeueNummer);
    ~CHausGrund() override;
    CHausGrund(const CHausGrund&) = delete;
    CHausGrund& operator=(const CHausGrund&) = delete;

    // Stored in version 4; versions 1 to 4 are read.
    void Serialize(CArchive& ar) override;

    // ----- Recomputation
    // Only while the building computation runs: with TRUE the ground plan, its storey's floors and
    // all its walls become dirty; with FALSE every wall's mark is cleared.
    virtual void SetBerechnen(BOOL bBerechnen);
    virtual BOOL IsBerechnen() const { return m_bBerechnen; }

    // ----- Placement
    virtual CGeschoss* GetGeschoss() const;
    void SetGeschoss(CGeschoss* pGeschoss);
    // The origin at the lower height of the wall heights; throws the null-pointer text without them.
    virtual CPunkt GetUrsprung() const;
    // Moves the origin and keeps the sides where they are; answers the number of sides.
    virtual int SetUrsprung(const CPunkt& ursprung);
    virtual int SetUrsprung(double x, double y, double z);
    // Maps origin, start angle and the sides' layer build-ups; only affine maps move anything.
    virtual void Transformieren(const CAbbildung* pAbbildung);
    // The start angle of side 1 in radians.
    virtual double GetWinkel() const { return m_Winkel; }
    // Fewer than three sides, or an outline that does not close.
    virtual BOOL IsUngueltig();

    // ----- Texts
    // Text 40012, a colon and the identity number.
    virtual CString GetBezeichnung() const;
    virtual CString GetNummerText() const;
    // The name, the origin and the start angle as four lines.
    virtual void GetInfoTexte(CStringArray& zeilen) const;
    using CKennungsObject::GetBezeichnung;
    void GetBezeichnung(CString& text) const override { text = GetBezeichnung(); }
    void GetKurzBezeichnung(CString& text) const override { text = GetNummerText(); }

    // ----- Roof: computed by the roof from the sides' roof-plane definitions, which this ground
    // plan reaches through CDachDienste; what only the roof and the layers above ask for is
    // defined with it (model/roof/HausGrundDach.cpp, HausGrundVerbund.cpp)
    // The roof computation of the ground plan: when an edit asked for it and a plane changed, the
    // single roof is reset and, when the preconditions hold, the planes of the sides are fed into
    // it. TRUE when the roof was computed; FALSE when nothing was done, when the preconditions do
    // not hold, and when it stopped with its error report (the roof is then empty, every plane
    // counts as changed, the computation stays asked for and m_bDachGescheitert is set).
    virtual BOOL BerechneDach();
    // The outline changed: every side's roof plane counts as changed and the roof is asked for.
    void FordereDachAn();
    // Every side whose eaves height lies within a millimetre of a later side's derives it afresh
    // from its own values. Always TRUE.
    BOOL CleanUpHUE();
    // The dormers on gables go, those on the other roof planes are rebuilt. Answered with the
    // dormers (model/openings/GaupenFeld.cpp).
    void AktualisiereGaupen();
    virtual BOOL IsGaupe() const { return FALSE; }
    virtual BOOL IstBoden() const { return FALSE; }
    // A dormer's side n moves its height by dz, as moving that side's roof plane asks, and the
    // dormer's edit ends; 1 when done, 0, nothing changed, for a side whose height does not move
    // so. 0 here.
    virtual int VerschiebeSeitenHoehe(int nSeite, double dz)
    {
        (void)nSeite, (void)dz;
        return 0;
    }
    // Invalid, or some side's roof plane (or the end of its compound) changed.
    BOOL IsDachGeaendert();
    // The ground plan is valid, its links close no ring, it has at least three sides, its outline
    // is a closed curve and every side's roof plane is defined.
    BOOL IsBerechenbar();
    // The first side whose roof plane is not defined yet (no pitch and no link); 0 when every one is.
    int GetUndefinierteSeite() const;
    // The link checks of the roof-ground storey, each telling the user: a plane linked onto a gable
    // (its link is removed) and a chain of links that comes back to its start. The plane, or null.
    CKonstruktionsDachflaechenDialogTyp* PruefeGiebelVerbund();
    CKonstruktionsDachflaechenDialogTyp* PruefeVerbundRing();

    // ----- Identity and dialog
    // The position in the storey's list (without storey, in the roof-ground storey's list).
    int GetNummer() const override;
    int GetKennungsTyp() const override { return kHausGrund; }
    void CreateValueMap() override;
    // Entered origin or angle make the ground plan recompute its roof; the views redraw.
    int EndData(UINT nCBID, void* uData) override;

    // ----- Sides (indices 1-based; accessors answer null outside 1..count)
    CWand* GetHausseite(int n) const;
    // Side n as the definition of its roof plane; null for a plain wall. Defined with the roof
    // (model/roof/HausGrundDach.cpp), as GetAktuellenDachflaechenTyp is.
    CKonstruktionsDachflaechenDialogTyp* GetDachflaechenTyp(int n) const;
    int GetAnzahlHausseiten() const { return static_cast<int>(m_Hausseiten.GetSize()); }
    int GetAktuelleHausseiteNr() const { return m_nAktuelleHausseite; }
    // Sets the current index when it is in range; the current side, null for none.
    CWand* SetAktuelleHausseite(int n);
    int NaechsteHausseite();
    int VorherigeHausseite();
    CKonstruktionsDachflaechenDialogTyp* GetAktuellenDachflaechenTyp() const;
    // The index of the side, 0 when absent.
    int FindeHausseite(const CWand* pSeite) const;
    CWand* GetErsteHausseite() const;
    CWand* GetLetzteHausseite() const;
    // The neighbours of a side; around the ends only with bRing and a valid ground plan.
    CWand* GetVorgaenger(const CWand* pSeite, BOOL bRing);
    CWand* GetNachfolger(const CWand* pSeite, BOOL bRing);
    // Append to the array and answer its count; nothing when a side is missing.
    int GetHausseiten(CRefObjectArray<CWand>& waende) const;
    int GetInnenwaende(CRefObjectArray<CWand>& waende) const;
    int GetAlleWaende(CRefObjectArray<CWand>& waende) const;
    const CRefObjectArray<CWand>& GetSeitenArray() const { return m_Hausseiten; }

    // ----- Outline
    // The corner points laid out from the origin: count + 1 points, the last closing the polygon.
    void GetEckpunkte(CRefObjectArray<CObjPunkt>& punkte) const;
    // The outline points where side n (from 1) starts and ends, without building every point.
    void GetSeitenEnden(int nSeite, CPunkt& anfang, CPunkt& ende) const;
    // While it lives, GetSeitenEnden and the sides' directions (CWand::GetAbsolutenWinkel) answer
    // from one walk round the outline made when it began, not from a walk per side: for a pass over
    // the sides that changes no length or angle of theirs.
    class CFesterUmriss
    {
    public:
        explicit CFesterUmriss(CHausGrund& hausGrund);
        ~CFesterUmriss();
        CFesterUmriss(const CFesterUmriss&) = delete;
        CFesterUmriss& operator=(const CFesterUmriss&) = delete;

        // The direction of the side, summed from the ground plan's as the side's own walk sums it;
        // none for a wall that is not a side.
        std::optional<double> Richtung(const CWand& seite) const;

    private:
        friend class CHausGrund;
        CHausGrund& m_HausGrund;
        std::vector<CPunkt> m_punkte;
        std::unordered_map<const CWand*, double> m_richtungen;
    };
    // The outline a CFesterUmriss holds, or null.
    const CFesterUmriss* GetFesterUmriss() const { return m_pFesterUmriss; }
    // One edge per pair of consecutive outline points; no edge has length 0.
    void GetKanten(CRefObjectArray<CObjKante>& kanten) const;
    // The outline makes a closed and consistent curve.
    BOOL IsKurveGueltig() const;
    // Turns the corner angles round when the outline runs the wrong way, telling the user.
    void PruefeUmlaufsinn();
    // Drops the cached validity.
    void VerwerfePruefung() { m_Ungeschlossen = Int(); }

    // ----- Wall band
    // The walls before and after the side along the outline: none at the ends of an open outline,
    // and none where the neighbour runs straight on in the side's direction. Whether the side
    // belongs to the ground plan.
    BOOL GetAnschlusswaende(const CWand* pSeite, CWand*& pVorher, CWand*& pNachher, BOOL& bAnfangOffen,
                            BOOL& bEndeOffen) const;
    // The corners A to D of layer n of a side or inner wall where its faces meet its neighbours'.
    // An inner wall's chain computes its geometry first while its corners are invalid.
    void GetSchichtEcken(CWand* pWand, int n, CPunkt& a, CPunkt& b, CPunkt& c, CPunkt& d);
    // The outline points (count + 1 of them) become the contour of face nFlaeche of layer n: the
    // corners where the sides' faces meet, the ends of an open outline square to its end sides.
    void GetSchichtKontur(CRefObjectArray<CObjPunkt>& punkte, int n, int nFlaeche) const;
    // The area between face 1 of layer a and face nFlaecheB of layer b around the outline: a ring
    // with the second contour as its hole on a closed outline, one loop through both contours on an
    // open one.
    void GetSchichtRing(CFlaeche& flaeche, int a, int b, int nFlaecheB) const;
    // The outline edges, and the edges of the outline moved in by each side's layer-0 thickness.
    void GetWandKanten(CRefObjectArray<CObjKante>& umriss, CRefObjectArray<CObjKante>& band) const;
    // The closed outline as the area's boundary; FALSE for no points or an open outline.
    BOOL GetUmriss(CFlaeche& flaeche) const;
    // The corners of the outline with every side moved in by its wall thickness, each corner where
    // two moved sides meet (the start of the next side's line where they run on in one); empty
    // without sides.
    std::vector<CPunkt> GetWandInnenUmriss() const;
    // Every inner wall is built from face 0 of its load-bearing layer (bSeite0) or from the face
    // the user chose, without moving; the outermost walls of each chain last.
    void SetzeInnenwandBezug(BOOL bSeite0);
    // Each side hands its corners on to its inner walls.
    void HausseitenAktualisieren();
    // A copy on the same storey mirrored at the plane, its sides running the other way round.
    CRefPointer<CHausGrund> Spiegeln(const CEbene& ebene) const;

    // ----- Editing the sides
    // A new side of the kind this ground plan holds, not yet in it: on the roof-ground storey (a
    // dormer's ground plan aside) a side with the definition of its roof plane, elsewhere a wall.
    CRefPointer<CWand> NeueHausseite();
    // Appends the side; it becomes the current one.
    int AnhaengenHausseite(CWand* pSeite, BOOL bBerechnen);
    // The lengths and angles of the sides from count + 1 points; other counts change nothing. A
    // closed plan's last side runs back to the first point. The first side's angle is its corner
    // with the last where the outline comes back to its start, as the side's own check asks; an
    // open outline's first side has 0.
    void SetPunkte(const CRefObjectArray<CObjPunkt>& punkte, BOOL bGeschlossen);
    // Splits side n at the point: a new side of its thickness and angle in front of it ends there,
    // the old one continues straight on; both get the old side's layers.
    void TeileHausseite(int n, const CPunkt& punkt);
    // Removes the side wherever it is in the array.
    void RemoveHausseite(CWand* pSeite);
    // Removes side n; without bOhneHausgrundLoeschen a ground plan left without sides is deleted
    // through the input sheet. 0.
    int RemoveHausseiteAt(int n, BOOL bOhneHausgrundLoeschen);
    // Removes the sides behind side a; answers a + 1, or a when there are none.
    int LoescheFolgendeHausseiten(int a);
    // Replaces the corner at the end of the side by n new sides along an arc: 'A' the corners on a
    // circle of radius dWert, 'I' the sides touching it, 'E' set back by dWert along both sides.
    void RundeEcke(char cArt, double dWert, CWand* pSeite, int nSeiten);
    // Removes side n and the corner at its end, the next side running on to the corner after it;
    // a triangle or an open ground plan only loses the side.
    void EntferneEckpunkt(int n);
    void EntferneEckpunktVon(CWand* pSeite);

    // ----- Values
    CWandhoehe* GetWandhoehe() const;
    Int GetIntWert() const { return m_Schalter; }
    Int GetDachGruppe() const { return m_DachGruppe; }
    const CAffineAbbildung& GetAbbildung() const { return m_Abbildung; }
    // The cyclic 1-based index rule: (n - 1) mod count + 1.
    static int ZyklischerIndex(int n, int nAnzahl);

    LONG m_nReserve = 0;
    // Set while the roof computation of the ground plan runs.
    BOOL m_bDachAusstehend = FALSE;
    // The last roof computation that ran stopped with its error report; not stored.
    BOOL m_bDachGescheitert = FALSE;
    BOOL m_bDialogOffen = FALSE;
    int m_nReserve4 = 0;
    int m_nReserve6 = 0;
    // 1 after an edit that changes the roof.
    BOOL m_bDachBerechnen = FALSE;
    int m_nSeriennummer = 0;
    // A switch of the ground plan that the roof-layer information reads; stored in 16 bits.
    Int m_Schalter;
    Double m_Laenge;
    // 1: every side added gets its layers numbered from the outside.
    Int m_Ausrichtung;
    Double m_UrsprungX;
    Double m_UrsprungY;
    // The start angle of side 1 ("Building angle").
    Winkel m_Winkel;
    Double m_Zahl;
    // Roofs of ground plans with the same group are united when roofs are intersected jointly.
    Int m_DachGruppe;
    String m_Name;

    // The edge curve of its roof planes goes; it is made anew from the sides.
    void VerwerfeDachKurve() { m_pDachKurve = nullptr; }

protected:
    // The roof leaves the roof object, and the sides, last to first, the ground plan and the
    // carrier body's faces of their identity.
    void GibSeitenFrei();

private:
    // One edge from each point to the next; a repeated point is moved on a little in x, so that no
    // edge has length 0.
    static void VerbindePunkte(const std::vector<CPunkt>& punkte, CRefObjectArray<CObjKante>& kanten);
    // The outline points (count + 1) with each side's line moved by its offset: the corners where
    // the moved lines meet, the ends of an open outline square to the end sides; empty when the
    // points do not fit the sides.
    template <class Versatz>
    std::vector<CPunkt> VersetzterUmriss(const CRefObjectArray<CObjPunkt>& punkte, Versatz&& versatz) const;
    // Walks the outline, handing each corner to the visitor; answers the last corner.
    template <class Besucher> CPunkt Umriss(Besucher&& besuche) const;
    BOOL IsGeschlossen() const;
    void Initialisiere();
    void ReadVersion(CArchive& ar, WORD wVersion);
    void SchreibeVersion4(CArchive& ar);

    // Every change of m_Hausseiten, so that the index of the sides' places knows when it is due.
    void SeitenGeaendert() { ++m_nSeitenStand; }

    BOOL m_bBerechnen = FALSE;
    CAffineAbbildung m_Abbildung;
    CRefObjectArray<CWand> m_Hausseiten;
    std::uint64_t m_nSeitenStand = 1;
    // FindeHausseite's answers, each side at its first place, built at the sides' count of changes
    // it names once enough questions came after a change: a round building's sides each ask for
    // their place, an edit asks for a few.
    mutable std::unordered_map<const CWand*, int> m_SeitenStellen;
    mutable std::uint64_t m_nSeitenStellenStand = 0;
    // The questions since the change of that count.
    mutable std::uint64_t m_nFragenStand = 0;
    mutable int m_nFragen = 0;
    // Whether the index could be built.
    bool BaueSeitenStellen() const noexcept;
    int m_nAktuelleHausseite = 0;
    CPtr<CGeschoss> m_pGeschoss;
    // The roof-plane edges of old project files, kept only to be stored again.
    CRefPointer<CTKurve<CDachflaechenKantenTyp>> m_pDachKurve;
    // The last closure check while it is set: 1 not closed.
    Int m_Ungeschlossen;
    CRefPointer<CWandhoehe> m_pWandhoehe;
    // The round of changes in which the ground plan last marked its walls; not stored.
    std::uint64_t m_nAenderungsRunde = 0;
    // The outline while a CFesterUmriss holds it; not stored.
    const CFesterUmriss* m_pFesterUmriss = nullptr;
};
DECLARE_RUNTIME_CLASS_OF(CHausGrund)

// Notes a change of the ground plan for the views (kinds of SAenderungsVermerk::EArt,
// model/services/AenderungsVermerk.h), with its storey; null: of none in particular.
void VermerkeAenderung(unsigned nArt, const CHausGrund* pHausGrund);

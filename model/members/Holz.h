// CHolz: the timber member. What it stores: its body, the position that made it, its piece numbers,
// number and name, the pieces it was split into, the user's kind text and its own pen and layer;
// its kind, pattern and frame come through the position. Its measures are taken on the body in the
// member frame (HolzMasse.cpp), its pieces are handed out after a split (HolzTeilstuecke.cpp).
#pragma once

#include "core/FeldPtr.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "geometry/solids/HobelMultiPlane.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsFolge.h"
#include "model/machining/MaschinenBearbeitung.h"
#include "platform/base/String.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"
#include "values/Zahl.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CBaseBearbeitung;
class CGraphObjArray;
class COGLDaten;
class CRect2D;
class CBasePosition;
class CFlaechenPosition;
class CKantenPosition;
class CMatrix;
class CTeilung;
class CWand;
class CGefach;
class CGaupe;
class CGeschoss;
class CHobeln;
class CHolzMuster;
class CTraegerFlaeche;
class CTraegerMultiPlane;
class CTransferHolz;
class CTypedBearbeitungsList;
class CKoerperOperation;
class CKopfBearbeitung;
class CZapfen;

class CHolz : public CBearbeitetesHolz
{
    DECLARE_SERIAL(CHolz)
public:
    // The member kind of the logs of a log wall.
    static constexpr int kArtBlockbohle = IDS_KIND_LOG;
    // The display-state bit of a hidden (locked) member: it has no body for any caller.
    static constexpr DWORD kVerborgen = CGraphObjDaten::GO_GESPERRT;
    // An override of pen or layer that leaves the kind's default.
    static constexpr int kKeinEigenerWert = 9999;
    // A measure that was not found.
    static constexpr double kNichtGefunden = 4711.0;

    // The version written; 1 to 20 are read.
    static constexpr WORD kVersion = 20;

    CHolz();
    explicit CHolz(int nArt);
    // The member of a position; with a non-zero store flag it enters the project store, which lets
    // it go with its last outside owner.
    CHolz(CBasePosition* pPosition, int nSpeichern);
    ~CHolz() override;

    CHolz* AlsHolz() override { return this; }

    int GetArt() const { return m_nArt; }

    // The member's body; null when it has none or while it is hidden.
    CHolzMultiPlane* GetKoerper() const override;
    // The member holds the body from now on.
    void SetKoerper(CHolzMultiPlane* pKoerper) override { m_pKoerper = pKoerper; }
    // The body to build the member's shape into: its body emptied, so that whoever holds it sees the
    // new shape, or a new one when it has none.
    CRefPointer<CHolzMultiPlane> KoerperZumNeubau() const;
    BOOL IstVerborgen() const { return (GetStatus() & kVerborgen) != 0; }

    const CString& GetBezeichnung() const { return m_strBezeichnung; }
    void SetBezeichnung(const CString& strBezeichnung) { m_strBezeichnung = strBezeichnung; }
    int GetNummer() const { return m_nNummer; }
    void SetNummer(int nNummer) { m_nNummer = nNummer; }
    // Piece number i (1-based): 0 outside the stored ones. Writing grows the numbers to i; i < 1
    // is ignored.
    int GetPositionsNummer(int i) const { return Nummer(m_positionsNummern, i); }
    void SetPositionsNummer(int nNummer, int i) { SetzeNummer(m_positionsNummern, nNummer, i); }
    int GetZweiteNummer(int i) const { return Nummer(m_zweiteNummern, i); }
    void SetZweiteNummer(int nNummer, int i) { SetzeNummer(m_zweiteNummern, nNummer, i); }
    // Exactly one piece number, 0.
    void ResetPositionsNummern() { m_positionsNummern.assign(1, 0); }
    // The kind text the user entered for this member; lists show it in place of the kind's.
    const CString& GetBenutzerArtText() const { return m_strBenutzerArt; }
    void SetBenutzerArtText(const CString& strText) { m_strBenutzerArt = strText; }
    // The member's own layer and pen; kKeinEigenerWert takes the kind's default.
    Int m_EigenerLayer{kKeinEigenerWert};
    Int m_EigenerStift{kKeinEigenerWert};

    // ---- Stored links ----
    // The carrier planes the body is cut from.
    CTraegerMultiPlane* GetTraegerKoerper() const override;
    // The machinings in the order they are applied.
    CTypedBearbeitungsList& GetBearbeitungen() const override { return *m_pBearbeitungen; }
    BOOL HatBearbeitungen() const;
    // The extra body a head machining puts at the start (bEnde false) or the end.
    CHolzMultiPlane* GetKopfKoerper(BOOL bEnde) const override { return m_pKopfKoerper[bEnde ? 1 : 0]; }
    void SetKopfKoerper(BOOL bEnde, CHolzMultiPlane* pKoerper) override
    {
        m_pKopfKoerper[bEnde ? 1 : 0] = pKoerper;
    }
    // Further bodies its pattern stores; element i (1-based) and the new count. The machine
    // transfer's body pieces (GetKoerperStueck, FuegeKoerperStueckHinzu): a trimmed copy it adds
    // here stands, as the first of them, for the body in the intersection with a piece.
    CHolzMultiPlane* GetKoerperAusListe(int i) const { return m_koerperListe.GetAt(i); }
    int AddKoerperZuListe(CHolzMultiPlane* pKoerper);
    void LeereKoerperListe() { m_koerperListe.RemoveAll(); }
    void EntferneKoerperAusListe(const CHolzMultiPlane* pKoerper)
    {
        if (const int i = m_koerperListe.Find(pKoerper); i >= m_koerperListe.m_nBase)
            m_koerperListe.RemoveAt(i);
    }
    int GetKoerperListenAnzahl() const { return m_koerperListe.GetSize(); }
    Feld_Ptr_1<CObjKante>& GetMarkerKanten() { return m_markerKanten; }
    void AddMarkierung(CObjKante* pKante) override;
    Feld_Ptr_1<CBohrMultiPlane>& GetBohrungen() { return m_bohrungen; }
    void AddBohrung(CBohrMultiPlane* pBohrung) override
    {
        if (pBohrung && !m_bohrungen.Contains(pBohrung))
            m_bohrungen.Add(pBohrung);
    }
    BOOL EntferneBohrung(CBohrMultiPlane* pBohrung) override
    {
        const int i = pBohrung ? m_bohrungen.Find(pBohrung) : 0;
        if (i < m_bohrungen.m_nBase)
            return FALSE;
        m_bohrungen.RemoveAt(i);
        return TRUE;
    }
    BOOL HatBohrung(const CBohrMultiPlane* pBohrung) const override
    {
        return pBohrung && m_bohrungen.Contains(pBohrung);
    }
    Feld_Ptr_1<CHobelMultiPlane>& GetHobel() { return m_hobel; }
    // The links whose bodies died go first.
    void AddHobelKoerper(CHobelMultiPlane* pKoerper) override;
    // The two points of the member axis that its position computes.
    void SetAchsPunkt1(const CPunkt& p) override { m_achsPunkt1 = p; }
    void SetAchsPunkt2(const CPunkt& p) override { m_achsPunkt2 = p; }
    const CPunkt& GetAchsPunkt1() const { return m_achsPunkt1; }
    const CPunkt& GetAchsPunkt2() const { return m_achsPunkt2; }

    // The stored member (HolzArchiv.cpp): the object-store part, a version word and the fields
    // newest first. A damaged record is refused: counts beyond the bytes left, objects of another
    // class, a pieces tree that leads back to the member, a texture outside the texture folder.
    void Serialize(CArchive& ar) override;

    // The unit axes of the member's frame: along its length, then across its section. The
    // position's frame when it has one.
    void GetRichtungX(CPunkt& out) const override;
    void GetRichtungY(CPunkt& out) const override;
    void GetRichtungZ(CPunkt& out) const;
    void GetRichtungen(CPunkt& x, CPunkt& y, CPunkt& z) const override;
    // The plan angle of the length direction in [0, 2π) and its inclination, in radians.
    double GetGrundrissWinkel() const;
    double GetNeigungsWinkel() const;
    // Whether the cross-section is turned against the other member's: none of its Y and Z axes
    // equals one of the other's.
    BOOL IstQuerschnittVerdreht(const CHolz& anderes) const;
    void SetRichtungen(const CPunkt& x, const CPunkt& y, const CPunkt& z);

    // The carrier plane the member's position lies on, or null.
    CTraegerFlaeche* GetTraegerFlaeche() const override;
    void SetTraegerFlaeche(CTraegerFlaeche* pTraeger);
    // Appends the plane's bays beside the member's body, on its left and on its right, each list
    // by rising lower height (SammleNachbarGefache, model/walls/GefachUmriss.h).
    void GetNachbarGefache(CRefObjectArray<CGefach>& links, CRefObjectArray<CGefach>& rechts,
                           const CTraegerFlaeche* pTraeger) const override;

    // Whether this member is joined to another so that their bodies may overlap; the joints of
    // the member subsystem decide.
    virtual BOOL IsUeberschneidungErlaubt(const CHolz* pAnderes) const;

    // The position that made the member, or null; a position that takes the member over sets
    // itself.
    virtual CBasePosition* GetPosition() const;
    void SetPosition(CBasePosition* pPosition) override;
    // The position's pattern, or null.
    CHolzMuster* GetMuster() const override;
    CHolzMuster* GetQuerschnittsMuster() const override;
    void BerechneNeu() override;
    // The pattern whose head connections the member gets: its position's division's, else its
    // position's; null without.
    CHolzMuster* GetAnschlussMuster() const;

    // ---- Position and pattern forwards (HolzPosition.cpp); 0 or null without a position ----
    // The position as a surface or edge position, else null.
    CFlaechenPosition* GetFlaechenPosition() const;
    CKantenPosition* GetKantenPosition() const;
    // The division the position belongs to, else null.
    CTeilung* GetTeilung() const;
    // The position's mode byte, which the building computation reads and clears when it reworks
    // the position's connections; throws the null-reference exception without a position.
    BYTE& GetPositionsMarke() const;
    // The wall whose carrier plane holds the position.
    CWand* GetWand() const;
    // The frame matrix: its rows are the axes X, Y and Z.
    void GetMatrix(CMatrix& matrix) const;
    // Whether the member belongs to a dormer: its carrier plane is a dormer plane.
    BOOL IstGaupenHolz() const;
    // Whether the member lies on the carrier plane: a plane of its position of the same number.
    BOOL LiegtAufTraegerFlaeche(const CTraegerFlaeche& flaeche) const;
    // The pattern classes: exactly a rafter, post, hip rafter or valley board; a purlin or edge
    // purlin; a free timber of the kind "Connecting timber".
    BOOL IstSparren() const;
    BOOL IstPfosten() const;
    BOOL IstGratSparren() const;
    BOOL IstKehlBohle() const;
    BOOL IstPfette() const;
    BOOL IstKantenPfette() const;
    BOOL IstFreiesVerbindungsholz() const;
    // Whether the pattern's cross-section is not a plain rectangle: a profiled shape, or a record
    // with a web width or flange thickness.
    BOOL IstProfiliert() const;
    // A rafter pattern whose first angle is not square.
    BOOL IstSparrenMitSchraegwinkel() const;
    // The kinds: corner stud, bottom plate, bearer, a filling timber, a lathing carrier.
    BOOL IstEckStaender() const;
    BOOL IstSchwelle() const;
    BOOL IstUnterzug() const;
    BOOL IstFuellHolz() const;
    BOOL IstLattungsTraeger() const;
    // Equal shape: both bodies, each in its own member frame from its position's reference point,
    // are the same solid. False when either has no body.
    BOOL IstGleich(const CHolz& anderes) const;
    // The corners of the body's box in the member frame as the first machining pass found them:
    // true with the kept corner, false with the current box's (unchanged without a body).
    BOOL GetRohMin(CPunkt& minimum) const;
    BOOL GetRohMax(CPunkt& maximum) const;
    // Keeps the current box as the raw box: each corner once, later calls leave it.
    void MerkeRohBox();

    // ---- Kind (HolzArt.cpp) ----
    // The language-text id of the member's kind name: the position's, 1209 without one.
    UINT GetBezeichnungsId() const;
    // The kind as the user sees it: the position's member kind, a rafter told apart by its jack
    // kind (GetSchiftArt); 1209 without a position.
    virtual UINT GetBenutzerBezeichnung() const;
    // The head cuts of a rafter: bit 1 a skewed start head, bit 2 a skewed end head, bits 4 and 8
    // the same heads facing downwards; 0 for other members.
    int GetSchiftArt() const;
    // Whether the cross-section record of the member's pattern has material code 2; false without
    // a position, pattern or record.
    virtual BOOL IstWerkstoff2() const;
    // A round rafter, round log or first round rafter.
    BOOL IstRundholz() const;
    // Where the position lies; FALSE without one.
    BOOL IstImDach() const;
    BOOL IstInBalkenlage() const;
    BOOL IstInWand() const override;
    // The storey assigned to the member, else the storey of its position's first carrier plane
    // that has one; null without.
    CGeschoss* GetGeschoss() const;
    void SetGeschoss(CGeschoss* pGeschoss);
    CGeschoss* BerechneGeschoss() const;
    // Whether the member belongs to the storey: its assigned storey, else the storey its position
    // or the project fixes, else whether one of its position's carrier planes belongs to it.
    BOOL GehoertZuGeschoss(const CGeschoss* pGeschoss) const;
    // The number of the position's second carrier plane, else of its first, which for a tie-beam
    // plane is the plane its division refers to; 0 without.
    int GetTraegerNummer() const;
    // The class defaults of pen and layer: the member's own when set, else its kind's, refined for
    // bottom plates, studs, sills, trimmers and filling timbers and for material code 2.
    WORD GetDefaultStift() const override;
    WORD GetDefaultLayer() const override;

    // ---- Body, faces and measures (HolzMasse.cpp) ----
    // The corners of the body's bounding box in the member frame; unchanged without a body.
    void HuellKoerper(CPunkt& minimum, CPunkt& maximum) const override;
    // The same for another body, a piece of this member's.
    void HuellKoerper(const CHolzMultiPlane& koerper, CPunkt& minimum, CPunkt& maximum) const;
    // The edge of the bounding box along the member's length that ends at the box's far corner,
    // from its start to that corner: the line machine markers are measured on. False without a body
    // or without a length direction.
    BOOL GetMessKante(CPunkt& anfang, CPunkt& ende) const;
    // Appends the body's edges between faces of the two kinds; the array's count, unchanged while
    // hidden or without a body.
    int GetKantenZwischenArten(CObjKanteArray& kanten, int nArtA, int nArtB) const;
    // Appends the body's faces of the kind in face order; the array's count.
    int GetFlaechenNachArt(CRefObjectArray<CFlaeche>& flaechen, int nArt) const override;
    // Length, width and height of the body (or the given one) in the member frame; false, all 0,
    // without a body. With kMitKopfKoerpern the head bodies at the ends the body has count too,
    // except for a cleat's; a steel head plate never counts.
    static constexpr int kNurKoerper = 0;
    static constexpr int kMitKopfKoerpern = 1;
    BOOL GetAbmessungen(int nModus, double& dLaenge, double& dBreite, double& dHoehe,
                        const CHolzMultiPlane* pKoerper = nullptr) const;
    // GetAbmessungen with width and height exchanged when the pattern lists them so.
    BOOL GetAbmessungenGedreht(int nModus, double& dLaenge, double& dBreite, double& dHoehe,
                               const CHolzMultiPlane* pKoerper = nullptr) const;
    // Width and height of the body as listed (after that exchange).
    double GetQuerschnittsBreite() const override;
    double GetQuerschnittsHoehe() const override;
    // The length with the head bodies.
    double GetGesamtLaenge() const;
    double GetLaenge() const;
    double GetBreite() const;
    double GetHoehe() const;
    // Whether the long sides of the body are exactly the sides of its box in the member frame; also
    // true while hidden or without a body.
    BOOL IstQuader() const;
    // Width and height of the cross-section as listed, in centimetres: "12/24", "12.5/24".
    CString GetQuerschnittsText() const;
    static CString QuerschnittsText(double dBreite, double dHoehe);
    // The body's connected parts in order along the member, one new body each; nothing while
    // hidden or without a body.
    void GetKoerperGeometrie(CRefObjectArray<CHolzMultiPlane>& teile) const;
    int GetTeilAnzahl() const;
    // The sum of the parts' lengths with head bodies; each part's length appended when an array is
    // given.
    double GetTeilLaengen(std::vector<double>* pLaengen = nullptr) const;
    // The body's bounding box in the member frame: its least corner in world coordinates and its
    // three edges as vectors along X, Y and Z. False, all unchanged, without a body.
    BOOL GetHuellQuaderAchsen(CPunkt& ursprung, CPunkt& x, CPunkt& y, CPunkt& z) const;
    // The eight corners of that box as two rings of four, the bottom (least z) and the top; false,
    // both unchanged, while hidden or without a body.
    BOOL GetHuellQuaderKanten(std::array<CPunkt, 4>& unten, std::array<CPunkt, 4>& oben) const;
    // The corners, in world coordinates, of the box in the member frame of the body (this member's
    // when none is given), widened by the head body at each end the body has a head face at;
    // false without a body.
    BOOL GetHuellQuaderMitKopf(CPunkt& minimum, CPunkt& maximum, const CHolzMultiPlane* pKoerper = nullptr) const;
    // Whether the boxes of both bodies in this member's frame overlap along all three axes; false
    // when either has no body shown.
    BOOL HuellQuaderUeberschneidung(const CHolz& anderes) const;
    // The centre line of that box along the member; false without a body.
    BOOL GetAchse(CKante& achse) const;
    // The frame's rotation angles in radians: plan angle and inclination of X, and the roll of the
    // cross-section about it. False (all 0) when the frame is no rotation.
    BOOL GetDrehWinkel(double& dGrundriss, double& dNeigung, double& dKipp) const;
    // The roll of the cross-section: the inclination of Y once the frame is turned back by the plan
    // angle and the inclination of X.
    double GetKippWinkel() const;
    // The overlap tests of the profile drawing, in the frame turned by the member's plan angle about
    // the vertical: whether the other member's box (or the box of the two world points) overlaps
    // this member's box across and along the member, each widened by 0.02, and does not rise
    // more than 0.02 above it. False while either member has no body shown.
    BOOL ProfilUeberlappungHolz(const CHolz& anderes) const;
    BOOL ProfilUeberlappungBox(const CPunkt& a, const CPunkt& b) const;

    // ---- Head cuts of rafters (HolzKopfSchnitt.cpp) ----
    // Along the −Y side: the run of each head cut along X and the cut's angle from square. A head
    // without exactly one such edge keeps kNichtGefunden; true when both were found.
    BOOL GetKopfSchnittMasse(Double& anfangsLaenge, Double& endLaenge, Winkel& anfangsWinkel,
                             Winkel& endWinkel) const;
    // The length of the top face along X, measured from the start edge of the special faces of kind
    // 12 when they give one over 0.1; 0 without a top face.
    double GetOberseitenLaenge() const;
    // The same for part n (1-based) along the member; n = 0 measures the whole body.
    double GetTeilOberseitenLaenge(int nTeil) const;
    // For the rafter list, per head: the run of the head cut on the top face along X, the angle
    // atan(width / run) in degrees, and the run projected by the top face's slope. A head without
    // exactly one such edge keeps kNichtGefunden everywhere; true when all were found.
    BOOL GetKopfSchnittWerte(std::array<Double, 3>& anfang, std::array<Double, 3>& ende) const;

    // ---- Relations to other members and derived bodies (HolzBeziehungen.cpp) ----
    // The body with what its partners cut into it, for the single-member drawing: its notches, the
    // head bodies of the members whose head machinings meet it and, for a log, the joists of its
    // wall's joist-to-wall joints that reach into it. The result's faces keep the kinds of the
    // member's faces they lie in, new faces get kind 9. Nothing while hidden or without a body; on
    // a failure the member keeps the body it had then. Answers the member.
    CHolz* BerechneBearbeitungen();
    // The body less the head bodies of the head joints whose partner the member is (their mortises
    // and notches), for the views; the body itself when none reaches it or the cut fails.
    CRefPointer<CHolzMultiPlane> GetKoerperMitKopfloechern() const;
    // The body computed with the ridge slits switched on, handed out; the member keeps the body it
    // has and every slit is switched off again. Failures are dropped.
    void GetFirstSpaltKoerper(CRefPointer<CHolzMultiPlane>& koerper);
    // Every automatic planing goes with what depends on it; the planings are emptied.
    void EntferneAutoHobel();
    // Whether one of its head cut-offs has cut kind 6.
    BOOL HatKopfAbschnittArt6() const;
    // Whether a contact of the two members' bodies is expected (a notch, a joint, two logs), so that
    // it is no clash.
    BOOL IstErwarteterKontakt(const CHolz& anderes) const;
    // The other member of its first joining machining that concerns the given member (handed out),
    // when both members' bodies reach the same top within 0.001 in their own frames; else null.
    CHolz* GetBuendigerPartner(const CHolz& holz, CBaseBearbeitung*& pBearbeitung) const;
    // The other member of its first lap whose crossing lies at the third member (the lap's
    // UeberlapptHolz), the lap handed out; null without one, or when the two lapped members' tops
    // are not flush within 0.001 (the lap is handed out all the same).
    CHolz* GetVerbindungsPartner(const CHolz& dritter, CBaseBearbeitung*& pBearbeitung) const;
    // Whether one of its position's two carrier planes belongs to the dormer, or to any dormer when
    // none is given.
    BOOL IstInGaupe(const CGaupe* pGaupe) const;
    // Whether one of its position's two carrier planes passes the test; false without a position.
    BOOL HatTraegerFlaeche(const std::function<bool(const CTraegerFlaeche&)>& test) const;

    // ---- List records (HolzListe.cpp) ----
    // The user's kind text, else the language text of the kind as the user sees it.
    CString GetListenBezeichnung() const;
    // The material texts of the cross-section record of the member's pattern: the second category;
    // the first category (when the record's main type says so, else the designation, with "-"
    // appended for main type 0); the first and, when not empty, "/" and the second. "-" without a
    // position or pattern; a pattern without a record throws the null-reference exception.
    CString GetMaterialText2() const;
    CString GetMaterialText1() const;
    CString GetMaterialText() const;
    // The grade key of the quantity lists: the material text above, or "-" alone without a position,
    // pattern or cross-section record.
    CString GetGKSK() const;
    // The planed lengths of all the member's planings together, the automatic ones among them.
    double GetHobelSumme() const;
    // One new transfer record per connected part of the body along the member: its name cut to 8
    // characters with "/" and the part number when there are several parts, its measures, its
    // position class (4 dormer, 1 bound to an edge, 2 wall, 3 joist layer, else 0) and its planed
    // length: the member's planings together, or when it holds none the calculator's for the part
    // (one calculator serves a whole hand-off); nothing while hidden or without a body.
    void ErzeugeTransferHoelzer(std::vector<std::unique_ptr<CTransferHolz>>& ziel, CHobeln& hobeln) const;

    // ---- Machine transfer ----
    // The member's machine records while a transfer run holds the member; null outside one.
    CMaschinenSaetze* GetMaschinenListe() const { return m_pMaschinenListe.get(); }
    // A new empty record list; one the member held goes with its records.
    CMaschinenSaetze& NeueMaschinenListe()
    {
        m_pMaschinenListe = std::make_unique<CMaschinenSaetze>();
        return *m_pMaschinenListe;
    }
    // The list goes with its records.
    void LoescheMaschinenListe() { m_pMaschinenListe.reset(); }

    // ---- Pieces of a split member (HolzTeilstuecke.cpp) ----
    // 1 and the pieces of every piece.
    int GetTeilstueckAnzahl() const override;
    // The member and its pieces in pre-order: 0 and 1 the member itself, null below 0 or past the
    // last piece.
    CHolz* GetTeilstueck(int n) override;
    // The direct pieces; every piece of every level; the pieces' subtrees before the member.
    void SammleTeilstuecke(CRefObjectArray<CHolz>& ziel) const;
    void SammleAlleTeilstuecke(CRefObjectArray<CHolz>& ziel) const;
    void SammleMitTeilstuecken(CRefObjectArray<CHolz>& ziel) override;
    void SammleEinzeln(CRefObjectArray<CHolz>& ziel) override { ziel.AddUnique(this); }
    // Head faces become end heads unless they face against the length direction by more than 0.1.
    void OrdneKopfflaechen(CHolzMultiPlane& koerper) const;
    // The body pieces of a split by the machining: ordered along the member, the first becomes the
    // member's body, the others go to its pieces, reusing the pieces the machining made before from
    // both ends; reused pieces not needed again leave the project.
    void VerteileTeilkoerper(CRefObjectArray<CHolzMultiPlane>& teile, CBaseBearbeitung* pBearbeitung) override;
    // Whether the member is one of its position's own members; false without a position.
    BOOL IstHolzDerPosition() const;
    // Whether a member of the position holds this member as a direct piece. Without a position the
    // null-reference exception is thrown.
    BOOL IstTeilstueck() const override;
    // The member of the position with the most pieces among those whose pieces of any level hold
    // this member (the first on a tie); null without a position or when none does.
    CHolz* GetStammholz() const;
    BOOL IstTeilstueckNeu() const { return m_nTeilstueckNeu != 0; }
    void SetTeilstueckNeu(BOOL bNeu) { m_nTeilstueckNeu = bNeu ? 1 : 0; }
    // Whether following the pieces from this member leads back to it.
    BOOL HatTeilstueckZyklus() const;
    // The member and its pieces leave the project store; their bodies go.
    void EntferneAusProjekt();
    // Forgets the array of its direct pieces; the pieces themselves are the caller's.
    void LoescheTeilstueckFeld() { m_pTeilstuecke = nullptr; }
    // Lets go of its position, its body, its carrier body and its two head bodies, as it is deleted.
    void GibVerweiseFrei();
    // The first machining of the member: for a piece, the machining that split it off.
    CBaseBearbeitung* GetErsteBearbeitung() const;

    // ---- Update and machining (HolzAktualisierung.cpp, HolzBearbeitungen.cpp) ----
    // Recomputes the member from scratch: its body cut anew from its carrier planes, then with
    // nBearbeiten its machinings applied, else the member handed to the building computation. A
    // piece updated on its own updates the member it was split from instead. Nothing while the
    // computation is off or without position or pattern. Whether the member has a body afterwards;
    // a failure leaves it without one.
    BOOL Aktualisieren(int nBearbeiten) override;
    // Cuts the plain body from the carrier planes; whether there is one.
    BOOL BerechneKoerper();
    // Whether the member has an outline on carrier planes to be cut from.
    BOOL HatUmriss() const;
    // A member that its position cuts from an outline but that was stored without one (projects of
    // earlier versions kept only the body) gets back the outline of its stored body: the body's top
    // face, when the cut from it gives the stored body again; the body stays. Whether it got one
    // (HolzUmrissWiederherstellung.cpp).
    BOOL StelleUmrissWiederHer();
    // Applies the machining list to the body: each dividing machining alone, the runs between them
    // as groups in the fixed order of categories.
    void BearbeitungenAusfuehren();
    // The next sequence from the list position, which moves past it: one dividing machining alone,
    // or the longest run of the others before the next dividing one.
    void HoleBearbeitungsSequenz(CBearbeitungsFolge& folge, POSITION& position) const;
    // A machining attached (kBearbeitungAngefuegt: the older ones it replaces go, it joins the list's
    // tail) or detached (kBearbeitungEntfernt). 1 when handled, 0 otherwise.
    int BearbeitungGeaendert(int nCode, CBaseBearbeitung* pBearbeitung) override;
    // Tells its machinings of a change of the member (1: the member goes); only the outermost call
    // of the program works, so a machining's answer reaches no further machinings.
    void MessageToBearbeitungen(int nNachricht);
    // Deletes the user's machinings, up to and with the first split; a machining that cannot be
    // deleted stays.
    void BearbeitungenZueruechSetzen();
    // How deep member updates are nested right now, over all members.
    static int GetAktualisierungsTiefe();
    // The head connections of the kind (HolzKopfAnschluss.cpp): the joint machinings at both ends,
    // or with kind 0 the automatic ones removed. nAntwort 0 asks the user before user joints are
    // replaced, 1 and 2 keep the earlier answer. Whether a head machining was made or handled.
    int KopfAnschluesse(int nArt, int& nAntwort);
    // The member whose body touches this member's head at the end (0 the start, else the far end)
    // and runs across it, or lies head to head with it when bKopfAnKopf: its face opposite the unique
    // head face lies in the head's plane and holds the head's centre (HolzKopfPartner.cpp). Null when
    // none does or when the member has no unique head face at that end.
    CHolz* SucheKopfPartner(int nEnde, BOOL bKopfAnKopf) const override;
    // Cuts the notches of the supporting members into the body (HolzKerven.cpp).
    virtual void KervenBerechnung();
    // The application's automatic-notch setting; off without settings.
    static BOOL AutomatischeKerven();

    // ---- Head connections and notches (HolzKopfAnschluss.cpp, HolzKerven.cpp) ----
    // The face kind of the faces a notch cuts.
    static constexpr int kKervenFlaeche = 7;
    // The last head machining that the member carries at its start and at its end, as a head
    // machining or a tenon; null where the last one is none or there is none.
    void GetKopfBearbeitungen(CKopfBearbeitung*& pAnfang, CKopfBearbeitung*& pEnde) const;
    void GetKopfZapfen(CZapfen*& pAnfang, CZapfen*& pEnde) const;
    // Whether the member's pattern makes it carry notched members.
    BOOL IstKervenTraeger() const;
    // The reference edge the notches of rafters, hip and verge rafters are measured from: the first
    // edge of the first bottom face (kinds 3 and 12) whose direction in the face's outline is the
    // member's X axis, as a segment from its start to its end; FALSE for other patterns and without
    // a body.
    BOOL GetBezugskante(CKante& kante) const;
    // Whether every face of the body but the end and connection kinds (10, 14 to 17, 22, 23) stands
    // square to an axis of the member within 0.09 degrees and lies on the body's bounding box.
    BOOL IstQuaderfoermig() const;
    // Whether the member is a hip rafter (not a valley beam) on an edge between two planes of kind
    // 11, which the other hip rafters notch as well.
    BOOL MitGratsparrenKerven() const;
    // The faces of the result of the operation that have no kind get the default kind; each face
    // that came from a face of the source body takes that face's kind.
    static void UebernehmeFlaechenArten(CMultiPlane& ergebnis, const CKoerperOperation& operation,
                                        const CMultiPlane& quelle, int nStandardArt);

    // ---- Graphics and labels (HolzGrafik.cpp) ----
    // The display bit that leaves the member out of drawings and picks.
    static constexpr DWORD kAusgeschlossen = CGraphObjDaten::GO_PUNKTIERT;
    // The member shows as its body with the member as owner, then the bodies of its metal parts,
    // heads, drillings and planings and its further objects, and, where the area asks for them,
    // its labels. Nothing while hidden, left out or without a body, and then FALSE.
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;
    // The collectors of BuildGOArray; each appends to the array.
    // The bodies of the metal parts its machinings set; failures leave a machining's out.
    BOOL SammleBlechKoerper(CGraphObjArray& ziel) const;
    // The head bodies, hidden along with the member; whether there is one.
    BOOL SammleKopfKoerper(CGraphObjArray& ziel) const;
    // One drilling object for each drilling that is on a layer, last first.
    BOOL SammleBohrungsObjekte(CGraphObjArray& ziel) const;
    // The planing bodies, last first, in pen 64 on layer 69.
    BOOL SammleHobelKoerper(CGraphObjArray& ziel) const;
    // The reference point when shown, the marker edges last first, then the machinings' objects.
    BOOL SammleZusatzObjekte(const CZeichenBereich* pBereich, CGraphObjArray& ziel) const;
    // One label text for each part of the body, by the label set the area asks for.
    void BeschrifteObjekt(const CZeichenBereich* pBereich, CGraphObjArray& ziel) const;
    // Picked by its body alone; never while left out or without a body.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;
    // Members win a pick against other objects at the same distance.
    double GetPickFaktor() const override { return kPickFaktor; }
    static constexpr double kPickFaktor = 1.01;
    // The member's own OpenGL data, made on first use from its pen.
    COGLDaten* GetOGLDaten() override;
    // The 3D display values: the member's own when it has OpenGL data, else its pen's (no texture
    // name of its own). Transparency in whole percent.
    int GetTransparenz() const;
    void SetTransparenz(int nProzent);
    Zahl GetTexturFaktor() const;
    CString GetTexturName() const;
    // The rectangle of its objects in the area without metal parts and drillings; false when it
    // has none.
    BOOL GetBereichsRechteck(const CZeichenBereich* pBereich, CRect2D& rechteck) const;
    // Where the labels of the body are measured from: the body's least corner in the member frame,
    // moved half the member's width along Y.
    void GetBeschriftungsUrsprung(CPunkt& ursprung, const CHolzMultiPlane& koerper) const;
    // The start and the middle point of each part along the member; the parts' count, 0 while
    // hidden or without a body.
    int GetBeschriftungsPunkte(std::vector<CPunkt>& anfaenge, std::vector<CPunkt>& mitten) const;

private:
    // The steps of the update (HolzAktualisierung.cpp): the head connections and updates of the
    // pieces after a split; a group of machinings in the fixed order, whether to go on after it.
    void ErneuereTeilstuecke();
    BOOL WendeGruppeAn(const CBearbeitungsFolge& sequenz);
    // The pieces leave the member and the project, with what depends on them (HolzBearbeitungen.cpp).
    void LoescheTeilstuecke();
    // Length, width and height of the member's body, as listed when bGedreht.
    std::array<double, 3> Abmessungen(BOOL bGedreht) const;
    // Whether the position's pattern is of the class, or exactly of it.
    BOOL MusterIst(const CRuntimeClass* pKlasse, BOOL bGenau) const;
    static int Nummer(const std::vector<int>& nummern, int i);
    // Head connections and notches: the automatic head joints removed, whether a post gets its
    // connection milling, the parts of the supporting members that reach into the body.
    void EntferneAutomatischeKopfAnschluesse();
    // The head connection of the kind at the end (0 the start, 1 the end); whether it was made.
    BOOL ErzeugeKopfAnschluss(int nArt, int nEnde);
    BOOL MitPfostenAnschluss() const;
    void SammleKervenSchneider(CRefObjectArray<CMultiPlane>& schneider, const CHolzMultiPlane& koerper) const;
    static void SetzeNummer(std::vector<int>& nummern, int nNummer, int i);

    int m_nArt = 0;
    std::unique_ptr<CPunkt> m_pRohMin;
    std::unique_ptr<CPunkt> m_pRohMax;
    CRefPointer<CHolzMultiPlane> m_pKoerper;
    CPtr<CBasePosition> m_pPosition;
    std::vector<int> m_positionsNummern;
    std::vector<int> m_zweiteNummern;
    int m_nNummer = 0;
    CString m_strBezeichnung;
    CString m_strBenutzerArt;
    CRefPointer<CRefObjectArray<CHolz>> m_pTeilstuecke;
    int m_nTeilstueckNeu = 0;
    CPunkt m_richtungX{1.0, 0.0, 0.0};
    CPunkt m_richtungY{0.0, 1.0, 0.0};
    CPunkt m_richtungZ{0.0, 0.0, 1.0};
    CPtr<CTraegerFlaeche> m_pTraeger;
    CPtr<CGeschoss> m_pGeschoss;
    CPtr<CHolzMultiPlane> m_pKopfKoerper[2];
    CPunkt m_achsPunkt1;
    CPunkt m_achsPunkt2;
    CRefObjectArray<CHolzMultiPlane> m_koerperListe{1};
    CRefPointer<CTraegerMultiPlane> m_pTraegerKoerper;
    std::unique_ptr<CTypedBearbeitungsList> m_pBearbeitungen;
    Feld_Ptr_1<CObjKante> m_markerKanten;
    Feld_Ptr_1<CBohrMultiPlane> m_bohrungen;
    Feld_Ptr_1<CHobelMultiPlane> m_hobel;
    std::unique_ptr<CMaschinenSaetze> m_pMaschinenListe;
};
DECLARE_RUNTIME_CLASS_OF(CHolz)

using CHolzArray = CRefObjectArray<CHolz>;

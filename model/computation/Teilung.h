// CTeilung: the division of one carrier plane into member positions along an axis, the base of
// every distribution of members (the plain class divides rafters), with the tie-beam and cleat
// divisions. It owns its member pattern and its positions; the building computation drives its
// distribution.
#pragma once

#include "core/FeldPtr.h"
#include "core/RefObjectList.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "model/carriers/TeilungsBasis.h"
#include "model/computation/TeilungsListe.h"
#include "model/computation/TeilungsOptionen.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Double.h"
#include "values/Int.h"

#include <functional>
#include <vector>

class CAbbildung;
class CAuswechslung;
class CBasePosition;
class CDachflaechenDialogTyp;
class CFlaechenPosition;
class CGaupe;
class CFlaeche;
class CGesbeFla;
class CHolz;
class CHolzMuster;
class CSparren;
class CTeilungsPosition;
class CTeilungsPunkt;
class CTraegerArray;
class CTraegerFlaeche;
class KantenFlaechenArray;

class CTeilung : public CTeilungsBasis
{
    DECLARE_SERIAL(CTeilung)
public:
    // With bSpeichern the division joins the project store and is kept there. The store files an
    // object by the class it has when it enters: a derived division passes FALSE and enters in its
    // own constructor.
    explicit CTeilung(BOOL bSpeichern = FALSE);
    // The other's pattern (shared), values, carrier plane, axis, owner and options; its positions
    // move into this division.
    explicit CTeilung(CTeilung& andere);
    // A division of a pattern on a carrier plane, of the given kind (its low 16 bits). The spacing
    // argument is taken as the spacing when it is positive; 0 leaves the spacing at 0.0, set. On
    // the first side of a dormer the pattern's head gets code 5.
    CTeilung(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche, double dAbstand, int nArt, BOOL bSpeichern);
    ~CTeilung() override;
    // The settings of the other, for the divisions' copies: a copy of its pattern (its
    // KopiereMuster), type, lock, spacing, spare word, options and owner; no saved pattern and the
    // saved spacing 0, set. Positions and carrier plane stay.
    CTeilung& operator=(const CTeilung& andere);

    // The dialog-target part, version 4 (1 to 4 read), then the division's items; every position
    // read points back to the division.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_RAFTER; }
    // The dialog-target type the divisions share with their positions.
    virtual int GetTyp() const { return 3; }

    // ----- The dialogs the roof-timber sheet opens (TeilungDialog.cpp); each does nothing without
    // that sheet.
    // The rafter division's dialog of 13 pages for the rafters of all profiles (33400), which edits
    // the division's own pattern, or of the picked ones (33401), which edits a fresh copy: every
    // selected plane's division keeps its pattern and spacing for the comparison after OK, the end
    // cuts are read from the head patterns and the end-cut pages of their kinds are shown. Answers
    // 1 when the dialog was shown, 0 otherwise.
    int ZeigeSparrenDialog(UINT nBefehl);
    // OK of the rafter commands: the end cuts become the head patterns, every selected plane's
    // division takes this one's settings (the dormer rule and kind 5 on a dormer's special plane
    // for all profiles), checks its pattern against the kept one and is recomputed with the
    // automatic machinings; the recomputation's failures pass to the caller. The sheet refreshes
    // itself after any command. 0.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: the command is posted back to the sheet unless its input ended, so that the input
    // starts again. TRUE.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // The cross-section of the division's pattern chosen from the material database (44561).
    int OnDialogButton(UINT nCommandId) override;

    // ----- The pattern's end-cut values of end 1 (start) or 2 (far end) (TeilungKopfWerte.cpp)
    // The values from the head pattern of the end, measured at the pitch of the division's plane.
    void WerteAusKopfMuster(int nEnde);
    // The head pattern of the end from the values.
    void KopfMusterAusWerten(int nEnde);
    // Type, spacing and lock under their ids; the divisions register theirs after them.
    void CreateValueMap() override;
    void RegisterWerte() override;
    // The number of values the division registers.
    virtual int GetWertAnzahl() const { return 3; }
    // Only the plain division divides rafters; every division derived from it answers FALSE.
    virtual BOOL IsSparrenTeilung() const { return TRUE; }
    CTeilung& AlsTeilung() override { return *this; }

    // ----- Axis and carrier plane
    // Takes the plane, the axis from it and gives the pattern a right angle; nothing for null.
    // Throws the null-pointer text without a pattern.
    void SetTraegerFlaeche(CTraegerFlaeche* pFlaeche) override;
    // The origin at the plane's reference point, the direction a horizontal unit vector at its
    // reference direction.
    virtual void SetzeAchseAusTraegerFlaeche();
    CTraegerFlaeche* GetTraegerFlaeche() const;
    // The carrier plane the division holds by its own pointer, or null.
    virtual CTraegerFlaeche* GetEigeneTraegerFlaeche() const { return GetTraegerFlaeche(); }
    const CPunkt& GetUrsprung() const { return m_Ursprung; }
    void SetUrsprung(const CPunkt& ursprung) { m_Ursprung = ursprung; }
    const CPunkt& GetRichtung() const { return m_Richtung; }
    void SetRichtung(const CPunkt& richtung) { m_Richtung = richtung; }
    // The coordinate of the point along the axis.
    double GetAchsposition(const CPunkt& punkt) const;
    // The member sides nearest to g (TeilungNachbarSeiten.cpp): of the positions that build
    // members, dUnten the largest upper side (value + half width) below g + tolerance, dOben the
    // smallest lower side (value - half width) above g - tolerance; where none is, the least or the
    // greatest axis coordinate of the faces' corners.
    void GetNachbarSeiten(double& dUnten, double& dOben, double g, const CTraegerArray& flaechen) const;
    // Moves the origin as a point and turns the direction as a vector.
    virtual void Transformieren(const CAbbildung& abbildung);

    // ----- Values
    double GetAbstand() const { return m_Abstand.m_Value; }
    // The user entered the spacing: the timber macros' default leaves it.
    BOOL IstAbstandEingegeben() const { return m_Abstand.m_Status == CBasisWert::kEntered; }
    void SetAbstand(double dAbstand);
    int GetArt() const { return m_Art.m_Value; }
    void SetArt(int nArt);
    int GetModus() const { return m_Modus.m_Value; }
    // Keeps the low 16 bits and leaves the state as it was.
    void SetModus(int nModus);
    CTeilungsOptionen& GetOptionen() { return m_Optionen; }
    const CTeilungsOptionen& GetOptionen() const { return m_Optionen; }
    const Double& GetGesicherterAbstand() const { return m_GesicherterAbstand; }
    CHolzMuster* GetMuster() const;
    void SetMuster(CHolzMuster* pMuster);

    // The pattern's width, 0 without a pattern.
    double GetHolzBreite() const;
    // Whether the division lays the ridge cleats (the tie-beam divisions tell).
    virtual BOOL IsFirstZange() const { return FALSE; }
    // The carrier plane a tie-beam or cleat division refers to (the rafter plane its members take
    // their number and place from); null for every other division.
    virtual CTraegerFlaeche* GetBezugsTraegerFlaeche() const { return nullptr; }
    // A rafter division on a curved dormer's roof plane: dormer kind 6 or 7, or kind 5 off the
    // dormer's front.
    BOOL IsBogenGaupenTeilung() const;

    // ----- Positions and owner
    const CTeilungsListe& GetPositionen() const { return m_Positionen; }
    CTeilungsListe& GetPositionen() { return m_Positionen; }
    const CTeilungsListe& GetGesichertePositionen() const { return m_GesichertePositionen; }
    CTeilungsListe& GetGesichertePositionen() { return m_GesichertePositionen; }
    // Appends a position kept in ascending order by the caller, pointing it back to the division.
    void HaengePositionAn(CTeilungsPosition* pPosition);
    void SichernPosition(CTeilungsPosition* pPosition);
    void AddZusatzPosition(CBasePosition* pPosition);

    // ----- Positions by value (TeilungEinfuegen.cpp); values within the tolerance count as equal
    // The first position from the head within the tolerance of v; the walk gives up past v.
    CTeilungsPosition* FindePosition(double v) const;
    // From the tail backwards, the first position below v, or with bGleich also at v; its node too.
    CTeilungsPosition* FindeVorgaenger(POSITION& knoten, double v, BOOL bGleich) const;
    CTeilungsPosition* GetVorgaenger(double v, BOOL bGleich) const;
    // From the head, the first position above v, or with bGleich also at v; its node too.
    CTeilungsPosition* FindeNachfolger(POSITION& knoten, double v, BOOL bGleich) const;
    CTeilungsPosition* GetNachfolger(double v, BOOL bGleich) const;
    // Puts the position before the first one above its value, or at the tail.
    void SortiereEin(CTeilungsPosition* pPosition);
    // The positions whose members' spans touch [dVon, dBis], in list order.
    std::vector<CPtr<CTeilungsPosition>> SammlePositionenImIntervall(double dVon, double dBis) const;
    // A position of the pattern at v with the rank: refused (null) when a position of that rank or
    // more lies within the pattern's width; else it replaces the positions there. With bPunkt it
    // gets a point that carries a member.
    CTeilungsPosition* FuegeRangPositionEin(double v, CHolzMuster* pMuster, int nRang, BOOL bPunkt);
    CTeilungsPosition* FuegeEckPfostenPositionEin(double v, CHolzMuster* pMuster, BOOL bPunkt);
    CTeilungsPosition* FuegeWechselPositionEin(double v, CHolzMuster* pMuster, BOOL bPunkt);
    CTeilungsPosition* FuegeFestPositionEin(double v, CHolzMuster* pMuster);
    // A fixed position whose point carries no member: a field boundary.
    CTeilungsPosition* FuegeGrenzPositionEin(double v, CHolzMuster* pMuster);
    CTeilungsPosition* FuegeRegelPositionEin(double v, CHolzMuster* pMuster);
    // A position of the pattern at v beside its neighbours: regular neighbours it touches give way;
    // beside a stronger one it is moved to touch it, v telling where. Null when there is no room.
    CTeilungsPosition* FuegePositionNebenEin(double& v, CHolzMuster* pMuster);

    // ----- Following plane (Folgeflaeche.cpp)
    // Where the division's members meet a following plane of its roof plane: the walk over the
    // definitions of the plane's identity up to the first that is no roof-plane definition, and for
    // the first following-plane definition the first side of its compound parallel to it. The line
    // of that side carried onto the plane; FALSE off a roof plane or without such a side.
    BOOL GetFolgeflaechenLinie(CPunkt& anfang, CPunkt& ende) const;
    // The same, only for a side whose span along the axis overlaps [dVon, dBis]; the point of its
    // start.
    BOOL GetFolgeflaechenPunkt(double dVon, double dBis, CPunkt& punkt) const;

    int GetZusatzPositionenAnzahl() const { return static_cast<int>(m_ZusatzPositionen.GetCount()); }
    CDialogTarget* GetBesitzer() const { return m_pBesitzer; }
    void SetBesitzer(CDialogTarget* pBesitzer) { m_pBesitzer = pBesitzer; }

    // ----- Kind
    // Class predicates: FALSE here, TRUE in the named division.
    virtual BOOL IsPfostenTeilung() const { return FALSE; }
    virtual BOOL IsZangenTeilung() const { return FALSE; }
    virtual BOOL IsKnaggenTeilung() const { return FALSE; }
    virtual BOOL IsBalkenTeilung() const { return FALSE; }
    // The layers' divisions, which the cut-out of an opening treats apart: laths of every kind and
    // boarding, floor covers, boarding, log planks.
    virtual BOOL IsLattenTeilung() const { return FALSE; }
    virtual BOOL IsBodendeckelTeilung() const { return FALSE; }
    virtual BOOL IsSchalungsTeilung() const { return FALSE; }
    virtual BOOL IsBlockbohlenTeilung() const { return FALSE; }
    // Whether openings in the plane are trimmed; the opening code asks before it trims.
    virtual BOOL MitAuswechslungen() const { return TRUE; }
    // The trimmer template the division's openings are trimmed by; none here.
    virtual CAuswechslung* GetWechselVorlage() { return nullptr; }
    // The kind of carrier plane the division lies on (CTraegerFlaeche::Art); 0 without a plane.
    virtual int GetTraegerArt() const;
    // The number the division's members are named by: its carrier plane's; 0 without a plane.
    virtual int GetReferenzNummer() const;
    // Into muster, a new pattern copied from the division's pattern and entered into the store;
    // null without a pattern. A position or division that needs a pattern of its own asks this.
    virtual void KopiereMuster(CRefPointer<CHolzMuster>& muster) const;
    // Half the pattern's width, 0 without a pattern.
    double GetHalbeBreite() const { return GetHolzBreite() / 2; }
    // The first plain rafter division in the store whose carrier plane has the plane's identity
    // object (with bNurSparren off, the first division of any class); null for none or a plane
    // without identity.
    static CTeilung* FindeTeilung(const CTraegerFlaeche* pFlaeche, BOOL bNurSparren = TRUE);
    // The pattern when it is a rafter pattern, else null.
    CSparren* GetSparrenMuster() const;

    // ----- Insertion with the room test (TeilungEinfuegen.cpp)
    // A position at v in value order, with the pattern of the nearest earlier position with a
    // point when that position is regular, else the division's pattern. Null when a position lies
    // within the tolerance of v or the neighbours leave no room for the width (the pattern's
    // width without one).
    virtual CTeilungsPosition* FuegePositionEin(double v, const double* pBreite = nullptr);
    // FuegePositionEin, then a division point with the member flag on the new position.
    virtual CTeilungsPosition* FuegeTeilungsPunktEin(double v, BOOL bMitHolz,
                                                     const double* pBreite = nullptr);
    // Whether a member of width w fits at v between the two neighbours (either may be null): it may
    // touch them but not overlap them by more than the tolerance. A neighbour without a pattern of
    // its own counts with the division's width.
    virtual BOOL PasstZwischen(const CTeilungsPosition* pVorher, const CTeilungsPosition* pNachher, double v,
                               double w) const;
    // Puts the positions taken out before back into value order and empties the list.
    virtual void FuegePositionenWiederEin(CTeilungsListe& positionen);
    // Takes the positions the test picks out of the position list into the given one.
    void NimmPositionenHeraus(CTeilungsListe& ziel,
                              const std::function<BOOL(const CTeilungsPosition&)>& test);

    // ----- Distribution (TeilungVerteilen.cpp). The recomputation runs, for each division and the
    // carrier-plane set its plane belongs to: Aktualisieren, VorbereitenVerteilung, Verteilen,
    // UebernimmAenderungen, Berechnen. Verteilen places the fixed positions, each with a division
    // point; the first one placed at a spot wins, as the insertion refuses an overlapping one.
    // Binds to the plane's current form; a division whose plane is missing, or was superseded
    // without a successor, deletes itself. With flag bit 0x02 or 0x04 the division is then marked
    // for recomputation (mode 1) when its plane has an identity object in the building's carrier
    // body.
    virtual void Aktualisieren(DWORD dwFlags);
    // FALSE, nothing done, when the lock is not 0, the plane is missing or the set holds no area.
    // Else the range and its end positions, the positions at the walls below, with type 1 the
    // corners inside the range, with the first option the edges square to the axis, with the
    // second the corners where a ridge meets a shared or free edge, with type 5 the dormer's
    // connecting line, then the openings and the dormers' flanking positions; TRUE.
    virtual BOOL Verteilen(CGesbeFla& set);
    // The smallest and largest axis coordinate of the start points of the set's edges (ties keep
    // the first), and whether each end lies on an edge square to the axis within 0.1°; such an edge
    // clamps its end of the range to its own inner end. FALSE for a set without edges.
    virtual BOOL GetBereich(double& dMin, double& dMax, BOOL& bAnfangAufLager, BOOL& bEndeAufLager,
                            const CGesbeFla& set) const;
    // SetzeAnfang, then SetzeEnde.
    virtual void SetzeEndPositionen(double dMin, double dMax, BOOL bAnfangAufLager, BOOL bEndeAufLager);
    // The fixed position at an end of the range: half a width outside an end without square edge;
    // half a width inside one, on a plane of kind 3 and in every division but the plain rafter
    // division; a plain rafter division follows the verge-rafter switch of the settings: off, no
    // position, on, half a width and the verge-rafter distance inside. Type 1 turns the new point
    // into type 0. Null when none was made.
    virtual CTeilungsPosition* SetzeAnfang(double dMin, BOOL bAufLager);
    virtual CTeilungsPosition* SetzeEnde(double dMax, BOOL bAufLager);
    // A fixed position without member flag at every corner of the set strictly inside the range.
    virtual void SetzeEckPositionen(double dMin, double dMax, const CGesbeFla& set);
    // Positions beside the set's edges that run parallel to the members (square to the axis), on
    // the area's side of the edge.
    virtual void SetzeQuerkantenPositionen(const CGesbeFla& set);
    // Where a falling ridge edge (kind 1) follows a shared or free edge (kind 3 or 6) of its area's
    // curve, a fixed position half a width after the ridge's start; where a rising one is followed
    // by such an edge, half a width before its end. Each area's own edges are read.
    virtual void SetzeKantenPositionen(const CGesbeFla& set);
    // For each pair of consecutive division points, the field positions between them.
    virtual void FuelleZwischenPunkten();
    // ----- Keeping the user's work across a redistribution (TeilungUebernahme.cpp). A division
    // in mode 0 or 1 is recomputed by VorbereitenVerteilung, Verteilen, UebernimmAenderungen and
    // Berechnen; mode 2 leaves its positions as the user left them.
    // By the mode: 0 saves the positions and deletes them all, 1 saves them and deletes those
    // without a division point; the answer is 0 then. Any other mode changes nothing and answers
    // the mode less 1.
    virtual int VorbereitenVerteilung();
    // Deletes the saved positions, then saves a copy of every position but the corner studs, with
    // its members and its link; the openings beside a position stand beside its copy. The rafter
    // pattern's value stays as it was.
    virtual void SichernPositionen();
    // Deletes the saved positions, first to last; a deletion that fails stops it.
    virtual void LoescheGesichertePositionen();
    // After Verteilen, for mode 0 or 1 only (else FALSE): the saved patterns of code 2 carried
    // over, the fill between the points, the saved members handed over, the saved patterns of code
    // 1 carried over, the saved positions deleted and, on a dormer's special roof plane, its edge
    // position adapted; TRUE.
    virtual BOOL UebernimmAenderungen(CGesbeFla& set);
    // The saved positions' members go to the current positions but the corner studs and the
    // positions beside openings (whose members the openings' step hands over): new position i of
    // b takes those of the saved one IndexZuordnung(a, b, i) names among a.
    virtual void UebertrageHoelzer();
    // Every saved position whose pattern has the code and that stands beside no opening gives its
    // pattern to the first current position its member truly overlaps.
    void UebertrageMuster(int nCode);
    // The rafter pattern's eaves-boarding value; 0, and nothing set, without a rafter pattern.
    double GetSparrenWert() const;
    void SetSparrenWert(double dWert);
    // Before the user edits the division's values: a copy of the pattern and the spacing kept.
    void MerkeMusterUndAbstand();
    // After the edit, in mode 1 or 2: the positions with a point that still carry the kept value
    // take the new spacing (mode 1 only), width, height or head; values the user gave a position
    // stay. Throws the null-pointer text without the kept or the current pattern.
    void WendeMusterAenderungAn();
    // The user takes the division over by hand: every position deleted, mode 2 (set); answers 2.
    int SetzeManuell();
    // An opening of the division's wall changed: mode 0 answers -2 and does nothing; mode 1 lets
    // the opening place its studs and turns manual (2) when a side position without a point
    // results; mode 2 places them too and, when the opening had or now has a side position, turns
    // back to 1. The answer is the new mode, or 0 in mode 2 without side positions.
    int OeffnungGeaendert(CAuswechslung& oeffnung);
    // Takes over the source's settings: unless bOhneMuster a copy of its pattern (the source's
    // KopiereMuster), then kind, mode, spacing and the six options; re-binds to the own plane.
    // Nothing for a null source.
    virtual void UebernimmEinstellungen(const CTeilung* pQuelle, BOOL bOhneMuster);
    // Rebuilds the positions from the source's on another plane: its settings taken over, the end
    // positions of the own set, then every source position that falls within both sets' extents
    // (each widened by the member width) carried over with its point, point kind, rafter pattern
    // of its own and spacing. Ends manual (mode 2) with both alignment options on; answers 2.
    int KopiereVon(CGesbeFla& eigene, const CTeilung& quelle, CGesbeFla& quellSet, BOOL bOhneMuster);

    // ----- Editing positions (TeilungBearbeitung.cpp)
    // A division point for the position (the division's kind, spacing and mode), fixed as asked;
    // a fixed point of kind 1 turns to kind 0.
    CTeilungsPunkt* ErzeugeTeilungsPunkt(CTeilungsPosition& position, BOOL bFest);
    // A new position 1.0 behind the last one, or at 0.0 in an empty division, appended without
    // asking the neighbours; with a point in the second form.
    CTeilungsPosition* HaengePositionAn();
    CTeilungsPosition* HaengePositionMitPunktAn(BOOL bFest);
    // An extra-rafter position leaves the extra positions; any other object the first node that
    // holds it in the positions, else in the saved positions. Nothing is deleted; the object, or
    // null when no list held it.
    CBasePosition* EntfernePosition(CBasePosition* pObjekt);
    // Unlinks the first node of the list that holds the position; the position, or null.
    static CTeilungsPosition* EntferneAusListe(CTeilungsPosition* pPosition, CTeilungsListe& liste);

    // ----- Queries (TeilungBearbeitung.cpp). A member spans its place ± half its own pattern's
    // width; two spans truly overlap when they share more than the tolerance.
    // The first position whose member covers the point dropped onto the carrier plane; throws the
    // null-pointer text without a plane.
    CTeilungsPosition* GetPositionAmPunkt(const CPunkt& punkt) const;
    // The first position whose member truly overlaps the given one's.
    CTeilungsPosition* FindeUeberlappendePosition(const CTeilungsPosition& position) const;
    // Whether no member truly overlaps [dMitte - dBreite/2, dMitte + dBreite/2].
    BOOL IstFrei(double dMitte, double dBreite) const;
    // The free stretch around x between the active members without a link: from the upper edge of
    // the nearest below to the lower edge of the nearest above, the set's range where there is none.
    void GetFreiesIntervall(double& dUnten, double& dOben, double x, const CGesbeFla& set) const;
    // How far the opening's sides a and b may move to the neighbouring members: a and b come back
    // as the displacements along the axis. Extra rafters count when the opening trims. The layers'
    // divisions leave a and b as they are.
    void GetFreieVerschiebung(const CAuswechslung& oeffnung, CPunkt& a, CPunkt& b,
                              const CGesbeFla& set) const;
    // Whether any position has a member; any without a point.
    BOOL HatHoelzer() const;
    BOOL HatHoelzerOhnePunkt() const;
    // Empties the array and appends the members of every position in order; the count.
    int GetHoelzer(Feld_Ptr<CHolz>& hoelzer) const;
    // Appends the members of the n-th position (from 1) that has members, counted from the first
    // position or from the last; the array's count, 0 when there is no n-th.
    int GetHoelzerDerPosition(Feld_Ptr<CHolz>& hoelzer, int n, BOOL bVonVorn) const;
    // The collectors append and answer the array's count: the positions beside openings; the
    // entries of the source whose members truly overlap [dVon, dBis], with a priority of at least
    // nMinPrioritaet in the first form; the division's active positions doing so.
    int SammleOeffnungsPositionen(Feld_Ptr<CTeilungsPosition>& positionen) const;
    static int SammlePositionenImBereichAb(Feld_Ptr<CTeilungsPosition>& positionen,
                                           const Feld_Ptr<CTeilungsPosition>& quelle, double dVon,
                                           double dBis, int nMinPrioritaet);
    static int SammlePositionenImBereich(Feld_Ptr<CTeilungsPosition>& positionen,
                                         const Feld_Ptr<CTeilungsPosition>& quelle, double dVon, double dBis);
    int SammleAktivePositionenImBereich(Feld_Ptr<CTeilungsPosition>& positionen, double dVon,
                                        double dBis) const;
    // The first two positions with a point that belong to the dormer; how many were found.
    int FindeGaupenPositionen(const CGaupe* pGaupe, CTeilungsPosition*& pErste,
                              CTeilungsPosition*& pZweite) const;
    // The purlin under the member: the definition's own purlin, else a carrying purlin position
    // (kind 40006, placement code 3) on the division's house side, whose member's body meets the
    // member's within 0.001. FALSE and null when none does.
    BOOL FindeTragendePfette(CFlaechenPosition*& pPosition, const CDachflaechenDialogTyp& definition,
                             const CHolz& holz) const;
    // A rafter division on a dormer's special roof plane: dormer kinds 6 and 7, and 5 off the
    // dormer's first side. Throws the null-pointer text for a rafter division without a plane.
    BOOL IsGaupenSonderTeilung() const;
    // Of two consecutive positions with a point whose members touch, the second moves on by twice
    // the tolerance, so that the members stand apart.
    void EntzerreTeilungsPunkte();

    // ----- Alignment with the divisions of neighbouring planes (TeilungAbgleich.cpp)
    // Only in mode 0 (else FALSE): the source's fixed positions, each dropped vertically onto this
    // plane, become fixed positions here; with bMitNachbarn the source first takes those of the
    // divisions beyond its own neighbour edges (kind 3 with the third option, kind 9 with the
    // sixth). TRUE when any was inserted. A division whose take-over is running is not entered
    // again until the outermost take-over returns.
    BOOL UebernimmTeilungsPunkte(CTeilung& quelle, BOOL bMitNachbarn);
    // UebernimmTeilungsPunkte with the neighbours; answers 1.
    int UebernimmVon(CTeilung& quelle);
    // With the third option: takes over from the division of every plane across a kind-3 edge.
    void AbgleichenMitNachbarn();
    // With the sixth option: takes over from the division of every plane across a kind-9 edge of
    // the building's carrier body.
    void AbgleichenUeberKanten();

    // ----- Walls below the plane (TeilungWaende.cpp)
    // With the settings' switches for outer walls, fixed positions against the outer face
    // (outside) and the inner face (inside) of every house side of the storey (SammleWaende) that
    // runs square to the axis and lies under one of the set's areas, the settings' distances off
    // the faces. Nothing on a plane of kind 3; the null-pointer text without a plane.
    virtual void SetzeAussenwandPositionen(const CGesbeFla& set);
    // With the switches for inner walls, a fixed position left of and one right of every inner wall
    // of the storey that runs square to the axis, the distances off its faces. Nothing when the
    // set's base plane has kind 3.
    virtual void SetzeInnenwandPositionen(const CGesbeFla& set);

    // ----- Openings (TeilungOeffnungen.cpp)
    // The member direction, the frame's direction across the axis in the plane: its normal crossed
    // with the direction, for a stud division turned upwards. The null-pointer text without a plane.
    CPunkt GetQuerRichtung() const;
    // The corners of an opening's cut range moved along the axis to the inner faces of the nearest
    // members that end at or before the start and begin at or after the end (for roof windows and
    // chimneys the extra positions too); a corner without such a member stays
    // (TeilungBearbeitung.cpp).
    void AnNachbarnAnpassen(const CAuswechslung& oeffnung, CPunkt& start, CPunkt& ende) const;
    // The frame of the rectangles: the axis and, across it in the plane, the carrier plane's normal
    // crossed with the direction (turned upwards for a stud division). The corners of the rectangle
    // in that frame that encloses the points; FALSE for no points. The null-pointer text without a
    // plane.
    virtual BOOL GetUmgebungsRechteck(const std::vector<CPunkt>& punkte, CPunkt& ecke1, CPunkt& ecke2) const;
    // The rectangle with the opposite corners a and b in that frame, written into the area.
    virtual void BildeRechteck(CFlaeche& flaeche, const CPunkt& a, const CPunkt& b) const;
    // Every opening that lies in the carrier plane puts a fixed position against each side it
    // wants a member at, just outside the rectangle enclosing its outline.
    virtual void BearbeiteOeffnungen();
    virtual void SetzeOeffnungsPositionen(CAuswechslung& oeffnung, const CPunkt& ecke1, const CPunkt& ecke2);
    // Every opening on a wall plane that lies in the carrier plane gets its side studs.
    virtual void BearbeiteWandOeffnungen();
    virtual void BearbeiteWandOeffnung(CAuswechslung& oeffnung);
    // The side stud of the opening against x, its left side with bLinks: a stud pattern of the
    // side's width and height, placed by priority 300; the members of the side's former position
    // move onto it. Null, the opening's side position cleared, when the opening wants no member
    // there or the stud found no room.
    virtual CTeilungsPosition* SetzeOeffnungsPfosten(CAuswechslung& oeffnung, double x, BOOL bLinks);

    // ----- Dormers (TeilungGaupen.cpp)
    // Type 5 on a side plane (4 or 2) of a dormer of kind 4 or 5: a fixed position beside the
    // dormer's connecting line, dropped onto the dormer's roof plane.
    virtual void SetzeGaupenSeitenPosition(const CGesbeFla& set);
    // The flanking positions of every dormer on the set's base plane whose switch asks for them,
    // its side distance off its sides; a failing dormer ends the step.
    virtual void SetzeGaupenPositionen(const CGesbeFla& set);
    // On a side plane of a kind-5 dormer: its last (side 4) or first (side 2) position becomes the
    // dormer's special edge member when the dormer gives one, else gets the division's pattern.
    virtual void PasseGaupenRandPositionAn();

    // ----- Member fields (TeilungFelder.cpp)
    // Whether members may touch and overlap: boarding and log planks.
    virtual BOOL IsLueckenlos() const { return FALSE; }
    // The fields of the positions and their members (BildeFelder with the free-position bit), the
    // void positions deleted, the division reported changed, the mark cleared.
    virtual void Berechnen(CGesbeFla& set);
    // Cuts the set's areas down to the footprints of the positions' members and hands each
    // position the pieces that carry its number; touching members are cut in two passes, odd and
    // even ones apart, without taking the openings off.
    virtual void BildeFelder(CGesbeFla& set, DWORD dwModusBits);
    // Two neighbours' members touch or overlap: the gap between them is below the tolerance.
    virtual BOOL HatBeruehrendePositionen() const;
    // The positions in order: the ties outside the bits skipped, the oblique jack rafters into the
    // special positions, every other one numbered by its place among positionen. Its footprint,
    // its edges carrying its number, joins the footprints unless it overlaps the previous kept one
    // by 5 tolerances or more (kept anyway when IsLueckenlos).
    virtual void BildeHolzFlaechen(CTraegerArray& fussabdruecke, std::vector<CTeilungsPosition*>& positionen,
                                   std::vector<CTeilungsPosition*>& sonder, CGesbeFla& set,
                                   DWORD dwModusBits);
    // Each position builds its members from the pieces, of either cut, whose number is its place
    // among the positions (from 1).
    virtual void VerteileFelder(const std::vector<CTeilungsPosition*>& positionen, CGesbeFla& set,
                                const KantenFlaechenArray& stuecke1, const KantenFlaechenArray& stuecke2);
    // The same for the given positions, sorted by value first, each numbered by its place there and
    // none dropped for overlapping.
    virtual void BildeFelderFuerPositionen(std::vector<CTeilungsPosition*>& positionen, CGesbeFla& set);

protected:
    // Takes the plane and stands the pattern at right angles without touching the axis; throws the
    // null-pointer text without a pattern.
    void SetzeTraegerFlaecheOhneAchse(CTraegerFlaeche* pFlaeche);
    // The origin where the plumb line through the reference plane's reference point meets the
    // carrier plane (the carrier plane's own reference point without one), the axis the carrier
    // plane's vector; the null-pointer text without a carrier plane. The layers' divisions take
    // their axis so.
    void SetzeAchseUnterBezug(CPunkt (CTraegerFlaeche::*richtung)() const);
    // The saved pattern takes the current one: the pattern the positions were last given.
    void MerkeMuster();
    // On the front of a dormer that sits on a roof the pattern's far end is one cut of code 5.
    void WendeGaupenRegelAn();
    // The typed values themselves, for the divisions' registration under further ids.
    Int& GetArtWert() { return m_Art; }
    Double& GetAbstandWert() { return m_Abstand; }
    Int& GetModusWert() { return m_Modus; }
    // The distribution steps the joist division shares with the base: the range, its ends, the
    // corners for type 1 and the edges for the two options. FALSE, nothing done, when the lock is
    // set, the plane is missing or the set is empty.
    BOOL VerteileBereich(CGesbeFla& set);
    // The range and its end positions; FALSE, nothing done, as VerteileBereich.
    BOOL SetzeBereichsEnden(CGesbeFla& set, double& dMin, double& dMax);
    // With type 1 the corners inside the range, with the first option the edges square to the
    // axis, with the second the ridges' corners.
    void SetzeEckenUndKanten(double dMin, double dMax, const CGesbeFla& set);
    // The computation hears that the division changed, and its mark is cleared.
    void MeldeBerechnet();
    // Aktualisieren's first steps: the current form of the plane bound, or the division deleted
    // and null.
    CTraegerFlaeche* BindeAktuelleTraegerFlaeche();
    // Marked for recomputation with mode 1 when the plane has an identity object in the carrier
    // body.
    void MarkiereZurBerechnung();

private:
    // A new position of the pattern at v, in the store, before the node or at the tail.
    CTeilungsPosition* NeuePositionVor(POSITION knoten, double v, CHolzMuster* pMuster);
    // The walk of the two above; without a span every parallel side passes.
    BOOL SucheFolgeflaeche(const double* pSpanne, CPunkt& anfang, CPunkt* pEnde) const;
    // The third option on, the sixth off, both marked set.
    void SetzeNeueOptionen();
    void Speichern(BOOL bSpeichern);
    // Points every position of both lists back to this division.
    void VerweiseZurueck();

    CRefPointer<CHolzMuster> m_pMuster;
    Int m_Art;
    Int m_Modus;
    Double m_Abstand;
    CTeilungsListe m_Positionen{this};
    CRefObjectList<CBasePosition> m_ZusatzPositionen;
    CRefPointer<CTraegerFlaeche> m_pTraegerFlaeche;
    CPunkt m_Ursprung{0.0, 0.0, 0.0};
    CPunkt m_Richtung{0.0, 0.0, 0.0};
    int m_nReserve = 0;
    CTeilungsOptionen m_Optionen;
    CTeilungsListe m_GesichertePositionen{this};
    CRefPointer<CHolzMuster> m_pGesichertesMuster;
    CPtr<CDialogTarget> m_pBesitzer;
    Double m_GesicherterAbstand;
};
DECLARE_RUNTIME_CLASS_OF(CTeilung)

// The main program's check of the tie-beam and cleat divisions against the object: every one whose
// reference plane is gone or of sub-kind 2, or that the division's own check refuses, is deleted;
// the count of those that stay.
int PruefeZangenUndKnaggenTeilungen(CObject* pObjekt);

// CGesamtBerechnung: the one building computation of the program. An edit marks what it changed
// (SetGeaendert, SetBerechnen, SetHausGrundGeaendert, SetSchichtGeaendert); Berechnen then brings
// the building up to date in fixed phases and ends with only the on switch left in its flag word.
// The phases themselves belong to the subsystems that CBerechnungsPhasen stands for; the
// computation runs them, shows their progress and collects their failures into one message.
// It is not stored; it lives from its first use until the program ends.
#pragma once

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "core/SwallowExceptions.h"
#include "model/computation/driver/GesbeBuffer.h"
#include "model/computation/object/TeilungsFolge.h"
#include "model/computation/sets/GesbeLuegenBalken.h"
#include "model/members/TypedHolzList.h"
#include "platform/base/String.h"
#include "platform/base/StringArray.h"

#include <memory>
#include <vector>

class CAuswechslung;
class CBasePosition;
class CBodenPlatten;
class CDachKoerper;
class CDialogTarget;
class CEckeWandWand;
class CFlaeche;
class CKennungsObject;
class CWandEnde;
class CFachwerkLage;
class CGeschoss;
class CGaupe;
class CTraegerPtrArray;
class CHobeln;
class CHolz;
class CPfostenTeilung;
class CTeilung;
class CTraegerFlaeche;
class CTeilungsPosition;
class CTraegerArray;
class CTraegerKante;
class CTraegerMultiPlane;
class CWand;
class CWandAbhaengige;
class CWandPlatten;
class CZangenTeilung;
class Dimension;
template <class T> class CRefObjectArray;
struct sFirstKante;

// The phases of a recomputation that the subsystems of walls, ceilings and machinings fill in; until
// they are installed each phase does nothing. The roof phases are the computation's own. A phase may throw;
// the computation goes on with the next one and reports the failure after the run.
class CBerechnungsPhasen : public CInstallierbar<CBerechnungsPhasen>
{
public:
    virtual ~CBerechnungsPhasen() = default;
    // Drops the rafter pattern's shared cache.
    virtual void ResetSparrenCache() {}
    // Recomputes the storeys marked for it.
    virtual void AktualisiereGeschosse() {}
    // The wall phase: the running computation's own (driver/Waende.cpp).
    virtual void BerechneWaende(BOOL bStandardHoelzer, BOOL bSchichtHoelzer);
    // The member phase alone besides the roof's and the ceilings': wall members.
    virtual void BerechneWandHoelzer();
    // The floors' pass of the ceiling phase: every floor's members, or with bArt2 only those of the
    // floors that asked for them again (the default-members switch decides), their request then
    // cleared.
    virtual void ErzeugeBodenHoelzer(BOOL bArt2, BOOL bStandardHoelzer, BOOL bSchichtHoelzer)
    {
        (void)bArt2, (void)bStandardHoelzer, (void)bSchichtHoelzer;
    }
    // The automatic machinings of the queued members: the running computation's own, else the
    // program's (AutomatischeBearbeitungen.cpp).
    virtual void AutomatischeBearbeitungen();
    // The storey whose edits the sheets show.
    virtual CGeschoss* GetAktuellesGeschoss() { return nullptr; }
    // The division lying on the carrier plane of a cleat division, or null.
    virtual CTeilung* GetTeilungUnterKnaggen(CTeilung& knaggenTeilung)
    {
        (void)knaggenTeilung;
        return nullptr;
    }
    // Deletes a division with what hangs on it, by the cascade removal.
    virtual void LoescheTeilung(CTeilung& teilung);
    // Deletes a division position with what hangs on it; here the position leaves its division, its
    // members and its point leave the store, then the position itself.
    virtual void LoeschePosition(CTeilungsPosition& position);
    // The load-time repairs of the openings and windows, run by the start-up with a project: each
    // opening's obstruction lies in the opening's plane, its body points back to it, and its side
    // positions are division positions still in the store.
    virtual void RepariereOeffnungenNachLaden();
    // The storey's floor-panel carrier faces recompute their panels; its floors are updated by
    // the storey after its carrier planes were rebuilt.
    virtual void BerechneBodenPlattenTraeger(CGeschoss& geschoss) { (void)geschoss; }
    virtual void AktualisiereBoeden(CGeschoss& geschoss) { (void)geschoss; }
    // The positions of an opening's members, appended.
    virtual void SammleOeffnungsPositionen(CAuswechslung& oeffnung, Feld_Ptr<CBasePosition>& positionen);
};

class CGesamtBerechnung
{
public:
    // The flag word.
    static constexpr DWORD kAn = 0x01;
    static constexpr DWORD kDachGeometrie = 0x02;
    static constexpr DWORD kDaecher = 0x04;
    static constexpr DWORD kWaende = 0x08;
    static constexpr DWORD kDecken = 0x10;
    static constexpr DWORD kArt2 = 0x20;
    static constexpr DWORD kStandardHoelzer = 0x40;
    static constexpr DWORD kSchichtHoelzer = 0x80;
    // The scopes of SetBereich.
    static constexpr int kBereichDaecher = 1;
    static constexpr int kBereichWaende = 2;
    static constexpr int kBereichDecken = 4;

    CGesamtBerechnung();
    virtual ~CGesamtBerechnung();
    CGesamtBerechnung(const CGesamtBerechnung&) = delete;
    CGesamtBerechnung& operator=(const CGesamtBerechnung&) = delete;

    // ---- the run
    // Nothing while switched off or while the store is empty; the flag word and the marks then
    // wait for the next run. A call made while a run is going (a message box or the status bar
    // letting another command in) is not run inside it but once more after it, with its arguments
    // joined to any others that came. Answers whether every step ran to its end: FALSE when a step
    // failed (the run went on without it and told it once); TRUE for a call left to the running one.
    BOOL Berechnen(BOOL bDachGeometrie, BOOL bStandardHoelzer, BOOL bSchichtHoelzer);
    void BerechneBereich(int nBereich, BOOL bArt2, CGeschoss* pGeschoss, BOOL bStandardHoelzer, BOOL bSchichtHoelzer);
    void SetBereich(int nBereich, BOOL bArt2, CGeschoss* pGeschoss);
    // Only the member phases, then all four counts cleared. Whether every phase ran to its end.
    BOOL BerechneHoelzer();
    BOOL IsAktiv() const { return (m_dwFlags & kAn) != 0; }
    void Einschalten() { m_dwFlags |= kAn; }
    void Ausschalten() { m_dwFlags &= ~kAn; }
    DWORD GetFlags() const { return m_dwFlags; }
    // The phases that failed in the last run; the status bar tells of them once after it.
    const CStringArray& GetFehler() const { return m_Fehler; }
    // The computation whose run is going, or null.
    static CGesamtBerechnung* GetLaufende() { return s_pLaufende; }

    // ---- marking
    void SetGeaendert(CDialogTarget* pObjekt, BYTE byModus);
    // From the last entry to the first.
    void SetGeaendertListe(const Feld_Ptr<CDialogTarget>& objekte, BYTE byModus);
    // A cleat division marks the division on its carrier plane instead, but takes the mode itself.
    void SetBerechnen(CTeilung* pTeilung, BYTE byModus);
    void SetSchichtGeaendert(CDialogTarget* pSchicht);
    void SetHausGrundGeaendert(CDialogTarget* pHausGrund, BYTE byModus);
    // A wall without a division gets a new one in the store: the frame-wall stud division in a
    // timber-frame project and on a dormer with timber-frame walls, else a post division; the wall
    // takes it and it is marked for recomputation (mode 1). A wall with one keeps it, converted to
    // the other variant when the choice changed. Answers the wall's division.
    CPfostenTeilung* ErzeugePfostenTeilung(CWand& wand);
    CGesbeBuffer& GetBuffer() { return m_Buffer; }
    CGesbeLuegenBalken& GetLuegenBalken() { return m_LuegenBalken; }

    // ---- working off one member kind (the phases call these)
    // The divisions of the kind (from the list, else the marked ones), each with the set of the
    // stage its plane belongs to: distributed anew (stage 200), changes taken over (100), or
    // computed once the openings were cut out of the set (1000). A step per pair.
    void BerechneTeilungspunkte(const Feld_Ptr<CTeilung>* pListe, UINT nTextId, UINT nBez);
    void UebernimmTeilungen(const Feld_Ptr<CTeilung>* pListe, UINT nTextId, UINT nBez);
    void BerechneTeilungen(const Feld_Ptr<CTeilung>* pListe, UINT nTextId, UINT nBez);
    // Without sets: each division works its wall's openings in.
    void BearbeiteWandOeffnungen(const Feld_Ptr<CTeilung>* pListe, UINT nTextId, UINT nBez);
    // Each set, first to last, lets the positions that belong to it compute their members; a step
    // per set over a range of the position count plus one.
    void BerechnePositionen(const Feld_Ptr<CBasePosition>& positionen, const Feld_Ptr<CGesbeFla>& sets,
                            UINT nTextId);
    // The edge or surface positions of the kind on the sets of the stage; 0 when there were none.
    // With a list the queued members get their automatic machinings afterwards.
    int BerechneKantenPositionen(UINT nTextId, UINT nBez, DWORD dwStufe,
                                 const Feld_Ptr<CBasePosition>* pListe);
    int BerechneFlaechenPositionen(UINT nTextId, UINT nBez, DWORD dwStufe,
                                   const Feld_Ptr<CBasePosition>* pListe);
    // The same for the infill positions of the kind.
    int BerechneGefachPositionen(UINT nTextId, UINT nBez, DWORD dwStufe,
                                 const Feld_Ptr<CBasePosition>* pListe);
    // The openings' missing planes, and those of their members' positions, cut out of the set;
    // nothing more once the set is gone.
    void FehlFlaechenOeffnungen(CGesbeFla& set, CTraegerFlaeche& flaeche, CTeilung& teilung);

    // ---- members waiting for their machinings
    // Each member once; its position is marked without counting it. The member needs a position.
    void AddHolz(CHolz* pHolz);
    static constexpr int kHolzAktualisiert = 2;
    CTypedHolzList& GetHolzListe() { return *m_pHolzListe; }

    // ---- the automatic machinings (AutomatischeBearbeitungen.cpp, OeffnungsNuten.cpp)
    // Works the queue off from its last member to its first: each member and each of its pieces
    // that has a position with a pattern gets the machinings of its kind. From the first member on
    // that had or has machinings every member visited stays queued, the others leave; what stays
    // is then recomputed with its machinings and the queue emptied. Members queued meanwhile are
    // only recomputed.
    void AutomatischeBearbeitungen();
    // The machinings of the member's kind: head connections (never asking), trimmer joints, the
    // kind's own machining, the automatic planing removed and, for the kinds planed, applied anew.
    void BearbeiteHolz(CHolz& holz);
    // Each member of the list, first to last, recomputed with its machinings; the list emptied.
    void AktualisiereWarteschlange(CTypedHolzList& liste);
    // A stud beside an opening gets a groove over the opening's height on its face into the opening,
    // or loses it where the opening's switch for that side is off.
    static void StielOeffnungsNuten(CHolz& stiel);
    // A log of a log wall: its opening grooves made anew; a slot in the end that meets an opening's
    // side, a groove in the top face of the log the opening's bottom line crosses and in the bottom
    // face of the one its top line crosses, each where the opening's switch asks for it.
    static void BlockbohlenOeffnungen(CHolz& bohle);
    // A rafter, stud, joist or double tie whose head lies in trimmers with a joint kind gets the
    // joint each asks for, unless it has a head joint with that trimmer already, and is queued; one
    // that abuts no such trimmer loses its automatic trimmer tenons and dovetails
    // (WechselVerbindungen.cpp).
    void AktualisiereWechselVerbindungen(CHolz& holz);

    // ---- dependency marking (Abhaengigkeiten.cpp)
    // What an edit, a creation (reason 1), a change (2) or a deletion (3) makes stale is marked,
    // by the member's kind or the object's class, so that the next run recomputes exactly that.
    // Most handlers act only when the object's mode byte is 1 (edited) or it goes, and reset the
    // mode byte afterwards.
    static constexpr int kGrundErzeugt = 1;
    static constexpr int kGrundGeaendert = 2;
    static constexpr int kGrundGeloescht = 3;
    // By the member's kind; every call leaves the timber-frame numbering out of date.
    void HolzGeaendert(CHolz* pHolz, int nGrund);
    // The member leaves the queue of automatic machinings, then HolzGeaendert with reason 3.
    void HolzGeloescht(CHolz& holz);
    // A division that goes leaves the buffer; an edited or deleted rafter division marks the
    // divisions that follow it, the ties resting on them and the edge and hip rafters of its plane.
    void TeilungGeaendert(CTeilung& teilung, int nGrund);
    void PositionEntfernt(CBasePosition& position) { m_Buffer.EntfernePosition(position); }
    void LageEntfernt(CFachwerkLage& lage, int nGrund);
    // Only while switched on, and only for a wall of a ground plan: a wall of another storey than
    // the current one, or of a dormer, gets its stud division (made), its dependants marked
    // (changed) or deleted (deleted); a wall of the current storey that goes asks for the roof
    // geometry and so for every storey anew.
    void WandGeaendert(CWand& wand, int nGrund);
    // Each wall's frame division, its positions (bottom plates of a solid wall deleted instead), in
    // the walls' order.
    void MarkiereWandAbhaengige(const CRefObjectArray<CWand>& waende);
    // Its corners, panels, stud division, frame layers, positions and openings go, unless the wall
    // lies on the current storey.
    void WandEntfernt(CWand& wand);
    // The walls of the other storeys than the current one that a purlin with a body touches,
    // appended, last wall first: parallel to it within 3 degrees, its height range overlapping the
    // wall's widened by 0.35 either way, and one corner of its box nearer than 0.35 to the wall's
    // vertical plane.
    static void SammleBeruehrteWaende(const CHolz& holz, CRefObjectArray<CWand>& waende);
    // Whether the timber macros compute hip rafters automatically; purlin edits then mark them.
    static BOOL IsGratSparrenAutomatisch();
    // With reason 3, the divisions and surface positions on the object's carrier planes go.
    void KnotenEntfernt(CDialogTarget& objekt, int nGrund);
    // A marked panel whose joints get studs asks for its wall's stud division anew.
    void WandPlatteGeaendert(CWandPlatten& platten);
    // An edited or deleted opening marks the divisions and the purlins, hip rafters, bottom plates
    // and edge joists of the planes it touches (its own plane only when it goes).
    void OeffnungGeaendert(CAuswechslung& oeffnung, int nGrund);
    // A storey's floor panels recomputed (mode 2), or its walls, carrier planes, floors and
    // ceilings rebuilt (mode 3); only while switched on, a failure ends it silently.
    static constexpr int kGeschossBodenPlatten = 2;
    static constexpr int kGeschossNeuAufbau = 3;
    void OnGeschoss(CGeschoss& geschoss, int nModus);
    // A valid corner asks for its storey (and a dormer's walls on the current storey) anew, takes
    // the value as its mode byte and lets both walls update their layer lists.
    void EckeGeaendert(CEckeWandWand& ecke, BYTE byWert);
    // A wall end on a carrier plane takes the value as its mode byte and asks for its storey anew.
    void WandEndeGeaendert(CWandEnde& ende, BYTE byWert);
    // Every area becomes a carrier plane of the carrier body, recorded as the identity's planes in
    // place of those it had (a plane built again keeps what hangs on it); nothing without a
    // carrier body.
    void SetzeKennungsFlaechen(const CRefObjectArray<CFlaeche>& flaechen, CKennungsObject& kennung);
    // Whether a member changed since the timber frame was last numbered by identical parts; the
    // member bookkeeping and a changed collect mode set it, that numbering clears it.
    BOOL IsHRBNummernVeraltet() const { return m_bHRBNummernVeraltet; }
    void SetHRBNummernVeraltet(BOOL bVeraltet) { m_bHRBNummernVeraltet = bVeraltet; }

    // ---- the carrier body
    // Found in the store or made while switched on; null while switched off.
    CTraegerMultiPlane* GetTraegerMultiPlane();
    // The geometry phase looks the body up afresh.
    void VergissTraegerMultiPlane();

    // ---- the roof side (driver/Geometrie.cpp, DachHoelzer.cpp, DachHoelzerEinstieg.cpp)
    // The geometry phase: the roof carrier planes recomputed when the roof changed, and what hangs
    // on them re-bound; ends with the roof member phase. Run by Berechnen with its first argument.
    void BerechneGeometrie(BOOL bDachGeometrie);
    // The roof bodies recomputed into the carrier body; whether the carrier planes changed. The
    // bottom plates keep their edges across the rebuild.
    BOOL ErneuereDachTraegerFlaechen();
    // Every roof-plane definition gets its purlin position and rafter division on its carrier
    // planes, made when missing; the last plane of a definition keeps them. A purlin left on a
    // roof plane the carrier body no longer holds loses its members.
    void InitDachflaechen();
    // The rafter patterns of construction and sprocket planes get their heads by roof type.
    void SetSparrenKopfMuster();
    // The request of a new project: the first geometry phase that recomputes the roof carrier
    // planes sets the rafter heads and, with the timber macros switched on, brings the default
    // members; then the request is consumed.
    void SetVollBerechnungAngefordert(BOOL bAngefordert) { m_bVollBerechnung = bAngefordert; }
    BOOL IsVollBerechnungAngefordert() const { return m_bVollBerechnung; }

    // The roof member phase: the marked roof member kinds in their fixed order, from the dormers
    // to the extra rafters; nothing with an empty change buffer or without carrier body.
    void BerechneDachHoelzer();
    // Its kinds; each takes the candidates of a list (null: the marked objects of the store) and
    // empties the selections and sets around its work.
    void BerechneFestSparren(const Feld_Ptr<CTeilung>* pListe);
    // The coupled-purlin divisions on the planes of the rafter divisions marked for recomputation;
    // the lath step computes them.
    void MarkiereKoppelpfetten(const Feld_Ptr<CTeilung>* pListe);
    // The candidates' array is filled further with what depends on the marked edge purlins.
    void BerechneZangenPositionen(Feld_Ptr<CTeilung>* pListe);
    // The edge rafters first on their edge (before the purlins), and the others (after them).
    void BerechneRandSparrenAnfang(const Feld_Ptr<CBasePosition>* pListe);
    void BerechneRandSparrenRest(const Feld_Ptr<CBasePosition>* pListe);
    void BerechnePfetten(const Feld_Ptr<CBasePosition>* pListe);
    void BerechneFirstPfetten(const Feld_Ptr<CBasePosition>* pListe);
    void BerechneGratSparren(const Feld_Ptr<CBasePosition>* pListe);
    void BerechneSparren(const Feld_Ptr<CTeilung>* pListe);
    void BerechneZangen(const Feld_Ptr<CTeilung>* pListe);
    // The stillage boards (model/computation/driver/Stellbretter.cpp): the planes of every board
    // position asking for it get their per-profile boards anew along their wall edges, every board
    // position is marked, and the marked ones build their members on the sets of stage 600. Also
    // the end of the sheet's stillage board commands.
    void Stellbrett();
    // Counter-battens, battens, then coupled purlins; the roof build-ups' lath layers are built
    // first (BaueLattenSchichten).
    void BerechneLattenTeilungen();
    // Every batten and counter-batten layer of a roof-plane definition's first build-up set gets
    // its outer faces over the definition's roof planes, at the layer's lower face, and its
    // division, made on the first build and linked again on every later one; each division is
    // marked for recomputation. A layer that fails joins the run's failures. A division whose layer
    // is gone or holds another division is deleted first.
    void BaueLattenSchichten();
    void BerechneBeisparren();
    // The bracing straps follow their planes; those without a plane go.
    void AktualisiereRispenbaender();

    // Entry points of the sheets, tools and openings, computing at once without Berechnen.
    void BerechneSparrenTeilungen(const Feld_Ptr<CTeilung>& teilungen);
    void BerechneZangenTeilungen(Feld_Ptr<CTeilung>& teilungen);
    void BerechneKamine(const Feld_Ptr<CAuswechslung>& kamine);
    void BerechneDachFenster(const Feld_Ptr<CAuswechslung>& fenster);
    // The tie divisions of the openings' carrier planes.
    void BerechneZangenWechsel(const Feld_Ptr<CAuswechslung>& oeffnungen);
    void BerechneRandSparren(const Feld_Ptr<CBasePosition>& positionen);
    void BerechneTeilungsPositionen(const Feld_Ptr<CBasePosition>& positionen);

    // ---- the ceiling side (driver/Decken.cpp)
    // The ceiling phase: when a floor asks for it, the ceilings are in scope or bErzwingen, the
    // ceiling carrier planes are recomputed, each joist layer gets its joist division, kept in step
    // with its floor's joist direction, and what lies on the joist layers is re-bound; with the
    // ceilings in scope the floors' pass follows. Ends with the ceiling member step whenever the
    // carrier body is at hand.
    void BerechneDecken(BOOL bStandardHoelzer, BOOL bSchichtHoelzer, BOOL bErzwingen);
    // The ceiling member step: joists, edge joists, joist timber, tail beams, storey bearers, floor
    // plates; nothing while nothing is marked, the ceilings are out of scope and no floor asks.
    void BerechneDeckenHoelzer();
    // Whether some floor of the project asks for its carriers to be computed again.
    static BOOL SammleGeaenderteBoeden();
    // The kinds of the step; each takes the candidates of a list (null: the marked objects).
    void BerechneWechselbalken(const Feld_Ptr<CBasePosition>* pListe);
    // Every storey bearer's members are updated, the marked bearers computed first.
    void BerechneUnterzuege();
    // Only in timber-frame projects (kind 2), the plates last to first.
    void BerechneBodenPlatten(const Feld_Ptr<CBodenPlatten>* pListe);
    // Entry points of the floor sheets and dialogs, computing at once without Berechnen; the queued
    // members get their machinings and the selections are emptied afterwards.
    void BerechneBalken(const Feld_Ptr<CTeilung>& teilungen);
    void BerechneBalkenTeilungen(const Feld_Ptr<CTeilung>& teilungen);
    // The divisions of the positions, each position re-placed where it is.
    void BerechneBalkenPositionen(const Feld_Ptr<CBasePosition>& positionen);
    // The joist positions alone, their divisions keeping the single members.
    void BerechneEinzelbalken(const Feld_Ptr<CBasePosition>& positionen);
    void BerechneRandbalken(const Feld_Ptr<CBasePosition>& positionen);
    // ---- the wall side (driver/Waende.cpp, WandHoelzer.cpp)
    // The wall phase: the storeys that need it (every storey when the roof geometry changed), their
    // dormer walls, layer connections, wall layers, wall timber and the construction pass, then the
    // wall member step; afterwards no storey is marked. Nothing without project or carrier body.
    void BerechneWaende(BOOL bStandardHoelzer, BOOL bSchichtHoelzer);
    // The wall phase's work on the collected storeys.
    void BerechneWandHoelzer(CRefObjectArray<CGeschoss>& geschosse, BOOL bStandardHoelzer,
                             BOOL bSchichtHoelzer);
    // The storeys to recompute, last to first: the marked ones (all with the roof geometry
    // changed), their walls made dirty; the binder storey with a marked current storey.
    void SammleGeschosse(CRefObjectArray<CGeschoss>& geschosse);
    // The storey makes every wall dirty, and each wall reports its change: what the walls make
    // stale is marked for them together afterwards, from one walk of the store.
    void AlleWaendeDirtySetzen(CGeschoss& geschoss);
    // The wall planes of the marked dormers of the current storey rebuilt, their stud divisions
    // made timber-frame divisions or plain ones by the dormer's choice and bound to the side
    // planes; then the storey's layer connections, wall layers and wall timber.
    void BerechneGaupenWaende();
    // Per storey: the layer connections of its walls rebuilt and its house sides refreshed.
    void BerechneSchichtAnschluesse(const CRefObjectArray<CGeschoss>& geschosse);
    // Per storey: its wall carrier planes built, each wall's layers bound and its stud division
    // bound to the first plane of its wall (a dormer wall: of its side plane), or to none.
    void BerechneWandSchichten(const CRefObjectArray<CGeschoss>& geschosse);
    // The storeys' stud divisions, the openings off the roof, the timber-frame layers and the
    // positions not on a dirty wall updated with the flag word.
    void InitWandHoelzer(const CRefObjectArray<CGeschoss>& geschosse);
    // What depends on every wall of the storeys is marked for the next steps.
    void MarkiereWandAbhaengige(const CRefObjectArray<CGeschoss>& geschosse);
    // Whether any wall of the store is dirty; they are appended.
    BOOL SammleDirtyWaende(CRefObjectArray<CWand>& waende) const;
    // The wall member step: nothing unless the change buffer holds marks, walls are in scope or a
    // wall is dirty.
    void BerechneWandHoelzerSchritt();
    // Its kinds; each takes the candidates of a list (null: the marked objects of the store), and
    // with candidates the queued members get their automatic machinings.
    // Surface bottom plates on stage 600, edge bottom plates on 700 in projects of kind 2 (else
    // 600); a candidate edge position without carrier edge afterwards is deleted and dropped.
    void BerechneSchwellen(Feld_Ptr<CBasePosition>* pListe);
    // The stud divisions distributed, worked round their walls' openings, taken over and computed.
    void BerechnePfosten(const Feld_Ptr<CTeilung>* pListe);
    // The divisions of the positions (mode 1) as candidates of BerechnePfosten.
    void BerechnePfostenTeilungen(const Feld_Ptr<CBasePosition>& positionen);
    // The stud positions alone on stage 1000, their divisions in mode 2 and marked.
    void BerechneEinzelpfosten(const Feld_Ptr<CBasePosition>& positionen);
    // Nogs (after the construction pass's preparation when walls are in scope) and the braces of
    // floors and walls, on stage 1100.
    void BerechneRiegel(const Feld_Ptr<CBasePosition>& positionen);
    void BerechneWandStreben(const Feld_Ptr<CBasePosition>* pListe);
    // Braces: with walls in scope and the wall-brace switch on, on one set per wall plane of the
    // carrier body (trusses' walls excepted) after the construction pass's preparation; else on
    // sets of stage 1100 from the selection. The trusses are updated in between.
    void BerechneStreben(const Feld_Ptr<CBasePosition>* pListe);
    // The wall panels, only in projects of kind 2, last to first; without candidates the layer
    // count is cleared afterwards.
    void BerechneWandPlatten(const Feld_Ptr<CWandPlatten>* pListe);
    // The infill positions of the listed timber-frame layers of nogs (kind 1683) or braces (1718)
    // on the sets of stage 1100.
    void BerechneRiegelLagen(const Feld_Ptr<CFachwerkLage>& lagen);
    void BerechneStrebenLagen(const Feld_Ptr<CFachwerkLage>& lagen);
    void BerechneFachwerkLagen(const Feld_Ptr<CFachwerkLage>& lagen, UINT nBez, UINT nTextId);
    // Windows in walls (those in roof planes dropped) and doors: the list is emptied; the bottom
    // plates and stud divisions on their walls are marked, each wall rebuilds its layers round its
    // opening and the opening updates itself; then bottom plates, corner studs and studs.
    void BerechneWandFenster(Feld_Ptr<CAuswechslung>& oeffnungen);
    void BerechneTueren(Feld_Ptr<CAuswechslung>& oeffnungen);
    void BerechneWandOeffnungen(Feld_Ptr<CAuswechslung>& kandidaten, BOOL bFenster);
    // Division points, positions and members of the wall lathing kinds and the logs.
    void BerechneWandLattungen();
    // The division positions of the kind on the sets of the stage.
    int BerechneTeilungsPositionenDerArt(UINT nTextId, UINT nBez, DWORD dwStufe,
                                         const Feld_Ptr<CBasePosition>* pListe);

    // ---- the roof at offsets, the ridge lines and the queries of the phases
    // (DachKoerperZuAbstand.cpp, GeschlossenerDachKoerper.cpp, Berechnungsabfragen.cpp)
    // The roof bodies at offsets, found again by offset; emptied with the closed roof body whenever
    // the roof carrier planes are recomputed.
    CRefObjectArray<CDachKoerper>& GetDachKoerperArray() { return *m_pDachKoerper; }
    void ResetDachKoerper();
    // The roof planes, the same planes at the architecture view's roof thickness and the faces
    // that close the gap between them; built on the first request after each reset.
    CDachKoerper* GetGeschlossenerDachKoerper();
    // Every roof-plane definition of the storey (with its sprocket and following planes and the
    // sides 4, 2 and 1 of each of its dormers that is not arched) builds the carrier planes of the
    // two lowest layers of its build-up from the roof bodies at offsets, those of layer 0 clipped
    // to the storey's outline. A definition that fails is noted and the others go on
    // (DachSchichtKoerper.cpp).
    void BerechneDachSchichtKoerper(CGeschoss& geschoss);
    // The ridge lines of the current storey, each its shared carrier edges on one line.
    std::vector<std::unique_ptr<sFirstKante>>& GetFirstLinien() { return m_FirstLinien; }
    // Appends the members of the ridge line that holds the edge (FirstLinie.h), the lines built
    // first when there are none; the array's count.
    int GetZugehoerigeFirste(std::vector<CTraegerKante*>& firste, const CTraegerKante& kante);
    // The outline carrier planes of the current storey (ErzeugeUmrissTraegerFlaechen fills them).
    CTraegerArray& GetUmrissFlaechen() { return *m_pUmrissFlaechen; }
    // The planing calculator of the automatic planings, made on first use; the geometry phase
    // lets it go before the outline planes are built anew.
    CHobeln& GetHobeln();
    // The outline carrier planes of the current storey from its wall faces: each face's outer
    // outline, or with bLoecher all its holes' corners as one plane; the target is emptied first.
    void ErzeugeUmrissTraegerFlaechen(CTraegerArray& ziel, BOOL bLoecher);
    // The roof carrier planes on both sides of the other edges of the ridge line of the edge, each
    // plane once; nothing when the edge lies in no ridge line or its planes make no sets.
    void GetFirstNachbarFlaechen(CTraegerArray& links, CTraegerArray& rechts, CTraegerKante& kante);
    // Adds the plain rafter divisions that follow the listed ones: through the neighbouring planes
    // (third option) or across shared edges (sixth option). Whether the list grew.
    BOOL ErweitereTeilungen(Feld_Ptr<CTeilung>& teilungen);
    // The divisions that can follow, and the facing of their edges, from one query to the next.
    const CTeilungsFolge& GetTeilungsFolge() const { return m_TeilungsFolge; }
    CTeilungsFolge& GetTeilungsFolge() { return m_TeilungsFolge; }
    static BOOL EnthaeltTeilung(const Feld_Ptr<CTeilung>& teilungen, const CTeilung* pTeilung);
    // Appends, in store order and each once, the tie divisions whose second plane is one of the
    // planes of the identity of a listed division's plane.
    static void SammleZangenTeilungen(Feld_Ptr<CZangenTeilung>& zangen, const Feld_Ptr<CTeilung>& teilungen);

    // ---- the queries of the sheets and the wall corners (StielQuerschnitt.cpp, SetAbfragen.cpp)
    // The settings' default stud cross-section for the wall's kind (inner or outer wall), a copy;
    // null without settings.
    static void GetStandardStielQuerschnitt(CRefPointer<Dimension>& querschnitt, const CWand& wand);
    // The stud cross-section of the wall: its stud division's pattern's, unless the walls' flag is
    // set or that has no width; else the settings' default, given the settings' timber-frame stud
    // width when it has none. Its sizes are then brought up to its record (a record without
    // thickness takes the wall's load-bearing layer) and read out. The null-pointer text without a
    // cross-section or record.
    void GetStielQuerschnitt(CRefPointer<Dimension>& querschnitt, double& dBreite, double& dStaerke,
                             CWand& wand);
    // The target division rebuilt from the source on its own plane (CTeilung::KopiereVon, the mode
    // as its without-pattern flag) and computed alone; nothing when either plane makes no set.
    void KopiereTeilung(CTeilung& ziel, const CTeilung& quelle, int nModus);
    // The plane's set prepared for the timber frame with the given members as neighbours; the
    // number of infill fields the plane then holds.
    static int BereiteRiegelFlaecheVor(CTraegerFlaeche* pFlaeche, const Feld_Ptr<CHolz>& hoelzer);

    // ---- the cut-out of an opening (OeffnungsFlaechen.cpp)
    // The planes the opening cuts out of the set for the division: when it lies on one of the
    // set's planes (else on the given one), its outline there, kept where the set's planes are,
    // goes into the target with heads on its edges, and the opening finishes its members; TRUE,
    // the target untouched, when it has no outline. An opening on another plane of the given
    // plane's identity is reported changed (TRUE). FALSE for none or an unrelated one.
    BOOL BerechneOeffnungsFlaechen(CTraegerArray& ziel, CGesbeFla& set, CTraegerFlaeche* pFlaeche,
                                   CTeilung* pTeilung, CAuswechslung* pOeffnung);

    // ---- the start-up with a project (Initialisieren.cpp)
    // A new or opened project: old file versions converted, what is inconsistent repaired (a
    // repair deletion told as a failure), the computation switched on, every roof-plane definition
    // given its purlin and rafter division, then a full run. Progress "Load" 0 to 9.
    void Initialisieren();
    // Every object of exactly the class CDialogTarget loses its mark; before the save question.
    static void LoescheMarkierungen();
    // Old projects (version 13 and lower): the bottom plates, edge sills and wall openings that
    // measured from their carrier plane's reference point measure from their wall's start; moved
    // objects are marked, the stud division of a moved opening's wall too.
    void MesseWandObjekteVomWandbezug();
    // Every joist hanger without its connector record gets the one of the material database that
    // fits its member.
    static void GibBalkenschuhenIhrenVerbinder();
    // ---- the dormers (dormers/GaupenBerechnung.cpp); nothing without carrier body
    // The listed dormers, or without list every marked dormer of the current storey, computed
    // again (BerechneGaupe).
    void BerechneGaupen(const Feld_Ptr<CGaupe>* pGaupen);
    // The dormer's side definitions bound again, its wall planes built, its purlins (and a curved
    // dormer's valley boards) updated; then what depends on it marked: the edge positions between
    // its roof planes and others, the purlins on its sides, the divisions of its roof planes and
    // those of the roof plane under it. The null-pointer exception of its wall planes reaches the
    // caller.
    void BerechneGaupe(CGaupe& gaupe);
    // The purlin position and rafter division of each of the dormer's side definitions 1, 4 and 2
    // bound to the first carrier plane of the definition; a definition without purlin position or
    // without carrier plane is left as it is.
    void BindeGaupenSeiten(CGaupe& gaupe);
    // The dormer's roof carrier planes in the carrier body's order, appended; their number.
    int SammleGaupenDachflaechen(CTraegerPtrArray& flaechen, const CGaupe& gaupe) const;
    // The divisions of the roof plane under the dormer (and of its main plane's other parts), those
    // that follow them and the tie divisions concerned, marked for recomputation.
    void MarkiereDachTeilungen(const CGaupe& gaupe);
    // Every marked dormer of the current storey: sides bound again, walls updated, mark cleared,
    // and the studs, bottom plates, braces and nogs on its wall planes marked.
    void MarkiereGaupenWaende();
    // The curved dormers on the constructed roof planes of the current storey's ground plans
    // rebuild their arcs.
    void BerechneBogenGaupen();

    // ---- the repair after loading (dormers/NachLaden.cpp)
    // After a project was opened: the divisions kept again (told as a failure when there were
    // any), its zero-length house sides removed, the start-up run, the dormers whose pitch was
    // never set deleted, and the current storey's outline planes and ridge lines rebuilt.
    void NachLaden();
    // Every division of the store is kept there; one that a damaged file left without its keep bit
    // would leave the store and die as soon as a step let go of a hold it took on it, in the
    // middle of that step. Keeps each such division again; the number kept.
    static int BehalteTeilungen();
    // Scans the storeys' ground plans and their sides from the last to the first and removes the
    // first side of zero length, until a scan finds none; a side its storey fails to remove is
    // passed over from then on. The number removed.
    static int EntferneLeereHausseiten(const CRefObjectArray<CGeschoss>& geschosse);
    // Passes over the storey's dormers deleting those of a kind other than 6 whose pitch is neither
    // entered nor computed, until a pass deletes none; a dormer whose deletion left it in place is
    // not taken again. The number deleted.
    static int LoescheGaupenOhneNeigung(CGeschoss& geschoss);

    // ---- the document
    // The document was emptied: switched off, dependent objects and the carrier body gone.
    void Abschalten();
    // The document was saved.
    void NachSpeichern();

private:
    friend void VermerkeBerechnungsFehler(LPCTSTR pszWas);
    void BerechneEinmal(BOOL bDachGeometrie, BOOL bStandardHoelzer, BOOL bSchichtHoelzer);
    // One wall's dependants, found in what the store held when the batch began.
    void MarkiereWandAbhaengige(CWand& wand, const CWandAbhaengige& abhaengige);
    // The divisions of the kind paired with the sets of the stage, each pair handed on.
    template <class ProPaar>
    void ArbeiteTeilungenAb(const Feld_Ptr<CTeilung>* pListe, UINT nTextId, UINT nBez, DWORD dwStufe,
                            ProPaar&& proPaar);
    // Positions of the kind chosen by waehle, computed on the sets of the stage.
    template <class Waehle>
    int ArbeitePositionenAb(UINT nTextId, DWORD dwStufe, const Feld_Ptr<CBasePosition>* pListe,
                            Waehle&& waehle);
    // Tells the run's failures once; whether there were none.
    BOOL MeldeFehler();
    // The roof member phase's steps that belong to other kinds' steps: the cleat divisions on the
    // rafter divisions' planes rebuilt (deleted when they cannot be), the tie divisions checked
    // against the carrier body, the roof windows' trimming.
    void BerechneKnaggen(const Feld_Ptr<CTeilung>* pListe);
    // The divisions of the class (bGenau: exactly) that the test picks whose reference plane carries
    // one of the rafter divisions of the list, watched.
    template <class Klasse, class Test>
    std::vector<CPtr<Klasse>> SammleAufSparrenFlaechen(const Feld_Ptr<CTeilung>* pListe, BOOL bGenau,
                                                       Test&& test);
    // The tie-beam trimmers of the tie divisions of the list reach the top of their ties.
    void SetzeZangenWechselHoehen(const Feld_Ptr<CTeilung>* pListe);
    void PruefeZangenTeilungen(const Feld_Ptr<CTeilung>* pListe);
    void BerechneDachFensterWechsel();
    // The position's members on a roof set of its own plane.
    static void BerechneAufEigenerFlaeche(CBasePosition& position);
    // The edge rafters of the stage that are (bErste) or are not first on their edge.
    void BerechneRandSparrenStufe(const Feld_Ptr<CBasePosition>* pListe, DWORD dwStufe, BOOL bErste);
    // Re-binds the roof objects to the planes (geometry phase, flag bit 1 or 2).
    void BindeDachObjekte();
    // Re-binds the joist divisions and what lies on the joist layers or on no plane (ceiling phase).
    void BindeDeckenObjekte();
    // The rafter divisions that follow the division (with bErweitern) and the ties resting on any
    // of them, the division itself left out, marked for recomputation in the mode.
    void MarkiereFolgendeTeilungen(CTeilung& teilung, BOOL bErweitern, BYTE byModus);
    // The handlers of braces, bottom plates and purlins (Abhaengigkeiten.cpp): the nogs of the
    // brace's layer; the stud divisions of the walls a bottom plate touches and, in a timber-frame
    // project, the other bottom plates of its plane; the tie divisions hanging on purlins and the
    // hip rafters and valley boards (and for an edge purlin the edge rafters).
    void MarkiereRiegelDerLage(const CBasePosition& strebe);
    void SchwelleGeaendert(CBasePosition& schwelle);
    void PfetteGeaendert(const CBasePosition& pfette);
    // The wall's stud division marked for recomputation (mode 1), the panels of a timber-frame
    // division with it: changed (mode 1), or with bZaehlen FALSE only flagged, uncounted.
    void MarkiereWandTeilung(CWand& wand, BOOL bZaehlen);

    CGesbeBuffer m_Buffer;
    CGesbeLuegenBalken m_LuegenBalken;
    CTeilungsFolge m_TeilungsFolge;
    DWORD m_dwFlags = 0;
    std::unique_ptr<CTypedHolzList> m_pHolzListe;
    // The store keeps the body; the computation forgets one that goes, as the members of a damaged
    // project may take it along when they are deleted.
    CPtr<CTraegerMultiPlane> m_pTraegerMultiPlane;
    CStringArray m_Fehler;
    BOOL m_bVollBerechnung = FALSE;
    BOOL m_bHRBNummernVeraltet = FALSE;
    std::unique_ptr<CRefObjectArray<CDachKoerper>> m_pDachKoerper;
    // While a storey's walls are made dirty, the changed walls they report, in their order.
    std::unique_ptr<CRefObjectArray<CWand>> m_pGemeldeteWaende;
    CRefPointer<CDachKoerper> m_pGeschlossenerDachKoerper;
    std::vector<std::unique_ptr<sFirstKante>> m_FirstLinien;
    std::unique_ptr<CTraegerArray> m_pUmrissFlaechen;
    CRefPointer<CHobeln> m_pHobeln;
    static inline CGesamtBerechnung* s_pLaufende = nullptr;
    // Re-entry: a run is going, and the joined arguments of the calls that came during it.
    BOOL m_bLaeuft = FALSE;
    BOOL m_bNachlauf = FALSE;
    BOOL m_bNachlaufArgumente[3] = {FALSE, FALSE, FALSE};
};

// The single computation, made on first use; null when it cannot be made.
CGesamtBerechnung* GetGesamtBerechnung();
// The computation if it was made, else null: deletions tell it without making it.
CGesamtBerechnung* FindeGesamtBerechnung();
// Every ground plan of every storey runs its load-time update; a failure ends the walk.
void AktualisiereHausGruende();
// The complete recalculation: the roof object emptied, every ground plan of the roof-ground storey
// computing its roof anew, then the whole building with its roof geometry forced, its default and
// its layer members (Berechnen with TRUE, TRUE, TRUE). Whether the roofs and every step were computed.
BOOL KompletteNeuberechnung();
// Deletes it; the program's exit.
void LoescheGesamtBerechnung();
// A step that went wrong without stopping its caller (planes that could not be cut, a division
// removed as a repair): told with the running computation's other failures after its run, or at
// once through the status bar outside a run.
void VermerkeBerechnungsFehler(LPCTSTR pszWas);
// Runs a step whose failure ends only that step; the failure joins the run's failures under the
// step's name, so that the run answers it failed. Whether the step ran to its end.
template <class Schritt> bool VersucheSchritt(LPCTSTR pszName, Schritt&& schritt)
{
    // Dropped here because it is not lost: the run goes on with the other steps, as one member that
    // cannot be built must not stop the building, and the failure is told once after the run.
    if (SwallowExceptions(schritt, pszName))
        return true;
    VermerkeBerechnungsFehler(pszName);
    return false;
}

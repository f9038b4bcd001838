// CGesamtBerechnung: the one building computation of the program. An edit marks what it changed
// (SetGeaendert, SetBerechnen, SetHausGrundGeaendert, SetSchichtGeaendert); Berechnen then brings
// the building up to date in fixed phases and ends with only the on switch left in its flag word.
// The phases themselves belong to the subsystems that CBerechnungsPhasen stands for; the
// computation runs them, shows their progress and collects their failures into one message.
// It is not stored; it lives from its first use until the program ends.
#pragma once

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "model/computation/driver/GesbeBuffer.h"
#include "model/computation/sets/GesbeLuegenBalken.h"
#include "model/members/HolzAusmittlung.h"
#include "model/members/TypedHolzList.h"
#include "platform/base/String.h"
#include "platform/base/StringArray.h"

#include <memory>
#include <vector>

class CAuswechslung;
class CBasePosition;
class CDachKoerper;
class CDialogTarget;
class CGeschoss;
class CHolz;
class CPfostenTeilung;
class CTeilung;
class CTraegerFlaeche;
class CTeilungsPosition;
class CTraegerArray;
class CTraegerKante;
class CTraegerMultiPlane;
class CWand;
class CZangenTeilung;
template <class T> class CRefObjectArray;
struct sFirstKante;

// The phases of a recomputation, filled by the subsystems of roofs, walls, ceilings and machinings;
// until they are installed each phase does nothing. A phase may throw; the computation goes on with
// the next one and reports the failure after the run.
class CBerechnungsPhasen : public CInstallierbar<CBerechnungsPhasen>
{
public:
    virtual ~CBerechnungsPhasen() = default;
    // Drops the rafter pattern's shared cache.
    virtual void ResetSparrenCache() {}
    // Recomputes the storeys marked for it.
    virtual void AktualisiereGeschosse() {}
    // Roof carrier planes and what hangs on them, ending with the roof members.
    virtual void BerechneGeometrie(BOOL bDachGeometrie) { (void)bDachGeometrie; }
    virtual void BerechneWaende(BOOL bStandardHoelzer, BOOL bSchichtHoelzer) { (void)bStandardHoelzer, (void)bSchichtHoelzer; }
    virtual void BerechneDecken(BOOL bStandardHoelzer, BOOL bSchichtHoelzer) { (void)bStandardHoelzer, (void)bSchichtHoelzer; }
    // The member phases alone: roof members, wall members, ceiling members.
    virtual void BerechneDachHoelzer() {}
    virtual void BerechneWandHoelzer() {}
    virtual void BerechneDeckenHoelzer() {}
    // The automatic machinings of the queued members.
    virtual void AutomatischeBearbeitungen() {}
    // A member was updated without its machinings (reason 2): the objects its kind touches are
    // marked for recomputation.
    virtual void HolzGeaendert(CHolz& holz, int nGrund) { (void)holz, (void)nGrund; }
    // The storey whose edits the sheets show.
    virtual CGeschoss* GetAktuellesGeschoss() { return nullptr; }
    // The division lying on the carrier plane of a cleat division, or null.
    virtual CTeilung* GetTeilungUnterKnaggen(CTeilung& knaggenTeilung) { (void)knaggenTeilung; return nullptr; }
    // Takes the dependent objects of the project away when the document is emptied.
    virtual void LoescheAbhaengigeObjekte() {}
    // Deletes a division with what hangs on it, by the cascade removal.
    virtual void LoescheTeilung(CTeilung& teilung);
    // Deletes a division position with what hangs on it; here the position leaves its division, its
    // members and its point leave the store, then the position itself.
    virtual void LoeschePosition(CTeilungsPosition& position);
    // The missing planes an opening makes on the set, into fehlFlaechen; FALSE when it makes none.
    virtual BOOL BerechneOeffnungsFlaechen(CAuswechslung& oeffnung, CGesbeFla& set, CTraegerFlaeche& flaeche,
                                           CTeilung& teilung, CTraegerArray& fehlFlaechen)
    {
        (void)oeffnung, (void)set, (void)flaeche, (void)teilung, (void)fehlFlaechen;
        return FALSE;
    }
    // The positions of an opening's members, appended.
    virtual void SammleOeffnungsPositionen(CAuswechslung& oeffnung, Feld_Ptr<CBasePosition>& positionen)
    {
        (void)oeffnung, (void)positionen;
    }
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
    // joined to any others that came.
    void Berechnen(BOOL bDachGeometrie, BOOL bStandardHoelzer, BOOL bSchichtHoelzer);
    void BerechneBereich(int nBereich, BOOL bArt2, CGeschoss* pGeschoss, BOOL bStandardHoelzer, BOOL bSchichtHoelzer);
    void SetBereich(int nBereich, BOOL bArt2, CGeschoss* pGeschoss);
    // Only the member phases, then all four counts cleared.
    void BerechneHoelzer();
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
    // The openings' missing planes, and those of their members' positions, cut out of the set;
    // nothing more once the set is gone.
    void FehlFlaechenOeffnungen(CGesbeFla& set, CTraegerFlaeche& flaeche, CTeilung& teilung);

    // ---- members waiting for their machinings
    // Each member once; its position is marked without counting it. The member needs a position.
    void AddHolz(CHolz* pHolz);
    // A member changed for the reason (2: updated): handed to the phases by its kind.
    static constexpr int kHolzAktualisiert = 2;
    void HolzGeaendert(CHolz* pHolz, int nGrund);
    CTypedHolzList& GetHolzListe() { return *m_pHolzListe; }

    // The member cut every member's body is cut from its carrier planes with.
    CHolzAusmittlung& GetHolzAusmittlung() { return m_HolzAusmittlung; }

    // ---- the carrier body
    // Found in the store or made while switched on; null while switched off.
    CTraegerMultiPlane* GetTraegerMultiPlane();
    // The geometry phase looks the body up afresh.
    void VergissTraegerMultiPlane() { m_pTraegerMultiPlane = nullptr; }

    // ---- the roof at offsets, the ridge lines and the queries of the phases
    // (DachKoerperZuAbstand.cpp, GeschlossenerDachKoerper.cpp, Berechnungsabfragen.cpp)
    // The roof bodies at offsets, found again by offset; emptied with the closed roof body whenever
    // the roof carrier planes are recomputed.
    CRefObjectArray<CDachKoerper>& GetDachKoerperArray() { return *m_pDachKoerper; }
    void ResetDachKoerper();
    // The roof planes, the same planes at the architecture view's roof thickness and the faces
    // that close the gap between them; built on the first request after each reset.
    CDachKoerper* GetGeschlossenerDachKoerper();
    // The ridge lines of the current storey, each its shared carrier edges on one line.
    std::vector<std::unique_ptr<sFirstKante>>& GetFirstLinien() { return m_FirstLinien; }
    // The outline carrier planes of the current storey (ErzeugeUmrissTraegerFlaechen fills them).
    CTraegerArray& GetUmrissFlaechen() { return *m_pUmrissFlaechen; }
    // The outline carrier planes of the current storey from its wall faces: each face's outer
    // outline, or with bLoecher all its holes' corners as one plane; the target is emptied first.
    void ErzeugeUmrissTraegerFlaechen(CTraegerArray& ziel, BOOL bLoecher);
    // The roof carrier planes on both sides of the other edges of the ridge line of the edge, each
    // plane once; nothing when the edge lies in no ridge line or its planes make no sets.
    void GetFirstNachbarFlaechen(CTraegerArray& links, CTraegerArray& rechts, CTraegerKante& kante);
    // Adds the plain rafter divisions that follow the listed ones: through the neighbouring planes
    // (third option) or across shared edges (sixth option). Whether the list grew.
    BOOL ErweitereTeilungen(Feld_Ptr<CTeilung>& teilungen);
    static BOOL EnthaeltTeilung(const Feld_Ptr<CTeilung>& teilungen, const CTeilung* pTeilung);
    // Appends, in store order and each once, the tie divisions whose second plane is one of the
    // planes of the identity of a listed division's plane.
    static void SammleZangenTeilungen(Feld_Ptr<CZangenTeilung>& zangen, const Feld_Ptr<CTeilung>& teilungen);

    // ---- the document
    // The document was emptied: switched off, dependent objects and the carrier body gone.
    void Abschalten();
    // The document was saved.
    void NachSpeichern();

private:
    friend void VermerkeBerechnungsFehler(LPCTSTR pszWas);
    void BerechneEinmal(BOOL bDachGeometrie, BOOL bStandardHoelzer, BOOL bSchichtHoelzer);
    // The divisions of the kind paired with the sets of the stage, each pair handed on.
    template <class ProPaar>
    void ArbeiteTeilungenAb(const Feld_Ptr<CTeilung>* pListe, UINT nTextId, UINT nBez, DWORD dwStufe,
                            ProPaar&& proPaar);
    // Positions of the kind chosen by waehle, computed on the sets of the stage.
    template <class Waehle>
    int ArbeitePositionenAb(UINT nTextId, DWORD dwStufe, const Feld_Ptr<CBasePosition>* pListe,
                            Waehle&& waehle);
    void MeldeFehler();

    CGesbeBuffer m_Buffer;
    CGesbeLuegenBalken m_LuegenBalken;
    CHolzAusmittlung m_HolzAusmittlung;
    DWORD m_dwFlags = 0;
    std::unique_ptr<CTypedHolzList> m_pHolzListe;
    CTraegerMultiPlane* m_pTraegerMultiPlane = nullptr;
    CStringArray m_Fehler;
    std::unique_ptr<CRefObjectArray<CDachKoerper>> m_pDachKoerper;
    CRefPointer<CDachKoerper> m_pGeschlossenerDachKoerper;
    std::vector<std::unique_ptr<sFirstKante>> m_FirstLinien;
    std::unique_ptr<CTraegerArray> m_pUmrissFlaechen;
    static inline CGesamtBerechnung* s_pLaufende = nullptr;
    // Re-entry: a run is going, and the joined arguments of the calls that came during it.
    BOOL m_bLaeuft = FALSE;
    BOOL m_bNachlauf = FALSE;
    BOOL m_bNachlaufArgumente[3] = {FALSE, FALSE, FALSE};
};

// The single computation, made on first use; null when it cannot be made.
CGesamtBerechnung* GetGesamtBerechnung();
// Deletes it; the program's exit.
void LoescheGesamtBerechnung();
// A step that went wrong without stopping its caller (planes that could not be cut, a division
// removed as a repair): told with the running computation's other failures after its run, or at
// once through the status bar outside a run.
void VermerkeBerechnungsFehler(LPCTSTR pszWas);

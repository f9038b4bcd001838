// CBaseBearbeitung: the base of every machining, a joint, cut, drilling, connector or marking that
// changes the bodies of the members it names. Entry 1 of its member list is the hard member (it forms
// the joint, or owns a one-member machining), entries 2 and later the soft members, whose bodies it
// cuts. The machining never keeps a member alive: the entries clear themselves when their member
// dies, while each member holds its machinings by counted pointers and applies them when it is
// recomputed. The virtual operations answer the member update, the lists and the transfer; the
// defaults answer as a machining that cuts nothing.
#pragma once

#include "core/RefPointer.h"
#include "model/machining/BearbeitungsFolge.h"
#include "values/Int.h"
#include "values/target/DialogTarget.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class CAffineAbbildung;
class CBearbeitetesHolz;
class CEbene;
class CFlaeche;
class CGraphObjArray;
class CHolzFlaeche;
class CHolzMultiPlane;
class CKopfMuster;
class CObjKante;
class CObjPunkt;
class CPunkt;
class CTraegerArray;
class CVorigeBearbeitungen;
template <class T> class CRefObjectArray;

class CBaseBearbeitung : public CDialogTarget
{
    DECLARE_SERIAL(CBaseBearbeitung)
public:
    // The version written; 1 to 8 are read.
    static constexpr WORD kVersion = 8;
    // OnHolzMessage: the member is being deleted.
    static constexpr int kHolzEntfernt = 1;
    // OnBearbMessageAll: the machining leaves its members; it was added to them.
    static constexpr int kBearbeitungEntfernt = 1;
    static constexpr int kBearbeitungAngefuegt = 2;

    // Draws the next running number; a machining the user placed (UserBearbeitung 1), turned 0.
    CBaseBearbeitung();
    ~CBaseBearbeitung() override;

    // The dialog target's part, then version 8: the face kind, the turn, the running number, the
    // members (a cleared entry as a null reference) and the user flag. Versions 1 to 7 are read
    // with the fields they had; another version is a bad schema.
    void Serialize(CArchive& ar) override;

    // ---- The virtual operations, in the order every kind relies on ----
    // The kind number; a kind answers its base's number plus its own.
    virtual int GetTyp() const { return 0; }
    // The turn in quarter turns, 0 to 3.
    virtual int GetWendung() const { return m_Wendung.m_Value; }
    // The quarter turns one turn step applies; laps answer 2.
    virtual int GetWendezahl() const { return 1; }
    // The machining's description on the member; "???" in the base. Whether it has one.
    virtual BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const;
    // The body that stands for the machining when it is picked or shown; null for none.
    virtual CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const
    {
        (void)pHolz;
        return nullptr;
    }
    // A butt-joint kind.
    virtual bool IstStossArt() const { return false; }
    // Appends the member (not twice), tells it the machining was added, whereupon it drops the
    // older machinings this one replaces and lists this one; while a "3D - CAM" sheet is open the
    // soft members are reported changed, last first. Answers the number of entries.
    virtual int AddHolz(CBearbeitetesHolz& holz) { return AddHolz(&holz); }
    virtual int AddHolz(CBearbeitetesHolz* pHolz);
    // Takes the machining out of the member's list and the member out of this one, where present.
    virtual void EntferneHolz(CBearbeitetesHolz& holz) { EntferneHolz(&holz); }
    virtual void EntferneHolz(CBearbeitetesHolz* pHolz);
    // Whether the joint area lies at the member (laps and corner joints).
    virtual bool UeberlapptHolz(const CBearbeitetesHolz* pHolz) const
    {
        (void)pHolz;
        return false;
    }
    // A point the joint computes for the member (laps and corner joints); null in the base. The
    // machine transfer reads a lap's as the member's direction towards its lap end (GetHolzrichtung).
    virtual CRefPointer<CObjPunkt> GetVerbindungsPunkt(const CBearbeitetesHolz& holz) const
    {
        (void)holz;
        return nullptr;
    }
    // Of the four corners where the highest bounding corner's level meets the vertical planes along
    // the hard member's and the soft member's bounding corners, the one farthest along the direction
    // (ties: the earlier of (A,C), (A,D), (B,C), (B,D)); null without two members or when the planes
    // do not meet. The machine transfer's joint corner of a lap (GetVerbindungspunkt).
    virtual CRefPointer<CObjPunkt> GetBezugsPunkt(const CPunkt& richtung) const;
    // Takes the machining out of the machining list of every member alive; its own list stays.
    virtual void RemoveHolz();
    // kHolzEntfernt from a member being deleted: a machining left joining nothing deletes itself
    // (TRUE, the member walks its list anew); otherwise FALSE.
    virtual BOOL OnHolzMessage(int nNachricht, CBearbeitetesHolz* pHolz);
    // Applies the machining to the member's body; whether it did. The base changes nothing.
    virtual BOOL ModifyKoerper(CBearbeitetesHolz* pHolz)
    {
        (void)pHolz;
        return FALSE;
    }
    // Called for every machining of a sequence, last first, before the sequence is applied.
    virtual void VorSequenz(CBearbeitetesHolz* pHolz) { (void)pHolz; }
    // A splitting kind: applied alone, it ends a sequence.
    virtual BOOL IstTrennend() const { return FALSE; }
    // The eaves-boarding notch.
    virtual BOOL IstAusklingung() const { return FALSE; }
    // The drilling connection; feature word "Connection ".
    virtual BOOL IstVerbindung() const { return FALSE; }
    // A kind that cuts the member's contour (cut-offs, laps, hangers, coggings, slots, trims, ...).
    virtual BOOL SchneidetKontur() const { return FALSE; }
    // A cogging kind applied together with the others of its member.
    virtual BOOL IstKammArt() const { return FALSE; }
    // Feature word "Straight Halved Joint ".
    virtual BOOL IstGeradesBlatt() const { return FALSE; }
    // Laps, bridle joints, butt joints and the splitting kinds.
    virtual BOOL IstBlattOderStoss() const { return FALSE; }
    // A kind that joins a hard and a soft member; feature word "HolzHolz ".
    virtual BOOL IstHolzHolz() const { return FALSE; }
    virtual BOOL IstSparrenpfettenanker() const { return FALSE; }
    virtual BOOL IstBalkenschuh() const { return FALSE; }
    virtual BOOL IstRispenband() const { return FALSE; }
    virtual BOOL IstPfostentraeger() const { return FALSE; }
    // The eaves-boarding kinds; their list text may stay empty.
    virtual BOOL IstTraufschalung() const { return FALSE; }
    // The ridge split (Merkmal set); its list text may stay empty.
    virtual BOOL IstFirstSpaltArt() const { return m_Merkmal.m_Value != 0; }
    virtual BOOL IstSchlitzArt() const { return FALSE; }
    virtual BOOL IstKopfplatte() const { return FALSE; }
    // The edge machining.
    virtual BOOL IstKanten() const { return FALSE; }
    // Deletes the first machining of the member's list, in list order, that joins a hard and a soft
    // member and has the other member as its entry 1 or 2, so that a new joint of the two replaces it.
    virtual void KillAlteBearbeitung(CBearbeitetesHolz* pHolz, CBearbeitetesHolz* pAnderes);
    // Entry 1 when alive; the entries from 2 on that are alive.
    virtual void GetHartHoelzer(std::vector<CBearbeitetesHolz*>& hoelzer) const;
    virtual void GetWeichHoelzer(std::vector<CBearbeitetesHolz*>& hoelzer) const;
    // The head the machining sits at: -1 the start, +1 the end, 0 none (or, with a member given, when
    // it is not the hard member).
    virtual int GetKopfSeite(const CBearbeitetesHolz* pHolz = nullptr) const
    {
        (void)pHolz;
        return 0;
    }
    // The head body a head machining takes out of the member when it is the second one.
    virtual CHolzMultiPlane* GetPartnerKoerper(const CBearbeitetesHolz* pHolz) const
    {
        (void)pHolz;
        return nullptr;
    }
    // The head body a head machining keeps.
    virtual void SetKopfKoerper(CHolzMultiPlane* pKoerper) { (void)pKoerper; }
    // The head-connection type (1 marker, 2 tenon, 3 dovetail, 4 connection cogging, 5 step joint,
    // 6 notch-board groove, 7 to 11 their variants); 0 none.
    virtual int GetKopfAnschlussArt() const { return 0; }
    // Whether the machining replaces the other, older one of the member: the other then goes.
    virtual BOOL Ersetzt(const CBaseBearbeitung* pAndere) const
    {
        (void)pAndere;
        return FALSE;
    }
    // Maps the kind's own geometry when its members are moved or mirrored.
    virtual void Transformiere(const CAffineAbbildung* pAbbildung) { (void)pAbbildung; }
    // Whether the machining changes the body (the inscription does not).
    virtual bool IstKoerperBearbeitung(const CHolzMultiPlane* pKoerper, const CBearbeitetesHolz* pHolz) const
    {
        (void)pKoerper, (void)pHolz;
        return true;
    }

    // ---- The hooks of the member and its drawing beyond those ----
    // Appends the bodies of the sheet-metal parts the machining sets (anchors, hangers, post
    // bases), which the member draws with its own; none for the others.
    virtual void SammleBlechKoerper(CGraphObjArray& ziel) const { (void)ziel; }
    // Called before the member's body is cut, with the copies of its carrier planes, which it may
    // move or add to; the answer is not used.
    virtual BOOL VorKoerper(CBearbeitetesHolz* pHolz, CTraegerArray& traeger)
    {
        (void)pHolz, (void)traeger;
        return FALSE;
    }
    // Whether the machining list may open the machining's own dialog (joints and grooves), and that
    // dialog.
    virtual BOOL IstAusListeBearbeitbar() const { return FALSE; }
    virtual void DoDialog(BOOL bModal, UINT nCBID, void* uData) { ShowDialog(bModal, nCBID, uData); }
    // Tells every member alive, in list order (kBearbeitungEntfernt: each drops the machining).
    virtual void OnBearbMessageAll(int nNachricht);

    // ---- The members ----
    // Entry 1 and entry 2, null when absent or cleared.
    CBearbeitetesHolz* GetErstesHolz() const;
    CBearbeitetesHolz* GetZweitesHolz() const;
    BOOL IstErstesHolz(const CBearbeitetesHolz* pHolz) const;
    BOOL EnthaeltHolz(const CBearbeitetesHolz* pHolz) const;
    // The entries, cleared ones counted.
    int GetHolzAnzahl() const { return static_cast<int>(m_hoelzer.size()); }
    // The members alive, in list order.
    std::vector<CBearbeitetesHolz*> GetHoelzer() const;
    // Applies the machining to every member alive, in order.
    void ModifyAlleHoelzer();

    // ---- Its values ----
    // The running number drawn at construction, or the stored one.
    int GetNummer() const { return m_nNummer; }
    // The next machining draws 1 again, as when the project renumbers its walls.
    static void ZaehlerZuruecksetzen();
    // Non-zero for a machining the user placed with a pick tool, 0 for one the computation made.
    int IstUserBearbeitung() const { return m_nUser; }
    void SetUserBearbeitung(int nUser) { m_nUser = nUser; }
    // Sets the turn (state set), brought into 0 to 3.
    void SetWendung(int nWendung);
    // The face kind of the member face the machining concerns (5 start head, 6 end head; 0 none).
    int GetFlaechenArt() const { return m_nFlaechenArt; }
    void SetFlaechenArt(int nArt) { m_nFlaechenArt = nArt; }
    // 6 for a machining at the member's end head, 5 at its start head, else 0.
    int GetKopfFlaechenArt(const CBearbeitetesHolz* pHolz) const;
    // Appends the feature words: "3DCAM " when placed by hand, "HolzHolz ", "Connection ",
    // "Straight Halved Joint "; TRUE for the eaves-boarding and ridge-split kinds, else "???" when
    // none was appended, and whether the text holds any.
    BOOL GetMerkmalsText(CString& text) const;
    // Sets or clears the marking of every member with a body, then has the active sheet redrawn.
    void MarkiereHoelzer(bool bMarkieren) const;
    // Describes and shows the one-page dialog of the inputs on the standard page, each labelled by
    // the text under its own id.
    void ZeigeEingabeDialog(UINT nTitel, std::initializer_list<UINT> eingaben, BOOL bModal, UINT nCBID, void* uData);

    // The cancel of a machining made for its dialog: it leaves its first member, which is shown
    // anew, and the project; with the machinings its placement noted (pVorige), the member gets
    // back those it replaced. FALSE, the answer of DOnRollBack.
    BOOL VerwirfNeueBearbeitung(LPCTSTR pszWo, CVorigeBearbeitungen* pVorige = nullptr);
    // The OK of a machining placed by hand on the members of a pick: its first member is computed
    // anew with its machinings, then each further member of the pick (after the first) with the
    // copy that kopie makes for it. An update that fails or leaves its member without a body fails
    // the whole OK: every member gets back the body it had, the copies leave their members and the
    // project, each further member gets back the machinings its copy replaced, and the failure
    // passes on (the construction failure IDS_KONSTRUKTION_BEARBEITETES_HOLZ for a member left
    // without a body) to the dialog's OK, which tells it and keeps the dialog; the machinings this
    // one replaced at its first member stay noted in vorige for a cancel. An OK that stands forgets
    // them.
    using Auswahl = std::vector<std::pair<CPtr<CBearbeitetesHolz>, int>>;
    using KopieFuer = std::function<CRefPointer<CBaseBearbeitung>(CBearbeitetesHolz& holz, int nTeil)>;
    void BerechneVonHandBearbeitete(const Auswahl& auswahl, const KopieFuer& kopie,
                                    CVorigeBearbeitungen& vorige);

    // Whether the object's class is exactly the named one.
    BOOL IstKlasse(LPCSTR lpszKlasse) const;

protected:
    // Deletes the first machining of the member's list, in list order, of the kind the test accepts
    // that has the other member as its entry 1 or 2; a failure leaves it beside the new one.
    static void LoescheErsteVerbindung(CBearbeitetesHolz* pHolz, CBearbeitetesHolz* pAnderes,
                                       bool (*pArt)(const CBaseBearbeitung&));

    // The ridge split's flag.
    Int m_Merkmal;
    // Takes the running number of the machining this one takes the place of.
    void UebernimmNummer(const CBaseBearbeitung& andere) { m_nNummer = andere.m_nNummer; }
    // Forgets every entry of the member list, the cleared ones too; the members are not told.
    void LeereHolzListe() { m_hoelzer.clear(); }
    // Lays the member list out anew in the given order; the members are not told, so each must be
    // listed already or be added by the caller.
    void OrdneHolzListe(const std::vector<CBearbeitetesHolz*>& reihenfolge)
    {
        m_hoelzer.clear();
        for (CBearbeitetesHolz* pHolz : reihenfolge)
            m_hoelzer.emplace_back(pHolz);
    }

private:
    void SerializeHoelzer(CArchive& ar);
    void LeseAlteHolzListe(CArchive& ar);
    // Removes the member's entries.
    void EntferneEintrag(const CBearbeitetesHolz* pHolz);

    int m_nUser = 1;
    std::vector<CPtr<CBearbeitetesHolz>> m_hoelzer;
    int m_nNummer;
    Int m_Wendung;
    int m_nFlaechenArt = 0;
};
DECLARE_RUNTIME_CLASS_OF(CBaseBearbeitung)

// ---- The geometry several machining kinds share (BaseBearbeitungGeometrie.cpp); lengths in metres ----
// Appends every face of the first connected part of the member's body (the body's own faces, to be
// read), in the body's order; nothing without a body.
void SammleHolzFlaechen(CRefObjectArray<CFlaeche>& flaechen, const CBearbeitetesHolz* pHolz);
// The body's part behind the plane (away from its normal), closed by a face made like the given one
// on the plane, as new member bodies in order; empty when nothing lies behind the plane.
CRefObjectArray<CHolzMultiPlane> SchneideKoerperMitEbene(CHolzMultiPlane* pKoerper, const CEbene* pEbene,
                                                         CHolzFlaeche* pFlaeche);
// Whether the other member meets the member at or behind the member's centre, on its start side:
// the line along the member's axis through its box centre pierces the plane through the other's box
// centre that holds the other's axis and is square to both axes there. False for parallel axes.
bool LiegtAmAnfang(const CBearbeitetesHolz* pHolz, const CBearbeitetesHolz* pAnderes);
// Cuts the member's head by the plane: 5 the start head, 6 the end head, the cut face of that kind.
// The head's piece is first lengthened to reach 5 beyond the plane, so a plane past the head
// lengthens the member; a cut that leaves nothing leaves the body as it was.
void SetzeEndeAufEbene(CBearbeitetesHolz* pHolz, const CEbene* pEbene, int nFlaechenArt);
// The head pattern a cutting plane gives a member edge. Richtung is the member's line on its carrier
// plane towards the cut (the roof areas give the plane's slope), Lage the carrier plane's normal.
// The cut's direction a lies in the cutting plane square to the horizontal across Richtung, facing
// along Richtung's azimuth (for a vertical Richtung: square to the horizontal in the carrier plane,
// facing up); the head angle is a's elevation when a turned about the edge gives the cutting
// plane's normal, and half a turn less when it gives the opposite (the cut runs the other way round
// the edge). The first cut of an existing pattern becomes the free-angle cut of that angle set back
// by the depth, else a new pattern of that one cut is made; every cut then takes the active flag of
// a head derived from a plane. FALSE when the edge runs along a, and the pattern is left alone.
BOOL BerechneKopfMuster(CRefPointer<CKopfMuster>& muster, const CObjKante* pKante, const CEbene* pEbene,
                        const CPunkt& richtung, const CPunkt& lage, double dTiefe);
// Turns the two parallel planes so that each has the other in front of it: a is turned when b lies
// behind it, then b when a lies behind it.
void EinanderZugewandt(CEbene& a, CEbene& b);
// One unbounded member face of the kind on each plane, in order.
CRefObjectArray<CFlaeche> FlaechenAufEbenen(const std::vector<CEbene>& ebenen, int nArt);
// The multi-plane cut of the member's body by the chain of unbounded member faces: the region in
// front of them all goes. TRUE when the member took the cut's result.
BOOL MehrEbenenSchnittHolz(CRefObjectArray<CFlaeche>& flaechen, CBearbeitetesHolz* pHolz, BOOL bUmkehren,
                           BOOL bErsterDurchgang, double dFangFaktor);

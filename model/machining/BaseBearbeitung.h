// CBaseBearbeitung: a machining that changes members' bodies. It keeps the members it works on and
// answers the questions of the member update: how it is applied to a body, whether it divides the
// member, which category of the fixed machining order it belongs to and whether it replaces an
// older machining. The defaults answer as a machining that does nothing; the machining subsystem
// fills the real machinings in.
#pragma once

#include "model/machining/BearbeitungsFolge.h"
#include "values/target/DialogTarget.h"

#include <vector>

class CBearbeitetesHolz;
class CEbene;
class CFlaeche;
class CGraphObjArray;
class CHolzFlaeche;
class CHolzMultiPlane;
class CKopfMuster;
class CObjKante;
class CPunkt;
class CTraegerArray;
template <class T> class CRefObjectArray;
template <class T> class CRefPointer;

class CBaseBearbeitung : public CDialogTarget
{
    DECLARE_SERIAL(CBaseBearbeitung)
public:
    // The messages a member hands its machinings (Nachricht), and OnBearbMessageAll's.
    static constexpr int kHolzEntfernt = 1;
    static constexpr int kBearbeitungEntfernt = 1;

    // Takes the next creation number; a machining the user places (user flag 1).
    CBaseBearbeitung();
    ~CBaseBearbeitung() override;

    // The program-wide count of machinings made before this one, plus 1.
    int GetNummer() const { return m_nNummer; }
    // The member end the machining works at: -1 the start, 1 the end, 0 neither.
    virtual int GetKopfSeite() const { return 0; }
    // The head body the machining puts at that end.
    virtual void SetKopfKoerper(CHolzMultiPlane* /*pKoerper*/) {}
    // Appends the bodies of the sheet-metal parts the machining sets (anchors, hangers, post
    // bases), which the member draws with its own; none for the others.
    virtual void SammleBlechKoerper(CGraphObjArray& /*ziel*/) const {}
    // A message of a member it works on (kHolzEntfernt: the member goes); whether the machining
    // changed the member's machining list. The machinings that keep links to their members answer it.
    virtual BOOL Nachricht(int /*nNachricht*/, CBearbeitetesHolz* /*pHolz*/) { return FALSE; }

    // ---- The members it works on, in the order they were attached; it does not own them ----
    // Appends the member and enters the machining in the member's machining list; nothing for a
    // member it already works on.
    void AddHolz(CBearbeitetesHolz* pHolz);
    // Takes the member out of the list and the machining out of the member's list; nothing when the
    // member is not in the list.
    void EntferneHolz(CBearbeitetesHolz* pHolz);
    // The first and the second member, null when absent.
    CBearbeitetesHolz* GetErstesHolz() const;
    CBearbeitetesHolz* GetZweitesHolz() const;
    int GetHolzAnzahl() const { return static_cast<int>(m_hoelzer.size()); }
    BOOL HatHolz(const CBearbeitetesHolz* pHolz) const;
    // Tells every member of the list; kBearbeitungEntfernt: the machining leaves the project, and
    // each member takes it out of its machining list.
    virtual void OnBearbMessageAll(int nNachricht);

    // ---- What the member update asks ----
    // Applies the machining to the member's body; whether it could.
    virtual BOOL ModifyKoerper(CBearbeitetesHolz* /*pHolz*/) { return TRUE; }
    // Whether it divides the member into pieces and is applied alone.
    virtual BOOL IstTrennend() const { return FALSE; }
    // Called before the sequence it belongs to is applied.
    virtual void VorSequenz(CBearbeitetesHolz* /*pHolz*/) {}
    // Called before the member's body is cut, with the copies of its carrier planes, which it may
    // move or add to; the answer is not used.
    virtual BOOL VorKoerper(CBearbeitetesHolz* /*pHolz*/, CTraegerArray& /*traeger*/) { return FALSE; }
    // 1 for a machining the user placed, 0 for one the system made (head joints, notches,
    // automatic planing), which is replaced silently.
    int IstUserBearbeitung() const { return m_nUser; }
    void SetUserBearbeitung(int nUser) { m_nUser = nUser; }
    // Whether the machining replaces the other, older one of the member: the other then goes.
    virtual BOOL Ersetzt(const CBaseBearbeitung* /*pAndere*/) const { return FALSE; }

    // ---- The categories of the order in which a member applies its automatic machinings ----
    // An eaves-boarding notch.
    virtual BOOL IstTraufschalungsAusklinkung() const { return FALSE; }
    // A cutting machining: cut-offs, laps, hangers, cogs and slots, trimmings, decorative ends.
    virtual BOOL IstSchnitt() const { return FALSE; }
    // A cog.
    virtual BOOL IstKamm() const { return FALSE; }
    // A lap, a butt joint or a split.
    virtual BOOL IstBlattStoss() const { return FALSE; }
    // The eaves point of an eaves-boarding machining, else null.
    virtual const CPunkt* GetTraufPunkt() const { return nullptr; }
    // A head plate.
    virtual BOOL IstKopfplatte() const { return FALSE; }
    // The joint code of tenons, step joints, dovetails, connection cogs, upright-board grooves and
    // markers; 0 for the others.
    virtual int GetAnschlussArt() const { return 0; }

    // Whether the object's class is exactly the named one.
    BOOL IstKlasse(LPCSTR lpszKlasse) const;

    // ---- What the information dialogs and the machining lists ask ----
    // The members of the list that are alive, in list order.
    std::vector<CBearbeitetesHolz*> GetHoelzer() const;
    // The machining's text for the member; whether it has one.
    virtual BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const;
    // The feature words of the machining, in this order: "3DCAM " when the user made it, "HolzHolz "
    // when it joins two members, "Connection " and "Straight Halved Joint " for those kinds; "???"
    // when it has none of them.
    void GetMerkmalText(CString& text) const;
    // Whether it joins two members: it has a second one.
    virtual BOOL IstHolzHolz() const { return GetZweitesHolz() != nullptr; }
    virtual BOOL IstVerbindung() const { return FALSE; }
    virtual BOOL IstGeraderBlattStoss() const { return FALSE; }
    // The body that stands for the machining in a pick or preview; null for none.
    virtual const CHolzMultiPlane* GetWahlkoerper(int nArt) const
    {
        (void)nArt;
        return nullptr;
    }
    // Whether the machining list may open the machining's own dialog (joints and grooves), and that
    // dialog.
    virtual BOOL IstAusListeBearbeitbar() const { return FALSE; }
    virtual void DoDialog(BOOL bModal, UINT nCBID, void* uData) { ShowDialog(bModal, nCBID, uData); }

private:
    int m_nNummer;
    int m_nUser = 1;
    std::vector<CPtr<CBearbeitetesHolz>> m_hoelzer;
};
DECLARE_RUNTIME_CLASS_OF(CBaseBearbeitung)

// ---- The geometry several machining kinds share (BaseBearbeitungGeometrie.cpp); lengths in metres ----
// Appends every face of the member's body, in the body's order; nothing without a body.
void SammleKoerperFlaechen(const CBearbeitetesHolz* pHolz, CRefObjectArray<CFlaeche>& flaechen);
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
// The head pattern a cutting plane gives a member edge: the angle at which the cut meets the edge,
// and the cut code werte[0] (werte[1], the code of a second cut, waits for patterns of two cuts),
// every element marked as derived. Richtung is the line in which the member's carrier plane meets
// the cutting plane, Lage the carrier plane's normal. An existing pattern takes the values, else a
// new one is made; FALSE when no angle makes the cut's plane, and the pattern is left alone.
BOOL BerechneKopfMuster(CRefPointer<CKopfMuster>& muster, const CObjKante* pKante, const CEbene* pEbene,
                        const CPunkt& richtung, const CPunkt& lage, const int werte[2]);
// The multi-plane cut of the member's body by the chain of unbounded member faces: the region in
// front of them all goes. TRUE when the member took the cut's result.
BOOL MehrEbenenSchnittHolz(CRefObjectArray<CFlaeche>& flaechen, CBearbeitetesHolz* pHolz, BOOL bUmkehren,
                           BOOL bErsterDurchgang, double dFangFaktor);

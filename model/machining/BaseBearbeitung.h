// CBaseBearbeitung: a machining that changes members' bodies. This is the least that machining
// numbering and the members read of it: its creation number and the member end whose head body it
// keeps; the machining subsystem fills it in.
#pragma once

#include "values/target/DialogTarget.h"

#include <vector>

class CGraphObjArray;
class CHolz;
class CHolzMultiPlane;

class CBaseBearbeitung : public CDialogTarget
{
    DECLARE_SERIAL(CBaseBearbeitung)
public:
    // Takes the next creation number.
    CBaseBearbeitung();

    // The program-wide count of machinings made before this one, plus 1.
    int GetNummer() const { return m_nNummer; }
    // The member end the machining works at: -1 the start, 1 the end, 0 neither.
    virtual int GetKopfSeite() const { return 0; }
    // The head body the machining puts at that end.
    virtual void SetKopfKoerper(CHolzMultiPlane* /*pKoerper*/) {}
    // Appends the bodies of the sheet-metal parts the machining sets (anchors, hangers, post
    // bases), which the member draws with its own; none for the others.
    virtual void SammleBlechKoerper(CGraphObjArray& /*ziel*/) const {}
    // A message of a member it works on (1: the member goes); whether the machining changed the
    // member's machining list. The machinings that keep links to their members answer it.
    virtual BOOL Nachricht(int /*nNachricht*/, CHolz* /*pHolz*/) { return FALSE; }

    // ---- The members it works on, in the order they were attached; it does not own them ----
    CHolz* GetErstesHolz() const;
    CHolz* GetZweitesHolz() const;
    std::vector<CHolz*> GetHoelzer() const;
    // 1 for a machining the user placed, 0 for one the system made.
    int IstUserBearbeitung() const { return m_nUser; }
    void SetUserBearbeitung(int nUser) { m_nUser = nUser; }

    // ---- What the information dialogs and the machining lists ask ----
    // The machining's text for the member; whether it has one.
    virtual BOOL GetText(CString& text, const CHolz* pHolz) const;
    // The feature words of the machining for the member, in this order: "3DCAM " when the user made
    // it, "HolzHolz " when it joins two members, "Connection " and "Straight Halved Joint " for
    // those kinds; "???" when it has none, unless it refers to a second object, which leaves the
    // text empty.
    void GetMerkmalText(CString& text, const CHolz* pHolz) const;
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
    std::vector<CPtr<CHolz>> m_hoelzer;
};
DECLARE_RUNTIME_CLASS_OF(CBaseBearbeitung)

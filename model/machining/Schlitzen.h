// CSchlitzen: the slot, an open rectangular cut-out in one head of a member: it runs across the
// whole cross-section in one direction, is Breite wide in the other and reaches Tiefe into the
// member from its head. With X, Y, Z the member's axes (Y and Z exchanged for an odd side number),
// P0 and P1 the corners of its bounding box, C the head corner (P0 at the start, P1 at the end) and
// Xh the direction into the member from that head, the slot is what lies in front of the three
// planes
//   through R + (w/2)·Z with normal −Z,  through C + Tiefe·Xh with normal −Xh,  through R − (w/2)·Z
//   with normal +Z,
// R the reference point (the bounding box's centre unless one is set), each cut as a face of kind
// 27. The user's slots are made on the member-editing sheet (Slot, 34033): one dialog for every
// picked head, then one slot a head. CSchlitzen_Blockbohle is the slot the building computation
// cuts into a log's end at an opening of a log wall, sized by the opening's macro.
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/Kamm.h"
#include "model/machining/UngueltigerWert.h"
#include "values/Double.h"
#include "values/Int.h"

#include <utility>
#include <vector>

class CAuswechslung;

class CSchlitzen : public CKamm
{
    DECLARE_SERIAL(CSchlitzen)
public:
    // The version written; 1 (without the reference point) and 2 are read.
    static constexpr WORD kVersion = 2;
    // The face kind of the slot's faces.
    static constexpr int kSchlitzFlaeche = 27;

    // A picked head: the member and its head face kind (5 the start, 6 the end).
    using Kopf = std::pair<CRefPointer<CBearbeitetesHolz>, int>;

    // For reading: the end head, every value unset.
    CSchlitzen() = default;
    // The dialog of the slots for the picked heads: no member; it enters the store, which keeps it
    // while its dialog is open, and opens the dialog at once. When the dialog ends the sheet deletes
    // it with the other machinings without members.
    explicit CSchlitzen(std::vector<Kopf> koepfe);
    // The slot at the member's head (5 or 6); it replaces an older slot at that head. With
    // bInDatenbank it enters the store.
    CSchlitzen(CBearbeitetesHolz& holz, int nKopf, BOOL bInDatenbank);

    // ---- Overrides ----
    void CreateValueMap() override;
    void RegisterWerte() override;
    // OK: a width or depth no slot can have is told and the dialog stays open; otherwise one slot
    // for every picked head with the dialog's values (and its connection drilling when the
    // drilling's rows and columns are set), each member recomputed, the command started again.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: nothing is made.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // Side, width and depth on one page titled "Slot".
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;
    // "Slot Timber beginning" or "Slot Timber end".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The prism of the slot made at the last application.
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // The three planes cut out of the member's body; FALSE without a body, without a width or a
    // depth, or when the cut fails.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL IstKammArt() const override { return FALSE; }
    BOOL IstHolzHolz() const override { return FALSE; }

    // The first value of the dialog no slot can have: a width or a depth not above zero.
    SUngueltigerWert PruefeWerte() const;

    // ---- Its values ----
    int GetHolzKopf() const { return m_Kopf.m_Value; }
    const Int& GetSeite() const { return m_Seite; }
    // 0 to 3; an odd side turns the slot a quarter about the member's axis.
    void SetSeite(int nSeite);
    const Double& GetLaenge() const { return m_Laenge; }
    const Double& GetBreite() const { return m_Breite; }
    const Double& GetTiefe() const { return m_Tiefe; }
    void SetLaenge(double dLaenge) { SetzeGesetzt(m_Laenge, dLaenge); }
    void SetBreite(double dBreite) { SetzeGesetzt(m_Breite, dBreite); }
    void SetTiefe(double dTiefe) { SetzeGesetzt(m_Tiefe, dTiefe); }
    CObjPunkt* GetBezugsPunkt() const { return m_pBezugsPunkt; }
    void SetBezugsPunkt(const CPunkt& punkt) { m_pBezugsPunkt = new CObjPunkt(punkt); }
    // The connection drilling's values, which the dialog object hands to the drilling it makes:
    // diameter, depth, the four counterbore values, rows and columns.
    Double m_BohrDurchmesser;
    Double m_BohrTiefe;
    Double m_BohrSenkDurchmesserOben;
    Double m_BohrSenkDurchmesserUnten;
    Double m_BohrSenkTiefeOben;
    Double m_BohrSenkTiefeUnten;
    Int m_BohrReihen;
    Int m_BohrSpalten;

    // The comb's part, then version 2: the reference point and the slot body (object references,
    // either may be null), the head, the side, the third length, the width and the depth.
    void Serialize(CArchive& ar) override;

protected:
    // The part after the comb's version word, in the form of the version.
    void SerializeSchlitz(CArchive& ar, WORD wVersion);

    Int m_Kopf{6};

private:
    // The dialog's end on the sheet: its picks let go, the dialog object taken out once the dialog
    // closed, the command started again unless 0.
    void SchliesseDialogAb(UINT nNeustart);
    // The slot for one picked head with the dialog's values, and its drilling.
    void ErzeugeSchlitz(CBearbeitetesHolz& holz, int nKopf) const;

    CRefPointer<CHolzMultiPlane> m_pSchlitzKoerper;
    Int m_Seite;
    Double m_Laenge;
    Double m_Breite;
    Double m_Tiefe;
    CRefPointer<CObjPunkt> m_pBezugsPunkt;
    std::vector<Kopf> m_Koepfe;
};
DECLARE_RUNTIME_CLASS_OF(CSchlitzen)

class CSchlitzen_Blockbohle : public CSchlitzen
{
    DECLARE_SERIAL(CSchlitzen_Blockbohle)
public:
    static constexpr WORD kVersion = 1;

    CSchlitzen_Blockbohle() = default;
    // The slot of the opening in the log's head (5 the start, 6 the end): the macro's groove width
    // and depth, side 0, made by the computation.
    CSchlitzen_Blockbohle(CBearbeitetesHolz& bohle, CAuswechslung& oeffnung, int nKopf, BOOL bInDatenbank);

    CAuswechslung* GetOeffnung() const { return m_pOeffnung; }
    // While the opening's macro asks for a slot at this head (its first side's switch at the end
    // head, its second side's at the start head): the slot with its centre the macro's groove
    // width/2 plus offset below the top corner along Z. Otherwise the slot deletes itself.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The slot's part, then version 1; the opening is not stored, so a slot read deletes itself at
    // its next application and the computation makes a new one. The record of older projects (the
    // comb's place held the head, a mode and the opening) is read as a slot at that head.
    void Serialize(CArchive& ar) override;

private:
    CPtr<CAuswechslung> m_pOeffnung;
};
DECLARE_RUNTIME_CLASS_OF(CSchlitzen_Blockbohle)

// The eaves boarding: a seat for the boards lowered into the top of a member by the boarding's
// thickness over a stretch. The automatic kinds are given by the machining passes of rafters
// (CSparrenTraufschalung) and of hip, valley and verge rafters (CGrat_und_FlugsparrenTraufschalung);
// they hold no values and read the thickness from the roof plane's rafter pattern each time the
// member is recomputed, so that a member carries at most the newest one. The hand-made kind
// (CTraufschalung_Bearbeitung, "3D - CAM > Straight Halved Notch") cuts the seat from a picked
// member end over a length it keeps, or over the whole member. While a hand-made one is on a member,
// the automatic one cuts nothing.
#pragma once

#include "core/RefPointer.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/UngueltigerWert.h"
#include "values/Double.h"
#include "values/Int.h"

#include <utility>
#include <vector>

class CHolz;
class CHolzMultiPlane;
class CTraegerFlaeche;

class CBaseTraufschalung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CBaseTraufschalung)
public:
    static constexpr WORD kVersion = 1;
    // The face kinds of the seat: the face the boards lie on, and its side where the seat ends.
    static constexpr int kSitzFlaeche = 12;
    static constexpr int kSitzSeite = 13;

    // The form a project load makes: a machining of the computation (user flag 0).
    CBaseTraufschalung();

    // The machining's part, then version word 1; on reading the word is not looked at.
    void Serialize(CArchive& ar) override;

    // "Boarding of eaves" and, when the member's pattern is a rafter pattern, its eaves-boarding
    // thickness with three decimals: TRUE then, else FALSE.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The automatic cut: the member's body takes the seat under each wall edge of its first carrier
    // plane's boarding faces that crosses it; a hip or valley rafter, or a member no wall edge
    // crosses, has the plane's boarding bodies subtracted instead. Nothing is cut without a carrier
    // plane, without a thickness on either carrier plane, on a valley board, or while a hand-made
    // eaves boarding is on the member. 0 without a body, else 1.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL IstTraufschalung() const override { return TRUE; }
    // Deletes the first automatic eaves boarding of the member's list (any kind with user flag 0);
    // the hand-made ones stay.
    void KillAlteBearbeitung(CBearbeitetesHolz* pHolz, CBearbeitetesHolz* pAnderes) override;

protected:
    // Makes this the member's automatic eaves boarding: the older automatic one goes, the member
    // lists this one, and with bSpeichern it enters the project store. Called by the constructor of
    // the final kind, whose class the store and the member must see.
    void WirdAutomatischeVon(CHolz& holz, BOOL bSpeichern);
};
DECLARE_RUNTIME_CLASS_OF(CBaseTraufschalung)

// The eaves boarding the rafter pass gives a rafter.
class CSparrenTraufschalung : public CBaseTraufschalung
{
    DECLARE_SERIAL(CSparrenTraufschalung)
public:
    CSparrenTraufschalung() = default;
    CSparrenTraufschalung(CHolz& holz, BOOL bSpeichern) { WirdAutomatischeVon(holz, bSpeichern); }
    // The eaves boarding's part, then version word 1, not looked at on reading.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CSparrenTraufschalung)

// The eaves boarding the hip pass and the verge-rafter pass give their members.
class CGrat_und_FlugsparrenTraufschalung : public CBaseTraufschalung
{
    DECLARE_SERIAL(CGrat_und_FlugsparrenTraufschalung)
public:
    CGrat_und_FlugsparrenTraufschalung() = default;
    CGrat_und_FlugsparrenTraufschalung(CHolz& holz, BOOL bSpeichern)
    {
        WirdAutomatischeVon(holz, bSpeichern);
    }
    // The eaves boarding's part, then version word 1, not looked at on reading.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CGrat_und_FlugsparrenTraufschalung)

// The eaves boarding placed by hand at a picked member end (face kind 5 the start, 6 the end).
class CTraufschalung_Bearbeitung : public CBaseTraufschalung
{
    DECLARE_SERIAL(CTraufschalung_Bearbeitung)
public:
    static constexpr WORD kVersion = 1;
    // The highest version read; version 2 held the picking body first.
    static constexpr WORD kHoechsteVersion = 2;
    // A picked member end: the member and its end face's kind.
    using Ende = std::pair<CBearbeitetesHolz*, int>;

    CTraufschalung_Bearbeitung();
    // The eaves boarding of the picked ends: of the first one, whose member it joins, with its
    // dialog opened; OK gives every further end its own with the same values. With bSpeichern it
    // enters the project store. Nothing for no ends.
    CTraufschalung_Bearbeitung(const std::vector<Ende>& enden, BOOL bSpeichern);
    // The eaves boarding of a further end with the values of the first one of the same placement.
    CTraufschalung_Bearbeitung(const Ende& ende, const CTraufschalung_Bearbeitung& vorbild, BOOL bSpeichern);

    // The machining base's part (not the eaves boarding's), then version 1: thickness, flag, end,
    // the reserve value and length, each as a whole value. Version 2 held the picking body before
    // them. Another version is a bad schema. A seat side outside 0 to 3 is noted as a repair of the
    // load: such a machining cuts nothing.
    void Serialize(CArchive& ar) override;

    int GetTyp() const override { return 3; }
    void CreateValueMap() override;
    void RegisterWerte() override;
    // The length is open only while the seat does not run the whole member.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // The dialog "Boarding of eaves": whole member, length (its last entry from "LetzteEingabe.ini",
    // section "Traufschalung", key "Länge"), thickness.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;
    // OK: the length is remembered, the member cut, and every further end picked gets its own; a
    // member that cannot be computed fails the OK as a whole (BerechneVonHandBearbeitete).
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: the machining leaves its member and the project.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // "Boarding of eaves" and its own thickness with three decimals; TRUE.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The material the last cut took away.
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // The seat from the end over the length, or over the whole member: its top face (seat side 0;
    // 1 the +Y side, 2 the bottom, 3 the −Y side) lowered by the thickness. 1 when the body is in
    // order afterwards (also when nothing was cut), 0 when the cut failed.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    // Deletes the first hand-made eaves boarding of the member at the same end (or, both without an
    // end, the first without one).
    void KillAlteBearbeitung(CBearbeitetesHolz* pHolz, CBearbeitetesHolz* pAnderes) override;

    // Non-zero: the seat runs the whole member (input 40566).
    Int m_Ganz;
    // The face kind of the picked end: 5, 6, or 0 for none.
    Int m_Ende;
    // Stored and copied, never read.
    Int m_Reservewert;
    // The depth of the seat (input 40081, metres).
    Double m_Dicke;
    // The stretch from the end (input 40565, metres).
    Double m_Laenge;

private:
    // Joins the member at the end, as the placement's first machining or a further one.
    void Platziere(const Ende& ende, BOOL bSpeichern);
    // The first value of the dialog that makes no seat: a thickness not above zero, or a length
    // not above zero unless the seat runs the whole member.
    SUngueltigerWert PruefeWerte() const;

    CRefPointer<CHolzMultiPlane> m_pWahlkoerper;
    // The ends picked with the tool, in pick order; held until the first OK, not stored.
    std::vector<std::pair<CPtr<CBearbeitetesHolz>, int>> m_Auswahl;
};
DECLARE_RUNTIME_CLASS_OF(CTraufschalung_Bearbeitung)

// The member's carrier planes: its position's two, else its own and none.
void TraegerFlaechenDes(const CHolz& holz, CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite);

// Whether the member holds a hand-made eaves boarding.
BOOL HatTraufschalungBearbeitung(const CBearbeitetesHolz* pHolz);

// CDimension_aendern: the change of cross-section of a member, made on the member-editing sheet. It
// leaves the member's pattern and cross-section as they are and moves the side faces of the member's
// body by the difference between the old and the new width and thickness, on the side or sides the
// user chose; like every machining it is applied again whenever the member is recomputed. Several
// members picked together each get their own change with the first member's differences.
// CDimensionAendernUmgebung: what the change needs of the member-editing sheet while its dialog is
// open; the sheet's side installs it, the plain one answers as a program without a sheet.
#pragma once

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Double.h"
#include "values/Int.h"

#include <vector>

class CBearbeitetesHolz;
class CHolz;
class Dimension;

class CDimensionAendernUmgebung : public CInstallierbar<CDimensionAendernUmgebung>
{
public:
    virtual ~CDimensionAendernUmgebung() = default;

    // Whether a sheet is active.
    virtual BOOL HatAktivesBlatt() const { return FALSE; }
    // The active sheet's 3D member-edit drawing highlights the member; null forgets it.
    virtual void SetHervorgehobenesHolz(CHolz* /*pHolz*/) {}
    // The active sheet rebuilds (hint 7).
    virtual void BlattNeuAufbauen() {}
    // A command posted to the active sheet.
    virtual void SendeBefehl(UINT /*nBefehl*/) {}
};

class CDimension_aendern : public CBaseBearbeitung
{
    DECLARE_SERIAL(CDimension_aendern)
public:
    // The pen of the member whose change is being edited, and the owner's pen.
    static constexpr WORD kStiftHervorgehoben = 19;
    static constexpr WORD kStiftDesBesitzers = 9999;
    // The side rules: the +Y (+Z) side moves, both sides move by half, the −Y (−Z) side moves.
    enum Bezug
    {
        kPlusSeite = 0,
        kBeideSeiten = 1,
        kMinusSeite = 2
    };
    static constexpr WORD kVersion = 1;

    // Empty values, rules 0, no members: the form a project load makes.
    CDimension_aendern();
    // The change of the member: with bRegistrieren it enters the project store; an older change of
    // the member goes; the values start at the member's cross-section; with bDialog its dialog opens.
    CDimension_aendern(CBearbeitetesHolz& holz, BOOL bRegistrieren, BOOL bDialog);
    // The same for the first of the members picked together; the others get theirs on OK.
    CDimension_aendern(const std::vector<CBearbeitetesHolz*>& hoelzer, BOOL bRegistrieren, BOOL bDialog);
    ~CDimension_aendern() override;

    // The machining's part, version 1, then the six values as typed-value objects; another version
    // is a bad schema.
    void Serialize(CArchive& ar) override;

    void CreateValueMap() override;
    void RegisterWerte() override;
    // The dialog of the first member, highlighted while it is open.
    virtual void DoDialog(BOOL bModal, UINT nCBID, void* uData);
    // Every entry recomputes the first member, so that the change shows at once.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK: the further members get their own change with this one's values; the command starts again.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: the change leaves its members, which are computed again, and leaves the project.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // "Dimensions modified 0.12/0.24 0.16/0.24": old width and thickness, new width and thickness.
    virtual BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz = nullptr) const;
    // Moves the side faces of the first member's body by the differences; FALSE for any other
    // member or on a failure. A member without a body stays as it is.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The side rule of a cross-section size measured from side nBezug (0, 1 or 2; else 0).
    static int RegelAusBezug(int nBezug);

    Double m_BreiteNeu;
    Double m_BreiteAlt;
    Int m_BezugBreite;
    Double m_StaerkeNeu;
    Double m_StaerkeAlt;
    Int m_BezugStaerke;

private:
    // Steps 2 to 8 of the construction from one member.
    void Beginne(CBearbeitetesHolz& holz, BOOL bDialog);
    // Takes the six values of the other change.
    void UebernehmeWerte(const CDimension_aendern& andere);

    // The members picked together; not stored.
    std::vector<CRefPointer<CBearbeitetesHolz>> m_Hoelzer;
    // The cross-section of the first member's pattern; not stored.
    CPtr<Dimension> m_pMusterDimension;
};
DECLARE_RUNTIME_CLASS_OF(CDimension_aendern)

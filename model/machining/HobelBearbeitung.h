// The planing of a member's side faces. CHobel_Bearbeitung ("Plane (machine)") is placed by hand on a
// picked member head: the side faces chosen by its four switches are planed over Laenge from that
// head. CHobel_AutoBearbeitung ("Automatic planing") is made by the building computation where a
// member runs under the roof's boarding; it plans all four sides over the stretch [Anfang, Anfang +
// Laenge] and is applied after all the member's other machinings. Neither changes the body: each
// builds a planing body of the planed face parts and links it to the member, which draws it and
// hands it to the lists and the machine transfer.
#pragma once

#include "core/RefPointer.h"
#include "geometry/solids/HobelMultiPlane.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/UngueltigerWert.h"
#include "values/Double.h"
#include "values/Int.h"

#include <utility>
#include <vector>

class CHobel_Bearbeitung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CHobel_Bearbeitung)
public:
    static constexpr WORD kVersion = 3;
    // A picked member head: the member and its head's face kind (5 start, 6 end).
    using Kopf = std::pair<CBearbeitetesHolz*, int>;

    // The form a project load makes: nothing planed by the whole, the sides of kinds 2, 3 and 4 on.
    CHobel_Bearbeitung();
    // The planing of the picked heads: of the first one, whose member it joins and whose head it
    // measures from, with its dialog opened; OK gives every further head a planing of its own
    // with the same values. With bSpeichern it enters the project store. Nothing for no heads.
    CHobel_Bearbeitung(const std::vector<Kopf>& koepfe, BOOL bSpeichern);
    // The planing of a further head with the values of the model planing.
    CHobel_Bearbeitung(const Kopf& kopf, const CHobel_Bearbeitung& vorbild, BOOL bSpeichern);

    // The machining's part, then version 3 (1 to 3 read): the planing body (version 3), the four
    // side switches in the order of kinds 1, 3, 2, 4 (versions 2 and 3), the whole-member switch,
    // the head, the reserve value and the length. Versions 1 and 2 leave the body to the next
    // application, version 1 the switches at their defaults.
    void Serialize(CArchive& ar) override;

    void CreateValueMap() override;
    void RegisterWerte() override;
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;
    // OK: the first member is computed anew, every further head gets its planing and is computed
    // anew too; a member that cannot be computed fails the OK as a whole (BerechneVonHandBearbeitete).
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: the planing leaves its member and the project; no further head gets one.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // "Plane (machine)".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // Builds the planing body anew and links it to the member; the body stays as it is. TRUE.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    CHobelMultiPlane* GetHobelKoerper() const { return m_pHobelKoerper; }
    // Non-zero: the machine transfer plans the whole member; the planing body ignores it.
    Int m_GanzHobeln;
    // The head Laenge is measured from: 5 the start head, 6 the end head.
    Int m_KopfFlaeche;
    // Stored and copied, never read.
    Int m_Reservewert;
    // Whether the side faces of kinds 1, 3, 2 and 4 are planed.
    Int m_Seite1;
    Int m_Seite3;
    Int m_Seite2;
    Int m_Seite4;
    // The planed length along the member from the head (metres).
    Double m_Laenge;

private:
    // The switch of side face kind 1 to 4.
    int SeitenSchalter(int nArt) const;
    // The first value of the dialog that makes no planing: a length not above zero, or no face,
    // unless the whole member is planed.
    SUngueltigerWert PruefeWerte() const;

    CRefPointer<CHobelMultiPlane> m_pHobelKoerper;
    // The heads picked with the tool, in pick order; not stored.
    std::vector<std::pair<CPtr<CBearbeitetesHolz>, int>> m_Auswahl;
};
DECLARE_RUNTIME_CLASS_OF(CHobel_Bearbeitung)

class CHobel_AutoBearbeitung : public CHobel_Bearbeitung
{
    DECLARE_SERIAL(CHobel_AutoBearbeitung)
public:
    static constexpr WORD kVersion = 1;
    // A stretch starting farther than this from the piece's start is measured from the end head.
    static constexpr double kAnfangsNaehe = 0.1;

    CHobel_AutoBearbeitung();
    // The planing of all four sides of the member from dAnfang to dEnde (metres along the member
    // from the start of its body piece), made by the building computation (user flag 0). With
    // bSpeichern it enters the project store.
    CHobel_AutoBearbeitung(CBearbeitetesHolz& holz, double dAnfang, double dEnde, BOOL bSpeichern);

    // The planing's part, then version 1 and the start.
    void Serialize(CArchive& ar) override;
    // "Automatic planing".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // Measured from the start head when the stretch starts within 0.1 of it, else from the end head.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    Double m_Anfang;
};
DECLARE_RUNTIME_CLASS_OF(CHobel_AutoBearbeitung)

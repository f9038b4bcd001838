// CKopfplatte: the steel head plate ("Steel head plate"), a rectangular plate with a grid of holes
// at one head of a member. The plate lies on the head face, or, shortening the member by its
// thickness, takes the place of the timber cut off; with the both-heads switch its OK puts the same
// plate on the other head too. Each application of the member builds the plate anew:
//
//   C, the plate's centre, is where the member's axis line (through the middle of its box across Y
//   and Z) pierces the head face's plane E (moved inwards by the thickness when shortening). The
//   plate's width direction W and length direction L are the member's Y and Z projected along the
//   axis onto E, so an oblique head cut gets a plate in its own plane; its outward direction N is
//   E's normal. The axis distances aW and aL place C on the plate: the bottom corners are
//   B1 = C − aL·L − aW·W, B2 = B1 + w·W, B3 = B2 + l·L, B4 = B1 + l·L, the top corners Bi + t·N.
//
//   The holes lie on the border of an nW × nL grid whose outer rows sit eW and eL inside the edges:
//   H1 and H2 near the ends of the edge B1–B4 (nW ≥ 1), H3 and H4 near the ends of B2–B3 (nW ≥ 2),
//   then the inner holes of the two edges along the length and of the two edges across the width.
//   With nW ≥ 2 that is 2·nW + 2·nL − 4 holes (an nL below 2 counting as 2), the grid's inside
//   left free; with nW = 1 only H1 and H2; with nW = 0 none.
//
// The plate body is the member's head body at the plate's head (the member draws it and keeps it
// with its own); the hole bodies are drillings of the member, owned by the plate.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/UngueltigerWert.h"
#include "model/trusses/BlechMultiPlane.h"
#include "values/Double.h"
#include "values/Int.h"

#include <exception>
#include <memory>

class CKopfplatte : public CBaseBearbeitung
{
    DECLARE_SERIAL(CKopfplatte)
public:
    // Version 2 put the edge distances first; version 1 had none.
    static constexpr WORD kVersion = 2;
    // The most holes a row takes, across the width and along the length alike.
    static constexpr int kMaxBohrungen = 100;
    // The section of "LetzteEingabe.ini" that remembers the last entries.
    static constexpr const char* kSektion = "Kopfplatte";

    // The form a project load makes: every value 0 and unset, no body, no holes.
    CKopfplatte();
    // The new plate at the head (5 the start, 6 the end) of the member: it joins the member and
    // the project store and opens its dialog, modeless.
    CKopfplatte(CBearbeitetesHolz* pHolz, int iKopf);
    // The twin for the other head of the other's member: it enters the store, replaces a head plate
    // already there and takes every value of the other but the head, with its state.
    explicit CKopfplatte(const CKopfplatte& andere);
    CKopfplatte& operator=(const CKopfplatte&) = delete;
    // A plate still on its member takes its holes out of the member's drillings and its body off
    // the member's head.
    ~CKopfplatte() override;

    // After the constructor: when its dialog did not open, the plate is discarded and the failure
    // thrown on, for the command that made it to tell.
    void WirfDialogFehler();

    // The first head plate of the member's machining list at the head, or null.
    static CKopfplatte* FindeKopfplatte(const CBearbeitetesHolz* pHolz, int iKopf);

    // The machining's part, version 2 (1 and 2 read): the edge distances (version 2), the head, the
    // hole diameter, the two switches, the hole counts along the length and across the width, the
    // axis distances along the length and across the width, thickness, length and width, the plate
    // body (null allowed) and the holes. Another version, and a reference of another class, are
    // refused.
    void Serialize(CArchive& ar) override;

    int GetKlassenNummer() const override { return 9; }
    void CreateValueMap() override;
    void RegisterWerte() override;
    // Fills the keyed values that are 0 and not entered from the last entries (a hole count beyond
    // kMaxBohrungen taken as that many, a negative size not taken), then shows the two pages.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;
    // A refused entry is told and not taken. A changed width or length moves the axis distance
    // across it to the plate's middle unless the user entered that distance; the member is then
    // built anew with the plate, as a preview.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK: unusable values keep the dialog open. Else the plate stays in the store, the keyed values
    // are remembered, the both-heads switch makes the twin, the member is built anew and the pick
    // starts again.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: a plate made for this dialog leaves its member and the store; a plate that was there
    // gets back the values it had when the dialog opened. The member is built anew.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // "Steel head plate".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // Builds plate and holes anew as the header describes, shortening the member first when asked.
    // TRUE in every case; a failure on the way leaves what was built up to there.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL IstKopfplatte() const override { return TRUE; }

    // The first value that makes no plate, or none: a negative size or count, more than
    // kMaxBohrungen holes in a row, and at OK a width, length or thickness not above zero. The
    // dialog's live check asks it of the value changed.
    SUngueltigerWert PruefeWert(UINT nValueId) const;
    SUngueltigerWert PruefeWerte() const;

    CBlechMultiPlane* GetBlech() const { return m_pBlech; }
    const CRefObjectArray<CBohrMultiPlane>& GetBohrungen() const { return m_Bohrungen; }

    // The head: 5 the start head, 6 the end head; not in the dialog.
    Int m_iKopf;
    Double m_dBohrungsdurchmesser;
    // Not 0: the other head gets the same plate on OK.
    Int m_iKopfplatteAnBeideKoepfe;
    // Not 0: the member is shortened by the plate's thickness.
    Int m_iUmPlattenstaerkeKuerzen;
    Int m_iAnzahlBohrungenZurLaenge;
    Int m_iAnzahlBohrungenZurBreite;
    // From the plate's edge on the member's lower side, along its length, to the member's axis.
    Double m_dAchsmassZurLaenge;
    // From the plate's edge on the member's −Y side, across its width, to the member's axis.
    Double m_dAchsmassZurBreite;
    Double m_dPlattenstaerke;
    // Along the member's Z direction.
    Double m_dPlattenlaenge;
    // Along the member's Y direction.
    Double m_dPlattenbreite;
    // How far the outer holes sit inside the edges along the length and across the width.
    Double m_dRandabstandBreite;
    Double m_dRandabstandLaenge;

private:
    // The values as the dialog opened on them, given back by a cancel; not stored.
    struct SWerte;
    // Takes the plate made for its dialog off its member and out of the store.
    void VerwirfNeuePlatte();
    // Takes the member's drillings and head link back from this plate's holes and body.
    void LoeseVomHolz(CBearbeitetesHolz& holz);
    // Builds the holes of the grid through the plate from its bottom corners.
    void BaueBohrungen(CBearbeitetesHolz& holz, const CPunkt (&b)[4], const CPunkt& w, const CPunkt& l,
                       const CPunkt& n);
    void FuelleAusLetzterEingabe();
    void SpeichereLetzteEingabe() const;

    CRefPointer<CBlechMultiPlane> m_pBlech;
    CRefObjectArray<CBohrMultiPlane> m_Bohrungen{1};
    // Set while the plate made for its dialog has not been confirmed.
    bool m_bNeuFuerDialog = false;
    std::unique_ptr<SWerte> m_pVorDialog;
    // What kept the constructor's dialog from opening.
    std::exception_ptr m_DialogFehler;
};
DECLARE_RUNTIME_CLASS_OF(CKopfplatte)

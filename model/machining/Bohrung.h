// CBohrung: the drilling, a regular series of equally spaced holes and further holes at distances of
// their own, all of one diameter and direction, through one or more members. A hole runs across the
// member's height (Richtung 0) or across its width, through it or to a depth the user entered, with
// a counterbore where the drill enters and where it leaves when the user entered their diameters.
// The holes are never cut out of the body: each becomes drill bodies that the drilling owns and
// enters in its member's drill-body list, which the member shows and the machine transfer reads.
// Holes are measured from the reference point, a corner of the first member's body that the user
// picked (it follows the nearest corner when the member changes) or a point another machining gave.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/UngueltigerWert.h"
#include "values/Double.h"
#include "values/Int.h"

#include <functional>
#include <initializer_list>
#include <vector>

class CBohrung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CBohrung)
public:
    // The counted values and counterbores need more than this.
    static constexpr double kMindestMass = 0.0001;
    // The diameter when the settings give none.
    static constexpr double kStandardDurchmesser = 0.014;

    // Every value 0 and unset, no reference point, no distances and no drill bodies.
    CBohrung() = default;
    // A drilling of one member from the point. nArt 0 is the user's: half the member's width across
    // and its dialog opens; any other kind is another machining's, of one hole of the settings'
    // diameter in direction nRichtung. With bConnect it enters the project store.
    CBohrung(CBearbeitetesHolz& holz, const CPunkt& punkt, int nArt, int nRichtung, bool bConnect);
    // The drilling of the members picked together, the first its first member; a null array is a
    // null reference, an empty one leaves the drilling empty. nArt 0 opens the dialog.
    CBohrung(const std::vector<CBearbeitetesHolz*>* pHoelzer, const CPunkt* pPunkt, int nArt, bool bConnect);
    // While the computation runs the drill bodies leave their members' lists.
    ~CBohrung() override;

    // The machining's part, then version 2 (1 and 2 read): the single distances, the depth and the
    // four counterbore values (version 2 only), then the reference point, kind, direction, start,
    // side distance, spacing, count, diameter and the drill bodies.
    void Serialize(CArchive& ar) override;

    void CreateValueMap() override;
    void RegisterWerte() override;
    // Two pages: every value, then the spacing alone, which paging turns into the single distances.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;
    // Every change redrills the first member; a new direction moves an axis the user never placed
    // to the new side's centre.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // The next and the previous single distance on page 1; back past the first returns to page 0.
    void OnNextPage() override;
    void OnPrevPage() override;
    // OK: every member gets its holes and the command starts again; a value no hole can be made of
    // is named in a notice and keeps the dialog open with nothing made.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: the holes leave the members and the drilling its members.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;

    // "Drill Hole  14,0 mm" (the cleat's text for a cleat's drilling).
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // Copies of the faces of every drill body.
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // The first member's deletion takes the drilling (or the double-tie bolt drilling that owns it).
    BOOL OnHolzMessage(int nNachricht, CBearbeitetesHolz* pHolz) override;
    // Renews the member's drill bodies; the body itself is never changed. FALSE on a failure.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    void Transformiere(const CAffineAbbildung* pAbbildung) override;
    // Whether the drilling is a cleat's bolt hole.
    virtual BOOL IstKnaggenBohrung() const { return FALSE; }

    // ---- The steps of an application ----
    // The holes of the first member; TRUE unless a step failed. Without a reference point the
    // drilling deletes itself.
    BOOL BohreErstesHolz(CBearbeitetesHolz& holz);
    // The first member's holes in space, where their lines run through the further member's box.
    BOOL BohreWeiteresHolz(CBearbeitetesHolz& holz);
    // Moves the reference point onto the nearest corner of the member's body.
    void FangeReferenzpunkt(const CBearbeitetesHolz& holz);
    // The member's axes, each turned to point from the reference point into the member.
    void GetRichtungen(const CBearbeitetesHolz& holz, CPunkt& rx, CPunkt& ry, CPunkt& rz) const;
    // Whether the point lies strictly between the member's end faces of its bounding box.
    static BOOL LiegtInnerhalb(const CBearbeitetesHolz& holz, const CPunkt& punkt);
    // The bodies of the hole from s to t: the hole (to the entered depth), then the counterbores
    // the user entered.
    void ErzeugeBohrung(CBearbeitetesHolz& holz, const CPunkt& s, const CPunkt& t);

    // The single distance shown on page 1, 0 on page 0; not stored.
    Int m_EinzelIndex;
    // 0 for a drilling the user placed, else the kind of machining that made it.
    Int m_Art;
    // 0: the holes run across the member's height; else across its width.
    Int m_Richtung;
    CRefPointer<CObjPunkt> m_pReferenzpunkt;
    CRefObjectArray<Double> m_Einzelabstaende{1};
    Double m_Anfang;
    Double m_Seitenabstand;
    Double m_Abstand;
    Int m_Anzahl;
    Double m_Durchmesser;
    Double m_Tiefe;
    Double m_SenkDurchmesserOben;
    Double m_SenkDurchmesserUnten;
    Double m_SenkTiefeOben;
    Double m_SenkTiefeUnten;
    CRefObjectArray<CBohrMultiPlane> m_Bohrkoerper{1};

protected:
    // The entry s and exit t of the hole at the position: across the member's bounding box along
    // the hole's axis, entering on the box's far side. FALSE when it lies beyond the member's ends.
    BOOL BohrStrecke(const CBearbeitetesHolz& holz, double dPosition, const CPunkt& rx, const CPunkt& ry,
                     const CPunkt& rz, CPunkt& s, CPunkt& t) const;
    // Every hole of the series from its last down, then the single holes one after another, as
    // the member places them.
    void FuerJedeBohrung(const CBearbeitetesHolz& holz,
                         const std::function<void(const CPunkt&, const CPunkt&)>& bohre) const;
    // Takes the drill body into the drilling and the member's list.
    void Uebernimm(CBearbeitetesHolz& holz, CBohrMultiPlane* pKoerper);
    // Takes the drilling's bodies out of the member's list and out of the drilling.
    virtual void EntferneKoerperAus(CBearbeitetesHolz& holz);
    // The end of the dialog by OK: every member gets its holes, the sheet forgets its current member
    // and the selection sets of the picks, and the command starts again.
    void BeendeDialog(std::initializer_list<UINT> selektionen, UINT nNeustart);
    // The end by Cancel: the sheet forgets as on OK; the holes leave the members and the drilling
    // leaves them.
    void VerwirfDialog(std::initializer_list<UINT> selektionen);
    // The first value of the dialog that can make no hole; none when every value can be used. The
    // live redrilling and OK both ask it.
    virtual SUngueltigerWert PruefeWerte() const;
    // The diameter, then the four counterbore values, as the drilling and the connection share them.
    SUngueltigerWert PruefeDurchmesserUndSenkungen() const;
    // The title of the dialog's window: "Drill Hole Nr. = 2" for the first single distance.
    void SetzeFensterTitel();
    // Redrills the first member and updates the views.
    void ZeigeAenderung();
    // The direction of p with length 1 (a null vector stays null).
    static CPunkt Einheit(CPunkt p);
    // The first of the settings' drilling diameters.
    static double StandardDurchmesser();
    // The diameter of the list texts: two blanks, millimetres with one decimal and a decimal comma,
    // " mm".
    static CString DurchmesserText(double dDurchmesser);

private:
    // The pick body last handed out, held for those who show it.
    mutable CRefPointer<CHolzMultiPlane> m_pWahlkoerper;
};
DECLARE_RUNTIME_CLASS_OF(CBohrung)

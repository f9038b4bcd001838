// CVerbindungsholz_edit: the connecting-timber editor of the free-timber sheet. A connecting timber is
// a free timber of the variant 653 that joins two members: it starts on the first member at a
// distance from the end its end code chose and runs to the second member at an angle to the first
// (model/members/VerbindungsholzGeometrie.h). The editor makes the free timber, its surface position
// and its member, shows a modeless dialog with the cross-section, the distance and the angle, builds
// the timber anew on every change and cuts its start at the first member and its end at the second.
// It reopens an existing connecting timber from the members and end codes the timber keeps.
//
// Ownership: the sheet keeps the editor while its dialog may be open (CBlattFreiesHolz); the editor
// is not stored. It owns the free timber's dialog values as the pattern's owner, so that the
// pattern hands its dialog's changes to it; the free timber, its position and the two cuts are in
// the project store and stay when the dialog is cancelled. The editor makes its two cuts once and
// keeps them: every later run moves the same cuts with the timber.
#pragma once

#include "core/RefPointer.h"
#include "model/positions/FreiesHolz.h"
#include "values/Double.h"
#include "values/Winkel.h"
#include "values/target/DialogTarget.h"

class CBlattFreiesHolz;
class CFlaechenPosition;
class CHolz;
class CSchnittBearbeitung;

class CVerbindungsholz_edit : public CDialogTarget, public CVerbindungsholzEditor
{
public:
    // A new connecting timber from the first member with its end code to the second with its end
    // code, on the sheet, of the width and thickness the sheet gives new free timbers.
    CVerbindungsholz_edit(CBlattFreiesHolz& blatt, CHolz& erstes, int nEnde1, CHolz& zweites, int nEnde2);
    // The connecting timber of the member edited again: its members highlighted and its values read
    // back from its points.
    CVerbindungsholz_edit(CBlattFreiesHolz& blatt, CHolz& verbindungsholz);
    ~CVerbindungsholz_edit() override;

    int GetTyp() const { return 5; }
    // Whether both members are known, so that the dialog can open; the holder opens it once it
    // holds the editor.
    bool IstBereit() const { return m_pHolz1 && m_pHolz2 && m_pVerbindungsholz; }
    void CreateValueMap() override;
    // The distance and the angle.
    void RegisterWerte() override;
    // Any change, the timber's own or the distance and angle: the timber is built anew.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK builds the timber and leaves the picks.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel keeps the timber as it stands and leaves the picks.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // The cross-section from the material database (44561).
    int OnDialogButton(UINT nCommandId) override;

    // The dialog of the cross-section, its sizes, the distance, the angle and the further kind; the
    // timber is built after it opens.
    virtual void ZeigeDialog(BOOL bModal, UINT nCBID, void* uData);
    // The end points from the members, the timber's frame and points from them, its position and
    // member, the two cuts. Ends that fall on one point leave the timber as it was.
    void Berechne();
    // The connecting timber's pattern, made when missing.
    CFreiesHolz& GetVerbindungsholz();
    CFlaechenPosition* GetPosition() const { return m_pVerbindungsPosition; }
    CHolz* GetHolz1() const { return m_pHolz1; }
    CHolz* GetHolz2() const { return m_pHolz2; }
    int GetEnde1() const { return m_nEnde1; }
    int GetEnde2() const { return m_nEnde2; }
    // The sheet goes: the editor no longer reaches it.
    void LoeseVomBlatt() { m_pBlatt = nullptr; }

    Double m_VerbindungsAbstand;
    Winkel m_VerbindungsWinkel;

private:
    // The sheet's picks removed, both members no longer highlighted, the sheet drawn anew.
    void AbschlussAufraeumen();
    // The distance and angle from the stored points of the timber.
    void WerteAusGeometrie();
    // The member's cuts at the two members, as this editor or an earlier one made them.
    void FindeSchnitte(CHolz& holz);
    // The start cut at the first member and the end cut at the second, made once.
    void Schneide(CHolz& holz);
    void Neuzeichnen();

    CBlattFreiesHolz* m_pBlatt;
    int m_nEnde1 = 0;
    int m_nEnde2 = 0;
    CPtr<CHolz> m_pHolz1;
    CPtr<CHolz> m_pHolz2;
    CRefPointer<CFreiesHolz> m_pVerbindungsholz;
    CRefPointer<CFlaechenPosition> m_pVerbindungsPosition;
    CRefPointer<CSchnittBearbeitung> m_pSchnitt1;
    CRefPointer<CSchnittBearbeitung> m_pSchnitt2;
};

// The ground-plan input sheet. Until it draws and picks its ground plans it edits the current side
// of the current ground plan of the roof-ground storey through the side's dialog, and the
// following planes above that side through theirs. In the top view "Edit current building side"
// opens the side's dialog (a storey without sides starts a new ground plan with a first side), the
// side commands step round the ground plan, and a side the dialog made and the user refused is
// handed over and deleted. "Edit next plane" switches to the side view of the current side, whose
// menu appends, steps through, edits and deletes its following planes; a following plane never
// confirmed is deleted when its dialog is cancelled. Every command first ends an open dialog as
// its OK does, and stops when the dialog refuses to close.
#pragma once

#include "model/groundplan/Wand.h"
#include "sheets/ArbeitsBlatt.h"

class CDachflaechenDialogTyp;
class CHausGrund;
class CKonstruktionsDachflaechenDialogTyp;

class CBlattGrundeingabe : public CArbeitsBlatt
{
    DECLARE_DYNCREATE(CBlattGrundeingabe)
public:
    // The views: the profile, from above (ground plans and sides), along the current side.
    static constexpr int kProfilAnsicht = 0;
    static constexpr int kDraufsicht = 1;
    static constexpr int kSeitenAnsicht = 2;

    CBlattGrundeingabe();

    // The side that the next "delete handed-over side" removes.
    void UebergibSeite(CWand* pSeite) { m_pUebergebeneSeite = pSeite; }

    void OnInitialUpdate() override;
    void SetAnsicht(int nAnsicht) override;

protected:
    void OnSeiteBearbeiten();
    void OnNaechsteSeite();
    void OnVorigeSeite();
    void OnSeiteLoeschen();
    void OnNeueSeiteVon();
    void OnSeitenAnsicht();
    void OnZurDraufsicht();
    void OnNeueFolgeflaeche();
    void OnFolgeflaecheBearbeiten();
    void OnNaechsteFolgeflaeche();
    void OnVorigeFolgeflaeche();
    void OnFolgeflaecheLoeschen();
    void OnUpdateSeitenBefehl(CCmdUI* pCmdUI);
    void OnUpdateFolgeflaechenBefehl(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The current ground plan of the roof-ground storey, a new one when the storey has none with
    // sides; null without a project.
    CHausGrund* GetHausGrund(BOOL bNeu);
    // The current side of the current ground plan; null without one.
    CKonstruktionsDachflaechenDialogTyp* GetAktuelleSeite();
    // Its current following plane; null without one.
    CDachflaechenDialogTyp* GetAktuelleFolgeflaeche();
    // After the step (none: the current one stays) the current side's current following plane
    // opens its dialog.
    void ZeigeFolgeflaeche(CDachflaechenDialogTyp* (CKonstruktionsDachflaechenDialogTyp::*pSchritt)());
    // The current ground plan when it has sides, once an open dialog ended as its OK does; null
    // when the dialog refuses to close or there is none.
    CHausGrund* HausGrundMitSeiten();
    // After the step the ground plan's current side opens its dialog.
    void ZeigeSeite(CHausGrund& hausGrund, int (CHausGrund::*pSchritt)());
    // Appends a side of length 0 to the ground plan, makes it current and opens its dialog.
    static void NeueSeite(CHausGrund& hausGrund);
    // An open generated dialog ends as its OK does: false when it refuses and stays open.
    static bool VorBefehl();
    // The frame menu of the view and the title of the sheet's frame.
    void ZeigeMenue();
    void Neuaufbau();

    CPtr<CWand> m_pUebergebeneSeite;
};

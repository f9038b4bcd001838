/*
 * Routes the commands of the ground-plan and following-plane menus to the dialogs of the model
 * objects, holding no copy of the model itself. Each handler looks up afresh the roof-ground
 * storey's current ground plan, from there its current side, and from there that side's current
 * following plane. Handlers that step or open a dialog first pass through VorBefehl, so that
 * values still being typed reach the model before anything is looked up. SetAnsicht is the one
 * place where the view changes: it applies the side on the way back to the top view, swaps menu
 * and title, and rebuilds the drawing.
 */
#include "app/views/BlattGrundeingabe.h"

#include "app/shell/BlattFrame.h"
#include "dialogs/generated/GenericDialog.h"
#include "geometry/NumberFunctions.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "platform/ui/CmdTarget.h"
#include "sprache/common/ids/CommandIds.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_DYNCREATE(CBlattGrundeingabe, CArbeitsBlatt)

BEGIN_MESSAGE_MAP(CBlattGrundeingabe, CArbeitsBlatt)
ON_COMMAND(ID_GRUND_SEITE_BEARBEITEN, &CBlattGrundeingabe::OnSeiteBearbeiten)
ON_COMMAND(ID_GRUND_NAECHSTE_SEITE, &CBlattGrundeingabe::OnNaechsteSeite)
ON_COMMAND(ID_GRUND_VORIGE_SEITE, &CBlattGrundeingabe::OnVorigeSeite)
ON_COMMAND(ID_GRUND_SEITE_LOESCHEN, &CBlattGrundeingabe::OnSeiteLoeschen)
ON_COMMAND(ID_GRUND_NEUE_SEITE_VON, &CBlattGrundeingabe::OnNeueSeiteVon)
ON_COMMAND(ID_GRUND_SEITENANSICHT, &CBlattGrundeingabe::OnSeitenAnsicht)
ON_COMMAND(ID_FOLGE_ZURUECK, &CBlattGrundeingabe::OnZurDraufsicht)
ON_COMMAND(ID_FOLGE_NEU, &CBlattGrundeingabe::OnNeueFolgeflaeche)
ON_COMMAND(ID_FOLGE_BEARBEITEN, &CBlattGrundeingabe::OnFolgeflaecheBearbeiten)
ON_COMMAND(ID_FOLGE_NAECHSTE, &CBlattGrundeingabe::OnNaechsteFolgeflaeche)
ON_COMMAND(ID_FOLGE_VORIGE, &CBlattGrundeingabe::OnVorigeFolgeflaeche)
ON_COMMAND(ID_FOLGE_LOESCHEN, &CBlattGrundeingabe::OnFolgeflaecheLoeschen)
ON_UPDATE_COMMAND_UI(ID_GRUND_NAECHSTE_SEITE, &CBlattGrundeingabe::OnUpdateSeitenBefehl)
ON_UPDATE_COMMAND_UI(ID_GRUND_VORIGE_SEITE, &CBlattGrundeingabe::OnUpdateSeitenBefehl)
ON_UPDATE_COMMAND_UI(ID_GRUND_NEUE_SEITE_VON, &CBlattGrundeingabe::OnUpdateSeitenBefehl)
ON_UPDATE_COMMAND_UI(ID_GRUND_SEITENANSICHT, &CBlattGrundeingabe::OnUpdateSeitenBefehl)
ON_UPDATE_COMMAND_UI(ID_FOLGE_ZURUECK, &CBlattGrundeingabe::OnUpdateSeitenBefehl)
ON_UPDATE_COMMAND_UI(ID_FOLGE_NEU, &CBlattGrundeingabe::OnUpdateFolgeflaechenBefehl)
ON_UPDATE_COMMAND_UI(ID_FOLGE_BEARBEITEN, &CBlattGrundeingabe::OnUpdateFolgeflaechenBefehl)
ON_UPDATE_COMMAND_UI(ID_FOLGE_NAECHSTE, &CBlattGrundeingabe::OnUpdateFolgeflaechenBefehl)
ON_UPDATE_COMMAND_UI(ID_FOLGE_VORIGE, &CBlattGrundeingabe::OnUpdateFolgeflaechenBefehl)
ON_UPDATE_COMMAND_UI(ID_FOLGE_LOESCHEN, &CBlattGrundeingabe::OnUpdateFolgeflaechenBefehl)
END_MESSAGE_MAP()

namespace
{
// The frame titles of the views: "Ground Plan Input: Profile view", "... View from above",
// "... Side view".
constexpr UINT kTitel[] = {IDS_GRUND_TITEL_PROFIL, IDS_GRUND_TITEL_DRAUFSICHT, IDS_GRUND_TITEL_SEITENANSICHT};
// The callback id with which a side is applied when the side view is left.
constexpr UINT kSeitenAnsichtVerlassen = 4;

// A side that carries a roof of its own: not linked to another side's roof and no gable.
bool HatEigeneFlaeche(const CKonstruktionsDachflaechenDialogTyp& seite)
{
    // All four conditions must hold. A side just appended has length 0 and fails the first one.
    // The pitch is in radians, so kPi / 2 is a vertical plane, refused just as a gable is. For
    // example length 8.0, VMT value 0 and pitch 0.7 pass, while the same side with VMT value 2
    // does not.
    return !IsZero(seite.GetLaenge()) && seite.GetVMTWert() <= 0 &&
           seite.GetDachart() != CKonstruktionsDachflaechenDialogTyp::kGiebel &&
           seite.GetNeigung() != kPi / 2;
}
} // namespace

CBlattGrundeingabe::CBlattGrundeingabe()
{
    // The base version is named on purpose: the override below would already ask for the frame's
    // menu and rebuild the drawing, and in the constructor there is no window yet.
    CArbeitsBlatt::SetAnsicht(kDraufsicht);
}

void CBlattGrundeingabe::OnInitialUpdate()
{
    CArbeitsBlatt::OnInitialUpdate();
    // The constructor set the view without a menu, so the menu and title for it are put up here,
    // once the frame exists.
    ZeigeMenue();
}

// Returns true when nothing was open or the dialog has closed. The dialog comes from the
// application-wide dialog environment, not from this sheet, so a dialog opened elsewhere is ended
// too.
bool CBlattGrundeingabe::VorBefehl()
{
    auto* pDialog = dynamic_cast<CGenericDialog*>(CDialogUmgebung::Get().GetGenericDialog());
    if (!pDialog)
        return true;
    pDialog->EndeWieOk();
    // The answer comes from the environment and not from pDialog, which may no longer exist after
    // it ended. A dialog still registered there has refused, and the caller must leave the model
    // as it is.
    return CDialogUmgebung::Get().GetGenericDialog() == nullptr;
}

void CBlattGrundeingabe::SetAnsicht(int nAnsicht)
{
    // The old view is read before the base class overwrites it; both the applying of the side and
    // the menu change depend on the comparison.
    const int nAlt = GetAnsicht();
    // Only the step from the side view to the top view applies the side. The open dialog is ended
    // first, so that a following plane's last input is already in the side when EndData runs.
    if (nAlt == kSeitenAnsicht && nAnsicht == kDraufsicht)
    {
        // Leaving the side view applies the side with its following planes.
        VorBefehl();
        if (CKonstruktionsDachflaechenDialogTyp* pSeite = GetAktuelleSeite())
            pSeite->EndData(kSeitenAnsichtVerlassen, nullptr);
    }
    CArbeitsBlatt::SetAnsicht(nAnsicht);
    if (nAnsicht != nAlt)
        ZeigeMenue();
    // The rebuild also runs when the view stays the same, while the menu is only exchanged on a
    // real change.
    Neuaufbau();
}

void CBlattGrundeingabe::ZeigeMenue()
{
    auto* pFrame = dynamic_cast<CBlattFrame*>(GetParentFrame());
    if (!pFrame)
        return;
    const int nAnsicht = GetAnsicht();
    // The profile and the top view share one menu; the side view alone has the menu of the
    // following planes.
    pFrame->CreateDynaMenu(nAnsicht == kSeitenAnsicht ? IDR_FOLGEFLAECHEN_MENU : IDR_GRUNDEINGABE_MENU);
    // The view number is used directly as the index into kTitel, so the order of that array must
    // follow the view constants: view 1 takes kTitel[1], the view from above. The range check
    // keeps any other view number out of the array.
    if (nAnsicht >= kProfilAnsicht && nAnsicht <= kSeitenAnsicht)
        pFrame->SetWindowText(LoadLanguageString(kTitel[nAnsicht]));
}

void CBlattGrundeingabe::Neuaufbau()
{
    Aktualisiere(kHinweisNeuAufbau);
}

// Tries the sheet's current index first and falls back to ground plan 1, leaving the stored index
// unchanged. Ground plans count from 1. With bNeu FALSE the result may be a ground plan without
// sides, so callers that need sides must check the count.
CHausGrund* CBlattGrundeingabe::GetHausGrund(BOOL bNeu)
{
    CBauvorhaben* pProjekt = GetBauvorhaben();
    CGeschoss* pGeschoss = pProjekt ? pProjekt->GetDachgrundGeschoss() : nullptr;
    if (!pGeschoss)
        return nullptr;
    CHausGrund* pHausGrund = pGeschoss->GetHausGrund(GetAktuellerHausGrundIndex());
    if (!pHausGrund)
        pHausGrund = pGeschoss->GetHausGrund(1);
    if ((!pHausGrund || pHausGrund->GetAnzahlHausseiten() == 0) && bNeu)
    {
        // The new ground plan is taken to be the last of the storey, so the count is its index:
        // after two existing ones it is number 3, and the sheet's index becomes 3.
        pHausGrund = pGeschoss->NeuerHausGrund();
        if (pHausGrund)
            SetAktuellerHausGrundIndex(pGeschoss->GetAnzahlHausGruende());
    }
    return pHausGrund;
}

CKonstruktionsDachflaechenDialogTyp* CBlattGrundeingabe::GetAktuelleSeite()
{
    // Passing FALSE matters: this lookup also runs from the menu updates, and merely opening a
    // menu must not create a ground plan.
    CHausGrund* pHausGrund = GetHausGrund(FALSE);
    return pHausGrund ? pHausGrund->GetAktuellenDachflaechenTyp() : nullptr;
}

CDachflaechenDialogTyp* CBlattGrundeingabe::GetAktuelleFolgeflaeche()
{
    CKonstruktionsDachflaechenDialogTyp* pSeite = GetAktuelleSeite();
    return pSeite ? pSeite->GetFolgeflaeche(pSeite->GetAktFolgeflaeche()) : nullptr;
}

void CBlattGrundeingabe::NeueSeite(CHausGrund& hausGrund)
{
    // A new side, which its dialog deletes again when refused.
    const CRefPointer<CKonstruktionsDachflaechenDialogTyp> pSeite(new CKonstruktionsDachflaechenDialogTyp);
    hausGrund.AnhaengenHausseite(pSeite, FALSE);
    // Sides count from 1, so the count is the number of the side just appended. It has to be
    // current before its dialog opens, because the other commands reach a side only through the
    // current one.
    hausGrund.SetAktuelleHausseite(hausGrund.GetAnzahlHausseiten());
    pSeite->ZeigeDialog();
}

// ----- Ground plans and house sides

void CBlattGrundeingabe::OnSeiteBearbeiten()
{
    if (!VorBefehl())
        return;
    // The one call that may create a ground plan; a new one has no sides and so gets its first
    // side below.
    CHausGrund* pHausGrund = GetHausGrund(TRUE);
    if (!pHausGrund)
        return;
    if (pHausGrund->GetAnzahlHausseiten() == 0)
        NeueSeite(*pHausGrund);
    else if (CKonstruktionsDachflaechenDialogTyp* pSeite = pHausGrund->GetAktuellenDachflaechenTyp())
        pSeite->ZeigeDialog();
}

CHausGrund* CBlattGrundeingabe::HausGrundMitSeiten()
{
    // The open dialog ends before the lookup, since ending it can change the sides or their
    // number.
    if (!VorBefehl())
        return nullptr;
    CHausGrund* pHausGrund = GetHausGrund(FALSE);
    return pHausGrund && pHausGrund->GetAnzahlHausseiten() > 0 ? pHausGrund : nullptr;
}

// The current side is read again after the step, and the drawing is rebuilt in between, so the
// dialog opens over a sheet that already shows the new side.
void CBlattGrundeingabe::ZeigeSeite(CHausGrund& hausGrund, int (CHausGrund::*pSchritt)())
{
    (hausGrund.*pSchritt)();
    Neuaufbau();
    if (CKonstruktionsDachflaechenDialogTyp* pSeite = hausGrund.GetAktuellenDachflaechenTyp())
        pSeite->ZeigeDialog();
}

void CBlattGrundeingabe::OnNaechsteSeite()
{
    if (CHausGrund* pHausGrund = HausGrundMitSeiten())
        ZeigeSeite(*pHausGrund, &CHausGrund::NaechsteHausseite);
}

void CBlattGrundeingabe::OnVorigeSeite()
{
    if (CHausGrund* pHausGrund = HausGrundMitSeiten())
        ZeigeSeite(*pHausGrund, &CHausGrund::VorherigeHausseite);
}

void CBlattGrundeingabe::OnSeiteLoeschen()
{
    // The handed-over pointer is taken and cleared at once: a second command without a new
    // hand-over finds null and removes nothing.
    CWand* pSeite = m_pUebergebeneSeite;
    m_pUebergebeneSeite = nullptr;
    // The storey is found through the side's own ground plan, not the sheet's current one, so the
    // right side goes even if the current ground plan has changed meanwhile.
    CHausGrund* pHausGrund = pSeite ? pSeite->GetHausGrund() : nullptr;
    CGeschoss* pGeschoss = pHausGrund ? pHausGrund->GetGeschoss() : nullptr;
    if (pGeschoss)
        pGeschoss->RemoveHausseite(pSeite);
    Invalidate();
}

void CBlattGrundeingabe::OnNeueSeiteVon()
{
    CHausGrund* pHausGrund = HausGrundMitSeiten();
    if (!pHausGrund)
        return;
    // Past the last side of a ground plan still open a new side follows; otherwise the next side,
    // the first after the last of a closed one.
    if (pHausGrund->GetAktuelleHausseiteNr() == pHausGrund->GetAnzahlHausseiten() &&
        pHausGrund->IsUngueltig())
    {
        Neuaufbau();
        NeueSeite(*pHausGrund);
    }
    else
        ZeigeSeite(*pHausGrund, &CHausGrund::NaechsteHausseite);
}

void CBlattGrundeingabe::OnUpdateSeitenBefehl(CCmdUI* pCmdUI)
{
    CHausGrund* pHausGrund = GetHausGrund(FALSE);
    const int nSeiten = pHausGrund ? pHausGrund->GetAnzahlHausseiten() : 0;
    const CKonstruktionsDachflaechenDialogTyp* pSeite = GetAktuelleSeite();
    BOOL bAn = FALSE;
    switch (pCmdUI->m_nID)
    {
    case ID_GRUND_NAECHSTE_SEITE:
    case ID_GRUND_VORIGE_SEITE:
        // With a single side, stepping would only come back to it.
        bAn = nSeiten >= 2;
        break;
    case ID_GRUND_NEUE_SEITE_VON:
        // A side of length 0 has not been entered yet, so nothing can follow it.
        bAn = pSeite && !IsZero(pSeite->GetLaenge());
        break;
    case ID_GRUND_SEITENANSICHT:
        bAn = pSeite && HatEigeneFlaeche(*pSeite);
        break;
    default:
        bAn = TRUE;
        break;
    }
    pCmdUI->Enable(bAn);
}

// ----- The side view and its following planes

void CBlattGrundeingabe::OnSeitenAnsicht()
{
    if (!GetHausGrund(FALSE))
        return;
    // Ends the side's dialog first, so that the side view is built from the values just entered.
    VorBefehl();
    SetAnsicht(kSeitenAnsicht);
}

void CBlattGrundeingabe::OnZurDraufsicht()
{
    VorBefehl();
    SetAnsicht(kDraufsicht);
}

void CBlattGrundeingabe::OnNeueFolgeflaeche()
{
    if (!VorBefehl())
        return;
    CKonstruktionsDachflaechenDialogTyp* pSeite = GetAktuelleSeite();
    if (!pSeite || !HatEigeneFlaeche(*pSeite))
        return;
    // The new plane is not taken from the call but read back as the side's current one, so this
    // relies on NeueFolgeflaeche making it current.
    pSeite->NeueFolgeflaeche();
    Neuaufbau();
    if (CDachflaechenDialogTyp* pEbene = GetAktuelleFolgeflaeche())
        pEbene->ZeigeDialog();
}

void CBlattGrundeingabe::ZeigeFolgeflaeche(
    CDachflaechenDialogTyp* (CKonstruktionsDachflaechenDialogTyp::*pSchritt)())
{
    if (!VorBefehl())
        return;
    CKonstruktionsDachflaechenDialogTyp* pSeite = GetAktuelleSeite();
    if (!pSeite)
        return;
    // A null step means the current plane itself; a step that yields no plane opens no dialog.
    if (CDachflaechenDialogTyp* pEbene =
            pSchritt ? (pSeite->*pSchritt)() : pSeite->GetFolgeflaeche(pSeite->GetAktFolgeflaeche()))
        pEbene->ZeigeDialog();
}

void CBlattGrundeingabe::OnFolgeflaecheBearbeiten()
{
    ZeigeFolgeflaeche(nullptr);
}

void CBlattGrundeingabe::OnNaechsteFolgeflaeche()
{
    ZeigeFolgeflaeche(&CKonstruktionsDachflaechenDialogTyp::NaechsteFolgeflaeche);
}

void CBlattGrundeingabe::OnVorigeFolgeflaeche()
{
    ZeigeFolgeflaeche(&CKonstruktionsDachflaechenDialogTyp::VorigeFolgeflaeche);
}

void CBlattGrundeingabe::OnFolgeflaecheLoeschen()
{
    if (!VorBefehl())
        return;
    if (CKonstruktionsDachflaechenDialogTyp* pSeite = GetAktuelleSeite())
        pSeite->LoescheFolgeflaeche(pSeite->GetAktFolgeflaeche());
    Neuaufbau();
}

// With 3 following planes and number 2 current, both steps are enabled; at 3 the next one is off,
// at 1 the previous one. Without planes the count is 0 and only appending can be enabled, provided
// that the side has a roof of its own.
void CBlattGrundeingabe::OnUpdateFolgeflaechenBefehl(CCmdUI* pCmdUI)
{
    const CKonstruktionsDachflaechenDialogTyp* pSeite = GetAktuelleSeite();
    const int nAnzahl = pSeite ? pSeite->GetFolgeflaechenAnzahl() : 0;
    const int nAktuell = pSeite ? pSeite->GetAktFolgeflaeche() : 0;
    BOOL bAn = FALSE;
    switch (pCmdUI->m_nID)
    {
    case ID_FOLGE_NEU:
        bAn = pSeite && HatEigeneFlaeche(*pSeite);
        break;
    case ID_FOLGE_NAECHSTE:
        bAn = nAktuell < nAnzahl;
        break;
    case ID_FOLGE_VORIGE:
        bAn = nAktuell > 1;
        break;
    default:
        bAn = nAnzahl > 0;
        break;
    }
    pCmdUI->Enable(bAn);
}

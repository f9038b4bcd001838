#include "app/views/Blaetter.h"

#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

BEGIN_MESSAGE_MAP(CBlattGrundeingabe, CArbeitsBlatt)
ON_COMMAND(CBlattGrundeingabe::kBefehlSeiteBearbeiten, &CBlattGrundeingabe::OnSeiteBearbeiten)
ON_COMMAND(CBlattGrundeingabe::kBefehlVorigeSeite, &CBlattGrundeingabe::OnVorigeSeite)
ON_COMMAND(CBlattGrundeingabe::kBefehlSeiteLoeschen, &CBlattGrundeingabe::OnSeiteLoeschen)
END_MESSAGE_MAP()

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
        pHausGrund = pGeschoss->NeuerHausGrund();
        if (pHausGrund)
            SetAktuellerHausGrundIndex(pGeschoss->GetAnzahlHausGruende());
    }
    return pHausGrund;
}

void CBlattGrundeingabe::OnSeiteBearbeiten()
{
    CHausGrund* pHausGrund = GetHausGrund(TRUE);
    if (!pHausGrund)
        return;
    if (pHausGrund->GetAnzahlHausseiten() == 0)
    {
        // The first side of the new ground plan, which the dialog deletes again when refused.
        const CRefPointer<CKonstruktionsDachflaechenDialogTyp> pSeite(
            new CKonstruktionsDachflaechenDialogTyp);
        pHausGrund->AnhaengenHausseite(pSeite, FALSE);
        pHausGrund->SetAktuelleHausseite(1);
    }
    if (CKonstruktionsDachflaechenDialogTyp* pSeite = pHausGrund->GetAktuellenDachflaechenTyp())
        pSeite->ZeigeDialog();
}

void CBlattGrundeingabe::OnVorigeSeite()
{
    CHausGrund* pHausGrund = GetHausGrund(FALSE);
    if (!pHausGrund || pHausGrund->GetAnzahlHausseiten() == 0)
        return;
    pHausGrund->VorherigeHausseite();
    if (CKonstruktionsDachflaechenDialogTyp* pSeite = pHausGrund->GetAktuellenDachflaechenTyp())
        pSeite->ZeigeDialog();
}

void CBlattGrundeingabe::OnSeiteLoeschen()
{
    CWand* pSeite = m_pUebergebeneSeite;
    m_pUebergebeneSeite = nullptr;
    CHausGrund* pHausGrund = pSeite ? pSeite->GetHausGrund() : nullptr;
    CGeschoss* pGeschoss = pHausGrund ? pHausGrund->GetGeschoss() : nullptr;
    if (pGeschoss)
        pGeschoss->RemoveHausseite(pSeite);
    Invalidate();
}

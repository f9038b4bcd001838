/*
 * Answers a carrier plane's questions mostly by narrowing the base-class object it is handed and
 * reading one value from the derived class. Where the cast fails, a fixed answer stands in.
 * Nothing is stored between calls: settings, computation and main window are asked anew each time.
 */
#include "app/shell/ProgrammTraegerFlaechenDienste.h"

#include "app/shell/MainFrame.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Wand.h"
#include "model/openings/FachwerkKennung.h"
#include "model/openings/Gaupe.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/settings/GlobalSettings.h"

double CProgrammTraegerFlaechenDienste::GetMinLochInhalt(BOOL bBalkenlage) const
{
    return bBalkenlage ? m_Settings.m_AbzugsflaecheBoden : m_Settings.m_Grundeinstellung_1;
}

// dWinkel is written only together with TRUE. On a plane without a beam division the caller's
// variable keeps its old value, so the result has to be tested before the angle is used.
BOOL CProgrammTraegerFlaechenDienste::GetBalkenWinkel(const CTraegerFlaeche& flaeche, double& dWinkel) const
{
    const CBalkenTeilung* pTeilung = flaeche.GetBalkenTeilung();
    if (!pTeilung)
        return FALSE;
    dWinkel = pTeilung->GetBalkenWinkel();
    return TRUE;
}

int CProgrammTraegerFlaechenDienste::GetDefinitionsTyp(const CBesitzerWand& definition) const
{
    const auto* pDefinition = dynamic_cast<const CDachflaechenDialogTyp*>(&definition);
    return pDefinition ? pDefinition->GetArt() : -1;
}

int CProgrammTraegerFlaechenDienste::GetSeitenCode(const CBesitzerWand& definition) const
{
    const auto* pDefinition = dynamic_cast<const CDachflaechenDialogTyp*>(&definition);
    return pDefinition ? pDefinition->GetSeitenIndex() : 0;
}

CBesitzerWand* CProgrammTraegerFlaechenDienste::GetFachwerkWand(const CKennungsObject& fachwerk) const
{
    const auto* pKennung = dynamic_cast<const CFachwerkKennung*>(&fachwerk);
    // Two casts must hold: the identity has to be a CFachwerkKennung and its side a CWand. A
    // dynamic_cast of a null pointer gives null, so an identity without a side needs no test of
    // its own.
    return pKennung ? dynamic_cast<CWand*>(pKennung->GetSeite()) : nullptr;
}

BOOL CProgrammTraegerFlaechenDienste::IsGaupenFachwerk(const CGaupe& gaupe) const
{
    return gaupe.m_Holzrahmen.m_Value != 0;
}

int CProgrammTraegerFlaechenDienste::GetGaupenArt(const CGaupe& gaupe) const
{
    return gaupe.m_Art.m_Value;
}

CTraegerFlaeche* CProgrammTraegerFlaechenDienste::GetGaupenDachFlaeche(const CGaupe& gaupe) const
{
    return gaupe.GetDachTraegerFlaeche();
}

CGeschoss* CProgrammTraegerFlaechenDienste::GetAktuellesGeschoss() const
{
    // Goes through the installed phases, so carrier planes and the computation work on the same
    // storey.
    return CBerechnungsPhasen::Get().GetAktuellesGeschoss();
}

BOOL CProgrammTraegerFlaechenDienste::IsRichtungUngedreht() const
{
    const auto* pFrame = dynamic_cast<const CMainFrame*>(AfxGetMainWnd());
    return pFrame && pFrame->IsWallViewTurned();
}

void CProgrammTraegerFlaechenDienste::MeldeDachflaecheGeaendert(CTraegerFlaeche& flaeche) const
{
    MeldeTraegerFlaecheGeaendert(&flaeche);
}

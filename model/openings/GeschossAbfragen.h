// Questions about the roof-plane definitions and dormers of the current storey (the document's
// roof-ground storey) and about the carrier planes of an owner. They hold no state; without a
// project, storey or carrier body they answer empty.
#pragma once

#include "core/FeldPtr.h"
#include "core/RefObjectArray.h"
#include "platform/base/Array.h"

#include <functional>

class CDachflaechenDialogTyp;
class CGaupe;
class CGeschoss;
class CHausGrund;
class CKennungsObject;
class CKonstruktionsDachflaechenDialogTyp;
class CTraegerFlaeche;

// Empties the array and appends every dormer of the current storey: ground plans in their order,
// within each its sides from 1, within each side's definition its dormers from 1. The count.
int GetAlleGaupen(CRefObjectArray<CGaupe>& gaupen);
// The dormer's place (from 1) in that order; 0 when it is not there.
int GetGaupenNummer(const CGaupe* pGaupe);
// The storey-wide number of a definition: the sides of the ground plans before its own, plus its
// side number (CDachflaechenDialogTyp::GetLaufendeNummer); 0 when it cannot be told.
int GetDachflaechenNummer(CDachflaechenDialogTyp* pDefinition);
// The carrier plane of the definition on that side (from 1), or null without a definition.
CTraegerFlaeche* GetHausseitenTraegerFlaeche(CHausGrund* pHausGrund, int nSeite);
// Appends every definition of the current storey linked to the definition's side; the array's size.
int SammleVerbundeneDachflaechen(CArray<CDachflaechenDialogTyp*>& verbundene,
                                 CKonstruktionsDachflaechenDialogTyp* pDefinition);
// The carrier planes of the building's carrier body that belong to the owner, sorted by rising
// mean height ((lowest + highest corner) / 2) by exchange; the count, 0 without a carrier body.
int SortiereTraegerFlaechenNachHoehe(Feld_Ptr<CTraegerFlaeche>& flaechen, const CKennungsObject* pBesitzer);
// Every roof-plane definition of the storey that carries roof layers: each ground plan's sides in
// order, each side with its sprockets, its following planes and the roof planes of its dormers
// (sides 4, 2, 1; a curved dormer's roof carries none).
void FuerJedeSchichtDefinition(const CGeschoss& geschoss,
                               const std::function<void(CDachflaechenDialogTyp&)>& f);

// The cascade removal: the one way objects with dependants leave the project. Each function holds
// its object while it works, unhooks it from everything that still refers to it, deletes what
// depends on it and takes it out of the store last. A step that fails does not stop the others:
// what was deleted stays deleted, and the failure is told with the building computation's
// failures, so that a half-deleted structure never goes unreported.
#pragma once

#include "platform/base/Types.h"

class CAuswechslung;
class CBaseBearbeitung;
class CBasePosition;
class CFachwerkLage;
class CGaupe;
class CGefach;
class CHolz;
class CKennungsObject;
class CStrebenBock;
class CTeilung;

// A division with its positions.
void LoescheTeilung(CTeilung* pTeilung);
// A position with its members and dependants.
void LoeschePosition(CBasePosition* pPosition);
// The dependants of a member; the caller removes the member itself.
void LoescheHolz(CHolz* pHolz);
// A machining and the machinings that depend on it; while the computation is off it stays in the
// store unless bImmer.
void LoescheBearbeitung(CBaseBearbeitung* pBearbeitung, BOOL bImmer = FALSE);
// An opening with its positions.
void LoescheAuswechslung(CAuswechslung* pAuswechslung);
// The dependants of a dormer, the members it placed among them; the caller removes the dormer.
void LoescheGaupe(CGaupe* pGaupe);
// A strut trestle with its division and positions.
void LoescheStrebenBock(CStrebenBock* pBock);
// A framing layer with its positions.
void LoescheFachwerkLage(CFachwerkLage* pLage);
// A framing bay with its positions.
void LoescheGefach(CGefach* pGefach);
// Everything lying on the carrier planes whose identity object is pObjekt, with bMitTeilungen its
// divisions too; then the object's identity loses its planes.
void LoescheAbhaengige(CKennungsObject* pObjekt, BOOL bMitTeilungen);
// Every dependent object of the project, as its contents are discarded.
void LoescheAlles();

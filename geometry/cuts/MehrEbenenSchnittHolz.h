// The multi-plane cut of a timber member: the cut is built from a chain of areas, every separate
// body of the member is cut, and the member takes the joined result as its new body. The member
// itself belongs to the member subsystem; the cut reaches it only through CSchnittHolz.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"

class CFlaeche;
class CMehrEbenenSchnitt;
class CMultiPlane;

// What the cut needs of a member.
class CSchnittHolz
{
public:
    virtual ~CSchnittHolz() = default;
    // The member's body, or null.
    virtual CMultiPlane* GetKoerper() const = 0;
    // Makes the body the member's body; the member holds it from now on.
    virtual void SetKoerper(CMultiPlane* pKoerper) = 0;
    // The member's length direction.
    virtual CPunkt GetRichtungX() const = 0;
    // Appends a new member body for each connected piece of the body, holding copies of its faces.
    virtual void TeileKoerper(CMultiPlane& koerper, const CPunkt& richtung,
                              CRefObjectArray<CMultiPlane>& teile) = 0;
};

// Cuts the member with the chain (which may lose parallel neighbours). TRUE when the cut went well
// and gave a body, which the member then holds; otherwise the member keeps its body. An empty chain
// or a member without a body changes nothing and answers TRUE.
BOOL MehrEbenenSchnittHolz(CRefObjectArray<CFlaeche>& flaechen, CSchnittHolz* pHolz, BOOL bUmkehren,
                           BOOL bErsterDurchgang, double dFangFaktor);
// Cuts every separate body of the member's body, the results into ausgabe; TRUE when every body was
// cut and the cut's error word stayed 0.
BOOL MehrEbenenSchnittHolzAlleKoerper(const CRefPointer<CMultiPlane>& koerper, CMehrEbenenSchnitt& schnitt,
                                      CSchnittHolz* pHolz, CRefObjectArray<CMultiPlane>& ausgabe);

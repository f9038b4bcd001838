// The automatic machinings of the member kinds that the building computation gives every queued
// member: the rafter pass, hip and verge cuts and sill corner joints (the automatic planing, the tie
// joints and the bracket drillings are the computation's own). Each applies itself to the member (or
// renews what it applied before); tests install their own to watch the calls. The sill's corner
// joints are not built yet and apply nothing.
#pragma once

#include "core/ScopedInstall.h"

class CHolz;

class CAutoBearbeitungsDienste : public CInstallierbar<CAutoBearbeitungsDienste>
{
public:
    virtual ~CAutoBearbeitungsDienste() = default;
    // The rafter pass (CSparrenBearbeitung, whose code lives with the divisions it reads:
    // model/computation/SparrenBearbeitung.cpp).
    virtual void SparrenBearbeitung(CHolz& holz);
    // The corner joints of a sill.
    virtual void SchwellenStoesse(CHolz& holz) { (void)holz; }
    // The eaves-boarding notch and the ridge gap of a hip or valley rafter (CGratBearbeitung); the
    // eaves boarding's code lives with it (model/computation/TraufschalungsBearbeitung.cpp).
    virtual void GratBearbeitung(CHolz& holz);
    // The eaves-boarding notch and the ridge gap of a verge rafter (CFlugSparrenBearbeitung), with
    // the hip pass's code.
    virtual void FlugSparrenBearbeitung(CHolz& holz);
};

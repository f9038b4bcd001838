// CBesitzerWand: the wall as the objects it owns and that store it as their owner see it (its
// layer set, its wall ends), and as the carrier planes filed under it see it: its ground plan, the
// corners of its layers and its direction. The wall
// (`CWand`, `model/groundplan/Wand.h`) is the one class that derives from it, so that an owned
// object needs nothing above its own folder, and a stored owner read as one is still refused
// unless it is a wall.
#pragma once

#include "core/RuntimeClassOf.h"
#include "values/identity/KennungsObject.h"

class CHausGrund;
class CPunkt;

class CBesitzerWand : public CKennungsObject
{
public:
    // The ground plan the wall belongs to, or null.
    virtual CHausGrund* GetHausGrund() const = 0;
    // The corners A to D of layer n where its faces meet the neighbouring walls', as the ground
    // plan computes them; all four stay as they are without a ground plan.
    virtual void GetSchichtEcken(int n, CPunkt& a, CPunkt& b, CPunkt& c, CPunkt& d) = 0;
    // The plan angle of the wall's direction, which the carrier planes filed under it are measured by.
    virtual double GetRichtungsWinkel() = 0;
};
DECLARE_RUNTIME_CLASS_OF_AS(CBesitzerWand, RUNTIME_CLASS(CKennungsObject))

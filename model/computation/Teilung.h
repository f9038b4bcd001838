// CTeilung: a distribution of members over a carrier plane, with the tie-beam and cleat divisions.
// This is the least that the member keys read of them; the building computation fills them in.
#pragma once

#include "values/identity/KennungsObject.h"

class CTraegerFlaeche;

class CTeilung : public CKennungsObject
{
    DECLARE_DYNAMIC(CTeilung)
public:
    // The carrier plane the division holds by its own pointer, or null.
    virtual CTraegerFlaeche* GetEigeneTraegerFlaeche() const { return nullptr; }
};
DECLARE_RUNTIME_CLASS_OF(CTeilung)

class CZangenTeilung : public CTeilung
{
    DECLARE_DYNAMIC(CZangenTeilung)
public:
    int GetKennungsTyp() const override { return kZangenTeilung; }
    // The height of the tie beams.
    virtual double GetHoehe() const { return 0.0; }
    // The carrier plane the division refers to, whose number its members take, or null.
    virtual CTraegerFlaeche* GetBezugsTraegerFlaeche() const { return nullptr; }
};
DECLARE_RUNTIME_CLASS_OF(CZangenTeilung)

class CKnaggenTeilung : public CTeilung
{
    DECLARE_DYNAMIC(CKnaggenTeilung)
public:
    int GetKennungsTyp() const override { return kKnaggenTeilung; }
};
DECLARE_RUNTIME_CLASS_OF(CKnaggenTeilung)

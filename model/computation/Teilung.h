// CTeilung: a distribution of members over a carrier plane, with the tie-beam and cleat divisions.
// This is the least that the member keys read of them; the building computation fills them in.
#pragma once

#include "values/identity/KennungsObject.h"

class CGesbeFla;
class CTraegerFlaeche;

class CTeilung : public CKennungsObject
{
    DECLARE_DYNAMIC(CTeilung)
public:
    // The carrier plane the division holds by its own pointer, or null.
    virtual CTraegerFlaeche* GetEigeneTraegerFlaeche() const { return nullptr; }

    // The building computation's work on the division, which the division subsystem fills in: the
    // division points placed and the positions distributed on the set, changes taken over from the
    // set, the openings of its wall worked in, and its members computed on the set (which clears
    // its mark; here only the mark).
    virtual void VorbereitenVerteilung() {}
    virtual void Verteilen(CGesbeFla& set) { (void)set; }
    virtual void UebernimmAenderungen(CGesbeFla& set) { (void)set; }
    virtual void BearbeiteWandOeffnungen() {}
    virtual void Berechnen(CGesbeFla& set)
    {
        (void)set;
        m_nMarkiert = 0;
    }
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
    // The object besides the carrier plane that the cleats are placed by, or null.
    virtual CObject* GetZweiterBezug() const { return nullptr; }
};
DECLARE_RUNTIME_CLASS_OF(CKnaggenTeilung)

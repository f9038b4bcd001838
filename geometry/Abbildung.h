// CAbbildung: the abstract map. Every geometric set reaches its image only through these
// operations, so sets and maps are built independently of each other.
#pragma once

#include "core/RefObject.h"
#include "geometry/MathSet.h"

#include <memory>

class CPunkt;

class CAbbildung : public CRefObject
{
    DECLARE_DYNAMIC(CAbbildung)
public:
    virtual BOOL IsRegulaer() const = 0;
    virtual int GetRang() const = 0;
    // A new set, the image of the set; the caller owns it.
    virtual CMathSet* CreateBild(const CMathSet& menge) const = 0;
    // Maps the point in place (the translation only for positions) and returns it.
    virtual CPunkt& Abbilden(CPunkt& p) const = 0;
    virtual CPunkt GetBild(const CPunkt& p) const = 0;
    virtual double GetBildX(const CPunkt& p) const = 0;
    virtual double GetBildY(const CPunkt& p) const = 0;
    virtual double GetBildZ(const CPunkt& p) const = 0;
    // A new inverse image, or null; the caller owns it.
    virtual std::unique_ptr<CPunkt> GetUrbild(const CPunkt& p) const = 0;
    virtual CPunkt GetUrbildPunkt(const CPunkt& p) const = 0;
};

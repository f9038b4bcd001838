// CGaupenFeld: the dormers on a roof plane, which the plane owns and stores, in the order they were
// put on it. The roof and the ground plans below the dormers hold and walk them by this name alone;
// its code lives with the dormers (model/openings/GaupenFeld.cpp), where a stored entry is read as a
// dormer and anything else in its place is refused as a damaged file.
#pragma once

#include "core/RefObjectArray.h"

class CGaupe;
class CHausGrund;

class CGaupenFeld
{
public:
    CGaupenFeld();
    ~CGaupenFeld();
    CGaupenFeld(const CGaupenFeld&) = delete;
    CGaupenFeld& operator=(const CGaupenFeld&) = delete;

    int GetAnzahl() const;
    // Dormer n from 1; null outside.
    CGaupe* GetAt(int n) const;
    // The same dormer as the ground plan of its own that it is.
    CHausGrund* GetGrundriss(int n) const;
    void Add(CGaupe* pGaupe);
    // Lets dormer n (from 1) go, the others keeping their order; whether there was one.
    BOOL Entferne(int n);
    // Lets every dormer go.
    void RemoveAll();
    // Every dormer takes the plane's changed flag.
    void UebernimmGeaendert(BOOL bGeaendert) const;

    // The stored form of an owning array of dormers.
    void Serialize(CArchive& ar);

private:
    CRefObjectArray<CGaupe> m_Gaupen;
};

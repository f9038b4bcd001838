// CTraegerArray: the owning, 1-based array in which carrier planes travel through the building
// computation, with the plane they belong to (the base plane, not owned, forgotten when it dies).
// Its stored form is that of the plain array; neither the base plane nor the second array is kept.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "model/computation/TraegerFlaeche.h"

class CTraegerArray : public CRefObjectArray<CTraegerFlaeche>
{
public:
    CTraegerArray() : CRefObjectArray<CTraegerFlaeche>(1) {}
    CTraegerArray(const CTraegerArray&) = delete;
    CTraegerArray& operator=(const CTraegerArray&) = delete;

    CTraegerFlaeche* GetBezugsFlaeche() const { return m_pBezugsFlaeche; }
    void SetBezugsFlaeche(CTraegerFlaeche* pFlaeche) { m_pBezugsFlaeche = pFlaeche; }

    // Appends the source's planes in order: with bKopie as new planes copied from them, otherwise
    // the planes themselves, then shared.
    void Uebernehme(const CRefObjectArray<CTraegerFlaeche>& quelle, BOOL bKopie);
    BOOL Enthaelt(const CTraegerFlaeche* pFlaeche) const { return Find(pFlaeche) >= m_nBase; }

    // The sum of the planes' areas, holes taken off; 0 for no plane.
    double GetInhalt() const;
    // The sum of the areas inside the planes' outer outlines.
    double GetAussenInhalt() const;
    // Orders the planes by their centroids along the direction, smallest first: every pair i < j
    // is swapped when the product at j is strictly smaller.
    void SortiereNachRichtung(const CPunkt& richtung);

private:
    CPtr<CTraegerFlaeche> m_pBezugsFlaeche;
    CRefObjectArray<CTraegerFlaeche> m_ZweiteFlaechen{1};
};

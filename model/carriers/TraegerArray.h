// CTraegerArray: the owning, 1-based array in which carrier planes travel through the building
// computation, with the plane they belong to (the base plane, not owned, forgotten when it dies).
// Its stored form is that of the plain array; neither the base plane nor the second array is kept.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "model/carriers/TraegerFlaeche.h"

class CEbene;
class CKante;
class KantenFlaeche;
class KantenFlaechenArray;

class CTraegerArray : public CRefObjectArray<CTraegerFlaeche>
{
public:
    CTraegerArray() : CRefObjectArray<CTraegerFlaeche>(1) {}
    // The source's base plane and planes (a set's, mostly), shared or, with bKopie, copied.
    CTraegerArray(const CTraegerArray& quelle, BOOL bKopie) : CTraegerArray()
    {
        SetBezugsFlaeche(quelle.GetBezugsFlaeche());
        Uebernehme(quelle, bKopie);
    }
    CTraegerArray(const CTraegerArray&) = delete;
    CTraegerArray& operator=(const CTraegerArray&) = delete;

    CTraegerFlaeche* GetBezugsFlaeche() const { return m_pBezugsFlaeche; }
    void SetBezugsFlaeche(CTraegerFlaeche* pFlaeche) { m_pBezugsFlaeche = pFlaeche; }
    // The opening areas that travel beside the planes; the array's own operations leave them alone.
    CRefObjectArray<CTraegerFlaeche>& GetOeffnungsFlaechen() { return m_ZweiteFlaechen; }
    const CRefObjectArray<CTraegerFlaeche>& GetOeffnungsFlaechen() const { return m_ZweiteFlaechen; }

    // Appends the source's planes in order: with bKopie as new planes copied from them, otherwise
    // the planes themselves, then shared.
    void Uebernehme(const CRefObjectArray<CTraegerFlaeche>& quelle, BOOL bKopie);
    BOOL Enthaelt(const CTraegerFlaeche* pFlaeche) const { return Find(pFlaeche) >= m_nBase; }

    // The sum of the planes' areas, holes taken off; 0 for no plane.
    double GetInhalt() const;
    // The sum of the areas inside the planes' outer outlines.
    double GetAussenInhalt() const;
    // The smallest and largest signed distance of the planes' corners from the plane e; FALSE, the
    // outputs untouched, when no plane has an outline.
    BOOL GetAbstandsBereich(double& dMin, double& dMax, const CEbene& e) const;
    // The planes' extents, each in its own frame moved to the base plane's reference point (the
    // origin without base plane); FALSE and all four 0 when no plane has an outline.
    BOOL GetAusdehnung(double& dXMin, double& dXMax, double& dYMin, double& dYMax) const;
    // Orders the planes by their centroids along the direction, smallest first: every pair i < j
    // is swapped when the product at j is strictly smaller.
    void SortiereNachRichtung(const CPunkt& richtung);

    // ---- Rebuilding from the planar booleans ----
    // The planes become the result's non-empty areas, each of kind 8 and sub-kind 0, turned over
    // when it faces away from the base plane (normals' product below 0.09). The new count. The
    // array changes only once every area has become a plane.
    int SetzeAusErgebnis(const KantenFlaechenArray& ergebnis);
    // Appends one area of a result as such a plane; FALSE, nothing appended, when it is empty.
    BOOL AddAusTeil(const KantenFlaeche& teil);
    // The parts of the plane that this array's planes cover, into ziel; ziel is left as it was
    // without plane, without planes here, or when the boolean fails (noted as a failure).
    void SchneideMitFlaeche(CTraegerFlaeche* pFlaeche, CTraegerArray& ziel) const;

    // The planes as one list of the planar booleans, appended to liste.
    void AlsFlaechenListe(CRefObjectArray<CFlaeche>& liste) const;

    // ---- Along a direction (TraegerArrayRichtung.cpp) ----
    // The smallest and largest projection of the planes' outer corners onto the direction; FALSE,
    // the outputs untouched, without planes.
    BOOL GetAusdehnungInRichtung(const CPunkt& richtung, double& dMin, double& dMax) const;
    // The edge extended along its line over the planes' edges on that line that overlap it; FALSE,
    // the outputs untouched, without planes.
    BOOL VerlaengereKante(const CKante& kante, CPunkt& anfang, CPunkt& ende) const;

private:
    CPtr<CTraegerFlaeche> m_pBezugsFlaeche;
    CRefObjectArray<CTraegerFlaeche> m_ZweiteFlaechen{1};
};

// The union of a's and b's planes into a; b's planes are taken over as they are when a is empty.
// a is left as it was when the boolean fails (noted as a failure). a's count.
int VereinigeFlaechen(CTraegerArray& a, const CTraegerArray& b);
// What a's planes and b's planes both cover, into a; a is emptied when b is. a's count.
int BehalteGemeinsames(CTraegerArray& a, const CTraegerArray& b);

// CKollisionsPruefung: finds members whose bodies penetrate each other and keeps, for every such
// pair, their common volume as a body of its own. Usually a local object of its caller, which reads
// the collisions after the check.
#pragma once

#include "core/RefPointer.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "model/members/Kollisionskoerper.h"
#include "values/Int.h"

class CKollisionsUmgebung;

class CKollisionsPruefung
{
public:
    // Bodies penetrating by no more than this are taken as touching.
    static constexpr double kToleranz = -0.001;

    // Only sets the mode: 0 leaves out pairs joined so that they may overlap, any other value tests
    // every pair. Nothing is checked.
    explicit CKollisionsPruefung(const Int& nModus);
    // Checks every pair of members shown in the sheet once, puts the collision bodies into its
    // drawing and writes the report, which the sheet then opens. Escape between two members stops
    // the check; the report covers what was found until then.
    explicit CKollisionsPruefung(CKollisionsUmgebung& umgebung);
    // Checks the member against the other members shown in the sheet and puts the collision bodies
    // into its drawing; no report.
    CKollisionsPruefung(CKollisionsUmgebung& umgebung, CHolz* pHolz);
    CKollisionsPruefung(const CKollisionsPruefung&) = delete;
    CKollisionsPruefung& operator=(const CKollisionsPruefung&) = delete;

    // Tests the member against every member of the list, from the last to the first.
    void PruefeHolz(CHolz* pHolz, const CHolzArray& liste);
    // Records the common volume of the two members' bodies; nothing when either has no body.
    void ErfasseKollision(CHolz* pHolz1, CHolz* pHolz2);

    // Null before the first check.
    const CKollisionsArray* GetKollisionen() const { return m_pKollisionen; }
    // A new array of the collision bodies, in the order of the collisions.
    CRefPointer<CKoerperArray> GetKollisionsKoerper() const;

private:
    CKollisionsArray& Kollisionen();
    // The members behind the drawing's objects, the last object's first, each once.
    static void SammleHoelzer(const CRefObjectArray<CGraphObj>& objekte, CHolzArray& hoelzer);
    void PruefeAlle();
    void BerichteUndZeichne();

    CKollisionsUmgebung* m_pUmgebung = nullptr;
    CRefPointer<CKollisionsArray> m_pKollisionen;
    Int m_nModus;
};

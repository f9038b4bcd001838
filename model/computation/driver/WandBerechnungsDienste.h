// CWandBerechnungsDienste: what the wall phase and the wall member step ask of the subsystems built
// on the wall carrier planes (timber-frame walls and their panels, trusses, dormers, layer
// build-ups, wall corners). Each subsystem installs its part; until then each step does nothing,
// the wall-brace switch is off and no wall belongs to a truss.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CAuswechslung;
class CGaupe;
class CGeschoss;
class CGesbeFla;
class CTraegerFlaeche;
class CTraegerMultiPlane;
class CWand;
class CWandPlatten;
template <class T> class Feld_Ptr;

class CWandBerechnungsDienste : public CInstallierbar<CWandBerechnungsDienste>
{
public:
    virtual ~CWandBerechnungsDienste() = default;

    // ---- the wall member step
    // The wall-panel object computes its panels.
    virtual void BerechneWandPlatten(CWandPlatten& platten) { (void)platten; }
    // The global settings' wall-brace switch is on with both its lengths above the tolerance.
    virtual BOOL IstWandStrebenAutomatik() const { return FALSE; }
    // Whether the wall belongs to a truss ground plan.
    virtual BOOL IstBinderWand(const CWand& wand) const
    {
        (void)wand;
        return FALSE;
    }
    // The wall construction pass's preparations of the braces (on the given sets) and of the nogs.
    virtual void BereiteStrebenVor(Feld_Ptr<CGesbeFla>& sets) { (void)sets; }
    virtual void BereiteRiegelVor() {}
    // Every truss of the binder storey that asks for an update is updated.
    virtual void AktualisiereBinder() {}

    // ---- the wall phase
    // The dormer's wall planes rebuilt into the carrier body.
    virtual void ErneuereGaupenWaende(CGaupe& gaupe, CTraegerMultiPlane& koerper)
    {
        (void)gaupe, (void)koerper;
    }
    // The dormer's side plane of side 1, 4 or 2; null for none.
    virtual CTraegerFlaeche* GetGaupenSeitenFlaeche(CGaupe& gaupe, int nSeite)
    {
        (void)gaupe, (void)nSeite;
        return nullptr;
    }
    // The storey's wall corners collected and the layer connections of its walls rebuilt.
    virtual void BerechneSchichtAnschluesse(CGeschoss& geschoss) { (void)geschoss; }
    // The wall rebuilds its layers around the opening.
    virtual void BaueSchichtenUmOeffnung(CWand& wand, CAuswechslung& oeffnung) { (void)wand, (void)oeffnung; }
    // The layers of the wall bound to it and their divisions told the wall.
    virtual void AktualisiereWandSchichten(CWand& wand) { (void)wand; }
    // The wall construction pass of the timber-frame walls with the flag word's kind-2 bit and
    // the two switches.
    virtual void Konstruktionsdurchlauf(BOOL bArt2, BOOL bStandardHoelzer, BOOL bSchichtHoelzer)
    {
        (void)bArt2, (void)bStandardHoelzer, (void)bSchichtHoelzer;
    }
};

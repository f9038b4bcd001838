// CZangenDienste: what the collar-tie division needs of the subsystems above and beside it: the
// tie-plane builder and the horizontal test area of the tie drawings, the active storey's height,
// the member sheet its dialog belongs to, and the building computation's recomputation of tie
// divisions. The plain service gives the least of each; the drawings, the application and the
// computation install the full ones.
#pragma once

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

#include <vector>

class CPunkt;
class CTraegerFlaeche;
class CZangenTeilung;

// What the tie-plane builder is handed.
struct SZangenFlaechenDaten
{
    // The absolute height of the plane.
    double dHoehe = 0.0;
    // Whether the second height value was entered, and the value.
    BOOL bZweiteHoehe = FALSE;
    double dZweiteHoehe = 0.0;
    int nNachbarSuche = 0;
    double dVersatzLinks = 0.0;
    double dVersatzRechts = 0.0;
    double dHolzStaerke = 0.0;
};

class CZangenDienste : public CInstallierbar<CZangenDienste>
{
public:
    virtual ~CZangenDienste() = default;

    // The tie-beam plane (kind 7) at the height below the reference plane, the roof's section there
    // (model/computation/ZangenFlaechenBau.h); null without the building's carrier body or when
    // there is none.
    virtual CRefPointer<CTraegerFlaeche> ErzeugeZangenFlaeche(const SZangenFlaechenDaten& daten,
                                                              const CTraegerFlaeche& bezug) const;
    // The line in which the level square of +-1000 at the height meets the plane; FALSE when it
    // does not.
    virtual BOOL SchneideWaagerecht(CTraegerFlaeche& flaeche, double dHoehe, CPunkt& anfang,
                                    CPunkt& ende) const;
    // The lower height of the active storey; 0 without one.
    virtual double GetAktivesGeschossHoehe() const;

    // The member sheet: whether it is open, whether it is busy with a tool, a command posted to
    // its window, its content drawn again. Here the roof-timber sheet's answers
    // (model/positions/HolzBlattAuswahl.h), never busy.
    virtual BOOL IstHolzBlattOffen() const;
    virtual BOOL IstHolzBlattBeschaeftigt() const { return FALSE; }
    virtual void SendeAnHolzBlatt(UINT nBefehl) const;
    virtual void ZeichneHolzBlatt() const;

    // The building computation's recomputation of the tie divisions, then the automatic machinings
    // of their members; raises the language text 8030 when a tie position of a tie layer being
    // entered cannot be made.
    virtual void BerechneZangenTeilungen(const std::vector<CZangenTeilung*>& teilungen) const;
};

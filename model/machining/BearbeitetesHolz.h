// CBearbeitetesHolz: the member as its machinings see it. A machining keeps links to the members it
// works on, reads their frame, pattern and body and changes the body, while the member owns its
// machining list and applies it when it is recomputed. The member (`CHolz`, one folder up) is the one
// class that implements it, so that the machinings need nothing above their own folder; the store
// knows the member by its own class alone.
#pragma once

#include "core/FeldPtr.h"
#include "model/positions/PositionsHolz.h"

class CBaseBearbeitung;
class CBohrMultiPlane;
class CHolzMuster;
class CHolzMultiPlane;
class CPunkt;
class CTypedBearbeitungsList;

class CBearbeitetesHolz : public CPositionsHolz
{
public:
    // The codes of BearbeitungGeaendert.
    static constexpr int kBearbeitungEntfernt = 1;
    static constexpr int kBearbeitungAngefuegt = 2;

    // The member's body; null when it has none or while it is hidden.
    virtual CHolzMultiPlane* GetKoerper() const = 0;
    // The member holds the body from now on.
    virtual void SetKoerper(CHolzMultiPlane* pKoerper) = 0;
    // The pattern of the position that made the member (its kind's values and its cross-section),
    // or null.
    virtual CHolzMuster* GetMuster() const = 0;
    // The pattern whose cross-section the member takes: that of its strut trestle, else its
    // position's, made its own first when another position shares it; null without a position.
    virtual CHolzMuster* GetQuerschnittsMuster() const = 0;
    // Has the member built anew: its strut trestle, else the building computation with the member's
    // position marked changed.
    virtual void BerechneNeu() = 0;
    // The unit axes of the member's frame: along its length, then across its section.
    virtual void GetRichtungX(CPunkt& out) const = 0;
    virtual void GetRichtungY(CPunkt& out) const = 0;
    virtual void GetRichtungen(CPunkt& x, CPunkt& y, CPunkt& z) const = 0;
    // The corners of the body's bounding box in the member frame, as model points; unchanged
    // without a body.
    virtual void HuellKoerper(CPunkt& minimum, CPunkt& maximum) const = 0;

    // The machinings in the order they are applied.
    virtual CTypedBearbeitungsList& GetBearbeitungen() const = 0;
    // The member's drill-body list: the drill bodies its machinings own, which it shows and the
    // machine transfer reads.
    virtual Feld_Ptr_1<CBohrMultiPlane>& GetBohrungen() = 0;
    // A machining attached (kBearbeitungAngefuegt) or detached (kBearbeitungEntfernt); 1 when
    // handled, 0 otherwise.
    virtual int BearbeitungGeaendert(int nCode, CBaseBearbeitung* pBearbeitung) = 0;
};
// A stored member read as one is refused unless it is a member.
DECLARE_RUNTIME_CLASS_OF_AS(CBearbeitetesHolz, RUNTIME_CLASS(CDataBaseObject))

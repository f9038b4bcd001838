// CBearbeitetesHolz: the member as its machinings see it. A machining keeps links to the members it
// works on, reads their frame, pattern and body and changes the body, while the member owns its
// machining list and applies it when it is recomputed. The member (`CHolz`, one folder up) is the one
// class that implements it, so that the machinings need nothing above their own folder; the store
// knows the member by its own class alone.
#pragma once

#include "model/positions/PositionsHolz.h"

class CBaseBearbeitung;
class CBohrMultiPlane;
class CFlaeche;
class CHolzMuster;
class CHobelMultiPlane;
class CHolzMultiPlane;
class CObjKante;
class CPunkt;
class CTypedBearbeitungsList;
template <class T> class CRefObjectArray;

class CBearbeitetesHolz : public CPositionsHolz
{
public:
    // The codes of BearbeitungGeaendert.
    static constexpr int kBearbeitungEntfernt = 1;
    static constexpr int kBearbeitungAngefuegt = 2;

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
    // Whether the member's position lies in a wall or one of its layers.
    virtual BOOL IstInWand() const = 0;
    // The width and height of the body as listed: along Y and Z, exchanged for a member whose
    // pattern lies turned.
    virtual double GetQuerschnittsBreite() const = 0;
    virtual double GetQuerschnittsHoehe() const = 0;
    // The body pieces of a split by the machining: ordered along the member, the first becomes the
    // member's body, each further one a split-piece member's, those the machining made before used
    // again.
    virtual void VerteileTeilkoerper(CRefObjectArray<CHolzMultiPlane>& teile, CBaseBearbeitung* pBearbeitung) = 0;
    // Whether the member is a split piece of another member of its position. Without a position the
    // null-reference exception is thrown.
    virtual BOOL IstTeilstueck() const = 0;

    // Lists the edge among the marking lines the member draws; the list does not own it, and an
    // edge that dies leaves it.
    virtual void AddMarkierung(CObjKante* pKante) = 0;
    // Lists a drill body of a machining, once, among the member's drillings, which the member shows
    // and the machine transfer reads; the list does not own it. Taken out again: whether it was there.
    virtual void AddBohrung(CBohrMultiPlane* pBohrung) = 0;
    virtual BOOL EntferneBohrung(CBohrMultiPlane* pBohrung) = 0;
    // Whether the drill body is among the member's drillings.
    virtual BOOL HatBohrung(const CBohrMultiPlane* pBohrung) const = 0;

    // The machinings in the order they are applied.
    virtual CTypedBearbeitungsList& GetBearbeitungen() const = 0;
    // A machining attached (kBearbeitungAngefuegt) or detached (kBearbeitungEntfernt); 1 when
    // handled, 0 otherwise.
    virtual int BearbeitungGeaendert(int nCode, CBaseBearbeitung* pBearbeitung) = 0;

    // Links a planing body of one of its planings, once; the link falls away when the body dies.
    virtual void AddHobelKoerper(CHobelMultiPlane* pKoerper) = 0;

    // ---- What the head machinings need of the member ----
    // Appends the body's faces of the face kind; their number.
    virtual int GetFlaechenNachArt(CRefObjectArray<CFlaeche>& flaechen, int nArt) const = 0;
    // The head body a head machining registers at the start (bEnde false) or the end; not owned.
    virtual CHolzMultiPlane* GetKopfKoerper(BOOL bEnde) const = 0;
    virtual void SetKopfKoerper(BOOL bEnde, CHolzMultiPlane* pKoerper) = 0;
    // The member whose face lies against the head face at the end (nEnde 0 the start): one of its
    // long faces, or with bKopfAnKopf one of its heads; null when none.
    virtual CBearbeitetesHolz* SucheKopfPartner(int nEnde, BOOL bKopfAnKopf) const = 0;
};
// A stored member read as one is refused unless it is a member.
DECLARE_RUNTIME_CLASS_OF_AS(CBearbeitetesHolz, RUNTIME_CLASS(CDataBaseObject))

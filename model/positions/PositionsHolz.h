// CPositionsHolz: the member as the position that made it and the bays beside it see it. A position
// keeps links to its members, stores them and hands them on to the folders above, a bay position
// and a brace row refer to one, and the previews read its carrier plane and the bays beside it.
// The member (`CHolz`, `model/members/Holz.h`) is the one class that implements it, so that the
// positions and the bays need nothing above their own folders, and a stored member read as one is
// still refused unless it is a member.
#pragma once

#include "core/RuntimeClassOf.h"
#include "core/store/DataBaseObject.h"

class CBasePosition;
class CGefach;
class CHolz;
class CHolzMultiPlane;
class CPunkt;
class CTraegerFlaeche;
class CTraegerMultiPlane;
template <class T> class CRefObjectArray;

class CPositionsHolz : public CDataBaseObject
{
public:
    // The member itself, as the folders above the positions know it.
    virtual CHolz* AlsHolz() = 0;
    // Points the member to the position that holds it.
    virtual void SetPosition(CBasePosition* pPosition) = 0;
    // 1 and the pieces of every piece of a split member.
    virtual int GetTeilstueckAnzahl() const = 0;
    // The member and its pieces in pre-order: 0 and 1 the member itself, null past the last piece.
    virtual CHolz* GetTeilstueck(int n) = 0;
    // Appends the member, once.
    virtual void SammleEinzeln(CRefObjectArray<CHolz>& ziel) = 0;
    // Appends the pieces of a split member, each once, then the member itself.
    virtual void SammleMitTeilstuecken(CRefObjectArray<CHolz>& ziel) = 0;
    // The carrier plane the member's position lies on, or null.
    virtual CTraegerFlaeche* GetTraegerFlaeche() const = 0;
    // The member's body; null when it has none or while it is hidden.
    virtual CHolzMultiPlane* GetKoerper() const = 0;
    // The contour faces the member's body is cut from, which its position hands it.
    virtual CTraegerMultiPlane* GetTraegerKoerper() const = 0;
    // Recomputes the member from its contour faces, with nBearbeiten its machinings applied, else
    // leaving them to the building computation's queue; whether it has a body then.
    virtual BOOL Aktualisieren(int nBearbeiten) = 0;
    // The two points of the member axis that its position computes.
    virtual void SetAchsPunkt1(const CPunkt& p) = 0;
    virtual void SetAchsPunkt2(const CPunkt& p) = 0;
    // Appends the plane's bays beside the member, on its left and on its right, each list by rising
    // lower height; the timber-frame walls know them.
    virtual void GetNachbarGefache(CRefObjectArray<CGefach>& links, CRefObjectArray<CGefach>& rechts,
                                   const CTraegerFlaeche* pTraeger) const = 0;
};
DECLARE_RUNTIME_CLASS_OF_AS(CPositionsHolz, RUNTIME_CLASS(CDataBaseObject))

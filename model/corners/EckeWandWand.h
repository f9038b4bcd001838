// CEckeWandWand: the corner where two walls meet. This is the least that the stud division of a
// timber-frame wall needs of it: its two walls, where it sits on each (the start, the end, or
// running through a T-joint), the other wall, and its adjustment of a stud division. The
// wall-corner subsystem fills in its geometry, its corner posts and its macro.
#pragma once

#include "core/RefPointer.h"
#include "values/identity/KennungsObject.h"

#include <vector>

class CBasePosition;
class CHRBTeilung;
class CWand;

class CEckeWandWand : public CKennungsObject
{
    DECLARE_DYNAMIC(CEckeWandWand)
public:
    // Where the corner sits on one of its walls.
    enum class Lage
    {
        kAnfang,
        kEnde,
        kDurchlaufend
    };

    // The corner of two walls; with bSpeichern it enters the project store, where the corner
    // queries find it.
    CEckeWandWand(CWand* pErste, Lage erste, CWand* pZweite, Lage zweite, BOOL bSpeichern);
    ~CEckeWandWand() override;

    // The corner's first wall; null once it went.
    CWand* GetErsteWand() const;
    // The corner's other wall; null when the wall is not one of the corner's.
    CWand* GetAndereWand(const CWand* pWand) const;
    // Where the corner sits on the wall; FALSE when the wall is not one of the corner's.
    BOOL GetLage(const CWand* pWand, Lage& lage) const;
    // The wall that runs through the corner at a T-joint; null at an L-corner.
    CWand* GetDurchlaufendeWand() const;

    // The corner adjusts the stud division of one of its walls: it marks the positions within its
    // extent as fixed and places its corner posts. Nothing until the corner geometry is built.
    virtual void PasseTeilungAn(CHRBTeilung& teilung) const { (void)teilung; }
    // Both walls update their layer lists at the corner after it changed. Nothing until the
    // corner geometry is built.
    virtual void AktualisiereWandSchichten() {}
    // Whether the corner placed the position among its corner posts. None until the corner places
    // its posts.
    virtual BOOL HatPosition(const CBasePosition& position) const
    {
        (void)position;
        return FALSE;
    }

private:
    CPtr<CWand> m_pWand[2];
    Lage m_Lage[2];
};
DECLARE_RUNTIME_CLASS_OF(CEckeWandWand)

// The wall-wall corners of the project store at the wall's start and at its end (null where
// there is none).
void FindeEcke(const CWand& wand, CEckeWandWand*& pAnfang, CEckeWandWand*& pEnde);
// The corners of the project store through which the wall runs, in store order.
std::vector<CEckeWandWand*> SammleDurchlaufendeEcken(const CWand& wand);
// The first corner of the project store that placed the position; null when none did.
CEckeWandWand* FindeEckeZuPosition(const CBasePosition& position);

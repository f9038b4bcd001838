// CEckeWandWand: the corner where two walls meet. This is the least that the stud division of a
// timber-frame wall and the corner posts need of it: its two walls, where it sits on each (the
// start, the end, or running through a T-joint), the other wall, its kind, and its adjustment of a
// stud division. The wall-corner subsystem fills in its geometry, its corner posts and its macro.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "values/identity/KennungsObject.h"

#include <vector>

class CBasePosition;
class CEbene;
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

    // The kind bits: 1 and 2 exterior corners at right angles and oblique, 4 and 8 interior ones,
    // 16 and 32 T-corners; 0 until the corner determination sets it.
    enum : int
    {
        kAussen90 = 1,
        kAussenSchraeg = 2,
        kInnen90 = 4,
        kInnenSchraeg = 8,
        kT90 = 16,
        kTSchraeg = 32
    };
    int GetEckTyp() const { return m_nEckTyp; }
    void SetEckTyp(int nEckTyp) { m_nEckTyp = nEckTyp; }
    BOOL IsSchraeg() const { return (m_nEckTyp & (kAussenSchraeg | kInnenSchraeg | kTSchraeg)) != 0; }
    BOOL IsTEcke() const { return (m_nEckTyp & (kT90 | kTSchraeg)) != 0; }
    // Whether the wall starts (ends) at the corner; FALSE for a wall that is not one of the
    // corner's.
    BOOL BeginntAnEcke(const CWand& wand) const;
    BOOL EndetAnEcke(const CWand& wand) const;

    // ---- the corner geometry the corner posts ask for; the corner macro gives it
    // The direction of the wall at the corner; the zero vector without a macro.
    virtual CPunkt GetWandRichtung(const CWand& wand) const
    {
        (void)wand;
        return CPunkt(0.0, 0.0, 0.0, FALSE, FALSE);
    }
    // The corner's reference point; the origin until the corner geometry is built.
    virtual void GetBezugsPunkt(CPunkt& punkt) const { punkt = CPunkt(0.0, 0.0, 0.0); }
    // The plane at which the wall's members end at the corner; FALSE without a macro that gives
    // one.
    virtual BOOL MakroWandTest(CEbene& ebene, const CWand& wand) const
    {
        (void)ebene, (void)wand;
        return FALSE;
    }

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
    int m_nEckTyp = 0;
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

// CHolzMuster and CBasePosition: a member pattern and a member position, as far as the previews and
// the machine transfer use them: the pattern a position owns, and the first point of the
// position's local frame. The member-kinds subsystem fills both in.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"

#include <array>

class CHolzMuster : public CRefObject
{
};
DECLARE_RUNTIME_CLASS_OF_AS(CHolzMuster, RUNTIME_CLASS(CRefObject))

class CBasePosition : public CRefObject
{
public:
    // The position's member pattern, which it owns; null without one.
    CHolzMuster* GetMuster() const { return m_pMuster; }
    void SetMuster(CHolzMuster* pMuster) { m_pMuster = pMuster; }
    // A copy of the first point of the local frame, the member's length direction.
    CPunkt GetErsterPunkt() const { return m_rahmen[0]; }
    void SetRahmen(const std::array<CPunkt, 4>& rahmen) { m_rahmen = rahmen; }

private:
    CRefPointer<CHolzMuster> m_pMuster;
    std::array<CPunkt, 4> m_rahmen;
};
DECLARE_RUNTIME_CLASS_OF_AS(CBasePosition, RUNTIME_CLASS(CRefObject))

// CStrebenBock: a strut trestle. This is the least that area selections and the member keys read
// of it; the truss subsystem fills it in.
#pragma once

#include "values/target/DialogTarget.h"

#include <vector>

class CHolz;
class CHolzMuster;
class CTraegerArray;

class CStrebenBock : public CDialogTarget
{
    DECLARE_DYNAMIC(CStrebenBock)
public:
    // The position value the trestle keeps.
    virtual double GetPositionsWert() const { return 0.0; }
    // The first member of the trestle's position, or null.
    virtual CHolz* GetErstesHolz() const { return nullptr; }
    // Appends every member of the trestle; answers how many it appended.
    virtual int GetHoelzer(std::vector<CHolz*>& /*hoelzer*/) const { return 0; }
    // The object the trestle belongs to (a truss); null for a trestle of its own.
    virtual CDataBaseObject* GetBesitzer() const { return nullptr; }
    // The pattern whose cross-section the trestle's members share, or null.
    virtual CHolzMuster* GetGemeinsamesMuster() const { return nullptr; }
    // Builds the trestle and its members anew.
    virtual void Neuberechnen() {}
    // The members the numbering names, null or empty where the trestle has none: the first member
    // of its face position (the sill), the first of its post division, the members of its first two
    // infill positions (the head braces) and of its last two (the foot braces).
    virtual CHolz* GetSchwellenHolz() const { return nullptr; }
    virtual CHolz* GetPfostenHolz() const { return nullptr; }
    virtual void GetKopfbandHoelzer(std::vector<CHolz*>& /*hoelzer*/) const {}
    virtual void GetFussbandHoelzer(std::vector<CHolz*>& /*hoelzer*/) const {}

    // The post pattern of the trestle's post division, or null.
    virtual const CHolzMuster* GetPfostenMuster() const { return nullptr; }
    // Adds the trestle's bounding plane, turned round, to the contour faces of one of its posts
    // when its reference value is not 0. Nothing until the truss subsystem builds the trestle.
    virtual void ErgaenzePfostenKontur(CTraegerArray& konturFlaechen) const { (void)konturFlaechen; }

    // The trestle of the project store that collects the member, or null.
    static CStrebenBock* FindeMit(const CHolz* pHolz);
};
DECLARE_RUNTIME_CLASS_OF(CStrebenBock)

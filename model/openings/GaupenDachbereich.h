// CGaupenDachbereich: the stretch of main roof along the eaves on which "Position middle" centres a
// dormer and its copies. It is that of the roof plane under the dormer's profile position: the
// profile segment there names a plane (the roof plane itself, its sprocket or a follow-on plane of
// a mansard), and the extent runs over every roof area of that plane in the building's carrier
// body, so that a plane split into several areas counts as a whole.
#pragma once

#include <memory>

class C3DProfil;
class CGaupe;

class CGaupenDachbereich
{
public:
    // The dormer is the caller's and outlives this; its roof's profile is made on first use.
    explicit CGaupenDachbereich(const CGaupe& gaupe);
    ~CGaupenDachbereich();
    CGaupenDachbereich(const CGaupenDachbereich&) = delete;
    CGaupenDachbereich& operator=(const CGaupenDachbereich&) = delete;

    // Looks up the profile segment under the profile position. FALSE when it is the segment looked
    // up last (the extent stands); otherwise the extent is made anew, 0 to 0 and the segment 0 when
    // there is no segment there or its plane has no roof areas.
    BOOL Berechne(double dProfilposition);

    // The profile curve's index of the segment; 0 while there is none.
    int GetSegment() const { return m_nSegment; }
    double GetMin() const { return m_dMin; }
    double GetMax() const { return m_dMax; }

private:
    int SucheSegment(double dProfilposition);
    BOOL BerechneAusdehnung();

    const CGaupe& m_Gaupe;
    std::unique_ptr<C3DProfil> m_pProfil;
    int m_nSegment = 0;
    double m_dMin = 0.0;
    double m_dMax = 0.0;
};

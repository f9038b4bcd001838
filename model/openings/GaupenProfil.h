// CGaupenProfil: the main roof under a dormer as the dormer's dimension rules read it, the
// section of the roof-plane definition's profile across its house side. Distances run
// horizontally from the eaves into the roof, heights from the active storey's height; section i
// runs from its start corner to the next one, the last one on without end.
#pragma once

#include <vector>

class C3DProfil;

class CGaupenProfil
{
public:
    struct SEcke
    {
        double dAbstand;
        double dHoehe;
    };
    // The profile curve's edge that section 0 is: the first above the wall line.
    static constexpr int kErsteKante = 2;

    // The sections from their start corners; the last one rises at dLetzterWinkel.
    CGaupenProfil(std::vector<SEcke> ecken, double dLetzterWinkel);
    // The roof sections of the profile (its wall edge left out), heights moved from the profile's
    // eaves point to the storey height.
    static CGaupenProfil Aus(const C3DProfil& profil, double dGeschossHoehe);

    int GetAnzahlAbschnitte() const { return static_cast<int>(m_ecken.size()); }
    const SEcke& GetAnfang(int nAbschnitt) const { return m_ecken[nAbschnitt]; }
    double GetWinkel(int nAbschnitt) const;
    // The height of the eaves above the storey height.
    double GetStartHoehe() const { return m_ecken.empty() ? 0.0 : m_ecken.front().dHoehe; }

    // Where the roof reaches the height; false when it never does.
    bool HoeheZuAbstand(double dHoehe, double& dAbstand, int* pAbschnitt = nullptr,
                        double* pWinkel = nullptr) const;
    // The roof's height at the distance; false before the eaves or without sections.
    bool AbstandZuHoehe(double dAbstand, double& dHoehe, int* pAbschnitt = nullptr,
                        double* pWinkel = nullptr) const;
    // Where the line from (dAbstand, dHoehe) rising at dNeigung into the roof first meets it, and
    // the section it meets there.
    bool LinieTrifft(double dAbstand, double dHoehe, double dNeigung, SEcke& treffer,
                     int* pAbschnitt = nullptr) const;

private:
    std::vector<SEcke> m_ecken;
    double m_dLetzterWinkel;
};

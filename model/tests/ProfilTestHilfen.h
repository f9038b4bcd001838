// Profiles of the four roof types for the sketch and dimension tests: every value the sketch and
// the dimensions read is set, with a lathing of four laths.
#pragma once

#include "geometry/NumberFunctions.h"
#include "model/roof/ProfilWerte.h"

namespace profil_test
{
inline constexpr double kNeigung = kPi / 6;
inline constexpr double kGF = 1.25, kFH = 3.1, kUE = 0.5, kHUE = 0.2, kMSP = 0.45;
inline constexpr double kH1 = 0.3, kG1 = 0.1, kPFB = 0.14, kPFS = 0.12, kSS = 0.2;
inline constexpr double kDTH = 0.04, kATH = 0.046, kAD = 0.15, kMBR = 0.365;
inline constexpr double kHT = 0.25, kMT = 0.2, kHS = 0.1, kABK = 0.08, kHI = 0.18, kV69 = 0.03, kX = 0.12;

inline SProfilWert Gesetzt(double d)
{
    return {d, 2};
}
inline SProfilWert Eingegeben(double d)
{
    return {d, 1};
}

inline SProfilWerte Profil(int nDachart)
{
    SProfilWerte w;
    w.m_nDachart = nDachart;
    w.m_Neigung = Gesetzt(kNeigung);
    w.m_Firstmass = Eingegeben(kGF);
    w.m_Firsthoehe = Eingegeben(kFH);
    w.m_Sparrenstaerke = Eingegeben(kSS);
    w.m_Pfettenbreite = Eingegeben(kPFB);
    w.m_Pfettenstaerke = Eingegeben(kPFS);
    w.m_Obholz = Eingegeben(kDTH);
    w.m_ObholzSenkrecht = Gesetzt(kATH);
    w.m_Wandbreite = Eingegeben(kMBR);
    w.m_nSeitenNummer = 7;
    SProfilLattung l;
    l.m_FirstAbstand = Eingegeben(0.05);
    l.m_TraufAbstand = Eingegeben(0.3);
    l.m_Versatz = Eingegeben(0.024);
    l.m_Hoehe = Eingegeben(0.03);
    l.m_Breite = Eingegeben(0.05);
    l.m_dAbstand = 0.33;
    l.m_nAnzahl = 4;
    w.m_Lattung = l;
    return w;
}

inline void MitUeberstand(SProfilWerte& w)
{
    w.m_Ueberstand = Eingegeben(kUE);
    w.m_Traufhoehe = Gesetzt(kHUE);
    w.m_MauerhoeheSparren = Gesetzt(kMSP);
}

inline SProfilWerte Pfettendach(int nDachart)
{
    SProfilWerte w = Profil(nDachart);
    w.m_PfetteHoehe = Eingegeben(kH1);
    w.m_PfetteAbstand = Eingegeben(kG1);
    return w;
}

// Type 0: the wall plate on the wall, the rafter over it to the eaves.
inline SProfilWerte Pfettendach()
{
    SProfilWerte w = Pfettendach(0);
    MitUeberstand(w);
    w.m_DeckenAbstand = Gesetzt(kAD);
    return w;
}

// Type 1: the rafter rises from the wall's outer edge at the ceiling.
inline SProfilWerte PfettendachTraufe0()
{
    return Pfettendach(1);
}

inline SProfilWerte Sparrendach(int nDachart)
{
    SProfilWerte w = Profil(nDachart);
    w.m_SchwelleOben = Eingegeben(kHT);
    w.m_MassSchwelle = Eingegeben(kMT);
    w.m_SchwelleAussen = Eingegeben(kHS);
    w.m_Auflagerbreite = Gesetzt(kABK);
    w.m_HoeheInnen = Gesetzt(kHI);
    w.m_dSchwellenVersatz = kX;
    return w;
}

// Type 2: the rafter on the transom with an overhang.
inline SProfilWerte SparrendachMitUeberstand()
{
    SProfilWerte w = Sparrendach(2);
    MitUeberstand(w);
    w.m_Schwellenzugabe = Eingegeben(kV69);
    return w;
}

// Type 3: the rafter ends on the transom.
inline SProfilWerte SparrendachOhneUeberstand()
{
    return Sparrendach(3);
}
} // namespace profil_test

// The machine records of laps (codes 11, 12, 14 to 20, 43, 45, 48 to 50): a further reference point,
// the side of the lap face, a value of the maker and four lengths. The base angles hold the lap's
// base angle and its inclination.
#pragma once

#include "model/machining/MaschinenBearbeitung.h"
#include "values/Double.h"

class CMaschinenBlatt : public CMaschinenBearbeitung
{
public:
    explicit CMaschinenBlatt(int nCode) : CMaschinenBearbeitung(nCode) {}

    CPunkt m_Punkt3;
    int m_nBlattSeite = 0;
    int m_nWert = 0;
    double m_dWert1 = 0.0;
    double m_dTiefe = 0.0;
    double m_dLaenge = 0.0;
    double m_dWert4 = 0.0;
};

// A lap inclined along the member (code 11).
class CMaschinenBlatt_laengs_geneigt : public CMaschinenBlatt
{
public:
    CMaschinenBlatt_laengs_geneigt() : CMaschinenBlatt(11) {}
};

// A diagonally inclined end lap (code 48).
class CMaschinenBlatt_diagonal_geneigt : public CMaschinenBlatt
{
public:
    CMaschinenBlatt_diagonal_geneigt() : CMaschinenBlatt(48) {}
};

// An end lap inclined across the member (code 49), with its depth at the second side plane.
class CMaschinenBlatt_quer_geneigt : public CMaschinenBlatt
{
public:
    CMaschinenBlatt_quer_geneigt() : CMaschinenBlatt(49) {}

    Double m_TiefeZweiteSeite;
};

// A tilted lap (code 50), which only the K1 writer reads, with its tilt (radians).
class CMaschinenBlatt_gekippt : public CMaschinenBlatt
{
public:
    CMaschinenBlatt_gekippt() : CMaschinenBlatt(50) {}

    Double m_Kippwinkel;
};

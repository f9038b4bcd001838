// The machine records of notches (codes 5 to 10) and of the hip grinding notch (code 7). The base
// side is the end the notch belongs to (5 or 6); the values are the notch's measures as its maker
// sets them.
#pragma once

#include "model/machining/MaschinenBearbeitung.h"
#include "values/Double.h"

class CMaschinenKerve : public CMaschinenBearbeitung
{
public:
    explicit CMaschinenKerve(int nCode) : CMaschinenBearbeitung(nCode) {}

    // The notch's depth.
    double m_dTiefe = 0.0;
    // The face the notch is cut into, 1 to 4 (1 top, 2 front, 3 bottom, 4 back).
    int m_nFlaeche = 0;
    // Which way the notch opens along the member (5 or 6); the second end code of code 7.
    int m_nLage = 0;
    // The depth and kind of a hidden notch.
    double m_dVerdeckteTiefe = 0.0;
    int m_nVerdeckteArt = 0;
    // The width the notch's seat bears on (the bearing member's width).
    double m_dAuflagebreite = 0.0;
    // Set for a heart notch no other bearing member ends at.
    int m_bEinzelKerve = 0;
    // The seat's corner points of the machines that take them; the world end point of a heart notch.
    CPunkt m_Punkt3;
    CPunkt m_Punkt4;
    CPunkt m_Punkt5;
};

// The hip grinding notch: four lengths of the grinding beside the notch's values.
class CGratschleifkerve : public CMaschinenKerve
{
public:
    static constexpr int kCode = 7;
    // The values of the notch as its recogniser hands them over; the four lengths are taken with their
    // states.
    CGratschleifkerve(int nSeite, int nKervenSeite, double dWinkel2, double dWinkel1, double dWert1,
                      double dWert3, const Double (&werte)[4])
        : CMaschinenKerve(kCode)
    {
        m_nSeite = nSeite;
        m_nFlaeche = nKervenSeite;
        m_dWinkel2 = dWinkel2;
        m_dWinkel1 = dWinkel1;
        m_dTiefe = dWert1;
        m_dAuflagebreite = dWert3;
        for (int i = 0; i < 4; ++i)
            m_Werte[i] = werte[i];
    }

    Double m_Werte[4];
};

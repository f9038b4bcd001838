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

    double m_dWert1 = 0.0;
    // The open side of the notch, 1 to 4.
    int m_nKervenSeite = 0;
    // The second end code (5 or 6) of code 7.
    int m_nZweitesEnde = 0;
    double m_dWert2 = 0.0;
    int m_nWert1 = 0;
    double m_dWert3 = 0.0;
    int m_nWert2 = 0;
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
        m_nKervenSeite = nKervenSeite;
        m_dWinkel2 = dWinkel2;
        m_dWinkel1 = dWinkel1;
        m_dWert1 = dWert1;
        m_dWert3 = dWert3;
        for (int i = 0; i < 4; ++i)
            m_Werte[i] = werte[i];
    }

    Double m_Werte[4];
};

// The machine records of cuts: the valley cut, the bevel along the member, the saw groove and the
// free five-axis cut. Each adds its values after those of CMaschinenBearbeitung, in their order.
#pragma once

#include "model/machining/MaschinenBearbeitung.h"

// Valley cut (code 2): a second pair of angles, which an end flip exchanges with the base angles,
// and the valley face side, 1 when the valley line is steeper than wide, else 2; the turning treats
// it as a side.
class CMaschKehlSchnitt : public CMaschinenBearbeitung
{
public:
    static constexpr int kCode = 2;
    CMaschKehlSchnitt() : CMaschinenBearbeitung(kCode) {}

    double m_dWinkel3 = 0.0;
    double m_dWinkel4 = 0.0;
    int m_nKehlSeite = 0;
};

// Bevel along the member (codes 3 and 4): the second bevel angle (the first is the base's second
// angle; an end flip exchanges them) and the end code, 5 or 6 for a bevel placed at an end, else 0.
// The base's first angle stays 0.
class CMaschinenAbgratung : public CMaschinenBearbeitung
{
public:
    explicit CMaschinenAbgratung(int nCode) : CMaschinenBearbeitung(nCode) {}

    double m_dAbgratWinkel = 0.0;
    int m_nEndCode = 0;
};

// Saw groove (code 47): the saw's two reference points in the member frame, its depth, a byte value
// of the machine and the direction flag. The base side is the side the saw enters, the base's second
// angle the saw angle.
class CMaschinenSaegeNut : public CMaschinenBearbeitung
{
public:
    static constexpr int kCode = 47;
    CMaschinenSaegeNut(int nSeite, int nRichtung, BYTE nWert, double dTiefe, double dSaegeWinkel,
                       const CPunkt& p1, const CPunkt& p2)
        : CMaschinenBearbeitung(kCode), m_Punkt1(p1), m_Punkt2(p2), m_dTiefe(dTiefe), m_nWert(nWert),
          m_nRichtung(nRichtung)
    {
        m_nSeite = nSeite;
        m_dWinkel2 = dSaegeWinkel;
    }

    CPunkt m_Punkt1;
    CPunkt m_Punkt2;
    double m_dTiefe = 0.0;
    BYTE m_nWert = 0;
    int m_nRichtung = 0;
};

// Free five-axis cut (code 52): its depth, the angle of its face, the two ends of the cut edge and a
// value of its maker, which also sets the first angle.
class CMaschinenFuenfAchser : public CMaschinenBearbeitung
{
public:
    static constexpr int kCode = 52;
    CMaschinenFuenfAchser(int nSeite, double dTiefe, double dWinkel2, double dFlaechenWinkel,
                          const CPunkt& p1, const CPunkt& p2, int nWert)
        : CMaschinenBearbeitung(kCode), m_dTiefe(dTiefe), m_dFlaechenWinkel(dFlaechenWinkel), m_Punkt1(p1),
          m_Punkt2(p2), m_nWert(nWert)
    {
        m_nSeite = nSeite;
        m_dWinkel2 = dWinkel2;
    }

    double m_dTiefe = 0.0;
    double m_dFlaechenWinkel = 0.0;
    CPunkt m_Punkt1;
    CPunkt m_Punkt2;
    int m_nWert = 0;
};

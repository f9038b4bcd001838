// The records of the strip sweep: CSSchnittTyp, the piece of one edge inside one vertical strip, and
// CSKasten, the box between two consecutive pieces of a strip.
#pragma once

#include "geometry/booleans/SchnittKante.h"

#include <climits>

class CSSchnittTyp
{
public:
    static constexpr char MarkeGueltig = 'G';
    // The piece lies between two adjacent result boxes and gives no result edge.
    static constexpr char MarkeUnterdrueckt = 'U';

    CSSchnittTyp() = default;
    CSSchnittTyp(double dLinksX, double dRechtsX, CSchnittKante2D* pKante)
        : m_dLinksX(dLinksX), m_dRechtsX(dRechtsX), m_dMitteX((dLinksX + dRechtsX) * 0.5), m_pKante(pKante)
    {
    }

    // The edge's y at the strip's borders and their mean; false, changing nothing, when the edge
    // does not span the strip's middle.
    bool BerechneY();

    double m_dLinksX = 0.0;
    double m_dRechtsX = 0.0;
    double m_dMitteX = 0.0;
    double m_dLinksY = 0.0;
    double m_dRechtsY = 0.0;
    double m_dMitteY = 0.0;
    CSchnittKante2D* m_pKante = nullptr;
    char m_cMarke = MarkeGueltig;
};

class CSKasten
{
public:
    static constexpr int InA = 1;
    static constexpr int InB = 2;

    CSSchnittTyp m_unten;
    CSSchnittTyp m_oben;
    int m_nFlags = 0;
    // 1-based number of the strip.
    int m_nStreifen = INT_MAX;
    // Position of the lower piece in the strip's sorted pieces.
    int m_nUntenIndex = INT_MAX;
};

// The records of the strip sweep: CSSchnittTyp, the piece of one edge inside one vertical strip,
// CSKasten, the kept box between two consecutive pieces of a strip, and CStreifen, a strip that keeps
// boxes. The block holds them in three lists (MultiKistenParam): the pieces of each such strip by
// height, the kept boxes, and the strips; a box names its lower piece and its strip by their places,
// the piece above it is the next one.
#pragma once

#include <cstddef>

class CSchnittKante2D;

class CSSchnittTyp
{
public:
    // The edge's y at the strip's left and right border, and their mean.
    double m_dLinksY = 0.0;
    double m_dRechtsY = 0.0;
    double m_dMitteY = 0.0;
    CSchnittKante2D* m_pKante = nullptr;
    // The position of the edge among the sweep's edges, in the order of the edge lists: it orders
    // pieces of one height.
    int m_nKante = 0;
};

class CSKasten
{
public:
    static constexpr int InA = 1;
    static constexpr int InB = 2;

    // The place of the lower piece in the block's pieces; the upper piece follows it.
    std::size_t m_nUnten = 0;
    int m_nFlags = 0;
    // The place of the box's strip in the block's strips.
    int m_nStreifen = 0;
};

class CStreifen
{
public:
    // 1-based number of the strip among all strips of the sweep.
    int m_nNummer = 0;
    double m_dLinksX = 0.0;
    double m_dRechtsX = 0.0;
    // Its boxes: the places from m_nErsterKasten to before m_nKastenEnde.
    std::size_t m_nErsterKasten = 0;
    std::size_t m_nKastenEnde = 0;
};

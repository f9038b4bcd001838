// CProfilSkizze: the schematic eaves section of a profile input with a legend of its main values,
// as graphic objects for the ground-profile drawing: the wall and ceiling lines, the rafter, the
// wall-plate or transom section and the laths, so that the carpenter sees the profile change while
// typing. Section points are model points (0, y, z): y from the outer wall face towards the ridge,
// z from the ceiling level.
#pragma once

#include "model/roof/ProfilWerte.h"

class CGraphObjArray;
class CZeichenBereich;

class CProfilSkizze
{
public:
    // The legend's texts are made for this drawing area.
    static constexpr int kLegendenBereich = 102;
    // Pens and layers of the sketch.
    static constexpr WORD kWandStift = 6, kWandLayer = 9;
    static constexpr WORD kSparrenStift = 3, kSparrenLayer = 5;
    static constexpr WORD kUnfertigStift = 5, kUnfertigLayer = 10;
    static constexpr WORD kPfettenStift = 2, kPfettenLayer = 6;
    static constexpr WORD kLattenBasisStift = 45, kLattenStift = 3, kLattenLayer = 5;
    // The legend's texts: pen, layer, text pen and the anchor word (extending to the right of the
    // position, not shifted vertically).
    static constexpr WORD kTextStift = 0, kTextLayer = 1;
    static constexpr int kTextSchrift = 1;
    static constexpr DWORD kTextAnker = 0x92;

    explicit CProfilSkizze(const SProfilWerte& werte);

    // The legend, then the sketch of the roof type; the sketch's result, 0 for another type.
    int Zeichne(const CZeichenBereich* pBereich, CGraphObjArray& array) const;

private:
    // The side's number at a fixed model point; the main values, once both ridge values are set,
    // in lines from the sheet's top left corner. Without an area on a sheet only the side's line.
    void ZeichneLegende(CGraphObjArray& array, const CZeichenBereich* pBereich) const;
    int ZeichnePfettendachUeberstand(CGraphObjArray& array) const;
    int ZeichnePfettendachTraufe0(CGraphObjArray& array) const;
    int ZeichneSparrendachUeberstand(CGraphObjArray& array) const;
    int ZeichneSparrendachOhneUeberstand(CGraphObjArray& array) const;
    // The wall lines around the transom of the rafter roofs.
    void ZeichneSchwellenbereich(CGraphObjArray& array) const;
    // The wall plate's section (purlin roofs) or the transom's (rafter roofs); 0 for another type.
    int ZeichneFusspfette(CGraphObjArray& array) const;
    void ZeichneLatten(CGraphObjArray& array) const;
    // The wall's outer face below the ceiling, and the ceiling line from y to the ridge.
    void ZeichneAussenwand(CGraphObjArray& array) const;
    void ZeichneDecke(CGraphObjArray& array, double y) const;
    // The rafter with its pen: the top line from the foot to the ridge point, the foot cut, the
    // plumb ridge cut and the underside.
    void ZeichneSparren(CGraphObjArray& array, const CPunkt& fuss, const CPunkt& fussUnten,
                        const CPunkt& first) const;

    const SProfilWerte& m_W;
    // The pitch's cosine and sine.
    double m_c, m_s;
};

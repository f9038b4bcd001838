// CGOHatch: the hatch of one face with one hatch kind, as geometry in model coordinates: the pieces
// of the pattern's lines as point pairs, or for the insulation symbol eight construction points a
// period. A face graphic object makes one for a moment and keeps what it computes; painted itself
// it draws the pieces it computed for the first area it was painted in.
#pragma once

#include "core/GraphObj.h"
#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"

#include <vector>

class CFlaeche;

class CGOHatch : public CGraphObj
{
public:
    // The two values are kept for the creator.
    CGOHatch(int nArt, CFlaeche* pFlaeche, WORD wStift, WORD wLayer, int nWert1, int nWert2);

    // Appends the face's hatch geometry as new points; nothing for a face of 0.001 m² or less.
    // Remembers the area.
    void BerechneLinien(const CZeichenBereich* pBereich, CRefObjectArray<CObjPunkt>* pOut);
    // The pieces computed for the first area painted in; FALSE without drawing for another area.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;

    int GetArt() const { return m_nArt; }
    int GetWert1() const { return m_nWert1; }
    int GetWert2() const { return m_nWert2; }
    const CZeichenBereich* GetBereich() const { return m_pBereich; }

private:
    // The geometry of the kind; the insulation symbol's points or the pattern's point pairs.
    std::vector<CPunkt> Geometrie() const;

    int m_nArt;
    CPtr<CFlaeche> m_pFlaeche;
    int m_nWert1;
    int m_nWert2;
    mutable const CZeichenBereich* m_pBereich = nullptr;
    mutable std::vector<CPunkt> m_Linien;
};

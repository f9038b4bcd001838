// A drawing that records where it was asked to place itself: the sheet, the area and the variant of
// each call.
#pragma once

#include "drawings/drawing/ArbeitsZeichnung.h"

#include <vector>

class CPlatzierteZeichnung : public CArbeitsZeichnung
{
public:
    struct Aufruf
    {
        CBereichsBlatt* pBlatt;
        CArbeitsBereich* pBereich;
        int nModus;
    };
    BOOL Platziere(CBereichsBlatt* pBlatt, CArbeitsBereich* pBereich, int nModus) override
    {
        aufrufe.push_back({pBlatt, pBereich, nModus});
        return TRUE;
    }
    std::vector<Aufruf> aufrufe;
};

// The areas of the roof sheets: their drawing over the whole page, pickable and following the zoom,
// and beside it a new legend, the icon area and the title block, shown when switched on and when the
// sheet prints.
#pragma once

class CArbeitsBlatt;
class CArbeitsZeichnung;
class CZeichnungLegende;

// Replaces the sheet's areas: the drawing's area nBereichZeichnung, then the legend area
// (nBereichZeichnung + 3) with the legend, the icon area (+ 2) and the title block (+ 1). The sheet
// keeps the drawing and the legend as long as its areas.
void SetzeDachBlattBereiche(CArbeitsBlatt& blatt, int nBereichZeichnung, CArbeitsZeichnung& zeichnung,
                            CZeichnungLegende& legende);

// The extra areas of the roof sheets beside their drawing: a new legend, the icon area and the title
// block, shown when the drawing's area switches them on and when the sheet prints.
#pragma once

class CArbeitsBlatt;
class CZeichnungLegende;

// Appends the legend area (nBereichZeichnung + 3) with the legend, which the sheet keeps as long as
// its areas, the icon area (+ 2) and the title block (+ 1).
void AddZusatzBereiche(CArbeitsBlatt& blatt, int nBereichZeichnung, CZeichnungLegende& legende);

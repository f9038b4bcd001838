// The cutting optimisation over a whole list: its timber rows in groups of like timber, each group
// cut from the bars that fit it, or handed to a saw-mill list to build its bars.
#pragma once

#include <vector>

class CLagerholzBestand;
class CQvDoc;
class CRowHolz;
class CSwListe;

// The list's stock timber made anew from the floor-batten stock: the old result cleared with the
// rows' assignments, then each group cut from the available records that fit it (turned with
// "Swap widths"), its rows marked "Storage". Answers the rows with pieces no stock length takes;
// they keep no assignment.
std::vector<CRowHolz*> OptimiereListe(CQvDoc& liste, const CLagerholzBestand& bestand);

// The saw-mill list's bars made anew from the list's rows, group by group (turned always).
void VerteileListe(const CQvDoc& liste, CSwListe& swListe);

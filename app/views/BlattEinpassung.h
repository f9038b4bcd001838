// Fitting a sheet's page into the client area of its frame: the view keeps the aspect ratio of the
// page unless the client area is within 5 % of it, and the drawing surface may reach beyond the
// window so that a covered margin strip lies outside it on the right.
#pragma once

struct BlattSeite
{
    double dBreite = 0.0;       // page width in metres
    double dHoehe = 0.0;        // page height in metres
    double dRandbereich = 0.0;  // width of the margin strip in metres
    bool bListe = false;        // list sheets fill the window
    bool bRandVerdeckt = false; // a visible margin strip is covered by the open dialog
};

struct BlattEinpassung
{
    int nViewBreite = 0;
    int nViewHoehe = 0;
    int nFlaecheBreite = 0; // the sheet's drawing surface
    int nFlaecheHoehe = 0;
};

// The view size (placed at the client's top-left corner) and the drawing surface for a client
// area of cx × cy pixels. A degenerate page or client area gives the view the whole client area.
BlattEinpassung EinpassenInFenster(const BlattSeite& seite, int cx, int cy);

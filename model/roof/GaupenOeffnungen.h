// An opening cut into a roof face, as the dormers cut theirs into the main roof: the building's
// carrier planes (CDachKoerper::SchneideGaupenOeffnungenEin) and the faces of a roof layer. Where a
// dormer's roof meets the main roof one edge then bounds both faces.
#pragma once

class CFlaeche;

enum class EOeffnungsSchnitt
{
    Geschnitten,
    // The outline would split the face, take all of it, or misses it.
    Unveraendert,
    // The boolean or the face's new geometry failed: the face is as it was.
    Fehlgeschlagen
};

// Cuts the outline, lying in the face's plane, out of the face when that leaves one piece.
EOeffnungsSchnitt SchneideOeffnungEin(CFlaeche& flaeche, const CFlaeche& kontur);

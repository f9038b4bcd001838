// The ids of the steel head plate, its dialog and its notices.
#pragma once

// The machining's name and the dialog's title ("Steel head plate").
#define IDS_KOPFPLATTE 138
#define IDS_KOPFPLATTE_TITEL 3444
// The notice that refuses more holes in a row than a plate takes.
#define IDS_KOPFPLATTE_BOHRUNGEN_HOECHSTENS 3445
// The notice of the pick when the drawing shows no member a plate can go on.
#define IDS_KOPFPLATTE_KEIN_STAHL 3446

// Its values, under the ids that are their labels' texts too: the plate's width (across the
// member), length (up the member) and thickness; the distances from the plate's −Y edge and from
// its lower edge to the member's axis; whether the member is shortened by the plate's thickness;
// whether the other head gets the same plate; the numbers of holes across the width and along the
// length; the outer holes' distances from the edges along the length and across the width; the
// holes' diameter.
#define IDS_KOPFPLATTE_BREITE 40597
#define IDS_KOPFPLATTE_LAENGE 40598
#define IDS_KOPFPLATTE_STAERKE 40599
#define IDS_KOPFPLATTE_ACHSMASS_BREITE 40600
#define IDS_KOPFPLATTE_ACHSMASS_LAENGE 40584
#define IDS_KOPFPLATTE_KUERZEN 40585
#define IDS_KOPFPLATTE_BEIDE_KOEPFE 40586
#define IDS_KOPFPLATTE_BOHRUNGEN_BREITE 40587
#define IDS_KOPFPLATTE_BOHRUNGEN_LAENGE 40588
#define IDS_KOPFPLATTE_RANDABSTAND_BREITE 40646
#define IDS_KOPFPLATTE_RANDABSTAND_LAENGE 40647
#define IDS_KOPFPLATTE_BOHRUNGSDURCHMESSER 40648

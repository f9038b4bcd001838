// The ids of the purlin bracket ("Console"), its dialog, its drilling and the roof-timber sheet's
// bracket commands.
#pragma once

// Its values, under the ids that are their labels' texts too: width and thickness of one piece, the
// number of pieces, per piece its set-back from the purlin's end and its reach beyond the wall line,
// the number of drillings, the first drilling's distance from the purlin's end and their spacing
#define IDS_KONSOLE_BREITE 40537
#define IDS_KONSOLE_STAERKE 40538
#define IDS_KONSOLE_ANZAHL_HOELZER 40539
#define IDS_KONSOLE_ABSTAND_KOPF1 40540
#define IDS_KONSOLE_UEBER_WAND1 40541
#define IDS_KONSOLE_ANZAHL_BOHRUNGEN 40542
#define IDS_KONSOLE_BOHRABSTAND_KOPF 40543
#define IDS_KONSOLE_BOHRABSTAND 40544
#define IDS_KONSOLE_ABSTAND_KOPF2 40545
#define IDS_KONSOLE_ABSTAND_KOPF3 40546
#define IDS_KONSOLE_ABSTAND_KOPF4 40547
#define IDS_KONSOLE_UEBER_WAND2 40548
#define IDS_KONSOLE_UEBER_WAND3 40549
#define IDS_KONSOLE_UEBER_WAND4 40550

// The dialog's title ("Double Purlins"), the text that refuses a number of pieces outside 0 to 4,
// the drilling's name
#define IDS_KONSOLE_TITEL 2500
#define IDS_KONSOLE_ANZAHL_BEREICH 2501
#define IDS_PFETTEN_KONSOLEN_BOHRUNG 2640

// The roof-timber sheet's bracket commands in its view of the purlins: purlin ends picked for new
// brackets, picked brackets edited, picked brackets deleted
#define ID_KONSOLE_EINFUEGEN 36160
#define ID_KONSOLE_AENDERN 36161
#define ID_KONSOLE_LOESCHEN 36163

// The timber input dialog and the timber information list.
#pragma once

// "Timber Input": one hidden button per member kind; the dialog shows those of its input kind.
#define IDD_HOLZWAHL 115
#define IDC_HOLZWAHL_PFETTEN 2449
#define IDC_HOLZWAHL_SPARREN 2450
#define IDC_HOLZWAHL_GRATSPARREN 33422
#define IDC_HOLZWAHL_DOPPELZANGEN 33502
#define IDC_HOLZWAHL_GAUPE 33373
#define IDC_HOLZWAHL_ORTGANG 2451
#define IDC_HOLZWAHL_STREBENBOCK 2452
#define IDC_HOLZWAHL_EINZELSTIEL 2464
#define IDC_HOLZWAHL_FREIES_HOLZ 2453
#define IDC_HOLZWAHL_FREIER_WECHSEL 2454
#define IDC_HOLZWAHL_KOPPELPFETTE 1239
#define IDC_HOLZWAHL_SCHWELLE 2455
#define IDC_HOLZWAHL_STIELE 2456
#define IDC_HOLZWAHL_STREBEN 2457
#define IDC_HOLZWAHL_RIEGEL 2458
#define IDC_HOLZWAHL_BAENDER 2459
#define IDC_HOLZWAHL_UNTERZUG 2463
#define IDC_HOLZWAHL_BALKEN 2460
#define IDC_HOLZWAHL_RANDBALKEN 2461
#define IDC_HOLZWAHL_STICHBALKEN 2462
#define IDC_HOLZWAHL_MAKROS 1385
// The question before the timber macros run: its title and text (all timber data is lost)
#define IDS_HOLZWAHL_MAKRO_TITEL 9009
#define IDS_HOLZWAHL_MAKRO_FRAGE 9010

// "Timber Info": read-only lines under a frame title (the list box dialog's list 1589 and group
// box 1590) and the buttons that act on one member.
#define IDD_HOLZ_INFO 30847
#define IDC_HOLZ_INFO_EINZEL_2D 33615
#define IDC_HOLZ_INFO_EINZEL_3D 33616
#define IDC_HOLZ_INFO_3D_ANSICHT 2251
#define IDC_HOLZ_INFO_MASCHINE 2252
#define IDC_HOLZ_INFO_EIGENSCHAFTEN 2421
#define IDC_HOLZ_INFO_TEXTUR 2422
#define IDC_HOLZ_INFO_LOESCHEN 2316

// The dialogs of an extra member and of a trimmer: their title ("3D") and the extra member's page
// ("Holzinfo")
#define IDS_HOLZ_DIALOG_TITEL 238
#define IDS_HOLZ_ZUSATZ_SEITE 3431

// The machining list: the machinings of a member or the user's last ones, chosen for deletion
#define IDD_HOLZ_BEARBEITUNGEN 212
// Its buttons edit and delete, the sorts by order and by member number, the member search
#define IDC_BL_BEARBEITEN 2432
#define IDC_BL_LOESCHEN 57671
#define IDC_BL_ORDNUNG 2446
#define IDC_BL_HOLZNUMMER 2447
#define IDC_BL_HOLZSUCHE 2448

// The member information's items, under the ids that are their labels' texts too: layer, pen,
// storey, timber kind, notches, width, thickness, length, piece number, division position, collisions,
// machinings, transparency, texture factor, texture; its extra buttons' captions "2D", "Profile" and
// "Machine..."
#define IDS_HOLZINFO_LAYER 40657
#define IDS_HOLZINFO_STIFT 40658
#define IDS_HOLZINFO_GESCHOSS 40662
#define IDS_HOLZINFO_BENUTZERART 40660
#define IDS_HOLZINFO_KERVEN 40661
#define IDS_HOLZINFO_BREITE 40014
#define IDS_HOLZINFO_STAERKE 40666
#define IDS_HOLZINFO_LAENGE 40667
#define IDS_HOLZINFO_STUECKNUMMER 40668
#define IDS_HOLZINFO_TEILUNGSPOSITION 40669
#define IDS_HOLZINFO_KOLLISIONEN 40670
#define IDS_HOLZINFO_BEARBEITUNGEN 40671
#define IDS_HOLZINFO_TRANSPARENZ 40672
#define IDS_HOLZINFO_TEXTURFAKTOR 40673
#define IDS_HOLZINFO_TEXTUR 40674
#define IDS_HOLZINFO_2D 239
#define IDS_HOLZINFO_PROFIL 240
#define IDS_HOLZINFO_MASCHINE 237

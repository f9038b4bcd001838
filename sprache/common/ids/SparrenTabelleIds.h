// The division tables: their titles, the titles of their columns and what they tell the user.
#pragma once

// The title of each table, by the command that opens it.
#define IDS_SPARRENTABELLE 33459
#define IDS_EINZELSPARRENTABELLE 33462
#define IDS_FESTSPARRENTABELLE 33463
#define IDS_EINZELSTAENDERTABELLE 33464
#define IDS_FESTSTAENDERTABELLE 33465
#define IDS_EINZELBALKENTABELLE 33468
#define IDS_FESTBALKENTABELLE 33469

// The columns besides the two distances (IDS_ABSTAND_LINKER_SPARREN, IDS_ABSTAND_RECHTER_SPARREN).
#define IDS_TABELLE_BESCHREIBUNG 3096
#define IDS_TABELLE_TEILUNG 1094
#define IDS_TABELLE_POSITION 1687
#define IDS_TABELLE_BREITE 3284
#define IDS_TABELLE_STAERKE 3286

// A row inserted where the neighbours leave no room for its member.
#define IDS_TABELLE_KEIN_PLATZ 33470

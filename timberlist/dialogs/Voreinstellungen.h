// The timber settings as the user changes them: "Preferences" (CDlgPresettings); after OK, a list
// holding timber is asked whether it takes them ("Change of preferences!"), and "Yes" gives them to
// its rows (CQvDoc::ApplyPresets) and refreshes its views.
#pragma once

class CQvAnsicht;
class CQvDoc;
class CQvStammdaten;
class CWnd;

// Answers whether the settings were changed (the dialog ended with OK).
bool BearbeiteVoreinstellungen(CQvStammdaten& daten, CQvDoc* pListe, const CQvAnsicht* pAnsicht,
                               CWnd* pParent);

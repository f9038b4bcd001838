// CDlgWfList: the living-area list's dialog. "Preview" and "Print" write the report beside the
// project file (WohnflaechenListe.h) each time they are pressed and hand it to the text editor or
// the print service, neither waited for; "Cancel" closes. A report that cannot be written is told
// with its path and the reason and handed to neither.
#pragma once

#include "dialogs/general/TextEditor.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/ListIds.h"

class CDlgWfList : public CDlgTamrol
{
public:
    explicit CDlgWfList(CWnd* pParent,
                        STextAusgabe ausgabe = TextStandardAusgabe(IDS_WFLISTE_NICHT_GEDRUCKT));

    // Writes the report; its path in rPfad. FALSE, the user told why, when the project was never
    // saved or the file could not be written.
    BOOL SchreibeWohnflaechenListe(CString& rPfad);

protected:
    void OnVorschau();
    void OnDrucken();
    DECLARE_MESSAGE_MAP()

private:
    void GibAus(const std::function<BOOL(const CString&)>& ausgabe);

    STextAusgabe m_Ausgabe;
};

// CDlgGKlasse: the quality-class texts dialog: steps through the master data's quality classes,
// makes, renames and deletes them, and the master data follows at once (pairs, rows, the default,
// items and saw-mill lists, CQvStammdaten). A class is renamed once, when its text edit is left;
// a text that another class has is refused; Escape drops the text being typed. The class "-" cannot
// be renamed or deleted. OK writes the master data.
#pragma once

#include "dialogs/handmade/DlgDialogTargetBase.h"
#include "sprache/common/ids/TimberListIds.h"

class CQvDoc;
class CQvStammdaten;

class CDlgGKlasse : public CDlgDialogTargetBase
{
public:
    enum
    {
        IDD = IDD_QV_QUALITY_CLASSES
    };

    // The master data and the open list (or null) outlive the dialog; OK writes the master data
    // into the data folder.
    CDlgGKlasse(CQvStammdaten& daten, CQvDoc* pListe, const CString& strDatenOrdner, CWnd* pParentWnd);

    CDlgRecord* CreateRecord() override;
    void ShowRecord(CDlgRecord* pRecord) override;
    void DeleteRecord(CDlgRecord* pRecord) override;
    void UpdateButtons() override;
    void OnOK() override;
    // Escape leaves the text being typed as it is: the class keeps its name.
    void OnCancel() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The shown class takes the edit's text, unless another class has it.
    void Umbenennen();

    CDlgRecordList m_Klassen;
    CQvStammdaten& m_Daten;
    CQvDoc* m_pListe;
    CString m_strDatenOrdner;
    // Closing by Escape takes the focus from the edit, which then renames nothing.
    bool m_bAbgebrochen = false;
};

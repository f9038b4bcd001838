// The class texts dialogs: they step through the master data's quality classes (CDlgGKlasse,
// "Quality classes") or cutting classes (CDlgSKlasse, "Cut classes"), make, rename and delete
// them, and the master data follows at once (pairs, rows, the default, items and saw-mill lists,
// CQvStammdaten). A class is renamed once, when its text edit is left; a text that another class
// has is refused; Escape drops the text being typed. The class "-" cannot be renamed or deleted.
// OK writes the master data.
#pragma once

#include "dialogs/handmade/DlgDialogTargetBase.h"
#include "sprache/common/ids/TimberListIds.h"

class CQvDoc;
class CQvStammdaten;

class CDlgKlassenTexte : public CDlgDialogTargetBase
{
public:
    CDlgRecord* CreateRecord() override;
    void ShowRecord(CDlgRecord* pRecord) override;
    void DeleteRecord(CDlgRecord* pRecord) override;
    void UpdateButtons() override;
    void OnOK() override;
    // Escape leaves the text being typed as it is: the class keeps its name.
    void OnCancel() override;

protected:
    enum class Art
    {
        kQualitaet,
        kSchnitt
    };
    // The master data and the open list (or null) outlive the dialog; OK writes the master data
    // into the data folder.
    CDlgKlassenTexte(Art art, UINT nIDTemplate, UINT nTextEdit, CQvStammdaten& daten, CQvDoc* pListe,
                     const CString& strDatenOrdner, CWnd* pParentWnd);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The shown class takes the edit's text, unless another class has it.
    void Umbenennen();

    Art m_Art;
    UINT m_nTextEdit;
    CDlgRecordList m_Klassen;
    CQvStammdaten& m_Daten;
    CQvDoc* m_pListe;
    CString m_strDatenOrdner;
    // Closing by Escape takes the focus from the edit, which then renames nothing.
    bool m_bAbgebrochen = false;
};

class CDlgGKlasse : public CDlgKlassenTexte
{
public:
    static constexpr UINT IDD = IDD_QV_QUALITY_CLASSES;

    CDlgGKlasse(CQvStammdaten& daten, CQvDoc* pListe, const CString& strDatenOrdner, CWnd* pParentWnd)
        : CDlgKlassenTexte(Art::kQualitaet, IDD, IDC_QV_CLASS_TEXT, daten, pListe, strDatenOrdner, pParentWnd)
    {
    }
};

class CDlgSKlasse : public CDlgKlassenTexte
{
public:
    static constexpr UINT IDD = IDD_QV_CUT_CLASSES;

    CDlgSKlasse(CQvStammdaten& daten, CQvDoc* pListe, const CString& strDatenOrdner, CWnd* pParentWnd)
        : CDlgKlassenTexte(Art::kSchnitt, IDD, IDC_QV_CUT_CLASS_TEXT, daten, pListe, strDatenOrdner,
                           pParentWnd)
    {
    }
};

// CZeichnungsbeschriftung: "Text, construction drawing" (dialog 114), asked before a sheet prints.
// It edits the project's texts that title blocks and printouts show, shows the company's and the
// client's address, sets the drawing scale of the sheet and two switches of its printer setup.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/ServiceIds.h"

class CArbeitsBlatt;
class CBauvorhaben;

class CZeichnungsbeschriftung : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_ZEICHNUNGSBESCHRIFTUNG;
    static constexpr int kBeschreibung = IDC_ZB_BESCHREIBUNG;
    static constexpr int kTyp = IDC_ZB_TYP;
    static constexpr int kErstelltAm = IDC_ZB_ERSTELLT_AM;
    static constexpr int kErstelltVon = IDC_ZB_ERSTELLT_VON;
    static constexpr int kGeaendertAm = IDC_ZB_GEAENDERT_AM;
    static constexpr int kGeaendertVon = IDC_ZB_GEAENDERT_VON;
    static constexpr int kFirma = IDC_ZB_FIRMA;
    static constexpr int kKunde = IDC_ZB_KUNDE;
    static constexpr int kText = IDC_ZB_TEXT;
    static constexpr int kTermin = IDC_ZB_TERMIN;
    static constexpr int kDatei = IDC_ZB_DATEI;
    static constexpr int kVersion = IDC_ZB_VERSION;
    static constexpr int kMassstab = IDC_ZB_MASSSTAB;
    static constexpr int kNurSchwarz = IDC_ZB_NUR_SCHWARZ;
    static constexpr int kStiftPlotter = IDC_ZB_STIFTPLOTTER;
    // The edit lengths of the description, the type and the name of who changed the project.
    static constexpr int kBeschreibungLaenge = 45;
    static constexpr int kTypLaenge = 32;
    static constexpr int kNamenLaenge = 16;
    // The update hint after OK.
    static constexpr long kHinweis = 11;

    // For the sheet that is to print; the project is the document's.
    CZeichnungsbeschriftung(CWnd* pParent, CArbeitsBlatt& blatt);

    BOOL OnInitDialog() override;

    CString m_strBeschreibung;
    CString m_strTyp;
    CString m_strErstelltAm;
    CString m_strErstelltVon;
    CString m_strGeaendertAm;
    CString m_strGeaendertVon;
    CString m_strFirma;
    CString m_strKunde;
    CString m_strText;
    CString m_strTermin;
    CString m_strDatei;
    CString m_strVersion;
    CString m_strMassstab;
    BOOL m_bNurSchwarz = FALSE;
    BOOL m_bStiftPlotter = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CArbeitsBlatt& m_Blatt;
    CBauvorhaben* m_pProjekt;
};

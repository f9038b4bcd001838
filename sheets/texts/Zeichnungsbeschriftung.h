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
    static constexpr int kBeschreibung = 1233;
    static constexpr int kTyp = 1234;
    static constexpr int kErstelltAm = 1048;
    static constexpr int kErstelltVon = 1047;
    static constexpr int kGeaendertAm = 1049;
    static constexpr int kGeaendertVon = 1050;
    static constexpr int kFirma = 1041;
    static constexpr int kKunde = 1044;
    static constexpr int kText = 1043;
    static constexpr int kTermin = 1042;
    static constexpr int kDatei = 1045;
    static constexpr int kVersion = 1235;
    static constexpr int kMassstab = 1051;
    static constexpr int kNurSchwarz = 1961;
    static constexpr int kStiftPlotter = 1960;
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

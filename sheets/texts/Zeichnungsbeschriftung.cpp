/*
 * Fills the dialog from the project, the sheet and the printer setup, and writes the editable
 * values back on OK. OnInitDialog loads the members before the base class runs, DoDataExchange
 * moves them between members and controls in both directions, and OnOK reads the controls, stores
 * the values, sets the sheet's zoom and then refreshes the views. The project pointer is fetched
 * once in the constructor and may be null; then the fields stay empty and OK just closes the
 * dialog.
 */
#include "sheets/texts/Zeichnungsbeschriftung.h"

#include "dialogs/printer/PrinterSettings.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FrameWnd.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BlattUmgebung.h"

#include <cstdlib>

CZeichnungsbeschriftung::CZeichnungsbeschriftung(CWnd* pParent, CArbeitsBlatt& blatt)
    : CDlgTamrol(IDD, pParent), m_Blatt(blatt), m_pProjekt(GetBauvorhaben())
{
}

BOOL CZeichnungsbeschriftung::OnInitDialog()
{
    if (m_pProjekt)
    {
        // The zoom must be above zero because the scale is divided by it. A scale of 100 at zoom 2
        // becomes the text "50.000"; without an active area the project keeps its earlier text.
        CBauvorhaben& projekt = *m_pProjekt;
        // The scale the sheet shows now becomes the project's scale text.
        if (const CArbeitsBereich* pHaupt = m_Blatt.GetAktiverBereich(); pHaupt && m_Blatt.GetZoom() > 0.0)
            projekt.m_Beschreibung[CBauvorhaben::kMassstab].Format("%.3f",
                                                                   pHaupt->GetMassstab() / m_Blatt.GetZoom());
        // The description is the title of the frame window around the sheet, which can only be
        // asked for once the sheet has a window.
        if (const CFrameWnd* pRahmen = m_Blatt.m_hWnd ? m_Blatt.GetParentFrame() : nullptr)
            pRahmen->GetWindowText(m_strBeschreibung);
        m_strTyp = projekt.m_Beschreibung[CBauvorhaben::kTyp];
        m_strErstelltAm = projekt.m_Beschreibung[CBauvorhaben::kErstelltAm];
        m_strErstelltVon = projekt.m_Beschreibung[CBauvorhaben::kErstelltVon];
        m_strGeaendertAm = projekt.m_Beschreibung[CBauvorhaben::kGeaendertAm];
        m_strGeaendertVon = projekt.m_Beschreibung[CBauvorhaben::kGeaendertVon];
        m_strFirma = projekt.m_FirmenAdresse.GetAddressText();
        m_strKunde = projekt.m_KundenAdresse.GetAddressText();
        m_strText = projekt.m_Beschreibung[CBauvorhaben::kText];
        m_strTermin = projekt.m_Beschreibung[CBauvorhaben::kTermin];
        m_strDatei = projekt.m_Beschreibung[CBauvorhaben::kDatei];
        m_strVersion = CBauvorhaben::kProgrammVersion;
        m_strMassstab = projekt.m_Beschreibung[CBauvorhaben::kMassstab];
        // The setup belongs to the sheet's current print mode. If there is none, both switches
        // keep their default FALSE.
        if (const CPrinterSettings* pEinstellung =
                CBlattUmgebung::Get().GetDruckEinstellung(m_Blatt.GetDruckModus()))
        {
            m_bNurSchwarz = pEinstellung->m_nBlackOnly != 0;
            m_bStiftPlotter = pEinstellung->m_nPenPlotter != 0;
        }
    }
    // The base initialisation transfers the members to the controls through DoDataExchange, so
    // they have to be filled before this call.
    CDlgTamrol::OnInitDialog();
    // The limit restricts only what the user types. A longer text that is already in the field is
    // not cut.
    for (const auto& [nId, nLaenge] :
         {std::pair{kBeschreibung, kBeschreibungLaenge}, {kTyp, kTypLaenge}, {kGeaendertVon, kNamenLaenge}})
        if (auto* pEdit = dynamic_cast<CEdit*>(GetDlgItem(nId)))
            pEdit->SetLimitText(static_cast<UINT>(nLaenge));
    return TRUE;
}

void CZeichnungsbeschriftung::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Text(pDX, kBeschreibung, m_strBeschreibung);
    DDX_Text(pDX, kTyp, m_strTyp);
    DDX_Text(pDX, kErstelltAm, m_strErstelltAm);
    DDX_Text(pDX, kErstelltVon, m_strErstelltVon);
    DDX_Text(pDX, kGeaendertAm, m_strGeaendertAm);
    DDX_Text(pDX, kGeaendertVon, m_strGeaendertVon);
    DDX_Text(pDX, kFirma, m_strFirma);
    DDX_Text(pDX, kKunde, m_strKunde);
    DDX_Text(pDX, kText, m_strText);
    DDX_Text(pDX, kTermin, m_strTermin);
    DDX_Text(pDX, kDatei, m_strDatei);
    DDX_Text(pDX, kVersion, m_strVersion);
    DDX_Text(pDX, kMassstab, m_strMassstab);
    // The check boxes are exchanged through int variables. When loading, the values pass through
    // unchanged in meaning; when saving, anything but 0 becomes TRUE.
    int nNurSchwarz = m_bNurSchwarz, nStiftPlotter = m_bStiftPlotter;
    DDX_Check(pDX, kNurSchwarz, nNurSchwarz);
    DDX_Check(pDX, kStiftPlotter, nStiftPlotter);
    m_bNurSchwarz = nNurSchwarz != 0;
    m_bStiftPlotter = nStiftPlotter != 0;
}

void CZeichnungsbeschriftung::OnOK()
{
    if (m_pProjekt)
    {
        CBauvorhaben& projekt = *m_pProjekt;
        projekt.SetModified(TRUE);
        // If the exchange fails, the dialog stays open and none of the entered texts reach the
        // project.
        if (!UpdateData(TRUE))
            return;
        // A decimal comma would end the number for atof in the C locale, so "12,5" would count as
        // 12. Replacing it before the copying below also gives the project the text with a point.
        m_strMassstab.Replace(",", ".");
        projekt.m_Beschreibung[CBauvorhaben::kTyp] = m_strTyp;
        projekt.m_Beschreibung[CBauvorhaben::kErstelltAm] = m_strErstelltAm;
        projekt.m_Beschreibung[CBauvorhaben::kErstelltVon] = m_strErstelltVon;
        projekt.m_Beschreibung[CBauvorhaben::kGeaendertAm] = m_strGeaendertAm;
        projekt.m_Beschreibung[CBauvorhaben::kGeaendertVon] = m_strGeaendertVon;
        projekt.m_Beschreibung[CBauvorhaben::kText] = m_strText;
        projekt.m_Beschreibung[CBauvorhaben::kTermin] = m_strTermin;
        projekt.m_Beschreibung[CBauvorhaben::kDatei] = m_strDatei;
        projekt.m_Beschreibung[CBauvorhaben::kMassstab] = m_strMassstab;
        projekt.m_strVersion = m_strVersion;
        // The setup is changed in place, so later users of this print mode's settings find the new
        // switches.
        if (CPrinterSettings* pEinstellung =
                CBlattUmgebung::Get().GetDruckEinstellung(m_Blatt.GetDruckModus()))
        {
            pEinstellung->m_nBlackOnly = m_bNurSchwarz;
            pEinstellung->m_nPenPlotter = m_bStiftPlotter;
        }
        // Read as the C library reads a number: what cannot continue it ends it, none is 0, which
        // leaves the zoom as it is.
        m_Blatt.SetZoom(std::atof(m_strMassstab.GetString()));
        // The refresh comes last, so that the views draw with the new texts, switches and zoom.
        CBlattUmgebung::Get().AlleAnsichtenAktualisieren(kHinweis);
    }
    CDlgTamrol::OnOK();
}

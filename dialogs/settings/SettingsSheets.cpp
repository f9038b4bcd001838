/*
 * Builds three property sheets from pages that are members of the sheet, so the addresses given to
 * AddPage stay valid as long as the sheet lives. The general and the timber-frame sheet also have
 * a storing step for after OK. The timber-frame sheet performs it itself in Run, while the general
 * sheet leaves the call to its user.
 */
#include "dialogs/settings/SettingsSheets.h"

#include "platform/base/MessageBox.h"
#include "sprache/common/ids/SettingsIds.h"

COptionPropertySheet::COptionPropertySheet(CWnd* pParent, CGlobalSettings& settings, CStiftTabelle& stifte,
                                           std::function<void()> nachStiften)
    : CPropertySheet(IDS_EINSTELLUNGEN_ALLGEMEIN, pParent), m_Allgemein(settings),
      m_Grundeinstellung(settings), m_Zeichnung(settings), m_Stifte(stifte, std::move(nachStiften)),
      m_ProfilMacro(settings), m_Holzmacro(settings, false), m_Povray(settings)
{
    // The order of these calls is the order of the tabs.
    AddPage(&m_Allgemein);
    AddPage(&m_Grundeinstellung);
    AddPage(&m_Zeichnung);
    AddPage(&m_Stifte);
    AddPage(&m_ProfilMacro);
    AddPage(&m_Holzmacro);
    AddPage(&m_Povray);
    AddPage(&m_Pfade);
}

void COptionPropertySheet::StoreSettings()
{
    m_Holzmacro.StoreSettings();
}

COptionBVPropertySheet::COptionBVPropertySheet(CWnd* pParent, CGlobalSettings& settings)
    : CPropertySheet(IDS_EINSTELLUNGEN_BAUVORHABEN, pParent), m_Allgemein(settings),
      m_PfettenSparren(settings), m_Zapfen(settings), m_FensterMakro(settings), m_Schalung(settings),
      m_Beschriftung(settings), m_Massen(settings)
{
    AddPage(&m_Allgemein);
    AddPage(&m_PfettenSparren);
    AddPage(&m_Zapfen);
    AddPage(&m_FensterMakro);
    AddPage(&m_Schalung);
    AddPage(&m_Beschriftung);
    AddPage(&m_Massen);
}

COptionPropertySheet_HRB::COptionPropertySheet_HRB(CWnd* pParent, CGlobalSettings& settings,
                                                   ITimberFrameSettings& timberFrame)
    : CPropertySheet(IDS_EINSTELLUNGEN_HRB, pParent), m_Holzmacro(settings, true), m_Schwelle(settings),
      m_TimberFrame(timberFrame)
{
    AddPage(&m_Holzmacro);
    AddPage(&m_Schwelle);
    // Called after the sheet's own pages, so that the added ones follow them. The interface is
    // held by reference and must outlive the sheet.
    m_TimberFrame.AddPages(*this);
}

INT_PTR COptionPropertySheet_HRB::Run()
{
    // Has to be read before DoModal, since the value may change while the sheet is open.
    const int nErsterWertVorher = m_TimberFrame.GetFirstTimberFrameValue();
    const INT_PTR nResult = DoModal();
    if (nResult == IDOK)
        StoreSettings(nErsterWertVorher);
    return nResult;
}

void COptionPropertySheet_HRB::StoreSettings(int nErsterWertVorher)
{
    m_Holzmacro.StoreSettings();
    m_TimberFrame.StorePages();
    // Compared only after StorePages, which may still change the value. If it was 3 and is 3
    // again, no flags are set; 3 becoming 4 sets them.
    if (m_TimberFrame.GetFirstTimberFrameValue() != nErsterWertVorher)
        m_TimberFrame.SetRecomputationFlags();
}

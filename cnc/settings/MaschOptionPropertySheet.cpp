/*
 * Builds the sheet: the initializer list hands each page the object it edits, and the body adds
 * the pages.
 */
#include "cnc/settings/MaschOptionPropertySheet.h"

#include "sprache/common/ids/MaschinenEinstellungIds.h"
#include "sprache/common/ids/SettingsIds.h"

CMaschOptionPropertySheet::CMaschOptionPropertySheet(CWnd* pParent)
    : CPropertySheet(IDS_EINSTELLUNGEN_ALLGEMEIN, pParent), m_SPL160Allgemein(m_SPL160),
      m_SPL160Geraete(m_SPL160), m_SPL270Allgemein(m_SPL270), m_SPL270Geraete(m_SPL270), m_K1Allgemein(m_K1),
      m_K1Einstellungen(m_K1), m_P10Allgemein(m_P10), m_P10Einstellungen(m_P10), m_P10Konfiguration(m_P10),
      m_P10Schnittstelle(m_P10), m_MafellAllgemein(m_Mafell), m_SchmidlerAllgemein(m_Schmidler),
      m_Integra(m_Schmidler, IDS_TAB_INTEGRA_3000)
{
    // Removes the Apply button; this has to be set before the sheet is opened.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // The list order is the tab order. Its type is spelled out because the pages are of different
    // classes.
    for (CPropertyPage* pSeite : std::initializer_list<CPropertyPage*>{
             &m_SPL160Allgemein, &m_SPL160Geraete, &m_SPL270Allgemein, &m_SPL270Geraete, &m_K1Allgemein,
             &m_K1Einstellungen, &m_P10Allgemein, &m_P10Einstellungen, &m_P10Konfiguration,
             &m_P10Schnittstelle, &m_MafellAllgemein, &m_SchmidlerAllgemein, &m_Integra})
        AddPage(pSeite);
}

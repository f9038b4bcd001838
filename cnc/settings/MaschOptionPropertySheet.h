// CMaschOptionPropertySheet: the machine settings sheet (command 34045). It owns one settings object
// per section of MASCH.INI, each read (and rewritten whole) when the sheet is made, and the pages
// that edit them; a machine's pages share its object, and the Schmidler and Integra 3000 pages share
// the one BTL section. The pages edit the objects; OK writes the sections of the pages that were
// shown, Cancel none, whatever pages were left before. There is no separate apply step.
#pragma once

#include "cnc/settings/MaschinenSeiten.h"

class CMaschOptionPropertySheet : public CPropertySheet
{
public:
    explicit CMaschOptionPropertySheet(CWnd* pParent);

private:
    // The objects before the pages that point to them.
    SPL160Einstellung m_SPL160;
    SPL270Einstellung m_SPL270;
    K1Einstellung m_K1;
    P10Einstellung m_P10;
    MafellEinstellung m_Mafell;
    SchmidlerEinstellung m_Schmidler;

    CPropertySPL160Allgemein m_SPL160Allgemein;
    CPropertySPL160 m_SPL160Geraete;
    CPropertySPL270Allgemein m_SPL270Allgemein;
    CPropertySPL270 m_SPL270Geraete;
    CPropertyK1Allgemein m_K1Allgemein;
    CPropertyK1 m_K1Einstellungen;
    CPropertyP10Allgemein m_P10Allgemein;
    CPropertyP10 m_P10Einstellungen;
    CPropertyP10MD m_P10Konfiguration;
    CPropertyP10ME m_P10Schnittstelle;
    CPropertyMafellAllgemein m_MafellAllgemein;
    CPropertySchmidlerAllgemein m_SchmidlerAllgemein;
    CPropertySchmidlerAllgemein m_Integra;
};

// The settings sheets: the general settings (command 33832), the project settings (command
// 34467) and the timber-frame settings (command 34209 of the timber-frame wall sheet). A sheet owns its pages and is made fresh for every opening, so each opening starts from
// the current settings; a page stores what it shows when it is left, also when the sheet is
// cancelled afterwards.
#pragma once

#include "dialogs/pens/PropertyStifte.h"
#include "dialogs/settings/PropertyAllgemeineEinstellung.h"
#include "dialogs/settings/PropertyAllgemeineEinstellungBV.h"
#include "dialogs/settings/PropertyFensterMakro.h"
#include "dialogs/settings/PropertyGrundEinstellung.h"
#include "dialogs/settings/PropertyHolzmacro.h"
#include "dialogs/settings/PropertyMassenermittlung.h"
#include "dialogs/settings/PropertyPfade.h"
#include "dialogs/settings/PropertyPfettenSparren.h"
#include "dialogs/settings/PropertyPovraySettings.h"
#include "dialogs/settings/PropertyProfilMacro.h"
#include "dialogs/settings/PropertySchalung.h"
#include "dialogs/settings/PropertySchwelle.h"
#include "dialogs/settings/PropertySparrenBeschriftung.h"
#include "dialogs/settings/PropertyZapfen.h"
#include "dialogs/settings/PropertyZeichnung.h"

class COptionPropertySheet : public CPropertySheet
{
public:
    // The pen page works on a copy of the table; nachStiften runs when it handed its pens back.
    COptionPropertySheet(CWnd* pParent, CGlobalSettings& settings, CStiftTabelle& stifte,
                         std::function<void()> nachStiften);
    // After OK: the pages that store only then.
    void StoreSettings();

private:
    CPropertyAllgemeineEinstellung m_Allgemein;
    CPropertyGrundEinstellung m_Grundeinstellung;
    CPropertyZeichnung m_Zeichnung;
    CPropertyStifte m_Stifte;
    CPropertyProfilMacro m_ProfilMacro;
    CPropertyHolzmacro m_Holzmacro;
    CPropertyPovraySettings m_Povray;
    CPropertyPfade m_Pfade;
};

class COptionBVPropertySheet : public CPropertySheet
{
public:
    COptionBVPropertySheet(CWnd* pParent, CGlobalSettings& settings);

private:
    CPropertyAllgemeineEinstellung_BV m_Allgemein;
    CPropertyPfettenSparren m_PfettenSparren;
    CPropertyZapfen m_Zapfen;
    CPropertyFensterMakro m_FensterMakro;
    CPropertySchalung m_Schalung;
    CPropertySparrenBeschriftung m_Beschriftung;
    // Always the last page.
    CPropertyMassenermittlung m_Massen;
};

// What the timber-frame subsystem lends the timber-frame settings sheet: its own pages, which follow
// the plate-joint page, the first of its five timber-frame values, and its two recomputation flags.
class ITimberFrameSettings
{
public:
    virtual ~ITimberFrameSettings() = default;
    virtual void AddPages(CPropertySheet& sheet) = 0;
    // After OK, in the order floor panels, windows, list, connection.
    virtual void StorePages() = 0;
    virtual int GetFirstTimberFrameValue() const = 0;
    virtual void SetRecomputationFlags() = 0;
};

class COptionPropertySheet_HRB : public CPropertySheet
{
public:
    COptionPropertySheet_HRB(CWnd* pParent, CGlobalSettings& settings, ITimberFrameSettings& timberFrame);
    // Command 34209: runs the sheet; after OK the pages store and, when the first timber-frame value
    // changed meanwhile, the recomputation flags are set.
    INT_PTR Run();
    // After OK, against the first timber-frame value remembered before the sheet opened.
    void StoreSettings(int nErsterWertVorher);

private:
    CPropertyHolzmacro m_Holzmacro;
    CPropertySchwelle m_Schwelle;
    ITimberFrameSettings& m_TimberFrame;
};

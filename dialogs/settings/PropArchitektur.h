// The architecture settings (title 94): the walls page CPropArchitektur1 (outer edges or layers,
// hatching), the roof build-up page CPropertyDachaufbau (the thicknesses above the rafters and how
// their sections are cut) and the plot page CPropArchitektur3 (the terrain as a hatched line or a
// block). The pages store only when the sheet is closed with OK, so that Cancel undoes them.
#pragma once

#include "dialogs/controls/CbHatch.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/settings/PropTamrol.h"

#include <functional>

class CGlobalSettings;

// The settings page that stores its values only when its sheet applies them on OK.
class CPropArchitekturSeite : public CPropTamrol
{
public:
    CPropArchitekturSeite(UINT nIDTemplate, CGlobalSettings& settings)
        : CPropTamrol(nIDTemplate), m_Settings(settings)
    {
    }

    BOOL OnInitDialog() override;
    BOOL OnApply() override;

protected:
    virtual void Speichern() = 0;

    CGlobalSettings& m_Settings;
};

class CPropArchitektur1 : public CPropArchitekturSeite
{
public:
    explicit CPropArchitektur1(CGlobalSettings& settings);
    BOOL OnInitDialog() override;

protected:
    void Speichern() override;
    void OnAussenkanten();
    void OnSchichten();
    DECLARE_MESSAGE_MAP()
};

class CPropertyDachaufbau : public CPropArchitekturSeite
{
public:
    // nachSpeichern rebuilds what is computed from the roof build-up (the architecture roof
    // outline of the current storey).
    CPropertyDachaufbau(CGlobalSettings& settings, std::function<void()> nachSpeichern);
    BOOL OnInitDialog() override;

    Double m_UnterbauStaerke;
    Double m_AufbauStaerke;
    int m_nUnterbauSchnitt;
    int m_nAufbauSchnitt;

protected:
    void Speichern() override;

private:
    // The three cuts with their values; the entry of the value selected.
    void FuelleSchnitte(CComboBox& combo, int nWert);
    static int GewaehlterSchnitt(const CComboBox& combo, int nBisher);

    std::function<void()> m_NachSpeichern;
    CDblEdit m_UnterbauEdit;
    CDblEdit m_AufbauEdit;
    CComboBox m_UnterbauSchnitt;
    CComboBox m_AufbauSchnitt;
};

class CPropArchitektur3 : public CPropArchitekturSeite
{
public:
    explicit CPropArchitektur3(CGlobalSettings& settings);
    BOOL OnInitDialog() override;

protected:
    void Speichern() override;
    void OnLinie();
    void OnRechteck();
    DECLARE_MESSAGE_MAP()

private:
    void ZeigeForm(int nForm);

    CDblEdit m_UnterkanteEdit;
    CDblEdit m_BreiteEdit;
    CCbHatch m_Schraffur;
};

class CArchitekturPropertySheet : public CPropertySheet
{
public:
    // The roof page is left out when the architecture sheet's condition excludes it.
    CArchitekturPropertySheet(CWnd* pParent, CGlobalSettings& settings, bool bMitDachaufbau,
                              std::function<void()> nachDachaufbau);

private:
    CPropArchitektur1 m_Waende;
    CPropertyDachaufbau m_Dachaufbau;
    CPropArchitektur3 m_Gelaende;
};

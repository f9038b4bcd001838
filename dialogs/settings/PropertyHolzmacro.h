// CPropertyHolzmacro: the timber macro's defaults per member kind, one tab per kind over one set of
// controls. The roof variant lies on the general settings sheet, the timber-frame variant on the
// timber-frame settings sheet; the wall-construction variant shows the plates and studs of the
// selected walls. The kinds hold the values of every tab but the one on screen.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/settings/PropTamrol.h"
#include "model/crosssections/Querschnitt.h"
#include "model/timbermacro/HolzArtSeite.h"
#include "platform/ui/CommonControls.h"

#include <array>
#include <memory>
#include <vector>

class CGlobalSettings;
class CPfostenTeilung;
class CPropertyHolzArt;
class CPropertyPfosten;
class CPropertySchwellen;
class CSchwellenMakro;

class CPropertyHolzmacro : public CPropTamrol, public IHolzArtSeite
{
public:
    // What the wall-construction variant takes of one selected wall: its plate macro and, when it
    // has one, its stud distribution.
    struct SWand
    {
        const CSchwellenMakro* pSchwellenMakro = nullptr;
        const CPfostenTeilung* pPfostenTeilung = nullptr;
    };

    // The roof variant (hrb false) or the timber-frame variant, loaded from the settings.
    CPropertyHolzmacro(CGlobalSettings& settings, bool hrb);
    // The wall-construction variant for the first selected outer and inner wall (null: none).
    CPropertyHolzmacro(CGlobalSettings& settings, const SWand* pAussen, const SWand* pInnen);
    ~CPropertyHolzmacro() override;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    // After the sheet was confirmed: every kind into the settings, then the mode's set into the profile.
    void StoreSettings();
    // Relabels the page for a tab and shows its kind's values after reading the previous tab's.
    void SelectHolzArt(int nIndex);
    void OnMaterial();
    void OnNivellierschwelleMaterial();

    int GetArtCount() const { return static_cast<int>(m_Arten.size()); }
    CPropertyHolzArt* GetArt(int nIndex) const;
    // The last kind of that class, or null.
    CPropertySchwellen* FindSchwellenAussen() const;
    CPropertySchwellen* FindSchwellenInnen() const;
    CPropertyPfosten* FindPfostenAussen() const;
    CPropertyPfosten* FindPfostenInnen() const;

    // IHolzArtSeite
    bool IsTimberFrameMode() const override { return m_bHrb; }
    double GetLeftValue(int nRow) const override;
    void SetLeftValue(int nRow, double dValue) override;
    double GetRightValue(int nRow) const override;
    void SetRightValue(int nRow, double dValue) override;
    double GetFirstStudDistance() const override;
    void SetFirstStudDistance(double dValue) override;
    int GetDivisionKind() const override;
    void SetDivisionKind(int nRadio) override;
    int GetConnection() const override;
    void SetConnection(int nCode) override;
    int GetDivisionStart() const override;
    void SetDivisionStart(int nCode) override;
    void SetMaterialShown(bool bShown) override { m_bMaterialGezeigt = bShown; }
    void SetConnectionShown(bool bShown) override { m_bAnschlussGezeigt = bShown; }
    void SetDivisionStartShown(bool bShown) override { m_bStartGezeigt = bShown; }
    bool IsButtonChecked(int nId) const override { return IsChecked(nId) != FALSE; }
    void SetButtonCheck(int nId, bool bCheck) override
    {
        SetCheck(nId, bCheck ? BST_CHECKED : BST_UNCHECKED);
    }
    void SetDlgItemTextId(int nId, int nStringId) override;
    void SetDlgItemTextStr(int nId, const CString& text) override { SetDlgItemText(nId, text); }
    void EnableControl(int nId, bool bEnable) override;

protected:
    void OnArtGewechselt(NMHDR* pHeader, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CPropertyHolzArt* Aktuell() const { return GetArt(m_nAktuell); }
    // The user's record for one of the kind's cross-sections, shown in edit nEdit.
    void WaehleMaterial(CPropertyHolzArt& art, CRefPointer<Dimension>& querschnitt, int nEdit);
    CDblEdit* EditFor(int nId);
    void ShowControl(int nId, bool bShow);
    template <class T> T* FindLast() const;

    CGlobalSettings& m_Settings;
    std::vector<std::unique_ptr<CPropertyHolzArt>> m_Arten;
    // Reading an edit takes up what was typed, also in the value getters.
    mutable std::array<CDblEdit, 4> m_Links;
    mutable std::array<CDblEdit, 4> m_Rechts;
    mutable CDblEdit m_StartAbstand;
    CTabCtrl m_Tabs;
    int m_nAktuell = -1;
    bool m_bErstesMal = true;
    bool m_bNivellierGezeigt;
    bool m_bHrb;
    bool m_bMaterialGezeigt = true;
    bool m_bAnschlussGezeigt = false;
    bool m_bStartGezeigt = false;
    bool m_bStoreSettings;
    int m_bStart = 0;
};

// Two small dialogs of the ground-plan data: CDlgDachgrund changes the general roof height (the
// lower height of the roof-ground storey); CDlgWohnraum describes a living-space region of the
// architecture sheet: its room kind and the area to count, the whole region or a percentage of it.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/ZahlEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "platform/ui/CommonControls.h"
#include "values/Double.h"

class CDlgDachgrund : public CDlgTamrol
{
public:
    explicit CDlgDachgrund(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The lower height with its state; after OK its changed flag tells whether to store it.
    void SetUntereHoehe(const Double& hoehe) { m_UntereHoehe = hoehe; }
    Double GetUntereHoehe() const { return m_UntereHoehe; }

protected:
    void OnOK() override;

private:
    Double m_UntereHoehe{0.0};
    CDblEdit m_Edit;
};

class CDlgWohnraum : public CDlgTamrol
{
public:
    // The percentage of a partly counted area: the slider's range and where it starts.
    static constexpr int kProzentMin = 1;
    static constexpr int kProzentMax = 100;
    static constexpr int kProzentStart = 50;

    // The area of the drawn region in m².
    CDlgWohnraum(CWnd* pParentWnd, double dGesamtflaeche);

    BOOL OnInitDialog() override;

    CString GetBeschreibung() const { return m_Beschreibung; }
    double GetFlaeche() const { return m_dFlaeche; }
    int GetPositionstext() const { return m_nPositionstext; }

protected:
    void OnOK() override;
    void OnBeschreibung();
    void OnProzentGeaendert();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    // The area to count at a percentage of the whole, shown.
    void SetzeProzent(int nProzent);
    void ZeigeFlaeche();

    CZahlEdit m_GesamtEdit;
    CZahlEdit m_FlaecheEdit;
    CSliderCtrl m_Regler;
    CString m_Beschreibung;
    double m_dFlaeche;
    double m_dGesamtflaeche;
    int m_nPositionstext = 0;
};

// CDlgGrafikExport: "Graphics output" (dialog 429), how a sheet's view is saved as a picture: its
// type (BMP, JPEG or PCX; JPEG at first), its colour depth, its size (the sheet window's own, which
// is recommended, or one of four fixed sizes) and the JPEG quality in tenths (8 at first), shown in
// per cent.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "platform/ui/CommonControls.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/DialogIds.h"

class CDlgGrafikExport : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_GRAFIK_EXPORT;
    static constexpr int kTyp = IDC_GRAFIK_TYP;
    static constexpr int k8Bit = IDC_GRAFIK_8BIT;
    static constexpr int k24Bit = IDC_GRAFIK_24BIT;
    static constexpr int kFenster = IDC_GRAFIK_FENSTER;
    static constexpr int kQualitaet = IDC_GRAFIK_QUALITAET;
    static constexpr int kProzent = IDC_GRAFIK_PROZENT;

    // The size of the sheet window the picture is taken of, in pixels.
    CDlgGrafikExport(CWnd* pParent, int nFensterBreite, int nFensterHoehe);

    BOOL OnInitDialog() override;

    // The choice after OK: the picture type of the picture class (2 BMP, 5 JPEG, 3 PCX), the
    // depth (8 or 24), the size in pixels and the JPEG quality (slider × 10; 0 for other types).
    int GetTyp() const { return m_nTyp; }
    int GetTiefe() const { return m_nTiefe; }
    int GetBreite() const { return m_nBreite; }
    int GetHoehe() const { return m_nHoehe; }
    int GetQualitaet() const { return m_nQualitaet; }

protected:
    void OnOK() override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    void ZeigeProzent();

    CComboBox m_Typ;
    CSliderCtrl m_Qualitaet;
    int m_nFensterBreite;
    int m_nFensterHoehe;
    int m_nTyp = 5;
    int m_nTiefe = 24;
    int m_nBreite = 0;
    int m_nHoehe = 0;
    int m_nQualitaet = 80;
};

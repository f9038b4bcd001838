// CDlgPeTraufeEdit: edits or inserts a point of a carrier plane's outline in the plane's own
// coordinates (the eaves view, template 174, and the floor sheet, template 213): long. direction
// and profile direction (or height on a tilted plane), or length and angle from the start point.
// While the user types, the preview point follows in world coordinates and the tool redraws. On OK
// the point is handed back in world coordinates; the start point is always restored.
#pragma once

#include "dialogs/groundplan/DlgPeBase.h"
#include "geometry/AffineAbbildung.h"

#include <functional>

class CDlgPeTraufeEdit : public CDlgPeBase
{
public:
    // The plane's system turns by *pDrehwinkel and tilts by *pKippwinkel about its origin, the
    // reference point. The preview point is the tool's; neuZeichnen lets the tool redraw.
    CDlgPeTraufeEdit(UINT nIDTemplate, CWnd* pParentWnd, std::function<void()> neuZeichnen, CPunkt* pPunkt,
                     CPunkt* pVorschau, CPunkt* pStartpunkt, const CPunkt* pReferenzpunkt, const double* pDrehwinkel,
                     const double* pKippwinkel, int* pBezugssystem, int* pKoordinatenart, int* pWinkelmodus);

    BOOL OnInitDialog() override;
    void ZeigeKartesisch() override;
    void ZeigePolar() override;
    // Every change moves the preview point.
    int OnChange(UINT nId) override;

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnKartesischLokal();
    void OnPolarLokal();
    DECLARE_MESSAGE_MAP()

private:
    CPunkt InWelt(const CPunkt& lokal) const;
    void StartpunktZurueck();

    std::function<void()> m_NeuZeichnen;
    CPunkt* m_pStartLokal;
    CPunkt m_GesicherterStart;
    double m_dKippwinkel;
    CAffineAbbildung m_WeltZuLokal;
    CAffineAbbildung m_LokalZuWelt;
};

// CWndHatch: the hatch picker of the architecture sheet, a floating window with a pen list (pens 17
// to 24) and the list of hatch patterns, from which the user drags a hatch onto a plane of the
// sheet. The sheet is asked first (WM_SCHRAFFUR_ANBIETEN); while the hatch is dragged, moves and
// the release outside the picker go to the sheet in its client coordinates, a release over the
// picker ends the sheet's tool.
#pragma once

#include "dialogs/controls/CbPens.h"
#include "dialogs/controls/LbHatch.h"
#include "dialogs/general/WndDragDrop.h"
#include "sprache/common/ids/GraphicsIds.h"

// To the active sheet: the hatch of wParam in the pen of lParam is offered; 1 takes it.
constexpr UINT WM_SCHRAFFUR_ANBIETEN = 4029;

class CWndHatch : public CWndDragDrop
{
public:
    // The identifier the architecture sheet gives its picker.
    static constexpr UINT kArchitekturId = IDC_SCHRAFFUR_FENSTER;
    static constexpr UINT kStiftListe = IDC_SCHRAFFUR_STIFTE;
    static constexpr UINT kSchraffurListe = IDC_SCHRAFFUR_LISTE;
    // The hint with which the sheet is updated after a drag.
    static constexpr int kUpdateHinweis = 10;

    explicit CWndHatch(UINT nId) : CWndDragDrop(nId) {}

    // The picker as a child of the sheet, captioned "Schraffuren".
    BOOL Create(CWnd* pBlatt);
    BOOL IsZiehend() const { return m_bZiehend; }
    CCbPens& GetStiftListe() { return m_stifte; }
    CLbHatch& GetSchraffurListe() { return m_schraffuren; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The button face behind the lists.
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnStiftGewaehlt();
    LRESULT OnSchraffurZiehen(WPARAM wParam, LPARAM lParam);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // Whether the point of the picker's client area lies over the picker.
    BOOL IstUeberMir(CPoint point) const;
    // The point of the picker's client area in the sheet's client area.
    static LPARAM ImBlatt(const CWnd& von, CWnd& blatt, CPoint point);
    void BeendeZiehen();

    CCbPens m_stifte;
    CLbHatch m_schraffuren;
    BOOL m_bZiehend = FALSE;
    int m_nSchraffur = 0;
    HCURSOR m_hVorher = nullptr;
};

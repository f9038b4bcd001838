// The two small modal dialogs of the CAD elements' context menus: "Partition..." of a circle adds a
// polyline of equal pieces along it, "Multiple copies..." of a line adds parallel copies beside
// it. Each works in the drawing area the element was picked in and adds its result to the project
// store on OK; the source stays as it is.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "model/cad/CadObjekte.h"
#include "platform/ui/CommonControls.h"
#include "sprache/common/ids/GraphicsIds.h"

class CDlgCircSegm : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_CAD_KREISTEILUNG;

    CDlgCircSegm(CWnd* pParentWnd, const CZeichenBereich& bereich, CRefPointer<CGOCadCircle> pKreis);

    // The number starts at 2, stepped within 1 to 50.
    BOOL OnInitDialog() override;
    // The polyline of the typed number of pieces into the store.
    void OnOK() override;

    // The polyline OK added, or null.
    CGOCadPolyline* GetErgebnis() const { return m_pErgebnis; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    const CZeichenBereich& m_Bereich;
    CRefPointer<CGOCadCircle> m_pKreis;
    CSpinButtonCtrl m_Drehfeld;
    CRefPointer<CGOCadPolyline> m_pErgebnis;
};

class CDlgMultiCopy : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_CAD_MEHRFACHKOPIE;
    static constexpr double kStandardAbstand = 0.1;

    // bSeite: the copies go to the side of the line's normal (dy, -dx).
    CDlgMultiCopy(CWnd* pParentWnd, const CZeichenBereich& bereich, CRefPointer<CGOCadLine> pLinie, BOOL bSeite);

    // The distance starts at 0.1, the number at 2, stepped within 1 to 50.
    BOOL OnInitDialog() override;
    // The copies into the store.
    void OnOK() override;

    const CRefObjectArray<CGOCadLine>& GetKopien() const { return m_Kopien; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    const CZeichenBereich& m_Bereich;
    CRefPointer<CGOCadLine> m_pLinie;
    BOOL m_bSeite;
    Double m_Abstand;
    CDblEdit m_AbstandEdit;
    CSpinButtonCtrl m_Drehfeld;
    CRefObjectArray<CGOCadLine> m_Kopien;
};

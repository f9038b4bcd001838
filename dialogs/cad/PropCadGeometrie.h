// The geometry pages of the CAD objects' property sheet that their objects can answer so far:
// CPropCad6, the hatch, shape and size of a terrain, which it hands to its caller; CPropCad7, the
// radius and angles of an arc, which reach the arc as soon as an edit is left.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/CbHatch.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "model/cad/CadObjekte.h"
#include "platform/ui/PropertySheet.h"
#include "sprache/common/ids/GraphicsIds.h"

class CPropCad6 : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_PROP_CAD6;
    // The label, edit and unit of each shape's value (the length edit shows its unit itself).
    static constexpr int kLinienFelder[] = {IDC_CAD_BREITE_TEXT, IDC_CAD_BREITE, IDC_CAD_BREITE_EINHEIT};
    static constexpr int kRechteckFelder[] = {IDC_CAD_UNTERKANTE_TEXT, IDC_CAD_UNTERKANTE};

    explicit CPropCad6(CRefPointer<CGOCadGelaende> pGelaende);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Enables the fields of the shape (0 line, 1 rectangle); with bRadios also checks its radio.
    void ZeigeGelaendeForm(int nForm, BOOL bRadios);

    // What the caller applies to the terrain after OK.
    int m_nSchraffur;
    int m_nForm;
    double m_dBreite;
    double m_dUnterkante;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLinie();
    void OnRechteck();
    DECLARE_MESSAGE_MAP()

private:
    CRefPointer<CGOCadGelaende> m_pGelaende;
    CCbHatch m_Schraffur;
    CIntEdit m_BreiteEdit;
    CDblEdit m_UnterkanteEdit;
};

class CPropCad7 : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_PROP_CAD7;

    explicit CPropCad7(CRefPointer<CGOCadCircle> pKreis);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnRadius();
    void OnStart();
    void OnGesamt();
    DECLARE_MESSAGE_MAP()

private:
    // Radius, start and sweep into the arc; whatever changes, the project must be saved again.
    void SetzeBogen(double dRadius, double dStart, double dBogen);
    void ZeigeEndeUndLaenge();

    CRefPointer<CGOCadCircle> m_pKreis;
    CDblEdit m_RadiusEdit;
    CAngleEdit m_StartEdit;
    CAngleEdit m_EndeEdit;
    CAngleEdit m_GesamtEdit;
    CDblEdit m_BogenlaengeEdit;
};

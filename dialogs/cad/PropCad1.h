// CPropCad1: the page "Pen and Layer" of a CAD object's property sheet, always its last page: the
// object's pen, its layer and whether it draws its reference point. The object changes only on OK.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/cad/PenComboBox.h"
#include "model/cad/CadObjekte.h"
#include "platform/ui/PropertySheet.h"
#include "sprache/common/ids/GraphicsIds.h"

class CPropCad1 : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_PROP_CAD1;

    // Throws the null-reference exception without an object.
    explicit CPropCad1(CRefPointer<CGOCadObj> pObjekt);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CPenComboBox& GetStiftListe() { return m_Stifte; }
    CLayerComboBox& GetLayerListe() { return m_Layer; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLayerGewaehlt();
    void OnGeaendert();
    DECLARE_MESSAGE_MAP()

private:
    CRefPointer<CGOCadObj> m_pObjekt;
    CPenComboBox m_Stifte;
    CLayerComboBox m_Layer;
    int m_nLetzterLayer = -1;
};

// CGOCadGelaende: the ground line of a terrain in an elevation or section: the picked points made
// into hatched CAD planes, a band under the line (form 0) or a section down to a lower edge (form 1).
// It is a CAD element only for its pen, layer, area and menu: it keeps no edges and stores none of
// the CAD element's part.
#pragma once

#include "model/cad/CadKreis.h"

class CGOCadGelaende : public CGOCadObj
{
    DECLARE_SERIAL(CGOCadGelaende)
public:
    static constexpr UINT kMenue = IDR_CAD_GELAENDE;
    static constexpr WORD kStift = 55;
    static constexpr WORD kLayer = 49;
    enum EForm
    {
        kKeine = -1,
        kBand = 0,
        kSchnitt = 1
    };
    static constexpr int kSchraffur = 30;
    static constexpr double kBreite = 0.01;
    static constexpr double kUnterkante = -3.0;

    // For reading: form section, the rest is read.
    CGOCadGelaende() = default;
    // A terrain of the area not built yet (form -1) with the default hatch, band and lower edge.
    explicit CGOCadGelaende(const CZeichenBereich* pBereich);

    // Takes the values (and the points when given) and builds the faces anew in the area's view.
    void BaueGelaende(const CZeichenBereich* pBereich, const CRefObjectArray<CObjPunkt>* pPunkte, int nForm,
                      int nSchraffur, double dBreite, double dUnterkante);
    int GetForm() const { return m_nForm; }
    int GetHatch() const { return m_nSchraffur; }
    double GetBreite() const { return m_dBreite; }
    double GetUnterkante() const { return m_dUnterkante; }
    const CRefObjectArray<CObjPunkt>& GetPunkte() const { return m_Punkte; }
    const CRefObjectArray<CGOCadPlane>& GetFlaechen() const { return m_Flaechen; }

    WORD GetDefaultStift() const override { return kStift; }
    WORD GetDefaultLayer() const override { return kLayer; }
    UINT GetKontextMenue() const override { return kMenue; }
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // The first face within pick reach decides.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;
    // The stored-object part, version 1, the display data, hatch, band width, lower edge, the
    // points, the faces and the form.
    void Serialize(CArchive& ar) override;

private:
    CRefObjectArray<CObjPunkt> m_Punkte;
    CRefObjectArray<CGOCadPlane> m_Flaechen;
    int m_nForm = kSchnitt;
    int m_nSchraffur = kSchraffur;
    double m_dBreite = kBreite;
    double m_dUnterkante = kUnterkante;
};
DECLARE_RUNTIME_CLASS_OF(CGOCadGelaende)

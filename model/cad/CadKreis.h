// The CAD circle or arc (one arc, no edges) and the CAD plane, a polyline shown as a hatched face.
#pragma once

#include "graphics/objects/GOFlaeche.h"
#include "model/cad/CadLinien.h"

class CGOCadCircle : public CGOCadObj
{
    DECLARE_SERIAL(CGOCadCircle)
public:
    static constexpr UINT kMenue = IDR_CAD_KREIS;

    CGOCadCircle() = default;
    CGOCadCircle(const CGOCadCircle& quelle) : CGOCadObj(quelle) {}
    // The full circle; A and B at the centre.
    CGOCadCircle(const CPunkt& mitte, double dRadius, WORD wStift, WORD wLayer, const CZeichenBereich* pBereich,
                 DWORD dwStatus, int nMarkierung);
    // The arc from the start over the sweep (radians); both below the tolerance make a full circle.
    CGOCadCircle(const CPunkt& mitte, double dStart, double dBogen, double dRadius, WORD wStift, WORD wLayer,
                 const CZeichenBereich* pBereich, DWORD dwStatus, int nMarkierung);

    // The full circle of the same radius about the mirrored centre.
    virtual void CreateSpiegelbild(const CZeichenBereich& bereich, const CKante& spiegelKante,
                                   CRefPointer<CGOCadObj>& pKopie) const;

    UINT GetKontextMenue() const override { return kMenue; }
    // A full circle as a polygon of n = 62.8·√(2r) corners, at least 5; an arc has none.
    CTraegerFlaeche* CreateUmriss() const override;
    // π·r² and 2·π·r of a full circle; FALSE for an arc.
    BOOL GetFlaeche(Double& wert) const override;
    BOOL GetUmfang(Double& wert) const override;
    void Serialize(CArchive& ar) override;

private:
    // The arc when it is a full circle, else null.
    CKreis* GetVollkreis() const;
};
DECLARE_RUNTIME_CLASS_OF(CGOCadCircle)

class CGOCadPlane : public CGOCadPolyline
{
    DECLARE_SERIAL(CGOCadPlane)
public:
    static constexpr UINT kMenue = IDR_CAD_FLAECHE;

    CGOCadPlane() = default;
    CGOCadPlane(int nAnzahl, CObjPunkt* const* ppPunkte, WORD wStift, WORD wLayer, const CZeichenBereich* pBereich,
                DWORD dwStatus, int nMarkierung)
        : CGOCadPolyline(nAnzahl, ppPunkte, wStift, wLayer, pBereich, dwStatus, nMarkierung)
    {
    }

    // Takes the hatch and drops the face, so that the next paint hatches it anew.
    void SetSchraffurParameter(int nSchraffur, double dParameter);
    int GetSchraffur() const { return m_nSchraffur; }
    double GetSchraffurParameter() const { return m_dSchraffurParameter; }

    UINT GetKontextMenue() const override { return kMenue; }
    // The hatched face of the corners under this object's pen; a face without area falls back to
    // the edges.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // The polyline's form, version 3, the hatch parameter and the hatch kind; version 2 holds only
    // the kind, version 1 neither.
    void Serialize(CArchive& ar) override;

    // The hatched face of the corners, built on first need and kept until the hatch changes; null
    // when the corners bound no area.
    CGOFlaeche* GetGOFlaeche() const;

private:
    mutable CRefPointer<CGOFlaeche> m_pFlaeche;
    int m_nSchraffur = 0;
    double m_dSchraffurParameter = 0.0;
};
DECLARE_RUNTIME_CLASS_OF(CGOCadPlane)

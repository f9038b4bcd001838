// CGOKreis: a circle or circular arc of the model: the insulation arcs of hatched faces, the arcs of
// CAD objects and dimensions, other round shapes. A stored object of the project; the centre is a
// model point, the angles and the radius are measured in the drawing plane of the work area.
#pragma once

#include "core/store/DataBaseObject.h"
#include "geometry/circles/Kreis.h"

class CGOKreis : public CDataBaseObject
{
    DECLARE_SERIAL(CGOKreis)
public:
    // Centre marks of collected centres carry this grid word.
    static constexpr WORD kGitterWortMittelpunkt = 1;
    // A centre is picked closer than this many pixels.
    static constexpr int kMittelpunktPixel = 10;

    // An arc of radius 0 at the origin, as the class factory makes it.
    CGOKreis();
    CGOKreis(int nTag, WORD wStift, WORD wLayer, const CKreis& kreis);
    CGOKreis(int nTag, CGraphObj* pOwner, const CKreis& kreis);
    // The arc from the values.
    CGOKreis(int nTag, CGraphObj* pOwner, const CPunkt& mitte, double dStartWinkel, double dOeffnung,
             double dRadius);
    CGOKreis(int nTag, WORD wStift, WORD wLayer, const CPunkt& mitte, double dStartWinkel, double dOeffnung,
             double dRadius);

    CGraphObj* GetGOKreis() override { return this; }
    // The centre (grid word 1), and for an arc its start and end at depth 0.
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    WORD SammleKreise(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // The square round the centre in drawing coordinates, for an arc too.
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    // The pick: the centre closer than 10 pixels, or the circle line (within the arc's sweep) closer
    // than the centre and than 20 pixels; the distance in sheet units.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;

    // The stored-object part, version word 1, the display data, the centre, start, sweep, radius
    // and the full-circle flag (32-bit). Another version is refused as a bad schema.
    void Serialize(CArchive& ar) override;

    const CKreis& GetKreis() const { return *m_pKreis; }
    double GetStartWinkel() const { return m_pKreis->GetStartwinkel(); }
    double GetOeffnung() const { return m_pKreis->GetBogenwinkel(); }
    double GetRadius() const { return m_pKreis->GetRadius(); }

private:
    CGOKreis(int nTag, CKreis* pKreis);

    CRefPointer<CKreis> m_pKreis;
};
DECLARE_RUNTIME_CLASS_OF(CGOKreis)

// CGOWohnflaeche: the living-area label of the architecture ground plan. The user draws a room's
// outline on the plan; the label measures the room's floor under the roof and counts the floor
// where the clear height is at least 2 m fully and the floor between 1 m and 2 m by half.
//
// The clear height runs from the storey's finished floor up to the roof's inner surface: the roof
// planes lowered by the roof substructure's thickness of the settings (or by the linings of the
// room under them). The room's prism between the 1 m and the 2 m level is cut with the solid below
// that surface: what is left of its top face is the floor where the 2 m line clears the roof, what
// is left of its bottom face the floor where the 1 m line does. With A2 and A1 those areas the
// living area is (A2 + A1) / 2 = A2 + (A1 - A2) / 2. The label keeps the faces and the area and
// computes them again only while its recompute flag is set.
#pragma once

#include "core/RefObjectArray.h"
#include "core/store/DataBaseObject.h"
#include "geometry/ObjPunkt.h"
#include "model/carriers/TraegerArray.h"
#include "platform/base/StringArray.h"
#include "sprache/common/ids/GraphicsIds.h"

class CBereichsID;
class CGeschoss;
class CMultiPlane;
class CZimmer;

class CGOWohnflaeche : public CDataBaseObject
{
    DECLARE_SERIAL(CGOWohnflaeche)
public:
    // The tag of every label's display data.
    static constexpr int kTag = 19003;
    // The face kinds of the measures: both, the 1 m faces, the 2 m faces.
    static constexpr int kBeide = 0;
    static constexpr int kEinMeter = 1;
    static constexpr int kZweiMeter = 2;

    // For a read: no outline, no name, no faces.
    CGOWohnflaeche() = default;
    // A label of the area over the outline (two corners stand for the axis-parallel rectangle
    // between them), flagged for computing.
    CGOWohnflaeche(const CBereichsID& bereich, WORD wStift, WORD wLayer,
                   const CRefObjectArray<CObjPunkt>& umriss, BOOL bEinMeterLinie, BOOL bZweiMeterLinie,
                   int nKoordinatenArt);

    // Version 2: the display data, both face arrays and both line switches, then outline, name,
    // recompute flag, living area, anchor and text position. Version 1 lacks the faces and switches.
    void Serialize(CArchive& ar) override;

    // The edges of the shown lines and a snap point at the start of each, after computing.
    WORD SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    // The label text at the text position; it shows the stored area without computing.
    WORD SammleTexte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    WORD SammleFlaechen(const CZeichenBereich*, CGraphObjArray*) override { return 0; }
    // Move text, the 1 m and the 2 m line on and off, delete: the architecture sheet's commands.
    UINT GetKontextMenue() const override { return IDR_WOHNFLAECHE_PROPERTY; }
    // Picked by its text.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;
    BOOL GetAbstand2(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override
    {
        return GetAbstand(pBereich, pPunkt, pAbstand);
    }
    // The text, then the 1 m line in blue and the 2 m line in dark red where switched on.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;

    void SetName(const CString& strName) { m_strName = strName; }
    const CString& GetName() const { return m_strName; }
    // The label text: the name, a line feed and the stored area as "%.3lfm²".
    CString GetText() const;
    // The storey of the label's area, or null.
    CGeschoss* GetGeschoss() const;

    // Computes the faces and the area while the recompute flag is set. A label without a storey
    // and a two-corner outline whose second corner does not lie beyond the first in x and y keep
    // their results and their flag.
    void Berechne();
    void SetNeuBerechnen() { m_nNeuBerechnen = 1; }
    BOOL IsNeuBerechnen() const { return m_nNeuBerechnen != 0; }
    double GetWohnflaeche();
    // The summed area of the faces of the kind (kBeide: both sets, not the living area).
    double GetFlaechenSumme(int nArt);
    // The anchor point: the centroid of the outline at the 2 m level.
    CPunkt GetBezugspunkt();
    // Computes afresh and appends two lines per face of the kind, the 2 m faces first: a
    // description and a line whose last word is the face's area.
    void SchreibeFlaechen(CStringArray& zeilen, int nArt);

    const CTraegerArray& GetEinMeterFlaechen() const { return m_EinMeter; }
    const CTraegerArray& GetZweiMeterFlaechen() const { return m_ZweiMeter; }
    BOOL IsEinMeterLinie() const { return m_bEinMeterLinie; }
    BOOL IsZweiMeterLinie() const { return m_bZweiMeterLinie; }
    void SetEinMeterLinie(BOOL b) { m_bEinMeterLinie = b; }
    void SetZweiMeterLinie(BOOL b) { m_bZweiMeterLinie = b; }
    const CPunkt& GetTextPosition() const { return m_TextPosition; }
    void SetTextPosition(const CPunkt& p) { m_TextPosition = p; }
    const CRefObjectArray<CObjPunkt>& GetUmriss() const { return m_Umriss; }

    // Puts the new label into the store (when bAdd) unless another label of the same area, tag and
    // outline points is there; then the new one leaves the store when bRemove. Whether such a twin
    // was found.
    static BOOL SucheOderSpeichere(const CRefPointer<CGOWohnflaeche>& pNeu, BOOL bAdd, BOOL bRemove);
    // The horizontal faces of the room's prism left under the roof's inner surface, the roof
    // lowered by the thickness (or by the room's linings): the prism's own where no roof face
    // reaches into it.
    static void BerechneUnterDach(double dStaerke, CZimmer* pZimmer, CMultiPlane* pPrisma,
                                  CTraegerArray& out);

private:
    // The lines' edges of the switched-on face sets, the 1 m faces first, curves and edges from
    // the last to the first: f(curve, edge, whether a 2 m face's).
    template <class F> void FuerGezeigteKanten(F f);

    CRefObjectArray<CObjPunkt> m_Umriss{1};
    CString m_strName;
    CPunkt m_TextPosition;
    DWORD m_nNeuBerechnen = 1;
    double m_dWohnflaeche = 0.0;
    CObjPunkt m_Bezugspunkt;
    CTraegerArray m_EinMeter;
    CTraegerArray m_ZweiMeter;
    BOOL m_bEinMeterLinie = FALSE;
    BOOL m_bZweiMeterLinie = FALSE;
};
DECLARE_RUNTIME_CLASS_OF(CGOWohnflaeche)

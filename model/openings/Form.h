// CForm: the outline of a window or door opening in the opening's own plane (x to the right along
// the wall, y up, the origin the lower left corner), a chain of straight segments each given by two
// named numbers, which are what the user edits. A macro holds two shapes, the left and the right
// half of its opening; the right half is mirrored and set to the right of the left half. The kinds
// of shape that fill a shape with its segments are in FormArten.h.
#pragma once

#include "core/RefObject.h"
#include "geometry/Kante.h"
#include "values/Double.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class CArchive;
class CGraphObjArray;

// One named number of a shape. Several numbers may share a name (a kind keeps two segments equal
// that way): an operation by name acts on all of them. Names are compared byte for byte; an empty
// name, that of a component kept at 0, is reached by none.
class CValueEx
{
public:
    CValueEx() = default;
    CValueEx(const Double& wert, const CString& strName, bool bBerechnet)
        : m_strName(strName), m_bBerechnet(bBerechnet), m_Wert(wert)
    {
    }

    // Stored only inside its segment: a version (absent in files of version 165210 and older; a
    // version other than 1 reads nothing further), the value, the name and the three flags.
    void Serialize(CArchive& ar);

    // The label in the language the shape was made in; empty for a component kept at 0.
    CString m_strName;
    // Derived from the others in the current input mode.
    bool m_bBerechnet = false;
    // Never listed for input.
    bool m_bVerborgen = false;
    // An angle in radians, shown in degrees.
    bool m_bWinkel = false;
    Double m_Wert{0.0};
};

// One item of a shape's chain.
class CFormItem
{
public:
    virtual ~CFormItem() = default;
    // The item's version word (1); derived items follow with their own.
    virtual void Serialize(CArchive& ar);
    virtual std::unique_ptr<CFormItem> Clone() const = 0;
    virtual bool IstVektor() const { return false; }
    virtual bool IstBogen() const { return false; }
    // The item's named numbers.
    virtual std::span<CValueEx> GetWerte() { return {}; }
    virtual std::span<const CValueEx> GetWerte() const { return {}; }
    // The item's displacement added to the running point.
    virtual void AddiereZu(CPunkt& punkt) const { (void)punkt; }
    // Appends the item's edge from the start point.
    virtual void ErzeugeKante(std::vector<CKante>& kanten, const CPunkt& start) const
    {
        (void)kanten, (void)start;
    }
    // Draws the item from the cursor and moves the cursor on; mirrored in x when bSpiegeln.
    virtual void Zeichne(CPunkt& cursor, CGraphObjArray& objekte, bool bSpiegeln) const
    {
        (void)cursor, (void)objekte, (void)bSpiegeln;
    }
};

// A straight segment: its displacement (x, y), or its length and azimuth when polar, times the
// factor, with which the kinds run a segment forward (+1) or back (-1).
class CFormVektor : public CFormItem
{
public:
    // As the archive makes one to read into: two unnamed components of 0, Cartesian, factor 0.
    CFormVektor() : m_Faktor(0.0) {}
    CFormVektor(const CString& strName1, const CString& strName2, bool bPolar, const Double& faktor,
                bool bBerechnet1, bool bBerechnet2);

    // After the item's part a version word (2; 1 holds the factor as a bare double), the two
    // components, the polar flag and the factor.
    void Serialize(CArchive& ar) override;
    std::unique_ptr<CFormItem> Clone() const override { return std::make_unique<CFormVektor>(*this); }
    bool IstVektor() const override { return true; }
    std::span<CValueEx> GetWerte() override { return m_Komponenten; }
    std::span<const CValueEx> GetWerte() const override { return m_Komponenten; }
    void AddiereZu(CPunkt& punkt) const override;
    void ErzeugeKante(std::vector<CKante>& kanten, const CPunkt& start) const override;
    void Zeichne(CPunkt& cursor, CGraphObjArray& objekte, bool bSpiegeln) const override;

    // The displacement: the components as a point, or as a length and an azimuth when polar, times
    // the factor.
    void GetKomponenten(double& dx, double& dy) const;
    // The components for the displacement (a length and an azimuth when bPolarGegeben), divided by
    // the factor (both 0 for a factor within the tolerance), stored in the vector's own form: a
    // polar vector as its length and an azimuth in [0, 2pi).
    void SetKomponenten(double dx, double dy, bool bPolarGegeben);

    // The x and y displacement, or the length and the azimuth when polar.
    std::array<CValueEx, 2> m_Komponenten;
    bool m_bPolar = false;
    Double m_Faktor;
};

// An arc item: no numbers, no edge, no drawing; carried through copies and files unchanged.
class CFormBogen : public CFormItem
{
public:
    // After the item's part its own version word (1) and no data.
    void Serialize(CArchive& ar) override;
    std::unique_ptr<CFormItem> Clone() const override { return std::make_unique<CFormBogen>(*this); }
    bool IstBogen() const override { return true; }
};

class CForm : public CRefObject
{
    DECLARE_SERIAL(CForm)
public:
    CForm() = default;
    CForm(const CForm& andere);
    CForm& operator=(const CForm&) = delete;

    // A version word (1), the item count, each item as its kind (0 a segment, 1 an arc) and its
    // own record, the input mode and the active flag. Another kind or version is the archive's
    // bad-schema error.
    void Serialize(CArchive& ar) override;
    // A new shape of the same kind with copies of every item.
    virtual CRefPointer<CForm> Clone() const;
    // Same kind and the same given numbers; the plain shape is equal to none.
    virtual bool IstGleich(const CForm* pAndere) const
    {
        (void)pAndere;
        return false;
    }

    // Appends a segment whose components are named strName1 and strName2, both 0.
    void AddVektor(const CString& strName1, const CString& strName2, bool bPolar, const Double& faktor,
                   bool bBerechnet1 = false, bool bBerechnet2 = false);
    void RemoveAll() { m_items.clear(); }
    int GetAnzahl() const { return static_cast<int>(m_items.size()); }
    const CFormItem& GetItem(int i) const { return *m_items.at(i); }
    bool IstAktiv() const { return m_bAktiv; }
    void SetAktiv(bool bAktiv) { m_bAktiv = bAktiv; }
    int GetEingabeart() const { return m_nEingabeart; }

    // ---- Numbers by name ----
    // Every item's numbers in item order; answers the count.
    int SammleWerte(std::vector<CValueEx*>& werte);
    // Every number of the name takes the value, its state and unit kind; whether one had the name.
    bool SetWert(const CString& strName, const Double& wert);
    // The number of the last item holding the name; FALSE, out untouched, when none holds it.
    bool GetWert(Double& out, const CString& strName) const;
    void SetBerechnet(const CString& strName, bool bBerechnet);
    void SetVerborgen(const CString& strName, bool bVerborgen);
    void SetWinkelWert(const CString& strName, bool bWinkel);
    // The angle flag of the last number of the name; false for none.
    bool IstWinkelWert(const CString& strName) const;

    // ---- Geometry (FormUmriss.cpp) ----
    // The shape's segments from the origin, each from where the one before it ended; nothing for an
    // inactive shape.
    void ErzeugeKanten(std::vector<CKante>& kanten) const;
    // The largest x and y of the edges' ends; 0 and 0 for an inactive shape or one without edges.
    void GetAusdehnung(Double& breite, Double& hoehe) const;
    // This shape (the left half) followed by the right half mirrored into the room to its right.
    // The right half's edges keep their order, so they run the other way round: callers take the
    // edges as a set of lines.
    void ErzeugeUmriss(std::vector<CKante>& out, const CForm& rechts) const;
    // The segments as lines (pen 15, line kind 1), mirrored in x when bSpiegeln; whether the shape
    // has items.
    bool Zeichne(CGraphObjArray& objekte, bool bSpiegeln) const;
    // The last segment made to return to the origin; nothing with fewer than two items or when the
    // last is no segment.
    void Schliesse();

protected:
    // A kind sets the mode its computed flags were made for.
    void SetEingabeartWert(int nEingabeart) { m_nEingabeart = nEingabeart; }
    // The number of the name in the last item that holds it, or null.
    const CValueEx* FindeWert(const CString& strName) const;

private:
    template <class Aktion> void FuerJedenWert(const CString& strName, Aktion aktion);

    std::vector<std::unique_ptr<CFormItem>> m_items;
    int m_nEingabeart = 0;
    bool m_bAktiv = true;
};
DECLARE_RUNTIME_CLASS_OF(CForm)

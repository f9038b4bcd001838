// CGOCadObj: a free CAD element that the user draws on a sheet beside the building model. It keeps
// its geometry in local coordinates (edges and arcs) and places it on the sheet by a reference point
// A, an insertion point B, a rotation axis C, an angle and a mirror flag: a local point p is shown at
// R(S(p)) + (B - A), S the mirror in the plane through A across x, R the rotation about the axis
// through A. It paints, picks and collects through the sub-objects it hands out (BuildGOArray).
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/ObjKante.h"
#include "geometry/circles/Kreis.h"
#include "graphics/objects/GORegion.h"
#include "platform/base/String.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include <functional>
#include <utility>
#include <vector>

class CAbbildung;
class CPunkt2D;
class CTraegerFlaeche;
class CZeichenBereich;

class CGOCadObj : public CDataBaseObject
{
    DECLARE_SERIAL(CGOCadObj)
public:
    // The status word of drawn objects and of the faces built from them.
    static constexpr DWORD kStatusGezeichnet = 0x580;
    static constexpr DWORD kStatusFlaeche = 0x100;
    // The unit the local geometry was read in.
    enum EEinheit
    {
        kMeter = 0,
        kDezimeter = 1,
        kZentimeter = 2,
        kMillimeter = 3
    };
    static constexpr UINT kMenue = IDR_CAD_OBJEKT;
    // The pick distance is weighted by this, so that a CAD element wins against other objects
    // at the same distance.
    static constexpr double kPickFaktor = 0.99;

    // For reading: no geometry, A, B and C at the origin, no mirror, unit metres, no marker.
    CGOCadObj() = default;
    // A new element of the area: C its viewing axis, its area id, the pen, layer and status word.
    CGOCadObj(int nEinheit, WORD wStift, WORD wLayer, const CZeichenBereich* pBereich, DWORD dwStatus,
              int nMarkierung);
    // A deep copy; the source's effective pen and layer become the copy's own.
    CGOCadObj(const CGOCadObj& quelle);
    CGOCadObj& operator=(const CGOCadObj&) = delete;
    // A symbol of straight pieces in the unit, in a file's order (a DXF symbol,
    // model/exchange/DxfSymbol.h): taken from the area's drawing plane and scaled into metres, in
    // the reverse of that order.
    CGOCadObj(const std::vector<std::pair<CPunkt, CPunkt>>& strecken, int nEinheit, WORD wStift, WORD wLayer,
              const CZeichenBereich* pBereich, DWORD dwStatus, int nMarkierung);
    ~CGOCadObj() override;

    // Hooks of derived kinds of other subsystems; nothing here.
    virtual void Aktualisiere() {}
    virtual void SetBezugspunkt(const CPunkt& p);
    virtual void SetEinfuegepunkt(const CPunkt& p);
    virtual void SetDrehachse(const CPunkt& p);
    // Brought into [0, 2pi).
    virtual void SetDrehwinkel(const Winkel& winkel);
    virtual void SetGespiegelt(const Int& wert);
    virtual void SetMarkierung(const Int& wert);
    // The outline as a new carrier plane that the caller owns; null for kinds without one.
    virtual CTraegerFlaeche* CreateUmriss() const { return nullptr; }
    // Carries the geometry, A, B and C through the map; the placement is built anew.
    virtual void Transformiere(const CAbbildung* pAbbildung);
    virtual void Verknuepfe(DWORD, DWORD, CRefPointer<CGOCadObj>) {}
    // Area and perimeter of the outline; FALSE without one.
    virtual BOOL GetFlaeche(Double& wert) const;
    virtual BOOL GetUmfang(Double& wert) const;

    UINT GetKontextMenue() const override { return kMenue; }
    double GetPickFaktor() const override { return kPickFaktor; }
    // The placed edges (owned by this object), the arcs with a marker at each centre, and the
    // marker at B when it is on.
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;
    // The stored-object part, version 3, the display data, the arcs as circle objects, the marker,
    // the edges, A, B, C, the angle and the mirror flag; versions 1 and 2 are read too.
    void Serialize(CArchive& ar) override;

    // The placement, built when none is cached; owned by the object.
    CAffineAbbildung* GetAbbildung() const;
    CPunkt GetBezugspunkt() const { return m_Bezugspunkt; }
    CPunkt GetEinfuegepunkt() const { return m_Einfuegepunkt; }
    CPunkt GetDrehachse() const { return m_Drehachse; }
    const Winkel& GetDrehwinkel() const { return m_Drehwinkel; }
    BOOL IstGespiegelt() const { return m_Gespiegelt.m_Value != 0; }
    const Int& GetMarkierung() const { return m_Markierung; }
    int GetEinheit() const { return m_nEinheit; }
    BOOL IstLeer() const { return m_Kanten.GetSize() == 0; }
    const CRefObjectArray<CObjKante>& GetKanten() const { return m_Kanten; }
    // The first arc; FALSE without one.
    BOOL GetKreis(CRefPointer<CKreis>& pKreis) const;
    // The region the element shows, or null; none of the kinds here has one.
    CGORegion* GetRegion() const { return m_pRegion; }

    // Takes the geometry into another unit: rescaled about A by the ratio of the unit sizes.
    void SetEinheit(int nEinheit);
    // Every edge point's distance from A times the factor, every radius too; factors outside
    // (0.0001, 100000) change nothing.
    void Skaliere(double dFaktor);
    // The horizontal extent of the local edges, "%.2lfm".
    CString GetBreiteText() const;

protected:
    // Releases the cached placement; the next request builds it again.
    void VergissAbbildung() { m_pAbbildung = nullptr; }
    // Each point object of the edges once, corners shared by two edges too.
    void FuerJedenPunkt(const std::function<void(CObjPunkt&)>& tun);
    // Appends an edge between new points, owned by this object.
    CObjKante* AddKante(const CPunkt& anfang, const CPunkt& ende);
    void AddKreis(const CKreis& kreis);
    CRefObjectArray<CObjKante>& Kanten() { return m_Kanten; }
    // The placed image of a local point.
    CPunkt Bild(const CPunkt& p) const { return GetAbbildung()->GetBild(p); }
    // The outline of the edges, placed, as a carrier plane; null when they bound no face.
    CTraegerFlaeche* CreateKantenUmriss() const;
    // Kinds of other subsystems show a region.
    void SetRegion(CGORegion* pRegion) { m_pRegion = pRegion; }
    // Sets A and B together, as a new element's constructor does.
    void SetBezugUndEinfuegepunkt(const CPunkt& p);

private:
    void BerechneAbbildung() const;

    CRefObjectArray<CObjKante> m_Kanten;
    std::vector<CRefPointer<CKreis>> m_Kreise;
    CPunkt m_Bezugspunkt;
    CPunkt m_Einfuegepunkt;
    CPunkt m_Drehachse;
    Winkel m_Drehwinkel;
    mutable CRefPointer<CAffineAbbildung> m_pAbbildung;
    Int m_Gespiegelt{0};
    int m_nEinheit = kMeter;
    Int m_Markierung{0};
    CRefPointer<CGORegion> m_pRegion;
};
DECLARE_RUNTIME_CLASS_OF(CGOCadObj)

// The model directions of an area's viewing axis and its drawing x and y; an area that cannot tell
// is a top view.
void GetCadAchsen(const CZeichenBereich* pBereich, CPunkt& blick, CPunkt& x, CPunkt& y);
// The map from an area's drawing plane (x along its drawing x, y along its drawing y) into the
// model; its inverse gives a model point's drawing coordinates.
CAffineAbbildung GetCadZeichenEbene(const CZeichenBereich* pBereich);

// The mirror line of a mirrored copy in an area's drawing coordinates: points are mirrored in 2D
// and taken back into the model at depth 0.
class CCadSpiegelung
{
public:
    CCadSpiegelung(const CZeichenBereich& bereich, const CKante& spiegelKante);
    CPunkt Bild(const CPunkt& p) const;

private:
    const CZeichenBereich& m_Bereich;
    double m_x1, m_y1, m_nx, m_ny;
};

// The unit normal (dy, -dx) of a drawing direction; a direction no longer than the tolerance is
// left as it is.
void CadNormale(double dx, double dy, double& nx, double& ny);

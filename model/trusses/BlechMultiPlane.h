// CBlechMultiPlane: the body of a sheet-metal part (a connector's plate, a strap, a wall accessory):
// a member body whose faces describe the bent sheet, with its insertion point, a text naming the
// kind of part, the object it lies on and the hole bodies punched through it. The base builds no
// faces: each kind of part builds its own. Sheet-metal bodies carry the metal pen and layer of
// their own, whoever holds them.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "geometry/solids/HolzMultiPlane.h"

#include <array>

class CTraegerFlaeche;

class CBlechMultiPlane : public CHolzMultiPlane
{
    DECLARE_SERIAL(CBlechMultiPlane)
public:
    static constexpr WORD kVersion = 3;
    // The metal pen and layer.
    static constexpr WORD kStift = 52;
    static constexpr WORD kLayer = 44;

    // An empty body at the origin, no name, link or holes.
    CBlechMultiPlane();
    CMultiPlane* Clone() const override { return new CBlechMultiPlane; }

    // Builds the faces from an insertion point and three vectors whose meaning each kind fixes; the
    // base builds nothing.
    virtual void BaueKoerper(const CPunkt& ursprung, const CPunkt& a, const CPunkt& b, const CPunkt& c)
    {
        (void)ursprung, (void)a, (void)b, (void)c;
    }

    // The part's three directions: its normal, its width and its length direction, in this order;
    // null where a part has not set them.
    void SetRichtungen(const CPunkt& normale, const CPunkt& breite, const CPunkt& laenge);
    const CObjPunkt* GetRichtung(int i) const { return m_Hilfspunkte.at(static_cast<std::size_t>(i)); }

    const CString& GetBezeichnung() const { return m_strBezeichnung; }
    void SetBezeichnung(const CString& strBezeichnung) { m_strBezeichnung = strBezeichnung; }
    const CPunkt& GetBezugspunkt() const { return m_Bezugspunkt; }
    void SetBezugspunkt(const CPunkt& punkt) { static_cast<CPunkt&>(m_Bezugspunkt) = punkt; }
    // The holes of the sheet, owned.
    CRefObjectArray<CBohrMultiPlane>& GetBohrungen() { return m_Bohrungen; }
    const CRefObjectArray<CBohrMultiPlane>& GetBohrungen() const { return m_Bohrungen; }

    // The member body's part, then version 3 (1 to 3 read): the three directions (version 3),
    // the object the part lies on, the insertion point and the holes (versions 2 and 3), the name.
    void Serialize(CArchive& ar) override;

private:
    // The directions of SetRichtungen.
    std::array<CRefPointer<CObjPunkt>, 3> m_Hilfspunkte;
    CString m_strBezeichnung;
    CPtr<CTraegerFlaeche> m_pBezugsobjekt;
    CObjPunkt m_Bezugspunkt;
    CRefObjectArray<CBohrMultiPlane> m_Bohrungen{1};
};
DECLARE_RUNTIME_CLASS_OF(CBlechMultiPlane)

// CBalkenschuh_Blech: the sheet-metal body of a joist hanger, built anew from the hanger's frame on
// every application. The standard hangers are a bent sheet round the joist end (a seat, two sides
// and two flanges on the carrier), the T plate a back plate with a web that runs into a slot of the
// joist and its dowel holes, the concealed hangers two solids: a half cylinder in the joist end
// (solid 1) and a plate, let into the top of the carrier for form type 2020 (solid 2).
#pragma once

#include "model/trusses/BlechMultiPlane.h"
#include "values/Double.h"
#include "values/Int.h"

class CBalkenschuh_Blech : public CBlechMultiPlane
{
    DECLARE_SERIAL(CBalkenschuh_Blech)
public:
    static constexpr WORD kVersion = 2;
    // The flange width on the carrier, turned inwards for the hanger of form type 2015.
    static constexpr double kFlansch = 0.0375;
    // The T plate's dowels: diameter, spacing, distance from the plate and the web's half width.
    static constexpr double kDuebelDurchmesser = 0.012;
    static constexpr double kDuebelAbstand = 0.04;
    static constexpr double kDuebelTiefe = 0.085;
    static constexpr double kStegHalbeDicke = 0.003;
    static constexpr int kDuebelBohrart = -99;
    // The concealed hangers' half cylinder.
    static constexpr double kZylinderRadius = 0.0325;

    CBalkenschuh_Blech() = default;
    CMultiPlane* Clone() const override { return new CBalkenschuh_Blech; }

    // The standard hanger at the joist end: the origin at the middle of the joist's bottom edge at
    // its end, the outward vector along the joist away from it, the width and height vectors of the
    // hanger's size. In the hanger's own frame (x along the width, y into the joist, z up) the seat
    // lies under the joist in z = 0, the sides at x = ±W, the flanges on the carrier in y = 0.
    void BaueKoerper(const CPunkt& ursprung, const CPunkt& aussen, const CPunkt& breite,
                     const CPunkt& hoehe) override;
    // The concealed hangers from the anchor point on top of the carrier face and the depth, width
    // and height vectors: the half cylinder, then for 2020 the flange housing in the carrier's top,
    // for 2021 a plate of the sheet's thickness on the joist side of the carrier face.
    virtual void ErzeugeKoerperNHT_H(const CPunkt& anker, const CPunkt& tiefe, const CPunkt& breite,
                                     const CPunkt& hoehe);
    virtual void ErzeugeKoerperNHT_S(const CPunkt& anker, const CPunkt& tiefe, const CPunkt& breite,
                                     const CPunkt& hoehe);
    // The T plate: the origin at the middle of the joist end, the outward vector as long as the web
    // (its length 0.001 more); the dowel holes across the web are the body's holes, their number
    // and the first one's distance below the top set by the plate's height in millimetres.
    virtual void ErzeugeKoerperTypT(const CPunkt& ursprung, const CPunkt& aussen, const CPunkt& breite,
                                    const CPunkt& hoehe);

    // The dowels of a T plate of the height: how many, and the first one's distance below its top.
    static std::pair<int, double> DuebelFuerHoehe(double dHoehe);

    // The sheet-metal body's part, then version 2 (1 and 2 read): the thickness (version 2), the
    // form type.
    void Serialize(CArchive& ar) override;

    // The form type of the hanger's record (ID_Materialtyp).
    Int m_Formtyp;
    // The record's plate thickness d (concealed hangers).
    Double m_Blechdicke;

private:
    void BaueNHT(const CPunkt& anker, const CPunkt& tiefe, const CPunkt& breite, const CPunkt& hoehe,
                 bool bGehaust);
};
DECLARE_RUNTIME_CLASS_OF(CBalkenschuh_Blech)

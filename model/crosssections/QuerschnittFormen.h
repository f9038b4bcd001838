// The profiled cross-sections: double-T, T, angle, channel, Z, round, trapezoid and the log plank with
// ridges and grooves. They differ from the rectangle only in their outline, their validity test and
// the face kinds of their body; each is stored as the cross-section's part and a version word of its
// own.
#pragma once

#include "model/crosssections/Querschnitt.h"

// The stored form the shapes share: the cross-section's part, then version 1 (1 and 2 read).
class Dimension_Profil : public Dimension
{
public:
    BOOL IsProfil() const override { return TRUE; }
    void Serialize(CArchive& ar) override;

protected:
    Dimension_Profil() = default;
    explicit Dimension_Profil(CForReading tag) : Dimension(tag) {}
    Dimension_Profil(const CBreite& breite, const CStaerke& staerke) : Dimension(breite, staerke) {}
    Dimension_Profil(double dBreite, double dStaerke) : Dimension(dBreite, dStaerke) {}
    // The width, thickness, web width and flange thickness all exceed the tolerance.
    BOOL IstStegGueltig() const;
    // What a profiled outline is drawn from: width W, thickness T, and from the record the web
    // width S, the flange thickness F and the inner radius ri.
    struct SMasse
    {
        double W, T, S, F, ri;
    };
    SMasse Masse() const;
};

// Double-T: flanges of thickness F over the full width at top and bottom, a web of width S.
class Dimension_TT : public Dimension_Profil
{
    DECLARE_SERIAL(Dimension_TT)
public:
    Dimension_TT() = default;
    explicit Dimension_TT(CForReading tag) : Dimension_Profil(tag) {}
    explicit Dimension_TT(const Dimension& quelle) : Dimension_Profil() { UebernehmeVon(quelle); }
    BOOL IsTT() const override { return TRUE; }
    BOOL IsGueltig() const override { return IstStegGueltig(); }

protected:
    void Kontur(const SQuerschnittRahmen& rahmen, CRefObjectArray<CObjPunkt>& kontur) const override;
    int FlaechenArt(int nFlaeche, int nFlaechen) const override;
};
DECLARE_RUNTIME_CLASS_OF(Dimension_TT)

// T: one flange at the reference side, the web below it.
class Dimension_T : public Dimension_Profil
{
    DECLARE_SERIAL(Dimension_T)
public:
    Dimension_T() = default;
    explicit Dimension_T(CForReading tag) : Dimension_Profil(tag) {}
    explicit Dimension_T(const Dimension& quelle) : Dimension_Profil() { UebernehmeVon(quelle); }
    BOOL IsT() const override { return TRUE; }
    BOOL IsGueltig() const override { return IstStegGueltig(); }

protected:
    void Kontur(const SQuerschnittRahmen& rahmen, CRefObjectArray<CObjPunkt>& kontur) const override;
    int FlaechenArt(int nFlaeche, int nFlaechen) const override;
};
DECLARE_RUNTIME_CLASS_OF(Dimension_T)

// Angle: a flange at the reference side and a leg of width S at the +s edge.
class Dimension_L : public Dimension_Profil
{
    DECLARE_SERIAL(Dimension_L)
public:
    Dimension_L() = default;
    explicit Dimension_L(CForReading tag) : Dimension_Profil(tag) {}
    explicit Dimension_L(const Dimension& quelle) : Dimension_Profil() { UebernehmeVon(quelle); }
    BOOL IsL() const override { return TRUE; }
    BOOL IsGueltig() const override { return IstStegGueltig(); }

protected:
    void Kontur(const SQuerschnittRahmen& rahmen, CRefObjectArray<CObjPunkt>& kontur) const override;
    bool IstSpiegelbar() const override { return true; }
    int FlaechenArt(int nFlaeche, int nFlaechen) const override;
};
DECLARE_RUNTIME_CLASS_OF(Dimension_L)

// Channel: two legs of thickness S joined at the −s edge by a back of thickness F.
class Dimension_U : public Dimension_Profil
{
    DECLARE_SERIAL(Dimension_U)
public:
    Dimension_U() = default;
    explicit Dimension_U(CForReading tag) : Dimension_Profil(tag) {}
    explicit Dimension_U(const Dimension& quelle) : Dimension_Profil() { UebernehmeVon(quelle); }
    BOOL IsU() const override { return TRUE; }
    BOOL IsGueltig() const override { return IstStegGueltig(); }

protected:
    void Kontur(const SQuerschnittRahmen& rahmen, CRefObjectArray<CObjPunkt>& kontur) const override;
    bool IstSpiegelbar() const override { return true; }
    int FlaechenArt(int nFlaeche, int nFlaechen) const override;
};
DECLARE_RUNTIME_CLASS_OF(Dimension_U)

// Z: full-width flanges at top and bottom joined by a slanted web of square thickness S.
class Dimension_Z : public Dimension_Profil
{
    DECLARE_SERIAL(Dimension_Z)
public:
    Dimension_Z() = default;
    explicit Dimension_Z(CForReading tag) : Dimension_Profil(tag) {}
    explicit Dimension_Z(const Dimension& quelle) : Dimension_Profil() { UebernehmeVon(quelle); }
    BOOL IsZ() const override { return TRUE; }
    BOOL IsGueltig() const override { return IstStegGueltig(); }
    // The run of the slanted web along the width.
    static double StegVersatz(double W, double T, double S, double F);

protected:
    void Kontur(const SQuerschnittRahmen& rahmen, CRefObjectArray<CObjPunkt>& kontur) const override;
    bool IstSpiegelbar() const override { return true; }
    int FlaechenArt(int nFlaeche, int nFlaechen) const override;
};
DECLARE_RUNTIME_CLASS_OF(Dimension_Z)

// Round: a 12-gon whose sides touch the circle of diameter T.
class Dimension_O : public Dimension_Profil
{
    DECLARE_SERIAL(Dimension_O)
public:
    Dimension_O() = default;
    explicit Dimension_O(CForReading tag) : Dimension_Profil(tag) {}
    Dimension_O(const CBreite& breite, const CStaerke& staerke) : Dimension_Profil(breite, staerke) {}
    Dimension_O(double dBreite, double dStaerke) : Dimension_Profil(dBreite, dStaerke) {}
    BOOL IsO() const override { return TRUE; }

protected:
    void Kontur(const SQuerschnittRahmen& rahmen, CRefObjectArray<CObjPunkt>& kontur) const override;
    bool IstSpiegelbar() const override { return true; }
    int FlaechenArt(int nFlaeche, int nFlaechen) const override;
};
DECLARE_RUNTIME_CLASS_OF(Dimension_O)

// Trapezoid: height T at +s and the second thickness at −s; the eaves board.
class Dimension_Trapez : public Dimension_Profil
{
    DECLARE_SERIAL(Dimension_Trapez)
public:
    Dimension_Trapez() = default;
    explicit Dimension_Trapez(CForReading tag) : Dimension_Profil(tag) {}
    Dimension_Trapez(double dBreite, double dStaerke, double dStaerke2);
    BOOL IsTrapez() const override { return TRUE; }

protected:
    void Kontur(const SQuerschnittRahmen& rahmen, CRefObjectArray<CObjPunkt>& kontur) const override;
    bool IstSpiegelbar() const override { return true; }
    int FlaechenArt(int nFlaeche, int nFlaechen) const override;
};
DECLARE_RUNTIME_CLASS_OF(Dimension_Trapez)

// The log plank with two ridges on one long side and two grooves on the other, its corners chamfered;
// laid out at the reference point, its profile fixed but for width and thickness.
class Dimension_10702 : public Dimension_Profil
{
    DECLARE_SERIAL(Dimension_10702)
public:
    // The least width and thickness whose outline does not cross itself.
    static constexpr double kMinBreite = 0.024;
    static constexpr double kMinStaerke = 0.046;

    Dimension_10702() = default;
    explicit Dimension_10702(CForReading tag) : Dimension_Profil(tag) {}
    Dimension_10702(double dBreite, double dStaerke) : Dimension_Profil(dBreite, dStaerke) {}
    BOOL IsTrapez() const override { return TRUE; }
    // Wider than the chamfers and ridges and thicker than the ridge block.
    BOOL IsGueltig() const override;

protected:
    void Kontur(const SQuerschnittRahmen& rahmen, CRefObjectArray<CObjPunkt>& kontur) const override;
    bool AnkerAmBezugspunkt() const override { return true; }
    int FlaechenArt(int, int) const override { return 0; }
};
DECLARE_RUNTIME_CLASS_OF(Dimension_10702)

// The member defaults of the timber macro: per member kind a roof set (timber macro) and a timber-frame
// set, the connections of the posts, the nogs, and the default cross-sections of every member kind.
#pragma once

#include "core/RefPointer.h"
#include "model/crosssections/Querschnitt.h"
#include "values/Int.h"

class CHolzmakroEinstellungen
{
public:
// The sloped-plate values of the sill pages (1-4 whole numbers, 5-8 lengths); the pages pass an
// argument beside them that plays no part.
#define TAM_SETTINGS_SCHRAEGES_RAEHM_INT(I)                                                                  \
    int GetSchraegesRaehm##I(int) const                                                                      \
    {                                                                                                        \
        return m_HRB_SchraegesRaehm_##I;                                                                     \
    }                                                                                                        \
    void SetSchraegesRaehm##I(int nValue, int)                                                               \
    {                                                                                                        \
        m_HRB_SchraegesRaehm_##I = nValue;                                                                   \
    }
#define TAM_SETTINGS_SCHRAEGES_RAEHM_DOUBLE(I)                                                               \
    double GetSchraegesRaehm##I(int) const                                                                   \
    {                                                                                                        \
        return m_HRB_SchraegesRaehm_##I;                                                                     \
    }                                                                                                        \
    void SetSchraegesRaehm##I(double dValue)                                                                 \
    {                                                                                                        \
        m_HRB_SchraegesRaehm_##I = dValue;                                                                   \
    }
    TAM_SETTINGS_SCHRAEGES_RAEHM_INT(1)
    TAM_SETTINGS_SCHRAEGES_RAEHM_INT(2)
    TAM_SETTINGS_SCHRAEGES_RAEHM_INT(3)
    TAM_SETTINGS_SCHRAEGES_RAEHM_INT(4)
    TAM_SETTINGS_SCHRAEGES_RAEHM_DOUBLE(5)
    TAM_SETTINGS_SCHRAEGES_RAEHM_DOUBLE(6)
    TAM_SETTINGS_SCHRAEGES_RAEHM_DOUBLE(7)
    TAM_SETTINGS_SCHRAEGES_RAEHM_DOUBLE(8)
#undef TAM_SETTINGS_SCHRAEGES_RAEHM_INT
#undef TAM_SETTINGS_SCHRAEGES_RAEHM_DOUBLE

    // The selected-set families: value i of a member kind from the timber-macro set (hrb false) or
    // the timber-frame set (hrb true). Integers and doubles by the family's type of value i.
    enum class EFamilie
    {
        SchwellenAussen,
        SchwellenInnen,
        PfostenAussen,
        PfostenInnen,
        Balken,
        RandBalken
    };
    int GetInt(EFamilie familie, int i, bool hrb) const;
    void SetInt(EFamilie familie, int i, int nValue, bool hrb);
    double GetDouble(EFamilie familie, int i, bool hrb) const;
    void SetDouble(EFamilie familie, int i, double dValue, bool hrb);
// Get<Family><i> (hrb) and Set<Family><i> (value, hrb) for value i of a member kind.
#define TAM_SETTINGS_SET_ACCESSORS(Family, I, Kind, Type)                                                    \
    Type Get##Family##I(bool hrb) const                                                                      \
    {                                                                                                        \
        return Get##Kind(EFamilie::Family, I, hrb);                                                          \
    }                                                                                                        \
    void Set##Family##I(Type value, bool hrb)                                                                \
    {                                                                                                        \
        Set##Kind(EFamilie::Family, I, value, hrb);                                                          \
    }
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 1, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 2, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 3, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 4, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 5, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 6, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 7, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 8, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 9, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 10, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 11, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 12, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 13, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 1, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 2, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 3, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 4, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 5, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 6, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 7, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 8, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 9, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 10, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 11, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 12, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 13, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 1, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 2, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 3, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 4, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 5, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 6, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 7, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 8, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 1, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 2, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 3, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 4, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 5, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 6, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 7, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 8, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(Balken, 1, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(Balken, 2, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(Balken, 3, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(Balken, 4, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(RandBalken, 1, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(RandBalken, 2, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(RandBalken, 3, Double, double)
#undef TAM_SETTINGS_SET_ACCESSORS

    int GetPfostenZusatz() const
    {
        return m_PfostenZusatz;
    }
    void SetPfostenZusatz(int nValue)
    {
        m_PfostenZusatz = nValue;
    }
    void GetQuerschnittErhalten(Int& out) const;
    void SetQuerschnittErhalten(const Int& value);
    void GetRiegelAussen(int* n, double* a, double* b, double* c, double* d) const;
    void GetRiegelInnen(int* n, double* a, double* b, double* c, double* d) const;
    void SetRiegelAussen(int n, const double& a, const double& b, const double& c, const double& d);
    void SetRiegelInnen(int n, const double& a, const double& b, const double& c, const double& d);
    void GetFraesungHRB(int& a, int& b, double& depth, bool first, bool second) const;
    void SetFraesungHRB(int a, int b, double depth, bool first, bool second);
    void GetPfostenTeilung(int* n, double* start, bool outer) const;
    void SetPfostenTeilung(int n, const double& start, bool outer);

    // The default cross-sections, named by their kind; see Querschnitt members below.
    enum class EQuerschnitt
    {
        Sparren,
        Pfetten,
        FirstPfetten,
        GratSparren,
        Zangen,
        StrebenAussen,
        StrebenInnen,
        RiegelAussen,
        RiegelInnen,
        SchwellenAussen,
        SchwellenInnen,
        SchwellenAussenHRB,
        SchwellenAussenHRB2,
        SchwellenInnenHRB,
        SchwellenInnenHRB2,
        PfostenAussen,
        PfostenInnen,
        PfostenInnenHRB,
        PfostenAussenHRB,
        Balken,
        BalkenHRB,
        RandBalken,
        RandBalkenHRB
    };
    // A copy for the caller (created first when the setting has none), or for the joist kinds the
    // setting's own cross-section with its missing sizes completed (null when there is none).
    void GetQuerschnitt(EQuerschnitt kind, CRefPointer<Dimension>& out);
    // A copy of the given cross-section (a null one raises the null-pointer text), or for the joist
    // kinds the given one itself.
    void SetQuerschnitt(EQuerschnitt kind, Dimension* pQuerschnitt);
    CRefPointer<Dimension>& QuerschnittMember(EQuerschnitt kind);
// GetQuerschnitt<Kind> (out) and SetQuerschnitt<Kind> (crossSection) for each default cross-section.
#define TAM_SETTINGS_QUERSCHNITT_ACCESSORS(Kind)                                                             \
    void GetQuerschnitt##Kind(CRefPointer<Dimension>& out)                                                   \
    {                                                                                                        \
        GetQuerschnitt(EQuerschnitt::Kind, out);                                                             \
    }                                                                                                        \
    void SetQuerschnitt##Kind(Dimension* pQuerschnitt)                                                       \
    {                                                                                                        \
        SetQuerschnitt(EQuerschnitt::Kind, pQuerschnitt);                                                    \
    }
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(Sparren)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(Pfetten)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(FirstPfetten)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(GratSparren)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(Zangen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(StrebenAussen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(StrebenInnen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(RiegelAussen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(RiegelInnen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(SchwellenAussen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(SchwellenInnen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(SchwellenAussenHRB)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(SchwellenAussenHRB2)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(SchwellenInnenHRB)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(SchwellenInnenHRB2)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(PfostenAussen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(PfostenInnen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(PfostenInnenHRB)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(PfostenAussenHRB)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(Balken)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(BalkenHRB)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(RandBalken)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(RandBalkenHRB)
#undef TAM_SETTINGS_QUERSCHNITT_ACCESSORS

    int m_Holzmakroaktiv{}, m_HolzmakroaktivHRB{};
    int m_Holzmakro_1{};
    double m_Holzmakro_2{}, m_Holzmakro_3{}, m_Holzmakro_4{};
    int m_Holzmakro_5{};
    double m_Holzmakro_6{}, m_Holzmakro_7{}, m_Holzmakro_8{}, m_Holzmakro_9{};
    int m_Holzmakro_10{};
    double m_Holzmakro_11{}, m_Holzmakro_12{}, m_Holzmakro_13{};
    int m_Holzmakro_14{};
    double m_Holzmakro_15{}, m_Holzmakro_16{};
    double m_Holzmakro2_1{}, m_Holzmakro2_2{}, m_Holzmakro2_3{};
    int m_Holzmakro2_4{};
    double m_Holzmakro2_5{}, m_Holzmakro2_6{}, m_Holzmakro2_7{};
    int m_Holzmakro3_1{}, m_Holzmakro3_2{};
    double m_Holzmakro3_3{}, m_Holzmakro3_4{};
    int m_Holzmakro3_5{};
    double m_Holzmakro3_6{}, m_Holzmakro3_7{};
    int m_Holzmakro3_8{};
    double m_Holzmakro3_9{}, m_Holzmakro3_10{};
    int m_Holzmakro3_11{};
    double m_Holzmakro3_12{}, m_Holzmakro3_13{};
    int m_Holzmakro3_14{};
    double m_Holzmakro3_15{}, m_Holzmakro3_16{};
    int m_Holzmakro4_1{}, m_Holzmakro4_2{}, m_Holzmakro4_3{};
    double m_Holzmakro4_4{}, m_Holzmakro4_5{}, m_Holzmakro4_6{};
    int m_Holzmakro5_1{};
    double m_Holzmakro5_2{}, m_Holzmakro5_3{}, m_Holzmakro5_4{};
    int m_Holzmakro5_5{};
    double m_Holzmakro5_6{}, m_Holzmakro5_7{};
    int m_Holzmakro6_1{};
    double m_Holzmakro6_3{}, m_Holzmakro6_4{};
    int m_Holzmakro6_5{}, m_Holzmakro6_6{}, m_Holzmakro6_7{};
    double m_Holzmakro6_8{}, m_Holzmakro6_9{};
    int m_Holzmakro6_10{};
    double m_Holzmakro6_11{}, m_Holzmakro6_12{};
    int m_Holzmakro6_13{}, m_Holzmakro6_14{}, m_Holzmakro6_15{}, m_Holzmakro6_16{};
    double m_Holzmakro6_18{}, m_Holzmakro6_19{}, m_Holzmakro6_20{};
    int m_Holzmakro6_21{};
    double m_Holzmakro6_22{}, m_Holzmakro6_23{};
    int m_Holzmakro6_24{};
    double m_Holzmakro6_25{}, m_Holzmakro6_26{};
    int m_Riegelmakro_1{};
    double m_Riegelmakro_2{}, m_Riegelmakro_3{}, m_Riegelmakro_4{}, m_Riegelmakro_5{};
    int m_Riegelmakro_6{};
    double m_Riegelmakro_7{}, m_Riegelmakro_8{}, m_Riegelmakro_9{}, m_Riegelmakro_10{};
    int m_Holzanschluesse_1{}, m_Holzanschluesse_2{}, m_Holzanschluesse_3{}, m_Holzanschluesse_4{},
        m_Holzanschluesse_5{};
    Int m_Querschnitt_erhalten;

    int m_HRB_Schwellen_1{}, m_HRB_Schwellen_2{};
    double m_HRB_Schwellen_3{}, m_HRB_Schwellen_4{};
    int m_HRB_Schwellen_5{};
    double m_HRB_Schwellen_6{}, m_HRB_Schwellen_7{};
    int m_HRB_Schwellen_8{};
    double m_HRB_Schwellen_9{}, m_HRB_Schwellen_10{};
    int m_HRB_Schwellen_11{};
    double m_HRB_Schwellen_12{}, m_HRB_Schwellen_13{};
    int m_HRB_Schwellen_14{}, m_HRB_Schwellen_15{};
    double m_HRB_Schwellen_16{}, m_HRB_Schwellen_17{};
    int m_HRB_Schwellen_18{};
    double m_HRB_Schwellen_19{}, m_HRB_Schwellen_20{};
    int m_HRB_Schwellen_21{};
    double m_HRB_Schwellen_22{}, m_HRB_Schwellen_23{};
    int m_HRB_Schwellen_24{};
    double m_HRB_Schwellen_25{}, m_HRB_Schwellen_26{};
    int m_HRB_SchraegesRaehm_1{}, m_HRB_SchraegesRaehm_2{}, m_HRB_SchraegesRaehm_3{},
        m_HRB_SchraegesRaehm_4{};
    double m_HRB_SchraegesRaehm_5{}, m_HRB_SchraegesRaehm_6{}, m_HRB_SchraegesRaehm_7{},
        m_HRB_SchraegesRaehm_8{};
    int m_HRB_Pfosten_1{}, m_HRB_Pfosten_2{}, m_HRB_Pfosten_3{}, m_HRB_Pfosten_4{};
    double m_HRB_Pfosten_5{}, m_HRB_Pfosten_6{}, m_HRB_Pfosten_7{};
    int m_HRB_Pfosten_8{}, m_HRB_Pfosten_9{}, m_HRB_Pfosten_10{}, m_HRB_Pfosten_11{};
    double m_HRB_Pfosten_12{}, m_HRB_Pfosten_13{}, m_HRB_Pfosten_14{};
    int m_HRB_PfostenAnschluss_1{}, m_HRB_PfostenAnschluss_2{};
    // Shared by both post pages; neither the profile nor the project file holds it.
    int m_PfostenZusatz{};
    int m_HRB_Balken_1{};
    double m_HRB_Balken_2{}, m_HRB_Balken_3{}, m_HRB_Balken_4{};
    int m_HRB_Randbalken_1{};
    double m_HRB_Randbalken_2{}, m_HRB_Randbalken_3{};
    int m_FraesungHRB_a{}, m_FraesungHRB_b{};
    double m_FraesungHRB_c{};
    int m_FraesungHRB_d{}, m_FraesungHRB_e{};
    double m_FraesungHRB_f{};
    int m_FraesungHRB_1{}, m_FraesungHRB_2{};
    double m_FraesungHRB_3{};
    int m_FraesungHRB_4{}, m_FraesungHRB_5{};
    double m_FraesungHRB_6{};
    int m_StartPunktPfostenTeilung_1{};
    double m_StartPunktPfostenTeilung_2{};
    int m_StartPunktPfostenTeilung_3{};
    double m_StartPunktPfostenTeilung_4{};

    CRefPointer<Dimension> m_QuerschnittSparren, m_QuerschnittPfetten, m_QuerschnittFirstPfetten,
        m_QuerschnittGratSparren, m_QuerschnittZangen, m_QuerschnittStrebenAussen, m_QuerschnittStrebenInnen,
        m_QuerschnittRiegelAussen, m_QuerschnittRiegelInnen, m_QuerschnittSchwellenAussen,
        m_QuerschnittSchwellenInnen, m_QuerschnittSchwellenAussenHRB, m_QuerschnittSchwellenAussenHRB2,
        m_QuerschnittSchwellenInnenHRB, m_QuerschnittSchwellenInnenHRB2, m_QuerschnittPfostenAussen,
        m_QuerschnittPfostenInnen, m_QuerschnittPfostenInnenHRB, m_QuerschnittPfostenAussenHRB,
        m_QuerschnittBalken, m_QuerschnittBalkenHRB, m_QuerschnittRandBalken, m_QuerschnittRandBalkenHRB;
};

// The settings of timber-frame walls: plate joints, sheathing plates, lists, floor plates and the
// openings of windows and doors.
#pragma once

#include "values/Double.h"
#include "values/Winkel.h"

// One of the base groups of CGlobalSettings. The fields are public because the archive table
// addresses them by member pointer, and their types fix the file layout: an int takes a 32-bit
// LONG, a double its 8 bytes. Changing a type here therefore changes the project file.
class CHolzrahmenEinstellungen
{
public:
    void GetHRBBlatten(int& a, int& b, int& c, int& d, int& e, int& f) const;
    void SetHRBBlatten(int a, int b, int c, int d, int e, int f);
    int GetHRBModus() const { return m_HRBModusFensterTueren; }
    void SetHRBModus(int nMode) { m_HRBModusFensterTueren = nMode; }
    void GetHRBListe(int& a, int& b, int& c, int& d, int& e) const;
    void SetHRBListe(int a, int b, int c, int d, int e);
    void GetHRBFenster(int* n, double* a, double* b, double* c, double* d) const;
    void SetHRBFenster(int n, const double& a, const double& b, const double& c, const double& d);
    void GetHRBTueren(int* n, double* a, double* b, double* c, double* d) const;
    void SetHRBTueren(int n, const double& a, const double& b, const double& c, const double& d);
    void GetHRBBodenPlatten(int& a, double& b, double& c, int& d, int& e, int& f, Winkel& angle,
                            Double& length) const;
    void SetHRBBodenPlatten(int a, double b, double c, int d, int e, int f, const Winkel& angle,
                            const Double& length);

    int m_HRBSchwellenBlatten_1{}, m_HRBSchwellenBlatten_2{}, m_HRBSchwellenBlatten_3{};
    // The archive table has no items for these three, so unlike m_HRBSchwellenBlatten_1 to 3 they
    // are not written to the project file, and loading leaves them as they are.
    int m_HRBNivellierschwelleBlatten_1{}, m_HRBNivellierschwelleBlatten_2{},
        m_HRBNivellierschwelleBlatten_3{};
    // Four ints, eight doubles and six ints, stored in the order of their numbers.
    // m_HRBPlattenInnenWaende_1 to 18 repeat the same pattern of types.
    int m_HRBPlatten_1{}, m_HRBPlatten_2{}, m_HRBPlatten_3{}, m_HRBPlatten_4{};
    double m_HRBPlatten_5{}, m_HRBPlatten_6{}, m_HRBPlatten_7{}, m_HRBPlatten_8{}, m_HRBPlatten_9{},
        m_HRBPlatten_10{}, m_HRBPlatten_11{}, m_HRBPlatten_12{};
    int m_HRBPlatten_13{}, m_HRBPlatten_14{}, m_HRBPlatten_15{}, m_HRBPlatten_16{}, m_HRBPlatten_17{},
        m_HRBPlatten_18{};
    int m_HRBPlattenInnenWaende_1{}, m_HRBPlattenInnenWaende_2{}, m_HRBPlattenInnenWaende_3{},
        m_HRBPlattenInnenWaende_4{};
    double m_HRBPlattenInnenWaende_5{}, m_HRBPlattenInnenWaende_6{}, m_HRBPlattenInnenWaende_7{},
        m_HRBPlattenInnenWaende_8{}, m_HRBPlattenInnenWaende_9{}, m_HRBPlattenInnenWaende_10{},
        m_HRBPlattenInnenWaende_11{}, m_HRBPlattenInnenWaende_12{};
    int m_HRBPlattenInnenWaende_13{}, m_HRBPlattenInnenWaende_14{}, m_HRBPlattenInnenWaende_15{},
        m_HRBPlattenInnenWaende_16{}, m_HRBPlattenInnenWaende_17{}, m_HRBPlattenInnenWaende_18{};
    int m_HRBListe_1{}, m_HRBListe_2{}, m_HRBListe_3{};
    int m_HRBListeBoden_1{}, m_HRBListeBoden_2{};
    int m_HRBBodenPlatten_1{};
    double m_HRBBodenPlatten_2{}, m_HRBBodenPlatten_3{};
    int m_HRBBodenPlatten_4{}, m_HRBBodenPlatten_5{}, m_HRBBodenPlatten_6{};
    // Stored in group 15 together with m_HRBBodenPlattenWert, while the six numbered floor-plate
    // fields are in group 1. Loading a file of version 14 or lower leaves both untouched.
    Winkel m_HRBBodenPlattenWinkel;
    Double m_HRBBodenPlattenWert;
    int m_HRBFenster_1{};
    double m_HRBFenster_2{}, m_HRBFenster_3{}, m_HRBFenster_4{}, m_HRBFenster_5{};
    int m_HRBTueren_1{};
    double m_HRBTueren_2{}, m_HRBTueren_3{}, m_HRBTueren_4{}, m_HRBTueren_5{};
    // Reached through GetHRBModus and SetHRBModus; it has no item in the archive table and does
    // not travel with the project.
    int m_HRBModusFensterTueren{};
};

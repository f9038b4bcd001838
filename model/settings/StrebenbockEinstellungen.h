// The defaults of strut trestles and single posts.
#pragma once

// Holds the defaults as bare numbers that start at 0; which typed value each becomes is decided by
// the table in SettingsTrestles.cpp, so a changed type here must fit the kind there. The number at
// the end of a name is not the pattern's property number.
class CStrebenbockEinstellungen
{
public:
    double m_StrebenbockSchwelle_1{}, m_StrebenbockSchwelle_2{}, m_StrebenbockSchwelle_3{},
        m_StrebenbockSchwelle_4{}, m_StrebenbockSchwelle_5{};
    int m_StrebenbockSchwelle_6{};
    double m_StrebenbockPfosten_1{}, m_StrebenbockPfosten_2{};
    int m_StrebenbockPfosten_3{}, m_StrebenbockPfosten_4{};
    double m_StrebenbockKopfband_1{}, m_StrebenbockKopfband_2{};
    int m_StrebenbockKopfband_3{};
    // m_StrebenbockKopfband_5 is an angle in radians.
    double m_StrebenbockKopfband_4{}, m_StrebenbockKopfband_5{};
    int m_StrebenbockKopfband_6{};
    double m_StrebenbockKopfband_7{}, m_StrebenbockKopfband_8{};
    double m_StrebenbockFussband_1{}, m_StrebenbockFussband_2{};
    int m_StrebenbockFussband_3{};
    // m_StrebenbockFussband_5 is an angle in radians.
    double m_StrebenbockFussband_4{}, m_StrebenbockFussband_5{};
    int m_StrebenbockFussband_6{};
    double m_StrebenbockFussband_7{}, m_StrebenbockFussband_8{};
    double m_Einzelpfosten_1{}, m_Einzelpfosten_2{}, m_Einzelpfosten_3{};
    int m_Einzelpfosten_4{}, m_Einzelpfosten_5{};
    double m_Einzelpfosten_6{}, m_Einzelpfosten_7{};
    int m_Einzelpfosten_8{};
    // m_Einzelpfosten_10 is an angle in radians.
    double m_Einzelpfosten_9{}, m_Einzelpfosten_10{};
    int m_Einzelpfosten_11{};
    double m_Einzelpfosten_12{}, m_Einzelpfosten_13{};
};

// The project settings of ground plan and walls: minimum opening areas, wall widths, the roof-wall
// distances, the masonry measures and the export values.
#pragma once

class CBauvorhabenEinstellungen
{
public:
    void GetMAUDI123(double& a, double& b, double& c) const
    {
        a = m_MAUDI_1;
        b = m_MAUDI_2;
        c = m_MAUDI_3;
    }
    void GetMAUDI456(double& a, double& b, double& c) const
    {
        a = m_MAUDI_4;
        b = m_MAUDI_5;
        c = m_MAUDI_6;
    }

    double m_Grundeinstellung_1{}, m_Grundeinstellung_6{};
    double m_AbzugsflaecheBoden{}, m_DDS_EXPORT{}, m_Dachwandangleich{};
    double m_Mauerbreiten_1{}, m_Mauerbreiten_2{};
    double m_GGEIN_SETTINGS_1{};
    int m_GGEIN_SETTINGS_2{};
    double m_GGEIN_SETTINGS_3{}, m_GGEIN_SETTINGS_4{};
    double m_MAUDI_1{}, m_MAUDI_2{}, m_MAUDI_3{}, m_MAUDI_4{}, m_MAUDI_5{}, m_MAUDI_6{};
    double m_DachwandangleichHRB{};
};

// The settings of construction drawings and member labels.
#pragma once

// A plain store without checks, in which each number starts at 0. The values are integers except
// for m_Kehlbohlenrasterung and the two m_Balkenlagen_Schnitt values, which are doubles, so a
// fraction assigned to one of the others is cut off.
class CZeichnungsEinstellungen
{
public:
    int m_HiddenLine_1{}, m_HiddenLine_2{};
    double m_Kehlbohlenrasterung{};
    int m_KERVENDETAIL{};
    double m_Balkenlagen_Schnitt_1{}, m_Balkenlagen_Schnitt_2{};
    int m_Schriftgroessen_1{}, m_Schriftgroessen_2{};
    int m_Obholzvermassung{};
    int m_Draufmass_1{}, m_Draufmass_2{}, m_Draufmass_3{}, m_Draufmass_4{}, m_Draufmass_5{};
    int m_Sparrenbeschriftung_1{}, m_Sparrenbeschriftung_2{}, m_Sparrenbeschriftung_3{},
        m_Sparrenbeschriftung_4{}, m_Sparrenbeschriftung_5{}, m_Sparrenbeschriftung_6{},
        m_Sparrenbeschriftung_7{}, m_Sparrenbeschriftung_8{};
    int m_Maschinenbeschriftung_1{}, m_Maschinenbeschriftung_2{}, m_Maschinenbeschriftung_3{},
        m_Maschinenbeschriftung_4{}, m_Maschinenbeschriftung_5{}, m_Maschinenbeschriftung_6{},
        m_Maschinenbeschriftung_7{}, m_Maschinenbeschriftung_8{};
};

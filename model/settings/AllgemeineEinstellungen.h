// The general settings of the program: save reminder, start options, number formats, the work
// environment and the quantity units.
#pragma once

#include "platform/base/Types.h"

class CAllgemeineEinstellungen
{
public:
    double m_Minimalinhalt{};
    int m_ErinnernSpeichern_1{}, m_ErinnernSpeichern_2{};
    int m_KERVEN{}, m_DXF_EXPORT{}, m_ERSTESCHRITTE{};
    int m_Grundeinstellung2_1{}, m_Grundeinstellung2_2{}, m_Grundeinstellung2_3{};
    // Copies of the key-table entries of the same keys, made by ReadAllgemein.
    int m_Zahl_Nachkomma{}, m_Winkel_Nachkomma{}, m_Eingabeformat{};
    int m_Arbeitsumgebung_1{}, m_Arbeitsumgebung_2{}, m_Arbeitsumgebung_3{}, m_Arbeitsumgebung_4{},
        m_Arbeitsumgebung_5{}, m_Arbeitsumgebung_6{}, m_Arbeitsumgebung_7{};
    WORD m_Massproperties_1{}, m_Massproperties_2{};
};

// The settings of boarding, planing and the quantity take-off.
#pragma once

class CMassenEinstellungen
{
public:
    int m_Schalung_1{}, m_Schalung_2{}, m_Schalung_3{};
    double m_Schalung_4{}, m_Schalung_5{};
    int m_Schalbrett_1{};
    double m_Schalbrett_2{};
    double m_Hobeln_1{}, m_Hobeln_2{};
    int m_ME_AnkerproZange{};
    double m_ME_Betonanker{}, m_ME_Schwellenverankerung{};
    int m_ME_SparrenproAnker{};
    // The archive stores these five in the order 1, 5, 2, 3, 4, so the numbers do not give the
    // position in the file.
    int m_ME_Einheiten_1{}, m_ME_Einheiten_2{}, m_ME_Einheiten_3{}, m_ME_Einheiten_4{}, m_ME_Einheiten_5{};
};

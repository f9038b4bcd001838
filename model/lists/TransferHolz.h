// CTransferHolz: one row of the timber-list hand-off, a member part as the timber list program reads
// it, with its fields in record order. The list hand-off writes the file; it fills the class in.
#pragma once

#include "platform/base/String.h"

#include <array>

class CTransferHolz
{
public:
    CString m_strArt;
    CString m_strListenArt;
    CString m_strDritterText;
    CString m_strName;
    CString m_strGeschoss;
    CString m_strFlaeche;
    int m_nAnzahl = 0;
    // 4 dormer, 1 roof, 2 wall, 3 joist layer, 0 other.
    int m_nGruppe = 0;
    int m_nPositionsNummer = 0;
    double m_dLaenge = 0.0;
    double m_dBreite = 0.0;
    double m_dHoehe = 0.0;
    double m_dHobel = 0.0;
    int m_nWort = 0;
    CString m_strMaterial2;
    CString m_strMaterial1;
    std::array<int, 9> m_worte{};
    CString m_strLetzterText;
};

// The machine record of a marking (code 30) and of a ground-plan marking (code 31): a length along
// the member, a text, two indices, the maker's values and a flag. An end flip measures the marking
// from the other end with its length.
#pragma once

#include "model/machining/MaschinenBearbeitung.h"
#include "platform/base/String.h"

class CMaschinenMarker : public CMaschinenBearbeitung
{
public:
    static constexpr int kCode = 30;
    static constexpr int kCodeHausGrund = 31;
    explicit CMaschinenMarker(int nCode = kCode) : CMaschinenBearbeitung(nCode) {}

    double m_dLaenge = 0.0;
    CString m_strText;
    int m_nIndex1 = -1;
    int m_nIndex2 = -1;
    int m_nWert = 0;
    int m_nWert2 = 0;
    int m_nWert3 = 0;
    int m_bSchalter = 1;
    int m_nWert4 = 0;
};

// The default measures of member connections: tenons, dovetails, drillings, combs and the ridge joint.
#pragma once

#include "values/Winkel.h"

// Keeps the connection measures as public values without range checks; the accessors read and
// write the same members, so both ways of access see one state.
class CVerbindungsEinstellungen
{
public:
    double GetKammtiefe(bool hrb) const { return hrb ? m_KammtiefeHRB : m_Kammtiefe; }
    // The conditional yields the member itself, not a copy, so the assignment lands in the one
    // chosen by hrb and the other keeps its value.
    void SetKammtiefe(double dValue, bool hrb) { (hrb ? m_KammtiefeHRB : m_Kammtiefe) = dValue; }

    double GetHRBAnschlussmasse() const { return m_HRB_Anschlussmasse; }
    void SetHRBAnschlussmasse(double dValue) { m_HRB_Anschlussmasse = dValue; }

    double m_Zapfen_1{}, m_Zapfen_2{};
    int m_Zapfen_3{};
    double m_Zapfen_4{}, m_Zapfen_5{}, m_Zapfen_6{};
    int m_Zapfen_7{};
    double m_Zapfen2_1{};
    double m_Zapfen3_1{}, m_Zapfen3_2{}, m_Zapfen3_3{};
    double m_Schwalbenschwanz_1{}, m_Schwalbenschwanz_2{}, m_Schwalbenschwanz_3{}, m_Schwalbenschwanz_4{};
    // The one typed value among plain numbers; its start value comes from its own constructor.
    Winkel m_Schwalbenschwanz_5;
    double m_Schwalbenschwanz_6{};
    double m_Bohrdurchmesser_1{}, m_Bohrdurchmesser_2{}, m_Bohrdurchmesser_3{};
    double m_Kammtiefe{}, m_KammtiefeHRB{};
    int m_Firstblattseite{};
    double m_HRB_Anschlussmasse{};
};

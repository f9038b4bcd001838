// The machine records of head joints: tenons (codes 21 to 23), dovetails (25 to 29), their five-axis
// forms (21 on the K2 5-axis, 46), step joints (35, 36) and decorative end profiles (37 to 40). The
// converting operations fill the values.
#pragma once

#include "model/machining/MaschinenBearbeitung.h"
#include "values/Double.h"

class CMaschinenZapfen : public CMaschinenBearbeitung
{
public:
    explicit CMaschinenZapfen(int nCode) : CMaschinenBearbeitung(nCode) {}

    // The side of the tenon's face, 1 to 4.
    int m_nZapfenSeite = 0;
    // The tenon's length along the member first.
    double m_dLaenge = 0.0;
    double m_dWert2 = 0.0;
    double m_dWert3 = 0.0;
    double m_dWert4 = 0.0;
    double m_dWert5 = 0.0;
};

class CMaschinenSchwalbe : public CMaschinenZapfen
{
public:
    explicit CMaschinenSchwalbe(int nCode) : CMaschinenZapfen(nCode) {}

    double m_dWert6 = 0.0;
    // The side of the dovetail's face, 1 to 4.
    int m_nSchwalbenSeite = 0;
    double m_dWert7 = 0.0;
    double m_dWert8 = 0.0;
    Double m_Wert9;
};

// The five-axis forms turn themselves: their second position with the member, the face side by the
// quarter turns, and for an end flip the first angle negated and the end toggled.
class CMaschinenSchwalbe_5Achser : public CMaschinenSchwalbe
{
public:
    static constexpr int kCode = 46;
    CMaschinenSchwalbe_5Achser(int nSeite, double dWinkel1, double dWinkel2) : CMaschinenSchwalbe(kCode)
    {
        m_nSeite = nSeite;
        m_dWinkel1 = dWinkel1;
        m_dWinkel2 = dWinkel2;
    }
    BOOL Wenden(CMaschinenUebergabe& uebergabe, int k, BOOL bUmkehren) override;

    Double m_Wert10;
};

class CMaschinenZapfen_5Achser : public CMaschinenZapfen
{
public:
    static constexpr int kCode = 21;
    CMaschinenZapfen_5Achser(int nSeite, double dWinkel1, double dWinkel2) : CMaschinenZapfen(kCode)
    {
        m_nSeite = nSeite;
        m_dWinkel1 = dWinkel1;
        m_dWinkel2 = dWinkel2;
    }
    BOOL Wenden(CMaschinenUebergabe& uebergabe, int k, BOOL bUmkehren) override;

    Double m_Wert6;
    Double m_Wert7;
};

class CMaschinenVersatz : public CMaschinenBearbeitung
{
public:
    explicit CMaschinenVersatz(int nCode) : CMaschinenBearbeitung(nCode) {}

    double m_dWert1 = 0.0;
    double m_dWert2 = 0.0;
    double m_dWert3 = 0.0;
    // The side of the step joint's face, 1 to 4.
    int m_nVersatzSeite = 0;
    int m_bSchalter = 0;
};

class CMaschinenProfil : public CMaschinenBearbeitung
{
public:
    explicit CMaschinenProfil(int nCode) : CMaschinenBearbeitung(nCode) {}

    // The side of the profile's face, 1 to 4.
    int m_nProfilSeite = 0;
    double m_dWerte[7] = {};
};

// The machine records along the member that turn themselves: the longitudinal groove (code 41) and
// rebate (51), the end rebate of a joist at a wall (44) and the log-wall connection (42).
#pragma once

#include "model/machining/MaschinenBearbeitung.h"
#include "values/Double.h"
#include "values/Int.h"

class CMaschinenLaengsNut : public CMaschinenBearbeitung
{
public:
    static constexpr int kCode = 41;
    // Measured from the start end.
    CMaschinenLaengsNut() : CMaschinenLaengsNut(kCode) {}
    BOOL Wenden(CMaschinenUebergabe& uebergabe, int k, BOOL bUmkehren) override;

    Double m_Breite;
    Double m_Tiefe;
    // From the reference end.
    Double m_Abstand;
    Double m_Laenge;

protected:
    explicit CMaschinenLaengsNut(int nCode) : CMaschinenBearbeitung(nCode) { m_nBezugsEnde = kAnfang; }
};

class CMaschinenLaengsFalz : public CMaschinenLaengsNut
{
public:
    static constexpr int kCode = 51;
    CMaschinenLaengsFalz() : CMaschinenLaengsNut(kCode) {}

    Int m_Wert;
};

// The end rebate: for a joist at a wall the member's length, height and width, then the
// machining's own value.
class CMaschinenUmfaelzung : public CMaschinenBearbeitung
{
public:
    static constexpr int kCode = 44;
    CMaschinenUmfaelzung() : CMaschinenBearbeitung(kCode) {}
    BOOL Wenden(CMaschinenUebergabe& uebergabe, int k, BOOL bUmkehren) override;

    Double m_Werte[4];
};

// The cross corner of two log walls: its end code 2, the corner point, the widths and depths of the
// joint, the side depth and its kind.
class CMaschinenBlockbohlenverbindung : public CMaschinenBearbeitung
{
public:
    static constexpr int kCode = 42;
    CMaschinenBlockbohlenverbindung() : CMaschinenBearbeitung(kCode) { m_nSeite = 2; }
    BOOL Wenden(CMaschinenUebergabe& uebergabe, int k, BOOL bUmkehren) override;

    double m_dBreite1 = 0.0;
    double m_dTiefe = 0.0;
    double m_dTiefe2 = 0.0;
    double m_dBreite2 = 0.0;
    double m_dSeitenTiefe = 0.0;
    int m_nTiefenArt = 0;
};

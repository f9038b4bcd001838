// The machine settings of MASCH.INI as the transfer base reads them: one section per machine,
// read when the object is made, never written. A key that is missing reads 0 (a text reads empty),
// except "kleinste Holzlänge" (0.5) and "Abstand" (0.1). The machine writers read their own keys on
// top of these.
#pragma once

#include "platform/base/String.h"

class CMaschinenEinstellung
{
public:
    // The bits of the planing switches.
    static constexpr int kObenHobeln = 0x1;
    static constexpr int kUntenHobeln = 0x2;
    static constexpr int kRechtsHobeln = 0x4;
    static constexpr int kLinksHobeln = 0x8;

    explicit CMaschinenEinstellung(LPCTSTR lpszAbschnitt);
    virtual ~CMaschinenEinstellung() = default;

    int GetInt(LPCTSTR lpszSchluessel) const;
    // A number written with a point or a comma.
    double GetDouble(LPCTSTR lpszSchluessel, double dVorgabe) const;
    CString GetText(LPCTSTR lpszSchluessel) const;
    // The planing switches as bits.
    int GetHobelSchalter() const;
    double GetKleinsteHolzlaenge() const { return GetDouble("kleinste Holzlänge", 0.5); }
    double GetTextAbstand() const { return GetDouble("Abstand", 0.1); }

private:
    CString m_strAbschnitt;
    CString m_strDatei;
};

class K1Einstellung : public CMaschinenEinstellung
{
public:
    K1Einstellung() : CMaschinenEinstellung("Einstellungen K1") {}
    // 1 K2, 2 K2 5-axis, 3 Speedcut, any other the K1.
    int GetMaschinentyp() const { return GetInt("Maschinentyp"); }
};

class P10Einstellung : public CMaschinenEinstellung
{
public:
    static constexpr int kP8Maschine = 0x200;
    static constexpr int kKervenAus = 1 << 16;
    static constexpr int kPfettenanfangBeschriften = 1 << 19;
    static constexpr int kMarkierungMitText = 1 << 20;
    static constexpr int kInkjet = 1 << 21;

    P10Einstellung() : CMaschinenEinstellung("Einstellungen P10") {}
    // The switches the transfer base takes over, as the bits of the machine's flags word.
    int GetFlags() const;
};

class MafellEinstellung : public CMaschinenEinstellung
{
public:
    MafellEinstellung() : CMaschinenEinstellung("Einstellungen MAFELL") {}
};

class SPL160Einstellung : public CMaschinenEinstellung
{
public:
    SPL160Einstellung() : CMaschinenEinstellung("Einstellungen BURMEK SPL160") {}
};

class SPL270Einstellung : public CMaschinenEinstellung
{
public:
    SPL270Einstellung() : CMaschinenEinstellung("Einstellungen BURMEK SPL270") {}
};

class SchmidlerEinstellung : public CMaschinenEinstellung
{
public:
    SchmidlerEinstellung() : CMaschinenEinstellung("Einstellungen SCHMIDLER") {}
};

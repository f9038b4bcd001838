// Beschreibung: one machining of a member as the P8/P10 converter reads it back from the
// conversion file, the K1 line's columns with what the converter's checks and ordering add to
// them. The machine data file's lines are made from it (HundeggrDatei.h). The converter's member
// pass fills it and its kinds give the values that differ by kind; the base gives the values every
// kind shares and 0 for the others.
#pragma once

#include "platform/base/String.h"

struct SP10Werkzeuge;

class Beschreibung
{
public:
    virtual ~Beschreibung() = default;

    // The column n (1 to 10) as a length in metres (the columns hold tenths of a millimetre), as
    // an angle in degrees (tenths of a degree) and as a whole number; a column that holds no
    // number reads 0, one outside 1 to 10 too.
    double L(int n) const { return Zahl(n) * 0.0001; }
    double A(int n) const { return Zahl(n) * 0.1; }
    int I(int n) const;
    double Zahl(int n) const;
    // The column's text; empty outside 1 to 10.
    CString Text(int n) const;

    // The check result of side 0 to 5, −1 for any other side.
    int GetPruefung(int nSeite) const { return nSeite >= 0 && nSeite <= 5 ? m_nPruefung[nSeite] : -1; }

    // The kind tests: a lap inclined along the member; a diagonally inclined lap the finger mill
    // can make on the member of the width and height; an inscription.
    virtual BOOL IstBlattLaengsGeneigt() const { return FALSE; }
    virtual BOOL WerkzeugTest(const SP10Werkzeuge&, double /*dBreite*/, double /*dHoehe*/) const
    {
        return FALSE;
    }
    virtual BOOL IstBeschriftung() const { return FALSE; }

    // The values by kind (lengths in metres, angles in degrees).
    virtual double GetX() const { return L(1); }
    virtual double GetTiefe() const { return 0.0; }
    virtual double GetWinkelA() const { return 0.0; }
    virtual double GetWinkelB() const { return 0.0; }
    virtual double GetMassA() const { return 0.0; }
    virtual double GetMassB() const { return 0.0; }
    virtual double GetMassC() const { return 0.0; }
    virtual double GetWinkelC() const { return 90.0 - GetWinkelA(); }
    virtual double GetY() const { return L(2); }
    virtual double GetRohwert5() const { return Zahl(5); }
    virtual double GetBreite() const { return L(6); }
    virtual BOOL HatKennung10() const { return FALSE; }

    // The P10 machining type.
    int m_nTyp = 0;
    // The side number as the line gives it, negative for a machining measured from the far end.
    int m_nSeite = 0;
    // The reference end: 2 measured from the start, 3 from the far end, 1 none.
    int m_nBezugsEnde = 1;
    // The side the machining matrix machines it from, 1 to 4; for a turn the quarter turns.
    int m_nBezugsSeite = 1;
    // The checks' results for the sides 0 to 5.
    int m_nPruefung[6] = {};
    BOOL m_bKehlbohle = FALSE;
    BOOL m_b45Grad = FALSE;
    // The ten numeric columns P1 … P10.
    CString m_P[10];
};

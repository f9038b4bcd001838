// Beschreibung: one machining of a member as the P8/P10 converter reads it back from the
// conversion file: the K1 line's code, side and ten value columns as written, with what the
// rewrites, the orientation planner and the machine data file add to them. Its kinds answer the
// values that differ by kind (lengths in metres from tenths of a millimetre, angles in degrees
// from tenths of a degree); the base answers the values every kind shares, false and 0 for the
// others. The converter's member pass makes them (P10Konverter.h) and the data file turns each
// into its records (HundeggrDatei.h).
#pragma once

#include "platform/base/String.h"

#include <memory>

// What a description needs of its member and the machine: the member's extents and whether the
// machine has a finger mill.
struct SP10Holz
{
    double dHoehe = 0.0;
    double dBreite = 0.0;
    double dLaenge = 0.0;
    BOOL bFingerfraese = FALSE;
};

class Beschreibung
{
public:
    // The side of a description no side was given yet.
    static constexpr int kKeineSeite = -99999999;

    Beschreibung();
    virtual ~Beschreibung() = default;
    // The copy keeps its kind (a rewrite's new description of the same kind).
    virtual std::unique_ptr<Beschreibung> Kopie() const { return std::make_unique<Beschreibung>(*this); }

    // The column n (1 to 10) as a length in metres, as an angle in degrees and as a whole number;
    // a column that holds no number reads 0, one outside 1 to 10 too.
    double L(int n) const { return Zahl(n) * 0.0001; }
    double A(int n) const { return Zahl(n) * 0.1; }
    int I(int n) const;
    double Zahl(int n) const;
    // The column's text; empty outside 1 to 10.
    CString Text(int n) const;
    // The column n set to a whole number, "%9ld".
    void SetzeSpalte(int n, long nWert);
    // The K1 code as a number.
    int CodeNummer() const;

    // 2 for a machining of the near end, 3 of the far end (negative side), 1 for one on a long face.
    virtual int Stirnart() const;
    // Whether it shapes the near (2) or far (3) end beyond a square cut: a lap, slot, housing or
    // goat's foot at that end, or a cut at it that is not square.
    BOOL IstStirnBearbeitung(int nStirnart) const;
    virtual BOOL IstGeissfuss() const { return FALSE; }
    virtual BOOL IstBlattLaengsGeneigt() const { return FALSE; }
    virtual BOOL IstBlattDiagonalGeneigt() const { return FALSE; }
    // A diagonal lap that does not go through, on a machine with a finger mill.
    virtual BOOL IstDiagonalMitFinger() const { return FALSE; }
    BOOL IstSonderBlatt() const { return IstDiagonalMitFinger(); }
    virtual BOOL IstDiagonalNichtDurch() const { return FALSE; }
    virtual BOOL IstBlattKaemmung() const { return FALSE; }
    virtual BOOL IstVersatz() const { return FALSE; }
    virtual BOOL IstStrebeMitZapfen() const { return FALSE; }
    virtual BOOL IstUntergurt() const { return FALSE; }
    virtual BOOL IstUntergurtMitZapfen() const { return FALSE; }
    virtual BOOL IstBeschriftung() const { return FALSE; }

    double GibPosition() const { return L(1); }
    virtual double GibWert4() const { return 0.0; }
    virtual double GibWinkel() const { return 0.0; }
    virtual double GibGegenWinkel() const { return 0.0; }
    virtual double GibNeigung() const { return 0.0; }
    virtual double GibLaenge2() const { return 0.0; }
    virtual double GibLaenge3() const { return 0.0; }
    virtual double GibLaenge4() const { return 0.0; }
    virtual double GibRestWinkel() const { return 90.0 - GibWinkel(); }
    double GibBreite() const { return L(2); }
    double GibZahl5() const { return Zahl(5); }
    virtual double GibLaenge6() const { return L(6); }
    virtual BOOL IstZehn() const { return FALSE; }

    // The orientation the planner chose (for a turn its quarter turns); the face variant of a face
    // 0 to 4, −1 for any other.
    int GetOrientierung() const { return m_Plan[5]; }
    int GetFlaechenVariante(int nFlaeche) const
    {
        return nFlaeche >= 0 && nFlaeche <= 4 ? m_Plan[11 + nFlaeche] : -1;
    }
    BOOL IstKehlbohle() const { return m_Plan[16] != 0; }
    BOOL IstSonderKerve() const { return m_Plan[17] != 0; }

    // The member and machine, for the kinds that ask; not owned.
    const SP10Holz* m_pHolz = nullptr;
    CString m_strSchluessel;
    CString m_strKurzschluessel;
    // The K1 code as written ("0300"); the converter's own descriptions carry theirs.
    CString m_strCode;
    // The P10 machining type.
    int m_nTyp = 0;
    // The K1 side: 1 to 4 the long faces, 0 the end, negative at the far end.
    int m_nSeite = kKeineSeite;
    // The side before the goat's-foot rewrite.
    int m_nUrSeite = 0;
    // The ten value columns P1 … P10 as written.
    CString m_P[10];
    // The member's last description.
    BOOL m_bLetzte = FALSE;
    // 1-4: possible in orientation n (−1 unchecked); 5: the chosen orientation, or a turn's
    // quarter turns; 6-10: the weight of orientation n; 11-15: the tool variant of face 0 to 4;
    // 16: the member is a valley board; 17: a special notch.
    int m_Plan[18];
    BOOL m_bGepaart = FALSE;
    // Which half of a split lap: 0, 1 or 2.
    int m_nVariante = 0;

protected:
    double Hoehe() const { return m_pHolz ? m_pHolz->dHoehe : 0.0; }
    double Breite() const { return m_pHolz ? m_pHolz->dBreite : 0.0; }
};

// K1 code 19.
class Blatt_Kaemmung : public Beschreibung
{
public:
    std::unique_ptr<Beschreibung> Kopie() const override { return std::make_unique<Blatt_Kaemmung>(*this); }
    BOOL IstBlattKaemmung() const override { return TRUE; }
    double GibWert4() const override { return L(4); }
    double GibWinkel() const override;
    double GibGegenWinkel() const override { return -GibWinkel(); }
    double GibLaenge2() const override { return L(6); }
    double GibLaenge3() const override { return L(7); }
};

// K1 code 109, whose end is told by P9.
class Saegenut : public Beschreibung
{
public:
    std::unique_ptr<Beschreibung> Kopie() const override { return std::make_unique<Saegenut>(*this); }
    int Stirnart() const override { return Zahl(9) < 1 ? 3 : 2; }
};

// K1 code 300, and the converter's halves of a lap at an end (code 501).
class Blatt_laengs_geneigt : public Beschreibung
{
public:
    std::unique_ptr<Beschreibung> Kopie() const override
    {
        return std::make_unique<Blatt_laengs_geneigt>(*this);
    }
    BOOL IstBlattLaengsGeneigt() const override { return TRUE; }
    double GibWert4() const override { return L(4); }
    double GibNeigung() const override;
    double GibLaenge2() const override { return L(6); }
    double GibLaenge3() const override { return L(7); }
    double GibRestWinkel() const override;
};

// K1 code 301, and the converter's halves of a lap at an end (code 500).
class Blatt_diagonal_geneigt : public Beschreibung
{
public:
    std::unique_ptr<Beschreibung> Kopie() const override
    {
        return std::make_unique<Blatt_diagonal_geneigt>(*this);
    }
    BOOL IstBlattDiagonalGeneigt() const override { return TRUE; }
    BOOL IstDiagonalMitFinger() const override
    {
        return m_pHolz && m_pHolz->bFingerfraese && IstDiagonalNichtDurch();
    }
    BOOL IstDiagonalNichtDurch() const override;
    double GibWert4() const override { return L(4); }
    double GibWinkel() const override { return A(7); }
    double GibGegenWinkel() const override { return -GibWinkel(); }
    double GibNeigung() const override { return A(9); }
    double GibRestWinkel() const override;
};

// K1 code 600 and the converter's markings.
class Markierung_P10 : public Beschreibung
{
public:
    Markierung_P10();
    std::unique_ptr<Beschreibung> Kopie() const override { return std::make_unique<Markierung_P10>(*this); }
};

// K1 code 601, the text record.
class BESCHRIFTUNG_P10 : public Beschreibung
{
public:
    std::unique_ptr<Beschreibung> Kopie() const override { return std::make_unique<BESCHRIFTUNG_P10>(*this); }
    BOOL IstBeschriftung() const override { return TRUE; }
};

// The step joints of K1 codes 1000 (bottom chord) and 1001 (strut).
class Versatz_Untergurt : public Beschreibung
{
public:
    std::unique_ptr<Beschreibung> Kopie() const override
    {
        return std::make_unique<Versatz_Untergurt>(*this);
    }
    BOOL IstVersatz() const override { return TRUE; }
    BOOL IstUntergurt() const override { return TRUE; }
    double GibWinkel() const override { return A(4); }
    double GibLaenge2() const override { return L(5); }
    double GibLaenge3() const override { return L(6); }
    double GibLaenge4() const override { return L(7); }
    BOOL IstZehn() const override { return I(8) == 10; }
};

class Versatz_Untergurt_mit_Zapfen : public Versatz_Untergurt
{
public:
    std::unique_ptr<Beschreibung> Kopie() const override
    {
        return std::make_unique<Versatz_Untergurt_mit_Zapfen>(*this);
    }
    BOOL IstUntergurtMitZapfen() const override { return TRUE; }
};

class Versatz_Strebe : public Beschreibung
{
public:
    std::unique_ptr<Beschreibung> Kopie() const override { return std::make_unique<Versatz_Strebe>(*this); }
    BOOL IstVersatz() const override { return TRUE; }
    double GibWinkel() const override { return A(4); }
    double GibLaenge2() const override { return L(5); }
    double GibLaenge3() const override { return L(6); }
    BOOL IstZehn() const override { return I(7) == 10; }
};

class Versatz_Strebe_mit_Zapfen : public Versatz_Strebe
{
public:
    std::unique_ptr<Beschreibung> Kopie() const override
    {
        return std::make_unique<Versatz_Strebe_mit_Zapfen>(*this);
    }
    BOOL IstStrebeMitZapfen() const override { return TRUE; }
};

// The goat's-foot cut that replaces a code-103 cut.
class Geissfuss : public Beschreibung
{
public:
    Geissfuss();
    std::unique_ptr<Beschreibung> Kopie() const override { return std::make_unique<Geissfuss>(*this); }
    BOOL IstGeissfuss() const override { return TRUE; }
    double GibWert4() const override { return L(4); }
    double GibNeigung() const override { return A(8); }
    double GibRestWinkel() const override { return 90.0 - GibNeigung(); }
    double GibLaenge6() const override { return L(5); }
};

// The description of a K1 line's code, its P8 and P9 (the step joints with or without tenon); a
// plain Beschreibung for any other code.
std::unique_ptr<Beschreibung> NeueBeschreibung(int nCode, const CString& strP8, const CString& strP9);
// The P10 machining type of a K1 code and its columns; 0 for a code that makes no record.
int P10Typ(const Beschreibung& b);

// The measurement file (.afm) of a handheld measuring device: a binary tree of records (little-endian
// 32-bit integers, 8-byte doubles, strings with a 32-bit length) that one exchange operation per
// record either reads or writes. A version field read as anything but 1 skips the group of fields it
// guards: up to the next nested record, version or format field, or the record's end.
//
// A damaged file is refused with a CFileException: endOfFile when it ends inside a record,
// invalidFile for a negative count or length, sub-walls nested deeper than kTiefsteVerschachtelung,
// or a number that is not finite or out of range (coordinates and values beyond the ground plan's
// greatest distance from the origin, a wall thickness or a pitch outside the ground plan's limits).
// What the records hold afterwards are numbers a ground plan can be built from; whether their
// outline bounds one is the import's question (GrundrissGrenzen).
#pragma once

#include "model/groundplan/GrundrissGrenzen.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <array>
#include <memory>
#include <vector>

class CFile;

class CAscFile
{
public:
    static constexpr int kTiefsteVerschachtelung = 32;

    // Exchanges over the open file; nothing is exchanged while bAktiv is FALSE.
    CAscFile(CFile& datei, BOOL bAktiv, BOOL bSchreiben);
    CAscFile(const CAscFile&) = delete;
    CAscFile& operator=(const CAscFile&) = delete;

    BOOL IsSchreiben() const { return m_bSchreiben; }
    void Int(int& n);
    void Double(double& d);
    void String(CString& text);
    // A number read that must be finite and within ±dGrenze; refused otherwise.
    void Betrag(double& d, double dGrenze = GrundrissGrenzen::kGroessterBetrag);
    // A count of records that follow: refused when negative or more than the bytes left could hold.
    void Anzahl(int& n);
    // A version field: TRUE when it reads 1 (always written as 1).
    BOOL Fassung();

    // Guards one level of nested sub-walls; a file read is refused beyond the deepest level.
    class CEbene
    {
    public:
        explicit CEbene(CAscFile& datei);
        ~CEbene() { --m_Datei.m_nTiefe; }
        CEbene(const CEbene&) = delete;
        CEbene& operator=(const CEbene&) = delete;

    private:
        CAscFile& m_Datei;
    };

    // Refuses the file as damaged.
    [[noreturn]] void Ungueltig() const;

private:
    void Bytes(void* pDaten, UINT nAnzahl);
    LONGLONG GetRest() const;

    CFile& m_Datei;
    BOOL m_bAktiv;
    BOOL m_bSchreiben;
    int m_nTiefe = 0;
};

// A typed value: state code 1 unset, 2 given, 3 set, and the number.
class CCE_Double
{
public:
    enum
    {
        kUngesetzt = 1,
        kVorgegeben = 2,
        kGesetzt = 3
    };
    void Austausch(CAscFile& datei);
    BOOL IsGegeben() const { return m_nStatus == kVorgegeben || m_nStatus == kGesetzt; }

    int m_nStatus = kUngesetzt;
    double m_dWert = 0.0;
};

class CCE_GraphObj
{
public:
    void Austausch(CAscFile& datei);

    int m_nID = 0;
};

// A member: width and height.
class CCE_Holz : public CCE_GraphObj
{
public:
    void Austausch(CAscFile& datei);

    CCE_Double m_Breite;
    CCE_Double m_Hoehe;
};

class CCE_Pfette : public CCE_Holz
{
public:
    void Austausch(CAscFile& datei);

    std::array<CCE_Double, 3> m_Lage;
};

// A member followed by one integer: the rafter and the knee-wall record.
class CCE_HolzMitAbschluss : public CCE_Holz
{
public:
    void Austausch(CAscFile& datei);

    int m_nAbschluss = 1;
};

class CCE_Sparren : public CCE_HolzMitAbschluss
{
};

class CCE_Kniestock : public CCE_HolzMitAbschluss
{
};

class CCE_Kamin : public CCE_Holz
{
public:
    void Austausch(CAscFile& datei);

    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dZ = 0.0;
    CCE_Double m_VersatzX;
    CCE_Double m_VersatzY;
    CCE_Double m_Winkel;
};

class CCE_TWand;

// A wall: its line, kind, four values (the third the thickness) and the sub-walls hanging on it.
class CCE_Wand
{
public:
    static constexpr int kFormat = 3;

    CCE_Wand();
    virtual ~CCE_Wand();
    CCE_Wand(const CCE_Wand&) = delete;
    CCE_Wand& operator=(const CCE_Wand&) = delete;

    void Austausch(CAscFile& datei);
    double GetStaerke() const { return m_Werte[2].m_dWert; }

    int m_nID = 0;
    int m_nFormat = kFormat;
    std::vector<std::unique_ptr<CCE_TWand>> m_TeilWaende;
    std::array<double, 6> m_Reserve{};
    std::array<double, 3> m_Start{};
    std::array<double, 3> m_Ende{};
    int m_nArt = 0;
    std::array<CCE_Double, 4> m_Werte;
    int m_nReserve = 0;
    CString m_Name;
};

// A segment of a chain of walls.
class CCE_LWand : public CCE_Wand
{
public:
    void Austausch(CAscFile& datei);

    int m_nSegment = 1;
};

// A sub-wall: the first wall of a chain, followed by its segments.
class CCE_TWand : public CCE_Wand
{
public:
    void Austausch(CAscFile& datei);
    // The chain in order: this wall, then its segments.
    std::vector<const CCE_Wand*> GetKette() const;

    CCE_Double m_Wert;
    std::vector<std::unique_ptr<CCE_LWand>> m_Segmente;
};

// A house side with its roof values: [0] pitch (radians), [1] overhang, [2] and [5] two further
// values of the roof-plane definition.
class CCE_Aw : public CCE_LWand
{
public:
    void Austausch(CAscFile& datei);
    const CCE_Double& GetNeigung() const { return m_Werte8[0]; }

    std::array<CCE_Pfette, 3> m_Pfetten;
    CCE_Sparren m_Sparren;
    CCE_Kniestock m_Kniestock;
    std::array<CCE_Double, 8> m_Werte8;
};

// A ground plan: its sides in chain order.
class CCE_Hg
{
public:
    void Austausch(CAscFile& datei);

    std::array<double, 3> m_Reserve{};
    int m_nReserve = 0;
    std::vector<std::unique_ptr<CCE_Aw>> m_Seiten;
};

// The root: chimneys and ground plans.
class CCE_Bv
{
public:
    void Austausch(CAscFile& datei);
    // The whole file from its start; refused as described above.
    void Lesen(CFile& datei);
    void Schreiben(CFile& datei);

    std::vector<std::unique_ptr<CCE_Kamin>> m_Kamine;
    std::vector<std::unique_ptr<CCE_Hg>> m_HausGruende;
};

// The cross-section of a member pattern: the width and thickness objects with their reference sides,
// the record of the material database it was picked from, and the cross-section `Dimension` with its
// orientation in quarter turns, its mirror flag and its stored form. The shape subclasses and the
// outline operations are in QuerschnittFormen.h; the member cut builds a member's body from them.
#pragma once

#include "core/RefObject.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Ebene.h"
#include "geometry/ObjPunkt.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/target/DialogTarget.h"

#include <vector>

class CObjKante;
class CStaerke;

// What the width and the thickness of a cross-section share: the value, an extra number carried
// with it and the side it is measured from (0 and 1 one side or the other, 2 centred).
class CQuerschnittsMass : public CDialogTarget
{
public:
    void Get(int& nBezug, double& dWert, double& dZusatz) const;
    double GetWert() const { return m_Wert.m_Value; }

    Double m_Wert;
    double m_Zusatz = 0.0;
    int m_Bezug = 2;

protected:
    // An empty size measured from the given side.
    explicit CQuerschnittsMass(int nBezug) : m_Bezug(nBezug) {}
    // A size set by the program.
    CQuerschnittsMass(int nBezug, double dWert, double dZusatz);
    CQuerschnittsMass(const CQuerschnittsMass& other);
    // Takes the value (number, state, flags, unit kind; not its owner), extra number and side.
    CQuerschnittsMass& operator=(const CQuerschnittsMass& other);

    // Sets all three; the value counts as entered, or as unset when it is zero within the tolerance.
    void Setze(int nBezug, double dWert, double dZusatz);
    // Sets side and extra number; the value only when it is not zero within the tolerance.
    void SetzeWennDefiniert(int nBezug, double dWert, double dZusatz);
    // The value, the extra number and the side as a 16-bit word; a side beyond 2 is a damaged record.
    void SerializeMass(CArchive& ar);
};

// The width of a cross-section.
class CBreite : public CQuerschnittsMass
{
    DECLARE_SERIAL(CBreite)
public:
    explicit CBreite(int nBezug = 2) : CQuerschnittsMass(nBezug) {}
    CBreite(int nBezug, double dBreite, double dZusatz = 0.0) : CQuerschnittsMass(nBezug, dBreite, dZusatz) {}

    void SetBreite(int nBezug, double dBreite, double dZusatz) { Setze(nBezug, dBreite, dZusatz); }
    void SetBreiteWennDefiniert(int nBezug, double dBreite, double dZusatz)
    {
        SetzeWennDefiniert(nBezug, dBreite, dZusatz);
    }
    // Takes the thickness's side, value and extra number when its side is 0, 1 or 2.
    void SetVonStaerke(const CStaerke& staerke);

    // Version 1: the size's own part.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CBreite)

// The thickness of a cross-section, as the width, with a second thickness that the trapezoid reads.
class CStaerke : public CQuerschnittsMass
{
    DECLARE_SERIAL(CStaerke)
public:
    explicit CStaerke(int nBezug = 2) : CQuerschnittsMass(nBezug) {}
    CStaerke(int nBezug, double dStaerke, double dZusatz = 0.0) : CQuerschnittsMass(nBezug, dStaerke, dZusatz)
    {
    }
    // Copies value, extra number and side; the second thickness stays empty.
    CStaerke(const CStaerke& other) : CQuerschnittsMass(other) {}
    // Copies the second thickness too.
    CStaerke& operator=(const CStaerke& other);

    void SetStaerke(int nBezug, double dStaerke, double dZusatz) { Setze(nBezug, dStaerke, dZusatz); }
    void SetStaerkeWennDefiniert(int nBezug, double dStaerke, double dZusatz)
    {
        SetzeWennDefiniert(nBezug, dStaerke, dZusatz);
    }

    // Version 2: the second thickness, then as version 1 (the size's own part).
    void Serialize(CArchive& ar) override;

    Double m_Staerke2;
};
DECLARE_RUNTIME_CLASS_OF(CStaerke)

// A cross-section record of the material database.
class Datensatz_Querschnitt : public CRefObject
{
    DECLARE_SERIAL(Datensatz_Querschnitt)
public:
    // The shape codes of the column "iFormtyp".
    enum EFormtyp
    {
        kRechteck = 0,
        kRechteck1 = 1,
        kDoppelT = 2,
        kT = 3,
        kRund = 4,
        kL = 5,
        kU = 6,
        kKeiner = 7,
        kZ = 8,
        kRechteck27 = 27,
        kRund28 = 28
    };

    Datensatz_Querschnitt() = default;
    Datensatz_Querschnitt(const CString& bez, double dBreite, double dStaerke);
    Datensatz_Querschnitt(const Datensatz_Querschnitt& other);

    // Version word 1, the designation, then the shape code, width, thickness, web width, flange
    // thickness and inner radius as typed values.
    void Serialize(CArchive& ar) override;

    // The designation ("BEZ") by which the settings' cross-section lists name the record; the value
    // of dialog item 40561, which its pattern registers. Stored as its plain text.
    String m_BEZ;
    Int m_iFormtyp;
    // The columns "Breite" and "Stärke" ("Durchmesser" for the round codes 4 and 28).
    Double m_Breite;
    Double m_Staerke;
    Double m_Stegbreite;
    Double m_Flanschdicke;
    Double m_Innenradius;
    // The first flag of the record: whether the member-kind pages let the user edit the sizes of a
    // cross-section built from it. The material database sets it; the project file does not hold it.
    LONG m_nFlag1 = 1;
    // The material texts of the record's two categories, its material code (column "iWerkstoff";
    // 2 gives members a pen and layer of their own) and the main-type switch of its type entry (1
    // names the material by the first category). The material database sets them; the project
    // file does not hold them.
    CString m_BEZ_Kat1;
    CString m_BEZ_Kat2;
    LONG m_iWerkstoff = 0;
    LONG m_nHaupttyp = 0;
};
DECLARE_RUNTIME_CLASS_OF(Datensatz_Querschnitt)

// The frame in which an outline is laid out at a reference edge: its axes V (s) and U (t) and its
// anchor C, for the orientation in quarter turns.
struct SQuerschnittRahmen
{
    CPunkt V;
    CPunkt U;
    CPunkt C;
};

// A cross-section: a rectangle of width and thickness, or one of the profiled shapes.
class Dimension : public CRefObject
{
    DECLARE_SERIAL(Dimension)
public:
    // Empty values measured centred, orientation and mirror 0, a new default record.
    Dimension();
    // Thickness measured from side 0 and width centred, both set by the program.
    Dimension(double dBreite, double dStaerke);
    Dimension(const CBreite& breite, const CStaerke& staerke);
    Dimension(const Dimension& other);
    // For a read, without the record, which the stored form brings (or whose default versions 1 and
    // 2 fill).
    explicit Dimension(CForReading);
    Dimension& operator=(const Dimension&) = delete;

    // Version 5; reads 1 to 5. Versions 1 and 2 fill the record the constructor made.
    void Serialize(CArchive& ar) override;

    // Takes every value of the source, the record as a copy of the source's.
    virtual void UebernehmeVon(const Dimension& quelle);
    virtual BOOL IsProfil() const { return FALSE; }
    virtual BOOL IsTT() const { return FALSE; }
    virtual BOOL IsT() const { return FALSE; }
    virtual BOOL IsL() const { return FALSE; }
    virtual BOOL IsU() const { return FALSE; }
    virtual BOOL IsO() const { return FALSE; }
    virtual BOOL IsZ() const { return FALSE; }
    virtual BOOL IsTrapez() const { return FALSE; }
    // Whether the stored width and thickness (and the profile values a shape needs) exceed the
    // tolerance.
    virtual BOOL IsGueltig() const;
    // The outline laid out at edge k of the edges and projected along x onto the two end planes;
    // the count of the second ring. A ring that cannot be projected throws.
    virtual int BerechneEndPolygone(CPunkt R, int k, const CRefObjectArray<CObjKante>& kanten, CEbene E1,
                                    CEbene E2, CPunkt x, CRefObjectArray<CObjPunkt>& A1,
                                    CRefObjectArray<CObjPunkt>& A2) const;
    // The face kind of face nFlaeche of the nFlaechen of the outline's prism, 0 for none.
    virtual int FlaechenArt(int nFlaeche, int nFlaechen) const;

    // The orientation 0 to 3: the pattern's and the edge-turning quarter turns together.
    int GetLage();
    // The same orientation without moving the stored quarter turns into range.
    int GetLageWert() const
    {
        const long long s = static_cast<long long>(LageKanten.m_Value) + LageMuster.m_Value;
        return static_cast<int>((s % 4 + 4) % 4);
    }
    // One quarter turn more by the edge-turning machining.
    void DreheViertel();
    // The swapped copies rebuilt from the width and thickness.
    void AktualisiereGedreht();
    // The width and thickness objects as the orientation shows them: the stored pair, or for a
    // quarter turn the swapped pair rebuilt from it.
    CBreite& GetBreite();
    CStaerke& GetStaerke();

    // A copy of the source's class; null for a null source.
    static CRefPointer<Dimension> New(const CRefPointer<Dimension>& quelle);
    // The cross-section of a record's shape and sizes, keeping the old one's sides and extra
    // numbers and its sizes where the record has none; null when the record's shape cannot be made.
    static CRefPointer<Dimension> NeuAusQuerschnitt(Datensatz_Querschnitt* pRecord, const Dimension* pAlt);

    // Appends a point unless it equals the last; the count.
    static int AddKonturPunkt(CRefObjectArray<CObjPunkt>& punkte, const CPunkt& p);
    // Mirrors the outline across the line through O along e2, keeping its direction.
    static void SpiegelKontur(const CPunkt& O, const CPunkt& e1, const CPunkt& e2,
                              CRefObjectArray<CObjPunkt>& punkte);
    // The points moved along the direction onto the plane; throws when the direction runs in it.
    static void ProjiziereKontur(const CEbene& ebene, const CPunkt& richtung,
                                 const CRefObjectArray<CObjPunkt>& quelle, CRefObjectArray<CObjPunkt>& ziel);

    // Equal values and the same record designation: the settings' change test.
    bool HasSameValues(const Dimension& other) const;
    // The record, which every shape that reads its values needs; throws the null-pointer error
    // without one.
    const Datensatz_Querschnitt& GetRecord() const;

    CStaerke Staerke;
    CBreite Breite;
    CStaerke StaerkeGedreht;
    CBreite BreiteGedreht;
    Int LageMuster;
    Int LageKanten;
    Int Gespiegelt;
    // 1 for a material whose members get a pen and layer of their own (its pattern sets it when it
    // takes the cross-section); not stored.
    Int Werkstoff;
    CRefPointer<Datensatz_Querschnitt> Querschnitt;

protected:
    // The frame at edge k of the edges across the axis x for orientation L, anchored at the edge's
    // midpoint, or at R for a shape laid out at its reference point.
    SQuerschnittRahmen Rahmen(int L, const CRefObjectArray<CObjKante>& kanten, int k, const CPunkt& x,
                              const CPunkt& R) const;
    // The outline in the frame (s, t) pairs of the shape; the base gives the rectangle.
    virtual void Kontur(const SQuerschnittRahmen& rahmen, CRefObjectArray<CObjPunkt>& kontur) const;
    // Whether the shape mirrors its outline with the mirror flag.
    virtual bool IstSpiegelbar() const { return false; }
    // Whether the outline is anchored at the reference point rather than the edge's midpoint.
    virtual bool AnkerAmBezugspunkt() const { return false; }

    // The version-2-and-later part written by every class of the family.
    void SerializeDimension(CArchive& ar);
};
DECLARE_RUNTIME_CLASS_OF(Dimension)

// Every cross-section record of the material database, in the database's order.
class Datensatz_Array_Querschnitt
{
public:
    void Add(Datensatz_Querschnitt* pRecord) { m_Records.emplace_back(pRecord); }
    // The first record whose designation equals bez byte for byte; null when none does.
    Datensatz_Querschnitt* Find(const CString& bez) const;
    bool IsEmpty() const { return m_Records.empty(); }
    int GetSize() const { return static_cast<int>(m_Records.size()); }
    Datensatz_Querschnitt* GetAt(int i) const { return m_Records[static_cast<std::size_t>(i)]; }

private:
    std::vector<CRefPointer<Datensatz_Querschnitt>> m_Records;
};

// Where the settings load the cross-section records from; the material database fills it later.
class IQuerschnittQuelle
{
public:
    virtual ~IQuerschnittQuelle() = default;
    // Every record; an empty array when the database cannot be opened.
    virtual void LoadAll(Datensatz_Array_Querschnitt& records) const = 0;
};

// The least of a cross-section that the settings need: the width and thickness objects with their
// kind codes, the cross-section record of the material database, and the rectangular cross-section
// shape. The timber member core and the material databases take these over.
#pragma once

#include "core/RefObject.h"
#include "core/RefPointer.h"
#include "values/Double.h"

#include <vector>

class CBreite
{
public:
    CBreite() = default;
    // A set width of the given kind code.
    CBreite(LONG nArt, double dBreite) : m_nArt(nArt), m_dBreite(dBreite), m_bGesetzt(true) {}

    LONG m_nArt = 0;
    double m_dBreite = 0.0;
    bool m_bGesetzt = false;
};

class CStaerke
{
public:
    CStaerke() = default;
    CStaerke(LONG nArt, double dStaerke) : m_nArt(nArt), m_dStaerke(dStaerke), m_bGesetzt(true) {}

    void Get(LONG& nArt, double& dStaerke, double& dZweiterWert) const;
    // Stores the three numbers and marks the thickness set.
    void Set(LONG nArt, double dStaerke, double dZweiterWert);
    // Set and not zero within the model tolerance.
    bool IsValid() const;

    LONG m_nArt = 0;
    double m_dStaerke = 0.0;
    double m_dZweiterWert = 0.0;
    bool m_bGesetzt = false;
};

// A cross-section record of the material database.
class Datensatz_Querschnitt : public CRefObject
{
    DECLARE_SERIAL(Datensatz_Querschnitt)
public:
    Datensatz_Querschnitt() = default;
    Datensatz_Querschnitt(const CString& bez, double dBreite, double dStaerke);

    void Serialize(CArchive& ar) override;

    // The designation ("BEZ") by which the settings' cross-section lists name the record.
    CString m_BEZ;
    Double m_Breite;
    // The column "Stärke".
    Double m_Staerke;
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

// A rectangular cross-section: width, thickness and the record it was built from.
class Dimension : public CRefObject
{
    DECLARE_SERIAL(Dimension)
public:
    // The default rectangle with an empty record of its own.
    Dimension();
    Dimension(const CBreite& breite, const CStaerke& staerke);

    void Serialize(CArchive& ar) override;

    // A new cross-section of the source's class with its values; a null source throws the text
    // "Dimension::New mit NULL Pointer".
    static Dimension* New(const Dimension* pSource);
    // A cross-section of the record's dimensions with the template's kind codes, linked to the
    // record; null when the record lacks a width or a thickness.
    static Dimension* NeuAusQuerschnitt(Datensatz_Querschnitt* pRecord, const Dimension& vorlage);

    bool HasSameValues(const Dimension& other) const;

    CBreite m_Breite;
    CStaerke m_Staerke;
    CRefPointer<Datensatz_Querschnitt> m_pDatensatz;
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

// CLagenResult: the totals of a tile course (covered area, running metres of laths, entire, half,
// left and right verge tiles and ventilation tiles); CSchichtResult: those of the whole tile layer,
// with its hip and ridge tiles. Both give their list lines in the unit of the settings.
#pragma once

#include "core/RefObject.h"
#include "platform/base/StringArray.h"
#include "values/Double.h"

class CLagenResult : public CObject
{
    DECLARE_SERIAL(CLagenResult)
public:
    // Both values 0.0 and set, every count 0.
    CLagenResult();
    ~CLagenResult() override = default;
    CLagenResult(const CLagenResult&) = default;
    CLagenResult& operator=(const CLagenResult&) = default;

    void Zuruecksetzen();
    // Adds the other's values and counts; both values become set.
    void Addiere(const CLagenResult& andere);
    // The seven list lines: area and laths in the unit of the settings, then the counts.
    virtual void AusgabeZeilen(CStringArray& zeilen) const;

    // Version 2 with typed values; version 1 held bare doubles.
    void Serialize(CArchive& ar) override;
    // The body of version 1: bare area and laths and the four counts without ventilation tiles.
    void LeseVersion1(CArchive& ar, BOOL bMitLueftung);

    Double m_Flaeche;
    Double m_Latten;
    int m_nRandRechts = 0;
    int m_nRandLinks = 0;
    int m_nGanze = 0;
    int m_nHalbe = 0;
    int m_nLueftung = 0;
};
DECLARE_RUNTIME_CLASS_OF(CLagenResult)

class CSchichtResult : public CLagenResult
{
    DECLARE_SERIAL(CSchichtResult)
public:
    CSchichtResult() = default;

    void Zuruecksetzen();
    // The course lines, then hip and ridge tiles.
    void AusgabeZeilen(CStringArray& zeilen) const override;

    // The course part and version 1 with the sum of hip and ridge tiles only.
    void Serialize(CArchive& ar) override;

    int m_nGrat = 0;
    int m_nFirst = 0;
    int m_nSumme = 0;
};
DECLARE_RUNTIME_CLASS_OF(CSchichtResult)

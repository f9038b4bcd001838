// CZeichnungArchitekturSchnitt: the architecture section: the part of the building between the two
// section planes of its plane list, with a height chain of the storeys and a chain of the openings.
#pragma once

#include "drawings/kinds/ArchitekturCache.h"
#include "values/Double.h"

class CZeichnungArchitekturSchnitt : public CArchitekturCacheZeichnung
{
    DECLARE_SERIAL(CZeichnungArchitekturSchnitt)
public:
    // Pen and layer of the opening chain and its items.
    static constexpr WORD kOeffnungsStift = 15;
    static constexpr WORD kOeffnungsLayer = 38;

    // Version 1, nothing of its own.
    void Serialize(CArchive& ar) override;
    CArbeitsZeichnung* Clone() const override;
    // The cache's objects and the bodies between the section planes; 1.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    // The height chain and the opening chain at the right edge of the area's window; 1.
    BOOL BuildMassGO(const CArbeitsBereich* pBereich) override;

    // The heights of the cache's interval edges found by the last classification.
    double GetHoechsteHoehe() const { return m_Hoechste; }
    double GetNiedrigsteHoehe() const { return m_Niedrigste; }

protected:
    void AddModell(const CArbeitsBereich* pBereich) override;

private:
    // The highest and the lowest height of the cache's interval edges.
    void KlassifiziereKanten();

    Double m_Hoechste;
    Double m_Niedrigste;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungArchitekturSchnitt)

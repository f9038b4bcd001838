// CZeichnungArchitekturSchnitt: the architecture section: the part of the building between the two
// section planes of its plane list, with a height chain of the storeys and a chain of the openings.
#pragma once

#include "core/FeldPtr.h"
#include "drawings/kinds/ArchitekturCache.h"
#include "geometry/ObjKante.h"
#include "values/Double.h"

class CZeichnungArchitekturSchnitt : public CArchitekturCacheZeichnung
{
    DECLARE_SERIAL(CZeichnungArchitekturSchnitt)
public:
    // Pen and layer of the opening chain and its items.
    static constexpr WORD kOeffnungsStift = 15;
    static constexpr WORD kOeffnungsLayer = 38;
    // Item code and pen of a double tie on the height chain.
    static constexpr WORD kZangenCode = 7;
    static constexpr WORD kZangenStift = 8;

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
    // The edges of bodies that the last classification found: carrier-plane edges of kinds 3
    // and 6, and the edges of double ties, whose heights the height chain marks.
    const Feld_Ptr<CObjKante>& GetTraegerKanten() const { return m_TraegerKanten; }
    const Feld_Ptr<CObjKante>& GetZangenKanten() const { return m_ZangenKanten; }

protected:
    void AddModell(const CArbeitsBereich* pBereich) override;

private:
    // The highest and the lowest height of the cache's interval edges, and the edge lists.
    void KlassifiziereKanten();

    Double m_Hoechste;
    Double m_Niedrigste;
    Feld_Ptr<CObjKante> m_TraegerKanten;
    Feld_Ptr<CObjKante> m_ZangenKanten;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungArchitekturSchnitt)

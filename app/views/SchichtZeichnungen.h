// The drawings of the layer edit sheet. Each reads the sheet whose area shows it and draws nothing
// of its own on any other sheet:
// - CSchichtZeichnung, the overview: the storey's plan, chimneys and windows, the roof carrier
//   planes and every layered roof body the sheet observes;
// - CLattenZeichnung, the current course in plan: the tile faces of all courses, the course's
//   layout faces and roof windows, then its laths or its tile rows with their joints and the
//   ventilation tiles; its legend gives the course's totals;
// - CPfannenIcon, the top-view icon with the outlines of the current course's carrier faces;
// - CDunstrohrziegel, a ventilation tile: a circle in the middle of the tile cell of its position.
#pragma once

#include "drawings/kinds/Zeichnung3DDraufIcon.h"
#include "geometry/Punkt.h"
#include "graphics/objects/GOKreis.h"

class CArbeitsZeichnung;
class CPfannenLage;
class CSchichtEdit;

class CSchichtZeichnung : public CArbeitsZeichnung
{
public:
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
};

class CLattenZeichnung : public CArbeitsZeichnung
{
public:
    // The pens: tile faces and roof windows, laths and the legend's first lines, tile rows and
    // ventilation tiles, the current course's layout faces, laths and row tops where two spacing
    // sections meet, verge tile rows.
    static constexpr WORD kStiftFlaechen = 44;
    static constexpr WORD kStiftLatten = 45;
    static constexpr WORD kStiftZeilen = 46;
    static constexpr WORD kStiftLage = 47;
    static constexpr WORD kStiftGrenze = 48;
    static constexpr WORD kStiftRand = 49;
    // The extent without a course.
    static CRect2D LeererAusschnitt() { return CRect2D(-1.0, -1.0, 10.0, 10.0); }

    // Only with a current course; whether there is one.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    // The course's tile faces in the area's projection, else the empty extent; always TRUE.
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override;
    // The course's totals, cleared first when asked; FALSE without a course result.
    BOOL FillLegende(CZeichnungLegende* pLegende, BOOL bLeeren) override;
    // The same for the course of the sheet given.
    static BOOL FuelleLegende(const CPfannenLage* pLage, CZeichnungLegende& legende);
};

// One course in plan, for a drawing of it alone: the area looks along its eaves, then its tile faces
// and its laths in the lath drawing's pens.
void ZeichneLattenfeld(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich, CPfannenLage& lage);
// The course's tile faces in the area's projection; the empty extent without a course.
CRect2D LattenfeldAusschnitt(const CArbeitsBereich* pBereich, const CPfannenLage* pLage);

class CPfannenIcon : public CZeichnung3DDraufIcon
{
public:
    static constexpr WORD kStiftKanten = 19;

    // The icon's own contents, then the outlines of the current course's carrier faces.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
};

class CDunstrohrziegel : public CGOKreis
{
public:
    static constexpr WORD kStift = 46;
    // The radius as a share of the smaller of the tile width and the row height.
    static constexpr double kRadiusAnteil = 0.4;

    // The tile at the position on the course, placed in the middle of the tile cell that holds it;
    // at the position with radius 0 when no tile row holds it.
    CDunstrohrziegel(const CPunkt& position, CPfannenLage& lage);
    const CPunkt& GetPosition() const { return m_Position; }

private:
    CPunkt m_Position;
};

// The layer edit sheet that shows the area; null on any other sheet.
CSchichtEdit* SchichtBlattVon(const CArbeitsBereich* pBereich);

// CWZPolygonInput: enters a polygon of any number of points ("Enter polygon", and the living-area
// plane of the architecture sheet). A click on the first point again closes it, the cursor keys step
// from the last point, Backspace takes the last point back, Escape and "Close" finish it with the
// points so far; Enter does nothing. The tool is its own callback and hands the sheet the vertices
// in drawing coordinates.
#pragma once

#include "platform/base/Array.h"
#include "sheets/tools/WZPktWahlExt.h"
#include "sprache/common/ids/SheetIds.h"

class CWZPolygonInput : public CWZPktWahlExt
{
public:
    // The tool id of the living-area polygon.
    enum : UINT
    {
        ID_WOHNFLAECHE = 36333
    };
    // The cursor keys' step in drawing units along the axes; the diagonal steps are 5/√2 long.
    static constexpr double kSchritt = 5.0;

    CWZPolygonInput(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, WORD wAuswahlFlags);

    // The vertices in drawing coordinates, filled when the tool ends.
    const CArray<CPunkt2D>& GetPolygon() const { return m_Polygon; }

    int OnKeyDown(UINT nKey, UINT nRepeat, UINT nFlags) override;
    int OnEnter() override { return kNichtBehandelt; }
    // Finishes with the points picked so far.
    int OnEscape() override;
    int OnCommand(UINT nId) override;
    int SelectCurrent(CDC* pDC, int nExtra) override;
    // Takes the last picked point back; 0 when there is none.
    virtual int EntferneLetztenPunkt();

    void TCB_OnEnd(const CWZBase& tool) override;
    int TCB_OnCancel(const CWZBase& tool) override;

protected:
    // The living area's first point as its distance from the origin, offered at the clicked point;
    // false when the user cancels.
    virtual bool FrageStartpunkt(CPunkt2D& abstand);

private:
    // The tool's own end, then its answer 2.
    int Abschliessen();

    CArray<CPunkt2D> m_Polygon;
};

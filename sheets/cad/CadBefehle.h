// The free CAD objects of every work sheet: the ends of the drawing tools (new lines, rectangles,
// circles, polygons and arcs, closing and breaking up a polygon, multiple copies) and the commands of
// the CAD-object context menus, which act on the sheet's hover object; the commands of the mirror,
// shorten and lengthen tools.
#pragma once

#include "platform/ui/CmdTarget.h"
#include "sprache/common/ids/SheetIds.h"

#include <vector>

class CArbeitsBlatt;
class CGOCadObj;
class CWZBase;

// The kinds of new CAD objects whose pen and layer a sheet answers.
enum ECadArt
{
    kCadArtLinie = 0,
    kCadArtFlaeche = 2,
    kCadArtKreis = 3
};

// The sheet's handling of a CAD tool's end; false for a tool that is not one of them. For the
// sheet's tool-end dispatcher, which hands the other ends on to the sheet kind.
bool CadWerkzeugEnde(CArbeitsBlatt& blatt, const CWZBase& tool);

// The pages of an object's property sheet, in order, by the number of their page class (1 the
// general page "Pen and Layer", 2 the circle, 3 the line, 4 the rectangle, 5 the plane, 7 the arc,
// 8 the object's placement).
std::vector<int> CadSeitenArten(const CGOCadObj& objekt);

class CBlattCadBefehle : public CCmdTarget
{
public:
    explicit CBlattCadBefehle(CArbeitsBlatt& blatt) : m_Blatt(blatt) {}

protected:
    // The context-menu commands on the hover object; nothing when it is no CAD object.
    BOOL OnCadObjBefehl(UINT nId);
    // The mirror, shorten and lengthen tools start themselves on the active area.
    BOOL OnCadWerkzeug(UINT nId);
    DECLARE_MESSAGE_MAP()

private:
    void Eigenschaften(CGOCadObj& objekt);

    CArbeitsBlatt& m_Blatt;
};

/*
 * Reads a DXF file through CDxf and passes its straight pieces, as pairs of points, to a new
 * CGOCadObj; arcs, circles and texts are not taken over.
 */
#include "model/exchange/DxfSymbol.h"

#include "model/cad/CadObj.h"
#include "model/exchange/Dxf.h"

#include <utility>
#include <vector>

CRefPointer<CGOCadObj> LiesDxfSymbol(const CString& strPfad, int nEinheit, WORD wStift, WORD wLayer,
                                     const CZeichenBereich* pBereich, DWORD dwStatus, int nMarkierung)
{
    // Tested before the reading, so without an area even an unreadable path raises nothing.
    if (!pBereich)
        return new CGOCadObj(nEinheit, wStift, wLayer, pBereich, dwStatus, nMarkierung);
    CDxf dxf;
    dxf.Lies(strPfad);
    const auto punkt = [](const CDxf::SPunkt& p) { return CPunkt(p.x, p.y, p.z); };
    std::vector<std::pair<CPunkt, CPunkt>> strecken;
    for (const CDxf::SStrecke& strecke : dxf.GetStrecken())
        strecken.emplace_back(punkt(strecke.a), punkt(strecke.b));
    return new CGOCadObj(strecken, nEinheit, wStift, wLayer, pBereich, dwStatus, nMarkierung);
}

// CDxfSchreiber: the least writer of drawing-exchange files (DXF, the text form): the straight
// pieces of a drawing as LINE entities on layer "0" in the ENTITIES section, ended by EOF. Points
// keep their z, so a 3D export writes the model's lines as they are; texts, arcs, layers and blocks
// are the full data exchange's.
#pragma once

#include "model/exchange/Dxf.h"

#include <string>
#include <vector>

class CDxfSchreiber
{
public:
    void AddStrecke(const CDxf::SPunkt& a, const CDxf::SPunkt& b) { m_Strecken.push_back({a, b}); }
    // The file's text.
    std::string Text() const;
    // Writes the file in one step; false, with an earlier file of the name as it was, when it
    // cannot be written whole.
    bool Schreibe(const CString& strPfad) const;

private:
    std::vector<CDxf::SStrecke> m_Strecken;
};

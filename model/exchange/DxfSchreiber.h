// CDxfSchreiber: the least writer of drawing-exchange files (DXF, the text form): the straight
// pieces, circles, arcs and single-line texts of a drawing as LINE, CIRCLE, ARC and TEXT entities on
// layer "0" in the ENTITIES section, ended by EOF. Points keep their z, so a 3D export writes the
// model's lines as they are; layers, blocks and the header are the full data exchange's.
#pragma once

#include "model/exchange/Dxf.h"

#include <string>
#include <vector>

class CDxfSchreiber
{
public:
    void AddStrecke(const CDxf::SPunkt& a, const CDxf::SPunkt& b) { m_Strecken.push_back({a, b}); }
    // A circle, or an arc from its start over its sweep counter-clockwise (radians).
    void AddBogen(const CDxf::SBogen& bogen) { m_Boegen.push_back(bogen); }
    // A text at its insertion point with its height and its angle (radians); a text of several
    // lines is written as one line each below the other, and one without characters not at all.
    void AddText(const CDxf::SText& text, double dWinkel);
    // The file's text.
    std::string Text() const;
    // Writes the file in one step; false, with an earlier file of the name as it was, when it
    // cannot be written whole.
    bool Schreibe(const CString& strPfad) const;

private:
    struct SGedrehterText
    {
        CDxf::SText text;
        double dWinkel;
    };
    std::vector<CDxf::SStrecke> m_Strecken;
    std::vector<CDxf::SBogen> m_Boegen;
    std::vector<SGedrehterText> m_Texte;
};

// CDxf: the reader of drawing-exchange files (DXF, the text form) as far as symbols need it: lines,
// polylines (light-weight and old style, their bulges drawn straight), circles, arcs and single-line
// texts of the ENTITIES section. Blocks and every other entity are passed over. A file that is
// not such a text, or that ends before its end-of-file marker, is refused with the archive's
// bad-schema or end-of-file exception; nothing of it is kept then.
#pragma once

#include "platform/base/String.h"

#include <string>
#include <string_view>
#include <vector>

class CDxf
{
public:
    // Files larger than this are not read.
    static constexpr long long kMaxBytes = 64LL * 1024 * 1024;

    // A point in drawing units; the reader needs none of the kernel.
    struct SPunkt
    {
        double x = 0.0, y = 0.0, z = 0.0;
        bool operator==(const SPunkt&) const = default;
    };
    struct SStrecke
    {
        SPunkt a, b;
    };
    // A circle (bVoll) or an arc from its start over its sweep, counter-clockwise, in radians.
    struct SBogen
    {
        SPunkt mitte;
        double dRadius = 0.0;
        double dStart = 0.0;
        double dBogen = 0.0;
        bool bVoll = false;
    };
    struct SText
    {
        SPunkt position;
        double dHoehe = 0.0;
        CString text;
    };

    // Reads the file; a file that cannot be opened raises the file exception.
    void Lies(const CString& strPfad);
    // Reads the text of a file.
    void LiesText(std::string_view text);

    // The straight pieces in the order of the file, in drawing units.
    const std::vector<SStrecke>& GetStrecken() const { return m_Strecken; }
    const std::vector<SBogen>& GetBoegen() const { return m_Boegen; }
    const std::vector<SText>& GetTexte() const { return m_Texte; }

private:
    std::vector<SStrecke> m_Strecken;
    std::vector<SBogen> m_Boegen;
    std::vector<SText> m_Texte;
};

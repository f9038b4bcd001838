// CDxf: the reader of drawing-exchange files (DXF, the text form) as far as symbols need it: lines,
// polylines (light-weight and old style, their bulges drawn straight), circles, arcs and single-line
// texts of the ENTITIES section. Blocks and every other entity are passed over. A file that is
// not such a text, or that ends before its end-of-file marker, is refused with the archive's
// bad-schema or end-of-file exception; nothing of it is kept then.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "geometry/circles/Kreis.h"
#include "platform/base/String.h"

#include <string>
#include <string_view>
#include <vector>

class CDxf
{
public:
    // Files larger than this are not read.
    static constexpr long long kMaxBytes = 64LL * 1024 * 1024;

    struct SStrecke
    {
        CPunkt a, b;
    };
    struct SText
    {
        CPunkt position;
        double dHoehe = 0.0;
        CString text;
    };

    // Reads the file; a file that cannot be opened raises the file exception.
    void Lies(const CString& strPfad);
    // Reads the text of a file.
    void LiesText(std::string_view text);

    // The straight pieces in the order of the file, in drawing units.
    const std::vector<SStrecke>& GetStrecken() const { return m_Strecken; }
    const std::vector<CRefPointer<CKreis>>& GetKreise() const { return m_Kreise; }
    const std::vector<SText>& GetTexte() const { return m_Texte; }

private:
    std::vector<SStrecke> m_Strecken;
    std::vector<CRefPointer<CKreis>> m_Kreise;
    std::vector<SText> m_Texte;
};

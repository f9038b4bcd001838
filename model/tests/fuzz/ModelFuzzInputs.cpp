#include "model/tests/fuzz/ModelFuzzInputs.h"

#include "model/exchange/AfmDatei.h"
#include "model/exchange/Dxf.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

#include <cmath>
#include <string_view>

namespace
{
// The records written, or nothing when the bytes are refused.
bool LiesUndSchreibe(const BYTE* pDaten, std::size_t nAnzahl, std::string& geschrieben)
{
    CMemFile datei(pDaten, static_cast<UINT>(nAnzahl));
    CCE_Bv gebaeude;
    try
    {
        gebaeude.Lesen(datei);
    }
    catch (CFileException* e)
    {
        e->Delete();
        return false;
    }
    CMemFile ausgabe;
    gebaeude.Schreiben(ausgabe);
    geschrieben = ausgabe.GetData();
    return true;
}
} // namespace

bool FuzzMessdatei(std::span<const std::uint8_t> data)
{
    std::string einmal;
    if (!LiesUndSchreibe(data.data(), data.size(), einmal))
        return true;
    std::string zweimal;
    return LiesUndSchreibe(reinterpret_cast<const BYTE*>(einmal.data()), einmal.size(), zweimal) &&
           zweimal == einmal;
}

bool FuzzDxf(std::span<const std::uint8_t> data)
{
    CDxf dxf;
    try
    {
        dxf.LiesText(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    }
    catch (CArchiveException* e)
    {
        e->Delete();
        return dxf.GetStrecken().empty() && dxf.GetBoegen().empty() && dxf.GetTexte().empty();
    }
    const auto endlich = [](const CDxf::SPunkt& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
    for (const CDxf::SStrecke& s : dxf.GetStrecken())
        if (!endlich(s.a) || !endlich(s.b))
            return false;
    for (const CDxf::SBogen& b : dxf.GetBoegen())
        if (!endlich(b.mitte) || !std::isfinite(b.dRadius) || !std::isfinite(b.dBogen))
            return false;
    return true;
}

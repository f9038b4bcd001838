#include "model/tests/fuzz/ModelFuzzInputs.h"

#include "model/exchange/AfmDatei.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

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

/*
 * Builds small projects directly in the model and rewrites saved files byte by byte, so that tests
 * can open projects of older data versions.
 */
#include "app/tests/DocumentTestSupport.h"

#include "model/floors/Boden.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"

#include <fstream>
#include <iterator>

void FuegeGeschossHinzu(CBauvorhaben& projekt, const char* pszName, int nHausGruende, int nBoeden)
{
    // The storey belongs to the project; both loops may run zero times.
    CGeschoss* pGeschoss = projekt.NeuesGeschoss(pszName, 0.0, 0.2, 2.5, 2.5);
    for (int i = 0; i < nHausGruende; ++i)
        pGeschoss->NeuerPolygonHausGrund(4, 10.0 * i, 0.0, 0.0, 5.0, nullptr, 1);
    for (int i = 0; i < nBoeden; ++i)
        pGeschoss->AddBoden(CRefPointer<CBoden>(new CBoden));
}

std::vector<CString> GeschossNamen(const CBauvorhaben* pProjekt)
{
    std::vector<CString> namen;
    if (!pProjekt)
        return namen;
    CRefObjectArray<CGeschoss> geschosse;
    pProjekt->GetGeschosse(geschosse, FALSE);
    // The array has its own lower bound, so the loop starts at m_nBase and not at 0.
    for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
        namen.push_back(geschosse.GetAt(i)->GetName());
    return namen;
}

std::string DateiBytes(const CString& path)
{
    std::ifstream in(std::string(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void MacheAlteProjektVersion(const CString& path, WORD nVersion)
{
    std::string bytes = DateiBytes(path);
    // The class name, then the stored object's keep word and its dialog part's version: the
    // record's version word, the leading empty ground-plan array and the two version texts.
    const std::size_t nName = bytes.find("CBauvorhaben");
    // Stops before any write, so a file without the record stays unchanged.
    ASSERT_NE(nName, std::string::npos);
    // 12 is the length of "CBauvorhaben".
    const std::size_t nVersionWort = nName + 12 + 2 + 2;
    const std::size_t nTexte = nVersionWort + 2 + 12;
    std::size_t nEnde = nTexte;
    // Each text is a length byte and its characters: length 5 moves on by 6. At version 20 nothing
    // is erased.
    for (int i = 0; i < 2 && nVersion < 20; ++i)
        nEnde += 1 + static_cast<unsigned char>(bytes[nEnde]);
    bytes.erase(nTexte, nEnde - nTexte);
    // Low byte first: 17 becomes 17, 0.
    bytes[nVersionWort] = static_cast<char>(nVersion & 0xFF);
    bytes[nVersionWort + 1] = static_cast<char>(nVersion >> 8);
    std::ofstream(std::string(path), std::ios::binary | std::ios::trunc) << bytes;
}

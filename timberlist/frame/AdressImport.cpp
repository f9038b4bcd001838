/*
 * Reads a fixed-layout address file through one stream position: first the 160-byte head, whose
 * leading number limits the records, then four fields for each record. The caller's list is first
 * touched when the head has been read, so a false return leaves it unchanged.
 */
#include "timberlist/frame/AdressImport.h"

#include "platform/base/Path.h"
#include "timberlist/utility/Zahlen.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
constexpr std::streamoff kErsteAdresse = 160;
constexpr int kFeldLaenge = 40;

// The next field: up to its length, or through a line feed.
CString LiesFeld(std::istream& in)
{
    std::string feld;
    for (int i = 0; i < kFeldLaenge; ++i)
    {
        const int c = in.get();
        // The end of the file also ends the field, which keeps what was read so far.
        if (c == std::char_traits<char>::eof())
            break;
        feld += static_cast<char>(c);
        if (c == '\n')
            break;
    }
    // Built from c_str(), so a zero byte inside the field ends its text.
    CString text(feld.c_str());
    text.TrimRight(" \r\n");
    return text;
}
} // namespace

bool ImportiereAdressDatei(const CString& strDatei, std::vector<CTransferAdresse>& rListe)
{
    const std::filesystem::path datei = static_cast<LPCTSTR>(AfxResolvePath(strDatei));
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler))
        return false;
    std::ifstream in(datei, std::ios::binary);
    if (!in)
        return false;
    std::string kopf(static_cast<std::size_t>(kErsteAdresse), '\0');
    in.read(kopf.data(), kErsteAdresse);
    // Cut to the bytes really read: a 20-byte file leaves 20 characters, and the size check below
    // then sees that no address area exists.
    kopf.resize(static_cast<std::size_t>(in.gcount()));
    int nAnzahl = LeadingInt(std::string_view(kopf));
    // A file that ends before its first address holds none.
    if (kopf.size() < static_cast<std::size_t>(kErsteAdresse))
        return true;
    // The count is an upper limit: 5 in the head with two records behind it gives two addresses. A
    // record cut off by the end of the file is still added, its remaining fields empty.
    while (nAnzahl > 0 && in.peek() != std::char_traits<char>::eof())
    {
        CTransferAdresse adresse;
        for (const CTransferAdresse::Text feld : {CTransferAdresse::kName, CTransferAdresse::kBetriebsform,
                                                  CTransferAdresse::kStrasse, CTransferAdresse::kOrt})
            adresse.m_Texte[feld] = LiesFeld(in);
        rListe.push_back(adresse);
        --nAnzahl;
    }
    return true;
}

/*
 * Moves a whole list between memory and its file through CTransferFile. Lies reads each block,
 * address and record into a local value and takes it over only once it has proved whole, so an
 * exception leaves no half-filled member. Schreibe puts out the same sequence, which both must
 * keep alike.
 */
#include "model/lists/TransferListe.h"

#include "platform/base/Path.h"
#include "platform/base/ReplacementFile.h"

namespace
{
// The file's name without folder and extension.
CString DateiTitel(const CString& strPfad)
{
    char name[_MAX_FNAME] = {};
    _splitpath(strPfad, nullptr, nullptr, name, nullptr);
    return name;
}

// These overloads let std::visit pick the writer by the record's type; a new type in Satz without
// one does not compile.
void SchreibeSatz(CTransferFile& datei, const CTransferHolz& holz)
{
    datei.WriteHolz(holz);
}

void SchreibeSatz(CTransferFile& datei, const CTransferKommentar& kommentar)
{
    datei.WriteKommentar(kommentar);
}
} // namespace

void CTransferListe::Lies(const CString& strPfad)
{
    CTransferFile datei(strPfad, true);
    // Every line the writers write ends with its line end: a block or record whose last line the
    // file's end cut is not whole, even at the end of the file.
    const auto pruefeGanz = [&datei]
    {
        if (datei.IsAtEnd())
            throw CTransferFileError(CTransferFileError::cannotRead);
    };
    CTransferInfo info;
    // Set before ReadInfo, which overwrites the name except in a version 1 block.
    info.m_strName = DateiTitel(strPfad);
    // Only the newest block version begins with the recipient.
    const bool bMitEmpfaenger = datei.ReadInfo(info) == 3;
    pruefeGanz();
    m_Info = info;
    // Version 3 fills indexes 0 to 2, an older block only 1 and 2.
    for (int i = bMitEmpfaenger ? kEmpfaenger : kAbsender; i < kAdressen; ++i)
    {
        CTransferAdresse adresse;
        datei.ReadAdresse(adresse);
        pruefeGanz();
        m_Adressen[i] = adresse;
    }
    const int nAnzahl = datei.ReadInt();
    pruefeGanz();
    // A count of zero or less reads no records.
    for (int i = 0; i < nAnzahl; ++i)
    {
        Satz satz;
        switch (datei.ReadInt())
        {
        case CTransferFile::kHolzSatz:
            // emplace gives the variant its type and hands out the new record, which is filled in
            // place.
            datei.ReadHolz(satz.emplace<CTransferHolz>());
            break;
        case CTransferFile::kKommentarSatz:
            datei.ReadKommentar(satz.emplace<CTransferKommentar>());
            break;
        default:
            throw CTransferFileError(CTransferFileError::cannotRead);
        }
        pruefeGanz();
        m_Saetze.push_back(std::move(satz));
    }
}

void CTransferListe::Schreibe(const CString& strPfad, CTransferSchreiber schreiber) const
{
    const bool bErsetzt =
        WriteReplacing(strPfad,
                       [&](const CString& strNeu)
                       {
                           CTransferFile datei(strNeu, schreiber, true);
                           datei.WriteInfo(m_Info);
                           for (const CTransferAdresse& adresse : m_Adressen)
                               datei.WriteAdresse(adresse);
                           datei.WriteInt(static_cast<int>(m_Saetze.size()));
                           for (const Satz& satz : m_Saetze)
                               std::visit([&](const auto& s) { SchreibeSatz(datei, s); }, satz);
                           // Called explicitly so that a failed flush throws out of the callback
                           // instead of being lost in the destructor.
                           datei.Close();
                       });
    if (!bErsetzt)
        throw CTransferFileError(CTransferFileError::cannotWrite);
}

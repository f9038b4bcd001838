// CTransferListe: a whole timber-list transfer file in memory: the project block, the three
// addresses and the records in file order (the list's sum rows are not stored).
#pragma once

#include "model/lists/TransferAdresse.h"
#include "model/lists/TransferFile.h"
#include "model/lists/TransferSaetze.h"

#include <array>
#include <variant>
#include <vector>

class CTransferListe
{
public:
    // The addresses in file order.
    enum Adresse
    {
        kEmpfaenger,
        kAbsender,
        kDritte,
        kAdressen
    };
    using Adressen = std::array<CTransferAdresse, kAdressen>;
    using Satz = std::variant<CTransferHolz, CTransferKommentar>;

    // Reads the file into the list: the project block (a version-1 block leaves the file's title as
    // the name), the addresses (a block before version 3 has no recipient: it stays), the records
    // appended. Throws CTransferFileError; what was read whole before stays, a record or block cut
    // short is dropped, the last one too when only the file's last line end is missing. The record
    // count reserves nothing: a count beyond the records fails at the end of the file.
    void Lies(const CString& strPfad);
    // Writes the list in one step through a new file that takes the target's place, the texts cut
    // to the writer's limit. Throws CTransferFileError; the target then stays as it was.
    void Schreibe(const CString& strPfad, CTransferSchreiber schreiber) const;

    CTransferInfo m_Info;
    Adressen m_Adressen;
    std::vector<Satz> m_Saetze;
};

// The address book "ADRESSEN.DAT" of the data folder: the addresses from which the project
// description takes the company's and the client's, and the text an address shows.
#pragma once

#include "platform/base/String.h"

#include <array>
#include <vector>

class CTransferFile;

// The address record of the transfer files.
struct CTransferAdresse
{
    static constexpr int kVersion = 4;
    enum EText
    {
        kKundenNummer,
        kFirmenform,
        kName,
        kVorname,
        kStrasse,
        kPlz,
        kOrt,
        kTelefon1,
        kTelefon2,
        kFax,
        kEmail,
        kAnsprechpartner,
        kTextCount
    };
    enum EFlag
    {
        kShowFirmenform,
        kShowName,
        kShowStrasse,
        kShowOrt,
        kFlagCount
    };

    int nVersion = kVersion;
    std::array<CString, kTextCount> texts;
    std::array<int, kFlagCount> flags{1, 1, 1, 1};

    // The entry in lists: first name, a blank, name.
    CString GetDisplayText() const;
    // The address as its shown lines (company form, name, street, ZIP and city, as the flags say),
    // without a line break at the end.
    CString GetAddressText() const;

    // Throws CTransferFileError (cannotRead) for a record of another version.
    void Read(CTransferFile& file);
    void Write(CTransferFile& file) const;
};

// Language strings of the address book's failures and their title.
constexpr UINT kAddressesNotLoaded = 8049;
constexpr UINT kAddressesNotSaved = 8084;
constexpr UINT kAddressFileErrorTitle = 8048;

// Reads the book into the list (emptied first); the records read before a failure stay. Answers 0
// or the language string of the failure.
UINT LoadAdressen(const CString& strPath, std::vector<CTransferAdresse>& rList);
// Writes the list as the whole book; 0 or the language string of the failure (the old book then
// stays whole).
UINT SaveAdressen(const CString& strPath, const std::vector<CTransferAdresse>& list);

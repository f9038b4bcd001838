// CTransferAdresse: an address record: customer number, legal form, name, first name, street,
// postcode, town, two telephone numbers, fax, e-mail and contact partner, with four switches for
// the lines a display shows. The project keeps the firm's and the customer's address in it, the
// address book "ADRESSEN.DAT" a list of them in the transfer files' line form.
#pragma once

#include "platform/base/String.h"

#include <array>

class CArchive;
class CTransferFile;

class CTransferAdresse
{
public:
    enum Text
    {
        kKundenNummer,
        kBetriebsform,
        kName,
        kVorname,
        kStrasse,
        kPlz,
        kOrt,
        kTelefon1,
        kTelefon2,
        kFax,
        kEmail,
        kPartner,
        kTexte
    };
    // The lines a display shows: legal form, name, street, postcode and town.
    enum Anzeige
    {
        kZeigeBetriebsform,
        kZeigeName,
        kZeigeStrasse,
        kZeigeOrt,
        kAnzeigen
    };

    // Every text empty, every display switch on.
    CTransferAdresse();
    virtual ~CTransferAdresse() = default;
    CTransferAdresse(const CTransferAdresse&) = default;
    CTransferAdresse& operator=(const CTransferAdresse&) = default;

    // Stored: the version, the four switches, the twelve texts. Read: versions 2 to 4 with the
    // switches, version 1 without; another version is a bad schema, since the texts could not be
    // found after it.
    void Serialize(CArchive& ar);
    // The transfer files' form: a version marker, the version, the switches, the texts. Reads
    // versions 1 to 4 (version 1 without the switches); another version throws
    // CTransferFileError(cannotRead).
    void Read(CTransferFile& file);
    void Write(CTransferFile& file) const;

    // The entry in lists: first name, a blank, name.
    CString GetDisplayText() const;
    // The address as its shown lines (legal form, name, street, postcode and town, as the switches
    // say), without a line break at the end.
    CString GetAddressText() const;

    // The version of the record as read; a record is always written in the newest.
    LONG m_nVersion;
    std::array<CString, kTexte> m_Texte;
    std::array<LONG, kAnzeigen> m_nAnzeige;
};

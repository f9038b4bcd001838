// CTransferAdresse: an address record: customer number, legal form, name, first name, street,
// postcode, town, two telephone numbers, fax, e-mail and contact partner, with four switches for
// the lines a display shows. The project keeps the firm's and the customer's address in it, the
// address book "ADRESSEN.DAT" a list of them and the timber-list transfer file three, both in the
// transfer file's line form (CTransferFile). Whatever version was read, it is held in the newest.
#pragma once

#include "platform/base/String.h"

#include <array>

class CArchive;

class CTransferAdresse
{
public:
    // The version an address is written in.
    static constexpr LONG kVersion = 4;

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

    // The entry in lists: first name, a blank, name.
    CString GetDisplayText() const;
    // The address as its shown lines (legal form, name, street, postcode and town, as the switches
    // say), without a line break at the end.
    CString GetAddressText() const;

    std::array<CString, kTexte> m_Texte;
    std::array<LONG, kAnzeigen> m_nAnzeige;
};

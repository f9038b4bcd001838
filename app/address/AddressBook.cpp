/*
 * Keeps the address book as lines of a transfer file: a count, then that many records.
 * LoadAdressen and SaveAdressen open the file and turn a CTransferFileError into the number of a
 * language string, while Read and Write of the record carry one address. Write puts the fields out
 * in the order in which Read takes them, so a change to one needs the same change in the other.
 */
#include "app/address/AddressBook.h"

#include "app/address/TransferFile.h"
#include "platform/base/ReplacementFile.h"

namespace
{
// The first line of a record that tells that its version follows.
constexpr int kVersionFollows = 3;
} // namespace

CString CTransferAdresse::GetDisplayText() const
{
    return texts[kVorname] + " " + texts[kName];
}

CString CTransferAdresse::GetAddressText() const
{
    CString text;
    if (flags[kShowFirmenform])
        text += texts[kFirmenform] + "\r\n";
    if (flags[kShowName])
        text += texts[kVorname] + " " + texts[kName] + "\r\n";
    if (flags[kShowStrasse])
        text += texts[kStrasse] + "\r\n";
    if (flags[kShowOrt])
        text += texts[kPlz] + " " + texts[kOrt] + "\r\n";
    // Each shown line ends in \r\n, so the last two characters go: "12345 Ulm\r\n" has 11 and
    // keeps 9. With no flag set there is nothing to cut.
    if (!text.IsEmpty())
        text = text.Left(text.GetLength() - 2);
    return text;
}

void CTransferAdresse::Read(CTransferFile& file)
{
    int version = file.ReadInt();
    // A record starts either with its version or with 3 and the version on the next line: 2 alone
    // is version 2, 3 followed by 4 is version 4.
    if (version == kVersionFollows)
        version = file.ReadInt();
    if (version < 1 || version > kVersion)
        throw CTransferFileError(CTransferFileError::cannotRead);
    // A version 1 record has no flags, so they keep what the object held; in LoadAdressen that is
    // 1, as it makes a new object for each record.
    if (version >= 2)
        for (int& flag : flags)
            flag = file.ReadInt();
    for (CString& text : texts)
        text = file.ReadLine();
    nVersion = kVersion;
}

void CTransferAdresse::Write(CTransferFile& file) const
{
    file.WriteInt(kVersionFollows);
    file.WriteInt(kVersion);
    for (const int flag : flags)
        file.WriteInt(flag);
    for (const CString& text : texts)
        file.WriteLine(text);
}

UINT LoadAdressen(const CString& strPath, std::vector<CTransferAdresse>& rList)
{
    rList.clear();
    try
    {
        CTransferFile file(strPath, false, false);
        const int nCount = file.ReadInt();
        for (int i = 0; i < nCount; ++i)
        {
            CTransferAdresse address;
            address.Read(file);
            rList.push_back(address);
        }
        return 0;
    }
    catch (const CTransferFileError&)
    {
        return kAddressesNotLoaded;
    }
}

UINT SaveAdressen(const CString& strPath, const std::vector<CTransferAdresse>& list)
{
    try
    {
        const bool bWritten = WriteReplacing(strPath,
                                             [&](const CString& strNewFile)
                                             {
                                                 CTransferFile file(strNewFile, true, true);
                                                 file.WriteInt(static_cast<int>(list.size()));
                                                 for (const CTransferAdresse& address : list)
                                                     address.Write(file);
                                                 // Closed before the callback returns, so that
                                                 // WriteReplacing goes on with a finished file.
                                                 file.Close();
                                             });
        return bWritten ? 0 : kAddressesNotSaved;
    }
    catch (const CTransferFileError&)
    {
        return kAddressesNotSaved;
    }
}

#include "shell/address/AddressBook.h"

#include "dialogs/general/InstallFolder.h"
#include "model/lists/TransferFile.h"
#include "platform/base/ReplacementFile.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/ServiceIds.h"
#include "values/text/LanguageStrings.h"

BOOL GetAddressBookPath(CString* pOut)
{
    // The book is the user's: it lies in the running program's data folder.
    const CString folder = GetPfad(PFAD_DATEN, TRUE);
    if (folder.IsEmpty())
    {
        // Neither the user's data folder nor the installation's exists: the latter is told missing.
        GetDataFolder(nullptr, TRUE);
        return FALSE;
    }
    if (pOut)
        *pOut = folder + LoadLanguageString(IDS_ADDRESS_BOOK_FILE);
    return TRUE;
}

UINT LoadAdressen(const CString& strPath, std::vector<CTransferAdresse>& rList)
{
    rList.clear();
    try
    {
        CTransferFile file(strPath, false);
        const int nCount = file.ReadInt();
        for (int i = 0; i < nCount; ++i)
        {
            CTransferAdresse address;
            file.ReadAdresse(address);
            // An address that the file's end cut in its last line is whole only as the last one.
            if (file.IsAtEnd() && i + 1 < nCount)
                return IDS_ADDRESSES_NOT_LOADED;
            rList.push_back(address);
        }
        return 0;
    }
    catch (const CTransferFileError&)
    {
        return IDS_ADDRESSES_NOT_LOADED;
    }
}

UINT SaveAdressen(const CString& strPath, const std::vector<CTransferAdresse>& list)
{
    try
    {
        const bool bWritten =
            WriteReplacing(strPath,
                           [&](const CString& strNewFile)
                           {
                               CTransferFile file(strNewFile, CTransferSchreiber::kHauptprogramm, true);
                               file.WriteInt(static_cast<int>(list.size()));
                               for (const CTransferAdresse& address : list)
                                   file.WriteAdresse(address);
                               file.Close();
                           });
        return bWritten ? 0 : IDS_ADDRESSES_NOT_SAVED;
    }
    catch (const CTransferFileError&)
    {
        return IDS_ADDRESSES_NOT_SAVED;
    }
}

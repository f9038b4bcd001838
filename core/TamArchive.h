// CTamArchive: the archive through which the program writes and reads its persistent objects.
// While one is open, shared objects released to zero are parked instead of deleted, so that the
// object references the archive has read or written stay valid until it is closed.
#pragma once

#include "platform/base/Archive.h"

class CTamArchive : public CArchive
{
public:
    // Opens the archive and counts it in g_bArchiveOpen.
    CTamArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // Leaves the count when neither Close nor Abort did, then closes as the framework archive does.
    virtual ~CTamArchive();
    CTamArchive(const CTamArchive&) = delete;
    CTamArchive& operator=(const CTamArchive&) = delete;

    void Close();
    // Never raises.
    void Abort();

private:
    // Each archive leaves the count once; when the outermost one leaves, the parked objects are
    // released.
    void LeaveOpenCount() noexcept;

    bool m_bCounted = true;
};

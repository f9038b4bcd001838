/*
 * Counts open archives in g_bArchiveOpen: construction adds one, and whichever of Close, Abort and
 * destructor finishes first takes it off.
 */
#include "core/TamArchive.h"

#include "core/RefObjectArray.h"
#include "core/SwallowExceptions.h"

CTamArchive::CTamArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : CArchive(pFile, nMode, nBufSize, lpBuf)
{
    ++g_bArchiveOpen;
}

CTamArchive::~CTamArchive()
{
    LeaveOpenCount();
}

void CTamArchive::Close()
{
    CArchive::Close();
    // Skipped when CArchive::Close raises; the destructor then lowers the count.
    LeaveOpenCount();
}

void CTamArchive::Abort()
{
    CArchive::Abort();
    LeaveOpenCount();
}

void CTamArchive::LeaveOpenCount() noexcept
{
    if (!m_bCounted)
        return;
    m_bCounted = false;
    if (--g_bArchiveOpen == 0)
        SwallowExceptions([] { ReleaseDeferred(); });
}

#include "core/SwallowExceptions.h"

#include "platform/base/Exceptions.h"
#include "platform/base/MessageBox.h"

#include <exception>

namespace
{
// A diagnostic switch of the command line, set before anything runs.
BOOL g_bCatchMode = FALSE;
} // namespace

BOOL IsCatchMode()
{
    return g_bCatchMode;
}

void SetCatchMode(BOOL bOn)
{
    g_bCatchMode = bOn;
}

void ReportCaughtFailure(LPCTSTR lpszWhere) noexcept
{
    if (!g_bCatchMode || lpszWhere == nullptr)
        return;
    try
    {
        MessageBox(nullptr, lpszWhere, AfxGetAppName(), MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    }
    catch (...)
    {
        // A diagnostic box that cannot be shown is left out: the program goes on as without /CATCH.
        DropCaughtException();
    }
}

void DropCaughtException(LPCTSTR lpszWhere) noexcept
{
    if (const std::exception_ptr pCaught = std::current_exception())
    {
        try
        {
            std::rethrow_exception(pCaught);
        }
        catch (CException* e)
        {
            e->Delete();
        }
        catch (...)
        {
            // Only the framework's exceptions own memory that the catcher must free.
        }
    }
    ReportCaughtFailure(lpszWhere);
}

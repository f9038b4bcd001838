#include "sheets/BefehlsFehler.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "dialogs/general/MessageBoxes.h"
#include "platform/ui/WinApp.h"

void MeldeBefehlsFehler(LPCTSTR lpszWo)
{
    if (lpszWo)
        ReportCaughtFailure(lpszWo);
    try
    {
        throw;
    }
    catch (CLanguageTextException* e)
    {
        ShowLanguageError(e->m_nTextId);
        e->Delete();
    }
    catch (...)
    {
        AfxReportUncaughtException();
    }
}

// The main frame's commands of the quantity take-off: its dialog (Edit > Computation of
// Quantities) on the program's take-off, and File > Export > HWS, the fixed quantity list of a
// take-off of its own written as an HWS file.
#include "app/shell/MainFrame.h"

#include "dialogs/general/MessageBoxes.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/quantities/MEXDatei.h"
#include "model/quantities/Massenermittlung.h"
#include "platform/base/Exceptions.h"
#include "sheets/lists/DlgMEX.h"
#include "shell/filedialog/IODialog.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/MassenAusgabeIds.h"

void CMainFrame::OnMassenermittlung()
{
    CDlgMEX dialog(GetMassenermittlung(), IstBauvorhabenArt2() != FALSE, this);
    dialog.DoModal();
}

void CMainFrame::OnExportHWS()
{
    CString pfad;
    if (!FileDialogInFolder(FALSE, IDS_HWS_EXPORT_TITEL, IDS_HWS_EXPORT_FILTER, this, PFAD_HWSDATEN, pfad))
        return;
    BeginWaitCursor();
    CMassenermittlung massen;
    massen.Berechne();
    try
    {
        massen.SchreibeHWS(pfad);
    }
    catch (CException* pFehler)
    {
        EndWaitCursor();
        TamrolMessageBox(DateiNichtGeschrieben(pfad, *pFehler), MB_OK | MB_ICONEXCLAMATION, 0);
        pFehler->Delete();
        return;
    }
    EndWaitCursor();
}

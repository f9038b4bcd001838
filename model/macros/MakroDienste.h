// CMakroDienste: what the macro files need of the user interface: the program's file dialog, the
// warning box of a failed save and the colour of a pen. The application installs its own; until
// it does, the plain services choose no file, show nothing and answer black.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

#include <vector>

class CMakroDienste : public CInstallierbar<CMakroDienste>
{
public:
    virtual ~CMakroDienste() = default;

    // Asks for the name of a file to open or to save in the program's file dialog, titled by the
    // language text nTitel (the dialog's own title for 0), starting in the folder (the default
    // folder when empty), with "All Files" and the filter text nFilter, whose extension a typed
    // name must carry. The chosen full path, empty when the user cancelled.
    virtual CString FrageDateiName(BOOL bOeffnen, UINT nTitel, UINT nFilter, const CString& strOrdner)
    {
        (void)bOeffnen, (void)nTitel, (void)nFilter, (void)strOrdner;
        return CString();
    }
    // The same with several filters, the first selected; by default the first alone.
    virtual CString FrageDateiNamen(BOOL bOeffnen, UINT nTitel, const std::vector<UINT>& filter,
                                    const CString& strOrdner)
    {
        return FrageDateiName(bOeffnen, nTitel, filter.empty() ? 0 : filter.front(), strOrdner);
    }
    // A warning box with OK and Help: the language text nText, the caption nTitel.
    virtual void ZeigeWarnung(UINT nText, UINT nTitel) { (void)nText, (void)nTitel; }
    // The colour (0x00BBGGRR) of a pen of the program's pen table.
    virtual DWORD GetStiftFarbe(int nStift) const
    {
        (void)nStift;
        return 0;
    }
};

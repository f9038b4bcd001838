// The enabling and check marks of the main frame's view, list, bar and settings commands: which
// command the user may choose in which state of the project and the open sheet.
#pragma once

#include "platform/ui/CmdTarget.h"

class CArbeitsBlatt;
class CBauvorhaben;
class CProjektModell;

// The state the rules read; the main frame answers it from its document, sheet and bars.
class CCommandUiLage
{
public:
    virtual ~CCommandUiLage() = default;
    virtual bool HatDokument() const = 0;
    // The document's project root, null when there is none.
    virtual const CBauvorhaben* GetBauvorhaben() const = 0;
    virtual CArbeitsBlatt* GetAktivesBlatt() const = 0;
    virtual const CProjektModell& GetModell() const = 0;
    // Whether the bar of that control id is visible.
    virtual bool IsLeisteSichtbar(UINT nLeistenId) const = 0;
    // The truss test switch of the command line.
    virtual bool IsBinderTest() const = 0;
    // The sheet's screen shows more than 256 colours (3D display is possible).
    virtual bool HatFarbbildschirm() const = 0;
};

// The bar of a sheet's special tool bar id (382, 385, 386, 388); 0 for other ids.
UINT SonderLeiste(int nSpecialToolbarId);

// Decides pCmdUI for its id; false when the id is not one of the frame's (nothing is touched then).
// An insert command of the layout sheet is decided as its view command when the layout sheet has an
// active section, and disabled otherwise.
bool UpdateCommandUi(CCmdUI& cmdUI, const CCommandUiLage& lage);

// Whether the id is one of those decided here.
bool IsCommandUiId(UINT nID);

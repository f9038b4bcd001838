// The seam between the framework classes and the toolkit, for the platform layer's own sources.
// Only declarations: toolkit types are named, never included, so that this header stays light.
#pragma once

#include <utility>
#include <vector>

#include "platform/base/ColorRef.h"
#include "platform/base/String.h"
#include "platform/ui/Messages.h"

class CWnd;
class wxColour;
class wxEvent;
class wxFont;
class wxKeyEvent;
class wxMouseEvent;
class wxString;
class wxWindow;

// Windows-1252 text to and from the toolkit's strings.
wxString TamToWx(LPCTSTR lpsz);
CString TamFromWx(const wxString& s);

// Colours to and from the toolkit's.
wxColour TamToWxColour(COLORREF color);
COLORREF TamFromWxColour(const wxColour& color);

// Whether the toolkit runs (an application object and a display).
bool TamToolkitReady();
// Withdraws this program's clipboard offer before the toolkit ends (see Clipboard.cpp).
void TamWithdrawClipboard();

// The toolkit window of a framework window, null without one; and the window into which child
// windows of it are placed (the client area of a multiple-document frame).
wxWindow* TamWxWindow(const CWnd* pWnd);
wxWindow* TamWxChildHost(const CWnd* pWnd);
void TamSetWxChildHost(CWnd* pWnd, wxWindow* pHost);

// Ties a toolkit window to a framework window: its input, size, focus and close events become the
// window's messages.
void TamAttachWx(CWnd* pWnd, wxWindow* pWindow);
// The same for a control's toolkit peer, which stays hidden until the control is shown.
void TamAttachPeer(CWnd* pWnd, wxWindow* pPeer);
// A toolkit control made hidden from the start. One made shown and hidden at once marks every
// hidden control made before it beside it for restyling, which the toolkit does at the next one's
// size request: a dialog that makes its rows hidden would take time quadratic in their number.
template <class TPeer, class... TArguments> TPeer* TamNewHiddenPeer(TArguments&&... arguments)
{
    auto* pPeer = new TPeer;
    pPeer->Hide();
    pPeer->Create(std::forward<TArguments>(arguments)...);
    return pPeer;
}
// The framework window a toolkit window is tied to; null once that has been destroyed.
CWnd* TamOwnerOf(wxWindow* pWindow);
void TamBindWindowEvents(CWnd* pWnd, wxWindow* pWindow);

// Hands a message to the window; when its handler asks for the default handling, the toolkit
// event (if any) is passed on to the toolkit.
LRESULT TamDispatch(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam, wxEvent* pEvent);

// A key message on its way to a window: the simulated keyboard (AfxSimulateKeyboard) takes its
// press or release, and one that no toolkit event brought is handled with that keyboard's
// modifiers; nothing while the display's keyboard is read.
void TamNoteKeyMessage(UINT message, WPARAM wParam, LPARAM lParam, bool bFromToolkit);

// A toolkit key event on its way to a window: its modifiers are what GetKeyState answers from now
// on (mouse events are taken where they become messages).
void TamNoteKeyEvent(const wxKeyEvent& event);

// Dispatches the messages posted so far (not those posted while doing so).
void TamDrainPostedMessages();

// The window whose cursor SetCursor sets while it answers WM_SETCURSOR; null afterwards.
void TamSetCursorTarget(CWnd* pWnd);

// Control bars join their frame's docking layout when created and leave it when destroyed.
class CControlBar;
class CFrameWnd;
void TamAddControlBar(CFrameWnd* pFrame, CControlBar* pBar);
void TamRemoveControlBar(CFrameWnd* pFrame, CControlBar* pBar);

// Installs the toolkit's message box as the program's message box; the toolkit style of a box
// type, and the framework's answer for the toolkit's.
void TamInstallMessageBox();

// Install the services under the device contexts when the user interface starts: the toolkit's
// text, the display's answers and the system's printers.
void TamInstallToolkitText();
void TamInstallScreen();
void TamInstallPrinters();
long TamMessageBoxStyle(UINT uType);
int TamMessageBoxAnswer(UINT uType, int wxAnswer);
// The texts of a box type's buttons in the program's language, in the toolkit's order (OK or yes,
// then no, then cancel), one per button the toolkit shows.
std::vector<CString> TamMessageBoxLabels(UINT uType);

// Key and mouse parameters in the framework's encoding.
UINT TamVirtualKey(const wxKeyEvent& event);
LPARAM TamKeyFlags(const wxKeyEvent& event, bool bKeyUp);
WPARAM TamMouseFlags(const wxMouseEvent& event);

// Controls: the toolkit window's position and size from the creation record (a default height
// leaves it to the toolkit), and the notification a control sends its parent as WM_COMMAND.
struct CREATESTRUCT;
class wxPoint;
class wxSize;
wxPoint TamPeerPosition(const CREATESTRUCT& cs);
wxSize TamPeerSize(const CREATESTRUCT& cs, bool bNaturalHeight = false);
void TamNotifyParent(CWnd* pControl, WORD nCode);
// The pixels that nUnits vertical dialog units are in a dialog of the font.
int TamDialogUnitsDown(const wxFont& font, int nUnits);

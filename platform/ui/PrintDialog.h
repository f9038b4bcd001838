// The print dialog and the printer set-up dialog: the choice of printer, paper, orientation,
// copies and pages. The printer travels as the framework's device-mode and device-names blocks;
// the blocks handed in stay the caller's and are filled in place where they are large enough.
#pragma once

#include "platform/gdi/DC.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/PrinterDevice.h"

constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_COLLATE = 0x00000010;
constexpr DWORD PD_PRINTTOFILE = 0x00000020;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_NOWARNING = 0x00000080;
constexpr DWORD PD_RETURNDC = 0x00000100;
constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

struct PRINTDLG
{
    DWORD lStructSize = sizeof(PRINTDLG);
    HWND hwndOwner = nullptr;
    HGLOBAL hDevMode = nullptr;
    HGLOBAL hDevNames = nullptr;
    HDC hDC = nullptr;
    DWORD Flags = 0;
    WORD nFromPage = 0;
    WORD nToPage = 0;
    WORD nMinPage = 0;
    WORD nMaxPage = 0;
    WORD nCopies = 1;
};

// Texts of the print dialog and of printing in the language library.
constexpr UINT AFX_IDS_PRINT_CAPTION = 0xF180;
constexpr UINT AFX_IDS_PRINTSETUP_CAPTION = 0xF181;
constexpr UINT AFX_IDS_PRINT_PRINTER = 0xF182;
constexpr UINT AFX_IDS_PRINT_PAPER = 0xF183;
constexpr UINT AFX_IDS_PRINT_ORIENTATION = 0xF184;
constexpr UINT AFX_IDS_PRINT_PORTRAIT = 0xF185;
constexpr UINT AFX_IDS_PRINT_LANDSCAPE = 0xF186;
constexpr UINT AFX_IDS_PRINT_COPIES = 0xF187;
constexpr UINT AFX_IDS_PRINT_ALLPAGES = 0xF188;
constexpr UINT AFX_IDS_PRINT_PAGESFROM = 0xF189;
constexpr UINT AFX_IDS_PRINT_PAGESTO = 0xF18A;
constexpr UINT AFX_IDP_FAILED_TO_START_PRINT = 0xF18B;
constexpr UINT AFX_IDP_FAILED_TO_FINISH_PRINT = 0xF18C;
constexpr UINT AFX_IDS_PRINT_FILTER = 0xF18D;
constexpr UINT AFX_IDS_PRINT_MARGIN_LEFT = 0xF18E;
constexpr UINT AFX_IDS_PRINT_MARGIN_TOP = 0xF18F;
constexpr UINT AFX_IDS_PRINT_MARGIN_RIGHT = 0xF190;
constexpr UINT AFX_IDS_PRINT_MARGIN_BOTTOM = 0xF191;
// "%1" is the preview's file, which no program of the desktop could show.
constexpr UINT AFX_IDP_PREVIEW_NOT_SHOWN = 0xF192;

class CPrintDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);

    PRINTDLG m_pd;

    // Shows the dialog; IDOK leaves the choice in the blocks (and, with PD_RETURNDC, a printer
    // context in m_pd.hDC). Without a screen the answer is IDCANCEL.
    INT_PTR DoModal() override;
    // The default printer with its default settings, without showing anything; blocks already
    // present are kept, as the caller's choice.
    BOOL GetDefaults();

    CString GetDeviceName() const;
    CString GetDriverName() const;
    CString GetPortName() const;
    // The device mode's bytes, locked; null without a block.
    LPDEVMODE GetDevMode() const;
    // A new printer context for the blocks, also kept in m_pd.hDC; null without them. The caller
    // frees it with DeleteDC(HDC).
    HDC CreatePrinterDC();
    HDC GetPrinterDC() const { return m_pd.hDC; }

    int GetCopies() const;
    BOOL PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    BOOL PrintToFile() const;
    int GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
    int GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }
};

// The page set-up dialog: printer, paper, orientation and the page margins. The margins are in
// hundredths of a millimetre (the layer knows no other unit); the blocks are filled as above.
constexpr DWORD PSD_MARGINS = 0x00000002;
constexpr DWORD PSD_INHUNDREDTHSOFMILLIMETERS = 0x00000008;
constexpr DWORD PSD_NOWARNING = 0x00000080;

struct PAGESETUPDLG
{
    DWORD lStructSize = sizeof(PAGESETUPDLG);
    HWND hwndOwner = nullptr;
    HGLOBAL hDevMode = nullptr;
    HGLOBAL hDevNames = nullptr;
    DWORD Flags = 0;
    POINT ptPaperSize{0, 0};
    RECT rtMinMargin{0, 0, 0, 0};
    RECT rtMargin{0, 0, 0, 0};
};
using LPPAGESETUPDLG = PAGESETUPDLG*;

// TRUE when the user confirmed; without a screen FALSE.
BOOL PageSetupDlg(LPPAGESETUPDLG lppsd);

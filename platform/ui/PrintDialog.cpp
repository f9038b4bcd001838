#include "platform/ui/PrintDialog.h"

#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/WxBridge.h"

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>

IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

namespace
{
struct PaperChoice
{
    short code;
    const char* name;
};
constexpr PaperChoice kPapers[] = {{DMPAPER_A4, "A4"},
                                   {DMPAPER_A3, "A3"},
                                   {DMPAPER_A5, "A5"},
                                   {DMPAPER_LETTER, "Letter"},
                                   {DMPAPER_LEGAL, "Legal"}};

wxString Text(UINT nID, LPCTSTR lpszFallback)
{
    return TamToWx(AfxLoadFrameworkString(nID, lpszFallback));
}

// Copies the bytes into the block when it holds them, else answers the new block in its place and
// frees the one it replaces, which nobody else can reach any more.
HGLOBAL FillBlock(HGLOBAL hBlock, HGLOBAL hFresh)
{
    if (!hFresh)
        return hBlock;
    if (!hBlock || GlobalSize(hBlock) < GlobalSize(hFresh))
    {
        if (hBlock)
            GlobalFree(hBlock);
        return hFresh;
    }
    void* pTarget = GlobalLock(hBlock);
    const void* pSource = GlobalLock(hFresh);
    std::memcpy(pTarget, pSource, GlobalSize(hFresh));
    GlobalUnlock(hFresh);
    GlobalUnlock(hBlock);
    GlobalFree(hFresh);
    return hBlock;
}

// The names in a device-names block; empty names without a block or for a damaged one.
PrinterName NamesIn(HGLOBAL hDevNames)
{
    PrinterName printer;
    if (!hDevNames || !PrinterReadDevNames(hDevNames, printer))
        return {};
    return printer;
}

// The dialog's window: printer, paper, orientation, copies and, when printing, the pages.
class PrintChoiceDialog : public wxDialog
{
public:
    PrintChoiceDialog(wxWindow* pParent, bool bSetup, const PRINTDLG& pd,
                      const std::vector<PrinterName>& printers, const PrinterName& current,
                      const DEVMODE& devMode, const RECT* pMargins)
        : wxDialog(pParent, wxID_ANY,
                   bSetup ? Text(AFX_IDS_PRINTSETUP_CAPTION, "Print Setup")
                          : Text(AFX_IDS_PRINT_CAPTION, "Print"))
    {
        auto* pGrid = new wxFlexGridSizer(2, wxSize(8, 6));
        auto row = [&](UINT nID, LPCTSTR lpszFallback, wxWindow* pControl)
        {
            pGrid->Add(new wxStaticText(this, wxID_ANY, Text(nID, lpszFallback)), 0, wxALIGN_CENTER_VERTICAL);
            pGrid->Add(pControl, 1, wxEXPAND);
        };
        m_pPrinter = new wxChoice(this, wxID_ANY);
        for (const PrinterName& printer : printers)
            m_pPrinter->Append(TamToWx(printer.device));
        m_pPrinter->SetSelection(std::max(m_pPrinter->FindString(TamToWx(current.device), true), 0));
        row(AFX_IDS_PRINT_PRINTER, "Printer:", m_pPrinter);

        m_pPaper = new wxChoice(this, wxID_ANY);
        for (const PaperChoice& paper : kPapers)
            m_pPaper->Append(paper.name);
        const auto* pPaper =
            std::find_if(std::begin(kPapers), std::end(kPapers),
                         [&](const PaperChoice& paper) { return paper.code == devMode.dmPaperSize; });
        m_pPaper->SetSelection(pPaper == std::end(kPapers) ? 0
                                                           : static_cast<int>(pPaper - std::begin(kPapers)));
        row(AFX_IDS_PRINT_PAPER, "Paper size:", m_pPaper);

        m_pOrientation = new wxChoice(this, wxID_ANY);
        m_pOrientation->Append(Text(AFX_IDS_PRINT_PORTRAIT, "Portrait"));
        m_pOrientation->Append(Text(AFX_IDS_PRINT_LANDSCAPE, "Landscape"));
        m_pOrientation->SetSelection(devMode.dmOrientation == DMORIENT_LANDSCAPE ? 1 : 0);
        row(AFX_IDS_PRINT_ORIENTATION, "Orientation:", m_pOrientation);

        const int copies = (pd.Flags & PD_USEDEVMODECOPIES) ? devMode.dmCopies : pd.nCopies;
        m_pCopies = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxSP_ARROW_KEYS, 1, 999, std::max(copies, 1));
        row(AFX_IDS_PRINT_COPIES, "Copies:", m_pCopies);

        // Margins in millimetres, kept in hundredths.
        if (pMargins)
        {
            const struct
            {
                UINT nID;
                LPCTSTR lpszFallback;
                LONG value;
            } margins[] = {{AFX_IDS_PRINT_MARGIN_LEFT, "Left margin (mm):", pMargins->left},
                           {AFX_IDS_PRINT_MARGIN_TOP, "Top margin (mm):", pMargins->top},
                           {AFX_IDS_PRINT_MARGIN_RIGHT, "Right margin (mm):", pMargins->right},
                           {AFX_IDS_PRINT_MARGIN_BOTTOM, "Bottom margin (mm):", pMargins->bottom}};
            for (size_t i = 0; i < std::size(margins); ++i)
            {
                m_pMargins[i] = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                                     wxDefaultSize, wxSP_ARROW_KEYS, 0, 500,
                                                     std::clamp(margins[i].value / 100.0, 0.0, 500.0), 0.1);
                m_pMargins[i]->SetDigits(1);
                row(margins[i].nID, margins[i].lpszFallback, m_pMargins[i]);
            }
        }

        auto* pColumn = new wxBoxSizer(wxVERTICAL);
        pColumn->Add(pGrid, 0, wxEXPAND | wxALL, 10);
        if (!bSetup && !(pd.Flags & PD_NOPAGENUMS))
        {
            const int nMin = std::max<int>(pd.nMinPage, 1);
            const int nMax = std::max<int>(pd.nMaxPage, nMin);
            m_pAll = new wxRadioButton(this, wxID_ANY, Text(AFX_IDS_PRINT_ALLPAGES, "All pages"),
                                       wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
            m_pRange = new wxRadioButton(this, wxID_ANY, Text(AFX_IDS_PRINT_PAGESFROM, "Pages from:"));
            m_pFrom = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                     wxSP_ARROW_KEYS, nMin, nMax, std::clamp<int>(pd.nFromPage, nMin, nMax));
            m_pTo = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxSP_ARROW_KEYS, nMin, nMax, std::clamp<int>(pd.nToPage, nMin, nMax));
            (pd.Flags & PD_PAGENUMS) ? m_pRange->SetValue(true) : m_pAll->SetValue(true);
            auto* pRange = new wxBoxSizer(wxHORIZONTAL);
            pRange->Add(m_pRange, 0, wxALIGN_CENTER_VERTICAL);
            pRange->Add(m_pFrom, 0, wxLEFT, 6);
            pRange->Add(new wxStaticText(this, wxID_ANY, Text(AFX_IDS_PRINT_PAGESTO, "to:")), 0,
                        wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
            pRange->Add(m_pTo, 0, wxLEFT, 6);
            pColumn->Add(m_pAll, 0, wxLEFT | wxRIGHT, 10);
            pColumn->Add(pRange, 0, wxALL, 10);
        }
        pColumn->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
        SetSizerAndFit(pColumn);
    }

    int Printer() const { return m_pPrinter->GetSelection(); }
    void ApplyMargins(RECT& margins) const
    {
        LONG* values[] = {&margins.left, &margins.top, &margins.right, &margins.bottom};
        for (size_t i = 0; i < std::size(values); ++i)
            if (m_pMargins[i])
                *values[i] = std::lround(m_pMargins[i]->GetValue() * 100);
    }
    void Apply(DEVMODE& devMode, PRINTDLG& pd) const
    {
        const PaperChoice& paper = kPapers[std::max(m_pPaper->GetSelection(), 0)];
        devMode.dmPaperSize = paper.code;
        std::memset(devMode.dmFormName, 0, sizeof(devMode.dmFormName));
        std::strcpy(reinterpret_cast<char*>(devMode.dmFormName), paper.name);
        devMode.dmOrientation = m_pOrientation->GetSelection() == 1 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        devMode.dmFields |= DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
        // The driver makes the copies unless the caller asks to make them itself.
        if (pd.Flags & PD_USEDEVMODECOPIES)
        {
            devMode.dmCopies = static_cast<short>(m_pCopies->GetValue());
            pd.nCopies = 1;
        }
        else
        {
            devMode.dmCopies = 1;
            pd.nCopies = static_cast<WORD>(m_pCopies->GetValue());
        }
        if (!m_pRange)
            return;
        pd.Flags &= ~(PD_PAGENUMS | PD_SELECTION);
        if (m_pRange->GetValue())
        {
            pd.Flags |= PD_PAGENUMS;
            pd.nFromPage = static_cast<WORD>(std::min(m_pFrom->GetValue(), m_pTo->GetValue()));
            pd.nToPage = static_cast<WORD>(std::max(m_pFrom->GetValue(), m_pTo->GetValue()));
        }
    }

private:
    wxChoice* m_pPrinter = nullptr;
    wxChoice* m_pPaper = nullptr;
    wxChoice* m_pOrientation = nullptr;
    wxSpinCtrl* m_pCopies = nullptr;
    wxRadioButton* m_pAll = nullptr;
    wxRadioButton* m_pRange = nullptr;
    wxSpinCtrl* m_pFrom = nullptr;
    wxSpinCtrl* m_pTo = nullptr;
    wxSpinCtrlDouble* m_pMargins[4] = {};
};
PrinterName ChosenPrinter(const PRINTDLG& pd)
{
    PrinterName printer;
    if (pd.hDevNames && PrinterReadDevNames(pd.hDevNames, printer) && PrinterFind(printer.device, printer))
        return printer;
    return PrinterDefault();
}

void StoreBlocks(PRINTDLG& pd, const PrinterName& printer, const DEVMODE& devMode, bool bDefault)
{
    pd.hDevNames = FillBlock(pd.hDevNames, PrinterMakeDevNames(printer, bDefault));
    pd.hDevMode = FillBlock(pd.hDevMode, PrinterMakeDevMode(devMode));
}

// Shows the dialog for the blocks of pd (and the margins, when given); on OK the choice is in
// the blocks and in pd. False when cancelled or without a screen.
bool RunPrintChoice(PRINTDLG& pd, CWnd* pOwner, RECT* pMargins)
{
    if (!TamToolkitReady())
        return false;
    const std::vector<PrinterName> printers = PrinterList();
    const PrinterName current = ChosenPrinter(pd);
    DEVMODE devMode = PrinterDefaultDevMode(current.device);
    if (pd.hDevMode && GlobalSize(pd.hDevMode) >= sizeof(DEVMODE))
    {
        std::memcpy(&devMode, GlobalLock(pd.hDevMode), sizeof(DEVMODE));
        GlobalUnlock(pd.hDevMode);
    }
    PrintChoiceDialog dialog(TamWxWindow(pOwner), (pd.Flags & PD_PRINTSETUP) != 0, pd, printers, current,
                             devMode, pMargins);
    if (dialog.ShowModal() != wxID_OK || dialog.Printer() < 0)
        return false;
    const PrinterName& chosen = printers[static_cast<size_t>(dialog.Printer())];
    if (chosen.device != current.device)
    {
        // Another printer starts from its own settings, with the choices made here.
        const DEVMODE chosenDefaults = PrinterDefaultDevMode(chosen.device);
        std::memcpy(devMode.dmDeviceName, chosenDefaults.dmDeviceName, sizeof(devMode.dmDeviceName));
    }
    dialog.Apply(devMode, pd);
    if (pMargins)
        dialog.ApplyMargins(*pMargins);
    StoreBlocks(pd, chosen, devMode, chosen.device == PrinterDefault().device);
    return true;
}
} // namespace

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nFromPage = m_pd.nToPage = m_pd.nMinPage = m_pd.nMaxPage = 1;
}

INT_PTR CPrintDialog::DoModal()
{
    CWnd* pOwner = m_pd.hwndOwner ? CWnd::FromHandle(m_pd.hwndOwner) : m_pParentWnd;
    if (!RunPrintChoice(m_pd, pOwner, nullptr))
        return IDCANCEL;
    if ((m_pd.Flags & PD_RETURNDC) && !(m_pd.Flags & PD_PRINTSETUP))
        CreatePrinterDC();
    return IDOK;
}

BOOL CPrintDialog::GetDefaults()
{
    const PrinterName printer = PrinterDefault();
    if (!m_pd.hDevNames || !m_pd.hDevMode)
        StoreBlocks(m_pd, printer, PrinterDefaultDevMode(printer.device), true);
    if (!m_pd.hDevNames || !m_pd.hDevMode)
        return FALSE;
    if (m_pd.Flags & PD_RETURNDC)
        CreatePrinterDC();
    return TRUE;
}

CString CPrintDialog::GetDeviceName() const
{
    return NamesIn(m_pd.hDevNames).device;
}

CString CPrintDialog::GetDriverName() const
{
    return NamesIn(m_pd.hDevNames).driver;
}

CString CPrintDialog::GetPortName() const
{
    return NamesIn(m_pd.hDevNames).port;
}

LPDEVMODE CPrintDialog::GetDevMode() const
{
    if (!m_pd.hDevMode || GlobalSize(m_pd.hDevMode) < sizeof(DEVMODE))
        return nullptr;
    return static_cast<LPDEVMODE>(GlobalLock(m_pd.hDevMode));
}

HDC CPrintDialog::CreatePrinterDC()
{
    PrinterName printer;
    if (!m_pd.hDevNames || !PrinterReadDevNames(m_pd.hDevNames, printer))
        return nullptr;
    const LPDEVMODE pDevMode = GetDevMode();
    m_pd.hDC = ::CreateDC(printer.driver, printer.device, printer.port, pDevMode);
    if (pDevMode)
        GlobalUnlock(m_pd.hDevMode);
    return m_pd.hDC;
}

int CPrintDialog::GetCopies() const
{
    if (m_pd.Flags & PD_USEDEVMODECOPIES)
    {
        const LPDEVMODE pDevMode = GetDevMode();
        const int copies = pDevMode ? pDevMode->dmCopies : 1;
        if (pDevMode)
            GlobalUnlock(m_pd.hDevMode);
        return std::max(copies, 1);
    }
    return m_pd.nCopies;
}

BOOL CPrintDialog::PrintToFile() const
{
    return (m_pd.Flags & PD_PRINTTOFILE) != 0 || PrinterWritesFile(GetDeviceName());
}

BOOL PageSetupDlg(LPPAGESETUPDLG lppsd)
{
    if (!lppsd)
        return FALSE;
    PRINTDLG pd;
    pd.hwndOwner = lppsd->hwndOwner;
    pd.hDevMode = lppsd->hDevMode;
    pd.hDevNames = lppsd->hDevNames;
    pd.Flags = PD_PRINTSETUP | PD_USEDEVMODECOPIES;
    RECT margins = lppsd->rtMargin;
    // Without PSD_MARGINS the dialog starts from margins of 10 mm.
    if (!(lppsd->Flags & PSD_MARGINS))
        margins = {1000, 1000, 1000, 1000};
    if (!RunPrintChoice(pd, CWnd::FromHandle(lppsd->hwndOwner), &margins))
        return FALSE;
    lppsd->hDevMode = pd.hDevMode;
    lppsd->hDevNames = pd.hDevNames;
    lppsd->rtMargin = margins;
    return TRUE;
}

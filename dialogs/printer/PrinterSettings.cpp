/*
 * Holds one printer choice as a pair of global memory blocks, device names and device mode, and
 * carries it between profiles, the page set-up dialog and profile files. Copying, loading, the
 * default printer and the dialog all go through SetPrinter, which leaves either both blocks filled
 * or both empty. It starts the device mode from the driver's own settings, so its callers lay
 * copied, stored or chosen settings over them afterwards. A loaded profile whose printer cannot be
 * opened falls back to the default printer.
 */
#include "dialogs/printer/PrinterSettings.h"

#include "platform/base/Exceptions.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrinterDevice.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// Program-wide, counted by every new profile (copies do not count).
long s_nNameCounter = 1;

// The counter moves on with every call, giving "Printer_01", "Printer_02" and, since the width is
// only a minimum, "Printer_100" after "Printer_99".
CString NextName()
{
    CString name;
    name.Format("Printer_%02ld", s_nNameCounter++);
    return name;
}

// A printer that cannot be opened is told once per run on standard error: at start-up on a
// machine without that printer every profile would ask again.
void NoteMissingPrinter(const CString& device)
{
    static bool s_bNoted = false;
    if (s_bNoted)
        return;
    s_bNoted = true;
    std::fprintf(stderr, "Printer \"%s\" cannot be opened; the default printer is used.\n", device.GetString());
}

// Opens the printer for the duration of a scope.
class OpenedPrinter
{
public:
    explicit OpenedPrinter(const CString& device)
    {
        // OpenPrinter takes a pointer to non-const characters, so it gets a local copy of the
        // name.
        std::string name(device.GetString());
        if (!OpenPrinter(name.data(), &m_hPrinter, nullptr))
            m_hPrinter = nullptr;
    }
    ~OpenedPrinter()
    {
        if (m_hPrinter)
            ClosePrinter(m_hPrinter);
    }
    // Two objects with the same handle would close it twice.
    OpenedPrinter(const OpenedPrinter&) = delete;
    OpenedPrinter& operator=(const OpenedPrinter&) = delete;
    HANDLE Get() const { return m_hPrinter; }

private:
    HANDLE m_hPrinter = nullptr;
};

// The device mode's size as the driver gives it; -1 when the printer is not open.
int DevModeSize(const OpenedPrinter& printer)
{
    if (!printer.Get())
        return -1;
    // With mode 0 and no buffers the driver only answers the number of bytes it needs, its private
    // part included. Zero and negative answers both become -1.
    const LONG nSize = DocumentProperties(nullptr, printer.Get(), nullptr, nullptr, nullptr, 0);
    return nSize > 0 ? static_cast<int>(nSize) : -1;
}

// Copies a block into a new one of nSize bytes. A longer source is cut off; after a shorter one
// the rest stays zero, because GHND clears the memory. For example, 100 source bytes in a block of
// 150 leave 50 zero bytes at the end. The result is empty when either block cannot be locked.
CGlobalBlock CopyOf(HGLOBAL hSource, size_t nSize)
{
    CGlobalBlock copy(GlobalAlloc(GHND, nSize));
    const void* pSource = GlobalLock(hSource);
    void* pTarget = GlobalLock(copy.Get());
    if (!pSource || !pTarget)
        return {};
    std::memcpy(pTarget, pSource, std::min(nSize, GlobalSize(hSource)));
    return copy;
}
} // namespace

CString PrinterProfileFileName(int nKind)
{
    switch (nKind)
    {
    case kPrinterKindLists:
        return "list.prs";
    case kPrinterKindLayout:
        return "zv.prs";
    default:
        return "graf.prs";
    }
}

CPrinterSettings::CPrinterSettings(int nKind) : m_strName(NextName()), m_nKind(nKind)
{
    // The orientation set in here depends on m_nKind, which the initializer list has already
    // filled.
    SetDefaultPrinter();
}

CPrinterSettings::CPrinterSettings(const CPrinterSettings& other) : CRefObject(other)
{
    CopyFields(other);
}

CPrinterSettings& CPrinterSettings::operator=(const CPrinterSettings& other)
{
    // Assigning a profile to itself would rebuild its device mode from the driver and lose the
    // settings it holds.
    if (this != &other)
        CopyFields(other);
    return *this;
}

void CPrinterSettings::CopyFields(const CPrinterSettings& other)
{
    m_strName = other.m_strName;
    m_rcSecond = other.m_rcSecond;
    m_rcMargins = other.m_rcMargins;
    m_nPenPlotter = other.m_nPenPlotter;
    m_nBlackOnly = other.m_nBlackOnly;
    m_nKind = other.m_nKind;
    m_nActive = other.m_nActive;
    m_nFurther = other.m_nFurther;
    CString device, driver, port;
    // The copy opens the printer itself instead of sharing blocks. If the other has no printer, or
    // it cannot be opened now, the copy has the fields but no printer.
    if (!other.GetDevNames(device, driver, port) || !SetPrinter(device, driver, port))
    {
        m_devNames.Reset();
        m_devMode.Reset();
        return;
    }
    // SetPrinter has just filled the block with the driver's settings. The other's settings
    // replace them only at equal size; otherwise the copy keeps the driver's.
    if (GlobalSize(other.m_devMode.Get()) == GlobalSize(m_devMode.Get()))
        std::memcpy(GlobalLock(m_devMode.Get()), GlobalLock(other.m_devMode.Get()), GlobalSize(m_devMode.Get()));
}

CString CPrinterSettings::GetDeviceName() const
{
    CString device, driver, port;
    GetDevNames(device, driver, port);
    return device;
}

BOOL CPrinterSettings::GetDevNames(CString& rDevice, CString& rDriver, CString& rPort) const
{
    PrinterName printer;
    if (!m_devNames || !PrinterReadDevNames(m_devNames.Get(), printer))
        return FALSE;
    rDevice = printer.device;
    rDriver = printer.driver;
    rPort = printer.port;
    return TRUE;
}

int CPrinterSettings::GetDevModeSize() const
{
    if (!m_devNames)
        return -1;
    // The driver is asked on each call, so the answer can differ from the size of the block held
    // in m_devMode.
    return DevModeSize(OpenedPrinter(GetDeviceName()));
}

BOOL CPrinterSettings::CopyHandles(HGLOBAL& rDevNames, HGLOBAL& rDevMode) const
{
    const int nDevMode = GetDevModeSize();
    if (!HasPrinter() || nDevMode <= 0)
        return FALSE;
    CGlobalBlock names = CopyOf(m_devNames.Get(), GlobalSize(m_devNames.Get()));
    // The copy has the size the driver asks for now, not that of the held block.
    CGlobalBlock mode = CopyOf(m_devMode.Get(), static_cast<size_t>(nDevMode));
    if (!names || !mode)
        return FALSE;
    // Ownership passes to the caller only once both copies exist, so a failure leaves the two
    // output handles untouched.
    rDevNames = names.Release();
    rDevMode = mode.Release();
    return TRUE;
}

// Replaces whatever printer was set before, even when the new one fails: the old blocks are
// dropped first. The printer is opened once, for both the size query and the settings.
BOOL CPrinterSettings::SetPrinter(const CString& device, const CString& driver, const CString& port)
{
    m_devNames.Reset(PrinterMakeDevNames({device, driver, port}, false));
    m_devMode.Reset();
    const OpenedPrinter printer(device);
    const int nSize = DevModeSize(printer);
    if (nSize > 0)
    {
        m_devMode.Reset(GlobalAlloc(GHND, static_cast<size_t>(nSize)));
        auto* pMode = static_cast<LPDEVMODE>(GlobalLock(m_devMode.Get()));
        // DM_OUT_BUFFER alone makes the driver write its current settings into the block, which
        // was allocated with the size it asked for.
        if (!pMode || DocumentProperties(nullptr, printer.Get(), nullptr, pMode, nullptr, DM_OUT_BUFFER) != IDOK)
            m_devMode.Reset();
    }
    else
        NoteMissingPrinter(device);
    // Keeps the pair whole: one block without the other would name a printer without settings, or
    // the reverse.
    if (!m_devNames || !m_devMode)
    {
        m_devNames.Reset();
        m_devMode.Reset();
    }
    return HasPrinter();
}

BOOL CPrinterSettings::SetDefaultPrinter()
{
    const PrinterName printer = PrinterDefault();
    if (!SetPrinter(printer.device, printer.driver, printer.port))
        return FALSE;
    auto* pMode = static_cast<LPDEVMODE>(GlobalLock(m_devMode.Get()));
    // The driver's block must reach to the end of DEVMODE before a member of it is written.
    if (pMode && GlobalSize(m_devMode.Get()) >= sizeof(DEVMODE))
        pMode->dmOrientation = m_nKind == kPrinterKindLists ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    return TRUE;
}

HDC CPrinterSettings::CreatePrinterDC() const
{
    CString device, driver, port;
    if (!HasPrinter() || !GetDevNames(device, driver, port))
        return nullptr;
    // With a null device mode CreateDC uses the driver's own defaults.
    const void* pMode = GlobalSize(m_devMode.Get()) >= sizeof(DEVMODE) ? GlobalLock(m_devMode.Get()) : nullptr;
    return ::CreateDC(driver, device, port, pMode);
}

BOOL CPrinterSettings::PageSetup()
{
    PAGESETUPDLG setup;
    if (!CopyHandles(setup.hDevNames, setup.hDevMode))
        return FALSE;
    // The dialog's blocks are freed whatever happens.
    CGlobalBlock names(setup.hDevNames);
    CGlobalBlock mode(setup.hDevMode);
    setup.rtMargin = m_rcMargins;
    // The unit flag matches the unit of m_rcMargins, so the rectangle goes in and out of the
    // dialog without conversion.
    setup.Flags = PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS | PSD_NOWARNING;
    const BOOL bConfirmed = PageSetupDlg(&setup);
    // The dialog may free the blocks it was given and put new handles into setup. The guards
    // therefore let go of the old handles without freeing them and take over whatever setup holds
    // now, also after Cancel.
    names.Release();
    mode.Release();
    names.Reset(setup.hDevNames);
    mode.Reset(setup.hDevMode);
    if (!bConfirmed)
        return FALSE;
    m_rcMargins = setup.rtMargin;
    PrinterName chosen;
    if (!PrinterReadDevNames(names.Get(), chosen) || !SetPrinter(chosen.device, chosen.driver, chosen.port))
        return FALSE;
    auto* pChosenMode = static_cast<LPDEVMODE>(GlobalLock(mode.Get()));
    // The chosen printer is already set at this point; without a full device mode from the dialog
    // it keeps the driver's settings.
    if (!pChosenMode || GlobalSize(mode.Get()) < sizeof(DEVMODE))
        return TRUE;
    const OpenedPrinter printer(chosen.device);
    if (!printer.Get())
        return FALSE;
    // The driver takes over only the members that dmFields marks.
    pChosenMode->dmFields |= DM_ORIENTATION | DM_PAPERSIZE | DM_DEFAULTSOURCE;
    // The driver merges the chosen settings into its own and writes the result to m_devMode.
    // SetPrinter sized that block for this printer, so the output fits.
    return DocumentProperties(nullptr, printer.Get(), nullptr,
                              static_cast<LPDEVMODE>(GlobalLock(m_devMode.Get())), pChosenMode,
                              DM_IN_BUFFER | DM_OUT_BUFFER) == IDOK;
}

void CPrinterSettings::ApplyStoredDevMode(const std::vector<BYTE>& devMode)
{
    // A device mode's layout belongs to its driver, so stored bytes are used only if their length
    // equals both the driver's present size and the block's. Otherwise the settings from
    // SetPrinter stay.
    if (!devMode.empty() && static_cast<int>(devMode.size()) == GetDevModeSize() &&
        GlobalSize(m_devMode.Get()) == devMode.size())
        std::memcpy(GlobalLock(m_devMode.Get()), devMode.data(), devMode.size());
}

void CPrinterSettings::Load(CFile& file, int& rCount)
{
    // Set before reading, so the caller has a count even when the record raises an exception.
    rCount = 1;
    PrinterProfileRecord record;
    try
    {
        ReadPrinterProfileRecord(file, record);
    }
    catch (CArchiveException*)
    {
        // What the damaged record held before the damage stays; the printer is the default.
        if (record.hasName)
            m_strName = record.name;
        m_devNames.Reset();
        m_devMode.Reset();
        SetDefaultPrinter();
        // Passes on the same exception object, so it is not deleted here.
        throw;
    }
    m_nFurther = record.further;
    // For versions 1 and 2 the profile keeps its own m_nActive.
    if (record.version >= 3)
        m_nActive = record.active;
    if (record.hasName)
    {
        rCount = record.count;
        m_strName = record.name;
    }
    m_rcSecond = record.second;
    m_rcMargins = record.margins;
    m_nPenPlotter = record.penPlotter;
    m_nBlackOnly = record.blackOnly;
    // The stored device mode belongs to the stored printer, so it is not applied when the default
    // printer steps in.
    if (SetPrinter(record.device, record.driver, record.port))
        ApplyStoredDevMode(record.devMode);
    else
        SetDefaultPrinter();
}

BOOL CPrinterSettings::Save(CFile& file, int nCount) const
{
    PrinterProfileRecord record;
    if (!HasPrinter() || !GetDevNames(record.device, record.driver, record.port))
        return FALSE;
    record.further = m_nFurther;
    record.active = m_nActive;
    record.count = nCount;
    record.name = m_strName;
    const auto* pMode = static_cast<const BYTE*>(GlobalLock(m_devMode.Get()));
    // The whole block is stored, because ApplyStoredDevMode later compares its length with the
    // driver's size.
    record.devMode.assign(pMode, pMode + GlobalSize(m_devMode.Get()));
    record.second = m_rcSecond;
    record.margins = m_rcMargins;
    record.penPlotter = m_nPenPlotter;
    record.blackOnly = m_nBlackOnly;
    WritePrinterProfileRecord(file, record);
    return TRUE;
}

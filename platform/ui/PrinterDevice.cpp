/*
 * Lists the printers, builds and reads the movable memory blocks that describe a printer and its
 * settings, and answers the printer handle calls. Queue names come from running lpstat, and the
 * file printer is added after them. Lookups go through that list, so a default queue or a name
 * given to OpenPrinter counts only if it is in it. Handles are pointers kept in one shared set
 * from OpenPrinter until ClosePrinter.
 */
#include "platform/ui/PrinterDevice.h"

#include "platform/base/MessageBox.h" // IDOK
#include "platform/base/Process.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>

namespace
{
constexpr short kDefaultResolution = 300;

// The output lines of the print service's status program; none when it is not installed (the
// machine then has no print service).
std::vector<CString> PrintServiceLines(const char* option)
{
    CString output;
    AfxReadProgramOutput({"lpstat", option}, output);
    std::vector<CString> lines;
    int nStart = 0;
    while (nStart < output.GetLength())
    {
        // The last line may lack a newline and then runs to the end of the output. Blank lines are
        // dropped: "a\n\nb" gives "a" and "b".
        int nEnd = output.Find('\n', nStart);
        if (nEnd < 0)
            nEnd = output.GetLength();
        CString line = output.Mid(nStart, nEnd - nStart);
        line.Trim();
        if (!line.IsEmpty())
            lines.push_back(line);
        nStart = nEnd + 1;
    }
    return lines;
}

PrinterName QueuePrinter(const CString& queue)
{
    // The fields are in the order device, driver, port; a queue's name serves as both device and
    // port.
    return {queue, "CUPS", queue};
}

PrinterName FilePrinter()
{
    return {kPrintToFileDevice, kPrintToFileDriver, kPrintToFilePort};
}

// The printers opened by OpenPrinter, so that a stale or foreign handle is refused.
std::set<PrinterName*>& OpenPrinters()
{
    static std::set<PrinterName*> printers;
    return printers;
}

PrinterName* OpenedPrinter(HANDLE hPrinter)
{
    // The handle is only compared with the set's entries, never dereferenced, until it is known to
    // be one of them.
    auto* pPrinter = static_cast<PrinterName*>(hPrinter);
    return OpenPrinters().count(pPrinter) ? pPrinter : nullptr;
}

// Takes over the fields that the input marks as set.
void MergeDevMode(DEVMODE& mode, const DEVMODE& input)
{
    // Pairs each flag with its member, so one loop can copy them all. The members listed are all
    // short; a field of another type would not fit this table.
    const struct
    {
        DWORD field;
        short DEVMODE::*member;
    } fields[] = {{DM_ORIENTATION, &DEVMODE::dmOrientation},
                  {DM_PAPERSIZE, &DEVMODE::dmPaperSize},
                  {DM_PAPERLENGTH, &DEVMODE::dmPaperLength},
                  {DM_PAPERWIDTH, &DEVMODE::dmPaperWidth},
                  {DM_SCALE, &DEVMODE::dmScale},
                  {DM_COPIES, &DEVMODE::dmCopies},
                  {DM_DEFAULTSOURCE, &DEVMODE::dmDefaultSource},
                  {DM_PRINTQUALITY, &DEVMODE::dmPrintQuality},
                  {DM_COLOR, &DEVMODE::dmColor},
                  {DM_YRESOLUTION, &DEVMODE::dmYResolution}};
    for (const auto& entry : fields)
        if (input.dmFields & entry.field)
        {
            mode.*entry.member = input.*entry.member;
            mode.dmFields |= entry.field;
        }
}

void CopyName(BYTE* pTarget, size_t nSize, const CString& name)
{
    // At most nSize - 1 bytes are copied over the zeroed field, so the name always ends with a
    // zero. In a field of 32 bytes a longer name is cut to 31.
    std::memset(pTarget, 0, nSize);
    std::memcpy(pTarget, name.GetString(), std::min(nSize - 1, static_cast<size_t>(name.GetLength())));
}
} // namespace

std::vector<PrinterName> PrinterList()
{
    std::vector<PrinterName> printers;
    for (const CString& queue : PrintServiceLines("-e"))
        printers.push_back(QueuePrinter(queue));
    // Added unconditionally, so the list is never empty.
    printers.push_back(FilePrinter());
    return printers;
}

PrinterName PrinterDefault()
{
    // "system default destination: NAME", or "no system default destination".
    for (const CString& line : PrintServiceLines("-d"))
    {
        const int colon = line.Find(':');
        if (colon < 0)
            continue;
        // For "system default destination: office" this leaves "office". A name that is not in the
        // list is passed over, which can end in the file printer.
        CString device = line.Mid(colon + 1);
        device.Trim();
        PrinterName printer;
        if (PrinterFind(device, printer))
            return printer;
    }
    return FilePrinter();
}

bool PrinterFind(const CString& device, PrinterName& printer)
{
    if (device.IsEmpty())
        return false;
    // The list is built afresh on each call, which runs lpstat again. The match is exact, and
    // printer stays untouched when nothing matches.
    for (const PrinterName& candidate : PrinterList())
        if (candidate.device == device)
        {
            printer = candidate;
            return true;
        }
    return false;
}

bool PrinterWritesFile(const CString& device)
{
    return device == kPrintToFileDevice;
}

DEVMODE PrinterDefaultDevMode(const CString& device)
{
    DEVMODE mode{};
    CopyName(mode.dmDeviceName, sizeof(mode.dmDeviceName), device);
    mode.dmSpecVersion = 0x0401;
    mode.dmSize = sizeof(DEVMODE);
    // Length and width are not marked here, so PrinterPaperSize uses a custom size only once an
    // input has marked both.
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY | DM_YRESOLUTION | DM_COLOR;
    mode.dmOrientation = DMORIENT_PORTRAIT;
    mode.dmPaperSize = DMPAPER_A4;
    mode.dmScale = 100;
    mode.dmCopies = 1;
    mode.dmPrintQuality = kDefaultResolution;
    mode.dmYResolution = kDefaultResolution;
    mode.dmColor = DMCOLOR_COLOR;
    CopyName(mode.dmFormName, sizeof(mode.dmFormName), "A4");
    return mode;
}

HGLOBAL PrinterMakeDevNames(const PrinterName& printer, bool bDefault)
{
    const CString* names[] = {&printer.driver, &printer.device, &printer.port};
    // Header plus three names with their zeros. For driver "CUPS" and a queue "office" that is 8 +
    // 5 + 7 + 7 = 27 bytes, with the names at offsets 8, 13 and 20.
    size_t nSize = sizeof(DEVNAMES);
    for (const CString* pName : names)
        nSize += static_cast<size_t>(pName->GetLength()) + 1;
    // GHND zero-fills the block, so the copies below can leave out the terminators.
    HGLOBAL hBlock = GlobalAlloc(GHND, nSize);
    auto* pBytes = static_cast<char*>(GlobalLock(hBlock));
    if (!pBytes)
        return nullptr;
    // Must keep the same order as names above, since the loop pairs the two arrays by index.
    WORD* offsets[] = {&reinterpret_cast<DEVNAMES*>(pBytes)->wDriverOffset,
                       &reinterpret_cast<DEVNAMES*>(pBytes)->wDeviceOffset,
                       &reinterpret_cast<DEVNAMES*>(pBytes)->wOutputOffset};
    size_t offset = sizeof(DEVNAMES);
    for (int i = 0; i < 3; ++i)
    {
        *offsets[i] = static_cast<WORD>(offset);
        std::memcpy(pBytes + offset, names[i]->GetString(), static_cast<size_t>(names[i]->GetLength()));
        offset += static_cast<size_t>(names[i]->GetLength()) + 1;
    }
    reinterpret_cast<DEVNAMES*>(pBytes)->wDefault = bDefault ? DN_DEFAULTPRN : 0;
    GlobalUnlock(hBlock);
    return hBlock;
}

HGLOBAL PrinterMakeDevMode(const DEVMODE& devMode)
{
    HGLOBAL hBlock = GlobalAlloc(GHND, sizeof(DEVMODE));
    void* pBytes = GlobalLock(hBlock);
    if (!pBytes)
        return nullptr;
    std::memcpy(pBytes, &devMode, sizeof(DEVMODE));
    GlobalUnlock(hBlock);
    return hBlock;
}

// The names are filled in one at a time, so after a false result printer may hold some of them and
// should not be used.
bool PrinterReadDevNames(HGLOBAL hDevNames, PrinterName& printer)
{
    const size_t nSize = GlobalSize(hDevNames);
    const auto* pBytes = static_cast<const char*>(GlobalLock(hDevNames));
    if (!pBytes)
        return false;
    bool bValid = nSize >= sizeof(DEVNAMES);
    const auto* pNames = reinterpret_cast<const DEVNAMES*>(pBytes);
    // Each name must start inside the block and end there with its zero.
    auto read = [&](WORD offset, CString& name)
    {
        // An offset into the header or past the end is refused, and after one bad name the
        // remaining ones are not read.
        if (!bValid || offset < sizeof(DEVNAMES) || offset >= nSize)
        {
            bValid = false;
            return;
        }
        const void* pEnd = std::memchr(pBytes + offset, 0, nSize - offset);
        bValid = pEnd != nullptr;
        if (bValid)
            name = CString(pBytes + offset);
    };
    if (bValid)
    {
        read(pNames->wDriverOffset, printer.driver);
        read(pNames->wDeviceOffset, printer.device);
        read(pNames->wOutputOffset, printer.port);
    }
    GlobalUnlock(hDevNames);
    return bValid;
}

BOOL OpenPrinter(LPSTR pPrinterName, HANDLE* phPrinter, void*)
{
    PrinterName printer;
    if (!phPrinter || !pPrinterName || !PrinterFind(pPrinterName, printer))
        return FALSE;
    auto* pOpened = new PrinterName(printer);
    // The caller holds the handle until ClosePrinter, which takes it out of the set and frees the
    // copy.
    OpenPrinters().insert(pOpened);
    *phPrinter = pOpened;
    return TRUE;
}

BOOL ClosePrinter(HANDLE hPrinter)
{
    PrinterName* pPrinter = OpenedPrinter(hPrinter);
    if (!pPrinter)
        return FALSE;
    OpenPrinters().erase(pPrinter);
    delete pPrinter;
    return TRUE;
}

LONG DocumentProperties(HWND, HANDLE hPrinter, LPSTR, LPDEVMODE pDevModeOutput, LPDEVMODE pDevModeInput,
                        DWORD fMode)
{
    const PrinterName* pPrinter = OpenedPrinter(hPrinter);
    if (!pPrinter)
        return -1;
    if (fMode == 0)
        return static_cast<LONG>(sizeof(DEVMODE));
    if (!(fMode & DM_OUT_BUFFER))
        return IDOK;
    if (!pDevModeOutput)
        return -1;
    // Built in a local copy, so the input is fully read before the output is written and both may
    // be the same block.
    DEVMODE mode = PrinterDefaultDevMode(pPrinter->device);
    // The input must reach at least to dmFormName, because dmYResolution, the last field merged,
    // lies before it. A shorter one is ignored and the defaults go out.
    if ((fMode & DM_IN_BUFFER) && pDevModeInput && pDevModeInput->dmSize >= offsetof(DEVMODE, dmFormName))
        MergeDevMode(mode, *pDevModeInput);
    *pDevModeOutput = mode;
    return IDOK;
}

// A known paper code wins over the mode's own length and width, even when those are marked as set.
SIZE PrinterPaperSize(const DEVMODE& devMode)
{
    switch (devMode.dmPaperSize)
    {
    case DMPAPER_LETTER:
        return {2159, 2794};
    case DMPAPER_LEGAL:
        return {2159, 3556};
    case DMPAPER_A3:
        return {2970, 4200};
    case DMPAPER_A5:
        return {1480, 2100};
    case DMPAPER_A4:
        return {2100, 2970};
    default:
        break;
    }
    // Both dimensions must be marked and positive. With an unlisted code, width 1000 and length
    // 1500 give {1000, 1500}; if only one is marked, the result is A4.
    if ((devMode.dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH)) == (DM_PAPERLENGTH | DM_PAPERWIDTH) &&
        devMode.dmPaperWidth > 0 && devMode.dmPaperLength > 0)
        return {devMode.dmPaperWidth, devMode.dmPaperLength};
    return {2100, 2970};
}

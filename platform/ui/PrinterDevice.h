// Printers and their settings as the framework passes them: the device-mode block (paper,
// orientation, copies, resolution) and the device-names block (driver, device and output port).
// The printers are those of the system's print service plus one that always exists and writes
// the pages to a PDF file, so that printing works on machines without printers.
#pragma once

#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/GlobalMemory.h"

#include <vector>

constexpr int CCHDEVICENAME = 32;
constexpr int CCHFORMNAME = 32;

// Fields of a device mode that hold a value.
constexpr DWORD DM_ORIENTATION = 0x00000001;
constexpr DWORD DM_PAPERSIZE = 0x00000002;
constexpr DWORD DM_PAPERLENGTH = 0x00000004;
constexpr DWORD DM_PAPERWIDTH = 0x00000008;
constexpr DWORD DM_SCALE = 0x00000010;
constexpr DWORD DM_COPIES = 0x00000100;
constexpr DWORD DM_DEFAULTSOURCE = 0x00000200;
constexpr DWORD DM_PRINTQUALITY = 0x00000400;
constexpr DWORD DM_COLOR = 0x00000800;
constexpr DWORD DM_YRESOLUTION = 0x00002000;

constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;
constexpr short DMPAPER_LETTER = 1;
constexpr short DMPAPER_LEGAL = 5;
constexpr short DMPAPER_A3 = 8;
constexpr short DMPAPER_A4 = 9;
constexpr short DMPAPER_A5 = 11;
constexpr short DMCOLOR_MONOCHROME = 1;
constexpr short DMCOLOR_COLOR = 2;

#pragma pack(push, 2)
struct DEVMODEA
{
    BYTE dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    short dmOrientation;
    short dmPaperSize;
    short dmPaperLength; // tenths of a millimetre, for a paper size of its own
    short dmPaperWidth;
    short dmScale;
    short dmCopies;
    short dmDefaultSource;
    short dmPrintQuality; // dots per inch across
    short dmColor;
    short dmDuplex;
    short dmYResolution; // dots per inch down
    short dmTTOption;
    short dmCollate;
    BYTE dmFormName[CCHFORMNAME];
    WORD dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFlags;
    DWORD dmDisplayFrequency;
};
#pragma pack(pop)
using DEVMODE = DEVMODEA;
using LPDEVMODE = DEVMODE*;

// Offsets, in characters from the block's start, of the three zero-ended names.
struct DEVNAMES
{
    WORD wDriverOffset;
    WORD wDeviceOffset;
    WORD wOutputOffset;
    WORD wDefault;
};
using LPDEVNAMES = DEVNAMES*;
constexpr WORD DN_DEFAULTPRN = 0x0001;

// The printer that writes PDF files; its output port asks for a file name when printing.
constexpr const char* kPrintToFileDevice = "Print to File";
constexpr const char* kPrintToFileDriver = "PDF";
constexpr const char* kPrintToFilePort = "FILE:";

struct PrinterName
{
    CString device;
    CString driver;
    CString port;
};

// The printers that can be chosen: the system's print queues, then the file printer.
std::vector<PrinterName> PrinterList();
// The system's default queue, or the file printer when the system has none.
PrinterName PrinterDefault();
// The printer of that device name; false when there is none.
bool PrinterFind(const CString& device, PrinterName& printer);
bool PrinterWritesFile(const CString& device);

// A device mode with the printer's current settings: A4 portrait, one copy, 300 dots per inch.
DEVMODE PrinterDefaultDevMode(const CString& device);
// New movable blocks for a printer and a device mode; null when memory runs out.
HGLOBAL PrinterMakeDevNames(const PrinterName& printer, bool bDefault);
HGLOBAL PrinterMakeDevMode(const DEVMODE& devMode);
// The names of a device-names block; false for a block that is none or damaged.
bool PrinterReadDevNames(HGLOBAL hDevNames, PrinterName& printer);

// The printer's own calls. OpenPrinter gives a handle for a device name of the list;
// DocumentProperties answers the size of the printer's device mode (mode 0) or, with
// DM_OUT_BUFFER, writes its current settings with the fields that an input mode marks as set
// (DM_IN_BUFFER) taken over, answering IDOK; a negative answer for a handle that is none.
constexpr DWORD DM_OUT_BUFFER = 2;
constexpr DWORD DM_IN_PROMPT = 4;
constexpr DWORD DM_IN_BUFFER = 8;
BOOL OpenPrinter(LPSTR pPrinterName, HANDLE* phPrinter, void* pDefault);
BOOL ClosePrinter(HANDLE hPrinter);
LONG DocumentProperties(HWND hWnd, HANDLE hPrinter, LPSTR pDeviceName, LPDEVMODE pDevModeOutput,
                        LPDEVMODE pDevModeInput, DWORD fMode);

// A page's size in tenths of a millimetre (portrait; the orientation swaps it), from the paper
// size or, without a known one, from the mode's own length and width; A4 for anything else.
SIZE PrinterPaperSize(const DEVMODE& devMode);

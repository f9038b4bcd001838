// CPrinterSettings: a printer profile, a named choice of printer with the driver's settings, the
// page margins and two printing options. The profile is the one owner of its device-names and
// device-mode blocks; whoever needs them beyond a call (a print dialog, a printout) takes copies.
#pragma once

#include "core/RefObjectArray.h"
#include "dialogs/printer/PrinterProfileRecord.h"
#include "platform/base/Rect.h"
#include "platform/ui/GlobalMemory.h"

#include <array>

class CFile;
using HDC = struct HDC__*;

// Kinds of printout, each with its own list of profiles.
constexpr int kPrinterKindLists = 0;
constexpr int kPrinterKindGraphics = 1;
constexpr int kPrinterKindLayout = 2;

class CPrinterSettings : public CRefObject
{
public:
    // A profile of the kind for the default printer, named "Printer_" and the next number.
    explicit CPrinterSettings(int nKind);
    // A copy takes the other's names and fields and rebuilds its blocks for the other's printer.
    CPrinterSettings(const CPrinterSettings& other);
    CPrinterSettings& operator=(const CPrinterSettings& other);
    ~CPrinterSettings() override = default;

    const CString& GetName() const { return m_strName; }
    // The printer's name; empty without a printer.
    CString GetDeviceName() const;
    BOOL GetDevNames(CString& rDevice, CString& rDriver, CString& rPort) const;
    // The size of the printer's device mode; -1 without a printer or when it cannot be opened.
    int GetDevModeSize() const;
    BOOL HasPrinter() const { return m_devNames && m_devMode; }
    // The blocks themselves, for reading during a call; the profile keeps them.
    HGLOBAL GetDevNamesBlock() const { return m_devNames.Get(); }
    HGLOBAL GetDevModeBlock() const { return m_devMode.Get(); }
    // New blocks with copies of the profile's, which the caller owns; false without a printer or
    // when memory runs out (nothing is handed out then).
    BOOL CopyHandles(HGLOBAL& rDevNames, HGLOBAL& rDevMode) const;

    // Rebuilds both blocks for the printer with its current settings; false (and no printer) when
    // the printer cannot be opened.
    BOOL SetPrinter(const CString& device, const CString& driver, const CString& port);
    // The system's default printer, portrait for lists and landscape for sheets.
    BOOL SetDefaultPrinter();
    // A printer context for the profile's printer and settings, which the caller deletes with
    // DeleteDC; null without a printer.
    HDC CreatePrinterDC() const;
    // The page set-up dialog on copies of the blocks; true when the user confirmed and the
    // printer could be opened with the choice.
    BOOL PageSetup();

    // Reads one record of a profile file into the profile, answering the file's count of records.
    // A damaged record raises CArchiveException after the profile fell back to the default
    // printer; the fields read before the damage stay.
    void Load(CFile& file, int& rCount);
    // Writes the profile as one record with the given count of records; false, with nothing
    // written, for a profile without a printer.
    BOOL Save(CFile& file, int nCount) const;

    CString m_strName;
    CRect m_rcSecond{0, 0, 0, 0};
    // In hundredths of a millimetre.
    CRect m_rcMargins{100, 100, 100, 100};
    int m_nPenPlotter = 0;
    int m_nBlackOnly = 0;
    int m_nKind = kPrinterKindGraphics;
    int m_nActive = 0;
    std::array<int, 3> m_nFurther{0, 0, 0};

private:
    void CopyFields(const CPrinterSettings& other);
    // Takes over the stored device mode when it has the driver's size.
    void ApplyStoredDevMode(const std::vector<BYTE>& devMode);

    CGlobalBlock m_devNames;
    CGlobalBlock m_devMode;
};
DECLARE_RUNTIME_CLASS_OF_AS(CPrinterSettings, RUNTIME_CLASS(CRefObject))

// A list of profiles of one kind, index base 0.
using CPrinterProfileList = CRefObjectArray<CPrinterSettings>;

// The name of the profile file of the kind: "list.prs" for lists, "zv.prs" for the layout sheet,
// "graf.prs" for every other kind.
CString PrinterProfileFileName(int nKind);

// The main frame's printer profiles: one list per kind of printout (lists, graphic sheets, the
// layout sheet), each kept in its file in the settings folder, with one current profile per kind,
// and the printable page that the sheets lay out on.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "dialogs/printer/PrinterSettings.h"

#include <array>

// The page of the layout sheet's insert, which replaces the printer's page while it is placed.
struct PageInsert
{
    bool bActive = false;
    double dWidth = 0.0; // metres
    double dHeight = 0.0;
    bool bRotated = false;
};

struct PageSize
{
    double dWidth = 0.0; // metres
    double dHeight = 0.0;
};

// Margins in metres.
struct PageMargins
{
    double dLeft = 0.0;
    double dRight = 0.0;
    double dTop = 0.0;
    double dBottom = 0.0;
};

// The page when no printer context can be had: A4 portrait for lists, A3 landscape otherwise.
PageSize FallbackPageSize(int nKind);
// The printable page of a printer page of the given millimetres less the margins, or the insert
// while one is placed; lists keep the proportion 1 : √2 inside it.
PageSize PrintablePageSize(int nKind, double dDeviceWidthMm, double dDeviceHeightMm, const PageMargins& margins,
                           const PageInsert& insert);

class CPrinterProfiles
{
public:
    static constexpr int kKinds = 3;

    // strFolder: the settings folder with its trailing separator.
    explicit CPrinterProfiles(CString strFolder);

    // Reads the three lists anew from their files; a missing or damaged file leaves a kind with
    // what could be read, at least its default profile.
    void Load();
    // Writes the kind's list in place of its file in one step, each record with the number of
    // records written; the old file stays whole when writing fails. False then.
    BOOL Save(int nKind) const;
    // Each list's first active profile becomes current; later ones lose the flag; a list without
    // one makes its first profile active.
    void SelectCurrent();
    // Makes the profile at the index (0-based) the active one of the kind.
    void SetActive(int nKind, int nIndex);

    // The list and current profile of kind 0 or 2, and of kind 1 for every other value.
    CPrinterProfileList& GetList(int nKind);
    const CPrinterProfileList& GetList(int nKind) const;
    CPrinterSettings* GetCurrent(int nKind) const;
    CString GetFileName(int nKind) const;

    // The current profile's margins; zero while an insert is placed.
    PageMargins GetMargins(int nKind, const PageInsert& insert) const;
    // The printable page of the current profile's printer, or the fallback without one.
    PageSize GetPageSize(int nKind, const PageInsert& insert) const;

private:
    static int Index(int nKind);
    void LoadKind(int nKind);

    CString m_strFolder;
    std::array<CPrinterProfileList, kKinds> m_lists{CPrinterProfileList(0), CPrinterProfileList(0),
                                                    CPrinterProfileList(0)};
    std::array<CRefPointer<CPrinterSettings>, kKinds> m_current;
};

// CQvDrucker: the timber-list program's printer profiles, the list printers' file "list.prs" of the
// settings folder, which the main program keeps its list printers in too. Each profile carries
// three choice flags, one per printer the program prints with: the timber list's (also the
// combinations' outline), the floor battens' and the saw mills'. Exactly one profile is chosen
// for each after every change: the first whose flag is set, else the first profile.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/printer/PrinterSettings.h"
#include "sprache/common/ids/TimberListIds.h"

#include <array>

class CQvDrucker
{
public:
    // The printers, as indexes of the profiles' choice flags.
    enum Wahl
    {
        kHolzliste = 0,
        kLagerholz = 1,
        kSaegewerk = 2
    };
    // The commands that choose a kind's printer among the first ten profiles: the command of the
    // first profile, the others following it.
    static constexpr UINT kErsterBefehl[] = {ID_QV_TIMBER_LIST_PRINTER, ID_QV_FLOOR_BATTEN_PRINTER,
                                             ID_QV_SAW_MILL_PRINTER};
    static constexpr int kBefehleJeWahl = 10;

    // The profiles of the file (at least the default one), then the choice checked.
    void Lade(const CString& strPfad);
    // False when the file could not be written; it stays as it was then.
    BOOL Speichere(const CString& strPfad) const;
    // Copies of the profiles take the place of the profiles, then the choice is checked.
    void Uebernimm(const CPrinterProfileList& profile);

    // Each kind's printer is the first profile whose flag is set, whose flag later profiles lose;
    // a kind without one gets the first profile, flagged.
    void Pruefe();
    // The profile at the index becomes the kind's printer; an index beyond the profiles changes
    // nothing.
    void Waehle(int nWahl, int nIndex);
    // A command of the three ranges chooses its printer; false for any other command.
    bool WaehleBefehl(UINT nBefehl);

    // The printer of a print kind: 1 the timber list and 4 the combinations' outline, 2 the floor
    // battens, 3 the saw mills; null for any other kind.
    CPrinterSettings* GetDrucker(int nDruckArt) const;
    const CPrinterProfileList& GetProfile() const { return m_Profile; }

private:
    CPrinterProfileList m_Profile{0};
    std::array<CRefPointer<CPrinterSettings>, 3> m_Gewaehlt;
};

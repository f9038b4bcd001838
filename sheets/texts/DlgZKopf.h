// CDlgZKopf: "Define construction drawing head" (dialog 443), the tool dialog beside a sheet while
// the user edits its title block. Its picture buttons append rows (asking "Append row(s)" for their
// height and number) and delete the current cell's row through the sheet's title-block commands;
// joining and splitting cells has no command yet, so those two buttons stay disabled. A mouse
// button over the dialog at a point where the block has a cell is left to the block.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "platform/ui/BitmapButton.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <array>

class CArbeitsBlatt;
class CZKopfZeichnung;

class CDlgZKopf : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_ZKOPF;
    // The buttons; each id is also the language string of its tip.
    static constexpr int kAnhaengen = IDS_ZKOPF_ZEILEN_ANHAENGEN;
    static constexpr int kLoeschen = IDS_ZKOPF_ZEILEN_LOESCHEN;
    static constexpr int kVerbinden = IDS_ZKOPF_FELDER_VERBINDEN;
    static constexpr int kTrennen = IDS_ZKOPF_VERBINDUNG_LOESEN;

    // For the sheet and the block it shows.
    CDlgZKopf(CArbeitsBlatt* pBlatt, CZKopfZeichnung* pKopf);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CArbeitsBlatt* m_pBlatt;
    CZKopfZeichnung* m_pKopf;
    std::array<CBitmapButton, 4> m_Knoepfe;
};

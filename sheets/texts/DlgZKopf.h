// CDlgZKopf: "Define construction drawing head" (dialog 443), the tool dialog beside a sheet while
// the user edits its title block. Its picture buttons append rows (asking "Append row(s)" for their
// height and number) and delete the current cell's row through the sheet's title-block commands;
// joining and splitting cells has no command yet, so those two buttons stay disabled. A mouse
// button over the dialog at a point where the block has a cell is left to the block.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "platform/ui/BitmapButton.h"

#include <array>

class CArbeitsBlatt;
class CZKopfZeichnung;

class CDlgZKopf : public CDlgTamrol
{
public:
    static constexpr UINT IDD = 443;
    // The buttons; each id is also the language string of its tip.
    static constexpr int kAnhaengen = 13257;
    static constexpr int kLoeschen = 13258;
    static constexpr int kVerbinden = 13259;
    static constexpr int kTrennen = 13260;
    // Their pictures.
    static constexpr UINT kBildAnhaengen = 5930;
    static constexpr UINT kBildLoeschen = 5931;
    static constexpr UINT kBildVerbinden = 5929;
    static constexpr UINT kBildTrennen = 444;
    // The pictures of the two disabled buttons.
    static constexpr UINT kBildVerbindenAus = 445;
    static constexpr UINT kBildTrennenAus = 446;
    // The sheet's title-block commands the buttons give: append rows, delete the current row.
    static constexpr UINT kZeilenAnhaengen = 20123;
    static constexpr UINT kZeileLoeschen = 20130;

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

// The two dialogs of the layout pages: "Partition Page" divides the active page into sections in
// fixed patterns or starts a rubber band for a free section; "Use in arrangement of construction
// drawings" is the small modeless dialog over a sheet opened for a layout insert, which takes the
// sheet's active areas over into the layout or goes back.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "platform/ui/BitmapButton.h"

#include <array>

class CArbeitsBlatt;

// A picture button of the take-over dialog: it hands every key to the sheet, so that the user can
// still turn and move the view while the dialog has the focus.
class CZVBildKnopf : public CBitmapButton
{
public:
    CArbeitsBlatt* m_pBlatt = nullptr;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CDlgZVTypWahl : public CDlgTamrol
{
public:
    explicit CDlgZVTypWahl(CWnd* pParent);
    // The picture buttons, each sized to its picture.
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::array<CBitmapButton, 6> m_Knoepfe;
};

class CDlgZVUebernahme : public CDlgTamrol
{
public:
    explicit CDlgZVUebernahme(CArbeitsBlatt* pBlatt);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Takes the sheet's active areas over into the layout, or not, and opens the layout again.
    static void Uebernehmen(CArbeitsBlatt& blatt);
    static void Zurueck();

private:
    void PostNcDestroy() override { delete this; }
    CArbeitsBlatt* m_pBlatt;
    std::array<CZVBildKnopf, 2> m_Knoepfe;
};

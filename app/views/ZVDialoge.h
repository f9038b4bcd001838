// The two dialogs of the layout pages: "Partition Page" divides the active page into sections in
// fixed patterns or starts a rubber band for a free section; "Use in arrangement of construction
// drawings" is the small modeless dialog over a sheet opened for a layout insert, which takes the
// sheet's active areas over into the layout or goes back.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"

class CArbeitsBlatt;

class CDlgZVTypWahl : public CDlgTamrol
{
public:
    static constexpr UINT kVorlage = 151;
    static constexpr UINT kFrei = 1836;
    explicit CDlgZVTypWahl(CWnd* pParent);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CDlgZVUebernahme : public CDlgTamrol
{
public:
    static constexpr UINT kVorlage = 217;
    static constexpr UINT kUebernehmen = 1835;
    static constexpr UINT kZurueck = 1836;
    explicit CDlgZVUebernahme(CArbeitsBlatt* pBlatt);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Takes the sheet's active areas over into the layout, or not, and opens the layout again.
    static void Uebernehmen(CArbeitsBlatt& blatt);
    static void Zurueck();

private:
    void PostNcDestroy() override { delete this; }
    CArbeitsBlatt* m_pBlatt;
};

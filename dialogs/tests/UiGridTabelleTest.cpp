/*
 * Drives a table window over a list of test elements and checks what it does on opening, closing,
 * deferred deletion and scrolling. The fixture builds the window, an owner that logs the calls it
 * gets, and a scratch profile file that keeps the window's position. Opening ends with an emptied
 * log, so the tests see just the calls they cause themselves. Deletion and scrolling take effect
 * through messages, so those tests pump before they look.
 */
#include "dialogs/grid/GridTabellenFenster.h"
#include "dialogs/tests/GridTestElements.h"

#include "platform/base/Profile.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
class UiGridTabelle : public UiTest
{
protected:
    CGridTabellenFenster* Oeffne(int nElemente)
    {
        auto* pFenster = new CGridTabellenFenster(4, m_Owner, m_Profile);
        EXPECT_TRUE(pFenster->Create(nullptr));
        pFenster->SetSpaltenAnzahl(2);
        pFenster->SetSpalte(0, CGridTabellenFenster::kEingabe, "Abstand", {}, 1);
        pFenster->SetSpalte(1, CGridTabellenFenster::kAuswahl, "Querschnitt", {"8/16", "10/20"}, 0);
        // Adds only the elements still lacking, numbered from 1, so a second opening in the same
        // test reuses the first ones.
        for (int n = static_cast<int>(m_Sparren.size()) + 1; n <= nElemente; ++n)
            m_Sparren.push_back(std::make_unique<GridTestElement>(n));
        // The table gets plain pointers; m_Sparren keeps the ownership.
        for (int n = 0; n < nElemente; ++n)
            pFenster->GetTabelle().Add(m_Sparren[static_cast<size_t>(n)].get());
        pFenster->Aktualisiere();
        // The grid's first current cell is reported on showing: not what the tests look at.
        AfxPumpMessages();
        m_Owner.m_Log.clear();
        return pFenster;
    }
    std::string Eintrag()
    {
        char text[64] = {};
        // The 4 in the key is the number Oeffne gives the window.
        GetPrivateProfileString("Gridtabelle", "TabNr4", "<missing>", text, sizeof text, m_Profile);
        return text;
    }

    ScratchFolder m_Folder;
    // Built from m_Folder, which must therefore be declared first.
    CString m_Profile = m_Folder / "TAMROL.INI";
    GridTestOwner m_Owner;
    std::vector<std::unique_ptr<GridTestElement>> m_Sparren;
};
} // namespace

TEST_F(UiGridTabelle, OpensWhereTheDefaultEntryPutsItAndKeepsItsEntryWhenNotMoved)
{
    CGridTabellenFenster* pFenster = Oeffne(4);
    CRect rect;
    pFenster->GetWindowRect(&rect);
    EXPECT_EQ(rect.left, 30);
    EXPECT_EQ(rect.top, 30);
    EXPECT_EQ(rect.Width(), 637);
    EXPECT_EQ(rect.Height(), 270);
    EXPECT_TRUE(SaveWindowPicture(pFenster, "ui-grid-tabelle.png"));
    pFenster->DestroyWindow();
    EXPECT_EQ(m_Owner.m_Log, std::vector<std::string>{"close"});
    const std::string gespeichert = Eintrag();
    // The entry reads left, right, top, bottom: 667 - 30 = 637 wide, 300 - 30 = 270 high.
    EXPECT_EQ(gespeichert, "30,667,30,300");

    Oeffne(4)->DestroyWindow();
    EXPECT_EQ(Eintrag(), gespeichert);
    EXPECT_EQ(m_Owner.m_Log, std::vector<std::string>{"close"});
}

TEST_F(UiGridTabelle, DeletedRowsAreToldWhenTheDeferredMessageArrives)
{
    CGridTabellenFenster* pFenster = Oeffne(4);
    pFenster->GetTabelle().GridZeilenGeloescht(3, 3);
    pFenster->PostMessage(WM_GRIDTABELLE_DELETE);
    // Posted, not sent: nothing may reach the owner before the pump.
    EXPECT_TRUE(m_Owner.m_Log.empty());
    EXPECT_TRUE(PumpUntil([this] { return m_Owner.m_Log.size() == 2; }));
    EXPECT_EQ(m_Owner.m_Log, (std::vector<std::string>{"delete 4", "delete 3"}));
    EXPECT_EQ(std::string(pFenster->GetTabelle().GetZellenText(2, 0)), "2");
    pFenster->DestroyWindow();
}

TEST_F(UiGridTabelle, ScrollRowIsShownFirstOnTheNextPaint)
{
    CGridTabellenFenster* pFenster = Oeffne(40);
    EXPECT_EQ(pFenster->GetErsteZeile(), 1);
    pFenster->SetScrollZeile(20);
    EXPECT_TRUE(PumpUntil([pFenster] { return pFenster->GetErsteZeile() == 20; }));
    AfxPumpMessages();
    EXPECT_TRUE(SaveWindowPicture(pFenster, "ui-grid-tabelle-scrolled.png"));
    pFenster->DestroyWindow();
}

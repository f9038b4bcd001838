// A sheet in its child frame of the running program: it opens fitting its page, zooms by the
// frame's commands, scrolls by the frame's bars and paints its grid and area frame into the window.
// With TAM_SCREENSHOTS naming a folder, the window's picture is written there as sheet-<step>.ppm.
#include "app/shell/BlattFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/TamrolAppTest.h"
#include "platform/gdi/tests/MemoryCanvas.h"
#include "platform/res/Styles.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowDC.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Sends menu commands to the main frame, scroll messages to the child frame and mouse or key
// messages to the sheet, then checks the sheet's zoom, centre, tool, angles and prompts. Painting
// is judged by copying the window's client area into memory and either counting the pixels that
// are not white or comparing two copies. The drawing and rotation tests first put an area on the
// sheet and make it active, because the later commands work on that state.
constexpr COLORREF kWeiss = RGB(255, 255, 255);

class UiSheetWindow : public TamrolShownSheetTest
{
protected:
    // The tools' prompts reach the main frame's status bar.
    CInstalledTamrolDialogFrame m_DialogFrame;
    // The sheet's window as it shows now, written out when asked for.
    std::vector<COLORREF> Bild(const char* schritt)
    {
        // Pending painting is done at once, so the copy below shows the state after the last
        // message.
        m_pBlatt->UpdateWindow();
        CRect client;
        m_pBlatt->GetClientRect(client);
        MemoryCanvas bild(client.Width(), client.Height(), RGB(1, 2, 3));
        CClientDC fenster(m_pBlatt);
        bild.dc.BitBlt(0, 0, client.Width(), client.Height(), &fenster, 0, 0, SRCCOPY);
        // Without the variable no file is written, and a file that cannot be opened is passed
        // over; the pixels are returned either way.
        if (const char* pOrdner = std::getenv("TAM_SCREENSHOTS"))
            if (FILE* pDatei =
                    std::fopen((std::string(pOrdner) + "/sheet-" + schritt + ".ppm").c_str(), "wb"))
            {
                // A binary PPM: a text header with width, height and the largest value, then three
                // bytes per pixel. The "wb" mode keeps those bytes from being changed as line
                // ends.
                std::fprintf(pDatei, "P6\n%d %d\n255\n", client.Width(), client.Height());
                for (const COLORREF farbe : bild.Pixels())
                {
                    const unsigned char rgb[] = {GetRValue(farbe), GetGValue(farbe), GetBValue(farbe)};
                    std::fwrite(rgb, 1, 3, pDatei);
                }
                std::fclose(pDatei);
            }
        return bild.Pixels();
    }
    // Counts the pixels that differ from the white page, so 0 means nothing was drawn.
    static size_t Gezeichnet(const std::vector<COLORREF>& bild)
    {
        return static_cast<size_t>(
            std::count_if(bild.begin(), bild.end(), [](COLORREF c) { return c != kWeiss; }));
    }
};
} // namespace

TEST_F(UiSheetWindow, ASheetOpensFittedZoomsScrollsAndPaintsItsGrid)
{
    const CPunkt2D seitenMitte(m_pBlatt->GetBlattBreite() / 2, m_pBlatt->GetBlattHoehe() / 2);
    EXPECT_EQ(m_pBlatt->GetZoom(), 1.0);
    // An area with grid lines and a frame over most of the page.
    auto pNeu =
        std::make_unique<CArbeitsBereich>(0, m_pBlatt, 0.02, 0.02, 0.3, 0.25, 0.0, 0.0, 0,
                                          CArbeitsBereich::BEREICH_ZOOM | CArbeitsBereich::BEREICH_RAHMEN);
    // The plain pointer is taken before the move hands ownership to the sheet; pNeu is empty
    // afterwards.
    CArbeitsBereich* pBereich = pNeu.get();
    ASSERT_EQ(m_pBlatt->SetBereich(0, std::move(pNeu)), 0);
    pBereich->SetAktiv(TRUE);
    pBereich->SetRasterModus(1);
    m_pFrame->SendMessage(WM_COMMAND, ID_BLATT_ZOOM_ALLES, 0);
    EXPECT_NEAR(m_pBlatt->GetMitte().x, seitenMitte.x, 1e-9);
    const size_t nGanz = Gezeichnet(Bild("fitted"));
    EXPECT_GT(nGanz, 1000u) << "grid and frame";

    m_pFrame->SendMessage(WM_COMMAND, ID_BLATT_ZOOM_GROESSER, 0);
    m_pFrame->SendMessage(WM_COMMAND, ID_BLATT_ZOOM_GROESSER, 0);
    // Two steps of 1.25 from the fitted zoom of 1.0: 1.25 * 1.25 = 1.5625.
    EXPECT_DOUBLE_EQ(m_pBlatt->GetZoom(), 1.5625);
    // Called for its painting and its picture file; the pixels are not needed here.
    Bild("zoomed");
    const double dVorher = m_pBlatt->GetMitte().x;
    // The scroll bars belong to the child frame, so the message goes there and not to the sheet.
    m_pChild->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), 0);
    EXPECT_GT(m_pBlatt->GetMitte().x, dVorher) << "the bar moved the centre to the right";
    EXPECT_GT(Gezeichnet(Bild("scrolled")), 0u);

    m_pFrame->SendMessage(WM_COMMAND, ID_BLATT_ZOOM_KLEINER, 0);
    // One step out divides by the same factor: 1.5625 / 1.25 = 1.25.
    EXPECT_DOUBLE_EQ(m_pBlatt->GetZoom(), 1.25);

    // Zooms into a frame that the mouse draws; the box follows it inverting.
    m_pFrame->SendMessage(WM_COMMAND, ID_BLATT_ZOOM_ALLES, 0);
    // Taken before the tool starts, so that the comparison during the drag shows what the box
    // alone changes.
    const std::vector<COLORREF> vorher = Bild("before-box");
    m_pFrame->SendMessage(WM_COMMAND, ID_BLATT_ZOOM_RAHMEN, 0);
    ASSERT_NE(m_pBlatt->GetTool(ID_BLATT_ZOOM_RAHMEN), nullptr);
    m_pBlatt->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 50));
    m_pBlatt->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(260, 190));
    // Compared while the button is still down, since releasing it ends the box and zooms.
    EXPECT_NE(Bild("box"), vorher) << "the box is shown";
    m_pBlatt->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(260, 190));
    // The box is 200 by 140 pixels, and the zoom starts from the fitted view again.
    EXPECT_GT(m_pBlatt->GetZoom(), 2.0);
    EXPECT_GT(Gezeichnet(Bild("box-zoomed")), 0u);
}

TEST_F(UiSheetWindow, TheZoomBoxPromptsInTheStatusBarWhileItRunsAndGivesTheFormerTextBack)
{
    CTamrolStatusBar& status = m_pFrame->GetStatusBar();
    // Read before any tool runs; both ways of ending the tool must bring back exactly this text.
    const CString vorher = status.GetPaneText(0);
    EXPECT_EQ(vorher, CString("Press F1 for help."));
    // Ended by the box the mouse drew, and by Escape.
    for (const bool bEscape : {false, true})
    {
        m_pFrame->SendMessage(WM_COMMAND, ID_BLATT_ZOOM_RAHMEN, 0);
        ASSERT_NE(m_pBlatt->GetTool(ID_BLATT_ZOOM_RAHMEN), nullptr);
        EXPECT_EQ(status.GetPaneText(0), CString("Zooms into selected frame"));
        m_pBlatt->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 50));
        m_pBlatt->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(260, 190));
        EXPECT_EQ(status.GetPaneText(0), CString("Zooms into selected frame")) << "the second corner";
        // The tool is left halfway in one round and completed in the other, from the same first
        // corner and mouse move.
        if (bEscape)
            m_pBlatt->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        else
            m_pBlatt->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(260, 190));
        // No tool may remain, as the next round starts the command afresh.
        EXPECT_EQ(m_pBlatt->GetAktuellesWerkzeug(), nullptr);
        EXPECT_EQ(status.GetPaneText(0), vorher) << (bEscape ? "after Escape" : "after the box");
    }
}

TEST_F(UiSheetWindow, TheResetRotationMenuTurnsTheActiveAreasView)
{
    CMenu* pMenu = m_pFrame->GetMenu();
    ASSERT_NE(pMenu, nullptr);
    CString text;
    // The text comes with its & mnemonic and, after the tab, the shortcut shown beside it.
    pMenu->GetMenuString(ID_ROTATION_SIDE, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString("&Side view\tS"));
    pMenu->GetMenuString(ID_ROTATION_SET_USER, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString("Set user defined view\tStrg B"));

    // The area is created with the flags for angles 1 and 3, the two that the side view is
    // expected to set.
    auto pNeu = std::make_unique<CArbeitsBereich>(
        0, m_pBlatt, 0.02, 0.02, 0.3, 0.25, 0.0, 0.0, 0,
        CArbeitsBereich::BEREICH_ZOOM | CArbeitsBereich::BEREICH_WINKEL1 | CArbeitsBereich::BEREICH_WINKEL3);
    CArbeitsBereich* pBereich = pNeu.get();
    ASSERT_EQ(m_pBlatt->SetBereich(0, std::move(pNeu)), 0);
    pBereich->SetAktiv(TRUE);
    // The rotation commands name no area, so the one under test has to be the active one first.
    ASSERT_EQ(m_pBlatt->GetAktiverBereich(), pBereich);
    m_pFrame->SendMessage(WM_COMMAND, ID_ROTATION_SIDE, 0);
    // Both angles become a quarter turn, pi / 2 in radians, compared with a small tolerance.
    EXPECT_NEAR(pBereich->GetAnsichtWinkel(1), 1.5707963267948966, 1e-12);
    EXPECT_NEAR(pBereich->GetAnsichtWinkel(3), 1.5707963267948966, 1e-12);
    m_pFrame->SendMessage(WM_COMMAND, ID_ROTATION_RESET, 0);
    // Zero is exactly representable, so the reset angle is compared without a tolerance.
    EXPECT_EQ(pBereich->GetAnsichtWinkel(1), 0.0);
}

// The sheet frame's scroll bars move the open sheet's view centre; the main frame keeps its
// minimum size.
#include "app/shell/BlattFrame.h"
#include "app/tests/TamrolAppTest.h"
#include "core/ScopedInstall.h"
#include "model/settings/AllgemeineEinstellungen.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "sheets/ArbeitsBlatt.h"

#include <gtest/gtest.h>

namespace
{
// Sets a child frame's scroll bars, sends it scroll codes and checks where the open sheet's centre
// lands. SetScrollCentre turns a centre, page length and range into whole bar units, and
// GetScrollCentre turns them back. OnScroll uses that pair to move the sheet, after which the bar
// has to agree with the view again. Positions are therefore compared within a few bar units, since
// a bar holds only integers. The remaining tests cover the main frame's minimum size and the
// setting that shows or hides the bars.
constexpr double kEinheit = 1.0 / CBlattFrame::kScrollEinheiten;

// The main frame of the program with a new project, whose 3D view is the open sheet, shown in a
// window large enough to scroll in.
class UiFrameScroll : public TamrolShownSheetTest
{
protected:
    SCROLLINFO Info(int nBar) const
    {
        // SIF_ALL asks for range, page, position and track position together. The result of the
        // call is not checked, but the zeroed members keep a failed read from yielding random
        // values.
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
        m_pChild->GetScrollInfo(nBar, &info);
        return info;
    }

    // The sheet zoomed in four times around the middle of its page, with the bars over
    // the page as a sheet sets them up.
    void Zoome()
    {
        // The view has to be set first, because the bars below take their centre and page length
        // from what is then visible.
        m_pBlatt->SetAnsichtZustand(CPunkt2D(m_pBlatt->GetBlattBreite() / 2, m_pBlatt->GetBlattHoehe() / 2),
                                    4.0, FALSE);
        const CPunkt2D fenster = Fenstermitte();
        const CPunkt2D sicht = Sichtbar();
        m_pChild->SetScrollCentre(SB_HORZ, fenster.x, sicht.x, 0.0, m_pBlatt->GetBlattBreite());
        m_pChild->SetScrollCentre(SB_VERT, fenster.y, sicht.y, 0.0, m_pBlatt->GetBlattHoehe());
    }
    CPunkt2D Fenstermitte() const
    {
        CPunkt2D mitte = m_pBlatt->GetMitte();
        // The sheet's stored centre is converted to page coordinates, the ones the bars' ranges
        // use, so the two can be compared directly.
        return m_pBlatt->MitteZuSeite(mitte);
    }
    CPunkt2D Sichtbar() const
    {
        CPunkt2D untenLinks;
        CPunkt2D obenRechts;
        m_pBlatt->GetSichtbarerBereich(untenLinks, obenRechts);
        // The point returned is a size: x holds the visible width and y the visible height.
        return CPunkt2D(obenRechts.x - untenLinks.x, obenRechts.y - untenLinks.y);
    }
};
} // namespace

TEST_F(UiFrameScroll, TheCentreOfABarsPageGoesThereAndBack)
{
    struct Case
    {
        const char* what;
        int nBar;
        // Lengths in sheet units; dPage is the visible length, which the bar shows as its thumb.
        double dCentre, dPage, dMin, dMax;
        int nPos;
        double dCentreBack;
    };
    // A position marks the leading edge of the page, not its centre. Horizontally (0.625 - 0.25 /
    // 2) * 10000 = 5000; vertically the count runs down from the maximum, (2.0 - 1.5 - 0.125) *
    // 10000 = 3750. The last position is nMax - nPage + 1 = 20000 - 2500 + 1 = 17501, which reads
    // back as 1.7501 + 0.125 = 1.8751 horizontally and 2.0 - 1.7501 - 0.125 = 0.1249 vertically.
    const Case cases[] = {
        {"horizontal", SB_HORZ, 0.625, 0.25, 0.0, 2.0, 5000, 0.625},
        {"vertical, counted from the top", SB_VERT, 1.5, 0.25, 0.0, 2.0, 3750, 1.5},
        // Beyond the last full page, which the bar takes back to its last position.
        {"horizontal beyond the last page", SB_HORZ, 1.9375, 0.25, 0.0, 2.0, 17501, 1.8751},
        {"vertical below the sheet's bottom", SB_VERT, -0.25, 0.25, 0.0, 2.0, 17501, 0.1249},
        {"horizontal before the minimum", SB_HORZ, -1.0, 0.25, 0.5, 3.0, 5000, 0.625},
        {"vertical above the top", SB_VERT, 5.0, 0.25, 0.0, 2.0, 0, 1.875},
    };
    for (const Case& c : cases)
    {
        m_pChild->SetScrollCentre(c.nBar, c.dCentre, c.dPage, c.dMin, c.dMax);
        const SCROLLINFO info = Info(c.nBar);
        EXPECT_EQ(info.nMin, static_cast<int>(c.dMin * 10000)) << c.what;
        EXPECT_EQ(info.nMax, static_cast<int>(c.dMax * 10000)) << c.what;
        EXPECT_EQ(info.nPage, 2500u) << c.what;
        EXPECT_EQ(info.nPos, c.nPos) << c.what;
        // SB_LINEDOWN adds no step here: GetScrollCentre reports the resting position, and the
        // movement belongs to OnScroll.
        const CBlattFrame::ScrollCentre lage = m_pChild->GetScrollCentre(c.nBar, SB_LINEDOWN);
        EXPECT_NEAR(lage.dCentre, c.dCentreBack, 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(lage.dPage, 0.25) << c.what;
        EXPECT_DOUBLE_EQ(lage.dMin, c.dMin) << c.what;
        EXPECT_DOUBLE_EQ(lage.dMax, c.dMax) << c.what;
    }
}

TEST_F(UiFrameScroll, TheThumbCodesReadTheTrackPositionAndUnknownCodesTheStart)
{
    m_pChild->SetScrollCentre(SB_HORZ, 0.625, 0.25, 0.0, 2.0);
    // As the toolkit's bar reports a dragged thumb.
    TamScrollTrack(m_pChild, SB_HORZ, 12000);
    // Track position 12000 is a leading edge at 1.2, plus half the page of 0.25 gives 1.325.
    EXPECT_NEAR(m_pChild->GetScrollCentre(SB_HORZ, SB_THUMBTRACK).dCentre, 1.325, 1e-9);
    EXPECT_NEAR(m_pChild->GetScrollCentre(SB_HORZ, SB_THUMBPOSITION).dCentre, 1.325, 1e-9);
    // The resting position is still 5000 while the thumb is dragged, hence the old centre.
    EXPECT_NEAR(m_pChild->GetScrollCentre(SB_HORZ, SB_ENDSCROLL).dCentre, 0.625, 1e-9);
    // A code past SB_ENDSCROLL reads as position 0, whose centre is half a page, 0.125.
    EXPECT_NEAR(m_pChild->GetScrollCentre(SB_HORZ, SB_ENDSCROLL + 1).dCentre, 0.125, 1e-9);
    TamScrollDone(m_pChild, SB_HORZ);
}

TEST_F(UiFrameScroll, EachScrollActionMovesTheViewCentreAlongItsBar)
{
    struct Case
    {
        int nBar;
        UINT nCode;
        double dSchritte; // in visible extents along the bar, y upwards
    };
    // A line step is a tenth of the visible extent and a page step nine tenths, so a tenth of the
    // old view stays in sight. The vertical signs are reversed because y grows upwards while the
    // bar counts downwards.
    const Case cases[] = {
        {SB_HORZ, SB_LINELEFT, -0.1}, {SB_HORZ, SB_LINERIGHT, 0.1}, {SB_HORZ, SB_PAGELEFT, -0.9},
        {SB_HORZ, SB_PAGERIGHT, 0.9}, {SB_VERT, SB_LINEUP, 0.1},    {SB_VERT, SB_LINEDOWN, -0.1},
        {SB_VERT, SB_PAGEUP, 0.9},    {SB_VERT, SB_PAGEDOWN, -0.9},
    };
    for (const Case& c : cases)
    {
        // Each case starts again from the middle of the page; otherwise the steps would add up and
        // could run into an end of the range.
        Zoome();
        const CPunkt2D vorher = Fenstermitte();
        const CPunkt2D sicht = Sichtbar();
        m_pChild->OnScroll(c.nBar, c.nCode);
        const CPunkt2D nachher = Fenstermitte();
        const bool bHorz = c.nBar == SB_HORZ;
        EXPECT_NEAR(nachher.x, vorher.x + (bHorz ? c.dSchritte * sicht.x : 0.0), 3 * kEinheit) << c.nCode;
        EXPECT_NEAR(nachher.y, vorher.y + (bHorz ? 0.0 : c.dSchritte * sicht.y), 3 * kEinheit) << c.nCode;
        EXPECT_NEAR(m_pChild->GetScrollCentre(c.nBar, SB_ENDSCROLL).dCentre, bHorz ? nachher.x : nachher.y,
                    kEinheit)
            << "the bar follows, " << c.nCode;
        EXPECT_EQ(m_pBlatt->GetZoom(), 4.0) << "the zoom stays";
    }
}

TEST_F(UiFrameScroll, TopAndBottomAreTheEndsOfThePageAndAReleasedThumbIsWhereItWasLet)
{
    Zoome();
    const CPunkt2D sicht = Sichtbar();
    const double dBreite = m_pBlatt->GetBlattBreite();
    const double dHoehe = m_pBlatt->GetBlattHoehe();

    m_pChild->OnScroll(SB_HORZ, SB_LEFT);
    // At an end the window's edge meets the page's edge, so the centre lies half a visible extent
    // inside it.
    EXPECT_NEAR(Fenstermitte().x, sicht.x / 2, 3 * kEinheit);
    m_pChild->OnScroll(SB_HORZ, SB_RIGHT);
    EXPECT_NEAR(Fenstermitte().x, dBreite - sicht.x / 2, 3 * kEinheit) << "the last full page";
    m_pChild->OnScroll(SB_VERT, SB_TOP);
    EXPECT_NEAR(Fenstermitte().y, dHoehe - sicht.y / 2, 3 * kEinheit) << "the top of the sheet";
    EXPECT_EQ(Info(SB_VERT).nPos, 0);
    m_pChild->OnScroll(SB_VERT, SB_BOTTOM);
    EXPECT_NEAR(Fenstermitte().y, sicht.y / 2, 3 * kEinheit) << "the bottom of the sheet";

    // The vertical scrolls left x alone, so the sheet still stands at the right end, and a drag
    // that moved it would show.
    TamScrollTrack(m_pChild, SB_HORZ, 1000);
    m_pChild->OnScroll(SB_HORZ, SB_THUMBTRACK);
    EXPECT_NEAR(Fenstermitte().x, dBreite - sicht.x / 2, 3 * kEinheit) << "dragging moves nothing";
    m_pChild->OnScroll(SB_HORZ, SB_THUMBPOSITION);
    // Position 1000 puts the left edge at 0.1, and the centre half a visible width further.
    EXPECT_NEAR(Fenstermitte().x, 0.1 + sicht.x / 2, 3 * kEinheit);
    TamScrollDone(m_pChild, SB_HORZ);
    EXPECT_NEAR(Info(SB_HORZ).nPos, 1000, 1) << "within the truncation of a bar unit";
}

TEST_F(UiFrameScroll, EndScrollAndNoActiveSheetMoveNothing)
{
    Zoome();
    const CPunkt2D vorher = m_pBlatt->GetMitte();
    const SCROLLINFO bar = Info(SB_VERT);
    m_pChild->OnScroll(SB_VERT, SB_ENDSCROLL);
    // GetScrollCentre reads such a code as the start of the range, so OnScroll must not pass that
    // centre on to the sheet.
    m_pChild->OnScroll(SB_VERT, SB_ENDSCROLL + 3);
    EXPECT_EQ(m_pBlatt->GetMitte(), vorher);

    // Without its registered sheet the frame has nothing to scroll. SB_PAGEDOWN would otherwise
    // shift the centre by nine tenths of the visible height, and the bar must not run ahead
    // either.
    m_pFrame->UnregisterBlatt(m_pBlatt);
    m_pChild->OnScroll(SB_VERT, SB_PAGEDOWN);
    EXPECT_EQ(m_pBlatt->GetMitte(), vorher);
    EXPECT_EQ(Info(SB_VERT).nPos, bar.nPos);
}

TEST_F(UiFrameScroll, TheMainFrameIsNeverSmallerThan300By200)
{
    m_pFrame->SetWindowPos(nullptr, 0, 0, 120, 80, SWP_NOMOVE | SWP_NOZORDER);
    CRect rect;
    PumpUntil(
        [&]
        {
            m_pFrame->GetWindowRect(rect);
            // The condition waits for a violation, so a frame that keeps its minimum is watched
            // for the whole time limit, and rect holds the last size read.
            return rect.Width() < 300;
        },
        500);
    EXPECT_GE(rect.Width(), 300);
    EXPECT_GE(rect.Height(), 200);
}

TEST_F(UiFrameScroll, TheProgramsScrollBarSettingShowsOrHidesTheBars)
{
    // Installed for the length of the test, so that GetEinstellungen finds the program's own
    // settings.
    const CScopedInstall<CGlobalSettings, InstallGlobalSettings> settings(&s_pApp->GetGlobalSettings());
    CAllgemeineEinstellungen* pSettings = GetEinstellungen<CAllgemeineEinstellungen>();
    ASSERT_NE(pSettings, nullptr);
    const int nVorher = pSettings->m_Arbeitsumgebung_3;
    for (const int nAn : {0, 1})
    {
        pSettings->m_Arbeitsumgebung_3 = nAn;
        // Passes TRUE where Zoome passes FALSE and sets the bars itself; here the sheet has to set
        // them according to the setting.
        m_pBlatt->SetAnsichtZustand(CPunkt2D(0.2, 0.15), 4.0, TRUE);
        for (const int nBar : {SB_HORZ, SB_VERT})
        {
            const SCROLLINFO info = Info(nBar);
            // Hidden: a bar without a range; shown: the page's range.
            const double dSeite = nBar == SB_HORZ ? m_pBlatt->GetBlattBreite() : m_pBlatt->GetBlattHoehe();
            EXPECT_NEAR((info.nMax - info.nMin) * kEinheit, nAn ? dSeite : 0.0, 2 * kEinheit)
                << nAn << " " << nBar;
        }
    }
    // The settings object outlives the loop, so the old value is put back for whatever uses it
    // next. The loop has only EXPECT checks, which do not return early and skip this.
    pSettings->m_Arbeitsumgebung_3 = nVorher;
}

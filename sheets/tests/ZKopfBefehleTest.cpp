// The title block on a sheet: the right click on a cell and the commands of its cell menu, which
// change the block and fit its area to it; the tool dialog that gives two of them as buttons
// (pictures ui-title-block-tool-*.png).
#include "dialogs/tests/DialogPictures.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/tests/RechteckErwartung.h"
#include "drawings/titleblock/ZKopf.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/tests/RecordingCmdUI.h"
#include "sheets/texts/DlgZKopf.h"

#include <fstream>
#include <numbers>
#include <vector>

#include "sheets/tests/TestBlatt.h"
#include "sprache/common/ids/GraphicsIds.h"

namespace zkopf_befehle_test
{
class SheetTitleBlock : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // A skip in the base's set-up leaves only that function, so it has to be asked for here
        // before the sheet is used.
        if (IsSkipped())
            return;
        // The main area covers the whole A4 page in landscape, measured in metres. Its layer 2
        // switches the title blocks on, which the paint test uses.
        auto pHaupt = std::make_unique<CArbeitsBereich>(0, m_pBlatt, 0.0, 0.0, 0.297, 0.21, 0.0, 0.0, 0, 0);
        pHaupt->SetLayerFlag(2, CLayer::ZEICHNEN);
        // A plain pointer to an area that the sheet owns from the next line on; TearDown clears it
        // before the sheet goes.
        Blatt().pAktiv = pHaupt.get();
        Blatt().AddBereich(std::move(pHaupt));
        auto pBereich = std::make_unique<CZKopfBereich>(1, m_pBlatt);
        m_pBereich = pBereich.get();
        Blatt().AddBereich(std::move(pBereich));
        Kopf().BuildGOArray(m_pBereich);
    }
    void TearDown() override
    {
        // Cleared before the base tears down, so that the sheet is not left pointing to a main
        // area that is already deleted.
        Blatt().pAktiv = nullptr;
        SheetTest::TearDown();
    }
    CZKopfZeichnung& Kopf() const { return *m_pBereich->GetKopf(); }
    // Rows and cells count from 0. Look a cell up again after a command that changes the block,
    // since the index may then name another cell and an old pointer a deleted one.
    CZKopfCell* Zelle(int nZeile, int nZelle) const { return Kopf().GetZeile(nZeile)->GetZelle(nZelle); }
    // The cell becomes the current one, as the right click on it makes it.
    void Waehle(CZKopfCell* pZelle)
    {
        CRect2D r;
        // An ASSERT in this helper leaves the helper only; the test itself goes on.
        ASSERT_TRUE(Kopf().GetZellenRechteck(pZelle, r));
        // The middle of the cell, away from the borders it shares with its neighbours, turned into
        // device pixels.
        const POINT p = Blatt().BlattZuGeraet(nullptr, (r.GetMin() + r.GetMax()) * 0.5);
        // Emptied first, so that the check below sees exactly the one menu of this click.
        Blatt().menues.clear();
        // The qualified name runs the base's own handling, whatever the test sheet overrides.
        ASSERT_EQ(Blatt().CArbeitsBlatt::OnZKopfRechtsKlick(p), 1);
        EXPECT_EQ(Blatt().menues, std::vector<UINT>{5936});
        ASSERT_EQ(Blatt().GetHover(), pZelle);
    }
    // Sent as a message, so the command also has to find its way through the sheet's message map.
    void Befehl(UINT nId) { Blatt().SendMessage(WM_COMMAND, nId); }
    double Hoehe() const
    {
        double w = 0.0, h = 0.0;
        Kopf().GetGroesse(w, h);
        return h;
    }

    CZKopfBereich* m_pBereich = nullptr;
};

// A title block that notes the scale texts it writes over the sheet.
class CMerkKopfBereich : public CZKopfBereich
{
public:
    using CZKopfBereich::CZKopfBereich;
    // Notes the text before the base writes, so each entry is the scale as it stood at that very
    // paint.
    void PaintText(CDC* pDC) const override
    {
        geschrieben.push_back(GetMassstabText()->GetText());
        CZKopfBereich::PaintText(pDC);
    }
    // Mutable because PaintText is const.
    mutable std::vector<CString> geschrieben;
};

// The tool dialog over the sheet: the mouse messages that reach its own handling.
class CZKopfWerkzeug : public CDlgZKopf
{
public:
    using CDlgZKopf::CDlgZKopf;
    // A window procedure calls OnWndMsg to distribute a message. One that the dialog hands to the
    // sheet earlier never comes here and is missing from the list.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_LBUTTONDOWN || message == WM_RBUTTONUP)
            maus.push_back(message);
        return CDlgZKopf::OnWndMsg(message, wParam, lParam, pResult);
    }
    std::vector<UINT> maus;
};

TEST_F(SheetTitleBlock, TheToolDialogAppendsAndDeletesRowsThroughTheSheet)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CZKopfWerkzeug dialog(&Blatt(), &Kopf());
    ASSERT_TRUE(dialog.Create(CDlgZKopf::IDD, &Blatt()));
    EXPECT_TRUE(dialog.GetDlgItem(CDlgZKopf::kAnhaengen)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(CDlgZKopf::kVerbinden)->IsWindowEnabled()) << "no command joins cells";
    EXPECT_FALSE(dialog.GetDlgItem(CDlgZKopf::kTrennen)->IsWindowEnabled());

    // Three rows of 0.5 cm: the block grows by 0.015 upwards from its anchor.
    Blatt().zKopfZeilen = [](double& dHoeheCm, int& nAnzahl)
    {
        dHoeheCm = 0.5;
        nAnzahl = 3;
        return true;
    };
    // Emptied so that the hint found below can come only from the button.
    Blatt().hinweise.clear();
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgZKopf::kAnhaengen, BN_CLICKED), 0);
    // The untouched block has 18 rows, and 18 + 3 = 21.
    EXPECT_EQ(Kopf().GetAnzahlZeilen(), 21);
    EXPECT_NEAR(Hoehe(), 0.0702 + 0.015, 1e-12);
    // The lower right corner stays at (0.297, 0); the left edge is 0.297 - 0.075 = 0.222, and only
    // the upper edge moves.
    ExpectRechteck(m_pBereich->GetBlattRechteck(), 0.222, 0.0, 0.297, 0.0852);
    ASSERT_FALSE(Blatt().hinweise.empty());
    EXPECT_EQ(Blatt().hinweise.back(), CArbeitsBlatt::kHinweisNeuAufbau);

    // Cancelled: nothing. Delete row takes the current cell's row, and without one nothing.
    Blatt().zKopfZeilen = nullptr;
    // Without an answer function the question for the rows counts as cancelled.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgZKopf::kAnhaengen, BN_CLICKED), 0);
    EXPECT_EQ(Kopf().GetAnzahlZeilen(), 21);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgZKopf::kLoeschen, BN_CLICKED), 0);
    EXPECT_EQ(Kopf().GetAnzahlZeilen(), 21);
    // Gives the delete button a current cell; the press before it had none and left all 21 rows.
    Waehle(Zelle(1, 1));
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgZKopf::kLoeschen, BN_CLICKED), 0);
    EXPECT_EQ(Kopf().GetAnzahlZeilen(), 20);

    // A mouse button where the block has a cell is the block's; elsewhere the dialog's.
    CRect2D r;
    ASSERT_TRUE(Kopf().GetZellenRechteck(Zelle(0, 0), r));
    const POINT aufZelle = Blatt().BlattZuGeraet(nullptr, (r.GetMin() + r.GetMax()) * 0.5);
    // Each message goes out twice, once over the cell and once at pixel (1, 1). Of the four only
    // the two at (1, 1) may show up in the list.
    for (UINT message : {WM_LBUTTONDOWN, WM_RBUTTONUP})
    {
        dialog.SendMessage(message, 0, MAKELPARAM(aufZelle.x, aufZelle.y));
        dialog.SendMessage(message, 0, MAKELPARAM(1, 1));
    }
    EXPECT_EQ(dialog.maus, (std::vector<UINT>{WM_LBUTTONDOWN, WM_RBUTTONUP}));
    // Ends the window while the object is still whole; CDialog's destructor would do so only after
    // the derived part is gone.
    dialog.DestroyWindow();
}

TEST_F(SheetTitleBlock, ToolDialogPicturesInEveryLanguage)
{
    PictureInEveryLanguage("title-block-tool",
                           [this]
                           {
                               // The dialog is built inside the function, so it is made when the
                               // picture is asked for, and the caller becomes its owner.
                               auto pDialog = std::make_unique<CDlgZKopf>(&Blatt(), &Kopf());
                               pDialog->Create(CDlgZKopf::IDD, &Blatt());
                               return pDialog;
                           });
}

TEST_F(SheetTitleBlock, InsertingRowsBelowPutsThemUnderTheCurrentRowAndTheAreaGrowsUpwards)
{
    CZKopfRow* pZeile = Kopf().GetZeile(1);
    Waehle(pZeile->GetZelle(1));
    Blatt().zKopfZeilen = [](double& dHoeheCm, int& nAnzahl)
    {
        // The question starts with 0.5 cm as its proposal. The answer is in centimetres, the rows
        // are in metres: 0.4 becomes 0.004.
        EXPECT_DOUBLE_EQ(dHoeheCm, 0.5);
        dHoeheCm = 0.4;
        nAnzahl = 2;
        return true;
    };
    Befehl(13245);
    ASSERT_EQ(Kopf().GetAnzahlZeilen(), 20);
    // The same row object is still at index 1, so the two new rows must be at 2 and 3.
    EXPECT_EQ(Kopf().GetZeile(1), pZeile);
    EXPECT_DOUBLE_EQ(Kopf().GetZeile(2)->GetHoehe(), 0.004);
    EXPECT_DOUBLE_EQ(Kopf().GetZeile(3)->GetHoehe(), 0.004);
    EXPECT_EQ(Kopf().GetZeile(4)->GetZelle(0)->GetText(), Zelle(4, 0)->GetText());
    // Two rows of 0.004 add 0.008 to the height; the other three edges stay.
    ExpectRechteck(m_pBereich->GetBlattRechteck(), 0.222, 0.0, 0.297, 0.0702 + 0.008);
    EXPECT_EQ(Blatt().hinweise.back(), CArbeitsBlatt::kHinweisNeuAufbau);

    // Above: before the current row; cancelled, nothing.
    Befehl(13244);
    // The answer function is still the one from above, so two more rows of 0.004 come in. They
    // take indexes 1 and 2 and push the current row from 1 to 3.
    EXPECT_EQ(Kopf().GetZeile(1)->GetHoehe(), 0.004);
    EXPECT_EQ(Kopf().GetZeile(3), pZeile);
    Blatt().zKopfZeilen = nullptr;
    Befehl(13244);
    // 20 + 2 = 22 from the command before; the cancelled one adds nothing.
    EXPECT_EQ(Kopf().GetAnzahlZeilen(), 22);
}

TEST_F(SheetTitleBlock, CellCommandsWorkOnTheCurrentCellOnly)
{
    // Without a current cell nothing changes.
    Befehl(20126);
    Befehl(20130);
    EXPECT_EQ(Kopf().GetAnzahlZeilen(), 18);
    EXPECT_EQ(Kopf().GetZeile(0)->GetAnzahlZellen(), 1);

    Waehle(Zelle(1, 1));
    Befehl(20126);
    CZKopfRow& zeile = *Kopf().GetZeile(1);
    // One of three cells is split in four, which makes 2 + 4 = 6. Each part has 100 / 12 percent,
    // together the third of the row that the old cell had.
    ASSERT_EQ(zeile.GetAnzahlZellen(), 6);
    for (int i = 1; i <= 4; ++i)
        EXPECT_DOUBLE_EQ(zeile.GetZelle(i)->GetAnteil(), 100.0 / 12);

    // The first row has none above it.
    Waehle(Zelle(0, 0));
    Befehl(20128);
    EXPECT_EQ(Kopf().GetZeile(0)->GetAnzahlZellen(), 1);
    // Relies on the split above: row 1 now has 6 cells, and the first row takes over that number.
    Befehl(20129);
    EXPECT_EQ(Kopf().GetZeile(0)->GetAnzahlZellen(), 6) << "copied from the row below";

    Waehle(Zelle(4, 0));
    Befehl(20147);
    EXPECT_EQ(Zelle(4, 0)->GetAusrichtung(), CZKopfCell::AUSRICHTUNG_LINKS);
    // Takes the automatic text away, which 0 stands for; the next command puts the file field in
    // its place.
    Befehl(20144);
    EXPECT_EQ(Zelle(4, 0)->GetAutoText(), 0u);
    Befehl(20165);
    EXPECT_EQ(Zelle(4, 0)->GetAutoText(), ID_ZKOPF_DATEI);
    Befehl(20130);
    EXPECT_EQ(Kopf().GetAnzahlZeilen(), 17);
    // The deleted row held the current cell, so the sheet must let go of it as well.
    EXPECT_EQ(Blatt().GetHover(), nullptr);
}

TEST_F(SheetTitleBlock, TheCellMenuEnablesWhatTheBlockAndTheCurrentCellAllow)
{
    const auto aktiv = [&](UINT nId)
    {
        // A command with no update handler leaves enabled unset, and DoUpdate with FALSE does not
        // grey it. Such a command counts as enabled here.
        CRecordingCmdUI ui(nId);
        ui.DoUpdate(&Blatt(), FALSE);
        return ui.enabled.value_or(true);
    };
    // Insert above and below, split in two, copy from above and below, delete the row and the cell,
    // align left, a date field, the cell's font.
    const std::vector<UINT> befehle{13244, 13245, 20124, 20128, 20129, 20130, 20131, 20147, 20163, 20158};
    // The results come in the order of befehle, so a command added there needs its place in each
    // expected list.
    const auto zustand = [&]
    {
        std::vector<bool> v;
        for (const UINT nId : befehle)
            v.push_back(aktiv(nId));
        return v;
    };
    EXPECT_EQ(zustand(),
              (std::vector<bool>{true, true, false, false, false, true, false, false, false, false}))
        << "without a current cell only the block's row commands";
    Waehle(Zelle(0, 0));
    EXPECT_EQ(zustand(), (std::vector<bool>{true, true, true, false, true, true, false, true, true, true}))
        << "the first row of one cell: nothing above it, no cell to spare";
    // Splits the only cell of the first row in two, so that one of them can be deleted.
    Befehl(20124);
    Waehle(Zelle(0, 1));
    EXPECT_TRUE(aktiv(20131)) << "a row of two cells gives one";
    Waehle(Zelle(Kopf().GetAnzahlZeilen() - 1, 0));
    EXPECT_TRUE(aktiv(20128));
    EXPECT_FALSE(aktiv(20129)) << "the last row has none below it";

    while (Kopf().GetAnzahlZeilen() > 1)
    {
        // Needed in each round: a deletion leaves no current cell, and without one the command
        // deletes nothing and the loop would not end.
        Waehle(Zelle(0, 0));
        Befehl(20130);
    }
    // Chooses a cell again, so that the commands are off because of the single row and not for
    // lack of a current cell.
    Waehle(Zelle(0, 0));
    for (const UINT nId : {13244u, 13245u, 20130u, 20131u})
        EXPECT_FALSE(aktiv(nId)) << nId << " on the block's only row";
}

TEST_F(SheetTitleBlock, EveryPaintGivesTheBlocksTheScaleAtTheZoomAndWritesItOverThemWhileTheBlocksAreOn)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CArbeitsBereich& haupt = *Blatt().pAktiv;
    // The scale written is this one divided by the zoom: 50 / 2 gives "1: 25,0", and 50 / 1 gives
    // "1: 50,0".
    haupt.SetMassstab(50.0);
    auto pMerk = std::make_unique<CMerkKopfBereich>(2, m_pBlatt);
    CMerkKopfBereich& merk = *pMerk;
    merk.SetFlags(CArbeitsBereich::BEREICH_AKTIV);
    Blatt().AddBereich(std::move(pMerk));
    // Only a visible window is painted by UpdateWindow.
    m_Rahmen.ShowWindow(SW_SHOW);
    // Empties the list and then paints the whole sheet before it returns, so the list holds the
    // texts of this one paint.
    const auto male = [&](double dZoom)
    {
        Blatt().m_dZoom = dZoom;
        merk.geschrieben.clear();
        Blatt().Invalidate();
        Blatt().UpdateWindow();
    };

    male(2.0);
    EXPECT_EQ(merk.GetText(), CString("1: 25,0"));
    EXPECT_EQ(merk.geschrieben, std::vector<CString>{"1: 25,0"});
    // Row 17 is the last of the 18. The reference is read again after the next paint, so painting
    // must renew the cell's text without replacing the cell.
    const CZKopfCell& massstabZelle = *merk.GetKopf()->GetZeile(17)->GetZelle(0);
    EXPECT_EQ(massstabZelle.GetText(), CString("1: 25,0")) << "the block's scale cell is built with it";

    male(1.0);
    EXPECT_EQ(merk.geschrieben, std::vector<CString>{"1: 50,0"});
    EXPECT_EQ(massstabZelle.GetText(), CString("1: 50,0"));

    // The blocks are switched off at the main area, not at the block itself. The zoom of 2 would
    // give 25, so the kept 50 shows that nothing was worked out.
    haupt.ClearLayerFlag(2, CLayer::ZEICHNEN);
    male(2.0);
    EXPECT_TRUE(merk.geschrieben.empty()) << "blocks switched off write no scale";
    EXPECT_EQ(merk.GetText(), CString("1: 50,0")) << "a block that is not painted keeps its text";
    haupt.SetLayerFlag(2, CLayer::ZEICHNEN);
}

TEST_F(SheetTitleBlock, AWidthOf18CentimetresMakesTheBlock18CentimetresWide)
{
    Blatt().zKopfBreite = [](double& dBreiteCm)
    {
        // The question proposes the present width, 0.075 m as 7.5 cm.
        EXPECT_DOUBLE_EQ(dBreiteCm, 7.5);
        dBreiteCm = 18.0;
        return true;
    };
    Befehl(20146);
    EXPECT_DOUBLE_EQ(Kopf().GetBreite(), 0.18);
    // The right edge stays at 0.297, so the block grows to the left, down to 0.117.
    ExpectRechteck(m_pBereich->GetBlattRechteck(), 0.297 - 0.18, 0.0, 0.297, Hoehe());
    // Brings the standard head back, and with it the width of 0.075.
    Befehl(20162);
    EXPECT_DOUBLE_EQ(Kopf().GetBreite(), 0.075);
}

TEST_F(SheetTitleBlock, AnExportedHeadIsImportedIntoAnotherSheetsBlock)
{
    ScratchFolder ordner;
    const CString datei = ordner / "kopf.zko";
    Waehle(Zelle(0, 0));
    Befehl(20124);
    // Makes the head differ from the standard one in both its cells and its text, so that the
    // import has something to prove.
    Zelle(0, 1)->SetText("frei");
    Blatt().zKopfDatei = [&](bool bExport, CString& strDatei)
    {
        EXPECT_TRUE(bExport);
        strDatei = datei;
        return true;
    };
    Befehl(20160);

    // Back to the standard head with one cell in the first row. The second cell can then come only
    // from the file.
    Befehl(20162);
    EXPECT_EQ(Kopf().GetZeile(0)->GetAnzahlZellen(), 1);
    Blatt().zKopfDatei = [&](bool bExport, CString& strDatei)
    {
        EXPECT_FALSE(bExport);
        strDatei = datei;
        return true;
    };
    Befehl(20161);
    ASSERT_EQ(Kopf().GetZeile(0)->GetAnzahlZellen(), 2);
    EXPECT_EQ(Zelle(0, 1)->GetText(), CString("frei"));

    // A damaged file and a missing one are told to the user and change nothing.
    {
        // The whole file is read before the second stream empties it. The block and the temporary
        // stream close both before the import opens the file.
        std::ifstream ganz(static_cast<const char*>(datei), std::ios::binary);
        const std::string inhalt{std::istreambuf_iterator<char>(ganz), std::istreambuf_iterator<char>()};
        std::ofstream(static_cast<const char*>(datei), std::ios::binary | std::ios::trunc)
            << inhalt.substr(0, inhalt.size() / 2);
    }
    // A known start for both failures: one cell in the first row and 18 rows, so a half-done
    // import would show.
    Befehl(20162);
    for (const char* pszDatei : {static_cast<const char*>(datei), "/no/such/folder/kopf.zko"})
    {
        // Made anew in each round, so each file has to cause exactly one message of its own.
        RecordedMessageBoxes meldungen;
        Blatt().zKopfDatei = [&](bool, CString& strDatei)
        {
            strDatei = pszDatei;
            return true;
        };
        Befehl(20161);
        EXPECT_EQ(meldungen.Texts().size(), 1u) << pszDatei;
        EXPECT_EQ(Kopf().GetZeile(0)->GetAnzahlZellen(), 1) << pszDatei;
        EXPECT_EQ(Kopf().GetAnzahlZeilen(), 18) << pszDatei;
    }
}

TEST_F(SheetTitleBlock, TheCellsFontCommandSizesItsTextWhileItsTextCommandKeepsTheSize)
{
    Waehle(Zelle(2, 0));
    const double dVorher = Zelle(2, 0)->GetTexthoehe();
    // Each case names the command, the angle it proposes and the text height the cell has
    // afterwards. The text command comes first and must leave the height alone, since the second
    // case expects 0.0035 as its proposal again.
    const struct
    {
        UINT nBefehl;
        double dWinkel;
        double dGroesse;
    } faelle[] = {{20145, std::numbers::pi / 6, dVorher}, {20158, 0.0, 0.005}};
    for (const auto& fall : faelle)
    {
        Blatt().schriftAntwort = [&](SSchriftWahl& wahl)
        {
            EXPECT_EQ(wahl.nBefehl, fall.nBefehl);
            // The second command proposes 0, although the answer to the first one gave an angle of
            // 1.0.
            EXPECT_NEAR(wahl.dWinkel, fall.dWinkel, 1e-12);
            EXPECT_DOUBLE_EQ(wahl.dHoehe, 0.0035);
            EXPECT_EQ(wahl.text, Zelle(2, 0)->GetText());
            // Handed over with the answer; nothing here deletes it.
            wahl.pSchrift = new CLogfont;
            wahl.pSchrift->SetItalic(1);
            wahl.text.Format("Zelle %u", fall.nBefehl);
            wahl.dHoehe = 0.005;
            wahl.dWinkel = 1.0;
            return true;
        };
        Befehl(fall.nBefehl);
        CString erwartet;
        erwartet.Format("Zelle %u", fall.nBefehl);
        EXPECT_EQ(Zelle(2, 0)->GetText(), erwartet);
        // Stops the test when the cell has no font, because the next line follows the pointer.
        ASSERT_NE(Zelle(2, 0)->GetSchrift(), nullptr);
        EXPECT_TRUE(Zelle(2, 0)->GetSchrift()->GetLogFont()->lfItalic);
        EXPECT_DOUBLE_EQ(Zelle(2, 0)->GetTexthoehe(), fall.dGroesse) << fall.nBefehl;
        EXPECT_EQ(Blatt().hinweise.back(), CArbeitsBlatt::kHinweisNeuAufbau);
    }
    // Cancelled, nothing changes.
    Blatt().schriftAntwort = nullptr;
    Befehl(20145);
    // The text is still the one from the last case, so the cancelled command wrote nothing.
    EXPECT_EQ(Zelle(2, 0)->GetText(), CString("Zelle 20158"));
}
} // namespace zkopf_befehle_test

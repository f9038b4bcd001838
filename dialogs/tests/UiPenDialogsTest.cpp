// The pen page of the general settings, the pen dialog and the texture dialog: radio buttons and
// sliders against the pen record, what the page writes back when it is left, and a picture of each
// in the three languages (ui-pens-<language>.png, ui-pen-<language>.png, ui-texture-<language>.png).
#include "dialogs/pens/PenStyleListBox.h"
#include "dialogs/pens/PropertyStifte.h"
#include "dialogs/pens/StiftNeuDlg.h"
#include "dialogs/pens/TexturDialog.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/base/MessageBox.h"
#include "platform/gdi/DC.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <functional>

namespace ui_pen_dialogs_test
{
namespace
{
// The empty suffix stands for the German library and becomes "D" in the picture's file name.
constexpr const char* kLanguages[] = {"", "E", "I"};

// The fixture gives each test its own pen table, so changes to pens do not carry over. The dialogs
// are opened modeless and driven by messages, which lets a test look at the record before and
// after OK or Cancel.
class UiPenDialogs : public UiTest
{
protected:
    UiPenDialogs()
    {
        m_Tabelle.LoadStifte(false, {});
        // Each name carries the pen's index, so a text on the page tells which pen a row shows.
        for (int nStift = 0; nStift < CStiftTabelle::kCount; ++nStift)
            m_Tabelle.GetStiftDaten(nStift).Bezeichnung.Format("Pen %d", nStift);
    }

    static CString TextOf(CWnd& dialog, int nId) { return DialogItemText(dialog, nId).Trim(); }
    static void Slide(CWnd& dialog, CSliderCtrl& slider, int nPos)
    {
        // Setting the position from code does not notify the dialog, so the scroll message a
        // user's drag would end with is sent by hand.
        slider.SetPos(nPos);
        dialog.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, nPos), reinterpret_cast<LPARAM>(slider.m_hWnd));
    }
    // Opens the window in each language and leaves its picture ui-<name>-<D|E|I>.png.
    static void PictureInEveryLanguage(const char* name, const std::function<CWnd*()>& open,
                                       const std::function<void()>& close)
    {
        for (const char* language : kLanguages)
        {
            // Stays loaded until close() has run, so the window is opened, painted and closed
            // under one language.
            ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
            ASSERT_TRUE(library.IsLoaded()) << language;
            CWnd* pWnd = open();
            // A fatal failure here leaves only this helper: the remaining languages are skipped,
            // but the calling test goes on.
            ASSERT_TRUE(pWnd && pWnd->m_hWnd) << name << " " << language;
            pWnd->ShowWindow(SW_SHOW);
            AfxPumpMessages();
            const CString file = CString("ui-") + name + "-" + (*language ? language : "D") + ".png";
            EXPECT_TRUE(SaveWindowPicture(pWnd, file)) << static_cast<LPCTSTR>(file);
            close();
        }
    }

    CStiftTabelle m_Tabelle{[](UINT) { return CString(); }};
};

// Equal arguments give equal records. The tests use that to compare a pen with a freshly made one
// and so show that none of its fields has changed.
StiftDaten Stift(int nBreite, int nDruckKlasse, int nStil)
{
    StiftDaten stift;
    stift.Stiftbreite = nBreite;
    stift.Druckstiftbreite = nDruckKlasse;
    stift.Style = nStil;
    stift.Farbe = 0x336699;
    stift.Faktor = 1.5;
    stift.Transparenz = 40;
    stift.Texturpfad = "holz.bmp";
    return stift;
}
} // namespace

TEST_F(UiPenDialogs, PenDialogChecksTheRadiosOfTheRecordAndStoresOnlyOnOk)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    struct Case
    {
        int nBreite, nKlasse;
        int nBreitenRadio, nDruckRadio;
        int nGespeicherteKlasse;
    };
    const Case cases[] = {
        {3, 3, 1500, 1506, 3},
        {2, 6, 1642, 1509, 6},
        {7, 9, 1641, 30726, 0}, // unknown width and class: the first radios; the class becomes 0.13 mm
    };
    for (const Case& c : cases)
    {
        StiftDaten ziel = Stift(c.nBreite, c.nKlasse, 2);
        CStiftNeuDlg dialog(&ziel, nullptr);
        ASSERT_TRUE(dialog.Create(CStiftNeuDlg::IDD));
        // Goes through the whole group, so it also fails if a second radio button is checked.
        for (int nId : CStiftNeuDlg::kBildschirmBreiten)
            EXPECT_EQ(dialog.IsChecked(nId) != FALSE, nId == c.nBreitenRadio) << nId;
        for (int nId : CStiftNeuDlg::kDruckBreiten)
            EXPECT_EQ(dialog.IsChecked(nId) != FALSE, nId == c.nDruckRadio) << nId;
        EXPECT_EQ(dialog.GetLinienArten().GetCount(), 5);
        EXPECT_EQ(dialog.GetLinienArten().GetCurSel(), 2);
        dialog.SendMessage(WM_COMMAND, IDOK);
        // Unknown values fare differently on OK: width 7 shows the first radio button but is
        // stored as 7, while class 9 is stored as the 0 of the button shown.
        EXPECT_EQ(ziel.Stiftbreite, c.nBreite) << "width kept without a click";
        EXPECT_EQ(ziel.Druckstiftbreite, c.nGespeicherteKlasse);
        dialog.DestroyWindow();
    }

    StiftDaten ziel = Stift(1, 0, 0);
    CStiftNeuDlg dialog(&ziel, nullptr);
    ASSERT_TRUE(dialog.Create(CStiftNeuDlg::IDD));
    // Checking the button only changes how it looks; the click after it is what brings width 4
    // into the working copy.
    dialog.CheckRadioButton(1500, 1502, 1501);
    ClickButton(dialog, 1501);
    dialog.GetLinienArten().SetCurSel(3);
    // SetCurSel sends no notification, so the dialog has to be told of the new line style.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CStiftNeuDlg::kLinienArten, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(dialog.GetLinienArten().m_hWnd));
    EXPECT_EQ(dialog.GetArbeitsKopie().Stiftbreite, 4);
    EXPECT_EQ(dialog.GetArbeitsKopie().Style, 3);
    EXPECT_EQ(ziel.Stiftbreite, 1) << "the pen changes only on OK";
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(ziel, Stift(1, 0, 0));
    dialog.DestroyWindow();
}

TEST_F(UiPenDialogs, StyleListDrawsBrokenLinesOnePixelWide)
{
    StiftDaten stift = Stift(3, 0, 0);
    // Black on the white ground below, so the black pixels can be counted as the line.
    stift.Farbe = 0x000000;
    CPenStyleListBox liste(&stift);
    MEASUREITEMSTRUCT mass{};
    liste.MeasureItem(&mass);
    EXPECT_EQ(mass.itemWidth, 200u);
    EXPECT_EQ(mass.itemHeight, 15u);

    // The thickness of the line across a 15-pixel entry, counted down its middle column.
    const auto dicke = [&](int nStil)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bild;
        bild.CreateBitmap(200, 15, 1, 32, nullptr);
        CBitmap* pVorher = dc.SelectObject(&bild);
        dc.FillSolidRect(0, 0, 200, 15, 0xFFFFFF);
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_LISTBOX;
        // The entry's index is the line style; the other fields stay zero.
        item.itemID = static_cast<UINT>(nStil);
        item.hDC = dc.GetSafeHdc();
        item.rcItem = {0, 0, 200, 15};
        liste.DrawItem(&item);
        int nDicke = 0;
        // Each black row adds 1, so the sum is the height of the line in pixels.
        for (int y = 0; y < 15; ++y)
            nDicke += dc.GetPixel(1, y) == 0;
        // The bitmap is declared after the DC and destroyed before it, so it must be selected out
        // first: GDI does not delete a bitmap that is still selected.
        dc.SelectObject(pVorher);
        return nDicke;
    };
    EXPECT_EQ(dicke(0), 3) << "solid with the pen's width";
    EXPECT_EQ(dicke(2), 1) << "dotted one pixel wide";
}

TEST_F(UiPenDialogs, TextureSlidersWriteTheirValuesIntoTheEdits)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    StiftDaten ziel = Stift(1, 0, 0);
    CTexturDialog dialog(&ziel, CTexturDialog::kInDenStift, nullptr);
    ASSERT_TRUE(dialog.Create(CTexturDialog::IDD));
    EXPECT_EQ(dialog.GetTransparenzRegler().GetRangeMin(), 0);
    EXPECT_EQ(dialog.GetTransparenzRegler().GetRangeMax(), 100);
    EXPECT_EQ(dialog.GetTransparenzRegler().GetPos(), 40);
    EXPECT_EQ(dialog.GetTransparenzRegler().GetTicFreq(), 5);
    EXPECT_EQ(dialog.GetFaktorRegler().GetRangeMin(), 1);
    EXPECT_EQ(dialog.GetFaktorRegler().GetRangeMax(), 100);
    // The slider counts in tenths: a factor of 1.5 stands at 15, position 37 gives 3.7, and the
    // range 1 to 100 covers 0.1 to 10.0.
    EXPECT_EQ(dialog.GetFaktorRegler().GetPos(), 15);
    EXPECT_STREQ(TextOf(dialog, IDC_TEXTUR_PFAD), "holz.bmp");

    Slide(dialog, dialog.GetFaktorRegler(), 37);
    EXPECT_STREQ(TextOf(dialog, IDC_TEXTUR_FAKTOR), "3.7") << "no stray percent sign";
    Slide(dialog, dialog.GetTransparenzRegler(), 65);
    EXPECT_STREQ(TextOf(dialog, IDC_TEXTUR_TRANSPARENZ), "65");
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(ziel.Transparenz, 65);
    EXPECT_DOUBLE_EQ(ziel.Faktor, 3.7);
    EXPECT_EQ(ziel.Texturpfad, "holz.bmp");
    dialog.DestroyWindow();

    // For the caller only: the values stay in the dialog.
    StiftDaten unberuehrt = Stift(1, 0, 0);
    CTexturDialog nurWerte(&unberuehrt, CTexturDialog::kNurWerte, nullptr);
    ASSERT_TRUE(nurWerte.Create(CTexturDialog::IDD));
    Slide(nurWerte, nurWerte.GetFaktorRegler(), 20);
    nurWerte.SendMessage(WM_COMMAND, IDOK);
    // Position 20 becomes 2.0 in the dialog's own member; the record passed in is still equal to a
    // fresh one after OK.
    EXPECT_DOUBLE_EQ(nurWerte.m_dFaktor, 2.0);
    EXPECT_EQ(unberuehrt, Stift(1, 0, 0));
    nurWerte.DestroyWindow();
}

TEST_F(UiPenDialogs, PageWritesTheCopyBackOnlyWhenLeftWithAcceptance)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    // Taken before pen 58 is recoloured, as the value the standard button has to bring back.
    const COLORREF vorauswahl = m_Tabelle.GetStiftDaten(58).Farbe;
    m_Tabelle.SetBlattFarbe(0xE0F0FF);
    m_Tabelle.GetStiftDaten(5).Druckstiftbreite = 3;
    m_Tabelle.GetStiftDaten(6).Druckstiftbreite = 9;
    m_Tabelle.GetStiftDaten(58).Farbe = 0x010203;
    m_Tabelle.GetStiftDaten(17).Farbe = 0x040506;
    int nUebernahmen = 0;
    // The page works on a copy of the table, so the pens are prepared before it is made. The
    // function passed in counts how often the page is accepted.
    CPropertyStifte seite(m_Tabelle, [&] { ++nUebernahmen; });
    CPropertySheet sheet("Settings");
    sheet.AddPage(&seite);
    ASSERT_TRUE(sheet.Create());
    EXPECT_STREQ(TextOf(seite, 1034), "Pen 5") << "row 4 shows pen 5";
    // Print class 3 is written with a decimal comma, even with the English library loaded.
    EXPECT_STREQ(TextOf(seite, 1644), "0,35");
    EXPECT_STREQ(TextOf(seite, 1645), "") << "an unknown print width shows nothing";
    EXPECT_STREQ(TextOf(seite, 1126), "Pen 66");
    EXPECT_EQ(seite.GetFarbe(58), 0x010203u);

    // The standard pens bring back the highlight colours, whatever the pens are called; a page
    // left with Cancel writes nothing.
    CPropertyStifte standard(m_Tabelle, [&] { ++nUebernahmen; });
    CPropertySheet standardSheet("Settings");
    standardSheet.AddPage(&standard);
    ASSERT_TRUE(standardSheet.Create());
    ClickButton(standard, IDC_STIFTE_STANDARD);
    // Only the copy of the second page has changed; the table still has 0x010203 after the cancel.
    EXPECT_EQ(standard.GetFarbe(58), vorauswahl);
    standardSheet.PressButton(IDCANCEL);
    EXPECT_EQ(nUebernahmen, 0);
    EXPECT_EQ(m_Tabelle.GetStiftDaten(58).Farbe, 0x010203u);

    // Changed behind the back of the open page. OK writes back its whole copy, so this 0 is
    // replaced by the 0x040506 copied earlier.
    m_Tabelle.GetStiftDaten(17).Farbe = 0;
    sheet.PressButton(IDOK);
    EXPECT_EQ(nUebernahmen, 1);
    EXPECT_EQ(m_Tabelle.GetBlattFarbe(), 0xE0F0FFu) << "the sheet colour is kept, not reset to white";
    EXPECT_EQ(m_Tabelle.GetStiftDaten(58).Farbe, 0x010203u);
    EXPECT_EQ(m_Tabelle.GetStiftDaten(17).Farbe, 0x040506u) << "pens without a row come back as they were copied";
}

TEST_F(UiPenDialogs, PicturesInEveryLanguage)
{
    static StiftDaten stift = Stift(2, 3, 1);
    // Shared by the functions below: opening puts the dialog in, closing destroys it before the
    // next language is loaded.
    std::unique_ptr<CDialog> pDialog;
    PictureInEveryLanguage(
        "pen",
        [&]
        {
            pDialog = std::make_unique<CStiftNeuDlg>(&stift, nullptr);
            pDialog->Create(CStiftNeuDlg::IDD);
            return pDialog.get();
        },
        [&] { pDialog.reset(); });
    PictureInEveryLanguage(
        "texture",
        [&]
        {
            pDialog = std::make_unique<CTexturDialog>(&stift, CTexturDialog::kInDenStift, nullptr);
            pDialog->Create(CTexturDialog::IDD);
            return pDialog.get();
        },
        [&] { pDialog.reset(); });
    // The sheet holds a plain pointer to the page, so the page is declared first and outlives it,
    // even if the helper stops before closing.
    std::unique_ptr<CPropertyStifte> pSeite;
    std::unique_ptr<CPropertySheet> pSheet;
    PictureInEveryLanguage(
        "pens",
        [&]
        {
            pSeite = std::make_unique<CPropertyStifte>(m_Tabelle, std::function<void()>());
            // The unsigned number picks the constructor that loads the caption from the string
            // resources, so the title follows the language.
            pSheet = std::make_unique<CPropertySheet>(13034u);
            pSheet->AddPage(pSeite.get());
            pSheet->Create();
            return pSheet.get();
        },
        [&]
        {
            // The same order by hand: first the sheet, then the page it points to.
            pSheet.reset();
            pSeite.reset();
        });
}
} // namespace ui_pen_dialogs_test

// The graphics output dialog: what it offers at first (JPEG, 24 bits, the window's size, 80 per
// cent), what OK answers for a choice, the quality shown in per cent as the slider moves, and its
// picture in the three languages (ui-graphics-export-<D|E|I>.png).
#include "dialogs/exchange/DlgGrafikExport.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "graphics/pictures/Pic.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace grafik_export_test
{
// The English library is loaded for each test, before the test creates its dialog.
class UiDlgGrafikExport : public UiTest
{
protected:
    // SetPos moves the slider without telling its parent, so the scroll message is sent by hand,
    // with the slider's handle as the control itself would send it. Without it the percentage
    // beside the slider would stay as it was.
    static void Slide(CWnd& dialog, int nPos)
    {
        auto* pSlider = static_cast<CSliderCtrl*>(dialog.GetDlgItem(CDlgGrafikExport::kQualitaet));
        pSlider->SetPos(nPos);
        dialog.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, nPos),
                           reinterpret_cast<LPARAM>(pSlider->m_hWnd));
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
};

TEST_F(UiDlgGrafikExport, OffersJpegAtTheWindowsSizeAndAnswersTheChoice)
{
    // The size passed here is the window's; it labels the last choice of size and comes back from
    // OK while that choice stays checked.
    CDlgGrafikExport dialog(nullptr, 594, 420);
    ASSERT_TRUE(dialog.Create(CDlgGrafikExport::IDD));
    auto& typ = *static_cast<CComboBox*>(dialog.GetDlgItem(CDlgGrafikExport::kTyp));
    EXPECT_EQ(RowTexts(typ), (std::vector<CString>{"BMP (*.bmp)", "JPEG (*.jpg)", "PCX (*.pcx)"}));
    EXPECT_EQ(typ.GetCurSel(), 1);
    EXPECT_EQ(DialogItemText(dialog, CDlgGrafikExport::kFenster), CString("594x420"));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(CDlgGrafikExport::kFenster));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(CDlgGrafikExport::k24Bit));
    EXPECT_EQ(DialogItemText(dialog, CDlgGrafikExport::kProzent), CString("80%"));
    Slide(dialog, 10);
    EXPECT_EQ(DialogItemText(dialog, CDlgGrafikExport::kProzent), CString("100%"));
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(dialog.GetTyp(), CPic::kJpeg);
    EXPECT_EQ(dialog.GetTiefe(), 24);
    EXPECT_EQ(dialog.GetBreite(), 594);
    EXPECT_EQ(dialog.GetHoehe(), 420);
    EXPECT_EQ(dialog.GetQualitaet(), 100) << "slider 10 is quality 100";
    dialog.DestroyWindow();

    CDlgGrafikExport pcx(nullptr, 594, 420);
    ASSERT_TRUE(pcx.Create(CDlgGrafikExport::IDD));
    // Rows follow the list checked above, so 2 is PCX.
    ChooseComboRow(pcx, CDlgGrafikExport::kTyp, 2);
    // CheckRadioButton clears every button between the first two ids and checks the third, so the
    // range must span the group; otherwise the preset 24 bits would stay checked too.
    pcx.CheckRadioButton(CDlgGrafikExport::k8Bit, CDlgGrafikExport::k24Bit, CDlgGrafikExport::k8Bit);
    // This clears the preset window size; a width of 1024 brings its own height of 768, and the
    // 594x420 no longer counts.
    pcx.CheckRadioButton(IDC_GRAFIK_640, IDC_GRAFIK_FENSTER, IDC_GRAFIK_1024);
    pcx.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(pcx.GetTyp(), CPic::kPcx);
    EXPECT_EQ(pcx.GetTiefe(), 8);
    EXPECT_EQ(pcx.GetBreite(), 1024);
    EXPECT_EQ(pcx.GetHoehe(), 768);
    // The slider was not touched, yet its preset 80 per cent must not appear in the answer for a
    // PCX.
    EXPECT_EQ(pcx.GetQualitaet(), 0) << "only JPEG has a quality";
    pcx.DestroyWindow();
}

TEST_F(UiDlgGrafikExport, PicturesInEveryLanguage)
{
    for (const char* language : {"", "E", "I"})
    {
        // The library is loaded before the dialog is created, so that the dialog takes its texts
        // from it. The empty entry loads Sprache.DLL, and its picture gets the letter D.
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        CDlgGrafikExport dialog(nullptr, 1280, 960);
        ASSERT_TRUE(dialog.Create(CDlgGrafikExport::IDD));
        dialog.ShowWindow(SW_SHOW);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(&dialog, CString("ui-graphics-export-") + (*language ? language : "D") +
                                                   ".png"));
        dialog.DestroyWindow();
    }
}
} // namespace grafik_export_test

// The printed saw-mill list read back from its PDF: the list's bars with optimising, their lengths,
// merged pieces and the timber lengths; five headings and one line a bar without timber
// information; the print dialog keeping each list's options and choosing the shown one.
#include "core/ScopedInstall.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/masterdata/SwListe.h"
#include "timberlist/printing/DlgSwListenPrint.h"
#include "timberlist/printing/SaegewerksListe.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/services/QvDienste.h"
#include "timberlist/tests/DruckPdf.h"

#include <gtest/gtest.h>

namespace ui_saegewerks_liste_test
{
// Members are destroyed in reverse order, so m_Doc and its rows go while m_Dienste is still
// installed; keep the document declared after the services.
class UiSaegewerksListe : public UiTest
{
protected:
    void SetUp() override
    {
        // A skip set by the base does not end this method, which goes on filling the document.
        // Each test therefore asks IsSkipped() itself before it prints or opens a window.
        UiTest::SetUp();
        m_Doc.RebuildSums();
        m_Nord.m_strName = "Nord";
        m_Nord.m_bOptimieren = true;
        // The 1.5 m pieces lie below this minimum and share a bar, while the 3.2 m piece lies
        // above it and gets a bar of its own.
        m_Nord.m_dMinLaenge = 2.5;
        m_Nord.m_dMaxLaenge = 6.0;
        m_Nord.m_dSaegeblatt = 0.004;
        Holz(3.2, 1, "Nord");
        Holz(1.5, 3, "Nord");
        Holz(2.0, 1, "Sued");
    }
    void Holz(double dLaenge, int nStueck, const char* pszListe)
    {
        auto pHolz = std::make_unique<CRowHolz>();
        pHolz->m_strBezeichnung = "Pfette";
        pHolz->m_dLaenge = dLaenge, pHolz->m_nStueck = nStueck;
        pHolz->m_dBreite = 0.08, pHolz->m_dHoehe = 0.16;
        pHolz->m_strSchnittKlasse = "KVH", pHolz->m_strQualitaetsKlasse = "si";
        // The list is assigned before the row is moved into the document, because pHolz is empty
        // afterwards.
        pHolz->SetListAssignment(CRowHolz::kSaegewerk, pszListe);
        m_Doc.InsertRow(std::move(pHolz), -1);
    }
    static bool Enthaelt(const std::string& text, const char* pszTeil)
    {
        return text.find(pszTeil) != std::string::npos;
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    ScratchFolder m_Ordner;
    CQvDienste m_Dienste;
    CScopedInstall<CQvDienste> m_Installiert{&m_Dienste};
    CQvDoc m_Doc;
    CSwListe m_Nord;
};

TEST_F(UiSaegewerksListe, TheListsBarsPrintWithTheirPiecesAndTimberLengths)
{
    if (IsSkipped())
        return;
    CSaegewerksListe liste(m_Doc, m_Nord, "Position Nr.");
    const SDruckPdf pdf = DruckeInPdf(liste, m_Ordner / "nord.pdf");
    EXPECT_EQ(pdf.nGezaehlt, 1);
    // The three 1.5 m pieces and the saw cuts between them take 4.51 m; with the 3.20 m bar that
    // makes 7.71 m, and 7.71 x 0.08 x 0.16 = 0.0987, printed as 0.099. The last two bytes of the
    // total are the UTF-8 form of the superscript three.
    for (const char* pszTeil :
         {"Saw mill list - Nord", "Exact length", "8x16 KVH si", "4.51", "3x 1.500", "3.20",
          "Timber length: 7.71 m", "Total timber length 7.71 m Vol.: 0.099 m\xC2\xB3", "Date of delivery"})
        EXPECT_TRUE(Enthaelt(pdf.text, pszTeil)) << pszTeil << "\n" << pdf.text;
    // Both texts were found above, so neither position is npos and the comparison really tests the
    // order.
    EXPECT_LT(pdf.text.find("4.51"), pdf.text.find("3.20"));
    EXPECT_FALSE(Enthaelt(pdf.text, "2.000")) << "the other list's rows stay out";

    // The option is changed after liste was built, and the second print must still follow it, so
    // the list has to work on m_Nord itself and not on a copy taken earlier.
    m_Nord.m_bHolzInfo = false;
    const SDruckPdf ohne = DruckeInPdf(liste, m_Ordner / "ohne.pdf");
    EXPECT_TRUE(Enthaelt(ohne.text, "Q. class")) << ohne.text;
    EXPECT_FALSE(Enthaelt(ohne.text, "Profile")) << "five headings only\n" << ohne.text;
    EXPECT_FALSE(Enthaelt(ohne.text, "1.500")) << ohne.text;
}

TEST_F(UiSaegewerksListe, ThePrintDialogKeepsEachListsOptionsAndChoosesTheShownOne)
{
    if (IsSkipped())
        return;
    CSwListe sued;
    sued.m_strName = "Sued";
    // The dialog writes its options into these elements and answers with a pointer to one of them,
    // so the vector must neither grow nor go away while the dialog is in use.
    std::vector<CSwListe> listen = {m_Nord, sued};
    CDlgSwListenPrint dialog(listen, nullptr);
    ASSERT_TRUE(dialog.Create(CDlgSwListenPrint::IDD, nullptr));
    EXPECT_TRUE(dialog.IsChecked(IDC_QV_SM_OPTIMIZE));
    EXPECT_EQ(dialog.GetItemText(IDC_QV_SM_MAX_LENGTH), CString("6.00"));
    EXPECT_TRUE(IsItemEnabled(dialog, IDC_QV_SM_MIN_LENGTH));
    // Typed with a decimal comma although the field shows a point; the entry has to be read as
    // 7.5.
    dialog.SetItemText(IDC_QV_SM_MAX_LENGTH, "7,5");
    // Choosing another row must first store the fields under the list shown until now, then load
    // the new one.
    ChooseComboRow(dialog, IDC_QV_SM_LIST, 1);
    EXPECT_DOUBLE_EQ(listen[0].m_dMaxLaenge, 7.5) << "the list shown before keeps what was set";
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_QV_SM_MIN_LENGTH)) << "Sued does not optimise";
    ClickRadioButton(dialog, IDC_QV_SM_COLLECT_MACHINE);
    ClickButton(dialog, IDOK);
    EXPECT_EQ(dialog.GetGewaehlt(), &listen[1]);
    EXPECT_EQ(listen[1].m_nSammelModus, 3);
    dialog.DestroyWindow();

    // With an empty vector the dialog must still open and accept OK, leaving the chosen list null.
    std::vector<CSwListe> keine;
    CDlgSwListenPrint ohne(keine, nullptr);
    ASSERT_TRUE(ohne.Create(CDlgSwListenPrint::IDD, nullptr));
    ClickButton(ohne, IDOK);
    EXPECT_EQ(ohne.GetGewaehlt(), nullptr) << "no list, no print";
    ohne.DestroyWindow();
}

TEST_F(UiSaegewerksListe, ThePictures)
{
    if (IsSkipped())
        return;
    InJederSprache(
        [&](const CString& strEndung)
        {
            // List and dialog are built anew in each call, so no picture depends on what an
            // earlier one left behind.
            std::vector<CSwListe> listen = {m_Nord};
            CDlgSwListenPrint dialog(listen, nullptr);
            EXPECT_TRUE(DialogBild(dialog, CDlgSwListenPrint::IDD, "ui-print-saw-mill" + strEndung));
        });
}
} // namespace ui_saegewerks_liste_test

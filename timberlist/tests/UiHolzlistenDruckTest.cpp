// The printed timber list read back from its PDF: head, project line, headings with units, rows,
// sums and the closing block; the dry run counting the pages the print gives, also with another
// top margin from page 2; the closing block on a page of its own when the last row leaves no room;
// a column past the right edge left out; the grid's lines only with "Print table grid".
#include "core/ScopedInstall.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/services/QvDienste.h"
#include "timberlist/tests/DruckPdf.h"
#include "timberlist/view/QvView.h"

#include <gtest/gtest.h>

namespace ui_holzlisten_druck_test
{
class UiHolzlistenDruck : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_Doc.m_bAutoDelete = FALSE;
        m_Doc.RebuildSums();
        m_Doc.SetTitle("halle");
        m_Doc.m_Projekt.m_strName = "Halle Nord";
        m_Doc.m_bTamrolMasse = true;
        m_Doc.AddView(&m_View);
    }
    void TearDown() override
    {
        m_Doc.RemoveView(&m_View);
        UiTest::TearDown();
    }
    void Zeilen(int nAnzahl)
    {
        for (int i = 0; i < nAnzahl; ++i)
        {
            auto pHolz = std::make_unique<CRowHolz>();
            pHolz->m_strBezeichnung.Format("Sparren %d", ++m_nZeilen);
            pHolz->m_dLaenge = 4.5, pHolz->m_dBreite = 0.08, pHolz->m_dHoehe = 0.16;
            m_Doc.InsertRow(std::move(pHolz), -1);
        }
        m_View.OnUpdate(nullptr, CQvView::kNeuBerechnen, nullptr);
    }
    std::unique_ptr<CDruckListe> Liste() { return m_View.ErzeugeDruckListe(CQvView::kHolzlisteDrucken); }
    static bool Enthaelt(const std::string& text, const char* pszTeil)
    {
        return text.find(pszTeil) != std::string::npos;
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    ScratchFolder m_Ordner;
    CQvDienste m_Dienste;
    CScopedInstall<CQvDienste> m_Installiert{&m_Dienste};
    CQvDoc m_Doc;
    CQvView m_View;
    int m_nZeilen = 0;
};

TEST_F(UiHolzlistenDruck, TheListPrintsHeadRowsSumsAndClosingBlockOnThePagesTheDryRunCounts)
{
    if (IsSkipped())
        return;
    Zeilen(40);
    auto pListe = Liste();
    ASSERT_NE(pListe, nullptr);
    const SDruckPdf pdf = DruckeInPdf(*pListe, m_Ordner / "liste.pdf");
    EXPECT_EQ(pdf.nGezaehlt, 2);
    EXPECT_EQ(pdf.nGedruckt, pdf.nGezaehlt);
    for (const char* pszTeil :
         {"Kormo timber list", "Page 1 out of 2", "Project: Halle Nord ( halle )", "Description", "Length",
          "[m]", "Sparren 1", "Sparren 40", "Total:", "Date of delivery", "All measures are Tamrol measures"})
        EXPECT_TRUE(Enthaelt(pdf.text, pszTeil)) << pszTeil << "\n" << pdf.text;

    for (const int nRand : {25, 60})
    {
        CQvSeitenEinstellung seite;
        seite.m_nObererRand = nRand;
        const SDruckPdf mitRand = DruckeInPdf(*pListe, m_Ordner / "rand.pdf", seite);
        EXPECT_EQ(mitRand.nGedruckt, mitRand.nGezaehlt) << nRand;
        EXPECT_TRUE(Enthaelt(SeitenText(m_Ordner / "rand.pdf", mitRand.nGezaehlt), "Date of delivery"))
            << nRand;
    }
}

TEST_F(UiHolzlistenDruck, AClosingBlockWithoutRoomGoesToAPageOfItsOwn)
{
    if (IsSkipped())
        return;
    // The first list that needs a second page: its last row still fits, the closing block not.
    int nZeilen = 0;
    while (nZeilen < 200)
    {
        Zeilen(1);
        ++nZeilen;
        auto pListe = Liste();
        if (ZaehleSeitenAufDatei(*pListe) == 2)
            break;
    }
    auto pListe = Liste();
    const SDruckPdf pdf = DruckeInPdf(*pListe, m_Ordner / "schluss.pdf");
    ASSERT_EQ(pdf.nGedruckt, 2);
    CString strLetzte;
    strLetzte.Format("Sparren %d", nZeilen);
    EXPECT_TRUE(Enthaelt(SeitenText(m_Ordner / "schluss.pdf", 1), strLetzte)) << nZeilen;
    const std::string zweite = SeitenText(m_Ordner / "schluss.pdf", 2);
    EXPECT_TRUE(Enthaelt(zweite, "Kormo timber list")) << zweite;
    EXPECT_TRUE(Enthaelt(zweite, "Date of delivery")) << zweite;
    EXPECT_FALSE(Enthaelt(zweite, "Sparren")) << zweite;
    EXPECT_FALSE(Enthaelt(zweite, "Description")) << "no headings without rows\n" << zweite;
}

TEST_F(UiHolzlistenDruck, AColumnPastTheRightEdgeIsLeftOutAndTheGridPrintsOnlyWhenAskedFor)
{
    if (IsSkipped())
        return;
    Zeilen(3);
    constexpr int kKommentar = 23;
    m_View.GetSpalten()[kKommentar].m_nBreite = 4000;
    auto pListe = Liste();
    const SDruckPdf pdf = DruckeInPdf(*pListe, m_Ordner / "breit.pdf");
    EXPECT_TRUE(Enthaelt(pdf.text, "Timber Type")) << pdf.text;
    EXPECT_FALSE(Enthaelt(pdf.text, "Comment")) << pdf.text;
    EXPECT_FALSE(Enthaelt(pdf.text, "Position List")) << "the columns after it go too\n" << pdf.text;

    CQvSeitenEinstellung ohneRaster;
    ohneRaster.m_nRasterDrucken = 0;
    DruckeInPdf(*pListe, m_Ordner / "ohne.pdf", ohneRaster);
    DruckeInPdf(*pListe, m_Ordner / "mit.pdf");
    const long nOhne = DunklePunkte(m_Ordner / "ohne.pdf", m_Ordner / "ohne");
    const long nMit = DunklePunkte(m_Ordner / "mit.pdf", m_Ordner / "mit");
    ASSERT_GT(nOhne, 0);
    // Three rows of some twenty cells, each with its edges.
    EXPECT_GT(nMit - nOhne, 1000) << nMit << " " << nOhne;
}
} // namespace ui_holzlisten_druck_test

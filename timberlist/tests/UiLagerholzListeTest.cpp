// The printed floor batten list read back from its PDF: the bars cut by the optimisation with their
// cross-section, length, counts, pieces and remainders, and the waste and totals; an empty stock,
// and a stock long enough to run over pages, counted alike by the dry run and the print.
#include "core/ScopedInstall.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/optimisation/ListenOptimierung.h"
#include "timberlist/printing/LagerholzListe.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/services/QvDienste.h"
#include "timberlist/stock/LagerholzBestand.h"
#include "timberlist/tests/DruckPdf.h"

#include <gtest/gtest.h>

namespace ui_lagerholz_liste_test
{
// The services are installed before the document is constructed and removed after it is destroyed,
// because members are built in the order of their declaration and destroyed in reverse. Keep
// m_Dienste, m_Installiert and m_Doc in this order.
class UiLagerholzListe : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_Doc.RebuildSums();
        m_Bestand.m_dSaegeblatt = 0.004;
        // Cross-section and classes are the same as in the rows made by Holz, so the optimisation
        // can cut those rows from this batten.
        m_Bestand.m_Hoelzer = {CLagerholz(0.08, 0.16, "si", "KVH", {6.0, 4.5, 0}, true)};
    }
    // Adds a timber row to the document, which takes over ownership; the reference returned points
    // to the row held there.
    CRowHolz& Holz(const char* pszArtikel, double dLaenge, int nStueck)
    {
        auto pHolz = std::make_unique<CRowHolz>();
        pHolz->m_strArtikelNummer = pszArtikel;
        pHolz->m_strBezeichnung = "Sparren";
        pHolz->m_dLaenge = dLaenge, pHolz->m_nStueck = nStueck;
        pHolz->m_dBreite = 0.08, pHolz->m_dHoehe = 0.16;
        pHolz->m_strSchnittKlasse = "KVH", pHolz->m_strQualitaetsKlasse = "si";
        return *static_cast<CRowHolz*>(m_Doc.InsertRow(std::move(pHolz), -1));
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
    CLagerholzBestand m_Bestand;
};

TEST_F(UiLagerholzListe, TheCuttingPlanShowsBarsPiecesRemaindersAndTotals)
{
    if (IsSkipped())
        return;
    Holz("S-1", 2.1, 4);
    Holz("S-2", 1.4, 2);
    // Has to run before the list is printed: it puts the cut bars into the document, and the list
    // is given the document, not the stock's battens.
    ASSERT_TRUE(OptimiereListe(m_Doc, m_Bestand).empty());
    CLagerholzListe liste(m_Doc, m_Bestand.m_bBreitenTauschen, m_Bestand.m_dSaegeblatt);
    const SDruckPdf pdf = DruckeInPdf(liste, m_Ordner / "lagerholz.pdf");
    EXPECT_EQ(pdf.nGezaehlt, 1);
    EXPECT_EQ(pdf.nGedruckt, 1);
    // The PDF tools give runs of blanks as one.
    for (const char* pszTeil :
         {"Floor Batten list", "Page 1 out of 1", "Width", "[cm]", "FB", "Exact length", "8x16 KVH si",
          "6.00", "1 2 2 2x S-1 Sparren 2x 2.100", "S-2 Sparren 1.400", "2 * Remainder: 0.392 m",
          "Waste: 0.784 m", "Net Total: Length: 11.216 m Vol.: 0.144 m\xC2\xB3",
          "Total Waste: Length: 0.784 m Vol.: 0.010 m\xC2\xB3",
          "Gross Total: Length: 12.000 m Vol.: 0.154 m\xC2\xB3", "Date of delivery"})
        EXPECT_TRUE(Enthaelt(pdf.text, pszTeil)) << pszTeil << "\n" << pdf.text;
    // Equal positions mean a single occurrence; that there is one at all was checked in the loop
    // above.
    EXPECT_EQ(pdf.text.find("Remainder"), pdf.text.rfind("Remainder"))
        << "the second bar prints with the first";
}

TEST_F(UiLagerholzListe, AnEmptyStockPrintsItsZeroTotalsAndALongOneRunsOverPagesCountedAlike)
{
    if (IsSkipped())
        return;
    // No optimisation has run yet, so the document has no cut bars; the list must still give one
    // page with its totals at zero.
    CLagerholzListe leer(m_Doc, true, 0.004);
    const SDruckPdf ohne = DruckeInPdf(leer, m_Ordner / "leer.pdf");
    EXPECT_EQ(ohne.nGezaehlt, 1);
    EXPECT_TRUE(Enthaelt(ohne.text, "Gross Total: Length: 0.000 m Vol.: 0.000 m")) << ohne.text;

    // Bars of many lengths, none alike: more than a page of them.
    for (int i = 0; i < 60; ++i)
        Holz("L", 1.0 + i * 0.05, 1);
    m_Bestand.m_Hoelzer[0].m_Laengen = {6.0, 0, 0};
    // For the piece of the same index this bar is 0.05 m longer: 1.05 m for 1.00 m, up to 4.00 m
    // for 3.95 m.
    for (int i = 0; i < 60; ++i)
        m_Bestand.m_Hoelzer.push_back(CLagerholz(0.08, 0.16, "si", "KVH", {1.05 + i * 0.05, 0, 0}, true));
    // Takes out the batten from SetUp, which stands first, so that the stock consists of the sixty
    // bars of different lengths.
    m_Bestand.m_Hoelzer.erase(m_Bestand.m_Hoelzer.begin());
    OptimiereListe(m_Doc, m_Bestand);
    // Makes sure the document really holds sixty bars; otherwise the page checks below would rest
    // on a shorter list.
    ASSERT_EQ(m_Doc.m_Lagerholz.size(), 60u);
    CLagerholzListe lang(m_Doc, true, 0.004);
    // The small A5 page makes the list run over; the empty braces leave the page settings at their
    // defaults.
    const SDruckPdf pdf = DruckeInPdf(lang, m_Ordner / "lang.pdf", {}, DMPAPER_A5);
    EXPECT_GE(pdf.nGezaehlt, 2);
    EXPECT_EQ(pdf.nGedruckt, pdf.nGezaehlt);
    CString strLetzte;
    // Built from the dry run's count, so the last page's number and the total printed on it must
    // both agree with that count.
    strLetzte.Format("Page %d out of %d", pdf.nGezaehlt, pdf.nGezaehlt);
    EXPECT_TRUE(Enthaelt(pdf.text, strLetzte)) << pdf.text;
    EXPECT_TRUE(Enthaelt(pdf.text, "Gross Total:")) << pdf.text;
}
} // namespace ui_lagerholz_liste_test

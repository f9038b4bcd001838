// The dry run of the printed timber list, 2,000 rows with the grid's 25 columns on A4 pages of the
// "Print to File" printer: every page laid out with drawing switched off, as the print preview
// counts its pages; beside making each timber cell's text once, the least any layout of the list
// does. The toolkit measures the texts, so the benchmark needs a display.
#include "QvBenchAnsicht.h"

#include "core/ScopedInstall.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PrinterDevice.h"
#include "timberlist/columns/Zellen.h"
#include "timberlist/printing/QvDruck.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/services/QvDienste.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int kZeilen = 2000;

// The list with its view, without a window; the language library gives the columns' defaults.
struct SDruckListe
{
    SDruckListe()
    {
        m_Doc.RebuildSums();
        for (int i = 0; i < kZeilen; ++i)
        {
            auto pHolz = std::make_unique<CRowHolz>();
            pHolz->m_strBezeichnung.Format("Sparren %d", i % 50);
            pHolz->m_dLaenge = 2.0 + (i % 50) * 0.1;
            pHolz->m_dBreite = 0.08, pHolz->m_dHoehe = 0.16;
            pHolz->SetIntermediateSum(i % 500 == 499);
            m_Doc.InsertRow(std::move(pHolz), -1);
        }
        m_Doc.RebuildSums();
        m_View.OnUpdate(nullptr, CQvView::kNeuBerechnen, nullptr);
        DEVMODE modus = PrinterDefaultDevMode(kPrintToFileDevice);
        modus.dmPaperSize = DMPAPER_A4;
        m_bDrucker = m_DC.CreateDC(kPrintToFileDriver, kPrintToFileDevice, nullptr, &modus) != FALSE;
        m_DC.SetMapMode(MM_LOMETRIC);
    }

    CQvDienste m_Dienste;
    CScopedInstall<CQvDienste> m_Installiert{&m_Dienste};
    CQvDoc m_Doc;
    qvbench::CAnsichtAmDokument m_Ansicht{m_Doc};
    CQvView& m_View = m_Ansicht.View();
    CDC m_DC;
    bool m_bDrucker = false;
};

void TimberListDryRun(benchmark::State& state)
{
    if (!qvbench::LadeSprache(state, true))
        return;
    SDruckListe liste;
    if (!liste.m_bDrucker)
    {
        state.SkipWithError("no printer");
        return;
    }
    auto pDruck = liste.m_View.ErzeugeDruckListe(CQvView::kHolzlisteDrucken);
    int nSeiten = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(nSeiten =
                                     ZaehleSeiten(liste.m_DC, *pDruck, nullptr, CQvSeitenEinstellung()));
    state.counters["pages"] = nSeiten;
}
BENCHMARK(TimberListDryRun)->Unit(benchmark::kMillisecond);

// The reference: every timber cell's text made once.
void FormatEveryCell(benchmark::State& state)
{
    if (!qvbench::LadeSprache(state, true))
        return;
    SDruckListe liste;
    for (auto _ : state)
    {
        long nZeichen = 0;
        for (int z = 1; z <= liste.m_Doc.GetRowCount(); ++z)
            if (const CRowHolz* pHolz = liste.m_Doc.GetHolz(z))
                for (int nTyp = 0; nTyp < CSpalte::kTypen; ++nTyp)
                    nZeichen += GetTimberCellText(*pHolz, liste.m_View.GetSpalten(), nTyp).GetLength();
        benchmark::DoNotOptimize(nZeichen);
    }
}
BENCHMARK(FormatEveryCell)->Unit(benchmark::kMillisecond);
} // namespace

// A timber list of 2,000 pieces as the main program hands it over: opened (the transfer file read,
// its sum rows built and every row recalculated), saved, and collected over the entire list;
// beside the plain reading of its lines with std::getline, the floor of any line reader. In four
// groups of 500: sorted by length and by three criteria, its sums built with the sums dialog's
// lines, and refreshed by the view without a window (hint 1001: every row recalculated with the
// columns, the rows numbered); beside std::stable_sort of the same keys in the same groups. Its
// exchange files: the HWS file written and read, the grid's HTML page written and a Hundegger list
// of the same 2,000 pieces read; beside the HWS file's bytes written with one fwrite.
#include "QvBenchAnsicht.h"

#include "model/lists/TransferListe.h"
#include "timberlist/columns/Spalten.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/exchange/HwsDatei.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/services/QvDienste.h"
#include "timberlist/sorting/Sortierung.h"
#include "timberlist/sums/HolzSumme.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace
{
constexpr int kStuecke = 2000;

// A scratch folder with the generated list: one record a piece, of 50 kinds of timber.
class CBenchListe
{
public:
    CBenchListe()
    {
        std::string muster = (std::filesystem::temp_directory_path() / "tamlisteXXXXXX").string();
        m_Ordner = ::mkdtemp(muster.data());
        CTransferListe liste;
        liste.m_Info.m_strName = "Halle";
        for (int i = 0; i < kStuecke; ++i)
        {
            CTransferHolz holz;
            holz.m_strPositionsNummer.Format("%d", i + 1);
            holz.m_strHolzart = "Sparren";
            holz.m_strBezeichnung.Format("Sparren %d", i % 50);
            holz.m_nStueck = 1;
            holz.m_dLaenge = 2.0 + (i % 50) * 0.1;
            holz.m_dBreite = 0.08;
            holz.m_dHoehe = 0.16;
            holz.m_strQualitaetsKlasse = "si";
            holz.m_strSchnittKlasse = "KVH";
            liste.m_Saetze.emplace_back(holz);
        }
        liste.Schreibe(Pfad("liste.HLZ"), CTransferSchreiber::kHauptprogramm);
    }
    ~CBenchListe() { std::filesystem::remove_all(m_Ordner); }
    CBenchListe(const CBenchListe&) = delete;
    CBenchListe& operator=(const CBenchListe&) = delete;

    CString Pfad(const char* pszName) const { return CString((m_Ordner + "/" + pszName).c_str()); }

private:
    std::string m_Ordner;
};

void Oeffne(CQvDoc& doc, const CBenchListe& liste)
{
    doc.OnOpenDocument(liste.Pfad("liste.HLZ"));
    const CQvSpalten spalten;
    for (int i = 1; i <= doc.GetRowCount(); ++i)
        if (CRowHolz* pHolz = doc.GetHolz(i))
            pHolz->Recalculate(&spalten);
}

void OpenList(benchmark::State& state)
{
    const CBenchListe liste;
    for (auto _ : state)
    {
        CQvDoc doc;
        Oeffne(doc, liste);
        benchmark::DoNotOptimize(doc.GetRowCount());
    }
}
BENCHMARK(OpenList)->Unit(benchmark::kMillisecond);

void SaveList(benchmark::State& state)
{
    const CBenchListe liste;
    CQvDoc doc;
    Oeffne(doc, liste);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.SchreibeTransferDatei(liste.Pfad("gespeichert.HLZ")));
}
BENCHMARK(SaveList)->Unit(benchmark::kMillisecond);

// The timber settings of the collect mode "entire list".
class CGanzeListe : public CQvDienste
{
public:
    CGanzeListe() { m_Vorgaben.m_nSammelModus = CHolzVorgaben::kGanzeListe; }
    const CHolzVorgaben& GetHolzVorgaben() const override { return m_Vorgaben; }

private:
    CHolzVorgaben m_Vorgaben;
};

void CollectList(benchmark::State& state)
{
    const CBenchListe liste;
    CGanzeListe dienste;
    const CScopedInstall<CQvDienste> installiert(&dienste);
    for (auto _ : state)
    {
        state.PauseTiming();
        CQvDoc doc;
        Oeffne(doc, liste);
        state.ResumeTiming();
        doc.Collect();
        benchmark::DoNotOptimize(doc.CountTimber());
    }
}
BENCHMARK(CollectList)->Unit(benchmark::kMillisecond);

constexpr int kGruppen = 4;

// The list in four groups of 500 rows, each closed by an intermediate sum.
void OeffneInGruppen(CQvDoc& doc, const CBenchListe& liste)
{
    Oeffne(doc, liste);
    int nNummer = 0;
    for (int i = 1; i <= doc.GetRowCount(); ++i)
        if (CRowHolz* pHolz = doc.GetHolz(i))
            pHolz->SetIntermediateSum(++nNummer % (kStuecke / kGruppen) == 0);
    doc.RebuildSums();
}

// Each iteration sorts the list as opened.
template <class Sortiere> void SortiereListe(benchmark::State& state, Sortiere sortiere)
{
    if (!qvbench::LadeSprache(state))
        return;
    const CBenchListe liste;
    for (auto _ : state)
    {
        state.PauseTiming();
        CQvDoc doc;
        OeffneInGruppen(doc, liste);
        state.ResumeTiming();
        sortiere(doc);
        benchmark::DoNotOptimize(doc.GetRowCount());
    }
}

void SortByLengthInGroups(benchmark::State& state)
{
    SortiereListe(state, [](CQvDoc& doc) { SortiereInGruppen(doc, 6, false); });
}
BENCHMARK(SortByLengthInGroups)->Unit(benchmark::kMillisecond);

void SortByThreeCriteria(benchmark::State& state)
{
    CSortKriterien kriterien;
    kriterien.FromText("5,1,6,0,1,1");
    SortiereListe(state, [&](CQvDoc& doc) { kriterien.Sortiere(doc); });
}
BENCHMARK(SortByThreeCriteria)->Unit(benchmark::kMillisecond);

struct SSchluessel
{
    double dHoehe;
    double dLaenge;
    CString strBezeichnung;
};

// The rows' keys in list order, group by group.
std::vector<std::vector<SSchluessel>> Schluessel(const CQvDoc& doc)
{
    std::vector<std::vector<SSchluessel>> gruppen(1);
    for (int i = 1; i <= doc.GetRowCount(); ++i)
        if (const CRowHolz* pHolz = doc.GetHolz(i))
        {
            gruppen.back().push_back({pHolz->m_dHoehe, pHolz->GetEffectiveLength(), pHolz->m_strBezeichnung});
            if (pHolz->m_bZwischensumme)
                gruppen.emplace_back();
        }
    return gruppen;
}

// Each iteration sorts the groups' keys as the list gives them.
template <class Vor> void StableSortReference(benchmark::State& state, Vor vor)
{
    if (!qvbench::LadeSprache(state))
        return;
    const CBenchListe liste;
    CQvDoc doc;
    OeffneInGruppen(doc, liste);
    const std::vector<std::vector<SSchluessel>> original = Schluessel(doc);
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<std::vector<SSchluessel>> gruppen = original;
        state.ResumeTiming();
        for (std::vector<SSchluessel>& gruppe : gruppen)
            std::stable_sort(gruppe.begin(), gruppe.end(), vor);
        benchmark::DoNotOptimize(gruppen.data());
    }
}

void StableSortByLengthReference(benchmark::State& state)
{
    StableSortReference(state,
                        [](const SSchluessel& a, const SSchluessel& b) { return a.dLaenge > b.dLaenge; });
}
BENCHMARK(StableSortByLengthReference)->Unit(benchmark::kMillisecond);

void StableSortByThreeCriteriaReference(benchmark::State& state)
{
    StableSortReference(state,
                        [](const SSchluessel& a, const SSchluessel& b)
                        {
                            if (a.dHoehe != b.dHoehe)
                                return a.dHoehe < b.dHoehe;
                            if (a.dLaenge != b.dLaenge)
                                return a.dLaenge > b.dLaenge;
                            return a.strBezeichnung.CompareNoCase(b.strBezeichnung) < 0;
                        });
}
BENCHMARK(StableSortByThreeCriteriaReference)->Unit(benchmark::kMillisecond);

void Sums(benchmark::State& state)
{
    if (!qvbench::LadeSprache(state))
        return;
    const CBenchListe liste;
    CQvDoc doc;
    OeffneInGruppen(doc, liste);
    for (auto _ : state)
        benchmark::DoNotOptimize(SummenZeilen(BerechneSummen(doc)));
}
BENCHMARK(Sums)->Unit(benchmark::kMillisecond);

void RefreshWithoutWindow(benchmark::State& state)
{
    if (!qvbench::LadeSprache(state))
        return;
    const CBenchListe liste;
    CQvDoc doc;
    OeffneInGruppen(doc, liste);
    qvbench::CAnsichtAmDokument ansicht(doc);
    for (auto _ : state)
        ansicht.View().OnUpdate(nullptr, CQvView::kNeuBerechnen, nullptr);
}
BENCHMARK(RefreshWithoutWindow)->Unit(benchmark::kMillisecond);

void GetlineReference(benchmark::State& state)
{
    const CBenchListe liste;
    for (auto _ : state)
    {
        std::ifstream in(liste.Pfad("liste.HLZ").GetString(), std::ios::binary);
        std::string zeile;
        std::size_t nZeilen = 0;
        while (std::getline(in, zeile))
            ++nZeilen;
        benchmark::DoNotOptimize(nZeilen);
    }
}
BENCHMARK(GetlineReference)->Unit(benchmark::kMillisecond);

void ExportHws(benchmark::State& state)
{
    const CBenchListe liste;
    CQvDoc doc;
    Oeffne(doc, liste);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.SchreibeHwsDatei(liste.Pfad("liste.h2-")));
}
BENCHMARK(ExportHws)->Unit(benchmark::kMillisecond);

void FwriteReference(benchmark::State& state)
{
    const CBenchListe liste;
    CQvDoc doc;
    Oeffne(doc, liste);
    const std::string bytes = HwsText(doc);
    for (auto _ : state)
    {
        std::FILE* pDatei = std::fopen(liste.Pfad("referenz.h2-"), "wb");
        benchmark::DoNotOptimize(std::fwrite(bytes.data(), 1, bytes.size(), pDatei));
        std::fclose(pDatei);
    }
}
BENCHMARK(FwriteReference)->Unit(benchmark::kMillisecond);

void ImportHws(benchmark::State& state)
{
    const CBenchListe liste;
    {
        CQvDoc doc;
        Oeffne(doc, liste);
        doc.SchreibeHwsDatei(liste.Pfad("liste.h2-"));
    }
    for (auto _ : state)
    {
        CQvDoc doc;
        doc.OnOpenDocument(liste.Pfad("liste.h2-"));
        benchmark::DoNotOptimize(doc.GetRowCount());
    }
}
BENCHMARK(ImportHws)->Unit(benchmark::kMillisecond);

void ExportHtml(benchmark::State& state)
{
    if (!qvbench::LadeSprache(state))
        return;
    const CBenchListe liste;
    CQvDoc doc;
    Oeffne(doc, liste);
    qvbench::CAnsichtAmDokument ansicht(doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(ansicht.View().SchreibeHtml(liste.Pfad("liste.htm")));
}
BENCHMARK(ExportHtml)->Unit(benchmark::kMillisecond);

// The 2,000 pieces in 50 groups, one for each kind of timber.
void ImportHundegger(benchmark::State& state)
{
    const CBenchListe liste;
    {
        std::ofstream aus(liste.Pfad("liste.sl1").GetString(), std::ios::binary);
        aus << "Hundegger\r\nListe\r\n";
        char zeile[96];
        for (int nGruppe = 0; nGruppe < 50; ++nGruppe)
        {
            std::snprintf(zeile, sizeof zeile, "%6d%9s%6d%2s%6d%10s%-6s\r\n", nGruppe + 1, "", 80, "", 160,
                          "", "KVH/si");
            aus << zeile;
            for (int i = 0; i < kStuecke / 50; ++i)
            {
                std::snprintf(zeile, sizeof zeile, "%6d%9s%6d%2s%6d%2s%6d%10s%-20s\r\n", nGruppe + 1, "", i,
                              "", 1, "", 2000 + nGruppe * 100, "", "S-1 Sparren");
                aus << zeile;
            }
        }
    }
    for (auto _ : state)
    {
        CQvDoc doc;
        benchmark::DoNotOptimize(doc.ImportiereHundegger(liste.Pfad("liste.sl1")));
    }
}
BENCHMARK(ImportHundegger)->Unit(benchmark::kMillisecond);
} // namespace

// A timber list of 2,000 pieces as the main program hands it over: opened (the transfer file read,
// its sum rows built and every row recalculated), saved, and collected over the entire list;
// beside the plain reading of its lines with std::getline, the floor of any line reader.
#include "model/lists/TransferListe.h"
#include "timberlist/columns/Spalten.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/services/QvDienste.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
} // namespace

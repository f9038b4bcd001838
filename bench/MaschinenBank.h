// What the machine writers' benches share: a scratch folder with the settings file of every
// machine, a writer made for one hand-off with its files there, the first house's roof timber and
// the records of a piece.
#pragma once

#include "DachHoelzer.h"

#include "cnc/records/MaschinenBohrung.h"
#include "cnc/transfer/UebergabeUmgebung.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "core/ScopedInstall.h"
#include "geometry/NumberFunctions.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace maschinen_bank
{
// A scratch folder with the settings file that every machine's settings wrote.
class CMaschIniOrdner : public CUebergabeUmgebung
{
public:
    CMaschIniOrdner()
    {
        std::string muster = (std::filesystem::temp_directory_path() / "tamwriterXXXXXX").string();
        m_Ordner = ::mkdtemp(muster.data());
        m_Datei = m_Ordner + "/MASCH.INI";
        const SPL160Einstellung spl160;
        const SPL270Einstellung spl270;
        const K1Einstellung k1;
        const MafellEinstellung mafell;
        const P10Einstellung p10;
        const SchmidlerEinstellung schmidler;
    }
    ~CMaschIniOrdner() override { std::filesystem::remove_all(m_Ordner); }
    CMaschIniOrdner(const CMaschIniOrdner&) = delete;
    CMaschIniOrdner& operator=(const CMaschIniOrdner&) = delete;

    CString GetMaschIni() const override { return CString(m_Datei.c_str()); }
    CString GetProjektTitel() const override { return "Bench"; }
    const std::string& Datei() const { return m_Datei; }
    CString Ordner() const { return CString(m_Ordner.c_str()); }

private:
    std::string m_Ordner;
    std::string m_Datei;
    CScopedInstall<CUebergabeUmgebung> m_Installiert{this};
};

// A writer of the benches for one hand-off: its settings' defaults, its files in the folder (the
// K1's 00001.BVN, the others' named by the title "Bench"), no maker's program started; the folder
// holds nothing of an earlier hand-off.
template <class W> CRefPointer<W> Schreiber(const CMaschIniOrdner& ordner)
{
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner.Ordner().GetString()))
        if (eintrag.path().filename() != "MASCH.INI")
            std::filesystem::remove(eintrag.path());
    CRefPointer<W> pSchreiber(new W);
    pSchreiber->LeseEinstellungen();
    pSchreiber->m_strDatenPfad = ordner.Ordner();
    pSchreiber->m_bProgrammStarten = 0;
    pSchreiber->m_nProgrammNummer = 1;
    return pSchreiber;
}

// A writer made outside the time, its files claimed in it; null, the bench told, when they cannot be.
template <class W> CRefPointer<W> GeoeffneterSchreiber(benchmark::State& state, const CMaschIniOrdner& ordner)
{
    state.PauseTiming();
    CRefPointer<W> pSchreiber = Schreiber<W>(ordner);
    state.ResumeTiming();
    if (pSchreiber->DateienOeffnen())
        return pSchreiber;
    state.SkipWithError("the machine file could not be claimed");
    return nullptr;
}

// The pass's files closed and the machine file put in place; false when it was not.
template <class W> bool Beende(W& schreiber)
{
    schreiber.Schreiben();
    schreiber.SchliesseFehlerDatei();
    schreiber.SchliesseKonvertDatei();
    return schreiber.Abschliessen() != FALSE;
}

// The size of the machine file the last hand-off left in the folder.
inline double MaschinenDateiGroesse(const CMaschIniOrdner& ordner, const char* pszDatei)
{
    return static_cast<double>(
        std::filesystem::file_size(ordner.Ordner().GetString() + std::string("/") + pszDatei));
}

inline std::unique_ptr<dach_hoelzer::SDachHoelzer> ErstesDach(benchmark::State& state)
{
    auto pDach = std::make_unique<dach_hoelzer::SDachHoelzer>(
        std::vector<CPunkt>{{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}});
    CHolzAusmittlung ausmittlung;
    if (!pDach->BaueKoerper(ausmittlung))
    {
        state.SkipWithError("a member got no body");
        return nullptr;
    }
    return pDach;
}

// The records of a piece of the length: its two end cuts and nBohrungen drillings from the top.
inline void Saetze(CMaschinenSaetze& saetze, double dLaenge, int nBohrungen = 6)
{
    saetze.clear();
    for (const int nEnde : {CMaschinenBearbeitung::kAnfang, CMaschinenBearbeitung::kEnde})
    {
        auto pSchnitt = std::make_unique<CMaschinenBearbeitung>(1);
        pSchnitt->m_nSeite = nEnde;
        pSchnitt->m_Position = CPunkt(nEnde == CMaschinenBearbeitung::kAnfang ? 0.0 : dLaenge, 0.0, 0.0);
        // Square cuts, their planes facing out of the piece as the recognisers give them.
        pSchnitt->m_dWinkel1 = nEnde == CMaschinenBearbeitung::kAnfang ? 1.5 * kPi : kPi / 2;
        pSchnitt->m_dWinkel2 = kPi / 2;
        saetze.push_back(std::move(pSchnitt));
    }
    for (int i = 0; i < nBohrungen; ++i)
    {
        auto pBohrung = std::make_unique<CMaschinenBohrung>();
        pBohrung->m_nCode = CMaschinenBohrung::kCodeSeite;
        pBohrung->m_nSeite = CMaschinenBearbeitung::kOben;
        pBohrung->m_Position = CPunkt(0.3 + 0.3 * i, 0.04, 0.18);
        pBohrung->m_dDurchmesser = 0.016;
        pBohrung->m_dTiefe = 0.18;
        saetze.push_back(std::move(pBohrung));
    }
}

constexpr int kStuecke = 500;

// The 500 pieces of one member, each of its own length with its end cuts and nBohrungen
// drillings, converted by the writer W into its records after the pass header.
template <class W> void SchreibeStuecke(W& schreiber, CHolz& holz, int nBohrungen)
{
    schreiber.HolzlaufBeginnen();
    schreiber.m_pAktuellesHolz = &holz;
    CMaschinenSaetze& saetze = holz.NeueMaschinenListe();
    for (int i = 0; i < kStuecke; ++i)
    {
        schreiber.m_nKoerperIndex = i + 1;
        schreiber.m_dLaenge = 3.0 + 0.001 * i;
        schreiber.m_dBreite = 0.08;
        schreiber.m_dHoehe = 0.18;
        Saetze(saetze, schreiber.m_dLaenge, nBohrungen);
        schreiber.NeuesHolz();
        schreiber.KonvertiereHolz();
    }
    holz.LoescheMaschinenListe();
    schreiber.m_pAktuellesHolz = nullptr;
}

// 500 pieces, each of its own length with its end cuts and nBohrungen drillings, handed to the
// writer W.
template <class W> void StueckUebergabe(benchmark::State& state, const char* pszDatei, int nBohrungen = 6)
{
    const CMaschIniOrdner ordner;
    const CRefPointer<CHolz> pHolz(new CHolz);
    pHolz->SetBezeichnung("SP-0001");
    for (auto _ : state)
    {
        const CRefPointer<W> pSchreiber = GeoeffneterSchreiber<W>(state, ordner);
        if (!pSchreiber)
            return;
        SchreibeStuecke(*pSchreiber, *pHolz, nBohrungen);
        if (!Beende(*pSchreiber))
            return state.SkipWithError("the hand-off failed");
    }
    state.counters["bytes"] = MaschinenDateiGroesse(ordner, pszDatei);
}

} // namespace maschinen_bank

// The fixture of the writers whose files the project's title names: the project "Halle", a data
// folder and a settings file of the test's own (the machines' defaults until a test writes it), the
// English texts, the joist "B3" ("Joist", 3.0 × 0.10 × 0.20) and one member pass of pieces with the
// records a test gives, as the member pass hands them over.
#pragma once

#include "cnc/tests/UebergabeTestHilfen.h"
#include "core/ScopedInstall.h"
#include "model/tests/HolzTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using Saetze = std::vector<std::unique_ptr<CMaschinenBearbeitung>>;

class TitelSchreiberTest : public ::testing::Test
{
protected:
    TitelSchreiberTest() : m_Ordner("titel"), m_Einstellungen("titel-ini"), m_Installiert(&m_Umgebung)
    {
        m_Umgebung.m_strTitel = "Halle";
        m_Umgebung.m_strMaschIni = m_Einstellungen.Pfad() + "/MASCH.INI";
    }

    // The writer with its settings (the file's, the defaults without one), its data folder the test's.
    template <class T> CRefPointer<T> Schreiber()
    {
        CRefPointer<T> pSchreiber(new T);
        EXPECT_TRUE(pSchreiber->LeseEinstellungen());
        pSchreiber->m_strDatenPfad = m_Ordner.Pfad();
        return pSchreiber;
    }
    void Einstellungen(const char* pszInhalt) const
    {
        std::ofstream(m_Umgebung.m_strMaschIni.GetString()) << pszInhalt;
    }

    // A member of the kind with its name and kind text, its body a box of the length.
    static CRefPointer<CHolz> Holz(UINT nArt, const char* pszName, const char* pszArt, double dLaenge = 3.0)
    {
        CRefPointer<CHolz> pHolz = HolzMit(HolzPosition(nArt), Balken(dLaenge));
        pHolz->SetBezeichnung(pszName);
        pHolz->SetBenutzerArtText(pszArt);
        return pHolz;
    }
    static CRefPointer<CHolz> B3() { return Holz(IDS_KIND_JOIST, "B3", "Joist"); }

    // One piece of the member (length × width × height) with the records, converted by the writer.
    template <class T>
    static void Stueck(T& schreiber, CHolz& holz, Saetze saetze, double dLaenge = 3.0, double dBreite = 0.1,
                       double dHoehe = 0.2)
    {
        schreiber.m_pAktuellesHolz = &holz;
        schreiber.m_bHolzKopfMelden = 1;
        schreiber.SetzeHolzRahmen(CAffineAbbildung(), dLaenge, dBreite, dHoehe);
        schreiber.m_nKoerperIndex = 1;
        schreiber.m_nKoerperAnzahl = 1;
        CMaschinenSaetze& liste = holz.NeueMaschinenListe();
        for (auto& pSatz : saetze)
            liste.push_back(std::move(pSatz));
        schreiber.NeuesHolz();
        schreiber.KonvertiereHolz();
        holz.LoescheMaschinenListe();
        schreiber.m_pAktuellesHolz = nullptr;
    }
    // The pass written, its files closed and the writer's finish.
    template <class T> static BOOL Beende(T& schreiber)
    {
        schreiber.Schreiben();
        schreiber.SchliesseFehlerDatei();
        schreiber.SchliesseKonvertDatei();
        return schreiber.Abschliessen();
    }
    // A record of the class with its kind, face or end and first point.
    template <class R> static std::unique_ptr<R> Satz(int nCode, int nSeite, const CPunkt& p)
    {
        std::unique_ptr<R> pSatz;
        if constexpr (std::is_constructible_v<R, int>)
            pSatz = std::make_unique<R>(nCode);
        else
            pSatz = std::make_unique<R>();
        pSatz->m_nCode = nCode;
        pSatz->m_nSeite = nSeite;
        pSatz->m_Position = p;
        return pSatz;
    }
    // The records of a piece.
    template <class... R> static Saetze Liste(std::unique_ptr<R>... saetze)
    {
        Saetze liste;
        (liste.push_back(std::move(saetze)), ...);
        return liste;
    }

    bool Da(const char* name) const { return m_Ordner.Da(name); }
    std::string Datei(const char* name) const { return m_Ordner.Datei(name); }
    std::vector<std::string> Inhalt() const { return m_Ordner.Inhalt(); }

    CTestOrdner m_Ordner;
    CTestOrdner m_Einstellungen;
    CTestUmgebung m_Umgebung;
    CScopedInstall<CUebergabeUmgebung> m_Installiert;
    const ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
};

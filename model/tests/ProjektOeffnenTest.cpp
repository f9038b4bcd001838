// Houses made with the program, sound and damaged, opened as File > Open does without its windows:
// the load, the start-up after it and the document's close. A damaged house is refused with its
// cause and a sound one opens whole; neither takes long nor grows the memory without bound.
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/members/Holz.h"
#include "model/roof/Dach.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/TestData.h"
#include "values/FileVersion.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <string>

namespace projekt_oeffnen_test
{
// The store's cause for damaged data, an archive that ends or holds what it cannot.
constexpr int kBeschaedigt = 13;

// The program's settings and the version of the file being read are those of the main program,
// and the environment answers with the opened project.
class ProjektOeffnen : public ProjektSpeicherTest
{
protected:
    struct Ergebnis
    {
        int nUrsache = CDataBaseException::none;
        int nHoelzer = 0;
        double dSekunden = 0.0;
        long nZusaetzlichKB = 0;
    };

    Ergebnis Oeffne(const char* pszName)
    {
        const std::string pfad = (TestDataFolder("model") / "projects" / pszName).string();
        const long nVorherKB = SpeicherKB();
        const auto beginn = std::chrono::steady_clock::now();
        Ergebnis ergebnis;
        if (GetDataBase()->Load(pfad.c_str(), &ergebnis.nUrsache) && StarteGeladenes())
            ergebnis.nHoelzer = CTypIter<CHolz>().Count();
        Schliesse();
        ergebnis.dSekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
        ergebnis.nZusaetzlichKB = SpeicherKB() - nVorherKB;
        return ergebnis;
    }

private:
    // The document's part of the open: the last sound project root, the computation switched on, the
    // conversions, the repair and the start-up after loading. False without a root.
    bool StarteGeladenes()
    {
        GetDataBase()->CheckBuckets();
        CTypIter<CBauvorhaben> wurzeln;
        while (CBauvorhaben* pWurzel = wurzeln.GetNext())
            if (pWurzel->IsValid())
                m_Umgebung.m_pProjekt = pWurzel;
        CBauvorhaben* pProjekt = m_Umgebung.m_pProjekt;
        if (!pProjekt)
            return false;
        pProjekt->PruefeKonsistenz();
        CGesamtBerechnung& berechnung = *GetGesamtBerechnung();
        berechnung.Einschalten();
        pProjekt->KonvertiereAlteTeilwaende();
        pProjekt->GeschosseNachLaden();
        berechnung.SetVollBerechnungAngefordert(FALSE);
        berechnung.NachLaden();
        AktualisiereHausGruende();
        return true;
    }
    // The document's close, after a refused load too.
    void Schliesse()
    {
        GetGesamtBerechnung()->Abschalten();
        SchliesseDach();
        GetDataBase()->CloseStore(FALSE);
        m_Umgebung.m_pProjekt = nullptr;
    }
    // The most memory the test program has held so far.
    static long SpeicherKB()
    {
        rusage nutzung{};
        ::getrusage(RUSAGE_SELF, &nutzung);
        return nutzung.ru_maxrss;
    }

    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_EinstellungenInstalliert{
        &m_Einstellungen.m_Settings};
    CScopedInstall<CFileVersionHolder> m_Fassung{GetStoreFileVersionHolder()};
    CAufzeichnendeUmgebung m_Umgebung;
};

// Stored first indices and layer numbers no array or layer set has: the largest int as a wall's
// inner-wall array and a position's member array begin, the smallest as an empty array's, 1.68e9 as
// a layer set's first layer. The houses they were made from open whole.
TEST_F(ProjektOeffnen, FirstIndicesAndLayerNumbersBeyondTheModelAreRefusedAsDamage)
{
    const struct
    {
        const char* pszDatei;
        int nUrsache;
        int nHoelzer;
    } faelle[] = {
        {"seed-rect-house.tam", CDataBaseException::none, 64},
        {"seed-L-house.tam", CDataBaseException::none, 96},
        {"seed-afm-L-house.tam", CDataBaseException::none, 0},
        {"ub-array-base-intmax-innerwalls.tam", kBeschaedigt, 0},
        {"ub-array-base-intmax-position.tam", kBeschaedigt, 0},
        {"hang-empty-array-base-intmin.tam", kBeschaedigt, 0},
        {"slow-layer-number.tam", kBeschaedigt, 0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszDatei);
        const Ergebnis ergebnis = Oeffne(fall.pszDatei);
        EXPECT_EQ(ergebnis.nUrsache, fall.nUrsache);
        EXPECT_EQ(ergebnis.nHoelzer, fall.nHoelzer) << "every member of a sound house";
        EXPECT_LT(ergebnis.dSekunden, 10.0);
        EXPECT_LT(ergebnis.nZusaetzlichKB, 1L << 20) << "under a gigabyte more";
    }
}
} // namespace projekt_oeffnen_test

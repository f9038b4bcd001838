/*
 * Checks which writer the factory creates for a machine code under the current settings, and what
 * that writer then reads from them. The fixture installs an environment whose settings file lies
 * in the test's own folder, and single keys are written into it as a test goes on. The writer is
 * created anew after a change, because codes such as 1 and 2 lead to different writers depending
 * on the file. The planing sides and the data folder are there only after LeseEinstellungen has
 * run.
 */
#include "cnc/transfer/UebergabeFabrik.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "cnc/writers/MaschinenSchreiber.h"
#include "platform/base/Profile.h"

#include <gtest/gtest.h>

namespace
{
class UebergabeFabrik : public ::testing::Test
{
protected:
    UebergabeFabrik() : m_Ordner("fabrik"), m_Installiert(&m_Umgebung)
    {
        m_Umgebung.m_strMaschIni = m_Ordner.Pfad() + "/MASCH.INI";
    }
    void Setze(const char* abschnitt, const char* schluessel, const char* wert)
    {
        WritePrivateProfileString(abschnitt, schluessel, wert, m_Umgebung.m_strMaschIni);
    }

    CTestOrdner m_Ordner;
    CTestUmgebung m_Umgebung;
    // Declared after the environment it points to, so it is destroyed first and the environment
    // outlives its installation.
    CScopedInstall<CUebergabeUmgebung> m_Installiert;
};
} // namespace

TEST_F(UebergabeFabrik, TheCodeAndTheSettingsPickTheWriter)
{
    EXPECT_TRUE(CreateMaschinenUebergabe(5)->IstSPL270());
    EXPECT_TRUE(CreateMaschinenUebergabe(10)->IstSpeedcut());
    EXPECT_TRUE(CreateMaschinenUebergabe(2)->IstP10());
    EXPECT_FALSE(CreateMaschinenUebergabe(2)->IstP8()) << "without the P8 switch";
    // A code without a writer of its own ends at the plain K1.
    const CRefPointer<CMaschinenUebergabe> pAndere = CreateMaschinenUebergabe(42);
    EXPECT_TRUE(pAndere->IstK1() && !pAndere->IstK2());
    Setze("Einstellungen K1", "Maschinentyp", "1");
    EXPECT_TRUE(CreateMaschinenUebergabe(1)->IstK2());
    EXPECT_TRUE(CreateMaschinenUebergabe(0)->IstK2()) << "0 is taken as 1";
    EXPECT_FALSE(CreateMaschinenUebergabe(1)->IstK2_5Achser());
    Setze("Einstellungen K1", "Maschinentyp", "2");
    const CRefPointer<CMaschinenUebergabe> pFuenf = CreateMaschinenUebergabe(1);
    EXPECT_TRUE(pFuenf->IstK1() && pFuenf->IstK2() && pFuenf->IstK2_5Achser());
    Setze("Einstellungen K1", "Maschinentyp", "3");
    EXPECT_TRUE(CreateMaschinenUebergabe(1)->IstSpeedcut());
    for (const char* typ : {"0", "5"})
    {
        Setze("Einstellungen K1", "Maschinentyp", typ);
        const CRefPointer<CMaschinenUebergabe> pK1 = CreateMaschinenUebergabe(1);
        EXPECT_TRUE(pK1->IstK1() && !pK1->IstK2() && !pK1->IstSpeedcut()) << typ;
    }
    Setze("Einstellungen P10", "P8-Maschine", "1");
    const CRefPointer<CMaschinenUebergabe> pP8 = CreateMaschinenUebergabe(2);
    // The queries do not exclude one another: a P8 also answers to P10 and K1, so the narrower
    // question has to be asked first.
    EXPECT_TRUE(pP8->IstP8() && pP8->IstP10() && pP8->IstK1());
    EXPECT_EQ(pP8->GetFamilie(), kFamilieP10);
    EXPECT_EQ(CreateMaschinenUebergabe(6)->GetFamilie(), kFamilieSchmidler);
}

TEST_F(UebergabeFabrik, ThePlaningSidesAndFoldersComeFromTheSettings)
{
    for (const char* abschnitt : {"Einstellungen K1", "Einstellungen SCHMIDLER", "Einstellungen MAFELL"})
    {
        Setze(abschnitt, "Unten Hobeln", "1");
        Setze(abschnitt, "Rechts Hobeln", "1");
        Setze(abschnitt, "Links Hobeln", "0");
        Setze(abschnitt, "DatenPfad EKP Programm", "C:\\Daten\\");
        Setze(abschnitt, "DatenPfad", "\\");
    }
    struct Fall
    {
        int nTyp;
        const char* seiten;
        const char* pfad;
    };
    // The sections hold the same keys, so the differences come from the machine: code 6 takes
    // "DatenPfad", the others the EKP folder. The closing backslash is cut off, which turns a lone
    // one into an empty path.
    for (const Fall& fall : {Fall{1, "230", "C:\\Daten"}, Fall{6, "340", ""}, Fall{3, "0", "C:\\Daten"}})
    {
        const CRefPointer<CMaschinenUebergabe> pUebergabe = CreateMaschinenUebergabe(fall.nTyp);
        ASSERT_TRUE(pUebergabe->LeseEinstellungen());
        EXPECT_STREQ(pUebergabe->m_strHobelSeiten, fall.seiten) << fall.nTyp;
        EXPECT_STREQ(pUebergabe->m_strDatenPfad, fall.pfad) << fall.nTyp;
        EXPECT_DOUBLE_EQ(pUebergabe->m_dKleinsteHolzlaenge, 0.5);
        EXPECT_DOUBLE_EQ(pUebergabe->m_TextAbstand, 0.1);
    }
}

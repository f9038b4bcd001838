/*
 * Writes messages and conversion lines through a test writer into a scratch folder, then compares
 * the files left there byte for byte with the expected text. The fixture supplies the project
 * title and two named members, and Melde makes a member current before it passes a message on.
 * Tests that report messages close the error file before they read it back. The last test follows
 * the conversion file from its first line to its removal.
 */
#include "cnc/tests/UebergabeTestHilfen.h"
#include "core/RefPointer.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace
{
class FehlerDatei : public ::testing::Test
{
protected:
    FehlerDatei() : m_Ordner("fehler"), m_Installiert(&m_Umgebung)
    {
        m_Umgebung.m_strTitel = "Hof3";
        m_Uebergabe.m_strDatenPfad = m_Ordner.Pfad();
        m_pA->SetBenutzerArtText("Sparren");
        m_pA->SetBezeichnung("A");
        m_pB->SetBenutzerArtText("Pfette");
        // The percent signs would act as conversions if the name ever reached a formatting call as
        // its format string.
        m_pB->SetBezeichnung("B%s%n");
    }

    void Melde(CHolz& holz, const char* text, BOOL bAnzeigen)
    {
        // The header is asked for only when the member changes, so "zweite" follows "erste"
        // without a second "Sparren A" line.
        if (m_Uebergabe.GetAktuellesHolz() != &holz)
        {
            m_Uebergabe.m_pAktuellesHolz = &holz;
            m_Uebergabe.m_bHolzKopfMelden = 1;
        }
        m_Uebergabe.SchreibeFehler(text, bAnzeigen);
    }

    CTestOrdner m_Ordner;
    const ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    CTestUmgebung m_Umgebung;
    // Declared after m_Umgebung, so the environment exists before it is installed and outlives the
    // installation.
    CScopedInstall<CUebergabeUmgebung> m_Installiert;
    CTestUebergabe m_Uebergabe;
    CRefPointer<CHolz> m_pA{new CHolz};
    CRefPointer<CHolz> m_pB{new CHolz};
};
} // namespace

TEST_F(FehlerDatei, EachMemberIsNamedOnceBeforeItsMessages)
{
    Melde(*m_pA, "erste", FALSE);
    Melde(*m_pA, "zweite", FALSE);
    EXPECT_EQ(m_Uebergabe.m_bFehlerZeigen, 0) << "no message asked to be shown";
    Melde(*m_pB, "dritte", TRUE);
    EXPECT_EQ(m_Uebergabe.m_bFehlerZeigen, 1);
    m_Uebergabe.SchliesseFehlerDatei();
    EXPECT_EQ(m_Ordner.Lies("Fehler.TXT"), "Project: Hof3\r\nSparren A\r\nerste\r\nzweite\r\n"
                                           "Pfette B%s%n\r\ndritte\r\n")
        << "names are text, never a format";
    // Only messages count: the title and the two member headers add nothing, and closing the file
    // does not reset the number.
    EXPECT_EQ(m_Uebergabe.GetFehlerAnzahl(), 3);
}

TEST_F(FehlerDatei, TheTestSwitchFollowsTheHeaderAsABanner)
{
    m_Umgebung.m_strSchalter = "/DEVDIAGNOSE";
    Melde(*m_pA, "erste", FALSE);
    m_Uebergabe.SchliesseFehlerDatei();
    EXPECT_EQ(m_Ordner.Lies("Fehler.TXT"), "Project: Hof3\r\n-------------------------\r\n/DEVDIAGNOSE\r\n"
                                           "-------------------------\r\nSparren A\r\nerste\r\n");
}

TEST_F(FehlerDatei, TheClosingFormEndsWithoutALineEndAndNeverFollowsAMessage)
{
    m_Uebergabe.SchreibeFehlerAbschluss();
    EXPECT_EQ(m_Ordner.Lies("Fehler.TXT"), "Project: Hof3\r\nNo errors");

    CTestUebergabe zweite;
    // Nothing here creates the folder "fehlt", so the report cannot be opened. The message still
    // counts as one error, and that keeps the closing form from claiming success.
    zweite.m_strDatenPfad = m_Ordner.Pfad() + "/fehlt";
    zweite.m_strFehlerDatei = m_Ordner.Pfad() + "/fehlt/Fehler.TXT";
    zweite.SchreibeFehler("verloren", FALSE);
    zweite.SchreibeFehlerAbschluss();
    EXPECT_EQ(zweite.GetFehlerAnzahl(), 1);
    CFileStatus status;
    EXPECT_FALSE(CFile::GetStatus(zweite.m_strFehlerDatei, status))
        << "no \"No errors\" after a lost message";
}

TEST_F(FehlerDatei, TheConversionFileIsTheRunsOwnAndGoesWithIt)
{
    m_Uebergabe.SchreibeKonvertZeile("001 Zeile");
    m_Uebergabe.SchreibeKonvertZeile("002 Zeile");
    // A copy of the path, because EntferneKonvertDatei empties the member and the file's absence
    // is checked afterwards.
    const CString strDatei = m_Uebergabe.m_strTempDatei;
    ASSERT_FALSE(strDatei.IsEmpty());
    EXPECT_EQ(strDatei.Find("KONVERT-"), strDatei.ReverseFind('/') + 1);
    m_Uebergabe.SchliesseKonvertDatei();
    CFile datei;
    ASSERT_TRUE(datei.Open(strDatei, CFile::modeRead));
    // Sized from the file itself, so a stray byte would show: two lines of 9 characters, each with
    // its line end, make 22.
    std::string inhalt(static_cast<std::size_t>(datei.GetLength()), '\0');
    datei.Read(inhalt.data(), static_cast<UINT>(inhalt.size()));
    datei.Close();
    EXPECT_EQ(inhalt, "001 Zeile\r\n002 Zeile\r\n");
    m_Uebergabe.EntferneKonvertDatei();
    CFileStatus status;
    EXPECT_FALSE(CFile::GetStatus(strDatei, status));
    EXPECT_TRUE(m_Uebergabe.m_strTempDatei.IsEmpty());
}

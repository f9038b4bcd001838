// The companion programs: which program each command starts with which arguments, what a
// cancelled transfer leaves, and that a missing program is reported instead of failing silently.
#include "sheets/tests/TestBlatt.h"

#include "platform/base/MessageBox.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/Document.h"
#include "sheets/companions/Fremdprogramme.h"

#include <fstream>
#include <string>
#include <vector>

namespace fremdprogramme_test
{
// Records what the commands ask of the shell; the program folder is the scratch folder.
class CAufzeichnendeUmgebung : public CFremdprogrammUmgebung
{
public:
    CString GetProgrammOrdner() override { return strOrdner; }
    void NummeriereHoelzer(CArbeitsBlatt&) override { ablauf.push_back("numbered"); }
    bool KannHolzlisteSchreiben() override { return bSchreiber; }
    bool FrageHolzlistenPfad(CArbeitsBlatt&, const CString& strVorschlag, CString& strPfad) override
    {
        ablauf.push_back("asked " + std::string(strVorschlag));
        strPfad = strOrdner + "liste.hlz";
        return bSpeichern;
    }
    int SchreibeHolzliste(CArbeitsBlatt&, UINT, const CString& strPfad) override
    {
        ablauf.push_back("written " + std::string(strPfad));
        return nHoelzer;
    }
    bool Starte(const CString& strProgramm, const std::vector<CString>& argumente, CString& strGrund) override
    {
        std::string aufruf(strProgramm);
        for (const CString& a : argumente)
            aufruf += " [" + std::string(a) + "]";
        ablauf.push_back("started " + aufruf);
        return bEcht ? CFremdprogrammUmgebung::Starte(strProgramm, argumente, strGrund) : true;
    }

    CString strOrdner;
    bool bSpeichern = true;
    bool bSchreiber = true;
    bool bEcht = false;
    int nHoelzer = 3;
    std::vector<std::string> ablauf;

private:
    CScopedInstall<CFremdprogrammUmgebung> m_Install{this};
};

// A document that stays when its last view goes.
class CTestDokument : public CDocument
{
protected:
    void OnChangedViewList() override {}
};

std::vector<std::string>& Meldungen()
{
    static std::vector<std::string> meldungen;
    return meldungen;
}

int MeldungMerken(HWND, LPCTSTR lpText, LPCTSTR, UINT)
{
    Meldungen().push_back(lpText);
    return IDOK;
}

class SheetFremdprogramme : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        if (IsSkipped())
            return;
        m_Umgebung.strOrdner = CString(m_Ordner.Path() + "/");
        m_Dokument.AddView(&Blatt());
        m_Dokument.SetPathName(m_Umgebung.strOrdner + "Haus.tam", FALSE);
        Meldungen().clear();
        AfxSetMessageBoxHandler(&MeldungMerken);
    }
    void TearDown() override
    {
        AfxSetMessageBoxHandler(nullptr);
        SheetTest::TearDown();
    }
    void Befehl(UINT nId) { Blatt().OnCmdMsg(nId, CN_COMMAND, nullptr, nullptr); }
    std::string Datei(const char* name) const { return std::string(m_Umgebung.strOrdner) + name; }

    ScratchFolder m_Ordner;
    CAufzeichnendeUmgebung m_Umgebung;
    CTestDokument m_Dokument;
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
};

TEST_F(SheetFremdprogramme, QorvinStartsWithTheProjectsTransferFileOnlyWhenItExists)
{
    Befehl(ID_QORVIN_OHNE_HOLZ);
    std::ofstream(Datei("Haus.HLZ")) << "x";
    Befehl(ID_QORVIN_OHNE_HOLZ);
    EXPECT_EQ(m_Umgebung.ablauf,
              (std::vector<std::string>{"started " + Datei("Qorvin"),
                                        "started " + Datei("Qorvin") + " [" + Datei("Haus.HLZ") + "]"}));
}

TEST_F(SheetFremdprogramme, ACancelledTransferKeepsTheNewNumbersAndWritesNothing)
{
    m_Umgebung.bSpeichern = false;
    Befehl(ID_QORVIN_ALLE_HOELZER);
    EXPECT_EQ(m_Umgebung.ablauf, (std::vector<std::string>{"numbered", "asked Haus.HLZ"}));
}

TEST_F(SheetFremdprogramme, ATransferWritesTheChosenFileAndStartsQorvinWithIt)
{
    Befehl(ID_QORVIN_SICHTBARE_HOELZER);
    EXPECT_EQ(m_Umgebung.ablauf,
              (std::vector<std::string>{"numbered", "asked Haus.HLZ", "written " + Datei("liste.hlz"),
                                        "started " + Datei("Qorvin") + " [" + Datei("liste.hlz") + "]"}));
    m_Umgebung.ablauf.clear();
    m_Umgebung.nHoelzer = 0;
    Befehl(ID_QORVIN_OHNE_LATTEN);
    EXPECT_EQ(m_Umgebung.ablauf.size(), 3u) << "no member: no program";
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_NE(Meldungen()[0].find("No timber"), std::string::npos);
}

TEST_F(SheetFremdprogramme, WithoutATimberListWriterATransferSaysSoAndAsksForNoFile)
{
    m_Umgebung.bSchreiber = false;
    Befehl(ID_QORVIN_ALLE_HOELZER);
    EXPECT_EQ(m_Umgebung.ablauf, std::vector<std::string>{"numbered"});
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_NE(Meldungen()[0].find("not part of this version"), std::string::npos);
}

TEST_F(SheetFremdprogramme, AMissingProgramIsReported)
{
    m_Umgebung.bEcht = true;
    Befehl(ID_BRISOL);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_NE(Meldungen()[0].find(Datei("Brisol")), std::string::npos) << Meldungen()[0];
}

TEST_F(SheetFremdprogramme, WenkalGetsTheMaterialDatabaseAsOneArgumentWhateverItsName)
{
    struct CDatenbank : CAufzeichnendeUmgebung
    {
        CString GetDatenbankOrdner() override { return "/daten bank/\"x\" $(rm)/"; }
        CString GetSprache() override { return "E"; }
    } umgebung;
    umgebung.strOrdner = m_Umgebung.strOrdner;
    Befehl(ID_WENKAL);
    EXPECT_EQ(umgebung.ablauf, (std::vector<std::string>{"started " + Datei("Wenkal") +
                                                         " [/daten bank/\"x\" $(rm)/materialE.mdb]"}));
}
} // namespace fremdprogramme_test

#include "model/macros/Makro.h"

#include "core/store/DBHeader.h"
#include "model/macros/MakroDienste.h"
#include "platform/base/Exceptions.h"
#include "platform/tests/ScratchFolder.h"
#include "values/FileVersion.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace archiv_test;

namespace
{
// A window macro: its own version word, then width and height; it can be told to fail while it
// writes.
class FFensterMakro : public CMakro
{
public:
    FFensterMakro(double dBreite = 1.01, double dHoehe = 1.375) : m_dBreite(dBreite), m_dHoehe(dHoehe) {}
    int GetMakroTyp() const override { return kFensterMakro; }
    void SaveMakro(CArchive& ar) override
    {
        // The cast fixes the version at two bytes; an int would be archived as four and shift both
        // doubles.
        ar << WORD(3) << m_dBreite;
        // The failure strikes after the version and the width are written, so a save breaks off in
        // the middle of the data and not before it.
        if (m_bFehler)
            AfxThrowFileException(CFileException::diskFull);
        ar << m_dHoehe;
    }
    void LoadMakro(CArchive& ar) override
    {
        WORD wVersion = 0;
        ar >> wVersion >> m_dBreite >> m_dHoehe;
        // A short file has already thrown while being extracted, so this check sees complete data
        // only.
        if (wVersion != 3)
            AfxThrowArchiveException(CArchiveException::badSchema);
    }
    BOOL GetVorschauText(CString& text, DWORD& dwFarbe) const override
    {
        text = MassVorschau(m_dBreite, m_dHoehe);
        dwFarbe = VorschauFarbe();
        return TRUE;
    }
    double m_dBreite, m_dHoehe;
    bool m_bFehler = false;
};

// A corner macro that remembers its kind and the file version it was read by.
class FEckMakro : public CMakro
{
public:
    explicit FEckMakro(int nTyp) : m_nTyp(nTyp) {}
    int GetMakroTyp() const override { return m_nTyp; }
    // Nothing is taken from the archive, as this class writes no data of its own. What counts is
    // the project version in force during the load.
    void LoadMakro(CArchive&) override { m_nGelesenMit = GetProjektVersion(); }
    int m_nTyp;
    LONG m_nGelesenMit = 0;
};

// Factory for LeseMakroDatei. The zero sizes matter: a height of 1.375 found afterwards can only
// have come from the file.
CMakro* Fenster(int)
{
    return new FFensterMakro(0, 0);
}
// Receives the kind found in the file and keeps it, so a test can see which kind the reader passed
// on.
CMakro* Ecke(int nTyp)
{
    return new FEckMakro(nTyp);
}

const int kFenster[] = {CMakro::kFensterMakro};

// What the macros ask of the user interface, answered by the test.
class FDienste : public CMakroDienste
{
public:
    // Keeps every question for later checks. An answer left empty acts as a cancelled dialog.
    CString FrageDateiName(BOOL bOeffnen, UINT nTitel, UINT nFilter, const CString& strOrdner) override
    {
        m_fragen.push_back({bOeffnen, nTitel, nFilter, strOrdner});
        return m_strAntwort;
    }
    void ZeigeWarnung(UINT nText, UINT nTitel) override { m_warnungen.push_back({nText, nTitel}); }
    // Only pen 15 has a colour other than 0, so the caption's colour shows which pen was asked
    // for.
    DWORD GetStiftFarbe(int nStift) const override { return nStift == 15 ? 0x00FF8000 : 0; }

    struct Frage
    {
        BOOL bOeffnen;
        UINT nTitel, nFilter;
        CString strOrdner;
    };
    std::vector<Frage> m_fragen;
    std::vector<std::pair<UINT, UINT>> m_warnungen;
    CString m_strAntwort;
};

struct MakroTest : ::testing::Test
{
    // Members are initialised in the order of their declaration, so m_dienste must stay declared
    // before m_pVorher: it has to exist when its address is installed.
    MakroTest() : m_pVorher(CMakroDienste::Install(&m_dienste)) {}
    // The destructor's body runs before the members go, so the earlier service is back in place
    // before m_dienste ends.
    ~MakroTest() override { CMakroDienste::Install(m_pVorher); }

    Bytes Datei(const char* pszName) const { return m_ordner.Get(pszName); }
    // The files in the folder, by name.
    std::vector<std::string> Dateien() const
    {
        // The order of a directory listing is unspecified and the names are not sorted; compare
        // the result directly only where one file is expected.
        std::vector<std::string> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(m_ordner.Path()))
            namen.push_back(eintrag.path().filename().string());
        return namen;
    }

    ScratchFolder m_ordner;
    FDienste m_dienste;
    CMakroDienste* m_pVorher;
};
} // namespace

TEST_F(MakroTest, APlainMacroFileIsTheHeaderAlone)
{
    const CRefPointer<CMakro> makro(new CMakro);
    CString text;
    DWORD dwFarbe = 7;
    EXPECT_FALSE(makro->GetVorschauText(text, dwFarbe));
    ASSERT_TRUE(makro->Speichern(m_ordner / "ecke.tae"));
    const Bytes datei = Datei("ecke.tae");
    ASSERT_EQ(datei.size(), 256u);
    CDBHeader header;
    header.InitForWrite(0, 0);
    EXPECT_EQ(datei.substr(0, CDBHeader::kSize), Bytes(reinterpret_cast<const char*>(header.GetBytes()), CDBHeader::kSize));
    // From the end of the header up to byte 256 the block is filled with zeros.
    EXPECT_EQ(datei.substr(CDBHeader::kSize), Bytes(256 - CDBHeader::kSize, '\0'));
}

TEST_F(MakroTest, AWindowMacroFileCarriesItsKindAndItsData)
{
    const CRefPointer<FFensterMakro> makro(new FFensterMakro);
    ASSERT_TRUE(makro->Speichern(m_ordner / "fenster.taf"));
    const Bytes datei = Datei("fenster.taf");
    // The data are a two-byte version and two doubles of eight bytes: 256 + 2 + 16 = 274, the size
    // the later tests expect too.
    ASSERT_EQ(datei.size(), 256u + 2 + 16);
    // The kind lies in the header with its low byte first: 31 + 0 * 256 = 31.
    EXPECT_EQ(datei[102], 31);
    EXPECT_EQ(datei[103], 0);
    EXPECT_EQ(datei.substr(256, 2), Le16(3)) << "the data begin with the macro's own version word";

    const CRefPointer<CMakro> gelesen = LeseMakroDatei(m_ordner / "fenster.taf", kFenster, Fenster);
    // The cast needs a raw pointer; gelesen still owns the macro and must outlive pFenster.
    auto* pFenster = dynamic_cast<FFensterMakro*>(static_cast<CMakro*>(gelesen));
    ASSERT_NE(pFenster, nullptr);
    EXPECT_DOUBLE_EQ(pFenster->m_dHoehe, 1.375);

    // Every cut of the file is refused.
    for (std::size_t n = 0; n < datei.size(); ++n)
    {
        // The lengths run from 0 to 273: an empty file, cuts inside the header, the bare 256
        // bytes, and cuts inside each data value.
        m_ordner.Put("kurz.taf", datei.substr(0, n));
        EXPECT_EQ(LeseMakroDatei(m_ordner / "kurz.taf", kFenster, Fenster), nullptr) << n << " bytes";
    }
}

TEST_F(MakroTest, ReadersAcceptOnlyTheirKindsFromThisMaker)
{
    const CRefPointer<FEckMakro> ecke(new FEckMakro(CMakro::kEckMakroAS));
    ASSERT_TRUE(ecke->Speichern(m_ordner / "ecke.tae"));
    EXPECT_EQ(LeseMakroDatei(m_ordner / "ecke.tae", kFenster, Fenster), nullptr);

    // The corner reader builds the corner of the file's kind and reads it by the header's version.
    SetProjektVersion(150000);
    // The 150000 set before differs from what the header is expected to give, so m_nGelesenMit
    // tells whether the header's version was in force during the load; afterwards the project's
    // own must be back.
    const CRefPointer<CMakro> gelesen = LeseMakroDatei(m_ordner / "ecke.tae", kEckMakroLeseFolge, Ecke, TRUE);
    auto* pEcke = dynamic_cast<FEckMakro*>(static_cast<CMakro*>(gelesen));
    ASSERT_NE(pEcke, nullptr);
    EXPECT_EQ(pEcke->m_nTyp, CMakro::kEckMakroAS);
    CDBHeader header;
    header.InitForWrite(0, 0);
    EXPECT_EQ(pEcke->m_nGelesenMit, header.GetVersionNumber());
    EXPECT_EQ(GetProjektVersion(), 150000);
    // The project version outlives the test object, so it is reset for the tests that follow.
    SetProjektVersion(0);

    // Another maker's file of the right kind.
    Bytes fremd = Datei("ecke.tae");
    // Five letters replace five, so every offset stays and only the maker's name differs.
    fremd.replace(fremd.find("Kormo"), 5, "Fremd");
    m_ordner.Put("fremd.tae", fremd);
    EXPECT_EQ(LeseMakroDatei(m_ordner / "fremd.tae", kEckMakroLeseFolge, Ecke), nullptr);
    EXPECT_EQ(LeseMakroDatei(m_ordner / "fehlt.tae", kEckMakroLeseFolge, Ecke), nullptr);
}

TEST_F(MakroTest, AFailedSaveKeepsTheFileThatWasThere)
{
    const CRefPointer<FFensterMakro> makro(new FFensterMakro);
    // 1000 bytes are more than the 274 of the macro, so a file merely overwritten from its start
    // would keep a tail.
    m_ordner.Put("alt.taf", Bytes(1000, 'x'));
    ASSERT_TRUE(makro->Speichern(m_ordner / "alt.taf"));
    EXPECT_EQ(Datei("alt.taf").size(), 274u) << "the old contents are replaced entirely";

    makro->m_bFehler = true;
    EXPECT_FALSE(makro->Speichern(m_ordner / "alt.taf"));
    EXPECT_EQ(Datei("alt.taf").size(), 274u) << "the previous macro survives";
    EXPECT_FALSE(makro->Speichern(m_ordner / "neu.taf"));
    EXPECT_EQ(Dateien(), std::vector<std::string>{"alt.taf"}) << "no partial file is left";

    makro->m_bFehler = false;
    const CString strGeschuetzt = m_ordner.Put("geschuetzt.taf", "alt");
    // The failure switch is off again, so the refusal can only come from the write protection.
    std::filesystem::permissions(strGeschuetzt.GetString(), std::filesystem::perms::owner_read);
    EXPECT_FALSE(makro->Speichern(strGeschuetzt));
    EXPECT_EQ(Datei("geschuetzt.taf"), "alt");
    EXPECT_FALSE(makro->Speichern(m_ordner / "fehlt/neu.taf"));
}

TEST_F(MakroTest, SaveAsAsksForTheNameAndTellsAFailure)
{
    const CRefPointer<FFensterMakro> makro(new FFensterMakro);
    // A value set beforehand shows that cancelling empties the caller's path and does not leave
    // the old one.
    CString strPfad = "vorher";
    EXPECT_FALSE(makro->SpeichernUnter(strPfad, 501, 502, CMakro::kFilterFenster, "/ordner"));
    EXPECT_TRUE(strPfad.IsEmpty()) << "cancelled";
    EXPECT_TRUE(m_dienste.m_warnungen.empty());
    ASSERT_EQ(m_dienste.m_fragen.size(), 1u);
    EXPECT_FALSE(m_dienste.m_fragen[0].bOeffnen);
    EXPECT_EQ(m_dienste.m_fragen[0].nTitel, 501u);
    EXPECT_EQ(m_dienste.m_fragen[0].nFilter, 271u);
    EXPECT_EQ(m_dienste.m_fragen[0].strOrdner, "/ordner");

    m_dienste.m_strAntwort = m_ordner / "gewaehlt.taf";
    EXPECT_TRUE(makro->SpeichernUnter(strPfad, 501, 502, CMakro::kFilterFenster, ""));
    EXPECT_EQ(strPfad, m_ordner / "gewaehlt.taf");
    EXPECT_EQ(Datei("gewaehlt.taf").size(), 274u);

    makro->m_bFehler = true;
    m_dienste.m_strAntwort = m_ordner / "kaputt.taf";
    EXPECT_FALSE(makro->SpeichernUnter(strPfad, 0, 502, CMakro::kFilterFenster, ""));
    // The pair is the text 502 and then the title 0. As the list holds this one entry, neither the
    // cancelled nor the successful save gave a warning.
    EXPECT_EQ(m_dienste.m_warnungen, (std::vector<std::pair<UINT, UINT>>{{502, 0}}));
    EXPECT_FALSE(std::filesystem::exists((m_ordner / "kaputt.taf").GetString()));

    // Opening asks with the title for opening.
    CString strOeffnen;
    // The answer is still kaputt.taf, which does not exist, so asking for a name succeeds without
    // the file being there.
    EXPECT_TRUE(FrageDateiName(strOeffnen, TRUE, 601, 602, CMakro::kFilterEcken, ""));
    EXPECT_EQ(m_dienste.m_fragen.back().nTitel, 601u);
    EXPECT_TRUE(m_dienste.m_fragen.back().bOeffnen);
}

TEST_F(MakroTest, WindowCaptionInCentimetresInTheColourOfPen15)
{
    const CRefPointer<FFensterMakro> makro(new FFensterMakro(1.01, 1.375));
    CString text;
    DWORD dwFarbe = 0;
    ASSERT_TRUE(makro->GetVorschauText(text, dwFarbe));
    // Metres times 100 without trailing zeros: 1.01 gives 101 and 1.375 gives 137.5.
    EXPECT_EQ(text, "101/137.5");
    EXPECT_EQ(dwFarbe, 0x00FF8000u);
    makro->m_dBreite = 0.885;
    makro->m_dHoehe = 2.0;
    makro->GetVorschauText(text, dwFarbe);
    EXPECT_EQ(text, "88.5/200");
}

TEST_F(MakroTest, StoredWithTheProjectAsVersion1)
{
    const CRefPointer<CMakro> makro(new CMakro);
    const Bytes gespeichert = Store(makro);
    EXPECT_EQ(gespeichert, NewClass("CMakro", 1) + Le16(0) + Le16(1) + Le16(1));
    EXPECT_NE(Load<CMakro>(gespeichert), nullptr);
    Bytes version2 = gespeichert;
    // The last two bytes are the final version word, low byte first, so this turns its 1 into 2
    // and leaves the rest of the record intact.
    version2[version2.size() - 2] = 2;
    int nCause = 0;
    EXPECT_EQ(Load<CMakro>(version2, &nCause), nullptr);
    EXPECT_EQ(nCause, CArchiveException::badSchema);
    for (std::size_t n = 0; n < gespeichert.size(); ++n)
        EXPECT_EQ(Load<CMakro>(gespeichert.substr(0, n)), nullptr) << n << " bytes";
}

/*
 * Runs the intersection's add operations and compares the bytes of AM_DUMP.DAT with the expected
 * text. The fixture installs a dump that points into a scratch folder, and the records reach it
 * through that installation rather than through an argument. Whether a dump is open and how many
 * CAusmittlung objects live is state shared beyond one test, so the fixture closes the dump before
 * and after, and the live count is compared with its starting value.
 */
#include "model/roof/AMDump.h"
#include "model/roof/Ausmittlung.h"
#include "model/tests/DachTestHilfen.h"

#include "core/ScopedInstall.h"
#include "geometry/Parameter.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace am_dump_test
{
// The dump written into a folder of the test's own.
class CTestDump : public CAMDump
{
public:
    explicit CTestDump(CString strOrdner) : m_strOrdner(std::move(strOrdner)) {}
    CString GetOrdner() const override { return m_strOrdner; }

private:
    CString m_strOrdner;
};

// An owner with a fixed label, which the records print in brackets; a null owner is printed as
// Keine Kennung.
class CSeite : public CKennungsObject
{
public:
    void GetBezeichnung(CString& text) const override { text = "Traufseite 1"; }
};

// The order of the members matters: the dump takes its path from the folder, and the installation
// points at the dump. Destruction runs backwards, so the installation ends before the dump and the
// folder go.
struct AMDumpTest : ::testing::Test
{
    CParameter bericht;
    CScopedInstall<CParameter> installiert{&bericht};
    ScratchFolder ordner;
    CTestDump dump{ordner.Path().c_str()};
    CScopedInstall<CAMDump> dumpInstalliert{&dump};
    CRefPointer<CKennungsObject> seite{new CSeite};

    // Starts without an open dump, so that the first record opens the test's file.
    void SetUp() override { CAMDump::Schliesse(); }
    void TearDown() override { CAMDump::Schliesse(); }

    std::string Datei() const
    {
        // Binary mode keeps the \r\n pairs as they were written. A file that cannot be opened
        // gives an empty string.
        std::ifstream in(ordner.Path() + "/AM_DUMP.DAT", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A profile over (1, 2, 0.5) along y: the start section owned by the side, then a ledge and a
    // slope; 15 digits show 0.1 + 0.2 as 0.3.
    void Profil(C3DProfil& profil)
    {
        const CPunkt basis(1, 2, 0.5);
        const CPunkt richtung(0, 1, 0);
        profil.SetLage(&basis, &richtung);
        profil.GetKurve()->Leeren(seite);
        profil.GetKurve()->AddPunkt(0.1 + 0.2, 0.0, nullptr);
        profil.GetKurve()->AddPunkt(4.0, 3.0, seite);
    }
};

// Windows-1252 bytes: the program's text is written as it is held.
const std::string kGiebel = "--- Giebelprofil (Traufseite 1)\r\n"
                            "Grundwinkel: 90    \xDC"
                            "berstand: 0.25\r\n"
                            "Aufpunkt: (10, -1.5E-05, 3)\r\n";
// Each section is printed with its owner and its start point. The points (0.3, 0) and (4, 3) added
// by Profil therefore appear as the starts (0, 0) and (0.3, 0) of sections 2 and 3, and the last
// end point (4, 3) does not appear.
const std::string kProfilBlock = "Profildaten:\r\n"
                                 "Ansatzpunkt: (1, 2, 0.5)\r\n"
                                 "Grundvektor: (0, 1, 0)\r\n"
                                 "Abschnitt 1 (Traufseite 1): (0, 0)\r\n"
                                 "Abschnitt 2 (Keine Kennung): (0, 0)\r\n"
                                 "Abschnitt 3 (Traufseite 1): (0.3, 0)\r\n";

TEST_F(AMDumpTest, EveryAddOperationWritesItsRecordAtOnce)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    ASSERT_TRUE(ausmittlung.AddFlaeche(CPunkt(10, -1.5e-5, 3), kPi / 2, 0.25, seite));
    // Read while the intersection is still alive, so the record must already have reached the disk
    // and not wait in a buffer.
    EXPECT_EQ(Datei(), kGiebel);
    C3DProfil profil;
    Profil(profil);
    // Angles go in as radians and are printed in degrees, -pi / 4 as -45; 1e15 shows the switch to
    // the exponent form 1E+15.
    ausmittlung.AddProfil(profil, -kPi / 4, 1e15);
    ausmittlung.AddVerbund(profil, CPunkt(0, 0, 0), kPi, 0.0, nullptr, 1);
    ausmittlung.AddEinsatz(profil, 1.25);
    EXPECT_EQ(Datei(), kGiebel +
                           "--- Normalprofil (Traufseite 1)\r\nDeltatraufe: -45    \xDC"
                           "berstand: 1E+15\r\n" +
                           kProfilBlock +
                           "--- Verbundprofil (Keine Kennung)\r\nGrundwinkel: 180    \xDC"
                           "berstand: 0\r\n" +
                           "Aufpunkt: (0, 0, 0)\r\n" + kProfilBlock +
                           "--- Einsatzprofil (Traufseite 1)\r\nAnsatzh\xF6he: 1.25\r\n" + kProfilBlock);
}

TEST_F(AMDumpTest, AFatalErrorClosesTheFileAndTheNextRecordStartsANewOne)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    ausmittlung.AddFlaeche(CPunkt(10, -1.5e-5, 3), kPi / 2, 0.25, seite);
    ausmittlung.AddFlaeche(CPunkt(10, -1.5e-5, 3), kPi / 2, 0.25, seite);
    // Two records in one open file stand one after the other, which sets the contrast to the
    // single one at the end.
    EXPECT_EQ(Datei(), kGiebel + kGiebel);
    try
    {
        ausmittlung.Abbruch(CAusmittlung::KeinEreignis, nullptr);
    }
    catch (CAusmittlung::CAMException* e)
    {
        // The exception is thrown as a pointer, so the handler has to release it.
        e->Delete();
    }
    EXPECT_FALSE(CAMDump::IstOffen());
    ausmittlung.AddFlaeche(CPunkt(10, -1.5e-5, 3), kPi / 2, 0.25, seite);
    // One record, not three: the new file replaces the old content instead of being appended to.
    EXPECT_EQ(Datei(), kGiebel);
}

TEST_F(AMDumpTest, TheLastLiveIntersectionClosesTheFile)
{
    // Other live intersections may exist in the process, so the counts are checked relative to
    // this one.
    const int nVorher = CAusmittlung::GetAnzahlLebende();
    {
        CAusmittlung erste(nullptr, FALSE, FALSE);
        {
            CAusmittlung zweite(nullptr, FALSE, FALSE);
            EXPECT_EQ(CAusmittlung::GetAnzahlLebende(), nVorher + 2);
            zweite.AddFlaeche(CPunkt(10, -1.5e-5, 3), kPi / 2, 0.25, seite);
        }
        EXPECT_EQ(CAusmittlung::GetAnzahlLebende(), nVorher + 1);
        // The inner object wrote the record, yet its end leaves the dump open because the outer
        // one still lives.
        EXPECT_EQ(CAMDump::IstOffen(), TRUE);
    }
    EXPECT_EQ(CAusmittlung::GetAnzahlLebende(), nVorher);
    EXPECT_EQ(CAMDump::IstOffen(), nVorher > 0);
}

TEST_F(AMDumpTest, AFolderWithoutTheFileOrALinkInItsPlaceIsSkippedSilently)
{
    // A link planted in the file's place is never followed.
    const std::string ziel = ordner.Path() + "/fremd.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // link is made.
    std::ofstream(ziel) << "bleibt";
    std::filesystem::create_symlink(ziel, ordner.Path() + "/AM_DUMP.DAT");
    CTestDump fehlend((ordner / "fehlt/tiefer"));
    for (CAMDump* pDump : {static_cast<CAMDump*>(&dump), static_cast<CAMDump*>(&fehlend)})
    {
        // Takes the place of the fixture's installed dump for one round: first the folder with the
        // link, then the folder that does not exist.
        const CScopedInstall<CAMDump> installiert(pDump);
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        // A dump that cannot be opened must not disturb the work itself: the surface is still
        // added and counted.
        EXPECT_TRUE(ausmittlung.AddFlaeche(CPunkt(10, -1.5e-5, 3), kPi / 2, 0.25, seite));
        EXPECT_EQ(ausmittlung.GetProfilAnzahl(), 1);
        EXPECT_FALSE(CAMDump::IstOffen());
    }
    std::ifstream in(ziel);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "bleibt");
    // The missing folder is not created on the way either.
    EXPECT_FALSE(std::filesystem::exists(ordner.Path() + "/fehlt"));
}
} // namespace am_dump_test

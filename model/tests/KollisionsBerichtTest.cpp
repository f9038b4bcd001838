#include "model/members/KollisionsBericht.h"
#include "model/members/KollisionsPruefung.h"
#include "model/tests/KollisionsTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
// Runs a test in a fresh current folder, where the check writes its report.
class KollisionsBericht : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_alterOrdner = std::filesystem::current_path();
        std::filesystem::current_path(m_ordner.Path());
    }
    // The former folder is restored before m_ordner is destroyed, since Windows does not remove a
    // folder that is the current one.
    void TearDown() override { std::filesystem::current_path(m_alterOrdner); }

    // The report lies in the user's own folder of the program, which the scratch folder stands for.
    static std::string BerichtPfad() { return KollisionsBerichtPfad().str(); }
    std::string Bericht() const
    {
        // Read in binary, so the \r\n line ends reach the comparison unchanged. A report that is
        // missing gives an empty string.
        std::ifstream in(BerichtPfad(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool HatBericht() { return std::filesystem::exists(BerichtPfad()); }

    ScratchFolder m_ordner;
    std::filesystem::path m_alterOrdner;
};

// Two pairs collide: the first member of each line is the one standing later in the collection,
// which starts at the drawing's last object; a part owned by a member stands for that member.
TEST_F(KollisionsBericht, AllShownMembersAreCheckedOncePerPairAndReported)
{
    TestBlatt blatt;
    // A lies along x from 0 to 4. B at x 1 and C at x 3 both cross it but do not touch each other,
    // and D at x 10 is away from all of them.
    CRefPointer<CHolz> a = Balken("A", {0, 0, 0, 4, 0.2, 0.2});
    CRefPointer<CHolz> b = Balken("B", {1, -1, 0, 1.2, 1, 0.2});
    CRefPointer<CHolz> c = Balken("C", {3, -1, 0, 3.2, 1, 0.2});
    CRefPointer<CHolz> d = Balken("D", {10, 0, 0, 11, 1, 1});
    CRefPointer<CGraphObj> teilVonA(new CHolz);
    teilVonA->SetOwner(a);
    CRefPointer<CGraphObj> fremd(new CGraphObj);
    // Six objects give four members: the owned part stands for A, which is still taken once, and
    // the plain CGraphObj drops out. Gathered from the last object, the collection is D, A, C, B.
    // It is worked through from its end, so B / A is reported before C / A.
    for (CGraphObj* p :
         {static_cast<CGraphObj*>(b), static_cast<CGraphObj*>(teilVonA), static_cast<CGraphObj*>(c),
          static_cast<CGraphObj*>(a), static_cast<CGraphObj*>(d), static_cast<CGraphObj*>(fremd)})
        blatt.m_objekte.Add(p);

    CKollisionsPruefung pruefung(blatt);

    EXPECT_EQ(Bericht(), " Anzahl Kollisionen =  2  \r\n\r\n\r\nB  /  A\r\nC  /  A\r\n");
    ASSERT_EQ(pruefung.GetKollisionen()->GetSize(), 2);
    // The list counts from 1, and a collision keeps the body the two members share: B crosses A in
    // a cube of 0.2.
    EXPECT_NEAR(Volumen(*pruefung.GetKollisionen()->GetAt(1)->m_pKoerper), 0.2 * 0.2 * 0.2, 1e-9);
    // Two entries for two collisions, although three members take part in them.
    EXPECT_EQ(blatt.m_gezeichnet.GetSize(), 2);
    EXPECT_EQ(blatt.m_gekennzeichnet.GetSize(), 2);
    EXPECT_EQ(blatt.m_nNummerierungen, 1);
    // The first pair announces a range of 0 to 4 for the four members; the others are the steps,
    // one per member, counted from 0.
    const std::vector<std::pair<int, int>> fortschritt{{0, 4}, {0, 0}, {1, 1}, {2, 2}, {3, 3}};
    EXPECT_EQ(blatt.m_fortschritt, fortschritt);
    EXPECT_TRUE(blatt.m_bFortschrittBeendet);
    EXPECT_EQ(blatt.m_berichte, std::vector<CString>{KollisionsBerichtPfad()});
    EXPECT_TRUE(blatt.m_fehler.empty());
    EXPECT_EQ(blatt.m_hinweise, std::vector<int>{CKollisionsUmgebung::kHinweisNeuZeichnen});
}

TEST_F(KollisionsBericht, ReportIsWrittenAndOpenedAlsoWithoutMembers)
{
    TestBlatt blatt;
    CKollisionsPruefung pruefung(blatt);
    EXPECT_EQ(Bericht(), " Anzahl Kollisionen =  0  \r\n\r\n\r\n");
    EXPECT_EQ(blatt.m_berichte.size(), 1u);
}

TEST_F(KollisionsBericht, WithoutDrawingNothingIsDone)
{
    TestBlatt blatt;
    // Has to be set before the check is constructed, because the constructor already does the
    // work. Not even the progress display is started then.
    blatt.m_bHatZeichnung = false;
    CKollisionsPruefung pruefung(blatt);
    EXPECT_FALSE(HatBericht());
    EXPECT_TRUE(blatt.m_berichte.empty());
    EXPECT_TRUE(blatt.m_fortschritt.empty());
}

TEST_F(KollisionsBericht, EscapeStopsAfterTheCurrentMemberWithWhatWasFound)
{
    TestBlatt blatt;
    blatt.m_nEscapeBeiAbfrage = 1;
    CRefPointer<CHolz> a = Balken("A", {0, 0, 0, 4, 0.2, 0.2});
    CRefPointer<CHolz> b = Balken("B", {1, -1, 0, 1.2, 1, 0.2});
    // C overlaps both A and B, and B overlaps A, so a full run would find three collisions. The
    // count of 2 shows that B was not checked after the stop.
    CRefPointer<CHolz> c = Balken("C", {1.1, -1, 0.1, 1.3, 1, 0.3});
    for (CHolz* p : {static_cast<CHolz*>(c), static_cast<CHolz*>(b), static_cast<CHolz*>(a)})
        blatt.m_objekte.Add(p);

    CKollisionsPruefung pruefung(blatt);
    // Only C, taken first, was checked: against B, then A.
    EXPECT_EQ(Bericht(), " Anzahl Kollisionen =  2  \r\n\r\n\r\nC  /  B\r\nC  /  A\r\n");
    EXPECT_TRUE(blatt.m_bFortschrittBeendet);
    EXPECT_EQ(blatt.m_berichte.size(), 1u);
}

TEST_F(KollisionsBericht, ReportThatCannotBeWrittenIsToldAndNotShown)
{
    // The error text is compared in English, so the English language library has to be loaded
    // before the check runs.
    ScopedLanguageLibrary english("SpracheE.DLL");
    ASSERT_TRUE(english.IsLoaded());
    // A folder under the report's own name makes writing the file fail.
    std::filesystem::create_directories(BerichtPfad());
    TestBlatt blatt;
    CRefPointer<CHolz> a = Balken("A", {0, 0, 0, 4, 0.2, 0.2});
    CRefPointer<CHolz> b = Balken("B", {1, -1, 0, 1.2, 1, 0.2});
    blatt.m_objekte.Add(a);
    blatt.m_objekte.Add(b);

    CKollisionsPruefung pruefung(blatt);
    EXPECT_EQ(blatt.m_fehler,
              std::vector<CString>{("The collision report " + BerichtPfad() + " could not be written.").c_str()});
    EXPECT_TRUE(blatt.m_berichte.empty());
    EXPECT_TRUE(blatt.m_bFortschrittBeendet);
    // The failed report does not touch the result: the collision of A and B is still in the list.
    EXPECT_EQ(pruefung.GetKollisionen()->GetSize(), 1);
}

// Never the current folder, never through a link: a link that another user put under the report's
// name is replaced, and the file it points to stays as it was.
TEST_F(KollisionsBericht, ReportReplacesALinkInsteadOfFollowingIt)
{
    const std::string opfer = m_ordner.Put("Opfer.txt", "fremde Daten").str();
    // The report's folder has to exist before a link can be placed in it; no check has run yet
    // that could have made it.
    std::filesystem::create_directories(std::filesystem::path(BerichtPfad()).parent_path());
    std::filesystem::create_symlink(opfer, BerichtPfad());
    TestBlatt blatt;
    CKollisionsPruefung pruefung(blatt);
    EXPECT_EQ(m_ordner.Get("Opfer.txt"), "fremde Daten");
    EXPECT_FALSE(std::filesystem::is_symlink(BerichtPfad()));
    EXPECT_EQ(Bericht(), " Anzahl Kollisionen =  0  \r\n\r\n\r\n");
    // The report lies in a folder of its own, so nothing with its name may appear directly in the
    // current folder.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / kKollisionsBericht));
    int nDateien = 0;
    // Counts what is in the report's folder. Only the report may be there; a temporary file left
    // over from the writing would make it 2.
    for ([[maybe_unused]] const auto& eintrag :
         std::filesystem::directory_iterator(std::filesystem::path(BerichtPfad()).parent_path()))
        ++nDateien;
    EXPECT_EQ(nDateien, 1) << "no file of the writing is left";
}
} // namespace

// The timber list's printers: one profile chosen per printer after every change, the commands that
// choose one, and the choice kept in the profile file beside the main program's own flag.
#include "timberlist/frame/QvDrucker.h"

#include "dialogs/printer/PrinterProfileFile.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace qv_drucker_test
{
// Profiles "A", "B", … whose flags of the three printers are the given ones.
CPrinterProfileList Profile(const std::vector<std::array<int, 3>>& flags)
{
    CPrinterProfileList liste(0);
    for (std::size_t i = 0; i < flags.size(); ++i)
    {
        const CRefPointer<CPrinterSettings> pProfil = new CPrinterSettings(kPrinterKindLists);
        // Names follow the index, so the third profile is "C" and a test can tell by name which
        // one was picked.
        pProfil->m_strName = CString(static_cast<char>('A' + i));
        pProfil->m_nFurther = flags[i];
        liste.Add(pProfil);
    }
    return liste;
}

// One triple per profile, in list order. Its places are the flags of the timber list, the floor
// battens and the saw mill, as the commands below show.
std::vector<std::array<int, 3>> Flags(const CQvDrucker& drucker)
{
    std::vector<std::array<int, 3>> flags;
    for (int i = 0; i < drucker.GetProfile().GetSize(); ++i)
        flags.push_back(drucker.GetProfile().GetAt(i)->m_nFurther);
    return flags;
}

// A null pointer becomes "none", so a kind without a printer compares like a name.
CString Name(const CPrinterSettings* pProfil)
{
    return pProfil ? pProfil->m_strName : CString("none");
}

TEST(QvDrucker, EachPrinterIsTheFirstFlaggedProfileElseTheFirst)
{
    CQvDrucker drucker;
    // Read by columns: no profile has the first flag, so A receives it; B is the first with the
    // second and third flags, so C loses both.
    drucker.Uebernimm(Profile({{0, 0, 0}, {0, 1, 1}, {0, 1, 1}}));
    EXPECT_EQ(Flags(drucker), (std::vector<std::array<int, 3>>{{1, 0, 0}, {0, 1, 1}, {0, 0, 0}}))
        << "no timber-list flag: the first profile; later flags of a kind cleared";
    // Kinds 1 and 4 share the first flag, 2 and 3 use the second and third; 0 and 5 are no kinds
    // and give no profile.
    const struct
    {
        int nDruckArt;
        const char* pszName;
    } kArten[] = {{1, "A"}, {4, "A"}, {2, "B"}, {3, "B"}, {0, "none"}, {5, "none"}};
    for (const auto& art : kArten)
        EXPECT_EQ(Name(drucker.GetDrucker(art.nDruckArt)), CString(art.pszName)) << art.nDruckArt;
}

TEST(QvDrucker, TheCommandsChooseAKindsPrinterByIndex)
{
    CQvDrucker drucker;
    drucker.Uebernimm(Profile({{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}));
    // The offset from a kind's first ID is the zero-based profile index, and only that kind's flag
    // moves.
    EXPECT_TRUE(drucker.WaehleBefehl(ID_QV_FLOOR_BATTEN_PRINTER + 1));
    EXPECT_EQ(Name(drucker.GetDrucker(2)), CString("B")) << "5212: the second profile";
    EXPECT_TRUE(drucker.WaehleBefehl(ID_QV_SAW_MILL_PRINTER + 2));
    EXPECT_TRUE(drucker.WaehleBefehl(ID_QV_TIMBER_LIST_PRINTER + 2));
    EXPECT_EQ(Flags(drucker), (std::vector<std::array<int, 3>>{{0, 0, 0}, {0, 1, 0}, {1, 0, 1}}));
    // An ID inside the range counts as handled even if its index has no profile; the flags
    // compared at the end prove that nothing moved.
    EXPECT_TRUE(drucker.WaehleBefehl(ID_QV_PRINTER_LAST)) << "the tenth profile, which is not there";
    EXPECT_FALSE(drucker.WaehleBefehl(ID_QV_PRINTER_LAST + 1));
    EXPECT_FALSE(drucker.WaehleBefehl(ID_QV_TIMBER_LIST_PRINTER - 1));
    EXPECT_EQ(Flags(drucker), (std::vector<std::array<int, 3>>{{0, 0, 0}, {0, 1, 0}, {1, 0, 1}}));
}

TEST(QvDrucker, TheChoiceIsKeptInTheFileBesideTheMainProgramsFlag)
{
    ScratchFolder ordner;
    const CString pfad = CString(ordner.Path().c_str()) + "/list.prs";
    CPrinterProfileList profile = Profile({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    profile.GetAt(2)->m_nActive = 1;
    ASSERT_TRUE(SavePrinterProfileFile(pfad, profile));

    CQvDrucker drucker;
    drucker.Lade(pfad);
    ASSERT_EQ(drucker.GetProfile().GetSize(), 3);
    EXPECT_EQ(Name(drucker.GetDrucker(1)), CString("A"));
    // Loading gave A all three flags because none was set; this moves only the second one to B.
    drucker.WaehleBefehl(ID_QV_FLOOR_BATTEN_PRINTER + 1);
    ASSERT_TRUE(drucker.Speichere(pfad));

    CQvDrucker gelesen;
    gelesen.Lade(pfad);
    // A's two flags were not in the file first written, so they show that the choice made on
    // loading is saved too.
    EXPECT_EQ(Flags(gelesen), (std::vector<std::array<int, 3>>{{1, 0, 1}, {0, 1, 0}, {0, 0, 0}}));
    EXPECT_EQ(gelesen.GetProfile().GetAt(2)->m_nActive, 1) << "the main program's choice stays";

    CQvDrucker ohneDatei;
    ohneDatei.Lade(pfad + ".fehlt");
    EXPECT_EQ(ohneDatei.GetProfile().GetSize(), 1) << "the default profile";
    EXPECT_EQ(Name(ohneDatei.GetDrucker(3)), ohneDatei.GetProfile().GetAt(0)->m_strName);
}
} // namespace qv_drucker_test

// The main frame's printer profiles: the three lists in their files, the current profile of each
// kind, the printable page, and the profiles' blocks, which nothing may leave behind.
#include "app/printing/PrinterProfiles.h"

#include "core/ProgramExceptions.h"
#include "dialogs/printer/PrinterProfileRecord.h"
#include "platform/base/File.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/TestData.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/PrinterDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace printer_profiles_test
{
namespace
{
std::string ReadDataFile(const std::string& name)
{
    // Binary mode keeps the bytes exact for the comparison with a saved file. A file that cannot
    // be opened gives an empty string, which the callers assert against.
    std::ifstream in(TestDataFolder("app") / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

CString Folder(const ScratchFolder& folder)
{
    // CPrinterProfiles is given its folder as text with the closing slash already on it.
    return CString(folder.Path().c_str()) + "/";
}

// The records of a profile file, read until its end.
std::vector<PrinterProfileRecord> Records(const CString& path)
{
    std::vector<PrinterProfileRecord> records;
    CFile file;
    // A missing file gives an empty vector, so the callers notice it at their check of the record
    // count.
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return records;
    // The records follow one another without a file header, so the file's length is what ends the
    // loop. Each pass relies on the read moving the position on.
    while (file.GetPosition() < file.GetLength())
    {
        PrinterProfileRecord record;
        ReadPrinterProfileRecord(file, record);
        records.push_back(record);
    }
    return records;
}

// A list of profiles named "A", "B", "C", … with distinct margins, the one at nActive active.
void FillList(CPrinterProfiles& profiles, int nKind, int nCount, int nActive)
{
    // This is the list inside the profiles object, not a copy; whatever Load put there is dropped
    // first.
    CPrinterProfileList& list = profiles.GetList(nKind);
    list.RemoveAll();
    for (int i = 0; i < nCount; ++i)
    {
        // The local reference ends with each pass; after that the profile lives on through the
        // list.
        const CRefPointer<CPrinterSettings> pProfile = new CPrinterSettings(nKind);
        pProfile->m_strName = CString(static_cast<char>('A' + i));
        // The left margin tells the profiles apart: 0 for A, 100 for B, 200 for C.
        pProfile->m_rcMargins = CRect(100 * i, 200, 300, 400);
        // An nActive of -1 matches no index and leaves the whole list without an active profile.
        pProfile->m_nActive = i == nActive ? 1 : 0;
        list.Add(pProfile);
    }
}

CString Names(const CPrinterProfileList& list)
{
    // Each name is followed by a blank, the last one too, so three profiles give "A B C ".
    CString names;
    for (int i = 0; i < list.GetSize(); ++i)
        names += list.GetAt(i)->GetName() + " ";
    return names;
}

TEST(PrinterProfiles, WithoutFilesEachKindHasOneDefaultProfile)
{
    ScratchFolder folder;
    CPrinterProfiles profiles(Folder(folder));
    profiles.Load();
    // Made in the order graphics, lists, layout, each named after the next number.
    int nFirst = 0;
    // The first number is read, not assumed, and the other two are expected relative to it: if
    // graphics has Printer_05, lists must have Printer_06 and layout Printer_07.
    ASSERT_EQ(std::sscanf(profiles.GetCurrent(kPrinterKindGraphics)->GetName(), "Printer_%d", &nFirst), 1);
    const struct
    {
        int kind;
        int number;
        short orientation;
    } expected[] = {{kPrinterKindGraphics, nFirst, DMORIENT_LANDSCAPE},
                    {kPrinterKindLists, nFirst + 1, DMORIENT_PORTRAIT},
                    {kPrinterKindLayout, nFirst + 2, DMORIENT_LANDSCAPE}};
    for (const auto& e : expected)
    {
        const CPrinterProfileList& list = profiles.GetList(e.kind);
        ASSERT_EQ(list.GetSize(), 1);
        CPrinterSettings* pProfile = profiles.GetCurrent(e.kind);
        EXPECT_EQ(pProfile, list.GetAt(0));
        EXPECT_EQ(pProfile->m_nActive, 1);
        CString name;
        // The number is padded to two digits, so 7 is expected as Printer_07.
        name.Format("Printer_%02d", e.number);
        EXPECT_EQ(pProfile->GetName(), name);
        EXPECT_EQ(pProfile->GetDeviceName(), PrinterDefault().device);
        EXPECT_EQ(static_cast<const DEVMODE*>(GlobalLock(pProfile->GetDevModeBlock()))->dmOrientation, e.orientation);
        EXPECT_EQ(pProfile->m_rcMargins, CRect(100, 100, 100, 100));
    }
}

TEST(PrinterProfiles, AListOfThreeKeepsItsOrderAndItsActiveProfile)
{
    ScratchFolder folder;
    CPrinterProfiles profiles(Folder(folder));
    profiles.Load();
    FillList(profiles, kPrinterKindGraphics, 3, 1);
    ASSERT_TRUE(profiles.Save(kPrinterKindGraphics));

    // The file is read record by record here, without CPrinterProfiles, so that a mistake shared
    // by its saving and loading would still show.
    const std::vector<PrinterProfileRecord> records = Records(folder / "graf.prs");
    ASSERT_EQ(records.size(), 3u);
    for (const PrinterProfileRecord& record : records)
    {
        // Version and count are repeated in each record; the count is that of the whole list, not
        // a running number.
        EXPECT_EQ(record.version, 4);
        EXPECT_EQ(record.count, 3);
    }
    EXPECT_EQ(records[1].active, 1);
    // The third profile has i = 2, hence a left margin of 100 * 2 = 200.
    EXPECT_EQ(records[2].margins, CRect(200, 200, 300, 400));

    // A second object on the same folder can know the three profiles only from the file.
    CPrinterProfiles reloaded(Folder(folder));
    reloaded.Load();
    EXPECT_EQ(Names(reloaded.GetList(kPrinterKindGraphics)), CString("A B C "));
    EXPECT_EQ(reloaded.GetCurrent(kPrinterKindGraphics)->GetName(), CString("B"));
    // The lists kind was not saved, so its list comes back with just the default profile.
    EXPECT_EQ(reloaded.GetList(kPrinterKindLists).GetSize(), 1);
}

// "printer/graf-three.prs" was written by CPrinterProfiles::Save of the list above (names A, B, C,
// the second active) on the file printer, and its records checked with "xxd" against the layout.
TEST(PrinterProfiles, TheGoldenFileLoadsAndIsWrittenAgainByteForByte)
{
    ScratchFolder folder;
    const std::string golden = ReadDataFile("printer/graf-three.prs");
    // Without this check an unreadable golden file would go on as an empty profile file and fail
    // later with a misleading message.
    ASSERT_FALSE(golden.empty());
    folder.Put("graf.prs", golden);
    CPrinterProfiles profiles(Folder(folder));
    profiles.Load();
    // The byte comparison below makes sense only when the loaded profile is on the file printer,
    // so on other setups the test is skipped instead of failing.
    if (profiles.GetCurrent(kPrinterKindGraphics)->GetDeviceName() != CString(kPrintToFileDevice))
        GTEST_SKIP() << "the file printer's settings differ from those of the golden file";
    EXPECT_EQ(Names(profiles.GetList(kPrinterKindGraphics)), CString("A B C "));
    ASSERT_TRUE(profiles.Save(kPrinterKindGraphics));
    EXPECT_EQ(folder.Get("graf.prs"), golden);
}

TEST(PrinterProfiles, ATruncatedFileKeepsTheProfilesReadBeforeTheDamage)
{
    const std::string golden = ReadDataFile("printer/graf-three.prs");
    ASSERT_FALSE(golden.empty());
    // The three records have one-letter names and the same printer, so they are equally long and a
    // third of the file is one record.
    const size_t nRecord = golden.size() / 3;
    // Every cut is tried, from an empty file to one lacking just its last byte. The full length is
    // left out because nothing would be damaged.
    for (size_t nLength = 0; nLength < golden.size(); ++nLength)
    {
        ScratchFolder folder;
        folder.Put("graf.prs", golden.substr(0, nLength));
        CPrinterProfiles profiles(Folder(folder));
        profiles.Load();
        // With records of 100 bytes, lengths 0 to 99 give one profile, 100 to 199 two and 200 to
        // 299 three. A cut exactly at 100 already gives two, since the first record's count
        // announces more. An empty file gives one, the default profile.
        const CPrinterProfileList& list = profiles.GetList(kPrinterKindGraphics);
        // Every record begun is in the list; a damaged one on the default printer.
        ASSERT_EQ(list.GetSize(), nLength < nRecord ? 1 : static_cast<int>(nLength / nRecord) + 1) << nLength;
        EXPECT_TRUE(profiles.GetCurrent(kPrinterKindGraphics)->HasPrinter());
        // B carries the active flag in the file. Where the cut comes before that flag, another
        // profile has to have become active.
        EXPECT_EQ(profiles.GetCurrent(kPrinterKindGraphics)->m_nActive, 1);
    }
}

TEST(PrinterProfiles, AVersionOneRecordKeepsTheConstructedNameAndIsNotActive)
{
    ScratchFolder folder;
    CMemFile v4;
    PrinterProfileRecord record;
    record.driver = kPrintToFileDriver;
    record.device = "Removed printer";
    record.port = kPrintToFilePort;
    record.margins = CRect(500, 600, 700, 800);
    record.blackOnly = 1;
    WritePrinterProfileRecord(v4, record);
    // The version-1 form: the version, then straight on with the driver's name (the version-4
    // record has 28 bytes before it: version, three further integers, active flag, count and the
    // empty name).
    std::string bytes(static_cast<size_t>(v4.GetLength()), '\0');
    // Writing left the position at the end of the memory file; without going back the read would
    // deliver nothing.
    v4.SeekToBegin();
    v4.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    // The length 4 is given explicitly because the zero bytes would otherwise end the text after
    // its first byte. These four bytes take the place of the 28 that are cut off.
    bytes = std::string("\x01\0\0\0", 4) + bytes.substr(28);
    folder.Put("list.prs", bytes);

    CPrinterProfiles profiles(Folder(folder));
    profiles.Load();
    const CPrinterProfileList& list = profiles.GetList(kPrinterKindLists);
    ASSERT_EQ(list.GetSize(), 1);
    CPrinterSettings* pProfile = list.GetAt(0);
    // A version-1 record brings no name. Only the eight characters before the number are compared,
    // as the number depends on the profiles made earlier.
    EXPECT_EQ(pProfile->GetName().Left(8), CString("Printer_"));
    // Its printer is gone: the default printer with the stored margins and options.
    EXPECT_EQ(pProfile->GetDeviceName(), PrinterDefault().device);
    EXPECT_EQ(pProfile->m_rcMargins, CRect(500, 600, 700, 800));
    EXPECT_EQ(pProfile->m_nBlackOnly, 1);
    // Not active in the file; made active as the list's only profile.
    EXPECT_EQ(profiles.GetCurrent(kPrinterKindLists), pProfile);
}

TEST(PrinterProfiles, AFailedSaveKeepsTheOldFileAndCountsOnlyWrittenRecords)
{
    ScratchFolder folder;
    CPrinterProfiles profiles(Folder(folder));
    profiles.Load();
    FillList(profiles, kPrinterKindLayout, 3, 0);
    ASSERT_TRUE(profiles.Save(kPrinterKindLayout));
    // These bytes are the reference for the failed save that follows.
    const std::string saved = folder.Get("zv.prs");

    // A name too long for a record fails the save after the first record: the file stays whole.
    profiles.GetList(kPrinterKindLayout).GetAt(1)->m_strName = CString(std::string(300, 'x').c_str());
    EXPECT_FALSE(profiles.Save(kPrinterKindLayout));
    EXPECT_EQ(folder.Get("zv.prs"), saved);
    // A single entry in the folder means that the failed save left no half-written file beside
    // zv.prs.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    // A profile without a printer is left out, and the count says so.
    profiles.GetList(kPrinterKindLayout).GetAt(1)->m_strName = "B";
    // B has its short name back by now, so the missing printer is the only reason left for it to
    // be skipped.
    profiles.GetList(kPrinterKindLayout).GetAt(1)->SetPrinter("No such printer", "CUPS", "none");
    ASSERT_TRUE(profiles.Save(kPrinterKindLayout));
    const std::vector<PrinterProfileRecord> records = Records(folder / "zv.prs");
    // Of A, B and C, the first and the last remain. The count in the record must be 2, the number
    // written, and not the list's 3.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].count, 2);
    EXPECT_EQ(records[1].name, CString("C"));
}

TEST(PrinterProfiles, SelectingKeepsOneActiveProfilePerKind)
{
    ScratchFolder folder;
    CPrinterProfiles profiles(Folder(folder));
    profiles.Load();
    // The list starts without an active profile, then B and C are both marked, a state that
    // SelectCurrent has to settle.
    FillList(profiles, kPrinterKindGraphics, 3, -1);
    profiles.GetList(kPrinterKindGraphics).GetAt(1)->m_nActive = 1;
    profiles.GetList(kPrinterKindGraphics).GetAt(2)->m_nActive = 1;
    profiles.SelectCurrent();
    // The first marked profile wins: B at index 1 stays active and C at index 2 loses its flag.
    EXPECT_EQ(profiles.GetCurrent(kPrinterKindGraphics)->GetName(), CString("B"));
    EXPECT_EQ(profiles.GetList(kPrinterKindGraphics).GetAt(2)->m_nActive, 0);

    // SetActive moves the flag by itself: C gets it and B loses it without another call of
    // SelectCurrent.
    profiles.SetActive(kPrinterKindGraphics, 2);
    EXPECT_EQ(profiles.GetCurrent(kPrinterKindGraphics)->GetName(), CString("C"));
    EXPECT_EQ(profiles.GetList(kPrinterKindGraphics).GetAt(1)->m_nActive, 0);
    // Any kind other than lists and layout pages is the graphics kind.
    EXPECT_EQ(profiles.GetCurrent(7), profiles.GetCurrent(kPrinterKindGraphics));

    // With no profile marked at all, the first one becomes current and also gets the flag.
    FillList(profiles, kPrinterKindLists, 2, -1);
    profiles.SelectCurrent();
    EXPECT_EQ(profiles.GetCurrent(kPrinterKindLists)->GetName(), CString("A"));
    EXPECT_EQ(profiles.GetCurrent(kPrinterKindLists)->m_nActive, 1);
}

TEST(PrinterProfiles, PrintablePageOfEachKind)
{
    const PageMargins none;
    const PageInsert noInsert;
    // Both inserts measure 0.3 by 0.12 and differ only in the last flag, which swaps width and
    // height of the resulting page.
    PageInsert insert{true, 0.3, 0.12, false};
    PageInsert rotated{true, 0.3, 0.12, true};
    struct Case
    {
        const char* what;
        int kind;
        double widthMm, heightMm;
        PageMargins margins;
        PageInsert insert;
        double width, height;
    };
    // A list page keeps height to width at sqrt 2 by reducing the side that is too long. For 200 x
    // 250 mm, 250 / 1.414 = 176.8 is below 200, so the width shrinks. For 100 x 250 mm the width
    // is the limit and the height shrinks to 141.4.
    const double r2 = std::sqrt(2.0);
    // Sizes go in as millimetres and come out as metres, while margins and inserts are in metres
    // already. In the margins case 0.2 - 0.01 - 0.02 = 0.17 and 0.25 - 0.005 - 0.015 = 0.23.
    const Case cases[] = {
        {"lists, narrowed to 1:sqrt 2", kPrinterKindLists, 200, 250, none, noInsert, 0.25 / r2, 0.25},
        {"lists, shortened to 1:sqrt 2", kPrinterKindLists, 100, 250, none, noInsert, 0.1, 0.1 * r2},
        {"graphics as printable", kPrinterKindGraphics, 200, 250, none, noInsert, 0.2, 0.25},
        {"margins taken off", kPrinterKindLayout, 200, 250, {0.01, 0.02, 0.005, 0.015}, noInsert, 0.17, 0.23},
        {"the insert", kPrinterKindLayout, 200, 250, none, insert, 0.3, 0.12},
        {"the insert rotated", kPrinterKindGraphics, 200, 250, none, rotated, 0.12, 0.3},
    };
    for (const Case& c : cases)
    {
        const PageSize page = PrintablePageSize(c.kind, c.widthMm, c.heightMm, c.margins, c.insert);
        EXPECT_NEAR(page.dWidth, c.width, 1e-12) << c.what;
        EXPECT_NEAR(page.dHeight, c.height, 1e-12) << c.what;
    }
    EXPECT_NEAR(0.25 / r2, 0.1768, 1e-4);
    EXPECT_EQ(FallbackPageSize(kPrinterKindLists).dWidth, 0.21);
    EXPECT_EQ(FallbackPageSize(kPrinterKindGraphics).dWidth, 0.42);
    EXPECT_EQ(FallbackPageSize(kPrinterKindLayout).dHeight, 0.297);
}

TEST(PrinterProfiles, MarginsInMetresAndNoneWhileAnInsertIsPlaced)
{
    ScratchFolder folder;
    CPrinterProfiles profiles(Folder(folder));
    profiles.Load();
    // Stored margins count hundredths of a millimetre, so 1000 becomes 0.01 m. CRect takes left,
    // top, right, bottom, which is why 2000 is the top margin and 3000 the right one.
    profiles.GetCurrent(kPrinterKindLists)->m_rcMargins = CRect(1000, 2000, 3000, 4000);
    const PageMargins margins = profiles.GetMargins(kPrinterKindLists, {});
    EXPECT_DOUBLE_EQ(margins.dLeft, 0.01);
    EXPECT_DOUBLE_EQ(margins.dRight, 0.03);
    EXPECT_DOUBLE_EQ(margins.dTop, 0.02);
    EXPECT_DOUBLE_EQ(margins.dBottom, 0.04);
    const PageMargins inserting = profiles.GetMargins(kPrinterKindLists, {true, 0.1, 0.1, false});
    EXPECT_EQ(inserting.dLeft + inserting.dRight + inserting.dTop + inserting.dBottom, 0.0);
    // An unknown kind has the fallback page.
    EXPECT_EQ(profiles.GetPageSize(5, {}).dWidth, 0.42);

    // Load is not called on this object, so it has no current profile from which margins could be
    // taken.
    CPrinterProfiles empty(Folder(folder));
    try
    {
        empty.GetMargins(kPrinterKindLists, {});
        ADD_FAILURE() << "margins without a profile";
    }
    catch (CNullPointerException* pException)
    {
        EXPECT_EQ(pException->m_strText, CString(CNullPointerException::kNullRefPointer));
        // The exception is thrown as a pointer, so whoever catches it has to release it.
        pException->Delete();
    }
}

// The profiles own their blocks; a printout owns the copies it is given. Nothing is left behind.
TEST(PrinterProfiles, ProfilesAndPrintoutsLeaveNoBlocksBehind)
{
    // The count is compared with its own starting value, so blocks that were in use before the
    // test do not matter.
    const size_t nBefore = GlobalBlocksInUse();
    {
        // The inner scope destroys the profiles, the copy and the print info before the blocks are
        // counted again.
        ScratchFolder folder;
        CPrinterProfiles profiles(Folder(folder));
        profiles.Load();
        FillList(profiles, kPrinterKindGraphics, 3, 0);
        ASSERT_TRUE(profiles.Save(kPrinterKindGraphics));
        // The second Load replaces filled lists, whose blocks have to be released on the way.
        profiles.Load();
        // The three ways of copying are tried in turn: construction, assignment over blocks
        // already held, and assignment to itself, where releasing first would destroy the source.
        CPrinterSettings copy(*profiles.GetCurrent(kPrinterKindGraphics));
        copy = *profiles.GetCurrent(kPrinterKindLists);
        copy = copy;
        EXPECT_EQ(copy.GetName(), profiles.GetCurrent(kPrinterKindLists)->GetName());

        CPrintInfo info;
        ASSERT_TRUE(profiles.GetCurrent(kPrinterKindGraphics)
                        ->CopyHandles(info.m_pPD->m_pd.hDevNames, info.m_pPD->m_pd.hDevMode));
        EXPECT_EQ(info.m_pPD->GetDeviceName(), profiles.GetCurrent(kPrinterKindGraphics)->GetDeviceName());
        // The page of the current profile's printer, through a printer context of its own.
        const PageSize page = profiles.GetPageSize(kPrinterKindLists, {});
        EXPECT_GT(page.dWidth, 0.0);
        // A list page is at most height / sqrt 2 wide. Equality is the normal case, so the small
        // allowance absorbs rounding.
        EXPECT_LE(page.dWidth * std::sqrt(2.0), page.dHeight + 1e-9);
    }
    EXPECT_EQ(GlobalBlocksInUse(), nBefore);
}
} // namespace
} // namespace printer_profiles_test

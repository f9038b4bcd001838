#include "model/roof/DachZustand.h"

#include <gtest/gtest.h>

namespace
{
TEST(CDachZustandTest, DefaultModeAndItsStateBits)
{
    const CDachZustand zustand;
    EXPECT_EQ(0x1D0, zustand.GetModus());
    EXPECT_EQ(0xE8u, zustand.GetWort());
    EXPECT_EQ(1, zustand.GetSchnittModus());
    EXPECT_EQ(3, zustand.GetBereinigung());
}

TEST(CDachZustandTest, SettingTheModeWord)
{
    struct Fall
    {
        DWORD nVorher;
        int nModus;
        int nGelesen;
        int nFolge;
    };
    const DWORD kStandard = 0xE8;
    const Fall faelle[] = {
        // Nestling and cleaning off: the body is out of date, the roofs keep theirs.
        {kStandard, 0x10, 0x10, CDachZustand::kKoerperVeraltet},
        // The same mode again changes nothing.
        {kStandard, 0x1D0, 0x1D0, CDachZustand::kNichts},
        // Bits outside the mode are ignored.
        {kStandard, 0x1D0 | 0x20F, 0x1D0, CDachZustand::kNichts},
        // Intersection off: nestling cannot stay on.
        {kStandard, 0x1C0, 0x180, CDachZustand::kKoerperVerwerfen | CDachZustand::kKoerperVeraltet},
        // Intersection on from separate roofs switches nestling on with it.
        {0x60, 0x190, 0x1D0, CDachZustand::kKoerperVerwerfen | CDachZustand::kKoerperVeraltet},
        // Mode 3 also intersects the dormer roofs.
        {kStandard, 0x1F0, 0x1F0, CDachZustand::kKoerperVerwerfen | CDachZustand::kKoerperVeraltet},
    };
    for (const Fall& f : faelle)
    {
        CDachZustand zustand;
        zustand.SetWort(f.nVorher);
        EXPECT_EQ(f.nFolge, zustand.SetModus(f.nModus)) << std::hex << f.nModus;
        EXPECT_EQ(f.nGelesen, zustand.GetModus()) << std::hex << f.nModus;
        EXPECT_EQ(f.nFolge != CDachZustand::kNichts, zustand.Ist(CDachZustand::kVeraltet)) << std::hex << f.nModus;
    }
}

TEST(CDachZustandTest, DefaultModeKeepsTheUpdateBits)
{
    CDachZustand zustand;
    zustand.SetWort(CDachZustand::kVeraltet | CDachZustand::kEntferntWaehrendVeraltet);
    zustand.SetzeStandardModus();
    EXPECT_EQ(0xEDu, zustand.GetWort());
}

TEST(CDachZustandTest, StateWordsOfOlderVersions)
{
    struct Fall
    {
        WORD nVersion;
        DWORD nGespeichert;
        DWORD nGeladen;
    };
    const Fall faelle[] = {
        // Version 1: out of date from the stored bit 1, intersection 1, cleaning 3, nestling on.
        {1, 0x02, 0xED},
        {1, 0x00, 0xE8},
        {1, 0x20, 0xE8},
        {1, 0x04, 0xEA},
        // Versions 2 and 3: nestling moves from bit 6 to bit 7, both cleaning options on.
        {2, 0x41, 0xE1},
        {2, 0x08, 0x68},
        {3, 0x88, 0x68},
        {4, 0x88, 0x88},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.nGeladen, CDachZustand::AusVersion(f.nVersion, f.nGespeichert))
            << f.nVersion << " " << std::hex << f.nGespeichert;
}
} // namespace

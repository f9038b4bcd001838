/*
 * Checks the table of 73 layer words, whose low bits are switches and whose bits from 16 up mark
 * switches as fixed. The same table goes through two stores with different rules: the profile text
 * drops the fixing bits on loading, while the archive stream keeps them. Both also accept an older
 * form of 50 words and leave the later layers as they were. Tests fill a table with a marker value
 * before loading, so that words read can be told from words left alone.
 */
#include "graphics/layers/Layer.h"

#include "platform/base/AppProfile.h"
#include "platform/tests/ArchiveBytes.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

namespace
{
// The default table's profile value: the count, then layer 1 all on and fixed, the layers off by
// default 0, the grid's draw switch fixed.
const char* const kStandardLDN =
    "73,0,458759,0,0,7,7,7,7,7,7,7,7,7,7,0,0,0,0,7,7,7,7,0,65536,7,7,7,7,7,7,7,7,7,7,7,0,0,0,7,7,7,7,7,7,7,7,7,7,7,"
    "7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,0,0,7,7,7,7,7,7";

// Gives each test a profile file of its own, so entries written by one test are not found by
// another.
class LayerProfile : public ::testing::Test
{
protected:
    LayerProfile()
    {
        m_Folder.Put("TAMROL.INI", "");
        m_Profil.SetProfileName(CString(m_Folder / "TAMROL.INI"));
    }
    // Declared before the profile so that it is destroyed after it, and the folder outlives the
    // object using its file.
    ScratchFolder m_Folder;
    CAppProfile m_Profil;
};
} // namespace

TEST(LayerTest, TheDefaultsAndTheTestOfASwitch)
{
    const CLayer layer;
    EXPECT_EQ(layer.GetWort(1), 0x70007u);
    EXPECT_EQ(layer.GetWort(23), 0x10000u);
    EXPECT_EQ(layer.GetWort(5), 7u);
    // Layers 0 and 1 do not depend on the mask: even 0, which an ordinary layer such as 5 passes,
    // fails on layer 0.
    for (DWORD dwMaske : {0x0u, 0x1u, 0x7u, 0x70007u})
    {
        EXPECT_TRUE(layer.Test(1, dwMaske)) << dwMaske;
        EXPECT_FALSE(layer.Test(0, dwMaske)) << dwMaske;
    }
    EXPECT_FALSE(layer.Test(23, CLayer::ZEICHNEN));
    // The word 0x10000 has the fixing bit without the draw switch, so the two masks give opposite
    // answers.
    EXPECT_TRUE(layer.Test(23, CLayer::ZEICHNEN_FEST));
    EXPECT_TRUE(layer.Test(5, 0x7));
    EXPECT_TRUE(layer.Test(5, 0x8)) << "bits beside the six switches are ignored";
    EXPECT_TRUE(layer.Test(5, 0));
    // Layer numbers come from project files as any 16-bit value.
    EXPECT_FALSE(layer.Test(73, 0));
    EXPECT_FALSE(layer.Test(9999, CLayer::ZEICHNEN));

    CLayer alle;
    alle.SetzeAlle(0);
    alle.OderAlle(CLayer::BEMASSEN | CLayer::ZEICHNEN);
    alle.LoescheAlle(CLayer::ZEICHNEN);
    EXPECT_EQ(alle.GetWort(72), static_cast<DWORD>(CLayer::BEMASSEN));
    alle.Kopiere(layer);
    EXPECT_EQ(alle.GetWort(1), 0x70007u);
}

TEST_F(LayerProfile, ADefaultTableGoesToTheProfileAndComesBackUnfixed)
{
    const CLayer standard;
    standard.Speichere(4, m_Profil);
    EXPECT_STREQ(m_Profil.GetProfileString("Flaggen", "LDN4"), kStandardLDN);

    CLayer geladen;
    // 5 differs from the expected 7 and 0, so each checked word must come from the profile:
    // 0x70007 loses its upper bits and becomes 7, 0x10000 becomes 0.
    geladen.SetzeAlle(0x5);
    geladen.Lade(4, m_Profil);
    EXPECT_EQ(geladen.GetWort(1), 7u);
    EXPECT_EQ(geladen.GetWort(23), 0u);
    EXPECT_EQ(geladen.GetWort(72), 7u);

    CLayer unberuehrt;
    unberuehrt.Lade(5, m_Profil);
    EXPECT_EQ(unberuehrt.GetWort(1), 0x70007u) << "a missing entry changes nothing";
}

TEST_F(LayerProfile, TheOldKeyAndShortValuesRepeatTheirLastNumber)
{
    // Only the older key is written, so loading has to fall back to it. Its ten numbers fill
    // layers 0 to 9, and the last one, 10, repeats up to layer 49.
    m_Profil.WriteProfileString("Flaggen", "LD4", "1,2,3,4,5,6,7,8,9,10");
    CLayer layer;
    layer.SetzeAlle(0x3);
    layer.Lade(4, m_Profil);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(layer.GetWort(i), static_cast<DWORD>(i + 1)) << i;
    // Layer 22 is the exception in the repeated stretch and gets 0.
    for (int i = 10; i < 50; ++i)
        EXPECT_EQ(layer.GetWort(i), i == 22 ? 0u : 10u) << i;
    for (int i = 50; i < CLayer::kAnzahl; ++i)
        EXPECT_EQ(layer.GetWort(i), 3u) << "beyond the old 50 words " << i;

    // A count above the table reads no further than layer 72.
    m_Profil.WriteProfileString("Flaggen", "LDN6", "4000,1,0x20003");
    layer.Lade(6, m_Profil);
    // Word 72 held 3 before this load, so the 0 shows that the repetition reached the last layer.
    EXPECT_EQ(layer.GetWort(72), 0u) << "the unreadable rest is 0, the fixing bits cleared";
    EXPECT_EQ(layer.GetWort(0), 1u);
}

TEST(LayerTest, StreamsOfBothVersionsAndOverlongTablesAreRead)
{
    CLayer layer;
    layer.SetWort(72, 0x12345);
    const std::string bytes = StoredBytes([&](CArchive& ar) { layer.Serialize(ar); });
    // The store part, the version, the count and the words.
    ASSERT_EQ(bytes.size(), 2u + 2u + 4u + 73u * 4u);
    // Two zero bytes, version 2, the count 0x49 = 73, then the word of layer 0, all little-endian.
    EXPECT_EQ(Hex(bytes.substr(0, 12)), Hex(Bytes("0000 0200 49000000 00000000")));

    CLayer gelesen;
    gelesen.SetzeAlle(0);
    LoadBytes(bytes, [&](CArchive& ar) { gelesen.Serialize(ar); });
    EXPECT_EQ(gelesen.GetWort(72), 0x12345u);
    EXPECT_EQ(gelesen.GetWort(1), 0x70007u);

    // Version 1: 50 words; layers 50 to 72 stay.
    std::string version1 = Bytes("0000 0100");
    for (int i = 0; i < 50; ++i)
        version1 += Bytes("09000000");
    gelesen.SetzeAlle(2);
    LoadBytes(version1, [&](CArchive& ar) { gelesen.Serialize(ar); });
    EXPECT_EQ(gelesen.GetWort(49), 9u);
    EXPECT_EQ(gelesen.GetWort(50), 2u);

    // A stored count above 73 keeps the first 73 words and reads past the rest.
    std::string lang = Bytes("0000 0200 4B000000");
    for (int i = 0; i < 75; ++i)
        lang += Bytes(i < 73 ? "05000000" : "63000000");
    lang += Bytes("2A00");
    WORD wDanach = 0;
    LoadBytes(lang, [&](CArchive& ar) { gelesen.Serialize(ar); ar >> wDanach; });
    EXPECT_EQ(gelesen.GetWort(72), 5u);
    EXPECT_EQ(wDanach, 0x2A) << "the stream stays in step";

    EXPECT_EQ(LoadCause(Bytes("0000 0300 00000000"), [&](CArchive& ar) { gelesen.Serialize(ar); }),
              CArchiveException::badSchema);
    // Cuts the stream at every length short of the full 300 bytes, so the end falls inside the
    // header, the count and the words in turn.
    for (std::size_t nLaenge = 0; nLaenge < bytes.size(); ++nLaenge)
        EXPECT_EQ(LoadCause(bytes.substr(0, nLaenge), [&](CArchive& ar) { gelesen.Serialize(ar); }),
                  CArchiveException::endOfFile)
            << nLaenge;
}

TEST(LayerTest, LayerNamesComeFromTheLanguageLibrary)
{
    for (const auto& [bibliothek, sparren] : {std::pair{"Sprache.DLL", "Sparren"}, std::pair{"SpracheE.DLL", "Rafters"},
                                              std::pair{"SpracheI.DLL", "Puntoni"}})
    {
        // Lives for one pass of the loop, so each library is released before the next is loaded.
        ScopedLanguageLibrary sprache(bibliothek);
        ASSERT_TRUE(sprache.IsLoaded()) << bibliothek;
        EXPECT_EQ(CLayer::GetLayerName(5), sparren);
        // A layer without a name gives a single space, not an empty string; a number beyond the
        // table gives the same.
        EXPECT_EQ(CLayer::GetLayerName(11), " ");
    }
    ScopedLanguageLibrary deutsch("Sprache.DLL");
    EXPECT_EQ(CLayer::GetLayerName(1), LoadLanguageString(IDS_LAYER_ALWAYS_VISIBLE));
    // Some layers take their name from the member kinds' strings instead of having a layer string.
    EXPECT_EQ(CLayer::GetLayerName(66), LoadLanguageString(IDS_KIND_LAP_JOINTED_PURLIN));
    EXPECT_EQ(CLayer::GetLayerName(11), " ");
    EXPECT_EQ(CLayer::GetLayerName(500), " ");
}

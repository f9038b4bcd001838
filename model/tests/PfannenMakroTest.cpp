// The pantile macro file: the header of a project file with kind 2 and flag 0, then the global
// lath and tile data; read back equal, refused whole for another kind or maker, for any truncation
// or for records of another class, and a failed write leaves no file.
#include "model/rooflayers/PfannenMakro.h"

#include "model/rooflayers/PFDataLage.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektVersion.h"
#include "platform/tests/ScratchFolder.h"
#include "values/FileVersion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sys/stat.h>

namespace pfannen_makro_test
{
namespace
{
using archiv_test::Bytes;

constexpr std::size_t kKopf = 256;

CRefPointer<PFDataGlobal> Daten()
{
    CRefPointer<PFDataGlobal> pDaten(new PFDataGlobal);
    SetzeGesetzt(pDaten->GetLatten().Teilungsart, 1);
    SetzeGesetzt(pDaten->GetLatten().Teilungsabstand, 0.33);
    SetzeGesetzt(pDaten->GetLatten().TeilungsAbstand_min, 0.3);
    SetzeGesetzt(pDaten->GetLatten().Keilbohlenstaerke_oben, 0.03);
    SetzeGesetzt(pDaten->GetEindeckung().Breite, 0.3);
    SetzeGesetzt(pDaten->GetEindeckung().PfanneBreiteLinks, 0.32);
    SetzeGesetzt(pDaten->GetEindeckung().FirstziegelLaenge, 0.4);
    return pDaten;
}
} // namespace

TEST(PfannenMakro, TheFileIsTheHeaderOfKind2AndTheDataAndReadsBackEqual)
{
    const CAktuelleProjektVersion version;
    const ScratchFolder ordner;
    const CRefPointer<PFDataGlobal> pDaten = Daten();
    ASSERT_TRUE(SpeicherePfannenMakro(*pDaten, ordner / "dach.tap"));
    const Bytes datei = ordner.Get("dach.tap");
    EXPECT_TRUE(golden_satz::GleichGolden(datei, golden_satz::Golden("Pfannenmakro-v4.tap.hex")));
    const Bytes koerper = archiv_test::StoreWith([&](CArchive& ar) { pDaten->Serialize(ar); });
    ASSERT_EQ(datei.size(), kKopf + koerper.size());
    EXPECT_EQ(datei.substr(kKopf), koerper) << "the data follow the header as they store themselves";
    EXPECT_EQ(datei[102], '\x02') << "kind";
    EXPECT_EQ(datei[103], '\x00') << "flag";
    EXPECT_EQ(datei.substr(104, 152), Bytes(152, '\0'));

    const LONG nVorher = GetProjektVersion();
    const CRefPointer<PFDataGlobal> pGelesen = LiesPfannenMakro(ordner.Put("golden.tap", datei));
    ASSERT_TRUE(pGelesen);
    EXPECT_EQ(pGelesen->VergleicheGlobal(pDaten), 0);
    EXPECT_EQ(GetProjektVersion(), nVorher) << "the file version in force comes back";
}

TEST(PfannenMakro, AnotherKindAForeignMakerOrAnyTruncationIsRefused)
{
    const CAktuelleProjektVersion version;
    const ScratchFolder ordner;
    const Bytes golden = golden_satz::Golden("Pfannenmakro-v4.tap.hex");
    ASSERT_TRUE(LiesPfannenMakro(ordner.Put("ganz.tap", golden)));
    const LONG nVorher = GetProjektVersion();
    Bytes fremd = golden;
    fremd[20] = 'X';
    Bytes gaupe = golden;
    gaupe[102] = '\x01';
    for (const Bytes& b : {fremd, gaupe})
        EXPECT_FALSE(LiesPfannenMakro(ordner.Put("fremd.tap", b)));
    for (std::size_t n = 0; n < golden.size(); ++n)
    {
        EXPECT_FALSE(LiesPfannenMakro(ordner.Put("kurz.tap", golden.substr(0, n)))) << n << " bytes";
        ASSERT_EQ(GetProjektVersion(), nVorher) << n << " bytes";
    }
    EXPECT_FALSE(LiesPfannenMakro(ordner / "fehlt.tap"));
}

TEST(PfannenMakro, AFailedWriteLeavesNoFileAndAnOlderOneUnharmed)
{
    const ScratchFolder ordner;
    const CRefPointer<PFDataGlobal> pDaten = Daten();
    // A folder that cannot be written into, whoever runs the test: a file stands in its place.
    ordner.Put("kein_ordner", "x");
    EXPECT_FALSE(SpeicherePfannenMakro(*pDaten, ordner / "kein_ordner/dach.tap"));
    EXPECT_EQ(ordner.Get("kein_ordner"), "x");
    EXPECT_FALSE(std::filesystem::exists(std::string(ordner.Path()) + "/kein_ordner/dach.tap"));

    // The read-only file is kept, and a file written over an older one leaves nothing beside it.
    const CString alt = ordner.Put("alt.tap", "alt");
    ::chmod(alt.GetString(), 0400);
    EXPECT_FALSE(SpeicherePfannenMakro(*pDaten, alt)) << "a read-only file is not replaced";
    EXPECT_EQ(ordner.Get("alt.tap"), "alt");
    ASSERT_TRUE(SpeicherePfannenMakro(*pDaten, ordner / "neu.tap"));
    ASSERT_TRUE(SpeicherePfannenMakro(*pDaten, ordner / "neu.tap"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Path()), {}), 3)
        << "no temporary file left";
}
} // namespace pfannen_makro_test

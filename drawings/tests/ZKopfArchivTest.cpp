/*
 * Checks how a title block is written to an archive and read back, byte by byte. Basis, Zelle and
 * Zeilen put the expected stream together by hand, and the block from KleinerKopf has to serialize
 * to exactly these bytes. The same pieces, cut short or altered, then serve as damaged input,
 * which must end in a given exception cause and leave the block unchanged. The later tests take
 * the way through files with Exportiere and Importiere, where the stream holds the version word
 * and the rows but not the drawing base.
 */
#include "drawings/titleblock/ZKopf.h"

#include "platform/base/File.h"
#include "platform/tests/FileSizeLimit.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/Throws.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace zkopf_archiv_test
{
using namespace archiv_test;

// A block of one row with one plain cell, without a font, so that its record is short.
CRefPointer<CZKopfZeichnung> KleinerKopf()
{
    CRefPointer<CZKopfZeichnung> kopf(new CZKopfZeichnung);
    kopf->SetBreite(0.075);
    kopf->AddZeilen(1, 0.005);
    CZKopfCell& zelle = *kopf->GetZeile(0)->GetZelle(0);
    zelle.SetText("Ab");
    zelle.SetSchrift(nullptr);
    zelle.SetAusrichtung(CZKopfCell::AUSRICHTUNG_RECHTS);
    zelle.SetRahmen(9);
    zelle.SetTexthoehe(0.004);
    // Comes after SetText because the later call wins: the cell now shows the version text in
    // place of "Ab", and that is what kZeilen expects.
    zelle.SetAutoText(ID_ZKOPF_VERSION);
    return kopf;
}

// The drawing base with empty lists, the version words of the serializing drawing and of the two
// project descriptions.
Bytes Basis()
{
    // 34 bytes in all. The block's own version word is not among them; each test appends the one
    // it needs.
    return Le16(0) + Le16(5) + Bytes(24, '\0') + Le16(1) + Le16(1) + Le16(1);
}

Bytes Zelle(double dAnteil, const char* pszText)
{
    // The length goes into a single byte, so this helper suits short texts only; 0xFF would
    // announce a longer length field. The version text has 17 characters. The zero word after the
    // alignment is the null font.
    const std::size_t n = std::strlen(pszText);
    return NewClass("CZKopfCell", 2) + Le16(2) + Le64(dAnteil) + Le32(9) + Bytes(1, static_cast<char>(n)) +
           pszText + Le32(32) + Le16(0) + Le64(0.004) + Le32(ID_ZKOPF_VERSION);
}

// The cell count is written as given, whether or not as many cells follow, so that a test can let
// the two disagree.
Bytes Zeilen(const Bytes& zelle, std::uint16_t nZellen = 1, double dHoehe = 0.005)
{
    return Le64(0.075) + Le16(1) + NewClass("CZKopfRow", 2) + Le16(2) + Le64(dHoehe) + Le16(nZellen) + zelle;
}

const Bytes kZeilen = Zeilen(Zelle(100.0, "Version 20.1.512 "));

TEST(ZKopfArchiv, TheBlockStoresEveryRowAndCellAndEveryTruncationIsRefused)
{
    CRefPointer<CZKopfZeichnung> kopf = KleinerKopf();
    const Bytes koerper = StoreWith([&](CArchive& ar) { kopf->Serialize(ar); });
    EXPECT_EQ(koerper, Basis() + Le16(2) + kZeilen);

    const Bytes gespeichert = Store(kopf);
    // Starts with a value that is not a cause, so that "none" must have been set by the load.
    int nUrsache = -1;
    CRefPointer<CZKopfZeichnung> gelesen = Load<CZKopfZeichnung>(gespeichert, &nUrsache);
    ASSERT_EQ(nUrsache, CArchiveException::none);
    ASSERT_TRUE(gelesen);
    EXPECT_TRUE(gelesen->IsInitialisiert());
    EXPECT_EQ(StoreWith([&](CArchive& ar) { gelesen->Serialize(ar); }), koerper);
    const CZKopfCell& zelle = *gelesen->GetZeile(0)->GetZelle(0);
    // The record holds no pointers to block or row; loading has to set them to the new objects.
    EXPECT_EQ(zelle.GetKopf(), gelesen.operator->());
    EXPECT_EQ(zelle.GetZeile(), gelesen->GetZeile(0));

    // Tries every proper prefix, from no bytes at all to one byte short.
    for (std::size_t n = 0; n < gespeichert.size(); ++n)
    {
        Load<CZKopfZeichnung>(gespeichert.substr(0, n), &nUrsache);
        EXPECT_NE(nUrsache, CArchiveException::none) << n << " bytes";
    }
}

TEST(ZKopfArchiv, AFontTravelsWithItsCell)
{
    CRefPointer<CZKopfZeichnung> kopf(new CZKopfZeichnung);
    kopf->Reset();
    const Bytes gespeichert = Store(kopf);
    CRefPointer<CZKopfZeichnung> gelesen = Load<CZKopfZeichnung>(gespeichert);
    ASSERT_TRUE(gelesen);
    ASSERT_EQ(gelesen->GetAnzahlZeilen(), 18);
    ASSERT_TRUE(gelesen->GetZeile(4)->GetZelle(0)->GetSchrift());
    EXPECT_EQ(gelesen->GetZeile(17)->GetZelle(1)->GetAutoText(), ID_ZKOPF_VERSION);
    // Equal bytes on the second store cover the fonts and every other cell value at once.
    EXPECT_EQ(Store(gelesen), gespeichert);
}

TEST(ZKopfArchiv, AnOldBlockHeldOnlyItsVersionAndIsSetUpAgain)
{
    CRefPointer<CZKopfZeichnung> kopf(new CZKopfZeichnung);
    // Version 1 ends after its word, so nothing more may be read: the load succeeds, but the block
    // has no rows and counts as not initialised. Version 9 is unknown and gives badSchema.
    EXPECT_EQ(LoadWith(Basis() + Le16(1), [&](CArchive& ar) { kopf->Serialize(ar); }),
              CArchiveException::none);
    EXPECT_FALSE(kopf->IsInitialisiert());
    EXPECT_EQ(kopf->GetAnzahlZeilen(), 0);
    EXPECT_EQ(LoadWith(Basis() + Le16(9), [&](CArchive& ar) { kopf->Serialize(ar); }),
              CArchiveException::badSchema);
}

TEST(ZKopfArchiv, DamagedRowsAreRefusedAndLeaveTheBlockAsItWas)
{
    // A sound object of the wrong class, to stand where a row or a cell is expected.
    const Bytes fremd = StoreWith([](CArchive& ar) { ar.WriteObject(CRefPointer<CLogfont>(new CLogfont)); });
    const Bytes langerText(CZKopfZeichnung::kMaxTextLaenge + 1, 'x');
    struct Fall
    {
        const char* name;
        Bytes zeilen;
        int nUrsache;
    };
    // In the shared case the 4 is an archive index: row class 1, row 2, cell class 3, cell 4. The
    // text that is too long needs the 0xFF prefix with a 16-bit length, because one byte cannot
    // hold it.
    const Fall faelle[] = {
        {"another class in place of a row", Le64(0.075) + Le16(1) + fremd, CArchiveException::badClass},
        {"another class in place of a cell",
         Le64(0.075) + Le16(1) + NewClass("CZKopfRow", 2) + Le16(2) + Le64(0.005) + Le16(1) + fremd,
         CArchiveException::badClass},
        // The second cell refers back to the first: one cell owned twice.
        {"a cell shared", Zeilen(Zelle(50.0, "a") + Le16(4), 2), CArchiveException::genericException},
        {"too many rows", Le64(0.075) + Le16(CZKopfZeichnung::kMaxZeilen + 1), CArchiveException::badIndex},
        {"too many cells", Zeilen(Bytes(), CZKopfZeichnung::kMaxZellen + 1), CArchiveException::badIndex},
        {"a height that is no number", Zeilen(Zelle(100.0, "a"), 1, std::numeric_limits<double>::quiet_NaN()),
         CArchiveException::genericException},
        {"a share above 100", Zeilen(Zelle(250.0, "a")), CArchiveException::genericException},
        {"a text too long",
         Zeilen(NewClass("CZKopfCell", 2) + Le16(2) + Le64(100.0) + Le32(15) + Bytes(1, '\xFF') +
                Le16(static_cast<std::uint16_t>(langerText.size())) + langerText + Le32(16) + Le16(0) +
                Le64(0.0035) + Le32(0)),
         CArchiveException::genericException},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        CRefPointer<CZKopfZeichnung> kopf = KleinerKopf();
        EXPECT_EQ(LoadWith(Basis() + Le16(2) + fall.zeilen, [&](CArchive& ar) { kopf->Serialize(ar); }),
                  fall.nUrsache);
        // The old row must survive the refused load, with its cell still pointing to it, so a
        // half-read row may not replace it.
        ASSERT_EQ(kopf->GetAnzahlZeilen(), 1);
        EXPECT_EQ(kopf->GetZeile(0)->GetZelle(0)->GetText(), CString("Version 20.1.512 "));
        EXPECT_EQ(kopf->GetZeile(0)->GetZelle(0)->GetZeile(), kopf->GetZeile(0));
    }
}

TEST(ZKopfArchiv, AnExportedBlockIsImportedWhole)
{
    ScratchFolder ordner;
    const CString datei = ordner / "kopf.zko";
    CRefPointer<CZKopfZeichnung> kopf = KleinerKopf();
    ASSERT_TRUE(kopf->Exportiere(datei));

    std::ifstream ein(std::string(datei.GetString()), std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    const Bytes inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt, Le16(2) + kZeilen);

    CRefPointer<CZKopfZeichnung> neu(new CZKopfZeichnung);
    ASSERT_TRUE(neu->Importiere(datei));
    EXPECT_EQ(StoreWith([&](CArchive& ar) { neu->Serialize(ar); }),
              StoreWith([&](CArchive& ar) { kopf->Serialize(ar); }));

    // A missing file or folder is answered with FALSE; damaged content throws instead, as the last
    // test shows.
    EXPECT_FALSE(neu->Importiere(ordner / "fehlt.zko"));
    EXPECT_FALSE(neu->Exportiere(ordner / "fehlt/kopf.zko"));
}

// An export that runs out of room halfway answers FALSE and leaves the file it was to replace as
// it was, with nothing of the new one beside it.
TEST(ZKopfArchiv, AnExportThatFailsHalfwayKeepsTheOldFile)
{
    ScratchFolder ordner;
    const CString datei = ordner / "kopf.zko";
    ASSERT_TRUE(KleinerKopf()->Exportiere(datei));
    const std::string alt = ordner.Get("kopf.zko");

    CRefPointer<CZKopfZeichnung> gross(new CZKopfZeichnung);
    gross->Reset();
    // The new record is more than twice the old file, so a limit of the old size stops the export
    // partway.
    ASSERT_GT(Store(gross).size(), 2 * alt.size());
    BOOL bExportiert = TRUE;
    {
        // The inner block ends the life of the limit before the checks; the result is carried out
        // in bExportiert.
        FileSizeLimit knapp(alt.size());
        ASSERT_TRUE(knapp.IsSet());
        bExportiert = gross->Exportiere(datei);
    }
    EXPECT_FALSE(bExportiert);
    EXPECT_EQ(ordner.Get("kopf.zko"), alt);
    // One entry in the folder means that no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Path()), {}), 1);
}

TEST(ZKopfArchiv, ADamagedFileIsRefusedWithTheArchiveException)
{
    ScratchFolder ordner;
    const CString datei = ordner / "kaputt.zko";
    const Bytes ganz = Le16(2) + kZeilen;
    // The cut falls within the four bytes of the last field, leaving one of them. The unnamed
    // stream closes at the end of the statement, so the file is complete before it is imported.
    std::ofstream(std::string(datei.GetString()), std::ios::binary) << ganz.substr(0, ganz.size() - 3);
    CRefPointer<CZKopfZeichnung> kopf = KleinerKopf();
    kopf->GetZeile(0)->GetZelle(0)->SetText("bleibt");
    EXPECT_TRUE(Throws<CArchiveException>([&] { kopf->Importiere(datei); }));
    EXPECT_EQ(kopf->GetZeile(0)->GetZelle(0)->GetText(), CString("bleibt"));
}
} // namespace zkopf_archiv_test

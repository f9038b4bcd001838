// The stored member: the golden record of version 20 with machinings, pieces, overrides, a user
// kind text and OpenGL data; records of older versions as they were written; every truncation,
// an unknown version, a pieces tree that leads back to the member and a texture outside the
// texture folder refused.
#include "graphics/OGLDaten.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektVersion.h"

#include <gtest/gtest.h>

namespace holz_archiv_test
{
using archiv_test::Bytes;
using archiv_test::Le16;
using archiv_test::Le32;

// The member of the golden record: no position or body (both are stored with records of their
// own), two machinings, one piece, both overrides, a user kind text and OpenGL data.
struct CGoldenHolz
{
    CGoldenHolz()
    {
        holz->SetBezeichnung("ABCDEFGHI");
        holz->SetNummer(7);
        holz->SetPositionsNummer(3, 1);
        holz->SetPositionsNummer(4, 2);
        holz->SetZweiteNummer(1, 1);
        holz->m_EigenerLayer = Int(12);
        holz->m_EigenerStift = Int(40);
        holz->SetBenutzerArtText("Kehlbalken");
        holz->SetAchsPunkt1(CPunkt(0, 0, 0));
        holz->SetAchsPunkt2(CPunkt(4, 0, 0));
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : bearbeitungen)
            holz->GetBearbeitungen().AddBearbeitung(pBearbeitung);
        COGLDaten daten;
        daten.m_Texturpfad = "Holz/eiche.bmp";
        // 0.25 is a power of two, so a float holds it exactly and no rounding can creep into the
        // record.
        daten.m_Transparenz = 0.25F;
        holz->SetOGLDaten(&daten);
        CRefObjectArray<CHolzMultiPlane> teile(1);
        teile.Add(new CHolzMultiPlane);
        teile.Add(new CHolzMultiPlane);
        // The pieces are handed over together with the first machining, which the loop above has
        // already put in the member's list.
        holz->VerteileTeilkoerper(teile, bearbeitungen[0]);
    }

    // Declared before the member, so both machinings exist when the constructor body runs and are
    // released after the member's own reference. The test has to keep this struct alive while it
    // works with the member.
    CRefPointer<CBaseBearbeitung> bearbeitungen[2] = {new CBaseBearbeitung, new CBaseBearbeitung};
    CRefPointer<CHolz> holz{new CHolz};
};

// Counts the entries that lead to an object. An empty entry adds 0, so a list of two places with
// one null gives 1, and a machining that was not read back shows up as a smaller count.
int AnzahlBearbeitungen(const CHolz& holz)
{
    int n = 0;
    // GetNext moves the position on as it returns the entry; the loop ends when the position
    // becomes null, at once for an empty list.
    for (POSITION position = holz.GetBearbeitungen().GetHeadPosition(); position;)
        n += *holz.GetBearbeitungen().GetNext(position) != nullptr;
    return n;
}

TEST(HolzArchiv, Version20IsReadBackWithEveryField)
{
    const CAktuelleProjektVersion version;
    // The reset has to stand before the golden member, whose initialisers already create two
    // machinings, so that the counter does not depend on tests run earlier in the same process.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CGoldenHolz golden;
    // Checked before the comparison, so that a failed distribution of the pieces is reported as
    // such and not as a difference in bytes.
    ASSERT_EQ(golden.holz->GetTeilstueckAnzahl(), 2);
    golden_satz::WieGolden(*golden.holz, "Holz-v20.hex", false);
    // The read starts from the golden file and not from a member stored a moment ago, so a mistake
    // made alike in writing and reading cannot cancel itself out.
    const Bytes bytes = golden_satz::Golden("Holz-v20.hex");
    // The machinings live as long as the read; their owners keep them in a project.
    EXPECT_EQ(archiv_test::LoadWith(bytes,
                                    [](CArchive& ar)
                                    {
                                        const CRefPointer<CHolz> pHolz(ReadObjectOf<CHolz>(ar));
                                        // An ASSERT in here leaves the lambda, not the test; the
                                        // exception cause is still compared afterwards.
                                        ASSERT_NE(pHolz, nullptr);
                                        EXPECT_EQ(AnzahlBearbeitungen(*pHolz), 2);
                                        EXPECT_EQ(pHolz->GetBezeichnung(), CString("ABCDEFGHI"));
                                        EXPECT_EQ(pHolz->GetNummer(), 7);
                                        EXPECT_EQ(pHolz->GetPositionsNummer(2), 4);
                                        EXPECT_EQ(pHolz->GetZweiteNummer(1), 1);
                                        EXPECT_EQ(static_cast<int>(pHolz->m_EigenerLayer), 12);
                                        EXPECT_EQ(static_cast<int>(pHolz->m_EigenerStift), 40);
                                        EXPECT_EQ(pHolz->GetBenutzerArtText(), CString("Kehlbalken"));
                                        EXPECT_EQ(pHolz->GetAchsPunkt2().x, 4.0);
                                        // An ASSERT, because the next line dereferences piece 2;
                                        // pieces count from 1, so that is the last one.
                                        ASSERT_EQ(pHolz->GetTeilstueckAnzahl(), 2);
                                        EXPECT_TRUE(pHolz->GetTeilstueck(2)->IstTeilstueckNeu() == FALSE);
                                        ASSERT_NE(pHolz->GetOGLDatenOhneAnlegen(), nullptr);
                                        EXPECT_EQ(pHolz->GetOGLDatenOhneAnlegen()->m_Texturpfad,
                                                  CString("Holz/eiche.bmp"));
                                    }),
              CArchiveException::none);
}

// The fields every version from 1 on reads, in its order: axis points, body, position, number, name.
void SchreibeVersion1(CArchive& ar)
{
    // The six coordinates all differ, so a read that is shifted or swaps the points gives another
    // z than the 6 the tests expect.
    CPunkt(1, 2, 3).Serialize(ar);
    CPunkt(4, 5, 6).Serialize(ar);
    // A null reference still takes up its place in the record; without these two the number and
    // the name would be read from the wrong bytes.
    ar.WriteObject(nullptr);
    ar.WriteObject(nullptr);
    ar << static_cast<LONG>(5) << CString("Alt");
}

// The older fields from version 2 to 15 as that version wrote them (no marker edges here).
void SchreibeAlteFelder(CArchive& ar, WORD wVersion, const CBaseBearbeitung* pBearbeitung)
{
    // Newest fields come first: each version put its additions in front of the older ones. Version
    // 4, for example, writes the machinings, the single number 6, the empty array and then version
    // 1's fields.
    if (wVersion >= 13)
        ar << static_cast<DWORD>(1) << static_cast<LONG>(8); // second piece numbers
    // A count of 2 and then the numbers 6 and 9. Versions 3 to 8 have a single number further down
    // instead, so the two branches must not overlap.
    if (wVersion >= 9)
        ar << static_cast<DWORD>(2) << static_cast<LONG>(6) << static_cast<LONG>(9);
    if (wVersion >= 8)
        ar << static_cast<LONG>(1); // hidden
    if (wVersion >= 7)
        ar.WriteObject(nullptr); // pieces
    // The width changes, not the meaning: four bytes from version 14 on, two bytes for 6 to 13.
    // Version 14 must be tested first, since it would satisfy the second condition as well.
    if (wVersion >= 14)
        ar << static_cast<DWORD>(0);
    else if (wVersion >= 6)
        ar << static_cast<WORD>(0);
    if (wVersion >= 5)
    {
        ar.WriteObject(nullptr);
        ar.WriteObject(nullptr);
    }
    if (wVersion >= 4)
    {
        // WriteCount stores a small count in two bytes, the other branch takes four. Version 10
        // has the wide form, 11 the short one again and 12 to 15 the wide one, so a plain range
        // test would not do.
        if (wVersion <= 9 || wVersion == 11)
            ar.WriteCount(1);
        else
            ar << static_cast<DWORD>(1);
        // Must not be null from version 4 on: AnzahlBearbeitungen skips empty entries, and the
        // test expects 1.
        ar.WriteObject(pBearbeitung);
        ar.WriteObject(nullptr); // carrier body
    }
    // The single position number of versions 3 to 8. It is the same 6 that heads the later list,
    // so one expectation covers both forms.
    if (wVersion >= 3 && wVersion <= 8)
        ar << static_cast<LONG>(6);
    if (wVersion >= 2)
        CRefObjectArray<CHolzMultiPlane>(1).Serialize(ar);
    SchreibeVersion1(ar);
}

TEST(HolzArchiv, OlderVersionsAreReadInTheirOwnForms)
{
    const CAktuelleProjektVersion version;
    // Made once outside the loop, so it outlives the reading of each version's record.
    const CRefPointer<CBaseBearbeitung> bearbeitung(new CBaseBearbeitung);
    for (WORD wVersion = 1; wVersion <= 15; ++wVersion)
    {
        SCOPED_TRACE(wVersion);
        const Bytes bytes = archiv_fassung::AlteFassung<CHolz, CDataBaseObject>(
            wVersion,
            [&](CArchive& ar)
            {
                // Version 15's own addition, written here because SchreibeAlteFelder stops at
                // 14's; being the newest field it goes in front.
                if (wVersion == 15)
                    ar << static_cast<DWORD>(0); // marker edges
                SchreibeAlteFelder(ar, wVersion, bearbeitung);
            });
        EXPECT_EQ(archiv_test::LoadWith(bytes,
                                        [&](CArchive& ar)
                                        {
                                            const CRefPointer<CHolz> pHolz(ReadObjectOf<CHolz>(ar));
                                            ASSERT_NE(pHolz, nullptr);
                                            // Name and number stand at the very end of the record,
                                            // so they come out right when the fields before them
                                            // were read at their proper widths. Taking version
                                            // 11's two-byte count for four bytes would shift them.
                                            EXPECT_EQ(pHolz->GetBezeichnung(), CString("Alt"));
                                            EXPECT_EQ(pHolz->GetNummer(), 5);
                                            EXPECT_EQ(pHolz->GetAchsPunkt2().z, 6.0);
                                            EXPECT_EQ(AnzahlBearbeitungen(*pHolz), wVersion >= 4 ? 1 : 0);
                                            // Version 2 gives 0, version 3 gives 6 from the single
                                            // number and version 9 gives 6 from the list; the
                                            // second number, 9, exists from version 9 on.
                                            EXPECT_EQ(pHolz->GetPositionsNummer(1), wVersion >= 3 ? 6 : 0);
                                            EXPECT_EQ(pHolz->GetPositionsNummer(2), wVersion >= 9 ? 9 : 0);
                                            EXPECT_EQ(pHolz->GetZweiteNummer(1), wVersion >= 13 ? 8 : 0);
                                            EXPECT_EQ(pHolz->IstVerborgen(), wVersion >= 8);
                                            // An own layer is first stored in version 18, so all
                                            // versions here must leave the default.
                                            EXPECT_EQ(static_cast<int>(pHolz->m_EigenerLayer),
                                                      CHolz::kKeinEigenerWert);
                                        }),
                  CArchiveException::none);
        // Repeated for each version, since the fields end at different bytes in each layout.
        archiv_fassung::JederAbschnittScheitert<CHolz>(bytes);
    }
}

// Version 16's fields: marker edges down to the name, in the array forms of today.
void SchreibeVersion16(CArchive& ar)
{
    ar << static_cast<DWORD>(0); // marker edges
    // Both number lists now begin with a WriteCount, two bytes for these small counts, where
    // versions 9 to 15 wrote four; the marker edges, drillings and machinings keep four.
    ar.WriteCount(0);            // second piece numbers
    ar.WriteCount(1);
    ar << static_cast<LONG>(2);
    ar << static_cast<LONG>(0);  // shown
    ar.WriteObject(nullptr);     // pieces
    ar << static_cast<DWORD>(0); // drillings
    ar.WriteObject(nullptr);
    ar.WriteObject(nullptr);
    ar << static_cast<DWORD>(0); // machinings
    ar.WriteObject(nullptr);
    CRefObjectArray<CHolzMultiPlane>(1).Serialize(ar);
    SchreibeVersion1(ar);
}

TEST(HolzArchiv, Version16KeepsTheDefaultPenAndLayerAndVersion19HasNoOpenGLData)
{
    for (const WORD wVersion : {16, 17, 18, 19})
    {
        SCOPED_TRACE(wVersion);
        const Bytes bytes =
            archiv_fassung::AlteFassung<CHolz, CDataBaseObject>(wVersion,
                                                                [&](CArchive& ar)
                                                                {
                                                                    // Newest first again: the texts of 19, then the
                                                                    // fields of 18 and 17, then the whole of version 16.
                                                                    if (wVersion >= 19)
                                                                        ar << CString("Benutzer")
                                                                           << CString();
                                                                    if (wVersion >= 18)
                                                                    {
                                                                        ar.WriteObject(nullptr);
                                                                        // Layer first, then pen. The values differ, so
                                                                        // exchanging the two would fail the checks below.
                                                                        Int(3).Serialize(ar);
                                                                        Int(4).Serialize(ar);
                                                                    }
                                                                    if (wVersion >= 17)
                                                                        ar << static_cast<DWORD>(0);
                                                                    SchreibeVersion16(ar);
                                                                });
        const CRefPointer<CHolz> pHolz = archiv_test::Load<CHolz>(bytes);
        ASSERT_NE(pHolz, nullptr);
        // Versions 16 and 17 carry no such field and must give kKeinEigenerWert, not 0; 18 and 19
        // give the stored 3.
        EXPECT_EQ(static_cast<int>(pHolz->m_EigenerLayer), wVersion >= 18 ? 3 : CHolz::kKeinEigenerWert);
        EXPECT_EQ(static_cast<int>(pHolz->m_EigenerStift), wVersion >= 18 ? 4 : CHolz::kKeinEigenerWert);
        EXPECT_EQ(pHolz->GetBenutzerArtText(), CString(wVersion >= 19 ? "Benutzer" : ""));
        EXPECT_EQ(pHolz->GetOGLDatenOhneAnlegen(), nullptr);
        EXPECT_EQ(pHolz->GetPositionsNummer(1), 2);
        archiv_fassung::JederAbschnittScheitert<CHolz>(bytes);
    }
}

TEST(HolzArchiv, UnknownVersionsAndDamagedRecordsAreRefused)
{
    // The neighbours of the known range 1 to 20. No fields are written, so the cause tells the
    // cases apart: badSchema means the version was refused, whereas reading on would run out of
    // bytes.
    for (const WORD wVersion : {0, 21})
        EXPECT_EQ(archiv_fassung::Ursache<CHolz>(
                      archiv_fassung::AlteFassung<CHolz, CDataBaseObject>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
    // A count of piece numbers far beyond the bytes left.
    const Bytes riesig = archiv_fassung::AlteFassung<CHolz, CDataBaseObject>(
        9, [](CArchive& ar) { ar << static_cast<DWORD>(0x40000000); });
    // In version 9 this count is the first field. 0x40000000 entries of four bytes make 2 to the
    // power of 32, which wraps to 0 in 32 bits, so a size check must not rely on that product.
    EXPECT_EQ(archiv_fassung::Ursache<CHolz>(riesig), CArchiveException::endOfFile);
    // A member whose pieces hold the member itself (tag 2: the member, after its class 1).
    const Bytes zyklus = archiv_fassung::AlteFassung<CHolz, CDataBaseObject>(
        16,
        [](CArchive& ar)
        {
            ar << static_cast<DWORD>(0);
            ar.WriteCount(0);
            ar.WriteCount(0);
            ar << static_cast<LONG>(0);
            const CRefPointer<CRefObjectArray<CHolz>> pTeile(new CRefObjectArray<CHolz>(1));
            ar.WriteClass(pTeile->GetRuntimeClass());
            // Enters the array in the archive's object table as WriteObject would, but without
            // serialising it, so that its contents can be written by hand below.
            ar.MapObject(pTeile);
            ar << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(1) << static_cast<WORD>(1)
               << static_cast<LONG>(1);
            // The archive enters an object in its table before reading its fields, so this tag
            // already finds the member while that member is still being read.
            ar << static_cast<WORD>(2);
            // The rest of the record is written out in full, so that the refusal comes from the
            // cycle and not from missing bytes.
            ar << static_cast<DWORD>(0);
            ar.WriteObject(nullptr);
            ar.WriteObject(nullptr);
            ar << static_cast<DWORD>(0);
            ar.WriteObject(nullptr);
            CRefObjectArray<CHolzMultiPlane>(1).Serialize(ar);
            SchreibeVersion1(ar);
        });
    EXPECT_EQ(archiv_fassung::Ursache<CHolz>(zyklus), CArchiveException::badSchema);
}

TEST(HolzArchiv, TextureNamesFromAFileStayInsideTheTextureFolder)
{
    // Names that stay may use a subfolder with either separator. The others climb out or start
    // elsewhere: "Holz/../../x.bmp" goes down one folder and up two, ending one above the texture
    // folder.
    const struct
    {
        const char* pszName;
        bool bBleibt;
    } faelle[] = {{"eiche.bmp", true},          {"Holz/eiche.bmp", true},    {"Holz\\eiche.bmp", true},
                  {"../eiche.bmp", false},      {"Holz/../../x.bmp", false}, {"/etc/passwd", false},
                  {"\\\\server\\x.bmp", false}, {"C:\\x.bmp", false},        {"..", false}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const CRefPointer<CHolz> holz(new CHolz);
        COGLDaten daten;
        daten.m_Texturpfad = fall.pszName;
        holz->SetOGLDaten(&daten);
        const CRefPointer<CHolz> gelesen = archiv_test::Load<CHolz>(archiv_test::Store(holz));
        ASSERT_NE(gelesen, nullptr);
        // The OpenGL data must survive even where its texture name is refused.
        ASSERT_NE(gelesen->GetOGLDatenOhneAnlegen(), nullptr);
        // A kept name comes back unchanged, backslash included; a refused one comes back empty and
        // does not fail the load.
        EXPECT_EQ(gelesen->GetOGLDatenOhneAnlegen()->m_Texturpfad, CString(fall.bBleibt ? fall.pszName : ""));
    }
}
} // namespace holz_archiv_test

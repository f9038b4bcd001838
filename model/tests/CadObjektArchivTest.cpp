/*
 * Checks that four kinds of CAD element keep their stored form and that older forms can still be
 * read. The Golden builders make fixed elements that serve both the writer of the golden records
 * and the test comparing against them, so changing a builder means writing the records again. For
 * older versions no records are kept: their bytes are put together by hand, loaded, and checked
 * for the defaults that fill the absent fields. Version numbers the reader does not know must end
 * in badSchema.
 */
#include "geometry/NumberFunctions.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "model/cad/CadObjekte.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace cadobjektarchiv_test
{
using archiv_test::Bytes;

// The elements of the golden records, each as its test describes it.
CRefPointer<CGOCadLine> GoldeneLinie()
{
    CTestArbeitsBereich bereich;
    CRefPointer<CGOCadLine> pLinie =
        new CGOCadLine(CPunkt(1, 2, 0), CPunkt(4, 2, 0), 3, 5, &bereich, CGOCadObj::kStatusGezeichnet, 1);
    // The insertion point lies 10 beyond the start in x, yet the comparison expects both ends
    // where the constructor put them: it is stored as a field of its own and does not move the
    // line.
    pLinie->SetEinfuegepunkt(CPunkt(11, 2, 0));
    pLinie->SetDrehwinkel(Winkel(kPi / 2));
    pLinie->SetGespiegelt(Int(1));
    return pLinie;
}

CRefPointer<CGOCadCircle> GoldenerBogen()
{
    CTestArbeitsBereich bereich;
    // The two angles are start and end, 0 and a quarter turn, so the arc's angle read back is
    // their difference, kPi / 2.
    return new CGOCadCircle(CPunkt(1, 1, 0), 0.0, kPi / 2, 2.0, 7, 9, &bereich, CGOCadObj::kStatusGezeichnet, 0);
}

CRefPointer<CGOCadPlane> GoldeneFlaeche()
{
    CTestArbeitsBereich bereich;
    CRefObjectArray<CObjPunkt> punkte;
    std::vector<CObjPunkt*> zeiger;
    for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(2, 0, 0), CPunkt(2, 1, 0)})
    {
        // The constructor wants a plain array of addresses, while punkte holds the references to
        // the same points; it therefore has to live until the constructor has run.
        zeiger.push_back(new CObjPunkt(p));
        punkte.Add(zeiger.back());
    }
    CRefPointer<CGOCadPlane> pFlaeche =
        new CGOCadPlane(3, zeiger.data(), 3, 5, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    pFlaeche->Schliesse();
    pFlaeche->SetSchraffurParameter(30, 0.5);
    return pFlaeche;
}

CRefPointer<CGOCadGelaende> GoldenesGelaende()
{
    CTestArbeitsBereich bereich;
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(2, 1, 0)})
        punkte.Add(new CObjPunkt(p));
    CRefPointer<CGOCadGelaende> pGelaende = new CGOCadGelaende(&bereich);
    pGelaende->BaueGelaende(&bereich, &punkte, CGOCadGelaende::kBand, 31, 0.02, -2.5);
    return pGelaende;
}

// Writes the golden records into the folder TAM_GOLDEN_OUT names; how tests/data got them.
TEST(CadObjektArchivTest, WriteGoldenRecords)
{
    // Without the variable the test is skipped, so an ordinary run never overwrites the records it
    // is meant to be measured against.
    const char* pszZiel = std::getenv("TAM_GOLDEN_OUT");
    if (!pszZiel)
        GTEST_SKIP();
    const auto schreibe = [&](const char* name, const CObject* pObjekt)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement. It does not create folders; the target has to exist.
        std::ofstream(std::string(pszZiel) + "/" + name) << golden_satz::Hex(archiv_test::Store(pObjekt));
    };
    // The file names must match those the comparing test reads. Each element is a temporary that
    // lives until the call has returned, which is long enough to store it.
    schreibe("CadLine-v3-1.hex", GoldeneLinie());
    schreibe("CadCircle-v3-1.hex", GoldenerBogen());
    schreibe("CadPlane-v3-1-3.hex", GoldeneFlaeche());
    schreibe("CadGelaende-v1.hex", GoldenesGelaende());
}
using golden_satz::WieGolden;

TEST(CadObjektArchivTest, StoredFormsAreTheGoldenRecords)
{
    CRefPointer<CGOCadLine> pLinie = WieGolden(*GoldeneLinie(), "CadLine-v3-1.hex", false);
    ASSERT_NE(pLinie, nullptr);
    EXPECT_EQ(pLinie->GetAnfang(), CPunkt(1, 2, 0));
    EXPECT_EQ(pLinie->GetEnde(), CPunkt(4, 2, 0));
    EXPECT_EQ(pLinie->GetEinfuegepunkt(), CPunkt(11, 2, 0));
    EXPECT_EQ(pLinie->GetDrehwinkel(), kPi / 2);
    EXPECT_EQ(pLinie->GetDrehwinkel().m_Status, CBasisWert::kSet);
    EXPECT_TRUE(pLinie->IstGespiegelt());
    EXPECT_EQ(pLinie->GetMarkierung().m_Value, 1);
    EXPECT_EQ(pLinie->GetStift(), 3);

    CRefPointer<CGOCadCircle> pBogen = WieGolden(*GoldenerBogen(), "CadCircle-v3-1.hex");
    ASSERT_NE(pBogen, nullptr);
    CRefPointer<CKreis> pKreis;
    // The circle comes back through the argument and the result says whether there is one; an
    // element without an arc returns false, as the version 1 element does further down.
    ASSERT_TRUE(pBogen->GetKreis(pKreis));
    EXPECT_EQ(pKreis->GetMittelpunkt(), CPunkt(1, 1, 0));
    EXPECT_EQ(pKreis->GetBogenwinkel(), kPi / 2);
    EXPECT_EQ(pKreis->GetRadius(), 2.0);

    CRefPointer<CGOCadPlane> pFlaeche = WieGolden(*GoldeneFlaeche(), "CadPlane-v3-1-3.hex", false);
    ASSERT_NE(pFlaeche, nullptr);
    EXPECT_EQ(pFlaeche->GetSchraffur(), 30);
    EXPECT_EQ(pFlaeche->GetSchraffurParameter(), 0.5);
    EXPECT_TRUE(pFlaeche->IstGeschlossen());

    CRefPointer<CGOCadGelaende> pGelaende = WieGolden(*GoldenesGelaende(), "CadGelaende-v1.hex", false);
    ASSERT_NE(pGelaende, nullptr);
    EXPECT_EQ(pGelaende->GetHatch(), 31);
    EXPECT_EQ(pGelaende->GetBreite(), 0.02);
    EXPECT_EQ(pGelaende->GetUnterkante(), -2.5);
    EXPECT_EQ(pGelaende->GetForm(), CGOCadGelaende::kBand);
    ASSERT_EQ(pGelaende->GetPunkte().GetSize(), 2);
    // Indexes count from the array's own base, which need not be 0, so base + 1 is the second
    // point.
    EXPECT_EQ(*pGelaende->GetPunkte().GetAt(pGelaende->GetPunkte().m_nBase + 1), CPunkt(2, 1, 0));
    ASSERT_EQ(pGelaende->GetFlaechen().GetSize(), 1);
    EXPECT_EQ(pGelaende->GetFlaechen().GetAt(pGelaende->GetFlaechen().m_nBase)->GetKanten().GetSize(), 3);
}

// The CAD element's part as version 1 wrote it: no arcs and no marker before the edges.
Bytes ElementVersion(WORD wVersion)
{
    return archiv_fassung::AlteFassung<CGOCadObj, CDataBaseObject>(
        wVersion,
        [](CArchive& ar)
        {
            CRefPointer<CGOCadObj> pMuster = new CGOCadObj;
            // The qualified call writes the CGraphObj part alone. A plain call would go to the
            // element's own Serialize and write the current form instead of the old one.
            pMuster->CGraphObj::Serialize(ar);
            CRefObjectArray<CObjKante> kanten;
            kanten.Add(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
            kanten.Serialize(ar);
            for (CPunkt p : {CPunkt(0, 0, 0), CPunkt(0, 0, 0), CPunkt(0, 0, 1)})
                p.Serialize(ar);
            // The types fix the number of bytes written, eight for the double and four for the
            // LONG, so neither may be replaced by a plain 0.
            ar << 0.0 << static_cast<LONG>(0);
        });
}

TEST(CadObjektArchivTest, OlderVersionsAreReadAndUnknownOnesRefused)
{
    CRefPointer<CGOCadObj> pAlt = archiv_test::Load<CGOCadObj>(ElementVersion(1));
    ASSERT_NE(pAlt, nullptr);
    EXPECT_EQ(pAlt->GetMarkierung().m_Value, 0);
    CRefPointer<CKreis> pKreis;
    EXPECT_FALSE(pAlt->GetKreis(pKreis));
    EXPECT_EQ(pAlt->GetKanten().GetSize(), 1);
    // Both numbers carry the same body that loads under version 1, so only the number can be the
    // reason for the refusal.
    for (WORD wVersion : {0, 4})
        EXPECT_EQ(archiv_fassung::Ursache<CGOCadObj>(ElementVersion(wVersion)), CArchiveException::badSchema)
            << wVersion;

    // A plane of version 2 holds only its hatch kind, one of version 1 nothing.
    const auto flaeche = [](WORD wVersion, bool bArt)
    {
        return archiv_fassung::AlteFassung<CGOCadPlane, CGOCadPolyline>(wVersion,
                                                                         [&](CArchive& ar)
                                                                         {
                                                                             if (bArt)
                                                                                 ar << static_cast<LONG>(30);
                                                                         });
    };
    CRefPointer<CGOCadPlane> pZwei = archiv_test::Load<CGOCadPlane>(flaeche(2, true));
    ASSERT_NE(pZwei, nullptr);
    EXPECT_EQ(pZwei->GetSchraffur(), 30);
    // What a version does not hold gets a fixed value: version 2 brings hatch 30 but parameter
    // 0.0, and version 1 leaves the hatch at 0 as well.
    EXPECT_EQ(pZwei->GetSchraffurParameter(), 0.0);
    CRefPointer<CGOCadPlane> pEins = archiv_test::Load<CGOCadPlane>(flaeche(1, false));
    ASSERT_NE(pEins, nullptr);
    EXPECT_EQ(pEins->GetSchraffur(), 0);
    EXPECT_EQ(archiv_fassung::Ursache<CGOCadPlane>(flaeche(4, true)), CArchiveException::badSchema);

    // Nothing is written for the class's own part, here and for the terrain below. Reading on
    // would end in endOfFile, so badSchema shows that the version is checked before any field is
    // read.
    EXPECT_EQ(archiv_fassung::Ursache<CGOCadLine>(
                  archiv_fassung::AlteFassung<CGOCadLine, CGOCadObj>(2, [](CArchive&) {})),
              CArchiveException::badSchema);
    EXPECT_EQ(archiv_fassung::Ursache<CGOCadGelaende>(
                  archiv_fassung::AlteFassung<CGOCadGelaende, CDataBaseObject>(2, [](CArchive&) {})),
              CArchiveException::badSchema);
}
} // namespace cadobjektarchiv_test

// Areas: state from the outer curve, building from points with a hole, measures, and the stored
// form keeping the sharing of edges between neighbouring areas.
#include "geometry/areas/Flaeche.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

#include <initializer_list>

namespace
{
// Equal coordinates in the list become separate objects, so a test can pass repeated corners on
// purpose.
CRefObjectArray<CObjPunkt> Punkte(std::initializer_list<CPunkt> liste)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : liste)
        punkte.Add(new CObjPunkt(p));
    return punkte;
}
} // namespace

TEST(Flaeche, NewAreaIsEmpty)
{
    const CRefPointer<CFlaeche> f(new CFlaeche);
    EXPECT_TRUE(f->IsLeer());
    EXPECT_TRUE(PunktNahe(*f->GetNormale(), CPunkt(0, 0, 1)));
    EXPECT_EQ(f->GetUrsprungsAbstand(), 0.0);
    EXPECT_EQ(f->GetAussenKurve(), nullptr);
    EXPECT_EQ(f->GetAnzahlKanten(), 0);
    // Without curves the area answers with an empty edge instead of null. This one belongs to the
    // caller, hence the unique_ptr.
    const std::unique_ptr<CObjKante> leer(f->GetKante(1, FALSE));
    EXPECT_TRUE(leer->IsEmpty());
    EXPECT_EQ(f->UpdateStatus(), 0);
    EXPECT_EQ(f->GetStatus(), CFlaeche::StatusLeer);
}

TEST(Flaeche, SquareWithHole)
{
    const CRefPointer<CFlaeche> f(new CFlaeche);
    // The first corner comes twice in a row and once more at the end. Six points go in, and four
    // edges must remain after the cleaning.
    auto aussen = Punkte({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}});
    ASSERT_TRUE(f->SetPunkteBereinigt(aussen, TRUE));
    EXPECT_EQ(f->GetAussenKurve()->GetAnzahlKanten(), 4);
    EXPECT_EQ(f->GetStatus(), 0x0018);
    // The hole is given counter-clockwise like the outer curve but is kept the other way round:
    // edge 5 starts at (1, 2) and edge 6 at (2, 2). The content is 4 · 4 - 1 · 1 = 15.
    auto loch = Punkte({{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}});
    ASSERT_TRUE(f->AddLochAusPunkten(loch));
    EXPECT_NEAR(f->GetInhalt(), 15.0, 1e-12);
    EXPECT_NEAR(f->BerechneInhalt(), 15.0, 1e-12);
    EXPECT_EQ(f->GetLochKurve(0), f->GetLochKurve(1));
    EXPECT_TRUE(PunktNahe(*f->GetKante(5, FALSE)->GetAnfangsPunkt(), CPunkt(1, 2, 0)));
    EXPECT_TRUE(PunktNahe(*f->GetKante(6, FALSE)->GetAnfangsPunkt(), CPunkt(2, 2, 0)));
    // Index 0 gives the edge that starts at (1, 1) and closes the hole back to (1, 2).
    EXPECT_TRUE(PunktNahe(*f->GetKante(0, FALSE)->GetAnfangsPunkt(), CPunkt(1, 1, 0)));
    int n = 0;
    EXPECT_TRUE(f->GetKantenIndex(f->GetKante(6, TRUE), n));
    EXPECT_EQ(n, 6);
}

TEST(Flaeche, StoredNeighboursKeepTheirSharedEdge)
{
    const CRefPointer<CGeoSet> set(new CGeoSet);
    const CRefPointer<CFlaeche> links(new CFlaeche(set)), rechts(new CFlaeche(set));
    auto l = Punkte({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    auto r = Punkte({{2, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}});
    ASSERT_TRUE(links->SetPunkteBereinigt(l, TRUE));
    ASSERT_TRUE(rechts->SetPunkteBereinigt(r, TRUE));
    // Sharing needs both areas on the same set. The side at x = 2 is edge 2 of the left area and
    // edge 4 of the right one, run through in opposite directions, yet it is one object.
    ASSERT_EQ(links->GetKante(2, TRUE), rechts->GetKante(4, TRUE));

    CMemFile datei;
    {
        // The inner scope destroys the archive before the bytes are fetched, so that whatever it
        // still buffers reaches the file.
        CArchive ar(&datei, CArchive::store);
        ar << static_cast<CObject*>(static_cast<CFlaeche*>(links))
           << static_cast<CObject*>(static_cast<CFlaeche*>(rechts));
    }
    const std::string bytes = datei.GetData();
    CMemFile lesen(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&lesen, CArchive::load);
    // Objects must be read in the order they were stored, left before right, and through one
    // archive, because the shared set and edge are recognised across both reads.
    const CRefPointer<CFlaeche> l2(ReadObjectOf<CFlaeche>(ar));
    const CRefPointer<CFlaeche> r2(ReadObjectOf<CFlaeche>(ar));
    ASSERT_NE(l2, nullptr);
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(l2->GetStatus(), 0x0018);
    EXPECT_NEAR(l2->GetInhalt(), 4.0, 1e-12);
    EXPECT_EQ(l2->GetGeoSet(), r2->GetGeoSet());
    // Compares pointers, not coordinates: two equal but separate edges would fail here.
    EXPECT_EQ(l2->GetKante(2, TRUE), r2->GetKante(4, TRUE));
    EXPECT_EQ(l2->GetAussenKurve()->GetFlaeche(), static_cast<CFlaeche*>(l2));
}

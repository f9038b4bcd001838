// Typed areas: every set, curve and area they make is of their edge kind, they are read back by
// their run-time name; and the area-list holder, stored empty.
#include "geometry/areas/TFlaeche.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/areas/Flaechen.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"

// An edge kind of its own, as the subsystems above the kernel have them.
class CTestKante : public CObjKante
{
    DECLARE_SERIAL(CTestKante)
public:
    // Reading from an archive creates the object empty and fills it afterwards, so the class needs
    // a default constructor.
    CTestKante() = default;
    CTestKante(const CPunktRef& a, const CPunktRef& b, int nArt) : CObjKante(a, b, nArt) {}
};
DECLARE_RUNTIME_CLASS_OF(CTestKante)
IMPLEMENT_SERIAL(CTestKante, CObjKante, 1)

namespace
{
const CPunkt quadrat[] = {CPunkt(0, 0, 0), CPunkt(2, 0, 0), CPunkt(2, 2, 0), CPunkt(0, 2, 0)};

// Reads one object back from stored bytes. The memory file works on the string's own buffer, so
// the string must outlive the call; a temporary passed as the argument does. The callers take the
// result into a CRefPointer.
CObject* Lade(const std::string& bytes, CRuntimeClass* pKlasse)
{
    CMemFile datei(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&datei, CArchive::load);
    return ar.ReadObject(pKlasse);
}
} // namespace

TEST(TFlaeche, EverythingItMakesIsOfItsEdgeKind)
{
    using Flaeche = CTFlaeche<CTestKante>;
    // The run-time name is put together from the template's name and the edge class's name, joined
    // by an underscore.
    EXPECT_STREQ(Flaeche::GetThisClass()->m_lpszClassName, "CTFlaeche_CTestKante");
    const CRefPointer<CFlaeche> f(new Flaeche);
    EXPECT_NE(dynamic_cast<CTGeoSet<CTestKante>*>(f->GetGeoSet()), nullptr);
    // CreateGeoSet and CreateKurve hand out new objects, so each goes straight into a CRefPointer.
    // The set is a separate one, while the curve below is tied to the set the area already has.
    const CRefPointer<CGeoSet> eigenesSet(f->CreateGeoSet());
    EXPECT_EQ(eigenesSet->GetRuntimeClass(), CTGeoSet<CTestKante>::GetThisClass());
    const CRefPointer<CKurve> kurve(f->CreateKurve());
    EXPECT_EQ(kurve->GetRuntimeClass(), CTKurve<CTestKante>::GetThisClass());
    EXPECT_EQ(kurve->GetGeoSet(), f->GetGeoSet());

    // A new area asked for without a set shares this area's very set.
    const CRefPointer<CFlaeche> nachbar(f->CreateFlaeche(nullptr));
    EXPECT_EQ(nachbar->GetRuntimeClass(), Flaeche::GetThisClass());
    EXPECT_EQ(nachbar->GetGeoSet(), f->GetGeoSet());

    ASSERT_TRUE(f->SetPunkteArray(quadrat, 4, true, true, 0));
    // The reference pointer yields a CFlaeche*, and only from there can the cast go down to the
    // typed area. It holds because f was created as a Flaeche above.
    auto* pTyp = static_cast<Flaeche*>(static_cast<CFlaeche*>(f));
    for (int n = 1; n <= 4; ++n)
        EXPECT_NE(pTyp->GetKante(n, FALSE), nullptr) << n;
    // A copy fills curves of the same kind, whatever kind the source has.
    const CRefPointer<CFlaeche> schlicht(new CFlaeche);
    ASSERT_TRUE(schlicht->SetPunkteArray(quadrat, 4, true, true, 0));
    ASSERT_TRUE(nachbar->Kopiere(*schlicht));
    EXPECT_EQ(nachbar->GetAussenKurve()->GetRuntimeClass(), CTKurve<CTestKante>::GetThisClass());
    EXPECT_NE(dynamic_cast<CTestKante*>(nachbar->GetKante(1, TRUE)), nullptr);

    // An area without an outline answers with an empty edge instead of null. The unique_ptr takes
    // it over, and it is still usable after the temporary area has gone at the end of the
    // statement.
    const std::unique_ptr<CTestKante> leer(Flaeche().GetKante(1, FALSE));
    EXPECT_TRUE(leer->IsEmpty());
}

TEST(TFlaeche, ReadBackByItsRunTimeName)
{
    const CRefPointer<CFlaeche> f(new CTFlaeche<CObjKante>);
    ASSERT_TRUE(f->SetPunkteArray(quadrat, 4, true, true, 0));
    // CFlaeche is passed only as the expected base class; the class that is really created comes
    // from the name in the stored data.
    const CRefPointer<CFlaeche> geladen(static_cast<CFlaeche*>(Lade(Speichere(f), RUNTIME_CLASS(CFlaeche))));
    ASSERT_NE(geladen, nullptr);
    EXPECT_STREQ(geladen->GetRuntimeClass()->m_lpszClassName, "CTFlaeche_CObjKante");
    EXPECT_NEAR(geladen->GetInhalt(), 4.0, 1e-12);
    EXPECT_EQ(geladen->GetGeoSet()->GetRuntimeClass(), CTGeoSet<CObjKante>::GetThisClass());
    EXPECT_EQ(geladen->GetAussenKurve()->GetFlaeche(), geladen);
}

TEST(Flaechen, HolderListsItsElementsAndIsStoredEmpty)
{
    const CRefPointer<CFlaechen<CFlaeche>> liste(new CFlaechen<CFlaeche>);
    EXPECT_STREQ(liste->GetRuntimeClass()->m_lpszClassName, "CFlaechen_CFlaeche");
    EXPECT_EQ(liste->Add(new CFlaeche), 1);
    EXPECT_EQ(liste->Add(new CFlaeche), 2);
    // Two elements go in and none come back: the holder itself survives the round trip, its list
    // does not.
    const CRefPointer<CFlaechen<CFlaeche>> geladen(
        static_cast<CFlaechen<CFlaeche>*>(Lade(Speichere(liste), CFlaechen<CFlaeche>::GetThisClass())));
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(geladen->GetElemente().GetSize(), 0);
}

TEST(TFlaeche, NeighbourOfTheSameKindAndTypedTransform)
{
    using Flaeche = CTFlaeche<CTestKante>;
    const CRefPointer<Flaeche> links(new Flaeche);
    CPunkt ecken[] = {quadrat[0], quadrat[1], quadrat[2], quadrat[3]};
    ASSERT_TRUE(links->SetPunkteArray(ecken, 4, true, true, 0));
    // Sharing the edge (2, 0)–(2, 2): one neighbour of the same kind, one plain area.
    const CPunkt rechtsEcken[] = {CPunkt(2, 0, 0), CPunkt(4, 0, 0), CPunkt(4, 2, 0), CPunkt(2, 2, 0)};
    const CRefPointer<CFlaeche> gleich(links->CreateFlaeche(nullptr));
    ASSERT_TRUE(gleich->SetPunkteArray(rechtsEcken, 4, true, true, 0));
    Flaeche* pNachbar = nullptr;
    // Edges count from 1, so edge 2 runs from (2, 0) to (2, 2), the side both squares share. The
    // neighbour is found because CreateFlaeche(nullptr) put it into the same set as links.
    ASSERT_TRUE(links->GetNachbarFlaeche(2, pNachbar));
    EXPECT_EQ(pNachbar, static_cast<CFlaeche*>(gleich));

    const CRefPointer<Flaeche> oben(new Flaeche);
    ASSERT_TRUE(oben->SetPunkteArray(ecken, 4, true, true, 0));
    const CPunkt obenRechts[] = {CPunkt(2, 0, 0), CPunkt(4, 0, 0), CPunkt(4, 2, 0), CPunkt(2, 2, 0)};
    // Built in the set of oben, so it is a neighbour by position and set but not by kind. A search
    // through a CFlaeche pointer finds it, one through a Flaeche pointer must not.
    const CRefPointer<CFlaeche> fremd(new CFlaeche(oben->GetGeoSet()));
    ASSERT_TRUE(fremd->SetPunkteArray(obenRechts, 4, true, true, 0));
    CFlaeche* pIrgendeine = nullptr;
    ASSERT_TRUE(oben->GetNachbarFlaeche(2, pIrgendeine));
    // Preset to a valid area, so that the null checked below can only come from the failed search.
    pNachbar = links;
    EXPECT_FALSE(oben->GetNachbarFlaeche(2, pNachbar));
    EXPECT_EQ(pNachbar, nullptr);

    const CPunkt hoch(0, 0, 5);
    // The x and y axes stay as they are and the origin moves to (0, 0, 5), which makes the map a
    // pure shift upwards by 5.
    CAffineAbbildung schieben(CPunkt(1, 0, 0), CPunkt(0, 1, 0), &hoch);
    ASSERT_TRUE(oben->Transformiere(&schieben));
    EXPECT_NEAR(oben->GetKante(1, FALSE)->GetAnfangsPunkt()->z, 5.0, 1e-9);
}

#include "geometry/GeoSetIndex.h"
#include "geometry/Parameter.h"
#include "geometry/TGeoSet.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"

#include <map>
#include <numbers>
#include <optional>
#include <random>

namespace
{
struct GeoSetFixture : ::testing::Test
{
    CRefPointer<CGeoSet> set{new CGeoSet};
};

using KantenRef = CRefPointer<CObjKante>;
} // namespace

TEST_F(GeoSetFixture, PointsMergeWithinToleranceAndKeepTheirKind)
{
    const CPunktRef a(set->AddPunkt(CPunkt(1, 2, 3)));
    const CPunktRef nahe(set->AddPunkt(CPunkt(1, 2, 3 + 0.5e-5)));
    const CPunktRef richtung(set->AddPunkt(CPunkt(1, 2, 3, FALSE, FALSE)));
    const CPunktRef fern(set->AddPunkt(CPunkt(1, 2, 3 + 2e-5)));
    EXPECT_EQ(a, nahe);
    EXPECT_NE(a, richtung);
    EXPECT_NE(a, fern);
    EXPECT_EQ(set->GetPunktSet().GetAnzahl(), 3);
    const CPunktRef eingefuegt(set->InsertPunkt(CPunkt(1, 2, 3)));
    EXPECT_NE(eingefuegt, a);
    EXPECT_EQ(set->GetPunktSet().GetAnzahl(), 4);
}

TEST_F(GeoSetFixture, NeighbouringBucketsMergeFartherOnesDoNot)
{
    // Keys 100·|p|²: x = 1 gives 100; x = 1 + 0.9e-5 still 100, but x = 0.9999999 gives 99 (the
    // bucket before), and both merge; a point whose key lies two buckets away is never compared.
    const CPunktRef a(set->AddPunkt(CPunkt(1, 0, 0)));
    const CPunktRef b(set->AddPunkt(CPunkt(0.9999999, 0, 0)));
    EXPECT_EQ(a, b);
    CRefPointer<CGeoSet> zwei(new CGeoSet(2, 10));
    const CPunktRef c(zwei->AddPunkt(CPunkt(0.1, 0, 0)));
    const CPunktRef d(zwei->AddPunkt(CPunkt(0.1 + 0.5e-5, 0, 0)));
    EXPECT_EQ(c, d);
}

TEST_F(GeoSetFixture, SegmentsAreSharedAndTurnedToRunAsAsked)
{
    const CPunkt p(0, 0, 0), q(3, 0, 0);
    const KantenRef erste(set->ShareStrecke(p, q));
    const KantenRef zweite(set->ShareStrecke(p, q));
    EXPECT_EQ(erste, zweite);
    EXPECT_EQ(set->GetKantenSet().GetAnzahl(), 1);
    EXPECT_EQ(set->GetPunktSet().GetAnzahl(), 2);
    const KantenRef gegen(set->ShareStrecke(q, p));
    EXPECT_EQ(gegen, erste);
    EXPECT_TRUE(PunktNahe(*gegen->GetAnfangsPunkt(), q));
    EXPECT_TRUE(gegen->GetAnfangsPunkt()->IsKantenEnde());

    // With the backward link taken, the opposite segment is a new edge on the same corners.
    const CRefPointer<CRefObject> kurve(new CRefObject);
    erste->SetKurveRueckwaerts(kurve);
    const KantenRef neu(set->ShareStrecke(p, q));
    EXPECT_NE(neu, erste);
    EXPECT_EQ(neu->GetAnfangsPunkt(), erste->GetZweitesObjekt());
}

TEST_F(GeoSetFixture, GetKanteFindsTheCounterEdge)
{
    const CPunktRef a(set->AddPunkt(CPunkt(0, 0, 0, FALSE, TRUE, TRUE)));
    const CPunktRef b(set->AddPunkt(CPunkt(1, 0, 0, FALSE, TRUE, TRUE)));
    const KantenRef ab(set->GetKante(a, b));
    EXPECT_EQ(ab->GetAnfangsPunkt(), a);
    const KantenRef ba(set->GetKante(b, a));
    EXPECT_EQ(ba, ab);
    EXPECT_EQ(ba->GetAnfangsPunkt(), b);
    const CRefPointer<CRefObject> kurve(new CRefObject);
    ab->SetKurveRueckwaerts(kurve);
    const KantenRef neu(set->GetKante(a, b));
    EXPECT_NE(neu, ab);
    EXPECT_EQ(set->GetKante(nullptr, b), nullptr);
}

TEST_F(GeoSetFixture, DegenerateSegmentSharesOnePoint)
{
    const KantenRef kante(set->ShareStrecke(CPunkt(1, 1, 1), CPunkt(1, 1, 1 + 0.5e-5)));
    ASSERT_TRUE(kante);
    EXPECT_EQ(kante->GetAnfangsPunkt(), kante->GetZweitesObjekt());
    EXPECT_TRUE(kante->IsValid());
    EXPECT_EQ(kante->GetLaenge(), 0.0);
    EXPECT_EQ(kante->HashKey(), 0);
    EXPECT_EQ(set->BuildKante(CKante::Punkt, CPunkt(), CPunkt()), nullptr);
    EXPECT_EQ(set->GetPunktSet().GetAnzahl(), 1);
}

TEST_F(GeoSetFixture, LinesAndRaysShareThroughTheirDirections)
{
    const double pi = std::numbers::pi;
    const KantenRef gerade(set->ShareGerade(CPunkt(0, 0, 0), 0.0, 0.0));
    EXPECT_EQ(gerade->HashKey(), 0);
    const KantenRef gleich(set->ShareGerade(CPunkt(5, 0, 0), pi, 0.0));
    EXPECT_EQ(gleich, gerade);
    const KantenRef strahl(set->ShareHalbgerade(CPunkt(1, 1, 0), pi / 2, 0.0, FALSE));
    const KantenRef gegen(set->ShareHalbgerade(CPunkt(1, 1, 0), 3 * pi / 2, 0.0, TRUE));
    EXPECT_EQ(gegen, strahl);
    EXPECT_EQ(set->GetKantenSet().GetAnzahl(), 2);
    // The direction objects live in the point set too.
    EXPECT_FALSE(gerade->GetZweitesObjekt()->IsPosition());
    EXPECT_TRUE(set->GetPunktSet().Contains(gerade->GetZweitesObjekt()));
}

TEST_F(GeoSetFixture, AddKanteCopiesAndOrientsLikeTheGivenEdge)
{
    const KantenRef vorhanden(set->ShareStrecke(CPunkt(0, 0, 0), CPunkt(2, 0, 0)));
    const KantenRef fremd(new CObjKante(CPunkt(2, 0, 0), CPunkt(0, 0, 0)));
    const KantenRef gefunden(set->AddKante(fremd));
    EXPECT_EQ(gefunden, vorhanden);
    EXPECT_TRUE(PunktNahe(*gefunden->GetAnfangsPunkt(), CPunkt(2, 0, 0)));
    EXPECT_FALSE(set->GetKantenSet().Contains(fremd));
    const KantenRef neu(new CObjKante(CPunkt(0, 0, 0), CPunkt(0, 5, 0)));
    const KantenRef kopie(set->AddKante(neu));
    EXPECT_NE(kopie, neu);
    EXPECT_EQ(kopie->GetAnfangsPunkt(), vorhanden->GetZweitesObjekt());
    EXPECT_EQ(set->AddKante(nullptr), nullptr);
}

TEST_F(GeoSetFixture, ShareEndpunkteAndSharePunkte)
{
    const KantenRef kante(set->ShareStrecke(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    // The merge compares the copied flags: these ends carry the edge-end bit, as set corners do.
    const KantenRef fremd(new CObjKante(CPunktRef(new CObjPunkt(CPunkt(1, 0, 0, FALSE, TRUE, TRUE))),
                                        CPunktRef(new CObjPunkt(CPunkt(1, 1, 0))), CKante::Strecke));
    set->ShareEndpunkte(fremd);
    EXPECT_EQ(fremd->GetAnfangsPunkt(), kante->GetZweitesObjekt());
    EXPECT_TRUE(fremd->GetAnfangsPunkt()->IsKantenEnde());

    CRefObjectArray<CObjPunkt> punkte;
    punkte.Add(new CObjPunkt(CPunkt(0, 0, 0)));
    punkte.Add(new CObjPunkt(CPunkt(0.5, 0.5, 0)));
    set->SharePunkte(punkte);
    EXPECT_EQ(punkte.GetAt(1), kante->GetAnfangsPunkt());
    EXPECT_TRUE(set->GetPunktSet().Contains(punkte.GetAt(2)));
}

TEST_F(GeoSetFixture, HashSizesAndRefiling)
{
    const KantenRef kante(set->ShareStrecke(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    set->SetHashSize(0, 0);
    EXPECT_EQ(set->GetKantenSet().GetBucketCount(), 17);
    // Moving every point and re-filing keeps the sharing working.
    kante->Verschiebe(CPunkt(10, 0, 0));
    set->SetHashSize(18, 0);
    set->SetHashSize(17, 0);
    EXPECT_EQ(set->GetKantenSet().GetBucketCount(), 17);
    EXPECT_EQ(set->GetPunktSet().GetBucketCount(), 34);
    const KantenRef wieder(set->ShareStrecke(CPunkt(10, 0, 0), CPunkt(11, 0, 0)));
    EXPECT_EQ(wieder, kante);
}

TEST_F(GeoSetFixture, UnusedElementsLeaveAndStoringKeepsTheReferencedOnes)
{
    KantenRef kante(set->ShareStrecke(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    const KantenRef zweite(set->ShareStrecke(CPunkt(1, 0, 0), CPunkt(1, 1, 0)));
    set->InsertPunkt(CPunkt(7, 7, 7)); // nobody holds it
    EXPECT_EQ(set->RemoveUnused(), 1);
    kante = nullptr; // the edge dies, its own start point with it
    EXPECT_EQ(set->GetKantenSet().GetAnzahl(), 1);
    EXPECT_EQ(set->GetPunktSet().GetAnzahl(), 2);

    CMemFile datei;
    {
        CArchive ar(&datei, CArchive::store);
        ar << static_cast<CObject*>(set) << static_cast<CObject*>(zweite);
    }
    CObject* pSet = nullptr;
    CObject* pKante = nullptr;
    {
        const std::string& bytes = datei.GetData();
        CMemFile lesen(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
        CArchive ar(&lesen, CArchive::load);
        pSet = ar.ReadObject(RUNTIME_CLASS(CGeoSet));
        pKante = ar.ReadObject(RUNTIME_CLASS(CObjKante));
    }
    const CRefPointer<CGeoSet> geladen(static_cast<CGeoSet*>(pSet));
    const KantenRef geladeneKante(static_cast<CObjKante*>(pKante));
    EXPECT_EQ(geladen->GetPunktSet().GetAnzahl(), 2);
    EXPECT_EQ(geladen->GetKantenSet().GetAnzahl(), 1);
    EXPECT_TRUE(geladen->GetKantenSet().Contains(geladeneKante));
    EXPECT_TRUE(geladen->GetPunktSet().Contains(geladeneKante->GetAnfangsPunkt()));
    const KantenRef geteilt(geladen->ShareStrecke(CPunkt(1, 1, 0), CPunkt(1, 0, 0)));
    EXPECT_EQ(geteilt, geladeneKante);
}

TEST(CTGeoSetTest, TypedSetsMakeTheirKindAndAreReadByName)
{
    EXPECT_STREQ(CTGeoSet<CObjKante>::GetThisClass()->m_lpszClassName, "CTGeoSet_CObjKante");
    EXPECT_EQ(CRuntimeClass::FromName("CTGeoSet_CObjKante"), CTGeoSet<CObjKante>::GetThisClass());
    const CRefPointer<CGeoSet> set(new CTGeoSet<CObjKante>);
    const CRefPointer<CObjKante> kante(set->ShareStrecke(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    const CRefPointer<CObjKante> fremd(new CObjKante(CPunkt(1, 0, 0), CPunkt(0, 0, 0)));
    const CRefPointer<CObjKante> gefunden(set->AddKante(fremd));
    EXPECT_EQ(gefunden, kante);
    const CRefPointer<CGeoSet> neu(set->CreateGeoSet(5, 4));
    EXPECT_EQ(neu->GetRuntimeClass(), set->GetRuntimeClass());
    EXPECT_EQ(neu->GetKantenSet().GetBucketCount(), 5);
}

TEST_F(GeoSetFixture, CopyingAnotherSetMergesItsPointsAndEdges)
{
    const KantenRef hier(set->ShareStrecke(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    const CRefPointer<CGeoSet> quelle(new CGeoSet);
    const KantenRef gleich(quelle->ShareStrecke(CPunkt(1, 0, 0), CPunkt(0, 0, 0)));
    const KantenRef anders(quelle->ShareStrecke(CPunkt(1, 0, 0), CPunkt(1, 1, 0)));

    CTMergeMap<CObjKante>* pKarte = nullptr;
    EXPECT_EQ(set->ShareAus(quelle, &pKarte, TRUE), 2);
    const std::unique_ptr<CTMergeMap<CObjKante>> karte(pKarte);
    EXPECT_EQ(karte->Lookup(gleich), hier);
    CObjKante* pKopie = karte->Lookup(anders);
    ASSERT_NE(pKopie, nullptr);
    const KantenRef kopie(pKopie);
    EXPECT_EQ(kopie->GetAnfangsPunkt(), hier->GetZweitesObjekt());
    EXPECT_TRUE(set->GetKantenSet().Contains(kopie));
    EXPECT_EQ(set->GetPunktSet().GetAnzahl(), 3);

    // Without merging every edge is entered anew.
    CTMergeMap<CObjKante>* pOhne = nullptr;
    set->ShareAus(quelle, &pOhne, FALSE);
    const std::unique_ptr<CTMergeMap<CObjKante>> ohne(pOhne);
    const KantenRef neu(ohne->Lookup(gleich));
    EXPECT_NE(neu, hier);
    EXPECT_EQ(set->ShareAus(set, nullptr, TRUE), set->GetKantenSet().GetAnzahl());
}

TEST_F(GeoSetFixture, TurningASharedRayKeepsItsDirectionInTheSet)
{
    const KantenRef a(set->ShareHalbgerade(CPunkt(0, 0, 0), 0.0, 0.0, FALSE));
    const KantenRef b(set->ShareHalbgerade(CPunkt(5, 0, 0), 0.0, 0.0, FALSE));
    ASSERT_EQ(a->GetZweitesObjekt(), b->GetZweitesObjekt());
    a->Umdrehen();
    // The shared direction was copied before it was turned; the copy joined the point set.
    EXPECT_TRUE(PunktNahe(*b->GetZweitesObjekt(), CPunkt(1, 0, 0), 1e-12));
    EXPECT_TRUE(PunktNahe(*a->GetZweitesObjekt(), CPunkt(-1, 0, 0), 1e-12));
    EXPECT_TRUE(set->GetPunktSet().Contains(a->GetZweitesObjekt()));
    EXPECT_EQ(a->GetArt(), CKante::HalbgeradeBis);
}

TEST(GeoSetIndex, AnswersAsTheSetsOwnSearch)
{
    // A cloud with repeats within the tolerance, near misses just beyond it, points on both sides of
    // key and grid borders, directions among positions and far-away points: each is merged into one
    // set through the index and into another by the set's own search, and each must come out as the
    // same input point. The same for the reverse edges of a chain through the merged corners, and
    // for an index that finds only the reverse edges and leaves the merges to the set.
    std::vector<CPunkt> wolke;
    std::mt19937 zufall(5);
    std::uniform_real_distribution<double> ort(-3.0, 3.0);
    std::uniform_int_distribution<int> wahl(0, 7);
    const double e = std::sqrt(GeoEps2());
    for (int i = 0; i < 3000; ++i)
    {
        if (wolke.empty() || wahl(zufall) < 3)
        {
            wolke.emplace_back(ort(zufall), ort(zufall), ort(zufall));
            continue;
        }
        CPunkt p = wolke[static_cast<size_t>(zufall() % wolke.size())];
        const double f[] = {0.3, 0.999, 1.001, 2.5, 3.9, 4.1, 0.0, 1e20};
        const double d = e * f[wahl(zufall)];
        p = CPunkt(p.x + d * (wahl(zufall) - 3.5) / 3.5, p.y + d, p.z - d, wahl(zufall) != 0 ? TRUE : FALSE);
        wolke.push_back(p);
    }
    const auto bauen = [&](std::optional<CGeoSetIndex::Umfang> umfang)
    {
        CRefPointer<CGeoSet> set(new CGeoSet);
        std::optional<CGeoSetIndex> index;
        if (umfang)
            index.emplace(*set, static_cast<int>(wolke.size()), *umfang);
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : wolke)
            punkte.Add(new CObjPunkt(p));
        set->SharePunkte(punkte);
        // The merged corners as numbers: the first input point each stands for.
        std::map<const CObjPunkt*, int> nummer;
        std::vector<int> ecken;
        for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
            ecken.push_back(nummer.try_emplace(punkte.GetAt(i), i).first->second);
        // Sides between corners, some asked twice or reversed, some with two reverse edges waiting,
        // some with an edge that a curve the other way left running as asked, and the edges each
        // gets.
        std::map<const CObjKante*, int> kante;
        for (int i = punkte.m_nBase; i < punkte.GetUpperBound(); i += 7)
            for (int k = 0; k < 2; ++k)
                kante.try_emplace(
                    set->InsertStrecke(CPunktRef(punkte.GetAt(i + 1)), CPunktRef(punkte.GetAt(i))), -i - k);
        for (int i = punkte.m_nBase + 3; i < punkte.GetUpperBound(); i += 11)
        {
            CObjKante* pLaufend =
                set->InsertStrecke(CPunktRef(punkte.GetAt(i)), CPunktRef(punkte.GetAt(i + 1)));
            pLaufend->SetKurveRueckwaerts(set.operator->());
            kante.try_emplace(pLaufend, -10000 - i);
        }
        std::vector<int> seiten;
        for (int i = punkte.m_nBase; i < punkte.GetUpperBound(); ++i)
        {
            const int j = i % 5 == 0 ? i - 1 : i + 1;
            CObjKante* pKante = set->GetKante(punkte.GetAt(i), punkte.GetAt(j));
            if (pKante != nullptr && i % 3 == 0)
                pKante->SetKurveRueckwaerts(set.operator->());
            seiten.push_back(pKante ? kante.try_emplace(pKante, i).first->second : -1);
        }
        return std::pair(ecken, seiten);
    };
    const auto ohne = bauen(std::nullopt);
    for (const CGeoSetIndex::Umfang umfang :
         {CGeoSetIndex::Umfang::Alles, CGeoSetIndex::Umfang::NurGegenkanten})
    {
        const auto mit = bauen(umfang);
        EXPECT_EQ(mit.first, ohne.first) << static_cast<int>(umfang);
        EXPECT_EQ(mit.second, ohne.second) << static_cast<int>(umfang);
    }
}

TEST(GeoSetIndex, MergesSegmentsAsTheSetsOwnSearch)
{
    // Segments between corners of a small cloud, so that many share a corner and a length (the
    // set's bucket) or lie on the border of two: some asked again within the tolerance or just
    // beyond it, reversed, entered
    // twice so that the first of two equal ones counts, or with a link held so that they take no
    // further curve. The set's own search and the index must hand back the same edge every time.
    std::mt19937 zufall(11);
    std::uniform_int_distribution<int> wahl(0, 9);
    const double e = std::sqrt(GeoEps2());
    std::vector<CPunkt> ecken;
    for (int i = 0; i < 40; ++i)
        ecken.emplace_back(std::cos(0.3 * i), std::sin(0.3 * i), 0.25 * (i % 3));
    struct Frage
    {
        CPunkt a, b;
        int nArt;
    };
    std::vector<Frage> fragen;
    for (int i = 0; i < 4000; ++i)
    {
        const auto ecke = [&](std::size_t n)
        {
            const double f[] = {0.0, 0.0, 0.3, 0.999, 1.001, 2.5, 0.0, 4.1, 0.0, 0.0};
            const double d = e * f[wahl(zufall)];
            const CPunkt& p = ecken[n % ecken.size()];
            return CPunkt(p.x + d, p.y - d, p.z + d * (wahl(zufall) - 4.5) / 4.5);
        };
        const std::size_t n = static_cast<std::size_t>(zufall() % ecken.size());
        const std::size_t m = wahl(zufall) < 5 ? n + 1 : n + static_cast<std::size_t>(zufall() % 7);
        if (wahl(zufall) < 3)
        {
            // 5 cm long within the tolerance: equal segments in two neighbouring buckets.
            const CPunkt a = ecke(n);
            fragen.push_back({a, a + CPunkt(0.05 + e * (wahl(zufall) - 4.5) / 5.0, 0.0, 0.0), wahl(zufall)});
            continue;
        }
        fragen.push_back({ecke(n), ecke(m), wahl(zufall)});
    }
    const auto bauen = [&](bool bIndex)
    {
        CRefPointer<CGeoSet> set(new CGeoSet);
        std::optional<CGeoSetIndex> index;
        if (bIndex)
            index.emplace(*set, static_cast<int>(fragen.size()));
        // Each edge as the number of the question that first got it.
        std::map<const CObjKante*, int> nummer;
        std::vector<int> antworten;
        for (int i = 0; i < static_cast<int>(fragen.size()); ++i)
        {
            const Frage& f = fragen[static_cast<std::size_t>(i)];
            // Entered on corners of their own, so that two equal edges can differ in length.
            CObjKante* pKante =
                f.nArt == 0
                    ? set->InsertKante(set->CreateKante(CKante::Strecke, CPunktRef(new CObjPunkt(f.a)),
                                                        CPunktRef(new CObjPunkt(f.b))))
                    : set->ShareStrecke(f.a, f.b);
            if (f.nArt == 1)
                pKante->SetKurveVorwaerts(set.operator->());
            antworten.push_back(nummer.try_emplace(pKante, i).first->second);
        }
        return antworten;
    };
    EXPECT_EQ(bauen(true), bauen(false));
}

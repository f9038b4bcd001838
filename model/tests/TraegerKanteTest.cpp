// The carrier edge: the kinds it determines for the plane on its forward side, the attributes its
// constructors and splits hand on, its stored form against a golden record and its older versions.
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerDach.h"

#include "geometry/ObjPunkt.h"
#include "geometry/TGeoSet.h"
#include "geometry/areas/Schnittpunkt.h"
#include "model/carriers/KopfMuster.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// Corners of a south roof plane rising to the ridge at y = 4, z = 3 (its level lines run along +x),
// of the north plane falling from the same ridge, of a following plane above the south plane, and
// of a south plane and an east plane meeting in a hip.
const CPunkt S0(0, 0, 0), S1(10, 0, 0), F1(10, 4, 3), F0(0, 4, 3), N1(10, 8, 0), N0(0, 8, 0), K1(10, 8, 4),
    K0(0, 8, 4), H(6, 4, 3), G(4, 4, 3);
} // namespace

// Each case builds a roof, finds one edge of the returned plane by its end points and lets the
// edge determine its kind. The lookup accepts the end points in either order: the plane facing
// down runs from H to S1 and is still asked for S1, H.
TEST(TraegerKante, KindsOfTheEdgesOfARoof)
{
    struct Fall
    {
        const char* was;
        std::function<CTraegerFlaeche*(FDach&)> baue; // answers the plane on the edge's forward side
        CPunkt a, b;
        int nArt;
    };
    // Stands alone, so none of its edges has a neighbour and the kind follows from the edge's
    // direction within the plane.
    const auto suedseite = [](FDach& d) { return d.Flaeche(1, {S0, S1, F1, F0}); };
    const auto mitLoch = [](FDach& d)
    {
        // The plane rises 3 over 4, so z = 0.75 y. The hole's corners keep to that: y = 1 gives
        // 0.75 and y = 2 gives 1.5.
        return d.Flaeche(1, {S0, S1, F1, F0},
                         {CPunkt(2, 1, 0.75), CPunkt(4, 1, 0.75), CPunkt(4, 2, 1.5), CPunkt(2, 2, 1.5)});
    };
    const Fall faelle[] = {
        {"eaves along the reference direction", suedseite, S0, S1, CTraegerKante::kTraufe},
        {"a free edge against it", suedseite, F1, F0, CTraegerKante::kFrei},
        {"a verge across the level lines", suedseite, S1, F1, CTraegerKante::kOrtgang},
        {"a gable ridge, against the reference direction",
         [](FDach& d)
         {
             // Planes that meet must run through the common edge in opposite directions: this one
             // goes from F1 to F0, the north plane from F0 to F1.
             CTraegerFlaeche* p = d.Flaeche(1, {S0, S1, F1, F0});
             d.Flaeche(1, {N1, N0, F0, F1});
             return p;
         },
         F1, F0, CTraegerKante::kNachbar},
        {"the horizontal kink to the following plane",
         [](FDach& d)
         {
             // The upper plane climbs 1 over 4 where the lower one climbs 3 over 4, so both rise
             // across the common edge, unlike at the ridge, where the far side falls.
             CTraegerFlaeche* p = d.Flaeche(1, {S0, S1, F1, F0});
             d.Flaeche(2, {F0, F1, K1, K0});
             return p;
         },
         F1, F0, CTraegerKante::kKnick},
        {"a hip, turning with the normals",
         [](FDach& d)
         {
             CTraegerFlaeche* p = d.Flaeche(1, {S0, S1, H, G});
             d.Flaeche(1, {S1, N1, H});
             return p;
         },
         S1, H, CTraegerKante::kFirstSteigend},
        {"the same hip facing down turns the other way",
         [](FDach& d)
         {
             // The same corners in reverse order turn both normals downwards. The edge keeps its
             // place in space, and only this reversal changes the kind from rising to falling.
             CTraegerFlaeche* p = d.Flaeche(1, {G, H, S1, S0});
             d.Flaeche(1, {H, N1, S1});
             return p;
         },
         S1, H, CTraegerKante::kFirstFallend},
        {"a hip beside a tie-beam plane",
         [](FDach& d)
         {
             // Geometry as in the first hip case. Only the 7 given for the neighbour differs, and
             // that alone moves the kind from kFirstSteigend to kFremdSteigend.
             CTraegerFlaeche* p = d.Flaeche(1, {S0, S1, H, G});
             d.Flaeche(7, {S1, N1, H});
             return p;
         },
         S1, H, CTraegerKante::kFremdSteigend},
        {"a hole's edge along the reference direction", mitLoch, CPunkt(2, 2, 1.5), CPunkt(4, 2, 1.5),
         CTraegerKante::kLochTraufe},
        {"a hole's edge against it", mitLoch, CPunkt(2, 1, 0.75), CPunkt(4, 1, 0.75),
         CTraegerKante::kLochFrei},
        {"a hole's edge across the level lines", mitLoch, CPunkt(4, 1, 0.75), CPunkt(4, 2, 1.5),
         CTraegerKante::kLochOrtgang},
        {"a hole's horizontal edge in a following plane",
         [](FDach& d)
         {
             // This plane follows z = 3 + (y - 4) / 4, which gives 3.25 at y = 5 and 3.5 at y = 6.
             // The upper edge of the hole in the south plane is kLochTraufe; its counterpart here
             // stays undetermined.
             return d.Flaeche(2, {F0, F1, K1, K0},
                              {CPunkt(2, 5, 3.25), CPunkt(4, 5, 3.25), CPunkt(4, 6, 3.5), CPunkt(2, 6, 3.5)});
         },
         CPunkt(2, 6, 3.5), CPunkt(4, 6, 3.5), CTraegerKante::kUnbestimmt},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.was);
        // A new roof for each case, so that planes of an earlier case cannot turn up as
        // neighbours.
        FDach dach;
        CTraegerFlaeche* pP = fall.baue(dach);
        CTraegerKante* pKante = FDach::Kante(*pP, fall.a, fall.b);
        ASSERT_NE(pKante, nullptr);
        // BestimmeArt works only for the plane on the forward side, so make sure that pP is that
        // plane before relying on the answers below.
        ASSERT_EQ(pKante->GetFlaecheP(), pP);
        // A known kind is set first so that the refused call for the other side can be shown to
        // leave it alone.
        pKante->SetArt(CTraegerKante::kNachbar);
        // Null for edges without a neighbour, such as the eaves of the single south plane; the
        // refusal is tested only where there is a second plane.
        if (CTraegerFlaeche* pQ = pKante->GetFlaecheQ())
        {
            EXPECT_EQ(pKante->BestimmeArt(pQ), 0) << "the plane on the other side does not classify it";
            EXPECT_EQ(pKante->GetArt(), CTraegerKante::kNachbar);
        }
        EXPECT_EQ(pKante->BestimmeArt(pP), 1);
        EXPECT_EQ(pKante->GetArt(), fall.nArt);
    }
}

// Kind, head pattern and number have to survive copying and splitting, since both produce new edge
// objects that replace or stand beside the original.
TEST(TraegerKante, ConstructorsAndSplitsHandOnTheAttributes)
{
    const CObjKante schlicht(CPunkt(0, 0, 0), CPunkt(1, 0, 0));
    EXPECT_EQ(CTraegerKante(schlicht).GetArt(), CTraegerKante::kUnbestimmt)
        << "a plain model edge brings no kind";
    EXPECT_EQ(CTraegerKante().GetArt(), CTraegerKante::kUnbestimmt);
    EXPECT_EQ(CTraegerKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0), CTraegerKante::kTraufe).GetArt(),
              CTraegerKante::kTraufe);

    FDach dach;
    CTraegerFlaeche* pFlaeche = dach.Flaeche(1, {S0, S1, F1, F0});
    CTraegerKante* pKante = FDach::Kante(*pFlaeche, S0, S1);
    // Held here so that the same object can be compared by address later: copies and pieces share
    // the pattern and do not clone it.
    const CRefPointer<CKopfMuster> pMuster(new CKopfMuster(0.5, 0.0));
    pKante->SetArt(CTraegerKante::kNachbar);
    pKante->SetKopfMuster(pMuster);
    pKante->SetNummer(4);

    const CRefPointer<CObjKante> pKopie(pKante->CreateKopie());
    // CreateKopie is received through the base type, so the cast proves that the copy is a full
    // carrier edge and not just its model edge part.
    const auto* pTraegerKopie = dynamic_cast<const CTraegerKante*>(static_cast<CObjKante*>(pKopie));
    ASSERT_NE(pTraegerKopie, nullptr);
    EXPECT_EQ(pTraegerKopie->GetArt(), CTraegerKante::kNachbar);
    EXPECT_EQ(pTraegerKopie->GetKopfMuster(), pMuster);

    CSchnittpunkt schnitt(0.5, pKante, nullptr, CSchnittpunkt::Einzeln);
    CRefPointer<CObjKante> rest;
    // One piece comes back in the intersection record and the other in rest. Both are used below,
    // so the test stops here if the split fails.
    ASSERT_TRUE(pKante->Teile(1, &schnitt, S0, CPunkt(10, 0, 0), rest));
    // The split changes the plane's outline in place: four edges become five.
    EXPECT_EQ(pFlaeche->GetAnzahlKanten(), 5);
    for (CObjKante* pTeil : {static_cast<CObjKante*>(schnitt.m_pKante), static_cast<CObjKante*>(rest)})
    {
        const auto* pStueck = dynamic_cast<const CTraegerKante*>(pTeil);
        ASSERT_NE(pStueck, nullptr);
        EXPECT_EQ(pStueck->GetArt(), CTraegerKante::kNachbar);
        EXPECT_EQ(pStueck->GetKopfMuster(), pMuster);
        EXPECT_EQ(pStueck->GetNummer().m_Value, 4);
    }
}

namespace
{
// The edge of the golden record: (0, 0, 0) to (2, 0, 0), an eaves edge with a head pattern at a
// quarter turn and the number 3.
CRefPointer<CTraegerKante> GoldenKante()
{
    // These values have to agree with the stored record TraegerKante-v3.hex; changing one here
    // makes the comparison in StoredForms fail.
    CRefPointer<CTraegerKante> pKante(
        new CTraegerKante(CPunkt(0, 0, 0), CPunkt(2, 0, 0), CTraegerKante::kTraufe));
    pKante->SetKopfMuster(new CKopfMuster(kPi / 2, 0.0));
    pKante->SetNummer(3);
    return pKante;
}
} // namespace

// First the current form is compared with its golden record and read back, then records of other
// versions are put together by hand to show what the reader accepts, converts or rejects.
TEST(TraegerKante, StoredForms)
{
    const CAktuelleProjektVersion version;
    const CRefPointer<CTraegerKante> pGelesen =
        WieGolden<CTraegerKante>(*GoldenKante(), "TraegerKante-v3.hex", false);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetArt(), CTraegerKante::kTraufe);
    ASSERT_NE(pGelesen->GetKopfMuster(), nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetKopfMuster()->GetElement(0).GetWinkel(), kPi / 2);
    EXPECT_EQ(pGelesen->GetNummer().m_Value, 3);

    // Builds a record with a version of the caller's choice. The class, the base part and the
    // version word are written here in the order the reader expects them; schreibe adds whatever
    // that version stores after them.
    const auto alt = [](WORD wVersion, const std::function<void(CArchive&)>& schreibe)
    {
        return StoreWith(
            [&](CArchive& ar)
            {
                CRefPointer<CTraegerKante> pKante(new CTraegerKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0), 0));
                ar.WriteClass(RUNTIME_CLASS(CTraegerKante));
                // WriteObject would number the object in the archive's map after its class. Doing
                // so by hand keeps the indices in step with those the reader counts.
                ar.MapObject(pKante);
                // Called with the class name so that only the base part is written; the virtual
                // call would add the current version and its fields.
                pKante->CObjKante::Serialize(ar);
                ar << wVersion;
                schreibe(ar);
            });
    };
    // Typed as an object pointer so that operator<< writes an empty object reference.
    const CObject* const pNichts = nullptr;
    // Version 1 holds the kind as a short and ends after two object references. A 7 reads as
    // kOrtgang, and the number, which this form does not have, stays unset.
    const CRefPointer<CTraegerKante> p1 =
        Load<CTraegerKante>(alt(1, [&](CArchive& ar) { ar << short{7} << pNichts << pNichts; }));
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->GetArt(), CTraegerKante::kOrtgang);
    EXPECT_TRUE(p1->GetNummer().IsUnset());

    // A kind no edge can have (as an edge made without one may have stored) reads as undetermined.
    const CRefPointer<CTraegerKante> pFremd =
        Load<CTraegerKante>(alt(3, [&](CArchive& ar) { ar << LONG{12345} << pNichts << pNichts << Int(1); }));
    ASSERT_NE(pFremd, nullptr);
    EXPECT_EQ(pFremd->GetArt(), CTraegerKante::kUnbestimmt);

    // 4 and 0 lie just outside the readable versions. Nothing follows the version word, so the
    // error has to come from the version itself; reading on would run into the end of the data
    // instead.
    EXPECT_EQ(Ursache<CTraegerKante>(alt(4, [](CArchive&) {})), CArchiveException::badSchema);
    EXPECT_EQ(Ursache<CTraegerKante>(alt(0, [](CArchive&) {})), CArchiveException::badSchema);
}

namespace
{
// A hip-end roof plane with a plane across each of its edges: the eaves S0-S1, the hip S1-H, the
// ridge H-G and the hip G-S0, in this order along its outline.
struct FWalmDach
{
    // The plane under test comes first, then one neighbour for each of its edges. Each neighbour
    // runs through the common edge the other way, for example S1 to S0 at the eaves against S0 to
    // S1 in pP; otherwise the two would not lie on opposite sides of it.
    FWalmDach()
    {
        pP = dach.Flaeche(1, {S0, S1, H, G});
        pTraufe = dach.Flaeche(1, {S1, S0, CPunkt(5, -3, -1)});
        pOst = dach.Flaeche(1, {S1, N1, H});
        pNord = dach.Flaeche(1, {G, H, N1, N0});
        pWest = dach.Flaeche(1, {S0, G, N0});
    }
    CTraegerKante* Kante(const CPunkt& a, const CPunkt& b) const { return FDach::Kante(*pP, a, b); }
    // The edge's index (from 1) in the plane's edge order.
    int Index(const CPunkt& a, const CPunkt& b) const
    {
        const std::vector<CTraegerKante*> kanten = pP->GetTraegerKanten();
        // An edge that is not found gives 0, which is never a valid index because counting starts
        // at 1.
        const auto it = std::find(kanten.begin(), kanten.end(), Kante(a, b));
        return it == kanten.end() ? 0 : static_cast<int>(it - kanten.begin()) + 1;
    }

    FDach dach;
    // Plain pointers to planes built through dach; this struct does not release them, and they are
    // of no use once dach is gone.
    CTraegerFlaeche *pP, *pTraufe, *pOst, *pNord, *pWest;
};
} // namespace

TEST(TraegerKante, NeighboursAreCollectedByEdgeKind)
{
    // The kinds are set by hand and do not match the geometry, so the collection can depend on
    // nothing but the stored kind.
    FWalmDach d;
    d.Kante(S0, S1)->SetArt(CTraegerKante::kKnick);
    d.Kante(S1, H)->SetArt(CTraegerKante::kFirstSteigend);
    d.Kante(H, G)->SetArt(CTraegerKante::kNachbar);
    d.Kante(G, S0)->SetArt(CTraegerKante::kFirstFallend);
    using Liste = std::vector<CTraegerFlaeche*>;
    struct Fall
    {
        const char* was;
        // Named after the kind numbers they select: 3 is kNachbar, 9 is kKnick, 1 and 2 are
        // kFirstSteigend and kFirstFallend.
        BOOL b3, b9, b12;
        Liste soll;
    };
    const Fall faelle[] = {
        {"across kind 3", TRUE, FALSE, FALSE, {d.pNord}},
        {"across kind 9", FALSE, TRUE, FALSE, {d.pTraufe}},
        {"across kinds 1 and 2, from the last edge back", FALSE, FALSE, TRUE, {d.pWest, d.pOst}},
        {"all three in turn", TRUE, TRUE, TRUE, {d.pNord, d.pTraufe, d.pWest, d.pOst}},
    };
    for (const Fall& fall : faelle)
    {
        // The list starts with the plane itself, to show that entries already present are kept.
        // The returned count includes it, so all three flags together give 4 + 1 = 5.
        Liste flaechen{d.pP};
        EXPECT_EQ(d.pP->SammleNachbarFlaechen(flaechen, fall.b3, fall.b9, fall.b12),
                  static_cast<int>(fall.soll.size()) + 1)
            << fall.was;
        // Takes the starting entry out again so that the rest can be compared in order. For kinds
        // 1 and 2 the walk meets G-S0 before S1-H, hence pWest ahead of pOst.
        flaechen.erase(flaechen.begin());
        EXPECT_EQ(flaechen, fall.soll) << fall.was << ": appended to what was there";
    }
}

TEST(TraegerKante, HipsRiseOrFallAgainstTheReferenceDirection)
{
    // The plane's level lines run along +x: the hip S1-H runs back and up, G-S0 back and down.
    FWalmDach d;
    // With the same kind on all edges, the answers depend on direction alone: S1-H goes from x =
    // 10 to 6 while z rises from 0 to 3, and G-S0 goes from x = 4 to 0 while z drops from 3 to 0.
    for (CTraegerKante* pKante : d.pP->GetTraegerKanten())
        pKante->SetArt(CTraegerKante::kFirstSteigend);
    const int nSteigt = d.Index(S1, H);
    const int nFaellt = d.Index(G, S0);
    const int nTraufe = d.Index(S0, S1);
    // The product is 0 as soon as one edge was not found. Without this check an index of 0 would
    // satisfy the EXPECT_FALSE lines without testing anything.
    ASSERT_NE(nSteigt * nFaellt * nTraufe, 0);
    EXPECT_TRUE(d.pP->KanteSteigtGegenRichtung(nSteigt));
    EXPECT_FALSE(d.pP->KanteFaelltGegenRichtung(nSteigt));
    EXPECT_TRUE(d.pP->KanteFaelltGegenRichtung(nFaellt));
    EXPECT_FALSE(d.pP->KanteSteigtGegenRichtung(nFaellt));
    EXPECT_FALSE(d.pP->KanteSteigtGegenRichtung(nTraufe)) << "a level edge neither rises nor falls";
    EXPECT_FALSE(d.pP->KanteFaelltGegenRichtung(nTraufe));
    // The outline has four edges, so 1 to 4 are valid; an index outside that range answers no and
    // does not fail.
    EXPECT_FALSE(d.pP->KanteSteigtGegenRichtung(0));
    EXPECT_FALSE(d.pP->KanteSteigtGegenRichtung(5)) << "past the last edge";
    // The edge still runs back and up. Only its kind has changed, and that is enough to turn the
    // answer to no.
    d.Kante(S1, H)->SetArt(CTraegerKante::kFirstFallend);
    EXPECT_FALSE(d.pP->KanteSteigtGegenRichtung(nSteigt)) << "only edges of kind 1";
}

// The array is stored with an empty entry and a repeated plane, the two cases in which an entry is
// not simply a new object in the archive.
TEST(TraegerPtrArray, StoredAsTheFrameworksObjectArray)
{
    const CAktuelleProjektVersion version;
    const CRefPointer<CTraegerFlaeche> pDach(new CTraegerFlaeche), pWand(new CTraegerFlaeche);
    pDach->SetArt(0, CTraegerFlaeche::kArtDach);
    pWand->SetArt(0, CTraegerFlaeche::kArtWand);
    CTraegerPtrArray feld;
    feld.Add(pDach);
    feld.Add(nullptr);
    feld.Add(pWand);
    // The second mention of the same plane is stored as a reference to the first, so reading must
    // yield one object in slots 0 and 3 and not two equal ones.
    feld.Add(pDach);
    const Bytes golden = Golden("TraegerPtrArray.hex");
    EXPECT_TRUE(GleichGolden(StoreWith([&](CArchive& ar) { feld.Serialize(ar); }), golden));

    // Loads an array and answers the cause of the archive exception, or none. The check runs
    // inside the load because the array lives only there, and it is not reached when Serialize
    // throws, which is why the failing cases pass an empty one.
    const auto lies = [](const Bytes& bytes, const std::function<void(const CTraegerPtrArray&)>& pruefe)
    {
        return LoadWith(bytes,
                        [&](CArchive& ar)
                        {
                            CTraegerPtrArray gelesen;
                            gelesen.Serialize(ar);
                            pruefe(gelesen);
                        });
    };
    EXPECT_EQ(lies(golden,
                   [](const CTraegerPtrArray& gelesen)
                   {
                       // This array counts from 0. An ASSERT in here leaves only the lambda, yet
                       // that is enough to keep the lines after it from using a missing entry.
                       ASSERT_EQ(gelesen.GetSize(), 4);
                       ASSERT_NE(gelesen.GetAt(0), nullptr);
                       ASSERT_NE(gelesen.GetAt(2), nullptr);
                       EXPECT_EQ(gelesen.GetAt(0)->GetArt(), CTraegerFlaeche::kArtDach);
                       EXPECT_EQ(gelesen.GetAt(1), nullptr) << "an empty entry stays empty";
                       EXPECT_EQ(gelesen.GetAt(2)->GetArt(), CTraegerFlaeche::kArtWand);
                       EXPECT_EQ(gelesen.GetAt(3), gelesen.GetAt(0)) << "one plane, named twice";
                   }),
              CArchiveException::none);
    // Tries each proper prefix, from no bytes up to one byte short of the whole. All of them have
    // to be reported as errors, so that a shortened record is not taken for a smaller array.
    for (std::size_t n = 0; n < golden.size(); ++n)
        ASSERT_NE(lies(golden.substr(0, n), [](const CTraegerPtrArray&) {}), CArchiveException::none)
            << "cut at " << n << " of " << golden.size();

    const CRefPointer<CTraegerKante> pKante(new CTraegerKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0), 8));
    // Written by hand as a count of one followed by an object, the layout of the array, but with
    // an edge as the element. The reader has to check the class of what it finds before treating
    // it as a plane.
    const Bytes fremd = StoreWith(
        [&](CArchive& ar)
        {
            ar.WriteCount(1);
            ar.WriteObject(pKante);
        });
    EXPECT_EQ(lies(fremd, [](const CTraegerPtrArray&) {}), CArchiveException::badClass)
        << "an edge where a plane belongs";
}

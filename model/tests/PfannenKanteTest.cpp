// Tile edges classified from the carrier plane they are made from, their switches and how a face
// rebuilt with other edges takes the switches over.
#include "model/rooflayers/PfannenFlaeche.h"

#include "model/tests/PfannenTestHilfen.h"

#include "geometry/Parameter.h"
#include "geometry/booleans/KantenFlaeche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pfannen_kante_test
{
namespace
{
using pfannen_test::Dachflaeche;
using pfannen_test::KanteAb;
using pfannen_test::Pfannenflaeche;

// Corners run counterclockwise, and kArten[i] is the kind of the edge that starts at corner i: the
// third entry, kNachbar, belongs to the edge from (4, 3) to (0, 3).
const std::vector<CPunkt2D> kRechteck = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
const std::vector<int> kArten = {CTraegerKante::kTraufe, CTraegerKante::kOrtgang, CTraegerKante::kNachbar,
                                 CTraegerKante::kOrtgang};
} // namespace

TEST(PfannenKante, TheRolesComeFromTheCarrierKindsAndTheFaceLiesInPlan)
{
    const CRefPointer<CTraegerFlaeche> pTraeger = Dachflaeche(kRechteck, kArten);
    const CRefPointer<CPfannenFlaeche> pFlaeche = Pfannenflaeche(*pTraeger, nullptr);
    // Both verges have the same carrier kind, kOrtgang, so the kind alone can't tell them apart:
    // the one at x = 4 has to come out as right with side 1, the one at x = 0 as left with side
    // -1. Eaves and ridge side have side 0.
    const struct
    {
        double x, y;
        int nTyp;
        int nSeite;
        DWORD dwFlags;
    } faelle[] = {
        {0, 0, CPfannenKante::kTraufseite, 0, CPfannenKante::Rand},
        {4, 0, CPfannenKante::kOrtgangRechts, 1, CPfannenKante::Rand},
        {4, 3, CPfannenKante::kFirstseite, 0, CPfannenKante::Rand},
        {0, 3, CPfannenKante::kOrtgangLinks, -1, CPfannenKante::Rand},
    };
    for (const auto& fall : faelle)
    {
        const CPfannenKante* pKante = KanteAb(*pFlaeche, fall.x, fall.y);
        ASSERT_NE(pKante, nullptr) << fall.x << "," << fall.y;
        EXPECT_EQ(pKante->GetTyp(), fall.nTyp) << fall.x << "," << fall.y;
        EXPECT_EQ(pKante->GetOrtgangSeite(), fall.nSeite);
        // The bits of ArtMaske are left out, so Rand must be the one bit that remains beside them.
        EXPECT_EQ(pKante->GetFlags() & ~CPfannenKante::ArtMaske, fall.dwFlags);
        EXPECT_NE(pKante->GetTraegerKante(), nullptr);
        EXPECT_EQ(pKante->GetAnfangsPunkt()->z, 0.0);
    }
    // The middle of the 4 x 3 rectangle: 4 / 2 and 3 / 2.
    EXPECT_NEAR(pFlaeche->GetBezugspunkt().x, 2.0, 1e-12);
    EXPECT_NEAR(pFlaeche->GetBezugspunkt().y, 1.5, 1e-12);

    // A sloped border of carrier kind 6 stays without a role.
    const CRefPointer<CTraegerFlaeche> pSchraeg = Dachflaeche(
        {{0, 0}, {4, 0}, {0, 3}}, {CTraegerKante::kTraufe, CTraegerKante::kFrei, CTraegerKante::kOrtgang});
    const CRefPointer<CPfannenFlaeche> pDreieck = Pfannenflaeche(*pSchraeg, nullptr);
    // The sloped border runs from (4, 0) to (0, 3). It has to exist before its role is asked for,
    // since KanteAb gives null where no edge starts.
    ASSERT_NE(KanteAb(*pDreieck, 4, 0), nullptr);
    EXPECT_EQ(KanteAb(*pDreieck, 4, 0)->GetTyp(), CPfannenKante::kKeine);
    EXPECT_EQ(KanteAb(*pDreieck, 4, 0)->GetTraegerKante(), nullptr);
}

TEST(PfannenKante, SwitchesOfTheWrongKindAreRefusedAndTheFlagsKept)
{
    const CRefPointer<CTraegerFlaeche> pTraeger = Dachflaeche(kRechteck, kArten);
    const CRefPointer<CPfannenFlaeche> pFlaeche = Pfannenflaeche(*pTraeger, nullptr);
    CPfannenKante& traufe = *KanteAb(*pFlaeche, 0, 0);
    CPfannenKante& ortgang = *KanteAb(*pFlaeche, 4, 0);
    // Taken before the refused calls, so that a call which returns FALSE but still changes a bit
    // is noticed.
    const DWORD dwTraufe = traufe.GetFlags(), dwOrtgang = ortgang.GetFlags();
    EXPECT_FALSE(traufe.SetRandpfannen(TRUE));
    EXPECT_FALSE(ortgang.SetAusrichten(FALSE));
    EXPECT_EQ(traufe.GetFlags(), dwTraufe);
    EXPECT_EQ(ortgang.GetFlags(), dwOrtgang);
    EXPECT_TRUE(ortgang.SetAusrichten(TRUE)) << "aligning is never refused";
    EXPECT_TRUE(ortgang.SetRandpfannen(TRUE));
    // The same two switches on the kind they belong to: a verge takes edge pantiles, and the eaves
    // may be left unaligned. Unaligned eaves can still become the reference edge and stay
    // adjustable.
    EXPECT_TRUE(traufe.SetAusrichten(FALSE));
    EXPECT_FALSE(traufe.IstAusrichtbar());
    EXPECT_TRUE(traufe.SetAusrichtungsKante(TRUE));
    EXPECT_TRUE(traufe.IstVerstellbar(FALSE));

    // An edge made of missing points stays empty and records the invalid construction.
    CParameter::SetFehler(0, static_cast<const CString*>(nullptr));
    // The error code is shared state. It was set to 0 just before, so the 257 read below comes
    // from making this edge.
    const CPfannenKante leer(CPunktRef(), CPunktRef(new CObjPunkt(CPunkt(1, 1, 1))), CKante::Strecke);
    EXPECT_TRUE(leer.IsEmpty());
    EXPECT_EQ(g_pParameter->GetFehlerCode(), 257);
    // A point at another height is taken at 0, the original left as it is.
    const CPunktRef hoch(new CObjPunkt(CPunkt(1, 1, 2)));
    const CPfannenKante flach(hoch, CPunktRef(new CObjPunkt(CPunkt(2, 1, 0))), CKante::Strecke);
    EXPECT_EQ(flach.GetAnfangsPunkt()->z, 0.0);
    // CPunktRef refers to a shared point, so flattening it in place would also change hoch. The
    // edge has to put the height 0 into a point of its own.
    EXPECT_EQ(hoch->z, 2.0);
}

TEST(PfannenKante, ARebuiltFaceKeepsItsSwitchesWhereItsEdgesCoverTheOldOnes)
{
    const CRefPointer<CTraegerFlaeche> pTraeger = Dachflaeche(kRechteck, kArten);
    const CRefPointer<CPfannenFlaeche> pAlt = Pfannenflaeche(*pTraeger, nullptr);
    ASSERT_TRUE(KanteAb(*pAlt, 4, 0)->SetRandpfannen(TRUE));
    ASSERT_TRUE(KanteAb(*pAlt, 0, 0)->SetAusrichten(FALSE));

    // The eaves now in two pieces: covered, nothing changed, both pieces left unaligned.
    const CRefPointer<CTraegerFlaeche> pGeteilt =
        Dachflaeche({{0, 0}, {1.5, 0}, {4, 0}, {4, 3}, {0, 3}},
                    {CTraegerKante::kTraufe, CTraegerKante::kTraufe, CTraegerKante::kOrtgang,
                     CTraegerKante::kNachbar, CTraegerKante::kOrtgang});
    const CRefPointer<CPfannenFlaeche> pNeu = Pfannenflaeche(*pGeteilt, nullptr);
    // FALSE means that the new edges cover the old ones: 0 to 1.5 and 1.5 to 4 together make up
    // the old eaves from 0 to 4. Each piece takes the switches of the old edge it lies on.
    EXPECT_FALSE(pNeu->UebernehmeKantenDaten(*pAlt));
    EXPECT_TRUE(KanteAb(*pNeu, 4, 0)->GetFlags() & CPfannenKante::Randpfannen);
    EXPECT_FALSE(KanteAb(*pNeu, 0, 0)->IstAusrichtbar());
    EXPECT_FALSE(KanteAb(*pNeu, 1.5, 0)->IstAusrichtbar());
    EXPECT_TRUE(KanteAb(*pNeu, 4, 3)->IstAusrichtbar());

    // A moved ridge-side edge keeps its role, its neighbours stay verges with their switches.
    ASSERT_TRUE(pNeu->VerschiebeKante(KanteAb(*pNeu, 4, 3), 0.5));
    // KanteAb searches by starting corner, and after the move no edge starts at (4, 3) any more.
    // The roles are therefore counted over the whole curve below.
    EXPECT_EQ(KanteAb(*pNeu, 4, 3), nullptr) << "the ridge side lies elsewhere now";
    std::vector<int> typen;
    const CKurve& kurve = *pNeu->GetKurve(1);
    // Edges are numbered from 1, so the last index is included.
    for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
        typen.push_back(KindCast<CPfannenKante>(kurve.GetKante(i))->GetTyp());
    EXPECT_EQ(std::count(typen.begin(), typen.end(), CPfannenKante::kFirstseite), 1);
    EXPECT_EQ(std::count(typen.begin(), typen.end(), CPfannenKante::kOrtgangLinks), 1);
    // The right verge still starts at (4, 0), because moving the ridge side shifts only its far
    // end.
    EXPECT_TRUE(KanteAb(*pNeu, 4, 0)->GetFlags() & CPfannenKante::Randpfannen);

    // A face one metre narrower leaves a gap along the old eaves and ridge.
    const CRefPointer<CTraegerFlaeche> pSchmaler = Dachflaeche({{0, 0}, {3, 0}, {3, 3}, {0, 3}}, kArten);
    const CRefPointer<CPfannenFlaeche> pKurz = Pfannenflaeche(*pSchmaler, nullptr);
    // The old eaves reach to x = 4 and the new ones to 3, so the stretch from 3 to 4 has no edge
    // to take the switches over, and the answer is TRUE.
    EXPECT_TRUE(pKurz->UebernehmeKantenDaten(*pAlt));
}
} // namespace pfannen_kante_test

namespace pfannen_kante_test
{
TEST(PfannenKante, ALineCutsTheFaceIntoSortedCrossings)
{
    const CRefPointer<CTraegerFlaeche> pTraeger = Dachflaeche(kRechteck, kArten);
    const CRefPointer<CPfannenFlaeche> pFlaeche = Pfannenflaeche(*pTraeger, nullptr);
    const CPfannenKante* pTraufe = KanteAb(*pFlaeche, 0, 0);
    const CPfannenKante* pRechts = KanteAb(*pFlaeche, 4, 0);
    const CPfannenKante* pFirst = KanteAb(*pFlaeche, 4, 3);
    const CPfannenKante* pLinks = KanteAb(*pFlaeche, 0, 3);
    const struct
    {
        const char* pszFall;
        CPunkt von, bis;
        // The parameter isn't counted from the start of the line: the level line begins at x = -1,
        // yet its crossing with the left verge has 0 and not 1.
        std::vector<std::pair<double, const CPfannenKante*>> erwartet;
    } faelle[] = {
        {"across, along the level lines", {-1, 1.5, 0}, {5, 1.5, 0}, {{0.0, pLinks}, {4.0, pRechts}}},
        {"up the slope", {2, -1, 0}, {2, 5, 0}, {{0.0, pTraufe}, {3.0, pFirst}}},
        {"along the eaves: the edge's two ends", {-1, 0, 0}, {5, 0, 0}, {{0.0, pTraufe}, {4.0, pTraufe}}},
        {"touching a corner only", {4, 0, 0}, {5, 1, 0}, {}},
    };
    for (const auto& fall : faelle)
    {
        // An entry that belongs to no crossing. Schneide has to replace the list it is given: if
        // this entry stayed, it would show up in the comparison, also in the corner case, where
        // pListe must end as null.
        CPfannenFlaeche::CSchnittEntry* pListe = new CPfannenFlaeche::CSchnittEntry(9.0, nullptr);
        const CKante linie(fall.von, fall.bis);
        EXPECT_EQ(pFlaeche->Schneide(linie, pListe), !fall.erwartet.empty()) << fall.pszFall;
        // Parameters are rounded to nine decimals on the way in, so that the pairs can be compared
        // exactly, together with their order.
        std::vector<std::pair<double, const CPfannenKante*>> ist;
        for (const CPfannenFlaeche::CSchnittEntry* p = pListe; p; p = p->m_pNext)
            ist.emplace_back(std::round(p->m_dParameter * 1e9) / 1e9, p->m_pKante);
        EXPECT_EQ(ist, fall.erwartet) << fall.pszFall;
        // The list is the caller's to delete; after the corner case the pointer is null and delete
        // does nothing.
        delete pListe;
    }
}
} // namespace pfannen_kante_test

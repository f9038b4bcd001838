// The wall faces of a storey: merged wall footprints on a storey, faces traced along the ground
// plans on the roof ground with their open chains counted, kept until dropped.
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/WandFlaeche.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Serves both as the turn after each side of a ground plan and as the angle handed to the inner
// walls. Four sides with this turn close to a square, three leave a gap of one side.
constexpr double kRecht = kPi / 2;

// gtest builds a new fixture object for each test, so faces that a storey keeps cannot reach the
// next test.
class GeschossWandFlaechen : public ProjektSpeicherTest
{
protected:
    // The square 4 by 4 whose walls stand 0.3 thick inside the outline.
    static CHausGrund* Quadrat(CGeschoss& geschoss)
    {
        // Walls 0.3 thick on both sides leave an inner square of 4.0 - 2 * 0.3 = 3.4 across, which
        // is where the 3.4 * 3.4 in the expected areas comes from.
        return NeuerHausGrund(geschoss, std::vector<std::pair<double, double>>(4, {4.0, kRecht}), 0.3);
    }
    // Adds absolute areas, so the result does not depend on the sign GetInhalt gives a face, and
    // faces of opposite sign cannot cancel out. The list counts from 1 and its upper bound is
    // included.
    static double Inhalt(const CWandFlaechenListe& flaechen)
    {
        double dSumme = 0.0;
        for (int i = 1; i <= flaechen.GetUpperBound(); ++i)
            dSumme += std::fabs(flaechen.GetAt(i)->GetInhalt());
        return dSumme;
    }

    // Members are constructed in the order of declaration and destroyed in reverse, so the library
    // is there before the storeys are made and outlasts them.
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
    // Differs from the storey above only in its name, and the tests rely on that name alone to get
    // the behaviour of the roof ground.
    CRefPointer<CGeschoss> m_pDachgrund{new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4)};
};

TEST_F(GeschossWandFlaechen, StoreyWithoutSidesHasNoFaces)
{
    for (CGeschoss* pGeschoss : {m_pGeschoss.operator->(), m_pDachgrund.operator->()})
        for (auto eVariante : {CGeschoss::kNurHausseiten, CGeschoss::kMitInnenwaenden})
        {
            EXPECT_EQ(pGeschoss->GetWandFlaechen(eVariante).GetSize(), 0) << eVariante;
            EXPECT_EQ(pGeschoss->GetOffeneKetten(), 0);
        }
}

TEST_F(GeschossWandFlaechen, WallFootprintsMergeIntoOneRingAndAnInnerWallJoinsVariant1)
{
    CWand* pSeite = Quadrat(*m_pGeschoss)->GetHausseite(1);
    // Standing 1.5 along the side, the wall keeps clear of the corners and overlaps no other side,
    // so its whole footprint adds to the area.
    CRefPointer<CInnenWand> pInnen(new CInnenWand(0.2, 2.0, kRecht, pSeite, 1, 0, 1.5, 0.0, FALSE));
    pSeite->AddInnenWand(pInnen);

    const CWandFlaechenListe& nurSeiten = m_pGeschoss->GetWandFlaechen(CGeschoss::kNurHausseiten);
    ASSERT_EQ(nurSeiten.GetSize(), 1);
    // One curve is the 4 by 4 outline, the other the 3.4 by 3.4 hole inside the ring.
    EXPECT_EQ(nurSeiten.GetAt(1)->GetAnzahlKurven(), 2);
    EXPECT_NEAR(Inhalt(nurSeiten), 16.0 - 3.4 * 3.4, 1e-6);
    EXPECT_EQ(nurSeiten.GetAt(1)->GetGeschoss(), m_pGeschoss.operator->());
    // Every edge of the merged outline knows the side it came from.
    const CKurve* pAussen = nurSeiten.GetAt(1)->GetAussenKurve();
    for (int j = 1; j <= pAussen->GetAnzahlKanten(); ++j)
    {
        const auto* pKante = dynamic_cast<const CWandKante*>(pAussen->GetKante(j));
        ASSERT_NE(pKante, nullptr);
        EXPECT_NE(pKante->GetErsteWand(), nullptr) << j;
    }

    // The inner wall 0.2 thick and 2 long from the bottom wall joins the ring.
    const CWandFlaechenListe& mitInnen = m_pGeschoss->GetWandFlaechen(CGeschoss::kMitInnenwaenden);
    // 16 - 11.56 + 0.4 = 4.84. The full length of 2.0 counts, so the inner wall has to start at
    // the inner face of its side and not within the side's thickness.
    EXPECT_NEAR(Inhalt(mitInnen), 16.0 - 3.4 * 3.4 + 0.2 * 2.0, 1e-6);
}

TEST_F(GeschossWandFlaechen, FacesAreKeptRecomputedWithoutPilingUpAndDropped)
{
    Quadrat(*m_pGeschoss);
    CWandFlaechenListe* pErste = &m_pGeschoss->GetWandFlaechen(CGeschoss::kNurHausseiten);
    EXPECT_EQ(&m_pGeschoss->GetWandFlaechen(CGeschoss::kNurHausseiten), pErste);
    // The size is copied because the reference leads to the storey's own list, which the
    // recomputations below work on.
    const INT_PTR nAnzahl = pErste->GetSize();
    // With no faces at all, the comparisons of the counts below would hold without proving
    // anything.
    ASSERT_GT(nAnzahl, 0);

    m_pGeschoss->WandFlaechenBerechnen(CGeschoss::kNurHausseiten);
    // A computation that appended to the kept faces would show here as a multiple of the first
    // count.
    m_pGeschoss->WandFlaechenBerechnen(CGeschoss::kNurHausseiten);
    EXPECT_EQ(m_pGeschoss->GetWandFlaechen(CGeschoss::kNurHausseiten).GetSize(), nAnzahl);

    EXPECT_TRUE(m_pGeschoss->WandFlaechenLoeschen());
    // The query after the drop computes the faces again by itself; no explicit computation is
    // needed in between.
    EXPECT_EQ(m_pGeschoss->GetWandFlaechen(CGeschoss::kNurHausseiten).GetSize(), nAnzahl);
}

TEST_F(GeschossWandFlaechen, RoofGroundTracesItsGroundPlansAndCountsOpenChains)
{
    Quadrat(*m_pDachgrund);
    const CWandFlaechenListe& geschlossen = m_pDachgrund->GetWandFlaechen(CGeschoss::kNurHausseiten);
    ASSERT_EQ(geschlossen.GetSize(), 1);
    EXPECT_EQ(m_pDachgrund->GetOffeneKetten(), 0);
    // The outline moved in by the walls' thickness.
    EXPECT_NEAR(Inhalt(geschlossen), 3.4 * 3.4, 1e-6);

    // Three sides of a square: the end misses the start.
    NeuerHausGrund(*m_pDachgrund, std::vector<std::pair<double, double>>(3, {4.0, kRecht}), 0.3)
        ->SetUrsprung(10.0, 0.0, 0.0);
    // The faces of the first query are kept, so they are dropped to have the next query trace both
    // ground plans.
    m_pDachgrund->WandFlaechenLoeschen();
    const CWandFlaechenListe& mitOffener = m_pDachgrund->GetWandFlaechen(CGeschoss::kNurHausseiten);
    EXPECT_EQ(m_pDachgrund->GetOffeneKetten(), 1);
    // The open chain yields a face too, beside the one of the closed square.
    EXPECT_EQ(mitOffener.GetSize(), 2);
}

// The roof ground lists the inner walls along its outlines once each, by their numbers, also when
// many edges of a side and the walls' own edges lead to them, and again after a recomputation.
TEST_F(GeschossWandFlaechen, TheRoofGroundListsEachInnerWallOnceByItsNumber)
{
    CWand* pSeite = Quadrat(*m_pDachgrund)->GetHausseite(1);
    std::vector<CRefPointer<CInnenWand>> waende;
    const auto innen = [&](CWand* pParent, double dAbstand, int nNummer)
    {
        waende.emplace_back(new CInnenWand(0.2, 1.0, kRecht, pParent, 1, 0, dAbstand, 0.0, FALSE));
        waende.back()->m_nNummer = nNummer;
        pParent->AddInnenWand(waende.back());
        // The raw pointer stays valid while the vector holds its reference; when the vector grows,
        // only the references move, not the walls.
        return waende.back().operator->();
    };
    innen(pSeite, 0.8, 7);
    CInnenWand* pMitte = innen(pSeite, 1.8, 3);
    innen(pSeite, 2.8, 5);
    // This wall hangs on another inner wall instead of a side, so it is found only by following
    // the walls' own edges.
    innen(pMitte, 0.5, 4);
    // The walls were added as 7, 3, 5, 4, so neither the order of adding nor the order along the
    // side would pass.
    std::vector<int> erwartet = {3, 4, 5, 7};
    for (int nLauf = 1; nLauf <= 2; ++nLauf)
    {
        m_pDachgrund->WandFlaechenBerechnen(CGeschoss::kMitInnenwaenden);
        std::vector<int> nummern;
        const CRefObjectArray<CInnenWand>& liste = m_pDachgrund->GetInnenwandListe();
        for (int i = liste.m_nBase; i <= liste.GetUpperBound(); ++i)
            nummern.push_back(liste.GetAt(i)->m_nNummer);
        EXPECT_EQ(nummern, erwartet) << nLauf;
    }
    m_pDachgrund->WandFlaechenLoeschen();
    // Unlike the faces, this list is not filled again by asking for it.
    EXPECT_EQ(m_pDachgrund->GetInnenwandListe().GetSize(), 0);
}
} // namespace

#include "core/GraphObjArray.h"
#include "graphics/objects/GOText.h"

#include <algorithm>
#include <string>

namespace
{
// The texts among the graphic objects, and how many hatch lines (layer 17, pen 6) there are.
struct PlanGrafik
{
    std::vector<std::string> texte;
    int nSchraffur = 0;
    int nMarkiert = 0;
};

PlanGrafik Grafik(CGeschoss& geschoss, BOOL bNummern)
{
    CGraphObjArray ausgabe;
    // A fatal assertion needs a function returning void, so a failure is only recorded here and
    // the counting goes on.
    EXPECT_GT(geschoss.WandGrafikErzeugen(ausgabe, bNummern), 0);
    PlanGrafik grafik;
    for (int i = 1; i <= ausgabe.GetUpperBound(); ++i)
    {
        const CGraphObj* pObjekt = ausgabe.GetAt(i);
        if (const auto* pText = dynamic_cast<const CGOText*>(pObjekt))
            grafik.texte.emplace_back(static_cast<const char*>(pText->GetText()));
        else if (dynamic_cast<const CObjKante*>(pObjekt) && pObjekt->GetLayer() == 17 &&
                 pObjekt->GetStift() == 6)
            ++grafik.nSchraffur;
    }
    // The marks are read from the storey's faces, not from the graphics, and only after the
    // graphics have been made.
    const CWandFlaechenListe& flaechen = geschoss.GetWandFlaechen(CGeschoss::kMitInnenwaenden);
    for (int f = 1; f <= flaechen.GetUpperBound(); ++f)
        grafik.nMarkiert += flaechen.GetAt(f)->IsMarkiert();
    return grafik;
}

TEST_F(GeschossWandFlaechen, PlanLabelsSetAPointAfterSixAndNine)
{
    // Walls without thickness cover nothing: their outlines are drawn, each with its number.
    m_pGeschoss->NeuerPolygonHausGrund(16, 0.0, 0.0, 0.0, 2.0, nullptr, 1);
    ASSERT_EQ(m_pGeschoss->GetAnzahlHausseiten(), 16);
    const PlanGrafik grafik = Grafik(*m_pGeschoss, TRUE);
    // Compares whole strings, so " 6" does not count " 6." or " 16".
    const auto hat = [&](const char* psz)
    { return std::count(grafik.texte.begin(), grafik.texte.end(), std::string(psz)); };
    EXPECT_EQ(hat(" 6."), 1);
    EXPECT_EQ(hat(" 9."), 1);
    EXPECT_EQ(hat(" 16"), 1);
    EXPECT_EQ(hat(" 6") + hat(" 9"), 0);
    EXPECT_EQ(grafik.nSchraffur, 0);
}

TEST_F(GeschossWandFlaechen, WallFacesAreLabelledOnlyWhenAsked)
{
    Quadrat(*m_pGeschoss);
    std::vector<std::string> texte = Grafik(*m_pGeschoss, TRUE).texte;
    // Sorted, since the order in which the labels are drawn is not part of the expectation.
    std::sort(texte.begin(), texte.end());
    EXPECT_EQ(texte, (std::vector<std::string>{" 1", " 2", " 3", " 4"}));
    EXPECT_TRUE(Grafik(*m_pGeschoss, FALSE).texte.empty());
}

TEST_F(GeschossWandFlaechen, OnlyTheRoofGroundIsHatchedAndItsOpenFaceMarked)
{
    Quadrat(*m_pGeschoss);
    Quadrat(*m_pDachgrund);
    EXPECT_EQ(Grafik(*m_pGeschoss, FALSE).nSchraffur, 0);
    const PlanGrafik dachgrund = Grafik(*m_pDachgrund, FALSE);
    EXPECT_GT(dachgrund.nSchraffur, 0);
    EXPECT_EQ(dachgrund.nMarkiert, 0);

    // A storey of its own, so that the one marked face and the one open chain can only come from
    // the three-sided plan.
    const CRefPointer<CGeschoss> pOffen(new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4));
    NeuerHausGrund(*pOffen, std::vector<std::pair<double, double>>(3, {4.0, kRecht}), 0.3);
    EXPECT_EQ(Grafik(*pOffen, FALSE).nMarkiert, 1);
    EXPECT_EQ(pOffen->GetOffeneKetten(), 1);
}
} // namespace

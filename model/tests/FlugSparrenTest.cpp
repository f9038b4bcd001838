// The verge rafter on the verge edge of a roof plane of a carrier body: its frame plumb or square to
// the roof, the reference point the distance and the width give, the lines where its sides meet the
// plane, the copy from another edge pattern, and the stored form against its golden record.
#include "model/positions/FlugSparren.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/GratEckeTest.h"

#include "geometry/Kante.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Randbalken.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/FlugSparrenIds.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cmath>

namespace flug_sparren_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

constexpr double kEps = 1e-9;

struct FlugSparrenTest : GratEckeTest
{
    // A roof plane rising along y at half pitch, its verge edge the side at x = 0.
    CTraegerKante* Ortgang()
    {
        m_pDach = Flaeche({{0, 0, 0}, {6, 0, 0}, {6, 4, 2}, {0, 4, 2}});
        for (CTraegerKante* pKante : m_pDach->GetTraegerKanten())
            if (std::fabs(pKante->GetAnfangsPunkt()->x) < kEps && std::fabs(pKante->GetEndPunkt()->x) < kEps)
                return pKante;
        ADD_FAILURE() << "no verge edge";
        return nullptr;
    }
    static CRefPointer<CFlugSparren> Muster(double dAbstand, double dBreite, int nRechtwinklig)
    {
        CRefPointer<CFlugSparren> pMuster(new CFlugSparren);
        pMuster->SetQuerschnitt(dBreite, 0.2);
        pMuster->m_Abstand = Double(dAbstand);
        SetzeGesetzt(pMuster->m_RechtwinkligerKopf, nRechtwinklig);
        return pMuster;
    }
    // The distance of the point from the line of the edge.
    static double AbstandVonKante(const CPunkt& p, const CTraegerKante& kante)
    {
        const CPunkt a = *kante.GetAnfangsPunkt();
        CPunkt d = *kante.GetEndPunkt() - a;
        d.Normiere();
        const CPunkt v = p - a;
        return (v - v.Skalarprodukt(d) * d).Betrag();
    }

    CTraegerFlaeche* m_pDach = nullptr;
};

// A pattern whose stored values all differ from the defaults.
CRefPointer<CFlugSparren> Gespeichertes()
{
    CRefPointer<CFlugSparren> pMuster(new CFlugSparren);
    pMuster->SetQuerschnitt(0.12, 0.22);
    pMuster->m_Abstand = Double(0.3);
    SetzeGesetzt(pMuster->m_RechtwinkligerKopf, 1);
    return pMuster;
}
} // namespace

TEST_F(FlugSparrenTest, TheHeightAxisIsPlumbInTheEdgesVerticalPlaneOrSquareToTheRoof)
{
    for (const int nRechtwinklig : {0, 1})
    {
        CTraegerKante* pKante = Ortgang();
        ASSERT_NE(pKante, nullptr);
        const CRefPointer<CFlugSparren> pMuster = Muster(0.2, 0.1, nRechtwinklig);
        const CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pKante, FALSE, m_pDach));
        CPunkt x, y, z, bezug;
        ASSERT_TRUE(pMuster->Init_Berechnung(x, y, z, bezug, *pPosition)) << nRechtwinklig;
        CPunkt kante = *pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt();
        kante.Normiere();
        EXPECT_NEAR(std::fabs(x.Skalarprodukt(kante)), 1.0, kEps) << nRechtwinklig;
        EXPECT_NEAR(z.Skalarprodukt(x), 0.0, kEps) << nRechtwinklig;
        EXPECT_NEAR(y.Skalarprodukt(z), 0.0, kEps) << nRechtwinklig;
        if (nRechtwinklig == 0)
        {
            // The vertical plane through the edge is x = 0.
            EXPECT_NEAR(z.x, 0.0, kEps);
            EXPECT_GT(z.z, 0.0);
            EXPECT_TRUE(pMuster->IstLotrecht());
        }
        else
        {
            EXPECT_LT(z.Abstand(*m_pDach->GetNormale()), kEps);
            EXPECT_FALSE(pMuster->IstLotrecht());
        }
        // The reference point lies in the plane, (distance - width) into it from the edge.
        EXPECT_NEAR(m_pDach->ProjizierePunkt(bezug).Abstand(bezug), 0.0, 1e-9) << nRechtwinklig;
        EXPECT_GT(bezug.x, 0.0) << nRechtwinklig;
    }
}

TEST_F(FlugSparrenTest, ADistanceEqualToTheWidthPutsTheReferencePointOnTheEdge)
{
    const struct
    {
        double dAbstand;
        int nRechtwinklig;
    } faelle[] = {{0.12, 0}, {0.12, 1}, {0.4, 0}, {0.4, 1}};
    for (const auto& fall : faelle)
    {
        CTraegerKante* pKante = Ortgang();
        ASSERT_NE(pKante, nullptr);
        const CRefPointer<CFlugSparren> pMuster = Muster(fall.dAbstand, 0.12, fall.nRechtwinklig);
        const CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pKante, FALSE, m_pDach));
        ASSERT_TRUE(pPosition->BerechneRahmen());
        CPunkt punkt;
        ASSERT_TRUE(pMuster->BerechneBezugsPunkt(punkt, *pPosition)) << fall.dAbstand;
        // Off the edge by the distance less the width, across it: square to the roof the point is
        // taken as it is, plumb it is carried onto the plane, which keeps it across from the edge.
        EXPECT_NEAR(punkt.x, fall.dAbstand - 0.12, kEps) << fall.dAbstand << " " << fall.nRechtwinklig;
        if (fall.dAbstand == 0.12)
        {
            EXPECT_LT(AbstandVonKante(punkt, *pKante), kEps) << fall.nRechtwinklig;
        }
        EXPECT_LT(pMuster->GetKantenVerschiebungsPunkt(*pPosition).Abstand(punkt), kEps);
    }

    // Without a plane there is no reference point.
    const CRefPointer<CTraegerKante> pLose(
        new CTraegerKante(CPunkt(0, 0, 0), CPunkt(0, 1, 0), CTraegerKante::kFirstFallend));
    const CRefPointer<CFlugSparren> pMuster = Muster(0.1, 0.1, 0);
    const CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pLose, FALSE, nullptr));
    CPunkt punkt;
    EXPECT_FALSE(pMuster->BerechneBezugsPunkt(punkt, *pPosition));
}

TEST_F(FlugSparrenTest, TheSeatLinesRunAlongTheEdgeAWidthApartInThePlane)
{
    for (const int nRechtwinklig : {0, 1})
    {
        CTraegerKante* pKante = Ortgang();
        ASSERT_NE(pKante, nullptr);
        const CRefPointer<CFlugSparren> pMuster = Muster(0.3, 0.1, nRechtwinklig);
        const CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pKante, FALSE, m_pDach));
        ASSERT_TRUE(pPosition->BerechneRahmen());
        CKante erste, zweite;
        ASSERT_TRUE(pMuster->BerechneRandLinien(erste, zweite, *pPosition));
        // Plumb sides meet the plane a width apart across the edge; sides square to the roof too.
        EXPECT_NEAR(erste.GetAnfangsPunkt()->x, 0.2, kEps) << nRechtwinklig;
        EXPECT_NEAR(zweite.GetAnfangsPunkt()->x, 0.3, kEps) << nRechtwinklig;
        for (const CKante* pLinie : {&erste, &zweite})
            EXPECT_NEAR(std::fabs(pLinie->GetRichtung().x), 0.0, kEps) << nRechtwinklig;
    }
}

TEST_F(FlugSparrenTest, ACopyOfAnotherEdgePatternTakesItsWidthAndAVergeRaftersFlag)
{
    const CRefPointer<CFlugSparren> pFlug = Muster(0.3, 0.14, 1);
    const CRefPointer<CFlugSparren> pKopie(new CFlugSparren(*pFlug, FALSE));
    EXPECT_DOUBLE_EQ(pKopie->GetBreiteMass(), 0.14);
    EXPECT_DOUBLE_EQ(pKopie->GetAbstand(), 0.3);
    EXPECT_EQ(pKopie->m_RechtwinkligerKopf.m_Value, 1);
    EXPECT_EQ(pKopie->m_RechtwinkligerKopf.m_Status, pFlug->m_RechtwinkligerKopf.m_Status);

    const CRefPointer<CRandbalken> pRand(new CRandbalken);
    pRand->SetQuerschnitt(0.08, 0.2);
    const CRefPointer<CFlugSparren> pAusRand(new CFlugSparren(*pRand, FALSE));
    EXPECT_DOUBLE_EQ(pAusRand->GetBreiteMass(), 0.08);
    EXPECT_TRUE(pAusRand->IstLotrecht());
    EXPECT_EQ(pAusRand->GetNameID(), static_cast<UINT>(IDS_KIND_EDGE_RAFTER));
    EXPECT_EQ(pAusRand->GetBenutzerBezeichnungId(), IDS_KIND_EDGE_RAFTER);
}

// The dialog's page holds the section record, width, height, distance and the square-to-roof
// switch, the pattern's values shown on the position; another pattern opens none.
TEST_F(FlugSparrenTest, TheDialogShowsThePatternsFiveInputsOnOnePage)
{
    CTraegerKante* pKante = Ortgang();
    ASSERT_NE(pKante, nullptr);
    const CRefPointer<CFlugSparren> pMuster = Muster(0.3, 0.1, 1);
    const CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pKante, FALSE, m_pDach));
    pPosition->FlugsparrenPositionDialog(FALSE, 0, nullptr);
    ASSERT_NE(pPosition->GetMapper(), nullptr);
    for (const UINT nWert : {IDS_QUERSCHNITT_DATENSATZ, IDV_FLUGSPARREN_BREITE, IDV_FLUGSPARREN_STAERKE,
                             IDV_FLUGSPARREN_ABSTAND, IDV_FLUGSPARREN_RECHTWINKLIG})
        EXPECT_NE(pPosition->GetItemKey(nWert, pPosition->GetPageKey(0)), 0u) << nWert;
    pPosition->DetachMapper(TRUE);

    const CRefPointer<CRandbalken> pRand(new CRandbalken);
    const CRefPointer<CKantenPosition> pAndere(new CKantenPosition(pRand, pKante, FALSE, m_pDach));
    pAndere->FlugsparrenPositionDialog(FALSE, 0, nullptr);
    EXPECT_EQ(pAndere->GetMapper(), nullptr);
}

TEST_F(FlugSparrenTest, StoredFormAsItsGoldenRecordAndItsSecondVersion)
{
    const CRefPointer<CFlugSparren> pGelesen =
        WieGolden<CFlugSparren>(*Gespeichertes(), "FlugSparren-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_RechtwinkligerKopf.m_Value, 1);
    EXPECT_DOUBLE_EQ(pGelesen->GetAbstand(), 0.3);
    EXPECT_DOUBLE_EQ(pGelesen->GetBreiteMass(), 0.12);

    const auto fassung = [](WORD wVersion)
    { return AlteFassung<CFlugSparren, C1KantenHolz>(wVersion, [](CArchive& ar) { ar << Int(1); }); };
    const CRefPointer<CFlugSparren> pZwei = Load<CFlugSparren>(fassung(2));
    ASSERT_NE(pZwei, nullptr);
    EXPECT_EQ(pZwei->m_RechtwinkligerKopf.m_Value, 1);
    JederAbschnittScheitert<CFlugSparren>(fassung(2));
    for (WORD wVersion : {0, 3})
        EXPECT_EQ(Ursache<CFlugSparren>(fassung(wVersion)), CArchiveException::badSchema) << wVersion;
}

} // namespace flug_sparren_test

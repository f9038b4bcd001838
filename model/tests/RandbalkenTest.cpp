// The edge joist: its end cuts on a floor's outer boundary (square at the edge's ends, the shared
// edge's direction kept, at the bearers that let it) and around an opening (at the nearest joists'
// sides, at the neighbouring edge joist), its dialog values, and its stored form against a golden
// record, the older versions and every truncation.
#include "model/positions/Randbalken.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/TeilungTestHilfen.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/Matrix.h"
#include "geometry/ObjPunkt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/members/Holz.h"
#include "model/positions/Balken.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Unterzug.h"
#include "model/positions/UnterzugGeschossPosition.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "values/ValueArchive.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace randbalken_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// The least and the greatest coordinate along the axis over every corner of each face, in order.
std::vector<std::pair<double, double>> Spannen(const CTraegerArray& flaechen, const CPunkt& achse)
{
    std::vector<std::pair<double, double>> spannen;
    // These arrays need not start at 0, so the loop begins at their own base and includes the
    // upper bound.
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        // An inverted interval to begin with, so that the first corner sets both ends.
        double dMin = std::numeric_limits<double>::max(), dMax = -dMin;
        for (const CTraegerKante* pKante : flaechen.GetAt(i)->GetTraegerKanten())
        {
            // In a closed outline each corner is the start of one edge, so the start points are
            // enough. The achse has to be a unit vector for the results to be lengths.
            const double v = pKante->GetAnfangsPunkt()->Skalarprodukt(achse);
            dMin = std::min(dMin, v);
            dMax = std::max(dMax, v);
        }
        spannen.emplace_back(dMin, dMax);
    }
    // Which piece comes first after a cut is of no interest, so the spans are sorted before they
    // are compared.
    std::sort(spannen.begin(), spannen.end());
    return spannen;
}

void ErwarteSpannen(const CTraegerArray& flaechen, const CPunkt& achse,
                    const std::vector<std::pair<double, double>>& soll)
{
    const auto ist = Spannen(flaechen, achse);
    // The lengths must agree first, as the loop uses one index for both lists.
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i)
    {
        EXPECT_NEAR(ist[i].first, soll[i].first, 1e-9) << i;
        EXPECT_NEAR(ist[i].second, soll[i].second, 1e-9) << i;
    }
}

// The edge of the plane's curve whose two ends are the points.
CTraegerKante* KanteZwischen(const CTraegerFlaeche& flaeche, const CPunkt& p, const CPunkt& q)
{
    for (CTraegerKante* pKante : flaeche.GetTraegerKanten())
    {
        const CPunkt a = *pKante->GetAnfangsPunkt();
        const CPunkt b = *pKante->GetEndPunkt();
        // Edges are shared and may run either way, so the points are accepted in both orders, each
        // within 1e-9.
        if ((a.Abstand(p) < 1e-9 && b.Abstand(q) < 1e-9) || (a.Abstand(q) < 1e-9 && b.Abstand(p) < 1e-9))
            return pKante;
    }
    // Marks the test as failed but does not end it; the caller goes on with a null edge unless it
    // checks.
    ADD_FAILURE() << "no such edge";
    return nullptr;
}

// The edge's direction as the plane runs it.
CPunkt Lauf(const CTraegerKante& kante, const CTraegerFlaeche& flaeche)
{
    CPunkt d = kante.GetRichtung();
    // Makes the vector a direction instead of a position before it is brought to length 1.
    d.SetPosition(FALSE);
    d.Normiere();
    // An edge has one direction but can bound two planes. If this plane is the one it runs forward
    // for, the direction holds, otherwise it is reversed.
    return kante.GetFlaecheVorwaerts(TRUE) == &flaeche ? d : -d;
}

class RandbalkenTest : public TeilungsKoerperTest
{
protected:
    // An edge joist 0.1 wide and 0.2 high on the edge, at the offset, with its frame.
    CKantenPosition* Randbalken(CTraegerKante* pKante, CTraegerFlaeche* pFlaeche, double dAbstand = 0.0)
    {
        // Cross-section and offset are set before the frame is computed, because the frame's
        // reference point already contains the offset.
        auto* pMuster = new CRandbalken(TRUE);
        pMuster->SetQuerschnitt(0.1, 0.2);
        SetzeGesetzt(pMuster->m_Abstand, dAbstand);
        auto* pPosition = Speichern(new CKantenPosition(pMuster, pKante, FALSE, pFlaeche));
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a
        // function that returns one. A failure still hands out the position.
        EXPECT_TRUE(pPosition->BerechneRahmen());
        return pPosition;
    }

    // A bearer 0.2 wide and 0.4 high across the layer at x = 3, its top at the height.
    void Unterzug(int nAnschluss, double dOben)
    {
        auto* pPosition = Speichern(new FPosition<CUnterzug_Geschoss_Position>(IDS_KIND_BEARER));
        auto* pMuster = new CUnterzug;
        SetzeGesetzt(pMuster->m_Anschluss, nAnschluss);
        pPosition->m_pMuster = pMuster;
        // The frame is given directly: x along the bearer in +y, y towards -x and z upwards, which
        // together are right-handed. The reference point lies on the bearer's axis at its top.
        pPosition->SetRahmen({CPunkt(0, 1, 0, FALSE, FALSE), CPunkt(-1, 0, 0, FALSE, FALSE),
                              CPunkt(0, 0, 1, FALSE, FALSE), CPunkt(3, -1, dOben)});
        CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        // The corner from which the box extends: x from 2.9 to 3.1, y from -1 to 5, and down from
        // the top by the height 0.4.
        const CPunkt ursprung(2.9, -1.0, dOben - 0.4);
        const CAffineAbbildung verschiebung(CMatrix(), &ursprung);
        ASSERT_TRUE(pKoerper->CreateQuader(0.2, 6.0, 0.4, &verschiebung));
        CRefPointer<CHolz> pHolz(new CHolz(pPosition, FALSE));
        pHolz->SetKoerper(pKoerper);
        // The bearer needs a member with a body as well as a frame; the test's own list also holds
        // a reference to that member.
        pPosition->AddHolz(pHolz);
        m_Hoelzer.push_back(pHolz);
    }

    CAktuelleProjektVersion m_Version;
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};

TEST_F(RandbalkenTest, OnTheOuterBoundaryItEndsSquareAtTheEdgesEndsAndTheSharedEdgeKeepsItsDirection)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0.0, 6.0, 0.0, 4.0);
    CTraegerKante* pKante = KanteZwischen(*pFlaeche, CPunkt(0, 0, 0), CPunkt(6, 0, 0));
    ASSERT_NE(pKante, nullptr);
    // The second pass turns the edge round and expects the same frame and the same cut, so neither
    // may depend on the direction in which the edge happens to be stored.
    for (const bool bGedreht : {false, true})
    {
        SCOPED_TRACE(bGedreht);
        if (bGedreht)
            pKante->Umdrehen();
        // Taken as a copy after the turning, so the last check compares with the state just before
        // the joist was made and cut.
        const CPunkt anfang = *pKante->GetAnfangsPunkt();
        CKantenPosition* pPosition = Randbalken(pKante, pFlaeche, 0.06);
        EXPECT_FALSE(CRandbalken::LiegtAnAussparung(*pPosition));
        // Its frame runs along the edge as the plane runs it, across into the plane.
        const auto& [x, y, z, bezug] = pPosition->GetRahmen();
        EXPECT_NEAR(x.Abstand(CPunkt(1, 0, 0)), 0.0, 1e-12);
        EXPECT_NEAR(y.Abstand(CPunkt(0, 1, 0)), 0.0, 1e-12);
        EXPECT_NEAR(z.Abstand(CPunkt(0, 0, 1)), 0.0, 1e-12);
        // The edge starts at the origin for this plane, and the offset 0.06 is laid off at right
        // angles to it into the plane.
        EXPECT_NEAR(bezug.Abstand(CPunkt(0, 0.06, 0)), 0.0, 1e-12);
        CTraegerArray kontur;
        // One unit too long at both ends, so that each cut has to take something away: -1 to 7
        // becomes 0 to 6.
        kontur.Add(TraegerRechteck(-1.0, 7.0, 0.0, 0.1));
        pPosition->GetMuster()->ModifyKontur(kontur, *pPosition);
        ErwarteSpannen(kontur, CPunkt(1, 0, 0), {{0.0, 6.0}});
        EXPECT_TRUE(*pKante->GetAnfangsPunkt() == anfang) << "the edge the planes share is not turned";
    }
}

TEST_F(RandbalkenTest, ABearerThatLetsItCutsItWithinOneAndATenthOfItsHeight)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0.0, 6.0, 0.0, 4.0);
    CKantenPosition* pPosition =
        Randbalken(KanteZwischen(*pFlaeche, CPunkt(0, 0, 0), CPunkt(6, 0, 0)), pFlaeche);
    // Connections 1 and 2 let the bearer cut, connection 0 does not. The gap from 2.9 to 3.1 is
    // the bearer's width about x = 3. With its top at 0 the underside is 0.4 down, within 1.1 x
    // 0.4 = 0.44; lowered by 0.05 it is at 0.45 and no longer counts.
    const struct
    {
        int nAnschluss;
        double dOben;
        std::vector<std::pair<double, double>> spannen;
    } faelle[] = {
        {1, 0.0, {{0.0, 2.9}, {3.1, 6.0}}},
        {2, 0.0, {{0.0, 2.9}, {3.1, 6.0}}},
        {0, 0.0, {{0.0, 6.0}}},
        // Its underside 0.45 below the level, more than 1.1 times its 0.4.
        {1, -0.05, {{0.0, 6.0}}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nAnschluss);
        // The bearer of the case before must be gone, or it would cut this contour too. The joist
        // goes with it and is made anew; the plane is held by its own pointer and stays.
        GetDataBase()->Clear();
        m_Objekte.RemoveAll();
        pPosition = Randbalken(KanteZwischen(*pFlaeche, CPunkt(0, 0, 0), CPunkt(6, 0, 0)), pFlaeche);
        // The bearer has to exist before ModifyKontur runs, as the cut looks for the bearers
        // present at that time.
        Unterzug(fall.nAnschluss, fall.dOben);
        CTraegerArray kontur;
        kontur.Add(TraegerRechteck(-1.0, 7.0, 0.0, 0.1));
        pPosition->GetMuster()->ModifyKontur(kontur, *pPosition);
        ErwarteSpannen(kontur, CPunkt(1, 0, 0), fall.spannen);
    }
}

// A joist layer over [0, 8] x [0, 6] with an opening over [3, 5] x [2, 4]; its joists run along y,
// 0.1 wide, at x = 0.5, 2.5, 5.5 and 7.5.
class RandbalkenAussparungTest : public RandbalkenTest
{
protected:
    void SetUp() override
    {
        // The base class sets up first, since the plane and the positions made below build on it.
        RandbalkenTest::SetUp();
        m_pFlaeche = TraegerRechteck(0.0, 8.0, 0.0, 6.0);
        // The points run clockwise seen from above, so the plane's area lies to the left of each
        // side of the opening.
        auto loch = PunkteAus({CPunkt(3, 2), CPunkt(3, 4), CPunkt(5, 4), CPunkt(5, 2)});
        m_pFlaeche->AddLochAusPunkten(loch);
        m_pFlaeche->SetArt(0, CTraegerFlaeche::kArtBalkenlage);
        auto* pBalken = new CBalken(TRUE);
        pBalken->SetQuerschnitt(0.1, 0.2);
        m_pTeilung = new CBalkenTeilung(m_pFlaeche, pBalken, 0.0, 0, TRUE);
        // A quarter turn lets the joists run along y; the values of the positions below are then
        // places along x.
        m_pTeilung->SetBalkenWinkel(kPi / 2);
        m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
        // None of them crosses the opening from 3 to 5. The nearest on either side are 2.5 and
        // 5.5, which the cuts across the joists depend on.
        for (const double v : {0.5, 2.5, 5.5, 7.5})
            m_pTeilung->HaengePositionAn(new CTeilungsPosition(v, m_pTeilung, FALSE));
        // The joist's cuts at an opening depend on the plane knowing its division. If this fails,
        // the framework does not run the test body.
        ASSERT_EQ(m_pFlaeche->GetBalkenTeilung(), m_pTeilung);
    }

    CRefPointer<CTraegerFlaeche> m_pFlaeche;
    CRefPointer<CBalkenTeilung> m_pTeilung;
};

TEST_F(RandbalkenAussparungTest, AcrossTheJoistsItEndsAtTheSidesOfTheNearestJoists)
{
    CKantenPosition* pPosition =
        Randbalken(KanteZwischen(*m_pFlaeche, CPunkt(3, 2), CPunkt(5, 2)), m_pFlaeche);
    ASSERT_TRUE(CRandbalken::LiegtAnAussparung(*pPosition));
    CTraegerArray kontur;
    kontur.Add(TraegerRechteck(-1.0, 9.0, 1.9, 2.0));
    pPosition->GetMuster()->ModifyKontur(kontur, *pPosition);
    // The nearest joists have their axes at 2.5 and 5.5 and are 0.1 wide; half of that towards the
    // opening gives 2.55 and 5.45. The joist thus reaches beyond the opening's own 3 to 5.
    ErwarteSpannen(kontur, CPunkt(1, 0, 0), {{2.55, 5.45}});

    // Without joists on either side it runs to the division's range ends.
    CTeilungsListe& positionen = m_pTeilung->GetPositionen();
    // The list is a reference to the division's own, so emptying it takes the joists out of the
    // layer itself.
    positionen.RemoveAll();
    // A new contour is needed, because the first has already been cut and could not grow back to 0
    // to 8.
    CTraegerArray ohneBalken;
    ohneBalken.Add(TraegerRechteck(-1.0, 9.0, 1.9, 2.0));
    pPosition->GetMuster()->ModifyKontur(ohneBalken, *pPosition);
    ErwarteSpannen(ohneBalken, CPunkt(1, 0, 0), {{0.0, 8.0}});
}

TEST_F(RandbalkenAussparungTest, AlongTheJoistsItEndsAtTheNeighbouringEdgeJoistOrSquareWithoutOne)
{
    CTraegerKante* pUnten = KanteZwischen(*m_pFlaeche, CPunkt(3, 2), CPunkt(5, 2));
    // The neighbour must be in place before the joist on the left side is cut, because that cut
    // looks it up by its edge.
    CKantenPosition* pNachbar = Randbalken(pUnten, m_pFlaeche, 0.2);
    EXPECT_EQ(CRandbalken::FindeKantenPosition(pUnten), pNachbar);
    EXPECT_EQ(CRandbalken::FindeKantenPosition(nullptr), nullptr);
    // The neighbour's reference line lies its offset across its edge, into the plane.
    const CPunkt quer = CPunkt(0, 0, 1, FALSE, FALSE).Kreuzprodukt(Lauf(*pUnten, *m_pFlaeche));
    // The line is worked out from the edge's actual run instead of being fixed: a run along -x
    // gives a cross direction of -y and 2.0 - 0.2 = 1.8, a run along +x would give 2.2.
    const double dNachbarLinie = 2.0 + 0.2 * quer.y;

    CKantenPosition* pPosition =
        Randbalken(KanteZwischen(*m_pFlaeche, CPunkt(3, 2), CPunkt(3, 4)), m_pFlaeche);
    // No joist was made on the upper side, so the cut finds a neighbour at the lower end only.
    EXPECT_EQ(CRandbalken::FindeKantenPosition(KanteZwischen(*m_pFlaeche, CPunkt(3, 4), CPunkt(5, 4))),
              nullptr);
    CTraegerArray kontur;
    // Reaches beyond both ends of the edge, which goes from y = 2 to y = 4, so both cuts show.
    kontur.Add(TraegerRechteck(2.9, 3.0, 1.0, 5.0));
    // The rectangle's corners run along y here: its span is read along y.
    pPosition->GetMuster()->ModifyKontur(kontur, *pPosition);
    // The lower end goes to the neighbour's reference line; the upper one, having no neighbour, is
    // square at the edge's end at 4.
    ErwarteSpannen(kontur, CPunkt(0, 1, 0), {{dNachbarLinie, 4.0}});
}

TEST_F(RandbalkenTest, ItsValuesAreTheRecordTheSizesTheOffsetAndItsOwnAdditionalType)
{
    CRandbalken randbalken;
    EXPECT_EQ(randbalken.GetTyp(), 4);
    EXPECT_EQ(randbalken.GetNameID(), IDS_KIND_EDGE_JOIST);
    EXPECT_EQ(randbalken.GetBenutzerBezeichnungId(), IDS_KIND_EDGE_JOIST);
    // The type counts as set from the start, before anything has been entered.
    EXPECT_EQ(randbalken.m_RandbalkenTyp.m_Status, CBasisWert::kSet);
    EXPECT_EQ(randbalken.GetBreite()->m_Bezug, 1);
    EXPECT_DOUBLE_EQ(randbalken.GetBreiteMass(), 0.0);
    // Two different numbers, so that GetZusatzTyp shows which member it answers with: the 6 of
    // m_RandbalkenTyp, not the 2 of m_ZusatzTyp.
    SetzeGesetzt(randbalken.m_RandbalkenTyp, 6);
    SetzeGesetzt(randbalken.m_ZusatzTyp, 2);
    EXPECT_EQ(randbalken.GetZusatzTyp().m_Value, 6);
    const CRandbalken kopie(randbalken, FALSE);
    EXPECT_EQ(kopie.m_RandbalkenTyp.m_Value, 6);
    // The FALSE given to the copy keeps it out of the database, while the values are still taken
    // over.
    EXPECT_FALSE(kopie.IsInDataBase());

    // The map has to be created before it can be asked for.
    randbalken.CreateValueMap();
    const CValueMap* pWerte = randbalken.GetValueMap();
    ASSERT_NE(pWerte, nullptr);
    std::vector<int> ids;
    for (int i = 0; i < pWerte->GetCount(); ++i)
    {
        ids.push_back(pWerte->GetIdAt(i));
        // The values have to name this very object as their owner, not a copy of it.
        EXPECT_EQ(pWerte->GetValue(i)->m_Owner, &randbalken);
    }
    const std::vector<int> erwartet = {IDS_HOLZINFO_KERVEN,    IDS_QUERSCHNITT_DATENSATZ,
                                       IDV_RANDBALKEN_BREITE,  IDV_RANDBALKEN_STAERKE,
                                       IDV_RANDBALKEN_ABSTAND, IDV_BALKEN_ZUSATZTYP};
    // Compared as a sequence, so the order of the entries counts as well as their presence.
    EXPECT_EQ(ids, erwartet);
    // The way back from a value to its id goes by the value's address, so it has to be the member
    // of the mapped object itself.
    EXPECT_EQ(pWerte->GetId(&randbalken.m_Abstand), IDV_RANDBALKEN_ABSTAND);
    // Starts at 0 so that the 1 checked below can only come from the handler.
    int nErgebnis = 0;
    EXPECT_TRUE(randbalken.OnUpdateDataItemEx(IDV_RANDBALKEN_ABSTAND, 0, 0, nErgebnis));
    EXPECT_EQ(nErgebnis, 1);
    EXPECT_EQ(randbalken.EndData(0, nullptr), 1);
}

TEST_F(RandbalkenTest, StoredAsItsGoldenRecordAndVersionTwoCountedItsTypeOneLower)
{
    CRefPointer<CRandbalken> pRandbalken(new CRandbalken);
    pRandbalken->SetQuerschnitt(0.12, 0.24);
    SetzeGesetzt(pRandbalken->m_Abstand, 0.06);
    pRandbalken->m_RandbalkenTyp.m_Value = 3;
    // Differs from the status kSet of a new joist, so a reader that left the default in place
    // would be noticed.
    pRandbalken->m_RandbalkenTyp.m_Status = CBasisWert::kEntered;
    const CRefPointer<CRandbalken> pGelesen = WieGolden<CRandbalken>(*pRandbalken, "Randbalken-v3.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_RandbalkenTyp.m_Value, 3);
    EXPECT_EQ(pGelesen->m_RandbalkenTyp.m_Status, CBasisWert::kEntered);
    EXPECT_DOUBLE_EQ(pGelesen->GetAbstand(), 0.06);
    EXPECT_DOUBLE_EQ(pGelesen->GetBreiteMass(), 0.12);

    // Version 2 counted the types one lower, so a stored 2 is read as 3. The 0 is exempt and stays
    // 0, and version 3 stores the number as it is, so 2 stays 2.
    const struct
    {
        WORD wVersion;
        int nGeschrieben;
        int nGelesen;
    } faelle[] = {{2, 2, 3}, {2, 0, 0}, {3, 2, 2}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.wVersion);
        // Beyond the part of the base class the joist adds only its type, so a single number
        // completes the record in both versions.
        const Bytes record = AlteFassung<CRandbalken, C1KantenHolz>(fall.wVersion, [&](CArchive& ar)
                                                                    { ar << Int(fall.nGeschrieben); });
        const CRefPointer<CRandbalken> pAlt = Load<CRandbalken>(record);
        ASSERT_NE(pAlt, nullptr);
        EXPECT_EQ(pAlt->m_RandbalkenTyp.m_Value, fall.nGelesen);
        // The shifted number must not hide a short record: each shortened form has to fail, in the
        // old version as in the current one.
        JederAbschnittScheitert<CRandbalken>(record);
    }
    // Version 1 holds nothing beyond the base class's part, so the type keeps its default 0 with
    // the status set, and the reader must not ask for a number.
    const CRefPointer<CRandbalken> pVersion1 =
        Load<CRandbalken>(AlteFassung<CRandbalken, C1KantenHolz>(1, [](CArchive&) {}));
    ASSERT_NE(pVersion1, nullptr);
    EXPECT_EQ(pVersion1->m_RandbalkenTyp.m_Value, 0);
    EXPECT_EQ(pVersion1->m_RandbalkenTyp.m_Status, CBasisWert::kSet);
    // Version 4 is one above the current 3 and is refused by its version word alone, before any
    // field is read.
    EXPECT_EQ(Ursache<CRandbalken>(AlteFassung<CRandbalken, C1KantenHolz>(4, [](CArchive&) {})),
              CArchiveException::badSchema);
}

} // namespace
} // namespace randbalken_test

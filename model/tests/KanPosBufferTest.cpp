// The edge-position buffer: positions recorded on the straight runs of their planes' boundaries
// and bound again to the new edges after the planes were rebuilt.
#include "model/positions/KanPosBuffer.h"
#include "model/positions/KantenPosition.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/curves/Kurve.h"
#include "model/members/Holz.h"
#include "model/walls/WandPlatten.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

namespace kan_pos_buffer_test
{
namespace
{
// An edge position of a kind.
class FKantenPosition : public CKantenPosition
{
public:
    explicit FKantenPosition(UINT nArt) : m_nArt(nArt) {}
    // The kind by which a buffer picks its positions. Overriding it lets a test place positions of
    // any kind without building the real ones.
    UINT GetNameID() const override { return m_nArt; }
    UINT m_nArt;
};

class KanPosBuffer : public ProjektSpeicherTest
{
protected:
    // A stored edge position of the kind on each edge of the plane.
    std::vector<CKantenPosition*> AufJederKante(CTraegerFlaeche& flaeche, UINT nArt)
    {
        std::vector<CKantenPosition*> positionen;
        for (CTraegerKante* pKante : flaeche.GetTraegerKanten())
        {
            // The test keeps plain pointers only and leaves the positions to the store. Edge and
            // plane are set before storing, so a stored position is complete.
            auto* pPosition = new FKantenPosition(nArt);
            pPosition->SetKante(pKante);
            pPosition->SetTraegerFlaeche(&flaeche);
            pPosition->AddToDataBase(FALSE);
            positionen.push_back(pPosition);
        }
        return positionen;
    }
};

CTraegerKante* ErsteKante(const CTraegerFlaeche& flaeche)
{
    // Needs a plane with at least one edge, as front() on an empty list is undefined.
    return flaeche.GetTraegerKanten().front();
}

void NeuerUmriss(CTraegerFlaeche& flaeche, std::initializer_list<CPunkt> ecken)
{
    // Replaces the whole outline. Edges taken from the plane before this call must not be taken
    // for its edges afterwards.
    auto punkte = PunkteAus(ecken);
    flaeche.SetPunkte(punkte);
}

bool ZwischenGleichenPunkten(const CKantenPosition& position, const CPunkt& a, const CPunkt& b)
{
    const CTraegerKante* pKante = position.GetTraegerKante();
    const CPunkt s = *pKante->GetAnfangsPunkt();
    const CPunkt t = *pKante->GetEndPunkt();
    // Accepts both directions, as a rebuilt edge may run the other way round between the same two
    // points.
    return (s == a && t == b) || (s == b && t == a);
}
} // namespace

TEST_F(KanPosBuffer, PositionsAreBoundToTheNewEdgesBetweenTheSamePoints)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, 0, 2);
    const std::vector<CKantenPosition*> positionen = AufJederKante(*pFlaeche, IDS_KIND_SILL);
    // A second position on each edge, of another kind. The store then holds eight, of which the
    // buffer may record only the four sills.
    AufJederKante(*pFlaeche, IDS_KIND_PURLIN);
    // Copies of the points, not pointers to them, taken while the positions are still on the old
    // edges. They are the only record to compare with after the rebuild.
    std::vector<std::pair<CPunkt, CPunkt>> enden;
    for (CKantenPosition* pPosition : positionen)
        enden.emplace_back(*pPosition->GetTraegerKante()->GetAnfangsPunkt(),
                           *pPosition->GetTraegerKante()->GetEndPunkt());

    // The constructor does the recording, so the buffer has to be made before the outline is
    // replaced and the positions are moved away.
    CKanPosBuffer buffer(IDS_KIND_SILL);
    EXPECT_EQ(buffer.GetKnoten().size(), 4u) << "only the positions of the kind, each side a run of its own";

    // The plane rebuilt; the positions still point at edges that are no longer its own.
    NeuerUmriss(*pFlaeche, {CPunkt(0, 0), CPunkt(4, 0), CPunkt(4, 2), CPunkt(0, 2)});
    // A square far from the plane, sharing no corner with it. A position that BindeNeu left alone
    // would still lie on this square and fail both checks below.
    const CRefPointer<CTraegerFlaeche> pAlt = TraegerRechteck(10, 11, 10, 11);
    for (CKantenPosition* pPosition : positionen)
        pPosition->SetKante(ErsteKante(*pAlt));
    buffer.BindeNeu();
    for (std::size_t i = 0; i < positionen.size(); ++i)
    {
        // SucheKante needs somewhere to put its findings; here only its answer counts, that the
        // edge belongs to the plane again.
        int nIndex = 0, nKurve = 0;
        EXPECT_TRUE(pFlaeche->SucheKante(positionen[i]->GetTraegerKante(), nIndex, nKurve)) << i;
        EXPECT_TRUE(ZwischenGleichenPunkten(*positionen[i], enden[i].first, enden[i].second)) << i;
    }
}

TEST_F(KanPosBuffer, CollinearEdgesFormOneRun)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    // The extra point (2, 0) splits the bottom side into two edges in one line.
    NeuerUmriss(*pFlaeche, {CPunkt(0, 0), CPunkt(2, 0), CPunkt(4, 0), CPunkt(4, 2), CPunkt(0, 2)});
    // Makes sure the plane kept the extra point. Had it joined the two edges itself, four runs
    // would prove nothing about the buffer.
    ASSERT_EQ(pFlaeche->GetAnzahlKanten(), 5);
    const std::vector<CKantenPosition*> positionen = AufJederKante(*pFlaeche, IDS_KIND_SILL);

    CKanPosBuffer buffer(IDS_KIND_SILL);
    ASSERT_EQ(buffer.GetKnoten().size(), 4u);
    const CKanPosKnoten* pUnten = nullptr;
    // Five positions on four runs, so one run has to hold two. It is found by that count rather
    // than by its place, which is checked separately below.
    for (const auto& pKnoten : buffer.GetKnoten())
        if (pKnoten->m_Positionen.GetSize() == 2)
            pUnten = pKnoten.get();
    ASSERT_NE(pUnten, nullptr) << "both positions on the bottom are on one run";
    EXPECT_EQ(pUnten->m_nStueck, 0) << "the run of the starting edge comes first";
}

TEST_F(KanPosBuffer, CurvesStartAtTheEdgeLeastAlongTheReferenceDirection)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 10, 0, 10);
    // The two planes give the order of comparison, x before y. The corners (0, 0) and (0, 10) are
    // equal along x, so y decides for (0, 0).
    const CEbene e1(CPunkt(0, 0, 0), CPunkt(1, 0, 0));
    const CEbene e2(CPunkt(0, 0, 0), CPunkt(0, 1, 0));
    const CKurvenInfo aussen(pFlaeche->GetKurve(1), e1, e2);
    EXPECT_TRUE(aussen.GetStartPunkt() == CPunkt(0, 0, 0)) << "least along x, then least along y";
    EXPECT_EQ(aussen.GetGeradeStuecke().size(), 4u);
}

TEST_F(KanPosBuffer, HolesAreOrderedByTheirStartingVertexFromTwoHolesOn)
{
    // The lower-left corners of square holes, in the order they are made.
    struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> ecken;
        std::vector<CPunkt> erwartet;
    } const faelle[] = {
        {"one hole keeps its place", {CPunkt(12, 2)}, {CPunkt(12, 2)}},
        {"by x, then by y",
         {CPunkt(12, 2), CPunkt(2, 6), CPunkt(7, 2), CPunkt(2, 2)},
         {CPunkt(2, 2), CPunkt(2, 6), CPunkt(7, 2), CPunkt(12, 2)}},
    };
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 20, 0, 10);
        for (const CPunkt& e : fall.ecken)
        {
            // A unit square from its lower-left corner, up first and then to the right, so
            // clockwise with y pointing up.
            auto loch = PunkteAus({e, e + CPunkt(0, 1), e + CPunkt(1, 1), e + CPunkt(1, 0)});
            pFlaeche->AddLochAusPunkten(loch);
        }
        // One more than the holes, for the outer boundary.
        ASSERT_EQ(pFlaeche->GetAnzahlKurven(), static_cast<int>(fall.ecken.size()) + 1) << fall.pszName;
        const CFlaechenInfo info(pFlaeche);
        EXPECT_EQ(info.GetKurven().front()->GetKurve(), pFlaeche->GetKurve(1))
            << "the outer boundary stays first";
        std::vector<CPunkt> ecken;
        // Starts at 1 to pass over the outer boundary. This list counts from 0, while GetKurve and
        // GetKante count from 1.
        for (std::size_t i = 1; i < info.GetKurven().size(); ++i)
        {
            // The lower-left corner of the hole.
            const CKurve* pKurve = info.GetKurven()[i]->GetKurve();
            // Starts beyond every coordinate used here, so the first point replaces it. The least
            // x and least y are taken separately, which gives a real corner only because the holes
            // are parallel to the axes.
            CPunkt ecke(1e9, 1e9);
            for (int k = 1; k <= pKurve->GetAnzahlKanten(); ++k)
            {
                const CPunkt* p = pKurve->GetKante(k, TRUE)->GetAnfangsPunkt(pKurve);
                ecke = CPunkt(std::min(ecke.x, p->x), std::min(ecke.y, p->y));
            }
            ecken.push_back(ecke);
        }
        EXPECT_EQ(ecken, fall.erwartet) << fall.pszName;
    }
}

TEST_F(KanPosBuffer, PositionWithoutStoredPlaneIsRecordedOnTheAreaAlongItsEdge)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, 0, 2);
    const CRefPointer<FKantenPosition> pPosition(new FKantenPosition(IDS_KIND_SILL));
    // No SetTraegerFlaeche here, unlike in AufJederKante: the edge is the only way from this
    // position to a plane.
    pPosition->SetKante(ErsteKante(*pFlaeche));
    pPosition->AddToDataBase(FALSE);
    // The precondition of the test: the edge itself leads to the plane. Without it the buffer
    // would have nothing to record the position on.
    ASSERT_EQ(ErsteKante(*pFlaeche)->GetFlaecheVorwaerts(TRUE), pFlaeche);

    const CKanPosBuffer buffer(IDS_KIND_SILL);
    // ASSERT, as the following lines read the first entry.
    ASSERT_EQ(buffer.GetKnoten().size(), 1u);
    EXPECT_EQ(buffer.GetKnoten().front()->m_pFlaeche, pFlaeche);
    EXPECT_EQ(buffer.GetKnoten().front()->m_Positionen.GetSize(), 1);
}

TEST_F(KanPosBuffer, RemovalsLeaveTheStoreAndKeepWhatTheObjectHeld)
{
    // The test's own reference keeps the position alive after its removal, so its state can still
    // be read.
    const CRefPointer<CKantenPosition> pPosition(new FKantenPosition(IDS_KIND_SILL));
    pPosition->AddToDataBase(FALSE);
    const CRefPointer<CHolz> pHolz(new CHolz(pPosition, TRUE));
    pPosition->AddHolz(pHolz);
    EntfernePosition(pPosition);
    EXPECT_FALSE(pPosition->IsInDataBase());
    EXPECT_EQ(pPosition->GetHolzAnzahl(), 0) << "the position lets its members go";
    EXPECT_TRUE(pHolz->IsInDataBase()) << "the store keeps them";

    const CRefPointer<CWandPlatten> pPlatten(new CWandPlatten);
    pPlatten->AddToDataBase(FALSE);
    EntferneWandPlatten(pPlatten);
    EXPECT_FALSE(pPlatten->IsInDataBase());

    // Null has to be accepted by both. There is nothing to compare; getting past the calls is the
    // check.
    EntfernePosition(nullptr);
    EntferneWandPlatten(nullptr);
}
} // namespace kan_pos_buffer_test

// The rafter's member building on a plane over [0, 4] along x rising along y at 30 degrees: its
// kind by its first angle, its frame at a division position, the oblique jack rafter's cut at the
// side face of its nearest regular neighbour in its leaning direction, and the faces user-defined
// trimmers interrupt.
#include "model/tests/DachHoelzerTestHilfen.h"

#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/FreierWechsel.h"
#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
constexpr double kNeigung = kPi / 6;
// A rafter's side faces lie half of this, 0.04, to each side of its place in the division.
constexpr double kBreite = 0.08;

// Takes degrees and hands the pattern radians. Each call makes a new pattern, so positions can
// differ in angle without affecting one another.
CRefPointer<CSparren> Sparren(double dWinkelGrad)
{
    CRefPointer<CSparren> pSparren(new CSparren);
    pSparren->SetBreite(kBreite);
    pSparren->SetStaerke(0.2);
    pSparren->SetWinkel1(dWinkelGrad * kPi / 180, TRUE);
    return pSparren;
}

struct SparrenTest : DachFlaechenTest
{
    void SetUp() override
    {
        DachFlaechenTest::SetUp();
        m_pFlaeche = Dachflaeche(m_pDach, 0, 4, 0, kNeigung);
        // The division's own pattern stands square; a position that needs another angle gets a
        // pattern of its own.
        m_pTeilung = new CTeilung(Sparren(90), m_pFlaeche, 0.0, 0, TRUE);
        m_Objekte.Add(m_pTeilung);
    }
    // A position at the place with the rafter angle, its frame computed.
    CTeilungsPosition* Position(double dWert, double dWinkelGrad)
    {
        // The position is hung on the division, and the caller gets a bare pointer to use while
        // the division still holds it.
        auto* pPosition = new CTeilungsPosition(dWert, m_pTeilung, FALSE);
        m_pTeilung->HaengePositionAn(pPosition);
        // The pattern is exchanged before the frame is computed, so the frame comes from the angle
        // asked for and not from the division's 90 degrees.
        pPosition->SetMuster(Sparren(dWinkelGrad));
        EXPECT_TRUE(pPosition->BerechneRahmen());
        return pPosition;
    }
    // A contour face about the place, wide enough to reach the neighbours, over the whole slope.
    static void Streifen(CTraegerArray& flaechen, double dWert)
    {
        // About 2.0 the strip covers x from 0.2 to 3.8, which takes in the facing sides of
        // neighbours at 1.0 and 3.0, at 1.04 and 2.96.
        const double h = 4 * std::tan(kNeigung);
        CRefPointer<CTraegerFlaeche> pStreifen;
        BildeTraegerFlaecheAusEcken(pStreifen, CPunkt(dWert - 1.8, 0, 0), CPunkt(dWert + 1.8, 0, 0),
                                    CPunkt(dWert + 1.8, 4, h), CPunkt(dWert - 1.8, 4, h));
        flaechen.Add(pStreifen);
    }
    // The least and the greatest x of the faces' corners.
    static std::pair<double, double> Ausdehnung(const CTraegerArray& flaechen)
    {
        // Starting from the opposite extremes lets the first corner replace both; for an array
        // without faces the pair stays inverted, the least above the greatest.
        std::pair<double, double> x{std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::lowest()};
        for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
            for (const CTraegerKante* pKante : flaechen.GetAt(i)->GetTraegerKanten())
            {
                // The start points are enough: in a closed contour each corner is the start of one
                // edge.
                x.first = std::min(x.first, pKante->GetAnfangsPunkt()->x);
                x.second = std::max(x.second, pKante->GetAnfangsPunkt()->x);
            }
        return x;
    }

    CPtr<CTraegerFlaeche> m_pFlaeche;
    CRefPointer<CTeilung> m_pTeilung;
};

// Leaning to either side, 60 or 120 degrees, makes the rafter an oblique jack rafter; square is
// what tells the plain one.
TEST_F(SparrenTest, TheFirstAngleTellsARafterFromAnObliqueJackRafter)
{
    const struct
    {
        double dGrad;
        int nId;
    } faelle[] = {
        {90, IDS_KIND_RAFTER}, {60, IDS_KIND_OBLIQUE_JACK_RAFTER}, {120, IDS_KIND_OBLIQUE_JACK_RAFTER}};
    for (const auto& fall : faelle)
        EXPECT_EQ(Sparren(fall.dGrad)->GetBenutzerBezeichnungId(), fall.nId) << fall.dGrad;
    EXPECT_EQ(CSparren().GetBenutzerBezeichnungId(), IDS_KIND_RAFTER) << "a new rafter stands square";
    // A new rafter's far end already carries a cut, a plumb one.
    EXPECT_EQ(CSparren().GetKopfMusterEnde()->GetElement(0).GetArt(), CAbschnittMuster::kLotrecht);
}

TEST_F(SparrenTest, TheFrameRunsUpThePlaneFromTheDivisionsAxis)
{
    const CTeilungsPosition* pPosition = Position(1.5, 90);
    const std::array<CPunkt, 4>& rahmen = pPosition->GetRahmen();
    // The unit vector up the slope, (0, 0.866, 0.5).
    const CPunkt hang(0, std::cos(kNeigung), std::sin(kNeigung));
    // The absolute value leaves the sense of X open, and that of Y below; for Z the upward sense
    // is required.
    EXPECT_NEAR(std::fabs(rahmen[0].Skalarprodukt(hang)), 1.0, 1e-9) << "X along the slope";
    EXPECT_NEAR(std::fabs(rahmen[1].x), 1.0, 1e-9) << "Y along the eaves";
    EXPECT_NEAR(rahmen[2].Skalarprodukt(rahmen[0]), 0.0, 1e-9);
    EXPECT_GT(rahmen[2].z, 0.0) << "Z stands up off the plane";
    // The frame's fourth entry is its origin: the division's origin moved by the position's value
    // along the division.
    EXPECT_EQ(rahmen[3], m_pTeilung->GetUrsprung() + 1.5 * m_pTeilung->GetRichtung());

    // A position of no division has no frame from the rafter.
    const CRefPointer<CTeilungsPosition> pOhne(new CTeilungsPosition(1.0, nullptr, FALSE));
    // The reference point starts at a marker value, so the check after the failed call shows that
    // it was left untouched.
    CPunkt x, y, z, bezug(9, 9, 9);
    EXPECT_FALSE(Sparren(90)->Init_Berechnung(x, y, z, bezug, *pOhne));
    EXPECT_EQ(bezug, CPunkt(9, 9, 9));
}

TEST_F(SparrenTest, AnObliqueJackRafterEndsAtTheFacingSideOfTheNearestRegularRafter)
{
    // A point 1 m along x from the origin must measure 1 in the division, with either sign, since
    // the division may run with x or against it.
    const double a = m_pTeilung->GetAchsposition(m_pTeilung->GetUrsprung() + CPunkt(1, 0, 0, FALSE, FALSE));
    ASSERT_NEAR(std::fabs(a), 1.0, 1e-9) << "the division runs along x";
    // 1 or -1, the factor that turns a place along the division into a world x.
    const double v = m_pTeilung->GetRichtung().x;
    const struct
    {
        const char* pszFall;
        double dGrad;
        std::vector<double> regulaere;
        // The place of the cutting side face along the division, none when nothing is cut.
        double dSchnitt;
        bool bVorn;
    } faelle[] = {
        {"square", 90, {1.0, 3.0}, 0, false},
        {"leaning back", 60, {1.0, 3.0}, 3.0 - kBreite / 2, false},
        {"leaning front", 120, {1.0, 3.0}, 1.0 + kBreite / 2, true},
        {"no regular neighbour", 60, {}, 0, false},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // The cases share one division; regular rafters left from the case before would give the
        // last case the neighbours it must not have.
        m_pTeilung->GetPositionen().RemoveAll();
        // Oblique rafters between it and its neighbours are passed over.
        std::vector<std::pair<double, double>> orte = {{1.5, 60}, {2.0, fall.dGrad}, {2.5, 120}};
        for (const double d : fall.regulaere)
            orte.push_back({d, 90});
        // The regular places were appended at the end; sorting makes the positions enter the
        // division in ascending order.
        std::sort(orte.begin(), orte.end());
        CTeilungsPosition* pSchifter = nullptr;
        for (const auto& [d, w] : orte)
            if (CTeilungsPosition* pPosition = Position(d, w); d == 2.0)
                pSchifter = pPosition;

        CTraegerArray flaechen;
        Streifen(flaechen, 2.0);
        // Taken before the call because ModifyKontur changes the faces in place; the uncut side
        // must keep this value exactly.
        const auto vorher = Ausdehnung(flaechen);
        pSchifter->GetMuster()->ModifyKontur(flaechen, *pSchifter);
        ASSERT_EQ(flaechen.GetSize(), 1);
        const auto nachher = Ausdehnung(flaechen);
        if (fall.dSchnitt == 0)
        {
            EXPECT_DOUBLE_EQ(nachher.first, vorher.first);
            EXPECT_DOUBLE_EQ(nachher.second, vorher.second);
            continue;
        }
        const double dX = m_pTeilung->GetUrsprung().x + v * fall.dSchnitt;
        // In a division running against x, the neighbour before the rafter lies at the greater x,
        // so the side on which the strip is shortened swaps with the sign of v.
        if (fall.bVorn == (v > 0))
        {
            EXPECT_NEAR(nachher.first, dX, 1e-9) << "cut at the neighbour's side before it";
            EXPECT_DOUBLE_EQ(nachher.second, vorher.second);
        }
        else
        {
            EXPECT_NEAR(nachher.second, dX, 1e-9) << "cut at the neighbour's side after it";
            EXPECT_DOUBLE_EQ(nachher.first, vorher.first);
        }
        int nImSchnitt = 0;
        for (const CTraegerKante* pKante : flaechen.GetAt(flaechen.m_nBase)->GetTraegerKanten())
            if (std::fabs(pKante->GetAnfangsPunkt()->x - dX) < 1e-9 &&
                std::fabs(pKante->GetEndPunkt()->x - dX) < 1e-9)
            {
                ++nImSchnitt;
                ASSERT_NE(pKante->GetKopfMuster(), nullptr);
                EXPECT_EQ(pKante->GetKopfMuster()->GetElement(0).GetArt(), CAbschnittMuster::kLotrecht);
            }
        EXPECT_EQ(nImSchnitt, 1) << "the end edge in the neighbour's side takes the plumb head";
    }
}

// A user-defined trimmer on the rafters' plane, its top across x in [0, 4], its reference point at
// the place up the slope; interrupting by the value (40401).
class SparrenUnterbrechung : public SparrenTest
{
protected:
    void Wechsel(double dHang, int nUnterbrechung)
    {
        CRefPointer<CFreierWechsel> pMuster(new CFreierWechsel);
        pMuster->m_Unterbrechung = Int(nUnterbrechung);
        // The stored position outlasts this call, so each case has to end with EntferneWechsel.
        auto* pPosition = Speichern(new CFlaechenPosition(pMuster, m_pFlaeche, 1));
        const CPunkt hang(0, std::cos(kNeigung), std::sin(kNeigung));
        // The frame keeps the world's axes and does not tilt with the roof; its origin alone
        // follows the slope. For 0.5 that is 0.433 in y and 0.25 in z from the plane's reference
        // point.
        pPosition->SetRahmen({CPunkt(1, 0, 0, FALSE, FALSE), CPunkt(0, 1, 0, FALSE, FALSE),
                              CPunkt(0, 0, 1, FALSE, FALSE), m_pFlaeche->GetBezugspunkt() + dHang * hang});
        CRefPointer<CHolz> pHolz(new CHolz(pPosition, 0));
        CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        pKoerper->CreateQuader(4.0, 0.1, 0.2);
        const CPunkt x(1, 0, 0, FALSE, FALSE), y(0, 1, 0, FALSE, FALSE), z(0, 0, 1, FALSE, FALSE);
        // Faces are numbered from 1. Each one with a plane gets its kind from its normal against
        // the same axes as the position's frame, which is how the trimmer's top is told from its
        // sides.
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
            if (CHolzFlaeche* pSeite = pKoerper->GetFlaeche(i); pSeite && pSeite->GetEbene())
                pSeite->SetFlaechenArt(
                    CHolzFlaeche::ArtZurNormalen(pSeite->GetEbene()->GetNormale(), x, y, z));
        pHolz->SetKoerper(pKoerper);
        pPosition->AddHolz(pHolz);
    }
    void EntferneWechsel()
    {
        // Runs backwards because RemoveAt moves the later entries down. The cast passes over the
        // other objects, such as the division, which the next case still needs.
        for (int i = m_Objekte.GetUpperBound(); i >= m_Objekte.m_nBase; --i)
            if (auto* pPosition = dynamic_cast<CFlaechenPosition*>(m_Objekte.GetAt(i)))
            {
                // Taken out of the database first, while the list still holds the object.
                pPosition->RemoveFromDataBase();
                m_Objekte.RemoveAt(i);
            }
    }
    // Whether the rafter keeps its face between 1.0 and 2.0 up the slope.
    bool BleibtFlaeche()
    {
        // A square rafter is not cut at its neighbours, as the case "square" above shows, so what
        // happens to the face comes from the trimmers.
        CTeilungsPosition* pSparren = Position(2.0, 90);
        const double h = std::tan(kNeigung);
        CRefPointer<CTraegerFlaeche> pStueck;
        // One metre up the slope is 0.866 in y and 0.5 in z, so the piece reaches from y = 0.866
        // to y = 1.732, between trimmers at 0.5 and 2.5.
        const double c = std::cos(kNeigung);
        BildeTraegerFlaecheAusEcken(pStueck, CPunkt(1.95, c, h * c), CPunkt(2.05, c, h * c),
                                    CPunkt(2.05, 2 * c, 2 * h * c), CPunkt(1.95, 2 * c, 2 * h * c));
        CTraegerArray flaechen;
        flaechen.Add(pStueck);
        pSparren->GetMuster()->ModifyKontur(flaechen, *pSparren);
        // The face counts as kept when it is still in the array; its outline is not compared.
        return flaechen.GetSize() == 1;
    }
};

// A value of 2 leaves the other trimmer to decide alone. In {2, 0} the upper one cuts below itself
// and the face goes; in {2, 1} and {0, 2} the remaining one cuts away from the face and it stays.
TEST_F(SparrenUnterbrechung, AFaceBetweenTwoTrimmersGoesOnlyWhenTheLowerCutsAboveAndTheUpperBelow)
{
    // 0 cuts below, 1 above, 2 neither (it counts as no trimmer), 3 both.
    const struct
    {
        int nUnten;
        int nOben;
        bool bBleibt;
    } faelle[] = {{1, 0, false}, {3, 3, false}, {1, 1, true}, {0, 0, true},
                  {2, 1, true},  {0, 2, true},  {2, 0, false}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(testing::Message() << fall.nUnten << " below, " << fall.nOben << " above");
        Wechsel(0.5, fall.nUnten);
        Wechsel(2.5, fall.nOben);
        EXPECT_EQ(BleibtFlaeche(), fall.bBleibt);
        // Without this the next case would meet the trimmers of this one as well.
        EntferneWechsel();
    }
}

// The face lies above a trimmer at 0.5 and below one at 2.5, so value 1 removes it in the first
// place and value 0 in the second.
TEST_F(SparrenUnterbrechung, OneTrimmerTakesTheFaceOnTheSideItCuts)
{
    const struct
    {
        double dHang;
        int nUnterbrechung;
        bool bBleibt;
    } faelle[] = {{0.5, 1, false}, {0.5, 0, true}, {2.5, 0, false}, {2.5, 1, true}, {2.5, 2, true}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(testing::Message() << fall.dHang << " up the slope, value " << fall.nUnterbrechung);
        Wechsel(fall.dHang, fall.nUnterbrechung);
        EXPECT_EQ(BleibtFlaeche(), fall.bBleibt);
        EntferneWechsel();
    }
}
} // namespace

// A division's member fields and member step: the footprints numbered on their edges, the pieces
// handed to the positions whose number they carry, the odd and even cuts of touching members, the
// footprints dropped for overlapping, the positions that get no footprint, and what the member step
// deletes, reports and clears.
#include "model/computation/Teilung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/tests/TeilungTestHilfen.h"

#include "core/ScopedInstall.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace teilung_felder_test
{
namespace
{
// A position that records the fields it is handed, as area and centre along x, and whether it
// computed itself on the set.
class FFeldPosition : public CTeilungsPosition
{
public:
    // Without a kind the position answers as its base class does.
    FFeldPosition(double v, CTeilung* pTeilung, UINT nArt = 0)
        : CTeilungsPosition(v, pTeilung, TRUE), m_nArt(nArt)
    {
    }
    // A nonzero kind overrides the answer, so a test can make the division treat the position as
    // another kind of member without building a pattern for it.
    UINT GetHolzArtId() const override { return m_nArt ? m_nArt : CTeilungsPosition::GetHolzArtId(); }
    // Computes no members. The fields are replaced on each call while the count of calls adds up,
    // so one call with an empty array can be told apart from no call at all.
    void BerechneHoelzerAusFeldern(CTraegerArray& felder, CGesbeFla&) override
    {
        ++m_nAufrufe;
        m_Felder.clear();
        // Starts at the array's own lower bound instead of assuming zero.
        for (int i = felder.m_nBase; i <= felder.GetUpperBound(); ++i)
        {
            CPunkt mitte;
            felder.GetAt(i)->GetSchwerpunkt(mitte);
            m_Felder.emplace_back(felder.GetAt(i)->BerechneInhalt(), mitte.x);
        }
    }
    using CTeilungsPosition::BerechneHoelzer;
    // Counts the calls in which the division leaves the position to compute itself without fields.
    // The using declaration above keeps the base class's other overloads from being hidden by this
    // one.
    void BerechneHoelzer(CGesbeFla&) override { ++m_nSelbst; }

    UINT m_nArt;
    int m_nAufrufe = 0;
    int m_nSelbst = 0;
    // Area first, then the x of the centre. On this fixture's axis that x equals the position's
    // value when the piece lies evenly about it.
    std::vector<std::pair<double, double>> m_Felder;
};

// The kinds of division whose answers the fields depend on.
struct FLueckenlos : CTeilung
{
    // Lets overlapping footprints stay, where a plain division drops them.
    BOOL IsLueckenlos() const override { return TRUE; }
};
struct FZangen : CTeilung
{
    // Makes the division compare each position's Lage with the bits passed to BildeFelder.
    BOOL IsZangenTeilung() const override { return TRUE; }
};

// Records what the computation hears.
struct FDienste : CGesamtBerechnungsDienste
{
    void MeldeAenderung(CObject* pObjekt, int nEreignis) override
    {
        m_Meldungen.emplace_back(pObjekt, nEreignis);
    }
    // Plain pointers, kept for comparison only; they do not hold the reported objects.
    std::vector<std::pair<CObject*, int>> m_Meldungen;
};

// Sets up a division over a plane one unit high, so a whole footprint of the 0.1 wide pattern has
// an area of 0.1. Tests that need another kind of division call Teilung again, which replaces the
// one made in SetUp.
class TeilungFelderTest : public TeilungsKoerperTest
{
protected:
    void SetUp() override
    {
        TeilungsKoerperTest::SetUp();
        Teilung(new CTeilung(TRUE));
    }

    // The division on the plane [0, 4] × [0, 1], its axis along x, a pattern 0.1 wide.
    void Teilung(CTeilung* pTeilung)
    {
        m_pTeilung = pTeilung;
        m_pTeilung->SetMuster(m_pMuster);
        m_pTeilung->SetTraegerFlaeche(m_pFlaeche);
        m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
        m_pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        // SetUp has already added the plane once, so the set is emptied first; otherwise a second
        // call would leave the plane in it twice.
        m_Set.RemoveAll();
        m_Set.Add(m_pFlaeche);
        // Lets go of the positions of the division before. Pointers a test got from Position
        // earlier must not be used after this.
        m_Positionen.clear();
    }

    // The returned pointer stays valid because m_Positionen holds a reference, even if the
    // division drops the position from its list.
    FFeldPosition* Position(double v, UINT nArt = 0)
    {
        const CRefPointer<FFeldPosition> pPosition(new FFeldPosition(v, m_pTeilung, nArt));
        m_pTeilung->SortiereEin(pPosition);
        m_Positionen.push_back(pPosition);
        return pPosition;
    }

    // Every position's fields: count, and the area and centre of the first.
    static void ErwarteFeld(const FFeldPosition& position, double dInhalt, const char* pszWas)
    {
        EXPECT_EQ(position.m_nAufrufe, 1) << pszWas << " at " << position.GetPosition();
        // Has to stop here on a mismatch, since the next lines read the first element.
        ASSERT_EQ(position.m_Felder.size(), 1U) << pszWas << " at " << position.GetPosition();
        EXPECT_NEAR(position.m_Felder[0].first, dInhalt, 1e-9) << pszWas << " at " << position.GetPosition();
        EXPECT_NEAR(position.m_Felder[0].second, position.GetPosition(), 1e-9) << pszWas;
    }

    CRefPointer<CHolzMuster> m_pMuster = MusterDerBreite(0.1);
    CRefPointer<CTraegerFlaeche> m_pFlaeche = TraegerRechteck(0, 4);
    CRefPointer<CTeilung> m_pTeilung;
    CGesbeFla_Decke m_Set;
    std::vector<CRefPointer<FFeldPosition>> m_Positionen;
};

// The gap is the distance of the centres less the width of 0.1. From 1.0 to 1.1 + 2 eps it is 2
// eps and counts as apart; at 1.1 + 0.5 eps it is 0.5 eps and counts as touching; at 1.05 it is
// negative, an overlap.
TEST_F(TeilungFelderTest, TouchingNeighboursAreThoseWhoseGapIsBelowTheTolerance)
{
    const double eps = GeoEps();
    struct Fall
    {
        std::vector<double> werte;
        bool bBeruehrend;
    };
    const Fall faelle[] = {
        {{}, false},
        {{1.0}, false},
        {{1.0, 1.2}, false},
        {{1.0, 1.1 + 2 * eps}, false},
        {{1.0, 1.1 + 0.5 * eps}, true}, // within the tolerance
        {{1.0, 1.1}, true},             // touching
        {{1.0, 1.05}, true},            // overlapping
        {{0.5, 2.0, 2.1}, true},        // any pair
    };
    for (const Fall& fall : faelle)
    {
        // Empties the division's list only. The fixture still holds the earlier positions, but
        // they take no part in the next case.
        m_pTeilung->GetPositionen().LoescheAlle();
        for (const double v : fall.werte)
            Position(v);
        EXPECT_EQ(m_pTeilung->HatBeruehrendePositionen() != FALSE, fall.bBeruehrend) << fall.werte.size();
    }
}

TEST_F(TeilungFelderTest, EachPositionGetsThePieceUnderItsMemberLessTheOpenings)
{
    // An opening takes the upper half of the plane around x = 1.5.
    m_Set.GetOeffnungsFlaechen().Add(TraegerRechteck(1.4, 1.6, 0.5, 1.0));
    FFeldPosition* pErste = Position(0.5);
    FFeldPosition* pZweite = Position(1.5);
    FFeldPosition* pDritte = Position(3.0);
    // The middle footprint runs from 1.45 to 1.55, wholly inside the opening's width, and loses
    // its upper half: 0.1 × 0.5 = 0.05. Its centre keeps the same x, so ErwarteFeld still finds it
    // at 1.5.
    m_pTeilung->BildeFelder(m_Set, CTeilungsPosition::kLageFrei);
    ErwarteFeld(*pErste, 0.1, "apart");
    ErwarteFeld(*pZweite, 0.05, "under the opening");
    ErwarteFeld(*pDritte, 0.1, "apart");
    EXPECT_EQ(pZweite->m_nSelbst, 0);
}

TEST_F(TeilungFelderTest, TouchingMembersAreCutOddAndEvenApartWithTheOpeningsLeftOn)
{
    // Lies over the upper halves of footprints that are nevertheless expected whole: once members
    // touch, the openings are not taken out of the pieces.
    m_Set.GetOeffnungsFlaechen().Add(TraegerRechteck(1.0, 1.2, 0.5, 1.0));
    const double eps = GeoEps();
    // Touching, within the tolerance, and overlapping by less than the drop limit.
    for (const double v : {1.0, 1.1, 1.2 + 0.5 * eps, 1.3 + 0.5 * eps - 4 * eps})
        Position(v);
    // The last two centres are 0.1 - 4 eps apart, an overlap of 4 eps and just under the limit of
    // five. Numbers 1 and 3, and likewise 2 and 4, lie about 0.2 apart, so within the odd or the
    // even group no footprint meets another and each can be cut whole.
    ASSERT_TRUE(m_pTeilung->HatBeruehrendePositionen());
    m_pTeilung->BildeFelder(m_Set, CTeilungsPosition::kLageFrei);
    for (const CRefPointer<FFeldPosition>& pPosition : m_Positionen)
        ErwarteFeld(*pPosition, 0.1, "its own piece, whole");
}

TEST_F(TeilungFelderTest, AFootprintOverlappingByFiveTolerancesIsDroppedUnlessMembersMayOverlap)
{
    const double eps = GeoEps();
    struct Fall
    {
        const char* pszWas;
        // Made when the table is built and handed to the fixture in its own round, so each
        // division serves one case only.
        CTeilung* pTeilung;
        double dUeberlappung;
        bool bBehalten;
    };
    const Fall faelle[] = {
        {"overlapping by 4 eps", new CTeilung(TRUE), 4 * eps, true},
        {"overlapping by 5 eps", new CTeilung(TRUE), 5 * eps, false},
        {"overlapping by half", new CTeilung(TRUE), 0.05, false},
        {"boarding or log planks, by 5 eps", new FLueckenlos, 5 * eps, true},
        {"boarding or log planks, by half", new FLueckenlos, 0.05, true},
    };
    for (const Fall& fall : faelle)
    {
        Teilung(fall.pTeilung);
        FFeldPosition* pErste = Position(1.0);
        // Moves the middle member towards the first. The third at 1.2 begins at 1.15, clear of the
        // middle one in every case, so only the overlap of the first two decides.
        FFeldPosition* pZweite = Position(1.1 - fall.dUeberlappung);
        FFeldPosition* pDritte = Position(1.2);
        m_pTeilung->BildeFelder(m_Set, CTeilungsPosition::kLageFrei);
        EXPECT_EQ(pErste->m_Felder.size(), 1U) << fall.pszWas;
        EXPECT_EQ(pZweite->m_nAufrufe, 1) << fall.pszWas << ": it is still given its fields";
        // A dropped footprint shows as one call with no fields, not as a missing call.
        EXPECT_EQ(pZweite->m_Felder.size(), fall.bBehalten ? 1U : 0U) << fall.pszWas;
        // The next member is measured against the last one kept.
        EXPECT_EQ(pDritte->m_Felder.size(), 1U) << fall.pszWas;
    }
}

TEST_F(TeilungFelderTest, ObliqueJackRaftersComputeThemselvesAndTiesOutsideTheBitsGetNothing)
{
    FFeldPosition* pSchifter = Position(1.0, IDS_KIND_OBLIQUE_JACK_RAFTER);
    FFeldPosition* pSparren = Position(2.0);
    // The jack rafter takes no number, so the rafter at 2.0 is number 1 and must receive the piece
    // numbered 1. Counting the jack rafter too would shift the pieces by one position.
    m_pTeilung->BildeFelder(m_Set, CTeilungsPosition::kLageFrei);
    EXPECT_EQ(pSchifter->m_nSelbst, 1);
    EXPECT_EQ(pSchifter->m_nAufrufe, 0);
    ErwarteFeld(*pSparren, 0.1, "the number counts the positions with fields only");

    Teilung(new FZangen);
    FFeldPosition* pFrei = Position(1.0);
    FFeldPosition* pLinks = Position(2.0);
    pLinks->SetLage(1);
    FFeldPosition* pRechts = Position(3.0);
    pRechts->SetLage(2);
    // The bits cover the free ties and those with Lage 1. The tie with Lage 2 matches neither and
    // is not even called with an empty array.
    m_pTeilung->BildeFelder(m_Set, 1 | CTeilungsPosition::kLageFrei);
    ErwarteFeld(*pFrei, 0.1, "free tie");
    ErwarteFeld(*pLinks, 0.1, "tie in the bits");
    EXPECT_EQ(pRechts->m_nAufrufe, 0) << "a tie outside the bits is left alone";
}

TEST_F(TeilungFelderTest, PieceNumberComesFromTheLastCurveOfItsFirstFaceThatCarriesOne)
{
    // Pieces made by hand: an outer square and a hole, each edge cut from a carrier edge of the
    // number given.
    const auto stueck = [](std::vector<int> aussen, std::vector<int> loch)
    {
        // Returned together with the face, so the carrier edges stay alive for as long as the
        // caller works with the face cut from them.
        std::vector<CRefPointer<CTraegerKante>> quellen;
        // Builds a closed loop; the modulus joins the last corner to the first. There must be a
        // number for every corner, as the index is not checked.
        const auto schleife = [&](const std::vector<CPunkt>& ecken, const std::vector<int>& nummern)
        {
            KantenArray kanten;
            for (std::size_t i = 0; i < ecken.size(); ++i)
            {
                const CPunkt& a = ecken[i];
                const CPunkt& b = ecken[(i + 1) % ecken.size()];
                CSchnittKante& kante = kanten.AddNeu(a, b, 2);
                CRefPointer<CTraegerKante> pQuelle(new CTraegerKante(a, b, CTraegerKante::kFrei));
                // Zero stands for an edge without a number, which is left as constructed.
                if (nummern[i])
                    pQuelle->SetNummer(nummern[i]);
                kante.AddQuellKante(pQuelle);
                quellen.push_back(pQuelle);
            }
            return kanten;
        };
        KantenFlaeche flaeche;
        flaeche.Add(schleife({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, aussen));
        // The hole runs clockwise, against the outer loop.
        if (!loch.empty())
            flaeche.Add(schleife({{0.4, 0.4, 0}, {0.4, 0.6, 0}, {0.6, 0.6, 0}, {0.6, 0.4, 0}}, loch));
        return std::pair{flaeche, quellen};
    };
    struct Fall
    {
        const char* pszWas;
        std::vector<int> aussen;
        std::vector<int> loch;
        int nNummer; // 0: no position
    };
    // Within a curve the first number counts, so 0, 2, 3, 0 gives 2. Across curves the last one
    // with a number counts: the hole's 0, 0, 3, 1 gives 3 and replaces the outer 2, while a hole
    // without numbers leaves the outer 1 standing.
    const Fall faelle[] = {
        {"the first numbered edge of the curve", {0, 2, 3, 0}, {}, 2},
        {"a later curve's number replaces it", {0, 2, 0, 0}, {0, 0, 3, 1}, 3},
        {"a curve without one keeps it", {1, 0, 0, 0}, {0, 0, 0, 0}, 1},
        {"none", {0, 0, 0, 0}, {}, 0},
    };
    for (const Fall& fall : faelle)
    {
        m_pTeilung->GetPositionen().LoescheAlle();
        m_Positionen.clear();
        // A braced list is evaluated from left to right, so the positions enter m_Positionen in
        // the order of their numbers 1 to 3.
        const std::vector<CTeilungsPosition*> positionen = {Position(0.5), Position(1.5), Position(2.5)};
        const auto [flaeche, quellen] = stueck(fall.aussen, fall.loch);
        KantenFlaechenArray stuecke1;
        KantenFlaechenArray stuecke2;
        // The piece goes into the second array even when its number is 1 or 3: the number on the
        // edges picks the position, not the array the piece came in.
        stuecke2.Add(flaeche);
        m_pTeilung->VerteileFelder(positionen, m_Set, stuecke1, stuecke2);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(m_Positionen[static_cast<std::size_t>(i)]->m_Felder.size(),
                      i + 1 == fall.nNummer ? 1U : 0U)
                << fall.pszWas << ", position " << i + 1;
    }
}

TEST_F(TeilungFelderTest, GivenPositionsAreSortedNumberedByTheirPlaceAndNeverDropped)
{
    FFeldPosition* pDritte = Position(3.0);
    FFeldPosition* pErste = Position(0.5);
    FFeldPosition* pUeber = Position(0.52);
    std::vector<CTeilungsPosition*> positionen = {pDritte, nullptr, pUeber, pErste};
    // Takes the vector by reference, removes the null entry and sorts the rest by value. The
    // members at 0.5 and 0.52 overlap by 0.08, far more than BildeFelder allows in a plain
    // division, yet both keep their footprint.
    m_pTeilung->BildeFelderFuerPositionen(positionen, m_Set);
    EXPECT_EQ(positionen, (std::vector<CTeilungsPosition*>{pErste, pUeber, pDritte}));
    ErwarteFeld(*pDritte, 0.1, "alone");
    // Overlapping ones are cut apart, each whole.
    ErwarteFeld(*pErste, 0.1, "overlapped");
    ErwarteFeld(*pUeber, 0.1, "overlapping");
}

TEST_F(TeilungFelderTest, TheMemberStepDeletesVoidPositionsReportsAndClearsTheMark)
{
    // Declared before the installation, so it is destroyed after the installation has ended.
    FDienste dienste;
    const CScopedInstall<CGesamtBerechnungsDienste> installiert(&dienste);
    m_pTeilung->m_nMarkiert = 1;
    m_pTeilung->m_byModus = 3;
    // Even with nothing to compute, the step clears the mark and reports one change of the
    // division; the mode is left alone.
    m_pTeilung->Berechnen(m_Set);
    EXPECT_EQ(m_pTeilung->m_nMarkiert, 0) << "a division without positions";
    EXPECT_EQ(m_pTeilung->m_byModus, 3);
    ASSERT_EQ(dienste.m_Meldungen.size(), 1U);
    EXPECT_EQ(dienste.m_Meldungen[0],
              (std::pair<CObject*, int>{m_pTeilung, CGesamtBerechnungsDienste::kGeaendert}));

    // Its division point, marked as carrying a member, keeps this position from being void
    // although it holds no members.
    FFeldPosition* pMitPunkt = Position(1.0);
    (new CTeilungsPunkt(pMitPunkt))->SetMitHolz(1);
    // Watches the position without holding it and turns null once the position is deleted.
    const CPtr<FFeldPosition> pLeer(Position(2.0));
    // Gives up the fixture's own reference, which would otherwise keep the position alive and the
    // watching pointer set.
    m_Positionen.pop_back();
    m_pTeilung->m_nMarkiert = 1;
    m_pTeilung->Berechnen(m_Set);
    EXPECT_EQ(pMitPunkt->m_nAufrufe, 1);
    EXPECT_EQ(pLeer, nullptr) << "void: no members, no point";
    EXPECT_EQ(PositionsWerte(m_pTeilung->GetPositionen()), std::vector<double>{1.0});
    EXPECT_EQ(m_pTeilung->m_nMarkiert, 0);
    // One more report for the second run; the deleted position adds none of its own.
    EXPECT_EQ(dienste.m_Meldungen.size(), 2U);
}
} // namespace
} // namespace teilung_felder_test

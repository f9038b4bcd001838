// The division point: the spacing and member values of its field by type, the type and member flag
// it writes into its position, and its stored form.
#include "model/computation/TeilungsPunkt.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"

#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <vector>

namespace teilungs_punkt_test
{
namespace
{
using namespace archiv_fassung;
using namespace golden_satz;

class TeilungsPunktTest : public ProjektSpeicherTest
{
protected:
    CAktuelleProjektVersion m_Version;
    // A fixed position of the division at the value with a point of the type and distance.
    CTeilungsPunkt* Punkt(double dWert, int nTyp, double dAbstand)
    {
        // The position goes into the division first, then the point attaches itself to it. Type
        // and distance are set last, since the constructor takes both from the division and would
        // otherwise decide them.
        const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(dWert, m_pTeilung, TRUE));
        m_pTeilung->SortiereEin(pPosition);
        auto* pPunkt = new CTeilungsPunkt(pPosition);
        pPunkt->SetTyp(nTyp);
        pPunkt->SetAbstand(dAbstand);
        return pPunkt;
    }

    CRefPointer<CTeilung> m_pTeilung{new CTeilung(FALSE)};
};

struct Feld
{
    const char* pszName;
    int nTyp;
    int nTypNaechster;
    // D is the distance asked for, d the length of the field between the two points; the names
    // differ in case alone.
    double D;
    double d;
    std::vector<double> werte; // relative to the point
};

TEST_F(TeilungsPunktTest, FieldValuesByType)
{
    // One half bay and whole bays of at most 0.8 in a field of 4: 4.5 bays would be 0.89 wide, too
    // much, so it takes 5.5 bays of about 0.727.
    const double s1 = 4.0 / 5.5;
    // Types 0 and 1 fit the spacing to the field: 4.1 / 0.8 = 5.125 is rounded up to 6 bays,
    // giving 5 values. Types 2 to 4 keep the distance and place the remainder: 4 holds six bays of
    // 0.625, or 3.75, and the 0.25 left goes to the start, to the end, or as 0.125 to both. The
    // points themselves are not among the values.
    const Feld faelle[] = {
        {"even bays", 0, 0, 0.8, 4.0, {0.8, 1.6, 2.4, 3.2}},
        {"even bays, rounded up",
         0,
         0,
         0.8,
         4.1,
         {4.1 / 6, 2 * 4.1 / 6, 3 * 4.1 / 6, 4 * 4.1 / 6, 5 * 4.1 / 6}},
        {"type 5 as type 0", 5, 0, 0.8, 4.0, {0.8, 1.6, 2.4, 3.2}},
        {"half bay at the start", 1, 0, 0.8, 4.0, {s1 / 2, 1.5 * s1, 2.5 * s1, 3.5 * s1, 4.5 * s1}},
        {"half bay at the end", 0, 1, 0.8, 4.0, {s1, 2 * s1, 3 * s1, 4 * s1, 5 * s1}},
        {"half bays at both ends", 1, 1, 0.8, 4.0, {0.4, 1.2, 2.0, 2.8, 3.6}},
        {"remainder at the start", 2, 0, 0.625, 4.0, {0.25, 0.875, 1.5, 2.125, 2.75, 3.375}},
        {"one bay after the point", 3, 0, 0.625, 4.0, {0.625, 1.25, 1.875, 2.5, 3.125, 3.75}},
        {"remainder at both ends", 4, 0, 0.625, 4.0, {0.125, 0.75, 1.375, 2.0, 2.625, 3.25, 3.875}},
        {"one bay spans the field", 0, 0, 4.0, 4.0, {}},
        {"half a bay spans the field", 1, 0, 8.0, 4.0, {}},
        {"no distance", 2, 0, 0.0, 4.0, {}},
    };
    for (const Feld& feld : faelle)
    {
        m_pTeilung = new CTeilung(FALSE);
        // A start other than 0 shows that the values produced are positions in the division and
        // not offsets from the point.
        const double dStart = 1.5;
        CTeilungsPunkt* pPunkt = Punkt(dStart, feld.nTyp, feld.D);
        CTeilungsPunkt* pNaechster = Punkt(dStart + feld.d, feld.nTypNaechster, feld.D);
        // The result tells whether the field has any values between its points; it is FALSE when
        // one bay or half a bay fills it and when the distance is 0.
        EXPECT_EQ(pPunkt->BerechneFeldAbstand(*pNaechster), !feld.werte.empty()) << feld.pszName;
        std::vector<double> werte;
        // Also called after a FALSE above, where it must add nothing. Both tests work out the
        // spacing before asking for the values; keep that order.
        pPunkt->ErzeugeFeldPositionen(werte, *pNaechster);
        // An ASSERT, because the loop below reads both vectors with the same index.
        ASSERT_EQ(werte.size(), feld.werte.size()) << feld.pszName;
        for (std::size_t i = 0; i < werte.size(); ++i)
            EXPECT_NEAR(werte[i], dStart + feld.werte[i], 1e-9) << feld.pszName << " value " << i;
    }
}

TEST_F(TeilungsPunktTest, OffsetMovesTheFixedBaysAndPointsAreWalkedInListOrder)
{
    CTeilungsPunkt* pPunkt = Punkt(0.0, CTeilungsPunkt::kRestAmAnfang, 0.625);
    CTeilungsPunkt* pNaechster = Punkt(4.0, 0, 0.625);
    ASSERT_TRUE(pPunkt->BerechneFeldAbstand(*pNaechster));
    std::vector<double> werte;
    pPunkt->ErzeugeFeldPositionen(werte, *pNaechster, 0.1);
    ASSERT_FALSE(werte.empty());
    // Without the offset the first value is the remainder, 4 - 6 * 0.625 = 0.25; the offset of 0.1
    // takes it to 0.15.
    EXPECT_NEAR(werte.front(), 0.15, 1e-9);

    // A regular position between the two is skipped by the walk over the points.
    m_pTeilung->SortiereEin(CRefPointer<CTeilungsPosition>(new CTeilungsPosition(2.0, m_pTeilung, TRUE)));
    // ErsterPunkt sets pos and NaechsterPunkt moves it on, so the calls must share it and run in
    // this order. Null marks the end.
    POSITION pos = nullptr;
    EXPECT_EQ(m_pTeilung->GetPositionen().ErsterPunkt(pos), pPunkt);
    EXPECT_EQ(m_pTeilung->GetPositionen().NaechsterPunkt(pos), pNaechster);
    EXPECT_EQ(m_pTeilung->GetPositionen().NaechsterPunkt(pos), nullptr);
}

// The division gets its type and distance before the point is made, because the point copies them
// when it is constructed.
TEST_F(TeilungsPunktTest, TypeAndMemberFlag)
{
    m_pTeilung->SetArt(CTeilungsPunkt::kRestBeidseits);
    m_pTeilung->SetAbstand(0.7);
    m_pTeilung->SetModus(1);
    const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(1.0, m_pTeilung, TRUE));
    auto* pPunkt = new CTeilungsPunkt(pPosition);
    EXPECT_EQ(pPosition->GetTeilungsPunkt(), pPunkt);
    EXPECT_EQ(pPunkt->GetPosition(), pPosition);
    EXPECT_EQ(pPunkt->GetTeilung(), m_pTeilung);
    EXPECT_EQ(pPunkt->GetTyp(), CTeilungsPunkt::kRestBeidseits) << "taken from the division";
    EXPECT_DOUBLE_EQ(pPunkt->GetAbstand(), 0.7);
    EXPECT_EQ(pPunkt->GetSperre(), 1);
    EXPECT_TRUE(pPunkt->IsInDataBase());

    // Choosing the half bay also takes the member away from the point.
    pPunkt->SetTyp(CTeilungsPunkt::kHalbesFeld);
    EXPECT_FALSE(pPunkt->IstMitHolz());
    EXPECT_EQ(pPosition->GetLage(), CTeilungsPunkt::kHalbesFeld) << "the type goes into the layer mask";
    EXPECT_FALSE(pPosition->IstBerechenbar()) << "a point without a member is not computed";
    pPunkt->SetMitHolz(1);
    EXPECT_EQ(pPunkt->GetTyp(), CTeilungsPunkt::kGleich) << "a member ends the field boundary";
    EXPECT_TRUE(pPosition->IstBerechenbar());
    // Taking the member away again does not bring the half bay back: the type stays kGleich. Type
    // and flag are thus separate, and the order in which they are set matters.
    pPunkt->SetMitHolz(0);
    EXPECT_EQ(pPunkt->GetTyp(), CTeilungsPunkt::kGleich);
    EXPECT_FALSE(pPunkt->IstMitHolz());

    const CPtr<CTeilungsPunkt> pBeobachter(pPunkt);
    // pPunkt must not be used after this call; the observer shows that the point no longer exists.
    pPosition->LoescheTeilungsPunkt();
    EXPECT_EQ(pBeobachter, nullptr) << "the point goes with its position's hold";
}

// A plain division has no carrier plane to draw on. Building the graphics must cope with that and
// leave the point without a body, and BuildGOArray then reports that there is nothing to draw.
TEST_F(TeilungsPunktTest, MarkerOnTheCarrierPlane)
{
    const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(1.0, m_pTeilung, TRUE));
    auto* pPunkt = new CTeilungsPunkt(pPosition);
    pPosition->ErzeugeGrafik();
    EXPECT_EQ(pPunkt->GetKoerper(), nullptr) << "no carrier plane, no marker";
    EXPECT_FALSE(pPunkt->BuildGOArray(nullptr, nullptr));
}

// A point of type 3, distance 0.8, field spacing 0.68, without member, lock 2; no position, no
// marker.
CRefPointer<CTeilungsPunkt> GespeicherterPunkt()
{
    // Made without a position, so SetTyp below has no layer mask to write into. The two spacings
    // differ, so that mixing them up in the stored form would show.
    CRefPointer<CTeilungsPunkt> pPunkt(new CTeilungsPunkt);
    pPunkt->SetAbstand(0.8);
    pPunkt->SetFeldAbstand(0.68);
    pPunkt->SetTyp(CTeilungsPunkt::kAbErstemFeld);
    // Comes after the type, since setting the type can change the member flag.
    pPunkt->SetMitHolz(0);
    return pPunkt;
}

TEST_F(TeilungsPunktTest, StoredFormVersion1)
{
    const CRefPointer<CTeilungsPunkt> pGelesen =
        WieGolden<CTeilungsPunkt>(*GespeicherterPunkt(), "TeilungsPunkt-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetAbstand(), 0.8);
    EXPECT_DOUBLE_EQ(pGelesen->GetFeldAbstand(), 0.68);
    EXPECT_EQ(pGelesen->GetTyp(), CTeilungsPunkt::kAbErstemFeld);
    EXPECT_FALSE(pGelesen->IstMitHolz());
    EXPECT_EQ(pGelesen->GetPosition(), nullptr);

    // Version 1 is the one accepted, so its two neighbours must be refused, before any field is
    // read from the empty body.
    for (WORD wVersion : {0, 2})
        EXPECT_EQ(
            Ursache<CTeilungsPunkt>(AlteFassung<CTeilungsPunkt, CDialogTarget>(wVersion, [](CArchive&) {})),
            CArchiveException::badSchema)
            << wVersion;
}

// Point and position refer to each other. After loading, the point must lead back to the same
// position object that was read, not to a second copy of it.
TEST_F(TeilungsPunktTest, PointAndPositionAreStoredTogether)
{
    const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(2.25, nullptr, FALSE));
    auto* pPunkt = new CTeilungsPunkt(pPosition);
    pPunkt->SetAbstand(0.5);
    const CRefPointer<CTeilungsPosition> pGelesen =
        archiv_test::Load<CTeilungsPosition>(archiv_test::Store(pPosition));
    ASSERT_NE(pGelesen, nullptr);
    ASSERT_NE(pGelesen->GetTeilungsPunkt(), nullptr);
    EXPECT_EQ(pGelesen->GetTeilungsPunkt()->GetPosition(), pGelesen);
    // The point gets this value from its position, so it also shows that the link works.
    EXPECT_DOUBLE_EQ(pGelesen->GetTeilungsPunkt()->GetPositionsWert(), 2.25);
    EXPECT_DOUBLE_EQ(pGelesen->GetTeilungsPunkt()->GetAbstand(), 0.5);
}
} // namespace
} // namespace teilungs_punkt_test

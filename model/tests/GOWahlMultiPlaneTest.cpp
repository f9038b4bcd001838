// The member outlines that member-picking tools offer: the box of the whole member or of one end,
// the same end offered once, and only the lengthwise rungs picked.
#include "model/members/GOWahlMultiPlane.h"
#include "core/ProgramExceptions.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "model/openings/Stoerung.h"
#include "model/tests/KollisionsTestHilfen.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The test area's sheet: a pixel is a tenth of a millimetre of the sheet.
class CPixelBlatt : public CZeichenBlatt
{
public:
    CZeichenBereich* GetHauptBereich() const override { return nullptr; }
    double GetBlattBreite() const override { return 0.297; }
    double GetBlattHoehe() const override { return 0.21; }
    void GetSichtbarerBereich(CPunkt2D&, CPunkt2D&) const override {}
    double GetBeschriftungsBreite() const override { return 0.0; }
    int GetPixelLaenge(double dLaenge) const override { return static_cast<int>(dLaenge * 10000.0); }
};

class CBereichMitBlatt : public CTestArbeitsBereich
{
public:
    CZeichenBlatt* GetBlatt() const override { return const_cast<CPixelBlatt*>(&m_blatt); }
    CPixelBlatt m_blatt;
};

// A member 4 m long along x, 0.1 m wide and 0.2 m high, from (1, 2, 3).
CRefPointer<CHolz> Vierer()
{
    return Balken("Pfette", Box{1.0, 2.0, 3.0, 5.0, 2.1, 3.2});
}

void ErwarteX(const CRefObjectArray<CObjPunkt>& punkte, double x)
{
    ASSERT_EQ(punkte.GetSize(), 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(punkte.GetAt(i)->x, x, 1e-9) << i;
}
} // namespace

TEST(GOWahlMultiPlane, PartsGiveTheBoxOfTheWholeMemberOrAQuarterAtAnEnd)
{
    const CRefPointer<CHolz> holz = Vierer();
    // A locked member has no body for its callers; the machining-information pick sees it all the
    // same and leaves it locked.
    const struct
    {
        int nTeil;
        double xNah, xFern;
        bool bGesperrt;
    } faelle[] = {{CGOWahlMultiPlane::kGanzesHolz, 1.0, 5.0, false},
                  {CGOWahlMultiPlane::kAnfang, 1.0, 2.0, false},
                  {CGOWahlMultiPlane::kEnde, 4.0, 5.0, false},
                  {CGOWahlMultiPlane::kAnfangInfo, 1.0, 2.0, true}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nTeil);
        if (fall.bGesperrt)
            holz->SetStatusBit(CGraphObjDaten::GO_GESPERRT);
        const CRefPointer<CGOWahlMultiPlane> umriss(new CGOWahlMultiPlane(holz, fall.nTeil));
        ErwarteX(umriss->GetNah(), fall.xNah);
        ErwarteX(umriss->GetFern(), fall.xFern);
        // The near loop runs P0, up the height, across the width, back down.
        const CObjPunkt& p2 = *umriss->GetNah().GetAt(2);
        const CObjPunkt& p3 = *umriss->GetNah().GetAt(3);
        EXPECT_NEAR(p2.y, 2.0, 1e-9);
        EXPECT_NEAR(p2.z, 3.2, 1e-9);
        EXPECT_NEAR(p3.y, 2.1, 1e-9);
        EXPECT_NEAR(p3.z, 3.2, 1e-9);
        EXPECT_EQ((holz->GetStatus() & CGraphObjDaten::GO_GESPERRT) != 0, fall.bGesperrt);
    }
}

TEST(GOWahlMultiPlane, TheSameMemberEndIsOneObject)
{
    const CRefPointer<CHolz> holz = Vierer();
    const CRefPointer<CHolz> anderes = Vierer();
    const CRefPointer<CGOWahlMultiPlane> anfang(new CGOWahlMultiPlane(holz, CGOWahlMultiPlane::kAnfang));
    const CRefPointer<CGOWahlMultiPlane> nochmal(new CGOWahlMultiPlane(holz, CGOWahlMultiPlane::kAnfang));
    const CRefPointer<CGOWahlMultiPlane> ende(new CGOWahlMultiPlane(holz, CGOWahlMultiPlane::kEnde));
    const CRefPointer<CGOWahlMultiPlane> fremd(new CGOWahlMultiPlane(anderes, CGOWahlMultiPlane::kAnfang));
    EXPECT_TRUE(anfang->IsSameObject(nochmal));
    EXPECT_TRUE(anfang->IsSameObject(anfang));
    EXPECT_FALSE(anfang->IsSameObject(ende));
    EXPECT_FALSE(anfang->IsSameObject(fremd));
    EXPECT_FALSE(anfang->IsSameObject(holz));
}

// A member without a body keeps an empty outline, which draws nothing and picks nothing.
TEST(GOWahlMultiPlane, AMemberWithoutBodyGivesAnEmptyOutline)
{
    const CRefPointer<CHolz> holz(new CHolz);
    const CRefPointer<CGOWahlMultiPlane> umriss(new CGOWahlMultiPlane(holz, CGOWahlMultiPlane::kAnfang));
    EXPECT_EQ(umriss->GetNah().GetSize(), 0);
    CBereichMitBlatt bereich;
    double dAbstand = -1.0;
    const CPunkt2D klick(0.0, 0.0);
    EXPECT_FALSE(umriss->GetAbstand(&bereich, &klick, &dAbstand));
    EXPECT_TRUE(umriss->Paint(&bereich, nullptr, FALSE));
    EXPECT_TRUE(bereich.m_Linien.empty());
}

// Seen from the top at 1:100, the rungs of the whole member run on the sheet from x = 0.01 to 0.05
// at y = 0.02 and 0.021.
TEST(GOWahlMultiPlane, OnlyTheLengthwiseRungsArePicked)
{
    const CRefPointer<CGOWahlMultiPlane> umriss(
        new CGOWahlMultiPlane(Vierer(), CGOWahlMultiPlane::kGanzesHolz));
    CBereichMitBlatt bereich;
    const struct
    {
        CPunkt2D klick;
        BOOL bTreffer;
        double dAbstand;
    } faelle[] = {
        {{0.03, 0.0199}, TRUE, 0.0001},   // a pixel beside a rung
        {{0.03, 0.0179}, FALSE, 0.0021},  // 21 pixels beside it
        {{0.00999, 0.0205}, FALSE, -1.0}, // on the short edge of the near loop
    };
    for (const auto& fall : faelle)
    {
        double dAbstand = -1.0;
        EXPECT_EQ(umriss->GetAbstand(&bereich, &fall.klick, &dAbstand), fall.bTreffer) << fall.klick.x;
        EXPECT_NEAR(dAbstand, fall.dAbstand, 1e-9) << fall.klick.x;
    }
}

TEST(GOWahlMultiPlane, PaintsRungsAndBothLoops)
{
    const CRefPointer<CGOWahlMultiPlane> umriss(new CGOWahlMultiPlane(Vierer(), CGOWahlMultiPlane::kEnde));
    CBereichMitBlatt bereich;
    EXPECT_TRUE(umriss->Paint(&bereich, nullptr, FALSE));
    ASSERT_EQ(bereich.m_Linien.size(), 12u);
    int nSprossen = 0;
    for (const auto& linie : bereich.m_Linien)
        if (std::abs(linie.b.x - linie.a.x) > 0.5)
            ++nSprossen;
    EXPECT_EQ(nSprossen, 4);
}

namespace
{
// A trimmer whose opening is the square from (0, 0) to (1, 1), without a carrier plane.
class CQuadratWechsel : public CAuswechslung
{
public:
    CQuadratWechsel() { GetStoerung()->SetMasse(CPunkt(0, 0, 0), 1.0, 1.0, 1, nullptr); }
};
} // namespace

TEST(GOWahlMultiPlane, ATrimmerShowsTheDiagonalsOfItsOpening)
{
    const CRefPointer<CQuadratWechsel> wechsel(new CQuadratWechsel);
    const CRefPointer<CGOWahlMultiPlane> umriss(new CGOWahlMultiPlane(wechsel));
    ASSERT_EQ(umriss->GetNah().GetSize(), 4);
    for (int i = 1; i <= 4; ++i)
    {
        const CObjPunkt& nah = *umriss->GetNah().GetAt(i);
        const CObjPunkt& fern = *umriss->GetFern().GetAt(i);
        EXPECT_NEAR(nah.Abstand(fern), std::sqrt(2.0), 1e-12) << "corner " << i << " to the opposite one";
    }
    const CRefPointer<CGOWahlMultiPlane> nochmal(new CGOWahlMultiPlane(wechsel));
    const CRefPointer<CGOWahlMultiPlane> anderer(new CGOWahlMultiPlane(new CQuadratWechsel));
    EXPECT_TRUE(umriss->IsSameObject(nochmal));
    EXPECT_FALSE(umriss->IsSameObject(anderer));
    const CRefPointer<CGOWahlMultiPlane> holz(
        new CGOWahlMultiPlane(Vierer(), CGOWahlMultiPlane::kGanzesHolz));
    EXPECT_FALSE(umriss->IsSameObject(holz));

    // An opening without a hole shows nothing.
    const CRefPointer<CAuswechslung> leer(new CAuswechslung);
    EXPECT_EQ(CRefPointer<CGOWahlMultiPlane>(new CGOWahlMultiPlane(leer))->GetNah().GetSize(), 0);
    EXPECT_TRUE(
        Throws<CNullPointerException>([] { CGOWahlMultiPlane(static_cast<CAuswechslung*>(nullptr)); }));
}

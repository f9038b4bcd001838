// A division around the openings in its plane: the rectangle in its frame that encloses points, the
// rectangle between two corners, the positions against the sides of a roof opening by its side
// code, widths and corners, and the side studs of a wall opening with the members of the studs
// they replace.
#include "model/computation/Teilung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Stoerung.h"
#include "model/positions/Pfosten.h"
#include "model/tests/OeffnungTestHilfen.h"
#include "model/tests/TeilungTestHilfen.h"

#include "core/ProgramExceptions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace teilung_oeffnungen_test
{
namespace
{
// An opening in a carrier plane with a rectangular hole, a side clearance at its first side.
class FOeffnung : public CAuswechslung
{
public:
    FOeffnung(CTraegerFlaeche* pFlaeche, const CPunkt& p, double w, double h, int nHoehenModus = 1)
        : CAuswechslung(pFlaeche, FALSE)
    {
        SetzeLoch(*this, p, w, h, nHoehenModus);
        // Bound to its plane: dropped plumb, one over a level plane would lie in the roof too.
        SetEigeneFlaeche(TRUE);
        SetSeitenholzWahl(kBeideSeiten);
        AddToDataBase(FALSE);
    }
    // A clearance at the first side, which widens the opening there.
    void SetErstenSeitenabstand(double dAbstand) { SetzeGesetzt(m_SeitenAbstandLinks, dAbstand); }
    // A side stud of its own width and thickness at the first side.
    void SetErstesSeitenholz(double dBreite)
    {
        if (dBreite <= 0.0)
            return;
        SetzeGesetzt(m_SeitenholzBreiteLinks, dBreite);
        SetzeGesetzt(m_SeitenholzStaerkeLinks, 0.3);
        m_SeitenholzBreiteLinks.m_Status = m_SeitenholzStaerkeLinks.m_Status = CBasisWert::kEntered;
    }
};

struct FStielTeilung : CTeilung
{
    BOOL IsPfostenTeilung() const override { return TRUE; }
};

class TeilungOeffnungenTest : public TeilungsKoerperTest
{
protected:
    void SetUp() override
    {
        TeilungsKoerperTest::SetUp();
        m_pTeilung = Teilung(new CTeilung(TRUE), m_pDach);
    }

    CTeilung* Teilung(CTeilung* pTeilung, CTraegerFlaeche* pFlaeche)
    {
        pTeilung->SetMuster(MusterDerBreite(0.1));
        pTeilung->SetTraegerFlaeche(pFlaeche);
        pTeilung->SetUrsprung(CPunkt(0, 0, 0));
        pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        return pTeilung;
    }

    std::vector<double> Werte() const { return PositionsWerte(m_pTeilung->GetPositionen()); }

    // A roof plane rising with y, z = y, over [0, 6] × [0, 4]; the frame across its axis runs up it.
    CRefPointer<CTraegerFlaeche> m_pDach{
        TraegerRechteck(0, 6, 0, 4, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 1, 1))};
    CRefPointer<CTeilung> m_pTeilung;
};

TEST_F(TeilungOeffnungenTest, EnclosingRectangleInTheFrameOfTheAxisAndUpThePlane)
{
    CPunkt ecke1;
    CPunkt ecke2;
    EXPECT_FALSE(m_pTeilung->GetUmgebungsRechteck({}, ecke1, ecke2));
    ASSERT_TRUE(m_pTeilung->GetUmgebungsRechteck({{1, 0.5, 0.5}, {2, 1.5, 1.5}, {1.5, 2, 2}, {1.2, 1, 1}},
                                                 ecke1, ecke2));
    EXPECT_TRUE(PunktNahe(ecke1, CPunkt(1, 0.5, 0.5)));
    EXPECT_TRUE(PunktNahe(ecke2, CPunkt(2, 2, 2)));

    CRefPointer<CTraegerFlaeche> pRechteck(new CTraegerFlaeche);
    m_pTeilung->BildeRechteck(*pRechteck, CPunkt(1, 0.5, 0.5), CPunkt(3, 1.5, 1.5));
    EXPECT_NEAR(pRechteck->BerechneInhalt(), 2.0 * std::sqrt(2.0), 1e-9);
    EXPECT_GT(pRechteck->GetNormale()->Skalarprodukt(*m_pDach->GetNormale()), 0.99) << "facing as the plane";

    // On a wall whose normal crossed with the axis points down, the stud division's frame points up.
    CRefPointer<CTraegerFlaeche> pWand =
        TraegerRechteck(0, 6, 0, 3, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 0, -1));
    const std::vector<CPunkt> punkte = {{1, 0, -1}, {2, 0, -2}};
    const CRefPointer<CTeilung> pSchlicht(Teilung(new CTeilung(FALSE), pWand));
    ASSERT_TRUE(pSchlicht->GetUmgebungsRechteck(punkte, ecke1, ecke2));
    EXPECT_TRUE(PunktNahe(ecke1, CPunkt(1, 0, -1))) << "the frame follows the plane down";
    const CRefPointer<CTeilung> pStiele(Teilung(new FStielTeilung, pWand));
    ASSERT_TRUE(pStiele->GetUmgebungsRechteck(punkte, ecke1, ecke2));
    EXPECT_TRUE(PunktNahe(ecke1, CPunkt(1, 0, -2)));
    EXPECT_TRUE(PunktNahe(ecke2, CPunkt(2, 0, -1)));

    const CRefPointer<CTeilung> pOhne(new CTeilung(FALSE));
    EXPECT_TRUE(Throws<CNullPointerException>([&] { pOhne->GetUmgebungsRechteck(punkte, ecke1, ecke2); }));
}

TEST_F(TeilungOeffnungenTest, RoofOpeningsGetAMemberAgainstEachSideTheyAskFor)
{
    struct Fall
    {
        const char* pszWas;
        int nSeiten;
        double dErsteBreite;
        double dSeitenabstand;
        std::vector<double> werte;
    };
    const Fall faelle[] = {
        {"both sides", CAuswechslung::kBeideSeiten, 0.0, 0.0, {1.95, 3.05}},
        {"the first only", CAuswechslung::kNurLinks, 0.0, 0.0, {1.95}},
        {"the second only", CAuswechslung::kNurRechts, 0.0, 0.0, {3.05}},
        {"a member of its own width at the first", CAuswechslung::kBeideSeiten, 0.2, 0.0, {1.9, 3.05}},
        {"a clearance at the first side", CAuswechslung::kBeideSeiten, 0.0, 0.5, {1.45, 3.05}},
    };
    for (const Fall& fall : faelle)
    {
        m_pTeilung->GetPositionen().LoescheAlle();
        const CRefPointer<FOeffnung> pOeffnung(new FOeffnung(m_pDach, {2, 1, 1}, 1, 1));
        pOeffnung->SetSeitenholzWahl(fall.nSeiten);
        pOeffnung->SetErstesSeitenholz(fall.dErsteBreite);
        pOeffnung->SetErstenSeitenabstand(fall.dSeitenabstand);
        // One in another plane is no business of the division.
        const CRefPointer<FOeffnung> pAndere(new FOeffnung(TraegerRechteck(0, 6), {4, 1, 0}, 1, 1));
        m_pTeilung->BearbeiteOeffnungen();
        ErwarteWerte(Werte(), fall.werte);
        for (POSITION pos = m_pTeilung->GetPositionen().GetHeadPosition(); pos;)
        {
            const CTeilungsPunkt* pPunkt = m_pTeilung->GetPositionen().GetNext(pos)->GetTeilungsPunkt();
            ASSERT_NE(pPunkt, nullptr) << fall.pszWas;
            EXPECT_TRUE(pPunkt->IstMitHolz()) << fall.pszWas;
        }
        pOeffnung->RemoveFromDataBase();
        pAndere->RemoveFromDataBase();
    }
}

TEST_F(TeilungOeffnungenTest, WallOpeningsGetSideStudsThatTakeOverTheMembersOfTheStudsBefore)
{
    CRefPointer<CTraegerFlaeche> pWand =
        TraegerRechteck(0, 6, 0, 3, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1));
    pWand->SetArt(0, CTraegerFlaeche::kArtWand);
    m_pTeilung = Teilung(new FStielTeilung, pWand);
    m_pTeilung->AddToDataBase(FALSE);
    const CRefPointer<FOeffnung> pFenster(new FOeffnung(pWand, {2, 0, 1}, 1, 1, 0));
    pFenster->SetErstesSeitenholz(0.2);
    // The side-stud parameter that inserts the side studs with a division point.
    pFenster->m_SeitenholzParameter = Int(1);
    // An opening whose own plane is no wall is left to the roof openings.
    CRefPointer<CTraegerFlaeche> pDachartig =
        TraegerRechteck(0, 6, 0, 3, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1));
    const CRefPointer<FOeffnung> pKeinFenster(new FOeffnung(pDachartig, {4, 0, 1}, 1, 1, 0));

    m_pTeilung->BearbeiteWandOeffnungen();
    ErwarteWerte(Werte(), {1.9, 3.05});
    CTeilungsPosition* pLinks = pFenster->GetSeitenPosition(TRUE);
    CTeilungsPosition* pRechts = pFenster->GetSeitenPosition(FALSE);
    ASSERT_TRUE(pLinks && pRechts);
    const auto* pStiel = dynamic_cast<const CPfosten*>(pLinks->GetMuster());
    ASSERT_NE(pStiel, nullptr) << "a stud pattern of the side's measures";
    EXPECT_DOUBLE_EQ(pStiel->GetBreiteMass(), 0.2);
    EXPECT_DOUBLE_EQ(pStiel->GetStaerkeMass(), 0.3);
    EXPECT_DOUBLE_EQ(pRechts->GetBreite(), 0.1);
    for (CTeilungsPosition* pSeite : {pLinks, pRechts})
    {
        EXPECT_EQ(pSeite->GetRang(), CTeilungsPosition::kRangWechsel) << "the opening refers to it";
        EXPECT_FALSE(pSeite->IstRegulaer()) << "it passes no pattern on";
        EXPECT_NE(pSeite->GetTeilungsPunkt(), nullptr) << "the placement code asks for a point";
    }

    // Again, the first side's stud carrying a member: the new stud takes it, the old one goes. The
    // member is kept alive as the distributions keep theirs.
    const CRefPointer<CHolz> pHolz(new CHolz(pLinks, TRUE));
    pLinks->AddHolz(pHolz);
    const CPtr<CTeilungsPosition> pAlt(pLinks);
    pFenster->SetSeitenholzWahl(CAuswechslung::kNurLinks);
    pFenster->m_SeitenholzBreiteLinks = Double();
    pFenster->m_SeitenholzStaerkeLinks = Double();
    m_pTeilung->BearbeiteWandOeffnungen();
    EXPECT_EQ(pAlt, nullptr) << "deleted";
    CTeilungsPosition* pNeu = pFenster->GetSeitenPosition(TRUE);
    ASSERT_NE(pNeu, nullptr);
    EXPECT_NEAR(pNeu->GetPosition(), 1.95, 1e-9);
    ErwarteWerte(Werte(), {1.95, 3.05});
    ASSERT_EQ(pNeu->GetHolzAnzahl(), 1);
    EXPECT_EQ(pNeu->GetHolzNr(1), pHolz);
    EXPECT_EQ(pHolz->GetPosition(), pNeu);
    EXPECT_EQ(pFenster->GetSeitenPosition(FALSE), nullptr) << "no stud wanted at the second side";
    EXPECT_EQ(pKeinFenster->GetSeitenPosition(TRUE), nullptr);
    pFenster->RemoveFromDataBase();
    pKeinFenster->RemoveFromDataBase();
}
} // namespace
} // namespace teilung_oeffnungen_test

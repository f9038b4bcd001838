// What a division position finds and takes over from others: the cleat position of its rafter and
// the cleats that follow it, the purlin support on its wall, its own collar-tie pattern, and the
// point where its member meets a following plane.
#include "model/computation/FolgeflaechenDienste.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/TeilungsKoerperDienste.h"
#include "model/groundplan/Wand.h"
#include "model/positions/Zange.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/PfettenAuflagerTestHilfen.h"
#include "model/tests/TraegerDach.h"
#include "model/tests/TraegerKoerperTest.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

namespace teilungs_position_bezug_test
{
namespace
{
// A division on a plane of the test's choice.
class FTeilungAuf : public CTeilung
{
public:
    explicit FTeilungAuf(CTraegerFlaeche* pFlaeche) : CTeilung(TRUE), m_pFlaeche(pFlaeche) {}
    CTraegerFlaeche* GetEigeneTraegerFlaeche() const override { return m_pFlaeche; }
    CPtr<CTraegerFlaeche> m_pFlaeche;
};

class FKnaggenTeilungAuf : public CKnaggenTeilung
{
public:
    explicit FKnaggenTeilungAuf(CTraegerFlaeche* pFlaeche) : m_pFlaeche(pFlaeche) { AddToDataBase(FALSE); }
    CTraegerFlaeche* GetEigeneTraegerFlaeche() const override { return m_pFlaeche; }
    CPtr<CTraegerFlaeche> m_pFlaeche;
};

// Gives every cleat a body and counts them.
class FKnaggenKoerper : public CTeilungsKoerperDienste
{
public:
    CHolzMultiPlane* ErzeugeKnaggenKoerper(CTeilungsPosition&, CTraegerFlaeche&) override
    {
        ++m_nKoerper;
        return new CHolzMultiPlane;
    }
    int m_nKoerper = 0;
};

class TeilungsPositionBezugTest : public TraegerKoerperTest
{
protected:
    CTeilungsPosition* Position(CTeilung& teilung, double dWert, CHolzMuster* pMuster = nullptr)
    {
        const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(dWert, &teilung, TRUE));
        if (pMuster)
            pPosition->SetMuster(pMuster);
        teilung.SortiereEin(pPosition);
        return pPosition;
    }
    // A new member of the position, which owns it.
    CHolz* MitHolz(CTeilungsPosition& position)
    {
        CHolz* pHolz = new CHolz(&position, TRUE);
        position.AddHolz(pHolz);
        return pHolz;
    }
};

TEST_F(TeilungsPositionBezugTest, RankAndCollarTiePattern)
{
    const CRefPointer<CTeilung> pTeilung(new CTeilung(TRUE));
    CTeilungsPosition* pPosition = Position(*pTeilung, 1.0);
    pPosition->SetGespeichertenRang(500);
    EXPECT_FALSE(pPosition->IstRang500MitPunkt()) << "no point";
    new CTeilungsPunkt(pPosition);
    EXPECT_TRUE(pPosition->IstRang500MitPunkt());
    pPosition->SetGespeichertenRang(400);
    EXPECT_FALSE(pPosition->IstRang500MitPunkt());

    const CRefPointer<CHolzMuster> pPlain(new CHolzMuster);
    pPosition->SetMuster(pPlain);
    pPosition->ErzeugeZangenMuster();
    EXPECT_EQ(pPosition->GetMuster(), pPlain) << "only a collar-tie pattern is copied";

    const CRefPointer<CZange> pZange(new CZange);
    pZange->SetBreite(0.08);
    pZange->SetStaerke(0.2);
    pPosition->SetMuster(pZange);
    pPosition->ErzeugeZangenMuster();
    const auto* pKopie = dynamic_cast<const CZange*>(pPosition->GetMuster());
    ASSERT_NE(pKopie, nullptr);
    EXPECT_NE(pKopie, pZange);
    EXPECT_TRUE(pKopie->IsInDataBase());
    EXPECT_DOUBLE_EQ(pKopie->GetBreiteMass(), 0.08);
    EXPECT_DOUBLE_EQ(pKopie->GetStaerkeMass(), 0.2);
    EXPECT_NE(pKopie->GetDimension(), pZange->GetDimension()) << "a cross-section of its own";
}

TEST_F(TeilungsPositionBezugTest, NeighbourPositionAcrossTheRidge)
{
    // A south plane rising to the ridge at y = 4, z = 3 and the north plane falling from it.
    const CPunkt s0(0, 0, 0), s1(10, 0, 0), f1(10, 4, 3), f0(0, 4, 3), n1(10, 8, 0), n0(0, 8, 0);
    FDach dach;
    CTraegerFlaeche* pSued = dach.Flaeche(CTraegerFlaeche::kArtDach, {s0, s1, f1, f0});
    CTraegerFlaeche* pNord = dach.Flaeche(CTraegerFlaeche::kArtDach, {f0, f1, n1, n0});
    FDach::Kante(*pSued, f0, f1)->SetArt(CTraegerKante::kNachbar);
    const CRefPointer<CTeilung> pSuedTeilung(new FTeilungAuf(pSued));
    const CRefPointer<CTeilung> pNordTeilung(new FTeilungAuf(pNord));
    for (CTeilung* pTeilung : {pSuedTeilung.operator->(), pNordTeilung.operator->()})
        pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
    CTeilungsPosition* pDrueben = Position(*pNordTeilung, 5.0);
    CTeilungsPosition* pHier = Position(*pSuedTeilung, 5.0);
    const auto setzeBezug = [pHier](const CPunkt& bezug)
    {
        std::array<CPunkt, 4> rahmen = pHier->GetRahmen();
        rahmen[3] = bezug;
        pHier->SetRahmen(rahmen);
    };
    setzeBezug(CPunkt(5, 4, 3));
    EXPECT_EQ(pHier->FindeNachbarPosition(), pDrueben);
    EXPECT_EQ(pDrueben->FindeNachbarPosition(), nullptr) << "the north plane's edge is not marked";
    setzeBezug(CPunkt(7, 4, 3));
    EXPECT_EQ(pHier->FindeNachbarPosition(), nullptr) << "nothing there across the ridge";
    const CRefPointer<CTeilungsPosition> pOhne(new CTeilungsPosition);
    EXPECT_EQ(pOhne->FindeNachbarPosition(), nullptr);
}

TEST_F(TeilungsPositionBezugTest, PurlinSupportOnTheWallThatRefersToThePosition)
{
    const CRefPointer<CTeilung> pTeilung(new CTeilung(TRUE));
    CTeilungsPosition* pPosition = Position(*pTeilung, 1.0);
    const CRefPointer<CWand> pWand(new CWand);
    const CRefPointer<CWand> pAndere(new CWand);
    const CRefPointer<CPfettenAuflager> pFremd = AuflagerAn(pAndere);
    pFremd->m_Pfosten.Add(pPosition);
    const CRefPointer<CPfettenAuflager> pOhne = AuflagerAn(pWand);
    EXPECT_EQ(pPosition->FindePfettenAuflager(), nullptr) << "no wall";

    pPosition->SetWand(pWand);
    EXPECT_FALSE(pPosition->HatPfettenAuflager()) << "the support on another wall does not count";
    const CRefPointer<CPfettenAuflager> pAuflager = AuflagerAn(pWand);
    pAuflager->m_pRandpfosten2 = pPosition;
    EXPECT_EQ(pPosition->FindePfettenAuflager(), pAuflager);
}

// A rafter plane on a wall with its rafter division, and a cleat division filed in the carrier body
// whose rafter plane is given.
class KnaggenTest : public TeilungsPositionBezugTest
{
protected:
    void SetUp() override
    {
        TeilungsPositionBezugTest::SetUp();
        m_pSparrenFlaeche = new FTraegerFlaeche(CTraegerFlaeche::kArtDach, 1, m_pSeite);
        m_pSparrenTeilung = new FTeilungAuf(m_pSparrenFlaeche);
        m_pSparren = Position(*m_pSparrenTeilung, 1.0, m_pSparrenMuster);
        m_pKnaggenFlaeche = Ablegen(m_pKnaggenQuelle, CTraegerFlaeche::kArtKnaggen);
        m_pKnaggen = new FKnaggenTeilungAuf(m_pKnaggenFlaeche);
        m_pKnaggen->SetBezugsTraegerFlaeche(m_pSparrenFlaeche);
        m_pKnagge = Position(*m_pKnaggen, 0.0);
        m_pKnagge->SetBezugsPosition(m_pSparren);
        Position(*m_pKnaggen, 3.0)->SetBezugsPosition(nullptr);
    }

    CRefPointer<CWand> m_pSeite{new CWand};
    CRefPointer<CKennungsObject> m_pKnaggenQuelle{new CKennungsObject};
    CRefPointer<CHolzMuster> m_pSparrenMuster{new FMuster(IDS_KIND_RAFTER)};
    CRefPointer<CTraegerFlaeche> m_pSparrenFlaeche;
    CRefPointer<CTeilung> m_pSparrenTeilung;
    CTeilungsPosition* m_pSparren = nullptr;
    CTraegerFlaeche* m_pKnaggenFlaeche = nullptr;
    CRefPointer<FKnaggenTeilungAuf> m_pKnaggen;
    CTeilungsPosition* m_pKnagge = nullptr;
};

TEST_F(KnaggenTest, CleatPositionOfTheRafterOnTheSameHouseSide)
{
    EXPECT_EQ(m_pSparren->FindeKnaggenPosition(*m_pKnaggen), m_pKnagge);

    m_pSparrenMuster = new FMuster(IDS_KIND_RAFTER + 1);
    m_pSparren->SetMuster(m_pSparrenMuster);
    EXPECT_EQ(m_pSparren->FindeKnaggenPosition(*m_pKnaggen), nullptr) << "only rafters have cleats";
    m_pSparren->SetMuster(new FMuster(IDS_KIND_RAFTER));

    // The cleats' rafter plane lies on another house side.
    const CRefPointer<CWand> pAndereSeite(new CWand);
    const CRefPointer<CTraegerFlaeche> pAndere(
        new FTraegerFlaeche(CTraegerFlaeche::kArtDach, 2, pAndereSeite));
    const CRefPointer<CTeilung> pAndereTeilung(new FTeilungAuf(pAndere));
    m_pKnaggen->SetBezugsTraegerFlaeche(pAndere);
    EXPECT_EQ(m_pSparren->FindeKnaggenPosition(*m_pKnaggen), nullptr);
}

TEST_F(KnaggenTest, CleatsFollowTheirRafter)
{
    FKnaggenKoerper dienste;
    const CScopedInstall<CTeilungsKoerperDienste> installiert(&dienste);
    MitHolz(*m_pKnagge);
    m_pSparren->SetPosition(2.5);
    m_pSparren->NachAktualisierung();
    EXPECT_DOUBLE_EQ(m_pKnagge->GetPosition(), 2.5);
    EXPECT_EQ(dienste.m_nKoerper, 1) << "one carrier plane of the cleat division";
    EXPECT_NE(m_pKnagge->GetHolzNr(1)->GetKoerper(), nullptr);

    // Only a plain rafter division's positions lead cleats.
    m_pKnagge->NachAktualisierung();
    EXPECT_EQ(dienste.m_nKoerper, 1);

    // The update of the rafter's own member leads them too.
    CHolz* pSparrenHolz = MitHolz(*m_pSparren);
    const CBerechnungEingeschaltet eingeschaltet;
    // The computation, made on its first use, brings its own carrier body: the fixture's goes over it.
    const CScopedInstall<const CTraegerUmgebung> umgebung(&m_Umgebung);
    m_pSparren->SetPosition(4.0);
    pSparrenHolz->Aktualisieren(0);
    EXPECT_DOUBLE_EQ(m_pKnagge->GetPosition(), 4.0);
    EXPECT_EQ(dienste.m_nKoerper, 2);
}

// Face n of the cleat division gives the cleat position's member n its body; a face past the last
// member gives none, rather than a body to a member that has its own already.
TEST_F(KnaggenTest, FacesPastTheLastMemberGiveNoBody)
{
    FKnaggenKoerper dienste;
    const CScopedInstall<CTeilungsKoerperDienste> installiert(&dienste);
    CHolz* pHolz = MitHolz(*m_pKnagge);
    CTraegerArray flaechen;
    for (const double x0 : {0.0, 1.0, 2.0})
        flaechen.Add(TraegerRechteck(x0, x0 + 0.5));
    EXPECT_TRUE(m_pKnagge->BerechneHoelzer(flaechen));
    EXPECT_EQ(dienste.m_nKoerper, 1) << "one member, one body";
    EXPECT_NE(pHolz->GetKoerper(), nullptr);
}

// A roof plane rising along +y at 30 degrees over the first side of a square ground plan, with the
// side's following plane as its identity, and a division along +x on it.
class FolgeflaechenTest : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        quadrat[1].NeueFolgeflaeche();
        m_pFolge = quadrat[1].GetFolgeflaeche(1);
        m_pFlaeche = TraegerRechteck(-1.0, 6.0, 0.0, 4.0, CPunkt(0, 0, 0), CPunkt(1, 0, 0),
                                     CPunkt(0, std::cos(kPi / 6), std::sin(kPi / 6)));
        m_pFlaeche->SetKennung(new CTraegerKennung(nullptr, m_pFolge));
        m_pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
        m_pTeilung = new FTeilungAuf(m_pFlaeche);
        m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
        m_pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        // B on the side's plane line, A above the roof plane.
        m_pFolge->GetPunkt(1).Set(0.0, 2.0, 1.0);
        m_pFolge->GetPunkt(3).Set(1.0, 2.0, 2.0);
    }
    void TearDown() override
    {
        m_pTeilung = nullptr;
        m_pFlaeche = nullptr;
        quadrat.Leeren();
        ProjektSpeicherTest::TearDown();
    }

    Quadrat quadrat;
    CDachflaechenDialogTyp* m_pFolge = nullptr;
    CRefPointer<CTraegerFlaeche> m_pFlaeche;
    CRefPointer<FTeilungAuf> m_pTeilung;
};

TEST_F(FolgeflaechenTest, PointAndLineOnTheFollowingPlane)
{
    const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(2.5, m_pTeilung, TRUE));
    const CRefPointer<CHolzMuster> pMuster(new CHolzMuster);
    pMuster->SetBreite(0.1);
    pPosition->SetMuster(pMuster);
    CPunkt p;
    ASSERT_TRUE(pPosition->GetFolgeflaechenPunkt(p));
    EXPECT_TRUE(p == CPunkt(1.0, 2.0, 2.0))
        << p.x << " " << p.y << " " << p.z << ": the side itself lies at no distance, at A's height";

    CPunkt anfang;
    CPunkt ende;
    ASSERT_TRUE(m_pTeilung->GetFolgeflaechenLinie(anfang, ende));
    EXPECT_TRUE(anfang == p);
    EXPECT_TRUE(ende == CPunkt(6.0, 2.0, 2.0)) << ende.x << " " << ende.y << " " << ende.z;

    pPosition->SetPositionsWert(7.0);
    EXPECT_FALSE(pPosition->GetFolgeflaechenPunkt(p)) << "the member is off the side";

    m_pFolge->SetArt(CDachflaechenDialogTyp::kHausseite);
    EXPECT_FALSE(m_pTeilung->GetFolgeflaechenLinie(anfang, ende)) << "no following plane";
    m_pFolge->SetArt(CDachflaechenDialogTyp::kFolgeflaeche);
    m_pFlaeche->SetArt(0, CTraegerFlaeche::kArtWand);
    EXPECT_FALSE(m_pTeilung->GetFolgeflaechenLinie(anfang, ende)) << "not a roof plane";
}
} // namespace
} // namespace teilungs_position_bezug_test

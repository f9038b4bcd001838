#include "model/computation/PfettenAuflager.h"

#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/HRBTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kWandDicke = 0.2;
constexpr double kBreite = 0.12;
constexpr double kHoehe = 0.2;

class PfettenAuflagerTest : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_pHausGrund = NeuerHausGrund(*m_pGeschoss, std::vector<std::pair<double, double>>(4, {4.0, kPi / 2}),
                                      kWandDicke);
        m_pWand = m_pHausGrund->GetHausseite(1);
        m_pKoerper->AddToDataBase(TRUE);
        m_a = m_pWand->GetBezugsA();
        m_d = m_pWand->GetBezugsB() - m_a;
        m_dLaenge = m_d.Betrag();
        m_d.Normiere();
        // The wall's plane on its load-bearing face, up to 2.5.
        ASSERT_TRUE(m_pKoerper->ZuordnenFlaeche(
            m_pWand, *TraegerRechteck(0, m_dLaenge, 0, 2.5, CPunkt(m_a.x, m_a.y, 0), m_d, CPunkt(0, 0, 1)),
            FALSE));
        CTraegerPtrArray flaechen;
        ASSERT_GT(m_pKoerper->GetAnzahlFlaechen(), 0);
        m_pFlaeche = m_pKoerper->GetFlaeche(m_pKoerper->GetAnzahlFlaechen());
        m_pFlaeche->SetArt(0, CTraegerFlaeche::kArtWand);
    }

    // A purlin of 12/20 at height 2 with its middle the distance off the wall's middle, its axis
    // turned by the angle in plan from square to the wall.
    CRefPointer<CHolz> Pfette(double dWinkel, double dLaenge = 2.0, double dAbstand = 0.0)
    {
        const CPunkt normale(-m_d.y, m_d.x, 0);
        const CPunkt x = std::cos(dWinkel) * normale + std::sin(dWinkel) * m_d;
        const CPunkt z(0, 0, 1);
        const CPunkt y = z.Kreuzprodukt(x);
        const CPunkt mitte = m_a + 0.5 * m_dLaenge * m_d + dAbstand * normale + CPunkt(0, 0, 2.0);
        CRefObjectArray<CObjPunkt> anfang;
        CRefObjectArray<CObjPunkt> ende;
        const CPunkt ecke = mitte - 0.5 * dLaenge * x - 0.5 * kBreite * y - 0.5 * kHoehe * z;
        for (const CPunkt& p : {ecke, ecke + kBreite * y, ecke + kBreite * y + kHoehe * z, ecke + kHoehe * z})
        {
            anfang.Add(new CObjPunkt(p));
            ende.Add(new CObjPunkt(p + dLaenge * x));
        }
        CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        EXPECT_TRUE(pKoerper->CreateAusPolygonen(anfang, ende));
        CRefPointer<CHolz> pHolz(new CHolz(IDS_KIND_PURLIN));
        pHolz->SetRichtungen(x, y, z);
        pHolz->SetKoerper(pKoerper);
        return pHolz;
    }

    // The coordinate along the wall.
    double Entlang(const CPunkt& p) const { return (p - m_a).Skalarprodukt(m_d); }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Version;
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
    CHausGrund* m_pHausGrund = nullptr;
    CWand* m_pWand = nullptr;
    CRefPointer<CTraegerMultiPlane> m_pKoerper{new CTraegerMultiPlane};
    CTraegerFlaeche* m_pFlaeche = nullptr;
    CPunkt m_a;
    CPunkt m_d;
    double m_dLaenge = 0.0;
};

TEST_F(PfettenAuflagerTest, APurlinNearlySquareToTheWallRestsOnItAndGivesItsZone)
{
    const struct
    {
        double dGrad;
        bool bKnoten;
    } faelle[] = {{0.0, true}, {0.5, true}, {-0.5, true}, {1.0, false}, {90.0, false}};
    for (const auto& fall : faelle)
    {
        const CRefPointer<CHolz> pPfette = Pfette(fall.dGrad * kPi / 180);
        CHolzMultiPlane koerper;
        EXPECT_EQ(CPfettenAuflager::BerechneAuflagerKoerper(koerper, *pPfette, *m_pWand) != FALSE,
                  fall.bKnoten)
            << fall.dGrad << "°";
        EXPECT_EQ(koerper.IsLeer() == FALSE, fall.bKnoten) << fall.dGrad << "°";
    }
    const CRefPointer<CHolz> pPfette = Pfette(0.0);
    const CRefPointer<CPfettenAuflager> pVorlage(new CPfettenAuflager);
    pVorlage->m_Ueberstand = Double(0.05);
    const CRefPointer<CPfettenWandKnoten> pKnoten(new CPfettenWandKnoten(pPfette, m_pWand, nullptr));
    const CRefPointer<CPfettenAuflager> pAuflager(new CPfettenAuflager(*pVorlage, *pKnoten, FALSE));
    ASSERT_TRUE(pAuflager->BerechneGeometrie());
    EXPECT_NEAR(Entlang(pAuflager->m_Anfang), 0.5 * m_dLaenge - kBreite / 2 - 0.05, 1e-9);
    EXPECT_NEAR(Entlang(pAuflager->m_Ende), 0.5 * m_dLaenge + kBreite / 2 + 0.05, 1e-9);
    EXPECT_NEAR(pAuflager->m_Anfang.z, 2.0 - kHoehe / 2, 1e-9) << "the zone's underside";
}

TEST_F(PfettenAuflagerTest, APurlinShortOfTheWallOrWithoutBodyGivesNoBearing)
{
    CHolzMultiPlane koerper;
    EXPECT_TRUE(CPfettenAuflager::BerechneAuflagerKoerper(koerper, *Pfette(0.0, 0.3), *m_pWand));
    // 0.3 long, its middle 0.5 off the wall's face: neither face of the load-bearing layer is reached.
    EXPECT_FALSE(CPfettenAuflager::BerechneAuflagerKoerper(koerper, *Pfette(0.0, 0.3, 0.5), *m_pWand));
    EXPECT_TRUE(koerper.IsLeer());
    EXPECT_FALSE(CPfettenAuflager::BerechneAuflagerKoerper(koerper, *Pfette(0.0, 0.3, -0.5), *m_pWand));
    const CRefPointer<CHolz> pOhneKoerper(new CHolz(IDS_KIND_PURLIN));
    EXPECT_FALSE(CPfettenAuflager::BerechneAuflagerKoerper(koerper, *pOhneKoerper, *m_pWand));
}

TEST_F(PfettenAuflagerTest, StoredFormAsItsGoldenRecordTheOlderVersionsAndNoOther)
{
    using namespace archiv_fassung;
    const CRefPointer<CPfettenAuflager> pAuflager(new CPfettenAuflager);
    pAuflager->m_Modus = Int(CPfettenAuflager::kBalken);
    pAuflager->m_Typ = Int(3);
    pAuflager->m_PfostenAnzahl = Int(2);
    pAuflager->m_PfostenLage = Int(1);
    pAuflager->m_RiegelAnzahl = Int(2);
    pAuflager->m_RiegelStaerke = Double(0.08);
    pAuflager->m_Ueberstand = Double(0.02);
    pAuflager->m_PfostenBreite = Double(0.1);
    pAuflager->m_Kopfschnitt = Int(1);
    pAuflager->m_Anfang = CPunkt(1, 2, 3);
    pAuflager->m_Ende = CPunkt(1.5, 2, 3);
    const CRefPointer<CPfettenAuflager> pGelesen =
        golden_satz::WieGolden<CPfettenAuflager>(*pAuflager, "PfettenAuflager-v3.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_Modus.m_Value, CPfettenAuflager::kBalken);
    EXPECT_EQ(pGelesen->m_Typ.m_Value, 3);
    EXPECT_DOUBLE_EQ(pGelesen->m_PfostenBreite, 0.1);
    EXPECT_EQ(pGelesen->m_Kopfschnitt.m_Value, 1);
    EXPECT_DOUBLE_EQ(pGelesen->m_Ende.x, 1.5);

    // The fields as each version writes them, with the stud count and the member slot's object.
    const auto fassung = [](WORD wVersion, CObject* pHolzSlot = nullptr, DWORD dwPfosten = 0)
    {
        return AlteFassung<CPfettenAuflager, CKennungsObject>(wVersion,
                                                              [&](CArchive& ar)
                                                              {
                                                                  if (wVersion >= 3)
                                                                      ar << Int(CPfettenAuflager::kBalken);
                                                                  if (wVersion >= 2)
                                                                      ar << Double(0.1);
                                                                  ar << Int(3) << Int(2) << Int(1) << Int(2)
                                                                     << Double(0.08) << Double(0.02)
                                                                     << Int(1);
                                                                  ar << dwPfosten << DWORD(0);
                                                                  CPunkt(1, 2, 3).Serialize(ar);
                                                                  CPunkt(1.5, 2, 3).Serialize(ar);
                                                                  ar.WriteObject(pHolzSlot);
                                                                  for (int i = 0; i < 3; ++i)
                                                                      ar.WriteObject(nullptr);
                                                              });
    };
    const CRefPointer<CPfettenAuflager> pZwei = archiv_test::Load<CPfettenAuflager>(fassung(2));
    ASSERT_NE(pZwei, nullptr);
    EXPECT_EQ(pZwei->m_Modus.m_Value, CPfettenAuflager::kPfette) << "version 2 knows only purlin supports";
    EXPECT_DOUBLE_EQ(pZwei->m_PfostenBreite, 0.1);
    const CRefPointer<CPfettenAuflager> pEins = archiv_test::Load<CPfettenAuflager>(fassung(1));
    ASSERT_NE(pEins, nullptr);
    EXPECT_EQ(pEins->m_Modus.m_Value, CPfettenAuflager::kPfette);
    EXPECT_DOUBLE_EQ(pEins->m_PfostenBreite, 0.0) << "version 1 has no stud width";
    EXPECT_EQ(pEins->m_RiegelAnzahl.m_Value, 2);
    JederAbschnittScheitert<CPfettenAuflager>(fassung(1));
    for (WORD wVersion : {0, 4})
        EXPECT_EQ(Ursache<CPfettenAuflager>(fassung(wVersion)), CArchiveException::badSchema) << wVersion;
    const CRefPointer<CWand> pWand(new CWand);
    EXPECT_EQ(Ursache<CPfettenAuflager>(fassung(3, pWand)), CArchiveException::badClass)
        << "a wall as the member";
    EXPECT_NE(Ursache<CPfettenAuflager>(fassung(3, nullptr, 0x10000000)), CArchiveException::none)
        << "more studs than bytes left";
}
} // namespace

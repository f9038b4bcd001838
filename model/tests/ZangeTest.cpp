// The double-tie pattern: its stored form against a golden record with every truncation (its older
// versions in ZangenTeilungTest), its values and copies, the frame of a tie position, which
// positions are suppressed (the floor under the tie, the kind mask, the inversion), the placeholder
// rhombus, and the cuts at the start and length and at a user's tie seated on a level rafter plane.
#include "model/positions/Zange.h"

#include "geometry/NumberFunctions.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerKoerperTest.h"
#include "model/tests/TraegerTestHilfen.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zange_test
{
namespace
{
using namespace golden_satz;

CRefPointer<CZange> GespeicherteZange()
{
    CRefPointer<CZange> pZange(new CZange);
    pZange->SetBreite(0.06);
    pZange->SetStaerke(0.2);
    pZange->m_Anfang = Double(0.4);
    pZange->m_Anfang.m_Status = CBasisWert::kEntered;
    pZange->m_Laenge = Double(2.5);
    pZange->m_Laenge.m_Status = CBasisWert::kEntered;
    pZange->m_Umkehren = Int(1);
    return pZange;
}

class ZangeArchiv : public ProjektSpeicherTest
{
protected:
    CAktuelleProjektVersion m_Version;
};

TEST_F(ZangeArchiv, AsItsGoldenRecord)
{
    const CRefPointer<CZange> pGelesen = WieGolden<CZange>(*GespeicherteZange(), "Zange-v3.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->m_Anfang.m_Value, 0.4);
    EXPECT_EQ(pGelesen->m_Anfang.m_Status, CBasisWert::kEntered);
    EXPECT_DOUBLE_EQ(pGelesen->m_Laenge.m_Value, 2.5);
    EXPECT_EQ(pGelesen->m_Umkehren.m_Value, 1);
    EXPECT_DOUBLE_EQ(pGelesen->GetBreiteMass(), 0.06);
    EXPECT_DOUBLE_EQ(pGelesen->GetStaerkeMass(), 0.2);
}

TEST_F(ZangeArchiv, KindValuesAndCopies)
{
    const CRefPointer<CZange> pZange = GespeicherteZange();
    EXPECT_EQ(pZange->GetNameID(), static_cast<UINT>(IDS_KIND_DOUBLE_TIE));
    EXPECT_EQ(pZange->GetBenutzerBezeichnungId(), IDS_KIND_DOUBLE_TIE);
    EXPECT_EQ(pZange->GetTyp(), 6);
    pZange->CreateValueMap();
    const UINT ids[] = {40661, 40561, 40180, 40181, 40213, 40214, 40211, 40212};
    ASSERT_EQ(pZange->GetValueMap()->GetCount(), static_cast<int>(std::size(ids)));
    for (int i = 0; i < static_cast<int>(std::size(ids)); ++i)
        EXPECT_EQ(pZange->GetValueMap()->FindId(static_cast<int>(ids[i])), i) << ids[i];
    int nErgebnis = 0;
    EXPECT_TRUE(pZange->OnUpdateDataItemEx(IDV_ZANGE_LAENGE, 0, 0, nErgebnis));
    EXPECT_EQ(nErgebnis, 1);

    // A copy keeps the values with their states; toggling the copy leaves the original.
    const CRefPointer<CZange> pKopie(new CZange(*pZange));
    EXPECT_DOUBLE_EQ(pKopie->m_Laenge.m_Value, 2.5);
    EXPECT_EQ(pKopie->m_Laenge.m_Status, CBasisWert::kEntered);
    pKopie->ToggleUmkehren();
    EXPECT_EQ(pKopie->m_Umkehren.m_Value, 0);
    EXPECT_EQ(pKopie->m_Umkehren.m_Status, CBasisWert::kSet);
    EXPECT_EQ(pZange->m_Umkehren.m_Value, 1);

    // Of the cross-section's form the first angle is a right angle whose state stays.
    const CRefPointer<CZange> pQuer(new CZange(*pZange->GetBreite(), *pZange->GetStaerke(), FALSE));
    EXPECT_DOUBLE_EQ(pQuer->GetWinkel1Wert().m_Value, kPi / 2);
    EXPECT_DOUBLE_EQ(pQuer->GetWinkel1Wert().m_Degrees, 90.0);
    EXPECT_EQ(pQuer->GetWinkel1Wert().m_Status, CBasisWert::kUnset);
    EXPECT_EQ(pQuer->m_Laenge.m_Status, CBasisWert::kUnset);
}

// A rafter roof plane rising along y over [0, 10] x [0, 4] (its level lines along x), a tie
// division on it at height 2 whose axis runs along x, and a tie position of it.
class ZangenPosition : public TraegerKoerperTest
{
protected:
    void SetUp() override
    {
        TraegerKoerperTest::SetUp();
        m_pDach = TraegerRechteck(0, 10, 0, 4, CPunkt(0, 0, 0), CPunkt(1, 0, 0),
                                  CPunkt(0, std::cos(0.5), std::sin(0.5)));
        m_pDach->SetArt(0, CTraegerFlaeche::kArtDach);
        m_pDach->SetBezugspunkt(CPunkt(0, 0, 0));
        m_pTeilung = new CZangenTeilung(m_pDach, 2.0, FALSE);
        m_pTeilung->GetMuster()->SetQuerschnitt(0.06, 0.2);
        m_pTeilung->SetTraegerFlaeche(TraegerRechteck(0, 10, 0, 4));
        m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
        m_pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        m_pPosition = new CTeilungsPosition(3.0, m_pTeilung, TRUE);
    }
    CZange& Zange() { return static_cast<CZange&>(*m_pPosition->GetMuster()); }
    // A level plane of the building under the whole tie at the floor of the storey.
    void BodenUnterDerZange()
    {
        ASSERT_TRUE(m_pKoerper->ZuordnenFlaeche(m_pWand, *TraegerRechteck(-10, 20, -150, 150), FALSE));
    }
    BOOL Rahmen()
    {
        CPunkt x, y, z, bezug;
        const BOOL bRahmen = Zange().Init_Berechnung(x, y, z, bezug, *m_pPosition);
        m_pPosition->SetRahmen({x, y, z, bezug});
        return bRahmen;
    }
    // The contour face of the tie along its axis: the strip of its width over [y0, y1].
    CRefPointer<CTraegerFlaeche> Streifen(double y0, double y1) const
    {
        return TraegerRechteck(2.97, 3.03, y0, y1, CPunkt(0, 0, 2));
    }
    // The least and the greatest corner of the faces along the direction.
    static std::pair<double, double> Ausdehnung(const CTraegerArray& flaechen, const CPunkt& d)
    {
        std::pair<double, double> a(1e9, -1e9);
        for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
            for (const CTraegerKante* pKante : flaechen.GetAt(i)->GetTraegerKanten())
            {
                const double u = pKante->GetAnfangsPunkt()->Skalarprodukt(d);
                a = {std::min(a.first, u), std::max(a.second, u)};
            }
        return a;
    }

    CRefPointer<CTraegerFlaeche> m_pDach;
    CRefPointer<CZangenTeilung> m_pTeilung;
    CRefPointer<CTeilungsPosition> m_pPosition;
};

TEST_F(ZangenPosition, TheFrameRunsSquareToTheLevelLinesOfTheReferencePlane)
{
    CPunkt x, y, z, bezug;
    ASSERT_TRUE(Zange().Init_Berechnung(x, y, z, bezug, *m_pPosition));
    const double r = m_pDach->GetRichtung();
    EXPECT_NEAR(x.x, std::cos(r + kPi / 2), 1e-12);
    EXPECT_NEAR(x.y, std::sin(r + kPi / 2), 1e-12);
    EXPECT_NEAR(std::fabs(x.Skalarprodukt(m_pDach->GetRichtungsvektor())), 0.0, 1e-12);
    EXPECT_NEAR(y.Skalarprodukt(x), 0.0, 1e-12);
    EXPECT_NEAR(y.z, 0.0, 1e-12);
    EXPECT_TRUE(z == CPunkt(0, 0, 1, FALSE, FALSE));
    EXPECT_TRUE(bezug == CPunkt(3, 0, 0));

    // Off a tie-beam division there is no frame, and nothing is written.
    const CRefPointer<CTeilungsPosition> pFremd(new CTeilungsPosition(3.0, nullptr, FALSE));
    CPunkt unberuehrt(7, 7, 7);
    EXPECT_FALSE(Zange().Init_Berechnung(x, y, z, unberuehrt, *pFremd));
    EXPECT_TRUE(unberuehrt == CPunkt(7, 7, 7));
}

TEST_F(ZangenPosition, SuppressionByTheFloorTheKindMaskAndTheInversion)
{
    struct Fall
    {
        const char* pszName;
        bool bBoden;
        WORD wArt;
        WORD wMaske;
        int nUmkehren;
        bool bUnterdrueckt;
    };
    const Fall faelle[] = {
        {"no floor under the tie", false, 16, 16, 0, true},
        {"no floor, inverted", false, 16, 16, 1, false},
        {"a free tie over a floor", true, 16, 16, 0, false},
        {"left board, mask without bit 1", true, 1, 2, 0, true},
        {"left board, mask without bit 1, inverted", true, 1, 2, 1, false},
        {"right board, mask with bit 2", true, 2, 2, 0, false},
        {"user tie, mask without bit 4", true, 4, 3, 0, true},
        {"user tie, mask with bit 4", true, 4, 4, 0, false},
        {"a kind the mask does not know", true, 8, 0, 0, false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        m_pKoerper = new CTraegerMultiPlane;
        m_Umgebung.m_pKoerper = m_pKoerper;
        if (fall.bBoden)
            BodenUnterDerZange();
        m_pPosition->SetLage(fall.wArt);
        m_pTeilung->SetLagen(fall.wMaske);
        SetzeGesetzt(Zange().m_Umkehren, fall.nUmkehren);
        ASSERT_TRUE(Rahmen());
        EXPECT_EQ(m_pPosition->IstOhneDach(), !fall.bBoden);
        EXPECT_EQ(m_pPosition->GetNurFlaeche() != 0, fall.bUnterdrueckt);
    }
    // Turning the inversion over shows the suppressed left board.
    m_pPosition->SetLage(1);
    m_pTeilung->SetLagen(2);
    SetzeGesetzt(Zange().m_Umkehren, 0);
    ASSERT_TRUE(Rahmen());
    EXPECT_NE(m_pPosition->GetNurFlaeche(), 0);
    Zange().ToggleUmkehren();
    ASSERT_TRUE(Rahmen());
    EXPECT_EQ(m_pPosition->GetNurFlaeche(), 0);
}

TEST_F(ZangenPosition, AWithoutMembersShowsARhombusHangingFromItsPlace)
{
    ASSERT_TRUE(Rahmen());
    CRefPointer<CGOFlaeche> pFlaeche;
    int nFlag = 0;
    Zange().ErzeugeFlaeche(pFlaeche, nFlag, *m_pPosition);
    ASSERT_NE(pFlaeche, nullptr);
    EXPECT_EQ(nFlag, 1);
    EXPECT_EQ(pFlaeche->GetStift(), 8);
    EXPECT_EQ(pFlaeche->GetLayer(), 15);
}

TEST_F(ZangenPosition, StartAndLengthCutWhileEntered)
{
    ASSERT_TRUE(Rahmen());
    const CPunkt a = m_pPosition->GetRahmen()[0];
    const auto schneide = [&]
    {
        CTraegerArray flaechen;
        flaechen.Add(Streifen(-5.0, 5.0));
        Zange().ModifyKontur(flaechen, *m_pPosition);
        return Ausdehnung(flaechen, a);
    };
    const double p0 = m_pDach->GetBezugspunkt().Skalarprodukt(a);
    const std::pair<double, double> ganz = schneide();

    // Set by the program the start does not cut.
    SetzeGesetzt(Zange().m_Anfang, 1.0);
    const std::pair<double, double> gesetzt = schneide();
    EXPECT_NEAR(gesetzt.first, ganz.first, 1e-9);
    EXPECT_NEAR(gesetzt.second, ganz.second, 1e-9);

    // Only the length entered, with no roof face under the tie: measured from the reference
    // plane's reference point.
    Zange().m_Laenge = Double(2.0);
    Zange().m_Laenge.m_Status = CBasisWert::kEntered;
    const std::pair<double, double> laenge = schneide();
    EXPECT_NEAR(std::max(laenge.first, laenge.second), p0 + 2.0, 1e-9);

    // Start and length entered: the tie runs from the start for the length.
    Zange().m_Anfang.m_Status = CBasisWert::kEntered;
    const std::pair<double, double> beide = schneide();
    EXPECT_NEAR(beide.first, p0 + 1.0, 1e-9);
    EXPECT_NEAR(beide.second, p0 + 3.0, 1e-9);
}

TEST_F(ZangenPosition, AUserTieOnALevelRafterPlaneIsCutPlumb)
{
    // The rafter the user's tie belongs to lies on a level plane: its pitch's tangent is zero, so
    // no cut along the roof plane has a width, and the end is cut plumb.
    const CRefPointer<CTraegerFlaeche> pEben = TraegerRechteck(0, 10, -5, 5);
    pEben->SetArt(0, CTraegerFlaeche::kArtDach);
    pEben->SetBezugspunkt(CPunkt(0, 1, 0));
    const CRefPointer<CTeilung> pSparren(new CTeilung(new CSparren, pEben, 0.0, 0, TRUE));
    const CRefPointer<CTeilungsPosition> pRafter(new CTeilungsPosition(3.0, pSparren, TRUE));
    m_pPosition->SetLage(CZange::kArtBenutzer);
    m_pPosition->SetBezugsPosition(pRafter);
    ASSERT_TRUE(Rahmen());
    CTraegerArray flaechen;
    flaechen.Add(Streifen(-3.0, 3.0));
    Zange().ModifyKontur(flaechen, *m_pPosition);
    ASSERT_GT(flaechen.GetSize(), 0);
    const double g = pEben->GetRichtung() + kPi / 2;
    const CPunkt h(std::cos(g), std::sin(g), 0.0, FALSE, FALSE);
    const double p = pEben->GetBezugspunkt().Skalarprodukt(h);
    const std::pair<double, double> entlang = Ausdehnung(flaechen, h);
    EXPECT_NEAR(entlang.first, p, 1e-9) << "cut at the vertical plane through the rafter's point";
    // A cut parallel to the level rafter plane would have taken the whole tie above it; the plumb
    // cut leaves it ending in an edge across it in the vertical plane.
    bool bEndKante = false;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        for (const CTraegerKante* pKante : flaechen.GetAt(i)->GetTraegerKanten())
            bEndKante = bEndKante || (std::fabs(pKante->GetAnfangsPunkt()->Skalarprodukt(h) - p) < 1e-9 &&
                                      std::fabs(pKante->GetEndPunkt()->Skalarprodukt(h) - p) < 1e-9);
    EXPECT_TRUE(bEndKante);
}
} // namespace
} // namespace zange_test

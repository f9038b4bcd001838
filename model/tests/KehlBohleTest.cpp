// The valley board on two roof planes of a carrier body that meet in a valley: the plane it lies
// on, its frame, its top face with the valley cut, the faces the roof layers leave out around it,
// the ends kept on the edge while the roof-timber sheet selects it, the stored form against its
// golden record, and the sheet's commands that lay it on the picked edges.
#include "model/positions/KehlBohle.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/GratEckeTest.h"

#include "geometry/Ebene.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerArray.h"
#include "model/members/Holz.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KantenPositionsVerzeichnis.h"
#include "model/roofmembers/GratSparren.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kehl_bohle_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// The sheet with its selected edges.
struct FHolzBlatt : CHolzBlattAuswahl
{
    BOOL IstOffen() const override { return TRUE; }
    CTraegerKante* GetAuswahlKante(int i) const override
    {
        return i >= 0 && i < static_cast<int>(m_Kanten.size()) ? m_Kanten[static_cast<std::size_t>(i)]
                                                               : nullptr;
    }
    int GetAuswahlKantenAnzahl() const override { return static_cast<int>(m_Kanten.size()); }
    std::vector<CTraegerKante*> m_Kanten;
};

struct KehlBohleTest : GratEckeTest
{
    // A valley rising from (0, 0, 0) to (4, 4, 4) between plane A (z = x, beside it where x > y)
    // and plane B (z = y, where y > x); B reaches up to yB and, with dUnten, down to -dUnten.
    CTraegerKante* Kehle(double yB = 6.0, double dUnten = 0.0)
    {
        m_pA = Flaeche({{0, 0, 0}, {6, 0, 6}, {6, 4, 6}, {4, 4, 4}});
        m_pB = dUnten > 0.0
                   ? Flaeche({{0, 0, 0}, {4, 4, 4}, {4, yB, yB}, {-2, yB, yB}, {-2, -dUnten, -dUnten}})
                   : Flaeche({{0, 0, 0}, {4, 4, 4}, {4, yB, yB}, {0, yB, yB}});
        CTraegerKante* pKante = Gemeinsame(*m_pA, *m_pB);
        if (pKante)
            pKante->SetArt(CTraegerKante::kFirstFallend);
        return pKante;
    }
    // The edge's planes as the pattern sees them.
    static std::pair<CTraegerFlaeche*, CTraegerFlaeche*> Seiten(CTraegerKante& kante)
    {
        CFlaeche* pErste = nullptr;
        CFlaeche* pZweite = nullptr;
        C2KantenHolz::GetAnschlussFlaechen(pErste, pZweite, kante);
        return {dynamic_cast<CTraegerFlaeche*>(pErste), dynamic_cast<CTraegerFlaeche*>(pZweite)};
    }
    static CRefPointer<CKehlBohle> Bohle(CTraegerKante& kante)
    {
        CRefPointer<CKehlBohle> pMuster(new CKehlBohle(kante, FALSE));
        pMuster->SetQuerschnitt(0.3, 0.04);
        return pMuster;
    }

    CTraegerFlaeche* m_pA = nullptr;
    CTraegerFlaeche* m_pB = nullptr;
};

// A pattern whose stored values all differ.
CRefPointer<CKehlBohle> Muster()
{
    CRefPointer<CKehlBohle> pMuster(new CKehlBohle);
    pMuster->SetQuerschnitt(0.24, 0.04);
    pMuster->m_Obholz = Double(0.02);
    SetzeGesetzt(pMuster->m_Flaechenwahl, CKehlBohle::kZweiteFlaeche);
    SetzeGesetzt(pMuster->m_PunkteAusKante, 0);
    SetzeGesetzt(pMuster->m_AnfangX, 1.5);
    SetzeGesetzt(pMuster->m_AnfangY, 2.5);
    SetzeGesetzt(pMuster->m_EndeX, 3.5);
    SetzeGesetzt(pMuster->m_EndeY, 4.5);
    return pMuster;
}
} // namespace

TEST_F(KehlBohleTest, TheBoardLiesOnThePlaneItsChoiceOrTheHeightsOfBothGive)
{
    enum EErwartet
    {
        kErste,
        kZweite,
        kA,
        kB
    };
    const struct
    {
        const char* pszFall;
        double yB;
        double dUnten;
        bool bAGaupe;
        bool bBGaupe;
        int nWahl;
        EErwartet erwartet;
    } faelle[] = {
        {"equal tops and bottoms", 6.0, 0.0, false, false, CKehlBohle::kAutomatisch, kErste},
        {"the higher top wins", 8.0, 0.0, false, false, CKehlBohle::kAutomatisch, kB},
        {"equal tops, the lower bottom wins", 6.0, 1.0, false, false, CKehlBohle::kAutomatisch, kB},
        {"a dormer's roof plane loses however high", 8.0, 0.0, false, true, CKehlBohle::kAutomatisch, kA},
        {"on the main roof beside a dormer's roof plane", 6.0, 0.0, true, false, CKehlBohle::kAutomatisch,
         kB},
        {"the first by choice", 8.0, 0.0, false, false, CKehlBohle::kErsteFlaeche, kErste},
        {"the second by choice", 8.0, 0.0, false, false, CKehlBohle::kZweiteFlaeche, kZweite},
    };
    for (const auto& fall : faelle)
    {
        CTraegerKante* pKante = Kehle(fall.yB, fall.dUnten);
        ASSERT_NE(pKante, nullptr) << fall.pszFall;
        if (fall.bAGaupe)
            m_pA->SetArt(0, CTraegerFlaeche::kArtDachArt3);
        if (fall.bBGaupe)
            m_pB->SetArt(0, CTraegerFlaeche::kArtDachArt3);
        const CRefPointer<CKehlBohle> pMuster = Bohle(*pKante);
        SetzeGesetzt(pMuster->m_Flaechenwahl, fall.nWahl);
        const auto [pErste, pZweite] = Seiten(*pKante);
        const CTraegerFlaeche* erwartet[] = {pErste, pZweite, m_pA, m_pB};
        EXPECT_EQ(pMuster->WaehleTraegerFlaeche(*pKante), erwartet[fall.erwartet]) << fall.pszFall;
    }
    // A loose edge has no two planes to choose from.
    const CRefPointer<CTraegerKante> pLose(
        new CTraegerKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0), CTraegerKante::kFirstFallend));
    EXPECT_EQ(Bohle(*pLose)->WaehleTraegerFlaeche(*pLose), nullptr);
}

TEST_F(KehlBohleTest, ANewBoardTakesItsEndsFromTheEdgeAndCutsItsFootLevel)
{
    CTraegerKante* pKante = Kehle();
    ASSERT_NE(pKante, nullptr);
    const CRefPointer<CKehlBohle> pMuster = Bohle(*pKante);
    const CPunkt anfang = *pKante->GetAnfangsPunkt();
    const CPunkt ende = *pKante->GetEndPunkt();
    EXPECT_DOUBLE_EQ(pMuster->m_AnfangX, anfang.x);
    EXPECT_DOUBLE_EQ(pMuster->m_EndeY, ende.y);
    EXPECT_EQ(pMuster->m_PunkteAusKante.m_Value, 1);
    EXPECT_EQ(pMuster->m_Flaechenwahl.m_Value, CKehlBohle::kAutomatisch);
    EXPECT_EQ(pMuster->GetKopfMusterAnfang()->GetElement(0).GetArt(), CAbschnittMuster::kWaagerecht);
    EXPECT_EQ(pMuster->GetTyp(), 9);
    EXPECT_EQ(pMuster->GetNameID(), static_cast<UINT>(IDS_KIND_HIP_RAFTER));
    EXPECT_EQ(pMuster->GetBenutzerBezeichnungId(), IDS_KIND_VALLEY_BEAM);

    // A copy for a further edge keeps the choice and the head, and takes that edge's ends.
    SetzeGesetzt(pMuster->m_Flaechenwahl, CKehlBohle::kZweiteFlaeche);
    pMuster->GetKopfMusterAnfang()->GetElement(0).SetzeSchnitt(CAbschnittMuster::kLotrecht, 0.0);
    const CRefPointer<CTraegerKante> pAndere(
        new CTraegerKante(CPunkt(1, 2, 0), CPunkt(5, 7, 0), CTraegerKante::kFirstFallend));
    const CRefPointer<CKehlBohle> pKopie(new CKehlBohle(*pMuster, *pAndere, FALSE));
    EXPECT_EQ(pKopie->m_Flaechenwahl.m_Value, CKehlBohle::kZweiteFlaeche);
    EXPECT_DOUBLE_EQ(pKopie->m_AnfangX, 1.0);
    EXPECT_DOUBLE_EQ(pKopie->m_EndeY, 7.0);
    EXPECT_EQ(pKopie->GetKopfMusterAnfang()->GetElement(0).GetArt(), CAbschnittMuster::kLotrecht);
    EXPECT_DOUBLE_EQ(pKopie->GetBreiteMass(), 0.3);
}

TEST_F(KehlBohleTest, TheFrameRunsAlongTheEdgeWithTheChosenPlanesNormal)
{
    CTraegerKante* pKante = Kehle(8.0);
    ASSERT_NE(pKante, nullptr);
    const CRefPointer<CKehlBohle> pMuster = Bohle(*pKante);
    const CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pKante, FALSE, nullptr));
    CPunkt x, y, z, bezug;
    ASSERT_TRUE(pMuster->Init_Berechnung(x, y, z, bezug, *pPosition));
    EXPECT_LT(z.Abstand(*m_pB->GetNormale()), 1e-12) << "on B, which reaches higher";
    EXPECT_NEAR(std::fabs(x.Skalarprodukt(CPunkt(1, 1, 1))), std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(y.Skalarprodukt(z), 0.0, 1e-12);
    EXPECT_LT(bezug.Abstand(*pKante->GetAnfangsPunkt()), 1e-12);

    const CRefPointer<CTraegerKante> pLoseKante(
        new CTraegerKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0), CTraegerKante::kFirstFallend));
    const CRefPointer<CKantenPosition> pLose(new CKantenPosition(pMuster, pLoseKante, FALSE, nullptr));
    EXPECT_FALSE(pMuster->Init_Berechnung(x, y, z, bezug, *pLose)) << "no plane to lie on";
}

// The top face lies in the chosen plane raised by thickness and offset; its edge along the valley
// carries the valley cut, its two ends plumb heads and its outer side none. The shared edge keeps
// its direction whichever of its planes the board lies on.
TEST_F(KehlBohleTest, TheTopFaceLiesAboveTheChosenPlaneWithTheValleyCutAndLeavesTheEdgeAlone)
{
    for (const int nWahl : {CKehlBohle::kErsteFlaeche, CKehlBohle::kZweiteFlaeche})
        for (const double dVersatz : {0.0, 0.02})
        {
            const std::string fall = std::to_string(nWahl) + " offset " + std::to_string(dVersatz);
            CTraegerKante* pKante = Kehle();
            ASSERT_NE(pKante, nullptr);
            const CRefPointer<CKehlBohle> pMuster = Bohle(*pKante);
            SetzeGesetzt(pMuster->m_Flaechenwahl, nWahl);
            pMuster->m_Obholz = Double(dVersatz);
            const CRefPointer<CKantenPosition> pPosition(
                new CKantenPosition(pMuster, pKante, FALSE, nullptr));
            const CPunkt anfang = *pKante->GetAnfangsPunkt();
            CTraegerArray kontur;
            ASSERT_EQ(pMuster->ErzeugeKonturFlaechen(kontur, *pPosition, kontur, kontur), 1) << fall;
            EXPECT_LT(pKante->GetAnfangsPunkt()->Abstand(anfang), 1e-12) << fall << ": the edge was turned";
            ASSERT_EQ(kontur.GetSize(), 1) << fall;
            const CTraegerFlaeche& flaeche = *kontur.GetAt(kontur.m_nBase);
            const CTraegerFlaeche& W = *pMuster->WaehleTraegerFlaeche(*pKante);
            CEbene ebeneW;
            W.GetEbene(ebeneW);
            EXPECT_GT(flaeche.GetNormale()->Skalarprodukt(*W.GetNormale()), 1.0 - 1e-9) << fall;
            int nKehle = 0, nEnde = 0, nOhne = 0;
            // The board lies on W's side of the valley, x > y on A, y > x on B.
            double dSeite = 0.0;
            for (const CTraegerKante* pRand : flaeche.GetTraegerKanten())
            {
                dSeite +=
                    (pRand->GetAnfangsPunkt()->x - pRand->GetAnfangsPunkt()->y) * (&W == m_pA ? 1.0 : -1.0);
                EXPECT_NEAR(ebeneW.Abstand(*pRand->GetAnfangsPunkt()), 0.04 + dVersatz, 1e-9) << fall;
                const CKopfMuster* pKopf = pRand->GetKopfMuster();
                if (!pKopf)
                    ++nOhne;
                else if (pKopf->GetElement(0).GetArt() == CAbschnittMuster::kFreierWinkel)
                    ++nKehle;
                else
                    ++nEnde;
            }
            EXPECT_GT(dSeite, 0.0) << fall;
            EXPECT_EQ(nKehle, 1) << fall;
            EXPECT_EQ(nEnde, 2) << fall;
            EXPECT_EQ(nOhne, 1) << fall;
        }
}

// The faces the roof layers leave out around the board, on the plane it lies on and on the other:
// its underside on its own plane while it lies on it, and on the other its valley cut, which
// reaches from the line of the valley up to the board's top; raised by an offset, the board leaves
// its own plane whole, and its valley cut is carried down to the valley line.
TEST_F(KehlBohleTest, TheLayersLeaveOutTheBoardsFootprintAndItsValleyCutDownToTheValley)
{
    for (const double dVersatz : {0.0, 0.02})
    {
        SCOPED_TRACE(dVersatz);
        CTraegerKante* pKante = Kehle();
        ASSERT_NE(pKante, nullptr);
        const CRefPointer<CKehlBohle> pMuster = Bohle(*pKante);
        pMuster->m_Obholz = Double(dVersatz);
        const CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pKante, FALSE, nullptr));
        ASSERT_TRUE(pPosition->BerechneRahmen());
        CTraegerArray kontur;
        ASSERT_EQ(pMuster->ErzeugeKonturFlaechen(kontur, *pPosition, kontur, kontur), 1);
        const CRefPointer<CHolz> pHolz(new CHolz(pPosition, 0));
        CHolzAusmittlung ausmittlung;
        ASSERT_TRUE(ausmittlung.Ausmitteln(*pHolz, kontur));
        const CTraegerFlaeche* pW = pMuster->WaehleTraegerFlaeche(*pKante);
        ASSERT_NE(pW, nullptr);
        CTraegerFlaeche& S = pW == m_pA ? *m_pB : *m_pA;
        CEbene ebeneW, ebeneS;
        pW->GetEbene(ebeneW);
        S.GetEbene(ebeneS);
        const CPunkt a = *pKante->GetAnfangsPunkt();
        CPunkt e = *pKante->GetEndPunkt() - a;
        ASSERT_TRUE(e.Normiere());
        const auto aufKehle = [&](const CPunkt& p) { return (p - a).Kreuzprodukt(e).Betrag() < 1e-9; };

        CTraegerArray aufW;
        pMuster->FehlFlaechen(aufW, pHolz, *pW, *pPosition);
        if (dVersatz == 0.0)
        {
            ASSERT_EQ(aufW.GetSize(), 1) << "the underside";
            const CTraegerFlaeche& f = *aufW.GetAt(aufW.m_nBase);
            EXPECT_GT(f.GetNormale()->Skalarprodukt(*pW->GetNormale()), 1.0 - 1e-9);
            int nAufKehle = 0;
            FuerJedeEcke(*f.GetAussenKurve(),
                         [&](const CPunkt& p)
                         {
                             EXPECT_NEAR(ebeneW.Abstand(p), 0.0, 1e-9);
                             nAufKehle += aufKehle(p) ? 1 : 0;
                         });
            EXPECT_EQ(nAufKehle, 2) << "the board's edge along the valley";
        }
        else
            EXPECT_EQ(aufW.GetSize(), 0) << "a raised board stands off its plane";

        CTraegerArray aufS;
        pMuster->FehlFlaechen(aufS, pHolz, S, *pPosition);
        ASSERT_EQ(aufS.GetSize(), 1) << "the valley cut";
        const CTraegerFlaeche& f = *aufS.GetAt(aufS.m_nBase);
        EXPECT_GT(f.GetNormale()->Skalarprodukt(*S.GetNormale()), 1.0 - 1e-9);
        int nAufKehle = 0, nOben = 0;
        FuerJedeEcke(*f.GetAussenKurve(),
                     [&](const CPunkt& p)
                     {
                         EXPECT_NEAR(ebeneS.Abstand(p), 0.0, 1e-9);
                         nAufKehle += aufKehle(p) ? 1 : 0;
                         nOben += std::fabs(ebeneW.Abstand(p) - (0.04 + dVersatz)) < 1e-9 ? 1 : 0;
                     });
        EXPECT_EQ(nAufKehle, 2) << "from the valley line";
        EXPECT_EQ(nOben, 2) << "up to the board's top";
        for (const CTraegerKante* pRand : f.GetTraegerKanten())
        {
            EXPECT_EQ(pRand->GetArt(), CTraegerKante::kKontur);
            EXPECT_NE(pRand->GetKopfMuster(), nullptr);
        }
    }
}

TEST_F(KehlBohleTest, NoWidthGivesNoTopFace)
{
    CTraegerKante* pKante = Kehle();
    ASSERT_NE(pKante, nullptr);
    const CRefPointer<CKehlBohle> pMuster = Bohle(*pKante);
    pMuster->SetBreite(0.0);
    const CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pKante, FALSE, nullptr));
    CTraegerArray kontur;
    EXPECT_EQ(pMuster->ErzeugeKonturFlaechen(kontur, *pPosition, kontur, kontur), 0);
    EXPECT_EQ(kontur.GetSize(), 0);
}

// A level valley between z = x and z = -x along the y axis: the board runs against the position's
// width direction when that points up, so its first corner moves to the other end.
TEST_F(KehlBohleTest, ALevelValleyRunsAgainstAnUpwardWidthDirection)
{
    m_pA = Flaeche({{0, 0, 0}, {4, 0, 4}, {4, 4, 4}, {0, 4, 0}});
    m_pB = Flaeche({{0, 0, 0}, {0, 4, 0}, {-4, 4, 4}, {-4, 0, 4}});
    CTraegerKante* pKante = Gemeinsame(*m_pA, *m_pB);
    ASSERT_NE(pKante, nullptr);
    const CRefPointer<CKehlBohle> pMuster = Bohle(*pKante);
    const CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pKante, FALSE, nullptr));
    double erste[2] = {0.0, 0.0};
    for (int i = 0; i < 2; ++i)
    {
        std::array<CPunkt, 4> rahmen = pPosition->GetRahmen();
        rahmen[1] = CPunkt(0.0, 0.0, i == 0 ? -1.0 : 1.0);
        pPosition->SetRahmen(rahmen);
        CTraegerArray kontur;
        ASSERT_EQ(pMuster->ErzeugeKonturFlaechen(kontur, *pPosition, kontur, kontur), 1);
        ASSERT_EQ(kontur.GetSize(), 1);
        const CKurve& kurve = *kontur.GetAt(kontur.m_nBase)->GetAussenKurve();
        erste[i] = kurve.GetKante(1)->GetAnfangsPunkt(&kurve)->y;
    }
    EXPECT_NEAR(std::fabs(erste[0] - erste[1]), 4.0, 1e-9) << erste[0] << " " << erste[1];
}

// An edge along x: with own ends the y of each end follows its edited x back onto the edge's
// line; an edited y, which the line fixes, moves no x. With the ends from the edge, the lower end
// comes first.
TEST_F(KehlBohleTest, OwnEndsStayOnTheEdgesPlanLineWhileTheSheetSelectsTheEdge)
{
    m_pA = Flaeche({{0, 0, 0}, {4, 0, 0}, {4, 4, 4}, {0, 4, 4}});
    m_pB = Flaeche({{0, 0, 0}, {0, -4, 4}, {4, -4, 4}, {4, 0, 0}});
    CTraegerKante* pKante = Gemeinsame(*m_pA, *m_pB);
    ASSERT_NE(pKante, nullptr);
    const CRefPointer<CKehlBohle> pMuster = Bohle(*pKante);
    SetzeGesetzt(pMuster->m_PunkteAusKante, 0);
    pMuster->m_AnfangX = Double(1.0);
    pMuster->m_AnfangX.m_Changed = true;
    pMuster->m_AnfangY = Double(0.7);
    int nErgebnis = -1;
    EXPECT_TRUE(pMuster->OnUpdateDataItemEx(IDV_KEHLBOHLE_ANFANG_X, 0, 0, nErgebnis));
    EXPECT_DOUBLE_EQ(pMuster->m_AnfangY, 0.7) << "without the sheet nothing follows";

    FHolzBlatt blatt;
    blatt.m_Kanten = {pKante};
    const CScopedInstall<CHolzBlattAuswahl> installiert(&blatt);
    EXPECT_TRUE(pMuster->OnUpdateDataItemEx(IDV_KEHLBOHLE_ANFANG_X, 0, 0, nErgebnis));
    EXPECT_EQ(nErgebnis, 0);
    EXPECT_NEAR(pMuster->m_AnfangY, 0.0, 1e-12);
    pMuster->m_EndeY = Double(0.5);
    pMuster->m_EndeY.m_Changed = true;
    const double dEndeX = pMuster->m_EndeX;
    pMuster->OnUpdateDataItemEx(IDV_KEHLBOHLE_ENDE_Y, 0, 0, nErgebnis);
    EXPECT_DOUBLE_EQ(pMuster->m_EndeX, dEndeX);

    SetzeGesetzt(pMuster->m_PunkteAusKante, 1);
    if (pKante->GetAnfangsPunkt()->x < pKante->GetEndPunkt()->x)
        pKante->Umdrehen();
    pMuster->OnUpdateDataItemEx(IDV_GRAT_ENDPUNKTE_AUS_KANTE, 0, 0, nErgebnis);
    EXPECT_DOUBLE_EQ(pMuster->m_AnfangX, pKante->GetEndPunkt()->x) << "a level edge starts at its end";
}

TEST_F(KehlBohleTest, StoredFormAsItsGoldenRecordAndItsSecondVersion)
{
    const CRefPointer<CKehlBohle> pGelesen = WieGolden<CKehlBohle>(*Muster(), "KehlBohle-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_Flaechenwahl.m_Value, CKehlBohle::kZweiteFlaeche);
    EXPECT_EQ(pGelesen->m_PunkteAusKante.m_Value, 0);
    EXPECT_DOUBLE_EQ(pGelesen->m_EndeY, 4.5);
    EXPECT_DOUBLE_EQ(pGelesen->GetKantenVersatz(), 0.02);
    EXPECT_DOUBLE_EQ(pGelesen->GetBreiteMass(), 0.24);

    const auto fassung = [](WORD wVersion)
    {
        return AlteFassung<CKehlBohle, C2KantenHolz>(wVersion,
                                                     [](CArchive& ar)
                                                     {
                                                         ar << Int(0) << Int(1);
                                                         ar << Double(1.0) << Double(2.0) << Double(3.0)
                                                            << Double(4.0);
                                                     });
    };
    const CRefPointer<CKehlBohle> pZwei = Load<CKehlBohle>(fassung(2));
    ASSERT_NE(pZwei, nullptr);
    EXPECT_EQ(pZwei->m_PunkteAusKante.m_Value, 1);
    EXPECT_DOUBLE_EQ(pZwei->m_EndeY, 4.0);
    JederAbschnittScheitert<CKehlBohle>(fassung(2));
    for (WORD wVersion : {0, 3})
        EXPECT_EQ(Ursache<CKehlBohle>(fassung(wVersion)), CArchiveException::badSchema) << wVersion;
}

// The dialog's OK for the picked edges: the first edge keeps the position, every further one gets
// a position of its own with a copy of the board that follows that edge.
TEST_F(KehlBohleTest, ConfirmingTheBoardLaysItOnEveryPickedEdge)
{
    CTraegerKante* pErste = Kehle();
    ASSERT_NE(pErste, nullptr);
    CTraegerFlaeche* pC = Flaeche({{0, 0, 0}, {0, 6, 6}, {-4, 4, 8}});
    CTraegerKante* pZweite = Gemeinsame(*m_pB, *pC);
    ASSERT_NE(pZweite, nullptr);
    const CRefPointer<CKehlBohle> pMuster(new CKehlBohle(*pErste, TRUE));
    pMuster->SetQuerschnitt(0.3, 0.04);
    const CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pErste, TRUE, nullptr));
    FHolzBlatt blatt;
    blatt.m_Kanten = {pErste, pZweite};
    const CScopedInstall<CHolzBlattAuswahl> installiert(&blatt);

    EXPECT_EQ(pPosition->EndData(ID_KEHLBOHLEN_GEWAEHLTE_KANTEN, nullptr), 0);
    const std::vector<CKantenPosition*> aufZweiter = CKantenPositionsVerzeichnis::AufKante(*pZweite);
    ASSERT_EQ(aufZweiter.size(), 1u);
    const auto* pKopie = dynamic_cast<const CKehlBohle*>(aufZweiter.front()->GetMuster());
    ASSERT_NE(pKopie, nullptr);
    EXPECT_NE(pKopie, static_cast<const CKehlBohle*>(pMuster));
    EXPECT_DOUBLE_EQ(pKopie->GetBreiteMass(), 0.3);
    EXPECT_DOUBLE_EQ(pKopie->m_EndeY, pZweite->GetEndPunkt()->y);
    EXPECT_EQ(CKantenPositionsVerzeichnis::AufKante(*pErste).size(), 1u) << "the first keeps this position";
}
} // namespace kehl_bohle_test

// The chimney: its plan symbol of each type, its top height from the planes it crosses, the room its
// trimming keeps (the clearance along the axis and, stretched by the pitch, along the members), a
// division's own trimmer settings before its own, its penetration of a roof plane and the sum over a
// carrier body, its body, and its stored form with the older versions.
#include "model/openings/Kamin.h"
#include "core/GraphObjArray.h"
#include "geometry/ObjKante.h"
#include "graphics/objects/GOKreis.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/openings/AuswechslungsMultiPlane.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/TeilungTestHilfen.h"
#include "model/tests/TraegerTestHilfen.h"
#include "sprache/common/ids/KaminIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace kamin_test
{
using archiv_fassung::AlteFassung;
using archiv_fassung::JederAbschnittScheitert;
using archiv_fassung::Ursache;
using archiv_test::Bytes;
using archiv_test::Load;

namespace
{
constexpr double kToleranz = 1e-4;
const double kGrad = std::numbers::pi / 180.0;

// A chimney on no plane: its stack at (x, y) in the world, w along x and h along y before the turn.
CRefPointer<CKamin> Kamin(double x, double y, double w, double h, int nTyp = CKamin::kTypZugUndSchacht,
                          double dWinkel = 0.0)
{
    CKamin::SWerte werte;
    werte.dX = x;
    werte.dY = y;
    werte.dBreite = w;
    werte.dHoehe = h;
    CRefPointer<CKamin> pKamin(new CKamin(nullptr, FALSE, werte));
    SetzeGesetzt(pKamin->m_KaminTyp, nTyp);
    pKamin->GetStoerung()->m_Winkel.SetRadians(dWinkel);
    return pKamin;
}

bool Nahe(const CPunkt& a, const CPunkt& b)
{
    return (a - b).Betrag() < kToleranz;
}

struct SKreis
{
    CPunkt mitte;
    double dRadius;
};

// The symbol's arcs and edges as drawn; each arc with its start and sweep in degrees.
struct SSymbol
{
    std::vector<const CGOKreis*> boegen;
    std::vector<const CObjKante*> kanten;
};

SSymbol Symbol(const CKamin& kamin, CGraphObjArray& array)
{
    kamin.SammlePlanSymbol(array);
    SSymbol symbol;
    for (int i = array.m_nBase; i <= array.GetUpperBound(); ++i)
    {
        const CGraphObj* pObjekt = array.GetAt(i);
        EXPECT_EQ(pObjekt->GetStift(), CKamin::kSymbolStift);
        EXPECT_EQ(pObjekt->GetLayer(), CKamin::kLayer);
        if (const auto* pKreis = dynamic_cast<const CGOKreis*>(pObjekt))
            symbol.boegen.push_back(pKreis);
        else if (const auto* pKante = dynamic_cast<const CObjKante*>(pObjekt))
            symbol.kanten.push_back(pKante);
        else
            ADD_FAILURE() << "an object neither arc nor edge";
    }
    return symbol;
}

// Every circle is there as its two arcs, 0 to 270 and 100 to 370 degrees; nothing else is.
void ErwarteKreise(const SSymbol& symbol, const std::vector<SKreis>& kreise)
{
    ASSERT_EQ(symbol.boegen.size(), 2 * kreise.size());
    for (const SKreis& kreis : kreise)
        for (const double dStart : {0.0, 100.0})
        {
            int nTreffer = 0;
            for (const CGOKreis* pBogen : symbol.boegen)
                if (Nahe(pBogen->GetKreis().GetMittelpunkt(), kreis.mitte) &&
                    std::fabs(pBogen->GetRadius() - kreis.dRadius) < kToleranz &&
                    std::fabs(pBogen->GetStartWinkel() - dStart * kGrad) < kToleranz &&
                    std::fabs(pBogen->GetOeffnung() - 270.0 * kGrad) < kToleranz)
                    ++nTreffer;
            EXPECT_EQ(nTreffer, 1) << "circle at " << kreis.mitte.x << ", " << kreis.mitte.y << " from "
                                   << dStart;
        }
}

// The edges, after the four of the outline, run round the rectangle from corner to corner.
void ErwarteRechteck(const SSymbol& symbol, const std::vector<CPunkt>& ecken)
{
    ASSERT_EQ(symbol.kanten.size(), 4 + ecken.size());
    for (std::size_t i = 0; i < ecken.size(); ++i)
    {
        const CObjKante& kante = *symbol.kanten[4 + i];
        EXPECT_TRUE(Nahe(*kante.GetAnfangsPunkt(), ecken[i])) << i;
        EXPECT_TRUE(Nahe(*kante.GetEndPunkt(), ecken[(i + 1) % ecken.size()])) << i;
    }
}
} // namespace

TEST(KaminSymbol, EachTypeDrawsItsFluesAndShaftFromTheLongerSideWhicheverCornerComesFirst)
{
    // The same symbols for a stack turned by 30 degrees: every expected point turns with it.
    for (const double dWinkel : {0.0, 30.0 * kGrad})
    {
        const CPunkt bezug(1.0, 2.0, 0.0);
        const auto Dreh = [&](const CPunkt& p)
        {
            const CPunkt d = p - bezug;
            return bezug + CPunkt(d.x * std::cos(dWinkel) - d.y * std::sin(dWinkel),
                                  d.x * std::sin(dWinkel) + d.y * std::cos(dWinkel), 0.0);
        };
        {
            // 0.6 by 0.4, type 1: the base corner is the first, u along the 0.6 side.
            CGraphObjArray array;
            const SSymbol symbol = Symbol(*Kamin(1.0, 2.0, 0.6, 0.4, 1, dWinkel), array);
            const CPunkt m = Dreh(CPunkt(1.3, 2.2, 0.0));
            const CPunkt u = Dreh(bezug + CPunkt(1, 0, 0)) - bezug;
            const CPunkt v = Dreh(bezug + CPunkt(0, 1, 0)) - bezug;
            ErwarteKreise(symbol, {{m - 0.12 * u, 0.12}});
            ErwarteRechteck(symbol, {m + 0.06 * u - 0.12 * v, m + 0.18 * u - 0.12 * v,
                                     m + 0.18 * u + 0.12 * v, m + 0.06 * u + 0.12 * v});
        }
        {
            // 0.5 by 0.5, type 3: the sides tie, so the base corner is the second; u runs from it to
            // the third, v back to the first.
            CGraphObjArray array;
            const SSymbol symbol = Symbol(*Kamin(1.0, 2.0, 0.5, 0.5, 3, dWinkel), array);
            const CPunkt m = Dreh(CPunkt(1.25, 2.25, 0.0));
            const CPunkt u = Dreh(bezug + CPunkt(0, 1, 0)) - bezug;
            const CPunkt v = Dreh(bezug + CPunkt(-1, 0, 0)) - bezug;
            ErwarteKreise(symbol, {{m + 0.1 * u, 0.1}, {m - 0.125 * u - 0.1 * v, 0.1}});
            const CPunkt n = m - 0.125 * u;
            ErwarteRechteck(symbol, {n - 0.1 * u + 0.025 * v, n + 0.1 * u + 0.025 * v,
                                     n + 0.1 * u + 0.125 * v, n - 0.1 * u + 0.125 * v});
        }
        {
            // 0.55 by 0.30, type 2: two flues 0.14 to either side of the centre along the long side.
            CGraphObjArray array;
            const SSymbol symbol = Symbol(*Kamin(1.0, 2.0, 0.55, 0.30, 2, dWinkel), array);
            const CPunkt m = Dreh(CPunkt(1.275, 2.15, 0.0));
            const CPunkt u = Dreh(bezug + CPunkt(1, 0, 0)) - bezug;
            const CPunkt v = Dreh(bezug + CPunkt(0, 1, 0)) - bezug;
            ErwarteKreise(symbol, {{m - 0.14 * u, 0.08}, {m + 0.14 * u, 0.08}});
            ErwarteRechteck(symbol, {m - 0.04 * u - 0.08 * v, m + 0.04 * u - 0.08 * v,
                                     m + 0.04 * u + 0.08 * v, m - 0.04 * u + 0.08 * v});
        }
        {
            // Type 0: one circle of 0.4 times the shorter side; a type beyond 3 the outline alone.
            CGraphObjArray array;
            const SSymbol symbol = Symbol(*Kamin(1.0, 2.0, 0.55, 0.30, 0, dWinkel), array);
            ErwarteKreise(symbol, {{Dreh(CPunkt(1.275, 2.15, 0.0)), 0.12}});
            ErwarteRechteck(symbol, {});
            CGraphObjArray ohne;
            const SSymbol umriss = Symbol(*Kamin(1.0, 2.0, 0.55, 0.30, 7, dWinkel), ohne);
            EXPECT_TRUE(umriss.boegen.empty());
            ASSERT_EQ(umriss.kanten.size(), 4u);
            EXPECT_TRUE(Nahe(*umriss.kanten[0]->GetAnfangsPunkt(), bezug));
            EXPECT_TRUE(Nahe(*umriss.kanten[1]->GetAnfangsPunkt(), Dreh(CPunkt(1.55, 2.0, 0.0))));
        }
    }
}

namespace
{
// A plane rising along y with the pitch, x over [x0, x1], y over [0, 4] in plan, its foot at z0.
CRefPointer<CTraegerFlaeche> Dachflaeche(double x0, double x1, double z0, double dNeigung)
{
    CRefPointer<CTraegerFlaeche> pFlaeche =
        TraegerRechteck(x0, x1, 0, 4 / std::cos(dNeigung), CPunkt(0, 0, z0), CPunkt(1, 0, 0),
                        CPunkt(0, std::cos(dNeigung), std::sin(dNeigung)));
    pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
    return pFlaeche;
}

// A division template that answers trimmer sizes of its own, as a tie or joist division does.
struct FTeilungMitVorlage : CTeilung
{
    FTeilungMitVorlage() { m_Vorlage.SetzeHolzmasse(0.2, 0.1, 0.2, 0.1, 0.3, 0.1, 0.3, 0.1); }
    CAuswechslung* GetWechselVorlage() override { return &m_Vorlage; }
    CAuswechslung m_Vorlage;
};

class KaminTeilung : public TeilungsKoerperTest
{
protected:
    // The chimney asks the store for the building's carrier body.
    void SetUp() override
    {
        TeilungsKoerperTest::SetUp();
        m_pKoerper->AddToDataBase(FALSE);
    }

    // The plane filed in the carrier body with a division of the store on it.
    CTraegerFlaeche* MitTeilung(const CRefPointer<CTraegerFlaeche>& pFlaeche, CTeilung* pTeilung = nullptr)
    {
        EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(m_pWand, *pFlaeche, FALSE));
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(m_pWand);
        CTraegerFlaeche* pAbgelegt = pListe->GetAt(pListe->GetUpperBound());
        pAbgelegt->SetArt(0, CTraegerFlaeche::kArtDach);
        CTeilung* pNeu = pTeilung ? pTeilung : new CTeilung(TRUE);
        if (pTeilung)
            pTeilung->AddToDataBase(FALSE);
        pNeu->SetMuster(MusterDerBreite(0.08));
        pNeu->SetTraegerFlaeche(pAbgelegt);
        pNeu->SetUrsprung(CPunkt(0, 0, 0));
        pNeu->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        m_Teilungen.Add(pNeu);
        return pAbgelegt;
    }

    // The corners' move along the division's member direction and axis.
    struct SVerschiebung
    {
        double dStartZurueck;
        double dEndeVor;
        double dStartSeitlich;
        double dEndeSeitlich;
    };
    static SVerschiebung Verschiebung(const CTeilung& teilung, const CPunkt& s0, const CPunkt& e0,
                                      const CPunkt& s, const CPunkt& e)
    {
        const CPunkt m = teilung.GetQuerRichtung();
        const CPunkt& a = teilung.GetRichtung();
        return {(s0 - s).Skalarprodukt(m), (e - e0).Skalarprodukt(m), (s0 - s).Skalarprodukt(a),
                (e - e0).Skalarprodukt(a)};
    }

    CRefObjectArray<CTeilung> m_Teilungen;
};
} // namespace

TEST_F(KaminTeilung, TheTopRisesAMetreAboveTheHighestPlaneCrossedOrItsOwnOrTheGround)
{
    // Two planes topped at 5.4 and 6.9 that the stack crosses, a higher one it does not.
    MitTeilung(Dachflaeche(0, 4, 3.0, std::atan(0.6)));
    MitTeilung(Dachflaeche(4, 8, 3.0, std::atan(0.975)));
    MitTeilung(Dachflaeche(20, 24, 5.0, std::atan(1.0)));
    const CRefPointer<CKamin> pQuer = Kamin(3.5, 1.0, 1.0, 0.5);
    EXPECT_NEAR(pQuer->GetKaminhoehe(), 7.9, 1e-9);
    EXPECT_EQ(pQuer->m_Kaminhoehe.m_Status, CBasisWert::kSet);
    // An entered top stays.
    SetzeGesetzt(pQuer->m_Kaminhoehe, 12.0);
    EXPECT_DOUBLE_EQ(pQuer->GetKaminhoehe(), 12.0);

    EXPECT_NEAR(Kamin(50.0, 1.0, 0.5, 0.5)->GetKaminhoehe(), 1.0, 1e-9) << "no plane crossed, none its own";
    // Crossing none, on its own plane topped at 6.2.
    const CRefPointer<CTraegerFlaeche> pEigene = Dachflaeche(30, 34, 4.0, std::atan(0.55));
    const CRefPointer<CKamin> pEigener(new CKamin(pEigene, FALSE));
    // Far from the body's planes wherever the plane's frame begins.
    pEigener->GetStoerung()->SetMasse(CPunkt(31.0, 1.0, 0.0), 0.5, 0.5, 1, pEigene);
    EXPECT_NEAR(pEigener->GetKaminhoehe(), 7.2, 1e-9);
}

TEST_F(KaminTeilung, AChimneyLiesInThePlanesItsWidenedStackMeetsThatCarryADivision)
{
    CTraegerFlaeche* pLinks = MitTeilung(Dachflaeche(0, 4, 3.0, 30 * kGrad));
    // The stack ends 0.03 short of the plane to the right: only its clearance reaches it.
    EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(m_pWand, *Dachflaeche(4.0, 8, 3.0, 30 * kGrad), FALSE));
    const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(m_pWand);
    CTraegerFlaeche* pOhneTeilung = pListe->GetAt(pListe->GetUpperBound());
    CTraegerFlaeche* pRechts = MitTeilung(Dachflaeche(4.0, 8, 3.0, 30 * kGrad));
    const CRefPointer<CKamin> pKamin = Kamin(3.0, 1.0, 0.97, 0.5);
    EXPECT_TRUE(pKamin->LiegtInFlaeche(pLinks));
    EXPECT_FALSE(pKamin->LiegtInFlaeche(pRechts));
    SetzeGesetzt(pKamin->m_Kaminabstand, 0.05);
    EXPECT_TRUE(pKamin->LiegtInFlaeche(pRechts));
    EXPECT_FALSE(pKamin->LiegtInFlaeche(pOhneTeilung)) << "a plane without a division";
    EXPECT_FALSE(pKamin->LiegtInFlaeche(nullptr));
}

TEST_F(KaminTeilung, TheTrimmingKeepsTheClearanceAlongTheAxisAndStretchedByThePitchAlongTheMembers)
{
    struct Fall
    {
        double dNeigung;
        double dAbstand;
        SVerschiebung erwartet;
    };
    // Trimmers 0.08 wide, the lower one 0.16 thick: back by 0.08 + k / cos p + 0.16 tan p, forward
    // by 0.08 + k / cos p; the sides by k.
    for (const Fall& fall : {Fall{30, 0.04, {0.2186, 0.1262, 0.04, 0.04}},
                             Fall{45, 0.05, {0.08 + 0.0707 + 0.16, 0.08 + 0.0707, 0.05, 0.05}},
                             Fall{45, 0.0, {0.08 + 0.16, 0.08, 0.0, 0.0}}})
    {
        CTraegerFlaeche* pFlaeche =
            MitTeilung(Dachflaeche(10 * fall.dNeigung, 10 * fall.dNeigung + 4, 3.0, fall.dNeigung * kGrad));
        const CTeilung& teilung = *m_Teilungen.GetAt(m_Teilungen.GetUpperBound());
        const CRefPointer<CKamin> pKamin(new CKamin(pFlaeche, FALSE));
        pKamin->GetStoerung()->SetMasse(CPunkt(1.0, 1.0, 0.0), 0.6, 0.4, 1, pFlaeche);
        pKamin->SetzeHolzmasse(0.08, 0.16, 0.08, 0.12, 0.1, 0.1, 0.1, 0.1);
        SetzeGesetzt(pKamin->m_Kaminabstand, fall.dAbstand);
        // The opening's own trimmer clearances do not count for a chimney.
        SetzeGesetzt(pKamin->m_WechselAbstandUnten, 0.5);
        const CPunkt s0(1, 1, 1);
        const CPunkt e0(2, 3, 1);
        CPunkt s = s0;
        CPunkt e = e0;
        pKamin->VersetzeHolzEnden(s, e, teilung);
        pKamin->ErweitereUmSeitenabstand(s, e, teilung);
        const SVerschiebung ist = Verschiebung(teilung, s0, e0, s, e);
        EXPECT_NEAR(ist.dStartZurueck, fall.erwartet.dStartZurueck, kToleranz) << fall.dNeigung;
        EXPECT_NEAR(ist.dEndeVor, fall.erwartet.dEndeVor, kToleranz) << fall.dNeigung;
        EXPECT_NEAR(ist.dStartSeitlich, fall.erwartet.dStartSeitlich, kToleranz) << fall.dNeigung;
        EXPECT_NEAR(ist.dEndeSeitlich, fall.erwartet.dEndeSeitlich, kToleranz) << fall.dNeigung;

        // The cut: the hole's extent widened by k along the axis and by k / cos p along the members.
        CPunkt h0;
        CPunkt h1;
        ASSERT_TRUE(teilung.GetUmgebungsRechteck(pKamin->GetStoerung()->GetLochKontur(pFlaeche), h0, h1));
        CRefPointer<CTraegerFlaeche> pSchnitt;
        pKamin->SchneideTeilung(pSchnitt, const_cast<CTeilung&>(teilung));
        ASSERT_NE(pSchnitt, nullptr);
        std::vector<CPunkt> ecken;
        for (int k = 1; k <= pSchnitt->GetAnzahlKanten(); ++k)
            ecken.push_back(*pSchnitt->GetKante(k, FALSE)->GetAnfangsPunkt());
        CPunkt c0;
        CPunkt c1;
        ASSERT_TRUE(teilung.GetUmgebungsRechteck(ecken, c0, c1));
        const SVerschiebung schnitt = Verschiebung(teilung, h0, h1, c0, c1);
        const double dEntlang = fall.dAbstand / std::cos(fall.dNeigung * kGrad);
        EXPECT_NEAR(schnitt.dStartZurueck, dEntlang, kToleranz) << fall.dNeigung;
        EXPECT_NEAR(schnitt.dEndeVor, dEntlang, kToleranz) << fall.dNeigung;
        EXPECT_NEAR(schnitt.dStartSeitlich, fall.dAbstand, kToleranz) << fall.dNeigung;
        EXPECT_NEAR(schnitt.dEndeSeitlich, fall.dAbstand, kToleranz) << fall.dNeigung;
    }
}

TEST_F(KaminTeilung, TheFillerDistancesAddTheClearanceAndADivisionsOwnTrimmerSettingsComeFirst)
{
    CTraegerFlaeche* pFlaeche = MitTeilung(Dachflaeche(0, 4, 3.0, 30 * kGrad));
    const CTeilung& eigene = *m_Teilungen.GetAt(m_Teilungen.GetUpperBound());
    auto* pMitVorlage = new FTeilungMitVorlage;
    MitTeilung(Dachflaeche(10, 14, 3.0, 30 * kGrad), pMitVorlage);
    const CRefPointer<CKamin> pKamin(new CKamin(pFlaeche, FALSE));
    pKamin->SetzeHolzmasse(0.08, 0.16, 0.08, 0.16, 0.06, 0.12, 0.06, 0.12);
    SetzeGesetzt(pKamin->m_Kaminabstand, 0.05);
    pKamin->m_FuellholzAbstandLinks = Double(0.02);
    pKamin->m_FuellholzAbstandRechts = Double(0.03);
    SetzeGesetzt(pMitVorlage->m_Vorlage.m_FuellholzAbstandLinks, 0.1);

    EXPECT_NEAR(pKamin->GetFuellholzAbstandLinks(&eigene), 0.07, 1e-12);
    EXPECT_NEAR(pKamin->GetFuellholzAbstandRechts(&eigene), 0.08, 1e-12);
    EXPECT_DOUBLE_EQ(pKamin->GetBreiteWechselUnten(&eigene), 0.08);
    EXPECT_DOUBLE_EQ(pKamin->GetBreiteFuellholzLinks(&eigene), 0.06);
    EXPECT_NEAR(pKamin->GetFuellholzAbstandLinks(pMitVorlage), 0.15, 1e-12);
    EXPECT_DOUBLE_EQ(pKamin->GetBreiteWechselUnten(pMitVorlage), 0.2);
    EXPECT_DOUBLE_EQ(pKamin->GetBreiteFuellholzRechts(pMitVorlage), 0.3);

    // Abandoning the dialog, as often as the user does, leaves the stored distances as they were.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(pKamin->DOnRollBack(0, nullptr));
    EXPECT_DOUBLE_EQ(pKamin->m_FuellholzAbstandLinks.m_Value, 0.02);
    EXPECT_DOUBLE_EQ(pKamin->m_FuellholzAbstandRechts.m_Value, 0.03);
    EXPECT_NEAR(pKamin->GetFuellholzAbstandLinks(&eigene), 0.07, 1e-12);
}

TEST_F(KaminTeilung, ThePenetrationOfARoofPlaneGivesAreaFlashingAndCladdingAndTheSumAddsOntoTheCallers)
{
    // The plane z = y; the 0.5 by 0.5 stack at (0, 2) topped at 4.0.
    const CRefPointer<CTraegerFlaeche> pDach =
        TraegerRechteck(-2, 3, 0, 4, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 1, 1));
    pDach->SetArt(0, CTraegerFlaeche::kArtDach);
    const CRefPointer<CKamin> pKamin = Kamin(0.0, 2.0, 0.5, 0.5);
    SetzeGesetzt(pKamin->m_Kaminhoehe, 4.0);
    // What the caller passes in is reset first.
    CKamin::SDurchdringung eine{9.0, 9.0, 9.0};
    ASSERT_TRUE(pKamin->GetDachdurchdringung(eine, *pDach));
    EXPECT_NEAR(eine.dFlaeche, 0.25 * std::sqrt(2.0), kToleranz);
    EXPECT_NEAR(eine.dLaenge, 1.0 + std::sqrt(2.0), kToleranz);
    // Level edges at z 2 and 2.5, sloped ones about z 2.25, each 0.5 long in plan.
    EXPECT_NEAR(eine.dVerkleidung, 0.5 * (2.0 + 1.5 + 2 * 1.75), kToleranz);

    // A wall plane tells nothing, nor does a roof plane the stack misses.
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, -2, 3);
    CKamin::SDurchdringung keine{1.0, 1.0, 1.0};
    EXPECT_FALSE(pKamin->GetDachdurchdringung(keine, *pWand));
    EXPECT_EQ(keine.dFlaeche, 0.0);

    // The sum over a carrier body adds onto the caller's values, which it leaves as they were.
    EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(m_pDecke, *pDach, FALSE));
    const CRefPointer<CTraegerFlaeche> pWeit = Dachflaeche(20, 24, 3.0, 30 * kGrad);
    EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(m_pDecke, *pWeit, FALSE));
    const CTraegerPtrArray& decke = *m_pKoerper->FindKennungsListe(m_pDecke);
    for (int i = decke.m_nBase; i <= decke.GetUpperBound(); ++i)
        decke.GetAt(i)->SetArt(0, CTraegerFlaeche::kArtDach);
    CKamin::SDurchdringung summe{1.0, 1.0, 1.0};
    EXPECT_TRUE(pKamin->AddiereDachdurchdringungen(summe, *m_pKoerper));
    EXPECT_NEAR(summe.dFlaeche, 1.0 + eine.dFlaeche, kToleranz);
    EXPECT_NEAR(summe.dLaenge, 1.0 + eine.dLaenge, kToleranz);
    EXPECT_NEAR(summe.dVerkleidung, 1.0 + eine.dVerkleidung, kToleranz);
    CKamin::SDurchdringung null;
    EXPECT_FALSE(Kamin(50.0, 2.0, 0.5, 0.5)->AddiereDachdurchdringungen(null, *m_pKoerper));
}

TEST(KaminKoerper, TheStackRisesFromItsFootToTheTopWithBothDiagonalsOnTopAndAnEmptyOneHasNone)
{
    const CRefPointer<CKamin> pKamin = Kamin(0.0, 2.0, 0.5, 0.4);
    SetzeGesetzt(pKamin->m_Kaminhoehe, 4.0);
    pKamin->BerechneKoerper();
    const CAuswechslungsMultiPlane* pKoerper = pKamin->GetKoerper();
    ASSERT_NE(pKoerper, nullptr);
    EXPECT_EQ(pKoerper->GetAuswechslung(), pKamin);
    ASSERT_EQ(pKoerper->GetAnzahlFlaechen(), 7);
    double dMin = 1e9;
    double dMax = -1e9;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        for (int k = 1; k <= pKoerper->GetFlaeche(i)->GetAnzahlKanten(); ++k)
        {
            const CPunkt& p = *pKoerper->GetFlaeche(i)->GetKante(k, FALSE)->GetAnfangsPunkt();
            dMin = std::min(dMin, p.z);
            dMax = std::max(dMax, p.z);
            EXPECT_TRUE(p.x > -1e-9 && p.x < 0.5 + 1e-9 && p.y > 2 - 1e-9 && p.y < 2.4 + 1e-9);
        }
    EXPECT_NEAR(dMin, 0.0, 1e-9);
    EXPECT_NEAR(dMax, 4.0, 1e-9);

    const CRefPointer<CKamin> pLeer = Kamin(0.0, 2.0, 0.0, 0.4);
    pLeer->BerechneKoerper();
    EXPECT_EQ(pLeer->GetKoerper(), nullptr);
}

namespace
{
// The roof-timber sheet, the computation and the removal as the chimney's dialog meets them.
struct FKaminUmgebung : CHolzBlattAuswahl, CGesamtBerechnungsDienste, CLoeschDienste
{
    BOOL IstOffen() const override { return TRUE; }
    BOOL IstEingabeBeendet() const override { return m_bBeendet; }
    void ZeigeKaminVorschau(const std::vector<CPunkt>& ecken) override { m_Vorschau = ecken; }
    void KaminBeendet(BOOL bVerworfen) override { m_Beendet.push_back(bVerworfen); }
    void SendeBefehl(UINT nBefehl) override { m_Gesendet.push_back(nBefehl); }
    void BerechneKamine(const std::vector<CKamin*>& kamine) override { m_Berechnet = kamine; }
    void LoescheAuswechslung(CAuswechslung* pOeffnung) override { m_Geloescht.push_back(pOeffnung); }

    BOOL m_bBeendet = FALSE;
    std::vector<CPunkt> m_Vorschau;
    std::vector<BOOL> m_Beendet;
    std::vector<UINT> m_Gesendet;
    std::vector<CKamin*> m_Berechnet;
    std::vector<CAuswechslung*> m_Geloescht;
    CScopedInstall<CHolzBlattAuswahl> m_Blatt{this};
    CScopedInstall<CGesamtBerechnungsDienste> m_Berechnung{this};
    CScopedInstall<CLoeschDienste> m_Loeschen{this};
};
} // namespace

TEST(KaminDialog, ThePreviewFollowsTheValuesAndOkMovesThemIntoThePatternsAndTheObstruction)
{
    FKaminUmgebung umgebung;
    const CRefPointer<CKamin> pKamin(new CKamin(CPunkt(3.0, 2.0, 0.0), FALSE));
    // A stack without a size yet is previewed one metre square at the picked point.
    int nErgebnis = -1;
    EXPECT_FALSE(pKamin->OnUpdateDataItemEx(IDV_KAMIN_BREITE, 0, 0, nErgebnis));
    EXPECT_EQ(nErgebnis, 0);
    ASSERT_EQ(umgebung.m_Vorschau.size(), 4u);
    EXPECT_TRUE(Nahe(umgebung.m_Vorschau[0], CPunkt(3.0, 2.0, 0.0)));
    EXPECT_TRUE(Nahe(umgebung.m_Vorschau[2], CPunkt(4.0, 3.0, 0.0)));

    CStoerung& stoerung = *pKamin->GetStoerung();
    stoerung.m_X = Double(0.25);
    stoerung.m_Breite = Double(0.5);
    stoerung.m_Hoehe = Double(0.4);
    pKamin->OnUpdateDataItemEx(IDV_KAMIN_BREITE, 0, 0, nErgebnis);
    EXPECT_TRUE(Nahe(umgebung.m_Vorschau[2], CPunkt(3.75, 2.4, 0.0)));

    pKamin->SetzeHolzmasse(0.08, 0.16, 0.0, 0.0, 0.06, 0.12, 0.0, 0.0);
    pKamin->m_FuellholzAbstandLinks = Double(0.02);
    SetzeGesetzt(pKamin->m_Musterwert, 4);
    EXPECT_EQ(pKamin->EndData(ID_KAMIN_NEU, nullptr), 0);
    EXPECT_DOUBLE_EQ(pKamin->GetWechselOben()->GetBreiteMass(), 0.08);
    EXPECT_DOUBLE_EQ(pKamin->GetWechselOben()->GetStaerkeMass(), 0.16);
    EXPECT_DOUBLE_EQ(pKamin->GetFuellholzRechts()->GetStaerkeMass(), 0.12);
    EXPECT_DOUBLE_EQ(pKamin->m_FuellholzAbstandRechts.m_Value, 0.02);
    for (const CAuswechslungsHolz* pMuster : std::initializer_list<const CAuswechslungsHolz*>{
             pKamin->GetWechselUnten(), pKamin->GetWechselOben(), pKamin->GetFuellholzLinks(),
             pKamin->GetFuellholzRechts()})
        EXPECT_EQ(pMuster->GetZusatzTyp().m_Value, 4);
    // The point moved into the obstruction, the offset back to nothing.
    EXPECT_DOUBLE_EQ(stoerung.m_X.m_Value, 3.25);
    EXPECT_DOUBLE_EQ(stoerung.m_Y.m_Value, 2.0);
    EXPECT_TRUE(Nahe(pKamin->m_Verschiebung, CPunkt(0.0, 0.0, 0.0)));
    EXPECT_EQ(umgebung.m_Berechnet, std::vector<CKamin*>{pKamin});
    EXPECT_EQ(umgebung.m_Beendet, std::vector<BOOL>{FALSE});
    EXPECT_TRUE(umgebung.m_Geloescht.empty());
}

TEST(KaminDialog, AbandoningANewChimneyDeletesItAndAnEditedOneStaysAsItWas)
{
    FKaminUmgebung umgebung;
    const CRefPointer<CKamin> pNeu(new CKamin(CPunkt(1.0, 1.0, 0.0), FALSE));
    EXPECT_TRUE(pNeu->DOnRollBack(ID_KAMIN_NEU, nullptr));
    EXPECT_EQ(umgebung.m_Geloescht, std::vector<CAuswechslung*>{pNeu});
    EXPECT_EQ(umgebung.m_Gesendet, std::vector<UINT>{ID_KAMIN_NEU}) << "the sheet's input goes on";

    umgebung.m_bBeendet = TRUE;
    const CRefPointer<CKamin> pAlt = Kamin(1.0, 1.0, 0.5, 0.5);
    pAlt->m_FuellholzAbstandLinks = Double(0.02);
    SetzeGesetzt(pAlt->m_Kaminabstand, 0.05);
    EXPECT_TRUE(pAlt->DOnRollBack(ID_KAMIN_AENDERN, nullptr));
    EXPECT_EQ(umgebung.m_Geloescht.size(), 1u);
    EXPECT_EQ(umgebung.m_Gesendet.size(), 1u) << "an ended input is not started again";
    EXPECT_DOUBLE_EQ(pAlt->m_FuellholzAbstandLinks.m_Value, 0.02);
    EXPECT_EQ(umgebung.m_Beendet, (std::vector<BOOL>{TRUE, TRUE}));
}

namespace
{
// The chimney of the golden record: no plane, body or macro; type 2, moved, topped, every value set.
CRefPointer<CKamin> GoldenerKamin()
{
    CKamin::SWerte werte{1.5, 2.25, 0.0, 0.6, 0.4, 0.04, 0.08, 0.16};
    CRefPointer<CKamin> pKamin(new CKamin(nullptr, FALSE, werte));
    pKamin->GetStoerung()->m_Winkel.SetRadians(0.5);
    SetzeGesetzt(pKamin->m_KaminTyp, 2);
    pKamin->m_Verschiebung = CPunkt(0.2, -0.1, 0.0);
    SetzeGesetzt(pKamin->m_Kaminhoehe, 7.9);
    SetzeGesetzt(pKamin->m_Musterwert, 3);
    return pKamin;
}

// The chimney's fields of an older version after its opening's part and the version word.
void SchreibeKaminFassung(CArchive& ar, WORD wVersion, int nMusterwert)
{
    if (wVersion >= 5)
    {
        ar << Int(3);
        CPunkt(0.5, 0.25, 0.0).Serialize(ar);
    }
    if (wVersion >= 4)
        ar << Double(6.5);
    if (wVersion >= 2)
        ar << Int(nMusterwert);
    ar << Double(0.05);
}

class KaminArchiv : public ::testing::Test
{
protected:
    const CAktuelleProjektVersion m_Version;
};
} // namespace

TEST_F(KaminArchiv, AChimneyIsStoredAsItsGoldenRecordAndOlderVersionsAsShorterTails)
{
    const CRefPointer<CKamin> pGelesen = golden_satz::WieGolden(*GoldenerKamin(), "Kamin-v5.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_KaminTyp.m_Value, 2);
    EXPECT_TRUE(Nahe(pGelesen->m_Verschiebung, CPunkt(0.2, -0.1, 0.0)));
    EXPECT_DOUBLE_EQ(pGelesen->m_Kaminhoehe.m_Value, 7.9);
    EXPECT_EQ(pGelesen->m_Musterwert.m_Value, 3);
    EXPECT_DOUBLE_EQ(pGelesen->m_Kaminabstand.m_Value, 0.04);
    EXPECT_DOUBLE_EQ(pGelesen->GetStoerung()->GetBreite(), 0.6);
    EXPECT_DOUBLE_EQ(pGelesen->GetWechselOben()->GetStaerkeMass(), 0.16);
    EXPECT_EQ(pGelesen->GetWechselUnten()->GetNameID(), static_cast<UINT>(IDS_KIND_CHIMNEY_TRIMMER));
    EXPECT_EQ(pGelesen->GetFuellholzLinks()->GetNameID(), static_cast<UINT>(IDS_KIND_CHIMNEY_FILLING));

    struct Fall
    {
        WORD wVersion;
        int nGeschrieben;
        int nGelesen;
        double dHoehe;
        int nTyp;
    };
    // Version 2 counted a positive pattern value from 0; 3 does not; 1 held the clearance alone.
    for (const Fall& fall : {Fall{5, 5, 5, 6.5, 3}, Fall{4, 5, 5, 6.5, 1}, Fall{3, 5, 5, 0.0, 1},
                             Fall{2, 5, 6, 0.0, 1}, Fall{2, 0, 0, 0.0, 1}, Fall{1, 5, 0, 0.0, 1}})
    {
        const Bytes alt = AlteFassung<CKamin, CAuswechslung>(
            fall.wVersion, [&](CArchive& ar) { SchreibeKaminFassung(ar, fall.wVersion, fall.nGeschrieben); });
        const CRefPointer<CKamin> pAlt = Load<CKamin>(alt);
        ASSERT_NE(pAlt, nullptr) << fall.wVersion;
        EXPECT_EQ(pAlt->m_Musterwert.m_Value, fall.nGelesen) << fall.wVersion;
        EXPECT_DOUBLE_EQ(pAlt->m_Kaminabstand.m_Value, 0.05) << fall.wVersion;
        EXPECT_DOUBLE_EQ(pAlt->m_Kaminhoehe.m_Value, fall.dHoehe) << fall.wVersion;
        EXPECT_EQ(pAlt->m_KaminTyp.m_Value, fall.nTyp) << fall.wVersion;
        JederAbschnittScheitert<CKamin>(alt);
    }
    for (WORD wVersion : {0, 6})
        EXPECT_EQ(Ursache<CKamin>(AlteFassung<CKamin, CAuswechslung>(wVersion, [&](CArchive& ar)
                                                                     { SchreibeKaminFassung(ar, 5, 1); })),
                  CArchiveException::badSchema)
            << wVersion;
}

// Writes the golden record into the folder TAM_GOLDEN_OUT names; how tests/data got it.
TEST(KaminGolden, WriteGoldenRecord)
{
    const char* pszZiel = std::getenv("TAM_GOLDEN_OUT");
    if (!pszZiel)
        GTEST_SKIP();
    const CAktuelleProjektVersion version;
    std::ofstream(std::string(pszZiel) + "/Kamin-v5.hex")
        << "# CKamin, version 5 (KaminTest): the opening's part (no plane, body or macro; the stack 0.6 by\n"
           "# 0.4 at (1.5, 2.25) turned by 0.5, trimmers 0.08 by 0.16), then the version word 5, the type "
           "2,\n"
           "# the offset (0.2, -0.1, 0), the top 7.9, the pattern value 3 and the clearance 0.04.\n"
        << golden_satz::Hex(archiv_test::Store(GoldenerKamin()));
}
} // namespace kamin_test

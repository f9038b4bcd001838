#include "model/tests/DachHoelzerTestHilfen.h"

#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"
#include "model/computation/BalkenTeilung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/Balken.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/services/FortschrittsAnzeige.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gesbefla_dach_test
{
// A head for comparison: its first cut's kind and angle, and the active flag of its cuts.
struct Kopf
{
    int nCode;
    double dWinkel;
    int nAktiv = CAbschnittMuster::kAktiv;
};

::testing::AssertionResult HatKopf(const CTraegerKante* pKante, const Kopf& erwartet)
{
    const CKopfMuster* pKopf = pKante ? pKante->GetKopfMuster() : nullptr;
    if (!pKopf)
        return ::testing::AssertionFailure() << "no head";
    const CAbschnittMuster& schnitt = pKopf->GetElement(0);
    if (schnitt.GetArt() != erwartet.nCode || std::fabs(schnitt.GetWinkel() - erwartet.dWinkel) > 1e-9 ||
        schnitt.GetAktiv() != erwartet.nAktiv)
        return ::testing::AssertionFailure() << "kind " << schnitt.GetArt() << " angle "
                                             << schnitt.GetWinkel() << " active " << schnitt.GetAktiv();
    return ::testing::AssertionSuccess();
}

// The rafter pattern's first head, its second head and the plumb head.
const Kopf kAnfang{CAbschnittMuster::kFreierWinkel, 0.25};
const Kopf kEnde{CAbschnittMuster::kFreierWinkel, 0.5};
const Kopf kLotrecht{CAbschnittMuster::kLotrecht, 0.0};

struct GesbeFlaDachTest : DachFlaechenTest
{
    // The set of the roof's planes, gathered only, its heads then set.
    void SetzeKoepfe()
    {
        m_Set.InitKennung(m_pDach, CGesbeFla::kStufeUebernehmen);
        m_Set.SetzeKopfMuster();
    }
    double Inhalt() const
    {
        double d = 0.0;
        for (int i = m_Set.m_nBase; i <= m_Set.GetUpperBound(); ++i)
            d += m_Set.GetAt(i)->GetInhalt();
        return d;
    }
    CGesbeFla_Dach m_Set;
};
} // namespace gesbefla_dach_test

using namespace gesbefla_dach_test;

TEST_F(GesbeFlaDachTest, EachEdgeGetsTheHeadOfItsKind)
{
    CTraegerFlaeche* pFlaeche = Dachflaeche(m_pDach, 0, 1, 0, kPi / 6);
    Sparrenteilung(pFlaeche, new CKopfMuster(0.25, 0.0), new CKopfMuster(0.5, 0.0));
    CTraegerKante* pUnten = Kante(*pFlaeche, 0, 0, 4, 0);
    CTraegerKante* pRechts = Kante(*pFlaeche, 4, 0, 4, 1);
    CTraegerKante* pOben = Kante(*pFlaeche, 4, 1, 0, 1);
    CTraegerKante* pLinks = Kante(*pFlaeche, 0, 1, 0, 0);
    ASSERT_NEAR(pFlaeche->GetRichtung(), 0.0, 1e-9) << "the plane's frame runs along x";
    const struct
    {
        CTraegerKante* pKante;
        int nArt;
        Kopf erwartet;
    } faelle[] = {
        {pUnten, CTraegerKante::kTraufe, kAnfang},
        {pRechts, CTraegerKante::kOrtgang, kLotrecht},
        {pOben, CTraegerKante::kNachbar, kEnde},
        {pLinks, CTraegerKante::kFrei, kEnde},
        // A kink edge without neighbour: the first head where it runs along the frame, else the second.
        {pUnten, CTraegerKante::kKnick, kAnfang},
        {pOben, CTraegerKante::kKnick, kEnde},
        // A member's outline keeps its own.
        {pRechts, CTraegerKante::kKontur, {CAbschnittMuster::kFreierWinkel, 0.9}},
    };
    for (const auto& fall : faelle)
    {
        for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
            pKante->SetArt(CTraegerKante::kUnbestimmt);
        fall.pKante->SetArt(fall.nArt);
        fall.pKante->SetKopfMuster(new CKopfMuster(0.9, 0.0));
        SetzeKoepfe();
        EXPECT_TRUE(HatKopf(fall.pKante, fall.erwartet)) << fall.nArt;
    }
}

TEST_F(GesbeFlaDachTest, WithoutDivisionTheHeadsStayAndNoOpeningIsAsked)
{
    CTraegerFlaeche* pFlaeche = Dachflaeche(m_pDach, 0, 1, 0, kPi / 6);
    CTraegerKante* pUnten = Kante(*pFlaeche, 0, 0, 4, 0);
    pUnten->SetArt(CTraegerKante::kTraufe);
    pUnten->SetKopfMuster(new CKopfMuster(0.9, 0.0));
    Speichern(new FOeffnung(m_Protokoll));
    ASSERT_EQ(m_Set.Init(pFlaeche, CGesbeFla::kStufePfetten), 1);
    EXPECT_TRUE(HatKopf(pUnten, {CAbschnittMuster::kFreierWinkel, 0.9}));
    EXPECT_TRUE(m_Protokoll.empty());

    Sparrenteilung(pFlaeche);
    ASSERT_EQ(m_Set.Init(pFlaeche, CGesbeFla::kStufePfetten), 1);
    EXPECT_EQ(m_Protokoll, Protokoll{"Oeffnung"});
    EXPECT_TRUE(HatKopf(pUnten, {CAbschnittMuster::kRechtwinklig, 0.0}))
        << "a pattern without heads ends square";
}

// The set's division is the first of any class on its identity: a joist division laid on the roof
// plane gives the heads as well.
TEST_F(GesbeFlaDachTest, TheSetTakesItsHeadsFromTheDivisionOfAnyClassOnItsPlane)
{
    CTraegerFlaeche* pFlaeche = Dachflaeche(m_pDach, 0, 1, 0, kPi / 6);
    CTraegerKante* pUnten = Kante(*pFlaeche, 0, 0, 4, 0);
    pUnten->SetArt(CTraegerKante::kTraufe);
    const CRefPointer<CBalken> pBalken(new CBalken);
    pBalken->m_pKopfMusterAnfang = new CKopfMuster(0.25, 0.0);
    m_Objekte.Add(new CBalkenTeilung(pFlaeche, pBalken, 0.0, 0, TRUE));
    SetzeKoepfe();
    EXPECT_TRUE(HatKopf(pUnten, kAnfang));
}

TEST_F(GesbeFlaDachTest, ASharedEdgeWithoutSecondHeadTakesTheNeighboursFall)
{
    CTraegerFlaeche* pFlaeche = Dachflaeche(m_pDach, 0, 1, 0, kPi / 4);
    Dachflaeche(m_pOben, 1, 2, 1, -kPi / 4);
    // A second head parallel to the neighbouring plane gives way.
    Sparrenteilung(pFlaeche, new CKopfMuster(0.25, 0.0),
                   new CKopfMuster(CAbschnittMuster::kParallelZumNachbarn, 0.0));
    CTraegerKante* pFirst = Kante(*pFlaeche, 4, 1, 0, 1);
    pFirst->SetArt(CTraegerKante::kNachbar);
    SetzeKoepfe();
    EXPECT_TRUE(HatKopf(pFirst, {CAbschnittMuster::kFreierWinkel, -kPi / 4}));

    // Without a neighbour across it the edge ends plumb.
    Kante(*pFlaeche, 4, 0, 4, 1)->SetArt(CTraegerKante::kFrei);
    SetzeKoepfe();
    EXPECT_TRUE(HatKopf(Kante(*pFlaeche, 4, 0, 4, 1), kLotrecht));
}

TEST_F(GesbeFlaDachTest, AKinkEdgeEndsAgainstTheNeighbourAboveItByTheTurnOrTheBasePlanesKind)
{
    const struct
    {
        int nArt;
        double dUnten;
        double dOben;
        Kopf erwartet;
    } faelle[] = {
        // Steeper below: the rafters end against the plane above, the head turning with the roof
        // plane again (made from that plane, it did not), its angle the rise of the plane above,
        // seen up the slope of the plane below.
        {CTraegerFlaeche::kArtDach, kPi / 3, kPi / 6, {CAbschnittMuster::kFreierWinkel, kPi / 6}},
        {CTraegerFlaeche::kArtDach, kPi / 6, kPi / 3, kLotrecht},
        // A sprocket and a dormer roof plane turn the head over.
        {CTraegerFlaeche::kArtAufschiebling,
         kPi / 6,
         kPi / 3,
         {CAbschnittMuster::kFreierWinkel, kPi / 3 + kPi}},
        {CTraegerFlaeche::kArtDachArt3, kPi / 6, kPi / 3, {CAbschnittMuster::kFreierWinkel, kPi / 3 + kPi}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nArt);
        m_pKoerper->RemoveAll();
        CTraegerFlaeche* pFlaeche = Dachflaeche(m_pDach, 0, 1, 0, fall.dUnten, fall.nArt);
        Dachflaeche(m_pOben, 1, 2, std::tan(fall.dUnten), fall.dOben);
        Sparrenteilung(pFlaeche, new CKopfMuster(0.25, 0.0),
                       new CKopfMuster(CAbschnittMuster::kParallelZumNachbarn2, 0.0));
        CTraegerKante* pKnick = Kante(*pFlaeche, 4, 1, 0, 1);
        pKnick->SetArt(CTraegerKante::kKnick);
        SetzeKoepfe();
        EXPECT_TRUE(HatKopf(pKnick, fall.erwartet));
    }
}

// A kink edge running up the base plane's fall against a neighbour tilted across it: no angle gives
// the neighbour's plane there, and the edge ends as it would without the neighbour while the other
// edges still get theirs.
TEST_F(GesbeFlaDachTest, AKinkEdgeNoHeadCanBeDerivedForEndsPlumbAndTheOtherEdgesKeepTheirRules)
{
    const double dSteigung = std::tan(kPi / 6);
    CTraegerFlaeche* pFlaeche = Dachflaeche(m_pDach, 0, 1, 0, kPi / 6, CTraegerFlaeche::kArtAufschiebling);
    const CRefPointer<CTraegerFlaeche> pSeitlich =
        TraegerVieleck({{-1, 0, -0.5}, {0, 0, 0}, {0, 1, dSteigung}, {-1, 1, dSteigung - 0.5}});
    ASSERT_TRUE(m_pKoerper->ZuordnenFlaeche(m_pOben, *pSeitlich, FALSE));
    Sparrenteilung(pFlaeche, new CKopfMuster(0.25, 0.0),
                   new CKopfMuster(CAbschnittMuster::kParallelZumNachbarn2, 0.0));
    CTraegerKante* pUnten = Kante(*pFlaeche, 0, 0, 4, 0);
    CTraegerKante* pLinks = Kante(*pFlaeche, 0, 1, 0, 0);
    pUnten->SetArt(CTraegerKante::kTraufe);
    pLinks->SetArt(CTraegerKante::kKnick);
    SetzeKoepfe();
    EXPECT_TRUE(HatKopf(pLinks, kLotrecht));
    EXPECT_TRUE(HatKopf(pUnten, kAnfang));
}

// Of the verge rafters on one edge only the first, nearest the edge, moves the plane's edge to it,
// and only when its offset exceeds its width, by the offset less the width (to its reference
// point); one whose offset is below its width adds its areas at the stages of the purlins and hip
// rafters; one as far as it is wide does neither.
TEST_F(GesbeFlaDachTest, OnlyTheFirstVergeRafterBeyondItsWidthMovesThePlaneEdge)
{
    const struct
    {
        std::vector<double> abstaende;
        double dVerschoben;
        Protokoll fehlflaechen;
    } faelle[] = {
        {{0.20, 0.12}, 0.04, {}},
        {{0.05, 0.20}, 0.0, {"0.05 Fehlflaeche"}},
        {{0.08}, 0.0, {}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.abstaende.front());
        m_pKoerper->RemoveAll();
        m_Objekte.RemoveAll();
        CTraegerFlaeche* pFlaeche = Dachflaeche(m_pDach, 0, 1, 0, kPi / 6);
        Sparrenteilung(pFlaeche);
        CTraegerKante* pKante = Kante(*pFlaeche, 0, 0, 4, 0);
        std::vector<FKantenPosition*> flugsparren;
        for (const double dAbstand : fall.abstaende)
        {
            flugsparren.push_back(
                Flugsparren(std::to_string(dAbstand).substr(0, 4).c_str(), pFlaeche, pKante, dAbstand));
            static_cast<FFlugSparren*>(flugsparren.back()->GetMuster())->m_RechtwinkligerKopf = Int(1);
        }
        const double dVorher = pFlaeche->GetInhalt();
        for (const DWORD dwStufe : {CGesbeFla::kStufeRandsparren, CGesbeFla::kStufePfetten,
                                    CGesbeFla::kStufeRandsparrenRest, CGesbeFla::kStufeGratsparren})
        {
            m_Protokoll.clear();
            ASSERT_EQ(m_Set.Init(pFlaeche, dwStufe), 1);
            const BOOL bVerschiebt = dwStufe != CGesbeFla::kStufePfetten;
            const BOOL bFehlflaechen =
                dwStufe == CGesbeFla::kStufePfetten || dwStufe == CGesbeFla::kStufeGratsparren;
            EXPECT_NEAR(dVorher - Inhalt(), bVerschiebt ? 4 * fall.dVerschoben : 0.0, 1e-9) << dwStufe;
            EXPECT_EQ(m_Protokoll, bFehlflaechen ? fall.fehlflaechen : Protokoll{}) << dwStufe;
        }
        if (fall.dVerschoben > 0.0)
        {
            // The moved edge carries the verge rafter's head until the set's heads are set again.
            m_Set.Init(pFlaeche, CGesbeFla::kStufeUebernehmen);
            m_Set.BerechneRandHoelzer();
            const CTraegerFlaeche* pVerschoben = m_Set.GetAt(m_Set.m_nBase);
            const double y = fall.dVerschoben * std::cos(kPi / 6);
            CTraegerKante* pNeu = Kante(*pVerschoben, 0, y, 4, y);
            EXPECT_TRUE(HatKopf(pNeu, {CAbschnittMuster::kRechtwinklig, 0.0}))
                << "the verge rafter's own head";
        }
    }
}

TEST_F(GesbeFlaDachTest, AtTheRafterStageTheEdgeRaftersPurlinsHipsRoundLogsAndDormersTakeTheirAreas)
{
    CRefPointer<CKonstruktionsDachflaechenDialogTyp> pDefinition(new CKonstruktionsDachflaechenDialogTyp);
    struct FGaupe : CGaupe
    {
        explicit FGaupe(Protokoll& protokoll) : m_Protokoll(protokoll) {}
        void FehlFlaechen(CTraegerArray&, CTraegerFlaeche* pDachflaeche) const override
        {
            m_Protokoll.push_back(pDachflaeche ? "Gaupe" : "Gaupe ohne Dach");
        }
        Protokoll& m_Protokoll;
    };
    CRefPointer<FGaupe> pGaupe(new FGaupe(m_Protokoll));
    pDefinition->AddGaupe(pGaupe);
    CTraegerFlaeche* pFlaeche = Dachflaeche(pDefinition, 0, 1, 0, kPi / 6);
    CTraegerFlaeche* pNachbar = Dachflaeche(m_pOben, 1, 2, std::tan(kPi / 6), -kPi / 6);
    CTraegerKante* pKante = Kante(*pFlaeche, 4, 1, 0, 1);
    for (const auto& [nArt, pszName] : {std::pair{IDS_KIND_EDGE_RAFTER, "Randsparren"},
                                        {IDS_KIND_PURLIN, "Pfette"},
                                        {IDS_KIND_ROUND_LOG, "Rundholz"},
                                        {1203u, "Sparren"}})
        Speichern(new FKantenPosition(m_Protokoll, pszName, nArt, pKante, pFlaeche));
    // A hip rafter belongs to the set by either of its two planes.
    Speichern(new FKantenPosition(m_Protokoll, "Grat", IDS_KIND_HIP_RAFTER, pKante, pNachbar, pFlaeche));
    Speichern(new FKantenPosition(m_Protokoll, "Fremd", IDS_KIND_PURLIN, pKante, pNachbar));

    ASSERT_EQ(m_Set.Init(pFlaeche, CGesbeFla::kStufeBerechnen), 1);
    std::sort(m_Protokoll.begin(), m_Protokoll.end());
    EXPECT_EQ(m_Protokoll, (Protokoll{"Gaupe", "Grat Fehlflaeche", "Pfette Fehlflaeche",
                                      "Randsparren Fehlflaeche", "Rundholz Fehlflaeche"}));
}

// A dormer whose planes fail on an empty link gives none and is told after the set is made; the
// dormer after it still gives its planes.
TEST_F(GesbeFlaDachTest, ADormerThatFailsLeavesTheNextDormersPlanesAndIsTold)
{
    struct FMeldungen : CFortschrittsAnzeige
    {
        void Melde(const CString& strText) override { m_Meldungen.push_back(strText.GetString()); }
        std::vector<std::string> m_Meldungen;
    };
    FMeldungen anzeige;
    CScopedInstall<CFortschrittsAnzeige> installiert(&anzeige);
    struct FGaupe : CGaupe
    {
        FGaupe(Protokoll& protokoll, bool bFehler) : m_Protokoll(protokoll), m_bFehler(bFehler) {}
        void FehlFlaechen(CTraegerArray&, CTraegerFlaeche*) const override
        {
            m_Protokoll.push_back(m_bFehler ? "Gaupe ohne Verweis" : "Gaupe");
            if (m_bFehler)
                ThrowNullPointer();
        }
        Protokoll& m_Protokoll;
        bool m_bFehler;
    };
    CRefPointer<CKonstruktionsDachflaechenDialogTyp> pDefinition(new CKonstruktionsDachflaechenDialogTyp);
    CRefPointer<FGaupe> pFehler(new FGaupe(m_Protokoll, true)), pGaupe(new FGaupe(m_Protokoll, false));
    pDefinition->AddGaupe(pFehler);
    pDefinition->AddGaupe(pGaupe);
    CTraegerFlaeche* pFlaeche = Dachflaeche(pDefinition, 0, 1, 0, kPi / 6);

    ASSERT_EQ(m_Set.Init(pFlaeche, CGesbeFla::kStufeBerechnen), 1);
    EXPECT_EQ(m_Protokoll, (Protokoll{"Gaupe ohne Verweis", "Gaupe"}));
    EXPECT_EQ(anzeige.m_Meldungen,
              std::vector<std::string>{LoadLanguageString(IDS_BERECHNUNG_UNVOLLSTAENDIG).GetString()});
}

// The purlin bracket: its pieces under a purlin that crosses a wall, its drillings, the insert and
// edit on the roof-timber sheet's picks, the cancelled insert, and its stored forms.
#include "model/computation/Konsole.h"

#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/computation/PfettenKonsolenBohrung.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/Pfette.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/target/DialogUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace konsole_test
{
using namespace archiv_fassung;

// Cross-section of the test purlins and the height of their underside; the expected offsets below
// are worked out from these.
constexpr double kPfettenBreite = 0.12;
constexpr double kPfettenHoehe = 0.2;
constexpr double kHoehe = 2.0;

// Tells the code under test which storey is current. Setting m_pGeschoss to null makes a bracket
// find no wall under its purlin.
class FAktivesGeschoss : public CTraegerFlaechenDienste
{
public:
    CGeschoss* GetAktuellesGeschoss() const override { return m_pGeschoss; }
    CGeschoss* m_pGeschoss = nullptr;
};

// The roof-timber sheet open with the picked purlin ends and brackets; the commands it is sent.
class FBlatt : public CHolzBlattAuswahl
{
public:
    BOOL IstOffen() const override { return TRUE; }
    CPositionsHolz* GetKonsolenKopf(int i, int& nKopf) const override
    {
        // Picks count from 0. Outside the range the answer is null and nKopf keeps the caller's
        // value.
        if (i < 0 || i >= static_cast<int>(m_Koepfe.size()))
            return nullptr;
        nKopf = m_Koepfe[i].second;
        return m_Koepfe[i].first;
    }
    int GetKonsolenKopfAnzahl() const override { return static_cast<int>(m_Koepfe.size()); }
    CBasePosition* GetAuswahlKonsole(int i) const override
    {
        return i >= 0 && i < static_cast<int>(m_Konsolen.size()) ? m_Konsolen[i] : nullptr;
    }
    int GetAuswahlKonsolenAnzahl() const override { return static_cast<int>(m_Konsolen.size()); }
    void SendeBefehl(UINT nBefehl) override { m_Befehle.push_back(nBefehl); }

    // Plain pointers that keep nothing alive; the purlins stay held by the fixture's m_Pfetten
    // while a test runs.
    std::vector<std::pair<CHolz*, int>> m_Koepfe;
    std::vector<CBasePosition*> m_Konsolen;
    std::vector<UINT> m_Befehle;
};

// The warnings the dialogs show.
class FUmgebung : public CDialogUmgebung
{
public:
    // Keeps the first text only, so tests can count the warnings but not tell their second
    // argument.
    void ShowTaskWarning(LPCTSTR lpszText, LPCTSTR) override { m_Warnungen.emplace_back(lpszText); }
    std::vector<std::string> m_Warnungen;
};

// The corners of a carrier rectangle in order.
std::vector<CPunkt> Ecken(const CTraegerFlaeche& flaeche)
{
    // Edges count from 1, and each gives its start point, so a closed outline yields each corner
    // once. Without an outer curve the result is empty, which the caller's check for four corners
    // reports.
    std::vector<CPunkt> ecken;
    if (const CKurve* pKurve = flaeche.GetAussenKurve())
        for (int i = 1; i <= pKurve->GetAnzahlKanten(); ++i)
            ecken.push_back(*pKurve->GetKante(i, FALSE)->GetAnfangsPunkt());
    return ecken;
}

// Stands purlins across one side of a square house and measures the brackets put under them. SetUp
// derives the side's start, unit direction and length; Pfette places a purlin from these, and
// Stuecke turns a bracket's rectangles back into distances from that purlin. Expected values can
// thus be written without regard to where the house lies in plan.
class KonsoleTest : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        // Four sides of 6.0 with a quarter turn each close into a square.
        m_pHausGrund =
            NeuerHausGrund(*m_pGeschoss, std::vector<std::pair<double, double>>(4, {6.0, kPi / 2}), 0.2);
        CWand* pWand = m_pHausGrund->GetHausseite(1);
        m_a = pWand->GetStartPunkt();
        m_d = pWand->GetEndPunkt() - m_a;
        // The length has to be taken before Normiere, after which m_d has length 1 and only gives
        // the direction.
        m_dWandLaenge = m_d.Betrag();
        m_d.Normiere();
        m_Aktiv.m_pGeschoss = m_pGeschoss;
    }

    // A purlin of 12/20 with its underside at height 2, square to house side 1 in plan: it runs
    // dVorher before the side's line and dNachher past it, through the side's middle.
    CHolz* Pfette(double dVorher, double dNachher)
    {
        // The side's direction turned by a quarter in plan. For a side along (1, 0, 0), x is (0,
        // -1, 0) and y = z cross x is (1, 0, 0) again: the purlin runs across the side, and its
        // width lies along it.
        const CPunkt x(m_d.y, -m_d.x, 0);
        const CPunkt z(0, 0, 1);
        const CPunkt y = z.Kreuzprodukt(x);
        // The start is dVorher back from the side's middle, so the side's line is crossed at
        // dVorher along the purlin. Pfette(1.5, 0.5) gives a purlin 2.0 long, crossed 1.5 from its
        // start and 0.5 from its end.
        const CPunkt anfang = m_a + 0.5 * m_dWandLaenge * m_d - dVorher * x + CPunkt(0, 0, kHoehe);
        const CRefPointer<CPfette> pMuster(new CPfette);
        pMuster->SetQuerschnitt(kPfettenBreite, kPfettenHoehe);
        CBasePosition* pPosition = m_Positionen.emplace_back(new CBasePosition(pMuster, FALSE));
        pPosition->AddToDataBase(FALSE);
        // The fourth entry is the origin, on the middle line of the underside. Stuecke and the
        // drilling test read it back as GetRahmen()[3].
        pPosition->SetRahmen({x, y, z, anfang});
        const CRefPointer<CHolz> pHolz(new CHolz(pPosition, TRUE));
        pHolz->SetRichtungen(x, y, z);
        // The body begins half a width, 0.06, to the side of the origin, which leaves the frame
        // centred under it.
        const CPunkt ecke = anfang - 0.5 * kPfettenBreite * y;
        CRefObjectArray<CObjPunkt> vorn, hinten;
        // Goes round the section: both lower corners, then the upper ones in the opposite
        // direction. Any other order would make the outline cross itself.
        for (const CPunkt& p : {ecke, ecke + kPfettenBreite * y,
                                ecke + kPfettenBreite * y + kPfettenHoehe * z, ecke + kPfettenHoehe * z})
        {
            vorn.Add(new CObjPunkt(p));
            // The same corner moved by the whole length, added in the same step, so that corners
            // with equal index belong together in both polygons.
            hinten.Add(new CObjPunkt(p + (dVorher + dNachher) * x));
        }
        const CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        EXPECT_TRUE(pKoerper->CreateAusPolygonen(vorn, hinten));
        BestimmeArten(*pKoerper, x, y, z);
        pHolz->SetKoerper(pKoerper);
        pPosition->AddHolz(pHolz);
        // The fixture holds the purlin, so the plain pointer returned stays valid until the test
        // object is destroyed.
        m_Pfetten.push_back(pHolz);
        return pHolz;
    }

    // A stored bracket pattern of pieces of 0.1 wide and thick under the head.
    static CRefPointer<CKonsole> Muster(int nKopf, int nHoelzer, double dAbstand, double dUeber)
    {
        CRefPointer<CKonsole> pMuster(new CKonsole(TRUE));
        pMuster->SetQuerschnitt(0.1, 0.1);
        SetzeGesetzt(pMuster->m_iPfettenKopf, nKopf);
        SetzeGesetzt(pMuster->m_iAnzahlHoelzer, nHoelzer);
        // Fills the entries for the largest number of pieces, not just the first nHoelzer, so a
        // test can raise the number later and still find values there.
        for (int k = 0; k < CKonsole::kMaxHoelzer; ++k)
        {
            SetzeGesetzt(pMuster->m_dAbstandKopf[k], dAbstand);
            SetzeGesetzt(pMuster->m_dUeberWand[k], dUeber);
        }
        return pMuster;
    }

    // The pieces' rectangles of a bracket under the purlin: along the purlin from the picked head, across
    // from its side, and below its underside.
    struct SStueck
    {
        // dVonKopf and dBisKopf are the near and far end along the purlin, dSeite the gap to its
        // side face and dUnter the depth below its underside. A piece 0.1 wide centred under a
        // purlin 0.12 wide has dSeite (0.12 - 0.1) / 2 = 0.01.
        double dVonKopf, dBisKopf, dSeite, dUnter;
    };
    // Makes a bracket position for the pattern, asks the pattern for its rectangles and measures
    // their corners in the purlin's own directions. dLaenge must be the purlin's full length,
    // because distances from the end head are counted back from it.
    std::vector<SStueck> Stuecke(CHolz& pfette, const CKonsole& muster, double dLaenge)
    {
        // The position's constructor takes a changeable pattern, hence the cast.
        const CRefPointer<CPositionKonsole> pKonsole(
            new CPositionKonsole(&pfette, const_cast<CKonsole*>(&muster)));
        CTraegerArray kontur;
        EXPECT_TRUE(muster.GetKontur1(kontur, *pKonsole, CTraegerArray()));
        CPunkt x, y, z;
        pfette.GetRichtungen(x, y, z);
        // Moved from the middle line to the corner edge, so that distances along y count from the
        // purlin's side face.
        const CPunkt anfang = pfette.GetPosition()->GetRahmen()[3] - 0.5 * kPfettenBreite * y;
        std::vector<SStueck> stuecke;
        for (int i = kontur.m_nBase; i <= kontur.GetUpperBound(); ++i)
        {
            const std::vector<CPunkt> ecken = Ecken(*kontur.GetAt(i));
            EXPECT_EQ(ecken.size(), 4u);
            // The minima and maximum start beyond any real distance, so the first corner replaces
            // them. dUnter simply keeps the last corner's value, which describes the whole piece
            // as long as its rectangle is level.
            double dMin = 1e9, dMax = -1e9, dSeite = 1e9, dUnter = 0.0;
            for (const CPunkt& p : ecken)
            {
                const double dEntlang = (p - anfang).Skalarprodukt(x);
                // From the end head the distance runs backwards: corners at 1.3 and 1.9 along a
                // purlin of 2.0 become 0.7 and 0.1. That also swaps near and far, so the minimum
                // and maximum are taken after the conversion.
                const double dVonKopf =
                    muster.m_iPfettenKopf.m_Value == CKonsole::kEndKopf ? dLaenge - dEntlang : dEntlang;
                dMin = std::min(dMin, dVonKopf);
                dMax = std::max(dMax, dVonKopf);
                dSeite = std::min(dSeite, (p - anfang).Skalarprodukt(y));
                dUnter = kHoehe - p.z;
            }
            stuecke.push_back({dMin, dMax, dSeite, dUnter});
        }
        // A new position is found among the project's objects, so it is taken out again; otherwise
        // each measured case would leave a bracket behind.
        pKonsole->RemoveFromDataBase();
        return stuecke;
    }

    // Members are built in this order and destroyed in reverse, so the language library is there
    // before the storey is made and is released after the purlins and positions.
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Version;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
    CHausGrund* m_pHausGrund = nullptr;
    CPunkt m_a, m_d;
    double m_dWandLaenge = 0.0;
    FAktivesGeschoss m_Aktiv;
    // Must stand after m_Aktiv, whose address it holds: the installation then ends before the
    // object it points to is destroyed.
    CScopedInstall<CTraegerFlaechenDienste> m_AktivInstalliert{&m_Aktiv};
    std::vector<CRefPointer<CBasePosition>> m_Positionen;
    std::vector<CRefPointer<CHolz>> m_Pfetten;
};

::testing::AssertionResult Gleich(double ist, double soll)
{
    // The tolerance is absolute. A NaN fails the comparison and so counts as unequal.
    if (std::fabs(ist - soll) <= 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ist << ", expected " << soll;
}

TEST_F(KonsoleTest, EachPieceReachesFromItsSetBackToBeyondTheWallCentredAndStackedUnderThePurlin)
{
    // The purlin crosses the wall 1.5 from its start and 0.5 from its end.
    CHolz* pPfette = Pfette(1.5, 0.5);
    // A piece runs from its set-back of 0.1 to 0.2 beyond the wall. From the end head the wall is
    // 0.5 away, giving 0.5 + 0.2 = 0.7; from the start head it is 1.5 away, giving 1.7. Without a
    // wall the reach counts from the head itself, so the piece ends at 0.2. Stacked pieces lie one
    // thickness of 0.1 below each other.
    const struct
    {
        const char* pszWas;
        int nKopf;
        int nHoelzer;
        bool bMitGeschoss;
        std::vector<SStueck> erwartet;
    } faelle[] = {
        {"at the end head", CKonsole::kEndKopf, 1, true, {{0.1, 0.7, 0.01, 0.0}}},
        {"at the start head", CKonsole::kAnfangsKopf, 1, true, {{0.1, 1.7, 0.01, 0.0}}},
        {"three pieces stacked",
         CKonsole::kEndKopf,
         3,
         true,
         {{0.1, 0.7, 0.01, 0.0}, {0.1, 0.7, 0.01, 0.1}, {0.1, 0.7, 0.01, 0.2}}},
        {"no wall crossing: from the set-back to the reach",
         CKonsole::kEndKopf,
         1,
         false,
         {{0.1, 0.2, 0.01, 0.0}}},
        {"no pieces", CKonsole::kEndKopf, 0, true, {}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        // Switches the wall crossing off by hiding the storey; the purlin itself stays the same in
        // all cases.
        m_Aktiv.m_pGeschoss = fall.bMitGeschoss ? m_pGeschoss.operator->() : nullptr;
        const CRefPointer<CKonsole> pMuster = Muster(fall.nKopf, fall.nHoelzer, 0.1, 0.2);
        const std::vector<SStueck> stuecke = Stuecke(*pPfette, *pMuster, 2.0);
        // Has to stop the case on a mismatch, since the loop below uses one index for both
        // vectors.
        ASSERT_EQ(stuecke.size(), fall.erwartet.size());
        for (std::size_t i = 0; i < stuecke.size(); ++i)
        {
            EXPECT_TRUE(Gleich(stuecke[i].dVonKopf, fall.erwartet[i].dVonKopf)) << i;
            EXPECT_TRUE(Gleich(stuecke[i].dBisKopf, fall.erwartet[i].dBisKopf)) << i;
            EXPECT_TRUE(Gleich(stuecke[i].dSeite, fall.erwartet[i].dSeite)) << i << " centred across";
            EXPECT_TRUE(Gleich(stuecke[i].dUnter, fall.erwartet[i].dUnter)) << i;
        }
    }
}

TEST_F(KonsoleTest, APositionBuildsOneMemberPerPieceAndNoneWithoutPieces)
{
    CHolz* pPfette = Pfette(1.5, 0.5);
    for (const int nHoelzer : {0, 2})
    {
        const CRefPointer<CPositionKonsole> pKonsole(
            new CPositionKonsole(pPfette, Muster(CKonsole::kEndKopf, nHoelzer, 0.1, 0.2)));
        // The member count is read only after this call, which builds the members from the
        // pattern.
        pKonsole->NeuBerechnen();
        EXPECT_EQ(pKonsole->GetHolzAnzahl(), nHoelzer);
        for (int n = 1; n <= pKonsole->GetHolzAnzahl(); ++n)
            EXPECT_EQ(pKonsole->GetHolzNr(n)->GetBezeichnungsId(), IDS_KIND_BRACKET);
        // The bracket must be entered with the purlin's position exactly once. With no entry a
        // change to the purlin would not reach it; the count would also show a second entry added
        // by the rebuild.
        const CList_Ptr<CDialogTarget>& abhaengige = pPfette->GetPosition()->GetAbhaengige();
        int nGefunden = 0;
        for (POSITION p = abhaengige.GetHeadPosition(); p;)
            if (const CPtr<CDialogTarget>* pEintrag = abhaengige.GetNext(p);
                pEintrag && *pEintrag == pKonsole)
                ++nGefunden;
        EXPECT_EQ(nGefunden, 1) << "the purlin's rebuild reaches it";
    }
}

TEST_F(KonsoleTest, EveryPieceIsDrilledAtOnePlaceAndOnlyTheTopPieceDrillsThePurlin)
{
    CHolz* pPfette = Pfette(1.5, 0.5);
    const CRefPointer<CKonsole> pMuster = Muster(CKonsole::kEndKopf, 2, 0.1, 0.2);
    // Three drillings, the first 0.25 from the picked head and the others 0.1 apart.
    SetzeGesetzt(pMuster->m_iAnzahlBohrungen, 3);
    SetzeGesetzt(pMuster->m_dBohrAbstandKopf, 0.25);
    SetzeGesetzt(pMuster->m_dBohrAbstand, 0.1);
    const CRefPointer<CPositionKonsole> pKonsole(new CPositionKonsole(pPfette, pMuster));
    pKonsole->NeuBerechnen();
    ASSERT_EQ(pKonsole->GetHolzAnzahl(), 2);
    CPunkt x, y, z;
    pPfette->GetRichtungen(x, y, z);
    // On the underside's middle line, 0.25 in from the end head.
    const CPunkt e = pPfette->GetPosition()->GetRahmen()[3] + (2.0 - 0.25) * x;
    // Keeps the drillings referenced after the loop, because the replacement check below looks at
    // the first one again.
    std::vector<CRefPointer<CPfettenKonsolenBohrung>> bohrungen;
    for (int n = 1; n <= 2; ++n)
    {
        SCOPED_TRACE(n);
        CHolz* pStueck = pKonsole->GetHolzNr(n);
        // Only the piece is passed in; the drilling has to find the purlin by itself, as
        // GetZweitesHolz shows.
        const CRefPointer<CPfettenKonsolenBohrung> pBohrung(new CPfettenKonsolenBohrung(*pStueck));
        bohrungen.push_back(pBohrung);
        EXPECT_EQ(pBohrung->GetErstesHolz(), pStueck);
        EXPECT_EQ(pBohrung->GetZweitesHolz(), pPfette);
        const CBohrung* pInStueck = pBohrung->GetBohrungKonsole();
        ASSERT_NE(pInStueck, nullptr);
        // Both pieces are expected to refer to the same point e on the purlin's underside,
        // although the second one lies 0.1 lower.
        EXPECT_LT(pInStueck->m_pReferenzpunkt->Abstand(e), 1e-9);
        EXPECT_EQ(pInStueck->m_Anzahl.m_Value, 3);
        EXPECT_DOUBLE_EQ(pInStueck->m_Abstand.m_Value, 0.1);
        const CBohrung* pInPfette = pBohrung->GetBohrungPfette();
        EXPECT_EQ(pInPfette != nullptr, n == 1) << "the top piece alone drills the purlin";
        if (pInPfette)
        {
            // The purlin's own drilling refers to its top face, straight above e: 2.0 + 0.2 = 2.2
            // high.
            EXPECT_LT(pInPfette->m_pReferenzpunkt->Abstand(e + CPunkt(0, 0, kPfettenHoehe)), 1e-9);
        }
    }
    // A new drilling of the top piece replaces its older one with both its drillings.
    const CBerechnungEingeschaltet eingeschaltet;
    // Fetched before the new drilling is made, while the old one still leads to it. The check
    // afterwards accepts either outcome: the pointer has become null, or the object still exists
    // but is out of the database.
    const CPtr<CBohrung> pAlteInPfette(bohrungen.front()->GetBohrungPfette());
    const CRefPointer<CPfettenKonsolenBohrung> pNeu(new CPfettenKonsolenBohrung(*pKonsole->GetHolzNr(1)));
    EXPECT_FALSE(bohrungen.front()->IsInDataBase());
    EXPECT_FALSE(pAlteInPfette && pAlteInPfette->IsInDataBase());

    // Without drillings a piece still gets its machining joining it to the purlin.
    SetzeGesetzt(pMuster->m_iAnzahlBohrungen, 0);
    // The position works with the pattern it was given, so setting the number to 0 in pMuster
    // takes effect here without a new position.
    const CRefPointer<CPfettenKonsolenBohrung> pOhne(new CPfettenKonsolenBohrung(*pKonsole->GetHolzNr(2)));
    EXPECT_EQ(pOhne->GetHolzAnzahl(), 2);
    EXPECT_EQ(pOhne->GetBohrungKonsole(), nullptr);
    EXPECT_EQ(pOhne->GetBohrungPfette(), nullptr);
}

TEST_F(KonsoleTest, InsertOnThreeEndsMakesThreeBracketsEditKeepsEachHeadAndCancelLeavesNothing)
{
    FBlatt blatt;
    const CScopedInstall<CHolzBlattAuswahl> installiert(&blatt);
    CHolz* pErste = Pfette(1.5, 0.5);
    CHolz* pZweite = Pfette(1.0, 1.0);
    // Three picks on two purlins, the first picked at both ends. A bracket is therefore told apart
    // by purlin and head together, not by its purlin alone.
    blatt.m_Koepfe = {
        {pErste, CKonsole::kEndKopf}, {pErste, CKonsole::kAnfangsKopf}, {pZweite, CKonsole::kEndKopf}};

    // Reads the brackets from the project each time it is called, so it also sees those that
    // EndData makes and misses those taken out.
    const auto konsolen = []
    {
        std::vector<CPositionKonsole*> alle;
        CTypIter<CPositionKonsole> iter;
        for (CPositionKonsole* p = iter.GetNext(); p; p = iter.GetNext())
            alle.push_back(p);
        return alle;
    };
    // The dialog's bracket under the first end, as the insert pick makes it.
    const CRefPointer<CKonsole> pMuster(new CKonsole(FALSE));
    pMuster->SetQuerschnitt(0.1, 0.1);
    SetzeGesetzt(pMuster->m_iPfettenKopf, CKonsole::kEndKopf);
    SetzeGesetzt(pMuster->m_iAnzahlHoelzer, 1);
    SetzeGesetzt(pMuster->m_dUeberWand[0], 0.2);
    CPositionKonsole* pErsteKonsole = new CPositionKonsole(pErste, pMuster);
    // The bracket of the dialog serves the first pick, and accepting the insert makes one more for
    // each of the other two: 1 + 2 = 3.
    EXPECT_EQ(pErsteKonsole->EndData(ID_KONSOLE_EINFUEGEN, nullptr), 0);
    std::vector<CPositionKonsole*> alle = konsolen();
    ASSERT_EQ(alle.size(), 3u);
    std::vector<std::pair<CHolz*, int>> gemacht;
    for (const CPositionKonsole* pKonsole : alle)
    {
        gemacht.emplace_back(pKonsole->GetPfette(), pKonsole->GetKonsole()->m_iPfettenKopf.m_Value);
        EXPECT_EQ(pKonsole->GetHolzAnzahl(), 1);
        EXPECT_DOUBLE_EQ(pKonsole->GetKonsole()->m_dUeberWand[0].m_Value, 0.2);
    }
    // The order in which brackets are found need not be the order of the picks, so both lists are
    // sorted by purlin and head before they are compared.
    std::ranges::sort(gemacht);
    std::vector<std::pair<CHolz*, int>> erwartet = blatt.m_Koepfe;
    std::ranges::sort(erwartet);
    EXPECT_EQ(gemacht, erwartet) << "each pick its own bracket with its own head";
    EXPECT_NE(alle[0]->GetKonsole(), alle[1]->GetKonsole()) << "brackets share no pattern";
    EXPECT_EQ(blatt.m_Befehle, std::vector<UINT>{ID_KONSOLE_EINFUEGEN}) << "the command starts again";

    // The edit on the last picked hands its values to the others, which keep their heads.
    blatt.m_Konsolen.assign(alle.begin(), alle.end());
    CPositionKonsole* pBearbeitet = alle.back();
    // Only the edited bracket is changed here; a count of 2 in the others can come only from
    // EndData.
    SetzeGesetzt(pBearbeitet->GetKonsole()->m_iAnzahlHoelzer, 2);
    EXPECT_EQ(pBearbeitet->EndData(ID_KONSOLE_AENDERN, nullptr), 0);
    for (const CPositionKonsole* pKonsole : alle)
    {
        EXPECT_EQ(pKonsole->GetKonsole()->m_iAnzahlHoelzer.m_Value, 2);
        EXPECT_EQ(pKonsole->GetHolzAnzahl(), 2);
    }
    gemacht.clear();
    for (const CPositionKonsole* pKonsole : alle)
        gemacht.emplace_back(pKonsole->GetPfette(), pKonsole->GetKonsole()->m_iPfettenKopf.m_Value);
    std::ranges::sort(gemacht);
    // The expected pairs are those from the insert: handing over the edited values must not
    // overwrite m_iPfettenKopf, or brackets on the same purlin would end up under one head.
    EXPECT_EQ(gemacht, erwartet);

    // A cancelled insert takes its bracket out again; a cancelled edit keeps it.
    const CPtr<CPositionKonsole> pAbgebrochen(
        new CPositionKonsole(pZweite, Muster(CKonsole::kAnfangsKopf, 1, 0, 0.2)));
    // The command number alone decides: the same bracket survives the rollback of an edit and is
    // removed by that of an insert.
    pAbgebrochen->DOnRollBack(ID_KONSOLE_AENDERN, nullptr);
    EXPECT_TRUE(pAbgebrochen && pAbgebrochen->IsInDataBase());
    pAbgebrochen->DOnRollBack(ID_KONSOLE_EINFUEGEN, nullptr);
    EXPECT_FALSE(pAbgebrochen && pAbgebrochen->IsInDataBase());
    // Back to the three inserted brackets, so the cancelled one is not found in the project any
    // more.
    EXPECT_EQ(konsolen().size(), 3u);
}

TEST_F(KonsoleTest, ANumberOfPiecesOutsideZeroToFourIsRefusedLiveAndOnOk)
{
    // Nothing is picked on this sheet, so the insert command has no further ends to serve.
    FBlatt blatt;
    const CScopedInstall<CHolzBlattAuswahl> installiert(&blatt);
    FUmgebung umgebung;
    const CScopedInstall<CDialogUmgebung> umgebungInstalliert(&umgebung);
    CHolz* pPfette = Pfette(1.5, 0.5);
    const CRefPointer<CPositionKonsole> pKonsole(
        new CPositionKonsole(pPfette, Muster(CKonsole::kEndKopf, 1, 0.1, 0.2)));
    // Takes both bounds and their neighbours: 0 and 4 still pass, -1 and 5 are the first values
    // refused on either side.
    for (const int nAnzahl : {-1, 0, 4, 5, 9})
    {
        SCOPED_TRACE(nAnzahl);
        // Writes the value straight into the pattern, so the live check and EndData judge the same
        // number.
        SetzeGesetzt(pKonsole->GetKonsole()->m_iAnzahlHoelzer, nAnzahl);
        const bool bGueltig = nAnzahl >= 0 && nAnzahl <= 4;
        EXPECT_EQ(pKonsole->GetKonsole()->OnUpdateDataItem(IDS_KONSOLE_ANZAHL_HOELZER, 0), bGueltig ? 0 : -1);
        EXPECT_EQ(pKonsole->EndData(ID_KONSOLE_EINFUEGEN, nullptr), bGueltig ? 0 : -1);
    }
    // Three refused numbers, -1, 5 and 9, warned about twice each: 3 * 2 = 6. Accepted numbers
    // must add none.
    EXPECT_EQ(umgebung.m_Warnungen.size(), 6u) << "the user hears why, live and on OK";
    // The number of pieces is still the refused 9 from the last pass, yet the answer is 0: the
    // live check looks only at the item it is called for.
    EXPECT_EQ(pKonsole->GetKonsole()->OnUpdateDataItem(IDS_KONSOLE_BOHRABSTAND, 0), 0)
        << "other values are not checked";
}

TEST_F(KonsoleTest, StoredFormsAsTheGoldenRecordAndDamageRefused)
{
    const CRefPointer<CKonsole> pMuster = Muster(CKonsole::kEndKopf, 3, 0.05, 0.25);
    SetzeGesetzt(pMuster->m_iAnzahlBohrungen, 2);
    SetzeGesetzt(pMuster->m_dBohrAbstandKopf, 0.15);
    SetzeGesetzt(pMuster->m_dBohrAbstand, 0.08);
    // Lies beyond the three pieces in use, to show that values of unused pieces are stored and
    // read back as well.
    SetzeGesetzt(pMuster->m_dUeberWand[3], 0.4);
    const CRefPointer<CKonsole> pGelesen = golden_satz::WieGolden<CKonsole>(*pMuster, "Konsole-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_iPfettenKopf.m_Value, CKonsole::kEndKopf);
    EXPECT_EQ(pGelesen->m_iAnzahlHoelzer.m_Value, 3);
    EXPECT_EQ(pGelesen->m_iAnzahlBohrungen.m_Value, 2);
    EXPECT_DOUBLE_EQ(pGelesen->m_dBohrAbstand.m_Value, 0.08);
    EXPECT_DOUBLE_EQ(pGelesen->m_dAbstandKopf[2].m_Value, 0.05);
    EXPECT_DOUBLE_EQ(pGelesen->m_dUeberWand[3].m_Value, 0.4);

    const auto muster = [](WORD wVersion, int nHoelzer)
    {
        // Writes a record by hand with a chosen version and number of pieces. Eight doubles follow
        // whatever the number is, so the record's length does not depend on it.
        return AlteFassung<CKonsole, CHolzMuster>(wVersion,
                                                  [&](CArchive& ar)
                                                  {
                                                      ar << Int(6) << Int(2) << Double(0.1) << Double(0.1)
                                                         << Int(nHoelzer);
                                                      for (int i = 0; i < 8; ++i)
                                                          ar << Double(0.1);
                                                  });
    };
    EXPECT_EQ(Ursache<CKonsole>(muster(2, 4)), CArchiveException::none) << "version 2 reads as 1";
    // The neighbours of the accepted versions 1 and 2 on either side.
    for (const WORD wVersion : {0, 3})
        EXPECT_EQ(Ursache<CKonsole>(muster(wVersion, 1)), CArchiveException::badSchema) << wVersion;
    // Reading keeps the same upper limit as the dialog: 4 loads in the check above, 5 does not.
    EXPECT_EQ(Ursache<CKonsole>(muster(1, 5)), CArchiveException::badSchema) << "five pieces";

    // The position: its purlin's slot holds a member or nothing.
    const auto position = [](WORD wVersion, const CObject* pPfette)
    {
        return AlteFassung<CPositionKonsole, CBasePosition>(wVersion,
                                                            [&](CArchive& ar) { ar.WriteObject(pPfette); });
    };
    const CRefPointer<CHolz> pHolz(new CHolz(IDS_KIND_PURLIN));
    EXPECT_EQ(Ursache<CPositionKonsole>(position(1, pHolz)), CArchiveException::none);
    EXPECT_EQ(Ursache<CPositionKonsole>(position(1, nullptr)), CArchiveException::none);
    JederAbschnittScheitert<CPositionKonsole>(position(1, pHolz));
    const CRefPointer<CWand> pWand(new CWand);
    // The wall is a valid stored object, so the refusal must name its class as the cause and not
    // the record's version.
    EXPECT_EQ(Ursache<CPositionKonsole>(position(1, pWand)), CArchiveException::badClass)
        << "a wall as the purlin";
    EXPECT_EQ(Ursache<CPositionKonsole>(position(3, nullptr)), CArchiveException::badSchema);
    // A member count of the position's part far beyond the bytes left.
    const Bytes zuViele = archiv_test::StoreWith(
        [](CArchive& ar)
        {
            // Puts the record together step by step as WriteObject would: the class, then the
            // object's entry in the archive's map, then its data. The count can then be written
            // freely. In MFC's format the word 0xFFFF says that the real count follows as a DWORD,
            // here 2147483647.
            const CRefPointer<CPositionKonsole> pObjekt(new CPositionKonsole);
            ar.WriteClass(CRuntimeClassOf<CPositionKonsole>::Get());
            ar.MapObject(pObjekt);
            pObjekt->CDialogTarget::Serialize(ar);
            ar << WORD(10) << WORD(0xFFFF) << DWORD(0x7FFFFFFF);
        });
    // Asks only that reading fails, without fixing the cause.
    EXPECT_NE(Ursache<CPositionKonsole>(zuViele), CArchiveException::none);

    // The drilling: both slots hold drillings or nothing.
    const auto bohrung = [](const CObject* pErste, const CObject* pZweite)
    {
        return AlteFassung<CPfettenKonsolenBohrung, CBaseBearbeitung>(1,
                                                                      [&](CArchive& ar)
                                                                      {
                                                                          ar.WriteObject(pErste);
                                                                          ar.WriteObject(pZweite);
                                                                      });
    };
    const CRefPointer<CBohrung> pBohrung(new CBohrung);
    // An empty second slot is an ordinary state: a drilling of a lower piece has none in the
    // purlin.
    EXPECT_EQ(Ursache<CPfettenKonsolenBohrung>(bohrung(pBohrung, nullptr)), CArchiveException::none);
    JederAbschnittScheitert<CPfettenKonsolenBohrung>(bohrung(pBohrung, nullptr));
    // The first slot is empty and valid, so the refusal can come only from the wall in the second.
    EXPECT_EQ(Ursache<CPfettenKonsolenBohrung>(bohrung(nullptr, pWand)), CArchiveException::badClass);
}
} // namespace konsole_test

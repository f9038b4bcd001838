// The member cut: the prism, the construction run with stepped and deep heads, the fallbacks, the
// outline on two carrier planes and the profiled body.
#include "model/members/HolzAusmittlung.h"

#include "core/ScopedInstall.h"
#include "geometry/ObjEbene.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerKante.h"
#include "model/crosssections/QuerschnittFormen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/TraegerTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numbers>
#include <set>
#include <vector>

namespace holz_ausmittlung_test
{
constexpr double kLaenge = 4.0;
constexpr double kBreite = 0.1;
constexpr double kStaerke = 0.2;

// A rafter 4 long, 0.1 wide and 0.2 thick lying on the level carrier plane z = 0 along x.
struct SSparren
{
    CRefPointer<CSparren> muster{new CSparren};
    CRefPointer<FPosition<CBasePosition>> position;
    CRefPointer<CHolz> holz;
    CRefPointer<CTraegerFlaeche> traeger{TraegerRechteck(0.0, kLaenge, 0.0, kBreite)};
    CRefObjectArray<CTraegerFlaeche> traegerListe;
    CHolzAusmittlung ausmittlung;

    explicit SSparren(Dimension* pQuerschnitt = new Dimension(kBreite, kStaerke))
    {
        muster->SetDimension(pQuerschnitt);
        position = HolzPosition(0, muster);
        holz = HolzMit(position, nullptr);
        traegerListe.Add(traeger);
    }
    // The carrier edge between the two points.
    CTraegerKante& Kante(const CPunkt& p, const CPunkt& q) const
    {
        for (CTraegerKante* pKante : traeger->GetTraegerKanten())
        {
            const CPunkt a = *pKante->GetAnfangsPunkt();
            const CPunkt b = *pKante->GetEndPunkt();
            if ((a.Abstand(p) < 1e-9 && b.Abstand(q) < 1e-9) || (a.Abstand(q) < 1e-9 && b.Abstand(p) < 1e-9))
                return *pKante;
        }
        throw std::logic_error("no such edge");
    }
    CTraegerKante& Ende() const { return Kante(CPunkt(kLaenge, 0, 0), CPunkt(kLaenge, kBreite, 0)); }
    CTraegerKante& Anfang() const { return Kante(CPunkt(0, 0, 0), CPunkt(0, kBreite, 0)); }
    BOOL Schneide() { return ausmittlung.Ausmitteln(*holz, traegerListe); }
};

// The faces of the body by kind, each with its unit normal.
std::multimap<int, CPunkt> Arten(const CHolzMultiPlane& koerper)
{
    std::multimap<int, CPunkt> arten;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        arten.emplace(koerper.GetFlaeche(i)->GetFlaechenArt(), *koerper.GetFlaeche(i)->GetNormale());
    return arten;
}

// The kinds of the plain box: top +Z 1, bottom 3, sides along -Y 2 and +Y 4, heads 5 and 6.
void ErwarteQuader(const CHolzMultiPlane& koerper, const char* pszWie)
{
    const std::multimap<int, CPunkt> arten = Arten(koerper);
    ASSERT_EQ(arten.size(), 6u) << pszWie;
    const std::map<int, CPunkt> erwartet = {{1, {0, 0, 1}}, {2, {0, -1, 0}}, {3, {0, 0, -1}},
                                            {4, {0, 1, 0}}, {5, {-1, 0, 0}}, {6, {1, 0, 0}}};
    for (const auto& [nArt, normale] : erwartet)
    {
        ASSERT_EQ(arten.count(nArt), 1u) << pszWie << " kind " << nArt;
        EXPECT_LT(arten.find(nArt)->second.Abstand(normale), 1e-9) << pszWie << " kind " << nArt;
    }
}

// One cut of a head pattern: its kind or free angle, its offset and the plan angle of its
// direction, entered.
struct Schnitt
{
    int nArt;
    double dVersatz;
    double dAzimut = 0.0;
    double dWinkel = 0.0;
};

CKopfMuster* Muster(std::initializer_list<Schnitt> schnitte)
{
    CKopfMuster* pMuster = new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0);
    pMuster->RemoveAbschnitt(0);
    for (const Schnitt& schnitt : schnitte)
    {
        if (schnitt.nArt == CAbschnittMuster::kFreierWinkel)
            pMuster->AddAbschnitt(schnitt.dWinkel, schnitt.dVersatz);
        else
            pMuster->AddAbschnitt(schnitt.nArt, schnitt.dVersatz);
        pMuster->GetElement(pMuster->GetAnzahl() - 1).SetAzimut(schnitt.dAzimut);
    }
    return pMuster;
}

constexpr int kWaagerecht = CAbschnittMuster::kWaagerecht;
constexpr int kRechtwinklig = CAbschnittMuster::kRechtwinklig;
// A level cut at the end (edge along +y) faces down when its direction runs back along -x.
constexpr double kZurueck = std::numbers::pi;

TEST(HolzAusmittlung, ARectangularOutlineGivesThePrismAndTheConstructionRunGivesTheSameKinds)
{
    SSparren ohneMuster;
    ASSERT_TRUE(ohneMuster.Schneide());
    ASSERT_NE(ohneMuster.holz->GetKoerper(), nullptr);
    EXPECT_TRUE(ohneMuster.holz->GetKoerper()->IsGeschlossen());
    ErwarteQuader(*ohneMuster.holz->GetKoerper(), "prism");
    // Cut again, the member keeps its body, which holds the new prism alone.
    const CHolzMultiPlane* pKoerper = ohneMuster.holz->GetKoerper();
    ASSERT_TRUE(ohneMuster.Schneide());
    EXPECT_EQ(ohneMuster.holz->GetKoerper(), pKoerper);
    ErwarteQuader(*pKoerper, "prism cut again");

    // One square cut on every edge still gives the prism; a plumb one forces the run.
    SSparren erzwungen;
    for (CTraegerKante* pKante : erzwungen.traeger->GetTraegerKanten())
        pKante->SetKopfMuster(Muster({{CAbschnittMuster::kLotrecht, 0.0}}));
    ASSERT_TRUE(erzwungen.Schneide());
    ASSERT_NE(erzwungen.holz->GetKoerper(), nullptr);
    EXPECT_TRUE(erzwungen.holz->GetKoerper()->IsGeschlossen());
    ErwarteQuader(*erzwungen.holz->GetKoerper(), "construction run");
}

TEST(HolzAusmittlung, AStepAtTheEndGivesOneHeadFacePerStep)
{
    SSparren sparren;
    // Down 0.1 square at the end, then a seat facing down 0.3 inwards, then square again.
    sparren.Ende().SetKopfMuster(
        Muster({{kRechtwinklig, 0.1}, {kWaagerecht, 0.3, kZurueck}, {kRechtwinklig, 0.0}}));
    ASSERT_TRUE(sparren.Schneide());
    const CHolzMultiPlane* pKoerper = sparren.holz->GetKoerper();
    ASSERT_NE(pKoerper, nullptr);
    EXPECT_TRUE(const_cast<CHolzMultiPlane*>(pKoerper)->IsGeschlossen());
    const std::multimap<int, CPunkt> arten = Arten(*pKoerper);
    EXPECT_EQ(arten.size(), 8u);
    EXPECT_EQ(arten.count(6), 3u) << "the end square, the seat and the square below it";
    EXPECT_EQ(arten.count(5), 1u);
    EXPECT_EQ(arten.count(1), 1u);
    EXPECT_EQ(arten.count(3), 1u);
    double dMin = 0.0, dMax = 0.0;
    ASSERT_TRUE(GetKoerperAusdehnung(*pKoerper, CPunkt(1, 0, 0), dMin, dMax));
    EXPECT_NEAR(dMax, kLaenge, 1e-9);
}

// A convex body, checked face by face: every corner lies behind each face's plane, top, bottom and
// sides face along the member frame's axes by their kinds, the heads are kinded by the end they
// face. The kinds of its faces.
std::multiset<int> ErwarteKoerperNachAussen(CHolzMultiPlane& koerper, const CPunkt& X, const CPunkt& Y,
                                            const CPunkt& Z)
{
    EXPECT_TRUE(koerper.IsGeschlossen());
    std::vector<CPunkt> ecken;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        FuerJedeEcke(*koerper.GetFlaeche(i), [&](const CPunkt& p) { ecken.push_back(p); });
    const std::map<int, CPunkt> seiten = {{1, Z}, {2, -1.0 * Y}, {3, -1.0 * Z}, {4, Y}};
    std::multiset<int> arten;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CHolzFlaeche& flaeche = *koerper.GetFlaeche(i);
        const CPunkt n = *flaeche.GetNormale();
        const CPunkt p = *flaeche.GetAussenKurve()->GetKante(1)->GetAnfangsPunkt();
        const int nArt = flaeche.GetFlaechenArt();
        arten.insert(nArt);
        for (const CPunkt& q : ecken)
            EXPECT_LT(n.Skalarprodukt(q - p), 1e-9) << "face of kind " << nArt << " faces inwards";
        if (const auto it = seiten.find(nArt); it != seiten.end())
            EXPECT_LT(n.Abstand(it->second), 1e-9) << "kind " << nArt;
        else
            EXPECT_EQ(nArt, n.Skalarprodukt(X) > 0.0 ? 6 : 5) << "a head kinded by the end it faces";
    }
    return arten;
}

// The member frame of a rafter pitched by the angle along x, and a carrier plane over its outline
// (corners along X and Y from the origin), walked either way round: backwards the plane faces down
// over the member, as it does where a member lies on its plane's front (a wall's trimmer, the
// rafters under a roof plane facing into the building).
struct SGeneigt
{
    CPunkt X, Y, Z;
    SGeneigt(SSparren& sparren, double dWinkel, const std::vector<std::pair<double, double>>& umriss,
             bool bVorne)
        : X(std::cos(dWinkel), 0.0, std::sin(dWinkel)), Y(0.0, 1.0, 0.0), Z(X.Kreuzprodukt(Y))
    {
        sparren.position->SetRahmen({X, Y, Z, CPunkt(0, 0, 0)});
        std::vector<CPunkt> ecken;
        for (const auto& [u, v] : umriss)
            ecken.push_back(u * X + v * Y);
        if (bVorne)
            std::reverse(ecken.begin(), ecken.end());
        sparren.traeger = TraegerVieleck(ecken);
        sparren.traegerListe.RemoveAll();
        sparren.traegerListe.Add(sparren.traeger);
        EXPECT_EQ(sparren.traeger->GetNormale()->Skalarprodukt(Z) < 0.0, bVorne);
    }
    double Entlang(const CPunkt& p) const { return p.Skalarprodukt(X); }
};

// Plumb heads at both ends of a rafter level or pitched, its outline walked either way round, its
// long edges without a pattern or cut square: every case gives the closed box with plumb heads
// through the outline's ends.
TEST(HolzAusmittlung, PlumbHeadsGiveABoxFacingOutWhicheverWayTheOutlineRuns)
{
    for (const double dWinkel : {0.0, 40.0 * std::numbers::pi / 180.0})
        for (const bool bVorne : {false, true})
            for (const bool bLaengsRechtwinklig : {false, true})
            {
                SCOPED_TRACE(testing::Message() << "pitch " << dWinkel << (bVorne ? ", on the front" : "")
                                                << (bLaengsRechtwinklig ? ", long edges square" : ""));
                SSparren sparren;
                const SGeneigt rahmen(sparren, dWinkel,
                                      {{0, 0}, {kLaenge, 0}, {kLaenge, kBreite}, {0, kBreite}}, bVorne);
                for (CTraegerKante* pKante : sparren.traeger->GetTraegerKanten())
                {
                    if (std::fabs(rahmen.Entlang(*pKante->GetAnfangsPunkt()) -
                                  rahmen.Entlang(*pKante->GetEndPunkt())) < 1e-9)
                        pKante->SetKopfMuster(Muster({{CAbschnittMuster::kLotrecht, 0.0}}));
                    else if (bLaengsRechtwinklig)
                        pKante->SetKopfMuster(Muster({{kRechtwinklig, 0.0}}));
                }
                ASSERT_TRUE(sparren.Schneide());
                CHolzMultiPlane* pKoerper = sparren.holz->GetKoerper();
                ASSERT_NE(pKoerper, nullptr);
                EXPECT_EQ(ErwarteKoerperNachAussen(*pKoerper, rahmen.X, rahmen.Y, rahmen.Z),
                          (std::multiset<int>{1, 2, 3, 4, 5, 6}));
                for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
                    if (const CHolzFlaeche& kopf = *pKoerper->GetFlaeche(i); kopf.GetFlaechenArt() >= 5)
                    {
                        EXPECT_NEAR(kopf.GetNormale()->z, 0.0, 1e-9) << "a plumb head";
                        EXPECT_NEAR(kopf.GetEbene()->Abstand(kopf.GetFlaechenArt() == 6 ? kLaenge * rahmen.X
                                                                                        : CPunkt(0, 0, 0)),
                                    0.0, 1e-9)
                            << "through the outline's end";
                    }
            }
}

// A rafter pitched 45 degrees whose upper end comes to a point of two plumb cuts, square at its
// foot, the outline walked either way round: both plumb faces of the point face out.
TEST(HolzAusmittlung, APointedUpperEndOfTwoPlumbCutsFacesOutOnAPitchedRafter)
{
    for (const bool bVorne : {false, true})
    {
        SCOPED_TRACE(bVorne ? "on the front" : "under the plane");
        SSparren sparren;
        const SGeneigt rahmen(
            sparren, std::numbers::pi / 4,
            {{0, 0}, {kLaenge, 0}, {kLaenge + kBreite / 2, kBreite / 2}, {kLaenge, kBreite}, {0, kBreite}},
            bVorne);
        for (CTraegerKante* pKante : sparren.traeger->GetTraegerKanten())
        {
            const double a = rahmen.Entlang(*pKante->GetAnfangsPunkt());
            const double b = rahmen.Entlang(*pKante->GetEndPunkt());
            if (a < 1e-9 && b < 1e-9)
                pKante->SetKopfMuster(Muster({{kRechtwinklig, 0.0}}));
            else if (std::max(a, b) > kLaenge + 1e-9)
                pKante->SetKopfMuster(Muster({{CAbschnittMuster::kLotrecht, 0.0}}));
        }
        ASSERT_TRUE(sparren.Schneide());
        CHolzMultiPlane* pKoerper = sparren.holz->GetKoerper();
        ASSERT_NE(pKoerper, nullptr);
        EXPECT_EQ(ErwarteKoerperNachAussen(*pKoerper, rahmen.X, rahmen.Y, rahmen.Z),
                  (std::multiset<int>{1, 2, 3, 4, 5, 6, 6}));
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        {
            const CHolzFlaeche& flaeche = *pKoerper->GetFlaeche(i);
            if (flaeche.GetFlaechenArt() == 6)
            {
                EXPECT_NEAR(flaeche.GetNormale()->z, 0.0, 1e-9) << "a plumb face of the point";
            }
            else if (flaeche.GetFlaechenArt() == 5)
            {
                EXPECT_LT(flaeche.GetNormale()->Abstand(-1.0 * rahmen.X), 1e-9) << "the square foot";
            }
        }
    }
}

TEST(HolzAusmittlung, AHeadCutBelowTheLowerPlaneIsClippedThere)
{
    SSparren sparren;
    // The square end reaches 0.3 down, below the member's 0.2, before its seat.
    sparren.Ende().SetKopfMuster(
        Muster({{kRechtwinklig, 0.3}, {kWaagerecht, 0.3, kZurueck}, {kRechtwinklig, 0.0}}));
    ASSERT_TRUE(sparren.Schneide());
    CHolzMultiPlane* pKoerper = sparren.holz->GetKoerper();
    ASSERT_NE(pKoerper, nullptr);
    EXPECT_TRUE(pKoerper->IsGeschlossen());
    double dMin = 0.0, dMax = 0.0;
    ASSERT_TRUE(GetKoerperAusdehnung(*pKoerper, CPunkt(0, 0, 1), dMin, dMax));
    EXPECT_NEAR(dMin, -kStaerke, 1e-9) << "nothing below the lower plane";
    ErwarteQuader(*pKoerper, "clipped to the box");
}

TEST(HolzAusmittlung, NoBodyWithoutWidthOnADegenerateOutlineOrOnThreeCarrierPlanes)
{
    SSparren ohneBreite(new Dimension(0.0, kStaerke));
    EXPECT_FALSE(ohneBreite.Schneide());
    EXPECT_EQ(ohneBreite.holz->GetKoerper(), nullptr);

    SSparren zweiKanten;
    zweiKanten.traegerListe.RemoveAll();
    CRefPointer<CTraegerFlaeche> pStrich(new CTraegerFlaeche);
    auto punkte = PunkteAus({{0, 0, 0}, {4, 0, 0}});
    pStrich->SetPunkteBereinigt(punkte, TRUE);
    zweiKanten.traegerListe.Add(pStrich);
    EXPECT_FALSE(zweiKanten.Schneide());

    SSparren dreiFlaechen;
    dreiFlaechen.traegerListe.Add(TraegerRechteck(0.0, 1.0));
    dreiFlaechen.traegerListe.Add(TraegerRechteck(1.0, 2.0));
    EXPECT_FALSE(dreiFlaechen.Schneide());
}

TEST(HolzAusmittlung, TheFallbacksDropHeadPatternsForTheCallOnlyAndAnOpenBodyIsNoAnswer)
{
    SSparren sparren;
    // A step whose seat faces up cannot be built: the start-side patterns are dropped, then all.
    CTraegerKante& ende = sparren.Ende();
    CTraegerKante& anfang = sparren.Anfang();
    const CRefPointer<CKopfMuster> kaputt(Muster({{kRechtwinklig, 0.1}, {kWaagerecht, 0.3}}));
    // The eaves: a slanted cut first, which becomes the cut-off; the seat is level and stays out.
    const CRefPointer<CKopfMuster> traufe(
        Muster({{CAbschnittMuster::kFreierWinkel, 0.1, 0.0, 0.4}, {kWaagerecht, 0.3}}));
    ende.SetKopfMuster(kaputt);
    anfang.SetKopfMuster(traufe);
    CRefObjectArray<CObjEbene> traufEbenen;
    int nTraufAufrufe = 0;
    sparren.ausmittlung.SetTraufAbschnittDienst(
        [&](CHolz&, CRefObjectArray<CObjEbene>& ebenen)
        {
            ++nTraufAufrufe;
            traufEbenen.Copy(ebenen);
        });
    ASSERT_TRUE(sparren.Schneide());
    ASSERT_NE(sparren.holz->GetKoerper(), nullptr);
    ErwarteQuader(*sparren.holz->GetKoerper(), "every pattern dropped");
    EXPECT_EQ(ende.GetKopfMuster(), static_cast<CKopfMuster*>(kaputt))
        << "the carrier edges keep their patterns";
    EXPECT_EQ(anfang.GetKopfMuster(), static_cast<CKopfMuster*>(traufe));
    EXPECT_EQ(nTraufAufrufe, 1) << "a rafter's start head becomes an eaves cut-off";
    ASSERT_EQ(traufEbenen.GetSize(), 1);
    EXPECT_GT(traufEbenen.GetAt(1)->GetNormale().x, 0.0) << "turned round, into the member";

    // A twisted outline gives no closed body however its heads are cut.
    SSparren verdreht;
    verdreht.traegerListe.RemoveAll();
    CRefPointer<CTraegerFlaeche> pSchleife(new CTraegerFlaeche);
    auto punkte = PunkteAus({{0, 0, 0}, {4, 0.1, 0}, {4, 0, 0}, {0, 0.1, 0}});
    pSchleife->SetPunkte(punkte);
    verdreht.traegerListe.Add(pSchleife);
    EXPECT_FALSE(verdreht.Schneide());
    EXPECT_EQ(verdreht.holz->GetKoerper(), nullptr);
}

TEST(HolzAusmittlung, TwoCarrierPlanesGiveTheOutlineOfBothAndTheToleranceInForceBefore)
{
    // A member bent over a ridge: two planes sharing the edge x = 2.
    const CRefPointer<CTraegerFlaeche> links =
        TraegerRechteck(0.0, 2.0, 0.0, 0.1, CPunkt(0, 0, 0), CPunkt(1, 0, 0.5));
    const CRefPointer<CTraegerFlaeche> rechts =
        TraegerRechteck(0.0, 2.0, 0.0, 0.1, CPunkt(2, 0, 1), CPunkt(1, 0, -0.5));
    CParameter eigene(1e-4);
    const CScopedInstall<CParameter> installiert{&eigene};
    CRefObjectArray<CObjKante> umriss;
    EXPECT_TRUE(CHolzAusmittlung::ZweiFlaechenUmriss(umriss, *links, *rechts));
    EXPECT_EQ(umriss.GetSize(), 6);
    EXPECT_EQ(GeoEps(), 1e-4) << "the record in force before comes back";
    for (int i = 1; i <= umriss.GetSize(); ++i)
        EXPECT_LT(CPunkt(*umriss.GetAt(i)->GetEndPunkt()).Abstand(*umriss.GetAt(i + 1)->GetAnfangsPunkt()),
                  1e-9);
}

// A hip rafter 0.12 wide on the two bevels of its top, each rising 1 in 2 to the fold along x at
// y = 0.06: its top is the two bevels' flat faces, and its bottom one flat face the thickness below
// the fold, so that a purlin crossing under it at 45 degrees in plan and rising along its length
// notches it within its width.
TEST(HolzAusmittlung, AMemberFoldedOverTwoCarrierPlanesHasItsBevelsOnTopAndAFlatBottomAndANotchKeepsItsWidth)
{
    constexpr double kGratBreite = 0.12;
    SSparren grat(new Dimension(kGratBreite, kStaerke));
    grat.traegerListe.RemoveAll();
    grat.traegerListe.Add(TraegerRechteck(0.0, kLaenge, 0.0, kGratBreite / 2, CPunkt(0, 0, 0),
                                          CPunkt(1, 0, 0), CPunkt(0, 1, 0.5)));
    grat.traegerListe.Add(TraegerRechteck(0.0, kLaenge, 0.0, kGratBreite / 2, CPunkt(kLaenge, kGratBreite, 0),
                                          CPunkt(-1, 0, 0), CPunkt(0, -1, 0.5)));
    ASSERT_TRUE(grat.Schneide());
    CHolzMultiPlane* pKoerper = grat.holz->GetKoerper();
    ASSERT_NE(pKoerper, nullptr);
    EXPECT_TRUE(pKoerper->IsGeschlossen());
    const std::multimap<int, CPunkt> arten = Arten(*pKoerper);
    EXPECT_EQ(arten.count(1), 2u) << "the top: one face in each bevel";
    EXPECT_EQ(arten.count(3), 1u) << "the bottom: one flat face";
    EXPECT_EQ(arten.count(2), 1u);
    EXPECT_EQ(arten.count(4), 1u);
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CHolzFlaeche& f = *pKoerper->GetFlaeche(i);
        const CKurve& rand = *f.GetAussenKurve();
        for (int k = 1; k <= rand.GetAnzahlKanten(); ++k)
            EXPECT_LT(std::fabs(f.GetEbene()->Abstand(*rand.GetKante(k)->GetAnfangsPunkt())), 1e-9)
                << "face " << i << " (kind " << f.GetFlaechenArt() << ") is flat";
        if (f.GetFlaechenArt() == 3)
        {
            for (int k = 1; k <= rand.GetAnzahlKanten(); ++k)
                EXPECT_NEAR(rand.GetKante(k)->GetAnfangsPunkt()->z, 0.03 - kStaerke, 1e-9)
                    << "the bottom lies the thickness below the fold";
        }
        if (f.GetFlaechenArt() != 1)
            continue;
        bool bInEinerEbene = false;
        for (int t = 1; t <= grat.traegerListe.GetSize(); ++t)
        {
            const CEbene& ebene = *grat.traegerListe.GetAt(t)->GetEbene();
            bool bAlle = true;
            for (int k = 1; k <= rand.GetAnzahlKanten(); ++k)
                bAlle = bAlle && std::fabs(ebene.Abstand(*rand.GetKante(k)->GetAnfangsPunkt())) < 1e-9;
            bInEinerEbene = bInEinerEbene || bAlle;
        }
        EXPECT_TRUE(bInEinerEbene) << "top face " << i << " lies in a bevel's plane";
    }

    // The purlin's top, 0.2 wide, centred 0.01 above the bottom at x = 2.
    const CPunkt mitte(2.0, kGratBreite / 2, 0.03 - kStaerke + 0.01);
    const CPunkt laengs(0.56, 0.56, 0.17);
    const CPunkt quer(-0.1, 0.1, 0.0);
    CRefObjectArray<CObjPunkt> oben(1);
    CRefObjectArray<CObjPunkt> unten(1);
    for (const CPunkt& ecke :
         {mitte - laengs - quer, mitte + laengs - quer, mitte + laengs + quer, mitte - laengs + quer})
    {
        oben.Add(new CObjPunkt(ecke));
        unten.Add(new CObjPunkt(ecke - CPunkt(0, 0, 0.35)));
    }
    CRefPointer<CMultiPlane> pPfette(new CMultiPlane);
    ASSERT_TRUE(pPfette->CreateAusPolygonen(oben, unten));
    CKoerperOperation operation(pKoerper, pPfette);
    CKoerperArray ergebnis(1);
    operation.GetErgebnis(ergebnis);
    ASSERT_EQ(ergebnis.GetSize(), 1);
    double dMin = 0.0;
    double dMax = 0.0;
    ASSERT_TRUE(GetKoerperAusdehnung(*ergebnis.GetAt(1), CPunkt(0, 1, 0), dMin, dMax));
    EXPECT_NEAR(dMin, 0.0, 1e-9);
    EXPECT_NEAR(dMax, kGratBreite, 1e-9) << "the notch widens nothing";
    EXPECT_LT(Volumen(*ergebnis.GetAt(1)), Volumen(*pKoerper) - 1e-6) << "the purlin notches the rafter";
}

TEST(HolzAusmittlung, AnLProfileGivesLShapedHeadsAndInnerSidesOfTheirOwnKind)
{
    CRefPointer<Dimension> L(new Dimension_L);
    L->Breite.SetBreite(2, kBreite, 0.0);
    L->Staerke.SetStaerke(0, kStaerke, 0.0);
    L->Querschnitt->m_Stegbreite = Double(0.03);
    L->Querschnitt->m_Flanschdicke = Double(0.05);
    SSparren sparren(L);
    ASSERT_TRUE(sparren.Schneide());
    CHolzMultiPlane* pKoerper = sparren.holz->GetKoerper();
    ASSERT_NE(pKoerper, nullptr);
    const std::multimap<int, CPunkt> arten = Arten(*pKoerper);
    EXPECT_EQ(arten.size(), 8u);
    for (const int nArt : {1, 2, 3, 4, 5, 6})
        EXPECT_EQ(arten.count(nArt), 1u) << "kind " << nArt;
    EXPECT_EQ(arten.count(30), 2u) << "the two sides inside the rectangle";
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CHolzFlaeche& f = *pKoerper->GetFlaeche(i);
        if (f.GetFlaechenArt() == 5 || f.GetFlaechenArt() == 6)
        {
            EXPECT_EQ(f.GetAnzahlKanten(), 6) << "an L-shaped head";
        }
    }
}
} // namespace holz_ausmittlung_test

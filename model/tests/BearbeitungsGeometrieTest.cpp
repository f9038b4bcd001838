// The geometry the machining kinds share: a head set onto a plane (shortened, or drawn out first
// where it falls short, the other pieces kept, an empty cut leaving the body), which head another
// member meets, the body cut by one plane, the faces of a body and the head pattern a cutting plane
// gives an edge.
#include "core/ProgramExceptions.h"
#include "geometry/Dienste.h"
#include "geometry/ObjKante.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/carriers/KopfMuster.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/tests/HolzTestHilfen.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

namespace bearbeitungs_geometrie_test
{
using Kisten = std::vector<std::pair<CPunkt, CPunkt>>;

constexpr double kQuerschnitt = 0.1 * 0.2;

// A member along x with the boxes as its body (0.1 wide, 0.2 high).
CRefPointer<CHolz> Holz(const Kisten& kisten, UINT nArt = 1203)
{
    return HolzMit(HolzPosition(nArt), HolzKisten(kisten));
}

Kisten Balken(double a, double b)
{
    return {{CPunkt(a, 0, 0), CPunkt(b, 0.1, 0.2)}};
}

// The least and greatest x of the body.
std::pair<double, double> Ausdehnung(const CHolzMultiPlane& koerper)
{
    CPunkt minimum, maximum;
    koerper.HuellKoerper(minimum, maximum, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
    return {minimum.x, maximum.x};
}

TEST(BearbeitungsGeometrie, AHeadIsSetOntoThePlaneAndDrawnOutWhereItFallsShort)
{
    struct Fall
    {
        const char* pszWas;
        Kisten kisten;
        CPunkt normale;
        double dEbeneX;
        int nArt;
        double dVon, dBis, dLaenge;
    };
    const CPunkt vor(1, 0, 0), zurueck(-1, 0, 0);
    const Kisten zweiStuecke = {{CPunkt(0, 0, 0), CPunkt(1, 0.1, 0.2)},
                                {CPunkt(2, 0, 0), CPunkt(4, 0.1, 0.2)}};
    const Fall faelle[] = {
        {"end head inside", Balken(0, 4), vor, 2.5, CHolzFlaeche::kEndKopf, 0, 2.5, 2.5},
        {"a plane facing back is turned", Balken(0, 4), zurueck, 2.5, CHolzFlaeche::kEndKopf, 0, 2.5, 2.5},
        {"end head short of the plane", Balken(0, 4), vor, 4.5, CHolzFlaeche::kEndKopf, 0, 4.5, 4.5},
        {"end head far short of the plane", Balken(0, 4), zurueck, 5, CHolzFlaeche::kEndKopf, 0, 5, 5},
        {"start head inside", Balken(0, 4), vor, 1, CHolzFlaeche::kAnfangsKopf, 1, 4, 3},
        {"start head inside, plane facing back", Balken(0, 4), zurueck, 1.5, CHolzFlaeche::kAnfangsKopf, 1.5,
         4, 2.5},
        {"start head short of the plane", Balken(0, 4), zurueck, -0.5, CHolzFlaeche::kAnfangsKopf, -0.5, 4,
         4.5},
        {"only the last piece is cut", zweiStuecke, vor, 3, CHolzFlaeche::kEndKopf, 0, 3, 2},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        const CRefPointer<CHolz> pHolz = Holz(fall.kisten);
        const CEbene ebene(CPunkt(fall.dEbeneX, 0, 0), fall.normale);
        SetzeEndeAufEbene(pHolz, &ebene, fall.nArt);
        const CHolzMultiPlane* pKoerper = pHolz->GetKoerper();
        ASSERT_NE(pKoerper, nullptr);
        const auto [dVon, dBis] = Ausdehnung(*pKoerper);
        EXPECT_NEAR(dVon, fall.dVon, 1e-9);
        EXPECT_NEAR(dBis, fall.dBis, 1e-9);
        EXPECT_NEAR(Volumen(*pKoerper), fall.dLaenge * kQuerschnitt, 1e-9);
        EXPECT_EQ(FlaechenDerArt(*pKoerper, fall.nArt), fall.kisten.size() == 1 ? 1 : 2)
            << "the cut face has the head's kind";
        EXPECT_EQ(FlaechenDerArt(*pKoerper, 11 - fall.nArt), fall.kisten.size() == 1 ? 1 : 2)
            << "the other head stays";
    }

    // The last piece lies wholly beyond the plane: the cut leaves nothing, and the body stays.
    const CRefPointer<CHolz> pGetrennt = Holz(zweiStuecke);
    const CEbene davor(CPunkt(1.5, 0, 0), vor);
    SetzeEndeAufEbene(pGetrennt, &davor, CHolzFlaeche::kEndKopf);
    EXPECT_EQ(pGetrennt->GetKoerper()->GetAnzahlFlaechen(), 12);
    EXPECT_NEAR(Volumen(*pGetrennt->GetKoerper()), 3 * kQuerschnitt, 1e-9);
}

// A body whose head kinds run against its member's frame, as a damaged or unusual one may: the end
// head, drawn out along the frame to reach the plane, is the face at the start, and the body it
// leaves does not close. Its cut fails as a construction that the command or the computation tells,
// where it once stopped the program; the member keeps its body.
TEST(BearbeitungsGeometrie, AHeadRunningAgainstTheFrameFailsAsAConstruction)
{
    const CRefPointer<CHolzMultiPlane> pKoerper = HolzKisten(Balken(0, 4));
    BestimmeArten(*pKoerper, CPunkt(-1, 0, 0), CPunkt(0, -1, 0));
    const CRefPointer<CHolz> pHolz = HolzMit(HolzPosition(1203), pKoerper);
    const CEbene ebene(CPunkt(4.5, 0, 0), CPunkt(1, 0, 0));
    EXPECT_TRUE(
        Throws<CConstructionException>([&] { SetzeEndeAufEbene(pHolz, &ebene, CHolzFlaeche::kEndKopf); }));
    EXPECT_EQ(pHolz->GetKoerper(), pKoerper.operator->());
    EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), 4 * kQuerschnitt, 1e-9);
}

TEST(BearbeitungsGeometrie, ACutByOnePlaneKeepsWhatLiesBehindItOrNothing)
{
    struct Fall
    {
        const char* pszWas;
        Kisten kisten;
        double dEbeneX;
        double dLaenge;
    };
    const Fall faelle[] = {
        {"one box", Balken(0, 4), 1, 1},
        // Both pieces stay in the one body the callers take, so nothing of the member is lost.
        {"two pieces",
         {{CPunkt(0, 0, 0), CPunkt(1, 0.1, 0.2)}, {CPunkt(2, 0, 0), CPunkt(4, 0.1, 0.2)}},
         3,
         2},
    };
    const CRefPointer<CHolzFlaeche> pDeckel(new CHolzFlaeche);
    pDeckel->SetFlaechenArt(8);
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        const CRefPointer<CHolzMultiPlane> pKoerper = HolzKisten(fall.kisten);
        const int nFlaechen = pKoerper->GetAnzahlFlaechen();
        const CEbene ebene(CPunkt(fall.dEbeneX, 0, 0), CPunkt(1, 0, 0));
        const CRefObjectArray<CHolzMultiPlane> teile = SchneideKoerperMitEbene(pKoerper, &ebene, pDeckel);
        ASSERT_EQ(teile.GetSize(), 1);
        EXPECT_NEAR(Volumen(*teile.GetAt(1)), fall.dLaenge * kQuerschnitt, 1e-9);
        EXPECT_EQ(FlaechenDerArt(*teile.GetAt(1), 8), 1) << "closed by a face made like the given one";
        EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), nFlaechen) << "the body itself stays";

        const CEbene davor(CPunkt(-1, 0, 0), CPunkt(1, 0, 0));
        EXPECT_EQ(SchneideKoerperMitEbene(pKoerper, &davor, pDeckel).GetSize(), 0)
            << "nothing behind the plane";
    }
}

TEST(BearbeitungsGeometrie, AnotherMemberMeetsTheStartHeadAtOrBehindTheCentre)
{
    const CRefPointer<CHolz> pHolz = Holz(Balken(0, 4));
    const auto quer = [](double x)
    {
        const CRefPointer<CHolz> pQuer = Holz({{CPunkt(x, -1, 0), CPunkt(x + 0.1, 1, 0.2)}});
        pQuer->GetPosition()->SetRahmen(
            {CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
        return pQuer;
    };
    EXPECT_TRUE(LiegtAmAnfang(pHolz, quer(0.5)));
    EXPECT_TRUE(LiegtAmAnfang(pHolz, quer(1.95))) << "at the centre";
    EXPECT_FALSE(LiegtAmAnfang(pHolz, quer(3.5)));
    EXPECT_FALSE(LiegtAmAnfang(pHolz, Holz(Balken(5, 6)))) << "parallel members meet nowhere";
    EXPECT_FALSE(LiegtAmAnfang(pHolz, nullptr));
}

TEST(BearbeitungsGeometrie, TheFacesOfTheBodysFirstPartAreAppended)
{
    CRefObjectArray<CFlaeche> flaechen(1);
    flaechen.Add(new CFlaeche);
    const CRefPointer<CHolz> pHolz = Holz(Balken(0, 4));
    SammleHolzFlaechen(flaechen, pHolz);
    ASSERT_EQ(flaechen.GetSize(), 7);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(*flaechen.GetAt(i + 1)->GetEbene(), *pHolz->GetKoerper()->GetFlaeche(i)->GetEbene())
            << "appended in the body's order, face " << i;

    // Two boxes apart along the member: only the first part's faces.
    const CRefPointer<CHolz> pZweiTeile =
        Holz({{CPunkt(6, 0, 0), CPunkt(8, 0.1, 0.2)}, {CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2)}});
    CRefObjectArray<CFlaeche> erste(1);
    SammleHolzFlaechen(erste, pZweiTeile);
    ASSERT_EQ(erste.GetSize(), 6);
    for (int i = 1; i <= 6; ++i)
    {
        CPunkt schwerpunkt;
        ASSERT_TRUE(erste.GetAt(i)->GetSchwerpunkt(schwerpunkt));
        EXPECT_LT(schwerpunkt.x, 4.0 + 1e-9) << "the part first along the member, face " << i;
    }

    pHolz->SetKoerper(nullptr);
    SammleHolzFlaechen(flaechen, pHolz);
    EXPECT_EQ(flaechen.GetSize(), 7) << "nothing without a body";
}

TEST(BearbeitungsGeometrie, TheFacesAppendedAreThoseOfTheBodysFirstPartAsCopied)
{
    // The independent answer: the body split into copied parts, the first one's faces.
    const Kisten faelle[] = {
        Balken(0, 4),
        {{CPunkt(6, 0, 0), CPunkt(8, 0.1, 0.2)}, {CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2)}},
        {{CPunkt(3, 0, 0), CPunkt(4, 0.1, 0.2)},
         {CPunkt(5, 0, 0), CPunkt(9, 0.1, 0.2)},
         {CPunkt(-2, 0, 0), CPunkt(1, 0.1, 0.2)}},
        {{CPunkt(0, 0, 0), CPunkt(2, 0.1, 0.2)}, {CPunkt(2, 0, 0), CPunkt(4, 0.1, 0.2)}},
    };
    for (const Kisten& kisten : faelle)
    {
        const CRefPointer<CHolz> pHolz = Holz(kisten);
        CPunkt x;
        pHolz->GetRichtungX(x);
        CRefObjectArray<CHolzMultiPlane> teile(1);
        pHolz->GetKoerper()->GetKoerper(x, teile);
        ASSERT_GE(teile.GetSize(), 1);
        const CHolzMultiPlane& erstes = *teile.GetAt(1);
        CRefObjectArray<CFlaeche> flaechen(1);
        SammleHolzFlaechen(flaechen, pHolz);
        ASSERT_EQ(flaechen.GetSize(), erstes.GetAnzahlFlaechen()) << kisten.size() << " boxes";
        for (int i = 1; i <= erstes.GetAnzahlFlaechen(); ++i)
        {
            const auto* pFlaeche = dynamic_cast<const CHolzFlaeche*>(flaechen.GetAt(i));
            ASSERT_NE(pFlaeche, nullptr);
            EXPECT_EQ(pFlaeche->GetFlaechenArt(), erstes.GetFlaeche(i)->GetFlaechenArt()) << "face " << i;
            const CEbene& ebene = *pFlaeche->GetEbene();
            const CEbene& kopie = *erstes.GetFlaeche(i)->GetEbene();
            EXPECT_EQ(ebene.GetD(), kopie.GetD()) << "the very plane, face " << i;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(ebene.GetNormale()[k], kopie.GetNormale()[k]) << "face " << i;
            EXPECT_EQ(pFlaeche->GetInhalt(), erstes.GetFlaeche(i)->GetInhalt()) << "face " << i;
        }
    }
}

TEST(BearbeitungsGeometrie, AHeadPatternTakesTheAngleAtWhichTheCutMeetsTheEdge)
{
    const double s = std::sin(kPi / 6), c = std::cos(kPi / 6);
    const double r = std::sqrt(0.5);
    // A wall turned 30° in plan: its normal, its run, and a roof rising 30° along the run.
    const CPunkt wand(0.5, -c, 0), lauf(c, 0.5, 0);
    const CPunkt wandDach = -s * lauf + c * CPunkt(0, 0, 1), wandTraufe = c * lauf + s * CPunkt(0, 0, 1);
    const struct
    {
        const char* pszFall;
        CPunkt richtung, lage, normale, kante;
        double dWinkel;
    } faelle[] = {
        // A horizontal cut meeting the carrier plane along x; the edge runs across it, either way.
        {"horizontal", CPunkt(1, 0, 0), CPunkt(0, -1, 1), CPunkt(0, 0, 1), CPunkt(0, 1, 0), 0.0},
        {"horizontal, edge reversed", CPunkt(1, 0, 0), CPunkt(0, -1, 1), CPunkt(0, 0, 1), CPunkt(0, -1, 0),
         -kPi},
        // A rafter pitched 60° up y ending at a kink against a plane of 30°: the angle is the plane
        // above's rise, or half a turn less where the edge runs the other way.
        {"kink", CPunkt(0, 0.5, c), CPunkt(0, -c, 0.5), CPunkt(0, -s, c), CPunkt(-1, 0, 0), kPi / 6},
        {"kink, edge reversed", CPunkt(0, 0.5, c), CPunkt(0, -c, 0.5), CPunkt(0, -s, c), CPunkt(1, 0, 0),
         kPi / 6 - kPi},
        // A cutting plane whose normal points down gives the same head as its upward twin.
        {"downward normal", CPunkt(0, 0.5, c), CPunkt(0, -c, 0.5), CPunkt(0, s, -c), CPunkt(1, 0, 0),
         kPi / 6},
        // A stud upright in a wall facing -y under a roof rising 30° along x, then one running down
        // under a roof of 45°, then one in a wall turned in plan: every edge either way gets its head.
        {"stud", CPunkt(0, 0, 1), CPunkt(0, -1, 0), CPunkt(-s, 0, c), CPunkt(-c, 0, -s), 0.0},
        {"stud, edge reversed", CPunkt(0, 0, 1), CPunkt(0, -1, 0), CPunkt(-s, 0, c), CPunkt(c, 0, s), -kPi},
        {"stud down", CPunkt(0, 0, -1), CPunkt(0, -1, 0), CPunkt(-r, 0, r), CPunkt(r, 0, r), 0.0},
        {"stud down, edge reversed", CPunkt(0, 0, -1), CPunkt(0, -1, 0), CPunkt(-r, 0, r), CPunkt(-r, 0, -r),
         -kPi},
        {"turned wall", CPunkt(0, 0, 1), wand, wandDach, -wandTraufe, 0.0},
        {"turned wall, edge reversed", CPunkt(0, 0, 1), wand, wandDach, wandTraufe, -kPi},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const CEbene ebene(CPunkt(0, 0, 0), fall.normale);
        const CRefPointer<CObjKante> pKante(new CObjKante(CPunkt(0, 0, 0), fall.kante));
        CRefPointer<CKopfMuster> pNeu;
        ASSERT_TRUE(BerechneKopfMuster(pNeu, pKante, &ebene, fall.richtung, fall.lage, 0.04));
        ASSERT_NE(pNeu, nullptr);
        ASSERT_EQ(pNeu->GetAnzahl(), 1) << "a new pattern holds one cut";
        const CAbschnittMuster& neu = pNeu->GetElement(0);
        EXPECT_EQ(neu.GetArt(), CAbschnittMuster::kFreierWinkel) << "of the angle found";
        EXPECT_NEAR(neu.GetWinkel(), fall.dWinkel, 1e-12);
        EXPECT_EQ(neu.GetVersatz(), 0.04);

        // A bird's mouth takes the angle and the offset into its first cut and keeps the others.
        const CRefPointer<CKopfMuster> pKlaue(new CKopfMuster(CAbschnittMuster::kRechtwinklig, 0.05));
        pKlaue->AddAbschnitt(CAbschnittMuster::kWaagerecht, 0.1);
        pKlaue->AddAbschnitt(CAbschnittMuster::kLotrecht, 0.0);
        CRefPointer<CKopfMuster> pVorhanden = pKlaue;
        ASSERT_TRUE(BerechneKopfMuster(pVorhanden, pKante, &ebene, fall.richtung, fall.lage, 0.0));
        EXPECT_EQ(pVorhanden, pKlaue) << "the pattern given is the one changed";
        ASSERT_EQ(pKlaue->GetAnzahl(), 3);
        const struct
        {
            int nArt;
            double dWinkel, dVersatz;
        } schnitte[] = {{CAbschnittMuster::kFreierWinkel, fall.dWinkel, 0.0},
                        {CAbschnittMuster::kWaagerecht, 0.0, 0.1},
                        {CAbschnittMuster::kLotrecht, 0.0, 0.0}};
        for (int i = 0; i < 3; ++i)
        {
            const CAbschnittMuster& schnitt = pKlaue->GetElement(i);
            EXPECT_EQ(schnitt.GetArt(), schnitte[i].nArt) << i;
            EXPECT_NEAR(schnitt.GetWinkel(), schnitte[i].dWinkel, 1e-12) << i;
            EXPECT_EQ(schnitt.GetVersatz(), schnitte[i].dVersatz) << i;
        }
    }
}

TEST(BearbeitungsGeometrie, NoHeadPatternComesOfAnEdgeAlongTheCutOrOfNoPlane)
{
    const CEbene waagerecht(CPunkt(0, 0, 0), CPunkt(0, 0, 1));
    const CPunkt richtung(1, 0, 0), lage(0, -1, 1);
    const CRefPointer<CObjKante> pLaengs(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    const CRefPointer<CKopfMuster> pAlt(new CKopfMuster(0.7, 0.02));
    for (CKopfMuster* pGegeben : {static_cast<CKopfMuster*>(nullptr), static_cast<CKopfMuster*>(pAlt)})
    {
        CRefPointer<CKopfMuster> pMuster(pGegeben);
        EXPECT_FALSE(BerechneKopfMuster(pMuster, pLaengs, &waagerecht, richtung, lage, 0.0))
            << "an edge along the cut's direction";
        EXPECT_EQ(static_cast<CKopfMuster*>(pMuster), pGegeben);
        EXPECT_FALSE(BerechneKopfMuster(pMuster, nullptr, &waagerecht, richtung, lage, 0.0));
        EXPECT_FALSE(BerechneKopfMuster(pMuster, pLaengs, nullptr, richtung, lage, 0.0));
    }
    EXPECT_EQ(pAlt->GetElement(0).GetWinkel(), 0.7) << "a pattern given is left alone";
    EXPECT_EQ(pAlt->GetElement(0).GetVersatz(), 0.02);
}
} // namespace bearbeitungs_geometrie_test

// Moving the faces of a member body by kind, the head pattern across a face's edge and the member
// face's simplification.
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/HolzKoerperHilfen.h"

#include "geometry/areas/KopfMusterHersteller.h"
#include "geometry/solids/KoerperAusdehnung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace holz_multi_plane_verschiebung_test
{
const CPunkt kX(1, 0, 0);
const CPunkt kY(0, 1, 0);
const CPunkt kZ(0, 0, 1);

struct Bereich
{
    double dMin = 0.0;
    double dMax = 0.0;
};

// Keeps the angle a face hands on in place of a head pattern, which the kernel does not make.
class CWinkelMerker : public CKopfMusterHersteller
{
public:
    CRefPointer<CKopfMuster> FreierWinkel(double dWinkel) const override
    {
        m_bWinkel = true;
        m_dWinkel = dWinkel;
        return {};
    }
    mutable bool m_bWinkel = false;
    mutable double m_dWinkel = 0.0;
};

Bereich Ausdehnung(const CMultiPlane& koerper, const CPunkt& richtung)
{
    Bereich bereich;
    GetKoerperAusdehnung(koerper, richtung, bereich.dMin, bereich.dMax);
    return bereich;
}

// Whether every vertex of every face lies in the face's plane, and the set files each vertex where
// its coordinates say.
void ErwarteStimmig(const CHolzMultiPlane& koerper)
{
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche* pFlaeche = koerper.GetFlaeche(i);
        const CKurve* pKurve = pFlaeche->GetAussenKurve();
        for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
        {
            const CObjPunkt* pEcke = pKurve->GetKante(j, TRUE)->GetAnfangsPunkt(pKurve);
            EXPECT_NEAR(pFlaeche->GetEbene()->Abstand(*pEcke), 0.0, 1e-9) << "face " << i;
            const CObjPunkt suche(static_cast<const CPunkt&>(*pEcke));
            EXPECT_EQ(koerper.GetPunktSet().Find(&suche), pEcke) << "face " << i;
        }
    }
}

// The start head's plane through its first vertex, as the distance of the origin along X.
double KopfLage(const CHolzMultiPlane& koerper, int nArt, int nWelcher = 1)
{
    CRefObjectArray<CFlaeche> koepfe(1);
    koerper.SammleUnterobjekteNachArt(koepfe, nArt, nArt);
    const CEbene& ebene = *koepfe.GetAt(nWelcher)->GetEbene();
    return -ebene.Abstand(CPunkt()) * ebene.GetNormale().x;
}

TEST(HolzMultiPlaneVerschiebung, MovingEveryFaceMovesTheWholeBody)
{
    const auto koerper = HolzKisten({{{0, 0, 0}, {4.0, 0.1, 0.2}}});
    const CPunkt richtung(0, 3, 4); // not a unit vector: the distance is taken along its direction
    koerper->VerschiebeFlaechen(CHolzFlaeche::kUnbestimmt, 0.5, richtung, FALSE);
    EXPECT_NEAR(Ausdehnung(*koerper, kX).dMin, 0.0, 1e-12);
    EXPECT_NEAR(Ausdehnung(*koerper, kY).dMin, 0.3, 1e-12);
    EXPECT_NEAR(Ausdehnung(*koerper, kY).dMax, 0.4, 1e-12);
    EXPECT_NEAR(Ausdehnung(*koerper, kZ).dMin, 0.4, 1e-12);
    EXPECT_NEAR(Ausdehnung(*koerper, kZ).dMax, 0.6, 1e-12);
    ErwarteStimmig(*koerper);
}

TEST(HolzMultiPlaneVerschiebung, MovingTheEndHeadLengthensTheMemberWithItsSharedCorners)
{
    const auto koerper = HolzKisten({{{0, 0, 0}, {4.0, 0.1, 0.2}}});
    CPunkt minimum;
    CPunkt maximum;
    koerper->HuellKoerper(minimum, maximum, kX, kY, kZ);
    koerper->VerschiebeFlaechen(CHolzFlaeche::kEndKopf, 0.5, kX, FALSE);
    koerper->HuellKoerper(minimum, maximum, kX, kY, kZ);
    EXPECT_TRUE(PunktNahe(maximum, CPunkt(4.5, 0.1, 0.2), 1e-12)) << "the cached box was dropped";
    EXPECT_NEAR(KopfLage(*koerper, CHolzFlaeche::kEndKopf), 4.5, 1e-12);
    ErwarteStimmig(*koerper);
}

TEST(HolzMultiPlaneVerschiebung, OnlyTheEndsMovesTheHeadsAtTheBodysEndsAlone)
{
    // A start cut at two depths: the lower head at x = 0, the upper one at x = 0.8.
    const std::vector<CPunkt2D> stufe = {{0, 0}, {4, 0}, {4, 0.2}, {0.8, 0.2}, {0.8, 0.1}, {0, 0.1}};
    const struct
    {
        BOOL bNurEnden;
        double dUntererKopf;
        double dObererKopf;
    } faelle[] = {{TRUE, -0.2, 0.8}, {FALSE, -0.2, 0.6}};
    for (const auto& fall : faelle)
    {
        const auto koerper = Profilkoerper(stufe);
        CRefObjectArray<CFlaeche> koepfe(1);
        ASSERT_EQ(koerper->SammleUnterobjekteNachArt(koepfe, CHolzFlaeche::kAnfangsKopf,
                                                     CHolzFlaeche::kAnfangsKopf),
                  2);
        koerper->VerschiebeFlaechen(CHolzFlaeche::kAnfangsKopf, -0.2, kX, fall.bNurEnden);
        const double a = KopfLage(*koerper, CHolzFlaeche::kAnfangsKopf, 1);
        const double b = KopfLage(*koerper, CHolzFlaeche::kAnfangsKopf, 2);
        EXPECT_NEAR(std::fmin(a, b), fall.dUntererKopf, 1e-12) << fall.bNurEnden;
        EXPECT_NEAR(std::fmax(a, b), fall.dObererKopf, 1e-12) << fall.bNurEnden;
        EXPECT_NEAR(KopfLage(*koerper, CHolzFlaeche::kEndKopf), 4.0, 1e-12);
        ErwarteStimmig(*koerper);
    }
}

TEST(HolzMultiPlaneVerschiebung, OffsetFacesLetTheirCornersSlideAlongTheNeighbours)
{
    // The end head leans: x = 4 + z / 2. Raising the top slides its corner out along the head,
    // where moving the top with its corners would keep it above the old one.
    const std::vector<CPunkt2D> schraeg = {{0, 0}, {4, 0}, {4.1, 0.2}, {0, 0.2}};
    const auto versetzt = Profilkoerper(schraeg);
    versetzt->VersetzeFlaechen(CHolzFlaeche::kOben, 0.1, kZ);
    EXPECT_NEAR(Ausdehnung(*versetzt, kZ).dMax, 0.3, 1e-12);
    EXPECT_NEAR(Ausdehnung(*versetzt, kX).dMax, 4.15, 1e-12);
    EXPECT_NEAR(Ausdehnung(*versetzt, kX).dMin, 0.0, 1e-12);
    ErwarteStimmig(*versetzt);

    const auto verschoben = Profilkoerper(schraeg);
    verschoben->VerschiebeFlaechen(CHolzFlaeche::kOben, 0.1, kZ, FALSE);
    EXPECT_NEAR(Ausdehnung(*verschoben, kX).dMax, 4.1, 1e-12);
    EXPECT_NEAR(Ausdehnung(*verschoben, kZ).dMax, 0.3, 1e-12);
}

TEST(HolzMultiPlaneVerschiebung, TheHeadPatternIsTheSlopeOfTheFaceAcrossTheEdge)
{
    // The end head's normal is (2, 0, −1)/√5; across the top edge the pattern takes its slope.
    const auto koerper = Profilkoerper({{0, 0}, {4, 0}, {4.1, 0.2}, {0, 0.2}});
    CObjKanteArray kanten(1);
    ASSERT_EQ(koerper->GetKantenZwischenArten(kanten, CHolzFlaeche::kOben, CHolzFlaeche::kEndKopf), 1);
    const CObjKante& kante = *kanten.GetAt(1);
    CRefObjectArray<CFlaeche> oben(1);
    koerper->SammleUnterobjekteNachArt(oben, CHolzFlaeche::kOben, CHolzFlaeche::kOben);
    const double dSteigung = std::atan(2.0);
    const struct
    {
        double dBezugsRichtung;
        double dRichtung;
        double dWinkel;
    } faelle[] = {
        {M_PI / 2, M_PI / 2, -dSteigung},  // the turn of the carrier plane's direction reverses it
        {M_PI / 2, 0.0, dSteigung - M_PI}, // pointing up: taken a half turn down
    };
    CWinkelMerker merker;
    const CScopedInstall<CKopfMusterHersteller> installiert(&merker);
    CRefPointer<CKopfMuster> muster;
    for (const auto& fall : faelle)
    {
        merker.m_bWinkel = false;
        ASSERT_TRUE(oben.GetAt(1)->GetKopfMusterAnKante(muster, kante, fall.dBezugsRichtung, fall.dRichtung));
        ASSERT_TRUE(merker.m_bWinkel);
        EXPECT_NEAR(merker.m_dWinkel, fall.dWinkel, 1e-12) << fall.dRichtung;
    }

    // An edge of another face, and a neighbour square to the reference direction, give none.
    CRefObjectArray<CFlaeche> unten(1);
    koerper->SammleUnterobjekteNachArt(unten, CHolzFlaeche::kUnten, CHolzFlaeche::kUnten);
    merker.m_bWinkel = false;
    EXPECT_FALSE(unten.GetAt(1)->GetKopfMusterAnKante(muster, kante, M_PI / 2, 0.0));
    EXPECT_FALSE(merker.m_bWinkel);
    const auto kiste = HolzKisten({{{0, 0, 0}, {4.0, 0.1, 0.2}}});
    CObjKanteArray kistenKanten(1);
    kiste->GetKantenZwischenArten(kistenKanten, CHolzFlaeche::kOben, CHolzFlaeche::kEndKopf);
    CRefObjectArray<CFlaeche> kistenOben(1);
    kiste->SammleUnterobjekteNachArt(kistenOben, CHolzFlaeche::kOben, CHolzFlaeche::kOben);
    EXPECT_FALSE(kistenOben.GetAt(1)->GetKopfMusterAnKante(muster, *kistenKanten.GetAt(1), 0.0, 0.0));
    EXPECT_FALSE(merker.m_bWinkel);
}

TEST(HolzMultiPlaneVerschiebung, AMemberFaceMergesItsCollinearEdgesWhenSimplified)
{
    const Ecken ecken = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}};
    CHolzMultiPlane holz;
    CFlaeche* pHolzFlaeche = Flaeche(holz, ecken);
    ASSERT_EQ(pHolzFlaeche->GetAnzahlKanten(), 5);
    EXPECT_TRUE(pHolzFlaeche->Vereinfache());
    EXPECT_EQ(pHolzFlaeche->GetAnzahlKanten(), 4);
    // A plain area keeps its boundary.
    const Koerper einfach = NeuerKoerper();
    CFlaeche* pFlaeche = Flaeche(*einfach, ecken);
    EXPECT_TRUE(pFlaeche->Vereinfache());
    EXPECT_EQ(pFlaeche->GetAnzahlKanten(), 5);
}
} // namespace holz_multi_plane_verschiebung_test

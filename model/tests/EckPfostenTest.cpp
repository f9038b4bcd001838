// The corner post: its kind from the stud, the contour moved by the stud's distance (along the
// corner at a T-corner's through wall), the cross stud turned and set against the corner with a
// sloped head cut again, the stretch to the plane's edge, the cut at the lower wall's top, a failing
// step told, and its stored form against a golden record with every older version and truncation.
#include "model/positions/EckPfosten.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/carriers/TraegerArray.h"
#include "model/corners/EckeWandWand.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace eck_pfosten_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// The upright frame of the posts: length up, width along x, thickness along y.
const CPunkt kX(0, 0, 1), kY(1, 0, 0), kZ(0, 1, 0);

// A wall of the height above its lower height.
class FWand : public CWand
{
public:
    FWand(double dHoehe, double dUntere) : m_dHoehe(dHoehe), m_dUntere(dUntere) {}
    double GetHoehe() const override { return m_dHoehe; }
    double GetUntereHoehe() const override { return m_dUntere; }
    double m_dHoehe;
    double m_dUntere;
};

// A corner of the kind that placed the position, with a direction for its walls.
class FEcke : public CEckeWandWand
{
public:
    FEcke(CWand* pErste, Lage erste, CWand* pZweite, Lage zweite, int nTyp)
        : CEckeWandWand(pErste, erste, pZweite, zweite, TRUE)
    {
        SetEckTyp(nTyp);
    }
    BOOL HatPosition(const CBasePosition& position) const override { return &position == m_pPosition; }
    CPunkt GetWandRichtung(const CWand&) const override
    {
        if (m_bScheitert)
            throw std::runtime_error("corner geometry");
        return m_Richtung;
    }
    const CBasePosition* m_pPosition = nullptr;
    CPunkt m_Richtung{1, 0, 0, FALSE, FALSE};
    bool m_bScheitert = false;
};

// The centre of the face's area.
CPunkt Mitte(const CTraegerFlaeche& flaeche)
{
    CPunkt s;
    EXPECT_TRUE(flaeche.GetSchwerpunkt(s));
    return s;
}

bool Gleich(const CPunkt& a, const CPunkt& b, double dToleranz = 1e-9)
{
    return a.Abstand(b) < dToleranz;
}

bool GleicheEbene(const CEbene& a, const CEbene& b)
{
    return Gleich(a.GetNormale(), b.GetNormale()) &&
           std::fabs(a.GetUrsprungsAbstand() - b.GetUrsprungsAbstand()) < 1e-9;
}

// A post body x in [0, 0.1], y in [0, 0.2], z from 0 to the height, its top rising along x at the
// angle in degrees, kinded in the upright frame.
CRefPointer<CHolzMultiPlane> PfostenKoerper(double dHoehe, double dKopfGrad = 0.0, double dX = 0.0)
{
    const double b = 0.1, t = 0.2;
    const double s = std::tan(dKopfGrad * kPi / 180.0);
    const auto oben = [&](double x) { return dHoehe + s * (x - dX); };
    const CPunkt a0(dX, 0, 0), a1(dX + b, 0, 0), a2(dX + b, t, 0), a3(dX, t, 0);
    const CPunkt o0(dX, 0, oben(dX)), o1(dX + b, 0, oben(dX + b)), o2(dX + b, t, oben(dX + b)),
        o3(dX, t, oben(dX));
    CRefPointer<CHolzMultiPlane> koerper(new CHolzMultiPlane);
    for (const Ecken& ecken : std::vector<Ecken>{{a0, a3, a2, a1},
                                                 {o0, o1, o2, o3},
                                                 {a0, a1, o1, o0},
                                                 {a3, o3, o2, a2},
                                                 {a0, o0, o3, a3},
                                                 {a1, a2, o2, o1}})
        Flaeche(*koerper, ecken);
    BestimmeArten(*koerper, kX, kY, kZ);
    return koerper;
}

class EckPfostenTest : public ProjektSpeicherTest
{
protected:
    // A member of a new corner-post position on the wall, its body given.
    CHolz* Holz(CHolzMultiPlane* pKoerper, CTraegerFlaeche* pTraeger = nullptr)
    {
        m_pPosition = HolzPosition(IDS_KIND_CORNER_STUD, m_pPfosten, pTraeger);
        m_pPosition->SetRahmen({kX, kY, kZ, CPunkt(0, 0, 0)});
        m_pPosition->SetWand(m_pWand);
        m_pHolz = HolzMit(m_pPosition, pKoerper);
        return m_pHolz;
    }
    // The corner of the wall and the other, which placed the position.
    FEcke& Ecke(int nTyp, bool bErsteWand = true)
    {
        KeineEcke();
        m_pEcke = bErsteWand ? new FEcke(m_pWand, CEckeWandWand::Lage::kDurchlaufend, m_pAndere,
                                         CEckeWandWand::Lage::kAnfang, nTyp)
                             : new FEcke(m_pAndere, CEckeWandWand::Lage::kDurchlaufend, m_pWand,
                                         CEckeWandWand::Lage::kAnfang, nTyp);
        m_pEcke->m_pPosition = m_pPosition;
        return *m_pEcke;
    }
    void KeineEcke()
    {
        if (m_pEcke)
            m_pEcke->RemoveFromDataBase();
        m_pEcke = nullptr;
    }
    double Hoehe() const
    {
        CPunkt minimum, maximum;
        m_pHolz->HuellKoerper(minimum, maximum);
        return maximum.z;
    }

    CAktuelleProjektVersion m_Version;
    CRefPointer<FWand> m_pWand{new FWand(2.5, 0.0)};
    CRefPointer<FWand> m_pAndere{new FWand(2.5, 0.0)};
    CRefPointer<CMakroStaender> m_pStaender{
        new CMakroStaender(CMakroStaender::kStaender, CMakroStaender::kLaengsStaender,
                           CMakroStaender::kPlatzZurEcke, CMakroStaender::kAussen)};
    CRefPointer<CEckPfosten> m_pPfosten{new CEckPfosten(0.1, 0.2, m_pStaender, FALSE)};
    CRefPointer<FPosition<CBasePosition>> m_pPosition;
    CRefPointer<FEcke> m_pEcke;
    CRefPointer<CHolz> m_pHolz;
};

TEST_F(EckPfostenTest, ItsKindIsTheStudsCodesWithoutThePlace)
{
    EXPECT_EQ(m_pPfosten->GetStaenderArt(),
              CMakroStaender::kStaender | CMakroStaender::kLaengsStaender | CMakroStaender::kAussen);
    EXPECT_DOUBLE_EQ(m_pPfosten->GetBreiteMass(), 0.1);
    EXPECT_DOUBLE_EQ(m_pPfosten->GetStaerkeMass(), 0.2);
    EXPECT_EQ(m_pPfosten->GetStaender(), m_pStaender);
    const CEckPfosten ohne(0.1, 0.2, nullptr, FALSE);
    EXPECT_EQ(ohne.GetStaenderArt(), 0);
    EXPECT_EQ(m_pPfosten->GetBenutzerBezeichnungId(), IDS_KIND_CORNER_STUD);
    EXPECT_TRUE(m_pPfosten->WerkstoffPruefen());
    // No values of its own: the post's six after the additional attribute.
    m_pPfosten->CreateValueMap();
    ASSERT_NE(m_pPfosten->GetValueMap(), nullptr);
    EXPECT_EQ(m_pPfosten->GetValueMap()->GetCount(), 7);
}

// How the contour moves: by the stud's distance while it is entered, along each face's normal, or
// at a T-corner's through wall along the corner's direction.
TEST_F(EckPfostenTest, TheContourMovesByTheEnteredStudDistance)
{
    const CPunkt v(1, 0, 0, FALSE, FALSE);
    struct Fall
    {
        const char* pszWas;
        LONG nStatus;
        int nEckTyp;            // 0: no corner
        bool bErsteWand;        // the post's wall is the corner's first
        CPunkt flaechenNormale; // of the contour faces, which look along y or against x
        CPunkt weg;
    };
    const double d = 0.03, a = 0.05;
    const Fall faelle[] = {
        {"a distance the program set", CBasisWert::kSet, 0, true, CPunkt(0, 1, 0), CPunkt(0, 0, 0)},
        {"no distance", CBasisWert::kUnset, 0, true, CPunkt(0, 1, 0), CPunkt(0, 0, 0)},
        {"an entered distance, no corner", CBasisWert::kEntered, 0, true, CPunkt(0, 1, 0), CPunkt(0, d, 0)},
        {"a T-corner's second wall", CBasisWert::kEntered, CEckeWandWand::kT90, false, CPunkt(0, 1, 0),
         CPunkt(0, d, 0)},
        {"an L-corner's first wall", CBasisWert::kEntered, CEckeWandWand::kAussen90, true, CPunkt(0, 1, 0),
         CPunkt(0, d, 0)},
        {"a T-corner's through wall, faces across", CBasisWert::kEntered, CEckeWandWand::kT90, true,
         CPunkt(0, 1, 0), d * v},
        {"a T-corner's through wall, faces against it", CBasisWert::kEntered, CEckeWandWand::kTSchraeg, true,
         CPunkt(-1, 0, 0), (d - a) * v},
    };
    m_pStaender->m_Mindeststaerke.m_Value = a;
    for (const Fall& fall : faelle)
    {
        m_pStaender->m_Quermass.m_Value = d;
        m_pStaender->m_Quermass.m_Status = fall.nStatus;
        Holz(PfostenKoerper(2.5));
        KeineEcke();
        if (fall.nEckTyp)
            Ecke(fall.nEckTyp, fall.bErsteWand);
        const CPunkt n = fall.flaechenNormale;
        const CPunkt u = CPunkt(0, 0, 1).Kreuzprodukt(n);
        CTraegerArray kontur;
        kontur.Add(TraegerRechteck(0.0, 0.1, 0.0, 2.5, CPunkt(0, 0, 0), u, CPunkt(0, 0, 1)));
        kontur.Add(TraegerRechteck(0.0, 0.1, 0.0, 2.5, CPunkt(0.2, 0.2, 0), u, CPunkt(0, 0, 1)));
        ASSERT_TRUE(Gleich(kontur.GetAt(1)->GetEbene()->GetNormale(), n)) << fall.pszWas;
        std::vector<CPunkt> vorher;
        for (int i = 1; i <= 2; ++i)
            vorher.push_back(Mitte(*kontur.GetAt(i)));
        m_pPfosten->ModifyKontur(kontur, *m_pPosition);
        for (int i = 1; i <= 2; ++i)
            EXPECT_TRUE(Gleich(Mitte(*kontur.GetAt(i)) - vorher[static_cast<size_t>(i - 1)], fall.weg))
                << fall.pszWas << ", face " << i;
    }
}

// The cut at the top of the lower wall: only where the walls' heights differ.
TEST_F(EckPfostenTest, WallsOfEqualHeightGetNoTopCutEvenWhenAsked)
{
    struct Fall
    {
        const char* pszWas;
        double h1, h2, dUntere;
        LONG nKappe;
        double dHoehe;
    };
    const Fall faelle[] = {
        {"equal heights", 2.5, 2.5, 0.0, 1, 3.0},
        {"within the tolerance", 2.5, 2.5 + 1e-7, 0.0, 1, 3.0},
        {"the second wall lower", 2.8, 2.4, 0.2, 1, 2.6},
        {"the first wall lower", 2.3, 2.8, 0.0, 1, 2.3},
        {"not asked", 2.8, 2.4, 0.0, 0, 3.0},
    };
    for (const Fall& fall : faelle)
    {
        m_pWand->m_dHoehe = fall.h1;
        m_pWand->m_dUntere = fall.dUntere;
        m_pAndere->m_dHoehe = fall.h2;
        m_pPfosten->m_nKappeNiedrigereWand = fall.nKappe;
        Holz(PfostenKoerper(3.0));
        Ecke(CEckeWandWand::kAussen90);
        m_pPfosten->KoerperNachbearbeiten(*m_pPosition, *m_pHolz);
        EXPECT_NEAR(Hoehe(), fall.dHoehe, 1e-9) << fall.pszWas;
    }
}

// The cross stud turns a quarter turn and sets its face against the corner; a sloped head is cut
// again by its old plane.
TEST_F(EckPfostenTest, ACrossStudIsTurnedAgainstTheCornerAndOnlyASlopedHeadIsCutAgain)
{
    struct Fall
    {
        double dKopfGrad;
        LONG nSeite;
        double dNachX; // where the turned stud's extent along x begins
    };
    for (const Fall& fall : {Fall{0.0, CMakroStaender::kInnen, 0.0}, Fall{0.2, CMakroStaender::kInnen, 0.0},
                             Fall{0.0, CMakroStaender::kAussen, -0.2}})
    {
        m_pStaender = new CMakroStaender(CMakroStaender::kStaender, CMakroStaender::kQuerStaender,
                                         CMakroStaender::kPlatzMitte, fall.nSeite);
        m_pPfosten = new CEckPfosten(0.1, 0.2, m_pStaender, FALSE);
        Holz(PfostenKoerper(2.5, fall.dKopfGrad, 1.0));
        Ecke(CEckeWandWand::kAussen90);
        CRefObjectArray<CFlaeche> koepfe;
        m_pHolz->GetFlaechenNachArt(koepfe, CHolzFlaeche::kEndKopf);
        ASSERT_EQ(koepfe.GetSize(), 1);
        const CEbene kopf = *koepfe.GetAt(koepfe.m_nBase)->GetEbene();

        m_pPfosten->DreheQuerstaender(*m_pPosition, *m_pHolz);
        CPunkt minimum, maximum;
        m_pHolz->HuellKoerper(minimum, maximum);
        EXPECT_NEAR(minimum.x, fall.dNachX, 1e-9) << fall.dKopfGrad << " " << fall.nSeite;
        EXPECT_NEAR(maximum.x - minimum.x, 0.2, 1e-9) << "turned";
        EXPECT_NEAR(maximum.y - minimum.y, 0.1, 1e-9) << "turned";
        koepfe.RemoveAll();
        m_pHolz->GetFlaechenNachArt(koepfe, CHolzFlaeche::kEndKopf);
        ASSERT_EQ(koepfe.GetSize(), 1) << fall.dKopfGrad;
        const CEbene nachher = *koepfe.GetAt(koepfe.m_nBase)->GetEbene();
        // A level head turns into itself; a sloped one would turn its slope across, unless it is cut
        // again by the plane it had.
        EXPECT_TRUE(Gleich(nachher.GetNormale(), kopf.GetNormale(), 1e-7)) << fall.dKopfGrad;
        EXPECT_NEAR(nachher.GetUrsprungsAbstand(), kopf.GetUrsprungsAbstand(), 1e-7) << fall.dKopfGrad;
    }
}

TEST_F(EckPfostenTest, AskedToItAMemberStretchesToTheNearestParallelEdgeOfItsPlane)
{
    const CRefPointer<CTraegerFlaeche> pWandEbene =
        TraegerRechteck(0.0, 5.0, 0.0, 2.5, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1));
    SetzeGesetzt(m_pPfosten->m_AnKanteAusrichten, 1);
    Holz(HolzKisten({{CPunkt(0.3, 0, 0.2), CPunkt(0.4, 0.2, 2.0)}}), pWandEbene);
    BestimmeArten(*m_pHolz->GetKoerper(), kX, kY, kZ);
    Ecke(CEckeWandWand::kAussen90);
    ASSERT_NE(m_pPfosten->NaechsteParalleleKante(*pWandEbene, *m_pHolz), nullptr);
    m_pPfosten->KoerperNachbearbeiten(*m_pPosition, *m_pHolz);
    CPunkt minimum, maximum;
    m_pHolz->HuellKoerper(minimum, maximum);
    EXPECT_NEAR(minimum.z, 0.0, 1e-9);
    EXPECT_NEAR(maximum.z, 2.5, 1e-9);

    // A member along the plane's level edges has heads that stand upright: nothing to divide by.
    Holz(HolzKisten({{CPunkt(0.3, 0, 0.2), CPunkt(1.4, 0.2, 0.4)}}), pWandEbene);
    m_pPosition->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    Ecke(CEckeWandWand::kAussen90);
    m_pPfosten->KoerperNachbearbeiten(*m_pPosition, *m_pHolz);
    m_pHolz->HuellKoerper(minimum, maximum);
    EXPECT_TRUE(Gleich(minimum, CPunkt(0.3, 0, 0.2))) << minimum.x << " " << minimum.z;
    EXPECT_TRUE(Gleich(maximum, CPunkt(1.4, 0.2, 0.4))) << maximum.x << " " << maximum.z;
}

// A failing step ends the finishing, is told, and leaves what the steps before made.
TEST_F(EckPfostenTest, AFailingStepIsToldAndEndsTheFinishing)
{
    FMeldungen meldungen;
    m_pPfosten->SetStaenderArt(CEckPfosten::kQuerStaender);
    m_pPfosten->m_nKappeNiedrigereWand = 1;
    m_pAndere->m_dHoehe = 2.0;
    Holz(PfostenKoerper(3.0));
    Ecke(CEckeWandWand::kAussen90).m_bScheitert = true;
    m_pPfosten->KoerperNachbearbeiten(*m_pPosition, *m_pHolz);
    EXPECT_EQ(meldungen.m_nMeldungen, 1);
    EXPECT_NEAR(Hoehe(), 3.0, 1e-9) << "the top cut after the failing step did not run";
    CPunkt minimum, maximum;
    m_pHolz->HuellKoerper(minimum, maximum);
    EXPECT_NEAR(maximum.x - minimum.x, 0.2, 1e-9) << "the quarter turn before it stays";
}

// A mitred stud of a corner macro at an oblique corner is cut by the macro's plane of its wall, as a
// side face of the wall's kind; other studs and other corners keep their bodies.
TEST_F(EckPfostenTest, AtAnObliqueCornerAMitredStudIsCutByTheMacrosPlane)
{
    const double c = std::cos(kPi / 18), s = std::sin(kPi / 18);
    const CEbene schnitt(CPunkt(0.08, 0, 0), CPunkt(c, s, 0, FALSE, FALSE));
    struct Fall
    {
        const char* pszWas;
        LONG nArt;
        int nEckTyp;
        bool bErsteWand;
        int nSchnittArt; // 0: not cut
        int nBehalten = 0;
    };
    const Fall faelle[] = {
        {"a mitred stud that keeps its cross-section", CEckPfosten::kAusEckMakro,
         CEckeWandWand::kAussenSchraeg, true, CHolzFlaeche::kMinusY, 1},
        {"a mitred stud, the first wall", CEckPfosten::kAusEckMakro, CEckeWandWand::kAussenSchraeg, true,
         CHolzFlaeche::kMinusY},
        {"a mitred stud, the second wall", CEckPfosten::kAusEckMakro, CEckeWandWand::kTSchraeg, false,
         CHolzFlaeche::kPlusY},
        {"a stud of the corner-stud dialog", CEckPfosten::kAusEckDialog, CEckeWandWand::kAussenSchraeg, true,
         0},
        {"a right-angled corner", CEckPfosten::kAusEckMakro, CEckeWandWand::kAussen90, true, 0},
    };
    class FSchraegeEcke : public FEcke
    {
    public:
        using FEcke::FEcke;
        BOOL MakroWandTest(CEbene& ebene, const CWand&) const override
        {
            ebene = m_Schnitt;
            return TRUE;
        }
        CEbene m_Schnitt;
    };
    for (const Fall& fall : faelle)
    {
        m_pPfosten->SetStaenderArt(fall.nArt);
        SetzeGesetzt(m_pStaender->m_StaerkeBehalten, fall.nBehalten);
        Holz(PfostenKoerper(2.5));
        KeineEcke();
        CRefPointer<FSchraegeEcke> pEcke(
            fall.bErsteWand ? new FSchraegeEcke(m_pWand, CEckeWandWand::Lage::kAnfang, m_pAndere,
                                                CEckeWandWand::Lage::kEnde, fall.nEckTyp)
                            : new FSchraegeEcke(m_pAndere, CEckeWandWand::Lage::kDurchlaufend, m_pWand,
                                                CEckeWandWand::Lage::kAnfang, fall.nEckTyp));
        pEcke->m_Schnitt = schnitt;
        pEcke->m_pPosition = m_pPosition;
        m_pPfosten->KoerperNachbearbeiten(*m_pPosition, *m_pHolz);
        pEcke->RemoveFromDataBase();
        CRefObjectArray<CFlaeche> geschnitten;
        const int nSchnittFlaechen =
            fall.nSchnittArt ? m_pHolz->GetFlaechenNachArt(geschnitten, fall.nSchnittArt) : 0;
        // The stud that keeps its cross-section is cut by a second plane of the same kind too, the
        // width of the setting (0.06 without settings) from its side.
        const CEbene breite(CPunkt(0.06, 0, 0), CPunkt(1, 0, 0, FALSE, FALSE));
        bool bImSchnitt = false;
        bool bInBreite = false;
        for (int i = geschnitten.m_nBase; i < geschnitten.m_nBase + nSchnittFlaechen; ++i)
        {
            bImSchnitt = bImSchnitt || GleicheEbene(*geschnitten.GetAt(i)->GetEbene(), schnitt);
            bInBreite = bInBreite || GleicheEbene(*geschnitten.GetAt(i)->GetEbene(), breite);
        }
        EXPECT_EQ(bImSchnitt, fall.nSchnittArt != 0) << fall.pszWas;
        EXPECT_EQ(bInBreite, fall.nBehalten != 0) << fall.pszWas;
        if (fall.nBehalten)
            continue;
        CPunkt minimum, maximum;
        m_pHolz->HuellKoerper(minimum, maximum);
        EXPECT_NEAR(maximum.y, 0.2, 1e-9) << fall.pszWas;
        EXPECT_NEAR(maximum.x, fall.nSchnittArt ? 0.08 : 0.1, 1e-9) << fall.pszWas;
    }
}

// Its faces parallel to the carrier plane count for the missing faces at any distance; a plain
// post's only where they lie in the plane.
TEST_F(EckPfostenTest, EveryBodyFaceParallelToThePlaneLeavesAMissingFace)
{
    const CRefPointer<CTraegerFlaeche> pWandEbene =
        TraegerRechteck(0.0, 5.0, 0.0, 2.5, CPunkt(0, -0.1, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1));
    const CRefPointer<CHolzMultiPlane> pKoerper = PfostenKoerper(2.5);
    const CRefPointer<CPfosten> pPfosten(new CPfosten(FALSE));
    for (const CHolzMuster* pMuster :
         {static_cast<CHolzMuster*>(m_pPfosten), static_cast<CHolzMuster*>(pPfosten)})
    {
        CTraegerArray fehl;
        pMuster->FehlFlaechenKoplanar(fehl, pKoerper, *pWandEbene);
        EXPECT_EQ(fehl.GetSize(), pMuster == m_pPfosten ? 1 : 0);
    }
}

TEST_F(EckPfostenTest, StoredAsItsGoldenRecordWithItsStud)
{
    m_pStaender->m_Quermass.m_Value = 0.03;
    m_pStaender->m_Quermass.m_Status = CBasisWert::kEntered;
    SetzeGesetzt(m_pStaender->m_NiedrigereWandhoehe, 1);
    SetzeGesetzt(m_pStaender->m_KuerztSchwelle, 1);
    SetzeGesetzt(m_pPfosten->m_AnKanteAusrichten, 1);
    m_pPfosten->m_nKappeNiedrigereWand = 1;
    m_pPfosten->m_nAndereWand = 1;
    const CRefPointer<CEckPfosten> pGelesen = WieGolden<CEckPfosten>(*m_pPfosten, "EckPfosten-v9.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetStaenderArt(), m_pPfosten->GetStaenderArt());
    EXPECT_EQ(pGelesen->m_AnKanteAusrichten.m_Value, 1);
    EXPECT_EQ(pGelesen->m_nKappeNiedrigereWand, 1);
    EXPECT_EQ(pGelesen->m_nAndereWand, 1);
    const CMakroStaender* pStaender = pGelesen->GetStaender();
    ASSERT_NE(pStaender, nullptr);
    EXPECT_DOUBLE_EQ(pStaender->GetAbstand().m_Value, 0.03);
    EXPECT_EQ(pStaender->GetAbstand().m_Status, CBasisWert::kEntered);
    EXPECT_EQ(pStaender->m_NiedrigereWandhoehe.m_Value, 1) << "stored as 11 with the plate flag";
    EXPECT_EQ(pStaender->m_KuerztSchwelle.m_Value, 1);
    EXPECT_EQ(pStaender->GetSeite(), CMakroStaender::kAussen);
}

// What each older version holds after the post's part; version 4 alone restores the fixed point.
TEST_F(EckPfostenTest, OlderVersionsAreReadAndTheStudSlotTakesOnlyAStud)
{
    const LONG nArt = CEckPfosten::kQuerStaender | CEckPfosten::kInnenStaender;
    const auto alt = [&](WORD wVersion)
    {
        return AlteFassung<CEckPfosten, CPfosten>(wVersion,
                                                  [&](CArchive& ar)
                                                  {
                                                      if (wVersion >= 9)
                                                          ar << Int(1);
                                                      if (wVersion >= 8)
                                                          ar << LONG(1);
                                                      if (wVersion >= 7)
                                                          ar.WriteObject(m_pStaender);
                                                      if (wVersion >= 6)
                                                          ar << LONG(1);
                                                      if (wVersion == 4)
                                                          ar << Int(2) << Int(1);
                                                      if (wVersion == 3)
                                                          ar << Int(1);
                                                      ar << nArt;
                                                  });
    };
    for (WORD wVersion = 1; wVersion <= 9; ++wVersion)
    {
        const Bytes record = alt(wVersion);
        const CRefPointer<CEckPfosten> pGelesen = Load<CEckPfosten>(record);
        ASSERT_NE(pGelesen, nullptr) << wVersion;
        EXPECT_EQ(pGelesen->GetStaenderArt(), nArt) << wVersion;
        EXPECT_EQ(pGelesen->m_AnKanteAusrichten.m_Value, wVersion >= 9 ? 1 : 0) << wVersion;
        EXPECT_EQ(pGelesen->m_nKappeNiedrigereWand, wVersion >= 8 ? 1 : 0) << wVersion;
        EXPECT_EQ(pGelesen->GetStaender() != nullptr, wVersion >= 7) << wVersion;
        EXPECT_EQ(pGelesen->m_nAndereWand, wVersion >= 6 ? 1 : 0) << wVersion;
        EXPECT_EQ(pGelesen->GetFestpunktArt(), wVersion == 4 ? 2 : 1) << wVersion;
        EXPECT_EQ(pGelesen->GetFestpunkt(), wVersion == 3 || wVersion == 4 ? 1 : 0) << wVersion;
        JederAbschnittScheitert<CEckPfosten>(record);
    }
    for (WORD wVersion : {0, 10})
        EXPECT_EQ(Ursache<CEckPfosten>(alt(wVersion)), CArchiveException::badSchema) << wVersion;

    // A member where the stud belongs is refused, not taken for one.
    const Bytes mitHolz =
        AlteFassung<CEckPfosten, CPfosten>(7,
                                           [](CArchive& ar)
                                           {
                                               const CRefPointer<CPfosten> pFremd(new CPfosten);
                                               ar.WriteObject(pFremd);
                                               ar << LONG(0) << LONG(0);
                                           });
    EXPECT_EQ(Ursache<CEckPfosten>(mitHolz), CArchiveException::badClass);
}

// The stud's stored form: its plate-shortening flag rides on the lower-wall flag as tens.
TEST_F(EckPfostenTest, TheStudsVersionsKeepThePlateFlagWithTheLowerWallFlag)
{
    struct Fall
    {
        int nNiedriger, nKuerzt;
    };
    for (const Fall& fall : {Fall{0, 0}, Fall{1, 0}, Fall{0, 1}, Fall{1, 1}})
    {
        SetzeGesetzt(m_pStaender->m_NiedrigereWandhoehe, fall.nNiedriger);
        SetzeGesetzt(m_pStaender->m_KuerztSchwelle, fall.nKuerzt);
        const Bytes record = Store(m_pStaender);
        EXPECT_EQ(m_pStaender->m_NiedrigereWandhoehe.m_Value, fall.nNiedriger) << "storing leaves it";
        const CRefPointer<CMakroStaender> pGelesen = Load<CMakroStaender>(record);
        ASSERT_NE(pGelesen, nullptr);
        EXPECT_EQ(pGelesen->m_NiedrigereWandhoehe.m_Value, fall.nNiedriger);
        EXPECT_EQ(pGelesen->m_KuerztSchwelle.m_Value, fall.nKuerzt);
        JederAbschnittScheitert<CMakroStaender>(record);
    }
    // Version 1: the four codes and the longitudinal measure, entered when it is not 0.
    const Bytes version1 = AlteFassung<CMakroStaender, CKennungsObject>(
        1, [](CArchive& ar) { ar << LONG(32) << LONG(2) << LONG(256) << LONG(8) << 0.25; });
    const CRefPointer<CMakroStaender> pV1 = Load<CMakroStaender>(version1);
    ASSERT_NE(pV1, nullptr);
    EXPECT_TRUE(pV1->IsGueltig(FALSE));
    EXPECT_TRUE(pV1->IsGehrung());
    EXPECT_TRUE(pV1->IsGegenwand());
    EXPECT_DOUBLE_EQ(pV1->m_Laengsmass.m_Value, 0.25);
    EXPECT_EQ(pV1->m_Laengsmass.m_Status, CBasisWert::kEntered);
    for (WORD wVersion : {0, 4})
        EXPECT_EQ(
            Ursache<CMakroStaender>(AlteFassung<CMakroStaender, CKennungsObject>(wVersion, [](CArchive&) {})),
            CArchiveException::badSchema);
}

} // namespace
} // namespace eck_pfosten_test

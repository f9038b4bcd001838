// The purlin pattern: the names of its kinds, its frame on a roof plane and along an edge, its plan
// symbol, its contour (the end rules at hips and gables by the six settings, the gable rules at the
// gable walls, the dormer planes that keep their ends, a fixed length, a face over the whole plane,
// single rectangles, and a failing step that leaves the faces of the last one), and the faces it
// leaves out of roof planes and tie-beam layers.
#include "model/positions/Pfette.h"
#include "model/positions/KantenPosition.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/HausMitGaupe.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/tests/TraegerTestHilfen.h"

#include "core/ProgramExceptions.h"
#include "geometry/NumberFunctions.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerKennung.h"
#include "model/carriers/TraegerTeilungen.h"
#include "model/computation/ZangenTeilung.h"
#include "model/openings/Gaupe.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/PfettenDienste.h"
#include "model/settings/DachEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/PurlinIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

namespace pfette_test
{
namespace
{
constexpr double kToleranz = 1e-9;

// A carrier plane rising by the pitch towards +y from the eaves line through the origin along x,
// 20 m square.
CRefPointer<CTraegerFlaeche> Dachflaeche(double dNeigung)
{
    CRefPointer<CTraegerFlaeche> pTF =
        TraegerRechteck(-10.0, 10.0, 0.0, 20.0, CPunkt(0, 0, 0), CPunkt(1, 0, 0),
                        CPunkt(0, std::cos(dNeigung), std::sin(dNeigung)));
    pTF->SetBezugspunkt(CPunkt(0, 0, 0));
    return pTF;
}

void Fest(Double& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kEntered;
}

TEST(Pfette, EachKindIsNamedByItsVariant)
{
    CPfette pfette;
    EXPECT_EQ(pfette.GetBenutzerBezeichnungId(), IDS_PFETTE_WANDPFETTE) << "the default: a wall plate";
    const std::pair<int, int> faelle[] = {{1, IDS_PFETTE_MITTELPFETTE}, {2, IDS_PFETTE_FIRSTPFETTE},
                                          {3, IDS_PFETTE_ANLAUFPFETTE}, {4, IDS_PFETTE_UNTERZUG},
                                          {10, IDS_PFETTE_BENUTZER_6},  {11, IDS_KIND_UNKNOWN},
                                          {-1, IDS_KIND_UNKNOWN}};
    for (const auto& [nVariante, nText] : faelle)
    {
        pfette.m_Variante = Int(nVariante);
        EXPECT_EQ(pfette.GetBenutzerBezeichnungId(), nText) << nVariante;
    }
    EXPECT_EQ(pfette.GetNameID(), static_cast<UINT>(IDS_KIND_PURLIN));
    EXPECT_EQ(pfette.GetTyp(), 12);
}

TEST(Pfette, TiltModeOneTakesThePlanesPitchAndModeZeroLeavesTheAngle)
{
    const CRefPointer<CTraegerFlaeche> pTF = Dachflaeche(kPi / 4);
    for (const int nKippung : {0, 1})
    {
        SCOPED_TRACE(nKippung);
        CRefPointer<CPfette> pPfette(new CPfette);
        CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pPfette, pTF, 1));
        pPfette->SetWinkel3(0.3, TRUE);
        pPfette->m_Kippung = Int(nKippung);
        Fest(pPfette->m_PunktZ, 2.0);
        Fest(pPfette->m_Obholz, 0.05);
        pPosition->SetzeNurFlaeche(1);
        std::array<CPunkt, 4> rahmen;
        ASSERT_TRUE(pPfette->Init_Berechnung(rahmen[0], rahmen[1], rahmen[2], rahmen[3], *pPosition));
        double a1 = 0.0, a2 = 0.0, a3 = 0.0;
        pPfette->GetWinkel(a1, a2, a3);
        EXPECT_NEAR(a3, nKippung ? kPi / 4 : 0.3, kToleranz);
        EXPECT_EQ(pPosition->GetNurFlaeche(), 0) << "the position builds member contours again";
        EXPECT_EQ(pPfette->m_PunktY.m_Status, CBasisWert::kSet) << "the distance across follows";
        // The reference point lies 0.05 below the plane at the height 2.
        EXPECT_NEAR(rahmen[3].z, 2.0, kToleranz);
        EXPECT_NEAR(std::sqrt(0.5) * (rahmen[3].y - rahmen[3].z), 0.05, 1e-6);
    }
}

TEST(Pfette, AnAscendingPurlinAlongAnEdgeAgainstThePlanesDirectionStartsAtItsOtherEnd)
{
    const CRefPointer<CTraegerFlaeche> pTF = Dachflaeche(kPi / 6);
    const std::vector<CTraegerKante*> kanten = pTF->GetTraegerKanten();
    ASSERT_EQ(kanten.size(), 4u);
    // The eaves edge runs along the plane's direction, the top edge against it.
    struct Fall
    {
        const char* pszKante;
        const CTraegerKante* pKante;
        CPunkt anfang;
    };
    const Fall faelle[] = {{"eaves", kanten[0], *kanten[0]->GetAnfangsPunkt()},
                           {"top", kanten[2], *kanten[2]->GetEndPunkt()}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszKante);
        CRefPointer<CPfette> pPfette(new CPfette(CPfette::kLageKante));
        CRefPointer<CKantenPosition> pPosition(
            new CKantenPosition(pPfette, const_cast<CTraegerKante*>(fall.pKante), FALSE, pTF));
        std::array<CPunkt, 4> rahmen;
        ASSERT_TRUE(pPfette->Init_Berechnung(rahmen[0], rahmen[1], rahmen[2], rahmen[3], *pPosition));
        EXPECT_TRUE(rahmen[3] == fall.anfang) << rahmen[3].x << " " << rahmen[3].y << " " << rahmen[3].z;
        EXPECT_NEAR(rahmen[0].x, 1.0, kToleranz) << "along the plane's direction";
    }
}

// The symbol's position makes its member in a store.
TEST(Pfette, TheDialogValuesStartWithTheCrossSectionRecordAndNeedIt)
{
    CPfette pfette(CBreite(2, 0.12), CStaerke(2, 0.16), FALSE);
    pfette.CreateValueMap();
    const CValueMap* pWerte = pfette.GetValueMap();
    ASSERT_NE(pWerte, nullptr);
    std::vector<int> ids;
    for (int i = 0; i < pWerte->GetCount(); ++i)
        ids.push_back(pWerte->GetIdAt(i));
    const std::vector<int> erwartet = {
        IDS_QUERSCHNITT_DATENSATZ,  IDS_WERT_PFETTENBREITE,  IDS_WERT_PFETTENSTAERKE, IDS_PFETTE_KIPPUNG,
        IDS_PFETTE_EINZELRECHTECKE, IDS_OBHOLZ_RECHTWINKLIG, IDS_PFETTE_ABSTAND,      IDS_PFETTE_HOEHE,
        IDS_PFETTE_ANFANG,          IDS_PFETTE_LAENGE,       IDS_PFETTE_KIPPWINKEL,   IDS_PFETTE_ART,
        IDS_PFETTE_ZUSATZMASS};
    EXPECT_EQ(ids, erwartet);
    EXPECT_EQ(pWerte->GetId(&pfette.GetQuerschnitt().Querschnitt->m_BEZ), IDS_QUERSCHNITT_DATENSATZ);
    EXPECT_EQ(pWerte->GetId(&pfette.m_Obholz), IDS_OBHOLZ_RECHTWINKLIG) << "not the surface member's 40413";

    CPfette ohneDatensatz(CBreite(2, 0.12), CStaerke(2, 0.16), FALSE);
    ohneDatensatz.GetQuerschnitt().Querschnitt = nullptr;
    CString text;
    try
    {
        ohneDatensatz.CreateValueMap();
    }
    catch (CNullPointerException* e)
    {
        text = e->m_strText;
        e->Delete();
    }
    EXPECT_EQ(text, CString(CNullPointerException::kNullRefPointer));
}

class PfettenSymbol : public ProjektSpeicherTest
{
};

TEST_F(PfettenSymbol, APositionWithoutMembersShowsTheSquareOfTheWidth)
{
    const CRefPointer<CTraegerFlaeche> pTF = Dachflaeche(0.0);
    CRefPointer<CPfette> pPfette(new CPfette);
    CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pPfette, pTF, 1));
    pPosition->SetRahmen({CPunkt(1, 0, 0, FALSE, FALSE), CPunkt(0, 1, 0, FALSE, FALSE),
                          CPunkt(0, 0, 1, FALSE, FALSE), CPunkt(2, 3, 4)});
    for (const double dBreite : {0.0, 0.16})
    {
        SCOPED_TRACE(dBreite);
        pPfette->SetBreite(dBreite);
        CRefPointer<CGOFlaeche> pSymbol;
        int nFlag = 0;
        pPfette->ErzeugeFlaeche(pSymbol, nFlag, *pPosition);
        ASSERT_NE(pSymbol, nullptr);
        EXPECT_EQ(nFlag, 1);
        EXPECT_EQ(pSymbol->GetStift(), 2);
        EXPECT_EQ(pSymbol->GetLayer(), 1);
        const double a = dBreite > 0.0 ? dBreite / 2 : 0.1;
        std::vector<CPunkt> ecken;
        FuerJedeEcke(*pSymbol->GetFlaeche(), [&](const CPunkt& p) { ecken.push_back(p); });
        const std::vector<CPunkt> erwartet = {CPunkt(2 - a, 3 - a, 4), CPunkt(2 + a, 3 - a, 4),
                                              CPunkt(2 + a, 3 + a, 4), CPunkt(2 - a, 3 + a, 4)};
        ASSERT_EQ(ecken.size(), 4u);
        for (const CPunkt& p : erwartet)
            EXPECT_TRUE(std::any_of(ecken.begin(), ecken.end(), [&](const CPunkt& q) { return q == p; }))
                << p.x << " " << p.y;
    }
    pPosition->SetHolzAnzahl(1);
    CRefPointer<CGOFlaeche> pSymbol;
    int nFlag = 1;
    pPfette->ErzeugeFlaeche(pSymbol, nFlag, *pPosition);
    EXPECT_EQ(pSymbol, nullptr) << "a position with members";
    EXPECT_EQ(nFlag, 0);
}

// The steps that went wrong, as the computation notes them.
struct FFehler : CGesamtBerechnungsDienste
{
    void VermerkeFehler(LPCTSTR pszWas) const override { m_vermerkt.emplace_back(pszWas); }
    mutable std::vector<std::string> m_vermerkt;
};

// A current storey that cannot be asked for: the gable wall's search fails.
struct FKeinGeschoss : CTraegerFlaechenDienste
{
    CGeschoss* GetAktuellesGeschoss() const override
    {
        AfxThrowArchiveException(CArchiveException::genericException);
    }
};

// The six purlin settings of the installed settings: hip distance and moving, the gable rule and
// distance; valleys left alone.
void Regeln(double dGrat, int nGrat, int nGiebelRegel, double dGiebel = 0.0)
{
    CDachEinstellungen& regeln = *GetEinstellungen<CDachEinstellungen>();
    regeln.m_PfettenAnGraten = dGrat;
    regeln.m_PfettenAnGrateVerlaengern = nGrat;
    regeln.m_PfettenAnKehlen = 0.0;
    regeln.m_PfettenAnKehlenVerlaengern = 0;
    regeln.m_PfettenAnGiebeln = dGiebel;
    regeln.m_PfettenAnGiebelSchalter = nGiebelRegel;
}

// A contour face across the axis from x0 to x1, its end at x1 a hip and its start at x0 of the
// kind given.
CRefPointer<CTraegerFlaeche> Flaeche(double x0, double x1, int nAnfangsArt = CTraegerKante::kUnbestimmt)
{
    CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(x0, x1, 0.0, 0.12);
    for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
    {
        const double x = pKante->GetAnfangsPunkt()->x;
        if (std::fabs(x - pKante->GetEndPunkt()->x) > kToleranz)
            continue;
        pKante->SetArt(std::fabs(x - x1) < kToleranz ? CTraegerKante::kFirstSteigend : nAnfangsArt);
    }
    return pFlaeche;
}

// The faces' extents along x, each face its own.
std::vector<std::pair<double, double>> Ausdehnungen(const CTraegerArray& flaechen)
{
    std::vector<std::pair<double, double>> ergebnis;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        double dMin = DBL_MAX, dMax = -DBL_MAX;
        FuerJedeEcke(*flaechen.GetAt(i),
                     [&](const CPunkt& p)
                     {
                         dMin = std::min(dMin, p.x);
                         dMax = std::max(dMax, p.x);
                     });
        ergebnis.emplace_back(dMin, dMax);
    }
    return ergebnis;
}

// A purlin 0.12 wide on a level plane at the height 0 from -10 to 10 along x, its frame along x at
// the origin, and the six purlin settings.
class PfettenKontur : public testing::Test
{
protected:
    PfettenKontur()
    {
        m_pPfette->SetQuerschnitt(0.12, 0.16);
        m_pPosition->SetRahmen({CPunkt(1, 0, 0, FALSE, FALSE), CPunkt(0, 1, 0, FALSE, FALSE),
                                CPunkt(0, 0, 1, FALSE, FALSE), CPunkt(0, 0, 0)});
    }
    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen.m_Settings};
    CRefPointer<CTraegerFlaeche> m_pTF = TraegerRechteck(-10.0, 10.0, -5.0, 5.0);
    CRefPointer<CPfette> m_pPfette{new CPfette};
    CRefPointer<CFlaechenPosition> m_pPosition{new CFlaechenPosition(m_pPfette, m_pTF, 1)};
};

TEST_F(PfettenKontur, TheHipSettingMovesTheEndAtAHipUnlessTheLengthIsFixed)
{
    struct Fall
    {
        const char* pszFall;
        double dGrat;
        int nGrat;
        int nGiebelRegel;
        bool bLaengeFest;
        BOOL bAngepasst;
        double dEnde;
    };
    const Fall faelle[] = {
        {"all settings 0: nothing moves", 0.0, 0, 0, false, TRUE, 6.0},
        {"gable rule 3, hip and valley off: nothing at all", 0.3, 0, 3, false, FALSE, 6.0},
        {"hip moving on, 0.3", 0.3, 1, 3, false, TRUE, 6.3},
        {"hip moving on, -0.3", -0.3, 1, 3, false, TRUE, 5.7},
        {"a fixed length keeps its end", 0.3, 1, 3, true, TRUE, 6.0},
    };
    // The cut that makes a contour face may run its outline either way round.
    for (const bool bUmgedreht : {false, true})
    {
        for (const Fall& fall : faelle)
        {
            SCOPED_TRACE(fall.pszFall);
            SCOPED_TRACE(bUmgedreht ? "clockwise" : "anticlockwise");
            Regeln(fall.dGrat, fall.nGrat, fall.nGiebelRegel);
            m_pPfette->m_Laenge = Double(5.0);
            if (fall.bLaengeFest)
                m_pPfette->m_Laenge.m_Status = CBasisWert::kEntered;
            CTraegerArray flaechen;
            flaechen.Add(Flaeche(1.0, 6.0));
            if (bUmgedreht)
            {
                ASSERT_TRUE(flaechen.GetAt(flaechen.m_nBase)->Umdrehen());
            }
            const CPunkt o(0, 0, 0);
            EXPECT_EQ(m_pPfette->PasseEndenAn(flaechen, o, CPunkt(1, 0, 0, FALSE, FALSE),
                                              CPunkt(0, 1, 0, FALSE, FALSE), CPunkt(0, 0, 1, FALSE, FALSE)),
                      fall.bAngepasst);
            const auto ausdehnungen = Ausdehnungen(flaechen);
            ASSERT_EQ(ausdehnungen.size(), 1u);
            EXPECT_NEAR(ausdehnungen[0].first, 1.0, kToleranz) << "the start is no hip";
            EXPECT_NEAR(ausdehnungen[0].second, fall.dEnde, kToleranz);
        }
    }
}

TEST_F(PfettenKontur, TheFoundStartAndLengthAreReportedAndAFixedLengthCutsThePurlin)
{
    Regeln(0.3, 1, 3);
    CTraegerArray flaechen;
    flaechen.Add(Flaeche(1.0, 6.0));
    m_pPfette->ModifyKontur(flaechen, *m_pPosition);
    EXPECT_NEAR(m_pPfette->m_Anfang, 1.0, kToleranz);
    EXPECT_NEAR(m_pPfette->m_Laenge, 5.3, kToleranz) << "0.3 longer at the hip";
    EXPECT_EQ(m_pPfette->m_Anfang.m_Status, CBasisWert::kSet);
    EXPECT_EQ(m_pPfette->m_Laenge.m_Status, CBasisWert::kSet);

    Fest(m_pPfette->m_Laenge, 4.0);
    m_pPfette->m_Anfang = Double(0.0);
    flaechen.RemoveAll();
    flaechen.Add(Flaeche(1.0, 6.0));
    m_pPfette->ModifyKontur(flaechen, *m_pPosition);
    const auto ausdehnungen = Ausdehnungen(flaechen);
    ASSERT_EQ(ausdehnungen.size(), 1u);
    EXPECT_NEAR(ausdehnungen[0].second, 4.0, 1e-6)
        << "cut at the fixed length from the plane's reference point";
    EXPECT_NEAR(m_pPfette->m_Anfang, 1.0, 1e-6);
    EXPECT_DOUBLE_EQ(m_pPfette->m_Laenge, 4.0) << "the fixed length stays";
}

TEST_F(PfettenKontur, WithoutAFaceThePurlinRunsOverTheWholePlane)
{
    Regeln(0.0, 0, 3);
    CTraegerArray flaechen;
    m_pPfette->ModifyKontur(flaechen, *m_pPosition);
    const auto ausdehnungen = Ausdehnungen(flaechen);
    ASSERT_EQ(ausdehnungen.size(), 1u);
    EXPECT_NEAR(ausdehnungen[0].first, -10.0, kToleranz);
    EXPECT_NEAR(ausdehnungen[0].second, 10.0, kToleranz);
    EXPECT_NEAR(m_pPfette->m_Laenge, 20.0, kToleranz);

    m_pPfette->SetQuerschnitt(0.0, 0.16);
    flaechen.RemoveAll();
    m_pPfette->ModifyKontur(flaechen, *m_pPosition);
    EXPECT_EQ(flaechen.GetSize(), 0) << "not for a cross-section without width";
}

TEST_F(PfettenKontur, SingleRectanglesKeepTwoFacesApartAndOneRectangleJoinsThem)
{
    Regeln(0.0, 0, 3);
    for (const int nEinzeln : {1, 0})
    {
        SCOPED_TRACE(nEinzeln);
        m_pPfette->m_EinzelRechtecke = Int(nEinzeln);
        CTraegerArray flaechen;
        flaechen.Add(Flaeche(1.0, 3.0));
        flaechen.Add(Flaeche(5.0, 8.0));
        m_pPfette->ModifyKontur(flaechen, *m_pPosition);
        EXPECT_EQ(flaechen.GetSize(), nEinzeln ? 2 : 1);
        EXPECT_NEAR(m_pPfette->m_Laenge, 7.0, kToleranz);
    }
}

TEST_F(PfettenKontur, AFailingStepLeavesTheFacesOfTheLastOneAndIsNotedWithTheComputation)
{
    // The hip end moves first; the gable at the start then asks for the current storey, which fails.
    Regeln(0.3, 1, 1);
    FFehler fehler;
    CScopedInstall<CGesamtBerechnungsDienste> fehlerInstalliert(&fehler);
    FKeinGeschoss keinGeschoss;
    CScopedInstall<CTraegerFlaechenDienste> geschossInstalliert(&keinGeschoss);
    m_pPfette->m_Laenge = Double(9.0);
    CTraegerArray flaechen;
    flaechen.Add(Flaeche(1.0, 6.0, CTraegerKante::kOrtgang));
    m_pPfette->ModifyKontur(flaechen, *m_pPosition);
    const auto ausdehnungen = Ausdehnungen(flaechen);
    ASSERT_EQ(ausdehnungen.size(), 1u);
    EXPECT_NEAR(ausdehnungen[0].second, 6.0, kToleranz) << "no half-moved ends";
    EXPECT_DOUBLE_EQ(m_pPfette->m_Laenge, 9.0) << "nothing reported from a run that failed";
    EXPECT_EQ(fehler.m_vermerkt,
              std::vector<std::string>{
                  "void CPfette::ModifyKontur(CTraegerArray& KonturFlaechen, CBasePosition& Pos)"});
}

// The current storey, which holds a square house of 5 m sides from the origin along +x.
struct FGeschoss : CTraegerFlaechenDienste
{
    explicit FGeschoss(CGeschoss* pGeschoss) : m_pGeschoss(pGeschoss) {}
    CGeschoss* GetAktuellesGeschoss() const override { return m_pGeschoss; }
    CGeschoss* m_pGeschoss;
};

// The purlin's contour across the house from gable to gable: a face from -1 to 6 along x whose ends
// are gable edges beyond the walls, the gable distance 0.1 and the walls 0.3 thick.
class PfettenAnGiebeln : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        for (int n = 1; n <= 4; ++n)
            m_Haus[n].SetWandstaerke(0.3);
    }
    void TearDown() override
    {
        m_Haus.Leeren();
        ProjektSpeicherTest::TearDown();
    }
    // The contour's extent along x after the end rules with the gable rule given.
    std::pair<double, double> Enden(int nGiebelRegel)
    {
        Regeln(0.0, 0, nGiebelRegel, 0.1);
        CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(-1.0, 6.0, 1.0, 1.12);
        for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
            if (std::fabs(pKante->GetAnfangsPunkt()->x - pKante->GetEndPunkt()->x) < kToleranz)
                pKante->SetArt(CTraegerKante::kOrtgang);
        CTraegerArray flaechen;
        flaechen.Add(pFlaeche);
        const CPunkt o(0, 1, 0);
        m_pPfette->PasseEndenAn(flaechen, o, CPunkt(1, 0, 0, FALSE, FALSE), CPunkt(0, 1, 0, FALSE, FALSE),
                                CPunkt(0, 0, 1, FALSE, FALSE));
        const auto ausdehnungen = Ausdehnungen(flaechen);
        return ausdehnungen.size() == 1 ? ausdehnungen[0] : std::pair{DBL_MAX, DBL_MAX};
    }

    Quadrat m_Haus;
    FGeschoss m_Geschoss{m_Haus.pGeschoss};
    CScopedInstall<CTraegerFlaechenDienste> m_GeschossInstalliert{&m_Geschoss};
    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen.m_Settings};
    CRefPointer<CPfette> m_pPfette{new CPfette};
};

TEST_F(PfettenAnGiebeln, TheGableRulesEndThePurlinByTheGableWalls)
{
    // The walls' outer faces stand at x = 0 and 5, their inner faces at 0.3 and 4.7.
    struct Fall
    {
        const char* pszFall;
        int nRegel;
        double dAnfang, dEnde;
    };
    const Fall faelle[] = {
        {"0: each end moved by the distance", 0, -1.1, 6.1},
        {"1: the outer face and the distance", 1, -0.1, 5.1},
        {"2: the inner face and the distance", 2, 0.2, 4.8},
        {"3: left alone", 3, -1.0, 6.0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const auto [dAnfang, dEnde] = Enden(fall.nRegel);
        EXPECT_NEAR(dAnfang, fall.dAnfang, 1e-9);
        EXPECT_NEAR(dEnde, fall.dEnde, 1e-9);
    }
}

// A house with a dormer: on which planes the purlins follow the end rules.
class PfettenAufGauben : public HausMitGaupe
{
};

TEST_F(PfettenAufGauben, OnlyTheCheeksOfDormersOfSomeKindsLetThePurlinsEndsFollowTheRules)
{
    const CPfette pfette;
    const auto erlaubt = [&](Quadrat::Seite& seite)
    {
        const CRefPointer<CTraegerFlaeche> pTF = TraegerRechteck(0.0, 4.0);
        pTF->SetKennung(new CTraegerKennung(nullptr, &seite));
        return pfette.EndenAnpassungErlaubt(pTF) != FALSE;
    };
    EXPECT_TRUE(erlaubt(haus[1])) << "a plane of the house";
    for (int nArt = CGaupe::kSchlepp; nArt <= CGaupe::kOchsenauge; ++nArt)
    {
        Dachgaupe().m_Art = Int(nArt);
        const bool bArtErlaubt =
            nArt != CGaupe::kSchlepp && nArt != CGaupe::kTrapez && nArt != CGaupe::kFledermaus;
        for (int nSeite = 1; nSeite <= 4; ++nSeite)
            EXPECT_EQ(erlaubt(gaupe[nSeite]), bArtErlaubt && (nSeite == 2 || nSeite == 4))
                << "kind " << nArt << ", side " << nSeite;
    }
}

// A square house of constructed sides, side 1 along +x from the origin.
class PfettenAnlaufStreifen : public ProjektSpeicherTest
{
protected:
    void TearDown() override
    {
        m_Haus.Leeren();
        ProjektSpeicherTest::TearDown();
    }
    Quadrat m_Haus;
};

TEST_F(PfettenAnlaufStreifen, AnAbutmentPurlinLeavesTheStripFromBelowItsPlaneUpToItsUpperFace)
{
    // Side 1's roof plane rises at 30 degrees into the house from its eaves on the x axis; its
    // definition's purlin abuts, 0.12 wide and 0.5 into the house.
    const double dNeigung = kPi / 6;
    Quadrat::Seite& seite = m_Haus[1];
    seite.m_Dachart = Int(CKonstruktionsDachflaechenDialogTyp::kSparrenDachOhneUeberstand);
    const CRefPointer<CTraegerFlaeche> pTF = Dachflaeche(dNeigung);
    pTF->SetArt(0, CTraegerFlaeche::kArtDach);
    pTF->SetKennung(new CTraegerKennung(nullptr, &seite));
    seite.BindeAnTraegerFlaeche(*pTF);
    CFlaechenPosition* pPosition = seite.GetPfettenPosition();
    ASSERT_NE(pPosition, nullptr);
    auto* pPfette = dynamic_cast<CPfette*>(pPosition->GetMuster());
    ASSERT_NE(pPfette, nullptr);
    pPfette->m_Variante = Int(CPfette::kVarianteAnlauf);
    pPfette->SetQuerschnitt(0.12, 0.16);
    pPfette->m_PunktY = Double(0.5);

    CTraegerArray fehlFlaechen;
    pPfette->FehlFlaechen(fehlFlaechen, nullptr, *pTF, *pPosition);
    ASSERT_EQ(fehlFlaechen.GetSize(), 1);
    const CTraegerFlaeche& streifen = *fehlFlaechen.GetAt(fehlFlaechen.m_nBase);
    // Up the slope from the eaves, the plan's points dropped onto the plane: from 1 m in plan below
    // the plane's lowest line to the purlin's upper face, its width up the slope from where it
    // stands 0.5 in plan; along the side from its start to its end.
    const CPunkt s(0, std::cos(dNeigung), std::sin(dNeigung), FALSE, FALSE);
    const double dOben = 0.5 / std::cos(dNeigung) + 0.12;
    const double dUnten = -1.0 / std::cos(dNeigung);
    const double xA = seite.GetBezugsA().x, xB = seite.GetBezugsB().x;
    const std::vector<CTraegerKante*> kanten = streifen.GetTraegerKanten();
    ASSERT_EQ(kanten.size(), 4u);
    std::vector<const CKopfMuster*> sonst;
    for (const CTraegerKante* pKante : kanten)
    {
        const CPunkt& p = *pKante->GetAnfangsPunkt();
        const CPunkt& q = *pKante->GetEndPunkt();
        EXPECT_NEAR(pTF->GetNormale()->Skalarprodukt(p), 0.0, 1e-9) << "in the plane";
        EXPECT_TRUE(std::fabs(p.Skalarprodukt(s) - dOben) < 1e-9 ||
                    std::fabs(p.Skalarprodukt(s) - dUnten) < 1e-9)
            << p.x << " " << p.y << " " << p.z;
        EXPECT_TRUE(std::fabs(p.x - xA) < 1e-9 || std::fabs(p.x - xB) < 1e-9) << p.x;
        EXPECT_EQ(pKante->GetArt(), CTraegerKante::kKontur);
        ASSERT_NE(pKante->GetKopfMuster(), nullptr);
        const bool bAnPfette =
            std::fabs(p.Skalarprodukt(s) - dOben) < 1e-9 && std::fabs(q.Skalarprodukt(s) - dOben) < 1e-9;
        if (bAnPfette)
            EXPECT_EQ(pKante->GetKopfMuster()->GetElement(0).GetArt(), CAbschnittMuster::kRechtwinklig)
                << "square at the purlin";
        else
            sonst.push_back(pKante->GetKopfMuster());
    }
    ASSERT_EQ(sonst.size(), 3u);
    EXPECT_EQ(sonst[0]->GetElement(0).GetArt(), CAbschnittMuster::kLotrecht) << "plumb at the others";
    EXPECT_TRUE(sonst[1] == sonst[0] && sonst[2] == sonst[0]) << "one head shared";
}

// The tie-beam layer's division: it cuts its ties at the purlins (its value 40289) or not, and its
// ties are 0.2 thick.
struct FZangenTeilungen : CTraegerTeilungen
{
    CZangenTeilung* GetZangenTeilung(const CTraegerFlaeche&) const override { return &m_Teilung; }
    mutable CZangenTeilung m_Teilung;
};
struct FZangenPfetten : CPfettenDienste
{
    BOOL SchneidetAnPfetten(const CZangenTeilung&) const override { return m_bSchneidet; }
    double GetMusterStaerke(const CZangenTeilung&) const override { return 0.2; }
    BOOL m_bSchneidet = TRUE;
};

// A purlin 0.12 wide along x whose member runs from x = 0 to 4 and y = 1 to 1.12 between the
// heights given, its frame along the world axes.
class PfettenFehlFlaechen : public testing::Test
{
protected:
    PfettenFehlFlaechen() { m_pPfette->SetQuerschnitt(0.12, 0.16); }
    // The missing faces in the plane, the pattern's own or with bBasis those of the base.
    void Fehlend(CTraegerArray& fehlFlaechen, CTraegerFlaeche& tf, double zUnten, double zOben,
                 bool bBasis = false)
    {
        CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(m_pPfette, &tf, 1));
        pPosition->SetRahmen({CPunkt(1, 0, 0, FALSE, FALSE), CPunkt(0, 1, 0, FALSE, FALSE),
                              CPunkt(0, 0, 1, FALSE, FALSE), CPunkt(0, 1, zOben)});
        m_positionen.push_back(pPosition);
        const CRefPointer<CHolz> pHolz =
            HolzMit(pPosition, HolzKisten({{CPunkt(0, 1, zUnten), CPunkt(4, 1.12, zOben)}}));
        if (bBasis)
            m_pPfette->COrthogonalHolz::FehlFlaechen(fehlFlaechen, pHolz, tf, *pPosition);
        else
            m_pPfette->FehlFlaechen(fehlFlaechen, pHolz, tf, *pPosition);
    }
    static double Inhalt(const CTraegerArray& flaechen)
    {
        double d = 0.0;
        for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
            d += flaechen.GetAt(i)->GetInhalt();
        return d;
    }

    CRefPointer<CPfette> m_pPfette{new CPfette};
    std::vector<CRefPointer<CFlaechenPosition>> m_positionen;
};

TEST_F(PfettenFehlFlaechen, OnARoofPlaneAMiddlePurlinLeavesItsBodysFacesAndAnAbutmentOneNoneWithoutItsSide)
{
    // The member's top face lies in the roof plane.
    const CRefPointer<CTraegerFlaeche> pTF = TraegerRechteck(-2.0, 6.0, 0.0, 5.0);
    pTF->SetArt(0, CTraegerFlaeche::kArtDach);
    m_pPfette->m_Variante = Int(1);
    CTraegerArray mittel, basis;
    Fehlend(mittel, *pTF, -0.16, 0.0);
    Fehlend(basis, *pTF, -0.16, 0.0, true);
    EXPECT_EQ(mittel.GetSize(), 1);
    EXPECT_EQ(mittel.GetSize(), basis.GetSize());
    EXPECT_NEAR(Inhalt(mittel), Inhalt(basis), 1e-12);
    EXPECT_NEAR(Inhalt(mittel), 4 * 0.12, 1e-9) << "the face the member shares with the plane";

    // An abutment purlin leaves the strip along the house side of the definition that names it:
    // none on a following or sprocket plane, none on a plane without identity.
    m_pPfette->m_Variante = Int(CPfette::kVarianteAnlauf);
    for (const int nArt :
         {CTraegerFlaeche::kArtDach, CTraegerFlaeche::kArtFolgeflaeche, CTraegerFlaeche::kArtAufschiebling})
    {
        pTF->SetArt(0, nArt);
        CTraegerArray anlauf;
        Fehlend(anlauf, *pTF, -0.16, 0.0);
        EXPECT_EQ(anlauf.GetSize(), 0) << nArt;
    }
}

TEST_F(PfettenFehlFlaechen, InATieBeamLayerAnUntiltedCrossingPurlinLeavesTheLayerBesideIt)
{
    // The layer reaches from its reference height 3 down by the ties' 0.2, across y from 0 to 5.
    const CRefPointer<CTraegerFlaeche> pTF = TraegerRechteck(-2.0, 6.0, 0.0, 5.0, CPunkt(0, 0, 3));
    pTF->SetArt(0, CTraegerFlaeche::kArtZangen);
    pTF->SetBezugspunkt(CPunkt(-2, 0, 3));
    FZangenTeilungen teilungen;
    const CScopedInstall<CTraegerTeilungen> teilungenInstalliert(&teilungen);
    FZangenPfetten pfetten;
    const CScopedInstall<CPfettenDienste> pfettenInstalliert(&pfetten);
    struct Fall
    {
        const char* pszFall;
        double zUnten;
        double dKippung;
        BOOL bSchneidet;
        int nFlaechen;
    };
    const Fall faelle[] = {
        {"untilted, crossing the layer's heights", 2.9, 0.0, TRUE, 1},
        {"tilted", 2.9, 0.3, TRUE, 0},
        {"only touching the layer from above", 3.0, 0.0, TRUE, 0},
        {"the division keeps its ties whole", 2.9, 0.0, FALSE, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        m_pPfette->SetWinkel3(fall.dKippung, TRUE);
        pfetten.m_bSchneidet = fall.bSchneidet;
        CTraegerArray fehlFlaechen;
        Fehlend(fehlFlaechen, *pTF, fall.zUnten, fall.zUnten + 0.16);
        ASSERT_EQ(fehlFlaechen.GetSize(), fall.nFlaechen);
        if (fall.nFlaechen == 0)
            continue;
        // From the member's side at y = 1.12 to the layer's edge at y = 5, as long as the member.
        double xMin = DBL_MAX, xMax = -DBL_MAX, yMin = DBL_MAX, yMax = -DBL_MAX;
        FuerJedeEcke(*fehlFlaechen.GetAt(fehlFlaechen.m_nBase),
                     [&](const CPunkt& p)
                     {
                         xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
                         yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
                         EXPECT_NEAR(p.z, 3.0, 1e-9) << "in the layer";
                     });
        EXPECT_NEAR(xMin, 0.0, 1e-9);
        EXPECT_NEAR(xMax, 4.0, 1e-9);
        EXPECT_NEAR(yMin, 1.12, 1e-9);
        EXPECT_NEAR(yMax, 5.0, 1e-9);
    }
}
} // namespace
} // namespace pfette_test

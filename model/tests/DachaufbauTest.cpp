// The roof build-up input on the 10 x 8 hipped roof: which layered roof bodies a build-up makes and
// at which levels, the top layer that closes it and stays out of what lists show, removing the
// build-up of some planes, and the dialog that asks for it.
#include "model/rooflayers/Dachaufbau.h"
#include "model/tests/DachaufbauTestKatalog.h"
#include "model/tests/RechteckhausTest.h"

#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/rooflayers/SchichtEditAuswahl.h"
#include "model/rooflayers/SchichtEditBase.h"
#include "values/target/DialogUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace dachaufbau_test
{
namespace
{
// Length of each non-zero component of a unit normal on a plane pitched 45 degrees: 0.5 + 0.5 = 1
// under the root, so (0, -kS, kS) has length 1 and can be compared with a plane's normal directly.
const double kS = std::sqrt(0.5);

// Adds nothing to the base class; the tests need a sheet just for its list of observed roofs,
// which they read through GetDaecher.
struct FBlatt : CSchichtEditBase
{
};

// The active layer edit sheet, and the generated dialog's target as the dialog framework gets it.
class FUmgebung : public CSchichtEditAuswahl, public CDialogUmgebung
{
public:
    // The sheet is held by plain pointer and not owned, so it has to outlive this object. The
    // tests pass the fixture's m_Blatt, which outlives their locals.
    explicit FUmgebung(CSchichtEditBase* pBlatt) : m_pBlatt(pBlatt) {}
    CSchichtEditBase* GetAktivesBlatt() const override { return m_pBlatt; }
    // Opens no window. It keeps the callback so that a test can fill in the dialog's values and
    // call EndData itself. A callback of another class leaves m_pDialog null, which a test would
    // see as no dialog.
    CGenericDialogLink* CreateGenericDialog(CDialogMapper5&, BOOL, UINT, void*,
                                            CEditCallback* pCallback) override
    {
        m_pDialog = dynamic_cast<CDialog_Dachschichten*>(pCallback);
        return nullptr;
    }
    // Messages are collected instead of shown, so a test can check both their number and their
    // text.
    void ReportFault(LPCTSTR lpszText) override { m_Meldungen.emplace_back(lpszText); }

    CSchichtEditBase* m_pBlatt;
    CDialog_Dachschichten* m_pDialog = nullptr;
    std::vector<std::string> m_Meldungen;
};

class Dachaufbau : public RechteckhausTest
{
protected:
    // The order matters: the carrier body is made from the house, and Flaeche reads m_pTraeger, so
    // no helper may be called before Traeger has run.
    void SetUp() override
    {
        RechteckhausTest::SetUp();
        Rechteckhaus();
        Traeger();
    }
    // The layered roofs hang in a chain outside the fixture and would be carried into the next
    // test if they were not removed here. This runs before the members are destroyed, so the
    // observing sheet still exists while the roofs go.
    void TearDown() override
    {
        EntferneSchichtDaecher();
        RechteckhausTest::TearDown();
    }
    // The roof plane facing the normal's way: south, east, north, west.
    CTraegerFlaeche* Flaeche(int nSeite) const
    {
        const CPunkt normalen[] = {{0, -kS, kS}, {kS, 0, kS}, {0, kS, kS}, {-kS, 0, kS}};
        // The planes are numbered from 1. They are found by their normal and not by number, so the
        // tests do not depend on the order in which the carrier body lists them.
        for (int i = 1; i <= m_pTraeger->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = m_pTraeger->GetFlaeche(i);
                pFlaeche->GetNormale()->Abstand(normalen[nSeite]) < 1e-9)
                return pFlaeche;
        ADD_FAILURE() << nSeite;
        return nullptr;
    }
    // Null for a plane that was never given a build-up. After a removal the object is still there
    // with a count of zero, so the tests tell "never set" from "removed".
    CDachschichten* Aufbau(int nSeite) const
    {
        return Flaeche(nSeite)->GetDachflaechenDialogTyp()->GetDachschichten();
    }
    // An empty list gives an empty array, not null. The difference counts, because null stands for
    // all planes in Setze and in the dialog.
    CRefPointer<CTraegerArray> Liste(std::initializer_list<int> seiten) const
    {
        CRefPointer<CTraegerArray> pListe(new CTraegerArray);
        pListe->m_nBase = 0;
        for (const int n : seiten)
            pListe->Add(Flaeche(n));
        return pListe;
    }
    // A null pFlaechen sets the build-up on all planes, an empty name removes it. The result tells
    // whether the sheet observes layered roofs anew, so it is FALSE after a removal.
    BOOL Setze(const char* pszName, CTraegerArray* pFlaechen)
    {
        return SetzeDachaufbau(&m_Blatt, pszName, pFlaechen, &m_Vorlage);
    }
    CSchichtDach* Pfannen() const { return GetPfannenSchicht(FALSE, nullptr); }
    bool Beobachtet(const CSchichtDach* pDach) const
    {
        // Pointers are compared and pDach is not dereferenced.
        const auto& daecher = m_Blatt.GetDaecher();
        return std::find(daecher.begin(), daecher.end(), pDach) != daecher.end();
    }

    // Declared before m_KatalogInstalliert, which takes its address; members are destroyed in
    // reverse order, so the installation ends while the catalogue still exists.
    DachaufbauTestKatalog m_Katalog;
    CScopedInstall<CDachaufbauKatalog> m_KatalogInstalliert{&m_Katalog};
    FBlatt m_Blatt;
    // Square to the planes.
    const CLevelData m_Vorlage{CAbschnitt(2), 0.0};
};
} // namespace

TEST_F(Dachaufbau, ABattenLayerAtLevelZeroMakesNoTileLayerAndOneAtEightCentimetresDoes)
{
    // The battens of "Lattung" are its lowest layer and start at 0, so they make no tile layer.
    // The covering at 0.03 and the top layer at 0.03 + 0.02 = 0.05 still get bodies, hence TRUE.
    EXPECT_TRUE(Setze("Lattung", nullptr)) << "the covering and the top layer lie above the planes";
    EXPECT_EQ(Pfannen(), nullptr);
    EXPECT_TRUE(Setze("Schalung", nullptr));
    CSchichtDach* pPfannen = Pfannen();
    ASSERT_NE(pPfannen, nullptr);
    const CLevelData* pStandard = pPfannen->GetEbenen().GetStandard();
    ASSERT_NE(pStandard, nullptr);
    EXPECT_NEAR(pStandard->GetLevel(), 0.08, 1e-12);
    EXPECT_EQ(pStandard->GetArtWort(), CAbschnitt(2).GetArtWort()) << "the template's cut";
    // Setting all planes writes the default record alone; records of single planes appear when a
    // list is given.
    EXPECT_EQ(pPfannen->GetEbenen().GetAnzahlEintraege(), 0);
    // The boarding lies on the planes: no body of its own; every layer above it has its body at
    // the thickness below it, observed by the sheet.
    const CDachaufbauschichten* pSet = Aufbau(0)->GetAufbau(1);
    ASSERT_NE(pSet, nullptr);
    EXPECT_EQ(GetSchichtDach(FALSE, pSet->GetAt(0)), nullptr);
    // Each level is the sum of the thicknesses below: boarding 0.08, then battens 0.03 give 0.11,
    // then the covering 0.05 gives 0.16 for the top layer. Entry 0 belongs to the boarding, which
    // has no body and is left out of the loop.
    const double stufen[] = {0.0, 0.08, 0.11, 0.16};
    for (int n = 1; n <= 3; ++n)
    {
        CSchicht* pSchicht = pSet->GetAt(n);
        // The body of the batten layer is the tile layer itself, so layer 1 is checked against
        // pPfannen.
        CSchichtDach* pDach = n == 1 ? pPfannen : GetSchichtDach(FALSE, pSchicht);
        ASSERT_NE(pDach, nullptr) << n;
        EXPECT_EQ(pDach->GetSchicht(), pSchicht) << n;
        EXPECT_NEAR(pDach->GetEbenen().GetStandard()->GetLevel(), stufen[n], 1e-12) << n;
        EXPECT_TRUE(Beobachtet(pDach)) << n;
    }
}

TEST_F(Dachaufbau, EveryPlaneGivenABuildUpGetsOneTopLayerOfItsOwn)
{
    Setze("Schalung", Liste({0, 2}));
    for (const int nSeite : {0, 2})
    {
        const CDachschichten* pDach = Aufbau(nSeite);
        ASSERT_NE(pDach, nullptr);
        ASSERT_EQ(pDach->GetAufbauAnzahl(), 1);
        const CDachaufbauschichten& set = *pDach->GetAufbau(1);
        // Three layers come from the catalogue and one is the top layer added to close the set;
        // FuerAufbauSchichten below passes over that fourth one and yields three names.
        ASSERT_EQ(set.GetSize(), 4);
        const CSchicht& oben = *set.GetAt(set.GetLetzteNr());
        // Compared exactly and not within a tolerance, so the top layer's thickness must be stored
        // unchanged.
        EXPECT_EQ(set.GetStaerke(set.GetLetzteNr()).m_Value, 3.1415);
        EXPECT_TRUE(CDachschichten::IstAbschluss(oben));
        EXPECT_EQ(Flaeche(nSeite)->GetDachflaechenDialogTyp()->GetDachaufbauName(), "Schalung");
        std::vector<std::string> namen;
        pDach->FuerAufbauSchichten([&](CSchicht& schicht) { namen.emplace_back(schicht.GetName()); });
        EXPECT_EQ(namen, (std::vector<std::string>{"Schalung", "Latte", "Ziegel"}))
            << "no top layer in lists";
    }
    EXPECT_EQ(Aufbau(1), nullptr) << "a plane not given keeps what it had";
    for (const CSchicht* pSchicht : {Aufbau(0)->GetAufbau(1)->GetAt(0), Aufbau(0)->GetAufbau(1)->GetAt(1)})
        EXPECT_FALSE(CDachschichten::IstAbschluss(*pSchicht));
}

TEST_F(Dachaufbau, SelectedPlanesGetRecordsOfTheirOwnAndAllPlanesTheDefault)
{
    Setze("Schalung", Liste({0}));
    CSchichtDach* pPfannen = Pfannen();
    ASSERT_NE(pPfannen, nullptr);
    // The reference is read again after the second Setze, so the test relies on that call changing
    // the records inside the same tile layer and not replacing it.
    const CTraegerMap& karte = pPfannen->GetEbenen();
    EXPECT_EQ(karte.GetStandard(), nullptr) << "no default for the planes not selected";
    ASSERT_NE(karte.GetLevelDataFuer(Flaeche(0)), nullptr);
    EXPECT_NEAR(karte.GetLevelDataFuer(Flaeche(0))->GetLevel(), 0.08, 1e-12);
    // North has no record of its own and there is no default to fall back on, so the lookup gives
    // null. After the second call the same lookup finds the default at 0.08.
    EXPECT_EQ(karte.GetLevelDataFuer(Flaeche(2)), nullptr);

    Setze("Schalung", nullptr);
    EXPECT_EQ(karte.GetAnzahlEintraege(), 0) << "the planes' own records dropped";
    ASSERT_NE(karte.GetStandard(), nullptr);
    EXPECT_NEAR(karte.GetLevelDataFuer(Flaeche(2))->GetLevel(), 0.08, 1e-12);
}

// All four planes start with battens at 0.08 and lose them in three steps: south and east, then
// north, then west. The one tile layer has to stay, as the same object, until the last step.
TEST_F(Dachaufbau, TheTileLayerGoesOnlyWithTheLastPlaneThatKeepsBattensAboveThePlanes)
{
    Setze("Schalung", nullptr);
    CSchichtDach* pPfannen = Pfannen();
    ASSERT_NE(pPfannen, nullptr);
    EXPECT_FALSE(Setze("", Liste({0, 1}))) << "removing answers that nothing is observed anew";
    EXPECT_EQ(Aufbau(0)->GetAufbauAnzahl(), 0);
    EXPECT_EQ(Pfannen(), pPfannen) << "north and west keep their battens";
    EXPECT_TRUE(Beobachtet(pPfannen));
    Setze("", Liste({2}));
    EXPECT_EQ(Pfannen(), pPfannen) << "west keeps its battens";
    Setze("", Liste({3}));
    EXPECT_EQ(Pfannen(), nullptr);
    // The list is searched by kind and not for pPfannen, since that pointer may no longer be valid
    // after the removal.
    EXPECT_FALSE(std::any_of(m_Blatt.GetDaecher().begin(), m_Blatt.GetDaecher().end(),
                             [](CSchichtDach* pDach) { return pDach->AlsPfannenSchicht() != nullptr; }));
}

TEST_F(Dachaufbau, ASelectedPlanesCourseTakesTheBattensAndTheCoveringOfItsBuildUp)
{
    Setze("Schalung", nullptr);
    auto* pPfannen = static_cast<CPfannenSchicht*>(Pfannen()->AlsPfannenSchicht());
    PFDataGlobal global;
    // 0.33 and 0.3 differ from the catalogue's 0.35 and 0.25, so each value checked below shows
    // whether it came from the global data or from the build-up.
    SetzeGesetzt(global.GetLatten().Teilungsabstand, 0.33);
    SetzeGesetzt(global.GetEindeckung().Breite, 0.3);
    pPfannen->SetGlobaleDaten(&global, TRUE);
    Setze("Schalung", Liste({0}));
    const CPfannenLage* pLage = GetAktuellePfannenLage(Flaeche(0));
    ASSERT_NE(pLage, nullptr);
    ASSERT_NE(pLage->GetDaten(), nullptr);
    EXPECT_DOUBLE_EQ(pLage->GetDaten()->GetLatten().Teilungsabstand.m_Value, 0.35)
        << "the batten layer's spacing";
    EXPECT_DOUBLE_EQ(pLage->GetDaten()->GetEindeckung().Breite.m_Value, 0.25) << "the covering above it";
    const CPfannenLage* pNord = GetAktuellePfannenLage(Flaeche(2));
    ASSERT_NE(pNord, nullptr);
    EXPECT_DOUBLE_EQ(pNord->GetDaten()->GetLatten().Teilungsabstand.m_Value, 0.33)
        << "a plane not given keeps its data";
}

TEST_F(Dachaufbau, TheDialogTakesNameAndCutFromTheTileLayerAndGivesTheBuildUpOnOK)
{
    FUmgebung umgebung(&m_Blatt);
    const CScopedInstall<CSchichtEditAuswahl> blatt(&umgebung);
    const CScopedInstall<CDialogUmgebung> dialoge(&umgebung);
    // Cut 1 differs from the fixture's template 2 and from the 0 chosen in the dialog, so each
    // check shows which step supplied the cut.
    const CLevelData waagerecht(CAbschnitt(1), 0.0);
    SetzeDachaufbau(&m_Blatt, "Schalung", Liste({1}), &waagerecht);
    // North comes first and has no build-up, east second with one. The name is taken from north
    // and is empty, while the cut skips north, which has no record, and is taken from east. The
    // list is held in a local so that it lasts until EndData applies the dialog.
    const CRefPointer<CTraegerArray> pNord = Liste({2, 1});
    ZeigeDachaufbauDialog(Liste({}));
    EXPECT_EQ(umgebung.m_pDialog, nullptr) << "no dialog for no plane";
    ZeigeDachaufbauDialog(pNord);
    ASSERT_NE(umgebung.m_pDialog, nullptr);
    EXPECT_EQ(umgebung.m_pDialog->m_Schnittart.m_Value, 1) << "the record of the first plane that has one";
    EXPECT_EQ(umgebung.m_pDialog->m_Name.m_Text, "") << "the first plane's own build-up";
    umgebung.m_pDialog->m_Name = String("Schalung");
    umgebung.m_pDialog->m_Schnittart = Int(0);
    // Stands for pressing OK: the name and cut entered above go to both planes of the list, and 0
    // means the dialog was accepted.
    EXPECT_EQ(umgebung.m_pDialog->EndData(0, nullptr), 0);
    EXPECT_EQ(Flaeche(2)->GetDachflaechenDialogTyp()->GetDachaufbauName(), "Schalung");
    for (const int nSeite : {1, 2})
    {
        const CLevelData* pLevel = Pfannen()->GetEbenen().GetLevelDataFuer(Flaeche(nSeite));
        ASSERT_NE(pLevel, nullptr) << nSeite;
        EXPECT_EQ(pLevel->GetArtWort(), CAbschnitt(0).GetArtWort()) << "plumb, as chosen";
    }
    EXPECT_TRUE(Beobachtet(Pfannen())) << "the active sheet observes";
    EXPECT_TRUE(umgebung.m_Meldungen.empty());
}

TEST_F(Dachaufbau, WithoutAMaterialDatabaseTheDialogSaysSoAndChangesNothing)
{
    FUmgebung umgebung(&m_Blatt);
    const CScopedInstall<CDialogUmgebung> dialoge(&umgebung);
    // Hides the fixture's catalogue for the rest of the test.
    const CScopedInstall<CDachaufbauKatalog> ohne(nullptr);
    // Null asks for all planes, so the missing dialog comes from the missing database and not from
    // an empty list as in the test before.
    ZeigeDachaufbauDialog(nullptr);
    EXPECT_EQ(umgebung.m_pDialog, nullptr);
    ASSERT_EQ(umgebung.m_Meldungen.size(), 1U);
    EXPECT_NE(umgebung.m_Meldungen[0].find("no material database"), std::string::npos)
        << umgebung.m_Meldungen[0];
    EXPECT_EQ(Aufbau(0), nullptr);
    EXPECT_EQ(GetSchichtDachKopf(), nullptr);
}
} // namespace dachaufbau_test

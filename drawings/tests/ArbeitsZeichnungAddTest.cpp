// The drawing's add operations: which model objects each group selects from the project store, the
// roof's gate in AddAlles, the tie-beam planes' own pen and layer, and the metal parts' own list.
#include "drawings/drawing/ArbeitsZeichnung.h"

#include "core/ScopedInstall.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/drawing/ZeichnungsModell.h"
#include "drawings/tests/TestBlatt.h"
#include "drawings/tests/TestUmgebung.h"
#include "geometry/ObjKante.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/floors/BodenSchichten.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/machining/Rispenband.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace arbeitszeichnung_add_test
{
// Windows, doors, chimneys and strap metal parts as the subsystems will give them.
class FModell : public CZeichnungsModell
{
public:
    std::vector<SOeffnung> GetOeffnungen() const override { return m_Oeffnungen; }
    BOOL LiegtAuf(const CGraphObj& objekt, const CTraegerFlaeche& flaeche) const override
    {
        // True for one pair of object and plane, the one a test sets; with the null defaults
        // nothing lies on a plane.
        return m_pAufFlaeche == &objekt && m_pFlaeche == &flaeche;
    }
    void SammleSchicht(const CWand& /*wand*/, int nSchicht, const CArbeitsZeichnung& /*zeichnung*/,
                       CRefObjectArray<CGraphObj>& /*flaechen*/,
                       CRefObjectArray<CGraphObj>& /*teile*/) const override
    {
        // Notes the index and adds no objects, so a test sees which layers were asked for while
        // the drawing's list stays empty.
        m_Schichten.push_back(nSchicht);
    }
    CGraphObj* GetBlech(const CGraphObj& /*band*/, int& nNummer) const override
    {
        // The number is set even when there is no part, so asking for number 8 finds nothing, and
        // a null part can be told from a wrong number.
        nNummer = 7;
        return m_pBlech;
    }

    std::vector<SGaupe> GetGaupen() const override { return m_Gaupen; }
    BOOL AddSchichtenObjekte(CSchichten& schichten, CArbeitsZeichnung&, const CArbeitsBereich*,
                             CGraphObjArray*) const override
    {
        // Keeps the order of the calls, which the floor test compares. FALSE says that the set
        // itself added nothing.
        m_Schichtensaetze.push_back(&schichten);
        return FALSE;
    }

    std::vector<SOeffnung> m_Oeffnungen;
    std::vector<SGaupe> m_Gaupen;
    const CGraphObj* m_pAufFlaeche = nullptr;
    const CTraegerFlaeche* m_pFlaeche = nullptr;
    CGraphObj* m_pBlech = nullptr;
    // Mutable because the model's methods are const and still have to record their calls.
    mutable std::vector<int> m_Schichten;
    mutable std::vector<const CSchichten*> m_Schichtensaetze;

private:
    // Declared last, so it is built after the lists above and destroyed before them.
    CScopedInstall<CZeichnungsModell> m_Install{this};
};

class FIconZeichnung : public CArbeitsZeichnung
{
public:
    BOOL IsIcon() const override { return TRUE; }
};

class FDraufsichtIcon : public CArbeitsZeichnung
{
public:
    BOOL IsDraufsichtIcon() const override { return TRUE; }
};

class FDachUmgebung : public CTestUmgebung
{
public:
    // The roof's gate reads this switch, which a test can turn between two calls.
    BOOL IsDachVorhanden() const override { return m_bDach; }
    BOOL m_bDach = FALSE;
};

class ArbeitsZeichnungAdd : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        // The base class comes first, since the carrier body is then stored in what it sets up.
        ProjektSpeicherTest::SetUp();
        m_pKoerper->AddToDataBase(FALSE);
    }
    void TearDown() override
    {
        // Members and positions are let go before the base class tears down its part.
        m_Hoelzer.clear();
        m_Positionen.clear();
        ProjektSpeicherTest::TearDown();
    }

    // A stored member of the kind with a body on the carrier plane.
    CHolz* Holz(UINT nArt, CTraegerFlaeche* pTraeger = nullptr)
    {
        const auto position = HolzPosition(nArt, nullptr, pTraeger);
        // The fixture holds a reference to position and member, so the plain pointer returned
        // stays valid until TearDown.
        m_Positionen.emplace_back(position);
        CRefPointer<CHolz> pHolz(new CHolz(position, TRUE));
        // Gives the member a shape, from which the drawing can build graphic objects.
        pHolz->SetKoerper(Balken(1.0));
        m_Hoelzer.emplace_back(pHolz);
        return pHolz;
    }
    // A carrier plane of the kind and number in the building's carrier body.
    CTraegerFlaeche* Traeger(int nArt, int nNummer)
    {
        // Each plane its own source, so that no plane takes another's place.
        m_Quellen.emplace_back(new CKennungsObject);
        EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(m_Quellen.back(), *TraegerRechteck(0, nNummer), FALSE));
        // The source is new, so its list holds the plane just assigned, and the last entry is that
        // plane.
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(m_Quellen.back());
        CTraegerFlaeche* pFlaeche = pListe->GetAt(pListe->GetUpperBound());
        // Kind and number are set after the assignment, on the stored plane rather than on the
        // rectangle handed in.
        pFlaeche->SetArt(0, nArt);
        pFlaeche->SetNummer(nNummer);
        return pFlaeche;
    }
    CGraphObj* Oeffnung(CZeichnungsModell::EOeffnung eArt)
    {
        m_Objekte.emplace_back(new CGraphObj);
        // The model's list names the opening and its kind; the reference in m_Objekte keeps it
        // alive.
        m_Modell.m_Oeffnungen.push_back({m_Objekte.back(), eArt});
        return m_Objekte.back();
    }
    // The model object an entry of the list stands for: the entry itself, the face a face object
    // shows, or the first model object along its owners.
    static const CGraphObj* ModellObjekt(const CGraphObj* pEintrag)
    {
        // Asked first, because a face object answers with the face it shows, without a walk along
        // its owners.
        if (const auto* pFlaeche = dynamic_cast<const CGOFlaeche*>(pEintrag))
            return pFlaeche->GetFlaeche();
        // The walk begins at the entry itself, so a member or plane that entered directly is found
        // at once.
        for (const CGraphObj* p = pEintrag; p; p = p->GetOwner())
            if (KindCast<const CHolz>(p) || KindCast<const CTraegerFlaeche>(p))
                return p;
        // Doors, windows and metal parts are plain graphic objects without a model object above
        // them, so they stand for themselves.
        return pEintrag;
    }
    // The model objects that entered the list, themselves or through the graphic objects they built.
    static std::set<const CGraphObj*> Objekte(const CGraphObjArray& liste)
    {
        // A set, so a member that enters through several graphic objects counts once and the size
        // is a number of model objects.
        std::set<const CGraphObj*> objekte;
        for (int i = 0; i < liste.GetSize(); ++i)
            objekte.insert(ModellObjekt(liste.GetAt(i)));
        return objekte;
    }
    static bool Enthaelt(const CGraphObjArray& liste, const CGraphObj* pObjekt)
    {
        return Objekte(liste).count(pObjekt) != 0;
    }

    // Carries the planes of a test; SetUp stores it, so the planes that Traeger adds later belong
    // to a stored body.
    CRefPointer<CTraegerMultiPlane> m_pKoerper{new CTraegerMultiPlane};
    std::vector<CRefPointer<CKennungsObject>> m_Quellen;
    std::vector<CRefPointer<CBasePosition>> m_Positionen;
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
    std::vector<CRefPointer<CGraphObj>> m_Objekte;
    // Environment and model are declared before the drawing, so they are in place when it is built
    // and outlive it.
    FDachUmgebung m_Umgebung;
    FModell m_Modell;
    CArbeitsZeichnung m_Zeichnung;
};

TEST_F(ArbeitsZeichnungAdd, WithoutRoofEverythingButTheRoofEntersAndWithRoofTheRoofToo)
{
    CTraegerFlaeche* pDach = Traeger(CTraegerFlaeche::kArtDach, 1);
    CTraegerFlaeche* pDecke = Traeger(CTraegerFlaeche::kArtBalkenlage, 2);
    // A rafter on the roof plane and a purlin without a plane: both have to wait for the roof, so
    // the gate goes by the member's kind and not by its plane alone.
    CHolz* pSparren = Holz(1203, pDach);
    CHolz* pPfette = Holz(40006);
    CHolz* pStaender = Holz(1199);
    CHolz* pBalken = Holz(1172, pDecke);
    CGraphObj* pTuer = Oeffnung(CZeichnungsModell::EOeffnung::Tuer);
    CGraphObj* pWandFenster = Oeffnung(CZeichnungsModell::EOeffnung::WandFenster);
    CGraphObj* pDachFenster = Oeffnung(CZeichnungsModell::EOeffnung::DachFenster);
    const std::vector<const CGraphObj*> dach = {pDach, pSparren, pPfette, pDachFenster};
    // What has to enter in both rounds, among it the wall's window, while the roof's window
    // belongs to the other list.
    const std::vector<const CGraphObj*> rest = {pDecke, pStaender, pBalken, pTuer, pWandFenster};

    for (const BOOL bDach : {FALSE, TRUE})
    {
        SCOPED_TRACE(bDach ? "with roof" : "without roof");
        m_Umgebung.m_bDach = bDach;
        // A new drawing for each round, as entries of the first would otherwise pass for entries
        // of the second.
        CArbeitsZeichnung zeichnung;
        // The answer is 0 with and without a roof, so what was added has to be read from the list.
        EXPECT_EQ(zeichnung.AddAlles(nullptr), 0);
        const CGraphObjArray& liste = zeichnung.GetGOListe();
        for (const CGraphObj* pObjekt : rest)
            EXPECT_TRUE(Enthaelt(liste, pObjekt));
        // One check for both rounds: with a roof these must be in the list, without one they must
        // be missing.
        for (const CGraphObj* pObjekt : dach)
            EXPECT_EQ(Enthaelt(liste, pObjekt), bDach != FALSE);
    }
}

TEST_F(ArbeitsZeichnungAdd, RaftersComeWithUserTrimmersAndStillageBoardsOnTheirPlane)
{
    CTraegerFlaeche* pEins = Traeger(CTraegerFlaeche::kArtDach, 1);
    CTraegerFlaeche* pZwei = Traeger(CTraegerFlaeche::kArtDach, 2);
    // Four kinds that the rafter group takes together. The purlin on the same plane shows that the
    // plane alone is not enough, the rafter on the second plane that the kind alone is not.
    const std::vector<CHolz*> aufEins = {Holz(1203, pEins), Holz(1182, pEins), Holz(2143, pEins),
                                         Holz(1180, pEins)};
    CHolz* pAufZwei = Holz(1203, pZwei);
    CHolz* pPfette = Holz(40006, pEins);

    CGraphObjArray ziel;
    EXPECT_TRUE(m_Zeichnung.AddSparren(nullptr, &ziel, pEins));
    // The size is compared as well, so that an object nobody asked for is noticed.
    EXPECT_EQ(Objekte(ziel).size(), aufEins.size());
    for (CHolz* pHolz : aufEins)
        EXPECT_TRUE(Enthaelt(ziel, pHolz));
    EXPECT_FALSE(Enthaelt(ziel, pAufZwei));
    EXPECT_FALSE(Enthaelt(ziel, pPfette));
    EXPECT_EQ(m_Zeichnung.GetGOListe().GetSize(), 0) << "a given target keeps the build list empty";

    CGraphObjArray alle;
    EXPECT_TRUE(m_Zeichnung.AddSparren(nullptr, &alle));
    // Without a plane the four of the first and the one of the second enter; the purlin stays out
    // here too.
    EXPECT_EQ(Objekte(alle).size(), 5u);
    CGraphObjArray keine;
    // No member of this group is stored, and a group that adds nothing answers FALSE.
    EXPECT_FALSE(m_Zeichnung.AddKnaggen(nullptr, &keine));
}

TEST_F(ArbeitsZeichnungAdd, OwnerVariantsFollowThePositionsFirstOwner)
{
    CTraegerFlaeche* pWand = Traeger(CTraegerFlaeche::kArtWand, 1);
    CTraegerFlaeche* pAndere = Traeger(CTraegerFlaeche::kArtWand, 2);
    CHolz* pStaender = Holz(1199, pWand);
    // Stands on the other wall and is not kept in a variable: it would show as a third object in
    // the count below.
    Holz(1297, pAndere);
    CHolz* pLattung = Holz(2341, pWand);
    CGraphObjArray ziel;
    EXPECT_TRUE(m_Zeichnung.AddWandHoelzer(nullptr, &ziel, pWand));
    EXPECT_EQ(Objekte(ziel).size(), 2u);
    EXPECT_TRUE(Enthaelt(ziel, pStaender));
    EXPECT_TRUE(Enthaelt(ziel, pLattung));
    // Both members on this wall belong to another group, so the beams find nothing and answer
    // FALSE.
    EXPECT_FALSE(m_Zeichnung.AddBalken(nullptr, &ziel, pWand));
}

TEST_F(ArbeitsZeichnungAdd, TieBeamPlanesTakePenEightAndLayerSeventyExceptInIcons)
{
    CTraegerFlaeche* pDach = Traeger(CTraegerFlaeche::kArtDach, 1);
    // A roof plane of another kind, which none of the three rounds below may add; it enters when
    // it is named itself at the end.
    CTraegerFlaeche* pGaupenDach = Traeger(CTraegerFlaeche::kArtDachArt3, 2);
    CTraegerFlaeche* pZangen = Traeger(CTraegerFlaeche::kArtZangen, 3);

    // The icons first, so that the plain drawing's change of pen and layer does not show in them.
    FIconZeichnung icon;
    CTestBlatt blatt;
    CBereichIcon iconBereich(100, &blatt);
    struct Fall
    {
        CArbeitsZeichnung* pZeichnung;
        const CArbeitsBereich* pBereich;
        bool bIcon;
    };
    // An icon is known either by the drawing or by the area it draws into, so each way gets a
    // round. The plain round must stay last, because it changes the stored plane for good.
    for (const Fall& fall : {Fall{&icon, nullptr, true}, Fall{&m_Zeichnung, &iconBereich, true},
                             Fall{&m_Zeichnung, nullptr, false}})
    {
        SCOPED_TRACE(fall.bIcon ? (fall.pBereich ? "icon area" : "icon drawing") : "plain");
        CGraphObjArray ziel;
        fall.pZeichnung->AddDachflaechen(fall.pBereich, &ziel);
        // In an icon the tie-beam plane is missing altogether; in the plain drawing it joins the
        // roof plane.
        const std::set<const CGraphObj*> erwartet =
            fall.bIcon ? std::set<const CGraphObj*>{pDach} : std::set<const CGraphObj*>{pDach, pZangen};
        EXPECT_EQ(Objekte(ziel), erwartet);
        // Comparing two truth values checks both directions: layer 70 in the plain round, and not
        // 70 in the icon rounds.
        EXPECT_EQ(pZangen->GetLayer() == 70, !fall.bIcon);
        EXPECT_EQ(pZangen->GetStift() == 8, !fall.bIcon);
    }

    CGraphObjArray eine;
    EXPECT_TRUE(m_Zeichnung.AddDachflaechen(nullptr, &eine, pGaupenDach));
    EXPECT_EQ(Objekte(eine), std::set<const CGraphObj*>{pGaupenDach}) << "the one plane of that number";
}

TEST_F(ArbeitsZeichnungAdd, OpeningsOnAPlaneCountOnlyTheirDoors)
{
    CTraegerFlaeche* pWand = Traeger(CTraegerFlaeche::kArtWand, 1);
    CGraphObj* pFenster = Oeffnung(CZeichnungsModell::EOeffnung::WandFenster);
    Oeffnung(CZeichnungsModell::EOeffnung::Tuer);
    // Of the two openings just the window lies on the wall, so the door cannot enter or count
    // there.
    m_Modell.m_pAufFlaeche = pFenster;
    m_Modell.m_pFlaeche = pWand;
    CGraphObjArray ziel;
    // The window does enter the target; the answer speaks of doors, not of whether something was
    // added.
    EXPECT_FALSE(m_Zeichnung.AddFenster(nullptr, &ziel, pWand)) << "a window alone is no door";
    ASSERT_EQ(ziel.GetSize(), 1);
    EXPECT_EQ(ziel.GetAt(0), pFenster);
    // Without a plane both openings are taken, and the door makes the answer TRUE.
    EXPECT_TRUE(m_Zeichnung.AddFenster(nullptr, &ziel));
}

TEST_F(ArbeitsZeichnungAdd, MetalPartsGoIntoTheBuildListWhateverTheTarget)
{
    const CRefPointer<CRispenband> band(new CRispenband);
    // The group looks for straps in the project store, so the strap has to be stored before the
    // call.
    band->AddToDataBase(FALSE);
    const CRefPointer<CGraphObj> blech(new CGraphObj);
    m_Modell.m_pBlech = blech;
    CGraphObjArray ziel;
    EXPECT_TRUE(m_Zeichnung.AddBlech(nullptr, &ziel));
    // The target was handed in and still stays empty; the part is found in the drawing's own list
    // instead.
    EXPECT_EQ(ziel.GetSize(), 0);
    EXPECT_TRUE(Enthaelt(m_Zeichnung.GetGOListe(), blech));
    // The model gives its part the number 7, so 8 matches none.
    EXPECT_FALSE(m_Zeichnung.AddBlech(nullptr, &ziel, 8)) << "no part of that number";

    // A strap without metal part ends the group, which answers the failure.
    m_Modell.m_pBlech = nullptr;
    EXPECT_FALSE(m_Zeichnung.AddBlech(nullptr, &ziel));
}

TEST_F(ArbeitsZeichnungAdd, ALayerOutsideTheWallsRangeAddsNothing)
{
    const CRefPointer<CWand> wand(new CWand);
    // Asking for layer 1 creates the layers up to it, which makes 0 and 1 the valid range.
    wand->GetSchichten()->GetSchicht(1); // layers 0 and 1
    // One below the range, the first above it and one further off.
    for (const int nSchicht : {-1, 2, 5})
    {
        // Emptied in each round, so a layer recorded earlier cannot hide in the next check.
        m_Modell.m_Schichten.clear();
        // An index outside the range is no failure: the answer is TRUE, and the model is not asked
        // for the layer.
        EXPECT_TRUE(m_Zeichnung.AddSchicht(nullptr, wand, nSchicht)) << nSchicht;
        EXPECT_TRUE(m_Modell.m_Schichten.empty()) << nSchicht;
    }
    EXPECT_TRUE(m_Zeichnung.AddSchicht(nullptr, nullptr, 0)) << "without wall";
    EXPECT_TRUE(m_Zeichnung.AddSchichten(nullptr, wand));
    // The whole wall goes through the same step layer by layer, in rising order.
    EXPECT_EQ(m_Modell.m_Schichten, (std::vector<int>{0, 1}));
    // The list is empty because the test's model adds nothing for a layer, not because the layers
    // were skipped.
    EXPECT_EQ(m_Zeichnung.GetGOListe().GetSize(), 0);
}
TEST_F(ArbeitsZeichnungAdd, CurvedDormersAreLinesInTheTopViewIconAndFacesElsewhere)
{
    // A curved roof on a plane facing along x: its edges along y are square to that direction.
    const CRefPointer<CHolzMultiPlane> bogen = Balken(1.0);
    CZeichnungsModell::SGaupe gaupe;
    gaupe.nArt = 6;
    gaupe.pBogenKoerper = bogen;
    // Two faces of the body stand for the curved roof; outside the icon these same two have to
    // enter.
    gaupe.bogenFlaechen = {bogen->GetFlaeche(1), bogen->GetFlaeche(2)};
    m_Modell.m_Gaupen = {gaupe};

    FDraufsichtIcon icon;
    CGraphObjArray ziel;
    EXPECT_TRUE(icon.AddGaupen(nullptr, &ziel));
    // The target is not used for the lines, so it can serve again for the faces further down.
    EXPECT_EQ(ziel.GetSize(), 0) << "the lines go into the build list";
    const CGraphObjArray& linien = icon.GetGOListe();
    ASSERT_EQ(linien.GetSize(), 8) << "four edges along x and four upright ones";
    for (int i = 0; i < linien.GetSize(); ++i)
    {
        // The cast is checked with an assertion that ends the test, since the pointer is used
        // right after it.
        const auto* pLinie = dynamic_cast<const CObjKante*>(linien.GetAt(i));
        ASSERT_TRUE(pLinie);
        EXPECT_EQ(pLinie->GetStift(), 5);
        EXPECT_EQ(pLinie->GetLayer(), 11);
        // Equal y at both ends means that the edge does not run along y.
        EXPECT_NEAR(pLinie->GetAnfangsPunkt()->y, pLinie->GetEndPunkt()->y, 1e-12) << "none along y";
    }

    // The target is still empty here, so the set holds what this call added.
    EXPECT_TRUE(m_Zeichnung.AddGaupen(nullptr, &ziel));
    EXPECT_EQ(Objekte(ziel), (std::set<const CGraphObj*>{bogen->GetFlaeche(1), bogen->GetFlaeche(2)}));
    EXPECT_EQ(m_Zeichnung.GetGOListe().GetSize(), 0);
}
// The floor panels' group: the carrier planes of each storey's floor plates enter, then each
// storey's floor layer set draws itself, with its build-ups and sub-constructions after it; a
// storey given alone adds only its own.
TEST_F(ArbeitsZeichnungAdd, FloorPlatesBringTheirCarrierPlanesAndTheStoreysFloorLayerSets)
{
    CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben);
    // The storeys are reached through the project of the environment; without it the call would
    // have none to walk through.
    m_Umgebung.m_pBlattProjekt = pProjekt;
    CGeschoss* pErd = pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.4);
    CGeschoss* pOber = pProjekt->NeuesGeschoss("OG", 2.7, 0.2, 2.5, 2.4);
    CTraegerFlaeche* pUnten = Traeger(CTraegerFlaeche::kArtBalkenlage, 1);
    CTraegerFlaeche* pOben = Traeger(CTraegerFlaeche::kArtBalkenlage, 2);
    // Each storey gets one plane of its own, so the list shows which storeys were visited.
    for (auto [pGeschoss, pFlaeche] : {std::pair{pErd, pUnten}, std::pair{pOber, pOben}})
    {
        CRefPointer<CBodenplatten_Traegerflaeche_Array> pTraeger(new CBodenplatten_Traegerflaeche_Array);
        pTraeger->Add(pFlaeche, 0.05);
        pGeschoss->AddBodenplattenTraeger(pTraeger);
    }
    CBodenschichten* pErdSchichten = pErd->GetBodenschichten();
    // The ground storey gets a build-up and a sub-construction, the upper one neither. That makes
    // three sets below and one above.
    pErdSchichten->m_Bodenaufbauten.Add(new CBodenaufbauschichten);
    pErdSchichten->m_Unterbauten.Add(new CUnterbauschichten);
    // The expected order within a storey: the floor layer set, then its build-up, then its
    // sub-construction.
    const std::vector<const CSchichten*> erdSaetze = {pErdSchichten, pErdSchichten->m_Bodenaufbauten.GetAt(0),
                                                      pErdSchichten->m_Unterbauten.GetAt(0)};

    EXPECT_TRUE(m_Zeichnung.AddBodenPlatten(nullptr));
    EXPECT_TRUE(Enthaelt(m_Zeichnung.GetGOListe(), pUnten));
    EXPECT_TRUE(Enthaelt(m_Zeichnung.GetGOListe(), pOben));
    // An assertion, because the next lines read the first three entries and the fourth, which must
    // exist.
    ASSERT_EQ(m_Modell.m_Schichtensaetze.size(), 4u);
    EXPECT_EQ(std::vector<const CSchichten*>(m_Modell.m_Schichtensaetze.begin(),
                                             m_Modell.m_Schichtensaetze.begin() + 3),
              erdSaetze);
    // The upper storey follows after the ground storey is done, with its floor layer set alone.
    EXPECT_EQ(m_Modell.m_Schichtensaetze[3], pOber->GetBodenschichten());

    // List and record are both emptied, so what follows comes from the second call alone.
    m_Zeichnung.GetGOListe().RemoveAll();
    m_Modell.m_Schichtensaetze.clear();
    // The target is null and the storey is given, so the planes go into the build list again; the
    // ground storey's plane and its three sets must stay out.
    EXPECT_TRUE(m_Zeichnung.AddBodenPlatten(nullptr, nullptr, pOber));
    EXPECT_EQ(Objekte(m_Zeichnung.GetGOListe()), std::set<const CGraphObj*>{pOben});
    EXPECT_EQ(m_Modell.m_Schichtensaetze, std::vector<const CSchichten*>{pOber->GetBodenschichten()});
}
} // namespace arbeitszeichnung_add_test

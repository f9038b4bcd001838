// The carrier plane among the building's objects: the identity records it is filed under, the
// storey it belongs to, framing and roof-plane definitions behind it, the divisions and edge
// rafters on it, and the roof planes in line with it and opposite.
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/ZangenTeilung.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/openings/Gaupe.h"
#include "model/positions/FlugSparren.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/tests/TraegerKoerperTest.h"

#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace traeger_flaeche_umfeld_test
{
namespace
{
// An object that identifies itself as framing through its identity type, and supplies a text for
// the description test. The plane knows framing by this type, not by its own kind: a wall plane
// and a framing plane below both have kind 5.
class FFachwerk : public CKennungsObject
{
public:
    int GetKennungsTyp() const override { return kFachwerk; }
    void GetBezeichnung(CString& text) const override { text = "Framing 3"; }
};

class FDienste : public CTraegerFlaechenDienste
{
public:
    CGeschoss* GetAktuellesGeschoss() const override { return m_pAktuell; }
    // Null until a test sets it, which stands for framing that is carried by no dormer side.
    CWand* GetFachwerkWand(const CKennungsObject&) const override { return m_pFachwerkWand; }
    BOOL IsGaupenFachwerk(const CGaupe&) const override { return m_bGaupenFachwerk; }
    // Appends to the list and leaves earlier entries in place, so results for several definitions
    // add up. A definition with no entry in the map adds nothing.
    void GetZugeordneteDachflaechenTypen(const CKonstruktionsDachflaechenDialogTyp& definition,
                                         std::vector<CDachflaechenDialogTyp*>& typen) const override
    {
        const auto it = m_zugeordnet.find(&definition);
        if (it != m_zugeordnet.end())
            typen.insert(typen.end(), it->second.begin(), it->second.end());
    }

    // Plain pointers to objects of the test body. They are set there and are not kept alive from
    // here.
    CGeschoss* m_pAktuell = nullptr;
    CWand* m_pFachwerkWand = nullptr;
    BOOL m_bGaupenFachwerk = FALSE;
    std::map<const CKonstruktionsDachflaechenDialogTyp*, std::vector<CDachflaechenDialogTyp*>> m_zugeordnet;
};

// A division of class Base lying on a plane, with the second reference of a cleat division.
template <class Base> class FTeilungAuf : public Base
{
public:
    explicit FTeilungAuf(CTraegerFlaeche* pFlaeche, CObject* pBezug = nullptr) : m_pFlaeche(pFlaeche), m_pBezug(pBezug)
    {
    }
    // Answers with the plane handed in, so a division can be laid on a plane without building the
    // geometry from which it would otherwise be found.
    CTraegerFlaeche* GetEigeneTraegerFlaeche() const override { return m_pFlaeche; }
    // Turns to null when the plane is destroyed, so a stored division that outlives its plane does
    // not keep a dangling pointer.
    CPtr<CTraegerFlaeche> m_pFlaeche;
    CObject* m_pBezug;
};
// A cleat division whose cleats sit on the rafter plane.
class FKnaggenTeilung : public FTeilungAuf<CKnaggenTeilung>
{
public:
    // Hands null to the base as its own plane. The link to the rafter plane is made through
    // SetBezugsTraegerFlaeche alone, and the search for cleat divisions has to find it that way.
    FKnaggenTeilung(CTraegerFlaeche* pSparrenFlaeche, CObject* pBezug) : FTeilungAuf(nullptr, pBezug)
    {
        SetBezugsTraegerFlaeche(pSparrenFlaeche);
    }
    CObject* GetZweiterBezug() const override { return m_pBezug; }
};

class FFlugSparren : public CFlugSparren
{
public:
    // The offset is the value by which rafters along one edge are put in order.
    explicit FFlugSparren(double dAbstand) { m_Abstand = Double(dAbstand); }
};

// An edge position of the kind along an edge of a plane, with its pattern.
class FKantenPosition : public FPosition<CKantenPosition>
{
public:
    FKantenPosition(UINT nNameID, CTraegerKante* pKante, CTraegerFlaeche* pFlaeche, CHolzMuster* pMuster)
        : FPosition<CKantenPosition>(nNameID, pFlaeche), m_pKante(pKante)
    {
        // Assigned in the body because m_pMuster is an inherited member, which a constructor's
        // initialiser list cannot name.
        m_pMuster = pMuster;
    }
    CTraegerKante* GetTraegerKante() const override { return m_pKante; }
    CPtr<CTraegerKante> m_pKante;
};

// An edge position of a derived kind (as the eaves boards are), which is no edge rafter.
class FTraufbohlenPosition : public FKantenPosition
{
    // Gives the class a runtime class of its own. FKantenPosition declares none, so without this
    // line the two could not be told apart by runtime class.
    DECLARE_DYNAMIC(FTraufbohlenPosition)
public:
    using FKantenPosition::FKantenPosition;
};
// Names CKantenPosition as the base because FKantenPosition has no runtime class to refer to. The
// position still counts as a kind of edge position, but it is not exactly that class.
IMPLEMENT_DYNAMIC(FTraufbohlenPosition, CKantenPosition)

class FWand : public CWand
{
public:
    explicit FWand(CHausGrund* pHausGrund) : CWand(0.3, 4.0, kPi / 2, pHausGrund) {}
};

// Adds the recorded surroundings to a fixture that already supplies a carrier body, a wall and a
// floor. Planes come from two sources here: MitKennung makes loose ones, while Dach files them in
// the body, where the searches over neighbouring planes can find them.
struct TraegerUmfeld : TraegerKoerperTest
{
    static CRefPointer<CTraegerFlaeche> MitKennung(int nArt, CKennungsObject* pObjekt)
    {
        CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, 0, 3);
        pFlaeche->SetArt(0, nArt);
        if (pObjekt)
            pFlaeche->SetKennung(new CTraegerKennung(nullptr, pObjekt));
        return pFlaeche;
    }
    // A 4 × 3 plane of the kind in the carrier body, its level lines along u from o, rising along
    // v; o is its reference point.
    CTraegerFlaeche* Dach(const CPunkt& o, const CPunkt& u, const CPunkt& v, int nArt = 1)
    {
        // Each plane gets a source object of its own, so its list holds no planes from earlier
        // calls. The next line keeps the source alive for the test.
        CRefPointer<CKennungsObject> pQuelle(new CKennungsObject);
        m_Objekte.Add(pQuelle);
        EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(pQuelle, *TraegerRechteck(0, 4, 0, 3, o, u, v), FALSE));
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(pQuelle);
        // The rectangle passed in is a temporary; the plane to work with is the one filed under
        // the source, fetched as the last of its list.
        CTraegerFlaeche* pFlaeche = pListe->GetAt(pListe->GetUpperBound());
        pFlaeche->SetArt(0, nArt);
        // The distance between parallel roof planes follows from these points, so each plane must
        // carry its own.
        pFlaeche->SetBezugspunkt(o);
        return pFlaeche;
    }
    static std::vector<CTraegerFlaeche*> Flaechen(const CTraegerPtrArray* pListe)
    {
        std::vector<CTraegerFlaeche*> flaechen;
        // Treats a missing list like an empty one, so a test can compare both with an empty
        // vector.
        for (int i = 0; pListe && i < pListe->GetSize(); ++i)
            flaechen.push_back(pListe->GetAt(i));
        return flaechen;
    }

    FDienste m_Dienste;
    CScopedInstall<CTraegerFlaechenDienste> m_Install{&m_Dienste};
};
} // namespace

TEST_F(TraegerUmfeld, IdentityRecordsFileThePlanesInOrder)
{
    // The wall's plane covers 5 to 9 along the level lines and the floor's covers 0 to 4. When the
    // second joins the wall's record it has to be sorted in ahead of the first, so appending it
    // would fail the test.
    CTraegerFlaeche* pRechts = Ablegen(m_pWand, 5, 5, 9);
    CTraegerFlaeche* pLinks = Ablegen(m_pDecke, 6, 0, 4);

    pLinks->SetKennungsObjekt(m_pWand);
    EXPECT_EQ(pLinks->GetKennung(), pRechts->GetKennung()) << "the wall's record takes it";
    EXPECT_EQ(Flaechen(m_pKoerper->FindKennungsListe(m_pWand)), (std::vector<CTraegerFlaeche*>{pLinks, pRechts}))
        << "in its place along the level lines, not at the end";
    EXPECT_TRUE(Flaechen(m_pKoerper->FindKennungsListe(m_pDecke)).empty()) << "and the floor's lets go of it";

    // An object the carrier body has not seen yet, so there is no record to join and one has to be
    // made.
    const CRefPointer<CKennungsObject> pNeu(new CKennungsObject);
    pLinks->SetKennungsObjekt(pNeu);
    EXPECT_EQ(Flaechen(m_pKoerper->FindKennungsListe(pNeu)), std::vector<CTraegerFlaeche*>{pLinks})
        << "a new record for an object without one";
    EXPECT_EQ(Flaechen(m_pKoerper->FindKennungsListe(m_pWand)), std::vector<CTraegerFlaeche*>{pRechts});

    // Taking the identity away must also remove the plane from the record's list, or the record
    // would go on listing a plane that no longer names it.
    pLinks->SetKennung(nullptr);
    EXPECT_EQ(pLinks->GetKennung(), nullptr);
    EXPECT_TRUE(Flaechen(m_pKoerper->FindKennungsListe(pNeu)).empty());

    const CRefPointer<CTraegerFlaeche> pDraussen = TraegerRechteck(0, 1);
    pDraussen->SetKennungsObjekt(m_pWand);
    EXPECT_EQ(pDraussen->GetKennung(), nullptr) << "a plane outside any carrier body is left alone";
}

TEST_F(TraegerUmfeld, StoreyOfThePlaneAndWhetherItIsShownThere)
{
    const CRefPointer<CGeschoss> eg(new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4));
    const CRefPointer<CGeschoss> og(new CGeschoss("OG", 2.7, 0.2, 2.5, 2.4));
    // The current storey is the upper one, while wall, ground plan and floor belong to the lower.
    // A plane that goes by the current storey is thereby told apart from one that goes by its
    // object.
    m_Dienste.m_pAktuell = og;
    const CRefPointer<CHausGrund> grund(new CHausGrund(eg));
    const CRefPointer<CWand> wand(new FWand(grund));
    const CRefPointer<CBoden> boden(new CBoden);
    boden->SetGeschoss(eg);
    const CRefPointer<CKennungsObject> fachwerk(new FFachwerk);
    const CRefPointer<CKennungsObject> zangen(new CZangenTeilung);
    struct Fall
    {
        const char* was;
        CRefPointer<CTraegerFlaeche> pFlaeche;
        const CGeschoss* pGeschoss;
        bool bEg, bOg;
    };
    // The storey of a plane and the storeys it is shown on are separate answers. The ground-plan
    // plane has no storey and is still shown on the ground storey, and the roof plane without
    // identity appears on the current one. The same floor gives different results for kinds 6 and
    // 9: a joist layer stays on its own storey, the other plane also shows on the current one.
    const Fall faelle[] = {
        {"a wall plane on its storey only", MitKennung(5, wand), eg, true, false},
        {"a plane of a ground plan", MitKennung(9, grund), nullptr, true, false},
        {"a joist layer on its floor's storey, not on the current one", MitKennung(6, boden), eg, true,
         false},
        {"a floor's other plane also on the current storey", MitKennung(9, boden), eg, true, true},
        {"a framing plane on the current storey", MitKennung(5, fachwerk), og, false, true},
        {"a tie-beam plane on the current storey", MitKennung(7, zangen), og, false, true},
        {"a roof plane without identity on the current storey", MitKennung(1, nullptr), nullptr, false, true},
        {"a layer face on none", MitKennung(14, nullptr), nullptr, false, false},
    };
    for (const Fall& fall : faelle)
    {
        EXPECT_EQ(fall.pFlaeche->GetGeschoss(), fall.pGeschoss) << fall.was;
        EXPECT_EQ(fall.pFlaeche->GehoertZuGeschoss(eg) != FALSE, fall.bEg) << fall.was;
        EXPECT_EQ(fall.pFlaeche->GehoertZuGeschoss(og) != FALSE, fall.bOg) << fall.was;
        // A null storey is accepted as a question and answered with no, whatever the plane.
        EXPECT_FALSE(fall.pFlaeche->GehoertZuGeschoss(nullptr)) << fall.was;
    }
}

TEST_F(TraegerUmfeld, FramingRoofPlaneDefinitionsAndDescription)
{
    const CRefPointer<CKennungsObject> fachwerk(new FFachwerk);
    const CRefPointer<CGaupe> gaupe(new CGaupe);
    // A wall whose ground plan is the dormer, which makes it a dormer side.
    const CRefPointer<CWand> gaupenWand(new FWand(gaupe));
    const CRefPointer<CTraegerFlaeche> pFachwerk = MitKennung(5, fachwerk);
    EXPECT_FALSE(MitKennung(5, gaupenWand)->IstFachwerkFlaeche());
    EXPECT_TRUE(pFachwerk->IstFachwerkFlaeche());
    EXPECT_TRUE(pFachwerk->IstFachwerkFlaecheMitGaupe()) << "framing not on a dormer";
    // From now on the framing is carried by a dormer side, so the answer depends on the dormer's
    // switch, which is still off here.
    m_Dienste.m_pFachwerkWand = gaupenWand;
    EXPECT_EQ(pFachwerk->GetWand(), gaupenWand) << "the dormer side carrying the framing";
    EXPECT_FALSE(pFachwerk->IstFachwerkFlaecheMitGaupe()) << "the dormer's switch is off";
    m_Dienste.m_bGaupenFachwerk = TRUE;
    EXPECT_TRUE(pFachwerk->IstFachwerkFlaecheMitGaupe());

    const CRefPointer<CKonstruktionsDachflaechenDialogTyp> k1(new CKonstruktionsDachflaechenDialogTyp);
    const CRefPointer<CKonstruktionsDachflaechenDialogTyp> k2(new CKonstruktionsDachflaechenDialogTyp);
    const CRefPointer<CDachflaechenDialogTyp> d1(new CDachflaechenDialogTyp), d2(new CDachflaechenDialogTyp);
    m_Dienste.m_zugeordnet[k1] = {d1};
    m_Dienste.m_zugeordnet[k2] = {d2};
    const CRefPointer<CTraegerFlaeche> pDach = MitKennung(1, k1);
    // A wall between the two definitions: it must be passed over when the definitions are
    // collected.
    pDach->GetKennung()->Insert(gaupenWand, FALSE);
    pDach->GetKennung()->Insert(k2, FALSE);
    std::vector<CDachflaechenDialogTyp*> typen;
    pDach->GetDachflaechenTypen(typen);
    // All constructed definitions come first and the assigned ones follow, so the result is k1,
    // k2, d1, d2 and not k1, d1, k2, d2.
    EXPECT_EQ(typen, (std::vector<CDachflaechenDialogTyp*>{k1, k2, d1, d2}))
        << "the constructed definitions, then what is assigned to each";
    k1->m_Dachart = Int(CKonstruktionsDachflaechenDialogTyp::kGiebel);
    EXPECT_EQ(pDach->GetDachArt(), 4) << "the roof kind of the definition behind the plane: a gable";
    EXPECT_EQ(pFachwerk->GetDachArt(), 0) << "no roof-plane definition behind it";

    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    ASSERT_TRUE(englisch.IsLoaded());
    EXPECT_EQ(pFachwerk->GetBeschreibung(), "Framing 3");
    // Without an identity there is no object to supply a text, so the description falls back to
    // the word for a plane and its number.
    const CRefPointer<CTraegerFlaeche> pOhne = MitKennung(5, nullptr);
    pOhne->SetNummer(7);
    EXPECT_EQ(pOhne->GetBeschreibung(), "Plane 7");
}

TEST_F(TraegerUmfeld, DivisionsLyingOnThePlane)
{
    const CRefPointer<CTraegerFlaeche> pZange = MitKennung(7, nullptr);
    const CRefPointer<CTraegerFlaeche> pWand = MitKennung(5, nullptr);
    const CRefPointer<CTraegerFlaeche> pLeer = MitKennung(7, nullptr);
    CZangenTeilung* pZangen = Speichern(new FTeilungAuf<CZangenTeilung>(pZange));
    // A tie-beam division on a wall plane. It is there to show that the plane's kind is checked
    // before the division is returned.
    Speichern(new FTeilungAuf<CZangenTeilung>(pWand));
    const CRefPointer<CKennungsObject> a(new CKennungsObject), b(new CKennungsObject), c(new CKennungsObject);
    CKnaggenTeilung* pKnaggenA = Speichern(new FKnaggenTeilung(pZange, a));
    CKnaggenTeilung* pKnaggenB = Speichern(new FKnaggenTeilung(pZange, b));

    // The plane has cleat divisions stored for it as well, so the search must also go by the class
    // of the division.
    EXPECT_EQ(pZange->GetZangenTeilung(), pZangen);
    EXPECT_EQ(pWand->GetZangenTeilung(), nullptr) << "only a tie-beam plane has one";
    const CRefPointer<CTraegerFlaeche> pBalkenlage = MitKennung(6, nullptr);
    CBalkenTeilung* pBalken = Speichern(new FTeilungAuf<CBalkenTeilung>(pBalkenlage));
    Speichern(new FTeilungAuf<CBalkenTeilung>(pZange));
    EXPECT_EQ(pBalkenlage->GetBalkenTeilung(), pBalken);
    EXPECT_EQ(pZange->GetBalkenTeilung(), nullptr) << "only a joist-layer plane has one";
    EXPECT_EQ(pWand->GetBalkenTeilung(), nullptr);
    // The general search does not look at the plane's kind, so it finds the division that
    // GetZangenTeilung has just held back.
    EXPECT_NE(pWand->GetTeilung(), nullptr) << "though a division lies on it";
    EXPECT_EQ(pLeer->GetTeilung(), nullptr);
    // The second reference picks between two divisions on the same plane. Without an argument one
    // of them is enough, and the test leaves open which.
    EXPECT_EQ(pZange->FindeKnaggenTeilung(a), pKnaggenA);
    EXPECT_EQ(pZange->FindeKnaggenTeilung(b), pKnaggenB);
    EXPECT_EQ(pZange->FindeKnaggenTeilung(c), nullptr);
    EXPECT_NE(pZange->FindeKnaggenTeilung(), nullptr);
    EXPECT_EQ(pWand->FindeKnaggenTeilung(), nullptr);
}

TEST_F(TraegerUmfeld, RoofPlanesInLineAndOpposite)
{
    // South planes rise towards +y with level lines along +x, north planes towards -y.
    const CPunkt ost(1, 0, 0), west(-1, 0, 0), nordwaerts(0, 0.6, 0.8), suedwaerts(0, -0.6, 0.8);
    CTraegerFlaeche* pSued = Dach({0, 0, 0}, ost, nordwaerts);
    CTraegerFlaeche* pSuedDahinter = Dach({0, -10, 0}, ost, nordwaerts);
    // Stored before the nearer north plane, so that the order of storing differs from the order by
    // distance.
    CTraegerFlaeche* pNordFern = Dach({4, 10, 0}, west, suedwaerts);
    CTraegerFlaeche* pNordNah = Dach({4, 6, 0}, west, suedwaerts, 11);
    CTraegerFlaeche* pNordDahinter = Dach({4, -5, 0}, west, suedwaerts);
    // Its level lines run along y, so it is not parallel to the others. The two planes after it
    // are parallel but are kept out by their kinds.
    Dach({20, 0, 0}, {0, 1, 0}, {-0.6, 0, 0.8});          // facing east
    Dach({0, 3, 0}, ost, nordwaerts, 5);                   // a wall plane
    Dach({4, 8, 0}, west, suedwaerts, CTraegerFlaeche::kArtGaupenRueckseite);
    using Liste = std::vector<CTraegerFlaeche*>;

    Liste parallel;
    EXPECT_EQ(pSued->GetParalleleDachflaechen(parallel), 4);
    // The distances carry a sign, positive up the slope of pSued: -10, -5, 6 and 10.
    EXPECT_EQ(parallel, (Liste{pSuedDahinter, pNordDahinter, pNordNah, pNordFern}))
        << "either way, by distance across the level lines";
    Liste gegenueber;
    EXPECT_EQ(pSued->GetGegenueberliegendeDachflaechen(gegenueber), 2);
    // Of the four parallel planes, pSuedDahinter faces the same way and pNordDahinter lies at -5,
    // behind the eaves. That leaves those at 6 and 10.
    EXPECT_EQ(gegenueber, (Liste{pNordNah, pNordFern})) << "against it and up the slope";

    m_Umgebung.m_pKoerper = nullptr;
    Liste keine;
    EXPECT_EQ(pSued->GetParalleleDachflaechen(keine), 0) << "without carrier body";
    EXPECT_TRUE(keine.empty());
}

TEST_F(TraegerUmfeld, TheTieBeamPlaneInTheSamePlane)
{
    // A plane of another kind in the same level, which the search has to pass over.
    Ablegen(m_pWand, 5, 0, 4);
    CTraegerFlaeche* pZange = Ablegen(m_pDecke, 7, 5, 9);
    // The level lines along +x and the rise along -y give a normal pointing down. The piece from
    // 10 to 12 does not touch the tie-beam plane at 5 to 9, so lying in the same infinite plane is
    // enough for a match.
    const CRefPointer<CTraegerFlaeche> pUmgedreht =
        TraegerRechteck(10, 12, 0, 1, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, -1, 0));
    EXPECT_EQ(pUmgedreht->FindeZangenFlaeche(), pZange) << "facing down in the same plane";
    EXPECT_EQ(TraegerRechteck(0, 4, 0, 1, CPunkt(0, 0, 1))->FindeZangenFlaeche(), nullptr) << "a metre higher";
}

TEST_F(TraegerUmfeld, EdgeRaftersAlongAnEdge)
{
    CTraegerFlaeche* pX = Ablegen(m_pWand, 1);
    CTraegerFlaeche* pY = Ablegen(m_pDecke, 1, 5, 9);
    const std::vector<CTraegerKante*> kanten = pX->GetTraegerKanten();
    ASSERT_GE(kanten.size(), 2u);
    CTraegerKante* e = kanten[0];
    const auto position = [&](UINT nName, CTraegerKante* pKante, CTraegerFlaeche* pFlaeche, CHolzMuster* pMuster)
    { return Speichern<CKantenPosition>(new FKantenPosition(nName, pKante, pFlaeche, pMuster)); };
    const UINT kRand = IDS_KIND_EDGE_RAFTER;
    // Stored with offsets 0.5, 0.1 and 0.2, so the expected order differs from the order of
    // storing.
    CKantenPosition* pWeit = position(kRand, e, pX, new FFlugSparren(0.5));
    CKantenPosition* pNah = position(kRand, e, pX, new FFlugSparren(0.1));
    CKantenPosition* pMitte = position(kRand, e, pX, new FFlugSparren(0.2));
    // An edge rafter with a plain pattern, which is no verge rafter. It is collected too, but the
    // test does not fix its place among the others.
    CKantenPosition* pAnders = position(kRand, e, pX, new CHolzMuster);
    // The positions not wanted have offset 0.0 and would come first if one slipped in. They differ
    // in one respect each: another edge here, then another plane, another name and a derived
    // class.
    position(kRand, kanten[1], pX, new FFlugSparren(0.0));
    CKantenPosition* pAufY = position(kRand, e, pY, new FFlugSparren(0.0));
    position(IDS_KIND_HIP_RAFTER, e, pX, new FFlugSparren(0.0));
    Speichern<CKantenPosition>(new FTraufbohlenPosition(kRand, e, pX, new FFlugSparren(0.0)));

    std::vector<CKantenPosition*> positionen;
    // The four are pWeit, pNah, pMitte and pAnders.
    EXPECT_EQ(CKantenPosition::SammleKantenSparren(*e, pX, positionen), 4);
    std::vector<CKantenPosition*> flug;
    // Leaves out pAnders and keeps the order of the rest, so the three offsets can be compared as
    // a sequence.
    std::copy_if(positionen.begin(), positionen.end(), std::back_inserter(flug),
                 [&](CKantenPosition* p) { return p != pAnders; });
    EXPECT_EQ(flug, (std::vector<CKantenPosition*>{pNah, pMitte, pWeit})) << "verge rafters by offset";
    EXPECT_NE(std::find(positionen.begin(), positionen.end(), pAnders), positionen.end());

    std::vector<CKantenPosition*> aufY;
    // The same edge asked for the other plane gives only that plane's position, so both the edge
    // and the plane must match.
    EXPECT_EQ(CKantenPosition::SammleKantenSparren(*e, pY, aufY), 1);
    EXPECT_EQ(aufY, std::vector<CKantenPosition*>{pAufY});
}
} // namespace traeger_flaeche_umfeld_test

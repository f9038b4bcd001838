/*
 * Checks which objects get marked for recomputation, or removed, when another object of the model
 * changes or is deleted. A test stores its objects with Speichern, reports a change to the
 * computation or deletes something, and then reads three things: m_nMarkiert on the objects, the
 * mode byte m_byModus, and the counters in the computation's buffer. The first fixture works on
 * carrier planes; the second adds two storeys and says which is the current one, because walls are
 * treated differently there. Marks and counters add up, so a test with several steps clears them
 * in between.
 */
#include "model/computation/object/GesamtBerechnung.h"
#include "model/tests/TraegerKoerperTest.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/HRBTeilung.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/corners/EckeWandWand.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KehlBohle.h"
#include "model/positions/Pfette.h"
#include "model/positions/UnterzugGeschossPosition.h"
#include "model/removal/Loeschen.h"
#include "model/roofmembers/GratSparren.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/PfettenAuflagerTestHilfen.h"
#include "model/timberframe/WandEnde.h"
#include "model/walls/Band.h"
#include "model/walls/WandPlatten.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace
{
// A joist division lying on its plane.
class FBalkenTeilung : public CBalkenTeilung
{
public:
    // The plane is handed in by the test and returned by the override, so the division can be
    // found on a plane without any further setup.
    explicit FBalkenTeilung(CTraegerFlaeche* pFlaeche) : m_pFlaeche(pFlaeche) {}
    CTraegerFlaeche* GetEigeneTraegerFlaeche() const override { return m_pFlaeche; }
    CPtr<CTraegerFlaeche> m_pFlaeche;
};

class FSparrenPosition : public FTeilungsPosition
{
public:
    using FTeilungsPosition::FTeilungsPosition;
    UINT GetNameID() const override { return 1203; }
};

// The computation reached by the cascade removal is the program's own; each test starts with
// empty counts and an up-to-date numbering.
struct Abhaengigkeiten : TraegerKoerperTest
{
    void SetUp() override
    {
        TraegerKoerperTest::SetUp();
        m_pBerechnung = GetGesamtBerechnung();
        // A switched-off computation ignores reports, so without this the tests would see no
        // marks.
        m_pBerechnung->Einschalten();
        m_pBerechnung->GetBuffer().LoescheAlleZaehler();
        m_pBerechnung->SetHRBNummernVeraltet(FALSE);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the computation goes before the base fixture clears up what it was
        // built on.
        LoescheGesamtBerechnung();
        TraegerKoerperTest::TearDown();
    }
    // A member of a position of the kind on the plane, with the position's mode byte.
    CRefPointer<FHolz> Holz(UINT nArt, CTraegerFlaeche* pFlaeche, BYTE byModus)
    {
        auto* pPosition = Speichern(new FPosition<CFlaechenPosition>(nArt, pFlaeche));
        pPosition->m_pMuster = new FMuster(nArt);
        pPosition->m_byModus = byModus;
        // Just the position is stored; the member lives through the reference returned, so the
        // caller has to hold it.
        return new FHolz(pPosition);
    }
    const CGesbeBuffer& Buffer() const { return m_pBerechnung->GetBuffer(); }

    CGesamtBerechnung* m_pBerechnung = nullptr;
};
} // namespace

// The count of changed objects must follow the marks: 1 after one of two positions is marked,
// still 1 when the unmarked one goes, 0 when the marked one goes, and again 0 when a further
// unmarked one is deleted.
TEST_F(Abhaengigkeiten, DeletingAPositionLowersTheChangedCountOnlyWhenItWasMarked)
{
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    auto* pMarkiert = Speichern(new FPosition<CFlaechenPosition>(1170, pWand));
    auto* pUnmarkiert = Speichern(new FPosition<CFlaechenPosition>(1170, pWand));
    m_pBerechnung->SetGeaendert(pMarkiert, 1);
    ASSERT_EQ(Buffer().GetGeaendertAnzahl(), 1);

    LoeschePosition(pUnmarkiert);
    EXPECT_EQ(Buffer().GetGeaendertAnzahl(), 1);
    LoeschePosition(pMarkiert);
    EXPECT_EQ(Buffer().GetGeaendertAnzahl(), 0);
    LoeschePosition(Speichern(new FPosition<CFlaechenPosition>(1170, pWand)));
    EXPECT_EQ(Buffer().GetGeaendertAnzahl(), 0) << "the count never goes below 0";
}

TEST_F(Abhaengigkeiten, MembersMarkTheInfillAndDivisionsOfTheirPlanesByKind)
{
    struct Fall
    {
        UINT nArt;
        BYTE byModus;
        const char* pszMarkiert; // the infill kinds marked on the plane, and "D" for the joist division
    } const faelle[] = {
        {1172, 0, "1181"},           // joists always
        {1201, 0, ""},               // edge joists only when edited,
        {1201, 1, "1181 D"},         // then with their joist division
        {1199, 0, "1205 1170 1717"}, // studs always
        {1297, 1, ""},               // a kind without handler
    };
    for (const Fall& fall : faelle)
    {
        // A new identity and plane for each case, so that marks left by an earlier case cannot be
        // found on this one.
        CRefPointer<CKennungsObject> pKennung(new CKennungsObject);
        CTraegerFlaeche* pFlaeche = Ablegen(pKennung, CTraegerFlaeche::kArtWand);
        std::map<UINT, FPosition<CGefachPosition>*> gefache;
        for (const UINT nGefach : {1181u, 1205u, 1170u, 1717u})
            gefache[nGefach] = Speichern(new FPosition<CGefachPosition>(nGefach, pFlaeche));
        auto* pTeilung = Speichern(new FBalkenTeilung(pFlaeche));
        const CRefPointer<FHolz> pHolz = Holz(fall.nArt, pFlaeche, fall.byModus);

        m_pBerechnung->HolzGeaendert(pHolz, CGesamtBerechnung::kGrundGeaendert);
        std::string strMarkiert;
        // The kinds are collected in this fixed order and not by number, so the expected strings
        // must list 1181 before 1205, 1170 and 1717, with D last.
        for (const UINT nGefach : {1181u, 1205u, 1170u, 1717u})
            if (gefache[nGefach]->m_nMarkiert)
                strMarkiert += (strMarkiert.empty() ? "" : " ") + std::to_string(nGefach);
        if (pTeilung->m_nMarkiert)
            strMarkiert += " D";
        EXPECT_EQ(strMarkiert, fall.pszMarkiert) << fall.nArt << " mode " << int(fall.byModus);
        // The numbering goes stale for any of the cases, even for the kind without a handler that
        // marks nothing.
        EXPECT_TRUE(m_pBerechnung->IsHRBNummernVeraltet()) << fall.nArt;
        m_pBerechnung->SetHRBNummernVeraltet(FALSE);
    }
}

// The mode byte tells an edited rafter from one that was merely recomputed: 1 passes the change on
// to the ties, 0 does not. A deletion passes it on in either case. The ties are found through
// their reference to the same roof plane.
TEST_F(Abhaengigkeiten, AnEditedRafterMarksNothingWithModeZeroButItsDeletionMarksTheTiesOnIt)
{
    CTraegerFlaeche* pDach = Ablegen(m_pWand, CTraegerFlaeche::kArtDach);
    auto* pTeilung = new CTeilung(new CSparren, pDach, 0.8, 0, TRUE);
    auto* pPosition = new FSparrenPosition(pTeilung, 1.0);
    // Position, division and member are linked by hand here, since the rafter has to hang in a
    // real CTeilung for the path from member to division to work.
    pPosition->AddToDataBase(FALSE);
    pTeilung->HaengePositionAn(pPosition);
    auto* pHolz = new CHolz(pPosition, TRUE);
    pPosition->AddHolz(pHolz);
    auto* pZangen = Speichern(new FZangenTeilung);
    pZangen->m_pBezug = pDach;

    pPosition->m_byModus = 0;
    m_pBerechnung->HolzGeaendert(pHolz, CGesamtBerechnung::kGrundGeaendert);
    EXPECT_EQ(pZangen->m_nMarkiert, 0);
    EXPECT_EQ(Buffer().GetBerechnenAnzahl(), 0);

    pPosition->m_byModus = 1;
    m_pBerechnung->HolzGeaendert(pHolz, CGesamtBerechnung::kGrundGeaendert);
    EXPECT_EQ(pZangen->m_nMarkiert, 1) << "an edited rafter marks the ties resting on its division";
    EXPECT_EQ(pPosition->m_byModus, 0) << "and is reset";
    EXPECT_EQ(pTeilung->m_nMarkiert, 0) << "its own division is not marked";

    // The earlier edit left a mark and a count. Both are cleared, so that what is found after the
    // deletion can come from the deletion alone; the mode byte is already back at 0.
    pZangen->m_nMarkiert = 0;
    m_pBerechnung->GetBuffer().LoescheAlleZaehler();
    LoescheHolz(pHolz);
    EXPECT_EQ(pZangen->m_nMarkiert, 1) << "a deleted rafter marks them with mode byte 0 too";
    EXPECT_EQ(Buffer().GetBerechnenAnzahl(), 1);
    LoescheTeilung(pTeilung);
}

// Compares a change of an unedited division, which spreads to nothing, with its deletion, which
// reaches the ties and the edge rafters of the plane but not its purlins.
TEST_F(Abhaengigkeiten, ADeletedRafterDivisionLeavesTheCountAndMarksTiesAndEdgeRaftersOfItsPlane)
{
    CTraegerFlaeche* pDach = Ablegen(m_pWand, CTraegerFlaeche::kArtDach);
    auto* pTeilung = new CTeilung(new CSparren, pDach, 0.8, 0, TRUE);
    auto* pZangen = Speichern(new FZangenTeilung);
    pZangen->m_pBezug = pDach;
    auto* pRandSparren = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_EDGE_RAFTER, pDach));
    auto* pPfette = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_PURLIN, pDach));
    // The division counts itself first, so that its deletion has a mark to take back.
    m_pBerechnung->SetBerechnen(pTeilung, 0);
    ASSERT_EQ(Buffer().GetBerechnenAnzahl(), 1);

    // Unedited, a change marks nothing beyond itself.
    m_pBerechnung->TeilungGeaendert(*pTeilung, CGesamtBerechnung::kGrundGeaendert);
    EXPECT_EQ(pZangen->m_nMarkiert, 0);
    EXPECT_EQ(pRandSparren->m_nMarkiert, 0);

    LoescheTeilung(pTeilung);
    // The count goes from 1 to 0 with the division and back to 1 with the tie division. The edge
    // rafter is marked as well but does not enter this counter.
    EXPECT_EQ(Buffer().GetBerechnenAnzahl(), 1) << "the division's own mark left, the tie's came";
    EXPECT_EQ(pZangen->m_nMarkiert, 1);
    EXPECT_EQ(pRandSparren->m_nMarkiert, 1);
    EXPECT_EQ(pPfette->m_nMarkiert, 0);
}

TEST_F(Abhaengigkeiten, ADeletedMemberLeavesTheQueue)
{
    CTraegerFlaeche* pFlaeche = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    // Kind 1297 has no handler, so what is seen here comes from the part of the deletion common to
    // all kinds.
    const CRefPointer<FHolz> pHolz = Holz(1297, pFlaeche, 0);
    m_pBerechnung->AddHolz(pHolz);
    ASSERT_TRUE(m_pBerechnung->GetHolzListe().Enthaelt(pHolz));
    m_pBerechnung->HolzGeloescht(*pHolz);
    EXPECT_FALSE(m_pBerechnung->GetHolzListe().Enthaelt(pHolz));
    EXPECT_TRUE(m_pBerechnung->IsHRBNummernVeraltet());
}

namespace
{
// The storey the sheets show.
struct FAktuellesGeschoss : CBerechnungsPhasen
{
    CGeschoss* GetAktuellesGeschoss() override { return m_pAktuell; }
    CPtr<CGeschoss> m_pAktuell;
    CScopedInstall<CBerechnungsPhasen> m_installiert{this};
};

// An opening in a wall.
struct FWandOeffnung : CAuswechslung
{
    // The override is the link by which the opening is found from its wall.
    explicit FWandOeffnung(CWand* pWand) : m_pWand(pWand) {}
    CWand* GetWand() const override { return m_pWand; }
    CPtr<CWand> m_pWand;
};

// Adds two storeys and a wall with four kinds of dependants. A test names the current storey first
// and then builds the wall on it or on the other one, because the outcome depends on that choice.
struct WandAbhaengigkeiten : Abhaengigkeiten
{
    // A square ground plan of the storey; its first side.
    CWand* ErsteWand(CGeschoss& geschoss)
    {
        // Four sides of length 4.0 with a right angle at each corner; sides are counted from 1.
        return NeuerHausGrund(geschoss, std::vector<std::pair<double, double>>(4, {4.0, kPi / 2}), 0.3)
            ->GetHausseite(1);
    }
    // What hangs on the wall, in the store.
    void Behaengen(CWand& wand)
    {
        m_pPosition = Speichern(new FPosition<CFlaechenPosition>(1199));
        m_pPosition->SetWand(&wand);
        m_pPlatten = Speichern(new CWandPlatten);
        m_pPlatten->SetWand(&wand);
        m_pOeffnung = Speichern(new FWandOeffnung(&wand));
        m_pLage = Speichern(new CBandLage);
        // The row does not name the wall but lies on one of its planes, so it is found by a
        // different path from the other three.
        m_pLage->SetTraegerFlaeche(Ablegen(&wand, CTraegerFlaeche::kArtWand));
    }
    BOOL NochDa() const
    {
        // True while any one of the four is left. A false result therefore proves that all are
        // gone, but a true one does not prove that all are still there.
        return m_pPosition->IsInDataBase() || m_pPlatten->IsInDataBase() || m_pOeffnung->IsInDataBase() ||
               m_pLage->IsInDataBase();
    }

    FAktuellesGeschoss m_Phasen;
    CRefPointer<FGeschoss> m_pAktuell{new FGeschoss};
    CRefPointer<FGeschoss> m_pAnderes{new FGeschoss};
    // These references keep the objects alive after they have left the store, so that a test can
    // still ask them whether they are in it.
    CRefPointer<FPosition<CFlaechenPosition>> m_pPosition;
    CRefPointer<CWandPlatten> m_pPlatten;
    CRefPointer<FWandOeffnung> m_pOeffnung;
    CRefPointer<CBandLage> m_pLage;
};
} // namespace

TEST_F(WandAbhaengigkeiten, AWallOfAnotherStoreyGetsItsStudDivisionAndTakesItsDependantsAlongWhenDeleted)
{
    // Set before the wall is made: whether a new wall gets its stud division at once depends on
    // its storey not being the current one.
    m_Phasen.m_pAktuell = m_pAktuell;
    CWand* pWand = ErsteWand(*m_pAnderes);
    // Held by a reference, because the division is asked for its state after the wall's deletion
    // has removed it.
    const CRefPointer<CPfostenTeilung> pTeilung(pWand->GetPfostenTeilung());
    ASSERT_NE(pTeilung, nullptr) << "a new wall gets its stud division";
    EXPECT_EQ(pTeilung->m_nMarkiert, 1);
    Behaengen(*pWand);

    CGesamtBerechnungsDienste::Get().MeldeAenderung(pWand, CGesamtBerechnungsDienste::kGeaendert);
    EXPECT_EQ(m_pPosition->m_nMarkiert, 1) << "a changed wall marks its positions";
    // The mode byte is 1, so the position counts as edited when its own turn comes.
    EXPECT_EQ(m_pPosition->m_byModus, 1);

    CGesamtBerechnungsDienste::Get().MeldeAenderung(pWand, CGesamtBerechnungsDienste::kGeloescht);
    EXPECT_FALSE(NochDa());
    EXPECT_FALSE(pTeilung->IsInDataBase());
    EXPECT_EQ(pWand->GetPfostenTeilung(), nullptr);
    // On another storey the dependants go at once, and no recomputation of the roof geometry is
    // asked for.
    EXPECT_EQ(m_pBerechnung->GetFlags() & CGesamtBerechnung::kDachGeometrie, 0u);
}

// The counterpart for the current storey: neither a change nor a deletion touches the dependants
// directly, and the deletion leaves just the request for the roof geometry.
TEST_F(WandAbhaengigkeiten, AWallDeletedOnTheCurrentStoreyOnlyAsksForTheRoofGeometry)
{
    m_Phasen.m_pAktuell = m_pAktuell;
    CWand* pWand = ErsteWand(*m_pAktuell);
    EXPECT_EQ(pWand->GetPfostenTeilung(), nullptr) << "the storey's own computation makes it";
    Behaengen(*pWand);

    CGesamtBerechnungsDienste::Get().MeldeAenderung(pWand, CGesamtBerechnungsDienste::kGeaendert);
    // The same report marks the position when the wall stands on another storey.
    EXPECT_EQ(m_pPosition->m_nMarkiert, 0);
    CGesamtBerechnungsDienste::Get().MeldeAenderung(pWand, CGesamtBerechnungsDienste::kGeloescht);
    // Each of the four is asked for itself, because NochDa would already be satisfied by one
    // survivor.
    EXPECT_TRUE(m_pPosition->IsInDataBase() && m_pPlatten->IsInDataBase() && m_pOeffnung->IsInDataBase() &&
                m_pLage->IsInDataBase());
    EXPECT_NE(m_pBerechnung->GetFlags() & CGesamtBerechnung::kDachGeometrie, 0u);

    // Switched off, nothing listens.
    m_pBerechnung->Ausschalten();
    // Without a current storey the wall counts as one of another storey, whose deletion would take
    // the dependants along. That they stay is then due to the switch alone.
    m_Phasen.m_pAktuell = nullptr;
    CGesamtBerechnungsDienste::Get().MeldeAenderung(pWand, CGesamtBerechnungsDienste::kGeloescht);
    EXPECT_TRUE(m_pPosition->IsInDataBase());
}

// Three conditions have to hold together: the purlin runs along the wall, its box lies within the
// height band around the wall's top, and it is near the wall's plane. Each of the three refused
// cases breaks exactly one of them.
TEST_F(WandAbhaengigkeiten, APurlinTouchesTheWallsItRunsAlongWithinTheirHeightBandAndNearTheirPlane)
{
    CAufzeichnendeUmgebung umgebung;
    const CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben);
    umgebung.m_pProjekt = pProjekt;
    CGeschoss* pAnderes = pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.5);
    // The wall stands on the lower storey, so it is not one of the current storey.
    m_Phasen.m_pAktuell = pProjekt->NeuesGeschoss("OG", 2.7, 0.2, 2.5, 2.5);
    CWand* pWand = ErsteWand(*pAnderes);
    const CPunkt a = pWand->GetA();
    const CPunkt x = pWand->GetRichtung();
    // The boxes below are laid out along x, so the cases would mean nothing if the side ran
    // another way.
    ASSERT_TRUE(IsZero(std::fabs(x.x) - 1.0)) << "the first side runs along x";
    // The wall's top as an absolute height: its lower edge plus its own height.
    const double dOben = pWand->GetWandhoehe()->GetUntereHoehe() + pWand->GetWandhoehe()->GetWandhoehe();

    // The accepted and refused values enclose the limits without naming them: in height 0.3 passes
    // and 0.4 does not, from the plane 0.3 passes and 0.5 does not.
    struct Fall
    {
        const char* pszFall;
        CPunkt richtung;
        double dAbstand;   // of the box's near face from the wall's plane
        double dUeberOben; // of the box's bottom above the wall's top
        bool bBeruehrt;
    } const faelle[] = {
        {"on the wall's top", CPunkt(1, 0, 0), 0.0, 0.0, true},
        {"just inside the band", CPunkt(1, 0, 0), 0.3, 0.3, true},
        {"above the band", CPunkt(1, 0, 0), 0.0, 0.4, false},
        {"away from the plane", CPunkt(1, 0, 0), 0.5, 0.0, false},
        {"across the wall", CPunkt(0, 1, 0), 0.0, 0.0, false},
    };
    for (const Fall& fall : faelle)
    {
        const auto pPosition = HolzPosition(IDS_KIND_PURLIN);
        // The cross product completes a right-handed frame: z with (1, 0, 0) gives (0, 1, 0), z
        // with (0, 1, 0) gives (-1, 0, 0).
        pPosition->SetRahmen(
            {fall.richtung, CPunkt(0, 0, 1).Kreuzprodukt(fall.richtung), CPunkt(0, 0, 1), CPunkt()});
        const double y = a.y + fall.dAbstand;
        const double z = dOben + fall.dUeberOben;
        // The box has the same extent in each case, 2.0 by 0.1 by 0.2. For the purlin across the
        // wall just the frame differs, so the direction is taken from the position and not from
        // the longest edge of the box.
        const CRefPointer<CHolz> pPfette =
            HolzMit(pPosition, HolzKisten({{CPunkt(a.x + 0.5, y, z), CPunkt(a.x + 2.5, y + 0.1, z + 0.2)}}));
        CRefObjectArray<CWand> waende(1);
        CGesamtBerechnung::SammleBeruehrteWaende(*pPfette, waende);
        // The array starts at index 1, and a search without success returns an index below the
        // base.
        EXPECT_EQ(waende.Find(pWand) >= waende.m_nBase, fall.bBeruehrt) << fall.pszFall;
    }
}

namespace
{
// A layer that lists the infill positions of its row.
struct FLage : CFachwerkLage
{
    void SammleGefachPositionen(Feld_Ptr<CBasePosition>& positionen) const override
    {
        for (const CPtr<CBasePosition>& pPosition : m_Positionen)
            positionen.Add(pPosition);
    }
    std::vector<CPtr<CBasePosition>> m_Positionen;
};

// A nog pattern of a class of its own.
struct FEigenerRiegel : CRiegel
{
    // Derived from CRiegel without any change, so it differs from it by its exact class alone.
    FEigenerRiegel() : CRiegel(0.5, 0.5) {}
};

// An opening whose planes are those the test gives it.
struct FOeffnung : FAuswechslung
{
    using FAuswechslung::FAuswechslung;
    BOOL LiegtInFlaeche(const CTraegerFlaeche* pFlaeche) const override
    {
        // Its own plane and one further plane set by the test, which lets an opening touch two
        // planes without any geometry.
        return pFlaeche == GetTraegerFlaeche() || pFlaeche == m_pWeitere;
    }
    CPtr<CTraegerFlaeche> m_pWeitere;
};

// Returns the tie division's purlin joint as a reference, so that a test can write its value. The
// value map is created if it is still missing, and the reference is good as long as that map
// exists. A value of another type would make the cast throw std::bad_cast.
Int& PfettenStoss(CZangenTeilung& teilung)
{
    if (!teilung.GetValueMap())
        teilung.CreateValueMap();
    const CValueMap& werte = *teilung.GetValueMap();
    return dynamic_cast<Int&>(*werte.GetValue(werte.FindId(IDS_ZANGEN_PFETTENSTOSS)));
}
} // namespace

TEST_F(Abhaengigkeiten, ABraceMarksExactlyTheNogsOfItsRow)
{
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    auto* pLage = Speichern(new FLage);
    auto* pRiegel = Speichern(new FPosition<CGefachPosition>(1170, pWand));
    pRiegel->m_pMuster = new CRiegel(0.5, 0.5);
    auto* pEigener = Speichern(new FPosition<CGefachPosition>(1170, pWand));
    pEigener->m_pMuster = new FEigenerRiegel;
    auto* pBand = Speichern(new FPosition<CGefachPosition>(1205, pWand));
    pBand->m_pMuster = new CBand;
    // The row lists a plain nog, a nog of the derived class and a band; the brace itself belongs
    // to the row but is not in its list.
    pLage->m_Positionen = {pRiegel, pEigener, pBand};
    auto* pStrebe = Speichern(new FPosition<CGefachPosition>(1205, pWand));
    pStrebe->m_pMuster = new FMuster(1205);
    const CRefPointer<FHolz> pHolz(new FHolz(pStrebe));

    // The brace lies on the same plane as the nogs, but without a row that is not enough to reach
    // them.
    m_pBerechnung->HolzGeaendert(pHolz, CGesamtBerechnung::kGrundGeaendert);
    EXPECT_EQ(pRiegel->m_nMarkiert, 0) << "a brace of no row marks nothing";

    pStrebe->SetLage(pLage);
    m_pBerechnung->HolzGeaendert(pHolz, CGesamtBerechnung::kGrundGeaendert);
    EXPECT_EQ(pRiegel->m_nMarkiert, 1) << "even unedited";
    EXPECT_EQ(pRiegel->m_byModus, 1);
    EXPECT_EQ(pEigener->m_nMarkiert, 0) << "only patterns of exactly the nog class";
    EXPECT_EQ(pBand->m_nMarkiert, 0);
    // The count confirms the single mark: of the three listed positions just the plain nog was
    // counted.
    EXPECT_EQ(Buffer().GetGeaendertAnzahl(), 1);
}

TEST_F(Abhaengigkeiten, AnEditedDoubleTieMarksItsDivisionOnlyWhenATieTrimmerLiesInIt)
{
    // Both conditions are needed: the mode byte must be 1 and a tie trimmer must lie in the plane.
    // The second and third case each take one of them away.
    struct Fall
    {
        BYTE byModus;
        bool bWechsel;
        bool bMarkiert;
    } const faelle[] = {{1, true, true}, {1, false, false}, {0, true, false}};
    for (const Fall& fall : faelle)
    {
        auto* pZangen = Speichern(new FZangenTeilung);
        auto* pEbene = new FTraegerFlaeche(CTraegerFlaeche::kArtZangen);
        const CRefPointer<CTraegerFlaeche> pHalten(pEbene);
        // The way from the plane to its tie division, by which a trimmer on the plane is assigned
        // to the division.
        pEbene->m_pZangenTeilung = pZangen;
        if (fall.bWechsel)
            Speichern(new FZangenWechsel(pEbene));
        auto* pPosition = new FTeilungsPosition(pZangen, 1.0);
        // Position and plane are not put into the store, so these references are what keeps them
        // alive during the case.
        const CRefPointer<CTeilungsPosition> pPositionHalten(pPosition);
        pPosition->SetMuster(new FMuster(1206));
        pPosition->m_byModus = fall.byModus;
        const CRefPointer<FHolz> pHolz(new FHolz(pPosition));

        m_pBerechnung->HolzGeaendert(pHolz, CGesamtBerechnung::kGrundGeaendert);
        EXPECT_EQ(pZangen->m_nMarkiert != 0, fall.bMarkiert)
            << "mode " << int(fall.byModus) << " trimmer " << fall.bWechsel;
        // The mode byte is used up in each case, even when nothing was marked.
        EXPECT_EQ(pPosition->m_byModus, 0);
        // Empties the store, so that the trimmer of one case is not found in the next.
        LoescheAlles();
    }
}

// A plain purlin reaches just the ties joined to purlins. An edge purlin also reaches the hips,
// valleys and edge rafters, except for the hip with the plumb foot.
TEST_F(Abhaengigkeiten, AnEditedPurlinMarksTheTiesJoinedToPurlinsAndTheHipsOfAnEdgePurlin)
{
    CTraegerFlaeche* pDach = Ablegen(m_pWand, CTraegerFlaeche::kArtDach);
    auto* pGestossen = Speichern(new FZangenTeilung);
    // The value 1 switches the joint to the purlins on. The division pFrei below keeps its default
    // and has to stay unmarked.
    PfettenStoss(*pGestossen).m_Value = 1;
    auto* pFrei = Speichern(new FZangenTeilung);
    auto* pGrat = Speichern(new FPosition<CKantenPosition>(1188, pDach));
    pGrat->m_pMuster = new CGratSparren;
    // A hip whose foot is cut plumb does not follow the purlins.
    auto* pLotrecht = Speichern(new FPosition<CKantenPosition>(1188, pDach));
    pLotrecht->m_pMuster = new CGratSparren;
    pLotrecht->m_pMuster->SetKopfMusterAnfang(0);
    auto* pKehle = Speichern(new FPosition<CKantenPosition>(1188, pDach));
    pKehle->m_pMuster = new CKehlBohle;
    auto* pRand = Speichern(new FPosition<CKantenPosition>(IDS_KIND_EDGE_RAFTER, pDach));
    pRand->m_pMuster = new FMuster(IDS_KIND_EDGE_RAFTER);

    struct Fall
    {
        const char* pszFall;
        bool bKante;
        BYTE byModus;
        const char*
            pszMarkiert; // T tie joined to purlins, G hip, P plumb-footed hip, K valley, R edge rafter
    } const faelle[] = {
        {"a plain purlin", false, 1, "T"},
        {"an edge purlin", true, 1, "T G K R"},
        {"an unedited one", true, 0, ""},
    };
    for (const Fall& fall : faelle)
    {
        CRefPointer<CBasePosition> pPosition;
        if (fall.bKante)
            pPosition = Speichern(new FPosition<CKantenPosition>(IDS_KIND_PURLIN, pDach));
        else
            pPosition = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_PURLIN, pDach));
        pPosition->SetMuster(new FMuster(IDS_KIND_PURLIN));
        pPosition->m_byModus = fall.byModus;
        const CRefPointer<FHolz> pHolz(new FHolz(pPosition));
        m_pBerechnung->HolzGeaendert(pHolz, CGesamtBerechnung::kGrundGeaendert);

        std::string strMarkiert;
        // The list type is spelled out because the pointers have different classes and have to
        // convert to the common base. F and P are collected too, though no case expects them, so a
        // wrong mark would show in the string.
        for (const auto& [pObjekt, pszName] :
             std::initializer_list<std::pair<CDialogTarget*, const char*>>{{pGestossen, "T"},
                                                                           {pFrei, "F"},
                                                                           {pGrat, "G"},
                                                                           {pLotrecht, "P"},
                                                                           {pKehle, "K"},
                                                                           {pRand, "R"}})
        {
            if (pObjekt->m_nMarkiert)
                strMarkiert += (strMarkiert.empty() ? "" : " ") + std::string(pszName);
            // Cleared after reading, because the six objects are shared by the three cases.
            pObjekt->m_nMarkiert = 0;
        }
        EXPECT_EQ(strMarkiert, fall.pszMarkiert) << fall.pszFall;
        EXPECT_EQ(pPosition->m_byModus, 0) << fall.pszFall;
    }
}

// A row refers to a member that may be deleted before it. The row must then drop the pointer and
// keep its pattern, and the infill of its plane has to be computed anew.
TEST_F(Abhaengigkeiten, DeletingARowsReferenceMemberLetsTheRowForgetItAndMarksTheInfillOfItsPlane)
{
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    std::map<UINT, FPosition<CGefachPosition>*> gefache;
    for (const UINT nGefach : {1170u, 1205u, 1717u, 1181u})
        gefache[nGefach] = Speichern(new FPosition<CGefachPosition>(nGefach, pWand));
    // Kind 1297 marks nothing by itself, so the marks found below come from its role as the row's
    // reference member.
    const CRefPointer<FHolz> pStiel = Holz(1297, pWand, 0);
    auto* pLage = Speichern(new CBandLage);
    pLage->Setze(new CBand, pStiel);
    pLage->SetTraegerFlaeche(pWand);
    auto* pAndere = Speichern(new CBandLage);
    const CRefPointer<FHolz> pAnderesHolz = Holz(1297, pWand, 0);
    pAndere->Setze(new CBand, pAnderesHolz);

    m_pBerechnung->HolzGeloescht(*pStiel);
    EXPECT_EQ(pLage->GetHolz(), nullptr);
    EXPECT_NE(pLage->GetBand(), nullptr) << "the row keeps its pattern";
    // A row that refers to another member is left alone, although that member lies on the same
    // plane.
    EXPECT_EQ(pAndere->GetHolz(), pAnderesHolz);
    for (const UINT nGefach : {1170u, 1205u, 1717u})
        EXPECT_EQ(gefache[nGefach]->m_nMarkiert, 1) << nGefach;
    // The infill of kind 1181 does not follow the row, unlike the other three.
    EXPECT_EQ(gefache[1181]->m_nMarkiert, 0);
}

TEST_F(WandAbhaengigkeiten, AFrameWallDivisionMarksItsUndividedPanelsAndThoseWithoutStudJoints)
{
    m_Phasen.m_pAktuell = m_pAktuell;
    CWand* pWand = ErsteWand(*m_pAnderes);
    // A panel set is marked when either number is 0. Of the four cases just {1, 1}, divided and
    // with studs at its joints, is left out, which gives the layer count of 3 further down.
    struct Fall
    {
        int nTeilung;
        int nArt;
        bool bMarkiert;
    } const faelle[] = {{0, 1, true}, {1, 0, true}, {1, 1, false}, {0, 0, true}};
    std::vector<CWandPlatten*> platten;
    for (const Fall& fall : faelle)
    {
        auto* pPlatten = Speichern(new CWandPlatten);
        pPlatten->SetWand(pWand);
        pPlatten->SetPlattenTeilung(fall.nTeilung);
        pPlatten->SetPlattenArt(fall.nArt);
        platten.push_back(pPlatten);
    }
    CPfostenTeilung* pPfosten = pWand->GetPfostenTeilung();
    ASSERT_NE(pPfosten, nullptr);
    m_pBerechnung->TeilungGeaendert(*pPfosten, CGesamtBerechnung::kGrundGeaendert);
    EXPECT_EQ(Buffer().GetSchichtAnzahl(), 0) << "a plain stud division leaves the panels alone";

    // Turns the wall's plain stud division into a frame division. The result comes back as the
    // base class, so the cast below checks that the change took place.
    CPfostenTeilung* pHRB = CHRBTeilung::WandleInHRBTeilung(*pWand);
    ASSERT_NE(dynamic_cast<CHRBTeilung*>(pHRB), nullptr);
    pHRB->SetTraegerFlaeche(Ablegen(pWand, CTraegerFlaeche::kArtWand));
    m_pBerechnung->TeilungGeaendert(*pHRB, CGesamtBerechnung::kGrundGeaendert);
    for (std::size_t i = 0; i < platten.size(); ++i)
        EXPECT_EQ(platten[i]->m_nMarkiert != 0, faelle[i].bMarkiert) << i;
    EXPECT_EQ(Buffer().GetSchichtAnzahl(), 3) << "each counted as a layer object";

    // A marked panel with studs at its joints asks for the division again; an unmarked one not.
    m_pBerechnung->GetBuffer().LoescheAlleZaehler();
    // The first half left marks and counts behind; both are cleared to look at the opposite
    // direction, from the panels to the division.
    pHRB->m_nMarkiert = 0;
    // platten[2] is the case {1, 1}, which the division did not mark. Without a mark of its own
    // its report has no effect.
    m_pBerechnung->WandPlatteGeaendert(*platten[2]);
    EXPECT_EQ(pHRB->m_nMarkiert, 0);
    platten[2]->m_nMarkiert = 1;
    CGesamtBerechnungsDienste::Get().MeldeAenderung(platten[2], CGesamtBerechnungsDienste::kGeaendert);
    EXPECT_EQ(pHRB->m_nMarkiert, 1);
    // Marked for computation but not as edited, so the division does not pass the change on again
    // as if a user had made it.
    EXPECT_EQ(pHRB->m_byModus, 0);
    // platten[1] is the case {1, 0} and still carries its mark from above, so the missing stud
    // joints are the reason why the count stays at 1.
    m_pBerechnung->WandPlatteGeaendert(*platten[1]);
    EXPECT_EQ(Buffer().GetBerechnenAnzahl(), 1) << "a panel without stud joints does not";
}

// A bottom plate reaches the division through its wall: with mode 0 nothing happens, with mode 1
// both the frame division and the panels are marked and take over the 1, and the plate's own byte
// returns to 0.
TEST_F(WandAbhaengigkeiten, AnEditedBottomPlateMarksTheFrameDivisionAndPanelsOfItsWall)
{
    m_Phasen.m_pAktuell = m_pAktuell;
    CWand* pWand = ErsteWand(*m_pAnderes);
    CPfostenTeilung* pHRB = CHRBTeilung::WandleInHRBTeilung(*pWand);
    auto* pPlatten = Speichern(new CWandPlatten);
    pPlatten->SetWand(pWand);
    CTraegerFlaeche* pFlaeche = Ablegen(pWand, CTraegerFlaeche::kArtWand);
    auto* pSchwelle = Speichern(new FPosition<CFlaechenPosition>(1202, pFlaeche));
    pSchwelle->m_pMuster = new FMuster(1202);
    // A second plate on the same plane, there to show that the change does not spread from plate
    // to plate.
    auto* pAndere = Speichern(new FPosition<CFlaechenPosition>(1202, pFlaeche));
    pAndere->m_pMuster = new FMuster(1202);
    const CRefPointer<FHolz> pHolz(new FHolz(pSchwelle));

    pSchwelle->m_byModus = 0;
    m_pBerechnung->HolzGeaendert(pHolz, CGesamtBerechnung::kGrundGeaendert);
    EXPECT_EQ(pHRB->m_nMarkiert, 0) << "unedited, nothing";

    pSchwelle->m_byModus = 1;
    m_pBerechnung->HolzGeaendert(pHolz, CGesamtBerechnung::kGrundGeaendert);
    EXPECT_EQ(pHRB->m_nMarkiert, 1);
    EXPECT_EQ(pHRB->m_byModus, 1);
    EXPECT_EQ(pPlatten->m_nMarkiert, 1);
    EXPECT_EQ(pPlatten->m_byModus, 1);
    EXPECT_EQ(pSchwelle->m_byModus, 0) << "reset";
    EXPECT_EQ(pAndere->m_nMarkiert, 0) << "the other plates only in a timber-frame project";
}

// Two sets of objects on planes of different nodes: the one on the wall's plane has to go with the
// wall, the one on the plane of m_pDecke has to stay.
TEST_F(Abhaengigkeiten, ADeletedNodeTakesTheDivisionsAndSurfacePositionsOfItsPlanesAlong)
{
    CTraegerFlaeche* pEigene = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    CTraegerFlaeche* pFremde = Ablegen(m_pDecke, CTraegerFlaeche::kArtBalkenlage);
    auto* pTeilung = Speichern(new FBalkenTeilung(pEigene));
    auto* pFremdeTeilung = Speichern(new FBalkenTeilung(pFremde));
    auto* pPosition = Speichern(new FPosition<CFlaechenPosition>(1170, pEigene));
    // An edge position lies on the deleted node's plane as well, but it is not a surface position
    // and is spared.
    auto* pKante = Speichern(new FPosition<CKantenPosition>(1180, pEigene));
    auto* pFremdePosition = Speichern(new FPosition<CFlaechenPosition>(1170, pFremde));

    // The same call with a mere change as the reason comes first, to show that it removes nothing.
    m_pBerechnung->KnotenEntfernt(*m_pWand, CGesamtBerechnung::kGrundGeaendert);
    EXPECT_TRUE(pTeilung->IsInDataBase() && pPosition->IsInDataBase()) << "only a deletion";
    m_pBerechnung->KnotenEntfernt(*m_pWand, CGesamtBerechnung::kGrundGeloescht);
    EXPECT_FALSE(pTeilung->IsInDataBase());
    EXPECT_FALSE(pPosition->IsInDataBase());
    EXPECT_TRUE(pKante->IsInDataBase()) << "surface positions only";
    EXPECT_TRUE(pFremdeTeilung->IsInDataBase() && pFremdePosition->IsInDataBase());
}

// An edited opening leaves out the division of its own plane but marks that of the further plane
// it touches. Once the opening is deleted, its own plane's division is marked as well.
TEST_F(Abhaengigkeiten, AnEditedOpeningMarksThePlanesItTouchesItsOwnOnlyWhenItGoes)
{
    CTraegerFlaeche* pEigene = Ablegen(m_pWand, CTraegerFlaeche::kArtDach);
    CTraegerFlaeche* pWeitere = Ablegen(m_pDecke, CTraegerFlaeche::kArtDach);
    auto* pEigeneTeilung = Speichern(new FTeilung);
    pEigeneTeilung->m_pFlaeche = pEigene;
    auto* pWeitereTeilung = Speichern(new FTeilung);
    pWeitereTeilung->m_pFlaeche = pWeitere;
    auto* pPfette = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_PURLIN, pEigene));
    pPfette->m_pMuster = new FMuster(IDS_KIND_PURLIN);
    auto* pRiegel = Speichern(new FPosition<CFlaechenPosition>(1170, pWeitere));
    pRiegel->m_pMuster = new FMuster(1170);
    auto* pOeffnung = Speichern(new FOeffnung(pEigene));
    pOeffnung->m_pWeitere = pWeitere;
    m_pKoerper->AddToDataBase(FALSE);
    // The planes are reached through the carrier body, which has just entered the store. An
    // earlier lookup is dropped here so that the next one finds it, and the assertion checks that
    // it does.
    m_pBerechnung->VergissTraegerMultiPlane();
    ASSERT_EQ(m_pBerechnung->GetTraegerMultiPlane(), m_pKoerper);

    // Mode 2 does not count as an edit; just 1 does.
    pOeffnung->m_byModus = 2;
    m_pBerechnung->OeffnungGeaendert(*pOeffnung, CGesamtBerechnung::kGrundGeaendert);
    // The sum of both counters is 0, so neither a division nor a position was marked.
    EXPECT_EQ(Buffer().GetBerechnenAnzahl() + Buffer().GetGeaendertAnzahl(), 0) << "not edited";
    EXPECT_EQ(pOeffnung->m_byModus, 0) << "reset in every case";

    pOeffnung->m_byModus = 1;
    m_pBerechnung->OeffnungGeaendert(*pOeffnung, CGesamtBerechnung::kGrundGeaendert);
    EXPECT_EQ(pWeitereTeilung->m_nMarkiert, 1);
    EXPECT_EQ(pWeitereTeilung->m_byModus, 1);
    EXPECT_EQ(pEigeneTeilung->m_nMarkiert, 0) << "its own plane's division computes it anyway";
    // The purlin lies on the opening's own plane, so leaving that plane out applies to its
    // division and not to its purlins.
    EXPECT_EQ(pPfette->m_nMarkiert, 1) << "the purlins of its planes";
    EXPECT_EQ(pRiegel->m_nMarkiert, 0) << "nogs do not follow it";

    LoescheAuswechslung(pOeffnung);
    EXPECT_EQ(pEigeneTeilung->m_nMarkiert, 1) << "deleted, its own plane's division too";
}

TEST_F(WandAbhaengigkeiten, AChangedCornerOrWallEndAsksForItsStoreyAndTakesTheValue)
{
    m_Phasen.m_pAktuell = m_pAktuell;
    CWand* pWand = ErsteWand(*m_pAnderes);
    CWand* pZweite = pWand->GetHausGrund()->GetHausseite(2);
    // The corner joins the end of the first side to the start of the second, so both walls belong
    // to the same storey.
    auto* pEcke = Speichern(
        new CEckeWandWand(pWand, CEckeWandWand::Lage::kEnde, pZweite, CEckeWandWand::Lage::kAnfang, FALSE));
    // The number handed over ends up in the corner's mode byte, and the storey of its walls is
    // flagged for recomputation.
    m_pBerechnung->EckeGeaendert(*pEcke, 3);
    EXPECT_TRUE(m_pAnderes->IsNeuBerechnen());
    EXPECT_EQ(pEcke->m_byModus, 3);

    // Cleared, because the corner has already set it and the wall end has to be judged by itself.
    m_pAnderes->SetNeuBerechnen(FALSE);
    auto* pEnde = Speichern(new CWandEnde(pWand, 1, 0.1));
    m_pBerechnung->WandEndeGeaendert(*pEnde, 2);
    EXPECT_FALSE(m_pAnderes->IsNeuBerechnen()) << "a wall end without carrier plane changes nothing";
    EXPECT_EQ(pEnde->m_byModus, 0);

    CRefObjectArray<CFlaeche> flaechen(1);
    flaechen.Add(TraegerRechteck(0, 1));
    // First without a carrier body in the store: the call must neither fail nor create one.
    m_pBerechnung->SetzeKennungsFlaechen(flaechen, *pEnde);
    EXPECT_EQ(::GetTraegerMultiPlane(), nullptr) << "without a carrier body none is made";
    m_pKoerper->AddToDataBase(FALSE);
    m_pBerechnung->SetzeKennungsFlaechen(flaechen, *pEnde);
    // The planes are filed in the body under the wall end itself; one area went in, so one plane
    // is expected.
    const CTraegerPtrArray* pEndFlaechen = m_pKoerper->FindKennungsListe(pEnde);
    ASSERT_NE(pEndFlaechen, nullptr) << "the areas became the wall end's planes";
    EXPECT_EQ(pEndFlaechen->GetSize(), 1);
    // The same call as before, which now has an effect because the wall end has a plane.
    m_pBerechnung->WandEndeGeaendert(*pEnde, 2);
    EXPECT_TRUE(m_pAnderes->IsNeuBerechnen());
    EXPECT_EQ(pEnde->m_byModus, 2);
}

// A support stands between a wall and the purlin resting on it. A change of the wall passes
// through it to a wall purlin; a deletion takes the support and its own positions but leaves the
// purlin.
TEST_F(WandAbhaengigkeiten, AWallsSupportsGoWithItsOwnPositionsAndItsWallPurlinsFollowItsChanges)
{
    m_Phasen.m_pAktuell = m_pAktuell;
    CWand* pWand = ErsteWand(*m_pAnderes);
    CWand* pZweite = pWand->GetHausGrund()->GetHausseite(2);
    auto* pWandPfette = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_PURLIN));
    pWandPfette->m_pMuster = new CPfette(2);
    // The purlins name the second side as their wall, so a mark after a change of the first side
    // can come from the support alone.
    pWandPfette->SetWand(pZweite);
    auto* pFirstPfette = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_PURLIN));
    pFirstPfette->m_pMuster = new CPfette(0);
    pFirstPfette->SetWand(pZweite);
    auto* pEigene = Speichern(new FPosition<CFlaechenPosition>(1199));
    const CRefPointer<CHolz> pWandPfettenHolz(new CHolz(pWandPfette, 0));
    const CRefPointer<CHolz> pFirstPfettenHolz(new CHolz(pFirstPfette, 0));
    const CRefPointer<CPfettenAuflager> pAuflager = AuflagerAn(pWand, pWandPfettenHolz);
    const CRefPointer<CPfettenAuflager> pFirstAuflager = AuflagerAn(pWand, pFirstPfettenHolz);
    // A position belonging to the support itself, which has to disappear together with it.
    pAuflager->m_Riegel.Add(pEigene);

    CGesamtBerechnungsDienste::Get().MeldeAenderung(pWand, CGesamtBerechnungsDienste::kGeaendert);
    EXPECT_EQ(pWandPfette->m_nMarkiert, 1) << "a wall purlin resting on the wall";
    EXPECT_EQ(pWandPfette->m_byModus, 1);
    EXPECT_EQ(pFirstPfette->m_nMarkiert, 0) << "another purlin kind";

    CGesamtBerechnungsDienste::Get().MeldeAenderung(pWand, CGesamtBerechnungsDienste::kGeloescht);
    EXPECT_FALSE(pAuflager->IsInDataBase());
    EXPECT_FALSE(pEigene->IsInDataBase());
    EXPECT_TRUE(pWandPfette->IsInDataBase());
}

namespace
{
// The phases of a storey change, recorded.
struct FGeschossPhasen : FAktuellesGeschoss
{
    // The two overrides write what they were called for into one string, so a test checks phase,
    // storey and order with a single comparison.
    void BerechneBodenPlattenTraeger(CGeschoss& geschoss) override
    {
        m_Aufrufe += "Platten " + Name(geschoss);
    }
    void AktualisiereBoeden(CGeschoss& geschoss) override { m_Aufrufe += "Boeden " + Name(geschoss); }
    std::string Name(const CGeschoss& geschoss) const
    {
        return &geschoss == m_pAktuell ? "aktuell;" : "anderes;";
    }
    std::string m_Aufrufe;
};

struct FUnterzug : CUnterzug_Geschoss_Position
{
    CGeschoss* GetGeschoss() const override { return m_pGeschoss; }
    // Notes the mode of each report instead of acting on it.
    void OnGeschoss(int nModus) override { m_Modi.push_back(nModus); }
    CPtr<CGeschoss> m_pGeschoss;
    std::vector<int> m_Modi;
};
} // namespace

TEST_F(WandAbhaengigkeiten, AStoreyChangeRecomputesItsPanelsOrTakesItsWallsDependantsAlong)
{
    FGeschossPhasen phasen;
    CScopedInstall<CBerechnungsPhasen> installiert(&phasen);
    // These phases replace the fixture's own for this test, so the current storey has to be set
    // here and not on m_Phasen.
    phasen.m_pAktuell = m_pAktuell;
    CWand* pWand = ErsteWand(*m_pAnderes);
    Behaengen(*pWand);
    auto* pUnterzug = Speichern(new FUnterzug);
    pUnterzug->m_pGeschoss = m_pAnderes;

    // Mode 2 has just the floor panels' carriers computed and leaves the walls alone.
    m_pBerechnung->OnGeschoss(*m_pAnderes, 2);
    EXPECT_EQ(phasen.m_Aufrufe, "Platten anderes;");
    EXPECT_TRUE(m_pPosition->IsInDataBase()) << "the panels alone";

    phasen.m_Aufrufe.clear();
    // Mode 3 removes what hangs on the walls of the storey and then brings its floors up to date.
    m_pBerechnung->OnGeschoss(*m_pAnderes, 3);
    EXPECT_FALSE(NochDa()) << "the wall's dependants went";
    EXPECT_EQ(pWand->GetPfostenTeilung(), nullptr);
    EXPECT_EQ(phasen.m_Aufrufe, "Boeden anderes;");
    EXPECT_EQ(pUnterzug->m_Modi, (std::vector<int>{2, 3})) << "its bearers are told first";
    EXPECT_EQ(m_pBerechnung->GetFlags() & CGesamtBerechnung::kDachGeometrie, 0u);

    // The current storey's walls stay for the roof geometry's recomputation.
    CWand* pAktuelleWand = ErsteWand(*m_pAktuell);
    // Overwrites the fixture's pointers with new dependants on the current storey's wall, so the
    // check below concerns these and not the ones already removed.
    Behaengen(*pAktuelleWand);
    m_pBerechnung->OnGeschoss(*m_pAktuell, 3);
    EXPECT_TRUE(m_pPosition->IsInDataBase());
    EXPECT_NE(m_pBerechnung->GetFlags() & CGesamtBerechnung::kDachGeometrie, 0u);

    m_pBerechnung->Ausschalten();
    // The record is emptied first, since otherwise the earlier calls would still be in it.
    phasen.m_Aufrufe.clear();
    m_pBerechnung->OnGeschoss(*m_pAnderes, 2);
    EXPECT_EQ(phasen.m_Aufrufe, "") << "switched off, nothing";
}

TEST_F(WandAbhaengigkeiten,
       MarkingTheWallsTogetherFindsWhatLiesOnEachByItselfOrByItsPlaneAndItsSupportsWallPurlins)
{
    m_Phasen.m_pAktuell = m_pAktuell;
    CHausGrund& hausGrund = *ErsteWand(*m_pAnderes)->GetHausGrund();
    CRefObjectArray<CWand> waende;
    // Filled in the order of the sides, so the numbers 1 to 4 in the table are the sides
    // themselves and 0 is free to mean none.
    for (int i = 1; i <= 4; ++i)
        waende.Add(hausGrund.GetHausseite(i));
    // Builds one stored position from a row of the table. A purlin kind below 0 makes a stud
    // without a pattern; a wall number of 0 leaves out the link or the plane.
    const auto position = [&](int nWand, int nFlaechenWand, int nPfettenArt)
    {
        auto* pPosition = Speichern(new FPosition<CFlaechenPosition>(
            nPfettenArt < 0 ? 1199 : IDS_KIND_PURLIN,
            nFlaechenWand ? Ablegen(waende.GetAt(nFlaechenWand), CTraegerFlaeche::kArtWand) : nullptr));
        if (nPfettenArt >= 0)
            pPosition->m_pMuster = new CPfette(nPfettenArt);
        if (nWand)
            pPosition->SetWand(waende.GetAt(nWand));
        return pPosition;
    };
    // Members and supports are held here until the marking has run; otherwise they would go at the
    // end of each round.
    std::vector<CRefPointer<CHolz>> aufgelegt;
    std::vector<CRefPointer<CPfettenAuflager>> auflager;
    // A position may be reached by the wall it names, by the wall of its plane or, for a wall
    // purlin, by its support. The third case is reached by two walls, 3 and 4, which is why just
    // the fact of a mark is checked and not its number.
    struct Fall
    {
        int nWand;         // the wall it names, 0 for none
        int nFlaechenWand; // the wall of its carrier plane, 0 for none
        int nPfettenArt;   // the purlin kind, -1 for a stud
        bool bAufgelegt;   // on the support of wall 4
        bool bMarkiert;
    } const faelle[] = {
        {1, 0, -1, false, true},  // on its wall
        {0, 2, -1, false, true},  // on its wall's plane
        {3, 4, -1, false, true},  // on two walls
        {0, 0, -1, false, false}, // on none
        {0, 0, 2, true, true},    // a wall purlin resting on a wall
        {0, 0, 0, true, false},   // another purlin kind resting on it
        {0, 0, 2, false, false},  // a wall purlin resting on none
    };
    std::vector<FPosition<CFlaechenPosition>*> positionen;
    for (const Fall& fall : faelle)
    {
        positionen.push_back(position(fall.nWand, fall.nFlaechenWand, fall.nPfettenArt));
        if (fall.bAufgelegt)
        {
            aufgelegt.emplace_back(new CHolz(positionen.back(), 0));
            auflager.push_back(AuflagerAn(waende.GetAt(4), aufgelegt.back()));
        }
    }

    // One call for the four walls, after all positions stand, so a position has to be found among
    // the others and not by itself.
    m_pBerechnung->MarkiereWandAbhaengige(waende);
    for (std::size_t i = 0; i < positionen.size(); ++i)
        EXPECT_EQ(positionen[i]->m_nMarkiert != 0, faelle[i].bMarkiert) << "case " << i;
}

TEST_F(WandAbhaengigkeiten, AStoreyMadeDirtyByTheComputationMarksWhatLiesOnItsWallsAndLaterReportsMarkAtOnce)
{
    m_Phasen.m_pAktuell = m_pAktuell;
    CWand* pWand = ErsteWand(*m_pAnderes);
    Behaengen(*pWand);
    // Marks before it returns: the position on the wall is already marked and has mode 1 on the
    // next line.
    m_pBerechnung->AlleWaendeDirtySetzen(*m_pAnderes);
    EXPECT_EQ(m_pPosition->m_nMarkiert, 1);
    EXPECT_EQ(m_pPosition->m_byModus, 1);

    // Both values are reset, so that the mark found below must come from the single report that
    // follows.
    m_pPosition->m_nMarkiert = 0;
    m_pPosition->m_byModus = 0;
    CGesamtBerechnungsDienste::Get().MeldeAenderung(pWand, CGesamtBerechnungsDienste::kGeaendert);
    EXPECT_EQ(m_pPosition->m_nMarkiert, 1) << "the reports are no longer collected";
}

#include "model/computation/object/GesamtBerechnung.h"
#include "model/tests/TraegerKoerperTest.h"

#include "geometry/NumberFunctions.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/GesamtBerechnungsDienste.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/HolzMuster.h"
#include "model/removal/Loeschen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/walls/Gefach.h"
#include "model/walls/WandPlatten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace
{
// A joist division lying on its plane.
class FBalkenTeilung : public CBalkenTeilung
{
public:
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
        m_pBerechnung->Einschalten();
        m_pBerechnung->GetBuffer().LoescheAlleZaehler();
        m_pBerechnung->SetNummerierungAktuell();
    }
    void TearDown() override
    {
        LoescheGesamtBerechnung();
        TraegerKoerperTest::TearDown();
    }
    // A member of a position of the kind on the plane, with the position's mode byte.
    CRefPointer<FHolz> Holz(UINT nArt, CTraegerFlaeche* pFlaeche, BYTE byModus)
    {
        auto* pPosition = Speichern(new FPosition<CFlaechenPosition>(nArt, pFlaeche));
        pPosition->m_pMuster = new FMuster(nArt);
        pPosition->m_byModus = byModus;
        return new FHolz(pPosition);
    }
    const CGesbeBuffer& Buffer() const { return m_pBerechnung->GetBuffer(); }

    CGesamtBerechnung* m_pBerechnung = nullptr;
};
} // namespace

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
        CRefPointer<CKennungsObject> pKennung(new CKennungsObject);
        CTraegerFlaeche* pFlaeche = Ablegen(pKennung, CTraegerFlaeche::kArtWand);
        std::map<UINT, FPosition<CGefachPosition>*> gefache;
        for (const UINT nGefach : {1181u, 1205u, 1170u, 1717u})
            gefache[nGefach] = Speichern(new FPosition<CGefachPosition>(nGefach, pFlaeche));
        auto* pTeilung = Speichern(new FBalkenTeilung(pFlaeche));
        const CRefPointer<FHolz> pHolz = Holz(fall.nArt, pFlaeche, fall.byModus);

        m_pBerechnung->HolzGeaendert(pHolz, CGesamtBerechnung::kGrundGeaendert);
        std::string strMarkiert;
        for (const UINT nGefach : {1181u, 1205u, 1170u, 1717u})
            if (gefache[nGefach]->m_nMarkiert)
                strMarkiert += (strMarkiert.empty() ? "" : " ") + std::to_string(nGefach);
        if (pTeilung->m_nMarkiert)
            strMarkiert += " D";
        EXPECT_EQ(strMarkiert, fall.pszMarkiert) << fall.nArt << " mode " << int(fall.byModus);
        EXPECT_TRUE(m_pBerechnung->IsNummerierungVeraltet()) << fall.nArt;
        m_pBerechnung->SetNummerierungAktuell();
    }
}

TEST_F(Abhaengigkeiten, AnEditedRafterMarksNothingWithModeZeroButItsDeletionMarksTheTiesOnIt)
{
    CTraegerFlaeche* pDach = Ablegen(m_pWand, CTraegerFlaeche::kArtDach);
    auto* pTeilung = new CTeilung(new CSparren, pDach, 0.8, 0, TRUE);
    auto* pPosition = new FSparrenPosition(pTeilung, 1.0);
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

    pZangen->m_nMarkiert = 0;
    m_pBerechnung->GetBuffer().LoescheAlleZaehler();
    LoescheHolz(pHolz);
    EXPECT_EQ(pZangen->m_nMarkiert, 1) << "a deleted rafter marks them with mode byte 0 too";
    EXPECT_EQ(Buffer().GetBerechnenAnzahl(), 1);
    LoescheTeilung(pTeilung);
}

TEST_F(Abhaengigkeiten, ADeletedRafterDivisionLeavesTheCountAndMarksTiesAndEdgeRaftersOfItsPlane)
{
    CTraegerFlaeche* pDach = Ablegen(m_pWand, CTraegerFlaeche::kArtDach);
    auto* pTeilung = new CTeilung(new CSparren, pDach, 0.8, 0, TRUE);
    auto* pZangen = Speichern(new FZangenTeilung);
    pZangen->m_pBezug = pDach;
    auto* pRandSparren = Speichern(new FPosition<CFlaechenPosition>(CBasePosition::kRandsparren, pDach));
    auto* pPfette = Speichern(new FPosition<CFlaechenPosition>(CBasePosition::kPfette, pDach));
    m_pBerechnung->SetBerechnen(pTeilung, 0);
    ASSERT_EQ(Buffer().GetBerechnenAnzahl(), 1);

    // Unedited, a change marks nothing beyond itself.
    m_pBerechnung->TeilungGeaendert(*pTeilung, CGesamtBerechnung::kGrundGeaendert);
    EXPECT_EQ(pZangen->m_nMarkiert, 0);
    EXPECT_EQ(pRandSparren->m_nMarkiert, 0);

    LoescheTeilung(pTeilung);
    EXPECT_EQ(Buffer().GetBerechnenAnzahl(), 1) << "the division's own mark left, the tie's came";
    EXPECT_EQ(pZangen->m_nMarkiert, 1);
    EXPECT_EQ(pRandSparren->m_nMarkiert, 1);
    EXPECT_EQ(pPfette->m_nMarkiert, 0);
}

TEST_F(Abhaengigkeiten, ADeletedMemberLeavesTheQueue)
{
    CTraegerFlaeche* pFlaeche = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    const CRefPointer<FHolz> pHolz = Holz(1297, pFlaeche, 0);
    m_pBerechnung->AddHolz(pHolz);
    ASSERT_TRUE(m_pBerechnung->GetHolzListe().Enthaelt(pHolz));
    m_pBerechnung->HolzGeloescht(*pHolz);
    EXPECT_FALSE(m_pBerechnung->GetHolzListe().Enthaelt(pHolz));
    EXPECT_TRUE(m_pBerechnung->IsNummerierungVeraltet());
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
    explicit FWandOeffnung(CWand* pWand) : m_pWand(pWand) {}
    CWand* GetWand() const override { return m_pWand; }
    CPtr<CWand> m_pWand;
};

struct WandAbhaengigkeiten : Abhaengigkeiten
{
    // A square ground plan of the storey; its first side.
    CWand* ErsteWand(CGeschoss& geschoss)
    {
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
    }
    BOOL NochDa() const
    {
        return m_pPosition->IsInDataBase() || m_pPlatten->IsInDataBase() || m_pOeffnung->IsInDataBase();
    }

    FAktuellesGeschoss m_Phasen;
    CRefPointer<FGeschoss> m_pAktuell{new FGeschoss};
    CRefPointer<FGeschoss> m_pAnderes{new FGeschoss};
    CRefPointer<FPosition<CFlaechenPosition>> m_pPosition;
    CRefPointer<CWandPlatten> m_pPlatten;
    CRefPointer<FWandOeffnung> m_pOeffnung;
};
} // namespace

TEST_F(WandAbhaengigkeiten, AWallOfAnotherStoreyGetsItsStudDivisionAndTakesItsDependantsAlongWhenDeleted)
{
    m_Phasen.m_pAktuell = m_pAktuell;
    CWand* pWand = ErsteWand(*m_pAnderes);
    const CRefPointer<CPfostenTeilung> pTeilung(pWand->GetPfostenTeilung());
    ASSERT_NE(pTeilung, nullptr) << "a new wall gets its stud division";
    EXPECT_EQ(pTeilung->m_nMarkiert, 1);
    Behaengen(*pWand);

    CGesamtBerechnungsDienste::Get().MeldeAenderung(pWand, CGesamtBerechnungsDienste::kGeaendert);
    EXPECT_EQ(m_pPosition->m_nMarkiert, 1) << "a changed wall marks its positions";
    EXPECT_EQ(m_pPosition->m_byModus, 1);

    CGesamtBerechnungsDienste::Get().MeldeAenderung(pWand, CGesamtBerechnungsDienste::kGeloescht);
    EXPECT_FALSE(NochDa());
    EXPECT_FALSE(pTeilung->IsInDataBase());
    EXPECT_EQ(pWand->GetPfostenTeilung(), nullptr);
    EXPECT_EQ(m_pBerechnung->GetFlags() & CGesamtBerechnung::kDachGeometrie, 0u);
}

TEST_F(WandAbhaengigkeiten, AWallDeletedOnTheCurrentStoreyOnlyAsksForTheRoofGeometry)
{
    m_Phasen.m_pAktuell = m_pAktuell;
    CWand* pWand = ErsteWand(*m_pAktuell);
    EXPECT_EQ(pWand->GetPfostenTeilung(), nullptr) << "the storey's own computation makes it";
    Behaengen(*pWand);

    CGesamtBerechnungsDienste::Get().MeldeAenderung(pWand, CGesamtBerechnungsDienste::kGeaendert);
    EXPECT_EQ(m_pPosition->m_nMarkiert, 0);
    CGesamtBerechnungsDienste::Get().MeldeAenderung(pWand, CGesamtBerechnungsDienste::kGeloescht);
    EXPECT_TRUE(m_pPosition->IsInDataBase() && m_pPlatten->IsInDataBase() && m_pOeffnung->IsInDataBase());
    EXPECT_NE(m_pBerechnung->GetFlags() & CGesamtBerechnung::kDachGeometrie, 0u);

    // Switched off, nothing listens.
    m_pBerechnung->Ausschalten();
    m_Phasen.m_pAktuell = nullptr;
    CGesamtBerechnungsDienste::Get().MeldeAenderung(pWand, CGesamtBerechnungsDienste::kGeloescht);
    EXPECT_TRUE(m_pPosition->IsInDataBase());
}

TEST_F(WandAbhaengigkeiten, APurlinTouchesTheWallsItRunsAlongWithinTheirHeightBandAndNearTheirPlane)
{
    CAufzeichnendeUmgebung umgebung;
    const CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben);
    umgebung.m_pProjekt = pProjekt;
    CGeschoss* pAnderes = pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.5);
    m_Phasen.m_pAktuell = pProjekt->NeuesGeschoss("OG", 2.7, 0.2, 2.5, 2.5);
    CWand* pWand = ErsteWand(*pAnderes);
    const CPunkt a = pWand->GetA();
    const CPunkt x = pWand->GetRichtung();
    ASSERT_TRUE(IsZero(std::fabs(x.x) - 1.0)) << "the first side runs along x";
    const double dOben = pWand->GetWandhoehe()->GetUntereHoehe() + pWand->GetWandhoehe()->GetWandhoehe();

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
        const auto pPosition = HolzPosition(CBasePosition::kPfette);
        pPosition->SetRahmen(
            {fall.richtung, CPunkt(0, 0, 1).Kreuzprodukt(fall.richtung), CPunkt(0, 0, 1), CPunkt()});
        const double y = a.y + fall.dAbstand;
        const double z = dOben + fall.dUeberOben;
        const CRefPointer<CHolz> pPfette =
            HolzMit(pPosition, HolzKisten({{CPunkt(a.x + 0.5, y, z), CPunkt(a.x + 2.5, y + 0.1, z + 0.2)}}));
        CRefObjectArray<CWand> waende(1);
        CGesamtBerechnung::SammleBeruehrteWaende(*pPfette, waende);
        EXPECT_EQ(waende.Find(pWand) >= waende.m_nBase, fall.bBeruehrt) << fall.pszFall;
    }
}

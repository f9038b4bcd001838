// A position builds its members on contour faces: without a frame every member goes and the
// recompute mark stays; otherwise one member per face group, each given its group and queued once,
// in the fixed order of the pattern's steps, and the mark is cleared.
#include "core/ScopedInstall.h"
#include "geometry/Ebene.h"
#include "geometry/ObjPunkt.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/crosssections/Querschnitt.h"
#include "model/positions/Wechsel.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace positions_kontur_test
{
using Schritte = std::vector<std::string>;

// A pattern of 0.1 × 0.2 placing its members along the world axes, with the contour faces it is
// given (none: the member strip is cut with the face set); it notes the steps of the building.
class FKonturMuster : public CHolzMuster
{
public:
    explicit FKonturMuster(Schritte& schritte) : m_Schritte(schritte)
    {
        SetDimension(new Dimension(0.1, 0.2));
    }
    BOOL BautHoelzer() const override { return TRUE; }
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CBasePosition&) override
    {
        x = CPunkt(1, 0, 0);
        y = CPunkt(0, 1, 0);
        z = CPunkt(0, 0, 1);
        bezug = CPunkt(0, 0.5, 0);
        return TRUE;
    }
    BOOL GetKontur1(CTraegerArray& konturFlaechen, CBasePosition&, const CTraegerArray&) const override
    {
        for (const CRefPointer<CTraegerFlaeche>& pFlaeche : m_Kontur)
            konturFlaechen.Add(pFlaeche);
        return !m_Kontur.empty();
    }
    void FilterKonturFlaechen(CTraegerArray& konturFlaechen, const CBasePosition&) const override
    {
        m_Schritte.push_back("filtern " + std::to_string(konturFlaechen.GetSize()));
    }
    void BegradigeKonturFlaechen(CTraegerArray&, const CBasePosition&) const override
    {
        m_Schritte.emplace_back("begradigen");
    }
    void ModifyKontur(CTraegerArray&, CBasePosition&) override { m_Schritte.emplace_back("anpassen"); }
    void ErzeugeFlaeche(CRefPointer<CGOFlaeche>& pFlaeche, int& nFlag, const CBasePosition&) const override
    {
        pFlaeche = nullptr;
        nFlag = 0;
        m_Schritte.emplace_back("Grafik");
    }

    Schritte& m_Schritte;
    std::vector<CRefPointer<CTraegerFlaeche>> m_Kontur;
};

// Counts the members queued for their machinings.
struct FWarteschlange : CGesamtBerechnungsDienste
{
    void HolzZuBearbeiten(CHolz& holz) override { ++m_anzahl[&holz]; }
    std::map<const CHolz*, int> m_anzahl;
};

struct PositionsKontur : ProjektSpeicherTest
{
    // A position in the store on the level plane [0, 4] × [0, 1] with the reference point
    // (0, 0, 3), holding two members from an earlier run and marked for recomputation.
    CRefPointer<FPosition<CBasePosition>> Position(CHolzMuster* pMuster)
    {
        m_pTraeger->SetBezugspunkt(CPunkt(0, 0, 3));
        auto position = HolzPosition(IDS_KIND_RAFTER, pMuster, m_pTraeger);
        // The kind tests read the position's own pattern.
        position->SetMuster(pMuster);
        position->AddToDataBase(FALSE);
        position->SetHolzAnzahl(2);
        position->m_nMarkiert = 1;
        return position;
    }
    // The contour face over [x0, x1] × [y0, y1] with the number.
    static CRefPointer<CTraegerFlaeche> Kontur(double y0, double y1, int nNummer)
    {
        CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, y0, y1);
        pFlaeche->SetNummer(nNummer);
        return pFlaeche;
    }
    static int Konturen(CHolz& holz) { return holz.GetTraegerKoerper()->GetAnzahlFlaechen(); }

    CRefPointer<CTraegerFlaeche> m_pTraeger{TraegerRechteck(0, 4)};
    Schritte m_Schritte;
    FWarteschlange m_Warteschlange;
    CScopedInstall<CGesamtBerechnungsDienste> m_Install{&m_Warteschlange};
};

TEST_F(PositionsKontur, WithoutAFrameEveryMemberGoesAndTheMarkStays)
{
    CTraegerArray flaechen;
    for (CHolzMuster* pMuster : std::initializer_list<CHolzMuster*>{nullptr, new CAufPunktHolz})
    {
        SCOPED_TRACE(pMuster ? pMuster->GetRuntimeClass()->m_lpszClassName : "no pattern");
        const CRefPointer<CHolzMuster> pGehalten(pMuster);
        const auto position = Position(pMuster);
        // The point-placed pattern has no frame without a carrier plane.
        position->m_pErste = nullptr;
        const CRefPointer<CHolz> pAlt(position->GetHolzNr(1));

        EXPECT_FALSE(position->Berechnen(flaechen));
        EXPECT_EQ(position->GetHolzAnzahl(), 0);
        EXPECT_FALSE(pAlt->IsInDataBase()) << "deleted through the cascade";
        EXPECT_EQ(position->m_nMarkiert, 1);
    }
    EXPECT_TRUE(m_Warteschlange.m_anzahl.empty());
}

// A kind whose member building is still to come (the plain pattern stands in for the divisions'
// kinds) leaves the members a project brought.
TEST_F(PositionsKontur, AKindStillToComeKeepsItsMembers)
{
    CTraegerArray flaechen;
    const CRefPointer<CHolzMuster> pMuster(new CHolzMuster);
    const auto position = Position(pMuster);
    EXPECT_FALSE(position->Berechnen(flaechen));
    EXPECT_EQ(position->GetHolzAnzahl(), 2);
    EXPECT_EQ(position->m_nMarkiert, 0);
}

// The trimming kinds have their frame and contour: on the level plane [0, 4] × [0, 1] the trimmer
// runs along the plane's reference direction, the infill timber across it, each 0.1 wide.
TEST_F(PositionsKontur, TheTrimmingKindsBuildTheirMembers)
{
    const struct
    {
        CAuswechslungsHolz* pMuster;
        CPunkt punkt;
        double dFlaeche;
    } faelle[] = {
        {new CWechsel(CBreite(2, 0.1), CStaerke(2, 0.2), 5, FALSE), CPunkt(0, 0.5, 0), 0.4},
        {new CFuellHolz(CBreite(2, 0.1), CStaerke(2, 0.2), 4, FALSE), CPunkt(2, 0, 0), 0.1},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pMuster->GetRuntimeClass()->m_lpszClassName);
        const CRefPointer<CHolzMuster> pGehalten(fall.pMuster);
        fall.pMuster->SetPunkt(fall.punkt);
        const auto position = Position(fall.pMuster);
        CTraegerArray flaechen;
        flaechen.Add(TraegerRechteck(0, 4));
        EXPECT_TRUE(position->Berechnen(flaechen));
        ASSERT_EQ(position->GetHolzAnzahl(), 1);
        const CTraegerFlaeche* pFlaeche = position->GetHolzNr(1)->GetTraegerKoerper()->GetFlaeche(1);
        ASSERT_TRUE(pFlaeche);
        EXPECT_NEAR(pFlaeche->GetInhalt(), fall.dFlaeche, 1e-9);
    }
}

TEST_F(PositionsKontur, EachFaceGroupBecomesAMemberQueuedOnce)
{
    FKonturMuster* pMuster = new FKonturMuster(m_Schritte);
    const auto position = Position(pMuster);
    pMuster->m_Kontur = {Kontur(0, 0.1, 7), Kontur(0.5, 0.6, 7), Kontur(1, 1.1, 0), Kontur(2, 2.1, 9)};
    CTraegerArray flaechen;

    EXPECT_TRUE(position->Berechnen(flaechen));
    EXPECT_EQ(m_Schritte, (Schritte{"filtern 4", "begradigen", "anpassen", "Grafik"}));
    ASSERT_EQ(position->GetHolzAnzahl(), 3);
    EXPECT_EQ(position->m_nMarkiert, 0);
    const std::vector<int> konturen{2, 1, 1};
    for (int n = 1; n <= 3; ++n)
    {
        CHolz* pHolz = position->GetHolzNr(n);
        EXPECT_EQ(Konturen(*pHolz), konturen[n - 1]) << n;
        EXPECT_EQ(m_Warteschlange.m_anzahl[pHolz], 1) << n;
    }
    EXPECT_EQ(m_Warteschlange.m_anzahl.size(), 3u);

    // The first group's faces: member contours at the plane's reference point; the axis starts at
    // the group's low corner moved half the width across and reaches half its length along.
    const CTraegerMultiPlane& kontur = *position->GetHolzNr(1)->GetTraegerKoerper();
    for (int i = 1; i <= 2; ++i)
    {
        EXPECT_EQ(kontur.GetFlaeche(i)->GetArt(), CTraegerFlaeche::kArtErgebnis);
        EXPECT_EQ(kontur.GetFlaeche(i)->GetBezugspunkt(), CPunkt(0, 0, 3));
    }
    EXPECT_EQ(position->GetHolzNr(1)->GetAchsPunkt1(), CPunkt(0, 0.05, 0));
    EXPECT_EQ(position->GetHolzNr(1)->GetAchsPunkt2(), CPunkt(2, 0.05, 0));
}

// Without contour faces of its own the member strip (0.1 wide, centred on y = 0.5, a metre
// beyond the faces at each end, clipped to the plane) is cut with every face of the set.
TEST_F(PositionsKontur, TheMemberStripIsCutWithTheFaceSet)
{
    FKonturMuster* pMuster = new FKonturMuster(m_Schritte);
    const auto position = Position(pMuster);
    CTraegerArray flaechen;
    flaechen.Add(TraegerRechteck(0, 1.5));
    flaechen.Add(TraegerRechteck(2.5, 4));
    flaechen.Add(TraegerRechteck(0, 4, 0.7, 1));

    EXPECT_TRUE(position->Berechnen(flaechen));
    ASSERT_EQ(position->GetHolzAnzahl(), 2) << "the face beside the strip gives none";
    for (int n = 1; n <= 2; ++n)
    {
        const CTraegerFlaeche* pFlaeche = position->GetHolzNr(n)->GetTraegerKoerper()->GetFlaeche(1);
        ASSERT_TRUE(pFlaeche);
        EXPECT_NEAR(pFlaeche->GetInhalt(), 0.15, 1e-9) << n;
        EXPECT_EQ(pFlaeche->GetNummer(), 0);
    }

    CRefPointer<CTraegerFlaeche> pStreifen;
    position->BerechneMusterFlaeche(pStreifen, flaechen);
    ASSERT_TRUE(pStreifen);
    EXPECT_NEAR(pStreifen->GetInhalt(), 0.4, 1e-9) << "4 long within the plane, 0.1 wide";
}

// A set that is the carrier plane alone gives the contour the same set as another object gives:
// the strip's cut with the plane, whole, split by a hole it crosses, or past a hole it keeps clear
// of, on a rectangle and on an L-shaped plane.
TEST_F(PositionsKontur, TheCarrierPlaneAloneCutsTheStripAsItsCopyDoes)
{
    const struct
    {
        const char* pszFall;
        std::vector<CPunkt> umriss;
        std::vector<CPunkt> loch;
        std::vector<double> inhalte;
    } faelle[] = {
        {"a rectangle", {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}}, {}, {0.4}},
        {"a hole across the strip",
         {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}},
         {{1.5, 0.3, 0}, {2.5, 0.3, 0}, {2.5, 0.7, 0}, {1.5, 0.7, 0}},
         {0.15, 0.15}},
        {"a hole beside the strip",
         {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}},
         {{1.5, 0.7, 0}, {2.5, 0.7, 0}, {2.5, 0.9, 0}, {1.5, 0.9, 0}},
         {0.4}},
        {"an L-shaped plane", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {3, 2, 0}, {3, 1, 0}, {0, 1, 0}}, {}, {0.4}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : fall.umriss)
            punkte.Add(new CObjPunkt(p));
        m_pTraeger = new CTraegerFlaeche;
        m_pTraeger->SetPunkte(punkte);
        if (!fall.loch.empty())
        {
            CRefObjectArray<CObjPunkt> loch;
            for (const CPunkt& p : fall.loch)
                loch.Add(new CObjPunkt(p));
            m_pTraeger->AddLochAusPunkten(loch);
        }
        const auto position = Position(new FKonturMuster(m_Schritte));
        ASSERT_TRUE(position->BerechneRahmen());
        CRefPointer<CTraegerFlaeche> pKopie(new CTraegerFlaeche);
        pKopie->Kopieren(*m_pTraeger);
        CTraegerArray traeger, kopie;
        traeger.Add(m_pTraeger);
        kopie.Add(pKopie);
        CTraegerArray ausTraeger, ausKopie;
        position->BerechneStandardKontur(ausTraeger, traeger);
        position->BerechneStandardKontur(ausKopie, kopie);
        ASSERT_EQ(ausTraeger.GetSize(), static_cast<INT_PTR>(fall.inhalte.size()));
        ASSERT_EQ(ausKopie.GetSize(), ausTraeger.GetSize());
        for (int i = 0; i < ausTraeger.GetSize(); ++i)
        {
            const CTraegerFlaeche& a = *ausTraeger.GetAt(ausTraeger.m_nBase + i);
            const CTraegerFlaeche& b = *ausKopie.GetAt(ausKopie.m_nBase + i);
            EXPECT_NEAR(a.GetInhalt(), fall.inhalte[static_cast<std::size_t>(i)], 1e-9) << i;
            ASSERT_EQ(a.GetAnzahlKurven(), 1) << i;
            EXPECT_EQ(EckenMitKanten(*a.GetKurve(1)), EckenMitKanten(*b.GetKurve(1))) << i;
            EXPECT_EQ(a.GetNummer(), 0) << i;
        }
    }
}
// The building computation reaches the member building through the calls it makes: on a set, on
// the fields a division gives the position (not the set), and the division strip as footprint.
TEST_F(PositionsKontur, TheComputationsCallsReachTheMemberBuilding)
{
    FKonturMuster* pMuster = new FKonturMuster(m_Schritte);
    const auto position = Position(pMuster);
    CGesbeFla_Dach set;
    set.Add(TraegerRechteck(0, 4));
    position->BerechneHoelzer(set);
    EXPECT_EQ(position->GetHolzAnzahl(), 1);
    EXPECT_EQ(position->m_nMarkiert, 0);

    CTraegerArray felder;
    felder.Add(TraegerRechteck(0, 1));
    felder.Add(TraegerRechteck(2, 3));
    felder.Add(TraegerRechteck(3.5, 4));
    position->BerechneHoelzerAusFeldern(felder, set);
    EXPECT_EQ(position->GetHolzAnzahl(), 3) << "one member per field";

    const CRefPointer<CTraegerFlaeche> pFussabdruck = position->BildeFlaeche(set);
    ASSERT_TRUE(pFussabdruck);
    EXPECT_NEAR(pFussabdruck->GetInhalt(), 0.4, 1e-9);
    position->SetzeNurFlaeche(1);
    EXPECT_FALSE(position->BildeFlaeche(set)) << "a position showing its face only has no strip";
}
// A purlin's contour faces dropped onto a plane: a sloping face keeps its number and the head
// patterns of its edges; a face standing on the plane collapses and goes.
TEST(PositionsKonturProjektion, FacesAreDroppedOntoThePlaneAndCollapsedOnesGo)
{
    CRefPointer<CTraegerFlaeche> pSchraeg = TraegerVieleck({{0, 0, 0}, {4, 0, 0}, {4, 1, 1}, {0, 1, 1}});
    pSchraeg->SetNummer(7);
    const CRefPointer<CKopfMuster> pKopf(new CKopfMuster(0.5, 0.0));
    pSchraeg->GetTraegerKanten().front()->SetKopfMuster(pKopf);
    CTraegerArray kontur;
    kontur.Add(pSchraeg);
    kontur.Add(TraegerVieleck({{0, 2, 0}, {4, 2, 0}, {4, 2, 1}, {0, 2, 1}}));

    CBasePosition::ProjiziereKonturFlaechen(kontur, CEbene(CPunkt(0, 0, 0), CPunkt(0, 0, 1)));
    ASSERT_EQ(kontur.GetSize(), 1);
    const CTraegerFlaeche& flaeche = *kontur.GetAt(1);
    EXPECT_NEAR(flaeche.GetInhalt(), 4.0, 1e-9);
    EXPECT_EQ(flaeche.GetNummer(), 7);
    int nMitKopf = 0;
    for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
    {
        EXPECT_NEAR(pKante->GetAnfangsPunkt()->z, 0.0, 1e-12);
        nMitKopf += pKante->GetKopfMuster() == pKopf ? 1 : 0;
    }
    EXPECT_EQ(nMitKopf, 1);
}

// The end edges of a strip: the ends of the two edges along X ordered in the target's frame.
TEST(PositionsKonturStirnKanten, TheEndsOfTheTwoLongSidesGiveTheEndEdges)
{
    const double w = 0.5235987755982988; // 30 degrees
    const CPunkt u(std::cos(w), std::sin(w), 0);
    const CPunkt v = std::sqrt(0.5) * CPunkt(-std::sin(w), std::cos(w), 1);
    const CPunkt o(2, 1, 3);
    struct SFall
    {
        const char* pName;
        std::vector<CPunkt> ecken;
        CPunkt x;
        bool bZielGeneigt;
        // Start and end of each expected edge; an empty pair for a null output.
        std::vector<CPunkt> kante1, kante2;
    };
    const std::vector<SFall> faelle = {
        {"rectangle along X",
         {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}},
         CPunkt(1, 0, 0),
         false,
         {{0, 0, 0}, {0, 1, 0}},
         {{4, 0, 0}, {4, 1, 0}}},
        {"turned on a sloped plane",
         {o, o + 4 * u, o + 4 * u + v, o + v},
         u,
         true,
         {o, o + v},
         {o + 4 * u, o + 4 * u + v}},
        {"trapezoid",
         {{0, 0, 0}, {4, 0, 0}, {3, 1, 0}, {1, 1, 0}},
         CPunkt(1, 0, 0),
         false,
         {{0, 0, 0}, {1, 1, 0}},
         {{3, 1, 0}, {4, 0, 0}}},
        {"first start higher: swapped",
         {{1, 0, 0}, {3, 0, 0}, {4, 1, 0}, {0, 1, 0}},
         CPunkt(1, 0, 0),
         false,
         {{3, 0, 0}, {4, 1, 0}},
         {{0, 1, 0}, {1, 0, 0}}},
        {"three edges along X",
         {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 1, 0}, {0, 1, 0}},
         CPunkt(1, 0, 0),
         false,
         {},
         {}},
        {"strip ending in a point",
         {{0, 0, 0}, {4, 0, 0}, {4, 2e-5, 0}},
         CPunkt(1, 0, 0),
         false,
         {},
         {{4, 0, 0}, {4, 2e-5, 0}}},
        {"long sides not along X",
         {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}},
         CPunkt(0.6, 0.8, 0),
         false,
         {},
         {}},
    };
    CRefPointer<CTraegerFlaeche> pGeneigt = TraegerRechteck(0, 4, 0, 1, o, u, v);
    pGeneigt->SetBezugspunkt(o);
    for (const SFall& fall : faelle)
    {
        SCOPED_TRACE(fall.pName);
        CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
        CRefObjectArray<CObjPunkt> ecken;
        for (const CPunkt& p : fall.ecken)
            ecken.Add(new CObjPunkt(p));
        pFlaeche->SetPunkte(ecken);
        auto position = HolzPosition(IDS_KIND_RAFTER);
        position->SetRahmen({fall.x, CPunkt(0, 0, 1).Kreuzprodukt(fall.x), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
        CRefPointer<CTraegerKante> pKante1(new CTraegerKante), pKante2(new CTraegerKante);
        position->GetStirnKanten(pKante1, pKante2,
                                 fall.bZielGeneigt ? static_cast<CTraegerFlaeche*>(pGeneigt) : nullptr,
                                 *pFlaeche);
        const auto pruefe = [](const CTraegerKante* pKante, const std::vector<CPunkt>& erwartet)
        {
            ASSERT_EQ(pKante != nullptr, !erwartet.empty());
            if (!pKante)
                return;
            EXPECT_TRUE(PunktNahe(*pKante->GetAnfangsPunkt(), erwartet[0]));
            EXPECT_TRUE(PunktNahe(*pKante->GetEndPunkt(), erwartet[1]));
        };
        pruefe(pKante1, fall.kante1);
        pruefe(pKante2, fall.kante2);
    }
}
} // namespace positions_kontur_test

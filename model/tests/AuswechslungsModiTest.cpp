// What each trimming mode builds when a division's step cuts an opening out of its set: where the
// trimmers and fillers run, which pieces of the cut studs remain, the room a filler needs beside
// the studs, and a wall of masonry or log planks that keeps no trimming. Every measure is worked by
// hand from the fixture's hole, clearances and cross-sections.
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKennung.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/Pfosten.h"
#include "model/tests/OeffnungTestHilfen.h"
#include "model/tests/TeilungTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <ostream>
#include <vector>

namespace auswechslungs_modi_test
{
namespace
{
// A member's extent in the wall: along it (x) and up it (z).
struct Stueck
{
    double x0, x1, z0, z1;
    bool operator==(const Stueck& b) const
    {
        const auto nahe = [](double a, double c) { return std::abs(a - c) < 1e-9; };
        return nahe(x0, b.x0) && nahe(x1, b.x1) && nahe(z0, b.z0) && nahe(z1, b.z1);
    }
};
std::ostream& operator<<(std::ostream& out, const Stueck& s)
{
    return out << "x " << s.x0 << ".." << s.x1 << " z " << s.z0 << ".." << s.z1;
}
using Stuecke = std::vector<Stueck>;

// The extents of the position's members, from the corners of their outlines, bottom first.
Stuecke StueckeVon(const CBasePosition& position)
{
    Stuecke stuecke;
    for (int h = 1; h <= position.GetHolzAnzahl(); ++h)
    {
        const CTraegerMultiPlane* pKontur = position.GetHolzNr(h)->GetTraegerKoerper();
        if (!pKontur || pKontur->GetAnzahlFlaechen() == 0)
            continue;
        Stueck s{1e9, -1e9, 1e9, -1e9};
        for (int i = 1; i <= pKontur->GetAnzahlFlaechen(); ++i)
            for (int k = 1; k <= pKontur->GetFlaeche(i)->GetAnzahlKurven(); ++k)
            {
                const CKurve& kurve = *pKontur->GetFlaeche(i)->GetKurve(k);
                for (int j = 1; j <= kurve.GetAnzahlKanten(); ++j)
                {
                    const CPunkt& p = *kurve.GetKante(j)->GetAnfangsPunkt(&kurve);
                    s = {std::min(s.x0, p.x), std::max(s.x1, p.x), std::min(s.z0, p.z), std::max(s.z1, p.z)};
                }
            }
        stuecke.push_back(s);
    }
    std::ranges::sort(stuecke, [](const Stueck& a, const Stueck& b) { return a.z0 < b.z0; });
    return stuecke;
}

// The members of the array's positions; an array without positions has none.
Stuecke StueckeVon(const CRefObjectArray<CFlaechenPosition>& positionen)
{
    EXPECT_LE(positionen.GetSize(), 1) << "one position on the wall's plane";
    return positionen.GetSize() == 1 ? StueckeVon(*positionen.GetAt(positionen.m_nBase)) : Stuecke{};
}

// A window hole 1.2 wide and 1.0 high from (1.4, 0, 1.0) in the wall: trimmers 0.12 wide 0.03 below
// and 0.14 wide 0.01 above it, fillers 0.10 wide 0.05 to its left and 0.08 wide 0.02 to its right.
struct FOeffnung : CAuswechslung
{
    FOeffnung(CTraegerFlaeche* pFlaeche, int nModus) : CAuswechslung(pFlaeche, FALSE)
    {
        SetzeLoch(*this, CPunkt(1.4, 0, 1.0), 1.2, 1.0, 0);
        SetzeHolzmasse(0.12, 0.06, 0.14, 0.06, 0.10, 0.06, 0.08, 0.06);
        m_WechselAbstandUnten = Double(0.03);
        m_WechselAbstandOben = Double(0.01);
        m_FuellholzAbstandLinks = Double(0.05);
        m_FuellholzAbstandRechts = Double(0.02);
        m_AuswechslungsModus = Int(nModus);
        AddToDataBase(FALSE);
    }
};

struct FMassivschicht : CSchicht
{
    FMassivschicht() : CSchicht(0.24) {}
    BOOL IsMassivschicht() const override { return TRUE; }
};
struct FBlockbohlenschicht : CSchicht
{
    FBlockbohlenschicht() : CSchicht(0.12) {}
    BOOL IsBlockbohlenschicht() const override { return TRUE; }
};

// A wall's plane 4 long and 3 high, upright over the x axis, and a division of studs 0.08 wide at
// 0.8, 1.6, 2.4 and 3.2 along it. The hole's cut range runs 0.12 + 0.03 below it and 0.14 + 0.01
// above (z 0.85 to 2.15), and along the wall to the inner faces of the studs beside it (x 0.84 to
// 3.16); the studs at 1.6 and 2.4 cross it.
class AuswechslungsModi : public TeilungsKoerperTest
{
protected:
    void SetUp() override
    {
        TeilungsKoerperTest::SetUp();
        // The members get their bodies, by which the trimmers cut the fillers' faces.
        GetGesamtBerechnung()->Einschalten();
        m_pWandFlaeche->SetArt(0, CTraegerFlaeche::kArtWand);
        NeueTeilung();
    }

    // The division with its four studs, made anew.
    void NeueTeilung()
    {
        m_pTeilung = new CTeilung(TRUE);
        CRefPointer<CHolzMuster> pStiel = MusterDerBreite<CPfosten>(0.08);
        pStiel->SetStaerke(0.1);
        m_pTeilung->SetMuster(pStiel);
        m_pTeilung->SetTraegerFlaeche(m_pWandFlaeche);
        m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
        m_pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        for (const double x : {0.8, 1.6, 2.4, 3.2})
            Stiel(x);
    }

    // The plane becomes the wall's, with that load-bearing layer.
    void SetTragendeSchicht(CSchicht* pSchicht)
    {
        m_pWandFlaeche->SetKennung(new CTraegerKennung(nullptr, m_pWand));
        CSchichten& schichten = *m_pWand->GetSchichten();
        schichten.GetSchicht(0);
        schichten.SetAt(0, CRefPointer<CSchicht>(pSchicht));
    }

    void Stiel(double x)
    {
        const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(x, m_pTeilung, TRUE));
        m_pTeilung->SortiereEin(pPosition);
        m_pTeilung->ErzeugeTeilungsPunkt(*pPosition, TRUE);
    }

    // The division's step of the computation: the openings cut out of a set of the wall's plane,
    // then the studs built in what is left.
    void Berechne()
    {
        CGesbeFlaKopie set;
        set.SetBezugsFlaeche(m_pWandFlaeche);
        set.Add(m_pWandFlaeche);
        GetGesamtBerechnung()->FehlFlaechenOeffnungen(set, *m_pWandFlaeche, *m_pTeilung);
        m_pTeilung->Berechnen(set);
    }

    // The members of the stud at x.
    Stuecke StielStuecke(double x) const
    {
        for (POSITION pos = m_pTeilung->GetPositionen().GetHeadPosition(); pos;)
            if (const CTeilungsPosition* p = m_pTeilung->GetPositionen().GetNext(pos);
                std::abs(p->GetPosition() - x) < 1e-9)
                return StueckeVon(*p);
        ADD_FAILURE() << "no stud at " << x;
        return {};
    }

    CRefPointer<CTraegerFlaeche> m_pWandFlaeche{
        TraegerRechteck(0, 4, 0, 3, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1))};
    CRefPointer<CWand> m_pWand{new CWand(0.3, 4.0, std::numbers::pi / 2, nullptr)};
    CRefPointer<CTeilung> m_pTeilung;
};
} // namespace

TEST_F(AuswechslungsModi, EachModeFramesTheHoleItsOwnWayAndTheStudsStopAtTheCutRange)
{
    // The lower trimmer's faces z 0.85..0.97, the upper's 2.01..2.15; the fillers' faces x 1.25..1.35
    // (1.4 − 0.05 − 0.10) and 2.62..2.70 (2.6 + 0.02 + 0.08).
    const Stueck untenVoll{0.84, 3.16, 0.85, 0.97};
    const Stueck obenVoll{0.84, 3.16, 2.01, 2.15};
    const auto links = [](double z0, double z1) { return Stueck{1.25, 1.35, z0, z1}; };
    const auto rechts = [](double z0, double z1) { return Stueck{2.62, 2.70, z0, z1}; };
    struct Fall
    {
        const char* pszWas;
        int nModus;
        Stuecke unten, oben, links, rechts;
    };
    const Fall faelle[] = {
        {"0: the fillers between the trimmers, which span the range",
         0,
         {untenVoll},
         {obenVoll},
         {links(0.97, 2.01)},
         {rechts(0.97, 2.01)}},
        {"1: the fillers from the foot of the wall up to the upper trimmer, the lower trimmer between them",
         1,
         {{1.35, 2.62, 0.85, 0.97}},
         {obenVoll},
         {links(0.0, 2.01)},
         {rechts(0.0, 2.01)}},
        {"2: the fillers through the whole wall but for the trimmers",
         2,
         {untenVoll},
         {obenVoll},
         {links(0.0, 0.85), links(0.97, 2.01), links(2.15, 3.0)},
         {rechts(0.0, 0.85), rechts(0.97, 2.01), rechts(2.15, 3.0)}},
        {"3: the fillers in the wall outside the range",
         3,
         {untenVoll},
         {obenVoll},
         {links(0.0, 0.85), links(2.15, 3.0)},
         {rechts(0.0, 0.85), rechts(2.15, 3.0)}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        const CRefPointer<FOeffnung> pOeffnung(new FOeffnung(m_pWandFlaeche, fall.nModus));
        Berechne();
        EXPECT_EQ(StueckeVon(pOeffnung->GetWechselPositionenUnten()), fall.unten);
        EXPECT_EQ(StueckeVon(pOeffnung->GetWechselPositionenOben()), fall.oben);
        EXPECT_EQ(StueckeVon(pOeffnung->GetFuellholzPositionenLinks()), fall.links);
        EXPECT_EQ(StueckeVon(pOeffnung->GetFuellholzPositionenRechts()), fall.rechts);
        EXPECT_EQ(pOeffnung->GetSchraegePositionen().GetSize(), 0) << "a rectangle";
        // In every mode the studs across the range keep their pieces below and above it.
        EXPECT_EQ(StielStuecke(0.8), (Stuecke{{0.76, 0.84, 0.0, 3.0}}));
        EXPECT_EQ(StielStuecke(1.6), (Stuecke{{1.56, 1.64, 0.0, 0.85}, {1.56, 1.64, 2.15, 3.0}}));
        EXPECT_EQ(StielStuecke(2.4), (Stuecke{{2.36, 2.44, 0.0, 0.85}, {2.36, 2.44, 2.15, 3.0}}));
        EXPECT_EQ(StielStuecke(3.2), (Stuecke{{3.16, 3.24, 0.0, 3.0}}));
        pOeffnung->RemoveFromDataBase();
    }
}

TEST_F(AuswechslungsModi, AFillerThatNoLongerFindsRoomBesideTheStudsGoesInModesOneToThree)
{
    for (const int nModus : {0, 1, 2, 3})
    {
        SCOPED_TRACE(nModus);
        NeueTeilung();
        const CRefPointer<FOeffnung> pOeffnung(new FOeffnung(m_pWandFlaeche, nModus));
        Berechne();
        ASSERT_EQ(pOeffnung->GetFuellholzPositionenLinks().GetSize(), 1);
        const CPtr<CFlaechenPosition> pLinks(pOeffnung->GetFuellholzPositionenLinks().GetAt(1));
        // A stud where the left filler stands (1.26..1.34 in its 1.25..1.35).
        Stiel(1.3);
        Berechne();
        const bool bBleibt = nModus == 0;
        EXPECT_EQ(pOeffnung->GetFuellholzPositionenLinks().GetSize(), bBleibt ? 1 : 0);
        EXPECT_EQ(pLinks != nullptr, bBleibt) << "deleted when it goes";
        EXPECT_EQ(pOeffnung->GetFuellholzPositionenRechts().GetSize(), 1) << "the right one has its room";
        pOeffnung->RemoveFromDataBase();
    }
}

TEST_F(AuswechslungsModi, AWallOfMasonryOrLogPlanksKeepsNoTrimming)
{
    struct Fall
    {
        const char* pszWas;
        CRefPointer<CSchicht> pTragend;
    };
    const Fall faelle[] = {{"masonry", new FMassivschicht}, {"log planks", new FBlockbohlenschicht}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        SetTragendeSchicht(new CSchicht(0.16));
        const CRefPointer<FOeffnung> pOeffnung(new FOeffnung(m_pWandFlaeche, 0));
        Berechne();
        Feld_Ptr<CBasePosition> vorher;
        ASSERT_EQ(pOeffnung->SammlePositionen(vorher), 4) << "a timber layer takes the trimming";
        std::vector<CPtr<CBasePosition>> positionen;
        for (int i = vorher.m_nBase; i <= vorher.GetUpperBound(); ++i)
            positionen.emplace_back(vorher.GetAt(i));

        SetTragendeSchicht(fall.pTragend);
        Berechne();
        Feld_Ptr<CBasePosition> nachher;
        EXPECT_EQ(pOeffnung->SammlePositionen(nachher), 0);
        for (const CPtr<CBasePosition>& pPosition : positionen)
            EXPECT_EQ(pPosition, nullptr) << "deleted";
        pOeffnung->RemoveFromDataBase();
    }
}
} // namespace auswechslungs_modi_test

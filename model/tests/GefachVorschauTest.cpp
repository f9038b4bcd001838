#include "model/walls/GefachVorschau.h"
#include "geometry/Vorschau.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/ZeichenBereichTestHilfen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/tests/TraegerTestHilfen.h"
#include "model/walls/Gefach.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
// A wall plane whose frame starts at (10, 0) and runs along +y.
CRefPointer<CTraegerFlaeche> Wandebene()
{
    CRefPointer<CTraegerFlaeche> t =
        TraegerRechteck(0, 1, 0, 1, CPunkt(10, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
    t->SetBezugspunkt(CPunkt(10, 0, 0));
    return t;
}

CRefPointer<CGefach> Gefach(CTraegerFlaeche* pTraeger, double A, double B, double C, double D)
{
    CRefPointer<CGefach> g(new CGefach);
    g->Traeger = pTraeger;
    g->XVon = A;
    g->ZVon = B;
    g->XBis = C;
    g->ZBis = D;
    return g;
}

// A point of the plane's frame in the model.
CPunkt Global(double x, double z)
{
    return CPunkt(10.0, x, z);
}

// The four corners of the figure drawn last (in black), from the recorded lines.
std::array<CPunkt, 4> Figur(const CTestBereich& bereich)
{
    std::array<CPunkt, 4> ecken;
    EXPECT_GE(bereich.m_linien.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
    {
        const GezeichneteLinie& l = bereich.m_linien[bereich.m_linien.size() - 4 + i];
        EXPECT_EQ(l.nFarbe, kVorschauSchwarz);
        ecken[i] = l.a;
    }
    return ecken;
}

::testing::AssertionResult FigurIst(const CTestBereich& bereich, const std::array<CPunkt, 4>& soll)
{
    const std::array<CPunkt, 4> ist = Figur(bereich);
    for (int i = 0; i < 4; ++i)
        if (!PunktNahe(ist[i], soll[i]))
            return PunktNahe(ist[i], soll[i]) << " corner " << i + 1;
    return ::testing::AssertionSuccess();
}

// A stud with the bays beside it on either side, lowest first.
class Pfosten : public CHolz
{
public:
    void GetNachbarGefache(CRefObjectArray<CGefach>& links, CRefObjectArray<CGefach>& rechts,
                           const CTraegerFlaeche*) const override
    {
        for (int i = 1; i <= m_links.GetSize(); ++i)
            links.Add(m_links.GetAt(i));
        for (int i = 1; i <= m_rechts.GetSize(); ++i)
            rechts.Add(m_rechts.GetAt(i));
    }
    CRefObjectArray<CGefach> m_links, m_rechts;
};
} // namespace

TEST(GefachVorschau, LevelNogAtHalfTheBaysHeight)
{
    const auto traeger = Wandebene();
    VergissVorschau();
    CTestBereich bereich;
    RiegelVorschau(bereich, *Gefach(traeger, 1, 0, 3, 2), kRiegelWaagerecht);
    ASSERT_EQ(bereich.m_linien.size(), 8u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bereich.m_linien[i].nFarbe, kVorschauWeiss) << "the old figure is erased first";
    EXPECT_TRUE(FigurIst(bereich, {Global(3, 1), Global(3, 1), Global(1, 1), Global(1, 1)}));
}

TEST(GefachVorschau, NogKindsAndEmptyRanges)
{
    const auto traeger = Wandebene();
    struct Fall
    {
        const char* name;
        int nArt;
        CPunkt P, Q;
    };
    const Fall faelle[] = {
        {"rising", kRiegelSteigend, Global(1, 0), Global(3, 2)},
        {"falling", kRiegelFallend, Global(1, 2), Global(3, 0)},
        {"an unknown kind rises", 3, Global(1, 0), Global(3, 2)},
    };
    for (const Fall& f : faelle)
    {
        CTestBereich bereich;
        RiegelVorschau(bereich, *Gefach(traeger, 1, 0, 3, 2), f.nArt);
        EXPECT_TRUE(FigurIst(bereich, {f.Q, f.Q, f.P, f.P})) << f.name;
    }

    // Without a height range the face's highest corner, without a width its least x.
    const auto gefach = Gefach(traeger, 3, 0, 3, 0);
    gefach->Flaeche = FlaecheAus({{0.5, 0, 0}, {3, 0, 0}, {3, 0, 2.5}, {0.5, 0, 2.5}});
    CTestBereich bereich;
    RiegelVorschau(bereich, *gefach, kRiegelSteigend);
    EXPECT_TRUE(FigurIst(bereich, {Global(3, 2.5), Global(3, 2.5), Global(0.5, 0), Global(0.5, 0)}));

    CTestBereich ohne;
    RiegelVorschau(ohne, *Gefach(nullptr, 1, 0, 3, 2), kRiegelSteigend);
    EXPECT_TRUE(ohne.m_linien.empty()) << "a bay without carrier plane";
}

TEST(GefachVorschau, BracesBesideAStud)
{
    const auto traeger = Wandebene();
    CRefPointer<Pfosten> pfosten(new Pfosten);
    pfosten->SetTraegerFlaeche(traeger);
    pfosten->m_links.Add(Gefach(traeger, 0, 0, 1, 1));
    pfosten->m_links.Add(Gefach(traeger, 0, 1, 1, 3));
    pfosten->m_rechts.Add(Gefach(traeger, 1.2, 0, 2, 2));

    CTestBereich bereich;
    BandVorschau(CBand(0, 0), *pfosten, bereich);
    // At the top on both sides: the uppermost left bay and the one right bay, joined to a ring.
    EXPECT_TRUE(FigurIst(bereich, {Global(0, 3), Global(1, 2), Global(1.2, 1), Global(2, 2)}));

    CTestBereich unten;
    BandVorschau(CBand(1, 1), *pfosten, unten);
    EXPECT_TRUE(FigurIst(unten, {Global(0, 0), Global(1, 0.5), Global(1, 0.5), Global(1, 0.5)}))
        << "at the bottom, left only: the lowest left bay";

    pfosten->m_links.RemoveAll();
    for (int nSeite : {1, 7})
    {
        CTestBereich leer;
        BandVorschau(CBand(0, nSeite), *pfosten, leer);
        EXPECT_TRUE(FigurIst(leer, {Global(0, 0), Global(0, 0), Global(0, 0), Global(0, 0)}))
            << "no bay: the figure collapses onto the plane's reference point";
    }

    CTestBereich ohneTraeger;
    BandVorschau(CBand(0, 0), *CRefPointer<CHolz>(new CHolz), ohneTraeger);
    EXPECT_TRUE(ohneTraeger.m_linien.empty());
}

TEST(GefachVorschau, FiguresFromPositionsAndRows)
{
    const auto traeger = Wandebene();
    CGefachPosition riegel;
    riegel.SetGefach(Gefach(traeger, 1, 0, 3, 2));
    riegel.SetMuster(new CRiegel(2.0, 0.5));
    CTestBereich bereich;
    RiegelVorschauPosition(riegel, bereich);
    EXPECT_TRUE(FigurIst(bereich, {Global(3, 0), Global(3, 0), Global(1, 2), Global(1, 2)})) << "falling";

    riegel.SetMuster(new CBand(0, 0));
    CTestBereich band;
    RiegelVorschauPosition(riegel, band);
    EXPECT_TRUE(FigurIst(band, {Global(3, 2), Global(3, 2), Global(1, 0), Global(1, 0)}))
        << "a brace pattern asks no slope: it counts as rising";

    CRefPointer<Pfosten> pfosten(new Pfosten);
    pfosten->SetTraegerFlaeche(traeger);
    pfosten->m_rechts.Add(Gefach(traeger, 1, 0, 2, 2));
    CBandLage lage;
    lage.Setze(new CBand(0, 2), pfosten);
    CTestBereich ausLage;
    BandVorschauLage(lage, ausLage);
    EXPECT_TRUE(FigurIst(ausLage, {Global(1, 1), Global(2, 2), Global(2, 2), Global(2, 2)}));

    CGefachPosition ohneHolz;
    ohneHolz.SetMuster(new CBand(0, 0));
    CTestBereich nichts;
    BandVorschauPosition(ohneHolz, nichts);
    lage.Setze(new CRiegel(0, 0), pfosten);
    BandVorschauLage(lage, nichts);
    EXPECT_TRUE(nichts.m_linien.empty());
}

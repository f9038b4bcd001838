// The hidden-line view: what a nearer face hides of a farther one, coplanar faces, the broken edges
// of faces turned away, the lines where bodies pass through each other, and the output objects.
#include "drawings/hidden/Hide.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/hidden/HideRechner.h"
#include "drawings/tests/TestBlatt.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOIntervallKante.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/roof/DachFlaeche.h"
#include "model/services/FortschrittsAnzeige.h"
#include "model/tests/KollisionsTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace hide_test
{
// The view from above: screen axes x and y, depth z toward the viewer.
CHide Draufsicht(BOOL bRueckseiten = FALSE, DWORD dwFlags = 0)
{
    return CHide(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), TRUE, dwFlags, bRueckseiten, FALSE);
}

using Ende = std::pair<long, long>;
using Stueck = std::pair<Ende, Ende>;

Ende InMillimetern(double x, double y)
{
    return {std::lround(x * 1000), std::lround(y * 1000)};
}

// The visible pieces of the result's solid (broken) edges in millimetres, ends in ascending order,
// sorted.
std::vector<Stueck> Stuecke(const CHide& hide, BOOL bDurchgezogen = TRUE)
{
    std::vector<Stueck> stuecke;
    for (const CRefPointer<CHideIntervallKante>& r : hide.GetErgebnis())
    {
        if (r->IsDurchgezogen() != bDurchgezogen)
            continue;
        for (POSITION pos = r->GetIntervalle().GetHeadPosition(); pos;)
        {
            const CIntervall* i = r->GetIntervalle().GetNext(pos);
            const CPunkt pa = r->GetPunkt(i->m_anfang), pb = r->GetPunkt(i->m_ende);
            const Ende a = InMillimetern(pa.x, pa.y), b = InMillimetern(pb.x, pb.y);
            stuecke.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    std::sort(stuecke.begin(), stuecke.end());
    return stuecke;
}

// The four sides of the unit square at (x0, y0).
std::vector<Stueck> Quadrat(double x0, double y0)
{
    const Ende a = InMillimetern(x0, y0), b = InMillimetern(x0 + 1, y0), c = InMillimetern(x0 + 1, y0 + 1),
               d = InMillimetern(x0, y0 + 1);
    return {{a, b}, {a, d}, {d, c}, {b, c}};
}

template <class T> std::vector<T> Sortiert(std::vector<T> stuecke)
{
    std::sort(stuecke.begin(), stuecke.end());
    return stuecke;
}

struct SQuadrate
{
    const char* pszName;
    double fern[5], nah[5]; // x0, y0, x1, y1, z
    std::vector<Stueck> erwartet;
    size_t nFlaechen; // left after the computation
};

// A nearer square hides the farther one's edges exactly where it lies over them and stays whole;
// coplanar squares hide nothing; a face wholly behind another is dropped with all its edges.
TEST(Hide, SquaresHideWhatLiesBehindThem)
{
    auto plus = [](std::vector<Stueck> a, const std::vector<Stueck>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const SQuadrate faelle[] = {
        {"shifted nearer square",
         {0, 0, 1, 1, 0},
         {0.5, 0, 1.5, 1, 1},
         plus(Quadrat(0.5, 0), {{{0, 0}, {0, 1000}}, {{0, 0}, {500, 0}}, {{0, 1000}, {500, 1000}}}),
         2},
        {"coplanar", {0, 0, 1, 1, 0}, {0.5, 0, 1.5, 1, 0}, plus(Quadrat(0, 0), Quadrat(0.5, 0)), 2},
        {"wholly behind", {0.25, 0.25, 0.75, 0.75, 0}, {0, 0, 1, 1, 1}, Quadrat(0, 0), 1},
    };
    for (const SQuadrate& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CHide hide = Draufsicht();
        const CRefPointer<CFlaeche> fern =
            Rechteck(fall.fern[0], fall.fern[1], fall.fern[2], fall.fern[3], fall.fern[4]);
        const CRefPointer<CFlaeche> nah =
            Rechteck(fall.nah[0], fall.nah[1], fall.nah[2], fall.nah[3], fall.nah[4]);
        ASSERT_TRUE(hide.AddFlaeche(fern, nullptr));
        ASSERT_TRUE(hide.AddFlaeche(nah, nullptr));
        if (fall.fern[4] != fall.nah[4])
        {
            EXPECT_EQ(hide.GetFlaechen().front()->pFlaeche, static_cast<CFlaeche*>(nah))
                << "the nearer face first";
        }
        ASSERT_EQ(hide.Berechne(), 1);
        EXPECT_EQ(Stuecke(hide), Sortiert(fall.erwartet));
        EXPECT_EQ(hide.GetFlaechen().size(), fall.nFlaechen);
    }
}

// The edges of a box's faces turned away come out once each as broken lines, never hidden, and
// only with the option.
TEST(Hide, BackFacesGiveBrokenEdgesOnlyWithTheOption)
{
    const Koerper quader = Quader(CPunkt(0, 0, 0), 1, 1, 1);
    for (const BOOL bRueckseiten : {TRUE, FALSE})
    {
        SCOPED_TRACE(bRueckseiten);
        CHide hide = Draufsicht(bRueckseiten);
        int nGenommen = 0;
        for (int i = 1; i <= quader->GetAnzahlFlaechen(); ++i)
            nGenommen += hide.AddFlaeche(quader->GetFlaeche(i), nullptr) ? 1 : 0;
        EXPECT_EQ(nGenommen, bRueckseiten ? 6 : 1);
        hide.Berechne();
        const std::vector<Stueck> gebrochen = Stuecke(hide, FALSE);
        if (!bRueckseiten)
        {
            EXPECT_TRUE(gebrochen.empty());
            continue;
        }
        // The bottom and the four sides share eight edges; seen from above the sides collapse.
        EXPECT_EQ(gebrochen.size(), 8u);
        EXPECT_EQ(std::set<Stueck>(gebrochen.begin(), gebrochen.end()).size(), 8u) << "each once";
        for (const CRefPointer<CHideIntervallKante>& r : hide.GetErgebnis())
            if (!r->IsDurchgezogen())
            {
                EXPECT_NEAR(r->GetIntervalle().GetHead()->m_ende - r->GetIntervalle().GetHead()->m_anfang,
                            r->GetLaenge(), 1e-9)
                    << "never hidden";
            }
    }
}

// A bar through a block, seen obliquely from the front, left and above: its top and left faces
// meet the block's front face in two visible lines; faces of one body meet in none.
TEST(Hide, BodiesPassingThroughEachOtherShowTheirPenetrationLines)
{
    const Koerper block = Quader(CPunkt(0, 0, 0), 2, 2, 2);
    const Koerper stab = Quader(CPunkt(0.5, -1, 0.5), 1, 2, 1);
    auto einheit = [](double x, double y, double z)
    {
        CPunkt p(x, y, z);
        p.Normiere();
        return p;
    };
    for (const int nKoerper : {1, 2})
    {
        SCOPED_TRACE(nKoerper);
        CHide hide(einheit(1, -1, 0), einheit(1, 1, 2), einheit(-1, -1, 1), TRUE, 0, FALSE, FALSE);
        for (const Koerper& k : {block, stab})
            for (int i = 1; i <= k->GetAnzahlFlaechen() && (nKoerper == 2 || k == block); ++i)
                hide.AddFlaeche(k->GetFlaeche(i), nullptr);
        hide.Berechne();
        std::vector<Stueck> linien;
        for (const CRefPointer<CHideIntervallKante>& r : hide.GetErgebnis())
            if (r->GetNormaleKreuzRichtung().Betrag() == 0.0)
            {
                EXPECT_NEAR(r->GetStart().y, 0.0, 1e-9) << "on the block's front face";
                EXPECT_NEAR(r->GetLaenge(), 1.0, 1e-9);
                EXPECT_EQ(r->GetIntervalle().GetCount(), 1) << "in front of everything";
                const CPunkt a = r->GetStart(), b = r->GetPunkt(r->GetOffset() + r->GetLaenge());
                linien.emplace_back(std::min(InMillimetern(a.x, a.z), InMillimetern(b.x, b.z)),
                                    std::max(InMillimetern(a.x, a.z), InMillimetern(b.x, b.z)));
            }
        if (nKoerper == 1)
            EXPECT_TRUE(linien.empty());
        else
            EXPECT_EQ(Sortiert(linien), Sortiert<Stueck>({{{500, 500}, {500, 1500}}, {{500, 1500}, {1500, 1500}}}));
    }
}

// A comb of 60 teeth crosses a shadow line 120 times, more than a fixed buffer of crossings
// would hold: the span from the first crossing to the last is hidden.
TEST(Hide, AHidingFaceWithManyCrossingsHidesFromTheFirstToTheLast)
{
    std::vector<CPunkt> ecken{{0, 0, 1}, {30, 0, 1}, {30, 2, 1}};
    for (int i = 59; i >= 0; --i)
    {
        ecken.emplace_back(0.5 * i + 0.25, 1, 1);
        ecken.emplace_back(0.5 * i, 2, 1);
    }
    CRefPointer<CFlaeche> kamm = new CFlaeche;
    kamm->SetPunkteArray(ecken.data(), static_cast<int>(ecken.size()), true, true, 0);
    const CRefPointer<CFlaeche> leiste = Rechteck(-1, 1.4, 31, 1.6, 0);
    CHide hide = Draufsicht();
    ASSERT_TRUE(hide.AddFlaeche(kamm, nullptr));
    ASSERT_TRUE(hide.AddFlaeche(leiste, nullptr));
    hide.Berechne();
    std::vector<Stueck> leistenStuecke;
    for (const Stueck& st : Stuecke(hide))
        if (st.first.second == 1400 && st.second.second == 1400)
            leistenStuecke.push_back(st);
    EXPECT_EQ(leistenStuecke,
              (std::vector<Stueck>{{{-1000, 1400}, {0, 1400}}, {{30000, 1400}, {31000, 1400}}}));
}

// Section planes: one alone changes nothing; two keep the slab between them, dropping faces
// wholly outside it and ending edges where they leave it.
TEST(Hide, SectionPlanesKeepTheSlabBetweenTheFirstTwo)
{
    const CRefPointer<CFlaeche> fern = Rechteck(0, 0, 1, 1, 0);
    const CRefPointer<CFlaeche> nah = Rechteck(0.5, 0, 1.5, 1, 1);
    // Rising from z = 0 at x = 2 to z = 2 at x = 4.
    const CRefPointer<CFlaeche> schraeg = FlaecheAus({{2, 0, 0}, {4, 0, 2}, {4, 1, 2}, {2, 1, 0}});
    auto sicht = [&](const std::vector<CEbene>& ebenen, int& nGenommen)
    {
        CHide hide = Draufsicht();
        hide.SetSchnittEbenen(ebenen);
        nGenommen = 0;
        for (CFlaeche* pFlaeche :
             {static_cast<CFlaeche*>(fern), static_cast<CFlaeche*>(nah), static_cast<CFlaeche*>(schraeg)})
            nGenommen += hide.AddFlaeche(pFlaeche, nullptr) ? 1 : 0;
        hide.Berechne();
        return Stuecke(hide);
    };
    int nOhne = 0, nEine = 0, nZwei = 0;
    const std::vector<Stueck> ohne = sicht({}, nOhne);
    EXPECT_EQ(sicht({CEbene(CPunkt(0, 0, 0.5), CPunkt(0, 0, 1))}, nEine), ohne);
    EXPECT_EQ(nEine, 3);
    // Planes at z = 0.5 (its normal turned to the viewer) and z = 1.5.
    const std::vector<Stueck> zwei =
        sicht({CEbene(CPunkt(0, 0, 0.5), CPunkt(0, 0, -1)), CEbene(CPunkt(0, 0, 1.5), CPunkt(0, 0, 1)),
               CEbene(CPunkt(0, 0, 0.8), CPunkt(0, 0, 1))},
              nZwei);
    EXPECT_EQ(nZwei, 2) << "the farther square lies wholly below the slab";
    std::vector<Stueck> erwartet = Quadrat(0.5, 0);
    // The rising face's edges along x end at the planes, at x = 2.5 and x = 3.5; those across lie
    // outside the slab.
    erwartet.push_back({{2500, 0}, {3500, 0}});
    erwartet.push_back({{2500, 1000}, {3500, 1000}});
    EXPECT_EQ(zwei, Sortiert(erwartet));
}

using Punkt3 = std::tuple<long, long, long>;
using Strecke3 = std::pair<Punkt3, Punkt3>;

// The visible pieces of the result's edges in 3D, in millimetres, ends in ascending order, sorted.
std::vector<Strecke3> Strecken(const CHide& hide)
{
    auto mm = [](const CPunkt& p)
    { return Punkt3{std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000)}; };
    std::vector<Strecke3> strecken;
    for (const CRefPointer<CHideIntervallKante>& r : hide.GetErgebnis())
        for (POSITION pos = r->GetIntervalle().GetHeadPosition(); pos;)
        {
            const CIntervall* i = r->GetIntervalle().GetNext(pos);
            const Punkt3 a = mm(r->GetPunkt(i->m_anfang)), b = mm(r->GetPunkt(i->m_ende));
            strecken.emplace_back(std::min(a, b), std::max(a, b));
        }
    std::sort(strecken.begin(), strecken.end());
    return strecken;
}

// The graphic face objects of a member's body, owned by the member.
CGraphObjArray FlaechenVon(CHolz& holz)
{
    CGraphObjArray flaechen;
    CHolzMultiPlane& koerper = *holz.GetKoerper();
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        CGOFlaeche* pFlaeche = new CGOFlaeche(1, 1, koerper.GetFlaeche(i));
        pFlaeche->SetOwner(&holz);
        flaechen.Add(pFlaeche);
    }
    return flaechen;
}

// A beam running away from the viewer through the slab between y = 1 and y = 3: its ends lie
// outside the slab and its long edges run along the view, so all that is drawn is its section
// outline, cut by both planes from the side faces seen edge-on. Faces of no member get no cut lines.
TEST(Hide, SectionPlanesCutTheFacesOfMembers)
{
    const CRefPointer<CHolz> balken = Balken(_T("Pfette"), {0, 0, 0, 0.2, 4, 0.3});
    const CGraphObjArray flaechen = FlaechenVon(*balken);
    for (const bool bHolz : {true, false})
    {
        SCOPED_TRACE(bHolz ? "member" : "no member");
        // From the front: viewer at y < 0.
        CHide hide(CPunkt(1, 0, 0), CPunkt(0, 0, 1), CPunkt(0, -1, 0), TRUE, CHide::kFlagAuchSeitlich,
                   FALSE, FALSE);
        hide.SetSchnittEbenen(
            {CEbene(CPunkt(0, 1, 0), CPunkt(0, -1, 0)), CEbene(CPunkt(0, 3, 0), CPunkt(0, 1, 0))});
        int nGenommen = 0;
        for (int i = 0; i < flaechen.GetSize(); ++i)
        {
            auto* pObjekt = static_cast<CGOFlaeche*>(flaechen.GetAt(i));
            nGenommen += hide.AddFlaeche(pObjekt->GetFlaeche(), bHolz ? pObjekt : nullptr) ? 1 : 0;
        }
        EXPECT_EQ(nGenommen, 4) << "both ends lie outside the slab";
        hide.Berechne();
        std::vector<Strecke3> erwartet;
        if (bHolz)
            for (const long y : {1000L, 3000L})
                erwartet.insert(erwartet.end(), {{{0, y, 0}, {200, y, 0}},
                                                 {{0, y, 0}, {0, y, 300}},
                                                 {{0, y, 300}, {200, y, 300}},
                                                 {{200, y, 0}, {200, y, 300}}});
        EXPECT_EQ(Strecken(hide), Sortiert(erwartet));
    }
}

// A concave member face gives one cut line for each pair of crossings of the plane's line with
// its outline: the plane through the prongs of a U two, the plane through its foot one.
TEST(Hide, SectionPlanesCutAConcaveFaceInPairsOfCrossings)
{
    CRefPointer<CHolz> holz = new CHolz(0);
    const CRefPointer<CFlaeche> u = FlaecheAus(
        {{0, 0, 0}, {3, 0, 0}, {3, 0, 2}, {2, 0, 2}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}});
    CGOFlaeche flaeche(1, 1, u);
    flaeche.SetOwner(holz);
    CHide hide = Draufsicht(FALSE, CHide::kFlagAuchSeitlich);
    hide.SetSchnittEbenen(
        {CEbene(CPunkt(0, 0, 1.5), CPunkt(0, 0, 1)), CEbene(CPunkt(0, 0, 0.5), CPunkt(0, 0, 1))});
    ASSERT_TRUE(hide.AddFlaeche(u, &flaeche));
    hide.Berechne();
    EXPECT_EQ(Strecken(hide), Sortiert(std::vector<Strecke3>{
                                  {{0, 0, 500}, {3000, 0, 500}},
                                  {{0, 0, 1500}, {1000, 0, 1500}},
                                  {{2000, 0, 1500}, {3000, 0, 1500}},
                                  // The inner edge of the foot lies within the slab.
                                  {{1000, 0, 1000}, {2000, 0, 1000}},
                              }));
}

// The filled view: a roof plane facing up is filled with pattern 12, the visible part of a face
// behind it with its own fill; where both cover a cell the nearer one fills it.
TEST(Hide, FilledViewGivesEachCellTheNearerFace)
{
    CRefPointer<CDachFlaeche> dach = new CDachFlaeche;
    auto punkte = PunkteAus({{0, 0, 0}, {1, 0, 0}, {1, 1, 0.5}, {0, 1, 0.5}});
    dach->SetPunkteBereinigt(punkte, TRUE);
    const CRefPointer<CFlaeche> boden = Rechteck(0, 0, 2, 1, -1);
    CHide hide = Draufsicht();
    CHideFlaeche* pDach = hide.AddFlaeche(dach, nullptr);
    ASSERT_TRUE(pDach);
    ASSERT_TRUE(hide.AddFlaeche(boden, nullptr));
    const CHideFuellung oben = GetFuellung(*pDach);
    EXPECT_EQ(oben.m_nSchraffur, 12);
    EXPECT_EQ(oben.m_wStift, 19);
    CHideFlaeche unten = *pDach;
    unten.n = CPunkt(0, 0, -1);
    EXPECT_EQ(GetFuellung(unten).m_nSchraffur, 0);
    EXPECT_EQ(GetFuellung(unten).m_wStift, 17);

    hide.Berechne();
    CGraphObjArray ausgabe;
    hide.Ausgeben(ausgabe, TRUE);
    double dDach = 0.0, dBoden = 0.0;
    int nKanten = 0;
    for (int i = 0; i < ausgabe.GetSize(); ++i)
    {
        const auto* pFuellung = dynamic_cast<const CGOFlaeche*>(ausgabe.GetAt(i));
        if (!pFuellung)
        {
            ++nKanten;
            continue;
        }
        EXPECT_EQ(nKanten, 0) << "the fill comes before the edges";
        EXPECT_FALSE(pFuellung->HatUmriss());
        const CFlaeche& f = *pFuellung->GetFlaeche();
        double xMin = 1e9;
        for (const int nKante : {1, 2, 3, 4})
            xMin = std::min(xMin, f.GetKante(nKante, FALSE)->GetAnfangsPunkt()->x);
        if (xMin < 1.0 - 1e-6)
        {
            EXPECT_EQ(pFuellung->GetSchraffur(), 12);
            EXPECT_EQ(pFuellung->GetStift(), 0) << "the pen comes from the fill only for layer faces";
            dDach += std::fabs(f.GetInhalt());
        }
        else
        {
            EXPECT_EQ(pFuellung->GetSchraffur(), 0);
            dBoden += std::fabs(f.GetInhalt());
        }
    }
    EXPECT_NEAR(dDach, std::sqrt(1.25), 1e-6);
    EXPECT_NEAR(dBoden, 1.0, 1e-6);
    EXPECT_EQ(nKanten, static_cast<int>(hide.GetErgebnis().size()));
}

class CTestSchichtDarstellung : public CSchichtDarstellung
{
public:
    int GetSchraffur(const CSchicht&) const override { return 7; }
    WORD GetStift(const CSchicht&) const override { return 3; }
};

// A layer face of kind 14 that the first section plane cuts is drawn as a strip of the layer's
// thickness in the layer's hatch and pen, beside its cut lines; faces of other kinds give none.
TEST(Hide, TheFirstSectionPlaneDrawsTheLayersItCutsAsStrips)
{
    CTestSchichtDarstellung darstellung;
    CScopedInstall<CSchichtDarstellung> installiert(&darstellung);
    CRefPointer<CSchichten> schichten = new CSchichten;
    schichten->SetStaerke(0, 0.2);
    CSchicht* pSchicht = schichten->GetSchicht(0);
    for (const int nArt : {14, 15})
    {
        SCOPED_TRACE(nArt);
        CRefPointer<CSchichtTraegerFlaeche> wand = new CSchichtTraegerFlaeche(pSchicht);
        auto punkte = PunkteAus({{0, 0, 0}, {0, 1, 0}, {0, 1, 2}, {0, 0, 2}});
        wand->SetPunkteBereinigt(punkte, TRUE);
        wand->SetArt(0, nArt);
        CHide hide = Draufsicht();
        hide.SetSchnittEbenen(
            {CEbene(CPunkt(0, 0, 0.5), CPunkt(0, 0, 1)), CEbene(CPunkt(0, 0, 1.5), CPunkt(0, 0, 1))});
        ASSERT_TRUE(hide.AddFlaeche(wand, nullptr)) << "a layer face always faces the viewer";
        hide.Berechne();
        EXPECT_EQ(hide.GetErgebnis().size(), 2u) << "its cut lines by both planes";
        CGraphObjArray ausgabe;
        hide.Ausgeben(ausgabe, FALSE);
        std::vector<const CGOFlaeche*> streifen;
        for (int i = 0; i < ausgabe.GetSize(); ++i)
            if (const auto* p = dynamic_cast<const CGOFlaeche*>(ausgabe.GetAt(i)))
                streifen.push_back(p);
        if (nArt != 14)
        {
            EXPECT_TRUE(streifen.empty());
            continue;
        }
        ASSERT_EQ(streifen.size(), 1u);
        EXPECT_NEAR(std::fabs(streifen[0]->GetFlaeche()->GetInhalt()), 0.2, 1e-9);
        EXPECT_EQ(streifen[0]->GetSchraffur(), 7);
        EXPECT_EQ(streifen[0]->GetStift(), 3);
        EXPECT_NEAR(streifen[0]->GetFlaeche()->GetKante(1, FALSE)->GetAnfangsPunkt()->z, 0.5, 1e-9);
    }
}

class CNotierterFortschritt : public CFortschrittsAnzeige
{
public:
    void SetText(const CString& strText) override { m_texte.emplace_back(static_cast<LPCTSTR>(strText)); }
    std::vector<std::string> m_texte;
};

TEST(Hide, ProgressCountsTheFaces)
{
    CNotierterFortschritt fortschritt;
    CScopedInstall<CFortschrittsAnzeige> installiert(&fortschritt);
    ScopedLanguageLibrary sprache("SpracheE.DLL");
    CHide hide = Draufsicht();
    const CRefPointer<CFlaeche> a = Rechteck(0, 0, 1, 1, 0), b = Rechteck(0, 0, 1, 1, 1);
    hide.AddFlaeche(a, nullptr);
    hide.AddFlaeche(b, nullptr);
    hide.Berechne();
    EXPECT_EQ(fortschritt.m_texte,
              (std::vector<std::string>{"Hidden Lines 0/ 2", "Hidden Lines 1/ 2", "Hidden Lines 2/ 2"}));
}

TEST(Hide, AnInertViewTakesNothingAndOutputsNothing)
{
    CHide hide(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), FALSE, 0, TRUE, FALSE);
    const CRefPointer<CFlaeche> f = Rechteck(0, 0, 1, 1);
    EXPECT_FALSE(hide.AddFlaeche(f, nullptr));
    EXPECT_EQ(hide.Berechne(), 0);
    CGraphObjArray ausgabe;
    hide.Ausgeben(ausgabe, FALSE);
    EXPECT_EQ(ausgabe.GetSize(), 0);
}

// A face seen exactly edge-on counts as turned to the viewer only with the area flag, and never
// hides anything.
TEST(Hide, AFaceSeenEdgeOn)
{
    const CRefPointer<CFlaeche> seitlich = FlaecheAus({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    EXPECT_FALSE(Draufsicht().AddFlaeche(seitlich, nullptr));
    CHide hide = Draufsicht(FALSE, CHide::kFlagAuchSeitlich);
    CHideFlaeche* pFlaeche = hide.AddFlaeche(seitlich, nullptr);
    ASSERT_TRUE(pFlaeche);
    EXPECT_EQ(pFlaeche->dTF, 1e18);
}

TEST(Hide, OutputObjectsCarryTheEdges)
{
    CHide hide = Draufsicht();
    const CRefPointer<CFlaeche> f = Rechteck(0, 0, 1, 1);
    hide.AddFlaeche(f, nullptr);
    hide.Berechne();
    CGraphObjArray ausgabe;
    hide.Ausgeben(ausgabe, FALSE);
    ASSERT_EQ(ausgabe.GetSize(), 4);
    for (int i = 0; i < ausgabe.GetSize(); ++i)
    {
        const auto* pKante = dynamic_cast<const CGO_Intervallkante*>(ausgabe.GetAt(i));
        ASSERT_TRUE(pKante);
        EXPECT_EQ(pKante->GetIntervallKante(),
                  static_cast<CHideIntervallKante*>(hide.GetErgebnis()[static_cast<size_t>(i)]));
    }
}
// The drawing pipeline's solver: the faces' objects give the output their pens with the first
// option, pen 0 without.
TEST(Hide, TheSolverOfTheDrawingsTakesTheAreasViewAndTheFacesObjects)
{
    CTestBlatt blatt;
    const CArbeitsBereich bereich(100, &blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
    CGraphObjArray flaechen;
    flaechen.Add(new CGOFlaeche(5, 1, Rechteck(0, 0, 1, 1, 0)));
    flaechen.Add(new CGOFlaeche(7, 1, Rechteck(0.5, 0, 1.5, 1, 1)));
    for (const int nFarbe : {1, 0})
    {
        CHideRechner rechner;
        CGraphObjArray sichtbar;
        CVerdecktRechner::Parameter parameter;
        parameter.nErste = nFarbe;
        rechner.Berechne(bereich, flaechen, parameter, sichtbar);
        ASSERT_EQ(sichtbar.GetSize(), 8);
        std::multiset<WORD> stifte;
        for (int i = 0; i < sichtbar.GetSize(); ++i)
            stifte.insert(sichtbar.GetAt(i)->GetStift());
        const std::multiset<WORD> erwartet = nFarbe ? std::multiset<WORD>{5, 5, 5, 5, 7, 7, 7, 7}
                                                    : std::multiset<WORD>{0, 0, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(stifte, erwartet);
    }
}
} // namespace hide_test

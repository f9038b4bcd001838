// The drawings of the computed 10 x 8 house that the program made (four roof planes of a hipped
// roof, 64 rafters), opened as File > Open opens it.
#include "core/iter/SimpleIter.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/hidden/HideKante.h"
#include "drawings/hidden/HideRechner.h"
#include "drawings/kinds/Zeichnung3DDach.h"
#include "drawings/kinds/Zeichnung3DDrauf.h"
#include "drawings/kinds/ZeichnungArchitekturSchnitt.h"
#include "drawings/tests/ObjekteDerArt.h"
#include "drawings/tests/TestBlatt.h"
#include "drawings/tests/TestUmgebung.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjEbene.h"
#include "geometry/curves/Kurve.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOIntervallKante.h"
#include "graphics/objects/GOText.h"
#include "model/annotations/GOMass.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/TeilungsPosition.h"
#include "model/members/Holz.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GeoeffnetesHaus.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSchliessen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/gdi/TextRaster.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace berechnetes_haus_test
{
// The section with every member of the store: the stored house's rafter patterns answer no kind,
// so that the section's own groups, which select members by kind, find none of them. With
// m_bDachflaechen the roof's carrier planes too.
class CHausSchnitt : public CZeichnungArchitekturSchnitt
{
public:
    bool m_bDachflaechen = false;

protected:
    void AddModell(const CArbeitsBereich* pBereich) override
    {
        CZeichnungArchitekturSchnitt::AddModell(pBereich);
        CTypIter<CHolz> hoelzer;
        while (CHolz* pHolz = hoelzer.GetNext())
            AddGO(pBereich, pHolz);
        if (m_bDachflaechen)
            AddDachflaechen(pBereich);
    }
};

// A sheet with a screen's pixels, so that the library's fonts are measured at the size a user sees.
class CBildschirmBlatt : public CTestBlatt
{
public:
    int GetPixelLaenge(double dLaenge) const override { return static_cast<int>(dLaenge * 96 / 0.0254); }
};

// Characters half as wide as the font is high, about a sans-serif face's digits: the drawing tests
// have no toolkit to measure with.
class CHalbbreiteSchrift final : public TextRasterizer
{
public:
    CHalbbreiteSchrift() { m_pVorher = Install(this); }
    ~CHalbbreiteSchrift() override { Install(m_pVorher); }
    TextPicture Measure(const LOGFONT& font, const CString& text) const override
    {
        TextPicture bild;
        bild.height = std::abs(static_cast<int>(font.lfHeight));
        bild.width = bild.height * text.GetLength() / 2;
        return bild;
    }

private:
    TextRasterizer* m_pVorher;
};

// The corners of a text's box on the drawing, measured in the sheet's font.
using CViereck = std::array<CPunkt2D, 4>;
CViereck TextRahmen(const CArbeitsBereich& bereich, const CGOText& text)
{
    CPunkt2D laengs, quer;
    const CPunkt2D a = text.GetTextRahmen(&bereich, &laengs, &quer);
    return {a, a + laengs, a + laengs + quer, a + quer};
}

// The texts of a built drawing, each with its box measured in the sheet's font.
std::vector<std::pair<CString, CViereck>> TexteMitRahmen(const CArbeitsBereich& bereich,
                                                         const CArbeitsZeichnung& zeichnung)
{
    std::vector<std::pair<CString, CViereck>> texte;
    for (const CGOText* pText : Objekte<CGOText>(zeichnung.GetGOListe()))
        texte.emplace_back(pText->GetText(), TextRahmen(bereich, *pText));
    return texte;
}

// Whether two convex polygons share inner points: no edge direction of either separates them.
bool Ueberlappen(const std::vector<CPunkt2D>& p, const std::vector<CPunkt2D>& q)
{
    const auto spanne = [](const std::vector<CPunkt2D>& ecken, const CPunkt2D& achse)
    {
        double dMin = std::numeric_limits<double>::max(), dMax = -dMin;
        for (const CPunkt2D& e : ecken)
        {
            dMin = std::min(dMin, e.Skalarprodukt(achse));
            dMax = std::max(dMax, e.Skalarprodukt(achse));
        }
        return std::pair(dMin, dMax);
    };
    for (const std::vector<CPunkt2D>* pEcken : {&p, &q})
        for (size_t i = 0; i < pEcken->size(); ++i)
        {
            const CPunkt2D achse = ((*pEcken)[(i + 1) % pEcken->size()] - (*pEcken)[i]).GetNormale();
            const auto [pMin, pMax] = spanne(p, achse);
            const auto [qMin, qMax] = spanne(q, achse);
            if (pMax <= qMin || qMax <= pMin)
                return false;
        }
    return true;
}

// Whether every point lies strictly inside the convex polygon, whichever way it runs.
bool LiegtInnen(const std::vector<CPunkt2D>& polygon, const CViereck& punkte)
{
    int nLinks = 0, nRechts = 0;
    for (const CPunkt2D& p : punkte)
        for (size_t i = 0; i < polygon.size(); ++i)
        {
            const CPunkt2D a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            const double dKreuz = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            nLinks += dKreuz > 1e-9;
            nRechts += dKreuz < -1e-9;
        }
    const int nAlle = static_cast<int>(punkte.size() * polygon.size());
    return nLinks == nAlle || nRechts == nAlle;
}

// The hidden-line view of the drawings, installed for the test.
struct SVerdeckt
{
    SVerdeckt() : pVorher(CVerdecktRechner::Install(&hide)) {}
    ~SVerdeckt() { CVerdecktRechner::Install(pVorher); }
    CHideRechner hide;
    CVerdecktRechner* pVorher;
};

class BerechnetesHaus : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_Einstellungen.m_Settings.ReadProfile();
        ASSERT_TRUE(m_Sprache.IsLoaded());
        ASSERT_TRUE(GetDataBase()->Load(ProjektDatei("seed-rect-house.tam").c_str()));
        ASSERT_TRUE(StarteGeladenesProjekt(m_Modell));
        ASSERT_TRUE(KompletteNeuberechnung());
        m_Umgebung.m_Bereiche = {&m_Bereich};
        m_Umgebung.m_pBlattProjekt = m_Modell.m_pProjekt;
    }
    void TearDown() override
    {
        SchliesseProjekt(m_Modell);
        LoescheGesamtBerechnung();
        ProjektSpeicherTest::TearDown();
    }
    // The depth axis of the area's view.
    CPunkt Tiefe() const
    {
        CPunkt u, w, v;
        m_Bereich.GetAchsen(&u, &w, &v);
        return v;
    }

    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen.m_Settings};
    CAufzeichnendeUmgebung m_Modell;
    CTestBlatt m_Blatt;
    // Seen from the front, along y.
    CArbeitsBereich m_Bereich{100, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.0, kPi / 2, 0, 0};
    CTestUmgebung m_Umgebung;
};

// The section across the house between y = 3.9 and y = 4.1: what lies outside the slab is gone, the rafters
// cut by the planes show their cut lines on both, and the visible faces are filled, although the area asks
// for no filled view: members in their own pen without a hatch.
TEST_F(BerechnetesHaus, TheSectionShowsTheSlabBetweenItsPlanesWithTheCutLinesAndTheFilledFaces)
{
    const SVerdeckt verdeckt;
    const CPunkt v = Tiefe();
    ASSERT_TRUE(IsZero(std::fabs(v.y) - 1.0)) << "the front view looks along y";

    // The drawing names its planes without holding them.
    std::vector<CRefPointer<CObjEbene>> ebenen;
    const auto schnitt = [&](std::vector<double> lagen)
    {
        CRefPointer<CHausSchnitt> pSchnitt(new CHausSchnitt);
        for (double y : lagen)
        {
            ebenen.emplace_back(new CObjEbene(CEbene(CPunkt(5, y, 0), v)));
            pSchnitt->MerkeEbene(ebenen.back());
        }
        m_Bereich.SetZeichnung(pSchnitt);
        pSchnitt->ForceGO(&m_Bereich);
        m_Bereich.SetZeichnung(nullptr);
        return pSchnitt;
    };
    const CRefPointer<CHausSchnitt> pGanzeZeichnung = schnitt({});
    const CRefPointer<CHausSchnitt> pSchnittZeichnung = schnitt({3.9, 4.1});
    const CGraphObjArray* pGanz = pGanzeZeichnung->GetCache();
    const CGraphObjArray* pSchnitt = pSchnittZeichnung->GetCache();
    ASSERT_TRUE(pGanz && pSchnitt);

    EXPECT_TRUE(Objekte<CGOFlaeche>(*pGanz).empty()) << "without planes the area's flag alone fills";
    ASSERT_FALSE(Objekte<CGO_Intervallkante>(*pGanz).empty());

    // Every visible piece lies in the slab; the cut lines lie on the planes (the roof planes' edges
    // only cross them).
    int nAufErster = 0, nAufZweiter = 0;
    for (const CGO_Intervallkante* pObjekt : Objekte<CGO_Intervallkante>(*pSchnitt))
    {
        const auto* pKante = dynamic_cast<const CHideIntervallKante*>(pObjekt->GetIntervallKante());
        ASSERT_NE(pKante, nullptr);
        for (POSITION pos = pKante->GetIntervalle().GetHeadPosition(); pos;)
        {
            const CIntervall* i = pKante->GetIntervalle().GetNext(pos);
            for (const CPunkt& p : {pKante->GetPunkt(i->m_anfang), pKante->GetPunkt(i->m_ende)})
                EXPECT_TRUE(p.y > 3.9 - 1e-6 && p.y < 4.1 + 1e-6) << p.x << " " << p.y << " " << p.z;
        }
        const CPunkt a = pKante->GetAnfangspunkt(), b = pKante->GetPunkt(pKante->GetLaenge());
        nAufErster += std::fabs(a.y - 3.9) < 1e-6 && std::fabs(b.y - 3.9) < 1e-6;
        nAufZweiter += std::fabs(a.y - 4.1) < 1e-6 && std::fabs(b.y - 4.1) < 1e-6;
    }
    EXPECT_GT(nAufErster, 0);
    EXPECT_GT(nAufZweiter, 0);

    const std::vector<CGOFlaeche*> fuellung = Objekte<CGOFlaeche>(*pSchnitt);
    ASSERT_FALSE(fuellung.empty());
    for (const CGOFlaeche* pFlaeche : fuellung)
    {
        EXPECT_FALSE(pFlaeche->HatUmriss());
        EXPECT_GT(std::fabs(pFlaeche->GetFlaeche()->GetInhalt()), 0.0001);
        const auto* pHolz = dynamic_cast<const CHolz*>(pFlaeche->GetRootObjekt());
        ASSERT_NE(pHolz, nullptr) << "only the rafters stand in the slab";
        EXPECT_EQ(pFlaeche->GetSchraffur(), 0);
        EXPECT_EQ(pFlaeche->GetStift(), pHolz->GetStift());
    }
}

// The view from above with measures, straight down: each of the four roof planes eaves to its own
// side, so each is the longest of its side: its eaves chain (pen 3, distance -7) moves to layer 5
// and its object chain (pen 6, distance -12) to layer 1, and the plane records it. The bottom
// plane's eaves chain runs from (0, 0) to (10, 0): its corners at 0, the ridge's ends and 10, and
// the left side of every rafter the plane's division placed.
TEST_F(BerechnetesHaus, TheTopViewDimensionsEachRoofPlaneAlongItsEavesAndShowsTheLongestOfEachSide)
{
    CArbeitsBereich oben{100, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0};
    CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    ASSERT_TRUE(pKoerper);
    ASSERT_EQ(pKoerper->GetAnzahlFlaechen(), 4);
    // The planes, and the rafters each division placed, before the view: its chains are the test.
    std::map<const CTraegerFlaeche*, int> sparren;
    CTypIter<CTeilungsPosition> positionen;
    while (const CTeilungsPosition* pPosition = positionen.GetNext())
        if (pPosition->GetTeilung() && pPosition->GetHolzAnzahl() > 0)
            ++sparren[pPosition->GetTraegerFlaeche()];
    CTraegerFlaeche* pUnten = nullptr;
    for (int i = 1; i <= 4; ++i)
    {
        CPunkt s, e;
        ASSERT_TRUE(pKoerper->GetFlaeche(i)->GetTraufLinie(s, e));
        if (IsZero(s.y) && IsZero(e.y))
            pUnten = pKoerper->GetFlaeche(i);
    }
    ASSERT_TRUE(pUnten);

    const auto ketten = [&](const CZeichnung3DDrauf& drauf, double dAbstand)
    {
        std::vector<const CGOMass*> gefunden;
        for (const CGOMass* pKette : Objekte<CGOMass>(drauf.GetMassListe()))
            if (pKette->GetLinienAbstand() == dAbstand)
                gefunden.push_back(pKette);
        return gefunden;
    };
    CRefPointer<CZeichnung3DDrauf> drauf(new CZeichnung3DDrauf);
    drauf->BuildMassGO(&oben);
    const std::vector<const CGOMass*> traufen = ketten(*drauf, CZeichnung3DDrauf::kTraufAbstand);
    const std::vector<const CGOMass*> objekte = ketten(*drauf, CZeichnung3DDrauf::kObjektAbstand);
    ASSERT_EQ(traufen.size(), 4u);
    ASSERT_EQ(objekte.size(), 4u);
    for (const CGOMass* pKette : traufen)
    {
        EXPECT_EQ(pKette->GetStift(), 3);
        EXPECT_EQ(pKette->GetLayer(), 5);
    }
    for (const CGOMass* pKette : objekte)
    {
        EXPECT_EQ(pKette->GetStift(), 6);
        EXPECT_EQ(pKette->GetLayer(), 1);
        EXPECT_EQ(pKette->GetAnzahl(FALSE), 1) << "the reference point alone: the house has no dormer";
    }
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(pKoerper->GetFlaeche(i)->GetSparrenMass(), 1);

    // The bottom plane's chain is the one made for it, the fourth of the body.
    const CGOMass* pUntenKette = nullptr;
    for (const CGOMass* pKette : traufen)
        if (IsZero(pKette->GetMassWert(CPunkt(10, 0, 0)) - 10.0) &&
            IsZero(pKette->GetMassWert(CPunkt(0, 0, 0))))
            pUntenKette = pKette;
    ASSERT_TRUE(pUntenKette);
    // By item code; a point at the place of one made before is not made again, so that the corner
    // at 10 stands as the last rafter's left side, and the first corner as the reference point.
    std::map<WORD, std::vector<double>> items;
    for (int i = 0; i < pUntenKette->GetAnzahl(FALSE); ++i)
        items[pUntenKette->GetMassItem(i).m_wLayer].push_back(pUntenKette->GetMassItem(i).m_dAbstand);
    ASSERT_EQ(items[CZeichnung3DDrauf::kBezugsCode].size(), 1u);
    EXPECT_NEAR(items[CZeichnung3DDrauf::kBezugsCode][0], 0.0, 1e-9);
    const std::vector<double>& ecken = items[CZeichnung3DDrauf::kEckenCode];
    ASSERT_EQ(ecken.size(), 2u) << "the ridge's ends";
    EXPECT_NEAR(ecken[0] + ecken[1], 10.0, 1e-6) << "the ridge stands in the middle";
    const std::vector<double>& linkeSeiten = items[CZeichnung3DDrauf::kSparrenCode];
    EXPECT_EQ(static_cast<int>(linkeSeiten.size()), sparren[pUnten]);
    ASSERT_FALSE(linkeSeiten.empty());
    EXPECT_NEAR(linkeSeiten.back(), 10.0, 1e-6);

    // A plane whose choice the user fixed keeps the layers its switch says and leaves the others'.
    pUnten->WechsleSparrenMass();
    ASSERT_EQ(pUnten->GetSparrenMass(), 0);
    CRefPointer<CZeichnung3DDrauf> fest(new CZeichnung3DDrauf);
    fest->BuildMassGO(&oben);
    int nVerborgen = 0;
    for (const CGOMass* pKette : ketten(*fest, CZeichnung3DDrauf::kTraufAbstand))
        nVerborgen += pKette->GetLayer() == 0;
    EXPECT_EQ(nVerborgen, 1);
    EXPECT_EQ(pUnten->GetSparrenMass(), 0);
    pUnten->WechsleSparrenMass();
    CRefPointer<CZeichnung3DDrauf> gezeigt(new CZeichnung3DDrauf);
    gezeigt->BuildMassGO(&oben);
    for (const CGOMass* pKette : ketten(*gezeigt, CZeichnung3DDrauf::kObjektAbstand))
        EXPECT_EQ(pKette->GetLayer(), 1);
}

// A purlin of 4 m laid over the house: its chain (pen 2, layer 6, distance -1) measures from its
// body's least corner, which stands in for the reference point as the purlin lies on no roof plane,
// to the edges between its long faces, at both its ends.
TEST_F(BerechnetesHaus, TheTopViewDimensionsAPurlinAtItsEnds)
{
    const CRefPointer<FPosition<CBasePosition>> pPosition = HolzPosition(IDS_KIND_PURLIN);
    const CRefPointer<CHolz> pPfette = GespeichertesHolz(pPosition, CPunkt(3, 2, 4), CPunkt(7, 2.1, 4.2));
    CArbeitsBereich oben{100, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0};
    CRefPointer<CZeichnung3DDrauf> drauf(new CZeichnung3DDrauf);
    drauf->BuildMassGO(&oben);
    std::vector<const CGOMass*> pfetten;
    for (const CGOMass* pKette : Objekte<CGOMass>(drauf->GetMassListe()))
        if (pKette->GetLayer() == CZeichnung3DDrauf::kPfettenLayer)
            pfetten.push_back(pKette);
    ASSERT_EQ(pfetten.size(), 1u);
    EXPECT_EQ(pfetten[0]->GetStift(), 2);
    EXPECT_EQ(pfetten[0]->GetLinienAbstand(), -1.0);
    std::vector<double> abstaende;
    for (int i = 0; i < pfetten[0]->GetAnzahl(FALSE); ++i)
        abstaende.push_back(pfetten[0]->GetMassItem(i).m_dAbstand);
    ASSERT_EQ(abstaende.size(), 2u);
    EXPECT_NEAR(abstaende[0], 0.0, 1e-9);
    EXPECT_NEAR(abstaende[1], 4.0, 1e-9);
    EXPECT_NEAR(pfetten[0]->GetMassWert(CPunkt(3, 2, 4)), 0.0, 1e-9);
}
// The section's edge classification: a double tie across the slab, 2.9 to 3.1 high, has its edges
// marked on the height chain (item code 7, pen 8); every build from the cache finds the same edges
// again.
TEST_F(BerechnetesHaus, TheSectionMarksItsDoubleTiesOnTheHeightChain)
{
    const SVerdeckt verdeckt;
    const CRefPointer<FPosition<CBasePosition>> pPosition = HolzPosition(IDS_KIND_DOUBLE_TIE);
    const CRefPointer<CHolz> pZange =
        GespeichertesHolz(pPosition, CPunkt(1, 3.95, 2.9), CPunkt(9, 4.05, 3.1));
    std::vector<CRefPointer<CObjEbene>> ebenen;
    CRefPointer<CHausSchnitt> pSchnitt(new CHausSchnitt);
    for (double y : {3.9, 4.1})
    {
        ebenen.emplace_back(new CObjEbene(CEbene(CPunkt(5, y, 0), Tiefe())));
        pSchnitt->MerkeEbene(ebenen.back());
    }
    m_Bereich.SetZeichnung(pSchnitt);
    // The first build computes the cache, the later ones measure it.
    pSchnitt->ForceGO(&m_Bereich);
    std::vector<std::pair<INT_PTR, INT_PTR>> gefunden;
    for (int nLauf = 0; nLauf < 2; ++nLauf)
    {
        pSchnitt->ForceGO(&m_Bereich);
        gefunden.emplace_back(pSchnitt->GetTraegerKanten().GetSize(), pSchnitt->GetZangenKanten().GetSize());
    }
    m_Bereich.SetZeichnung(nullptr);
    EXPECT_EQ(gefunden[0], gefunden[1]);

    const Feld_Ptr<CObjKante>& zangen = pSchnitt->GetZangenKanten();
    ASSERT_GT(zangen.GetSize(), 0);
    for (int i = zangen.m_nBase; i <= zangen.GetUpperBound(); ++i)
        EXPECT_EQ(zangen.GetAt(i)->GetFlaecheVorwaerts(FALSE)->GetMultiPlane(), pZange->GetKoerper());
    EXPECT_EQ(pSchnitt->GetTraegerKanten().GetSize(), 0) << "members only: no carrier plane in the section";

    const CGOMass* pHoehen = nullptr;
    for (const CGOMass* pKette : Objekte<CGOMass>(pSchnitt->GetMassListe()))
        if (pKette->GetStift() == 0 && pKette->GetLinienAbstand() == -1.0)
            pHoehen = pKette;
    ASSERT_TRUE(pHoehen);
    int nZangen = 0;
    for (int i = 0; i < pHoehen->GetAnzahl(FALSE); ++i)
    {
        const CMassItem& item = pHoehen->GetMassItem(i);
        if (item.m_wLayer != CZeichnungArchitekturSchnitt::kZangenCode)
            continue;
        ++nZangen;
        EXPECT_EQ(item.m_wStift, CZeichnungArchitekturSchnitt::kZangenStift);
        const double dUnten = pHoehen->GetMassWert(CPunkt(5, 4, 2.9));
        const double dOben = pHoehen->GetMassWert(CPunkt(5, 4, 3.1));
        EXPECT_TRUE(std::fabs(item.m_dAbstand - dUnten) < 1e-6 || std::fabs(item.m_dAbstand - dOben) < 1e-6)
            << item.m_dAbstand;
    }
    EXPECT_GT(nZangen, 0);
}
// The carrier edges among the section's hidden edges: the house's roof planes give their edges
// kind 16; the bottom plane's edges turned to kind 6 (no roof-like plane beyond) are the carrier
// edges of the section, those of its hip and ridge that lie in the slab, and no other plane's.
TEST_F(BerechnetesHaus, TheSectionTellsTheCarrierEdgesOfKindsThreeAndSix)
{
    const SVerdeckt verdeckt;
    CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    ASSERT_TRUE(pKoerper);
    CTraegerFlaeche* pUnten = nullptr;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        CPunkt s, e;
        if (pKoerper->GetFlaeche(i)->GetTraufLinie(s, e) && IsZero(s.y) && IsZero(e.y))
            pUnten = pKoerper->GetFlaeche(i);
    }
    ASSERT_TRUE(pUnten);
    for (CTraegerKante* pKante : pUnten->GetTraegerKanten())
        pKante->SetArt(CTraegerKante::kFrei);

    std::vector<CRefPointer<CObjEbene>> ebenen;
    CRefPointer<CHausSchnitt> pSchnitt(new CHausSchnitt);
    pSchnitt->m_bDachflaechen = true;
    for (double y : {3.9, 4.1})
    {
        ebenen.emplace_back(new CObjEbene(CEbene(CPunkt(5, y, 0), Tiefe())));
        pSchnitt->MerkeEbene(ebenen.back());
    }
    m_Bereich.SetZeichnung(pSchnitt);
    pSchnitt->ForceGO(&m_Bereich);
    pSchnitt->ForceGO(&m_Bereich);
    m_Bereich.SetZeichnung(nullptr);

    const Feld_Ptr<CObjKante>& traeger = pSchnitt->GetTraegerKanten();
    ASSERT_GT(traeger.GetSize(), 0);
    for (int i = traeger.m_nBase; i <= traeger.GetUpperBound(); ++i)
    {
        const auto* pKante = dynamic_cast<const CTraegerKante*>(traeger.GetAt(i));
        ASSERT_NE(pKante, nullptr);
        EXPECT_EQ(pKante->GetArt(), CTraegerKante::kFrei);
        const std::vector<CTraegerKante*> eigene = pUnten->GetTraegerKanten();
        EXPECT_NE(std::find(eigene.begin(), eigene.end(), pKante), eigene.end());
    }
    EXPECT_EQ(pSchnitt->GetZangenKanten().GetSize(), 0);
}
// The roof planes with measures, seen from above: the planes' numbers, their areas and the edges'
// lengths, each measured in the sheet's font, lie wholly inside one roof plane, clear of its edges,
// and no two of them overlap, whichever way the plane runs.
TEST_F(BerechnetesHaus, TheRoofPlaneMeasuresLieInsideTheirPlanesAndClearOfEachOther)
{
    const CHalbbreiteSchrift schrift;
    CBildschirmBlatt blatt;
    CArbeitsBereich oben{100, &blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0};
    CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    ASSERT_TRUE(pKoerper);
    std::vector<std::vector<CPunkt2D>> flaechen;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CKurve* pUmriss = pKoerper->GetFlaeche(i)->GetKurve(1);
        ASSERT_TRUE(pUmriss);
        std::vector<CPunkt2D>& ecken = flaechen.emplace_back();
        for (int e = 1; e <= pUmriss->GetAnzahlKanten(); ++e)
        {
            const CPunkt p = *pUmriss->GetKante(e, TRUE)->GetAnfangsPunkt(pUmriss);
            CPunkt2D eben;
            ecken.push_back(oben.Projiziere(eben, &p));
        }
    }

    CRefPointer<CZeichnung3DDach> dach(new CZeichnung3DDach);
    dach->BuildGOArray(&oben);
    const std::vector<std::pair<CString, CViereck>> texte = TexteMitRahmen(oben, *dach);
    std::map<std::string, int> anzahl;
    for (const auto& [text, rahmen] : texte)
        ++anzahl[static_cast<LPCTSTR>(text)];
    // Four numbers, the two trapezoids' and the two triangles' areas, the eaves, the hips and the ridge.
    EXPECT_EQ(texte.size(), 4u + 4u + 9u);
    EXPECT_EQ(anzahl["31.330 m²"], 2);
    EXPECT_EQ(anzahl["20.887 m²"], 2);
    EXPECT_EQ(anzahl["10.000 m"], 2);
    EXPECT_EQ(anzahl["8.000 m"], 2);
    EXPECT_EQ(anzahl["6.578 m"], 4);
    EXPECT_EQ(anzahl["2.000 m"], 1);

    for (size_t i = 0; i < texte.size(); ++i)
    {
        const auto& [text, rahmen] = texte[i];
        EXPECT_GT((rahmen[1] - rahmen[0]).Betrag(), 0.0) << text << ": measured in the sheet's font";
        EXPECT_TRUE(std::any_of(flaechen.begin(), flaechen.end(),
                                [&](const std::vector<CPunkt2D>& flaeche)
                                { return LiegtInnen(flaeche, rahmen); }))
            << text << " at " << rahmen[0].x << " " << rahmen[0].y << " leaves its plane";
        for (size_t j = i + 1; j < texte.size(); ++j)
            EXPECT_FALSE(
                Ueberlappen({rahmen.begin(), rahmen.end()}, {texte[j].second.begin(), texte[j].second.end()}))
                << text << " overlaps " << texte[j].first;
    }
}

// A text's extent on the drawing follows the area's scale, which the sheet fits to the roof after
// each build, as here: the measures of a view turned away and back stand where they stood, not
// where the scale of the turned view, shown in between, would put them.
TEST_F(BerechnetesHaus, TheRoofPlaneMeasuresOfAViewTurnedBackStandWhereTheyStood)
{
    const CHalbbreiteSchrift schrift;
    CBildschirmBlatt blatt;
    CArbeitsBereich bereich{100, &blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0};
    CRefPointer<CZeichnung3DDach> dach(new CZeichnung3DDach);
    bereich.SetZeichnung(dach);
    const auto Ansicht = [&](double dWinkel)
    {
        bereich.SetAnsichtWinkel(dWinkel, 0.0, 0.0, TRUE);
        dach->GetGOListe().RemoveAll();
        dach->BuildGOArray(&bereich);
        bereich.UpdateAusschnitt();
        return std::pair(bereich.GetMassstab(), TexteMitRahmen(bereich, *dach));
    };
    const auto [dVorher, vorher] = Ansicht(0.0);
    const double dGedreht = Ansicht(kPi / 6).first;
    ASSERT_GT(std::fabs(dGedreht - dVorher), 0.01 * dVorher) << "the turned view has a scale of its own";
    const auto [dZurueck, zurueck] = Ansicht(0.0);
    EXPECT_DOUBLE_EQ(dZurueck, dVorher);
    ASSERT_EQ(zurueck.size(), vorher.size());
    for (size_t i = 0; i < vorher.size(); ++i)
    {
        EXPECT_EQ(zurueck[i].first, vorher[i].first);
        for (size_t e = 0; e < 4; ++e)
            EXPECT_LT((zurueck[i].second[e] - vorher[i].second[e]).Betrag(), 1e-9)
                << vorher[i].first << ", corner " << e;
    }
}
} // namespace berechnetes_haus_test

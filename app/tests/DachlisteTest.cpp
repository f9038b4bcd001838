// The roof-plane lists: how the blocks are laid out on pages (moved off a page's last ten rows, the
// icon beside the block's empty rows on the block's page, at least one row a page however low the
// body), what the lists hold over the computed 10 x 8 hipped house (the chosen planes, then the
// dormers, then one block for the chimneys; equal windows in one block), how the icons hatch their
// marked planes and number the chimneys, and the opening icon's extent.
#include "app/shell/DlgFlaechenwahl.h"
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/BlattDachliste.h"
#include "app/views/DachlisteIcons.h"

#include "core/GraphObjDaten.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/ObjKante.h"
#include "graphics/objects/GOText.h"
#include "model/carriers/InfoZeile.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerKennung.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/openings/Gaupe.h"
#include "model/openings/Kamin.h"
#include "model/openings/OeffnungsInfos.h"
#include "model/openings/WandFenster.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/rooflayers/DachflaechenInfo.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "platform/tests/ScratchFolder.h"
#include "sheets/lists/ListenHtml.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ListIds.h"
#include "sprache/common/ids/UnitIds.h"
#include "values/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace dachliste_test
{
using dachliste::PlaneSeiten;

TEST(DachlistenSeiten, ABlockStartsOffAPagesLastTenRowsAndItsIconStandsOnItsPage)
{
    const double h = 0.004;
    struct Fall
    {
        const char* pszFall;
        std::vector<std::pair<bool, int>> bloecke;
        int g;
        std::vector<int> starts;
        std::vector<int> iconSeiten;
        int nSeiten;
    };
    const Fall faelle[] = {
        // 0-6 empty, 7-11 rows, 12 empty; 13-19, 20-24, 25; 26 lies in the last ten rows of 30.
        {"three icon blocks", {{true, 5}, {true, 5}, {true, 5}}, 30, {0, 13, 30}, {1, 1, 2}, 2},
        // A block without an icon takes three empty rows: 0-2, 3-18, 19 end exactly at the page's
        // end, so the next starts the new page unmoved; the third would start in row 10 of 20.
        {"blocks without icons", {{false, 16}, {false, 7}, {false, 1}}, 20, {0, 20, 40}, {1, 2, 3}, 3},
        // With ten rows a page or fewer every block off a page's first row moves to the next.
        {"short pages", {{false, 2}, {false, 2}}, 10, {0, 10}, {1, 2}, 2},
        // A body lower than one row still lays one row a page.
        {"no row a page", {{false, 1}, {true, 0}}, 0, {0, 5}, {4, 13}, 13},
        {"no blocks", {}, 30, {}, {}, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const dachliste::SSeitenplan plan = PlaneSeiten(fall.bloecke, fall.g, h);
        std::vector<int> starts, seiten;
        for (const dachliste::SPlatz& platz : plan.plaetze)
        {
            starts.push_back(platz.nStart);
            seiten.push_back(platz.nIconSeite);
        }
        EXPECT_EQ(starts, fall.starts);
        EXPECT_EQ(seiten, fall.iconSeiten);
        EXPECT_EQ(plan.nSeiten, fall.nSeiten);
    }
}

TEST(DachlistenSeiten, TheIconTakesTheBlocksEmptyRowsBelowItsRowOnThePage)
{
    const double h = 0.004;
    // The second block begins in row 13 of the page: the icon from row 18 down for six rows.
    const dachliste::SSeitenplan plan = PlaneSeiten({{true, 5}, {true, 5}, {false, 1}}, 30, h);
    ASSERT_EQ(plan.plaetze.size(), 3u);
    EXPECT_NEAR(plan.plaetze[0].dOben, -(5 * h + 0.01), 1e-12);
    EXPECT_NEAR(plan.plaetze[1].dOben, -(18 * h + 0.01), 1e-12);
    EXPECT_NEAR(plan.plaetze[1].dUnten, -(24 * h + 0.01), 1e-12);
    // On the next page the rows count from its top again; a block without an icon spans two rows.
    EXPECT_EQ(plan.plaetze[2].nStart, 30);
    EXPECT_NEAR(plan.plaetze[2].dOben, -(1 * h + 0.01), 1e-12);
    EXPECT_NEAR(plan.plaetze[2].dOben - plan.plaetze[2].dUnten, 2 * h, 1e-12);
}

// A unit square strip [x0, x1] × [0, 1] in the level plane.
CRefPointer<CTraegerFlaeche> Streifen(double x0, double x1)
{
    CRefObjectArray<CObjPunkt> punkte(1);
    for (const CPunkt& p : {CPunkt(x0, 0, 0), CPunkt(x1, 0, 0), CPunkt(x1, 1, 0), CPunkt(x0, 1, 0)})
        punkte.Add(new CObjPunkt(p));
    return CRefPointer<CTraegerFlaeche>(
        new CTraegerFlaeche(CPunkt(x0, 0, 0), CTraegerFlaeche::kArtDach, 0, punkte, nullptr));
}

// The distinct x of the hatch lines (they run along y at the angle 0 of a level plane's frame).
std::vector<double> LinienX(const CRefObjectArray<CObjKante>& linien)
{
    std::set<long> x;
    for (int i = linien.m_nBase; i <= linien.GetUpperBound(); ++i)
    {
        const CObjKante* pLinie = linien.GetAt(i);
        const CPunkt a = *pLinie->GetAnfangsPunkt();
        const CPunkt b = *pLinie->GetEndPunkt();
        if (std::fabs(a.x - b.x) < 1e-9 || std::fabs(a.y - b.y) < 1e-9)
            x.insert(std::lround((std::fabs(a.x - b.x) < 1e-9 ? a.x : a.y) * 1e6));
    }
    return {x.begin(), x.end()};
}

double KleinsterAbstand(const std::vector<double>& x)
{
    double d = 1e9;
    for (std::size_t i = 1; i < x.size(); ++i)
        d = std::min(d, (x[i] - x[i - 1]) * 1e-6);
    return d;
}

TEST(DachlistenIcons, AMarkedPlaneOfSeveralFacesIsHatchedDenserThanOneOfOneFace)
{
    // Two strips that share one identity, and a strip of its own.
    const CRefPointer<CTraegerKennung> pKennung(new CTraegerKennung);
    const CRefPointer<CTraegerFlaeche> pLinks = Streifen(0.0, 1.0);
    const CRefPointer<CTraegerFlaeche> pRechts = Streifen(1.0, 2.0);
    const CRefPointer<CTraegerFlaeche> pAllein = Streifen(5.0, 6.0);
    pLinks->SetKennung(pKennung);
    pRechts->SetKennung(pKennung);
    ASSERT_EQ(CTraegerMultiPlane::GetKennungsListe(pLinks)->GetSize(), 2);

    const struct
    {
        const char* pszFall;
        CTraegerFlaeche* pMarkiert;
        double dAbstand;
        double dVon, dBis;
    } faelle[] = {
        {"two faces", pLinks, CDachflaechenIcon::kAbstandMehrereFlaechen, 0.0, 2.0},
        {"one face", pAllein, CDachflaechenIcon::kAbstandEineFlaeche, 5.0, 6.0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        CDachflaechenIcon icon;
        icon.AddMarkierteFlaeche(fall.pMarkiert);
        CRefObjectArray<CObjKante> linien(1);
        icon.SchraffiereMarkierte(linien);
        const std::vector<double> x = LinienX(linien);
        ASSERT_GE(x.size(), 2u);
        EXPECT_NEAR(KleinsterAbstand(x), fall.dAbstand, 1e-6);
        // Every face of the plane is hatched, and nothing beyond them.
        EXPECT_GE(x.front() * 1e-6, fall.dVon - 1e-9);
        EXPECT_LE(x.back() * 1e-6, fall.dBis + 1e-9);
        EXPECT_GT(x.back() * 1e-6 - x.front() * 1e-6, (fall.dBis - fall.dVon) * 0.5);
    }
    pLinks->SetKennung(nullptr);
    pRechts->SetKennung(nullptr);
}

TEST(DachlistenIcons, WithoutContainerTheRoofIconShowsNothingTheLoadIconStillAnswers)
{
    CDachflaechenIcon dach;
    CKaminnummernIcon kamine;
    CLastflaechenIcon last;
    CFensterIcon fenster;
    EXPECT_FALSE(dach.BuildGOArray(nullptr));
    EXPECT_FALSE(kamine.BuildGOArray(nullptr));
    EXPECT_FALSE(fenster.BuildGOArray(nullptr));
    EXPECT_TRUE(last.BuildGOArray(nullptr));
    CRect2D rect(3.0, 3.0, 4.0, 4.0);
    EXPECT_FALSE(fenster.GetRect(nullptr, rect));
    EXPECT_EQ(rect.GetMin(), CPunkt2D(-1.0, -1.0));
    EXPECT_EQ(rect.GetMax(), CPunkt2D(10.0, 10.0));
}

// A window whose extent is empty.
class CLeeresFenster : public CWandFenster
{
public:
    BOOL GetRect(const CZeichenBereich*, CRect2D* pRect) override
    {
        *pRect = CRect2D();
        return FALSE;
    }
};

TEST(DachlistenIcons, AnOpeningOfEmptyExtentShowsTheStandardRectangle)
{
    const CRefPointer<CLeeresFenster> pFenster(new CLeeresFenster);
    CFensterIcon icon;
    icon.SetOeffnung(pFenster);
    CRect2D rect;
    EXPECT_TRUE(icon.GetRect(nullptr, rect));
    EXPECT_EQ(rect.GetMin(), CPunkt2D(-1.0, -1.0));
    EXPECT_EQ(rect.GetMax(), CPunkt2D(10.0, 10.0));
}

// A door as the window/door list reads it: an opening of the plane of the given size.
class CTestTuer : public CAuswechslung
{
public:
    CTestTuer(CTraegerFlaeche* pFlaeche, double w, double h) : CAuswechslung(pFlaeche, TRUE)
    {
        GetStoerung()->SetMasse(CPunkt(), w, h, 1, pFlaeche);
    }
    BOOL IsTuer() const override { return TRUE; }
};

class Dachliste : public TamrolDachRechteckTest
{
protected:
    CBlattDachliste* Liste()
    {
        return dynamic_cast<CBlattDachliste*>(
            m_pFrame->VerwendenOderOeffnen(48, RUNTIME_CLASS(CBlattDachliste)));
    }
    static CRefObjectArray<CTraegerFlaeche> Dachflaechen()
    {
        CObArray dach;
        GetTraegerMultiPlane()->GetDachFlaechen(dach, TRUE);
        CRefObjectArray<CTraegerFlaeche> flaechen(1);
        for (INT_PTR i = 0; i < dach.GetSize(); ++i)
            flaechen.Add(static_cast<CTraegerFlaeche*>(dach.GetAt(i)));
        return flaechen;
    }
    CRefPointer<CKamin> Kamin(CTraegerFlaeche* pFlaeche, double x, double y)
    {
        CKamin::SWerte werte;
        werte.dX = x;
        werte.dY = y;
        werte.dBreite = 0.6;
        werte.dHoehe = 0.4;
        return CRefPointer<CKamin>(new CKamin(pFlaeche, TRUE, werte));
    }
    static int IconZeilen(const CBlattDachliste& liste)
    {
        int n = 0;
        for (int i = 0; i < liste.GetZeilen().GetSize(); ++i)
            n += liste.GetZeilen().GetAt(i) == ListenHtml::kIconZeile ? 1 : 0;
        return n;
    }
};

TEST_F(Dachliste, TheRoofPlaneListEndsWithTheDormersAndOneBlockForAllChimneys)
{
    const CRefObjectArray<CTraegerFlaeche> flaechen = Dachflaechen();
    ASSERT_EQ(flaechen.GetSize(), 4);
    CRefObjectArray<CTraegerFlaeche> zwei(1);
    zwei.Add(flaechen.GetAt(1));
    zwei.Add(flaechen.GetAt(2));
    ASSERT_FALSE(m_Seiten.empty());
    CKonstruktionsDachflaechenDialogTyp& seite = *m_Seiten.front();
    const int nGaupe = seite.NeueGaupe();
    const CRefPointer<CGaupe> pGaupe(seite.GetGaupe(nGaupe));
    ASSERT_NE(pGaupe, nullptr);
    const CRefPointer<CKamin> pErster = Kamin(flaechen.GetAt(1), 2.0, 2.0);
    const CRefPointer<CKamin> pZweiter = Kamin(flaechen.GetAt(1), 4.0, 2.0);

    CBlattDachliste* pListe = Liste();
    ASSERT_NE(pListe, nullptr);
    pListe->PrepareDachflaechenListe(zwei);
    ASSERT_EQ(pListe->GetBloecke(), 4) << "two planes, the dormer, the chimneys";
    EXPECT_EQ(pListe->GetBlock(1)->GetFlaeche(), flaechen.GetAt(1));
    EXPECT_EQ(pListe->GetBlock(2)->GetFlaeche(), flaechen.GetAt(2));
    EXPECT_EQ(pListe->GetBlock(3)->GetGaupe(), pGaupe);
    EXPECT_NE(dynamic_cast<CKaminnummernIcon*>(pListe->GetBlock(4)->GetIcon()), nullptr);
    EXPECT_EQ(pListe->GetBlock(5), nullptr);
    EXPECT_EQ(pListe->GetBlock(0), nullptr);
    // The plane's block: its description, then its measures.
    EXPECT_EQ(pListe->GetBlock(1)->GetZeilen().GetAt(0), flaechen.GetAt(1)->GetBeschreibung());
    EXPECT_EQ(pListe->GetBlock(3)->GetZeilen().GetAt(0), pGaupe->GetBezeichnung());

    // One icon area from area 3 on for each block, and one icon line in the output for each.
    EXPECT_EQ(pListe->GetBereichAnzahl(), 3 + 4);
    EXPECT_EQ(IconZeilen(*pListe), 4);
    EXPECT_GE(pListe->GetSeiten(), 1);
    for (int k = 3; k < pListe->GetBereichAnzahl(); ++k)
        EXPECT_EQ(pListe->GetBereich(k)->GetZeichnung(), pListe->GetBlock(k - 2)->GetIcon());

    // A plane's icon hatches its plane in pen 19, the lines shown as hatching.
    CArbeitsBereich* pFlaechenBereich = pListe->GetBereich(3);
    auto* pFlaechenIcon = dynamic_cast<CDachflaechenIcon*>(pFlaechenBereich->GetZeichnung());
    ASSERT_NE(pFlaechenIcon, nullptr);
    pFlaechenIcon->GetGOListe().RemoveAll();
    ASSERT_TRUE(pFlaechenIcon->BuildGOArray(pFlaechenBereich));
    int nSchraffur = 0;
    const CGraphObjArray& flaechenObjekte = pFlaechenIcon->GetGOListe();
    for (int i = 0; i < flaechenObjekte.GetSize(); ++i)
        if (const auto* pLinie = dynamic_cast<const CObjKante*>(flaechenObjekte.GetAt(i));
            pLinie && pLinie->GetGraphObjDaten()->m_Extra == CDachflaechenIcon::kSchraffurDarstellung)
        {
            EXPECT_EQ(pLinie->GetStift(), CDachflaechenIcon::kSchraffurStift);
            ++nSchraffur;
        }
    EXPECT_GT(nSchraffur, 10);

    // The chimney icon numbers the chimneys at their holes' highest corners.
    CArbeitsBereich* pKaminBereich = pListe->GetBereich(6);
    auto* pKaminIcon = dynamic_cast<CKaminnummernIcon*>(pKaminBereich->GetZeichnung());
    ASSERT_NE(pKaminIcon, nullptr);
    pKaminIcon->GetGOListe().RemoveAll();
    ASSERT_TRUE(pKaminIcon->BuildGOArray(pKaminBereich));
    std::vector<std::pair<std::string, CPunkt>> texte;
    const CGraphObjArray& objekte = pKaminIcon->GetGOListe();
    for (int i = 0; i < objekte.GetSize(); ++i)
        if (const auto* pText = dynamic_cast<const CGOText*>(objekte.GetAt(i));
            pText && pText->GetStift() == CKaminnummernIcon::kTextStift &&
            pText->GetLayer() == CKaminnummernIcon::kTextLayer)
            texte.emplace_back(static_cast<LPCTSTR>(pText->GetText()), pText->GetPosition());
    ASSERT_EQ(texte.size(), 2u);
    std::vector<std::string> nummern{texte[0].first, texte[1].first};
    std::sort(nummern.begin(), nummern.end());
    EXPECT_EQ(nummern, (std::vector<std::string>{" 1", " 2"}));
    // Each label at the highest corner of its chimney's hole outline, one label a chimney.
    const auto hoechsteEcke = [](const CKamin& kamin)
    {
        const std::vector<CPunkt> kontur = kamin.GetStoerung()->GetLochKontur();
        CPunkt ecke = kontur.at(0);
        for (const CPunkt& p : kontur)
            ecke = CPunkt(std::max(ecke.x, p.x), std::max(ecke.y, p.y), std::max(ecke.z, p.z));
        return ecke;
    };
    const CPunkt ecken[] = {hoechsteEcke(*pErster), hoechsteEcke(*pZweiter)};
    ASSERT_GT(ecken[0].Abstand(ecken[1]), 0.5);
    std::set<int> getroffen;
    for (const auto& [text, position] : texte)
        for (int k = 0; k < 2; ++k)
            if (position.Abstand(ecken[k]) < 1e-9)
                getroffen.insert(k);
    EXPECT_EQ(getroffen.size(), 2u);

    // Filled again with nothing: no blocks, no icons, no pages.
    pListe->PrepareDachflaechenListe(CRefObjectArray<CTraegerFlaeche>(1));
    pZweiter->RemoveFromSet();
    pErster->RemoveFromSet();
    seite.EntferneGaupe(nGaupe);
}

TEST_F(Dachliste, EqualWindowsOfTheChosenPlanesShareABlockADoorHasItsOwn)
{
    const CRefObjectArray<CTraegerFlaeche> flaechen = Dachflaechen();
    ASSERT_EQ(flaechen.GetSize(), 4);
    CTraegerFlaeche* pGewaehlt = flaechen.GetAt(1);
    CTraegerFlaeche* pAndere = flaechen.GetAt(2);
    const auto fenster = [](CTraegerFlaeche* pFlaeche, double w)
    {
        CRefPointer<CWandFenster> pFenster(new CWandFenster(pFlaeche, TRUE));
        pFenster->GetStoerung()->SetMasse(CPunkt(), w, 1.2, 1, pFlaeche);
        return pFenster;
    };
    const CRefPointer<CWandFenster> pEins = fenster(pGewaehlt, 0.8);
    const CRefPointer<CWandFenster> pZwei = fenster(pGewaehlt, 0.8);
    const CRefPointer<CWandFenster> pBreit = fenster(pGewaehlt, 1.1);
    const CRefPointer<CWandFenster> pFremd = fenster(pAndere, 0.8);
    const CRefPointer<CTestTuer> pTuer(new CTestTuer(pGewaehlt, 0.8, 1.2));
    ASSERT_TRUE(pEins->IsWandFenster());

    CRefObjectArray<CTraegerFlaeche> auswahl(1);
    auswahl.Add(pGewaehlt);
    CBlattDachliste* pListe = Liste();
    ASSERT_NE(pListe, nullptr);
    pListe->PrepareFensterListe(auswahl);
    std::vector<int> anzahlen;
    std::vector<bool> tueren;
    for (int i = 1; const CDFAusgabeBlock* pBlock = pListe->GetBlock(i); ++i)
    {
        ASSERT_NE(pBlock->GetAuswechslungsInfo(), nullptr);
        anzahlen.push_back(pBlock->GetAuswechslungsInfo()->GetAnzahl());
        tueren.push_back(pBlock->GetAuswechslungsInfo()->GetErste()->IsTuer() != FALSE);
        EXPECT_NE(dynamic_cast<CFensterIcon*>(pBlock->GetIcon()), nullptr);
    }
    // The windows first, the two equal ones together (in whichever order the store walks them),
    // the door last; the window on the other plane is not listed.
    ASSERT_EQ(anzahlen.size(), 3u);
    std::vector<int> fensterAnzahlen{anzahlen[0], anzahlen[1]};
    std::sort(fensterAnzahlen.begin(), fensterAnzahlen.end());
    EXPECT_EQ(fensterAnzahlen, (std::vector<int>{1, 2}));
    EXPECT_EQ(tueren, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(anzahlen[2], 1);

    // The icons drawn, then gone with a new fill: no opening is left owned by an icon.
    for (int k = 3; k < pListe->GetBereichAnzahl(); ++k)
        EXPECT_TRUE(pListe->GetBereich(k)->GetZeichnung()->BuildGOArray(pListe->GetBereich(k)));
    pListe->PrepareFensterListe(CRefObjectArray<CTraegerFlaeche>(1));
    for (const CAuswechslung* pOeffnung :
         {static_cast<CAuswechslung*>(pEins), static_cast<CAuswechslung*>(pTuer)})
    {
        EXPECT_EQ(pOeffnung->GetOwner(), nullptr);
        EXPECT_TRUE(pOeffnung->GetGesamtStatus(CGraphObjDaten::GO_SICHTBAR));
    }
    for (CAuswechslung* pOeffnung : {static_cast<CAuswechslung*>(pEins), static_cast<CAuswechslung*>(pZwei),
                                     static_cast<CAuswechslung*>(pBreit), static_cast<CAuswechslung*>(pFremd),
                                     static_cast<CAuswechslung*>(pTuer)})
        pOeffnung->RemoveFromSet();
}

TEST_F(Dachliste, AListWithoutBlocksAfterOneWithBlocksShowsAnEmptyBodyAndNoPage)
{
    CBlattDachliste* pListe = Liste();
    ASSERT_NE(pListe, nullptr);
    pListe->PrepareDachflaechenListe(Dachflaechen());
    ASSERT_EQ(pListe->GetBloecke(), 4);
    EXPECT_EQ(pListe->GetBereichAnzahl(), 3 + 4);
    // The page turns to the next page and shows only that page's icons.
    pListe->UpdateWindow();
    // The four planes' blocks take more rows than an A4 page holds.
    ASSERT_GE(pListe->GetSeiten(), 2);
    pListe->OnTaste(CListenBlatt::kTasteBildAb);
    pListe->UpdateWindow();
    EXPECT_EQ(pListe->GetSeite(), 2);
    for (int k = 3; k < pListe->GetBereichAnzahl(); ++k)
        EXPECT_EQ((pListe->GetBereich(k)->GetFlags() & CArbeitsBereich::BEREICH_AKTIV) != 0,
                  pListe->GetIconSeite(k) == 2)
            << k;

    // The export pictures every icon on its own page: four different planes hatched, four different
    // pictures, and the page shown stays.
    ScratchFolder ordner;
    ASSERT_TRUE(pListe->SchreibeHTML(ordner / "dach.htm"));
    EXPECT_EQ(pListe->GetSeite(), 2);
    std::set<std::string> bilder;
    for (const char* pszBild :
         {"dach_files/1.jpg", "dach_files/2.jpg", "dach_files/3.jpg", "dach_files/4.jpg"})
    {
        const std::string bild = ordner.Get(pszBild);
        EXPECT_GT(bild.size(), 0u) << pszBild;
        bilder.insert(bild);
    }
    EXPECT_EQ(bilder.size(), 4u);

    pListe->PrepareFensterListe(CRefObjectArray<CTraegerFlaeche>(1));
    EXPECT_EQ(pListe->GetBloecke(), 0);
    EXPECT_EQ(pListe->GetSeiten(), 0);
    EXPECT_EQ(pListe->GetBereichAnzahl(), 3);
    EXPECT_EQ(pListe->GetZeilen().GetSize(), 0);
    EXPECT_EQ(pListe->GetTabelle().GetZeilen(), 0u);
    pListe->UpdateWindow();

    // The additional-layer list of a house without a layered roof has no block either.
    pListe->PrepareDachflaechenListe(Dachflaechen());
    ASSERT_EQ(GetSchichtDach(FALSE, nullptr), nullptr);
    pListe->PrepareZusatzschichtListe(Dachflaechen());
    EXPECT_EQ(pListe->GetBloecke(), 0);
    EXPECT_EQ(pListe->GetSeiten(), 0);
    EXPECT_EQ(pListe->GetBereichAnzahl(), 3);
}

TEST_F(Dachliste, ThePlaneRowsMeasureTheHippedRoofAndTheSumCountsSharedEdgesOnce)
{
    // The 10 x 8 hipped roof: every plane's eaves horizontal, no verge; the hips are shared. Its
    // edges' kinds forgotten first, as a project read from an older file has them.
    double dFlaeche = 0.0, dGrat = 0.0, dFirst = 0.0, dTraufe = 0.0;
    const CRefObjectArray<CTraegerFlaeche> flaechen = Dachflaechen();
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        for (CTraegerKante* pKante : flaechen.GetAt(i)->GetTraegerKanten())
            pKante->SetArt(CTraegerKante::kUnbestimmt);
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        const CDachflaechenInfo info(GetTraegerMultiPlane(), flaechen.GetAt(i));
        dFlaeche += info.GetDachflaeche();
        dGrat += info.GetGrat();
        dFirst += info.GetFirst();
        dTraufe += info.GetTraufe();
        EXPECT_EQ(info.GetKehle(), 0.0);
        EXPECT_LT(info.GetDachflaecheGrund(), info.GetDachflaeche());
        CStringArray zeilen;
        const int nZeilen = info.HaengeZeilenAn(zeilen);
        EXPECT_EQ(nZeilen, zeilen.GetSize());
        for (int z = 0; z < zeilen.GetSize(); ++z)
            EXPECT_EQ(std::count(zeilen[z].GetString(), zeilen[z].GetString() + zeilen[z].GetLength(), '\t'),
                      3)
                << zeilen[z].GetString();
    }
    EXPECT_NEAR(dTraufe, 36.0, 1e-6) << "the eaves run round the 10 x 8 plan";
    const CDachflaechenInfo summe(nullptr, nullptr);
    EXPECT_NEAR(summe.GetDachflaeche(), dFlaeche, 1e-6);
    EXPECT_NEAR(summe.GetTraufe(), dTraufe, 1e-6);
    EXPECT_NEAR(summe.GetGrat(), dGrat / 2.0, 1e-6);
    EXPECT_NEAR(summe.GetFirst(), dFirst / 2.0, 1e-6);
    EXPECT_NEAR(summe.GetFirst(), 2.0, 1e-6) << "the ridge of a 10 x 8 hip roof of equal pitches";
    EXPECT_GT(summe.GetGrat(), 0.0);
    // The plan area of the roof is the plan the roof covers.
    EXPECT_NEAR(summe.GetDachflaecheGrund(), 80.0, 1e-3);
}
} // namespace dachliste_test

namespace dachliste_test
{
// "Sum all roof planes" opens the sum sheet with every roof plane's measures summed, and brings the
// open sheet forward with the roof as it measures now.
TEST_F(Dachliste, SumAllRoofPlanesShowsTheRoofsTotalsOnTheSumSheet)
{
    const auto summe = [&]
    {
        return erstes_haus::MitDialog<CDlgFlaechenwahl>(
            [](CDlgFlaechenwahl& dialog)
            {
                for (const int nKnopf :
                     {IDC_FLAECHENWAHL_ERSTER, IDC_FLAECHENWAHL_ZWEITER, IDC_FLAECHENWAHL_DRITTER})
                    dialog.CheckDlgButton(nKnopf,
                                          nKnopf == IDC_FLAECHENWAHL_DRITTER ? BST_CHECKED : BST_UNCHECKED);
            },
            [&]
            {
                m_pFrame->SendMessage(WM_COMMAND, ID_LIST_ROOF_PLANES);
                AfxPumpMessages();
            });
    };
    ASSERT_TRUE(summe());
    auto* pSumme = dynamic_cast<CBlattDachflaechenListe*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pSumme, nullptr);
    CStringArray erwartet;
    CDachflaechenInfo(nullptr, nullptr).HaengeZeilenAn(erwartet);
    ASSERT_EQ(pSumme->GetZeilen().GetSize(), erwartet.GetSize());
    for (int i = 0; i < erwartet.GetSize(); ++i)
        EXPECT_EQ(pSumme->GetZeilen().GetAt(i), erwartet.GetAt(i));
    double dFlaeche = 0.0;
    const CRefObjectArray<CTraegerFlaeche> flaechen = Dachflaechen();
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        dFlaeche += flaechen.GetAt(i)->BerechneInhalt();
    EXPECT_EQ(pSumme->GetZeilen().GetAt(0),
              InfoZeile(IDS_DFINFO_DACHFLAECHE, dFlaeche, IDS_UNIT_SQUARE_METRE));
    EXPECT_EQ(pSumme->GetTabelle().GetZeilen(), static_cast<unsigned>(erwartet.GetSize()));

    // Emptied meanwhile, the open sheet shows the sums again when it is asked for again.
    pSumme->GetTabelle().SetGroesse(0, 0);
    ASSERT_TRUE(summe());
    EXPECT_EQ(m_pFrame->GetAktivesBlatt(), pSumme);
    EXPECT_EQ(pSumme->GetTabelle().GetZeilen(), static_cast<unsigned>(erwartet.GetSize()));
}
} // namespace dachliste_test

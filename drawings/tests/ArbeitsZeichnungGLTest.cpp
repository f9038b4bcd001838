// The drawing's OpenGL display list against a recording stand-in of the OpenGL calls: compiled once
// until deleted, opaque faces before transparent ones, faces of transparency -1 never drawn,
// carrier-plane faces lifted off their plane, roof and wall carrier planes drawn with the data of
// their pen, stretched textures spanning panes and door leaves.
#include "drawings/drawing/ArbeitsZeichnung.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/GLAusgabe.h"
#include "drawings/drawing/ZeichnungsModell.h"
#include "drawings/tests/TestBlatt.h"
#include "graphics/OGLDaten.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/pens/PenTable.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/TraegerTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace arbeitszeichnung_gl_test
{
// Notes each call; a face as "face <alpha>" with the colour set before it.
class FGLAusgabe : public CGLAusgabe
{
public:
    unsigned GenLists() override
    {
        m_Protokoll.push_back("gen");
        return 7;
    }
    void DeleteList(unsigned nListe) override { m_Protokoll.push_back("delete " + std::to_string(nListe)); }
    void NewList(unsigned nListe) override { m_Protokoll.push_back("new " + std::to_string(nListe)); }
    void EndList() override { m_Protokoll.push_back("end"); }
    void CallList(unsigned nListe) override { m_Protokoll.push_back("call " + std::to_string(nListe)); }
    void Color4f(float, float, float, float a) override { m_fAlpha = a; }
    void ZeichneFlaeche(const CFlaeche& flaeche, const STextur& textur, const CPunkt& versatz) override
    {
        m_Texturen.push_back(textur);
        m_Flaechen.push_back(&flaeche);
        m_Alphas.push_back(m_fAlpha);
        m_Versaetze.push_back(versatz);
    }

    std::vector<std::string> m_Protokoll;
    std::vector<const CFlaeche*> m_Flaechen;
    std::vector<float> m_Alphas;
    std::vector<CPunkt> m_Versaetze;
    std::vector<STextur> m_Texturen;

private:
    float m_fAlpha = 0.0F;
    CScopedInstall<CGLAusgabe> m_Install{this};
};

// One glass pane of 0.8 by 1.2; every other object is none.
class FScheibenModell : public CZeichnungsModell
{
public:
    BOOL GetScheibenMasse(const CGraphObj& objekt, double& dErstes, double& dZweites) const override
    {
        if (&objekt != m_pScheibe)
            return FALSE;
        dErstes = 0.8;
        dZweites = 1.2;
        return TRUE;
    }
    const CGraphObj* m_pScheibe = nullptr;

private:
    CScopedInstall<CZeichnungsModell> m_Install{this};
};

class ArbeitsZeichnungGL : public ::testing::Test
{
protected:
    // Face i of the body into the drawing, with a texture record of the transparency.
    CFlaeche* Flaeche(int i, float fTransparenz)
    {
        CFlaeche* pFlaeche = m_pKoerper->GetFlaeche(i);
        COGLDaten daten;
        daten.m_Transparenz = fTransparenz;
        pFlaeche->SetOGLDaten(&daten);
        m_Zeichnung.GetGOListe().Add(new CGOFlaeche(1, 1, pFlaeche));
        return pFlaeche;
    }
    int Anzahl(const std::string& aufruf) const
    {
        return static_cast<int>(std::count(m_GL.m_Protokoll.begin(), m_GL.m_Protokoll.end(), aufruf));
    }

    FGLAusgabe m_GL;
    CTestBlatt m_Blatt;
    CArbeitsBereich m_Bereich{100, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0};
    CRefPointer<CHolzMultiPlane> m_pKoerper = Balken(1.0);
    CArbeitsZeichnung m_Zeichnung;
};

TEST_F(ArbeitsZeichnungGL, TheListIsCompiledOnceUntilItIsDeleted)
{
    EXPECT_TRUE(m_Zeichnung.DrawGLListe(&m_Bereich));
    EXPECT_EQ(Anzahl("call 7"), 0) << "nothing to replay before the first compilation";

    Flaeche(1, 1.0F);
    EXPECT_TRUE(m_Zeichnung.BuildGLListe(&m_Bereich));
    EXPECT_TRUE(m_Zeichnung.BuildGLListe(&m_Bereich));
    EXPECT_EQ(Anzahl("gen"), 1);
    EXPECT_EQ(Anzahl("new 7"), 1);
    EXPECT_EQ(Anzahl("end"), 1);
    EXPECT_EQ(m_GL.m_Flaechen.size(), 1u);
    EXPECT_FALSE(m_Zeichnung.IsGLNeu());

    m_Zeichnung.DrawGLListe(&m_Bereich);
    EXPECT_EQ(Anzahl("call 7"), 1);

    m_Zeichnung.LoescheGLListe();
    EXPECT_EQ(Anzahl("delete 7"), 1);
    EXPECT_TRUE(m_Zeichnung.IsGLNeu());
    m_Zeichnung.BuildGLListe(&m_Bereich);
    EXPECT_EQ(Anzahl("gen"), 2) << "a deleted list gets a new name";
    EXPECT_EQ(Anzahl("new 7"), 2);
}

TEST_F(ArbeitsZeichnungGL, OpaqueFacesComeFirstAndTransparencyMinusOneIsNeverDrawn)
{
    const CFlaeche* pDurchsichtig = Flaeche(1, 0.5F);
    Flaeche(2, -1.0F);
    const CFlaeche* pDeckend = Flaeche(3, 1.0F);
    m_Zeichnung.BuildGLListe(&m_Bereich);
    EXPECT_EQ(m_GL.m_Flaechen, (std::vector<const CFlaeche*>{pDeckend, pDurchsichtig}));
    EXPECT_EQ(m_GL.m_Alphas, (std::vector<float>{1.0F, 0.5F}));
    for (const CPunkt& versatz : m_GL.m_Versaetze)
        EXPECT_EQ(versatz, CPunkt()) << "member faces stay where they are";
}
TEST_F(ArbeitsZeichnungGL, CarrierPlaneFacesAreDrawnAMillimetreAboveTheirPlane)
{
    const CRefPointer<CTraegerFlaeche> dach = TraegerRechteck(0, 4);
    COGLDaten daten;
    daten.m_Transparenz = 1.0F;
    dach->SetOGLDaten(&daten);
    m_Zeichnung.GetGOListe().Add(new CGOFlaeche(1, 1, dach));
    m_Zeichnung.BuildGLListe(&m_Bereich);
    ASSERT_EQ(m_GL.m_Versaetze.size(), 1u);
    EXPECT_NEAR(m_GL.m_Versaetze[0].Betrag(), 0.001, 1e-12);
    EXPECT_NEAR(std::fabs(m_GL.m_Versaetze[0].z), 0.001, 1e-12) << "along the level plane's normal";
}

// A carrier plane enters a 3D drawing as the model queries add it, with no 3D data set on it: the
// roof and wall kinds are drawn in their pen's transparency, the others not at all.
TEST_F(ArbeitsZeichnungGL, RoofAndWallCarrierPlanesAreDrawnWithTheDataOfTheirPen)
{
    struct SFall
    {
        int nArt;
        bool bGezeichnet;
    };
    for (const SFall fall :
         {SFall{CTraegerFlaeche::kArtDach, true}, SFall{CTraegerFlaeche::kArtFolgeflaeche, true},
          SFall{CTraegerFlaeche::kArtWand, true}, SFall{CTraegerFlaeche::kArtZangen, false},
          SFall{CTraegerFlaeche::kArtGrundriss, false}})
    {
        FGLAusgabe gl;
        CArbeitsZeichnung zeichnung;
        const CRefPointer<CTraegerFlaeche> pPlane = TraegerRechteck(0, 4);
        pPlane->SetArt(0, fall.nArt);
        zeichnung.AddGO(&m_Bereich, pPlane);
        zeichnung.BuildGLListe(&m_Bereich);
        if (!fall.bGezeichnet)
        {
            EXPECT_TRUE(gl.m_Flaechen.empty()) << "kind " << fall.nArt;
            continue;
        }
        ASSERT_EQ(gl.m_Flaechen.size(), 1u) << "kind " << fall.nArt;
        EXPECT_EQ(gl.m_Flaechen[0], static_cast<const CFlaeche*>(pPlane));
        const StiftDaten& stift = CStiftTabelle::Get().GetStiftDaten(pPlane->GetStift());
        EXPECT_FLOAT_EQ(gl.m_Alphas[0], static_cast<float>(stift.Transparenz * 0.01)) << "kind " << fall.nArt;
        const COGLDaten* pDaten = pPlane->GetOGLDatenOhneAnlegen();
        ASSERT_NE(pDaten, nullptr) << "made on first use and kept";
        EXPECT_EQ(pDaten->m_TexturNummer, pPlane->GetStift());
        EXPECT_EQ(pDaten->m_Ursprung, pPlane->GetRichtungsvektor()) << "the texture runs with the plane";
    }
}
// A stretched texture on a glass pane is drawn once across three times the pane: its scales of 6
// and 9 become 6 / 2.4 and 9 / 3.6, and it stands upright. The same record on a member, or not
// stretched on the pane, keeps its scales.
TEST_F(ArbeitsZeichnungGL, AStretchedTextureSpansThreeTimesAPanesDimensions)
{
    FScheibenModell modell;
    const CRefPointer<CGraphObj> pScheibe(new CGraphObj);
    modell.m_pScheibe = pScheibe;
    const struct
    {
        bool bAufScheibe;
        BYTE nStrecken;
        double s1, s2;
        BOOL bNachOben;
    } faelle[] = {
        {true, 1, 6.0 / 2.4, 9.0 / 3.6, TRUE},
        {true, 0, 6.0, 9.0, TRUE},
        {false, 1, 6.0, 9.0, FALSE},
    };
    for (const auto& fall : faelle)
    {
        FGLAusgabe gl;
        CArbeitsZeichnung zeichnung;
        const CRefPointer<CHolzMultiPlane> pKoerper = Balken(1.0);
        CFlaeche* pFlaeche = pKoerper->GetFlaeche(1);
        if (fall.bAufScheibe)
            pFlaeche->SetOwner(pScheibe);
        COGLDaten daten;
        daten.m_Transparenz = 1.0F;
        daten.m_SkalierungA = Zahl(6.0);
        daten.m_SkalierungB = Zahl(9.0);
        daten.m_Strecken = fall.nStrecken;
        pFlaeche->SetOGLDaten(&daten);
        zeichnung.GetGOListe().Add(new CGOFlaeche(1, 1, pFlaeche));
        zeichnung.BuildGLListe(&m_Bereich);
        ASSERT_EQ(gl.m_Texturen.size(), 1u);
        EXPECT_NEAR(gl.m_Texturen[0].s1, fall.s1, 1e-12) << fall.bAufScheibe << int(fall.nStrecken);
        EXPECT_NEAR(gl.m_Texturen[0].s2, fall.s2, 1e-12) << fall.bAufScheibe << int(fall.nStrecken);
        EXPECT_EQ(gl.m_Texturen[0].bNachOben, fall.bNachOben);
    }
}
} // namespace arbeitszeichnung_gl_test

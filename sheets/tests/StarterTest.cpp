// The picks the sheet's keys start: X and Y a face pick that hands over to the pick of one of the
// face's edges and then turns the view; Z a member pick that turns the view into the member's axes;
// P starts nothing without the subsystem that supplies it.
#include "sheets/tests/TestBlatt.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/tests/KollisionsTestHilfen.h"
#include "sheets/tools/WZAnsichtsRichtung.h"
#include "sheets/tools/WZStarter.h"

namespace starter_test
{
// A drawing whose build gives the square 0..4 x 2..6 at height 0.
class CQuadratZeichnung : public CArbeitsZeichnung
{
public:
    BOOL BuildGOArray(const CArbeitsBereich*) override
    {
        CPunkt ecken[] = {CPunkt(0, 2, 0), CPunkt(4, 2, 0), CPunkt(4, 6, 0), CPunkt(0, 6, 0)};
        CPunkt* zeiger[] = {&ecken[0], &ecken[1], &ecken[2], &ecken[3]};
        AddGO(nullptr, new CGOFlaeche(0, 1, zeiger, 4));
        return TRUE;
    }
};

// The square drawn for a member with a body, and a second one for a member without one.
class CHolzZeichnung : public CArbeitsZeichnung
{
public:
    BOOL BuildGOArray(const CArbeitsBereich*) override
    {
        for (CHolz* pHolz : {static_cast<CHolz*>(m_pBalken), static_cast<CHolz*>(m_pOhneKoerper)})
        {
            CPunkt ecken[] = {CPunkt(0, 2, 0), CPunkt(4, 2, 0), CPunkt(4, 6, 0), CPunkt(0, 6, 0)};
            CPunkt* zeiger[] = {&ecken[0], &ecken[1], &ecken[2], &ecken[3]};
            auto* pFlaeche = new CGOFlaeche(0, 1, zeiger, 4);
            pFlaeche->SetOwner(pHolz);
            AddGO(nullptr, pFlaeche);
        }
        return TRUE;
    }
    ~CHolzZeichnung() override
    {
        for (int i = 0; i < GetGOListe().GetSize(); ++i)
            GetGOListe().GetAt(i)->SetOwner(nullptr);
    }

    CRefPointer<CHolz> m_pBalken = Balken(_T("Balken"), {0, 0, 0, 4, 0.2, 0.3});
    CRefPointer<CHolz> m_pOhneKoerper = new CHolz(0);
};

// A page at 1:50 whose area shows the square.
class SheetStarter : public SheetDrawingTest<CQuadratZeichnung>
{
protected:
    void SetUp() override
    {
        SheetDrawingTest::SetUp();
        if (IsSkipped())
            return;
        m_pBereich->SetLayerFlag(1, CLayer::ZEICHNEN);
        m_Zeichnung.ForceGO(m_pBereich);
        ASSERT_EQ(m_Zeichnung.GetAnzeigeListe().GetSize(), 1);
    }
    void TearDown() override
    {
        while (Blatt().GetAktuellesWerkzeug())
            Blatt().KillTool(Blatt().GetAktuellesWerkzeug());
        SheetTest::TearDown();
    }
    CPunkt2D BlattPunkt(double x, double y) const { return m_pBereich->WeltZuBlatt(CPunkt2D(x, y)); }
    // The current tool's pick at the drawing point after the mouse rested there; a tool that is
    // done leaves the sheet, as after a click.
    void Klick(double x, double y)
    {
        CWZBase* pTool = Blatt().GetAktuellesWerkzeug();
        pTool->OnMouseMove(0, BlattPunkt(x, y), nullptr);
        pTool->OnTimer(CWZBase::kHoverTimer);
        if (pTool->SelectCurrent(nullptr, 0) == CWZBase::kFertig)
            Blatt().KillTool(pTool);
    }
    UINT AktuelleToolId() const
    {
        const CWZBase* pTool = Blatt().GetAktuellesWerkzeug();
        return pTool ? pTool->GetToolID() : 0;
    }
    using SheetTest::Blatt;
    const CTestArbeitsBlatt& Blatt() const { return *m_pBlatt; }

};

TEST_F(SheetStarter, EachKeyStartsItsPickOrNothing)
{
    struct Fall
    {
        UINT nToolId;
        bool bGestartet;
    };
    const Fall faelle[] = {{CWZStarter::ID_ANSICHT_FLAECHENNORMALE, true},
                           {CWZStarter::ID_ANSICHT_KANTE, true},
                           // The square belongs to no member.
                           {CWZStarter::ID_ANSICHT_HOLZLAENGS, false},
                           {CWZStarter::ID_FLAECHENWAHL, false}};
    for (const Fall& f : faelle)
    {
        EXPECT_EQ(CWZStarter::Get().StarteWerkzeug(Blatt(), m_pBereich, f.nToolId), f.bGestartet) << f.nToolId;
        EXPECT_EQ(AktuelleToolId(), f.bGestartet ? f.nToolId : 0) << f.nToolId;
        if (Blatt().GetAktuellesWerkzeug())
            Blatt().KillTool(Blatt().GetAktuellesWerkzeug());
    }
}

TEST_F(SheetStarter, APickWithNothingToPickStartsNothing)
{
    CArbeitsZeichnung leer;
    m_pBereich->SetZeichnung(&leer);
    leer.ForceGO(m_pBereich);
    for (const UINT nToolId :
         {CWZStarter::ID_ANSICHT_FLAECHENNORMALE, CWZStarter::ID_ANSICHT_KANTE, CWZStarter::ID_ANSICHT_HOLZLAENGS})
    {
        EXPECT_FALSE(CWZStarter::Get().StarteWerkzeug(Blatt(), m_pBereich, nToolId)) << nToolId;
        EXPECT_EQ(AktuelleToolId(), 0u) << nToolId;
    }
    m_pBereich->SetZeichnung(&m_Zeichnung);
}

TEST_F(SheetStarter, TheFacePickHandsOverToTheEdgePickThatTurnsTheView)
{
    // The lower side runs from (0, 2) to (4, 2); the face's normal is the z axis.
    struct Fall
    {
        UINT nKey;
        UINT nKantenWahl;
        CPunkt xAchse;
    };
    const Fall faelle[] = {{'X', 1088, CPunkt(-1, 0, 0)}, {'Y', 1087, CPunkt(0, 0, 1)}};
    for (const Fall& f : faelle)
    {
        m_pBereich->SetAnsichtWinkel(0.0, 0.0, 0.0, TRUE);
        Blatt().hinweise.clear();
        Blatt().SendMessage(WM_KEYDOWN, f.nKey, 0);
        ASSERT_EQ(AktuelleToolId(), f.nKantenWahl - 1000);
        Klick(2.0, 4.0);
        EXPECT_EQ(AktuelleToolId(), f.nKantenWahl) << "the face pick hands over to its edge pick";
        Klick(2.0, 2.0);
        EXPECT_EQ(AktuelleToolId(), 0u);
        CPunkt x, y, z;
        m_pBereich->GetAchsen(&x, &y, &z);
        EXPECT_NEAR(x.Abstand(f.xAchse), 0.0, 1e-6) << char(f.nKey);
        EXPECT_EQ(Blatt().hinweise, (std::vector<LPARAM>{CArbeitsBlatt::kHinweisNeuAufbau,
                                                         CArbeitsBlatt::kHinweisMittelpunkt}));
        const CGraphObjArray& objekte = m_Zeichnung.GetGOListe();
        const CGraphObj* pLetztes = objekte.GetAt(objekte.GetSize() - 1);
        EXPECT_TRUE(dynamic_cast<const CGOFlaeche*>(pLetztes) && pLetztes->GetStift() == 19)
            << "the chosen face stays drawn";
    }
}

TEST_F(SheetStarter, TheMemberPickOfZTurnsTheViewIntoTheMembersAxes)
{
    CHolzZeichnung zeichnung;
    // Lying along x, its width upwards: the view looks along its height onto its length.
    zeichnung.m_pBalken->SetRichtungen(CPunkt(1, 0, 0), CPunkt(0, 0, 1), CPunkt(0, -1, 0));
    m_pBereich->SetZeichnung(&zeichnung);
    zeichnung.ForceGO(m_pBereich);
    ASSERT_EQ(zeichnung.GetAnzeigeListe().GetSize(), 2);
    m_pBereich->SetAnsichtWinkel(0.5, 0.0, 0.5, TRUE);
    Blatt().hinweise.clear();
    Blatt().SendMessage(WM_KEYDOWN, 'Z', 0);
    auto* pWahl = dynamic_cast<CWZAnsichtHolzLaengsWahl*>(Blatt().GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetGraphObjAnzahl(), 1) << "only the member with a body is offered";
    // Members draw no figure of their own to click on yet: the key to the next candidate and the
    // space bar pick it.
    pWahl->OnNext();
    ASSERT_EQ(pWahl->SelectCurrent(nullptr, 0), CWZBase::kFertig);
    Blatt().KillTool(pWahl);
    EXPECT_EQ(AktuelleToolId(), 0u);
    CPunkt x, y, z;
    m_pBereich->GetAchsen(&x, &y, &z);
    EXPECT_NEAR(x.Abstand(CPunkt(0, 0, -1)), 0.0, 1e-6);
    EXPECT_NEAR(y.Abstand(CPunkt(0, -1, 0)), 0.0, 1e-6);
    // From above while the pick runs, then turned.
    EXPECT_EQ(Blatt().hinweise,
              (std::vector<LPARAM>{CArbeitsBlatt::kHinweisNeuAufbau, CArbeitsBlatt::kHinweisMittelpunkt}));
    m_pBereich->SetZeichnung(&m_Zeichnung);
}

TEST_F(SheetStarter, AFacePickEndedWithoutAFaceStartsNoEdgePick)
{
    Blatt().SendMessage(WM_KEYDOWN, 'X', 0);
    ASSERT_EQ(Blatt().TasteEnter(), CWZBase::kFertig);
    EXPECT_EQ(AktuelleToolId(), 0u);
}
} // namespace starter_test

// What the sheet reaches beyond its own state: the keys that start the picks of other subsystems or
// delete a CAD object, the graphic object nearest to a window point, a text that follows the mouse
// until a press puts it down, and the coordinate display.
#include "sheets/tests/TestBlatt.h"

#include "core/ProgramExceptions.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "graphics/objects/GOText.h"
#include "platform/ui/Messages.h"
#include "sheets/tools/WZStarter.h"
#include "sprache/common/ids/CommandIds.h"

#include <limits>
#include <numbers>

namespace objekttasten_test
{
// Notes the picks started and the CAD objects deleted; one given object counts as a CAD object.
class CTestStarter : public CWZStarter
{
public:
    // Reports success without starting anything, so the sheet goes on as if the pick were running.
    bool StarteWerkzeug(CArbeitsBlatt&, CArbeitsBereich* pBereich, UINT nToolId) override
    {
        gestartet.push_back({nToolId, pBereich});
        return true;
    }
    // Compared by address. While pCad is null, no object counts as a CAD object.
    bool IsCadObjekt(const CGraphObj& objekt) override { return &objekt == pCad; }
    // The object is noted and not destroyed, so the test can still compare its pointer afterwards.
    void LoescheCadObjekt(CGraphObj& objekt) override { geloescht.push_back(&objekt); }

    std::vector<std::pair<UINT, CArbeitsBereich*>> gestartet;
    std::vector<CGraphObj*> geloescht;
    CGraphObj* pCad = nullptr;

private:
    CScopedInstall<CWZStarter> m_Install{this};
};

// An object hit at a fixed distance (missed when negative), with a pick factor.
class CTrefferObjekt : public CGraphObj
{
public:
    CTrefferObjekt(CGraphObj* pOwner, double dAbstand, double dFaktor)
        : CGraphObj(pOwner, 0, 0), m_dFaktor(dFaktor), m_dAbstand(dAbstand)
    {
    }
    // The distance is written even on a miss, so the caller has to go by the return value: -1.0 is
    // no distance.
    BOOL GetAbstand(const CZeichenBereich*, const CPunkt2D*, double* pAbstand) override
    {
        if (m_bKaputt)
            ThrowNullPointer();
        *pAbstand = m_dAbstand;
        return m_dAbstand >= 0.0;
    }
    double GetPickFaktor() const override { return m_dFaktor; }

    // Public because a test changes the weight between two picks.
    double m_dFaktor;
    // An object whose distance cannot be measured.
    bool m_bKaputt = false;

private:
    double m_dAbstand;
};

// Records what the coordinate display was given, and the switch of sheet coordinates.
class CKoordinatenUmgebung : public CTestBlattUmgebung
{
public:
    // A null point is recorded as (-1, -1), which keeps "nothing to show" apart from the point (0,
    // 0).
    void ZeigeKoordinaten(const CPunkt2D* pPunkt) override { gezeigt = pPunkt ? *pPunkt : CPunkt2D(-1, -1); }
    bool IsBlattKoordinatenAnzeige() override { return bBlattKoordinaten; }

    CPunkt2D gezeigt;
    bool bBlattKoordinaten = false;
};

class SheetObjects : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // A skip in the base SetUp does not leave this function, so it has to be asked for before
        // the sheet is used.
        if (IsSkipped())
            return;
        // A drawing at 1:50 over the whole page.
        auto pBereich = std::make_unique<CArbeitsBereich>(0, &Blatt(), 0.0, 0.0, 0.297, 0.21, 0.0, 0.0, 0,
                                                          CArbeitsBereich::BEREICH_ZOOM |
                                                              CArbeitsBereich::BEREICH_WINKEL1 |
                                                              CArbeitsBereich::BEREICH_WINKEL3);
        pBereich->SetAktiv(TRUE);
        pBereich->SetMassstab(50.0);
        pBereich->SetZeichnung(&m_Zeichnung);
        // Kept before the move below hands the area to the sheet. The flags above leave out
        // BEREICH_PICKBAR, so a test that picks objects sets it itself.
        m_pBereich = pBereich.get();
        Blatt().AddBereich(std::move(pBereich));
    }
    // Goes through the window's message handling and returns once the key is dealt with, so
    // results can be read at once.
    void Taste(UINT nKey) { Blatt().SendMessage(WM_KEYDOWN, nKey, 0); }

    CTestStarter m_Starter;
    CArbeitsZeichnung m_Zeichnung;
    CArbeitsBereich* m_pBereich = nullptr;
};

TEST_F(SheetObjects, LetterKeysStartThePicksOfTheirIds)
{
    constexpr double kGrad = std::numbers::pi / 180.0;
    struct Fall
    {
        UINT nKey;
        UINT nToolId;
        double d1Danach; // degrees
        std::vector<LPARAM> hinweise;
    };
    const Fall faelle[] = {
        // X and Y leave the view; Z looks from above while its pick starts.
        {'X', 88, 40, {}},
        {'Y', 87, 40, {}},
        {'Z', 89, 0, {7}},
        {'P', 22, 40, {}},
    };
    for (const Fall& f : faelle)
    {
        // The angle starts at 40 degrees for each key, so a view left alone shows 40 and the one
        // turned by Z shows 0.
        m_pBereich->SetAnsichtWinkel(40 * kGrad, 0.0, 30 * kGrad, TRUE);
        m_Starter.gestartet.clear();
        // Cleared after the view was set, so that what remains comes from the key alone.
        Blatt().hinweise.clear();
        Taste(f.nKey);
        // An ASSERT, because the next lines read the first entry and an empty list would have
        // none.
        ASSERT_EQ(m_Starter.gestartet.size(), 1u) << char(f.nKey);
        EXPECT_EQ(m_Starter.gestartet[0].first, f.nToolId) << char(f.nKey);
        EXPECT_EQ(m_Starter.gestartet[0].second, m_pBereich) << char(f.nKey);
        EXPECT_NEAR(m_pBereich->GetAnsichtWinkel(1) / kGrad, f.d1Danach, 1e-9) << char(f.nKey);
        EXPECT_EQ(Blatt().hinweise, f.hinweise) << char(f.nKey);
    }
}

TEST_F(SheetObjects, DeleteRemovesOnlyACadObjectUnderTheCursor)
{
    const CRefPointer<CGraphObj> pCad = new CTrefferObjekt(nullptr, 0.0, 1.0);
    const CRefPointer<CGraphObj> pAnderes = new CTrefferObjekt(nullptr, 0.0, 1.0);
    m_Starter.pCad = pCad;
    // The hover is set directly, so no distance is involved. The two objects differ only in which
    // of them the starter calls a CAD object.
    Blatt().SetHover(pAnderes, FALSE);
    Taste(46);
    EXPECT_TRUE(m_Starter.geloescht.empty());
    EXPECT_EQ(Blatt().GetHover(), pAnderes.operator->()) << "no CAD object: the hover stays";
    EXPECT_TRUE(Blatt().hinweise.empty());
    Blatt().SetHover(pCad, FALSE);
    Taste(46);
    EXPECT_EQ(m_Starter.geloescht, std::vector<CGraphObj*>{pCad.operator->()});
    // The hover must go together with the object, or the sheet would keep pointing at something
    // deleted.
    EXPECT_EQ(Blatt().GetHover(), nullptr);
    EXPECT_EQ(Blatt().hinweise, std::vector<LPARAM>{7});
}

TEST_F(SheetObjects, TheNearestObjectIsTheWholeOfTheBestWeightedHit)
{
    // Missed itself and not put into the drawing's list below: it can be found only as the owner
    // of its part.
    const CRefPointer<CTrefferObjekt> pGanzes = new CTrefferObjekt(nullptr, -1.0, 3.0);
    const CRefPointer<CTrefferObjekt> pTeil = new CTrefferObjekt(pGanzes, 1.0, 1.0);
    const CRefPointer<CTrefferObjekt> pEinzeln = new CTrefferObjekt(nullptr, 2.0, 1.0);
    // A missed object with a small weight. If its -1.0 were taken as a distance, -0.1 would beat
    // the others.
    const CRefPointer<CTrefferObjekt> pDaneben = new CTrefferObjekt(nullptr, -1.0, 0.1);
    for (CGraphObj* pObjekt : {static_cast<CGraphObj*>(pTeil), static_cast<CGraphObj*>(pEinzeln),
                               static_cast<CGraphObj*>(pDaneben)})
        m_Zeichnung.GetGOListe().Add(pObjekt);
    double d = 0.0;
    EXPECT_EQ(Blatt().FindeGraphObjekt(POINT{10, 10}, &d), nullptr) << "the area's objects are not pickable";
    // The largest double stands for no hit, so the caller's variable is written even when nothing
    // is found.
    EXPECT_EQ(d, std::numeric_limits<double>::max());
    m_pBereich->SetFlags(CArbeitsBereich::BEREICH_PICKBAR);
    // The part's hit counts for its whole, at the whole's weight: 1 x 3 loses to 2 x 1.
    EXPECT_EQ(Blatt().FindeGraphObjekt(POINT{10, 10}, &d), pEinzeln.operator->());
    EXPECT_EQ(d, 2.0);
    // At weight 1 the part's hit counts 1 x 1 and beats the single object's 2 x 1. The result is
    // the whole, not the part that was hit.
    pGanzes->m_dFaktor = 1.0;
    EXPECT_EQ(Blatt().FindeGraphObjekt(POINT{10, 10}, &d), pGanzes.operator->());
    EXPECT_EQ(d, 1.0);

    // One object that cannot be measured spoils the pick: nothing rather than the best of the rest.
    const CRefPointer<CTrefferObjekt> pKaputt = new CTrefferObjekt(nullptr, 0.5, 1.0);
    // Its distance of 0.5 would win the pick, but GetAbstand throws before writing it.
    pKaputt->m_bKaputt = true;
    m_Zeichnung.GetGOListe().Add(pKaputt);
    EXPECT_EQ(Blatt().FindeGraphObjekt(POINT{10, 10}, &d), nullptr);
    // The best distance found so far is dropped as well, not just the object.
    EXPECT_EQ(d, std::numeric_limits<double>::max());
}

TEST_F(SheetObjects, APlacedTextFollowsTheMouseUntilAPressPutsItDown)
{
    const CRefPointer<CGOText> pText = new CGOText(nullptr, CString("Text"), CPunkt(), 0.0, 1, 0);
    Blatt().SetHover(pText, FALSE);
    Blatt().SetTextPlatzieren(TRUE);
    const CPoint punkt(CTestArbeitsBlatt::kPixelBreite / 4, CTestArbeitsBlatt::kPixelHoehe / 4);
    Blatt().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(punkt.x, punkt.y));
    // The expected position takes the same way as the mouse: from the pixel to the sheet, then
    // through the area into the drawing.
    const CPunkt2D welt = m_pBereich->BlattZuWelt(Blatt().GeraetZuBlatt(nullptr, punkt));
    EXPECT_NEAR(pText->GetPosition().x, welt.x, 1e-9);
    EXPECT_NEAR(pText->GetPosition().y, welt.y, 1e-9);
    Blatt().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(punkt.x, punkt.y));
    // The press ends the placing and releases the hover, so later moves leave the text where it
    // is.
    EXPECT_FALSE(Blatt().IsTextPlatzieren());
    EXPECT_EQ(Blatt().GetHover(), nullptr);
    EXPECT_EQ(Blatt().hinweise, std::vector<LPARAM>{0x2000000E}) << "the texts anew, the areas as they are";
    // Without a text under the cursor a press changes nothing.
    Blatt().SetTextPlatzieren(TRUE);
    Blatt().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(punkt.x, punkt.y));
    // The press before has emptied the hover, so there is nothing to put down and the placing mode
    // stays on.
    EXPECT_TRUE(Blatt().IsTextPlatzieren());
}

TEST_F(SheetObjects, TheCoordinateDisplayShowsDrawingOrSheetPoints)
{
    CKoordinatenUmgebung umgebung;
    const CPoint punkt(100, 50);
    const CPunkt2D blatt = Blatt().GeraetZuBlatt(nullptr, punkt);
    Blatt().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(punkt.x, punkt.y));
    EXPECT_NEAR(umgebung.gezeigt.x, m_pBereich->BlattZuWelt(blatt).x, 1e-9);
    EXPECT_NEAR(umgebung.gezeigt.y, m_pBereich->BlattZuWelt(blatt).y, 1e-9);
    // The same pixel is sent again after the switch, so the difference comes from the setting,
    // which is asked anew on each move.
    umgebung.bBlattKoordinaten = true;
    Blatt().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(punkt.x, punkt.y));
    EXPECT_NEAR(umgebung.gezeigt.x, blatt.x, 1e-9);
    EXPECT_NEAR(umgebung.gezeigt.y, blatt.y, 1e-9);
}
} // namespace objekttasten_test

namespace objekttasten_test
{
TEST_F(SheetObjects, APickedPointMessagePutsTheHoverTextOnIt)
{
    const CRefPointer<CGOText> pText = new CGOText(nullptr, CString("Text"), CPunkt(), 0.0, 1, 0);
    const CRefPointer<CObjPunkt> pPunkt = new CObjPunkt(CPunkt(2.0, 3.0, 0.0));
    // The tool is not started. It is needed merely as the sender in the calls below.
    const CRefPointer<CWZBase> pTool = new CWZBase(1, &Blatt(), m_pBereich, &Blatt());
    EXPECT_EQ(Blatt().TCB_OnMsg(*pTool, 2, pPunkt, 0), 0) << "no text under the cursor";
    Blatt().SetHover(pText, FALSE);
    EXPECT_EQ(Blatt().TCB_OnMsg(*pTool, 3, pPunkt, 0), 0) << "another message";
    EXPECT_EQ(Blatt().TCB_OnMsg(*pTool, 2, nullptr, 0), 0) << "no point";
    // Checked after the three refused calls: the text must still be at its starting place.
    EXPECT_EQ(pText->GetPosition().x, 0.0);
    // 1 says that the message was used, 0 that it was not. All three have to come together: a text
    // under the cursor, message 2 and a point.
    EXPECT_EQ(Blatt().TCB_OnMsg(*pTool, 2, pPunkt, 0), 1);
    EXPECT_EQ(pText->GetPosition().x, 2.0);
    EXPECT_EQ(pText->GetPosition().y, 3.0);
}
} // namespace objekttasten_test

namespace objekttasten_test
{
// A tool that offers a context menu (0: none) and answers the right button as it is told.
class CRechtsWerkzeug : public CWZBase
{
public:
    // The fixed id 4000 lets the test ask the sheet afterwards whether the tool is still there.
    CRechtsWerkzeug(CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, WORD nMenue, int nAntwort)
        : CWZBase(4000, pBlatt, pBereich, pBlatt), m_nMenue(nMenue), m_nAntwort(nAntwort)
    {
    }
    // With menu 0 the tool makes no claim here, and the sheet goes on to ask OnRButtonDown.
    int GetContextMenu(const CPunkt2D&, WORD& nMenue) override
    {
        nMenue = m_nMenue;
        return m_nMenue != 0 ? 1 : 0;
    }
    // By the cases below, 0 passes the press on, 1 uses it up and keeps the tool, and 2 uses it up
    // and ends the tool.
    int OnRButtonDown(UINT, int, int) override { return m_nAntwort; }

private:
    WORD m_nMenue;
    int m_nAntwort;
};

// An object under every point that names its own context menu.
class CMenueObjekt : public CTrefferObjekt
{
public:
    CMenueObjekt() : CTrefferObjekt(nullptr, 0.0, 1.0) {}
    UINT GetKontextMenue() const override { return 4711; }
};

TEST_F(SheetObjects, TheRightButtonOpensTheMenuOfTheFirstThatClaimsIt)
{
    // The hover is dropped only for the sheet's own menu, and kept by the object's.
    struct Fall
    {
        const char* was;
        bool bTextPlatzieren;
        bool bWerkzeug;
        WORD nWerkzeugMenue;
        int nWerkzeugAntwort;
        bool bZKopfZelle;
        bool bObjekt;
        std::vector<UINT> menues;
        // Whether the object under the pointer becomes the hover, which happens just in the row
        // where its own menu opens.
        bool bHoverIstObjekt;
        bool bWerkzeugBleibt;
    };
    // The rows follow the order in which the sheet asks. Each takes away the claim that won the
    // row before and leaves the later ones standing: in the first row every claimant is present
    // and no menu opens, since the text being placed comes first.
    const Fall faelle[] = {
        {"a text being placed", true, true, 777, 0, true, true, {}, false, true},
        {"the tool's menu", false, true, 777, 0, true, true, {777}, false, true},
        {"the tool handles it", false, true, 0, 1, true, true, {}, false, true},
        {"the tool finishes", false, true, 0, 2, true, true, {}, false, false},
        {"a title-block cell", false, true, 0, 0, true, true, {5936}, false, true},
        {"the object's menu", false, false, 0, 0, false, true, {4711}, true, false},
        {"the sheet's menu", false, false, 0, 0, false, false, {IDR_BLATT_KONTEXT}, false, false},
    };
    m_pBereich->SetFlags(CArbeitsBereich::BEREICH_PICKBAR);
    const CRefPointer<CGraphObj> pObjekt = new CMenueObjekt;
    // Not in the drawing and missed at any point, so it cannot be picked. If it is still the hover
    // afterwards, the sheet left the hover alone.
    const CRefPointer<CGraphObj> pFrueher = new CTrefferObjekt(nullptr, -1.0, 1.0);
    for (const Fall& f : faelle)
    {
        // Emptied for each row, or the object added for an earlier row would still be found under
        // the pointer.
        m_Zeichnung.GetGOListe().RemoveAll();
        if (f.bObjekt)
            m_Zeichnung.GetGOListe().Add(pObjekt);
        Blatt().menues.clear();
        Blatt().bZKopfZelle = f.bZKopfZelle;
        Blatt().SetHover(pFrueher, FALSE);
        Blatt().SetTextPlatzieren(f.bTextPlatzieren);
        // Declared outside the condition so that the tool stays alive through the checks, even
        // when the sheet has dropped it.
        CRefPointer<CWZBase> pTool;
        if (f.bWerkzeug)
        {
            pTool = new CRechtsWerkzeug(&Blatt(), m_pBereich, f.nWerkzeugMenue, f.nWerkzeugAntwort);
            ASSERT_EQ(pTool->Start(), 1) << f.was;
        }
        Blatt().SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 80));
        EXPECT_EQ(Blatt().menues, f.menues) << f.was;
        // Three outcomes: the object when its own menu opens, none when the sheet's menu opens,
        // and otherwise the earlier hover.
        const CGraphObj* pHover = f.bHoverIstObjekt                                  ? pObjekt.operator->()
                                  : f.menues == std::vector<UINT>{IDR_BLATT_KONTEXT} ? nullptr
                                                                                     : pFrueher.operator->();
        EXPECT_EQ(Blatt().GetHover(), pHover) << f.was;
        // Asks the sheet, not pTool, which would hold the tool even after it finished.
        EXPECT_EQ(Blatt().GetTool(4000) != nullptr, f.bWerkzeug && f.bWerkzeugBleibt) << f.was;
        // The first row leaves the placing mode on, and it would claim the press of each row after
        // it.
        Blatt().SetTextPlatzieren(FALSE);
        Blatt().KillAlleWerkzeuge();
    }
}
} // namespace objekttasten_test

// The sheet's CAD objects: what the drawing tools' ends and the context commands leave in the
// project store, the pages of the property sheet, and the shorten and lengthen tools run through
// their two picks on a drawing at 1:50.
#include "sheets/tests/TestBlatt.h"

#include "core/RuntimeClassOf.h"
#include "core/iter/SimpleIter.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/circles/Kreis.h"
#include "model/annotations/DBText.h"
#include "model/cad/CadObjekte.h"
#include "sheets/cad/CadBefehle.h"
#include "sheets/tests/ScratchProjectStore.h"
#include "sheets/texts/TextBefehle.h"
#include "sheets/tools/WZCadObjWork.h"
#include "sheets/tools/WZCadTrimmen.h"
#include "sheets/tools/WZPolygonWahl.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <cmath>
#include <vector>

namespace cadbefehle_test
{
constexpr double kPi = 3.141592653589793;

class SheetCad : public SheetToolTest
{
protected:
    void TearDown() override
    {
        // Tools are made with a pointer to the sheet, so they have to end before the base class
        // takes the sheet down. The pointer is tested because it may be null by now.
        if (m_pBlatt)
            Blatt().KillAlleWerkzeuge();
        SheetTest::TearDown();
    }
    // The objects of exactly this class in the store.
    template <class T> std::vector<T*> ImSpeicher() const
    {
        // The pointers are plain ones into the store: they serve for looking at what a command
        // left behind and are fetched anew after the next command.
        std::vector<T*> gefunden;
        CSimpleIter iter(CRuntimeClassOf<T>::Get(), TRUE, CQueryExpressionPTR());
        for (CRefObject* p = iter.GetNext(); p; p = iter.GetNext())
            gefunden.push_back(static_cast<T*>(p));
        return gefunden;
    }
    // The object joins the store and the drawing the area shows.
    template <class T> T* Zeige(T* pObjekt)
    {
        // Both steps are needed: ImSpeicher reads the store, while the area shows what is in the
        // drawing's list.
        pObjekt->AddToDataBase(FALSE);
        m_Zeichnung.GetGOListe().Add(pObjekt);
        return pObjekt;
    }
    CGOCadLine* Linie(double x1, double y1, double x2, double y2)
    {
        // The 3 and the 1 are the pen and the layer, which tests read back through GetStift and
        // GetLayer to see whether a command kept them.
        return Zeige(new CGOCadLine(CPunkt(x1, y1, 0), CPunkt(x2, y2, 0), 3, 1, m_pBereich, 0x580, 0));
    }
    CGOCadCircle* Kreis(double x, double y, double r)
    {
        return Zeige(new CGOCadCircle(CPunkt(x, y, 0), r, 3, 1, m_pBereich, 0x580, 0));
    }
    // The mouse rests at the drawing point and the current tool takes what lies there.
    void Klick(double x, double y)
    {
        CWZBase* pTool = Blatt().GetAktuellesWerkzeug();
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on.
        ASSERT_NE(pTool, nullptr);
        pTool->OnMouseMove(0, ZuBlatt(x, y), nullptr);
        // The hover timer is called by hand, so the test need not wait for it. It comes between
        // the move, which gives the position, and the selection, which takes what was found there.
        pTool->OnTimer(CWZBase::kHoverTimer);
        pTool->SelectCurrent(nullptr, 0);
    }
    // The reference objects picked at the points, then the pick ended with Enter.
    template <class Werkzeug>
    CRefPointer<CWZCadBase2Mengen> Starte(std::initializer_list<CPunkt2D> referenzen)
    {
        // Constructing the tool already makes it the sheet's current one, which is why Klick finds
        // it without any further call. The returned pointer keeps it at hand for questions about
        // its stage.
        CRefPointer<CWZCadBase2Mengen> pWerkzeug = new Werkzeug(&Blatt());
        for (const CPunkt2D& p : referenzen)
            Klick(p.x, p.y);
        Blatt().TasteEnter();
        return pWerkzeug;
    }
    // The direction of (dx, dy) brought into the range from 0 up to 2 pi, as the circles report
    // their angles. For (1, -1) atan2 gives -45 degrees, the added turn 315, and fmod leaves that;
    // 45 becomes 405 and then 45 again.
    static double Winkel(double dx, double dy) { return std::fmod(std::atan2(dy, dx) + 2 * kPi, 2 * kPi); }

    // Emptied again once the sheet is gone.
    ScratchProjectStore m_Speicher;
};

TEST_F(SheetCad, BreakingUpAClosedFourEdgePolygonGivesFourLinesAndRemovesThePolygon)
{
    const CPunkt ecken[] = {{1, 1, 0}, {4, 1, 0}, {4, 3, 0}, {1, 3, 0}};
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    CGOCadPolyline* pPolygon = Zeige(CGOCadPolyline::NeuePolyline(punkte, 3, 1, *m_pBereich));
    // Closing adds the fourth edge, from (1, 3) back to (1, 1). Four points left open would give
    // three lines.
    pPolygon->Schliesse();
    const CRefPointer<CWZPolygonWahl> pWahl =
        new CWZPolygonWahl(ID_CAD_AUFLOESEN, &Blatt(), m_pBereich, &Blatt(), pPolygon);
    // The drawing's list is emptied first, so that the polygon is left in the store, from which
    // the command has to remove it.
    m_Zeichnung.GetGOListe().RemoveAll();

    EXPECT_TRUE(CadWerkzeugEnde(Blatt(), *pWahl));

    EXPECT_TRUE(ImSpeicher<CGOCadPolyline>().empty());
    const std::vector<CGOCadLine*> linien = ImSpeicher<CGOCadLine>();
    ASSERT_EQ(linien.size(), 4u);
    // The lines may come from the store in any order, so each is looked up by its start corner.
    // The end must be the next corner, and the modulo leads from corner 3 back to corner 0.
    for (size_t k = 0; k < 4; ++k)
    {
        const CGOCadLine* pLinie =
            *std::find_if(linien.begin(), linien.end(),
                          [&](const CGOCadLine* p) { return p->GetAnfang().Abstand(ecken[k]) < 1e-9; });
        EXPECT_LT(pLinie->GetEnde().Abstand(ecken[(k + 1) % 4]), 1e-9)
            << "edge " << k << " keeps its direction";
        // Pen and layer are set by the command: the polygon was made with pen 3 and layer 1.
        EXPECT_EQ(pLinie->GetStift(), 51);
        EXPECT_EQ(pLinie->GetLayer(), 43);
    }
    EXPECT_EQ(Blatt().hinweise.back(), CArbeitsBlatt::kHinweisNeuAufbau);
}

TEST_F(SheetCad, ThePropertySheetCollectsItsPagesByTheObjectsKind)
{
    // This constructor takes two angles, 0.5 and 1.0, before the radius 2.0; the one without
    // angles makes a full circle.
    const CRefPointer<CGOCadObj> bogen =
        new CGOCadCircle(CPunkt(0, 0, 0), 0.5, 1.0, 2.0, 3, 1, m_pBereich, 0x580, 0);
    const CRefPointer<CGOCadObj> kreis = new CGOCadCircle(CPunkt(0, 0, 0), 2.0, 3, 1, m_pBereich, 0x580, 0);
    const CRefPointer<CGOCadObj> linie =
        new CGOCadLine(CPunkt(0, 0, 0), CPunkt(1, 0, 0), 3, 1, m_pBereich, 0x580, 0);
    const CRefPointer<CGOCadObj> rechteck =
        new CGOCadRectangle(CPunkt(0, 0, 0), CPunkt(1, 1, 0), 3, 1, m_pBereich, 0x580, 0);
    // The order of the pages counts as well as their choice. Page 1 closes the list for all four
    // kinds, and page 8 comes before it for the full circle and the rectangle, but not for the arc
    // and the line. The arc and the full circle share a class, so the class alone cannot decide.
    EXPECT_EQ(CadSeitenArten(*bogen), (std::vector<int>{7, 1}));
    EXPECT_EQ(CadSeitenArten(*kreis), (std::vector<int>{2, 8, 1}));
    EXPECT_EQ(CadSeitenArten(*linie), (std::vector<int>{3, 1}));
    EXPECT_EQ(CadSeitenArten(*rechteck), (std::vector<int>{4, 8, 1}));
}

TEST_F(SheetCad, DeletingRebuildsWithTheHintOfTheMenu)
{
    struct Fall
    {
        UINT nBefehl;
        LPARAM lHinweis;
    };
    for (const Fall& f : {Fall{ID_CAD_LOESCHEN, 7}, Fall{ID_CAD_KREIS_LOESCHEN, 0x2000000F}})
    {
        CGOCadCircle* pKreis = Kreis(5, 3, 1);
        // The context commands work on the object under the mouse, so the test sets it by hand
        // instead of moving the mouse.
        Blatt().SetHover(pKreis, FALSE);
        Blatt().OnCmdMsg(f.nBefehl, CN_COMMAND, nullptr, nullptr);
        EXPECT_TRUE(ImSpeicher<CGOCadCircle>().empty()) << f.nBefehl;
        // The hover has to be cleared along with the deletion, or the sheet would go on naming an
        // object that has left the store.
        EXPECT_EQ(Blatt().GetHover(), nullptr);
        EXPECT_EQ(Blatt().hinweise.back(), f.lHinweis);
        // The list is emptied so that the second command starts with its own circle alone.
        m_Zeichnung.GetGOListe().RemoveAll();
    }
}

TEST_F(SheetCad, ADuplicatedRectangleIsANewRectangleOnTheMoveTool)
{
    CGOCadRectangle* pRechteck =
        Zeige(new CGOCadRectangle(CPunkt(1, 1, 0), CPunkt(2, 2, 0), 3, 1, m_pBereich, 0x580, 0));
    Blatt().SetHover(pRechteck, FALSE);
    Blatt().OnCmdMsg(ID_CAD_DUPLIZIEREN, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(ImSpeicher<CGOCadRectangle>().size(), 2u);
    const auto* pWerkzeug = dynamic_cast<CWZCadObjWork*>(Blatt().GetAktuellesWerkzeug());
    ASSERT_NE(pWerkzeug, nullptr);
    EXPECT_EQ(pWerkzeug->GetToolID(), 36032u);
    // The tool must carry the copy: if it held the picked rectangle, moving would shift the
    // original and leave the copy lying where it was made.
    EXPECT_NE(pWerkzeug->GetObjekt(), pRechteck);
    EXPECT_TRUE(pWerkzeug->GetObjekt()->IsKindOf(RUNTIME_CLASS(CGOCadRectangle)));
}

TEST_F(SheetCad, TrimmingAFullCircleNeedsTwoCrossingsAndKeepsTheArcOppositeTheClick)
{
    // One crossing: the line runs from the centre out through (7, 3).
    Kreis(5, 3, 2);
    // The line starts at the centre, inside the circle, so it meets the circumference once.
    Linie(5, 3, 9, 3);
    CRefPointer<CWZCadBase2Mengen> pWerkzeug = Starte<CWZCadStutzen>({{8, 3}});
    // The first stage collects the limits and Enter ends it; in the second a click names the
    // object to trim.
    ASSERT_TRUE(pWerkzeug->IsStufe2());
    // The point (5, 5) lies on the circle, straight above its centre. One cut does not divide a
    // full circle into two parts, so nothing may change.
    Klick(5, 5);
    EXPECT_EQ(ImSpeicher<CGOCadCircle>().size(), 1u);
    CRefPointer<CKreis> pVorher;
    ASSERT_TRUE(ImSpeicher<CGOCadCircle>()[0]->GetKreis(pVorher));
    EXPECT_TRUE(pVorher->IsVollkreis()) << "unchanged";
    // The refused click leaves the tool running, so it is ended before Starte makes the next one.
    Blatt().TasteEscape();

    // Two crossings: a vertical line through the circle at x = 6.
    Linie(6, 0, 6, 6);
    pWerkzeug = Starte<CWZCadStutzen>({{6, 0.5}});
    // The first line still crosses the circle at just this point, but it was not picked as a limit
    // this time, and the result must not depend on it.
    Klick(7, 3);
    const std::vector<CGOCadCircle*> kreise = ImSpeicher<CGOCadCircle>();
    ASSERT_EQ(kreise.size(), 1u);
    CRefPointer<CKreis> pBogen;
    ASSERT_TRUE(kreise[0]->GetKreis(pBogen));
    EXPECT_FALSE(pBogen->IsVollkreis());
    // The crossings at x = 6 lie at ±60° from the centre; the arc left of them remains.
    const double dy = std::sqrt(3.0);
    // The crossings are 1 right of the centre at radius 2, so the cosine is 1/2. The clicked piece
    // runs from -60 to 60 degrees and is dropped; what remains starts at 60 and sweeps 360 - 120 =
    // 240 degrees.
    EXPECT_NEAR(pBogen->GetStartwinkel(), Winkel(1, dy), 1e-9);
    EXPECT_NEAR(pBogen->GetBogenwinkel(), 2 * kPi - 2 * kPi / 3, 1e-9);
    EXPECT_EQ(kreise[0]->GetStift(), 3) << "the new arc keeps the pen";
}

TEST_F(SheetCad, TrimmingALineRemovesThePieceThatHoldsTheClick)
{
    // The circle crosses the line at 3 and 6.
    Linie(0, 0, 10, 0);
    Kreis(4.5, 2, 2.5);
    // The limit is picked at the top of the circle, at 2 + 2.5 = 4.5, away from the line. The
    // circle's centre lies 2 above the line, so it cuts at 4.5 plus and minus sqrt(6.25 - 4) =
    // 1.5, which gives 3 and 6.
    CRefPointer<CWZCadBase2Mengen> pWerkzeug = Starte<CWZCadStutzen>({{4.5, 4.5}});
    Klick(4.5, 0);
    // Each remaining piece on the x axis becomes one number, start times 100 plus end: 0 to 3
    // gives 3 and 6 to 10 gives 610. Sorting makes the order in the store irrelevant.
    std::vector<double> enden;
    for (const CGOCadLine* p : ImSpeicher<CGOCadLine>())
        if (std::fabs(p->GetAnfang().y) < 1e-9 && std::fabs(p->GetEnde().y) < 1e-9)
            enden.push_back(p->GetAnfang().x * 100 + p->GetEnde().x);
    std::sort(enden.begin(), enden.end());
    EXPECT_EQ(enden, (std::vector<double>{3, 610})) << "0 to 3 and 6 to 10 remain";
}

TEST_F(SheetCad, PickingARectangleInTrimOrExtendChangesNothing)
{
    CGOCadRectangle* pRechteck =
        Zeige(new CGOCadRectangle(CPunkt(2, 2, 0), CPunkt(8, 4, 0), 3, 1, m_pBereich, 0x580, 0));
    Linie(5, 0, 5, 6);
    for (bool bStutzen : {true, false})
    {
        CRefPointer<CWZCadBase2Mengen> pWerkzeug =
            bStutzen ? Starte<CWZCadStutzen>({{5, 0.5}}) : Starte<CWZCadVerlaengern>({{5, 0.5}});
        // Counted after the limit has been picked, so that the click on the rectangle is measured
        // alone.
        const size_t nHinweise = Blatt().hinweise.size();
        // This is the middle of the rectangle's right edge, which the limit at x = 5 does not
        // touch.
        Klick(8, 3);
        EXPECT_EQ(ImSpeicher<CGOCadRectangle>(), std::vector<CGOCadRectangle*>{pRechteck});
        EXPECT_EQ(ImSpeicher<CGOCadLine>().size(), 1u);
        EXPECT_EQ(Blatt().hinweise.size(), nHinweise) << "no rebuild";
        Blatt().TasteEscape();
    }
}

TEST_F(SheetCad, ExtendingALineRunsItsNearerEndToTheLimit)
{
    Linie(2, 0, 4, 0);
    Linie(7, -1, 7, 1);
    CRefPointer<CWZCadBase2Mengen> pWerkzeug = Starte<CWZCadVerlaengern>({{7, 0.5}});
    // Nearer the start, but nothing lies beyond it: the end runs on.
    Klick(2.2, 0);
    const std::vector<CGOCadLine*> linien = ImSpeicher<CGOCadLine>();
    // The limit starts at y = -1, so a start at exactly y = 0 singles out the extended line.
    const auto it =
        std::find_if(linien.begin(), linien.end(), [](const CGOCadLine* p) { return p->GetAnfang().y == 0; });
    ASSERT_NE(it, linien.end());
    EXPECT_NEAR((*it)->GetAnfang().x, 2, 1e-9);
    // The end moves from 4 to 7 and the start stays at 2, although the click at 2.2 was closer to
    // the start.
    EXPECT_NEAR((*it)->GetEnde().x, 7, 1e-9);
}

TEST_F(SheetCad, DeleteTextHidesAndShowsAgainAndResettingTextsRemovesThoseOfVisibleAreas)
{
    // The text is not added to the store by hand, yet the count further down finds it there.
    CDBText* pText = new CDBText(m_pBereich->GetBereichsID(), 4, 9998, 1, "A", CPunkt(1, 1, 0), 0.0, 0, 0, 0);
    // The same command toggles: the first run sets the status bit that hides the text, the second
    // clears it. The text itself stays in the store.
    for (bool bVerborgen : {true, false})
    {
        Blatt().SetHover(pText, FALSE);
        Blatt().OnCmdMsg(ID_TEXT_LOESCHEN, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(pText->GetGesamtStatus(CGraphObjDaten::GO_GESPERRT) != 0, bVerborgen);
    }
    m_pBereich->SetAktiv(FALSE);
    CBlattTextBefehle::SetzeZurueck(Blatt(), ID_TEXT_ZURUECKSETZEN);
    EXPECT_EQ(ImSpeicher<CDBText>().size(), 1u) << "a hidden area keeps its texts";
    m_pBereich->SetAktiv(TRUE);
    CBlattTextBefehle::SetzeZurueck(Blatt(), ID_TEXT_ZURUECKSETZEN);
    EXPECT_TRUE(ImSpeicher<CDBText>().empty());
}

TEST_F(SheetCad, ANewHeightMarkTakesTheFontDialogsAnswersAndHangsOnTheCursorAndCancelMakesNone)
{
    // No answer has been set for the font dialog yet, and the sheet takes that as a cancelled one.
    Blatt().OnCmdMsg(ID_TEXT_NEU, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(ImSpeicher<CDBText>().empty()) << "cancelled";

    SSchriftWahl gefragt;
    Blatt().schriftAntwort = [&](SSchriftWahl& wahl)
    {
        // The question is copied before the answers overwrite it, so the checks below can tell
        // what the dialog was opened with.
        gefragt = wahl;
        wahl.pSchrift = new CLogfont;
        wahl.pSchrift->SetWeight(FW_BOLD);
        wahl.text = "+2.50";
        wahl.dHoehe = 0.005;
        wahl.dWinkel = kPi / 2;
        wahl.farbe = RGB(255, 0, 0);
        wahl.bLinks = FALSE;
        wahl.bTyp1 = TRUE;
        return true;
    };
    Blatt().OnCmdMsg(ID_BLATT_HOEHENKOTE, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(gefragt.nBefehl, static_cast<UINT>(ID_BLATT_HOEHENKOTE)) << "the point of reference is shown";
    EXPECT_TRUE(gefragt.text.IsEmpty());
    const std::vector<CDBText*> texte = ImSpeicher<CDBText>();
    ASSERT_EQ(texte.size(), 1u);
    const CDBText& text = *texte[0];
    EXPECT_EQ(text.GetText(), CString("+2.50"));
    EXPECT_EQ(text.GetLogfont()->GetLogFont()->lfWeight, FW_BOLD);
    EXPECT_DOUBLE_EQ(text.GetHoehe(), 0.005);
    EXPECT_DOUBLE_EQ(text.GetWinkel(), kPi / 2);
    // The pen holds a marker for a colour of the text's own, and the colour itself is in m_Farbe;
    // without the marker the red would not be distinguishable from a numbered pen.
    EXPECT_EQ(text.GetStift(), CGraphObjDaten::kEigeneFarbe);
    EXPECT_EQ(text.GetGraphObjDaten()->m_Farbe, RGB(255, 0, 0));
    EXPECT_EQ(text.GetGraphObjDaten()->m_Tag, 4);
    EXPECT_EQ(text.GetFlags(), 0x92u);
    EXPECT_TRUE(m_pBereich->IstFuer(text)) << "made for the active area's drawing";
    EXPECT_EQ(text.GetHoehenkote(), 1);
    // Side and type run against the dialog's switches: bLinks = FALSE becomes side 1, and bTyp1 =
    // TRUE becomes type 0.
    EXPECT_EQ(text.GetKotenSeite(), 1) << "right";
    EXPECT_EQ(text.GetKotenTyp(), 0) << "type 1";
    EXPECT_TRUE(Blatt().IsTextPlatzieren());
    EXPECT_EQ(Blatt().GetHover(), &text);
    EXPECT_NE(text.GetBltMem(), nullptr) << "the positioning image follows the cursor";
}

TEST_F(SheetCad, AUserTextIsEditedInTheFontDialogAndAGeneratedOneInTheTextInput)
{
    // The constructor with a font and a colour makes a user text, the one with two pen numbers
    // further down a generated text. This difference decides which dialog opens.
    CDBText* pEigener = new CDBText(m_pBereich->GetBereichsID(), 4, RGB(0, 0, 255), 43, CLogfont(), "Traufe",
                                    CPunkt(1, 1, 0), kPi / 6, 0x92, 0);
    pEigener->SetHoehe(0.004);
    SSchriftWahl gefragt;
    Blatt().schriftAntwort = [&](SSchriftWahl& wahl)
    {
        gefragt = wahl;
        wahl.text = "First";
        wahl.dHoehe = 0.006;
        wahl.farbe = RGB(0, 128, 0);
        return true;
    };
    Blatt().SetHover(pEigener, FALSE);
    Blatt().hinweise.clear();
    Blatt().OnCmdMsg(ID_TEXT_BEARBEITEN, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(gefragt.nBefehl, static_cast<UINT>(ID_TEXT_BEARBEITEN));
    EXPECT_EQ(gefragt.text, CString("Traufe"));
    EXPECT_DOUBLE_EQ(gefragt.dHoehe, 0.004);
    // The font dialog takes its angle in radians as the text stores it, unlike the text input
    // below.
    EXPECT_DOUBLE_EQ(gefragt.dWinkel, kPi / 6);
    EXPECT_EQ(gefragt.farbe, RGB(0, 0, 255));
    EXPECT_EQ(pEigener->GetText(), CString("First"));
    EXPECT_DOUBLE_EQ(pEigener->GetHoehe(), 0.006);
    EXPECT_EQ(pEigener->GetGraphObjDaten()->m_Farbe, RGB(0, 128, 0));
    EXPECT_EQ(Blatt().GetHover(), nullptr);
    // The hints were cleared before the command, so one edit causes one rebuild.
    EXPECT_EQ(Blatt().hinweise, std::vector<LPARAM>{10});

    CDBText* pErzeugt =
        new CDBText(m_pBereich->GetBereichsID(), 4, 5, 1, "Pos 1", CPunkt(2, 2, 0), kPi / 2, 3, 0, 0);
    STextEingabe eingabe;
    // The font dialog's answer stays set, so a generated text sent to the wrong dialog would end
    // up as "First".
    Blatt().textAntwort = [&](STextEingabe& e)
    {
        eingabe = e;
        e.text = "Pos 2";
        e.dWinkelGrad = 45.0;
        e.wSchriftStift = 6;
        e.wStift = 7;
        return true;
    };
    Blatt().SetHover(pErzeugt, FALSE);
    Blatt().OnCmdMsg(ID_TEXT_BEARBEITEN, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(eingabe.text, CString("Pos 1"));
    EXPECT_NEAR(eingabe.dWinkelGrad, 90.0, 1e-12) << "in degrees";
    EXPECT_EQ(eingabe.wSchriftStift, 3);
    EXPECT_EQ(eingabe.wStift, 5);
    EXPECT_EQ(pErzeugt->GetText(), CString("Pos 2"));
    // The typed 45 degrees are turned back into radians on the way into the text.
    EXPECT_NEAR(pErzeugt->GetWinkel(), kPi / 4, 1e-12);
    EXPECT_EQ(pErzeugt->GetSchriftStift(), 6);
    EXPECT_EQ(pErzeugt->GetStift(), 7);
}

TEST_F(SheetCad, ATextFromTheTextInputTakesItsPenStyleAndAngleInDegrees)
{
    Blatt().textAntwort = [](STextEingabe& e)
    {
        // A new text starts from an empty input; the check runs inside the callback, before the
        // answer overwrites the field.
        EXPECT_TRUE(e.text.IsEmpty());
        e.text = "Sparren";
        e.dWinkelGrad = 30.0;
        e.wSchriftStift = 2;
        e.wStift = 8;
        return true;
    };
    Blatt().OnCmdMsg(ID_BENUTZERTEXT_NEU, CN_COMMAND, nullptr, nullptr);
    const std::vector<CDBText*> texte = ImSpeicher<CDBText>();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0]->GetText(), CString("Sparren"));
    EXPECT_NEAR(texte[0]->GetWinkel(), kPi / 6, 1e-12);
    EXPECT_EQ(texte[0]->GetSchriftStift(), 2);
    EXPECT_EQ(texte[0]->GetStift(), 8);
    EXPECT_EQ(Blatt().GetHover(), texte[0]);
    EXPECT_TRUE(Blatt().IsTextPlatzieren());
}

// The work tool with the value dialogs answered by the test.
class CAntwortendeArbeit : public CWZCadObjWork
{
public:
    using CWZCadObjWork::CWZCadObjWork;
    // The answer is written even when bOk is false, so a tool has to go by the return value and
    // not by the number.
    bool FrageWinkel(Winkel& winkel) override
    {
        ++nFragen;
        winkel = Winkel(dAntwort);
        return bOk;
    }
    bool FrageAbstand(double& dAbstand) override
    {
        ++nFragen;
        dAbstand = dAntwort;
        return bOk;
    }
    // One number answers both questions, as an angle or as a length, depending on which one the
    // tool asks.
    double dAntwort = 0.0;
    bool bOk = true;
    // Counts the questions of both kinds, so a test can also show that none was asked.
    int nFragen = 0;
};

TEST_F(SheetCad, AParallelMoveTakesTheTypedLengthOnTheSideOfTheMouse)
{
    CGOCadLine* pLinie = Linie(1, 1, 5, 1);
    const CRefPointer<CAntwortendeArbeit> pArbeit =
        new CAntwortendeArbeit(&Blatt(), pLinie, CWZCadObjWork::kParallel);
    // The length is negative on purpose: the line still has to land on the mouse's side, so the
    // typed sign does not choose the direction.
    pArbeit->dAntwort = -0.5;
    // The first move lies on the line and the second one above it, which gives the tool a side.
    pArbeit->OnMouseMove(0, ZuBlatt(3, 1), nullptr);
    pArbeit->OnMouseMove(0, ZuBlatt(3, 2), nullptr);
    pArbeit->End();
    EXPECT_EQ(pArbeit->nFragen, 1);
    // The shift is held in the object's mapping, so the ends are compared after it has been
    // applied: y goes from 1 to 1.5.
    const CPunkt a = pLinie->GetAbbildung()->GetBild(pLinie->GetAnfang());
    const CPunkt b = pLinie->GetAbbildung()->GetBild(pLinie->GetEnde());
    EXPECT_NEAR(a.y, 1.5, 1e-9);
    EXPECT_NEAR(b.y, 1.5, 1e-9);
    EXPECT_NEAR(b.x - a.x, 4.0, 1e-9);
}

TEST_F(SheetCad, AParallelMoveWithoutMouseMovementEndsWithoutADialog)
{
    CGOCadLine* pLinie = Linie(1, 1, 5, 1);
    const CRefPointer<CAntwortendeArbeit> pArbeit =
        new CAntwortendeArbeit(&Blatt(), pLinie, CWZCadObjWork::kParallel);
    // Without a mouse move there is no side to shift to, so the tool ends without a question and
    // leaves the line at y = 1.
    pArbeit->End();
    EXPECT_EQ(pArbeit->nFragen, 0);
    EXPECT_NEAR(pLinie->GetAbbildung()->GetBild(pLinie->GetAnfang()).y, 1.0, 1e-9);
}

TEST_F(SheetCad, TwoClockwiseTurnsAndMirrorAreBakedIntoTheGeometryAtTheEndOfTheMove)
{
    CGOCadLine* pLinie = Linie(1, 1, 3, 1);
    const CRefPointer<CAntwortendeArbeit> pArbeit =
        new CAntwortendeArbeit(&Blatt(), pLinie, CWZCadObjWork::kVerschieben);
    EXPECT_EQ(pArbeit->OnCommand(ID_CAD_DREHEN_UHRZEIGER), 1);
    pArbeit->OnCommand(ID_CAD_DREHEN_UHRZEIGER);
    // Each command turns by 45 degrees clockwise. Two make -90, which the object reports as 270
    // degrees, or 3 pi / 2.
    EXPECT_NEAR(pLinie->GetDrehwinkel(), 3 * kPi / 2, 1e-9) << "-90 degrees";
    pArbeit->OnCommand(ID_CAD_SPIEGELN);
    EXPECT_TRUE(pLinie->IstGespiegelt());
    pArbeit->End();
    // Once the turn is in the coordinates the angle must go back to zero, or it would be applied a
    // second time when the line is drawn.
    EXPECT_NEAR(pLinie->GetDrehwinkel(), 0.0, 1e-12);
    EXPECT_TRUE(pLinie->IstGespiegelt()) << "the mirror flag stays";
    // The turn about the reference point (1, 1) took the end down to (1, -1).
    const CPunkt ende = pLinie->GetEnde();
    // The end lay 2 to the right of the reference point; a quarter turn clockwise puts it 2 below,
    // at y = 1 - 2 = -1.
    EXPECT_NEAR(ende.x, 1.0, 1e-9);
    EXPECT_NEAR(ende.y, -1.0, 1e-9);
    EXPECT_EQ(ImSpeicher<CGOCadLine>().size(), 1u);
}

TEST_F(SheetCad, CancellingTheRotationRestoresTheAngleTheMouseHadTurned)
{
    CGOCadLine* pLinie = Linie(1, 1, 3, 1);
    const CRefPointer<CAntwortendeArbeit> pArbeit =
        new CAntwortendeArbeit(&Blatt(), pLinie, CWZCadObjWork::kDrehen);
    pArbeit->bOk = false;
    pArbeit->OnMouseMove(0, ZuBlatt(3, 1), nullptr);
    pArbeit->OnMouseMove(0, ZuBlatt(1, 3), nullptr);
    // Seen from (1, 1) the mouse goes from 0 to 90 degrees. One degree is 0.01745 radians, so the
    // tolerance of 0.02 allows for a single step of rounding.
    EXPECT_NEAR(pLinie->GetDrehwinkel(), kPi / 2, 0.02) << "a quarter turn, in whole degrees";
    // The dialog appears at the end of the tool, when the mouse has already turned the line, so
    // cancelling has to undo that turn.
    pArbeit->End();
    EXPECT_NEAR(pLinie->GetDrehwinkel(), 0.0, 1e-12);
    EXPECT_NEAR(pLinie->GetEnde().x, 3.0, 1e-9);
}

TEST_F(SheetCad, TrimmingAnArcWithOneCrossingRemovesThePartOnTheClicksSide)
{
    // The upper half of a circle about (5, 3) with radius 2, from 0 to 180 degrees.
    Zeige(new CGOCadCircle(CPunkt(5, 3, 0), 0.0, kPi, 2.0, 3, 1, m_pBereich, 0x580, 0));
    Linie(5, 3, 5, 6);
    CRefPointer<CWZCadBase2Mengen> pWerkzeug = Starte<CWZCadStutzen>({{5, 5.5}});
    // The click lies on the arc at 45 degrees, between its start and the crossing at 90. Unlike a
    // full circle, an arc has ends, so one cut is enough to divide it.
    Klick(5 + std::sqrt(2.0), 3 + std::sqrt(2.0));
    const std::vector<CGOCadCircle*> kreise = ImSpeicher<CGOCadCircle>();
    ASSERT_EQ(kreise.size(), 1u);
    CRefPointer<CKreis> pBogen;
    ASSERT_TRUE(kreise[0]->GetKreis(pBogen));
    EXPECT_NEAR(pBogen->GetStartwinkel(), kPi / 2, 1e-9) << "from the crossing on";
    EXPECT_NEAR(pBogen->GetBogenwinkel(), kPi / 2, 1e-9) << "to the arc's end";
}

TEST_F(SheetCad, MirroringAddsACopyWithThePenAndLayerAndKeepsThePickedObject)
{
    CGOCadLine* pLinie = Linie(1, 1, 3, 2);
    Linie(5, -1, 5, 8);
    CRefPointer<CWZCadBase2Mengen> pWerkzeug = Starte<CWZCadSpiegeln>({{5, 6}});
    Klick(2, 1.5);
    const std::vector<CGOCadLine*> linien = ImSpeicher<CGOCadLine>();
    // The picked line, the axis and the copy.
    ASSERT_EQ(linien.size(), 3u);
    EXPECT_NE(std::find(linien.begin(), linien.end(), pLinie), linien.end());
    // Mirroring at x = 5 takes x to 10 - x, so the copy runs from (9, 1) to (7, 2). No other line
    // starts at x = 9, which makes the start a sure way to find it.
    const auto it = std::find_if(linien.begin(), linien.end(),
                                 [](const CGOCadLine* p) { return std::fabs(p->GetAnfang().x - 9) < 1e-9; });
    ASSERT_NE(it, linien.end());
    EXPECT_NEAR((*it)->GetEnde().x, 7, 1e-9);
    EXPECT_NEAR((*it)->GetEnde().y, 2, 1e-9);
    EXPECT_EQ((*it)->GetStift(), 3);
    EXPECT_EQ((*it)->GetLayer(), 1);
}
} // namespace cadbefehle_test

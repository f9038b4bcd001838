// The measuring and dimension tools: the live texts of the free and the point-to-point measurement
// in plan and 3D sheets, the offset steps of a dimension line, and the item pick of a dimension
// that may leave the store while the tool runs; the sheet's measuring commands as the toolbar sends
// them.
#include "sheets/tests/TestBlatt.h"

#include "graphics/objects/GOPunkt.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/WindowDC.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZMass.h"
#include "sheets/tools/WZMessen.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <cmath>
#include <string>
#include <vector>

namespace messen_test
{
// Writes down the end and cancel callbacks in the order they come. Tests compare the whole list,
// so a second report or one in the wrong order fails as much as a missing one.
class CProtokoll : public CWZCallback
{
public:
    void TCB_OnEnd(const CWZBase& tool) override
    {
        // The id goes in as decimal text, so ending the tool 33623 gives "end 33623" and the log
        // tells which of several tools ended.
        protokoll.push_back("end " + std::to_string(tool.GetToolID()));
    }
    int TCB_OnCancel(const CWZBase&) override
    {
        protokoll.push_back("cancel");
        return 0;
    }

    std::vector<std::string> protokoll;
};

class SheetMeasuring : public SheetToolTest
{
protected:
    void Punkt(const CPunkt& p)
    {
        m_Zeichnung.GetGOListe().Add(new CGOPunkt(1, 1, new CObjPunkt(p), CGOPunkt::kArtGesammelt));
    }
    // A move of the pointer onto the drawing point, as the sheet hands it to its tool.
    void Bewege(CWZBase& tool, double x, double y) { tool.OnMouseMove(0, ZuBlatt(x, y), nullptr); }

    // Tools are handed the address of this member, so the tests that start a tool clear the
    // sheet's tools before the fixture goes.
    CProtokoll m_Callback;
};

TEST_F(SheetMeasuring, TheFreeMeasurementShowsTheLengthFromTheClickAndLeavesNothingOnTheWindow)
{
    CClientDC dc(&Blatt());
    const POINT start = Blatt().BlattZuGeraet(nullptr, ZuBlatt(2.0, 2.0));
    // Lies halfway between the click at (2, 2) and the later pointer at (5, 2), so the measuring
    // line must cross this pixel.
    const POINT mitte = Blatt().BlattZuGeraet(nullptr, ZuBlatt(3.5, 2.0));
    // Read before the tool exists; this is the colour the window has to get back.
    const COLORREF vorher = dc.GetPixel(mitte);
    CRefPointer<CWZMessenFrei> pTool = new CWZMessenFrei(33511, &Blatt(), m_pBereich, &m_Callback);
    ASSERT_EQ(pTool->Start(), 1);
    Bewege(*pTool, 1.0, 1.0);
    EXPECT_EQ(
        Status(),
        CString("Measure Cursor <---> Cursor: shows the distance from a clicked position to the cursor."))
        << "nothing measured before a click: the prompt of the tool's id";
    // The click comes in device pixels while Bewege passes sheet coordinates, hence the conversion
    // of the start point above.
    EXPECT_EQ(pTool->OnLButtonDown(0, start.x, start.y), CWZBase::kNichtBehandelt)
        << "the sheet sees the click too";
    EXPECT_EQ(Status(), CString("Projection length=0.000"));
    Bewege(*pTool, 5.0, 2.0);
    EXPECT_EQ(Status(), CString("Projection length=3.000"));
    EXPECT_NE(dc.GetPixel(mitte), vorher) << "the line is on the window";
    Bewege(*pTool, 2.0, 6.0);
    // Measured from the click at (2, 2) to (2, 6), which is 4. Measured from the previous pointer
    // position (5, 2) it would be 5.
    EXPECT_EQ(Status(), CString("Projection length=4.000"));
    EXPECT_EQ(pTool->OnEscape(), CWZBase::kFertig);
    // This pixel is on the line to (5, 2) but not on the last one, which ran along x = 2. Its old
    // colour shows that the earlier line was taken off again.
    EXPECT_EQ(dc.GetPixel(mitte), vorher);
    EXPECT_EQ(m_Callback.protokoll, std::vector<std::string>{"cancel"});
    Blatt().KillAlleWerkzeuge();
}

class SheetMeasuring3D : public SheetMeasuring
{
protected:
    // The general setting "Coordinates, point-to-point measure".
    void Koordinaten(int nRelativ) { m_Einstellungen.m_Grundeinstellung2_3 = nRelativ; }

    // The order of these three members matters: the settings take a path inside the folder and the
    // installation takes the settings' address. Destruction runs the other way, so the
    // installation is released before the settings go, and the folder goes last.
    ScratchFolder m_Ordner;
    CGlobalSettings m_Einstellungen{m_Ordner / "TAMROL.INI"};
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen};
};

TEST_F(SheetMeasuring3D, PointToPointShowsTheProjectedDistanceAndIn3DTheCoordinates)
{
    Punkt(CPunkt(1, 2, 3));
    Punkt(CPunkt(4, 0, 3));
    // In the top view the projected distance of (1, 2) and (4, 0): the root of 13.
    const CString d = "Projection length =3.606";
    struct Fall
    {
        // Goes into the sheet's strKlasse, by which the tool picks the short text of a plan or the
        // long one of a 3D view.
        const char* blatt;
        // With 1 the second point is given as differences from the first, with 0 by its own
        // coordinates.
        int nRelativ;
        CString nurErster;
        CString beide;
    };
    // The differences are shown without a sign: from y = 2 to y = 0 the text says dy =2.000. The
    // plan view shows nothing until the first click, while the 3D view already names the point
    // under the pointer.
    const Fall faelle[] = {
        {"CBlattDraufsicht", 1, "", d},
        {"CBlatt3DAnsicht", 1, "Relative to ref. point: x =1.000, y =2.000, z =3.000",
         "Relative to startpoint: " + d + "   /   dx =3.000, dy =2.000, dz =0.000"},
        {"CBlatt3DAnsicht", 0, "Absolute: x =1.000, y =2.000, z =3.000",
         "Absolute: " + d + "   /   x =4.000, y =0.000, z =3.000"},
    };
    for (const Fall& f : faelle)
    {
        Blatt().strKlasse = f.blatt;
        Koordinaten(f.nRelativ);
        CRefPointer<CWZMessenPunktPunkt> pTool =
            new CWZMessenPunktPunkt(33512, &Blatt(), m_pBereich, &m_Callback);
        ASSERT_EQ(pTool->Start(), 1) << f.blatt;
        // The pointer is slightly beside the point at x = 1, yet the text must say 1.000: the
        // coordinates are those of the caught point, not of the pointer.
        Bewege(*pTool, 1.01, 2.0);
        EXPECT_EQ(Status(), f.nurErster) << f.blatt << " hovering before a click";
        pTool->OnLButtonDown(0, Blatt().BlattZuGeraet(nullptr, ZuBlatt(1.0, 2.0)).x,
                             Blatt().BlattZuGeraet(nullptr, ZuBlatt(1.0, 2.0)).y);
        // Again beside the point: (3.9, 0.1) catches (4, 0), otherwise the length would not come
        // to 3.606.
        Bewege(*pTool, 3.9, 0.1);
        EXPECT_EQ(Status(), f.beide) << f.blatt << " " << f.nRelativ;
        // Clears the tool so that the next row starts with no first point taken.
        Blatt().KillAlleWerkzeuge();
    }
}

TEST_F(SheetMeasuring, EachMeasuringCommandStartsItsToolAndAClickWithoutAMoveMeasuresNothing)
{
    // Each row's text differs from the row before, so that each is the tool's own.
    struct Fall
    {
        // Serves both as the command sent to the sheet and as the id the started tool must report.
        UINT nBefehl;
        const char* status;
    } faelle[] = {{ID_MESSEN_FREI, "Projection length=0.000"},
                  {ID_MESSEN_PUNKT_PUNKT, "Projection length =0.000"},
                  {ID_MESSEN_POSITIONIERUNG, "Projection length=0.000"}};
    Punkt(CPunkt(3, 3, 0));
    m_pBereich->SetFangModus(2);
    for (const Fall& f : faelle)
    {
        // SendMessage returns after the handler has run, so the tool can be asked for on the next
        // line.
        Blatt().SendMessage(WM_COMMAND, f.nBefehl, 0);
        const CWZBase* pTool = Blatt().GetAktuellesWerkzeug();
        ASSERT_NE(pTool, nullptr) << f.nBefehl;
        EXPECT_EQ(pTool->GetToolID(), f.nBefehl);
        // Through the sheet's handlers: the pointer rests on the point and clicks there.
        const POINT p = Pixel(3, 3);
        Blatt().OnMouseMove(0, p);
        // Fires the hover timer by hand between the move and the click, since nothing here waits
        // for a real one.
        Blatt().GetAktuellesWerkzeug()->OnTimer(CWZBase::kHoverTimer);
        Blatt().OnLButtonDown(0, p);
        // Press and release fall on the same pixel as the move, so start and end coincide and the
        // length is zero.
        Blatt().OnLButtonUp(0, p);
        EXPECT_EQ(Status(), CString(f.status)) << f.nBefehl;
        // Escape must clear the current tool here, or the next row could find this one instead of
        // its own.
        Blatt().OnKeyDown(VK_ESCAPE, 1, 0);
        EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr) << f.nBefehl << ": Escape ends it";
    }
}

TEST_F(SheetMeasuring, PointToPointTakesAPointOnlyWithinOneSheetUnit)
{
    Punkt(CPunkt(1, 2, 0));
    CRefPointer<CWZMessenPunktPunkt> pTool =
        new CWZMessenPunktPunkt(33512, &Blatt(), m_pBereich, &m_Callback);
    const CPunkt2D p = ZuBlatt(1.0, 2.0);
    // The offset is added after the conversion to the sheet, so the catch radius counts in sheet
    // units: 0.99 still catches the point and 1.01 no longer does. The tool need not be started
    // for this query.
    EXPECT_NE(pTool->GetNearest(p + CPunkt2D(0.0, 0.99)), nullptr);
    EXPECT_EQ(pTool->GetNearest(p + CPunkt2D(0.0, 1.01)), nullptr);
}

TEST_F(SheetMeasuring, TheDimensionLineMovesInWholeStepsOnEitherSide)
{
    // The measured line along x; with step 0.2 a pointer 0.5 off it is two whole steps off.
    struct Fall
    {
        // Signed distance of the pointer from the measured line, which lies at y = 1.
        double y;
        // The expected offset as a number of steps, not as a length. 0.5 / 0.2 = 2.5 is cut to 2
        // and -2.5 to -2, so both sides cut towards the line. 0.15 / 0.2 = 0.75 gives 0, where
        // rounding would give 1.
        double dVersatz;
    };
    for (const Fall& f : {Fall{0.5, 2.0}, Fall{-0.5, -2.0}, Fall{0.15, 0.0}, Fall{-0.15, 0.0}})
    {
        CRefPointer<CWZMassPos> pTool =
            new CWZMassPos(ID_MASS_NEU_POSITIONIEREN, &Blatt(), m_pBereich, &m_Callback, 0.2,
                           CPunkt2D(1.0, 1.0), CPunkt2D(5.0, 1.0));
        ASSERT_EQ(pTool->Start(), 1);
        EXPECT_EQ(Status(), CString("Enter position of measure by simple mouse movement"));
        Bewege(*pTool, 3.0, 1.0 + f.y);
        EXPECT_EQ(pTool->GetVersatz(), f.dVersatz) << f.y;
        // The click lands on the other side of the line with no move before it, so the offset must
        // be worked out anew from the click: after 2 steps from y = 1.5, a click at y = 0.5 gives
        // -2.
        const POINT klick = Blatt().BlattZuGeraet(nullptr, ZuBlatt(3.0, 1.0 - f.y));
        EXPECT_EQ(pTool->OnLButtonDown(0, klick.x, klick.y), CWZBase::kFertig);
        EXPECT_EQ(pTool->GetVersatz(), f.dVersatz == 0.0 ? 0.0 : -f.dVersatz) << "the click's side decides";
        Blatt().KillAlleWerkzeuge();
    }
}

TEST_F(SheetMeasuring, TheDimensionLineIsDrawnAtTheStepsOffsetAndRemovedByDrawingItAgain)
{
    CClientDC dc(&Blatt());
    // Step 0.2, pointer 0.5 to the left: the line at 0.4.
    const POINT aufLinie = Blatt().BlattZuGeraet(nullptr, ZuBlatt(3.0, 1.4));
    // One step off the measured line. It must stay untouched, which tells a line at two steps from
    // one at a single step.
    const POINT daneben = Blatt().BlattZuGeraet(nullptr, ZuBlatt(3.0, 1.2));
    const COLORREF vorher = dc.GetPixel(aufLinie);
    CRefPointer<CWZMassPos> pTool = new CWZMassPos(ID_MASS_NEU_POSITIONIEREN, &Blatt(), m_pBereich,
                                                   &m_Callback, 0.2, CPunkt2D(1.0, 1.0), CPunkt2D(5.0, 1.0));
    // Zeichne is called directly on a tool that was not started, so the drawing is tested apart
    // from the mouse handling.
    pTool->Zeichne(ZuBlatt(3.0, 1.5));
    EXPECT_NE(dc.GetPixel(aufLinie), vorher);
    EXPECT_EQ(dc.GetPixel(daneben), vorher);
    // The same position again undoes the first drawing. Another position would leave the old line
    // standing and add a new one.
    pTool->Zeichne(ZuBlatt(3.0, 1.5));
    EXPECT_EQ(dc.GetPixel(aufLinie), vorher);
}

class SheetDimensionPick : public SheetMeasuring
{
protected:
    // A chain along x from the origin with items at 0, 1 and 2.
    CRefPointer<CGOMass> Kette(int nGeneriert)
    {
        // The last argument decides what a deletion does to the chain: with 0 the item is removed,
        // with 1 it is hidden and can be shown again.
        CRefPointer<CGOMass> pKette(new CGOMass(m_pBereich->GetBereichsID(), 0, 2, 5, CPunkt(0, 0, 0),
                                                CPunkt(4, 0, 0), 0.0, 1.0, CGOMass::kAbstaende, 0, 0,
                                                nGeneriert));
        for (double d : {0.0, 1.0, 2.0})
            pKette->AddMassItem(d, 1, TRUE, FALSE, 3, nullptr, nullptr, FALSE);
        pKette->Paint(m_pBereich, nullptr, FALSE);
        return pKette;
    }
    std::vector<double> Abstaende(const CGOMass& kette)
    {
        // Collects the visible items alone, so a removed item and a hidden one look the same to
        // the comparisons.
        std::vector<double> abstaende;
        for (int i = 0; i < kette.GetAnzahl(FALSE); ++i)
            if (kette.GetMassItem(i).m_nSichtbar)
                abstaende.push_back(kette.GetMassItem(i).m_dAbstand);
        return abstaende;
    }
    // The new tool is not held by a counted pointer here. A test that goes on using it on its own
    // account takes one, as the last test does.
    CWZBezug& Starte(UINT nId, CGOMass* pKette)
    {
        auto* pTool = new CWZBezug(nId, &Blatt(), m_pBereich, &m_Callback, pKette);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_EQ(pTool->Start(), 1);
        return *pTool;
    }
};

TEST_F(SheetDimensionPick, TheItemNearestAlongTheDimensionIsDeletedOrBecomesTheReference)
{
    CRefPointer<CGOMass> pKette = Kette(0);
    CWZBezug& loeschen = Starte(ID_MASS_EINZELMASS_LOESCHEN, pKette);
    Bewege(loeschen, 1.2, 0.3);
    // At x = 1.2 the item at 1 is 0.2 away and the one at 2 is 0.8 away. The 0.3 across the chain
    // plays no part.
    EXPECT_EQ(pKette->GetGewaehlt(), 1);
    Bewege(loeschen, 7.0, -0.3);
    EXPECT_EQ(pKette->GetGewaehlt(), 2) << "beyond the last item the last is nearest";
    // Brings the choice back from the last item to the middle one before the click.
    Bewege(loeschen, 0.9, 0.3);
    const POINT klick = Blatt().BlattZuGeraet(nullptr, ZuBlatt(0.9, 0.3));
    Blatt().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(klick.x, klick.y));
    EXPECT_EQ(Abstaende(*pKette), (std::vector<double>{0.0, 2.0}));
    // The chosen index must not outlive the item, since after the deletion index 1 means the item
    // at 2.
    EXPECT_EQ(pKette->GetGewaehlt(), -1);

    CWZBezug& bezug = Starte(ID_MASS_REFERENZPUNKT, pKette);
    Bewege(bezug, 1.9, 0.0);
    EXPECT_EQ(bezug.End(), CWZBase::kFertig);
    // Two items are left, at 0 and 2, so the one nearest to 1.9 now has index 1.
    EXPECT_EQ(pKette->GetReferenz(), 1);
    Blatt().KillAlleWerkzeuge();
    // One entry for each tool, in the order they ended. KillAlleWerkzeuge ran just before and
    // added no cancel.
    EXPECT_EQ(m_Callback.protokoll, (std::vector<std::string>{"end 20006", "end 33623"}));
}

TEST_F(SheetDimensionPick, AGeneratedDimensionHidesThePickedItemAndShowsItAgain)
{
    CRefPointer<CGOMass> pKette = Kette(1);
    // Both passes work on the same chain and their order counts: the first hides the item at 1,
    // the second has to find the hidden item again and show it.
    for (const auto& erwartet : {std::vector<double>{0.0, 2.0}, std::vector<double>{0.0, 1.0, 2.0}})
    {
        CWZBezug& loeschen = Starte(ID_MASS_EINZELMASS_LOESCHEN, pKette);
        Bewege(loeschen, 1.1, 0.0);
        loeschen.End();
        EXPECT_EQ(Abstaende(*pKette), erwartet);
        Blatt().KillAlleWerkzeuge();
    }
}

TEST_F(SheetDimensionPick, TheDimensionMayLeaveWhileTheToolRuns)
{
    CRefPointer<CGOMass> pKette = Kette(0);
    CRefPointer<CWZBezug> pTool = &Starte(ID_MASS_REFERENZPUNKT, pKette);
    // Lets go of the test's reference to the chain. That the tool then returns null shows that it
    // does not keep the chain alive itself.
    pKette = nullptr;
    EXPECT_EQ(pTool->GetMass(), nullptr);
    Bewege(*pTool, 1.2, 0.3);
    EXPECT_EQ(pTool->End(), CWZBase::kFertig);
    // Ending and cancelling must both get through without a dimension, and each still reports to
    // the callback.
    EXPECT_EQ(pTool->Cancel(), CWZBase::kFertig);
    EXPECT_EQ(m_Callback.protokoll, (std::vector<std::string>{"end 33623", "cancel"}));
    Blatt().KillAlleWerkzeuge();
}
} // namespace messen_test

// The point pick's constructions on circles: the tangent points of catch mode 11 from a point and
// of two circles, the perpendicular point of catch mode 8 on a circle, no point where nothing is
// constructed; and the rubber band of the arc, a circle on a diameter and then an arc.
#include "sheets/tests/PunktWahlTest.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/ObjPunkt.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GOPunkt.h"
#include "platform/gdi/tests/MemoryCanvas.h"
#include "sheets/tools/WZPunktAuswahlBase.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace punktkonstruktion_test
{
const double kDrittel = 1.0 / 3.0;
const double kSinus = std::sqrt(8.0) / 3.0; // sin(acos(1/3))

// The page at 1:50 showing the circles A (2, 4) and B (8, 4) of
// radius 1, the circle C (2.3, 4) of radius 0.3 inside A, and the points (2, 8), (2.3, 4.5) inside A
// and A's centre (2, 4).
class SheetConstruction : public SheetPunktWahl
{
protected:
    void SetUp() override
    {
        SheetPunktWahl::SetUp();
        if (IsSkipped())
            return;
        struct
        {
            double x, y, r;
        } kreise[] = {{2, 4, 1}, {8, 4, 1}, {2.3, 4, 0.3}};
        for (const auto& k : kreise)
        {
            CKreis kreis;
            kreis.SetzeKreis(CPunkt(k.x, k.y, 0), k.r);
            m_Zeichnung.GetGOListe().Add(new CGOKreis(0, 0, 1, kreis));
        }
        for (const CPunkt& p : {CPunkt(2, 8, 0), CPunkt(2.3, 4.5, 0), CPunkt(2, 4, 0)})
            m_Zeichnung.GetGOListe().Add(new CGOPunkt(0, 1, new CObjPunkt(p), CGOPunkt::kArtGesammelt));
    }
    void TearDown() override
    {
        m_Halter = nullptr;
        SheetPunktWahl::TearDown();
    }
    void Starte(int nFangModus, int nRueckmeldung = CWZPunktAuswahlBase::kLinie, WORD wAnzahl = 2)
    {
        m_pBereich->SetFangModus(nFangModus);
        m_pPick =
            new CWZPunktAuswahlBase(60, &Blatt(), m_pBereich, &m_Callback, 0, CWZGOAuswahlBase::kPunktModus,
                                    wAnzahl, nRueckmeldung, nullptr, nullptr, 0);
        m_Halter = m_pPick;
        ASSERT_EQ(m_pPick->Start(), 1);
    }
    CPunkt Gewaehlt(int i) const
    {
        const auto* pPunkt = dynamic_cast<const CGOPunkt*>(m_pPick->GetAuswahl().GetAt(i));
        EXPECT_NE(pPunkt, nullptr) << i;
        return pPunkt ? static_cast<const CPunkt&>(*pPunkt->GetPunkt()) : CPunkt();
    }

    CWZCallback m_Callback;
    CRefPointer<CWZPunktAuswahlBase> m_Halter;
};

// The point the construction starts from (the pick's only candidate, which the query fixes as the
// first object), the cursor over the circle, and the point offered there (none expected when empty);
// a click then picks it.
struct Konstruktion
{
    const char* name;
    int nFangModus;
    CPunkt von;
    CPunkt2D cursor;
    std::optional<CPunkt2D> angebot;
};

TEST_F(SheetConstruction, TheTangentAndPerpendicularPointsOnACircleOrNoneWhereThereIsNone)
{
    const double a = std::acos(0.25); // the tangent from (2, 8) to A: its touch points at 90° ± a
    const double c = std::cos(std::numbers::pi / 2 - a), s = std::sin(std::numbers::pi / 2 - a);
    const Konstruktion faelle[] = {
        {"tangent from a point, the touch point nearer the cursor",
         11,
         {2, 8, 0},
         {3.1, 4},
         CPunkt2D(2 + c, 4 + s)},
        {"the other touch point", 11, {2, 8, 0}, {0.9, 4}, CPunkt2D(2 - c, 4 + s)},
        {"tangent from a point inside", 11, {2.3, 4.5, 0}, {3.05, 4}, std::nullopt},
        {"perpendicular point on a circle", 8, {2, 8, 0}, {3.05, 4}, CPunkt2D(2, 5)},
        {"perpendicular point from the centre", 8, {2, 4, 0}, {3.05, 4}, std::nullopt},
    };
    for (const Konstruktion& f : faelle)
    {
        Starte(f.nFangModus);
        m_pPick->AddGraphObj(new CGOPunkt(0, 1, new CObjPunkt(f.von), CGOPunkt::kArtGesammelt), FALSE);
        Ruhe(f.cursor.x, f.cursor.y);
        EXPECT_NE(m_pPick->GetErstesObjekt(), nullptr) << f.name;
        EXPECT_NE(m_pPick->GetObjektUnterCursor(), nullptr) << f.name;
        const std::optional<CPunkt> angebot = Angebot();
        ASSERT_EQ(angebot.has_value(), f.angebot.has_value()) << f.name;
        m_pPick->SelectCurrent(nullptr, 0);
        if (!f.angebot)
            EXPECT_EQ(m_pPick->GetAuswahl().GetSize(), 0) << f.name << ": a click picks nothing";
        else if (m_pPick->GetAuswahl().GetSize() == 1)
        {
            EXPECT_NEAR(angebot->x, f.angebot->x, 1e-9) << f.name;
            EXPECT_NEAR(angebot->y, f.angebot->y, 1e-9) << f.name;
            EXPECT_NEAR(Gewaehlt(0).x, f.angebot->x, 1e-9) << f.name;
            EXPECT_NEAR(Gewaehlt(0).y, f.angebot->y, 1e-9) << f.name;
        }
        else
            ADD_FAILURE() << f.name << ": " << m_pPick->GetAuswahl().GetSize() << " picked";
        Blatt().KillTool(m_pPick);
    }
}

TEST_F(SheetConstruction, TheTangentOfTwoCirclesPicksItsTouchPointsOnBothInPlaceOfTheFirstCircle)
{
    struct Fall
    {
        const char* name;
        CPunkt2D zweiter;
        std::optional<CPunkt2D> aufErstem, aufZweitem;
    } faelle[] = {
        {"outer tangent above", {8, 5.1}, CPunkt2D(2, 5), CPunkt2D(8, 5)},
        {"crossing tangent",
         {8, 2.9},
         CPunkt2D(2 + kDrittel, 4 + kSinus),
         CPunkt2D(8 - kDrittel, 4 - kSinus)},
        {"a circle inside the first", {2.3, 3.68}, std::nullopt, std::nullopt},
    };
    for (const Fall& f : faelle)
    {
        Starte(11);
        // The first circle is offered from above, which puts the touch point on its top side.
        Klick(2, 5.1);
        ASSERT_EQ(m_pPick->GetAuswahl().GetSize(), 1) << f.name << ": the circle is picked";
        Ruhe(f.zweiter.x, f.zweiter.y);
        ASSERT_EQ(Angebot().has_value(), f.aufZweitem.has_value()) << f.name;
        m_pPick->SelectCurrent(nullptr, 0);
        if (!f.aufZweitem)
            EXPECT_EQ(m_pPick->GetAuswahl().GetSize(), 1) << f.name;
        else if (m_pPick->GetAuswahl().GetSize() == 2)
        {
            EXPECT_NEAR(Gewaehlt(0).x, f.aufErstem->x, 1e-9) << f.name;
            EXPECT_NEAR(Gewaehlt(0).y, f.aufErstem->y, 1e-9) << f.name;
            EXPECT_NEAR(Gewaehlt(1).x, f.aufZweitem->x, 1e-9) << f.name;
            EXPECT_NEAR(Gewaehlt(1).y, f.aufZweitem->y, 1e-9) << f.name;
        }
        else
            ADD_FAILURE() << f.name << ": " << m_pPick->GetAuswahl().GetSize() << " picked";
        Blatt().KillTool(m_pPick);
    }
}

TEST_F(SheetConstruction, ATouchPointHeldForAnEarlierCircleDoesNotReplaceALaterPick)
{
    Starte(11, CWZPunktAuswahlBase::kLinie, 3);
    Klick(2, 5.1);
    Ruhe(8, 5.1);
    ASSERT_TRUE(Angebot());
    m_pPick->SelectCurrent(nullptr, 0);
    ASSERT_EQ(m_pPick->GetAuswahl().GetSize(), 2);
    // The next tangent runs from the picked point (8, 5) to A.
    Ruhe(2.2, 3.1);
    ASSERT_TRUE(Angebot());
    m_pPick->SelectCurrent(nullptr, 0);
    ASSERT_EQ(m_pPick->GetAuswahl().GetSize(), 3);
    EXPECT_NEAR(Gewaehlt(0).y, 5.0, 1e-9);
    EXPECT_NEAR(Gewaehlt(1).x, 8.0, 1e-9) << "the point from which the tangent runs stays";
}

// ---- the rubber band of the arc

class SheetArcRubberBand : public SheetConstruction
{
protected:
    // Whether the rubber band puts anything next to the drawing point.
    bool Gezeichnet(double x, double y)
    {
        MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
        m_pPick->ZeichneGummiband(&bild.dc);
        const POINT q = Blatt().BlattZuGeraet(nullptr, Blatt(x, y));
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (!bild.IsSet(q.x + dx, q.y + dy, kWeiss))
                    return true;
        return false;
    }
};

TEST_F(SheetArcRubberBand, OnePointShowsTheCircleOnTheDiameterAndTwoTheArcThroughBothToTheCursor)
{
    Starte(1, CWZPunktAuswahlBase::kBogen, 3);
    Klick(8, 8);
    Ruhe(10, 8);
    // The circle of diameter (8, 8)–(10, 8).
    for (const CPunkt2D& p : {CPunkt2D(9, 9), CPunkt2D(9, 7), CPunkt2D(8, 8), CPunkt2D(10, 8)})
        EXPECT_TRUE(Gezeichnet(p.x, p.y)) << p.x << ", " << p.y;
    EXPECT_FALSE(Gezeichnet(9, 8)) << "the centre";

    Klick(9, 9);
    Ruhe(10, 8);
    // The arc from (8, 8) through (9, 9) to (10, 8): the upper half of the same circle.
    for (const CPunkt2D& p : {CPunkt2D(9, 9), CPunkt2D(9 - std::sqrt(0.5), 8 + std::sqrt(0.5))})
        EXPECT_TRUE(Gezeichnet(p.x, p.y)) << p.x << ", " << p.y;
    EXPECT_FALSE(Gezeichnet(9, 7)) << "the lower half";
    // Three points on a line make no arc.
    Ruhe(10, 10);
    EXPECT_FALSE(Gezeichnet(10, 10));
    EXPECT_FALSE(Gezeichnet(9, 9));
}
} // namespace punktkonstruktion_test

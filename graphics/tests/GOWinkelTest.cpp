/*
 * Checks the angle dimension CGOWinkel: how it derives vertex, legs and angle from two edges,
 * which parts it gives out for a work area, when it hides itself, how it is streamed and stored,
 * and which menu it offers. Many tests build their object through Winkel, which joins two rays
 * from Strahl at the common vertex (1, 1), so expected coordinates start from 1.0. TextVon then
 * takes the text out of the parts the object collects. The test area supplies the scale from sheet
 * size to model units and records the painted lines.
 */
#include "graphics/objects/GOWinkel.h"
#include "core/GraphObjArray.h"
#include "core/tests/StoreFixture.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/Rect2D.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GOText.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "platform/gdi/DC.h"
#include "platform/res/MenuTemplate.h"
#include "platform/res/Resource.h"
#include "platform/tests/ArchiveBytes.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Switches the 90 degree setting on for one scope. The constructor installs the object and keeps
// what was installed before; the destructor puts that back, so nested or later tests see the
// earlier setting again.
class CZeige90Grad : public CWinkelEinstellungen
{
public:
    CZeige90Grad() { m_pVorher = Install(this); }
    ~CZeige90Grad() override { Install(m_pVorher); }
    BOOL Zeige90GradWinkel() const override { return TRUE; }
    const CWinkelEinstellungen* m_pVorher;
};

// Builds a leg that starts at (1, 1) and runs dLaenge units in the direction dGrad, counted
// counter-clockwise from the x axis. For 90 degrees and the default length it ends at (1, 3). Two
// such rays cross at their common start, which becomes the vertex.
CKante Strahl(double dGrad, double dLaenge = 2.0)
{
    const double r = DegToRad(dGrad);
    return CKante(CPunkt(1.0, 1.0, 0.0),
                  CPunkt(1.0 + dLaenge * std::cos(r), 1.0 + dLaenge * std::sin(r), 0.0));
}

// The fixed arguments come back in the tests below: tag 7, pen 3, layer 12 and the reserved value
// 42. No size is named, so the object takes its default of 0.006.
CRefPointer<CGOWinkel> Winkel(double dErster, double dZweiter, BOOL bAmSchenkel = FALSE,
                              BOOL bVerbergen = FALSE, BOOL bImmer = FALSE)
{
    return new CGOWinkel(7, 3, 12, Strahl(dErster), Strahl(dZweiter), bAmSchenkel, 42, bImmer, 0, bVerbergen,
                         0);
}

// Expects the object to add exactly one text and returns the last element of the array, or null if
// the array is empty or that element is no text. The array belongs to the caller, who keeps it
// alive while reading the text.
const CGOText* TextVon(CGOWinkel& winkel, const CZeichenBereich& bereich, CGraphObjArray& teile)
{
    EXPECT_EQ(winkel.SammleTexte(&bereich, &teile), 1);
    return teile.GetSize() ? dynamic_cast<const CGOText*>(teile.GetAt(teile.GetUpperBound())) : nullptr;
}
} // namespace

TEST(GOWinkelTest, TheAngleTextCountsCounterClockwiseFromTheFirstLeg)
{
    const CTestArbeitsBereich bereich;
    struct Case
    {
        double dErster, dZweiter;
        const char* text;
    };
    // The order of the legs matters: from 45 to 0 degrees the difference is -45, which is carried
    // into the full circle as 315. The text has three decimals behind a comma.
    const Case cases[] = {
        {0.0, 45.0, "45,000"}, {45.0, 0.0, "315,000"}, {90.0, 180.0, "90,000"}, {10.0, 10.5, "0,500"}};
    for (const Case& c : cases)
    {
        CRefPointer<CGOWinkel> pWinkel = Winkel(c.dErster, c.dZweiter);
        CGraphObjArray teile;
        const CGOText* pText = TextVon(*pWinkel, bereich, teile);
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(pText->GetText(), c.text) << c.dErster << " to " << c.dZweiter;
    }
}

TEST(GOWinkelTest, TheLegsBecomeUnitSegmentsFromTheirCrossing)
{
    // The two edges do not touch: one lies on the x axis from 3 to 5, the other on the y axis from
    // 2 to 7. Their extended lines meet at the origin, and from there each leg runs one unit, to
    // (1, 0) and (0, 1).
    const CKante erste(CPunkt(3.0, 0.0, 0.0), CPunkt(5.0, 0.0, 0.0));
    const CKante zweite(CPunkt(0.0, 2.0, 0.0), CPunkt(0.0, 7.0, 0.0));
    CRefPointer<CGOWinkel> pWinkel = new CGOWinkel(0, 3, 12, erste, zweite, FALSE, 0, FALSE, 0, FALSE, 0);
    EXPECT_EQ(pWinkel->GetScheitel().x, 0.0);
    EXPECT_EQ(pWinkel->GetScheitel().y, 0.0);
    EXPECT_NEAR(pWinkel->GetErsterSchenkel().GetEndPunkt()->x, 1.0, 1e-12);
    EXPECT_NEAR(pWinkel->GetZweiterSchenkel().GetEndPunkt()->y, 1.0, 1e-12);
    EXPECT_EQ(pWinkel->GetStatus(), 0u);
    EXPECT_EQ(pWinkel->GetEigenerStift(), 3);
    EXPECT_EQ(pWinkel->GetLayer(), 12);
    EXPECT_EQ(pWinkel->GetGroesse(), 0.006);

    // Parallel legs keep their ends and the vertex stays at the origin.
    const CKante parallel(CPunkt(3.0, 1.0, 0.0), CPunkt(5.0, 1.0, 0.0));
    // The lines y = 0 and y = 1 have no crossing, so there is nothing to start unit legs from. The
    // first leg still ends at x = 5 as it was passed in.
    CRefPointer<CGOWinkel> pParallel = new CGOWinkel(0, 3, 12, erste, parallel, FALSE, 0, FALSE, 0, TRUE, 0);
    EXPECT_EQ(pParallel->GetScheitel().x, 0.0);
    EXPECT_EQ(pParallel->GetErsterSchenkel().GetEndPunkt()->x, 5.0);
    EXPECT_TRUE(pParallel->IstVerborgen(nullptr)) << "no area, no angle";
}

TEST(GOWinkelTest, PartsArePlacedAroundTheVertexAtTheSizeOnTheSheet)
{
    const CTestArbeitsBereich bereich;
    CRefPointer<CGOWinkel> pWinkel = Winkel(0.0, 90.0);
    // The displacement moves the vertex from x = 1.0 to 1.5, and the parts collected from this
    // object are expected around the moved place.
    pWinkel->SetVerschiebung(CPunkt(0.5, 0.0, 0.0, FALSE, FALSE));
    // The size is a length on the sheet; multiplied by the scale it becomes the arc's radius in
    // model units. The test of right angles further down writes the same radius as 0.6.
    const double d = 0.006 * CTestArbeitsBereich::kMassstab;

    CGraphObjArray kanten;
    ASSERT_EQ(pWinkel->SammleKanten(&bereich, &kanten), 2);
    const auto* pErste = dynamic_cast<const CObjKante*>(kanten.GetAt(0));
    ASSERT_NE(pErste, nullptr);
    EXPECT_NEAR(pErste->GetAnfangsPunkt()->x, 1.5, 1e-12);
    EXPECT_NEAR(pErste->GetEndPunkt()->x, 1.5 + 1.2 * d, 1e-12) << "the leg lines are 1.2 times the size";
    // A collected leg line points back to its dimension as owner but does not carry the visible
    // bit itself.
    EXPECT_EQ(pErste->GetOwner(), pWinkel);
    EXPECT_FALSE(pErste->GetStatus() & CGraphObjDaten::GO_SICHTBAR);

    CGraphObjArray kreise;
    ASSERT_EQ(pWinkel->SammleKreise(&bereich, &kreise), 1);
    const auto* pBogen = dynamic_cast<const CGOKreis*>(kreise.GetAt(0));
    ASSERT_NE(pBogen, nullptr);
    EXPECT_NEAR(pBogen->GetRadius(), d, 1e-12);
    EXPECT_NEAR(pBogen->GetOeffnung(), kPi / 2, 1e-12);

    CGraphObjArray texte;
    const CGOText* pText = TextVon(*pWinkel, bereich, texte);
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(static_cast<int>(pText->GetFlags()), 12);
    // The bisector of 0 and 90 degrees is 45 degrees, so with d = 0.6 the text sits at about x =
    // 1.5 + 0.424 = 1.924.
    EXPECT_NEAR(pText->GetPosition().x, 1.5 + d * std::sqrt(0.5), 1e-12) << "on the bisector";
    EXPECT_NEAR(pText->GetWinkel(), kPi / 4 + kPi / 2, 1e-12) << "across the bisector";

    // A reflex angle puts the text on the outer bisector.
    CRefPointer<CGOWinkel> pReflex = Winkel(90.0, 0.0);
    CGraphObjArray reflex;
    pText = TextVon(*pReflex, bereich, reflex);
    EXPECT_NEAR(pText->GetPosition().x, 1.0 - d * std::sqrt(0.5), 1e-12);
    EXPECT_EQ(pText->GetText(), "270,000");

    // Along the first leg: turned like it, at the arc's radius.
    CRefPointer<CGOWinkel> pAmSchenkel = Winkel(30.0, 100.0, TRUE);
    CGraphObjArray amSchenkel;
    pText = TextVon(*pAmSchenkel, bereich, amSchenkel);
    EXPECT_EQ(static_cast<int>(pText->GetFlags()), 18);
    EXPECT_NEAR(pText->GetWinkel(), DegToRad(30.0), 1e-12);
    EXPECT_NEAR(pText->GetPosition().y, 1.0 + d * 0.5, 1e-12);
}

TEST(GOWinkelTest, RightAnglesAreHiddenUnlessTheSettingOrTheObjectKeepsThem)
{
    CTestArbeitsBereich bereich;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // Hiding is asked for and the object does not insist on being drawn. Paint then returns 0 and
    // leaves the area's record of lines empty.
    CRefPointer<CGOWinkel> pRecht = Winkel(0.0, 90.0, FALSE, TRUE, FALSE);
    EXPECT_EQ(pRecht->Paint(&bereich, &dc, TRUE), 0);
    EXPECT_TRUE(bereich.m_Linien.empty());
    // A straight angle of 180 degrees is hidden under the same flag as a right one, while 60
    // degrees stays visible.
    CRefPointer<CGOWinkel> pGestreckt = Winkel(0.0, 180.0, FALSE, TRUE, FALSE);
    EXPECT_TRUE(pGestreckt->IstVerborgen(&bereich));
    EXPECT_FALSE(Winkel(0.0, 60.0, FALSE, TRUE, FALSE)->IstVerborgen(&bereich));
    EXPECT_FALSE(Winkel(0.0, 90.0, FALSE, TRUE, TRUE)->IstVerborgen(&bereich)) << "always drawn";
    {
        // The object was made before the setting was installed and is painted now all the same, so
        // the setting is asked at painting and not kept from construction. At the end of the block
        // it is gone again.
        CZeige90Grad zeigen;
        EXPECT_EQ(pRecht->Paint(&bereich, &dc, TRUE), 1);
    }
    EXPECT_GE(bereich.m_Linien.size(), 4u) << "two legs and the arc";

    double dAbstand = 0.0;
    CTestZeichenBlatt blatt;
    bereich.m_pBlatt = &blatt;
    // A point on the arc halfway between the legs, at 45 degrees and radius 0.6, about (1.424,
    // 1.424), carried to the sheet because the hit test takes sheet points. The setting is no
    // longer installed here, so distance and rectangle are answered even for an angle that Paint
    // would leave out.
    const CPunkt2D aufBogen = bereich.WeltZuBlatt({1.0 + 0.6 * std::sqrt(0.5), 1.0 + 0.6 * std::sqrt(0.5)});
    ASSERT_TRUE(pRecht->GetAbstand(&bereich, &aufBogen, &dAbstand));
    EXPECT_NEAR(dAbstand, 0.0, 1e-9);
    CRect2D rect;
    ASSERT_TRUE(pRecht->GetRect(&bereich, &rect));
    // The leg lines reach 1.2 times the radius and so set the right edge of the rectangle at 1.72,
    // beyond the arc at 1.6.
    EXPECT_NEAR(rect.GetMax().x, 1.0 + 1.2 * 0.6, 1e-9);
    EXPECT_EQ(pRecht->GetKontextMenue(), 5707u);
}

namespace
{
// The stream of a dimension of the given version, written field by field with the program's own
// writers of the parts.
std::string Strom(WORD wVersion, const CGOWinkel& quelle)
{
    return StoredBytes(
        [&](CArchive& ar)
        {
            // The source is only read, but Serialize serves both directions and is not const.
            CGOWinkel& w = const_cast<CGOWinkel&>(quelle);
            // One leading word comes before the version, so the version starts at byte 2. The test
            // of refused versions below patches that byte.
            ar << WORD(0) << wVersion;
            w.CGraphObj::Serialize(ar);
            CPunkt2D().Serialize(ar);
            CPunkt2D().Serialize(ar);
            // The newest field stands before the older ones, so the order of these conditions is
            // the order in the stream and not that of the versions. Version 1 ends after the two
            // points.
            if (wVersion >= 5)
                CPunkt(0.25, 0.0, 0.0, FALSE, FALSE).Serialize(ar);
            if (wVersion >= 3)
                ar << WORD(1);
            if (wVersion >= 2)
            {
                CPunkt(w.GetScheitel()).Serialize(ar);
                CKante(w.GetErsterSchenkel()).Serialize(ar);
                CKante(w.GetZweiterSchenkel()).Serialize(ar);
                ar << 0.01 << WORD(1) << WORD(42) << WORD(0);
            }
        });
}
} // namespace

TEST(GOWinkelTest, StreamsOfEveryVersionAndTheirTruncations)
{
    // The current format first makes a round trip: size, reserved value, tag and the angle
    // computed from the legs must survive.
    CRefPointer<CGOWinkel> pQuelle = Winkel(0.0, 60.0);
    const std::string geschrieben = StoredBytes([&](CArchive& ar) { pQuelle->Serialize(ar); });
    CRefPointer<CGOWinkel> pGelesen = new CGOWinkel;
    LoadBytes(geschrieben, [&](CArchive& ar) { pGelesen->Serialize(ar); });
    EXPECT_EQ(pGelesen->GetGroesse(), 0.006);
    EXPECT_EQ(pGelesen->GetReserviert(), 42);
    EXPECT_EQ(pGelesen->GetGraphObjDaten()->m_Tag, 7);
    const CTestArbeitsBereich bereich;
    double dWinkel = 0.0;
    ASSERT_TRUE(pGelesen->GetWinkel2D(&bereich, &dWinkel));
    EXPECT_NEAR(dWinkel, DegToRad(60.0), 1e-12);

    struct Case
    {
        WORD wVersion;
        double dGroesse, dVerschiebung;
        BOOL bVerborgen;
    };
    // Strom writes the size 0.01 from version 2 on, yet versions 2 and 3 are expected with 0.025,
    // so the reader sets the stored value aside there. Version 1 holds no size and gets 0.025 too.
    // The displacement of 0.25 exists in version 5 alone.
    const Case cases[] = {{5, 0.01, 0.25, TRUE},
                          {4, 0.01, 0.0, TRUE},
                          {3, 0.025, 0.0, TRUE},
                          {2, 0.025, 0.0, FALSE},
                          {1, 0.025, 0.0, FALSE}};
    for (const Case& c : cases)
    {
        const std::string bytes = Strom(c.wVersion, *pQuelle);
        CRefPointer<CGOWinkel> pAlt = new CGOWinkel;
        LoadBytes(bytes, [&](CArchive& ar) { pAlt->Serialize(ar); });
        EXPECT_EQ(pAlt->GetGroesse(), c.dGroesse) << c.wVersion;
        EXPECT_EQ(pAlt->GetVerschiebung().x, c.dVerschiebung) << c.wVersion;
        EXPECT_EQ(pAlt->IstVerborgen(&bereich) || pAlt->GetReserviert() == 42, c.wVersion >= 2) << c.wVersion;
        // Each proper prefix, from no bytes up to one byte short, has to fail. This also shows
        // that the reader takes the whole stream: if the last byte were not needed, the longest
        // prefix would load.
        for (std::size_t nLaenge = 0; nLaenge < bytes.size(); ++nLaenge)
        {
            CRefPointer<CGOWinkel> pTeil = new CGOWinkel;
            // A class name of the legs' points cut short is an unknown class.
            const int nCause =
                LoadCause(bytes.substr(0, nLaenge), [&](CArchive& ar) { pTeil->Serialize(ar); });
            EXPECT_TRUE(nCause == CArchiveException::endOfFile || nCause == CArchiveException::badClass)
                << "version " << c.wVersion << ", " << nLaenge << " bytes: cause " << nCause;
        }
    }
    // The values right outside the known range 1 to 5. Changing the low byte is enough, as the
    // high byte of the version word is already zero.
    for (WORD wVersion : {0, 6})
    {
        std::string bytes = geschrieben;
        bytes[2] = static_cast<char>(wVersion);
        CRefPointer<CGOWinkel> pFalsch = new CGOWinkel;
        EXPECT_EQ(LoadCause(bytes, [&](CArchive& ar) { pFalsch->Serialize(ar); }),
                  CArchiveException::badSchema);
    }
}

class GOWinkelStore : public StoreTest
{
};

TEST_F(GOWinkelStore, ATwinIsReplacedOnlyWhenItsAngleDiffers)
{
    CTestArbeitsBereich bereich;
    // The area carries the same tag as the objects from Winkel; twins are looked for under this
    // tag.
    bereich.m_nTag = 7;
    CRefPointer<CGOWinkel> pErster = Winkel(0.0, 45.0);
    CGOWinkel::SpeichereWinkel(&bereich, pErster);
    EXPECT_TRUE(pErster->IsInDataBase());

    // Other legs, but again 45 degrees between them. The comparison goes by the angle, not by the
    // directions, so the stored object stays and the new one is not taken in.
    CRefPointer<CGOWinkel> pGleich = Winkel(10.0, 55.0);
    CGOWinkel::SpeichereWinkel(&bereich, pGleich);
    EXPECT_FALSE(pGleich->IsInDataBase()) << "the same angle stays as it is";
    EXPECT_TRUE(pErster->IsInDataBase());

    CRefObjectArray<CGOWinkel> neue;
    CRefPointer<CGOWinkel> pAnders = Winkel(0.0, 60.0);
    neue.Add(pAnders);
    CGOWinkel::SpeichereWinkelListe(&bereich, neue);
    EXPECT_TRUE(pAnders->IsInDataBase());
    EXPECT_FALSE(pErster->IsInDataBase()) << "another angle replaces its twin";

    // Both objects have equal legs and tag 0. Under a real tag the second would count as the same
    // angle and be left out; here both are stored.
    CRefPointer<CGOWinkel> pOhneTag =
        new CGOWinkel(0, 3, 12, Strahl(0.0), Strahl(60.0), FALSE, 0, FALSE, 0, FALSE, 0);
    CRefPointer<CGOWinkel> pAuchOhneTag =
        new CGOWinkel(0, 3, 12, Strahl(0.0), Strahl(60.0), FALSE, 0, FALSE, 0, FALSE, 0);
    bereich.m_nTag = 0;
    CGOWinkel::SpeichereWinkel(&bereich, pOhneTag);
    CGOWinkel::SpeichereWinkel(&bereich, pAuchOhneTag);
    EXPECT_TRUE(pAuchOhneTag->IsInDataBase()) << "tag 0 has no twins";
    EXPECT_TRUE(pOhneTag->IsInDataBase());
    // Without an area the call has only to return.
    CGOWinkel::SpeichereWinkel(nullptr, Winkel(0.0, 30.0));
}

TEST(GOWinkelTest, ItsPopUpMenuMovesAndDeletesInEveryLanguage)
{
    for (const auto& [bibliothek, verschieben] :
         {std::pair{"Sprache.DLL", "Winkel verschieben"}, std::pair{"SpracheE.DLL", "Move angle"},
          std::pair{"SpracheI.DLL", "Sposta angolo"}})
    {
        // Loaded anew in each pass, so that one language library at a time serves the menu.
        ScopedLanguageLibrary sprache(bibliothek);
        ASSERT_TRUE(sprache.IsLoaded()) << bibliothek;
        // The menu number does not depend on the object's data; an object from the default
        // constructor is enough to ask for it.
        const auto menue = CMenuTemplate::Load(MAKEINTRESOURCE(CGOWinkel().GetKontextMenue()));
        ASSERT_TRUE(menue.has_value()) << bibliothek;
        const auto& eintraege = menue->items.at(0).items;
        ASSERT_EQ(eintraege.size(), 2u) << bibliothek;
        // The command numbers are the same in the three languages and only the text differs, so
        // the program can handle the commands without knowing the language.
        EXPECT_EQ(eintraege[0].nID, 20082u);
        EXPECT_STREQ(eintraege[0].strText, verschieben);
        EXPECT_EQ(eintraege[1].nID, 33579u);
    }
}

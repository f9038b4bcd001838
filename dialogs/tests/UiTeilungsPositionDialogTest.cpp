// The dialogs of division positions and points: nothing without the roof-timber sheet; the single
// rafter's page with the value and its two distances as one group, labelled as measured from the
// plane where a side has no rafter (and that distance disabled); the fixed rafter's page with its
// help id; the double tie's position disabled unless the tie is of the base rules; the oblique jack
// rafter's angle; pictures of the single rafter's, the double tie's and the oblique jack rafter's
// dialogs in the three languages (ui-single-rafter-<D|E|I>.png, ui-double-tie-<D|E|I>.png,
// ui-oblique-jack-rafter-<D|E|I>.png).
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/positions/Zange.h"
#include "model/tests/OffenesHolzBlatt.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/HelpIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

namespace ui_teilungs_position_dialog_test
{
namespace
{
// A carrier plane at height 0 with one corner in the origin, dLaenge long in x and 4 wide in y.
CRefPointer<CTraegerFlaeche> Rechteck(double dLaenge)
{
    CRefObjectArray<CObjPunkt> ecken;
    // The corners follow one another round the edge; in another order the outline would cross
    // itself.
    for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(dLaenge, 0, 0), CPunkt(dLaenge, 4, 0), CPunkt(0, 4, 0)})
        ecken.Add(new CObjPunkt(p));
    CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    pFlaeche->SetPunkteBereinigt(ecken, TRUE);
    return pFlaeche;
}

// A rafter division along x over a plane 10 m long with rafters at 1, 3 and 7.
class UiTeilungsPositionDialog : public UiGeneratedDialogTest
{
protected:
    void SetUp() override
    {
        UiGeneratedDialogTest::SetUp();
        if (IsSkipped())
            return;
        // The sheet comes first because the dialogs open only while it is there, as
        // NothingWithoutTheRoofTimberSheet shows.
        m_pBlatt = std::make_unique<FOffenesHolzBlatt>();
        m_pTeilung = new CTeilung(new CSparren, Rechteck(10), 0.625, 0, TRUE);
        // With the origin at 0 and the direction along x, a position's value is its x coordinate:
        // the rafter 3.0 stands at x = 3, with its neighbours at 1 and 7.
        m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
        m_pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        // Each position is given its division and also entered into it, so that the division can
        // find it and its neighbours.
        for (double v : {1.0, 3.0, 7.0})
            m_pTeilung->SortiereEin(new CTeilungsPosition(v, m_pTeilung, TRUE));
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the division, then the sheet, then the base.
        // After a skipped SetUp both members are null and the first two steps do nothing.
        m_pTeilung = nullptr;
        m_pBlatt.reset();
        UiGeneratedDialogTest::TearDown();
    }
    // Looks the rafter up by its value, so the tests have to pass one of the values entered in
    // SetUp.
    CTeilungsPosition* Sparren(double v) const { return m_pTeilung->FindePosition(v); }
    static CGenericDialog* Dialog(const CDialogTarget& ziel)
    {
        // Takes any dialog target, so it serves positions and points alike. The result is null if
        // the target has no dialog or one of another class.
        return dynamic_cast<CGenericDialog*>(ziel.GetDialog());
    }

    std::unique_ptr<FOffenesHolzBlatt> m_pBlatt;
    CRefPointer<CTeilung> m_pTeilung;
};

TEST_F(UiTeilungsPositionDialog, NothingWithoutTheRoofTimberSheet)
{
    // Takes away the sheet that SetUp opened; the division and its rafters stay, so the missing
    // sheet is the only difference from the other tests.
    m_pBlatt.reset();
    // 0 reports that nothing was shown, where the other tests expect 1.
    EXPECT_EQ(Sparren(3.0)->ZeigeEinzelDialog(ID_EINZELSPARREN_AENDERN, nullptr), 0);
    EXPECT_EQ(Sparren(3.0)->GetDialog(), nullptr);
}

TEST_F(UiTeilungsPositionDialog, TheFirstRaftersLeftDistanceIsMeasuredFromThePlane)
{
    CTeilungsPosition* pErster = Sparren(1.0);
    ASSERT_EQ(pErster->ZeigeEinzelDialog(ID_EINZELSPARREN_AENDERN, nullptr), 1);
    CGenericDialog* pDialog = Dialog(*pErster);
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *pErster->GetMapper();
    EXPECT_EQ(mapper.GetTitleId(), static_cast<UINT>(IDS_SPARREN_EINGABE));
    // The element type is spelled out so that the named ids and the bare number 40055 are all
    // taken as UINT.
    for (const UINT nWert : std::initializer_list<UINT>{
             IDS_QUERSCHNITT_DATENSATZ, IDS_TEILUNGSPOSITION_LAGE, IDS_TEILUNGSPOSITION_ABSTAND_LINKS,
             IDS_TEILUNGSPOSITION_ABSTAND_RECHTS, IDS_SPARREN_BREITE, 40055})
        EXPECT_NE(mapper.GetItem(mapper.GetItemKey(nWert, PageKey(0))), nullptr) << nWert;
    // A group key of 0 counts as no group. The position's key must be another value, and the right
    // distance must have the same one.
    const UINT nGruppe = mapper.GetGroupKeyOf(mapper.GetItemKey(IDS_TEILUNGSPOSITION_LAGE, PageKey(0)));
    EXPECT_NE(nGruppe, 0u);
    EXPECT_EQ(mapper.GetGroupKeyOf(mapper.GetItemKey(IDS_TEILUNGSPOSITION_ABSTAND_RECHTS, PageKey(0))),
              nGruppe);

    const CEingabeFeld* pLinks = pDialog->GetFeld(IDS_TEILUNGSPOSITION_ABSTAND_LINKS);
    const CEingabeFeld* pRechts = pDialog->GetFeld(IDS_TEILUNGSPOSITION_ABSTAND_RECHTS);
    ASSERT_NE(pLinks, nullptr);
    ASSERT_NE(pRechts, nullptr);
    // The rafter at 1 has none to its left, so the left field speaks of the start of the plane, in
    // its long and its short text, and cannot be edited. The right field keeps the wording for a
    // neighbouring rafter.
    EXPECT_EQ(pLinks->GetLongText(), LoadLanguageString(IDS_ABSTAND_FLAECHENANFANG));
    EXPECT_EQ(pLinks->GetShortText(), LoadLanguageString(IDS_ABSTAND_FLAECHENANFANG_KURZ));
    EXPECT_FALSE(pLinks->GetEditWindow()->IsWindowEnabled());
    EXPECT_EQ(pRechts->GetLongText(), LoadLanguageString(IDS_ABSTAND_RECHTER_SPARREN));
    EXPECT_EQ(pRechts->GetShortText(), LoadLanguageString(IDS_ABSTAND_RECHTER_SPARREN_KURZ));
    // Left 1 - 0 = 1 from the start of the plane, right 3 - 1 = 2 to the next rafter.
    EXPECT_DOUBLE_EQ(pErster->GetAbstandLinks(), 1.0);
    EXPECT_DOUBLE_EQ(pErster->GetAbstandRechts(), 2.0);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiTeilungsPositionDialog, AFixedRaftersPageHasItsHelpIdAndItsPointsValues)
{
    CTeilungsPosition* pLetzter = Sparren(7.0);
    // The point is built on the last rafter and has a dialog and mapper of its own, so both are
    // asked of pPunkt and not of pLetzter.
    CTeilungsPunkt* pPunkt = new CTeilungsPunkt(pLetzter);
    ASSERT_EQ(pPunkt->ZeigeDialog(ID_FESTSPARREN_AENDERN, nullptr), 1);
    CGenericDialog* pDialog = Dialog(*pPunkt);
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *pPunkt->GetMapper();
    EXPECT_EQ(mapper.GetPage(0)->GetHelpId(), static_cast<UINT>(IDH_FESTSPARREN_SEITE));
    for (UINT nWert : {IDS_TEILUNGSPOSITION_LAGE, IDS_TEILUNG_ABSTAND, IDS_TEILUNGSPUNKT_GRENZE})
        EXPECT_NE(mapper.GetItem(mapper.GetItemKey(nWert, PageKey(0))), nullptr) << nWert;
    // Only the point counts: the last point has no point after it, and no point before it either.
    const CEingabeFeld* pRechts = pDialog->GetFeld(IDS_TEILUNGSPOSITION_ABSTAND_RECHTS);
    ASSERT_NE(pRechts, nullptr);
    EXPECT_EQ(pRechts->GetLongText(), LoadLanguageString(IDS_ABSTAND_FLAECHENENDE));
    EXPECT_FALSE(pRechts->GetEditWindow()->IsWindowEnabled());
    // The left distance is 7 from the start of the plane and not 7 - 3 = 4 from the rafter before,
    // since rafters that are no points are passed over. The right one is 10 - 7 = 3 to the end of
    // the plane.
    EXPECT_DOUBLE_EQ(pLetzter->GetAbstandLinks(), 7.0);
    EXPECT_DOUBLE_EQ(pLetzter->GetAbstandRechts(), 3.0);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiTeilungsPositionDialog, ADoubleTieOffTheBaseRulesKeepsItsPlace)
{
    // The ties get a division and a 10 m plane of their own; the fixture's rafters play no part in
    // this test.
    const CRefPointer<CZangenTeilung> pZangen(new CZangenTeilung(Rechteck(10), 2.0, FALSE));
    const CRefPointer<CTeilungsPosition> pZange(new CTeilungsPosition(3.0, pZangen, TRUE));
    pZangen->SortiereEin(pZange);
    pZange->GetMuster()->SetQuerschnitt(0.06, 0.2);
    // Of the four kinds only kArtStandard may have its position edited; the other three must show
    // the field disabled.
    for (WORD wArt : {CZange::kArtLinks, CZange::kArtRechts, CZange::kArtBenutzer, CZange::kArtStandard})
    {
        // Names the kind in every failure message of the round, as the checks below do not say
        // which one they belong to.
        SCOPED_TRACE(wArt);
        // Set before the dialog opens, because the state of the position field is checked straight
        // after opening.
        pZange->SetLage(wArt);
        ASSERT_EQ(pZange->ZeigeZangenDialog(ID_ZANGEN_AENDERN, nullptr), 1);
        CGenericDialog* pDialog = Dialog(*pZange);
        ASSERT_NE(pDialog, nullptr);
        EXPECT_EQ(pZange->GetMapper()->GetTitleId(), static_cast<UINT>(IDS_KIND_DOUBLE_TIE));
        // ASSERT rather than EXPECT, since one of these fields is dereferenced right after the
        // loop.
        for (UINT nWert : {IDS_QUERSCHNITT_DATENSATZ, IDS_ZANGEN_BREITE, IDS_ZANGEN_STAERKE, IDV_ZANGE_ANFANG,
                           IDV_ZANGE_LAENGE})
            ASSERT_NE(pDialog->GetFeld(nWert), nullptr) << nWert;
        EXPECT_EQ(pDialog->GetFeld(IDV_ZANGE_LAENGE)->GetLongText(),
                  LoadLanguageString(IDS_ZANGE_LAENGE_TEXT));
        EXPECT_EQ(pDialog->GetFeld(IDS_TEILUNGSPOSITION_LAGE)->GetEditWindow()->IsWindowEnabled(),
                  wArt == CZange::kArtStandard);
        // The dialog is closed in every round, so the next kind is shown in a new one.
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    }
}

TEST_F(UiTeilungsPositionDialog, PicturesInTheThreeLanguages)
{
    const CRefPointer<CZangenTeilung> pZangen(new CZangenTeilung(Rechteck(10), 2.0, FALSE));
    const CRefPointer<CTeilungsPosition> pZange(new CTeilungsPosition(3.0, pZangen, TRUE));
    pZangen->SortiereEin(pZange);
    pZange->GetMuster()->SetQuerschnitt(0.06, 0.2);
    // Each row pairs the picture's name with a function that opens the dialog and returns the
    // target holding it. The functions refer to pZange and the fixture, so they may be used only
    // within this test.
    const struct
    {
        const char* pszName;
        // Returns the common base, which is all that Dialog() needs to fetch the window.
        std::function<CDialogTarget*()> zeige;
    } bilder[] = {
        {"single-rafter",
         [&]
         {
             Sparren(3.0)->ZeigeEinzelDialog(ID_EINZELSPARREN_AENDERN, nullptr);
             return static_cast<CDialogTarget*>(Sparren(3.0));
         }},
        {"double-tie",
         [&]
         {
             pZange->ZeigeZangenDialog(ID_ZANGEN_AENDERN, nullptr);
             return static_cast<CDialogTarget*>(pZange);
         }},
        {"oblique-jack-rafter",
         [&]
         {
             // The same rafter as in the first picture, shown through its other dialog.
             Sparren(3.0)->ZeigeSchifterDialog(ID_SCHIFTER_EINGABE, nullptr);
             return static_cast<CDialogTarget*>(Sparren(3.0));
         }},
    };
    // The inner lambda calls zeige each time it is asked, so the dialog is opened under the
    // language then loaded. Its return type is written out because Dialog() gives a CGenericDialog
    // pointer and the helper is to get a CWnd.
    for (const auto& bild : bilder)
        ShownDialogPictureInEveryLanguage(bild.pszName, [&]() -> CWnd* { return Dialog(*bild.zeige()); });
}
} // namespace
} // namespace ui_teilungs_position_dialog_test

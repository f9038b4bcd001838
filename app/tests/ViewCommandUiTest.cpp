/*
 * Runs UpdateCommandUi for single command ids against a recording UI object and compares the
 * enabled and checked states left there, so the rules are exercised without a window. A test fills
 * the public fields of a Lage, which the rules query through the CCommandUiLage interface, and
 * hands it to Update with an id. A fresh Lage has a document with an empty project, no sheet and
 * no visible bar, so a test sets just what its rule depends on. The recorded enabled state is
 * optional: empty means the rules made no statement, which differs from false.
 */
#include "app/views/Blaetter.h"
#include "app/views/CommandUiRules.h"
#include "app/views/ProjektModell.h"
#include "model/groundplan/Bauvorhaben.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include "app/tests/DocumentTestSupport.h"
#include "platform/ui/tests/RecordingCmdUI.h"
#include "sprache/common/ids/FrameIds.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Replaces the model's queries by settable fields, so a test can claim a roof, timber or house
// sides without building them in the project.
class Modell : public CProjektModell
{
public:
    bool IsDachVorhanden() const override { return bDach; }
    bool IsHolzVorhanden() const override { return bHolz; }
    int GetHausseitenAktivesGeschoss() const override { return nHausseiten; }

    bool bDach = false;
    bool bHolz = false;
    int nHausseiten = 0;
};

class Lage : public CCommandUiLage
{
public:
    bool HatDokument() const override { return bDokument; }
    // Follows bDokument, so that no document also means no project, while the project member
    // itself lives on.
    const CBauvorhaben* GetBauvorhaben() const override { return bDokument ? &projekt : nullptr; }
    CArbeitsBlatt* GetAktivesBlatt() const override { return pBlatt.get(); }
    const CProjektModell& GetModell() const override { return modell; }
    // One id is compared, so at most one bar is visible at a time, and the default 0 matches no
    // bar with a nonzero id.
    bool IsLeisteSichtbar(UINT nLeistenId) const override { return nLeistenId == nSichtbar; }
    bool IsBinderTest() const override { return bBinderTest; }
    bool HatFarbbildschirm() const override { return true; }

    bool bDokument = true;
    CBauvorhaben projekt{1};
    std::unique_ptr<CArbeitsBlatt> pBlatt;
    Modell modell;
    UINT nSichtbar = 0;
    bool bBinderTest = false;
};

// Answers yes without a section being inserted, and stays a CBlattZV so that it still counts as
// the layout sheet.
class LayoutWithSection : public CBlattZV
{
public:
    bool HatAktivesTeilblatt() const override { return true; }
};

// Meant for ids the rules handle. The expectation is non-fatal: an unhandled id is reported and
// the recorder still returned.
CRecordingCmdUI Update(UINT nID, const Lage& lage)
{
    CRecordingCmdUI ui(nID);
    EXPECT_TRUE(UpdateCommandUi(ui, lage)) << nID;
    return ui;
}

TEST(ViewCommandUi, AnEmptyProjectOffersOnlyWhatNeedsNoBuilding)
{
    const Lage lage;
    struct Case
    {
        UINT nID;
        bool bEnabled;
        const char* what;
    };
    const Case cases[] = {
        {ID_ZEICH_SPARRENPROFIL, false, "rafter profile needs a roof"},
        {ID_VIEW_ROOF, false, "roof with measures needs a roof"},
        {ID_VIEW_WALL_PLANES_M, false, "wall planes need walls"},
        {ID_VIEW_JOISTS, false, "joist plan needs floors"},
        {ID_ZEICH_EINZELSTAB_2D, false, "single member needs members"},
        {ID_SEND_MACHINE_6, false, "member export needs members"},
        {ID_EDIT_STATICS, false, "statics needs members"},
        {ID_EDIT_ARCHITECTURE, false, "architecture needs storey content"},
        {ID_ZEICH_PLATTENPLAN, false, "plate plan needs storey content"},
        {ID_ZEICH_PLATTENPLAN_MASCHINE, false, "machine plate plan needs storey content"},
        {ID_LIST_GROUND_PLAN, false, "ground plan list needs a ground plan"},
        {ID_ZEICH_KOPFPLATTE, false, "steel head plate needs a head plate"},
        {ID_EDIT_TIMBER_FRAMING, false, "timber framing needs construction mode 2"},
        {ID_VIEW_REFRESH, true, "document command"},
        {ID_EDIT_PROJECT_INFO, true, "document command"},
        {ID_EDIT_CHIMNEY, true, "document command"},
        {ID_FILE_OPEN_IN, true, "project command"},
        {ID_VIEW_3D, true, "3D view"},
        {ID_EDIT_GROUND_NUMERIC, true, "ground plan input"},
        {ID_STETS_FREI_1, true, "always"},
        {ID_LISTE_DRUCKEN, true, "always"},
    };
    for (const Case& c : cases)
    {
        const CRecordingCmdUI ui = Update(c.nID, lage);
        // Stops before the dereference below, because reading an empty optional would be
        // undefined.
        ASSERT_TRUE(ui.enabled.has_value()) << c.nID;
        EXPECT_EQ(*ui.enabled, c.bEnabled) << c.nID << ": " << c.what;
    }
}

TEST(ViewCommandUi, WithoutADocumentTheDocumentCommandsAreOff)
{
    Lage lage;
    lage.bDokument = false;
    // An empty optional does not equal false, so each id has to be switched off expressly.
    for (UINT nID : {33343u, 524u, 33347u, 34205u})
        EXPECT_EQ(Update(nID, lage).enabled, false) << nID;
}

TEST(ViewCommandUi, TheConstructionModeSwitchesTimberFramingAgainstTheTimberMacro)
{
    for (int nModus : {1, 2})
    {
        Lage lage;
        lage.projekt.m_Konstruktionsart = Int(nModus);
        // House sides and the 3D sheet are the same in both passes, which leaves the mode as the
        // one difference: mode 2 turns framing on and the macro off, mode 1 the reverse.
        lage.modell.nHausseiten = 4;
        lage.pBlatt = std::make_unique<CBlatt3DAnsicht>();
        EXPECT_EQ(Update(ID_EDIT_TIMBER_FRAMING, lage).enabled, nModus == 2) << nModus;
        EXPECT_EQ(Update(ID_VIEW_LIST_FRAMING, lage).enabled, nModus == 2) << nModus;
        EXPECT_EQ(Update(ID_3D_HOLZMAKROS, lage).enabled, nModus == 1) << nModus;
    }
}

TEST(ViewCommandUi, StoreyContentOpensArchitectureAndPlatePlans)
{
    Lage lage;
    FuegeGeschossHinzu(lage.projekt, "Ground floor", 1);
    for (UINT nID : {133u, 559u, 593u})
        EXPECT_EQ(Update(nID, lage).enabled, true) << nID;
    EXPECT_EQ(Update(ID_EDIT_ARCHITECTURE, lage).checked, 0) << "the architecture sheet is not open";
}

TEST(ViewCommandUi, AnInsertEntryNeedsTheActiveSectionOfTheLayoutSheet)
{
    Lage lage;
    // The roof is there for the whole test, so each refusal comes from the sheet: first none, then
    // a layout sheet without an active section.
    lage.modell.bDach = true;
    EXPECT_EQ(Update(ID_VIEW_ROOF, lage).enabled, true) << "the view command itself";
    CRecordingCmdUI insert = Update(ID_ZV_ROOF, lage);
    EXPECT_EQ(insert.enabled, false);

    lage.pBlatt = std::make_unique<CBlattZV>();
    EXPECT_EQ(Update(ID_ZV_ROOF, lage).enabled, false) << "layout sheet without an active section";

    lage.pBlatt = std::make_unique<LayoutWithSection>();
    insert = Update(ID_ZV_ROOF, lage);
    EXPECT_EQ(insert.enabled, true);
    // The update replaces the id in the recorder by that of the view command, so code reading
    // m_nID afterwards must not expect the insert id.
    EXPECT_EQ(insert.m_nID, 33358u) << "decided as its view command";
    // Section E-E of the insert menu is the architecture sheet's section E-E.
    EXPECT_EQ(Update(36179, lage).m_nID, 20044u);
}

TEST(ViewCommandUi, The3DViewIsCheckedOnlyInItsOwnMode)
{
    Lage lage;
    lage.pBlatt = std::make_unique<CBlatt3DAnsicht>();
    EXPECT_EQ(Update(ID_VIEW_3D, lage).checked, 1);
    // The sheet stays a 3D sheet and only its mode changes: the sheet's class alone does not set
    // the check mark.
    lage.pBlatt->SetAnsicht(1);
    EXPECT_EQ(Update(ID_VIEW_3D, lage).checked, 0);
    EXPECT_EQ(Update(ID_EDIT_GROUND_NUMERIC, lage).checked, 0);
}

TEST(ViewCommandUi, StaticsIsOffWhileTheStaticsSheetIsOpen)
{
    Lage lage;
    // Without timber the command would be off anyway, and the open sheet would prove nothing.
    lage.modell.bHolz = true;
    EXPECT_EQ(Update(ID_EDIT_STATICS, lage).enabled, true);
    lage.pBlatt = std::make_unique<CStatikBlatt>();
    EXPECT_EQ(Update(ID_EDIT_STATICS, lage).enabled, false);
}

TEST(ViewCommandUi, TrussesNeedTheTestSwitch)
{
    Lage lage;
    EXPECT_EQ(Update(ID_EDIT_TRUSS, lage).enabled, false);
    lage.bBinderTest = true;
    EXPECT_EQ(Update(ID_EDIT_TRUSS, lage).enabled, true);
}

TEST(ViewCommandUi, BarCommandsAreCheckedByTheirBarsVisibility)
{
    Lage lage;
    // This is the id of the bar, not of the command that toggles it; the rules map one to the
    // other.
    lage.nSichtbar = ID_TOOLBAR_MEASURE;
    const CRecordingCmdUI measure = Update(ID_VIEW_MEASURE_BAR, lage);
    EXPECT_EQ(measure.checked, 1);
    EXPECT_FALSE(measure.enabled.has_value()) << "left to the command's own handler";
    EXPECT_EQ(Update(ID_VIEW_STATUS_BAR_TOGGLE, lage).checked, 0);
    const CRecordingCmdUI positioning = Update(ID_VIEW_POSITIONING_BAR, lage);
    EXPECT_EQ(positioning.enabled, true);
    EXPECT_EQ(positioning.checked, 0);
    // Without a sheet there is no special tool bar to toggle.
    EXPECT_EQ(Update(ID_VIEW_SPECIAL_TOOLBAR, lage).enabled, false);
}

TEST(ViewCommandUi, OtherIdsAreLeftAlone)
{
    const Lage lage;
    // Called directly because Update expects the id to be handled.
    CRecordingCmdUI ui(ID_FILE_NEW);
    EXPECT_FALSE(UpdateCommandUi(ui, lage));
    EXPECT_FALSE(ui.enabled.has_value());
    EXPECT_FALSE(IsCommandUiId(ID_VIEW_TIMBER_SHEET));
    EXPECT_TRUE(IsCommandUiId(ID_ZV_3D));
}
} // namespace

#include "app/views/Blaetter.h"
#include "app/views/CommandUiRules.h"
#include "app/views/ProjektModell.h"
#include "model/groundplan/Bauvorhaben.h"

#include "app/tests/DocumentTestSupport.h"
#include "platform/ui/tests/RecordingCmdUI.h"
#include "sprache/common/ids/FrameIds.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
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
    const CBauvorhaben* GetBauvorhaben() const override { return bDokument ? &projekt : nullptr; }
    CArbeitsBlatt* GetAktivesBlatt() const override { return pBlatt.get(); }
    const CProjektModell& GetModell() const override { return modell; }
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

class LayoutWithSection : public CBlattZV
{
public:
    bool HatAktivesTeilblatt() const override { return true; }
};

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
        {32788, false, "rafter profile needs a roof"},
        {33358, false, "roof with measures needs a roof"},
        {34113, false, "wall planes need walls"},
        {34115, false, "joist plan needs floors"},
        {33615, false, "single member needs members"},
        {572, false, "member export needs members"},
        {34423, false, "statics needs members"},
        {133, false, "architecture needs storey content"},
        {559, false, "plate plan needs storey content"},
        {593, false, "machine plate plan needs storey content"},
        {33565, false, "ground plan list needs a ground plan"},
        {561, false, "steel head plate needs a head plate"},
        {34205, false, "timber framing needs construction mode 2"},
        {33343, true, "document command"},
        {33467, true, "document command"},
        {33490, true, "document command"},
        {524, true, "project command"},
        {33347, true, "3D view"},
        {33348, true, "ground plan input"},
        {36030, true, "always"},
        {41009, true, "always"},
    };
    for (const Case& c : cases)
    {
        const CRecordingCmdUI ui = Update(c.nID, lage);
        ASSERT_TRUE(ui.enabled.has_value()) << c.nID;
        EXPECT_EQ(*ui.enabled, c.bEnabled) << c.nID << ": " << c.what;
    }
}

TEST(ViewCommandUi, WithoutADocumentTheDocumentCommandsAreOff)
{
    Lage lage;
    lage.bDokument = false;
    for (UINT nID : {33343u, 524u, 33347u, 34205u})
        EXPECT_EQ(Update(nID, lage).enabled, false) << nID;
}

TEST(ViewCommandUi, TheConstructionModeSwitchesTimberFramingAgainstTheTimberMacro)
{
    for (int nModus : {1, 2})
    {
        Lage lage;
        lage.projekt.m_Konstruktionsart = Int(nModus);
        lage.modell.nHausseiten = 4;
        lage.pBlatt = std::make_unique<CBlatt3DAnsicht>();
        EXPECT_EQ(Update(34205, lage).enabled, nModus == 2) << nModus;
        EXPECT_EQ(Update(20096, lage).enabled, nModus == 2) << nModus;
        EXPECT_EQ(Update(34008, lage).enabled, nModus == 1) << nModus;
    }
}

TEST(ViewCommandUi, StoreyContentOpensArchitectureAndPlatePlans)
{
    Lage lage;
    FuegeGeschossHinzu(lage.projekt, "Ground floor", 1);
    for (UINT nID : {133u, 559u, 593u})
        EXPECT_EQ(Update(nID, lage).enabled, true) << nID;
    EXPECT_EQ(Update(133, lage).checked, 0) << "the architecture sheet is not open";
}

TEST(ViewCommandUi, AnInsertEntryNeedsTheActiveSectionOfTheLayoutSheet)
{
    Lage lage;
    lage.modell.bDach = true;
    EXPECT_EQ(Update(33358, lage).enabled, true) << "the view command itself";
    CRecordingCmdUI insert = Update(36303, lage);
    EXPECT_EQ(insert.enabled, false);

    lage.pBlatt = std::make_unique<CBlattZV>();
    EXPECT_EQ(Update(36303, lage).enabled, false) << "layout sheet without an active section";

    lage.pBlatt = std::make_unique<LayoutWithSection>();
    insert = Update(36303, lage);
    EXPECT_EQ(insert.enabled, true);
    EXPECT_EQ(insert.m_nID, 33358u) << "decided as its view command";
    // Section E-E of the insert menu is the architecture sheet's section E-E.
    EXPECT_EQ(Update(36179, lage).m_nID, 20044u);
}

TEST(ViewCommandUi, The3DViewIsCheckedOnlyInItsOwnMode)
{
    Lage lage;
    lage.pBlatt = std::make_unique<CBlatt3DAnsicht>();
    EXPECT_EQ(Update(33347, lage).checked, 1);
    lage.pBlatt->SetAnsicht(1);
    EXPECT_EQ(Update(33347, lage).checked, 0);
    EXPECT_EQ(Update(33348, lage).checked, 0);
}

TEST(ViewCommandUi, StaticsIsOffWhileTheStaticsSheetIsOpen)
{
    Lage lage;
    lage.modell.bHolz = true;
    EXPECT_EQ(Update(34423, lage).enabled, true);
    lage.pBlatt = std::make_unique<CStatikBlatt>();
    EXPECT_EQ(Update(34423, lage).enabled, false);
}

TEST(ViewCommandUi, TrussesNeedTheTestSwitch)
{
    Lage lage;
    EXPECT_EQ(Update(36136, lage).enabled, false);
    lage.bBinderTest = true;
    EXPECT_EQ(Update(36136, lage).enabled, true);
}

TEST(ViewCommandUi, BarCommandsAreCheckedByTheirBarsVisibility)
{
    Lage lage;
    lage.nSichtbar = ID_TOOLBAR_MEASURE;
    const CRecordingCmdUI measure = Update(33940, lage);
    EXPECT_EQ(measure.checked, 1);
    EXPECT_FALSE(measure.enabled.has_value()) << "left to the command's own handler";
    EXPECT_EQ(Update(33941, lage).checked, 0);
    const CRecordingCmdUI positioning = Update(34533, lage);
    EXPECT_EQ(positioning.enabled, true);
    EXPECT_EQ(positioning.checked, 0);
    // Without a sheet there is no special tool bar to toggle.
    EXPECT_EQ(Update(33942, lage).enabled, false);
}

TEST(ViewCommandUi, OtherIdsAreLeftAlone)
{
    const Lage lage;
    CRecordingCmdUI ui(57600);
    EXPECT_FALSE(UpdateCommandUi(ui, lage));
    EXPECT_FALSE(ui.enabled.has_value());
    EXPECT_FALSE(IsCommandUiId(33060));
    EXPECT_TRUE(IsCommandUiId(36301));
}
} // namespace

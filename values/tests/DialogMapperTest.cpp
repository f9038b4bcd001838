// The dialog description: keys, pages made on demand, inputs, groups and the switching of their
// computed member, and the last-entry memory in LetzteEingabe.ini.
#include "values/target/DialogMapper5.h"

#include "platform/base/Profile.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/target/DialogKeys.h"
#include "values/tests/DialogTargetSupport.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT kTitle = 13001;

class DialogMapperTest : public ::testing::Test
{
protected:
    // Asks the target on each call, so it also follows a mapper made later, as in the loop of the
    // CheckGroup test. CreateMapper must come first.
    CDialogMapper5& Mapper() { return *m_pTarget->GetMapper(); }

    // Declared before the target, so it exists when the target is built and is destroyed after it.
    CRecordingUmgebung m_Umgebung;
    CRefPointer<CTestTarget> m_pTarget = new CTestTarget;
};
} // namespace

TEST_F(DialogMapperTest, KeysOfPagesInputsAndGroups)
{
    m_pTarget->CreateMapper(3, kTitle);
    // The page number stands in the second-highest byte of each key: page 3 gives 03 there. A
    // group adds its number times 0x100, so group 2 on page 3 ends in 0200.
    EXPECT_EQ(m_pTarget->GetPageKey(3), 0x02030003u);
    EXPECT_EQ(m_pTarget->AddEingabe(kNameId, 3), 0x08039CDDu);
    EXPECT_EQ(m_pTarget->GetItemKey(kNameId, PageKey(3)), 0x08039CDDu);
    EXPECT_EQ(m_pTarget->GetGroupKey(0, PageKey(3)), 0x08030000u);
    EXPECT_EQ(m_pTarget->GetGroupKey(2, PageKey(3)), 0x08030200u);
    // Page 9 was never described, so both looking up a group and adding one give the key for an
    // unknown page.
    EXPECT_EQ(m_pTarget->GetGroupKey(0, PageKey(9)), kUnknownPageGroupKey);
    EXPECT_EQ(Mapper().AddGroupTab(PageKey(9), 2, 1, 0), kUnknownPageGroupKey);
    EXPECT_EQ(PageOfKey(0x08039CDD), 3);

    // Tests both ends of each range: link buttons run from 44000 to 44998 and group buttons from
    // 45000 to 45998. The numbers 44999 and 45999 belong to neither.
    const struct
    {
        UINT nControl;
        bool bLink;
        bool bGroup;
    } buttons[] = {{43999, false, false}, {44000, true, false}, {44998, true, false}, {44999, false, false},
                   {45000, false, true},  {45998, false, true}, {45999, false, false}};
    for (const auto& b : buttons)
    {
        EXPECT_EQ(IsLinkButton(b.nControl), b.bLink) << b.nControl;
        EXPECT_EQ(IsGroupButton(b.nControl), b.bGroup) << b.nControl;
    }
    // The value id is the button id less 4000 for a link button and less 5000 for a group button,
    // so both buttons here lead to 40157.
    EXPECT_EQ(ValueIdOfLinkButton(44157), 40157u);
    EXPECT_EQ(ValueIdOfGroupButton(45157), 40157u);
}

TEST_F(DialogMapperTest, PagesAreMadeOnDemand)
{
    m_pTarget->CreateMapper(1, kTitle);
    EXPECT_EQ(m_pTarget->AddEingabe(kLaengeId, 5), 0u); // not described yet
    EXPECT_EQ(m_pTarget->AddPage(5, 7001, IDD_STANDARD_PAGE), PageKey(5));
    // Describing page 5 makes no pages below it; the gaps stay null until they are described
    // themselves.
    for (int page : {2, 3, 4})
        EXPECT_EQ(Mapper().GetPage(page), nullptr) << page;
    CDialogPage* pPage = Mapper().GetPage(5);
    ASSERT_NE(pPage, nullptr);
    EXPECT_TRUE(pPage->IsEnabled());
    EXPECT_TRUE(pPage->IsStandard());
    EXPECT_EQ(pPage->GetTitleId(), 7001u);
    // -1 stands for a page without inputs, since the index of the last input counts from 0.
    EXPECT_EQ(pPage->LastIndex(), -1);
    EXPECT_EQ(m_pTarget->AddPage(3, 7002, 400), PageKey(3));
    EXPECT_FALSE(Mapper().GetPage(3)->IsStandard());
    // kMaxPage is the highest page number allowed; a page outside the range is refused with key 0,
    // which is no valid page key.
    EXPECT_EQ(m_pTarget->AddPage(kMaxPage + 1, 7003, 400), 0u);
    EXPECT_EQ(m_pTarget->AddPage(-1, 7003, 400), 0u);

    EXPECT_TRUE(m_pTarget->DisablePage(5));
    EXPECT_FALSE(m_pTarget->EnablePage(5));
    EXPECT_EQ(m_pTarget->SetPageParam(5, 123), pPage);
    EXPECT_EQ(pPage->GetHelpId(), 123u);
    // Marks the page as complete and answers it; for page 4, which was never described, the answer
    // is null.
    EXPECT_EQ(m_pTarget->UpdatePage(5), pPage);
    EXPECT_TRUE(pPage->IsComplete());
    EXPECT_EQ(m_pTarget->UpdatePage(4), nullptr);
}

TEST_F(DialogMapperTest, InputsKeepTheirOrderAndTheFirstKeyWins)
{
    m_pTarget->CreateMapper(0, kTitle);
    const UINT nFirst = m_pTarget->AddEingabe(kLaengeId, 0, TRUE, 2);
    // The key is made from page and id, so adding the same id again gives the same key although
    // the page gets a second input.
    const UINT nSecond = m_pTarget->AddEingabe(kLaengeId, 0);
    EXPECT_EQ(nFirst, nSecond);
    m_pTarget->AddEingabeWert(&m_pTarget->m_Anzahl, 0);
    EXPECT_EQ(m_pTarget->AddEingabe(39999, 0), 0u); // not registered

    const CDialogPage& page = *Mapper().GetPage(0);
    // Three inputs, counting the repeated one; the unregistered id was refused and takes no place.
    ASSERT_EQ(page.LastIndex(), 2);
    EXPECT_EQ(page.GetId(0), kLaengeId);
    EXPECT_EQ(page.GetId(1), kLaengeId);
    EXPECT_EQ(page.GetId(2), kAnzahlId);
    EXPECT_EQ(page.GetValue(2), &m_pTarget->m_Anzahl);
    EXPECT_EQ(page.IndexOfId(kAnzahlId), 2);
    EXPECT_EQ(page.IndexOfId(kNameId), -1);

    const ItemTabEntry* pItem = Mapper().GetItem(nFirst);
    ASSERT_NE(pItem, nullptr);
    // The key leads to the first of the two entries with this id, the one that was given target
    // page 2. Positions count from 1, unlike the page's indexes.
    EXPECT_EQ(pItem->m_nPosition, 1);
    EXPECT_EQ(pItem->m_nTargetPageKey, PageKey(2));
    EXPECT_EQ(Mapper().GetTargetPage(kLaengeId, 0), PageKey(2));
    EXPECT_EQ(Mapper().GetWert(kAnzahlId, 0), &m_pTarget->m_Anzahl);
    EXPECT_EQ(Mapper().GetWert(kNameId, 0), nullptr);
    EXPECT_EQ(Mapper().GetItemCount(), 3);

    CFakeEingabe eingabe;
    int handle = 0;
    // The address of a local variable gives a distinct handle that is not null for the lookups;
    // there is no window behind it.
    const HWND hWnd = reinterpret_cast<HWND>(&handle);
    Mapper().BindControl(nFirst, hWnd, &eingabe);
    EXPECT_EQ(Mapper().GetEingabe(kLaengeId, 0), &eingabe);
    EXPECT_EQ(Mapper().GetItemKeyOfWindow(hWnd), nFirst);
    EXPECT_EQ(Mapper().GetItemKeyOfEingabe(&eingabe), nFirst);
    // The call names id and page, and the mapper passes it on to the control bound above.
    m_pTarget->DisableItem(kLaengeId, 0);
    EXPECT_FALSE(eingabe.m_bEnabled);
}

TEST_F(DialogMapperTest, GroupOfThreeMovesItsComputedMember)
{
    m_pTarget->CreateMapper(0, kTitle);
    m_pTarget->AddNextPage(7001);
    m_pTarget->AddEingabe(kNameId, 0); // not in the group
    // Inputs added between BeginGruppe and EndGruppe form the group; its key is known once
    // EndGruppe answers.
    m_pTarget->BeginGruppe();
    CBasisWert* values[] = {&m_pTarget->m_Laenge, &m_pTarget->m_Anzahl, &m_pTarget->m_Neigung};
    for (CBasisWert* pValue : values)
        m_pTarget->AddGruppenEingabe(pValue);
    const UINT nGroup = m_pTarget->EndGruppe(1);
    EXPECT_EQ(nGroup, GroupKey(0, 0));

    CFakeEingabe items[3];
    const UINT ids[] = {kLaengeId, kAnzahlId, kNeigungId};
    // Binds a control to each member and starts with all three as entered. Positions in a group
    // count from 1, so that 0 can mean an input in no group, as checked after the loop.
    for (int i = 0; i < 3; ++i)
    {
        const UINT nItem = m_pTarget->GetItemKey(ids[i], PageKey(0));
        EXPECT_EQ(m_pTarget->GetGroupPosition(nItem), i + 1);
        Mapper().BindControl(nItem, nullptr, &items[i]);
        values[i]->m_Status = CBasisWert::kEntered;
    }
    EXPECT_EQ(m_pTarget->GetGroupPosition(m_pTarget->GetItemKey(kNameId, PageKey(0))), 0);
    BOOL bLast = FALSE;
    EXPECT_EQ(Mapper().GetGroupPosition(kNeigungId, 0, &bLast), 3);
    EXPECT_TRUE(bLast);
    // The second member is the computed one.
    items[1].m_nMode = CEingabe::kModeComputed;
    // Mode, enabled state and status have to agree. A computed member is in kModeComputed,
    // disabled and kSet; an entered one is in kModeEntered, enabled and kEntered.
    items[1].m_bEnabled = false;
    values[1]->m_Status = CBasisWert::kSet;

    const GroupTabEntry* pGroup = Mapper().GetGroup(Mapper().GetGroupOfValue(kLaengeId, 0));
    ASSERT_NE(pGroup, nullptr);
    // The pressed member was entered, so it trades roles with the computed one: the first becomes
    // computed, the second entered, and the third is not touched.
    pGroup->Toggle(Mapper(), &items[0], values[0]);
    EXPECT_EQ(items[0].m_nMode, CEingabe::kModeComputed);
    EXPECT_FALSE(items[0].m_bEnabled);
    EXPECT_EQ(values[0]->m_Status, CBasisWert::kSet);
    EXPECT_EQ(items[1].m_nMode, CEingabe::kModeEntered);
    EXPECT_TRUE(items[1].m_bEnabled);
    EXPECT_EQ(values[1]->m_Status, CBasisWert::kEntered);
    EXPECT_EQ(items[2].m_nMode, CEingabe::kModeEntered);
    for (CBasisWert* pValue : {values[0], values[1]})
        EXPECT_TRUE(pValue->m_Changed);

    // Pressed again, the next entered member after the first, the second, is computed again.
    pGroup->Toggle(Mapper(), &items[0], values[0]);
    EXPECT_EQ(items[0].m_nMode, CEingabe::kModeEntered);
    EXPECT_TRUE(items[0].m_bEnabled);
    EXPECT_EQ(values[0]->m_Status, CBasisWert::kEntered);
    EXPECT_EQ(items[1].m_nMode, CEingabe::kModeComputed);
    EXPECT_FALSE(items[1].m_bEnabled);
    EXPECT_EQ(values[1]->m_Status, CBasisWert::kSet);
    EXPECT_EQ(items[2].m_nMode, CEingabe::kModeEntered);
    // One redraw for each Toggle, as this member changed its role both times.
    EXPECT_EQ(items[1].m_nRedraws, 2);
}

TEST_F(DialogMapperTest, LinkedInputsShareOneGroup)
{
    m_pTarget->CreateMapper(0, kTitle);
    for (UINT nId : {kLaengeId, kAnzahlId, kNeigungId, kNameId})
        m_pTarget->AddEingabe(nId, 0);
    const UINT nFirst = m_pTarget->LinkItems(kLaengeId, kAnzahlId, 0);
    EXPECT_EQ(nFirst, GroupKey(0, 0));
    // The order of the two ids does not matter: the existing group is found and no second one is
    // made.
    EXPECT_EQ(m_pTarget->LinkItems(kAnzahlId, kLaengeId, 0), nFirst);
    EXPECT_EQ(Mapper().GetGroupCount(), 1);
    // A third input cannot join the full group of two.
    EXPECT_EQ(m_pTarget->LinkItems(kLaengeId, kNeigungId, 0), nFirst);
    // LinkItems answered with the full group's key although the input did not join, so this lookup
    // is what shows that it stayed outside. 0 means no group.
    EXPECT_EQ(Mapper().GetGroupOfValue(kNeigungId, 0), 0u);
    // The next new group is numbered by the groups before it.
    EXPECT_EQ(m_pTarget->LinkItems(kNeigungId, kNameId, 0), GroupKey(0, 1));
    EXPECT_EQ(Mapper().GetGroupOfValue(kNameId, 0), GroupKey(0, 1));
    EXPECT_EQ(Mapper().GetGroup(GroupKey(0, 1))->m_nKind, 1);
}

TEST_F(DialogMapperTest, CheckGroupFreesMembersUntilTheRequiredNumberCanBeGiven)
{
    struct Case
    {
        // How many of the two members are to be given by the user.
        int nRequired;
        LONG nLaenge, nAnzahl;
        bool bComplete;
        LONG nLaengeAfter, nAnzahlAfter;
        // The value id whose owner is told, 0 for none.
        UINT nTold;
    };
    constexpr LONG U = CBasisWert::kUnset, I = CBasisWert::kEntered, C = CBasisWert::kSet;
    const Case cases[] = {
        // Both given, the length changed: the other member is freed, the length's owner told.
        {1, I, I, false, I, U, kLaengeId},
        // None may be given: both are freed and nobody is told.
        {0, I, I, false, U, U, 0},
        {1, I, C, true, I, C, 0},
        // Too few given: the computed member is freed, then the given one.
        {2, I, C, false, U, U, 0},
        {1, U, C, false, U, U, 0},
    };
    for (const Case& c : cases)
    {
        // Each case gets a new description, so no group or member of the case before is left.
        m_pTarget->CreateMapper(0, kTitle);
        for (UINT nId : {kLaengeId, kAnzahlId})
            m_pTarget->AddEingabe(nId, 0);
        const UINT nGroup = m_pTarget->AddGroupTab(PageKey(0), 2, c.nRequired, 0);
        m_pTarget->AddToGroup(nGroup, m_pTarget->GetItemKey(kLaengeId, PageKey(0)), 0);
        m_pTarget->AddToGroup(nGroup, m_pTarget->GetItemKey(kAnzahlId, PageKey(0)), 0);
        m_pTarget->m_Laenge.m_Status = c.nLaenge;
        m_pTarget->m_Anzahl.m_Status = c.nAnzahl;
        // Forgets what was recorded while the case was set up, so the list shows the calls made by
        // CheckGroup alone.
        m_pTarget->m_Updates.clear();
        // Starts as true, so the cases that expect false show that CheckGroup really resets it.
        bool bRefresh = true;
        // The answer tells whether the group was right as found, not whether it is now. In the
        // first case two are given and one is required: the count is freed and the length stays,
        // which leaves one, but the answer is still false.
        EXPECT_EQ(Mapper().GetGroup(nGroup)->CheckGroup(Mapper(), &m_pTarget->m_Laenge, bRefresh), c.bComplete)
            << c.nRequired << c.nLaenge << c.nAnzahl;
        EXPECT_EQ(m_pTarget->m_Laenge.m_Status, c.nLaengeAfter);
        EXPECT_EQ(m_pTarget->m_Anzahl.m_Status, c.nAnzahlAfter);
        EXPECT_EQ(bRefresh, c.nTold != 0);
        if (c.nTold)
            EXPECT_EQ(m_pTarget->m_Updates, (std::vector<std::pair<UINT, int>>{{c.nTold, 0}}));
        else
            EXPECT_TRUE(m_pTarget->m_Updates.empty());
    }
}

TEST_F(DialogMapperTest, ExclusionsAlwaysListEighteenPlaces)
{
    m_pTarget->CreateMapper(0, kTitle);
    for (UINT nId : {kLaengeId, kAnzahlId, kNeigungId})
        m_pTarget->AddEingabe(nId, 0);
    CDialogPage& page = *Mapper().GetPage(0);
    std::vector<UINT> ids;
    // With FALSE the list has 18 places, with 0 where nothing is excluded, and the answer is TRUE
    // even if all are empty. With TRUE it has just the excluded ids, and the answer is FALSE if
    // there are none.
    EXPECT_TRUE(page.Exclusions(kLaengeId, FALSE, ids));
    EXPECT_EQ(ids, std::vector<UINT>(18, 0));
    EXPECT_FALSE(page.Exclusions(kLaengeId, TRUE, ids));
    EXPECT_FALSE(page.HasExclusions(kLaengeId));

    // Takes indexes on the page, not ids: the input at 0, the length, excludes the one at 2, the
    // slope.
    page.SetExclusion(0, 2, TRUE);
    EXPECT_TRUE(page.Exclusions(kLaengeId, TRUE, ids));
    EXPECT_EQ(ids, std::vector<UINT>{kNeigungId});
    EXPECT_TRUE(page.Exclusions(kLaengeId, FALSE, ids));
    EXPECT_EQ(ids.size(), 18u);
    // The id stands at the index of the excluded input, so a place in the full list also tells
    // which input is meant.
    EXPECT_EQ(ids[2], kNeigungId);
    EXPECT_TRUE(page.HasExclusions(kLaengeId));
    EXPECT_FALSE(page.HasExclusions(kAnzahlId));
}

TEST_F(DialogMapperTest, CheckingAMarkerUnchecksOnlyTheMarkersItExcludes)
{
    m_pTarget->CreateMapper(0, kTitle);
    for (UINT nId : {kLaengeId, kAnzahlId, kNeigungId})
        m_pTarget->AddEingabe(nId, 0);
    CDialogPage& page = *Mapper().GetPage(0);
    // The link runs from 2 to 0 only. Checking 2 will uncheck 0, while checking 0 would leave 2
    // alone.
    page.SetExclusion(2, 0, TRUE);

    page.CheckMarker(0);
    page.CheckMarker(1);
    EXPECT_TRUE(page.IsMarkerChecked(0));
    EXPECT_TRUE(page.IsMarkerChecked(1));
    EXPECT_FALSE(page.IsMarkerChecked(2));

    // Only the excluded input loses its check; the link is one-way.
    page.CheckMarker(2);
    EXPECT_FALSE(page.IsMarkerChecked(0));
    EXPECT_TRUE(page.IsMarkerChecked(1));
    EXPECT_TRUE(page.IsMarkerChecked(2));

    // The page has the indexes 0 to 2, so these are the nearest ones outside at either end. They
    // are ignored when set and read as unchecked.
    for (int nOutside : {-1, 3})
    {
        page.CheckMarker(nOutside);
        EXPECT_FALSE(page.IsMarkerChecked(nOutside));
    }
    // Preparing the page again drops the checks that are left.
    page.Prepare(0, IDD_STANDARD_PAGE, TRUE);
    EXPECT_FALSE(page.IsMarkerChecked(1));
}

TEST_F(DialogMapperTest, LastEntriesAreSavedWithoutAndLoadedWithTheRememberFlag)
{
    CScratchSettings settings;
    // The first number is the key under which the entry is stored in the ini file, the second the
    // remember flag: 1 for the count, 0 for the name.
    m_Umgebung.m_Defaults[kAnzahlId] = {7, 1, 0};
    m_Umgebung.m_Defaults[kNameId] = {8, 0, 0};
    m_pTarget->CreateMapper(0, kTitle);
    m_pTarget->AddNextPage(7001);
    m_pTarget->AddEingabe(kAnzahlId, 0);
    m_pTarget->AddEingabe(kNameId, 0);
    m_pTarget->AddEingabe(kLaengeId, 0); // no defaults: nothing named

    m_pTarget->m_Anzahl = Int(12);
    m_pTarget->m_Anzahl.m_Status = CBasisWert::kEntered;
    m_pTarget->m_Anzahl.m_Changed = true;
    m_pTarget->m_Name = CString("Pfette");
    // A value that was taken over is saved like one that was entered, provided it is marked as
    // changed.
    m_pTarget->m_Name.m_Status = CBasisWert::kTakenOver;
    m_pTarget->m_Name.m_Changed = true;
    m_pTarget->m_Laenge = Double(2.5);
    m_pTarget->m_Laenge.m_Status = CBasisWert::kEntered;
    m_pTarget->m_Laenge.m_Changed = true;
    // The item supplies the place in the file and the mapper finds the value that belongs to it by
    // its key.
    for (int i = 0; i < Mapper().GetItemCount(); ++i)
        Mapper().GetItemAt(i)->SaveLastEntry(Mapper().GetWert(Mapper().GetItemAt(i)->m_nItemKey));

    const CString file = settings.GetDataFolder() + kLastEntryFile;
    char text[100] = {};
    // The section is the title id of the page, 7001, and the key the number from the defaults, 7.
    GetPrivateProfileString("7001", "7", "", text, sizeof text, file);
    EXPECT_STREQ(text, "12");                                          // the profile reader drops the blank
    GetPrivateProfileString("7001", "8", "", text, sizeof text, file); // remember 0: written all the same
    EXPECT_STREQ(text, "Pfette");

    // A new object with the same description: only the remembered entry comes back, entered.
    CRefPointer<CTestTarget> pAgain = new CTestTarget;
    pAgain->CreateMapper(0, kTitle);
    pAgain->AddNextPage(7001);
    // Adding the input is what loads the remembered entry; no separate call is needed.
    pAgain->AddEingabe(kAnzahlId, 0);
    pAgain->AddEingabe(kNameId, 0);
    EXPECT_EQ(pAgain->m_Anzahl.m_Value, 12);
    EXPECT_EQ(pAgain->m_Anzahl.m_Status, CBasisWert::kEntered);
    // The name is in the file as well, but its remember flag is 0, so it is not loaded.
    EXPECT_TRUE(pAgain->m_Name.IsUnset());

    // An unchanged or program-set value is not written.
    WritePrivateProfileString("7001", "7", " 3", file);
    // Each condition is tested on its own: first entered but unchanged, then changed but set by
    // the program. The value is still 12 and the file was given 3, so a wrong write would show.
    pAgain->m_Anzahl.m_Changed = false;
    // The value is passed in, so the first target's item can be used with the second target's
    // value; the item only decides section and key.
    Mapper().GetItemAt(0)->SaveLastEntry(&pAgain->m_Anzahl);
    pAgain->m_Anzahl.m_Changed = true;
    pAgain->m_Anzahl.m_Status = CBasisWert::kSet;
    Mapper().GetItemAt(0)->SaveLastEntry(&pAgain->m_Anzahl);
    GetPrivateProfileString("7001", "7", "", text, sizeof text, file);
    EXPECT_STREQ(text, "3");
}

// The dialog target: its value map, its description's life, taking over another target's values,
// the answers of its edit callback, its closing hooks and its archive form.
#include "values/target/DialogTarget.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper.h"
#include "values/target/DialogMapper5.h"
#include "values/tests/DialogTargetSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace dialog_target_test
{
namespace
{
constexpr UINT kTitle = 13001;

// Answers the changes of the length through OnUpdateDataItemEx and of everything else through
// OnUpdateDataItem, with the answers the test sets.
class CAnsweringTarget : public CTestTarget
{
public:
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override
    {
        // Packs both contexts into one number, 4 and 2 into 42. This comes before the id check, so
        // calls that are passed on are recorded too.
        m_nContexts = nContext1 * 10 + nContext2;
        // Returning false leaves the answer to OnUpdateDataItem, and nResult is not touched.
        if (nValueId != kLaengeId)
            return false;
        nResult = m_nExAnswer;
        return true;
    }
    int OnUpdateDataItem(UINT, int) override { return m_nAnswer; }
    int OnGroupSwitch(UINT nGroupKey, int, int, const SNotifyRecord* pRecord) override
    {
        m_nSwitched = nGroupKey;
        // Handing back the code from the record lets the test see that the caller filled the
        // record in.
        return pRecord->nCode;
    }

    int m_nExAnswer = 0;
    int m_nAnswer = 0;
    int m_nContexts = 0;
    UINT m_nSwitched = 0;
};

// A generated dialog that is never shown: its contexts for the callback.
class CContextDialog : public CGenericDialogLink
{
public:
    int GetGenDlgState() const override { return 0; }
    int GetGenDlgContext1() const override { return 4; }
    int GetGenDlgContext2() const override { return 2; }
    int GetCurrentPage() const override { return m_nPage; }
    void SetCurrentPage(int nPage) override { m_nPage = nPage; }
    void ReRead() override { ++m_nReReads; }
    void SetCaption(const CString& caption) override { m_Caption = caption; }
    void SetButtons(const ExtraButtons& buttons, CWnd*) override { m_Buttons = buttons; }

    int m_nPage = 0;
    int m_nReReads = 0;
    CString m_Caption;
    ExtraButtons m_Buttons;
};

// The environment of the showing tests: the dialog it makes is the context dialog, modal ones
// "run" by closing through the callbacks the test chooses.
class CShowingUmgebung : public CRecordingUmgebung
{
public:
    // Keeps the arguments for the test to compare and hands out a member, so the dialog belongs to
    // the environment and must not be deleted by the target. m_bOpen is not changed here; a test
    // sets it when the dialog is to count as open.
    CGenericDialogLink* CreateGenericDialog(CDialogMapper5& mapper, BOOL, UINT nCBID, void* uData,
                                            CEditCallback* pCallback) override
    {
        m_pMapper = &mapper;
        m_pCallback = pCallback;
        m_nCBID = nCBID;
        m_uData = uData;
        return &m_Dialog;
    }
    // Returns at once even for a modal dialog, so ShowDialog comes back without any closing
    // callback having run.
    void RunGenericDialog(CGenericDialogLink*, BOOL bModal) override { m_bRunModal = bModal; }
    CGenericDialogLink* GetGenericDialog() const override
    {
        // The cast is needed because the method is const while its callers get a dialog they may
        // change.
        return m_bOpen ? const_cast<CContextDialog*>(&m_Dialog) : nullptr;
    }
    void SignalAktivesBlatt(int nCode) override { m_Signals.push_back(nCode); }

    CContextDialog m_Dialog;
    bool m_bOpen = false;
    CDialogMapper5* m_pMapper = nullptr;
    CEditCallback* m_pCallback = nullptr;
    UINT m_nCBID = 0;
    void* m_uData = nullptr;
    BOOL m_bRunModal = FALSE;
    std::vector<int> m_Signals;
};

using Bytes = std::string;

// Serializes into memory. The archive is closed inside the inner block, before the bytes are
// fetched, because it buffers its output and the file would otherwise lack the last part.
Bytes Store(CDialogTarget& target)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        target.Serialize(ar);
        ar.Close();
    }
    return file.GetData();
}

// The archive exception's cause, -1 when the load succeeded.
int LoadCause(CDialogTarget& target, const Bytes& bytes)
{
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try
    {
        target.Serialize(ar);
    }
    catch (CArchiveException* e)
    {
        // The cause is copied first, since Delete frees the exception object.
        const int nCause = e->m_cause;
        e->Delete();
        return nCause;
    }
    return -1;
}
} // namespace

TEST(DialogTargetTest, ValueMapIsRebuiltWithEveryDescription)
{
    // Declared before the targets, so it is destroyed after them and is still installed while they
    // are taken down.
    CRecordingUmgebung umgebung;
    CRefPointer<CTestTarget> pFresh = new CTestTarget;
    EXPECT_EQ(pFresh->GetValueMap(), nullptr);
    // Without a description the requests answer 0 instead of failing; the same goes for the page
    // and group keys below.
    EXPECT_EQ(pFresh->AddEingabe(kLaengeId, 0), 0u); // no description yet
    EXPECT_EQ(pFresh->GetPageKey(0), 0u);
    EXPECT_EQ(pFresh->GetGroupKey(0, PageKey(0)), 0u);

    // CreateMapper also builds the value map, through the target's CreateValueMap.
    pFresh->CreateMapper(0, kTitle);
    ASSERT_NE(pFresh->GetValueMap(), nullptr);
    EXPECT_EQ(pFresh->GetValueMap()->GetCount(), 4);
    EXPECT_EQ(pFresh->GetValueMap()->GetId(&pFresh->m_Name), kNameId);
    EXPECT_EQ(pFresh->GetValueMap()->FindValue(&pFresh->m_Neigung), 2);
    EXPECT_EQ(pFresh->GetValueMap()->GetOwner(), pFresh);
    EXPECT_TRUE(pFresh->IsNewObject()); // a fresh target had no map to discard

    // The second call discards the first map and registers anew, so the count stays at 4 and does
    // not grow to 8. Discarding a map is also what ends the target's state as a new object. The
    // last page follows the first argument, here 2.
    pFresh->CreateMapper(2, kTitle);
    EXPECT_EQ(pFresh->GetValueMap()->GetCount(), 4);
    EXPECT_FALSE(pFresh->IsNewObject());
    EXPECT_EQ(pFresh->GetMapper()->GetLastPage(), 2);
}

TEST(DialogTargetTest, NextPagesCountFromZero)
{
    CRecordingUmgebung umgebung;
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    pTarget->CreateMapper(0, kTitle);
    EXPECT_EQ(pTarget->AddNextPage(7001), PageKey(0));
    EXPECT_EQ(pTarget->AddNextPage(7002), PageKey(1));
    EXPECT_EQ(pTarget->GetMapper()->GetPage(1)->GetTitleId(), 7002u);
    // The current page is the one added last, so after two pages it is page 1.
    EXPECT_EQ(pTarget->UpdateCurrentPage(), pTarget->GetMapper()->GetPage(1));
    // The default screen width of 1280 gives no warning.
    EXPECT_TRUE(umgebung.m_Boxes.empty());
}

TEST(DialogTargetTest, NarrowScreenWarnsOncePerPage)
{
    CRecordingUmgebung umgebung;
    // A width of 799 is narrow enough to warn.
    umgebung.m_nScreenWidth = 799;
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    pTarget->CreateMapper(0, kTitle);
    pTarget->AddNextPage(7001);
    // Page 3 is added right after page 0. Page numbers may leave gaps, and both ways of adding a
    // page give the warning, which makes two boxes.
    pTarget->AddPage(3, 7002, IDD_STANDARD_PAGE);
    ASSERT_EQ(umgebung.m_Boxes.size(), 2u);
    EXPECT_STREQ(umgebung.m_Boxes[0],
                 "Warnung!!|Die Bildschirmauflösung ist kleiner als die vorbereiteten Dialoge");
    EXPECT_NE(pTarget->GetMapper()->GetPage(3), nullptr); // the pages are made all the same
}

TEST(DialogTargetTest, EndDataClearsTheChangedFlags)
{
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    pTarget->CreateMapper(0, kTitle);
    // The flags are set by hand, as an edit would leave them, on two different values to show that
    // EndData goes through the map and not just its first entry.
    pTarget->m_Laenge.m_Changed = true;
    pTarget->m_Name.m_Changed = true;
    EXPECT_EQ(pTarget->EndData(0, nullptr), 0);
    EXPECT_FALSE(pTarget->m_Laenge.m_Changed);
    EXPECT_FALSE(pTarget->m_Name.m_Changed);
    pTarget->m_Anzahl.m_Changed = true;
    int data = 0;
    // The callback id and data make no difference: the flags are cleared and the answer is 0 as in
    // the call with 0 and null.
    EXPECT_EQ(pTarget->EndData(3, &data), 0);
    EXPECT_FALSE(pTarget->m_Anzahl.m_Changed);
}

TEST(DialogTargetTest, CallbackAnswers)
{
    CShowingUmgebung umgebung;
    // The contexts passed to the callbacks come from the open dialog.
    umgebung.m_bOpen = true;
    CRefPointer<CAnsweringTarget> pTarget = new CAnsweringTarget;
    const struct
    {
        UINT nId;
        int nExAnswer;
        int nAnswer;
        int nExpected;
    } cases[] = {{kLaengeId, 0, -1, 1}, {kLaengeId, -1, 5, 0}, {kAnzahlId, -1, 0, 1}, {kAnzahlId, 0, -1, 0}};
    for (const auto& c : cases)
    {
        pTarget->m_nExAnswer = c.nExAnswer;
        pTarget->m_nAnswer = c.nAnswer;
        EXPECT_EQ(pTarget->OnChange(c.nId), c.nExpected) << c.nId << " " << c.nExAnswer << " " << c.nAnswer;
        EXPECT_EQ(pTarget->OnSelChange(c.nId), c.nExpected) << c.nId;
    }
    // Context 4 times 10 plus context 2, as packed by CAnsweringTarget.
    EXPECT_EQ(pTarget->m_nContexts, 42);
    EXPECT_EQ(pTarget->OnInvalidInput(kLaengeId), 0);
    // The result is the code that OnGroupSwitch read from the record, so this shows both that the
    // hook was called and that its return value is passed on. The group key arrives unchanged, as
    // the next check shows.
    EXPECT_EQ(pTarget->OnNotify(CDialogTarget::kNotifyGroupSwitch, 0x08030000, 0),
              CDialogTarget::kNotifyGroupSwitch);
    EXPECT_EQ(pTarget->m_nSwitched, 0x08030000u);
    EXPECT_EQ(pTarget->OnNotify(CDialogTarget::kNotifyGroupMemberSelect, 1, 2), 1);
    // A code the target does not know is answered with 0.
    EXPECT_EQ(pTarget->OnNotify(4711, 1, 2), 0);
    EXPECT_TRUE(pTarget->IsNewObject());
    // The answer is 0 here as well; the effect shows in the new-object state, which is gone
    // afterwards.
    EXPECT_EQ(pTarget->OnNotify(CDialogTarget::kNotifyNotNew, 0, 0), 0);
    EXPECT_FALSE(pTarget->IsNewObject());
}

TEST(DialogTargetTest, ShowingGivesEveryValueOwnerTheLink)
{
    CShowingUmgebung umgebung;
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    CRefPointer<CTestTarget> pRelated = new CTestTarget;
    pTarget->CreateMapper(0, kTitle);
    // Taken over before showing, so that the related target is among the value owners when
    // ShowDialog hands out the link.
    pTarget->UebernahmeVon(pRelated);
    int data = 0;
    pTarget->ShowDialog(TRUE, 17, &data);
    EXPECT_EQ(umgebung.m_pMapper, pTarget->GetMapper());
    // The smart pointer is first turned into a plain pointer and then into its callback base,
    // because the two addresses need not be equal when a class has several bases.
    EXPECT_EQ(umgebung.m_pCallback, static_cast<CEditCallback*>(static_cast<CTestTarget*>(pTarget)));
    EXPECT_EQ(umgebung.m_nCBID, 17u);
    EXPECT_EQ(umgebung.m_uData, &data);
    EXPECT_TRUE(umgebung.m_bRunModal);
    EXPECT_EQ(pTarget->GetDialog(), &umgebung.m_Dialog);
    // Both targets hold the same link object, not two links to one dialog.
    EXPECT_EQ(pRelated->GetMapperLink(), pTarget->GetMapperLink());
    EXPECT_EQ(pTarget->GetMapperLink()->GetDialog(), &umgebung.m_Dialog);

    pTarget->PrepareDialog("Sparren");
    EXPECT_STREQ(umgebung.m_Dialog.m_Caption, "Sparren");
    // Called on the related target, yet the buttons reach the dialog through the shared link. The
    // arguments are pairs of id and text for the four slots; a pair with id 0 leaves its slot
    // empty, so the fourth button stays at index 3 and does not move up.
    pRelated->SetButtons(34001, "Kopieren", 0, "", 0, "", 34004, "Vorschau", nullptr);
    EXPECT_EQ(umgebung.m_Dialog.m_Buttons[0].nId, 34001u);
    EXPECT_STREQ(umgebung.m_Dialog.m_Buttons[3].text, "Vorschau");
    EXPECT_EQ(umgebung.m_Dialog.m_Buttons[1].nId, 0u);

    // From here on GetGenericDialog returns the dialog. Refresh then makes it read its values
    // again once and sends one signal to the active sheet.
    umgebung.m_bOpen = true;
    pTarget->Refresh();
    EXPECT_EQ(umgebung.m_Dialog.m_nReReads, 1);
    EXPECT_EQ(umgebung.m_Signals, std::vector<int>{CDialogTarget::kSignalRefresh});
}

TEST(DialogTargetTest, PrepareDialogWithoutDialogIsReported)
{
    CRecordingUmgebung umgebung;
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    pTarget->CreateMapper(0, kTitle);
    // The description exists but ShowDialog has not run, so there is no dialog to take the
    // caption, and the call ends in a fault report.
    pTarget->PrepareDialog("Sparren");
    EXPECT_EQ(umgebung.m_Boxes,
              std::vector<CString>{"Fehler in CHolzZusatzDialog::PrepareDialog(LPCTSTR cStr)"});
}

TEST(DialogTargetTest, InvalidValueNamesTextAndField)
{
    // The expected sentence is the English one, so this library has to be loaded before the text
    // is fetched.
    ScopedLanguageLibrary english("SpracheE.DLL");
    ASSERT_TRUE(english.IsLoaded());
    CRecordingUmgebung umgebung;
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    pTarget->ShowInvalidValue("Breite", "-3", 0, 0);
    EXPECT_EQ(umgebung.m_Boxes,
              std::vector<CString>{"The entered value : \"-3\" is not permitted for \"Breite\"."});
}

TEST(DialogTargetTest, TakenOverValuesShowInOneDescription)
{
    CRecordingUmgebung umgebung;
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    CRefPointer<CTestTarget> pRelated = new CTestTarget;
    pTarget->CreateMapper(0, kTitle);
    EXPECT_EQ(pTarget->UebernahmeVon(pRelated), 1);
    EXPECT_EQ(pRelated->GetValueMap(), nullptr);
    // Four own values and four taken over. The own ones keep indexes 0 to 3, so the related length
    // stands at 4. The related target has no map of its own but answers GetMapper with the
    // lender's description.
    EXPECT_EQ(pTarget->GetValueMap()->GetCount(), 8);
    EXPECT_EQ(pTarget->GetValueMap()->GetValue(4), &pRelated->m_Laenge);
    EXPECT_EQ(pRelated->GetMapper(), pTarget->GetMapper());
    // The values keep their own owner.
    EXPECT_EQ(static_cast<CDialogTarget*>(pRelated->m_Laenge.m_Owner), pRelated);

    // The borrower never deletes the description.
    CDialogMapper5* pShared = pTarget->GetMapper();
    pRelated->DetachMapper(TRUE);
    EXPECT_EQ(pTarget->GetMapper(), pShared);
    // Releasing the borrower altogether must leave the lender's description alone just as the
    // detach above does.
    pRelated = nullptr;
    EXPECT_EQ(pTarget->GetMapper(), pShared);
}

TEST(DialogTargetTest, ATargetOfANegativeClassNumberTakesOverNoValuesAndHandsOverNone)
{
    // A local class that differs from CTestTarget in its class number alone, so the refusals below
    // can have no other cause.
    struct CAusgeschlossen : CTestTarget
    {
        int GetKlassenNummer() const override { return -1; }
    };
    CRecordingUmgebung umgebung;
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    CRefPointer<CTestTarget> pAusgeschlossen = new CAusgeschlossen;
    pTarget->CreateMapper(0, kTitle);
    pAusgeschlossen->CreateMapper(0, kTitle);
    // Refused in both directions: the negative number counts whether the target is the giver or
    // the taker. The equal counts below show that neither map gained values.
    EXPECT_EQ(pTarget->UebernahmeVon(pAusgeschlossen), 0);
    EXPECT_EQ(pAusgeschlossen->UebernahmeVon(pTarget), 0);
    EXPECT_NE(pAusgeschlossen->GetMapper(), pTarget->GetMapper()) << "each keeps its own description";
    EXPECT_EQ(pTarget->GetValueMap()->GetCount(), pAusgeschlossen->GetValueMap()->GetCount());
    pAusgeschlossen->DetachMapper(TRUE);
}

// A target that borrowed a description must not keep it once the lender deleted it.
TEST(DialogTargetTest, BorrowedDescriptionIsForgottenWhenItGoes)
{
    CRecordingUmgebung umgebung;
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    CRefPointer<CTestTarget> pRelated = new CTestTarget;
    pTarget->CreateMapper(0, kTitle);
    // Gives the description a page, so that the group key of page 0 asked for after the detach is
    // 0 because the description is gone and not for want of a page.
    pTarget->AddNextPage(7001);
    pTarget->UebernahmeVon(pRelated);
    pTarget->DetachMapper(TRUE); // the lender's dialog closed
    EXPECT_EQ(pTarget->GetMapper(), nullptr);
    EXPECT_EQ(pRelated->GetMapper(), nullptr);
    EXPECT_EQ(pRelated->AddEingabe(kLaengeId, 0), 0u);
    EXPECT_EQ(pRelated->GetGroupKey(0, PageKey(0)), 0u);
    // Showing without a description makes no dialog, so GetDialog stays null.
    pRelated->ShowDialog(FALSE, 0, nullptr);
    EXPECT_EQ(pRelated->GetDialog(), nullptr);

    // The lender's next description is its own again.
    pTarget->CreateMapper(0, kTitle);
    pTarget->UebernahmeVon(pRelated);
    // This time the lender itself is destroyed instead of detached; the borrower must forget the
    // description in this case too, or it would keep a pointer to freed memory.
    pTarget = nullptr;
    EXPECT_EQ(pRelated->GetMapper(), nullptr);
}

TEST(DialogTargetTest, CancelRollsBackWhileTheObjectIsStillNew)
{
    CRecordingUmgebung umgebung;
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    pTarget->CreateMapper(0, kTitle);
    // The order inside matters: DOnRollBack runs while the object still counts as new, so that the
    // hook can tell a new object from an existing one. The new state is cleared after that, and
    // the map and the link are gone on return.
    EXPECT_TRUE(pTarget->RollBackAndClose(9, nullptr));
    ASSERT_EQ(pTarget->m_RollBacks.size(), 1u);
    EXPECT_EQ(pTarget->m_RollBacks[0].nCBID, 9u);
    EXPECT_TRUE(pTarget->m_RollBacks[0].bNewObject);
    EXPECT_FALSE(pTarget->IsNewObject());
    EXPECT_EQ(pTarget->GetValueMap(), nullptr);
    EXPECT_EQ(pTarget->GetMapperLink(), nullptr);
    // A detach after the closing finds nothing left to delete and must leave the target without a
    // description.
    pTarget->DetachMapper(TRUE);
    EXPECT_EQ(pTarget->GetMapper(), nullptr);
}

TEST(DialogTargetTest, ArchiveForm)
{
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    // Two 16-bit words with the low byte first, so the version 1 is stored as 1, 0. The bytes are
    // listed one by one because a string literal would end at its first zero.
    const Bytes golden{'\0', '\0', '\1', '\0'}; // keep word 0, version 1
    EXPECT_EQ(Store(*pTarget), golden);
    // Storing ends the new state, and loading does so too, as checked below.
    EXPECT_FALSE(pTarget->IsNewObject());

    CRefPointer<CTestTarget> pLoaded = new CTestTarget;
    EXPECT_EQ(LoadCause(*pLoaded, golden), -1);
    EXPECT_FALSE(pLoaded->IsNewObject());
    // Tries the lengths 0 to 3, so the input breaks off before and within both words; each cut has
    // to be reported as the end of the file and not taken for a default.
    for (std::size_t n = 0; n < golden.size(); ++n)
    {
        CRefPointer<CTestTarget> pCut = new CTestTarget;
        EXPECT_EQ(LoadCause(*pCut, golden.substr(0, n)), CArchiveException::endOfFile) << n;
    }
    CRefPointer<CTestTarget> pNewer = new CTestTarget;
    // Complete in length but with version 2, one above the version written here, so it is refused
    // for its schema and not for missing bytes.
    EXPECT_EQ(LoadCause(*pNewer, Bytes{'\0', '\0', '\2', '\0'}), CArchiveException::badSchema);
}
} // namespace dialog_target_test

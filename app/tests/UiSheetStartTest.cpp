// The first update of a sheet in the running program: the main frame takes it as its open sheet and
// shows the sheet's special tool bar when the profile remembers it shown; a second sheet of a class
// whose sheet stays open is refused with a message and closes again.
#include "app/shell/BlattFrame.h"
#include "app/shell/TamrolDoc.h"
#include "app/tests/FrameTestSupport.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/DocTemplate.h"
#include "sheets/ArbeitsBlatt.h"

#include <gtest/gtest.h>

#include <memory>

namespace ui_sheet_start_test
{
// A sheet of the member-editing kind's special tool bar (385, the timber bar).
class SonderBlatt : public CArbeitsBlatt
{
    DECLARE_DYNCREATE(SonderBlatt)
public:
    int GetSpecialToolbarId() const override { return 385; }
};
IMPLEMENT_DYNCREATE(SonderBlatt, CArbeitsBlatt)

// A sheet's child frame that refuses to close while the test asks it to.
class ZaeherRahmen : public CBlattFrame
{
    DECLARE_DYNCREATE(ZaeherRahmen)
public:
    static inline bool s_bZaeh = false;

protected:
    void OnClose()
    {
        if (!s_bZaeh)
            CBlattFrame::OnClose();
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(ZaeherRahmen, CBlattFrame)
BEGIN_MESSAGE_MAP(ZaeherRahmen, CBlattFrame)
ON_WM_CLOSE()
END_MESSAGE_MAP()

class UiSheetStart : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!s_pApp->GetSheetTemplate(10))
        {
            ASSERT_TRUE(s_pApp->RegisterSheetTemplates());
        }
        ASSERT_NE(OpenFrame(), nullptr);
        m_pDoc = s_pApp->GetSheetTemplate(10)->OpenDocumentFile(nullptr);
        ASSERT_NE(m_pDoc, nullptr);
    }
    void TearDown() override
    {
        ZaeherRahmen::s_bZaeh = false;
        if (m_pDoc)
            m_pDoc->SetModifiedFlag(FALSE);
        FrameTest::TearDown();
    }
    // A new sheet of the test class in a frame of its own, after its first update.
    CArbeitsBlatt* OeffneSonderBlatt()
    {
        CFrameWnd* pRahmen = m_Vorlage.CreateNewFrame(m_pDoc, nullptr);
        if (!pRahmen)
            return nullptr;
        m_Vorlage.InitialUpdateFrame(pRahmen, m_pDoc, TRUE);
        return dynamic_cast<CArbeitsBlatt*>(pRahmen->GetActiveView());
    }
    int AnsichtenAnzahl() const
    {
        int n = 0;
        for (POSITION pos = m_pDoc->GetFirstViewPosition(); pos; m_pDoc->GetNextView(pos))
            ++n;
        return n;
    }

    CDocument* m_pDoc = nullptr;
    CMultiDocTemplate m_Vorlage{10, RUNTIME_CLASS(CTamrolDoc), RUNTIME_CLASS(ZaeherRahmen),
                                RUNTIME_CLASS(SonderBlatt)};
};

TEST_F(UiSheetStart, TheSpecialToolBarIsShownOnlyWhenTheProfileRemembersItShown)
{
    struct Fall
    {
        const char* gemerkt;
        bool bGezeigt;
    };
    const Fall faelle[] = {{"1", true}, {"0", false}, {"", false}, {"2", false}, {"01", true}};
    CTamrolToolBar& leiste = m_pFrame->GetToolBar(2);
    for (const Fall& fall : faelle)
    {
        m_pFrame->ShowControlBar(&leiste, FALSE, FALSE);
        m_pProfile->m_Settings.Put("Settings", "SpecialToolbar385", fall.gemerkt);
        CArbeitsBlatt* pBlatt = OeffneSonderBlatt();
        ASSERT_NE(pBlatt, nullptr);
        EXPECT_EQ(m_pFrame->GetAktivesBlatt(), pBlatt) << "the new sheet is the open one";
        EXPECT_EQ(leiste.IsWindowVisible() != FALSE, fall.bGezeigt) << "remembered \"" << fall.gemerkt << '"';
    }
}

TEST_F(UiSheetStart, ASecondSheetOfAClassThatStaysOpenIsRefusedWithAMessageAndCloses)
{
    CArbeitsBlatt* pErstes = OeffneSonderBlatt();
    ASSERT_NE(pErstes, nullptr);
    const int nAnsichten = AnsichtenAnzahl();
    ZaeherRahmen::s_bZaeh = true;
    RecordedMessageBoxes meldungen;

    CArbeitsBlatt* pZweites = OeffneSonderBlatt();
    ASSERT_NE(pZweites, nullptr);
    EXPECT_EQ(m_pFrame->GetAktivesBlatt(), pErstes) << "the sheet that stayed open is still the open one";
    ASSERT_EQ(meldungen.Texts().size(), 1u);
    EXPECT_EQ(meldungen.Texts()[0], "A view / work sheet of the class:SonderBlatt is registered already");

    ZaeherRahmen::s_bZaeh = false;
    AfxPumpMessages();
    EXPECT_EQ(AnsichtenAnzahl(), nAnsichten) << "the refused sheet has closed";
    EXPECT_EQ(m_pFrame->GetAktivesBlatt(), pErstes) << "its closing leaves the open sheet registered";
    EXPECT_EQ(meldungen.Texts().size(), 1u) << "the user is told once";
}
} // namespace ui_sheet_start_test

// A main frame of the program over the English library, with the settings of a scratch profile,
// and the stand-ins of a work sheet and a project that the frame and its bars meet.
#pragma once

#include "app/frame/BarStorey.h"
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolApp.h"
#include "app/tests/TamrolAppTest.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/SettingsTestSupport.h"
#include "sheets/FrameSheet.h"

#include "core/ProgramExceptions.h"
#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/ShellIds.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Lets tests drive the main frame and its bars with storeys and sheets they control, on scratch
// settings. FakeStoreys owns its storeys and hands out plain pointers to them; FakeSheet answers
// from its public fields and writes what it is told into others, which a test then reads.
// FrameTest makes the profile before a frame opens and drops it only after the frame has closed.
// FrameProjectTest adds one registered sheet with a project before the test body runs.
struct FakeStorey : CBarStorey
{
    FakeStorey(const char* name, bool bRoofGround = false, int nPlans = 1)
        : m_strName(name), m_bDachgrund(bRoofGround), m_nPlans(nPlans)
    {
    }
    CString GetName() const override { return m_strName; }
    bool IsDachgrund() const override { return m_bDachgrund; }
    int GetHausGrundAnzahl() const override { return m_nPlans; }
    int GetEditFlag() const override { return m_nEdit; }
    void SetEditFlag(int nEdit) override { m_nEdit = nEdit; }
    int GetShowFlag() const override { return m_nShow; }
    void SetShowFlag(int nShow) override { m_nShow = nShow; }
    bool HatWandTraeger() const override { return m_bWall; }
    bool HatBalkenlagenTraeger() const override { return m_bJoists; }

    CString m_strName;
    bool m_bDachgrund;
    int m_nPlans;
    int m_nEdit = 0;
    int m_nShow = 0;
    bool m_bWall = false;
    bool m_bJoists = false;
};

// The storeys of every project, as the ground-plan subsystem will answer them.
struct FakeStoreys : CGeschossServices
{
    // The project is ignored, so every project sees the same storeys, in the order they were
    // added. The storeys stay owned by m_Storeys; callers must not delete them.
    std::vector<CBarStorey*> GetGeschosse(CBauvorhaben*, bool) override
    {
        std::vector<CBarStorey*> storeys;
        for (auto& pStorey : m_Storeys)
            storeys.push_back(pStorey.get());
        return storeys;
    }
    CBarStorey* FindeGeschoss(CBauvorhaben*, const CString& name) override
    {
        for (auto& pStorey : m_Storeys)
            if (pStorey->GetName() == name)
                return pStorey.get();
        return nullptr;
    }
    CBarStorey* GetDachgrundGeschoss(CBauvorhaben*) override
    {
        for (auto& pStorey : m_Storeys)
            if (pStorey->IsDachgrund())
                return pStorey.get();
        return nullptr;
    }
    // Storeys made here start with 0 ground plans, where Add gives them 1 unless told otherwise.
    // Just the exact name "Roof Ground" makes a roof ground. A name already present is not
    // refused: a second storey is added, and FindeGeschoss goes on returning the first.
    CBarStorey* NeuesGeschoss(CBauvorhaben*, const CString& name) override
    {
        m_Storeys.push_back(std::make_unique<FakeStorey>(name, name == "Roof Ground", 0));
        return m_Storeys.back().get();
    }
    FakeStorey& Add(const char* name, bool bRoofGround = false, int nPlans = 1)
    {
        m_Storeys.push_back(std::make_unique<FakeStorey>(name, bRoofGround, nPlans));
        return *m_Storeys.back();
    }
    CBarStorey* Find(const char* name) { return FindeGeschoss(nullptr, name); }

    // Held by pointer so that growing the vector moves no storey: references from Add and pointers
    // handed to callers stay valid after further additions.
    std::vector<std::unique_ptr<FakeStorey>> m_Storeys;
};

// A sheet without a window: it records what the frame and the bars tell it.
struct FakeSheet : CFrameSheet
{
    FakeSheet(const char* className, int nSpecialToolbar = 0)
        : m_strClass(className), m_nSpecialToolbar(nSpecialToolbar)
    {
    }
    CView* GetSheetView() override { return nullptr; }
    CString GetSheetClassName() const override { return m_strClass; }
    int CanLeave() override { return m_nCanLeave; }
    bool PrepareLeave() override { return true; }
    int GetSpecialToolbarId() const override { return m_nSpecialToolbar; }
    void UpdateScrollBars(bool) override {}
    void OnSignal(int nCode) override { m_Signals.push_back(nCode); }
    int OnGenDlgClosed(int) override { return 1; }
    int OnFrameClosing(int) override
    {
        ++m_nFrameClosing;
        return 0;
    }
    CBauvorhaben* GetBauvorhaben() override { return m_pProject; }
    void SetAktuellesGeschoss(const CString& name, int) override
    {
        m_CurrentStoreys.push_back(std::string(name));
    }
    void SetGeschossSichtbar(const CString& name, bool bVisible) override
    {
        // One entry holds name and state: showing EG records "EG+", hiding it "EG-", so a test can
        // compare the order of calls as plain texts.
        m_Visibility.push_back(std::string(name) + (bVisible ? "+" : "-"));
    }
    void DiscardDisplayList() override { ++m_nDiscarded; }
    // Decided by the class name given to the constructor: "CBlattWand" makes a wall sheet,
    // "CBlatt3DAnsicht" does not.
    bool IsWandBlatt() const override { return m_strClass == "CBlattWand"; }

    CString m_strClass;
    int m_nSpecialToolbar;
    int m_nCanLeave = 1;
    CBauvorhaben* m_pProject = nullptr;
    std::vector<int> m_Signals;
    int m_nFrameClosing = 0;
    std::vector<std::string> m_CurrentStoreys;
    std::vector<std::string> m_Visibility;
    int m_nDiscarded = 0;
};

// Counts the recomputations that leaving a sheet asks for, and the complete recalculations.
class CountingMainFrame : public CMainFrame
{
public:
    int m_nRecalculations = 0;
    int m_nCompleteRecalculations = 0;
    // The language text that a recomputation fails with; none when 0.
    UINT m_nFailingText = 0;
    // The language text of the construction that a recomputation fails to make; none when 0.
    UINT m_nFailingConstruction = 0;

protected:
    void RecalculateBuilding() override { Count(m_nRecalculations); }
    void RecalculateEverything() override { Count(m_nCompleteRecalculations); }

private:
    // Counts before it throws, so a failed attempt is counted too. With both failure texts set,
    // m_nFailingText is the one used, since it is tested first.
    void Count(int& nCount) const
    {
        ++nCount;
        if (m_nFailingText != 0)
            ThrowLanguageText(m_nFailingText);
        if (m_nFailingConstruction)
            ThrowConstructionFailed(m_nFailingConstruction);
    }
};

// A scratch TAMROL.INI that the application's profile and the installed settings record use while
// the object lives.
class FrameProfile
{
public:
    // The path is set before ReadProfile, and the record is installed last, once it has been read.
    // The application is given the characters of m_strProfile, which therefore must not change or
    // die before the destructor clears the application's pointer.
    explicit FrameProfile(CWinApp& app) : m_App(app)
    {
        m_App.m_pszProfileName = m_strProfile;
        m_Settings.m_Settings.SetProfilePath(m_strProfile);
        m_Settings.m_Settings.ReadProfile();
        m_Install.emplace(&m_Settings.m_Settings);
    }
    ~FrameProfile() { m_App.m_pszProfileName = nullptr; }
    FrameProfile(const FrameProfile&) = delete;
    FrameProfile& operator=(const FrameProfile&) = delete;

    SettingsFixture m_Settings;
    const CString m_strProfile{m_Settings.m_Folder / "TAMROL.INI"};

private:
    CWinApp& m_App;
    // Optional so that installing can wait for the end of the constructor body. As the last member
    // it is destroyed first, while the settings record it was given still exists.
    std::optional<CScopedInstall<CGlobalSettings, InstallGlobalSettings>> m_Install;
};

class FrameTest : public TamrolAppTest
{
protected:
    void SetUp() override
    {
        TamrolAppTest::SetUp();
        // A skip or fatal failure in the base class ends only that function, so it must be checked
        // here before s_pApp is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pProfile = std::make_unique<FrameProfile>(*s_pApp);
    }
    void TearDown() override
    {
        // Closing comes first because the frame still writes its layout, which belongs in the
        // scratch profile. TearDown also runs after a skipped or failed SetUp; CloseFrame then
        // finds no frame and reset has nothing to release.
        CloseFrame();
        m_pProfile.reset();
    }

    CountingMainFrame* OpenFrame()
    {
        auto* pFrame = new CountingMainFrame;
        if (!pFrame->LoadFrame(IDR_MAINFRAME))
            return nullptr;
        // Both pointers are set only once loading has succeeded; after a failure CloseFrame has
        // nothing to close.
        s_pApp->m_pMainWnd = pFrame;
        m_pFrame = pFrame;
        pFrame->ShowWindow(SW_SHOW);
        AfxPumpMessages();
        return pFrame;
    }
    // Closes as the user does: the frame writes its placement and bar layout.
    void CloseFrame()
    {
        if (!m_pFrame)
            return;
        m_pFrame->SendMessage(WM_CLOSE);
        AfxPumpMessages();
        m_pFrame = nullptr;
        s_pApp->m_pMainWnd = nullptr;
    }

    std::unique_ptr<FrameProfile> m_pProfile;
    CountingMainFrame* m_pFrame = nullptr;
};

// A frame whose active sheet works on a project of its own.
class FrameProjectTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pMain = OpenFrame();
        ASSERT_NE(m_pMain, nullptr);
        m_Sheet.m_pProject = m_pProject;
        m_pMain->RegisterBlatt(&m_Sheet);
    }
    void TearDown() override
    {
        // Must precede the base call, which closes the frame that m_pMain points to. The pointer
        // is null when SetUp stopped early.
        if (m_pMain)
            m_pMain->UnregisterBlatt(&m_Sheet);
        FrameTest::TearDown();
    }

    CMainFrame* m_pMain = nullptr;
    // Declared before m_Sheet, hence destroyed after it, so this reference outlasts the sheet's
    // plain pointer to the project.
    CRefPointer<CBauvorhaben> m_pProject = new CBauvorhaben(1);
    FakeSheet m_Sheet{"CBlatt3DAnsicht"};
};

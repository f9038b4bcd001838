// The main frame's help and printer commands: F1 by the highlighted menu item, the help menu's
// topics, the printer pane of the status bar, the About box, the first-steps dialog and the mail
// dialog (pictures ui-about-, ui-first-steps- and ui-send-mail-<language>.png).
#include "app/commands/FrameCommandServices.h"
#include "app/help/DlgHilfeMap.h"
#include "app/help/HelpRequest.h"
#include "app/mail/DlgSendMail.h"
#include "app/shell/DlgErsteHilfe.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/TamrolAppTest.h"
#include "core/ScopedInstall.h"
#include "model/settings/AllgemeineEinstellungen.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/MessageBox.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/RecordingCmdUI.h"
#include "sheets/BlattUmgebung.h"
#include "shell/about/AboutDlg.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FrameIds.h"
#include "sprache/common/ids/ServiceIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

#include <vector>

namespace
{
// Sends the frame its menu commands as window messages and checks what they lead to. Help
// requests, machine transfers and exports end in recorders that put themselves in the place of the
// real services while they live, so a test creates its recorder before it sends the command. The
// dialogs are created without a modal loop, which lets a test fill them, press their buttons by
// message and picture them in several languages. Tests that change settings of the shared
// application save the old values first and write them back at the end.
struct HelpShown
{
    DWORD_PTR topic;
    UINT command;
};

class CRecordingViewer : public CHelpViewer
{
public:
    // Records the request before answering, so a request counts even when the viewer reports that
    // it could not start. The file name is ignored.
    BOOL Show(const CString&, DWORD_PTR dwTopic, UINT nCommand) override
    {
        m_Shown.push_back({dwTopic, nCommand});
        return m_bStarts;
    }
    std::vector<HelpShown> m_Shown;
    // Whether the desktop has a program that opens the help's pages.
    BOOL m_bStarts = TRUE;

private:
    // Declared last, so it installs the viewer once the other members are ready and is the first
    // to go when the viewer is destroyed.
    CScopedInstall<CHelpViewer> m_Install{this};
};

// Services that offer the transfers of one machine kind and one export, and record what the frame
// asks of them.
class CRecordingFrameServices : public CFrameCommandServices
{
public:
    BOOL CanTransferToMachine(int nKind) const override { return nKind == m_nOfferedKind; }
    // Keeps only the kind, in the order of the calls; the object to be transferred is not looked
    // at.
    void TransferToMachine(int nKind, CObject*) override { m_Transfers.push_back(nKind); }
    BOOL CanExport(UINT nCommand) const override
    {
        // The frame asks this both to enable the menu entry and to carry out the command, so a
        // test that counts the questions has to clear the list in between.
        m_ExportsAsked.push_back(nCommand);
        return nCommand == m_nOfferedExport;
    }

    // -1 and 0 offer nothing, as no kind or command in the tests has these values.
    int m_nOfferedKind = -1;
    UINT m_nOfferedExport = 0;
    std::vector<int> m_Transfers;
    // Mutable because CanExport is const and still has to record.
    mutable std::vector<UINT> m_ExportsAsked;

private:
    CScopedInstall<CFrameCommandServices> m_Install{this};
};

class UiFrameCommands : public TamrolFrameTest
{
protected:
    // Destroys the frame after each test and clears the application's pointer to it, since the
    // application object outlives the frame. There is no frame to destroy when setting up did not
    // get that far.
    void TearDown() override
    {
        if (m_pFrame)
        {
            m_pFrame->DestroyWindow();
            s_pApp->m_pMainWnd = nullptr;
        }
    }
};
} // namespace

TEST_F(UiFrameCommands, F1AsksForTheHelpOfTheHighlightedMenuItem)
{
    CRecordingViewer viewer;
    // Windows sends this message while the user moves through a menu: the item in the low word,
    // the flags in the high word. The frame remembers the item for a later F1.
    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_EDIT_PROJECT_INFO, MF_STRING), 0);
    EXPECT_EQ(m_pFrame->GetLastMenuItem(), static_cast<UINT>(ID_EDIT_PROJECT_INFO));
    m_pFrame->SendMessage(WM_COMMAND, ID_HELP_KEY);
    ASSERT_EQ(viewer.m_Shown.size(), 1u);
    EXPECT_EQ(viewer.m_Shown[0].topic, 99003u);
    EXPECT_EQ(viewer.m_Shown[0].command, kHelpContext);

    // A highlighted pop-up asks for nothing; a closed menu gives the help's contents.
    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP), 0);
    // The count stays at 1: the pop-up has replaced the remembered item and has no topic of its
    // own.
    m_pFrame->SendMessage(WM_COMMAND, ID_HELP_KEY);
    EXPECT_EQ(viewer.m_Shown.size(), 1u);
    // Flags of 0xFFFF together with a null menu handle are how Windows reports that the menu was
    // closed.
    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    m_pFrame->SendMessage(WM_COMMAND, ID_HELP_KEY);
    ASSERT_EQ(viewer.m_Shown.size(), 2u);
    EXPECT_EQ(viewer.m_Shown[1].topic, kHelpTopicIndex);
}

TEST_F(UiFrameCommands, TheHelpMenusTopics)
{
    CRecordingViewer viewer;
    const struct
    {
        UINT command;
        DWORD_PTR topic;
        // The topic alone does not tell the entries apart: the first and the last case share the
        // index topic and differ only in this command.
        UINT helpCommand;
    } cases[] = {{ID_HELP_INDEX_TOPICS, kHelpTopicIndex, kHelpFinder},
                 {ID_HELP_FIRST_STEPS, kHelpTopicFirstSteps, kHelpDisplayTopic},
                 {ID_HELP_GLOSSARY, kHelpTopicGlossary, kHelpDisplayTopic},
                 {ID_HELP_INDEX, kHelpTopicIndex, kHelpDisplayIndex}};
    for (const auto& c : cases)
    {
        // Emptied for each case, so that entry 0 belongs to the command just sent.
        viewer.m_Shown.clear();
        m_pFrame->SendMessage(WM_COMMAND, c.command);
        ASSERT_EQ(viewer.m_Shown.size(), 1u) << c.command;
        EXPECT_EQ(viewer.m_Shown[0].topic, c.topic) << c.command;
        EXPECT_EQ(viewer.m_Shown[0].command, c.helpCommand) << c.command;
    }
}

TEST_F(UiFrameCommands, HelpWithoutAProgramThatOpensItsPagesTellsTheUserOnce)
{
    CRecordingViewer viewer;
    for (const BOOL bStarts : {TRUE, FALSE})
    {
        // A new one for each pass, so the messages counted are those of this pass alone.
        const ScriptedUser user;
        viewer.m_bStarts = bStarts;
        m_pFrame->SendMessage(WM_COMMAND, ID_HELP_INDEX);
        if (bStarts)
        {
            EXPECT_TRUE(user.m_Messages.empty()) << "the viewer shows the help";
            continue;
        }
        ASSERT_EQ(user.m_Messages.size(), 1u);
        EXPECT_STREQ(user.m_Messages[0].strText, LoadLanguageString(IDS_HELP_VIEWER_MISSING));
    }
    // One request from each pass: the viewer was asked the second time too, and the message
    // followed from its answer.
    EXPECT_EQ(viewer.m_Shown.size(), 2u);
}

TEST_F(UiFrameCommands, TheMachineTransfersAndExportsAskTheirServices)
{
    CRecordingFrameServices services;
    // Runs the frame's update of a menu entry as an opening menu would. An entry whose state
    // nobody sets counts as disabled.
    const auto enabled = [&](UINT nCommand)
    {
        CRecordingCmdUI state(nCommand);
        state.DoUpdate(m_pFrame, TRUE);
        return state.enabled.value_or(false);
    };
    // Each "Send to machine" entry is enabled by its machine kind's transfer and starts it.
    const struct
    {
        UINT command;
        int kind;
    } machines[] = {{34220, 4}, {34221, 5}, {34076, 1}, {675, 10},
                    {572, 6},   {34086, 6}, {34077, 2}, {34362, 3}};
    for (const auto& m : machines)
    {
        services.m_nOfferedKind = m.kind;
        EXPECT_TRUE(enabled(m.command)) << m.command;
        m_pFrame->SendMessage(WM_COMMAND, m.command);
        // Withdraws the offer and sends the command once more. A command can arrive although its
        // entry is grey, so the frame has to ask again before it starts a transfer.
        services.m_nOfferedKind = -1;
        EXPECT_FALSE(enabled(m.command)) << m.command;
        m_pFrame->SendMessage(WM_COMMAND, m.command);
    }
    // Sixteen commands were sent but eight transfers started, one for each entry while its kind
    // was offered. Kind 6 appears twice because two entries lead to it.
    EXPECT_EQ(services.m_Transfers, (std::vector<int>{4, 5, 1, 10, 6, 6, 2, 3}));

    // Each export entry is enabled by its export, and its command asks for it.
    for (const UINT nExport : {34035u, 34272u, 13240u})
    {
        services.m_nOfferedExport = nExport;
        EXPECT_TRUE(enabled(nExport)) << nExport;
        services.m_nOfferedExport = 0;
        EXPECT_FALSE(enabled(nExport)) << nExport;
        // The two enabled() calls above have already asked about the export; only the question
        // from the command itself is to be counted.
        services.m_ExportsAsked.clear();
        m_pFrame->SendMessage(WM_COMMAND, nExport);
        // Asked exactly once. The offer is withdrawn at this point, so no export starts.
        EXPECT_EQ(services.m_ExportsAsked, std::vector<UINT>{nExport});
    }
}

TEST_F(UiFrameCommands, ThePrinterPaneShowsTheCurrentGraphicsPrinter)
{
    CTamrolStatusBar& bar = m_pFrame->GetStatusBar();
    // The pane stays empty until the frame has handled its first messages.
    EXPECT_TRUE(bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_PRINTER)).IsEmpty());
    // Lets the frame handle its waiting messages, after which the pane has its text.
    AfxPumpMessages();
    const CString text = bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_PRINTER));
    // The printer's own name, or the profile's name when the settings ask for that.
    const CPrinterSettings* pProfile = m_pFrame->GetPrinterProfile(kPrinterKindGraphics);
    EXPECT_EQ(text, GetSettingInt("OriginalDruckerName") ? pProfile->GetDeviceName() : pProfile->GetName());
    // Without this, two empty names would pass the comparison above.
    EXPECT_FALSE(text.IsEmpty());
    // Every kind has a current profile, and lists keep the proportion 1 : sqrt 2.
    const PageSize page = m_pFrame->GetPageSize(kPrinterKindLists);
    EXPECT_GT(page.dWidth, 0.0);
    // The height must be at least 1.41421356 times the width: a width of 210 needs about 296.98,
    // so a height of 297 passes. The small tolerance admits a page of exactly this proportion
    // despite rounding.
    EXPECT_LE(page.dWidth * 1.41421356, page.dHeight + 1e-6);
}

TEST_F(UiFrameCommands, TheSheetsPrinterMenuNamesTheFramesSetupsAndMakesTheChosenOneCurrent)
{
    CPrinterProfileList& liste = m_pFrame->GetPrinterProfiles().GetList(kPrinterKindGraphics);
    // Makes sure there is a setup at the end of the list that can be chosen below.
    liste.Add(new CPrinterSettings(kPrinterKindGraphics));
    CBlattUmgebung& umgebung = CBlattUmgebung::Get();
    // Filled by the call below with the index of the current setup; -1 would show that it was left
    // alone.
    int nAktuell = -1;
    std::vector<CString> namen = umgebung.GetDruckEinstellungsNamen(kPrinterKindGraphics, nAktuell);
    ASSERT_EQ(static_cast<int>(namen.size()), liste.GetSize());
    EXPECT_EQ(namen.back(), liste.GetAt(liste.GetSize() - 1)->GetName());
    // Compares the objects themselves, so the index has to lead to the very profile the frame
    // uses, not to one of the same name.
    EXPECT_EQ(liste.GetAt(nAktuell), m_pFrame->GetPrinterProfile(kPrinterKindGraphics));
    // The index counts in the same order as the names, so the last one is the setup added above.
    umgebung.SetAktuelleDruckEinstellung(kPrinterKindGraphics, liste.GetSize() - 1);
    EXPECT_EQ(m_pFrame->GetPrinterProfile(kPrinterKindGraphics), liste.GetAt(liste.GetSize() - 1));
    // Called again only for nAktuell, to see that the menu would now mark the new setup.
    umgebung.GetDruckEinstellungsNamen(kPrinterKindGraphics, nAktuell);
    EXPECT_EQ(nAktuell, liste.GetSize() - 1);
}

TEST_F(UiFrameCommands, TheAboutBoxTellsTheVersionAndBothBuildNumbers)
{
    // The empty name loads Sprache.DLL, the German texts, and its picture gets the letter D.
    for (const char* language : {"", "E", "I"})
    {
        // Has to be in force before the dialog is created and, being declared first, lasts until
        // the dialog object is gone.
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded());
        CAboutDlg about(m_pFrame);
        ASSERT_TRUE(about.Create(CAboutDlg::IDD, m_pFrame));
        CString text;
        about.GetDlgItemText(IDC_ABOUT_DATE, text);
        // The same text is expected in all three languages; \xE4 is the umlaut in the Windows code
        // page.
        EXPECT_EQ(text, CString("M\xE4rz 2005"));
        about.GetDlgItemText(IDC_ABOUT_VERSION, text);
        EXPECT_EQ(text, CString("Version 20.1.512 "));
        about.GetDlgItemText(IDC_ABOUT_BUILD, text);
        // Fifteen characters are the label and the first build number: ten for "Build-Nr: " and
        // five for 00244. Both numbers together are checked after the loop.
        EXPECT_EQ(text.Left(15), CString("Build-Nr: 00244"));
        about.ShowWindow(SW_SHOW);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(&about, CString("ui-about-") + (*language ? language : "D") + ".png"));
        about.DestroyWindow();
    }
    EXPECT_EQ(AboutBuildText(), CString("Build-Nr: 00244:00235"));
}

TEST_F(UiFrameCommands, UncheckingTheFirstStepsAndCancellingEndsThemWithoutHelp)
{
    CRecordingViewer viewer;
    ScratchFolder profileHome;
    // Installs the application's settings, and must come before the next line looks them up.
    const CScopedInstall<CGlobalSettings, InstallGlobalSettings> settings(&s_pApp->GetGlobalSettings());
    CAllgemeineEinstellungen* pSettings = GetEinstellungen<CAllgemeineEinstellungen>();
    ASSERT_NE(pSettings, nullptr);
    // Written back in the last line, since the settings belong to the application and later tests
    // would see the change.
    const int nBefore = pSettings->m_ERSTESCHRITTE;
    pSettings->m_ERSTESCHRITTE = 1;
    for (const char* language : {"", "E", "I"})
    {
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        CDlgErsteHilfe pictured(m_pFrame);
        ASSERT_TRUE(pictured.Create(CDlgErsteHilfe::IDD, m_pFrame));
        pictured.ShowWindow(SW_SHOW);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(&pictured, CString("ui-first-steps-") + (*language ? language : "D") + ".png"));
        // Closed without OK or Cancel, so the setting is still 1 when the next dialog reads it.
        pictured.DestroyWindow();
    }

    CDlgErsteHilfe dialog(m_pFrame);
    ASSERT_TRUE(dialog.Create(CDlgErsteHilfe::IDD, m_pFrame));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_FIRST_STEPS_ALWAYS));
    dialog.CheckDlgButton(IDC_FIRST_STEPS_ALWAYS, BST_UNCHECKED);
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    // Cancel stores the box as well: it ends the dialog without help but does not discard the
    // choice.
    EXPECT_EQ(pSettings->m_ERSTESCHRITTE, 0);
    dialog.DestroyWindow();
    // The next start shows nothing, and no help opened.
    ShowFirstSteps(*m_pFrame);
    EXPECT_TRUE(viewer.m_Shown.empty());

    // OK with the box set keeps the dialog for the next start.
    CDlgErsteHilfe again(m_pFrame);
    // Set before Create so that the box starts checked; the setting itself is 0 since the Cancel
    // above, so the 1 found afterwards can only come from this OK.
    again.m_nErsteSchritte = 1;
    ASSERT_TRUE(again.Create(CDlgErsteHilfe::IDD, m_pFrame));
    again.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(pSettings->m_ERSTESCHRITTE, 1);
    again.DestroyWindow();
    pSettings->m_ERSTESCHRITTE = nBefore;
}

TEST_F(UiFrameCommands, TheMailDialogKeepsTheCustomerAndDisablesItForAnyRecipient)
{
    ScratchFolder profileHome;
    const CScopedInstall<CGlobalSettings, InstallGlobalSettings> settings(&s_pApp->GetGlobalSettings());
    // All customer settings are kept in the order of kKeys, and the last loop writes each back by
    // the same index.
    std::vector<CString> before;
    for (const char* key : MailCustomer::kKeys)
        before.push_back(GetSettingString(key));
    {
        CDlgSendMail dialog(m_pFrame);
        ASSERT_TRUE(dialog.Create(CDlgSendMail::IDD, m_pFrame));
        // Edit 0 belongs to the setting KI_KuNr and edit 9 to KI_Apartner, as the checks after OK
        // show.
        dialog.SetDlgItemText(CDlgSendMail::kFieldEdits[0], "K-17");
        dialog.SetDlgItemText(CDlgSendMail::kFieldEdits[9], "Frau Huber");
        dialog.SetDlgItemText(IDC_MAIL_PROBLEM, "not kept");
        // Clicks the button for a recipient of the user's own, which locks the customer fields,
        // seen here by edit 3.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(2315, BN_CLICKED), 0);
        EXPECT_EQ(dialog.m_Customer.nRecipient, kRecipientUserDefined);
        EXPECT_FALSE(dialog.GetDlgItem(CDlgSendMail::kFieldEdits[3])->IsWindowEnabled());
        dialog.SendMessage(WM_COMMAND, IDOK);
        // OK does not destroy a dialog that was opened with Create, so the test does it itself.
        dialog.DestroyWindow();
    }
    EXPECT_EQ(GetSettingString("KI_KuNr"), CString("K-17"));
    EXPECT_EQ(GetSettingString("KI_Apartner"), CString("Frau Huber"));

    for (const char* language : {"", "E", "I"})
    {
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        CDlgSendMail again(m_pFrame);
        ASSERT_TRUE(again.Create(CDlgSendMail::IDD, m_pFrame));
        CString text;
        again.GetDlgItemText(CDlgSendMail::kFieldEdits[0], text);
        EXPECT_EQ(text, CString("K-17"));
        again.GetDlgItemText(IDC_MAIL_PROBLEM, text);
        EXPECT_TRUE(text.IsEmpty());
        // The recipient is not kept like the customer: a new dialog starts with button 2313 again,
        // and edit 3 can be used.
        EXPECT_TRUE(again.IsDlgButtonChecked(2313));
        EXPECT_TRUE(again.GetDlgItem(CDlgSendMail::kFieldEdits[3])->IsWindowEnabled());
        again.ShowWindow(SW_SHOW);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(&again, CString("ui-send-mail-") + (*language ? language : "D") + ".png"));
        again.DestroyWindow();
    }
    for (size_t i = 0; i < before.size(); ++i)
        SetSettingString(MailCustomer::kKeys[i], before[i]);
}

TEST_F(UiFrameCommands, TheHelpMapEntryDialogShowsItsThreeValues)
{
    CDlg_Hilfe_Map dialog("ID_EDIT_PROJECT_INFO", 99003, 65637);
    ASSERT_TRUE(dialog.Create(CDlg_Hilfe_Map::IDD, m_pFrame));
    CString text;
    dialog.GetDlgItemText(IDC_HILFE_MAP_NAME, text);
    EXPECT_EQ(text, CString("ID_EDIT_PROJECT_INFO"));
    dialog.SetDlgItemText(IDC_HILFE_MAP_MAPPED, "65640");
    dialog.SendMessage(WM_COMMAND, IDOK);
    // OK takes over the typed number, 65640 in place of 65637, while the help number stays as it
    // was given.
    EXPECT_EQ(dialog.m_MappedId, 65640);
    EXPECT_EQ(dialog.m_Id, 99003);
    // The window still exists after OK and is shown again for the picture.
    dialog.ShowWindow(SW_SHOW);
    AfxPumpMessages();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "ui-help-map.png"));
    dialog.DestroyWindow();
}

TEST_F(UiFrameCommands, OpenInWithoutAChosenConstructionOpensAFileAsFileOpenDoes)
{
    // Without an open sheet there is no project to insert into: the command is File Open.
    std::vector<CFileChooserRequest> asked;
    CFileDialog::SetChooser(
        [&](const CFileChooserRequest& request)
        {
            asked.push_back(request);
            // An empty answer stands for a cancelled file dialog, so the request is recorded and
            // no file is opened.
            return std::optional<CFileChooserAnswer>();
        });
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_OPEN_IN);
    // The chooser refers to the local list asked, so it has to be removed before the test ends.
    CFileDialog::SetChooser(nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].bOpen);
}

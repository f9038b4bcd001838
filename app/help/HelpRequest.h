// Help requests of the main program: every request (help menu, F1, the first-steps dialog) ends in
// CMainFrame::HtmlHelp, which maps the id through the help-id map and opens the help: the HTML pages
// of the user's language in the program folder ("Hilfe/de" for the German build, "Hilfe/en" for
// English, English standing in for languages without pages of their own), each page named after
// its topic number; without pages, the text help file "TamrolHelp" + suffix + ".txt". The desktop's
// viewer shows what is found.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

// The help commands of the requests.
constexpr UINT kHelpDisplayTopic = 0;
constexpr UINT kHelpDisplayIndex = 1;
constexpr UINT kHelpFinder = 11;
constexpr UINT kHelpContext = 15;

// Help ids of the help menu's topics.
constexpr DWORD_PTR kHelpTopicIndex = 0;
constexpr DWORD_PTR kHelpTopicGlossary = 20;
constexpr DWORD_PTR kHelpTopicFirstSteps = 360;

// The topic of a help id: its mapped id in the help-id map of the folder, or the id itself.
DWORD_PTR MapHelpId(const CString& strMapFolder, DWORD_PTR dwId);

// The file that shows the topic: its page in the language's page folder (the index page when it has
// none), else the text help file; empty when neither exists. strProgramFolder ends with a separator.
CString HelpDocument(const CString& strProgramFolder, const CString& strSuffix, DWORD_PTR dwTopic);

// The name of a help command as the developer's trace shows it ("HH_HELP_CONTEXT"); "-" for a value
// without one.
CString HelpCommandName(UINT nCommand);
// The developer's trace of a request: the document, the last command and topic, this command and topic.
CString HelpTraceText(const CString& strDocument, UINT nLastCommand, DWORD_PTR dwLastTopic, UINT nCommand,
                      DWORD_PTR dwTopic);

// Shows a help document; the tests install one that records instead.
class CHelpViewer : public CInstallierbar<CHelpViewer>
{
public:
    virtual ~CHelpViewer() = default;
    // The desktop's viewer for the file; false when it could not be started.
    virtual BOOL Show(const CString& strDocument, DWORD_PTR dwTopic, UINT nCommand);
};

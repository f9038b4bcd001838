// Handing the project to the desktop's mail program: a compressed copy of the project as the
// attachment of a new message, with the customer's details and a problem description in its text,
// addressed to one of the support mailboxes or to whoever the user picks in the mail program. The
// message goes through "xdg-email", which opens the mail program's own window for it.
#pragma once

#include "platform/base/String.h"

#include <array>
#include <vector>

// The customer's details as the mail dialog asks for them; all but the problem description are
// kept in the settings section MailInfo.
struct MailCustomer
{
    static constexpr int kKeptFields = 10;
    // Settings key of each kept field, in the order of the note.
    static const std::array<const char*, kKeptFields> kKeys;

    std::array<CString, kKeptFields> fields;
    CString problem;
    // 0 program hotline, 1 timber-frame hotline, 2 machine hotline, 3 chosen in the mail program.
    int nRecipient = 0;

    void LoadKept();
    void StoreKept() const;
};

constexpr int kRecipientUserDefined = 3;

// The text of the message: each label with its value, the versions that created, last saved and
// now send the project (line feeds as "-"), and the problem description; empty for recipient 3.
CString BuildMailNote(const MailCustomer& customer, const CString& strCreatedWith, const CString& strSavedWith);
// "Bauvorhaben: " and the attachment's file name.
CString MailSubject(const CString& strAttachment);

// The Simple MAPI calls and results whose messages the hand-off shows.
enum class EMailCall
{
    Logon,
    Logoff,
    Send
};
constexpr int kMailSuccess = 0;
constexpr int kMailUserAbort = 1;
constexpr int kMailFailure = 2;
constexpr int kMailAttachmentNotFound = 11;
// The language string of a call's result (0: nothing is shown) and its title.
UINT MailResultText(EMailCall call, int nResult, UINT& rTitle);
// The result of the mail program's start, in the Simple MAPI codes: the exit codes of xdg-email, or
// a failure when it could not be started.
int MailResultOfOpener(LONG nStartError, DWORD dwExitCode);

// The argument vector that hands the message to the mail program; recipient 3 and a recipient
// without a mailbox leave the address to the user.
std::vector<CString> MailCommand(const CString& strAttachment, const CString& strSubject, const CString& strNote,
                                 const CString& strMailbox);
// The mailbox of a recipient choice: the text after "SMTP:" of its language string; empty for 3.
CString RecipientMailbox(int nRecipient);

/*
 * Builds the pieces of a mail as plain values: the note, the subject, the mailbox and the argument
 * vector for the opener, and translates the opener's outcome into a result code and that code into
 * a message text. Apart from loading and storing the kept fields, the functions share no changing
 * state, so they can be called in any order. Empty texts carry meaning: MailCommand leaves out the
 * body or the address when it is given none.
 */
#include "app/mail/MailHandOff.h"

#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/MessageIds.h"
#include "sprache/common/ids/ServiceIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <string>

// The position links each key with MailCustomer::fields, with kLabels and with the dialog's
// kFieldEdits, so all four must be reordered together. A renamed key no longer finds the value
// stored under the old one.
const std::array<const char*, MailCustomer::kKeptFields> MailCustomer::kKeys = {
    "KI_KuNr", "KI_Firma", "KI_Strasse", "KI_PLZ", "KI_Ort",
    "KI_Telefon", "KI_Fax", "KI_Email", "KI_Homepage", "KI_Apartner"};

namespace
{
// Each label starts a new line and is padded to 20 characters, so that the colons stand in one
// column; the version labels in BuildMailNote follow the same width.
constexpr const char* kLabels[MailCustomer::kKeptFields] = {
    "\n           Kundennr:", "\n         Firmenname:", "\n            Strasse:", "\n       Postleitzahl:",
    "\n                Ort:", "\n            Telefon:", "\n                Fax:", "\n             E-Mail:",
    "\n           Homepage:", "\n    Ansprechpartner:"};
constexpr LPCTSTR kSendingVersion = "Tamrol\nVersion 20.1.512 ";
// The address strings of the recipients 0 to 2.
constexpr UINT kRecipientAddresses[] = {IDS_MAIL_ADDRESS_HOTLINE, IDS_MAIL_ADDRESS_TF_HOTLINE,
                                        IDS_MAIL_ADDRESS_MACHINE_HOTLINE};

struct ResultText
{
    EMailCall call;
    int nResult;
    UINT nText;
};
// Pairs that are not listed, such as a successful Logon, have no text, and MailResultText returns
// 0 for them.
constexpr ResultText kResultTexts[] = {
    {EMailCall::Logon, 1, IDS_MAIL_LOGON_USER_ABORT},
    {EMailCall::Logon, 2, IDS_MAIL_LOGON_FAILURE},
    {EMailCall::Logon, 3, IDS_MAIL_LOGON_LOGIN_FAILURE},
    {EMailCall::Logon, 5, IDS_MAIL_LOGON_INSUFFICIENT_MEMORY},
    {EMailCall::Logon, 8, IDS_MAIL_LOGON_TOO_MANY_SESSIONS},
    {EMailCall::Logoff, 2, IDS_MAIL_LOGOFF_FAILURE},
    {EMailCall::Logoff, 5, IDS_MAIL_LOGOFF_INSUFFICIENT_MEMORY},
    {EMailCall::Logoff, 19, IDS_MAIL_LOGOFF_INVALID_SESSION},
    {EMailCall::Send, 0, IDS_MAIL_SEND_SUCCESS},
    {EMailCall::Send, 1, IDS_MAIL_SEND_USER_ABORT},
    {EMailCall::Send, 2, IDS_MAIL_SEND_FAILURE},
    {EMailCall::Send, 3, IDS_MAIL_SEND_LOGIN_FAILURE},
    {EMailCall::Send, 5, IDS_MAIL_SEND_INSUFFICIENT_MEMORY},
    {EMailCall::Send, 9, IDS_MAIL_SEND_TOO_MANY_FILES},
    {EMailCall::Send, 10, IDS_MAIL_SEND_TOO_MANY_RECIPIENTS},
    {EMailCall::Send, 11, IDS_MAIL_SEND_ATTACHMENT_NOT_FOUND},
    {EMailCall::Send, 12, IDS_MAIL_SEND_ATTACHMENT_OPEN_FAILURE},
    {EMailCall::Send, 14, IDS_MAIL_SEND_UNKNOWN_RECIPIENT},
    {EMailCall::Send, 15, IDS_MAIL_SEND_BAD_RECIPTYPE},
    {EMailCall::Send, 18, IDS_MAIL_SEND_TEXT_TOO_LARGE},
    {EMailCall::Send, 21, IDS_MAIL_SEND_AMBIGUOUS_RECIPIENT},
    {EMailCall::Send, 25, IDS_MAIL_SEND_INVALID_RECIPS},
};

// The Windows-1252 text in UTF-8, the form the mail program's opener is told to expect.
CString Utf8Of(const CString& text)
{
    // 0x80 to 0x9F of Windows-1252; 0 where the code page has no character.
    static constexpr unsigned short kHigh[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        // Without the cast, characters from 0x80 up would be negative where char is signed and
        // would miss the table.
        const auto byte = static_cast<unsigned char>(text[i]);
        // From 0xA0 up the code page agrees with Unicode, so only the 32 values below need the
        // table.
        const unsigned code = byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
        if (code == 0)
            out += '?';
        else if (code < 0x80)
            out += static_cast<char>(code);
        else if (code < 0x800)
        {
            // Two bytes: 0xFC (ü) becomes C3 BC.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        else
        {
            // Three bytes: 0x80 (€) is 0x20AC in the table and becomes E2 82 AC. No table value
            // needs four.
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return CString(out.c_str());
}

// Works on its own copy, so the caller's version text keeps its line feeds.
CString Dashed(CString text)
{
    text.Replace("\n", "-");
    return text;
}
} // namespace

void MailCustomer::LoadKept()
{
    for (int i = 0; i < kKeptFields; ++i)
        fields[static_cast<size_t>(i)] = GetSettingString(kKeys[static_cast<size_t>(i)]);
}

void MailCustomer::StoreKept() const
{
    for (int i = 0; i < kKeptFields; ++i)
        SetSettingString(kKeys[static_cast<size_t>(i)], fields[static_cast<size_t>(i)]);
}

CString BuildMailNote(const MailCustomer& customer, const CString& strCreatedWith, const CString& strSavedWith)
{
    // The empty note makes MailCommand omit "--body".
    if (customer.nRecipient == kRecipientUserDefined)
        return CString();
    CString note;
    for (int i = 0; i < MailCustomer::kKeptFields; ++i)
        note += kLabels[i] + customer.fields[static_cast<size_t>(i)];
    note += "\n       angelegt mit:" + Dashed(strCreatedWith);
    note += "\n    gespeichert mit:" + Dashed(strSavedWith);
    // The line feed in the constant turns into a dash: "Tamrol-Version 20.1.512 ".
    note += "\n       gesendet mit:" + Dashed(kSendingVersion);
    note += "\n\n\nProblembeschreibung:\n" + customer.problem;
    return note;
}

CString MailSubject(const CString& strAttachment)
{
    // Either kind of slash may separate folders, and the later one counts; both searches give -1
    // when there is none. "Daten/Compressed/Haus.tac" yields "Bauvorhaben: Haus.tac", while a path
    // that ends in a slash is used whole.
    const int nSlash = std::max(strAttachment.ReverseFind('\\'), strAttachment.ReverseFind('/'));
    const CString name = nSlash < 0 || nSlash + 1 == strAttachment.GetLength() ? strAttachment
                                                                               : strAttachment.Mid(nSlash + 1);
    CString subject;
    subject.Format("Bauvorhaben: %s", name.GetString());
    return subject;
}

// rTitle is written only when a text is found, so the caller has to initialise it. Only a
// successful Send gets the information title.
UINT MailResultText(EMailCall call, int nResult, UINT& rTitle)
{
    for (const ResultText& entry : kResultTexts)
        if (entry.call == call && entry.nResult == nResult)
        {
            rTitle = call == EMailCall::Send && nResult == kMailSuccess ? IDS_INFO : IDS_MAPI_ERROR_TITLE;
            return entry.nText;
        }
    return 0;
}

int MailResultOfOpener(LONG nStartError, DWORD dwExitCode)
{
    // Has to be tested first, because a program that did not start has no exit code of its own.
    if (nStartError != 0)
        return kMailFailure;
    switch (dwExitCode)
    {
    case 0:
        return kMailSuccess;
    case 2: // a file given does not exist
        return kMailAttachmentNotFound;
    default:
        return kMailFailure;
    }
}

std::vector<CString> MailCommand(const CString& strAttachment, const CString& strSubject, const CString& strNote,
                                 const CString& strMailbox)
{
    // Each option and each value is an element of its own, so a subject or note with blanks and
    // line feeds stays one argument.
    std::vector<CString> args{"xdg-email", "--utf8", "--subject", Utf8Of(strSubject), "--attach", strAttachment};
    if (!strNote.IsEmpty())
    {
        args.push_back("--body");
        args.push_back(Utf8Of(strNote));
    }
    // The address is the last argument; "--" ends the options, so that no address can be one.
    if (!strMailbox.IsEmpty())
    {
        args.push_back("--");
        args.push_back(strMailbox);
    }
    return args;
}

CString RecipientMailbox(int nRecipient)
{
    // The upper bound equals the length of kRecipientAddresses; a further fixed recipient needs
    // both the array and the constant extended.
    if (nRecipient < 0 || nRecipient >= kRecipientUserDefined)
        return CString();
    CString address = LoadLanguageString(kRecipientAddresses[nRecipient]);
    // The prefix is matched in any case and may be missing. Blanks after it are trimmed, and a
    // string with nothing else in it gives an empty mailbox.
    if (address.Left(5).CompareNoCase("SMTP:") == 0)
        address = address.Mid(5);
    return address.Trim();
}

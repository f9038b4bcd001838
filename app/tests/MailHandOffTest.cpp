// The mail hand-off: the note's labels and values, the subject, the message for each result, the
// mail program's argument vector and the attachment's place.
#include "app/mail/MailCommand.h"
#include "app/mail/MailHandOff.h"

#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{
// Builds a customer with recognisable values and follows a mail from its parts to the program that
// sends it: note, subject, attachment path and argument vector, then the result codes and their
// message numbers. Each function is called by itself with fixed input; only the attachment path
// needs a folder on disk. The line break in the problem text shows that the note keeps it.
MailCustomer Customer(int nRecipient)
{
    MailCustomer customer;
    for (int i = 0; i < MailCustomer::kKeptFields; ++i)
        customer.fields[static_cast<size_t>(i)].Format("v%d", i);
    customer.problem = "Dach\nkippt";
    customer.nRecipient = nRecipient;
    return customer;
}

TEST(MailHandOff, TheNoteHoldsEachLabelWithItsValue)
{
    // Labels are right-aligned to 19 characters before the colon. The line break between program
    // name and version becomes a dash, so each stays on one line.
    const CString note = BuildMailNote(Customer(0), "Tamrol\n19.0.1", "Tamrol\n20.1.512");
    EXPECT_EQ(note, CString("\n           Kundennr:v0"
                            "\n         Firmenname:v1"
                            "\n            Strasse:v2"
                            "\n       Postleitzahl:v3"
                            "\n                Ort:v4"
                            "\n            Telefon:v5"
                            "\n                Fax:v6"
                            "\n             E-Mail:v7"
                            "\n           Homepage:v8"
                            "\n    Ansprechpartner:v9"
                            "\n       angelegt mit:Tamrol-19.0.1"
                            "\n    gespeichert mit:Tamrol-20.1.512"
                            "\n       gesendet mit:Tamrol-Version 20.1.512 "
                            "\n\n\nProblembeschreibung:\nDach\nkippt"));
    // For the user-defined recipient the note is empty, whatever the customer's fields hold.
    EXPECT_EQ(BuildMailNote(Customer(kRecipientUserDefined), "a", "b"), CString());
}

TEST(MailHandOff, SubjectNamesTheAttachment)
{
    EXPECT_EQ(MailSubject("/home/z/DATEN/Compressed/Haus Meier.tac"), CString("Bauvorhaben: Haus Meier.tac"));
    EXPECT_EQ(MailSubject("C:\\DATEN\\a.tac"), CString("Bauvorhaben: a.tac"));
    EXPECT_EQ(MailSubject("a.tac"), CString("Bauvorhaben: a.tac"));
    // Nothing follows the last separator here, so the whole path is kept and the subject does not
    // end empty.
    EXPECT_EQ(MailSubject("/DATEN/"), CString("Bauvorhaben: /DATEN/"));
}

TEST(MailHandOff, EachResultHasItsMessage)
{
    // The call decides along with the code: 1 gives text 8122 for Send, 8102 for Logon and none
    // for Logoff. A pair without a message gives 0 for text and title.
    const struct
    {
        EMailCall call;
        int result;
        UINT text;
        UINT title;
    } cases[] = {{EMailCall::Send, 0, 8123, 9043},   {EMailCall::Send, 1, 8122, 8094},
                 {EMailCall::Send, 11, 8111, 8094},  {EMailCall::Send, 25, 8116, 8094},
                 {EMailCall::Logon, 1, 8102, 8094},  {EMailCall::Logon, 8, 8101, 8094},
                 {EMailCall::Logoff, 19, 8097, 8094}, {EMailCall::Send, 4, 0, 0},
                 {EMailCall::Logoff, 1, 0, 0}};
    for (const auto& c : cases)
    {
        UINT title = 0;
        EXPECT_EQ(MailResultText(c.call, c.result, title), c.text) << c.result;
        EXPECT_EQ(title, c.title) << c.result;
    }
    // The mail program's opener: started and done, a missing attachment, any other failure.
    EXPECT_EQ(MailResultOfOpener(0, 0), kMailSuccess);
    // xdg-email ends with 2 when a file passed to it does not exist and with 4 when the action
    // failed. In the last case the first argument alone makes the result a failure.
    EXPECT_EQ(MailResultOfOpener(0, 2), kMailAttachmentNotFound);
    EXPECT_EQ(MailResultOfOpener(0, 4), kMailFailure);
    EXPECT_EQ(MailResultOfOpener(2, 0), kMailFailure);
}

TEST(MailHandOff, TheMailProgramGetsEachPartAsOneArgument)
{
    // The bytes FC and DF are converted to the UTF-8 pairs C3 BC and C3 9F. The literal is split
    // before the e, which would otherwise be read as another hex digit.
    const std::vector<CString> args =
        MailCommand("/d/Compressed/\"x\" --y.tac", "Bauvorhaben: \"x\" --y.tac", "Gr\xFC\xDF" "e", "-hotline@example.org");
    // Quotes and blanks need no escaping, as each part is an argument of its own. The "--" ends
    // the options, so an address that starts with a dash is not taken for one.
    const std::vector<CString> expected{"xdg-email", "--utf8", "--subject", "Bauvorhaben: \"x\" --y.tac",
                                        "--attach", "/d/Compressed/\"x\" --y.tac", "--body",
                                        "Gr\xC3\xBC\xC3\x9F" "e", "--", "-hotline@example.org"};
    EXPECT_EQ(args, expected);
    // Without a mailbox and a note the user fills in both.
    EXPECT_EQ(MailCommand("a.tac", "s", "", "").size(), 6u);
}

TEST(MailHandOff, TheAttachmentLiesInCompressedOrBesideTheCopy)
{
    ScratchFolder folder;
    const CString data = CString(folder.Path().c_str()) + "/DATEN/";
    folder.Put("DATEN/keep");
    // The extension .tam is replaced by .tac; the name without one below has it appended.
    EXPECT_EQ(MailAttachmentPath(data, "Haus.tam"), data + "Compressed/Haus.tac");

    ScratchFolder blocked;
    const CString blockedData = CString(blocked.Path().c_str()) + "/DATEN/";
    blocked.Put("DATEN/Compressed"); // a file where the folder should be
    // The folder cannot be made where a file has its name, so the path falls back to the data
    // folder itself.
    EXPECT_EQ(MailAttachmentPath(blockedData, "Haus"), blockedData + "Haus.tac");
}
} // namespace

// The living-area list's dialog: Preview and Print write the report beside the project file each
// time and hand it to stand-in launchers; a project never saved and a report that cannot be
// created are told with the reason and hand nothing on; pictures in the three languages
// (ui-wohnflaechenliste-<language>.png).
#include "core/store/DataBase.h"
#include "dialogs/lists/DlgWfList.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "dialogs/tests/NotierteAusgabe.h"
#include "dialogs/tests/TestDialogFrame.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/tests/UiTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace ui_wohnflaechen_liste_test
{
namespace
{
class UiWohnflaechenListe : public UiTest
{
protected:
    // When the base class skips the test, nothing more is set up. Otherwise the host is installed
    // before GetDataBase is used, and the frame then gets the project that the dialog is to find.
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        CStoreHost::Install(&m_Host);
        GetDataBase()->Clear();
        m_Rahmen.m_pProjekt = m_pProjekt;
    }
    void TearDown() override
    {
        // The dialog goes first, while project and store are still there. The store is cleared and
        // its path reset before the host is taken away, so that no later test meets this one's
        // project path.
        m_pDialog.reset();
        GetDataBase()->Clear();
        GetDataBase()->SetPath(CDBFileName());
        CStoreHost::Install(nullptr);
        UiTest::TearDown();
    }
    // The reference is valid until the next call or TearDown, as both destroy the dialog. A failed
    // Create is only noted with EXPECT, because ASSERT needs a function without a result.
    CDlgWfList& Oeffne()
    {
        m_pDialog = std::make_unique<CDlgWfList>(nullptr, m_Ausgabe.Ausgabe());
        EXPECT_TRUE(m_pDialog->Create(IDD_WFLISTE));
        return *m_pDialog;
    }
    std::string Pfad(const char* pszName) const { return m_Ordner.Path() + "/" + pszName; }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    // Declared before the host, which is built from it and so must be destroyed first.
    ScratchFolder m_Ordner;
    CProjektSpeicherHost m_Host{m_Ordner};
    CInstalledDialogFrame m_Rahmen;
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    std::unique_ptr<CDlgWfList> m_pDialog;
    SNotierteAusgabe m_Ausgabe;
};

TEST_F(UiWohnflaechenListe, PreviewAndPrintWriteTheReportBesideTheProjectEveryTimeAndHandItOn)
{
    // Only the path is set; the project file itself is not written. The report takes its folder
    // and name with another extension: haus.tam gives haus.txt.
    GetDataBase()->SetPath(CDBFileName(Pfad("haus.tam").c_str()));
    CDlgWfList& dialog = Oeffne();
    ClickButton(dialog, IDC_WFLISTE_VORSCHAU);
    const std::string bericht = Pfad("haus.txt");
    ASSERT_EQ(m_Ausgabe.gezeigt, std::vector<CString>{CString(bericht.c_str())});
    // With the first report gone, Print cannot hand on the old file: it has to write a new one, or
    // the texts sought below are missing.
    std::filesystem::remove(bericht);
    ClickButton(dialog, IDC_WFLISTE_DRUCKEN);
    EXPECT_EQ(m_Ausgabe.gedruckt, std::vector<CString>{CString(bericht.c_str())});
    // Opened as binary so that the line ends are compared as the bytes CR LF, without translation.
    std::ifstream in(bericht, std::ios::binary);
    const std::string inhalt{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(inhalt.find(bericht + "\r\n\r\n"), std::string::npos) << "written anew: " << inhalt;
    // The project is new and has no areas, hence the sum of zero. The byte B2 is the raised 2 of
    // the Windows Western code page.
    EXPECT_NE(inhalt.find("Entire sum, project: 0.000m\xB2\r\n"), std::string::npos) << inhalt;
    // Still the one entry from Preview: printing must not show the report as well.
    EXPECT_EQ(m_Ausgabe.gezeigt.size(), 1u);
    dialog.DestroyWindow();
}

TEST_F(UiWohnflaechenListe, AReportThatCannotBeWrittenIsToldWithItsReasonAndNothingIsHandedOn)
{
    const struct
    {
        const char* pszWas;
        std::string projekt;
        std::string meldung;
    } faelle[] = {
        {"never saved", "", "Save the project first"},
        {"missing folder", Pfad("fehlt/haus.tam"),
         "The living area list " + Pfad("fehlt/haus.txt") + " could not be written: "},
        {"a folder where the report goes", Pfad("ordner.tam"),
         "The living area list " + Pfad("ordner.txt") + " could not be written: "},
    };
    // A folder of the report's name makes creating the file fail although the place beside the
    // project exists.
    std::filesystem::create_directory(Pfad("ordner.txt"));
    for (const auto& fall : faelle)
    {
        // An empty entry stands for a project without a path, the state before the first save.
        GetDataBase()->SetPath(CDBFileName(fall.projekt.empty() ? nullptr : fall.projekt.c_str()));
        // Created anew for each case, so the count of two is one message for each button pressed.
        CShownBoxes boxen;
        CDlgWfList& dialog = Oeffne();
        ClickButton(dialog, IDC_WFLISTE_VORSCHAU);
        ClickButton(dialog, IDC_WFLISTE_DRUCKEN);
        ASSERT_EQ(boxen.m_Boxes.size(), 2u) << fall.pszWas;
        const std::string text = static_cast<LPCTSTR>(boxen.m_Boxes[0].text);
        // The message must begin with the expected text; the system's reason after it is not
        // compared, only that something follows.
        EXPECT_EQ(text.find(fall.meldung), 0u) << text;
        // The reason follows the path.
        EXPECT_GT(text.size(), fall.meldung.size()) << text;
        EXPECT_TRUE(m_Ausgabe.gezeigt.empty() && m_Ausgabe.gedruckt.empty()) << fall.pszWas;
        dialog.DestroyWindow();
    }
    // A failed report must not leave the missing folder created behind it.
    EXPECT_FALSE(std::filesystem::exists(Pfad("fehlt")));
}

TEST_F(UiWohnflaechenListe, ItShowsItsButtonsInEveryLanguage)
{
    InJederSprache(
        [&](const CString& endung)
        {
            CDlgWfList dialog(nullptr);
            EXPECT_TRUE(DialogBild(dialog, IDD_WFLISTE, "ui-wohnflaechenliste" + endung));
        });
}
} // namespace
} // namespace ui_wohnflaechen_liste_test

#include "dialogs/general/TextEditor.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"

#include "platform/base/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Records the boxes shown and runs in a fresh current folder, where a command that went through a
// shell would leave its trace.
class TextEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_alterOrdner = std::filesystem::current_path();
        std::filesystem::current_path(m_ordner.Path());
        s_meldungen.clear();
        AfxSetMessageBoxHandler(&MerkeMeldung);
    }
    void TearDown() override
    {
        AfxSetMessageBoxHandler(nullptr);
        std::filesystem::current_path(m_alterOrdner);
    }

    static int MerkeMeldung(HWND, LPCTSTR lpText, LPCTSTR, UINT)
    {
        s_meldungen.push_back(lpText);
        return IDOK;
    }

    ScratchFolder m_ordner;
    std::filesystem::path m_alterOrdner;
    static inline std::vector<std::string> s_meldungen;
};

TEST_F(TextEditor, IsStartedWithoutShellAndItsFailureIsTold)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    ASSERT_TRUE(english.IsLoaded());
    EXPECT_EQ(GetTextEditor(), "xdg-open");

    // The file name travels as one argument: nothing in it is run.
    const CString datei = m_ordner / "a; touch pwned";
    m_ordner.Put("a; touch pwned", "x");
    EXPECT_TRUE(OeffneImTextEditor("true", datei));
    EXPECT_TRUE(s_meldungen.empty());

    for (const char* editor : {"/no/such/editor", "no-such-text-editor --new-window"})
    {
        s_meldungen.clear();
        EXPECT_FALSE(OeffneImTextEditor(editor, "Kollision.txt")) << editor;
        ASSERT_EQ(s_meldungen.size(), 1u) << editor;
        EXPECT_EQ(s_meldungen[0],
                  "The text editor " + std::string(editor) + " could not be started to show Kollision.txt.");
    }
    EXPECT_FALSE(std::filesystem::exists(m_ordner.Path() + "/pwned"));
}
} // namespace

// The file dialog: its file-type lists, the request it makes of the chooser, the answer as the
// program reads it (paths with backslashes, default extension, offsets), the checks that send the
// user back to the chooser, and the toolkit's chooser shown once and ended by the test, once with
// the row of type buttons and the check box under it, once ended by Return in its name field.
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/base/MessageBox.h"
#include "platform/res/ImageResource.h"
#include "platform/res/Resource.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ToolkitNative.h"
#include "sprache/common/ids/FileDialogIds.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/mstream.h>
#include <wx/timer.h>

#include <dlfcn.h>

#include <fstream>
#include <utility>
#include <vector>

namespace
{
CString ProgramPath(CString path)
{
    path.Replace('/', '\\');
    return path;
}

std::vector<CString> g_messages;
int RecordMessage(HWND, LPCTSTR lpText, LPCTSTR, UINT uType)
{
    g_messages.emplace_back(lpText);
    return AfxDefaultMessageBoxAnswer(uType);
}

// Answers the chooser from a script, one answer per showing, and keeps the requests.
class ScriptedChooser
{
public:
    explicit ScriptedChooser(std::vector<std::optional<CFileChooserAnswer>> answers)
        : m_answers(std::move(answers))
    {
        CFileDialog::SetChooser(
            [this](const CFileChooserRequest& request) -> std::optional<CFileChooserAnswer>
            {
                m_requests.push_back(request);
                if (m_requests.size() > m_answers.size())
                    return std::nullopt;
                return m_answers[m_requests.size() - 1];
            });
    }
    ~ScriptedChooser() { CFileDialog::SetChooser(nullptr); }
    const std::vector<CFileChooserRequest>& Requests() const { return m_requests; }

private:
    std::vector<std::optional<CFileChooserAnswer>> m_answers;
    std::vector<CFileChooserRequest> m_requests;
};

class FileDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_messages.clear();
        AfxSetMessageBoxHandler(&RecordMessage);
    }
    void TearDown() override { AfxSetMessageBoxHandler(nullptr); }
    ScratchFolder m_folder;
};

// Refuses the first name it is offered.
class RefusingDialog : public CFileDialog
{
public:
    using CFileDialog::CFileDialog;
    int m_nChecks = 0;

protected:
    BOOL OnFileNameOK() override { return ++m_nChecks == 1; }
};
} // namespace

TEST(FileDialogTypes, ListsInTheFrameworksForms)
{
    const struct
    {
        const char* filter; // bars stand for terminators
        std::vector<std::pair<const char*, const char*>> types;
    } cases[] = {
        {"Tamrol (*.tam)|*.tam|All Files (*.*)|*.*||",
         {{"Tamrol (*.tam)", "*.tam"}, {"All Files (*.*)", "*.*"}}},
        {"Pictures|*.bmp;*.png||", {{"Pictures", "*.bmp;*.png"}}},
        {"Broken|", {}}, // a description without its pattern
        {"|", {}},
    };
    for (const auto& c : cases)
    {
        CString list = c.filter;
        list += '|';
        std::vector<char> bytes(static_cast<LPCTSTR>(list),
                                static_cast<LPCTSTR>(list) + list.GetLength() + 1);
        for (char& ch : bytes)
            if (ch == '|')
                ch = '\0';
        const std::vector<CFileType> types = CFileDialog::ParseFileTypes(bytes.data());
        ASSERT_EQ(types.size(), c.types.size()) << c.filter;
        for (std::size_t i = 0; i < types.size(); ++i)
        {
            EXPECT_EQ(types[i].strDescription, CString(c.types[i].first)) << c.filter;
            EXPECT_EQ(types[i].strPattern, CString(c.types[i].second)) << c.filter;
        }
    }
    EXPECT_TRUE(CFileDialog::ParseFileTypes(nullptr).empty());
}

TEST_F(FileDialogTest, SaveDialogAnswersTheChosenNameWithItsDefaultExtension)
{
    const CString folder = ProgramPath(CString(m_folder.Path().c_str()));
    const struct
    {
        const char* chosen;
        const char* path;
        const char* ext;
        bool bDifferent;
    } cases[] = {
        {"roof", "roof.tam", "tam", false},
        {"roof.TAM", "roof.TAM", "TAM", false},
        {"roof.tac", "roof.tac", "tac", true},
        {"roof.v1.dxf", "roof.v1.dxf", "dxf", true},
    };
    for (const auto& c : cases)
    {
        ScriptedChooser chooser({CFileChooserAnswer{CString(m_folder.Path().c_str()) + "/" + c.chosen, 1}});
        CFileDialog dlg(FALSE, "tam", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "All Files (*.*)|*.*|Tamrol (*.tam)|*.tam||");
        dlg.m_ofn.lpstrInitialDir = folder;
        dlg.m_ofn.nFilterIndex = 2;
        ASSERT_EQ(dlg.DoModal(), IDOK) << c.chosen;

        const CFileChooserRequest& request = chooser.Requests().at(0);
        EXPECT_FALSE(request.bOpen);
        EXPECT_EQ(request.strTitle, CString("Save As")) << "the framework's caption without a title";
        EXPECT_EQ(request.strFolder, CString(m_folder.Path().c_str()))
            << "the folder as the file system names it";
        EXPECT_EQ(request.nTypeIndex, 1);
        ASSERT_EQ(request.types.size(), 2u);

        EXPECT_EQ(dlg.GetPathName(), folder + "\\" + c.path);
        EXPECT_EQ(dlg.GetFileName(), CString(c.path));
        EXPECT_EQ(dlg.GetFileExt(), CString(c.ext));
        EXPECT_EQ(CString(dlg.m_ofn.lpstrFile + dlg.m_ofn.nFileOffset), CString(c.path));
        EXPECT_EQ(CString(dlg.m_ofn.lpstrFile + dlg.m_ofn.nFileExtension), CString(c.ext));
        EXPECT_EQ(CString(dlg.m_ofn.lpstrFileTitle), CString(c.path));
        EXPECT_EQ((dlg.m_ofn.Flags & OFN_EXTENSIONDIFFERENT) != 0, c.bDifferent) << c.chosen;
        EXPECT_EQ(dlg.m_ofn.nFilterIndex, 2u);
    }
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(FileDialogTest, CancelAnswersIdCancelAndLeavesTheNameAsItWas)
{
    ScriptedChooser chooser({std::nullopt});
    CFileDialog dlg(TRUE, nullptr, "\\plans\\old.tam");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetPathName(), CString("\\plans\\old.tam"));
    const CFileChooserRequest& request = chooser.Requests().at(0);
    EXPECT_EQ(request.strTitle, CString("Open"));
    EXPECT_EQ(request.strFolder, CString("/plans/")) << "a name with a folder starts there";
    EXPECT_EQ(request.strFileName, CString("old.tam"));
    EXPECT_TRUE(request.types.empty());
}

TEST_F(FileDialogTest, RefusedOrFailingNamesBringTheChooserBackWithTheName)
{
    const CString base = CString(m_folder.Path().c_str());
    m_folder.Put("wall.tam");
    const CFileChooserAnswer wall{base + "/wall", 0};
    const CFileChooserAnswer floor{base + "/floor", 0};
    const struct
    {
        const char* what;
        BOOL bOpen;
        DWORD flags;
        int nShowings;
        const char* message; // the first words of the message shown, or none
    } cases[] = {
        // The extension made a name that exists: asked to replace, the default answer is No.
        {"replace", FALSE, OFN_OVERWRITEPROMPT, 2, "wall.tam already exists."},
        {"no prompt", FALSE, 0, 1, nullptr},
        // The extension made a name that does not exist.
        {"missing", TRUE, OFN_FILEMUSTEXIST, 2, "floor.tam\nFile not found."},
    };
    for (const auto& c : cases)
    {
        g_messages.clear();
        const CFileChooserAnswer first = c.bOpen ? floor : wall;
        ScriptedChooser chooser({first, std::nullopt});
        CFileDialog dlg(c.bOpen, "tam", nullptr, c.flags);
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(static_cast<int>(chooser.Requests().size()), c.nShowings) << c.what;
        EXPECT_EQ(result, c.nShowings == 1 ? IDOK : IDCANCEL) << c.what;
        if (c.message)
        {
            ASSERT_EQ(g_messages.size(), 1u) << c.what;
            EXPECT_EQ(g_messages[0].Find(c.message), 0) << static_cast<LPCTSTR>(g_messages[0]);
            EXPECT_EQ(chooser.Requests()[1].strFileName, CString(c.bOpen ? "floor.tam" : "wall.tam"))
                << c.what;
            EXPECT_EQ(chooser.Requests()[1].strFolder, base + "/") << c.what;
        }
        else
            EXPECT_TRUE(g_messages.empty()) << c.what;
    }

    // A name the dialog's own check refuses comes back once; the next one is taken.
    ScriptedChooser chooser({floor, wall});
    RefusingDialog dlg(FALSE, "tam", nullptr, 0);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nChecks, 2);
    EXPECT_EQ(chooser.Requests()[1].strFileName, CString("floor.tam"));
    EXPECT_EQ(dlg.GetFileName(), CString("wall.tam"));
}

class UiFileDialog : public UiTest
{
};

// Acts on the toolkit's chooser once its own loop runs: the chooser's own ShowModal and the
// dialog's it calls both announce it, and it is met once.
class ChooserHook : public wxModalDialogHook
{
public:
    ChooserHook() { Register(); }
    ~ChooserHook() override { Unregister(); }

protected:
    // When the chooser is announced, and then inside its loop.
    virtual void Angekuendigt(wxFileDialog& chooser) { (void)chooser; }
    virtual void ImLauf(wxFileDialog& chooser) = 0;

private:
    int Enter(wxDialog* pDialog) override
    {
        auto* pChooser = dynamic_cast<wxFileDialog*>(pDialog);
        if (pChooser && pChooser != m_pChooser)
        {
            m_pChooser = pChooser;
            Angekuendigt(*pChooser);
            pChooser->CallAfter([this, pChooser] { ImLauf(*pChooser); });
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
    wxFileDialog* m_pChooser = nullptr;
};

// Notes what the toolkit's chooser shows and cancels it.
class ChooserCloser : public ChooserHook
{
public:
    bool m_bShown = false;
    wxString m_title, m_folder, m_wildcard;
    int m_nType = -1;

private:
    void Angekuendigt(wxFileDialog& chooser) override
    {
        m_title = chooser.GetMessage();
        m_folder = chooser.GetDirectory();
        m_wildcard = chooser.GetWildcard();
        m_nType = chooser.GetFilterIndex();
    }
    void ImLauf(wxFileDialog& chooser) override
    {
        m_bShown = chooser.IsShown();
        chooser.EndModal(wxID_CANCEL);
    }
};

TEST_F(UiFileDialog, ToolkitChooserShowsTheRequestAndEndsOnCancel)
{
    ScratchFolder folder;
    const CString programFolder = ProgramPath(CString(folder.Path().c_str()));
    CFileDialog dlg(TRUE, "tam", nullptr, OFN_FILEMUSTEXIST, "Tamrol (*.tam)|*.tam|All Files (*.*)|*.*||");
    dlg.m_ofn.lpstrInitialDir = programFolder;
    dlg.m_ofn.lpstrTitle = "Open project";
    dlg.m_ofn.nFilterIndex = 2;

    ChooserCloser closer;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_TRUE(closer.m_bShown);
    EXPECT_EQ(closer.m_title, wxString("Open project"));
    EXPECT_EQ(closer.m_folder, wxString(folder.Path()));
    // An open chooser lists "Haus.TAM" too.
    EXPECT_EQ(closer.m_wildcard, wxString("Tamrol (*.tam)|*.[tT][aA][mM]|All Files (*.*)|*.*"));
    EXPECT_EQ(closer.m_nType, 1);
}

// A kind's standard file: "DEFAULT." and the type's first extension, in the folder, for the types
// from the first that has one; none for a type whose pattern names no single extension.
TEST(FileDialogStandardFile, IsTheTypesDefaultFileInTheFolder)
{
    ScratchFolder folder;
    std::ofstream(folder.Path() + "/DEFAULT.tgs") << "x";
    CFileChooserRequest request;
    request.types = {
        {"All Files", "*.*"}, {"All dormers", "*.tg*;*.tag"}, {"Shed", "*.tgs"}, {"Ridge", "*.tgf"}};
    request.strStandardName = "DEFAULT";
    request.nStandardFrom = 1;
    const CString ordner = folder.Path().c_str();
    const struct
    {
        int nTyp;
        bool bDatei;
    } faelle[] = {{0, false}, {1, false}, {2, true}, {3, false}, {4, false}};
    for (const auto& f : faelle)
        EXPECT_EQ(CFileDialog::StandardFile(request, f.nTyp, ordner),
                  f.bDatei ? ordner + "/DEFAULT.tgs" : CString())
            << "type " << f.nTyp;
    request.strStandardName.Empty();
    EXPECT_TRUE(CFileDialog::StandardFile(request, 2, ordner).IsEmpty()) << "no standard file asked for";
}

// A file dialog with the row of type buttons and the check box under its chooser.
class KnopfDialog : public CFileDialog
{
public:
    // Both buttons with the picture, framed by the two frames; 0: none.
    explicit KnopfDialog(UINT nBild = 0, UINT nGewaehlt = 0, UINT nAndere = 0)
        : CFileDialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, "All (*.*)|*.*|Shed (*.tgs)|*.tgs||")
    {
        SetTypeButtons("Kind:", {{nBild, 1}, {nBild, 0}}, nGewaehlt, nAndere);
        SetCheckBox("Standard", false);
        SetStandardFile("DEFAULT", 1);
    }
};

// The type buttons and the check box in the row under the chooser.
std::vector<wxBitmapButton*> ZeilenKnoepfe(wxFileDialog& chooser, wxCheckBox*& pCheckBox)
{
    std::vector<wxBitmapButton*> knoepfe;
    pCheckBox = nullptr;
    if (wxWindow* pZeile = chooser.GetExtraControl())
        for (wxWindow* pKind : pZeile->GetChildren())
        {
            if (auto* pKnopf = dynamic_cast<wxBitmapButton*>(pKind))
                knoepfe.push_back(pKnopf);
            else if (auto* pBox = dynamic_cast<wxCheckBox*>(pKind))
                pCheckBox = pBox;
        }
    return knoepfe;
}

// Ticks the check box under the chooser and presses its first type button; notes what the row
// offered.
class KnopfDruecker : public ChooserHook
{
public:
    int m_nKnoepfe = 0;
    int m_nTypNachKnopf = -1;
    bool m_bCheckBox = false;

private:
    void ImLauf(wxFileDialog& chooser) override
    {
        wxCheckBox* pCheckBox = nullptr;
        const std::vector<wxBitmapButton*> knoepfe = ZeilenKnoepfe(chooser, pCheckBox);
        m_nKnoepfe = static_cast<int>(knoepfe.size());
        m_bCheckBox = pCheckBox != nullptr;
        if (knoepfe.empty() || !pCheckBox)
            return chooser.EndModal(wxID_CANCEL);
        pCheckBox->SetValue(true);
        wxCommandEvent druck(wxEVT_BUTTON, knoepfe.front()->GetId());
        druck.SetEventObject(knoepfe.front());
        knoepfe.front()->ProcessWindowEvent(druck);
        m_nTypNachKnopf = chooser.GetFilterIndex();
        if (chooser.IsModal())
            chooser.EndModal(wxID_CANCEL);
    }
};

// With the check box ticked, the shed type's button opens the folder's DEFAULT.tgs at once; the
// answer keeps the ticked check box.
TEST_F(UiFileDialog, ATypeButtonWithTheCheckBoxTickedOpensTheStandardFile)
{
    ScratchFolder folder;
    std::ofstream(folder.Path() + "/DEFAULT.tgs") << "x";
    const CString programFolder = ProgramPath(CString(folder.Path().c_str()));
    KnopfDialog dlg;
    dlg.m_ofn.lpstrInitialDir = programFolder;
    KnopfDruecker druecker;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(druecker.m_nKnoepfe, 2) << "a button for each type, a blank one without its picture";
    EXPECT_TRUE(druecker.m_bCheckBox);
    EXPECT_EQ(druecker.m_nTypNachKnopf, 1) << "the button chose its type";
    EXPECT_EQ(dlg.GetFileName(), CString("DEFAULT.tgs"));
    EXPECT_TRUE(dlg.IsChecked());
}

namespace
{
// Presses the first type button and notes the faces of both buttons before and after.
class RahmenLeser : public ChooserHook
{
public:
    std::vector<wxImage> m_Vorher;
    std::vector<wxImage> m_Nachher;

private:
    void ImLauf(wxFileDialog& chooser) override
    {
        wxCheckBox* pCheckBox = nullptr;
        const std::vector<wxBitmapButton*> knoepfe = ZeilenKnoepfe(chooser, pCheckBox);
        for (wxBitmapButton* pKnopf : knoepfe)
            m_Vorher.push_back(pKnopf->GetBitmapLabel().ConvertToImage());
        if (!knoepfe.empty())
        {
            wxCommandEvent druck(wxEVT_BUTTON, knoepfe.front()->GetId());
            druck.SetEventObject(knoepfe.front());
            knoepfe.front()->ProcessWindowEvent(druck);
        }
        for (wxBitmapButton* pKnopf : knoepfe)
            m_Nachher.push_back(pKnopf->GetBitmapLabel().ConvertToImage());
        chooser.EndModal(wxID_CANCEL);
    }
};

wxImage Bild(UINT nId)
{
    const std::optional<CImageResource> bild = CImageResource::LoadBitmap(MAKEINTRESOURCE(nId));
    wxImage image;
    if (bild)
    {
        wxMemoryInputStream stream(bild->bytes.data(), bild->bytes.size());
        image.LoadFile(stream, wxBITMAP_TYPE_BMP);
    }
    return image;
}

// The frame of a face: its corner pixel.
wxColour Ecke(const wxImage& bild)
{
    return bild.IsOk() ? wxColour(bild.GetRed(0, 0), bild.GetGreen(0, 0), bild.GetBlue(0, 0)) : wxColour();
}
} // namespace

// The button of the chosen type wears the chosen frame, the others the other one, the picture
// inside; pressing a button moves the chosen frame to it.
TEST_F(UiFileDialog, TheChosenTypesButtonWearsTheChosenFrame)
{
    const ScopedLanguageLibrary bibliothek{"SpracheE"};
    if (!bibliothek.IsLoaded())
        GTEST_SKIP() << "no English language library in the program folder";
    const wxImage gewaehlt = Bild(IDB_EXT_FRS);
    const wxImage andere = Bild(IDB_EXT_FRN);
    ASSERT_TRUE(gewaehlt.IsOk() && andere.IsOk());
    ASSERT_NE(Ecke(gewaehlt), Ecke(andere));
    KnopfDialog dlg(IDB_EXT_TGS, IDB_EXT_FRS, IDB_EXT_FRN);
    RahmenLeser leser;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(leser.m_Vorher.size(), 2u);
    ASSERT_EQ(leser.m_Nachher.size(), 2u);
    EXPECT_EQ(leser.m_Vorher[0].GetSize(), gewaehlt.GetSize()) << "the picture stretched into the frame";
    // "All" (type 0) is chosen first; the first button chooses "Shed".
    EXPECT_EQ(Ecke(leser.m_Vorher[0]), Ecke(andere));
    EXPECT_EQ(Ecke(leser.m_Vorher[1]), Ecke(gewaehlt));
    EXPECT_EQ(Ecke(leser.m_Nachher[0]), Ecke(gewaehlt));
    EXPECT_EQ(Ecke(leser.m_Nachher[1]), Ecke(andere));
}

namespace
{
// A call of the toolkit beneath wxWidgets, looked up in the program by its name.
template <class Call> Call ToolkitCall(const char* pName)
{
    return reinterpret_cast<Call>(dlsym(RTLD_DEFAULT, pName));
}

// The save chooser's name field.
void* NamensFeld(void* pWidget)
{
    const TamToolkitNative& toolkit = *TamToolkit();
    if (toolkit.typeCheckInstanceIsA(pWidget, toolkit.typeFromName("GtkFileChooserEntry")))
        return pWidget;
    if (!toolkit.typeCheckInstanceIsA(pWidget, toolkit.containerGetType()))
        return nullptr;
    std::pair<void*, void*> suche{nullptr, nullptr}; // found, unused
    toolkit.containerForall(
        pWidget,
        [](void* pKind, void* pData)
        {
            auto* pGefunden = static_cast<std::pair<void*, void*>*>(pData);
            if (!pGefunden->first)
                pGefunden->first = NamensFeld(pKind);
        },
        &suche);
    return suche.first;
}

// Types a name into the save chooser's field and presses Return while the chooser has not taken the
// name in yet (its Save button still disabled), optionally changes the name then, and lets the
// chooser catch up (the button enabled). A chooser that does not end by itself is cancelled.
class ReturnImNamensfeld : public ChooserHook
{
public:
    explicit ReturnImNamensfeld(const char* pszNachReturn) : m_pszNachReturn(pszNachReturn) {}
    bool m_bFeld = false;

private:
    void ImLauf(wxFileDialog& chooser) override
    {
        m_pChooser = &chooser;
        m_Uhr.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Schritt(); });
        m_Uhr.Start(100);
    }
    void Schritt()
    {
        wxFileDialog& chooser = *m_pChooser;
        if (!chooser.IsModal())
            return m_Uhr.Stop();
        const TamToolkitNative& toolkit = *TamToolkit();
        void* pDialog = chooser.GetHandle();
        ++m_nSchritte;
        if (m_nSchritte == 1)
        {
            void* pFeld = NamensFeld(pDialog);
            void* pKnopf = toolkit.windowGetDefaultWidget(pDialog);
            m_bFeld = pFeld && pKnopf;
            if (!m_bFeld)
                return chooser.EndModal(wxID_CANCEL);
            ToolkitCall<void (*)(void*, const char*)>("gtk_entry_set_text")(pFeld, "neu");
            ToolkitCall<void (*)(void*, int)>("gtk_widget_set_sensitive")(pKnopf, 0);
            ToolkitCall<void (*)(void*)>("gtk_widget_grab_focus")(pFeld);
            toolkit.widgetActivate(pFeld);
            if (m_pszNachReturn)
                ToolkitCall<void (*)(void*, const char*)>("gtk_entry_set_text")(pFeld, m_pszNachReturn);
            ToolkitCall<void (*)(void*, int)>("gtk_widget_set_sensitive")(pKnopf, 1);
        }
        else if (m_nSchritte > 20)
            chooser.EndModal(wxID_CANCEL);
    }

    const char* m_pszNachReturn;
    wxFileDialog* m_pChooser = nullptr;
    wxTimer m_Uhr;
    int m_nSchritte = 0;
};
} // namespace

// Return in the save chooser's name field saves under the name, also when it comes before the
// chooser has taken the name in; a name changed meanwhile is not saved by that Return.
TEST_F(UiFileDialog, ReturnInTheSaveChoosersNameFieldSavesUnderTheName)
{
    if (!TamToolkit())
        GTEST_SKIP() << "the toolkit's own calls are missing";
    for (const char* pszNachReturn : {static_cast<const char*>(nullptr), "anders"})
    {
        SCOPED_TRACE(pszNachReturn ? "the name changed after Return" : "Return on the name");
        ScratchFolder folder;
        CFileDialog dlg(FALSE, "tgf", nullptr, OFN_OVERWRITEPROMPT,
                        "All Files (*.*)|*.*|Ridge (*.tgf)|*.tgf||");
        const CString programFolder = ProgramPath(CString(folder.Path().c_str()));
        dlg.m_ofn.lpstrInitialDir = programFolder;
        dlg.m_ofn.nFilterIndex = 2;
        ReturnImNamensfeld benutzer(pszNachReturn);
        const INT_PTR nAntwort = dlg.DoModal();
        ASSERT_TRUE(benutzer.m_bFeld) << "the chooser has its name field and Save button";
        if (pszNachReturn)
        {
            EXPECT_EQ(nAntwort, IDCANCEL);
        }
        else
        {
            ASSERT_EQ(nAntwort, IDOK);
            EXPECT_EQ(dlg.GetPathName(), programFolder + "\\neu.tgf");
        }
    }
}

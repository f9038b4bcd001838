// The insert dialog of the CAD symbols over the folder tests/data/symbols (written by ezdxf,
// make_symbols.py there): the tree without the folder that holds no symbol, the count, the
// preview fitted into its window, units and scale, "Load" into the store for the architecture
// sheet only, and the settings and the window's place kept over closing; pictures of the dialog in
// the three languages (ui-cad-objects-<language>.png).
#include "core/iter/SimpleIter.h"
#include "dialogs/cad/DlgCadObjects.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "dialogs/tests/UiStoreTest.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "model/cad/CadObjekte.h"
#include "platform/base/MessageBox.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/TestData.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

namespace dlg_cad_objects_test
{
// The architecture sheet as the dialog meets it: a window that keeps the commands it is sent.
class CTestBlatt : public CWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        // Keeps the command's number without its notification code, in the order of arrival. TRUE
        // says that it is handled, so it goes no further.
        m_Befehle.push_back(LOWORD(wParam));
        return TRUE;
    }
    std::vector<UINT> m_Befehle;
};

class CSymbolFrame : public CDialogFrame
{
public:
    CString GetPfad(int nKind, BOOL bSeparator) const override
    {
        // Only the request for kind 8 with a separator gets the symbols folder; any other
        // combination gets an empty path, so a dialog asking differently would find no symbols.
        return nKind == 8 && bSeparator ? m_Symbole : CString();
    }
    const CZeichenBereich* GetAktiverZeichenBereich() const override { return &m_Bereich; }
    CWnd* GetArchitekturBlattFenster() const override { return m_pArchitektur; }

    CString m_Symbole;
    CTestArbeitsBereich m_Bereich;
    // Null stands for an architecture sheet that is not open; the loading test sets it so to see
    // that nothing is stored.
    CWnd* m_pArchitektur = nullptr;
};

class UiDlgCadObjects : public UiStoreTest
{
protected:
    void SetUp() override
    {
        UiStoreTest::SetUp();
        if (IsSkipped())
            return;
        // Sends the settings to a file in the scratch folder, so that a test neither reads nor
        // changes the user's own. TearDown takes the name back before the string goes.
        m_App.m_pszProfileName = m_Profil;
        // Ends with a backslash, as the names of folders and files are appended to it directly.
        m_Frame.m_Symbole = CString((TestDataFolder("dialogs") / "symbols").string().c_str()) + "\\";
        // A real window, though never shown, because the dialog's commands have to reach it by
        // handle.
        ASSERT_TRUE(m_Blatt.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
        m_Frame.m_pArchitektur = &m_Blatt;
        // The frame is installed last, when its folder and its sheet are in place.
        m_Install.emplace(&m_Frame);
    }
    void TearDown() override
    {
        // The dialog goes first: it writes its settings when it closes, and for that the profile,
        // the frame and the sheet must still be there.
        Schliesse();
        if (m_Blatt.m_hWnd)
            m_Blatt.DestroyWindow();
        m_Install.reset();
        m_App.m_pszProfileName = nullptr;
        StoreTest::TearDown();
    }

    void Oeffne()
    {
        // A dialog left open is closed first, so opening twice also shows that the settings are
        // written and read again.
        Schliesse();
        m_pDialog = std::make_unique<CDlgCadObjects>(nullptr);
        ASSERT_TRUE(m_pDialog->Create(CDlgCadObjects::IDD));
        m_pDialog->ShowWindow(SW_SHOW);
        AfxPumpMessages();
    }
    void Schliesse()
    {
        // The window is destroyed while the dialog object is still whole, so its own handlers for
        // closing run; in the destructor of the base they would no longer be reached.
        if (m_pDialog && m_pDialog->m_hWnd)
            m_pDialog->DestroyWindow();
        m_pDialog.reset();
    }
    // The item of the path of names below the root.
    HTREEITEM Eintrag(std::initializer_list<const char*> namen)
    {
        CTreeCtrl& baum = m_pDialog->GetBaum();
        // Goes down one level for a name: the children of the item found so far are searched for
        // the next name. A name that is missing gives null, an empty path the root itself.
        HTREEITEM hItem = TVI_ROOT;
        for (const char* name : namen)
        {
            HTREEITEM hKind = baum.GetChildItem(hItem);
            while (hKind && baum.GetItemText(hKind) != name)
                hKind = baum.GetNextSiblingItem(hKind);
            if (!hKind)
                return nullptr;
            hItem = hKind;
        }
        return hItem;
    }
    std::vector<CString> Kinder(HTREEITEM hItem)
    {
        std::vector<CString> namen;
        CTreeCtrl& baum = m_pDialog->GetBaum();
        for (HTREEITEM h = baum.GetChildItem(hItem); h; h = baum.GetNextSiblingItem(h))
            namen.push_back(baum.GetItemText(h));
        return namen;
    }
    void Waehle(std::initializer_list<const char*> namen)
    {
        const HTREEITEM hItem = Eintrag(namen);
        // A wrong path ends this helper only, with the failure recorded; the selection then stays
        // as it was.
        ASSERT_NE(hItem, nullptr);
        m_pDialog->GetBaum().SelectItem(hItem);
        // Whatever the selection sets off, such as reading the preview, is done before the test
        // looks at it.
        AfxPumpMessages();
    }
    void Klicke(int nId, BOOL bChecked)
    {
        // The units exclude each other, but CheckDlgButton knows nothing of groups, so all four
        // are cleared before the chosen one is set.
        const int kEinheiten[] = {CDlgCadObjects::kMeter, CDlgCadObjects::kDezimeter, CDlgCadObjects::kZentimeter,
                                  CDlgCadObjects::kMillimeter};
        if (std::find(std::begin(kEinheiten), std::end(kEinheiten), nId) != std::end(kEinheiten))
            for (const int nKnopf : kEinheiten)
                m_pDialog->CheckDlgButton(nKnopf, 0);
        // The scale button is pressed and keeps no state, so it gets the click alone.
        if (nId != CDlgCadObjects::kSkalieren)
            m_pDialog->CheckDlgButton(nId, bChecked);
        m_pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                             reinterpret_cast<LPARAM>(m_pDialog->GetDlgItem(nId)->m_hWnd));
    }
    CString Text(int nId) { return DialogItemText(*m_pDialog, nId); }
    // Counts the CAD objects in the store, which tells whether Load has really added one.
    static int Gespeicherte() { return CTypIter<CGOCadObj>(FALSE).Count(); }

    // The application whose profile the dialog keeps its settings in.
    CWinApp m_App;
    ScratchFolder m_Scratch;
    // Built from the scratch folder and therefore declared after it.
    CString m_Profil = m_Scratch / "CadObjects.ini";
    CSymbolFrame m_Frame;
    std::optional<CScopedInstall<CDialogFrame>> m_Install;
    CTestBlatt m_Blatt;
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    RecordedMessageBoxes m_Boxen;
    std::unique_ptr<CDlgCadObjects> m_pDialog;
};

TEST_F(UiDlgCadObjects, TreeShowsTheSymbolFoldersAndCountsThem)
{
    Oeffne();
    EXPECT_EQ(Text(CDlgCadObjects::kAnzahl), "3 objects in 3 folders.") << "the root, Doors and Roof hold one each";
    EXPECT_EQ(Kinder(TVI_ROOT), (std::vector<CString>{"Doors", "Windows", "arcs.dxf"})) << "folders first";
    // The subfolder Details has no symbol in it and so must not appear among the children.
    EXPECT_EQ(Kinder(Eintrag({"Doors"})), (std::vector<CString>{"door.dxf"})) << "Details holds no symbol";
    EXPECT_EQ(Kinder(Eintrag({"Windows", "Roof"})), (std::vector<CString>{"SKYLIGHT.DXF"}))
        << "the pattern takes any case";

    CTreeCtrl& baum = m_pDialog->GetBaum();
    const HTREEITEM hDoors = Eintrag({"Doors"});
    int nBild = -1, nGewaehlt = -1;
    // The picture of a folder follows its state: open when expanded, closed again when collapsed.
    // The messages are pumped in between so that the tree's notification has been handled.
    baum.Expand(hDoors, TVE_EXPAND);
    AfxPumpMessages();
    baum.GetItemImage(hDoors, nBild, nGewaehlt);
    EXPECT_EQ(nBild, CDlgCadObjects::kOffenerOrdnerBild);
    baum.Expand(hDoors, TVE_COLLAPSE);
    AfxPumpMessages();
    baum.GetItemImage(hDoors, nBild, nGewaehlt);
    EXPECT_EQ(nBild, CDlgCadObjects::kOrdnerBild);

    Waehle({"Windows", "Roof", "SKYLIGHT.DXF"});
    EXPECT_EQ(m_pDialog->GetPfadDesEintrags(), m_Frame.m_Symbole + "Windows\\Roof\\SKYLIGHT.DXF");
    Waehle({"Windows"});
    EXPECT_EQ(m_pDialog->GetPfadDesEintrags(), "") << "a folder is no file";
}

TEST_F(UiDlgCadObjects, MissingSymbolsFolderGivesAnEmptyTree)
{
    // The folder does not exist; the dialog must open all the same, with an empty tree and a count
    // of zero.
    m_Frame.m_Symbole = CString(m_Scratch / "none") + "\\";
    Oeffne();
    EXPECT_EQ(Text(CDlgCadObjects::kAnzahl), "0 objects in 0 folders.");
    EXPECT_TRUE(Kinder(TVI_ROOT).empty());
}

TEST_F(UiDlgCadObjects, PreviewFollowsUnitAndScale)
{
    Oeffne();
    // Switched on before the choice, so that selecting the file reads it.
    Klicke(CDlgCadObjects::kVorschau, TRUE);
    Waehle({"Doors", "door.dxf"});
    ASSERT_NE(m_pDialog->GetVorschauObjekt(), nullptr);
    EXPECT_EQ(m_pDialog->GetVorschauObjekt()->GetKanten().GetSize(), 5);
    EXPECT_EQ(Text(CDlgCadObjects::kAusdehnung), "Max. horiz. expansion: 2000.00m") << "read in metres";

    struct Schritt
    {
        int nId;
        const char* faktor;
        const char* ausdehnung;
    };
    // The steps build on each other. 2000 units are 2.00m in millimetres; the factors 0 and 100000
    // are refused and leave that; 2 doubles it to 4.00m; centimetres then give 20m * 2 = 40.00m,
    // so the factor outlives a change of unit.
    for (const Schritt& s : {Schritt{CDlgCadObjects::kMillimeter, nullptr, "2.00m"},
                             Schritt{CDlgCadObjects::kSkalieren, "0", "2.00m"},
                             Schritt{CDlgCadObjects::kSkalieren, "100000", "2.00m"},
                             Schritt{CDlgCadObjects::kSkalieren, "2", "4.00m"},
                             Schritt{CDlgCadObjects::kZentimeter, nullptr, "40.00m"}})
    {
        // The factor is typed before the click, because the scale button reads the edit when it is
        // pressed.
        if (s.faktor)
            m_pDialog->SetDlgItemText(CDlgCadObjects::kFaktor, s.faktor);
        Klicke(s.nId, TRUE);
        EXPECT_EQ(Text(CDlgCadObjects::kAusdehnung), CString("Max. horiz. expansion: ") + s.ausdehnung)
            << s.nId << " " << (s.faktor ? s.faktor : "");
    }

    Klicke(CDlgCadObjects::kVorschau, FALSE);
    EXPECT_EQ(m_pDialog->GetVorschauObjekt(), nullptr);
    // A single blank and not an empty text stands in the label when there is no preview.
    EXPECT_EQ(Text(CDlgCadObjects::kAusdehnung), " ");
}

TEST(DlgCadObjectsPreview, FitsNinetyPercentCentredWithYUp)
{
    CTestArbeitsBereich bereich;
    CRefPointer<CGOCadObj> pLeer = new CGOCadObj(0, 57, 50, &bereich, CGOCadObj::kStatusGezeichnet, 1);
    CRefPointer<CGOCadLine> pLinie =
        new CGOCadLine(CPunkt(0, 0, 0), CPunkt(20, 10, 0), 57, 50, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    // The middle of the window is (100, 50). 20 units may take 90 % of 200 pixels and 10 units 90
    // % of 100, which is 9 pixels a unit both ways; the line's own middle (10, 5) falls on the
    // window's.
    const std::vector<SVorschauLinie> linien = VorschauLinien(*pLinie, &bereich, 201, 101);
    ASSERT_EQ(linien.size(), 1u);
    EXPECT_EQ(linien[0].a, CPoint(10, 95)) << "x: 100 - 9 * 10, y: 50 + 9 * 5";
    EXPECT_EQ(linien[0].b, CPoint(190, 5)) << "y grows upwards";

    CRefPointer<CGOCadLine> pWaagerecht =
        new CGOCadLine(CPunkt(0, 0, 0), CPunkt(2, 0, 0), 57, 50, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    // Without a height there is nothing to divide by for the scale, so the result is empty instead
    // of a line at a chance place.
    EXPECT_TRUE(VorschauLinien(*pWaagerecht, &bereich, 201, 101).empty()) << "no extent in y";
    EXPECT_TRUE(VorschauLinien(*pLeer, &bereich, 201, 101).empty()) << "no edges";
}

TEST_F(UiDlgCadObjects, LoadStoresACopyForTheArchitectureSheet)
{
    Oeffne();
    Klicke(CDlgCadObjects::kVorschau, FALSE);
    Klicke(CDlgCadObjects::kMillimeter, TRUE);
    // A folder gives no path to read and the preview is off, so Load has no source at all.
    Waehle({"Doors"});
    m_pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(Gespeicherte(), 0) << "a folder and nothing previewed";
    Waehle({"arcs.dxf"});
    m_pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(Gespeicherte(), 0) << "a file without lines";

    Waehle({"Doors", "door.dxf"});
    EXPECT_EQ(m_pDialog->GetVorschauObjekt(), nullptr) << "the preview is off";
    m_pDialog->SendMessage(WM_COMMAND, IDOK);
    AfxPumpMessages();
    ASSERT_NE(m_pDialog->GetErgebnis(), nullptr) << "Load reads the file itself";
    EXPECT_EQ(Gespeicherte(), 1);
    const CGOCadObj& ergebnis = *m_pDialog->GetErgebnis();
    EXPECT_EQ(ergebnis.GetEinheit(), CGOCadObj::kMillimeter);
    EXPECT_EQ(ergebnis.GetStift(), CDlgCadObjects::kStift);
    EXPECT_EQ(ergebnis.GetLayer(), CDlgCadObjects::kLayer);
    // The reference point is set to the start of the first edge, the point by which the symbol can
    // then be placed.
    EXPECT_EQ(ergebnis.GetBezugspunkt(), *ergebnis.GetKanten().GetAt(ergebnis.GetKanten().m_nBase)->GetAnfangsPunkt());
    EXPECT_TRUE(ergebnis.IsModified());
    // Exactly one command: the two attempts before, which stored nothing, must not have sent the
    // sheet anything either.
    EXPECT_EQ(m_Blatt.m_Befehle, (std::vector<UINT>{ID_CADOBJ_PLATZIEREN}));
    EXPECT_NE(m_pDialog->m_hWnd, nullptr) << "the dialog stays open";

    // Switching the preview on reads the file that is already selected, without a new choice in
    // the tree.
    Klicke(CDlgCadObjects::kVorschau, TRUE);
    ASSERT_NE(m_pDialog->GetVorschauObjekt(), nullptr);
    m_pDialog->SendMessage(WM_COMMAND, IDOK);
    // Were it the same object, the store and the preview would share it, and a new unit or factor
    // in the dialog would reach the stored symbol.
    EXPECT_NE(m_pDialog->GetErgebnis(), m_pDialog->GetVorschauObjekt()) << "a copy of the previewed symbol";
    EXPECT_EQ(Gespeicherte(), 2);

    m_Frame.m_pArchitektur = nullptr;
    m_pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(Gespeicherte(), 2) << "only the architecture sheet places symbols";
}

TEST_F(UiDlgCadObjects, UnreadableSymbolIsToldAndInsertsNothing)
{
    // A line whose coordinate is no number.
    std::filesystem::create_directory(static_cast<LPCTSTR>(m_Scratch / "symbols"));
    // A DXF file is made of pairs of lines, a group code and its value; code 10 calls for a number
    // and finds a letter. The stream is a temporary, so the file is closed and complete before the
    // dialog opens.
    std::ofstream(static_cast<LPCTSTR>(m_Scratch / "symbols/broken.dxf")) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nx\n";
    m_Frame.m_Symbole = CString(m_Scratch / "symbols") + "\\";
    Oeffne();
    Klicke(CDlgCadObjects::kVorschau, TRUE);
    Waehle({"broken.dxf"});
    EXPECT_EQ(m_pDialog->GetVorschauObjekt(), nullptr);
    EXPECT_EQ(RecordedMessageBoxes::Texts().size(), 1u) << "the reader's failure is told";
    // With the preview off, Load has to read the file itself, which fails a second time and brings
    // the second message.
    Klicke(CDlgCadObjects::kVorschau, FALSE);
    m_pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(Gespeicherte(), 0);
    EXPECT_EQ(RecordedMessageBoxes::Texts().size(), 2u) << "and told again by Load";
    EXPECT_TRUE(m_Blatt.m_Befehle.empty());
}

TEST_F(UiDlgCadObjects, SettingsAndPlaceSurviveClosing)
{
    Oeffne();
    Klicke(CDlgCadObjects::kVorschau, TRUE);
    Klicke(CDlgCadObjects::kDezimeter, TRUE);
    m_pDialog->MoveWindow(CRect(40, 30, 40 + 500, 30 + 380));
    // Cancel only sends the sheet a command and leaves the window standing; the settings are
    // written later, when Schliesse destroys it.
    m_pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    EXPECT_NE(m_pDialog->m_hWnd, nullptr) << "the sheet closes the dialog";
    EXPECT_EQ(m_Blatt.m_Befehle, (std::vector<UINT>{ID_CADOBJ_SCHLIESSEN}));
    Schliesse();
    EXPECT_EQ(m_App.GetProfileString("Settings", "CadDlgPreview", ""), "1");
    EXPECT_EQ(m_App.GetProfileString("Settings", "CadDlgUnit", ""), "1");
    EXPECT_FALSE(m_App.GetProfileString("DlgSettings", "CadObj", "").IsEmpty());

    // A new dialog object, so what it shows can only come from the profile.
    Oeffne();
    EXPECT_TRUE(m_pDialog->IsDlgButtonChecked(CDlgCadObjects::kVorschau));
    EXPECT_EQ(m_pDialog->GetEinheit(), CGOCadObj::kDezimeter);
    CRect lage;
    m_pDialog->GetWindowRect(&lage);
    EXPECT_EQ(lage.left, 40);
    EXPECT_EQ(lage.top, 30);
}

TEST_F(UiDlgCadObjects, ControlsAreLockedWhileTheSheetPlaces)
{
    Oeffne();
    // While the sheet places a symbol, the tree, the unit, the preview and both buttons are
    // locked; the scale button stays usable.
    m_pDialog->SperreSteuerelemente(TRUE);
    for (const int nId : {IDOK, IDCANCEL, CDlgCadObjects::kBaum, CDlgCadObjects::kMillimeter, CDlgCadObjects::kVorschau})
        EXPECT_FALSE(m_pDialog->GetDlgItem(nId)->IsWindowEnabled()) << nId;
    EXPECT_TRUE(m_pDialog->GetDlgItem(CDlgCadObjects::kSkalieren)->IsWindowEnabled());
    m_pDialog->SperreSteuerelemente(FALSE);
    EXPECT_TRUE(m_pDialog->GetDlgItem(IDOK)->IsWindowEnabled());
}

TEST_F(UiDlgCadObjects, PicturesInEveryLanguage)
{
    InJederSprache(
        [&](const CString& endung)
        {
            for (const bool bVorschau : {false, true})
            {
                // Opened anew for a picture, so that the texts come in the current language;
                // Klicke then sets the preview explicitly, since the dialog remembers it from the
                // time before.
                Oeffne();
                Klicke(CDlgCadObjects::kVorschau, bVorschau);
                m_pDialog->GetBaum().Expand(Eintrag({"Doors"}), TVE_EXPAND);
                Waehle({"Doors", "door.dxf"});
                const CString name = CString("ui-cad-objects") + (bVorschau ? "-preview" : "-empty") + endung;
                // The labels' new texts are laid out by the toolkit's clock before it can draw.
                PumpUntil([] { return false; }, 300);
                EXPECT_TRUE(SaveWindowPicture(m_pDialog.get(), name));
                Schliesse();
            }
        });
}
} // namespace dlg_cad_objects_test

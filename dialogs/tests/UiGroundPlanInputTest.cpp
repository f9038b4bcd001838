// The ground-plan input dialogs driven as the polygon tools and the wall sheet open them: the point
// entry with its reference systems, coordinate kinds and interior angle, a 10 m x 8 m ground plan
// entered wall by wall and read back from the model, the width, wall type and last-wall switch of
// exterior walls, the wall heights, and the storey dialog's name checks and last entries; pictures
// of each dialog in the three languages (ui-<dialog>-<language>.png).
#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "core/tests/StoredObjects.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/groundplan/DlgAussenwand.h"
#include "dialogs/groundplan/DlgDachgrundWohnraum.h"
#include "dialogs/groundplan/DlgEtage.h"
#include "dialogs/groundplan/DlgInnenmauer.h"
#include "dialogs/groundplan/DlgPeTraufeEdit.h"
#include "dialogs/groundplan/DlgPeWandhoehe.h"
#include "dialogs/groundplan/DlgPolygonEditor.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "model/layers/Schichten.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Profile.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/target/DialogMapper5.h"
#include "values/tests/DialogTargetSupport.h"

namespace ui_ground_plan_input_test
{
namespace
{
// Radians in one degree. Multiplying turns a table's degrees into radians, dividing turns a radian
// result into degrees for comparison with a field.
constexpr double kGrad = kPi / 180.0;

// The wall-type choice of the layer database answered with a fixed name, the lists asked recorded.
class CWandtypFrame : public CDialogFrame
{
public:
    // The object registers itself as the installed frame and takes itself out again on
    // destruction. The tests declare it ahead of the dialogs, so that it outlives them; two living
    // at once would displace each other.
    CWandtypFrame() { Install(this); }
    ~CWandtypFrame() override { Install(nullptr); }
    // Neither the list nor the current name influences the answer; both are just recorded. The
    // override is const, which is why the record it writes to is mutable.
    CString WaehleWandtyp(int nListe, CWnd*, const CString& current) const override
    {
        m_Gefragt.emplace_back(nListe, current);
        return m_Antwort;
    }
    // May be changed between two clicks, so that a test can tell which button filled which field.
    CString m_Antwort = "Holzrahmen 16";
    // One pair for each call: the number of the list asked for, then the name that stood in the
    // dialog at that moment. In the tests below list 1 holds the exterior walls and list 0 the
    // interior walls.
    mutable std::vector<std::pair<int, CString>> m_Gefragt;
};

// The three mode words and the references a polygon tool keeps between its dialogs.
// A case of one field's input: the text typed into the field and the message that refuses it
// there, or none where the dialog takes it.
struct SFeldEingabe
{
    const char* pszFall;
    int nFeld;
    const char* pszText;
    // Null marks an entry that the dialog must accept; the loops choose their expectations by it.
    const char* pszMeldung;
};

// The dialogs receive pointers to these members and write through them, so one object carries the
// state from dialog to dialog and has to outlive each of them. The defaults are polar entry from
// the start point with the interior angle.
struct SWerkzeug
{
    int nBezug = CDlgPeBase::kStartpunkt;
    // 0 is Cartesian entry by dx and dy, 1 is polar entry by length and angle. The fields of the
    // other kind are disabled.
    int nArt = 1;
    // 0 is the absolute angle, 1 the interior angle against the previous edge. A dialog sets this
    // back to 0 itself where the interior angle cannot be used, for instance relative to the
    // origin.
    int nWinkelmodus = 1;
    // Becomes 1 when an exterior-wall dialog is confirmed with the last-wall switch on; the loop
    // that enters the rectangle ends on it.
    Int letzteWand{0};
};

class UiGroundPlanInput : public UiTest
{
protected:
    static bool IsChecked(CWnd& dialog, int nId) { return dialog.IsDlgButtonChecked(nId) == BST_CHECKED; }
    // Replaces the whole text without moving the focus. Where a dialog reacts to leaving a field,
    // the test has to send WM_KILLFOCUS itself.
    static void Type(CWnd& dialog, int nId, const char* text) { dialog.GetDlgItem(nId)->SetWindowText(text); }
    // An entry refused at its field: one box with the text, the dialog still open, the focus in the
    // field that holds the entry.
    static void ExpectRefusedAt(const CShownBoxes& boxes, CWnd& dialog, int nFeld, const char* pszMeldung)
    {
        // The assertion leaves this helper, not the calling test: after a wrong number of boxes
        // the test goes on with its own checks. The callers' SCOPED_TRACE tells which case failed.
        ASSERT_EQ(boxes.m_Boxes.size(), 1u);
        EXPECT_STREQ(boxes.m_Boxes[0].text, pszMeldung);
        EXPECT_TRUE(dialog.IsWindowVisible());
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(nFeld));
    }
    // The angle edit's number in degrees, whatever unit label or decimal comma it shows.
    static double Grad(CWnd& dialog)
    {
        CString text = DialogItemText(dialog, IDC_PE_WINKEL);
        text.Replace(',', '.');
        // atof reads up to the first character that does not belong to a number, so a unit label
        // behind the angle does no harm. The comma had to become a point first, or the decimals
        // would be cut off. A field without a number gives 0.
        return std::atof(text);
    }

    // The expected messages and names in the tests are the English ones, so this library has to be
    // loaded before a dialog is created.
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    // Supplies the data folder in which the last-entry file is written and read, so the wall types
    // remembered by one test stay out of the user's own settings.
    CScratchSettings m_Settings;
};

// The interior angle is 180 degrees minus the turn from the edge's direction to the absolute
// angle, brought into one full circle. After an edge along y (90 degrees) an absolute 180 gives
// 180 - (180 - 90) = 90. An absolute 300 after an edge along x gives -120, which becomes 240.
// Without an edge the angle passes through unchanged.
TEST(InnenwinkelUmrechnung, TurnsBetweenAbsoluteAndInteriorAngles)
{
    const CKante waagerecht(CPunkt(0, 0, 0), CPunkt(5, 0, 0));
    const CKante senkrecht(CPunkt(0, 0, 0), CPunkt(0, 5, 0));
    struct Fall
    {
        const char* pszName;
        const CKante* pKante;
        double dAbsolut;
        double dInnen;
    };
    const Fall faelle[] = {
        {"45 degrees after an edge along x", &waagerecht, 45, 135},
        {"straight on", &waagerecht, 0, 180},
        {"turning back", &waagerecht, 180, 0},
        {"after an edge along y", &senkrecht, 180, 90},
        {"below the edge", &waagerecht, 300, 240},
        {"no edge", nullptr, 45, 45},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const double dInnen = InnenwinkelUmrechnung(fall.dAbsolut * kGrad, fall.pKante);
        EXPECT_NEAR(dInnen, fall.dInnen * kGrad, 1e-12);
        // The same function converts both ways: 240 after an edge along x gives 180 - 240 = -60,
        // which is 300 again. The dialog can therefore switch between the two modes without losing
        // the first angle.
        EXPECT_NEAR(InnenwinkelUmrechnung(dInnen, fall.pKante), fall.dAbsolut * kGrad, 1e-12) << "its own inverse";
    }
}

// A remembered reference whose point is not there is replaced by the origin, even if the other
// point is given. The replacement is written back through the caller's mode word, so the next
// dialog opens with it.
TEST_F(UiGroundPlanInput, AMissingReferenceFallsBackToTheOrigin)
{
    struct Fall
    {
        const char* pszName;
        int nBezug;
        bool bReferenz;
        bool bStart;
        // What the caller's mode word must hold once the dialog is created.
        int nBezugDanach;
        int nRadio;
    };
    const Fall faelle[] = {
        {"reference point missing", CDlgPeBase::kReferenzpunkt, false, true, CDlgPeBase::kUrsprung,
         IDC_PE_BEZUG_URSPRUNG},
        {"start point missing", CDlgPeBase::kStartpunkt, true, false, CDlgPeBase::kUrsprung, IDC_PE_BEZUG_URSPRUNG},
        {"reference point given", CDlgPeBase::kReferenzpunkt, true, false, CDlgPeBase::kReferenzpunkt,
         IDC_PE_BEZUG_REFERENZ},
        {"start point given", CDlgPeBase::kStartpunkt, false, true, CDlgPeBase::kStartpunkt, IDC_PE_BEZUG_START},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CPunkt punkt(3, 4, 0);
        CPunkt referenz(1, 1, 0);
        CPunkt start(2, 2, 0);
        // Copies, because the dialog writes to them and the table is constant.
        int nBezug = fall.nBezug;
        int nArt = 0;
        int nWinkelmodus = 0;
        // A null pointer is how a caller says that a reference does not exist; the dialog disables
        // the button that belongs to it.
        CDlgPeBase dialog(IDD_PE_AUSSENWAND, nullptr, &punkt, nullptr, fall.bReferenz ? &referenz : nullptr,
                          fall.bStart ? &start : nullptr, nullptr, &nBezug, &nArt, &nWinkelmodus);
        ASSERT_TRUE(dialog.Create(IDD_PE_AUSSENWAND));
        EXPECT_EQ(nBezug, fall.nBezugDanach);
        // The search covers the identifiers from the reference button to the start button, so the
        // origin's button must have its identifier in that range to be found.
        EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_PE_BEZUG_REFERENZ, IDC_PE_BEZUG_START), fall.nRadio);
        EXPECT_EQ(IsItemEnabled(dialog, IDC_PE_BEZUG_REFERENZ), fall.bReferenz);
        EXPECT_EQ(IsItemEnabled(dialog, IDC_PE_BEZUG_START), fall.bStart);
        dialog.DestroyWindow();
    }
}

// Walks one dialog through Cartesian, polar absolute, polar interior and origin entry. Each step
// builds on the mode the click before it left behind, so the steps cannot be reordered.
TEST_F(UiGroundPlanInput, ThePointIsShownAndReadRelativeToItsReference)
{
    CPunkt punkt(4, 5, 1);
    CPunkt start(1, 1, 0.5);
    // Runs from (1, -3) to the start point (1, 1), so its direction is 90 degrees. The edge passed
    // as the previous one ends where the new one starts.
    const CKante kante(CPunkt(1, -3, 0), start);
    int nBezug = CDlgPeBase::kStartpunkt;
    int nArt = 0;
    int nWinkelmodus = 0;
    CDlgPeBase dialog(IDD_PE_AUSSENWAND, nullptr, &punkt, nullptr, nullptr, &start, &kante, &nBezug, &nArt,
                      &nWinkelmodus);
    ASSERT_TRUE(dialog.Create(IDD_PE_AUSSENWAND));
    // The point less its start: 4 - 1 = 3 and 5 - 1 = 4. The fields show a decimal comma and four
    // places.
    EXPECT_STREQ(DialogItemText(dialog, IDC_PE_DX), "3,0000");
    EXPECT_STREQ(DialogItemText(dialog, IDC_PE_DY), "4,0000");
    EXPECT_TRUE(IsItemEnabled(dialog, IDC_PE_DX));
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_PE_LAENGE));
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_PE_INNENWINKEL));

    // Polar: length 5 along atan(4/3); the interior angle against the edge along y.
    ClickButton(dialog, IDC_PE_POLAR);
    EXPECT_EQ(nArt, 1);
    EXPECT_STREQ(DialogItemText(dialog, IDC_PE_LAENGE), "5,0000");
    // About 53.13 degrees. The tolerance of 1e-3 leaves room for the four places the field shows.
    EXPECT_NEAR(Grad(dialog), std::atan2(4.0, 3.0) / kGrad, 1e-3);
    EXPECT_TRUE(IsItemEnabled(dialog, IDC_PE_INNENWINKEL));
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_PE_DX));
    ClickButton(dialog, IDC_PE_INNENWINKEL);
    EXPECT_EQ(nWinkelmodus, 1);
    // 180 - (53.13 - 90) = 216.87 degrees: the new edge turns right from the old one, so the
    // interior angle exceeds 180.
    EXPECT_NEAR(Grad(dialog), 180.0 - (std::atan2(4.0, 3.0) / kGrad - 90.0), 1e-3);
    ClickButton(dialog, IDC_PE_WINKEL_ABSOLUT);
    EXPECT_EQ(nWinkelmodus, 0);
    EXPECT_NEAR(Grad(dialog), std::atan2(4.0, 3.0) / kGrad, 1e-3) << "back to the first angle";

    // Relative to the origin the interior angle goes and the point is shown as it is.
    ClickButton(dialog, IDC_PE_INNENWINKEL);
    ClickButton(dialog, IDC_PE_BEZUG_URSPRUNG);
    EXPECT_EQ(nBezug, CDlgPeBase::kUrsprung);
    // The interior mode was switched on just before, so a 0 here proves that choosing the origin
    // resets it.
    EXPECT_EQ(nWinkelmodus, 0);
    EXPECT_TRUE(IsChecked(dialog, IDC_PE_WINKEL_ABSOLUT));
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_PE_INNENWINKEL));
    // The distance of (4, 5) from the origin: the root of 16 + 25 = 41.
    EXPECT_STREQ(DialogItemText(dialog, IDC_PE_LAENGE), "6,4031");

    // Length 0 puts the point on the reference, its z taken from the reference.
    ClickButton(dialog, IDC_PE_BEZUG_START);
    // This base dialog accepts a length of 0. The exterior-wall dialog refuses the same entry,
    // because a wall needs a length.
    Type(dialog, IDC_PE_LAENGE, "0");
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_DOUBLE_EQ(punkt.x, 1.0);
    EXPECT_DOUBLE_EQ(punkt.y, 1.0);
    // The point came in with z = 1; 0.5 is the start point's height.
    EXPECT_DOUBLE_EQ(punkt.z, 0.5);
    dialog.DestroyWindow();
}

// An edge alone does not make the interior angle available: relative to the origin, with no start
// point, the stored mode is replaced at creation and the caller's word is changed with it.
TEST_F(UiGroundPlanInput, AStoredInteriorModeWithoutStartPointOpensAbsolute)
{
    CPunkt punkt(0, 2, 0);
    const CKante kante(CPunkt(0, 0, 0), CPunkt(1, 0, 0));
    int nBezug = CDlgPeBase::kUrsprung;
    int nArt = 1;
    int nWinkelmodus = 1;
    CDlgPeBase dialog(IDD_PE_AUSSENWAND, nullptr, &punkt, nullptr, nullptr, nullptr, &kante, &nBezug, &nArt,
                      &nWinkelmodus);
    ASSERT_TRUE(dialog.Create(IDD_PE_AUSSENWAND));
    EXPECT_EQ(nWinkelmodus, 0);
    EXPECT_TRUE(IsChecked(dialog, IDC_PE_WINKEL_ABSOLUT));
    EXPECT_FALSE(IsChecked(dialog, IDC_PE_INNENWINKEL));
    // The point (0, 2) seen from the origin lies straight along y. Converted as an interior angle
    // after the edge along x, it would also read 90, so the mode word and the buttons are checked
    // as well.
    EXPECT_NEAR(Grad(dialog), 90.0, 1e-3);

    // Cancel leaves the point as it was.
    Type(dialog, IDC_PE_LAENGE, "7");
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_DOUBLE_EQ(punkt.y, 2.0);
    dialog.DestroyWindow();
}

// The ground-plan tool's store of its project, with a display.
class UiGroundPlanEntry : public UiGroundPlanInput
{
protected:
    // The base set-up comes first, then the store is pointed at the scratch folder and emptied, so
    // that a test starts without objects from an earlier one.
    void SetUp() override
    {
        UiGroundPlanInput::SetUp();
        m_Host.m_strFolder = CString(m_Folder.Path() + "/");
        GetDataBase()->Clear();
    }
    // Emptying the database comes before ReleaseDeferred, so that releases put off while clearing
    // are carried out here and not during a later test.
    void TearDown() override
    {
        GetDataBase()->Clear();
        ReleaseDeferred();
    }

    ScratchFolder m_Folder;
    CTestStoreHost m_Host;
    // Holds the address of m_Host, so it must be declared after it: members go in reverse order,
    // and the installation ends while the host still exists.
    CScopedInstall<CStoreHost> m_HostInstall{&m_Host};
    CAufzeichnendeUmgebung m_Umgebung;
};

TEST_F(UiGroundPlanEntry, ARectangleEnteredWallByWall)
{
    // What the ground-plan tool does: each dialog starts at the last point after the last edge;
    // the mode words live on from one dialog to the next.
    SWerkzeug werkzeug;
    std::vector<CPunkt> punkte{CPunkt(0, 0, 0)};
    // Length and angle of each wall. The first angle is absolute, since no edge precedes it: (0,
    // 0) to (10, 0). The next two are interior angles: 90 after direction 0 leads up to (10, 8),
    // and 90 after direction 90 leads back to (0, 8). The null entry stands for the wall that
    // closes the polygon.
    const char* eingaben[][2] = {{"10", "0"}, {"8", "90"}, {"10", "90"}, {nullptr, nullptr}};
    for (const auto& eingabe : eingaben)
    {
        // A copy of its own: the dialog moves punkt, and the start it is measured from must stay
        // where it is.
        CPunkt start = punkte.back();
        CPunkt punkt = start;
        CPunkt referenz = punkte.front();
        std::unique_ptr<CKante> pKante;
        // With one point there is no edge yet. From the second wall on, the edge runs between the
        // last two corners.
        if (punkte.size() > 1)
            pKante = std::make_unique<CKante>(punkte[punkte.size() - 2], punkte.back());
        CRefPointer<CSchichten> pSchichten = new CSchichten;
        CDlgAussenwandNeu dialog(IDD_PE_AUSSENWAND, nullptr, &punkt, &referenz, &start, pKante.get(),
                                 &werkzeug.nBezug, &werkzeug.nArt, &werkzeug.nWinkelmodus, &werkzeug.letzteWand,
                                 pSchichten);
        ASSERT_TRUE(dialog.Create(IDD_PE_AUSSENWAND));
        EXPECT_FALSE(IsItemEnabled(dialog, IDC_PE_BEZUG_REFERENZ)) << "never offered for exterior walls";
        // The dialog without an edge leaves the absolute mode behind, so the second dialog has to
        // be switched back for the interior angles of the table.
        if (pKante && werkzeug.nWinkelmodus == 0)
            ClickButton(dialog, IDC_PE_INNENWINKEL);
        if (eingabe[0])
        {
            Type(dialog, IDC_PE_LAENGE, eingabe[0]);
            Type(dialog, IDC_PE_WINKEL, eingabe[1]);
            // Typed with a decimal point although the fields show a comma: both are read.
            Type(dialog, IDC_PE_BREITE, "0.24");
        }
        else
        {
            // SetCheck sets the mark without telling the dialog. The click after it is what makes
            // the dialog lock the entry fields and show the closing point.
            static_cast<CButton*>(dialog.GetDlgItem(IDC_PE_LETZTE))->SetCheck(BST_CHECKED);
            ClickButton(dialog, IDC_PE_LETZTE);
            EXPECT_FALSE(IsItemEnabled(dialog, IDC_PE_LAENGE));
            EXPECT_FALSE(IsItemEnabled(dialog, IDC_PE_POLAR));
            EXPECT_STREQ(DialogItemText(dialog, IDC_PE_DX), "0,0000") << "the closing point is shown";
        }
        dialog.SendMessage(WM_COMMAND, IDOK);
        dialog.DestroyWindow();
        // Leaves before the point is stored: the closing point is the first corner, which the list
        // already holds. Storing it would make five points instead of four.
        if (werkzeug.letzteWand.m_Value == 1)
            break;
        // The width typed into the dialog ends up as the thickness of layer 0 of the build-up that
        // was handed in.
        EXPECT_DOUBLE_EQ(pSchichten->GetStaerke(0).m_Value, 0.24);
        punkte.push_back(punkt);
    }
    // Shows that the loop ended through the switch and not because the table ran out.
    ASSERT_EQ(werkzeug.letzteWand.m_Value, 1);
    ASSERT_EQ(punkte.size(), 4u);

    // The tool closes the polygon and hands the points to the ground plan.
    CRefPointer<CGeschoss> pGeschoss(new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4));
    // Starts from four sides with placeholder geometry; SetPunkte below replaces it with the
    // entered corners. The number of sides matches the four walls.
    CHausGrund* pHausGrund = NeuerHausGrund(*pGeschoss, std::vector<std::pair<double, double>>(4, {1.0, 0.0}), 0.24);
    CRefObjectArray<CObjPunkt> ecken;
    for (const CPunkt& p : punkte)
        ecken.Add(CRefPointer<CObjPunkt>(new CObjPunkt(p)));
    // The first corner is added again as the last one, since the ring is handed over closed: four
    // corners make five points.
    ecken.Add(CRefPointer<CObjPunkt>(new CObjPunkt(punkte.front())));
    pHausGrund->SetPunkte(ecken, TRUE);
    const double laengen[] = {10, 8, 10, 8};
    // The sides are counted from 1, the array from 0.
    for (int n = 1; n <= 4; ++n)
        EXPECT_NEAR(pHausGrund->GetHausseite(n)->GetLaenge(), laengen[n - 1], 1e-9) << n;
    const std::vector<CPunkt> umriss = Umriss(*pHausGrund);
    // Five again, as the outline repeats its first corner at the end. Index 2 is the corner
    // diagonally opposite the origin.
    ASSERT_EQ(umriss.size(), 5u);
    EXPECT_NEAR(umriss[2].x, 10.0, 1e-9);
    EXPECT_NEAR(umriss[2].y, 8.0, 1e-9);
    EXPECT_FALSE(pHausGrund->IsUngueltig());
}

// A corner that no ground plan can hold and a width that no wall has are refused on OK: the dialog
// stays open with the point and the build-up as they were.
TEST_F(UiGroundPlanInput, ACornerOrAWidthOutOfRangeKeepsTheDialogOpen)
{
    CShownBoxes boxes;
    // The captions differ in the capital E of "Error" and are compared exactly: the corner check
    // and the width check report through two different texts. A corner at 1e12 m is far beyond the
    // limit of 100 km, which is 1e5 m.
    const struct
    {
        const char* pszFall;
        const char* pszDx;
        const char* pszBreite;
        const char* pszMeldung;
        const char* pszTitel;
    } faelle[] = {
        {"a corner at 1e12 m", "1000000000000", "0.24",
         "A corner of the ground plan lies more than 100 km from the origin or is no number.", "Input error"},
        {"a negative width", "10", "-0.1", "Please enter a value between 0.00 and 10.00 !", "Input Error"},
        {"a width of no wall", "10", "12", "Please enter a value between 0.00 and 10.00 !", "Input Error"},
        {"both in range", "10", "0.24", nullptr, nullptr},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // The list collects over the whole test, so it is emptied for each case; otherwise the
        // count of one would include earlier refusals.
        boxes.m_Boxes.clear();
        SWerkzeug werkzeug;
        const CPunkt start(0, 0, 0);
        CPunkt punkt = start;
        CRefPointer<CSchichten> pSchichten = new CSchichten;
        // Differs from the 0.24 typed in two of the cases, so an overwritten build-up can be told
        // from an untouched one.
        pSchichten->SetStaerke(0, 0.3);
        CDlgAussenwandNeu dialog(IDD_PE_AUSSENWAND, nullptr, &punkt, nullptr, &start, nullptr,
                                 &werkzeug.nBezug, &werkzeug.nArt, &werkzeug.nWinkelmodus,
                                 &werkzeug.letzteWand, pSchichten);
        ASSERT_TRUE(dialog.Create(IDD_PE_AUSSENWAND));
        // The dialog must be shown first, because its visibility afterwards is how the test tells
        // a refusal from an accepted entry.
        dialog.ShowWindow(SW_SHOW);
        // The tool's state starts in polar mode, where dx and dy are locked and do not define the
        // point.
        ClickButton(dialog, IDC_PE_KARTESISCH);
        Type(dialog, IDC_PE_DX, fall.pszDx);
        Type(dialog, IDC_PE_DY, "0");
        Type(dialog, IDC_PE_BREITE, fall.pszBreite);
        dialog.SendMessage(WM_COMMAND, IDOK);
        if (fall.pszMeldung)
        {
            ASSERT_EQ(boxes.m_Boxes.size(), 1u);
            EXPECT_STREQ(boxes.m_Boxes[0].text, fall.pszMeldung);
            EXPECT_STREQ(boxes.m_Boxes[0].caption, fall.pszTitel);
            EXPECT_TRUE(dialog.IsWindowVisible());
            // In the case with the negative width dx is a valid 10, so a 0 here shows that nothing
            // is stored until all checks have passed.
            EXPECT_DOUBLE_EQ(punkt.x, 0.0);
            EXPECT_DOUBLE_EQ(pSchichten->GetStaerke(0).m_Value, 0.3);
        }
        else
        {
            EXPECT_TRUE(boxes.m_Boxes.empty());
            EXPECT_FALSE(dialog.IsWindowVisible());
            EXPECT_DOUBLE_EQ(punkt.x, 10.0);
            EXPECT_DOUBLE_EQ(pSchichten->GetStaerke(0).m_Value, 0.24);
        }
        dialog.DestroyWindow();
    }
}

// Each field of the exterior-wall entry refuses what no wall can be, with its message, on OK: the
// dialog stays open with the focus in the field, and the point and the build-up stay as they were.
TEST_F(UiGroundPlanInput, EveryFieldOfAnExteriorWallRefusesWhatNoWallCanBe)
{
    CShownBoxes boxes;
    const char* const kKeineZahl = "The entry is not a valid number.";
    const char* const kLaenge = "A wall must be longer than 0 and at most 100 km long.";
    const char* const kBreite = "Please enter a value between 0.00 and 10.00 !";
    // The kind of entry is part of each case, because length and angle count only in polar mode
    // and dx and dy only in Cartesian mode. The last case types dx 0 beside the dy of 0 already
    // there, so the new corner falls on the start point.
    const struct
    {
        const char* pszFall;
        int nArt;
        int nFeld;
        const char* pszText;
        const char* pszMeldung;
    } faelle[] = {
        {"letters as length", 1, IDC_PE_LAENGE, "zehn", kKeineZahl},
        {"a negative length", 1, IDC_PE_LAENGE, "-5", kLaenge},
        {"a zero length", 1, IDC_PE_LAENGE, "0", kLaenge},
        {"a length beyond reach", 1, IDC_PE_LAENGE, "200000", kLaenge},
        {"letters as angle", 1, IDC_PE_WINKEL, "rechts", kKeineZahl},
        {"letters as width", 1, IDC_PE_BREITE, "dick", kKeineZahl},
        {"a negative width", 1, IDC_PE_BREITE, "-0.24", kBreite},
        {"a width of 90 m", 1, IDC_PE_BREITE, "90", kBreite},
        {"letters as dx", 0, IDC_PE_DX, "x", kKeineZahl},
        {"dx and dy at the start: a side without length", 0, IDC_PE_DX, "0",
         "Two neighbouring corners of the ground plan coincide: a side has no length."},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        boxes.m_Boxes.clear();
        SWerkzeug werkzeug;
        werkzeug.nArt = fall.nArt;
        // Absolute, since there is no previous edge: the typed 90 degrees mean straight along y.
        werkzeug.nWinkelmodus = 0;
        const CPunkt start(2, 3, 0);
        CPunkt punkt = start;
        CRefPointer<CSchichten> pSchichten = new CSchichten;
        pSchichten->SetStaerke(0, 0.3);
        CDlgAussenwandNeu dialog(IDD_PE_AUSSENWAND, nullptr, &punkt, nullptr, &start, nullptr,
                                 &werkzeug.nBezug, &werkzeug.nArt, &werkzeug.nWinkelmodus,
                                 &werkzeug.letzteWand, pSchichten);
        ASSERT_TRUE(dialog.Create(IDD_PE_AUSSENWAND));
        dialog.ShowWindow(SW_SHOW);
        EXPECT_STREQ(DialogItemText(dialog, IDC_PE_BREITE), "0,3000");
        // All fields of both kinds first get valid entries, then one is spoilt. The message and
        // the focus can therefore come from that one field alone.
        Type(dialog, IDC_PE_LAENGE, "4");
        Type(dialog, IDC_PE_WINKEL, "90");
        Type(dialog, IDC_PE_DX, "4");
        Type(dialog, IDC_PE_DY, "0");
        Type(dialog, fall.nFeld, fall.pszText);
        dialog.SendMessage(WM_COMMAND, IDOK);
        // Besides the message this requires the focus in the spoilt field, so that the user can
        // type the correction at once.
        ExpectRefusedAt(boxes, dialog, fall.nFeld, fall.pszMeldung);
        EXPECT_TRUE(punkt == start);
        EXPECT_DOUBLE_EQ(pSchichten->GetStaerke(0).m_Value, 0.3);

        // Corrected, the entry is taken.
        boxes.m_Boxes.clear();
        // Types over every field a case may have spoilt; dy still holds its 0. The same dialog is
        // used again, which shows that a refusal leaves it in working order.
        Type(dialog, IDC_PE_LAENGE, "4");
        Type(dialog, IDC_PE_WINKEL, "90");
        Type(dialog, IDC_PE_DX, "4");
        Type(dialog, IDC_PE_BREITE, "0.36");
        dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_TRUE(boxes.m_Boxes.empty());
        EXPECT_FALSE(dialog.IsWindowVisible());
        // From (2, 3): polar 4 at 90 degrees leads to (2, 7), Cartesian dx 4 and dy 0 to (6, 3).
        const CPunkt erwartet = fall.nArt == 1 ? CPunkt(2, 7, 0) : CPunkt(6, 3, 0);
        EXPECT_NEAR(punkt.x, erwartet.x, 1e-9);
        EXPECT_NEAR(punkt.y, erwartet.y, 1e-9);
        EXPECT_DOUBLE_EQ(pSchichten->GetStaerke(0).m_Value, 0.36);
        dialog.DestroyWindow();
    }
}

// The wall heights: letters in any field, a wall height below 0 and heights beyond reach are
// refused at their field; the values keep what they held. The top of the ceiling below may lie
// below 0 (a basement).
TEST_F(UiGroundPlanInput, AWallHeightNoWallCanHaveIsRefused)
{
    CShownBoxes boxes;
    const char* const kKoordinate = "Please enter a value between -100000.00 and 100000.00 !";
    // The range depends on the field: a wall height starts at 0, while the ceiling top and the
    // roof distance may be negative down to -100000. That is why -2 is refused as a wall height
    // and -2.8 accepted as a ceiling top.
    const SFeldEingabe faelle[] = {
        {"letters as wall height", IDC_PE_WH_WAND, "hoch", "The entry is not a valid number."},
        {"a wall height of -2 m", IDC_PE_WH_WAND, "-2", "Please enter a value between 0.00 and 100000.00 !"},
        {"a wall height beyond reach", IDC_PE_WH_WAND, "200000",
         "Please enter a value between 0.00 and 100000.00 !"},
        {"letters as ceiling top", IDC_PE_WH_UNTEN, "tief", "The entry is not a valid number."},
        {"a ceiling top beyond reach", IDC_PE_WH_UNTEN, "-200000", kKoordinate},
        {"a roof distance beyond reach", IDC_PE_WH_ABSTAND, "1000000", kKoordinate},
        {"a basement", IDC_PE_WH_UNTEN, "-2.8", nullptr},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        boxes.m_Boxes.clear();
        CDlgPe_Wandhoehe dialog(nullptr);
        // The values are set before Create, which fills the fields from them. They also serve as
        // the reference for what a refusal must leave alone.
        dialog.m_UntereHoehe = Double(0.2);
        dialog.m_Wandhoehe = Double(2.5);
        dialog.m_DachWandAbstand = Double(0.1);
        ASSERT_TRUE(dialog.Create(IDD_PE_WANDHOEHE));
        dialog.ShowWindow(SW_SHOW);
        Type(dialog, fall.nFeld, fall.pszText);
        dialog.SendMessage(WM_COMMAND, IDOK);
        if (fall.pszMeldung)
        {
            ExpectRefusedAt(boxes, dialog, fall.nFeld, fall.pszMeldung);
            EXPECT_DOUBLE_EQ(dialog.m_UntereHoehe.m_Value, 0.2);
            EXPECT_DOUBLE_EQ(dialog.m_Wandhoehe.m_Value, 2.5);
            EXPECT_DOUBLE_EQ(dialog.m_DachWandAbstand.m_Value, 0.1);
            // A refused entry may not mark any height as changed either, since callers could take
            // the mark as a reason to apply the value.
            EXPECT_FALSE(dialog.m_Wandhoehe.m_Changed || dialog.m_UntereHoehe.m_Changed ||
                         dialog.m_DachWandAbstand.m_Changed);
        }
        else
        {
            EXPECT_TRUE(boxes.m_Boxes.empty());
            EXPECT_FALSE(dialog.IsWindowVisible());
            EXPECT_DOUBLE_EQ(dialog.m_UntereHoehe.m_Value, -2.8);
            EXPECT_TRUE(dialog.m_UntereHoehe.m_Changed);
        }
        dialog.DestroyWindow();
    }
}

TEST_F(UiGroundPlanInput, TheWallTypeOfANewWallComesFromTheLastEntries)
{
    // Declared before the dialog, so the frame is still installed when the choice button asks it
    // and when the dialog goes away.
    CWandtypFrame frame;
    // Has to be in the file before Create, which reads the wall type shown at first from it.
    WritePrivateProfileString(CDlgAussenwandNeu::kLetzteEingabeSektion, CDlgAussenwandNeu::kAussenwandTypSchluessel,
                              "Massiv 36", m_Settings.GetDataFolder() + kLastEntryFile);
    SWerkzeug werkzeug;
    CPunkt punkt(2, 0, 0);
    CPunkt start(0, 0, 0);
    CRefPointer<CSchichten> pSchichten = new CSchichten;
    CDlgAussenwandNeu dialog(IDD_PE_AUSSENWAND_TYP, nullptr, &punkt, nullptr, &start, nullptr, &werkzeug.nBezug,
                             &werkzeug.nArt, &werkzeug.nWinkelmodus, &werkzeug.letzteWand, pSchichten);
    ASSERT_TRUE(dialog.Create(IDD_PE_AUSSENWAND_TYP));
    EXPECT_STREQ(DialogItemText(dialog, IDC_PE_WANDTYP), "Massiv 36");
    ClickButton(dialog, IDC_PE_WANDTYP_WAHL);
    ASSERT_EQ(frame.m_Gefragt.size(), 1u);
    EXPECT_EQ(frame.m_Gefragt[0].first, 1) << "the exterior walls";
    // The name shown in the field is passed along as the current choice.
    EXPECT_STREQ(frame.m_Gefragt[0].second, "Massiv 36");
    EXPECT_STREQ(DialogItemText(dialog, IDC_PE_WANDTYP), "Holzrahmen 16");
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_STREQ(dialog.GetWandtyp().GetString(), "Holzrahmen 16");
    EXPECT_EQ(werkzeug.letzteWand.m_Value, 0);
    // An ordinary wall leaves 0 as a set value, so the caller gets a definite no and not an absent
    // one.
    EXPECT_EQ(werkzeug.letzteWand.m_Status, CBasisWert::kSet);
    dialog.DestroyWindow();

    // The first argument asks for the template with a wall type, the second suppresses it. The
    // type template results only from TRUE with FALSE.
    EXPECT_EQ(AussenwandVorlage(TRUE, FALSE), static_cast<UINT>(IDD_PE_AUSSENWAND_TYP));
    EXPECT_EQ(AussenwandVorlage(TRUE, TRUE), static_cast<UINT>(IDD_PE_AUSSENWAND)) << "the roof ground";
    EXPECT_EQ(AussenwandVorlage(FALSE, FALSE), static_cast<UINT>(IDD_PE_AUSSENWAND));
}

TEST_F(UiGroundPlanInput, WallHeightsReportWhatChanged)
{
    CDlgPe_Wandhoehe dialog(nullptr);
    // A new dialog has no wall height until its opener gives one.
    EXPECT_TRUE(dialog.m_Wandhoehe.IsUnset());
    dialog.m_UntereHoehe = Double(0.2);
    dialog.m_Wandhoehe = Double(2.5);
    dialog.m_DachWandAbstand = Double(0.1);
    ASSERT_TRUE(dialog.Create(IDD_PE_WANDHOEHE));
    EXPECT_STREQ(DialogItemText(dialog, IDC_PE_WH_WAND), "2,5000");
    Type(dialog, IDC_PE_WH_WAND, "2.75");
    dialog.SendMessage(WM_COMMAND, IDOK);
    // 2.5 becomes 2.75, and this height alone is marked. The opener can thus tell an edited height
    // from ones that were merely confirmed.
    EXPECT_DOUBLE_EQ(dialog.m_Wandhoehe.m_Value, 2.75);
    EXPECT_TRUE(dialog.m_Wandhoehe.m_Changed);
    EXPECT_FALSE(dialog.m_UntereHoehe.m_Changed);
    EXPECT_FALSE(dialog.m_DachWandAbstand.m_Changed);
    dialog.DestroyWindow();
}

TEST_F(UiGroundPlanInput, TheStoreyNameMustBeGivenAndNew)
{
    CShownBoxes boxes;
    // Stands in for the search through the existing storeys and knows a single name. The dialog
    // calls it while OK is handled.
    auto vorhanden = [](const CString& name) { return name == "1st Floor"; };
    struct Fall
    {
        const char* pszName;
        // 0 creates a storey, 1 edits one. When editing, the name field is locked and the storey's
        // own name must pass, although the check would report it as existing.
        int nModus;
        const char* pszEingabe;
        // Null marks a name that must be accepted. "Loft" does not belong to the names the list
        // offers, so it shows that free names are taken in both modes.
        const char* pszMeldung;
    };
    const Fall faelle[] = {
        {"empty name", 0, "", "You need to enter a floor name!"},
        {"existing name", 0, "1st Floor", "The floor name entered already exists!"},
        {"new name", 0, "Attic", nullptr},
        {"own name when editing", 1, "1st Floor", nullptr},
        {"a name none of the offered", 0, "Loft", nullptr},
        {"own name none of the offered when editing", 1, "Loft", nullptr},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        boxes.m_Boxes.clear();
        CDlgEtage dialog(nullptr, fall.nModus, FALSE, vorhanden);
        dialog.SetName(fall.pszEingabe);
        dialog.SetWandhoehe(2.5);
        ASSERT_TRUE(dialog.Create(IDD_ETAGE));
        dialog.ShowWindow(SW_SHOW);
        EXPECT_EQ(IsItemEnabled(dialog, IDC_ETAGE_NAME), fall.nModus == 0);
        // Changes the height in all cases, so the accepted ones can show that OK reads the other
        // fields along with the name.
        Type(dialog, IDC_ETAGE_WAND, "2.6");
        dialog.SendMessage(WM_COMMAND, IDOK);
        if (fall.pszMeldung)
        {
            ASSERT_EQ(boxes.m_Boxes.size(), 1u);
            EXPECT_STREQ(boxes.m_Boxes[0].text, fall.pszMeldung);
            EXPECT_STREQ(boxes.m_Boxes[0].caption, "Input error");
            EXPECT_TRUE(dialog.IsWindowVisible()) << "the dialog stays open";
        }
        else
        {
            EXPECT_TRUE(boxes.m_Boxes.empty());
            EXPECT_FALSE(dialog.IsWindowVisible());
            EXPECT_STREQ(dialog.GetName(), fall.pszEingabe);
            EXPECT_DOUBLE_EQ(dialog.m_Wandhoehe.m_Value, 2.6);
            EXPECT_TRUE(dialog.m_Wandhoehe.m_Changed);
        }
        dialog.DestroyWindow();
    }
}

// The storey's heights: a wall height or ceiling thickness below 0 and letters are refused at the
// field and leave the values as they were; the lower height may lie below 0.
TEST_F(UiGroundPlanInput, AStoreyHeightNoStoreyCanHaveIsRefused)
{
    CShownBoxes boxes;
    // Shared by the wall height and the ceiling thickness, which both start at 0. The lower height
    // accepts -3 for a basement.
    const char* const kAbNull = "Please enter a value between 0.00 and 100000.00 !";
    const SFeldEingabe faelle[] = {
        {"a wall height of -2 m", IDC_ETAGE_WAND, "-2", kAbNull},
        {"an inner wall height of letters", IDC_ETAGE_INNENWAND, "hoch", "The entry is not a valid number."},
        {"a negative ceiling", IDC_ETAGE_DECKE, "-0.2", kAbNull},
        {"a basement", IDC_ETAGE_UNTEN, "-3", nullptr},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        boxes.m_Boxes.clear();
        // No name check is given, so a name cannot be refused as existing and the heights alone
        // decide.
        CDlgEtage dialog(nullptr, 0, FALSE, nullptr);
        dialog.SetName("Cellar");
        dialog.SetWandhoehe(2.5);
        ASSERT_TRUE(dialog.Create(IDD_ETAGE));
        dialog.ShowWindow(SW_SHOW);
        Type(dialog, fall.nFeld, fall.pszText);
        dialog.SendMessage(WM_COMMAND, IDOK);
        // IsWindowVisible returns a BOOL, hence the comparison with FALSE: the dialog must still
        // be visible exactly when a message is expected.
        EXPECT_EQ(dialog.IsWindowVisible() != FALSE, fall.pszMeldung != nullptr);
        if (fall.pszMeldung)
        {
            ExpectRefusedAt(boxes, dialog, fall.nFeld, fall.pszMeldung);
            EXPECT_DOUBLE_EQ(dialog.m_Wandhoehe.m_Value, 2.5);
            EXPECT_FALSE(dialog.m_Wandhoehe.m_Changed || dialog.m_Innenwandhoehe.m_Changed ||
                         dialog.m_Deckenstaerke.m_Changed);
        }
        else
        {
            EXPECT_TRUE(boxes.m_Boxes.empty());
            EXPECT_DOUBLE_EQ(dialog.m_UntereHoehe.m_Value, -3.0);
        }
        dialog.DestroyWindow();
    }
}

TEST_F(UiGroundPlanInput, AFailureWhileTakingTheStoreyKeepsTheDialogOpen)
{
    CShownBoxes boxes;
    // The name check fails by an exception instead of an answer, thrown by pointer in the manner
    // of MFC. The dialog has to catch it while handling OK, show one box and stay open; otherwise
    // the storey would count as taken.
    CDlgEtage dialog(nullptr, 0, FALSE,
                     [](const CString&) -> bool { throw new CLanguageTextException(IDS_EINGABEFEHLER); });
    dialog.SetName("Attic");
    ASSERT_TRUE(dialog.Create(IDD_ETAGE));
    dialog.ShowWindow(SW_SHOW);
    dialog.SendMessage(WM_COMMAND, IDOK);
    ASSERT_EQ(boxes.m_Boxes.size(), 1u);
    EXPECT_TRUE(dialog.IsWindowVisible()) << "no success reported";
    dialog.DestroyWindow();
}

TEST_F(UiGroundPlanInput, StoreyWallTypesTravelThroughTheLastEntries)
{
    CWandtypFrame frame;
    const CString datei = m_Settings.GetDataFolder() + kLastEntryFile;
    // Only the floor type is written. The exterior and interior types have no entry yet, so their
    // fields open empty and must be chosen.
    WritePrivateProfileString(CDlgEtage::kSektion, CDlgEtage::kBodenTyp, "Estrich", datei);
    {
        CDlgEtage dialog(nullptr, 0, TRUE, nullptr);
        // Given before Create. The dialog in mode 1 further down does without it, and its button
        // asks for nothing.
        dialog.m_TypenAenderbar = Int(1);
        dialog.SetName("Carport");
        ASSERT_TRUE(dialog.Create(IDD_ETAGE_TYP));
        const auto namen = RowTexts(*static_cast<CComboBox*>(dialog.GetDlgItem(IDC_ETAGE_NAME)));
        // The six offered names come first; "Carport" is not one of them and is added at the end
        // because the dialog was given it.
        const std::vector<CString> soll{"1st Floor", "2nd Floor", "3rd Floor", "Attic", "Basement", "Garage",
                                        "Carport"};
        EXPECT_EQ(namen, soll);
        EXPECT_STREQ(DialogItemText(dialog, IDC_ETAGE_AUSSEN_TYP), "") << "no entry yet";
        ClickButton(dialog, IDC_ETAGE_AUSSEN_WAHL);
        // A different answer for the second button, so that exchanged fields would be noticed.
        frame.m_Antwort = "Innen 10";
        ClickButton(dialog, IDC_ETAGE_INNEN_WAHL);
        ASSERT_EQ(frame.m_Gefragt.size(), 2u);
        EXPECT_EQ(frame.m_Gefragt[0].first, 1);
        EXPECT_EQ(frame.m_Gefragt[1].first, 0);
        dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_STREQ(dialog.m_AussenwandTyp.GetString(), "Holzrahmen 16");
        EXPECT_STREQ(dialog.m_InnenwandTyp.GetString(), "Innen 10");
        // The floor type was not touched in the dialog; it comes out as it was read from the file.
        EXPECT_STREQ(dialog.m_BodenTyp.GetString(), "Estrich");
        dialog.DestroyWindow();
    }
    char text[100] = {};
    // OK has written the chosen types back to the last entries. The following dialog in mode 1
    // relies on that when it opens.
    GetPrivateProfileString(CDlgEtage::kSektion, CDlgEtage::kAussenwandTyp, "", text, sizeof text, datei);
    EXPECT_STREQ(text, "Holzrahmen 16");
    GetPrivateProfileString(CDlgEtage::kSektion, CDlgEtage::kInnenwandTyp, "", text, sizeof text, datei);
    EXPECT_STREQ(text, "Innen 10");

    // Editing a storey: its types are read-only and the buttons choose nothing.
    frame.m_Gefragt.clear();
    CDlgEtage edit(nullptr, 1, TRUE, nullptr);
    edit.SetName("Carport");
    ASSERT_TRUE(edit.Create(IDD_ETAGE_TYP));
    EXPECT_STREQ(DialogItemText(edit, IDC_ETAGE_AUSSEN_TYP), "Holzrahmen 16")
        << "the next dialog starts with it";
    EXPECT_TRUE(edit.GetDlgItem(IDC_ETAGE_AUSSEN_TYP)->GetStyle() & ES_READONLY);
    ClickButton(edit, IDC_ETAGE_AUSSEN_WAHL);
    EXPECT_TRUE(frame.m_Gefragt.empty());
    edit.DestroyWindow();
}

// A wall along y, 0.2 thick: face A-B at x = 0, face C-D at x = 0.2.
struct SBezugswand
{
    // A and B end one long face, C and D the other, both running in the direction of y. C lies
    // opposite A and D opposite B.
    CPunkt a{0, 0, 0};
    CPunkt b{0, 4, 0};
    CPunkt c{0.2, 0, 0};
    CPunkt d{0.2, 4, 0};
};

TEST_F(UiGroundPlanInput, AnInteriorWallStartsFromACornerOfItsReferenceWall)
{
    struct Fall
    {
        const char* pszName;
        UINT nVorlage;
        // The corner from which the distances are measured.
        int nEcke;
        // The start lies 1 along the face from the corner and 0.5 towards negative x. From A (0,
        // 0) that is (-0.5, 1). From B (0, 4) the distance runs back towards A, to y = 3. From C
        // (0.2, 0) x becomes 0.2 - 0.5 = -0.3, and D combines both.
        CPunkt start;
        // For a placed wall angle 0 follows the reference face, so the length of 2 adds to y, also
        // from B and D: 3 becomes 5. For an appended wall angle 0 follows the sheet's x: -0.5 + 2
        // = 1.5.
        CPunkt ende;
    };
    // Long. distance 1, perpendicular 0.5, length 2, angle 0.
    const Fall faelle[] = {
        {"corner A", IDD_INNENWAND, CDlgPeInnenmauerNeu::kEckeA, CPunkt(-0.5, 1, 0), CPunkt(-0.5, 3, 0)},
        {"corner B, the same side as A", IDD_INNENWAND, CDlgPeInnenmauerNeu::kEckeB, CPunkt(-0.5, 3, 0),
         CPunkt(-0.5, 5, 0)},
        {"corner C", IDD_INNENWAND, CDlgPeInnenmauerNeu::kEckeC, CPunkt(-0.3, 1, 0), CPunkt(-0.3, 3, 0)},
        {"corner D, the same side as C", IDD_INNENWAND, CDlgPeInnenmauerNeu::kEckeD, CPunkt(-0.3, 3, 0),
         CPunkt(-0.3, 5, 0)},
        {"appended: the angle along the sheet's x", IDD_INNENWAND_ANHAENGEN, CDlgPeInnenmauerNeu::kEckeA,
         CPunkt(-0.5, 1, 0), CPunkt(1.5, 1, 0)},
    };
    const SBezugswand wand;
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CPunkt start;
        CPunkt ende;
        // Starts at 0, which the dialog replaces by 1 when it places the wall. The refusal test
        // uses the same value to show that nothing was written.
        int nSeite = 0;
        CRefPointer<CSchichten> pSchichten = new CSchichten;
        CDlgPeInnenmauerNeu dialog(fall.nVorlage, nullptr, &start, &ende, &nSeite, pSchichten, &wand.a, &wand.b,
                                   &wand.c, &wand.d);
        dialog.m_Laengsabstand = Double(1.0);
        dialog.m_Querabstand = Double(0.5);
        dialog.m_Laenge = Double(2.0);
        // The corner goes in as a value before Create and is read back after OK, so the choice
        // made in the dialog reaches its opener.
        dialog.m_Bezugsecke = Int(fall.nEcke);
        ASSERT_TRUE(dialog.Create(fall.nVorlage));
        // The corner can be chosen only when a wall is placed; for the appending template the
        // buttons are locked.
        EXPECT_EQ(IsItemEnabled(dialog, IDC_IW_ECKE_A), fall.nVorlage == IDD_INNENWAND);
        EXPECT_FALSE(dialog.GetDlgItem(IDC_IW_LINKS)->IsWindowVisible());
        Type(dialog, IDC_IW_BREITE, "0.115");
        dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_NEAR(start.x, fall.start.x, 1e-12);
        EXPECT_NEAR(start.y, fall.start.y, 1e-12);
        EXPECT_NEAR(ende.x, fall.ende.x, 1e-12);
        EXPECT_NEAR(ende.y, fall.ende.y, 1e-12);
        EXPECT_EQ(nSeite, 1);
        EXPECT_EQ(dialog.m_Bezugsecke.m_Value, fall.nEcke);
        EXPECT_DOUBLE_EQ(pSchichten->GetStaerke(0).m_Value, 0.115);
        dialog.DestroyWindow();
    }
    // The first argument asks for a wall type, the second suppresses it as for the exterior walls,
    // and the third selects appending: TRUE, TRUE, TRUE therefore gives the appending template
    // without a type.
    EXPECT_EQ(InnenwandVorlage(TRUE, FALSE, FALSE), static_cast<UINT>(IDD_INNENWAND_TYP));
    EXPECT_EQ(InnenwandVorlage(TRUE, TRUE, TRUE), static_cast<UINT>(IDD_INNENWAND_ANHAENGEN));
    EXPECT_EQ(InnenwandVorlage(TRUE, FALSE, TRUE), static_cast<UINT>(IDD_INNENWAND_ANHAENGEN_TYP));
}

// An interior wall, placed or appended, refuses letters, a length no wall has and a width outside
// 0 to 10 m at the field; the opener's points and build-up stay as they were.
TEST_F(UiGroundPlanInput, AnInteriorWallRefusesALengthOrWidthNoWallHas)
{
    CShownBoxes boxes;
    const char* const kLaenge = "A wall must be longer than 0 and at most 100 km long.";
    const struct
    {
        const char* pszFall;
        UINT nVorlage;
        int nFeld;
        const char* pszText;
        const char* pszMeldung;
    } faelle[] = {
        {"letters as length", IDD_INNENWAND, IDC_IW_LAENGE, "lang", "The entry is not a valid number."},
        {"a negative length", IDD_INNENWAND, IDC_IW_LAENGE, "-2", kLaenge},
        {"a zero length", IDD_INNENWAND, IDC_IW_LAENGE, "0", kLaenge},
        {"letters as angle", IDD_INNENWAND, IDC_IW_WINKEL, "quer", "The entry is not a valid number."},
        {"a width of 90 m", IDD_INNENWAND, IDC_IW_BREITE, "90",
         "Please enter a value between 0.00 and 10.00 !"},
        {"a negative width", IDD_INNENWAND, IDC_IW_BREITE, "-0.1",
         "Please enter a value between 0.00 and 10.00 !"},
        {"appended, a zero length", IDD_INNENWAND_KLEIN, IDC_IW_LAENGE, "0", kLaenge},
        {"appended, letters as length", IDD_INNENWAND_KLEIN, IDC_IW_LAENGE, "x",
         "The entry is not a valid number."},
    };
    // Long enough to be a valid reference, so a refusal can come only from the field under test.
    const SBezugswand wand;
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        boxes.m_Boxes.clear();
        // The points start at places no valid entry here would produce, so a write to them would
        // show.
        const CPunkt vorher(7, 7, 0);
        CPunkt start = vorher;
        CPunkt ende(8, 8, 0);
        int nSeite = 0;
        CRefPointer<CSchichten> pSchichten = new CSchichten;
        pSchichten->SetStaerke(0, 0.1);
        // Two dialog classes take part, so the common base holds whichever the template needs.
        std::unique_ptr<CDlgTamrol> pDialog;
        // This dialog measures from a given start it cannot change and writes just the end. The
        // checks on the side and the build-up concern the other class.
        if (fall.nVorlage == IDD_INNENWAND_KLEIN)
            pDialog = std::make_unique<CDlgInnenmauerNeuKlein>(fall.nVorlage, nullptr, &vorher, &ende);
        else
        {
            auto pInnenwand =
                std::make_unique<CDlgPeInnenmauerNeu>(fall.nVorlage, nullptr, &start, &ende, &nSeite,
                                                      pSchichten, &wand.a, &wand.b, &wand.c, &wand.d);
            // A valid length, so that in the width and angle cases the length is no second reason
            // for a refusal.
            pInnenwand->m_Laenge = Double(2.0);
            pDialog = std::move(pInnenwand);
        }
        ASSERT_TRUE(pDialog->Create(fall.nVorlage));
        pDialog->ShowWindow(SW_SHOW);
        Type(*pDialog, fall.nFeld, fall.pszText);
        pDialog->SendMessage(WM_COMMAND, IDOK);
        ExpectRefusedAt(boxes, *pDialog, fall.nFeld, fall.pszMeldung);
        EXPECT_TRUE(start == vorher);
        EXPECT_TRUE(ende == CPunkt(8, 8, 0));
        EXPECT_EQ(nSeite, 0);
        EXPECT_DOUBLE_EQ(pSchichten->GetStaerke(0).m_Value, 0.1);
        pDialog->DestroyWindow();
    }
}

TEST_F(UiGroundPlanInput, AReferenceFaceWithoutLengthPlacesNoWall)
{
    CShownBoxes boxes;
    // The same point serves as all four corners. The faces have no direction then, and dividing by
    // their length would give no number.
    const CPunkt ecke(1, 1, 0);
    CPunkt start(7, 7, 0);
    CPunkt ende(8, 8, 0);
    int nSeite = 0;
    CDlgPeInnenmauerNeu dialog(IDD_INNENWAND, nullptr, &start, &ende, &nSeite, nullptr, &ecke, &ecke, &ecke, &ecke);
    // The wall's own length is valid, so the message must stem from the reference wall.
    dialog.m_Laenge = Double(2.0);
    ASSERT_TRUE(dialog.Create(IDD_INNENWAND));
    dialog.SendMessage(WM_COMMAND, IDOK);
    ASSERT_EQ(boxes.m_Boxes.size(), 1u);
    EXPECT_STREQ(boxes.m_Boxes[0].text, "The reference wall has no length.");
    // The points must keep their old values: a result that is no number would otherwise spread
    // into the ground plan.
    EXPECT_DOUBLE_EQ(start.x, 7.0) << "no NaN stored";
    EXPECT_DOUBLE_EQ(ende.y, 8.0);
    EXPECT_EQ(nSeite, 0);
    dialog.DestroyWindow();
}

TEST_F(UiGroundPlanInput, AnInteriorWallTypeComesFromTheLastEntriesAndTheChoice)
{
    CWandtypFrame frame;
    frame.m_Antwort = "Innen 10";
    // The key belongs to the storey dialog: both dialogs share the remembered interior wall type,
    // so a choice made for a storey is offered for the next interior wall.
    WritePrivateProfileString(CDlgEtage::kSektion, CDlgEtage::kInnenwandTyp, "Innen 8",
                              m_Settings.GetDataFolder() + kLastEntryFile);
    const SBezugswand wand;
    CPunkt start;
    CPunkt ende;
    int nSeite = 0;
    CDlgPeInnenmauerNeu dialog(IDD_INNENWAND_TYP, nullptr, &start, &ende, &nSeite, nullptr, &wand.a, &wand.b,
                               &wand.c, &wand.d);
    ASSERT_TRUE(dialog.Create(IDD_INNENWAND_TYP));
    EXPECT_STREQ(DialogItemText(dialog, IDC_IW_WANDTYP), "Innen 8");
    ClickButton(dialog, IDC_IW_WANDTYP_WAHL);
    ASSERT_EQ(frame.m_Gefragt.size(), 1u);
    EXPECT_EQ(frame.m_Gefragt[0].first, 0) << "the interior walls";
    dialog.SendMessage(WM_COMMAND, IDOK);
    // The chosen type is handed over in the dialog's member after OK; the name from the file was
    // just the first suggestion.
    EXPECT_STREQ(dialog.m_Wandtyp.GetString(), "Innen 10");
    dialog.DestroyWindow();
}

TEST_F(UiGroundPlanInput, TheNextWallOfAChainKeepsItsEndWhenConfirmed)
{
    const CPunkt start(0, 0, 0);
    // Goes in as the suggested end and comes out as the confirmed one. From (0, 0) it gives length
    // 3 and angle 90.
    CPunkt ende(0, 3, 0);
    CDlgInnenmauerNeuKlein dialog(IDD_INNENWAND_KLEIN, nullptr, &start, &ende);
    ASSERT_TRUE(dialog.Create(IDD_INNENWAND_KLEIN));
    EXPECT_STREQ(DialogItemText(dialog, IDC_IW_LAENGE), "3,0000");
    CString winkel = DialogItemText(dialog, IDC_IW_WINKEL);
    winkel.Replace(',', '.');
    EXPECT_NEAR(std::atof(winkel), 90.0, 1e-9);
    EXPECT_FALSE(IsChecked(dialog, IDC_IW_VERBINDEN));
    dialog.SendMessage(WM_COMMAND, IDOK);
    // Confirming unchanged may not shift the end. The tiny tolerance allows for the cosine of 90
    // degrees, which is not exactly 0 in floating point.
    EXPECT_NEAR(ende.x, 0.0, 1e-12);
    EXPECT_NEAR(ende.y, 3.0, 1e-12);
    dialog.DestroyWindow();

    CDlgInnenmauerNeuKlein weiter(IDD_INNENWAND_KLEIN, nullptr, &start, &ende);
    ASSERT_TRUE(weiter.Create(IDD_INNENWAND_KLEIN));
    // The angle is measured from the sheet's x and not from the previous direction: length 2 at
    // 180 degrees leads from (0, 0) to (-2, 0).
    Type(weiter, IDC_IW_WINKEL, "180");
    Type(weiter, IDC_IW_LAENGE, "2");
    // The mark is read when OK is handled, so no click has to be sent here, unlike the last-wall
    // switch.
    static_cast<CButton*>(weiter.GetDlgItem(IDC_IW_VERBINDEN))->SetCheck(BST_CHECKED);
    weiter.SendMessage(WM_COMMAND, IDOK);
    EXPECT_NEAR(ende.x, -2.0, 1e-12);
    EXPECT_NEAR(ende.y, 0.0, 1e-12);
    EXPECT_EQ(weiter.m_nVerbinden, 1);
    weiter.DestroyWindow();
}

TEST_F(UiGroundPlanInput, APointSlidesAlongItsEdge)
{
    // Types into an edit and moves the focus on, as the user does.
    const auto typeAndLeave = [](CWnd& dialog, int nId, int nNext, const char* text)
    {
        Type(dialog, nId, text);
        // The message names the window that gets the focus next. Leaving the field is what makes
        // the dialog compute the other coordinate; setting the text alone does not bring it about
        // here.
        dialog.GetDlgItem(nId)->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(dialog.GetDlgItem(nNext)->m_hWnd));
    };
    // Shared by both blocks: the first leaves it at 0, so the second also opens with coordinates
    // before it is switched to polar.
    int nModus = 0;
    {
        // An edge at 45 degrees: the first coordinate moves the second by the same amount.
        CDlgPeTraufpunktMove dialog(nullptr, CPunkt2D(3, 2), CPunkt2D(1, 0), CPunkt2D(1, 1), TRUE, &nModus);
        ASSERT_TRUE(dialog.Create(IDD_PE_TRAUFPUNKT_MOVE));
        EXPECT_STREQ(DialogItemText(dialog, IDC_PE_TM_TEXT1), "Long. direction");
        EXPECT_STREQ(DialogItemText(dialog, IDC_PE_TM_TEXT2), "Profile direction");
        // The point relative to the origin handed in: (3, 2) - (1, 1) = (2, 1).
        EXPECT_STREQ(DialogItemText(dialog, IDC_PE_TM_WERT1), "2,0000");
        EXPECT_STREQ(DialogItemText(dialog, IDC_PE_TM_WERT2), "1,0000");
        typeAndLeave(dialog, IDC_PE_TM_WERT1, IDC_PE_TM_WERT2, "3");
        // The edge from (1, 0) to (3, 2) rises by 1 for each 1 along it. The first value went from
        // 2 to 3, so the second goes from 1 to 2.
        EXPECT_STREQ(DialogItemText(dialog, IDC_PE_TM_WERT2), "2,0000");
        dialog.SendMessage(WM_COMMAND, IDOK);
        // Back with the origin added: (3, 2) + (1, 1) = (4, 3).
        EXPECT_NEAR(dialog.GetPunkt().x, 4.0, 1e-12);
        EXPECT_NEAR(dialog.GetPunkt().y, 3.0, 1e-12);
        dialog.DestroyWindow();
    }
    {
        // A vertical edge of a wall plane: only the second coordinate can be typed, the first stays.
        CDlgPeTraufpunktMove dialog(nullptr, CPunkt2D(1, 2), CPunkt2D(1, 0), CPunkt2D(0, 0), FALSE, &nModus);
        ASSERT_TRUE(dialog.Create(IDD_PE_TRAUFPUNKT_MOVE));
        EXPECT_STREQ(DialogItemText(dialog, IDC_PE_TM_TEXT2), "Height");
        // On a vertical edge a change of the first coordinate would leave the edge, so that field
        // is locked.
        EXPECT_FALSE(IsItemEnabled(dialog, IDC_PE_TM_WERT1));
        EXPECT_TRUE(IsItemEnabled(dialog, IDC_PE_TM_WERT2));
        typeAndLeave(dialog, IDC_PE_TM_WERT2, IDOK, "5");
        EXPECT_STREQ(DialogItemText(dialog, IDC_PE_TM_WERT1), "1,0000");

        // Polar: the distance from the fixed end along the edge.
        ClickButton(dialog, IDC_PE_TM_POLAR);
        EXPECT_EQ(nModus, 1);
        EXPECT_STREQ(DialogItemText(dialog, IDC_PE_TM_TEXT1), "Length");
        EXPECT_STREQ(DialogItemText(dialog, IDC_PE_TM_EINHEIT2), "°");
        // The point now stands at (1, 5) and the fixed end at (1, 0), so the distance is 5. The
        // angle is given by the edge and cannot be typed.
        EXPECT_STREQ(DialogItemText(dialog, IDC_PE_TM_WERT1), "5,0000");
        EXPECT_STREQ(DialogItemText(dialog, IDC_PE_TM_WERT2), "90,0000");
        EXPECT_FALSE(IsItemEnabled(dialog, IDC_PE_TM_WERT2));
        Type(dialog, IDC_PE_TM_WERT1, "1.5");
        dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_NEAR(dialog.GetPunkt().x, 1.0, 1e-12);
        // A length of 1.5 from (1, 0) straight up gives (1, 1.5). No focus change is sent here: OK
        // reads the field itself.
        EXPECT_NEAR(dialog.GetPunkt().y, 1.5, 1e-12);
        dialog.DestroyWindow();
    }
}

TEST_F(UiGroundPlanInput, ANewPolygonsOffsetAndAnEdgesShift)
{
    CDlgPeNeuerGrund neu(nullptr, 1.5, -2.0);
    ASSERT_TRUE(neu.Create(IDD_PE_NEUER_GRUND));
    EXPECT_STREQ(DialogItemText(neu, IDC_PE_NG_DY), "-2,0000");
    Type(neu, IDC_PE_NG_DX, "4");
    // Takes the values over directly, without OK, and reports success; the test closes the dialog
    // itself afterwards.
    EXPECT_TRUE(neu.UebernehmeWerte());
    EXPECT_DOUBLE_EQ(neu.m_Dx.m_Value, 4.0);
    EXPECT_DOUBLE_EQ(neu.m_Dy.m_Value, -2.0);
    neu.DestroyWindow();

    // The dialog works on the caller's variable through the pointer, so this must live longer than
    // the dialog. A negative shift is accepted.
    Double verschiebung(0.3);
    CDlgPeTraufeMove schieben(nullptr, &verschiebung);
    ASSERT_TRUE(schieben.Create(IDD_PE_TRAUFE_MOVE));
    EXPECT_STREQ(DialogItemText(schieben, IDC_PE_VERSCHIEBUNG), "0,3000");
    Type(schieben, IDC_PE_VERSCHIEBUNG, "-0.25");
    schieben.SendMessage(WM_COMMAND, IDOK);
    EXPECT_DOUBLE_EQ(verschiebung.m_Value, -0.25);
    schieben.DestroyWindow();
}

TEST_F(UiGroundPlanInput, TheGeneralRoofHeightTellsWhetherItChanged)
{
    // The empty text means that the field is not touched, so it is confirmed with the 0.25 it
    // shows.
    for (const char* eingabe : {"", "0.3"})
    {
        SCOPED_TRACE(eingabe);
        CDlgDachgrund dialog(nullptr);
        dialog.SetUntereHoehe(Double(0.25));
        ASSERT_TRUE(dialog.Create(IDD_DACHGRUND));
        EXPECT_STREQ(DialogItemText(dialog, IDC_DACHGRUND_NAME), "Roof Ground");
        if (*eingabe)
            Type(dialog, IDC_DACHGRUND_HOEHE, eingabe);
        dialog.SendMessage(WM_COMMAND, IDOK);
        // An untouched height comes back unmarked with its old value, a typed one marked with the
        // new value. The opener can thus leave the general height alone after a plain
        // confirmation.
        EXPECT_EQ(dialog.GetUntereHoehe().m_Changed, *eingabe != 0);
        EXPECT_DOUBLE_EQ(dialog.GetUntereHoehe().m_Value, *eingabe ? 0.3 : 0.25);
        dialog.DestroyWindow();
    }
}

// Each test gets a fresh dialog for a region of 20 and has to create its window itself before
// using the helpers, which all look up controls in it. One percent of the region is 0.2, which the
// expected areas build on.
class UiWohnraum : public UiGroundPlanInput
{
protected:
    void Choose(int nId)
    {
        // The range consists of this one button, so the call marks it without clearing others; the
        // click after it makes the dialog react to the choice.
        m_Dialog.CheckRadioButton(nId, nId, nId);
        ClickButton(m_Dialog, nId);
    }
    void Percent(const char* text)
    {
        Type(m_Dialog, IDC_WR_PROZENT, text);
        // Sends the change notice by hand, with the control's identifier in the low word, the
        // notification in the high word and its window as the second parameter. The dialog adjusts
        // the slider and the area on it.
        m_Dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WR_PROZENT, EN_CHANGE),
                             reinterpret_cast<LPARAM>(m_Dialog.GetDlgItem(IDC_WR_PROZENT)->m_hWnd));
    }
    CSliderCtrl& Regler() { return *static_cast<CSliderCtrl*>(m_Dialog.GetDlgItem(IDC_WR_REGLER)); }

    CDlgWohnraum m_Dialog{nullptr, 20.0};
};

TEST_F(UiWohnraum, ConfirmedAtOnceCountsTheWholeAreaWithoutDescription)
{
    ASSERT_TRUE(m_Dialog.Create(IDD_WOHNRAUM));
    EXPECT_TRUE(IsChecked(m_Dialog, IDC_WR_EIGENE));
    EXPECT_TRUE(IsItemEnabled(m_Dialog, IDC_WR_EIGENE_TEXT));
    EXPECT_FALSE(IsItemEnabled(m_Dialog, IDC_WR_REGLER));
    // The slider stands at 50 but is locked: while a description of one's own is chosen, the
    // percentage has no effect and the whole 20 count.
    EXPECT_EQ(Regler().GetPos(), 50);
    EXPECT_EQ(Regler().GetRangeMin(), 1);
    EXPECT_EQ(Regler().GetRangeMax(), 100);
    EXPECT_STREQ(DialogItemText(m_Dialog, IDC_WR_PROZENT), "50");
    m_Dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_STREQ(m_Dialog.GetBeschreibung(), "");
    EXPECT_DOUBLE_EQ(m_Dialog.GetFlaeche(), 20.0);
    EXPECT_EQ(m_Dialog.GetPositionstext(), 0);
    m_Dialog.DestroyWindow();
}

TEST_F(UiWohnraum, APercentageCountsOnlyWithinItsRange)
{
    ASSERT_TRUE(m_Dialog.Create(IDD_WOHNRAUM));
    Choose(IDC_WR_FREIRAUM);
    EXPECT_TRUE(IsItemEnabled(m_Dialog, IDC_WR_REGLER));
    EXPECT_FALSE(IsItemEnabled(m_Dialog, IDC_WR_EIGENE_TEXT));
    // Choosing the open space makes the slider's starting position count: 50 percent of 20.
    EXPECT_DOUBLE_EQ(m_Dialog.GetFlaeche(), 10.0) << "half of it at the start";
    struct Fall
    {
        const char* pszEingabe;
        int nProzent;
    };
    // Numbers outside the slider's range of 1 to 100 are brought to the nearer end: 150 counts as
    // 100, which is an area of 20, and both -20 and 0 count as 1, which is 0.2.
    for (const Fall& fall : {Fall{"30", 30}, Fall{"150", 100}, Fall{"-20", 1}, Fall{"0", 1}})
    {
        SCOPED_TRACE(fall.pszEingabe);
        Percent(fall.pszEingabe);
        EXPECT_EQ(Regler().GetPos(), fall.nProzent);
        EXPECT_DOUBLE_EQ(m_Dialog.GetFlaeche(), fall.nProzent * 0.2) << "never beyond the region, never negative";
    }

    // The slider writes its position into the field.
    Regler().SetPos(40);
    // Setting the position from code sends no scroll message, so the one a user's drag would cause
    // is sent here. The dialog then shows 40 and counts 40 * 0.2 = 8.
    m_Dialog.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 40), reinterpret_cast<LPARAM>(Regler().m_hWnd));
    EXPECT_STREQ(DialogItemText(m_Dialog, IDC_WR_PROZENT), "40");
    EXPECT_DOUBLE_EQ(m_Dialog.GetFlaeche(), 8.0);
    Type(m_Dialog, IDC_WR_FREIRAUM_TEXT, "Terrasse");
    static_cast<CButton*>(m_Dialog.GetDlgItem(IDC_WR_POSITIONSTEXT))->SetCheck(BST_CHECKED);
    m_Dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_STREQ(m_Dialog.GetBeschreibung(), "Terrasse");
    EXPECT_DOUBLE_EQ(m_Dialog.GetFlaeche(), 8.0);
    // The switch was set without a click; its state is read on OK.
    EXPECT_EQ(m_Dialog.GetPositionstext(), 1);
    m_Dialog.DestroyWindow();
}

TEST_F(UiWohnraum, APresetCountsTheWholeAreaAgain)
{
    ASSERT_TRUE(m_Dialog.Create(IDD_WOHNRAUM));
    Choose(IDC_WR_FREIRAUM);
    Percent("30");
    Choose(IDC_WR_KUECHE);
    // The 30 percent typed for the open space must not carry over: a preset room counts fully, 20
    // instead of 6.
    EXPECT_DOUBLE_EQ(m_Dialog.GetFlaeche(), 20.0);
    m_Dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_STREQ(m_Dialog.GetBeschreibung(), "Kitchen");
    m_Dialog.DestroyWindow();
}

// An eaves point edited in its plane's own system, the tool's preview and redraws recorded.
struct SEbenenPunkt
{
    // In world coordinates. Less the plane's origin below, this is (2, 1) in the plane's own
    // system while the plane is neither turned nor tilted.
    CPunkt punkt{3, 2, 0};
    // Receives the point as it would be with the current entries, for the tool to draw before OK.
    CPunkt vorschau;
    CPunkt start{1, 2, 0};
    // The origin of the plane's own system.
    CPunkt referenz{1, 1, 0};
    SWerkzeug werkzeug;
    // Counts the calls the dialog makes to have the tool redraw.
    int nNeuZeichnen = 0;

    // The dialog keeps pointers to the members, and the callback captures this object. It must
    // stay in place and outlive the dialog; the two angles belong to the caller and have to do the
    // same.
    std::unique_ptr<CDlgPeTraufeEdit> Dialog(const double* pDrehen, const double* pKippen)
    {
        // Overrides the polar default, so that the dialog opens with coordinates along the plane's
        // axes.
        werkzeug.nArt = 0;
        return std::make_unique<CDlgPeTraufeEdit>(
            IDD_PE_TRAUFE_EDIT, nullptr, [this] { ++nNeuZeichnen; }, &punkt, &vorschau, &start, &referenz, pDrehen,
            pKippen, &werkzeug.nBezug, &werkzeug.nArt, &werkzeug.nWinkelmodus);
    }
};

TEST_F(UiGroundPlanInput, AnEavesPointIsEditedInItsPlanesSystem)
{
    // With both angles 0 the plane's system differs from the world just by the shift to its
    // origin, which keeps the expected numbers simple.
    const double dNull = 0.0;
    SEbenenPunkt e;
    auto pDialog = e.Dialog(&dNull, &dNull);
    ASSERT_TRUE(pDialog->Create(IDD_PE_TRAUFE_EDIT));
    EXPECT_STREQ(DialogItemText(*pDialog, IDC_PE_TEXT1), "Long. direction");
    EXPECT_STREQ(DialogItemText(*pDialog, IDC_PE_TEXT2), "Profile direction");
    EXPECT_STREQ(DialogItemText(*pDialog, IDC_PE_DX), "2,0000") << "from the plane's origin";
    EXPECT_FALSE(pDialog->GetDlgItem(IDC_PE_LAENGE)->IsWindowVisible());
    // The preview is requested on opening already, so at least one call has come before anything
    // is typed.
    EXPECT_GE(e.nNeuZeichnen, 1);

    // The preview follows what is typed, in world coordinates.
    Type(*pDialog, IDC_PE_DX, "5");
    pDialog->GetDlgItem(IDC_PE_DX)->SendMessage(WM_KILLFOCUS,
                                                reinterpret_cast<WPARAM>(pDialog->GetDlgItem(IDC_PE_DY)->m_hWnd));
    // The local point (5, 1) plus the origin (1, 1). Leaving the field triggers the computation.
    EXPECT_TRUE(PunktNahe(e.vorschau, CPunkt(6, 2, 0)));

    // Polar from the start point (local (0, 1)): the typed point is 5 along x from it.
    ClickButton(*pDialog, IDC_PE_POLAR);
    EXPECT_EQ(e.werkzeug.nBezug, CDlgPeBase::kStartpunkt);
    EXPECT_STREQ(DialogItemText(*pDialog, IDC_PE_TEXT1), "Length");
    EXPECT_TRUE(pDialog->GetDlgItem(IDC_PE_LAENGE)->IsWindowVisible());
    EXPECT_FALSE(IsItemEnabled(*pDialog, IDC_PE_INNENWINKEL)) << "no previous edge";
    // The entry still describes the same point in polar form: from the local start (0, 1) a length
    // of 5 along x leads to (5, 1), which is (6, 2) in the world.
    pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(PunktNahe(e.punkt, CPunkt(6, 2, 0))) << "back in world coordinates";
    // The caller's start point is handed in by a writable pointer and edited in the plane's system
    // meanwhile, so it has to be brought back when the dialog ends.
    EXPECT_TRUE(PunktNahe(e.start, CPunkt(1, 2, 0))) << "the start point restored";
    pDialog->DestroyWindow();
}

TEST_F(UiGroundPlanInput, AnEavesPointOfATiltedPlaneComesBackWhereItWas)
{
    // A quarter turn and a tilt of 0.4, both in radians, so that all three coordinates take part
    // in the conversion.
    const double dDrehen = kPi / 2;
    const double dKippen = 0.4;
    // Both ways out have to bring the start point back and renew the preview, so the same steps
    // run with OK and with Cancel.
    for (const UINT nEnde : {IDOK, IDCANCEL})
    {
        SCOPED_TRACE(nEnde);
        // Points in the plane: (2, 1) and (0, 1) of its own system.
        const CAffineAbbildung ebene(dDrehen, 0.0, dKippen, nullptr, FALSE);
        SEbenenPunkt e;
        // Builds the world point as the dialog will see it: the image of the local point, moved to
        // the plane's origin.
        e.punkt = ebene.GetBild(CPunkt(2, 1, 0)) + e.referenz;
        e.start = ebene.GetBild(CPunkt(0, 1, 0)) + e.referenz;
        const CPunkt punkt = e.punkt;
        const CPunkt start = e.start;
        auto pDialog = e.Dialog(&dDrehen, &dKippen);
        ASSERT_TRUE(pDialog->Create(IDD_PE_TRAUFE_EDIT));
        EXPECT_STREQ(DialogItemText(*pDialog, IDC_PE_TEXT2), "Height");
        // Taken after opening, so the redraws of opening do not count towards the one required at
        // the end.
        const int nVorher = e.nNeuZeichnen;
        pDialog->SendMessage(WM_COMMAND, nEnde);
        EXPECT_TRUE(PunktNahe(e.start, start));
        EXPECT_GT(e.nNeuZeichnen, nVorher) << "the tool's preview redrawn";
        if (nEnde == IDOK)
        {
            // Confirmed without an entry, the point has gone into the plane's system and back, and
            // must arrive where it started.
            EXPECT_TRUE(PunktNahe(e.punkt, punkt));
        }
        pDialog->DestroyWindow();
    }
}

TEST_F(UiGroundPlanInput, PicturesInEveryLanguage)
{
    // Static, like the other variables the dialogs point to: the lambdas return the dialog, which
    // goes on using the pointers after the lambda has ended. Static variables also need no
    // capture.
    static CPunkt punkt(4, 3, 0);
    static CPunkt start(0, 0, 0);
    // Ends at the start point, so the interior angle is available and the pictures show the polar
    // entry with it. The point (4, 3) has length 5.
    static const CKante kante(CPunkt(-2, 0, 0), start);
    static SWerkzeug werkzeug;
    static CRefPointer<CSchichten> pSchichten = new CSchichten;
    pSchichten->SetStaerke(0, 0.24);
    for (const UINT nVorlage : {IDD_PE_AUSSENWAND, IDD_PE_AUSSENWAND_TYP, IDD_PE_BODEN})
    {
        const CString name = nVorlage == IDD_PE_BODEN         ? "floor-edge"
                             : nVorlage == IDD_PE_AUSSENWAND ? "exterior-wall"
                                                              : "exterior-wall-type";
        // The function is called anew for each language, so that a dialog is created while that
        // language is loaded and takes its texts from it.
        PictureInEveryLanguage(name,
                               [nVorlage]
                               {
                                   auto pDialog = std::make_unique<CDlgAussenwandNeu>(
                                       nVorlage, nullptr, &punkt, nullptr, &start, &kante, &werkzeug.nBezug,
                                       &werkzeug.nArt, &werkzeug.nWinkelmodus, &werkzeug.letzteWand, pSchichten);
                                   pDialog->Create(nVorlage);
                                   // The dialogs have different classes; all lambdas hand them
                                   // over as the same base pointer, with the ownership.
                                   return std::unique_ptr<CDialog>(std::move(pDialog));
                               });
    }
    PictureInEveryLanguage("wall-height",
                           []
                           {
                               auto pDialog = std::make_unique<CDlgPe_Wandhoehe>(nullptr);
                               // Only the wall height is given; the other two heights remain unset
                               // in this picture.
                               pDialog->m_Wandhoehe = Double(2.5);
                               pDialog->Create(IDD_PE_WANDHOEHE);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
    static const SBezugswand wand;
    static CPunkt iwStart;
    static CPunkt iwEnde(0, 3, 0);
    for (const UINT nVorlage : {IDD_INNENWAND, IDD_INNENWAND_TYP, IDD_INNENWAND_ANHAENGEN})
    {
        const CString name = nVorlage == IDD_INNENWAND       ? "interior-wall"
                             : nVorlage == IDD_INNENWAND_TYP ? "interior-wall-type"
                                                              : "interior-wall-append";
        PictureInEveryLanguage(name,
                               [nVorlage]
                               {
                                   // The side is passed as null here. The dialog is just created
                                   // and shown for the picture, and no OK is sent that would
                                   // report one.
                                   auto pDialog = std::make_unique<CDlgPeInnenmauerNeu>(
                                       nVorlage, nullptr, &iwStart, &iwEnde, nullptr, pSchichten, &wand.a, &wand.b,
                                       &wand.c, &wand.d);
                                   pDialog->Create(nVorlage);
                                   return std::unique_ptr<CDialog>(std::move(pDialog));
                               });
    }
    PictureInEveryLanguage("interior-wall-next",
                           []
                           {
                               auto pDialog = std::make_unique<CDlgInnenmauerNeuKlein>(IDD_INNENWAND_KLEIN, nullptr,
                                                                                       &iwStart, &iwEnde);
                               pDialog->Create(IDD_INNENWAND_KLEIN);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
    static int nModus = 0;
    PictureInEveryLanguage("point-move",
                           []
                           {
                               auto pDialog = std::make_unique<CDlgPeTraufpunktMove>(
                                   nullptr, CPunkt2D(3, 2), CPunkt2D(1, 0), CPunkt2D(1, 1), TRUE, &nModus);
                               pDialog->Create(IDD_PE_TRAUFPUNKT_MOVE);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
    PictureInEveryLanguage("new-polygon",
                           []
                           {
                               auto pDialog = std::make_unique<CDlgPeNeuerGrund>(nullptr, 1.0, 2.0);
                               pDialog->Create(IDD_PE_NEUER_GRUND);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
    static Double verschiebung(0.3);
    PictureInEveryLanguage("edge-shift",
                           []
                           {
                               auto pDialog = std::make_unique<CDlgPeTraufeMove>(nullptr, &verschiebung);
                               pDialog->Create(IDD_PE_TRAUFE_MOVE);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
    PictureInEveryLanguage("roof-height",
                           []
                           {
                               auto pDialog = std::make_unique<CDlgDachgrund>(nullptr);
                               pDialog->SetUntereHoehe(Double(0.25));
                               pDialog->Create(IDD_DACHGRUND);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
    PictureInEveryLanguage("living-space",
                           []
                           {
                               auto pDialog = std::make_unique<CDlgWohnraum>(nullptr, 24.5);
                               pDialog->Create(IDD_WOHNRAUM);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
    static SEbenenPunkt ebenenPunkt;
    static const double dNull = 0.0;
    PictureInEveryLanguage("eaves-point",
                           []
                           {
                               // Starts each language from the same points, since a dialog may
                               // have left them changed. The assignment keeps the static object's
                               // address, to which the new dialog gets its pointers.
                               ebenenPunkt = SEbenenPunkt();
                               auto pDialog = ebenenPunkt.Dialog(&dNull, &dNull);
                               pDialog->Create(IDD_PE_TRAUFE_EDIT);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
    // The flag selects the storey dialog with or without the wall types. It goes both to the
    // constructor and to the choice of the template, and the two have to agree.
    for (const BOOL bArt2 : {FALSE, TRUE})
        PictureInEveryLanguage(bArt2 ? "storey-types" : "storey",
                               [bArt2]
                               {
                                   auto pDialog = std::make_unique<CDlgEtage>(nullptr, 0, bArt2, nullptr);
                                   // The four heights are set before Create, which puts them into
                                   // the fields.
                                   pDialog->SetUntereHoehe(0.0);
                                   pDialog->SetDeckenstaerke(0.2);
                                   pDialog->SetWandhoehe(2.5);
                                   pDialog->SetInnenwandhoehe(2.4);
                                   pDialog->Create(bArt2 ? IDD_ETAGE_TYP : IDD_ETAGE);
                                   return std::unique_ptr<CDialog>(std::move(pDialog));
                               });
}
} // namespace
} // namespace ui_ground_plan_input_test

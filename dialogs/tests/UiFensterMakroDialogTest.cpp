// The window macro dialogs and the macro choosers: the measures shown and written back on OK only,
// a width or length of zero refused, the roof window's lath distance as a plain number, the macros'
// own drawings as their previews, the window chooser listing only the macros of
// the kind asked for from the folder settings' window-macro folder, the door chooser its folder's
// door macros; pictures in the three languages (ui-fenstermakro-*, ui-dachfenstermakro-*).
#include "dialogs/openings/FensterMakroDialog.h"
#include "dialogs/openings/FensterMakroWahl.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "dialogs/tests/TestDialogFrame.h"
#include "model/openings/FensterMakro.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/numbers/Units.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The folders the choosers read: the window macros' and the door macros' in one scratch folder.
class FOrdner : public CInstalledDialogFrame
{
public:
    explicit FOrdner(CString ordner) : m_Ordner(std::move(ordner)) {}
    CString GetPfad(int nKind, BOOL /*bSeparator*/) const override
    {
        // Both folder kinds, 4 and 5, lead to the same place; every other kind gets an empty path.
        // The separator argument is ignored, so the path handed to the constructor must already
        // end in a backslash.
        return nKind == 4 || nKind == 5 ? m_Ordner : CString();
    }

private:
    CString m_Ordner;
};

class UiFensterMakro : public UiTest
{
protected:
    // The scratch path with backslashes and one at its end, so that a file name can be appended
    // directly. The tests build their expected paths with it and compare them as text with what
    // the choosers list.
    CString Ordner() const
    {
        CString text(m_Scratch.Path().c_str());
        text.Replace('/', '\\');
        return text + "\\";
    }
    static CString Text(CWnd& dialog, int nId)
    {
        CString text;
        // Id 0 stands for the dialog itself and gives its caption; any other id gives that
        // control's text. Trimming drops the blanks around a shown number, which the comparisons
        // would otherwise trip over.
        if (nId == 0)
            dialog.GetWindowText(text);
        else
            dialog.GetDlgItemText(nId, text);
        return text.Trim();
    }

    // The preview's edges as "x,y-x,y pPen", in the order drawn.
    static std::vector<std::string> Kanten(const std::vector<SPreviewObject>& teile)
    {
        std::vector<std::string> kanten;
        for (const SPreviewObject& teil : teile)
        {
            // Pieces of the preview without an edge are passed over, so the number of strings is
            // the number of edges.
            if (!teil.pKante)
                continue;
            const CPunkt a = *teil.pKante->GetAnfangsPunkt(), b = *teil.pKante->GetEndPunkt();
            char text[80];
            // Adding 0.0 turns a negative zero into a plain one; without it "%.2f" would print
            // "-0.00" and the comparison of texts would fail.
            std::snprintf(text, sizeof text, "%.2f,%.2f-%.2f,%.2f p%d", a.x + 0.0, a.y + 0.0, b.x + 0.0,
                          b.y + 0.0, teil.nPen);
            kanten.push_back(text);
        }
        return kanten;
    }

    ScratchFolder m_Scratch;
    // The expected captions, labels and messages below are the English ones.
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    // Typed numbers are read as metres, so "1.1" in a field is 1.1 in the macro.
    CFormatSettings m_Metres{kFormatMetres};
};

TEST_F(UiFensterMakro, TheWindowDialogShowsTheMeasuresAndWritesThemBackOnOkOnly)
{
    // The arguments are width, length, height, lower lath distance and kind; kind 1 is a window,
    // kind 0 a roof window.
    CFensterMakro makro(Double(0.9), Double(1.2), Double(0.8), 0.0, 1);
    {
        // TRUE gives the caption for creating, FALSE further down the one for editing. The inner
        // scope ends this dialog before the second one opens on the same macro.
        CFensterMakroDialog dialog(makro, TRUE);
        ASSERT_TRUE(dialog.Create(CFensterMakroDialog::IDD));
        EXPECT_EQ(Text(dialog, 0), CString("Create window macro"));
        EXPECT_EQ(Text(dialog, 6001), CString("Window length"));
        CString laenge = Text(dialog, 1041);
        // The decimal sign may be a comma or a point, and further decimals may follow: "1,200"
        // becomes "1.200" and its first three characters are "1.2".
        laenge.Replace(",", ".");
        EXPECT_EQ(laenge.Left(3), CString("1.2"));
        dialog.SetDlgItemText(1038, "1.1");
        dialog.SendMessage(WM_COMMAND, IDCANCEL);
    }
    EXPECT_DOUBLE_EQ(makro.m_Breite.m_Value, 0.9) << "Cancel leaves the macro";
    CFensterMakroDialog dialog(makro, FALSE);
    ASSERT_TRUE(dialog.Create(CFensterMakroDialog::IDD));
    EXPECT_EQ(Text(dialog, 0), CString("Edit window macro"));
    dialog.SetDlgItemText(1038, "1.1");
    dialog.SetDlgItemText(1042, "0.95");
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_DOUBLE_EQ(makro.m_Breite.m_Value, 1.1);
    // Nothing was typed into the length, so OK has to give back the value it started with.
    EXPECT_DOUBLE_EQ(makro.m_Laenge.m_Value, 1.2);
    EXPECT_DOUBLE_EQ(makro.m_Hoehe.m_Value, 0.95);
    EXPECT_FALSE(makro.m_Hoehe.IsUnset());
}

TEST_F(UiFensterMakro, TheRoofWindowDialogAlsoTakesTheLowerLathDistance)
{
    CFensterMakro makro(Double(0.94), Double(1.18), Double(3.2), 0.35, 0);
    CDachFensterMakroDialog dialog(makro, TRUE);
    ASSERT_TRUE(dialog.Create(CDachFensterMakroDialog::IDD));
    EXPECT_EQ(Text(dialog, 0), CString("Creat skylight macro"));
    EXPECT_EQ(Text(dialog, 1739), CString("Max. height"));
    EXPECT_EQ(Text(dialog, 1740), CString("Lower lath distance"));
    dialog.SetDlgItemText(1026, "0.4");
    dialog.SetDlgItemText(1042, "3.5");
    dialog.SendMessage(WM_COMMAND, IDOK);
    // The lath distance comes back as a bare number, while the three measures keep theirs in
    // m_Value.
    EXPECT_DOUBLE_EQ(makro.GetUntererLattenabstand(), 0.4);
    EXPECT_DOUBLE_EQ(makro.m_Hoehe.m_Value, 3.5);
    EXPECT_DOUBLE_EQ(makro.m_Breite.m_Value, 0.94);
}

// A window of no width or no length is no window: OK tells the field by its label and stays; the
// heights and the lath distance may be zero.
TEST_F(UiFensterMakro, OkRefusesAWidthOrALengthOfZeroAndKeepsTheMacro)
{
    struct SFall
    {
        bool bDach;
        int nFeld;
        const char* pszWert;
        // A null message marks a value that OK accepts.
        const char* pszMeldung;
    };
    const SFall faelle[] = {
        {true, 1038, "0", "Window width: the value must be above zero."},
        {true, 1041, "-0.2", "Window length: the value must be above zero."},
        {false, 1038, "0", "Window width: the value must be above zero."},
        {false, 1041, "0", "Window length: the value must be above zero."},
        {true, 1042, "0", nullptr},
        {false, 1042, "0", nullptr},
    };
    for (const SFall& fall : faelle)
    {
        SCOPED_TRACE(testing::Message() << (fall.bDach ? "skylight" : "window") << " field " << fall.nFeld);
        // Each case gets a fresh macro with no measure at zero. An unchanged 0.94, 1.18 and 3.2
        // then shows that a refused OK wrote nothing, and a height of 0.0 that an accepted one
        // did.
        CFensterMakro makro(Double(0.94), Double(1.18), Double(3.2), 0.35, fall.bDach ? 0 : 1);
        // The base class pointer lets both dialogs run through the same checks. It is declared
        // after the macro, so the dialog goes first and never outlasts the macro it edits.
        std::unique_ptr<CDialog> pDialog;
        if (fall.bDach)
            pDialog = std::make_unique<CDachFensterMakroDialog>(makro, TRUE);
        else
            pDialog = std::make_unique<CFensterMakroDialog>(makro, TRUE);
        ASSERT_TRUE(pDialog->Create(fall.bDach ? CDachFensterMakroDialog::IDD : CFensterMakroDialog::IDD));
        pDialog->SetDlgItemText(fall.nFeld, fall.pszWert);
        // Made anew in each case, so the count of boxes starts at zero.
        CShownBoxes boxen;
        pDialog->SendMessage(WM_COMMAND, IDOK);
        // An accepted zero shows no box and replaces the height of 3.2; the checks of a refusal
        // below do not apply to it.
        if (!fall.pszMeldung)
        {
            EXPECT_TRUE(boxen.m_Boxes.empty());
            EXPECT_DOUBLE_EQ(makro.m_Hoehe.m_Value, 0.0);
            continue;
        }
        ASSERT_EQ(boxen.m_Boxes.size(), 1u);
        EXPECT_EQ(boxen.m_Boxes[0].text, CString(fall.pszMeldung));
        EXPECT_EQ(CWnd::GetFocus(), pDialog->GetDlgItem(fall.nFeld));
        EXPECT_DOUBLE_EQ(makro.m_Breite.m_Value, 0.94) << "nothing is written back";
        EXPECT_DOUBLE_EQ(makro.m_Laenge.m_Value, 1.18);
        EXPECT_DOUBLE_EQ(makro.m_Hoehe.m_Value, 3.2);
        // The refused OK must have left the window standing, as the next lines type into it.
        ASSERT_NE(pDialog->m_hWnd, nullptr);
        // The same dialog is used again with a valid number, which shows that a refusal does not
        // block a later OK.
        pDialog->SetDlgItemText(fall.nFeld, "0.5");
        pDialog->SendMessage(WM_COMMAND, IDOK);
        // The height cases left the loop body above, so a field other than 1038 can only be the
        // length here.
        EXPECT_DOUBLE_EQ((fall.nFeld == 1038 ? makro.m_Breite : makro.m_Laenge).m_Value, 0.5)
            << "the dialog took the number typed then";
        // The handle tells whether the window is still there after the accepted OK.
        if (pDialog->m_hWnd)
            pDialog->DestroyWindow();
    }
}

TEST_F(UiFensterMakro, TheWindowChooserListsOnlyTheMacrosOfTheKindAskedFor)
{
    // The choosers ask this frame for their folder, so it has to stand before the first is created
    // and stay until the last is gone.
    const FOrdner ordner(Ordner());
    const auto speichere = [this](CMakro* pNeu, const char* pszName)
    {
        // The reference pointer takes over the new macro and releases it after saving, whether or
        // not that succeeded.
        const CRefPointer<CMakro> pMakro(pNeu);
        return pMakro->Speichern(Ordner() + pszName);
    };
    ASSERT_TRUE(speichere(new CFensterMakro(Double(0.9), Double(1.2), Double(0.8), 0.0, 1), "wand.taf"));
    ASSERT_TRUE(speichere(new CFensterMakro(Double(0.78), Double(1.4), Double(3.0), 0.3, 0), "dach.taf"));
    ASSERT_TRUE(speichere(new CTuerMakro(Double(0.885), Double(2.01), Double(0.0), 1), "tuer.tat"));
    // It has the extension of a window macro but no macro inside; the lists below must leave it
    // out without failing.
    m_Scratch.Put("kaputt.taf", "not a macro");

    CFensterMakroVorschauDialog dachFenster(0);
    ASSERT_TRUE(dachFenster.Create(CVorschauDialog::IDD));
    EXPECT_EQ(Text(dachFenster, 0), CString("Load skylight macro"));
    // A whole-list comparison: the window of kind 1, the door and the broken file must all be
    // missing. It is an ASSERT because the preview of entry 0 is read next.
    ASSERT_EQ(dachFenster.GetFiles(), std::vector<CString>{Ordner() + "dach.taf"});
    // The skylight's frame from 3.0 - 1.4 up to its highest point, 0.78 wide, in the macro pen.
    EXPECT_EQ(Kanten(dachFenster.GetVorschau(0)),
              (std::vector<std::string>{"0.00,1.60-0.78,1.60 p15", "0.78,1.60-0.78,3.00 p15",
                                        "0.78,3.00-0.00,3.00 p15", "0.00,3.00-0.00,1.60 p15"}));
    ClickButton(dachFenster, CVorschauDialog::kFirstSlotButton);
    const CRefPointer<CFensterMakro> pGewaehlt = dachFenster.GetFensterMakro();
    ASSERT_NE(pGewaehlt, nullptr);
    // Only dach.taf was saved with 0.3, wand.taf has 0.0, so this shows which file the click
    // loaded.
    EXPECT_DOUBLE_EQ(pGewaehlt->GetUntererLattenabstand(), 0.3);
    dachFenster.DestroyWindow();

    CFensterMakroVorschauDialog wandFenster(1);
    ASSERT_TRUE(wandFenster.Create(CVorschauDialog::IDD));
    EXPECT_EQ(Text(wandFenster, 0), CString("Load window macro"));
    EXPECT_EQ(wandFenster.GetFiles(), std::vector<CString>{Ordner() + "wand.taf"});
    wandFenster.DestroyWindow();

    CTuerMakroVorschauDialog tuer;
    ASSERT_TRUE(tuer.Create(CVorschauDialog::IDD));
    EXPECT_EQ(Text(tuer, 0), CString("Load door macro"));
    // The three .taf files lie in the same folder and must not show up here.
    EXPECT_EQ(tuer.GetFiles(), std::vector<CString>{Ordner() + "tuer.tat"});
    EXPECT_EQ(Kanten(tuer.GetVorschau(0)).size(), 7u) << "the frame, the opening sign and the frame line";
    ClickButton(tuer, CVorschauDialog::kFirstSlotButton);
    const CRefPointer<CTuerMakro> pTuer = tuer.GetTuerMakro();
    ASSERT_NE(pTuer, nullptr);
    EXPECT_DOUBLE_EQ(pTuer->m_Laenge.m_Value, 2.01);
    tuer.DestroyWindow();
}

TEST_F(UiFensterMakro, PicturesInEveryLanguage)
{
    CFensterMakro makro(Double(0.94), Double(1.18), Double(3.2), 0.35, 0);
    PictureInEveryLanguage("fenstermakro",
                           [&]
                           {
                               // Each call builds a new dialog and hands its ownership to the
                               // caller; the macro is captured by reference and outlives them all.
                               auto pDialog = std::make_unique<CFensterMakroDialog>(makro, TRUE);
                               pDialog->Create(CFensterMakroDialog::IDD);
                               return pDialog;
                           });
    PictureInEveryLanguage("dachfenstermakro",
                           [&]
                           {
                               // FALSE puts the editing caption into the picture, a form of this
                               // dialog that the tests above do not open.
                               auto pDialog = std::make_unique<CDachFensterMakroDialog>(makro, FALSE);
                               pDialog->Create(CDachFensterMakroDialog::IDD);
                               return pDialog;
                           });
}
} // namespace

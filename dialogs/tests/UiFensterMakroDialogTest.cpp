// The window macro dialogs and the macro choosers: the measures shown and written back on OK only,
// the roof window's lath distance as a plain number, the window chooser listing only the macros of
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

#include <memory>

namespace
{
// The folders the choosers read: the window macros' and the door macros' in one scratch folder.
class FOrdner : public CInstalledDialogFrame
{
public:
    explicit FOrdner(CString ordner) : m_Ordner(std::move(ordner)) {}
    CString GetPfad(int nKind, BOOL /*bSeparator*/) const override
    {
        return nKind == 4 || nKind == 5 ? m_Ordner : CString();
    }

private:
    CString m_Ordner;
};

class UiFensterMakro : public UiTest
{
protected:
    CString Ordner() const
    {
        CString text(m_Scratch.Path().c_str());
        text.Replace('/', '\\');
        return text + "\\";
    }
    static CString Text(CWnd& dialog, int nId)
    {
        CString text;
        if (nId == 0)
            dialog.GetWindowText(text);
        else
            dialog.GetDlgItemText(nId, text);
        return text.Trim();
    }

    ScratchFolder m_Scratch;
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CFormatSettings m_Metres{kFormatMetres};
};

TEST_F(UiFensterMakro, TheWindowDialogShowsTheMeasuresAndWritesThemBackOnOkOnly)
{
    CFensterMakro makro(Double(0.9), Double(1.2), Double(0.8), 0.0, 1);
    {
        CFensterMakroDialog dialog(makro, TRUE);
        ASSERT_TRUE(dialog.Create(CFensterMakroDialog::IDD));
        EXPECT_EQ(Text(dialog, 0), CString("Create window macro"));
        EXPECT_EQ(Text(dialog, 6001), CString("Window length"));
        CString laenge = Text(dialog, 1041);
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
    EXPECT_DOUBLE_EQ(makro.GetUntererLattenabstand(), 0.4);
    EXPECT_DOUBLE_EQ(makro.m_Hoehe.m_Value, 3.5);
    EXPECT_DOUBLE_EQ(makro.m_Breite.m_Value, 0.94);
}

TEST_F(UiFensterMakro, TheWindowChooserListsOnlyTheMacrosOfTheKindAskedFor)
{
    const FOrdner ordner(Ordner());
    const auto speichere = [this](CMakro* pNeu, const char* pszName)
    {
        const CRefPointer<CMakro> pMakro(pNeu);
        return pMakro->Speichern(Ordner() + pszName);
    };
    ASSERT_TRUE(speichere(new CFensterMakro(Double(0.9), Double(1.2), Double(0.8), 0.0, 1), "wand.taf"));
    ASSERT_TRUE(speichere(new CFensterMakro(Double(0.78), Double(1.4), Double(3.0), 0.3, 0), "dach.taf"));
    ASSERT_TRUE(speichere(new CTuerMakro(Double(0.885), Double(2.01), Double(0.0), 1), "tuer.tat"));
    m_Scratch.Put("kaputt.taf", "not a macro");

    CFensterMakroVorschauDialog dachFenster(0);
    ASSERT_TRUE(dachFenster.Create(CVorschauDialog::IDD));
    EXPECT_EQ(Text(dachFenster, 0), CString("Load skylight macro"));
    ASSERT_EQ(dachFenster.GetFiles(), std::vector<CString>{Ordner() + "dach.taf"});
    ClickButton(dachFenster, CVorschauDialog::kFirstSlotButton);
    const CRefPointer<CFensterMakro> pGewaehlt = dachFenster.GetFensterMakro();
    ASSERT_NE(pGewaehlt, nullptr);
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
    EXPECT_EQ(tuer.GetFiles(), std::vector<CString>{Ordner() + "tuer.tat"});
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
                               auto pDialog = std::make_unique<CFensterMakroDialog>(makro, TRUE);
                               pDialog->Create(CFensterMakroDialog::IDD);
                               return pDialog;
                           });
    PictureInEveryLanguage("dachfenstermakro",
                           [&]
                           {
                               auto pDialog = std::make_unique<CDachFensterMakroDialog>(makro, FALSE);
                               pDialog->Create(CDachFensterMakroDialog::IDD);
                               return pDialog;
                           });
}
} // namespace

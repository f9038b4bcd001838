// The main program as its drawings meet it: the areas of the open sheet and the storey bar.
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolZeichnungsUmgebung.h"
#include "app/tests/TamrolAppTest.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "platform/ui/Controls.h"
#include "sheets/ArbeitsBlatt.h"

#include <gtest/gtest.h>

namespace
{
class UiZeichnungsUmgebung : public TamrolSheetTest
{
protected:
    // The cast yields null when no sheet is open or the open one is not a CArbeitsBlatt, so a test
    // has to check the result before using it.
    CArbeitsBlatt* Aktiv() const { return dynamic_cast<CArbeitsBlatt*>(m_pFrame->GetAktivesBlatt()); }

    CTamrolZeichnungsUmgebung m_Umgebung;
    // Must stay below m_Umgebung: members are destroyed in reverse order, so the install ends
    // while the object it points to still exists.
    CScopedInstall<const CZeichnungsUmgebung> m_Install{&m_Umgebung};
};
} // namespace

TEST_F(UiZeichnungsUmgebung, ADrawingFindsTheAreaOfTheOpenSheetThatShowsIt)
{
    CArbeitsBlatt* pBlatt = Aktiv();
    ASSERT_NE(pBlatt, nullptr);
    EXPECT_EQ(m_Umgebung.GetBereichAnzahl(), CArbeitsBlatt::kBereiche);
    CArbeitsZeichnung zeichnung;
    EXPECT_EQ(zeichnung.GetBereich(), nullptr);
    pBlatt->GetBereich(3)->SetZeichnung(&zeichnung);
    EXPECT_EQ(zeichnung.GetBereich(), pBlatt->GetBereich(3));
    // The drawing is a local of this test, so the area must let go of it before the test returns.
    pBlatt->GetBereich(3)->SetZeichnung(nullptr);
    EXPECT_EQ(m_Umgebung.GetBlattProjekt(), pBlatt->GetBauvorhaben());
    EXPECT_EQ(m_Umgebung.GetDokumentProjekt(), pBlatt->GetBauvorhaben());
}

TEST_F(UiZeichnungsUmgebung, AStoreyIsSelectedWhenTheStoreyBarsShowListSelectsItsName)
{
    ASSERT_TRUE(m_Umgebung.HatGeschossBar());
    CListBox* pShow = m_pFrame->GetGeschossBar()->GetShowList();
    ASSERT_NE(pShow, nullptr);
    pShow->ResetContent();
    pShow->AddString("EG");
    pShow->AddString("OG");
    pShow->SetSel(1, TRUE);
    // Neither storey is added to the project, so the match rests on the name alone: entry 1 is
    // selected and reads "OG".
    const CRefPointer<CGeschoss> pEG(new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4));
    const CRefPointer<CGeschoss> pOG(new CGeschoss("OG", 2.7, 0.2, 2.5, 2.4));
    EXPECT_FALSE(m_Umgebung.IsGewaehlt(*pEG));
    EXPECT_TRUE(m_Umgebung.IsGewaehlt(*pOG));
}

TEST_F(UiZeichnungsUmgebung, TheChosenStoreyIsTheProjectsStoreyOfTheLastSelectedName)
{
    CBauvorhaben* pProjekt = m_Umgebung.GetBlattProjekt();
    ASSERT_NE(pProjekt, nullptr);
    CGeschoss* pEG = pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.4);
    CGeschoss* pOG = pProjekt->NeuesGeschoss("OG", 2.7, 0.2, 2.5, 2.4);
    CListBox* pShow = m_pFrame->GetGeschossBar()->GetShowList();
    pShow->ResetContent();
    for (LPCTSTR name : {"EG", "OG", "DG"})
        pShow->AddString(name);
    // Filling the list selects nothing, and without a selection there is no chosen storey.
    EXPECT_EQ(m_Umgebung.GetGewaehltesGeschoss(), nullptr);
    pShow->SetSel(0, TRUE);
    EXPECT_EQ(m_Umgebung.GetGewaehltesGeschoss(), pEG);
    // Entry 0 stays selected, because SetSel with TRUE adds to a multiple selection. EG and OG are
    // both marked now, and the later one decides.
    pShow->SetSel(1, TRUE);
    EXPECT_EQ(m_Umgebung.GetGewaehltesGeschoss(), pOG);
    // DG is now the last marked name. The lookup does not fall back to OG, although that entry is
    // still marked.
    pShow->SetSel(2, TRUE);
    EXPECT_EQ(m_Umgebung.GetGewaehltesGeschoss(), nullptr) << "no storey of that name in the project";
}

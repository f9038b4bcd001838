// The coupled purlins' face picks in the running program, on the computed 10 x 8 hipped house whose
// roof planes have the test catalogue's coupled-purlin build-up: "For selected roof planes" offers
// the layer's outer face of each roof plane; two picked open one dialog on the first division with
// both, whose three pages are pictured (ui-koppelpfette-<page>.png); a width entered lays purlins at
// once; OK gives the second division the first's values. "Delete l.j.purlins" then offers only
// faces whose division has purlins, and afterwards the division stays with width 0.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/views/WZKoppelpfette.h"
#include "dialogs/controls/PageKey.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/computation/Koppelpfette.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/rooflayers/Dachaufbau.h"
#include "model/tests/DachaufbauTestKatalog.h"
#include "platform/ui/WindowPicture.h"
#include "sheets/tools/WZBase.h"
#include "sprache/common/ids/KoppelpfetteIds.h"

#include "core/iter/SimpleIter.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui_koppelpfetten_wahl_test
{
namespace
{
std::vector<CKoppelpfetteTeilung*> Teilungen()
{
    std::vector<CKoppelpfetteTeilung*> teilungen;
    CTypIter<CKoppelpfetteTeilung> iter(TRUE);
    for (CKoppelpfetteTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
        teilungen.push_back(pTeilung);
    return teilungen;
}

CKoppelpfetteTeilung* MitDialog()
{
    for (CKoppelpfetteTeilung* pTeilung : Teilungen())
        if (pTeilung->GetDialog())
            return pTeilung;
    return nullptr;
}

int Pfetten(const CTeilung& teilung)
{
    Feld_Ptr<CHolz> hoelzer;
    return teilung.GetHoelzer(hoelzer);
}

class UiKoppelpfettenWahl : public TamrolDachRechteckTest
{
protected:
    void SetUp() override
    {
        TamrolDachRechteckTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        SetzeKatalogDachaufbau("Koppelpfette");
        GetGesamtBerechnung()->BerechneLattenTeilungen();
    }
    template <class Werkzeug> Werkzeug* Werkzeug_() const
    {
        return dynamic_cast<Werkzeug*>(m_pBlatt->GetAktuellesWerkzeug());
    }

    CInstalledTamrolDialogFrame m_DialogFrame;
    DachaufbauTestKatalog m_Katalog;
    CScopedInstall<CDachaufbauKatalog> m_KatalogInstalliert{&m_Katalog};
};
} // namespace

TEST_F(UiKoppelpfettenWahl, TwoPickedFacesShareOneDialogAndTheDeleteToolLeavesTheDivisionsAtWidthZero)
{
    ASSERT_TRUE(StarteKoppelpfettenFlaechenWahl(*m_pBlatt));
    auto* pWahl = Werkzeug_<CWZ_Koppelpfette_FlaechenWahl>();
    ASSERT_NE(pWahl, nullptr);
    ASSERT_EQ(pWahl->GetGraphObjAnzahl(), 4) << "the layer's face over each roof plane";
    pWahl->SelectObj(pWahl->GetGraphObj(1), 0);
    pWahl->SelectObj(pWahl->GetGraphObj(2), 0);
    const std::vector<CSchichtTraegerFlaeche*> gewaehlt = pWahl->GetAuswahlObjekte();
    ASSERT_EQ(gewaehlt.size(), 2u);
    for (const CSchichtTraegerFlaeche* pFlaeche : gewaehlt)
        EXPECT_NE(dynamic_cast<CKoppelpfetteschicht*>(static_cast<CSchicht*>(pFlaeche->m_pSchicht)), nullptr);
    pWahl->End();

    CKoppelpfetteTeilung* pErste = MitDialog();
    ASSERT_NE(pErste, nullptr);
    EXPECT_EQ(static_cast<CSchicht*>(gewaehlt[0]->m_pSchicht), pErste->GetSchicht()) << "on the first picked";
    const std::vector<CKoppelpfetteTeilung*> liste = pErste->GetBearbeitungsListe();
    ASSERT_EQ(liste.size(), 2u);
    CKoppelpfetteTeilung* pZweite = liste[1];
    EXPECT_EQ(static_cast<CSchicht*>(gewaehlt[1]->m_pSchicht), pZweite->GetSchicht());
    auto* pDialog = dynamic_cast<CGenericDialog*>(pErste->GetDialog());
    ASSERT_NE(pDialog, nullptr);

    // Modeless: the width and the spacing entered lay the purlins before OK.
    VerlasseFeld(*pDialog, IDS_KOPPELPFETTE_ABSTAND, "1.2");
    VerlasseFeld(*pDialog, IDS_KOPPELPFETTE_BREITE, "0.1");
    EXPECT_GT(Pfetten(*pErste), 0);
    EXPECT_EQ(Pfetten(*pZweite), 0) << "the others wait for OK";
    for (int nSeite = 0; nSeite < 3; ++nSeite)
    {
        AfxPumpMessages();
        EXPECT_EQ(pDialog->GetCurrentPage(), nSeite);
        EXPECT_TRUE(SaveWindowPicture(pDialog, CString("ui-koppelpfette-") + char('0' + nSeite) + ".png"));
        pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(kNextPageButton, BN_CLICKED),
                             reinterpret_cast<LPARAM>(pDialog->GetDlgItem(kNextPageButton)->m_hWnd));
    }
    DrueckeOk(*pDialog);
    AfxPumpMessages();
    EXPECT_EQ(pErste->GetDialog(), nullptr);
    EXPECT_DOUBLE_EQ(pZweite->GetKoppelpfette()->GetBreiteMass(), 0.1);
    EXPECT_DOUBLE_EQ(pZweite->GetAbstand(), 1.2);
    EXPECT_NE(pZweite->GetKoppelpfette(), pErste->GetKoppelpfette());
    EXPECT_EQ(pZweite->GetKoppelpfette()->GetVorlage(), pErste->GetKoppelpfette()->GetVorlage());
    EXPECT_GT(Pfetten(*pZweite), 0);

    // Only the two faces with purlins are offered for deleting.
    ASSERT_TRUE(StarteKoppelpfettenLoeschWahl(*m_pBlatt));
    auto* pLoeschen = Werkzeug_<CWZ_Koppelpfette_loeschen_FlaechenWahl>();
    ASSERT_NE(pLoeschen, nullptr);
    ASSERT_EQ(pLoeschen->GetGraphObjAnzahl(), 2);
    pLoeschen->SelectObj(pLoeschen->GetGraphObj(1), 0);
    pLoeschen->SelectObj(pLoeschen->GetGraphObj(2), 0);
    pLoeschen->End();
    for (CKoppelpfetteTeilung* pTeilung : {pErste, pZweite})
    {
        EXPECT_EQ(Pfetten(*pTeilung), 0);
        EXPECT_TRUE(pTeilung->IsInDataBase()) << "the division stays";
        EXPECT_DOUBLE_EQ(pTeilung->GetKoppelpfette()->GetBreiteMass(), 0.0);
    }
    EXPECT_FALSE(StarteKoppelpfettenLoeschWahl(*m_pBlatt)) << "nothing left to delete";
}

// The mode list picks by the modes' own values; Cancel keeps what the live changes made and ends
// the edit together.
TEST_F(UiKoppelpfettenWahl, CancelKeepsTheLiveChangesAndEndsTheEdit)
{
    ASSERT_TRUE(StarteKoppelpfettenFlaechenWahl(*m_pBlatt));
    auto* pWahl = Werkzeug_<CWZ_Koppelpfette_FlaechenWahl>();
    ASSERT_NE(pWahl, nullptr);
    pWahl->End();
    EXPECT_EQ(MitDialog(), nullptr) << "nothing picked, nothing opens";

    ASSERT_TRUE(StarteKoppelpfettenFlaechenWahl(*m_pBlatt));
    pWahl = Werkzeug_<CWZ_Koppelpfette_FlaechenWahl>();
    pWahl->SelectObj(pWahl->GetGraphObj(1), 0);
    pWahl->End();
    CKoppelpfetteTeilung* pTeilung = MitDialog();
    ASSERT_NE(pTeilung, nullptr);
    auto* pDialog = dynamic_cast<CGenericDialog*>(pTeilung->GetDialog());
    ASSERT_NE(pDialog, nullptr);
    VerlasseFeld(*pDialog, IDS_KOPPELPFETTE_ABSTAND, "1.2");
    VerlasseFeld(*pDialog, IDS_KOPPELPFETTE_BREITE, "0.1");
    EXPECT_GT(Pfetten(*pTeilung), 0);
    // The mode list offers the four modes; the one at the ridge picked takes its own value.
    auto* pArten = dynamic_cast<CComboBox*>(pDialog->GetFeld(IDS_KOPPELPFETTE_TEILUNGSART)->GetEditWindow());
    ASSERT_NE(pArten, nullptr);
    ASSERT_EQ(pArten->GetCount(), 4);
    CString text;
    pArten->GetLBText(2, text);
    EXPECT_STREQ(text, "Fixed division, rem. area at ridge");
    pArten->CComboBox::SetCurSel(2);
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDS_KOPPELPFETTE_TEILUNGSART, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(pArten->m_hWnd));
    EXPECT_EQ(pTeilung->m_Teilungsart.m_Value, CKoppelpfetteTeilung::kRestFirst);
    const int nPfetten = Pfetten(*pTeilung);
    EXPECT_GT(nPfetten, 0);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    EXPECT_EQ(pTeilung->GetDialog(), nullptr);
    EXPECT_TRUE(pTeilung->GetBearbeitungsListe().empty());
    EXPECT_EQ(Pfetten(*pTeilung), nPfetten);
}
} // namespace ui_koppelpfetten_wahl_test

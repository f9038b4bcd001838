// The chimney's dialog: its three pages with their titles and help topics, the stack's position and
// widths labelled along x and y for a chimney without a carrier plane and by its own texts on one,
// the trimmer's sizes labelled as the rafter trimmer's with their help numbers, the filler's on the
// last page; pictures of its three pages in the three languages (ui-chimney-<D|E|I>.png,
// ui-chimney-trimmer-<D|E|I>.png, ui-chimney-shim-<D|E|I>.png).
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/openings/Kamin.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "sprache/common/ids/KaminIds.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

namespace ui_kamin_dialog_test
{
namespace
{
// The roof-timber sheet open, so that the dialog's end tells it.
struct FHolzBlatt : CHolzBlattAuswahl
{
    BOOL IstOffen() const override { return TRUE; }
    CScopedInstall<CHolzBlattAuswahl> m_Install{this};
};

class UiKaminDialog : public UiGeneratedDialogTest
{
protected:
    CGenericDialog* Zeige(CKamin& kamin)
    {
        kamin.ZeigeDialog(FALSE, ID_KAMIN_AENDERN, nullptr);
        return dynamic_cast<CGenericDialog*>(kamin.GetDialog());
    }

    FHolzBlatt m_Blatt;
};
} // namespace

TEST_F(UiKaminDialog, ItsPagesLabelsAndHelpTopicsWithAndWithoutACarrierPlane)
{
    const CRefPointer<CKamin> pOhne(new CKamin(CPunkt(2.0, 3.0, 0.0), FALSE));
    CGenericDialog* pDialog = Zeige(*pOhne);
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *pOhne->GetMapper();
    ASSERT_EQ(mapper.GetLastPage(), 2);
    const UINT titel[] = {IDS_KAMIN_SEITE_EINGABE, IDS_KAMIN_SEITE_WECHSEL, IDS_KAMIN_SEITE_FUELLHOLZ};
    const UINT hilfe[] = {IDH_KAMIN_SEITE_EINGABE, IDH_KAMIN_SEITE_WECHSEL, IDH_KAMIN_SEITE_FUELLHOLZ};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(mapper.GetPage(i)->GetTitleId(), titel[i]) << i;
        EXPECT_EQ(mapper.GetPage(i)->GetHelpId(), hilfe[i]) << i;
    }
    const struct
    {
        UINT nWert;
        int nSeite;
        UINT nLabel;
    } labels[] = {{IDV_KAMIN_TYP, 0, IDV_KAMIN_TYP},
                  {IDV_KAMIN_X, 0, IDS_KAMIN_LAGE_X},
                  {IDV_KAMIN_Y, 0, IDS_KAMIN_LAGE_Y},
                  {IDV_KAMIN_BREITE, 0, IDS_KAMIN_BREITE_X},
                  {IDV_KAMIN_TIEFE, 0, IDS_KAMIN_BREITE_Y},
                  {IDV_KAMIN_HOEHE, 0, IDV_KAMIN_HOEHE},
                  {IDV_KAMIN_WINKEL, 0, IDV_KAMIN_WINKEL},
                  {IDV_KAMIN_ABSTAND, 1, IDV_KAMIN_ABSTAND},
                  {IDV_KAMIN_MUSTERWERT, 1, IDV_KAMIN_MUSTERWERT},
                  {IDV_WECHSEL_BREITE, 1, IDS_KAMIN_WECHSEL_BREITE},
                  {IDV_WECHSEL_STAERKE, 1, IDS_KAMIN_WECHSEL_STAERKE},
                  {IDV_FUELLHOLZ_BREITE, 2, IDS_FUELLHOLZ_BREITE_TEXT},
                  {IDV_FUELLHOLZ_STAERKE, 2, IDS_FUELLHOLZ_STAERKE_TEXT},
                  {IDV_FUELLHOLZ_ABSTAND_LINKS, 2, IDV_FUELLHOLZ_ABSTAND_LINKS},
                  {IDV_FUELLHOLZ_WAHL, 2, IDV_FUELLHOLZ_WAHL}};
    for (const auto& label : labels)
    {
        SCOPED_TRACE(label.nWert);
        pDialog->ShowPage(label.nSeite);
        ASSERT_NE(pDialog->GetFeld(label.nWert), nullptr);
        EXPECT_EQ(pDialog->GetFeld(label.nWert)->GetLongText(), LoadLanguageString(label.nLabel));
        EXPECT_FALSE(LoadLanguageString(label.nLabel).IsEmpty());
    }
    // The top was given its default before the dialog showed it.
    EXPECT_DOUBLE_EQ(pOhne->m_Kaminhoehe.m_Value, 1.0);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);

    // On a carrier plane the position and widths are the plane's: their own texts.
    const CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    const CRefPointer<CKamin> pAuf(new CKamin(pFlaeche, FALSE));
    pDialog = Zeige(*pAuf);
    ASSERT_NE(pDialog, nullptr);
    for (const UINT nWert : {IDV_KAMIN_X, IDV_KAMIN_Y, IDV_KAMIN_BREITE, IDV_KAMIN_TIEFE})
    {
        ASSERT_NE(pDialog->GetFeld(nWert), nullptr) << nWert;
        EXPECT_EQ(pDialog->GetFeld(nWert)->GetLongText(), LoadLanguageString(nWert)) << nWert;
    }
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiKaminDialog, PictureInEveryLanguage)
{
    for (const auto& [name, nSeite] :
         {std::pair{"chimney", 0}, std::pair{"chimney-trimmer", 1}, std::pair{"chimney-shim", 2}})
        ShownDialogPictureInEveryLanguage(name,
                                          [this, nSeite = nSeite]
                                          {
                                              const CRefPointer<CKamin> pKamin(
                                                  new CKamin(CPunkt(2.0, 3.0, 0.0), TRUE));
                                              CGenericDialog* pDialog = Zeige(*pKamin);
                                              if (pDialog)
                                                  pDialog->ShowPage(nSeite);
                                              return pDialog;
                                          });
}

} // namespace ui_kamin_dialog_test

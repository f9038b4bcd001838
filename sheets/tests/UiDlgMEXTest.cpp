// The quantity dialog on a take-off of a few entries: its tabs, the buttons an empty offer leaves
// disabled, adding before the selected position, the HWS file and the layout it saves and loads
// (a damaged one told and leaving the offer empty), the positions' heights, and its picture in the
// three languages (ui-mex-<language>.png).
#include "dialogs/tests/DialogTestSupport.h"
#include "model/quantities/MEXEintrag.h"
#include "model/quantities/Massenermittlung.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/lists/DlgMEX.h"
#include "sprache/common/ids/MassenAusgabeIds.h"
#include "sprache/common/ids/MassenKatalogIds.h"
#include "values/text/LanguageStrings.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_dlg_mex_test
{
class UiDlgMEX : public UiTest
{
protected:
    // A computed entry of pieces of the group, with that count.
    CMEXEintrag& Eintrag(CMassenermittlung& massen, const char* gruppe, const char* text, int anzahl)
    {
        auto pEintrag = std::make_unique<CMEXEintrag>(massen);
        CString kennung;
        kennung.Format("%5d:", 18301 + static_cast<int>(massen.GetEintraege().size()));
        pEintrag->Init(CString("MEX ST T ") + gruppe + " " + text, kennung, -1, 0, 0);
        pEintrag->m_Anzahl = anzahl;
        pEintrag->m_bBerechnet = true;
        massen.GetEintraege().push_back(std::move(pEintrag));
        return *massen.GetEintraege().back();
    }
    void Fuelle(CMassenermittlung& massen)
    {
        Eintrag(massen, "TF", "EW Studs", 1);
        for (const char* text : {"Purlin heads", "Rafter heads", "Ridge", "Eaves"})
            Eintrag(massen, "Roof", text, 2);
        Eintrag(massen, "Steel", "Straps", 3);
    }
    static bool IstAn(CWnd& dialog, int nId) { return dialog.GetDlgItem(nId)->IsWindowEnabled() != FALSE; }
    static CListBox& Liste(CWnd& dialog, int nId) { return *static_cast<CListBox*>(dialog.GetDlgItem(nId)); }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    RecordedMessageBoxes m_Boxen;
};

TEST_F(UiDlgMEX, AnEmptyOfferDisablesItsOutputsAndAddedEntriesStandBeforeTheSelectedPosition)
{
    CMassenermittlung massen;
    Fuelle(massen);
    CDlgMEX dialog(massen, false, nullptr);
    ASSERT_TRUE(dialog.Create(IDD_MEX));
    // The timber-frame group only in timber-frame projects, the steel parts never.
    EXPECT_EQ(dialog.GetTabGruppen(), (std::vector<CString>{"Roof"}));
    for (int nId : {IDC_MEX_BERECHNEN, IDC_MEX_SPEICHERN, IDC_MEX_HWS, IDC_MEX_TEXTDATEI, IDC_MEX_WORD,
                    IDC_MEX_EXCEL, IDC_MEX_HINZUFUEGEN, IDC_MEX_ENTFERNEN})
        EXPECT_FALSE(IstAn(dialog, nId)) << nId;

    CListBox& verfuegbar = Liste(dialog, IDC_MEX_VERFUEGBAR);
    ASSERT_EQ(verfuegbar.GetCount(), 4);
    verfuegbar.SetSel(0);
    verfuegbar.SetSel(1);
    dialog.OnHinzufuegen();
    EXPECT_TRUE(IstAn(dialog, IDC_MEX_BERECHNEN));
    EXPECT_TRUE(IstAn(dialog, IDC_MEX_HWS));
    EXPECT_EQ(verfuegbar.GetCount(), 2) << "chosen entries leave the available list";

    // Ridge and Eaves added while the second position is selected: Eaves second, Ridge third.
    CListBox& angebot = Liste(dialog, IDC_MEX_ANGEBOT);
    ASSERT_EQ(angebot.GetCount(), 2);
    angebot.SetSel(1);
    verfuegbar.SetSel(-1);
    verfuegbar.SetSel(0);
    verfuegbar.SetSel(1);
    dialog.OnHinzufuegen();
    std::vector<CString> texte;
    for (const CMEXEintrag* p : dialog.GetAngebot().GetPositionen())
        texte.push_back(p->m_Text);
    EXPECT_EQ(texte, (std::vector<CString>{"Purlin heads", "Eaves", "Ridge", "Rafter heads"}));
    EXPECT_EQ(angebot.GetCount(), 4);

    ScratchFolder ordner;
    ASSERT_TRUE(dialog.SchreibeHWS(ordner / "angebot.mas"));
    EXPECT_EQ(ordner.Get("angebot.mas"),
              "01;;;;;;;;\r\n02;;T;Titel 01;;;;;\r\n03;;T;ohne Bezeichnung;;;;;\r\n"
              "04;01;L;Purlin heads;2;Units;;;\r\n05;02;L;Eaves;2;Units;;;\r\n"
              "06;03;L;Ridge;2;Units;;;\r\n07;04;L;Rafter heads;2;Units;;;\r\n");

    // The layout brings the same positions back; a damaged one is told and leaves the offer empty.
    ASSERT_TRUE(dialog.SpeichereLayout(ordner / "angebot.mee"));
    angebot.SetSel(-1, TRUE);
    dialog.OnEntfernen();
    EXPECT_TRUE(dialog.GetAngebot().IsLeer());
    ASSERT_TRUE(dialog.LadeLayout(ordner / "angebot.mee"));
    EXPECT_EQ(dialog.GetAngebot().GetPositionen().size(), 4u) << "every entry of the key, each once";
    const std::string bytes = ordner.Get("angebot.mee");
    ordner.Put("kaputt.mee", bytes.substr(0, bytes.size() - 3));
    EXPECT_FALSE(dialog.LadeLayout(ordner / "kaputt.mee"));
    EXPECT_TRUE(dialog.GetAngebot().IsLeer());
    ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
    EXPECT_NE(RecordedMessageBoxes::Texts()[0].find("kaputt.mee"), std::string::npos);
    dialog.DestroyWindow();
}

TEST_F(UiDlgMEX, APositionIsAsHighAsItsLinesUpTo255Pixels)
{
    EXPECT_EQ(CDlgMEXAngebot::EintragsHoehe(13, "one"), 13);
    EXPECT_EQ(CDlgMEXAngebot::EintragsHoehe(13, "a\nb\nc"), 39);
    CString zwanzig = "x";
    for (int i = 1; i < 20; ++i)
        zwanzig += "\nx";
    EXPECT_EQ(CDlgMEXAngebot::EintragsHoehe(13, zwanzig), 255);
}

TEST_F(UiDlgMEX, PicturesInEveryLanguage)
{
    InJederSprache(
        [&](const CString& endung)
        {
            CMassenermittlung massen;
            Fuelle(massen);
            auto pTitel = std::make_unique<CMEXText>(massen);
            pTitel->Init(LoadLanguageString(IDS_MEX_TITEL) + " 1", "0:", -1, 0, 0);
            pTitel->m_bGewaehlt = true;
            pTitel->m_Position = 1;
            massen.GetEintraege().push_back(std::move(pTitel));
            CMEXEintrag& erstePosition = *massen.GetEintraege()[1];
            erstePosition.m_bGewaehlt = true;
            erstePosition.m_Position = 2;
            CDlgMEX dialog(massen, true, nullptr);
            EXPECT_TRUE(DialogBild(dialog, IDD_MEX, "ui-mex" + endung));
        });
}
} // namespace ui_dlg_mex_test

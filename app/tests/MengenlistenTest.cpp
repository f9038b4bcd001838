// The quantity take-off's two list sheets in the program: the quantity list shows the fixed list of a
// take-off computed when it opens, in its three columns; the steel-part list lists only the groups
// ticked, an entry without quantity giving no line, in the units of the dialog; File > Export > HWS
// writes the fixed list of a take-off of its own, and tells a file it cannot write.
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/views/BlattMengenlisten.h"

#include "model/quantities/HWSDatei.h"
#include "model/quantities/MEXEintrag.h"
#include "model/quantities/Massenermittlung.h"
#include "platform/tests/ScratchFolder.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MassenAusgabeIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <string>

class MengenlistenBlatt : public TamrolDachRechteckTest
{
};

TEST_F(MengenlistenBlatt, TheQuantityListShowsTheFixedListOfTheComputedHouse)
{
    auto* pListe = OeffneBlatt<CBlattMassenermittlung>(ID_LIST_QUANTITIES);
    ASSERT_NE(pListe, nullptr);
    CMassenermittlung frisch;
    frisch.Berechne();
    CStringArray erwartet;
    frisch.SchreibeListe(erwartet);
    // Its twenty items: the house without timber has no bolts, straps or dormers of their own lines.
    ASSERT_EQ(erwartet.GetSize(), 20);
    ASSERT_EQ(pListe->GetZeilen().GetSize(), erwartet.GetSize());
    for (int i = 0; i < erwartet.GetSize(); ++i)
        EXPECT_STREQ(pListe->GetZeilen()[i], erwartet[i]) << i;
    EXPECT_STREQ(pListe->GetFormat(), "lrc");
    EXPECT_EQ(pListe->GetTabelle().GetZeilen(), static_cast<std::size_t>(erwartet.GetSize()));
}

TEST_F(MengenlistenBlatt, TheSteelListListsTheTickedGroupsEntriesWithAQuantity)
{
    CMassenermittlung massen;
    massen.ErzeugeKatalog();
    ASSERT_FALSE(massen.GetStahlliste().empty());
    CStringArray zeilen;
    CBlattStahlListe::BaueZeilen(massen, false, false, zeilen);
    EXPECT_EQ(zeilen.GetSize(), 0) << "no group ticked";
    // The house has no steel: every entry computes to nothing and gives no line.
    CBlattStahlListe::BaueZeilen(massen, true, true, zeilen);
    EXPECT_EQ(zeilen.GetSize(), 0);
    // Its units are the dialog's, but texts show a blank.
    const CStringArray einheiten = CBlattStahlListe::Einheiten();
    EXPECT_STREQ(einheiten[CMEXEintrag::kEinheitText], " ");
    EXPECT_EQ(einheiten.GetSize(), 7);
}

TEST_F(MengenlistenBlatt, FileExportHWSWritesTheFixedListAndTellsAFileItCannotWrite)
{
    ScratchFolder ordner;
    ScriptedUser benutzer;
    benutzer.Choose(ordner / "haus.mas");
    m_pFrame->SendMessage(WM_COMMAND, ID_EXPORT_HWS);
    ASSERT_EQ(benutzer.m_Requests.size(), 1u);
    EXPECT_STREQ(benutzer.m_Requests[0].strTitle, LoadLanguageString(IDS_HWS_EXPORT_TITEL));
    CMassenermittlung frisch;
    frisch.Berechne();
    frisch.m_HWSModus = 1;
    // The list numbers its records on from the header's.
    CStringArray saetze;
    saetze.Add(kHWSKopfsatz);
    frisch.SchreibeListe(saetze);
    std::string erwartet;
    for (int i = 0; i < saetze.GetSize(); ++i)
        erwartet += std::string(static_cast<LPCTSTR>(saetze[i])) + "\r\n";
    ASSERT_EQ(erwartet.substr(0, 19), "01;;;;;;;;\r\n02;01;L");
    EXPECT_EQ(ordner.Get("haus.mas"), erwartet);
    EXPECT_TRUE(benutzer.m_Messages.empty());

    // A folder that is not there: told with the file, nothing written.
    benutzer.Choose(ordner / "fehlt/haus.mas");
    m_pFrame->SendMessage(WM_COMMAND, ID_EXPORT_HWS);
    ASSERT_EQ(benutzer.m_Messages.size(), 1u);
    EXPECT_NE(benutzer.m_Messages[0].strText.Find("haus.mas"), -1) << benutzer.m_Messages[0].strText;
}

// The floor-batten stock in the running program: LHOLZ.DAT read from the data folder with the master
// data, Optimize cutting the list's timber from it and marking the rows "Storage", and the stock
// written back when the program ends.
#include "platform/tests/TestData.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/frame/QvMainFrame.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/tests/UiQorvin.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ui_qorvin_lagerholz_test
{
class UiQorvinLagerholz : public UiQorvin
{
protected:
    static std::string Lies(const std::filesystem::path& pfad)
    {
        std::ifstream in(pfad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(UiQorvinLagerholz, TheStockIsReadCutFromAndWrittenBack)
{
    if (IsSkipped())
        return;
    // The timber list's data folder of the scratch home.
    constexpr const char* kDatei = "Tamrol/DATEN/LHOLZ.DAT";
    const std::string golden = Lies(TestDataFolder("timberlist") / "LHOLZ.DAT");
    m_Home.Put(kDatei, golden);
    ASSERT_TRUE(Starte(ProgramForm(m_strListe)));
    CQvMainFrame* pFrame = m_App.GetMainFrame();
    CLagerholzBestand& bestand = pFrame->GetStammdaten().m_Lagerholz;
    ASSERT_EQ(bestand.m_Hoelzer.size(), 2u);

    CQvDoc* pDoc = pFrame->GetQvDoc();
    ASSERT_NE(pDoc, nullptr);
    // A second timber row, which no stock fits.
    pDoc->InsertRow(std::make_unique<CRowHolz>(), -1);
    pDoc->UpdateAllViews(nullptr, CQvDoc::kHinweisNeuBerechnen);
    CRowHolz* pSparren = pDoc->GetHolz(2);
    ASSERT_NE(pSparren, nullptr);
    ASSERT_EQ(pSparren->m_nStueck, 4);
    pFrame->SendMessage(WM_COMMAND, ID_QV_OPTIMIZE);
    EXPECT_EQ(pSparren->GetListText(), CString("Storage"));
    EXPECT_EQ(pDoc->m_Lagerholz.size(), 2u) << "four pieces of 2.5 m, two on each 6 m bar";
    EXPECT_TRUE(m_Boxen.Texts().empty());

    bestand.m_Hoelzer.pop_back();
    Beende();
    // The count, then the first record's line as it was read.
    EXPECT_EQ(m_Home.Get(kDatei), "1\r\n" + golden.substr(3, CLagerholz::kZeilenLaenge + 2));
}
} // namespace ui_qorvin_lagerholz_test

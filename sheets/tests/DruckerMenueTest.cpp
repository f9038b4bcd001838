// The printer-setup pop-up of the sheet's context menu: the setups of the sheet's print mode, the
// current one checked, the first ten as commands, and the command that makes one current.
#include "sheets/tests/TestBlatt.h"

#include "platform/ui/Menu.h"
#include "sprache/common/ids/CommandIds.h"

#include <string>
#include <utility>
#include <vector>

namespace druckermenue_test
{
// The program's printer setups as the sheet asks for them, and the choices it passes on.
class CDruckerUmgebung : public CTestBlattUmgebung
{
public:
    std::vector<CString> GetDruckEinstellungsNamen(int nDruckModus, int& nAktuell) override
    {
        gefragt.push_back(nDruckModus);
        nAktuell = nAktuellerIndex;
        return namen;
    }
    void SetAktuelleDruckEinstellung(int nDruckModus, int nIndex) override
    {
        gewaehlt.emplace_back(nDruckModus, nIndex);
    }

    std::vector<CString> namen;
    int nAktuellerIndex = -1;
    std::vector<int> gefragt;
    std::vector<std::pair<int, int>> gewaehlt;
};

class SheetPrinterMenu : public SheetTest
{
protected:
    // The sheet's context menu as it opens; its printer pop-up, null when there is none.
    CMenu* DruckerPopup()
    {
        if (!m_Menue.LoadMenu(IDR_BLATT_KONTEXT))
            return nullptr;
        CMenu* pPopup = m_Menue.GetSubMenu(0);
        Blatt().BereiteKontextMenueVor(IDR_BLATT_KONTEXT, *pPopup);
        return pPopup->GetSubMenu(5);
    }
    static std::string Text(const CMenu& menue, int nPosition)
    {
        CString text;
        menue.GetMenuString(nPosition, text, MF_BYPOSITION);
        return std::string(text);
    }

    CDruckerUmgebung m_Drucker;
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CMenu m_Menue;
};

TEST_F(SheetPrinterMenu, ThePopupListsTheSetupsOfTheSheetsPrintModeWithTheCurrentOneChecked)
{
    m_Drucker.namen = {"Printer_01", "Plotter A1", "Office"};
    m_Drucker.nAktuellerIndex = 1;
    const CMenu* pDrucker = DruckerPopup();
    ASSERT_NE(pDrucker, nullptr);
    EXPECT_EQ(m_Drucker.gefragt, std::vector<int>{CArbeitsBlatt::kDruckGrafik});
    ASSERT_EQ(pDrucker->GetMenuItemCount(), 3) << "the placeholder has gone";
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(pDrucker->GetMenuItemID(i), static_cast<UINT>(ID_BLATT_DRUCKER + i));
        EXPECT_EQ(Text(*pDrucker, i), std::string(m_Drucker.namen[i]));
        EXPECT_EQ((pDrucker->GetMenuState(i, MF_BYPOSITION) & MF_CHECKED) != 0, i == 1) << i;
    }
}

TEST_F(SheetPrinterMenu, OnlyTheFirstTenSetupsHaveACommand)
{
    for (int i = 0; i < 12; ++i)
        m_Drucker.namen.push_back(CString("Printer_") + CString(std::to_string(i).c_str()));
    const CMenu* pDrucker = DruckerPopup();
    ASSERT_NE(pDrucker, nullptr);
    ASSERT_EQ(pDrucker->GetMenuItemCount(), 10);
    EXPECT_EQ(pDrucker->GetMenuItemID(9), static_cast<UINT>(ID_BLATT_DRUCKER + 9));
}

TEST_F(SheetPrinterMenu, ASetupsCommandMakesItCurrentForTheSheetsPrintMode)
{
    Blatt().SendMessage(WM_COMMAND, ID_BLATT_DRUCKER + 2, 0);
    Blatt().SendMessage(WM_COMMAND, ID_BLATT_DRUCKER + 10, 0);
    EXPECT_EQ(m_Drucker.gewaehlt, (std::vector<std::pair<int, int>>{{CArbeitsBlatt::kDruckGrafik, 2}}))
        << "the eleventh is no printer command";
}
} // namespace druckermenue_test

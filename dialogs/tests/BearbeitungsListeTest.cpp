// The rows of the machining list: their number texts and the two sort orders, by number newest
// first and by the first member's name, numbers compared as numbers past 9999.
#include "dialogs/members/DlgListBoxHolzbearbeitung.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bearbeitungs_liste_test
{
namespace
{
std::vector<std::unique_ptr<CBearbeitung_Entry>>
Zeilen(std::initializer_list<std::pair<int, const char*>> daten)
{
    std::vector<std::unique_ptr<CBearbeitung_Entry>> zeilen;
    for (const auto& [nIndex, pszName] : daten)
    {
        zeilen.push_back(std::make_unique<CBearbeitung_Entry>(nullptr, nIndex));
        zeilen.back()->m_ErsterName = pszName;
    }
    return zeilen;
}

std::vector<int> Indizes(const std::vector<std::unique_ptr<CBearbeitung_Entry>>& zeilen)
{
    std::vector<int> indizes;
    for (const auto& pZeile : zeilen)
        indizes.push_back(pZeile->m_nIndex);
    return indizes;
}
} // namespace

TEST(BearbeitungsListe, RowNumbersAreTheIndexPlusOneInFourPlaces)
{
    EXPECT_EQ(CBearbeitung_Entry(nullptr, 0).m_Nummer, CString("   1- "));
    EXPECT_EQ(CBearbeitung_Entry(nullptr, 9998).m_Nummer, CString("9999- "));
    EXPECT_EQ(CBearbeitung_Entry(nullptr, 10000).m_Nummer, CString("10001- "));
    EXPECT_EQ(CBearbeitung_Entry(nullptr, 4).GetZeile(), CString("   5-      ")) << "without a machining";
}

TEST(BearbeitungsListe, BothSortOrdersFollowTheNumbersPastTenThousand)
{
    const struct
    {
        int nModus;
        std::vector<int> erwartet;
    } faelle[] = {
        {CDlgListBoxHolzbearbeitung::kNachNummer, {10001, 10000, 9999, 999, 2}},
        // By name, equal names by number ascending.
        {CDlgListBoxHolzbearbeitung::kNachName, {9999, 10000, 2, 999, 10001}},
    };
    for (const auto& fall : faelle)
    {
        auto zeilen = Zeilen({{999, "B"}, {9999, "A"}, {10001, "C"}, {2, "B"}, {10000, "A"}});
        CDlgListBoxHolzbearbeitung::Sortiere(zeilen, fall.nModus);
        EXPECT_EQ(Indizes(zeilen), fall.erwartet) << fall.nModus;
    }
}
} // namespace bearbeitungs_liste_test

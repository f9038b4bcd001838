// The entries of the generated dialog's list rows from their item records and named sources.
#include "dialogs/generated/ListEntries.h"

#include "core/ScopedInstall.h"
#include "dialogs/general/DialogFrame.h"
#include "values/itemtable/DataTab.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Stands in for the string lookup and makes the requested id visible in the entry, as "T700" for
// 700.
CString Text(UINT nId)
{
    CString text;
    text.Format("T%u", nId);
    return text;
}

// Reduces the entries to pairs that compare with ==, so one expectation covers texts, values and
// order.
std::vector<std::pair<CString, int>> Pairs(const std::vector<SListChoice>& entries)
{
    std::vector<std::pair<CString, int>> pairs;
    for (const SListChoice& entry : entries)
        pairs.emplace_back(entry.text, entry.nValue);
    return pairs;
}

// Offers names that must appear in the lists next to ones that must not: pen 59 and layer 22 have
// a name but are expected to be left out, and layer 6 is named by a single blank.
class CSourcesFrame : public CDialogFrame
{
public:
    CString GetPenName(int nPen) const override { return nPen == 3 ? "Rot" : nPen == 59 ? "intern" : ""; }
    CString GetLayerName(int nLayer) const override
    {
        return nLayer == 5 ? "Dach" : nLayer == 22 ? "intern" : nLayer == 6 ? " " : "";
    }
    std::vector<CString> GetStoreyNames() const override { return {"EG", "OG"}; }
    std::vector<CString> GetMaterialRecordNames(const CString& kind) const override
    {
        return kind == "Rispenband" ? std::vector<CString>{"RB 40", "RB 60"} : std::vector<CString>{};
    }
};

// The source name is copied without a length check, so it has to fit szListText with its
// terminator.
EDataRecord ListRecord(DWORD nCount, DWORD nStringId, const char* source = "")
{
    EDataRecord record;
    record.dwKind = 6;
    record.dwListCount = nCount;
    record.dwListStringId = nStringId;
    std::strcpy(record.szListText, source);
    return record;
}

TEST(ListEntries, CountedStringsAndPairs)
{
    // The string behind id 500 alternates text ids and values: 101 with 0, 102 with 5, and 103
    // without a value, which yields no entry.
    const auto pairText = [](UINT nId) { return nId == 500 ? CString("101 0 102 5 103") : Text(nId); };
    using P = std::vector<std::pair<CString, int>>;
    // A count of 3 from id 700 takes the consecutive strings 700 to 702 and numbers them from 0.
    EXPECT_EQ(Pairs(ListEntriesOf(ListRecord(3, 700), Text)), (P{{"T700", 0}, {"T701", 1}, {"T702", 2}}));
    // Any count outside 1 to 8999 and 9999 reads pairs; the odd last word is left out.
    for (DWORD nCount : {0u, 9000u, 9998u, 65535u})
        EXPECT_EQ(Pairs(ListEntriesOf(ListRecord(nCount, 500), pairText)), (P{{"T101", 0}, {"T102", 5}}))
            << nCount;
    EXPECT_TRUE(ListEntriesOf(ListRecord(0, 600), [](UINT) { return CString(); }).empty());
}

TEST(ListEntries, TheLaterOfTwoEqualValuesIsChosenAndAMissingOneGivesTheFirst)
{
    // Value 5 stands at indices 1 and 2, and the later one wins. For an absent value the result is
    // 0, even for an empty list, so a caller can't take 0 as proof of a match.
    const std::vector<SListChoice> entries{{"a", 0}, {"b", 5}, {"c", 5}};
    EXPECT_EQ(IndexOfListValue(entries, 5), 2);
    EXPECT_EQ(IndexOfListValue(entries, 0), 0);
    EXPECT_EQ(IndexOfListValue(entries, 7), 0);
    EXPECT_EQ(IndexOfListValue({}, 7), 0);
}

TEST(ListEntries, NamedSources)
{
    CSourcesFrame frame;
    // The named sources are read from the installed frame. Declared after the frame, this object
    // is destroyed first, so the installation ends while the frame still exists.
    CScopedInstall<CDialogFrame> install(&frame);
    using P = std::vector<std::pair<CString, int>>;
    // Pens and layers start with an extra entry, string 93 with the value 9999, and then carry
    // their own numbers as values. Storeys and material records have no such entry; storeys count
    // from 1, materials from 0.
    EXPECT_EQ(Pairs(ListEntriesOf(ListRecord(9999, 0, "Stift"), Text)), (P{{"T93", 9999}, {"Rot", 3}}));
    EXPECT_EQ(Pairs(ListEntriesOf(ListRecord(9999, 0, "Layer"), Text)), (P{{"T93", 9999}, {"Dach", 5}}))
        << "hidden layers and names of one blank are left out";
    EXPECT_EQ(Pairs(ListEntriesOf(ListRecord(9999, 0, "Geschoss"), Text)), (P{{"EG", 1}, {"OG", 2}}));
    EXPECT_EQ(Pairs(ListEntriesOf(ListRecord(9999, 0, "Rispenband"), Text)), (P{{"RB 40", 0}, {"RB 60", 1}}));
    // The frame returns no records for this kind, and the list stays empty.
    EXPECT_TRUE(ListEntriesOf(ListRecord(9999, 0, "Sparrenpfettenanker"), Text).empty());
    EXPECT_TRUE(ListEntriesOf(ListRecord(9999, 0, "layer"), Text).empty()) << "names are compared exactly";
}
} // namespace

#include "dialogs/generated/ListEntries.h"

#include "dialogs/general/DialogFrame.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/itemtable/DataTab.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
constexpr DWORD kLastCountedList = 8999;
// The drawing layers offered: 5 to 72 without the program's own layers.
constexpr int kFirstLayer = 5;
constexpr int kLastLayer = 72;
constexpr int kHiddenLayers[] = {22, 35, 63};
// The pens offered: 0 to 66 without the program's own 58 to 61.
constexpr int kLastPen = 66;
constexpr int kFirstHiddenPen = 58;
constexpr int kLastHiddenPen = 61;

bool IsWhole(const std::string& word, int& nValue)
{
    char* pEnd = nullptr;
    const long value = std::strtol(word.c_str(), &pEnd, 10);
    if (word.empty() || *pEnd != '\0')
        return false;
    nValue = static_cast<int>(value);
    return true;
}

std::vector<SListChoice> PairEntries(const CString& pairs, const LanguageText& text)
{
    std::istringstream words{std::string(static_cast<LPCTSTR>(pairs))};
    std::vector<SListChoice> entries;
    std::string textWord, valueWord;
    while (words >> textWord >> valueWord)
    {
        int nTextId = 0;
        int nValue = 0;
        // A word that is no number stands for 0, as the number reader of the program reads it.
        IsWhole(textWord, nTextId);
        IsWhole(valueWord, nValue);
        entries.push_back({text(static_cast<UINT>(nTextId)), nValue});
    }
    return entries;
}

// The entries of a named source; an unknown name gives none.
std::vector<SListChoice> NamedListSource(const CString& name, const LanguageText& text)
{
    const CDialogFrame& frame = CDialogFrame::Get();
    std::vector<SListChoice> entries;
    if (name == "Rispenband" || name == "Sparrenpfettenanker")
    {
        const std::vector<CString> names = frame.GetMaterialRecordNames(name);
        for (std::size_t i = 0; i < names.size(); ++i)
            entries.push_back({names[i], static_cast<int>(i)});
    }
    else if (name == "Layer")
    {
        entries.push_back({text(IDS_RESET_ENTRY), kResetEntryValue});
        for (int nLayer = kFirstLayer; nLayer <= kLastLayer; ++nLayer)
        {
            if (std::find(std::begin(kHiddenLayers), std::end(kHiddenLayers), nLayer) != std::end(kHiddenLayers))
                continue;
            // A layer named by one blank is unused; one without a name is not known (yet).
            const CString layerName = frame.GetLayerName(nLayer);
            if (layerName != " " && !layerName.IsEmpty())
                entries.push_back({layerName, nLayer});
        }
    }
    else if (name == "Stift")
    {
        entries.push_back({text(IDS_RESET_ENTRY), kResetEntryValue});
        for (int nPen = 0; nPen <= kLastPen; ++nPen)
        {
            if (nPen >= kFirstHiddenPen && nPen <= kLastHiddenPen)
                continue;
            const CString penName = frame.GetPenName(nPen);
            if (!penName.IsEmpty())
                entries.push_back({penName, nPen});
        }
    }
    else if (name == "Geschoss")
    {
        const std::vector<CString> storeys = frame.GetStoreyNames();
        for (std::size_t i = 0; i < storeys.size(); ++i)
            entries.push_back({storeys[i], static_cast<int>(i) + 1});
    }
    return entries;
}
} // namespace

std::vector<SListChoice> ListEntriesOf(const EDataRecord& record, const LanguageText& text)
{
    const DWORD nCount = record.dwListCount;
    if (nCount == kNamedListSource)
        return NamedListSource(record.szListText, text);
    if (nCount >= 1 && nCount <= kLastCountedList)
    {
        std::vector<SListChoice> entries;
        for (DWORD i = 0; i < nCount; ++i)
            entries.push_back({text(record.dwListStringId + i), static_cast<int>(i)});
        return entries;
    }
    return PairEntries(text(record.dwListStringId), text);
}

int IndexOfListValue(const std::vector<SListChoice>& entries, int nValue)
{
    for (std::size_t i = entries.size(); i-- > 0;)
        if (entries[i].nValue == nValue)
            return static_cast<int>(i);
    return 0;
}

// The planing-sides records: the master data's nine in code order, their texts in each language,
// and a text read back to its code.
#include "timberlist/masterdata/Hobelseite.h"
#include "platform/tests/LanguageLibrary.h"
#include "timberlist/masterdata/Stammdaten.h"

#include <gtest/gtest.h>

#include <array>

namespace hobelseite_test
{
// The position of a text in the array is its code, so the order of the entries matters.
struct SSprache
{
    const char* pszBibliothek;
    std::array<const char*, CHobelseite::kCodes> texte;
    // Texts of another language: they name no code here.
    std::array<const char*, 2> fremde;
};

// A code keeps its meaning while its text changes: code 3 is "BH" in the first two libraries and
// "LA" in the third. That is why "LA" is foreign to the first and "BH" to the third.
const SSprache kSprachen[] = {
    {"Sprache.DLL", {"-", "B", "H", "BH", "BB", "HH", "BBH", "BHH", "BBHH"}, {"LA", "b"}},
    {"SpracheE.DLL", {"-", "B", "H", "BH", "BB", "HH", "BBH", "BHH", "BBHH"}, {"AA", "HB"}},
    {"SpracheI.DLL", {"-", "L", "A", "LA", "LL", "AA", "LLA", "LAA", "LLAA"}, {"B", "BH"}},
};

TEST(Hobelseite, TheMasterDataOfferEveryCodeInOrderWithItsTextReadBackToIt)
{
    for (const SSprache& sprache : kSprachen)
    {
        ScopedLanguageLibrary bibliothek(sprache.pszBibliothek);
        ASSERT_TRUE(bibliothek.IsLoaded()) << sprache.pszBibliothek;
        // Built anew in each pass while that pass's library is loaded, since the texts depend on
        // the language.
        const CQvStammdaten stammdaten;
        ASSERT_EQ(stammdaten.m_HobelSeiten.size(), static_cast<std::size_t>(CHobelseite::kCodes));
        for (int nCode = 0; nCode < CHobelseite::kCodes; ++nCode)
        {
            const CHobelseite& seite = stammdaten.m_HobelSeiten[static_cast<std::size_t>(nCode)];
            EXPECT_EQ(seite.GetCode(), nCode);
            EXPECT_EQ(seite.GetText(), CString(sprache.texte[static_cast<std::size_t>(nCode)]))
                << sprache.pszBibliothek << " " << nCode;
            EXPECT_EQ(CHobelseite::PlaningSidesCode(seite.GetText()), nCode) << sprache.pszBibliothek;
        }
        // An unknown text gives 0, which is also the code of "-", so a caller cannot tell the two
        // apart by the result.
        for (const char* pszFremd : sprache.fremde)
            EXPECT_EQ(CHobelseite::PlaningSidesCode(pszFremd), 0) << sprache.pszBibliothek << " " << pszFremd;
    }
}

TEST(Hobelseite, ACodeOutOfRangeShowsQuestionMarksAndNoTextNamesNone)
{
    ScopedLanguageLibrary englisch("SpracheE.DLL");
    // The codes run from 0 to 8, so -1 and 9 are the nearest values outside.
    for (const int nCode : {-1, 9, 12})
        EXPECT_EQ(CHobelseite::PlaningSidesText(nCode), CString("???")) << nCode;
    // The match is exact: a leading blank or the letters in another order name no code.
    for (const char* pszText : {"", "???", " B", "BHB"})
        EXPECT_EQ(CHobelseite::PlaningSidesCode(pszText), 0) << pszText;
}
} // namespace hobelseite_test

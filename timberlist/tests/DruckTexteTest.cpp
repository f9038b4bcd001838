// The printed lists' format texts: the conversions a text holds, and a language text used only when
// they are the ones the call passes.
#include "timberlist/printing/DruckTexte.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/TimberListIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

namespace druck_texte_test
{
// The signature joins the conversions with commas and drops flags, width and precision: "%.03f"
// gives "f". The l is kept for "%ld" but not for "%lf", and "%%" adds nothing. One conversion
// outside the accepted ones turns the whole result into "?", so "%s%n" does not give "s,?".
TEST(DruckTexte, TheSignatureNamesEachConversionInOrder)
{
    const struct
    {
        const char* pszFormat;
        const char* pszSignatur;
    } faelle[] = {
        {"Page %ld out of  %ld", "ld,ld"},
        {"Waste: %.03f m", "f"},
        {"Net Total: Length: %.03f m Vol.: %.03f m", "f,f"},
        {"%.d * %s", "d,s"},
        {"100 %% %lf", "f"},
        {"no conversion", ""},
        {"%s%n", "?"},
        {"%*d", "?"},
        {"%p", "?"},
        {"%ls", "?"},
        {"ends in %", "?"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(FormatSignatur(fall.pszFormat), CString(fall.pszSignatur)) << fall.pszFormat;
}

TEST(DruckTexte, ALanguageTextWithOtherConversionsGivesWayToTheBuiltInOne)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    // The language text holds two ld conversions as asked, so it is returned and the built-in "-"
    // is not.
    EXPECT_EQ(DruckFormat(IDS_QV_PRINT_PAGE, "ld,ld", "-"), CString("Page %ld out of  %ld"));
    // The same text asked for with the signature "f" does not match, and the built-in text comes
    // back in its place.
    EXPECT_EQ(DruckFormat(IDS_QV_PRINT_PAGE, "f", "Waste: %.03f m"), CString("Waste: %.03f m"));
    // A text that is no format of the call, also one missing.
    EXPECT_EQ(DruckFormat(IDS_QV_PRINT_FB_TITLE, "f", "Remainder: %.03f m"), CString("Remainder: %.03f m"));
    EXPECT_EQ(DruckFormat(1, "f", "Remainder: %.03f m"), CString("Remainder: %.03f m"));
    // DruckFormat replaces a text that does not match without any message, so a wrong conversion
    // in a language library would show up only as a text in the wrong language. Checking the
    // signatures here makes it a failed test that names the library and the id.
    for (const char* pszSprache : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        const ScopedLanguageLibrary sprache(pszSprache);
        // The first pair spells out its type so that the braced list has an element type; the
        // later pairs convert to it.
        for (const auto& [nId, pszSignatur] : {std::pair<UINT, const char*>{IDS_QV_PRINT_PAGE, "ld,ld"},
                                               {IDS_QV_PRINT_FB_WASTE, "f"},
                                               {IDS_QV_PRINT_FB_REMAINDER, "f"},
                                               {IDS_QV_PRINT_FB_NET_TOTAL, "f,f"},
                                               {IDS_QV_PRINT_FB_TOTAL_WASTE, "f,f"},
                                               {IDS_QV_PRINT_FB_GROSS_TOTAL, "f,f"},
                                               {IDS_QV_PRINT_TIMBER_LENGTH, "f"},
                                               {IDS_QV_PRINT_TOTAL_TIMBER_LENGTH, "f,f"},
                                               {IDS_QV_PRINT_OUTLINE_PRICE_UNIT, "s"},
                                               {IDS_QV_PRINT_OUTLINE_CHARGE_UNIT, "s"}})
            EXPECT_EQ(FormatSignatur(LoadLanguageString(nId)), CString(pszSignatur))
                << pszSprache << " " << nId;
    }
}
} // namespace druck_texte_test

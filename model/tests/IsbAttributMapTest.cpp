/*
 * Checks that copying a colour and line-type map carries the values over but leaves every use mark
 * cleared, in the target's own entries too.
 */
#include "model/exchange/IsbAttributMap.h"

#include <gtest/gtest.h>

TEST(IsbAttributMap, UsedColoursAreCountedAndNotCopied)
{
    ISB_AttributMap karte;
    EXPECT_EQ(karte.GetAnzahlBenutzt(), 0);
    const int benutzt[] = {1, 0, 5, 0, 0, 0, 0, 1};
    for (int i = 0; i < 8; ++i)
    {
        karte.Farben[i].Farbe = RGB(static_cast<BYTE>(i), 2, 3);
        karte.Farben[i].Benutzt = benutzt[i];
    }
    karte.Strichtypen = {1, 2, 3, 4, 5};
    // The marks 1, 5 and 1 make three used entries: a mark of 5 counts once, not five times.
    EXPECT_EQ(karte.GetAnzahlBenutzt(), 3);

    ISB_AttributMap neu;
    // Marked beforehand, so a copy that left the target's marks alone would count 1 instead of 0.
    neu.Farben[2].Benutzt = 1;
    neu.Kopiere(karte);
    EXPECT_EQ(neu.GetAnzahlBenutzt(), 0);
    EXPECT_EQ(neu.Farben[7].Farbe, RGB(7, 2, 3));
    EXPECT_EQ(neu.Strichtypen[4], 5);

    // Copying itself only resets it: the colours stay.
    karte.Kopiere(karte);
    EXPECT_EQ(karte.GetAnzahlBenutzt(), 0);
    EXPECT_EQ(karte.Farben[5].Farbe, RGB(5, 2, 3));
    EXPECT_EQ(karte.Strichtypen[0], 1);
}

// The parts of patterns and divisions that their holders' dialogs show: each answers the dialog
// framework its class number, and a holder's dialog takes their values over.
#include "model/carriers/AbschnittMuster.h"
#include "model/computation/TeilungsOptionen.h"
#include "model/positions/Traufschalung.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

TEST(MusterOptionen, EachPartAnswersItsClassNumberAndItsHoldersDialogTakesItsValuesOver)
{
    CAbschnittMuster schnitt;
    CTraufschalung traufschalung;
    CTeilungsOptionen optionen;
    const struct
    {
        const char* pszTeil;
        const CDialogTarget& teil;
        int nKlassenNummer;
    } faelle[] = {
        {"cut", schnitt, 0}, {"eaves boarding", traufschalung, 1}, {"division options", optionen, 6}};
    for (const auto& fall : faelle)
        EXPECT_EQ(fall.teil.GetKlassenNummer(), fall.nKlassenNummer) << fall.pszTeil;

    // A number of 0 or more lets the holder's dialog show the part's values as its own: the rafter
    // division's the eaves boarding, the division's the six options.
    const struct
    {
        const char* pszTeil;
        CDialogTarget& teil;
        UINT nId;
        const CBasisWert& wert;
        int nAnzahl;
    } uebernahmen[] = {{"eaves boarding", traufschalung, IDS_TRAUFSCHALUNG_LAENGE, traufschalung.m_Laenge, 1},
                       {"division options", optionen, IDS_TEILUNGSOPTION_KANTEN, optionen.m_Kanten, 6}};
    for (const auto& fall : uebernahmen)
    {
        CDialogTarget halter;
        ASSERT_EQ(halter.UebernahmeVon(&fall.teil), 1) << fall.pszTeil;
        const CValueMap& werte = *halter.GetValueMap();
        EXPECT_EQ(werte.GetCount(), fall.nAnzahl) << fall.pszTeil;
        const int nIndex = werte.FindId(static_cast<int>(fall.nId));
        ASSERT_GE(nIndex, 0) << fall.pszTeil;
        EXPECT_EQ(werte.GetValue(nIndex), &fall.wert) << fall.pszTeil;
        EXPECT_EQ(fall.wert.m_Owner, &fall.teil) << "the part stays the owner of what it edits";
    }
}

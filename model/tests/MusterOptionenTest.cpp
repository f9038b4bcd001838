// The parts of patterns and divisions that their holders' dialogs show: each answers the dialog
// framework its class number, and a holder's dialog takes their values over.
#include "model/carriers/AbschnittMuster.h"
#include "model/computation/TeilungsOptionen.h"
#include "model/positions/Traufschalung.h"
#include "sprache/common/ids/ComputationIds.h"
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

    // A number of 0 or more lets the division's dialog show the six options as its own.
    CDialogTarget teilung;
    ASSERT_EQ(teilung.UebernahmeVon(&optionen), 1);
    const CValueMap& werte = *teilung.GetValueMap();
    EXPECT_EQ(werte.GetCount(), 6);
    const int nKanten = werte.FindId(IDS_TEILUNGSOPTION_KANTEN);
    ASSERT_GE(nKanten, 0);
    EXPECT_EQ(werte.GetValue(nKanten), &optionen.m_Kanten);
    EXPECT_EQ(optionen.m_Kanten.m_Owner, &optionen) << "the options stay the owner of what they edit";
}

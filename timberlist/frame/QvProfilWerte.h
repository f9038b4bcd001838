// The settings the timber-list program keeps in its profile as one text of comma-separated values:
// the prices ("Prices": price mode, exchange rate, local currency) and the page ("Ränder": eight
// integers of which the print-out reads the fifth to the seventh). A value that is missing or
// not a number keeps its default.
#pragma once

#include "platform/base/String.h"

struct CQvPreisEinstellung
{
    // Prices in euro, or in the local currency at the exchange rate.
    static constexpr int kEuro = 0;
    static constexpr int kLandesWaehrung = 1;

    // Read as "%d,%lf," and then the currency up to its first blank.
    static CQvPreisEinstellung AusText(const CString& strText);
    // "%d,%lf,%s".
    CString AlsText() const;
    // "EUR" in euro, the local currency in it, nothing for any other mode.
    CString GetWaehrung() const;

    int m_nModus = kLandesWaehrung;
    // Local currency units per euro.
    double m_dKurs = 1.95583;
    CString m_strWaehrung = "DM";
};

struct CQvSeitenEinstellung
{
    // The top margin, the address and grid switches from the "Ränder" text; the sender switch
    // from the "Absender" text.
    static CQvSeitenEinstellung AusText(const CString& strRaender, const CString& strAbsender);
    // "%d,%d,%d,%d,%d,%d,%d,%d": four zeros, the three values and 1.
    CString RaenderText() const;
    // "%d".
    CString AbsenderText() const;

    int m_nObererRand = 10;
    int m_nAdresseDrucken = 1;
    int m_nRasterDrucken = 1;
    int m_nAbsenderDrucken = 1;
};

// The take-off's fixed quantity list and its HWS file.
#include "model/quantities/FesteMengenliste.h"
#include "model/quantities/HWSDatei.h"
#include "model/quantities/Massenermittlung.h"
#include "model/settings/MassenEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "values/ValueSettings.h"

// Prints the totals as they stand, so Berechne has to run beforehand; on a fresh take-off they are
// still 0.
void CMassenermittlung::SchreibeListe(CStringArray& zeilen) const
{
    // Without the program's settings, the options' first choices.
    const CMassenEinstellungen ohneEinstellungen;
    const CMassenEinstellungen* pOptionen = GetEinstellungen<CMassenEinstellungen>();
    SchreibeFesteMengenliste(m_Summen, m_Rispenbaender, pOptionen ? *pOptionen : ohneEinstellungen,
                             m_HWSModus == 1, GetEingabeformat(), zeilen);
}

void CMassenermittlung::SchreibeHWS(const CString& dateiname)
{
    // Set before SchreibeListe, which reads it, and it stays 1 for later lists of this object.
    m_HWSModus = 1;
    CStringArray saetze;
    // The header record goes in first, so the list must be appended behind it.
    saetze.Add(kHWSKopfsatz);
    SchreibeListe(saetze);
    SchreibeHWSDatei(dateiname, saetze);
}

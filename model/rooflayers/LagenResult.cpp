/*
 * Holds, adds up, prints and stores the quantities of a tile course and of the whole layer. The
 * values are kept in metres and square metres and are converted only when the list lines are made,
 * by the factors of the input format in the settings. The layer's class puts its own counts after
 * those of the course, in the list as well as in the archive.
 */
#include "model/rooflayers/LagenResult.h"

#include "core/VersionWord.h"
#include "sprache/common/ids/LattungIds.h"
#include "values/ValueArchive.h"
#include "values/ValueSettings.h"
#include "values/numbers/Units.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CLagenResult, CObject, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CSchichtResult, CLagenResult, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr double kFussProMeter = 3.280839895013123;

// The texts and factors of area and laths in one unit system.
struct SEinheit
{
    UINT nFlaeche;
    double dFlaeche;
    UINT nLatten;
    double dLatten;
};

// Text and factor are chosen together, since each format text names the unit its number must be
// in. The area factor is the square of the length factor: 2.5 m² become 25000 cm².
SEinheit EinheitDerEinstellung()
{
    switch (GetEingabeformat())
    {
    case kFormatCentimetres:
        return {IDS_LATTUNG_FLAECHE_CM, 10000.0, IDS_LATTUNG_LAENGE_CM, 100.0};
    case kFormatMillimetres:
        return {IDS_LATTUNG_FLAECHE_MM, 1000000.0, IDS_LATTUNG_LAENGE_MM, 1000.0};
    case kFormatFeet:
    case kFormatInches:
        // Inches are listed in feet too: 10 m of laths give 32.81 ft and 10 m² give about 107.64
        // sq ft.
        return {IDS_LATTUNG_FLAECHE_FT, kFussProMeter * kFussProMeter, IDS_LATTUNG_LAENGE_FT, kFussProMeter};
    default:
        return {IDS_LATTUNG_FLAECHE_M, 1.0, IDS_LATTUNG_LAENGE_M, 1.0};
    }
}

// The value goes to Format as a variable argument, so its type has to match the placeholder in the
// text: double for area and laths, int for the counts.
template <class Zahl> void AddZeile(CStringArray& zeilen, UINT nFormat, Zahl wert)
{
    CString zeile;
    zeile.Format(LoadLanguageString(nFormat), wert);
    zeilen.Add(zeile);
}
} // namespace

CLagenResult::CLagenResult()
{
    Zuruecksetzen();
}

void CLagenResult::Zuruecksetzen()
{
    SetzeGesetzt(m_Flaeche, 0.0);
    SetzeGesetzt(m_Latten, 0.0);
    m_nRandRechts = m_nRandLinks = m_nGanze = m_nHalbe = m_nLueftung = 0;
}

void CLagenResult::Addiere(const CLagenResult& andere)
{
    // Sums the bare numbers without asking whether either side was set.
    SetzeGesetzt(m_Flaeche, m_Flaeche.m_Value + andere.m_Flaeche.m_Value);
    SetzeGesetzt(m_Latten, m_Latten.m_Value + andere.m_Latten.m_Value);
    m_nRandRechts += andere.m_nRandRechts;
    m_nRandLinks += andere.m_nRandLinks;
    m_nGanze += andere.m_nGanze;
    m_nHalbe += andere.m_nHalbe;
    m_nLueftung += andere.m_nLueftung;
}

void CLagenResult::AusgabeZeilen(CStringArray& zeilen) const
{
    const SEinheit einheit = EinheitDerEinstellung();
    AddZeile(zeilen, einheit.nFlaeche, m_Flaeche.m_Value * einheit.dFlaeche);
    AddZeile(zeilen, einheit.nLatten, m_Latten.m_Value * einheit.dLatten);
    AddZeile(zeilen, IDS_LATTUNG_GANZE, m_nGanze);
    AddZeile(zeilen, IDS_LATTUNG_HALBE, m_nHalbe);
    AddZeile(zeilen, IDS_LATTUNG_RAND_LINKS, m_nRandLinks);
    AddZeile(zeilen, IDS_LATTUNG_RAND_RECHTS, m_nRandRechts);
    AddZeile(zeilen, IDS_LATTUNG_LUEFTUNG, m_nLueftung);
}

void CLagenResult::Serialize(CArchive& ar)
{
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    if (ar.IsStoring())
    {
        // Right verge comes before left, then entire, half and ventilation tiles. Reading assigns
        // n[0] to n[4] in this same order, so a change here needs a new version.
        ar << m_Flaeche << m_Latten << static_cast<LONG>(m_nRandRechts) << static_cast<LONG>(m_nRandLinks)
           << static_cast<LONG>(m_nGanze) << static_cast<LONG>(m_nHalbe) << static_cast<LONG>(m_nLueftung);
        return;
    }
    if (wVersion == 1)
    {
        LeseVersion1(ar, TRUE);
        return;
    }
    ar >> m_Flaeche >> m_Latten;
    LONG n[5] = {};
    for (LONG& nWert : n)
        ar >> nWert;
    m_nRandRechts = n[0];
    m_nRandLinks = n[1];
    m_nGanze = n[2];
    m_nHalbe = n[3];
    m_nLueftung = n[4];
}

void CLagenResult::LeseVersion1(CArchive& ar, BOOL bMitLueftung)
{
    double dFlaeche = 0.0, dLatten = 0.0;
    ar >> dFlaeche >> dLatten;
    LONG n[5] = {};
    // Without ventilation tiles four counts are read and n[4] keeps its 0. The flag has to match
    // what was written, or the archive would be read out of step from here on.
    for (int i = 0; i < (bMitLueftung ? 5 : 4); ++i)
        ar >> n[i];
    SetzeGesetzt(m_Flaeche, dFlaeche);
    SetzeGesetzt(m_Latten, dLatten);
    m_nRandRechts = n[0];
    m_nRandLinks = n[1];
    m_nGanze = n[2];
    m_nHalbe = n[3];
    m_nLueftung = n[4];
}

void CSchichtResult::Zuruecksetzen()
{
    CLagenResult::Zuruecksetzen();
    m_nGrat = m_nFirst = m_nSumme = 0;
}

void CSchichtResult::AusgabeZeilen(CStringArray& zeilen) const
{
    CLagenResult::AusgabeZeilen(zeilen);
    AddZeile(zeilen, IDS_LATTUNG_GRAT, m_nGrat);
    AddZeile(zeilen, IDS_LATTUNG_FIRST, m_nFirst);
}

// Reading restores m_nSumme alone; m_nGrat and m_nFirst keep the values they had before.
void CSchichtResult::Serialize(CArchive& ar)
{
    CLagenResult::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
        ar << static_cast<LONG>(m_nSumme);
    else
    {
        LONG nSumme = 0;
        ar >> nSumme;
        m_nSumme = nSumme;
    }
}

/*
 * Converts stock records between metres in memory and fixed-column millimetre text, and works out
 * how much of a bar its assigned rows use. Zeile and LiesZeile are a pair: field order, offsets
 * and widths have to change in both together. The cutting side fills a record with AddRow, and
 * GetVerbrauch then sums those rows, which IstKleiner uses to order bars of equal cross-section.
 */
#include "timberlist/stock/Lagerholz.h"

#include "timberlist/masterdata/Klassen.h"
#include "timberlist/utility/Felder.h"
#include "timberlist/utility/Zahlen.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// Metres to the nearest whole millimetre, within an int; no number is 0.
int NaechsterMillimeter(double dMeter)
{
    // Not-a-number passes through round and clamp unchanged, and converting it to int is
    // undefined, so it is caught before the cast.
    const double dMillimeter = std::round(dMeter * 1000.0);
    if (std::isnan(dMillimeter))
        return 0;
    return static_cast<int>(
        std::clamp(dMillimeter, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Up to whole units of 1/nJeMeter m, an excess below 0.1 unit dropped.
double AufgerundetAuf(double dMeter, double dJeMeter)
{
    // Adding 0.9 and cutting off rounds up. In centimetres 3.512 m gives 351.2 + 0.9 = 352.1, so
    // 3.52 m; 3.5105 m gives 351.95, so 3.51 m.
    return std::trunc(dMeter * dJeMeter + 0.9) / dJeMeter;
}

// The field at nAnfang, read as a real in millimetres, in metres.
double MeterAusFeld(const CString& strZeile, int nAnfang)
{
    return GetFeldDouble(strZeile, nAnfang, CLagerholz::kKlassenFeld) * 0.001;
}
} // namespace

CLagerholz::CLagerholz() : m_strQualitaetsKlasse(kKeineKlasse), m_strSchnittKlasse(kKeineKlasse) {}

CLagerholz::CLagerholz(double dBreite, double dHoehe, const CString& strQualitaetsKlasse,
                       const CString& strSchnittKlasse, const std::array<double, kLaengen>& laengen,
                       bool bVorhanden)
    : m_dBreite(dBreite), m_dHoehe(dHoehe), m_strQualitaetsKlasse(strQualitaetsKlasse),
      m_strSchnittKlasse(strSchnittKlasse), m_Laengen(laengen), m_bVorhanden(bVorhanden)
{
}

CLagerholz::CLagerholz(const CRowHolz& holz)
    : CLagerholz(holz.m_dBreite, holz.m_dHoehe, holz.m_strQualitaetsKlasse, holz.m_strSchnittKlasse,
                 {holz.GetEffectiveLength(), 0.0, 0.0}, true)
{
}

void CLagerholz::SetLaenge(double dLaenge)
{
    m_Laengen = {dLaenge, 0.0, 0.0};
}

// Stores the bare pointer, so the row has to live as long as the record uses it. Adding the same
// row twice counts it as two pieces.
void CLagerholz::AddRow(CRowHolz* pHolz, CRowHolz::SaegeListe zuordnung)
{
    // A row that has the assignment already stays unmodified (a saw-mill list's print).
    if (pHolz->m_nSaegeListe != zuordnung)
        pHolz->SetListAssignment(zuordnung, pHolz->m_strSaegeListe);
    m_Zeilen.push_back(pHolz);
}

double CLagerholz::GetVerbrauch(double dSchnitt, bool bFein) const
{
    double dVerbrauch = 0.0;
    for (const CRowHolz* pHolz : m_Zeilen)
        dVerbrauch += pHolz->GetEffectiveLength();
    // n pieces need n - 1 cuts: 2.0 m and 1.5 m with a 0.01 m kerf use 3.51 m. The test also keeps
    // the unsigned size from wrapping below zero for an empty list.
    if (m_Zeilen.size() >= 2)
        dVerbrauch += static_cast<double>(m_Zeilen.size() - 1) * dSchnitt;
    dVerbrauch = std::min(dVerbrauch, m_Laengen[0]);
    return AufgerundetAuf(dVerbrauch, bFein ? 1000.0 : 100.0);
}

bool CLagerholz::IstKleiner(const CLagerholz& anderes, double dSchnitt) const
{
    if (!IsNearlyEqual(m_dBreite, anderes.m_dBreite))
        return m_dBreite < anderes.m_dBreite;
    if (!IsNearlyEqual(m_dHoehe, anderes.m_dHoehe))
        return m_dHoehe < anderes.m_dHoehe;
    // The comparison is turned round on purpose of the order: the bar with more use counts as
    // smaller and sorts first. Equal use gives false both ways.
    return GetVerbrauch(dSchnitt, false) > anderes.GetVerbrauch(dSchnitt, false);
}

CString CLagerholz::Zeile() const
{
    CString strZeile;
    strZeile.Format("%10d%10d%10d%10d%10d%10s%10s%1d", NaechsterMillimeter(m_dBreite),
                    NaechsterMillimeter(m_dHoehe), NaechsterMillimeter(m_Laengen[0]),
                    NaechsterMillimeter(m_Laengen[1]), NaechsterMillimeter(m_Laengen[2]),
                    m_strQualitaetsKlasse.GetString(), m_strSchnittKlasse.GetString(), m_bVorhanden ? 1 : 0);
    return strZeile;
}

bool CLagerholz::LiesZeile(const CString& strZeile)
{
    // Tested before the first assignment, so a refused line changes no member.
    if (strZeile.GetLength() < kZeilenLaenge)
        return false;
    m_dBreite = MeterAusFeld(strZeile, 0);
    m_dHoehe = MeterAusFeld(strZeile, 10);
    // The three lengths start at 20, 30 and 40, after width and height.
    for (int i = 0; i < kLaengen; ++i)
        m_Laengen[static_cast<std::size_t>(i)] = MeterAusFeld(strZeile, 20 + 10 * i);
    m_strQualitaetsKlasse = GetFeld(strZeile, 50, kKlassenFeld);
    m_strSchnittKlasse = GetFeld(strZeile, 60, kKlassenFeld);
    // Only the digit 1 means available; another number reads as not available.
    m_bVorhanden = GetFeldInt(strZeile, 70, 1) == 1;
    return true;
}

bool CLagerholz::PasstInZeile() const
{
    return m_strQualitaetsKlasse.GetLength() <= kKlassenFeld &&
           m_strSchnittKlasse.GetLength() <= kKlassenFeld;
}

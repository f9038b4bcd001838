/*
 * Keeps the values of a class pair consistent as they are set: validity, thresholds and prices are
 * adjusted in the setters, so the getters return them as stored.
 */
#include "timberlist/masterdata/SkGkInfo.h"

#include "timberlist/masterdata/Klassen.h"

namespace
{
double Positiv(double dWert)
{
    // The comparison also fails for a NaN, which therefore becomes 0 as well.
    return dWert > 0.0 ? dWert : 0.0;
}
} // namespace

CSkGkInfo::CSkGkInfo(const CString& strSchnittKlasse, const CString& strQualitaetsKlasse, bool bGueltig)
    : m_strSchnittKlasse(strSchnittKlasse), m_strQualitaetsKlasse(strQualitaetsKlasse)
{
    // Needs the quality class already set, because SetGueltig looks at it.
    SetGueltig(bGueltig);
}

void CSkGkInfo::SetGueltig(bool bGueltig)
{
    m_bGueltig = bGueltig || m_strQualitaetsKlasse == kKeineKlasse;
}

void CSkGkInfo::SetUeberlaenge(bool bAn, double dSchwelle)
{
    m_bUeberlaenge = bAn;
    // Switching off forgets the threshold, so switching on again has to supply it anew.
    m_dLaengenSchwelle = bAn ? dSchwelle : 0.0;
}

void CSkGkInfo::SetUeberbreite(bool bAn, double dSchwelle)
{
    m_bUeberbreite = bAn;
    m_dFlaechenSchwelle = bAn ? dSchwelle : 0.0;
}

void CSkGkInfo::SetPreise(double dPreis, double dUeberlaengenPreis, double dUeberbreitenPreis)
{
    m_dPreis = Positiv(dPreis);
    m_dUeberlaengenPreis = Positiv(dUeberlaengenPreis);
    m_dUeberbreitenPreis = Positiv(dUeberbreitenPreis);
}

void CSkGkInfo::GetPreise(double& dPreis, double& dUeberlaengenPreis, double& dUeberbreitenPreis) const
{
    dPreis = m_dPreis;
    dUeberlaengenPreis = m_dUeberlaengenPreis;
    dUeberbreitenPreis = m_dUeberbreitenPreis;
}

void CSkGkInfo::SetGewicht(double dKiloProKubikmeter)
{
    m_dGewicht = Positiv(dKiloProKubikmeter);
}

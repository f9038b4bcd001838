// CSkGkInfo: what the master data knows of one pair of a cutting class and a quality class:
// whether rows, items and saw-mill lists may use it, its price per cubic metre with the surcharges
// for excess length and excess width, and its weight per cubic metre.
#pragma once

#include "platform/base/String.h"

class CSkGkInfo
{
public:
    // Valid when the quality class is "-", else as bGueltig says.
    CSkGkInfo(const CString& strSchnittKlasse, const CString& strQualitaetsKlasse, bool bGueltig);
    virtual ~CSkGkInfo() = default;
    CSkGkInfo(const CSkGkInfo&) = default;
    CSkGkInfo& operator=(const CSkGkInfo&) = default;

    const CString& GetSchnittKlasse() const { return m_strSchnittKlasse; }
    const CString& GetQualitaetsKlasse() const { return m_strQualitaetsKlasse; }
    void SetSchnittKlasse(const CString& strText) { m_strSchnittKlasse = strText; }
    void SetQualitaetsKlasse(const CString& strText) { m_strQualitaetsKlasse = strText; }

    bool IsGueltig() const { return m_bGueltig; }
    // Forced on while the quality class is "-".
    void SetGueltig(bool bGueltig);

    // A timber at least dSchwelle metres long pays the excess-length surcharge; the threshold is
    // kept only while the switch is on, else it reads 0.
    void SetUeberlaenge(bool bAn, double dSchwelle);
    bool IsUeberlaenge() const { return m_bUeberlaenge; }
    double GetUeberlaenge() const { return m_dLaengenSchwelle; }
    // A cross-section of at least dSchwelle square metres pays the excess-width surcharge.
    void SetUeberbreite(bool bAn, double dSchwelle);
    bool IsUeberbreite() const { return m_bUeberbreite; }
    double GetUeberbreite() const { return m_dFlaechenSchwelle; }

    // Per cubic metre; a value not above 0 is kept as 0.
    void SetPreise(double dPreis, double dUeberlaengenPreis, double dUeberbreitenPreis);
    void GetPreise(double& dPreis, double& dUeberlaengenPreis, double& dUeberbreitenPreis) const;
    void SetGewicht(double dKiloProKubikmeter);
    double GetGewicht() const { return m_dGewicht; }

private:
    CString m_strSchnittKlasse;
    CString m_strQualitaetsKlasse;
    bool m_bGueltig = false;
    bool m_bUeberlaenge = false;
    bool m_bUeberbreite = false;
    double m_dLaengenSchwelle = 0.0;
    double m_dFlaechenSchwelle = 0.0;
    double m_dPreis = 0.0;
    double m_dUeberlaengenPreis = 0.0;
    double m_dUeberbreitenPreis = 0.0;
    double m_dGewicht = 0.0;
};

// Writing a profile's computed stack of planes back into a 3D profile, so that another
// intersection can take the same roof planes in (a roof solved again at a layer's level).
#include "model/roof/EbenenProfil.h"

#include "geometry/Parameter.h"
#include "model/roof/3DProfil.h"

#include <cmath>

double CEbenenProfil::ExportProfil(C3DProfil& profil) const
{
    const CEbenenKnoten* pUnterste = m_pAeltestes;
    if (pUnterste == nullptr || pUnterste->GetEbene() == nullptr)
        return 0.0;
    const CMittlungsEbene& unterste = *pUnterste->GetEbene();
    const double v = pUnterste->GetVersatz();
    const double az = GetRichtung().GetWinkelXY();
    CPunkt start(0.0, 0.0, 0.0);
    double h = 0.0;
    // The lowest plane the curve is written from; null writes no plane.
    const CEbenenKnoten* pAb = nullptr;
    switch (GetArt())
    {
    case Giebel:
    case Traufe:
        unterste.GetAufpunkt(start);
        start.SetPosition(TRUE);
        start = start + CPunkt(-std::sin(az) * v, std::cos(az) * v, 0.0);
        if (GetArt() == Traufe)
        {
            start.z = h = pUnterste->GetObereHoehe();
            pAb = pUnterste->GetVorheriges();
        }
        break;
    case Frei:
    {
        pAb = pUnterste->GetVorheriges();
        if (pAb == nullptr || pAb->GetEbene() == nullptr)
            return v;
        const double dOben = pAb->GetObereHoehe();
        h = dOben < kHoeheOben ? dOben - 1.0 : 0.0;
        // Where the level line across the profile at that height pierces the second plane.
        CPunkt quer(std::cos(az + kPi / 2.0), std::sin(az + kPi / 2.0), 0.0);
        quer.SetPosition(FALSE);
        CPunkt punkt(0.0, 0.0, h);
        punkt.SetPosition(TRUE);
        if (!pAb->GetEbene()->Durchstosspunkt(punkt, start, &quer))
            return v;
        h = 0.0;
        break;
    }
    case Einsatz:
    {
        const double dVersatzZ = m_pVerschiebung ? m_pVerschiebung->z : 0.0;
        h = dVersatzZ;
        pAb = pUnterste;
        if (std::fabs(unterste.GetNormale().z) < GeoEps2())
        {
            start.z = h = pUnterste->GetObereHoehe();
            start.z -= dVersatzZ;
            pAb = pUnterste->GetVorheriges();
        }
        break;
    }
    default:
        return v;
    }

    CProfilKurve& kurve = *profil.GetKurve();
    kurve.Leeren(unterste.GetBesitzer());
    const CPunkt richtung = GetRichtung();
    profil.SetLage(&start, &richtung);
    for (const CEbenenKnoten* pKnoten = pAb; pKnoten && pKnoten->GetEbene();
         pKnoten = pKnoten->GetVorheriges())
    {
        const CMittlungsEbene& ebene = *pKnoten->GetEbene();
        CKennungsObject* pKennung = ebene.GetBesitzer();
        const double dVersatz = pKnoten->GetVersatz();
        if (std::fabs(dVersatz) > GeoEps() &&
            (GetArt() == Traufe || pKnoten->GetZustand() == CMittlungsEbene::ParallelStufe))
            kurve.AddPolar(dVersatz > 0.0 ? kPi : 0.0, std::fabs(dVersatz), pKennung);
        const double dNeigung = ebene.GetNeigungswinkel();
        double dLaenge = 1.0;
        // A level plane has no rise to reach the plane above by: it keeps the unit length.
        if (pKnoten->GetVorheriges() && std::fabs(std::sin(dNeigung)) > GeoEps())
        {
            const double dOben = pKnoten->GetObereHoehe();
            dLaenge = (dOben - h) / std::sin(dNeigung);
            h = dOben;
        }
        kurve.AddPolar(dNeigung, dLaenge, pKennung);
    }
    return GetArt() == Einsatz ? m_dWartenderVersatz : v;
}

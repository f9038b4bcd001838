// What several recognisers share: a direction made perpendicular to another, the nearer of two
// edges, the lap drillings within a stretch, and the lap record of a recess given by three planes.
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "model/members/Holz.h"

#include <cmath>
#include <numbers>

CPunkt SenkrechtAnteil(CPunkt a, CPunkt b)
{
    a.Normiere();
    b.Normiere();
    a = a - a.Skalarprodukt(b) * b;
    a.Normiere();
    return a;
}

CObjKante* CMaschinenUebergabe::NaehereKante(const CEbene& ebene, CObjKante& a, CObjKante& b,
                                             CHolzFlaeche*& pFlaeche) const
{
    const auto mitte = [](const CObjKante& k) { return 0.5 * (*k.GetAnfangsPunkt() + *k.GetEndPunkt()); };
    CObjKante& antwort = ebene.Abstand(mitte(b)) > ebene.Abstand(mitte(a)) ? a : b;
    pFlaeche = dynamic_cast<CHolzFlaeche*>(antwort.GetNachbarFlaeche(pFlaeche, TRUE));
    return &antwort;
}

void CMaschinenUebergabe::ZaehleBohrungenImBereich(double dVon, double dBis, int& nAnzahl,
                                                   double& dDurchmesser) const
{
    if (!m_pAktuellesHolz)
        return;
    for (const CBohrMultiPlane* pBohrung : GesammelteBohrungen(*m_pAktuellesHolz, TRUE))
    {
        const double x = InHolzSystem(pBohrung->GetStartPunkt()).x;
        if (dVon < x && x < dBis)
        {
            ++nAnzahl;
            dDurchmesser = pBohrung->GetDurchmesser();
        }
    }
}

int CMaschinenUebergabe::BlattAusDreiEbenen(const CEbene& ende, const CEbene& boden, const CEbene& wand,
                                            BOOL bFlag)
{
    constexpr double kPi = std::numbers::pi;
    const double eps2 = GeoEps2();
    const CPunkt& nE = ende.GetNormale();
    const CPunkt& nF = boden.GetNormale();
    // The reference point at the end the lap lies at, in the middle of the side the floor faces.
    CPunkt r(0.0, 0.0, 0.0);
    int nEnde = CMaschinenBearbeitung::kAnfang;
    if (nE.x > eps2)
    {
        r.x = m_dLaenge;
        nEnde = CMaschinenBearbeitung::kEnde;
    }
    const bool bSeitlich = std::fabs(nF.y) < std::fabs(nF.z);
    const int nBlattSeite = bSeitlich ? 3 : 2;
    if (bSeitlich)
        r.y = m_dBreite / 2.0;
    else
        r.z = m_dHoehe / 2.0;
    const double dRest = std::fabs(ende.Abstand(r));

    // Where the end meets floor and wall on the side the lap is measured on.
    const CEbene seite =
        bSeitlich ? CEbene(CPunkt(0.0, -1.0, 0.0), 0.0) : CEbene(CPunkt(0.0, 0.0, 1.0), m_dHoehe);
    CPunkt k1;
    CPunkt k2;
    SchnittpunktDreiEbenen(k1, seite, ende, boden);
    SchnittpunktDreiEbenen(k2, seite, ende, wand);
    double s = bSeitlich ? ende.GetHorizontalWinkel() : ende.GetNeigungswinkel();
    if (s > kPi)
        s -= kPi;
    const double m = bSeitlich ? nE.y : nE.z;
    if (m < eps2 ? s > 0.0 : s < 0.0)
        s = kPi - s;

    auto pBlatt = std::make_unique<CMaschinenBlatt>(bFlag ? 20 : 18);
    pBlatt->m_dWinkel1 = s;
    pBlatt->m_nSeite = nEnde;
    pBlatt->m_nBlattSeite = nBlattSeite;
    pBlatt->m_dLaenge = std::fabs(wand.Abstand(k1));
    pBlatt->m_dWert4 = dRest;
    pBlatt->m_Position = 0.5 * (k1 + k2);
    if (CMaschinenSaetze* pListe = GetMaschinenListe())
        pListe->push_back(std::move(pBlatt));
    return 1;
}

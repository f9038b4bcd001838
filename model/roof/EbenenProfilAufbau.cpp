// Plane profiles built from the profile curve of a house side.
#include "model/roof/EbenenProfil.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/roof/3DProfil.h"
#include "model/roof/Ausmittlung.h"

#include <cmath>
#include <memory>

namespace
{
// The section of curve edge i as the kernel meets it: a segment below the top, and for the top
// edge the half-line of the top plane from its start on.
std::unique_ptr<CKante> KurvenSchnitt(const CProfilKurve& kurve, int i)
{
    const CProfilKurvenKante* pKante = kurve.GetKante(i);
    if (i < kurve.GetAnzahlKanten())
        return std::make_unique<CKante>(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt());
    return std::make_unique<CKante>(*kurve.GetPunkt(i), pKante->GetWinkelXY(), 0.0, FALSE);
}
} // namespace

CEbenenProfil::CEbenenProfil(CAusmittlung& ausmittlung, const C3DProfil& profil, CMittlungsEbene* pEbene,
                             double dUeberstand, BOOL bEigeneErste)
{
    SetAusmittlung(&ausmittlung);
    SetRichtung(profil.GetRichtung());
    try
    {
        const CPunkt& richtung = GetRichtung();
        const CPunkt& n = pEbene->GetNormale();
        const BOOL bLaengs = std::fabs(n.Skalarprodukt(richtung)) < GeoEps2() && n.Kreuzprodukt(richtung).z >= 0.0;
        if (!bEigeneErste && bLaengs)
        {
            double dHoehe = kHoeheUnten;
            const int k = SucheErsteEbene(ausmittlung, profil, *pEbene, dUeberstand, dHoehe);
            SetArt(k > profil.GetKurve()->GetAnzahlKanten() ? Giebel : Traufe);
            new CEbenenKnoten(this, pEbene, kHoeheUnten);
            BaueEbenen(profil, k, dHoehe);
        }
        else
        {
            SetArt(Frei);
            new CEbenenKnoten(this, pEbene, kHoeheUnten);
            // The curve's planes from its first sloped edge: after a step, or after a step and a
            // rise, which is only warned about.
            const CProfilKurve& kurve = *profil.GetKurve();
            const int n = kurve.GetAnzahlKanten();
            int nStart = n;
            if (n > 2)
            {
                nStart = 2;
                if (kurve.IstWaagrecht(2))
                    nStart = kurve.IstSenkrecht(3) ? 4 : 3;
            }
            if (n < nStart)
                ausmittlung.Abbruch(CAusmittlung::FalschesProfil, kurve.GetKante(nStart - 1)->GetKennung());
            if (nStart == 4)
                ausmittlung.Abbruch(CAusmittlung::WarnungStufenbeginn,
                                    kurve.GetKante(nStart - 1)->GetKennung());
            BaueEbenen(profil, nStart, kHoeheUnten);
        }
        Verlinke(ausmittlung.GetErstesProfil(), dUeberstand);
    }
    catch (...)
    {
        // The planes built so far go; the failure passes on.
        EntferneEbenen();
        throw;
    }
}

CEbenenProfil::CEbenenProfil(CAusmittlung& ausmittlung, const C3DProfil& profil, double dStartHoehe)
{
    SetAusmittlung(&ausmittlung);
    SetArt(Einsatz);
    m_dWartenderVersatz = dStartHoehe;
    SetRichtung(profil.GetRichtung());
    try
    {
        BaueEbenen(profil, profil.GetBasis().z > 0.0 ? 1 : 2, profil.GetBasis().z);
        Verlinke(ausmittlung.GetErstesProfil(), 0.0);
    }
    catch (...)
    {
        // The planes built so far go; the failure passes on.
        EntferneEbenen();
        throw;
    }
}

int CEbenenProfil::SucheErsteEbene(CAusmittlung& ausmittlung, const C3DProfil& profil, const CMittlungsEbene& wand,
                                   double dUeberstand, double& dHoehe) const
{
    const CProfilKurve& kurve = *profil.GetKurve();
    const int n = kurve.GetAnzahlKanten();
    const double dBasis = profil.GetBasis().z;
    // The wall in the curve's plane: the vertical line at the base point's distance from it.
    const CKante wandLinie(CPunkt(wand.Abstand(profil.GetBasis()), 0.0, 0.0), kPi / 2.0, 0.0);
    const int nErste = n >= 3 && kurve.IstWaagrecht(2) ? 3 : 2;
    for (int i = nErste; i <= n;)
    {
        // The first edge is met together with its line back beyond its start, an overhang; when it
        // is the top edge, anywhere on its line.
        std::unique_ptr<CKante> pProbe;
        const CPunkt& start = *kurve.GetPunkt(i);
        const double dRueckwaerts = kurve.GetKante(i)->GetWinkelXY() + kPi;
        if (i == nErste)
            pProbe = i < n ? std::make_unique<CKante>(start, dRueckwaerts, 0.0, FALSE)
                           : std::make_unique<CKante>(start, dRueckwaerts, 0.0);
        else
            pProbe = KurvenSchnitt(kurve, i);
        CMathSet* pMenge = nullptr;
        wandLinie.Schneide(pMenge, *pProbe, 1);
        const std::unique_ptr<CMathSet> menge(pMenge);
        int k = 0;
        if (menge->GetDimension() == CMathSet::DimensionPunkt)
        {
            const CPunkt& p = *dynamic_cast<const CPunkt*>(menge.get());
            // Met at the upper end of an edge, the roof starts with the next one.
            if (i < n && p == *kurve.GetKante(i)->GetEndPunkt())
                ++i;
            dHoehe = p.y + dBasis;
            k = i;
        }
        else if (!menge->IsEmpty())
            k = i + 1;
        else
        {
            ++i;
            continue;
        }
        if (k <= n || dUeberstand == 0.0)
            return k;
        break;
    }
    ausmittlung.Abbruch(CAusmittlung::FalschesProfil, wand.GetBesitzer());
    return n + 1;
}

void CEbenenProfil::BaueEbenen(const C3DProfil& profil, int nStart, double dStartHoehe)
{
    const CProfilKurve& kurve = *profil.GetKurve();
    const CAffineAbbildung abbildung = profil.GetAbbildung();
    const double dBasis = profil.GetBasis().z;
    const double dErste = dStartHoehe == kHoeheUnten ? dBasis : dStartHoehe;
    for (int i = nStart; i <= kurve.GetAnzahlKanten(); ++i)
    {
        if (kurve.IstWaagrecht(i))
            continue;
        const CProfilKurvenKante& kante = *kurve.GetKante(i);
        const CPunkt r = kante.GetRichtung();
        CPunkt normale(-r.y, r.x, 0.0);
        normale.SetPosition(FALSE);
        normale = abbildung.GetBild(normale);
        const double d = normale.Skalarprodukt(abbildung.GetBild(*kurve.GetPunkt(i)));
        // The first plane of a profile at the eaves starts where the wall meets it, an insert's at
        // the insert; the ones above at the corners of their edges.
        double dHoehe = GetArt() == Einsatz ? 0.0 : kHoeheUnten;
        if (i == nStart && GetArt() == Traufe)
            dHoehe = dErste;
        else if (i > 1 && i > nStart)
            dHoehe = dBasis + kurve.GetPunkt(i)->y;
        new CEbenenKnoten(this, normale, d, kante.GetKennung(), dHoehe);
    }
}

// A roof solved again at a layer's level: the roof's solved planes written back into profiles,
// raised by the layers over them, and intersected anew into a body of their own.
#include "model/roof/Dach.h"

#include "geometry/Parameter.h"
#include "model/roof/3DProfil.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/SchichtQuelle.h"

#include <cmath>

namespace
{
// The profile of linked sides placed on its own lowest plane: its foot point moved by the offset
// across the plane's level lines. A layer that shifts the plane above along the level line's
// normal adds that shift to the offset.
int UebertrageVerbund(const CEbenenProfil& profil, const CSchichtQuelle& schichten, C3DProfil& p, double h,
                      CAusmittlung& ziel)
{
    const CEbenenKnoten& unterste = *profil.GetAeltestes();
    const CMittlungsEbene& e = *unterste.GetEbene();
    const double w = e.GetHorizontalWinkel();
    const CPunkt u(std::cos(w), std::sin(w), 0.0);
    CPunkt q;
    e.GetAufpunkt(q);
    q.SetPosition(TRUE);
    q.x -= h * u.y;
    q.y += h * u.x;
    if (const CEbenenKnoten* pDarueber = unterste.GetVorheriges(); pDarueber && pDarueber->GetEbene())
    {
        double dDicke = 0.0;
        CPunkt d(0.0, 0.0, 0.0);
        d.SetPosition(FALSE);
        if (schichten.Schichten(pDarueber->GetEbene()->GetBesitzer(), pDarueber->GetNormale(), dDicke, d) &&
            std::fabs(u.Skalarprodukt(profil.GetRichtung())) > GeoEps())
            h += d.x * u.y - d.y * u.x;
    }
    return ziel.AddVerbund(p, q, w, h, e.GetBesitzer(), 1);
}
} // namespace

int CEinzelDach::ProfileUebertragen(const CSchichtQuelle& schichten, CAusmittlung& ziel)
{
    ziel.Reset(nullptr);
    CEbenenProfil* pKopf = GetErstesProfil();
    if (pKopf == nullptr)
        return 1;
    C3DProfil p;
    int nErgebnis = 1;
    for (CEbenenProfil* pProfil = pKopf; pProfil && nErgebnis;)
    {
        if (pProfil->GetAeltestes() && pProfil->GetAeltestes()->GetEbene())
        {
            double h = pProfil->ExportProfil(p);
            const CPunkt b0 = p.GetBasis();
            const int nArt = pProfil->GetArt();
            if (nArt == CEbenenProfil::Giebel)
                nErgebnis = ziel.AddFlaeche(p.GetBasis(), p.GetRichtung().GetWinkelXY(), h,
                                            p.GetKurve()->GetKante(1)->GetKennung());
            else if (nArt == CEbenenProfil::Traufe || nArt == CEbenenProfil::Frei ||
                     nArt == CEbenenProfil::Einsatz)
            {
                const BOOL bTraufe =
                    nArt == CEbenenProfil::Frei || (nArt == CEbenenProfil::Einsatz && b0.z > GeoEps());
                p.Aufdoppeln(schichten, bTraufe);
                if (nArt == CEbenenProfil::Traufe)
                    nErgebnis = ziel.AddProfil(p, 0.0, 0.0);
                else if (nArt == CEbenenProfil::Frei)
                    nErgebnis = UebertrageVerbund(*pProfil, schichten, p, h, ziel);
                else
                {
                    h += p.GetBasis().z - b0.z;
                    p.SetLage(&b0, nullptr);
                    nErgebnis = ziel.AddEinsatz(p, h);
                }
            }
        }
        pProfil = pProfil->GetNaechstes(FALSE);
        if (pProfil == pKopf)
            break;
    }
    return nErgebnis;
}

int CGaupenDach::ProfileUebertragen(const CSchichtQuelle& /*schichten*/, CAusmittlung& ziel)
{
    ziel.Reset(nullptr);
    return 1;
}

int CEinzelDach::BerechneInKoerper(const CSchichtQuelle& schichten, int bVerbund, CDachKoerper& ziel)
{
    // On a point set of its own: the faces it builds share no point or edge with the roof's.
    CRefPointer<CAusmittlung> pSolver(new CAusmittlung(nullptr, FALSE, FALSE));
    if (!ProfileUebertragen(schichten, *pSolver))
        return 0;
    const int nMelden = (schichten.GetOptionen() & CSchichtQuelle::OptionFehlerMelden) ? kMelden : 0;
    CRefPointer<CDachKoerper> pKoerper(new CDachKoerper(&pSolver->GetPunktMenge()));
    if (pSolver->Berechne((bVerbund ? 2 : 1) | nMelden, pKoerper))
    {
        KoerperNachbearbeiten(*pKoerper);
        ziel.FlaechenUebernehmen(*pKoerper);
    }
    return pSolver->GetFehlerCode() == 0;
}

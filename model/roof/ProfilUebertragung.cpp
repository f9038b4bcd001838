// A roof solved again at a layer's level: the roof's solved planes written back into profiles,
// raised by the layers over them, and intersected anew into a body of their own.
#include "model/roof/Dach.h"

#include "geometry/Parameter.h"
#include "model/roof/3DProfil.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/SchichtQuelle.h"

#include <cmath>
#include <vector>

namespace
{
// The index of the curve's first sloped edge: behind a leading step, the edge after it; 0 for a
// curve without an edge after its start.
int ErsteSchraege(const CProfilKurve& kurve)
{
    const int n = kurve.GetAnzahlKanten();
    if (n < 2)
        return 0;
    return n >= 3 && kurve.IstWaagrecht(2) ? 3 : 2;
}

// Where the curve's first sloped edge starts across the side; 0 without one.
double ErsteSchraegeQuer(const CProfilKurve& kurve)
{
    const int i = ErsteSchraege(kurve);
    return i ? kurve.GetPunkt(i)->x : 0.0;
}

// The solver closes an eaves profile's lowest plane on the wall's upright plane through the base
// point and takes a step in front of the plane as the plane's own offset from that wall. A layer
// that displaces the plane across the side (a horizontal or square cut) takes the wall with it:
// the base point moves by the displacement and the curve back by it, so that the raised planes
// stay where the layer put them while a step keeps only the plane's own offset.
void VerschiebeWand(C3DProfil& p, double dQuer)
{
    CProfilKurve& kurve = *p.GetKurve();
    const int nErste = ErsteSchraege(kurve);
    if (std::fabs(dQuer) <= GeoEps() || nErste == 0)
        return;
    // The corners from the first sloped edge's start on, moved back, each with the identity of
    // the edge that ends there; a step to the first one carries the sloped plane's, and the open
    // end keeps its azimuth.
    struct Ecke
    {
        CPunkt punkt;
        CRefPointer<CKennungsObject> pKennung;
    };
    const int n = kurve.GetAnzahlKanten();
    std::vector<Ecke> ecken;
    for (int i = nErste; i <= n; ++i)
        ecken.push_back({*kurve.GetPunkt(i) - CPunkt(dQuer, 0.0, 0.0),
                         kurve.GetKante(i == nErste ? i : i - 1)->GetKennung()});
    const double dAzimut = kurve.GetKante(n)->GetWinkelXY();
    const CRefPointer<CKennungsObject> pOben(kurve.GetKante(n)->GetKennung());
    kurve.Leeren(nullptr);
    for (const Ecke& ecke : ecken)
        if (ecke.punkt.BetragQuadrat() >= GeoEps2())
            kurve.AddPunkt(ecke.punkt.x, ecke.punkt.y, ecke.pKennung);
    kurve.AddPolar(dAzimut, 1.0, pOben);
    CPunkt quer(dQuer, 0.0, 0.0);
    quer.SetPosition(FALSE);
    const CPunkt basis = p.GetBasis() + p.GetAbbildung().GetBild(quer);
    p.SetLage(&basis, nullptr);
}

// Every profile of the ring, from its head on, until the test answers true.
template <class Test> void DurchRing(const CAusmittlung& ausmittlung, Test test)
{
    CEbenenProfil* pKopf = ausmittlung.GetErstesProfil();
    for (CEbenenProfil* pProfil = pKopf; pProfil && !test(*pProfil);)
    {
        pProfil = pProfil->GetNaechstes(FALSE);
        if (pProfil == pKopf)
            break;
    }
}

// The walls of raised eaves stand outside the building's walls by the layer's displacement across
// the side: that distance, with the building wall's own offset, is their offset, which the faces
// made from them carry as their largest offset for the eaves pass. Set only after the solve, which
// would otherwise take the building's walls for the eaves lines.
void SetzeWandVersaetze(const CAusmittlung& gebaeude, const CAusmittlung& schicht, CDachKoerper& koerper)
{
    bool bGesetzt = false;
    DurchRing(schicht,
              [&](CEbenenProfil& profil)
              {
                  CMittlungsEbene* pWand =
                      profil.GetAeltestes() ? profil.GetAeltestes()->GetEbene() : nullptr;
                  if (profil.GetArt() != CEbenenProfil::Traufe || pWand == nullptr)
                      return false;
                  DurchRing(gebaeude,
                            [&](CEbenenProfil& eigenes)
                            {
                                const CEbenenKnoten* pUnten = eigenes.GetAeltestes();
                                if (pUnten == nullptr || pUnten->GetEbene() == nullptr ||
                                    pUnten->GetEbene()->GetBesitzer() != pWand->GetBesitzer())
                                    return false;
                                CPunkt a;
                                pUnten->GetEbene()->GetAufpunkt(a);
                                const double dVersatz = pUnten->GetVersatz() - pWand->Abstand(a);
                                if (dVersatz > GeoEps())
                                {
                                    pWand->BestimmeZustand(nullptr, dVersatz);
                                    bGesetzt = true;
                                }
                                return true;
                            });
                  return false;
              });
    if (!bGesetzt)
        return;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        koerper.GetFlaeche(i)->GetKennung().OnChanged();
}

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
                const double dVorher = ErsteSchraegeQuer(*p.GetKurve());
                p.Aufdoppeln(schichten, bTraufe);
                if (nArt == CEbenenProfil::Traufe)
                {
                    VerschiebeWand(p, ErsteSchraegeQuer(*p.GetKurve()) - dVorher);
                    nErgebnis = ziel.AddProfil(p, 0.0, 0.0);
                }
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

int CEinzelDach::BerechneInKoerper(const CSchichtQuelle& schichten, int bVerbund, CDachKoerper& ziel)
{
    // On a point set of its own: the faces it builds share no point or edge with the roof's.
    CRefPointer<CAusmittlung> pSolver(new CAusmittlung(nullptr, FALSE, FALSE));
    pSolver->SetAufzeichnen(FALSE);
    if (!ProfileUebertragen(schichten, *pSolver))
        return 0;
    const int nMelden = (schichten.GetOptionen() & CSchichtQuelle::OptionFehlerMelden) ? kMelden : 0;
    CRefPointer<CDachKoerper> pKoerper(new CDachKoerper(&pSolver->GetPunktMenge()));
    if (pSolver->Berechne((bVerbund ? 2 : 1) | nMelden, pKoerper))
    {
        SetzeWandVersaetze(*this, *pSolver, *pKoerper);
        KoerperNachbearbeiten(*pKoerper);
        RueckenSetzen(&schichten, *pKoerper);
        ziel.FlaechenUebernehmen(*pKoerper);
    }
    return pSolver->GetFehlerCode() == 0;
}

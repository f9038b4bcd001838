// A dormer roof solved again at a layer's level. The dormer's own planes stand on the main roof: at
// the layer's level its front moves out with the layers, so the main roof's section is cut anew at
// the raised front and turned to run from there into the dormer, and the cheeks are cut where the
// front meets that main roof, so that the dormer still closes on the raised main roof.
#include "model/roof/Dach.h"

#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/3DProfil.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/GaupenFront.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/MittlungsEbene.h"
#include "model/roof/SchichtQuelle.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Whether the profile's lowest plane was made for the side.
bool UntersteEbeneVon(const CEbenenProfil& profil, const CObject* pSeite)
{
    const CEbenenKnoten* pUnten = profil.GetAeltestes();
    const CMittlungsEbene* pEbene = pUnten ? pUnten->GetEbene() : nullptr;
    const CKennungsObject* pBesitzer = pEbene ? pEbene->GetBesitzer() : nullptr;
    return pBesitzer && (pBesitzer == pSeite || pBesitzer->GetBezugsObjekt() == pSeite);
}
} // namespace

CEbenenProfil* ProfilDerSeite(const CAusmittlung& dach, const CObject* pSeite)
{
    CEbenenProfil* pKopf = dach.GetErstesProfil();
    for (CEbenenProfil* pProfil = pKopf; pProfil;)
    {
        if (UntersteEbeneVon(*pProfil, pSeite))
            return pProfil;
        pProfil = pProfil->GetNaechstes(FALSE);
        if (pProfil == pKopf)
            break;
    }
    return nullptr;
}

CEbene EbeneDerKante(const C3DProfil& profil, int i)
{
    const CProfilKurve& kurve = *profil.GetKurve();
    const CAffineAbbildung abbildung = profil.GetAbbildung();
    const double w = kurve.GetKante(i)->GetWinkelXY();
    const CPunkt a = abbildung.GetBild(*kurve.GetPunkt(i));
    CPunkt steigung = abbildung.GetBild(*kurve.GetPunkt(i) + CPunkt(std::cos(w), std::sin(w), 0.0)) - a;
    steigung.SetPosition(FALSE);
    CPunkt laengs = profil.GetRichtung();
    laengs.SetPosition(FALSE);
    return CEbene(a, laengs, steigung);
}

namespace
{
// The plane of the section's top edge, where a dormer's roof plane reaches the main roof.
CEbene OberesDach(const C3DProfil& profil)
{
    return EbeneDerKante(profil, profil.GetKurve()->GetAnzahlKanten());
}

// The raised roof planes of the dormer that reach the main roof: its two sloped cheeks' (a ridge
// or hip dormer), else the front's own (a shed's), else none. A is the main roof's profile of the
// ring, B the front's and front its raised section.
std::vector<CEbene> ObereDachEbenen(const CEbenenProfil& a, const CEbenenProfil& b, const C3DProfil& front,
                                    const CSchichtQuelle& schichten, BOOL bWangenTraufe)
{
    std::vector<CEbene> ebenen;
    for (const CEbenenProfil* pU = b.GetNaechstes(FALSE); pU && pU != &b; pU = pU->GetNaechstes(FALSE))
        if (pU != &a && pU->GetArt() != CEbenenProfil::Giebel)
        {
            C3DProfil wange;
            pU->ExportProfil(wange);
            wange.Aufdoppeln(schichten, bWangenTraufe);
            ebenen.push_back(OberesDach(wange));
        }
    if (ebenen.size() >= 2)
        return ebenen;
    ebenen.clear();
    if (b.GetArt() == CEbenenProfil::Traufe)
        ebenen.push_back(OberesDach(front));
    return ebenen;
}
} // namespace

std::optional<CPunkt> SchichtAnschluss(const C3DProfil& haupt, const std::vector<CEbene>& dachEbenen,
                                       const CEbene& front, const CPunkt& anschluss)
{
    if (dachEbenen.empty())
        return std::nullopt;
    const CEbene hinten(anschluss, front.GetNormale());
    CPunkt schnitt;
    const int a = haupt.GetKurve()->SchnittSenkrecht(hinten.Abstand(haupt.GetBasis()), 2, schnitt);
    if (a == 0)
        return std::nullopt;
    const CEbene hauptdach = EbeneDerKante(haupt, a);

    CEbene quer;
    if (dachEbenen.size() == 1)
    {
        const CPunkt& n = front.GetNormale();
        CPunkt laengs(n.y, -n.x, 0.0);
        laengs.SetPosition(FALSE);
        quer = CEbene(anschluss, laengs);
    }
    const CEbene& zweite = dachEbenen.size() == 1 ? quer : dachEbenen[1];
    CKante* pRoh = nullptr;
    if (!dachEbenen[0].SchneideEbene(pRoh, zweite))
        return std::nullopt;
    const std::unique_ptr<CKante> pOben(pRoh);
    CPunkt x;
    if (!hauptdach.Durchstosspunkt(*pOben, FALSE, x))
        return std::nullopt;
    x.SetPosition(TRUE);
    return x;
}

std::optional<double> HauptdachAnDieFront(C3DProfil& haupt, const CEbene& front, const CPunkt& anschluss,
                                          CKennungsObject* pHaupt)
{
    CProfilKurve& kurve = *haupt.GetKurve();
    const double dBasisHoehe = haupt.GetBasis().z;
    CPunkt schnitt;
    // Edge 1 is the wall line through the origin; the front stands over a sloped edge.
    if (kurve.SchnittSenkrecht(front.Abstand(haupt.GetBasis()), 2, schnitt) == 0)
        return std::nullopt;
    const double dTreffHoehe = schnitt.y + dBasisHoehe;
    // The section starts on the line where the dormer meets the main roof, as on the dormer's own
    // roof: on the front it would close the dormer's ring to no area.
    const CEbene hinten(anschluss, front.GetNormale());
    const int a = kurve.SchnittSenkrecht(hinten.Abstand(haupt.GetBasis()), 2, schnitt);
    if (a == 0 || !kurve.Kappen(a, schnitt.x, schnitt.y))
        return std::nullopt;
    kurve.Spiegeln();
    for (int i = kurve.GetAnzahlKanten(); i >= 1; --i)
        kurve.SetKennung(i, pHaupt);
    CPunkt fuss = anschluss;
    fuss.SetPosition(TRUE);
    fuss.z = schnitt.y + dBasisHoehe;
    CPunkt umgekehrt = -1.0 * haupt.GetRichtung();
    umgekehrt.SetPosition(FALSE);
    haupt.SetLage(&fuss, &umgekehrt);
    return dTreffHoehe;
}

bool WangeAnDieFront(C3DProfil& wange, const CEbene& front, double dTreffHoehe)
{
    CProfilKurve& kurve = *wange.GetKurve();
    const CPunkt basis = wange.GetBasis();
    CPunkt schnitt;
    const int a = kurve.SchnittWaagrecht(dTreffHoehe - basis.z, 2, schnitt);
    if (a == 0 || !kurve.Kappen(a, schnitt.x, schnitt.y) || kurve.GetAnzahlKanten() < 2)
        return false;
    const CPunkt& d = wange.GetRichtung();
    const double dAzimut = d.GetWinkelXY() + kPi / 2.0;
    const double dNeigung = kurve.GetKante(2)->GetWinkelXY();
    CPunkt quer(std::cos(dNeigung) * std::cos(dAzimut), std::cos(dNeigung) * std::sin(dAzimut),
                std::sin(dNeigung));
    quer.SetPosition(FALSE);
    const CEbene dach(basis, d, quer);
    CKante* pRoh = nullptr;
    if (!dach.SchneideEbene(pRoh, front))
        return false;
    const std::unique_ptr<CKante> pLinie(pRoh);
    const CPunkt r = pLinie->GetRichtung();
    // A line level with the front's foot meets the height nowhere or everywhere.
    if (std::fabs(r.z) <= GeoEps())
        return false;
    const CPunkt& s = *pLinie->GetAnfangsPunkt();
    CPunkt neu = s + ((dTreffHoehe - s.z) / r.z) * r;
    neu.SetPosition(TRUE);
    wange.SetLage(&neu, nullptr);
    return true;
}

int CGaupenDach::ProfileUebertragen(const CSchichtQuelle& schichten, CAusmittlung& ziel)
{
    auto* pGaupe = dynamic_cast<CHausGrund*>(GetBesitzer());
    CKonstruktionsDachflaechenDialogTyp* pHaupt =
        pGaupe && pGaupe->IsGaupe() ? pGaupe->GetDachflaechenTyp(3) : nullptr;
    const CObject* pFrontSeite = pGaupe && pGaupe->IsGaupe() ? pGaupe->GetHausseite(1) : nullptr;
    ziel.Reset(nullptr);
    if (!pHaupt || !pFrontSeite || IstBogenGaupe() || GetErstesProfil() == nullptr)
        return 1;
    CEbenenProfil* pA = ProfilDerSeite(*this, pHaupt);
    CEbenenProfil* pB = ProfilDerSeite(*this, pFrontSeite);
    if (!pA || !pB)
        return 1;

    // The front, moved out by the layers over an eaves front.
    C3DProfil p1;
    double h = pB->ExportProfil(p1);
    C3DProfil p0;
    if (!pHaupt->Erzeuge3DProfil(p0))
        return 1;
    if (pB->GetArt() == CEbenenProfil::Traufe)
    {
        p1.Aufdoppeln(schichten, FALSE);
        if (p1.GetKurve()->IstWaagrecht(2))
            h = p1.GetKurve()->GetTraufUeberstand();
    }
    const CPunkt& d = p1.GetRichtung();
    CPunkt n(d.y, -d.x, 0.0);
    n.SetPosition(FALSE);
    CPunkt frontPunkt = p1.GetBasis() + h * n;
    frontPunkt.SetPosition(TRUE);
    const CEbene front(frontPunkt, n);

    // Where the raised dormer roof meets the raised main roof, found from where the dormer meets
    // the main roof on its own roof.
    const BOOL bWangenTraufe = HebtWangenTraufen();
    const std::vector<CEbene> dachEbenen = ObereDachEbenen(*pA, *pB, p1, schichten, bWangenTraufe);
    C3DProfil anschluss;
    pA->ExportProfil(anschluss);
    p0.Aufdoppeln(schichten, TRUE);
    const CPunkt hinten =
        SchichtAnschluss(p0, dachEbenen, front, anschluss.GetBasis()).value_or(anschluss.GetBasis());
    const std::optional<double> treffHoehe = HauptdachAnDieFront(p0, front, hinten, pHaupt);
    if (!treffHoehe)
        return 1;

    // The ring from the front on: the front and the main roof as prepared, the cheeks between.
    int nErgebnis = 1;
    for (CEbenenProfil* pU = pB; pU && nErgebnis;)
    {
        if (pU->GetArt() == CEbenenProfil::Giebel)
            nErgebnis = ziel.AddFlaeche(p1.GetBasis(), p1.GetRichtung().GetWinkelXY(), h,
                                        p1.GetKurve()->GetKante(1)->GetKennung());
        else
            nErgebnis = ziel.AddProfil(pU == pA ? p0 : p1, 0.0, 0.0);
        CEbenenProfil* pV = pU->GetNaechstes(FALSE);
        if (pV && pV != pA && pV != pB)
        {
            h = pV->ExportProfil(p1);
            if (pV->GetArt() != CEbenenProfil::Giebel)
            {
                p1.Aufdoppeln(schichten, bWangenTraufe);
                if ((bWangenTraufe || *treffHoehe + GeoEps() > p1.GetBasis().z) &&
                    WangeAnDieFront(p1, front, *treffHoehe))
                    h = 0.0;
            }
        }
        pU = pV == pB ? nullptr : pV;
    }
    return nErgebnis;
}

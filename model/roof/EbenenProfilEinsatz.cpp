// The insert step: a run of insert profiles between a profile and its predecessor (inserts passed
// over) starts at a height above the eaves on the line where the two meet. The line is cut there,
// each insert's planes are moved to the cut point and the lines between neighbouring planes of the
// run rise from it.
#include "model/roof/EbenenProfil.h"

#include "core/ProgramExceptions.h"
#include "geometry/Parameter.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachKnoten.h"

#include <cmath>

namespace
{
// The point of the insert that the side's foot was built at: the foot of its lowest sloped plane.
CPunkt EinsatzFuss(const CEbenenProfil& einsatz)
{
    const CEbenenKnoten* pUnten = einsatz.GetAeltestes();
    const CEbenenKnoten* pSchraeg = pUnten && pUnten->IstSenkrecht() ? pUnten->GetVorheriges() : pUnten;
    return CPunkt(0.0, 0.0, pSchraeg && pSchraeg != pUnten ? pSchraeg->GetStartHoehe() : 0.0);
}

// The line where the planes of A and B meet, from height h upward.
CDachKnoten* LinieAb(CEbenenProfil& a, CEbenenProfil& b, double h)
{
    CDachKnoten* pKette = nullptr;
    a.ErzeugeEckKnoten(&b, pKette, nullptr);
    CDachKnoten* pOben = nullptr;
    CDachKnoten::Beschneide(h, kHoeheOben, pKette, pOben);
    return pKette;
}
} // namespace

int CEbenenProfil::EinsatzSchritt()
{
    CEbenenProfil* pVorher = GetVorheriges(TRUE);
    if (GetArt() == Einsatz || GetVorheriges(FALSE) == pVorher)
        return 0;
    CAusmittlung& ausmittlung = *GetAusmittlung();
    CDachKnoten* pTraufe = m_pStartKnoten;
    // The run starts above the foot of the line, where it leaves the walls.
    CDachKnoten* pKette = pTraufe ? pTraufe->GetOben() : nullptr;
    CDachKnoten* pK = pKette ? CDachKnoten::ErsterFreierKnoten(pKette, FALSE) : nullptr;
    if (pK == nullptr)
        ausmittlung.Abbruch(CAusmittlung::KeineSchnittkante, GetErsteKennung());
    const double tol = GeoEps();
    const double h0 = pK->GetHoehe();
    const double dStart = pVorher->GetNaechstes(FALSE)->GetWartenderVersatz();
    const double h = h0 + dStart;
    if (!(h0 < h + tol))
        return 0;
    // The line below the cut runs between this profile and its predecessor as before; the step
    // engine passes over it as it passes over the eaves and starts the profile's corner at the cut.
    if (std::fabs(h - h0) < tol)
    {
        CDachKnoten* pUeber = pK->GetOben();
        pK->Abkoppeln(CDachKnoten::Oben, FALSE);
        CDachKnoten::LoescheKette(pUeber);
    }
    else
    {
        pTraufe->Abkoppeln(CDachKnoten::Oben, FALSE);
        CDachKnoten* pOben = nullptr;
        CDachKnoten::Beschneide(kHoeheUnten, h, pKette, pOben);
        if (pKette == nullptr || pOben == nullptr)
        {
            CDachKnoten::LoescheKette(pKette);
            ausmittlung.Abbruch(CAusmittlung::KeineSchnittkante, GetErsteKennung());
        }
        pTraufe->HaengeAn(pKette);
        pK = pOben;
    }
    for (CDachKnoten* p = pTraufe->GetOben();; p = p->GetOben())
    {
        p->SetBit(CDachKnoten::BitMarkiert, TRUE);
        p->SetTyp(CDachKnoten::SpaeterMarkiert);
        if (p == pK)
            break;
    }
    pK->LoescheKante();

    const CPunkt k = pK->GetPunkt();
    CEbenenProfil* pA = pVorher;
    double dVorigerAzimut = 0.0;
    for (CEbenenProfil* pB = pA->GetNaechstes(FALSE);; pA = pB, pB = pB->GetNaechstes(FALSE))
    {
        CKennungsObject* pKennung = pB->GetErsteKennung();
        if (pB != this)
        {
            // Every insert of the run starts at the height of the first.
            if (std::fabs(pB->GetWartenderVersatz() - dStart) >= tol)
                ausmittlung.SetFehler(CAusmittlung::WarnungEinsatzAngehoben, pKennung);
            CPunkt versatz = k - EinsatzFuss(*pB);
            versatz.SetPosition(FALSE);
            pB->Verschiebe(&versatz);
        }
        CDachKnoten* pLinie = LinieAb(*pA, *pB, h);
        if (pLinie == nullptr || pLinie->GetPunkt().Abstand(k) >= tol)
        {
            CDachKnoten::LoescheKette(pLinie);
            ausmittlung.Abbruch(CAusmittlung::KeineEinsatzflaeche, pKennung);
        }
        // The lines of the run turn one way round the cut point, each to the right of the one before.
        const double dAzimut = pLinie->GetAzimut();
        if (pA != pVorher && !(std::sin(dVorigerAzimut - dAzimut) > 0.0))
        {
            CDachKnoten::LoescheKette(pLinie);
            ausmittlung.Abbruch(CAusmittlung::KeineEinsatzflaeche, pKennung);
        }
        dVorigerAzimut = dAzimut;
        if (pB == this)
        {
            pK->HaengeAn(pLinie);
            return 1;
        }
        auto* pStart = new CDachKnoten(*pB, k);
        pStart->HaengeAn(pLinie);
        pB->SetStartKnoten(pStart);
    }
}

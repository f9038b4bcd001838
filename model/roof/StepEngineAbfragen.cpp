#include "model/roof/StepEngineAbfragen.h"

#include "geometry/Parameter.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/MittlungsEbene.h"
#include "model/roof/StepKnoten.h"

#include <cmath>
#include <memory>

namespace stepengine
{
BOOL IstPunkt(const CObjPunkt* pPunkt, const CObjPunkt* pEcke)
{
    return pEcke && (pPunkt == pEcke || *pPunkt == *pEcke);
}

CEbenenKnoten* KnotenAuf(const CEbenenProfil& profil, double z)
{
    CEbenenKnoten* pKnoten = profil.GetAeltestes();
    while (pKnoten && pKnoten->GetVorheriges() && pKnoten->GetVorheriges()->GetStartHoehe() <= z)
        pKnoten = pKnoten->GetVorheriges();
    return pKnoten;
}

const CEbenenKnoten* EinzigeDachebene(const CEbenenProfil& profil)
{
    const CEbenenKnoten* pWand = profil.GetAeltestes();
    const CEbenenKnoten* pDach = profil.GetNeuestes();
    return pWand && pDach && pWand->GetVorheriges() == pDach && pWand->IstSenkrecht() &&
                   !pDach->IstSenkrecht()
               ? pDach
               : nullptr;
}

BOOL PunktAufKette(const CDachKnoten* pKette, double z, CPunkt& rPunkt)
{
    const double tol = GeoEps();
    for (const CDachKnoten* p = pKette; p && p->GetHoehe() < z + tol; p = p->GetOben())
    {
        const int nArt = p->GetKantenArt();
        if (nArt == CDachKnoten::KeineKante || nArt == CDachKnoten::NichtVerfolgt ||
            nArt == CDachKnoten::Punktstrahl || !(z < p->GetSegmentOben() + tol))
            continue;
        const std::unique_ptr<CKante> linie = p->GetKantenLinie();
        if (linie && linie->GetPunktAufHoehe(z, rPunkt))
            return TRUE;
    }
    return FALSE;
}

BOOL LaufenGleich(const CEbenenKnoten& a, const CEbenenKnoten& b)
{
    const CPunkt& n = a.GetNormale();
    const CPunkt& m = b.GetNormale();
    return std::fabs(n.x * m.y - n.y * m.x) < GeoEps() && std::fabs(n.z - m.z) < GeoEps2();
}

BOOL IstWand(const CEbenenKnoten& knoten)
{
    const CPunkt& n = knoten.GetNormale();
    return std::fabs(n.z) < GeoEps() * n.Betrag();
}

const CEbenenKnoten* GiebelWand(const CEbenenProfil& profil)
{
    const CEbenenKnoten* pWand = profil.GetAeltestes();
    return profil.GetArt() == CEbenenProfil::Giebel && pWand && pWand == profil.GetNeuestes() &&
                   pWand->IstSenkrecht()
               ? pWand
               : nullptr;
}

BOOL NurSchraegenUndGiebel(const CStepKnoten& k)
{
    const CStepKnoten* p = &k;
    do
    {
        if (p->GetProfil() == nullptr || (!EinzigeDachebene(*p->GetProfil()) && !GiebelWand(*p->GetProfil())))
            return FALSE;
        p = p->GetNaechstes();
    } while (p != &k);
    return TRUE;
}

BOOL AmTeilungspunkt(const CStepKnoten& k)
{
    const CDachKnoten* pEcke = k.GetEckKnoten();
    return pEcke && pEcke->GetTyp() == CDachKnoten::AlteVerzweigung && pEcke->GetLinkA() == nullptr &&
           pEcke->GetLinkB() == nullptr;
}

BOOL EineWandGegenueber(const CEbenenKnoten& a, const CEbenenKnoten& b, const CPunkt& punkt)
{
    if (a.GetEbene() == nullptr || b.GetEbene() == nullptr)
        return FALSE;
    const CPunkt& n = a.GetNormale();
    const CPunkt& m = b.GetNormale();
    const double tol = GeoEps();
    return std::fabs(n.z) < tol * n.Betrag() && std::fabs(m.z) < tol * m.Betrag() &&
           n.Skalarprodukt(m) < 0.0 && n.IsParallel(m) && std::fabs(a.GetEbene()->Abstand(punkt)) < tol &&
           std::fabs(b.GetEbene()->Abstand(punkt)) < tol;
}
} // namespace stepengine

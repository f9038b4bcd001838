#include "model/roof/StepEngineAbfragen.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/MittlungsEbene.h"
#include "model/roof/StepKnoten.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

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

bool ZweiLaufenGleich(const std::vector<const CEbenenKnoten*>& ebenen)
{
    // The test asks |n.z - m.z| < eps2 of normals n and m: the planes are filed in cells of eps2 by
    // n.z, and a plane looks into its own cell and the two beside it. Of level parts of lengths r
    // and s, directions an angle d apart (reduced to [0, pi/2], as a normal and its opposite run
    // alike), it asks r s sin d < eps, and sin d >= 2 d / pi: d < pi eps / (2 r s), at most the
    // larger of 2 eps / r^2 and 2 eps / s^2. In a cell, sorted by direction, each plane looks as far
    // as its own window, widened by far more than the angles' rounding; a pair that passes is met
    // from the plane with the larger window at least. A normal that is not finite passes with none.
    struct SRichtung
    {
        double dZelle;
        double dWinkel;
        double dFenster;
        const CEbenenKnoten* pEbene;
    };
    std::vector<SRichtung> richtungen;
    richtungen.reserve(ebenen.size());
    for (const CEbenenKnoten* pEbene : ebenen)
    {
        const CPunkt& n = pEbene->GetNormale();
        if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z))
            continue;
        double dWinkel = std::atan2(n.y, n.x);
        if (dWinkel < 0.0)
            dWinkel += kPi;
        if (dWinkel >= kPi)
            dWinkel -= kPi;
        const double dLevel2 = n.x * n.x + n.y * n.y;
        const double dFenster = dLevel2 > 0.0 ? 2.0 * GeoEps() / dLevel2 + 1e-9 : kPi;
        richtungen.push_back({std::floor(n.z / GeoEps2()), dWinkel, dFenster, pEbene});
    }
    const auto schluessel = [](const SRichtung& r) { return std::pair{r.dZelle, r.dWinkel}; };
    std::ranges::sort(richtungen, {}, schluessel);
    for (size_t i = 0; i < richtungen.size(); ++i)
    {
        const SRichtung& r = richtungen[i];
        for (const double dZelle : {r.dZelle - 1.0, r.dZelle, r.dZelle + 1.0})
        {
            const auto vonZelle =
                std::ranges::lower_bound(richtungen, std::pair{dZelle, -kPi}, {}, schluessel);
            const auto bisZelle =
                std::ranges::lower_bound(richtungen, std::pair{dZelle, 2.0 * kPi}, {}, schluessel);
            const size_t nVon = static_cast<size_t>(vonZelle - richtungen.begin());
            const size_t nAnzahl = static_cast<size_t>(bisZelle - vonZelle);
            const size_t nStart = static_cast<size_t>(
                std::ranges::lower_bound(vonZelle, bisZelle, r.dWinkel, {}, &SRichtung::dWinkel) - vonZelle);
            // Forwards from the plane's direction and backwards from before it, round the half turn.
            for (const bool bVor : {true, false})
                for (size_t nSchritt = 0; nSchritt < nAnzahl; ++nSchritt)
                {
                    const size_t j =
                        nVon + (bVor ? nStart + nSchritt : nStart + 2 * nAnzahl - 1 - nSchritt) % nAnzahl;
                    const SRichtung& s = richtungen[j];
                    double d = bVor ? s.dWinkel - r.dWinkel : r.dWinkel - s.dWinkel;
                    if (d < 0.0)
                        d += kPi;
                    if (d > r.dFenster && r.dFenster < kPi / 2.0)
                        break;
                    if (j != i && LaufenGleich(*r.pEbene, *s.pEbene))
                        return true;
                }
        }
    }
    return false;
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

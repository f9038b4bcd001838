// Moving the faces of one kind of a member body: with their vertices (VerschiebeFlaechen), or as
// planes whose vertices slide along the neighbouring faces (VersetzeFlaechen).
#include "geometry/solids/HolzMultiPlane.h"

#include "geometry/Ebene.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/SetElemente.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/KoerperAusdehnung.h"

#include <algorithm>
#include <vector>

namespace
{
// How far from the body's end a head face may start and still count as lying at that end.
constexpr double kEndBereich = 0.5;

// The vertex objects of a face: the start of every edge of every curve, each once.
void SammleEckenDerFlaeche(const CFlaeche& flaeche, std::vector<CObjPunkt*>& ecken)
{
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
    {
        const CKurve* pKurve = flaeche.GetKurve(k);
        for (int j = 1; pKurve && j <= pKurve->GetAnzahlKanten(); ++j)
        {
            CObjPunkt* pEcke = pKurve->GetKante(j, TRUE)->GetAnfangsPunkt(pKurve);
            if (pEcke && std::find(ecken.begin(), ecken.end(), pEcke) == ecken.end())
                ecken.push_back(pEcke);
        }
    }
}

CPunkt Verschiebung(CPunkt richtung, double dAbstand)
{
    richtung.Normiere();
    return dAbstand * richtung;
}
} // namespace

void CHolzMultiPlane::MeldeVerschobeneAn(const std::vector<CObjPunkt*>& punkte) const
{
    // Points and edges are filed under keys of their coordinates.
    for (CObjPunkt* pPunkt : punkte)
        GetPunktSet().Update(pPunkt);
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche* pFlaeche = GetFlaeche(i);
        for (int k = 1; k <= pFlaeche->GetAnzahlKurven(); ++k)
        {
            const CKurve* pKurve = pFlaeche->GetKurve(k);
            for (int j = 1; pKurve && j <= pKurve->GetAnzahlKanten(); ++j)
                GetKantenSet().Update(pKurve->GetKante(j, TRUE));
        }
    }
}

void CHolzMultiPlane::VerschiebeFlaechen(int nArt, double dAbstand, const CPunkt& richtung, BOOL bNurEnden)
{
    ResetCache();
    double dKoerperMin = 0.0;
    double dKoerperMax = 0.0;
    GetKoerperAusdehnung(*this, richtung, dKoerperMin, dKoerperMax);
    const CPunkt v = Verschiebung(richtung, dAbstand);
    std::vector<CObjPunkt*> ecken;
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
    {
        CHolzFlaeche* pFlaeche = GetFlaeche(i);
        if (nArt != CHolzFlaeche::kUnbestimmt && pFlaeche->GetFlaechenArt() != nArt)
            continue;
        if (bNurEnden && (nArt == CHolzFlaeche::kAnfangsKopf || nArt == CHolzFlaeche::kEndKopf))
        {
            double dMin = 0.0;
            double dMax = 0.0;
            GetFlaechenAusdehnung(*pFlaeche, richtung, dMin, dMax);
            // A head cut deeper into the member than the end region stays where it is.
            if (nArt == CHolzFlaeche::kAnfangsKopf ? dKoerperMin + kEndBereich < dMin
                                                   : dKoerperMax - kEndBereich > dMax)
                continue;
        }
        SammleEckenDerFlaeche(*pFlaeche, ecken);
        if (CObjEbene* pEbene = pFlaeche->GetObjEbene())
            pEbene->Verschiebe(v);
    }
    for (CObjPunkt* pEcke : ecken)
        *pEcke += v;
    MeldeVerschobeneAn(ecken);
}

void CHolzMultiPlane::VersetzeFlaechen(int nArt, double dAbstand, const CPunkt& richtung)
{
    ResetCache();
    const CPunkt v = Verschiebung(richtung, dAbstand);
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
        if (GetFlaeche(i)->GetFlaechenArt() == nArt)
            if (CObjEbene* pEbene = GetFlaeche(i)->GetObjEbene())
                pEbene->Verschiebe(v);

    std::vector<CObjPunkt*> ecken;
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
    {
        const CHolzFlaeche* pFlaeche = GetFlaeche(i);
        if (pFlaeche->GetFlaechenArt() != nArt || !pFlaeche->GetEbene())
            continue;
        for (int k = 1; k <= pFlaeche->GetAnzahlKurven(); ++k)
        {
            const CKurve* pKurve = pFlaeche->GetKurve(k);
            for (int j = 1; pKurve && j <= pKurve->GetAnzahlKanten(); ++j)
            {
                const CObjKante* pKante = pKurve->GetKante(j, TRUE);
                CObjPunkt* pEcke = pKante->GetAnfangsPunkt(pKurve);
                if (!pEcke || std::find(ecken.begin(), ecken.end(), pEcke) != ecken.end())
                    continue;
                ecken.push_back(pEcke);
                // The corner slides along the faces across the edges before and after it; the
                // face across an edge is the other side's whichever way the edge runs.
                const CFlaeche* pVorher = pKurve->GetKante(j - 1, TRUE)->GetNachbarFlaeche(pFlaeche, TRUE);
                const CFlaeche* pNachher = pKante->GetNachbarFlaeche(pFlaeche, TRUE);
                CPunkt schnitt;
                if (pVorher && pNachher &&
                    SchnittpunktDreiEbenen(schnitt, pFlaeche->GetEbene(), pVorher->GetEbene(),
                                           pNachher->GetEbene()))
                    pEcke->Set(schnitt.x, schnitt.y, schnitt.z);
            }
        }
    }
    MeldeVerschobeneAn(ecken);
}

/*
 * Collects edges and takes closed chains out of them, one per call of NaechsteKette. A chain
 * starts at the first edge held and is extended by Fortsetzung until a straight edge ends at the
 * starting point; its edges are then handed to KanteGefunden in chain order. SetzeNormale decides
 * how forks are resolved, so it has to be called before the search.
 */
#include "model/rooflayers/KettenBilder.h"

#include "geometry/Parameter.h"

#include <cmath>

void CKettenBilder::Zuruecksetzen()
{
    m_kanten.clear();
}

BOOL CKettenBilder::PunktGleich(const CObjPunkt* pA, const CObjPunkt* pB) const
{
    // Different point objects count as equal when their coordinates compare equal; two null
    // pointers are equal as well.
    return pA == pB || (pA && pB && static_cast<const CPunkt&>(*pA) == static_cast<const CPunkt&>(*pB));
}

int CKettenBilder::FuegeKanteEin(CKante* pKante)
{
    if (pKante == nullptr || pKante->GetArt() < CKante::Gerade)
        return 0;
    m_kanten.push_back(pKante);
    return 1;
}

void CKettenBilder::SetzeNormale(const CPunkt& normale)
{
    m_normale = normale;
    // When the normal cannot be normalised, m_bNormale is false and Fortsetzung takes the first
    // edge that fits.
    m_bNormale = m_normale.Normiere();
}

double CKettenBilder::Drehung(const CPunkt& von, const CPunkt& nach) const
{
    // The signed angle about the normal, from -pi to pi. With the normal along +z, a turn from (1,
    // 0, 0) to (0, 1, 0) gives +pi/2 and one to (0, -1, 0) gives -pi/2, so at a fork Fortsetzung
    // prefers the first.
    const double dSinus = von.Kreuzprodukt(nach).Skalarprodukt(m_normale);
    return std::atan2(dSinus, von.Skalarprodukt(nach));
}

int CKettenBilder::Fortsetzung(const CKante& vorige, const std::vector<bool>& benutzt) const
{
    const CObjPunkt* pEnde = vorige.GetEndPunkt();
    const CPunkt richtung = vorige.GetRichtung();
    int nBeste = -1;
    double dBesteDrehung = 0.0;
    for (size_t i = 0; i < m_kanten.size(); ++i)
    {
        if (benutzt[i] || !PunktGleich(m_kanten[i]->GetAnfangsPunkt(), pEnde))
            continue;
        if (!m_bNormale)
            return static_cast<int>(i);
        const double dDrehung = Drehung(richtung, m_kanten[i]->GetRichtung());
        if (nBeste < 0 || dDrehung > dBesteDrehung)
        {
            nBeste = static_cast<int>(i);
            dBesteDrehung = dDrehung;
        }
    }
    return nBeste;
}

BOOL CKettenBilder::NaechsteKette()
{
    while (!m_kanten.empty())
    {
        // Rebuilt on each pass, because dropping an edge shifts the indices.
        std::vector<bool> benutzt(m_kanten.size(), false);
        std::vector<size_t> kette{0};
        benutzt[0] = true;
        const CObjPunkt* pAnfang = m_kanten[0]->GetAnfangsPunkt();
        BOOL bGeschlossen = FALSE;
        for (;;)
        {
            const CKante& letzte = *m_kanten[kette.back()];
            if (PunktGleich(letzte.GetEndPunkt(), pAnfang) && letzte.IsStrecke())
            {
                bGeschlossen = TRUE;
                break;
            }
            const int nNaechste = Fortsetzung(letzte, benutzt);
            if (nNaechste < 0)
                break;
            benutzt[static_cast<size_t>(nNaechste)] = true;
            kette.push_back(static_cast<size_t>(nNaechste));
        }
        if (!bGeschlossen)
        {
            // No chain closes through the first edge: it is dropped, the others get their turn.
            m_kanten.erase(m_kanten.begin());
            continue;
        }
        std::vector<CKante*> gefunden;
        for (size_t i : kette)
            gefunden.push_back(m_kanten[i]);
        std::vector<CKante*> rest;
        for (size_t i = 0; i < m_kanten.size(); ++i)
            if (!benutzt[i])
                rest.push_back(m_kanten[i]);
        // The chain's edges leave the list before the callbacks run, so KanteGefunden already sees
        // the remaining edges only.
        m_kanten.swap(rest);
        for (CKante* pKante : gefunden)
            KanteGefunden(*pKante, 0);
        return TRUE;
    }
    return FALSE;
}

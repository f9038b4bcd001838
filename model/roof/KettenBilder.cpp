/*
 * Chains are built from a flat list of edges by a depth-first search with backtracking. BildeKette
 * prepares the edges, starts at the front of the list, lets SucheKette lengthen the chain with
 * what SammleNachfolger ranks, and has Trimme cut spikes before the result goes out through the
 * hooks. m_kette holds iterators into m_liste, so it has to let go of a node before that node is
 * erased.
 */
#include "model/roof/KettenBilder.h"

#include "geometry/Kante.h"
#include "geometry/Parameter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
bool VonUnendlich(const CKante& kante)
{
    return kante.GetArt() == CKante::Gerade || kante.GetArt() == CKante::HalbgeradeBis;
}

bool NachUnendlich(const CKante& kante)
{
    return kante.GetArt() == CKante::HalbgeradeAb;
}
} // namespace

CKettenBilder::CKettenBilder(const CPunkt* pNormale)
{
    if (pNormale)
        m_normale = *pNormale;
}

BOOL CKettenBilder::IstGleicherPunkt(const CPunkt& a, const CPunkt& b) const
{
    return &a == &b || (a - b).BetragQuadrat() < GeoEps2();
}

BOOL CKettenBilder::AddKante(CKante* pKante)
{
    if (pKante == nullptr || pKante->GetArt() < CKante::Gerade)
        return FALSE;
    // BildeKette starts at the front of the list, so pieces from infinity, which cannot follow
    // another piece, have to stand there to begin a chain.
    if (VonUnendlich(*pKante))
        m_liste.push_front({pKante});
    else
        m_liste.push_back({pKante});
    return TRUE;
}

void CKettenBilder::Leeren()
{
    // m_kette points into the list and is cleared first. The swap empties m_liste before the hooks
    // run, so an edge added from KanteEntfernt is stored anew and not visited by this loop.
    m_kette.clear();
    Liste liste;
    liste.swap(m_liste);
    for (KettenKnoten& knoten : liste)
        KanteEntfernt(knoten.pKante);
}

std::vector<CKante*> CKettenBilder::GetKanten() const
{
    std::vector<CKante*> kanten;
    for (const KettenKnoten& knoten : m_liste)
        kanten.push_back(knoten.pKante);
    return kanten;
}

void CKettenBilder::SammleNachfolger(const KettenKnoten& letzter, std::vector<Liste::iterator>& out)
{
    out.clear();
    const CKante& kante = *letzter.pKante;
    const CPunkt b = -1.0 * kante.GetRichtung();
    const bool bVonUnendlichBegonnen =
        !m_kette.empty() && m_kette.front()->pKante->GetArt() == CKante::HalbgeradeBis;
    const CObjPunkt* pEnde = kante.GetEndPunkt();
    const CObjPunkt* pStart = kante.GetAnfangsPunkt();
    if (pEnde == nullptr || NachUnendlich(kante))
        return;
    for (auto itKnoten = m_liste.begin(); itKnoten != m_liste.end(); ++itKnoten)
    {
        KettenKnoten& knoten = *itKnoten;
        const CKante& kandidat = *knoten.pKante;
        // A piece to infinity may follow only in a chain begun with a half-line from infinity; a
        // chain begun with a segment has to return to its start.
        if (knoten.bInKette || VonUnendlich(kandidat) || (NachUnendlich(kandidat) && !bVonUnendlichBegonnen))
            continue;
        const CObjPunkt* pAnfang = kandidat.GetAnfangsPunkt();
        if (pAnfang == nullptr || !IstGleicherPunkt(*pAnfang, *pEnde))
            continue;
        // The same piece run backwards folds the chain onto itself.
        if (kante.IsStrecke() && kandidat.IsStrecke() && pStart &&
            IstGleicherPunkt(*kandidat.GetEndPunkt(), *pStart))
            continue;
        const CPunkt richtung = kandidat.GetRichtung();
        const CPunkt quer = b.Kreuzprodukt(richtung);
        // atan2 of cross length and dot product needs no unit vectors. With the normal (0, 0, 1)
        // and an edge along +x, b is (-1, 0, 0): a candidate along +y gives π/2, straight on gives
        // π, and one along -y becomes 2π − π/2 = 3π/2.
        double w = std::atan2(quer.Betrag(), b.Skalarprodukt(richtung));
        if (w < GeoEps())
            w = 2.0 * std::numbers::pi;
        else if (quer.Skalarprodukt(m_normale) > 0.0)
            w = 2.0 * std::numbers::pi - w;
        knoten.dRang = w;
        const auto it =
            std::find_if(out.begin(), out.end(), [w](const Liste::iterator& k) { return k->dRang >= w; });
        out.insert(it, itKnoten);
    }
}

// The stack has one level per chain edge, holding the successors of that edge. An exhausted level
// is popped, and the level below then frees the edge it had tried, so a failed search leaves just
// the first edge in m_kette.
BOOL CKettenBilder::SucheKette()
{
    // Depth first without recursion: a chain may run through many pieces.
    struct SEbene
    {
        std::vector<Liste::iterator> kandidaten;
        size_t nNaechster = 0;
    };
    const CKante& erste = *m_kette.front()->pKante;
    const CObjPunkt* pKettenAnfang = VonUnendlich(erste) ? nullptr : erste.GetAnfangsPunkt();
    std::vector<SEbene> stapel(1);
    SammleNachfolger(*m_kette.back(), stapel.back().kandidaten);
    while (!stapel.empty())
    {
        SEbene& ebene = stapel.back();
        if (ebene.nNaechster > 0)
        {
            // The candidate tried last led nowhere.
            m_kette.back()->bInKette = false;
            m_kette.pop_back();
        }
        if (ebene.nNaechster == ebene.kandidaten.size())
        {
            stapel.pop_back();
            continue;
        }
        const Liste::iterator pKnoten = ebene.kandidaten[ebene.nNaechster++];
        pKnoten->bInKette = true;
        m_kette.push_back(pKnoten);
        const CKante& kante = *pKnoten->pKante;
        if (NachUnendlich(kante) ||
            (pKettenAnfang && kante.GetEndPunkt() && IstGleicherPunkt(*kante.GetEndPunkt(), *pKettenAnfang)))
            return TRUE;
        // emplace_back may move the levels in memory, so the reference ebene must not be used from
        // here on.
        stapel.emplace_back();
        SammleNachfolger(*pKnoten, stapel.back().kandidaten);
    }
    return FALSE;
}

BOOL CKettenBilder::Trimme()
{
    const auto kante = [this](size_t i) -> const CKante& { return *m_kette[i]->pKante; };
    if (m_kette.size() == 2)
    {
        const CPunkt r1 = kante(0).GetRichtung();
        const CPunkt r2 = kante(1).GetRichtung();
        if (r1.Kreuzprodukt(r2).Betrag() < GeoEps() && r1.Skalarprodukt(r2) < 0.0)
        {
            m_kette.back()->bInKette = false;
            m_kette.pop_back();
        }
    }
    else
    {
        // A→B, B→C, C→D, D→B, B→A loses its first and last edge, because the last starts at B,
        // where the first ends; B→C, C→D, D→B remains. The dropped pair stays in m_liste for a
        // later call.
        while (m_kette.size() >= 2)
        {
            const CObjPunkt* pLetzterAnfang = kante(m_kette.size() - 1).GetAnfangsPunkt();
            const CObjPunkt* pErstesEnde = kante(0).GetEndPunkt();
            if (!pLetzterAnfang || !pErstesEnde || !IstGleicherPunkt(*pLetzterAnfang, *pErstesEnde))
                break;
            m_kette.back()->bInKette = false;
            m_kette.front()->bInKette = false;
            m_kette.pop_back();
            m_kette.erase(m_kette.begin());
        }
    }
    return m_kette.size() > 1;
}

BOOL CKettenBilder::BildeKette()
{
    if (m_liste.empty())
        return FALSE;
    for (KettenKnoten& knoten : m_liste)
    {
        KanteVorbereiten(knoten.pKante);
        knoten.bInKette = false;
    }
    m_kette.assign(1, m_liste.begin());
    m_liste.front().bInKette = true;
    const bool bAlleNachUnendlich = std::all_of(
        m_liste.begin(), m_liste.end(), [](const KettenKnoten& k) { return NachUnendlich(*k.pKante); });
    BOOL bGeschlossen = FALSE;
    // A full line is a chain by itself and is not searched. After a failed search one edge is left
    // and delivered as open, so segments that form no loop come out singly, one per call.
    if (!bAlleNachUnendlich && m_liste.front().pKante->GetArt() != CKante::Gerade)
        bGeschlossen = SucheKette() && Trimme();
    std::vector<Liste::iterator> kette;
    kette.swap(m_kette);
    for (const Liste::iterator& it : kette)
    {
        // The pointer is read before the erase destroys its node; iterators to the other list
        // nodes stay valid.
        CKante* pKante = it->pKante;
        m_liste.erase(it);
        KanteGefunden(pKante, !bGeschlossen);
        KanteEntfernt(pKante);
    }
    return TRUE;
}

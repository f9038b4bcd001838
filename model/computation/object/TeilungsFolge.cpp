/*
 * Caches the rafter divisions in store order together with lookup maps and a record of the last
 * full walk over their planes' edges. GetTeilungen compares two counters and rebuilds the list
 * when either has moved, which also voids the walk. Ausrichten then walks everything or, while the
 * last walk still stands, turns only the edges that KanteGeaendert has queued. IndexOf and
 * GetTeilungAuf read the maps as they are, so GetTeilungen has to run before them.
 */
#include "model/computation/object/TeilungsFolge.h"

#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/Teilung.h"
#include "values/identity/ZuordnungsStand.h"

#include <algorithm>
#include <new>

namespace
{
bool KannFolgen(const CTeilung& teilung)
{
    return teilung.IsSparrenTeilung() && teilung.GetTraegerFlaeche() &&
           teilung.GetTraegerFlaeche()->GetKennungsObjekt();
}
} // namespace

// The reference is to the member itself: a later rebuild clears and refills it, so iterators into
// it must not be kept across calls that may refresh the list.
const std::vector<CTeilung*>& CTeilungsFolge::GetTeilungen()
{
    if (!IstListeAktuell())
        ListeNeuBilden();
    return m_Folgende;
}

std::ptrdiff_t CTeilungsFolge::IndexOf(const CTeilung* pTeilung) const
{
    const auto it = m_Index.find(pTeilung);
    return it == m_Index.end() ? -1 : it->second;
}

CTeilung* CTeilungsFolge::ErsteAuf(const std::unordered_map<const CKennungsObject*, CTeilung*>& erste,
                                   const CTraegerFlaeche* pFlaeche)
{
    const CKennungsObject* pKennung = pFlaeche ? pFlaeche->GetKennungsObjekt() : nullptr;
    const auto it = pKennung ? erste.find(pKennung) : erste.end();
    return it == erste.end() ? nullptr : it->second;
}

CTeilung* CTeilungsFolge::GetTeilungAuf(const CTraegerFlaeche* pFlaeche) const
{
    return ErsteAuf(m_ErsteAuf, pFlaeche);
}

CTeilung* CTeilungsFolge::FindeTeilungAuf(const CTraegerFlaeche* pFlaeche, BOOL bNurSparren)
{
    GetTeilungen();
    return ErsteAuf(bNurSparren ? m_ErsteAuf : m_ErsteJederArtAuf, pFlaeche);
}

bool CTeilungsFolge::IstListeAktuell() const
{
    // m_bListe covers the first call, when both stored counts are still 0 and could match by
    // chance.
    return m_bListe && m_nStand == CZuordnungsStand::Get() &&
           m_nKlassenStand == GetDataBase()->GetKlassenStand(RUNTIME_CLASS(CTeilung), FALSE);
}

void CTeilungsFolge::ListeNeuBilden()
{
    m_Folgende.clear();
    m_Index.clear();
    m_ErsteAuf.clear();
    m_ErsteJederArtAuf.clear();
    CTypIter<CTeilung> iter;
    for (CTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
    {
        // A bucket holds one class: the plain divisions keep their store order among the others.
        if (const CTraegerFlaeche* pEigene = pTeilung->GetEigeneTraegerFlaeche())
            if (const CKennungsObject* pKennung = pEigene->GetKennungsObjekt())
            {
                // emplace leaves an existing key alone, so the first division in store order keeps
                // the identity and later ones are ignored.
                m_ErsteJederArtAuf.emplace(pKennung, pTeilung);
                if (pTeilung->GetRuntimeClass() == RUNTIME_CLASS(CTeilung))
                    m_ErsteAuf.emplace(pKennung, pTeilung);
            }
        if (KannFolgen(*pTeilung))
        {
            // The size before push_back is the index the division is about to get, so these two
            // lines must stay in this order.
            m_Index.emplace(pTeilung, static_cast<std::ptrdiff_t>(m_Folgende.size()));
            m_Folgende.push_back(pTeilung);
        }
    }
    m_nStand = CZuordnungsStand::Get();
    m_nKlassenStand = GetDataBase()->GetKlassenStand(RUNTIME_CLASS(CTeilung), FALSE);
    m_bListe = true;
    // The recorded walk belongs to the old list, and its curve pointers may no longer be valid.
    m_bAusgerichtet = false;
}

void CTeilungsFolge::Ausrichten()
{
    // Must come first, because a rebuild resets m_bAusgerichtet, which the next test reads.
    GetTeilungen();
    if (!m_bAusgerichtet || Get() != this)
        return AllesAusrichten();
    // An edge may be reported many times between two queries; sorting brings equal pointers
    // together so that each edge is turned once.
    std::sort(m_Geaendert.begin(), m_Geaendert.end());
    m_Geaendert.erase(std::unique(m_Geaendert.begin(), m_Geaendert.end()), m_Geaendert.end());
    const std::vector<const CObjKante*> geaendert = std::move(m_Geaendert);
    m_Geaendert.clear();
    // Turning an edge can itself be reported; the flag makes KanteGeaendert ignore what this pass
    // causes.
    m_bImGang = true;
    for (const CObjKante* pKante : geaendert)
        NachAusrichten(*pKante);
    m_bImGang = false;
}

void CTeilungsFolge::AllesAusrichten()
{
    ++m_nDurchgaenge;
    m_Raenge.clear();
    m_Listen.clear();
    m_Kanten.clear();
    m_Geaendert.clear();
    m_bImGang = true;
    bool bNurStrecken = true;
    std::size_t nRang = 0;
    for (const CTeilung* pTeilung : m_Folgende)
        if (const CTraegerPtrArray* pFlaechen =
                CTraegerMultiPlane::GetKennungsListe(pTeilung->GetTraegerFlaeche()))
            for (int i = pFlaechen->m_nBase; i <= pFlaechen->GetUpperBound(); ++i)
                if (const CTraegerFlaeche* pFlaeche = pFlaechen->GetAt(i))
                {
                    m_Listen.insert(&pFlaeche->GetKurven());
                    for (int k = 1; k <= pFlaeche->GetAnzahlKurven(); ++k)
                        if (CKurve* pKurve = pFlaeche->GetKurve(k))
                        {
                            m_Listen.insert(&pKurve->GetKanten());
                            // A curve met again overwrites its rank, so the last visit counts:
                            // visited second and fifth, it keeps 5.
                            m_Raenge[pKurve] = {++nRang, pKurve};
                            for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
                                if (const CObjKante* pKante = pKurve->GetKante(j))
                                {
                                    // GetKante is called for its effect as well, since asking a
                                    // curve for an edge turns that edge along the curve.
                                    m_Kanten.insert(pKante);
                                    bNurStrecken = bNurStrecken && pKante->IsStrecke();
                                }
                        }
                }
    m_bImGang = false;
    m_bAusgerichtet = bNurStrecken;
}

// Of the edge's two sides, only curves that the walk visited and that still hold the edge compete,
// and the higher rank wins: with ranks 3 and 7 the curve of rank 7 is asked last in a full walk,
// so it alone is asked here.
void CTeilungsFolge::NachAusrichten(const CObjKante& kante) const
{
    const sRang* pLetzte = nullptr;
    int nStelle = 0;
    for (const CRefObject* pSeite : {kante.GetKurveVorwaerts(), kante.GetKurveRueckwaerts()})
        if (const auto it = m_Raenge.find(pSeite); it != m_Raenge.end())
            if (const int j = it->second.pKurve->GetKanten().Find(&kante);
                j >= it->second.pKurve->GetKanten().m_nBase)
                if (!pLetzte || it->second.nRang > pLetzte->nRang)
                {
                    pLetzte = &it->second;
                    nStelle = j;
                }
    if (pLetzte)
        pLetzte->pKurve->GetKante(nStelle);
}

void CTeilungsFolge::KanteGeaendert(const CObjKante* pKante)
{
    // Without a standing walk nothing needs queuing, as the next facing asks every edge anyway.
    if (!m_bAusgerichtet || m_bImGang || !m_Kanten.count(pKante))
        return;
    try
    {
        m_Geaendert.push_back(pKante);
    }
    catch (const std::bad_alloc&)
    {
        // The edge could not be queued, so a full walk has to make up for it.
        m_bAusgerichtet = false;
    }
}

void CTeilungsFolge::ListeGeaendert(const void* pListe) noexcept
{
    if (m_bAusgerichtet && m_Listen.count(pListe))
        m_bAusgerichtet = false;
}

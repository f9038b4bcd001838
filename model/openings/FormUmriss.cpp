// The geometry of a shape: its edges, its extent, the outline of its two halves and its lines.
#include "model/openings/Form.h"

#include "core/GraphObjArray.h"

#include <algorithm>

namespace
{
// The pen and line kind of a shape's lines in previews and plans.
constexpr WORD kStiftForm = 15;
constexpr WORD kLinienArtForm = 1;

// The largest x over the ends of the edges; 0 without edges.
double GroessteX(const std::vector<CKante>& kanten)
{
    if (kanten.empty())
        return 0.0;
    double dMax = kanten.front().GetAnfangsPunkt()->x;
    for (const CKante& k : kanten)
        dMax = std::max({dMax, k.GetAnfangsPunkt()->x, k.GetEndPunkt()->x});
    return dMax;
}
} // namespace

void CFormVektor::ErzeugeKante(std::vector<CKante>& kanten, const CPunkt& start) const
{
    CPunkt ende = start;
    AddiereZu(ende);
    kanten.emplace_back(start, ende);
}

void CFormVektor::Zeichne(CPunkt& cursor, CGraphObjArray& objekte, bool bSpiegeln) const
{
    double dx = 0.0, dy = 0.0;
    GetKomponenten(dx, dy);
    const CPunkt ende(cursor.x + (bSpiegeln ? -dx : dx), cursor.y + dy, cursor.z);
    objekte.AddLinie(kStiftForm, kLinienArtForm, cursor, ende);
    cursor = ende;
}

void CForm::ErzeugeKanten(std::vector<CKante>& kanten) const
{
    if (!m_bAktiv)
        return;
    // An arc adds no edge, so the next segment starts where the one before it ended.
    CPunkt punkt(0.0, 0.0, 0.0);
    for (const std::unique_ptr<CFormItem>& pItem : m_items)
    {
        const std::size_t nVorher = kanten.size();
        pItem->ErzeugeKante(kanten, punkt);
        if (kanten.size() > nVorher)
            punkt = *kanten.back().GetEndPunkt();
    }
}

void CForm::GetAusdehnung(Double& breite, Double& hoehe) const
{
    breite = Double(0.0);
    hoehe = Double(0.0);
    std::vector<CKante> kanten;
    ErzeugeKanten(kanten);
    if (kanten.empty())
        return;
    double dBreite = kanten.front().GetAnfangsPunkt()->x, dHoehe = kanten.front().GetAnfangsPunkt()->y;
    for (const CKante& k : kanten)
        for (const CObjPunkt* p : {k.GetAnfangsPunkt(), k.GetEndPunkt()})
        {
            dBreite = std::max(dBreite, p->x);
            dHoehe = std::max(dHoehe, p->y);
        }
    breite = Double(dBreite);
    hoehe = Double(dHoehe);
}

void CForm::ErzeugeUmriss(std::vector<CKante>& out, const CForm& rechts) const
{
    std::vector<CKante> links, rechte;
    ErzeugeKanten(links);
    rechts.ErzeugeKanten(rechte);
    const double dSpiegel = GroessteX(links) + GroessteX(rechte);
    out.insert(out.end(), links.begin(), links.end());
    for (const CKante& k : rechte)
    {
        const CPunkt a = *k.GetAnfangsPunkt(), b = *k.GetEndPunkt();
        out.emplace_back(CPunkt(dSpiegel - a.x, a.y, a.z), CPunkt(dSpiegel - b.x, b.y, b.z));
    }
}

bool CForm::Zeichne(CGraphObjArray& objekte, bool bSpiegeln) const
{
    CPunkt cursor(0.0, 0.0, 0.0);
    for (const std::unique_ptr<CFormItem>& pItem : m_items)
        pItem->Zeichne(cursor, objekte, bSpiegeln);
    return !m_items.empty();
}

void CForm::Schliesse()
{
    if (m_items.size() < 2 || !m_items.back()->IstVektor())
        return;
    CPunkt summe(0.0, 0.0, 0.0);
    for (auto it = m_items.begin(); it + 1 != m_items.end(); ++it)
        (*it)->AddiereZu(summe);
    static_cast<CFormVektor&>(*m_items.back()).SetKomponenten(-summe.x, -summe.y, false);
}

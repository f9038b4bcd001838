#include "geometry/bodybooleans/InfoKante.h"

#include "core/SwallowExceptions.h"
#include "geometry/areas/Schnittpunkt.h"

IMPLEMENT_SERIAL(CInfoKante, CObjKante, 1)

CInfoKante::CInfoKante(const CPunktRef& a, const CPunktRef& b, CFlaeche* pFlaeche)
    : CObjKante(a, b, CKante::Strecke)
{
    AddFlaeche(pFlaeche);
}

CInfoKante::CInfoKante(const CPunktRef& a, const CPunktRef& b, int nArt) : CObjKante(a, b, nArt) {}

void CInfoKante::AddFlaeche(CFlaeche* pFlaeche)
{
    if (pFlaeche != nullptr)
        m_flaechen.AddUnique(pFlaeche);
}

void CInfoKante::AddFlaechen(const CRefObjectArray<CFlaeche>& flaechen)
{
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        AddFlaeche(flaechen.GetAt(i));
}

void CInfoKante::UebernimmAttribute(CRefObjectArray<CObjKante>& kanten)
{
    if (kanten.GetSize() == 0)
        return;
    if (const auto* pErste = KindCast<const CInfoKante>(kanten.GetAt(kanten.m_nBase)))
        AddFlaechen(pErste->m_flaechen);
}

void CInfoKante::GibAttributeWeiter(CObjKante* pAndere)
{
    try
    {
        auto& andere = dynamic_cast<CInfoKante&>(*pAndere);
        andere.m_flaechen.Copy(m_flaechen);
    }
    catch (...)
    {
        // The split stands without the face list handed on to the other edge.
        DropCaughtException("Fehler in CInfoKante::NotifyMovePunkt");
    }
}

BOOL CInfoKante::Teile(int n, CSchnittpunkt* pErster, const CPunkt& P, const CPunkt& Y,
                       CRefPointer<CObjKante>& rest)
{
    // The curve lets go of this edge while it splits it; its faces must outlive that.
    const CRefPointer<CObjKante> halter(this);
    const BOOL bGeteilt = CObjKante::Teile(n, pErster, P, Y, rest);
    const auto uebernimm = [this](CObjKante* pTeil)
    {
        if (auto* pInfo = KindCast<CInfoKante>(pTeil); pInfo != nullptr && pInfo != this)
            pInfo->AddFlaechen(m_flaechen);
    };
    int i = 0;
    for (CSchnittpunkt* s = pErster; s != nullptr && i < n; s = s->GetNext(), ++i)
        uebernimm(s->m_pKante);
    uebernimm(rest);
    return bGeteilt;
}

CObjKante* CInfoKante::CreateKopie() const
{
    // The copy starts where the edge starts as it runs now, on the same point objects.
    const CPunktRef a(CKante::GetAnfangsPunkt());
    const CPunktRef b(GetZweitesObjekt());
    auto* pKopie = new CInfoKante(a, b, GetArt() & 0x07);
    pKopie->m_flaechen.Copy(m_flaechen);
    pKopie->m_nKoerperIndex = m_nKoerperIndex;
    return pKopie;
}

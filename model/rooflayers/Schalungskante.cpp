/*
 * Keeps an edge's source edges, value and partner together while edges are copied, replaced or
 * merged. UebernimmDaten replaces all three at once and serves the copy constructor, assignment,
 * GibAttributeWeiter and CreateKopie. UebernimmQuellen instead adds to the sources already held,
 * then sets the pen from GetKantenArt, which reads the list from its head, so the list order
 * decides the kind.
 */
#include "model/rooflayers/Schalungskante.h"

#include "core/VersionWord.h"
#include "model/carriers/TraegerKante.h"
#include "model/groundplan/WandKante.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CSchalungskante, CObjKante, VERSIONABLE_SCHEMA | 1)

CSchalungskante::CSchalungskante(const CSchalungskante& andere) : CObjKante(andere)
{
    UebernimmDaten(andere);
}

CSchalungskante& CSchalungskante::operator=(const CSchalungskante& andere)
{
    if (&andere != this)
    {
        CKante::operator=(andere);
        UebernimmDaten(andere);
    }
    return *this;
}

void CSchalungskante::UebernimmDaten(const CSchalungskante& andere)
{
    m_Quellen = andere.m_Quellen;
    m_Wert = andere.m_Wert;
    m_pPartner = andere.m_pPartner;
}

int CSchalungskante::GetKantenArt() const
{
    for (POSITION position = m_Quellen.GetHeadPosition(); position;)
    {
        CObjKante* pQuelle = *m_Quellen.GetNext(position);
        // A carrier edge of kind 0 does not end the search: sources of carrier kind 0, wall,
        // carrier kind 2 give 25.
        if (const auto* pTraeger = KindCast<CTraegerKante>(pQuelle); pTraeger && pTraeger->GetArt() != 0)
            return pTraeger->GetArt();
        if (KindCast<CWandKante>(pQuelle))
            return kWandKante;
    }
    return 0;
}

int CSchalungskante::UebernimmQuellen(CRefObjectArray<CObjKante>& kanten)
{
    // Walking backwards while adding at the head leaves plain edges A, B, C in the order A, B, C.
    for (int i = kanten.GetUpperBound(); i >= kanten.m_nBase; --i)
    {
        CObjKante* pKante = kanten.GetAt(i);
        // Skipping this edge itself keeps the loop below from appending to the very list it walks.
        if (pKante == nullptr || pKante == this)
            continue;
        if (const auto* pSchalung = KindCast<CSchalungskante>(pKante))
        {
            for (POSITION position = pSchalung->m_Quellen.GetHeadPosition(); position;)
                m_Quellen.AddTail(*pSchalung->m_Quellen.GetNext(position));
            // With several boarding edges the one at the lowest index is met last, so its partner
            // stays, even a null one.
            m_pPartner = pSchalung->m_pPartner;
        }
        else
            m_Quellen.AddHead(pKante);
    }
    m_Quellen.RemoveDuplicates();
    SetStift(static_cast<WORD>(GetKantenArt()));
    return 1;
}

void CSchalungskante::GibAttributeWeiter(CObjKante* pAndere)
{
    if (auto* pSchalung = KindCast<CSchalungskante>(pAndere); pSchalung && pSchalung != this)
        pSchalung->UebernimmDaten(*this);
}

CObjKante* CSchalungskante::CreateKopie() const
{
    // The copy starts where the edge starts as it runs now, on the same point objects.
    auto* pKopie = new CSchalungskante(CPunktRef(CKante::GetAnfangsPunkt()), CPunktRef(GetZweitesObjekt()),
                                       CKante::GetArt());
    pKopie->UebernimmDaten(*this);
    return pKopie;
}

void CSchalungskante::Serialize(CArchive& ar)
{
    CObjKante::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    // Reading follows the same order as writing: base, version, sources, value.
    m_Quellen.Serialize(ar);
    if (ar.IsStoring())
        ar << m_Wert;
    else
        ar >> m_Wert;
}

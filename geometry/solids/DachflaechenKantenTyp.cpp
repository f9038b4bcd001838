/*
 * Stores an edge with its definition, value and state word, and hands the definition from one edge
 * to another. The class that a stored definition is checked against is kept once for all edges, so
 * SetDefinitionsKlasse has to run before edges are read if the check is to be narrower than
 * CDataBaseObject.
 */
#include "geometry/solids/DachflaechenKantenTyp.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"

IMPLEMENT_SERIAL(CDachflaechenKantenTyp, CObjKante, VERSIONABLE_SCHEMA | 1)

namespace
{
const CRuntimeClass* g_pDefinitionsKlasse = nullptr;
} // namespace

CDachflaechenKantenTyp::CDachflaechenKantenTyp(const CPunktRef& a, const CPunktRef& b, int nArt)
    : CObjKante(a, b, nArt), m_wZustand(kNeu), m_nWert(1)
{
}

// The state word starts at kNeu instead of being copied, so the copy of an edge with state 0 has a
// state other than 0.
CDachflaechenKantenTyp::CDachflaechenKantenTyp(const CDachflaechenKantenTyp& andere)
    : CObjKante(andere), m_wZustand(kNeu), m_nWert(andere.m_nWert), m_pDefinition(andere.m_pDefinition)
{
}

CObjKante* CDachflaechenKantenTyp::CreateKopie() const
{
    return KopieVon(*this);
}

void CDachflaechenKantenTyp::SetDefinitionsKlasse(const CRuntimeClass* pKlasse)
{
    g_pDefinitionsKlasse = pKlasse;
}

CDataBaseObject* CDachflaechenKantenTyp::UebertrageDefinition(CDachflaechenKantenTyp& andere)
{
    // The test comes before any assignment, so a throw leaves both edges as they were.
    if (!m_pDefinition)
        ThrowNullPointer();
    const CRefPointer<CDataBaseObject> pDefinition = m_pDefinition;
    andere.m_pDefinition = pDefinition;
    m_pDefinition = nullptr;
    return pDefinition;
}

void CDachflaechenKantenTyp::Serialize(CArchive& ar)
{
    CObjKante::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<WORD>(1) << static_cast<DWORD>(m_nWert) << m_pDefinition << m_wZustand;
        return;
    }
    SerializeVersion(ar, 1, 1);
    // The value is stored as a DWORD, so it is read into one and cast back to int.
    DWORD dwWert = 0;
    ar >> dwWert;
    m_nWert = static_cast<int>(dwWert);
    // The archive refuses an object of any other class; before the model names its class, at
    // least a database object.
    CObject* pDefinition = ar.ReadObject(g_pDefinitionsKlasse ? g_pDefinitionsKlasse : RUNTIME_CLASS(CDataBaseObject));
    m_pDefinition = static_cast<CDataBaseObject*>(pDefinition);
    ar >> m_wZustand;
}

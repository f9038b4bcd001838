/*
 * Stores a roof plane's build-up, fills it from the catalogue and searches its layers. A build-up
 * set and its CDachschichten refer to each other: a set loaded by name gets its owner on
 * construction, a read one takes it from the archive. Searches for one kind of layer go through
 * GetAufbau, which answers null outside the array, and visits to the layers leave out the marker
 * that IstAbschluss recognises.
 */
#include "model/layers/Dachschichten.h"

#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/layers/Lattenschichten.h"

#include <cmath>

IMPLEMENT_SERIAL(CDachaufbauschichten, CSchichten, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CDachschichten, CSchichten, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kAufbauVersion = 1;
constexpr WORD kDachschichtenVersion = 2;
} // namespace

CDachaufbauschichten::CDachaufbauschichten(CDachschichten* pDachschichten) : m_pDachschichten(pDachschichten)
{
}

void CDachaufbauschichten::Serialize(CArchive& ar)
{
    CSchichten::Serialize(ar);
    SerializeVersion(ar, kAufbauVersion, kAufbauVersion);
    if (ar.IsStoring())
    {
        ar.WriteObject(m_pWahlFlaeche);
        ar.WriteObject(m_pDachschichten.GetObject());
        return;
    }
    m_pWahlFlaeche = ReadObjectOf<CTraegerFlaeche>(ar);
    m_pDachschichten = ReadObjectOf<CDachschichten>(ar);
}

CDachschichten::CDachschichten(CBesitzerWand* pDefinition) : CSchichten(pDefinition) {}

void CDachschichten::Serialize(CArchive& ar)
{
    CSchichten::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kDachschichtenVersion, 1);
    // A version 1 stream ends after the version word, so both arrays then stay as they were before
    // the read.
    if (wVersion >= 2)
    {
        m_Aufbauten.Serialize(ar);
        m_Unterbauten.Serialize(ar);
    }
}

CRefPointer<CDachschichten> CDachschichten::AusGelesenen(CSchichten* pGelesen)
{
    // A roof build-up comes back as the same object, not a copy. The cast also gives null for a
    // null argument, hence the separate test after it.
    if (auto* pDachschichten = dynamic_cast<CDachschichten*>(pGelesen))
        return pDachschichten;
    if (!pGelesen)
        return nullptr;
    CRefPointer<CDachschichten> pNeu(new CDachschichten(pGelesen->GetWand()));
    pNeu->UebernimmSchichten(*pGelesen);
    return pNeu;
}

CDachaufbauschichten* CDachschichten::GetAufbau(int n) const
{
    return n >= m_Aufbauten.m_nBase && n <= m_Aufbauten.GetUpperBound() ? m_Aufbauten.GetAt(n) : nullptr;
}

BOOL CDachschichten::LadeDachaufbau(const CString& name)
{
    // Emptied before the lookup, so an unknown name leaves no build-up rather than the previous
    // one. The new set is listed only once the catalogue has filled it.
    LeereAufbauten();
    CRefPointer<CDachaufbauschichten> pAufbau(new CDachaufbauschichten(this));
    if (!CDachaufbauKatalog::Get().Lade(name, *pAufbau))
        return FALSE;
    m_Aufbauten.Add(pAufbau);
    return TRUE;
}

void CDachschichten::LeereAufbauten()
{
    m_Aufbauten.RemoveAll();
}

CSchicht* CDachschichten::GetLetzteSchichtDerArt(BOOL (CSchicht::*istArt)() const) const
{
    CSchicht* pGefunden = nullptr;
    for (int i = 1; i <= GetAufbauAnzahl(); ++i)
    {
        CDachaufbauschichten* pAufbau = GetAufbau(i);
        for (int n = pAufbau ? pAufbau->GetErsteNr() : 0; pAufbau && n <= pAufbau->GetLetzteNr(); ++n)
            if (CSchicht* pSchicht = pAufbau->GetAt(n); pSchicht && (pSchicht->*istArt)())
            {
                // The break leaves only the inner loop, so a later set overwrites the find of an
                // earlier one. With matches at layers 2 and 4 of set 1 and at layer 3 of set 2,
                // the result is layer 3 of set 2.
                pGefunden = pSchicht;
                break;
            }
    }
    return pGefunden;
}

CTraglattungschicht* CDachschichten::GetTraglattungschicht() const
{
    // The cast is unchecked and relies on the predicate holding for this class alone.
    return static_cast<CTraglattungschicht*>(GetLetzteSchichtDerArt(&CSchicht::IsTraglattungschicht));
}

CKoppelpfetteschicht* CDachschichten::GetKoppelpfetteschicht() const
{
    return static_cast<CKoppelpfetteschicht*>(GetLetzteSchichtDerArt(&CSchicht::IsKoppelpfetteschicht));
}

BOOL CDachschichten::IstAbschluss(const CSchicht& schicht)
{
    // The kind of the set is tested before the cast to CDachaufbauschichten further down. The
    // exact class is compared, so a batten or roofing layer never counts as the closing layer,
    // whatever its thickness.
    const CSchichten* pSet = schicht.m_pSchichten;
    if (!pSet || pSet->GetArt() != kArtDachaufbau || schicht.GetRuntimeClass() != RUNTIME_CLASS(CSchicht))
        return FALSE;
    const CDachschichten* pDach = static_cast<const CDachaufbauschichten*>(pSet)->GetDachschichten();
    if (!pDach || pDach->GetAufbau(1) != pSet || pSet->GetAt(pSet->GetLetzteNr()) != &schicht)
        return FALSE;
    return std::fabs(pSet->GetStaerke(pSet->GetLetzteNr()).m_Value - kAbschlussStaerke) <= GeoEps();
}

void CDachschichten::FuerAufbauSchichten(const std::function<void(CSchicht&)>& fn) const
{
    const auto jede = [&](const CSchichten& set)
    {
        // The upper number is read again on each pass, so a callback that adds or removes layers
        // shifts the walk.
        for (int n = set.GetErsteNr(); set.GetSize() > 0 && n <= set.GetLetzteNr(); ++n)
            if (CSchicht* pSchicht = set.GetAt(n); pSchicht && !IstAbschluss(*pSchicht))
                fn(*pSchicht);
    };
    for (int i = m_Aufbauten.m_nBase; i <= m_Aufbauten.GetUpperBound(); ++i)
        if (const CSchichten* pSet = m_Aufbauten.GetAt(i))
            jede(*pSet);
    for (int i = m_Unterbauten.m_nBase; i <= m_Unterbauten.GetUpperBound(); ++i)
        if (const CSchichten* pSet = m_Unterbauten.GetAt(i))
            jede(*pSet);
}

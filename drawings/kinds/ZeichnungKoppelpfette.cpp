/*
 * Draws the 3D view of the building and lays pick markers for purlin joints over it. A build runs
 * the base drawing first, then collects the markers from the machining lists of the matching
 * members in m_Marken, and finally adds them to the drawing. The marker list is therefore valid
 * for the last build only and is refilled by the next.
 */
#include "drawings/kinds/ZeichnungKoppelpfette.h"

#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "model/computation/KoppelpfetteStoss.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CZeichnungKoppelpfette, CZeichnung3D, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kVersion = 1;
} // namespace

void CZeichnungKoppelpfette::Serialize(CArchive& ar)
{
    CZeichnung3D::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
}

CArbeitsZeichnung* CZeichnungKoppelpfette::Clone() const
{
    return KopieMitBezuegen<CZeichnungKoppelpfette>();
}

BOOL CZeichnungKoppelpfette::BuildGOArray(const CArbeitsBereich* pBereich)
{
    // The base result is what the caller gets; finding no joints does not change it.
    const BOOL bErgebnis = CZeichnung3D::BuildGOArray(pBereich);
    m_Marken.RemoveAll();
    CTypIter<CHolz> hoelzer;
    for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
    {
        // The kind is tested before the body, and members failing either test contribute no
        // markers.
        if (pHolz->GetBezeichnungsId() != IDS_KIND_LAP_JOINTED_PURLIN || !pHolz->GetKoerper())
            continue;
        // The lists hold machinings of several types; the cast passes over those that are not lap
        // joints.
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
            if (auto* pStoss =
                    dynamic_cast<CKoppelpfette_Stoss*>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
                pStoss->ErzeugeWahlobjekte(m_Marken);
    }
    // The markers are added in a second pass, after the joints of all purlins have been collected.
    for (int i = m_Marken.m_nBase; i <= m_Marken.GetUpperBound(); ++i)
        AddGO(pBereich, m_Marken.GetAt(i));
    return bErgebnis;
}

BOOL CZeichnungKoppelpfette::GetTitelID(CString& sTitel)
{
    LoadStr(&sTitel, IDS_KIND_LAP_JOINTED_PURLIN);
    return TRUE;
}

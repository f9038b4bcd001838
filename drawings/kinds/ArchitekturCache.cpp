/*
 * Runs the costly model build once, keeps the resulting display objects in a private list and
 * hands copies of that list to later builds.
 */
#include "drawings/kinds/ArchitekturCache.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/BereichsBlatt.h"

IMPLEMENT_DYNAMIC(CArchitekturCacheZeichnung, CArbeitsZeichnung_mit_Serialize)

BOOL CArchitekturCacheZeichnung::BuildGOEigen(const CArbeitsBereich* pBereich)
{
    if (IsCacheGueltig() || !pBereich)
        return 0;
    // The area's switches are the drawing's to set for the duration of the step.
    BerechneCache(const_cast<CArbeitsBereich&>(*pBereich));
    return 1;
}

void CArchitekturCacheZeichnung::BerechneCache(CArbeitsBereich& bereich)
{
    bereich.SetFlags(kRechenFlags);
    bereich.SetLayerFlag(kVerdecktEintrag, kVerdecktBits);
    // The helper's destructor clears the bits however the function is left, also when AddModell or
    // UpdateAnzeige throws.
    struct SFlagsZurueck
    {
        CArbeitsBereich& bereich;
        ~SFlagsZurueck()
        {
            bereich.ClearFlags(kRechenFlags);
            bereich.ClearLayerFlag(kVerdecktEintrag, kVerdecktBits);
        }
    } zurueck{bereich};

    m_nBuildStatus = 0;
    GetGOListe().RemoveAll();
    AddModell(&bereich);
    UpdateAnzeige(&bereich);
    // Taken from the display list, so only after UpdateAnzeige has run; the build list holds just
    // the input and is emptied below.
    m_pCache = new CGraphObjArray;
    m_pCache->Append(GetAnzeigeListe());
    // The cached objects are shown without the layer filter from now on.
    bereich.SetAnzeigeFilter(bereich.GetAnzeigeFilter() & ~FILTER_LAYER);
    GetGOListe().RemoveAll();
    if (CBereichsBlatt* pBlatt = bereich.GetBereichsBlatt())
        pBlatt->Aktualisiere(0);
}

// Appends without emptying the build list, so objects already in it stay.
BOOL CArchitekturCacheZeichnung::KopiereCache()
{
    if (!m_pCache)
        return FALSE;
    GetGOListe().Append(*m_pCache);
    return TRUE;
}

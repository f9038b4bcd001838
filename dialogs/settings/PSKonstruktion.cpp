/*
 * Shows one page filled from the first outer and the first inner wall, then applies its values to
 * all walls of the matching side. The constructor picks the two sample walls, and DoModal calls
 * StoreWalls only after OK.
 */
#include "dialogs/settings/PSKonstruktion.h"

#include "core/ProgramExceptions.h"
#include "model/computation/PfostenTeilung.h"
#include "model/timberframe/PfostenKonstruktion.h"
#include "model/timbermacro/PropertyWandHolzArt.h"
#include "platform/base/MessageBox.h"
#include "sprache/common/ids/SettingsIds.h"

#include <algorithm>

IKonstruktionsWand* CPSKonstruktion::Erste(const std::vector<IKonstruktionsWand*>& waende, bool bInnen)
{
    const auto it = std::find_if(waende.begin(), waende.end(),
                                 [bInnen](IKonstruktionsWand* pWand) { return pWand && pWand->IsInnenWand() == bInnen; });
    return it == waende.end() ? nullptr : *it;
}

CPropertyHolzmacro::SWand CPSKonstruktion::SeiteVon(IKonstruktionsWand* pWand)
{
    if (!pWand)
        return {};
    return {pWand->GetSchwellenMakro(), pWand->GetPfostenTeilung()};
}

// The initializers rely on the declaration order of the members: m_Waende takes over the list
// before Erste searches it, and both sides exist before the page gets their addresses. A side
// without walls is passed as null. With {null, inner A, outer B, inner C} the page shows B and A,
// and StoreWalls later changes all three walls.
CPSKonstruktion::CPSKonstruktion(CWnd* pParent, CGlobalSettings& settings,
                                 std::vector<IKonstruktionsWand*> waende)
    : CPropertySheet(IDS_KONSTRUKTION_TITEL, pParent), m_Waende(std::move(waende)),
      m_Aussen(SeiteVon(Erste(m_Waende, false))), m_Innen(SeiteVon(Erste(m_Waende, true))),
      m_Holzmacro(settings, Erste(m_Waende, false) ? &m_Aussen : nullptr,
                  Erste(m_Waende, true) ? &m_Innen : nullptr)
{
    std::erase(m_Waende, nullptr);
    AddPage(&m_Holzmacro);
}

INT_PTR CPSKonstruktion::DoModal()
{
    const INT_PTR nResult = CPropertySheet::DoModal();
    if (nResult == IDOK)
        StoreWalls();
    return nResult;
}

void CPSKonstruktion::StoreWalls()
{
    for (IKonstruktionsWand* pWand : m_Waende)
    {
        const bool bInnen = pWand->IsInnenWand();
        CPropertySchwellen* pSchwellen =
            bInnen ? m_Holzmacro.FindSchwellenInnen() : m_Holzmacro.FindSchwellenAussen();
        CSchwellenMakro* pMakro = pWand->GetSchwellenMakro();
        // Checked before anything on this wall is changed, and even when the page has no plates
        // for its side.
        if (!pMakro)
            ThrowNullPointer();
        if (pSchwellen)
        {
            pSchwellen->m_bAktivieren = 1;
            pSchwellen->FillSchwellenMakro(*pMakro);
        }
        CPropertyPfosten* pPfosten = bInnen ? m_Holzmacro.FindPfostenInnen() : m_Holzmacro.FindPfostenAussen();
        // A wall without a stud division skips this part but is still constructed.
        if (CPfostenTeilung* pTeilung = pWand->GetPfostenTeilung(); pPfosten && pTeilung)
        {
            pPfosten->m_bAktivieren = 1;
            CPfostenKonstruktion vorgabe;
            pPfosten->FillPfostenKonstruktion(vorgabe);
            pTeilung->UebernehmeKonstruktion(vorgabe);
        }
        // Comes last so that the wall is built from the new plates and studs.
        pWand->Konstruieren();
        pWand->SetGeschossNeuBerechnen();
    }
}

/*
 * Passes each request of the dialogs on to the sheet that is active at that moment. Blatt looks
 * the sheet up anew for each call and nothing is kept in between, so a change of sheet takes
 * effect with the next request. Without a suitable sheet a request does nothing, or answers 0 or
 * false.
 */
#include "sheets/members/BlattHolzInfoUmgebung.h"

#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/members/KollisionsPruefung.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/FrameSheet.h"
#include "sheets/members/BlattKollisionsUmgebung.h"

CArbeitsBlatt* CBlattHolzInfoUmgebung::Blatt()
{
    // Null both when no sheet is active and when the active one is of another kind, so callers
    // must test the result.
    return dynamic_cast<CArbeitsBlatt*>(GetAktivesBlatt());
}

int CBlattHolzInfoUmgebung::ZeigeKollisionen(CHolz& holz)
{
    CArbeitsBlatt* pBlatt = Blatt();
    if (!pBlatt)
        return 0;
    // Declared before the check that uses it, and therefore destroyed after it.
    CBlattKollisionsUmgebung umgebung(*pBlatt);
    const CKollisionsPruefung pruefung(umgebung, &holz);
    // Without an active drawing the check finds nothing to count.
    const CKollisionsArray* pKollisionen = pruefung.GetKollisionen();
    return pKollisionen ? pKollisionen->GetSize() : 0;
}

void CBlattHolzInfoUmgebung::EntferneAuswahl()
{
    if (CArbeitsBlatt* pBlatt = Blatt())
        pBlatt->RemoveSelektion(0);
}

void CBlattHolzInfoUmgebung::AktualisiereBlatt(LPARAM lHinweis)
{
    if (CArbeitsBlatt* pBlatt = Blatt())
        pBlatt->OnUpdate(nullptr, lHinweis, nullptr);
}

bool CBlattHolzInfoUmgebung::Neuzeichnen3D()
{
    CArbeitsBlatt* pBlatt = Blatt();
    const CArbeitsBereich* pBereich = pBlatt ? pBlatt->GetAktiverBereich() : nullptr;
    // False tells the caller that there was no drawing to refresh.
    if (!pBereich || !pBereich->GetZeichnung())
        return false;
    pBlatt->DiscardDisplayList();
    pBlatt->SetFocus();
    return true;
}

bool CBlattHolzInfoUmgebung::IstBearbeitungsZeichnung() const
{
    const CArbeitsBlatt* pBlatt = Blatt();
    const CArbeitsBereich* pBereich = pBlatt ? pBlatt->GetAktiverBereich() : nullptr;
    // An area without a drawing also ends here as false, because the cast of a null pointer is
    // null.
    return pBereich && dynamic_cast<const CZeichnung3DHolzEdit*>(pBereich->GetZeichnung()) != nullptr;
}

void CBlattHolzInfoUmgebung::ZeigeKoerper(CHolzMultiPlane& koerper)
{
    CArbeitsBlatt* pBlatt = Blatt();
    CArbeitsBereich* pBereich = pBlatt ? pBlatt->GetAktiverBereich() : nullptr;
    if (pBereich && pBereich->GetZeichnung())
        pBereich->GetZeichnung()->AddGO(pBereich, &koerper);
}

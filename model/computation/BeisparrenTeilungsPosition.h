// CBeisparrenTeilungsPosition: the place of a shim rafter (CBeisparren) in a rafter division. It is
// one of the division's special positions, kept apart from its regular positions, which leave room
// for it, and it keeps the two edges that bound the shim rafter: element 1 the lower, element 2 the
// upper. A new one is marked new until its dialog is confirmed; a new one whose dialog is
// cancelled, and any whose cross-section is not valid after its dialog, is deleted by the
// roof-timber sheet (the command posted back to it).
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjKante.h"
#include "model/computation/Beisparren.h"
#include "model/computation/TeilungsPosition.h"
#include "values/Int.h"

class CWnd;

class CBeisparrenTeilungsPosition : public CTeilungsPosition
{
    DECLARE_SERIAL(CBeisparrenTeilungsPosition)
public:
    // For reading: no pattern, no edges, not new.
    CBeisparrenTeilungsPosition();
    // At the value of the division, with a new shim rafter of the division pattern's width and
    // thickness that overhangs the lower edge by the larger of the two; new, and among the
    // division's special positions. With the store flag position and pattern enter the store.
    CBeisparrenTeilungsPosition(double dWert, CTeilung* pTeilung, BOOL bSpeichern);

    // The division position's part, then version 1: the new mark, the edge array and the pattern.
    // Other versions are refused (bad schema).
    void Serialize(CArchive& ar) override;
    // Its kind's name and its name for the user are the pattern's: "Rafters", "Shim rafter".
    int GetTyp() const override { return CTeilungsPosition::GetTyp() + 1; }
    BOOL IstSonderPosition1() const override { return TRUE; }

    // The dialog target's value map with the position's place and distances.
    void CreateValueMap() override;
    void RegisterWerte() override {}
    // Any change: this position is computed again and its members shown marked. 1.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK: no longer new; the marks and the sheet's selections go. A shim rafter whose
    // cross-section is not valid is deleted by the sheet. 0.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: a new shim rafter, or one whose cross-section is not valid, is deleted by the sheet;
    // an existing valid one stays as it is. 0.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // The shim rafter's dialog on the sheet, the position rebuilt and marked first: its
    // cross-section, place, width and thickness and its two distances.
    void ZeigeDialog(UINT nCBID, void* uData, CWnd* pParent);

    CBeisparren* GetBeisparren() const { return m_pBeisparren; }
    // The bounding edges; null before the input has given them.
    CRefObjectArray<CObjKante>* GetBegrenzungskanten() const { return m_pBegrenzungskanten; }
    void SetBegrenzungskanten(CRefObjectArray<CObjKante>* pKanten) { m_pBegrenzungskanten = pKanten; }
    BOOL IstNeu() const { return m_IstNeu.m_Value != 0; }

private:
    // Marks off, the sheet's selections dropped; with bLoeschen the sheet is asked to delete the
    // shim rafters whose cross-section is not valid.
    void BeendeDialog(BOOL bLoeschen);

    CRefPointer<CBeisparren> m_pBeisparren;
    CRefPointer<CRefObjectArray<CObjKante>> m_pBegrenzungskanten;
    Int m_IstNeu;
};
DECLARE_RUNTIME_CLASS_OF(CBeisparrenTeilungsPosition)

// CKonstruktionsDachflaechenDialogTyp: the constructed roof-plane definition that a house side of
// the roof-ground storey carries. This is the least that the ground plans and storeys need of it:
// the link number that joins it to a compound of planes (a side number of the storey, 0 for
// none), the plane kind, the changed mark and the dormers on it, which it owns. The roof subsystem
// fills in its values, its input pages and its stored form.
#pragma once

#include "model/openings/Gaupe.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "values/Int.h"

class CKonstruktionsDachflaechenDialogTyp : public CDachflaechenDialogTyp
{
    DECLARE_DYNAMIC(CKonstruktionsDachflaechenDialogTyp)
public:
    // The plane kind of a gable.
    static constexpr int kGiebel = 4;

    CKonstruktionsDachflaechenDialogTyp() = default;
    // A definition copied from another for a ground plan, with the other's plane settings.
    CKonstruktionsDachflaechenDialogTyp(const CKonstruktionsDachflaechenDialogTyp& quelle, CHausGrund* pHausGrund);

    int GetGaupenAnzahl() const { return static_cast<int>(m_Gaupen.GetSize()); }
    // Dormer n from 1; null outside.
    CGaupe* GetGaupe(int n) const { return n >= 1 && n <= GetGaupenAnzahl() ? m_Gaupen.GetAt(n) : nullptr; }
    void AddGaupe(CGaupe* pGaupe) { m_Gaupen.Add(pGaupe); }
    // Deletes every dormer on the plane.
    void LoescheGaupen() { m_Gaupen.RemoveAll(); }

    BOOL IsGeaendert() const { return m_bGeaendert; }
    void SetGeaendert(BOOL bGeaendert) { m_bGeaendert = bGeaendert; }

    // The side number of the storey that the plane is joined to (value 40048); cleared: 0, unset.
    Int m_Verbund;
    // The plane kind (value 40029).
    Int m_Art;
    // 0: the plane refers to its own side.
    int m_nBezugsModus = 0;

private:
    BOOL m_bGeaendert = FALSE;
    CRefObjectArray<CGaupe> m_Gaupen;
};
DECLARE_RUNTIME_CLASS_OF(CKonstruktionsDachflaechenDialogTyp)

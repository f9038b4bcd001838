// CKonstruktionsDachflaechenDialogTyp: the constructed roof-plane definition that a house side of
// the roof-ground storey carries. This is the least that the ground plans, storeys and the roof
// computation need of it: the link number that joins it to a compound of planes (a side number of
// the storey, 0 for none), the plane kind, the values that fix a plane of one slope (eaves height,
// overhang, pitch and the linked member pattern's reference line), the changed mark and the
// dormers on it, which it owns. The roof subsystem fills in its further values, its input pages
// and its stored form.
#pragma once

#include "model/openings/Gaupe.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

class C3DProfil;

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

    // 0 while the plane is not defined: no pitch and no link.
    int IsDefiniert() const;
    // Unless the eaves height was entered, it is derived afresh from the pitch, the overhang and
    // the member pattern's reference line.
    void PasseHUEAn();
    // The eaves point of the side: corner C moved out by the overhang, at the eaves height.
    CPunkt GetTraufpunkt();
    // The plane's section placed at its eaves point along its side: one slope at the pitch, made
    // from this plane.
    void Get3DProfil(C3DProfil& profil);

    BOOL IsGeaendert() const { return m_bGeaendert; }
    void SetGeaendert(BOOL bGeaendert) { m_bGeaendert = bGeaendert; }

    // The side number of the storey that the plane is joined to (value 40048); cleared: 0, unset.
    Int m_Verbund;
    // The plane kind (value 40029).
    Int m_Art;
    // Eaves height "HUE" (value 40004), overhang (value 40006) and pitch (value 40030).
    Double m_Traufhoehe;
    Double m_Ueberstand;
    Winkel m_Neigung;
    // The member pattern's reference line: its height (value 40032) and run from the side (value
    // 40031); the build-up depth (value 40035) and the pattern's thickness (value 40034).
    Double m_Bezugshoehe;
    Double m_Bezugslage;
    Double m_Tiefe;
    Double m_Dicke;
    // 0: the plane refers to its own side.
    int m_nBezugsModus = 0;

private:
    BOOL m_bGeaendert = FALSE;
    CRefObjectArray<CGaupe> m_Gaupen;
};
DECLARE_RUNTIME_CLASS_OF(CKonstruktionsDachflaechenDialogTyp)

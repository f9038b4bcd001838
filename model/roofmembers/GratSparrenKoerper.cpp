// The hip rafter's share of its member's body: the width split between the two roof sides and the
// section made deeper before the member core's cut when the body is cut back to its height after.
#include "model/roofmembers/GratSparren.h"

#include "geometry/HuellQuader.h"
#include "geometry/Matrix.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/Gratverschiebung.h"

BOOL CGratSparren::GetHalbeBreiten(double& dBreiteA, double& dBreiteB, CTraegerKante* pKante)
{
    return BerechneHalbeBreiten(dBreiteA, dBreiteB, GetBreiteMass(), m_Gratverschiebung, pKante);
}

void CGratSparren::ErhoeheQuerschnitt(CTraegerArray& traeger, const CKantenPosition& position)
{
    m_GespeicherteHoehe = GetStaerkeMass();
    if (m_QuerschnittBeibehalten.m_Value != 0 || traeger.GetSize() < 2)
        return;
    const CTraegerKante* pKante = position.GetTraegerKante();
    CTraegerArray paar;
    CBasePosition::SammleFlaechenGruppe(paar, traeger, 1);
    if (!pKante || paar.GetSize() != 2)
        return;
    // In the edge's frame the third axis stands square to the hip line in its vertical plane: the
    // box's height there is how far the two planes drop away from the line across the width.
    const CMatrix rahmen(pKante->GetWinkelXY(), pKante->GetNeigungswinkel(), 0.0, TRUE);
    CHuellQuader box(*traeger.GetAt(1), rahmen);
    const CHuellQuader zweite(*traeger.GetAt(2), rahmen);
    box.Erweitere(zweite.Minimum);
    box.Erweitere(zweite.Maximum);
    SetStaerke(box.Maximum.z - box.Minimum.z + m_GespeicherteHoehe);
}

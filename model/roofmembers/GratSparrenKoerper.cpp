// The hip rafter's share of its member's body: the width split between the two roof sides and the
// section made deeper before the member core's cut when the body is cut back to its height after.
#include "model/roofmembers/GratSparren.h"

#include "geometry/HuellQuader.h"
#include "geometry/Matrix.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/Gratverschiebung.h"

namespace
{
// Whether the first plane has a partner: a later plane of the same number, which is not 0.
bool HatFlaechenPaar(const CTraegerArray& traeger)
{
    const int nNummer = traeger.GetAt(1)->GetNummer();
    if (nNummer == 0)
        return false;
    for (int i = 2; i <= traeger.GetUpperBound(); ++i)
        if (traeger.GetAt(i)->GetNummer() == nNummer)
            return true;
    return false;
}

// The corners of the first two planes, owned until it goes.
struct SEckenDerErstenBeiden
{
    explicit SEckenDerErstenBeiden(const CTraegerArray& traeger)
    {
        traeger.GetAt(1)->GetPunkte(punkte);
        traeger.GetAt(2)->GetPunkte(punkte);
    }
    ~SEckenDerErstenBeiden() { LoeschePunktZeiger(punkte); }
    SEckenDerErstenBeiden(const SEckenDerErstenBeiden&) = delete;
    SEckenDerErstenBeiden& operator=(const SEckenDerErstenBeiden&) = delete;
    CArray<CPunkt*> punkte;
};
} // namespace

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
    if (!pKante || !HatFlaechenPaar(traeger))
        return;
    // In the edge's frame the third axis stands square to the hip line in its vertical plane: the
    // box's height there is how far the two planes drop away from the line across the width.
    const CMatrix rahmen(pKante->GetWinkelXY(), pKante->GetNeigungswinkel(), 0.0, TRUE);
    const SEckenDerErstenBeiden ecken(traeger);
    const CHuellQuader box(ecken.punkte, rahmen);
    SetStaerke(box.Maximum.z - box.Minimum.z + m_GespeicherteHoehe);
}

// The hip rafter's share of its member's body: the width split between the two roof sides and the
// section kept around the member core's cut.
#include "model/roofmembers/GratSparren.h"

#include "model/carriers/TraegerKante.h"
#include "model/roofmembers/Gratverschiebung.h"

BOOL CGratSparren::GetHalbeBreiten(double& dBreiteA, double& dBreiteB, CTraegerKante* pKante)
{
    return BerechneHalbeBreiten(dBreiteA, dBreiteB, GetBreiteMass(), m_Gratverschiebung, pKante);
}

void CGratSparren::ErhoeheQuerschnitt(CTraegerArray& traeger, const CKantenPosition& position)
{
    (void)traeger, (void)position;
    m_GespeicherteHoehe = GetStaerkeMass();
}

void CGratSparren::KoerperNachbearbeiten(CBasePosition& position, CHolz& holz)
{
    (void)position, (void)holz;
    // Only a height kept before this body's cut comes back.
    if (m_GespeicherteHoehe > 0.0)
        SetStaerke(m_GespeicherteHoehe);
}

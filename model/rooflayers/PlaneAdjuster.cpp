#include "model/rooflayers/PlaneAdjuster.h"

BOOL CPlaneAdjuster::Anwenden(CPfannenLage* /*pLage*/, BOOL /*bFinal*/)
{
    m_nVerschiebungen = 0;
    return FALSE;
}

void CPlaneAdjuster::MerkeVerschiebung(CTraegerKante* pKante, const double& /*dGrund*/,
                                       const double& /*dSchraeg*/, CPfannenLage* pLage)
{
    if (pKante && pLage)
        ++m_nVerschiebungen;
}

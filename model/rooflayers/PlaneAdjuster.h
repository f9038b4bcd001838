// CPlaneAdjuster: what carries the edge moves of a tile course over to the roof's carrier planes
// when the course is left. This form keeps count of the moves it was told and drops them: the
// carrier planes stay as they are until the adjustment of the planes is built.
#pragma once

#include "platform/base/Types.h"

class CPfannenLage;
class CTraegerKante;

class CPlaneAdjuster
{
public:
    // With a course and recorded moves they would be applied to its carrier planes; with null they
    // are dropped unapplied; bFinal ends the adjuster's work. The records go in every case. Whether
    // anything moved: never, in this form.
    BOOL Anwenden(CPfannenLage* pLage, BOOL bFinal);
    // The move of the carrier edge by the plan and the slope distance within the course.
    void MerkeVerschiebung(CTraegerKante* pKante, const double& dGrund, const double& dSchraeg,
                           CPfannenLage* pLage);
    // The moves recorded since the last Anwenden.
    int GetAnzahl() const { return m_nVerschiebungen; }

private:
    int m_nVerschiebungen = 0;
};

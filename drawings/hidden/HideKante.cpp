/*
 * Fixes at construction whether the edge is solid and which root it belongs to; without an object
 * the root is null.
 */
#include "drawings/hidden/HideKante.h"

CHideIntervallKante::CHideIntervallKante(const CPunkt& a, const CPunkt& b, int nArt,
                                         const CPunkt& normaleKreuzRichtung, CGraphObj* pObjekt)
    : CIntervallKante(a, b), m_normaleKreuzRichtung(normaleKreuzRichtung),
      m_bDurchgezogen(nArt == kDurchgezogen), m_pObjekt(pObjekt),
      m_pWurzel(pObjekt ? pObjekt->GetRootObjekt() : nullptr)
{
}

/*
 * Copies a picked point into the three insertion coordinates and marks each as set.
 */
#include "app/document/OpenIn.h"

#include "geometry/ObjPunkt.h"

#include <utility>

void OpenIn::SetEinfuegePunkt(const CObjPunkt* pPunkt)
{
    if (pPunkt == nullptr)
        return;
    // Pairs each member with its coordinate, so that value and status are written together.
    for (const auto& [pWert, dKoordinate] :
         {std::pair{&m_EinfuegeX, pPunkt->x}, std::pair{&m_EinfuegeY, pPunkt->y},
          std::pair{&m_EinfuegeZ, pPunkt->z}})
    {
        pWert->m_Value = dKoordinate;
        pWert->m_Status = CBasisWert::kSet;
    }
}

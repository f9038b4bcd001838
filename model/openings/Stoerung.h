// CStoerung: an obstruction (an opening of a dormer, chimney, window or door) as far as the overlap
// tests of members use it: the points of its hole contour. The openings subsystem fills the class in.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"

class CStoerung : public CRefObject
{
public:
    // Appends the hole contour's points, built without a carrier plane, as new shared points.
    void GetKonturPunkte(CRefObjectArray<CObjPunkt>& punkte, const CRefObject* pTraeger) const;
    void SetKontur(const CRefObjectArray<CObjPunkt>& kontur);

private:
    CRefObjectArray<CObjPunkt> m_kontur;
};
DECLARE_RUNTIME_CLASS_OF_AS(CStoerung, RUNTIME_CLASS(CRefObject))

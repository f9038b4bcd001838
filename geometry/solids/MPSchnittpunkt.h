// CMPSchnittpunkt: one cut point of a straight line with a face of a body, a node of the list that
// keeps a line's cut points in ascending distance from the line's start.
#pragma once

#include "core/RefPointer.h"
#include "core/SortedList.h"
#include "geometry/Punkt.h"

class CFlaeche;

class CMPSchnittpunkt : public CSLSortedListNode
{
public:
    bool IsLess(const CSLSortedListNode* pOther) const override
    {
        return m_dAbstand < static_cast<const CMPSchnittpunkt*>(pOther)->m_dAbstand;
    }

    // Distance from the line's start, never negative.
    double m_dAbstand = 0.0;
    CPunkt m_punkt;
    CRefPointer<CFlaeche> m_pFlaeche;
    // On the face's boundary rather than inside it.
    BOOL m_bAufRand = FALSE;
};

using CMPSchnittList = CTSLSortedList<CMPSchnittpunkt>;

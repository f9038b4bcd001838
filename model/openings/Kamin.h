// CKamin: a chimney, as far as an import hands it to the building computation: its position, its
// two dimensions, its angle and its text. The chimney subsystem fills it in.
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/String.h"
#include "values/Double.h"
#include "values/Winkel.h"

class CKamin
{
public:
    CKamin(const CPunkt& lage, const Double& breite, const Double& hoehe)
        : m_Lage(lage), m_Breite(breite), m_Hoehe(hoehe)
    {
    }

    CPunkt m_Lage;
    Double m_Breite;
    Double m_Hoehe;
    Winkel m_Winkel;
    CString m_Text;
};

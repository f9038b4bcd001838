// CWandVersaetze: the two offsets a sill pattern measures along its wall from the wall's reference
// plane, each with its switch. This is the least that the load-time conversion of old projects
// moves; the timber-frame subsystem gives them their dialog and stored form.
#pragma once

#include "values/Double.h"
#include "values/Int.h"

struct CWandVersaetze
{
    BOOL IsGenutzt() const { return m_Nutzen[0].m_Value != 0 || m_Nutzen[1].m_Value != 0; }
    // Every used offset moved by d, set by the program.
    void Verschiebe(double d)
    {
        for (int i = 0; i < 2; ++i)
            if (m_Nutzen[i].m_Value != 0)
                SetzeGesetzt(m_Versatz[i], m_Versatz[i].m_Value + d);
    }

    Int m_Nutzen[2];
    Double m_Versatz[2];
};

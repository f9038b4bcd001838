// The dormers on a roof plane: their typed array lives here, where the dormer is complete, so that
// a stored entry is read as a dormer and the roof's headers need not include it.
#include "model/roof/GaupenFeld.h"

#include "model/openings/Gaupe.h"

CGaupenFeld::CGaupenFeld() = default;
CGaupenFeld::~CGaupenFeld() = default;

int CGaupenFeld::GetAnzahl() const
{
    return static_cast<int>(m_Gaupen.GetSize());
}

CGaupe* CGaupenFeld::GetAt(int n) const
{
    return n >= 1 && n <= GetAnzahl() ? m_Gaupen.GetAt(n) : nullptr;
}

CHausGrund* CGaupenFeld::GetGrundriss(int n) const
{
    return GetAt(n);
}

void CGaupenFeld::Add(CGaupe* pGaupe)
{
    m_Gaupen.Add(pGaupe);
}

void CGaupenFeld::RemoveAll()
{
    m_Gaupen.RemoveAll();
}

void CGaupenFeld::UebernimmGeaendert(BOOL bGeaendert) const
{
    // A damaged file may leave an entry empty.
    for (int n = 1; n <= GetAnzahl(); ++n)
        if (CGaupe* pGaupe = m_Gaupen.GetAt(n))
            pGaupe->UebernimmGeaendert(bGeaendert);
}

void CGaupenFeld::Serialize(CArchive& ar)
{
    m_Gaupen.Serialize(ar);
}

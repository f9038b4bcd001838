/*
 * Looks up a kind's pattern by reference, a static empty one serving an empty table.
 */
#include "graphics/hatch/SchraffurTabelle.h"

const CHatch& CSchraffurTabelle::GetSchraffur(int nArt) const
{
    static const CHatch s_leer;
    if (m_Muster.empty())
        return s_leer;
    return (nArt >= 0 && nArt < GetAnzahl()) ? m_Muster[static_cast<std::size_t>(nArt)] : m_Muster.front();
}

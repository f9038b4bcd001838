// The wall corner of a member position, found among the corners of the project store.
#include "model/positions/PositionsEcke.h"

#include "model/corners/EckeWandWand.h"

CEckeWandWand* CPositionsEcke::Get(const CBasePosition& position)
{
    if (!m_pEcke)
        m_pEcke = FindeEckeZuPosition(position);
    return m_pEcke;
}

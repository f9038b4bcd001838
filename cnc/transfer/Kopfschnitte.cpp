// The head cuts of a member piece: its plane end faces as cut records at the ends no joint
// occupies.
#include "cnc/transfer/MaschinenUebergabe.h"

void CMaschinenUebergabe::ErzeugeKopfschnitte()
{
    m_bAnfangUmgewandelt = 0;
    m_bEndeUmgewandelt = 0;
}

#include "cnc/records/MaschinenZapfen.h"

#include "cnc/transfer/MaschinenUebergabe.h"

namespace
{
// The five-axis joints: the second position and the face side turn with the member; an end flip
// negates the first angle and measures from the other end.
BOOL WendeFuenfAchsig(CMaschinenBearbeitung& satz, int& nFlaechenSeite, CMaschinenUebergabe& uebergabe, int k,
                      BOOL bUmkehren)
{
    satz.m_Position2 = uebergabe.WendePosition(satz.m_Position2, k, bUmkehren);
    uebergabe.WendeSeite(satz, nFlaechenSeite, k, bUmkehren);
    if (bUmkehren)
    {
        satz.m_dWinkel1 = -satz.m_dWinkel1;
        CMaschinenUebergabe::WendeEnde(satz, bUmkehren);
    }
    return TRUE;
}
} // namespace

BOOL CMaschinenSchwalbe_5Achser::Wenden(CMaschinenUebergabe& uebergabe, int k, BOOL bUmkehren)
{
    return WendeFuenfAchsig(*this, m_nSchwalbenSeite, uebergabe, k, bUmkehren);
}

BOOL CMaschinenZapfen_5Achser::Wenden(CMaschinenUebergabe& uebergabe, int k, BOOL bUmkehren)
{
    return WendeFuenfAchsig(*this, m_nZapfenSeite, uebergabe, k, bUmkehren);
}

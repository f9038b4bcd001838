/*
 * Turns records along the member when the member itself is turned by k steps or flipped end for
 * end. The groove and the log-wall connection use the shared turning rules of CMaschinenUebergabe,
 * while the end rebate recodes its side itself.
 */
#include "cnc/records/MaschinenLaengs.h"

#include "cnc/transfer/MaschinenUebergabe.h"

BOOL CMaschinenLaengsNut::Wenden(CMaschinenUebergabe& uebergabe, int k, BOOL bUmkehren)
{
    uebergabe.WendeSeite(*this, m_nSeite, k, bUmkehren);
    CMaschinenUebergabe::WendeWinkel(*this, k, bUmkehren);
    m_nSeite = CMaschinenUebergabe::NaechsteSeite(m_nSeite, k);
    // The flip changes the reference end and the distance together. On a length of 5, a distance
    // of 1.2 becomes 3.8 from the other end, and a second flip restores both.
    if (bUmkehren)
    {
        m_nBezugsEnde = m_nBezugsEnde == kAnfang ? kEnde : kAnfang;
        SetzeGesetzt(m_Abstand, uebergabe.GetLaenge() - m_Abstand);
    }
    return TRUE;
}

BOOL CMaschinenUmfaelzung::Wenden(CMaschinenUebergabe&, int k, BOOL)
{
    if (m_nSeite == kAnfang)
        m_nSeite = kAnfang - k;
    else if (m_nSeite == kEnde)
        m_nSeite = kEnde + k;
    return TRUE;
}

BOOL CMaschinenBlockbohlenverbindung::Wenden(CMaschinenUebergabe& uebergabe, int k, BOOL bUmkehren)
{
    m_Position = uebergabe.WendePosition(m_Position, k, bUmkehren);
    m_nSeite = CMaschinenUebergabe::NaechsteSeite(m_nSeite, k);
    return TRUE;
}

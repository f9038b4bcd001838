// CHolzDarstellung: what a member's graphics and labels read of the application's settings: the
// two label sets, the decimals of lengths, whether lengths are hidden, and the displays of head
// directions, member axes and reference points that help to check a model. Without an installed
// one the label sets come from the settings record in force and the displays stay off.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

// One label set: the components a member's label shows and where it stands.
struct SHolzBeschriftung
{
    // Where the label stands: beside the start or the middle of a part, or on it.
    enum Position : int
    {
        kNebenAnfang = 0,
        kNebenMitte = 1,
        kAufAnfang = 2,
        kAufMitte = 3,
    };

    BOOL bKennung = TRUE;
    BOOL bBreite = FALSE;
    BOOL bHoehe = FALSE;
    BOOL bOberseite = FALSE;
    BOOL bTeilLaenge = FALSE;
    BOOL bKopfAnfang = FALSE;
    BOOL bKopfEnde = FALSE;
    int nPosition = kNebenAnfang;
};

class CHolzDarstellung : public CInstallierbar<CHolzDarstellung>
{
public:
    virtual ~CHolzDarstellung() = default;

    // The set of number labels ("Maschinenbeschriftung") or of name labels ("Sparrenbeschriftung").
    virtual SHolzBeschriftung GetBeschriftung(BOOL bNummern) const;
    virtual int GetLaengenNachkomma() const;
    virtual BOOL IstLaengeVerborgen() const { return FALSE; }
    virtual BOOL ZeigeKopfPfeile() const { return FALSE; }
    virtual BOOL ZeigeAchsen() const { return FALSE; }
    virtual BOOL ZeigeBezugspunkt() const { return FALSE; }
};

// CAnschlussKamm: the connection cog that a member's head connections place at a member that ends
// against others, and its kinds the upright-board groove CStellbrettnut and the connection milling
// CAnschlussFraesung of posts. Of them this is what the head connections make and ask: the joint
// code, that they sit at the member's start, and that they are all removed before the head
// connections are renewed. Finding the partners and cutting the pockets is the machining
// subsystem's; until it fills them in, applying one leaves the bodies as they are.
#pragma once

#include "model/machining/Kamm.h"

class CBearbeitetesHolz;

class CAnschlussKamm : public CKamm
{
    DECLARE_SERIAL(CAnschlussKamm)
public:
    CAnschlussKamm() = default;
    // The connection cog of the member (its first member) with the user flag; it enters the project
    // store and attaches itself.
    CAnschlussKamm(CBearbeitetesHolz& holz, int nUser);

    int GetKopfAnschlussArt() const override { return 4; }
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The machining base and a version word (1).
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CAnschlussKamm)

// The groove of an upright board (joint code 6).
class CStellbrettnut : public CAnschlussKamm
{
    DECLARE_SERIAL(CStellbrettnut)
public:
    CStellbrettnut() = default;
    CStellbrettnut(CBearbeitetesHolz& holz, int nUser) : CAnschlussKamm(holz, nUser) {}

    int GetKopfAnschlussArt() const override { return 6; }
};
DECLARE_RUNTIME_CLASS_OF(CStellbrettnut)

// The milling that connects a post to its wall's sill; it cuts, but is no cog.
class CAnschlussFraesung : public CAnschlussKamm
{
    DECLARE_SERIAL(CAnschlussFraesung)
public:
    CAnschlussFraesung() = default;
    CAnschlussFraesung(CBearbeitetesHolz& holz, int nUser) : CAnschlussKamm(holz, nUser) {}

    BOOL IstKammArt() const override { return FALSE; }
};
DECLARE_RUNTIME_CLASS_OF(CAnschlussFraesung)

// Deletes the connection cogs (and their kinds) whose first member is the member, the last made
// first; one that cannot be deleted does not stop the others.
void KammKopfEntFernen(CBearbeitetesHolz& holz);

// CAnschlussFraesung: the mortising that joins a post of a timber-frame wall (its first member) to
// the inclined members running across its end in the wall's plane. It is no cogging kind. Of it this
// is what the head connections make and ask: that it attaches itself to the post, is stored, and goes
// with the post's other connection coggings before the head connections are renewed. Finding the
// partners and cutting the seats waits for the mortiser settings of the timber-frame walls; until
// then applying one leaves the bodies as they are.
#pragma once

#include "model/machining/AnschlussKamm.h"

class CAnschlussFraesung : public CAnschlussKamm
{
    DECLARE_SERIAL(CAnschlussFraesung)
public:
    CAnschlussFraesung() = default;
    // The mortising of the post with the user flag; it enters the project store and attaches itself.
    CAnschlussFraesung(CBearbeitetesHolz& pfosten, int nUser);

    BOOL IstKammArt() const override { return FALSE; }
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The connection cogging's part, then version 1 and nothing; only version 1 is read.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CAnschlussFraesung)

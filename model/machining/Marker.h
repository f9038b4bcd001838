// CMarker: the marking lines drawn on a member where another member rests on it. The member's head
// connections of kind 1 make one for each head that sits on a member. Of it this is what they make
// and ask: its two members and its joint code. Drawing the lines is the machining subsystem's; until
// it fills it in, applying one draws nothing.
#pragma once

#include "model/machining/BaseBearbeitung.h"

class CBearbeitetesHolz;

class CMarker : public CBaseBearbeitung
{
    DECLARE_SERIAL(CMarker)
public:
    CMarker() = default;
    // The marking of the member that rests (first member) on the marked one (second), with the user
    // flag; it enters the project store, attaches itself to both and replaces their older marking.
    CMarker(CBearbeitetesHolz& hartHolz, CBearbeitetesHolz& weichHolz, int nUser);

    int GetKopfAnschlussArt() const override { return 1; }
    BOOL IstHolzHolz() const override { return TRUE; }
    // An older marking between the same two members.
    BOOL Ersetzt(const CBaseBearbeitung* pAndere) const override;
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The machining base and a version word (1).
    void Serialize(CArchive& ar) override;

private:
    // The marked member, known before it is attached.
    CPtr<CBearbeitetesHolz> m_pWeichHolz;
};
DECLARE_RUNTIME_CLASS_OF(CMarker)

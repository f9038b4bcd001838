// CTrennen_Stoss: the separating butt joint, a blunt joint (kind 5) that divides one member into
// members of their own: the first part stays the member's body, every further part becomes a split
// piece of the member, so that lists and the machine transfer see separate members. A gap moves both
// new end faces back by half its width; they become the pieces' end (6) and start (5) faces. Being a
// split, it is applied alone, and the pieces it made carry it again at every recomputation.
#pragma once

#include "model/machining/StossBearbeitung.h"

class CTrennen_Stoss : public CStossBearbeitung
{
    DECLARE_SERIAL(CTrennen_Stoss)
public:
    // For reading: the butt joint's defaults.
    CTrennen_Stoss() = default;
    // The joint of the kind on the member at position 0, of gap 0.5; the first lap at position 1 (2
    // in a wall). It enters the project store.
    CTrennen_Stoss(CBearbeitetesHolz& holz, int nArt);

    // The butt joint's part, then version 1 (2 read) and nothing.
    void Serialize(CArchive& ar) override;

    void CreateValueMap() override;
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    BOOL IstTrennend() const override { return TRUE; }
    // Divides the joint's first member into the member and its pieces; any other member is left as
    // it is.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    // The gap opened, the pieces ordered along the member and handed to it and its split pieces.
    void TransferKoerper(CBearbeitetesHolz& holz, CRefObjectArray<CHolzMultiPlane>& stuecke) override;
};
DECLARE_RUNTIME_CLASS_OF(CTrennen_Stoss)

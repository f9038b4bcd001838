// CKnaggenBohrung: the bolt hole through a cleat and the rafter it sits on, one drilling on each.
// It is measured on the cleat's body: from the cleat's lowest point along its length by the
// pattern's drill position, across it at half the cleat's width, as deep as the cleat's height less
// the drill allowance.
#pragma once

#include "model/machining/Bohrung.h"

class CKnaggenBohrung : public CBohrung
{
    DECLARE_SERIAL(CKnaggenBohrung)
public:
    // The archive's constructor.
    CKnaggenBohrung() = default;
    // The drilling of the cleat's bolt hole for the target member (the rafter or the cleat itself),
    // attached to the target and entered into the store. Without a cleat pattern or cleat body it
    // keeps its defaults and is neither attached nor stored.
    CKnaggenBohrung(CBearbeitetesHolz& ziel, const CBearbeitetesHolz& knagge);

    // The rafter pattern's step for one cleat on the rafter: when the cleat's pattern asks for a
    // drilling (diameter above 0.0001), one drilling on the rafter and one on the cleat. Answers how
    // many were made and attached.
    static int BohreKnagge(CBearbeitetesHolz& sparren, CBearbeitetesHolz& knagge);

    // The drilling's record, then version 1; another version read is refused.
    void Serialize(CArchive& ar) override;
    // Its values come from the cleat's pattern: the user edits none.
    void RegisterWerte() override {}
    BOOL IstKnaggenBohrung() const override { return TRUE; }
};
DECLARE_RUNTIME_CLASS_OF(CKnaggenBohrung)

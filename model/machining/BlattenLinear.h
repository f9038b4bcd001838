// CBlatten_Linear: the lengthwise lap of two members that lie in line. Its joint geometry belongs to
// the joints; until they make it, the lap only joins its two members: it enters the project store,
// is attached to both and has both computed anew, so that the pick tool's parallel case ends in a
// machining the member lists show.
#pragma once

#include "model/machining/BaseBearbeitung.h"

class CBlatten_Linear : public CBaseBearbeitung
{
    DECLARE_SERIAL(CBlatten_Linear)
public:
    CBlatten_Linear() = default;
    CBlatten_Linear(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2);

    BOOL IstHolzHolz() const override { return TRUE; }
    // The machining's part, then version 1 and nothing.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CBlatten_Linear)

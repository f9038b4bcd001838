// CBalken: the member pattern of ceiling joists, "Joist". It adds no values to the pattern base;
// the joist division hands it, or copies of it, to its positions.
#pragma once

#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/MemberKindIds.h"

class CBalken : public CHolzMuster
{
    DECLARE_SERIAL(CBalken)
public:
    // With bSpeichern the pattern enters the project store.
    explicit CBalken(BOOL bSpeichern = FALSE);
    // A copy of the pattern's values; with bSpeichern in the store.
    CBalken(const CHolzMuster& andere, BOOL bSpeichern);

    UINT GetNameID() const override { return IDS_KIND_JOIST; }
    // The pattern base, then version 3 with nothing after it; versions 1 and 2 held the additional
    // type, which version 1 counted from 0.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CBalken)

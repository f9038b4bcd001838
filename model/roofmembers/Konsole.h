// CKonsole and CPositionKonsole: the purlin bracket's pattern and its position, which hangs under
// one purlin member. This is the least that the purlin numbering reads of them: the bracket's kind
// code and the purlin it holds; the roof members' brackets fill them in with their values, members
// and stored forms.
#pragma once

#include "model/positions/BasePosition.h"
#include "model/positions/PositionsHolz.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Int.h"

class CKonsole : public CHolzMuster
{
    DECLARE_DYNAMIC(CKonsole)
public:
    UINT GetNameID() const override { return IDS_KIND_BRACKET; }

    // The bracket's kind code.
    Int m_KonsolenArt;
};
DECLARE_RUNTIME_CLASS_OF(CKonsole)

class CPositionKonsole : public CBasePosition
{
    DECLARE_DYNAMIC(CPositionKonsole)
public:
    // A bracket of the pattern under the purlin member; not in the project store.
    CPositionKonsole(CPositionsHolz* pPfette, CKonsole* pMuster)
        : CBasePosition(pMuster, FALSE), m_pPfette(pPfette)
    {
    }

    // The purlin member the bracket holds, or null.
    CPositionsHolz* GetPfette() const { return m_pPfette; }

private:
    CPtr<CPositionsHolz> m_pPfette;
};
DECLARE_RUNTIME_CLASS_OF(CPositionKonsole)

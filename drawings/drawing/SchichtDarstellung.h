// CSchichtDarstellung: the hatch and pen of a layer in the drawings, which the layers' build-ups
// give; without them no hatch, in pen 17.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CSchicht;

class CSchichtDarstellung : public CInstallierbar<CSchichtDarstellung>
{
public:
    static constexpr WORD kStandardStift = 17;

    virtual ~CSchichtDarstellung() = default;
    virtual int GetSchraffur(const CSchicht& schicht) const;
    virtual WORD GetStift(const CSchicht& schicht) const;
};

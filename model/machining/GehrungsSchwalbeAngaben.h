// CGehrungsSchwalbeAngaben: what the machine transfer reads of a mitre corner joint between two
// members: its joint kind, the member end it occupies and, for each member, where its dovetail sits.
// The mitre corner joints answer it.
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Types.h"

class CBearbeitetesHolz;

class CGehrungsSchwalbeAngaben
{
public:
    // The joint kind of a dovetailed mitre.
    static constexpr int kSchwalbe = 3;

    virtual ~CGehrungsSchwalbeAngaben() = default;
    virtual int GetVerbindungsArt() const = 0;
    // The member end the joint occupies: 5 the start, 6 the end.
    virtual int GetHolzEnde(const CBearbeitetesHolz& holz) const = 0;
    // The member's dovetail: its position and the direction reference (model coordinates) and its
    // four values; FALSE when the joint gives none for the member.
    virtual BOOL GetSchwalbe(const CBearbeitetesHolz& holz, CPunkt& position, CPunkt& bezug,
                             double (&werte)[4]) const = 0;
};

// CGleichteilAnalyse: which members of one group a joinery machine makes as identical parts, for
// the timber-frame numbering. The analysis runs in memory and writes no file. The machine
// transfer's silent hand-off installs its own analysis (CGleichteilDienste); until then the plain
// one takes members equal in kind, cross-section and body as identical.
#pragma once

#include "core/ScopedInstall.h"

#include <memory>
#include <vector>

class CHolz;

class CGleichteilAnalyse
{
public:
    virtual ~CGleichteilAnalyse() = default;
    // The group number of each member, in the order given: the first member not yet grouped opens
    // the next group (from 1), every later identical member joins it; 0 for a member the analysis
    // leaves without group.
    virtual std::vector<int> Gruppiere(const std::vector<CHolz*>& hoelzer);
};

class CGleichteilDienste : public CInstallierbar<CGleichteilDienste>
{
public:
    virtual ~CGleichteilDienste() = default;
    // A new analysis for one numbering.
    virtual std::unique_ptr<CGleichteilAnalyse> ErzeugeAnalyse() const;
};

// CMaschinenGleichteilDienste: the identical-part analysis of the timber-frame numbering through
// the machine data. The members of a group pass the K2 5-axis writer in a numbering run, which
// keeps no file and asks nothing; its merge gives pieces with equal machine lines equal check
// numbers, and members whose first pieces share a check number form one group. The running program
// installs it for its life.
#pragma once

#include "core/ScopedInstall.h"
#include "model/numbering/GleichteilAnalyse.h"

class CMaschinenGleichteilDienste : public CGleichteilDienste
{
public:
    std::unique_ptr<CGleichteilAnalyse> ErzeugeAnalyse() const override;

private:
    CScopedInstall<CGleichteilDienste> m_Install{this};
};

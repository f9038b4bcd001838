// CHRBNummerierung: the timber-frame numbering by identical parts. In a timber-frame project
// (kind 2) whose material lists are collected ("By wall", "By floor", "By project"), the wall and
// floor members are not numbered one by one: within each group of the collect mode and member
// kind, members the identical-part analysis (GleichteilAnalyse.h) finds identical share one number,
// the kind's base plus the number of their group ("ABCD/05/PF3002"). The numbering runs only while
// the computation's flag says members or the collect mode changed since it last ran, and clears it.
#pragma once

#include "core/RefObjectArray.h"
#include "platform/base/String.h"

#include <memory>

class CGeschoss;
class CGleichteilAnalyse;
class CKennungsObject;

// Whether the project is of kind 2 and its collect mode is not 0 ("Don't").
BOOL IstHRBNummerierungAktiv();

class CHRBNummerierung
{
public:
    // The collect modes.
    static constexpr int kNichtSammeln = 0;
    static constexpr int kProWand = 1;
    static constexpr int kProGeschoss = 2;
    static constexpr int kProProjekt = 4;

    // Numbers the project when its flag is set, else does nothing.
    CHRBNummerierung();
    virtual ~CHRBNummerierung();
    CHRBNummerierung(const CHRBNummerierung&) = delete;
    CHRBNummerierung& operator=(const CHRBNummerierung&) = delete;

    // The wall kinds per group: mode 1 every wall of every storey but the active one, mode 2 each
    // storey, mode 4 the project; no group in any other mode.
    void NummeriereWandHoelzer(int nModus, const CRefObjectArray<CGeschoss>& geschosse);
    // The floor kinds per group: mode 1 every floor of both storey lists with its storey, modes 2
    // and 4 as for the walls.
    void NummeriereDeckenHoelzer(int nModus, const CRefObjectArray<CGeschoss>& geschosse);
    // The members of one kind in the group, base + group number, named plane label + prefix +
    // number.
    void NummeriereArt(UINT nArt, const CString& strPraefix, int nBasis, const CKennungsObject* pElement,
                       const CGeschoss* pGeschoss);

private:
    std::unique_ptr<CGleichteilAnalyse> m_pAnalyse;
};

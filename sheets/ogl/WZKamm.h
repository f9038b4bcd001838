// CWZKammHolzWahl: the cogging pick of the member-editing sheet, "Comb" (33665), in two steps whose
// tool ids are also their prompts. 34036 picks any number of soft members, which get the pockets;
// the user ends the step. 34041 picks one hard member, which makes the cogs, among the members that
// can cog into the first soft member (IstKammPartner). One cogging joint is made for every soft
// member, the soft members are computed anew and the command starts again.
#pragma once

#include "core/RefPointer.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

#include <vector>

class CGraphObjArray;
class CHolz;
class CPunkt;

class CWZKammHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    // The step of the tool id; vorige holds the soft members picked in the first step.
    CWZKammHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                    std::vector<CRefPointer<CHolz>> vorige);
    // The step of the tool id, started with its prompt; null when it did not start.
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    // Every member the area shows; in the second step only the partners of the first soft member.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    std::vector<CRefPointer<CHolz>> m_vorige;
};

// The member's outermost corner in its cross-section along V, then U (two of its cross axes), as a
// point whose part along the member's axis is zero; the origin without a body.
CPunkt KammBezugspunkt(const CHolz& holz, const CPunkt& u, const CPunkt& v);
// Whether the candidate C can cog into the soft member R: the two cross, share one cross direction
// and overlap along it by more than the tolerance.
bool IstKammPartner(const CHolz& c, const CHolz& r);

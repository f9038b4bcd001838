// The picks of "Groove/Trench " (36247) on the member-editing sheet, three chained steps:
// CWZNuten_FalzenHolzWahl picks the members (36258) and makes the first the sheet's current member;
// CWZNuten_FalzenHolzflaechenWahl offers the long faces (kinds 1 to 4) of every picked member
// (36266); CWZNuten_FalzenPunktWahl offers the start points of the picked face's edges (36260). The
// picked point makes the groove on that face of every picked member, whose dialog opens; its OK
// starts the command again.
#pragma once

#include "core/RefPointer.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZPunktAuswahlBase.h"

#include <vector>

class CHolz;

using CNutHoelzer = std::vector<CRefPointer<CHolz>>;

class CWZNuten_FalzenHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    CWZNuten_FalzenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started with its prompt; null when it did not start (it is gone then).
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    // Every member the area shows; those picked so far stay picked.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};

class CWZNuten_FalzenHolzflaechenWahl : public CWZHolzeditSchritt<CWZFlaechenAuswahl<CHolzFlaeche>>
{
public:
    CWZNuten_FalzenHolzflaechenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                    CNutHoelzer hoelzer);

    // The long faces of every picked member.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    CNutHoelzer m_hoelzer;
};

class CWZNuten_FalzenPunktWahl : public CWZHolzeditSchritt<CWZPunktAuswahlBase>
{
public:
    CWZNuten_FalzenPunktWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                             CNutHoelzer hoelzer, CHolzFlaeche* pFlaeche);

    // The start points of the face's edges, as points of the first member.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    CNutHoelzer m_hoelzer;
    CRefPointer<CHolzFlaeche> m_pFlaeche;
};

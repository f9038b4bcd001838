// The picks of the splits on the member-editing sheet. CWZTeilenHolzWahl picks the member to be split
// (34084 "At timber"), then the member that crosses it (34085), which may not run parallel to the
// first; or the members to be split at an edge (34357), whose edge CWZ_Holz_trennen_KantenWahl picks
// (34358): the plane through that edge along the view splits every picked member that it crosses.
// The last step makes the splits, has the members computed anew and starts the command again.
#pragma once

#include "core/RefPointer.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

#include <vector>

class CHolz;

class CWZTeilenHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    // The members the previous step picked, the first of them the member to be split; none for a
    // first step.
    CWZTeilenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                      std::vector<CRefPointer<CHolz>> vorher);
    // The first step of the tool id, started with its prompt; null when it did not start.
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    // Every member with a body; after a first step none parallel to the member to be split.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    // Step 34085: the first step's member split where this step's member crosses it.
    void TeileAnHolz(CHolz& kreuzend);

    std::vector<CRefPointer<CHolz>> m_Vorher;
};

class CWZ_Holz_trennen_KantenWahl : public CWZHolzeditSchritt<CWZKantenAuswahl<CKante>>
{
public:
    CWZ_Holz_trennen_KantenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                std::vector<CRefPointer<CHolz>> hoelzer);

    // The edges of the area's objects, when the area offers them.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};

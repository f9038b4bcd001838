/*
 * Carries out the sheet's resets, recomputations and numbering by handing them to the machining,
 * deletion and numbering classes. The bulk deletions work in two passes: the matching machinings
 * are first collected with references held, then deleted one by one. Several calls only construct
 * an object, whose constructor does the work.
 */
#include "sheets/ogl/HolzeditDienste.h"

#include "core/iter/SimpleIter.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/members/Holz.h"
#include "model/numbering/Nummern.h"
#include "model/services/LoeschDienste.h"
#include "sheets/members/HolzBearbeitungsInfo.h"

#include <algorithm>
#include <vector>

namespace
{
// The machinings of the store that pass the test, held while they go.
template <class Test> std::vector<CRefPointer<CBaseBearbeitung>> Bearbeitungen(Test&& test)
{
    // Collected in full before the caller deletes anything, so that no deletion happens while the
    // iterator walks the store. The references keep each machining alive until its turn, even if
    // an earlier deletion has already taken it along.
    std::vector<CRefPointer<CBaseBearbeitung>> gefunden;
    for (CTypIter<CBaseBearbeitung> iter; CBaseBearbeitung* pBearbeitung = iter.GetNext();)
        if (test(*pBearbeitung))
            gefunden.emplace_back(pBearbeitung);
    return gefunden;
}
} // namespace

void CHolzeditDienste::ZeigeBearbeitungsListe(CHolz& holz, CArbeitsBlatt* pBlatt, UINT nId)
{
    // The temporary is the whole call; without a sheet nothing happens.
    if (pBlatt)
        CHolzBearbeitungsInfo(holz, *pBlatt, nId);
}

void CHolzeditDienste::LetzteBearbeitungenZuruecksetzen(CArbeitsBlatt* pBlatt)
{
    CBerarbeitung_loeschen_letzte{pBlatt};
}

void CHolzeditDienste::Aktualisieren(CHolz& holz, BOOL bMitBearbeitungen)
{
    holz.Aktualisieren(bMitBearbeitungen);
}

void CHolzeditDienste::BearbeitungenZuruecksetzen(CHolz& holz)
{
    holz.BearbeitungenZueruechSetzen();
}

void CHolzeditDienste::AlleBearbeitungenZuruecksetzen()
{
    std::vector<CRefPointer<CHolz>> hoelzer;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung :
         Bearbeitungen([](const CBaseBearbeitung& b) { return b.IstUserBearbeitung() != 0; }))
    {
        // Read before the deletion, while the machining still has its member links. A member met
        // again is not added twice.
        for (CBearbeitetesHolz* pHolz : pBearbeitung->GetHoelzer())
            if (std::find(hoelzer.begin(), hoelzer.end(), pHolz->AlsHolz()) == hoelzer.end())
                hoelzer.emplace_back(pHolz->AlsHolz());
        CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung);
    }
    // Recomputed only after the last deletion and once per member: three deleted machinings on one
    // member cost one computation.
    for (const CRefPointer<CHolz>& pHolz : hoelzer)
        pHolz->Aktualisieren(TRUE);
}

void CHolzeditDienste::VerwaisteBearbeitungenLoeschen()
{
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung :
         Bearbeitungen([](const CBaseBearbeitung& b) { return b.GetHoelzer().empty(); }))
        CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung, TRUE);
}

void CHolzeditDienste::NummeriereHoelzer()
{
    CNummern lauf(CNummern::kAlle);
}

// What the building model tells the building computation and asks of it: walls and other objects
// made, changed or going, storeys going or needing their floor carriers again, whether the
// computation is switched on, chimneys made or confirmed, the marks an edit leaves for the next
// run, members waiting for their machinings, steps that went wrong, notes told once per run, and
// running the computation.
// The building computation installs its own when the program loads it; without it nobody
// listens, the computation counts as switched off and a step that went wrong is told at once.
#pragma once

#include "core/ScopedInstall.h"
#include "model/services/FortschrittsAnzeige.h"
#include "platform/base/Object.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/text/LanguageStrings.h"

#include <vector>

class CBearbeitetesHolz;
class CDialogTarget;
class CGeschoss;
class CHolz;
class CKamin;
class CKennungsObject;

class CGesamtBerechnungsDienste : public CInstallierbar<CGesamtBerechnungsDienste>
{
public:
    enum Ereignis
    {
        kErzeugt = 1,
        kGeaendert = 2,
        kGeloescht = 3
    };

    virtual ~CGesamtBerechnungsDienste() = default;

    virtual BOOL IsAktiv() const { return FALSE; }
    // An object of the model was made, changed or goes.
    virtual void MeldeAenderung(CObject* pObjekt, int nEreignis) { (void)pObjekt, (void)nEreignis; }
    // A storey goes (kGeloescht) or its floor-plate carriers are to be computed again (kGeaendert).
    virtual void MeldeGeschoss(CGeschoss* pGeschoss, int nEreignis) { (void)pGeschoss, (void)nEreignis; }
    // An object marked for the next run in the mode (1: edited).
    virtual void MarkiereGeaendert(CDialogTarget* pObjekt, BYTE byModus) { (void)pObjekt, (void)byModus; }
    // The plain rafter divisions on the carrier planes of the identity object, marked for the next
    // run in the mode.
    virtual void MarkiereSparrenTeilungen(const CKennungsObject& kennung, BYTE byModus)
    {
        (void)kennung, (void)byModus;
    }
    // A member was updated without its machinings (they follow with the queue), or a cut of it
    // changed and it is queued for its automatic machinings.
    virtual void HolzAktualisiert(CHolz& holz) { (void)holz; }
    // A machining was attached to the member: its shape may now differ from its equals.
    virtual void HolzBearbeitungAngefuegt(CHolz& holz) { (void)holz; }
    virtual void HolzZuBearbeiten(CHolz& holz) { (void)holz; }
    // The same for a member as its machinings know it: a cut at another member queues the member
    // it cuts when the member it is made at is recomputed.
    virtual void SchnittHolzZuBearbeiten(CBearbeitetesHolz& holz) { (void)holz; }
    // A machining turned the member's cross-section or changed its material: the member's division
    // point, or else its position, is marked for the next run.
    virtual void QuerschnittGeaendert(CHolz& holz) { (void)holz; }
    // The computation run for the members alone: without the roof geometry, with the standard and
    // the layer members, then its queued members worked off.
    virtual void BerechneHoelzer() {}
    // Chimneys made together (by an import) or one just confirmed: the chimney step computes them
    // and the planes they trim, then the queued members get their machinings.
    virtual void BerechneKamine(const std::vector<CKamin*>& kamine) { (void)kamine; }
    // The roofs were solved anew: the carrier planes are built again from them (the roof geometry
    // step alone).
    virtual void BerechneDachGeometrie() {}
    // The whole building computation with its default switches, then its queued members worked off.
    virtual void Berechnen() {}
    // The marked divisions of the roof build-up's layer kinds (battens, counter-battens, coupled
    // purlins) computed.
    virtual void BerechneLattenTeilungen() {}
    // A step that went wrong without stopping its caller (planes that could not be cut, a division
    // removed as a repair): told with the running computation's other failures after its run, or
    // at once through the progress display outside a run.
    virtual void VermerkeFehler(LPCTSTR pszWas) const
    {
        (void)pszWas;
        CFortschrittsAnzeige::Get().Melde(LoadLanguageString(IDS_BERECHNUNG_UNVOLLSTAENDIG));
    }
    // A note for the user about one thing a step met (a hip whose width could not be split): told
    // once per text after the running computation's run with the lines of all it concerns, or at
    // once outside a run.
    virtual void VermerkeLaufHinweis(UINT nTextId, const CString& zeile) const
    {
        CFortschrittsAnzeige::Get().Melde(LoadLanguageString(nTextId) + "\n" + zeile);
    }
};

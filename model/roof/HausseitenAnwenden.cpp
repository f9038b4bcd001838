// OK and Cancel of a house side's dialog: the side's change reaches the sides linked to it, those
// edited together and its dormers, the checks run, the roof of the ground plan is intersected
// again; a refused new side is deleted by the ground-plan input, a refused existing side stays and
// the dialog with it.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "model/groundplan/Geschoss.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"
#include "model/positions/BasePosition.h"
#include "model/services/AenderungsVermerk.h"
#include "model/services/DachDienste.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/numbers/NumberText.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

#include <exception>

namespace
{
// The command that applies a roof-edit's result.
constexpr UINT kDachEditAnwenden = 4;

// The ground plan's roof is intersected again; an invalid ground plan only loses its roof.
void BerechneDachNeu(CHausGrund& hausGrund)
{
    // An invalid ground plan has nothing to intersect, so its single roof is removed instead. The
    // ground plan itself and its sides stay.
    if (hausGrund.IsUngueltig())
        CDachDienste::Get().EntferneEinzelDach(&hausGrund);
    else
        hausGrund.BerechneDach();
}
} // namespace

// Works in a fixed order: mark linked sides, check, copy to the sides edited together, close the
// outline, compute the roof, end the dialog, then pass the command on to the first follow-up
// surface and the base class. A refusal returns before DialogEnde, so the dialog stays open; the
// links marked up to then keep their marks.
int CKonstruktionsDachflaechenDialogTyp::EndData(UINT nCBID, void* uData)
{
    // Only a side the dialog made may be deleted when its length is refused.
    const BOOL bWarNeu = IsNewObject();
    SetNewObject(FALSE);
    // The result is dropped; the call is made for what it records. m_bGeaendert is read further
    // down for the linked sides and the dormers.
    IsGeaendert();
    SetModified(TRUE);
    Refresh();
    // Set to TRUE up front; the checks below clear it again when an input is missing or refused,
    // so it must not be set after them.
    m_bEingabeFertig = TRUE;

    CHausGrund* pHausGrund = GetHausGrund();
    CGeschoss* pGeschoss = pHausGrund ? pHausGrund->GetGeschoss() : nullptr;
    BOOL bAndereHausGruende = FALSE;
    if (pGeschoss)
        for (int g = 1; g <= pGeschoss->GetAnzahlHausGruende(); ++g)
        {
            CHausGrund* pGrund = pGeschoss->GetHausGrund(g);
            if (!pGrund || pGrund->IsUngueltig())
                continue;
            for (int n = 1; n <= pGrund->GetAnzahlHausseiten(); ++n)
            {
                CKonstruktionsDachflaechenDialogTyp* pSeite = pGrund->GetDachflaechenTyp(n);
                // A side is linked to this one when its m_VMT holds this side's number: if this is
                // side 3, sides with m_VMT 3 match. The side itself is passed over.
                if (!pSeite || pSeite == this || pSeite->m_VMT.m_Value != GetNummer())
                    continue;
                // OR keeps a mark the linked side already had from a change of its own.
                pSeite->m_bGeaendert = pSeite->m_bGeaendert || m_bGeaendert;
                pGrund->m_bDachBerechnen = TRUE;
                // One link from another ground plan is enough to have the roofs of the whole
                // storey computed below instead of this one alone.
                if (pGrund != pHausGrund)
                    bAndereHausGruende = TRUE;
            }
        }

    // Two commands skip the checks, but they differ afterwards: kDachEditAnwenden still computes
    // the roof and ends the dialog, kAnwendenOhnePruefung does neither.
    const BOOL bPruefen = nCBID != kDachEditAnwenden && nCBID != kAnwendenOhnePruefung;
    if (bPruefen)
    {
        if (PruefeLaenge() != 0)
        {
            if (bWarNeu)
            {
                // RollBack reads IsNewObject to choose between deleting the side and applying it,
                // so the flag cleared at the start has to be back first. Nothing of this object is
                // touched after RollBack, because the side may be gone by then.
                SetNewObject(TRUE);
                RollBack();
                return 0;
            }
            MeldeNichtErlaubt(IDS_SEITENLAENGE, DoubleToText(m_Laenge.m_Value, 4));
            return -1;
        }
        // The angle comes before the pitch: PruefeNeigung may turn the side into a gable, which
        // should not happen on a side whose ground angle is refused.
        if (const int nFehler = PruefeGrundwinkel())
            return nFehler;
        if (const int nFehler = PruefeNeigung())
            return nFehler;
        for (CKonstruktionsDachflaechenDialogTyp* pSeite : GetMitSeiten())
        {
            // Copied after the checks, so the sides edited together do not receive values that
            // were refused here.
            pSeite->UebernimmDachwerte(*this);
            if (pSeite->GetHausGrund() != pHausGrund)
                bAndereHausGruende = TRUE;
        }
    }

    if (nCBID != kAnwendenOhnePruefung)
    {
        // Closing sets this side's angle and length and drops the sides after it, so it has to run
        // before the roof is intersected.
        if (m_bLetzteSeite.m_Value != 0)
            SchliesseGrundriss();
        // Links may cross ground plans, so here every ground plan of the storey is computed,
        // including those whose sides are not linked.
        if (bAndereHausGruende && pGeschoss)
        {
            for (int g = 1; g <= pGeschoss->GetAnzahlHausGruende(); ++g)
                if (CHausGrund* pGrund = pGeschoss->GetHausGrund(g))
                    BerechneDachNeu(*pGrund);
        }
        else if (pHausGrund)
            BerechneDachNeu(*pHausGrund);
        DialogEnde();
    }

    AktualisiereKette();
    ResetSehne();
    m_bBestaetigt = TRUE;
    // Sets bit value 2 and keeps the other bits: 1 becomes 3, and 3 stays 3.
    m_wVerbund |= 2;
    // The first follow-up surface gets the same command and data.
    if (CDachflaechenDialogTyp* pErste = GetFolgeflaeche(1); pErste && nCBID != kAnwendenOhnePruefung)
        pErste->EndData(nCBID, uData);
    m_Gaupen.UebernimmGeaendert(m_bGeaendert);

    if ((m_Pfettenbreite.m_Changed || m_Pfettenstaerke.m_Changed) && m_pPfettenPosition)
        CGesamtBerechnungsDienste::Get().MarkiereGeaendert(m_pPfettenPosition, 1);

    if (CGrundrissUmgebung::Get().IstGrundeingabeOffen())
        VermerkeAenderung(SAenderungsVermerk::kGrundriss, pHausGrund);
    // The base class comes last, when this side's values, the roof and the follow-up surface are
    // up to date. Its result is the one the caller gets.
    return CDachflaechenDialogTyp::EndData(nCBID, uData);
}

// Passes the wall width on again, then acts only while the ground-plan input is open: a new side
// is deleted, an existing one goes through EndData with command 0. Returns 1 in both cases and
// also when the input is closed.
int CKonstruktionsDachflaechenDialogTyp::RollBack()
{
    Abgefangen("CKonstruktionsDachflaechenDialogTyp::RollBack()",
               [this]
               {
                   SetWandstaerke(m_Wandstaerke.m_Value);
                   CGrundrissUmgebung& umgebung = CGrundrissUmgebung::Get();
                   if (!umgebung.IstGrundeingabeOffen())
                       return;
                   if (IsNewObject())
                       umgebung.GrundeingabeSeiteLoeschen(this);
                   else
                       EndData(0, nullptr);
               });
    return 1;
}

// Besides this side, its predecessor is marked modified. The comparison with this covers a ground
// plan in which the side would be its own predecessor.
void CKonstruktionsDachflaechenDialogTyp::Refresh()
{
    Abgefangen("CKonstruktionsDachflaechenDialogTyp::Refresh()",
               [this]
               {
                   SetModified(TRUE);
                   if (CHausGrund* pHausGrund = GetHausGrund())
                       if (CWand* pVorige = pHausGrund->GetVorgaenger(this, TRUE); pVorige && pVorige != this)
                       {
                           // Cleared and set again, so the flag passes through both states even
                           // when it was already TRUE.
                           pVorige->SetModified(FALSE);
                           pVorige->SetModified(TRUE);
                       }
                   CDachflaechenDialogTyp::Refresh();
                   if (CGrundrissUmgebung::Get().IstGrundeingabeOffen())
                   {
                       VermerkeAenderung(SAenderungsVermerk::kGrundriss, GetHausGrund());
                       // The second pass runs after the ground-plan change has been noted; without
                       // an open ground-plan input the first one is enough.
                       CDachflaechenDialogTyp::Refresh();
                   }
               });
}

BOOL CKonstruktionsDachflaechenDialogTyp::IsGeaendert()
{
    // A value missing from this list is not compared here, so a new input of the side has to be
    // added. m_pSchwellenbreite is already a pointer and goes in without an address operator.
    const CBasisWert* werte[] = {
        m_pSchwellenbreite,  &m_Traufwinkel,  &m_Wert40055,         &m_Wert40115,
        &m_Wert40114,        &m_MassSchwelle, &m_MauerhoeheSparren, &m_SchwelleAussen,
        &m_Wert40065,        &m_Wert40067,    &m_Wert40066,         &m_Wert40070,
        &m_Wert40071,        &m_Wert40068,    &m_Wert40069,         &m_Wert40073,
        &m_Wert40072,        &m_Wert40075,    &m_Wert40074,         &m_Wert40076,
        &m_Grundmass,        &m_Hoehe,        &m_Wert40077,         &m_SchwelleOben,
        &m_Wert40038,        &m_Wert40037,    &m_Dachart,           &m_TraufhoeheEnde,
        &m_TraufhoeheAnfang, &m_VMT,          &m_bLetzteSeite,      &m_Wert40119,
        &m_Winkel,           &m_Laenge,       &m_Wandstaerke};
    // The base class is asked only when none of the listed values counts as changed.
    return MerkeAenderung(werte) || CDachflaechenDialogTyp::IsGeaendert();
}

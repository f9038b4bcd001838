// The roof-timber sheet's chimney view: a new chimney on a picked roof plane or at a picked point,
// the picked chimney edited or deleted. The chimney's own dialog does the rest and tells the sheet
// how it ended (CHolzBlattAuswahl::KaminBeendet); while it is open the sheet shows the stack's
// outline as the values change.
#include "app/views/BlattHolz.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Vorschau.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/openings/AuswechslungsMultiPlane.h"
#include "model/openings/Kamin.h"
#include "model/services/LoeschDienste.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/KaminIds.h"
#include "sprache/common/ids/ViewIds.h"

// Each chimney command starts from the same state: tools killed, selection emptied, remembered
// chimney dropped, chimney view set. Then the command chooses the pick: a roof plane, a point, or
// for any other ID an existing chimney. A failure is reported here and the result is still TRUE.
BOOL CBlattHolz::OnKaminBefehl(UINT nBefehl)
{
    try
    {
        KillAlleWerkzeuge();
        SetAuswahl({}, {});
        m_pKaminWahl = nullptr;
        SetAnsicht(kAnsichtKamine);
        switch (nBefehl)
        {
        case ID_KAMIN_NEU:
            StarteDachflaechenWahl(nBefehl, 1);
            break;
        case ID_KAMIN_PUNKT:
            // The flag takes the negated start result, so a pick that could not start leaves the
            // input marked as ended.
            m_bEingabeBeendet = !StartPunktWahl(
                nBefehl, 1, CWZGOAuswahlBase::kPunktModus | CWZGOAuswahlBase::kFreierPunkt, nullptr);
            break;
        default:
            StarteKaminWahl(nBefehl);
            break;
        }
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattHolz::OnKaminBefehl");
    }
    return TRUE;
}

// The command becomes the tool's ID, by which KaminWahlBeendet later tells an edit from a
// deletion.
void CBlattHolz::StarteKaminWahl(UINT nBefehl)
{
    // Each chimney is picked by the faces of its body.
    CRefPointer<CWZFlaechenAuswahl<CKamin>> pWahl(new CWZFlaechenAuswahl<CKamin>(
        nBefehl, this, GetBereich(0), this, 1, 1, nullptr, nullptr, 0, 2, TRUE));
    CTypIter<CKamin> kamine;
    for (CKamin* pKamin = kamine.GetNext(); pKamin; pKamin = kamine.GetNext())
    {
        // A chimney without a body gets one computed first. The body is then asked for again,
        // because a chimney that still has none adds no faces and so cannot be picked.
        if (!pKamin->GetKoerper())
            pKamin->BerechneKoerper();
        if (CAuswechslungsMultiPlane* pKoerper = pKamin->GetKoerper())
            for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
                pWahl->AddFlaecheMitStift(pKoerper->GetFlaeche(i), pKamin, kWahlStift, FALSE, TRUE);
    }
    m_bEingabeBeendet = !pWahl->Start();
    Aktualisieren();
}

// Branches on the tool's ID and answers FALSE for tools that are not chimney picks. A deletion
// only remembers its chimney here; DTCB_OnKill carries it out when the tool goes.
BOOL CBlattHolz::KaminWahlBeendet(const CWZBase& tool)
{
    const UINT nBefehl = tool.GetToolID();
    switch (nBefehl)
    {
    case ID_KAMIN_NEU:
    {
        // The pick has to be taken over first, since GetAuswahlHolz(0) reads the plane from the
        // sheet's selection.
        UebernimmAuswahl(tool);
        auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(GetAuswahlHolz(0));
        if (!pFlaeche)
            return TRUE;
        AddSelektion(ID_SEL_DACHFLAECHE, FALSE);
        const CRefPointer<CKamin> pKamin(new CKamin(pFlaeche, TRUE));
        pKamin->ZeigeDialog(FALSE, ID_KAMIN_NEU, nullptr);
        return TRUE;
    }
    case ID_KAMIN_PUNKT:
        if (const CRefPointer<CObjPunkt> pPunkt = tool.GetPunkt())
        {
            // Only the plan position counts: a point picked at (3.2, 4.5, 7.1) gives a chimney at
            // (3.2, 4.5, 0.0).
            const CRefPointer<CKamin> pKamin(new CKamin(CPunkt(pPunkt->x, pPunkt->y, 0.0), TRUE));
            pKamin->ZeigeDialog(FALSE, ID_KAMIN_NEU, nullptr);
        }
        return TRUE;
    case ID_KAMIN_AENDERN:
    case ID_KAMIN_LOESCHEN:
    {
        const std::vector<CKamin*> gewaehlt =
            const_cast<CWZFlaechenAuswahl<CKamin>*>(dynamic_cast<const CWZFlaechenAuswahl<CKamin>*>(&tool))
                ->GetAuswahlObjekte();
        // Only the first picked chimney is used; an empty pick clears the member and ends without
        // a dialog.
        m_pKaminWahl = gewaehlt.empty() ? nullptr : gewaehlt.front();
        if (!m_pKaminWahl)
            return TRUE;
        if (nBefehl == ID_KAMIN_AENDERN)
        {
            AddSelektion(ID_SEL_DACHFLAECHE, FALSE);
            m_pKaminWahl->ZeigeDialog(FALSE, ID_KAMIN_AENDERN, nullptr);
            Aktualisieren();
        }
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// Called with the ID of the tool that goes. A chimney remembered for an edit also sits in
// m_pKaminWahl, so the ID must be checked as well before anything is deleted.
void CBlattHolz::DTCB_OnKill(UINT nToolId, int nGrund)
{
    CArbeitsBlatt::DTCB_OnKill(nToolId, nGrund);
    FlugsparrenWahlEntfernt(nToolId);
    if (nToolId == ID_GAUPE_HOLZ_LOESCHEN)
        return LoescheGaupenHoelzer();
    if (nToolId != ID_KAMIN_LOESCHEN || !m_pKaminWahl)
        return;
    // The local reference holds the chimney through its deletion. The member is cleared
    // beforehand, so that even a failed deletion leaves no chimney behind for a later call.
    const CRefPointer<CKamin> pKamin(m_pKaminWahl);
    m_pKaminWahl = nullptr;
    try
    {
        CLoeschDienste::Get().LoescheAuswechslung(pKamin);
        Aktualisieren();
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattHolz::DTCB_OnKill");
    }
}

// Draws the outline only in the chimney view and only for exactly four corners; other calls leave
// the preview as it is.
void CBlattHolz::ZeigeKaminVorschau(const std::vector<CPunkt>& ecken)
{
    if (GetAnsicht() == kAnsichtKamine && ecken.size() == 4 && GetBereich(0))
        SetzeVorschau(*GetBereich(0), ecken[0], ecken[1], ecken[2], ecken[3]);
}

void CBlattHolz::KaminBeendet(BOOL bVerworfen)
{
    // Only a discarded dialog clears the selection and the remembered chimney; otherwise both stay
    // until the next chimney command resets them.
    if (bVerworfen)
    {
        SetAuswahl({}, {});
        m_pKaminWahl = nullptr;
    }
    RemoveSelektion(ID_SEL_DACHFLAECHE);
    VergissVorschau();
    Aktualisieren();
}

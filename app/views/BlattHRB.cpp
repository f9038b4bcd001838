/*
 * Starts the picks of the purlin and joist supports and finishes their work in a sheet that shows
 * the building from above. A command creates the matching tool, which receives the sheet and calls
 * it back: ZeigeAuswahl shows what was picked, AuflagerWahlBeendet drops it and recomputes. The
 * command id links these steps, as it is also the key of the selection.
 */
#include "app/views/BlattHRB.h"

#include "app/shell/BlattFrame.h"
#include "app/views/WZPfettenAuflager.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/kinds/Zeichnung3DDrauf.h"
#include "model/services/AenderungsVermerk.h"
#include "sheets/BefehlsFehler.h"
#include "sprache/common/ids/PfettenAuflagerIds.h"

IMPLEMENT_DYNCREATE(CBlattHRB, CArbeitsBlatt)

BEGIN_MESSAGE_MAP(CBlattHRB, CArbeitsBlatt)
ON_COMMAND_EX(ID_PFETTENAUFLAGER_NEU, &CBlattHRB::OnAuflagerBefehl)
ON_COMMAND_EX(ID_PFETTENAUFLAGER_BEARBEITEN, &CBlattHRB::OnAuflagerBefehl)
ON_COMMAND_EX(ID_PFETTENAUFLAGER_LOESCHEN, &CBlattHRB::OnAuflagerBefehl)
ON_COMMAND_EX(ID_BALKENAUFLAGER_NEU, &CBlattHRB::OnAuflagerBefehl)
ON_COMMAND_EX(ID_BALKENAUFLAGER_BEARBEITEN, &CBlattHRB::OnAuflagerBefehl)
ON_COMMAND_EX(ID_BALKENAUFLAGER_LOESCHEN, &CBlattHRB::OnAuflagerBefehl)
END_MESSAGE_MAP()

namespace
{
// The storey bar's mode in which the building follows the storeys shown.
constexpr int kGeschossBarAnzeige = 1;
} // namespace

CBlattHRB::CBlattHRB() : m_pDraufsicht(new CZeichnung3DDrauf)
{
    ZeigeNurDraufsicht(kBereichDraufsicht, m_pDraufsicht);
}

CBlattHRB::~CBlattHRB()
{
    // The area points at the drawing: it goes first.
    RemoveAlleBereiche();
}

void CBlattHRB::OnInitialUpdate()
{
    CArbeitsBlatt::OnInitialUpdate();
    // The storey bar is filled before the sheet is built for the first time at the end of this
    // method.
    FuelleGeschossBar(kGeschossBarAnzeige, nullptr);
    if (auto* pRahmen = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        pRahmen->CreateDynaMenu(IDR_HRB_MENU);
    if (CArbeitsBereich* pBereich = GetBereich(0))
        pBereich->SetAktiv(TRUE);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

BOOL CBlattHRB::OnAuflagerBefehl(UINT nBefehl)
{
    try
    {
        // Tools still running are ended first, so that one support pick at a time is active.
        KillAlleWerkzeuge();
        CWand* pFilter = GetWandFilter();
        // Once started, the sheet's tool stack holds the pick.
        CRefPointer<CWZGOAuswahlBase> pWerkzeug;
        switch (nBefehl)
        {
        case ID_PFETTENAUFLAGER_NEU:
            pWerkzeug = new CWZPfettenWandKnotenWahl(nBefehl, pFilter, this);
            break;
        case ID_BALKENAUFLAGER_NEU:
            pWerkzeug = new CWZBalkenWandKnotenWahl(nBefehl, pFilter, this);
            break;
        case ID_PFETTENAUFLAGER_BEARBEITEN:
        case ID_PFETTENAUFLAGER_LOESCHEN:
            pWerkzeug = new CWZPfettenAuflagerWahl(nBefehl, pFilter, this);
            break;
        // Editing and deleting joist supports share this pick; the tool tells them apart by the
        // command id.
        default:
            pWerkzeug = new CWZBalkenAuflagerWahl(nBefehl, pFilter, this);
            break;
        }
        StarteAuflagerWahl(*pWerkzeug, *this);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattHRB::OnAuflagerBefehl");
    }
    // TRUE tells the command routing that the command is handled, also after a failure that was
    // already reported.
    return TRUE;
}

void CBlattHRB::ZeigeAuswahl(UINT nBefehl)
{
    AddSelektion(nBefehl, FALSE);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlattHRB::AuflagerWahlBeendet(UINT nBefehl)
{
    // The selection goes before the recomputation, which may replace the objects it refers to; the
    // rebuild comes last so that it shows the computed result.
    RemoveSelektion(nBefehl);
    BerechneProjekt();
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
    if (CArbeitsBereich* pBereich = GetAktiverBereich())
        pBereich->LoescheObjekte();
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

/*
 * Runs the skylight commands of a sheet showing the building in 3D as a chain of asynchronous
 * steps. A command handler ends running picks and starts a new one; DTCB_OnEnd copies the picked
 * planes, windows or point into members, and DTCB_OnKill reads them and opens the dialog or
 * changes the model. Repeats travel as posted WM_COMMAND messages, and m_bWiederholen decides
 * whether a step or a repeat runs. The same object answers the roof window's dialog, which reports
 * its preview, an opening to remove and its result. A removed opening waits in one member until
 * the next command or the closing.
 */
#include "app/views/BlattFenster.h"

#include "app/shell/BlattFrame.h"
#include "core/FeldPtr.h"
#include "core/GraphObjArray.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/openings/AuswechslungsPositionDialog.h"
#include "dialogs/openings/FensterMakroDialog.h"
#include "dialogs/openings/FensterMakroWahl.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "geometry/Vorschau.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/ZangenDienste.h"
#include "model/computation/object/AuswechslungsPruefung.h"
#include "model/computation/object/Berechnungsabfragen.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/openings/DachFenster.h"
#include "model/openings/FensterMakro.h"
#include "model/openings/Stoerung.h"
#include "model/services/AenderungsVermerk.h"
#include "model/services/LoeschDienste.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "platform/ui/Messages.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/tools/WZAuswahl.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/DachFensterIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "sprache/common/ids/ViewIds.h"
#include "sprache/common/ids/WindowSheetIds.h"
#include "values/target/ValueMap.h"

#include <cmath>
#include <memory>
#include <utility>

IMPLEMENT_DYNCREATE(CBlattFenster, CArbeitsBlatt)

BEGIN_MESSAGE_MAP(CBlattFenster, CArbeitsBlatt)
ON_COMMAND(ID_DACHFENSTERMAKRO_NEU, &CBlattFenster::OnDachfensterMakroNeu)
ON_COMMAND(ID_DACHFENSTERMAKRO_BEARBEITEN, &CBlattFenster::OnDachfensterMakroBearbeiten)
ON_COMMAND(ID_DACHFENSTERMAKRO_POSITIONIEREN, &CBlattFenster::OnDachfensterMakroPositionieren)
ON_COMMAND(ID_DACHFENSTERMAKRO_PUNKT, &CBlattFenster::OnDachfensterMakroPunkt)
ON_COMMAND(ID_DACHFENSTER_NEU, &CBlattFenster::OnDachfensterNeu)
ON_COMMAND(ID_DACHFENSTER_BEARBEITEN, &CBlattFenster::OnDachfensterBearbeiten)
ON_COMMAND(ID_DACHFENSTER_LOESCHEN, &CBlattFenster::OnDachfensterLoeschen)
END_MESSAGE_MAP()

namespace
{
constexpr int kBereichsId = 211;
constexpr DWORD kBereichsFlags = 0xC0402;
// The layers of roof planes, walls and openings that the area shows pickable.
constexpr int kWahlLayer[] = {12, 38, 39, 33, 10};
constexpr DWORD kWahlLayerBits = 0x10001;
constexpr int kDachflaechenLayer = 12;
// A skylight goes where the user clicks on its plane until the user chooses to snap.
constexpr int kFangFrei = 1;

// The kinds of roof planes a skylight goes on, in the order the pick offers them.
constexpr int kDachfensterArten[] = {CTraegerFlaeche::kArtDachArt3, CTraegerFlaeche::kArtDach,
                                     CTraegerFlaeche::kArtAufschiebling, CTraegerFlaeche::kArtFolgeflaeche};

// Stops at the first wall plane. Without a carrier the answer is false, so SetAnsicht falls back
// to the roof-only menu.
bool HatWandflaechen()
{
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    if (!pTraeger)
        return false;
    for (int i = 0; i < pTraeger->GetAnzahlFlaechen(); ++i)
        if (const CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i);
            pFlaeche && pFlaeche->GetArt() == CTraegerFlaeche::kArtWand)
            return true;
    return false;
}
} // namespace

CBlattFenster::CBlattFenster() : m_pGebaeude(new CZeichnung3D)
{
    // Cleared before the one area is added, so that the area gets index 0, the kBereichGebaeude by
    // which the other methods fetch it.
    RemoveAlleBereiche();
    CArbeitsBereich* pBereich = AddRandBereich(kBereichsId, m_pGebaeude, kBereichsFlags);
    for (const int nLayer : kWahlLayer)
        pBereich->SetLayerFlag(nLayer, kWahlLayerBits);
    pBereich->SetFangModus(kFangFrei);
}

CBlattFenster::~CBlattFenster()
{
    // The area points at the drawing: it goes first.
    RemoveAlleBereiche();
}

void CBlattFenster::OnInitialUpdate()
{
    CArbeitsBlatt::OnInitialUpdate();
    // The building follows the storeys shown in the bar.
    FuelleGeschossBar(1, nullptr);
    SetAnsicht(kAnsichtGebaeude);
}

// Activates the building area whatever view number is passed. Both pick starters come through
// here, so the menu is chosen anew with each pick and follows walls added or removed since the
// last one.
void CBlattFenster::SetAnsicht(int nAnsicht)
{
    CArbeitsBlatt::SetAnsicht(nAnsicht);
    if (CArbeitsBereich* pBereich = GetBereich(kBereichGebaeude))
        pBereich->SetAktiv(TRUE);
    // In a frame of another class the cast gives null and the menu is left as it is.
    if (auto* pRahmen = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        pRahmen->CreateDynaMenu(HatWandflaechen() ? IDR_FENSTER_MENU : IDR_FENSTER_DACH_MENU);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

// Compares addresses without dereferencing the argument. The cast brings the sheet's area to the
// same base type first, so that both pointers refer to the same subobject.
BOOL CBlattFenster::IstFensterBereich(const CZeichenBereich* pBereich) const
{
    if (!pBereich)
        return FALSE;
    for (int i = 0; i < GetBereichAnzahl(); ++i)
        if (static_cast<const CZeichenBereich*>(GetBereich(i)) == pBereich)
            return TRUE;
    return FALSE;
}

// The kinds form the outer loop, so the result is grouped by kind and keeps the carrier's order
// within each. Planes 0, 1, 2 of kinds 1, 3, 1 come out as 1, 0, 2. The four kinds differ, so one
// plane index is not taken twice. Without a carrier the list is empty.
std::vector<CTraegerFlaeche*> CBlattFenster::DachfensterFlaechen()
{
    std::vector<CTraegerFlaeche*> flaechen;
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    if (!pTraeger)
        return flaechen;
    for (const int nArt : kDachfensterArten)
        for (int i = 0; i < pTraeger->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i);
                pFlaeche && pFlaeche->GetArt() == nArt && !pFlaeche->IsGaupenSonderflaeche())
                flaechen.push_back(pFlaeche);
    return flaechen;
}

// The distance is added before the reference kind is applied, so a positive one shifts the opening
// the same way for every kind. With a coordinate of 4.0, a distance of 0.5 and a width of 1.0 the
// start is 4.5 for left, 4.0 for centre and 3.5 for right. A kind other than centre or right
// counts as left.
double CBlattFenster::BerechneMakroPosition(const CTraegerFlaeche& flaeche, const CPunkt2D& punkt,
                                            double dBreite, double dAbstand, int nBezug)
{
    const double dAnfang = flaeche.GetLaengsKoordinate(CPunkt(punkt.x, punkt.y, 0.0)) + dAbstand;
    switch (nBezug)
    {
    case CDlgAuswechsPos::kMitte:
        return dAnfang - dBreite * 0.5;
    case CDlgAuswechsPos::kRechts:
        return dAnfang - dBreite;
    default:
        return dAnfang;
    }
}

// ---- the commands

void CBlattFenster::ResetAuswahl()
{
    // A pick ended by the reset ran to no end: its step does not run.
    const BOOL bWiederholen = m_bWiederholen;
    m_bWiederholen = FALSE;
    KillAlleWerkzeuge();
    // The caller's value comes back because the point command relies on it: it runs as a repeat
    // and does not set the flag itself. The other commands clear it before they call this.
    m_bWiederholen = bWiederholen;
    m_GewaehlteFlaechen.clear();
    // Here an opening left over from an ended dialog is deleted, before the new command picks
    // anything.
    VerwirfTempAuswechslung();
}

void CBlattFenster::OnDachfensterMakroNeu()
{
    // Each handler catches everything itself, so a failure ends in a message and does not escape
    // into the message dispatch.
    try
    {
        m_bWiederholen = FALSE;
        ResetAuswahl();
        // A new macro starts with zero sizes; the member's reference owns it until
        // BearbeiteDachfensterMakro takes it over.
        m_pFensterMakro = new CFensterMakro(Double(0.0), Double(0.0), Double(0.0), 0.0, 0);
        BearbeiteDachfensterMakro(TRUE);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFenster::OnDachfensterMakroNeu");
    }
}

void CBlattFenster::OnDachfensterMakroBearbeiten()
{
    try
    {
        m_bWiederholen = FALSE;
        ResetAuswahl();
        // The result can be ignored: on Cancel the current macro is null, and the next call
        // returns at once.
        WaehleDachfensterMakro();
        BearbeiteDachfensterMakro(FALSE);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFenster::OnDachfensterMakroBearbeiten");
    }
}

void CBlattFenster::OnDachfensterMakroPositionieren()
{
    try
    {
        m_bWiederholen = FALSE;
        ResetAuswahl();
        // The previous plane is forgotten first. If the plane pick is then cancelled, the point
        // command finds no plane and starts nothing.
        m_pFlaeche = nullptr;
        if (WaehleDachfensterMakro())
            StarteDachflaechenWahl(ID_DACHFENSTERMAKRO_POSITIONIEREN);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFenster::OnDachfensterMakroPositionieren");
    }
}

// Shared by the macro and the plain skylight command; nToolId tells DTCB_OnEnd and DTCB_OnKill
// later which of them the pick belongs to.
void CBlattFenster::StarteDachflaechenWahl(UINT nToolId)
{
    SetAnsicht(kAnsichtGebaeude);
    CArbeitsBereich* pBereich = GetBereich(kBereichGebaeude);
    pBereich->SetLayerFlag(kDachflaechenLayer, kWahlLayerBits);
    const WORD prompt = ID_WECHSEL_DACHFLAECHE;
    const WORD cursor = IDC_AUSWAHL_FLAECHE;
    CRefPointer<CWZFlaechenAuswahl<CTraegerFlaeche>> pWahl(new CWZFlaechenAuswahl<CTraegerFlaeche>(
        nToolId, this, pBereich, this, 1, 1, &prompt, &cursor, 1, 2, TRUE));
    for (CTraegerFlaeche* pFlaeche : DachfensterFlaechen())
        pWahl->AddFlaecheMitStift(pFlaeche, pFlaeche, kWahlStift, FALSE, FALSE);
    pWahl->Start();
}

void CBlattFenster::StarteDachfensterWahl(UINT nToolId, WORD wAnzahl)
{
    SetAnsicht(kAnsichtGebaeude);
    CArbeitsBereich* pBereich = GetBereich(kBereichGebaeude);
    // The command's own id doubles as the prompt id, so editing and deleting each ask with their
    // own text.
    const WORD prompt = nToolId;
    const WORD cursor = IDC_AUSWAHL_FLAECHE;
    CRefPointer<CWZGraphObjAuswahl<CGraphObj>> pWahl(
        new CWZGraphObjAuswahl<CGraphObj>(nToolId, this, pBereich, this, 1, wAnzahl, &prompt, &cursor, 1, 0));
    CTypIter<CDachFenster> iter(FALSE);
    for (CDachFenster* pFenster = iter.GetNext(); pFenster; pFenster = iter.GetNext())
    {
        CGraphObjArray objekte;
        // A window is drawn as several graphic objects. Each is registered with the window as its
        // result, so that a hit on any part yields the whole window and DTCB_OnEnd can cast it
        // back.
        pFenster->BuildGOArray(pBereich, &objekte);
        // The array's lower bound is read from m_nBase instead of being taken as 0, and the upper
        // bound is inclusive.
        for (int i = objekte.m_nBase; i <= objekte.GetUpperBound(); ++i)
            if (CGraphObj* pObjekt = objekte.GetAt(i))
                pWahl->AddObjekt(pObjekt, pFenster, FALSE, FALSE);
    }
    pWahl->Start();
}

void CBlattFenster::OnDachfensterNeu()
{
    try
    {
        m_bWiederholen = FALSE;
        ResetAuswahl();
        m_pFlaeche = nullptr;
        StarteDachflaechenWahl(ID_DACHFENSTER_NEU);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFenster::OnDachfensterNeu");
    }
}

void CBlattFenster::OnDachfensterBearbeiten()
{
    try
    {
        m_bWiederholen = FALSE;
        ResetAuswahl();
        m_pFlaeche = nullptr;
        StarteDachfensterWahl(ID_DACHFENSTER_BEARBEITEN, 1);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFenster::OnDachfensterBearbeiten");
    }
}

void CBlattFenster::OnDachfensterLoeschen()
{
    try
    {
        m_bWiederholen = FALSE;
        ResetAuswahl();
        m_pFlaeche = nullptr;
        StarteDachfensterWahl(ID_DACHFENSTER_LOESCHEN, 0);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFenster::OnDachfensterLoeschen");
    }
}

void CBlattFenster::OnDachfensterMakroPunkt()
{
    try
    {
        // Unlike the other commands, this one leaves the repeat flag alone beforehand, as it is
        // also the target of the posted repeats.
        ResetAuswahl();
        if (m_pFensterMakro && m_pFlaeche)
            // Anywhere on the plane, or where the area's catch mode snaps.
            StartPunktWahl(ID_DACHFENSTERMAKRO_PUNKT, 1,
                           CWZGOAuswahlBase::kPunktModus | CWZGOAuswahlBase::kFreierPunkt, nullptr);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFenster::OnDachfensterMakroPunkt");
    }
}

// ---- the picks

void CBlattFenster::DTCB_OnEnd(const CWZBase& tool)
{
    // Set before the tool is examined; a point pick without a point takes it back below. For
    // planes, an empty result is caught in DTCB_OnKill by testing the list.
    m_bWiederholen = TRUE;
    switch (tool.GetToolID())
    {
    case ID_DACHFENSTERMAKRO_PUNKT:
        // Without a point no opening is placed.
        if (const CRefPointer<CObjPunkt> pPunkt = tool.GetPunkt())
            m_Punkt = CPunkt2D(pPunkt->x, pPunkt->y);
        else
            m_bWiederholen = FALSE;
        break;
    case ID_DACHFENSTERMAKRO_POSITIONIEREN:
    case ID_DACHFENSTER_NEU:
        m_GewaehlteFlaechen.clear();
        // The callback hands the tool over as const while the list is read through a non-const
        // pointer, hence the const_cast. A tool of another type leaves the list empty.
        if (auto* pWahl = dynamic_cast<const CWZFlaechenAuswahl<CTraegerFlaeche>*>(&tool))
            for (CTraegerFlaeche* pFlaeche :
                 const_cast<CWZFlaechenAuswahl<CTraegerFlaeche>*>(pWahl)->GetAuswahlObjekte())
                m_GewaehlteFlaechen.emplace_back(pFlaeche);
        break;
    case ID_DACHFENSTER_BEARBEITEN:
    case ID_DACHFENSTER_LOESCHEN:
        m_GewaehlteFenster.clear();
        // The pick works on general graphic objects, so each result is narrowed to a roof window
        // and anything else is dropped.
        if (auto* pWahl = dynamic_cast<const CWZGraphObjAuswahl<CGraphObj>*>(&tool))
            for (CGraphObj* pObjekt : const_cast<CWZGraphObjAuswahl<CGraphObj>*>(pWahl)->GetAuswahlObjekte())
                if (auto* pFenster = dynamic_cast<CDachFenster*>(pObjekt))
                    m_GewaehlteFenster.emplace_back(pFenster);
        break;
    default:
        break;
    }
}

int CBlattFenster::DTCB_OnCancel(const CWZBase& tool)
{
    // With the flag cleared, the DTCB_OnKill that follows returns at once. This is how the user
    // leaves the repeating point, placing and deleting commands.
    m_bWiederholen = FALSE;
    m_GewaehlteFlaechen.clear();
    return CArbeitsBlatt::DTCB_OnCancel(tool);
}

// Relies on DTCB_OnEnd having run for the same tool: the flag and the picked lists come from
// there.
void CBlattFenster::DTCB_OnKill(UINT nToolId, int /*nErgebnis*/)
{
    if (!m_bWiederholen)
        return;
    try
    {
        switch (nToolId)
        {
        case ID_DACHFENSTERMAKRO_POSITIONIEREN:
            if (m_pFensterMakro && !m_GewaehlteFlaechen.empty() && m_GewaehlteFlaechen.front())
            {
                m_pFlaeche = static_cast<CTraegerFlaeche*>(m_GewaehlteFlaechen.front());
                // The chosen plane stays in m_pFlaeche, so the point command can repeat on it
                // without a new plane pick.
                WiederholeBefehl(ID_DACHFENSTERMAKRO_PUNKT);
            }
            break;
        case ID_DACHFENSTER_NEU:
            if (!m_GewaehlteFlaechen.empty() && m_GewaehlteFlaechen.front())
            {
                m_pFlaeche = static_cast<CTraegerFlaeche*>(m_GewaehlteFlaechen.front());
                // The local reference holds the new window while its dialog runs. The next
                // skylight is not started here but in DialogBeendet, once the result is known to
                // be valid.
                const CRefPointer<CDachFenster> pFenster(new CDachFenster(m_pFlaeche));
                pFenster->DoDialog(FALSE, ID_DACHFENSTER_NEU);
            }
            break;
        case ID_DACHFENSTER_BEARBEITEN:
            if (!m_GewaehlteFenster.empty() && m_GewaehlteFenster.front())
            {
                CDachFenster& fenster = *m_GewaehlteFenster.front();
                m_pFlaeche = fenster.GetTraegerFlaeche();
                fenster.DoDialog(FALSE, ID_DACHFENSTER_BEARBEITEN);
            }
            AlleAnsichtenNeu();
            break;
        case ID_DACHFENSTER_LOESCHEN:
            LoescheGewaehlteFenster();
            break;
        case ID_DACHFENSTERMAKRO_PUNKT:
            // Cancelling the position dialog posts nothing, so the series of points ends there
            // with the windows placed so far kept.
            if (double dPosition = 0.0; FrageMakroPosition(dPosition))
            {
                SetzeFensterAusMakro(dPosition);
                AlleAnsichtenNeu();
                // Set again so that the repeat is posted whatever the dialog and the redrawing did
                // to the flag in the meantime.
                m_bWiederholen = TRUE;
                WiederholeBefehl(ID_DACHFENSTERMAKRO_PUNKT);
            }
            break;
        default:
            break;
        }
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFenster::DTCB_OnKill");
    }
}

// Posted rather than called, because the callers are still inside the callback of an ending tool
// or dialog. The command runs from the message loop after that callback has returned.
void CBlattFenster::WiederholeBefehl(UINT nBefehl)
{
    if (m_bWiederholen && GetSafeHwnd())
        PostMessage(WM_COMMAND, nBefehl, 0);
}

// ---- the macros

CFensterMakro* CBlattFenster::WaehleDachfensterMakro()
{
    CFensterMakroVorschauDialog dialog(0, this);
    // Cancel also drops the macro chosen earlier, so the following commands do not go on with it.
    m_pFensterMakro = dialog.DoModal() == IDOK ? dialog.GetFensterMakro() : nullptr;
    return m_pFensterMakro;
}

void CBlattFenster::BearbeiteDachfensterMakro(BOOL bNeu)
{
    // The local reference keeps the macro alive through both dialogs although the member is
    // emptied first.
    const CRefPointer<CFensterMakro> pMakro = m_pFensterMakro;
    m_pFensterMakro = nullptr;
    if (!pMakro)
        return;
    CDachFensterMakroDialog dialog(*pMakro, bNeu, this);
    if (dialog.DoModal() != IDOK)
        return;
    CString strPfad;
    pMakro->SpeichernUnter(strPfad, IDS_DACHFENSTERMAKRO_SPEICHERN, IDS_FENSTERMAKRO_NICHT_GESPEICHERT,
                           CMakro::kFilterFenster, GetPfad(PFAD_FENSTER, TRUE));
}

// On Cancel the macro, the reference kind, the distance and dPosition stay unchanged.
bool CBlattFenster::FrageMakroPosition(double& dPosition)
{
    if (!m_pFensterMakro || !m_pFlaeche)
        return false;
    CFensterMakro& makro = *m_pFensterMakro;
    CDlgAuswechsPos dialog(FALSE, TRUE, this);
    dialog.m_nBezug = m_nBezug;
    dialog.m_Abstand = Double(m_dAbstand);
    dialog.m_Hoehe = makro.m_Hoehe;
    if (dialog.DoModal() != IDOK)
        return false;
    // The height is written into the macro object itself, so the next point proposes it again;
    // width and length are passed back unchanged. Nothing here saves the macro to its file.
    makro.SetMasse(makro.m_Breite, makro.m_Laenge, dialog.m_Hoehe);
    m_nBezug = dialog.m_nBezug;
    m_dAbstand = dialog.m_Abstand.m_Value;
    dPosition = BerechneMakroPosition(*m_pFlaeche, m_Punkt, makro.m_Breite.m_Value, m_dAbstand, m_nBezug);
    return true;
}

// ---- the opening

void CBlattFenster::SetzeFensterAusMakro(double dPosition)
{
    // Needs a current macro and plane; FrageMakroPosition has checked both before it returns true.
    const CRefPointer<CDachFenster> pFenster =
        CDachFenster::ErzeugeAusMakro(dPosition, *m_pFensterMakro, m_pFlaeche);
    pFenster->BerechneInsDach(FALSE);
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
}

void CBlattFenster::LoescheGewaehlteFenster()
{
    // The divisions are collected while the windows still exist, since a window is asked for its
    // plane. They are computed once after the loop, when all chosen windows are gone, instead of
    // once per window.
    Feld_Ptr<CTeilung> teilungen;
    for (auto it = m_GewaehlteFenster.rbegin(); it != m_GewaehlteFenster.rend(); ++it)
        if (CDachFenster* pFenster = *it)
        {
            if (CTeilung* pTeilung = FindeTeilungZuKennung(pFenster->GetTraegerFlaeche()))
                teilungen.Add(pTeilung);
            // Holds the window until the delete service has returned, even if the service releases
            // the other references.
            const CRefPointer<CDachFenster> pHalter(pFenster);
            CLoeschDienste::Get().LoescheAuswechslung(pFenster);
        }
    m_GewaehlteFenster.clear();
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->BerechneTeilungen(&teilungen, 0, 0);
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
    AlleAnsichtenNeu();
    // The flag is still set from the pick's end, so deleting starts over with a fresh pick until
    // the user cancels it.
    WiederholeBefehl(ID_DACHFENSTER_LOESCHEN);
}

// ---- what a roof window's dialog tells the sheet

BOOL CBlattFenster::IstOffen() const
{
    return GetSafeHwnd() != nullptr;
}

void CBlattFenster::ZeigeVorschau(const std::vector<CPunkt>& ecken)
{
    // Unchanged corners cause no repaint, so a dialog may report its preview repeatedly. An empty
    // list removes the quadrangle.
    if (ecken == m_Vorschau)
        return;
    m_Vorschau = ecken;
    // The view is painted anew on a cleared background, the quadrangle on top or gone.
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

int CBlattFenster::DOnZeichnen(CDC* pDC)
{
    CArbeitsBereich* pBereich = GetAktiverBereich();
    if (!pBereich || m_Vorschau.empty() || (pDC && pDC->IsPrinting()))
        return 0;
    // The modulo closes the outline: with four corners the lines run 0-1, 1-2, 2-3 and 3-0.
    for (std::size_t i = 0; i < m_Vorschau.size(); ++i)
        pBereich->ZeichneLinie(m_Vorschau[i], m_Vorschau[(i + 1) % m_Vorschau.size()], pDC,
                               CZeichenBereich::kKeinStift, FALSE, kVorschauSchwarz);
    return 0;
}

void CBlattFenster::EntferneOeffnung(CAuswechslung& oeffnung)
{
    // The opening's dialog is still ending on it: it goes at the next command or as the sheet
    // closes.
    VerwirfTempAuswechslung();
    // There is one slot for a pending opening, so an earlier one was deleted just before. The
    // reference keeps this one alive after its dialog lets go.
    m_pTempAuswechslung = &oeffnung;
}

void CBlattFenster::VerwirfTempAuswechslung()
{
    // Moved into a local and the member emptied before the deletion, so that a nested call finds
    // nothing pending and the opening lives until the end of this method.
    const CRefPointer<CAuswechslung> pOeffnung = m_pTempAuswechslung;
    m_pTempAuswechslung = nullptr;
    // An opening that is not in the database needs no deletion; only the reference is released,
    // with no change noted.
    if (!pOeffnung || !pOeffnung->IsInDataBase())
        return;
    CLoeschDienste::Get().LoescheAuswechslung(pOeffnung);
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
    AlleAnsichtenNeu();
}

void CBlattFenster::DialogBeendet(UINT nCBID, CAuswechslung& oeffnung, BOOL bGueltig)
{
    (void)oeffnung;
    if (bGueltig)
        VermerkeAenderung(SAenderungsVermerk::kHoelzer);
    // The views are redrawn for an invalid result too, although only a valid one is noted as a
    // change.
    AlleAnsichtenNeu();
    // A skylight placed goes on to the next one.
    if (nCBID == ID_DACHFENSTER_NEU && bGueltig)
    {
        m_bWiederholen = TRUE;
        WiederholeBefehl(ID_DACHFENSTER_NEU);
    }
}

// Runs a step of the dialog under the sheet's error handling: an exception abandons the rest of
// the step and is reported, and does not reach the dialog.
void CBlattFenster::Fuehre(const std::function<void()>& schritt)
{
    try
    {
        schritt();
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CDachFenster::EndData");
    }
}

int CBlattFenster::DOnDestroy()
{
    // Openings left without a size go as the sheet closes.
    VerwirfTempAuswechslung();
    // Both removals come before the base class closes the sheet, the pending opening first.
    PruefeAuswechslungen();
    return CArbeitsBlatt::DOnDestroy();
}

// The sheet's standard commands as menus meet them: the view commands that stand for the view
// letter keys, the item under the mouse in an open menu, and the enabling and checking of the
// commands every sheet answers for.
#include "sheets/ArbeitsBlatt.h"

#include "drawings/area/ArbeitsBereich.h"
#include "geometry/ObjKante.h"
#include "graphics/objects/GOText.h"
#include "graphics/objects/GOWinkel.h"
#include "model/annotations/GOMass.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/res/Styles.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WinApp.h"
#include "sheets/BereichsOptionen.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/exchange/BlattDienste.h"
#include "sheets/tools/WZMessen.h"
#include "sheets/tools/WZMessenExt.h"
#include "sheets/tools/WZPolygonVerschieben.h"
#include "sheets/tools/WZStarter.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <iterator>

namespace
{
// The view commands of the menu and the letter key each stands for.
struct AnsichtsBefehl
{
    UINT nBefehl;
    // The upper-case letter is also the Windows virtual key code of that key, so the value can go
    // to AnsichtsTaste just as OnKeyDown passes its nChar.
    UINT nTaste;
};
// The search takes the first entry with a given id, so each id should stand here once; the order
// is otherwise free.
constexpr AnsichtsBefehl kAnsichtsBefehle[] = {
    {ID_ROTATION_RESET, 'G'},      {ID_ROTATION_ABOVE, 'D'},    {ID_ROTATION_FRONT, 'V'},
    {ID_ROTATION_180, 'R'},        {ID_ROTATION_SIDE, 'S'},     {ID_ROTATION_PLANE, 'K'},
    {ID_ROTATION_USER, 'B'},       {ID_ROTATION_SET_USER, 'U'}, {ID_ROTATION_EDGE, 'X'},
    {ID_ROTATION_PLANE_SIDE, 'Y'}, {ID_ROTATION_TIMBER, 'Z'},
};

// The area options of the hidden-line and rendering commands.
constexpr BereichsOption kOptionVerdeckt = static_cast<BereichsOption>(22);
// This option is read together with kOptionVerdeckt: it tells whether the hidden-line view shows
// the planes or the timbers.
constexpr BereichsOption kOptionFlaechen = static_cast<BereichsOption>(10);
// The area's further kind bits that command 36329 asks for.
constexpr DWORD kBereichsArtBits = 0x30;

// A null pointer or an object of another type both give null, so callers may pass the hover object
// untested and check the result alone.
template <class T> T* Als(CGraphObj* pObjekt)
{
    return dynamic_cast<T*>(pObjekt);
}
} // namespace

// Turns a menu command into its view key: ID_ROTATION_FRONT finds 'V' and calls AnsichtsTaste('V',
// 0). What AnsichtsTaste answers is dropped, so TRUE means that the id is in the table, not that
// the view changed. FALSE leaves the command to the caller.
BOOL CArbeitsBlatt::OnAnsichtsBefehl(UINT nId)
{
    const auto it = std::find_if(std::begin(kAnsichtsBefehle), std::end(kAnsichtsBefehle),
                                 [&](const AnsichtsBefehl& b) { return b.nBefehl == nId; });
    if (it == std::end(kAnsichtsBefehle))
        return FALSE;
    AnsichtsTaste(it->nTaste, 0);
    return TRUE;
}

void CArbeitsBlatt::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    // The main frame makes every menu ready, the sheet's own ones too.
    CWnd* pHaupt = AfxGetMainWnd();
    // A sheet that is itself the main window must not send the message on, or it would land in
    // this handler again without end.
    if (pHaupt && pHaupt != this && pPopupMenu)
        pHaupt->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pPopupMenu->GetSafeHmenu()),
                            MAKELPARAM(nIndex, bSysMenu));
}

// Keeps in m_nMenuePunkt what the mouse is on: 0 once the menu is closed, 1 on a pop-up or
// separator, otherwise the command id.
void CArbeitsBlatt::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    Default();
    // Windows reports a closed menu by flags of 0xFFFF with a null menu handle. This test has to
    // come first, because 0xFFFF also contains the MF_POPUP and MF_SEPARATOR bits and would
    // otherwise be stored as 1.
    if (nFlags == 0xFFFF && !hSysMenu)
        m_nMenuePunkt = 0;
    else if (nFlags & (MF_POPUP | MF_SEPARATOR))
        m_nMenuePunkt = 1;
    else
        m_nMenuePunkt = static_cast<int>(nItemID);
}

void CArbeitsBlatt::OnUpdateAktion(CCmdUI* pCmdUI)
{
    // The sheet kind's hook goes first; a command it has answered is not touched again here.
    if (DOnUpdateCmdUI(pCmdUI))
        return;
    // Finishing and cancelling need a running tool. The other commands that come here instead need
    // a stack in which no tool carries kOhneMessen, and a list sheet greys both groups.
    if (pCmdUI->m_nID == ID_AKTION_FERTIG || pCmdUI->m_nID == ID_AKTION_ABBRECHEN)
        pCmdUI->Enable(!IsListe() && m_AktWerkzeug);
    else
        pCmdUI->Enable(!IsListe() && !HatWerkzeugMitOption(CWZBase::kOhneMessen));
}

// The state is gathered once, then each lambda serves a family of commands that differ by one
// number or flag. A new command of such a family needs just a case with its value.
void CArbeitsBlatt::OnUpdateStandard(CCmdUI* pCmdUI)
{
    if (DOnUpdateCmdUI(pCmdUI))
        return;
    CBlattUmgebung& umgebung = CBlattUmgebung::Get();
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    CGraphObj* pHover = m_HoverObjekt;
    const bool bDokument = umgebung.HatDokument();
    const bool bListe = IsListe() != 0;
    auto* pMass = Als<CGOMass>(pHover);
    // Snapping stays enabled even without an active area; merely the check is then missing.
    // ID_FANG_LOT passes 8 and is checked when the active area's mode is 8.
    const auto fangModus = [&](int nModus)
    {
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(pAktiv && pAktiv->GetFangModus() == nModus);
    };
    const auto rasterModus = [&](int nModus)
    {
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(pAktiv && pAktiv->GetRasterModus() == nModus);
    };
    // The mark can be changed on a dimension of kind kAbstaende alone, but the check ignores the
    // kind: a kPositionen dimension with mark 1 shows the cross entry grey and checked.
    const auto markenArt = [&](int nArt)
    {
        pCmdUI->Enable(pMass && pMass->GetMassArt() == CGOMass::kAbstaende);
        pCmdUI->SetCheck(pMass && pMass->GetMarkenArt() == nArt);
    };
    const auto massArt = [&](WORD wArt)
    {
        pCmdUI->Enable(pMass != nullptr);
        pCmdUI->SetCheck(pMass && pMass->GetMassArt() == wArt);
    };
    // The planes need a roof and the timbers need timbers in the document. The check does not
    // depend on that data, so an entry can be grey and still checked.
    const auto verdeckt = [&](bool bNurFlaechen)
    {
        const bool bDaten = bDokument && (bNurFlaechen ? umgebung.HatDach() : umgebung.HatHoelzer());
        pCmdUI->Enable(bDaten);
        // With option 22 on, option 10 picks the checked entry: on means the planes, off means the
        // timbers. With option 22 off neither is checked, so the two entries are never checked
        // together.
        pCmdUI->SetCheck(pAktiv && HatOption(*pAktiv, kOptionVerdeckt) &&
                         HatOption(*pAktiv, kOptionFlaechen) == bNurFlaechen);
    };
    // Rendering is greyed while the active area has the hidden-line option. Without an active area
    // the data alone decide.
    const auto rendern = [&](bool bFlaechen)
    {
        const bool bDaten = bDokument && (bFlaechen ? umgebung.HatDach() : umgebung.HatHoelzer());
        pCmdUI->Enable(bDaten && !(pAktiv && HatOption(*pAktiv, kOptionVerdeckt)));
    };
    const CBauvorhaben* pProjekt = GetBauvorhaben();
    switch (pCmdUI->m_nID)
    {
    case ID_WANDANSICHT_DREHEN:
        pCmdUI->Enable(IstWandZeichnungAktiv());
        pCmdUI->SetCheck(!umgebung.IsWandansichtGedreht());
        break;
    case ID_LEGENDE:
        pCmdUI->Enable(bDokument && !bListe);
        pCmdUI->SetCheck(HatDekoration() && !bListe);
        break;
    case ID_FREIHOLZ_VERBINDUNGSHOLZ:
    case ID_FREIHOLZ_NEU:
    case ID_FREIHOLZ_BEARBEITEN:
    case ID_FREIHOLZ_LOESCHEN:
    case ID_FREIHOLZ_IN_EBENE:
        // These commands are greyed as long as a tool is current, whatever tool it is.
        pCmdUI->Enable(!m_AktWerkzeug);
        break;
    case ID_TEXT_LOESCHEN:
    case ID_TEXT_BEARBEITEN:
    case ID_TEXT_POSITIONIEREN:
        pCmdUI->Enable(bDokument && Als<CGOText>(pHover));
        break;
    case ID_FANG_AUS:
        // The numbers are the values that GetFangModus answers; they follow neither the order of
        // the cases nor an unbroken count.
        fangModus(1);
        break;
    case ID_FANG_PUNKT:
        fangModus(2);
        break;
    case ID_FANG_KANTE:
        fangModus(3);
        break;
    case ID_FANG_LOT:
        fangModus(8);
        break;
    case ID_FANG_RASTER:
        fangModus(4);
        break;
    case ID_FANG_MITTE:
        fangModus(5);
        break;
    case ID_FANG_SCHNITTPUNKT:
        fangModus(7);
        break;
    case ID_FANG_TANGENTE:
        fangModus(11);
        break;
    case ID_RASTER_AUS:
        rasterModus(0);
        break;
    case ID_RASTER_LINIEN:
        rasterModus(1);
        break;
    case ID_RASTER_PUNKTE:
        rasterModus(2);
        break;
    case ID_CAD_LINIE_NEU:
    case ID_CAD_RECHTECK_NEU:
    case ID_CAD_KREIS_NEU:
    case ID_CAD_POLYGON_NEU:
    case ID_CAD_BOGEN_NEU:
    case ID_CAD_SCHLIESSEN:
    case ID_CAD_AUFLOESEN:
    case ID_LISTE_DRUCKEN:
        pCmdUI->Enable(bDokument);
        break;
    case ID_CAD_EIGENSCHAFTEN:
        // The null test must stay in front, since IsCadObjekt takes the object by reference.
        pCmdUI->Enable(pHover && CWZStarter::Get().IsCadObjekt(*pHover));
        break;
    case ID_TEXT_NEU:
    case ID_MASS_EINGABE:
    case ID_MESSEN_POSITIONIERUNG:
    case ID_BLATT_HOEHENKOTE:
        // The whole tool stack is asked, not just its top: one covered tool with kOhneMessen is
        // enough to grey these entries.
        pCmdUI->Enable(!bListe && !HatWerkzeugMitOption(CWZBase::kOhneMessen));
        break;
    case ID_ZKOPF_FIRMA_ART:
    case ID_ZKOPF_FIRMA_STRASSE:
    case ID_ZKOPF_FIRMA_ORT:
        // The address lines need the project's own flag for the company, while the name entries
        // below are content with a project being there.
        pCmdUI->Enable(pProjekt && pProjekt->m_bFirmenAdresse);
        break;
    case ID_ZKOPF_FIRMA_NAME:
    case ID_ZKOPF_KUNDE_NAME:
        pCmdUI->Enable(pProjekt != nullptr);
        break;
    case ID_ZKOPF_KUNDE_ART:
    case ID_ZKOPF_KUNDE_STRASSE:
    case ID_ZKOPF_KUNDE_ORT:
        pCmdUI->Enable(pProjekt && pProjekt->m_bKundenAdresse);
        break;
    case ID_MASS_MARKE_STRICH:
        markenArt(0);
        break;
    case ID_MASS_MARKE_KREUZ:
        markenArt(1);
        break;
    case ID_MASS_MARKE_KREIS:
        markenArt(2);
        break;
    case ID_MASS_MARKE_PFEIL:
    case ID_SCHNITTPUNKT_NEU:
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        break;
    case ID_MASS_ABSTAENDE:
        massArt(CGOMass::kAbstaende);
        break;
    case ID_MASS_POSITIONEN:
        massArt(CGOMass::kPositionen);
        break;
    case ID_MASS_REFERENZPUNKT:
        pCmdUI->Enable(bDokument && !bListe && pMass && pMass->GetMassArt() == CGOMass::kPositionen);
        break;
    case ID_WINKEL_LOESCHEN:
        pCmdUI->Enable(bDokument && Als<CGOWinkel>(pHover));
        // The text names what the command will do to this angle. One in the database can be
        // deleted; any other is switched on or off by the status bit of value 2: status 3 gives
        // IDS_WINKEL_EIN, status 1 gives IDS_WINKEL_AUS. With no angle under the mouse the text
        // stays as it was.
        if (const CGOWinkel* pWinkel = Als<CGOWinkel>(pHover))
            pCmdUI->SetText(LoadLanguageString(pWinkel->IsInDataBase()    ? IDS_WINKEL_LOESCHEN
                                               : pWinkel->GetStatus() & 2 ? IDS_WINKEL_EIN
                                                                          : IDS_WINKEL_AUS));
        break;
    case ID_WINKEL_VERSCHIEBEN:
        pCmdUI->Enable(bDokument && Als<CGOWinkel>(pHover));
        break;
    case ID_MASS_KETTE_LOESCHEN:
        // Its enabling is left as it is; the text says what it does to the dimension.
        if (pMass)
            pCmdUI->SetText(LoadLanguageString(!pMass->IstGeneriert()   ? IDS_MASS_KETTE_LOESCHEN
                                               : pMass->GetStatus() & 2 ? IDS_MASS_KETTE_EIN
                                                                        : IDS_MASS_KETTE_AUS));
        break;
    case ID_VIEW_HIDDEN_PLANES:
        verdeckt(true);
        break;
    case ID_VIEW_HIDDEN_TIMBER:
        verdeckt(false);
        break;
    case ID_RENDERN_FLAECHEN:
        rendern(true);
        break;
    case ID_RENDERN_HOELZER:
        rendern(false);
        break;
    case ID_BEZUGSPUNKT:
        pCmdUI->Enable(pAktiv && (pAktiv->GetFlags() & CArbeitsBereich::BEREICH_BEZUGSPUNKT));
        break;
    case ID_DXF_LAYER:
        pCmdUI->Enable(bDokument && CBlattDienste::Get().HatDxfUnterlage());
        break;
    case ID_PE_INNENWAND_ANHAENGEN:
        // The running tool sets the state of this entry itself; without a tool nothing is set
        // here.
        if (m_AktWerkzeug)
            m_AktWerkzeug->OnUpdateCmdUI(pCmdUI);
        break;
    case ID_LISTE_TEXTVERARBEITUNG:
    case ID_LISTE_TABELLE:
        pCmdUI->Enable(KannListeExportieren());
        break;
    case ID_BEREICH_ZUSATZART:
        // One of the two bits 0x10 and 0x20 is enough to enable the entry.
        pCmdUI->Enable(pAktiv && (pAktiv->GetFlags() & kBereichsArtBits));
        break;
    case ID_GESCHOSSWAHL:
    {
        // The check needs both the sheet's own flag and the visible bar. With m_bGeschossBar off
        // the entry is grey and unchecked, and the area's option below keeps its value.
        const bool bSichtbar = m_bGeschossBar && umgebung.IsGeschossBarSichtbar();
        pCmdUI->Enable(m_bGeschossBar);
        pCmdUI->SetCheck(bSichtbar);
        // The area's option follows the bar on every menu update.
        if (pAktiv && m_bGeschossBar)
            SetzeOption(*pAktiv, kOptionGeschoss, bSichtbar);
        break;
    }
    default:
        // A command that is routed here without a case of its own is enabled, so one with a
        // condition has to be given a case above.
        pCmdUI->Enable(TRUE);
        break;
    }
}

// Hands the edges of the angle under the mouse to a moving tool. WinkelVerschoben applies such a
// tool's result to the angle that is the hover object at that later time, so the hover has to last
// until then.
void CArbeitsBlatt::OnWinkelVerschieben()
{
    auto* pWinkel = Als<CGOWinkel>(GetHover());
    CArbeitsBereich* pBereich = GetAktiverBereich();
    if (!pWinkel || !pBereich)
        return;
    const CRefPointer<CWZPolygonVerschieben> tool(
        new CWZPolygonVerschieben(ID_WINKEL_VERSCHIEBEN, this, pBereich, this));
    CGraphObjArray kanten;
    pWinkel->SammleKanten(pBereich, &kanten);
    // AddKante gets both end points by reference, so entries that are no CObjKante or lack a point
    // are passed over. The tool starts even if no edge is left.
    for (int i = 0; i < kanten.GetSize(); ++i)
        if (const auto* pKante = dynamic_cast<const CObjKante*>(kanten.GetAt(i));
            pKante && pKante->GetAnfangsPunkt() && pKante->GetEndPunkt())
            tool->AddKante(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt());
    // The edges are complete before the tool starts, so it has the whole outline from its first
    // step.
    tool->Start();
}

// Without an active area there is nothing to measure in, yet the answer is TRUE: the command
// counts as handled in every case.
BOOL CArbeitsBlatt::OnMessen(UINT nId)
{
    CArbeitsBereich* pBereich = GetAktiverBereich();
    if (!pBereich)
        return TRUE;
    CRefPointer<CWZBase> pWerkzeug;
    if (nId == ID_MESSEN_FREI)
        pWerkzeug = new CWZMessenFrei(nId, this, pBereich, this);
    else if (nId == ID_MESSEN_PUNKT_PUNKT)
        pWerkzeug = new CWZMessenPunktPunkt(nId, this, pBereich, this);
    else
    {
        // Every other measuring id is left to CWZMessenExt, which does its own starting, so the
        // shared Start below must not be reached.
        CWZMessenExt::Starte(nId, this, pBereich);
        return TRUE;
    }
    pWerkzeug->Start();
    return TRUE;
}

// ---- the printer setups

void CArbeitsBlatt::BereiteKontextMenueVor(UINT nMenue, CMenu& popup)
{
    // The sheet menus and the position of their printer-setup pop-up.
    struct DruckerPopup
    {
        UINT nMenue;
        // Counted from zero, as GetSubMenu does: 5 is the sixth entry. Adding or removing an entry
        // above the pop-up in the menu resource shifts this number.
        int nPosition;
    };
    static constexpr DruckerPopup kDruckerPopups[] = {{5703, 5}, {IDR_BLATT_KONTEXT, 5}, {5817, 3}};
    for (const DruckerPopup& d : kDruckerPopups)
        if (d.nMenue == nMenue)
            if (CMenu* pDrucker = popup.GetSubMenu(d.nPosition))
                FuellePrinterMenue(pDrucker);
}

// Appends the setups and then drops the entry the pop-up came with. It therefore needs a freshly
// loaded menu with one entry of its own; a second run on the same pop-up would remove the first
// setup.
void CArbeitsBlatt::FuellePrinterMenue(CMenu* pMenue)
{
    // No index matches -1, so no setup is checked unless the call below puts another value here.
    int nAktuell = -1;
    const std::vector<CString> namen =
        CBlattUmgebung::Get().GetDruckEinstellungsNamen(m_nDruckModus, nAktuell);
    // The commands reach the first ten setups only.
    const int n = std::min(static_cast<int>(namen.size()), kDruckerBefehle);
    // The index travels in the command id: the setup at index 3 gets ID_BLATT_DRUCKER + 3, and
    // OnDruckerWahl subtracts the base again. The order of the names must therefore be the one
    // SetAktuelleDruckEinstellung counts by.
    for (int i = 0; i < n; ++i)
        pMenue->AppendMenu(MF_STRING | (i == nAktuell ? MF_CHECKED : MF_UNCHECKED), ID_BLATT_DRUCKER + i, namen[i]);
    pMenue->DeleteMenu(0, MF_BYPOSITION);
}

void CArbeitsBlatt::OnDruckerWahl(UINT nId)
{
    CBlattUmgebung::Get().SetAktuelleDruckEinstellung(m_nDruckModus, static_cast<int>(nId - ID_BLATT_DRUCKER));
}

void CArbeitsBlatt::WinkelVerschoben(const CWZBase& tool)
{
    auto* pWinkel = Als<CGOWinkel>(GetHover());
    const auto* pVerschieben = dynamic_cast<const CWZPolygonVerschieben*>(&tool);
    CArbeitsBereich* pBereich = tool.GetBereich();
    // If the hover has changed to something other than an angle, or the tool is of another kind,
    // the move is dropped.
    if (!pWinkel || !pVerschieben || !pBereich)
        return;
    // The sheet vector as a vector of the model.
    const CPunkt2D w = pBereich->BlattZuWelt(pVerschieben->GetVerschiebung()) - pBereich->BlattZuWelt(CPunkt2D());
    // The mapped origin was subtracted above, so w holds a pure vector without the offset of the
    // area on the sheet. It is added to the displacement already there, so moves add up: 2 along
    // an axis and then 3 gives 5.
    pWinkel->SetVerschiebung(pWinkel->GetVerschiebung() + pBereich->RueckProjektion(w, 0.0));
    OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
}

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
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <iterator>

namespace
{
// The view commands of the menu and the letter key each stands for.
struct AnsichtsBefehl
{
    UINT nBefehl;
    UINT nTaste;
};
constexpr AnsichtsBefehl kAnsichtsBefehle[] = {
    {ID_ROTATION_RESET, 'G'},      {ID_ROTATION_ABOVE, 'D'},    {ID_ROTATION_FRONT, 'V'},
    {ID_ROTATION_180, 'R'},        {ID_ROTATION_SIDE, 'S'},     {ID_ROTATION_PLANE, 'K'},
    {ID_ROTATION_USER, 'B'},       {ID_ROTATION_SET_USER, 'U'}, {ID_ROTATION_EDGE, 'X'},
    {ID_ROTATION_PLANE_SIDE, 'Y'}, {ID_ROTATION_TIMBER, 'Z'},
};

// The area options of the hidden-line and rendering commands.
constexpr BereichsOption kOptionVerdeckt = static_cast<BereichsOption>(22);
constexpr BereichsOption kOptionFlaechen = static_cast<BereichsOption>(10);
// The area's further kind bits that command 36329 asks for.
constexpr DWORD kBereichsArtBits = 0x30;

template <class T> T* Als(CGraphObj* pObjekt)
{
    return dynamic_cast<T*>(pObjekt);
}
} // namespace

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
    if (pHaupt && pHaupt != this && pPopupMenu)
        pHaupt->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pPopupMenu->GetSafeHmenu()),
                            MAKELPARAM(nIndex, bSysMenu));
}

void CArbeitsBlatt::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    Default();
    if (nFlags == 0xFFFF && !hSysMenu)
        m_nMenuePunkt = 0;
    else if (nFlags & (MF_POPUP | MF_SEPARATOR))
        m_nMenuePunkt = 1;
    else
        m_nMenuePunkt = static_cast<int>(nItemID);
}

void CArbeitsBlatt::OnUpdateAktion(CCmdUI* pCmdUI)
{
    if (DOnUpdateCmdUI(pCmdUI))
        return;
    if (pCmdUI->m_nID == ID_AKTION_FERTIG || pCmdUI->m_nID == ID_AKTION_ABBRECHEN)
        pCmdUI->Enable(!IsListe() && m_AktWerkzeug);
    else
        pCmdUI->Enable(!IsListe() && !HatWerkzeugMitOption(CWZBase::kOhneMessen));
}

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
    const auto verdeckt = [&](bool bNurFlaechen)
    {
        const bool bDaten = bDokument && (bNurFlaechen ? umgebung.HatDach() : umgebung.HatHoelzer());
        pCmdUI->Enable(bDaten);
        pCmdUI->SetCheck(pAktiv && HatOption(*pAktiv, kOptionVerdeckt) &&
                         HatOption(*pAktiv, kOptionFlaechen) == bNurFlaechen);
    };
    const auto rendern = [&](bool bFlaechen)
    {
        const bool bDaten = bDokument && (bFlaechen ? umgebung.HatDach() : umgebung.HatHoelzer());
        pCmdUI->Enable(bDaten && !(pAktiv && HatOption(*pAktiv, kOptionVerdeckt)));
    };
    const CBauvorhaben* pProjekt = GetBauvorhaben();
    switch (pCmdUI->m_nID)
    {
    case 406:
        pCmdUI->Enable(bDokument && !bListe);
        pCmdUI->SetCheck(HatDekoration() && !bListe);
        break;
    case 613:
    case 34024:
    case 34025:
    case 34026:
    case 34075:
        pCmdUI->Enable(!m_AktWerkzeug);
        break;
    case 5104:
    case 5105:
    case 33441:
        pCmdUI->Enable(bDokument && Als<CGOText>(pHover));
        break;
    case 20032:
        fangModus(1);
        break;
    case 20033:
        fangModus(2);
        break;
    case 20034:
        fangModus(3);
        break;
    case 20035:
        fangModus(8);
        break;
    case 20036:
        fangModus(4);
        break;
    case 20037:
        fangModus(5);
        break;
    case 20077:
        fangModus(7);
        break;
    case 20081:
        fangModus(11);
        break;
    case 20072:
        rasterModus(0);
        break;
    case 20073:
        rasterModus(1);
        break;
    case 20074:
        rasterModus(2);
        break;
    case 20078:
    case 20086:
    case 20087:
    case 20089:
    case 20170:
    case 20172:
    case 20173:
    case 41009:
        pCmdUI->Enable(bDokument);
        break;
    case 20088:
        pCmdUI->Enable(pHover && CWZStarter::Get().IsCadObjekt(*pHover));
        break;
    case 20115:
    case 20117:
    case 20118:
    case 20171:
        pCmdUI->Enable(!bListe && !HatWerkzeugMitOption(CWZBase::kOhneMessen));
        break;
    case 20150:
    case 20152:
    case 20153:
        pCmdUI->Enable(pProjekt && pProjekt->m_bFirmenAdresse);
        break;
    case 20151:
    case 20155:
        pCmdUI->Enable(pProjekt != nullptr);
        break;
    case 20154:
    case 20156:
    case 20157:
        pCmdUI->Enable(pProjekt && pProjekt->m_bKundenAdresse);
        break;
    case 33442:
        markenArt(0);
        break;
    case 33624:
        markenArt(1);
        break;
    case 33626:
        markenArt(2);
        break;
    case 33625:
    case 34169:
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        break;
    case 33621:
        massArt(CGOMass::kAbstaende);
        break;
    case 33622:
        massArt(CGOMass::kPositionen);
        break;
    case 33623:
        pCmdUI->Enable(bDokument && !bListe && pMass && pMass->GetMassArt() == CGOMass::kPositionen);
        break;
    case ID_WINKEL_LOESCHEN:
        pCmdUI->Enable(bDokument && Als<CGOWinkel>(pHover));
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
    case 33889:
        rendern(true);
        break;
    case 33890:
        rendern(false);
        break;
    case 34061:
        pCmdUI->Enable(pAktiv && (pAktiv->GetFlags() & CArbeitsBereich::BEREICH_BEZUGSPUNKT));
        break;
    case ID_DXF_LAYER:
        pCmdUI->Enable(bDokument && CBlattDienste::Get().HatDxfUnterlage());
        break;
    case 34387:
        if (m_AktWerkzeug)
            m_AktWerkzeug->OnUpdateCmdUI(pCmdUI);
        break;
    case 36231:
    case 36232:
        pCmdUI->Enable(KannListeExportieren());
        break;
    case 36329:
        pCmdUI->Enable(pAktiv && (pAktiv->GetFlags() & kBereichsArtBits));
        break;
    case ID_GESCHOSSWAHL:
    {
        const bool bSichtbar = m_bGeschossBar && umgebung.IsGeschossBarSichtbar();
        pCmdUI->Enable(m_bGeschossBar);
        pCmdUI->SetCheck(bSichtbar);
        // The area's option follows the bar on every menu update.
        if (pAktiv && m_bGeschossBar)
            SetzeOption(*pAktiv, kOptionGeschoss, bSichtbar);
        break;
    }
    default:
        pCmdUI->Enable(TRUE);
        break;
    }
}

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
    for (int i = 0; i < kanten.GetSize(); ++i)
        if (const auto* pKante = dynamic_cast<const CObjKante*>(kanten.GetAt(i));
            pKante && pKante->GetAnfangsPunkt() && pKante->GetEndPunkt())
            tool->AddKante(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt());
    tool->Start();
}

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
        int nPosition;
    };
    static constexpr DruckerPopup kDruckerPopups[] = {{5703, 5}, {kKontextMenue, 5}, {5817, 3}};
    for (const DruckerPopup& d : kDruckerPopups)
        if (d.nMenue == nMenue)
            if (CMenu* pDrucker = popup.GetSubMenu(d.nPosition))
                FuellePrinterMenue(pDrucker);
}

void CArbeitsBlatt::FuellePrinterMenue(CMenu* pMenue)
{
    int nAktuell = -1;
    const std::vector<CString> namen =
        CBlattUmgebung::Get().GetDruckEinstellungsNamen(m_nDruckModus, nAktuell);
    // The commands reach the first ten setups only.
    const int n = std::min(static_cast<int>(namen.size()), kDruckerBefehle);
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
    if (!pWinkel || !pVerschieben || !pBereich)
        return;
    // The sheet vector as a vector of the model.
    const CPunkt2D w = pBereich->BlattZuWelt(pVerschieben->GetVerschiebung()) - pBereich->BlattZuWelt(CPunkt2D());
    pWinkel->SetVerschiebung(pWinkel->GetVerschiebung() + pBereich->RueckProjektion(w, 0.0));
    OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
}

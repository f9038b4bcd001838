/*
 * Runs the 3D sheet, which holds twelve areas over a set of drawings and shows those that belong
 * to the current view. SetAnsicht is the centre: it hides the areas, shows the ones of the new
 * view, and sets the frame's menu and links the caption where the view calls for it. Views of
 * picked planes take two steps: SetAnsicht starts a pick tool, and DTCB_OnEnd, going by the tool's
 * id, fills the drawing from the planes picked and has SetAnsicht show it.
 */
#include "app/views/Blatt3DAnsicht.h"

#include "app/shell/BlattFrame.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/kinds/Zeichnung3DDach.h"
#include "drawings/kinds/Zeichnung3DDrauf.h"
#include "drawings/kinds/Zeichnung3DDraufIcon.h"
#include "drawings/kinds/ZeichnungEinzelflaeche.h"
#include "drawings/kinds/ZeichnungMathDebug.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "geometry/bodybooleans/DebugKopien.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/services/AenderungsVermerk.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Messages.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "values/text/LanguageStrings.h"

#include <memory>

IMPLEMENT_DYNCREATE(CBlatt3DAnsicht, CArbeitsBlattOGL)

BEGIN_MESSAGE_MAP(CBlatt3DAnsicht, CArbeitsBlattOGL)
ON_COMMAND_RANGE(ID_3D_SCHNITT_1, ID_3D_SCHNITT_ZURUECK, &CBlatt3DAnsicht::OnSchnittNummer)
ON_COMMAND(ID_3D_HOLZMAKROS, &CBlatt3DAnsicht::OnHolzMakros)
ON_COMMAND(ID_3D_SPARRENMASS, &CBlatt3DAnsicht::OnSparrenmass)
END_MESSAGE_MAP()

namespace
{
// The area ids of the table, by list index.
constexpr int kBereichsIds[CBlatt3DAnsicht::kBereiche3D] = {1, 2, 7, 6, 8, 9, 11, 12, 5, 4, 10, 3};

// The layer words of an area that shows only the layers named.
constexpr DWORD kLayerAus = 0x70000;
constexpr DWORD kLayerAn = 7;
constexpr int kDachflaechenLayer[] = {10, 4};
constexpr int kEinzelflaechenLayer[] = {10, 12, 13, 11, 2, 3, 4, 23, 43, 63};
constexpr int kWahlLayer = 10;
constexpr DWORD kWahlLayerBits = 0x10001;

// The kinds of carrier planes that the picks offer, in their order.
const std::vector<int> kWahlArten = {2, 11, 3, 1};
// WahlFlaechen goes through the kinds in this order, so a changed order changes the order in which
// planes are offered.
const std::vector<int> kSparrenmassArten = {3, 1, 11, 2};
constexpr int kArtGaupe = 3;

// Hint 6 repaints the whole window before the sheet's own update.
constexpr LPARAM kHinweisNeuZeichnen = 6;

// Writes the off word to the whole table first and the on word to the named layers after it; the
// other way round the named layers would be off again.
template <std::size_t N> void NurLayer(CArbeitsBereich& bereich, const int (&layer)[N])
{
    CLayer& tabelle = bereich.GetLayer();
    for (int i = 0; i < CLayer::kAnzahl; ++i)
        tabelle.SetWort(i, kLayerAus);
    for (int n : layer)
        tabelle.SetWort(n, kLayerAn);
}
} // namespace

CBlatt3DAnsicht::CBlatt3DAnsicht() : CArbeitsBlattOGL(kDruckGrafik)
{
    RemoveAlleBereiche();
    // Puts each new drawing into m_EigeneZeichnungen at once and hands back a plain pointer for
    // the area, so that list has to outlive the areas.
    const auto eigene = [&](CArbeitsZeichnung* pZeichnung) -> CArbeitsZeichnung*
    { return m_EigeneZeichnungen.emplace_back(pZeichnung); };
    CArbeitsZeichnung* pModell = eigene(new CZeichnung3D);
    auto flaeche = [&](int nIndex, CArbeitsZeichnung* pZeichnung, DWORD dwFlags)
    { return AddRandBereich(kBereichsIds[nIndex], pZeichnung, dwFlags); };
    flaeche(kBereich3D, pModell, 0xF0472);
    flaeche(kBereichDachMasse, eigene(new CZeichnung3DDrauf), 0x190472);
    NurLayer(*flaeche(kBereichDachflaechen, eigene(new CZeichnung3DDach), 0x10472), kDachflaechenLayer);
    flaeche(kBereichSchnittDebug, eigene(new CZeichnungMathDebug), 0x472);
    // Shows the same model drawing as the 3D area, with flags and a layer setting of its own.
    flaeche(kBereichWahl, pModell, 0x442)->SetLayerFlag(kWahlLayer, kWahlLayerBits);
    NurLayer(*flaeche(kBereichEinzelflaeche, eigene(new CZeichnungEinzelflaeche), 0x442),
             kEinzelflaechenLayer);
    flaeche(kBereichDraufsicht, eigene(new CZeichnungEinzelDraufsicht), 0x100472);
    flaeche(kBereichDraufsichtMaschine, eigene(new CZeichnungEinzelDraufsicht), 0x200472);
    auto pLegende = std::make_unique<CBereichLegende>(kBereichsIds[kBereichLegende], this, TRUE);
    pLegende->SetZeichnung(eigene(new CZeichnungLegende));
    AddBereich(std::move(pLegende));
    auto pIcon = std::make_unique<CBereichIcon>(kBereichsIds[kBereichIcon], this);
    pIcon->SetZeichnung(eigene(new CZeichnung3DDraufIcon));
    AddBereich(std::move(pIcon));
    auto pFlaechenIcon = std::make_unique<CBereichIcon>(kBereichsIds[kBereichFlaechenIcon], this);
    pFlaechenIcon->SetZeichnung(eigene(new CZeichnungEinzelflaecheIcon));
    AddBereich(std::move(pFlaechenIcon));
    // Gets no drawing here; SetAnsicht links it to the area of the view shown.
    AddBereich(std::make_unique<CBereichZeichnungsbeschriftung>(kBereichsIds[kBereichBeschriftung], this));
}

CBlatt3DAnsicht::~CBlatt3DAnsicht()
{
    // Has to come before the areas are removed, since it changes the area itself.
    if (CArbeitsBereich* pBereich = GetBereich(kBereich3D))
    {
        pBereich->ClearLayerFlag(22, CLayer::ZEICHNEN);
        pBereich->StelleEbene10Wieder();
    }
    // The areas point at the drawings; they go first.
    RemoveAlleBereiche();
}

void CBlatt3DAnsicht::OnInitialUpdate()
{
    CArbeitsBlattOGL::OnInitialUpdate();
    // The model follows the storeys shown in the bar; its storey list is locked meanwhile.
    if (const CArbeitsBereich* pAktiv = GetAktiverBereich();
        pAktiv && (pAktiv->GetFlags() & CArbeitsBereich::BEREICH_GESCHOSS))
        FuelleGeschossBar(1, nullptr);
    SetAnsicht(kAnsicht3D);
}

CArbeitsBereich* CBlatt3DAnsicht::GetAktiverBereich() const
{
    const int nAnsicht = GetAnsicht();
    // For the plain views the view number is also the area's index. Numbers from kWahlDraufsicht
    // up name a pick without an area of its own, and SetAnsicht stores such a number for a moment
    // before replacing it, so they map to the pick area.
    return GetBereich(nAnsicht >= kWahlDraufsicht ? kBereichWahl : nAnsicht);
}

BOOL CBlatt3DAnsicht::HaeltLayerBeimDrehen(const CArbeitsBereich& bereich) const
{
    return &bereich == GetBereich(kBereich3D);
}

int CBlatt3DAnsicht::GetSpecialToolbarId() const
{
    return GetAnsicht() == kAnsicht3D ? kSpezialToolbar : 0;
}

void CBlatt3DAnsicht::ZeigeBereich(int nIndex, BOOL bZeigen)
{
    if (CArbeitsBereich* pBereich = GetBereich(nIndex))
        pBereich->SetAktiv(bZeigen);
}

void CBlatt3DAnsicht::SetzeRahmenMenue(UINT nMenu)
{
    if (auto* pRahmen = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        pRahmen->CreateDynaMenu(nMenu);
}

void CBlatt3DAnsicht::SetAnsicht(int nAnsicht)
{
    // GetSpecialToolbarId answers for the current view, so this has to run before the new number
    // is stored. Going from kAnsicht3D to kAnsichtDachMasse leaves with kSpezialToolbar here, and
    // the id of 0 at the end restores nothing.
    if (nAnsicht != GetAnsicht())
        CBlattUmgebung::Get().SpezialToolbarVerlassen(GetSpecialToolbarId());
    CArbeitsBlattOGL::SetAnsicht(nAnsicht);
    // A view without a case below therefore shows just the legend, the caption and an icon.
    for (int i = 0; i < kBereiche3D; ++i)
        ZeigeBereich(i, FALSE);
    ZeigeBereich(kBereichLegende, TRUE);
    ZeigeBereich(kBereichBeschriftung, TRUE);
    // The range test needs the numbers of the three plane views to stay together, with
    // kAnsichtDraufsicht between the other two.
    const bool bFlaechen = nAnsicht >= kAnsichtEinzelflaeche && nAnsicht <= kAnsichtDraufsichtMaschine;
    ZeigeBereich(bFlaechen ? kBereichFlaechenIcon : kBereichIcon, TRUE);
    switch (nAnsicht)
    {
    case kAnsicht3D:
        ZeigeBereich(kBereich3D, TRUE);
        GetBereich(kBereich3D)->SetOpenGL(GetSettingInt("OGL_MODE") != 0);
        SetzeRahmenMenue(0);
        VerbindeZeichnungen(kBereichBeschriftung, kBereich3D);
        break;
    case kAnsichtDachMasse:
        ZeigeBereich(kBereichDachMasse, TRUE);
        VerbindeZeichnungen(kBereichLegende, kBereichDachMasse);
        VerbindeZeichnungen(kBereichBeschriftung, kBereichDachMasse);
        SetzeRahmenMenue(IDR_3D_DACH_MENU);
        break;
    case kAnsichtDachflaechen:
        ZeigeBereich(kBereichDachflaechen, TRUE);
        SetzeRahmenMenue(0);
        VerbindeZeichnungen(kBereichBeschriftung, kBereichDachflaechen);
        break;
    case kAnsichtSchnittDebug:
        ZeigeBereich(kBereichSchnittDebug, TRUE);
        SetzeRahmenMenue(IDR_3D_SCHNITT_MENU);
        VerbindeZeichnungen(kBereichBeschriftung, kBereichSchnittDebug);
        break;
    case kAnsichtFlaechenWahl:
        ZeigeBereich(kBereichWahl, TRUE);
        StarteFlaechenWahl(ID_3D_EINZELFLAECHE, kWahlArten, false, 1);
        break;
    case kAnsichtEinzelflaeche:
    case kAnsichtDraufsicht:
    case kAnsichtDraufsichtMaschine:
        ZeigeBereich(nAnsicht, TRUE);
        VerbindeZeichnungen(kBereichLegende, nAnsicht);
        VerbindeZeichnungen(kBereichIcon, nAnsicht);
        VerbindeZeichnungen(kBereichBeschriftung, nAnsicht);
        break;
    case kWahlDraufsicht:
    case kWahlDraufsichtMaschine:
        // Calls the base class, since this class's own SetAnsicht would start the single-plane
        // pick as well. From here on the stored view is the pick area's own, and which plan
        // follows is kept in the tool's id alone.
        CArbeitsBlattOGL::SetAnsicht(kAnsichtFlaechenWahl);
        ZeigeBereich(kBereichWahl, TRUE);
        // The count is 0 here and 1 for the single plane; ZeigeDraufsicht takes every plane
        // picked, ZeigeEinzelflaeche the first.
        StarteFlaechenWahl(nAnsicht == kWahlDraufsicht ? ID_3D_DRAUFSICHT : ID_3D_DRAUFSICHT_MASCHINE,
                           kWahlArten, false, 0);
        break;
    default:
        break;
    }
    if (const int nLeiste = GetSpecialToolbarId())
        CBlattUmgebung::Get().SpezialToolbarWiederherstellen(nLeiste);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlatt3DAnsicht::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The mask leaves other bits of the hint out of the comparison, while the base class still
    // gets the hint whole. Without a window there is nothing to invalidate.
    if ((lHint & kHinweisMaske) == kHinweisNeuZeichnen && GetSafeHwnd())
        Invalidate(TRUE);
    CArbeitsBlattOGL::OnUpdate(pSender, lHint, pHint);
}

// ---- the plane picks

std::vector<CTraegerFlaeche*> CBlatt3DAnsicht::WahlFlaechen(const std::vector<int>& arten, bool bAlleGaupen)
{
    std::vector<CTraegerFlaeche*> flaechen;
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    if (!pTraeger)
        return flaechen;
    // The kinds form the outer loop, so planes come out grouped by kind and within a kind in the
    // carrier's order. For the kinds {2, 11, 3, 1}, planes of kinds 1, 2, 1, 2 come out as indexes
    // 1, 3, 0, 2.
    for (int nArt : arten)
        for (int i = 0; i < pTraeger->GetAnzahlFlaechen(); ++i)
        {
            CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i);
            if (!pFlaeche || pFlaeche->GetArt() != nArt)
                continue;
            // Planes of kind kArtGaupe pass only when GetHausGrund gives something and
            // IsBogenGaupe is false, unless the caller asks for all of them, as OnSparrenmass
            // does.
            if (nArt == kArtGaupe && !bAlleGaupen && (!pFlaeche->GetHausGrund() || pFlaeche->IsBogenGaupe()))
                continue;
            flaechen.push_back(pFlaeche);
        }
    return flaechen;
}

void CBlatt3DAnsicht::StarteFlaechenWahl(UINT nToolId, const std::vector<int>& arten, bool bAlleGaupen,
                                         WORD wAnzahl)
{
    // The tool works in the area active now, so the caller has to set the view first. The planes
    // have to be in before Start, and the result arrives in DTCB_OnEnd under nToolId.
    CRefPointer<CWZFlaechenAuswahl<CTraegerFlaeche>> pWahl(new CWZFlaechenAuswahl<CTraegerFlaeche>(
        nToolId, this, GetAktiverBereich(), this, 0, wAnzahl, nullptr, nullptr, 0, 2, TRUE));
    for (CTraegerFlaeche* pFlaeche : WahlFlaechen(arten, bAlleGaupen))
        pWahl->AddFlaecheMitStift(pFlaeche, pFlaeche, kWahlStift, FALSE, FALSE);
    pWahl->Start();
}

void CBlatt3DAnsicht::OnSparrenmass()
{
    StarteFlaechenWahl(ID_3D_SPARRENMASS, kSparrenmassArten, true, 1);
}

void CBlatt3DAnsicht::DTCB_OnEnd(const CWZBase& tool)
{
    switch (tool.GetToolID())
    {
    case ID_3D_EINZELFLAECHE:
        ZeigeEinzelflaeche(tool);
        break;
    case ID_3D_DRAUFSICHT:
        ZeigeDraufsicht(tool, kBereichDraufsicht, kAnsichtDraufsicht);
        break;
    case ID_3D_DRAUFSICHT_MASCHINE:
        ZeigeDraufsicht(tool, kBereichDraufsichtMaschine, kAnsichtDraufsichtMaschine);
        break;
    case ID_3D_SPARRENMASS:
        WechsleSparrenMass(tool);
        break;
    default:
        break;
    }
}

namespace
{
std::vector<CTraegerFlaeche*> GewaehlteFlaechen(const CWZBase& tool)
{
    auto* pWahl = dynamic_cast<CWZFlaechenAuswahl<CTraegerFlaeche>*>(const_cast<CWZBase*>(&tool));
    return pWahl ? pWahl->GetAuswahlObjekte() : std::vector<CTraegerFlaeche*>{};
}

CZeichnungEinzelflaeche* FlaechenZeichnung(const CArbeitsBereich* pBereich)
{
    // Null covers a missing area and a drawing that is no CZeichnungEinzelflaeche; callers then
    // skip filling it. The plan and icon drawings have to derive from that class to be filled at
    // all.
    return pBereich ? dynamic_cast<CZeichnungEinzelflaeche*>(pBereich->GetZeichnung()) : nullptr;
}
} // namespace

void CBlatt3DAnsicht::ZeigeEinzelflaeche(const CWZBase& tool)
{
    const std::vector<CTraegerFlaeche*> flaechen = GewaehlteFlaechen(tool);
    CArbeitsBereich* pBereich = GetBereich(kBereichEinzelflaeche);
    CZeichnungEinzelflaeche* pZeichnung = FlaechenZeichnung(pBereich);
    CZeichnungEinzelflaeche* pIcon = FlaechenZeichnung(GetBereich(kBereichFlaechenIcon));
    // An empty pick leaves the drawing as it was, and the view is still switched below. A drawing
    // found implies that pBereich is not null.
    if (pZeichnung && !flaechen.empty())
    {
        pZeichnung->ResetGO();
        pZeichnung->MerkeTraegerFlaeche(flaechen.front());
        pZeichnung->RichteAnsichtAus(*pBereich);
    }
    if (pIcon && !flaechen.empty())
    {
        pIcon->ResetGO();
        pIcon->MerkeTraegerFlaeche(flaechen.front());
    }
    SetAnsicht(kAnsichtEinzelflaeche);
}

void CBlatt3DAnsicht::ZeigeDraufsicht(const CWZBase& tool, int nBereich, int nAnsicht)
{
    const std::vector<CTraegerFlaeche*> flaechen = GewaehlteFlaechen(tool);
    CArbeitsBereich* pBereich = GetBereich(nBereich);
    if (CZeichnungEinzelflaeche* pZeichnung = FlaechenZeichnung(pBereich))
    {
        pZeichnung->ResetGO();
        for (CTraegerFlaeche* pFlaeche : flaechen)
        {
            pZeichnung->MerkeTraegerFlaeche(pFlaeche);
            if (const CTraegerPtrArray* pKennung = CTraegerMultiPlane::GetKennungsListe(pFlaeche))
                for (int i = 0; i < pKennung->GetSize(); ++i)
                    if (CTraegerFlaeche* pGleich = pKennung->GetAt(i); pGleich && pGleich != pFlaeche)
                        pZeichnung->MerkeTraegerFlaeche(pGleich);
        }
        pZeichnung->RichteAnsichtAus(*pBereich);
    }
    if (CZeichnungEinzelflaeche* pIcon = FlaechenZeichnung(GetBereich(kBereichFlaechenIcon)))
    {
        // The icon gets the picked planes alone, without the others of their identification lists.
        pIcon->ResetGO();
        for (CTraegerFlaeche* pFlaeche : flaechen)
            pIcon->MerkeTraegerFlaeche(pFlaeche);
    }
    SetAnsicht(nAnsicht);
}

void CBlatt3DAnsicht::WechsleSparrenMass(const CWZBase& tool)
{
    const std::vector<CTraegerFlaeche*> flaechen = GewaehlteFlaechen(tool);
    if (flaechen.empty())
        return;
    CTraegerFlaeche* pFlaeche = flaechen.front();
    // The picked plane is switched here and skipped by pointer in the loop, otherwise it would be
    // switched twice. With the list {A, B, C} and B picked, B changes here and A and C in the
    // loop.
    pFlaeche->WechsleSparrenMass();
    // The planes of the same carrier identification are one roof plane to the user.
    if (const CTraegerPtrArray* pKennung = CTraegerMultiPlane::GetKennungsListe(pFlaeche))
        for (int i = 0; i < pKennung->GetSize(); ++i)
            if (CTraegerFlaeche* pGleich = pKennung->GetAt(i); pGleich && pGleich != pFlaeche)
                pGleich->WechsleSparrenMass();
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

// ---- commands and keys

void CBlatt3DAnsicht::OnSchnittNummer(UINT nId)
{
    CArbeitsBereich* pBereich = GetBereich(kBereichSchnittDebug);
    // The section commands act only while their area is shown; otherwise the command ends without
    // effect.
    if (!pBereich || !IsSichtbar(*pBereich))
        return;
    if (auto* pDebug = dynamic_cast<CZeichnungMathDebug*>(pBereich->GetZeichnung()))
        pDebug->OnSchnittBefehl(nId, pBereich);
}

bool CBlatt3DAnsicht::FrageHolzMakros()
{
    return ::MessageBox(GetSafeHwnd(), LoadLanguageString(IDS_HOLZWAHL_MAKRO_FRAGE),
                        LoadLanguageString(IDS_HOLZWAHL_MAKRO_TITEL), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CBlatt3DAnsicht::OnHolzMakros()
{
    // The carrier is checked first, so the question does not appear when there are no planes to
    // build from.
    if (!GetTraegerMultiPlane() || !FrageHolzMakros())
        return;
    SetAnsicht(kAnsicht3D);
    // Every member is made anew from the carrier planes.
    CBlattUmgebung::Get().KompletteNeuberechnung();
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
}

int CBlatt3DAnsicht::AnsichtsTaste3D(UINT nChar, bool bShift, bool bCtrl)
{
    // Every key reaches this call, with or without Ctrl; the letters below need Shift and Ctrl
    // together.
    NahEbenenTaste(nChar, bShift);
    if (!bShift || !bCtrl)
        return 0;
    if (nChar == 'M')
        SetAnsicht(kAnsichtSchnittDebug);
    else if (nChar == 'R')
    {
        CDebugMathMain::EntferneAufzeichnungen();
        OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
    }
    return 0;
}

int CBlatt3DAnsicht::DOnKeyDown(UINT nChar, UINT, UINT)
{
    // The bit 0x8000 tells that the key is down. The low bit is the toggle state and must not
    // count, so a plain test for non-zero would report a key that is no longer held.
    return AnsichtsTaste3D(nChar, (GetKeyState(VK_SHIFT) & 0x8000) != 0,
                           (GetKeyState(VK_CONTROL) & 0x8000) != 0);
}

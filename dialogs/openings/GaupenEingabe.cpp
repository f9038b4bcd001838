#include "dialogs/openings/GaupenEingabe.h"

#include "core/SwallowExceptions.h"
#include "model/openings/Gaupe.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "platform/base/MessageBox.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <array>
#include <map>

namespace
{
constexpr UINT kStandardSeite = IDD_STANDARD_PAGE;

// The pages of the dormer plane and of the ridge: the ones of the plane differ in the order of the
// plane's two measures.
const std::map<int, std::vector<UINT>> kEingaben = {
    {CGaupenEingabe::kSeiteGaupe,
     {IDV_GAUPE_ART, IDV_GAUPE_LAENGSPOSITION, IDV_GAUPE_BREITE, IDV_GAUPE_BREITE2}},
    {CGaupenEingabe::kSeiteEbeneSchlepp,
     {IDV_GAUPE_NEIGUNG, IDV_GAUPE_HOEHE, IDV_GAUPE_OBERKANTE_PFETTE, IDS_WERT_PFETTENBREITE,
      IDS_WERT_PFETTENSTAERKE, IDS_OBHOLZ_RECHTWINKLIG}},
    {CGaupenEingabe::kSeiteEbeneGiebel,
     {IDV_GAUPE_NEIGUNG, IDV_GAUPE_HOEHE, IDV_GAUPE_OBERKANTE_PFETTE, IDS_WERT_PFETTENSTAERKE,
      IDS_WERT_PFETTENBREITE, IDS_OBHOLZ_RECHTWINKLIG}},
    {CGaupenEingabe::kSeiteFirstSchlepp,
     {IDV_GAUPE_FRONTHOEHE, IDV_GAUPE_SCHWELLE_LAGE, IDV_GAUPE_PROFILPOSITION, IDV_GAUPE_FRONTVERSATZ,
      IDV_GAUPE_UEBERSTAND, IDV_GAUPE_UEBERSTAND_LINKS, IDV_GAUPE_UEBERSTAND_RECHTS}},
    {CGaupenEingabe::kSeiteFirstGiebel,
     {IDV_GAUPE_FRONTHOEHE, IDV_GAUPE_SCHWELLE_LAGE, IDV_GAUPE_PROFILPOSITION, IDV_GAUPE_FRONTVERSATZ,
      IDV_GAUPE_UEBERSTAND, IDV_GAUPE_UEBERSTAND_LINKS, IDV_GAUPE_UEBERSTAND_RECHTS}},
};

// The pairs that stand in one row.
constexpr std::array<std::array<UINT, 2>, 2> kPaare = {
    {{IDV_GAUPE_NEIGUNG, IDV_GAUPE_HOEHE}, {IDV_GAUPE_PROFILPOSITION, IDV_GAUPE_FRONTVERSATZ}}};

UINT SeitenTitel(int nSeite)
{
    switch (nSeite)
    {
    case CGaupenEingabe::kSeiteEbeneSchlepp:
    case CGaupenEingabe::kSeiteEbeneGiebel:
        return IDS_GAUPE_EBENE;
    case CGaupenEingabe::kSeiteFirstSchlepp:
    case CGaupenEingabe::kSeiteFirstGiebel:
        return IDS_GAUPE_FIRST;
    default:
        return IDS_GAUPE;
    }
}

// A triangular dormer is placed by its middle, the others by their start.
UINT LaengsmassLabel(int nArt)
{
    return nArt == CGaupe::kDreieck ? IDS_GAUPE_LAENGSMASS_MITTE : IDS_GAUPE_LAENGSMASS;
}

// The dormer-plane and ridge pages of each kind: the shed dormer's for the kinds with a roof that
// runs from the front eaves into the main roof, the ridge dormer's for those with a ridge.
bool KindHatSeite(int nSeite, int nArt)
{
    switch (nSeite)
    {
    case CGaupenEingabe::kSeiteEbeneSchlepp:
    case CGaupenEingabe::kSeiteFirstSchlepp:
        return nArt == CGaupe::kSchlepp || nArt == CGaupe::kTrapez || nArt == CGaupe::kFledermaus;
    case CGaupenEingabe::kSeiteEbeneGiebel:
    case CGaupenEingabe::kSeiteFirstGiebel:
        return nArt == CGaupe::kGiebel || nArt == CGaupe::kWalm;
    default:
        return true;
    }
}
} // namespace

const std::vector<int>& CGaupenEingabe::GetSeiten()
{
    static const std::vector<int> seiten = []
    {
        std::vector<int> alle;
        for (const auto& [nSeite, eingaben] : kEingaben)
            alle.push_back(nSeite);
        return alle;
    }();
    return seiten;
}

const std::vector<UINT>& CGaupenEingabe::GetEingaben(int nSeite)
{
    static const std::vector<UINT> keine;
    const auto it = kEingaben.find(nSeite);
    return it == kEingaben.end() ? keine : it->second;
}

bool CGaupenEingabe::IsSeiteSichtbar(int nSeite, int nArt)
{
    return kEingaben.count(nSeite) > 0 && KindHatSeite(nSeite, nArt);
}

CGaupenEingabe::CGaupenEingabe(CGaupe& gaupe, bool bNeu, IGaupenEingabeFolge& folge)
    : m_pGaupe(&gaupe), m_bNeu(bNeu), m_Folge(folge)
{
}

void CGaupenEingabe::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    RegisterWerte();
}

void CGaupenEingabe::RegisterWerte()
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return;
    CGaupe& g = *pGaupe;
    AddWerte<CBasisWert, 17>({{IDV_GAUPE_ART, &g.m_Art},
                              {IDV_GAUPE_LAENGSPOSITION, &g.m_Abstand},
                              {IDV_GAUPE_BREITE, &g.m_Breite},
                              {IDV_GAUPE_BREITE2, &g.m_Breite2},
                              {IDV_GAUPE_NEIGUNG, &g.m_Neigung},
                              {IDV_GAUPE_HOEHE, &g.m_Hoehe},
                              {IDV_GAUPE_OBERKANTE_PFETTE, &g.m_Hoehenversatz},
                              {IDS_WERT_PFETTENBREITE, &g.m_EbenenMass[0]},
                              {IDS_WERT_PFETTENSTAERKE, &g.m_EbenenMass[1]},
                              {IDS_OBHOLZ_RECHTWINKLIG, &g.m_Dachstaerke},
                              {IDV_GAUPE_FRONTHOEHE, &g.m_FrontHoehe},
                              // The seventh of the member values: the bottom plate's placement.
                              {IDV_GAUPE_SCHWELLE_LAGE, &g.m_Holzwerte[6]},
                              {IDV_GAUPE_PROFILPOSITION, &g.m_Versatz},
                              {IDV_GAUPE_FRONTVERSATZ, &g.m_FrontVersatz},
                              {IDV_GAUPE_UEBERSTAND, &g.m_SeitenMass[0]},
                              {IDV_GAUPE_UEBERSTAND_LINKS, &g.m_SeitenMass[1]},
                              {IDV_GAUPE_UEBERSTAND_RECHTS, &g.m_SeitenMass[2]}});
}

bool CGaupenEingabe::Oeffne()
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return false;
    pGaupe->m_bNeuBerechnen = FALSE;
    CreateMapper(kLetzteSeite, IDS_GAUPE);
    for (int nSeite : GetSeiten())
    {
        AddPage(nSeite, SeitenTitel(nSeite), kStandardSeite);
        for (UINT nWert : GetEingaben(nSeite))
        {
            AddEingabe(nWert, nSeite);
            SetItemLabel(nWert, nSeite,
                         nWert == IDV_GAUPE_LAENGSPOSITION ? LaengsmassLabel(pGaupe->m_Art.m_Value) : nWert);
        }
        for (const auto& [nErster, nZweiter] : kPaare)
            if (GetItemKey(nErster, GetPageKey(nSeite)) && GetItemKey(nZweiter, GetPageKey(nSeite)))
                LinkItems(nErster, nZweiter, nSeite);
        UpdatePage(nSeite);
    }
    // The plane's two measures swap their labels on the ridge dormer's page.
    SetItemLabel(IDS_WERT_PFETTENBREITE, kSeiteEbeneGiebel, IDS_WERT_PFETTENSTAERKE);
    SetItemLabel(IDS_WERT_PFETTENSTAERKE, kSeiteEbeneGiebel, IDS_WERT_PFETTENBREITE);
    ShowDialog(FALSE, 0, nullptr);
    if (!GetDialog())
        return false;
    CString titel = LoadLanguageString(CGaupe::GetArtTextId(pGaupe->m_Art.m_Value));
    if (const CDachflaechenDialogTyp* pDach = pGaupe->GetDachflaechenPtr())
        titel += ":" + pDach->GetLangname();
    PrepareDialog(titel);
    ZeigeArt();
    return true;
}

void CGaupenEingabe::ZeigeArt()
{
    const CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return;
    const int nArt = pGaupe->m_Art.m_Value;
    for (int nSeite = 1; nSeite <= kLetzteSeite; ++nSeite)
        if (IsSeiteSichtbar(nSeite, nArt))
            EnablePage(nSeite);
        else
            DisablePage(nSeite);
    SetItemLabel(IDV_GAUPE_LAENGSPOSITION, kSeiteGaupe, LaengsmassLabel(nArt));
    const auto frei = [&](const CBasisWert& wert, bool bFrei)
    {
        if (bFrei)
            EnableWert(&wert);
        else
            DisableWert(&wert);
    };
    frei(pGaupe->m_Breite2, nArt == CGaupe::kSchlepp || nArt == CGaupe::kTrapez);
    frei(pGaupe->m_SeitenMass[1], nArt == CGaupe::kSchlepp);
    frei(pGaupe->m_SeitenMass[2], nArt == CGaupe::kSchlepp);
}

bool CGaupenEingabe::OnUpdateDataItemEx(UINT nValueId, int, int, int& nResult)
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return false;
    nResult = 0;
    ZeigeArt();
    // The side overhangs mirror each other until both are given.
    if (nValueId == IDV_GAUPE_UEBERSTAND_LINKS && pGaupe->m_SeitenMass[2].IsUnset())
        pGaupe->m_SeitenMass[2] = pGaupe->m_SeitenMass[1];
    if (nValueId == IDV_GAUPE_UEBERSTAND_RECHTS && pGaupe->m_SeitenMass[1].IsUnset())
        pGaupe->m_SeitenMass[1] = pGaupe->m_SeitenMass[2];
    if (nValueId == IDV_GAUPE_BREITE && pGaupe->m_Breite2.IsUnset())
        pGaupe->m_Breite2 = pGaupe->m_Breite;
    Refresh();
    return true;
}

bool CGaupenEingabe::IsGeaendert() const
{
    const CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return false;
    const CGaupe& g = *pGaupe;
    const CBasisWert* werte[] = {
        &g.m_Art,           &g.m_Abstand,       &g.m_Breite,        &g.m_Breite2,       &g.m_Neigung,
        &g.m_Hoehe,         &g.m_Hoehenversatz, &g.m_EbenenMass[0], &g.m_EbenenMass[1], &g.m_Dachstaerke,
        &g.m_FrontHoehe,    &g.m_Holzwerte[6],  &g.m_Versatz,       &g.m_FrontVersatz,  &g.m_SeitenMass[0],
        &g.m_SeitenMass[1], &g.m_SeitenMass[2]};
    return std::any_of(std::begin(werte), std::end(werte), [](const CBasisWert* p) { return p->m_Changed; });
}

bool CGaupenEingabe::IsGueltig() const
{
    const CGaupe* pGaupe = m_pGaupe;
    return pGaupe && pGaupe->GetDachflaechenPtr() && pGaupe->IsGueltig();
}

bool CGaupenEingabe::Neuaufbau()
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe || !pGaupe->GetDachflaechenPtr())
        return false;
    // A roof the dormer's values cannot give leaves the dormer invalid: the test below tells.
    SwallowExceptions([&] { pGaupe->Neuaufbau(TRUE); });
    return IsGueltig();
}

int CGaupenEingabe::EndData(UINT, void*)
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return 0;
    // A dormer that was there before and keeps its values needs nothing more.
    if (!m_bNeu && !pGaupe->m_Neigung.IsUnset() && !IsGeaendert())
        return 0;
    if (Neuaufbau())
    {
        m_bNeu = false;
        m_Folge.GaupeBestaetigt(*pGaupe);
        return 0;
    }
    AfxMessageBox(LoadLanguageString(IDS_GAUPE_FALSCHER_WINKEL), MB_OK | MB_ICONEXCLAMATION);
    m_Folge.GaupeVerworfen(*pGaupe);
    return 0;
}

BOOL CGaupenEingabe::DOnRollBack(UINT, void*)
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return TRUE;
    if (!m_bNeu && IsGueltig())
        return TRUE;
    if (Neuaufbau())
    {
        m_Folge.GaupeBestaetigt(*pGaupe);
        return TRUE;
    }
    m_Folge.GaupeVerworfen(*pGaupe);
    return FALSE;
}

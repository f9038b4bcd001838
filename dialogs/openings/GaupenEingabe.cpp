#include "dialogs/openings/GaupenEingabe.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "model/openings/Gaupe.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "platform/base/MessageBox.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace
{
constexpr UINT kStandardSeite = IDD_STANDARD_PAGE;

// The pages of the dormer plane, of the ridge, of the hip side and of the wings, by the dialog's
// numbering; the dormer plane's pages differ in the order of the plane's two measures.
const std::map<int, std::vector<UINT>> kEingaben = {
    {CGaupenEingabe::kSeiteGaupe,
     {IDV_GAUPE_ART, IDV_GAUPE_LAENGSPOSITION, IDV_GAUPE_BREITE, IDV_GAUPE_BREITE2}},
    {CGaupenEingabe::kSeiteEbeneSchlepp,
     {IDV_GAUPE_NEIGUNG, IDV_GAUPE_HOEHE, IDV_GAUPE_OBERKANTE_PFETTE, IDS_WERT_PFETTENBREITE,
      IDS_WERT_PFETTENSTAERKE, IDS_OBHOLZ_RECHTWINKLIG}},
    {CGaupenEingabe::kSeiteEbeneGiebel,
     {IDV_GAUPE_NEIGUNG, IDV_GAUPE_HOEHE, IDV_GAUPE_OBERKANTE_PFETTE, IDS_WERT_PFETTENSTAERKE,
      IDS_WERT_PFETTENBREITE, IDS_OBHOLZ_RECHTWINKLIG}},
    {CGaupenEingabe::kSeiteEbeneRund,
     {IDV_GAUPE_HOEHE, IDV_GAUPE_OBERKANTE_PFETTE, IDS_WERT_PFETTENSTAERKE, IDS_WERT_PFETTENBREITE}},
    {CGaupenEingabe::kSeiteEbeneOchsenauge,
     {IDV_GAUPE_NEIGUNG, IDV_GAUPE_STICH, IDV_GAUPE_PROFILABSTAND, IDV_GAUPE_PROFILHOEHE}},
    {CGaupenEingabe::kSeiteEbeneDreieck,
     {IDV_GAUPE_NEIGUNG, IDV_GAUPE_HOEHE, IDV_GAUPE_PROFILABSTAND, IDV_GAUPE_PROFILHOEHE,
      IDV_GAUPE_UEBERSTAND}},
    {CGaupenEingabe::kSeiteFirstSchlepp,
     {IDV_GAUPE_FRONTHOEHE, IDV_GAUPE_SCHWELLE_LAGE, IDV_GAUPE_PROFILPOSITION, IDV_GAUPE_FRONTVERSATZ,
      IDV_GAUPE_UEBERSTAND, IDV_GAUPE_UEBERSTAND_LINKS, IDV_GAUPE_UEBERSTAND_RECHTS}},
    {CGaupenEingabe::kSeiteFirstGiebel,
     {IDV_GAUPE_FRONTHOEHE, IDV_GAUPE_SCHWELLE_LAGE, IDV_GAUPE_PROFILPOSITION, IDV_GAUPE_FRONTVERSATZ,
      IDV_GAUPE_UEBERSTAND, IDV_GAUPE_UEBERSTAND_LINKS, IDV_GAUPE_UEBERSTAND_RECHTS}},
    {CGaupenEingabe::kSeiteFirstRund,
     {IDV_GAUPE_FRONTHOEHE, IDV_GAUPE_SCHWELLE_LAGE, IDV_GAUPE_PROFILPOSITION, IDV_GAUPE_FRONTVERSATZ,
      IDV_GAUPE_UEBERSTAND, IDV_GAUPE_UEBERSTAND_LINKS, IDV_GAUPE_UEBERSTAND_RECHTS}},
    {CGaupenEingabe::kSeiteWalm,
     {IDV_GAUPE_WALM_FUSSHOEHE, IDV_GAUPE_WALM_FUSSHOEHE_BERECHNEN, IDV_GAUPE_WALMNEIGUNG,
      IDV_GAUPE_WALMLAENGE}},
    {CGaupenEingabe::kSeiteFluegelTrapez, {IDV_GAUPE_TRAPEZLAENGE, IDV_GAUPE_SEITENNEIGUNG}},
    {CGaupenEingabe::kSeiteFluegelBogen,
     {IDV_MASS1, IDV_MASS2, IDV_GAUPE_FLUEGEL_GRUPPE3, IDV_GAUPE_FLUEGEL_GRUPPE4,
      IDV_GAUPE_FLUEGEL_GRUPPE5, IDV_GAUPE_FLUEGEL_SCHALTER}},
    {CGaupenEingabe::kSeiteFluegelFledermaus,
     {IDV_GAUPE_TRAPEZLAENGE, IDV_GAUPE_SEITENNEIGUNG, IDV_MASS1, IDV_MASS2}},
    {CGaupenEingabe::kSeiteFluegelGruppe,
     {IDV_GAUPE_FLUEGEL_GRUPPE1, IDV_GAUPE_FLUEGEL_GRUPPE2, IDV_GAUPE_FLUEGEL_GRUPPE3,
      IDV_GAUPE_FLUEGEL_GRUPPE4, IDV_GAUPE_FLUEGEL_GRUPPE5}},
};

// The pairs that stand in one row.
constexpr std::array<std::array<UINT, 2>, 5> kPaare = {{{IDV_GAUPE_NEIGUNG, IDV_GAUPE_HOEHE},
                                                        {IDV_GAUPE_PROFILPOSITION, IDV_GAUPE_FRONTVERSATZ},
                                                        {IDV_GAUPE_PROFILABSTAND, IDV_GAUPE_PROFILHOEHE},
                                                        {IDV_GAUPE_WALMNEIGUNG, IDV_GAUPE_WALMLAENGE},
                                                        {IDV_GAUPE_TRAPEZLAENGE, IDV_GAUPE_SEITENNEIGUNG}}};

// The pages each kind shows besides the first.
const std::map<int, std::vector<int>> kSeitenDerArt = {
    {CGaupe::kSchlepp, {CGaupenEingabe::kSeiteEbeneSchlepp, CGaupenEingabe::kSeiteFirstSchlepp}},
    {CGaupe::kGiebel, {CGaupenEingabe::kSeiteEbeneGiebel, CGaupenEingabe::kSeiteFirstGiebel}},
    {CGaupe::kWalm,
     {CGaupenEingabe::kSeiteEbeneGiebel, CGaupenEingabe::kSeiteFirstGiebel, CGaupenEingabe::kSeiteWalm}},
    {CGaupe::kDreieck, {CGaupenEingabe::kSeiteEbeneDreieck}},
    {CGaupe::kTrapez,
     {CGaupenEingabe::kSeiteEbeneSchlepp, CGaupenEingabe::kSeiteFirstSchlepp,
      CGaupenEingabe::kSeiteFluegelTrapez}},
    {CGaupe::kFledermaus,
     {CGaupenEingabe::kSeiteEbeneSchlepp, CGaupenEingabe::kSeiteFirstSchlepp,
      CGaupenEingabe::kSeiteFluegelFledermaus, CGaupenEingabe::kSeiteFluegelGruppe}},
    {CGaupe::kRund,
     {CGaupenEingabe::kSeiteEbeneRund, CGaupenEingabe::kSeiteFirstRund, CGaupenEingabe::kSeiteFluegelBogen}},
    {CGaupe::kOchsenauge, {CGaupenEingabe::kSeiteEbeneOchsenauge, CGaupenEingabe::kSeiteFluegelBogen}},
};

// The dormer's values by their input ids.
std::vector<std::pair<UINT, CBasisWert*>> WerteDer(CGaupe& g)
{
    return {{IDV_GAUPE_LAENGSPOSITION, &g.m_Abstand},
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
            {IDV_GAUPE_UEBERSTAND_RECHTS, &g.m_SeitenMass[2]},
            {IDV_GAUPE_WALM_FUSSHOEHE, &g.m_WalmFussHoehe},
            {IDV_GAUPE_WALM_FUSSHOEHE_BERECHNEN, &g.m_WalmFussHoeheBerechnen},
            {IDV_GAUPE_WALMNEIGUNG, &g.m_Walmwinkel},
            {IDV_GAUPE_WALMLAENGE, &g.m_WalmLaenge},
            {IDV_GAUPE_STICH, &g.m_Stich},
            {IDV_GAUPE_PROFILABSTAND, &g.m_DreieckAbstand},
            {IDV_GAUPE_PROFILHOEHE, &g.m_DreieckVersatz},
            {IDV_MASS1, &g.m_FluegelMass[0]},
            {IDV_MASS2, &g.m_FluegelMass[1]},
            {IDV_GAUPE_FLUEGEL_GRUPPE1, &g.m_FluegelGruppe[0]},
            {IDV_GAUPE_FLUEGEL_GRUPPE2, &g.m_FluegelGruppe[1]},
            {IDV_GAUPE_FLUEGEL_GRUPPE3, &g.m_FluegelGruppe[2]},
            {IDV_GAUPE_FLUEGEL_GRUPPE4, &g.m_FluegelGruppe[3]},
            {IDV_GAUPE_FLUEGEL_GRUPPE5, &g.m_FluegelGruppe[4]},
            {IDV_GAUPE_FLUEGEL_SCHALTER, &g.m_FluegelSchalter},
            {IDV_GAUPE_TRAPEZLAENGE, &g.m_TrapezLaenge},
            {IDV_GAUPE_SEITENNEIGUNG, &g.m_Trapezwinkel}};
}

void Zuruecksetzen(Double& wert)
{
    wert.m_Value = 0.0;
    wert.m_Status = CBasisWert::kUnset;
}

UINT SeitenTitel(int nSeite)
{
    switch (nSeite)
    {
    case CGaupenEingabe::kSeiteGaupe:
        return IDS_GAUPE;
    case CGaupenEingabe::kSeiteFirstSchlepp:
    case CGaupenEingabe::kSeiteFirstGiebel:
    case CGaupenEingabe::kSeiteFirstRund:
        return IDS_GAUPE_FIRST;
    case CGaupenEingabe::kSeiteWalm:
        return IDS_GAUPE_WALMSEITE;
    case CGaupenEingabe::kSeiteFluegelTrapez:
    case CGaupenEingabe::kSeiteFluegelBogen:
    case CGaupenEingabe::kSeiteFluegelFledermaus:
    case CGaupenEingabe::kSeiteFluegelGruppe:
        return IDS_GAUPE_FLUEGEL;
    default:
        return IDS_GAUPE_EBENE;
    }
}

// A triangular dormer is placed by its middle, the others by their start.
UINT LaengsmassLabel(int nArt)
{
    return nArt == CGaupe::kDreieck ? IDS_GAUPE_LAENGSMASS_MITTE : IDS_GAUPE_LAENGSMASS;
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
    if (nSeite == kSeiteGaupe)
        return true;
    const auto it = kSeitenDerArt.find(nArt);
    return it != kSeitenDerArt.end() && std::count(it->second.begin(), it->second.end(), nSeite) > 0;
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
    AddWerte<Listptr, 1>({{IDV_GAUPE_ART, &m_Art}});
    for (const auto& [nId, pWert] : WerteDer(*pGaupe))
    {
        AddWert(nId, pWert);
        pWert->m_Owner = this;
    }
}

bool CGaupenEingabe::Oeffne()
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return false;
    pGaupe->m_bNeuBerechnen = FALSE;
    // The kind is chosen by its name.
    m_Art.m_Entries.RemoveAll();
    for (int nArt = CGaupe::kSchlepp; nArt <= CGaupe::kOchsenauge; ++nArt)
        m_Art.AddEntry(LoadLanguageString(CGaupe::GetArtTextId(nArt)), nArt);
    static_cast<Int&>(m_Art) = pGaupe->m_Art;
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
    // The plane's two measures swap their labels on the ridge and round dormers' pages.
    for (const int nSeite : {kSeiteEbeneGiebel, kSeiteEbeneRund})
    {
        SetItemLabel(IDS_WERT_PFETTENBREITE, nSeite, IDS_WERT_PFETTENSTAERKE);
        SetItemLabel(IDS_WERT_PFETTENSTAERKE, nSeite, IDS_WERT_PFETTENBREITE);
    }
    SetItemSchalter(IDV_GAUPE_WALM_FUSSHOEHE_BERECHNEN, kSeiteWalm);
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
    CGaupe* pGaupe = m_pGaupe;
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
    // The kinds without side overhangs, the ox-eye without any, drop them.
    if (nArt == CGaupe::kDreieck || nArt == CGaupe::kTrapez || nArt == CGaupe::kFledermaus ||
        nArt == CGaupe::kOchsenauge)
    {
        Zuruecksetzen(pGaupe->m_SeitenMass[2]);
        Zuruecksetzen(pGaupe->m_SeitenMass[1]);
    }
    if (nArt == CGaupe::kOchsenauge)
        Zuruecksetzen(pGaupe->m_SeitenMass[0]);
}

void CGaupenEingabe::BerechneWalmFussHoehe()
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return;
    CGaupe& g = *pGaupe;
    if (g.m_WalmFussHoeheBerechnen.m_Value == 0)
    {
        EnableWert(&g.m_WalmFussHoehe);
        return;
    }
    const double c = std::cos(g.m_Neigung);
    if (g.m_Neigung.IsUnset() || std::fabs(c) <= GeoEps())
        return;
    // The hip's eaves at the height of the cheeks' eaves.
    g.m_WalmFussHoehe.m_Value =
        g.m_Hoehenversatz + g.m_Dachstaerke / c - std::tan(g.m_Neigung) * g.m_SeitenMass[2];
    g.m_WalmFussHoehe.m_Status = CBasisWert::kSet;
    g.m_WalmFussHoehe.m_Changed = true;
    DisableWert(&g.m_WalmFussHoehe);
}

bool CGaupenEingabe::OnUpdateDataItemEx(UINT nValueId, int, int, int& nResult)
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return false;
    nResult = 0;
    if (nValueId == IDV_GAUPE_ART)
    {
        const int nArt = m_Art.m_Value;
        pGaupe->m_Art.m_Value = nArt;
        pGaupe->m_Art.m_Status = m_Art.m_Status;
        pGaupe->m_Art.m_Changed = pGaupe->m_Art.m_Changed || m_Art.m_Changed;
    }
    ZeigeArt();
    BerechneWalmFussHoehe();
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
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return false;
    if (pGaupe->m_Art.m_Changed)
        return true;
    const auto werte = WerteDer(*pGaupe);
    return std::any_of(werte.begin(), werte.end(), [](const auto& wert) { return wert.second->m_Changed; });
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

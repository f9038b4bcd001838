// The wall sheet's inner-wall mode: the mode commands and the sheet's menu, the inner walls in the
// ground-plan tool, and the sheet's side of placing, chaining, editing, splitting and deleting them.
#include "app/views/WandBlatt.h"

#include "dialogs/groundplan/InnenwandLage.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/layers/Schichten.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "platform/ui/CmdTarget.h"
#include "sheets/BlattUmgebung.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <cmath>
#include <optional>

using namespace polyedit;

namespace
{
// The wall's corners A-D: its faces A-B and C-D.
std::array<CPunkt, 4> Flaechen(CWand& wand)
{
    return {wand.GetA(), wand.GetB(), wand.GetC(), wand.GetD()};
}

// The corners the tool lettered for the wall an inner wall stands on; none without a parent.
std::optional<std::array<CPunkt, 4>> ParentEcken(const CInnenWand& wand)
{
    CWand* pParent = wand.GetParent();
    if (!pParent)
        return std::nullopt;
    return Flaechen(*pParent);
}
} // namespace

// ---- the mode

void CBlattWand::SetAnsicht(int nAnsicht)
{
    if (nAnsicht == GetAnsicht())
        return;
    if (nAnsicht == kAussenwaende || nAnsicht == kInnenwaende)
    {
        CArbeitsBlatt::SetAnsicht(nAnsicht);
        // A half-done input of the other mode does not carry over.
        if (m_pWerkzeug)
            m_pWerkzeug->OnEscape();
    }
    Neu();
}

bool CBlattWand::WandModusBefehl(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    // New ground plans are entered among the exterior walls only.
    if (nCode == CN_UPDATE_COMMAND_UI && IsInnenwandModus() &&
        (nID == kBefehlGrundErstellen || nID == kBefehlPolygonGrund))
    {
        if (!pHandlerInfo)
            static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
        return true;
    }
    if ((nID != ID_WB_AUSSENWAENDE && nID != ID_WB_INNENWAENDE) ||
        (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI))
        return false;
    if (pHandlerInfo)
        return true;
    const int nModus = nID == ID_WB_INNENWAENDE ? kInnenwaende : kAussenwaende;
    const bool bGeschoss = GetGeschoss() != nullptr;
    if (nCode == CN_UPDATE_COMMAND_UI)
    {
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        pCmdUI->Enable(bGeschoss);
        pCmdUI->SetCheck(bGeschoss && GetAnsicht() == nModus);
    }
    else if (bGeschoss)
        SetAnsicht(nModus);
    return true;
}

void CBlattWand::ZeigeMenue()
{
    CBlattUmgebung::Get().SetzeBlattMenue(*this, IDR_WANDBLATT_MENU);
}

void CBlattWand::LadeInnenwaende(CGeschoss& geschoss)
{
    CRefObjectArray<CWand> waende;
    geschoss.GetInnenwaende(waende);
    for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
        if (CWand* pWand = waende.GetAt(i))
            m_pWerkzeug->AddKante(pWand->GetStartPunkt(), pWand->GetEndPunkt(), pWand);
}

std::vector<std::array<CPunkt, 2>> CBlattWand::InnenwandUmrisse(const CGeschoss& geschoss)
{
    CRefObjectArray<CWand> waende;
    geschoss.GetInnenwaende(waende);
    std::vector<std::array<CPunkt, 2>> linien;
    for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
        if (CWand* pWand = waende.GetAt(i))
        {
            const std::array<CPunkt, 4> e = Flaechen(*pWand);
            for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{0, 2}, std::pair{1, 3}})
                linien.push_back({e[static_cast<size_t>(a)], e[static_cast<size_t>(b)]});
        }
    return linien;
}

// ---- what the tool asks

std::vector<CPunkt> CBlattWand::BezugsEcken(CObject* pInnenwand)
{
    const auto* pWand = dynamic_cast<CInnenWand*>(pInnenwand);
    const std::optional<std::array<CPunkt, 4>> ecken = pWand ? ParentEcken(*pWand) : std::nullopt;
    return ecken ? std::vector<CPunkt>(ecken->begin(), ecken->end()) : std::vector<CPunkt>();
}

namespace
{
// A core of the settings' width, when they hold one.
CRefPointer<CSchichten> WandaufbauAusEinstellungen(double CGlobalSettings::*pBreite)
{
    CRefPointer<CSchichten> pAufbau(new CSchichten);
    if (const CGlobalSettings* pSettings = GetGlobalSettings(); pSettings && pSettings->*pBreite > 0.0)
        pAufbau->SetStaerke(0, pSettings->*pBreite);
    return pAufbau;
}
} // namespace

CSchichten* CBlattWand::GetInnenwandAufbau()
{
    if (!m_pInnenwandAufbau)
        m_pInnenwandAufbau = WandaufbauAusEinstellungen(&CGlobalSettings::m_Mauerbreiten_2);
    return m_pInnenwandAufbau;
}

CSchichten* CBlattWand::GetAussenwandAufbau()
{
    if (!m_pAussenwandAufbau)
        m_pAussenwandAufbau = WandaufbauAusEinstellungen(&CGlobalSettings::m_Mauerbreiten_1);
    return m_pAussenwandAufbau;
}

CSchichten* CBlattWand::GetSeitenAufbau(CObject* pSeite)
{
    auto* pWand = dynamic_cast<CWand*>(pSeite);
    return pWand && !dynamic_cast<CInnenWand*>(pWand) ? pWand->GetSchichten() : nullptr;
}

bool CBlattWand::IstFortgesetzt(CObject* pInnenwand)
{
    const auto* pWand = dynamic_cast<CInnenWand*>(pInnenwand);
    return pWand && pWand->GetFortsetzung() != nullptr;
}

void CBlattWand::LeseInnenwandWerte(CInnenWand& wand, WandWerte& werte)
{
    werte = WandWerte();
    werte.bInnenwand = 1;
    werte.nBezugsecke = CWZGrundEdit::BezugsartZuEcke(wand.m_nBezugsecke);
    werte.nPruefwert = wand.m_bBisZurWand ? 1 : 0;
    werte.nSeitenCode = wand.m_nBezugsseite == 1 ? 6 : 5;
    werte.dAbsoluterWinkel = wand.GetAbsolutenWinkel();
    // Measured as the inner-wall dialog measures, from the corners the tool letters, so that the
    // dialog confirmed unchanged leaves the wall where it is.
    const CPunkt start = wand.GetStartPunkt();
    const CPunkt ende = wand.GetEndPunkt();
    SInnenwandLage lage{werte.nBezugsecke};
    const std::optional<std::array<CPunkt, 4>> ecken = ParentEcken(wand);
    if (!ecken || !InnenwandLageAus(*ecken, start, ende, false, lage))
        lage.dLaenge = std::hypot(ende.x - start.x, ende.y - start.y);
    werte.dLaengsabstand = lage.dLaengs;
    // Beyond a half turn the distance across is kept with the side it lies on.
    werte.dQuerabstand = lage.dQuer * (std::sin(lage.dWinkel) < 0.0 ? -1.0 : 1.0);
    werte.dLaenge = lage.dLaenge;
    werte.dInnenwinkel = lage.dWinkel;
}

// ---- what the tool does

void CBlattWand::InnenwandGeaendert(CInnenWand& wand)
{
    wand.MakeDirty();
    if (CGeschoss* pGeschoss = wand.GetGeschoss())
        pGeschoss->SetNeuBerechnen(TRUE);
    Neu();
}

void CBlattWand::SetzeInnenwand(CInnenWand& wand, const CPunkt& start, const CPunkt& ende, int nBezugsart,
                                int bVerbinden)
{
    CWand* pParent = wand.GetParent();
    if (!pParent)
        return;
    wand.m_nBezugsecke = nBezugsart;
    wand.m_bBisZurWand = bVerbinden ? 1 : 0;
    const std::array<CPunkt, 4> r = Flaechen(*pParent);
    wand.SetzeLage(start, ende, start, ende, r[0], r[1], r[2], r[3]);
    wand.SetWinkel((ende - start).GetWinkelXY() - (r[1] - r[0]).GetWinkelXY());
}

void CBlattWand::InnenwandNeu(PolyEditNachricht& nachricht, CObject* pBezugswand, const CPunkt& start,
                              const CPunkt& ende, int bRechts, int nBezugsart, int bVerbinden)
{
    nachricht.kanten.clear();
    auto* pParent = dynamic_cast<CWand*>(pBezugswand);
    if (!pParent || !pParent->GetHausGrund())
        return;
    // The parent holds the new wall.
    const CRefPointer<CInnenWand> pWand(new CInnenWand(pParent, start, ende, bVerbinden ? TRUE : FALSE,
                                                       nBezugsart, bRechts ? 1 : 0, *GetInnenwandAufbau(),
                                                       CString(), FALSE, 0));
    InnenwandGeaendert(*pWand);
    nachricht.kanten = KanteVon(pWand);
}

void CBlattWand::InnenwandAnhaengen(PolyEditNachricht& nachricht, CObject* pVorherige, const CPunkt& start,
                                    const CPunkt& ende, int bRechts, int bVerbinden)
{
    // The appended wall starts at the end of the previous one's face A-B: its corner B.
    constexpr int kBezugsartEckeB = 2;
    InnenwandNeu(nachricht, pVorherige, start, ende, bRechts, kBezugsartEckeB, bVerbinden);
}

void CBlattWand::InnenwandAendern(PolyEditNachricht& nachricht, CObject* pInnenwand, const CPunkt& start,
                                  const CPunkt& ende, int bRechts, int nBezugsart, int bVerbinden,
                                  const WandWerte&)
{
    nachricht.kanten.clear();
    auto* pWand = dynamic_cast<CInnenWand*>(pInnenwand);
    if (!pWand)
        return;
    pWand->m_nBezugsseite = pWand->m_nBezugsseiteGewaehlt = bRechts ? 1 : 0;
    SetzeInnenwand(*pWand, start, ende, nBezugsart, bVerbinden);
    InnenwandGeaendert(*pWand);
    nachricht.kanten = KanteVon(pWand);
}

int CBlattWand::InnenwandNachricht(int nNachricht, PolyEditNachricht& nachricht, CInnenWand& wand)
{
    const CRefPointer<CInnenWand> halten(&wand);
    nachricht.kanten.clear();
    switch (nNachricht)
    {
    case kVorherige:
        nachricht.kanten = KanteVon(wand.GetParent());
        return 1;
    case kLetzte:
    {
        // The last wall of the chain the inner wall belongs to, where "Append interior wall" goes on.
        CInnenWand* pLetzte = &wand;
        while (CInnenWand* pWeiter = pLetzte->GetFortsetzung())
            pLetzte = pWeiter;
        nachricht.kanten = KanteVon(pLetzte);
        return 1;
    }
    case kSeitenFlaechen:
    case kInnenwandFlaechen:
    {
        // The walls appended to an inner wall are built like it.
        if (nNachricht == kInnenwandFlaechen)
            if (const CSchichten* pSchichten = wand.GetVorhandeneSchichten())
                *GetInnenwandAufbau() = *pSchichten;
        std::array<CPunkt, 4> e = Flaechen(wand);
        if (nNachricht == kInnenwandFlaechen && wand.m_nBezugsseite == 1)
            std::swap_ranges(e.begin(), e.begin() + 2, e.begin() + 2);
        nachricht.kanten = {PolyEditKante(&e[0], &e[1], nullptr), PolyEditKante(&e[2], &e[3], nullptr)};
        return 1;
    }
    case kKanteLoeschen:
        if (CGeschoss* pGeschoss = wand.GetGeschoss())
        {
            pGeschoss->RemoveHausseite(&wand);
            pGeschoss->SetNeuBerechnen(TRUE);
        }
        Neu();
        return 1;
    case kWandWerte:
    {
        // The values of the "by points" dialog, measured from the parent's lettered corners.
        const WandWerte& werte = m_pWerkzeug ? m_pWerkzeug->GetWandWerte() : WandWerte();
        const std::optional<std::array<CPunkt, 4>> ecken = ParentEcken(wand);
        const SInnenwandLage lage{werte.nBezugsecke, werte.dLaengsabstand, werte.dQuerabstand, werte.dLaenge,
                                  werte.dInnenwinkel};
        CPunkt start;
        CPunkt ende;
        if (!ecken || !InnenwandPunkte(*ecken, lage, false, start, ende))
            return 0;
        wand.m_nBezugsseite = wand.m_nBezugsseiteGewaehlt = werte.nSeitenCode == 6 ? 1 : 0;
        SetzeInnenwand(wand, start, ende, CWZGrundEdit::EckeZuBezugsart(werte.nBezugsecke), werte.nPruefwert);
        break;
    }
    case kTeilenBeiAbstand:
    {
        // Measured from the start of the wall's face C-D.
        constexpr int kVonEckeC = 3;
        wand.Teilen(nachricht.punkt.x, kVonEckeC);
        break;
    }
    case kWandhoehe:
        break;
    default:
        return 0;
    }
    InnenwandGeaendert(wand);
    return 1;
}

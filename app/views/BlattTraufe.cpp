/*
 * Switches one sheet between a building to pick a roof plane in and that plane drawn flat. The end
 * of the pick stores the plane, fills the flat drawing and changes the view; the opening tools
 * then work on the stored plane and report back through OeffnungenGeaendert. That report sets a
 * flag which DOnDestroy turns into one computation of the building. Running tools are ended before
 * a new pick or opening tool starts.
 */
#include "app/views/BlattTraufe.h"

#include "app/shell/BlattFrame.h"
#include "app/views/WZTraufenLoch.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "drawings/kinds/ZeichnungEinzelflaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "platform/ui/Messages.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"

IMPLEMENT_DYNCREATE(CBlattTraufe, CArbeitsBlatt)

BEGIN_MESSAGE_MAP(CBlattTraufe, CArbeitsBlatt)
ON_COMMAND(ID_TRAUFE_FLAECHE_WAEHLEN, &CBlattTraufe::OnFlaecheWaehlen)
ON_COMMAND(ID_TRAUFE_LOCH_ERZEUGEN, &CBlattTraufe::OnLochErzeugen)
ON_COMMAND(ID_TRAUFE_LOCH_LOESCHEN, &CBlattTraufe::OnLochLoeschen)
ON_UPDATE_COMMAND_UI_RANGE(ID_TRAUFE_LOCH_ERZEUGEN, ID_TRAUFE_LOCH_LOESCHEN, &CBlattTraufe::OnUpdateLoch)
END_MESSAGE_MAP()

namespace
{
// The areas by list index: the building to pick in, the plane flat.
constexpr int kIndexModell = 0;
constexpr int kIndexFlaeche = 1;
constexpr DWORD kFlagsModell = 0x40442;
constexpr DWORD kFlagsFlaeche = 0x442;
} // namespace

CBlattTraufe::CBlattTraufe() : m_pModell(new CZeichnung3D), m_pFlaechenZeichnung(new CZeichnungEinzelflaeche)
{
    // The list must be empty here: the two areas added below then take the indexes 0 and 1 that
    // kIndexModell and kIndexFlaeche stand for. Changing their order would swap the views.
    RemoveAlleBereiche();
    AddRandBereich(kBereichModell, m_pModell, kFlagsModell);
    AddRandBereich(kBereichFlaeche, m_pFlaechenZeichnung, kFlagsFlaeche);
}

CBlattTraufe::~CBlattTraufe()
{
    // The tools and the areas point at the drawings; they go first.
    KillAlleWerkzeuge();
    RemoveAlleBereiche();
}

void CBlattTraufe::OnInitialUpdate()
{
    CArbeitsBlatt::OnInitialUpdate();
    if (auto* pRahmen = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        pRahmen->CreateDynaMenu(IDR_TRAUFE_MENU);
}

// Gives an empty list when the building has no carrier, so callers need no check of their own.
std::vector<CTraegerFlaeche*> CBlattTraufe::Dachflaechen()
{
    std::vector<CTraegerFlaeche*> flaechen;
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    for (int i = 0; pTraeger && i < pTraeger->GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i); pFlaeche && pFlaeche->IsDachflaeche())
            flaechen.push_back(pFlaeche);
    return flaechen;
}

void CBlattTraufe::SetAnsicht(int nAnsicht)
{
    // A pick that ends in the flat view is taken off by its tool stack; a new choice ends what runs.
    if (nAnsicht == kAnsichtWahl)
        KillAlleWerkzeuge();
    // The base takes the new view number first; the active area, the rebuild and the pick follow,
    // so that the pick starts on a sheet already built.
    CArbeitsBlatt::SetAnsicht(nAnsicht);
    for (int i : {kIndexModell, kIndexFlaeche})
        if (CArbeitsBereich* pBereich = GetBereich(i))
            pBereich->SetAktiv(i == (nAnsicht == kAnsichtFlaeche ? kIndexFlaeche : kIndexModell));
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
    if (nAnsicht == kAnsichtWahl)
        StarteFlaechenWahl();
}

CArbeitsBereich* CBlattTraufe::GetAktiverBereich() const
{
    // The same rule as in SetAnsicht: a view number other than kAnsichtFlaeche means the building
    // area.
    return GetBereich(GetAnsicht() == kAnsichtFlaeche ? kIndexFlaeche : kIndexModell);
}

void CBlattTraufe::StarteFlaechenWahl()
{
    CRefPointer<CWZFlaechenAuswahl<CTraegerFlaeche>> pWahl(new CWZFlaechenAuswahl<CTraegerFlaeche>(
        ID_WZ_TRAUFE_FLAECHE, this, GetBereich(kIndexModell), this, 1, 1, nullptr, nullptr, 0, 2, FALSE));
    const std::vector<CTraegerFlaeche*> flaechen = Dachflaechen();
    for (auto it = flaechen.rbegin(); it != flaechen.rend(); ++it)
        pWahl->AddFlaecheMitStift(*it, *it, kWahlStift, FALSE, FALSE);
    // Without a roof plane no tool is started and the building is just shown.
    if (!flaechen.empty() && pWahl->Start())
        pWahl->SetStatusText(ID_WZ_TRAUFE_FLAECHE);
}

void CBlattTraufe::DTCB_OnEnd(const CWZBase& tool)
{
    // The ends of tools with another id are ignored here.
    if (tool.GetToolID() != ID_WZ_TRAUFE_FLAECHE)
        return;
    auto* pWahl = dynamic_cast<CWZFlaechenAuswahl<CTraegerFlaeche>*>(const_cast<CWZBase*>(&tool));
    const std::vector<CTraegerFlaeche*> gewaehlt =
        pWahl ? pWahl->GetAuswahlObjekte() : std::vector<CTraegerFlaeche*>{};
    // A failed cast and an empty pick both end here, and the plane picked earlier stays.
    if (gewaehlt.empty())
        return;
    m_pFlaeche = gewaehlt.back();
    // The flat drawing is filled before the view changes, because SetAnsicht rebuilds the sheet
    // from it.
    ZeigeFlaeche();
    SetAnsicht(kAnsichtFlaeche);
}

int CBlattTraufe::DTCB_OnCancel(const CWZBase& tool)
{
    // Posted rather than called: the command leads to KillAlleWerkzeuge, which must not run while
    // the cancelled tool is still inside this callback.
    if (tool.GetToolID() == ID_WZ_TRAUFE_FLAECHE)
        PostMessage(WM_COMMAND, ID_TRAUFE_FLAECHE_WAEHLEN);
    return 0;
}

void CBlattTraufe::ZeigeFlaeche()
{
    // Reset first, so that nothing of the plane shown before remains; when m_pFlaeche is null, no
    // plane is noted in its place.
    m_pFlaechenZeichnung->ResetGO();
    if (m_pFlaeche)
        m_pFlaechenZeichnung->MerkeTraegerFlaeche(m_pFlaeche);
    if (CArbeitsBereich* pBereich = GetBereich(kIndexFlaeche))
        m_pFlaechenZeichnung->RichteAnsichtAus(*pBereich);
}

void CBlattTraufe::OeffnungenGeaendert()
{
    // Set here and read in DOnDestroy, so several changes in a row cost one computation on
    // leaving.
    m_bGeaendert = true;
    ZeigeFlaeche();
}

int CBlattTraufe::DOnDestroy()
{
    // The tools go before the computation, which can drop the planes they work on.
    KillAlleWerkzeuge();
    if (CGesamtBerechnung* pBerechnung = m_bGeaendert ? GetGesamtBerechnung() : nullptr)
        pBerechnung->Berechnen(1, 1, 1);
    return 0;
}

void CBlattTraufe::OnFlaecheWaehlen()
{
    SetAnsicht(kAnsichtWahl);
}

void CBlattTraufe::OnLochErzeugen()
{
    KillAlleWerkzeuge();
    // The sheet's tool stack holds it once started.
    const CRefPointer<CWZ_TraufenLoch_Gummiband> pBand(new CWZ_TraufenLoch_Gummiband(*this));
    // A band that does not start is released with pBand at the end of the function.
    if (pBand->Start())
        pBand->SetStatusText(ID_TRAUFE_LOCH_ERZEUGEN);
}

void CBlattTraufe::OnLochLoeschen()
{
    KillAlleWerkzeuge();
    const CRefPointer<CWZ_TraufenLoch_Lochwahl> pWahl(new CWZ_TraufenLoch_Lochwahl(*this));
    // With no opening in the plane the pick is not started, and no status text appears.
    if (pWahl->HatLoecher() && pWahl->Start())
        pWahl->SetStatusText(ID_TRAUFE_LOCH_LOESCHEN);
}

void CBlattTraufe::OnUpdateLoch(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetAnsicht() == kAnsichtFlaeche && m_pFlaeche != nullptr);
}

/*
 * Builds a sheet from one purlin drawing and its title block, and turns menu commands into pick
 * tools that work on the sheet. The constructor sets up the areas; OnInitialUpdate then chooses
 * the view, and SetAnsicht activates the purlin area, installs the menu and triggers the rebuild.
 * The two plane commands go straight to their start functions, while the joint commands share one
 * handler that finds the tool's kind in a table.
 */
#include "app/views/BlattKoppelpfetten.h"

#include "app/shell/BlattFrame.h"
#include "app/views/WZKoppelpfette.h"
#include "app/views/WZKoppelpfettenStoss.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/kinds/ZeichnungKoppelpfette.h"
#include "graphics/layers/Layer.h"
#include "sprache/common/ids/KoppelpfettenBlattIds.h"

// The runtime class creates the sheet through its default constructor, so that constructor must
// stay. ON_COMMAND_EX passes the command ID on, which lets the joint commands share OnStossBefehl.
IMPLEMENT_DYNCREATE(CBlatt_Koppelpfetten, CArbeitsBlatt)

BEGIN_MESSAGE_MAP(CBlatt_Koppelpfetten, CArbeitsBlatt)
ON_COMMAND(ID_KOPPELPFETTE_FLAECHENWAHL, &CBlatt_Koppelpfetten::OnKoppelpfettenFlaechenWahl)
ON_COMMAND(ID_KOPPELPFETTE_LOESCHEN_FLAECHENWAHL, &CBlatt_Koppelpfetten::OnKoppelpfettenLoeschenFlaechenWahl)
ON_COMMAND_EX(ID_STOSS_VERSCHIEBEN, &CBlatt_Koppelpfetten::OnStossBefehl)
ON_COMMAND_EX(ID_STOSS_LOESCHEN, &CBlatt_Koppelpfetten::OnStossBefehl)
ON_COMMAND_EX(ID_STOSS_EINFUEGEN, &CBlatt_Koppelpfetten::OnStossBefehl)
ON_COMMAND_EX(ID_STOSS_ZURUECKSETZEN, &CBlatt_Koppelpfetten::OnStossBefehl)
ON_COMMAND_EX(ID_STOSS_OHNE, &CBlatt_Koppelpfetten::OnStossBefehl)
END_MESSAGE_MAP()

CBlatt_Koppelpfetten::CBlatt_Koppelpfetten() : m_pZeichnung(new CZeichnungKoppelpfette)
{
    // The areas of the base class go first, so that the purlin area, added before the title block,
    // is the one found at kIndexKoppelpfetten (0).
    RemoveAlleBereiche();
    // The purlins and their markers lie on the coupled-purlin layer, which areas leave off unless
    // asked: this sheet is about them.
    AddRandBereich(kBereichKoppelpfetten, m_pZeichnung, kKoppelpfettenFlags)
        ->SetLayerFlag(CWahlobject_CKoppelpfette_Stoss::kLayer, CLayer::ZEICHNEN);
    AddBereich(std::make_unique<CBereichZeichnungsbeschriftung>(kBereichBeschriftung, this));
    VerbindeZeichnungen(1, kIndexKoppelpfetten);
}

CBlatt_Koppelpfetten::~CBlatt_Koppelpfetten()
{
    // The tools and the areas point at the drawing; they go first.
    KillAlleWerkzeuge();
    RemoveAlleBereiche();
}

void CBlatt_Koppelpfetten::OnInitialUpdate()
{
    CArbeitsBlatt::OnInitialUpdate();
    SetAnsicht(kIndexKoppelpfetten);
}

void CBlatt_Koppelpfetten::SetAnsicht(int nAnsicht)
{
    // The base class takes the new index before the rebuild at the end. If the parent frame is not
    // a CBlattFrame, the cast gives null and only the menu is left out.
    CArbeitsBlatt::SetAnsicht(nAnsicht);
    GetBereich(kIndexKoppelpfetten)->SetAktiv(TRUE);
    if (auto* pRahmen = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        pRahmen->CreateDynaMenu(IDR_KOPPELPFETTEN_MENU);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

CArbeitsBereich* CBlatt_Koppelpfetten::GetAktiverBereich() const
{
    return GetBereich(GetAnsicht());
}

void CBlatt_Koppelpfetten::OnKoppelpfettenFlaechenWahl()
{
    StarteKoppelpfettenFlaechenWahl(*this);
}

void CBlatt_Koppelpfetten::OnKoppelpfettenLoeschenFlaechenWahl()
{
    StarteKoppelpfettenLoeschWahl(*this);
}

// Looks the command up in the table and starts the tool of the matching row: ID_STOSS_OHNE, for
// example, starts the pick with EArt::kOhne. An ID without a row starts nothing, and the result is
// TRUE all the same. A new joint command needs both a row here and a message map entry.
BOOL CBlatt_Koppelpfetten::OnStossBefehl(UINT nBefehl)
{
    static constexpr struct
    {
        UINT nBefehl;
        CWZ_Stoss_Wahl::EArt eArt;
    } kWerkzeuge[] = {{ID_STOSS_VERSCHIEBEN, CWZ_Stoss_Wahl::EArt::kVerschieben},
                      {ID_STOSS_LOESCHEN, CWZ_Stoss_Wahl::EArt::kLoeschen},
                      {ID_STOSS_EINFUEGEN, CWZ_Stoss_Wahl::EArt::kEinfuegen},
                      {ID_STOSS_ZURUECKSETZEN, CWZ_Stoss_Wahl::EArt::kZuruecksetzen},
                      {ID_STOSS_OHNE, CWZ_Stoss_Wahl::EArt::kOhne}};
    for (const auto& werkzeug : kWerkzeuge)
        if (werkzeug.nBefehl == nBefehl)
            CWZ_Stoss_Wahl::Starte(*this, werkzeug.eArt);
    return TRUE;
}

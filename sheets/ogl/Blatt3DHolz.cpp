/*
 * Shows the building model for picking members and then the picked members alone, with OpenGL when
 * the setting asks for it. Opening the sheet starts a pick in the model view; the end of the pick
 * fills the members' drawing and calls SetAnsicht to show it. Of the two 3D areas SetAnsicht turns
 * on at most one at a time, while title, icon and legend stay on in both views.
 */
#include "sheets/ogl/Blatt3DHolz.h"

#include "core/SwallowExceptions.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "drawings/kinds/Zeichnung3DDraufIcon.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "model/members/Holz.h"
#include "model/settings/SettingFunctions.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sprache/common/ids/SheetIds.h"

#include <cmath>
#include <memory>
#include <numbers>

IMPLEMENT_DYNCREATE(CBlatt3DHolz, CArbeitsBlattOGL)

namespace
{
constexpr DWORD kFlags3D = 0xA0472;
constexpr double kVollkreis = 2.0 * std::numbers::pi;
constexpr int kDekorationen[] = {CBlatt3DHolz::kBereichBeschriftung, CBlatt3DHolz::kBereichIcon,
                                 CBlatt3DHolz::kBereichLegende};

double ImVollkreis(double x)
{
    // floor also brings negative angles into the range from 0 up to 2 pi: -pi/2 becomes 3 pi/2,
    // and 5 pi becomes pi.
    return x - std::floor(x / kVollkreis) * kVollkreis;
}

std::unique_ptr<CArbeitsBereich> Bereich3D(int nId, CArbeitsBlatt* pBlatt, CArbeitsZeichnung* pZeichnung)
{
    auto pBereich =
        std::make_unique<CArbeitsBereich>(nId, pBlatt, 0.025, 0.025, -0.099, -0.025, 0.0, 0.0, 0, kFlags3D);
    pBereich->SetZeichnung(pZeichnung);
    return pBereich;
}
} // namespace

CBlatt3DHolz::CBlatt3DHolz()
    : CArbeitsBlattOGL(kDruckGrafik), m_pModell(new CZeichnung3D), m_pHolzZeichnung(new CZeichnung3DHolz),
      m_pIcon(new CZeichnung3DDraufIcon), m_pLegende(new CZeichnungLegende)
{
    // SetAnsicht reaches the areas by their position, so the list starts empty and the order of
    // these additions must stay in step with the constants.
    RemoveAlleBereiche();
    AddBereich(Bereich3D(kBereichModell, this, m_pModell));
    AddBereich(Bereich3D(kBereichModell + 1, this, m_pHolzZeichnung));
    AddBereich(std::make_unique<CBereichZeichnungsbeschriftung>(kBereichModell + 2, this));
    auto pIcon = std::make_unique<CBereichIcon>(kBereichModell + 3, this);
    pIcon->SetZeichnung(m_pIcon);
    AddBereich(std::move(pIcon));
    auto pLegende = std::make_unique<CBereichLegende>(kBereichModell + 4, this, TRUE);
    pLegende->SetZeichnung(m_pLegende);
    AddBereich(std::move(pLegende));
    // The qualified call takes the base's version; this class's own SetAnsicht would touch tools
    // and drawings while the sheet is still being built. OnInitialUpdate calls that one after the
    // base has done its part.
    CArbeitsBlatt::SetAnsicht(kAnsichtModell);
}

CBlatt3DHolz::~CBlatt3DHolz()
{
    // A destructor must not throw.
    SwallowExceptions([this] { ResetHolzKoerper(); }, "Fehler in void CBlatt3DHolz::ResetHolzKoerper()");
    // The areas point at the drawings; they go first.
    RemoveAlleBereiche();
}

void CBlatt3DHolz::OnInitialUpdate()
{
    CArbeitsBlattOGL::OnInitialUpdate();
    SetAnsicht(kNeueWahl);
}

CZeichnung3DHolz& CBlatt3DHolz::GetHolzZeichnung() const
{
    return *m_pHolzZeichnung;
}

void CBlatt3DHolz::ResetHolzKoerper()
{
    m_pHolzZeichnung->ResetGO();
}

void CBlatt3DHolz::SetAnsicht(int nAnsicht)
{
    PostKillTool(0, FALSE);
    for (int k = 0; k < GetBereichAnzahl(); ++k)
        GetBereich(k)->SetAktiv(FALSE);
    for (const int k : kDekorationen)
        GetBereich(k)->SetAktiv(TRUE);
    if (nAnsicht == kAnsichtHoelzer)
    {
        CArbeitsBlatt::SetAnsicht(kAnsichtHoelzer);
        GetBereich(kAnsichtHoelzer)->SetAktiv(TRUE);
        // With the setting at 0 this area has no OpenGL mode, so GetGLBereich does not find it and
        // the members are left to the base's drawing.
        GetBereich(kAnsichtHoelzer)->SetOpenGL(GetSettingInt("OGL_MODE") != 0);
        // The icon shows the chosen members, the title names their drawing.
        VerbindeZeichnungen(kBereichIcon, kAnsichtHoelzer);
        VerbindeZeichnungen(kBereichBeschriftung, kAnsichtHoelzer);
    }
    else if (nAnsicht == kNeueWahl)
    {
        CArbeitsBlatt::SetAnsicht(kAnsichtModell);
        GetBereich(kAnsichtModell)->SetAktiv(TRUE);
        const CRefPointer<CWZBase> pWahl(new CWZ_3DHolz_Holzwahl(IDS_HOLZ_EINZELN_WAEHLEN, this, GetBereich(kAnsichtModell)));
        // A failed start does not leave the method: the alignment and the rebuild below still run
        // for the model view.
        try
        {
            if (pWahl->Start())
                pWahl->SetStatusText(IDS_HOLZ_EINZELN_WAEHLEN);
        }
        catch (...)
        {
            // The user asked for a new pick: the failure is told and the sheet shows the model.
            MeldeBefehlsFehler("Fehler in CWZ_3DHolz_Holzwahl");
        }
    }
    for (int k = 0; k < GetBereichAnzahl(); ++k)
        if (CArbeitsBereich* pBereich = GetBereich(k); IsSichtbar(*pBereich) && pBereich->GetZeichnung())
            pBereich->GetZeichnung()->RichteAnsichtAus(*pBereich);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlatt3DHolz::DreheAnsicht(CArbeitsBereich* pBereich, double& d1, double& d3)
{
    // d1 and d3 come in as turns and go out as the new absolute angles: 6.0 turned by 0.5 gives
    // 6.5, wrapped to about 0.217. The area's own angles are not changed here.
    d1 = ImVollkreis(d1 + pBereich->GetAnsichtWinkel(1));
    d3 = ImVollkreis(pBereich->GetAnsichtWinkel(3) + d3);
    m_bNeuAufbau = 1;
}

// ---- the pick

CWZ_3DHolz_Holzwahl::CWZ_3DHolz_Holzwahl(UINT nToolId, CBlatt3DHolz* pBlatt, CArbeitsBereich* pBereich)
    : CWZGraphObjAuswahl<CHolz>(nToolId, pBlatt, pBereich, this, 0, 0, nullptr, nullptr, 0,
                                CWZBase::kOption2),
      m_Blatt(*pBlatt)
{
    m_wOptionen |= CWZBase::kOption20;
    // The candidates are an offer: a pick that cannot load them starts with those it has.
    SwallowExceptions([this] { ReloadObjekte(); }, "Fehler in CWZ_3DHolz_Holzwahl");
}

void CWZ_3DHolz_Holzwahl::ReloadObjekte()
{
    if (const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe());
}

void CWZ_3DHolz_Holzwahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        CZeichnung3DHolz& zeichnung = m_Blatt.GetHolzZeichnung();
        // The former choice is emptied first, so a new pick replaces it instead of adding to it; a
        // pick without members ends in an empty drawing.
        zeichnung.ResetGO();
        // Members without a body are left out. The rest must be noted before SetAnsicht, which
        // aligns the view and starts the rebuild from what the drawing then holds.
        for (CHolz* pHolz : GetAuswahlObjekte())
            if (pHolz->GetKoerper())
                zeichnung.MerkeHolz(pHolz);
        m_Blatt.SetAnsicht(CBlatt3DHolz::kAnsichtHoelzer);
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CWZ_3DHolz_Holzwahl::TCB_OnEnd ");
    }
}

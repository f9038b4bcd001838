#include "app/views/CommandUiRules.h"

#include "app/views/Blaetter.h"
#include "app/views/ProjektModell.h"
#include "app/views/ViewCommandTable.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FrameIds.h"

#include <algorithm>
#include <vector>

namespace
{
// The predicates of the rules; each is asked only when a rule needs it, since some walk the whole
// object store.
class Fragen
{
public:
    explicit Fragen(const CCommandUiLage& lage) : m_Lage(lage), m_Modell(lage.GetModell()) {}

    bool D() const { return m_Lage.HatDokument(); }
    const CBauvorhaben* BV() const { return m_Lage.GetBauvorhaben(); }
    bool P() const { return D() && BV(); }
    bool Inhalt() const { return BV() && BV()->GetAnzahlObjekte(TRUE) > 0; }
    CArbeitsBlatt* S() const { return m_Lage.GetAktivesBlatt(); }
    bool SIst(CRuntimeClass* pKlasse) const { return S() && S()->IsKindOf(pKlasse); }
    const CProjektModell& M() const { return m_Modell; }
    const CCommandUiLage& Lage() const { return m_Lage; }
    bool Dach() const { return m_Modell.IsDachVorhanden(); }
    bool Wand() const { return m_Modell.IsWandTraegerVorhanden(); }
    bool Boden() const { return m_Modell.IsBodenVorhanden(); }
    bool Holz() const { return m_Modell.IsHolzVorhanden(); }
    bool Modus2() const { return BV() && BV()->GetKonstruktionsart() == CBauvorhaben::kMehrereSchichten; }

private:
    const CCommandUiLage& m_Lage;
    const CProjektModell& m_Modell;
};

using Regel = void (*)(CCmdUI&, const Fragen&);

struct Zeile
{
    std::vector<UINT> ids;
    Regel regel;
};

// The first row that names the id decides.
const std::vector<Zeile>& Regeln()
{
    static const std::vector<Zeile> regeln = {
        {{33343, 33467, 33490, 33708, 34045, 34111, 34225, 34332, 34455, 36031, 36067, 36292, 20097},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D()); }},
        {{524, 36047}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.P()); }},
        {{13240, 32788, 33008, 33349, 33358, 33481, 33563, 33594, 33614, 33709, 33939, 33955, 34019, 34035,
          34097, 34129, 34213, 34226, 34231, 34248, 34272, 34296, 34385, 36068, 36069, 36239, 36280},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.Dach()); }},
        {{2392, 33615, 33616, 33727, 33818, 34330, 34331, 34340},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.Holz()); }},
        {{572, 675, 34076, 34077, 34086, 34220, 34221, 34261, 34362},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.Holz()); }},
        {{34423},
         [](CCmdUI& ui, const Fragen& f)
         { ui.Enable(f.D() && !f.SIst(RUNTIME_CLASS(CStatikBlatt)) && f.Holz()); }},
        {{33491, 33671}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && (f.Dach() || f.Wand())); }},
        {{33611},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && (f.Dach() || f.Wand() || f.Boden())); }},
        {{33612},
         [](CCmdUI& ui, const Fragen& f)
         {
             const CArbeitsBereich* pBereich = f.S() ? f.S()->GetAktiverBereich() : nullptr;
             ui.Enable(f.D() && pBereich && pBereich->IsZeichnung3D() && (f.Dach() || f.Wand() || f.Boden()));
         }},
        {{33839, 34099, 34109, 34367, 36123, 36281},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && (f.M().IsGaupeImGeschoss() || f.Wand())); }},
        {{34113, 34271, 36125}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.Wand()); }},
        {{33841, 34115, 34192}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.Boden()); }},
        {{34198, 34219}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && (f.Boden() || f.Wand())); }},
        {{33675},
         [](CCmdUI& ui, const Fragen& f)
         { ui.Enable(f.D() && !f.SIst(RUNTIME_CLASS(COptEdit)) && f.Dach()); }},
        {{33744},
         [](CCmdUI& ui, const Fragen& f)
         { ui.Enable(f.D() && !f.SIst(RUNTIME_CLASS(CSchichtEdit)) && f.Dach()); }},
        {{33433},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && !f.SIst(RUNTIME_CLASS(CBlattListenBase))); }},
        {{33565},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.M().GetGrundrisseAktivesGeschoss() > 0); }},
        // The mirror works on the wall sheet's storey; a wall sheet it opens starts on the roof ground.
        {{ID_EDIT_MIRROR_GROUND},
         [](CCmdUI& ui, const Fragen& f)
         {
             const auto* pWand = dynamic_cast<const CBlattWand*>(f.S());
             const CGeschoss* pGeschoss = pWand ? pWand->GetGeschoss() : nullptr;
             ui.Enable(f.D() && (pWand ? pGeschoss && pGeschoss->GetAnzahlHausGruende() > 0
                                       : f.M().GetGrundrisseAktivesGeschoss() > 0));
         }},
        {{33954},
         [](CCmdUI& ui, const Fragen& f) {
             ui.Enable(!f.SIst(RUNTIME_CLASS(CDachEditBlatt)) && f.P() &&
                       f.M().GetGrundrisseAktivesGeschoss() > 0);
         }},
        {{33953, 33989},
         [](CCmdUI& ui, const Fragen& f) {
             ui.Enable(f.SIst(RUNTIME_CLASS(CBlatt3DAnsicht)) && f.P() &&
                       f.M().GetHausseitenAktivesGeschoss() > 0);
         }},
        {{34008},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable(f.SIst(RUNTIME_CLASS(CBlatt3DAnsicht)) && f.P() && !f.Modus2() &&
                       f.M().GetHausseitenAktivesGeschoss() > 0);
         }},
        {{20096}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.Modus2()); }},
        {{34205},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable(f.D() && f.P() && f.Modus2());
             ui.SetCheck(f.SIst(RUNTIME_CLASS(CBlattHRB)));
         }},
        {{559, 593}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.P() && f.Inhalt()); }},
        {{133},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable(f.P() && f.Inhalt() && f.D());
             ui.SetCheck(f.SIst(RUNTIME_CLASS(CBlattArchitektur)));
         }},
        {{558},
         [](CCmdUI& ui, const Fragen& f)
         {
             const CArbeitsBereich* pBereich = f.S() ? f.S()->GetAktiverBereich() : nullptr;
             if (pBereich)
                 ui.SetCheck(pBereich->GetOpenGL() ? 1 : 0);
             ui.Enable(f.P() && pBereich && f.Lage().HatFarbbildschirm());
         }},
        {{561}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.M().IsKopfplatteVorhanden()); }},
        {{34222, 34223}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.M().IsPfannenSchichtVorhanden()); }},
        {{34224, 34262}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.M().IsSchichtDachVorhanden()); }},
        {{ID_VIEW_3D},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable(f.D());
             ui.SetCheck(f.SIst(RUNTIME_CLASS(CBlatt3DAnsicht)) &&
                         f.S()->GetAnsicht() == CBlatt3DAnsicht::kAnsicht3D);
         }},
        {{ID_EDIT_GROUND_NUMERIC},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable(f.D());
             ui.SetCheck(f.SIst(RUNTIME_CLASS(CBlattGrundeingabe)));
         }},
        {{ID_EDIT_GROUND_GRAPHIC},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable(f.D());
             ui.SetCheck(f.SIst(RUNTIME_CLASS(CBlattWand)));
         }},
        {{33940},
         [](CCmdUI& ui, const Fragen& f) { ui.SetCheck(f.Lage().IsLeisteSichtbar(ID_TOOLBAR_MEASURE)); }},
        {{33941},
         [](CCmdUI& ui, const Fragen& f) { ui.SetCheck(f.Lage().IsLeisteSichtbar(ID_VIEW_STATUS_BAR)); }},
        {{34534},
         [](CCmdUI& ui, const Fragen& f) { ui.SetCheck(f.Lage().IsLeisteSichtbar(ID_TOOLBAR_NAVIGATION)); }},
        {{34533},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable();
             ui.SetCheck(f.Lage().IsLeisteSichtbar(ID_TOOLBAR_POSITIONING));
         }},
        {{34540},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable();
             ui.SetCheck(f.Lage().IsLeisteSichtbar(ID_TOOLBAR_CAD));
         }},
        {{33942},
         [](CCmdUI& ui, const Fragen& f)
         {
             const int nId = f.S() ? f.S()->GetSpecialToolbarId() : 0;
             ui.Enable(f.D() && nId != 0);
             if (f.D() && SonderLeiste(nId) != 0)
                 ui.SetCheck(f.Lage().IsLeisteSichtbar(SonderLeiste(nId)));
         }},
        {{36136}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.Lage().IsBinderTest()); }},
        // The status panes.
        {{32790, 32791, 32792, 32793, 32794}, [](CCmdUI& ui, const Fragen&) { ui.Enable(); }},
        {{36030, 39, 495, 580, 1239, 33361, 33464, 33466, 33832, 34467, 36201, 36243, 36244, 36245, 36324,
          36337, 41009},
         [](CCmdUI& ui, const Fragen&) { ui.Enable(); }},
    };
    return regeln;
}

const Zeile* FindeZeile(UINT nID)
{
    for (const Zeile& zeile : Regeln())
        if (std::find(zeile.ids.begin(), zeile.ids.end(), nID) != zeile.ids.end())
            return &zeile;
    return nullptr;
}
} // namespace

UINT SonderLeiste(int nSpecialToolbarId)
{
    switch (nSpecialToolbarId)
    {
    case 382:
        return 59397;
    case 385:
        return 59398;
    case 386:
        return 59401;
    case 388:
        return 59402;
    default:
        return 0;
    }
}

bool IsCommandUiId(UINT nID)
{
    return viewcmd::InsertViewCommand(nID).has_value() || FindeZeile(nID) != nullptr;
}

bool UpdateCommandUi(CCmdUI& cmdUI, const CCommandUiLage& lage)
{
    const Fragen fragen(lage);
    const auto nView = viewcmd::InsertViewCommand(cmdUI.m_nID);
    if (nView)
    {
        cmdUI.m_nID = *nView;
        const auto* pLayout = dynamic_cast<const CBlattZV*>(fragen.S());
        if (!pLayout || !pLayout->HatAktivesTeilblatt())
        {
            cmdUI.Enable(FALSE);
            return true;
        }
    }
    const Zeile* pZeile = FindeZeile(cmdUI.m_nID);
    if (pZeile)
        pZeile->regel(cmdUI, fragen);
    return pZeile || nView;
}

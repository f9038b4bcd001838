/*
 * Starts a change of dimension for members picked on the sheet, and gives that change its access
 * to the sheet. CWZ_Dimension_aendern_HolzWahl offers the members that pass IstAenderbar; its end
 * shows a member on the sheet, clears the picks and makes the change from them.
 * CBlattDimensionAendernUmgebung is installed once as the environment, through which a member is
 * highlighted, the sheet rebuilt or a command posted. It stores no sheet but looks up the active
 * one at each call, so every call copes with there being none.
 */
#include "sheets/ogl/WZDimensionAendern.h"

#include "core/SwallowExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "model/crosssections/Querschnitt.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/FrameSheet.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
constexpr WORD kDimensionAendernAuswahlFlags = CWZGOAuswahlBase::kKeinEinzelStart;
// Pick mode 2; the sheet's commands are locked while the pick runs.
constexpr WORD kDimensionAendernOptionen = CWZBase::kOption2 | CWZBase::kOption20;

// The command's tool and the sheet's side of the change are there as soon as the sheets are.
struct CDimensionAendernAnmeldung
{
    CDimensionAendernAnmeldung()
    {
        RegistriereHolzeditWerkzeug("CWZ_Dimension_aendern_HolzWahl",
                                    &CWZ_Dimension_aendern_HolzWahl::Starte);
    }
    // Must stand before install, which takes its address. Members are destroyed in reverse order,
    // so install goes while this object still exists.
    CBlattDimensionAendernUmgebung umgebung;
    CScopedInstall<CDimensionAendernUmgebung> install{&umgebung};
};
const CDimensionAendernAnmeldung s_anmeldung;
} // namespace

CWZ_Dimension_aendern_HolzWahl::CWZ_Dimension_aendern_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                               CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZ_Dimension_aendern_HolzWahl", nToolId, pBlatt, pBereich, this,
                         kDimensionAendernAuswahlFlags, 0, nullptr, nullptr, 0, kDimensionAendernOptionen)
{
    BildeKandidaten();
}

CWZBase* CWZ_Dimension_aendern_HolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                CArbeitsBereich* pBereich)
{
    try
    {
        // The reference held here lets go of the tool again when Start refuses or something
        // throws.
        const CRefPointer<CWZ_Dimension_aendern_HolzWahl> pTool(
            new CWZ_Dimension_aendern_HolzWahl(nToolId, pBlatt, pBereich));
        if (!pTool->Start())
            return nullptr;
        // The prompt has an id of its own here and does not follow the tool id.
        pTool->SetStatusText(IDS_DIMENSION_HOLZ_WAEHLEN);
        return pTool;
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CWZ_Dimension_aendern_HolzWahl");
        return nullptr;
    }
}

bool CWZ_Dimension_aendern_HolzWahl::IstAenderbar(const CHolz& holz)
{
    // The dimension is reached through the pattern, so a member without a pattern cannot be
    // changed. A profile is turned down as well, even when body and dimension are there.
    const CHolzMuster* pMuster = holz.GetMuster();
    const Dimension* pDimension = pMuster ? pMuster->GetDimension() : nullptr;
    return holz.GetKoerper() && pDimension && !pDimension->IsProfil();
}

void CWZ_Dimension_aendern_HolzWahl::BildeKandidaten()
{
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    // IstAenderbar goes along as the test for each member. Without a drawing the pick is left as
    // it stands.
    if (pZeichnung)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe(), &IstAenderbar);
}

void CWZ_Dimension_aendern_HolzWahl::BeendeSchritt()
{
    // Two lists of the same members: this one holds references, so that they outlast the emptying
    // of the tool below, the other has the bare pointers that the change takes.
    CRefObjectArray<CHolz> hoelzer;
    std::vector<CBearbeitetesHolz*> bearbeitete;
    for (CHolz* pHolz : GetAuswahlObjekte())
    {
        hoelzer.Add(pHolz);
        bearbeitete.push_back(pHolz);
    }
    // An empty pick ends here, with the shown member, the selection sets and the project
    // unchanged.
    if (hoelzer.GetSize() == 0)
        return;
    CArbeitsBlatt* pBlatt = GetBlatt();
    if (CZeichnung3DHolzEdit* pZeichnung = CBlattDimensionAendernUmgebung::HolzeditZeichnung(pBlatt))
        pZeichnung->SetHolz(hoelzer.GetAt(1));
    // The tool gives up its picks before the change is made; from here on the members are held by
    // the list above.
    RemoveAllObjekte();
    if (pBlatt)
    {
        // Key 0 clears all selection sets, and the rebuild after it then draws the sheet without
        // them.
        pBlatt->RemoveSelektion(0);
        pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    // The project store holds the change from here on.
    const CRefPointer<CDimension_aendern> pAenderung(new CDimension_aendern(bearbeitete, TRUE, TRUE));
}

int CWZ_Dimension_aendern_HolzWahl::TCB_OnCancel(const CWZBase& tool)
{
    // Stays 0 when something throws before the base class has given its answer.
    int nErgebnis = 0;
    // A cancel must end the tool whatever happens; what failed on the way is only shown under /CATCH.
    SwallowExceptions(
        [&]
        {
            // Null takes the highlighted member away before the base class handles the cancel.
            if (CZeichnung3DHolzEdit* pZeichnung =
                    CBlattDimensionAendernUmgebung::HolzeditZeichnung(GetBlatt()))
                pZeichnung->SetHolz(nullptr);
            nErgebnis = CWZCallback::TCB_OnCancel(tool);
        },
        "Fehler in CWZ_Dimension_aendern_HolzWahl::TCB_OnCancel(");
    return nErgebnis;
}

// ---- the sheet's side of the change

CArbeitsBlatt* CBlattDimensionAendernUmgebung::Blatt()
{
    // Null when no sheet is active or when it is of another kind, since dynamic_cast passes null
    // on; callers test for it.
    return dynamic_cast<CArbeitsBlatt*>(GetAktivesBlatt());
}

CZeichnung3DHolzEdit* CBlattDimensionAendernUmgebung::HolzeditZeichnung(const CArbeitsBlatt* pBlatt)
{
    // Sheet, active area and kind of drawing are checked in turn, and a gap in the chain gives
    // null. Callers then simply skip the highlighting, so a change also runs when another drawing
    // is active.
    const CArbeitsBereich* pBereich = pBlatt ? pBlatt->GetAktiverBereich() : nullptr;
    return pBereich ? dynamic_cast<CZeichnung3DHolzEdit*>(pBereich->GetZeichnung()) : nullptr;
}

void CBlattDimensionAendernUmgebung::SetHervorgehobenesHolz(CHolz* pHolz)
{
    // Null is passed through too and takes the highlighting away.
    if (CZeichnung3DHolzEdit* pZeichnung = HolzeditZeichnung(Blatt()))
        pZeichnung->SetHolz(pHolz);
}

void CBlattDimensionAendernUmgebung::BlattNeuAufbauen()
{
    if (CArbeitsBlatt* pBlatt = Blatt())
        pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}

void CBlattDimensionAendernUmgebung::SendeBefehl(UINT nBefehl)
{
    // Posted, not sent: the call returns before the command runs, so the caller can finish its own
    // work first.
    if (CArbeitsBlatt* pBlatt = Blatt())
        pBlatt->PostMessage(WM_COMMAND, nBefehl, 0);
}

// The machinings' side of the member-editing sheet: a "3D - CAM" sheet is open while it is the active
// sheet and has not agreed to be left, and a change of members' markings rebuilds the active sheet;
// a machining's dialog ends by clearing the sheet's current member and picks and restarting its command.
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/FrameSheet.h"
#include "sheets/ogl/BlattHolzedit.h"

namespace
{
class CBlattBearbeitungsUmgebung : public CBearbeitungsUmgebung
{
public:
    BOOL IstHolzeditOffen() const override
    {
        const auto* pBlatt = dynamic_cast<const CBlattHolzedit*>(GetAktivesBlatt());
        return pBlatt && !pBlatt->WirdVerlassen();
    }
    void AktivesBlattNeuAufbauen() override
    {
        if (auto* pBlatt = dynamic_cast<CArbeitsBlatt*>(GetAktivesBlatt()))
            pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    void HolzeditHolzVergessen() override
    {
        const auto* pBlatt = dynamic_cast<const CArbeitsBlatt*>(GetAktivesBlatt());
        const CArbeitsBereich* pBereich = pBlatt ? pBlatt->GetAktiverBereich() : nullptr;
        if (auto* pZeichnung =
                pBereich ? dynamic_cast<CZeichnung3DHolzEdit*>(pBereich->GetZeichnung()) : nullptr)
            pZeichnung->SetHolz(nullptr);
    }
    void EntferneSelektion(UINT nId) override
    {
        if (auto* pBlatt = dynamic_cast<CArbeitsBlatt*>(GetAktivesBlatt()))
            pBlatt->RemoveSelektion(nId);
    }
    void SendeBefehl(UINT nBefehl) override
    {
        if (auto* pBlatt = dynamic_cast<CArbeitsBlatt*>(GetAktivesBlatt()))
            pBlatt->PostMessage(WM_COMMAND, nBefehl, 0);
    }
};

CBlattBearbeitungsUmgebung s_bearbeitungsUmgebung;
const CScopedInstall<CBearbeitungsUmgebung> s_bearbeitungsUmgebungInstall{&s_bearbeitungsUmgebung};
} // namespace

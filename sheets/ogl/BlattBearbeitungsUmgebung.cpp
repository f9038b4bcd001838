// The machinings' side of the member-editing sheet: a "3D - CAM" sheet is open while it is the active
// sheet and has not agreed to be left, and a change of members' markings rebuilds the active sheet.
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
};

CBlattBearbeitungsUmgebung s_bearbeitungsUmgebung;
const CScopedInstall<CBearbeitungsUmgebung> s_bearbeitungsUmgebungInstall{&s_bearbeitungsUmgebung};
} // namespace

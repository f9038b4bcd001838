// The machinings' side of the member-editing sheet: a "3D - CAM" sheet is open while it is the active
// sheet and has not agreed to be left, a change of members' markings rebuilds the active sheet, and
// a machining's dialog ends there as its pick does.
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/FrameSheet.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"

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
    BOOL IstGenerierterDialogOffen() const override
    {
        return CBlattUmgebung::Get().IsGenerierterDialogOffen();
    }
    void SchliesseBearbeitungAb(std::initializer_list<UINT> selektionen, UINT nNeustart) override
    {
        ::SchliesseBearbeitungAb(dynamic_cast<CArbeitsBlatt*>(GetAktivesBlatt()), selektionen, nNeustart);
    }
    void HolzeditHolzVergessen() override
    {
        const auto* pBlatt = dynamic_cast<const CArbeitsBlatt*>(GetAktivesBlatt());
        const CArbeitsBereich* pBereich = pBlatt ? pBlatt->GetAktiverBereich() : nullptr;
        if (auto* pZeichnung =
                pBereich ? dynamic_cast<CZeichnung3DHolzEdit*>(pBereich->GetZeichnung()) : nullptr)
            pZeichnung->SetHolz(nullptr);
    }
};

CBlattBearbeitungsUmgebung s_bearbeitungsUmgebung;
const CScopedInstall<CBearbeitungsUmgebung> s_bearbeitungsUmgebungInstall{&s_bearbeitungsUmgebung};
} // namespace

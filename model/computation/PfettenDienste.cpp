// What the purlin pattern asks of the roof-plane definitions, the dormers and the tie-beam divisions,
// answered through model/services/PfettenDienste.h.
#include "model/services/PfettenDienste.h"

#include "model/computation/ZangenTeilung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

namespace
{
class CPfettenDerBerechnung : public CPfettenDienste
{
public:
    BOOL IstKonstruktionsDefinition(const CObject* pObjekt) const override
    {
        return dynamic_cast<const CKonstruktionsDachflaechenDialogTyp*>(pObjekt) != nullptr;
    }

    // The definition is itself the wall that is returned. It counts only with the one roof kind
    // tested here and when its purlin position is this very object, since addresses are compared.
    CWand* GetAnlaufDefinition(CObject* pObjekt, const CBasePosition& position) const override
    {
        auto* pDefinition = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(pObjekt);
        if (!pDefinition ||
            pDefinition->GetDachart() != CKonstruktionsDachflaechenDialogTyp::kSparrenDachOhneUeberstand)
            return nullptr;
        const CBasePosition* pPfettenPosition = pDefinition->GetPfettenPosition();
        return pPfettenPosition == &position ? pDefinition : nullptr;
    }

    BOOL ErlaubtPfettenAnpassung(const CGaupe& gaupe, const CObject* pKennungsObjekt) const override
    {
        // A null object already fails the first test, so it cannot match a house side that is null
        // in the comparison below.
        if (!IstKonstruktionsDefinition(pKennungsObjekt) || !gaupe.ErlaubtPfettenAnpassung())
            return FALSE;
        return pKennungsObjekt == gaupe.GetHausseite(4) || pKennungsObjekt == gaupe.GetHausseite(2);
    }

    BOOL SchneidetAnPfetten(const CZangenTeilung& teilung) const override
    {
        return teilung.GetPfettenStoss() != 0;
    }

    double GetMusterStaerke(const CZangenTeilung& teilung) const override
    {
        const CHolzMuster* pMuster = teilung.GetMuster();
        // A division without a pattern ends in an exception, not in a thickness of 0 that a caller
        // would go on computing with.
        if (!pMuster)
            ThrowNullPointer();
        return pMuster->GetStaerkeMass();
    }
};
// Must stand before the installation object: objects of one source file are built in order and
// destroyed in reverse, so the services exist before they are installed and outlive their removal.
CPfettenDerBerechnung s_pfettenDienste;

struct SPfettenDiensteInstallation
{
    SPfettenDiensteInstallation() { CPfettenDienste::Install(&s_pfettenDienste); }
    ~SPfettenDiensteInstallation() { CPfettenDienste::Install(nullptr); }
    // Copying is barred because the destructor of a copy would take the services out while the
    // original still stands.
    SPfettenDiensteInstallation(const SPfettenDiensteInstallation&) = delete;
    SPfettenDiensteInstallation& operator=(const SPfettenDiensteInstallation&) = delete;
};
const SPfettenDiensteInstallation s_pfettenDiensteInstallation;
} // namespace

/*
 * Chooses the class of set that fits a carrier plane, creates it and fills it for a stage.
 * GetSchichtArt reads the layer kind, NeuesSet combines it with the plane's own kind in a chain of
 * tests where the first match wins, and ErzeugeGesbeFla runs the choice and Init as one guarded
 * step.
 */
#include "model/computation/sets/GesbeFlaArten.h"

#include "model/computation/object/GesamtBerechnung.h"
#include "model/layers/SchichtTraegerFlaeche.h"

#include <memory>

namespace
{
// A new set of the class the plane asks for, or null.
std::unique_ptr<CGesbeFla> NeuesSet(const CTraegerFlaeche& flaeche)
{
    const CGesbeFlaSchichten& schichten = CGesbeFlaSchichten::Get();
    const CGesbeFlaSchichten::SchichtArt nSchicht = schichten.GetSchichtArt(flaeche);
    const BOOL bSchichtFlaeche = flaeche.IsSchichtflaeche();
    // The layer tests come before the roof test: a layer plane that also counts as a roof plane
    // would otherwise get the plain roof set.
    if (bSchichtFlaeche && nSchicht == CGesbeFlaSchichten::kKoppelpfettenSchicht)
        return std::make_unique<CGesbeFla_Koppelpfette>();
    if (schichten.IsPfannenFlaeche(flaeche) ||
        (bSchichtFlaeche && nSchicht == CGesbeFlaSchichten::kDachSchicht))
        return std::make_unique<CGesbeFla_Dach_Lattung>();
    if (flaeche.IsDachflaeche())
        return std::make_unique<CGesbeFla_Dach>();
    switch (flaeche.GetArt())
    {
    case CTraegerFlaeche::kArtWand:
        return std::make_unique<CGesbeFla_Wand>();
    case CTraegerFlaeche::kArtBalkenlage:
        return std::make_unique<CGesbeFla_Decke>();
    case CTraegerFlaeche::kArtZangen:
        return std::make_unique<CGesbeFla_Zange>();
    default:
        break;
    }
    if (nSchicht == CGesbeFlaSchichten::kWandLattenSchicht)
        return std::make_unique<CGesbeFla_Wand_Lattung>();
    if (nSchicht == CGesbeFlaSchichten::kBodendeckelSchicht)
        return std::make_unique<CGesbeFla_Bodendeckel>();
    return nullptr;
}
} // namespace

CGesbeFlaSchichten::SchichtArt CGesbeFlaSchichten::GetSchichtArt(const CTraegerFlaeche& flaeche) const
{
    const auto* pSchichtFlaeche = dynamic_cast<const CSchichtTraegerFlaeche*>(&flaeche);
    const CSchicht* pSchicht = pSchichtFlaeche ? pSchichtFlaeche->m_pSchicht : nullptr;
    // Boarding over a roof plane is laid as the roof's layers are.
    if (!pSchicht || !(pSchicht->IsDachschicht() || pSchicht->IsSchalungsschicht()))
        return kKeineSchicht;
    return pSchicht->IsKoppelpfetteschicht() ? kKoppelpfettenSchicht : kDachSchicht;
}

CGesbeFla* ErzeugeGesbeFla(CTraegerFlaeche* pFlaeche, DWORD dwStufe)
{
    if (!pFlaeche || pFlaeche->GetPartner())
        return nullptr;
    std::unique_ptr<CGesbeFla> pSet;
    if (!VersucheSchritt("ErzeugeGesbeFla",
                         [&]
                         {
                             // The result of Init is not passed on, so a non-null set can still be
                             // empty; callers can ask IsLeer.
                             pSet = NeuesSet(*pFlaeche);
                             if (pSet)
                                 pSet->Init(pFlaeche, dwStufe);
                         }))
        return nullptr;
    // Ownership passes to the caller here; until then the smart pointer frees the set if the step
    // fails.
    return pSet.release();
}

// The queries that build the carrier-plane set of a plane for one step and let it go again: a
// division copied onto another plane, a wall plane prepared for its nogs.
#include "model/computation/object/GesamtBerechnung.h"

#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/computation/sets/GesbeFlaArten.h"

#include <memory>

namespace
{
// The stage that prepares a wall plane for the timber frame's nogs.
constexpr DWORD kStufeRiegel = 1100;

std::unique_ptr<CGesbeFla> SetDerFlaeche(CTraegerFlaeche* pFlaeche)
{
    return std::unique_ptr<CGesbeFla>(ErzeugeGesbeFla(pFlaeche, CGesbeFla::kStufeUebernehmen));
}
} // namespace

void CGesamtBerechnung::KopiereTeilung(CTeilung& ziel, const CTeilung& quelle, int nModus)
{
    const std::unique_ptr<CGesbeFla> pZielSet = SetDerFlaeche(ziel.GetTraegerFlaeche());
    const std::unique_ptr<CGesbeFla> pQuellSet = SetDerFlaeche(quelle.GetTraegerFlaeche());
    if (!pZielSet || !pQuellSet)
        return;
    ziel.KopiereVon(*pZielSet, quelle, *pQuellSet, nModus);
    Feld_Ptr<CTeilung> liste;
    liste.Add(&ziel);
    BerechneSparren(&liste);
}

int CGesamtBerechnung::BereiteRiegelFlaecheVor(CTraegerFlaeche* pFlaeche, const Feld_Ptr<CHolz>& hoelzer)
{
    if (const std::unique_ptr<CGesbeFla> pSet = SetDerFlaeche(pFlaeche))
        pSet->Prepare(kStufeRiegel, &hoelzer, 0);
    return pFlaeche ? pFlaeche->GetGefachAnzahl() : 0;
}

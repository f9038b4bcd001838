// The carrier planes of the roof layers of a storey's roof-plane definitions.
#include "model/computation/object/GesamtBerechnung.h"

#include "core/SwallowExceptions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/object/DachKoerperZuAbstand.h"
#include "model/computation/object/UmrissTraegerFlaechen.h"
#include "model/openings/GeschossAbfragen.h"
#include "model/roof/DachflaechenDialogTyp.h"

namespace
{
void BerechneSchichten(CDachflaechenDialogTyp& definition,
                       const CDachflaechenDialogTyp::DachKoerperZuAbstand& dachKoerper,
                       const CRefObjectArray<CFlaeche>& umriss)
{
    constexpr LPCTSTR kName = "CDachflaechenDialogTyp::BerechneSchichtFlaechen";
    // A plane whose layers fail is named in the running computation's error report, which the
    // user reads when the computation ends; the other planes still get their layers.
    if (!SwallowExceptions([&] { definition.BerechneSchichtFlaechen(dachKoerper, umriss); }, kName))
        VermerkeBerechnungsFehler(kName);
}
} // namespace

void CGesamtBerechnung::BerechneDachSchichtKoerper(CGeschoss& geschoss)
{
    const CDachflaechenDialogTyp::DachKoerperZuAbstand dachKoerper = [this](double dAbstand, int nModus)
    { return GetDachKoerperZuAbstand(nullptr, GetDachKoerperArray(), dAbstand, nModus); };
    CRefObjectArray<CTraegerFlaeche> umrissTraeger(1);
    BildeUmrissTraegerFlaechen(geschoss, umrissTraeger, FALSE);
    CRefObjectArray<CFlaeche> umriss(1);
    for (int i = umrissTraeger.m_nBase; i <= umrissTraeger.GetUpperBound(); ++i)
        umriss.Add(umrissTraeger.GetAt(i));
    FuerJedeSchichtDefinition(geschoss, [&](CDachflaechenDialogTyp& definition)
                              { BerechneSchichten(definition, dachKoerper, umriss); });
}

/*
 * Supplies the base model's working actions: the computation of roofs, walls and ceilings, skipped
 * when there is no building computation, and the handing of one member to a machine transfer.
 */
#include "app/views/ProjektModell.h"

#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/transfer/UebergabeFabrik.h"
#include "model/computation/object/GesamtBerechnung.h"

void CProjektModell::GesamtBerechnung()
{
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->BerechneBereich(CGesamtBerechnung::kBereichDaecher | CGesamtBerechnung::kBereichWaende |
                                         CGesamtBerechnung::kBereichDecken,
                                     FALSE, nullptr, TRUE, TRUE);
}

void CProjektModell::AnMaschineSenden(CHolz& holz)
{
    CreateMaschinenUebergabe(0)->Uebergeben(&holz);
}

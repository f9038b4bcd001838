// The log-wall joints of a member piece: the pockets of joists at the log's wall and the corner
// joints its corner macros prescribe.
#include "cnc/transfer/BlockbohlenDaten.h"
#include "cnc/transfer/MaschinenUebergabe.h"

void CMaschinenUebergabe::BlockbohlenVerbindungen() {}

void CMaschinenUebergabe::Deckenbalkentaschen(const CWand&) {}

void CMaschinenUebergabe::KreuzeckVerbindung(const SBlockbohlenEcke&, const CPunkt&, double) {}

void CMaschinenUebergabe::EckAbgratung(const SBlockbohlenEcke&, const CPunkt&, const CPunkt&, const CPunkt&,
                                       const CPunkt&)
{
}

int CMaschinenUebergabe::BeruehrendeBohlen(const CWand&, UINT, CRefObjectArray<CHolz>&,
                                           const CHolzMultiPlane&) const
{
    return 0;
}

void CMaschinenUebergabe::EckSchwalbe(const SBlockbohlenEcke&) {}

void CMaschinenUebergabe::TSchwalbe(const SBlockbohlenEcke&, const CPunkt&, const CPunkt&, const CPunkt&) {}

void CMaschinenUebergabe::TSchwalbeSchraeg(const SBlockbohlenEcke&, const CPunkt&, const CPunkt&,
                                           const CPunkt&)
{
}

void CMaschinenUebergabe::EckUeberblattung(const SBlockbohlenEcke&, const CPunkt&, double) {}

void CMaschinenUebergabe::Dichtungsnuten(const SBlockbohlenEcke&, const CPunkt&, double, double) {}

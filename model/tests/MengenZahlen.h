// The number settings of the quantity tests: metres with three decimals and a decimal point, the
// quantity texts of the examples.
#pragma once

#include "core/ScopedInstall.h"
#include "values/ValueSettings.h"
#include "values/numbers/NumberText.h"

class PunktMitDreiStellen : public CValueSettings
{
public:
    PunktMitDreiStellen() { SetLocaleSeparators(',', '.'); }
    ~PunktMitDreiStellen() override { SetLocaleSeparators('.', ','); }
    int GetEingabeformat() const override { return 0; }
    int GetZahlNachkomma() const override { return 3; }

private:
    CScopedInstall<const CValueSettings> m_Install{this};
};

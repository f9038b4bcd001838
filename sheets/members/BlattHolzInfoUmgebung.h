// The information dialogs' view of the active sheet (dialogs/members/HolzInfoUmgebung.h): the
// collision check on its active drawing, its selection sets, its updates, its OpenGL pictures and
// its 3D member-machining drawing. The main frame installs it.
#pragma once

#include "dialogs/members/HolzInfoUmgebung.h"

class CArbeitsBlatt;

class CBlattHolzInfoUmgebung : public CHolzInfoUmgebung
{
public:
    int ZeigeKollisionen(CHolz& holz) override;
    void EntferneAuswahl() override;
    void AktualisiereBlatt(LPARAM lHinweis) override;
    bool Neuzeichnen3D() override;
    bool IstBearbeitungsZeichnung() const override;
    void ZeigeKoerper(CHolzMultiPlane& koerper) override;

private:
    static CArbeitsBlatt* Blatt();
};

// CProjektModell: what the view commands and the command enabling ask of the model beyond the
// project root (roof, walls, floors, members, the active storey) and of the building computation.
// The answers of this base are those of an empty project; the model subsystems install their own
// answer with CProjektModell::Install as they are built.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/ui/Messages.h"

class CHolz;

class CProjektModell : public CInstallierbar<CProjektModell>
{
public:
    virtual ~CProjektModell() = default;

    virtual bool IsDachVorhanden() const { return false; }
    // The building computation has a wall carrier plane.
    virtual bool IsWandTraegerVorhanden() const { return false; }
    // The roof-ground storey has a house side whose roof plane carries a dormer.
    virtual bool IsGaupeImGeschoss() const { return false; }
    virtual bool IsBodenVorhanden() const { return false; }
    // A shown timber member that has an owning model object.
    virtual bool IsHolzVorhanden() const { return false; }
    // The active storey's ground plans and their house sides.
    virtual int GetGrundrisseAktivesGeschoss() const { return 0; }
    virtual int GetHausseitenAktivesGeschoss() const { return 0; }
    virtual bool IsKopfplatteVorhanden() const { return false; }
    virtual bool IsPfannenSchichtVorhanden() const { return false; }
    virtual bool IsSchichtDachVorhanden() const { return false; }
    // The section lines of the project, one entry each in the layout sheet's Insert menu.
    virtual int GetSchnittlinienAnzahl() const { return 0; }

    // A numbering run of the project's members with one pass (4 or 5).
    virtual void Nummerieren(int) {}
    // The overall recomputation of the building (roofs, walls and ceilings, with their default and
    // layer members); raises CLanguageTextException on error.
    virtual void GesamtBerechnung();
    // Sends the member alone to the default machine.
    virtual void AnMaschineSenden(CHolz& holz);
};

// The model's answer in force: the installed one, else the empty project's.
inline CProjektModell& GetProjektModell()
{
    return CProjektModell::Get();
}

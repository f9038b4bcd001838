// CMengenQuellen: what the quantity entries read of parts the model does not hold yet: the metal
// connectors' records (rafter-purlin anchors, post bases, head plates), the wall accessories
// (flashing and profiles, fresh-air vents), the floor plates' sizes, the doors and the data of wall
// windows, the lath layers' direction, the dormer walls' areas and the pantile layer's result. Its
// plain answers are "none": the entries that read them show 0 until the subsystems that own these
// parts give them, and tests install their own to show what an entry does with them.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

#include <array>
#include <optional>
#include <vector>

class CAuswechslung;
class CBaseFenster;
class CGaupe;
class CMultiPlane;
class CSchicht;
class CSchichtDach;
class CTraegerFlaeche;

// The accessories laid along external walls.
enum class WandZubehoer
{
    Zinkabkantung,
    Lueftungsprofil,
    Sockeltrogprofil,
};

class CMengenQuellen : public CInstallierbar<CMengenQuellen>
{
public:
    // One placed anchor object: its anchor kind (0 double tie, 1 rafter), how many anchors it
    // stands for, and the name of its anchor type in the connector database.
    struct SPfettenanker
    {
        int nArt = 0;
        int nAnzahl = 0;
        CString strTyp;
    };
    // One accessory object: its body and the carrier plane it runs along.
    struct SWandProfil
    {
        const CMultiPlane* pKoerper = nullptr;
        const CTraegerFlaeche* pTraeger = nullptr;
    };
    // One door: the opening, its width and height (m).
    struct STuer
    {
        const CAuswechslung* pOeffnung = nullptr;
        double dBreite = 0.0;
        double dHoehe = 0.0;
    };
    // The counts and the lath length of the pantile layer's computed result.
    struct SPfannenErgebnis
    {
        int nFirstziegel = 0;
        int nGratziegel = 0;
        int nDunstrohrziegel = 0;
        double dLattlaenge = 0.0;
    };

    virtual ~CMengenQuellen() = default;

    virtual std::vector<SPfettenanker> GetPfettenanker() const { return {}; }
    // The connector record's name of every post base.
    virtual std::vector<CString> GetPfostentraeger() const { return {}; }
    // The three size values of every head plate, first to third (m).
    virtual std::vector<std::array<double, 3>> GetKopfplatten() const { return {}; }
    virtual std::vector<SWandProfil> GetWandProfile(WandZubehoer /*art*/) const { return {}; }
    virtual int GetZuluftventile() const { return 0; }
    // The two size values of every plate of every floor-plate object (m).
    virtual std::vector<std::array<double, 2>> GetBodenplatten() const { return {}; }
    virtual std::vector<STuer> GetTueren() const { return {}; }
    // The first value of a wall window's data; none while the window has none.
    virtual std::optional<int> GetWandfensterArt(const CBaseFenster& /*fenster*/) const
    {
        return std::nullopt;
    }
    // The lath direction of a lath layer (0 horizontal, 1 vertical); none for another layer.
    virtual std::optional<int> GetLattenRichtung(const CSchicht& /*schicht*/) const { return std::nullopt; }
    // The areas of the dormer's three walls (m²), and the wall windows in them.
    virtual std::array<double, 3> GetGaupenWandFlaechen(const CGaupe& /*gaupe*/) const { return {}; }
    virtual std::vector<const CBaseFenster*> GetGaupenWandFenster(const CGaupe& /*gaupe*/) const
    {
        return {};
    }
    virtual std::optional<SPfannenErgebnis> GetPfannenErgebnis(CSchichtDach& /*pfannen*/) const
    {
        return std::nullopt;
    }
};

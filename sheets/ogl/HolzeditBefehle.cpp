#include "sheets/ogl/HolzeditBefehle.h"

#include "core/GraphObjArray.h"
#include "sheets/ogl/WZHolzeditPlatzhalter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <variant>

namespace
{
using enum HolzeditForm;

constexpr std::array kBefehle{
    // Connect
    HolzeditBefehl{33648, "CWZEckStossHolzWahl", 657, B},
    HolzeditBefehl{33649, "CWZEckStossHolzWahl", 658, B},
    HolzeditBefehl{33650, "CWZBlattenHolzWahl", 659, B},
    HolzeditBefehl{34030, "CWZBlattenHolzWahl", 1767, B},
    HolzeditBefehl{34031, "CWZEckStossHolzWahl", 34065, B},
    HolzeditBefehl{34377, "CWZ_Scherzapfen_HolzWahl", 34381, B},
    HolzeditBefehl{468, "CWZ_Deckenbalken_an_Wand_Wandwahl", 36313, A},
    // Lengthen/Shorten
    HolzeditBefehl{33965, "CWZTrimmenHolzWahl", 34044, B},
    HolzeditBefehl{33961, "CWZTrimmenHolzWahl", 34042, B},
    HolzeditBefehl{34326, "CWZTrimmenHolzWahl", 34327, B},
    HolzeditBefehl{34199, "CWZTrimmenHolzWahl", 34199, B},
    HolzeditBefehl{34200, "CWZTrimmenHolzWahl", 34200, B},
    HolzeditBefehl{33962, "CWZTrimmenHolzWahl", 34043, B},
    // Split up
    HolzeditBefehl{33652, "CWZStossHolzWahl", 661, A},
    HolzeditBefehl{33654, "CWZStossHolzWahl", 665, A},
    HolzeditBefehl{33653, "CWZStossHolzWahl", 667, A},
    HolzeditBefehl{486, "CWZStossHolzWahl", 36261, A},
    HolzeditBefehl{33655, "CWZStossHolzWahl", 671, A},
    HolzeditBefehl{33669, "CWZStossHolzWahl", 668, A},
    HolzeditBefehl{33670, "CWZStossHolzWahl", 669, A},
    // Split
    HolzeditBefehl{34359, "CWZTeilenHolzWahl", 34357, B},
    HolzeditBefehl{34029, "CWZTeilenHolzWahl", 34084, B},
    HolzeditBefehl{34360, "CWZTrennen_StossHolzWahl", 674, A},
    HolzeditBefehl{33656, "CWZZapfenHolzWahl", 33656, A},
    // Cut off
    HolzeditBefehl{33645, "CWZAbschneidenHolzWahl", 34038, B},
    HolzeditBefehl{560, "CWZAbschneidenHolzWahl", 561, B},
    HolzeditBefehl{526, "CWZ_Abschneiden_an_Linienzug_HolzWahl", 63477, B},
    HolzeditBefehl{33646, "CWZAbschneidenHolzWahl", 34039, B},
    HolzeditBefehl{36248, "CWZLaengsschnittHolzWahl", 36250, A},
    HolzeditBefehl{36249, "CWZLaengsschnittHolzWahl", 36252, A},
    // Profiling
    HolzeditBefehl{34364, "CWZZierkopfHolzWahl", 34363, A},
    HolzeditBefehl{34276, "CWZZierkopfHolzWahl", 34282, A},
    HolzeditBefehl{34277, "CWZZierkopfHolzWahl", 34283, A},
    HolzeditBefehl{34278, "CWZZierkopfHolzWahl", 34285, A},
    HolzeditBefehl{34280, "CWZZierkopfHolzWahl", 34284, A},
    // Single machinings
    HolzeditBefehl{34050, "CWZVersatzHolzWahl", 34048, B},
    HolzeditBefehl{33665, "CWZKammHolzWahl", 34036, B},
    HolzeditBefehl{33664, "CWZVersatzHolzWahl", 34046, B},
    HolzeditBefehl{33663, "CWZBohrungHolzWahl", 34058, B},
    HolzeditBefehl{34273, "CWZBohrungHolzWahl", 34274, B},
    HolzeditBefehl{34034, "CWZSchwalbeHolzWahl", 34063, B},
    HolzeditBefehl{36003, "CWZSchwalbeHolzWahl", 36004, B},
    HolzeditBefehl{34350, "CWZ_Dimension_aendern_HolzWahl", 34349, A},
    HolzeditBefehl{34352, "CWZ_Parallel_verschieben_HolzWahl", 34353, B},
    HolzeditBefehl{36325, "CWZMarkerHolzWahl", 36326, B},
    HolzeditBefehl{36166, "CWZHolzbeschriftungHolzWahl", 36167, A},
    HolzeditBefehl{36214, "CWZ_Hobeln_HolzWahl", 36215, A},
    HolzeditBefehl{36217, "CWZ_Traufschalung_HolzWahl", 36216, A},
    HolzeditBefehl{481, "CWZFreie_AuskaemmungHolzWahl", 482, B},
    HolzeditBefehl{34033, "CWZ_Schlitzen_HolzWahl", 34033, A},
    HolzeditBefehl{36247, "CWZNuten_FalzenHolzWahl", 36258, B},
    HolzeditBefehl{36150, "CWZ_Material_aendern_HolzWahl", 36151, A},
    HolzeditBefehl{20121, "CWZ_Kanten_HolzWahl", 20122, A},
    HolzeditBefehl{34383, "CWZ_Blatt_wenden_Bearbeitungswahl", 34384, B},
    HolzeditBefehl{34082, "CWZLoeschenHolzWahl", 34082, B},
    // Metal
    HolzeditBefehl{34393, "CWZBalkenschuhHolzWahl", 34388, B},
    HolzeditBefehl{36164, "CWZPfostentraegerHolzWahl", 0, A},
    HolzeditBefehl{36261, "CWZ_Kopfplatte_HolzWahl", 36262, A},
    HolzeditBefehl{34391, "CWZ_Rispenband_FlaechenWahl", 34398, A},
    HolzeditBefehl{36315, "CWZSparrenpfettenankerHolzWahl", 34461, B},
    HolzeditBefehl{34457, "CWZSparrenpfettenankerHolzWahl", 34464, B},
    HolzeditBefehl{36314, "CWZ_Metallverbinder_Wahl", 34460, A},
    // Reached from the tool bar only.
    HolzeditBefehl{34376, "CWZBlattenHolzWahl", 34375, B},
};

constexpr std::array<UINT, 36> kFrei{468,   33645, 33652, 33653, 33654, 33655, 33663, 33669, 33670,
                                     33725, 33726, 33961, 33965, 34033, 34082, 34199, 34200, 34273,
                                     34276, 34277, 34278, 34280, 34326, 34350, 34352, 34356, 34359,
                                     34360, 34364, 34383, 34391, 36214, 36217, 36247, 36261, 36314};
constexpr std::array<UINT, 24> kZweiHoelzer{33646, 33648, 33649, 33650, 33656, 33664, 33665, 33962,
                                            34029, 34030, 34031, 34034, 34050, 34376, 34393, 34457,
                                            36003, 36164, 36166, 36248, 36249, 36315, 36325, 34377};

template <std::size_t N> bool Enthaelt(const std::array<UINT, N>& liste, UINT nBefehl)
{
    return std::find(liste.begin(), liste.end(), nBefehl) != liste.end();
}

using Erzeuger = std::variant<HolzeditErzeugerA, HolzeditErzeugerB>;

std::map<std::string, Erzeuger>& Registrierte()
{
    static std::map<std::string, Erzeuger> s_erzeuger;
    return s_erzeuger;
}
} // namespace

std::span<const HolzeditBefehl> HolzeditBefehle()
{
    return kBefehle;
}

const HolzeditBefehl* FindeHolzeditBefehl(UINT nBefehl)
{
    const auto it =
        std::find_if(kBefehle.begin(), kBefehle.end(),
                     [nBefehl](const HolzeditBefehl& befehl) { return befehl.nBefehl == nBefehl; });
    return it == kBefehle.end() ? nullptr : &*it;
}

HolzeditFreigabe GetHolzeditFreigabe(UINT nBefehl)
{
    if (Enthaelt(kFrei, nBefehl))
        return HolzeditFreigabe::kFrei;
    if (Enthaelt(kZweiHoelzer, nBefehl))
        return HolzeditFreigabe::kFreiMitZweiHoelzern;
    switch (nBefehl)
    {
    case 526:
        return HolzeditFreigabe::kFreiMitPolylinie;
    case 560:
        return HolzeditFreigabe::kFreiMitKreis;
    case 36150:
        return HolzeditFreigabe::kMitDokument;
    default:
        return HolzeditFreigabe::kImmer;
    }
}

void RegistriereHolzeditWerkzeug(LPCTSTR pszWerkzeug, HolzeditErzeugerA erzeuger)
{
    Registrierte()[pszWerkzeug] = erzeuger;
}

void RegistriereHolzeditWerkzeug(LPCTSTR pszWerkzeug, HolzeditErzeugerB erzeuger)
{
    Registrierte()[pszWerkzeug] = erzeuger;
}

void EntferneHolzeditWerkzeug(LPCTSTR pszWerkzeug)
{
    Registrierte().erase(pszWerkzeug);
}

CWZBase* ErzeugeHolzeditWerkzeug(const HolzeditBefehl& befehl, CArbeitsBlatt* pBlatt,
                                 CArbeitsBereich* pBereich)
{
    const auto it = Registrierte().find(befehl.pszWerkzeug);
    if (it == Registrierte().end())
        return CWZHolzeditPlatzhalter::Starte(befehl.nToolId, pBlatt, pBereich);
    if (befehl.form == HolzeditForm::A)
        return std::get<HolzeditErzeugerA>(it->second)(befehl.nToolId, pBlatt, pBereich);
    CRefPointer<CGraphObjArray> vorwahl;
    return std::get<HolzeditErzeugerB>(it->second)(befehl.nToolId, pBlatt, pBereich, vorwahl, 0);
}

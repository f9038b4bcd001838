/*
 * Turns a command id of the member-editing sheet into a running machining tool and says when that
 * command is enabled. Fixed tables map the command to a tool class name, a tool id and a
 * constructor form. The class name is then looked up in a registry that the machining families
 * fill at run time, and the maker found there is called in the row's form. A class without a maker
 * falls back to the placeholder tool. The registry is the only state here that changes, and each
 * maker must be registered in the same form as the rows naming its class.
 */
#include "sheets/ogl/HolzeditBefehle.h"

#include "core/GraphObjArray.h"
#include "sheets/ogl/WZHolzeditPlatzhalter.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <variant>

namespace
{
using enum HolzeditForm;

// The class name is the key into the registry, so it must match character for character the name a
// family registers. Rows sharing a class differ in their tool id, which is all the tool gets to
// tell them apart: ID_HE_TRIMMEN_KANTE and ID_HE_TRIMMEN_HOLZ both start CWZTrimmenHolzWahl. They
// must also share one form, because the registry keeps a single maker per class. The tool id can't
// be derived from the command: some rows use a prompt id, others a command id, and
// ID_HE_PFOSTENTRAEGER has 0.
constexpr std::array kBefehle{
    // Connect
    HolzeditBefehl{ID_HE_STOSS_GERADE, "CWZEckStossHolzWahl", IDS_HE_STOSS_GERADE_WAHL, B},
    HolzeditBefehl{ID_HE_STOSS_WINKEL, "CWZEckStossHolzWahl", IDS_HE_STOSS_WINKEL_WAHL, B},
    HolzeditBefehl{ID_HE_BLATT, "CWZBlattenHolzWahl", IDS_HE_BLATT_WAHL, B},
    HolzeditBefehl{ID_HE_BLATT_MITTE, "CWZBlattenHolzWahl", IDS_HE_BLATT_MITTE_WAHL, B},
    HolzeditBefehl{ID_HE_KREUZECKE, "CWZEckStossHolzWahl", IDS_HE_KREUZECKE_WAHL, B},
    HolzeditBefehl{ID_HE_SCHERZAPFEN, "CWZ_Scherzapfen_HolzWahl", IDS_HE_SCHERZAPFEN_WAHL, B},
    HolzeditBefehl{ID_HE_DECKENBALKEN, "CWZ_Deckenbalken_an_Wand_Wandwahl", IDS_HE_DECKENBALKEN_WAHL, A},
    // Lengthen/Shorten
    HolzeditBefehl{ID_HE_TRIMMEN_CURSOR, "CWZTrimmenHolzWahl", IDS_HE_TRIMMEN_CURSOR_WAHL, B},
    HolzeditBefehl{ID_HE_TRIMMEN_KANTE, "CWZTrimmenHolzWahl", IDS_HE_TRIMMEN_KANTE_WAHL, B},
    HolzeditBefehl{ID_HE_TRIMMEN_PARALLEL, "CWZTrimmenHolzWahl", IDS_HE_TRIMMEN_PARALLEL_WAHL, B},
    HolzeditBefehl{ID_HE_TRIMMEN_SPITZ, "CWZTrimmenHolzWahl", ID_HE_TRIMMEN_SPITZ, B},
    HolzeditBefehl{ID_HE_TRIMMEN_STUMPF, "CWZTrimmenHolzWahl", ID_HE_TRIMMEN_STUMPF, B},
    HolzeditBefehl{ID_HE_TRIMMEN_HOLZ, "CWZTrimmenHolzWahl", IDS_HE_TRIMMEN_HOLZ_WAHL, B},
    // Split up
    HolzeditBefehl{ID_HE_STOSSEN_GERADE, "CWZStossHolzWahl", IDS_HOLZ_WAEHLEN, A},
    HolzeditBefehl{ID_HE_STOSSEN_HAKEN, "CWZStossHolzWahl", IDS_HE_STOSSEN_HAKEN_WAHL, A},
    HolzeditBefehl{ID_HE_STOSSEN_HAKENBLATT, "CWZStossHolzWahl", IDS_HE_STOSSEN_HAKENBLATT_WAHL, A},
    HolzeditBefehl{ID_HE_STOSSEN_ZAPFEN, "CWZStossHolzWahl", ID_HE_KOPFPLATTE, A},
    HolzeditBefehl{ID_HE_STOSSEN_STUMPF, "CWZStossHolzWahl", IDS_HE_STOSSEN_STUMPF_WAHL, A},
    HolzeditBefehl{ID_HE_STOSSEN_ERSTES, "CWZStossHolzWahl", IDS_HE_STOSSEN_ERSTES_WAHL, A},
    HolzeditBefehl{ID_HE_STOSSEN_ZWEITES, "CWZStossHolzWahl", IDS_HE_STOSSEN_ZWEITES_WAHL, A},
    // Split
    HolzeditBefehl{ID_HE_TEILEN_KANTE, "CWZTeilenHolzWahl", IDS_HE_TEILEN_KANTE_WAHL, B},
    HolzeditBefehl{ID_HE_TEILEN_HOLZ, "CWZTeilenHolzWahl", IDS_HE_TEILEN_HOLZ_WAHL, B},
    HolzeditBefehl{ID_HE_TEILEN_STUMPF, "CWZTrennen_StossHolzWahl", IDS_HE_TEILEN_STUMPF_WAHL, A},
    HolzeditBefehl{ID_HE_ZAPFEN, "CWZZapfenHolzWahl", ID_HE_ZAPFEN, A},
    // Cut off
    HolzeditBefehl{ID_HE_ABSCHNEIDEN_KANTE, "CWZAbschneidenHolzWahl", IDS_HE_ABSCHNEIDEN_KANTE_WAHL, B},
    HolzeditBefehl{ID_HE_ABSCHNEIDEN_KREIS, "CWZAbschneidenHolzWahl", ID_ZEICH_KOPFPLATTE, B},
    HolzeditBefehl{ID_HE_ABSCHNEIDEN_LINIENZUG, "CWZ_Abschneiden_an_Linienzug_HolzWahl",
                   IDS_HE_ABSCHNEIDEN_LINIENZUG_WAHL, B},
    HolzeditBefehl{ID_HE_ABSCHNEIDEN_HOLZ, "CWZAbschneidenHolzWahl", IDS_HE_ABSCHNEIDEN_HOLZ_WAHL, B},
    HolzeditBefehl{ID_HE_LAENGS_KANTE, "CWZLaengsschnittHolzWahl", IDS_HE_LAENGS_KANTE_WAHL, A},
    HolzeditBefehl{ID_HE_LAENGS_ZWEI, "CWZLaengsschnittHolzWahl", IDS_HE_LAENGS_ZWEI_WAHL, A},
    // Profiling
    HolzeditBefehl{ID_HE_ZIER_SCHRAEG, "CWZZierkopfHolzWahl", IDS_HE_ZIER_SCHRAEG_WAHL, A},
    HolzeditBefehl{ID_HE_ZIER_KONKAV, "CWZZierkopfHolzWahl", IDS_HE_ZIER_KONKAV_WAHL, A},
    HolzeditBefehl{ID_HE_ZIER_KONVEX, "CWZZierkopfHolzWahl", IDS_HE_ZIER_KONVEX_WAHL, A},
    HolzeditBefehl{ID_HE_ZIER_GESCHWUNGEN, "CWZZierkopfHolzWahl", IDS_HE_ZIER_GESCHWUNGEN_WAHL, A},
    HolzeditBefehl{ID_HE_ZIER_HALBKREIS, "CWZZierkopfHolzWahl", IDS_HE_ZIER_HALBKREIS_WAHL, A},
    // Single machinings
    HolzeditBefehl{ID_HE_ZAPFEN_FREI, "CWZVersatzHolzWahl", IDS_HE_ZAPFEN_FREI_WAHL, B},
    HolzeditBefehl{ID_HE_KAMM, "CWZKammHolzWahl", IDS_HE_KAMM_WAHL, B},
    HolzeditBefehl{ID_HE_VERSATZ, "CWZVersatzHolzWahl", IDS_HE_VERSATZ_WAHL, B},
    HolzeditBefehl{ID_HE_BOHRUNG, "CWZBohrungHolzWahl", IDS_HE_BOHRUNG_WAHL, B},
    HolzeditBefehl{ID_HE_BOHRVERBINDUNG, "CWZBohrungHolzWahl", IDS_HE_BOHRVERBINDUNG_WAHL, B},
    HolzeditBefehl{ID_HE_SCHWALBE, "CWZSchwalbeHolzWahl", IDS_HE_SCHWALBE_WAHL, B},
    HolzeditBefehl{ID_HE_SCHWALBE_VERDECKT, "CWZSchwalbeHolzWahl", IDS_HE_SCHWALBE_VERDECKT_WAHL, B},
    HolzeditBefehl{ID_HOLZ_DIMENSION_AENDERN, "CWZ_Dimension_aendern_HolzWahl", IDS_DIMENSION_HOLZ_WAEHLEN,
                   A},
    HolzeditBefehl{ID_HE_PARALLEL, "CWZ_Parallel_verschieben_HolzWahl", IDS_HE_PARALLEL_WAHL, B},
    HolzeditBefehl{ID_HE_MARKER, "CWZMarkerHolzWahl", IDS_HE_MARKER_WAHL, B},
    HolzeditBefehl{ID_HE_BESCHRIFTUNG, "CWZHolzbeschriftungHolzWahl", IDS_HE_BESCHRIFTUNG_WAHL, A},
    HolzeditBefehl{ID_HE_HOBELN, "CWZ_Hobeln_HolzWahl", IDS_HE_HOBELN_WAHL, A},
    HolzeditBefehl{ID_HE_AUSKAEMMUNG_GERADE, "CWZ_Traufschalung_HolzWahl", IDS_HE_AUSKAEMMUNG_GERADE_WAHL, A},
    HolzeditBefehl{ID_HE_AUSKAEMMUNG_FREI, "CWZFreie_AuskaemmungHolzWahl", IDS_HE_AUSKAEMMUNG_FREI_WAHL, B},
    HolzeditBefehl{ID_HE_SCHLITZ, "CWZ_Schlitzen_HolzWahl", ID_HE_SCHLITZ, A},
    HolzeditBefehl{ID_HE_NUT, "CWZNuten_FalzenHolzWahl", IDS_HE_NUT_WAHL, B},
    HolzeditBefehl{ID_HE_MATERIAL, "CWZ_Material_aendern_HolzWahl", IDS_HE_MATERIAL_WAHL, A},
    HolzeditBefehl{ID_HE_KANTEN, "CWZ_Kanten_HolzWahl", IDS_HE_KANTEN_WAHL, A},
    HolzeditBefehl{ID_HE_BLATT_WENDEN, "CWZ_Blatt_wenden_Bearbeitungswahl", IDS_HE_BLATT_WENDEN_WAHL, B},
    HolzeditBefehl{ID_HE_LOESCHEN, "CWZLoeschenHolzWahl", ID_HE_LOESCHEN, B},
    // Metal
    HolzeditBefehl{ID_HE_BALKENSCHUH, "CWZBalkenschuhHolzWahl", IDS_HE_BALKENSCHUH_WAHL, B},
    HolzeditBefehl{ID_HE_PFOSTENTRAEGER, "CWZPfostentraegerHolzWahl", 0, A},
    HolzeditBefehl{ID_HE_KOPFPLATTE, "CWZ_Kopfplatte_HolzWahl", IDS_HE_KOPFPLATTE_WAHL, A},
    HolzeditBefehl{ID_HE_RISPENBAND, "CWZ_Rispenband_FlaechenWahl", IDS_HE_RISPENBAND_WAHL, A},
    HolzeditBefehl{ID_HE_SPARRENPFETTENANKER, "CWZSparrenpfettenankerHolzWahl",
                   IDS_HE_SPARRENPFETTENANKER_WAHL, B},
    HolzeditBefehl{ID_HE_DOPPELANKER, "CWZSparrenpfettenankerHolzWahl", IDS_HE_DOPPELANKER_WAHL, B},
    HolzeditBefehl{ID_HE_METALL_LOESCHEN, "CWZ_Metallverbinder_Wahl", IDS_HE_METALL_LOESCHEN_WAHL, A},
    // Reached from the tool bar only.
    HolzeditBefehl{ID_HE_KAMM_LEISTE, "CWZBlattenHolzWahl", IDS_HE_KAMM_LEISTE_WAHL, B},
};

// Kept apart from kBefehle so that the two sheets' lookups don't see each other's commands. The
// row names the same class as ID_HE_ABSCHNEIDEN_LINIENZUG, hence one registration serves both, and
// form B has to stay the same in both tables.
constexpr std::array kFreiholzBefehle{
    HolzeditBefehl{ID_FREIHOLZ_OEFFNUNGEN, "CWZ_Abschneiden_an_Linienzug_HolzWahl",
                   IDS_FREIHOLZ_OEFFNUNGEN_WAHL, B},
};

// Also holds the ID_HOLZEDIT_ZURUECKSETZEN commands, which have no row in kBefehle because they
// make no machining tool. The size is written out and must follow the list: too many entries don't
// compile, but too few leave zeros at the end, and command id 0 would then count as listed.
constexpr std::array<UINT, 36> kFrei{ID_HE_DECKENBALKEN,
                                     ID_HE_ABSCHNEIDEN_KANTE,
                                     ID_HE_STOSSEN_GERADE,
                                     ID_HE_STOSSEN_HAKENBLATT,
                                     ID_HE_STOSSEN_HAKEN,
                                     ID_HE_STOSSEN_STUMPF,
                                     ID_HE_BOHRUNG,
                                     ID_HE_STOSSEN_ERSTES,
                                     ID_HE_STOSSEN_ZWEITES,
                                     ID_HOLZEDIT_ZURUECKSETZEN_WAHL,
                                     ID_HOLZEDIT_ZURUECKSETZEN_ALLE,
                                     ID_HE_TRIMMEN_KANTE,
                                     ID_HE_TRIMMEN_CURSOR,
                                     ID_HE_SCHLITZ,
                                     ID_HE_LOESCHEN,
                                     ID_HE_TRIMMEN_SPITZ,
                                     ID_HE_TRIMMEN_STUMPF,
                                     ID_HE_BOHRVERBINDUNG,
                                     ID_HE_ZIER_KONKAV,
                                     ID_HE_ZIER_KONVEX,
                                     ID_HE_ZIER_GESCHWUNGEN,
                                     ID_HE_ZIER_HALBKREIS,
                                     ID_HE_TRIMMEN_PARALLEL,
                                     ID_HOLZ_DIMENSION_AENDERN,
                                     ID_HE_PARALLEL,
                                     ID_HOLZEDIT_ZURUECKSETZEN_LETZTE,
                                     ID_HE_TEILEN_KANTE,
                                     ID_HE_TEILEN_STUMPF,
                                     ID_HE_ZIER_SCHRAEG,
                                     ID_HE_BLATT_WENDEN,
                                     ID_HE_RISPENBAND,
                                     ID_HE_HOBELN,
                                     ID_HE_AUSKAEMMUNG_GERADE,
                                     ID_HE_NUT,
                                     ID_HE_KOPFPLATTE,
                                     ID_HE_METALL_LOESCHEN};
// Shares no id with kFrei. An id entered in both would be answered by kFrei, which is asked first,
// and would lose the condition on two members. The written size has to match here as well.
constexpr std::array<UINT, 24> kZweiHoelzer{ID_HE_ABSCHNEIDEN_HOLZ,
                                            ID_HE_STOSS_GERADE,
                                            ID_HE_STOSS_WINKEL,
                                            ID_HE_BLATT,
                                            ID_HE_ZAPFEN,
                                            ID_HE_VERSATZ,
                                            ID_HE_KAMM,
                                            ID_HE_TRIMMEN_HOLZ,
                                            ID_HE_TEILEN_HOLZ,
                                            ID_HE_BLATT_MITTE,
                                            ID_HE_KREUZECKE,
                                            ID_HE_SCHWALBE,
                                            ID_HE_ZAPFEN_FREI,
                                            ID_HE_KAMM_LEISTE,
                                            ID_HE_BALKENSCHUH,
                                            ID_HE_DOPPELANKER,
                                            ID_HE_SCHWALBE_VERDECKT,
                                            ID_HE_PFOSTENTRAEGER,
                                            ID_HE_BESCHRIFTUNG,
                                            ID_HE_LAENGS_KANTE,
                                            ID_HE_LAENGS_ZWEI,
                                            ID_HE_SPARRENPFETTENANKER,
                                            ID_HE_MARKER,
                                            ID_HE_SCHERZAPFEN};

// The size is a template parameter because the two id lists differ in length. The scan is linear,
// so the order of the ids within a list has no effect.
template <std::size_t N> bool Enthaelt(const std::array<UINT, N>& liste, UINT nBefehl)
{
    return std::find(liste.begin(), liste.end(), nBefehl) != liste.end();
}

// The result points into the array passed in, so it stays valid only as long as that array. Both
// callers pass tables that live for the whole program; a temporary array would leave the pointer
// dangling. With two rows for one command the first one wins.
template <std::size_t N>
const HolzeditBefehl* ZeileDes(const std::array<HolzeditBefehl, N>& befehle, UINT nBefehl)
{
    const auto it =
        std::find_if(befehle.begin(), befehle.end(),
                     [nBefehl](const HolzeditBefehl& befehl) { return befehl.nBefehl == nBefehl; });
    return it == befehle.end() ? nullptr : &*it;
}

using Erzeuger = std::variant<HolzeditErzeugerA, HolzeditErzeugerB>;

// The map is a local static, so it is built on the first call. Families register from constructors
// of static objects in other source files, whose order of initialization against this one is not
// fixed; a map at namespace scope could be used before it exists. The keys are std::string copies,
// so a caller's name need not outlive the registration.
std::map<std::string, Erzeuger>& Registrierte()
{
    static std::map<std::string, Erzeuger> s_erzeuger;
    return s_erzeuger;
}
} // namespace

// The span looks at a table with static lifetime, so callers may keep it.
std::span<const HolzeditBefehl> HolzeditBefehle()
{
    return kBefehle;
}

// ID_HOLZEDIT_ZURUECKSETZEN_ALLE, for example, gives null although GetHolzeditFreigabe knows it,
// so check the result before passing it on to ErzeugeHolzeditWerkzeug.
const HolzeditBefehl* FindeHolzeditBefehl(UINT nBefehl)
{
    return ZeileDes(kBefehle, nBefehl);
}

std::span<const HolzeditBefehl> FreiholzBefehle()
{
    return kFreiholzBefehle;
}

// ID_FREIHOLZ_OEFFNUNGEN is found here and not by FindeHolzeditBefehl. The row returned goes
// through the same ErzeugeHolzeditWerkzeug as the others.
const HolzeditBefehl* FindeFreiholzBefehl(UINT nBefehl)
{
    return ZeileDes(kFreiholzBefehle, nBefehl);
}

// Names the condition only; testing it against the document and the drawing is up to the caller.
// The two lists are asked first, then the switch takes the single cases: ID_HE_MATERIAL is in
// neither list, reaches its case and gives kMitDokument.
HolzeditFreigabe GetHolzeditFreigabe(UINT nBefehl)
{
    if (Enthaelt(kFrei, nBefehl))
        return HolzeditFreigabe::kFrei;
    if (Enthaelt(kZweiHoelzer, nBefehl))
        return HolzeditFreigabe::kFreiMitZweiHoelzern;
    switch (nBefehl)
    {
    case ID_HE_ABSCHNEIDEN_LINIENZUG:
        return HolzeditFreigabe::kFreiMitPolylinie;
    case ID_HE_ABSCHNEIDEN_KREIS:
        return HolzeditFreigabe::kFreiMitKreis;
    case ID_HE_MATERIAL:
        return HolzeditFreigabe::kMitDokument;
    // Catches every id not named above, such as ID_HE_KANTEN, and ids foreign to the sheet too. A
    // new command therefore counts as enabled at all times until it is entered in a list or given
    // a case.
    default:
        return HolzeditFreigabe::kImmer;
    }
}

// The maker's signature selects the overload and with it the alternative the variant holds, which
// ErzeugeHolzeditWerkzeug later relies on. Registering a name again replaces the earlier maker, in
// whichever form that was. The name must not be null, since a std::string is built from it.
void RegistriereHolzeditWerkzeug(LPCTSTR pszWerkzeug, HolzeditErzeugerA erzeuger)
{
    Registrierte()[pszWerkzeug] = erzeuger;
}

// Same as above for makers that take a preset; the rows of the class must then say form B.
void RegistriereHolzeditWerkzeug(LPCTSTR pszWerkzeug, HolzeditErzeugerB erzeuger)
{
    Registrierte()[pszWerkzeug] = erzeuger;
}

// A name that isn't registered is ignored. Commands of the class get the placeholder tool from
// then on; tools already running are not touched.
void EntferneHolzeditWerkzeug(LPCTSTR pszWerkzeug)
{
    Registrierte().erase(pszWerkzeug);
}

// Example: the row of ID_HE_ABSCHNEIDEN_KANTE names CWZAbschneidenHolzWahl in form B, so the maker
// registered under that name is called with IDS_HE_ABSCHNEIDEN_KANTE_WAHL, the sheet, the area, an
// empty preset and 0.
CWZBase* ErzeugeHolzeditWerkzeug(const HolzeditBefehl& befehl, CArbeitsBlatt* pBlatt,
                                 CArbeitsBereich* pBereich)
{
    const auto it = Registrierte().find(befehl.pszWerkzeug);
    // No family has registered the class, so the placeholder takes the command with the same tool
    // id instead of leaving it without effect.
    if (it == Registrierte().end())
        return CWZHolzeditPlatzhalter::Starte(befehl.nToolId, pBlatt, pBereich);
    // The row's form, not the registered maker, decides which alternative is read. If the two
    // disagree, std::get throws std::bad_variant_access, here as well as in the form B call below.
    if (befehl.form == HolzeditForm::A)
        return std::get<HolzeditErzeugerA>(it->second)(befehl.nToolId, pBlatt, pBereich);
    // A named variable is needed because form B makers take the preset by non-const reference,
    // which a temporary can't bind to. It lives until this function returns, so a maker that wants
    // to keep the preset has to copy the pointer.
    CRefPointer<CGraphObjArray> vorwahl;
    return std::get<HolzeditErzeugerB>(it->second)(befehl.nToolId, pBlatt, pBereich, vorwahl, 0);
}

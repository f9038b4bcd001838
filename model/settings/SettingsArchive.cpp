// The settings record in the project file: a 16-bit version, then the group that each version added,
// newest first. One table of groups drives both storing and loading.
#include "model/settings/GlobalSettings.h"

#include "platform/base/Exceptions.h"
#include "values/ValueArchive.h"

#include <variant>

namespace
{
using S = CGlobalSettings;

// One bit of the FSWAND flags as an archive item of its own. A single bit has no member pointer,
// so the item carries the mask and goes through IsFSWANDFlag and SetFSWANDFlag. Each flag fills a
// whole LONG in the file. The mask itself is not written; a flag is recognised by its place in the
// group.
struct SFlag
{
    UINT m_nMask;
};
// Written as 0; an int32 skipped, a double read and dropped.
struct SReservedInt
{
};
// Separate from SReservedInt because the gap has another width, 8 bytes instead of 4; the wrong
// type would shift everything read after it. The one in group 1 sits between m_Schwalbenschwanz_4
// and m_Schwalbenschwanz_6, while m_Schwalbenschwanz_5 is stored in group 16.
struct SReservedDouble
{
};
// Stands for the whole key table, which is written with its own entry count because its length is
// known only at run time. It is the sole item of group 4, so files of version 1 to 3 contain no
// key table.
struct SKeyTable
{
};
using SItem =
    std::variant<int S::*, double S::*, WORD S::*, SFlag, CRefPointer<Dimension> S::*, Int S::*, Double S::*,
                 Winkel S::*, CAuswechslungsWerte S::*, SReservedInt, SReservedDouble, SKeyTable>;
using SGroup = std::vector<SItem>;

// Groups 1 to 21 at the indices 0 to 20.
const std::vector<SGroup>& Groups()
{
    // Built once, on the first call, then shared by storing and loading. The position in a list is
    // the position in the file, so inserting, removing, reordering or retyping an item of an
    // existing group makes existing files unreadable from there on. A new setting goes into a new
    // group at the end, with kVersion raised to match. The numbers in the field names are no guide
    // to the order: m_HRB_SchraegesRaehm_7 comes before m_HRB_SchraegesRaehm_6. A field whose type
    // has no alternative in SItem does not compile.
    static const std::vector<SGroup> groups = {
        // 1
        {&S::m_HolzmakroaktivHRB,
         &S::m_DachwandangleichHRB,
         &S::m_Arbeitsumgebung_1,
         &S::m_Arbeitsumgebung_2,
         &S::m_Arbeitsumgebung_3,
         &S::m_Arbeitsumgebung_4,
         &S::m_Arbeitsumgebung_5,
         &S::m_Arbeitsumgebung_6,
         &S::m_Arbeitsumgebung_7,
         &S::m_Obholzvermassung,
         &S::m_KERVENDETAIL,
         &S::m_Kehlbohlenrasterung,
         &S::m_Balkenlagen_Schnitt_1,
         &S::m_Balkenlagen_Schnitt_2,
         &S::m_Minimalinhalt,
         &S::m_Schriftgroessen_1,
         &S::m_Schriftgroessen_2,
         &S::m_Draufmass_1,
         &S::m_Draufmass_2,
         &S::m_Draufmass_3,
         &S::m_Draufmass_4,
         &S::m_Draufmass_5,
         &S::m_Schalung_1,
         &S::m_Schalung_2,
         &S::m_Schalung_3,
         &S::m_Schalung_4,
         &S::m_Schalung_5,
         &S::m_Schalbrett_1,
         &S::m_Schalbrett_2,
         &S::m_Grundeinstellung_1,
         &S::m_Grundeinstellung2_1,
         &S::m_Grundeinstellung2_2,
         &S::m_Holzmakroaktiv,
         &S::m_Grundeinstellung_6,
         &S::m_Grundeinstellung2_3,
         &S::m_HiddenLine_1,
         &S::m_HiddenLine_2,
         &S::m_KERVEN,
         SReservedInt{},
         &S::m_ERSTESCHRITTE,
         &S::m_DDS_EXPORT,
         &S::m_Dachwandangleich,
         &S::m_Mauerbreiten_1,
         &S::m_Mauerbreiten_2,
         &S::m_Holzmakro_1,
         &S::m_Holzmakro_2,
         &S::m_Holzmakro_3,
         &S::m_Holzmakro_4,
         &S::m_Holzmakro_5,
         &S::m_Holzmakro_6,
         &S::m_Holzmakro_7,
         &S::m_Holzmakro_8,
         &S::m_Holzmakro_9,
         &S::m_Holzmakro_10,
         &S::m_Holzmakro_11,
         &S::m_Holzmakro_12,
         &S::m_Holzmakro_13,
         &S::m_Holzmakro2_1,
         &S::m_Holzmakro2_2,
         &S::m_Holzmakro2_3,
         &S::m_Holzmakro_14,
         &S::m_Holzmakro_15,
         &S::m_Holzmakro_16,
         &S::m_Holzmakro2_4,
         &S::m_Holzmakro2_5,
         &S::m_Holzmakro2_6,
         &S::m_Holzmakro2_7,
         &S::m_Holzmakro3_11,
         &S::m_Holzmakro3_12,
         &S::m_Holzmakro3_13,
         &S::m_Holzmakro6_21,
         &S::m_Holzmakro6_22,
         &S::m_Holzmakro6_23,
         &S::m_Holzmakro3_1,
         &S::m_Holzmakro3_2,
         &S::m_Holzmakro3_3,
         &S::m_Holzmakro3_4,
         &S::m_Holzmakro3_5,
         &S::m_Holzmakro3_6,
         &S::m_Holzmakro3_7,
         &S::m_Holzmakro3_8,
         &S::m_Holzmakro3_9,
         &S::m_Holzmakro3_10,
         &S::m_Holzmakro3_14,
         &S::m_Holzmakro3_15,
         &S::m_Holzmakro3_16,
         &S::m_HRB_Schwellen_1,
         &S::m_HRB_Schwellen_2,
         &S::m_HRB_Schwellen_3,
         &S::m_HRB_Schwellen_4,
         &S::m_HRB_Schwellen_5,
         &S::m_HRB_Schwellen_6,
         &S::m_HRB_Schwellen_7,
         &S::m_HRB_Schwellen_8,
         &S::m_HRB_Schwellen_9,
         &S::m_HRB_Schwellen_10,
         &S::m_HRB_Schwellen_11,
         &S::m_HRB_Schwellen_12,
         &S::m_HRB_Schwellen_13,
         &S::m_Holzmakro6_5,
         &S::m_Holzmakro6_6,
         &S::m_Holzmakro6_3,
         &S::m_Holzmakro6_4,
         &S::m_Holzmakro6_7,
         &S::m_Holzmakro6_8,
         &S::m_Holzmakro6_9,
         &S::m_Holzmakro6_10,
         &S::m_Holzmakro6_11,
         &S::m_Holzmakro6_12,
         &S::m_Holzmakro6_24,
         &S::m_Holzmakro6_25,
         &S::m_Holzmakro6_26,
         &S::m_HRB_Schwellen_14,
         &S::m_HRB_Schwellen_15,
         &S::m_HRB_Schwellen_16,
         &S::m_HRB_Schwellen_17,
         &S::m_HRB_Schwellen_18,
         &S::m_HRB_Schwellen_19,
         &S::m_HRB_Schwellen_20,
         &S::m_HRB_Schwellen_21,
         &S::m_HRB_Schwellen_22,
         &S::m_HRB_Schwellen_23,
         &S::m_HRB_Schwellen_24,
         &S::m_HRB_Schwellen_25,
         &S::m_HRB_Schwellen_26,
         &S::m_HRB_SchraegesRaehm_1,
         &S::m_HRB_SchraegesRaehm_2,
         &S::m_HRB_SchraegesRaehm_3,
         &S::m_HRB_SchraegesRaehm_4,
         &S::m_HRB_SchraegesRaehm_5,
         &S::m_HRB_SchraegesRaehm_7,
         &S::m_HRB_SchraegesRaehm_6,
         &S::m_HRB_SchraegesRaehm_8,
         &S::m_Holzmakro4_1,
         &S::m_Holzmakro4_2,
         &S::m_Holzmakro4_3,
         &S::m_Holzmakro6_1,
         &S::m_PfostenAussenReserve,
         &S::m_Holzmakro4_4,
         &S::m_Holzmakro4_5,
         &S::m_Holzmakro4_6,
         &S::m_Holzmakro6_13,
         &S::m_Holzmakro6_14,
         &S::m_Holzmakro6_15,
         &S::m_Holzmakro6_16,
         &S::m_PfostenInnenReserve,
         &S::m_Holzmakro6_18,
         &S::m_Holzmakro6_19,
         &S::m_Holzmakro6_20,
         &S::m_HRB_Pfosten_1,
         &S::m_HRB_Pfosten_2,
         &S::m_HRB_Pfosten_3,
         &S::m_HRB_Pfosten_4,
         &S::m_HRB_Pfosten_5,
         &S::m_HRB_Pfosten_6,
         &S::m_HRB_Pfosten_7,
         &S::m_HRB_PfostenAnschluss_1,
         &S::m_HRB_Pfosten_8,
         &S::m_HRB_Pfosten_9,
         &S::m_HRB_Pfosten_10,
         &S::m_HRB_Pfosten_11,
         &S::m_HRB_Pfosten_12,
         &S::m_HRB_Pfosten_13,
         &S::m_HRB_Pfosten_14,
         &S::m_HRB_PfostenAnschluss_2,
         &S::m_Holzmakro5_1,
         &S::m_Holzmakro5_2,
         &S::m_Holzmakro5_3,
         &S::m_Holzmakro5_4,
         &S::m_HRB_Balken_1,
         &S::m_HRB_Balken_2,
         &S::m_HRB_Balken_3,
         &S::m_HRB_Balken_4,
         &S::m_Holzmakro5_5,
         &S::m_Holzmakro5_6,
         &S::m_Holzmakro5_7,
         &S::m_HRB_Randbalken_1,
         &S::m_HRB_Randbalken_2,
         &S::m_HRB_Randbalken_3,
         &S::m_Profilmakro_1,
         &S::m_Profilmakro_2,
         &S::m_Profilmakro_3,
         &S::m_Profilmakro_4,
         &S::m_Profilmakro_5,
         &S::m_Profilmakro_6,
         &S::m_Profilmakro_7,
         &S::m_Profilmakro_8,
         &S::m_Zapfen_1,
         &S::m_Zapfen_2,
         &S::m_Zapfen_3,
         &S::m_Zapfen_4,
         &S::m_Zapfen_5,
         &S::m_Zapfen_6,
         &S::m_Zapfen_7,
         &S::m_Zapfen2_1,
         &S::m_Schwalbenschwanz_1,
         &S::m_Schwalbenschwanz_2,
         &S::m_Schwalbenschwanz_3,
         &S::m_Schwalbenschwanz_4,
         SReservedDouble{},
         &S::m_Schwalbenschwanz_6,
         &S::m_Bohrdurchmesser_1,
         &S::m_Bohrdurchmesser_2,
         &S::m_Bohrdurchmesser_3,
         &S::m_Kammtiefe,
         &S::m_KammtiefeHRB,
         &S::m_Zapfen3_1,
         &S::m_Zapfen3_2,
         &S::m_Zapfen3_3,
         &S::m_Firstblattseite,
         &S::m_Massproperties_1,
         &S::m_Massproperties_2,
         &S::m_Sparrenbeschriftung_1,
         &S::m_Sparrenbeschriftung_2,
         &S::m_Sparrenbeschriftung_3,
         &S::m_Sparrenbeschriftung_4,
         &S::m_Sparrenbeschriftung_5,
         &S::m_Sparrenbeschriftung_6,
         &S::m_Sparrenbeschriftung_7,
         &S::m_GGEIN_SETTINGS_1,
         &S::m_GGEIN_SETTINGS_4,
         &S::m_GGEIN_SETTINGS_3,
         &S::m_GGEIN_SETTINGS_2,
         &S::m_FSWAND_AWaussen,
         &S::m_FSWAND_AWinnen,
         &S::m_FSWAND_IWlinks,
         &S::m_FSWAND_IWrechts,
         &S::m_FSWAND_AbstandOrtgangsparren,
         SFlag{S::kFSWAND_AWaussen_einbauen},
         SFlag{S::kFSWAND_AWinnen_einbauen},
         SFlag{S::kFSWAND_IWlinks_einbauen},
         SFlag{S::kFSWAND_IWrechts_einbauen},
         &S::m_PfettenAnGrateVerlaengern,
         &S::m_PfettenAnKehlenVerlaengern,
         &S::m_PfettenAnGraten,
         &S::m_PfettenAnKehlen,
         &S::m_PfettenAnGiebelSchalter,
         &S::m_PfettenAnGiebeln,
         &S::m_OrtgangSparrenSchalter,
         &S::m_StrebenbockSchwelle_1,
         &S::m_StrebenbockSchwelle_2,
         &S::m_StrebenbockSchwelle_3,
         &S::m_StrebenbockSchwelle_4,
         &S::m_StrebenbockSchwelle_5,
         &S::m_StrebenbockSchwelle_6,
         &S::m_StrebenbockPfosten_1,
         &S::m_StrebenbockPfosten_2,
         &S::m_StrebenbockPfosten_3,
         &S::m_StrebenbockPfosten_4,
         &S::m_StrebenbockKopfband_1,
         &S::m_StrebenbockKopfband_2,
         &S::m_StrebenbockKopfband_3,
         &S::m_StrebenbockKopfband_4,
         &S::m_StrebenbockKopfband_5,
         &S::m_StrebenbockKopfband_6,
         &S::m_StrebenbockKopfband_7,
         &S::m_StrebenbockKopfband_8,
         &S::m_StrebenbockFussband_1,
         &S::m_StrebenbockFussband_2,
         &S::m_StrebenbockFussband_3,
         &S::m_StrebenbockFussband_4,
         &S::m_StrebenbockFussband_5,
         &S::m_StrebenbockFussband_6,
         &S::m_StrebenbockFussband_7,
         &S::m_StrebenbockFussband_8,
         &S::m_MAUDI_1,
         &S::m_MAUDI_2,
         &S::m_MAUDI_3,
         &S::m_MAUDI_4,
         &S::m_MAUDI_5,
         &S::m_MAUDI_6,
         &S::m_HRBSchwellenBlatten_1,
         &S::m_HRBSchwellenBlatten_2,
         &S::m_HRBSchwellenBlatten_3,
         &S::m_ME_AnkerproZange,
         &S::m_ME_Betonanker,
         &S::m_ME_SparrenproAnker,
         &S::m_ME_Einheiten_1,
         &S::m_ME_Einheiten_5,
         &S::m_ME_Einheiten_2,
         &S::m_ME_Einheiten_3,
         &S::m_ME_Einheiten_4,
         &S::m_Dachfenstermakro,
         &S::m_Wandfenstermakro,
         &S::m_Tuermakro,
         &S::m_HRB_Anschlussmasse,
         &S::m_Reserve1,
         &S::m_Reserve2,
         &S::m_Reserve3,
         &S::m_Reserve4,
         &S::m_Reserve5,
         &S::m_Reserve6,
         &S::m_Riegelmakro_1,
         &S::m_Riegelmakro_2,
         &S::m_Riegelmakro_3,
         &S::m_Riegelmakro_4,
         &S::m_Riegelmakro_5,
         &S::m_Riegelmakro_6,
         &S::m_Riegelmakro_7,
         &S::m_Riegelmakro_8,
         &S::m_Riegelmakro_9,
         &S::m_Riegelmakro_10,
         &S::m_Holzanschluesse_1,
         &S::m_Holzanschluesse_3,
         &S::m_Holzanschluesse_4,
         &S::m_Holzanschluesse_5,
         &S::m_Holzanschluesse_2,
         &S::m_HRBPlatten_1,
         &S::m_HRBPlatten_2,
         &S::m_HRBPlatten_3,
         &S::m_HRBPlatten_4,
         &S::m_HRBPlatten_5,
         &S::m_HRBPlatten_6,
         &S::m_HRBPlatten_7,
         &S::m_HRBPlatten_8,
         &S::m_HRBPlatten_9,
         &S::m_HRBPlatten_10,
         &S::m_HRBPlatten_11,
         &S::m_HRBPlatten_12,
         &S::m_HRBPlatten_13,
         &S::m_HRBPlatten_14,
         &S::m_HRBPlatten_15,
         &S::m_HRBPlatten_16,
         &S::m_HRBPlatten_17,
         &S::m_HRBPlatten_18,
         &S::m_HRBPlattenInnenWaende_1,
         &S::m_HRBPlattenInnenWaende_2,
         &S::m_HRBPlattenInnenWaende_3,
         &S::m_HRBPlattenInnenWaende_4,
         &S::m_HRBPlattenInnenWaende_5,
         &S::m_HRBPlattenInnenWaende_6,
         &S::m_HRBPlattenInnenWaende_7,
         &S::m_HRBPlattenInnenWaende_8,
         &S::m_HRBPlattenInnenWaende_9,
         &S::m_HRBPlattenInnenWaende_10,
         &S::m_HRBPlattenInnenWaende_11,
         &S::m_HRBPlattenInnenWaende_12,
         &S::m_HRBPlattenInnenWaende_13,
         &S::m_HRBPlattenInnenWaende_14,
         &S::m_HRBPlattenInnenWaende_15,
         &S::m_HRBPlattenInnenWaende_16,
         &S::m_HRBPlattenInnenWaende_17,
         &S::m_HRBPlattenInnenWaende_18,
         &S::m_HRBListe_1,
         &S::m_HRBListe_2,
         &S::m_HRBListe_3,
         &S::m_FraesungHRB_a,
         &S::m_FraesungHRB_b,
         &S::m_FraesungHRB_c,
         &S::m_FraesungHRB_1,
         &S::m_FraesungHRB_2,
         &S::m_FraesungHRB_3,
         &S::m_FraesungHRB_d,
         &S::m_FraesungHRB_e,
         &S::m_FraesungHRB_f,
         &S::m_FraesungHRB_4,
         &S::m_FraesungHRB_5,
         &S::m_FraesungHRB_6,
         &S::m_StartPunktPfostenTeilung_1,
         &S::m_StartPunktPfostenTeilung_2,
         &S::m_StartPunktPfostenTeilung_3,
         &S::m_StartPunktPfostenTeilung_4,
         &S::m_HRBBodenPlatten_1,
         &S::m_HRBBodenPlatten_2,
         &S::m_HRBBodenPlatten_3,
         &S::m_HRBBodenPlatten_4,
         &S::m_HRBBodenPlatten_5,
         &S::m_HRBBodenPlatten_6},
        // 2
        {&S::m_HRBFenster_1, &S::m_HRBFenster_2, &S::m_HRBFenster_3, &S::m_HRBFenster_4, &S::m_HRBFenster_5,
         &S::m_HRBTueren_1, &S::m_HRBTueren_2, &S::m_HRBTueren_3, &S::m_HRBTueren_4, &S::m_HRBTueren_5},
        // 3
        {&S::m_HRBListeBoden_1, &S::m_HRBListeBoden_2},
        // 4
        {SKeyTable{}},
        // 5
        {&S::m_Arch_Dachaufbau_1, &S::m_Arch_Dachaufbau_2, &S::m_Arch_Dachaufbau_3, &S::m_Arch_Dachaufbau_4},
        // 6
        {&S::m_ME_Schwellenverankerung},
        // 7
        {&S::m_AbzugsflaecheBoden},
        // 8
        {&S::m_Einzelpfosten_1, &S::m_Einzelpfosten_2, &S::m_Einzelpfosten_3, &S::m_Einzelpfosten_4,
         &S::m_Einzelpfosten_5, &S::m_Einzelpfosten_6, &S::m_Einzelpfosten_7, &S::m_Einzelpfosten_8,
         &S::m_Einzelpfosten_9, &S::m_Einzelpfosten_10, &S::m_Einzelpfosten_11, &S::m_Einzelpfosten_12,
         &S::m_Einzelpfosten_13},
        // 9
        {&S::m_QuerschnittPfostenAussenHRB, &S::m_QuerschnittPfostenInnenHRB, &S::m_QuerschnittBalkenHRB},
        // 10
        {&S::m_QuerschnittRandBalkenHRB},
        // 11
        {&S::m_QuerschnittSchwellenAussenHRB, &S::m_QuerschnittSchwellenInnenHRB2},
        // 12
        {&S::m_Hobeln_1, &S::m_Hobeln_2},
        // 13
        {&S::m_Maschinenbeschriftung_1, &S::m_Maschinenbeschriftung_2, &S::m_Maschinenbeschriftung_3,
         &S::m_Maschinenbeschriftung_4, &S::m_Maschinenbeschriftung_5, &S::m_Maschinenbeschriftung_6,
         &S::m_Maschinenbeschriftung_7},
        // 14
        {&S::m_QuerschnittSparren, &S::m_QuerschnittPfetten, &S::m_QuerschnittFirstPfetten,
         &S::m_QuerschnittGratSparren, &S::m_QuerschnittZangen, &S::m_QuerschnittStrebenAussen,
         &S::m_QuerschnittStrebenInnen, &S::m_QuerschnittRiegelAussen, &S::m_QuerschnittRiegelInnen,
         &S::m_QuerschnittSchwellenAussen, &S::m_QuerschnittSchwellenInnen, &S::m_QuerschnittPfostenAussen,
         &S::m_QuerschnittPfostenInnen, &S::m_QuerschnittBalken, &S::m_QuerschnittRandBalken},
        // 15
        {&S::m_HRBBodenPlattenWinkel, &S::m_HRBBodenPlattenWert},
        // 16
        {&S::m_Schwalbenschwanz_5},
        // 17
        {&S::m_QuerschnittSchwellenAussenHRB2},
        // 18
        {&S::m_Querschnitt_erhalten},
        // 19
        {&S::m_QuerschnittSchwellenInnenHRB},
        // 20
        {&S::m_Maschinenbeschriftung_8, &S::m_Sparrenbeschriftung_8},
        // 21
        {&S::m_ErinnernSpeichern_1, &S::m_ErinnernSpeichern_2},
    };
    return groups;
}

// Writes one item in the form that LoadItem reads back; the two functions have to handle each
// alternative with the same number of bytes, since nothing in the file marks where an item begins.
// The Dimension members go through WriteObject, which also records a null pointer, so an unset
// cross-section can be stored.
void StoreItem(S& s, CArchive& ar, const SItem& item)
{
    // std::visit calls the lambda with the alternative the item holds, and if constexpr compiles
    // only the branch for that type. The last else takes the types not named before it, which are
    // Int, Double and Winkel. A further alternative added to SItem would also end up there if the
    // archive has an operator for it, so give it a branch of its own when it needs other
    // treatment.
    std::visit(
        [&](const auto& f)
        {
            using T = std::decay_t<decltype(f)>;
            // Cast to LONG so that the width in the file is stated here and matches the LONG that
            // LoadItem reads. Doubles and WORDs are written as they are, with 8 and 2 bytes.
            if constexpr (std::is_same_v<T, int S::*>)
                ar << static_cast<LONG>(s.*f);
            else if constexpr (std::is_same_v<T, double S::*> || std::is_same_v<T, WORD S::*>)
                ar << s.*f;
            else if constexpr (std::is_same_v<T, SFlag>)
                ar << static_cast<LONG>(s.IsFSWANDFlag(f.m_nMask) ? 1 : 0);
            else if constexpr (std::is_same_v<T, CRefPointer<Dimension> S::*>)
                ar.WriteObject(static_cast<Dimension*>(s.*f));
            else if constexpr (std::is_same_v<T, CAuswechslungsWerte S::*>)
                (s.*f).Serialize(ar);
            else if constexpr (std::is_same_v<T, SReservedInt>)
                ar << static_cast<LONG>(0);
            else if constexpr (std::is_same_v<T, SReservedDouble>)
                ar << 0.0;
            else if constexpr (std::is_same_v<T, SKeyTable>)
            {
                // The count goes first, because LoadKeyTable has to know how many entries the file
                // holds even when its own table has another length.
                ar << static_cast<LONG>(s.GetProgInitsCount());
                for (int i = 0; i < s.GetProgInitsCount(); ++i)
                {
                    // Every entry is written, also those whose m_InProject is 0, because loading
                    // matches by position and a left-out entry would move the later ones up.
                    // m_InProject itself is not stored; the table of the loading program decides.
                    const CProgInits& entry = s.GetProgInits(i);
                    // The value comes first and must stay there: LoadKeyTable takes its texts[0]
                    // as the value.
                    ar << entry.m_Value << entry.m_Key << entry.m_Section << entry.m_Default;
                }
            }
            else
                ar << s.*f; // the typed values, as objects of their own class
        },
        item);
}
} // namespace

// Reads what the SKeyTable branch of StoreItem wrote: a count, then four texts per entry. It is a
// member of CGlobalSettings because it works on m_ProgInits directly, and a member cannot be
// defined inside an unnamed namespace, so it stands between the two blocks. LoadItem calls it for
// group 4.
void CGlobalSettings::LoadKeyTable(CArchive& ar)
{
    LONG nCount = 0;
    ar >> nCount;
    // Runs over the entries of the file, not of the table. With a table of 96 entries, a file with
    // 98 has its last two read and dropped, and a file with 90 leaves the entries at positions 90
    // to 95 unchanged. A count of 0 changes nothing.
    for (LONG i = 0; i < nCount; ++i)
    {
        CString texts[4];
        // All four texts are read even when the entry is not used, because the archive can only
        // move forward by reading; leaving one out would turn the next entry's value into this
        // entry's text.
        ar >> texts[0] >> texts[1] >> texts[2] >> texts[3];
        // Entries are matched by position; only those kept in the project take the project's value.
        // Key, section and default stay the workstation's, so that a file from another table layout
        // cannot rename an entry or send its later writes to another profile key.
        if (i < static_cast<LONG>(m_ProgInits.size()) &&
            m_ProgInits[static_cast<std::size_t>(i)]->m_InProject)
            m_ProgInits[static_cast<std::size_t>(i)]->m_Value = texts[0];
    }
}

namespace
{
// The counterpart of StoreItem, with the same branches in the same order. Each value goes straight
// into the record as it is read. For the Dimension members, ReadObject is given the expected class
// and raises an archive exception if the stored object is of an unrelated one, which is what makes
// the static_cast to Dimension valid; a stored null comes back as null. CAuswechslungsWerte uses
// the same Serialize call as in storing, since the archive itself knows its direction.
void LoadItem(S& s, CArchive& ar, const SItem& item)
{
    std::visit(
        [&](const auto& f)
        {
            using T = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<T, int S::*>)
            {
                // Read into a LONG first, since that is what StoreItem wrote, and only then
                // assigned to the int field.
                LONG n = 0;
                ar >> n;
                s.*f = n;
            }
            else if constexpr (std::is_same_v<T, double S::*> || std::is_same_v<T, WORD S::*>)
                ar >> s.*f;
            else if constexpr (std::is_same_v<T, SFlag>)
            {
                // Only the lowest bit of the stored number counts: 1 sets the flag and 0 clears
                // it, as StoreItem writes them, while a 2 would clear it and a 3 would set it. The
                // other FSWAND flags are not part of this call, as only this item's mask is passed
                // on.
                LONG n = 0;
                ar >> n;
                s.SetFSWANDFlag(f.m_nMask, (n & 1) != 0);
            }
            else if constexpr (std::is_same_v<T, CRefPointer<Dimension> S::*>)
                s.*f = static_cast<Dimension*>(ar.ReadObject(RUNTIME_CLASS(Dimension)));
            else if constexpr (std::is_same_v<T, CAuswechslungsWerte S::*>)
                (s.*f).Serialize(ar);
            else if constexpr (std::is_same_v<T, SReservedInt>)
            {
                LONG skipped = 0;
                ar >> skipped;
            }
            else if constexpr (std::is_same_v<T, SReservedDouble>)
            {
                double dropped = 0.0;
                // The value is discarded, but the read has to happen: it moves the archive past
                // the 8 bytes so that the next item starts in the right place.
                ar >> dropped;
            }
            else if constexpr (std::is_same_v<T, SKeyTable>)
                s.LoadKeyTable(ar);
            else
                ar >> s.*f;
        },
        item);
}
} // namespace

// Stores or loads the whole record, depending on the direction of the archive. The file holds the
// version and then the groups from the newest down to group 1, with no marks between them, so both
// directions must walk the same table in the same order. For this to work kVersion has to equal
// the number of groups: storing writes all the groups there are, while loading takes the first
// group to read from the version. With 21 groups but a version of 20, loading would read group
// 21's data as group 20.
void CGlobalSettings::Serialize(CArchive& ar)
{
    const std::vector<SGroup>& groups = Groups();
    if (ar.IsStoring())
    {
        // The width written follows from the type of kVersion, so that type has to stay 16 bits
        // wide to match the WORD read when loading.
        ar << kVersion;
        // The index is unsigned, so it is tested before it is decremented: with 21 groups the body
        // sees 20 down to 0, and the loop ends at 0 without a wrapped index ever being used. A
        // condition such as g >= 0 would always hold.
        for (std::size_t g = groups.size(); g-- > 0;)
        {
            // Only the groups run backwards; the items inside a group are written from first to
            // last.
            for (const SItem& item : groups[g])
                StoreItem(*this, ar, item);
        }
        return;
    }
    WORD wVersion = 0;
    ar >> wVersion;
    // Checked before the first field is touched, so a rejected file leaves the record as it was.
    // Version 0 would name no group at all, and one above kVersion would begin with a group this
    // table does not have. The exception ends the function here.
    if (wVersion < 1 || wVersion > kVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    // A file of version v begins with group v, at index v - 1. Version 3, for example, starts at
    // index 2 with the two m_HRBListeBoden values, goes on with the window and door values of
    // group 2 and ends with group 1. Groups 4 to 21 are not in such a file, and their fields keep
    // what the record held before the load, so any defaults have to be in place beforehand.
    for (std::size_t g = wVersion; g-- > 0;)
    {
        // Must run forwards like the storing loop, as the items are told apart only by their
        // order.
        for (const SItem& item : groups[g])
            LoadItem(*this, ar, item);
    }
}

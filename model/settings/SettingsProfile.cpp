// The fixed-format keys of the settings profile: one table per group names each key's section,
// formats, default text and the members its values fill; one reader and one writer serve them all.
#include "model/settings/GlobalSettings.h"
#include "values/numbers/ProfileFormat.h"

#include "geometry/Dienste.h"
#include "platform/base/Profile.h"

#include <variant>

namespace
{
using S = CGlobalSettings;

// A value that is read and not kept; it is written as 0.
struct SDropped
{
};
// One bit of the flags word: reading keeps the lowest bit of the value, writing gives 0 or 1.
struct SFlagBit
{
    // Handed to SetFSWANDFlag and IsFSWANDFlag, so several keys can share one word without
    // disturbing each other's bits.
    UINT m_nMask;
};
using SField = std::variant<int S::*, double S::*, WORD S::*, Winkel S::*, Int S::*, SFlagBit, SDropped>;

// Value i of the text belongs to entry i of m_Fields. Format, default text and field list
// therefore have to change together, and a number nobody wants still needs an SDropped entry to
// hold its place.
struct SProfileKey
{
    // The section, key and format pointers are not owned. The tables fill them from string
    // literals, which live as long as the program.
    const char* m_pszSection;
    const char* m_pszKey;
    // Guides the scan of the stored text and, when there is no write format, the output as well.
    // Blanks in it then also end up in the profile: "%d, %d" writes "1, 1".
    const char* m_pszReadFormat;
    // Null when the key is written with its read format.
    const char* m_pszWriteFormat;
    // Stands in for the whole text of a missing key, not for single numbers. If the key exists
    // with fewer numbers than fields, nothing is taken from here to fill the gap.
    const char* m_pszDefault;
    std::vector<SField> m_Fields;
};
using SKeyGroup = std::vector<SProfileKey>;

// Size in characters including the terminator, used for the table keys and for the m_ProgInits
// entries in ReadProfile. A longer text is cut off without an error.
constexpr DWORD kProfileBuffer = 4096;

const char* const kSettings = "Settings";
const char* const kAllgemein = "Allgemein";

// Writes one scanned number into its target, with the conversion chosen at compile time by the
// type of the member pointer. SDropped matches no branch, so its number is consumed and lost. A
// new alternative in SField needs a branch here, or it would be ignored in the same silent way.
void Store(S& s, const SField& field, const SProfileNumber& number)
{
    std::visit(
        [&](const auto& f)
        {
            using T = std::decay_t<decltype(f)>;
            // The branches differ in how they narrow. A WORD keeps the low 16 bits, so 65537
            // becomes 1 and -1 becomes 65535. An Int goes through the decimal value and drops the
            // fraction, so 2.7 becomes 2. A flag looks at the lowest bit alone, so 2 clears it and
            // 3 sets it. Winkel and Int are also marked as set, which the plain members have no
            // place for.
            if constexpr (std::is_same_v<T, int S::*>)
                s.*f = static_cast<int>(number.AsInteger());
            else if constexpr (std::is_same_v<T, double S::*>)
                s.*f = number.AsDecimal();
            else if constexpr (std::is_same_v<T, WORD S::*>)
                s.*f = static_cast<WORD>(number.AsInteger() & 0xFFFF);
            else if constexpr (std::is_same_v<T, Winkel S::*>)
            {
                (s.*f).m_Value = number.AsDecimal();
                (s.*f).m_Status = CBasisWert::kSet;
            }
            else if constexpr (std::is_same_v<T, Int S::*>)
            {
                (s.*f).m_Value = static_cast<int>(number.AsDecimal());
                (s.*f).m_Status = CBasisWert::kSet;
            }
            else if constexpr (std::is_same_v<T, SFlagBit>)
                s.SetFSWANDFlag(f.m_nMask, (number.AsInteger() & 1) != 0);
        },
        field);
}

// Counterpart of Store: turns a member back into a number for the formatter. Each branch returns
// an SProfileNumber, as std::visit requires one common result type.
SProfileNumber Fetch(const S& s, const SField& field)
{
    return std::visit(
        [&](const auto& f)
        {
            using T = std::decay_t<decltype(f)>;
            // An angle is written from m_Value, the radians, and m_Degrees is not consulted. Code
            // that changes only the degrees would lose that change on writing. The final branch
            // serves SDropped and yields 0, which keeps the later numbers of the key at their
            // positions. A new alternative without a branch of its own would also end there and be
            // written as 0.
            if constexpr (std::is_same_v<T, double S::*>)
                return SProfileNumber::Decimal(s.*f);
            else if constexpr (std::is_same_v<T, Winkel S::*>)
                return SProfileNumber::Decimal((s.*f).m_Value);
            else if constexpr (std::is_same_v<T, int S::*> || std::is_same_v<T, WORD S::*>)
                return SProfileNumber::Integer(s.*f);
            else if constexpr (std::is_same_v<T, Int S::*>)
                return SProfileNumber::Integer((s.*f).m_Value);
            else if constexpr (std::is_same_v<T, SFlagBit>)
                return SProfileNumber::Integer(s.IsFSWANDFlag(f.m_nMask) ? 1 : 0);
            else
                return SProfileNumber::Integer(0);
        },
        field);
}

// Reads one key in three steps: fetch the text or the default, scan it with the read format, store
// number by number. Afterwards the degrees of the angles are derived again.
void ReadKey(S& s, const SProfileKey& key)
{
    // The default applies when the key or its section is missing. A key that is present but has
    // nothing after the equals sign gives an empty text instead.
    char buffer[kProfileBuffer];
    GetPrivateProfileString(key.m_pszSection, key.m_pszKey, key.m_pszDefault, buffer, kProfileBuffer,
                            s.GetProfilePath());
    const std::vector<SProfileNumber> values = ScanProfileValues(buffer, key.m_pszReadFormat);
    // The shorter of both lists ends the loop. Surplus numbers are ignored, and members without a
    // number keep what they held before: three numbers for five fields change the first three
    // members only. Reading into a settings object that was already filled can thus mix old and
    // new values.
    for (std::size_t i = 0; i < values.size() && i < key.m_Fields.size(); ++i)
        Store(s, key.m_Fields[i], values[i]);
    // An angle keeps its degrees in step with its radians, also when the text held no value for it.
    for (const SField& field : key.m_Fields)
    {
        // get_if yields a pointer to the stored member pointer, so the first star belongs to the
        // member access and the second follows that pointer. Fields of other types give null and
        // are skipped.
        if (const auto* pAngle = std::get_if<Winkel S::*>(&field))
            (s.**pAngle).m_Degrees = RadToDeg((s.**pAngle).m_Value);
    }
}

// Rebuilds the whole text of a key from the members and replaces the stored one. Comments or extra
// numbers a user has added to that value do not survive.
void WriteKey(const S& s, const SProfileKey& key)
{
    // One number per field, dropped ones included, so the count matches the placeholders of the
    // format as long as the table row is consistent.
    std::vector<SProfileNumber> values;
    for (const SField& field : key.m_Fields)
        values.push_back(Fetch(s, field));
    // A separate write format changes the spelling only. The numbers and their order come from the
    // same m_Fields that reading uses.
    const char* pszFormat = key.m_pszWriteFormat ? key.m_pszWriteFormat : key.m_pszReadFormat;
    WritePrivateProfileString(key.m_pszSection, key.m_pszKey, FormatProfileValues(pszFormat, values),
                              s.GetProfilePath());
}

// Goes through the keys in table order. If two keys of a group filled the same member, the later
// one would win.
void ReadGroup(S& s, const SKeyGroup& group)
{
    for (const SProfileKey& key : group)
        ReadKey(s, key);
}

// Writes each key with a call of its own, so a group is not stored as one unit: a stop midway
// leaves the first keys new and the rest old.
void WriteGroup(const S& s, const SKeyGroup& group)
{
    for (const SProfileKey& key : group)
        WriteKey(s, key);
}
} // namespace

// The key tables of every group, in read and write order.
struct SSettingsProfileGroups
{
    // Like the other tables, this one is built on the first call and then kept, so the returned
    // reference stays valid and later calls cost no rebuilding. Its keys lie in two sections,
    // which is why the section is stored per key and not per group. A missing ErinnernSpeichern,
    // for example, gives "1,30" and so 1 in m_ErinnernSpeichern_1 and 30 in m_ErinnernSpeichern_2.
    static const SKeyGroup& Allgemein()
    {
        static const SKeyGroup g = {
            {kSettings,
             "Grundeinstellung2",
             "%d,%d,%d",
             nullptr,
             "0,0,0",
             {&S::m_Grundeinstellung2_1, &S::m_Grundeinstellung2_2, &S::m_Grundeinstellung2_3}},
            {kAllgemein,
             "ErinnernSpeichern",
             "%d,%d",
             nullptr,
             "1,30",
             {&S::m_ErinnernSpeichern_1, &S::m_ErinnernSpeichern_2}},
            {kAllgemein, "KERVEN", "%d", nullptr, "1", {&S::m_KERVEN}},
            {kAllgemein, "DXF_EXPORT", "%d", nullptr, "1", {&S::m_DXF_EXPORT}},
            {kAllgemein, "ERSTESCHRITTE", "%d", nullptr, "1", {&S::m_ERSTESCHRITTE}},
        };
        return g;
    }
    // A single key instead of a group, because it is read and written at different points:
    // ReadAllgemein fetches it, whereas WriteAllgemein leaves it to WriteMinimalinhalt. Moving it
    // into the Allgemein table would make WriteAllgemein store it as well.
    static const SProfileKey& Minimalinhalt()
    {
        static const SProfileKey k = {kAllgemein, "Minimalinhalt", "%lf",
                                      nullptr,    "0.0625",        {&S::m_Minimalinhalt}};
        return k;
    }
    // Seven switches in one key, all 1 when the key is missing. The number at the end of a member
    // name is its place in the text, a pattern the other multi-value tables follow too.
    static const SKeyGroup& Arbeitsumgebung()
    {
        static const SKeyGroup g = {
            {kSettings,
             "Arbeitsumgebung",
             "%d,%d,%d,%d,%d,%d,%d",
             nullptr,
             "1,1,1,1,1,1,1",
             {&S::m_Arbeitsumgebung_1, &S::m_Arbeitsumgebung_2, &S::m_Arbeitsumgebung_3,
              &S::m_Arbeitsumgebung_4, &S::m_Arbeitsumgebung_5, &S::m_Arbeitsumgebung_6,
              &S::m_Arbeitsumgebung_7}},
        };
        return g;
    }
    // The key Schriftgrößen is spelled with umlaut and sharp s, while its members use plain
    // letters. The literal has to produce the same bytes as the key in the profile, so saving this
    // source in another encoding can make the lookup miss and bring the default back. The same
    // holds for the other keys with such letters.
    static const SKeyGroup& Zeichnung()
    {
        static const SKeyGroup g = {
            {kSettings, "HiddenLine", "%d,%d", nullptr, "1,0", {&S::m_HiddenLine_1, &S::m_HiddenLine_2}},
            {kSettings, "Kehlbohlenrasterung", "%lf", nullptr, "0.15", {&S::m_Kehlbohlenrasterung}},
            {kSettings, "KERVENDETAIL", "%d", nullptr, "1", {&S::m_KERVENDETAIL}},
            {kSettings,
             "Balkenlagen_Schnitt",
             "%lf,%lf",
             nullptr,
             "0.2,-0.5",
             {&S::m_Balkenlagen_Schnitt_1, &S::m_Balkenlagen_Schnitt_2}},
            {kSettings,
             "Schriftgrößen",
             "%d,%d",
             nullptr,
             "1,2",
             {&S::m_Schriftgroessen_1, &S::m_Schriftgroessen_2}},
            {kSettings, "Obholzvermassung", "%d", nullptr, "0", {&S::m_Obholzvermassung}},
        };
        return g;
    }
    // Has no entry of its own in kProfileGroupOrder. ReadZeichnung and WriteZeichnung bring it
    // along.
    static const SKeyGroup& Draufmass()
    {
        static const SKeyGroup g = {
            {kSettings,
             "Draufmaß",
             "%d,%d,%d,%d,%d",
             nullptr,
             "1,1,1,1,1",
             {&S::m_Draufmass_1, &S::m_Draufmass_2, &S::m_Draufmass_3, &S::m_Draufmass_4, &S::m_Draufmass_5}},
        };
        return g;
    }
    // One integer followed by seven decimals. Decimals may be negative, as the default -0.418 for
    // m_Profilmakro_4 shows.
    static const SKeyGroup& Profilmakro()
    {
        static const SKeyGroup g = {
            {kSettings,
             "Profilmakro",
             "%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf",
             nullptr,
             "0,45.0,0.7,-0.418,0.15,0.12,0.12,0.05",
             {&S::m_Profilmakro_1, &S::m_Profilmakro_2, &S::m_Profilmakro_3, &S::m_Profilmakro_4,
              &S::m_Profilmakro_5, &S::m_Profilmakro_6, &S::m_Profilmakro_7, &S::m_Profilmakro_8}},
        };
        return g;
    }
    // Two keys with the same layout of eight integers but separate members. Neither falls back on
    // the other, so a change to the layout has to be made in both rows.
    static const SKeyGroup& Beschriftung()
    {
        static const SKeyGroup g = {
            {kSettings,
             "Sparrenbeschriftung",
             "%d,%d,%d,%d,%d,%d,%d,%d",
             nullptr,
             "1,0,0,0,0,0,0",
             {&S::m_Sparrenbeschriftung_1, &S::m_Sparrenbeschriftung_2, &S::m_Sparrenbeschriftung_3,
              &S::m_Sparrenbeschriftung_4, &S::m_Sparrenbeschriftung_5, &S::m_Sparrenbeschriftung_6,
              &S::m_Sparrenbeschriftung_7, &S::m_Sparrenbeschriftung_8}},
            {kSettings,
             "Maschinenbeschriftung",
             "%d,%d,%d,%d,%d,%d,%d,%d",
             nullptr,
             "1,0,0,0,0,0,0",
             {&S::m_Maschinenbeschriftung_1, &S::m_Maschinenbeschriftung_2, &S::m_Maschinenbeschriftung_3,
              &S::m_Maschinenbeschriftung_4, &S::m_Maschinenbeschriftung_5, &S::m_Maschinenbeschriftung_6,
              &S::m_Maschinenbeschriftung_7, &S::m_Maschinenbeschriftung_8}},
        };
        return g;
    }
    // Of the seven numbers in the first key only the first and the sixth are kept. The default
    // "2.5,0,0,0,0,0.12,0" puts 2.5 in m_Grundeinstellung_1 and 0.12 in m_Grundeinstellung_6. The
    // SDropped entries must stay, since without them the second number would land in
    // m_Grundeinstellung_6. On writing, whatever stood in the dropped places is replaced by 0.
    static const SKeyGroup& Grundeinstellung()
    {
        static const SKeyGroup g = {
            {kSettings,
             "Grundeinstellung",
             "%lf,%d,%d,%d,%d,%lf,%d",
             nullptr,
             "2.5,0,0,0,0,0.12,0",
             {&S::m_Grundeinstellung_1, SDropped{}, SDropped{}, SDropped{}, SDropped{},
              &S::m_Grundeinstellung_6, SDropped{}}},
            {kSettings, "DDS_EXPORT", "%lf", nullptr, "0.0", {&S::m_DDS_EXPORT}},
            {kSettings, "Dachwandangleich", "%lf", nullptr, "0.0", {&S::m_Dachwandangleich}},
            {kSettings,
             "Mauerbreiten",
             "%lf,%lf",
             nullptr,
             "0.365,0.24",
             {&S::m_Mauerbreiten_1, &S::m_Mauerbreiten_2}},
            {kSettings, "AbzugsflächeBoden", "%lf", nullptr, "0.5", {&S::m_AbzugsflaecheBoden}},
        };
        return g;
    }
    // Read and written before all other groups, as the first entry of kProfileGroupOrder.
    static const SKeyGroup& Massproperties()
    {
        static const SKeyGroup g = {
            {kSettings,
             "Massproperties",
             "%d,%d",
             nullptr,
             "0,0",
             {&S::m_Massproperties_1, &S::m_Massproperties_2}},
        };
        return g;
    }
    // Needs no write format, because no function here writes this table. Changes to its members
    // last only until the next read.
    static const SKeyGroup& GGEIN()
    {
        static const SKeyGroup g = {
            {kSettings,
             "GGEIN_SETTINGS",
             "%lf,%d,%lf,%lf",
             nullptr,
             "20,1,0.3,0.2",
             {&S::m_GGEIN_SETTINGS_1, &S::m_GGEIN_SETTINGS_2, &S::m_GGEIN_SETTINGS_3,
              &S::m_GGEIN_SETTINGS_4}},
        };
        return g;
    }
    // Each key falls back on its own default. A profile that has Schalung but no Schalbrett still
    // gets 0 and 0.115 for the two m_Schalbrett members.
    static const SKeyGroup& Schalung()
    {
        static const SKeyGroup g = {
            {kSettings,
             "Schalung",
             "%d,%d,%d,%lf,%lf",
             nullptr,
             "0,0,0,0.1,0.1",
             {&S::m_Schalung_1, &S::m_Schalung_2, &S::m_Schalung_3, &S::m_Schalung_4, &S::m_Schalung_5}},
            {kSettings, "Schalbrett", "%d,%lf", nullptr, "0,0.115", {&S::m_Schalbrett_1, &S::m_Schalbrett_2}},
            {kSettings, "Hobeln", "%lf,%lf", nullptr, "0.0,0.0", {&S::m_Hobeln_1, &S::m_Hobeln_2}},
        };
        return g;
    }
    // These keys live in a section of their own. With kSettings instead of kSection the stored
    // values would no longer be found and the defaults would take their place.
    static const SKeyGroup& Massenermittlung()
    {
        static const char* const kSection = "Massenermittlung";
        static const SKeyGroup g = {
            {kSection, "ME_AnkerproZange", "%d", nullptr, "2", {&S::m_ME_AnkerproZange}},
            {kSection, "ME_Betonanker", "%lf", nullptr, "1.5", {&S::m_ME_Betonanker}},
            {kSection, "ME_Schwellenverankerung", "%lf", nullptr, "1.5", {&S::m_ME_Schwellenverankerung}},
            {kSection, "ME_SparrenproAnker", "%d", nullptr, "3", {&S::m_ME_SparrenproAnker}},
            {kSection,
             "ME_Einheiten",
             "%d,%d,%d,%d,%d",
             nullptr,
             "0,0,0,0",
             {&S::m_ME_Einheiten_1, &S::m_ME_Einheiten_2, &S::m_ME_Einheiten_3, &S::m_ME_Einheiten_4,
              &S::m_ME_Einheiten_5}},
        };
        return g;
    }
    // The second number of Zapfen2 is scanned and thrown away, and the key is always written with
    // 0 there. Whole numbers in a decimal place are fine, as in the fourth number of the
    // Schwalbenschwanz default, which is a plain 0 under "%lf".
    static const SKeyGroup& Zapfen()
    {
        static const SKeyGroup g = {
            {kSettings,
             "Zapfen",
             "%lf,%lf,%d,%lf,%lf,%lf,%d",
             nullptr,
             "0.04,0.04,0,0.04,0.02,0.03,0",
             {&S::m_Zapfen_1, &S::m_Zapfen_2, &S::m_Zapfen_3, &S::m_Zapfen_4, &S::m_Zapfen_5, &S::m_Zapfen_6,
              &S::m_Zapfen_7}},
            {kSettings, "Zapfen2", "%lf,%d", nullptr, "0.0,0", {&S::m_Zapfen2_1, SDropped{}}},
            {kSettings,
             "Schwalbenschwanz",
             "%lf,%lf,%lf,%lf,%lf,%lf",
             nullptr,
             "0.045,0.028,0.02,0,0.174533,0",
             {&S::m_Schwalbenschwanz_1, &S::m_Schwalbenschwanz_2, &S::m_Schwalbenschwanz_3,
              &S::m_Schwalbenschwanz_4, &S::m_Schwalbenschwanz_5, &S::m_Schwalbenschwanz_6}},
            {kSettings,
             "Bohrdurchmesser",
             "%lf,%lf,%lf",
             nullptr,
             "0.014,0.014,0.014",
             {&S::m_Bohrdurchmesser_1, &S::m_Bohrdurchmesser_2, &S::m_Bohrdurchmesser_3}},
            {kSettings, "Kammtiefe", "%lf", nullptr, "0.02", {&S::m_Kammtiefe}},
            {kSettings,
             "Zapfen3",
             "%lf,%lf,%lf",
             nullptr,
             "0.014,0,0.01",
             {&S::m_Zapfen3_1, &S::m_Zapfen3_2, &S::m_Zapfen3_3}},
            {kSettings, "Firstblattseite", "%d", nullptr, "0", {&S::m_Firstblattseite}},
        };
        return g;
    }
    // The four keys ending in _einbauen share one flags word and each touches the bit of its own
    // mask. They are read with "%i" and written with "%hu", which suits the 0 or 1 that Fetch
    // delivers. The two Verlängern keys use the same formats but fill members of their own, so
    // their values are not cut down to one bit.
    static const SKeyGroup& FSWAND()
    {
        static const char* const kSection = "FSWAND";
        static const SKeyGroup g = {
            {kSection, "FSWAND_AWaussen", "%lf", nullptr, "0.0", {&S::m_FSWAND_AWaussen}},
            {kSection, "FSWAND_AWinnen", "%lf", nullptr, "0.0", {&S::m_FSWAND_AWinnen}},
            {kSection, "FSWAND_IWlinks", "%lf", nullptr, "0.0", {&S::m_FSWAND_IWlinks}},
            {kSection, "FSWAND_IWrechts", "%lf", nullptr, "0.0", {&S::m_FSWAND_IWrechts}},
            {kSection,
             "FSWAND_AbstandOrtgangsparren",
             "%lf",
             nullptr,
             "0.0",
             {&S::m_FSWAND_AbstandOrtgangsparren}},
            {kSection,
             "FSWAND_AWaussen_einbauen",
             "%i",
             "%hu",
             "0",
             {SFlagBit{S::kFSWAND_AWaussen_einbauen}}},
            {kSection, "FSWAND_AWinnen_einbauen", "%i", "%hu", "0", {SFlagBit{S::kFSWAND_AWinnen_einbauen}}},
            {kSection, "FSWAND_IWlinks_einbauen", "%i", "%hu", "0", {SFlagBit{S::kFSWAND_IWlinks_einbauen}}},
            {kSection,
             "FSWAND_IWrechts_einbauen",
             "%i",
             "%hu",
             "0",
             {SFlagBit{S::kFSWAND_IWrechts_einbauen}}},
            {kSection, "PfettenAnGraten", "%lf", nullptr, "0", {&S::m_PfettenAnGraten}},
            {kSection, "PfettenAnGrateVerlängern", "%i", "%hu", "0", {&S::m_PfettenAnGrateVerlaengern}},
            {kSection, "PfettenAnKehlen", "%lf", nullptr, "0", {&S::m_PfettenAnKehlen}},
            {kSection, "PfettenAnKehlenVerlängern", "%i", "%hu", "0", {&S::m_PfettenAnKehlenVerlaengern}},
            {kSection, "PfettenAnGiebeln", "%lf", nullptr, "0", {&S::m_PfettenAnGiebeln}},
            {kSection, "PfettenAnGiebelSchalter", "%i", nullptr, "3", {&S::m_PfettenAnGiebelSchalter}},
            {kSection, "OrtgangSparrenSchalter", "%i", nullptr, "1", {&S::m_OrtgangSparrenSchalter}},
        };
        return g;
    }
    // Section and key carry the same name, and both are needed. The read format contains blanks
    // and doubles as the write format, so the stored text has a blank after each comma.
    static const SKeyGroup& ArchDachaufbau()
    {
        static const SKeyGroup g = {
            {"Arch_Dachaufbau",
             "Arch_Dachaufbau",
             "%lf, %lf, %ld, %ld",
             nullptr,
             "0., 0., 0, 1",
             {&S::m_Arch_Dachaufbau_1, &S::m_Arch_Dachaufbau_2, &S::m_Arch_Dachaufbau_3,
              &S::m_Arch_Dachaufbau_4}},
        };
        return g;
    }
    // The Kopfband and Fussband keys share format and default, so an edit of kBand or kBandDefault
    // alters both. By position the shared default gives 0 for member 3, 0.7853982 for member 5 and
    // 3 for member 6. The Schwelle key has a write format that differs from the read format by one
    // blank before the last number.
    static const SKeyGroup& Strebenbock()
    {
        static const char* const kBand = "%lf,%lf,%d,%lf,%lf,%d,%lf,%lf";
        static const char* const kBandDefault = "0.2,0.1,0,0.5,0.7853982,3,0.4,0.4";
        static const SKeyGroup g = {
            {kSettings,
             "Strebenbock Schwelle",
             "%lf,%lf,%lf,%lf,%lf,%d",
             "%lf,%lf,%lf,%lf,%lf, %d",
             "0.2,0.1,1.0,2.0, 0.0,0",
             {&S::m_StrebenbockSchwelle_1, &S::m_StrebenbockSchwelle_2, &S::m_StrebenbockSchwelle_3,
              &S::m_StrebenbockSchwelle_4, &S::m_StrebenbockSchwelle_5, &S::m_StrebenbockSchwelle_6}},
            {kSettings,
             "Strebenbock Pfosten",
             "%lf,%lf,%d,%d",
             nullptr,
             "0.1,0.2,0.0",
             {&S::m_StrebenbockPfosten_1, &S::m_StrebenbockPfosten_2, &S::m_StrebenbockPfosten_3,
              &S::m_StrebenbockPfosten_4}},
            {kSettings,
             "Strebenbock Kopfband",
             kBand,
             nullptr,
             kBandDefault,
             {&S::m_StrebenbockKopfband_1, &S::m_StrebenbockKopfband_2, &S::m_StrebenbockKopfband_3,
              &S::m_StrebenbockKopfband_4, &S::m_StrebenbockKopfband_5, &S::m_StrebenbockKopfband_6,
              &S::m_StrebenbockKopfband_7, &S::m_StrebenbockKopfband_8}},
            {kSettings,
             "Strebenbock Fußband",
             kBand,
             nullptr,
             kBandDefault,
             {&S::m_StrebenbockFussband_1, &S::m_StrebenbockFussband_2, &S::m_StrebenbockFussband_3,
              &S::m_StrebenbockFussband_4, &S::m_StrebenbockFussband_5, &S::m_StrebenbockFussband_6,
              &S::m_StrebenbockFussband_7, &S::m_StrebenbockFussband_8}},
        };
        return g;
    }
    // Thirteen numbers of mixed type: places 4, 5, 8 and 11 are integers and the others decimals.
    // The default follows that pattern, with 0.5 in place 9 and 0.7853982 in place 10. A value
    // inserted in the middle would shift the types of all later places.
    static const SKeyGroup& Einzelpfosten()
    {
        static const SKeyGroup g = {
            {kSettings,
             "Einzelpfosten",
             "%lf,%lf,%lf,%d,%d,%lf,%lf,%d,%lf,%lf,%d,%lf,%lf",
             nullptr,
             "0.0,0.1,0.2,0,0,0.1,0.2,0,0.5,0.7853982,0,0.0,0.0",
             {&S::m_Einzelpfosten_1, &S::m_Einzelpfosten_2, &S::m_Einzelpfosten_3, &S::m_Einzelpfosten_4,
              &S::m_Einzelpfosten_5, &S::m_Einzelpfosten_6, &S::m_Einzelpfosten_7, &S::m_Einzelpfosten_8,
              &S::m_Einzelpfosten_9, &S::m_Einzelpfosten_10, &S::m_Einzelpfosten_11, &S::m_Einzelpfosten_12,
              &S::m_Einzelpfosten_13}},
        };
        return g;
    }
    // Also carries DachwandangleichHRB, which is stored apart from the Dachwandangleich of the
    // Grundeinstellung table. Setting one does not affect the other.
    static const SKeyGroup& MAUDI()
    {
        static const SKeyGroup g = {
            {kSettings,
             "MAUDI",
             "%lf,%lf,%lf,%lf,%lf,%lf",
             nullptr,
             "0.0125,0.0125,0.1,0.015,0.016,0.14",
             {&S::m_MAUDI_1, &S::m_MAUDI_2, &S::m_MAUDI_3, &S::m_MAUDI_4, &S::m_MAUDI_5, &S::m_MAUDI_6}},
            {kSettings, "DachwandangleichHRB", "%lf", nullptr, "0.0", {&S::m_DachwandangleichHRB}},
        };
        return g;
    }
    // The default of HRB_Schwellen is split over two literals that the compiler joins, so the
    // comma at the end of the first part separates numbers 25 and 26. Members 3 and 4, by default
    // 0.14 and 0.06, become width and thickness of the template for
    // m_QuerschnittSchwellenAussenHRB. This table must therefore be read before ReadMaterialHRB.
    static const SKeyGroup& HRBSchwellen()
    {
        static const SKeyGroup g = {
            {kSettings,
             "HRB_Schwellen",
             "%d,%d,%lf,%lf,%d,%lf,%lf,%d,%lf,%lf,%d,%lf,%lf,%d,%d,%lf,%lf,%d,%lf,%lf,%d,%lf,%lf,%d,%lf,%lf",
             nullptr,
             "1,1,0.14,0.06,1,0.14,0.06,1,0.14,0.06,1,0.14,0.06,1,1,0.10,0.06,1,0.10,0.06,1,0.10,0.06,1,0.10,"
             "0.06",
             {&S::m_HRB_Schwellen_1,  &S::m_HRB_Schwellen_2,  &S::m_HRB_Schwellen_3,  &S::m_HRB_Schwellen_4,
              &S::m_HRB_Schwellen_5,  &S::m_HRB_Schwellen_6,  &S::m_HRB_Schwellen_7,  &S::m_HRB_Schwellen_8,
              &S::m_HRB_Schwellen_9,  &S::m_HRB_Schwellen_10, &S::m_HRB_Schwellen_11, &S::m_HRB_Schwellen_12,
              &S::m_HRB_Schwellen_13, &S::m_HRB_Schwellen_14, &S::m_HRB_Schwellen_15, &S::m_HRB_Schwellen_16,
              &S::m_HRB_Schwellen_17, &S::m_HRB_Schwellen_18, &S::m_HRB_Schwellen_19, &S::m_HRB_Schwellen_20,
              &S::m_HRB_Schwellen_21, &S::m_HRB_Schwellen_22, &S::m_HRB_Schwellen_23, &S::m_HRB_Schwellen_24,
              &S::m_HRB_Schwellen_25, &S::m_HRB_Schwellen_26}},
            {kSettings,
             "HRB_SchrägesRähm",
             "%d,%d,%d,%d,%lf,%lf,%lf,%lf",
             nullptr,
             "1,1,1,1,0.06,0.06,0.06,0.06",
             {&S::m_HRB_SchraegesRaehm_1, &S::m_HRB_SchraegesRaehm_2, &S::m_HRB_SchraegesRaehm_3,
              &S::m_HRB_SchraegesRaehm_4, &S::m_HRB_SchraegesRaehm_5, &S::m_HRB_SchraegesRaehm_6,
              &S::m_HRB_SchraegesRaehm_7, &S::m_HRB_SchraegesRaehm_8}},
            {kSettings, "HolzmakroaktivHRB", "%d", nullptr, "0", {&S::m_HolzmakroaktivHRB}},
        };
        return g;
    }
    // The first key holds two blocks of seven with equal defaults: member 8 repeats the role of
    // member 1 in the format, member 14 that of member 7. ReadMaterialHRB takes width and
    // thickness from members 6 and 5 and from 13 and 12, by default 0.06 and 0.14 in both cases.
    // The second key reads with "%ld" and writes with "%d", with the same two members on both
    // ways.
    static const SKeyGroup& HRBPfosten()
    {
        static const SKeyGroup g = {
            {kSettings,
             "HRB_Pfosten",
             "%d,%d,%d,%d,%lf,%lf,%lf,%d,%d,%d,%d,%lf,%lf,%lf",
             nullptr,
             "1,0,0,4,0.14,0.06,0.625,1,0,0,4,0.14,0.06,0.625",
             {&S::m_HRB_Pfosten_1, &S::m_HRB_Pfosten_2, &S::m_HRB_Pfosten_3, &S::m_HRB_Pfosten_4,
              &S::m_HRB_Pfosten_5, &S::m_HRB_Pfosten_6, &S::m_HRB_Pfosten_7, &S::m_HRB_Pfosten_8,
              &S::m_HRB_Pfosten_9, &S::m_HRB_Pfosten_10, &S::m_HRB_Pfosten_11, &S::m_HRB_Pfosten_12,
              &S::m_HRB_Pfosten_13, &S::m_HRB_Pfosten_14}},
            {kSettings,
             "HRB_PfostenAnschluss",
             "%ld,%ld",
             "%d,%d",
             "0,0",
             {&S::m_HRB_PfostenAnschluss_1, &S::m_HRB_PfostenAnschluss_2}},
        };
        return g;
    }
    // One integer and three decimals, so a missing key gives 1, 0.1, 0.2 and 0.6 in member order.
    static const SKeyGroup& HRBBalken()
    {
        static const SKeyGroup g = {
            {kSettings,
             "HRB_Balken",
             "%d,%lf,%lf,%lf",
             nullptr,
             "1,0.1,0.2,0.6",
             {&S::m_HRB_Balken_1, &S::m_HRB_Balken_2, &S::m_HRB_Balken_3, &S::m_HRB_Balken_4}},
        };
        return g;
    }
    // Members 2 and 3 supply width and thickness for m_QuerschnittRandBalkenHRB, so this group
    // also has to be read before the HRB material list.
    static const SKeyGroup& HRBRandbalken()
    {
        static const SKeyGroup g = {
            {kSettings,
             "HRB_Randbalken",
             "%d,%lf,%lf",
             nullptr,
             "1, 0.1,0.2 ",
             {&S::m_HRB_Randbalken_1, &S::m_HRB_Randbalken_2, &S::m_HRB_Randbalken_3}},
        };
        return g;
    }
    // KammtiefeHRB is a separate value from the Kammtiefe of the Zapfen table, although both
    // default to 0.02.
    static const SKeyGroup& HRBAnschluss()
    {
        static const SKeyGroup g = {
            {kSettings, "HRB_Anschlussmaße", "%lf", nullptr, "0.02", {&S::m_HRB_Anschlussmasse}},
            {kSettings, "Querschnitt_erhalten", "%lf", nullptr, "", {&S::m_Querschnitt_erhalten}},
            {kSettings, "KammtiefeHRB", "%lf", nullptr, "0.02", {&S::m_KammtiefeHRB}},
        };
        return g;
    }
    // Two blocks of two integers and a decimal. The default sets members 3 and 6 to 0.05 and the
    // remaining four to 0.
    static const SKeyGroup& FraesungHRB()
    {
        static const SKeyGroup g = {
            {kSettings,
             "FräsungHRB",
             "%d, %d, %lf, %d, %d, %lf",
             nullptr,
             "0,0,0.05,0,0,0.05",
             {&S::m_FraesungHRB_1, &S::m_FraesungHRB_2, &S::m_FraesungHRB_3, &S::m_FraesungHRB_4,
              &S::m_FraesungHRB_5, &S::m_FraesungHRB_6}},
        };
        return g;
    }
    // Both keys have the same eighteen places: four integers, eight decimals, six integers. They
    // share kFormat and kDefault, so places can only be added to both at once, each with a new
    // member. From the default, members 5 and 6 get 1.25 and members 7 and 8 get 2.50.
    static const SKeyGroup& HRBPlatten()
    {
        static const char* const kFormat =
            "%d, %d, %d, %d, %lf, %lf, %lf, %lf, %lf, %lf, %lf, %lf, %d, %d, %d, %d, %d, %d";
        static const char* const kDefault = "1,1,1,1,1.25,1.25,2.50,2.50,0.00,0.00,0.00,0.00,0,0,0,0,0,0";
        static const SKeyGroup g = {
            {kSettings,
             "HRBPlatten",
             kFormat,
             nullptr,
             kDefault,
             {&S::m_HRBPlatten_1, &S::m_HRBPlatten_2, &S::m_HRBPlatten_3, &S::m_HRBPlatten_4,
              &S::m_HRBPlatten_5, &S::m_HRBPlatten_6, &S::m_HRBPlatten_7, &S::m_HRBPlatten_8,
              &S::m_HRBPlatten_9, &S::m_HRBPlatten_10, &S::m_HRBPlatten_11, &S::m_HRBPlatten_12,
              &S::m_HRBPlatten_13, &S::m_HRBPlatten_14, &S::m_HRBPlatten_15, &S::m_HRBPlatten_16,
              &S::m_HRBPlatten_17, &S::m_HRBPlatten_18}},
            {kSettings,
             "HRBPlatten-InnenWände",
             kFormat,
             nullptr,
             kDefault,
             {&S::m_HRBPlattenInnenWaende_1, &S::m_HRBPlattenInnenWaende_2, &S::m_HRBPlattenInnenWaende_3,
              &S::m_HRBPlattenInnenWaende_4, &S::m_HRBPlattenInnenWaende_5, &S::m_HRBPlattenInnenWaende_6,
              &S::m_HRBPlattenInnenWaende_7, &S::m_HRBPlattenInnenWaende_8, &S::m_HRBPlattenInnenWaende_9,
              &S::m_HRBPlattenInnenWaende_10, &S::m_HRBPlattenInnenWaende_11, &S::m_HRBPlattenInnenWaende_12,
              &S::m_HRBPlattenInnenWaende_13, &S::m_HRBPlattenInnenWaende_14, &S::m_HRBPlattenInnenWaende_15,
              &S::m_HRBPlattenInnenWaende_16, &S::m_HRBPlattenInnenWaende_17,
              &S::m_HRBPlattenInnenWaende_18}},
        };
        return g;
    }
    // Two independent keys: with only HRBListe stored, the members of HRBListeBoden still come
    // from "1,1".
    static const SKeyGroup& HRBListe()
    {
        static const SKeyGroup g = {
            {kSettings,
             "HRBListe",
             "%d, %d, %d",
             nullptr,
             "0,1,1",
             {&S::m_HRBListe_1, &S::m_HRBListe_2, &S::m_HRBListe_3}},
            {kSettings,
             "HRBListeBoden",
             "%d, %d",
             nullptr,
             "1,1",
             {&S::m_HRBListeBoden_1, &S::m_HRBListeBoden_2}},
        };
        return g;
    }
    static const SKeyGroup& PfostenTeilung()
    {
        static const SKeyGroup g = {
            {kSettings,
             "StartPunkt-PfostenTeilung",
             "%d, %lf, %d, %lf",
             nullptr,
             "0.625,0,0.625,0",
             {&S::m_StartPunktPfostenTeilung_1, &S::m_StartPunktPfostenTeilung_2,
              &S::m_StartPunktPfostenTeilung_3, &S::m_StartPunktPfostenTeilung_4}},
        };
        return g;
    }
    // Hyphens and blanks are part of the key names. Renaming a key here cuts it off from the
    // values in existing profiles, which would then read as 1,1,1.
    static const SKeyGroup& HRBBlatten()
    {
        static const SKeyGroup g = {
            {kSettings,
             "HRB-Schwellen Blatten",
             "%d,%d,%d",
             nullptr,
             "1,1,1",
             {&S::m_HRBSchwellenBlatten_1, &S::m_HRBSchwellenBlatten_2, &S::m_HRBSchwellenBlatten_3}},
            {kSettings,
             "HRB-Nivellierschwelle Blatten",
             "%d,%d,%d",
             nullptr,
             "1,1,1",
             {&S::m_HRBNivellierschwelleBlatten_1, &S::m_HRBNivellierschwelleBlatten_2,
              &S::m_HRBNivellierschwelleBlatten_3}},
        };
        return g;
    }
    static const SKeyGroup& HRBBodenPlatten()
    {
        static const SKeyGroup g = {
            {kSettings,
             "HRB-BodenPlatten",
             "%d, %lf, %lf, %d, %d, %d",
             nullptr,
             "1,1.25,2.5,0.0.0",
             {&S::m_HRBBodenPlatten_1, &S::m_HRBBodenPlatten_2, &S::m_HRBBodenPlatten_3,
              &S::m_HRBBodenPlatten_4, &S::m_HRBBodenPlatten_5, &S::m_HRBBodenPlatten_6}},
        };
        return g;
    }
    // Same layout as the HRBTueren table, with members and key of its own. WriteHRB does not write
    // either of them; WriteProfile does.
    static const SKeyGroup& HRBFenster()
    {
        static const SKeyGroup g = {
            {kSettings,
             "HRBFenster",
             "%d, %lf, %lf, %lf, %lf",
             nullptr,
             "1,0.0,0.0,0.0,0.0",
             {&S::m_HRBFenster_1, &S::m_HRBFenster_2, &S::m_HRBFenster_3, &S::m_HRBFenster_4,
              &S::m_HRBFenster_5}},
        };
        return g;
    }
    static const SKeyGroup& HRBTueren()
    {
        static const SKeyGroup g = {
            {kSettings,
             "HRBTüren",
             "%d, %lf, %lf, %lf, %lf",
             nullptr,
             "1,0.0,0.0,0.0,0.0",
             {&S::m_HRBTueren_1, &S::m_HRBTueren_2, &S::m_HRBTueren_3, &S::m_HRBTueren_4, &S::m_HRBTueren_5}},
        };
        return g;
    }
    // The only table that uses this section, so the key would not be found under kSettings.
    static const SKeyGroup& HRBModus()
    {
        static const SKeyGroup g = {
            {"HRB-Grundeinstellungen",
             "HRB-Modus-FensterTüren",
             "%d",
             nullptr,
             "0",
             {&S::m_HRBModusFensterTueren}},
        };
        return g;
    }
    // Many of these numbers feed the templates for the material lists. From the defaults,
    // m_Holzmakro_2 and m_Holzmakro_3 become 0.1 and 0.18, which is the template for
    // m_QuerschnittSparren. In Holzmakro6 places 2 and 17 are dropped: the default has 3 there,
    // and writing puts 0. The member numbers count those places, so m_Holzmakro6_18 and
    // m_Holzmakro6_19 receive 0.1 and 0.08 and not the numbers one place earlier.
    static const SKeyGroup& Holzmakro()
    {
        static const SKeyGroup g = {
            {kSettings,
             "Holzmakro",
             "%d,%lf,%lf,%lf,%d,%lf,%lf,%lf,%lf,%d,%lf,%lf,%lf,%d,%lf,%lf",
             nullptr,
             "1,0.1,0.18,0.7,1,0.16,0.24,0.15,2.92,1,0.12,0.14,0.15,1,0.12,0.24",
             {&S::m_Holzmakro_1, &S::m_Holzmakro_2, &S::m_Holzmakro_3, &S::m_Holzmakro_4, &S::m_Holzmakro_5,
              &S::m_Holzmakro_6, &S::m_Holzmakro_7, &S::m_Holzmakro_8, &S::m_Holzmakro_9, &S::m_Holzmakro_10,
              &S::m_Holzmakro_11, &S::m_Holzmakro_12, &S::m_Holzmakro_13, &S::m_Holzmakro_14,
              &S::m_Holzmakro_15, &S::m_Holzmakro_16}},
            {kSettings,
             "Holzmakro2",
             "%lf,%lf,%lf,%d,%lf,%lf,%lf",
             nullptr,
             "0.03,0.14,0.0,1,0.08,0.18,2.5",
             {&S::m_Holzmakro2_1, &S::m_Holzmakro2_2, &S::m_Holzmakro2_3, &S::m_Holzmakro2_4,
              &S::m_Holzmakro2_5, &S::m_Holzmakro2_6, &S::m_Holzmakro2_7}},
            {kSettings,
             "Holzmakro3",
             "%d,%d,%lf,%lf,%d,%lf,%lf,%d,%lf,%lf,%d,%lf,%lf,%d,%lf,%lf",
             nullptr,
             "1,1,0.14,0.08,1,0.14,0.08,1,0.14,0.08,0,0.14,0.08,1,0.14,0.08",
             {&S::m_Holzmakro3_1, &S::m_Holzmakro3_2, &S::m_Holzmakro3_3, &S::m_Holzmakro3_4,
              &S::m_Holzmakro3_5, &S::m_Holzmakro3_6, &S::m_Holzmakro3_7, &S::m_Holzmakro3_8,
              &S::m_Holzmakro3_9, &S::m_Holzmakro3_10, &S::m_Holzmakro3_11, &S::m_Holzmakro3_12,
              &S::m_Holzmakro3_13, &S::m_Holzmakro3_14, &S::m_Holzmakro3_15, &S::m_Holzmakro3_16}},
            {kSettings,
             "Holzmakro4",
             "%d,%d,%d,%lf,%lf,%lf",
             nullptr,
             "1,1,0,0.14,0.08,0.625",
             {&S::m_Holzmakro4_1, &S::m_Holzmakro4_2, &S::m_Holzmakro4_3, &S::m_Holzmakro4_4,
              &S::m_Holzmakro4_5, &S::m_Holzmakro4_6}},
            {kSettings,
             "Holzmakro5",
             "%d,%lf,%lf,%lf,%d,%lf,%lf,",
             nullptr,
             "1,0.1,0.2,0.8,1,0.1,0.2",
             {&S::m_Holzmakro5_1, &S::m_Holzmakro5_2, &S::m_Holzmakro5_3, &S::m_Holzmakro5_4,
              &S::m_Holzmakro5_5, &S::m_Holzmakro5_6, &S::m_Holzmakro5_7}},
            {kSettings,
             "Holzmakro6",
             "%d,%d,%lf,%lf,%d,%d,%d,%lf,%lf,%d,%lf,%lf,%d,%d,%d,%d,%d,%lf,%lf,%lf,%d,%lf,%lf,%d,%lf,%lf",
             nullptr,
             "1,3,0.1,0.08,1,1,1,0.1,0.08,1,0.1,0.08,1,1,1,1,3,0.1,0.08,0.625,0,0.1,0.08,1,0.1,0.08",
             {&S::m_Holzmakro6_1,  SDropped{},          &S::m_Holzmakro6_3,  &S::m_Holzmakro6_4,
              &S::m_Holzmakro6_5,  &S::m_Holzmakro6_6,  &S::m_Holzmakro6_7,  &S::m_Holzmakro6_8,
              &S::m_Holzmakro6_9,  &S::m_Holzmakro6_10, &S::m_Holzmakro6_11, &S::m_Holzmakro6_12,
              &S::m_Holzmakro6_13, &S::m_Holzmakro6_14, &S::m_Holzmakro6_15, &S::m_Holzmakro6_16,
              SDropped{},          &S::m_Holzmakro6_18, &S::m_Holzmakro6_19, &S::m_Holzmakro6_20,
              &S::m_Holzmakro6_21, &S::m_Holzmakro6_22, &S::m_Holzmakro6_23, &S::m_Holzmakro6_24,
              &S::m_Holzmakro6_25, &S::m_Holzmakro6_26}},
            {kSettings, "Holzmakroaktiv", "%d", nullptr, "0", {&S::m_Holzmakroaktiv}},
        };
        return g;
    }
    // Two blocks of five. Members 2 and 3 and members 7 and 8 are the sizes for
    // m_QuerschnittRiegelAussen and m_QuerschnittRiegelInnen, by default 0.08 wide and 0.16 thick.
    // ReadHolzmakro reads this table before it builds those cross-sections.
    static const SKeyGroup& Riegelmakro()
    {
        static const SKeyGroup g = {
            {kSettings,
             "Riegelmakro",
             "%d, %lf, %lf, %lf, %lf, %d, %lf, %lf, %lf, %lf",
             nullptr,
             "1,0.08,0.16,1.00, 1.00,1,0.08,0.16,1.00, 1.00",
             {&S::m_Riegelmakro_1, &S::m_Riegelmakro_2, &S::m_Riegelmakro_3, &S::m_Riegelmakro_4,
              &S::m_Riegelmakro_5, &S::m_Riegelmakro_6, &S::m_Riegelmakro_7, &S::m_Riegelmakro_8,
              &S::m_Riegelmakro_9, &S::m_Riegelmakro_10}},
        };
        return g;
    }
    // Reached through ReadHolzmakro and WriteHolzmakro, as kProfileGroupOrder has no entry for it.
    static const SKeyGroup& Holzanschluesse()
    {
        static const SKeyGroup g = {
            {kSettings,
             "Holzanschlüsse",
             "%d, %d, %d, %d, %d",
             nullptr,
             "0,0,0,0,0,0",
             {&S::m_Holzanschluesse_1, &S::m_Holzanschluesse_2, &S::m_Holzanschluesse_3,
              &S::m_Holzanschluesse_4, &S::m_Holzanschluesse_5}},
        };
        return g;
    }
};

using G = SSettingsProfileGroups;

// A group whose reader and writer do no more than read and write its key table.
#define TAM_KEY_TABLE_GROUP(Name)                                                                            \
    void CGlobalSettings::Read##Name()                                                                       \
    {                                                                                                        \
        ReadGroup(*this, G::Name());                                                                         \
    }                                                                                                        \
    void CGlobalSettings::Write##Name()                                                                      \
    {                                                                                                        \
        WriteGroup(*this, G::Name());                                                                        \
    }
// Each line defines a Read and a Write method, so the name must match both a table function above
// and two declarations in the class. Groups that need a further step, or lack one direction, are
// spelled out below instead. A group added here is not yet part of ReadProfile; that takes an
// entry in kProfileGroupOrder or a call from another group.
TAM_KEY_TABLE_GROUP(Arbeitsumgebung)
TAM_KEY_TABLE_GROUP(Draufmass)
TAM_KEY_TABLE_GROUP(Profilmakro)
TAM_KEY_TABLE_GROUP(Beschriftung)
TAM_KEY_TABLE_GROUP(Grundeinstellung)
TAM_KEY_TABLE_GROUP(Massproperties)
TAM_KEY_TABLE_GROUP(Schalung)
TAM_KEY_TABLE_GROUP(Massenermittlung)
TAM_KEY_TABLE_GROUP(Zapfen)
TAM_KEY_TABLE_GROUP(FSWAND)
TAM_KEY_TABLE_GROUP(ArchDachaufbau)
TAM_KEY_TABLE_GROUP(Strebenbock)
TAM_KEY_TABLE_GROUP(Einzelpfosten)
TAM_KEY_TABLE_GROUP(MAUDI)
TAM_KEY_TABLE_GROUP(HRBSchwellen)
TAM_KEY_TABLE_GROUP(HRBPfosten)
TAM_KEY_TABLE_GROUP(HRBBalken)
TAM_KEY_TABLE_GROUP(HRBRandbalken)
TAM_KEY_TABLE_GROUP(FraesungHRB)
TAM_KEY_TABLE_GROUP(HRBPlatten)
TAM_KEY_TABLE_GROUP(HRBListe)
TAM_KEY_TABLE_GROUP(PfostenTeilung)
TAM_KEY_TABLE_GROUP(HRBBlatten)
TAM_KEY_TABLE_GROUP(HRBBodenPlatten)
TAM_KEY_TABLE_GROUP(HRBFenster)
TAM_KEY_TABLE_GROUP(HRBTueren)
TAM_KEY_TABLE_GROUP(HRBModus)
TAM_KEY_TABLE_GROUP(Riegelmakro)
TAM_KEY_TABLE_GROUP(Holzanschluesse)
#undef TAM_KEY_TABLE_GROUP

void CGlobalSettings::ReadAllgemein()
{
    ReadGroup(*this, G::Allgemein());
    ReadKey(*this, G::Minimalinhalt());
    // These three come by entry name and not from a key table, and WriteAllgemein does not store
    // them. ReadProfile refreshes the m_ProgInits entries before it reaches this method.
    m_Zahl_Nachkomma = GetEntryInt("Zahl_Nachkomma");
    m_Winkel_Nachkomma = GetEntryInt("Winkel_Nachkomma");
    m_Eingabeformat = GetEntryInt("Eingabeformat");
}
void CGlobalSettings::WriteAllgemein()
{
    // Leaves out the minimal content that ReadAllgemein reads, so a caller who wants to store it
    // has to call WriteMinimalinhalt too.
    WriteGroup(*this, G::Allgemein());
}
void CGlobalSettings::WriteMinimalinhalt()
{
    WriteKey(*this, G::Minimalinhalt());
}
void CGlobalSettings::ReadZeichnung()
{
    ReadGroup(*this, G::Zeichnung());
    // Part of this group, so ReadLocalProfile gets these values as well without naming them.
    ReadDraufmass();
}
void CGlobalSettings::WriteZeichnung()
{
    WriteGroup(*this, G::Zeichnung());
    WriteDraufmass();
}
void CGlobalSettings::ReadGGEIN()
{
    // Written by hand because the macro would also define a writer.
    ReadGroup(*this, G::GGEIN());
}
void CGlobalSettings::ReadHRBAnschluss()
{
    ReadGroup(*this, G::HRBAnschluss());
    // The FraesungHRB table is reached from ReadProfile only by this call, and from WriteProfile
    // only by its counterpart in WriteHRBAnschluss.
    ReadFraesungHRB();
}
void CGlobalSettings::WriteHRBAnschluss()
{
    WriteGroup(*this, G::HRBAnschluss());
    WriteFraesungHRB();
}
void CGlobalSettings::ReadHolzmakro()
{
    // The order matters. The material lists take their sizes from the Holzmakro and Riegelmakro
    // members, so both tables have to be in place before ReadMaterialDachFachwerk. If it ran
    // first, the templates would carry the sizes from before this read, and nothing later in this
    // method would correct them.
    ReadGroup(*this, G::Holzmakro());
    ReadRiegelmakro();
    ReadHolzanschluesse();
    ReadMaterialDachFachwerk();
}
void CGlobalSettings::WriteHolzmakro()
{
    WriteGroup(*this, G::Holzmakro());
    WriteRiegelmakro();
    WriteHolzanschluesse();
    // Stores the designations of the cross-sections only. Their sizes go out with the number
    // tables above, and the next read joins the two again.
    WriteMaterialDachFachwerk();
}

// Stores the HRB groups without the rest of the profile. It is a list of its own beside
// kProfileGroupOrder, so a new HRB group has to be entered in both places. HRBModus, HRBFenster
// and HRBTueren are not among the calls, and neither are the Holzmakro members that two rows of
// the HRB material list use.
void CGlobalSettings::WriteHRB()
{
    WriteMAUDI();
    WriteHRBSchwellen();
    WriteHRBPfosten();
    WriteHRBBalken();
    WriteHRBRandbalken();
    // Writes FraesungHRB along with its own keys.
    WriteHRBAnschluss();
    WriteHRBPlatten();
    WriteHRBListe();
    WritePfostenTeilung();
    WriteHRBBodenPlatten();
    WriteHRBBlatten();
    WriteMaterialHRB();
}

void CGlobalSettings::ReadFenstermakros()
{
    // Serves Türmakro and Wandfenstermakro alike, despite its name. An edit meant for doors
    // changes the default of wall windows too.
    const char* const kDoor = "0.16,0.08,0.00,0.00,0.16,0.08,0.00,0.00,0,1,0.16,0.08,0.00,1,1,0.16,0.08,0.0";
    // Has the same eighteen places as kDoor, but each pair of 0.16 and 0.08 is swapped. Places 1
    // and 2, for example, are 0.08 and 0.16 here.
    const char* const kRoofWindow =
        "0.08,0.16,0.00,0.00,0.08,0.16,0.00,0.00,0,1,0.08,0.16,0.00,1,1,0.08,0.16,0.0";
    // The macro objects read their own text; this method supplies section, key, default and
    // profile path. The keys must be spelled as in WriteFenstermakros, or written values would not
    // be found again.
    m_Tuermakro.ReadProfile(kSettings, "Türmakro", kDoor, m_strProfile);
    m_Dachfenstermakro.ReadProfile(kSettings, "Dachfenstermakro", kRoofWindow, m_strProfile);
    m_Wandfenstermakro.ReadProfile(kSettings, "Wandfenstermakro", kDoor, m_strProfile);
}

void CGlobalSettings::WriteFenstermakros()
{
    // No default is passed, as the text is made from the present state of the macro.
    m_Tuermakro.WriteProfile(kSettings, "Türmakro", m_strProfile);
    m_Dachfenstermakro.WriteProfile(kSettings, "Dachfenstermakro", m_strProfile);
    m_Wandfenstermakro.WriteProfile(kSettings, "Wandfenstermakro", m_strProfile);
}

namespace
{
// The profile's groups in the order it reads and writes them. The minimal content is read with the
// general group but written on its own; GGEIN is only read.
struct SProfileGroupMembers
{
    // Null when the group has nothing to do in this direction. ReadProfile and WriteProfile test
    // for it, since a call through a null member pointer is undefined.
    void (S::*m_pRead)();
    void (S::*m_pWrite)();
};

// The order carries dependencies. ReadMaterialHRB builds its templates from members filled by
// ReadHolzmakro, ReadHRBSchwellen, ReadHRBPfosten and ReadHRBRandbalken, so it has to stay behind
// all four. Groups that are read inside another one, such as Draufmass, Riegelmakro and
// FraesungHRB, are left out here; an extra entry would read and write them twice.
constexpr SProfileGroupMembers kProfileGroupOrder[] = {
    {&S::ReadMassproperties, &S::WriteMassproperties},
    {&S::ReadGGEIN, nullptr},
    {&S::ReadAllgemein, &S::WriteAllgemein},
    {nullptr, &S::WriteMinimalinhalt},
    {&S::ReadArbeitsumgebung, &S::WriteArbeitsumgebung},
    {&S::ReadZeichnung, &S::WriteZeichnung},
    {&S::ReadProfilmakro, &S::WriteProfilmakro},
    {&S::ReadHolzmakro, &S::WriteHolzmakro},
    {&S::ReadHRBModus, &S::WriteHRBModus},
    {&S::ReadGrundeinstellung, &S::WriteGrundeinstellung},
    {&S::ReadFSWAND, &S::WriteFSWAND},
    {&S::ReadZapfen, &S::WriteZapfen},
    {&S::ReadFenstermakros, &S::WriteFenstermakros},
    {&S::ReadBeschriftung, &S::WriteBeschriftung},
    {&S::ReadSchalung, &S::WriteSchalung},
    {&S::ReadMassenermittlung, &S::WriteMassenermittlung},
    {&S::ReadMAUDI, &S::WriteMAUDI},
    {&S::ReadHRBSchwellen, &S::WriteHRBSchwellen},
    {&S::ReadHRBPfosten, &S::WriteHRBPfosten},
    {&S::ReadHRBBalken, &S::WriteHRBBalken},
    {&S::ReadHRBRandbalken, &S::WriteHRBRandbalken},
    {&S::ReadHRBAnschluss, &S::WriteHRBAnschluss},
    {&S::ReadHRBPlatten, &S::WriteHRBPlatten},
    {&S::ReadHRBListe, &S::WriteHRBListe},
    {&S::ReadPfostenTeilung, &S::WritePfostenTeilung},
    {&S::ReadHRBBlatten, &S::WriteHRBBlatten},
    {&S::ReadMaterialHRB, &S::WriteMaterialHRB},
    {&S::ReadHRBBodenPlatten, &S::WriteHRBBodenPlatten},
    {&S::ReadHRBFenster, &S::WriteHRBFenster},
    {&S::ReadHRBTueren, &S::WriteHRBTueren},
    {&S::ReadArchDachaufbau, &S::WriteArchDachaufbau},
};
} // namespace

// Reads the whole profile in two stages: first the free entries as plain text, then the groups in
// table order. The texts come first so that they are current when ReadAllgemein asks for its three
// numbers by name.
void CGlobalSettings::ReadProfile()
{
    for (const auto& pEntry : m_ProgInits)
    {
        // A fresh buffer per entry. m_Value has to hold its own copy of the text, because the
        // buffer ends with this pass of the loop.
        char buffer[kProfileBuffer];
        GetPrivateProfileString(pEntry->m_Section, pEntry->m_Key, pEntry->m_Default, buffer, kProfileBuffer,
                                m_strProfile);
        pEntry->m_Value = buffer;
    }
    for (const SProfileGroupMembers& group : kProfileGroupOrder)
    {
        // Skips the entry that exists only for WriteMinimalinhalt.
        if (group.m_pRead)
            (this->*group.m_pRead)();
    }
}

// Refreshes five groups, together with those they call: Draufmass, Riegelmakro, Holzanschluesse
// and the two material lists for Dach and Fachwerk. The m_ProgInits entries are not read again,
// and the HRB cross-sections stay as they are.
void CGlobalSettings::ReadLocalProfile()
{
    ReadAllgemein();
    ReadArbeitsumgebung();
    ReadZeichnung();
    ReadProfilmakro();
    ReadHolzmakro();
}

// Writes the groups in the order in which they are read. The m_ProgInits entries are not stored
// here, so a changed m_Value does not reach the profile by this route.
void CGlobalSettings::WriteProfile()
{
    for (const SProfileGroupMembers& group : kProfileGroupOrder)
    {
        // Skips GGEIN, whose stored text therefore stays untouched.
        if (group.m_pWrite)
            (this->*group.m_pWrite)();
    }
}

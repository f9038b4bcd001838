// The cross-section lists of the profile: each position ties a default cross-section of the settings
// to a record of the material database by the record's designation.
#include "model/settings/GlobalSettings.h"

#include "platform/base/Profile.h"
#include "values/text/TextUtils.h"

#include <span>

namespace
{
using S = CGlobalSettings;

// One list position: the member to fill and the two size members behind its template. Pointers to
// members let the same loops serve all three lists.
struct SListPosition
{
    CRefPointer<Dimension> S::*m_pQuerschnitt;
    double S::*m_pBreite;
    // Goes unchanged into CBreite beside the width. The tables use 1 and 2, and one row may mix
    // them, as the m_QuerschnittRandBalken row does.
    LONG m_nBreiteArt;
    double S::*m_pStaerke;
    LONG m_nStaerkeArt;
};

struct SMaterialList
{
    const char* m_pszKey;
    std::span<const SListPosition> m_Positions;
};

// Row order is the stored format: row i reads and writes element i of the list. A row put in the
// middle would shift the designations of existing profiles.
const SListPosition kDach[] = {
    {&S::m_QuerschnittSparren, &S::m_Holzmakro_2, 2, &S::m_Holzmakro_3, 2},
    {&S::m_QuerschnittPfetten, &S::m_Holzmakro_6, 2, &S::m_Holzmakro_7, 2},
    {&S::m_QuerschnittFirstPfetten, &S::m_Holzmakro_11, 2, &S::m_Holzmakro_12, 2},
    {&S::m_QuerschnittGratSparren, &S::m_Holzmakro_15, 2, &S::m_Holzmakro_16, 2},
    {&S::m_QuerschnittZangen, &S::m_Holzmakro2_5, 2, &S::m_Holzmakro2_6, 2},
};
// The two Pfosten rows take the width from the higher-numbered member: the default Holzmakro4 text
// gives 0.08 in m_Holzmakro4_5 as width and 0.14 in m_Holzmakro4_4 as thickness.
const SListPosition kFachwerk[] = {
    {&S::m_QuerschnittPfostenAussen, &S::m_Holzmakro4_5, 2, &S::m_Holzmakro4_4, 2},
    {&S::m_QuerschnittPfostenInnen, &S::m_Holzmakro6_19, 2, &S::m_Holzmakro6_18, 2},
    {&S::m_QuerschnittBalken, &S::m_Holzmakro5_2, 2, &S::m_Holzmakro5_3, 2},
    {&S::m_QuerschnittSchwellenAussen, &S::m_Holzmakro3_3, 1, &S::m_Holzmakro3_4, 1},
    {&S::m_QuerschnittSchwellenInnen, &S::m_Holzmakro6_3, 1, &S::m_Holzmakro6_4, 1},
    {&S::m_QuerschnittRandBalken, &S::m_Holzmakro5_6, 1, &S::m_Holzmakro5_7, 2},
    {&S::m_QuerschnittStrebenAussen, &S::m_Holzmakro3_12, 2, &S::m_Holzmakro3_13, 2},
    {&S::m_QuerschnittStrebenInnen, &S::m_Holzmakro6_22, 2, &S::m_Holzmakro6_23, 2},
    {&S::m_QuerschnittRiegelAussen, &S::m_Riegelmakro_2, 2, &S::m_Riegelmakro_3, 2},
    {&S::m_QuerschnittRiegelInnen, &S::m_Riegelmakro_7, 2, &S::m_Riegelmakro_8, 2},
};
// The Balken and SchwellenInnen rows use Holzmakro members, so ReadHolzmakro has to run before
// ReadMaterialHRB.
const SListPosition kHRB[] = {
    {&S::m_QuerschnittPfostenAussenHRB, &S::m_HRB_Pfosten_6, 2, &S::m_HRB_Pfosten_5, 2},
    {&S::m_QuerschnittPfostenInnenHRB, &S::m_HRB_Pfosten_13, 2, &S::m_HRB_Pfosten_12, 2},
    {&S::m_QuerschnittBalkenHRB, &S::m_Holzmakro5_2, 2, &S::m_Holzmakro5_3, 2},
    {&S::m_QuerschnittSchwellenAussenHRB, &S::m_HRB_Schwellen_3, 1, &S::m_HRB_Schwellen_4, 1},
    {&S::m_QuerschnittSchwellenInnenHRB2, &S::m_Holzmakro6_3, 1, &S::m_Holzmakro6_4, 1},
    {&S::m_QuerschnittRandBalkenHRB, &S::m_HRB_Randbalken_2, 1, &S::m_HRB_Randbalken_3, 2},
};

// The values index kLists, so both must keep the same order.
enum EList
{
    kListDach,
    kListFachwerk,
    kListHRB
};
const SMaterialList kLists[] = {
    {"Material_Dach", kDach}, {"Material_Fachwerk", kFachwerk}, {"Material_HRB", kHRB}};

const char* const kSettings = "Settings";
const char* const kDefaultList = "a, b, c";
constexpr DWORD kProfileBuffer = 4096;

CStringArray ReadElements(const CString& profile, const char* pszKey)
{
    // A longer text is cut to 4095 characters plus the terminator.
    char buffer[kProfileBuffer];
    GetPrivateProfileString(kSettings, pszKey, kDefaultList, buffer, kProfileBuffer, profile);
    CStringArray elements;
    SplitText(buffer, elements, ',');
    return elements;
}

// Looks up the designation of each position and builds a new cross-section from the record found.
// A list shorter than the table searches with an empty designation for the remaining positions.
void ApplyElements(S& s, const SMaterialList& list, const CStringArray& elements,
                   const Datensatz_Array_Querschnitt& records)
{
    for (std::size_t i = 0; i < list.m_Positions.size(); ++i)
    {
        const SListPosition& pos = list.m_Positions[i];
        const CString search =
            static_cast<INT_PTR>(i) < elements.GetSize() ? elements[static_cast<INT_PTR>(i)] : CString();
        Datensatz_Querschnitt* pRecord = records.Find(search);
        // Without a matching record the member keeps its present cross-section.
        if (!pRecord)
            continue;
        // The template takes the size numbers as they stand now, so their keys must be read before
        // the list.
        const Dimension vorlage(CBreite(pos.m_nBreiteArt, s.*pos.m_pBreite),
                                CStaerke(pos.m_nStaerkeArt, s.*pos.m_pStaerke));
        s.*pos.m_pQuerschnitt = Dimension::NeuAusQuerschnitt(pRecord, &vorlage);
    }
}
} // namespace

// Without a source the array stays as it was passed in.
void CGlobalSettings::LoadQuerschnitte(Datensatz_Array_Querschnitt& records) const
{
    if (m_pQuerschnittQuelle)
        m_pQuerschnittQuelle->LoadAll(records);
}

void CGlobalSettings::ReadMaterialDachFachwerk()
{
    // One load of the records serves both lists.
    Datensatz_Array_Querschnitt records;
    LoadQuerschnitte(records);
    for (const EList list : {kListDach, kListFachwerk})
        ApplyElements(*this, kLists[list], ReadElements(m_strProfile, kLists[list].m_pszKey), records);
}

void CGlobalSettings::ReadMaterialHRB()
{
    const CStringArray elements = ReadElements(m_strProfile, kLists[kListHRB].m_pszKey);
    Datensatz_Array_Querschnitt records;
    LoadQuerschnitte(records);
    ApplyElements(*this, kLists[kListHRB], elements, records);
}

// nList indexes kLists unchecked, so it must be an EList value.
void CGlobalSettings::WriteMaterialList(int nList)
{
    const SMaterialList& list = kLists[nList];
    CString text;
    for (std::size_t i = 0; i < list.m_Positions.size(); ++i)
    {
        // The comma is written for an empty position too, so later designations keep their place:
        // A, none, C gives "A,,C".
        if (i > 0)
            text += ',';
        const CRefPointer<Dimension>& pQuerschnitt = this->*list.m_Positions[i].m_pQuerschnitt;
        // A cross-section without its record throws the null-reference text; the key stays as it was.
        if (pQuerschnitt)
            text += pQuerschnitt->Querschnitt->m_BEZ.m_Text;
    }
    WritePrivateProfileString(kSettings, list.m_pszKey, text, m_strProfile);
}

void CGlobalSettings::WriteMaterialDachFachwerk()
{
    WriteMaterialList(kListDach);
    WriteMaterialList(kListFachwerk);
}

void CGlobalSettings::WriteMaterialHRB()
{
    WriteMaterialList(kListHRB);
}

/*
 * Moves the values of a timber kind between three places: its own fields, the global settings and
 * the shared dialog page. Two tables returned by the kind drive this: Felder pairs a field with a
 * control, Gespeichert pairs it with a settings slot, and the base class walks them in both
 * directions. LoadSettings fills the fields, PrepareDialog sets up the page's texts,
 * ValuesToDialog shows the values, DialogToValues reads them back and SaveSettings stores them.
 * The cross-section is held beside the width and thickness fields, and the two are matched only by
 * ApplyToDimension and TakeFromDimension.
 */
#include "model/timbermacro/PropertyHolzArt.h"

#include "model/settings/GlobalSettings.h"
#include "model/timbermacro/HolzArtSeite.h"
#include "sprache/common/ids/SettingsIds.h"

#include <type_traits>

namespace
{
using S = CHolzmakroEinstellungen;
using K = CPropertyHolzArt;

// A slot is either a numbered value of a family, read through an accessor that receives hrb, or a
// pointer to a settings member, for which hrb has no effect. T must match the slot's member type,
// otherwise std::get throws std::bad_variant_access.
template <typename T> T Gelesen(S& settings, const K::SSlot& slot, bool hrb)
{
    if (const auto* pFamilie = std::get_if<K::SFamilienWert>(&slot))
    {
        if constexpr (std::is_same_v<T, int>)
            return settings.GetInt(pFamilie->m_Familie, pFamilie->m_nWert, hrb);
        else
            return settings.GetDouble(pFamilie->m_Familie, pFamilie->m_nWert, hrb);
    }
    return settings.*std::get<T S::*>(slot);
}

// The counterpart of Gelesen: it resolves the slot in the same way, so a value returns to the
// place it was loaded from.
template <typename T> void Speichere(S& settings, const K::SSlot& slot, bool hrb, T value)
{
    if (const auto* pFamilie = std::get_if<K::SFamilienWert>(&slot))
    {
        if constexpr (std::is_same_v<T, int>)
            settings.SetInt(pFamilie->m_Familie, pFamilie->m_nWert, value, hrb);
        else
            settings.SetDouble(pFamilie->m_Familie, pFamilie->m_nWert, value, hrb);
        return;
    }
    settings.*std::get<T S::*>(slot) = value;
}

// Positions count from 1 and the control ids must be consecutive: position 3 gives kErsteCheckBox
// + 2.
int CheckBox(int nPos)
{
    return IHolzArtSeite::kErsteCheckBox + nPos - 1;
}

// Returns 0 for places without a label control of their own, which PrepareDialog takes as nothing
// to set. Left and right positions must be 1 to 4, since they index the arrays unchecked.
int Label(const K::SFeld& feld)
{
    switch (feld.m_Ort)
    {
    case K::EOrt::Links:
        return IHolzArtSeite::kLinkeLabels[feld.m_nPos - 1];
    case K::EOrt::Rechts:
        return IHolzArtSeite::kRechteLabels[feld.m_nPos - 1];
    case K::EOrt::Check:
        return CheckBox(feld.m_nPos);
    default:
        return 0;
    }
}

// Whatever is not on the left is taken as a right edit, so this suits only fields placed at Links
// or Rechts.
int Edit(const K::SFeld& feld)
{
    return feld.m_Ort == K::EOrt::Links ? IHolzArtSeite::kLinkeEdits[feld.m_nPos - 1]
                                        : IHolzArtSeite::kRechteEdits[feld.m_nPos - 1];
}

// The place decides which pointer is used: Links, Rechts and StartAbstand need a double field, the
// other places an int field. The pointer of the other type is null here, so a table entry must
// pair place and type correctly.
void Zeige(IHolzArtSeite& page, const K::SFeld& feld)
{
    const int* pn = std::holds_alternative<int*>(feld.m_Wert) ? std::get<int*>(feld.m_Wert) : nullptr;
    const double* pd = pn ? nullptr : std::get<double*>(feld.m_Wert);
    switch (feld.m_Ort)
    {
    case K::EOrt::Links:
        page.SetLeftValue(feld.m_nPos, *pd);
        break;
    case K::EOrt::Rechts:
        page.SetRightValue(feld.m_nPos, *pd);
        break;
    case K::EOrt::Check:
        page.SetButtonCheck(CheckBox(feld.m_nPos), *pn != 0);
        break;
    case K::EOrt::Teilung:
        page.SetDivisionKind(*pn);
        break;
    case K::EOrt::Anschluss:
        page.SetConnection(*pn);
        break;
    case K::EOrt::Start:
        page.SetDivisionStart(*pn);
        break;
    case K::EOrt::StartAbstand:
        page.SetFirstStudDistance(*pd);
        break;
    }
}

// Mirrors Zeige under the same pairing of place and type. A check box comes back as exactly 1 or
// 0, whatever nonzero value was shown.
void Lies(const IHolzArtSeite& page, const K::SFeld& feld)
{
    int* pn = std::holds_alternative<int*>(feld.m_Wert) ? std::get<int*>(feld.m_Wert) : nullptr;
    double* pd = pn ? nullptr : std::get<double*>(feld.m_Wert);
    switch (feld.m_Ort)
    {
    case K::EOrt::Links:
        *pd = page.GetLeftValue(feld.m_nPos);
        break;
    case K::EOrt::Rechts:
        *pd = page.GetRightValue(feld.m_nPos);
        break;
    case K::EOrt::Check:
        *pn = page.IsButtonChecked(CheckBox(feld.m_nPos)) ? 1 : 0;
        break;
    case K::EOrt::Teilung:
        *pn = page.GetDivisionKind();
        break;
    case K::EOrt::Anschluss:
        *pn = page.GetConnection();
        break;
    case K::EOrt::Start:
        *pn = page.GetDivisionStart();
        break;
    case K::EOrt::StartAbstand:
        *pd = page.GetFirstStudDistance();
        break;
    }
}
} // namespace

// Starts with an empty Dimension because the other methods dereference m_pQuerschnitt without a
// null test.
CPropertyHolzArt::CPropertyHolzArt(int nCaption) : m_pQuerschnitt(new Dimension), m_nCaption(nCaption) {}

// A kind that returns false for a mode is skipped there by loading, saving, showing, reading and
// preparing alike; its fields then keep their values.
bool CPropertyHolzArt::GibtEsIm(bool) const
{
    return true;
}

bool CPropertyHolzArt::ZeigtAnschluss(bool) const
{
    return false;
}

// Decides whether the edits marked NachFlag are enabled.
bool CPropertyHolzArt::RecordFlag() const
{
    return m_pQuerschnitt->Querschnitt->m_nFlag1 != 0;
}

void CPropertyHolzArt::ShowMaterial(IHolzArtSeite& page) const
{
    page.SetDlgItemTextStr(IHolzArtSeite::kMaterial, m_pQuerschnitt->Querschnitt->m_BEZ.m_Text);
}

// Carries the width and thickness fields into the cross-section. SaveSettings does not do this
// itself, so edited sizes reach the stored cross-section only if this ran before.
void CPropertyHolzArt::ApplyToDimension()
{
    SetzeMasse(*m_pQuerschnitt.operator->(), QuerschnittBreite(), QuerschnittDicke());
}

// Passes the present m_Bezug and m_Zusatz back in, so that only the two measures change.
void CPropertyHolzArt::SetzeMasse(Dimension& querschnitt, double dBreite, double dDicke)
{
    querschnitt.Breite.SetBreite(querschnitt.Breite.m_Bezug, dBreite, querschnitt.Breite.m_Zusatz);
    querschnitt.Staerke.SetStaerke(querschnitt.Staerke.m_Bezug, dDicke, querschnitt.Staerke.m_Zusatz);
}

// The reverse of ApplyToDimension. It redisplays all the kind's fields, so entries on the page
// that DialogToValues has not yet read are overwritten.
void CPropertyHolzArt::TakeFromDimension(IHolzArtSeite& page)
{
    QuerschnittBreite() = m_pQuerschnitt->Breite.m_Wert.m_Value;
    QuerschnittDicke() = m_pQuerschnitt->Staerke.m_Wert.m_Value;
    ValuesToDialog(page);
}

void CPropertyHolzArt::LoadSettings(CGlobalSettings& settings, bool hrb)
{
    if (!GibtEsIm(hrb))
        return;
    for (const SGespeichert& wert : Gespeichert(hrb))
    {
        // The field's pointer type selects the int or the double access; the slot beside it in the
        // table must be of the same type.
        if (int* const* ppn = std::get_if<int*>(&wert.m_Wert))
            **ppn = Gelesen<int>(settings, wert.m_Slot, hrb);
        else
            *std::get<double*>(wert.m_Wert) = Gelesen<double>(settings, wert.m_Slot, hrb);
    }
    CRefPointer<Dimension> querschnitt;
    settings.GetQuerschnitt(QuerschnittArt(hrb), querschnitt);
    // A missing cross-section becomes an empty one, which keeps the pointer non-null. The width
    // and thickness loaded above are not adjusted to it.
    m_pQuerschnitt = querschnitt ? querschnitt : CRefPointer<Dimension>(new Dimension);
}

void CPropertyHolzArt::SaveSettings(CGlobalSettings& settings, bool hrb)
{
    if (!GibtEsIm(hrb))
        return;
    // Walks the same table as LoadSettings, so a field added to Gespeichert is both loaded and
    // saved.
    for (const SGespeichert& wert : Gespeichert(hrb))
    {
        if (int* const* ppn = std::get_if<int*>(&wert.m_Wert))
            Speichere<int>(settings, wert.m_Slot, hrb, **ppn);
        else
            Speichere<double>(settings, wert.m_Slot, hrb, *std::get<double*>(wert.m_Wert));
    }
    settings.SetQuerschnitt(QuerschnittArt(hrb), m_pQuerschnitt);
}

void CPropertyHolzArt::ValuesToDialog(IHolzArtSeite& page)
{
    const bool hrb = page.IsTimberFrameMode();
    if (!GibtEsIm(hrb))
        return;
    // The activation box is handled here because it is common to the kinds and does not come from
    // Felder.
    page.SetButtonCheck(IHolzArtSeite::kAktivieren, m_bAktivieren != 0);
    const std::vector<SFeld> felder = Felder(hrb);
    for (const SFeld& feld : felder)
        Zeige(page, feld);
    const bool bFlag = RecordFlag();
    for (const SFeld& feld : felder)
    {
        // Immer enables the edit in any case, NachFlag only with the record flag set. For rafters
        // without the flag, width and thickness are locked while the distance stays editable.
        // Unberuehrt leaves the control's state alone.
        if (feld.m_Freigabe != EFreigabe::Unberuehrt)
            page.EnableControl(Edit(feld), feld.m_Freigabe == EFreigabe::Immer || bFlag);
    }
}

void CPropertyHolzArt::DialogToValues(IHolzArtSeite& page)
{
    const bool hrb = page.IsTimberFrameMode();
    if (!GibtEsIm(hrb))
        return;
    m_bAktivieren = page.IsButtonChecked(IHolzArtSeite::kAktivieren) ? 1 : 0;
    for (const SFeld& feld : Felder(hrb))
    {
        // Fields with m_bLesen unset are only displayed; their values survive whatever the page
        // shows.
        if (feld.m_bLesen)
            Lies(page, feld);
    }
}

// Sets texts and visibility only; the values need a following ValuesToDialog.
void CPropertyHolzArt::PrepareDialog(IHolzArtSeite& page)
{
    const bool hrb = page.IsTimberFrameMode();
    if (!GibtEsIm(hrb))
        return;
    page.SetMaterialShown(true);
    page.SetConnectionShown(ZeigtAnschluss(hrb));
    for (const SFeld& feld : Felder(hrb))
    {
        // Skips entries with no text, such as the joists' connection group with label id 0, and
        // places with no label control.
        if (feld.m_nLabel != 0 && Label(feld) != 0)
            page.SetDlgItemTextId(Label(feld), feld.m_nLabel);
    }
    ShowMaterial(page);
}

// ----- The roof and joist kinds

std::vector<K::SFeld> CPropertyDachHolzArt::Querschnittsfelder()
{
    // Takes the first two left rows, so a derived kind continues at row 3. The entries point into
    // this object and must not outlive it.
    return {{EOrt::Links, 1, m_nBreiteLabel, &m_dBreite, EFreigabe::NachFlag},
            {EOrt::Links, 2, m_nStaerkeLabel, &m_dStaerke, EFreigabe::NachFlag}};
}

namespace
{
// Takes the list by value and appends to that copy, leaving the shared cross-section entries in
// front.
std::vector<K::SFeld> Plus(std::vector<K::SFeld> felder, std::initializer_list<K::SFeld> mehr)
{
    felder.insert(felder.end(), mehr);
    return felder;
}
} // namespace

CPropertySparren::CPropertySparren()
    : CPropertyDachHolzArt(IDS_HM_PAGE_RAFTERS, IDS_HM_RAFTER_WIDTH, IDS_HM_RAFTER_STRENGTH)
{
}

// The mode is ignored, so both modes show the same controls.
std::vector<K::SFeld> CPropertySparren::Felder(bool)
{
    return Plus(Querschnittsfelder(),
                {{EOrt::Links, 3, IDS_HM_RAFTER_DISTANCE, &m_dAbstand, EFreigabe::Immer}});
}

// These slots are plain settings members, so both modes load and save the same four values.
std::vector<K::SGespeichert> CPropertySparren::Gespeichert(bool)
{
    return {{&m_bAktivieren, &S::m_Holzmakro_1},
            {&m_dBreite, &S::m_Holzmakro_2},
            {&m_dStaerke, &S::m_Holzmakro_3},
            {&m_dAbstand, &S::m_Holzmakro_4}};
}

CPropertyPfetten::CPropertyPfetten()
    : CPropertyDachHolzArt(IDS_HM_PAGE_MIDDLE_PURLIN, IDS_HM_PURLIN_WIDTH, IDS_HM_PURLIN_STRENGTH)
{
}

std::vector<K::SFeld> CPropertyPfetten::Felder(bool)
{
    // Fills the left column completely: rows 1 and 2 come from the cross-section, 3 and 4 from
    // here.
    return Plus(Querschnittsfelder(), {{EOrt::Links, 3, IDS_HM_PURLIN_OBHOLZ, &m_dObholz, EFreigabe::Immer},
                                       {EOrt::Links, 4, IDS_HM_PURLIN_HEIGHT, &m_dHoehe, EFreigabe::Immer}});
}

std::vector<K::SGespeichert> CPropertyPfetten::Gespeichert(bool)
{
    return {{&m_bAktivieren, &S::m_Holzmakro_5},
            {&m_dBreite, &S::m_Holzmakro_6},
            {&m_dStaerke, &S::m_Holzmakro_7},
            {&m_dObholz, &S::m_Holzmakro_8},
            {&m_dHoehe, &S::m_Holzmakro_9}};
}

CPropertyFirstPfetten::CPropertyFirstPfetten()
    : CPropertyDachHolzArt(IDS_HM_PAGE_RIDGE_PURLIN, IDS_HM_RIDGE_WIDTH, IDS_HM_RIDGE_STRENGTH)
{
}

std::vector<K::SFeld> CPropertyFirstPfetten::Felder(bool)
{
    // The four extra fields name no EFreigabe and take the default of SFeld. The right column
    // counts its rows from 1 again.
    return Plus(Querschnittsfelder(), {{EOrt::Links, 3, IDS_HM_RIDGE_OBHOLZ, &m_dObholz},
                                       {EOrt::Rechts, 1, IDS_HM_CLEAT_WIDTH, &m_dKlotzBreite},
                                       {EOrt::Rechts, 2, IDS_HM_CLEAT_STRENGTH, &m_dKlotzStaerke},
                                       {EOrt::Rechts, 3, IDS_HM_INSERTION_DEPTH, &m_dEinlassTiefe}});
}

std::vector<K::SGespeichert> CPropertyFirstPfetten::Gespeichert(bool)
{
    // The slots run over two groups of members: m_Holzmakro_14 to 16 belong to the hip rafters and
    // m_Holzmakro2_4 to 7 to the double ties, so a further value here cannot simply take the next
    // number.
    return {{&m_bAktivieren, &S::m_Holzmakro_10},  {&m_dBreite, &S::m_Holzmakro_11},
            {&m_dStaerke, &S::m_Holzmakro_12},     {&m_dObholz, &S::m_Holzmakro_13},
            {&m_dKlotzBreite, &S::m_Holzmakro2_1}, {&m_dKlotzStaerke, &S::m_Holzmakro2_2},
            {&m_dEinlassTiefe, &S::m_Holzmakro2_3}};
}

CPropertyGratSparren::CPropertyGratSparren()
    : CPropertyDachHolzArt(IDS_HM_PAGE_HIP_VALLEY, IDS_HM_HIP_WIDTH, IDS_HM_HIP_STRENGTH)
{
}

std::vector<K::SFeld> CPropertyGratSparren::Felder(bool)
{
    // Width and thickness are the whole page here; both depend on the record flag.
    return Querschnittsfelder();
}

std::vector<K::SGespeichert> CPropertyGratSparren::Gespeichert(bool)
{
    return {{&m_bAktivieren, &S::m_Holzmakro_14},
            {&m_dBreite, &S::m_Holzmakro_15},
            {&m_dStaerke, &S::m_Holzmakro_16}};
}

CPropertyZangen::CPropertyZangen()
    : CPropertyDachHolzArt(IDS_HM_PAGE_DOUBLE_TIES, IDS_HM_DOUBLE_TIE_WIDTH, IDS_HM_DOUBLE_TIE_STRENGTH)
{
}

std::vector<K::SFeld> CPropertyZangen::Felder(bool)
{
    // The height is editable regardless of the record flag, unlike the two sizes above it.
    return Plus(Querschnittsfelder(),
                {{EOrt::Links, 3, IDS_HM_DOUBLE_TIE_HEIGHT, &m_dHoehe, EFreigabe::Immer}});
}

std::vector<K::SGespeichert> CPropertyZangen::Gespeichert(bool)
{
    return {{&m_bAktivieren, &S::m_Holzmakro2_4},
            {&m_dBreite, &S::m_Holzmakro2_5},
            {&m_dStaerke, &S::m_Holzmakro2_6},
            {&m_dHoehe, &S::m_Holzmakro2_7}};
}

CPropertyBalken::CPropertyBalken()
    : CPropertyDachHolzArt(IDS_HM_PAGE_JOISTS, IDS_HM_JOIST_WIDTH, IDS_HM_JOIST_STRENGTH)
{
}

std::vector<K::SFeld> CPropertyBalken::Felder(bool)
{
    // The connection entry addresses a whole radio group, so position and label id are 0.
    // PrepareDialog shows that group only if ZeigtAnschluss returns true.
    return Plus(Querschnittsfelder(), {{EOrt::Links, 3, IDS_HM_JOIST_DISTANCE, &m_dAbstand, EFreigabe::Immer},
                                       {EOrt::Anschluss, 0, 0, &m_nAnschluss}});
}

std::vector<K::SGespeichert> CPropertyBalken::Gespeichert(bool)
{
    // The first four values go through the family accessors together with the mode; number 1 is
    // read as an int and 2 to 4 as doubles, following the field types. The connection is a plain
    // member and is the same for both modes.
    return {{&m_bAktivieren, SFamilienWert{EFamilie::Balken, 1}},
            {&m_dBreite, SFamilienWert{EFamilie::Balken, 2}},
            {&m_dStaerke, SFamilienWert{EFamilie::Balken, 3}},
            {&m_dAbstand, SFamilienWert{EFamilie::Balken, 4}},
            {&m_nAnschluss, &S::m_Holzanschluesse_2}};
}

CPropertyRandBalken::CPropertyRandBalken()
    : CPropertyDachHolzArt(IDS_HM_PAGE_EDGE_JOISTS, IDS_HM_EDGE_JOIST_WIDTH, IDS_HM_EDGE_JOIST_STRENGTH)
{
}

std::vector<K::SFeld> CPropertyRandBalken::Felder(bool)
{
    return Querschnittsfelder();
}

std::vector<K::SGespeichert> CPropertyRandBalken::Gespeichert(bool)
{
    // Uses the same numbers 1 to 3 as the joists, kept apart by the family.
    return {{&m_bAktivieren, SFamilienWert{EFamilie::RandBalken, 1}},
            {&m_dBreite, SFamilienWert{EFamilie::RandBalken, 2}},
            {&m_dStaerke, SFamilienWert{EFamilie::RandBalken, 3}}};
}

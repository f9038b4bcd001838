/*
 * Describes the wall members of the timber macro (plates, studs, braces, nogs) as tables that link
 * their own fields to page controls and to settings slots. Felder and Gespeichert return raw
 * pointers into the object, so a table is usable only while that object lives. The base class
 * operations work from these tables, and the overrides add what a table can't express: code
 * conversions, the levelling plate's cross-section and the extra stud check box. Plates and studs
 * can also be built from a construction's macro or division and written back to one. m_bInnen
 * picks the interior or exterior slots throughout.
 */
#include "model/timbermacro/PropertyWandHolzArt.h"

#include "geometry/Parameter.h"
#include "model/computation/PfostenTeilung.h"
#include "model/positions/HolzMuster.h"
#include "model/settings/GlobalSettings.h"
#include "model/timberframe/PfostenKonstruktion.h"
#include "model/timberframe/SchwellenMakro.h"
#include "model/timbermacro/HolzArtSeite.h"
#include "sprache/common/ids/SettingsIds.h"

namespace
{
using S = CHolzmakroEinstellungen;
using K = CPropertyHolzArt;
using EOrt = K::EOrt;
using EFreigabe = K::EFreigabe;
using M = CSchwellenMakro;
} // namespace

// ----- Bottom/head plates

CPropertySchwellen::CPropertySchwellen(int nCaption, bool bInnen)
    : CPropertyHolzArt(nCaption), m_bInnen(bInnen)
{
}

// The widths stay as they are: the wall-construction page does not show them.
CPropertySchwellen::CPropertySchwellen(int nCaption, bool bInnen, const CSchwellenMakro& makro)
    : CPropertySchwellen(nCaption, bInnen)
{
    // Plates are picked by the macro's index constants here, whereas FillSchwellenMakro writes
    // them by position, so a change to the constants affects both.
    m_bAktivieren = makro.m_nAktiv;
    m_bSchwelle1 = makro.m_nVerwenden[M::kSchwelle1];
    m_bSchwelle2 = makro.m_nVerwenden[M::kSchwelle2];
    m_bRaehm1 = makro.m_nVerwenden[M::kRaehm1];
    m_bRaehm2 = makro.m_nVerwenden[M::kRaehm2];
    m_bSchraegRaehm1 = makro.m_nVerwenden[M::kSchraegRaehm1];
    m_bSchraegRaehm2 = makro.m_nVerwenden[M::kSchraegRaehm2];
    m_dSchwelle1Staerke = makro.m_dStaerke[M::kSchwelle1];
    m_dSchwelle2Staerke = makro.m_dStaerke[M::kSchwelle2];
    m_dRaehm1Staerke = makro.m_dStaerke[M::kRaehm1];
    m_dRaehm2Staerke = makro.m_dStaerke[M::kRaehm2];
    m_dSchraegRaehm1Staerke = makro.m_dStaerke[M::kSchraegRaehm1];
    m_dSchraegRaehm2Staerke = makro.m_dStaerke[M::kSchraegRaehm2];
    m_bVerzapft = makro.m_nSchraegRaehmVerzapft;
}

// Counterpart of the constructor that takes a macro. The plate widths have no place in the macro
// and are not passed on.
void CPropertySchwellen::FillSchwellenMakro(CSchwellenMakro& makro) const
{
    makro.m_nAktiv = m_bAktivieren;
    // Both lists are positional: they match the constructor's indices only while the constants
    // number the plates first and second bottom, first and second head, first and second oblique
    // head, starting at 0. Reordering one list would give a plate the use flag or strength of
    // another.
    makro.m_nVerwenden = {m_bSchwelle1, m_bSchwelle2,     m_bRaehm1,
                          m_bRaehm2,    m_bSchraegRaehm1, m_bSchraegRaehm2};
    makro.m_dStaerke = {m_dSchwelle1Staerke, m_dSchwelle2Staerke,     m_dRaehm1Staerke,
                        m_dRaehm2Staerke,    m_dSchraegRaehm1Staerke, m_dSchraegRaehm2Staerke};
    makro.m_nSchraegRaehmVerzapft = m_bVerzapft;
}

// The four concrete plate constructors differ only in caption and side flag; that flag later
// selects the settings family, the oblique-plate members and the cross-section slots.
CPropertySchwellenAussen::CPropertySchwellenAussen() : CPropertySchwellen(IDS_HM_PAGE_EXTERIOR_PLATES, false)
{
}
CPropertySchwellenAussen::CPropertySchwellenAussen(const CSchwellenMakro& makro)
    : CPropertySchwellen(IDS_HM_PAGE_EXTERIOR_PLATES, false, makro)
{
}
CPropertySchwellenInnen::CPropertySchwellenInnen() : CPropertySchwellen(IDS_HM_PAGE_INTERIOR_PLATES, true) {}
CPropertySchwellenInnen::CPropertySchwellenInnen(const CSchwellenMakro& makro)
    : CPropertySchwellen(IDS_HM_PAGE_INTERIOR_PLATES, true, makro)
{
}

// The four use boxes are common to both modes. The roof set fills all eight edits with width and
// strength pairs, bottom plates left and head plates right. The timber-frame set shows strengths
// only, first plates left and second plates right, which frees the third row for the oblique head
// plates.
std::vector<K::SFeld> CPropertySchwellen::Felder(bool hrb)
{
    std::vector<SFeld> felder = {{EOrt::Check, 1, IDS_HM_USE_FIRST_BOTTOM_PLATE, &m_bSchwelle1},
                                 {EOrt::Check, 2, IDS_HM_USE_SECOND_BOTTOM_PLATE, &m_bSchwelle2},
                                 {EOrt::Check, 3, IDS_HM_USE_FIRST_HEAD_PLATE, &m_bRaehm1},
                                 {EOrt::Check, 4, IDS_HM_USE_SECOND_HEAD_PLATE, &m_bRaehm2}};
    // Plate sizes belong to the cross-section, so their edits are enabled only when its record's
    // first flag is set.
    const EFreigabe f = EFreigabe::NachFlag;
    if (!hrb)
    {
        felder.insert(felder.end(),
                      {{EOrt::Links, 1, IDS_HM_FIRST_BOTTOM_PLATE_WIDTH, &m_dSchwelle1Breite, f},
                       {EOrt::Links, 2, IDS_HM_FIRST_BOTTOM_PLATE_STRENGTH, &m_dSchwelle1Staerke, f},
                       {EOrt::Links, 3, IDS_HM_SECOND_BOTTOM_PLATE_WIDTH, &m_dSchwelle2Breite, f},
                       {EOrt::Links, 4, IDS_HM_SECOND_BOTTOM_PLATE_STRENGTH, &m_dSchwelle2Staerke, f},
                       {EOrt::Rechts, 1, IDS_HM_FIRST_HEAD_PLATE_WIDTH, &m_dRaehm1Breite, f},
                       {EOrt::Rechts, 2, IDS_HM_FIRST_HEAD_PLATE_STRENGTH, &m_dRaehm1Staerke, f},
                       {EOrt::Rechts, 3, IDS_HM_SECOND_HEAD_PLATE_WIDTH, &m_dRaehm2Breite, f},
                       {EOrt::Rechts, 4, IDS_HM_SECOND_HEAD_PLATE_STRENGTH, &m_dRaehm2Staerke, f}});
        return felder;
    }
    felder.insert(felder.end(),
                  {{EOrt::Links, 1, IDS_HM_FIRST_BOTTOM_PLATE_STRENGTH, &m_dSchwelle1Staerke, f},
                   {EOrt::Rechts, 1, IDS_HM_SECOND_BOTTOM_PLATE_STRENGTH, &m_dSchwelle2Staerke, f},
                   {EOrt::Links, 2, IDS_HM_FIRST_HEAD_PLATE_STRENGTH, &m_dRaehm1Staerke, f},
                   {EOrt::Rechts, 2, IDS_HM_SECOND_HEAD_PLATE_STRENGTH, &m_dRaehm2Staerke, f},
                   {EOrt::Links, 3, IDS_HM_FIRST_OBLIQUE_HEAD_PLATE_STRENGTH, &m_dSchraegRaehm1Staerke, f},
                   {EOrt::Rechts, 3, IDS_HM_SECOND_OBLIQUE_HEAD_PLATE_STRENGTH, &m_dSchraegRaehm2Staerke, f},
                   {EOrt::Check, 5, IDS_HM_USE_FIRST_OBLIQUE_HEAD_PLATE, &m_bSchraegRaehm1},
                   {EOrt::Check, 6, IDS_HM_USE_SECOND_OBLIQUE_HEAD_PLATE, &m_bSchraegRaehm2},
                   {EOrt::Check, 7, IDS_HM_STUD_INTO_OBLIQUE_HEAD_PLATE, &m_bVerzapft}});
    return felder;
}

// The thirteen common values go to the same family in both modes, the widths included, although
// the timber-frame page doesn't show them.
std::vector<K::SGespeichert> CPropertySchwellen::Gespeichert(bool hrb)
{
    const EFamilie familie = m_bInnen ? EFamilie::SchwellenInnen : EFamilie::SchwellenAussen;
    // The position in this list is the value's number in the settings family, counted from 1:
    // m_bAktivieren is 1, m_bSchwelle2 is 5 and m_dRaehm2Staerke is 13. Inserting or moving an
    // entry shifts the numbers after it, and existing settings would then load into the wrong
    // fields.
    const SWert werte[] = {&m_bAktivieren,   &m_bSchwelle1,       &m_dSchwelle1Breite,  &m_dSchwelle1Staerke,
                           &m_bSchwelle2,    &m_dSchwelle2Breite, &m_dSchwelle2Staerke, &m_bRaehm1,
                           &m_dRaehm1Breite, &m_dRaehm1Staerke,   &m_bRaehm2,           &m_dRaehm2Breite,
                           &m_dRaehm2Staerke};
    std::vector<SGespeichert> gespeichert;
    int i = 1;
    for (const SWert& wert : werte)
        gespeichert.push_back({wert, SFamilienWert{familie, i++}});
    if (!hrb)
        return gespeichert;
    // The oblique plates lie outside the family, in single members numbered differently for the
    // two sides: strengths are 7 and 8 inside but 5 and 6 outside, while the use flags alternate,
    // with 2 and 4 inside and 1 and 3 outside. The slots can't be derived from one another by a
    // fixed offset.
    if (m_bInnen)
    {
        gespeichert.insert(gespeichert.end(), {{&m_dSchraegRaehm1Staerke, &S::m_HRB_SchraegesRaehm_7},
                                               {&m_dSchraegRaehm2Staerke, &S::m_HRB_SchraegesRaehm_8},
                                               {&m_bSchraegRaehm1, &S::m_HRB_SchraegesRaehm_2},
                                               {&m_bSchraegRaehm2, &S::m_HRB_SchraegesRaehm_4},
                                               {&m_bVerzapft, &S::m_FraesungHRB_4}});
        return gespeichert;
    }
    gespeichert.insert(gespeichert.end(), {{&m_dSchraegRaehm1Staerke, &S::m_HRB_SchraegesRaehm_5},
                                           {&m_dSchraegRaehm2Staerke, &S::m_HRB_SchraegesRaehm_6},
                                           {&m_bSchraegRaehm1, &S::m_HRB_SchraegesRaehm_1},
                                           {&m_bSchraegRaehm2, &S::m_HRB_SchraegesRaehm_3},
                                           {&m_bVerzapft, &S::m_FraesungHRB_1}});
    return gespeichert;
}

K::EQuerschnitt CPropertySchwellen::QuerschnittArt(bool hrb) const
{
    if (m_bInnen)
        return hrb ? EQuerschnitt::SchwellenInnenHRB : EQuerschnitt::SchwellenInnen;
    return hrb ? EQuerschnitt::SchwellenAussenHRB : EQuerschnitt::SchwellenAussen;
}

// The levelling plate takes the same width and thickness as the main cross-section. It is skipped
// while its pointer is empty, which is the case until a timber-frame load or PrepareDialog has
// filled it.
void CPropertySchwellen::ApplyToDimension()
{
    CPropertyHolzArt::ApplyToDimension();
    if (m_pNivellierQuerschnitt)
        SetzeMasse(*m_pNivellierQuerschnitt.operator->(), QuerschnittBreite(), QuerschnittDicke());
}

// Replaces the base version, because one cross-section sets all the plates at once. The axes cross
// over: the cross-section's width becomes the strength and its thickness becomes the plate width.
// A section 60 wide and 120 thick gives six strengths of 60 and four widths of 120; the oblique
// plates have no width field. m_pQuerschnitt must be set before the call.
void CPropertySchwellen::TakeFromDimension(IHolzArtSeite& page)
{
    const double dBreite = m_pQuerschnitt->Breite.m_Wert.m_Value;
    const double dDicke = m_pQuerschnitt->Staerke.m_Wert.m_Value;
    for (double* pStaerke : {&m_dSchwelle1Staerke, &m_dSchwelle2Staerke, &m_dRaehm1Staerke, &m_dRaehm2Staerke,
                             &m_dSchraegRaehm1Staerke, &m_dSchraegRaehm2Staerke})
        *pStaerke = dBreite;
    for (double* pBreite : {&m_dSchwelle1Breite, &m_dSchwelle2Breite, &m_dRaehm1Breite, &m_dRaehm2Breite})
        *pBreite = dDicke;
    ValuesToDialog(page);
}

void CPropertySchwellen::LoadSettings(CGlobalSettings& settings, bool hrb)
{
    CPropertyHolzArt::LoadSettings(settings, hrb);
    if (!hrb)
        return;
    // Reduces whatever number was stored to 0 or 1, since the value drives a check box.
    m_bVerzapft = m_bVerzapft != 0 ? 1 : 0;
    // The levelling plate has a second cross-section slot of its own, separate from the one
    // QuerschnittArt names, and only in the timber-frame set.
    settings.GetQuerschnitt(m_bInnen ? EQuerschnitt::SchwellenInnenHRB2 : EQuerschnitt::SchwellenAussenHRB2,
                            m_pNivellierQuerschnitt);
}

// An empty levelling cross-section is not written, so its slot keeps what it held.
void CPropertySchwellen::SaveSettings(CGlobalSettings& settings, bool hrb)
{
    CPropertyHolzArt::SaveSettings(settings, hrb);
    if (hrb && m_pNivellierQuerschnitt)
        settings.SetQuerschnitt(m_bInnen ? EQuerschnitt::SchwellenInnenHRB2
                                         : EQuerschnitt::SchwellenAussenHRB2,
                                m_pNivellierQuerschnitt);
}

// The levelling cross-section is created on demand in both modes, because the material name is
// read through it. Once created, it is also filled by ApplyToDimension and stored by a
// timber-frame SaveSettings.
void CPropertySchwellen::PrepareDialog(IHolzArtSeite& page)
{
    CPropertyHolzArt::PrepareDialog(page);
    if (!m_pNivellierQuerschnitt)
        m_pNivellierQuerschnitt = new Dimension;
    page.SetDlgItemTextStr(IHolzArtSeite::kNivellierMaterial,
                           m_pNivellierQuerschnitt->Querschnitt->m_BEZ.m_Text);
}

// ----- Studs

CPropertyPfosten::CPropertyPfosten(int nCaption, bool bInnen) : CPropertyWandStab(nCaption, bInnen) {}

// Takes over an existing division. The stud width is not taken from it, and without a pattern the
// strength and the cross-section stay as the base constructor left them.
CPropertyPfosten::CPropertyPfosten(int nCaption, bool bInnen, const CPfostenTeilung& teilung)
    : CPropertyWandStab(nCaption, bInnen)
{
    m_dAbstand = teilung.GetAbstand();
    // The division's kind and the radio value count differently, so the kind is translated here
    // and translated back in FillPfostenKonstruktion.
    m_nTeilungsArt = RadioAusTeilungsArt(teilung.GetArt());
    teilung.GetWandEndeVorgabe(m_nStart, m_dErsterAbstand);
    m_nAnschluss = teilung.GetDritterWert();
    if (const CHolzMuster* pMuster = teilung.GetMuster())
    {
        m_dStaerke = pMuster->GetStaerkeMass();
        // A pattern may have a strength but no cross-section; m_pQuerschnitt is then left alone.
        if (pMuster->GetDimension())
            m_pQuerschnitt = Dimension::New(pMuster->GetDimension());
    }
}

// Writes the edited values into the default for a construction. Without a cross-section, the one
// already in the target is kept.
void CPropertyPfosten::FillPfostenKonstruktion(CPfostenKonstruktion& vorgabe) const
{
    vorgabe.m_dStaerke = m_dStaerke;
    vorgabe.m_dAbstand = m_dAbstand;
    // Reverses RadioAusTeilungsArt: the kind is the radio value plus one, except that 4 wraps to
    // 0. Radio 2 gives kind 3, radio 3 gives 4 and radio 4 gives 0 instead of 5.
    vorgabe.m_nArt = m_nTeilungsArt + 1 == 5 ? 0 : m_nTeilungsArt + 1;
    vorgabe.m_nWandEndeMethode = m_nStart;
    vorgabe.m_dWandEndeAbstand = m_dErsterAbstand;
    if (m_pQuerschnitt)
        vorgabe.m_pQuerschnitt = Dimension::New(m_pQuerschnitt);
    vorgabe.m_nAnschluss = m_nAnschluss;
}

CPropertyPfostenAussen::CPropertyPfostenAussen() : CPropertyPfosten(IDS_HM_PAGE_EXTERIOR_STUDS, false) {}
CPropertyPfostenAussen::CPropertyPfostenAussen(const CPfostenTeilung& teilung)
    : CPropertyPfosten(IDS_HM_PAGE_EXTERIOR_STUDS, false, teilung)
{
}
CPropertyPfostenInnen::CPropertyPfostenInnen() : CPropertyPfosten(IDS_HM_PAGE_INTERIOR_STUDS, true) {}
CPropertyPfostenInnen::CPropertyPfostenInnen(const CPfostenTeilung& teilung,
                                             const CHolzmakroEinstellungen& settings)
    : CPropertyPfosten(IDS_HM_PAGE_INTERIOR_STUDS, true, teilung)
{
    // A division can leave strength or distance null. The interior studs then fall back on the
    // settings, using values 6 and 7, the same numbers Gespeichert gives these two fields. A value
    // that is present is never replaced.
    if (CParameter::IsNull(m_dStaerke))
        m_dStaerke = settings.GetPfostenInnen6(true);
    if (CParameter::IsNull(m_dAbstand))
        m_dAbstand = settings.GetPfostenInnen7(true);
}

// Turns the stored timber-frame division code into a radio value: 1 becomes 4, 3 becomes 1, 5
// becomes 3. Code 4 and unknown codes both become 2.
int CPropertyPfosten::RadioAusCode(int nCode)
{
    switch (nCode)
    {
    case 1:
        return 4;
    case 3:
        return 1;
    case 5:
        return 3;
    default:
        return 2;
    }
}

// Inverse of RadioAusCode for the codes 1, 3, 4 and 5. Code 5, for example, loads as radio 3 and
// is saved as 5 again. The two switches must be changed together.
int CPropertyPfosten::CodeAusRadio(int nRadio)
{
    switch (nRadio)
    {
    case 1:
        return 3;
    case 3:
        return 5;
    case 4:
        return 1;
    default:
        return 4;
    }
}

// Translates the kind of a division object, a numbering distinct from the stored codes: here 3
// becomes 2, while RadioAusCode turns 3 into 1. The two functions are not interchangeable.
int CPropertyPfosten::RadioAusTeilungsArt(int nArt)
{
    switch (nArt)
    {
    case 0:
        return 4;
    case 3:
        return 2;
    case 4:
        return 3;
    default:
        return 1;
    }
}

std::vector<K::SFeld> CPropertyPfosten::Felder(bool hrb)
{
    // The start-of-division controls have hrb as their read flag. In roof mode PrepareDialog
    // doesn't show them, so they are not read back and the fields keep their values.
    const std::initializer_list<SFeld> gruppen = {
        {EOrt::Teilung, 0, 0, &m_nTeilungsArt},
        {EOrt::Anschluss, 0, 0, &m_nAnschluss},
        {EOrt::Start, 0, 0, &m_nStart, EFreigabe::Unberuehrt, hrb},
        {EOrt::StartAbstand, 0, 0, &m_dErsterAbstand, EFreigabe::Unberuehrt, hrb}};
    std::vector<SFeld> felder;
    // The distance is not a size of the cross-section, so its edit is enabled whatever the
    // record's flag says. The timber-frame set has neither corner studs nor a width.
    if (hrb)
        felder = {{EOrt::Links, 1, IDS_HM_STUD_STRENGTH, &m_dStaerke, EFreigabe::NachFlag},
                  {EOrt::Links, 2, IDS_HM_STUD_DISTANCE, &m_dAbstand, EFreigabe::Immer}};
    else
        felder = {{EOrt::Check, 1, IDS_HM_USE_LEFT_CORNER_STUD, &m_bEckpfostenLinks},
                  {EOrt::Check, 2, IDS_HM_USE_RIGHT_CORNER_STUD, &m_bEckpfostenRechts},
                  {EOrt::Links, 1, IDS_HM_STUD_WIDTH, &m_dBreite, EFreigabe::NachFlag},
                  {EOrt::Links, 2, IDS_HM_STUD_STRENGTH, &m_dStaerke, EFreigabe::NachFlag},
                  {EOrt::Links, 3, IDS_HM_STUD_DISTANCE, &m_dAbstand, EFreigabe::Immer}};
    felder.insert(felder.end(), gruppen);
    return felder;
}

// Values 1, 4, 6, 7 and 8 of the family serve both modes. The roof set adds 2, 3 and 5. The
// timber-frame set adds the start of the division instead, held in settings members outside the
// family, and leaves m_dBreite untouched on loading.
std::vector<K::SGespeichert> CPropertyPfosten::Gespeichert(bool hrb)
{
    const EFamilie familie = m_bInnen ? EFamilie::PfostenInnen : EFamilie::PfostenAussen;
    std::vector<SGespeichert> gespeichert = {{&m_bAktivieren, SFamilienWert{familie, 1}},
                                             {&m_nTeilungsArt, SFamilienWert{familie, 4}},
                                             {&m_dStaerke, SFamilienWert{familie, 6}},
                                             {&m_dAbstand, SFamilienWert{familie, 7}},
                                             {&m_nAnschluss, SFamilienWert{familie, 8}}};
    if (hrb)
    {
        gespeichert.insert(
            gespeichert.end(),
            {{&m_nStart, m_bInnen ? &S::m_StartPunktPfostenTeilung_3 : &S::m_StartPunktPfostenTeilung_1},
             {&m_dErsterAbstand,
              m_bInnen ? &S::m_StartPunktPfostenTeilung_4 : &S::m_StartPunktPfostenTeilung_2}});
        return gespeichert;
    }
    gespeichert.insert(gespeichert.end(), {{&m_bEckpfostenLinks, SFamilienWert{familie, 2}},
                                           {&m_bEckpfostenRechts, SFamilienWert{familie, 3}},
                                           {&m_dBreite, SFamilienWert{familie, 5}}});
    return gespeichert;
}

K::EQuerschnitt CPropertyPfosten::QuerschnittArt(bool hrb) const
{
    if (m_bInnen)
        return hrb ? EQuerschnitt::PfostenInnenHRB : EQuerschnitt::PfostenInnen;
    return hrb ? EQuerschnitt::PfostenAussenHRB : EQuerschnitt::PfostenAussen;
}

// The base call must come first: it brings in the raw division code, the strength and the
// cross-section that the following steps convert, replace or read.
void CPropertyPfosten::LoadSettings(CGlobalSettings& settings, bool hrb)
{
    CPropertyHolzArt::LoadSettings(settings, hrb);
    m_bZusatz = settings.GetPfostenZusatz();
    // Only the timber-frame set stores a code; the roof set stores the radio value itself. The
    // conversion may run just once per load, since a second pass would turn code 1 into 4 and then
    // into 2.
    if (hrb)
        m_nTeilungsArt = RadioAusCode(m_nTeilungsArt);
    // The outer studs are as strong as their record is wide, where the record fixes a width.
    const double dRecordBreite = m_pQuerschnitt->Querschnitt->m_Breite.m_Value;
    // Runs after the base load, so a width in the record takes precedence over the stored
    // strength. A null width leaves the stored strength in force.
    if (!m_bInnen && !CParameter::IsNull(dRecordBreite))
        m_dStaerke = dRecordBreite;
}

void CPropertyPfosten::SaveSettings(CGlobalSettings& settings, bool hrb)
{
    // Both steps have to precede the base call. It stores the cross-section, which must already
    // carry the current strength as its width, and it reads the division through a pointer to
    // m_nTeilungsArt, which must hold the code by then.
    if (hrb)
    {
        m_pQuerschnitt->Breite.m_Wert.m_Value = m_dStaerke;
        m_nTeilungsArt = CodeAusRadio(m_nTeilungsArt);
    }
    CPropertyHolzArt::SaveSettings(settings, hrb);
    // Interior and exterior studs load the same single setting, but only the exterior ones write
    // it, so saving the interior tab can't overwrite it with an older value.
    if (!m_bInnen)
        settings.SetPfostenZusatz(m_bZusatz);
}

void CPropertyPfosten::ValuesToDialog(IHolzArtSeite& page)
{
    CPropertyHolzArt::ValuesToDialog(page);
    page.SetButtonCheck(IHolzArtSeite::kZusatzCheckBox, m_bZusatz != 0);
}

// The extra check box is read only for exterior studs in timber-frame mode; otherwise m_bZusatz
// keeps its value, even though ValuesToDialog shows it in both cases.
void CPropertyPfosten::DialogToValues(IHolzArtSeite& page)
{
    CPropertyHolzArt::DialogToValues(page);
    if (!m_bInnen && page.IsTimberFrameMode())
        m_bZusatz = page.IsButtonChecked(IHolzArtSeite::kZusatzCheckBox) ? 1 : 0;
}

// The same row of radios is relabelled for the mode, five texts for the roof set and four for the
// timber-frame set. Counting up from the first radio requires consecutive control ids. In
// timber-frame mode the fifth radio is not relabelled here.
void CPropertyPfosten::PrepareDialog(IHolzArtSeite& page)
{
    CPropertyHolzArt::PrepareDialog(page);
    static constexpr int kRoofLabels[] = {IDS_HM_DIVISION_SYMMETRIC, IDS_HM_DIVISION_HIP,
                                          IDS_HM_DIVISION_FIXED_REST_LEFT, IDS_HM_DIVISION_FIXED_REST_RIGHT,
                                          IDS_HM_DIVISION_FIXED_REST_BOTH};
    static constexpr int kTimberFrameLabels[] = {IDS_HM_DIVISION_FIXED_REST_LEFT,
                                                 IDS_HM_DIVISION_FIXED_REST_RIGHT,
                                                 IDS_HM_DIVISION_FIXED_REST_BOTH, IDS_HM_DIVISION_SYMMETRIC};
    const bool hrb = page.IsTimberFrameMode();
    int nRadio = IHolzArtSeite::kErsterTeilungsRadio;
    if (hrb)
    {
        for (int nLabel : kTimberFrameLabels)
            page.SetDlgItemTextId(nRadio++, nLabel);
    }
    else
    {
        for (int nLabel : kRoofLabels)
            page.SetDlgItemTextId(nRadio++, nLabel);
    }
    // Has to agree with the read flag in Felder, which also lets the start values through in
    // timber-frame mode only.
    page.SetDivisionStartShown(hrb);
}

// ----- Braces and nogs

std::vector<K::SFeld> CPropertyStreben::Felder(bool)
{
    return {{EOrt::Links, 1, IDS_HM_BRACE_WIDTH, &m_dBreite, EFreigabe::NachFlag},
            {EOrt::Links, 2, IDS_HM_BRACE_STRENGTH, &m_dStaerke, EFreigabe::NachFlag}};
}

// Braces use no settings family, so the mode makes no difference: the side alone decides between
// two separate groups of three members.
std::vector<K::SGespeichert> CPropertyStreben::Gespeichert(bool)
{
    if (m_bInnen)
        return {{&m_bAktivieren, &S::m_Holzmakro6_21},
                {&m_dBreite, &S::m_Holzmakro6_22},
                {&m_dStaerke, &S::m_Holzmakro6_23}};
    return {{&m_bAktivieren, &S::m_Holzmakro3_11},
            {&m_dBreite, &S::m_Holzmakro3_12},
            {&m_dStaerke, &S::m_Holzmakro3_13}};
}

K::EQuerschnitt CPropertyStreben::QuerschnittArt(bool) const
{
    return m_bInnen ? EQuerschnitt::StrebenInnen : EQuerschnitt::StrebenAussen;
}

// The two heights place the nog and are not part of its cross-section, so they stay editable when
// the record locks width and strength.
std::vector<K::SFeld> CPropertyRiegel::Felder(bool)
{
    return {{EOrt::Links, 1, IDS_HM_NOG_WIDTH, &m_dBreite, EFreigabe::NachFlag},
            {EOrt::Links, 2, IDS_HM_NOG_STRENGTH, &m_dStaerke, EFreigabe::NachFlag},
            {EOrt::Links, 3, IDS_HM_HEIGHT_LEFT, &m_dHoeheLinks, EFreigabe::Immer},
            {EOrt::Links, 4, IDS_HM_HEIGHT_RIGHT, &m_dHoeheRechts, EFreigabe::Immer},
            {EOrt::Anschluss, 0, 0, &m_nAnschluss}};
}

// The interior members follow the exterior ones at an offset of five, so the strength is 3 outside
// and 8 inside. The connection breaks this pattern: it sits in another group of members, as 3
// outside and 5 inside.
std::vector<K::SGespeichert> CPropertyRiegel::Gespeichert(bool)
{
    if (m_bInnen)
        return {{&m_bAktivieren, &S::m_Riegelmakro_6},   {&m_dBreite, &S::m_Riegelmakro_7},
                {&m_dStaerke, &S::m_Riegelmakro_8},      {&m_dHoeheLinks, &S::m_Riegelmakro_9},
                {&m_dHoeheRechts, &S::m_Riegelmakro_10}, {&m_nAnschluss, &S::m_Holzanschluesse_5}};
    return {{&m_bAktivieren, &S::m_Riegelmakro_1},  {&m_dBreite, &S::m_Riegelmakro_2},
            {&m_dStaerke, &S::m_Riegelmakro_3},     {&m_dHoeheLinks, &S::m_Riegelmakro_4},
            {&m_dHoeheRechts, &S::m_Riegelmakro_5}, {&m_nAnschluss, &S::m_Holzanschluesse_3}};
}

K::EQuerschnitt CPropertyRiegel::QuerschnittArt(bool) const
{
    return m_bInnen ? EQuerschnitt::RiegelInnen : EQuerschnitt::RiegelAussen;
}

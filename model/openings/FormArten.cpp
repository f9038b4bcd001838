/*
 * Builds the four outline shapes as closed chains of named segments, with default measures that
 * already fit together. Each constructor first fills its table of names, then adds the segments,
 * and only then sets values and flags, because these are reached by name and need the segments to
 * exist. A shape made without building holds its names but no segments, ready for Serialize to
 * fill. Comparison looks the numbers up through the same tables.
 */
#include "model/openings/FormArten.h"

#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

IMPLEMENT_SERIAL(CRechteck, CForm, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CDreieck, CForm, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CViereck, CForm, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFuenfeck, CForm, VERSIONABLE_SCHEMA | 1)

namespace
{
const CString kOhneName;
const Double kVorwaerts(1.0);
const Double kZurueck(-1.0);

// The texts come out in the order of the ids, so a call must list them in the order of the kind's
// Wert enum, which indexes the table.
template <class... Ids> auto Namen(Ids... ids)
{
    return std::array<CString, sizeof...(Ids)>{LoadLanguageString(ids)...};
}
} // namespace

template <std::size_t N> void CFormArt<N>::SerializeArt(CArchive& ar)
{
    // The shape's record comes first and the kind's version word after it; this order is the
    // stored layout, so changing it would break reading of existing files.
    CForm::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

template <std::size_t N>
bool CFormArt<N>::GleicheWerte(const CForm* pAndere, std::initializer_list<std::size_t> stellen) const
{
    // Equal runtime classes make the cast below valid. The template argument alone would not do,
    // since rectangle and triangle both derive from CFormArt<4>.
    if (pAndere == nullptr || pAndere->GetRuntimeClass() != GetRuntimeClass())
        return false;
    const auto& andere = static_cast<const CFormArt<N>&>(*pAndere);
    for (std::size_t i : stellen)
    {
        Double a, b;
        // Each shape looks the number up under its own table's name, and a name that is not found
        // counts as unequal. The tolerance applies to each number by itself, so one larger
        // difference is enough to fail.
        if (!GetWert(a, m_Namen[i]) || !andere.GetWert(b, andere.m_Namen[i]) || !IsZero(a - b))
            return false;
    }
    return true;
}

// The templates' members are defined here and not in the header, so a kind with another count of
// numbers needs its own instantiation, placed after the definitions.
template class CFormArt<4>;
template class CFormArt<5>;
template class CFormArt<6>;

CRechteck::CRechteck(bool bAufbauen)
{
    m_Namen = {LoadLanguageString(IDS_FORM_BREITE), LoadLanguageString(IDS_FORM_HOEHE), "Breite1", "Hoehe1"};
    // The rectangle has no input modes.
    SetEingabeartWert(-1);
    if (!bAufbauen)
        return;
    // Lengths stay positive and the factor gives the direction: 1 to the right, 1 up, 1 back and 1
    // down return to the origin.
    AddVektor(m_Namen[kBreite], kOhneName, false, kVorwaerts);
    AddVektor(kOhneName, m_Namen[kHoehe], false, kVorwaerts);
    AddVektor(m_Namen[kBreite1], kOhneName, false, kZurueck);
    AddVektor(kOhneName, m_Namen[kHoehe1], false, kZurueck);
    SetMasse(Double(1.0), Double(1.0));
    SetVerborgen(m_Namen[kBreite1], true);
    SetVerborgen(m_Namen[kHoehe1], true);
}

void CRechteck::Serialize(CArchive& ar)
{
    SerializeArt(ar);
}

void CRechteck::SetMasse(const Double& breite, const Double& hoehe)
{
    // The outline closes only while each copy equals its original, so all four are set together. A
    // width of 2 with the copy left at 1 would end the chain at x = 1.
    SetWert(m_Namen[kBreite], breite);
    SetWert(m_Namen[kBreite1], breite);
    SetWert(m_Namen[kHoehe], hoehe);
    SetWert(m_Namen[kHoehe1], hoehe);
}

CDreieck::CDreieck(bool bAufbauen)
{
    m_Namen = Namen(IDS_FORM_BREITE, IDS_FORM_HOEHE, IDS_FORM_LAENGE, IDS_FORM_WINKEL);
    SetEingabeartWert(-1);
    if (!bAufbauen)
        return;
    AddVektor(m_Namen[kBreite], kOhneName, false, kVorwaerts);
    AddVektor(kOhneName, m_Namen[kHoehe], false, kVorwaerts);
    // The slope is described as seen from the origin and run backward: length 1.414 at 45 degrees
    // is (1, 1), which the factor -1 takes from the corner (1, 1) back to (0, 0).
    AddVektor(m_Namen[kLaenge], m_Namen[kWinkel], true, kZurueck);
    SetWert(m_Namen[kBreite], Double(1.0));
    SetWert(m_Namen[kHoehe], Double(1.0));
    SetWert(m_Namen[kWinkel], Double(kPi / 4.0));
    SetWert(m_Namen[kLaenge], Double(std::sqrt(2.0)));
    SetVerborgen(m_Namen[kLaenge], true);
    SetWinkelWert(m_Namen[kWinkel], true);
    // The first input mode: width and height given.
    SetBerechnet(m_Namen[kWinkel], true);
    SetBerechnet(m_Namen[kLaenge], true);
    SetEingabeartWert(0);
}

void CDreieck::Serialize(CArchive& ar)
{
    SerializeArt(ar);
}

bool CDreieck::IstGleich(const CForm* pAndere) const
{
    // The length is left out because width and height already fix it.
    return GleicheWerte(pAndere, {kBreite, kHoehe, kWinkel});
}

CViereck::CViereck(bool bAufbauen)
{
    m_Namen = Namen(IDS_FORM_BREITE, IDS_VIERECK_KLEINE_HOEHE, IDS_VIERECK_GROSSE_HOEHE,
                    IDS_VIERECK_LAENGE_OBEN, IDS_VIERECK_WINKEL_OBEN);
    SetEingabeartWert(-1);
    if (!bAufbauen)
        return;
    AddVektor(m_Namen[kBreite], kOhneName, false, kVorwaerts);
    AddVektor(kOhneName, m_Namen[kGrosseHoehe], false, kVorwaerts);
    AddVektor(m_Namen[kLaengeOben], m_Namen[kWinkelOben], true, kZurueck);
    AddVektor(kOhneName, m_Namen[kKleineHoehe], false, kZurueck);
    // Width, lower height and angle given; the top's length and the taller height follow.
    const double dBreite = 2.0, dKleineHoehe = 1.0, dWinkel = kPi / 4.0;
    SetWert(m_Namen[kBreite], Double(dBreite));
    SetWert(m_Namen[kKleineHoehe], Double(dKleineHoehe));
    SetWert(m_Namen[kWinkelOben], Double(dWinkel));
    SetWert(m_Namen[kLaengeOben], Double(dBreite / std::cos(dWinkel)));
    // With these defaults the top is 2 / cos 45 = 2.828 long and the taller side 1 + 2 * tan 45 =
    // 3 high. The chain runs (2, 0), (2, 3), (0, 1), (0, 0).
    SetWert(m_Namen[kGrosseHoehe], Double(dKleineHoehe + dBreite * std::tan(dWinkel)));
    SetVerborgen(m_Namen[kLaengeOben], true);
    SetWinkelWert(m_Namen[kWinkelOben], true);
    SetBerechnet(m_Namen[kGrosseHoehe], true);
    SetBerechnet(m_Namen[kLaengeOben], true);
    SetEingabeartWert(0);
}

void CViereck::Serialize(CArchive& ar)
{
    SerializeArt(ar);
}

bool CViereck::IstGleich(const CForm* pAndere) const
{
    return GleicheWerte(pAndere, {kBreite, kKleineHoehe, kGrosseHoehe, kWinkelOben});
}

CFuenfeck::CFuenfeck(bool bAufbauen)
{
    m_Namen = Namen(IDS_FUENFECK_BREITE_UNTEN, IDS_FUENFECK_BREITE_OBEN, IDS_FUENFECK_KLEINE_HOEHE,
                    IDS_FUENFECK_GROSSE_HOEHE, IDS_FUENFECK_LAENGE, IDS_FUENFECK_WINKEL);
    SetEingabeartWert(-1);
    if (!bAufbauen)
        return;
    AddVektor(m_Namen[kBreiteUnten], kOhneName, false, kVorwaerts);
    AddVektor(kOhneName, m_Namen[kGrosseHoehe], false, kVorwaerts);
    AddVektor(m_Namen[kBreiteOben], kOhneName, false, kZurueck);
    AddVektor(m_Namen[kLaenge], m_Namen[kWinkel], true, kZurueck);
    AddVektor(kOhneName, m_Namen[kKleineHoehe], false, kZurueck);
    SetWert(m_Namen[kBreiteUnten], Double(3.0));
    SetWert(m_Namen[kBreiteOben], Double(2.0));
    SetWert(m_Namen[kGrosseHoehe], Double(2.0));
    SetWert(m_Namen[kKleineHoehe], Double(1.0));
    SetWert(m_Namen[kWinkel], Double(kPi / 4.0));
    // The slope covers 1 across and 1 up, which is what the widths 3 and 2 and the heights 2 and 1
    // leave over. The chain runs (3, 0), (3, 2), (1, 2), (0, 1), (0, 0).
    SetWert(m_Namen[kLaenge], Double(std::sqrt(2.0)));
    SetVerborgen(m_Namen[kLaenge], true);
    SetWinkelWert(m_Namen[kWinkel], true);
    // The first input mode: the width above and the slope's length follow from the others.
    SetBerechnet(m_Namen[kBreiteOben], true);
    SetBerechnet(m_Namen[kLaenge], true);
    SetEingabeartWert(0);
}

void CFuenfeck::Serialize(CArchive& ar)
{
    SerializeArt(ar);
}

bool CFuenfeck::IstGleich(const CForm* pAndere) const
{
    return GleicheWerte(pAndere, {kBreiteUnten, kBreiteOben, kKleineHoehe, kGrosseHoehe, kWinkel});
}

/*
 * Turns a font with its size and colour into one comma-separated text and back, and keeps that
 * text in the profile. WriteProfile goes through ToText and ReadProfile through FromText, so both
 * must keep the same order of fields. The fifteen numbers are collected and tested before a member
 * changes; the face name is taken over separately.
 */
#include "timberlist/columns/QvSchrift.h"

#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/program/QorvinApp.h"

#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

namespace
{
constexpr int kZahlen = 15;

// Both limits belong to the range. They are long long like the parsed values, so that 3000000000
// is still held exactly and refused by comparison before a cast to LONG could change it.
struct SBereich
{
    long long nMin;
    long long nMax;
};
constexpr long long kLongMin = INT32_MIN;
constexpr long long kLongMax = INT32_MAX;
// The ranges of the fifteen numbers in their order.
constexpr std::array<SBereich, kZahlen> kBereiche = {{
    {kLongMin, kLongMax}, // height
    {kLongMin, kLongMax}, // width
    {kLongMin, kLongMax}, // escapement
    {kLongMin, kLongMax}, // orientation
    {0, 1000},            // weight
    {0, 255},             // italic
    {0, 255},             // underline
    {0, 255},             // strike-out
    {0, 255},             // character set
    {0, 255},             // output precision
    {0, 255},             // clip precision
    {0, 255},             // quality
    {0, 255},             // pitch and family
    {1, kLongMax},        // point size
    {0, 0xFFFFFF},        // colour
}};

// The whole field as an integer, blanks around it allowed.
bool LiesGanzzahl(std::string_view feld, long long& nWert)
{
    while (!feld.empty() && feld.front() == ' ')
        feld.remove_prefix(1);
    while (!feld.empty() && feld.back() == ' ')
        feld.remove_suffix(1);
    if (feld.empty())
        return false;
    // from_chars accepts neither leading blanks nor a plus sign and stops at the first character
    // that does not fit. "12x" parses as 12 but fails the test of the end pointer; a number too
    // large for long long fails through ec.
    const std::from_chars_result ende = std::from_chars(feld.data(), feld.data() + feld.size(), nWert);
    return ende.ec == std::errc() && ende.ptr == feld.data() + feld.size();
}
} // namespace

void CQvSchrift::FromText(const CString& strText)
{
    const std::string_view text(strText.GetString(), static_cast<std::size_t>(strText.GetLength()));
    const std::size_t nLetztesKomma = text.rfind(',');
    if (nLetztesKomma == std::string_view::npos)
        return;

    std::array<long long, kZahlen> zahlen{};
    std::size_t nAnfang = 0;
    bool bGueltig = true;
    for (std::size_t i = 0; i < kZahlen && bGueltig; ++i)
    {
        // Each number must be followed by a comma, the fifteenth too, so a text with only fourteen
        // numbers before the face fails here and none of them is used.
        const std::size_t nKomma = text.find(',', nAnfang);
        bGueltig = nKomma != std::string_view::npos &&
                   LiesGanzzahl(text.substr(nAnfang, nKomma - nAnfang), zahlen[i]) &&
                   zahlen[i] >= kBereiche[i].nMin && zahlen[i] <= kBereiche[i].nMax;
        // After a missing comma this wraps from npos to 0, which does no harm because bGueltig is
        // then false and ends the loop.
        nAnfang = nKomma + 1;
    }
    if (bGueltig)
    {
        m_Font.lfHeight = static_cast<LONG>(zahlen[0]);
        m_Font.lfWidth = static_cast<LONG>(zahlen[1]);
        m_Font.lfEscapement = static_cast<LONG>(zahlen[2]);
        m_Font.lfOrientation = static_cast<LONG>(zahlen[3]);
        m_Font.lfWeight = static_cast<LONG>(zahlen[4]);
        // The order must follow numbers 5 to 12 of the text: the italic flag is zahlen[5], pitch
        // and family zahlen[5 + 7].
        BYTE* const bytes[] = {&m_Font.lfItalic,  &m_Font.lfUnderline,     &m_Font.lfStrikeOut,
                               &m_Font.lfCharSet, &m_Font.lfOutPrecision,  &m_Font.lfClipPrecision,
                               &m_Font.lfQuality, &m_Font.lfPitchAndFamily};
        for (std::size_t i = 0; i < std::size(bytes); ++i)
            *bytes[i] = static_cast<BYTE>(zahlen[5 + i]);
        m_nPunktGroesse = static_cast<int>(zahlen[13]);
        m_Farbe = static_cast<COLORREF>(zahlen[14]);
    }
    // This runs even when the numbers were refused: a weight of 1200 leaves all the old numbers
    // but still changes the face. Clearing the whole array first removes the rest of a longer old
    // name, and the cut at LF_FACESIZE - 1 leaves room for the terminating zero. A text that ends
    // with the comma gives an empty face.
    const std::string_view name = text.substr(nLetztesKomma + 1, LF_FACESIZE - 1);
    std::memset(m_Font.lfFaceName, 0, sizeof(m_Font.lfFaceName));
    std::memcpy(m_Font.lfFaceName, name.data(), name.size());
}

CString CQvSchrift::ToText() const
{
    CString strText;
    // The casts make the arguments fit %ld and %lu, while the BYTE members are promoted to int for
    // %d. The precision before the face stops the output after 31 characters even if the array has
    // no terminating zero.
    strText.Format("%ld,%ld,%ld,%ld,%ld,%d,%d,%d,%d,%d,%d,%d,%d,%d,%lu,%.*s",
                   static_cast<long>(m_Font.lfHeight), static_cast<long>(m_Font.lfWidth),
                   static_cast<long>(m_Font.lfEscapement), static_cast<long>(m_Font.lfOrientation),
                   static_cast<long>(m_Font.lfWeight), m_Font.lfItalic, m_Font.lfUnderline,
                   m_Font.lfStrikeOut, m_Font.lfCharSet, m_Font.lfOutPrecision, m_Font.lfClipPrecision,
                   m_Font.lfQuality, m_Font.lfPitchAndFamily, m_nPunktGroesse,
                   static_cast<unsigned long>(m_Farbe), LF_FACESIZE - 1, m_Font.lfFaceName);
    return strText;
}

void CQvSchrift::ReadProfile(UINT nSchluessel, UINT nVorgabe)
{
    FromText(QorvinProfileString(IDS_QV_SECTION_FONTS, nSchluessel, nVorgabe));
}

void CQvSchrift::WriteProfile(UINT nSchluessel) const
{
    QorvinWriteProfileString(IDS_QV_SECTION_FONTS, nSchluessel, ToText());
}

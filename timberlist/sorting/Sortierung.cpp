/*
 * Sorts a timber list in place by moving its rows within the document. SortiereZeilen orders one
 * range by keys built from the rows, SortiereInGruppen applies it to each intermediate-sum group
 * and sets the sum marks anew, and CSortKriterien runs that once per criterion. Several criteria
 * work together only because each pass leaves rows with equal keys in their order.
 */
#include "timberlist/sorting/Sortierung.h"

#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/program/QorvinApp.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/sums/HolzSumme.h"
#include "timberlist/utility/Felder.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <string>

namespace
{
// A row's value under the sort type: a number, or a text in lower case (so that comparing it is
// comparing the texts without regard to letter case, as _stricmp does).
struct SSchluessel
{
    bool bHolz = false;
    double dZahl = 0.0;
    std::string text;
};

// Decides which half of SSchluessel is filled and compared, so it must agree with TextWert and
// ZahlWert. Their default branches serve type 24 and type 22; a new type left out of its switch
// would land there unnoticed.
bool IstTextTyp(int nTyp)
{
    switch (nTyp)
    {
    case 1:
    case 10:
    case 11:
    case 13:
    case 16:
    case 17:
    case 18:
    case 21:
    case 23:
    case 24:
        return true;
    default:
        return false;
    }
}

std::string Klein(const CString& strText)
{
    std::string text(strText.GetString(), static_cast<std::size_t>(strText.GetLength()));
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

CString TextWert(const CRowHolz& holz, int nTyp)
{
    switch (nTyp)
    {
    case 1:
        return holz.m_strBezeichnung;
    case 10:
        return holz.m_strSchnittKlasse;
    case 11:
        return holz.m_strQualitaetsKlasse;
    case 13:
        return holz.GetPlaningSidesText();
    case 16:
        return holz.m_strArtikelNummer;
    case 17:
        return holz.m_strProfilPraefix + "/" + holz.m_strProfil;
    case 18:
        return holz.GetListText();
    case 21:
        return holz.m_strHolzart;
    case 23:
        return holz.m_strKommentar;
    default:
        return holz.m_strPositionsListe;
    }
}

double ZahlWert(const CRowHolz& holz, int nTyp)
{
    switch (nTyp)
    {
    case 2:
        return static_cast<std::uint16_t>(holz.m_nMaschinenNummer);
    case 3:
        return static_cast<std::uint16_t>(holz.m_nStueck);
    case 4:
        return holz.m_dBreite;
    case 5:
        return holz.m_dHoehe;
    case 6:
        return holz.GetEffectiveLength();
    case 7:
        return holz.m_dGesamtLaenge;
    case 8:
        return holz.m_dVolumen;
    case 9:
        return holz.m_dOberflaeche;
    case 12:
        return holz.m_dHobelLaenge;
    case 14:
        return holz.m_dHobelLaufLaenge;
    case 15:
        return holz.m_dHobelFlaeche;
    case 19:
        return holz.m_dPreis;
    case 20:
        return holz.m_dGewicht;
    default:
        return holz.m_nPositionsNummer;
    }
}

SSchluessel Schluessel(const CQvDoc& doc, int nPosition, int nTyp)
{
    SSchluessel schluessel;
    if (const CRowHolz* pHolz = doc.GetHolz(nPosition))
    {
        schluessel.bHolz = true;
        if (IstTextTyp(nTyp))
            schluessel.text = Klein(TextWert(*pHolz, nTyp));
        else
            schluessel.dZahl = ZahlWert(*pHolz, nTyp);
    }
    return schluessel;
}

// Strict, so equal keys are smaller in neither direction. Texts compare character by character: a
// position list "10" comes before "9".
bool Kleiner(const SSchluessel& a, const SSchluessel& b, bool bText)
{
    return bText ? a.text.compare(b.text) < 0 : a.dZahl < b.dZahl;
}
} // namespace

// A selection sort: for each timber position a it finds the first smallest (descending: largest)
// key from a on and moves that row up to a. The rows between slide down by one, so equal keys keep
// their order, which a swap could break. Rows without timber slide too: timber 3, text, timber 1
// becomes 1, 3, text.
void SortiereZeilen(CQvDoc& doc, int nTyp, bool bAufsteigend, int nErste, int nLetzte)
{
    if (nTyp < 1 || nTyp > 24)
        return;
    nErste = std::max(nErste, 1);
    nLetzte = std::min(nLetzte, doc.GetRowCount());
    if (nLetzte - nErste < 1)
        return;
    // The keys move with their rows, so that each is made once.
    std::vector<SSchluessel> schluessel;
    for (int i = nErste; i <= nLetzte; ++i)
        schluessel.push_back(Schluessel(doc, i, nTyp));
    const bool bText = IstTextTyp(nTyp);
    const auto n = static_cast<std::ptrdiff_t>(schluessel.size());
    for (std::ptrdiff_t a = 0; a + 1 < n; ++a)
    {
        if (!schluessel[static_cast<std::size_t>(a)].bHolz)
            continue;
        std::ptrdiff_t m = a;
        for (std::ptrdiff_t b = a + 1; b < n; ++b)
        {
            const SSchluessel& kb = schluessel[static_cast<std::size_t>(b)];
            const SSchluessel& km = schluessel[static_cast<std::size_t>(m)];
            if (kb.bHolz && (bAufsteigend ? Kleiner(kb, km, bText) : Kleiner(km, kb, bText)))
                m = b;
        }
        if (m == a)
            continue;
        const int nVon = nErste + static_cast<int>(m);
        const int nNach = nErste + static_cast<int>(a);
        doc.InsertRow(doc.RemoveRow(nVon), nNach);
        // The same move on the keys: with a = 0 and m = 2, k0 k1 k2 becomes k2 k0 k1. Without it
        // keys and rows would no longer match.
        std::rotate(schluessel.begin() + a, schluessel.begin() + m, schluessel.begin() + m + 1);
    }
}

void SortiereInGruppen(CQvDoc& doc, int nTyp, bool bAufsteigend)
{
    if (nTyp == -1)
        return;
    const std::vector<CHolzSumme> summen = BerechneSummen(doc);
    const CHolzSumme& gesamt = summen.front();
    if (gesamt.m_nErstePosition < 0)
        return;
    std::vector<std::pair<int, int>> bereiche;
    for (std::size_t g = 1; g < summen.size(); ++g)
        bereiche.emplace_back(summen[g].m_nErstePosition, summen[g].m_nLetztePosition);
    // The tail after the last group: if that ends at 9 and the total at 12, the tail is 10 to 12.
    // If both end at 9 it is 10 to 9, which SortiereZeilen leaves alone.
    bereiche.emplace_back(bereiche.empty() ? gesamt.m_nErstePosition : bereiche.back().second + 1,
                          gesamt.m_nLetztePosition);
    for (const auto& [nErste, nLetzte] : bereiche)
        SortiereZeilen(doc, nTyp, bAufsteigend, nErste, nLetzte);

    // The marks travelled with their rows, so the old ones are cleared before the group ends are
    // marked.
    for (int i = 1; i <= doc.GetRowCount(); ++i)
        if (CRowHolz* pHolz = doc.GetHolz(i); pHolz && pHolz->m_bZwischensumme)
            pHolz->SetIntermediateSum(false);
    // Every range but the tail ends a group; its last timber row ends it again.
    for (std::size_t g = 0; g + 1 < bereiche.size(); ++g)
        for (int i = bereiche[g].second; i >= bereiche[g].first; --i)
            if (CRowHolz* pHolz = doc.GetHolz(i))
            {
                // The sort can leave a row without timber last, hence the search upwards from the
                // range's end.
                pHolz->SetIntermediateSum(true);
                break;
            }
    doc.RebuildSums();
}

// The order of kReihenfolge decides, not that of the selection: types 3 and 6 give 6. An empty
// selection gives -1.
int SortierTyp(const std::vector<int>& gewaehlteTypen)
{
    static constexpr int kReihenfolge[] = {1,  21, 4,  5,  6,  7,  3,  2,  8,  9,  12, 13,
                                           14, 15, 10, 11, 17, 16, 20, 19, 22, 23, 24, 18};
    for (const int nTyp : kReihenfolge)
        if (std::find(gewaehlteTypen.begin(), gewaehlteTypen.end(), nTyp) != gewaehlteTypen.end())
            return nTyp;
    return -1;
}

void CSortKriterien::FromText(const CString& strText)
{
    // Type and direction alternate, as ToText writes them: "4,1,21,0,-1,1" is width ascending,
    // then timber type descending, and no third criterion.
    int* const felder[] = {&m_Typ[0],         &m_Aufsteigend[0], &m_Typ[1],
                           &m_Aufsteigend[1], &m_Typ[2],         &m_Aufsteigend[2]};
    LeseKommaZahlen(strText, felder);
}

CString CSortKriterien::ToText() const
{
    CString strText;
    strText.Format("%d,%d,%d,%d,%d,%d", m_Typ[0], m_Aufsteigend[0], m_Typ[1], m_Aufsteigend[1], m_Typ[2],
                   m_Aufsteigend[2]);
    return strText;
}

void CSortKriterien::ReadProfile()
{
    FromText(QorvinProfileString(IDS_QV_SECTION_PRESET, IDS_QV_KEY_EXT_SORT, IDS_QV_DEFAULT_EXT_SORT));
}

void CSortKriterien::WriteProfile() const
{
    QorvinWriteProfileString(IDS_QV_SECTION_PRESET, IDS_QV_KEY_EXT_SORT, ToText());
}

void CSortKriterien::Sortiere(CQvDoc& doc) const
{
    // Least significant first: for width, then height, the height pass runs before the width pass,
    // and rows of equal width keep their height order.
    for (std::size_t i = m_Typ.size(); i-- > 0;)
        SortiereInGruppen(doc, m_Typ[i], m_Aufsteigend[i] == 1);
}

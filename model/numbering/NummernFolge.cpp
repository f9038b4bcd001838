/*
 * Puts objects into numbering order by a list of keys. All key values are read once into a flat
 * table, then a list of indices is sorted by comparing table rows, the first differing key
 * deciding. The caller gets positions into its own list, which itself stays unsorted.
 */
#include "model/numbering/NummernFolge.h"

#include "core/iter/SimpleIter.h"
#include "model/members/Holz.h"

#include <algorithm>
#include <cstring>
#include <numeric>

// The first reader that is set is used, and the text reader is called without a test, so a key
// needs at least one of the four. A reader returning false yields the empty value, which sorts
// last. Whole numbers become doubles and share their comparison.
CNummernSchluessel::Wert CNummernSchluessel::Lies(CRefObject* pObjekt) const
{
    if (m_pfnInt)
    {
        int n = 0;
        return m_pfnInt(pObjekt, &n) ? Wert(static_cast<double>(n)) : Wert();
    }
    if (m_pfnDouble)
    {
        double d = 0.0;
        return m_pfnDouble(pObjekt, &d) ? Wert(d) : Wert();
    }
    if (m_pfnPunkt)
    {
        CPunkt punkt;
        return m_pfnPunkt(pObjekt, &punkt) ? Wert(punkt) : Wert();
    }
    CString text;
    return m_pfnText(pObjekt, &text) ? Wert(text) : Wert();
}

namespace
{
// Differences up to the tolerance count as equal: with 0.5, the values 1.0 and 1.4 give 0, while
// 1.0 and 1.6 give -1.
int Vergleiche(double a, double b, double dToleranz = 0.0)
{
    return a < b - dToleranz ? -1 : (b < a - dToleranz ? 1 : 0);
}

// -1, 0 or 1; a missing value after every present one, texts by their character codes, places by
// their coordinates in turn.
int VergleicheWerte(const CNummernSchluessel::Wert& a, const CNummernSchluessel::Wert& b)
{
    const bool bOhneA = std::holds_alternative<std::monostate>(a);
    const bool bOhneB = std::holds_alternative<std::monostate>(b);
    if (bOhneA || bOhneB)
        return bOhneA == bOhneB ? 0 : (bOhneA ? 1 : -1);
    // Both values stem from the same key and so hold the same type; std::get would throw on a
    // mixture.
    if (const double* pA = std::get_if<double>(&a))
        return Vergleiche(*pA, std::get<double>(b));
    if (const CPunkt* pA = std::get_if<CPunkt>(&a))
    {
        const CPunkt& pB = std::get<CPunkt>(b);
        constexpr double dToleranz = CNummernSchluessel::kPunktToleranz;
        if (const int n = Vergleiche(pA->x, pB.x, dToleranz))
            return n;
        if (const int n = Vergleiche(pA->y, pB.y, dToleranz))
            return n;
        return Vergleiche(pA->z, pB.z, dToleranz);
    }
    const int nText = std::strcmp(std::get<CString>(a).GetString(), std::get<CString>(b).GetString());
    return nText < 0 ? -1 : (nText > 0 ? 1 : 0);
}
} // namespace

std::vector<std::size_t> NummernReihenfolge(const std::vector<CRefObject*>& objekte,
                                            std::initializer_list<CNummernSchluessel> schluessel)
{
    const std::size_t nSchluessel = schluessel.size();
    std::vector<CNummernSchluessel::Wert> werte;
    werte.reserve(objekte.size() * nSchluessel);
    for (CRefObject* pObjekt : objekte)
        for (const CNummernSchluessel& s : schluessel)
            werte.push_back(s.Lies(pObjekt));
    std::vector<std::size_t> reihe(objekte.size());
    std::iota(reihe.begin(), reihe.end(), std::size_t{0});
    // Being stable, the sort keeps objects with equal keys in the order they came. With two keys,
    // the values of object 3 lie at 6 and 7.
    std::stable_sort(reihe.begin(), reihe.end(),
                     [&](std::size_t a, std::size_t b)
                     {
                         for (std::size_t k = 0; k < nSchluessel; ++k)
                             if (const int n =
                                     VergleicheWerte(werte[a * nSchluessel + k], werte[b * nSchluessel + k]))
                                 return n < 0;
                         return false;
                     });
    return reihe;
}

// The result follows the iterator, not the order of the kinds asked for.
std::vector<CHolz*> HoelzerDerArten(std::initializer_list<UINT> arten, BOOL bGenau)
{
    std::vector<CHolz*> hoelzer;
    CTypIter<CHolz> iter(bGenau);
    for (CHolz* pHolz = iter.GetNext(); pHolz; pHolz = iter.GetNext())
        if (std::find(arten.begin(), arten.end(), pHolz->GetBezeichnungsId()) != arten.end())
            hoelzer.push_back(pHolz);
    return hoelzer;
}

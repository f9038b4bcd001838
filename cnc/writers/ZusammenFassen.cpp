// The merge steps every writer family shares, and the line tests of the Burmek, Mafell and
// Schmidler writers.
#include "cnc/writers/ZusammenFassen.h"

#include "cnc/writers/HundeggerK1.h"
#include "model/members/Holz.h"

#include <cstring>
#include <utility>

template <class TStueck> const char* CZusammenFassen<TStueck>::Name(const TStueck& stueck)
{
    return stueck.m_pHolz ? stueck.m_pHolz->GetBezeichnung().GetString() : "";
}

template <class TStueck> void CZusammenFassen<TStueck>::SetzeNummer(TStueck& stueck, int nNummer) const
{
    if (stueck.m_pHolz)
        stueck.m_pHolz->SetPositionsNummer(nNummer, stueck.m_nTeil);
}

template <class TStueck> BOOL CZusammenFassen<TStueck>::SindGleich(std::size_t i, std::size_t j) const
{
    // GleicheMasse goes first because it is cheap and because GleicheZeilen looks only from i to j
    // and leaves the line counts to it.
    return GleicheMasse(i, j) && GleicheZeilen(i, j);
}

template <class TStueck> BOOL CZusammenFassen<TStueck>::GleicheMasse(std::size_t i, std::size_t j) const
{
    const TStueck& a = m_Stuecke[i];
    const TStueck& b = m_Stuecke[j];
    // The extents in tenths of a millimetre, the lines' scale.
    constexpr double kSkala = 10000.0;
    // The products are compared unrounded: extents 0.4 mm apart give 4 units and pass, 0.6 mm give
    // 6 and fail.
    return Innerhalb(a.m_dLaenge * kSkala, b.m_dLaenge * kSkala) &&
           Innerhalb(a.m_dBreite * kSkala, b.m_dBreite * kSkala) &&
           Innerhalb(a.m_dHoehe * kSkala, b.m_dHoehe * kSkala) && a.m_Daten.size() == b.m_Daten.size();
}

template <class TStueck> BOOL CZusammenFassen<TStueck>::GleicheZeilen(std::size_t i, std::size_t j) const
{
    const TStueck& a = m_Stuecke[i];
    const TStueck& b = m_Stuecke[j];
    for (std::size_t k = 0; k < a.m_Daten.size(); ++k)
    {
        BOOL bGefunden = FALSE;
        for (std::size_t l = 0; l < b.m_Daten.size() && !bGefunden; ++l)
            bGefunden = ZeilenGleich(a, k, b, l);
        if (!bGefunden)
            return FALSE;
    }
    return TRUE;
}

template <class TStueck> BOOL CZusammenFassen<TStueck>::GleicheBezeichnung(std::size_t i, std::size_t j) const
{
    // The comparison ends with the shorter name, so "Pfette" and "Pfetten" differ, while
    // "Sparren1" and "Sparren2" agree.
    return std::strncmp(Name(m_Stuecke[i]), Name(m_Stuecke[j]), 7) == 0;
}

template <class TStueck> void CZusammenFassen<TStueck>::Zusammenfassen(int nModus)
{
    for (std::size_t i = 0; i < m_Stuecke.size(); ++i)
    {
        TStueck& erstes = m_Stuecke[i];
        if (erstes.m_nAnzahl == 0)
            continue;
        // m_nNummer holds the last number used, so a start of 0 makes the first piece 1.
        erstes.m_nNummer = ++m_nNummer;
        SetzeNummer(erstes, m_nNummer);
        for (std::size_t j = i + 1; j < m_Stuecke.size(); ++j)
        {
            TStueck& weiteres = m_Stuecke[j];
            // Later pieces are measured against the first one, not the last one merged: of lengths
            // 1000, 1004 and 1008 units the second joins the first, while the third is 8 off and
            // gets its own number.
            if (weiteres.m_nAnzahl == 0 || (nModus == 2 && !GleicheBezeichnung(i, j)) || !SindGleich(i, j))
                continue;
            // The count moves by one, which relies on pieces arriving with a count of 1: three
            // equal ones go from 1, 1, 1 to 3, 0, 0. The merged entry stays in the array, marked
            // by its 0.
            ++erstes.m_nAnzahl;
            --weiteres.m_nAnzahl;
            // Only the member receives the shared number; the merged entry's own m_nNummer stays
            // as it was.
            SetzeNummer(weiteres, m_nNummer);
        }
    }
}

template <class TStueck> void CZusammenFassen<TStueck>::Sortiere()
{
    // The exchange is not stable: B1, B2, A with equal names B becomes A, B2, B1. Another sort
    // could change which of several equal pieces leads the merge.
    for (std::size_t i = 0; i < m_Stuecke.size(); ++i)
        for (std::size_t j = i + 1; j < m_Stuecke.size(); ++j)
            if (VergleicheNamen(Name(m_Stuecke[i]), Name(m_Stuecke[j])) > 0)
                std::swap(m_Stuecke[i], m_Stuecke[j]);
}

template <class TStueck> int CZusammenFassen<TStueck>::VergleicheNamen(const char* a, const char* b) const
{
    return std::strcmp(a, b);
}

template <class TStueck> void CZusammenFassen<TStueck>::Nummeriere()
{
    for (TStueck& stueck : m_Stuecke)
        if (stueck.m_nAnzahl != 0)
        {
            stueck.m_nNummer = ++m_nNummer;
            SetzeNummer(stueck, m_nNummer);
        }
}

template <class TStueck> void CZusammenFassen<TStueck>::EntferneDoppelte()
{
    for (TStueck& stueck : m_Stuecke)
    {
        auto& daten = stueck.m_Daten;
        // Going backwards keeps the lower indices valid after an erase, and an empty list ends the
        // loop at once. Near lines can chain: values 0, 4 and 8 leave only 0, since 8 falls to 4
        // before 4 falls to 0.
        for (std::size_t k = daten.size(); k-- > 1;)
            for (std::size_t l = k; l-- > 0;)
                if (ZeilenGleich(stueck, k, stueck, l))
                {
                    daten.erase(daten.begin() + static_cast<std::ptrdiff_t>(k));
                    // After the erase, k may lie past the end, so the search must stop here.
                    break;
                }
    }
}

template <class TStueck> void CZusammenFassen<TStueck>::Verarbeite(int nModus)
{
    // Numbers follow the array order, so sorting comes first. Repeated lines must go before the
    // merge, because GleicheMasse compares line counts.
    Sortiere();
    EntferneDoppelte();
    if (nModus != 0)
        Zusammenfassen(nModus);
    else
        Nummeriere();
}

CZusammenFassenB160::CZusammenFassenB160(Stuecke& stuecke, int nModus, int nStart)
    : CZusammenFassen(stuecke, nStart)
{
    // Virtual calls made here resolve to this class even while a CZusammenFassenB270 is being
    // built; an override added there would not take part.
    Verarbeite(nModus);
}

BOOL CZusammenFassenB160::ZeilenGleich(const SPLHolzDaten& a, std::size_t k, const SPLHolzDaten& b,
                                       std::size_t l) const
{
    const SPLDaten& x = a.m_Daten[k];
    const SPLDaten& y = b.m_Daten[l];
    return x.m_Felder[0] == y.m_Felder[0] && x.m_Felder[1] == y.m_Felder[1] && FelderInnerhalb(x, y, 2);
}

CZusammenFassenMafell::CZusammenFassenMafell(Stuecke& stuecke, int nModus, int nStart)
    : CZusammenFassen(stuecke, nStart)
{
    Verarbeite(nModus);
}

BOOL CZusammenFassenMafell::ZeilenGleich(const MafellHolzDaten& a, std::size_t k, const MafellHolzDaten& b,
                                         std::size_t l) const
{
    const MafellDaten& x = a.m_Daten[k];
    const MafellDaten& y = b.m_Daten[l];
    // The range from 0 includes field 1 again, which passes once it is equal.
    return x.m_Felder[1] == y.m_Felder[1] && FelderInnerhalb(x, y, 0);
}

CZusammenFassenSchmidler::CZusammenFassenSchmidler(Stuecke& stuecke, int nModus, int nStart)
    : CZusammenFassen(stuecke, nStart)
{
    Verarbeite(nModus);
}

BOOL CZusammenFassenSchmidler::ZeilenGleich(const SchmidlerHolzDaten& a, std::size_t k,
                                            const SchmidlerHolzDaten& b, std::size_t l) const
{
    const SchmidlerDaten& x = a.m_Daten[k];
    const SchmidlerDaten& y = b.m_Daten[l];
    // The key is compared exactly because the tolerance would take processing numbers 10 and 12
    // for one. Of the values, 1000 and 1004 agree, 1000 and 1005 do not.
    return x.m_Felder[0] == y.m_Felder[0] && x.m_Felder[1] == y.m_Felder[1] &&
           x.m_Felder[2] == y.m_Felder[2] && FelderInnerhalb(x, y, 3);
}

// The K1 family's merge has its own file; the base's members are made here, where they are defined.
template class CZusammenFassen<K1HolzDaten>;

// The merge of the Hundegger K1 family's pieces.
#include "cnc/writers/HundeggerK1.h"
#include "cnc/writers/ZusammenFassen.h"
#include "model/members/Holz.h"

#include <cstring>

CZusammenFassenK1::CZusammenFassenK1(Stuecke& stuecke, int nModus, BOOL bPruefmodus, int nStart)
    : CZusammenFassen(stuecke, nStart), m_nModus(nModus), m_bPruefmodus(bPruefmodus)
{
    Verarbeite(nModus);
}

BOOL CZusammenFassenK1::ZeilenGleich(const K1HolzDaten& a, std::size_t k, const K1HolzDaten& b,
                                     std::size_t l) const
{
    const K1Daten& x = a.m_Daten[k];
    const K1Daten& y = b.m_Daten[l];
    if (x.m_nCode != y.m_nCode || x.m_nTyp != y.m_nTyp || x.m_strText != y.m_strText)
        return FALSE;
    for (std::size_t n = 0; n < x.m_Werte.size(); ++n)
        if (!Innerhalb(x.m_Werte[n], y.m_Werte[n]))
            return FALSE;
    return TRUE;
}

void CZusammenFassenK1::SetzeNummer(K1HolzDaten& stueck, int nNummer) const
{
    if (!stueck.m_pHolz)
        return;
    if (m_bPruefmodus)
        stueck.m_pHolz->SetZweiteNummer(nNummer, stueck.m_nTeil);
    else
        stueck.m_pHolz->SetPositionsNummer(nNummer, stueck.m_nTeil);
}

void CZusammenFassenK1::Zusammenfassen(int nModus)
{
    // The material texts are built from the members' patterns: once per piece, in the sorted order.
    m_Materialien.clear();
    for (const K1HolzDaten& stueck : m_Stuecke)
        m_Materialien.push_back(stueck.m_pHolz ? stueck.m_pHolz->GetMaterialText() : CString());
    CZusammenFassen::Zusammenfassen(nModus);
}

BOOL CZusammenFassenK1::SindGleich(std::size_t i, std::size_t j) const
{
    return GleicheMasse(i, j) && m_Materialien[i] == m_Materialien[j] && GleicheZeilen(i, j);
}

int CZusammenFassenK1::VergleicheNamen(const char* a, const char* b) const
{
    // Names of more than seven characters lead with their storey and component ("OG-Pfet-"): unless
    // the pieces are merged by name, they are ordered by what follows.
    const bool bKuerzen = (m_nModus == 0 || m_nModus == 1) && std::strlen(a) > 7 && std::strlen(b) > 7;
    const std::size_t nAb = bKuerzen ? 8 : 0;
    return std::strcmp(a + nAb, b + nAb);
}

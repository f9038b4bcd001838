// CKombinationsUebersicht: the printed outline of the valid pairs of cutting and quality class: per
// pair its price per cubic metre, its excess-length and excess-width thresholds and surcharges,
// and its weight; prices in euro unless the settings keep the local currency. Pairs beyond a page
// continue on the next one under the headings.
#pragma once

#include "timberlist/frame/QvProfilWerte.h"
#include "timberlist/masterdata/SkGkInfo.h"
#include "timberlist/printing/QvDruck.h"

#include <array>
#include <vector>

class CKombinationsUebersicht : public CDruckListe
{
public:
    CKombinationsUebersicht(const std::vector<CSkGkInfo>& kombinationen, const CQvPreisEinstellung& preise);

    void Zuruecksetzen() override;
    void DruckeSeite(CQvDruck& druck) override;

    // The columns' nine edges: the classes w/17, the price and the excess length's threshold
    // 2w/17, the rest 3w/17 wide.
    static std::array<int, 9> Spalten(const CRect& rechteck);
    // The eight texts of a pair's row.
    std::array<CString, 8> Zeile(const CSkGkInfo& info) const;

private:
    // The lines between the columns, from y down by the line heights.
    void DrawColumnLines(CQvDruck& druck, int nSpalten, double dZeilen) const;

    const std::vector<CSkGkInfo>& m_Kombinationen;
    const CQvPreisEinstellung m_Preise;
    std::array<int, 9> m_Kanten{};
    // The pair each page starts with.
    std::vector<std::size_t> m_Anfaenge{0};
};

// The section of a roof-plane definition across its side as the ground-plan input shows it: the
// plane's line, its purlin's cross-section and the markers of the plane being edited.
#include "model/roof/DachflaechenDialogTyp.h"

#include "core/GraphObjArray.h"
#include "geometry/NumberFunctions.h"
#include "graphics/objects/GOPunkt.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

namespace
{
constexpr WORD kStiftEbene = 17;
constexpr WORD kLayerEbene = 1;
constexpr WORD kStiftPfette = 2;
constexpr WORD kLayerPfette = 6;
// The markers of the following plane being edited.
constexpr WORD kMarkeAktuell = 13;
} // namespace

void CDachflaechenDialogTyp::AddSchnittLinie(CGraphObjArray& kanten, const CPunkt& p, const CPunkt& q) const
{
    kanten.AddLinie(kStiftEbene, kLayerEbene, p, q);
}

void CDachflaechenDialogTyp::AddPfettenSchnitt(CGraphObjArray& kanten, const CPunkt& c1, const CPunkt& b,
                                               const CPunkt& s) const
{
    if (IsZero(m_Pfettenbreite.m_Value) || IsZero(m_Pfettenstaerke.m_Value))
        return;
    const CPunkt c2 = c1 + m_Pfettenbreite.m_Value * b;
    const CPunkt c3 = c2 + m_Pfettenstaerke.m_Value * s;
    const CPunkt c4 = c1 + m_Pfettenstaerke.m_Value * s;
    // The rectangle, then both diagonals.
    const std::pair<CPunkt, CPunkt> linien[] = {{c1, c2}, {c2, c3}, {c3, c4}, {c4, c1}, {c1, c3}, {c2, c4}};
    for (const auto& [p, q] : linien)
        kanten.AddLinie(kStiftPfette, kLayerPfette, p, q);
}

void CDachflaechenDialogTyp::AddWandpfettenSchnitt(CGraphObjArray& kanten)
{
    // The wall plate stands on the main plane's side: its top outer edge lies G1 in from the side's
    // start and H1 up.
    CWand* pSeite = GetFremdeHauptflaeche();
    if (!pSeite)
        pSeite = this;
    const CPunkt n = Richtung(GetAbsolutenWinkel() + kPi / 2, 0.0);
    const CPunkt c1 = pSeite->GetStartPunkt() + m_PfetteAbstand.m_Value * n + CPunkt(0.0, 0.0, m_PfetteHoehe.m_Value);
    AddPfettenSchnitt(kanten, c1, n, CPunkt(0.0, 0.0, -1.0));
}

int CDachflaechenDialogTyp::GetSchnittKanten(const CZeichenBereich* /*pBereich*/, CGraphObjArray& kanten)
{
    CPunkt erster, ursprung, fuss, oben;
    GetProfilPunkte(erster, ursprung, fuss, oben);
    CKonstruktionsDachflaechenDialogTyp* pHaupt = GetFremdeHauptflaeche();
    if (const CDachflaechenDialogTyp* pNaechste = pHaupt ? pHaupt->GetFolgeflaeche(m_nIndex + 1) : nullptr)
        if (pNaechste->PruefeFlags())
            oben = pNaechste->GetPunkt(1);
    AddSchnittLinie(kanten, fuss, oben);
    AddWandpfettenSchnitt(kanten);

    if (pHaupt && pHaupt->GetAktFolgeflaeche() == m_nIndex)
        for (const CPunkt& p : {0.5 * (fuss + oben), fuss, oben})
            kanten.AddPunkt(nullptr, p, kMarkeAktuell);
    return 1;
}

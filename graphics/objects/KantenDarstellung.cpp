/*
 * Turns two model points into device pixels and lets LineDDA pass the pixels between them to a
 * callback, which sets the grey dots. Two small queries on the object's data answer storey
 * visibility and dotted style.
 */
#include "graphics/objects/KantenDarstellung.h"

#include "geometry/Punkt.h"
#include "geometry/ZeichenBereich.h"
#include "platform/gdi/DC.h"

namespace
{
constexpr int kPunktAbstand = 6;
int s_nPunktZaehler = 0;

void PunktiertesPixel(int x, int y, LPARAM lpData)
{
    // A line that ends with the count at 4 makes the second pixel of the next line a dot.
    if (++s_nPunktZaehler % kPunktAbstand != 0)
        return;
    reinterpret_cast<CDC*>(lpData)->SetPixel(x, y, kPunktFarbe);
    s_nPunktZaehler = 0;
}
} // namespace

void ZeichnePunktiert(const CZeichenBereich& bereich, CDC* pDC, const CPunkt& a, const CPunkt& b)
{
    if (!pDC)
        return;
    const POINT von = bereich.ModellZuGeraet(a);
    const POINT bis = bereich.ModellZuGeraet(b);
    LineDDA(von.x, von.y, bis.x, bis.y, PunktiertesPixel, reinterpret_cast<LPARAM>(pDC));
}

BOOL IstKanteImGeschoss(const CGraphObj& objekt, BOOL bAktivesGeschoss)
{
    return objekt.GetGraphObjDaten()->m_Layer != kLayerAktivesGeschoss || bAktivesGeschoss;
}

std::optional<int> PunktierterStil(const CGraphObj& objekt)
{
    if (objekt.GetGesamtStatus(CGraphObjDaten::GO_PUNKTIERT))
        return kStilPunktiert;
    return std::nullopt;
}

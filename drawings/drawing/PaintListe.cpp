#include "drawings/drawing/PaintListe.h"

#include "core/SwallowExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/ObjKante.h"
#include "graphics/objects/GOKante.h"
#include "graphics/objects/ZeichneMitStift.h"

#include <array>
#include <optional>
#include <typeinfo>

namespace
{
constexpr const char* kKaputt = "Einzelnes GO kaputt";

// Whether the object's paint is no more than a line between its edge's ends in its pen, and
// whether it is a graphic edge. A model edge always paints so; a graphic edge unless its status
// dots or inverts it. Classes derived from either may paint otherwise.
std::optional<bool> PaintetAlsLinie(const CGraphObj& objekt)
{
    if (typeid(objekt) == typeid(CObjKante))
        return false;
    if (typeid(objekt) == typeid(CGOKante) &&
        !objekt.GetGesamtStatus(CGraphObjDaten::GO_PUNKTIERT | CGraphObjDaten::GO_INVERTIERT))
        return true;
    return std::nullopt;
}

} // namespace

// The edge whose ends the object paints, null when it has none now.
const CKante* CPaintListe::KanteVon(const SKante& kante)
{
    return kante.bGrafisch ? static_cast<const CGOKante*>(kante.pObjekt)->GetKante()
                           : static_cast<const CKante*>(static_cast<const CObjKante*>(kante.pObjekt));
}

CPaintListe::CPaintListe(const CGraphObjArray& anzeige, const CArbeitsBereich& bereich)
    : m_pBereich(&bereich), m_nStand(CGraphObj::GetDarstellungsStand())
{
    anzeige.FuerJedesZumZeichnen(
        [&](const CGraphObj* pObjekt)
        {
            if (pObjekt)
                Fuege(pObjekt->GetGesamtStatus(CArbeitsZeichnung::STATUS_AUS) ? 0 : 1, *pObjekt);
        });
}

void CPaintListe::Fuege(std::size_t nDurchgang, const CGraphObj& objekt)
{
    std::vector<SLauf>& laeufe = m_Laeufe[nDurchgang];
    std::vector<SKante>& kanten = m_Kanten[nDurchgang];
    const std::optional<bool> bGrafisch = PaintetAlsLinie(objekt);
    if (!bGrafisch)
    {
        laeufe.push_back({&objekt, false, static_cast<std::uint32_t>(kanten.size())});
        return;
    }
    kanten.push_back({&objekt, *bGrafisch});
    if (laeufe.empty() || !laeufe.back().bLinien || !ZeichnenMitGleichemStift(*laeufe.back().pObjekt, objekt))
        laeufe.push_back({&objekt, true, 0});
    laeufe.back().nEnde = static_cast<std::uint32_t>(kanten.size());
}

bool CPaintListe::IstAktuell(const CArbeitsBereich& bereich) const
{
    return m_pBereich == &bereich && m_nStand == CGraphObj::GetDarstellungsStand();
}

void CPaintListe::ZeichneKanten(const CArbeitsBereich& bereich, CDC* pDC, const SKante* pKanten,
                                std::size_t n)
{
    // The edges lie scattered: each object is asked for some edges ahead, a graphic edge's own
    // edge when the object has come, the points when the edge has.
    constexpr std::size_t kObjektVoraus = 16;
    constexpr std::size_t kKanteVoraus = 8;
    constexpr std::size_t kPunkteVoraus = 4;
    // A model edge's references to its points end some 180 bytes in.
    constexpr int kObjektZeilen = 4;
    constexpr int kCacheZeile = 64;
    constexpr std::size_t kBlock = 256;
    const auto ladeVor = [](const void* p, int nZeilen)
    {
        for (int nZeile = 0; nZeile < nZeilen; ++nZeile)
            __builtin_prefetch(static_cast<const char*>(p) + nZeile * kCacheZeile);
    };
    std::array<CPunkt, 2 * kBlock> enden;
    std::size_t nLinien = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        if (i + kObjektVoraus < n)
            ladeVor(pKanten[i + kObjektVoraus].pObjekt, kObjektZeilen);
        if (i + kKanteVoraus < n && pKanten[i + kKanteVoraus].bGrafisch)
            if (const CKante* pVoraus = KanteVon(pKanten[i + kKanteVoraus]))
                ladeVor(pVoraus, 2);
        if (i + kPunkteVoraus < n)
            if (const CKante* pVoraus = KanteVon(pKanten[i + kPunkteVoraus]))
            {
                __builtin_prefetch(pVoraus->GetAnfangsPunkt());
                __builtin_prefetch(pVoraus->GetEndPunkt());
            }
        const CKante* pKante = KanteVon(pKanten[i]);
        const CObjPunkt* pAnfang = pKante ? pKante->GetAnfangsPunkt() : nullptr;
        const CObjPunkt* pEnde = pKante ? pKante->GetEndPunkt() : nullptr;
        if (pAnfang && pEnde)
        {
            enden[2 * nLinien] = *pAnfang;
            enden[2 * nLinien + 1] = *pEnde;
            ++nLinien;
        }
        if (nLinien == kBlock || (i + 1 == n && nLinien > 0))
        {
            const_cast<CArbeitsBereich&>(bereich).ZeichneLinien(enden.data(), nLinien, pDC);
            nLinien = 0;
        }
    }
}

void CPaintListe::Paint(const CArbeitsBereich& bereich, CDC* pDC, bool bAusgeschaltete) const
{
    const std::size_t nDurchgang = bAusgeschaltete ? 0 : 1;
    const std::vector<SKante>& kanten = m_Kanten[nDurchgang];
    const CStiftFolge folge(pDC);
    std::uint32_t nAnfang = 0;
    for (const SLauf& lauf : m_Laeufe[nDurchgang])
    {
        // Painting must not throw: what cannot be drawn is skipped.
        if (lauf.bLinien)
            SwallowExceptions(
                [&]
                {
                    const BOOL bGewaehlt = lauf.pObjekt->SelectStift(pDC, TRUE);
                    ZeichneKanten(bereich, pDC, &kanten[nAnfang], lauf.nEnde - nAnfang);
                    if (bGewaehlt)
                        lauf.pObjekt->ResetStift(pDC);
                },
                kKaputt);
        else
            SwallowExceptions([&] { lauf.pObjekt->Paint(&bereich, pDC, TRUE); }, kKaputt);
        nAnfang = lauf.nEnde;
    }
}

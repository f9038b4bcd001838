/*
 * Offers the roof's corners and its faces as candidates for two picks on the sheet's active area.
 * The corner pick is filled from outside, point by point, and compares each with the candidates it
 * already has. The face pick fills itself from the editor's items and can be refilled at any time;
 * it keeps a reference to the editor, which must therefore outlive it.
 */
#include "sheets/tools/WZOptWahl.h"

#include "geometry/ObjPunkt.h"
#include "graphics/objects/GOPunkt.h"
#include "model/roof/DachEdit.h"
#include "model/roof/DachFlaeche.h"
#include "sheets/ArbeitsBlatt.h"

namespace
{
// Clicks report the corner and the pick goes on; Enter and Escape leave it running.
constexpr WORD kPunktFlags = CWZGOAuswahlBase::kOhneAuswahl | CWZGOAuswahlBase::kEinzeln |
                             CWZGOAuswahlBase::kKeinEinzelStart | CWZGOAuswahlBase::kOhneBox;
} // namespace

// The sheet must not be null: its active area is read before the base is built.
CWZOptPunktWahl::CWZOptPunktWahl(CArbeitsBlatt* pBlatt, CWZCallback* pCallback)
    : CWZGraphObjAuswahlBase(kToolId, pBlatt, pBlatt->GetAktiverBereich(), pCallback, CWZBase::kOhneMessen,
                             kPunktFlags, 0, nullptr, nullptr, 0)
{
}

void CWZOptPunktWahl::BietePunkt(const CPunkt& p)
{
    for (int i = 0; i < GetGraphObjAnzahl(); ++i)
        if (const CPunkt* pVorhanden = KandidatenPunkt(GetGraphObj(i)); pVorhanden && *pVorhanden == p)
            return;
    AddGraphObj(new CGOPunkt(kStift, kLayer, new CObjPunkt(p), kSymbol), FALSE);
}

const CPunkt* CWZOptPunktWahl::KandidatenPunkt(const CGraphObj* pObjekt)
{
    const auto* pPunkt = dynamic_cast<const CGOPunkt*>(pObjekt);
    return pPunkt ? pPunkt->GetPunkt() : nullptr;
}

CWZOptFlaechenWahl::CWZOptFlaechenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CWZCallback* pCallback,
                                       CDachEdit& editor, WORD wAnzahl, CKandidatenTest istKandidat)
    : CWZFlaechenAuswahl<CDachItem>(nToolId, pBlatt, pBlatt->GetAktiverBereich(), pCallback,
                                    wAnzahl == 1 ? CWZGOAuswahlBase::kEinzeln : CWZGOAuswahlBase::kMehrfach,
                                    wAnzahl, nullptr, nullptr, 0, CWZBase::kOhneMessen, TRUE),
      m_Editor(editor), m_IstKandidat(std::move(istKandidat))
{
    // Possible only here, once the editor and the test that filling relies on are set.
    FuelleKandidaten();
}

int CWZOptFlaechenWahl::FuelleKandidaten()
{
    RemoveAllObjekte();
    int nItems = 0;
    for (CDachItem* pItem = m_Editor.GetItems(); pItem; pItem = pItem->GetVorher())
    {
        if (m_IstKandidat && !m_IstKandidat(*pItem))
            continue;
        // Counts items, not faces: one with four faces adds 1, and one without faces also adds 1
        // though it offers nothing to click.
        ++nItems;
        const std::vector<CDachFlaeche*>& flaechen = pItem->GetFlaechen();
        for (auto it = flaechen.rbegin(); it != flaechen.rend(); ++it)
            AddFlaecheMitStift(*it, pItem, kStift, FALSE, TRUE);
    }
    return nItems;
}

int CWZOptFlaechenWahl::StarteWennKandidaten()
{
    // Asks for the graphics actually offered rather than the item count, which can be above 0
    // without a single face.
    return GetGraphObjAnzahl() > 0 ? Start() : 0;
}

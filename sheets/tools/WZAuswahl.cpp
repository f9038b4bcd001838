/*
 * Finds the candidate under the cursor for the three pick families. Objects go through the shared
 * nearest search and faces through a full scan that compares areas. Edges use a spatial grid that
 * is built at the first query and kept until the candidates or the area's id change.
 */
#include "sheets/tools/WZAuswahl.h"

#include "dialogs/general/Cursor.h"
#include "dialogs/general/StatusText.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/grids/KantenGitter.h"
#include "model/drawings/BereichsID.h"
#include "sheets/ArbeitsBlatt.h"

#include <limits>

namespace
{
// The edge grid's cell size on the screen.
constexpr int kGitterPixel = 15;
} // namespace

CGraphObj* CWZGraphObjAuswahlBase::GetNearest(const CPunkt2D& p)
{
    // A tie keeps the first registered.
    return NaechsterKandidat(p, true);
}

CGraphObj* CWZFlaechenAuswahlBase::GetNearest(const CPunkt2D& p)
{
    CGraphObj* pKleinste = nullptr;
    // The distance only decides whether a face is hit; the area ranks the hits. With a wall of 12
    // and a window of 1.5 both hit, the window wins in either order, and equal areas keep the
    // earlier one. A hit that is no face object ends the scan at once.
    double dKleinste = std::numeric_limits<double>::max();
    for (int i = 0; i < m_Kandidaten.GetSize(); ++i)
    {
        CGraphObj* pObjekt = m_Kandidaten.GetAt(i);
        double d = 0.0;
        if (!pObjekt->GetAbstand(m_pBereich, &p, &d))
            continue;
        auto* pFlaechenObjekt = dynamic_cast<CGOFlaeche*>(pObjekt);
        if (!pFlaechenObjekt)
            return pObjekt;
        CFlaeche* pFlaeche = pFlaechenObjekt->GetFlaeche();
        if (!pFlaeche)
            continue;
        // The innermost face under the cursor: a window wins over the wall around it.
        const double dInhalt = pFlaeche->BerechneInhalt();
        if (!pKleinste || dInhalt < dKleinste)
        {
            pKleinste = pObjekt;
            dKleinste = dInhalt;
        }
    }
    return pKleinste;
}

CWZKantenAuswahlBase::CWZKantenAuswahlBase(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                           CWZCallback* pCallback, WORD wOptionen, WORD wAuswahlFlags,
                                           WORD wAnzahl, const WORD* pPrompts, const WORD* pCursor,
                                           int nAnzahl)
    : CWZFamilienAuswahlBase(nToolId, pBlatt, pBereich, pCallback, wOptionen, wAuswahlFlags, wAnzahl,
                             pPrompts, pCursor, nAnzahl)
{
}

CWZKantenAuswahlBase::~CWZKantenAuswahlBase() = default;

CGraphObj* CWZKantenAuswahlBase::GetNearest(const CPunkt2D& p)
{
    if (!m_pBereich)
        return nullptr;
    CBereichsID& id = m_pBereich->GetBereichsID();
    if (!m_pGitter || !m_pGitterID || !(*m_pGitterID == id) || m_bGeaendert)
    {
        // A copy is kept, since the area's own id compared with itself would never show a change.
        m_pGitterID = new CBereichsID(id);
        // The 15 pixels become a sheet length and then a world length, because the grid works in
        // world coordinates; the cursor point is converted likewise before the search.
        const double dZelle = m_pBereich->BlattZuWeltLaenge(m_pBlatt->GetLaenge(nullptr, kGitterPixel, FALSE));
        m_pGitter = std::make_unique<CKantenGitter>(dZelle);
        for (int i = m_Kandidaten.GetSize() - 1; i >= 0; --i)
            if (auto* pKante = dynamic_cast<CObjKante*>(m_Kandidaten.GetAt(i)))
                m_pGitter->Add(pKante);
        m_pGitter->Rebuild(m_pBereich, FALSE);
        m_bGeaendert = 0;
    }
    return dynamic_cast<CObjKante*>(m_pGitter->FindNaechste(m_pBereich->BlattZuWelt(p), 0, 0));
}

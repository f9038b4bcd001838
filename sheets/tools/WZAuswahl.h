// The typed picks: every candidate is registered with the model object it stands for, and the
// caller reads the model objects back from the selection. Three families, each a base that fixes
// how the candidate under the cursor is found and a template over the model type T:
// - CWZGraphObjAuswahl<T>: existing graphic objects of the drawing; on a tie the first registered.
// - CWZFlaechenAuswahl<T>: face objects made from planar faces; the smallest face under the cursor.
// - CWZKantenAuswahl<T>: edge objects made from edges, found through an edge grid of 15-pixel cells.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Kante.h"
#include "geometry/ObjKante.h"
#include "geometry/areas/Flaeche.h"
#include "graphics/objects/GOFlaeche.h"
#include "sheets/tools/WZGOAuswahlBase.h"
#include "sprache/common/ids/ViewIds.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

class CBereichsID;
class CKantenGitter;

// The start the families share: the prompts and cursors of the pick steps, or without them
// (nAnzahl 0) the family's one prompt and cursor.
template <WORD wPrompt, WORD wCursor> class CWZFamilienAuswahlBase : public CWZGOAuswahlBase
{
public:
    CWZFamilienAuswahlBase(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CWZCallback* pCallback, WORD wOptionen, WORD wAuswahlFlags, WORD wAnzahl,
                           const WORD* pPrompts, const WORD* pCursor, int nAnzahl)
        : CWZGOAuswahlBase(nToolId, pBlatt, pBereich, pCallback, wAuswahlFlags, wAnzahl, wOptionen)
    {
        static constexpr WORD kPrompt = wPrompt, kCursor = wCursor;
        if (nAnzahl > 0)
            SetPrompts(pPrompts, pCursor, nAnzahl);
        else
            SetPrompts(&kPrompt, &kCursor, 1);
    }
};

// "Select an object".
class CWZGraphObjAuswahlBase : public CWZFamilienAuswahlBase<IDS_AUSWAHL_OBJEKT, IDC_AUSWAHL_OBJEKT>
{
public:
    using CWZFamilienAuswahlBase::CWZFamilienAuswahlBase;
    CGraphObj* GetNearest(const CPunkt2D& p) override;
};

// "Select plane".
class CWZFlaechenAuswahlBase : public CWZFamilienAuswahlBase<IDS_AUSWAHL_FLAECHE, IDC_AUSWAHL_FLAECHE>
{
public:
    using CWZFamilienAuswahlBase::CWZFamilienAuswahlBase;
    CGraphObj* GetNearest(const CPunkt2D& p) override;
};

// "Select edge".
class CWZKantenAuswahlBase : public CWZFamilienAuswahlBase<IDS_AUSWAHL_KANTE, IDC_AUSWAHL_KANTE>
{
public:
    // Made and destroyed where the grid's type is known.
    CWZKantenAuswahlBase(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                         WORD wOptionen, WORD wAuswahlFlags, WORD wAnzahl, const WORD* pPrompts,
                         const WORD* pCursor, int nAnzahl);
    ~CWZKantenAuswahlBase() override;
    // The grid is rebuilt after a change of the candidates or of the area's view.
    CGraphObj* GetNearest(const CPunkt2D& p) override;

private:
    std::unique_ptr<CKantenGitter> m_pGitter;
    CRefPointer<CBereichsID> m_pGitterID;
};

// Counted objects are held; plain ones (an edge of a face) belong to the caller, who keeps them
// while the tool runs.
template <class X>
using CAuswahlHalter = std::conditional_t<std::is_base_of_v<CRefObject, X>, CRefPointer<X>, X*>;

// One registered candidate: what the caller handed in, the model object it stands for, and the
// candidate in the pick base's list.
template <class Quelle, class T> struct CAuswahlPaar
{
    CAuswahlHalter<Quelle> quelle;
    CAuswahlHalter<T> objekt;
    CRefPointer<CGraphObj> pick;
};

// The pairs of a typed pick and the reading of the selection through them.
template <class Basis, class Quelle, class T> class CWZTypAuswahl : public Basis
{
public:
    using CAI = CAuswahlPaar<Quelle, T>;

    CWZTypAuswahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                  WORD wAuswahlFlags, WORD wAnzahl, const WORD* pPrompts, const WORD* pCursor, int nAnzahl,
                  WORD wOptionen)
        : Basis(nToolId, pBlatt, pBereich, pCallback, wOptionen, wAuswahlFlags, wAnzahl, pPrompts, pCursor, nAnzahl)
    {
    }

    void RemoveAllObjekte() override
    {
        this->m_Ausgewaehlt.RemoveAll();
        this->RemoveAllGraphObj();
        this->m_pHover = nullptr;
        if (this->m_pExtra)
            this->m_pExtra->RemoveAll();
        m_Paare.clear();
    }

    // The model object of the selected element at the position (1-based), the position moved on
    // past the partners of earlier ones; 0 starts at the first pair. Null without pairs.
    T* GetAuswahlObjekt(int& nPos)
    {
        if (m_Paare.empty())
            return nullptr;
        if (nPos == 0)
            return m_Paare.front()->objekt;
        const CAI* pPaar = PaarDerAuswahl(this->m_Ausgewaehlt.GetAt(nPos - 1));
        nPos = this->GetNextPos(nPos);
        return pPaar ? pPaar->objekt : m_Paare.front()->objekt;
    }
    // The model objects of the selection, each chain once, in pick order.
    std::vector<T*> GetAuswahlObjekte()
    {
        std::vector<T*> objekte;
        if (this->m_Ausgewaehlt.GetSize() == 0)
            return objekte;
        for (int nPos = 1; nPos != 0;)
            if (T* pObjekt = GetAuswahlObjekt(nPos))
                objekte.push_back(pObjekt);
        return objekte;
    }

    // Every candidate standing for the object leaves the selection, the candidates and its chain.
    void EntferneObjekt(const T* pObjekt)
    {
        for (auto it = m_Paare.end(); it != m_Paare.begin();)
        {
            --it;
            if ((*it)->objekt != pObjekt)
                continue;
            const CRefPointer<CGraphObj> pick((*it)->pick);
            pick->ClearStatusBit(CWZGOAuswahlBase::kMarkiert);
            this->m_Ausgewaehlt.Remove(pick);
            this->EntferneGraphObj(pick);
            pick->Entknuepfe();
            it = m_Paare.erase(it);
        }
    }
    // The candidates taken off one by one, the last first.
    void EntferneAlleObjekte()
    {
        while (!m_Paare.empty())
            EntferneObjekt(m_Paare.back()->objekt);
    }
    // The model objects of the candidates, each once, in registration order.
    std::vector<T*> GetKandidaten() const
    {
        std::vector<T*> objekte;
        for (const auto& paar : m_Paare)
            if (std::find(objekte.begin(), objekte.end(), paar->objekt) == objekte.end())
                objekte.push_back(paar->objekt);
        return objekte;
    }

protected:
    // The pair of a selected element: by identity of its candidate; the object family matches
    // what stands for the same thing.
    virtual const CAI* PaarDerAuswahl(CGraphObj* pPick)
    {
        for (const auto& paar : m_Paare)
            if (paar->pick == pPick)
                return paar.get();
        return nullptr;
    }
    const CAI* FindeQuelle(const Quelle* pQuelle) const
    {
        for (const auto& paar : m_Paare)
            if (paar->quelle == pQuelle)
                return paar.get();
        return nullptr;
    }
    // With bVerknuepfen the candidate joins the chain of the pair of the same model object, so that
    // the graphic objects of one model object are picked together.
    int Registriere(Quelle* pQuelle, T* pObjekt, CGraphObj* pPick, BOOL bAuswaehlen, BOOL bVerknuepfen)
    {
        if (bVerknuepfen)
            for (const auto& paar : m_Paare)
                if (paar->objekt == pObjekt)
                {
                    paar->pick->Verknuepfe(pPick);
                    break;
                }
        m_Paare.push_back(std::make_unique<CAI>(CAI{pQuelle, pObjekt, pPick}));
        return this->AddGraphObj(pPick, bAuswaehlen);
    }

    std::vector<std::unique_ptr<CAI>> m_Paare;
};

template <class T> class CWZGraphObjAuswahl : public CWZTypAuswahl<CWZGraphObjAuswahlBase, CGraphObj, T>
{
    using Basis = CWZTypAuswahl<CWZGraphObjAuswahlBase, CGraphObj, T>;

public:
    using typename Basis::CAI;
    using Basis::Basis;

    // The candidate already standing for the same thing, else g registered for the object; the
    // index in the selected list when pre-selected, else 0.
    CGraphObj* AddObjekt(CGraphObj* g, T* pObjekt, BOOL bAuswaehlen, BOOL bVerknuepfen)
    {
        if (CGraphObj* pVorhanden = this->FindeObjekt(g))
            return pVorhanden;
        g->Entknuepfe();
        this->Registriere(g, pObjekt, g, bAuswaehlen, bVerknuepfen);
        return g;
    }
    // The first pair, in registration order, whose candidate stands for the same thing.
    virtual CAI* FindeAI(CGraphObj* g)
    {
        for (const auto& paar : this->m_Paare)
            if (paar->pick->IsSameObject(g))
                return paar.get();
        return nullptr;
    }
    CGraphObj* FindeObjekt(CGraphObj* g) override
    {
        const CAI* pPaar = g ? FindeAI(g) : nullptr;
        return pPaar ? static_cast<CGraphObj*>(pPaar->pick) : nullptr;
    }
    const CAI* PaarDerAuswahl(CGraphObj* g) override { return FindeAI(g); }
    void RemoveAllObjekte() override
    {
        if (this->m_pHover)
            this->m_pHover->ClearStatusBit(CWZGOAuswahlBase::kHervorgehoben);
        Basis::RemoveAllObjekte();
    }
};

template <class T> class CWZFlaechenAuswahl : public CWZTypAuswahl<CWZFlaechenAuswahlBase, CFlaeche, T>
{
    using Basis = CWZTypAuswahl<CWZFlaechenAuswahlBase, CFlaeche, T>;

public:
    CWZFlaechenAuswahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                       WORD wAuswahlFlags, WORD wAnzahl, const WORD* pPrompts, const WORD* pCursor, int nAnzahl,
                       WORD wOptionen, BOOL bNurVorderseiten)
        : Basis(nToolId, pBlatt, pBereich, pCallback, wAuswahlFlags, wAnzahl, pPrompts, pCursor, nAnzahl, wOptionen),
          m_bNurVorderseiten(bNurVorderseiten)
    {
    }

    // A face object of the owner for the face, unless the face is registered already.
    void AddFlaeche(CFlaeche* pFlaeche, T* pObjekt, CGraphObj* pOwner, BOOL bAuswaehlen, BOOL bVerknuepfen)
    {
        if (!pFlaeche || this->FindeQuelle(pFlaeche))
            return;
        CGOFlaeche* pPick = new CGOFlaeche(pOwner, pFlaeche, 0);
        pPick->SetRueckseitenTest(m_bNurVorderseiten);
        this->Registriere(pFlaeche, pObjekt, pPick, bAuswaehlen, bVerknuepfen);
    }
    // The same with a face object of the pen on layer 1 in place of an owner.
    void AddFlaecheMitStift(CFlaeche* pFlaeche, T* pObjekt, WORD wStift, BOOL bAuswaehlen, BOOL bVerknuepfen)
    {
        if (!pFlaeche || this->FindeQuelle(pFlaeche))
            return;
        CGOFlaeche* pPick = new CGOFlaeche(wStift, 1, pFlaeche);
        pPick->SetRueckseitenTest(m_bNurVorderseiten);
        this->Registriere(pFlaeche, pObjekt, pPick, bAuswaehlen, bVerknuepfen);
    }
    CGraphObj* FindeObjekt(CGraphObj* g) override { return g; }
    // The model object of the candidate whose face object is the graphic; null for any other.
    T* FindeKennung(CGraphObj* pObjekt)
    {
        const typename Basis::CAI* pPaar = pObjekt ? this->PaarDerAuswahl(pObjekt) : nullptr;
        return pPaar ? static_cast<T*>(pPaar->objekt) : nullptr;
    }

private:
    BOOL m_bNurVorderseiten;
};

template <class T> class CWZKantenAuswahl : public CWZTypAuswahl<CWZKantenAuswahlBase, CKante, T>
{
    using Basis = CWZTypAuswahl<CWZKantenAuswahlBase, CKante, T>;

public:
    using Basis::Basis;

    // An edge object on layer 1 with the pen for the edge; with bOhneDoppelte nothing when the edge
    // is registered already.
    void AddKante(CKante* pKante, T* pObjekt, WORD wStift, BOOL bAuswaehlen, BOOL bVerknuepfen, BOOL bOhneDoppelte)
    {
        if (!pKante || (bOhneDoppelte && this->FindeQuelle(pKante)))
            return;
        CObjKante* pPick = new CObjKante;
        static_cast<CKante&>(*pPick) = *pKante;
        pPick->SetLayer(1);
        pPick->SetStift(wStift);
        this->Registriere(pKante, pObjekt, pPick, bAuswaehlen, bVerknuepfen);
    }
    // The array becomes the extra array; its edge objects are registered as their own model objects.
    void SetzeKanten(CGraphObjArray* pKanten, BOOL bOhneDoppelte)
    {
        this->m_pExtra = pKanten;
        for (int i = 0; pKanten && i < pKanten->GetSize(); ++i)
            if (auto* pKante = dynamic_cast<CObjKante*>(pKanten->GetAt(i)))
                AddKante(pKante, pKante, pKante->GetStift(), FALSE, FALSE, bOhneDoppelte);
    }
    // The model object of the selected element at the position, matched by identity.
    T* GetNextObjekt(int& nPos) { return this->GetAuswahlObjekt(nPos); }
    CGraphObj* FindeObjekt(CGraphObj*) override { return nullptr; }
};

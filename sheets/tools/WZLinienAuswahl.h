// A typed object pick whose candidates are lines between model points, each line standing for a
// model object and linked with the other lines of that object, so that a click on any of them picks
// the object. Offering the lines again gives back the line object that was offered before with the
// same ends for the same object: the pick recognises its selection after the sheet's repaints.
#pragma once

#include "graphics/objects/GOKante.h"
#include "sheets/tools/WZAuswahl.h"

#include <vector>

template <class T> class CWZLinienAuswahl : public CWZGraphObjAuswahl<T>
{
public:
    using CWZGraphObjAuswahl<T>::CWZGraphObjAuswahl;

protected:
    // Empties the candidates; the lines offered so far wait to be offered again.
    void NeueLinien()
    {
        this->RemoveAllObjekte();
        m_Vorher.swap(m_Linien);
        m_Linien.clear();
    }
    // The line from a to b standing for the object.
    void BieteLinie(const CPunkt& a, const CPunkt& b, T* pObjekt, WORD wStift, WORD wLayer)
    {
        CRefPointer<CGraphObj> pLinie;
        for (const SLinie& vorher : m_Vorher)
            if (vorher.pObjekt == pObjekt && vorher.a == a && vorher.b == b)
                pLinie = vorher.pLinie;
        if (!pLinie)
            pLinie = new CGOKante(wStift, wLayer, a, b, 0);
        m_Linien.push_back({a, b, pObjekt, pLinie});
        this->AddObjekt(pLinie, pObjekt, FALSE, TRUE);
    }
    // The lines not offered again are dropped.
    void LinienFertig() { m_Vorher.clear(); }

private:
    struct SLinie
    {
        CPunkt a;
        CPunkt b;
        T* pObjekt;
        CRefPointer<CGraphObj> pLinie;
    };
    std::vector<SLinie> m_Linien;
    std::vector<SLinie> m_Vorher;
};

// The collar-tie divisions on an edge position: their typed array lives here, where the division is
// complete, so that a stored entry is read as one and the positions' headers need not include it.
#include "model/positions/ZangenTeilungsFeld.h"

#include "model/computation/ZangenTeilung.h"

CZangenTeilungsFeld::CZangenTeilungsFeld() : m_Teilungen(0) {}
CZangenTeilungsFeld::~CZangenTeilungsFeld() = default;

void CZangenTeilungsFeld::Add(CZangenTeilung* pTeilung)
{
    m_Teilungen.AddUnique(pTeilung);
}

BOOL CZangenTeilungsFeld::Entferne(CZangenTeilung* pTeilung)
{
    const int nVorher = m_Teilungen.GetSize();
    for (int i = m_Teilungen.GetUpperBound(); i >= m_Teilungen.m_nBase; --i)
        if (m_Teilungen.GetAt(i) == pTeilung)
            m_Teilungen.RemoveAt(i);
    return m_Teilungen.GetSize() < nVorher;
}

void CZangenTeilungsFeld::Serialize(CArchive& ar)
{
    m_Teilungen.Serialize(ar);
}

void CZangenTeilungsFeld::LiesZeigerFeld(CArchive& ar)
{
    CObArray feld;
    feld.Serialize(ar);
    for (INT_PTR i = 0; i < feld.GetSize(); ++i)
    {
        CObject* pObjekt = feld.GetAt(i);
        if (pObjekt && !dynamic_cast<CZangenTeilung*>(pObjekt))
            AfxThrowArchiveException(CArchiveException::badClass);
        m_Teilungen.Add(static_cast<CZangenTeilung*>(pObjekt));
    }
}

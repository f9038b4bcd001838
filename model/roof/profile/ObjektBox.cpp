/*
 * Computes the box once, in the constructor, by sending the corners of each face's outer curve
 * through the matrix and widening two points around them. GetMinMax and IsGueltig later read that
 * stored result, so a change to the body or the matrix afterwards does not reach an existing box.
 */
#include "model/roof/profile/ObjektBox.h"

#include "geometry/ObjectSystem.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/solids/MultiPlane.h"

#include <algorithm>

CObjektBox::CObjektBox(CDataBaseObject* pObjekt, CMatrix* pMatrix) : m_pObjekt(pObjekt), m_pMatrix(pMatrix)
{
    m_Minimum.SetPosition(TRUE);
    m_Maximum.SetPosition(TRUE);
    m_nGueltig = Berechne();
}

CObjektBox::CObjektBox(CDataBaseObject* pObjekt, CObjectSystem* pSystem)
    : CObjektBox(pObjekt, pSystem ? static_cast<CMatrix*>(pSystem) : nullptr)
{
}

int CObjektBox::Berechne()
{
    const auto* pKoerper = dynamic_cast<const CMultiPlane*>(m_pObjekt);
    if (!pKoerper || !m_pMatrix)
        return 0;
    bool bErster = true;
    // Each edge of a closed outer curve starts where another ends, so the starts are its corners.
    const auto nimm = [&](const CPunkt& p)
    {
        const CPunkt q = m_pMatrix->Multipliziere(p);
        if (bErster)
        {
            // The first corner seeds both ends; starting from the origin instead would pull the
            // origin into the box of a body that lies away from it.
            m_Minimum = m_Maximum = q;
            bErster = false;
            return;
        }
        m_Minimum.x = std::min(m_Minimum.x, q.x);
        m_Minimum.y = std::min(m_Minimum.y, q.y);
        m_Minimum.z = std::min(m_Minimum.z, q.z);
        m_Maximum.x = std::max(m_Maximum.x, q.x);
        m_Maximum.y = std::max(m_Maximum.y, q.y);
        m_Maximum.z = std::max(m_Maximum.z, q.z);
    };
    // Faces count from 1; holes are left out because they lie inside the outer curve and cannot
    // widen the box.
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (const CFlaeche* pFlaeche = pKoerper->GetFlaeche(i))
            if (const CKurve* pAussen = pFlaeche->GetAussenKurve())
                FuerJedeEcke(*pAussen, nimm);
    return bErster ? 0 : 1;
}

int CObjektBox::GetMinMax(CPunkt& minimum, CPunkt& maximum) const
{
    if (m_nGueltig)
    {
        minimum = m_Minimum;
        maximum = m_Maximum;
    }
    return m_nGueltig;
}

/*
 * Derives an offset and a vertical flag from the planes in the identity's list and answers
 * questions about that list by casting its entries, passing over those of another type. OnChanged
 * works both fields out anew from the whole list, and Serialize stores them behind the base record
 * instead of deriving them on reading.
 */
#include "model/roof/DachKennung.h"

#include "core/VersionWord.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/roof/MittlungsEbene.h"

#include <algorithm>

IMPLEMENT_SERIAL(CDachKennung, CKennung, 1)

namespace
{
constexpr WORD kDachKennungVersion = 1;
} // namespace

CDachKennung::CDachKennung(const CObArray& objekte)
{
    for (INT_PTR i = 0; i < objekte.GetSize(); ++i)
        Insert(dynamic_cast<CKennungsObject*>(objekte.GetAt(i)), FALSE);
    // Called once, after the whole list is in; during construction it reaches this class's
    // override even for a derived object.
    OnChanged();
}

int CDachKennung::HatMarkierteEbene() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const auto* pEbene = dynamic_cast<const CMittlungsEbene*>(GetAt(i));
            pEbene && pEbene->GetMarke() != 0)
            return 1;
    return 0;
}

int CDachKennung::HatBezug(const CObject* pObjekt) const
{
    if (!pObjekt)
        return 0;
    for (int i = 0; i < GetCount(); ++i)
    {
        const auto* pDefinition = dynamic_cast<const CDachflaechenDialogTyp*>(GetAt(i)->GetBezugsObjekt());
        if (!pDefinition)
            continue;
        // A definition outside any chain is its own main plane.
        const CDachflaechenDialogTyp* pHaupt = pDefinition->GetHauptflaeche();
        if ((pHaupt ? pHaupt : pDefinition) == pObjekt)
            return 1;
    }
    return 0;
}

void CDachKennung::OnChanged()
{
    // Starting from zero drops what a removed plane left, and keeps the offset from going
    // negative: a single plane at -0.2 gives 0.0 with the flag at 1.
    m_dMaxVersatz = 0.0;
    m_bSenkrecht = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (const auto* pEbene = dynamic_cast<const CMittlungsEbene*>(GetAt(i));
            pEbene && pEbene->GetProfilZustand() == CMittlungsEbene::SenkrechtErste)
        {
            m_dMaxVersatz = std::max(m_dMaxVersatz, pEbene->GetVersatz());
            m_bSenkrecht = 1;
        }
}

void CDachKennung::Serialize(CArchive& ar)
{
    CKennung::Serialize(ar);
    SerializeVersion(ar, kDachKennungVersion, kDachKennungVersion);
    if (ar.IsStoring())
    {
        ar << m_dMaxVersatz << static_cast<LONG>(m_bSenkrecht);
        return;
    }
    LONG nSenkrecht = 0;
    ar >> m_dMaxVersatz >> nSenkrecht;
    m_bSenkrecht = nSenkrecht != 0;
}

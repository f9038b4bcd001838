// The dormers of the roof-ground storey, gathered here where the dormer is complete.
#include "model/groundplan/Geschoss.h"

#include "core/iter/FeldSchleifen.h"
#include "model/groundplan/HausGrund.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

// A storey that is not the roof ground answers FALSE and leaves the array untouched.
BOOL CGeschoss::GetGaupen(CRefObjectArray<CGaupe>& gaupen) const
{
    if (!m_bDachgrund)
        return FALSE;
    // The array is added to, not emptied, so the size before is needed to tell whether this storey
    // gave anything. With three entries beforehand and no dormers here the answer is FALSE.
    const INT_PTR nVorher = gaupen.GetSize();
    VomLetzten(m_HausGruende,
               [&](CHausGrund& hausGrund)
               {
                   for (int i = 1; i <= hausGrund.GetAnzahlHausseiten(); ++i)
                       if (const CKonstruktionsDachflaechenDialogTyp* pEbene =
                               hausGrund.GetDachflaechenTyp(i))
                           for (int d = 1; d <= pEbene->GetGaupenAnzahl(); ++d)
                               gaupen.Add(pEbene->GetGaupe(d));
               });
    return gaupen.GetSize() > nVorher;
}

#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

IMPLEMENT_DYNAMIC(CKonstruktionsDachflaechenDialogTyp, CDachflaechenDialogTyp)

CKonstruktionsDachflaechenDialogTyp::CKonstruktionsDachflaechenDialogTyp(
    const CKonstruktionsDachflaechenDialogTyp& quelle, CHausGrund* pHausGrund)
    : CDachflaechenDialogTyp(quelle, pHausGrund), m_Verbund(quelle.m_Verbund), m_Art(quelle.m_Art),
      m_nBezugsModus(quelle.m_nBezugsModus)
{
}

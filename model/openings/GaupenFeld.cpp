// The dormers on a roof plane: their typed array lives here, where the dormer is complete, so that
// a stored entry is read as a dormer and the roof's headers need not include it.
#include "model/roof/GaupenFeld.h"

#include "core/SwallowExceptions.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

void CHausGrund::AktualisiereGaupen()
{
    using Ebene = CKonstruktionsDachflaechenDialogTyp;
    for (int i = 1; i <= GetAnzahlHausseiten(); ++i)
    {
        Ebene* pEbene = GetDachflaechenTyp(i);
        if (!pEbene)
            continue;
        // A plane that became a gable carries no dormers.
        if (pEbene->m_Dachart.m_Value == Ebene::kGiebel)
        {
            pEbene->LoescheGaupen();
            continue;
        }
        for (int d = 1; d <= pEbene->GetGaupenAnzahl(); ++d)
            if (CGaupe* pGaupe = pEbene->GetGaupe(d))
            {
                pGaupe->m_bNeuBerechnen = TRUE;
                // A dormer whose roof cannot be made keeps none; the house's roof stands.
                SwallowExceptions([&] { pGaupe->Neuaufbau(FALSE); });
            }
    }
}

int CKonstruktionsDachflaechenDialogTyp::NeueGaupe(CGaupe* pGaupe)
{
    if (!pGaupe)
    {
        // The dormer's constructor comes back here with itself; the plane holds it from then on.
        new CGaupe(*this);
        return m_bHatGaupen;
    }
    m_Gaupen.Add(pGaupe);
    m_bHatGaupen = m_Gaupen.GetAnzahl();
    return m_bHatGaupen;
}

BOOL CKonstruktionsDachflaechenDialogTyp::EntferneGaupe(int n)
{
    if (!m_Gaupen.Entferne(n))
        return FALSE;
    m_bHatGaupen = m_Gaupen.GetAnzahl();
    return TRUE;
}

CGaupenFeld::CGaupenFeld() = default;
CGaupenFeld::~CGaupenFeld() = default;

int CGaupenFeld::GetAnzahl() const
{
    return static_cast<int>(m_Gaupen.GetSize());
}

CGaupe* CGaupenFeld::GetAt(int n) const
{
    return n >= 1 && n <= GetAnzahl() ? m_Gaupen.GetAt(n) : nullptr;
}

CHausGrund* CGaupenFeld::GetGrundriss(int n) const
{
    return GetAt(n);
}

void CGaupenFeld::Add(CGaupe* pGaupe)
{
    m_Gaupen.Add(pGaupe);
}

BOOL CGaupenFeld::Entferne(int n)
{
    if (n < 1 || n > GetAnzahl())
        return FALSE;
    m_Gaupen.RemoveAt(n);
    return TRUE;
}

void CGaupenFeld::RemoveAll()
{
    m_Gaupen.RemoveAll();
}

void CGaupenFeld::UebernimmGeaendert(BOOL bGeaendert) const
{
    // A damaged file may leave an entry empty.
    for (int n = 1; n <= GetAnzahl(); ++n)
        if (CGaupe* pGaupe = m_Gaupen.GetAt(n))
            pGaupe->UebernimmGeaendert(bGeaendert);
}

void CGaupenFeld::Serialize(CArchive& ar)
{
    m_Gaupen.Serialize(ar);
}

// What a member position answers of its pattern's kind and of where it lies, and the steps of the
// building that it passes on to its pattern and its dependents.
#include "model/positions/BasePosition.h"

#include "geometry/Matrix.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/Pfette.h"
#include "model/positions/Pfosten.h"
#include "model/positions/Schwelle.h"
#include "model/services/DachDienste.h"

#include <cstring>
#include <vector>

namespace
{
// The bay members and the dormers lie above the positions, so their classes are known by name.
BOOL IstGenauDieKlasse(const CRuntimeClass* pKlasse, LPCSTR lpszName)
{
    // A null class gives FALSE. The name must match exactly, so a class derived from the named one
    // does not count here, unlike with IsKindOf.
    return pKlasse && std::strcmp(pKlasse->m_lpszClassName, lpszName) == 0;
}

// A copy of the dependents, as one may leave the list while it reacts.
std::vector<CPtr<CDialogTarget>> KopieDerAbhaengigen(const CList_Ptr<CDialogTarget>& abhaengige)
{
    std::vector<CPtr<CDialogTarget>> kopie;
    // GetNext moves pos on as it returns the entry. An empty list has a null head position, so the
    // copy is then empty as well.
    for (POSITION pos = abhaengige.GetHeadPosition(); pos;)
        kopie.emplace_back(*abhaengige.GetNext(pos));
    return kopie;
}
} // namespace

BOOL CBasePosition::IstPfette() const
{
    // Needs a pattern, as m_pMuster is used directly. IsKindOf accepts CPfette and whatever
    // derives from it.
    return m_pMuster->IsKindOf(RUNTIME_CLASS(CPfette));
}

BOOL CBasePosition::IstKantenPfette() const
{
    return m_pMuster->IsKindOf(RUNTIME_CLASS(CKantenPfette));
}

BOOL CBasePosition::IstSchwelle() const
{
    return m_pMuster->IsKindOf(RUNTIME_CLASS(CSchwelle));
}

BOOL CBasePosition::IstKantenSchwelle() const
{
    return m_pMuster->IsKindOf(RUNTIME_CLASS(CKantenSchwelle));
}

BOOL CBasePosition::IstSchwelleOderKantenSchwelle() const
{
    return IstSchwelle() || IstKantenSchwelle();
}

BOOL CBasePosition::IstPfosten() const
{
    // Compares the runtime class itself, so a pattern of a class derived from CPfosten answers
    // FALSE, and so does a position without a pattern.
    return GetMusterKlasse() == RUNTIME_CLASS(CPfosten);
}

BOOL CBasePosition::IstStrebe() const
{
    return IstGenauDieKlasse(GetMusterKlasse(), "CStrebe");
}

BOOL CBasePosition::IstRiegel() const
{
    return IstGenauDieKlasse(GetMusterKlasse(), "CRiegel");
}

BOOL CBasePosition::IstBand() const
{
    return IstGenauDieKlasse(GetMusterKlasse(), "CBand");
}

CRuntimeClass* CBasePosition::GetMusterKlasse() const
{
    const CHolzMuster* pMuster = GetMuster();
    // Null without a pattern, which the exact class queries turn into FALSE.
    return pMuster ? pMuster->GetRuntimeClass() : nullptr;
}

int CBasePosition::GetBenutzerBezeichnungId() const
{
    const CHolzMuster* pMuster = GetMuster();
    return pMuster ? pMuster->GetBenutzerBezeichnungId() : IDS_KIND_UNKNOWN;
}

void CBasePosition::GetRichtungen(CPunkt& x, CPunkt& y, CPunkt& z) const
{
    x = m_rahmen[0];
    y = m_rahmen[1];
    z = m_rahmen[2];
}

void CBasePosition::GetMatrix(CMatrix& matrix) const
{
    // Only the three directions go into the matrix; the frame's fourth entry, the reference point,
    // stays out.
    matrix = CMatrix(m_rahmen[0], m_rahmen[1], m_rahmen[2], TRUE);
}

CBoden* CBasePosition::GetBoden() const
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    return pFlaeche ? pFlaeche->GetBoden() : nullptr;
}

BOOL CBasePosition::IstDachPosition() const
{
    // A carrier plane decides alone, and the names below count only without one. A purlin on a
    // plane that is neither a roof plane nor of the tie kind gives FALSE, while a purlin without a
    // plane gives TRUE.
    if (const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche())
        return pFlaeche->IsDachflaeche() || pFlaeche->GetArt() == CTraegerFlaeche::kArtZangen ||
               GetNameID() == IDS_KIND_CLEAT;
    const UINT nName = GetNameID();
    return nName == IDS_KIND_EDGE_RAFTER || nName == IDS_KIND_HIP_RAFTER || nName == IDS_KIND_PURLIN;
}

BOOL CBasePosition::IstBalkenlagenPosition() const
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    return pFlaeche && pFlaeche->GetArt() == CTraegerFlaeche::kArtBalkenlage;
}

BOOL CBasePosition::IstWandOderSchichtPosition() const
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    if (!pFlaeche)
        return FALSE;
    if (pFlaeche->GetArt() == CTraegerFlaeche::kArtWand)
        return TRUE;
    const auto* pSchichtFlaeche = dynamic_cast<const CSchichtTraegerFlaeche*>(pFlaeche);
    // A layer plane counts only when it reports itself as one, has the layer class and is tied to
    // a layer.
    return pFlaeche->IsSchichtflaeche() && pSchichtFlaeche && pSchichtFlaeche->m_pSchicht;
}

CDachflaechenDialogTyp* CBasePosition::FindeDachflaechenTyp() const
{
    return CDachDienste::Get().FindeDachflaechenTyp(*this);
}

BOOL CBasePosition::IstGaupenPosition() const
{
    // The lookup by name gives null when no such class is registered in the running program; the
    // answer is then FALSE.
    const CRuntimeClass* pGaupe = CRuntimeClass::FromName("CGaupe");
    return pGaupe && m_pBesitzer && m_pBesitzer->IsKindOf(pGaupe);
}

void CBasePosition::MeldeAbhaengigen()
{
    // The copy is made once, before the first call, and lives until the loop ends, so a dependent
    // may change m_Abhaengige meanwhile. One that is added during the loop is not told in this
    // round.
    for (const CPtr<CDialogTarget>& pAbhaengiger : KopieDerAbhaengigen(m_Abhaengige))
        if (pAbhaengiger)
            pAbhaengiger->OnPositionGeaendert();
}

BOOL CBasePosition::OnAbhaengigeMeldung(int a, int b)
{
    BOOL bGenommen = FALSE;
    // Each dependent is asked even after one has accepted, so the order in the list does not
    // decide who hears of it. The result is TRUE as soon as one of them took the message.
    for (const CPtr<CDialogTarget>& pAbhaengiger : KopieDerAbhaengigen(m_Abhaengige))
        if (pAbhaengiger && pAbhaengiger->OnAbhaengigeMeldung(a, b))
            bGenommen = TRUE;
    return bGenommen;
}

void CBasePosition::Transformiere(const CAffineAbbildung& abbildung)
{
    // Only the pattern is moved here. The position's own frame stays as it is until BerechneRahmen
    // takes it from the pattern again.
    if (CHolzMuster* pMuster = GetMuster())
        pMuster->Transformiere(abbildung);
}

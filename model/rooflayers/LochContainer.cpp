#include "model/rooflayers/LochContainer.h"

#include "core/VersionWord.h"
#include "model/roof/DachFlaeche.h"
#include "model/rooflayers/SchichtDach.h"

IMPLEMENT_SERIAL(CLochContainer, CRefObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kLochContainerVersion = 1;
} // namespace

int CLochContainer::EntferneOeffnungen(int nArt)
{
    (void)nArt;
    return 0;
}

void CLochContainer::SetGaupenLoecher(CRefObjectArray<CDachFlaeche>& flaechen)
{
    EntferneOeffnungen(Gaupen);
    flaechen.RemoveAll();
}

BOOL CLochContainer::Aktualisieren(int nMaske, CTraegerFlaeche* pFlaeche)
{
    (void)nMaske;
    (void)pFlaeche;
    return FALSE;
}

int CLochContainer::ErzeugeOeffnungen(int nArt)
{
    (void)nArt;
    return 0;
}

BOOL CLochContainer::AktualisiereOeffnung(CAuswechslung* pOeffnung, int nModus)
{
    (void)pOeffnung;
    (void)nModus;
    return FALSE;
}

int CLochContainer::GetLochKonturen(int nTyp, CTraegerFlaeche* pFlaeche,
                                    CRefObjectArray<CFlaeche>& konturen) const
{
    (void)nTyp;
    (void)pFlaeche;
    (void)konturen;
    return 0;
}

void CLochContainer::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    SerializeVersion(ar, kLochContainerVersion, kLochContainerVersion);
    if (ar.IsStoring())
    {
        ar << m_pBesitzer << CRefPointer<CRefObject>();
        return;
    }
    ar >> m_pBesitzer;
    // No opening kind is known yet: a list that holds one is refused.
    CRefPointer<CRefObject> pKopf;
    ar >> pKopf;
    if (pKopf)
        AfxThrowArchiveException(CArchiveException::badClass);
}

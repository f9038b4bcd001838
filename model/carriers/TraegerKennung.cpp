/*
 * Keeps the faces of one identification and carries a recomputed set over to the faces that were
 * there before. AddFlaeche with a new run marks the present faces as old and files the new ones
 * behind them; Aktualisiere pairs both parts by position, lets each old face take over its
 * partner's data and removes what is left over. The state word combines the number of old faces
 * with flags for an open run and a pending update, so that count and the order of the list must
 * stay in step. While the owner defers updates, a run can gather several faces.
 */
#include "model/carriers/TraegerKennung.h"

#include "model/carriers/PfannenLagenBasis.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "values/identity/ZuordnungsStand.h"

IMPLEMENT_SERIAL(CTraegerKennung, CKennung, VERSIONABLE_SCHEMA | 3)

CTraegerKennung::CTraegerKennung()
{
    Anmelden();
}

CTraegerKennung::CTraegerKennung(CTraegerMultiPlane* pBesitzer, CKennungsObject* pQuelle)
    : CKennung(pQuelle), m_pBesitzer(pBesitzer)
{
    Anmelden();
}

CTraegerKennung::CTraegerKennung(CTraegerMultiPlane* pBesitzer,
                                 const CRefObjectArray<CKennungsObject>& ebenen)
    : CKennung(ebenen, FALSE), m_pBesitzer(pBesitzer)
{
    Anmelden();
}

// The faces' pointers empty themselves when an identification dies.
CTraegerKennung::~CTraegerKennung()
{
    CZuordnungsStand::Weiter();
}

void CTraegerKennung::Anmelden()
{
    m_dwZustand = 0;
    CTraegerMultiPlane* pBesitzer = m_pBesitzer;
    if (pBesitzer == nullptr)
        return;
    // Profiled identifications go to the tail and the others to the head, so among entries made
    // here the others come first, the latest leading.
    if (GetKennungsTyp() == ArtProfiliert)
        pBesitzer->GetKennungen().AddTail(this);
    else
        pBesitzer->GetKennungen().AddHead(this);
}

CTraegerKennung* CTraegerKennung::GetNaechste() const
{
    const CTraegerMultiPlane* pBesitzer = m_pBesitzer;
    if (pBesitzer == nullptr)
        return nullptr;
    const auto& liste = pBesitzer->GetKennungen();
    // GetNext moves the position on before the comparison, so on a match it already names the
    // successor, or is null at the end of the list.
    for (POSITION position = liste.GetHeadPosition(); position;)
        if (liste.GetNext(position) == this)
            return position ? liste.GetAt(position) : nullptr;
    return nullptr;
}

CTraegerMultiPlane* CTraegerKennung::GetBesitzer() const
{
    return m_pBesitzer;
}

CPfannenLage* CTraegerKennung::GetPfannenLage() const
{
    CPfannenLagenBasis* pLage = m_pPfannenLage;
    return pLage ? &pLage->AlsPfannenLage() : nullptr;
}

void CTraegerKennung::SetPfannenLage(CPfannenLagenBasis* pLage)
{
    m_pPfannenLage = pLage;
}

void CTraegerKennung::MeldeLageGeaendert()
{
    if (CPfannenLagenBasis* pLage = m_pPfannenLage)
        pLage->Invalidiere(0);
}

// Mode 0 only marks the update as pending, mode 1 only invalidates the tile layer, and other
// values do both. The answer is whether an update was already pending.
BOOL CTraegerKennung::SetGeaendert(int nModus)
{
    const BOOL bVorher = (m_dwZustand & AktualisierungAnstehend) != 0;
    if (nModus != 1)
        m_dwZustand |= AktualisierungAnstehend;
    if (nModus != 0)
        MeldeLageGeaendert();
    return bVorher;
}

BOOL CTraegerKennung::MarkiereAlt()
{
    // Only the first face of a run marks the others as old. With 3 faces present the count becomes
    // 3; a second new face finds the run open and leaves it there, so the first new face is not
    // taken for an old one.
    if (m_dwZustand & AktualisierungOffen)
        return FALSE;
    for (int i = 0; i < GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = GetFlaeche(i))
            pFlaeche->SetZustand(CTraegerFlaeche::Alt);
    m_dwZustand = (m_dwZustand & ~AnzahlAltMaske) |
                  (static_cast<DWORD>(GetAnzahlFlaechen()) & AnzahlAltMaske) | AktualisierungOffen |
                  AktualisierungAnstehend;
    return TRUE;
}

BOOL CTraegerKennung::AddFlaeche(CTraegerFlaeche** ppFlaeche, BOOL bNeuerLauf)
{
    CTraegerFlaeche* pFlaeche = ppFlaeche ? *ppFlaeche : nullptr;
    if (pFlaeche == nullptr || pFlaeche->GetKennung() == this)
        return FALSE;
    if (CTraegerKennung* pVorher = pFlaeche->GetKennung())
        pVorher->RemoveFlaeche(pFlaeche);
    pFlaeche->VerknuepfeKennung(this);
    if (bNeuerLauf)
        MarkiereAlt();
    else
        MeldeLageGeaendert();
    // Halving among the new faces: a new face equal in order to one there goes behind it.
    int nUnten = (m_dwZustand & AktualisierungOffen) ? GetAnzahlAlt() : 0;
    // The search starts behind the old faces so that the two parts never mix: with 2 old and 2 new
    // faces it covers 2 to 4 and tests index 3 first. Aktualisiere pairs by position and relies on
    // both parts being sorted alike.
    int nOben = GetAnzahlFlaechen();
    while (nUnten < nOben)
    {
        const int nMitte = (nUnten + nOben) / 2;
        const CTraegerFlaeche* pMitte = GetFlaeche(nMitte);
        if (pMitte && pMitte->IstVorFlaeche(*pFlaeche))
            nOben = nMitte;
        else
            nUnten = nMitte + 1;
    }
    m_flaechen.InsertAt(nUnten, pFlaeche);
    CZuordnungsStand::Weiter();
    pFlaeche->SetZustand(CTraegerFlaeche::Neu);
    // The update may redirect the caller's pointer to the old face that took over the new one, or
    // empty it, so callers must go on with *ppFlaeche.
    return (Aktualisiere(ppFlaeche, TRUE) & HatFlaechen) != 0;
}

BOOL CTraegerKennung::RemoveFlaeche(CTraegerFlaeche* pFlaeche)
{
    if (pFlaeche == nullptr || pFlaeche->GetKennung() != this)
        return FALSE;
    const CRefPointer<CTraegerKennung> halten(this); // the face may hold the last reference
    const int nIndex = m_flaechen.Find(pFlaeche);
    pFlaeche->VerknuepfeKennung(nullptr);
    CZuordnungsStand::Weiter();
    // A face that only shared the identity leaves the record's planes as they are.
    if (nIndex < 0)
        return TRUE;
    m_flaechen.RemoveAt(nIndex);
    // The count sits in the lowest bits of the state word. An index below it means it is at least
    // 1, so the decrement cannot borrow from the flags.
    if ((m_dwZustand & AktualisierungOffen) && nIndex < GetAnzahlAlt())
        --m_dwZustand;
    m_dwZustand |= AktualisierungAnstehend;
    MeldeLageGeaendert();
    return TRUE;
}

void CTraegerKennung::RemoveAllFlaechen()
{
    const CRefPointer<CTraegerKennung> halten(this);
    for (int i = 0; i < GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = GetFlaeche(i))
            if (pFlaeche->GetKennung() == this)
                pFlaeche->VerknuepfeKennung(nullptr);
    m_flaechen.RemoveAll();
    CZuordnungsStand::Weiter();
    // An open run stays open with the count 0, so faces filed afterwards all count as new.
    m_dwZustand = (m_dwZustand & ~AnzahlAltMaske) | AktualisierungAnstehend;
    MeldeLageGeaendert();
}

int CTraegerKennung::Aktualisiere(CTraegerFlaeche** ppFlaeche, BOOL bVoll)
{
    CTraegerMultiPlane* pBesitzer = m_pBesitzer;
    if (!(m_dwZustand & AktualisierungAnstehend) || (pBesitzer && pBesitzer->IsAufgeschoben()))
        return HatFlaechen;
    // Removing faces may drop the last reference the faces hold on this identification.
    const CRefPointer<CTraegerKennung> halten(this);
    const int nAlt = (m_dwZustand & AktualisierungOffen) ? GetAnzahlAlt() : 0;
    BOOL bGeaendert = FALSE;
    int j = 0;
    // With 3 old and 2 new faces two pairs form, and the third old face and both new ones are
    // removed below, leaving 2. With 2 old and 3 new, two pairs form and the third new face stays
    // as an addition, leaving 3.
    for (int k = nAlt; j < nAlt && k < GetAnzahlFlaechen(); ++j, ++k)
    {
        CTraegerFlaeche* pAlt = GetFlaeche(j);
        CTraegerFlaeche* pNeu = GetFlaeche(k);
        if (pAlt == nullptr || pNeu == nullptr)
            continue;
        switch (pAlt->BildeAusObjekt(*pNeu))
        {
        case 1:
            pAlt->SetZustand(CTraegerFlaeche::Geaendert);
            bGeaendert = TRUE;
            break;
        case 2:
            pAlt->SetZustand(CTraegerFlaeche::Unveraendert);
            break;
        default:
            break;
        }
        pAlt->SetBezugspunkt(pNeu->GetBezugspunkt());
        pAlt->SetNummer(pNeu->GetNummer());
        // Its data now live in the old face, so the new one is marked for removal in the loop
        // below.
        pNeu->SetZustand(CTraegerFlaeche::Alt);
        if (ppFlaeche && *ppFlaeche == pNeu)
            *ppFlaeche = pAlt;
    }
    if (j < nAlt || nAlt + j < GetAnzahlFlaechen())
        bGeaendert = TRUE;
    // Cleared before the removals, because RemoveFlaeche would otherwise still count down old
    // faces of a run that is over.
    m_dwZustand &= ~(AktualisierungOffen | AnzahlAltMaske);

    for (int i = j; i < GetAnzahlFlaechen();)
    {
        CTraegerFlaeche* pFlaeche = GetFlaeche(i);
        if (pFlaeche == nullptr)
        {
            m_flaechen.RemoveAt(i); // a face that died elsewhere
            CZuordnungsStand::Weiter();
            continue;
        }
        if (pFlaeche->GetZustand() != CTraegerFlaeche::Alt)
        {
            if (bVoll)
                pFlaeche->VerschmelzeKanten();
            ++i;
            continue;
        }
        // Read before the removal changes the count. The index does not advance after a removal,
        // since the next face moves into its place.
        const BOOL bLetzte = GetAnzahlFlaechen() <= 1;
        if (ppFlaeche && *ppFlaeche == pFlaeche)
            *ppFlaeche = nullptr;
        if (pBesitzer == nullptr || !pBesitzer->RemoveFlaeche(pFlaeche))
            RemoveFlaeche(pFlaeche);
        if (i < GetAnzahlFlaechen() && GetFlaeche(i) == pFlaeche)
        {
            m_flaechen.RemoveAt(i); // filed here without naming this identification
            CZuordnungsStand::Weiter();
        }
        if (bLetzte)
            return 0;
    }
    if (bGeaendert)
        MeldeLageGeaendert();
    m_dwZustand &= ~AktualisierungAnstehend;
    if (GetKennungsTyp() == ArtProfiliert)
    {
        // The hand-over to the profile segments' identifications belongs to the roof planes.
        if (ppFlaeche && *ppFlaeche && (*ppFlaeche)->GetKennung() == this)
            *ppFlaeche = nullptr;
        return HatFlaechen;
    }
    return (GetAnzahlFlaechen() > 0 ? HatFlaechen : 0) | (bGeaendert ? Veraendert : 0);
}

void CTraegerKennung::Serialize(CArchive& ar)
{
    CKennung::Serialize(ar);
    WORD nVersion = 3;
    if (ar.IsStoring())
    {
        // The state word is not stored and loading resets it to 0, so a pending update is
        // attempted before the faces are written.
        Aktualisiere(nullptr, TRUE);
        ar << nVersion;
        ar << m_pPfannenLage;
        m_flaechen.Serialize(ar);
        ar << m_pBesitzer;
        return;
    }
    ar >> nVersion;
    if (nVersion < 1 || nVersion > 3)
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_dwZustand = 0;
    if (nVersion >= 2)
        ar >> m_pPfannenLage;
    m_flaechen.Serialize(ar);
    CZuordnungsStand::Weiter();
    ar >> m_pBesitzer;
    // Older versions end with two neighbour links, which must be read to keep the archive in step;
    // GetNaechste goes by the owner's list instead.
    if (nVersion < 3)
        ar >> m_pNaechsteAlt >> m_pVorherigeAlt;
    // The faces name their identification; the face format leaves that to this link.
    for (int i = 0; i < GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = GetFlaeche(i))
            pFlaeche->VerknuepfeKennung(this);
}

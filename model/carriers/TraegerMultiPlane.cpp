/*
 * Files each face of the carrier body under an identification chosen by its source objects, so
 * that recomputed geometry can move into the face objects that already exist. A new outline
 * becomes a face, gets a provisional identification, is merged into an existing one with the same
 * first source, and then takes its number and kind from the result. A recomputation is bracketed
 * by BeginneAktualisierung and AktualisiereKennungen or Abschliessen. In between, m_bAufgeschoben
 * holds back all pairing, because old and new faces can only be matched once the new ones are
 * filed. Storing closes an open bracket first.
 */
#include "model/carriers/TraegerMultiPlane.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "model/carriers/BezugspunktQuelle.h"
#include "model/services/SchichtDachDienste.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

#include <typeinfo>
#include <vector>

TAM_IMPLEMENT_KOERPER(CTraegerMultiPlane, CTMultiPlane<CTraegerFlaeche>, VERSIONABLE_SCHEMA | 2)

CTraegerMultiPlane::CTraegerMultiPlane(CObject* pObjekt)
{
    // Without an object, as in Clone, the body stays outside the project store, and the faces
    // filed in it are not added there either, since that depends on IsInDataBase.
    if (pObjekt != nullptr)
        AddToDataBase(TRUE);
}

CTraegerMultiPlane::~CTraegerMultiPlane()
{
    // An identification belongs to its body. A face that outlives the body (held by a division or
    // a member position of the definition it stems from) would keep its identification alive, and
    // with it the definition, which holds the face: the two would never go.
    for (POSITION position = m_kennungen.GetHeadPosition(); position;)
        if (CTraegerKennung* pKennung = m_kennungen.GetNext(position); pKennung && !pKennung->IsDying())
            pKennung->RemoveAllFlaechen();
}

void CTraegerMultiPlane::AddFlaechenVon(CMultiPlane& quelle)
{
    auto& andere = dynamic_cast<CTraegerMultiPlane&>(quelle);
    // The faces are collected with references before any is filed, so the walk over the source
    // body is finished before this body starts to change.
    CRefObjectArray<CTraegerFlaeche> flaechen(1);
    for (int i = 1; i <= andere.GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = andere.GetFlaeche(i))
            flaechen.Add(pFlaeche);
    for (int i = 1; i <= flaechen.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFlaeche = flaechen.GetAt(i);
        // ZuordnenFlaeche files a copy, so the other body keeps its own faces and identifications.
        ZuordnenFlaeche(pFlaeche->GetKennungsObjekt(), *pFlaeche, FALSE);
    }
}

void CTraegerMultiPlane::RemoveFlaecheAt(int i, CRefPointer<CFlaeche>* pKopie)
{
    // The face must be looked up before the base class removes it, because index i no longer names
    // it afterwards.
    CTraegerFlaeche* pFlaeche = GetFlaeche(i);
    if (CTraegerKennung* pKennung = pFlaeche ? pFlaeche->GetKennung() : nullptr)
        pKennung->RemoveFlaeche(pFlaeche);
    CTMultiPlane<CTraegerFlaeche>::RemoveFlaecheAt(i, pKopie);
}

void CTraegerMultiPlane::RemoveAll()
{
    // An open batch ends without its updates, as there are no identifications or faces left to
    // pair.
    m_bAufgeschoben = FALSE;
    m_kennungen.RemoveAll();
    CTMultiPlane<CTraegerFlaeche>::RemoveAll();
}

BOOL CTraegerMultiPlane::AddObjFlaeche(CRefObjectArray<CObjPunkt>& punkte,
                                       const CRefObjectArray<CKennungsObject>& quellen,
                                       CTraegerFlaeche** ppFlaeche)
{
    if (ppFlaeche)
        *ppFlaeche = nullptr;
    CTraegerFlaeche* pFlaeche = AddFlaeche(punkte, TRUE);
    if (pFlaeche != nullptr && pFlaeche->IsLeer())
    {
        // An outline that yields an empty face is taken out again and counts as not built, so the
        // caller gets FALSE and a null pointer.
        RemoveFlaeche(pFlaeche);
        pFlaeche = nullptr;
    }
    if (pFlaeche == nullptr)
        return FALSE;
    // Held while it may be replaced by an older face and leave the body.
    CRefPointer<CTraegerFlaeche> neu(pFlaeche);
    // The index is refreshed before the constructor below puts the new identification into the
    // list. Otherwise the new one could be found as its own match.
    m_ErsteQuellen.Auffrischen(m_kennungen);
    const CRefPointer<CTraegerKennung> kennung(new CTraegerKennung(this, quellen));
    CTraegerKennung* pKennung = kennung;
    if (kennung->GetFirst() != nullptr)
    {
        // From here pKennung may be an older identification than the one just made. AddFlaeche may
        // also redirect pFlaeche to an older face, which is why the pointer is tested again below
        // and all later settings go through it.
        pKennung = VereinigeMitGleicherQuelle(kennung);
        pKennung->AddFlaeche(&pFlaeche, TRUE);
    }
    else
    {
        m_kennungen.Remove(kennung); // the face stays unfiled
        m_ErsteQuellen.Entlassen(m_kennungen);
    }
    if (pFlaeche != nullptr)
    {
        SetzeBezugspunkt(*pFlaeche, punkte);
        if (IsInDataBase())
            pFlaeche->AddToDataBase(TRUE);
        // An unfiled face also gets its number and kind here, from the identification just taken
        // off the list, which the local reference keeps alive.
        pFlaeche->SetNummer(pKennung->GetNummer());
        pFlaeche->SetArt(0, pKennung->GetKennungsTyp());
    }
    m_ErsteQuellen.Abschliessen(m_kennungen);
    if (ppFlaeche)
        *ppFlaeche = pFlaeche;
    return TRUE;
}

BOOL CTraegerMultiPlane::AddFlaecheMitKennung(CRefObjectArray<CObjPunkt>& punkte, const CObArray& kennung,
                                              CFlaeche** ppFlaeche)
{
    CRefObjectArray<CKennungsObject> quellen;
    // Entries that are null or no identity objects are skipped. If none remain, the face is still
    // built but stays unfiled.
    for (INT_PTR i = 0; i < kennung.GetSize(); ++i)
        if (auto* pEbene = dynamic_cast<CKennungsObject*>(kennung.GetAt(i)))
            quellen.Add(pEbene);
    CTraegerFlaeche* pFlaeche = nullptr;
    const BOOL bGebaut = AddObjFlaeche(punkte, quellen, &pFlaeche);
    if (ppFlaeche)
        *ppFlaeche = pFlaeche;
    return bGebaut;
}

CTraegerKennung* CTraegerMultiPlane::VereinigeMitGleicherQuelle(CTraegerKennung* pNeu)
{
    const CKennungsObject* pErstes = pNeu->GetFirst();
    // The index stands for the list as it was before the new identification joined it.
    CTraegerKennung* pVorhanden =
        m_ErsteQuellen.IstBereit() ? m_ErsteQuellen.Finde(pErstes) : FindeGleicheQuelle(pNeu);
    if (!pVorhanden)
    {
        m_ErsteQuellen.Aufgenommen(m_kennungen, *pNeu);
        return pNeu;
    }
    try
    {
        // With an update open and more faces than old ones, a face of this run has already been
        // filed, so sources only accumulate. Otherwise this is the first, and sources the new set
        // lacks are dropped. For example, with 3 old faces and sources A, B, a new face from A, C
        // gives 3 < 3, false: intersecting leaves A, the union gives A, C. The next face, from A,
        // D, finds 3 < 4 and yields A, C, D.
        const BOOL bOffen = (pVorhanden->GetZustandsWort() & CTraegerKennung::AktualisierungOffen) != 0;
        if (!(bOffen && pVorhanden->GetAnzahlAlt() < pVorhanden->GetAnzahlFlaechen()))
            pVorhanden->IntersectWith(*pNeu);
        pVorhanden->UnionWith(*pNeu);
    }
    // Dropped: the identity records stay apart; the face is still filed with the one found.
    catch (...)
    {
        DropCaughtException("Exception in CTraegerMultiPlane::AddObjFlaeche()");
    }
    // The caller's reference keeps pNeu alive past its removal; it must hold one.
    m_kennungen.Remove(pNeu);
    m_ErsteQuellen.Vereinigt(m_kennungen, *pVorhanden, pErstes);
    return pVorhanden;
}

CTraegerKennung* CTraegerMultiPlane::FindeGleicheQuelle(const CTraegerKennung* pNeu) const
{
    // Only the first source is compared, by address; differing further sources do not prevent a
    // match. pNeu is already in the list and has to be skipped, or it would match itself.
    const CKennungsObject* pErstes = pNeu->GetFirst();
    for (POSITION position = m_kennungen.GetHeadPosition(); position;)
        if (CTraegerKennung* pVorhanden = m_kennungen.GetNext(position);
            pVorhanden != pNeu && pVorhanden->GetFirst() == pErstes)
            return pVorhanden;
    return nullptr;
}

void CTraegerMultiPlane::SetzeBezugspunkt(CTraegerFlaeche& flaeche, CRefObjectArray<CObjPunkt>& punkte)
{
    // The fallback is the first outline point, so the array must not be empty. With a definition
    // at (2, 3, 0) and a face in the plane z = 5 + x, the vertical pierces at (2, 3, 7) and that
    // point is used instead. If Durchstosspunkt answers FALSE, the outline point stays.
    CPunkt bezugspunkt = *punkte.GetAt(punkte.m_nBase);
    try
    {
        // A roof-plane definition fixes the point: where the vertical through its own point
        // pierces the face's plane.
        const auto* pDefinition = dynamic_cast<const IBezugspunktQuelle*>(flaeche.GetKennungsObjekt());
        const CEbene* pEbene = flaeche.GetEbene();
        const CPunkt senkrecht(0.0, 0.0, 1.0, FALSE, FALSE);
        CPunkt definiert, durchstoss;
        if (pDefinition && pEbene)
        {
            pDefinition->GetBezugspunkt(definiert);
            if (pEbene->Durchstosspunkt(definiert, durchstoss, &senkrecht))
                bezugspunkt = durchstoss;
        }
    }
    // Dropped: the face keeps the first point of its outline as its reference point.
    catch (...)
    {
        DropCaughtException("Exception in CTraegerMultiPlane::AddObjFlaeche()");
    }
    flaeche.SetBezugspunkt(bezugspunkt);
}

CTraegerKennung* CTraegerMultiPlane::FindKennung(const CKennungsObject* pQuelle) const
{
    for (POSITION position = m_kennungen.GetHeadPosition(); position;)
    {
        CTraegerKennung* pKennung = m_kennungen.GetNext(position);
        // A match at any position among the sources counts here, unlike FindeGleicheQuelle, which
        // looks at the first source only.
        if (pKennung->IndexOf(pQuelle) >= 0)
            return pKennung;
    }
    return nullptr;
}

CTraegerKennung* CTraegerMultiPlane::FindeOderErzeugeKennung(CKennungsObject* pQuelle)
{
    CTraegerKennung* pKennung = FindKennung(pQuelle);
    return pKennung ? pKennung : new CTraegerKennung(this, pQuelle);
}

BOOL CTraegerMultiPlane::ZuordnenFlaechen(CKennungsObject* pQuelle, CTraegerPtrArray& flaechen,
                                          BOOL bNeuerLauf)
{
    const CRefPointer<CTraegerKennung> kennung(FindeOderErzeugeKennung(pQuelle));
    if (bNeuerLauf)
        kennung->MarkiereAlt();
    // Pairing waits until the whole array is filed. With old faces A and B and new ones X and Y,
    // pairing as soon as Y is filed would find one partner and drop the other old face.
    m_bAufgeschoben = TRUE;
    try
    {
        // Walking backwards keeps the remaining indices valid while entries are removed. Null
        // entries and faces of other bodies stay in the array: from P, X, Q with X foreign, Q and
        // then P are filed and X is left.
        for (int i = flaechen.GetUpperBound(); i >= flaechen.m_nBase; --i)
        {
            CTraegerFlaeche* pFlaeche = flaechen.GetAt(i);
            if (pFlaeche == nullptr || FindFlaeche(pFlaeche) == 0)
                continue;
            flaechen.RemoveAt(i);
            kennung->AddFlaeche(&pFlaeche, bNeuerLauf);
        }
    }
    catch (...)
    {
        // Left set, the flag would make later calls of Aktualisiere do nothing.
        m_bAufgeschoben = FALSE;
        throw;
    }
    m_bAufgeschoben = FALSE;
    // Aktualisiere needs the flag cleared above. Its answer includes HatFlaechen, so TRUE does not
    // mean that something changed. The face count is read again afterwards, because the update may
    // have dropped the last face.
    const BOOL bAktualisiert = kennung->GetAnzahlFlaechen() > 0 && kennung->Aktualisiere(nullptr, TRUE) != 0;
    if (kennung->GetAnzahlFlaechen() > 0)
        return bAktualisiert;
    m_kennungen.Remove(kennung);
    return FALSE;
}

BOOL CTraegerMultiPlane::ZuordnenFlaechen(CKennungsObject* pQuelle,
                                          const CRefObjectArray<CTraegerFlaeche>& flaechen, BOOL bNeuerLauf)
{
    CTraegerPtrArray zeiger;
    // The pointers are copied into a working array, so the caller's array keeps its entries
    // although filing removes them.
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        zeiger.Add(flaechen.GetAt(i));
    return ZuordnenFlaechen(pQuelle, zeiger, bNeuerLauf);
}

BOOL CTraegerMultiPlane::ZuordnenFlaeche(CKennungsObject* pQuelle, const CFlaeche& flaeche, BOOL bNeuerLauf)
{
    // The copy has to join this body first, because ZuordnenFlaechen skips faces it cannot find
    // here.
    CTraegerFlaeche* pKopie = AddFlaecheKopie(flaeche);
    if (pKopie == nullptr)
        return FALSE;
    if (IsInDataBase())
        pKopie->AddToDataBase(TRUE);
    CTraegerPtrArray flaechen;
    flaechen.Add(pKopie);
    return ZuordnenFlaechen(pQuelle, flaechen, bNeuerLauf);
}

BOOL CTraegerMultiPlane::LeereKennung(CKennungsObject* pQuelle)
{
    CTraegerPtrArray keine;
    // An empty run leaves the old faces without partners, so they are dropped. A source without an
    // identification gets one briefly, which is removed again at the end.
    return ZuordnenFlaechen(pQuelle, keine, TRUE);
}

void CTraegerMultiPlane::BeginneAktualisierung(BOOL bAltMarkieren)
{
    // Within an open batch a further call has no effect, not even the marking.
    if (m_bAufgeschoben)
        return;
    if (bAltMarkieren)
        for (POSITION position = m_kennungen.GetHeadPosition(); position;)
        {
            // GetNext moves position on, so the current place is kept for RemoveAt.
            const POSITION aktuell = position;
            CTraegerKennung* pKennung = m_kennungen.GetNext(position);
            const int nArt = pKennung->GetKennungsTyp();
            if (nArt == CTraegerKennung::ArtProfiliert)
            {
                // Its faces go with it: nothing can pair them once it has left, and each run would
                // leave another set of the profiled plane's faces in the body.
                const CRefPointer<CTraegerKennung> halten(pKennung);
                // Removing a face from the body can alter the identification's own array, so its
                // faces are collected with references before the first one goes.
                CRefObjectArray<CTraegerFlaeche> flaechen;
                for (int i = 0; i < pKennung->GetAnzahlFlaechen(); ++i)
                    if (CTraegerFlaeche* pFlaeche = pKennung->GetFlaeche(i))
                        flaechen.Add(pFlaeche);
                for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
                    RemoveFlaeche(flaechen.GetAt(i));
                pKennung->RemoveAllFlaechen();
                m_kennungen.RemoveAt(aktuell);
            }
            else if (CTraegerFlaeche::IsDachArt(nArt))
                pKennung->MarkiereAlt();
        }
    m_bAufgeschoben = TRUE;
}

BOOL CTraegerMultiPlane::AktualisiereKennungen(BOOL bAbschliessen, BOOL bVoll)
{
    BOOL bGeaendert = FALSE;
    if (m_bAufgeschoben)
    {
        // The flag must fall before the updates, since Aktualisiere does nothing while the owner
        // defers.
        m_bAufgeschoben = FALSE;
        // Updating removes faces and may take identifications out of the list: walk a held copy.
        CRefObjectArray<CTraegerKennung> kennungen(0);
        for (POSITION position = m_kennungen.GetHeadPosition(); position;)
            kennungen.Add(m_kennungen.GetNext(position));
        for (int i = 0; i <= kennungen.GetUpperBound(); ++i)
            bGeaendert |=
                (kennungen.GetAt(i)->Aktualisiere(nullptr, FALSE) & CTraegerKennung::Veraendert) != 0;
        if (bVoll)
        {
            // The first pass has dealt with what was pending, so identifications that still have
            // faces are marked pending again; without that the full update below would do nothing.
            for (int i = 0; i <= kennungen.GetUpperBound(); ++i)
                if (kennungen.GetAt(i)->GetAnzahlFlaechen() > 0)
                    kennungen.GetAt(i)->SetGeaendert(0);
            // The face count is read anew on each round and the current face is held, because an
            // update can remove faces from the body during the walk.
            for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
            {
                const CRefPointer<CTraegerFlaeche> flaeche(GetFlaeche(i));
                if (CTraegerKennung* pKennung = flaeche->GetKennung())
                    pKennung->Aktualisiere(nullptr, TRUE);
            }
        }
    }
    if (bGeaendert)
        OrientiereDachflaechen();
    // The layered roof bodies group their faces by the building's identities.
    if (bGeaendert && IsTraegerKoerper())
        CSchichtDachDienste::Get().TraegerKennungenGeaendert();
    // If a batch was open, its flag is cleared by now, so Abschliessen does not call back into
    // this method and only resets the face states.
    if (bAbschliessen)
        Abschliessen();
    return bGeaendert;
}

int CTraegerMultiPlane::Abschliessen()
{
    if (m_bAufgeschoben)
        AktualisiereKennungen(FALSE, TRUE);
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
        GetFlaeche(i)->SetZustand(CTraegerFlaeche::Unveraendert);
    return GetAnzahlFlaechen();
}

void CTraegerMultiPlane::EntferneLeereKennungen()
{
    for (POSITION position = m_kennungen.GetHeadPosition(); position;)
    {
        const POSITION aktuell = position;
        // The count includes slots whose face has died, so an identification holding nothing but
        // null entries is not treated as empty.
        if (m_kennungen.GetNext(position)->GetAnzahlFlaechen() == 0)
            m_kennungen.RemoveAt(aktuell);
    }
}

CTraegerPtrArray* CTraegerMultiPlane::GetKennungsListe(const CTraegerFlaeche* pFlaeche)
{
    CTraegerKennung* pKennung = pFlaeche ? pFlaeche->GetKennung() : nullptr;
    // This is the identification's live array, not a copy: changes made through it change the
    // filing.
    return pKennung ? &pKennung->GetFlaechen() : nullptr;
}

CTraegerPtrArray* CTraegerMultiPlane::FindKennungsListe(const CKennungsObject* pQuelle) const
{
    CTraegerKennung* pKennung = m_Verzeichnis.Finde(m_kennungen, pQuelle);
    return pKennung ? &pKennung->GetFlaechen() : nullptr;
}

void CTraegerMultiPlane::OrientiereDachflaechen()
{
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = GetFlaeche(i); pFlaeche && pFlaeche->IsDachflaeche())
            pFlaeche->OrientiereKanten();
}

void CTraegerMultiPlane::GetDachFlaechen(CObArray& flaechen, BOOL bMitArt3) const
{
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
    {
        CTraegerFlaeche* pFlaeche = GetFlaeche(i);
        // Faces are appended without clearing the caller's array. A roof face whose GetArt is 3 is
        // left out unless bMitArt3 is set.
        if (pFlaeche->IsDachflaeche() && (bMitArt3 || pFlaeche->GetArt() != 3))
            flaechen.Add(pFlaeche);
    }
}

void CTraegerMultiPlane::LoescheRechenflags()
{
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
        GetFlaeche(i)->SetRechenflag(0);
}

void CTraegerMultiPlane::Serialize(CArchive& ar)
{
    // The open batch is completed before the base class writes the faces, so that faces and
    // identifications are stored in their paired state.
    if (ar.IsStoring() && m_bAufgeschoben)
        AktualisiereKennungen(FALSE, TRUE);
    CTMultiPlane<CTraegerFlaeche>::Serialize(ar);
    WORD nVersion = 2;
    if (ar.IsStoring())
    {
        ar << nVersion;
        m_kennungen.Serialize(ar);
        return;
    }
    // A deferral left from before loading does not apply to the faces just read.
    m_bAufgeschoben = FALSE;
    ar >> nVersion;
    if (nVersion == 2)
    {
        m_kennungen.Serialize(ar);
        return;
    }
    if (nVersion != 1)
        AfxThrowArchiveException(CArchiveException::badSchema);
    // The old chained form: the first identification, an unused one, then the chain.
    CPtr<CTraegerKennung> erste, unbenutzt;
    ar >> erste >> unbenutzt;
    // The walk ends at a null link or at an identification already in the list, so a chain A, B, A
    // adds A and B once and stops.
    for (CTraegerKennung* pKennung = erste; pKennung && !m_kennungen.Find(pKennung);
         pKennung = pKennung->m_pNaechsteAlt)
        m_kennungen.AddTail(pKennung);
}

CTraegerMultiPlane* GetTraegerMultiPlane()
{
    CTypIter<CTraegerMultiPlane> iter;
    // Layered roof bodies can turn up in this walk too, so the type alone does not settle it and
    // each body is asked.
    for (CTraegerMultiPlane* pKoerper = iter.GetNext(); pKoerper; pKoerper = iter.GetNext())
        if (pKoerper->IsTraegerKoerper())
            return pKoerper;
    return nullptr;
}

/*
 * Defines the part drawings, which differ mainly in their class and switches and share one way of
 * drawing. The macro gives each kind its stored form and a Clone that ends in KopieDerArt, where
 * the subject lists are copied first and the switches follow through the virtual
 * UebernimmEinstellungen. CZeichnungBauteil::BuildGOArray then passes the model objects in those
 * lists to AddGO. A new switch therefore needs its line in UebernimmEinstellungen, or copies lose
 * it.
 */
#include "drawings/members/Bauteilzeichnungen.h"

#include "core/VersionWord.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/Geschoss.h"
#include "model/members/Holz.h"
#include "model/openings/Gaupe.h"
#include "model/trusses/StrebenBock.h"

#include <type_traits>
#include <vector>

namespace
{
// All kinds share this number, so changing it changes the version word of every class defined by
// the macro.
constexpr WORD kBauteilzeichnungenVersion = 1;

// Calls the function for each filled slot from the list's own base to its upper bound, both
// included. With base 1, upper bound 3 and slot 2 null it runs twice. The callbacks get a
// reference and need no null test, but must not change the list while it is walked.
template <class T, class Aufruf> void FuerJedes(const Feld_Ptr<T>& liste, Aufruf&& aufruf)
{
    for (int i = liste.m_nBase; i <= liste.GetUpperBound(); ++i)
        if (T* pObjekt = liste.GetAt(i))
            aufruf(*pObjekt);
}

// A copy of the kind with the subject lists and, for the member drawings, their switches.
template <class T> CArbeitsZeichnung* KopieDerArt(const T& quelle)
{
    T* pKopie = quelle.template KopieMitBezuegen<T>();
    // The test is made at compile time because the trestle legend and the plan icon do not derive
    // from CZeichnungBauteil and have no UebernimmEinstellungen to call. The call is virtual, so
    // the kind's own override runs.
    if constexpr (std::is_base_of_v<CZeichnungBauteil, T>)
        pKopie->UebernimmEinstellungen(quelle);
    // Copy and source then refer to the same trestle; the trestle itself is not duplicated.
    if constexpr (std::is_same_v<CZeichnungStrebenbockLegende, T>)
        pKopie->SetStrebenBock(quelle.GetStrebenBock());
    return pKopie;
}
} // namespace

// The kinds that add only their version word to their base's stored form.
#define TAM_BAUTEILZEICHNUNG_IMPL(name, base)                                                                \
    IMPLEMENT_SERIAL(name, base, VERSIONABLE_SCHEMA | 1)                                                     \
    void name::Serialize(CArchive& ar)                                                                       \
    {                                                                                                        \
        base::Serialize(ar);                                                                                 \
        SerializeVersion(ar, kBauteilzeichnungenVersion, kBauteilzeichnungenVersion);                        \
    }                                                                                                        \
    CArbeitsZeichnung* name::Clone() const                                                                   \
    {                                                                                                        \
        return KopieDerArt(*this);                                                                           \
    }

// The second argument must be the class's direct base, since Serialize calls it and the run-time
// class records it. CZeichnungGaupeFirst, for example, stores the words of CZeichnungBauteil,
// CZeichnungGaupe and itself, in that order. The switches are not part of this stored form.
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungBauteil, CArbeitsZeichnung_mit_Serialize)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungEinzelstab, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungGaupe, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungE2D_Kopfplatte, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungBockP, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungSchwellenplan, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungStrebenbockLegende, CZeichnungLegende)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungBockIcon, CZeichnung3DDraufIcon)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnung3DProfil, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungDoppelProfil, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnung3DProfilKerve, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungDFProfil, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungGratSeite, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungGratDrauf, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungGratQuerschnitt, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungKehlbohleDrauf, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungKehlbohleQuerschnitt, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungKehlbohleKopfLinks, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungKehlbohleKopfRechts, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungGaupeFirst, CZeichnungGaupe)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungGaupeSchlepp, CZeichnungGaupe)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungE2D_Vorderansicht, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungE2D_Draufsicht, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungE2D_Querschnitt, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungE2D_Hinteransicht, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungE2D_Druntersicht, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungE3D_Vorderansicht, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungE3D_Draufsicht, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungE3D_Querschnitt, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungPfettenplan, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungKaempfer, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungRundBohleDrauf, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungRundBohleQuer, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungRundSparrenDrauf, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG_IMPL(CZeichnungRundSparrenQuer, CZeichnungBauteil)

#undef TAM_BAUTEILZEICHNUNG_IMPL

BOOL CZeichnungBauteil::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    const CBezugsListen& bezuege = GetBezuege();
    // The model's own objects are handed over by address, not copies made for the drawing. Planes
    // come first, then dormers, members and the trestles' members.
    FuerJedes(bezuege.m_TraegerFlaechen, [&](CTraegerFlaeche& flaeche) { AddGO(pBereich, &flaeche); });
    FuerJedes(bezuege.m_Gaupen, [&](CGaupe& gaupe) { AddGO(pBereich, &gaupe); });
    FuerJedes(bezuege.m_Hoelzer, [&](CHolz& holz) { AddGO(pBereich, &holz); });
    // A trestle is drawn through its members: the vector starts empty for each one, and null
    // entries are skipped, so three entries with one null give two AddGO calls.
    FuerJedes(bezuege.m_StrebenBoecke,
              [&](const CStrebenBock& bock)
              {
                  std::vector<CHolz*> hoelzer;
                  bock.GetHoelzer(hoelzer);
                  for (CHolz* pHolz : hoelzer)
                      if (pHolz)
                          AddGO(pBereich, pHolz);
              });
    // The answer is the same for empty lists; HatModellObjekt is the test for whether there are
    // subjects.
    return 1;
}

BOOL CZeichnungBauteil::HatModellObjekt() const
{
    // These are the four lists BuildGOArray draws from, so a new kind of subject has to be added
    // in both places. Only the sizes are looked at, not whether an entry is null.
    const CBezugsListen& bezuege = GetBezuege();
    return bezuege.m_Hoelzer.GetSize() > 0 || bezuege.m_Gaupen.GetSize() > 0 ||
           bezuege.m_StrebenBoecke.GetSize() > 0 || bezuege.m_TraegerFlaechen.GetSize() > 0;
}

void CZeichnungEinzelstab::UebernimmEinstellungen(const CZeichnungBauteil& quelle)
{
    // The parameter is the common base, so the source's kind is checked first; a source of another
    // kind leaves the switches as they are. The 2D and 3D views derived from this class inherit
    // the override, and their copies keep both switches through it.
    if (const auto* pQuelle = dynamic_cast<const CZeichnungEinzelstab*>(&quelle))
    {
        m_bNachbarHoelzer = pQuelle->m_bNachbarHoelzer;
        m_bNachbarFlaechen = pQuelle->m_bNachbarFlaechen;
    }
}

void CZeichnungE2D_Kopfplatte::UebernimmEinstellungen(const CZeichnungBauteil& quelle)
{
    // An object built without an argument has side 5, so a source with side 6 passes its value on
    // here.
    if (const auto* pQuelle = dynamic_cast<const CZeichnungE2D_Kopfplatte*>(&quelle))
        m_nArt = pQuelle->m_nArt;
}

void CZeichnungBockP::UebernimmEinstellungen(const CZeichnungBauteil& quelle)
{
    if (const auto* pQuelle = dynamic_cast<const CZeichnungBockP*>(&quelle))
        m_bZweiteAnsicht = pQuelle->m_bZweiteAnsicht;
}

void CZeichnungSchwellenplan::UebernimmEinstellungen(const CZeichnungBauteil& quelle)
{
    if (const auto* pQuelle = dynamic_cast<const CZeichnungSchwellenplan*>(&quelle))
        m_bMaschine = pQuelle->m_bMaschine;
}

void CZeichnungSchwellenplan::Fuelle(CGeschoss* pGeschoss)
{
    // The reset comes before the new storey is noted and runs for a null storey too, which leaves
    // the plan reset with no storey noted.
    ResetGO();
    if (pGeschoss)
        MerkeGeschoss(pGeschoss);
}
